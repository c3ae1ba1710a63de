// The phone model's phone-audio settings: devices, ringer and volumes.
#include <algorithm>
#include <atomic>
#include <cmath>

#include <vekbase/logging.h>
#include <vekbiz/policy.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"

namespace {

// Each phone device is stored as a name and an id policy, plus a flag that makes it follow the
// system default. The ringer has no such flag, only the switch that turns a separate ringer on.
constexpr int kSpeakerNamePolicy = 744;
constexpr int kSpeakerIdPolicy = 745;
constexpr int kMicNamePolicy = 746;
constexpr int kMicIdPolicy = 747;
constexpr int kSpeakerSystemDefaultPolicy = 748;
constexpr int kMicSystemDefaultPolicy = 749;
constexpr int kSeparateRingerPolicy = 750;
constexpr int kRingerNamePolicy = 751;
constexpr int kRingerIdPolicy = 752;
constexpr int kIndependentAudioPolicy = 753;
constexpr int kPhoneAudioChangedEvent = 128;
// Value of the first dropdown entry. It stands for following the system and is not a device id, so
// it must not be looked up in a device list.
constexpr char kSystemDefault[] = "system-default";

// One refresh at a time in the process: a refresh that changes devices may
// make the host report another change while it runs.
std::atomic<bool> g_hotPlugRefreshRunning{false};

// The value starts at 0, so a query that leaves it untouched reads as false. The lock state is
// handed out only to callers that pass a pointer for it.
bool PolicyBool(int id, bool* locked = nullptr) {
    int value = 0;
    bool isLocked = false;
    Vek::QueryBooleanPolicyValueFromMemory(id, value, &isLocked, nullptr, nullptr);
    if (locked) *locked = isLocked;
    return value != 0;
}

std::string PolicyText(int id) {
    Vek::CStringT<char> value;
    Vek::QueryStringPolicyValueFromMemory(id, value, nullptr, nullptr, nullptr);
    return value.str();
}

void WriteText(int id, const std::string& value) { Vek::UpdateUserSettingAsString(id, value, 1, nullptr); }

// Kind 0 means speakers and any other value microphones, the convention of every method here that
// takes a kind. Nothing is cached: two calls within one method may see different lists if a device
// comes or goes in between.
std::vector<AudioDeviceItem> Devices(int kind) {
    std::vector<AudioDeviceItem> devices;
    if (kind == 0) GetSpeakerDeviceList(devices);
    else GetMicDeviceList(devices);
    return devices;
}

bool HasDevice(const std::vector<AudioDeviceItem>& devices, const std::string& id) {
    return std::any_of(devices.begin(), devices.end(), [&](const AudioDeviceItem& d) { return d.id.str() == id; });
}

// Maps the slider's 0 to 1 onto the host's 0 to 255, rounding to nearest: 0.5 gives 127.5 + 0.5 =
// 128, and 1.0 gives 255.5, cut to 255. The clamp comes first because converting a negative float
// to unsigned is undefined.
unsigned int ToHostVolume(float v) {
    const float clamped = std::clamp(v, 0.0f, 1.0f);
    return static_cast<unsigned int>(clamped * 255.0f + 0.5f);
}

}  // namespace

// Takes the first device marked as current. On false, id and name keep whatever they held, so
// callers must pass empty strings or clear them first.
bool CPhoneSettingDataModel::GetSystemDefaultAudioDevice(int kind, std::string& id, std::string& name) {
    for (const auto& d : Devices(kind)) {
        if (d.isCurrent != 0) {
            id = d.id.str();
            name = d.name.str();
            return true;
        }
    }
    return false;
}

