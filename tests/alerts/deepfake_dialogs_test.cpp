// The deepfake detection's dialogs, raised through the sinks the host obtains
// from the deepfake interface sink the manager added when that interface came.
#include <gmock/gmock.h>

#include "alert_world.h"

#include <fake_host/alert_fakes.h>
#include <host/uui_deepfake.h>
#include <hVideoUIVelum/AlertDialog/alert_dialog_text.h>

namespace alerts_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reaches three dialogs, for enabling, disclaimer and exceptions, through one deepfake sink; each
// reports to its own logic in the fake API.
class DeepfakeDialogs : public AlertWorld {
protected:
    // The base constructor has already run the hub's Init, so this notification arrives later and
    // makes the manager add its sink. Without it Sink would return null.
    DeepfakeDialogs() { uui.NotifyApiCreated(uui::kUniversalUiApiTypeDeepfake); }
    uui::IUuiDeepfakeApiSink* Sink() { return uui.Deepfake().FirstSink(); }
    static hui::Node* Primary(const std::shared_ptr<hui::HUIWindow>& w) { return In(w, PopupDialogView::kPrimaryButtonId); }
    static hui::Node* Secondary(const std::shared_ptr<hui::HUIWindow>& w) {
        return In(w, PopupDialogView::kSecondaryButtonId);
    }
    fake_host::FakeDeepfakeApi& Api() { return uui.Deepfake(); }
};

// The journal lists the areas in the order in which sinks were added, so a change to the hub's
// start-up registrations shows up here too. The deepfake entry comes last, after everything Init
// added.
TEST_F(DeepfakeDialogs, TheSinkComesOnlyWithALaterDeepfakeInterface) {
    // Init ran while the interface already existed: only the notification above added the sink.
    EXPECT_EQ(uui.Journal().Areas("add"),
              (std::vector<std::string>{"root", "leaveSession", "confUserAction", "archive", "meetingControl",
                                        "colorMode", "meetingControl", "share", "meetingInfo", "meetingControl",
                                        "meetingInfo", "transcript", "transcript", "clinicalNote", "disclaimer",
                                        "deepfake"}));
    // Creation and removal of another interface type must leave the deepfake sink alone: still one
    // add and no removal.
    uui.NotifyApiCreated(3);
    uui.NotifyApiDestroyed(3);
    EXPECT_EQ(Api().SinkList().AddCalls(), 1);
    EXPECT_EQ(Api().SinkList().RemoveCalls(), 0);
    hub->Uninit();
    hub.reset();
    EXPECT_FALSE(Sink());  // taken back, so the host holds no dangling sink
}

TEST_F(DeepfakeDialogs, EnableConfirmationReportsTheBoxOnceAfterClosing) {
    auto* sink = Sink()->GetEnableDetectionConfirmDialogSink();
    sink->ShowEnableDeepfakeDetectionConfirm();
    auto w = OnlyShown();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetTitle(), Res("LN_Deepfake_Enable_Title_1161823"));
    EXPECT_EQ(Primary(w)->Text(), Res("LN_Deepfake_Enable_Btn_1161823"));
    // Ticked before confirming, so the report must carry true.
    w->Content()->FindByKind("Checkbox")->SetStatus(hui::Checkbox::checked);
    Primary(w)->Click();
    EXPECT_THAT(Api().EnableLogic().Reports(), IsEmpty());  // reported in a posted task
    RunDue();
    EXPECT_THAT(Api().EnableLogic().Reports(), ElementsAre("OnEnableDetectionConfirmed(true)"));
    EXPECT_THAT(Shown(), IsEmpty());

    // The box starts clear again; closing the window declines once.
    sink->ShowEnableDeepfakeDetectionConfirm();
    w = OnlyShown();
    // The fallback is checked, so a box without any status would fail here instead of passing as
    // clear.
    EXPECT_EQ(w->Content()->FindByKind("Checkbox")->PropOr(hui::Checkbox::kStatus, hui::Checkbox::checked), hui::Checkbox::unchecked);
    w->UserClose();
    RunDue();
    EXPECT_THAT(Api().EnableLogic().Reports(),
                ElementsAre("OnEnableDetectionConfirmed(true)", "OnEnableDetectionDeclined()"));
}

