/*
 * Declares the views that make up a phone-audio settings page and the functions that copy policies
 * into it. The reusable device view takes its values through a Bindings struct, while the controls
 * view holds the label, icon and status states of the speaker and microphone tests.
 */
#pragma once
// The phone-audio page: own speaker, microphone and ringer for phone calls,
// their volumes, and a reset to the meeting audio configuration.
#include <functional>
#include <list>
#include <string>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"

class SettingPhoneAudioDetailView : public hui::CustomView<SettingPhoneAudioDetailView> {
public:
    hui::View Build() override;
};

class SettingPhoneAudioIndependentControlsView : public hui::CustomView<SettingPhoneAudioIndependentControlsView> {
public:
    SettingPhoneAudioIndependentControlsView();
    hui::View Build() override;
    void UpdateSpeakerTestUI();
    void UpdateMicrophoneTestUI();

    hui::State<std::string> speakerTestLabel;
    // The icon starts out matching the false testing flag below it; the label and status text
    // start empty until code sets them.
    hui::State<std::string> speakerTestIcon{std::string("_VelumIcon_Play")};
    hui::State<std::string> speakerTestStatusText;
    hui::State<bool> speakerTesting{false};
    hui::State<std::string> microphoneTestLabel;
    hui::State<std::string> microphoneTestIcon{std::string("_VelumIcon_Record")};
    hui::State<std::string> microphoneTestStatusText;
    hui::State<bool> microphoneTesting{false};
    hui::Bind<bool> speakerTestRunning;
    hui::Bind<CAudioPanelDataModel::MicTestStatus> microphoneTestStatus;
};

class SettingPhoneAudioDeviceView : public hui::CustomView<SettingPhoneAudioDeviceView> {
public:
    // The Bind members refer to state kept elsewhere, while title and volumeLabel are plain
    // strings that stay as they were when the struct was filled.
    struct Bindings {
        std::string title;
        hui::Bind<std::string> testLabel;
        std::string volumeLabel;
        hui::Bind<std::string> testIcon;
        hui::Bind<std::string> testStatusText;
        hui::Bind<bool> testing;
        hui::Bind<std::list<std::string>> devices;
        hui::Bind<int> selectedDevice;
        hui::Bind<bool> deviceSelectionEnabled;
        hui::Bind<bool> testEnabled;
        hui::Bind<float> level;
        hui::Bind<float> volume;
        hui::Bind<bool> volumeEnabled;
        std::function<void()> onTest;
    };
    explicit SettingPhoneAudioDeviceView(Bindings b) : b_(std::move(b)) {}
    hui::View Build() override;

    // Not a constructor argument: a caller that wants the test row sets this on the view
    // afterwards.
    bool showTestRow = false;

private:
    Bindings b_;
};

class SettingPhoneAudioRingerView : public hui::CustomView<SettingPhoneAudioRingerView> {
public:
    hui::View Build() override;
};

// Copies the meeting audio policies and volumes to the phone, then reloads the page.
void ResetPhoneAudioPoliciesToClientConfiguration();
// Both arguments are plain ints, so swapped ones still compile; the source comes first.
void CopyBooleanPolicy(int source, int target);
void CopyStringPolicy(int source, int target);
