#pragma once
// The conference manager (module "com.halvous.module.ConfApp") and what it
// hands out: conference instances with their context and settings
// interfaces, and the sub-conference manager. Every getter may return null.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <host/conf_statistics.h>
#include <host/halvo_data.h>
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

// What the signed-in account offers.
class IConfAccount {
public:
    virtual ~IConfAccount() = default;
    virtual int IsNewRecordingNotifyOffered() = 0;  // 157
    virtual int IsActivityCenterOffered() = 0;      // 158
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
    // Whether the conference is a webinar.
    virtual bool IsWebinar() = 0;
    // The host's text describing a lock; non-zero on success.
    virtual int GetLockDescription(int kind, int option, Vek::CStringT<char>& text) = 0;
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
    // Accessibility: non-zero selects the "Pop Out" wording of the caption position.
    virtual int IsPopOutWordingOn() = 0;
    // Audio settings: whether the prompt for new USB devices is offered.
    virtual bool IsUSBDevicePromptSupported() = 0;
    // Assistant: the administrator's text of a custom policy (false when
    // there is none); other assistant assets exist besides the transcript;
    // the host's texts of a participant's my-notes transcript request (either
    // may be empty); the transcript's delete option is withheld from this user.
    virtual bool GetCustomPolicyText(int kind, int item, Vek::CStringT<char>& out) = 0;
    virtual bool HasOtherBvaAssets() = 0;
    virtual void GetNotesTranscriptRequestTexts(bool sameOrg, Vek::CStringT<char>& title,
                                                Vek::CStringT<char>& description) = 0;
    virtual bool IsTranscriptDeleteOptionHidden() = 0;
    // Transcripts: bit 0 the polish option may be offered, bit 1 it is a
    // preview; the meeting's topic (false when there is none).
    virtual std::uint32_t GetTranscriptPolishFlags() = 0;
    virtual bool GetMeetingTopic(Vek::CStringT<char>& topic) = 0;
    // The assistant's privilege settings of the conference.
    virtual halvo_data::BVAPrivilegeSettings GetBvaPrivilegeSettings() = 0;
    // Share capabilities of the meeting; non-zero means yes.
    virtual int IsHighFrameRateShareEnabled() = 0;
    virtual int IsShareFilterOptionAvailable() = 0;
    virtual int IsVideoShareHWAccelOptionAvailable() = 0;
    // Non-zero while the user is in a sub-conference (its context is kind 2's).
    virtual int IsInSubConference() = 0;
    // A server-side feature value by key and domain; empty when unknown.
    virtual Vek::CStringT<char> QueryServerFeature(const Vek::CStringT<char>& key, const Vek::CStringT<char>& domain) = 0;
    // How the cloud-recording storage is shown: 0 or 1 with its usage, 2
    // without, 3 and above not at all.
    virtual std::int64_t QueryCloudStorageDisplayKind() = 0;
    // The signed-in account (430); null when none.
    virtual IConfAccount* GetAccount() = 0;
    // Option words; bits are counted from 0 at the least significant end.
    virtual std::uint64_t GetConfOptionBits() = 0;     // 365
    virtual std::uint64_t GetAccountOptionBits() = 0;  // 366
    // Statistics: the media encryption (1 AES-256-ECB, 2 AES-256-GCM) and
    // whether it is end-to-end; the data centres the meeting runs through.
    virtual std::uint32_t GetEncryptionAlgorithm() = 0;
    virtual std::uint32_t IsE2EEncryption() = 0;
    virtual std::uint32_t IsDataCenterControlledByOwner() = 0;
    virtual std::uint32_t HasCustomDataCenterText() = 0;
    virtual Vek::CStringT<char> GetCustomDataCenterText() = 0;
    // kDataCenterRegionPublic, kDataCenterRegionHybrid or kDataCenterRegionOnPremise.
    virtual std::uint32_t GetDataCenterRegionType() = 0;
    virtual void GetDataCenterList(Vek::CStringT<char>& region, std::vector<Vek::CStringT<char>>& locations) = 0;
    virtual std::uint32_t IsHostDataCenterNameShown() = 0;
    // Minutes of inactivity after which the status changes to away (354); -1 when not set.
    virtual int GetIdleMinutes() = 0;
};

// One entry of a host audio-device list.
struct AudioDeviceInfo {
    Vek::CStringT<char> id;
    Vek::CStringT<char> name;
    int isCurrent = 0;  // non-zero: the device in use
    int kind = 0;       // kAudioDeviceKindSpeakerAndMic or another host kind
};

