// The ringtones of the notifications model: the catalogue with its built-in
// default entry, the stored choice of each kind, and the previews.
#include <Velum/app_system.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h"

namespace {

using Model = CNotifSoundsSettingDataModel;

// Upper bound in bytes for the bundle path that DefaultRingtonePath works on.
constexpr std::size_t kMaxBundlePath = 1024;

// Windows language id -> the host's catalogue language code.
unsigned int CatalogueLanguageCode(int languageId) {
    static constexpr std::pair<int, unsigned int> kCodes[] = {
        {1031, 7},  {1033, 1},  {1036, 6},  {1040, 11}, {1041, 4},  {1042, 10}, {1043, 16},
        {1045, 14}, {1049, 9},  {1053, 17}, {1055, 13}, {1057, 15}, {1066, 12}, {2052, 2},
        {2070, 8},  {3076, 3},  {3082, 5},
    };
    // A linear scan for an exact id: 1033 gives 1 and 1031 gives 7. A language that is not in the
    // table gives 0.
    for (const auto& [id, code] : kCodes)
        if (id == languageId) return code;
    return 0;
}

// The size test comes first because std::equal reads as many bytes from b as a has. The casts keep
// bytes above 127 from reaching std::tolower as negative values, which would be undefined.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The built-in default sound lies beside the application bundle.
std::string DefaultRingtonePath() {
    std::string bundle;
    if (VHVApplication* app = VHVApplication::Shared()) bundle = app->MainBundlePath();
    // The cut to 1024 bytes comes before the separator search, so for a longer path the folder is
    // taken from what is left.
    if (bundle.size() > kMaxBundlePath) bundle.resize(kMaxBundlePath);
    // Both separator styles are accepted: "/Apps/X.app" gives "/Apps/ring.pcm". A path without a
    // separator, as when there is no application object, gives "/ring.pcm".
    const auto cut = bundle.find_last_of("/\\");
    const std::string folder = cut == std::string::npos ? std::string() : bundle.substr(0, cut);
    return folder + "/ring.pcm";
}

}  // namespace

// Pairs the kinds that have one ringtone per account with the model's own members. The pointers
// are valid as long as the model lives. kContact is left out because contact ringtones are a keyed
// list of their own. UpdateRingtoneList and OnAudioChanged both walk this table, so a kind added
// here gets its selection and its stop signal together.
std::vector<std::pair<Model::RingToneType, Model::RingtoneData*>> Model::FixedRingtones() {
    return {{kVideoCall, &videoCallRingtone},
            {kSharedLineGroup, &sharedLineGroupRingtone},
            {kCallQueue, &callQueueRingtone},
            {kSharedLineAppearance, &sharedLineAppearanceRingtone},
            {kContactCenter, &contactCenterRingtone}};
}

void Model::InitRingTone() {
    UpdateRingtoneVolume();
    UpdateCallWaitingVolume();
    UpdateRingtoneList();
}

void Model::InitLoadRingtoneConfig() {
    IRingtoneAPI* ringtones = GetRingtoneAPI();
    // A configuration that is already loaded is kept, so initialising the page again does not load
    // it twice.
    if (!ringtones || ringtones->IsConfigLoaded() != 0) return;
    Vek::CStringT<char> account;
    if (IVekConfMgrAPI* confMgr = GetConfMgrAPI()) {
        Vek::CStringT<char> second;
        Vek::CStringT<char> third;
        int kind = 0;
        confMgr->QueryAccountInfo(account, second, third, kind);
    }
    // Without a conference manager the account is still empty here, and the load is asked for all
    // the same.
    ringtones->LoadConfig(account);
}

// Read silently: a notifying Set would run the item's update function, which writes the volume
// back to the service and sends event 223.
void Model::UpdateRingtoneVolume() {
    if (IRingtoneAPI* ringtones = GetRingtoneAPI()) ringtoneVolumeItem.value.SetWithoutNotify(ringtones->GetRingtoneVolume());
}

void Model::UpdateCallWaitingVolume() {
    if (IRingtoneAPI* ringtones = GetRingtoneAPI())
        callWaitingVolumeItem.value.SetWithoutNotify(ringtones->GetCallWaitingVolume());
}

