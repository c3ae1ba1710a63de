/*
 * Combines the user's requested mode, the system's appearance, the meeting's colour mode and a
 * policy into two observable flags, one for the application and one for the meeting window. Update
 * recomputes both and passes the application flag to the toolkit, while views follow through
 * bindings to the states. A newly requested mode has no effect until Update runs.
 */
#include "hUIModule/theme_mgr.h"

#include <hUI/environment.h>
#include <vekbiz/policy.h>

#include "hUIModule/hResString.h"
#include "hUIModule/meeting_setting_option.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"

namespace hui {

namespace {

constexpr hpref::hPolicyId kAlwaysDarkInMeetingsPolicy = 686;

// Host value: 0 light, 1 dark, anything else follow the system.
int ColorModeFromHost(int hostValue) {
    switch (hostValue) {
        case 0: return ThemeMgr::kLight;
        case 1: return ThemeMgr::kDark;
        default: return ThemeMgr::kFollowSystem;
    }
}

// Follow-system is resolved at the time of the call, so a change of the system's appearance needs
// another Update. The unset mode 0 matches neither test and counts as light.
bool IsDark(int colorMode) {
    if (colorMode == ThemeMgr::kFollowSystem) return hResString::IsDarkMode();
    return colorMode == ThemeMgr::kDark;
}

}  // namespace

ThemeMgr* ThemeMgr::instance_ = nullptr;

ThemeMgr* ThemeMgr::GetInstance() {
    if (!instance_) instance_ = new ThemeMgr();
    return instance_;
}

void ThemeMgr::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

void ThemeMgr::Update() {
    // Outside a meeting the last reported colour mode stands.
    if (auto* options = GetMeetingSettingOptionApi()) meetingColorMode_ = ColorModeFromHost(options->GetMeetingColorMode());

    appColorMode_ = requestedAppColorMode_;
    const bool appDark = IsDark(appColorMode_);
    appDarkMode_.Set(appDark);
    hui::Environment::Instance().SetDarkMode(appDarkMode_.Get());

    int alwaysDark = 1;  // no value counts as on
    bool locked = false;
    Vek::QueryBooleanPolicyValueFromMemory(kAlwaysDarkInMeetingsPolicy, alwaysDark, &locked, nullptr, nullptr);
    meetingDarkByPolicy_ = alwaysDark != 0;

    // One dark input is enough: with the policy off and a light meeting mode, a dark application
    // still gives a dark meeting window. A light meeting mode therefore cannot override the
    // others.
    meetingDarkMode_.Set(meetingDarkByPolicy_ || meetingColorMode_ == kDark || appDark);
}

hui::Bind<bool> ThemeMgr::GetSettingDarkMode(bool inMeeting) {
    if (inMeeting) {
        if (CMeetingSettingMgr* mgr = GetMeetingSettingMgr()) {
            // Copies of the state handles: the binding stays valid after the
            // manager is gone.
            return hui::calc([visible = mgr->alwaysDarkMeetingItem.visible,
                              alwaysDark = mgr->alwaysDarkMeetingItem.value,
                              darkRightPanel = mgr->darkRightPanelItem.value] {
                // While the first item is hidden its value is ignored and the right-panel item
                // decides.
                return visible.Get() ? alwaysDark.Get() : darkRightPanel.Get();
            });
        }
    }
    return hui::Bind<bool>(appDarkMode_);
}

hui::Bind<bool> ThemeMgr::GetMeetingDarkMode() {
    Update();
    return hui::Bind<bool>(meetingDarkMode_);
}

void ThemeMgr::OnMeetingColorModeChanged(int hostColorMode) {
    (void)hostColorMode;  // Update asks the option store itself
    Update();
}

}  // namespace hui
