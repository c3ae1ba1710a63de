/*
 * Loads the room settings from policies, the user's profile and the conference context into states
 * that views can bind to, and stores user changes as policies. Values the user can edit are
 * assigned quietly on a read, so the storing handlers run for user changes and not for refreshes.
 * The handlers for the icon and auto detection also read the room icon settings again after
 * storing, so that dependent states follow.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_rooms/rooms_setting_data_model.h"

#include <cstdint>

#include <host/pt_app.h>

#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_policy_access.h"

namespace {

constexpr hpref::hPolicyId kAutoDetection = 110;
constexpr hpref::hPolicyId kPairRoomMode = 112;
constexpr hpref::hPolicyId kMeetingConnection = 113;
constexpr hpref::hPolicyId kRoomConnection = 114;
constexpr hpref::hPolicyId kCompanionAudio = 115;
constexpr hpref::hPolicyId kPairRoomIcon = 497;

// Bits count from 0 at the low end: word 0x100 with bit 8 shifts down to 1 and gives true. The bit
// must lie between 0 and 63, as a larger shift is undefined.
bool Bit(std::uint64_t word, int bit) { return ((word >> bit) & 1u) != 0; }

// May return null, so callers test the result before using it.
IPTUserProfile* CurrentProfile() {
    IPTUserProfile* profile = nullptr;
    IPTUserProfile* unused = nullptr;
    GetCurrentUserProfilePair(profile, unused);
    return profile;
}

}  // namespace

CRoomsSettingDataModel* CRoomsSettingDataModel::_instance = nullptr;

CRoomsSettingDataModel* CRoomsSettingDataModel::GetInstance() {
    if (!_instance) _instance = new CRoomsSettingDataModel();
    return _instance;
}

// Pointers taken earlier are invalid after this. The next GetInstance creates a new model with
// default values, which has to be initialised again.
void CRoomsSettingDataModel::ReleaseInstance() {
    delete _instance;
    _instance = nullptr;
}

CRoomsSettingDataModel::~CRoomsSettingDataModel() {
    // Nothing may be written back while the states are torn down.
    pairRoomIconItem.value.SetUpdate(nullptr);
    pairRoomMode.value.SetUpdate(nullptr);
    useAutoDetection.SetUpdate(nullptr);
    meetingConnectionBehavior.value.SetUpdate(nullptr);
    roomConnectionBehavior.value.SetUpdate(nullptr);
    companionAudioItem.value.SetUpdate(nullptr);
}

void CRoomsSettingDataModel::initializeState() {
    UpdateShowPairRoomFeature();
    UpdateHalvoRoomSettings();
}

void CRoomsSettingDataModel::UpdateShowPairRoomFeature() {
    IPTUserProfile* profile = CurrentProfile();
    // Without a profile, all these states keep their previous values, including those that come
    // from policies alone.
    if (!profile) return;
    const bool allowed = Bit(profile->QueryUserOptionsB(), 8);
    // With the policy true but bit 8 clear, the switch shows off and disabled, while the stored
    // policy stays true.
    pairRoomIconItem.value.SetWithoutNotify(setting_policy::QueryBool(kPairRoomIcon, true) && allowed);
    pairRoomIconItem.enabled.Set(allowed);
    useAutoDetection.SetWithoutNotify(setting_policy::QueryBool(kAutoDetection, false));
    // Anything but 1 becomes 0, so a stored 2 reads as 0 and one of the two radio buttons is
    // always selected.
    pairRoomMode.value.SetWithoutNotify(setting_policy::QueryInt(kPairRoomMode, 0) == 1 ? 1 : 0);
    // Comes last because it combines the two states assigned just above.
    showPairRoomOptions.Set(pairRoomIconItem.value.Get() && useAutoDetection.Get());
}

void CRoomsSettingDataModel::UpdateHREnabled() {
    // The state starts out as true, so the early exits must set false explicitly.
    if (!QueryConfContextFlag251()) {
        hrEnabled.Set(false);
        return;
    }
    IPTUserProfile* profile = CurrentProfile();
    if (!profile) {
        hrEnabled.Set(false);
        return;
    }
    const std::uint64_t a = profile->QueryUserOptionsA();
    const std::uint64_t c = profile->QueryUserOptionsC();
    hrEnabled.Set(Bit(a, 11) && Bit(c, 26));
}

// Reading assigns quietly, so a refresh after a policy change writes nothing back.
void CRoomsSettingDataModel::UpdateHalvoRoomSettings() {
    UpdateHREnabled();
    UpdateShowPairRoomFeature();
    companionAudioItem.value.SetWithoutNotify(setting_policy::QueryBool(kCompanionAudio, false));
    bool companionAvailable = false;
    // No context, or any answer other than the exact text "true", hides the row.
    if (IConfContext* context = GetConfContext())
        companionAvailable = context->QueryServerFeature("enable_hr_companion_audio", "web") == "true";
    companionAudioItem.visible.Set(companionAvailable);
    meetingConnectionBehavior.value.SetWithoutNotify(setting_policy::QueryInt(kMeetingConnection, 0));
    roomConnectionBehavior.value.SetWithoutNotify(setting_policy::QueryInt(kRoomConnection, 0));
}

void CRoomsSettingDataModel::initializeStateHandler() {
    // The policy is stored before the refresh because the refresh reads it back. Its quiet
    // assignment keeps this handler from calling itself.
    pairRoomIconItem.value.SetUpdate([this](const bool& on) {
        setting_policy::WriteBool(kPairRoomIcon, on);
        UpdateShowPairRoomFeature();
    });
    pairRoomMode.value.SetUpdate([](const int& mode) { setting_policy::WriteInt(kPairRoomMode, mode); });
    useAutoDetection.SetUpdate([this](const bool& on) {
        setting_policy::WriteBool(kAutoDetection, on);
        UpdateShowPairRoomFeature();
    });
    meetingConnectionBehavior.value.SetUpdate(
        [](const int& value) { setting_policy::WriteInt(kMeetingConnection, value); });
    roomConnectionBehavior.value.SetUpdate([](const int& value) { setting_policy::WriteInt(kRoomConnection, value); });
    companionAudioItem.value.SetUpdate([](const bool& on) { setting_policy::WriteBool(kCompanionAudio, on); });
}
