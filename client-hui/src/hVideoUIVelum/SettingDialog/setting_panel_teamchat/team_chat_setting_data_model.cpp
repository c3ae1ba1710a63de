/*
 * Keeps the state behind the team chat pages and carries changes to the host. initializeState
 * reads the idle time and the policy locks, and initializeStateHandler gives the states update
 * functions that turn a change into a settings event. The chat storage part works on a list of
 * shared records: the host fills it asynchronously, ticks are made in the records, and clearing
 * removes rows first and restores them if the host fails. Answers from the host may arrive after
 * the model was released, so they find it through Alive and a generation number, never through a
 * captured pointer.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h"

#include <cinttypes>
#include <cstdio>
#include <iterator>
#include <utility>

#include <host/chat_storage.h>
#include <host/pt_app.h>
#include <host/pt_post_meeting.h>
#include <vekbiz/policy.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace {

constexpr hpref::hPolicyId kShowUnreadChannelsPolicy = 734;
constexpr hpref::hPolicyId kShowUnreadMeetingsPolicy = 735;
constexpr hpref::hPolicyId kWhenViewingUnreadPolicy = 736;
constexpr hpref::hPolicyId kTranslationPolicy = 738;
// Named here are the events whose payload takes more than forwarding one state. The numbers of the
// simple ones stand beside their states in initializeStateHandler.
constexpr int kEventStatusMinutes = 195;
constexpr int kEventBounceIcon = 196;
constexpr int kEventStorageCleared = 200;
constexpr int kEventTranslationLanguage = 204;

using Entry = std::shared_ptr<ChatChannelStorageData>;
using Records = std::vector<ns_halvo_messager::ChatSessionStorageData>;

// Counts up from 1 and never resets, so a model created after a release gets a number that no
// earlier model had.
std::uint64_t NextGeneration() {
    static std::uint64_t next = 0;
    return ++next;
}

// The value is deduced without const or reference, so the any holds a plain int, bool or string.
// The receiver has to ask for that same type.
template <class Value>
void Send(int event, Value value) {
    HUIClientSettingEventParam param;
    param.event = HUINewSettingEvent(event);
    param.value = hui::any(value);
    HUIClientMgr::NotifyEvent(param);
}

// For events that need two facts at once, such as the bounce toggle with its mode: the first goes
// into value, the second into extra.
template <class Value, class Extra>
void Send(int event, Value value, Extra extra) {
    HUIClientSettingEventParam param;
    param.event = HUINewSettingEvent(event);
    param.value = hui::any(value);
    param.extra = hui::any(extra);
    HUIClientMgr::NotifyEvent(param);
}

// Yields null when the app, its messenger or the storage interface is missing, so callers need a
// single check.
IChatStorageAPI* ChatStorage() {
    IKTPTAppAPI* app = GetKTPTAppAPI();
    IPTMessenger* messenger = app ? app->GetMessenger() : nullptr;
    return messenger ? messenger->GetChatStorageAPI() : nullptr;
}

// Null for an entry of another type as well as for an empty pointer; callers skip both.
const ChatChannelStorageData* DataOf(const hui::any& item) {
    const Entry* entry = item.get_if<Entry>();
    return entry && *entry ? entry->get() : nullptr;
}

// The any is const, but the record it points to is not. A change made here is seen through each
// copy of the list that holds the same pointer.
ChatChannelStorageData* MutableDataOf(const hui::any& item) {
    const Entry* entry = item.get_if<Entry>();
    return entry && *entry ? entry->get() : nullptr;
}

// The first occurrence of a placeholder replaced, when present.
void ReplaceFirst(std::string& text, const std::string& placeholder, const std::string& by) {
    if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), by);
}

// The placeholders are numbered, so a translation may put them in either order. With 3 of 10 done,
// "%1$@" becomes 3 and "%2$@" becomes 10; a text lacking one of them is otherwise left as it is.
std::string ProgressText(std::uint64_t done, std::uint64_t total) {
    std::string text = hResString::LoadResString("LN_IM_Settings_DeletingProgress_1112724");
    ReplaceFirst(text, "%1$@", std::to_string(done));
    ReplaceFirst(text, "%2$@", std::to_string(total));
    return text;
}

}  // namespace

std::string ChatChannelStorageData::GetFormattedSize() const {
    return CTeamChatSettingDataModel::FormatStorageSize(sizeBytes);
}

CTeamChatSettingDataModel* CTeamChatSettingDataModel::instance_ = nullptr;

CTeamChatSettingDataModel::CTeamChatSettingDataModel() : generation_(NextGeneration()) {}

CTeamChatSettingDataModel::~CTeamChatSettingDataModel() = default;

CTeamChatSettingDataModel* CTeamChatSettingDataModel::GetInstance() {
    if (!instance_) instance_ = new CTeamChatSettingDataModel();
    return instance_;
}

void CTeamChatSettingDataModel::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

// Returns the model only if it is still the one that started the request. If model 1 is released
// and model 2 created while a query runs, the answer carrying 1 gets null instead of writing into
// model 2.
CTeamChatSettingDataModel* CTeamChatSettingDataModel::Alive(std::uint64_t generation) {
    return instance_ && instance_->generation_ == generation ? instance_ : nullptr;
}

void CTeamChatSettingDataModel::initializeState() {
    InitIMIdleTimeSetting();
    // Only the lock of each policy is used; the values read into text and number are dropped. The
    // flag is reset before each query so that one policy's lock cannot carry over to the next.
    bool locked = false;
    Vek::CStringT<char> text;
    Vek::QueryStringPolicyValueFromMemory(kTranslationPolicy, text, &locked, nullptr, nullptr);
    translationEnabled.SetWithoutNotify(!locked);
    locked = false;
    int number = 0;
    Vek::QueryInt32PolicyValueFromMemory(kWhenViewingUnreadPolicy, number, &locked, nullptr, nullptr);
    whenViewingUnreadItem.enabled.SetWithoutNotify(!locked);
    locked = false;
    Vek::QueryBooleanPolicyValueFromMemory(kShowUnreadChannelsPolicy, number, &locked, nullptr, nullptr);
    showUnreadChannelsItem.enabled.SetWithoutNotify(!locked);
    locked = false;
    Vek::QueryBooleanPolicyValueFromMemory(kShowUnreadMeetingsPolicy, number, &locked, nullptr, nullptr);
    showUnreadMeetingsItem.enabled.SetWithoutNotify(!locked);
}

// Without a context, or when the host reports -1, the option is shown as off with the default
// choice. The values are stored without notifying, so reading the host's setting does not send it
// back as a change.
void CTeamChatSettingDataModel::InitIMIdleTimeSetting() {
    if (IConfContext* context = GetConfContext()) {
        const int minutes = context->GetIdleMinutes();
        if (minutes != -1) {
            SetChangeStatusMinutes(minutes);
            return;
        }
    }
    changeStatusMinutesIndex.SetWithoutNotify(kDefaultStatusIndex);
    changeStatusEnabled.SetWithoutNotify(false);
}

void CTeamChatSettingDataModel::SetChangeStatusMinutes(int minutes) {
    if (minutes < 0) {
        changeStatusEnabled.SetWithoutNotify(false);
        changeStatusMinutesIndex.SetWithoutNotify(kDefaultStatusIndex);
        return;
    }
    int index = kDefaultStatusIndex;
    // Minutes that are not in the table leave the default index selected while the option still
    // counts as on. The host's own value stays untouched, because nothing is sent from here.
    for (int i = 0; i < static_cast<int>(std::size(kStatusMinutes)); ++i) {
        if (kStatusMinutes[i] == minutes) {
            index = i;
            break;
        }
    }
    changeStatusEnabled.SetWithoutNotify(true);
    changeStatusMinutesIndex.SetWithoutNotify(index);
}

// The reverse of SetChangeStatusMinutes: -1 stands for off, and an index outside the table gives
// -1 too instead of reading past its end.
int CTeamChatSettingDataModel::StatusMinutesFor(bool on, int index) const {
    if (!on || index < 0 || index >= static_cast<int>(std::size(kStatusMinutes))) return -1;
    return kStatusMinutes[index];
}

void CTeamChatSettingDataModel::SendStatusMinutes(bool on, int index) const {
    Send(kEventStatusMinutes, StatusMinutesFor(on, index));
}

void CTeamChatSettingDataModel::initializeStateHandler() {
    // Both helpers capture the event number by value, since the update function is called long
    // after this method has returned.
    auto sendInt = [](hui::State<int>& state, int event) {
        state.SetUpdate([event](const int& v) { Send(event, v); });
    };
    auto sendBool = [](hui::State<bool>& state, int event) {
        state.SetUpdate([event](const bool& v) { Send(event, v); });
    };
    sendInt(sidebarColorItem.value, 187);
    sendInt(messageGroupingItem.value, 188);
    sendInt(openSectionsItem.value, 189);
    sendInt(whenViewingUnreadItem.value, 191);
    sendBool(moveRepliesToBottomItem.value, 192);
    sendBool(checkSpellingItem.value, 197);
    sendBool(checkGrammarItem.value, 198);
    sendBool(autoCorrectSpellingItem.value, 199);
    sendBool(readReceiptsItem.value, 193);
    // Switch and minutes are two states but one setting. The changed one arrives as the argument
    // and the other is read from its state. Switching off sends -1 whatever the index is;
    // switching on again sends the minutes of the index that was kept.
    changeStatusEnabled.SetUpdate([this](const bool& on) { SendStatusMinutes(on, changeStatusMinutesIndex.Get()); });
    changeStatusMinutesIndex.SetUpdate([this](const int& index) { SendStatusMinutes(changeStatusEnabled.Get(), index); });
    // The same pairing for the bounce setting: choosing mode 1 while the toggle is on sends true
    // as the value and 1 as the extra.
    bounceIconItem.value.SetUpdate([this](const bool& on) { Send(kEventBounceIcon, on, bounceMode.Get()); });
    bounceMode.SetUpdate([this](const int& mode) { Send(kEventBounceIcon, bounceIconItem.value.Get(), mode); });
    sendBool(linkPreviewItem.value, 203);
    translationLanguageIndex.SetUpdate([this](const int& index) {
        const auto& languages = translationLanguages.Get();
        // An index of -1, or one past the end of a shorter list, sends nothing, so the element
        // access below stays in range.
        if (index < 0 || static_cast<std::size_t>(index) >= languages.size()) return;
        Send(kEventTranslationLanguage, *std::next(languages.begin(), index), index);
    });
    sendInt(chatsBadgeItem.value, 206);
    sendInt(channelsBadgeItem.value, 207);
    sendInt(meetingChatsBadgeItem.value, 208);
    sendInt(sharedSpacesBadgeItem.value, 209);
    sendInt(appsBadgeItem.value, 210);
    sendInt(starredBadgeItem.value, 211);
    sendInt(foldersBadgeItem.value, 212);
    sendBool(showUnreadChannelsItem.value, 213);
    sendBool(showUnreadMeetingsItem.value, 214);
    // Runs when the list is replaced through Set. A tick on a single row changes a record inside
    // the list and does not come this way, so OnChatStorageCheckboxChanged makes the same two
    // calls itself.
    chatStorageItems.SetUpdate([this](const std::vector<hui::any>&) {
        UpdateChatStorageHasSelection();
        UpdateChatStorageSelectedText();
    });
    // Fills in the summary before any answer from the host; with an empty list both sizes read "0
    // bytes".
    UpdateChatStorageSelectedText();
}

// Asks the host for the stored chats and replaces the list when the answer comes. The records are
// built anew, so ticks made in the old list are not carried over.
void CTeamChatSettingDataModel::RefreshChatStorageData() {
    IChatStorageAPI* storage = ChatStorage();
    if (!storage) return;
    const std::uint64_t generation = generation_;
    storage->QueryChatStorage(Vek::CStringT<char>(), {}, [generation](bool ok, Records&& records) {
        CTeamChatSettingDataModel* m = Alive(generation);
        // A failed query says nothing about what the host holds: the list stays.
        if (!m || !ok) return;
        std::vector<hui::any> items;
        items.reserve(records.size());
        for (const auto& record : records) {
            auto data = std::make_shared<ChatChannelStorageData>();
            data->name = Vek::ToStd(record.name);
            data->sessionId = Vek::ToStd(record.sessionId);
            for (const auto& id : record.sessionIds)
                if (!id.IsEmpty()) data->sessionIds.push_back(Vek::ToStd(id));
            data->sizeBytes = record.sizeBytes;
            items.push_back(hui::any(Entry(std::move(data))));
        }
        const bool empty = items.empty();
        m->chatStorageItems.Set(std::move(items));
        // After an empty answer the flags must say that there are no items. If chatStorageHasItems
        // is still true at this point, they are brought up to date here.
        if (empty && m->chatStorageHasItems.Get()) m->UpdateChatStorageHasSelection();
    });
}

// Uses decimal units and picks the largest that fits: 1,500,000,000 gives "1.5 GB", 2,345,678
// gives "2.35 MB" and 999 gives "999 bytes". Kilobytes are divided as integers and so cut off, not
// rounded: 1,999 gives "1 KB".
std::string CTeamChatSettingDataModel::FormatStorageSize(std::uint64_t bytes) {
    char text[64];
    if (bytes >= 1000000000ull) {
        std::snprintf(text, sizeof text, "%.1f GB", static_cast<double>(static_cast<float>(bytes) / 1e9f));
    } else if (bytes >= 1000000ull) {
        std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(static_cast<float>(bytes) / 1e6f));
    } else if (bytes >= 1000ull) {
        std::snprintf(text, sizeof text, "%" PRIu64 " KB", bytes / 1000u);
    } else {
        std::snprintf(text, sizeof text, "%" PRIu64 " bytes", bytes);
    }
    return text;
}

// Sets chatStorageHasItems and chatStorageEmpty as exact opposites, and reports a selection as
// soon as one ticked record is found.
void CTeamChatSettingDataModel::UpdateChatStorageHasSelection() {
    const auto& items = chatStorageItems.Get();
    chatStorageHasItems.Set(!items.empty());
    chatStorageEmpty.Set(items.empty());
    bool selected = false;
    for (const hui::any& item : items) {
        const ChatChannelStorageData* data = DataOf(item);
        if (data && data->checkState == hui::Checkbox::checked) {
            selected = true;
            break;
        }
    }
    chatStorageHasSelection.Set(selected);
}

// Adds up all records and the ticked ones in one pass. For rows of 1,500,000 and 2,000 bytes with
// the second ticked, the total reads "1.50 MB" and the selection "2 KB". The accessible name
// repeats the summary, so both are set from the same string.
void CTeamChatSettingDataModel::UpdateChatStorageSelectedText() {
    std::uint64_t total = 0;
    std::uint64_t selected = 0;
    for (const hui::any& item : chatStorageItems.Get()) {
        const ChatChannelStorageData* data = DataOf(item);
        if (!data) continue;
        total += data->sizeBytes;
        if (data->checkState == hui::Checkbox::checked) selected += data->sizeBytes;
    }
    const std::string summary = hResString::LoadResString("LN_IM_Settings_StorageTotal_1112724") +
                                FormatStorageSize(total) + "  " +
                                hResString::LoadResString("LN_IM_Settings_StorageSelected_1112724") +
                                FormatStorageSize(selected);
    chatStorageSummaryText.Set(summary);
    chatStorageAccessibilityName.Set(hResString::LoadResString("LN_IM_Settings_ClearChatStorage_1112724") + ", " +
                                     summary);
}

void CTeamChatSettingDataModel::OnChatStorageCheckboxChanged(std::uint64_t index, bool checked) {
    const auto& items = chatStorageItems.Get();
    // A row may report an index from before the list shrank; such a call is ignored.
    if (index >= items.size()) return;
    if (ChatChannelStorageData* data = MutableDataOf(items[index]))
        data->checkState = checked ? hui::Checkbox::checked : hui::Checkbox::unchecked;
    UpdateChatStorageHasSelection();
    UpdateChatStorageSelectedText();
}

namespace {

// Works on copies, because changing the shared records in place would leave the list with the same
// pointers and would also alter other holders of them. Entries without data are dropped.
std::vector<hui::any> WithAllTicked(const std::vector<hui::any>& items, bool ticked) {
    std::vector<hui::any> out;
    out.reserve(items.size());
    for (const hui::any& item : items) {
        const ChatChannelStorageData* data = DataOf(item);
        if (!data) continue;
        auto copy = std::make_shared<ChatChannelStorageData>(*data);
        copy->checkState = ticked ? hui::Checkbox::checked : hui::Checkbox::unchecked;
        out.push_back(hui::any(Entry(std::move(copy))));
    }
    return out;
}

}  // namespace

void CTeamChatSettingDataModel::SelectAllChatStorage() { chatStorageItems.Set(WithAllTicked(chatStorageItems.Get(), true)); }

void CTeamChatSettingDataModel::DeselectAllChatStorage() {
    chatStorageItems.Set(WithAllTicked(chatStorageItems.Get(), false));
}

// Removes the ticked rows from the list at once and then asks the host to delete them. Progress
// and result arrive through callbacks; with nothing ticked it returns without touching any state.
void CTeamChatSettingDataModel::ClearSelectedChatStorage() {
    // A copy of the list, needed because Set replaces the original below. It shares the records,
    // so rows restored from it still have their ticks.
    const std::vector<hui::any> before = chatStorageItems.Get();
    std::vector<ChatChannelStorageData> ticked;
    std::vector<hui::any> rest;
    for (const hui::any& item : before) {
        const ChatChannelStorageData* data = DataOf(item);
        if (!data) continue;
        if (data->checkState == hui::Checkbox::checked) {
            ticked.push_back(*data);
        } else {
            rest.push_back(item);
        }
    }
    if (ticked.empty()) return;
    std::uint64_t bytes = 0;
    for (const auto& data : ticked) bytes += data.sizeBytes;
    chatStorageErrorText.Set(std::string());
    chatStorageItems.Set(std::move(rest));

    IChatStorageAPI* storage = ChatStorage();
    if (!storage) {
        // Nothing was deleted: the rows come back as they were, and the user is told.
        chatStorageClearing.Set(false);
        chatStorageItems.Set(before);
        chatStorageErrorText.Set(hResString::LoadResString("LN_IM_Settings_ClearStorageFailed_1112724"));
        return;
    }
    Records records;
    records.reserve(ticked.size());
    for (const auto& data : ticked) {
        ns_halvo_messager::ChatSessionStorageData record;
        record.name = Vek::CStringT<char>(data.name);
        record.sessionId = Vek::CStringT<char>(data.sessionId);
        for (const auto& id : data.sessionIds) record.sessionIds.push_back(Vek::CStringT<char>(id));
        record.sizeBytes = data.sizeBytes;
        records.push_back(std::move(record));
    }
    // Set before the request goes out. If the host answered during the call, setting them
    // afterwards would leave the page showing a deletion that is already over.
    chatStorageClearing.Set(true);
    chatStorageProgressText.Set(ProgressText(0, records.size()));
    const std::uint64_t generation = generation_;
    storage->DeleteChatStorage(
        records, Vek::CStringT<char>(),
        [generation](std::uint64_t done, std::uint64_t total) {
            if (CTeamChatSettingDataModel* m = Alive(generation)) m->chatStorageProgressText.Set(ProgressText(done, total));
        },
        [generation, bytes](bool ok, Records&&) {
            CTeamChatSettingDataModel* m = Alive(generation);
            if (!m) return;
            m->chatStorageClearing.Set(false);
            m->chatStorageProgressText.Set(std::string());
            // On success the rows are already gone, so the list needs no new query. The event
            // carries the size of the cleared rows in extra and leaves value unset.
            if (ok) {
                HUIClientSettingEventParam param;
                param.event = HUINewSettingEvent(kEventStorageCleared);
                param.extra = hui::any(bytes);
                HUIClientMgr::NotifyEvent(param);
                return;
            }
            // What the host still holds comes back with the next answer.
            m->chatStorageErrorText.Set(hResString::LoadResString("LN_IM_Settings_ClearStorageFailed_1112724"));
            m->RefreshChatStorageData();
        });
}