// Resolves the speaker the phone really uses: the stored one if it is chosen and still plugged in,
// else the system default. Both outputs end up empty when there is no default either.
void CPhoneSettingDataModel::GetPhoneSpeakerSelection(std::string& id, std::string& name) {
    if (!PolicyBool(kSpeakerSystemDefaultPolicy)) {
        id = PolicyText(kSpeakerIdPolicy);
        name = PolicyText(kSpeakerNamePolicy);
        const auto devices = Devices(0);
        auto it = std::find_if(devices.begin(), devices.end(), [&](const AudioDeviceItem& d) { return d.id.str() == id; });
        // The test for an empty id keeps a missing choice from matching a device that reports an
        // empty id.
        if (!id.empty() && it != devices.end()) {
            // The stored name wins; the device's own name only fills a gap.
            if (name.empty()) name = it->name.str();
            return;
        }
    }
    // Needed because the lookup below leaves its outputs alone on failure, and the id of an
    // unplugged device would otherwise be returned.
    id.clear();
    name.clear();
    GetSystemDefaultAudioDevice(0, id, name);
}

// Following the default is resolved to the device current at this moment. Otherwise the stored
// pair is returned as it is, without a look at the device list.
void CPhoneSettingDataModel::GetPhoneMicrophoneSelection(std::string& id, std::string& name) {
    if (PolicyBool(kMicSystemDefaultPolicy)) {
        id.clear();
        name.clear();
        GetSystemDefaultAudioDevice(1, id, name);
        return;
    }
    id = PolicyText(kMicIdPolicy);
    name = PolicyText(kMicNamePolicy);
}

void CPhoneSettingDataModel::InitPhoneAudioSettingsUI() {
    phoneAudioFlag1.Set(false);
    phoneAudioFlag2.Set(true);
    phoneAudioFlag3.Set(false);
    PopulatePhoneAudioSettingsDeviceLists();
    auto* api = GetSIPAudioSettingAPI();
    for (int kind : {0, 1}) {
        PhoneAudioDeviceBlock& block = kind == 0 ? phoneAudioSpeaker : phoneAudioMicrophone;
        block.flag1.Set(true);
        block.flag2.SetWithoutNotify(false);
        block.level.Set(0.0f);
        // The speaker slider is always usable; the microphone slider is usable only while the
        // independent audio policy is off.
        block.volumeEnabled.Set(kind == 0 ? true : !PolicyBool(kIndependentAudioPolicy));
        unsigned int volume = 0;
        // A getter that reports failure counts as 0, whatever it may have written; without the API
        // the 0 set above stands.
        if (api && !(kind == 0 ? api->GetSpeakerVolume(volume) : api->GetMicVolume(volume))) volume = 0;
        // Set quietly, so that loading the host's level is not taken for a user's move and sent
        // back. The scale matches ToHostVolume: 128 becomes about 0.502, which converts back to
        // 128.
        block.volume.SetWithoutNotify(static_cast<float>(volume) / 255.0f);
    }
}

