#pragma once
// The remote audio control: another participant's audio devices as the
// host reports them, and the host's sink of the control window.
#include <cstdint>
#include <memory>
#include <vector>

#include <vekbase/vek_string.h>

struct theRemoteAudioDevice {
    Vek::CStringT<char> deviceId;
    Vek::CStringT<char> deviceName;
    std::uint8_t volume = 0;  // 0 to 255
    std::uint32_t volumeAdjustable = 0;
};

struct theRemoteAudioDeviceInfo {
    std::uint32_t userId = 0;  // 0: the update is ignored
    std::uint32_t micMuteState = 0;  // 1 muted
    std::shared_ptr<theRemoteAudioDevice> currentMic;
    std::shared_ptr<theRemoteAudioDevice> currentSpeaker;
    std::vector<std::shared_ptr<theRemoteAudioDevice>> mics;
    std::vector<std::shared_ptr<theRemoteAudioDevice>> speakers;
};

enum DeviceUpdateType : int {
    kDeviceUpdateInit = 0,
    kDeviceUpdateMicMuteState = 1,
    kDeviceUpdateMicVolume = 2,
    kDeviceUpdateSpeakerVolume = 3,
    kDeviceUpdateCurrentMic = 4,
    kDeviceUpdateCurrentSpeaker = 5,
    kDeviceUpdateSpeakerList = 6,
    kDeviceUpdateMicList = 7,
};

class IFarEndAudioControlSink {
public:
    virtual ~IFarEndAudioControlSink() = default;
    virtual void OnDeviceUpdateInit(std::uint32_t userId) = 0;
    virtual void GiveupAudioControl(std::uint32_t userId) = 0;
};
