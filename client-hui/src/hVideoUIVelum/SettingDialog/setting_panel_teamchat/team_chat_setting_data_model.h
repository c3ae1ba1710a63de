#pragma once
// The team chat settings: every value the team chat pages show and the away
// status option of the general page. The host fills most states through the
// public members; a user's change is reported to the host as a settings
// event (the model writes no policy). The model also keeps the list of chats
// stored on this computer and asks the host's messenger to delete the ticked
// ones. Besides the team chat pages, the general page and the settings search
// read this model.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/controls.h>
#include <hUI/state.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

// One chat of the local chat-storage list.
struct ChatChannelStorageData {
    std::string name;  // "Unavailable Sessions" names the host's entry of unavailable sessions
    std::string sessionId;
    std::vector<std::string> sessionIds;
    std::uint64_t sizeBytes = 0;
    hui::Checkbox::Status checkState = hui::Checkbox::Status(0);  // 1 ticked

    std::string GetFormattedSize() const;
};

class CTeamChatSettingDataModel final : public IInitializable {
public:
    // Created on first call; never null.
    static CTeamChatSettingDataModel* GetInstance();
    static void ReleaseInstance();

    void initializeState() override;
    void initializeStateHandler() override;

    // The away option from the conference context's idle minutes (off at
    // 15 minutes without a context or minutes).
    void InitIMIdleTimeSetting();
    // The away option from a minute value: off below 0, else on at its
    // table entry (15 minutes for a value off the table). Quiet: the host
    // does not hear its own value back.
    void SetChangeStatusMinutes(int minutes);
    // Asks the host's messenger for the chats kept on this computer.
    void RefreshChatStorageData();

    // "999 bytes", "1 KB", "1.23 MB", "1.5 GB" (decimal units).
    static std::string FormatStorageSize(std::uint64_t bytes);
    void SelectAllChatStorage();
    void DeselectAllChatStorage();
    void OnChatStorageCheckboxChanged(std::uint64_t index, bool checked);
    void UpdateChatStorageHasSelection();
    void UpdateChatStorageSelectedText();
    // Deletes the ticked chats' local data through the host, with progress.
    void ClearSelectedChatStorage();

    // The away status minutes by index; index 3 (15) is the default.
    static constexpr int kStatusMinutes[] = {2, 5, 10, 15, 30, 60};
    static constexpr int kDefaultStatusIndex = 3;

    hui::State<bool> spareFlag{true};  // kept for the host
    IntSettingItemState sidebarColorItem;
    IntSettingItemState messageGroupingItem;
    IntSettingItemState openSectionsItem;
    IntSettingItemState whenViewingUnreadItem;  // enabled: policy 736 not locked
    BoolSettingItemState moveRepliesToBottomItem;
    BoolSettingItemState readReceiptsItem;
    hui::State<std::string> readReceiptsDescription{std::string()};
    DefaultOnSettingItemState checkSpellingItem;
    DefaultOnSettingItemState checkGrammarItem;
    DefaultOnSettingItemState autoCorrectSpellingItem;
    // The general page's presence section is offered (the general page sets it).
    hui::State<bool> presenceStatusVisible{true};
    hui::State<bool> presenceStatusEnabled{true};
    // Change the presence status to away after a time of inactivity.
    hui::State<bool> changeStatusEnabled{false};
    // 0 to 5 for 2, 5, 10, 15, 30 and 60 minutes.
    hui::State<int> changeStatusMinutesIndex{0};
    BoolSettingItemState bounceIconItem;  // {visible, enabled, on}
    hui::State<int> bounceMode{0};
    BoolSettingItemState linkPreviewItem;
    hui::State<bool> blockedUsersVisible{true};
    hui::State<bool> translationVisible{true};
    hui::State<bool> translationEnabled{true};  // policy 738 not locked
    hui::State<std::list<std::string>> translationLanguages;
    hui::State<int> translationLanguageIndex{0};
    IntSettingItemState chatsBadgeItem;
    IntSettingItemState channelsBadgeItem;
    IntSettingItemState meetingChatsBadgeItem;
    IntSettingItemState sharedSpacesBadgeItem;
    IntSettingItemState appsBadgeItem;
    IntSettingItemState starredBadgeItem;
    IntSettingItemState foldersBadgeItem;
    BoolSettingItemState showUnreadChannelsItem;  // enabled: policy 734 not locked
    BoolSettingItemState showUnreadMeetingsItem;  // enabled: policy 735 not locked
    hui::State<bool> showBadgePage{false};
    // Team chat is available: the team-chat page shows its normal view while
    // true, its disabled view while false.
    hui::State<bool> teamChatEnabled{true};
    hui::State<int> spareNumber{0};  // kept for the host
    hui::State<bool> chatStorageVisible{true};
    // Each a std::shared_ptr<ChatChannelStorageData>, in the host's order.
    hui::State<std::vector<hui::any>> chatStorageItems;
    hui::State<bool> chatStorageHasSelection{false};
    hui::State<bool> chatStorageHasItems{true};
    hui::State<bool> chatStorageEmpty{true};
    hui::State<std::string> spareText{std::string()};  // kept for the host
    hui::State<std::string> chatStorageSummaryText{std::string()};
    hui::State<std::string> chatStorageAccessibilityName{std::string()};
    hui::State<std::string> chatStorageProgressText{std::string()};
    hui::State<bool> chatStorageClearing{false};
    // Said under the list when clearing failed; empty otherwise.
    hui::State<std::string> chatStorageErrorText{std::string()};

    CTeamChatSettingDataModel(const CTeamChatSettingDataModel&) = delete;
    CTeamChatSettingDataModel& operator=(const CTeamChatSettingDataModel&) = delete;

private:
    CTeamChatSettingDataModel();
    ~CTeamChatSettingDataModel() override;

    // The minutes of event 195 for an index: -1 while off or off the table.
    int StatusMinutesFor(bool on, int index) const;
    void SendStatusMinutes(bool on, int index) const;
    // The model a late host answer was asked for, if it still lives.
    static CTeamChatSettingDataModel* Alive(std::uint64_t generation);

    std::uint64_t generation_ = 0;
    static CTeamChatSettingDataModel* instance_;
};
