#pragma once
// The conference manager (module "com.halvous.module.ConfApp") and what it
// hands out: conference instances with their context and settings
// interfaces, and the sub-conference manager. Every getter may return null.
#include <cstdint>
#include <vector>

#include <vekbase/vek_string.h>

inline constexpr const char kConfAppModuleId[] = "com.halvous.module.ConfApp";
inline constexpr const char kConfMgrInterfaceId[] = "halvous.class.IVekConfMgrAPI";

// Host instance types of a conference instance.
inline constexpr int kConfInstTypeDefault = 1;
inline constexpr int kConfInstTypeSecond = 2;
inline constexpr int kConfInstTypeSub4 = 4;
inline constexpr int kConfInstTypeSub5 = 5;
inline constexpr int kConfInstTypeSub7 = 7;

// State of a sub-conference in which its instance is the one in use.
inline constexpr int kSubConfStateInProgress = 3;

// Optional out-flags named "locked" are set by the host when an administrator
// enforces the value; they may be null.

// Features of the conference context.
class IConfFeatureAPI {
public:
    virtual ~IConfFeatureAPI() = default;
    virtual bool IsNotesGateOn() = 0;
    virtual bool IsCCIEnabled() = 0;
};

// Rows of the meetings settings page whose offer the conference context decides.
enum MeetingSettingRow : int {
    kMeetingRowAlwaysShowToolbar = 1,
    kMeetingRowSelfViewMode = 2,
    kMeetingRowAnimateEmojis = 3,
    kMeetingRowHandGestures = 4,
    kMeetingRowRaiseHandChime = 5,
    kMeetingRowStopIncomingVideo = 6,
    kMeetingRowSkipAudioPrompts = 7,
};

// The conference context: the large query interface that settings read.
class IConfContext {
public:
    virtual ~IConfContext() = default;
    // Flags numbered by the host (e.g. 251: conference-dependent settings rows may show).
    virtual bool QueryFlag(int flagId) = 0;
    // Whether the second (type-2) instance may be used.
    virtual bool IsSecondInstAvailable() = 0;
    // Whether a type-4 instance is the active one.
    virtual bool IsInstType4Active() = 0;
    // Meetings settings: whether a row (MeetingSettingRow) is offered.
    virtual bool IsMeetingSettingRowVisible(int row) = 0;
    virtual bool IsPersonalWallpaperAvailable() = 0;
    virtual bool IsAnimateEmojisOn(bool* locked) = 0;
    virtual void SetAnimateEmojis(bool on) = 0;
    virtual bool IsRaiseHandChimeOn(int option) = 0;
    virtual void SetRaiseHandChime(bool on) = 0;
    virtual bool IsAlwaysShowToolbar(bool* locked) = 0;
    virtual bool IsWindowViewRowVisible() = 0;
    virtual bool IsResetDisclaimerRowVisible() = 0;
    virtual IConfFeatureAPI* GetFeatureAPI() = 0;
    // General settings: whether the accent-theme choice is withheld from the user.
    virtual bool IsThemeChoiceSuppressed() = 0;
    // The Brava section: offered at all, and usable whatever the notes conditions.
    virtual bool IsBravaSectionAvailable() = 0;
    virtual bool IsBravaAlwaysUsable() = 0;
    // Automatic calling: offered, its current value, and the user's change.
    virtual bool IsAutoCallAvailable() = 0;
    virtual bool GetAutoCallSetting(bool* locked) = 0;
    virtual void SetAutoCallSetting(bool on) = 0;
};

// One entry of a host audio-device list.
struct AudioDeviceInfo {
    Vek::CStringT<char> name;
    Vek::CStringT<char> id;
    int attr1 = 0;
    int attr2 = 0;
};

// One entry of the host's ringer-device list.
struct RingerDeviceInfo {
    Vek::CStringT<char> name;
    Vek::CStringT<char> id;
    int attr1 = 0;
};

// Audio device types of GetSelectedDevice.
inline constexpr int kAudioDeviceSpeaker = 0;
inline constexpr int kAudioDeviceMic = 1;

