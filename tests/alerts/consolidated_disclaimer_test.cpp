// The consolidated custom-disclaimer window as the host raises it through the
// sink it obtained down the disclaimer sink chain, and as a user meets it.
#include <gmock/gmock.h>

#include <sstream>

#include "alert_world.h"

#include <fake_host/disclaimer_fakes.h>
#include <hUIModule/hUIModule/hui_vek_interface.h>
#include <hVideoUIVelum/Disclaimer/consolidated_disclaimer.h>

namespace alerts_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Id = uui::UuiCustomDisclaimerId;
using View = ConsolidatedDisclaimerView;
using ItemView = ConsolidatedDisclaimerItemView;

// Starts each test with two items and a visible agree button in the fake host's API. Tests change
// that data first and then call Show or Update, because the window shows new data only once the
// sink is told to read it.
class ConsolidatedDisclaimers : public AlertWorld {
protected:
    ConsolidatedDisclaimers() {
        // The environment is a process-wide object that keeps its recorded calls, so messages from
        // an earlier test would otherwise turn up in Spoken.
        hui::Environment::Instance().ClearCalls();
        Api().header.title = "Before you continue";
        Api().header.description = "This meeting has disclaimers.";
        Item(a, "A", "x");
        Item(b, "B", "y");
        Api().agreeVisible = 1;
    }
    fake_host::FakeConsolidatedDisclaimerApi& Api() { return uui.Disclaimer().Custom().Consolidated(); }
    // Walks the chain from the disclaimer sink through the custom one to the consolidated one; the
    // first step needs the sink that the hub registered.
    uui::IUuiConsolidatedDisclaimerApiSink* Sink() {
        auto* custom = uui.Disclaimer().FirstSink()->GetCustomDisclaimerApiSink();
        return custom ? custom->GetConsolidatedDisclaimerApiSink() : nullptr;
    }
    // Adds the item or overwrites all the fields named here, so leaving out code and action puts
    // an item back to having no action. The returned reference allows further changes. The window
    // is not told; that takes Show or Update.
    uui::UuiCustomDisclaimerUiInfo& Item(const Id& id, const std::string& title, const std::string& html,
                                         std::int32_t code = 0, const std::string& action = "") {
        auto& info = Api().items[id];
        info.title = title;
        info.content = html;
        info.action.code = code;
        info.action.text = action;
        info.action.enabled = 1;
        return info;
    }
    // The id matters only for the flag that refreshes a single item, so other updates can leave it
    // empty.
    void Update(std::uint32_t flags, const Id& id = Id{}) { Sink()->UpdateConsolidatedCustomDisclaimer({flags, id}); }

    // The nodes with one id in the window, in list order.
    static std::vector<hui::Node*> All(const std::shared_ptr<hui::HUIWindow>& w, const std::string& id) {
        // Each row repeats the same node ids, so looking up one node by id is not enough here.
        return w->Content()->FindAll([&](const hui::Node& n) { return n.Id() == id; });
    }
    static std::vector<std::string> Titles(const std::shared_ptr<hui::HUIWindow>& w) {
        std::vector<std::string> out;
        for (hui::Node* n : All(w, ItemView::kTitleId)) out.push_back(n->Text());
        return out;
    }
    static std::string Summary(const std::shared_ptr<hui::HUIWindow>& w) {
        // The question mark keeps a missing summary apart from an empty one, which is the right
        // result for an empty list.
        return In(w, View::kListId)->PropOr(hui::props::kAccessibilityName, std::string("?"));
    }
    // False both for a node that is hidden and for one that does not exist.
    static bool Shows(const std::shared_ptr<hui::HUIWindow>& w, const char* id) {
        hui::Node* n = In(w, id);
        return n && n->IsShown();
    }
    static std::vector<std::string> Spoken() {
        std::vector<std::string> out;
        // Keeps one entry per recorded call, even for a call without arguments, so the length
        // tells how often something was announced.
        for (const auto& c : hui::Environment::Instance().CallsNamed("NotifyAccessibilityMessage"))
            out.push_back(c.args.empty() ? "" : c.args[0]);
        return out;
    }

    // Member initialisers run before the constructor's body, so both ids are set by the time the
    // body adds the items under them.
    const Id a{1, "a"};
    const Id b{1, "b"};
};

