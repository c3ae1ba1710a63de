#pragma once
// Decides whether the application (main and settings windows) and the
// meeting window are dark, and tells the toolkit.
#include <host/uui_meeting_setting.h>
#include <hUI/bind.h>
#include <hUI/state.h>

namespace hui {

class ThemeMgr : public ns_hv_conf_universal_ui::IUuiMeetingColorModeSink {
public:
    // Colour modes.
    static constexpr int kLight = 1;
    static constexpr int kDark = 2;
    static constexpr int kFollowSystem = 3;

    // The process-wide manager, created on first call.
    static ThemeMgr* GetInstance();
    // Drops the instance; the next GetInstance() makes a fresh one.
    static void ReleaseInstance();

    // Recomputes both dark modes from the requested mode, the system's
    // appearance, the meeting's colour mode and policy 686.
    void Update();

    // What settings views bind their dark appearance to: inside a meeting
    // with an in-meeting settings manager, its dark-appearance items;
    // otherwise the application's dark mode.
    hui::Bind<bool> GetSettingDarkMode(bool inMeeting);
    // Runs Update, then binds to the meeting window's dark mode.
    hui::Bind<bool> GetMeetingDarkMode();

    // The mode the user chose (0 never set, counts as light). The pages that
    // let the user choose set it and then run Update.
    void SetRequestedAppColorMode(int mode) { requestedAppColorMode_ = mode; }
    int GetRequestedAppColorMode() const { return requestedAppColorMode_; }
    int GetAppColorMode() const { return appColorMode_; }
    int GetMeetingColorMode() const { return meetingColorMode_; }
    bool IsMeetingDarkByPolicy() const { return meetingDarkByPolicy_; }
    bool IsAppDark() const { return appDarkMode_.Get(); }
    bool IsMeetingDark() const { return meetingDarkMode_.Get(); }

    // The meeting's colour mode changed.
    void OnMeetingColorModeChanged(int hostColorMode) override;

    ThemeMgr(const ThemeMgr&) = delete;
    ThemeMgr& operator=(const ThemeMgr&) = delete;

private:
    static ThemeMgr* instance_;
    ThemeMgr() = default;
    ~ThemeMgr() override = default;

    hui::State<bool> appDarkMode_{false};
    hui::State<bool> meetingDarkMode_{false};
    int appColorMode_ = kLight;
    int requestedAppColorMode_ = 0;
    int meetingColorMode_ = 0;
    bool meetingDarkByPolicy_ = false;
};

}  // namespace hui
