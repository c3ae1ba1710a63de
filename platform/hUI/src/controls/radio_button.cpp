// Radio buttons select their value in the group that holds them.
#include <hUI/control_behavior.h>
#include <hUI/mount.h>

namespace {

class RadioButtonBehavior final : public hui::ControlBehavior {
public:
    // Walks up to the nearest RadioButtonGroup, so other containers may sit between and an inner
    // group wins over an outer one. The value is written before the event fires, and a repeated
    // click fires again.
    bool Click(hui::Node& node) const override {
        for (hui::Node* p = node.Parent(); p; p = p->Parent()) {
            if (p->Kind() != "RadioButtonGroup") continue;
            const int value = node.Get(hui::props::kChoiceValue);
            WriteUserValue(*p, hui::props::kSelected, hui::any(value));
            p->Fire(hui::events::kChange, hui::any(value));
            return true;
        }
        // Without a group above it, the button leaves the click unhandled.
        return false;
    }
};

class RadioButtonGroupBehavior final : public hui::ControlBehavior {
public:
};

}  // namespace

HUI_REGISTER_CONTROL("RadioButton", RadioButtonBehavior);
HUI_REGISTER_CONTROL("RadioButtonGroup", RadioButtonGroupBehavior);
