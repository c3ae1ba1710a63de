// The search results page as a user meets it: rows of the published results,
// their looks, and the events that activating a row sends to the host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <hUIModule/hResString.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_search/setting_panel_search.h>
#include <hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h>

namespace {

// Expected wording is looked up by key, so the tests hold whatever the resource text says. Where a
// missing string could match an empty title, the tests first assert that the lookup is not empty.
std::string Res(const std::string& key) { return hResString::LoadResString(key); }

// An element of another type gives a default option, so a wrong type shows up as a failed
// comparison of its fields.
SettingSearchOption ResultOf(const hui::any& element) { return element.value_or(SettingSearchOption{}); }

// The score is the same for each option built here, so results differ only in what the test passes
// in. The reordering test sets another score by hand.
SettingSearchOption Option(const std::string& id, const std::string& title, int tab,
                           const std::string& scrollViewId = "") {
    SettingSearchOption o;
    o.id = id;
    o.title = title;
    o.tab = tab;
    o.scrollViewId = scrollViewId;
    o.score = 100;
    return o;
}

// Tests feed the process-wide model, either through Publish or through its own Search, and read
// the outcome from the mounted page and from the events the fake host records. Publishing works
// before or after mounting: a mounted page follows the model, which the tests on dropped and
// reordered rows depend on.
class SearchPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The model lives for the process: start every test from its initial look.
        Model().ResetSearchIndex();
        Model().resultList = std::vector<hui::any>{};
        // True with an empty list is the look before a search: the scroll view is shown without
        // rows. False would bring up the no-results view instead.
        Model().hasResults = true;
    }
    void TearDown() override {
        // The page goes while the host is still alive, because unmounting it with a selected row
        // sends an event 245. With the page gone, emptying the list below no longer changes
        // mounted rows.
        tree.reset();
        pageTree.reset();
        Model().resultList = std::vector<hui::any>{};
        // Some tests set versionsPageShown to true; releasing the model keeps that from reaching
        // the next test.
        CGeneralSettingDataModel::ReleaseInstance();
    }

    static CSettingSearchDataModel& Model() { return *CSettingSearchDataModel::GetInstance(); }

    void MountPage() { tree = hui::Mount(SettingPanelSearch()); }

    // Stands in for a finished search: wraps each option in hui::any, as the page expects its
    // elements, and derives hasResults from the list. An empty vector therefore leads to the
    // no-results view, not to an empty list.
    void Publish(const std::vector<SettingSearchOption>& options) {
        std::vector<hui::any> list;
        for (const auto& o : options) list.emplace_back(o);
        Model().resultList = list;
        Model().hasResults = !options.empty();
    }

    // Searches the tree anew on each call, so the order is that of the rows at this moment. After
    // a new Publish, call it again instead of reusing an earlier vector, since rows may have moved
    // or gone.
    std::vector<hui::Node*> Rows() const {
        return tree->FindAll([](const hui::Node& n) { return n.Get(hui::props::kLoopListItem); });
    }
    // Gives nullptr past the end. Tests that use the result directly rely on having published
    // enough options before.
    hui::Node* Row(std::size_t i) const {
        auto rows = Rows();
        return i < rows.size() ? rows[i] : nullptr;
    }
    static std::string TitleOf(hui::Node* row) { return row->FindByKind("Text")->Text(); }
    static std::string IconOf(hui::Node* row) { return row->FindByKind("Image")->Get(hui::props::kImage); }
    static std::string TitleColorOf(hui::Node* row) {
        return row->FindByKind("Text")->Get(hui::props::kColor);
    }
    static std::string BackgroundOf(hui::Node* row) { return row->Get(hui::props::kBackground); }

    // Keeps the two events a row sends, so that exact counts can be asserted whatever else the
    // host records. Event 244 carries the SearchResultItem to open; event 245 carries the runtime
    // id of the selected row, or an empty string when no row is selected.
    std::vector<fake_host::RecordingSettingEventHandler::Event> RowEvents() {
        std::vector<fake_host::RecordingSettingEventHandler::Event> out;
        for (const auto& e : host.SettingEvents().Events())
            if (e.event == 244 || e.event == 245) out.push_back(e);
        return out;
    }

    // Declared before the trees, so it is built first and destroyed last, and an unmounting page
    // still has a host to send to.
    fake_host::FakeHost host;
    std::unique_ptr<hui::MountedTree> tree;
    // Holds a settings page for the model to harvest, apart from the results page in tree.
    std::unique_ptr<hui::MountedTree> pageTree;
};

