// An on/off switch: a click flips "on".
#include <hUI/control_behavior.h>
#include <hUI/mount.h>

namespace {

class ToggleBehavior final : public hui::ControlBehavior {
public:
    bool Click(hui::Node& node) const override { return node.SetOn(!node.PropOr("on", false)); }
    bool SetOn(hui::Node& node, bool on) const override {
        if (node.PropOr("on", false) == on) return true;
        WriteUserValue(node, "on", hui::any(on));
        node.Fire("change", hui::any(on));
        return true;
    }
    bool UserWritable(std::string_view prop) const override { return prop == "on"; }
};

}  // namespace

HUI_REGISTER_CONTROL("Toggle", ToggleBehavior);
