/*
 * Loads the notification settings from policies, the user profile and the client's services into
 * observable states, and carries changes back. Switch and index values are loaded silently, so
 * loading does not run the write-back functions that initializeStateHandler installs; a later
 * change goes from its state to a policy, a service or a setting event. Do-not-disturb times are
 * indexes into text lists kept by CNotiPanelViewHelper, which initializeState attaches before the
 * first reading. The list of detected apps is rebuilt as a whole from the product list, the saved
 * choices and the notes service.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h"

#include <iterator>
#include <list>

#include <hUI/environment.h>
#include <json/json.h>
#include <vekbiz/app_services.h>
#include <vekbiz/policy.h>
#include <vekbase/logging.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/hui_resource.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/json_auto_converter.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/noti_panel_view_helper.h"

namespace {

constexpr hpref::hPolicyId kAutoDetectedVoicePolicy = 149;
constexpr hpref::hPolicyId kUserProductChoicesPolicy = 150;
constexpr hpref::hPolicyId kProductListPolicy = 151;
constexpr hpref::hPolicyId kUpcomingMeetingsPolicy = 24;
constexpr hpref::hPolicyId kEarlyStartPolicy = 161;
constexpr hpref::hPolicyId kChatSoundPolicy = 348;
constexpr hpref::hPolicyId kHideIncomingPhonePolicy = 593;
constexpr hpref::hPolicyId kHideIncomingCallsOnCallPolicy = 594;
constexpr hpref::hPolicyId kOpenNewChatWindowPolicy = 696;
constexpr hpref::hPolicyId kReminderMinutesPolicy = 709;
constexpr hpref::hPolicyId kUpcomingMeetingsScopePolicy = 710;
constexpr hpref::hPolicyId kPolicy720 = 720;
constexpr hpref::hPolicyId kMessagePreviewPolicy = 721;
constexpr hpref::hPolicyId kNewChatMessagesLockPolicy = 732;
constexpr char kProductListToggle[] = "os_recording_whitelist";
constexpr char kOwnProductKey[] = "halvo";
constexpr int kNotesServiceAppListText = 17;
constexpr std::uint64_t kNewRecordingsOptionBit = std::uint64_t(1) << 28;

// Reminder lead times by index.
constexpr int kReminderMinutes[] = {0, 1, 2, 5, 10, 15};

// Policy and service texts come from outside: bounded in size and nesting,
// and nothing JsonCpp throws leaves the library.
bool ParseJson(const std::string& text, Json::Value& out) { return json_auto::ParseText(text, out); }

// The query's success is not reported, so a caller cannot tell a policy that is not set from one
// that holds an empty text.
std::string StringPolicy(hpref::hPolicyId id) {
    Vek::CStringT<char> value;
    Vek::QueryStringPolicyValueFromMemory(id, value, nullptr, nullptr, nullptr);
    return value.str();
}

std::string ProductListText() {
    // The policy wins over the feature toggle; the toggle is asked only when the policy gives no
    // text.
    std::string text = StringPolicy(kProductListPolicy);
    if (!text.empty()) return text;
    Vek::CStringT<char> toggle;
    if (Vek::QueryFeatureToggle(Vek::CStringT<char>(kProductListToggle), Vek::CStringT<char>("web"), toggle)) {
        return toggle.str();
    }
    return {};
}

// The notes service's own on/off value for the detection.
int NotesServiceDetectionValue() {
    auto* notes = GetNotesUniversalUiApi();
    // Without the notes service the detection counts as 0, that is off.
    return notes ? notes->QueryValue(15) : 0;
}

// The notes service's per-app list: key -> detection on.
std::map<std::string, bool> NotesServiceAppList() {
    std::map<std::string, bool> out;
    auto* notes = GetNotesUniversalUiApi();
    if (!notes) return out;
    Json::Value list;
    if (!ParseJson(notes->QueryText(kNotesServiceAppListText).str(), list) || !list.isArray()) return out;
    for (const Json::Value& entry : list) {
        // The object test has to come first, since JsonCpp does not allow member access by name on
        // other values. Entries with a missing or wrongly typed field are skipped, and of two
        // entries with the same key the later one counts.
        if (!entry.isObject() || !entry["key"].isString() || !entry["value"].isBool()) continue;
        const std::string key = entry["key"].asString();
        if (!key.empty()) out[key] = entry["value"].asBool();
    }
    return out;
}

void WriteBool(hpref::hPolicyId id, bool v) {
    const int value = v ? 1 : 0;
    Vek::UpdateUserSettingAsBoolean(id, value, 1, nullptr);
}

void WriteInt(hpref::hPolicyId id, int v) { Vek::UpdateUserSettingAsInt32(id, v, 1, nullptr); }

void SendEvent(int event) { HUIClientMgr::NotifyEvent(HUINewSettingEvent(event)); }

template <class T>
void SendEvent(int event, T value) {
    hui::any payload(value);
    HUIClientMgr::NotifyEvent(HUINewSettingEvent(event), payload);
}

// Reads a boolean policy with its lock into a switch: checked by `checked`, enabled = not locked.
template <class Checked>
void ReadSwitch(hpref::hPolicyId id, int fallback, BoolSettingItemState& item, Checked checked) {
    int value = fallback;
    bool locked = false;
    Vek::QueryBooleanPolicyValueFromMemory(id, value, &locked, nullptr, nullptr);
    // The caller decides what counts as on: a stored 2 switches an item on under the nonZero test
    // and off under the one test. Both states are set silently, so reading a policy does not write
    // it back.
    item.value.SetWithoutNotify(checked(value));
    item.enabled.SetWithoutNotify(!locked);
}

IConfAccount* ContextAccount() {
    IConfContext* context = GetConfContext();
    return context ? context->GetAccount() : nullptr;
}

// Numbers the models from 1 upwards, so a callback can tell its own model from a later one even if
// both had the same address. The counter is not locked, so models have to be created on one
// thread.
std::uint64_t NextGeneration() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

CNotifSoundsSettingDataModel* CNotifSoundsSettingDataModel::_instance = nullptr;

CNotifSoundsSettingDataModel::CNotifSoundsSettingDataModel() : generation_(NextGeneration()) {
    // The call waiting row starts hidden; UpdateCCIInfo shows it once the contact center
    // integration is on.
    callWaitingVolumeItem.visible.SetWithoutNotify(false);
    incomingCallNotificationItem.value.SetWithoutNotify(1);
    // The model is its own ringtone player to begin with, so previews started by
    // OnStartPlayRingtone come back to StartPlayRingtone here.
    ringtonePlayer.SetWithoutNotify(static_cast<IRingtonePlayer*>(this));
}

CNotifSoundsSettingDataModel::~CNotifSoundsSettingDataModel() {
    // The helper's observers sit on these states: they go first.
    if (CNotiPanelViewHelper* helper = CNotiPanelViewHelper::GetInstanceIfExists()) helper->DetachModel(*this);
}

// Creation on first use is not locked, so first calls must not run in parallel. Code that may run
// after ReleaseInstance, such as a late callback, uses GetInstanceIfExists, because this method
// would bring a new model to life.
CNotifSoundsSettingDataModel* CNotifSoundsSettingDataModel::GetInstance() {
    if (!_instance) _instance = new CNotifSoundsSettingDataModel();
    return _instance;
}

CNotifSoundsSettingDataModel* CNotifSoundsSettingDataModel::GetInstanceIfExists() { return _instance; }

// The pointer is cleared after the delete, so the next GetInstance builds a new model with a new
// generation. References to the old model or its states must not be used after this call.
void CNotifSoundsSettingDataModel::ReleaseInstance() {
    delete _instance;
    _instance = nullptr;
}

void CNotifSoundsSettingDataModel::initializeState() {
    // The helper's rules follow this model from its first reading on.
    CNotiPanelViewHelper* helper = CNotiPanelViewHelper::GetInstance();
    // Attached before anything is read, because several readings below use a notifying Set and the
    // helper's observers would miss those changes.
    helper->AttachModel(*this);
    helper->Initialize();
    UpdateCCIInfo();
    InitLoadRingtoneConfig();
    InitSilenceNotificationWhenSharing();
    {
        int value = 0;
        bool locked = false;
        // Only the lock of this policy is used; the value read with it is dropped. Changes of the
        // switch itself go out as event 233.
        Vek::QueryInt32PolicyValueFromMemory(kNewChatMessagesLockPolicy, value, &locked, nullptr, nullptr);
        newChatMessagesItem.enabled.SetWithoutNotify(!locked);
    }
    InitNotiticationItem();
    // Has to follow InitNotiticationItem, which loads the upcoming meetings switch that this check
    // starts from.
    RefreshUpcomingMeetingsNotificationPermission();
    InitRingTone();
    // The recording settings are read only once an application context exists.
    if (Vek::GetAppContext()) {
        UpdateCCIInfo();
        UpdateOsRecordingSetting();
    }
}

void CNotifSoundsSettingDataModel::InitNotiticationItem() {
    InitSilenceNotificationWhenSharing();
    InitRemindUncomingMeeting();
    InitNewRecordingNotify();
    InitIMNotification();
    InitfirstParticipantJoinControl();
    // Has to come after InitIMNotification, which resets activityCenterAvailable to false; in the
    // other order the activity center would stay unavailable.
    RefreshActivityCenterSetting();
}

void CNotifSoundsSettingDataModel::InitSilenceNotificationWhenSharing() {
    bool locked = false;
    const bool on = IsSilenceNotificationWhenSharing(&locked);
    silenceWhenSharingItem.value.SetWithoutNotify(on);
    silenceWhenSharingItem.enabled.SetWithoutNotify(!locked);
}

void CNotifSoundsSettingDataModel::InitRemindUncomingMeeting() {
    IPTUserProfile* profile = nullptr;
    IPTUserProfile* unused = nullptr;
    GetCurrentUserProfilePair(profile, unused);
    // Without a profile the method ends here, and the lead time and the scope below also keep
    // their earlier values.
    if (!profile) return;
    int policyValue = 0;
    bool locked = false;
    bool marked = false;
    Vek::QueryBooleanPolicyValueFromMemory(kUpcomingMeetingsPolicy, policyValue, &locked, &marked, nullptr);
    const int accountValue = profile->GetMeetingReminderValue();
    const bool accountLock = profile->IsMeetingReminderLocked() != 0;
    int value = policyValue;
    bool enabled = true;
    // Settles policy against account. A locked policy disables the switch, and the account's value
    // is shown only if the account is locked too. An unlocked policy that is not marked yields to
    // the account's value. A marked one keeps its own value unless the account is locked. With
    // policy 1 marked and account 0, the switch is on and editable; with the account locked as
    // well, it is off and disabled.
    if (locked) {
        enabled = false;
        value = accountLock ? accountValue : policyValue;
    } else if (!marked) {
        value = accountValue;
        enabled = !accountLock;
    } else if (accountLock) {
        value = accountValue;
        enabled = false;
    }
    upcomingMeetingsItem.value.SetWithoutNotify(value != 0);
    upcomingMeetingsItem.enabled.SetWithoutNotify(enabled);
    if (upcomingMeetingsItem.enabled.Get()) upcomingMeetingsItem.enabled.SetWithoutNotify(!locked);

    int minutes = 5;
    Vek::QueryInt32PolicyValueFromMemory(kReminderMinutesPolicy, minutes, nullptr, nullptr, nullptr);
    // Index 0 serves both for 0 minutes and for a value the table does not list, which is why the
    // loop starts at 1. 10 minutes gives index 4, 7 minutes gives 0.
    int index = 0;
    for (int i = 1; i < static_cast<int>(std::size(kReminderMinutes)); ++i)
        if (kReminderMinutes[i] == minutes) index = i;
    reminderMinutesIndex.SetWithoutNotify(index);

    int scope = 0;
    Vek::QueryInt32PolicyValueFromMemory(kUpcomingMeetingsScopePolicy, scope, nullptr, nullptr, nullptr);
    // The cast turns a negative number into a very large one, so a single comparison rejects both
    // -1 and 2. Only 0 and 1 get through.
    if (static_cast<unsigned int>(scope) >= 2u) scope = 0;
    upcomingMeetingsScope.SetWithoutNotify(scope);
}

void CNotifSoundsSettingDataModel::InitNewRecordingNotify() {
    bool locked = false;
    IConfRecordingAPI* recording = GetRecordingAPI();
    // Without a recording service the switch reads as off, and as not locked.
    const bool on = recording && recording->GetNewRecordingNotify(&locked) != 0;
    newRecordingsItem.value.SetWithoutNotify(on);
    newRecordingsItem.enabled.SetWithoutNotify(!locked);
    IConfContext* context = GetConfContext();
    IConfAccount* account = context ? context->GetAccount() : nullptr;
    // The row needs an account, the option bit and the account's own offer. A non-null account
    // implies a non-null context, so the account test must stay in front of the access to the
    // option bits.
    newRecordingsItem.visible.SetWithoutNotify(account && (context->GetConfOptionBits() & kNewRecordingsOptionBit) != 0 &&
                                               account->IsNewRecordingNotifyOffered() != 0);
}

void CNotifSoundsSettingDataModel::InitIMNotification() {
    activityCenterAvailable.Set(false);
    auto nonZero = [](int v) { return v != 0; };
    auto one = [](int v) { return v == 1; };
    // The second argument is the value each query starts from: 1 for the chat sound and the
    // message preview, 0 for the others.
    ReadSwitch(kChatSoundPolicy, 1, playNewChatMessageSoundItem, nonZero);
    ReadSwitch(kHideIncomingPhonePolicy, 0, hideIncomingPhoneItem, nonZero);
    ReadSwitch(kHideIncomingCallsOnCallPolicy, 0, hideIncomingCallsOnCallItem, nonZero);
    ReadSwitch(kOpenNewChatWindowPolicy, 0, openNewChatWindowItem, nonZero);
    ReadSwitch(kMessagePreviewPolicy, 1, showMessagePreviewItem, one);
    ReadSwitch(kPolicy720, 0, policy720ChatItem, one);
}

void CNotifSoundsSettingDataModel::InitfirstParticipantJoinControl() {
    int policyValue = 0;
    bool locked = false;
    bool marked = false;
    Vek::QueryBooleanPolicyValueFromMemory(kEarlyStartPolicy, policyValue, &locked, &marked, nullptr);
    IPTUserProfile* profile = nullptr;
    IPTUserProfile* unused = nullptr;
    GetCurrentUserProfilePair(profile, unused);
    if (!profile) return;
    const int accountValue = profile->GetEarlyStartNotifyValue();
    const bool accountLock = profile->IsEarlyStartNotifyLocked() != 0;
    const bool offered = profile->IsEarlyStartNotifyOffered() != 0;
    int value = policyValue;
    bool editable = true;
    // An account lock decides first and fixes the account's value. A policy that is neither locked
    // nor marked also yields to the account, but stays editable. Otherwise the policy's value
    // holds, except that an account value of 0 forces the switch off and disables it. Account 1
    // with a marked policy of 0 is off and editable; account 0 with a marked policy of 1 is off
    // and disabled.
    if (accountLock) {
        value = accountValue;
        editable = false;
    } else if (!locked && !marked) {
        value = accountValue;
    } else if (accountValue == 0) {
        value = 0;
        editable = false;
    }
    earlyStartNotificationItem.visible.SetWithoutNotify(offered);
    // The policy lock is applied here for the branches above that leave editable true.
    earlyStartNotificationItem.enabled.SetWithoutNotify(editable && !locked);
    earlyStartNotificationItem.value.SetWithoutNotify(value != 0);
}

void CNotifSoundsSettingDataModel::RefreshActivityCenterSetting() {
    IConfAccount* account = ContextAccount();
    // A notifying Set, so whoever observes this state learns of the change at once.
    activityCenterAvailable.Set(account && account->IsActivityCenterOffered() != 0);
}

void CNotifSoundsSettingDataModel::UpdateCCIInfo() {
    IRingtoneAPI* ringtones = GetRingtoneAPI();
    if (!ringtones) return;
    const bool integration = QueryCCIEnabled();
    contactCenterEnabled.Set(integration);
    if (integration) callWaitingVolumeItem.visible.Set(true);
    contactCenterNotificationItem.enabled.Set(integration);
    int mode = 0;
    if (ringtones->GetContactCenterNotificationMode(mode) != 0) {
        // Translates the service's mode into the row's index: 1, 2 and 3 become 0, 1 and 2, and
        // mode 0 shares index 2 with mode 3. An unknown mode leaves the index alone. The index is
        // set silently because the update function would store index 2 as mode 3 and so overwrite
        // a stored 0.
        switch (mode) {
            case 0: contactCenterNotificationItem.value.SetWithoutNotify(2); break;
            case 1: contactCenterNotificationItem.value.SetWithoutNotify(0); break;
            case 2: contactCenterNotificationItem.value.SetWithoutNotify(1); break;
            case 3: contactCenterNotificationItem.value.SetWithoutNotify(2); break;
            default: break;
        }
    }
    contactCenterNotificationItem.visible.Set(ringtones->IsContactCenterNotificationHidden() == 0);
}

bool CNotifSoundsSettingDataModel::IsEnableHalvoCCI() { return QueryCCIEnabled(); }

// Installs the functions that carry a change out of the model. They run on a notifying change, not
// on SetWithoutNotify, which is what lets the loading methods fill the same states without storing
// anything.
void CNotifSoundsSettingDataModel::initializeStateHandler() {
    contactCenterNotificationItem.value.SetUpdate([](const int& v) {
        // The reverse of the table in UpdateCCIInfo: index 0, 1 and 2 become mode 1, 2 and 3, and
        // other indexes also give 3.
        int mode = v == 0 ? 1 : (v == 1 ? 2 : 3);
        if (IRingtoneAPI* ringtones = GetRingtoneAPI()) ringtones->SetContactCenterNotificationMode(mode);
        SendEvent(241);
    });
    silenceWhenSharingItem.value.SetUpdate([](const bool& v) {
        if (IShareOptionAPI* options = GetShareOptionAPI()) options->ApplySilenceNotificationWhenSharing(v);
    });
    upcomingMeetingsItem.value.SetUpdate([this](const bool& v) {
        WriteBool(kUpcomingMeetingsPolicy, v);
        earlyStartNotificationItem.visible.Set(v);
        // Switching on asks the system for its permission again, as it may have changed since the
        // last check. Switching off needs no answer: the warning simply goes.
        if (v) {
            RefreshUpcomingMeetingsNotificationPermission();
        } else {
            systemNotificationsDisabledWarning.Set(false);
        }
    });
    reminderMinutesIndex.SetUpdate([](const int& index) {
        // The index is checked before the table is read. Index 3 stores 5 minutes; an index
        // outside the table, such as 6, stores 0.
        const bool known = index >= 0 && index < static_cast<int>(std::size(kReminderMinutes));
        WriteInt(kReminderMinutesPolicy, known ? kReminderMinutes[index] : 0);
    });
    upcomingMeetingsScope.SetUpdate([](const int& v) { WriteInt(kUpcomingMeetingsScopePolicy, v); });
    playNewChatMessageSoundItem.value.SetUpdate([](const bool& v) { WriteBool(kChatSoundPolicy, v); });
    dndItem.value.SetUpdate([](const bool& v) { SendEvent(224, v); });
    // When this runs the lists still hold texts in the old clock form. The times are therefore
    // read from them first, which works because ParseDNDTime takes either form, and the lists are
    // then rebuilt in the new one. The indexes are set silently since the schedule itself has not
    // changed, so events 225 and 226 are not sent.
    use24HourClock.SetUpdate([this](const bool&) {
        int sh = 0, sm = 0, eh = 0, em = 0;
        GetDNDTimerParam(sh, sm, eh, em);
        SetDNDTimeIndices(sh, sm, eh, em, false);
    });
    dndStartIndex.SetUpdate([](const int&) { SendEvent(225); });
    dndEndIndex.SetUpdate([](const int&) { SendEvent(226); });
    incomingCallNotificationItem.value.SetUpdate([](const int& v) { SendEvent(228, v); });
    hideChatNotificationsItem.value.SetUpdate([](const bool& v) { SendEvent(229, v); });
    openNewChatWindowItem.value.SetUpdate([](const bool& v) { WriteBool(kOpenNewChatWindowPolicy, v); });
    hideIncomingPhoneItem.value.SetUpdate([](const bool& v) { WriteBool(kHideIncomingPhonePolicy, v); });
    hideIncomingCallsOnCallItem.value.SetUpdate([](const bool& v) { WriteBool(kHideIncomingCallsOnCallPolicy, v); });
    showMessagePreviewItem.value.SetUpdate([](const bool& v) { WriteBool(kMessagePreviewPolicy, v); });
    policy720ChatItem.value.SetUpdate([](const bool& v) { WriteBool(kPolicy720, v); });
    newChatMessagesItem.value.SetUpdate([](const bool& v) { SendEvent(233, v); });
    newChatMessagesScope.SetUpdate([](const int& v) { SendEvent(234, v); });
    ringtoneVolumeItem.value.SetUpdate([](const float& v) {
        if (IRingtoneAPI* ringtones = GetRingtoneAPI()) ringtones->SetRingtoneVolume(v);
        SendEvent(223);
    });
    callWaitingVolumeItem.value.SetUpdate([](const float& v) {
        if (IRingtoneAPI* ringtones = GetRingtoneAPI()) ringtones->SetCallWaitingVolume(v);
        SendEvent(223);
    });
    newRecordingsItem.value.SetUpdate([](const bool& v) {
        if (IConfRecordingAPI* recording = GetRecordingAPI()) recording->SetNewRecordingNotify(v);
    });
    earlyStartNotificationItem.value.SetUpdate([](const bool& v) {
        const int value = v ? 1 : 0;
        // A failed write is only logged; the switch keeps the position the user gave it.
        if (!Vek::UpdateUserSettingAsBoolean(kEarlyStartPolicy, value, 1, nullptr)) {
            logging::LogMessage(__FILE__, __LINE__, 4).stream()
                << "Failed to persist EnableEarlyStartNotification policy" << " ";
        }
    });
    autoDetectedVoiceItem.value.SetUpdate([](const bool& v) {
        // A nonzero answer means the notes service manages the detection, so the user's policy is
        // left untouched. UpdateOsRecordingSetting disables the switch under the same condition.
        if (QueryNotesApiValue16() == 0) WriteBool(kAutoDetectedVoicePolicy, v);
    });
}

void CNotifSoundsSettingDataModel::UpdateIMTeamChatFeatures() { CNotiPanelViewHelper::GetInstance()->UpdateIMFeatures(); }

void CNotifSoundsSettingDataModel::GetDNDTimerParam(int& startHour, int& startMinute, int& endHour, int& endMinute) {
    // 17:00 to 9:00 is the starting point, and each end keeps its default on its own if its index
    // is outside the list or its text is no time of day. Parsing goes into local variables, so a
    // failed attempt cannot leave half a time in the results.
    startHour = 17, startMinute = 0, endHour = 9, endMinute = 0;
    CNotiPanelViewHelper* helper = CNotiPanelViewHelper::GetInstance();
    if (auto text = CNotiPanelViewHelper::GetDNDTimeAt(helper->dndStartTimes.Get(), dndStartIndex.Get())) {
        int h = 0, m = 0;
        if (CNotiPanelViewHelper::ParseDNDTime(*text, h, m)) startHour = h, startMinute = m;
    }
    if (auto text = CNotiPanelViewHelper::GetDNDTimeAt(helper->dndEndTimes.Get(), dndEndIndex.Get())) {
        int h = 0, m = 0;
        if (CNotiPanelViewHelper::ParseDNDTime(*text, h, m)) endHour = h, endMinute = m;
    }
}

void CNotifSoundsSettingDataModel::SetDNDTimeIndices(int sh, int sm, int eh, int em, bool notify) {
    CNotiPanelViewHelper* helper = CNotiPanelViewHelper::GetInstance();
    const bool form24 = use24HourClock.Get();
    std::list<std::string> starts = CNotiPanelViewHelper::BuildDNDTimeList(form24);
    std::list<std::string> ends = CNotiPanelViewHelper::BuildDNDTimeList(form24);
    // A time off the quarter-hour grid gets an entry of its own: 17:10 goes in after 17:00, which
    // is at index 68, and so becomes index 69. Start and end have separate lists because their
    // extra entries can differ.
    CNotiPanelViewHelper::InsertDNDTime(starts, sh, sm, form24);
    CNotiPanelViewHelper::InsertDNDTime(ends, eh, em, form24);
    // The lists are published before the indexes, so code reacting to an index already finds the
    // list it refers to.
    helper->dndStartTimes.Set(starts);
    helper->dndEndTimes.Set(ends);
    // The search compares texts, so it must format the time in the same clock form as the list. An
    // invalid time was not inserted, is not found and ends at index 0, which is midnight.
    const int startIndex = CNotiPanelViewHelper::FindDNDTimeIndex(starts, CNotiPanelViewHelper::FormatDNDTime(sh, sm, form24));
    const int endIndex = CNotiPanelViewHelper::FindDNDTimeIndex(ends, CNotiPanelViewHelper::FormatDNDTime(eh, em, form24));
    // With notify, changed indexes run their update functions and send events 225 and 226. Without
    // it the selection moves unannounced.
    if (notify) {
        dndStartIndex.Set(startIndex);
        dndEndIndex.Set(endIndex);
    } else {
        dndStartIndex.SetWithoutNotify(startIndex);
        dndEndIndex.SetWithoutNotify(endIndex);
    }
}

// Gives the selected schedule as one text in the 24-hour form whatever clock the page shows, with
// "to" between the times and no spaces around it.
std::string CNotifSoundsSettingDataModel::GetSelectedDNDTimeParam() {
    int sh = 0, sm = 0, eh = 0, em = 0;
    GetDNDTimerParam(sh, sm, eh, em);
    return CNotiPanelViewHelper::FormatDNDTime(sh, sm, true) + "to" + CNotiPanelViewHelper::FormatDNDTime(eh, em, true);
}

void CNotifSoundsSettingDataModel::RefreshUpcomingMeetingsNotificationPermission() {
    // With the reminder switched off there is nothing the system could suppress, so the warning
    // goes without a query.
    if (!upcomingMeetingsItem.value.Get()) {
        systemNotificationsDisabledWarning.Set(false);
        return;
    }
    // The callback takes the generation number and not the model's pointer, because the model may
    // be released before the answer comes.
    const std::uint64_t generation = generation_;
    HUIClientResource::QueryNotificationAuthorization([generation](bool authorized) {
        hui::Environment::Instance().PostTask([generation, authorized] {
            // The lookup is done inside the posted task, since the model can still go between the
            // answer and the task. An answer for a released or replaced model is dropped.
            CNotifSoundsSettingDataModel* model = GetInstanceIfExists();
            if (model && model->generation_ == generation) model->OnNotificationPermission(authorized);
        });
    });
}

void CNotifSoundsSettingDataModel::OnNotificationPermission(bool authorized) {
    // The switch is read again because the user may have turned it off while the answer was on its
    // way.
    systemNotificationsDisabledWarning.Set(upcomingMeetingsItem.value.Get() && !authorized);
}

void CNotifSoundsSettingDataModel::UpdateOsRecordingSetting() {
    int value = 0;
    bool locked = false;
    bool marked = false;
    Vek::QueryBooleanPolicyValueFromMemory(kAutoDetectedVoicePolicy, value, &locked, &marked, nullptr);
    const bool managed = QueryNotesApiValue16() != 0;
    // The notes service's value replaces the policy's when flag 251 is set and either the service
    // manages the setting or the policy is neither locked nor marked. A marked, unmanaged policy
    // thus keeps its own value.
    if (QueryConfContextFlag251() && (managed || (!locked && !marked))) value = NotesServiceDetectionValue();
    autoDetectedVoiceItem.enabled.SetWithoutNotify(!locked && !managed);
    autoDetectedVoiceItem.value.SetWithoutNotify(value != 0);
    // Available to a signed-out user; a signed-in one needs non-meeting notes enabled and flag 9
    // not set.
    autoDetectedVoiceAvailable.SetWithoutNotify(!QueryConfMgrAccountInfo164() ||
                                                (IsNonMeetingNotesEnabled() && !IsNotesApiFlag9Set()));
    autoDetectedVoiceSystemWarning.SetWithoutNotify(!QueryAudioSettingFlag213());
    UpdateAllAutoDetectedVoiceActivityList();
}

void CNotifSoundsSettingDataModel::UpdateAllAutoDetectedVoiceActivityList() {
    // Both results are reset before the product list is parsed, so an unreadable list leaves no
    // apps and a count of 0 instead of old entries.
    autoDetectedVoiceApps = std::vector<hui::any>{};
    autoDetectedVoiceAllowedCount = 0u;

    const std::string productText = ProductListText();
    if (logging::IsClientLogEnabled() && logging::GetMinLogLevel() <= 2) {
        logging::LogMessage(__FILE__, __LINE__, 2).stream()
            << "UpdateAllAutoDetectedVoiceActivityList" << " whitelist:" << productText << " ";
    }
    Json::Value root;
    if (!ParseJson(productText, root) || !root.isObject() || !root["products"].isArray()) return;

    std::map<Vek::CStringT<char>, bool> saved;
    GetOsRecordingProductBlacklist(saved);
    const bool signedIn = QueryConfMgrAccountInfo164();
    const bool managed = QueryNotesApiValue16() != 0;
    std::map<std::string, bool> service;
    if (signedIn) service = NotesServiceAppList();
    // An empty list from the service is treated as no list at all, so a managed page then follows
    // the product defaults and does not block everything.
    const bool hasService = !service.empty();
    // The product list carries separate defaults for signed-in and signed-out users.
    const char* defaultKey = signedIn ? "default_black" : "default_black_unauthenticated";
    const bool supported = QueryAudioSettingFlag213();

    std::vector<hui::any> apps;
    unsigned int allowedCount = 0;
    bool ownBlocked = false;
    for (const Json::Value& product : root["products"]) {
        if (!product.isObject() || !product["key"].isString() || !product["name"].isString()) continue;
        OsRecordingAppItem item;
        item.key = product["key"].asString();
        item.name = product["name"].asString();
        const bool isOwn = item.key == kOwnProductKey;
        // A default that is missing or not a boolean counts as not blocked.
        const bool byDefault = product[defaultKey].isBool() && product[defaultKey].asBool();
        const auto serviceIt = service.find(item.key);
        const auto savedIt = saved.find(Vek::CStringT<char>(item.key.c_str()));
        // On a managed page the user's saved choices are ignored: the service's list decides, and
        // an app absent from it is blocked. Otherwise the saved choice comes first, then the
        // service's entry, then the product default. An app saved as blocked but switched on in
        // the service is therefore blocked when unmanaged and allowed when managed.
        if (managed) {
            item.enabled = false;
            item.blocked = hasService ? (serviceIt == service.end() || !serviceIt->second) : byDefault;
        } else if (savedIt != saved.end()) {
            item.blocked = savedIt->second;
        } else if (hasService && serviceIt != service.end()) {
            item.blocked = !serviceIt->second;
        } else {
            item.blocked = byDefault;
        }
        // Overrides the choice made above, so it has to come after it. Without support in the
        // audio service, every app except the client's own is blocked and cannot be changed. Apps
        // forced off this way do not reach the count.
        if (!supported && !isOwn) {
            item.enabled = false;
            item.blocked = true;
        } else if (!item.blocked) {
            ++allowedCount;
        } else if (isOwn) {
            ownBlocked = true;
        }
        // A signed-out user sees only the client's own entry; the others stay in the list, but
        // hidden.
        item.visible = signedIn || isOwn;
        if (item.key == "chrome") {
            std::string including = hResString::LoadResString("LN_including_1035096");
            // Fills the resource text's placeholder. A text without "@1" is appended unchanged,
            // and an empty one leaves the product name alone.
            if (const auto at = including.find("@1"); at != std::string::npos) including.replace(at, 2, "Google Meet");
            if (!including.empty()) item.name += " " + including;
        }
        apps.push_back(hui::any(item));
    }
    // Published once the list is complete, so observers do not see it half built.
    autoDetectedVoiceApps = apps;
    // Signed in, this is the number of allowed apps. Signed out, the client's own entry alone
    // counts: 0 if it is blocked, otherwise 1, also when the product list has no such entry.
    autoDetectedVoiceAllowedCount = signedIn ? allowedCount : (ownBlocked ? 0u : 1u);
}

// Reads the user's saved choices, product key to blocked. The map is cleared first, so it is empty
// whenever false is returned, be it for a failed query or for a text that is no JSON object.
bool CNotifSoundsSettingDataModel::GetOsRecordingProductBlacklist(std::map<Vek::CStringT<char>, bool>& out) {
    out.clear();
    Vek::CStringT<char> text;
    if (!Vek::QueryStringPolicyValueFromMemory(kUserProductChoicesPolicy, text, nullptr, nullptr, nullptr)) {
        return false;
    }
    Json::Value root;
    if (!ParseJson(text.str(), root) || !root.isObject()) return false;
    for (const std::string& key : root.getMemberNames()) {
        const Json::Value& choice = root[key];
        if (!choice.isObject()) continue;
        // A missing or non-boolean flag is recorded as allowed. Such an entry still counts,
        // because a key present in the map takes precedence over the service's list and the
        // product default.
        out[Vek::CStringT<char>(key.c_str())] = choice["inBlacklist"].isBool() && choice["inBlacklist"].asBool();
    }
    return true;
}

void CNotifSoundsSettingDataModel::UpdateAutoDetectedVoiceBlackList(const std::string& key, bool allowed) {
    // On a managed page the saved choices have no effect, so nothing is stored.
    if (QueryNotesApiValue16() != 0) return;
    Json::Value root;
    // The stored object is read again and extended, which keeps the choices for other products. A
    // text that cannot be used is replaced by an empty object, so the new choice can still be
    // saved.
    if (!ParseJson(StringPolicy(kUserProductChoicesPolicy), root) || !root.isObject()) root = Json::Value(Json::objectValue);
    Json::Value choice(Json::objectValue);
    choice["inBlacklist"] = !allowed;
    // Replaces the product's whole entry, including fields other than inBlacklist. The flag is the
    // inverse of the argument: allowed true stores false.
    root[key] = choice;
    // Byte for byte, as the keys were read: escaping turns bytes that are no
    // UTF-8 into U+FFFD, and two keys could become one.
    const std::string text = json_auto::WriteCompact(root);
    if (text.empty()) return;  // the writer failed: the stored choices stay
    // Only the policy is written here; autoDetectedVoiceApps is rebuilt by
    // UpdateAllAutoDetectedVoiceActivityList.
    Vek::UpdateUserSettingAsString(kUserProductChoicesPolicy, Vek::CStringT<char>(text), 1, HUIClientMgr::getInstance());
}
