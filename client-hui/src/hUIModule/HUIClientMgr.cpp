/*
 * Holds the process-wide client manager, which creates and owns the two window hubs, the popup
 * factory, the JSON page renderer and the dialog sinks. Events for the host go out through the
 * static NotifyEvent overloads to whichever handler is set. Policy and transfer changes come in
 * through the observer callbacks, which tell the settings models to refresh themselves. Those
 * callbacks are registered by InitLanguage and withdrawn first thing in the destructor.
 */
#include "hUIModule/HUIClientMgr.h"

#include <cstring>
#include <iterator>
#include <memory>
#include <set>

#include <hUI/environment.h>
#include <vekbiz/app_services.h>
#include <vekbiz/policy.h>

#include "hPTUIVelum/Login/hui_login_mgr.h"
#include "hPTUIVelum/Login/hui_login_tabs_introduction_view.h"
#include "hPTUIVelum/PTMgrHub/pt_mgr_hub.h"

#include "hUIModule/hui_video_mgr_hub.h"
#include "hVideoUIVelum/ConfAction/hui_conf_user_action_manager.h"
#include "hUIModule/json_page/json_page_renderer.h"
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog_mgr.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_rooms/rooms_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h"

namespace {
constexpr hpref::hPolicyId kLanguageInitialisedPolicy = 659;

// At process exit the toolkit drops the custom views it still holds.
struct CustomViewReleaser {
    ~CustomViewReleaser() { hui::Environment::Instance().ReleaseCustomViews(); }
} customViewReleaser;
}  // namespace

HUIClientMgr* HUIClientMgr::instance_ = nullptr;

namespace {
struct ReleaseAtExit {
    ~ReleaseAtExit() { HUIClientMgr::ReleaseInstance(); }
};
}  // namespace

HUIClientMgr* HUIClientMgr::getInstance() {
    // A call after ReleaseInstance makes a new manager. The static releaser below is created just
    // once, but it deletes whichever instance is current at exit.
    if (!instance_) instance_ = new HUIClientMgr();
    // Made after the first client manager reached the host's services, so at
    // exit the manager goes before them and can still withdraw.
    static ReleaseAtExit releaseAtExit;
    return instance_;
}

void HUIClientMgr::ReleaseInstance() {
    // Deleting null does nothing, so releasing twice, or at exit after an explicit release, is
    // harmless. The pointer is cleared only after the delete, so code that the destructor runs
    // still gets this object from getInstance() and does not create a second one.
    delete instance_;
    instance_ = nullptr;
}

HUIClientMgr::HUIClientMgr() {
    // Reach the host's observer services once now: services that come into
    // being before the client manager are torn down after it at exit, so the
    // destructor can still withdraw from them.
    (void)hpref::GetPolicyProvider();
    (void)hstref::GetSettingTransfer();
}

HUIClientMgr::~HUIClientMgr() {
    // Comes first so that no policy or transfer update reaches an object whose members are already
    // being torn down.
    StopObserving();
    delete popupDialogMgr_;
    popupDialogMgr_ = nullptr;
    delete jsonPageRenderer_;
    jsonPageRenderer_ = nullptr;
    // Without Uninit: the hub's destructor unregisters what it registered.
    delete ptMgrHub_;
    ptMgrHub_ = nullptr;
    delete videoMgrHub_;
    videoMgrHub_ = nullptr;
    // Destroys the sinks of modules whose destruction was never announced through
    // DoUninitBeforeObjDestroyed; the others have already left the map.
    for (const auto& entry : dialogSinkIds_) HuiConfUserActionManager::GetInstance()->DestroyHuiDialogSink(entry.second);
    dialogSinkIds_.clear();
}

CSettingSearchDataInterface* HUIClientMgr::GetSettingSearchInterface() {
    // The model is a singleton of its own, so unlike the popup factory and the renderer it is not
    // deleted by the destructor.
    return CSettingSearchDataModel::GetInstance();
}

IHUIPopupDialogMgr* HUIClientMgr::GetPopupDialogMgr() {
    if (!popupDialogMgr_) popupDialogMgr_ = new PopupDialogMgr();
    return popupDialogMgr_;
}

