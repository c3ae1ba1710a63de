#pragma once
// The audio page's settings: devices, volumes, live levels, the speaker and
// microphone tests, the microphone modes (the host's audio profile) and their
// sub-options, and the advanced options. One model per process, alive until
// released. Refreshes read the host quietly; a user's change is a notifying set
// whose update function writes the host and reports the change.
#include <bitset>
#include <cstdint>
#include <list>
#include <string>

#include <hUI/controls.h>
#include <hUI/state.h>
#include <vekbase/timer.h>
#include <vekbase/vek_string.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

// A row's flag (enabled unless noted) and its value.
template <class T>
struct AudioStatePair {
    hui::State<bool> flag;
    hui::State<T> value;
};

// A volume: enabled, and the host volume divided by 255.
struct AudioSliderStates {
    hui::State<bool> enabled{true};
    hui::State<float> value{0.f};
};

// A device drop-down; names and ids stay index-aligned.
struct AudioDropDownStates {
    hui::State<bool> enabled{true};
    hui::State<int> selectedIndex{0};
    hui::State<bool> flag{true};
    hui::State<std::list<std::string>> names;
    hui::State<std::list<std::string>> ids;
};

// Set while the host's voice-recording window was opened from the audio page.
void SetAudioRecordingWindowFlag(bool on);
bool IsAudioRecordingWindowFlagSet();

class CAudioPanelDataModel final : public Vek::CTimerProc, public IInitializable {
public:
    enum MicTestStatus : int { kMicTestIdle = 0, kMicTestRecording = 1, kMicTestPlaying = 2 };

    // The host's device and profile notifications.
    enum DEVICE_CMD : int {
        kDeviceCmdAudioChanged = 0,
        kDeviceCmdMicStatus = 1,
        kDeviceCmdSpeakerStatus = 2,
        kDeviceCmdMicListChanged = 13,
        kDeviceCmdSpeakerListChanged = 14,
        kDeviceCmdProfileChanged = 24,
        kDeviceCmdVoicePrintChanged = 25,
        kDeviceCmdProfileOptionChanged = 29,
        kDeviceCmdOriginalSoundEchoOn = 30,
        kDeviceCmdProfileAvailabilityChanged = 32,
    };

    static constexpr const char* kSystemMicId = "SystemDefaultMicID";
    static constexpr const char* kSystemSpeakerId = "SystemDefaultSpeakerID";
    static constexpr unsigned int kLevelTimer = 1;
    static constexpr unsigned int kRingVolumeTimer = 2;
    static constexpr unsigned int kLevelIntervalMs = 100;
    static constexpr unsigned int kRingVolumeIntervalMs = 2000;
    // Recording ends when the progress reaches this (5 per level tick).
    static constexpr unsigned int kRecordingEnd = 301;

    // The process's model, built on first use.
    static CAudioPanelDataModel* GetInstance();
    // Drops the instance; the next GetInstance() makes a fresh one.
    static void ReleaseInstance();

    // Shown and hidden.
    void OnSelect();
    void OnUnSelect();
    // Lends the tests to another page's devices (on) or gives them back.
    void SetPhoneAudioTestOverride(bool on, const Vek::CStringT<char>& speakerId, const Vek::CStringT<char>& micId);
    bool PhoneAudioTestOverride() const { return phoneOverride_; }
    std::string PhoneSpeakerId() const { return overrideSpeakerId_.str(); }
    std::string PhoneMicrophoneId() const { return overrideMicId_.str(); }
    void OnTimer(unsigned int timerId) override;

    // Refreshes.
    void RefreshAudioProfileUI();
    void RefreshUSBDevicePromptSetting();
    void InitAudioSettingInfo();
    void InitAudioDevice();
    void RefreshAudioSettingUI();
    void InitAudioAdvancedSettings();
    void RefreshOptimizedAudioSubOption();
    void InitMics();
    void InitSpks();
    void InitRingers();
    void UpdateVolumeUI();
    void UpdateRingVolumeUI();
    void UpdateSpatialAudioControl();
    void RefreshAudioInputChannels();
    void RefreshSelChannelNum();
    // True when the microphone has channels; selected (optional) counts the used ones.
    bool GetChannelsNumAndState(unsigned int& count, std::bitset<32>& states, unsigned int* selected);

