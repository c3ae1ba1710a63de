/*
 * Resolves host services step by step and turns a missing link into null, so that callers test one
 * pointer. Main-application services come from numbered modules and their numbered interfaces,
 * conference services from the conference manager. For the active conference,
 * GetActiveConfInstKind picks a kind, GetConfInstByKind turns it into an instance, and the active
 * getters take one service from that instance. The only state is the cached conference-manager
 * pointer, and the functions with Cached in their names, as well as GetInstType7ConfId, depend on
 * it having been set.
 */
#include "hUIModule/hUIModule/hui_vek_interface.h"

#include <host/pt_downloader.h>

#include <iterator>

#include <vekbase/logging.h>
#include <veklib/message_queue.h>

namespace hui {

// The result carries no type, so the caller's static_cast has to match the interface id it passed;
// nothing here can check that.
void* GetVekInterface(const char* moduleId, const char* interfaceId) {
    if (!moduleId || !interfaceId) {
        // The ids are logged as addresses because at least one of them is null here, and a null
        // char pointer must not be streamed as text.
        HUI_LOG(logging::LOG_INFO) << "[hui::GetVekInterface] id is null"
                                   << " module_id = " << static_cast<const void*>(moduleId)
                                   << ", interface_id = " << static_cast<const void*>(interfaceId);
        return nullptr;
    }
    Vek::IVekMQService* mq = VekMQ_GetService();
    if (!mq) {
        HUI_LOG(logging::LOG_INFO) << "[hui::GetVekInterface] pMQ is NULL" << " ";
        return nullptr;
    }
    Vek::IVekMessageQueueClient* module = mq->GetModule(moduleId);
    if (!module) {
        HUI_LOG(logging::LOG_INFO) << "[hui::GetVekInterface] can't find module " << moduleId << " ";
        return nullptr;
    }
    return module->QueryInterface(interfaceId);
}

}  // namespace hui

namespace {

// Borrowed, not owned: nothing here frees it, so whoever sets it has to clear it before the API
// goes away.
IVekConfMgrAPI* g_cachedConfMgrAPI = nullptr;

// The main-application API straight from the registry, without logging.
IKTPTAppAPI* LookUpPTAppAPIQuietly() {
    // The same walk as hui::GetVekInterface with fixed ids. Module lookups by number come through
    // here, so they leave no log line when the main application is absent, whereas GetPTAppAPI
    // does log.
    Vek::IVekMQService* mq = VekMQ_GetService();
    if (!mq) return nullptr;
    Vek::IVekMessageQueueClient* module = mq->GetModule(kPTAppModuleId);
    if (!module) return nullptr;
    return static_cast<IKTPTAppAPI*>(module->QueryInterface(kPTAppInterfaceId));
}

IPTAppModule* GetPTAppModuleByNumber(int number) {
    IKTPTAppAPI* api = LookUpPTAppAPIQuietly();
    if (!api) return nullptr;
    IPTAppModuleRegistry* registry = api->GetModuleRegistry();
    return registry ? registry->GetModule(number) : nullptr;
}

// Accepts a null module so that a module getter can be nested directly in a query, as SIPCall
// does. The typed wrappers cast the result, so the number and the cast type must be changed
// together.
void* QueryNumberedInterface(IPTAppModule* module, int number) {
    return module ? module->QueryInterface(number) : nullptr;
}

IVekConfInst* InstOfHolder(IConfInstHolder* holder) { return holder ? holder->GetConfInst() : nullptr; }

// Takes the manager as a parameter so that the fresh and the cached look-ups share one path.
ISubConfHolder* SubConfHolderOf(IVekConfMgrAPI* api, int instType) {
    if (!api) return nullptr;
    ISubConfMgr* mgr = api->GetSubConfMgr();
    return mgr ? mgr->GetSubConfHolder(instType) : nullptr;
}

ISubConf* CurrentConfOf(ISubConfHolder* holder) { return holder ? holder->GetCurrentConf() : nullptr; }

// A current conference alone is not enough; in any other state it does not count as active.
bool IsCurrentConfInProgress(ISubConfHolder* holder) {
    ISubConf* conf = CurrentConfOf(holder);
    return conf && conf->GetConfState() == kSubConfStateInProgress;
}

// Passes the instance on only if it reports the expected type; one of another type becomes null
// instead of being used by mistake.
IVekConfInst* InstOfTypeOrNull(IVekConfInst* inst, int type) {
    return inst && inst->GetInstType() == type ? inst : nullptr;
}

}  // namespace