void Model::GetRingToneInfo(std::vector<HalvoRingtone::tagRingtoneData>& out) {
    IRingtoneAPI* ringtones = GetRingtoneAPI();
    if (!ringtones) return;
    // The catalogue is read right after the request, with whatever it holds by then. If that is
    // nothing, UpdateRingtoneList falls back to the built-in entry.
    if (ringtones->IsRingtoneListAvailable() == 0) {
        const int language = HUIClientMgr::getInstance()->GetLanguageID();
        ringtones->RequestRingtones(Vek::CStringT<char>(ringtoneLoadKey.Get()), CatalogueLanguageCode(language));
    }
    std::vector<HalvoRingtone::tagRingtoneData*> catalogue;
    ringtones->GetRingtones(catalogue);
    // The caller's vector is cleared here, past the service check, so without a ringtone service
    // it keeps what it had.
    out.clear();
    // Entries are copied by value, so the result does not hang on the service's pointers.
    for (const auto* entry : catalogue)
        if (entry) out.push_back(*entry);
}

void Model::UpdateRingtoneList() {
    std::vector<HalvoRingtone::tagRingtoneData> catalogue;
    GetRingToneInfo(catalogue);
    if (!catalogue.empty()) {
        ringtonesNotDownloaded.Set(false);
        ringtoneList.Set(catalogue);
    } else {
        // With no catalogue the list holds just the built-in sound, and the lookups below come out
        // at index 0, by match or by fallback.
        ringtonesNotDownloaded.Set(true);
        defaultRingtone.path = DefaultRingtonePath();
        defaultRingtone.name = "Default";
        ringtoneList.Set(std::vector<HalvoRingtone::tagRingtoneData>{defaultRingtone});
    }
    // The indexes come after ringtoneList is set, because GetSelectRingtoneIndex searches that
    // state. Done earlier, they would point into the previous list.
    for (auto& [type, data] : FixedRingtones()) data->selectedIndex.Set(GetSelectRingtoneIndex(type, ""));
    std::vector<hui::any> contacts;
    for (const hui::any& entry : contactRingtones.Get()) {
        const RingtoneData* data = entry.get_if<RingtoneData>();
        // An entry of another type is skipped and so drops out of the rebuilt list.
        if (!data) continue;
        RingtoneData copy = *data;
        copy.selectedIndex.Set(GetSelectRingtoneIndex(kContact, data->key));
        contacts.push_back(hui::any(copy));
    }
    contactRingtones.Set(contacts);
}

Vek::CStringT<char> Model::GetRingtonesFromCache(RingToneType type, const Vek::CStringT<char>& key) {
    Vek::CStringT<char> id;
    IRingtoneAPI* ringtones = GetRingtoneAPI();
    IRingtoneLineStore* store = ringtones ? ringtones->GetLineStore() : nullptr;
    // The line store is required for all kinds, even for the two read from the ringtone service
    // itself. Without it the id stays empty.
    if (!store) return id;
    switch (type) {
        case kVideoCall: id = ringtones->GetVideoCallRingtone(); break;
        case kContact: store->ReadContactRingtone(key, id); break;
        case kSharedLineGroup: store->ReadSharedLineGroupRingtone(id); break;
        case kCallQueue: store->ReadCallQueueRingtone(id); break;
        case kSharedLineAppearance: store->ReadSharedLineAppearanceRingtone(id); break;
        case kContactCenter: id = ringtones->GetContactCenterRingtone(); break;
        default: break;
    }
    // A kind with nothing stored, or one the switch does not list, takes the service's default id.
    if (id.IsEmpty()) id = ringtones->GetDefaultRingtoneId();
    return id;
}

// Turns the stored id into a position in ringtoneList. With ids "x" and "abc", a stored "ABC"
// gives 1. An id that is not listed gives 0, the first entry, and among equal ids the first wins.
int Model::GetSelectRingtoneIndex(RingToneType type, const std::string& key) {
    const std::string stored = GetRingtonesFromCache(type, Vek::CStringT<char>(key)).str();
    const auto& list = ringtoneList.Get();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (EqualsIgnoringCase(list[i].id.str(), stored)) return static_cast<int>(i);
    return 0;
}

