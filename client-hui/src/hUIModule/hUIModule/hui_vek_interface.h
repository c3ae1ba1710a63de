#pragma once
// Accessors of host services. Each call looks the service up again through
// the message-queue registry (registry -> module -> interface -> sub-interface)
// and returns null (or 0 / false) as soon as a step yields nothing; callers
// then skip their action. Nothing is cached except the conference-manager
// API that the meeting-window hub keeps while it lives.
#include <cstdint>

#include <host/conf_app.h>
#include <host/pt_app.h>
#include <host/sip_call.h>
#include <host/universal_ui.h>

namespace hui {

// The interface interfaceId of module moduleId, untyped; null when an id is
// null, the registry or the module is missing, or the module lacks it.
void* GetVekInterface(const char* moduleId, const char* interfaceId);

}  // namespace hui

// Main application.
IKTPTAppAPI* GetPTAppAPI();
IKTPTAppAPI* GetKTPTAppAPI();
IRingtoneAPI* GetRingtoneAPI();
IPTAppModule* GetPTAppModule29();
IPTAppModule* GetPTAppModule22();
IPTAppModule* GetSIPCallModule();
IPTAppModule* GetPTAppModule55();
IPTAppModule* GetPTAppModule4();
IPTAppModule* GetPTAppModule40();
// The downloader's module and its interface 59; null at any missing step.
IPTAppModule* GetPTAppModule49();
class IPTDownloader;
IPTDownloader* GetModuleInterface59(IPTAppModule* module);

IPTMeetingStatusService* QueryModuleInterface34(IPTAppModule* module);
IPTLeaveMeetingEventReceiver* QueryModuleInterface25(IPTAppModule* module);
halvo_sipcall_app::ISIPCallAPI* QuerySIPCallInterface(IPTAppModule* module);
IPTNotesService* QueryModuleInterface65(IPTAppModule* module);
// The same lookups; none of them can throw.
IPTMeetingStatusService* GetModuleInterface34(IPTAppModule* module) noexcept;
IPTLeaveMeetingEventReceiver* GetModuleInterface25(IPTAppModule* module) noexcept;
halvo_sipcall_app::ISIPCallAPI* GetSIPCallInterface(IPTAppModule* module) noexcept;
bool IsModuleInterface25Missing(IPTAppModule* module);
// Interface 5 of module 4 (the account) and interface 48 of module 40 (updates); null for a null module.
IPTAccountService* GetModuleInterface5(IPTAppModule* module) noexcept;
IPTUpdateService* GetModuleInterface48(IPTAppModule* module) noexcept;
bool IsSIPCallInterfaceMissing(IPTAppModule* module);

// Services of the SIP-call interface (main application module 14).
halvo_sipcall_app::IPhoneNumberService* GetPhoneNumberService();
halvo_sipcall_app::ICallHandlingSettingsAPI* GetCallHandlingSettingsAPI();
halvo_sipcall_app::ISIPAudioSettingAPI* GetSIPAudioSettingAPI();
halvo_sipcall_app::VekFaxSetting* GetFaxSetting();
// Through the call-handling part; through the second provider when that part is missing.
halvo_sipcall_app::IBlockService* GetBlockService();
// The main application's greeting player.
halvo_sipcall_app::ISIPAudioFilePlayerV2* GetSIPAudioFilePlayerV2();

// Conference manager and its default instance.
IVekConfMgrAPI* GetConfMgrAPI();
IVekConfInst* GetDefaultConfInst();
IConfContext* GetConfContext();
// True when the conference context exists and reports a webinar.
bool IsWebinarConference();
IAudioSettingAPI* GetAudioSettingAPI();
IVideoSettingAPI* GetVideoSettingAPI();
IShareSettingAPI* GetShareSettingAPI();
IConfRecordingAPI* GetRecordingAPI();
IShareOptionAPI* GetShareOptionAPI();
IRecordingSettingAPI* GetRecordingSettingAPI();

// Universal UI.
ns_hv_conf_universal_ui::IHvConfUniversalUi* GetConfUniversalUi();

// The process-wide cached conference-manager API. The meeting-window hub sets
// it in Init and clears it in Uninit; null at other times.
void SetCachedConfMgrAPI(IVekConfMgrAPI* api);
void ClearCachedConfMgrAPI();
IVekConfMgrAPI* GetCachedConfMgrAPI();

// Sub-conferences.
ISubConfHolder* GetSubConfOfInstType5();
ISubConfHolder* GetSubConfOfInstType7();
ISubConfMgr* GetCachedSubConfMgr();
ISubConfHolder* GetCachedSubConfOfInstType7();
// 16-bit id of the current type-7 sub-conference (cached API); 0 when any step is missing.
std::uint16_t GetInstType7ConfId();
IVekConfInst* GetConfInstOfInstType4();

// Conference instance kinds, the library's numbering of the instances a
// meeting process may have. The host instance type of each is in
// ConfInstTypeOfKind.
enum ConfInstKind : int {
    kConfInstKindDefault = 0,  // type 1
    kConfInstKindSecond = 1,   // type 2, reached only by an explicit GetConfInstByKind
    kConfInstKindSub4 = 2,     // type 4
    kConfInstKindSub5 = 3,     // type 5
    kConfInstKindSub7 = 4,     // type 7
    kConfInstKindNone = 5,     // no conference context: no meeting
};

// {1, 2, 4, 5, 7} for kinds 0 to 4, 0 for any other.
int ConfInstTypeOfKind(int kind);

int GetActiveConfInstKind();
int GetActiveConfInstType();
ns_hv_conf_universal_ui::ConfInstParam GetActiveConfInstParam();

// Null for kinds above 4.
IVekConfInst* GetConfInstByKind(int kind);
IConfInstExtQueryAPI* GetConfInstSlot9Interface(int kind);
IConfUserList* GetConfInstUserList(int kind);
IConfContext* GetConfInstContext(int kind);
IConfInstStatusAPI* GetConfInstStatus(int kind);

IConfInstExtQueryAPI* GetActiveConfInstSlot9Interface();
IConfUserList* GetActiveConfUserList();
IConfContext* GetActiveConfContext();
IAudioSettingAPI* GetActiveAudioSettingAPI();
IVideoSettingAPI* GetActiveVideoSettingAPI();
IShareSettingAPI* GetActiveShareSettingAPI();
IShareOptionAPI* GetActiveShareOptionAPI();
