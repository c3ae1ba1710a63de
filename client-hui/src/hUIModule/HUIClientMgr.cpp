#include "hUIModule/HUIClientMgr.h"

#include <hUI/environment.h>
#include <vekbiz/policy.h>

#include "hUIModule/hui_video_mgr_hub.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"

namespace {
constexpr hpref::hPolicyId kLanguageInitialisedPolicy = 659;
}

HUIClientMgr* HUIClientMgr::getInstance() {
    static HUIClientMgr instance;
    return &instance;
}

HUIClientMgr::~HUIClientMgr() = default;

bool HUIClientMgr::IsFullWidthPunctuation() const {
    return languageId_ == 1041 || languageId_ == 3076 || languageId_ == 2052;
}

void HUIClientMgr::NotifyEvent(HUIClientSettingEventParam& param) {
    HUIClientMgr* self = getInstance();
    if (self->newSettingHandler_) self->newSettingHandler_->OnNewSettingEvent(param);
    if (param.event == HUINewSettingEvent_Theme) self->RethemeLoginTabs();
}

void HUIClientMgr::NotifyEvent(HUINewSettingEvent event) {
    HUIClientSettingEventParam param;
    param.event = event;
    if (auto* handler = getInstance()->newSettingHandler_) handler->OnNewSettingEvent(param);
}

void HUIClientMgr::NotifyEvent(HUINewSettingEvent event, hui::any& value) {
    HUIClientSettingEventParam param;
    param.event = event;
    param.value = value;
    if (auto* handler = getInstance()->newSettingHandler_) handler->OnNewSettingEvent(param);
}

void HUIClientMgr::NotifyEvent(HuiRecordMeetingEvent event, const hui::any& payload) {
    if (auto* handler = getInstance()->recordMeetingHandler_) handler->OnRecordMeetingEvent(event, payload);
}

void HUIClientMgr::InitLanguage(halvo_data::VEK_LANGUAGE_ID_VALUE languageId) {
    languageId_ = languageId;
    CSettingComponentString::GetInstance()->Initialize();
    hui::Environment::Instance().SetLanguage(languageId_);
    hui::ThemeMgr::GetInstance()->Update();
    const int off = 0;
    Vek::UpdateUserSettingAsBoolean(kLanguageInitialisedPolicy, off, 1, nullptr);
    // Observing policies and setting-transfer messages starts here.
}

void HUIClientMgr::SetSystemColorMode(bool dark) {
    (void)dark;
    hui::ThemeMgr::GetInstance()->Update();
}

void HUIClientMgr::InitVideoMgrHub() {
    if (videoMgrHub_) return;
    videoMgrHub_ = new HuiVideoMgrHub();
    videoMgrHub_->Init();
}

void HUIClientMgr::UninitVideoMgrHub() {
    if (!videoMgrHub_) return;
    videoMgrHub_->Uninit();
    delete videoMgrHub_;
    videoMgrHub_ = nullptr;
}

// The main-window hub is created by its start operation; until it runs, it does not exist.
IPTMgrHub* HUIClientMgr::GetPTMgrHub() const { return nullptr; }
IHuiVideoMgrHub* HUIClientMgr::GetVideoMgrHub() const { return videoMgrHub_; }

// Re-themes the login screen on a theme event; nothing to do while the
// main-window hub does not exist.
void HUIClientMgr::RethemeLoginTabs() {
    if (!ptMgrHub_) return;
}

void HUIClientMgr::OnPolicyUpdated(const std::map<hpref::hPolicyId, hpref::IConfigItem*>& changed) {
    (void)changed;
}

bool HUIClientMgr::InterestedIn(hstref::MessageType type) {
    (void)type;
    return false;
}

void HUIClientMgr::OnTransferSettingUpdated(hpref::hPolicyScene scene, unsigned int type,
                                            const Vek::CStringT<char>& payload) {
    (void)scene, (void)type, (void)payload;
}