// Main application.

IKTPTAppAPI* GetPTAppAPI() {
    return static_cast<IKTPTAppAPI*>(hui::GetVekInterface(kPTAppModuleId, kPTAppInterfaceId));
}

IKTPTAppAPI* GetKTPTAppAPI() { return GetPTAppAPI(); }

IRingtoneAPI* GetRingtoneAPI() {
    IKTPTAppAPI* api = GetPTAppAPI();
    return api ? api->GetRingtoneAPI() : nullptr;
}

// Each module goes with one query below: 29 with interface 34, 22 with 25, the SIP-call module
// with the SIP-call interface, 55 with 65, 4 with 5, 40 with 48 and 49 with 59.
IPTAppModule* GetPTAppModule29() { return GetPTAppModuleByNumber(kPTAppModuleMeetingStatus); }
IPTAppModule* GetPTAppModule22() { return GetPTAppModuleByNumber(kPTAppModuleLeaveMeeting); }
IPTAppModule* GetSIPCallModule() { return GetPTAppModuleByNumber(kPTAppModuleSIPCall); }
IPTAppModule* GetPTAppModule55() { return GetPTAppModuleByNumber(kPTAppModuleNotes); }
IPTAppModule* GetPTAppModule4() { return GetPTAppModuleByNumber(kPTAppModuleAccount); }
IPTAppModule* GetPTAppModule40() { return GetPTAppModuleByNumber(kPTAppModuleUpdate); }
IPTAppModule* GetPTAppModule49() { return GetPTAppModuleByNumber(kPTAppModuleDownloader); }

IPTDownloader* GetModuleInterface59(IPTAppModule* module) {
    return static_cast<IPTDownloader*>(QueryNumberedInterface(module, kPTAppInterfaceDownloader));
}

IPTMeetingStatusService* QueryModuleInterface34(IPTAppModule* module) {
    return static_cast<IPTMeetingStatusService*>(QueryNumberedInterface(module, kPTAppInterfaceMeetingStatus));
}

IPTLeaveMeetingEventReceiver* QueryModuleInterface25(IPTAppModule* module) {
    return static_cast<IPTLeaveMeetingEventReceiver*>(QueryNumberedInterface(module, kPTAppInterfaceLeaveMeeting));
}

halvo_sipcall_app::ISIPCallAPI* QuerySIPCallInterface(IPTAppModule* module) {
    return static_cast<halvo_sipcall_app::ISIPCallAPI*>(QueryNumberedInterface(module, kPTAppInterfaceSIPCall));
}

IPTNotesService* QueryModuleInterface65(IPTAppModule* module) {
    return static_cast<IPTNotesService*>(QueryNumberedInterface(module, kPTAppInterfaceNotes));
}

// Under noexcept, an exception leaving the host's call would end the process through
// std::terminate instead of reaching the caller.
IPTMeetingStatusService* GetModuleInterface34(IPTAppModule* module) noexcept { return QueryModuleInterface34(module); }
IPTLeaveMeetingEventReceiver* GetModuleInterface25(IPTAppModule* module) noexcept {
    return QueryModuleInterface25(module);
}
halvo_sipcall_app::ISIPCallAPI* GetSIPCallInterface(IPTAppModule* module) noexcept {
    return QuerySIPCallInterface(module);
}

IPTAccountService* GetModuleInterface5(IPTAppModule* module) noexcept {
    return static_cast<IPTAccountService*>(QueryNumberedInterface(module, kPTAppInterfaceAccount));
}
IPTUpdateService* GetModuleInterface48(IPTAppModule* module) noexcept {
    return static_cast<IPTUpdateService*>(QueryNumberedInterface(module, kPTAppInterfaceUpdate));
}

// Also true for a null module, so the answer does not tell a missing module from a missing
// interface.
bool IsModuleInterface25Missing(IPTAppModule* module) { return QueryModuleInterface25(module) == nullptr; }
bool IsSIPCallInterfaceMissing(IPTAppModule* module) { return QuerySIPCallInterface(module) == nullptr; }

// SIP call.

