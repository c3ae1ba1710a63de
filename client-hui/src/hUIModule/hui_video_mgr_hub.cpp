#include "hUIModule/hui_video_mgr_hub.h"

#include <host/conf_app.h>
#include <vekbase/logging.h>
#include <veklib/message_queue.h>

#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/meeting_setting_option.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/AlertDialog/alert_dialog_mgr.h"
#include "hVideoUIVelum/Disclaimer/disclaimer_mgr.h"
#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_mgr.h"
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
// Managers whose teardown is their UninitManager: run it, then delete.
template <class Mgr>
void UninitAndDelete(Mgr*& mgr) {
    if (!mgr) return;
    mgr->UninitManager();
    delete mgr;
    mgr = nullptr;
}
}  // namespace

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
    auto* api = static_cast<IVekConfMgrAPI*>(module->QueryInterface(kConfMgrInterfaceId));
    if (!api) HUI_LOG(logging::LOG_ERROR) << "GetValueOfConfApi" << " fail conf_api_" << " ";
    return api;
}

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
    if (!logic) return;
    logic->AddMeetingControlSink(mgr);
    uui::IShareUniversalUiApi* share = ShareApi();
    if (!share) return;
    share->AddShareSink(mgr);
    if (uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi())
        bva->GetSinksOwner().AddSink(static_cast<uui::IBvaUniversalUiSink*>(mgr));
}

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

}  // namespace

HuiVideoMgrHub::~HuiVideoMgrHub() {
    if (HoldsAnyManager()) Teardown();
}

bool HuiVideoMgrHub::HoldsAnyManager() const {
    return alertDialogMgr_ || settingMgr_ || hostControlMgr_ || infoMgr_ || voiceTranslationMgr_ || encryptionMgr_ ||
           bvaFeaturesMgr_ || transcriptMgr_ || clinicalNoteMgr_ || languageMgr_ || disclaimerMgr_ ||
           lowerThirdSettingsMgr_ || docSharePermissionDialogMgr_;
}

void HuiVideoMgrHub::Init() {
    if (!GetCachedConfMgrAPI()) SetCachedConfMgrAPI(LookUpConfMgrAPI());

    if (!alertDialogMgr_) {
        alertDialogMgr_ = new AlertDialogMgr();
        alertDialogMgr_->Init();
    }

    if (!settingMgr_) {
        settingMgr_ = new CMeetingSettingMgr();
        if (uui::IMeetingControlLogic* logic = MeetingControlLogic()) {
            logic->AddMeetingControlSink(settingMgr_);
            // The meeting's colour-mode changes re-theme the meeting window.
            if (uui::IMeetingSettingOptionApi* options = GetMeetingSettingOptionApi())
                options->RegisterMeetingColorModeSink(hui::ThemeMgr::GetInstance());
        }
    }

    if (!hostControlMgr_) {
        hostControlMgr_ = new CMeetingHostControlMgr();
        AddHostControlSinks(hostControlMgr_);
    }

    if (!infoMgr_) {
        infoMgr_ = new CMeetingInfoMgr();
        infoMgr_->Initialize();
    }

    if (!voiceTranslationMgr_) voiceTranslationMgr_ = new MeetingVoiceTranslationManager();

    if (!encryptionMgr_) {
        encryptionMgr_ = new MeetingEncryptionManager();
        encryptionMgr_->InitManager();
    }

    if (!bvaFeaturesMgr_) {
        bvaFeaturesMgr_ = new MeetingBvaFeaturesManager();
        bvaFeaturesMgr_->InitManager();
    }

    if (!transcriptMgr_) {
        transcriptMgr_ = new MeetingTranscriptManager();
        transcriptMgr_->InitManager();
    }

    if (!clinicalNoteMgr_) {
        clinicalNoteMgr_ = new MeetingClinicalNoteManager();
        clinicalNoteMgr_->InitManager();
    }

    if (!languageMgr_) languageMgr_ = new MeetingLanguageManager();

    if (!disclaimerMgr_) {
        disclaimerMgr_ = new DisclaimerMgr();
        if (uui::IDisclaimerUniversalUiApi* disclaimer = DisclaimerApi()) disclaimer->AddDisclaimerSink(disclaimerMgr_);
    }

    if (!lowerThirdSettingsMgr_) lowerThirdSettingsMgr_ = new CLowerThirdSettingsMgr();

    if (!docSharePermissionDialogMgr_)
        docSharePermissionDialogMgr_ = new doc_share_permission::CDocSharePermissionDialogMgr();
}

