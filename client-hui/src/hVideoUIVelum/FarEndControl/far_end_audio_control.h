#pragma once
// The remote audio control: the host feeds the view model another
// participant's microphones and speakers; the view lets the user pick a
// device, set its volume, mute the microphone or give the control up, and
// each request goes to the active conference's audio settings. The host
// writes some members directly, so their order and types are fixed.
#include <cstdint>
#include <list>
#include <string>

#include <hUI/hui.h>
#include <host/far_end_audio.h>
#include <vekbase/vek_string.h>

#include "hUIModule/IInitializable.h"

struct FarEndAudioDropdownState {
    hui::State<bool> enabled{true};
    hui::State<int> selectedIndex{0};
    hui::State<bool> second{true};
    hui::State<std::list<std::string>> names;
    hui::State<std::list<std::string>> ids;
};

struct FarEndAudioVolumeState {
    hui::State<bool> enabled{true};
    hui::State<float> value{0.0f};
};

class FarEndAudioControlViewModel : public IInitializable {
public:
    static FarEndAudioControlViewModel& Get();
    // Drops the instance; the next Get() makes a fresh one.
    static void ReleaseInstance();

    void initializeState() override {}
    void initializeStateHandler() override;

    void OnRemoteAudioDeviceUpdate(const theRemoteAudioDeviceInfo& info, DeviceUpdateType type, int);
    void OnDeviceUpdateInit(const theRemoteAudioDeviceInfo& info);
    void OnMicMuteStateChange(const theRemoteAudioDeviceInfo& info);
    void OnMicVolumeChange(const theRemoteAudioDeviceInfo& info);
    void OnSpkVolumeChange(const theRemoteAudioDeviceInfo& info);
    void OnCurMicSwitch(const theRemoteAudioDeviceInfo& info);
    void OnCurSpkSwitch(const theRemoteAudioDeviceInfo& info);
    void OnSpkListChange(const theRemoteAudioDeviceInfo& info);
    void OnMicListChange(const theRemoteAudioDeviceInfo& info);
    void UpdateMicButton(bool muted);
    void UpdateAccNameByUserID(unsigned int userId);
    void GiveupAudioControl();

    // Slider fraction to the host's 0 to 255 volume.
    static std::uint8_t ToHostVolume(float value);

    FarEndAudioDropdownState micDropdown;
    FarEndAudioVolumeState micVolume;
    FarEndAudioDropdownState spkDropdown;
    FarEndAudioVolumeState spkVolume;
    std::uint32_t userId = 0;
    std::string micDropdownAccName;
    std::string micVolumeAccName;
    std::string spkDropdownAccName;
    std::string spkVolumeAccName;
    Vek::CStringT<char> curMicId;
    Vek::CStringT<char> curSpkId;
    hui::State<bool> _isMicMuted{false};
    hui::State<std::string> muteButtonText;
    hui::State<std::string> muteButtonIcon;
    std::string unmutedText;
    std::string mutedText;
    std::string unmutedIcon;
    std::string mutedIcon;
    IFarEndAudioControlSink* sink = nullptr;

    FarEndAudioControlViewModel(const FarEndAudioControlViewModel&) = delete;
    FarEndAudioControlViewModel& operator=(const FarEndAudioControlViewModel&) = delete;

private:
    FarEndAudioControlViewModel();
    ~FarEndAudioControlViewModel() override;
    static FarEndAudioControlViewModel* instance_;
};

class FarEndAudioControlView : public hui::CustomView<FarEndAudioControlView> {
public:
    hui::View Build() override;
};
