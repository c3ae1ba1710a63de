/*
 * Works out which rows, groups and dividers of the notifications panel are shown, and formats,
 * parses and orders its do-not-disturb times. initializeState computes the flags once from the
 * data model, the messenger's chat options and the conference context. AttachModel then observes
 * the states, so that a change runs from item to group to divider, and DetachModel ends this for
 * the same model generation. The Update methods fetch the model on each call and do nothing when
 * there is none. The time functions use no state but their arguments.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/noti_panel_view_helper.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <utility>

#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h"

namespace {

constexpr int kChatWindowOptionHidden = 2;
// Bit 14, that is 16384, of the account option bits; when it is set, UpdateIMFeatures turns team
// chat off.
constexpr std::uint64_t kTeamChatOffBit = std::uint64_t(1) << 14;

// Does not create the model, so callers have to handle null.
CNotifSoundsSettingDataModel* NotifModelIfExists() { return CNotifSoundsSettingDataModel::GetInstanceIfExists(); }

// The messenger's chat options object, or null.
IPTMessenger* Messenger() {
    IKTPTAppAPI* app = GetKTPTAppAPI();
    return app ? app->GetMessenger() : nullptr;
}

// Reads the half-open range from..to and succeeds when the number fills it: "17" works, "1a"
// fails. A minus sign is accepted, so callers check for negative values.
bool ReadNumber(const std::string& text, std::size_t from, std::size_t to, int& out) {
    if (from >= to) return false;
    const char* first = text.data() + from;
    const char* last = text.data() + to;
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last;
}

}  // namespace

CNotiPanelViewHelper* CNotiPanelViewHelper::instance_ = nullptr;

// Creates the helper on first use, without a lock, so calls belong on one thread.
CNotiPanelViewHelper* CNotiPanelViewHelper::GetInstance() {
    if (!instance_) instance_ = new CNotiPanelViewHelper();
    return instance_;
}

CNotiPanelViewHelper* CNotiPanelViewHelper::GetInstanceIfExists() { return instance_; }

// Pointers obtained earlier dangle after this; the next GetInstance makes a new helper.
void CNotiPanelViewHelper::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

CNotiPanelViewHelper::~CNotiPanelViewHelper() = default;

void CNotiPanelViewHelper::initializeState() {
    CNotifSoundsSettingDataModel* m = NotifModelIfExists();
    if (!m) return;
    // Done while the start list is empty, so a repeated call does not replace times already set
    // up.
    if (dndStartTimes.Get().empty()) m->SetDNDTimeIndices(17, 0, 9, 0, false);
    subPageIndex.Set(QueryConfContextFlag251() ? 0 : 1);
    dndVisible.Set(m->dndItem.visible.Get());
    teamChatEnabled.Set(m->teamChatEnabled.Get());
    // From here the binds follow the model's own states, until DetachModel replaces them.
    hideChatVisibleBind = m->hideChatNotificationsItem.visible;
    openNewChatWindowVisibleBind = m->openNewChatWindowItem.visible;
    showMessagePreviewVisibleBind = m->showMessagePreviewItem.visible;
    if (IPTMessenger* messenger = Messenger()) {
        IPTChatOptions* options = messenger->GetChatOptions();
        m->chatWindowOptionHidden.Set(options && options->GetChatWindowOption() == kChatWindowOptionHidden);
    }
    ApplyTeamChatVisibility();
    UpdatePhoneChatGroupVisible();
    UpdateChatWindowGroupVisible();
    UpdateDividers();
    UpdateIMFeatures();
    UpdateChatSectionVisible();
    // Needed again because UpdateIMFeatures has just refreshed teamChatEnabled and imAvailable, on
    // which these visibilities depend.
    ApplyTeamChatVisibility();
}

void CNotiPanelViewHelper::initializeStateHandler() {
    if (CNotifSoundsSettingDataModel* m = NotifModelIfExists()) AttachModel(*m);
}

// A repeat for the same generation does nothing; another generation drops the old observers first.
void CNotiPanelViewHelper::AttachModel(CNotifSoundsSettingDataModel& m) {
    if (attachedGeneration_ == m.Generation()) return;
    observers_.clear();
    // 20 observers are added below, so the vector does not regrow while they are being set up.
    observers_.reserve(24);
    attachedGeneration_ = m.Generation();
    // Each entry is its own handle with its own rule, so one state can be observed twice, as
    // hideChatNotificationsItem.visible is.
    auto observe = [this](const hui::State<bool>& state, std::function<void(bool)> rule) {
        observers_.push_back(state);
        observers_.back().SetUpdate([rule = std::move(rule)](const bool& v) { rule(v); });
    };
    // A flag the team chat rule keeps off: set back at once.
    auto keepOffWithoutTeamChat = [](hui::State<bool> visible) {
        // Cannot loop: setting false makes v false, and the rule acts just on true.
        return [visible](bool v) mutable {
            CNotifSoundsSettingDataModel* model = NotifModelIfExists();
            if (model && !model->teamChatEnabled.Get() && v) visible.Set(false);
        };
    };

    observe(m.teamChatEnabled, [this](bool v) {
        teamChatEnabled.Set(v);
        UpdateChatSectionVisible();
        ApplyTeamChatVisibility();
    });
    observe(m.chatWindowOptionHidden, [this](bool) { UpdateOpenNewChatWindowVisible(); });
    observe(m.hideChatNotificationsItem.visible, keepOffWithoutTeamChat(m.hideChatNotificationsItem.visible));
    observe(m.openNewChatWindowItem.visible, [visible = m.openNewChatWindowItem.visible](bool v) mutable {
        CNotifSoundsSettingDataModel* model = NotifModelIfExists();
        if (model && v && (!model->teamChatEnabled.Get() || model->chatWindowOptionHidden.Get())) visible.Set(false);
    });
    observe(m.showMessagePreviewItem.visible, keepOffWithoutTeamChat(m.showMessagePreviewItem.visible));
    observe(m.playNewChatMessageSoundItem.visible, keepOffWithoutTeamChat(m.playNewChatMessageSoundItem.visible));
    // Depends on imAvailable, not on team chat. Setting the item back runs this observer again
    // with false, which corrects dndVisible too.
    observe(m.dndItem.visible, [this, visible = m.dndItem.visible](bool v) mutable {
        dndVisible.Set(v);
        if (!imAvailable.Get() && v) visible.Set(false);
    });
    observe(m.policy720ChatItem.visible, keepOffWithoutTeamChat(m.policy720ChatItem.visible));
    for (const hui::State<bool>* s : {&m.hideIncomingPhoneItem.visible, &m.hideIncomingCallsOnCallItem.visible,
                                      &m.incomingCallNotificationItem.visible, &m.hideChatNotificationsItem.visible})
        observe(*s, [this](bool) { UpdatePhoneChatGroupVisible(); });
    for (const hui::State<bool>* s :
         {&m.openNewChatWindowItem.visible, &m.showMessagePreviewItem.visible, &m.silenceWhenSharingItem.visible})
        observe(*s, [this](bool) { UpdateChatWindowGroupVisible(); });
    // These are the helper's own states, set by the group rules above.
    for (const hui::State<bool>* s : {&dndVisible, &phoneChatGroupVisible, &chatWindowGroupVisible})
        observe(*s, [this](bool) { UpdateDividers(); });
    observe(imAvailable, [this](bool) {
        CNotifSoundsSettingDataModel* model = NotifModelIfExists();
        if (model && model->activityCenterAllowed.Get()) activityCenterVisible.Set(imAvailable.Get());
    });
    observe(m.activityCenterAllowed, [this](bool v) { activityCenterVisible.Set(v ? imAvailable.Get() : false); });
}

// Ignores a model that is not the attached one, so the late end of an old model leaves a newer
// attachment alone.
void CNotiPanelViewHelper::DetachModel(const CNotifSoundsSettingDataModel& m) {
    if (attachedGeneration_ != m.Generation()) return;
    observers_.clear();
    attachedGeneration_.reset();
    // Constants replace the model's states, so the binds no longer refer to them.
    hideChatVisibleBind = true;
    openNewChatWindowVisibleBind = true;
    showMessagePreviewVisibleBind = true;
}

// Four items follow team chat alone, the new-window item has a further condition, and
// do-not-disturb follows imAvailable.
void CNotiPanelViewHelper::ApplyTeamChatVisibility() {
    CNotifSoundsSettingDataModel* m = NotifModelIfExists();
    if (!m) return;
    UpdateOpenNewChatWindowVisible();
    const bool t = m->teamChatEnabled.Get();
    m->hideChatNotificationsItem.visible.Set(t);
    m->showMessagePreviewItem.visible.Set(t);
    m->playNewChatMessageSoundItem.visible.Set(t);
    m->policy720ChatItem.visible.Set(t);
    m->dndItem.visible.Set(imAvailable.Get());
}

void CNotiPanelViewHelper::UpdateOpenNewChatWindowVisible() {
    CNotifSoundsSettingDataModel* m = NotifModelIfExists();
    if (!m) return;
    m->openNewChatWindowItem.visible.Set(m->teamChatEnabled.Get() && !m->chatWindowOptionHidden.Get());
}

// The card is recomputed too, since this group is one of its three parts.
void CNotiPanelViewHelper::UpdatePhoneChatGroupVisible() {
    CNotifSoundsSettingDataModel* m = NotifModelIfExists();
    if (!m) return;
    phoneChatGroupVisible.Set(m->hideChatNotificationsItem.visible.Get() ||
                              m->incomingCallNotificationItem.visible.Get() ||
                              m->hideIncomingCallsOnCallItem.visible.Get() || m->hideIncomingPhoneItem.visible.Get());
    preferencesCardVisible.Set(dndVisible.Get() || phoneChatGroupVisible.Get() || chatWindowGroupVisible.Get());
}

void CNotiPanelViewHelper::UpdateChatWindowGroupVisible() {
    CNotifSoundsSettingDataModel* m = NotifModelIfExists();
    if (!m) return;
    chatWindowGroupVisible.Set(m->openNewChatWindowItem.visible.Get() || m->showMessagePreviewItem.visible.Get() ||
                               m->silenceWhenSharingItem.visible.Get());
    preferencesCardVisible.Set(dndVisible.Get() || phoneChatGroupVisible.Get() || chatWindowGroupVisible.Get());
}

// A divider needs something on both sides. With do-not-disturb and the chat window group shown but
// no phone group, the first divider shows and the second does not.
void CNotiPanelViewHelper::UpdateDividers() {
    dndDividerVisible.Set(dndVisible.Get() && (phoneChatGroupVisible.Get() || chatWindowGroupVisible.Get()));
    chatWindowDividerVisible.Set(phoneChatGroupVisible.Get() && chatWindowGroupVisible.Get());
    preferencesCardVisible.Set(dndVisible.Get() || phoneChatGroupVisible.Get() || chatWindowGroupVisible.Get());
}

// Chat counts as allowed unless the messenger's flag is nonzero and its options say hidden;
// without a messenger, team chat alone decides.
void CNotiPanelViewHelper::UpdateChatSectionVisible() {
    CNotifSoundsSettingDataModel* m = NotifModelIfExists();
    if (!m) return;
    bool chatAllowed = true;
    if (IPTMessenger* messenger = Messenger()) {
        IPTChatOptions* options = messenger->GetChatOptions();
        chatAllowed = messenger->QueryChatFlag897() == 0 || !options ||
                      options->GetChatWindowOption() != kChatWindowOptionHidden;
    }
    m->chatSectionVisible.Set(m->teamChatEnabled.Get() && chatAllowed);
}

void CNotiPanelViewHelper::UpdateIMFeatures() {
    CNotifSoundsSettingDataModel* m = NotifModelIfExists();
    if (!m) return;
    imAvailable.Set(QueryActiveContextFlag352());
    if (m->activityCenterAllowed.Get()) activityCenterVisible.Set(imAvailable.Get());

    bool teamChat = false;
    IConfContext* context = GetConfContext();
    // With an active instance of type 4, its context replaces the general one; if it has none,
    // team chat ends up off.
    if (context && context->IsInstType4Active()) {
        IVekConfInst* sub = GetConfInstOfInstType4();
        context = sub ? sub->GetConfContext() : nullptr;
    }
    if (context) {
        teamChat = QueryConfMgrAccountInfo164() && context->QueryFlag(352) &&
                   (context->GetAccountOptionBits() & kTeamChatOffBit) == 0;
    }
    m->teamChatEnabled.Set(teamChat);
}

// 17:30 gives "17:30" or "05:30 PM", and midnight gives "0:00" or "00:00 AM". Lists are searched
// by this exact text.
std::string CNotiPanelViewHelper::FormatDNDTime(int hour, int minute, bool use24Hour) {
    char buffer[32];
    if (use24Hour) {
        std::snprintf(buffer, sizeof buffer, "%d:%02d", hour, minute);
    } else {
        const int shown = hour == 0 ? 0 : (hour > 12 ? hour - 12 : hour);
        std::snprintf(buffer, sizeof buffer, "%02d:%02d %s", shown, minute, hour < 12 ? "AM" : "PM");
    }
    return buffer;
}

// Gives 96 entries, so 17:00 is at index 17 * 4 = 68 until InsertDNDTime adds others.
std::list<std::string> CNotiPanelViewHelper::BuildDNDTimeList(bool use24Hour) {
    std::list<std::string> list;
    for (int hour = 0; hour < 24; ++hour)
        for (int minute = 0; minute < 60; minute += 15) list.push_back(FormatDNDTime(hour, minute, use24Hour));
    return list;
}

// Keeps the list ascending: 17:10 is minute 1030 and goes before 17:15, minute 1035. Times out of
// range or already listed change nothing. use24Hour must match the list, as duplicates are found
// by text, and later indices move up by one.
void CNotiPanelViewHelper::InsertDNDTime(std::list<std::string>& list, int hour, int minute, bool use24Hour) {
    if (minute < 0 || minute >= 60 || hour < 0 || hour >= 24) return;
    const std::string text = FormatDNDTime(hour, minute, use24Hour);
    for (const auto& entry : list)
        if (entry == text) return;
    const int time = hour * 60 + minute;
    for (auto it = list.begin(); it != list.end(); ++it) {
        int h = 0;
        int mm = 0;
        if (!ParseDNDTime(*it, h, mm)) continue;
        if (h * 60 + mm > time) {
            list.insert(it, text);
            return;
        }
    }
    list.push_back(text);
}

// An unknown text gives 0, the same as the first entry.
int CNotiPanelViewHelper::FindDNDTimeIndex(const std::list<std::string>& list, const std::string& text) {
    int index = 0;
    for (const auto& entry : list) {
        if (entry == text) return index;
        ++index;
    }
    return 0;
}

std::optional<std::string> CNotiPanelViewHelper::GetDNDTimeAt(const std::list<std::string>& list, int index) {
    // The negative test comes first, as the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return std::nullopt;
    auto it = list.begin();
    std::advance(it, index);
    return *it;
}

// Use hour and minute only after true, since they may be written before a check fails. Text
// without AM or PM is read as 24-hour time.
bool CNotiPanelViewHelper::ParseDNDTime(const std::string& text, int& hour, int& minute) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || text.size() - colon - 1 < 2) return false;
    if (!ReadNumber(text, 0, colon, hour) || !ReadNumber(text, colon + 1, colon + 3, minute)) return false;
    if (minute < 0 || minute > 59 || hour < 0) return false;
    if (text.find("PM") != std::string::npos) {
        // 12 PM stays 12, while 05 PM becomes 17; 13 PM becomes 25 and fails the last check.
        if (hour == 12) return true;
        hour += 12;
    } else if (text.find("AM") != std::string::npos && hour == 12) {
        // 12 AM is midnight, like the 00 that FormatDNDTime writes.
        hour = 0;
    }
    return hour < 24;
}
