#include "hVideoUIVelum/meeting_component/clinical_note/meeting_clinical_note_manager.h"

#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/theme_mgr.h"

namespace uui = ns_hv_conf_universal_ui;

uui::IClinicalNoteUniversalUiApi* GetClinicalNoteUniversalUiApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    return root ? root->GetClinicalNoteUniversalUiApi() : nullptr;
}

MeetingClinicalNoteManager::~MeetingClinicalNoteManager() { UninitManager(); }

void MeetingClinicalNoteManager::InitManager() {
    HUI_LOG(logging::LOG_INFO) << "[MeetingClinicalNoteManager] InitManager";
    if (!sinkRegistered_) {
        if (uui::IClinicalNoteUniversalUiApi* api = GetClinicalNoteUniversalUiApi()) {
            api->AddSink(this);
            sinkRegistered_ = true;
        }
    }
    UpdateNoteStatus();
    meetingDarkMode = hui::ThemeMgr::GetInstance()->GetMeetingDarkMode();
}

void MeetingClinicalNoteManager::UninitManager() {
    HUI_LOG(logging::LOG_INFO) << "[MeetingClinicalNoteManager] UninitManager";
    CloseWindow();
    if (!sinkRegistered_) return;
    if (uui::IClinicalNoteUniversalUiApi* api = GetClinicalNoteUniversalUiApi()) {
        api->RemoveSink(this);
        sinkRegistered_ = false;
    }
}

void MeetingClinicalNoteManager::UpdateNoteStatus() {
    uui::IClinicalNoteUniversalUiApi* api = GetClinicalNoteUniversalUiApi();
    if (!api) return;
    const unsigned kind = api->GetNoteActionKind();
    const unsigned visible = api->IsNoteActionVisible();
    noteActionVisible.Set(visible != 0);
    noteStatusText.Set(hResString::LoadResString(kind != 0 ? "LN_Clinical_Note_Create_779477"
                                                           : "LN_CN_Cancel_Note_Ask_Host_779477"));
    noteStatusColor.Set(kind != 0 ? "textPrimary" : "textError");
}
