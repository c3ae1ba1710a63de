// A check box: a click checks it, or unchecks it when checked.
#include <hUI/control_behavior.h>
#include <hUI/controls.h>
#include <hUI/mount.h>

namespace {

class CheckboxBehavior final : public hui::ControlBehavior {
public:
    bool Click(hui::Node& node) const override {
        const int status = node.PropOr<hui::Checkbox::Status>("status", hui::Checkbox::unchecked);
        return node.SetStatus(status == hui::Checkbox::checked ? hui::Checkbox::unchecked : hui::Checkbox::checked);
    }
    bool SetStatus(hui::Node& node, int status) const override {
        const auto s = hui::Checkbox::Status(status);
        WriteUserValue(node, "status", hui::any(s));
        node.Fire("change", hui::any(s));
        return true;
    }
    bool UserWritable(std::string_view prop) const override { return prop == "status"; }
};

}  // namespace

HUI_REGISTER_CONTROL("Checkbox", CheckboxBehavior);
