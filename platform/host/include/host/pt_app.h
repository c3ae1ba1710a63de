#pragma once
// The main application's API (module "com.halvous.module.PTApp"). Besides its
// own operations it has a registry of numbered modules; a numbered module
// hands out untyped interfaces by number, which the caller casts to the
// interface the number names.
#include <cstdint>
#include <vector>

#include <host/audio_recorder.h>
#include <host/pt_leave_flow.h>
#include <host/pt_post_meeting.h>
#include <vekbase/vek_string.h>

inline constexpr const char kPTAppModuleId[] = "com.halvous.module.PTApp";
inline constexpr const char kPTAppInterfaceId[] = "halvous.class.IKTPTAppAPI";

// Numbers of the main application's modules and of their interfaces.
inline constexpr int kPTAppModuleMeetingStatus = 29;    // interface 34
inline constexpr int kPTAppModuleLeaveMeeting = 22;     // interface 25
inline constexpr int kPTAppModuleSIPCall = 14;          // interface 16
inline constexpr int kPTAppModuleNotes = 55;            // interface 65
inline constexpr int kPTAppModuleAccount = 4;           // interface 5
inline constexpr int kPTAppModuleUpdate = 40;           // interface 48
inline constexpr int kPTAppModuleDownloader = 49;       // interface 59
inline constexpr int kPTAppInterfaceMeetingStatus = 34;
inline constexpr int kPTAppInterfaceLeaveMeeting = 25;
inline constexpr int kPTAppInterfaceSIPCall = 16;
inline constexpr int kPTAppInterfaceNotes = 65;
inline constexpr int kPTAppInterfaceAccount = 5;
inline constexpr int kPTAppInterfaceUpdate = 48;
inline constexpr int kPTAppInterfaceDownloader = 59;

class IPTAppModule {
public:
    virtual ~IPTAppModule() = default;
    // The interface with that number, or null.
    virtual void* QueryInterface(int interfaceNumber) = 0;
};

class IPTAppModuleRegistry {
public:
    virtual ~IPTAppModuleRegistry() = default;
    // The module with that number, or null.
    virtual IPTAppModule* GetModule(int moduleNumber) = 0;
};

// Base of the sinks that the main application's services call.
class IPTHRServiceSink {
public:
    virtual ~IPTHRServiceSink() = default;
};

// The main application's sink, implemented by the library: the host reports
// the end of a meeting and the leave-time requests through it.
// Only the operations the library acts on are declared; the host's other
// operations are neutral.
class IKTPTAppSink : public IPTHRServiceSink {
public:
    using ConfirmConfLeaveParam_s = ConfirmConfLeaveParam;
    ~IKTPTAppSink() override = default;
    virtual void OnPTAppEvent(int event, int result) = 0;
    // data points to a record whose type depends on the event.
    virtual void OnPTAppMessage(int event, int unused, const void* data) = 0;
    virtual void OnIPCMessage(int type, const char* data, unsigned length) = 0;
};

// Interface 34 of module 29: meeting status and sink registration.
class IPTMeetingStatusService {
public:
    virtual ~IPTMeetingStatusService() = default;
    // Installs the main application's sink; null removes it. One sink at a time.
    virtual void SetPTAppSink(IKTPTAppSink* sink) = 0;
    // Null outside a meeting.
    virtual IPTActiveMeetingItem* GetActiveMeetingItem() = 0;
    virtual IPTCallService* GetCallService() = 0;
};

// Interface 25 of module 22: receives the leave-meeting dialogs' event records.
class IPTLeaveMeetingEventReceiver {
public:
    virtual ~IPTLeaveMeetingEventReceiver() = default;
    virtual void SendFeedbackDialogEvent(FeedbackDialogEventRecord* record) = 0;
    virtual void SendLeaveDialogEvent(LeaveDialogEventRecord* record) = 0;
};

// Interface 65 of module 55: notes outside meetings.
class IPTNotesService {
public:
    virtual ~IPTNotesService() = default;
    // 1 when notes are available to this account.
    virtual int GetNotesAvailability() = 0;
};

