// The automatic-end alert as the conference raises it through the sink the
// host obtained from the leave-session sink.
#include <gmock/gmock.h>

#include "alert_world.h"

#include <hVideoUIVelum/AlertDialog/alert_dialog_view.h>

namespace alerts_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Raises the alert through AutoEndSink and reads the one visible window; the reports come from the
// fake leave-session's auto-end logic.
class AutoEndAlert : public AlertWorld {
protected:
    void Show(int countDown, int webinar = 0) { AutoEndSink()->ShowAutoEndMeetingAlert({countDown, webinar}); }
    // The marker text keeps a missing node, or a window count other than one, apart from a node
    // whose text is empty.
    std::string Text(const char* id) {
        hui::Node* n = In(OnlyShown(), id);
        return n ? n->Text() : "<none>";
    }
    // Needs exactly one visible alert, since the box is looked up in OnlyShown.
    void Tick() { In(OnlyShown(), AlertDialogView::kCheckBoxId)->SetStatus(hui::Checkbox::checked); }
    const std::vector<std::string>& Reports() { return uui.LeaveSession().AutoEnd().Reports(); }
};

// Below 60 the whole value is given in seconds, which includes negative values. From 60 on it is
// split into minutes and a remainder: 3725 = 62 * 60 + 5 gives 62 min 5 s, with no hours, and 60
// gives 1 min 0 s, keeping the zero.
TEST_F(AutoEndAlert, MessageCountsDownInSecondsThenMinutes) {
    struct Case {
        int countDown;
        int webinar;
        std::string message;
    } cases[] = {
        {59, 0, "This meeting will end in 59 s because of inactivity."},
        {60, 0, "This meeting will end in 1 min 0 s because of inactivity."},
        {3725, 0, "This meeting will end in 62 min 5 s because of inactivity."},
        {-5, 0, "This meeting will end in -5 s because of inactivity."},
        {30, 1, "This webinar will end in 30 s because of inactivity."},
        {125, 1, "This webinar will end in 2 min 5 s because of inactivity."},
    };
    for (const Case& c : cases) {
        // The alert is raised again without a close in between. Text would give its marker if an
        // earlier window stayed visible next to the new one.
        Show(c.countDown, c.webinar);
        EXPECT_EQ(Text(AlertDialogView::kMessageId), c.message) << c.countDown;
    }
}

TEST_F(AutoEndAlert, ShowsTheMeetingOrWebinarTexts) {
    Show(300);
    auto w = OnlyShown();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetTitle(), Res("LN_EndThisMeeting?_1041113"));
    EXPECT_EQ(w->Data().styleFlags, 0x10100u);
    EXPECT_THAT(w->OptionCodes(), ElementsAre(3, 5));
    EXPECT_EQ(Text(AlertDialogView::kTitleId), Res("LN_EndThisMeeting?_1041113"));
    EXPECT_EQ(Text(AlertDialogView::kCheckBoxId), Res("LN_DontAutoEndMeeting_1041113"));
    EXPECT_EQ(Text(AlertDialogView::kPrimaryId), Res("LN_KeepMeetingActive_1041113"));
    EXPECT_EQ(Text(AlertDialogView::kSecondaryId), Res("End Meeting"));

    Show(300, 1);
    // The window is fetched again because w still refers to the one from the first show.
    EXPECT_EQ(OnlyShown()->GetTitle(), Res("LN_EndThisWebinar?_1041113"));
    EXPECT_EQ(Text(AlertDialogView::kSecondaryId), Res("LN_EndWebinar_1041113"));
}

// The click only posts a task, and that task makes the report. Ticking the box turns the reported
// value to true; the second alert is not ticked and so reports false.
TEST_F(AutoEndAlert, ButtonsReportTheBoxWhenTheirTaskRunsAndLeaveTheWindowOpen) {
    Show(300);
    Tick();
    ASSERT_TRUE(Press(OnlyShown(), AlertDialogView::kPrimaryId));
    EXPECT_THAT(Reports(), IsEmpty());  // posted, not reported at the click
    RunDue();
    EXPECT_THAT(Reports(), ElementsAre("OnKeepMeetingActive(true)"));

    Show(300);
    ASSERT_TRUE(Press(OnlyShown(), AlertDialogView::kSecondaryId));
    RunDue();
    // Reports add up over the test, so the first one is still in the list.
    EXPECT_THAT(Reports(), ElementsAre("OnKeepMeetingActive(true)", "OnEndMeeting(false)"));
    EXPECT_TRUE(OnlyShown());  // the conference closes the alert, not the button
}

