#pragma once
// The audio page's settings: devices, volumes, tests and the microphone
// modes (the host's audio profile). One model per process, alive until exit.
#include <string>

#include <hUI/state.h>

#include "hUIModule/IInitializable.h"

class CAudioPanelDataModel final : public IInitializable {
public:
    // The process's model, built on first use.
    static CAudioPanelDataModel* GetInstance();

    void initializeState() override {}
    void initializeStateHandler() override {}

    // Re-reads the profile-related options after the host or a policy
    // changed the audio profile.
    void RefreshAudioProfileUI();
    // Re-reads the option that resets the prompt for new USB devices.
    void RefreshUSBDevicePromptSetting();

    // Flipped to make views re-read the background-noise level.
    hui::State<bool> noiseLevelRefresh{false};
    // Advanced page: the USB-prompt row is shown / its reset value.
    hui::State<bool> usbPromptShown{true};
    hui::State<bool> usbPromptReset{false};

    // While on, the speaker and microphone tests use the phone-audio devices
    // and OnSelect leaves the microphone test alone.
    void SetPhoneAudioTestOverride(bool on, const std::string& speakerId, const std::string& microphoneId);
    bool PhoneAudioTestOverride() const { return phoneOverride_; }
    const std::string& PhoneSpeakerId() const { return phoneSpeakerId_; }
    const std::string& PhoneMicrophoneId() const { return phoneMicrophoneId_; }
    // The tests' page-shown and page-hidden steps.
    void OnSelect();
    void OnUnSelect();

    enum MicTestStatus : int { kMicTestNone = 0, kMicTestRecording = 1, kMicTestPlaying = 2 };
    hui::State<bool> speakerTestRunning{false};
    hui::State<int> micTestStatus{kMicTestNone};
    hui::State<bool> speakerTestEnabled{true};
    hui::State<bool> micTestEnabled{true};
    hui::State<float> outputLevel{0.0f};
    hui::State<float> inputLevel{0.0f};
    // Changes whenever the host's audio device lists change.
    hui::State<int> deviceChange{0};

    CAudioPanelDataModel(const CAudioPanelDataModel&) = delete;
    CAudioPanelDataModel& operator=(const CAudioPanelDataModel&) = delete;

private:
    CAudioPanelDataModel() = default;
    ~CAudioPanelDataModel() override = default;

    bool phoneOverride_ = false;
    std::string phoneSpeakerId_;
    std::string phoneMicrophoneId_;
};
