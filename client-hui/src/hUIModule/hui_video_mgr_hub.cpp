/*
 * Creates the managers of the meeting window, connects them to the host's services and takes them
 * down again. Init fills the cached conference-manager API if it is empty, then fills each empty
 * slot of the manager tuple and starts the new manager through its Lifecycle specialisation.
 * Teardown clears that cache, then stops and deletes the managers in an order of its own. Host
 * interfaces are looked up afresh at each start and stop, and a step whose interface is absent is
 * skipped.
 */
#include "hUIModule/hui_video_mgr_hub.h"

#include <utility>

#include <host/conf_app.h>
#include <vekbase/logging.h>
#include <veklib/message_queue.h>

#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/meeting_setting_option.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/AlertDialog/alert_dialog_mgr.h"
#include "hVideoUIVelum/Disclaimer/disclaimer_mgr.h"
#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_mgr.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_bva_helper.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h"
#include "hVideoUIVelum/meeting_component/clinical_note/meeting_clinical_note_manager.h"
#include "hVideoUIVelum/meeting_component/doc_share_permission/doc_share_permission_dialog_mgr.h"
#include "hVideoUIVelum/meeting_component/encryption/meeting_encryption_manager.h"
#include "hVideoUIVelum/meeting_component/meeting_info/meeting_info_mgr.h"
#include "hVideoUIVelum/meeting_component/meeting_language/meeting_language_manager.h"
#include "hVideoUIVelum/meeting_component/transcript/meeting_transcript_manager.h"
#include "hVideoUIVelum/meeting_component/voice_translation/meeting_voice_translation_manager.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

// The conference-manager API straight from the registry, each missing step
// logged as an error.
IVekConfMgrAPI* LookUpConfMgrAPI() {
    Vek::IVekMQService* mq = VekMQ_GetService();
    if (!mq) {
        HUI_LOG(logging::LOG_ERROR) << "GetValueOfConfApi" << " fail mq" << " ";
        return nullptr;
    }
    Vek::IVekMessageQueueClient* module = mq->GetModule(kConfAppModuleId);
    if (!module) {
        HUI_LOG(logging::LOG_ERROR) << "GetValueOfConfApi" << " fail mq_client" << " ";
        return nullptr;
    }
    // The cast relies on kConfMgrInterfaceId naming exactly the IVekConfMgrAPI interface; the
    // compiler cannot check that pairing.
    auto* api = static_cast<IVekConfMgrAPI*>(module->QueryInterface(kConfMgrInterfaceId));
    if (!api) HUI_LOG(logging::LOG_ERROR) << "GetValueOfConfApi" << " fail conf_api_" << " ";
    return api;
}

// Null when any step of the chain is absent; callers take that as the service not being there and
// skip their registration.
uui::IMeetingControlLogic* MeetingControlLogic() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IMeetingControlUniversalUiApi* control = root ? root->GetMeetingControlApi() : nullptr;
    return control ? control->GetMeetingControlLogic() : nullptr;
}

uui::IShareUniversalUiApi* ShareApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    return root ? root->GetShareUniversalUiApi() : nullptr;
}

uui::IDisclaimerUniversalUiApi* DisclaimerApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    return root ? root->GetDisclaimerApi() : nullptr;
}

// Registers the host-tools sinks, stopping at the first piece the host lacks.
void AddHostControlSinks(CMeetingHostControlMgr* mgr) {
    uui::IMeetingControlLogic* logic = MeetingControlLogic();
    // The order decides what is skipped: without the control logic neither the share sink nor the
    // assistant sink is added, and without the share API only the control sink is.
    if (!logic) return;
    logic->AddMeetingControlSink(mgr);
    uui::IShareUniversalUiApi* share = ShareApi();
    if (!share) return;
    share->AddShareSink(mgr);
    if (uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi())
        bva->GetSinksOwner().AddSink(static_cast<uui::IBvaUniversalUiSink*>(mgr));
}

// Mirrors AddHostControlSinks with the same checks in the same order, so with the same host
// services present it removes exactly what was added. A sink added there needs its removal here,
// because the manager is deleted right afterwards.
void RemoveHostControlSinks(CMeetingHostControlMgr* mgr) {
    uui::IMeetingControlLogic* logic = MeetingControlLogic();
    if (!logic) return;
    logic->RemoveMeetingControlSink(mgr);
    uui::IShareUniversalUiApi* share = ShareApi();
    if (!share) return;
    share->RemoveShareSink(mgr);
    if (uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi())
        bva->GetSinksOwner().RemoveSink(static_cast<uui::IBvaUniversalUiSink*>(mgr));
}

