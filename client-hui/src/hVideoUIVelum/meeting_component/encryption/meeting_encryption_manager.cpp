#include "hVideoUIVelum/meeting_component/encryption/meeting_encryption_manager.h"

#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace uui = ns_hv_conf_universal_ui;

uui::IMeetingInfoUniversalUiApi* GetMeetingInfoUniversalUiApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IMeetingControlUniversalUiApi* control = root ? root->GetMeetingControlApi() : nullptr;
    return control ? control->GetMeetingInfoUniversalUiApi() : nullptr;
}

uui::IMeetingInfoDataApi* GetMeetingInfoDataApi() {
    uui::IMeetingInfoUniversalUiApi* api = GetMeetingInfoUniversalUiApi();
    return api ? api->GetMeetingInfoDataApi() : nullptr;
}

MeetingEncryptionManager::~MeetingEncryptionManager() { UninitManager(); }

void MeetingEncryptionManager::InitManager() {
    Initialize();
    if (sinkRegistered_) return;
    if (uui::IMeetingInfoUniversalUiApi* api = GetMeetingInfoUniversalUiApi()) {
        api->AddSink(this);
        sinkRegistered_ = true;
    }
}

void MeetingEncryptionManager::UninitManager() {
    if (!sinkRegistered_) return;
    if (uui::IMeetingInfoUniversalUiApi* api = GetMeetingInfoUniversalUiApi()) {
        api->RemoveSink(this);
        sinkRegistered_ = false;
    }
}
