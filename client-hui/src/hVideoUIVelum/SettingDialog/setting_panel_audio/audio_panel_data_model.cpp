#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"

CAudioPanelDataModel* CAudioPanelDataModel::instance_ = nullptr;

CAudioPanelDataModel* CAudioPanelDataModel::GetInstance() {
    if (!instance_) instance_ = new CAudioPanelDataModel();
    return instance_;
}

void CAudioPanelDataModel::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

// The profile states read from the host's audio settings live with the audio
// page; what is here already is the nudge that makes views re-read the level.
void CAudioPanelDataModel::RefreshAudioProfileUI() { noiseLevelRefresh.Set(!noiseLevelRefresh.Get()); }

// The host's USB-prompt answers arrive with the audio page.
void CAudioPanelDataModel::RefreshUSBDevicePromptSetting() {}
