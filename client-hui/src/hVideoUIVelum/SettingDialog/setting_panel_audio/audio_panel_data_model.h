#pragma once
// The audio page's settings: devices, volumes, tests and the microphone
// modes (the host's audio profile). One model per process, alive until exit.
#include <hUI/state.h>

#include "hUIModule/IInitializable.h"

class CAudioPanelDataModel final : public IInitializable {
public:
    // The process's model, built on first use.
    static CAudioPanelDataModel* GetInstance();
    // Drops the instance; the next GetInstance() makes a fresh one.
    static void ReleaseInstance();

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

    CAudioPanelDataModel(const CAudioPanelDataModel&) = delete;
    CAudioPanelDataModel& operator=(const CAudioPanelDataModel&) = delete;

private:
    static CAudioPanelDataModel* instance_;
    CAudioPanelDataModel() = default;
    ~CAudioPanelDataModel() override = default;
};