TEST_F(SearchPageTest, BeforeAnySearchShowsAnEmptyResultList) {
    MountPage();
    hui::Node* scroll = tree->FindById("setting.search.scrollView");
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->IsShown());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(tree->FindByText(Res("No results")), nullptr);
}

TEST_F(SearchPageTest, SearchWithoutResultsShowsTheNoResultsView) {
    MountPage();
    // Uses the model's own search instead of Publish. The page is already mounted, so it has to
    // swap the scroll view for the no-results view in place.
    Model().Search("zzqqxx");

    EXPECT_EQ(tree->FindById("setting.search.scrollView"), nullptr);
    hui::Node* image = tree->FindByKind("Image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Get(hui::props::kImage), "NewUI_Search_Topresult@1.5.svg");
    ASSERT_FALSE(Res("No results").empty());
    hui::Node* heading = tree->FindByText(Res("No results"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->Get(hui::props::kTypography), int(hui::Text::bodyLargeBold));
    hui::Node* message = tree->FindByText(Model().noResultsText.Get());
    ASSERT_NE(message, nullptr);
    // The message has to repeat the user's query, so it is searched for the query and not compared
    // as a whole.
    EXPECT_NE(message->Text().find("zzqqxx"), std::string::npos);
    EXPECT_EQ(message->PropOr(hui::props::kWrapMode, -1), int(hui::Text::multilineCenterAlign));
    EXPECT_EQ(heading->Parent()->Get(hui::props::kAlignItems), 1);
}

// The text is set after mounting, so this also shows that the accessibility name follows the model
// and is not just read once.
TEST_F(SearchPageTest, ScrollViewIsNamedByTheResultCount) {
    MountPage();
    Model().resultCountText = std::string("2 results");
    EXPECT_EQ(tree->FindById("setting.search.scrollView")->Get(hui::props::kAccessibilityName),
              "2 results");
}

// A harvested page searched end to end: the row shows its page icon and its
// title override, and opening it names the advanced view.
TEST_F(SearchPageTest, SearchedOptionOfAnAdvancedViewOpensThere) {
    // The page must be mounted before the search, which harvests it. Only the first row contains
    // "animated", hence one result. Its item id selects the title override, and the outer id
    // "meeting.advanced" is what makes the result open the advanced view.
    pageTree = hui::Mount(hui::VerticalStack{
        hui::HorizontalStack{hui::Text("Animated reactions in meetings")}.id("setting.item.MeetAnimateEmojis"),
        hui::HorizontalStack{hui::Text("Something else")}.id("setting.item.Other"),
    }
                              .id("meeting.advanced"));
    MountPage();
    Model().Search("animated");

    ASSERT_EQ(Rows().size(), 1u);
    hui::Node* row = Row(0);
    EXPECT_EQ(IconOf(row), "iconSettingsMeeting.svg");
    // Without this check a missing resource would make the next comparison one between two empty
    // strings.
    ASSERT_FALSE(Res("LN_HUIST_MEET_ANIMATE_EMOJIS_975638").empty());
    EXPECT_EQ(TitleOf(row), Res("LN_HUIST_MEET_ANIMATE_EMOJIS_975638"));
    EXPECT_EQ(row->Get(hui::props::kAccessibilityName), TitleOf(row));

    host.SettingEvents().Clear();
    ASSERT_TRUE(row->Click());
    auto events = RowEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event, 244);
    const auto* open = events[0].value.get_if<SearchResultItem>();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->tab, 4);
    EXPECT_EQ(open->text, "");
    EXPECT_EQ(open->id, "setting.item.MeetAnimateEmojis");
    EXPECT_TRUE(open->advanced);
    EXPECT_EQ(events[1].event, 245);
    // The fallback "?" makes a value of another type fail. The id has to be that of the clicked
    // row, which is how event 245 names the selection.
    EXPECT_EQ(events[1].value.value_or(std::string("?")), row->RuntimeId());
}