// Volumes are on the host scale 0 to 255.
class IAudioDeviceAPI {
public:
    virtual ~IAudioDeviceAPI() = default;
    virtual void SetSpeakerVolume(unsigned int volume, int option) = 0;
    // Return the host's result code; volume is written only on success.
    virtual int GetSpeakerVolume(unsigned int& volume, int flag) = 0;
    virtual int GetMicVolume(unsigned int& volume, int flag) = 0;
    virtual void GetRingerVolume(unsigned int& volume) = 0;
    virtual bool IsSpatialAudioSupported() = 0;
    virtual int GetSelectedDevice(int type, Vek::CStringT<char>& name, Vek::CStringT<char>& id) = 0;
    virtual bool IsSpeakerDeviceAvailable(const Vek::CStringT<char>& deviceId) = 0;
    virtual bool IsMicDeviceAvailable(const Vek::CStringT<char>& deviceId) = 0;
    virtual void SelectRingerDevice(const Vek::CStringT<char>& deviceId) = 0;
    // kind 0, 1 or 3.
    virtual void QueryDeviceVolumeControl(int kind, int& value) = 0;
    virtual void GetSpeakerDevices(std::vector<AudioDeviceInfo>& out) = 0;
    virtual void GetMicDevices(std::vector<AudioDeviceInfo>& out) = 0;
    virtual void GetRingerDevices(std::vector<RingerDeviceInfo>& out) = 0;
};

// Test id meaning "no speaker test running".
inline constexpr std::uint32_t kNoSpeakerTest = 0xFFFFFFFFu;

class IAudioSettingAPI {
public:
    virtual ~IAudioSettingAPI() = default;
    virtual IAudioDeviceAPI* GetDeviceAPI() = 0;
    virtual bool IsSpatialAudioOn() = 0;
    virtual bool IsSeparateRingerDeviceOn(bool* locked) = 0;
    virtual void SetAudioProfileOption(int value) = 0;
    // 0 to 3.
    virtual int GetOptimizedAudioLevel(bool* locked) = 0;
    virtual void SetOptimizedAudioLevel(int level) = 0;
    virtual void StopMicTest() = 0;
    virtual void StopSpeakerTest(std::uint32_t testId) = 0;
    // Plays the test sound on a device; returns the test id.
    virtual std::uint32_t StartSpeakerTest(const Vek::CStringT<char>& deviceId,
                                           const Vek::CStringT<char>& soundFile, unsigned int volume,
                                           float volumeFactor) = 0;
    // entry 0 or 1.
    virtual bool IsVoicePrintRecorded(int entry) = 0;
    // Meetings settings.
    virtual bool IsJoinMuted(bool* locked) = 0;
    virtual void SetJoinMuted(bool on) = 0;
    virtual bool IsAutoJoinComputerAudio(bool* locked) = 0;
    virtual void SetAutoJoinComputerAudio(bool on) = 0;
    virtual bool IsHoldSpaceToUnmute() = 0;
    virtual void SetHoldSpaceToUnmute(bool on) = 0;
    virtual bool IsMuteChimeOn() = 0;
    virtual void SetMuteChime(bool on) = 0;
    virtual bool IsSkipAudioPrompts() = 0;
    virtual void SetSkipAudioPrompts(bool on) = 0;
    // Flags numbered by the host.
    virtual bool QueryFlag(int flagId) = 0;
    // The remote audio control of another participant (userId); volumes 0 to 255.
    virtual void SelectRemoteAudioControlMic(std::uint32_t userId, const Vek::CStringT<char>& deviceId) = 0;
    virtual void SelectRemoteAudioControlSpeaker(std::uint32_t userId, const Vek::CStringT<char>& deviceId) = 0;
    virtual void SetRemoteAudioControlMicVolume(std::uint32_t userId, std::uint8_t volume) = 0;
    virtual void SetRemoteAudioControlSpeakerVolume(std::uint32_t userId, std::uint8_t volume) = 0;
    virtual void MuteRemoteAudioControlMic(std::uint32_t userId, bool mute) = 0;
};