// A device that is both speaker and microphone (a headset).
inline constexpr int kAudioDeviceKindSpeakerAndMic = 3;

// Device roles of GetSelectedDevice and QueryDeviceVolumeControl.
inline constexpr int kAudioDeviceSpeaker = 0;
inline constexpr int kAudioDeviceMic = 1;
inline constexpr int kAudioDeviceRinger = 3;

// Volumes are on the host scale 0 to 255.
class IAudioDeviceAPI {
public:
    virtual ~IAudioDeviceAPI() = default;
    virtual void GetSpeakerDevices(std::vector<AudioDeviceInfo>& out) = 0;
    virtual void GetMicDevices(std::vector<AudioDeviceInfo>& out) = 0;
    virtual void GetRingerDevices(std::vector<AudioDeviceInfo>& out) = 0;
    // The system's current device of a role (speaker or mic); non-zero on success.
    virtual int GetSelectedDevice(int role, Vek::CStringT<char>& id, Vek::CStringT<char>& name) = 0;
    // Whether the role follows the system's default device.
    virtual bool IsSpeakerDeviceAvailable(bool* locked) = 0;
    virtual bool IsMicDeviceAvailable(bool* locked) = 0;
    // An empty id selects the system's default device.
    virtual bool SelectSpeakerDevice(const Vek::CStringT<char>& id, const Vek::CStringT<char>& name) = 0;
    virtual bool SelectMicDevice(const Vek::CStringT<char>& id, const Vek::CStringT<char>& name) = 0;
    virtual void SelectRingerDevice(const Vek::CStringT<char>& id) = 0;
    virtual void SetSpeakerVolume(const float& volume) = 0;
    virtual void SetMicVolume(const float& volume) = 0;
    virtual void SetRingerVolume(float volume) = 0;
    virtual void GetSpeakerVolume(float& volume, int flag) = 0;
    virtual void GetMicVolume(float& volume, int flag) = 0;
    virtual void GetRingerVolume(float& volume) = 0;
    // role: speaker, mic or ringer.
    virtual void QueryDeviceVolumeControl(int role, bool& controllable) = 0;
    virtual bool IsSpatialAudioSupported() = 0;
    // The selected microphone's channel count; a set bit in states marks an
    // unused channel.
    virtual unsigned int GetInputChannels(int option, std::bitset<32>& states, Vek::CStringT<char>& text) = 0;
};

// Test id meaning "no speaker test running".
inline constexpr std::uint32_t kNoSpeakerTest = 0xFFFFFFFFu;

// Microphone test modes of StartMicTest.
inline constexpr int kMicTestRecord = 0;
inline constexpr int kMicTestWatchLevel = 1;

class IAudioSettingAPI {
public:
    virtual ~IAudioSettingAPI() = default;
    virtual IAudioDeviceAPI* GetDeviceAPI() = 0;
    virtual bool IsSpatialAudioOn() = 0;
    virtual void SetSpatialAudioOn(bool on) = 0;
    virtual bool IsSeparateRingerDeviceOn(bool* locked) = 0;
    virtual void SetSeparateRingerDeviceOn(bool on) = 0;
    // The original-sound echo-cancellation option.
    virtual void SetAudioProfileOption(bool on) = 0;
    // Background-noise level, 0 to 3.
    virtual int GetOptimizedAudioLevel(bool* locked) = 0;
    virtual void SetOptimizedAudioLevel(int level) = 0;

    // Tests. A speaker test plays on a device (empty id: the system default)
    // and stores its handle; the result is non-zero on success.
    virtual int StartSpeakerTest(const Vek::CStringT<char>& deviceId, std::uint32_t& handle, bool spatial,
                                 float volumeFactor) = 0;
    virtual void StopSpeakerTest(std::uint32_t handle) = 0;
    // mode: kMicTestRecord or kMicTestWatchLevel; empty id: the system default.
    virtual bool StartMicTest(const Vek::CStringT<char>& deviceId, int mode) = 0;
    virtual void StopMicTest() = 0;
    // Plays the recorded clip back and stores its handle.
    virtual bool PlayRecordedMicTest(std::uint32_t& handle) = 0;
    // entry 0 or 1.
    virtual bool IsVoicePrintRecorded(int entry) = 0;

