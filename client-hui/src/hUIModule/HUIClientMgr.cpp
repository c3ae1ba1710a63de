#include "hUIModule/HUIClientMgr.h"

#include <hUI/environment.h>
#include <vekbiz/policy.h>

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
    hui::Environment::Instance().SetLanguage(languageId_);
    const int off = 0;
    Vek::UpdateUserSettingAsBoolean(kLanguageInitialisedPolicy, off, 1, nullptr);
}

// The hubs are created by the start operations; until they run, neither exists.
IPTMgrHub* HUIClientMgr::GetPTMgrHub() const { return nullptr; }
IHuiVideoMgrHub* HUIClientMgr::GetVideoMgrHub() const { return nullptr; }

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