namespace {
// Walks from the registry to the interface on each call, so the getters below keep no pointer
// between calls.
halvo_sipcall_app::ISIPCallAPI* SIPCall() { return QuerySIPCallInterface(GetSIPCallModule()); }
}  // namespace

halvo_sipcall_app::IPhoneNumberService* GetPhoneNumberService() {
    auto* sip = SIPCall();
    return sip ? sip->GetPhoneNumberService() : nullptr;
}

halvo_sipcall_app::ICallHandlingSettingsAPI* GetCallHandlingSettingsAPI() {
    auto* sip = SIPCall();
    return sip ? sip->GetCallHandlingSettingsAPI() : nullptr;
}

halvo_sipcall_app::ISIPAudioSettingAPI* GetSIPAudioSettingAPI() {
    auto* sip = SIPCall();
    return sip ? sip->GetAudioSettingAPI() : nullptr;
}

halvo_sipcall_app::VekFaxSetting* GetFaxSetting() {
    auto* sip = SIPCall();
    return sip ? sip->GetFaxSetting() : nullptr;
}

halvo_sipcall_app::IBlockService* GetBlockService() {
    auto* sip = SIPCall();
    if (!sip) return nullptr;
    // The provider is asked only when the call-handling part itself is null. If that part exists
    // but has no block service, the result is null and the provider is not tried.
    if (auto* callHandling = sip->GetCallHandlingSettingsAPI()) return callHandling->GetBlockService();
    auto* provider = sip->GetBlockServiceProvider();
    return provider ? provider->GetBlockService() : nullptr;
}

// Comes from the main-application API and not from the SIP-call module, so it does not depend on
// that module being present.
halvo_sipcall_app::ISIPAudioFilePlayerV2* GetSIPAudioFilePlayerV2() {
    IKTPTAppAPI* api = GetPTAppAPI();
    return api ? api->GetSIPAudioFilePlayerV2() : nullptr;
}

// Conference manager and its default instance.

IVekConfMgrAPI* GetConfMgrAPI() {
    return static_cast<IVekConfMgrAPI*>(hui::GetVekInterface(kConfAppModuleId, kConfMgrInterfaceId));
}

// Path: manager, instance registry, default holder, instance. InstOfHolder covers a null holder.
IVekConfInst* GetDefaultConfInst() {
    IVekConfMgrAPI* api = GetConfMgrAPI();
    if (!api) return nullptr;
    IConfInstRegistry* registry = api->GetConfInstRegistry();
    return registry ? InstOfHolder(registry->GetDefaultHolder()) : nullptr;
}

// Asks the default instance even while a sub-conference is active; GetActiveConfContext follows
// the active one. GetActiveConfInstKind relies on this function, so basing it on the active kind
// would recurse without end.
IConfContext* GetConfContext() {
    IVekConfInst* inst = GetDefaultConfInst();
    return inst ? inst->GetConfContext() : nullptr;
}

IAudioSettingAPI* GetAudioSettingAPI() {
    IVekConfInst* inst = GetDefaultConfInst();
    return inst ? inst->GetAudioSettingAPI() : nullptr;
}

IVideoSettingAPI* GetVideoSettingAPI() {
    IVekConfInst* inst = GetDefaultConfInst();
    return inst ? inst->GetVideoSettingAPI() : nullptr;
}

IShareSettingAPI* GetShareSettingAPI() {
    IVekConfInst* inst = GetDefaultConfInst();
    return inst ? inst->GetShareSettingAPI() : nullptr;
}

IConfRecordingAPI* GetRecordingAPI() {
    IVekConfInst* inst = GetDefaultConfInst();
    return inst ? inst->GetRecordingAPI() : nullptr;
}

IShareOptionAPI* GetShareOptionAPI() {
    IShareSettingAPI* share = GetShareSettingAPI();
    return share ? share->GetOptionAPI() : nullptr;
}

// Hangs off the manager itself, so unlike GetRecordingAPI it needs no default instance.
IRecordingSettingAPI* GetRecordingSettingAPI() {
    IVekConfMgrAPI* api = GetConfMgrAPI();
    return api ? api->GetRecordingSettingAPI() : nullptr;
}

// Universal UI.

ns_hv_conf_universal_ui::IHvConfUniversalUi* GetConfUniversalUi() {
    return static_cast<ns_hv_conf_universal_ui::IHvConfUniversalUi*>(hui::GetVekInterface(
        ns_hv_conf_universal_ui::kUniversalUiModuleId, ns_hv_conf_universal_ui::kUniversalUiInterfaceId));
}

