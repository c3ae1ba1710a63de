// The team chat tab as a user meets it: the switch between its three pages,
// the preferences rows and what each sends, the badge page, the disabled
// page, the chat storage group, and the settings search over the pages.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <hUI/hui.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/setting_panel_teamchat.h"
#include "hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h"
#include "team_chat_fixture.h"

namespace team_chat_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test_support::Res;

// A null node counts as not shown, so a false result covers both a hidden node and one that is not
// in the tree. A test that must tell the two apart has to check the pointer itself. Enabled below
// treats null the same way.
bool Shown(const hui::Node* n) { return n && n->IsShown(); }
bool Enabled(const hui::Node* n) { return n && n->IsEnabled(); }

class TeamChatPagesTest : public TeamChatTest {
public:
    // The tab as the host mounts it; what the first build sends is dropped.
    std::unique_ptr<hui::MountedTree> MountTab() {
        // The order matters: running the pending work first lets whatever the build queued arrive,
        // and only then is the event list cleared. Cleared earlier, the list would still receive
        // those events, and tests that count exactly one event after an action would count them
        // too.
        auto tree = hui::Mount(SettingPanelTeamChat());
        host.RunPending();
        host.SettingEvents().Clear();
        return tree;
    }
    // The instance is asked for on each call and not kept, because a test may release the model
    // between mounts and a stored reference would then point at the released one.
    Model& M() { return *Model::GetInstance(); }
    // The control of a kind nearest to a row's localised text.
    static hui::Node* Near(hui::MountedTree& tree, const std::string& key, const std::string& kind) {
        return test_support::ControlNear(tree, Res(key), kind);
    }
    std::vector<int> SentNumbers() {
        std::vector<int> out;
        for (const Event& e : Sent()) out.push_back(e.event);
        return out;
    }
    // Names the page now shown. The ids are tried in this order and the first shown one is
    // returned, so it does not by itself prove that the other two are hidden.
    static std::string Page(hui::MountedTree& tree) {
        for (const char* id : {"teamChat.advanced", "teamChat.scrollView", "teamChat.disabledView"})
            if (Shown(tree.FindById(id))) return id;
        return "none";
    }
};

