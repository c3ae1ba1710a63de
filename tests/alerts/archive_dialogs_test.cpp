// Joining a meeting that is being archived and the custom archive
// confirmation, as the conference and the host raise them.
#include <gmock/gmock.h>

#include "alert_world.h"

#include <fake_host/alert_fakes.h>
#include <test_support/test_support.h>
#include <hVideoUIVelum/AlertDialog/archive_custom_confirm_alert_view.h>

namespace alerts_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Raises the dialog through JoinSink; the fake logic supplies its texts and records which choice
// was reported.
class JoinWithoutArchive : public AlertWorld {
protected:
    fake_host::FakeJoinWithoutArchiveLogic& Logic() { return uui.Archive().JoinLogic(); }
    // The primary button joins and the secondary one leaves, as the reports checked below show.
    static hui::Node* Button(const std::shared_ptr<hui::HUIWindow>& w, bool primary) {
        return In(w, primary ? PopupDialogView::kPrimaryButtonId : PopupDialogView::kSecondaryButtonId);
    }
};

// Title, text and join label come from the logic, so they are set before the show; the leave label
// is a resource string. After the first choice both buttons are disabled, so three clicks give one
// report.
TEST_F(JoinWithoutArchive, ShowsTheLogicsTextsAndReportsTheFirstChoiceOnly) {
    Logic().title = "Archived meeting";
    Logic().text = "Everything said here is archived.";
    Logic().joinText = "Join anyway";
    JoinSink()->ShowJoinWithoutArchiveDialog();
    auto w = OnlyShown();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetTitle(), "Archived meeting");
    EXPECT_TRUE(w->Content()->FindByText("Everything said here is archived."));
    EXPECT_EQ(Button(w, true)->Text(), "Join anyway");
    EXPECT_EQ(Button(w, false)->Text(), Res("Leave"));

    Button(w, false)->Click();
    Button(w, false)->Click();  // disabled now: a double click reports once
    Button(w, true)->Click();
    // Running the posted work before the checks shows that neither a late second report nor a late
    // close is waiting.
    RunDue();
    EXPECT_THAT(Logic().Reports(), ElementsAre("OnLeaveWithoutJoining()"));
    EXPECT_FALSE(Button(w, true)->IsEnabled());
    EXPECT_TRUE(w->IsVisible());  // open until the conference closes it

    JoinSink()->CloseJoinWithoutArchiveDialog();
    EXPECT_THAT(Shown(), IsEmpty());
}

// The logic is removed before the request, so there are no texts to show and the request ends with
// a log line instead of an empty window.
TEST_F(JoinWithoutArchive, WithoutTheLogicLogsAndShowsNothing) {
    logging::CapturedLogs logs;
    uui.Archive().RemoveJoinLogic();
    JoinSink()->ShowJoinWithoutArchiveDialog();
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_TRUE(logs.Contains("ShowJoinWithoutArchiveDialog failed to get dialog logic "));
}

// The click looks the logic up anew instead of keeping it from the show. A click that finds none
// must not use up the single choice: the buttons stay enabled, and a later click still reports.
TEST_F(JoinWithoutArchive, AClickWhileTheLogicIsGoneLogsAndLeavesTheDialogUsable) {
    JoinSink()->ShowJoinWithoutArchiveDialog();
    auto w = OnlyShown();
    ASSERT_TRUE(w);
    // Capturing starts after the show, so only what the click logs is searched.
    logging::CapturedLogs logs;
    uui.Archive().RemoveJoinLogic();
    Button(w, true)->Click();
    EXPECT_TRUE(logs.Contains("operator() failed to get dialog logic "));
    EXPECT_TRUE(Button(w, true)->IsEnabled());

    uui.Archive().RestoreJoinLogic();
    Button(w, true)->Click();
    EXPECT_THAT(Logic().Reports(), ElementsAre("OnJoinWithoutArchive()"));
}

// The old window goes away within the second request, so the count is 1 without RunDue. Uninit
// closes the remaining one in the same direct way.
TEST_F(JoinWithoutArchive, ASecondRequestReplacesTheFirstAndUninitClosesAtOnce) {
    JoinSink()->ShowJoinWithoutArchiveDialog();
    JoinSink()->ShowJoinWithoutArchiveDialog();
    EXPECT_EQ(Shown().size(), 1u);
    hub->Uninit();
    EXPECT_THAT(Shown(), IsEmpty());  // without running posted work
    // Leaves nothing for the fixture's destructor to shut down again.
    hub.reset();
}