// Cached conference-manager API.

void SetCachedConfMgrAPI(IVekConfMgrAPI* api) { g_cachedConfMgrAPI = api; }
void ClearCachedConfMgrAPI() { g_cachedConfMgrAPI = nullptr; }
IVekConfMgrAPI* GetCachedConfMgrAPI() { return g_cachedConfMgrAPI; }

// Sub-conferences.

ISubConfHolder* GetSubConfOfInstType5() { return SubConfHolderOf(GetConfMgrAPI(), kConfInstTypeSub5); }
ISubConfHolder* GetSubConfOfInstType7() { return SubConfHolderOf(GetConfMgrAPI(), kConfInstTypeSub7); }

// Uses only the cached pointer: null while that is unset, even if GetConfMgrAPI would find the
// manager.
ISubConfMgr* GetCachedSubConfMgr() {
    IVekConfMgrAPI* api = GetCachedConfMgrAPI();
    return api ? api->GetSubConfMgr() : nullptr;
}

ISubConfHolder* GetCachedSubConfOfInstType7() { return SubConfHolderOf(GetCachedConfMgrAPI(), kConfInstTypeSub7); }

std::uint16_t GetInstType7ConfId() {
    ISubConf* conf = CurrentConfOf(GetCachedSubConfOfInstType7());
    // Keeps the low 16 bits, so an id of 0x12345 is returned as 0x2345. An id whose low 16 bits
    // are zero cannot be told from no conference.
    return conf ? static_cast<std::uint16_t>(conf->GetConfId() & 0xFFFFu) : 0;
}

// Takes the instance from the sub-conference manager directly, not through a holder, and accepts
// it only if it reports type 4.
IVekConfInst* GetConfInstOfInstType4() {
    IVekConfMgrAPI* api = GetConfMgrAPI();
    if (!api) return nullptr;
    ISubConfMgr* mgr = api->GetSubConfMgr();
    return mgr ? InstOfTypeOrNull(mgr->GetConfInst(), kConfInstTypeSub4) : nullptr;
}

// The active conference instance.

int ConfInstTypeOfKind(int kind) {
    // Indexed by kind, so the order has to follow ConfInstKind: kind 3 gives type 5.
    // kConfInstKindNone is 5, past the end, and gives 0.
    static constexpr int kTypes[] = {kConfInstTypeDefault, kConfInstTypeSecond, kConfInstTypeSub4,
                                     kConfInstTypeSub5, kConfInstTypeSub7};
    return kind >= 0 && kind < static_cast<int>(std::size(kTypes)) ? kTypes[kind] : 0;
}

// The order of the tests is the precedence: type 4, then type 5, then type 7, and the default
// instance when none of them is active. If types 5 and 7 are both in progress, the result is
// kConfInstKindSub5. Without a context the sub-conferences are not looked at.
int GetActiveConfInstKind() {
    IConfContext* context = GetConfContext();
    if (!context) return kConfInstKindNone;
    if (context->IsInstType4Active()) return kConfInstKindSub4;
    if (IsCurrentConfInProgress(GetSubConfOfInstType5())) return kConfInstKindSub5;
    if (IsCurrentConfInProgress(GetSubConfOfInstType7())) return kConfInstKindSub7;
    return kConfInstKindDefault;
}

// 0 when there is no meeting, since kConfInstKindNone has no type.
int GetActiveConfInstType() { return ConfInstTypeOfKind(GetActiveConfInstKind()); }

// Fills instId only for types 7 and 5; for other types it keeps the value ConfInstParam starts
// with. The type-7 id is read through the cached manager although the type was found through a
// fresh look-up, so it is 0 while no manager is cached.
ns_hv_conf_universal_ui::ConfInstParam GetActiveConfInstParam() {
    ns_hv_conf_universal_ui::ConfInstParam param;
    param.instType = GetActiveConfInstType();
    if (param.instType == kConfInstTypeSub7) {
        param.instId = GetInstType7ConfId();
    } else if (param.instType == kConfInstTypeSub5) {
        ISubConf* conf = CurrentConfOf(GetSubConfOfInstType5());
        param.instId = conf ? static_cast<std::uint16_t>(conf->GetConfId() & 0xFFFFu) : 0;
    }
    return param;
}