class IVideoDeviceAPI {
public:
    virtual ~IVideoDeviceAPI() = default;
    virtual bool IsAlwaysDisplayParticipantName() = 0;
    virtual bool IsHideNonVideoParticipants(bool* locked) = 0;
    virtual void ApplyAlwaysDisplayParticipantName(bool on) = 0;
    virtual void ApplyHideNonVideoParticipants(bool hide) = 0;
};

// Hardware-acceleration options of the video settings.
enum VideoHwAccelOption : int {
    kHwAccelReceivingVideo = 0,
    kHwAccelSendingVideo = 1,
    kHwAccelVideoProcessing = 2,
    kHwAccelVirtualBackground = 3,
};

class IVideoSettingAPI {
public:
    virtual ~IVideoSettingAPI() = default;
    virtual IVideoDeviceAPI* GetDeviceAPI() = 0;
    virtual int GetRenderingMethod() = 0;
    // Integer settings numbered by the host (219, 221).
    virtual int GetIntSetting(int settingId, bool* locked) = 0;
    // Window-mode availability: the second output is non-zero when the
    // separate-window mode can be used.
    virtual void QueryWindowModeOption(int& first, int& second, int option) = 0;
    // Meetings settings.
    virtual bool IsPreviewOffWhenJoining(bool* locked) = 0;
    virtual void SetPreviewOffWhenJoining(bool off) = 0;
    virtual bool IsJoinWithCameraOff(bool* locked) = 0;
    virtual void SetJoinWithCameraOff(bool on) = 0;
    virtual bool IsHideMyOwnVideo(bool* locked) = 0;
    virtual void SetHideMyOwnVideo(bool hide) = 0;
    // 0 show in video, 1 hide, 2 collapse.
    virtual int GetSelfViewMode(bool* locked) = 0;
    virtual void SetSelfViewMode(int mode) = 0;
    virtual bool IsShowMeAsActiveSpeaker(bool* locked) = 0;
    virtual void SetShowMeAsActiveSpeaker(bool on) = 0;
    // Non-zero when 49 participants per screen can be shown.
    virtual int QueryLargeGalleryAvailability(int option) = 0;
    virtual bool IsReactionsAboveToolbar(bool* locked) = 0;
    virtual void SetReactionsAboveToolbar(bool on) = 0;
    virtual bool IsGestureReactionsOn(bool* locked) = 0;
    virtual bool IsGestureReactionsSupported() = 0;
    virtual bool IsStopIncomingVideo(bool* locked) = 0;
    virtual void SetStopIncomingVideo(bool on) = 0;
    virtual bool IsOptimizeIncomingVideo(bool* locked) = 0;
    virtual void SetOptimizeIncomingVideo(bool on) = 0;
    virtual bool IsOptimizeOutgoingVideo(bool* locked) = 0;
    virtual void SetOptimizeOutgoingVideo(bool on) = 0;
    // The setters of integer settings 219 and 221 (GetIntSetting).
    virtual void SetPostProcessing(int value) = 0;
    virtual void SetCapturingMethod(int value) = 0;
    // option: VideoHwAccelOption.
    virtual bool IsHwAccelerationOn(int option, bool* locked) = 0;
    virtual void SetHwAcceleration(int option, bool on) = 0;
    // Whether the option is supported; detail receives a second condition of it.
    virtual bool IsHwAccelerationSupported(int option, int& detail) = 0;
};

class IShareOptionAPI {
public:
    virtual ~IShareOptionAPI() = default;
    virtual bool IsSilenceNotificationWhenSharing(bool* locked) = 0;
};

class IShareSettingAPI {
public:
    virtual ~IShareSettingAPI() = default;
    virtual IShareOptionAPI* GetOptionAPI() = 0;
};

class IConfRecordingAPI {
public:
    virtual ~IConfRecordingAPI() = default;
};

class IRecordingSettingAPI {
public:
    virtual ~IRecordingSettingAPI() = default;
};

// Further queries of an instance (statistics, assistant).
class IConfInstExtQueryAPI {
public:
    virtual ~IConfInstExtQueryAPI() = default;
};

