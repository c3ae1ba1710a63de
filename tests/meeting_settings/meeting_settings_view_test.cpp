// The meeting window's settings panel mounted as the host shows it: title
// bar, main list, pages, footer, the meeting-experience page and the
// statistics page.
#include "hUIModule/HUIClientMgr.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting/meeting_setting_view.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_data_model.h"
#include "meeting_settings_fixture.h"

namespace meeting_settings_test {
namespace {

// The number under which the host records the footer's click; the footer test filters the setting
// events by it.
constexpr int kOpenAllSettings = 27;

// Adds one lookup to the shared fixture. The back button has no id of its own here, so it is found
// by its icon, and that icon changes with the page.
class PanelTest : public MeetingSettingsTest {
public:
    // Tries both icons the button can carry and returns null when neither is shown, which is how
    // the main list is recognised. Call it afresh after each page change instead of keeping the
    // node.
    hui::Node* Back() {
        for (const char* icon : {"sp_back_new.svg", "_VelumIcon_Setting"})
            if (hui::Node* b = ShownIconButton(icon)) return b;
        return nullptr;
    }
};

// Walks each row there and back: click, check the page, go back, check that focus sits on the row
// just used. It then withdraws two pages while the panel stays mounted.
TEST_F(PanelTest, MainListRowsOpenTheirPagesAndFocusReturnsToThem) {
    Show();
    EXPECT_EQ(Mgr().pageTitleState.Get(), Res("Settings"));
    EXPECT_EQ(Back(), nullptr) << "no back button on the main list";
    ASSERT_NE(tree->FindById("meetingSettings.openAll"), nullptr);
    EXPECT_TRUE(tree->FindById("meetingSettings.openAll")->IsShown());
    // The row's resource key and the page number its click must lead to.
    struct Row {
        const char* key;
        int page;
    };
    // The numbers are page numbers, not positions in the list: Language is the eighth row here but
    // opens page 15.
    for (const Row& r : {Row{"LN_HUIST_Video_A_Effects_819462", 1}, Row{"Audio", 2},
                         Row{"LN_Toolbar_Setting_Display_Controls_1060393", 3}, Row{"Recording", 4},
                         Row{"LN_ShareScreen_124237", 5}, Row{"Statistics", 6}, Row{"Accessibility", 7},
                         Row{"Language", 15}}) {
        hui::Node* row = Clickable(Res(r.key));
        ASSERT_TRUE(row) << r.key;
        ASSERT_TRUE(row->Click()) << r.key;
        host.Advance(0);
        EXPECT_EQ(Mgr().GetCurrentPage(), r.page) << r.key;
        // The footer belongs to the main list, so it must be hidden while a sub-page shows.
        EXPECT_FALSE(tree->FindById("meetingSettings.openAll")->IsShown()) << r.key;
        ASSERT_TRUE(Back()) << r.key;
        ASSERT_TRUE(Back()->Click());
        host.Advance(0);
        EXPECT_EQ(Mgr().GetCurrentPage(), 0) << r.key;
        // Looked up again because the panel mounts only the page shown: the node in `row` comes
        // from the list as it was before the click.
        hui::Node* again = Clickable(Res(r.key));
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->Get(hui::props::kFocused)) << r.key << ": focus is back on its row";
    }
    // Withdrawn pages lose their rows.
    Window().Availability().SetAvailable(7, 0);
    // These indices are availability rows, not page numbers: 7 and 8 take away Recording and
    // Language, which are pages 4 and 15 in the table above.
    Window().Availability().SetAvailable(8, 0);
    Mgr().RefreshPageAvailability();
    EXPECT_EQ(Clickable(Res("Recording")), nullptr);
    EXPECT_EQ(Clickable(Res("Language")), nullptr);
    // Statistics was not withdrawn, so finding it shows that the refresh dropped two rows and not
    // the whole list.
    EXPECT_NE(Clickable(Res("Statistics")), nullptr);
}

// Back follows a fixed parent, not the pages visited. After the first case the panel is on 15;
// page 9 is then set directly, and Back must give 3, not 15.
TEST_F(PanelTest, BackGoesToEachPagesParent) {
    Show();
    struct Case {
        int page, parent;
    };
    for (const Case& c : {Case{16, 15}, Case{9, 3}, Case{14, 3}, Case{13, 3}, Case{8, 0}, Case{1, 0}, Case{15, 0}}) {
        Mgr().SetCurrentPage(MeetingSettingType(c.page));
        host.Advance(0);
        ASSERT_TRUE(Back()) << c.page;
        // The icon tells where Back leads: the settings icon when the parent is the main list (0),
        // the arrow for a deeper parent, such as 15 for page 16.
        EXPECT_EQ(Back()->Get(hui::props::kIcon), c.parent == 0 ? "_VelumIcon_Setting" : "sp_back_new.svg")
            << c.page;
        ASSERT_TRUE(Back()->Click());
        host.Advance(0);
        EXPECT_EQ(Mgr().GetCurrentPage(), c.parent) << c.page;
    }
}

TEST_F(PanelTest, CloseReachesTheDelegateAndTheFooterAsksForAllSettings) {
    Show();
    hui::Node* close = ShownIconButton("sp_close_new.svg");
    ASSERT_TRUE(close);
    ASSERT_TRUE(close->Click());
    EXPECT_EQ(delegate.CallsOf("OnCloseClicked").size(), 1u);
    // The panel is already mounted, so the button has to disappear on this change alone, without a
    // new Show().
    Mgr().SetCloseButtonVisible(false);
    EXPECT_EQ(ShownIconButton("sp_close_new.svg"), nullptr);

    ASSERT_TRUE(tree->FindById("meetingSettings.openAll")->Click());
    const auto events = host.SettingEvents().EventsNumbered(kOpenAllSettings);
    ASSERT_EQ(events.size(), 1u);
    // The fallback of -1 makes an event without a value fail the comparison instead of reading an
    // empty optional.
    EXPECT_EQ(events[0].value.value_or(MeetingSettingType(-1)), kMeetingSettingMain);
}

// The view is mounted directly after the hub is torn down. The icon lookup needs no manager: 6 is
// a main-list page and has an icon, while 9, a child of page 3, has none.
TEST_F(PanelTest, WithoutAManagerThePanelIsEmpty) {
    HUIClientMgr::getInstance()->UninitVideoMgrHub();
    ASSERT_EQ(GetMeetingSettingMgr(), nullptr);
    auto panel = hui::Mount(CMeetingSettingView());
    EXPECT_EQ(panel->FindByKind("VerticalStack"), nullptr);
    EXPECT_EQ(GetMainSettingIcon(6), "iconSettingsStatistics.svg");
    EXPECT_EQ(GetMainSettingIcon(9), "") << "no entry, no icon";
}

// Availability, theme block and appearance are set before Show(), so the page is first built with
// them. Later steps change the appearance under the mounted page.
TEST_F(PanelTest, MeetingExperienceRowsAndAppearance) {
    Window().Availability().SetAvailable(6, 2);
    Options().SetThemeBlockedByBackground(1);
    host.Application().SetUserAppearance(1);  // light: the colour mode reads 0
    Show();
    Mgr().SetCurrentPage(kMeetingSettingMeetingExperience);
    host.Advance(0);
    // With the theme blocked by the background, this notice is shown and the accent colour text is
    // not.
    EXPECT_NE(ShownText(Res("LN_Theme_Disabled_By_WallPaper_1306454")), nullptr);
    EXPECT_EQ(ShownText(Res("LN_HUIST_Apply_An_Accent_Color_819462")), nullptr);
    EXPECT_EQ(Clickable(Res("LN_Reactions_ToolBar_Title_122370")), nullptr) << "availability 2 hides reactions";
    ASSERT_NE(Clickable(Res("Chat")), nullptr);
    ASSERT_TRUE(Clickable(Res("Chat"))->Click());
    host.Advance(0);
    EXPECT_EQ(Mgr().GetCurrentPage(), kMeetingSettingChat);
    ASSERT_TRUE(Back()->Click());
    host.Advance(0);
    // Focus returns to the row on the second level too, not just on the main list.
    EXPECT_TRUE(Clickable(Res("Chat"))->Get(hui::props::kFocused));

    // The system colour mode chosen in the drop-down: event 4 with 3.
    hui::Node* mode = tree->FindByKind("Dropdown");
    ASSERT_TRUE(mode && mode->IsShown());
    // Select takes a zero-based index, and the event carries a different number: index 2 is
    // reported as 3.
    ASSERT_TRUE(mode->Select(2));
    EXPECT_EQ(host.SettingEvents().EventsNumbered(4).back().value.value_or(0), 3);

    // A dark appearance hides the three appearance rows and the divider.
    EXPECT_NE(ShownText(Res("LN_Toolbar_Dark_Right_Panel_1060393")), nullptr);
    // The appearance is changed first and the display change raised second, so whatever reacts to
    // the notification reads the dark value.
    host.Application().SetUserAppearance(2);
    Control().RaiseDisplayPanelChanged();
    EXPECT_EQ(ShownText(Res("LN_Toolbar_Dark_Right_Panel_1060393")), nullptr);
    EXPECT_EQ(ShownText(Res("LN_General_AlwaysUseDarkThemeForMeetings_1306454")), nullptr);
    EXPECT_EQ(ShownText(Res("LN_Theme_643379")), nullptr);
}

TEST_F(PanelTest, ChatAndReactionRowsWriteTheirOptions) {
    // The first number of option 3's state decides the hand-gesture row: 0 here keeps it hidden,
    // and the later {1, 1, 0} differs in that number alone.
    Window().Reactions().SetOptionState(3, {0, 1, 0});
    Show();
    Mgr().SetCurrentPage(kMeetingSettingMeetingExperience);
    Mgr().SetCurrentPage(kMeetingSettingChat);
    host.Advance(0);
    // What one switch must do: the exact call it leaves in its fake's log, and the event it
    // raises, where 0 means no event.
    struct Row {
        const char* key;
        fake_host::CallLog* log;
        std::string call;
        int event;
    };
    const Row chatRows[] = {
        {"LN_Show_Chat_Previews_314398", &Window().Chat(), "SetOption(1, true)", 0},
        {"LN_Halvo_App_Show_Chat_Bullets_569004", &Window().Chat(), "SetOption(2, true)", 0},
    };
    const Row reactionRows[] = {
        {"LN_HUIST_Show_Reactions_Above_819462", &Window().Reactions(), "SetOption(1, true)", 38},
        {"LN_HUIST_Animate_Emojis_819462", &Window().Reactions(), "SetOption(2, true)", 39},
        {"LN_Setting_Play_Chime_CheckBox_426408", &Window().Reactions(), "SetOption(4, true)", 0},
    };
    // Clicks one switch and measures that click alone: the log is cleared and the event count
    // taken first. Expecting "true" in the call means that each switch must start off.
    auto toggle = [&](const Row& r) {
        r.log->Clear();
        const std::size_t events = host.SettingEvents().Events().size();
        // The switch is named by its row's title.
        const std::string title = Res(r.key);
        hui::Node* sw = nullptr;
        // A prefix match, since the accessible name may go on after the title. The page must be
        // the one shown, because hidden switches are skipped.
        for (hui::Node* n : tree->FindAll([&](const hui::Node& x) {
                 return x.Kind() == "Toggle" && x.Get(hui::props::kAccessibilityName).rfind(title, 0) == 0;
             }))
            if (n->IsShown()) sw = n;
        ASSERT_TRUE(sw) << r.key;
        ASSERT_TRUE(sw->Click()) << r.key;
        EXPECT_EQ(r.log->Calls(), std::vector<std::string>{r.call}) << r.key;
        const auto& all = host.SettingEvents().Events();
        // With 4 events before, a row with event 38 must leave 5, and a row with 0 must leave 4.
        ASSERT_EQ(all.size(), events + (r.event ? 1 : 0)) << r.key;
        if (r.event) {
            EXPECT_EQ(all.back().event, r.event) << r.key;
        }
    };
    for (const Row& r : chatRows) toggle(r);
    Mgr().SetCurrentPage(kMeetingSettingMeetingExperience);
    Mgr().SetCurrentPage(kMeetingSettingReactions);
    host.Advance(0);
    for (const Row& r : reactionRows) toggle(r);

    // The hand-gesture row only while the conference offers it.
    const std::string gestures = Res("LN_HUIST_Use_Hand_Gestures_819462");
    EXPECT_EQ(ShownText(gestures), nullptr);
    Window().Reactions().SetOptionState(3, {1, 1, 0});
    // The new option state reaches the mounted row through this refresh.
    Mgr().RefreshReactionPanelState();
    EXPECT_NE(ShownText(gestures), nullptr);
    // The hidden intensity writes level 3.
    Window().Reactions().Clear();
    hui::Node* intensity = nullptr;
    for (hui::Node* n : tree->FindAll([](const hui::Node& x) { return x.Kind() == "Dropdown"; }))
        if (n->IsShown()) intensity = n;
    ASSERT_TRUE(intensity);
    // The drop-down index is zero-based and the level is one higher here: index 2 writes level 3.
    ASSERT_TRUE(intensity->Select(2));
    EXPECT_EQ(Window().Reactions().Calls(), std::vector<std::string>{"SetIntensityLevel(3)"});
}

TEST_F(PanelTest, StatisticsPageTabsAndButtons) {
    Show();
    Mgr().SetCurrentPage(kMeetingSettingStatistics);
    host.Advance(0);
    hui::Node* tabs = tree->FindById("meetingStatistics.tabs");
    ASSERT_TRUE(tabs && tabs->IsShown());
    std::vector<std::string> titles;
    // Titles are collected in child order, so the comparison also fixes the order of the tabs.
    for (const auto& child : tabs->Children()) titles.push_back(child->Get(hui::props::kTabTitle));
    EXPECT_EQ(titles, (std::vector<std::string>{Res("Overall"), Res("LN_Audio_770243"), Res("LN_Video_770243"),
                                               Res("LN_Plist_Accessibility_Share_Screen_41522")}));
    ASSERT_TRUE(tabs->Select(3));
    // The choice is kept in the shared statistics model, not just in the tab control.
    EXPECT_EQ(CStatisticsDataModel::GetInstance()->selectedTab.Get(), 3);

    // In a meeting process the report row shows both buttons.
    ASSERT_TRUE(Clickable(Res("LN_ReportAProblem_150701")));
    ASSERT_TRUE(Clickable(Res("LN_ReportAProblem_150701"))->Click());
    ASSERT_TRUE(Clickable(Res("LN_RunaTestMeeting_571279"))->Click());
    EXPECT_EQ(EventCount(145), 1u);
    EXPECT_EQ(EventCount(146), 1u);
    // The report event must carry no value at all, not merely a zero.
    EXPECT_FALSE(host.SettingEvents().EventsNumbered(145)[0].value.has_value());
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    // The model's flags drive the mounted row. Hiding the test-meeting button leaves the report
    // button in place; hiding the report area then removes that one too, and the tabs stay.
    m->testMeetingButtonVisible.Set(false);
    EXPECT_EQ(Clickable(Res("LN_RunaTestMeeting_571279")), nullptr);
    EXPECT_NE(Clickable(Res("LN_ReportAProblem_150701")), nullptr);
    m->reportProblemAreaVisible.Set(false);
    EXPECT_EQ(Clickable(Res("LN_ReportAProblem_150701")), nullptr);
    EXPECT_TRUE(tabs->IsShown());

    // No notice without a limit.
    ASSERT_TRUE(tabs->Select(0));
    // The text alone shows nothing; the separate visibility flag has to be set as well.
    m->bandLimitText.Set("limited");
    EXPECT_EQ(ShownText("limited"), nullptr);
    m->bandLimitVisible.Set(true);
    EXPECT_NE(ShownText("limited"), nullptr);
}

// Guards against watchers and update functions that outlive the panel in the long-lived manager
// and models.
TEST_F(PanelTest, BuildingThePanelAgainAndAgainLeavesNoFunctionsBehind) {
    auto counts = [] {
        CMeetingSettingMgr& m = Mgr();
        CMeetingSettingDataModel* meetings = CMeetingSettingDataModel::GetInstance();
        // Read by position, so two snapshots can be compared as whole vectors.
        return std::vector<std::size_t>{
            m.currentPageState.UpdateCount(),     m.currentPageState.WatcherCount(),
            m.colorModeState.WatcherCount(),      m.alwaysDarkMeetingItem.value.WatcherCount(),
            m.returnFocusStates[0].WatcherCount(), m.pageTitleState.WatcherCount(),
            CStatisticsDataModel::GetInstance()->selectedTab.UpdateCount(),
            m.participantLocalTimeItem.value.UpdateCount(), m.participantLocalTimeItem.value.WatcherCount(),
            meetings->windowModeItem.value.UpdateCount(), meetings->windowModeItem.value.WatcherCount(),
            meetings->dualMonitorItem.value.WatcherCount(), meetings->spaceToUnmuteTitle.UpdateCount(),
            meetings->spaceToUnmuteTitle.WatcherCount(), meetings->unmuteListItem.visible.WatcherCount(),
        };
    };
    // Each build shows the sub-pages too (the panel mounts only the page shown).
    auto build = [&] {
        // Display and Controls are each entered from the meeting-experience page, and the walk
        // ends on the main list. The tree is dropped at the end, so the counts are taken with no
        // panel alive.
        Show();
        for (MeetingSettingType page : {kMeetingSettingMeetingExperience, kMeetingSettingDisplay,
                                        kMeetingSettingMeetingExperience, kMeetingSettingControls,
                                        kMeetingSettingMeetingExperience, kMeetingSettingMain})
            Mgr().SetCurrentPage(page);
        host.Advance(0);
        tree.reset();
    };
    // The baseline is taken after one build, so functions registered once and kept do not count. A
    // page leaving one watcher behind per build would read 100 more than `first`.
    build();
    const auto first = counts();
    for (int i = 0; i < 100; ++i) build();
    EXPECT_EQ(counts(), first);
}

}  // namespace
}  // namespace meeting_settings_test