// Entry 0 is "Same as system" and the devices follow, with labels and values kept parallel. The
// selection is 0 when following the system, the stored device when it is listed, the current
// device when the stored one is gone, and 0 in the remaining cases.
void CPhoneSettingDataModel::PopulatePhoneAudioDeviceDropdown(int kind, int followDefaultPolicy, int idPolicy,
                                                              PhoneAudioDeviceBlock& block) {
    bool locked = false;
    const bool followDefault = PolicyBool(followDefaultPolicy, &locked);
    const std::string storedId = PolicyText(idPolicy);
    const auto devices = Devices(kind);
    std::string defaultId;
    std::string defaultName;
    const bool hasDefault = GetSystemDefaultAudioDevice(kind, defaultId, defaultName);

    std::list<std::string> labels{defaultName.empty() ? "Same as system" : "Same as system (" + defaultName + ")"};
    std::list<std::string> values{kSystemDefault};
    int selected = 0;
    bool storedFound = false;
    int defaultIndex = -1;
    for (const auto& d : devices) {
        // The size before the push is the index the new entry gets, so the first device has index
        // 1.
        const int index = static_cast<int>(values.size());
        labels.push_back(d.name.str());
        values.push_back(d.id.str());
        if (!followDefault && d.id.str() == storedId && !storedFound) {
            storedFound = true;
            selected = index;
        }
        if (d.isCurrent != 0 && defaultIndex < 0) defaultIndex = index;
    }
    // Device indexes start at 1, so a default index above 0 means a current device was seen in the
    // list. This changes only what is shown; the stored id is rewritten by
    // RepointMissingSpecificPhoneDeviceToDefault.
    const bool fallbackToDefault = !followDefault && !storedId.empty() && !storedFound && hasDefault && defaultIndex > 0;
    if (fallbackToDefault) selected = defaultIndex;
    HUI_LOG(logging::LOG_INFO) << "[PhoneAudioSeparate] dropdown type=" << (kind == 1 ? "mic" : "spk")
                               << " useSysDef=" << followDefault << " storedIdEmpty=" << storedId.empty()
                               << " storedFound=" << storedFound << " fallbackToDefault=" << fallbackToDefault
                               << " selectedIndex=" << selected << ", systemDefaultDeviceName = {E}" << defaultName
                               << "{/E} ";
    block.device.labels.SetWithoutNotify(labels);
    block.device.values.SetWithoutNotify(values);
    // The list always has its "Same as system" entry, so visibility goes by the devices themselves
    // and by the lock on the follow-default policy.
    block.device.visible.Set(!devices.empty() && !locked);
    block.device.selectedIndex.SetWithoutNotify(selected);
}

// Runs on page entry and again after each hot-plug while the page is open. It is not a pure read:
// the ringer part may write a new ringer into the policies.
void CPhoneSettingDataModel::PopulatePhoneAudioSettingsDeviceLists() {
    PopulatePhoneAudioDeviceDropdown(0, kSpeakerSystemDefaultPolicy, kSpeakerIdPolicy, phoneAudioSpeaker);
    PopulatePhoneAudioDeviceDropdown(1, kMicSystemDefaultPolicy, kMicIdPolicy, phoneAudioMicrophone);

    bool ringerLocked = false;
    const bool separateRinger = PolicyBool(kSeparateRingerPolicy, &ringerLocked);
    // In this pair and the independent audio pair below, second carries the switch's value and
    // first tells whether the user may change it.
    phoneAudioSeparateRinger.second.SetWithoutNotify(separateRinger);

    // The speaker in use is resolved first because the ringer list must leave it out: a separate
    // ringer has to be another device.
    std::string speakerId;
    std::string speakerName;
    GetPhoneSpeakerSelection(speakerId, speakerName);
    HUI_LOG(logging::LOG_INFO) << "[PopulatePhoneAudioSettingsDeviceLists] phone speaker id=" << speakerId
                               << ", phoneSpeakerDeviceName = {E}" << speakerName << "{/E} ";
    const std::string ringerId = PolicyText(kRingerIdPolicy);
    std::list<std::string> labels;
    std::list<std::string> values;
    int selected = -1;
    std::string firstId;
    std::string firstName;
    for (const auto& d : Devices(0)) {
        // A match by id or by name is enough, so a second device with the speaker's name is left
        // out as well. Empty values are ignored, or an unresolved speaker would hide devices
        // without a name.
        if ((!speakerId.empty() && d.id.str() == speakerId) || (!speakerName.empty() && d.name.str() == speakerName))
            continue;
        if (values.empty()) {
            firstId = d.id.str();
            firstName = d.name.str();
        }
        if (d.id.str() == ringerId && selected < 0) selected = static_cast<int>(values.size());
        labels.push_back(d.name.str());
        values.push_back(d.id.str());
    }
    // Replaces a stored ringer that is no longer on offer. If the ringer is B and B becomes the
    // speaker, the list is A and C, selected stays -1, and A is stored. A locked policy is left as
    // it is.
    if (separateRinger && selected < 0 && !ringerLocked && !values.empty()) {
        WriteText(kRingerIdPolicy, firstId);
        WriteText(kRingerNamePolicy, firstName);
    }
    const bool selectable = !values.empty() && !ringerLocked;
    phoneAudioSeparateRinger.first.Set(selectable);
    phoneAudioRinger.visible.Set(selectable);
    phoneAudioRinger.labels.SetWithoutNotify(labels);
    phoneAudioRinger.values.SetWithoutNotify(values);
    // Index 0 agrees with the device just stored above. With the separate ringer off it is only a
    // display value and nothing is written.
    phoneAudioRinger.selectedIndex.SetWithoutNotify(selected < 0 ? 0 : selected);

    bool independentLocked = false;
    const bool independent = PolicyBool(kIndependentAudioPolicy, &independentLocked);
    phoneAudioIndependent.second.SetWithoutNotify(independent);
    phoneAudioIndependent.first.Set(!independentLocked);
}