// Cancelling declines and also closes the window, and closing a window by itself counts as
// declining. The two together must still give a single report.
TEST_F(DeepfakeDialogs, CancelThenTheClosingWindowDeclinesOnce) {
    Sink()->GetEnableDetectionConfirmDialogSink()->ShowEnableDeepfakeDetectionConfirm();
    auto w = OnlyShown();
    Secondary(w)->Click();
    RunDue();
    EXPECT_THAT(Api().EnableLogic().Reports(), ElementsAre("OnEnableDetectionDeclined()"));
}

// The old window is closed in posted work while the new one opens directly, so a test has to call
// RunDue before it can rely on OnlyShown.
TEST_F(DeepfakeDialogs, ASecondShowPostsTheOldCloseAndShowsTheNewAtOnce) {
    auto* sink = Sink()->GetEnableDetectionConfirmDialogSink();
    sink->ShowEnableDeepfakeDetectionConfirm();
    sink->ShowEnableDeepfakeDetectionConfirm();
    EXPECT_EQ(Shown().size(), 2u);  // for a moment both exist
    RunDue();
    EXPECT_EQ(Shown().size(), 1u);
    // Being replaced is not an answer from the user, so it must not be reported as declining.
    EXPECT_THAT(Api().EnableLogic().Reports(), IsEmpty());  // the replaced one says nothing
}

TEST_F(DeepfakeDialogs, DisclaimerDeclineTextFollowsTheKind) {
    auto* sink = Sink()->GetDetectionDisclaimerDialogSink();
    // The logic's texts are read when the dialog is shown, so they are set before that.
    Api().DisclaimerLogic().title = "Detection is on";
    Api().DisclaimerLogic().text = "The host switched detection on.";
    sink->ShowDeepfakeDisclaimer();
    auto w = OnlyShown();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetTitle(), "Detection is on");
    EXPECT_TRUE(w->Content()->FindByText("The host switched detection on."));
    // No kind has been set yet, so this is the text that a newly opened dialog starts with.
    EXPECT_EQ(Secondary(w)->Text(), Res("LN_Deepfake_Leave_Meeting_1161823"));  // kind 3
    sink->SetDeepfakeDisclaimerDeclineKind(0);  // changes nothing
    EXPECT_EQ(Secondary(w)->Text(), Res("LN_Deepfake_Leave_Meeting_1161823"));
    sink->SetDeepfakeDisclaimerDeclineKind(4);
    EXPECT_EQ(Secondary(w)->Text(), "Decline");
    // Replaces the text in the open window; the dialog is not shown again.
    sink->SetDeepfakeDisclaimerText("Updated text.");
    EXPECT_TRUE(w->Content()->FindByText("Updated text."));
    Secondary(w)->Click();
    EXPECT_THAT(Api().DisclaimerLogic().Reports(), ElementsAre("OnDisclaimerResult(4)"));  // at once
    RunDue();
    EXPECT_THAT(Shown(), IsEmpty());
}

// With no logic to ask, the title comes from the resources and a click has nobody to report to,
// yet it must still close the window.
TEST_F(DeepfakeDialogs, DisclaimerWithoutLogicKeepsItsDefaultsAndOnlyCloses) {
    Api().SetLogicsPresent(false);
    Sink()->GetDetectionDisclaimerDialogSink()->ShowDeepfakeDisclaimer();
    auto w = OnlyShown();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetTitle(), Res("LN_Deepfake_Host_Enabled_Title_1161823"));
    Primary(w)->Click();
    RunDue();
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(Api().DisclaimerLogic().Reports(), IsEmpty());
}