class ArchiveConfirm : public AlertWorld {
protected:
    // The cast passes the address of the receiver interface inside the fake, which can differ from
    // the address of the fake itself.
    ArchiveConfirm() { Mgr()->SetHostContext(static_cast<uui::IArchiveCustomConfirmReceiver*>(&receiver)); }
    // Empty option labels make the dialog use its own default ones, and an empty warning leaves
    // the warning row out.
    void Show(const std::string& warning = "", const std::string& yes = "", const std::string& no = "") {
        Mgr()->ShowArchiveCustomConfirmDialog("Archive?", "This account archives meetings.", warning, yes, no);
    }
    static hui::Node* Radio(const std::shared_ptr<hui::HUIWindow>& w, const std::string& label) {
        return test_support::RadioOf(*w->Content(), label);
    }
    fake_host::FakeArchiveConfirmReceiver receiver;
};

TEST_F(ArchiveConfirm, OffersTheDefaultOptionsAndShowsTheWarningOnlyForNoArchive) {
    Show("Your meeting will not be kept.");
    auto w = OnlyShown();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetTitle(), "Archive?");
    ASSERT_TRUE(Radio(w, "Archive this meeting"));
    ASSERT_TRUE(Radio(w, "Don't archive this meeting"));
    // The row exists from the start and is only hidden, because archiving is the selection the
    // dialog opens with.
    hui::Node* warning = In(w, ArchiveCustomConfirmAlertView::kWarningId);
    ASSERT_TRUE(warning);
    EXPECT_FALSE(warning->IsShown());
    Radio(w, "Don't archive this meeting")->Click();
    EXPECT_TRUE(warning->IsShown());
    Radio(w, "Archive this meeting")->Click();
    EXPECT_FALSE(warning->IsShown());
}

TEST_F(ArchiveConfirm, WithoutAWarningThereIsNoWarningRow) {
    Show("", "Keep it", "Drop it");
    auto w = OnlyShown();
    ASSERT_TRUE(w);
    EXPECT_TRUE(Radio(w, "Keep it") && Radio(w, "Drop it"));
    Radio(w, "Drop it")->Click();
    // The row is missing here, not merely hidden: In finds hidden nodes too, as the previous test
    // relies on.
    EXPECT_FALSE(In(w, ArchiveCustomConfirmAlertView::kWarningId));
}

// Join passes the selection on, so the untouched dialog gives true and picking the second option
// gives false. Leave reports the same text whatever is picked, which the third case checks with
// the second option chosen.
TEST_F(ArchiveConfirm, JoinReportsTheSelectionAndLeaveReportsLeaving) {
    struct Case {
        const char* pick;  // null: the default selection
        const char* button;
        const char* report;
    } cases[] = {
        {nullptr, ArchiveCustomConfirmAlertView::kJoinId, "OnArchiveConfirmJoin(true)"},
        {"Don't archive this meeting", ArchiveCustomConfirmAlertView::kJoinId, "OnArchiveConfirmJoin(false)"},
        {"Don't archive this meeting", ArchiveCustomConfirmAlertView::kLeaveId, "OnArchiveConfirmLeave()"},
    };
    for (const Case& c : cases) {
        // One receiver serves all the cases, so its earlier reports are dropped to let ElementsAre
        // match a single entry.
        receiver.ClearReports();
        Show();
        auto w = OnlyShown();
        ASSERT_TRUE(w);
        if (c.pick) Radio(w, c.pick)->Click();
        ASSERT_TRUE(Press(w, c.button));
        // The report is made during the click itself; only the closing waits for RunDue.
        EXPECT_THAT(receiver.Reports(), ElementsAre(c.report));
        EXPECT_TRUE(w->IsVisible());  // the close is posted
        RunDue();
        EXPECT_THAT(Shown(), IsEmpty()) << c.report;
    }
}

TEST_F(ArchiveConfirm, WithoutAReceiverTheButtonsOnlyClose) {
    // Undoes what the fixture's constructor set. The fake receiver still exists, so its empty
    // report list shows that the click did not reach it.
    Mgr()->SetHostContext(nullptr);
    Show();
    ASSERT_TRUE(Press(OnlyShown(), ArchiveCustomConfirmAlertView::kJoinId));
    RunDue();
    EXPECT_THAT(receiver.Reports(), IsEmpty());
    EXPECT_THAT(Shown(), IsEmpty());
}

// Unlike a button click, a new show and the explicit close call take effect without RunDue.
TEST_F(ArchiveConfirm, CloseAndANewShowCloseAtOnce) {
    Show();
    Show();
    EXPECT_EQ(Shown().size(), 1u);
    Mgr()->CloseArchiveCustomConfirmDialog();
    EXPECT_THAT(Shown(), IsEmpty());
}

}  // namespace
}  // namespace alerts_test