TEST_F(TeamChatPagesTest, TheTabShowsOnePageByTheBadgeRequestAndTeamChat) {
    struct Case {
        bool badge;
        bool enabled;
        const char* page;
    };
    const Case cases[] = {
        {false, true, "teamChat.scrollView"},
        {false, false, "teamChat.disabledView"},
        {true, true, "teamChat.advanced"},
        {true, false, "teamChat.advanced"},  // the badge page wins
    };
    // One tree goes through all the cases, so each case also tests the change from the one before
    // it. From the third to the fourth, for example, team chat goes off under an open badge page
    // and the page must stay.
    auto tree = MountTab();
    for (const Case& c : cases) {
        M().showBadgePage.Set(c.badge);
        M().teamChatEnabled.Set(c.enabled);
        host.RunPending();
        EXPECT_EQ(Page(*tree), c.page) << c.badge << c.enabled;
    }
    // Checked after the whole loop: switching pages, by either flag, is local to the tab and tells
    // the host nothing.
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(TeamChatPagesTest, ManageBadgesOpensTheBadgePageAndLeavingItReturns) {
    auto tree = MountTab();
    hui::Node* manage = Near(*tree, "LN_HUIST_Manage_Badge_Settings_819462", "BasicButton");
    ASSERT_NE(manage, nullptr);
    ASSERT_TRUE(manage->Click());
    host.RunPending();
    EXPECT_EQ(Page(*tree), "teamChat.advanced");
    EXPECT_TRUE(M().showBadgePage.Get());
    // Opening the badge page must also move the focus, which is seen here as a recorded
    // FocusToView call.
    EXPECT_FALSE(hui::Environment::Instance().CallsNamed("FocusToView").empty());
    EXPECT_THAT(Sent(), IsEmpty());

    // The back arrow returns to the preferences page.
    ASSERT_TRUE(test_support::IconButton(*tree, "_VelumIcon_ArrowLeftSmall")->Click());
    host.RunPending();
    EXPECT_EQ(Page(*tree), "teamChat.scrollView");

    // Closing the tab on the badge page: the next opening starts on the preferences page.
    M().showBadgePage.Set(true);
    host.RunPending();
    // Only the tree is destroyed; the model lives on and could carry the request into the next
    // mount. Reading the flag before mounting again shows that closing the tab clears it, not the
    // next opening.
    tree.reset();
    host.RunPending();
    EXPECT_FALSE(M().showBadgePage.Get());
    tree = MountTab();
    EXPECT_EQ(Page(*tree), "teamChat.scrollView");
}

// One preferences row: how the user changes it and what the host hears.
struct RowCase {
    const char* name;
    // Returns false when the control is not found or refuses the action, so the loop's assertion
    // stops there and does not go on to compare events. The fixture is passed in so that a case
    // can prepare the model first.
    std::function<bool(TeamChatPagesTest&, hui::MountedTree&)> act;
    int event;
    // An empty any means that the event carries no value, as for the two button rows.
    hui::any value;
    hui::any extra;
};

TEST_F(TeamChatPagesTest, EachPreferencesRowSendsItsEvent) {
    using T = TeamChatPagesTest;
    // The helpers return a function that runs later, in the loop, so the key is captured by value.
    // The parameter itself is gone by then, while the string literal it points to lasts.
    auto radio = [](const char* key) {
        return [key](T&, hui::MountedTree& tree) {
            hui::Node* r = test_support::RadioOf(tree, Res(key));
            return r && r->Click();
        };
    };
    auto toggle = [](const char* key) {
        return [key](T&, hui::MountedTree& tree) {
            hui::Node* t = T::Near(tree, key, "Toggle");
            return t && t->Click();
        };
    };
    auto button = [](const char* key) {
        return [key](T&, hui::MountedTree& tree) {
            hui::Node* b = T::Near(tree, key, "BasicButton");
            return b && b->Click();
        };
    };
    // Each toggle is clicked once from a fresh model, so the expected value is the opposite of its
    // starting state: true for read receipts, which start off, and false for the spelling rows,
    // which start on.
    const RowCase cases[] = {
        {"message grouping", radio("LN_HUIST_Separate_Direct_Messages_1073426"), 188, hui::any(1), {}},
        {"open sections", radio("LN_HUIST_Open_Multiple_Sections_819462"), 189, hui::any(1), {}},
        {"when viewing unread", radio("LN_StartLast_461124"), 191, hui::any(1), {}},
        {"replies to the bottom", toggle("LN_Do_not_drop_thread_89735"), 192, hui::any(true), {}},
        {"read receipts", toggle("LN_Setting_ReadReceipts_588697"), 193, hui::any(true), {}},
        {"spelling", toggle("LN_HUIST_Check_Spell_While_Typing_1006730"), 197, hui::any(false), {}},
        {"grammar", toggle("LN_HUIST_Check_Grammar_With_Spelling_1006730"), 198, hui::any(false), {}},
        {"auto-correct", toggle("LN_HUIST_Correct_Spelling_Automatically_1006730"), 199, hui::any(false), {}},
        {"bounce", toggle("LN_BounceApplication_Setting_60630"), 196, hui::any(true), hui::any(0)},
        {"bounce mode",
         [](T& t, hui::MountedTree& tree) {
             // The drop-down takes a choice only while the bounce toggle is on. Both rows send
             // 196, so this step must stay silent: an event of its own would make two and fail the
             // count below.
             t.M().bounceIconItem.value.SetWithoutNotify(true);
             hui::Node* d = tree.Root()->FindFirst([](const hui::Node& n) { return n.Get(hui::props::kTelemetryId) == "at6mu7n0"; });
             return d && d->Select(1);
         },
         196, hui::any(true), hui::any(1)},
        {"link preview", toggle("LN_Show_Link_Preview_293759"), 203, hui::any(true), {}},
        {"reset sidebar", button("LN_HUIST_Reset_Left_Sidebar_819462"), 190, {}, {}},
        {"blocked users", button("Blocked Users"), 194, {}, {}},
        {"translation",
         [](T& t, hui::MountedTree& tree) {
             // The drop-down needs options before one can be chosen, and filling the list must not
             // send anything. Choosing index 2 of these three languages then sends the text
             // "French" as the value and 2 as the extra.
             t.M().translationLanguages.Set({"English", "German", "French"});
             t.host.RunPending();
             hui::Node* d = T::Near(tree, "LN_HUIST_Preferred_Message_Translation_819462", "Dropdown");
             return d && d->Select(2);
         },
         204, hui::any(std::string("French")), hui::any(2)},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh model, so what an earlier row switched on cannot change the
        // starting value of a later one. The release comes before the mount because the tab is
        // built on the model; the previous case's tree is already gone at the end of its loop
        // pass.
        Model::ReleaseInstance();
        auto tree = MountTab();
        ASSERT_TRUE(c.act(*this, *tree));
        host.RunPending();
        // An assertion and not an expectation, since the lines below index the first event and
        // would read past the end of an empty list.
        ASSERT_EQ(Sent().size(), 1u);
        EXPECT_EQ(Sent()[0].event, c.event);
        EXPECT_EQ(Sent()[0].value, c.value);
        EXPECT_EQ(Sent()[0].extra, c.extra);
    }
}

TEST_F(TeamChatPagesTest, RowsFollowTheirVisibleAndEnabledFlags) {
    // Seeded before the tab is mounted, so the row is built under the lock. The radio of another
    // row is checked below to show that the lock disables its own row only.
    host.SeedInt(736, 1, /*locked=*/true);
    auto tree = MountTab();
    hui::Node* startLast = test_support::RadioOf(*tree, Res("LN_StartLast_461124"));
    // Locked: shown and disabled.
    EXPECT_TRUE(Shown(startLast));
    EXPECT_FALSE(Enabled(startLast));
    EXPECT_TRUE(Enabled(test_support::RadioOf(*tree, Res("LN_HUIST_Open_One_Section_819462"))));
    // The flags in this test change under a mounted tab and are checked without running pending
    // work, so the rows have to follow at once.
    M().openSectionsItem.visible.Set(false);
    EXPECT_FALSE(Shown(tree->FindById("setting.item.TeamChatOpenSections")));

    // The bounce drop-down shows with its toggle and takes choices only while it is on.
    hui::Node* mode = tree->Root()->FindFirst([](const hui::Node& n) { return n.Get(hui::props::kTelemetryId) == "at6mu7n0"; });
    EXPECT_TRUE(Shown(mode));
    EXPECT_FALSE(Enabled(mode));
    M().bounceIconItem.value.Set(true);
    EXPECT_TRUE(Enabled(mode));

    // The chat preferences group goes when its three rows are hidden, title included.
    hui::Node* title = tree->FindByText(Res("LN_HUIST_Chat_Preferences_819462"));
    M().bounceIconItem.visible.Set(false);
    M().linkPreviewItem.visible.Set(false);
    EXPECT_TRUE(Shown(title));
    EXPECT_FALSE(Shown(mode));
    M().blockedUsersVisible.Set(false);
    EXPECT_FALSE(Shown(title));
    M().linkPreviewItem.visible.Set(true);
    EXPECT_TRUE(Shown(title));

    M().translationVisible.Set(false);
    EXPECT_FALSE(Shown(tree->FindById("teamChat.messageTranslationView")));
}

TEST_F(TeamChatPagesTest, BadgePageChoicesAndCounters) {
    host.SeedBool(735, false, /*locked=*/true);
    // The host's value is true while the seeded policy value is false, so the check further down
    // can tell which of the two the locked toggle shows.
    M().showUnreadMeetingsItem.value.SetWithoutNotify(true);
    M().showBadgePage.SetWithoutNotify(true);
    auto tree = MountTab();
    ASSERT_EQ(Page(*tree), "teamChat.advanced");

    hui::Node* channels = Near(*tree, "Channels", "Dropdown");
    ASSERT_NE(channels, nullptr);
    // Choosing 1 first makes the return to 0 a real change. The third choice is accepted, since
    // Select returns true, but repeats the current value, so these three calls yield two events, 1
    // and then 0.
    ASSERT_TRUE(channels->Select(1));
    ASSERT_TRUE(channels->Select(0));
    ASSERT_TRUE(channels->Select(0));  // already chosen: nothing new
    EXPECT_EQ(channels->Get(hui::props::kTelemetryId), "u6sbesyz");

    hui::Node* row = tree->FindById("setting.item.TeamChatShowUnreadChannels");
    ASSERT_NE(row, nullptr);
    const std::string label = Res("LN_Setting_New_UnreadBadgeForChannels_679428");
    // The counter sits between two texts: the label with an opening bracket, then the closing one.
    // With a count of 1 the row reads as the label followed by ( 1 ).
    EXPECT_THAT(test_support::ShownTexts(row), ElementsAre(label + " ( ", ")"));
    EXPECT_EQ(test_support::OfKind(row, "Notifier").at(0)->Get(hui::props::kCount), 1);
    hui::Node* channelsToggle = test_support::OfKind(row, "Toggle").at(0);
    ASSERT_TRUE(channelsToggle->Click());

    // Policy 735 locked: the meeting-chat counter keeps the host's value.
    hui::Node* meetings = test_support::OfKind(tree->FindById("setting.item.TeamChatShowUnreadMeetings"), "Toggle").at(0);
    EXPECT_FALSE(Enabled(meetings));
    EXPECT_TRUE(meetings->Get(hui::props::kOn));
    // A disabled toggle refuses the click, so it adds no event. The three counted below are the
    // two drop-down changes and the click on the channels toggle, in the order they were made.
    EXPECT_FALSE(meetings->Click());
    host.RunPending();

    ASSERT_EQ(Sent().size(), 3u);
    EXPECT_EQ(Sent()[0].event, 207);
    EXPECT_EQ(Sent()[0].value, hui::any(1));
    EXPECT_EQ(Sent()[1].value, hui::any(0));
    EXPECT_EQ(Sent()[2].event, 213);
    EXPECT_EQ(Sent()[2].value, hui::any(true));
}

TEST_F(TeamChatPagesTest, DisabledPageOffersOnlyBlockedUsers) {
    M().teamChatEnabled.SetWithoutNotify(false);
    auto tree = MountTab();
    ASSERT_EQ(Page(*tree), "teamChat.disabledView");
    hui::Node* manage = Near(*tree, "Blocked Users", "BasicButton");
    ASSERT_TRUE(manage && manage->Click());
    host.RunPending();
    EXPECT_THAT(SentNumbers(), ElementsAre(194));
    EXPECT_EQ(Sent()[0].value, hui::any());

    // Hiding the button does not hide its page: the disabled view stays up without it.
    M().blockedUsersVisible.Set(false);
    EXPECT_TRUE(Shown(tree->FindById("teamChat.disabledView")));
    EXPECT_FALSE(Shown(manage));
}

TEST_F(TeamChatPagesTest, SearchFindsTheRowsOfThePagesTeamChatShows) {
    auto find = [](const std::string& keyword) {
        CSettingSearchDataModel& search = *CSettingSearchDataModel::GetInstance();
        // The index is dropped before every search, so the searches after the flag change cannot
        // be answered from what was indexed before it.
        search.ResetSearchIndex();
        search.Search(keyword);
        std::vector<std::string> roots;
        // Page and row are joined into one string, so each expectation checks both where a result
        // leads and which row it is.
        for (const auto& r : search.Results()) roots.push_back(r.scrollViewId + " " + r.id);
        return roots;
    };
    // Every page of the tab is live, as in a settings window that built them all.
    auto preferences = hui::Mount(SettingPanelTeamChatBase());
    auto badges = hui::Mount(SettingPanelTeamChatBadge());
    auto disabled = hui::Mount(SettingPanelTeamChatDisabled());
    host.RunPending();

    EXPECT_THAT(find("sidebar"), ElementsAre("teamChat.scrollView setting.item.TeamChatLeftSidebar",
                                             "teamChat.scrollView setting.item.TeamChatResetLeftSidebar"));
    EXPECT_THAT(find("individual"), ElementsAre("teamChat.advanced setting.item.TeamChatManageChatBadges"));
    EXPECT_THAT(find("blocked"), ElementsAre("teamChat.scrollView setting.item.TeamChatBlockedUsers"));

    // All three trees stay mounted. Results from the preferences and badge pages must vanish all
    // the same, and "blocked" must now lead to the disabled page.
    M().teamChatEnabled.Set(false);
    EXPECT_THAT(find("sidebar"), IsEmpty());
    EXPECT_THAT(find("individual"), IsEmpty());
    EXPECT_THAT(find("blocked"), ElementsAre("teamChat.disabledView setting.item."));
}

class ChatStorageGroupTest : public TeamChatPagesTest {
public:
    std::unique_ptr<hui::MountedTree> MountWith(Records records) {
        // The records are put in place before the mount, so the first build already has them to
        // show.
        Listing(std::move(records));
        return MountTab();
    }
    static hui::Node* Button(hui::MountedTree& tree, const char* which) {
        return tree.FindById(std::string("teamChat.chatStorage.") + which);
    }
    // Returns the cells mounted at this moment, which for a long list are fewer than its rows. The
    // pointers belong to the tree and hold only while it keeps those cells.
    static std::vector<hui::Node*> Cells(hui::MountedTree& tree) {
        return tree.FindById("teamChat.chatStorage.list")->VisualChildren();
    }
};

TEST_F(ChatStorageGroupTest, AnEmptyListShowsThePlaceholderAndNoButtonActs) {
    auto tree = MountWith({});
    EXPECT_FALSE(Shown(tree->FindById("teamChat.chatStorage.list")));
    EXPECT_TRUE(Shown(tree->FindByText(Res("LN_IM_Settings_NoDataToClear_1112724"))));
    for (const char* b : {"selectAll", "deselect", "clear"}) EXPECT_FALSE(Enabled(Button(*tree, b))) << b;
    // With no records both sums are zero. The whole line is compared, including the two spaces
    // between its halves.
    const std::string zero = Res("LN_IM_Settings_StorageTotal_1112724") + "0 bytes  " +
                             Res("LN_IM_Settings_StorageSelected_1112724") + "0 bytes";
    EXPECT_TRUE(Shown(tree->FindByText(zero)));
}

TEST_F(ChatStorageGroupTest, TickingSelectingAndClearingThroughTheRows) {
    auto tree = MountWith({Record("design", 3000), Record("Unavailable Sessions", 2000000), Record("ops", 10)});
    std::vector<hui::Node*> cells = Cells(*tree);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(Shown(tree->FindByText(Res("LN_IM_Settings_NoDataToClear_1112724"))));
    hui::Node* box = test_support::OfKind(cells[1], "Checkbox").at(0);
    // The spoken position counts from one, so the cell at index 1 is "2 of 3".
    EXPECT_EQ(box->Get(hui::props::kAccessibilityDescription), "2 of 3");
    // Sizes are in decimal units: 2000000 bytes make 2.00 MB.
    EXPECT_EQ(box->Get(hui::props::kAccessibilityName), "Unavailable Sessions, 2.00 MB");
    // Only the host's entry of unavailable sessions explains itself.
    EXPECT_EQ(test_support::OfKind(cells[0], "IconButton").size(), 0u);
    EXPECT_EQ(test_support::OfKind(cells[1], "IconButton").size(), 1u);

    // A tick changes the entry in place: the cells stay, the buttons and summary follow.
    ASSERT_TRUE(box->Click());
    // Compares node pointers, not contents. The test goes on using these cells and the box, which
    // would be invalid had the tick rebuilt the list.
    EXPECT_EQ(Cells(*tree), cells);
    EXPECT_TRUE(Enabled(Button(*tree, "clear")));
    EXPECT_TRUE(Enabled(Button(*tree, "deselect")));
    EXPECT_NE(M().chatStorageSummaryText.Get().find("2.00 MB"), std::string::npos);
    // Clicking the row's text toggles the box as the box itself does.
    hui::Node* firstRow = test_support::OfKind(cells[0], "Pressable").at(0);
    ASSERT_TRUE(firstRow->Click());
    EXPECT_EQ(At(M(), 0).checkState, hui::Checkbox::checked);
    EXPECT_EQ(test_support::OfKind(cells[0], "Checkbox").at(0)->PropOr(hui::Checkbox::kStatus, hui::Checkbox::unchecked),
              hui::Checkbox::checked);

    ASSERT_TRUE(Button(*tree, "deselect")->Click());
    EXPECT_FALSE(Enabled(Button(*tree, "clear")));
    ASSERT_TRUE(Button(*tree, "selectAll")->Click());
    // Each of the two buttons announces its result once, so the calls are read back in click
    // order: deselected, then selected.
    const auto said = hui::Environment::Instance().CallsNamed("NotifyAccessibilityMessage");
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].args.at(0), Res("LN_IM_Settings_AllDeselected_1112724"));
    EXPECT_EQ(said[1].args.at(0), Res("LN_IM_Settings_AllSelected_1112724"));

    // Select all has just ticked every entry, so the clear takes all three. The cells go at once,
    // before the storage has reported any progress or finished.
    ASSERT_TRUE(Button(*tree, "clear")->Click());
    EXPECT_TRUE(Cells(*tree).empty());
    hui::Node* progress = tree->FindByText(M().chatStorageProgressText.Get());
    EXPECT_TRUE(Shown(progress));
    ASSERT_TRUE(Storage().ReportDeleteProgress(2, 3));
    EXPECT_EQ(progress->Text(), M().chatStorageProgressText.Get());
    ASSERT_TRUE(Storage().FinishDelete(true));
    host.RunPending();
    EXPECT_FALSE(Shown(progress));
    ASSERT_THAT(SentNumbers(), ElementsAre(200));
    // The extra is the number of bytes cleared: 3000 + 2000000 + 10 = 2003010.
    EXPECT_EQ(Sent()[0].extra, hui::any(std::uint64_t{2003010}));
}

