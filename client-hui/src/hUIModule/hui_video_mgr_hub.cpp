#include "hUIModule/hui_video_mgr_hub.h"

#include "hUIModule/meeting_setting_option.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"

void HuiVideoMgrHub::Init() {
    if (!settingMgr_) {
        settingMgr_ = new CMeetingSettingMgr();
        // The meeting's colour-mode changes re-theme the meeting window.
        // (The manager's meeting-control sink is registered here once the
        // host's meeting-control interface has a sink registry.)
        if (auto* options = GetMeetingSettingOptionApi())
            options->RegisterMeetingColorModeSink(hui::ThemeMgr::GetInstance());
    }
}

void HuiVideoMgrHub::Uninit() {
    if (settingMgr_) {
        if (auto* options = GetMeetingSettingOptionApi())
            options->RemoveMeetingColorModeSink(hui::ThemeMgr::GetInstance());
        delete settingMgr_;
        settingMgr_ = nullptr;
    }
}

IHUIMeetingSettingMgr* HuiVideoMgrHub::GetSettingMgr() { return settingMgr_; }
