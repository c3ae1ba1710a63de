// The confirmation of removing a participant, raised through the user-action
// dialog sink the host obtained from the alert manager's user-action sink.
#include <gmock/gmock.h>

#include "alert_world.h"

#include <fake_host/alert_fakes.h>

namespace alerts_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Raises the confirmation for removing a participant and checks its texts, its report box and the
// one answer it sends to the fake logic. The node id put into the key selects the entry in
// Logic().answers and comes back in the report. Buttons and a user close answer the logic and take
// the window down in a posted task, so RunDue follows them. HideDialog, Uninit and replacement by
// a newer request take the window down without an answer.
uui::UuiConfUserKey Key(std::uint32_t node) {
    uui::UuiConfUserKey key;
    key.keyType = 1;
    key.confInst.instType = 1;
    key.nodeID = node;
    return key;
}

class RemoveParticipant : public AlertWorld {
protected:
    // The values after the name are the rejoin hint, whether the report box is shown, and whether
    // it starts ticked. So 7 gives the plainest dialog and 8 the fullest.
    RemoveParticipant() {
        Logic().answers[7] = {"Ada", 0, 0, 0};
        Logic().answers[8] = {"Bob", 1, 1, 1};
    }
    fake_host::FakeRemoveUserDialogLogic& Logic() { return uui.ConfUserAction().RemoveLogic(); }
    void Show(std::uint32_t node) { UserActionSink()->ShowDialog(uui::kUserActionRemoveParticipant, Key(node)); }
    static hui::Node* Primary(const std::shared_ptr<hui::HUIWindow>& w) { return In(w, PopupDialogView::kPrimaryButtonId); }
    static hui::Node* Secondary(const std::shared_ptr<hui::HUIWindow>& w) {
        return In(w, PopupDialogView::kSecondaryButtonId);
    }
    // Null when the logic asked for no box, so callers test it or use a participant known to have
    // one.
    static hui::Node* Box(const std::shared_ptr<hui::HUIWindow>& w) { return w->Content()->FindByKind("Checkbox"); }
};

TEST_F(RemoveParticipant, OtherTypesAndAMissingLogicShowNothing) {
    logging::CapturedLogs logs;
    for (int type : {1, 2, 3, 5}) UserActionSink()->ShowDialog(type, Key(7));
    EXPECT_TRUE(logs.Contains("ShowDialog, static_cast<int>(type) = 5 "));
    // The type is right from here on, but there is no logic to ask for a name, so the request
    // stops before the dialog is logged or built.
    uui.ConfUserAction().SetRemoveLogic(nullptr);
    Show(7);
    // Covers both halves of the test, since a window opened by the loop above would still be up.
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_FALSE(logs.Contains("ShowRemoveParticipantDialog"));
}

TEST_F(RemoveParticipant, TheHintAndTheReportBoxFollowTheLogicsAnswers) {
    struct Case {
        // The hint and the box vary independently. A tick is listed just with a shown box, as it
        // has no visible effect without one.
        std::int32_t hint, showReport, checked;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}, {0, 1, 1}};
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.hint) + std::to_string(c.showReport) + std::to_string(c.checked);
        Logic().answers[7] = {"Ada <b>", c.hint, c.showReport, c.checked};
        logging::CapturedLogs logs;
        // The dialog of the previous round is still open, so from the second round on this also
        // replaces a window, and OnlyShown fails if both remain.
        Show(7);
        auto w = OnlyShown();
        ASSERT_TRUE(w) << label;
        // The space after the last value ends it, so a longer number starting with the same digit
        // would not match.
        EXPECT_TRUE(logs.Contains("ShowRemoveParticipantDialog, participant_name = Ada <b>, show_disallow_user_rejoin_hint = " +
                                  std::to_string(c.hint) + ", show_report_checkbox = " + std::to_string(c.showReport) +
                                  ", report_checkbox_checked = " + std::to_string(c.checked) + " "))
            << label;
        // The name is inserted as given: these texts are not markup.
        EXPECT_EQ(w->GetTitle(), "Remove Ada <b> from this meeting?") << label;
        EXPECT_EQ(Primary(w)->Text(), Res("LN_Deepfake_Remove_Remove_Btn_1161823"));
        // The fallback differs from the expected style, so a button without the property fails.
        // The box status below uses mixed for the same reason.
        EXPECT_EQ(Primary(w)->PropOr(hui::BasicButton::kStyle, hui::BasicButton::primary), hui::BasicButton::dangerPrimary);
        EXPECT_EQ(Secondary(w)->Text(), Res("LN_Deepfake_Remove_Cancel_Btn_1161823"));
        EXPECT_EQ(w->Content()->FindByText("Ada <b> will not be able to rejoin this meeting.") != nullptr, c.hint == 1)
            << label;
        hui::Node* box = Box(w);
        ASSERT_EQ(box != nullptr, c.showReport == 1) << label;
        if (box) {
            EXPECT_EQ(box->Text(), Res("LN_Deepfake_Remove_Report_Title_1161823"));
            EXPECT_EQ(box->PropOr(hui::Checkbox::kStatus, hui::Checkbox::mixed),
                      c.checked ? hui::Checkbox::checked : hui::Checkbox::unchecked)
                << label;
        }
    }
    EXPECT_THAT(Logic().Reports(), IsEmpty());  // each replaced dialog stayed silent
}