TEST_F(ChatStorageGroupTest, AFailedClearShowsTheErrorUnderTheList) {
    auto tree = MountWith({Record("design", 3000)});
    ASSERT_TRUE(M().chatStorageHasItems.Get());
    // Made unavailable only after the mount, so the list has loaded and there is a row to tick;
    // the clear is then the step that fails.
    Messenger().SetChatStorageAvailable(false);
    ASSERT_TRUE(test_support::OfKind(Cells(*tree).at(0), "Checkbox").at(0)->Click());
    ASSERT_TRUE(Button(*tree, "clear")->Click());
    host.RunPending();
    // Nothing could be deleted: the row is back, still ticked, and the user is told.
    ASSERT_EQ(Cells(*tree).size(), 1u);
    EXPECT_EQ(test_support::OfKind(Cells(*tree).at(0), "Checkbox").at(0)->PropOr(hui::Checkbox::kStatus, hui::Checkbox::unchecked),
              hui::Checkbox::checked);
    hui::Node* error = tree->FindById("teamChat.chatStorage.error");
    EXPECT_TRUE(Shown(error));
    EXPECT_EQ(error->Text(), Res("LN_IM_Settings_ClearStorageFailed_1112724"));
    // A clear that deleted nothing is not reported to the host, unlike the finished one in the
    // test before, which sends 200.
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(ChatStorageGroupTest, AThousandChatsMountAScreenfulOfCells) {
    Records records;
    for (int i = 0; i < 1000; ++i) records.push_back(Record("chat " + std::to_string(i), 1000u * i));
    auto tree = MountWith(std::move(records));
    hui::Node* list = tree->FindById("teamChat.chatStorage.list");
    EXPECT_EQ(list->Get(hui::props::kRowCount), 1000);
    // 244 / 54 is about 4.5, so five rows touch the visible area and one more is mounted. The row
    // count above still reports all 1000.
    EXPECT_EQ(Cells(*tree).size(), 6u);  // 244 high in rows of 54
    // An offset of 54 * 990 = 53460 puts the row at index 990 at the top, and the list is long
    // enough (54000 high) to scroll that far. The first mounted cell is then number 991, so no
    // cells are kept above the visible area.
    ASSERT_TRUE(list->Fire(hui::events::kScroll, hui::any(54.f * 990)));
    EXPECT_EQ(test_support::OfKind(Cells(*tree).front(), "Checkbox").at(0)->Get(hui::props::kAccessibilityDescription),
              "991 of 1000");
}

}  // namespace
}  // namespace team_chat_tests