class IConfUser {
public:
    virtual ~IConfUser() = default;
    virtual Vek::CStringT<char> GetScreenName() = 0;
    // Of the local user: non-zero when the account cannot grant co-owner rights.
    virtual int QueryCoOwnerNotSupported() = 0;
};

class IConfUserList {
public:
    virtual ~IConfUserList() = default;
    virtual IConfUser* GetUserByNodeId(std::uint32_t nodeId) = 0;
    // The local user, or null.
    virtual IConfUser* GetSelfUser() = 0;
};

// Options of an instance that its own services apply.
class IConfInstOptionAPI {
public:
    virtual ~IConfInstOptionAPI() = default;
    virtual void SetAutoStartNotes(bool on, int option) = 0;
    // Writes non-zero into value when hand gestures are recognised; leaves it otherwise.
    virtual void QueryGestureRecognition(int& value) = 0;
};

class IVekConfInst {
public:
    virtual ~IVekConfInst() = default;
    virtual int GetInstType() = 0;
    virtual IConfContext* GetConfContext() = 0;
    virtual IAudioSettingAPI* GetAudioSettingAPI() = 0;
    virtual IVideoSettingAPI* GetVideoSettingAPI() = 0;
    virtual IShareSettingAPI* GetShareSettingAPI() = 0;
    virtual IConfRecordingAPI* GetRecordingAPI() = 0;
    virtual IConfInstExtQueryAPI* GetExtQueryAPI() = 0;
    virtual IConfUserList* GetUserList() = 0;
    virtual IConfInstOptionAPI* GetOptionAPI() = 0;
};

class IConfInstHolder {
public:
    virtual ~IConfInstHolder() = default;
    virtual IVekConfInst* GetConfInst() = 0;
    // 1: inactive meetings are not ended automatically.
    virtual int GetInactiveMeetingAutoEndOption(bool* locked) = 0;
    virtual void UpdateInactiveMeetingAutoEndOption(bool doNotEnd) = 0;
};

class IConfInstRegistry {
public:
    virtual ~IConfInstRegistry() = default;
    virtual IConfInstHolder* GetDefaultHolder() = 0;
};

// A sub-conference.
class ISubConf {
public:
    virtual ~ISubConf() = default;
    virtual IVekConfInst* GetConfInst() = 0;
    virtual int GetConfState() = 0;
    virtual std::uint32_t GetConfId() = 0;
};

class ISubConfHolder {
public:
    virtual ~ISubConfHolder() = default;
    // The current sub-conference of this holder, or null.
    virtual ISubConf* GetCurrentConf() = 0;
};

class ISubConfMgr {
public:
    virtual ~ISubConfMgr() = default;
    // The sub-conference instance (expected of type 4).
    virtual IVekConfInst* GetConfInst() = 0;
    // The holder of sub-conferences of a host instance type (5 or 7).
    virtual ISubConfHolder* GetSubConfHolder(int instType) = 0;
};

class IVekConfMgrAPI {
public:
    virtual ~IVekConfMgrAPI() = default;
    virtual IConfInstRegistry* GetConfInstRegistry() = 0;
    // Holder of the type-2 instance.
    virtual IConfInstHolder* GetSecondInstHolder() = 0;
    virtual ISubConfMgr* GetSubConfMgr() = 0;
    virtual IRecordingSettingAPI* GetRecordingSettingAPI() = 0;
    // How many participants the user allowed to unmute themselves.
    virtual int GetAllowedUnmuteCount() = 0;
    // Shows again the in-meeting disclaimers the user dismissed.
    virtual void ResetMeetingDisclaimers() = 0;
    virtual void QueryAccountInfo(Vek::CStringT<char>& first, Vek::CStringT<char>& second,
                                  Vek::CStringT<char>& third, int& kind) = 0;
    // Reports a change of a setting to the host's telemetry.
    virtual void ReportSettingChange(int eventId, const Vek::CStringT<char>& value,
                                     const Vek::CStringT<char>& extra) = 0;
    // The base web address (kind 0: the account's web domain).
    virtual Vek::CStringT<char> GetWebDomain(int kind) = 0;
};