struct TitleCase {
    std::string id;
    std::string harvested;
    std::string overrideKey;  // empty: the harvested title stays
};

// The item name is the part after the last "setting.item." up to the next dot. So
// "setting.item.Other.setting.item.ColorMode" gives ColorMode and "setting.item.Theme.suffix"
// gives Theme. The whole name has to match: ThemeX keeps its harvested title, and so do ids with
// an empty name, such as "setting.item..Theme", or without the prefix.
TEST_F(SearchPageTest, DisplayTitleFollowsTheItemNameOfTheRowId) {
    const std::vector<TitleCase> cases = {
        {"setting.item.Theme", "Pick a colour", "LN_HUIST_THEME_975638"},
        {"setting.item.Theme.suffix", "Pick a colour", "LN_HUIST_THEME_975638"},
        {"setting.item.Other.setting.item.ColorMode", "Light or dark", "LN_HUIST_COLOR_MODE_975638"},
        {"setting.item.RoomIcon", "Icon", "LN_HUIST_Rooms_Room_Icon_1327764"},
        {"setting.item.ThemeX", "Not overridden", ""},
        {"setting.item.", "Bare id", ""},
        {"setting.item..Theme", "Dot first", ""},
        {"prefix.Theme", "No row prefix", ""},
    };
    std::vector<SettingSearchOption> options;
    for (const auto& c : cases) options.push_back(Option(c.id, c.harvested, 0));
    Publish(options);
    MountPage();

    auto rows = Rows();
    ASSERT_EQ(rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].id);
        const std::string expected = cases[i].overrideKey.empty() ? cases[i].harvested : Res(cases[i].overrideKey);
        // An override key without a resource would give an empty expectation, which an empty title
        // could meet by accident.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(TitleOf(rows[i]), expected);
    }
}

// The selected names follow no single pattern: some end in "_s", others in "_selected". That is
// why both names are spelled out for each tab.
TEST_F(SearchPageTest, EveryPageHasItsOwnNormalAndSelectedIcon) {
    struct IconCase {
        int tab;
        const char* normal;
        const char* selected;
    };
    const std::vector<IconCase> cases = {
        {0, "iconSettingsGeneral.svg", "iconSettingsGeneral_s.svg"},
        {1, "iconSettingsVideoAndEffects.svg", "iconSettingsVideoAndEffects_selected.svg"},
        {2, "iconSettingsAudio.svg", "iconSettingsAudio_selected.svg"},
        {3, "iconSettingsNotification.svg", "iconSettingsNotification_selected.svg"},
        {4, "iconSettingsMeeting.svg", "iconSettingsMeeting_s.svg"},
        {5, "iconSettingsRecording.svg", "iconSettingsRecording_selected.svg"},
        {6, "iconSettingsShareScreen.svg", "iconSettingsShareScreen_s.svg"},
        {7, "iconSettingsPhone.svg", "iconSettingsPhone_s.svg"},
        {9, "iconSettingsTeamChat.svg", "iconSettingsTeamChat_s.svg"},
        {10, "iconSettingsRooms.svg", "iconSettingsRooms_s.svg"},
        {11, "iconSettingsAccessibility.svg", "iconSettingsAccessibility_selected.svg"},
    };
    std::vector<SettingSearchOption> options;
    // The tab number in the id keeps the ids distinct, as rows are told apart by them.
    for (const auto& c : cases) options.push_back(Option("setting.item.P" + std::to_string(c.tab), "t", c.tab));
    Publish(options);
    MountPage();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].tab);
        EXPECT_EQ(IconOf(rows[i]), cases[i].normal);
        // Each click also deselects the row clicked before it, so after the loop only the last row
        // is selected and the check on row 0 sees a deselected one.
        ASSERT_TRUE(rows[i]->Click());
        EXPECT_EQ(IconOf(rows[i]), cases[i].selected);
    }
    EXPECT_EQ(IconOf(rows[0]), cases[0].normal);  // deselected rows return to their own icon
}