// What the hub does right after creating a manager and right before deleting
// it; a manager not listed needs nothing beyond construction and deletion.
template <class Mgr>
struct Lifecycle {
    // A manager without a specialisation lands here silently, so one that needs starting or
    // stopping must get its own below. At present the voice-translation, language and lower-third
    // managers use these empty steps.
    static void Start(Mgr&) {}
    static void Stop(Mgr&) {}
};

// Managers whose own InitManager and UninitManager start and stop them.
template <class Mgr>
struct ManagedLifecycle {
    static void Start(Mgr& mgr) { mgr.InitManager(); }
    static void Stop(Mgr& mgr) { mgr.UninitManager(); }
};

template <>
struct Lifecycle<AlertDialogMgr> {
    static void Start(AlertDialogMgr& mgr) { mgr.Init(); }
    static void Stop(AlertDialogMgr& mgr) { mgr.Uninit(); }
};

template <>
struct Lifecycle<CMeetingSettingMgr> {
    static void Start(CMeetingSettingMgr& mgr) {
        uui::IMeetingControlLogic* logic = MeetingControlLogic();
        // Without the control logic the colour-mode sink is not registered either; Stop has the
        // same condition.
        if (!logic) return;
        logic->AddMeetingControlSink(&mgr);
        // The meeting's colour-mode changes re-theme the meeting window.
        if (uui::IMeetingSettingOptionApi* options = GetMeetingSettingOptionApi())
            options->RegisterMeetingColorModeSink(hui::ThemeMgr::GetInstance());
    }
    static void Stop(CMeetingSettingMgr& mgr) {
        // Comes before the early return, so the page is left even when the host no longer offers
        // the control logic, and while the manager is still registered.
        mgr.LeaveCurrentPage();
        uui::IMeetingControlLogic* logic = MeetingControlLogic();
        if (!logic) return;
        logic->RemoveMeetingControlSink(&mgr);
        if (uui::IMeetingSettingOptionApi* options = GetMeetingSettingOptionApi())
            options->RemoveMeetingColorModeSink(hui::ThemeMgr::GetInstance());
    }
};

// The assistant helper outlives meetings; what it counts belongs to one.
template <>
struct Lifecycle<CMeetingHostControlMgr> {
    static void Start(CMeetingHostControlMgr& mgr) {
        // Reset before the sinks are added, so that an event arriving as soon as they are
        // registered is counted from a fresh state and not wiped afterwards.
        CMeetingHostControlBvaHelper::GetInstance()->ResetMeetingState();
        AddHostControlSinks(&mgr);
    }
    static void Stop(CMeetingHostControlMgr& mgr) {
        RemoveHostControlSinks(&mgr);
        // Reset again only after the sinks are gone, so that what arrived up to their removal does
        // not carry over into the next meeting.
        CMeetingHostControlBvaHelper::GetInstance()->ResetMeetingState();
    }
};

template <>
struct Lifecycle<CMeetingInfoMgr> {
    static void Start(CMeetingInfoMgr& mgr) { mgr.Initialize(); }
    static void Stop(CMeetingInfoMgr&) {}
};

// This specialisation and the three after it only inherit, taking both Start and Stop from
// ManagedLifecycle.
template <>
struct Lifecycle<MeetingEncryptionManager> : ManagedLifecycle<MeetingEncryptionManager> {};
template <>
struct Lifecycle<MeetingBvaFeaturesManager> : ManagedLifecycle<MeetingBvaFeaturesManager> {};
template <>
struct Lifecycle<MeetingTranscriptManager> : ManagedLifecycle<MeetingTranscriptManager> {};
template <>
struct Lifecycle<MeetingClinicalNoteManager> : ManagedLifecycle<MeetingClinicalNoteManager> {};

// The document-share manager starts ready; only its stop is its own.
template <>
struct Lifecycle<doc_share_permission::CDocSharePermissionDialogMgr> {
    static void Start(doc_share_permission::CDocSharePermissionDialogMgr&) {}
    static void Stop(doc_share_permission::CDocSharePermissionDialogMgr& mgr) { mgr.UninitManager(); }
};

template <>
struct Lifecycle<DisclaimerMgr> {
    static void Start(DisclaimerMgr& mgr) {
        if (uui::IDisclaimerUniversalUiApi* disclaimer = DisclaimerApi()) disclaimer->AddDisclaimerSink(&mgr);
    }
    static void Stop(DisclaimerMgr& mgr) {
        if (uui::IDisclaimerUniversalUiApi* disclaimer = DisclaimerApi()) disclaimer->RemoveDisclaimerSink(&mgr);
        // Runs whether or not the host offers the disclaimer API, after the sink has been removed
        // and while the manager itself still exists.
        mgr.GetCustomDisclaimerMgr().reset();
    }
};

