#pragma once
// The main application's API (module "com.halvous.module.PTApp"). Besides its
// own operations it has a registry of numbered modules; a numbered module
// hands out untyped interfaces by number, which the caller casts to the
// interface the number names.
#include <cstdint>

#include <vekbase/vek_string.h>

inline constexpr const char kPTAppModuleId[] = "com.halvous.module.PTApp";
inline constexpr const char kPTAppInterfaceId[] = "halvous.class.IKTPTAppAPI";

// Numbers of the main application's modules and of their interfaces.
inline constexpr int kPTAppModuleMeetingStatus = 29;    // interface 34
inline constexpr int kPTAppModuleLeaveMeeting = 22;     // interface 25
inline constexpr int kPTAppModuleSIPCall = 14;          // interface 16
inline constexpr int kPTAppModuleNotes = 55;            // interface 65
inline constexpr int kPTAppInterfaceMeetingStatus = 34;
inline constexpr int kPTAppInterfaceLeaveMeeting = 25;
inline constexpr int kPTAppInterfaceSIPCall = 16;
inline constexpr int kPTAppInterfaceNotes = 65;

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
class IKTPTAppSink : public IPTHRServiceSink {
public:
    ~IKTPTAppSink() override = default;
};

// The host's record of a feedback request after a meeting.
struct FeedbackInformation {
    Vek::CStringT<char> detail;  // appended to every feedback submission
    std::int32_t commentFlag = 0;  // non-zero: the bad-experience dialog offers a comment
    Vek::CStringT<char> notice;  // shown under the bad-experience submit button when set
};

// The host's leave-flow object, handed to the library through the
// leave-meeting hub; not owned by the library.
class ILeaveFlowSink {
public:
    virtual ~ILeaveFlowSink() = default;
};

// Interface 34 of module 29: meeting status and sink registration.
class IPTMeetingStatusService {
public:
    virtual ~IPTMeetingStatusService() = default;
    // Installs the main application's sink; null removes it. One sink at a time.
    virtual void SetPTAppSink(IKTPTAppSink* sink) = 0;
};

// Interface 25 of module 22: receives the leave-meeting dialogs' event records.
class IPTLeaveMeetingEventReceiver {
public:
    virtual ~IPTLeaveMeetingEventReceiver() = default;
};

// Interface 65 of module 55: notes outside meetings.
class IPTNotesService {
public:
    virtual ~IPTNotesService() = default;
    // 1 when notes are available to this account.
    virtual int GetNotesAvailability() = 0;
};

class IRingtoneAPI {
public:
    virtual ~IRingtoneAPI() = default;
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
};