// The pressed alert had its box ticked and the newer one has not. The report of true shows that
// the task uses the box of the alert it was pressed in, not of the one open when it runs.
TEST_F(AutoEndAlert, APressedButtonReportsItsOwnBoxAfterANewerAlertOpened) {
    Show(300);
    Tick();
    ASSERT_TRUE(Press(OnlyShown(), AlertDialogView::kPrimaryId));
    Show(200);  // a fresh alert with an unticked box before the task runs
    RunDue();
    EXPECT_THAT(Reports(), ElementsAre("OnKeepMeetingActive(true)"));
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(AutoEndAlert, WithoutTheAutoEndLogicAButtonReportsNothing) {
    Show(300);
    // Taken away while the alert is open, so the button must cope with logic that was there at the
    // show and is gone later.
    uui.LeaveSession().RemoveAutoEnd();
    ASSERT_TRUE(Press(OnlyShown(), AlertDialogView::kPrimaryId));
    RunDue();
    EXPECT_THAT(Reports(), IsEmpty());
}

// An update alters an open alert in place, and after a close it must not bring the window back.
TEST_F(AutoEndAlert, UpdateChangesTheMessageAndCloseReleasesTheWindow) {
    // Capturing begins before the show so that the log line written on opening is included.
    logging::CapturedLogs logs;
    Show(300);
    AutoEndSink()->UpdateAutoEndMeetingAlert({45, 0});
    EXPECT_EQ(Text(AlertDialogView::kMessageId), "This meeting will end in 45 s because of inactivity.");
    AutoEndSink()->CloseAutoEndMeetingAlert();
    EXPECT_THAT(Shown(), IsEmpty());
    AutoEndSink()->UpdateAutoEndMeetingAlert({40, 0});  // the kept model only
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_TRUE(logs.Contains("ShowAutoEndMeetingAlert, alert_info.count_down_ = 300, alert_info.is_webinar_ = 0 "));
    EXPECT_TRUE(logs.Contains("CloseAutoEndMeetingAlert "));
}

// The button's task is still waiting when the hub goes, so RunDue afterwards checks two things:
// the window is closed, and the waiting task makes no report through a manager that no longer
// exists.
TEST_F(AutoEndAlert, UninitLeavesTheWindowAndDestructionClosesIt) {
    Show(300);
    ASSERT_TRUE(Press(OnlyShown(), AlertDialogView::kPrimaryId));
    hub->Uninit();  // deletes the manager after its Uninit
    hub.reset();
    RunDue();
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(Reports(), IsEmpty());  // the pending task went with the manager
}

TEST_F(AutoEndAlert, UninitAloneLeavesTheWindowOpen) {
    // A manager of the test's own separates Uninit from destruction, which the hub carries out
    // together.
    AlertDialogMgr mgr;
    mgr.Init();
    // The call goes through the sink interface, the way the host makes it.
    static_cast<uui::IUuiAutoEndMeetingAlertSink&>(mgr).ShowAutoEndMeetingAlert({300, 0});
    const std::size_t before = Shown().size();
    mgr.Uninit();
    EXPECT_EQ(Shown().size(), before);
}

TEST_F(AutoEndAlert, FollowsTheMeetingDarkModeAndTheParent) {
    auto* theme = hui::ThemeMgr::GetInstance();
    // Only the address is compared, so a plain int is enough to stand for a native window.
    int parentMarker = 0;
    Mgr()->SetWindowParent(&parentMarker);
    Show(300);
    EXPECT_EQ(OnlyShown()->Data().parentNativeWindow, &parentMarker);
    // The mode changes after the alert has opened, so the check covers a live window following the
    // theme and not just its initial look. The requested mode is set first and Update then applies
    // it.
    theme->SetRequestedAppColorMode(hui::ThemeMgr::kDark);
    theme->Update();
    EXPECT_TRUE(OnlyShown()->GetDarkMode());
}

}  // namespace
}  // namespace alerts_test