template <class Mgr>
void CreateIfMissing(std::unique_ptr<Mgr>& slot) {
    // A filled slot is left alone, so a second Init neither replaces a manager nor registers its
    // sinks twice.
    if (slot) return;
    slot = std::make_unique<Mgr>();
    // The slot is filled before Start, so code reached from Start can already get this manager
    // from the hub. While the third manager starts, the first three slots are set and the later
    // ones, on a first Init, are still null.
    Lifecycle<Mgr>::Start(*slot);
}

template <class Mgr>
void StopAndDelete(std::unique_ptr<Mgr>& slot) {
    if (!slot) return;
    // Stop runs while the slot still holds the manager, so the hub's getter still returns it;
    // reset() empties the slot before the destructor runs, so from then on the getter gives null.
    Lifecycle<Mgr>::Stop(*slot);
    slot.reset();
}

// Managers go in creation order, except that the clinical-note manager
// follows the language manager.
using TeardownOrder = std::index_sequence<0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12>;

// The comma fold runs strictly left to right, so the index list is the teardown order: slot 7,
// then 9 (language), then 8 (clinical note), then 10. The indices are positions in Managers, so
// inserting a type there shifts them. The assertion compares counts only; a repeated index would
// compile and leave some other manager to be deleted without its Stop.
template <class Tuple, std::size_t... I>
void StopAll(Tuple& managers, std::index_sequence<I...>) {
    static_assert(sizeof...(I) == std::tuple_size_v<Tuple>, "every manager is torn down");
    (StopAndDelete(std::get<I>(managers)), ...);
}

}  // namespace

// Defined here because the header only declares the manager types, and deleting them through
// unique_ptr needs their full definitions.
HuiVideoMgrHub::HuiVideoMgrHub() = default;

HuiVideoMgrHub::~HuiVideoMgrHub() {
    // An empty hub skips Teardown, so destroying one after Uninit does not clear a process-wide
    // cached API that may have been set since.
    if (HoldsAnyManager()) Teardown();
}

bool HuiVideoMgrHub::HoldsAnyManager() const {
    return std::apply([](const auto&... slot) { return (static_cast<bool>(slot) || ...); }, managers_);
}

void HuiVideoMgrHub::Init() {
    // Filled before any manager is created, so that their constructors and Start steps can use it.
    // An API already cached is kept.
    if (!GetCachedConfMgrAPI()) SetCachedConfMgrAPI(LookUpConfMgrAPI());
    std::apply([](auto&... slot) { (CreateIfMissing(slot), ...); }, managers_);
}

void HuiVideoMgrHub::Uninit() { Teardown(); }

void HuiVideoMgrHub::Teardown() {
    // Cleared first, so the managers' Stop steps and destructors must not count on the API cached
    // by Init. Calling this again is harmless to the managers, since empty slots are skipped.
    ClearCachedConfMgrAPI();
    StopAll(managers_, TeardownOrder{});
}

// The getters pick a slot by manager type, which compiles only while each type occurs once in the
// tuple. They are defined here because converting to the interface needs the full class; an empty
// slot converts to a null interface pointer. DisclaimerMgr is the one manager without a getter.
IAlertDialogMgr* HuiVideoMgrHub::GetAlertDialogMgr() { return Get<AlertDialogMgr>(); }
IHUIMeetingSettingMgr* HuiVideoMgrHub::GetSettingMgr() { return Get<CMeetingSettingMgr>(); }
IHUIMeetingHostControlMgr* HuiVideoMgrHub::GetHostControlMgr() { return Get<CMeetingHostControlMgr>(); }
IHUIMeetingInfoMgr* HuiVideoMgrHub::GetInfoMgr() { return Get<CMeetingInfoMgr>(); }
IHUVoiceTranslationMgr* HuiVideoMgrHub::GetVoiceTranslationMgr() { return Get<MeetingVoiceTranslationManager>(); }
IHUIMeetingEncryptionMgr* HuiVideoMgrHub::GetEncryptionMgr() { return Get<MeetingEncryptionManager>(); }
IHUIMeetingAiFeaturesMgr* HuiVideoMgrHub::GetBvaFeaturesMgr() { return Get<MeetingBvaFeaturesManager>(); }
IHUIMeetingTranscriptMgr* HuiVideoMgrHub::GetTranscriptMgr() { return Get<MeetingTranscriptManager>(); }
IHUIDocSharePermissionDialogMgr* HuiVideoMgrHub::GetDocSharePermissionDialogMgr() {
    return Get<doc_share_permission::CDocSharePermissionDialogMgr>();
}
IHUIMeetingClinicalNoteMgr* HuiVideoMgrHub::GetClinicalNoteMgr() { return Get<MeetingClinicalNoteManager>(); }
IHUIMeetingLanguageMgr* HuiVideoMgrHub::GetLanguageMgr() { return Get<MeetingLanguageManager>(); }
IHUILowerThirdSettingsMgr* HuiVideoMgrHub::GetLowerThirdSettingsMgr() { return Get<CLowerThirdSettingsMgr>(); }