// Types 1 and 5 have a title and a description whose placeholder is filled with the participant's
// name. Type 6 has neither, but its window still opens.
TEST_F(DeepfakeDialogs, ExceptionTextsByTypeAndTheNameFilledAsText) {
    auto* sink = Sink()->GetDetectionExceptionDialogSink();
    struct Case {
        int type;
        std::string title;
        std::string text;
    } cases[] = {
        {1, Res("LN_Deepfake_Exception_Version_Title_1161823"),
         FillTemplate(Res("LN_Deepfake_Exception_Old_Version_Desc_1161823"), "Participant")},
        {5, Res("LN_Deepfake_Exception_Poor_AV_Title_1161823"),
         FillTemplate(Res("LN_Deepfake_Exception_Poor_AV_Desc_1161823"), "Participant")},
        {6, "", ""},
    };
    for (const Case& c : cases) {
        sink->ShowDeepfakeException({}, 7, uui::UuiDeepfakeDetectionExceptionType(c.type));
        // Each case opens its window over the previous one, whose close is posted. Running that
        // work leaves one window for OnlyShown to find.
        RunDue();
        auto w = OnlyShown();
        ASSERT_TRUE(w) << c.type;
        EXPECT_EQ(w->GetTitle(), c.title);
        // An exception can only be acknowledged, so the secondary button is the one left visible.
        EXPECT_FALSE(Primary(w)->IsShown());
        if (!c.text.empty()) {
            EXPECT_TRUE(w->Content()->FindByText(c.text)) << c.text;
        }
    }
    // Guards the cases above: without a placeholder in the template, they would pass even if the
    // name were never filled in.
    EXPECT_NE(Res("LN_Deepfake_Exception_Old_Version_Desc_1161823").find("%s"), std::string::npos);
}

// The report must belong to the second dialog, so it carries 9 and not 7. The two fields of the
// first argument appear in the opposite order in the report text: {3, 4} comes back as {4, 3}.
TEST_F(DeepfakeDialogs, ASecondExceptionReplacesTheFirstSilentlyAndReportsItsOwnParticipant) {
    auto* sink = Sink()->GetDetectionExceptionDialogSink();
    sink->ShowDeepfakeException({1, 2}, 7, uui::kDeepfakeExceptionDevice);
    sink->ShowDeepfakeException({3, 4}, 9, uui::kDeepfakeExceptionPoorAudio);
    RunDue();
    auto w = OnlyShown();
    ASSERT_TRUE(w);
    EXPECT_THAT(Api().ExceptionLogic().Reports(), IsEmpty());
    Secondary(w)->Click();
    RunDue();
    EXPECT_THAT(Api().ExceptionLogic().Reports(), ElementsAre("OnDetectionExceptionAcknowledged({4, 3}, 9)"));

    sink->ShowDeepfakeException({0, 0}, 11, uui::kDeepfakeExceptionPoorVideo);
    // Closing the window counts as acknowledging, just like pressing the button. The previous
    // dialog is already gone, so OnlyShown finds this one.
    OnlyShown()->UserClose();
    RunDue();
    EXPECT_EQ(Api().ExceptionLogic().Reports().back(), "OnDetectionExceptionAcknowledged({0, 0}, 11)");
}

// The four dialogs are independent of each other, so all of them can be open together, and
// shutting down has to close each one.
TEST_F(DeepfakeDialogs, UninitClosesEveryPopupAtOnce) {
    Sink()->GetEnableDetectionConfirmDialogSink()->ShowEnableDeepfakeDetectionConfirm();
    Sink()->GetDetectionDisclaimerDialogSink()->ShowDeepfakeDisclaimer();
    Sink()->GetDetectionExceptionDialogSink()->ShowDeepfakeException({}, 1, uui::kDeepfakeExceptionDevice);
    Mgr()->ShowArchiveCustomConfirmDialog("t", "d", "", "", "");
    EXPECT_EQ(Shown().size(), 4u);
    hub->Uninit();
    EXPECT_THAT(Shown(), IsEmpty());  // without running posted work
    hub.reset();
    // Run after the hub is gone, to show that closing at shutdown leaves no task behind that
    // reports a decline or an acknowledgement.
    RunDue();
    EXPECT_THAT(Api().EnableLogic().Reports(), IsEmpty());
    EXPECT_THAT(Api().ExceptionLogic().Reports(), IsEmpty());
}

}  // namespace
}  // namespace alerts_test