// An unselected row is tinted while hovered and goes back to no background. On a selected row the
// primary fill wins both when hovering starts and when it ends.
TEST_F(SearchPageTest, HoverTintsOnlyUnselectedRows) {
    Publish({Option("setting.item.A", "A", 2), Option("setting.item.B", "B", 2)});
    MountPage();
    hui::Node* a = Row(0);
    hui::Node* b = Row(1);

    a->Hover(true);
    EXPECT_EQ(BackgroundOf(a), hui::stateSubtleNeutralHover);
    a->Hover(false);
    EXPECT_EQ(BackgroundOf(a), "");

    b->Click();
    b->Hover(true);
    EXPECT_EQ(BackgroundOf(b), hui::fillGlobalPrimary);
    b->Hover(false);
    EXPECT_EQ(BackgroundOf(b), hui::fillGlobalPrimary);
}

// Only one row can be selected at a time, so choosing b has to undo all that the selection changed
// on a: background, title colour, icon, accessibility description and hover behaviour.
TEST_F(SearchPageTest, SelectingARowResetsThePreviousOne) {
    Publish({Option("setting.item.A", "A", 2), Option("setting.item.B", "B", 3, "notification.scrollView")});
    MountPage();
    hui::Node* a = Row(0);
    hui::Node* b = Row(1);

    a->Click();
    EXPECT_EQ(BackgroundOf(a), hui::fillGlobalPrimary);
    EXPECT_EQ(TitleColorOf(a), hui::inverseGlobalDefault);
    EXPECT_EQ(a->Get(hui::props::kAccessibilityDescription), Res("LN_AX_Poll_Selected_291535"));

    host.SettingEvents().Clear();
    b->Click();
    EXPECT_EQ(BackgroundOf(a), "");
    EXPECT_EQ(TitleColorOf(a), hui::textStrongerNeutral);
    EXPECT_EQ(IconOf(a), "iconSettingsAudio.svg");
    // The fallback "?" tells a description that was reset to empty from one that is not set at
    // all; only the former passes.
    EXPECT_EQ(a->PropOr(hui::props::kAccessibilityDescription, "?"), "");
    a->Hover(true);  // back to normal: hovering tints it again
    EXPECT_EQ(BackgroundOf(a), hui::stateSubtleNeutralHover);

    EXPECT_EQ(IconOf(b), "iconSettingsNotification_selected.svg");
    auto events = RowEvents();
    // Two events, both for b: the row that loses its selection sends nothing of its own.
    ASSERT_EQ(events.size(), 2u);
    const auto* open = events[0].value.get_if<SearchResultItem>();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->tab, 3);
    // The view id "notification.scrollView" does not count as advanced, while "meeting.advanced"
    // does in the focus test.
    EXPECT_FALSE(open->advanced);
    EXPECT_EQ(events[1].value.value_or(std::string()), b->RuntimeId());
}

// A click is not a toggle. The second one keeps the row selected and sends both events again, so
// the host is asked to open the same setting once more.
TEST_F(SearchPageTest, ActivatingTheSelectedRowAgainSendsBothEventsAgain) {
    Publish({Option("setting.item.A", "A", 2)});
    MountPage();
    Row(0)->Click();
    host.SettingEvents().Clear();
    Row(0)->Click();
    auto events = RowEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event, 244);
    EXPECT_EQ(events[1].event, 245);
    EXPECT_EQ(BackgroundOf(Row(0)), hui::fillGlobalPrimary);
}

