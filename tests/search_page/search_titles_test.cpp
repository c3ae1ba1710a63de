// The results page shows a title of its own for many rows. Each says what its
// row says: the row's words, or fewer of them, so that a user reads the
// setting the row holds and finds it again on its page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_accessibility/setting_panel_accessibility.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_audio/setting_panel_audio.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_audio/setting_panel_audio_advanced.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/setting_panel_general_fields.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_panel_meetings.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_panel_meetings_advanced.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/setting_panel_notifications.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_recordings/setting_panel_recordings.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_rooms/setting_panel_rooms.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_share_screen/setting_panel_share_screen.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_teamchat/setting_panel_teamchat.h>
#include <hVideoUIVelum/SettingDialog/setting_search/setting_panel_search.h>
#include <hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h>

namespace {

// The words of a title, in lower case, split at blanks and hyphens, without
// the punctuation around them.
std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    auto flush = [&] {
        while (!word.empty() && std::ispunct(static_cast<unsigned char>(word.back())) && word.back() != '\'')
            word.pop_back();
        while (!word.empty() && std::ispunct(static_cast<unsigned char>(word.front()))) word.erase(0, 1);
        if (!word.empty()) words.insert(word);
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '-') {
            flush();
        } else {
            word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    flush();
    return words;
}

void ShowAll(hui::HUIControlNode& node) {
    node.flag = true;
    for (auto& child : node.children) ShowAll(child);
}

TEST(SearchTitles, EachTitleUsesTheWordsOfItsRow) {
    fake_host::FakeHost host;
    CSettingComponentString::GetInstance()->backText = "Back";
    const hui::State<bool> advanced(true);
    // The settings window's pages, their advanced pages open beside them, and
    // the sections that show only for a signed-in user on their own.
    SettingPanelGeneral general;
    SettingPanelNotifications notifications;
    CNotifSoundsSettingDataModel::GetInstance()->chatSectionVisible.Set(true);
    std::vector<hui::View> pages = {
        SettingPanelGeneral(),
        general.GetPresenceStatusView(),
        general.GetHalvoAppsView(),
        SettingPanelAudio(false),
        SettingPanelAudioAdvanced(advanced, false),
        notifications.GetSoundsView(),
        notifications.GetNotificationsView(notifications),
        SettingPanelMeetings(),
        SettingPanelMeetingsAdvanced(advanced),
        SettingPanelRecordings(false),
        SettingPanelRecordingsAdvanced(advanced, false),
        SettingPanelShareScreenBase(hui::State<bool>(false), false),
        SettingPanelShareScreenAdvanced(advanced, false),
        NewSettingPanelPhone(),
        SettingPanelTeamChatBase(),
        SettingPanelTeamChatBadge(),
        SettingPanelRooms(false),
        SettingPanelAccessibility(false),
    };
    std::vector<std::unique_ptr<hui::MountedTree>> trees;
    std::set<std::string> checked;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string pageId = "titles.page" + std::to_string(i);
        trees.push_back(hui::Mount(hui::VerticalStack{pages[i]}.id(pageId)));
        hui::HUIControlNode root;
        ASSERT_TRUE(hui::Environment::Instance().GetControlTree(pageId, root)) << pageId;
        ShowAll(root);  // a row the host hides now is still a row its title stands for
        SettingTab tab;
        CSettingSearchDataModel::BuildSettingSearchOptions(root, tab);
        for (const SettingTabItem& item : tab.items) {
            const std::string name = SearchListCell::ItemNameOfId(item.id);
            const std::string title = name.empty() ? std::string() : SearchListCell::OverrideTitle(name);
            if (title.empty()) continue;
            checked.insert(name);
            const std::set<std::string> rowWords = Words(item.title);
            for (const std::string& word : Words(title))
                EXPECT_TRUE(rowWords.count(word)) << name << ": \"" << title << "\" says \"" << word
                                                  << "\", its row says \"" << item.title << "\"";
        }
    }
    // Rows of every page were read, those whose titles said otherwise among them.
    EXPECT_THAT(checked, ::testing::IsSupersetOf<std::set<std::string>>(
                             {"EmojiSkinTone", "HalvoApps", "SpeakerOutputVolume", "AudioProfilePersonalizedIsolation",
                              "AudioAdvanced", "AudioSoundSettings", "NotiChatKeywords", "MeetJoinExperience",
                              "MeetShowTimer", "MeetPlayChimeMute", "MeetStopOnLock", "MeetLeaveExperience",
                              "MeetOptInVideoSR", "RecAdvanced", "RecKeepUnconverted", "ShareSideBySide",
                              "PhoneLocationPermission", "TeamChatOpenSections", "TeamChatShowUnreadMeetings",
                              "RoomConnection", "AccessibilityChatDisplaySize"}));
}

}  // namespace