// Every row has its own divider, and the first row hides it. Two rows therefore hold two dividers
// with one visible, between the items.
TEST_F(ConsolidatedDisclaimers, ShowListsTheItemsWithDividersBetweenAndASummary) {
    Sink()->ShowConsolidatedCustomDisclaimer();
    RunDue();
    auto w = OnlyShown();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->IsKey());
    EXPECT_EQ(w->GetTitle(), "Before you continue");
    EXPECT_TRUE(Shows(w, View::kDescriptionId));
    EXPECT_FALSE(Shows(w, View::kNoticeId));
    EXPECT_THAT(Titles(w), ElementsAre("A", "B"));
    auto dividers = All(w, ItemView::kDividerId);
    ASSERT_EQ(dividers.size(), 2u);
    EXPECT_FALSE(dividers[0]->IsShown());
    EXPECT_TRUE(dividers[1]->IsShown());
    // Each item becomes its title and content joined by a comma and closed with a full stop; a
    // space separates the items.
    EXPECT_EQ(Summary(w), "A, x. B, y.");
    EXPECT_EQ(In(w, View::kListId)->Get(hui::props::kAccessibilityDescription), Res("Text"));
    // No action code: no action buttons.
    for (hui::Node* n : All(w, ItemView::kActionId)) EXPECT_FALSE(n->IsShown());
}

// An item is read as title, action text and content, and an empty part is dropped together with
// its comma: title A, action Signed and no content give "A, Signed." Action text is included for
// codes 2 and 4, which count as done, but not for code 1, which still waits for the user.
TEST_F(ConsolidatedDisclaimers, TheSummaryReadsPlainTitlesDoneActionsAndContents) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* summary;
    } cases[] = {
        {"tags stripped", [&] { Item(a, "<b>A</b>", "<p>x &amp; z</p>"); }, "A, x & z. B, y."},
        {"a done action is read", [&] { Item(a, "A", "x", 2, "Accepted"); }, "A, Accepted, x. B, y."},
        {"code 4 also", [&] { Item(a, "A", "", 4, "Signed"); }, "A, Signed. B, y."},
        {"an open action is not", [&] { Item(a, "A", "x", 1, "Accept"); }, "A, x. B, y."},
        {"no title", [&] { Item(a, "", "x"); }, "x. B, y."},
        {"empty list", [&] { Api().items.clear(); }, ""},
    };
    for (const Case& c : cases) {
        // Puts both items back first, so that what one case changed or cleared does not reach the
        // next.
        Item(a, "A", "x");
        Item(b, "B", "y");
        c.setUp();
        Sink()->ShowConsolidatedCustomDisclaimer();  // open or not, the model is refreshed
        auto w = OnlyShown();
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(Summary(w), c.summary) << c.name;
    }
}

// The flags are bits: 1 refreshes the header, 2 the named item, 4 the whole list and 8 the
// buttons, so 15 refreshes everything. Each case changes all the host's data and then expects only
// the flagged part to differ, while the notice appears for every one of them.
TEST_F(ConsolidatedDisclaimers, EachUpdateFlagRefreshesOnlyItsPartAndShowsTheNotice) {
    struct Case {
        std::uint32_t flags;
        const char* title;
        std::vector<std::string> items;
        bool agree;
    } cases[] = {
        {1, "Changed title", {"A", "B"}, true},
        {2, "Before you continue", {"A2", "B"}, true},  // only the named item
        {4, "Before you continue", {"A2", "B2", "C"}, true},
        {8, "Before you continue", {"A", "B"}, false},
        {15, "Changed title", {"A2", "B2", "C"}, false},
    };
    const Id c3{2, "c"};
    for (const Case& c : cases) {
        // Every case needs a window of its own with the notice still hidden. In the first round
        // nothing is open yet, so the close must also do no harm then.
        Sink()->CloseConsolidatedCustomDisclaimer();
        RunDue();
        Api().header.title = "Before you continue";
        Item(a, "A", "x");
        Item(b, "B", "y");
        // The previous case added this item; it has to be gone before the show, or the list would
        // start with three rows.
        Api().items.erase(c3);
        Api().agreeVisible = 1;
        Sink()->ShowConsolidatedCustomDisclaimer();
        auto w = OnlyShown();
        ASSERT_TRUE(w);

        Api().header.title = "Changed title";
        Item(a, "A2", "x");
        Item(b, "B2", "y");
        Item(c3, "C", "z");
        Api().agreeVisible = 0;
        // The id of the first item goes along with every flag value. With flag 2 only that row
        // changes, giving A2 and B; with flag 4 the id does not narrow anything, and B2 and C
        // appear as well.
        Update(c.flags, a);
        const std::string label = "flags " + std::to_string(c.flags);
        EXPECT_EQ(w->GetTitle(), c.title) << label;
        EXPECT_EQ(Titles(w), c.items) << label;
        EXPECT_EQ(Shows(w, View::kAgreeId), c.agree) << label;
        EXPECT_TRUE(Shows(w, View::kNoticeId)) << label;
    }
}

