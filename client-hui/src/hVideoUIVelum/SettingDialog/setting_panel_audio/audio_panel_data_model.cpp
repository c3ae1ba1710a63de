#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"

CAudioPanelDataModel* CAudioPanelDataModel::GetInstance() {
    static CAudioPanelDataModel instance;
    return &instance;
}

// The profile states read from the host's audio settings live with the audio
// page; what is here already is the nudge that makes views re-read the level.
void CAudioPanelDataModel::RefreshAudioProfileUI() { noiseLevelRefresh.Set(!noiseLevelRefresh.Get()); }

// The host's USB-prompt answers arrive with the audio page.
void CAudioPanelDataModel::RefreshUSBDevicePromptSetting() {}

void CAudioPanelDataModel::SetPhoneAudioTestOverride(bool on, const std::string& speakerId,
                                                     const std::string& microphoneId) {
    phoneOverride_ = on;
    phoneSpeakerId_ = speakerId;
    phoneMicrophoneId_ = microphoneId;
}

// The audio page prepares its device tests here once it is built.
void CAudioPanelDataModel::OnSelect() {}

void CAudioPanelDataModel::OnUnSelect() {
    speakerTestRunning.Set(false);
    micTestStatus.Set(kMicTestNone);
    outputLevel.SetWithoutNotify(0.0f);
    inputLevel.SetWithoutNotify(0.0f);
}