IHUIJsonPageRenderer* HUIClientMgr::GetJsonPageRenderer() {
    if (!jsonPageRenderer_) jsonPageRenderer_ = new JsonPageRenderer();
    return jsonPageRenderer_;
}

bool HUIClientMgr::IsFullWidthPunctuation() const {
    // Before InitLanguage the id is 0, so the answer is false.
    return languageId_ == 1041 || languageId_ == 3076 || languageId_ == 2052;
}

// The only overload that also re-themes the login tabs. The handler is told first; without a
// handler the event is dropped, but a theme event still reaches the tabs.
void HUIClientMgr::NotifyEvent(HUIClientSettingEventParam& param) {
    HUIClientMgr* self = getInstance();
    if (self->newSettingHandler_) self->newSettingHandler_->OnNewSettingEvent(param);
    if (param.event == HUINewSettingEvent_Theme) self->RethemeLoginTabs();
}

void HUIClientMgr::NotifyEvent(HUINewSettingEvent event) {
    // The parameter lives on this stack frame, so a handler must not keep a reference to it after
    // OnNewSettingEvent returns.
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

// Recording events have a handler of their own; setting only the settings handler does not deliver
// them. The payload is passed straight through.
void HUIClientMgr::NotifyEvent(HuiRecordMeetingEvent event, const hui::any& payload) {
    if (auto* handler = getInstance()->recordMeetingHandler_) handler->OnRecordMeetingEvent(event, payload);
}

void HUIClientMgr::InitLanguage(halvo_data::VEK_LANGUAGE_ID_VALUE languageId) {
    // Stored first, so that anything the following steps call already reads the new id through
    // GetLanguageID.
    languageId_ = languageId;
    CSettingComponentString::GetInstance()->Initialize();
    hui::Environment::Instance().SetLanguage(languageId_);
    hui::ThemeMgr::GetInstance()->Update();
    const int off = 0;
    Vek::UpdateUserSettingAsBoolean(kLanguageInitialisedPolicy, off, 1, nullptr);
    // This is the only place that registers the observers; until the first InitLanguage the
    // manager receives no policy or transfer updates.
    StartObserving();
}

void HUIClientMgr::SetSystemColorMode(bool dark) {
    (void)dark;
    hui::ThemeMgr::GetInstance()->Update();
}

namespace {
constexpr char kMeetingWindowModuleId[] = "com.halvous.module.ConfUI";

bool IsMeetingWindowModule(Vek::IVekMessageQueueClient* module) {
    const char* name = module->ModuleId();
    // A module may have no id. The null test must stay in front of strcmp, which would otherwise
    // read through a null pointer.
    return name && std::strcmp(name, kMeetingWindowModuleId) == 0;
}
}  // namespace

void HUIClientMgr::DoInitAfterObjCreated(Vek::IVekMessageQueueClient* module) {
    if (!module || !IsMeetingWindowModule(module)) return;
    // A repeated call for the same module keeps its first sink. Without this test the old id would
    // be overwritten and its sink could no longer be destroyed.
    if (dialogSinkIds_.find(module) == dialogSinkIds_.end()) {
        const int id = HuiConfUserActionManager::GetInstance()->CreateHuiDialogSink();
        // An id of -1 means that no sink was made. Nothing is stored then, so a later call for the
        // module tries again; the hub is created either way.
        if (id != -1) dialogSinkIds_[module] = id;
    }
    InitVideoMgrHub();
}

void HUIClientMgr::DoUninitBeforeObjDestroyed(Vek::IVekMessageQueueClient* module) {
    if (!module) return;
    // No check of the module id is needed here, since only meeting-window modules are ever put in
    // the map.
    auto it = dialogSinkIds_.find(module);
    if (it != dialogSinkIds_.end()) {
        HuiConfUserActionManager::GetInstance()->DestroyHuiDialogSink(it->second);
        // The key is a bare address. If the entry outlived the module, a new module at the same
        // address would seem to have a sink already and would get none.
        dialogSinkIds_.erase(it);
    }
    if (IsMeetingWindowModule(module)) UninitVideoMgrHub();
}

void HUIClientMgr::InitVideoMgrHub() {
    if (videoMgrHub_) return;
    // The member is set before Init runs, so code called from Init can already reach the hub
    // through GetVideoMgrHub.
    videoMgrHub_ = new HuiVideoMgrHub();
    videoMgrHub_->Init();
}

void HUIClientMgr::UninitVideoMgrHub() {
    if (!videoMgrHub_) return;
    // The hub is still reachable through GetVideoMgrHub during Uninit; the member is cleared only
    // after the delete.
    videoMgrHub_->Uninit();
    delete videoMgrHub_;
    videoMgrHub_ = nullptr;
}

void HUIClientMgr::InitPtMgrHub() {
    if (ptMgrHub_) return;
    // As with the meeting-window hub, the member is set before Init so that code called from there
    // finds the hub through GetPTMgrHub.
    ptMgrHub_ = new PTMgrHub();
    ptMgrHub_->Init();
}

void HUIClientMgr::UninitPtMgrHub() {
    if (!ptMgrHub_) return;
    ptMgrHub_->Uninit();
    // The member is cleared before the delete, so code run by the hub's destructor gets null from
    // GetPTMgrHub and not a half-destroyed hub. During Uninit the hub can still be reached.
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
    // The cast gives null when the login manager returns null or another implementation, and the
    // re-theming is then skipped.
    auto* tabsMgr = dynamic_cast<CLoginTabsIntroductionMgr*>(loginMgr->GetLoginTabsIntroductionMgr());
    if (!tabsMgr) return;
    // Colour modes: 1 light, 2 dark, 3 follow the system.
    int colorMode = 0;
    if (Vek::IAppContext* context = Vek::GetAppContext()) {
        context->QueryInt("com.halvo.client.theme.mode", colorMode, "HalvoSDKChat");
    }
    // Only mode 2 passes true. The starting value 0 passes false, which covers the case where
    // there is no app context.
    tabsMgr->UpdateThemeMode(colorMode == 2);
}

// Policy and setting-transfer routing.

namespace {

// Observed besides the meetings model's own ids.
constexpr hpref::hPolicyId kObservedPolicyIds[] = {686, 634, 422, 279, 391, 113, 114,
                                                   651, 366, 150, 151, 217, 502, 691};

constexpr hstref::MessageType kOsRecordingMessage = 76;
constexpr hstref::MessageType kVoiceActivityAppsMessage = 77;
constexpr hstref::MessageType kAutoStartNotesMessage = 83;

// Shared by policy 217 and transfer message 83, so both routes refresh the same two models.
void RefreshAutoStartNotes() {
    CMeetingSettingDataModel::GetInstance()->UpdateAutoStartMyNotes();
    CGeneralSettingDataModel::GetInstance()->UpdateBravaBarUI();
}

}  // namespace

void HUIClientMgr::StartObserving() {
    if (hpref::IPolicyProvider* provider = hpref::GetPolicyProvider()) {
        // A set, so an id that is both in the fixed list and among the meetings model's ids is
        // registered once.
        std::set<hpref::hPolicyId> ids(std::begin(kObservedPolicyIds), std::end(kObservedPolicyIds));
        const std::set<hpref::hPolicyId> meetingIds = CMeetingSettingDataModel::GetPolicyIds();
        ids.insert(meetingIds.begin(), meetingIds.end());
        provider->RegisterObserver(this, ids, 0, 0);
    }
    if (std::shared_ptr<hstref::ISettingTransfer> transfer = hstref::GetSettingTransfer()) {
        // InitLanguage may run more than once; this test keeps the manager from being added as an
        // observer a second time.
        if (!transfer->IsObserverRegistered(this)) transfer->AddObserver(this);
    }
}

// Fetches each service afresh and skips one that is null, so neither withdrawal depends on the
// other.
void HUIClientMgr::StopObserving() {
    if (hpref::IPolicyProvider* provider = hpref::GetPolicyProvider()) provider->UnregisterObserver(this);
    if (std::shared_ptr<hstref::ISettingTransfer> transfer = hstref::GetSettingTransfer()) {
        transfer->RemoveObserver(this);
    }
}

// Uses only the ids of the batch, never the items: the models are told to refresh and are not
// handed values. To add a case, make sure its id is in kObservedPolicyIds or among the meetings
// model's ids, or the provider is never asked to report it.
void HUIClientMgr::OnPolicyUpdated(const std::map<hpref::hPolicyId, hpref::IConfigItem*>& changed) {
    // Lives for one batch. If 279, 391 and 422 change together, the audio profile is refreshed
    // once; 113 and 114 have no such guard and refresh the room settings once each.
    bool audioProfileRefreshed = false;
    for (const auto& [id, item] : changed) {
        (void)item;
        switch (id) {
            case 113:
            case 114: CRoomsSettingDataModel::GetInstance()->UpdateHalvoRoomSettings(); break;
            case 150:
            case 151: CNotifSoundsSettingDataModel::GetInstance()->UpdateAllAutoDetectedVoiceActivityList(); break;
            case 217: RefreshAutoStartNotes(); break;
            case 279:
            case 391:
            case 422:
                // One refresh covers every profile id of the batch.
                if (!audioProfileRefreshed) {
                    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
                    audioProfileRefreshed = true;
                }
                break;
            case 366: CSettingShareDataModel::GetInstance()->UpdateSideBySideControls(); break;
            // This id is not in kObservedPolicyIds, so it is registered only when the meetings
            // model's own ids include it.
            case 386: hui::ThemeMgr::GetInstance()->Update(); break;
            case 502: CAudioPanelDataModel::GetInstance()->RefreshUSBDevicePromptSetting(); break;
            case 634:
                CGeneralSettingDataModel::GetInstance()->UpdateThemeColor();
                CAccessibilitySettingDataModel::GetInstance()->OnThemeChanged();
                hui::ThemeMgr::GetInstance()->Update();
                break;
            case 651: CMeetingSettingDataModel::GetInstance()->UpdateNotAutoEndInactiveMeeting(); break;
            case 686:
                CGeneralSettingDataModel::GetInstance()->UpdateAlwaysUseDarkThemeForMeetings();
                hui::ThemeMgr::GetInstance()->Update();
                CAccessibilitySettingDataModel::GetInstance()->OnThemeChanged();
                break;
            case 691: CAccessibilitySettingDataModel::GetInstance()->OnThemeChanged(); break;
            default: break;
        }
        // Runs after the switch for every id, including those handled above and those that fall to
        // the default case, so the meetings model picks out its own.
        CMeetingSettingDataModel::GetInstance()->OnPolicyUpdated(id);
    }
}

bool HUIClientMgr::InterestedIn(hstref::MessageType type) {
    // Keep this in step with the cases in OnTransferSettingUpdated: a message type added there
    // must be accepted here as well.
    return type == kOsRecordingMessage || type == kVoiceActivityAppsMessage || type == kAutoStartNotesMessage;
}

// The payload carries nothing the models need: each re-reads its source.
void HUIClientMgr::OnTransferSettingUpdated(hpref::hPolicyScene scene, unsigned int type,
                                            const Vek::CStringT<char>& payload) {
    (void)payload;
    // Updates from any scene other than 0 are ignored, even when their type is one of the three
    // accepted.
    if (scene != 0) return;
    // Two of the messages lead to the same refresh as a policy: 77 matches policies 150 and 151,
    // and 83 matches policy 217.
    switch (type) {
        case kOsRecordingMessage: CNotifSoundsSettingDataModel::GetInstance()->UpdateOsRecordingSetting(); break;
        case kVoiceActivityAppsMessage:
            CNotifSoundsSettingDataModel::GetInstance()->UpdateAllAutoDetectedVoiceActivityList();
            break;
        case kAutoStartNotesMessage: RefreshAutoStartNotes(); break;
        default: break;
    }
}