// Covers an update without a window, one with no flags, one where the host cannot supply the data,
// and one for an unknown id. The host already holds the title A2 throughout, so a refresh that
// slipped through would show in the titles.
TEST_F(ConsolidatedDisclaimers, UpdatesThatCannotApplyChangeNothing) {
    Update(15, a);  // before the first show
    EXPECT_THAT(Shown(), IsEmpty());
    Sink()->ShowConsolidatedCustomDisclaimer();
    auto w = OnlyShown();
    Item(a, "A2", "x");
    Update(0, a);
    EXPECT_FALSE(Shows(w, View::kNoticeId));
    // Makes the fake answer false when asked for the list or for an item.
    Api().listValid = 0;
    Api().itemValid = 0;
    Update(4 | 2, a);
    Update(2, Id{1, "unknown"});
    EXPECT_THAT(Titles(w), ElementsAre("A", "B"));  // a false answer keeps what is shown
}

// Codes 1 and 3 are open actions, each with its own call to the host. Once the host reports a
// started action as done, its text is spoken and the list gets the focus, both just once for each
// action the user started.
TEST_F(ConsolidatedDisclaimers, AnItemActionIsSpokenOnceWhenDoneAndTheListTakesTheFocusBack) {
    Item(a, "A", "x", 1, "Accept");
    Item(b, "B", "y", 3, "Sign");
    Sink()->ShowConsolidatedCustomDisclaimer();
    auto w = OnlyShown();
    auto actions = All(w, ItemView::kActionId);
    ASSERT_EQ(actions.size(), 2u);
    const uui::ConfInstParam conf = GetActiveConfInstParam();
    // The expected text is built from the active conference at run time, so the test does not
    // depend on particular instance values.
    const std::string confText = "{" + std::to_string(conf.instType) + ", " + std::to_string(conf.instId) + "}";
    // The second row is clicked first, so the reports are seen to follow the order of clicks and
    // not that of rows.
    ASSERT_TRUE(actions[1]->Click());
    ASSERT_TRUE(actions[0]->Click());
    EXPECT_THAT(uui.Disclaimer().Custom().ItemAction().Reports(),
                ElementsAre("DoItemActionForState3(" + confText + ", {1, \"b\"})",
                            "DoItemActionForState1(" + confText + ", {1, \"a\"})"));

    hui::Node* list = In(w, View::kListId);
    // The same done update is sent twice. In round 0 the click is still waiting for its answer, so
    // the text is spoken and the list focused; in round 1 nothing is waiting, so there is still
    // one message and no focus.
    for (int round = 0; round < 2; ++round) {
        Item(a, "A", "x", 2, "Accepted");
        Update(2, a);
        EXPECT_THAT(Spoken(), ElementsAre("Accepted")) << round;  // once only
        EXPECT_EQ(list->Get(hui::props::kFocused), round == 0) << round;
        EXPECT_EQ(Summary(w), "A, Accepted, x. B, y.");
        // Clears the focus left by round 0, so round 1 can tell whether the update sets it again.
        list->Focus();
        list->Blur();  // leaving the list clears the focus state
        EXPECT_FALSE(list->PropOr(hui::props::kFocused, true));
    }
    // A new action focuses the list again.
    Item(a, "A", "x", 1, "Accept again");
    Update(2, a);
    // Code 1 has opened the action again, so this click starts it anew and the next done update
    // speaks and focuses once more.
    ASSERT_TRUE(All(w, ItemView::kActionId)[0]->Click());
    Item(a, "A", "x", 2, "Accepted again");
    Update(2, a);
    EXPECT_TRUE(list->Get(hui::props::kFocused));
    EXPECT_THAT(Spoken(), ElementsAre("Accepted", "Accepted again"));
}

