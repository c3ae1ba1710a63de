// A card of a group bound to one value: a click stores the card's value.
#include <hUI/control_behavior.h>
#include <hUI/mount.h>

namespace {

class SelectiveCardBehavior final : public hui::ControlBehavior {
public:
    bool Click(hui::Node& node) const override {
        if (!node.Has("groupValue")) return ControlBehavior::Click(node);
        WriteUserValue(node, "groupValue", hui::any(node.PropOr("value", 0)));
        return true;
    }
    bool UserWritable(std::string_view prop) const override { return prop == "groupValue"; }
};

}  // namespace

HUI_REGISTER_CONTROL("SelectiveCard", SelectiveCardBehavior);