    virtual void IsAutoAdjustMicVolumeOn(bool& on) = 0;
    virtual void SetAutoAdjustMicVolume(bool on) = 0;
    virtual bool IsMultiChannelInputOn(bool* locked) = 0;
    virtual void SetMultiChannelInputOn(bool on) = 0;
    virtual bool IsHeadsetButtonSyncOn(bool* locked) = 0;
    virtual void SetHeadsetButtonSyncOn(bool on) = 0;
    virtual bool IsSyncOnAirOn(bool* locked) = 0;
    virtual void SetSyncOnAirOn(bool on) = 0;
    virtual bool IsUSBDevicePromptOn(int option) = 0;
    virtual void SetUSBDevicePromptOn(bool on) = 0;
    virtual bool IsHighFidelityMusicModeOn(bool* locked) = 0;
    virtual void SetHighFidelityMusicModeOn(bool on) = 0;
    virtual bool IsOriginalSoundEchoCancellationOn(bool* locked) = 0;
    virtual bool IsStereoAudioOn() = 0;
    virtual void SetStereoAudioOn(bool on) = 0;
    // 0 automatic, 1 low, 2 high.
    virtual int GetEchoCancellationLevel(int option) = 0;
    virtual void SetEchoCancellationLevel(int level) = 0;
    virtual bool IsLivePerformanceAudioEnabled(bool* locked) = 0;
    virtual void EnableLivePerformanceAudio(bool on) = 0;
    // Non-zero when the meeting can carry live-performance audio; reserved is not used.
    virtual int IsLivePerformanceAudioSupported(int& reserved) = 0;
    // 1 noise removal, 2 original sound, 3 (shown as 1), 4 personalized voice isolation.
    virtual int GetAudioProfile(bool* locked) = 0;
    virtual void SetAudioProfile(int profile) = 0;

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
    // Plays a sound file at a volume and stores its id (21); stops a sound by id (16).
    // Non-zero on success.
    virtual int PlaySoundFile(const Vek::CStringT<char>& path, unsigned int& soundId, float volume) = 0;
    virtual int StopSound(unsigned int soundId) = 0;
    // The microphone permission: 0 not yet determined, 1 not granted, 2 granted.
    virtual int GetMicPermissionStatus() = 0;
    // Statistics: fills the audio record of the given size.
    virtual void QueryAudioStatistics(MediaStatisticsRecord& record, std::uint32_t size) = 0;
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

// The computer's processor and memory figures, as the host lays them out
// (136 bytes); the fields the library reads are named.
struct SystemStatisticsRecord {
    std::uint32_t reserved0 = 0;
    std::uint32_t cpuCores = 0;
    float cpuGhz = 0;
    std::uint32_t memoryMb = 0;
    std::uint8_t reserved16[16] = {};
    std::uint32_t cpuUsageTotal = 0;  // percent
    std::uint32_t reserved36 = 0;
    std::uint32_t cpuUsageApp = 0;  // percent
    std::uint8_t reserved44[12] = {};
    std::uint32_t memoryUsedTotalMb = 0;
    std::uint32_t memoryUsedAppMb = 0;
    std::uint8_t reserved64[72] = {};
};
static_assert(sizeof(SystemStatisticsRecord) == 136);

class IVideoSettingAPI {
public:
    virtual ~IVideoSettingAPI() = default;
    // Fills the computer's figures; flag 1 asks for fresh ones. False when none.
    virtual bool QuerySystemStatistics(SystemStatisticsRecord& record, int flag) = 0;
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
    // Statistics: the video record of the given size, and the user's own
    // outgoing video (scratch is a second record the host may fill).
    virtual void QueryVideoStatistics(MediaStatisticsRecord& record, std::uint32_t size) = 0;
    virtual void QueryVideoSendInfo(std::uint32_t userId, SendInfoBlock& block, MediaStatisticsRecord& scratch) = 0;
};

class IShareOptionAPI {
public:
    virtual ~IShareOptionAPI() = default;
    virtual bool IsSilenceNotificationWhenSharing(bool* locked) = 0;
    // The user's change (22).
    virtual void ApplySilenceNotificationWhenSharing(bool on) = 0;
    // Auto-dim of the shared screen: non-zero = on.
    virtual int GetAutoDimOption(int option) = 0;
    virtual void SetAutoDimOption(bool on) = 0;

