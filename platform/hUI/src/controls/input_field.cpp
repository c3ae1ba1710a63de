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
        if (node.Get(hui::props::kReadOnly)) return false;
        std::string t = text;
        const int limit = node.Get(hui::props::kMaxLength);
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
        WriteUserValue(node, hui::props::kText, hui::any(t));
        node.Fire(hui::events::kChange, hui::any(t));
        return true;
    }
    bool Key(hui::Node& node, const std::string& key) const override {
        // A disabled Return is taken here, so it neither submits nor clicks.
        if (key == "Return" && node.Get(hui::props::kDisableEnter)) return true;
        if (key == "Up") return StepUp(node);
        if (key == "Clear") return Clear(node);
        return hui::ControlBehavior::Key(node, key);
    }
    // The clear button shows while there is text to clear.
    bool Clear(hui::Node& node) const override {
        if (!node.Get(hui::props::kClearButton) || node.Get(hui::props::kReadOnly)) return false;
        if (node.Get(hui::props::kText).empty()) return false;
        WriteUserValue(node, hui::props::kText, hui::any(std::string()));
        node.Fire(hui::events::kChange, hui::any(std::string()));
        return true;
    }
    // "12" or, against a length limit, "12/200".
    std::string Shown(const hui::Node& node) const override {
        if (!node.Get(hui::props::kShowCount)) return {};
        std::string shown = std::to_string(CountCharacters(node.Get(hui::props::kText)));
        const int limit = node.Get(hui::props::kMaxLength);
        if (limit > 0) shown += "/" + std::to_string(limit);
        return shown;
    }

private:
    static bool StepUp(hui::Node& node) {
        if (node.Get(hui::props::kStyle) != hui::InputField::styleNumber || !node.Get(hui::props::kUpArrow)) return false;
        const std::string text = node.Get(hui::props::kText);
        errno = 0;
        char* end = nullptr;
        const long current = std::strtol(text.c_str(), &end, 10);
        long next = 0;
        if (end == text.c_str() || errno == ERANGE || current < INT_MIN || current >= INT_MAX) {
            next = node.Has(hui::props::kNumberMin) ? node.Get(hui::props::kNumberMin) : 0;
        } else {
            next = current + 1;
        }
        if (node.Has(hui::props::kNumberMin) && next < node.Get(hui::props::kNumberMin)) next = node.Get(hui::props::kNumberMin);
        if (node.Has(hui::props::kNumberMax) && next > node.Get(hui::props::kNumberMax)) next = node.Get(hui::props::kNumberMax);
        const std::string stepped = std::to_string(next);
        if (stepped == text) return true;
        WriteUserValue(node, hui::props::kText, hui::any(stepped));
        node.Fire(hui::events::kChange, hui::any(stepped));
        return true;
    }
};

}  // namespace

HUI_REGISTER_CONTROL("InputField", InputFieldBehavior);