// Moving the focus is enough to open a result, without a click. The selection moves with it, just
// as it does between two clicks.
TEST_F(SearchPageTest, FocusingARowActivatesItLikeAClick) {
    Publish({Option("setting.item.A", "A", 2), Option("setting.item.B", "B", 4, "meeting.advanced")});
    MountPage();
    hui::Node* a = Row(0);
    hui::Node* b = Row(1);

    ASSERT_TRUE(a->Focus());
    // Drops the events that focusing a has sent, so the two counted below come from b alone.
    host.SettingEvents().Clear();
    ASSERT_TRUE(b->Focus());  // a loses focus: nothing for it

    auto events = RowEvents();
    ASSERT_EQ(events.size(), 2u);
    const auto* open = events[0].value.get_if<SearchResultItem>();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->id, "setting.item.B");
    EXPECT_TRUE(open->advanced);
    EXPECT_EQ(events[1].value.value_or(std::string()), b->RuntimeId());
    EXPECT_EQ(BackgroundOf(a), "");
    EXPECT_EQ(BackgroundOf(b), hui::fillGlobalPrimary);
}

// For a result with tab 0 the row sets versionsPageShown to false before it sends event 244. The
// order matters: a host that opens the page on that event must already find the versions view
// closed.
TEST_F(SearchPageTest, GeneralPageResultClosesTheVersionsViewBeforeOpening) {
    auto* general = CGeneralSettingDataModel::GetInstance();
    general->versionsPageShown = true;
    // Starts as true, so the test also fails if event 244 never arrives and the listener never
    // writes to it.
    bool shownWhenOpened = true;
    // Reads the model at the moment of the event. Looking only after the click could not tell
    // whether the view was closed before or after event 244.
    host.SettingEvents().SetListener([&](const fake_host::RecordingSettingEventHandler::Event& e) {
        if (e.event == 244) shownWhenOpened = CGeneralSettingDataModel::GetInstance()->versionsPageShown.Get();
    });
    Publish({Option("setting.item.ColorMode", "Mode", 0, "general.scrollView")});
    MountPage();
    Row(0)->Click();
    // The listener refers to a local variable, so it is taken off before the test body ends;
    // TearDown still unmounts a selected row, which sends another event.
    host.SettingEvents().SetListener(nullptr);

    EXPECT_FALSE(shownWhenOpened);
    EXPECT_FALSE(general->versionsPageShown.Get());
    ASSERT_EQ(RowEvents().size(), 2u);
}

// The counterpart with tab 4: closing the versions view belongs to results of the general page
// only.
TEST_F(SearchPageTest, OtherPagesLeaveTheVersionsViewAlone) {
    CGeneralSettingDataModel::GetInstance()->versionsPageShown = true;
    Publish({Option("setting.item.A", "A", 4)});
    MountPage();
    Row(0)->Click();
    EXPECT_TRUE(CGeneralSettingDataModel::GetInstance()->versionsPageShown.Get());
}

TEST_F(SearchPageTest, DroppingTheSelectedRowTellsTheHostNothingIsSelected) {
    Publish({Option("setting.item.A", "A", 2), Option("setting.item.B", "B", 2)});
    MountPage();
    Row(0)->Click();
    host.SettingEvents().Clear();

    // A leaves the list, B is kept and C is new. The selected row goes away with A, and the
    // selection does not pass on to a neighbour.
    Publish({Option("setting.item.B", "B", 2), Option("setting.item.C", "C", 2)});
    auto events = RowEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event, 245);
    // With "?" as fallback only a real empty string passes; a value of another type would not.
    EXPECT_EQ(events[0].value.value_or(std::string("?")), "");
    // The selected row is held statically, outside the page, so it has to be cleared when its row
    // goes or it would point to a destroyed cell.
    EXPECT_EQ(SearchListCell::SelectedRow(), nullptr);

    // The kept row stayed normal and the new one starts unselected.
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(BackgroundOf(Row(0)), "");
    EXPECT_EQ(BackgroundOf(Row(1)), "");
}