    // Device selection; menu type 1 microphone, 2 speaker, 3 ringer.
    void SwitchAudioDevice(const Vek::CStringT<char>& id, int menuType);
    bool OnSelectMic(const Vek::CStringT<char>& id);
    bool OnSelectSpeaker(const Vek::CStringT<char>& id);
    bool OnSelectRinger(const Vek::CStringT<char>& id);
    // Volumes 0..255.
    void OnAdjustSpkVolume(float volume);
    void OnAdjustMicVolume(float volume);
    void OnAdjustRingVolume(float volume);

    // Microphone test.
    void OnTestMicClicked();
    void SetTestMicStatus(MicTestStatus status);
    void ResetTestMicStatus();
    // True when the host started the test.
    bool TestMic(int mode);
    int PlayRecordedMic();
    void StopMic();
    // Speaker test.
    void OnTestSpkClicked();
    void TestSpk();
    void StopSpk();

    // The host's notifications.
    void OnDeviceStatusChanged(DEVICE_CMD cmd, unsigned int ret, unsigned int handle);
    void OnAudioChanged(unsigned int type, unsigned int handle);
    void OnMicStatusChanged(unsigned int status);
    void OnSpkStatusChanged(unsigned int status);
    void OnRingStatusChanged(unsigned int status);
    void OnMicDeviceChanged(unsigned int status);
    void OnSpkDeviceChanged(unsigned int status);
    void OnSelectedMicChanged();
    void OnSelectedSpkChanged();
    void OnSpkEmbInfoChanged(bool manual);
    void OnSpkLevelChanged(unsigned int level, unsigned int handle);
    void OnMicLevelChanged(unsigned int level, unsigned int unused);
    void ShowMyAudioLevel(unsigned int level, unsigned int handle, int isMic);
    void OnTestPlaybackStopped(int isMic);
    void OnTestMicEnd();
    void OnTestSpkEnd();

    // The host's voice-recording window.
    void OnManulRecordedWndClose();
    void SetManualRecordWndIsShowing(int showing);
    void UpdateManualRecordVoicePrintBtns();
    void BindManualRecordWndVisible(hui::Bind<int>& bind);

    void SetIsInMeeting(int inMeeting) { inMeeting_ = inMeeting; }
    int IsInMeeting() const { return inMeeting_; }
    // The audio package for background-noise level 3 arrived.
    void OnPkgDownloadSuccess();
    // Nothing to do on this platform.
    void UpdateWindowsSystemAudioEnhancement() {}
    void OnVolumeChange(unsigned int, int) {}

    void initializeState() override;
    void initializeStateHandler() override;

    // States, in the order the page reads them.
    hui::State<bool> advancedPageOpen{false};
    hui::State<bool> personalizedIsolationAvailable{false};
    hui::State<bool> contextFlag251{false};
    hui::State<bool> notContextFlag922{false};
    hui::State<bool> audioProfileRowsShown{true};
    hui::State<bool> noiseDetailEnabled{true};
    hui::State<bool> sliderVisible{true};
    hui::State<bool> autoAdjustRowShown{true};
    hui::State<bool> ringerRowShown{true};
    hui::State<bool> learnMoreShown{true};
    // Counts device changes; unsigned, so it wraps instead of overflowing.
    hui::State<std::uint32_t> deviceChangeCounter{0};
    AudioStatePair<bool> spatialAudio{true, false};
    AudioStatePair<bool> separateRinger{true, false};
    AudioDropDownStates speakerDropDown;
    hui::State<float> speakerLevel{0.f};
    AudioSliderStates speakerVolume;
    AudioStatePair<bool> speakerTest{true, false};  // enabled, click
    AudioDropDownStates ringerDropDown;
    hui::State<bool> ringerDevicesPresent{false};
    AudioSliderStates ringerVolume;
    AudioStatePair<bool> autoAdjustMicVolume{false, false};
    AudioDropDownStates micDropDown;
    hui::State<float> micLevel{0.f};
    AudioSliderStates micVolume;
    AudioStatePair<MicTestStatus> micTest{true, kMicTestIdle};  // enabled, button state
    AudioStatePair<bool> multiChannelInput{true, false};
    hui::State<bool> multiChannelDevice{true};
    hui::State<unsigned int> selectedChannelCount{0u};
    AudioStatePair<int> micMode{true, 1};  // 1 noise removal, 2 original sound, 4 personalized isolation
    hui::State<bool> noiseLevelRefresh{false};
    AudioStatePair<int> noiseLevel{true, 0};  // 0 automatic, 1 low, 2 medium, 3 high
    AudioStatePair<bool> highFidelityMusic{true, false};
    AudioStatePair<bool> originalSoundEchoCancellation{true, true};
    AudioStatePair<bool> stereoAudio{true, false};
    hui::State<bool> smartRecognition{false};
    AudioStatePair<bool> voiceprintExists{true, false};  // delete-enabled, exists
    AudioStatePair<bool> recordingExists{true, false};   // record-enabled, exists
    AudioStatePair<bool> smartPrompt{true, false};
    AudioStatePair<bool> livePerformance{true, false};
    AudioStatePair<int> echoCancellationLevel{true, 0};  // 0 automatic, 1 low, 2 high
    AudioStatePair<bool> usbPrompt{true, false};         // shown, reset
    SettingToggleItemStates headsetButtonSync;
    AudioStatePair<hui::Checkbox::Status> syncOnAir{true, hui::Checkbox::unchecked};
    // Non-zero while the host's voice-recording window is open.
    hui::State<int> recordingWindow{0};