// Rows are matched to items by id and kept. Only a row whose item differs is refreshed, so the
// nodes of the others, and the user's started action, survive a full list update.
TEST_F(ConsolidatedDisclaimers, AFullUpdateRefreshesOnlyTheRowsWhoseItemChanged) {
    const Id c3{2, "c"};
    Item(b, "B", "y", 1, "Accept");
    Item(c3, "C", "z");
    Sink()->ShowConsolidatedCustomDisclaimer();
    auto w = OnlyShown();
    // The node pointers are kept for comparison: equal pointers after the update mean that the
    // rows were reused and not built again.
    const std::vector<hui::Node*> titles = All(w, ItemView::kTitleId);
    const std::vector<hui::Node*> actions = All(w, ItemView::kActionId);
    ASSERT_EQ(titles.size(), 3u);
    ASSERT_TRUE(actions[1]->Click());  // the user starts b's action
    // Printed after the click, so that anything the click itself altered is not counted as a
    // change made by the update.
    const std::string before = hui::PrintNode(*In(w, View::kListId));
    Item(b, "B2", "y", 2, "Accepted");
    Update(4);
    // b's row is the same row, showing b's new element; the others are untouched.
    EXPECT_EQ(All(w, ItemView::kTitleId), titles);
    EXPECT_EQ(All(w, ItemView::kActionId), actions);
    EXPECT_THAT(Titles(w), ElementsAre("A", "B2", "C"));
    EXPECT_EQ(actions[1]->Text(), "Accepted");
    // What the user started there was kept: the host's answer is spoken.
    EXPECT_THAT(Spoken(), ElementsAre("Accepted"));
    EXPECT_EQ(Summary(w), "A, x. B2, Accepted, y. C, z.");
    // Of the printed list only b's lines and the summary differ.
    std::istringstream was(before), is(hui::PrintNode(*In(w, View::kListId)));
    // A line counts as changed when no equal line occurs anywhere in the earlier print.
    std::vector<std::string> lines, changed;
    for (std::string line; std::getline(was, line);) lines.push_back(line);
    for (std::string line; std::getline(is, line);)
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) changed.push_back(line);
    // The three are b's title, b's action text and the list's summary, which contains both.
    EXPECT_EQ(changed.size(), 3u);
    for (const std::string& line : changed)
        EXPECT_TRUE(line.find("B2") != std::string::npos || line.find("Accepted") != std::string::npos) << line;

    // A new item in the middle and a dropped one leave the other rows alone.
    const Id ab{1, "ab"};
    // The new id sorts between the two existing ones, {1, "a"} and {1, "b"}, so its row must be
    // inserted and not appended.
    Item(ab, "AB", "w");
    Api().items.erase(c3);
    Update(4);
    const std::vector<hui::Node*> now = All(w, ItemView::kTitleId);
    ASSERT_EQ(now.size(), 3u);
    // The first row keeps its place, and b's row moves from index 1 to index 2 with the same node.
    // The old third pointer is not used again, because its row was dropped.
    EXPECT_EQ(now[0], titles[0]);
    EXPECT_EQ(now[2], titles[1]);
    EXPECT_THAT(Titles(w), ElementsAre("A", "AB", "B2"));
    // Collected afresh because the rows changed. The rule of a hidden first divider must hold
    // after an insertion too.
    auto dividers = All(w, ItemView::kDividerId);
    EXPECT_FALSE(dividers[0]->IsShown());
    EXPECT_TRUE(dividers[1]->IsShown() && dividers[2]->IsShown());
}

// Both clicks land, since Click returns true, but neither reaches the host: the first action is
// already done, and for the second the interface is missing.
TEST_F(ConsolidatedDisclaimers, AnActionInADoneStateOrWithoutTheInterfaceSendsNothing) {
    Item(a, "A", "x", 2, "Accepted");
    Item(b, "B", "y", 1, "Accept");
    Sink()->ShowConsolidatedCustomDisclaimer();
    auto w = OnlyShown();
    auto actions = All(w, ItemView::kActionId);
    ASSERT_TRUE(actions[0]->Click());
    // Removed with the window already open, so the interface has to be looked up at the click.
    uui.Disclaimer().Custom().SetItemActionPresent(false);
    ASSERT_TRUE(actions[1]->Click());
    EXPECT_THAT(uui.Disclaimer().Custom().ItemAction().Reports(), IsEmpty());
    // The host now reports this action as done, yet the click was never sent, so there is no
    // started action to announce or to move the focus for.
    Item(b, "B", "y", 2, "Accepted");
    Update(2, b);
    EXPECT_THAT(Spoken(), IsEmpty());
    // With true as the fallback, a missing focus property would fail the check as well; it has to
    // be present and false.
    EXPECT_FALSE(In(w, View::kListId)->PropOr(hui::props::kFocused, true));
}