// B moves from index 1 to index 0 when A drops out. Its selection belongs to the option and not to
// the position, and since nothing changed for the host, no event is sent.
TEST_F(SearchPageTest, KeptRowsKeepTheirSelectionAcrossSearches) {
    Publish({Option("setting.item.A", "A", 2), Option("setting.item.B", "B", 2)});
    MountPage();
    Row(1)->Click();
    host.SettingEvents().Clear();
    Publish({Option("setting.item.B", "B", 2)});
    EXPECT_TRUE(RowEvents().empty());
    EXPECT_EQ(BackgroundOf(Row(0)), hui::fillGlobalPrimary);
}

// A later search reorders and rescores the results: each row is kept with
// its option, so the selected one keeps its node and look.
TEST_F(SearchPageTest, RowsFollowTheirOptionWhenResultsAreReordered) {
    Publish({Option("setting.item.A", "A", 2), Option("setting.item.B", "B", 2)});
    MountPage();
    // Kept as a pointer to show later that the very same node moved to the front, not a new one
    // with the same look.
    hui::Node* selected = Row(1);
    ASSERT_TRUE(selected->Click());
    host.SettingEvents().Clear();
    SettingSearchOption rescored = Option("setting.item.B", "B", 2);
    // The new score makes the option differ from the old one with the same id, so the row can only
    // be matched by id and not by comparing whole options.
    rescored.score = 200;
    Publish({rescored, Option("setting.item.A", "A", 2)});
    EXPECT_TRUE(RowEvents().empty());
    EXPECT_EQ(Row(0), selected);
    EXPECT_EQ(BackgroundOf(Row(0)), hui::fillGlobalPrimary);
    EXPECT_EQ(BackgroundOf(Row(1)), "");
    // The kept row must still take over the new data: its item now holds score 200, not the 100 it
    // was built with.
    EXPECT_EQ(ResultOf(SearchListCell::SelectedRow()->item.Get()).score, 200);
}

// Closing the page counts as dropping its selected row: the host gets one event 245 with an empty
// id, and the static selection is cleared so that a later page does not inherit it.
TEST_F(SearchPageTest, ClosingThePageWithASelectedRowLeavesNoSelection) {
    Publish({Option("setting.item.A", "A", 2), Option("setting.item.B", "B", 2)});
    MountPage();
    Row(0)->Click();
    host.SettingEvents().Clear();
    tree.reset();
    auto events = RowEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value.value_or(std::string("?")), "");
    EXPECT_EQ(SearchListCell::SelectedRow(), nullptr);

    // A page built again works with rows of its own.
    MountPage();
    ASSERT_TRUE(Row(1)->Click());
    EXPECT_EQ(BackgroundOf(Row(0)), "");
}

// The row falls back to a default option when the element is not a SettingSearchOption. That means
// tab 0 with the general icon, an empty title and an empty id, and the row can still be clicked
// and sends both events.
TEST_F(SearchPageTest, ElementOfAnotherTypeActsAsAnEmptyGeneralResult) {
    Model().resultList = std::vector<hui::any>{hui::any(42)};
    MountPage();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(IconOf(Row(0)), "iconSettingsGeneral.svg");
    EXPECT_EQ(TitleOf(Row(0)), "");
    host.SettingEvents().Clear();
    Row(0)->Click();
    auto events = RowEvents();
    ASSERT_EQ(events.size(), 2u);
    const auto* open = events[0].value.get_if<SearchResultItem>();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->tab, 0);
    EXPECT_EQ(open->id, "");
    EXPECT_FALSE(open->advanced);
}

// Equality looks at the id alone: sameId differs in tab, text and advanced flag and still counts
// as equal. The comparison goes through hui::any, the form in which the item travels in an event.
TEST(SearchResultItemTest, ResultsAreToldApartByOptionId) {
    SearchResultItem a{4, "", "setting.item.A", true};
    SearchResultItem sameId{2, "x", "setting.item.A", false};
    SearchResultItem other{4, "", "setting.item.B", true};
    EXPECT_EQ(hui::any(a), hui::any(sameId));
    EXPECT_FALSE(hui::any(a) == hui::any(other));
}

}  // namespace
