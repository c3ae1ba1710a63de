// A text field: typing replaces its text, cut to its length limit; a
// read-only field refuses typing. A number field with an up arrow steps its
// leading number up within its range. A field may show its character count
// and a clear button, which the "Clear" key presses too. A number field keeps
// whatever is typed, like any text field: its owner validates the text against
// the bound range and shows the result through the bound error flag
// ("error", hUI/number_field.h).
#include <hUI/control_behavior.h>
#include <hUI/controls.h>
#include <hUI/mount.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

std::size_t CountCharacters(const std::string& text) {
    std::size_t chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return chars;
}

class InputFieldBehavior final : public hui::ControlBehavior {
public:
    bool Type(hui::Node& node, const std::string& text) const override {
        if (node.PropOr("readOnly", false)) return false;
        std::string t = text;
        const int limit = node.PropOr("maxLength", 0);
        if (limit > 0) {
            // Count characters, not bytes: cut after `limit` UTF-8 sequences.
            int chars = 0;
            std::size_t i = 0;
            for (; i < t.size(); ++i) {
                if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) {
                    if (chars == limit) break;
                    ++chars;
                }
            }
            t.resize(i);
        }
        WriteUserValue(node, "text", hui::any(t));
        node.Fire("change", hui::any(t));
        return true;
    }
    bool Key(hui::Node& node, const std::string& key) const override {
        // A disabled Return is taken here, so it neither submits nor clicks.
        if (key == "Return" && node.PropOr("disableEnter", false)) return true;
        if (key == "Up") return StepUp(node);
        if (key == "Clear") return Clear(node);
        return hui::ControlBehavior::Key(node, key);
    }
    bool UserWritable(std::string_view prop) const override { return prop == "text"; }
    // The clear button shows while there is text to clear.
    bool Clear(hui::Node& node) const override {
        if (!node.PropOr("clearButton", false) || node.PropOr("readOnly", false)) return false;
        if (node.PropOr<std::string>("text", "").empty()) return false;
        WriteUserValue(node, "text", hui::any(std::string()));
        node.Fire("change", hui::any(std::string()));
        return true;
    }
    // "12" or, against a length limit, "12/200".
    std::string Shown(const hui::Node& node) const override {
        if (!node.PropOr("showCount", false)) return {};
        std::string shown = std::to_string(CountCharacters(node.PropOr<std::string>("text", "")));
        const int limit = node.PropOr("maxLength", 0);
        if (limit > 0) shown += "/" + std::to_string(limit);
        return shown;
    }

private:
    static bool StepUp(hui::Node& node) {
        if (node.PropOr("style", 0) != hui::InputField::styleNumber || !node.PropOr("upArrow", false)) return false;
        const std::string text = node.PropOr<std::string>("text", "");
        errno = 0;
        char* end = nullptr;
        const long current = std::strtol(text.c_str(), &end, 10);
        long next = 0;
        if (end == text.c_str() || errno == ERANGE || current < INT_MIN || current >= INT_MAX) {
            next = node.Has("numberMin") ? node.PropOr("numberMin", 0) : 0;
        } else {
            next = current + 1;
        }
        if (node.Has("numberMin") && next < node.PropOr("numberMin", 0)) next = node.PropOr("numberMin", 0);
        if (node.Has("numberMax") && next > node.PropOr("numberMax", 0)) next = node.PropOr("numberMax", 0);
        const std::string stepped = std::to_string(next);
        if (stepped == text) return true;
        WriteUserValue(node, "text", hui::any(stepped));
        node.Fire("change", hui::any(stepped));
        return true;
    }
};

}  // namespace

HUI_REGISTER_CONTROL("InputField", InputFieldBehavior);