// Finds the instance of a kind without asking whether it is active: a current type-5 conference
// that is not in progress still gives its instance. The in-progress test belongs to
// GetActiveConfInstKind.
IVekConfInst* GetConfInstByKind(int kind) {
    switch (kind) {
    case kConfInstKindDefault:
        return GetDefaultConfInst();
    case kConfInstKindSecond: {
        IConfContext* context = GetConfContext();
        // The default context must report the second instance as available before its holder is
        // asked for.
        if (!context || !context->IsSecondInstAvailable()) return nullptr;
        IVekConfMgrAPI* api = GetConfMgrAPI();
        return api ? InstOfTypeOrNull(InstOfHolder(api->GetSecondInstHolder()), kConfInstTypeSecond) : nullptr;
    }
    case kConfInstKindSub4:
        return GetConfInstOfInstType4();
    case kConfInstKindSub5: {
        ISubConf* conf = CurrentConfOf(GetSubConfOfInstType5());
        return conf ? InstOfTypeOrNull(conf->GetConfInst(), kConfInstTypeSub5) : nullptr;
    }
    case kConfInstKindSub7: {
        // The host gives the type-7 holder's instance without a type check.
        ISubConf* conf = CurrentConfOf(GetSubConfOfInstType7());
        return conf ? conf->GetConfInst() : nullptr;
    }
    default:
        return nullptr;
    }
}

// This and the next three getters return null for kConfInstKindNone, because GetConfInstByKind has
// no instance for it.
IConfInstExtQueryAPI* GetConfInstSlot9Interface(int kind) {
    IVekConfInst* inst = GetConfInstByKind(kind);
    return inst ? inst->GetExtQueryAPI() : nullptr;
}

IConfUserList* GetConfInstUserList(int kind) {
    IVekConfInst* inst = GetConfInstByKind(kind);
    return inst ? inst->GetUserList() : nullptr;
}

IConfContext* GetConfInstContext(int kind) {
    IVekConfInst* inst = GetConfInstByKind(kind);
    return inst ? inst->GetConfContext() : nullptr;
}

IConfInstStatusAPI* GetConfInstStatus(int kind) {
    IVekConfInst* inst = GetConfInstByKind(kind);
    return inst ? inst->GetStatusAPI() : nullptr;
}

// The active kind is worked out again on each call, so two calls in a row may answer for different
// instances if a sub-conference starts or ends in between. Code that needs matching results should
// take the kind once and pass it to the getters by kind. If the active kind has no instance, the
// result is null; there is no fallback to the default instance.
IConfInstExtQueryAPI* GetActiveConfInstSlot9Interface() { return GetConfInstSlot9Interface(GetActiveConfInstKind()); }
IConfUserList* GetActiveConfUserList() { return GetConfInstUserList(GetActiveConfInstKind()); }
IConfContext* GetActiveConfContext() { return GetConfInstContext(GetActiveConfInstKind()); }

// With no meeting the kind is kConfInstKindNone, which yields no instance and so null here.
IAudioSettingAPI* GetActiveAudioSettingAPI() {
    IVekConfInst* inst = GetConfInstByKind(GetActiveConfInstKind());
    return inst ? inst->GetAudioSettingAPI() : nullptr;
}

IVideoSettingAPI* GetActiveVideoSettingAPI() {
    IVekConfInst* inst = GetConfInstByKind(GetActiveConfInstKind());
    return inst ? inst->GetVideoSettingAPI() : nullptr;
}

IShareSettingAPI* GetActiveShareSettingAPI() {
    IVekConfInst* inst = GetConfInstByKind(GetActiveConfInstKind());
    return inst ? inst->GetShareSettingAPI() : nullptr;
}

// Needs two steps, the active instance's share settings and then their option part; either may be
// missing.
IShareOptionAPI* GetActiveShareOptionAPI() {
    IShareSettingAPI* share = GetActiveShareSettingAPI();
    return share ? share->GetOptionAPI() : nullptr;
}

// Reads the default instance's context, so being in a sub-conference does not change which
// instance is asked. False also covers having no context, so it does not prove that an ordinary
// meeting is running.
bool IsWebinarConference() {
    IConfContext* context = GetConfContext();
    return context && context->IsWebinar();
}
