#pragma once
// The meeting window's settings panel: a title bar, the one page of the
// settings manager's current page, and on the main list a footer that asks
// the host for the full settings window (event 27). Everything binds the
// manager's states; without a manager (outside the meeting window) both
// views are empty.
#include <functional>
#include <string>

#include <hUI/hui.h>

#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"

class CMeetingSettingView : public hui::CustomView<CMeetingSettingView> {
public:
    CMeetingSettingView() = default;
    hui::View Build() override;
};

// Page 0: one row per first-level page.
class MainSettingView : public hui::CustomView<MainSettingView> {
public:
    hui::View Build() override;
    std::function<void(MeetingSettingType)> onItemSelected;
};

// The icon of a main-list page; empty for a page without one.
std::string GetMainSettingIcon(int page);
