// A check box: a click checks it, or unchecks it when checked.
#include <hUI/control_behavior.h>
#include <hUI/controls.h>
#include <hUI/mount.h>

namespace {

class CheckboxBehavior final : public hui::ControlBehavior {
public:
    // As the toggle's: the node's click has done what Node::SetStatus checks.
    bool Click(hui::Node& node) const override {
        const int status = node.PropOr(hui::Checkbox::kStatus, hui::Checkbox::unchecked);
        return SetStatus(node, status == hui::Checkbox::checked ? hui::Checkbox::unchecked : hui::Checkbox::checked);
    }
    bool SetStatus(hui::Node& node, int status) const override {
        const auto s = hui::Checkbox::Status(status);
        WriteUserValue(node, hui::Checkbox::kStatus, hui::any(s));
        node.Fire(hui::events::kChange, hui::any(s));
        return true;
    }
};

}  // namespace

HUI_REGISTER_CONTROL("Checkbox", CheckboxBehavior);