// The override with the phone's devices is in place before OnSelect starts the audio panel. The
// page flag goes up before the device watcher is installed, because the refresh it calls updates
// the lists only while that flag is true.
void CPhoneSettingDataModel::EnterPhoneAudioSettingsPage() {
    InitPhoneAudioSettingsUI();
    auto* audio = CAudioPanelDataModel::GetInstance();
    audio->Initialize();
    std::string speakerId, speakerName, micId, micName;
    GetPhoneSpeakerSelection(speakerId, speakerName);
    GetPhoneMicrophoneSelection(micId, micName);
    audio->SetPhoneAudioTestOverride(true, speakerId, micId);
    audio->OnSelect();
    phoneAudioPageOpen.Set(true);
    // Entering again must not install the functions twice.
    watchedDeviceChange_.SetUpdate(nullptr);
    watchedSpeakerVolume_.SetUpdate(nullptr);
    watchedMicrophoneVolume_.SetUpdate(nullptr);
    watchedDeviceChange_ = audio->deviceChangeCounter;
    watchedDeviceChange_.SetUpdate([this] { RefreshPhoneAudioDevicesOnHotPlug(); });
    // The volume watchers are attached after the host's levels were loaded, so from here on a
    // change of the property is passed to the host.
    watchedSpeakerVolume_ = phoneAudioSpeaker.volume;
    watchedSpeakerVolume_.SetUpdate([this](float v) { SetPhoneAudioSpeakerVolume(v); });
    watchedMicrophoneVolume_ = phoneAudioMicrophone.volume;
    watchedMicrophoneVolume_.SetUpdate([this](float v) { SetPhoneAudioMicrophoneVolume(v); });
}

// Undoes the entry once; a second call returns at the flag. The watchers go first, so nothing that
// follows can start a refresh or a volume write through them.
void CPhoneSettingDataModel::ExitPhoneAudioSettingsPage() {
    if (!phoneAudioPageOpen.Get()) return;
    watchedDeviceChange_.SetUpdate(nullptr);
    watchedSpeakerVolume_.SetUpdate(nullptr);
    watchedMicrophoneVolume_.SetUpdate(nullptr);
    auto* audio = CAudioPanelDataModel::GetInstance();
    audio->OnUnSelect();
    audio->SetPhoneAudioTestOverride(false, "", "");
    phoneAudioPageOpen.Set(false);
}

void CPhoneSettingDataModel::SetPhoneAudioSpeakerVolume(float v) {
    if (auto* api = GetSIPAudioSettingAPI()) api->SetSpeakerVolume(ToHostVolume(v));
}

void CPhoneSettingDataModel::SetPhoneAudioMicrophoneVolume(float v) {
    if (auto* api = GetSIPAudioSettingAPI()) api->SetMicVolume(ToHostVolume(v));
}

// Copies the current default into the stored pair; the caller has already checked that the device
// follows the system. True means something was written, which is what decides whether the host is
// told.
bool CPhoneSettingDataModel::SyncSystemDefaultPhoneDevice(int kind, int idPolicy, int namePolicy) {
    std::string id;
    std::string name;
    if (!GetSystemDefaultAudioDevice(kind, id, name)) return false;
    // Both must match: the same id under a new name still counts as a change.
    if (PolicyText(idPolicy) == id && PolicyText(namePolicy) == name) return false;
    WriteText(idPolicy, id);
    WriteText(namePolicy, name);
    return true;
}