    // What the tests and the devices are at (read by tests and the demo host).
    const Vek::CStringT<char>& SelectedSpeakerId() const { return selectedSpeakerId_; }
    const Vek::CStringT<char>& SelectedMicId() const { return selectedMicId_; }
    std::uint32_t SelectedSpeakerKind() const { return selectedSpeakerKind_; }
    std::uint32_t SelectedMicKind() const { return selectedMicKind_; }
    bool IsSpeakerTestRunning() const { return speakerTestRunning_; }
    bool IsRecording() const { return recordingPhase_; }
    unsigned int RecordingProgress() const { return recordingProgress_; }
    std::uint32_t SpeakerTestHandle() const { return speakerTestHandle_; }
    std::uint32_t PlaybackHandle() const { return playbackHandle_; }
    bool IsLevelTimerRunning() const { return levelTimerId_ != 0; }
    bool IsRingVolumeTimerRunning() const { return ringTimerId_ != 0; }

    CAudioPanelDataModel(const CAudioPanelDataModel&) = delete;
    CAudioPanelDataModel& operator=(const CAudioPanelDataModel&) = delete;

private:
    static CAudioPanelDataModel* instance_;
    CAudioPanelDataModel();
    ~CAudioPanelDataModel() override;

    void SelectAtIndex(const AudioDropDownStates& block, int index, int menuType);
    void StartTimers();
    void StopTimers();
    // A device notification's restart of the microphone watch: only while a
    // page shows the level, or the host's capture test would run unseen.
    void RestartLevelWatch();
    void ReadProfileFlags();

    Vek::CStringT<char> selectedSpeakerId_;
    std::uint32_t selectedSpeakerKind_ = 0;
    Vek::CStringT<char> selectedMicId_;
    std::uint32_t selectedMicKind_ = 0;
    bool phoneOverride_ = false;
    Vek::CStringT<char> overrideSpeakerId_;
    Vek::CStringT<char> overrideMicId_;
    bool micLevelWatch_ = false;
    // Between OnSelect and OnUnSelect.
    bool pageShown_ = false;
    bool recordingPhase_ = false;
    bool speakerTestRunning_ = false;
    bool speakerRestartPending_ = false;
    unsigned int speakerLevelField_ = 0;
    unsigned int micLevelField_ = 0;
    std::uint32_t speakerTestHandle_ = 0xFFFFFFFFu;
    std::uint32_t playbackHandle_ = 0xFFFFFFFFu;
    unsigned int recordingProgress_ = 0;
    int inMeeting_ = 0;
    unsigned long levelTimerId_ = 0;
    unsigned long ringTimerId_ = 0;
    Vek::CTimer levelTimer_{this, kLevelTimer};
    Vek::CTimer ringTimer_{this, kRingVolumeTimer};
};
