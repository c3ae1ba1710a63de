#include "hUIModule/HUIClientMgr.h"

#include <cstring>

#include <hUI/environment.h>
#include <vekbiz/app_services.h>
#include <vekbiz/policy.h>

#include "hPTUIVelum/Login/hui_login_mgr.h"
#include "hPTUIVelum/Login/hui_login_tabs_introduction_view.h"
#include "hPTUIVelum/PTMgrHub/pt_mgr_hub.h"

#include "hUIModule/hui_video_mgr_hub.h"
#include "hVideoUIVelum/ConfAction/hui_conf_user_action_manager.h"
#include "hUIModule/json_page/json_page_renderer.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"

namespace {
constexpr hpref::hPolicyId kLanguageInitialisedPolicy = 659;
}

HUIClientMgr* HUIClientMgr::getInstance() {
    static HUIClientMgr instance;
    return &instance;
}

HUIClientMgr::~HUIClientMgr() {
    delete jsonPageRenderer_;
    jsonPageRenderer_ = nullptr;
    // Without Uninit: the hub's destructor unregisters what it registered.
    delete ptMgrHub_;
    ptMgrHub_ = nullptr;
}

IHUIJsonPageRenderer* HUIClientMgr::GetJsonPageRenderer() {
    if (!jsonPageRenderer_) jsonPageRenderer_ = new JsonPageRenderer();
    return jsonPageRenderer_;
}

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

namespace {
constexpr char kMeetingWindowModuleId[] = "com.halvous.module.ConfUI";

bool IsMeetingWindowModule(Vek::IVekMessageQueueClient* module) {
    const char* name = module->ModuleId();
    return name && std::strcmp(name, kMeetingWindowModuleId) == 0;
}
}  // namespace

void HUIClientMgr::DoInitAfterObjCreated(Vek::IVekMessageQueueClient* module) {
    if (!module || !IsMeetingWindowModule(module)) return;
    if (dialogSinkIds_.find(module) == dialogSinkIds_.end()) {
        const int id = HuiConfUserActionManager::GetInstance()->CreateHuiDialogSink();
        if (id != -1) dialogSinkIds_[module] = id;
    }
    InitVideoMgrHub();
}

void HUIClientMgr::DoUninitBeforeObjDestroyed(Vek::IVekMessageQueueClient* module) {
    if (!module) return;
    auto it = dialogSinkIds_.find(module);
    if (it != dialogSinkIds_.end()) {
        HuiConfUserActionManager::GetInstance()->DestroyHuiDialogSink(it->second);
        dialogSinkIds_.erase(it);
    }
    if (IsMeetingWindowModule(module)) UninitVideoMgrHub();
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

void HUIClientMgr::InitPtMgrHub() {
    if (ptMgrHub_) return;
    ptMgrHub_ = new PTMgrHub();
    ptMgrHub_->Init();
}

void HUIClientMgr::UninitPtMgrHub() {
    if (!ptMgrHub_) return;
    ptMgrHub_->Uninit();
    PTMgrHub* hub = ptMgrHub_;
    ptMgrHub_ = nullptr;
    delete hub;
}

IPTMgrHub* HUIClientMgr::GetPTMgrHub() const { return ptMgrHub_; }
IHuiVideoMgrHub* HUIClientMgr::GetVideoMgrHub() const { return videoMgrHub_; }

// Re-themes the login screen on a theme event; nothing to do while the
// main-window hub does not exist.
void HUIClientMgr::RethemeLoginTabs() {
    if (!ptMgrHub_) return;
    IHUILoginMgr* loginMgr = ptMgrHub_->GetLoginMgr();
    if (!loginMgr) return;
    auto* tabsMgr = dynamic_cast<CLoginTabsIntroductionMgr*>(loginMgr->GetLoginTabsIntroductionMgr());
    if (!tabsMgr) return;
    // Colour modes: 1 light, 2 dark, 3 follow the system.
    int colorMode = 0;
    if (Vek::IAppContext* context = Vek::GetAppContext()) {
        context->QueryInt("com.halvo.client.theme.mode", colorMode, "HalvoSDKChat");
    }
    tabsMgr->UpdateThemeMode(colorMode == 2);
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