// The counterpart for a device the user picked. The follow-default flag stays off and the old id
// is overwritten, so plugging the old device in again does not bring it back.
bool CPhoneSettingDataModel::RepointMissingSpecificPhoneDeviceToDefault(int kind, int followDefaultPolicy, int idPolicy,
                                                                        int namePolicy) {
    if (PolicyBool(followDefaultPolicy)) return false;
    const std::string storedId = PolicyText(idPolicy);
    if (storedId.empty() || HasDevice(Devices(kind), storedId)) return false;
    std::string id;
    std::string name;
    // With no default to move to, the stored choice is kept and a later refresh can try again.
    if (!GetSystemDefaultAudioDevice(kind, id, name)) return false;
    HUI_LOG(logging::LOG_INFO) << "RepointMissingSpecificPhoneDeviceToDefault: stored Phone device gone, repointing, "
                                  "defaultName = {E}"
                               << name << "{/E} ";
    WriteText(idPolicy, id);
    WriteText(namePolicy, name);
    return true;
}

// Brings the stored devices up to date whether or not the page is open, then notifies, and only
// then redraws, since the lists and the override are built from those policies.
void CPhoneSettingDataModel::RefreshPhoneAudioDevicesOnHotPlug() {
    // The exchange tests and sets in one step. A nested call returns without clearing the flag,
    // which belongs to the outer call. Any return added below must clear it too, or every later
    // refresh would be skipped.
    if (g_hotPlugRefreshRunning.exchange(true)) {
        HUI_LOG(logging::LOG_INFO) << "RefreshPhoneAudioDevicesOnHotPlug: skipped, refresh already in progress (reentrancy)";
        return;
    }
    bool changed = false;
    if (PolicyBool(kSpeakerSystemDefaultPolicy))
        changed |= SyncSystemDefaultPhoneDevice(0, kSpeakerIdPolicy, kSpeakerNamePolicy);
    if (PolicyBool(kMicSystemDefaultPolicy)) changed |= SyncSystemDefaultPhoneDevice(1, kMicIdPolicy, kMicNamePolicy);
    // For one device either the sync or this call can write, never both: the sync needs the
    // follow-default flag on, this one needs it off.
    changed |= RepointMissingSpecificPhoneDeviceToDefault(0, kSpeakerSystemDefaultPolicy, kSpeakerIdPolicy,
                                                          kSpeakerNamePolicy);
    changed |= RepointMissingSpecificPhoneDeviceToDefault(1, kMicSystemDefaultPolicy, kMicIdPolicy, kMicNamePolicy);
    HUI_LOG(logging::LOG_INFO) << "RefreshPhoneAudioDevicePolicyAndNotifySip: changed=" << changed << " ";
    if (changed) HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(kPhoneAudioChangedEvent));
    if (!phoneAudioPageOpen.Get()) {
        HUI_LOG(logging::LOG_INFO)
            << "RefreshPhoneAudioDevicesOnHotPlug: policy refreshed, UI skipped (not on Phone audio detail page)";
    } else {
        PopulatePhoneAudioSettingsDeviceLists();
        ReapplyPhoneAudioTestOverride();
    }
    g_hotPlugRefreshRunning = false;
}

// Resolves the devices anew, since a followed default may have moved. The guard keeps the override
// off once ExitPhoneAudioSettingsPage has cleared it.
void CPhoneSettingDataModel::ReapplyPhoneAudioTestOverride() {
    if (!phoneAudioPageOpen.Get()) return;
    std::string speakerId, speakerName, micId, micName;
    GetPhoneSpeakerSelection(speakerId, speakerName);
    GetPhoneMicrophoneSelection(micId, micName);
    CAudioPanelDataModel::GetInstance()->SetPhoneAudioTestOverride(true, speakerId, micId);
}
