// A card of a group bound to one value: a click stores the card's value.
#include <hUI/control_behavior.h>
#include <hUI/mount.h>

namespace {

class SelectiveCardBehavior final : public hui::ControlBehavior {
public:
    bool Click(hui::Node& node) const override {
        if (!node.Has(hui::props::kGroupValue)) return ControlBehavior::Click(node);
        WriteUserValue(node, hui::props::kGroupValue, hui::any(node.Get(hui::props::kChoiceValue)));
        return true;
    }
};

}  // namespace

HUI_REGISTER_CONTROL("SelectiveCard", SelectiveCardBehavior);