// The agree button is already switched on by the fixture, so all three buttons are present. Their
// reports arrive during the clicks, without RunDue, and none of the clicks closes the window.
TEST_F(ConsolidatedDisclaimers, TheButtonsTheHostShowsReportTheirClicks) {
    Api().leaveMeetingVisible = 1;
    Api().gotItVisible = 1;
    Sink()->ShowConsolidatedCustomDisclaimer();
    auto w = OnlyShown();
    EXPECT_EQ(In(w, View::kLeaveId)->Text(), Res("Leave meeting"));
    for (const char* id : {View::kLeaveId, View::kAgreeId, View::kGotItId}) ASSERT_TRUE(Press(w, id)) << id;
    EXPECT_THAT(Api().Reports(), ElementsAre("OnLeaveMeetingClicked()", "OnAgreeClicked()", "OnGotItClicked()"));
    EXPECT_TRUE(w->IsVisible());  // the host answers with its own events
}

// A second show keeps the open window, reads the host's data again and hides the notice, as the
// user now sees the current state as a whole.
TEST_F(ConsolidatedDisclaimers, ShowingAgainRefreshesHidesTheNoticeAndBringsTheWindowForward) {
    Sink()->ShowConsolidatedCustomDisclaimer();
    RunDue();
    auto w = OnlyShown();
    // Counted after the work of the first show has run, so that the differences below belong to
    // the later calls alone.
    const int keyRequests = w->KeyRequests();
    // Nothing in the host's data has changed; the update serves to bring up the notice, which the
    // next show must hide.
    Update(8);
    EXPECT_TRUE(Shows(w, View::kNoticeId));
    Item(b, "B2", "y");
    Sink()->ShowConsolidatedCustomDisclaimer();
    RunDue();
    EXPECT_EQ(OnlyShown(), w);
    EXPECT_FALSE(Shows(w, View::kNoticeId));
    EXPECT_THAT(Titles(w), ElementsAre("A", "B2"));
    EXPECT_EQ(w->KeyRequests(), keyRequests + 1);
    Sink()->ActivateConsolidatedCustomDisclaimer();
    RunDue();
    // Two more than at the start: one request from the second show and one from the activation.
    EXPECT_EQ(w->KeyRequests(), keyRequests + 2);
}

// Closing happens in two steps. The window is hidden at once, but it is closed and released only
// in posted work, so the click handler it was closed from can finish on a live window.
TEST_F(ConsolidatedDisclaimers, AClosingClickReleasesTheWindowAfterTheCurrentEvent) {
    Sink()->ShowConsolidatedCustomDisclaimer();
    // A weak pointer, so that the test itself does not keep the window alive and hide a release.
    std::weak_ptr<hui::HUIWindow> w = OnlyShown();
    // The host closes the window from inside the agree click.
    Api().SetListener([this](const std::string&) { Sink()->CloseConsolidatedCustomDisclaimer(); });
    ASSERT_TRUE(Press(w.lock(), View::kAgreeId));
    // The listener would otherwise close the window again on any later report.
    Api().SetListener(nullptr);
    EXPECT_THAT(Shown(), IsEmpty());
    // The window is hidden by now but still exists and is not closed, since the posted work has
    // not run.
    EXPECT_FALSE(w.lock()->IsClosed());
    RunDue();
    // Either outcome is right: the window has been freed, or something still holds it but it is
    // closed.
    EXPECT_TRUE(w.expired() || w.lock()->IsClosed());
    Update(15, a);  // after the close: ignored
    Sink()->ActivateConsolidatedCustomDisclaimer();
    EXPECT_THAT(Shown(), IsEmpty());

    Sink()->ShowConsolidatedCustomDisclaimer();  // a fresh window and model
    auto again = OnlyShown();
    ASSERT_TRUE(again);
    EXPECT_FALSE(Shows(again, View::kNoticeId));
}

// The window is opened in light mode and then switched to dark, which shows that an open window
// follows the theme.
TEST_F(ConsolidatedDisclaimers, TheWindowFollowsTheMeetingsDarkModeAndTheHubClosesIt) {
    host.SeedBool(686, false);  // meetings not always dark
    auto* theme = hui::ThemeMgr::GetInstance();
    theme->SetRequestedAppColorMode(hui::ThemeMgr::kLight);
    theme->Update();
    Sink()->ShowConsolidatedCustomDisclaimer();
    auto w = OnlyShown();
    EXPECT_FALSE(w->GetDarkMode());
    theme->SetRequestedAppColorMode(hui::ThemeMgr::kDark);
    theme->Update();
    EXPECT_TRUE(w->GetDarkMode());
    // The hub goes while the window is open. RunDue comes before the check so that a close left in
    // posted work is done as well.
    hub->Uninit();
    hub.reset();
    RunDue();
    EXPECT_THAT(Shown(), IsEmpty());
}

}  // namespace
}  // namespace alerts_test
