// A text field: typing replaces its text, cut to its length limit; a
// read-only field refuses typing.
#include <hUI/control_behavior.h>
#include <hUI/mount.h>

#include <string>

namespace {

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
        node.WriteUserValue("text", hui::any(t));
        node.Fire("change", hui::any(t));
        return true;
    }
    bool Key(hui::Node& node, const std::string& key) const override {
        // A disabled Return is taken here, so it neither submits nor clicks.
        if (key == "Return" && node.PropOr("disableEnter", false)) return true;
        return hui::ControlBehavior::Key(node, key);
    }
    bool UserWritable(std::string_view prop) const override { return prop == "text"; }
};

}  // namespace

HUI_REGISTER_CONTROL("InputField", InputFieldBehavior);