void HuiVideoMgrHub::Uninit() { Teardown(); }

// Managers go in creation order, except that the clinical-note manager
// follows the language manager.
void HuiVideoMgrHub::Teardown() {
    ClearCachedConfMgrAPI();

    if (alertDialogMgr_) {
        alertDialogMgr_->Uninit();
        delete alertDialogMgr_;
        alertDialogMgr_ = nullptr;
    }

    if (settingMgr_) {
        if (uui::IMeetingControlLogic* logic = MeetingControlLogic()) {
            logic->RemoveMeetingControlSink(settingMgr_);
            if (uui::IMeetingSettingOptionApi* options = GetMeetingSettingOptionApi())
                options->RemoveMeetingColorModeSink(hui::ThemeMgr::GetInstance());
        }
        delete settingMgr_;
        settingMgr_ = nullptr;
    }

    if (hostControlMgr_) {
        RemoveHostControlSinks(hostControlMgr_);
        delete hostControlMgr_;
        hostControlMgr_ = nullptr;
    }

    delete infoMgr_;
    infoMgr_ = nullptr;
    delete voiceTranslationMgr_;
    voiceTranslationMgr_ = nullptr;

    UninitAndDelete(encryptionMgr_);

    UninitAndDelete(bvaFeaturesMgr_);

    UninitAndDelete(transcriptMgr_);

    delete languageMgr_;
    languageMgr_ = nullptr;

    UninitAndDelete(clinicalNoteMgr_);

    if (disclaimerMgr_) {
        if (uui::IDisclaimerUniversalUiApi* disclaimer = DisclaimerApi())
            disclaimer->RemoveDisclaimerSink(disclaimerMgr_);
        disclaimerMgr_->GetCustomDisclaimerMgr().reset();
        delete disclaimerMgr_;
        disclaimerMgr_ = nullptr;
    }

    delete lowerThirdSettingsMgr_;
    lowerThirdSettingsMgr_ = nullptr;

    UninitAndDelete(docSharePermissionDialogMgr_);
}

IAlertDialogMgr* HuiVideoMgrHub::GetAlertDialogMgr() { return alertDialogMgr_; }
IHUIMeetingSettingMgr* HuiVideoMgrHub::GetSettingMgr() { return settingMgr_; }
IHUIMeetingHostControlMgr* HuiVideoMgrHub::GetHostControlMgr() { return hostControlMgr_; }
IHUIMeetingInfoMgr* HuiVideoMgrHub::GetInfoMgr() { return infoMgr_; }
IHUVoiceTranslationMgr* HuiVideoMgrHub::GetVoiceTranslationMgr() { return voiceTranslationMgr_; }
IHUIMeetingEncryptionMgr* HuiVideoMgrHub::GetEncryptionMgr() { return encryptionMgr_; }
IHUIMeetingAiFeaturesMgr* HuiVideoMgrHub::GetBvaFeaturesMgr() { return bvaFeaturesMgr_; }
IHUIMeetingTranscriptMgr* HuiVideoMgrHub::GetTranscriptMgr() { return transcriptMgr_; }
IHUIDocSharePermissionDialogMgr* HuiVideoMgrHub::GetDocSharePermissionDialogMgr() {
    return docSharePermissionDialogMgr_;
}
IHUIMeetingClinicalNoteMgr* HuiVideoMgrHub::GetClinicalNoteMgr() { return clinicalNoteMgr_; }
IHUIMeetingLanguageMgr* HuiVideoMgrHub::GetLanguageMgr() { return languageMgr_; }
IHUILowerThirdSettingsMgr* HuiVideoMgrHub::GetLowerThirdSettingsMgr() { return lowerThirdSettingsMgr_; }