TEST_F(RemoveParticipant, EachButtonAnswersOnceAndTheWindowClosesAfterwards) {
    struct Case {
        std::uint32_t node;
        int tick;  // -1: leave the box as it is
        bool remove;
        // The second value of ConfirmRemove is the box state when the button is clicked.
        // Participant 8 starts ticked, so -1 gives true and unticking gives false; 7 has no box
        // and gives false. Cancelling ignores the tick.
        const char* report;
    } cases[] = {
        {8, -1, true, "ConfirmRemove(8, true)"},  // ticked by the logic
        {8, hui::Checkbox::unchecked, true, "ConfirmRemove(8, false)"},
        {7, -1, true, "ConfirmRemove(7, false)"},  // no box at all
        {8, hui::Checkbox::checked, false, "CancelRemove(8)"},
    };
    for (const Case& c : cases) {
        Logic().ClearReports();
        Show(c.node);
        auto w = OnlyShown();
        ASSERT_TRUE(w) << c.report;
        if (c.tick >= 0) {
            // Box is dereferenced without a test, so a case that sets a tick has to use
            // participant 8.
            ASSERT_TRUE(Box(w)->SetStatus(c.tick));
        }
        hui::Node* button = c.remove ? Primary(w) : Secondary(w);
        button->Click();
        // The window is still up after the first click, so a second can arrive before the posted
        // close and must not send another answer.
        button->Click();
        EXPECT_TRUE(w->IsVisible()) << c.report;  // the close is posted
        RunDue();
        EXPECT_THAT(Shown(), IsEmpty()) << c.report;
        EXPECT_THAT(Logic().Reports(), ElementsAre(c.report));
    }
}

TEST_F(RemoveParticipant, AUserCloseCancelsOnceAndClosesByTheConferenceStaySilent) {
    Show(7);
    OnlyShown()->UserClose();
    RunDue();
    EXPECT_THAT(Shown(), IsEmpty());
    // Closing the window counts as Cancel, and the close that follows does not report it again.
    EXPECT_THAT(Logic().Reports(), ElementsAre("CancelRemove(7)"));

    Logic().ClearReports();
    Show(7);
    UserActionSink()->HideDialog(uui::kUserActionModifyCoHost, Key(7));  // not this dialog's type
    EXPECT_EQ(Shown().size(), 1u);
    UserActionSink()->HideDialog(uui::kUserActionRemoveParticipant, Key(7));
    // No RunDue comes before this, so a hide from the conference takes effect inside the call.
    EXPECT_THAT(Shown(), IsEmpty());
    Show(7);
    hub->Uninit();
    EXPECT_THAT(Shown(), IsEmpty());  // at once
    // Posted tasks run after the hub is destroyed and must neither need it nor answer for it.
    hub.reset();
    RunDue();
    // Reports were last cleared before the hide, so this covers both the hidden dialog and the one
    // closed by Uninit.
    EXPECT_THAT(Logic().Reports(), IsEmpty());
}

TEST_F(RemoveParticipant, ANewRequestReplacesTheFirstAndAnswersForTheNewKey) {
    Show(7);
    auto first = OnlyShown();
    Show(8);
    auto second = OnlyShown();
    ASSERT_TRUE(second);
    // Holding first keeps the old window's memory in use, so a new window cannot get the same
    // address and the comparison is reliable.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetTitle(), "Remove Bob from this meeting?");
    second->UserClose();
    RunDue();
    EXPECT_THAT(Logic().Reports(), ElementsAre("CancelRemove(8)"));  // the replaced one said nothing
}

}  // namespace
}  // namespace alerts_test