// One ringtone of the host's catalogue, copied by value.
namespace HalvoRingtone {
struct tagRingtoneData {
    Vek::CStringT<char> id;    // stored as the choice, compared with it
    Vek::CStringT<char> path;  // the sound file a preview plays
    Vek::CStringT<char> extra;
    Vek::CStringT<char> name;  // shown in the drop-down
    bool operator==(const tagRingtoneData&) const = default;
};
}  // namespace HalvoRingtone

// The ringtones of the shared phone lines and of single contacts. Each store
// operation returns non-zero on success; a read leaves the text empty when
// nothing is stored.
class IRingtoneLineStore {
public:
    virtual ~IRingtoneLineStore() = default;
    virtual int StoreSharedLineAppearanceRingtone(const Vek::CStringT<char>& id) = 0;  // 0
    virtual void ReadSharedLineAppearanceRingtone(Vek::CStringT<char>& id) = 0;        // 1
    virtual int StoreCallQueueRingtone(const Vek::CStringT<char>& id) = 0;             // 2
    virtual void ReadCallQueueRingtone(Vek::CStringT<char>& id) = 0;                   // 3
    virtual int StoreSharedLineGroupRingtone(const Vek::CStringT<char>& id) = 0;       // 4
    virtual void ReadSharedLineGroupRingtone(Vek::CStringT<char>& id) = 0;             // 5
    virtual void ReadContactRingtone(const Vek::CStringT<char>& key, Vek::CStringT<char>& id) = 0;  // 9
    virtual int StoreContactRingtone(const Vek::CStringT<char>& key, const Vek::CStringT<char>& id) = 0;  // 10
};

// The main application's ringtones: the catalogue, the stored choices, the
// volumes and the contact-centre notification mode.
class IRingtoneAPI {
public:
    virtual ~IRingtoneAPI() = default;
    // Starts loading the catalogue for a language (host language code).
    virtual void RequestRingtones(const Vek::CStringT<char>& key, unsigned int languageCode) = 0;  // 2
    // Pointers owned by the host; null entries may occur.
    virtual void GetRingtones(std::vector<HalvoRingtone::tagRingtoneData*>& out) = 0;  // 3
    virtual Vek::CStringT<char> GetDefaultRingtoneId() = 0;                             // 5
    virtual int IsRingtoneListAvailable() = 0;                                          // 7
    virtual int IsConfigLoaded() = 0;                                                   // 9
    virtual void LoadConfig(const Vek::CStringT<char>& account) = 0;                    // 10
    virtual float GetRingtoneVolume() = 0;                                              // 11
    virtual float GetCallWaitingVolume() = 0;                                           // 12
    virtual const Vek::CStringT<char>& GetVideoCallRingtone() = 0;                      // 13
    virtual const Vek::CStringT<char>& GetContactCenterRingtone() = 0;                  // 14
    virtual void SetRingtoneVolume(float volume) = 0;                                   // 17
    virtual void SetCallWaitingVolume(float volume) = 0;                                // 18
    virtual int StoreVideoCallRingtone(const Vek::CStringT<char>& id) = 0;              // 19
    virtual int StoreContactCenterRingtone(const Vek::CStringT<char>& id) = 0;          // 20
    // Contact-centre notification mode 0 to 3.
    virtual void SetContactCenterNotificationMode(int& mode) = 0;  // 25
    virtual int GetContactCenterNotificationMode(int& mode) = 0;   // 26, non-zero on success
    virtual int IsContactCenterNotificationHidden() = 0;           // 27
    virtual IRingtoneLineStore* GetLineStore() = 0;                // 28, null when unavailable
};

