/*
 * Wraps the host's audio, video, conference, sharing and account interfaces in free functions that
 * fetch the interface anew on each call and keep nothing between calls. Small helpers walk from a
 * settings or context object to the part needed. When a link of that chain is null, a setter does
 * nothing and a query gives its fallback, which differs by function (false, 0, -1 or, for one
 * flag, true). Output arguments then keep the caller's values, except for the device lists and the
 * profile pair, which are always reset.
 */
#include "hUIModule/hUIModule/hui_setting_queries.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <vekbiz/app_services.h>
#include <vekbiz/policy.h>

namespace {

constexpr hpref::hPolicyId kWindowModePolicyId = 208;
constexpr int kAccountInfoNoAccount = 99;
constexpr int kNotesAvailable = 1;
constexpr int kAccountTypeWithoutNonMeetingNotes = 4;
constexpr const char kNonMeetingNotesToggle[] = "enable_non_meeting_notes_account_ids_and_account_types_toggle";

// Folds two possible nulls, the audio interface and its device part, into one, so callers need a
// single test.
IAudioDeviceAPI* AudioDevice() {
    IAudioSettingAPI* audio = GetAudioSettingAPI();
    return audio ? audio->GetDeviceAPI() : nullptr;
}

IVideoDeviceAPI* VideoDevice() {
    IVideoSettingAPI* video = GetVideoSettingAPI();
    return video ? video->GetDeviceAPI() : nullptr;
}

// The fallback answers only for a missing context; a flag that is off still gives false.
bool ContextFlag(int flagId, bool fallback) {
    IConfContext* context = GetConfContext();
    return context ? context->QueryFlag(flagId) : fallback;
}

IConfFeatureAPI* ContextFeatures() {
    IConfContext* context = GetConfContext();
    return context ? context->GetFeatureAPI() : nullptr;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes must be compared first: std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Audio settings.

void SetSpeakerVolume(const float& volume) {
    if (auto* device = AudioDevice()) device->SetSpeakerVolume(volume);
}

// Without a device, volume is not written, so the caller must give it a starting value.
void GetSpeakerVolume(float& volume, int flag) {
    if (auto* device = AudioDevice()) device->GetSpeakerVolume(volume, flag);
}

void GetMicVolume(float& volume, int flag) {
    if (auto* device = AudioDevice()) device->GetMicVolume(volume, flag);
}

void GetRingerVolume(float& volume) {
    if (auto* device = AudioDevice()) device->GetRingerVolume(volume);
}

bool IsSpatialAudioSupported() {
    auto* device = AudioDevice();
    return device && device->IsSpatialAudioSupported();
}

bool IsSpatialAudioOn() {
    auto* audio = GetAudioSettingAPI();
    return audio && audio->IsSpatialAudioOn();
}

bool IsSeparateRingerDeviceOn(bool* locked) {
    auto* audio = GetAudioSettingAPI();
    return audio && audio->IsSeparateRingerDeviceOn(locked);
}

void SetAudioProfileOption(bool on) {
    if (auto* audio = GetAudioSettingAPI()) audio->SetAudioProfileOption(on);
}

// A result of 0 can also mean that there is no audio interface; locked is not written then, so set
// its target beforehand.
int GetOptimizedAudioLevel(bool* locked) {
    auto* audio = GetAudioSettingAPI();
    return audio ? audio->GetOptimizedAudioLevel(locked) : 0;
}

void SetOptimizedAudioLevel(int level) {
    if (auto* audio = GetAudioSettingAPI()) audio->SetOptimizedAudioLevel(level);
}

int GetSelectedAudioDevice(int role, Vek::CStringT<char>& id, Vek::CStringT<char>& name) {
    auto* device = AudioDevice();
    return device ? device->GetSelectedDevice(role, id, name) : 0;
}

bool IsSpeakerDeviceAvailable(bool* locked) {
    auto* device = AudioDevice();
    return device && device->IsSpeakerDeviceAvailable(locked);
}

bool IsMicDeviceAvailable(bool* locked) {
    auto* device = AudioDevice();
    return device && device->IsMicDeviceAvailable(locked);
}

void StopMicTest() {
    if (auto* audio = GetAudioSettingAPI()) audio->StopMicTest();
}

void StopSpeakerTest(std::uint32_t handle) {
    // Returning early lets a caller stop unconditionally, even when it holds no handle of a
    // started test.
    if (handle == kNoSpeakerTest) return;
    if (auto* audio = GetAudioSettingAPI()) audio->StopSpeakerTest(handle);
}

// Without an audio interface the result is 0 and handle stays as it was. Set it to kNoSpeakerTest
// before the call, so that a later StopSpeakerTest does not act on an old handle.
int StartSpeakerTest(const Vek::CStringT<char>& deviceId, std::uint32_t& handle, bool spatial) {
    auto* audio = GetAudioSettingAPI();
    return audio ? audio->StartSpeakerTest(deviceId, handle, spatial, 1.0f) : 0;
}

void SelectRingerDevice(const Vek::CStringT<char>& deviceId) {
    if (auto* device = AudioDevice()) device->SelectRingerDevice(deviceId);
}

void QueryDeviceVolumeControl(int role, bool& controllable) {
    if (auto* device = AudioDevice()) device->QueryDeviceVolumeControl(role, controllable);
}

bool IsVoicePrintRecorded(int entry) {
    auto* audio = GetAudioSettingAPI();
    return audio && audio->IsVoicePrintRecorded(entry);
}

bool QueryAudioSettingFlag213() {
    auto* audio = GetAudioSettingAPI();
    return audio && audio->QueryFlag(213);
}

namespace {

// The member pointer selects which list to read, so the speaker, microphone and ringer lists share
// one conversion.
void CopyDevices(void (IAudioDeviceAPI::*list)(std::vector<AudioDeviceInfo>&), std::vector<AudioDeviceItem>& out) {
    // Emptied before the device test, so a missing device gives an empty list and not the entries
    // of an earlier call.
    out.clear();
    auto* device = AudioDevice();
    if (!device) return;
    std::vector<AudioDeviceInfo> entries;
    (device->*list)(entries);
    for (const auto& e : entries) out.push_back(AudioDeviceItem{e.id, e.name, e.isCurrent, e.kind});
}

}  // namespace

void GetSpeakerDeviceList(std::vector<AudioDeviceItem>& out) { CopyDevices(&IAudioDeviceAPI::GetSpeakerDevices, out); }
void GetMicDeviceList(std::vector<AudioDeviceItem>& out) { CopyDevices(&IAudioDeviceAPI::GetMicDevices, out); }
void GetRingerDeviceList(std::vector<AudioDeviceItem>& out) { CopyDevices(&IAudioDeviceAPI::GetRingerDevices, out); }

// Video settings.

bool IsAlwaysDisplayParticipantName() {
    auto* device = VideoDevice();
    return device && device->IsAlwaysDisplayParticipantName();
}

bool IsHideNonVideoParticipants(bool* locked) {
    auto* device = VideoDevice();
    return device && device->IsHideNonVideoParticipants(locked);
}

// Falls back to -1, as the two integer settings below do, while the integer audio queries fall
// back to 0; callers must not treat the two alike.
int GetVideoRenderingMethod() {
    auto* video = GetVideoSettingAPI();
    return video ? video->GetRenderingMethod() : -1;
}

int GetVideoIntSetting219(bool* locked) {
    auto* video = GetVideoSettingAPI();
    return video ? video->GetIntSetting(219, locked) : -1;
}

int GetVideoIntSetting221(bool* locked) {
    auto* video = GetVideoSettingAPI();
    return video ? video->GetIntSetting(221, locked) : -1;
}

bool GetVideoWindowModeOption() {
    // Asks the active video interface, not the one the other video queries use.
    auto* video = GetActiveVideoSettingAPI();
    if (!video) return false;
    int first = 0;
    int second = 0;
    video->QueryWindowModeOption(first, second, 0);
    // Only the second value decides; it starts at 0, so it reads as off if the query leaves it
    // unwritten.
    return second != 0;
}

// Conference context.

bool QueryConfContextFlag251() { return ContextFlag(251, false); }

bool QueryConfContextFlag128() {
    // Reads the active context, which is why ContextFlag, bound to GetConfContext, is not used
    // here.
    IConfContext* context = GetActiveConfContext();
    return context && context->QueryFlag(128);
}

bool QueryConfContextFlag767() { return ContextFlag(767, false); }

bool IsAlwaysShowToolbar(bool* locked) {
    IConfContext* context = GetConfContext();
    return context && context->IsAlwaysShowToolbar(locked);
}

bool QueryWindowViewVisible() {
    IConfContext* context = GetConfContext();
    return context && context->IsWindowViewRowVisible();
}

bool QueryResetDisclaimerVisible() {
    IConfContext* context = GetConfContext();
    return context && context->IsResetDisclaimerRowVisible();
}

bool QueryNotesGate() {
    IConfFeatureAPI* features = ContextFeatures();
    return features && features->IsNotesGateOn();
}

bool QueryConfContextFlag922() { return ContextFlag(922, false); }
bool QueryConfContextFlag910() { return ContextFlag(910, false); }
bool QueryConfContextFlag912() { return ContextFlag(912, false); }
// Unlike its neighbours, this flag reads as set when there is no context.
bool QueryConfContextFlag915() { return ContextFlag(915, true); }
bool QueryConfContextFlag80() { return ContextFlag(80, false); }

bool QueryCCIEnabled() {
    IConfFeatureAPI* features = ContextFeatures();
    return features && features->IsCCIEnabled();
}

bool QueryActiveContextFlag352() {
    IConfContext* context = GetConfContext();
    if (!context) return false;
    // While the context reports instance type 4 as active, the flag is read from that instance's
    // context. If the instance or its context is null the answer is false, with no return to the
    // first context.
    if (context->IsInstType4Active()) {
        IVekConfInst* sub = GetConfInstOfInstType4();
        context = sub ? sub->GetConfContext() : nullptr;
        if (!context) return false;
    }
    return context->QueryFlag(352);
}

// Conference manager.

int GetInactiveMeetingAutoEndOption(bool* locked) {
    IVekConfMgrAPI* api = GetConfMgrAPI();
    if (!api) return 0;
    // The registry and its default holder may each be null; a gap anywhere gives 0 and leaves
    // locked unwritten.
    IConfInstRegistry* registry = api->GetConfInstRegistry();
    IConfInstHolder* holder = registry ? registry->GetDefaultHolder() : nullptr;
    return holder ? holder->GetInactiveMeetingAutoEndOption(locked) : 0;
}

bool QueryConfMgrAccountInfo164() {
    IVekConfMgrAPI* api = GetConfMgrAPI();
    if (!api) return false;
    Vek::CStringT<char> first;
    Vek::CStringT<char> second;
    Vek::CStringT<char> third;
    int kind = 0;
    api->QueryAccountInfo(first, second, third, kind);
    // Both conditions are needed: a non-empty first text with kind 99 still gives false. The
    // second and third texts are fetched only because the call takes them.
    return !first.IsEmpty() && kind != kAccountInfoNoAccount;
}

void TrackSettingTelemetry(int eventId, const Vek::CStringT<char>& value, const Vek::CStringT<char>& extra) {
    // Without a manager interface the report is dropped; nothing is queued for later.
    if (IVekConfMgrAPI* api = GetConfMgrAPI()) api->ReportSettingChange(eventId, value, extra);
}

// Others.

bool IsSilenceNotificationWhenSharing(bool* locked) {
    IShareOptionAPI* options = GetShareOptionAPI();
    return options && options->IsSilenceNotificationWhenSharing(locked);
}

void GetCurrentUserProfilePair(IPTUserProfile*& first, IPTUserProfile*& second) {
    IKTPTAppAPI* api = GetPTAppAPI();
    first = api ? api->GetCurrentUserProfile() : nullptr;
    // Both pointers are written on every call, and the second is always null, so callers must test
    // it before use.
    second = nullptr;
}

ns_hv_conf_universal_ui::INotesUniversalUiApi* GetNotesUniversalUiApi() {
    auto* root = GetConfUniversalUi();
    return root ? root->GetNotesApi() : nullptr;
}

bool IsNotesApiFlag9Set() {
    auto* notes = GetNotesUniversalUiApi();
    return notes && notes->QueryFlag(9);
}

int QueryNotesApiValue16() {
    auto* notes = GetNotesUniversalUiApi();
    return notes ? notes->QueryValue(16) : 0;
}

bool QueryWindowModePolicy(bool* locked) {
    // Starts at 0 so that a policy query which writes no value reads as off.
    int value = 0;
    Vek::QueryBooleanPolicyValueFromMemory(kWindowModePolicyId, value, locked, nullptr, nullptr);
    return value != 0;
}

bool IsNonMeetingNotesEnabled() {
    Vek::CStringT<char> toggleText;
    // The toggle counts only if the query returns non-zero and the text is "true" in any letter
    // case, so "True" passes and "1" does not.
    const bool toggle = Vek::QueryFeatureToggle(kNonMeetingNotesToggle, "web", toggleText) != 0 &&
                        EqualsIgnoringCase(toggleText.str(), "true");
    IKTPTAppAPI* api = GetPTAppAPI();
    if (!api) return false;
    IPTNotesService* notes = QueryModuleInterface65(GetPTAppModule55());
    if (!notes) return false;
    // Tested before the toggle is applied, so the toggle lifts only the account-type limit: with
    // notes available, type 4 gives true with the toggle on and false with it off; without them,
    // both give false.
    if (notes->GetNotesAvailability() != kNotesAvailable) return false;
    return toggle || api->GetAccountType() != kAccountTypeWithoutNonMeetingNotes;
}