// The writing counterpart of GetRingtonesFromCache. The key matters for kContact alone. 0 comes
// back when there is no store or the kind is not listed, otherwise the service's own result.
int Model::SyncRingtones2db(RingToneType type, const Vek::CStringT<char>& id, const Vek::CStringT<char>& key) {
    IRingtoneAPI* ringtones = GetRingtoneAPI();
    IRingtoneLineStore* store = ringtones ? ringtones->GetLineStore() : nullptr;
    if (!store) return 0;
    switch (type) {
        case kVideoCall: return ringtones->StoreVideoCallRingtone(id);
        case kContact: return store->StoreContactRingtone(key, id);
        case kSharedLineGroup: return store->StoreSharedLineGroupRingtone(id);
        case kCallQueue: return store->StoreCallQueueRingtone(id);
        case kSharedLineAppearance: return store->StoreSharedLineAppearanceRingtone(id);
        case kContactCenter: return ringtones->StoreContactCenterRingtone(id);
        default: return 0;
    }
}

bool Model::StartPlayRingtone(const Vek::CStringT<char>& path, unsigned int& soundId, float volume) {
    IAudioSettingAPI* audio = GetAudioSettingAPI();
    return audio && audio->PlaySoundFile(path, soundId, volume) != 0;
}

bool Model::StopPlayRingtone(unsigned int soundId) {
    IAudioSettingAPI* audio = GetAudioSettingAPI();
    return audio && audio->StopSound(soundId) != 0;
}

void Model::OnStartPlayRingtone(const Vek::CStringT<char>& path) {
    IRingtoneAPI* ringtones = GetRingtoneAPI();
    IRingtonePlayer* player = ringtonePlayer.Get();
    if (!ringtones || !player) return;
    // The player works on a copy of the current id, which is stored back after the call so that
    // OnStopPlayRingtone and OnAudioChanged can recognise the sound.
    unsigned int id = playingRingtoneId;
    player->StartPlayRingtone(path, id, ringtones->GetRingtoneVolume());
    playingRingtoneId = id;
}

void Model::OnStopPlayRingtone() {
    IRingtonePlayer* player = ringtonePlayer.Get();
    if (!player) return;
    player->StopPlayRingtone(playingRingtoneId);
    // Resetting the id makes a later stop report for this sound end at the first test of
    // OnAudioChanged.
    playingRingtoneId = kNoRingtonePlaying;
}

void Model::StopRingtone() {
    OnStopPlayRingtone();
    previewingRingtoneTitle.Set(std::string());
}

bool Model::DownloadRingtone() { return ringtonesNotDownloaded.Get(); }

void Model::OnRingtonePlaybackStopped(const Vek::CStringT<char>& path) { (void)path; }

bool Model::OnAudioDeviceStatusChanged(int cmd, unsigned int a, unsigned int b) {
    (void)a;
    // Command 0 alone is passed on, with b as the sound id. Other commands are ignored but still
    // answered with true.
    if (cmd == 0) OnAudioChanged(0, b);
    return true;
}

void Model::OnAudioChanged(unsigned int a, unsigned int soundId) {
    (void)a;
    // Reports about sounds other than the current preview are ignored.
    if (playingRingtoneId == kNoRingtonePlaying || playingRingtoneId != soundId) return;
    // The id is reset before the ticks change, so code that reacts to a tick already finds no
    // preview playing.
    playingRingtoneId = kNoRingtonePlaying;
    // The tick's value has no meaning of its own; flipping it guarantees a change, which is the
    // signal.
    for (auto& [type, data] : FixedRingtones()) data->playbackStoppedTick.Set(!data->playbackStoppedTick.Get());
    // Iterates over a copy of the list, so an observer may replace contactRingtones while the loop
    // runs.
    const std::vector<hui::any> contacts = contactRingtones.Get();
    for (const hui::any& entry : contacts) {
        if (const RingtoneData* data = entry.get_if<RingtoneData>()) {
            hui::State<bool> tick = data->playbackStoppedTick;
            tick.Set(!tick.Get());
        }
    }
}
