#pragma once
// The 44-high title bar of the meeting window's dockable side panels: the
// title on a layer of its own, over it a back or settings button at the left
// and pop-out / pop-in and close buttons at the right. The panel owns the
// states that drive it and supplies the callbacks; the bar decides nothing.
#include <functional>
#include <string>

#include <hUI/bind.h>
#include <hUI/view.h>

class MeetingDockablePanelTitleBar : public hui::CustomView<MeetingDockablePanelTitleBar> {
public:
    MeetingDockablePanelTitleBar() = default;

    hui::View Build() override;

    hui::Bind<bool> leftButtonHidden{true};
    hui::Bind<bool> leftIsBack{true};  // false: the settings button
    hui::Bind<bool> popButtonVisible{true};
    hui::Bind<bool> docked{true};  // docked: pop-out and close; undocked: pop-in only
    hui::Bind<std::string> title{std::string()};
    std::function<void()> onLeftClick;
    std::function<void()> onPopInOrOut;
    std::function<void()> onClose;
    hui::Bind<bool> leftButtonFocused{false};
};
