// A menu item: choosing it runs its click handler and closes its menu.
#include <hUI/control_behavior.h>
#include <hUI/mount.h>

namespace {

class MenuItemBehavior final : public hui::ControlBehavior {
public:
    void Clicked(hui::Node& node) const override { CloseOwningMenu(node); }
};

}  // namespace

HUI_REGISTER_CONTROL("MenuItem", MenuItemBehavior);
