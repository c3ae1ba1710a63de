// An on/off switch: a click flips "on".
#include <hUI/control_behavior.h>
#include <hUI/mount.h>

namespace {

class ToggleBehavior final : public hui::ControlBehavior {
public:
    // The node's click has checked that it acts and pressed outside open
    // popovers: Node::SetOn would do both again.
    bool Click(hui::Node& node) const override { return SetOn(node, !node.Get(hui::props::kOn)); }
    bool SetOn(hui::Node& node, bool on) const override {
        if (node.Get(hui::props::kOn) == on) return true;
        WriteUserValue(node, hui::props::kOn, hui::any(on));
        node.Fire(hui::events::kChange, hui::any(on));
        return true;
    }
};

}  // namespace

HUI_REGISTER_CONTROL("Toggle", ToggleBehavior);