class IPTUserProfile {
public:
    virtual ~IPTUserProfile() = default;
    // The user's option words; bits are counted from 0 at the least significant end.
    virtual std::uint64_t QueryUserOptionsA() = 0;
    virtual std::uint64_t QueryUserOptionsB() = 0;
    virtual std::uint64_t QueryUserOptionsC() = 0;
    // Presence synchronisation with Outlook: its option word and its flag word.
    virtual std::uint64_t QueryOutlookOptions() = 0;
    virtual std::uint64_t QueryOutlookFlags() = 0;
    virtual Vek::CStringT<char> GetEmail() = 0;
    // Reminder of upcoming meetings as the account sets it, and whether the account locks it.
    virtual int GetMeetingReminderValue() = 0;   // 169
    virtual int IsMeetingReminderLocked() = 0;   // 199
    // Notification when a meeting starts early: value, account lock, offered.
    virtual int GetEarlyStartNotifyValue() = 0;    // 243
    virtual int IsEarlyStartNotifyLocked() = 0;    // 244
    virtual int IsEarlyStartNotifyOffered() = 0;   // 245
};

// Availability of in-client apps, as the host reports it.
namespace halvo_apps {
enum HappEnableState : int {};
// When an in-meeting app opens by itself.
enum AutoOpenSettingType : int {
    kAutoOpenOff = 0,
    kAutoOpenInternalMeetings = 1,
    kAutoOpenExternalMeetings = 2,
    kAutoOpenAllMeetings = 3,
};
}

// Rows of the settings pages whose offer the main application decides.
inline constexpr int kPTSettingRowShowParticipantCount = 1;

// The main application's view of the settings pages.
class IPTSettingUIAPI {
public:
    virtual ~IPTSettingUIAPI() = default;
    virtual bool IsSettingRowVisible(int row) = 0;
};

namespace halvo_sipcall_app {
class ISIPAudioFilePlayerV2;
}
// The chat UI settings of the main application, by key.
class IPTChatUISettingsStore {
public:
    virtual ~IPTChatUISettingsStore() = default;
    // True when the key holds a value; value is untouched otherwise.
    virtual bool ReadInt64(const Vek::CStringT<char>& key, std::int64_t& value) = 0;
    virtual void WriteBool(const Vek::CStringT<char>& key, std::int64_t option, bool value) = 0;
};

class IPTChatUIAPI {
public:
    virtual ~IPTChatUIAPI() = default;
    virtual IPTChatUISettingsStore* GetSettingsStore() = 0;
};

// Web targets the main application opens in the default browser; the host
// resolves what each one leads to.
enum PT_NAVWEB_TYPE : int {
    PT_NAVWEB_STORE_PAGE = 5,      // the address given
    PT_NAVWEB_MOBILE_APP_INFO = 64,  // the host's page about the mobile app; no address
};

class IKTPTAppAPI {
public:
    virtual ~IKTPTAppAPI() = default;
    virtual IPTChatUIAPI* GetChatUIAPI() = 0;
    // Non-zero when the option that stops GIF animations is offered.
    virtual int IsGifAnimationOptionAvailable() = 0;
    virtual IPTAppModuleRegistry* GetModuleRegistry() = 0;
    virtual IRingtoneAPI* GetRingtoneAPI() = 0;
    virtual IPTUserProfile* GetCurrentUserProfile() = 0;
    virtual int GetAccountType() = 0;
    virtual IPTSettingUIAPI* GetSettingUIAPI() = 0;
    // The player of the cloud phone's greetings; null when absent.
    virtual halvo_sipcall_app::ISIPAudioFilePlayerV2* GetSIPAudioFilePlayerV2() = 0;
    virtual void SendFeedback(const Vek::CStringT<char>& text, int kind, PTFeedbackFields& fields) = 0;
    // Null when the messenger is not running.
    virtual IPTMessenger* GetMessenger() = 0;
    // Opens the target in the default browser; the result is not used.
    virtual int NavWebWithDefaultBrowser(PT_NAVWEB_TYPE type, const Vek::CStringT<char>& url) = 0;
    // The address of the open-source notices for a language index.
    virtual Vek::CStringT<char> GetOpenSourceLinkURL(int languageIndex, const Vek::CStringT<char>& text) = 0;
    // The recorder of the computer's microphone; null when absent.
    virtual halvo_sipcall_app::VekAudioRecorder* GetAudioRecorder() = 0;
};
