#pragma once
// Menus: a list of items that a control opens like a popover. Clicking the
// control opens the menu; choosing an item runs its click handler and closes
// the menu.
#include <initializer_list>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/view.h>

namespace hui {

class MenuItem : public ViewSetters<MenuItem> {
public:
    explicit MenuItem(Bind<std::string> text = std::string()) : ViewSetters("MenuItem") { prop(props::kText, std::move(text)); }
};

class Menu : public ContainerView<Menu> {
public:
    Menu(std::initializer_list<View> items = {}) : ContainerView("Menu", items) {}
    explicit Menu(std::vector<View> items) : ContainerView("Menu", std::move(items)) {}
};

// Gives control its menu; the control should have no click handler of its own.
template <class D>
D& WithMenu(D& control, const Menu& menu) {
    return control.popover(View(menu));
}

}  // namespace hui
