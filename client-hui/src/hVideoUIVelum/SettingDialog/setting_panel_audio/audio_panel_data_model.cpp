/*
 * Keeps the audio page's states and the host's audio settings in step in both directions. The Init
 * and Refresh functions read the host and write quietly where a normal write would count as a
 * user's choice. User changes run the functions installed by initializeStateHandler(), which call
 * the host and in several cases read back afterwards. Device notifications typically stop a
 * running test, re-read the lists and resume level watching. Levels and speaker test restarts are
 * only noted when they arrive; the timers started by OnSelect() act on them until OnUnSelect()
 * stops timers and tests.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include <host/conf_app.h>
#include <vekbase/logging.h>
#include <vekbase/run_loop.h>
#include <vekbiz/policy.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hUIModule/hUIModule/hui_text_functions.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_view_helper.h"

namespace {

// Only the lock state of this policy is used; its value is read and dropped.
constexpr hpref::hPolicyId kAutoAdjustLockPolicy = 222;
// Stands for no running test or playback, which is why handles are compared with it and not with
// 0.
constexpr std::uint32_t kNoHandle = 0xFFFFFFFFu;

bool g_recordingWindowFlag = false;

void NotifyAudioEvent(int event) { HUIClientMgr::NotifyEvent(HUINewSettingEvent(event)); }

IAudioDeviceAPI* Device() {
    IAudioSettingAPI* audio = GetAudioSettingAPI();
    return audio ? audio->GetDeviceAPI() : nullptr;
}

// The sizes are compared first, so std::equal cannot run past the end of b. The casts matter
// because std::tolower is undefined for most negative values, which a plain char can hold.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The system row's label: the plain label, or with the device's name for "%1".
std::string SystemRowLabel(bool reported, const std::string& deviceName) {
    const std::string plain = hResString::LoadResString("Same as system");
    if (!reported || deviceName.empty()) return plain;
    std::string label = plain + " (%1)";
    label.replace(label.find("%1"), 2, deviceName);
    return label;
}

// The system row, then the devices; the one in use goes first when the role
// does not follow the system default.
void BuildDeviceRows(const std::vector<AudioDeviceItem>& devices, int role, const char* systemId, bool follows,
                     std::list<std::string>& names, std::list<std::string>& ids, Vek::CStringT<char>& selectedId,
                     std::uint32_t& selectedKind) {
    // With devices A, B in use and C, a role that follows the system gives the rows system, A, B,
    // C. Otherwise B is moved to the front and the rows are B, system, A, C. Row 0 is therefore
    // the current choice in both cases, which lets the callers simply select index 0.
    Vek::CStringT<char> sysId, sysName;
    const bool reported = GetSelectedAudioDevice(role, sysId, sysName) != 0;
    // Names and ids stay aligned even when the system device is not reported.
    names.push_back(SystemRowLabel(reported, sysName.str()));
    // The two lists must grow and shift together, because a chosen row number is later looked up
    // in ids.
    ids.push_back(systemId);
    for (const AudioDeviceItem& d : devices) {
        // While the role follows the system default, selectedId is not filled; an empty id means
        // that no particular device is chosen.
        if (follows || d.isCurrent == 0) {
            names.push_back(d.name.str());
            ids.push_back(d.id.str());
        } else {
            selectedId = d.id;
            selectedKind = static_cast<std::uint32_t>(d.kind);
            names.push_front(d.name.str());
            ids.push_front(d.id.str());
        }
    }
}

// Compares ids exactly, including case. The returned pointer refers into the caller's vector and
// is valid only while that vector is unchanged.
const AudioDeviceItem* FindDevice(const std::vector<AudioDeviceItem>& devices, const std::string& id) {
    for (const AudioDeviceItem& d : devices)
        if (d.id.str() == id) return &d;
    return nullptr;
}

}  // namespace

// Kept outside the model, so it can be set and read without creating the instance, and it survives
// ReleaseInstance().
void SetAudioRecordingWindowFlag(bool on) { g_recordingWindowFlag = on; }
bool IsAudioRecordingWindowFlagSet() { return g_recordingWindowFlag; }

CAudioPanelDataModel* CAudioPanelDataModel::instance_ = nullptr;

// Creates the model on first use. The constructor installs no update functions; that is left to
// initializeStateHandler().
CAudioPanelDataModel* CAudioPanelDataModel::GetInstance() {
    if (!instance_) instance_ = new CAudioPanelDataModel();
    return instance_;
}

// Pointers obtained earlier dangle after this. The reset to null lets the next GetInstance() build
// a fresh model.
void CAudioPanelDataModel::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

CAudioPanelDataModel::CAudioPanelDataModel() {
    // The destructor stops timers on the main loop: it must outlive this model.
    (void)Vek::RunLoop::Main();
    headsetButtonSync.value.SetWithoutNotify(true);
}

CAudioPanelDataModel::~CAudioPanelDataModel() {
    // Many of the update functions capture this, so they are removed before the members go away; a
    // later change must not call into a deleted model.
    speakerDropDown.selectedIndex.SetUpdate(nullptr);
    speakerTest.value.SetUpdate(nullptr);
    speakerVolume.value.SetUpdate(nullptr);
    spatialAudio.value.SetUpdate(nullptr);
    separateRinger.value.SetUpdate(nullptr);
    ringerDropDown.selectedIndex.SetUpdate(nullptr);
    ringerVolume.value.SetUpdate(nullptr);
    micDropDown.selectedIndex.SetUpdate(nullptr);
    micTest.value.SetUpdate(nullptr);
    micVolume.value.SetUpdate(nullptr);
    autoAdjustMicVolume.value.SetUpdate(nullptr);
    multiChannelInput.value.SetUpdate(nullptr);
    highFidelityMusic.value.SetUpdate(nullptr);
    originalSoundEchoCancellation.value.SetUpdate(nullptr);
    stereoAudio.value.SetUpdate(nullptr);
    micMode.value.SetUpdate(nullptr);
    livePerformance.value.SetUpdate(nullptr);
    noiseLevel.value.SetUpdate(nullptr);
    echoCancellationLevel.value.SetUpdate(nullptr);
    usbPrompt.value.SetUpdate(nullptr);
    headsetButtonSync.value.SetUpdate(nullptr);
    syncOnAir.value.SetUpdate(nullptr);
    recordingWindow.SetUpdate(nullptr);
    StopTimers();
}

// Reading -----------------------------------------------------------------

void CAudioPanelDataModel::initializeState() {
    contextFlag251.SetWithoutNotify(QueryConfContextFlag251());
    notContextFlag922.SetWithoutNotify(!QueryConfContextFlag922());
    personalizedIsolationAvailable.Set(contextFlag251.Get() && notContextFlag922.Get());
    InitSpks();
    InitRingers();
    InitMics();
    IAudioSettingAPI* audio = GetAudioSettingAPI();
    bool locked = false;
    headsetButtonSync.value.SetWithoutNotify(audio && audio->IsHeadsetButtonSyncOn(&locked));
    headsetButtonSync.enabled.Set(!locked);
    // Reset before the next query, so that the previous answer is not carried over if the call
    // leaves the variable alone.
    locked = false;
    const bool onAir = audio && audio->IsSyncOnAirOn(&locked);
    syncOnAir.value.SetWithoutNotify(onAir ? hui::Checkbox::checked : hui::Checkbox::unchecked);
    syncOnAir.flag.Set(!locked);
    CAudioPanelViewHelper* helper = CAudioPanelViewHelper::GetInstance();
    // Copied before Initialize(), so the helper starts with the current window state; later
    // changes arrive through the update function of recordingWindow.
    helper->recordingWindowMirror.Set(recordingWindow.Get());
    helper->Initialize();
    RefreshAudioInputChannels();
}

void CAudioPanelDataModel::InitMics() {
    // The lists are emptied first, so the early return for an empty device list leaves no old rows
    // behind.
    micDropDown.names.Set({});
    micDropDown.ids.Set({});
    if (micTest.value.Get() != kMicTestIdle) ResetTestMicStatus();
    selectedMicId_ = Vek::CStringT<char>();
    std::vector<AudioDeviceItem> devices;
    GetMicDeviceList(devices);
    if (devices.empty()) {
        micDropDown.enabled.Set(false);
        micTest.flag.Set(false);
        return;
    }
    // The test button is off while the recording window is showing, that is, while recordingWindow
    // is not 0.
    micTest.flag.Set(recordingWindow.Get() == 0);
    micDropDown.enabled.Set(true);
    bool locked = false;
    const bool follows = IsMicDeviceAvailable(&locked);
    std::list<std::string> names, ids;
    BuildDeviceRows(devices, kAudioDeviceMic, kSystemMicId, follows, names, ids, selectedMicId_, selectedMicKind_);
    micDropDown.names.Set(names);
    micDropDown.ids.Set(ids);
    // Quiet: re-reading the list is not a choice and must not select again.
    micDropDown.selectedIndex.SetWithoutNotify(0);
    // The drop-down is disabled only when the setting is locked and the system default is
    // followed; a locked setting with a chosen device leaves it enabled.
    micDropDown.enabled.Set(!(locked && follows));
    UpdateVolumeUI();
}

void CAudioPanelDataModel::InitSpks() {
    speakerDropDown.names.Set({});
    speakerDropDown.ids.Set({});
    selectedSpeakerId_ = Vek::CStringT<char>();
    std::vector<AudioDeviceItem> devices;
    GetSpeakerDeviceList(devices);
    if (devices.empty()) {
        selectedSpeakerKind_ = 0;
        speakerDropDown.enabled.Set(false);
        speakerTest.flag.Set(false);
        return;
    }
    speakerDropDown.enabled.Set(true);
    speakerTest.flag.Set(true);
    bool locked = false;
    const bool follows = IsSpeakerDeviceAvailable(&locked);
    std::list<std::string> names, ids;
    BuildDeviceRows(devices, kAudioDeviceSpeaker, kSystemSpeakerId, follows, names, ids, selectedSpeakerId_,
                    selectedSpeakerKind_);
    speakerDropDown.names.Set(names);
    speakerDropDown.ids.Set(ids);
    speakerDropDown.enabled.Set(true);
    speakerDropDown.selectedIndex.SetWithoutNotify(0);
    speakerDropDown.flag.Set(true);
    speakerDropDown.enabled.Set(!(locked && follows));
    UpdateVolumeUI();
    UpdateSpatialAudioControl();
}

void CAudioPanelDataModel::InitRingers() {
    // Without a separate ringer the lists are left as they are, because ringerDevicesPresent
    // already says that there is none to show.
    if (!IsSeparateRingerDeviceOn()) {
        separateRinger.value.SetWithoutNotify(false);
        ringerDevicesPresent.Set(false);
        return;
    }
    ringerDropDown.names.Set({});
    ringerDropDown.ids.Set({});
    std::vector<AudioDeviceItem> devices;
    GetRingerDeviceList(devices);
    if (devices.empty()) {
        ringerDropDown.enabled.Set(false);
        ringerDevicesPresent.Set(false);
        return;
    }
    ringerDropDown.enabled.Set(true);
    std::list<std::string> names, ids;
    // There is no system row here. With devices A and B and B in use, the rows become B, A; with
    // neither in use, A stays first.
    for (const AudioDeviceItem& d : devices) {
        if (d.isCurrent) {
            names.push_front(d.name.str());
            ids.push_front(d.id.str());
        } else {
            names.push_back(d.name.str());
            ids.push_back(d.id.str());
        }
    }
    ringerDropDown.names.Set(names);
    ringerDropDown.ids.Set(ids);
    ringerDevicesPresent.Set(!names.empty());
    ringerDropDown.enabled.Set(true);
    ringerDropDown.selectedIndex.SetWithoutNotify(0);
    ringerDropDown.flag.Set(true);
    // Selects the first row on the host as well, so when no ringer was marked as in use, the first
    // listed one is chosen here. front() is valid because an empty device list has already
    // returned.
    SelectRingerDevice(Vek::CStringT<char>(ids.front()));
    UpdateRingVolumeUI();
}

// Runs on each level tick as well as after device changes, so volumes changed elsewhere reach the
// sliders. The slider values are written quietly, since a notifying write would send the value
// straight back to the host.
void CAudioPanelDataModel::UpdateVolumeUI() {
    bool speakerControllable = true;
    bool micControllable = true;
    QueryDeviceVolumeControl(kAudioDeviceSpeaker, speakerControllable);
    QueryDeviceVolumeControl(kAudioDeviceMic, micControllable);
    bool autoAdjust = false;
    if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->IsAutoAdjustMicVolumeOn(autoAdjust);
    // Starts from the shown value on the 0 to 255 scale, so a read that leaves the variable alone
    // leaves the slider in place.
    float speaker = speakerVolume.value.Get() * 255.f;
    GetSpeakerVolume(speaker, 1);
    // Skipped when no speaker is chosen and the system default is not followed, because there is
    // then no device whose volume could be shown.
    if (!(selectedSpeakerId_.IsEmpty() && !IsSpeakerDeviceAvailable())) {
        speakerVolume.enabled.Set(speakerControllable);
        // A device without volume control shows a fixed 100 / 255, about 0.39, whatever was read.
        speakerVolume.value.SetWithoutNotify((speakerControllable ? speaker : 100.f) / 255.f);
    }
    micVolume.enabled.Set(micControllable && !autoAdjust);
    float mic = micVolume.value.Get() * 255.f;
    GetMicVolume(mic, 1);
    micVolume.value.SetWithoutNotify(mic / 255.f);
    int ignored = 0;
    bool policyLocked = false;
    Vek::QueryBooleanPolicyValueFromMemory(kAutoAdjustLockPolicy, ignored, &policyLocked, nullptr, nullptr);
    autoAdjustMicVolume.flag.Set(micControllable && !policyLocked);
    autoAdjustMicVolume.value.SetWithoutNotify(micControllable && autoAdjust);
}

void CAudioPanelDataModel::UpdateRingVolumeUI() {
    bool controllable = true;
    QueryDeviceVolumeControl(kAudioDeviceRinger, controllable);
    float volume = ringerVolume.value.Get() * 255.f;
    GetRingerVolume(volume);
    ringerVolume.enabled.Set(controllable);
    // Rounding down before dividing keeps whole steps: 127.6 becomes 127 and is shown as about
    // 0.498.
    ringerVolume.value.SetWithoutNotify((controllable ? std::floor(volume) : 100.f) / 255.f);
}

void CAudioPanelDataModel::UpdateSpatialAudioControl() {
    const bool supported = IsSpatialAudioSupported();
    spatialAudio.value.SetWithoutNotify(supported && IsSpatialAudioOn());
    spatialAudio.flag.Set(supported);
}

bool CAudioPanelDataModel::GetChannelsNumAndState(unsigned int& count, std::bitset<32>& states,
                                                  unsigned int* selected) {
    Vek::CStringT<char> text;
    IAudioDeviceAPI* device = Device();
    count = device ? device->GetInputChannels(1, states, text) : 0;
    // Counts the channels whose bit is clear: with 4 channels and only bit 1 set, the result is 3.
    // The limit of 32 is needed because bitset::test throws beyond the last bit. With no channels,
    // *selected is left untouched, so callers set it to 0 beforehand.
    if (selected && count != 0) {
        unsigned int used = 0;
        for (unsigned int i = 0; i < std::min(count, 32u); ++i) used += states.test(i) ? 0 : 1;
        *selected = used;
    }
    return count != 0;
}

void CAudioPanelDataModel::RefreshAudioInputChannels() {
    unsigned int count = 0;
    std::bitset<32> states;
    GetChannelsNumAndState(count, states, nullptr);
    // A device counts as multi-channel from three channels on; one with 2 does not, and its option
    // is disabled below.
    multiChannelDevice.Set(count >= 3);
    IAudioSettingAPI* audio = GetAudioSettingAPI();
    bool locked = false;
    multiChannelInput.value.SetWithoutNotify(audio && audio->IsMultiChannelInputOn(&locked));
    multiChannelInput.flag.Set(!locked && count >= 3);
    RefreshSelChannelNum();
}

void CAudioPanelDataModel::RefreshSelChannelNum() {
    unsigned int count = 0;
    unsigned int used = 0;
    std::bitset<32> states;
    GetChannelsNumAndState(count, states, &used);
    selectedChannelCount.Set(used);
}

void CAudioPanelDataModel::ReadProfileFlags() {
    smartRecognition.Set(QueryConfContextFlag910());
    smartPrompt.value.Set(QueryConfContextFlag912());
    contextFlag251.Set(QueryConfContextFlag251());
    notContextFlag922.Set(!QueryConfContextFlag922());
    personalizedIsolationAvailable.Set(contextFlag251.Get() && notContextFlag922.Get());
}

void CAudioPanelDataModel::RefreshAudioProfileUI() {
    ReadProfileFlags();
    IAudioSettingAPI* audio = GetAudioSettingAPI();
    bool locked = false;
    const int profile = audio ? audio->GetAudioProfile(&locked) : 1;
    // Profile 3 is shown as 1, so the sub-options of mode 1 are refreshed for it too.
    const int shown = profile == 3 ? 1 : profile;
    micMode.flag.Set(!locked);
    micMode.value.SetWithoutNotify(shown);
    if (shown == 4) UpdateManualRecordVoicePrintBtns();
    if (shown == 1) RefreshOptimizedAudioSubOption();
    locked = false;
    livePerformance.value.SetWithoutNotify(audio && audio->IsLivePerformanceAudioEnabled(&locked));
    livePerformance.flag.Set(!locked);
    locked = false;
    highFidelityMusic.value.SetWithoutNotify(audio && audio->IsHighFidelityMusicModeOn(&locked));
    highFidelityMusic.flag.Set(!locked);
    locked = false;
    originalSoundEchoCancellation.value.SetWithoutNotify(audio && audio->IsOriginalSoundEchoCancellationOn(&locked));
    originalSoundEchoCancellation.flag.Set(!locked);
    stereoAudio.value.SetWithoutNotify(audio && audio->IsStereoAudioOn());
    // A flag still set here ends the recording window state. The call also clears the flag, so the
    // next refresh does not repeat it.
    if (IsAudioRecordingWindowFlagSet()) SetManualRecordWndIsShowing(0);
    noiseLevelRefresh.Set(!noiseLevelRefresh.Get());
}

void CAudioPanelDataModel::RefreshOptimizedAudioSubOption() {
    bool locked = false;
    int level = GetOptimizedAudioLevel(&locked);
    // Levels from 4 up are shown as 0, the same rule the noiseLevel update function applies: 5
    // becomes 0, while 3 stays 3.
    if (level >= 4) level = 0;
    noiseLevel.value.SetWithoutNotify(level);
    noiseLevel.flag.Set(!locked);
    noiseLevelRefresh.Set(!noiseLevelRefresh.Get());
}

void CAudioPanelDataModel::OnPkgDownloadSuccess() {
    // Completes a choice of level 3, which the noiseLevel update function only announces with
    // event 59. The early return avoids writing a level that is already set, and the quiet write
    // below keeps the choice from asking for the package again.
    if (GetOptimizedAudioLevel() == 3) return;
    SetOptimizedAudioLevel(3);
    noiseLevel.value.SetWithoutNotify(3);
}

void CAudioPanelDataModel::InitAudioAdvancedSettings() {
    IAudioSettingAPI* audio = GetAudioSettingAPI();
    echoCancellationLevel.value.SetWithoutNotify(audio ? audio->GetEchoCancellationLevel(0) : 0);
    RefreshUSBDevicePromptSetting();
}

void CAudioPanelDataModel::RefreshUSBDevicePromptSetting() {
    IAudioSettingAPI* audio = GetAudioSettingAPI();
    usbPrompt.value.SetWithoutNotify(audio && audio->IsUSBDevicePromptOn(0));
    IConfContext* context = GetConfContext();
    usbPrompt.flag.Set(context && context->IsUSBDevicePromptSupported());
}

void CAudioPanelDataModel::InitAudioSettingInfo() {
    InitAudioDevice();
    RefreshAudioSettingUI();
}

void CAudioPanelDataModel::InitAudioDevice() {
    float ignored = 0.f;
    GetSpeakerVolume(ignored, 1);
    GetRingerVolume(ignored);
    InitMics();
    InitSpks();
    InitRingers();
    UpdateVolumeUI();
    UpdateRingVolumeUI();
}

void CAudioPanelDataModel::RefreshAudioSettingUI() {
    bool locked = false;
    separateRinger.value.SetWithoutNotify(IsSeparateRingerDeviceOn(&locked));
    separateRinger.flag.Set(!locked);
    InitRingers();
    InitAudioAdvancedSettings();
    RefreshAudioProfileUI();
}

// Writing -----------------------------------------------------------------

void CAudioPanelDataModel::SelectAtIndex(const AudioDropDownStates& block, int index, int menuType) {
    const std::list<std::string>& ids = block.ids.Get();
    // Rejects negative numbers and anything past the end: with 3 ids, only 0 to 2 pass. The
    // negative test must come before the cast, because -1 as size_t would be a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) return;
    SwitchAudioDevice(Vek::CStringT<char>(*std::next(ids.begin(), index)), menuType);
}

void CAudioPanelDataModel::initializeStateHandler() {
    // After the switch the lists are read again, which brings the chosen speaker to row 0 and sets
    // the index to match it.
    speakerDropDown.selectedIndex.SetUpdate([this](const int& index) {
        SelectAtIndex(speakerDropDown, index, 2);
        InitSpks();
        InitRingers();
    });
    speakerTest.value.SetUpdate([this] {
        // Below a tenth of full volume, the volume is raised to 25 of 255, about 0.098, before the
        // test starts. A click that stops a running test leaves the volume alone.
        if (speakerVolume.value.Get() < 0.1f && !speakerTestRunning_) {
            speakerVolume.value.Set(25.f / 255.f);
            SetSpeakerVolume(25.f);
        }
        OnTestSpkClicked();
    });
    speakerVolume.value.SetUpdate([this](const float& v) { OnAdjustSpkVolume(AdjustVolumeForPercentDisplay(v * 255.f)); });
    spatialAudio.value.SetUpdate([](const bool& on) {
        if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetSpatialAudioOn(on);
        hui::any value(on);
        HUIClientMgr::NotifyEvent(HUINewSettingEvent(68), value);
    });
    separateRinger.value.SetUpdate([this](const bool& on) {
        // The host is switched first, because InitRingers() asks whether the separate ringer is on
        // and returns early if it is not.
        if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetSeparateRingerDeviceOn(on);
        if (on) InitRingers();
        NotifyAudioEvent(58);
    });
    ringerDropDown.selectedIndex.SetUpdate([this](const int& index) {
        SelectAtIndex(ringerDropDown, index, 3);
        InitRingers();
    });
    ringerVolume.value.SetUpdate([this](const float& v) { OnAdjustRingVolume(AdjustVolumeForPercentDisplay(v * 255.f)); });
    micDropDown.selectedIndex.SetUpdate([this](const int& index) {
        SelectAtIndex(micDropDown, index, 1);
        InitMics();
        RefreshAudioInputChannels();
    });
    micTest.value.SetUpdate([this] { OnTestMicClicked(); });
    micVolume.value.SetUpdate([this](const float& v) { OnAdjustMicVolume(AdjustVolumeForPercentDisplay(v * 255.f)); });
    autoAdjustMicVolume.value.SetUpdate([this](const bool& on) {
        if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetAutoAdjustMicVolume(on);
        UpdateVolumeUI();
        NotifyAudioEvent(58);
    });
    multiChannelInput.value.SetUpdate([](const bool& on) {
        if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetMultiChannelInputOn(on);
    });
    highFidelityMusic.value.SetUpdate([](const bool& on) {
        if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetHighFidelityMusicModeOn(on);
    });
    originalSoundEchoCancellation.value.SetUpdate([](const bool& on) { SetAudioProfileOption(on); });
    stereoAudio.value.SetUpdate([](const bool& on) {
        if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetStereoAudioOn(on);
    });
    micMode.value.SetUpdate([](const int& mode) {
        // Mode 3 is ignored and mode 4 is only announced with event 65, without setting a profile
        // here. Other modes are passed to the host at once and announced with event 67.
        if (mode == 3) return;
        if (mode == 4) {
            NotifyAudioEvent(65);
            return;
        }
        if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetAudioProfile(mode);
        NotifyAudioEvent(67);
    });
    livePerformance.value.SetUpdate([](const bool& on) {
        if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->EnableLivePerformanceAudio(on);
    });
    noiseLevel.value.SetUpdate([](const int& chosen) {
        // Values of 4 and above count as 0. A level the host already has is neither written nor
        // announced again.
        const int level = chosen >= 4 ? 0 : chosen;
        if (level == 3) {
            NotifyAudioEvent(59);  // the host fetches its audio package first
            return;
        }
        if (GetOptimizedAudioLevel() == level) return;
        SetOptimizedAudioLevel(level);
        NotifyAudioEvent(64);
        NotifyAudioEvent(58);
    });
    echoCancellationLevel.value.SetUpdate([](const int& level) {
        if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetEchoCancellationLevel(level);
    });
    usbPrompt.value.SetUpdate([](const bool& on) {
        if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetUSBDevicePromptOn(on);
    });
    headsetButtonSync.value.SetUpdate([](const bool& on) {
        if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetHeadsetButtonSyncOn(on);
        NotifyAudioEvent(73);
    });
    syncOnAir.value.SetUpdate([](const hui::Checkbox::Status& status) {
        if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetSyncOnAirOn(status == hui::Checkbox::checked);
        NotifyAudioEvent(74);
    });
    recordingWindow.SetUpdate(
        [](const int& v) { CAudioPanelViewHelper::GetInstance()->recordingWindowMirror.Set(v); });
}

// menuType is 1 for the microphone, 2 for the speaker and 3 for the ringer. If the chosen device
// is both speaker and microphone, the other role is switched to the same id as well. That second
// switch runs only when the first one succeeded, and not for the system row, whose stored id is
// empty.
void CAudioPanelDataModel::SwitchAudioDevice(const Vek::CStringT<char>& id, int menuType) {
    HUI_LOG(2) << "SwitchAudioDevice" << " device:" << id.str() << " menu_type:" << menuType;
    switch (menuType) {
        case 3: OnSelectRinger(id); break;
        case 1:
            if (OnSelectMic(id) && !selectedMicId_.IsEmpty() && selectedMicKind_ == kAudioDeviceKindSpeakerAndMic &&
                OnSelectSpeaker(id)) {
                const auto& ids = speakerDropDown.ids.Get();
                // Only the index moves in the other drop-down; its list is not rebuilt here. If
                // the id is not found, the index stays as it was.
                auto it = std::find_if(ids.begin(), ids.end(),
                                       [&](const std::string& s) { return EqualsIgnoringCase(s, selectedSpeakerId_.str()); });
                if (it != ids.end())
                    speakerDropDown.selectedIndex.SetWithoutNotify(static_cast<int>(std::distance(ids.begin(), it)));
            }
            break;
        case 2:
            if (OnSelectSpeaker(id) && !selectedSpeakerId_.IsEmpty() &&
                selectedSpeakerKind_ == kAudioDeviceKindSpeakerAndMic && OnSelectMic(id)) {
                const auto& ids = micDropDown.ids.Get();
                auto it = std::find_if(ids.begin(), ids.end(),
                                       [&](const std::string& s) { return EqualsIgnoringCase(s, selectedMicId_.str()); });
                if (it != ids.end())
                    micDropDown.selectedIndex.SetWithoutNotify(static_cast<int>(std::distance(ids.begin(), it)));
            }
            break;
        default: break;
    }
}

// Returns true only if the host accepted the device. An id that is missing from the freshly read
// list is refused before the selection changes, though a running test has been ended by then.
bool CAudioPanelDataModel::OnSelectMic(const Vek::CStringT<char>& id) {
    if (micTest.value.Get() != kMicTestIdle) {
        StopMic();
        micTest.value.Set(kMicTestIdle);
    }
    std::vector<AudioDeviceItem> devices;
    GetMicDeviceList(devices);
    const bool system = EqualsIgnoringCase(id.str(), kSystemMicId);
    const AudioDeviceItem* device = system ? nullptr : FindDevice(devices, id.str());
    if (system ? devices.empty() : device == nullptr) return false;
    StopMic();
    if (system) {
        selectedMicId_ = Vek::CStringT<char>();
        selectedMicKind_ = 0;
    } else {
        selectedMicId_ = device->id;
        selectedMicKind_ = static_cast<std::uint32_t>(device->kind);
    }
    IAudioDeviceAPI* api = Device();
    const bool ok = api && api->SelectMicDevice(selectedMicId_, system ? Vek::CStringT<char>() : device->name);
    if (!ok) {
        // Nothing changed on the host: show the device still in use, report nothing.
        InitMics();
        return false;
    }
    TestMic(kMicTestWatchLevel);
    if (!selectedMicId_.IsEmpty() || system) {
        float volume = micVolume.value.Get() * 255.f;
        GetMicVolume(volume, 1);
        micVolume.value.SetWithoutNotify(volume / 255.f);
    }
    NotifyAudioEvent(58);
    return true;
}

bool CAudioPanelDataModel::OnSelectSpeaker(const Vek::CStringT<char>& id) {
    if (micTest.value.Get() != kMicTestIdle) micTest.value.Set(kMicTestIdle);
    std::vector<AudioDeviceItem> devices;
    GetSpeakerDeviceList(devices);
    const bool system = EqualsIgnoringCase(id.str(), kSystemSpeakerId);
    const AudioDeviceItem* device = system ? nullptr : FindDevice(devices, id.str());
    if (system ? devices.empty() : device == nullptr) return false;
    StopSpk();
    if (system) {
        selectedSpeakerId_ = Vek::CStringT<char>();
        selectedSpeakerKind_ = 0;
    } else {
        selectedSpeakerId_ = device->id;
        selectedSpeakerKind_ = static_cast<std::uint32_t>(device->kind);
    }
    IAudioDeviceAPI* api = Device();
    const bool ok = api && api->SelectSpeakerDevice(selectedSpeakerId_, system ? Vek::CStringT<char>() : device->name);
    if (!ok) {
        InitSpks();
        return false;
    }
    UpdateVolumeUI();
    UpdateRingVolumeUI();
    NotifyAudioEvent(58);
    return true;
}

bool CAudioPanelDataModel::OnSelectRinger(const Vek::CStringT<char>& id) {
    if (micTest.value.Get() != kMicTestIdle) micTest.value.Set(kMicTestIdle);
    std::vector<AudioDeviceItem> devices;
    GetRingerDeviceList(devices);
    // The ringer list has no system row, so an id outside the device list is simply refused.
    if (!FindDevice(devices, id.str())) return false;
    SelectRingerDevice(id);
    UpdateRingVolumeUI();
    NotifyAudioEvent(58);
    return true;
}

void CAudioPanelDataModel::OnAdjustSpkVolume(float volume) {
    SetSpeakerVolume(volume);
    NotifyAudioEvent(58);
}

void CAudioPanelDataModel::OnAdjustMicVolume(float volume) {
    if (IAudioDeviceAPI* device = Device()) device->SetMicVolume(volume);
    NotifyAudioEvent(58);
}

void CAudioPanelDataModel::OnAdjustRingVolume(float volume) {
    if (IAudioDeviceAPI* device = Device()) device->SetRingerVolume(volume);
    NotifyAudioEvent(58);
}

// Shown, hidden, timers ----------------------------------------------------

void CAudioPanelDataModel::SetPhoneAudioTestOverride(bool on, const Vek::CStringT<char>& speakerId,
                                                     const Vek::CStringT<char>& micId) {
    phoneOverride_ = on;
    overrideSpeakerId_ = speakerId;
    overrideMicId_ = micId;
}

void CAudioPanelDataModel::OnSelect() {
    pageShown_ = true;
    InitAudioSettingInfo();
    // With the override on, neither level watching nor the timers are started here.
    if (phoneOverride_) return;
    TestMic(kMicTestWatchLevel);
    RefreshAudioInputChannels();
    StopTimers();
    StartTimers();
}

void CAudioPanelDataModel::OnUnSelect() {
    // Cleared first, so a later device notification does not start level watching again through
    // RestartLevelWatch() while the page is hidden.
    pageShown_ = false;
    StopTimers();
    StopMic();
    StopSpk();
    CAudioPanelViewHelper::GetInstance()->liveDialog.CloseWindow();
}

void CAudioPanelDataModel::StartTimers() {
    // An id stays 0 when its timer could not start. OnTimer() ignores ticks while the id is 0,
    // which also drops a tick that arrives after StopTimers().
    if (levelTimer_.Start(kLevelIntervalMs)) levelTimerId_ = kLevelTimer;
    if (ringTimer_.Start(kRingVolumeIntervalMs)) ringTimerId_ = kRingVolumeTimer;
}

void CAudioPanelDataModel::StopTimers() {
    levelTimer_.Stop();
    ringTimer_.Stop();
    levelTimerId_ = 0;
    ringTimerId_ = 0;
}

void CAudioPanelDataModel::OnTimer(unsigned int timerId) {
    if (timerId == kRingVolumeTimer && ringTimerId_ != 0) {
        UpdateRingVolumeUI();
        return;
    }
    if (timerId != kLevelTimer || levelTimerId_ == 0) return;
    UpdateVolumeUI();
    if (speakerTestRunning_) {
        // The stored level becomes a fraction by dividing by 10, so 7 is shown as 0.7.
        if (phoneOverride_ || !(selectedSpeakerId_.IsEmpty() && !IsSpeakerDeviceAvailable()))
            speakerLevel.SetWithoutNotify(static_cast<float>(speakerLevelField_) / 10.f);
        // The restart waits for this tick, so a speaker test that ended starts again here and not
        // inside the notification that reported the end.
        if (speakerRestartPending_) {
            speakerRestartPending_ = false;
            TestSpk();
        }
    }
    if (!micLevelWatch_ && !recordingPhase_) return;
    if (phoneOverride_ || !(selectedMicId_.IsEmpty() && !IsMicDeviceAvailable()))
        micLevel.SetWithoutNotify(static_cast<float>(micLevelField_) / 10.f);
    if (recordingPhase_) {
        // Each tick adds 5 until kRecordingEnd is reached, and then the recording turns into
        // playback. The phase flag is cleared before that, so a further tick cannot start playback
        // twice.
        recordingProgress_ += 5;
        if (recordingProgress_ >= kRecordingEnd) {
            recordingPhase_ = false;
            SetTestMicStatus(kMicTestPlaying);
        }
    }
}

// Microphone test ---------------------------------------------------------

void CAudioPanelDataModel::OnTestMicClicked() {
    // This runs as the update function of micTest.value, so the status read here is the one being
    // entered, not the one just left.
    const MicTestStatus status = micTest.value.Get();
    if (status > kMicTestPlaying) return;
    if (status == kMicTestPlaying) recordingPhase_ = false;
    SetTestMicStatus(status);
}

void CAudioPanelDataModel::SetTestMicStatus(MicTestStatus status) {
    HUI_LOG(2) << "SetTestMicStatus" << " (TESTMIC_STATUS status):" << static_cast<int>(status);
    switch (status) {
        case kMicTestIdle: ResetTestMicStatus(); break;
        case kMicTestRecording:
            recordingPhase_ = true;
            recordingProgress_ = 0;
            if (speakerTestRunning_) StopSpk();
            // This start decides: a failed start ends the test at once.
            if (!TestMic(kMicTestRecord)) ResetTestMicStatus();
            break;
        case kMicTestPlaying:
            recordingPhase_ = false;
            // The value is written here because the timer can also lead to playback without a
            // click. The write is quiet so that it does not start playback a second time.
            if (PlayRecordedMic()) micTest.value.SetWithoutNotify(kMicTestPlaying);
            else ResetTestMicStatus();
            break;
        default: break;
    }
}

// Ends the test from whatever state it is in: the recording count stops, a playback is stopped if
// there is one, and the button returns to idle without running its update function.
void CAudioPanelDataModel::ResetTestMicStatus() {
    recordingPhase_ = false;
    if (playbackHandle_ != kNoHandle) StopSpeakerTest(playbackHandle_);
    playbackHandle_ = kNoHandle;
    micTest.value.SetWithoutNotify(kMicTestIdle);
}

void CAudioPanelDataModel::RestartLevelWatch() {
    if (pageShown_) TestMic(kMicTestWatchLevel);
}

// Starts level watching or recording, depending on mode, and returns false if nothing was started.
// An earlier test is stopped only after the first checks, so a call refused by them leaves it
// running.
bool CAudioPanelDataModel::TestMic(int mode) {
    if (phoneOverride_) return false;
    const bool follows = IsMicDeviceAvailable();
    if (selectedMicId_.IsEmpty() && !follows) return false;
    StopMicTest();
    IAudioSettingAPI* audio = GetAudioSettingAPI();
    const bool ok = audio && audio->StartMicTest(follows ? Vek::CStringT<char>() : selectedMicId_, mode);
    if (ok) micLevelWatch_ = true;
    return ok;
}

int CAudioPanelDataModel::PlayRecordedMic() {
    // Going back to level watching stops the recording before it is played. The result is not
    // used; only the start of the playback decides what is returned.
    TestMic(kMicTestWatchLevel);
    IAudioSettingAPI* audio = GetAudioSettingAPI();
    return audio && audio->PlayRecordedMicTest(playbackHandle_) ? 1 : 0;
}

void CAudioPanelDataModel::StopMic() {
    // A notifying write: the update function leads to ResetTestMicStatus(), which also stops a
    // playback.
    micTest.value.Set(kMicTestIdle);
    StopMicTest();
}

// Speaker test ------------------------------------------------------------

void CAudioPanelDataModel::OnTestSpkClicked() {
    if (micTest.value.Get() != kMicTestIdle) StopMic();
    // Follows the running flag and not the button's value, so a test that failed to start is not
    // treated as one to stop.
    if (speakerTestRunning_) StopSpk();
    else TestSpk();
    if (!speakerTestRunning_) speakerLevel.Set(0.f);
}

void CAudioPanelDataModel::TestSpk() {
    Vek::CStringT<char> device;
    bool spatial = false;
    if (phoneOverride_) {
        // With the override, the given speaker is used as it is and spatial sound stays off.
        device = overrideSpeakerId_;
    } else {
        const bool follows = IsSpeakerDeviceAvailable();
        if (selectedSpeakerId_.IsEmpty() && !follows) return;
        spatial = IsSpatialAudioSupported() && IsSpatialAudioOn();
        if (!follows) device = selectedSpeakerId_;
    }
    // OnTimer() also comes here to restart a test, so the old handle is stopped before a new one
    // is taken. Clearing it means that a failed start does not leave the old handle behind.
    if (speakerTestHandle_ != kNoHandle) StopSpeakerTest(speakerTestHandle_);
    speakerTestHandle_ = kNoHandle;
    speakerTestRunning_ = StartSpeakerTest(device, speakerTestHandle_, spatial) != 0;
    // A start that failed leaves the button showing a stopped test.
    if (!speakerTestRunning_) speakerTest.value.SetWithoutNotify(false);
}

void CAudioPanelDataModel::StopSpk() {
    // Cleared before the host is told to stop, so an end notification for this test does not ask
    // for a restart.
    speakerTestRunning_ = false;
    speakerRestartPending_ = false;
    speakerLevelField_ = 0;
    StopSpeakerTest(speakerTestHandle_);
    speakerTestHandle_ = kNoHandle;
    speakerTest.value.SetWithoutNotify(false);
    speakerLevel.Set(0.f);
}

// Host notifications --------------------------------------------------------

void CAudioPanelDataModel::OnDeviceStatusChanged(DEVICE_CMD cmd, unsigned int ret, unsigned int handle) {
    HUI_LOG(2) << "OnDeviceStatusChanged" << " cmd:" << static_cast<int>(cmd) << " ret:" << ret
               << " handle:" << handle;
    // The meaning of ret depends on the command: a type for audio changes and a status for the two
    // status commands. The other commands do not use it.
    switch (cmd) {
        case kDeviceCmdAudioChanged: OnAudioChanged(ret, handle); break;
        case kDeviceCmdMicStatus:
            OnMicStatusChanged(ret);
            RefreshAudioProfileUI();
            break;
        case kDeviceCmdSpeakerStatus:
            OnSpkStatusChanged(ret);
            OnRingStatusChanged(ret);
            break;
        case kDeviceCmdMicListChanged:
            RefreshAudioInputChannels();
            // The order matters: the test must end before the device list is replaced, and level
            // watching needs the selection that InitMics() has just read.
            StopMic();
            InitMics();
            RestartLevelWatch();
            break;
        case kDeviceCmdSpeakerListChanged:
            StopSpk();
            InitSpks();
            InitRingers();
            break;
        case kDeviceCmdProfileChanged:
        case kDeviceCmdProfileOptionChanged:
        case kDeviceCmdProfileAvailabilityChanged: RefreshAudioProfileUI(); break;
        case kDeviceCmdVoicePrintChanged:
            RefreshAudioProfileUI();
            UpdateManualRecordVoicePrintBtns();
            break;
        case kDeviceCmdOriginalSoundEchoOn:
            SetAudioProfileOption(true);
            RefreshAudioProfileUI();
            break;
        default: break;
    }
}

void CAudioPanelDataModel::OnAudioChanged(unsigned int type, unsigned int handle) {
    // Types other than 1 are ignored. The handle then tells the two sounds apart: the speaker test
    // is marked for a restart, while a played recording is finished.
    if (type != 1) return;
    if (speakerTestRunning_ && handle == speakerTestHandle_) {
        speakerRestartPending_ = true;
    } else if (playbackHandle_ != kNoHandle && handle == playbackHandle_) {
        // Cleared first, so the reset does not try to stop a playback that is already over.
        playbackHandle_ = kNoHandle;
        SetTestMicStatus(kMicTestIdle);
    }
}

// Status 0 stops the test and re-reads the devices without resuming level watching, whereas 1, 3
// and 8 resume it. Other values change nothing.
void CAudioPanelDataModel::OnMicStatusChanged(unsigned int status) {
    switch (status) {
        case 0:
            StopMic();
            InitMics();
            break;
        case 1:
        case 3:
        case 8:
            StopMic();
            InitMics();
            RestartLevelWatch();
            break;
        default: break;
    }
}

void CAudioPanelDataModel::OnSpkStatusChanged(unsigned int status) {
    if (status == 0 || status == 1 || status == 3 || status == 8) {
        StopSpk();
        InitSpks();
    }
}

void CAudioPanelDataModel::OnRingStatusChanged(unsigned int status) {
    if (status == 0 || status == 1 || status == 3) InitRingers();
}

void CAudioPanelDataModel::OnMicDeviceChanged(unsigned int status) {
    OnMicStatusChanged(status);
    RefreshAudioProfileUI();
    // The counter goes up even when the status was ignored above, so whoever follows it learns of
    // each notification.
    deviceChangeCounter.Set(deviceChangeCounter.Get() + 1u);
}

void CAudioPanelDataModel::OnSpkDeviceChanged(unsigned int status) {
    OnSpkStatusChanged(status);
    OnRingStatusChanged(status);
    deviceChangeCounter.Set(deviceChangeCounter.Get() + 1u);
}

void CAudioPanelDataModel::OnSelectedMicChanged() {
    RefreshAudioInputChannels();
    StopMic();
    InitMics();
    RestartLevelWatch();
    deviceChangeCounter.Set(deviceChangeCounter.Get() + 1u);
}

void CAudioPanelDataModel::OnSelectedSpkChanged() {
    StopSpk();
    InitSpks();
    InitRingers();
    deviceChangeCounter.Set(deviceChangeCounter.Get() + 1u);
}

void CAudioPanelDataModel::OnSpkEmbInfoChanged(bool manual) {
    HUI_LOG(2) << "OnSpkEmbInfoChanged" << " manual:" << manual;
    RefreshAudioProfileUI();
    if (manual) UpdateManualRecordVoicePrintBtns();
}

void CAudioPanelDataModel::OnSpkLevelChanged(unsigned int level, unsigned int handle) {
    // A level with another handle, such as one from an earlier test, is dropped. An accepted one
    // only waits in the field until the next tick shows it.
    if (speakerTestHandle_ != kNoHandle && handle == speakerTestHandle_) speakerLevelField_ = level;
}

void CAudioPanelDataModel::OnMicLevelChanged(unsigned int level, unsigned int) { micLevelField_ = level; }

void CAudioPanelDataModel::ShowMyAudioLevel(unsigned int level, unsigned int handle, int isMic) {
    if (isMic == 0) OnSpkLevelChanged(level, handle);
    else OnMicLevelChanged(level, handle);
}

void CAudioPanelDataModel::OnTestPlaybackStopped(int isMic) {
    if (isMic != 0) {
        OnTestMicEnd();
    } else if (speakerTestRunning_) {
        // A speaker test repeats until it is stopped, so its end only marks a restart for the next
        // tick.
        speakerRestartPending_ = true;
    }
}

void CAudioPanelDataModel::OnTestMicEnd() {
    playbackHandle_ = kNoHandle;
    SetTestMicStatus(kMicTestIdle);
}

void CAudioPanelDataModel::OnTestSpkEnd() {
    if (speakerTestRunning_) speakerRestartPending_ = true;
}

// Voice recording -----------------------------------------------------------

void CAudioPanelDataModel::OnManulRecordedWndClose() {
    TestMic(kMicTestWatchLevel);
    SetManualRecordWndIsShowing(0);
}

void CAudioPanelDataModel::SetManualRecordWndIsShowing(int showing) {
    // Written before the buttons are updated, because UpdateManualRecordVoicePrintBtns() reads it.
    // Showing the window does not set the global flag here; only closing it clears the flag.
    recordingWindow.Set(showing);
    if (showing == 0) SetAudioRecordingWindowFlag(false);
    UpdateManualRecordVoicePrintBtns();
}

void CAudioPanelDataModel::UpdateManualRecordVoicePrintBtns() {
    recordingExists.flag.Set(inMeeting_ == 0 && recordingWindow.Get() == 0);
    voiceprintExists.value.Set(IsVoicePrintRecorded(0));
    recordingExists.value.Set(IsVoicePrintRecorded(1));
    micTest.flag.Set(recordingWindow.Get() == 0);
    smartRecognition.Set(QueryConfContextFlag910());
    smartPrompt.value.Set(QueryConfContextFlag912());
}

// Replaces the caller's bind with one on recordingWindow, so the caller can follow the window
// state directly.
void CAudioPanelDataModel::BindManualRecordWndVisible(hui::Bind<int>& bind) { bind = hui::Bind<int>(recordingWindow); }
