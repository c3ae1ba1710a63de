#pragma once
// The main application's API (module "com.halvous.module.PTApp"). Besides its
// own operations it has a registry of numbered modules; a numbered module
// hands out untyped interfaces by number, which the caller casts to the
// interface the number names.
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

// Interface 34 of module 29: meeting status and sink registration.
class IPTMeetingStatusService {
public:
    virtual ~IPTMeetingStatusService() = default;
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
};

class IKTPTAppAPI {
public:
    virtual ~IKTPTAppAPI() = default;
    virtual IPTAppModuleRegistry* GetModuleRegistry() = 0;
    virtual IRingtoneAPI* GetRingtoneAPI() = 0;
    virtual IPTUserProfile* GetCurrentUserProfile() = 0;
    virtual int GetAccountType() = 0;
};
