/*
 * Drives the settings search through its data model and checks matching, scoring, the published
 * states and the lifetime of the index. Options reach the model by two routes:
 * BuildVideoTabOptions hands over a control tree for the video page, while other pages are read
 * from the mounted trees by the first Search after a fresh start or a reset. Search then scores
 * the stored titles, publishes its states and sends event 246, whose texts are read back through
 * the host. Mounting therefore has to come before that first Search, and a page changed later is
 * noticed only after ResetSearchIndex.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <hUIModule/HUIClientMgr.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h>

#include "search_fixture.h"

namespace search_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Offers one option of the video page with this title and searches for keyword.
void SearchOneTitle(const std::string& keyword, const std::string& title) {
    // BuildVideoTabOptions replaces the earlier video items, so repeated calls within one test
    // each search exactly one title. The root node only carries the row as its child; the row's
    // own text becomes the title.
    CSettingSearchDataModel& m = *CSettingSearchDataModel::GetInstance();
    m.BuildVideoTabOptions(N("", "", {N("setting.item.Row", title)}));
    m.Search(keyword);
}

// A keyword, a title and the expected score, which is 100 for each word of the keyword when all of
// them occur in the title. One missing word drops the title altogether; there is no partial score.
struct MatchCase {
    const char* keyword;
    const char* title;
    int score;  // 0: no result
};

// Title words need not match whole or in order of position: "era" is found inside "Camera".
// Keywords split at spaces, hyphens and underscores, so "video_preview" gives "video" and
// "preview"; both lie inside "videopreview", hence 2 x 100 = 200.
TEST_F(SearchTest, KeywordWordsMatchTitleWordsAsSubstringsIgnoringAsciiCase) {
    const MatchCase cases[] = {
        {"audio level", "Audio output level", 200},
        {"audio level", "Audio output", 0},  // "level" unmatched
        {"cam", "Camera", 100},
        {"era", "Camera", 100},
        {"CAM", "turn on camera", 100},
        {"camera", "CAMERA", 100},
        {"audio audio", "Audio", 200},  // each keyword word counts
        {"-audio-", "Audio", 100},      // separators at either end drop out
        {"video_preview", "Show video-preview first", 200},
        {"show  first", "Show video preview first", 200},
        {"video_preview", "Show videopreview", 200},  // both words inside one title word
        {"_-  ", "Audio output", 0},                  // separators only: no words
        {"level", "", 0},
        {"mic", "Audio output level", 0},
        // UTF-8: multi-byte characters stay inside words.
        {"\xE4\xB8\xAD\xE6\x96\x87", "\xE8\xAE\xBE\xE7\xBD\xAE\xE4\xB8\xAD\xE6\x96\x87", 100},
        {"\xE8\xAE\xBE\xE7\xBD\xAE \xE7\x95\x8C\xE9\x9D\xA2",
         "\xE8\xAE\xBE\xE7\xBD\xAE\xE4\xB8\xAD\xE6\x96\x87\xE7\x95\x8C\xE9\x9D\xA2", 200},
        {"r\xC3\xA9glages", "R\xC3\xA9glages audio", 100},
        // Only ASCII letters are folded: a capital accented letter stays apart.
        {"\xC3\x89" "cran", "\xC3\xA9" "cran", 0},
        // A three-byte lead takes the next two bytes with it, separator or not.
        {"\xE3-c", "\xE3 c", 0},
        {"\xE3-c", "x\xE3-cy", 100},
        // A sequence cut short by the end of the text is taken as far as it goes.
        {"caf\xC3", "Caf\xC3\xA9 mode", 100},
        {"caf\xC3\xA9", "caf\xC3", 0},
    };
    // The model lives on across the rows, so each pass also checks that nothing of the previous
    // search lingers. The trace names the failing pair, as the assertions below are shared by all
    // rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("keyword '") + c.keyword + "' title '" + c.title + "'");
        SearchOneTitle(c.keyword, c.title);
        if (c.score == 0) {
            EXPECT_THAT(Model().Results(), IsEmpty());
            EXPECT_FALSE(Model().hasResults.Get());
        } else {
            // The assertion ends the test on a wrong count, which keeps the index 0 below within
            // the list.
            ASSERT_EQ(Model().Results().size(), 1u);
            EXPECT_EQ(Model().Results()[0].score, c.score);
            EXPECT_EQ(Model().Results()[0].title, c.title);
            EXPECT_TRUE(Model().hasResults.Get());
        }
    }
}

// The audio page is mounted before the general one and the video options are handed over last, so
// the expected order cannot come from the order of these calls. Both hits match a single word and
// score 100, so the score does not decide it either.
TEST_F(SearchTest, ResultsCarryTheirSourceAndArePublishedInResultOrder) {
    Mount(Region("audio.advanced", {{"EchoCancel", "Echo cancellation"}}));
    Mount(Region("general.scrollView", {{"Theme", "Theme"}, {"Other", "Other"}}));
    Model().BuildVideoTabOptions(N("", "", {N("setting.item.Mirror", "Mirror my video echo")}));

    // This first search harvests the two mounted regions. "Theme" and "Other" are indexed as well
    // but do not contain "echo", so two results remain.
    Model().Search("echo");

    ASSERT_EQ(Model().Results().size(), 2u);
    // Source order: the video page comes before the audio page.
    const SettingSearchOption& video = Model().Results()[0];
    EXPECT_EQ(video.id, "setting.item.Mirror");
    EXPECT_EQ(video.tab, 1);
    // Video options come from a control tree passed in by the caller, not from a named scroll
    // view, so there is no view id to report. The audio hit below names the region it was
    // harvested from.
    EXPECT_EQ(video.scrollViewId, "");
    const SettingSearchOption& audio = Model().Results()[1];
    EXPECT_EQ(audio.id, "setting.item.EchoCancel");
    EXPECT_EQ(audio.title, "Echo cancellation");
    EXPECT_EQ(audio.tab, 2);
    EXPECT_EQ(audio.scrollViewId, "audio.advanced");
    EXPECT_EQ(audio.score, 100);

    // The published list wraps each option in a hui::any and must follow the same order as
    // Results(), since the views bind to this list.
    const auto& list = Model().resultList.Get();
    ASSERT_EQ(list.size(), 2u);
    ASSERT_TRUE(list[0].is<SettingSearchOption>());
    EXPECT_EQ(list[0].get_if<SettingSearchOption>()->id, "setting.item.Mirror");
    EXPECT_EQ(list[1].get_if<SettingSearchOption>()->id, "setting.item.EchoCancel");
}

// 21,474,836 x 100 = 2,147,483,600 lies just below the 32-bit maximum of 2,147,483,647. One more
// word would make 2,147,483,700, so the score has to stop at the maximum instead of wrapping to a
// negative number.
TEST_F(SearchTest, TheScoreSaturatesInsteadOfOverflowing) {
    // 100 per word: 21,474,836 words still fit a 32-bit score, one more does not.
    const std::pair<std::size_t, int> cases[] = {{21474836, 2147483600}, {21474837, 2147483647}};
    for (const auto& [words, score] : cases) {
        // One block holds "AU" and 999 times "a", 1000 words that all occur in "Audio". For
        // 21,474,836 words the loops append 21,474 blocks and then 836 single words; the separator
        // left at the end adds no word.
        std::string block = "AU";  // each word counts, equal or not
        for (int i = 1; i < 1000; ++i) block += " a";
        std::string keyword;
        for (std::size_t i = 0; i < words / 1000; ++i) keyword += block + "_";
        for (std::size_t i = 0; i < words % 1000; ++i) keyword += "a-";
        SearchOneTitle(keyword, "Audio");
        ASSERT_EQ(Model().Results().size(), 1u) << words;
        EXPECT_EQ(Model().Results()[0].score, score) << words;
    }
}

// Uses a plain TEST with its own host, which must exist before GetInstance is called. hasResults
// starts out true although the list is empty, so it cannot be read as "the list has rows" until a
// search has run.
TEST(SearchFirstState, BeforeTheFirstSearchTheListIsEmptyAndHasResultsIsTrue) {
    fake_host::FakeHost host;
    CSettingSearchDataModel& m = *CSettingSearchDataModel::GetInstance();  // fresh with the host
    EXPECT_THAT(m.resultList.Get(), IsEmpty());
    EXPECT_TRUE(m.hasResults.Get());
    EXPECT_EQ(m.noResultsText.Get(), "");
    EXPECT_FALSE(m.IndexBuilt());
}

TEST_F(SearchTest, CountTextAndStatusEventWithResults) {
    Model().BuildVideoTabOptions(N("", "", {N("setting.item.A", "Camera"), N("setting.item.B", "Camera mirror")}));

    // When the host hears event 246 the states are published and the results
    // view was scrolled to its top.
    bool scrolledFirst = false;
    // Taken inside the listener, because reading the text after Search returns could not tell
    // whether it was published before or after the event.
    std::string countAtEvent;
    host.SettingEvents().SetListener([&](const fake_host::RecordingSettingEventHandler::Event& e) {
        if (e.event != 246) return;
        scrolledFirst = !hui::Environment::Instance().CallsNamed("ScrollToTop").empty();
        countAtEvent = Model().resultCountText.Get();
    });
    // Drops calls recorded earlier, so that a ScrollToTop found by the listener or counted below
    // belongs to this search.
    hui::Environment::Instance().ClearCalls();
    Model().Search("camera");
    // The listener holds references to locals of this test while the host outlives them, so it is
    // removed before the test body ends. It also keeps the second search below from overwriting
    // the captured values.
    host.SettingEvents().SetListener(nullptr);

    std::string expected = Res("LN_Accessibility_%ld_Results_60775");
    // The placeholder is the five characters "[%ld]", brackets included, and the whole of it gives
    // way to the number. Without this check a missing placeholder would make replace throw on
    // npos.
    ASSERT_NE(expected.find("[%ld]"), std::string::npos);
    expected.replace(expected.find("[%ld]"), 5, "2");
    EXPECT_EQ(Model().resultCountText.Get(), expected);
    EXPECT_THAT(StatusTexts(), ElementsAre(expected));
    EXPECT_TRUE(scrolledFirst);
    EXPECT_EQ(countAtEvent, expected);
    auto scrolls = hui::Environment::Instance().CallsNamed("ScrollToTop");
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_THAT(scrolls[0].args, ElementsAre("setting.search.scrollView"));
    const auto event = host.SettingEvents().EventsNumbered(246)[0];
    // The text travels as the value of the event; the extra field stays unset.
    EXPECT_FALSE(event.extra.has_value());

    // One result reads right too.
    Model().Search("mirror");
    EXPECT_EQ(Model().resultCountText.Get(), "Results: 1");
}

// Keywords that look like printf directives must come out as typed. If the keyword were used as
// part of a format string, "%n" or "%x" would be interpreted instead of shown.
TEST_F(SearchTest, NoResultsTextShowsTheKeywordLiterally) {
    const std::string format = Res("LN_HUIST_No_Results_Found_819462");
    ASSERT_NE(format.find("%s"), std::string::npos);
    // Replaces just the first "%s" of the format, once. For the keyword "%s%n%d" the "%s" it
    // brings along therefore stays in the expected text.
    auto expectedFor = [&](const std::string& keyword) {
        std::string t = format;
        t.replace(t.find("%s"), 2, keyword);
        return t;
    };
    Model().BuildVideoTabOptions(N("", "", {N("setting.item.A", "Camera")}));

    for (const std::string keyword : {"%s%n%d", "100% %x %p", "zoomy %1$s"}) {
        SCOPED_TRACE(keyword);
        // Events pile up in the host, so they are cleared for each keyword; the check below then
        // proves that one search sends one status text.
        host.SettingEvents().Clear();
        Model().Search(keyword);
        EXPECT_FALSE(Model().hasResults.Get());
        EXPECT_THAT(Model().resultList.Get(), IsEmpty());
        EXPECT_EQ(Model().noResultsText.Get(), expectedFor(keyword));
        EXPECT_THAT(StatusTexts(), ElementsAre(expectedFor(keyword)));
    }

    // The count text still says how many were found.
    std::string zero = Res("LN_Accessibility_%ld_Results_60775");
    // Still the count from the last keyword of the loop: a search without hits publishes "0" here
    // although its status event carries the no-results text.
    zero.replace(zero.find("[%ld]"), 5, "0");
    EXPECT_EQ(Model().resultCountText.Get(), zero);
}

TEST_F(SearchTest, EmptyOrSeparatorKeywordEmptiesTheListAndReportsNoResults) {
    const std::string format = Res("LN_HUIST_No_Results_Found_819462");
    Model().BuildVideoTabOptions(N("", "", {N("setting.item.A", "Camera")}));
    for (const std::string keyword : {"", "_-  "}) {
        SCOPED_TRACE("'" + keyword + "'");
        // A successful search first, so that the list and hasResults have something to lose. Its
        // own status event is cleared before the keyword under test runs.
        Model().Search("camera");
        ASSERT_TRUE(Model().hasResults.Get());
        host.SettingEvents().Clear();

        Model().Search(keyword);

        EXPECT_THAT(Model().resultList.Get(), IsEmpty());
        EXPECT_FALSE(Model().hasResults.Get());
        std::string expected = format;
        // The keyword goes in unsplit: "_-  " appears with its separators and both spaces, and an
        // empty keyword just removes the "%s".
        expected.replace(expected.find("%s"), 2, keyword);
        EXPECT_EQ(Model().noResultsText.Get(), expected);
        EXPECT_THAT(StatusTexts(), ElementsAre(expected));
    }
}

// A search with hits leaves the text of the last failed one in place, here the one for "nothing".
// Whoever shows noResultsText has to look at hasResults first.
TEST_F(SearchTest, WithResultsTheNoResultsTextKeepsItsLastValue) {
    Model().BuildVideoTabOptions(N("", "", {N("setting.item.A", "Camera")}));
    Model().Search("nothing");
    const std::string before = Model().noResultsText.Get();
    Model().Search("camera");
    EXPECT_EQ(Model().noResultsText.Get(), before);
}

// An id does not identify a result. Both rows have the id "setting.item.", the same tab and the
// same score, so equality must take the title into account as well.
TEST_F(SearchTest, RowsSharingABareIdStayDistinctResults) {
    Model().BuildVideoTabOptions(N("", "", {N("setting.item.", "Single window"), N("setting.item.", "Dual window")}));
    Model().Search("window");
    ASSERT_EQ(Model().resultList.Get().size(), 2u);
    EXPECT_FALSE(Model().resultList.Get()[0] == Model().resultList.Get()[1]);

    // A list bound to the results shows the new row, not the old one kept.
    auto list = hui::Mount(hui::VerticalStack{hui::Loop(hui::TypedListModel<hui::any>(Model().resultList),
                                                         [](const hui::any& item) {
                                                             return hui::Text(item.get_if<SettingSearchOption>()->title);
                                                         })});
    // Each of these searches leaves one row with the same id at the same position. A list that
    // compared ids alone would see no change and go on showing "Single window" after the second
    // search.
    Model().Search("single");
    EXPECT_NE(list->FindByText("Single window"), nullptr);
    Model().Search("dual");
    EXPECT_NE(list->FindByText("Dual window"), nullptr);
    EXPECT_EQ(list->FindByText("Single window"), nullptr);
}

TEST_F(SearchTest, TheIndexIsHarvestedOnceUntilReset) {
    Mount(Region("general.scrollView", {{"Theme", "Theme"}}));
    Model().Search("theme");
    EXPECT_TRUE(Model().IndexBuilt());
    EXPECT_THAT(ResultIds(), ElementsAre("setting.item.Theme"));

    // The page changes: later searches still use the first harvest.
    trees.clear();
    // The old tree is unmounted first, so just one live view carries this id and a fresh harvest
    // would find "Updates" alone. The next two searches show that no such harvest takes place.
    Mount(Region("general.scrollView", {{"Updates", "Check for updates"}}));
    Model().Search("theme");
    EXPECT_THAT(ResultIds(), ElementsAre("setting.item.Theme"));
    Model().Search("updates");
    EXPECT_THAT(ResultIds(), IsEmpty());

    // The reset marks the index as not built; the pages are read again by the Search that follows,
    // from whatever is mounted at that moment.
    Model().ResetSearchIndex();
    EXPECT_FALSE(Model().IndexBuilt());
    Model().Search("updates");
    EXPECT_THAT(ResultIds(), ElementsAre("setting.item.Updates"));
    Model().Search("theme");
    EXPECT_THAT(ResultIds(), IsEmpty());
}

// A harvest that finds no known view still counts as done. Pages mounted after such a search stay
// unknown until the index is reset.
TEST_F(SearchTest, AViewIdThatNamesNoViewYieldsNoOptions) {
    Mount(Region("some.other.view", {{"Theme", "Theme"}}));
    Model().Search("theme");
    EXPECT_THAT(ResultIds(), IsEmpty());
    EXPECT_TRUE(Model().IndexBuilt());
}

// Disabling filters at search time and leaves the index built. Tab 2 covers two regions, the main
// audio view and the advanced one, so both rows vanish together and three hits become one.
TEST_F(SearchTest, SetTabEnabledExcludesAPageAndKeepsItsItems) {
    Mount(Region("audio.scrollView", {{"SpeakerOutputVolume", "Output volume"}}));
    Mount(Region("audio.advanced", {{"AudioAdvancedEchoCancel", "Echo volume"}}));
    Mount(Region("notification.scrollView", {{"SoundsRingtoneVolume", "Ringtone volume"}}));
    Model().Search("volume");
    EXPECT_EQ(Model().Results().size(), 3u);

    Model().SetTabEnabled(2, false);
    EXPECT_TRUE(Model().IndexBuilt());
    Model().Search("volume");
    EXPECT_THAT(ResultIds(), ElementsAre("setting.item.SoundsRingtoneVolume"));

    // Enabled again, the page takes part with its old items, pages gone or not.
    trees.clear();
    // With all trees unmounted, the two audio rows can come only from the stored items.
    Model().SetTabEnabled(2, true);
    Model().Search("volume");
    EXPECT_THAT(ResultIds(), UnorderedElementsAre("setting.item.SpeakerOutputVolume",
                                                  "setting.item.AudioAdvancedEchoCancel",
                                                  "setting.item.SoundsRingtoneVolume"));
}

// The opposite order to the test above: here the page is already disabled when the harvest runs,
// so it is passed over. Enabling it does not trigger a new harvest, which is why the second search
// still finds nothing.
TEST_F(SearchTest, APageDisabledDuringTheHarvestHasNoItemsUntilTheNextOne) {
    Mount(Region("audio.scrollView", {{"SpeakerOutputVolume", "Output volume"}}));
    Model().SetTabEnabled(2, false);
    Model().Search("volume");
    Model().SetTabEnabled(2, true);
    Model().Search("volume");
    EXPECT_THAT(ResultIds(), IsEmpty());

    Model().ResetSearchIndex();
    Model().Search("volume");
    EXPECT_THAT(ResultIds(), ElementsAre("setting.item.SpeakerOutputVolume"));
}

TEST_F(SearchTest, BuildVideoTabOptionsReplacesTheVideoItemsOnly) {
    Model().BuildVideoTabOptions(N("", "", {N("setting.item.Mirror", "Mirror my video")}));
    Model().BuildVideoTabOptions(N("", "", {N("setting.item.HD", "HD video")}));
    Model().Search("video");
    EXPECT_THAT(ResultIds(), ElementsAre("setting.item.HD"));

    // A harvest never touches the video page, whatever the live trees hold.
    Mount(Region("", {{"Ghost", "Ghost video"}}));
    // The reset discards harvested items but keeps the video options, as the harvest has no source
    // to rebuild them from. They last until BuildVideoTabOptions is called again.
    Model().ResetSearchIndex();
    Model().Search("video");
    EXPECT_THAT(ResultIds(), ElementsAre("setting.item.HD"));

    // It fills a disabled page too; the page is matched once enabled.
    Model().SetTabEnabled(1, false);
    Model().BuildVideoTabOptions(N("", "", {N("setting.item.Blur", "Blur video background")}));
    // Handing over new video options neither needs nor causes a new harvest; the index stays
    // built.
    EXPECT_TRUE(Model().IndexBuilt());
    Model().Search("video");
    EXPECT_THAT(ResultIds(), IsEmpty());
    Model().SetTabEnabled(1, true);
    Model().Search("video");
    EXPECT_THAT(ResultIds(), ElementsAre("setting.item.Blur"));
}

// The views to read depend on teamChatEnabled: when it is on, the scroll view and the advanced
// view; when it is off, just the disabled view. All three are mounted here, so the flag alone
// decides which rows turn up.
TEST_F(SearchTest, TeamChatPageModeChoosesWhichViewsAreHarvested) {
    Mount(Region("teamChat.scrollView", {{"TeamChatLeftSidebar", "Chat sidebar"}}));
    Mount(Region("teamChat.advanced", {{"TeamChatManageTabBadges", "Chat badges"}}));
    Mount(Region("teamChat.disabledView", {{"TeamChatBlockedUsers", "Chat blocked users"}}));
    auto* teamChat = CTeamChatSettingDataModel::GetInstance();

    Model().Search("chat");
    EXPECT_THAT(ResultIds(), UnorderedElementsAre("setting.item.TeamChatLeftSidebar",
                                                  "setting.item.TeamChatManageTabBadges"));
    for (const auto& r : Model().Results()) EXPECT_EQ(r.tab, 9);

    // The choice is made at harvest time.
    teamChat->teamChatEnabled = false;
    // Changing the flag does not touch the index. The two rows from the first harvest are still
    // found until the reset lets the next search choose again.
    Model().Search("chat");
    EXPECT_EQ(Model().Results().size(), 2u);
    Model().ResetSearchIndex();
    Model().Search("chat");
    EXPECT_THAT(ResultIds(), ElementsAre("setting.item.TeamChatBlockedUsers"));
    EXPECT_FALSE(teamChat->teamChatEnabled.Get());  // read, never written
}

// Client code reaches the search through the interface pointer. The search below is started
// through it and read back through the model, which shows that both lead to the same state.
TEST_F(SearchTest, TheClientManagerHandsOutTheOneSearch) {
    CSettingSearchDataInterface* search = HUIClientMgr::getInstance()->GetSettingSearchInterface();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search, static_cast<CSettingSearchDataInterface*>(CSettingSearchDataModel::GetInstance()));
    EXPECT_EQ(search, HUIClientMgr::getInstance()->GetSettingSearchInterface());

    Mount(Region("accessibility.scrollView", {{"AccessibilityChatDisplaySize", "Chat display size"}}));
    search->Search("display");
    ASSERT_EQ(Model().Results().size(), 1u);
    EXPECT_EQ(Model().Results()[0].tab, 11);
    EXPECT_EQ(StatusTexts().size(), 1u);
}

}  // namespace
}  // namespace search_tests