    // The share configuration the share-screen settings edit, in slot order.
    virtual void SetVideoShareHWAccel(bool on) = 0;
    virtual bool GetVideoShareHWAccel(bool* locked) = 0;
    virtual void SetLimitShareFps(bool on) = 0;
    virtual bool GetLimitShareFps() = 0;
    // Frames per second.
    virtual void SetShareFpsLimit(int fps) = 0;
    virtual int GetShareFpsLimit() = 0;
    virtual void SetShowGreenBorder(bool on) = 0;
    virtual bool GetShowGreenBorder(bool* locked) = 0;
    // Host capture modes: 0 auto, 1 legacy, 2 GPU copy with filter, 3 ADA copy
    // with filter, 4 ADA copy without filter.
    virtual void SetScreenCaptureMode(int mode) = 0;
    virtual int GetScreenCaptureMode(bool* locked) = 0;
    virtual void SetShareSelectedAppOnly(bool on) = 0;
    virtual bool GetShareSelectedAppOnly(bool* locked) = 0;
    virtual void SetShowOwnWindowsInShare(bool on) = 0;
    virtual bool GetShowOwnWindowsInShare(bool* locked) = 0;
    virtual void SetIncludeSharingToolbar(bool on) = 0;
    virtual bool GetIncludeSharingToolbar(bool* locked) = 0;
    virtual void SetUseTcpForShare(bool on) = 0;
    virtual bool GetUseTcpForShare(bool* locked) = 0;
    // 1 individual windows, 2 all windows of the application.
    virtual void SetWindowsSharedMode(int mode) = 0;
    virtual int GetWindowsSharedMode(bool* locked) = 0;
    // 0 preview the available content, 1 share the entire desktop.
    virtual void SetShareButtonBehaviorMeeting(int behavior) = 0;
    virtual int GetShareButtonBehaviorMeeting(bool* locked) = 0;
    virtual void SetShareButtonBehaviorRooms(int behavior) = 0;
    virtual int GetShareButtonBehaviorRooms(bool* locked) = 0;
    // The share statistics; null when the instance has none.
    virtual IShareStatisticsAPI* GetShareStatisticsAPI() = 0;
};

// What this machine can send as a share.
class IShareCapabilityAPI {
public:
    virtual ~IShareCapabilityAPI() = default;
    virtual bool IsHighFpsShareSupported() = 0;
    virtual bool IsFullHD60ShareSupported() = 0;
    virtual bool IsLocal4KShareSupported(int option) = 0;
};

class IShareCapabilityHolder {
public:
    virtual ~IShareCapabilityHolder() = default;
    virtual IShareCapabilityAPI* GetCapabilityAPI() = 0;
};

// The meeting's whiteboard share options: one 32-bit word the host keeps
// (bit 0 participants may share, 1 all may start sharing, 2 locked by the
// administrator, 3-4 the new-whiteboard share role, 6 facilitating not open
// to everyone; the other bits are the host's).
class IWhiteboardShareOptionAPI {
public:
    virtual ~IWhiteboardShareOptionAPI() = default;
    virtual std::uint32_t GetWhiteboardShareOption() = 0;
    virtual void SetWhiteboardShareOption(std::uint32_t option) = 0;
    virtual int GetWhiteboardShareRole() = 0;
};

class IShareSettingAPI {
public:
    virtual ~IShareSettingAPI() = default;
    virtual IShareOptionAPI* GetOptionAPI() = 0;
    virtual IShareCapabilityHolder* GetCapabilityHolder() = 0;
    virtual IWhiteboardShareOptionAPI* GetWhiteboardShareOptionAPI() = 0;
};

class IConfRecordingAPI {
public:
    virtual ~IConfRecordingAPI() = default;
    // Notify when new recordings are available: non-zero when on (14); the user's change (15).
    virtual int GetNewRecordingNotify(bool* locked) = 0;
    virtual void SetNewRecordingNotify(bool on) = 0;
};

// The recording options of the conference manager, in slot order. The
// queries answer non-zero for on.
class IRecordingSettingAPI {
public:
    virtual ~IRecordingSettingAPI() = default;
    virtual int QueryShowParticipantNames(int option) = 0;
    virtual void SetShowParticipantNames(bool on) = 0;
    virtual void SetLocalRecordingPath(const Vek::CStringT<char>& path) = 0;
    // fixed: the folder may not be changed by the user.
    virtual void QueryLocalRecordingPath(Vek::CStringT<char>& path, bool& fixed) = 0;
    virtual int QuerySeparateAudioFiles() = 0;
    virtual void SetSeparateAudioFiles(bool on) = 0;
    virtual int QueryIncludeTimestamp() = 0;
    virtual void SetIncludeTimestamp(bool on) = 0;
    virtual int QueryShowVideoAndSharedScreen() = 0;
    virtual void SetShowVideoAndSharedScreen(bool on) = 0;
    virtual int QueryOptimizeForVideoEditors() = 0;
    virtual void SetOptimizeForVideoEditors(bool on) = 0;
    virtual int QueryRecordVideoDuringShare() = 0;
    virtual void SetRecordVideoDuringShare(bool on) = 0;
};

namespace KT_webservice {
// The cloud-recording storage the host reports.
struct CMRStorage_s {
    std::int64_t total = 0;  // bytes
    std::int64_t used = 0;   // bytes
    std::uint8_t reserved[120] = {};
    // The host's; non-zero: the usage is not shown.
    std::int32_t storageFlag = 0;
};
static_assert(offsetof(CMRStorage_s, used) == 8 && offsetof(CMRStorage_s, storageFlag) == 136);
}  // namespace KT_webservice

// Further queries of an instance (statistics, assistant).
class IConfInstExtQueryAPI {
public:
    virtual ~IConfInstExtQueryAPI() = default;
    // Whether participants may send the host assistant requests now.
    virtual bool CanSendBvaRequest() = 0;
    // Non-zero when the transcript polish feature is available.
    virtual int IsTranscriptPolishAvailable() = 0;
    // Statistics: the network kind (0 wired, 1 Wi-Fi, 2 PPP, 3 3G), the proxy
    // in use (empty when none), whether the media go peer to peer, and the
    // Wi-Fi details (non-zero when filled).
    virtual std::uint32_t GetNetworkType() = 0;
    virtual void GetProxy(Vek::CStringT<char>& proxy, int option) = 0;
    virtual std::uint32_t IsP2PConnection() = 0;
    virtual std::uint32_t GetWifiInfo(WifiInfo& info) = 0;
};

class IConfUser {
public:
    virtual ~IConfUser() = default;
    virtual bool IsHostOrCoHost() = 0;
    virtual Vek::CStringT<char> GetScreenName() = 0;
    // Of the local user: non-zero when the account cannot grant co-owner rights.
    virtual int QueryCoOwnerNotSupported() = 0;
    // How the user's meeting audio is connected: 1 telephone.
    virtual int GetAudioType() = 0;
    virtual std::uint32_t GetUserId() = 0;
};

class IConfUserList {
public:
    virtual ~IConfUserList() = default;
    virtual IConfUser* GetUserByNodeId(std::uint32_t nodeId) = 0;
    // The user of this client; null when unknown.
    virtual IConfUser* GetMyself() = 0;
    // Whether the meeting's original host is in the meeting.
    virtual bool IsOriginalHostPresent() = 0;
};

// Options of an instance that its own services apply.
class IConfInstOptionAPI {
public:
    virtual ~IConfInstOptionAPI() = default;
    virtual void SetAutoStartNotes(bool on, int option) = 0;
    // Writes non-zero into value when hand gestures are recognised; leaves it otherwise.
    virtual void QueryGestureRecognition(int& value) = 0;
};

class IConfLanguageAPI;  // host/uui_language.h
// One voice of the translated speech.
struct TranslationVoiceItem {
    Vek::CStringT<char> displayName;
    std::int32_t voiceId = 0;
};

// The voices the voice translator can speak with, in the order of its voice styles.
class ITranslationVoiceAPI {
public:
    virtual ~ITranslationVoiceAPI() = default;
    virtual void GetVoiceList(std::vector<TranslationVoiceItem>& out) = 0;
};

// The status interface of an instance: changes the conference applies and reports back.
class IConfInstStatusAPI {
public:
    virtual ~IConfInstStatusAPI() = default;
    // An assistant privilege change: the chosen option and its checked
    // sub-items; the conference reports the result through the assistant sink.
    virtual void SetBvaPrivilegeSetting(std::uint32_t settingId, const Vek::CStringT<char>& value,
                                        const std::vector<Vek::CStringT<char>>& subItems) = 0;
    // Non-zero when a bandwidth limit applies; the limits (non-zero on success).
    virtual std::uint32_t GetBandwidthLimitSwitch() = 0;
    virtual int GetBandwidthLimitInfo(BandLimitInfo& info) = 0;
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
    virtual IConfLanguageAPI* GetLanguageAPI() = 0;
    virtual ITranslationVoiceAPI* GetTranslationVoiceAPI() = 0;
    virtual IConfInstStatusAPI* GetStatusAPI() = 0;
    virtual Vek::CStringT<char> GetMeetingTopic() = 0;
    virtual void SetMeetingTopic(const Vek::CStringT<char>& topic) = 0;
    // The instance's conference state (13 and 15: statistics available) and
    // the names of the data-centre owners it reports.
    virtual int GetConfInstState() = 0;
    virtual Vek::CStringT<char> GetDataCenterOwnerName() = 0;
    virtual Vek::CStringT<char> GetHostDataCenterName() = 0;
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
    // Opens a management page of the account's web portal (2: recordings).
    virtual void OpenManagementPage(int page) = 0;
};
