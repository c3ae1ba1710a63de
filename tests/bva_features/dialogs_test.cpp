// The assistant dialogs: what opens them, what they say, what their buttons
// and windows send, and participants' requests taking their turn.
#include "bva_world.h"

namespace bva_test {
namespace {

using DialogTest = BvaWorld;
using hui::Checkbox;
using Types = std::vector<int>;

// Builds a participant's request for questions, summary or both, with the transcript offered and
// chosen. Requests with the same id are merged by the manager, while a different id has to wait
// its turn.
uui::ReceiveSwitchBVARequestInfo StartRequest(std::uint32_t id, bool q, bool s, const char* name = "Ana") {
    uui::ReceiveSwitchBVARequestInfo info;
    info.requesterName = name;
    info.requesterId = id;
    // The value travels through to the answer: Ana's approval is expected with 7 for the id and
    // then this 4.
    info.requesterFlag = 4;
    info.questionsRequested = q;
    info.summaryRequested = s;
    info.transcriptOffered = true;
    info.transcriptChosen = true;
    return info;
}

// A missing window gives readable text, so a failed comparison prints a message and the test does
// not crash on a null pointer.
std::string TitleOf(hui::HUIWindow* w) { return w ? w->GetTitle() : "(no window)"; }

TEST_F(DialogTest, CheckboxActionsWithTheAssistantOnOpenTheNamedDialogs) {
    struct Case {
        const char* name;
        uui::BvaStatusInfo status;
        bool questionsBox;  // else the summary box
        Checkbox::Status to;
        bool requestsAllowed;
        bool originalHostPresent;
        Types dialogs;
        const char* bvaCall;  // "" for none
    };
    // The statuses below are each derived from a fuller one by changing a few fields. This one has
    // the summary running and the questions off, seen by someone who may start neither.
    uui::BvaStatusInfo participant = HostOn();
    participant.isHost = 0;
    participant.canStartQuestions = participant.canStartSummary = 0;
    participant.questionsOn = 0;
    uui::BvaStatusInfo access = participant;
    // The one difference from the plain participant. It turns "ask the host to start" into "ask
    // for access to the questions".
    access.questionAccessMode = 1;
    uui::BvaStatusInfo summaryOnly = HostOn();
    summaryOnly.questionsOn = 0;
    uui::BvaStatusInfo questionsOnly = HostOn();
    questionsOnly.summaryOn = 0;
    uui::BvaStatusInfo noSummaryRights = HostOn();
    noSummaryRights.summaryOn = 0;
    noSummaryRights.canStartSummary = 0;
    uui::BvaStatusInfo blocked = noSummaryRights;
    blocked.askToStartEnabled = 0;
    blocked.requestBlockReason = 3;
    // Ticking an option leads to a start or request dialog, depending on the rights. Unticking
    // asks for confirmation while the other feature still runs. Unticking the only running feature
    // opens no dialog and stops the assistant at once with StopBva.
    const Case cases[] = {
        {"host ticks questions", summaryOnly, true, Checkbox::checked, true, true, {kStartQuestions}, ""},
        {"participant ticks questions", participant, true, Checkbox::checked, true, true,
         {kRequestHostToStartQuestions}, ""},
        {"participant, requests not allowed", participant, true, Checkbox::checked, false, true, {kMessage}, ""},
        {"access mode", access, true, Checkbox::checked, true, true, {kRequestQuestionAccess}, ""},
        {"access mode, original host gone", access, true, Checkbox::checked, true, false,
         {kCannotStartWithoutOriginalHost}, ""},
        {"untick questions, summary on", HostOn(), true, Checkbox::unchecked, true, true, {kStopQuestions}, ""},
        {"untick the only running feature", summaryOnly, false, Checkbox::unchecked, true, true, {},
         "StopBva(t1/0)"},
        {"host ticks summary", questionsOnly, false, Checkbox::checked, true, true, {kStartSummary}, ""},
        {"may not start summary, row clickable", noSummaryRights, false, Checkbox::checked, true, true,
         {kRequestHostToStartSummary}, ""},
        {"may not start summary, blocked by reason 3", blocked, false, Checkbox::checked, true, true, {kMessage}, ""},
        {"untick summary, questions on", HostOn(), false, Checkbox::unchecked, true, true, {kStopSummary}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whether requests are allowed and whether the original host is present are set on every
        // round, so a case does not inherit them from the one before.
        conf->DefaultInst().ExtQuery().SetCanSendBvaRequest(c.requestsAllowed);
        conf->DefaultInst().Users().SetOriginalHostPresent(c.originalHostPresent);
        ShowOverview(c.status);
        // Showing the overview may call the host too; only what the checkbox causes should be
        // compared.
        uui.Bva().ClearCalls();
        auto& box = c.questionsBox ? mgr->_chkQuestions._status : mgr->_chkSummary._first._status;
        // The box is first put quietly into the opposite state, so that the following Set is a
        // real change and runs the action. Setting the value it already has would prove nothing.
        box.SetWithoutNotify(c.to == Checkbox::checked ? Checkbox::unchecked : Checkbox::checked);
        box.Set(c.to);
        EXPECT_EQ(OpenDialogs(), c.dialogs);
        EXPECT_EQ(uui.Bva().Calls(), *c.bvaCall ? Calls{c.bvaCall} : Calls{});
        // Acting on a checkbox also takes the overview off the screen, even when no dialog
        // follows.
        EXPECT_FALSE(mgr->IsPanelWindowVisible(kOverviewPanel));
        // Both message cases, requests not allowed and blocked by reason 3, end with the same
        // title.
        if (c.dialogs == Types{kMessage}) {
            EXPECT_EQ(TitleOf(DialogWindow(kMessage)), T("LN_BVA_Request_Disabled_976513"));
        }
        mgr->CloseAllDialogWindows(true);
    }
}

TEST_F(DialogTest, AppMessagesOpenAndCloseDialogs) {
    const struct {
        int message;
        int dialog;
    } opens[] = {{13, kStartSummary}, {14, kStopSummary}, {18, kStartQuestions}, {19, kStopQuestions}};
    for (const auto& o : opens) {
        RaiseBva([&](uui::IBvaUniversalUiSink& s) { s.OnBvaHappMsgRecevied(o.message); });
        EXPECT_EQ(OpenDialogs(), Types{o.dialog}) << o.message;
        mgr->CloseAllDialogWindows(true);
    }
    // The dialogs are opened one after another with none closed by hand. Only the last one, stop
    // summary, may be left, so each new confirmation replaces the one before it.
    RaiseBva([](uui::IBvaUniversalUiSink& s) { s.OnBvaHappMsgRecevied(18); });
    RaiseBva([](uui::IBvaUniversalUiSink& s) { s.OnBvaHappMsgRecevied(13); });
    RaiseBva([](uui::IBvaUniversalUiSink& s) { s.OnBvaHappMsgRecevied(14); });
    RaiseBva([](uui::IBvaUniversalUiSink& s) { s.OnBvaHappMsgRecevied(92); });
    EXPECT_EQ(OpenDialogs(), Types{kStopSummary});
    RaiseBva([](uui::IBvaUniversalUiSink& s) { s.OnBvaHappMsgRecevied(50); });
    EXPECT_EQ(OpenDialogs(), Types{kStopSummary});
    // The transcript request is not one of these confirmations, so it stands beside the open
    // dialog and does not replace it.
    uui.VoiceNotes().Raise([](uui::IVoiceNotesMeetingProcessUiSink& s) { s.ShowAllowMyNotesTranscriptRequest(5, 1); });
    EXPECT_EQ(OpenDialogs(), (Types{kStopSummary, kMyNotesTranscriptRequest}));
    RaiseBva([](uui::IBvaUniversalUiSink& s) { s.OnBvaHappMsgRecevied(96); });
    EXPECT_TRUE(OpenDialogs().empty());
    // Message 96 closes this request without a choice by the user, and the host still gets its
    // answer: 1, the same as for a decline.
    EXPECT_EQ(uui.VoiceNotes().Calls(), Calls{"AnswerTranscriptRequest(5, 1)"});
}

TEST_F(DialogTest, BasicDialogTextsInAMeetingAndAWebinar) {
    struct Case {
        int type;
        const char* meeting;
        const char* webinar;
        const char* primary;
        bool secondary;
    };
    // The transcription dialog has the same title key in both columns, because its wording does
    // not depend on the kind of session. The dialog about the missing original host is the one
    // here with a single button.
    const Case cases[] = {
        {kStartQuestions, "LN_BVA_Query_Start_Meeting_Questions_1125586", "LN_BVA_Query_Start_Webinar_Questions_1125586",
         "Start", true},
        {kStopSummary, "LN_BVA_Query_Stop_Meeting_Summary_1125586", "LN_BVA_Query_Stop_Webinar_Summary_1125586", "Stop",
         true},
        {kRequestHostToStartSummary, "LN_BVA_Query_Request_Host_To_Start_Meeting_Summary_1125586",
         "LN_BVA_Query_Request_Host_To_Start_Webinar_Summary_1125586", "LN_Send_Request_588770", true},
        {kStopTranscription, "LN_BVA_Query_Stop_Transcription_1125586", "LN_BVA_Query_Stop_Transcription_1125586",
         "LN_BVA_Transcription_Stop_1125586", true},
        {kCannotStartWithoutOriginalHost, "LN_BVA_Cannot_Start_Without_Meeting_Original_Host_1158138",
         "LN_BVA_Cannot_Start_Without_Webinar_Original_Host_1158138", "LN_Got_It_894327", false},
        {kRequestQuestionAccess, "LN_BVA_Request_Host_For_Access_To_Meeting_Questions_1158138",
         "LN_BVA_Request_Host_For_Access_To_Webinar_Questions_1158138", "LN_Send_Request_588770", true},
    };
    for (bool webinar : {false, true}) {
        conf->DefaultInst().Context().Bva().SetWebinar(webinar);
        // The manager takes over the webinar setting when its state is initialized, so this has to
        // follow the change and come before the dialogs are opened.
        mgr->initializeState();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.type) + (webinar ? " webinar" : " meeting"));
            mgr->ShowDialogWindow(c.type);
            hui::HUIWindow* w = DialogWindow(c.type);
            ASSERT_TRUE(w);
            EXPECT_EQ(w->Data().styleFlags, 0x10100u);
            EXPECT_EQ(InDialog(c.type, "bva.dialog.title")->Text(), T(webinar ? c.webinar : c.meeting));
            EXPECT_EQ(InDialog(c.type, "bva.dialog.primary")->Text(), T(c.primary));
            // The second button must exist in every dialog; where it is not wanted it is hidden
            // and not left out.
            EXPECT_EQ(InDialog(c.type, "bva.dialog.secondary")->IsShown(), c.secondary);
            mgr->CloseDialogWindow(c.type);
        }
    }
    mgr->ShowDialogWindow(kNoDialog);
    // The records are empty although six dialogs were opened and closed in each round, so closing
    // a dialog also removes its record, and asking for no dialog adds none.
    EXPECT_TRUE(mgr->_dialogWindows.empty());
    EXPECT_TRUE(hui::HUIWindow::LiveWindows().empty());
}

TEST_F(DialogTest, StopTranscriptionOffersTheDeleteOptionAndNamesTheFeaturesThatStop) {
    // One dependent feature is reported, so the text under the title names the summary alone. Its
    // accessible name is the heading and the feature joined by a space.
    uui.Transcript().SetDependentFeatures(uui::kTranscriptDependentSummary);
    conf->DefaultInst().Context().Bva().SetHasOtherBvaAssets(true);
    mgr->ShowStopTranscriptionDialog();
    ASSERT_TRUE(DialogWindow(kStopTranscription));
    hui::Node* box = InDialog(kStopTranscription, "bva.dialog.checkbox");
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(box->Text(), T("LN_BVA_Query_Delete_All_BVA_Generated_Asserts_1125586"));
    EXPECT_EQ(InDialog(kStopTranscription, "bva.dialog.features")->Get(hui::props::kAccessibilityName),
              T("LN_BVA_Transcription_Features_Will_Stop_1158138") + " " + T("LN_BVA_Summary_647122"));
    ASSERT_TRUE(box->Click());  // tick: delete
    InDialog(kStopTranscription, "bva.dialog.primary")->Click();
    // The last argument carries the ticked delete box. The second and third are false and 0
    // because no participant asked for this stop.
    EXPECT_EQ(uui.Transcript().Calls(),
              (Calls{"StopTranscription(t1/0, false, 0, true)", "ReportUserAction(10)"}));
    // Stopping the transcript also stops what depends on it. The 1 in the list is the summary, as
    // in the confirmation table further down.
    EXPECT_EQ(uui.Bva().Calls(), Calls{"StopBvaFeatures(t1/0, {1}, 0)"});

    // Hidden delete option: no checkbox, and the stop keeps the transcript.
    uui.Transcript().ClearCalls();
    uui.Transcript().SetDependentFeatures(0);
    // The option is hidden on the manager itself and the dialog is opened directly through
    // ShowDialogWindow, without passing through ShowStopTranscriptionDialog.
    mgr->_hideDeleteOption = true;
    mgr->ShowDialogWindow(kStopTranscription);
    EXPECT_FALSE(InDialog(kStopTranscription, "bva.dialog.checkbox")->IsShown());
    EXPECT_FALSE(InDialog(kStopTranscription, "bva.dialog.features")->IsShown());
    InDialog(kStopTranscription, "bva.dialog.primary")->Click();
    // Without a box to tick, the last argument is false and the transcript is kept.
    EXPECT_EQ(uui.Transcript().Calls().front(), "StopTranscription(t1/0, false, 0, false)");

    uui.Transcript().SetCanStop(false);
    // The permission is checked in this method before a window is made, so a refusal leaves
    // nothing open.
    mgr->ShowStopTranscriptionDialog();
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(DialogTest, ConfirmAndCancelMakeTheTabledCallsAndWriteTheBoxesQuietly) {
    struct Case {
        int type;
        bool confirm;
        Calls bva;
        // The two statuses are what the overview boxes hold after the click. Both start ticked,
        // because the case begins with both features running.
        Checkbox::Status questions, summary;
    };
    // A request only asks, so its box goes back to unticked once the request is sent. A confirmed
    // start leaves its box ticked and a confirmed stop leaves it unticked.
    const Case cases[] = {
        {kStartQuestions, true, {"StartBva(t1/0, true, false, false)"}, Checkbox::checked, Checkbox::checked},
        {kStopQuestions, true, {"StopBvaFeatures(t1/0, {2}, 0)"}, Checkbox::unchecked, Checkbox::checked},
        {kStopQuestions, false, {}, Checkbox::unchecked, Checkbox::checked},  // the untick is undone: 1 -> 0
        {kRequestHostToStartQuestions, true, {"RequestHostToStartBva(t1/0, 1, 0, 0)"}, Checkbox::unchecked,
         Checkbox::checked},
        {kStartSummary, true, {"StartBva(t1/0, false, true, true)"}, Checkbox::checked, Checkbox::checked},
        {kStopSummary, true, {"StopBvaFeatures(t1/0, {1}, 0)"}, Checkbox::checked, Checkbox::unchecked},
        {kRequestHostToStartSummary, true, {"RequestHostToStartBva(t1/0, 0, 1, 1)"}, Checkbox::checked,
         Checkbox::unchecked},
        {kRequestQuestionAccess, true, {"RequestQuestionAccess(t1/0)"}, Checkbox::unchecked, Checkbox::checked},
        {kMessage, true, {}, Checkbox::checked, Checkbox::checked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.confirm ? " confirm" : " cancel"));
        ShowOverview(HostOn());
        // The boxes belong to the manager and not to the panel, so they keep their values and can
        // be read after the overview is closed.
        mgr->ClosePanel(kOverviewPanel);
        uui.Bva().ClearCalls();
        // The dialog is opened directly, not by unticking a box. Cancelling "stop questions"
        // therefore flips a box that was still ticked, and it ends unticked; after a real untick
        // the same flip ticks it again.
        mgr->ShowDialogWindow(c.type);
        // This tick becomes the last true in StartBva(t1/0, false, true, true). Starting the
        // questions sends false there.
        if (c.type == kStartSummary) InDialog(c.type, "bva.dialog.checkbox")->SetStatus(Checkbox::checked);
        InDialog(c.type, c.confirm ? "bva.dialog.primary" : "bva.dialog.secondary")->Click();
        EXPECT_EQ(uui.Bva().Calls(), c.bva);
        EXPECT_EQ(mgr->_chkQuestions._status.Get(), c.questions);
        EXPECT_EQ(mgr->_chkSummary._first._status.Get(), c.summary);
        EXPECT_TRUE(OpenDialogs().empty());  // no action ran again: no other dialog, no stop
    }
}

TEST_F(DialogTest, TheOnRowsDoNothingWhileTheAssistantIsOff) {
    ShowOverview(HostOff());
    mgr->ClosePanel(kOverviewPanel);
    // Each type is opened twice, once for its confirm button and once for its cancel button, since
    // either click closes the dialog.
    for (int type : {kStartQuestions, kStopSummary, kRequestHostToStartSummary, kRequestQuestionAccess}) {
        mgr->ShowDialogWindow(type);
        InDialog(type, "bva.dialog.primary")->Click();
        mgr->ShowDialogWindow(type);
        InDialog(type, "bva.dialog.secondary")->Click();
    }
    EXPECT_TRUE(uui.Bva().Calls().empty());
    // The clicks still write the boxes even though no call goes out: the questions box ends ticked
    // while the status has the questions off.
    EXPECT_EQ(mgr->_chkQuestions._status.Get(), Checkbox::checked);
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(DialogTest, ADialogClosedByItsWindowCountsAsCancelOnce) {
    ShowOverview(HostOn());
    mgr->ClosePanel(kOverviewPanel);
    // An ordinary Set, unlike the quiet writes elsewhere, runs the box's action just as a user's
    // click would.
    mgr->_chkQuestions._status.Set(Checkbox::unchecked);  // opens "stop questions"
    ASSERT_EQ(OpenDialogs(), Types{kStopQuestions});
    EXPECT_FALSE(mgr->_chkQuestions._enabled.Get());  // held while a confirmation is shown
    // Capturing starts just before the window closes, so only messages from the closing are
    // counted.
    logging::CapturedLogs logs;
    DialogWindow(kStopQuestions)->UserClose();
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_EQ(mgr->_chkQuestions._status.Get(), Checkbox::checked);  // undone
    EXPECT_TRUE(mgr->_chkQuestions._enabled.Get());
    int cancels = 0;
    // Each log line adds 0 or 1. Cancelling closes the window and closing the window cancels, so
    // this guards against the two calling each other a second time.
    for (const auto& t : logs.Texts()) cancels += t.find("OnDialogCancelClicked 2") != std::string::npos;
    EXPECT_EQ(cancels, 1);

    // Closed by the host: no cancel at all.
    mgr->_chkQuestions._status.Set(Checkbox::unchecked);
    mgr->CloseAllDialogWindows(false);
    // A cancel would have ticked the box again, as it did above. Staying unticked shows that the
    // host's close ran no cancel.
    EXPECT_EQ(mgr->_chkQuestions._status.Get(), Checkbox::unchecked);
}

TEST_F(DialogTest, ParticipantsStopRequestIsApprovedOrDeclinedForThatParticipant) {
    // The user is made host or co-host first, since the request is put to whoever may stop the
    // transcription.
    conf->DefaultInst().Users().Myself().SetHostOrCoHost(true);
    conf->DefaultInst().Context().Bva().SetTranscriptDeleteOptionHidden(false);
    uui.Transcript().Raise([](uui::ITranscriptUniversalUiSink& s) {
        s.ShowParticipantsAskHostToStopTranscriptionDialog(uui::ConfInstParam{0, 1}, 31);
    });
    ASSERT_EQ(OpenDialogs(), Types{kParticipantsAskToStopTranscription});
    EXPECT_TRUE(InDialog(kParticipantsAskToStopTranscription, "bva.dialog.checkbox")->IsShown());
    EXPECT_EQ(InDialog(kParticipantsAskToStopTranscription, "bva.dialog.secondary")->Text(), T("Decline"));
    // A second participant waits for the first answer.
    uui.Transcript().Raise([](uui::ITranscriptUniversalUiSink& s) {
        s.ShowParticipantsAskHostToStopTranscriptionDialog(uui::ConfInstParam{0, 1}, 32);
    });
    // Answering the first participant brings up the next one at once, in a dialog of the same
    // type, so the following click already answers 32.
    InDialog(kParticipantsAskToStopTranscription, "bva.dialog.secondary")->Click();
    ASSERT_EQ(OpenDialogs(), Types{kParticipantsAskToStopTranscription});
    InDialog(kParticipantsAskToStopTranscription, "bva.dialog.primary")->Click();
    // Action 12 is reported each time a request is shown, 14 for a decline and 13 for an approval.
    // The approved stop carries true and 32, the participant who asked, where the host's own stop
    // carries false and 0.
    EXPECT_EQ(uui.Transcript().Calls(),
              (Calls{"ReportUserAction(12)", "DeclineStopTranscriptionRequest(t1/0, 31)", "ReportUserAction(14)",
                     "ReportUserAction(12)", "StopTranscription(t1/0, true, 32, false)", "ReportUserAction(13)"}));
    EXPECT_TRUE(OpenDialogs().empty());

    // The host's hide drops the waiting ones too.
    for (unsigned user : {40u, 41u})
        uui.Transcript().Raise([user](uui::ITranscriptUniversalUiSink& s) {
            s.ShowParticipantsAskHostToStopTranscriptionDialog(uui::ConfInstParam{0, 1}, user);
        });
    uui.Transcript().Raise([](uui::ITranscriptUniversalUiSink& s) { s.OnHideStopTranscriptDialog(); });
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(DialogTest, RequestToStartMergesTheSameRequesterAndQueuesAnother) {
    RaiseBva([](uui::IBvaUniversalUiSink& s) { s.OnReceiveSwitchBVARequest(StartRequest(7, true, false)); });
    ASSERT_EQ(OpenDialogs(), Types{kRequestToStart});
    EXPECT_EQ(TitleOf(DialogWindow(kRequestToStart)), T("LN_BVA_Query_Ask_To_Start_Meeting_Questions_1125586"));
    EXPECT_TRUE(InDialog(kRequestToStart, "bva.request.message")->IsShown());
    EXPECT_FALSE(InDialog(kRequestToStart, "bva.request.questions")->IsShown());  // one feature: no rows
    // The native id is kept so that the merge can be told from a close and reopen: the second
    // request must change this same window.
    const unsigned long windowId = DialogWindow(kRequestToStart)->GetNativeId();

    // Ana also asks for the summary: both features offered in the same window.
    RaiseBva([](uui::IBvaUniversalUiSink& s) { s.OnReceiveSwitchBVARequest(StartRequest(7, false, true)); });
    EXPECT_EQ(DialogWindow(kRequestToStart)->GetNativeId(), windowId);
    // With both features requested the title becomes a general one, and a row for each feature
    // appears so that the host can choose between them.
    EXPECT_EQ(TitleOf(DialogWindow(kRequestToStart)), T("LN_BVA_Query_Requested_To_Start_BVA_1125586"));
    EXPECT_TRUE(InDialog(kRequestToStart, "bva.request.questions")->IsShown());
    EXPECT_TRUE(InDialog(kRequestToStart, "bva.request.summary")->IsShown());

    // Bo's request does not take over Ana's answer.
    RaiseBva([](uui::IBvaUniversalUiSink& s) { s.OnReceiveSwitchBVARequest(StartRequest(8, false, true, "Bo")); });
    EXPECT_EQ(mgr->_requestToStart->_requesterName, "Ana");
    // The row is found by id and its checkbox inside it. Unticking leaves the summary as the only
    // feature to approve.
    InDialog(kRequestToStart, "bva.request.questions")->FindByKind("Checkbox")->Click();  // untick questions
    InDialog(kRequestToStart, "bva.request.start")->Click();
    // After the name, the id 7 and the flag 4 come the choices: false for the unticked questions,
    // true for the summary and true for the transcript. Bo's request has not leaked into them.
    EXPECT_EQ(uui.Bva().CallsOf("Approve"), Calls{"ApproveStartRequest(t1/0, \"Ana\", 7, 4, false, true, true)"});

    // Bo's turn now, in a fresh dialog.
    ASSERT_EQ(OpenDialogs(), Types{kRequestToStart});
    // The record now belongs to Bo alone. His title is the one for a single feature, so nothing of
    // Ana's merged request is carried over.
    EXPECT_EQ(mgr->_requestToStart->_requesterName, "Bo");
    EXPECT_EQ(TitleOf(DialogWindow(kRequestToStart)), T("LN_BVA_Query_Ask_To_Start_Meeting_Summary_1125586"));
    InDialog(kRequestToStart, "bva.request.denyAll")->Click();
    EXPECT_EQ(uui.Bva().CallsOf("Decline"), Calls{"DeclineAllStartRequests(t1/0, \"Bo\", 8, 2)"});
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(DialogTest, AHostCloseDropsTheWaitingStartRequests) {
    RaiseBva([](uui::IBvaUniversalUiSink& s) { s.OnReceiveSwitchBVARequest(StartRequest(7, false, true)); });
    RaiseBva([](uui::IBvaUniversalUiSink& s) { s.OnReceiveSwitchBVARequest(StartRequest(8, false, true, "Bo")); });
    // The summary starts elsewhere: the requests for it are moot.
    StatusChanged(HostOn());
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_FALSE(mgr->_requestToStart);
    // Closing because the summary already runs is not an answer, so no approval may be sent for
    // either participant.
    EXPECT_TRUE(uui.Bva().CallsOf("Approve").empty());
}

TEST_F(DialogTest, ARegulatedSummaryRequestAsksToTurnOnAnyway) {
    auto info = StartRequest(7, false, true);
    info.regulated = 1;
    // The requester's choice cannot be changed. StartRequest has the transcript chosen, so the box
    // below is ticked and disabled.
    info.transcriptFixed = true;
    RaiseBva([&](uui::IBvaUniversalUiSink& s) { s.OnReceiveSwitchBVARequest(info); });
    EXPECT_EQ(TitleOf(DialogWindow(kRequestToStart)), T("LN_BVA_Query_Start_Meeting_Summary_Regulated_1125586"));
    hui::Node* start = InDialog(kRequestToStart, "bva.request.start");
    EXPECT_EQ(start->Text(), T("LN_BVA_Turn_On_Anyway_1001627"));
    // The fallback is the ordinary primary style, so a button with no style set would fail this
    // check as well.
    EXPECT_EQ(start->PropOr(hui::BasicButton::kStyle, hui::BasicButton::primary), hui::BasicButton::dangerPrimary);
    EXPECT_FALSE(InDialog(kRequestToStart, "bva.request.message")->IsShown());
    hui::Node* alone = InDialog(kRequestToStart, "bva.request.transcriptAlone");
    EXPECT_TRUE(alone->IsShown());
    EXPECT_FALSE(alone->IsEnabled());  // fixed by the requester
    EXPECT_EQ(alone->PropOr(hui::Checkbox::kStatus, Checkbox::unchecked), Checkbox::checked);
}

TEST_F(DialogTest, QuestionAccessRequestsAnswerTheirOwnRequester) {
    // The third value is sent back when access is granted, as the 70 after Ana's id. A denial
    // carries just the name and the id.
    uui::ReceiveChangeQueryPrivilegeSettingReqInfo ana{"Ana", 7, 70};
    uui::ReceiveChangeQueryPrivilegeSettingReqInfo bo{"Bo", 8, 80};
    RaiseBva([&](uui::IBvaUniversalUiSink& s) { s.OnReceiveChangeQueryPrivilegeSettingReqMsg(ana); });
    RaiseBva([&](uui::IBvaUniversalUiSink& s) { s.OnReceiveChangeQueryPrivilegeSettingReqMsg(bo); });
    EXPECT_EQ(TitleOf(DialogWindow(kQuestionAccessRequest)),
              T("LN_BVA_Participant_Query_Access_To_Meeting_Questions_1158138"));
    InDialog(kQuestionAccessRequest, "bva.access.allow")->Click();
    // Bo's dialog has already replaced Ana's, so this looks up a new node. Each answer has to
    // carry the requester who was on screen at the click.
    InDialog(kQuestionAccessRequest, "bva.access.deny")->Click();
    EXPECT_EQ(uui.Bva().Calls(), (Calls{"GrantQuestionAccess(t1/0, \"Ana\", 7, 70)", "DenyQuestionAccess(t1/0, \"Bo\", 8)"}));
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(DialogTest, TheTranscriptRequestIsAnsweredOnceAndDeclinedWhenClosedUnanswered) {
    // Raises one request from the given sender. With 0 for the organization the title is the
    // external one, with 1 the plain one.
    auto ask = [this](unsigned sender, int sameOrg) {
        uui.VoiceNotes().Raise(
            [=](uui::IVoiceNotesMeetingProcessUiSink& s) { s.ShowAllowMyNotesTranscriptRequest(sender, sameOrg); });
    };
    conf->DefaultInst().Context().Bva().SetNotesTranscriptRequestTexts(false, "", "Host text");
    ask(5, 0);
    EXPECT_EQ(InDialog(kMyNotesTranscriptRequest, "bva.notes.title")->Text(),
              T("LN_BVA_Notes_Transcript_External_Request_Title_1363213"));
    EXPECT_EQ(InDialog(kMyNotesTranscriptRequest, "bva.notes.message")->Text(), "Host text");
    ask(6, 1);  // waits
    InDialog(kMyNotesTranscriptRequest, "bva.notes.declineAll")->Click();
    // "Decline all" answers the visible request only, with 2 for sender 5. Sender 6, who was
    // waiting, is still asked.
    ASSERT_EQ(OpenDialogs(), Types{kMyNotesTranscriptRequest});
    EXPECT_EQ(InDialog(kMyNotesTranscriptRequest, "bva.notes.title")->Text(),
              T("LN_BVA_Notes_Transcript_Request_Title_1363213"));
    DialogWindow(kMyNotesTranscriptRequest)->UserClose();  // unanswered: declined once
    ask(9, 1);
    InDialog(kMyNotesTranscriptRequest, "bva.notes.approve")->Click();
    // The second number is the answer: 0 approves, 1 declines and 2 declines all. Closing the
    // window without a choice sends 1 exactly once.
    EXPECT_EQ(uui.VoiceNotes().Calls(), (Calls{"AnswerTranscriptRequest(5, 2)", "AnswerTranscriptRequest(6, 1)",
                                              "AnswerTranscriptRequest(9, 0)"}));
    // Withdrawn by the host: declined, and the ones waiting are dropped.
    uui.VoiceNotes().ClearCalls();
    ask(10, 1);
    ask(11, 1);
    uui.VoiceNotes().Raise([](uui::IVoiceNotesMeetingProcessUiSink& s) { s.HideAllowMyNotesTranscriptRequest(); });
    EXPECT_TRUE(OpenDialogs().empty());
    // Sender 10 was on screen and gets a decline. Sender 11 was still waiting and is dropped with
    // no answer sent.
    EXPECT_EQ(uui.VoiceNotes().Calls(), Calls{"AnswerTranscriptRequest(10, 1)"});
}

TEST_F(DialogTest, TheTranscriptRequestDialogIsWiderForLongWordedLanguages) {
    // The width to add depends on the language id alone, so it can be checked without opening a
    // dialog or loading another language.
    EXPECT_EQ(MeetingBvaMyNotesTranscriptRequestDialogView::ExtraWidthForLanguage(1031), 16.f);
    EXPECT_EQ(MeetingBvaMyNotesTranscriptRequestDialogView::ExtraWidthForLanguage(1043), 6.f);
    EXPECT_EQ(MeetingBvaMyNotesTranscriptRequestDialogView::ExtraWidthForLanguage(1033), 0.f);
    uui.VoiceNotes().Raise([](uui::IVoiceNotesMeetingProcessUiSink& s) { s.ShowAllowMyNotesTranscriptRequest(5, 1); });
    EXPECT_EQ(InDialog(kMyNotesTranscriptRequest, "bva.notes")->Get(hui::props::kWidth), 514.f);
    // The title may take up to 64 less than the dialog's width of 514, so a long one wraps before
    // it reaches the edges.
    EXPECT_EQ(InDialog(kMyNotesTranscriptRequest, "bva.notes.title")->Get(hui::props::kMaxWidth), 450.f);
}

TEST_F(DialogTest, HostRoleChangesCloseEveryDialogAndAssistantChangesKeepTheTranscriptRequest) {
    ShowOverview(HostOff());
    uui.VoiceNotes().Raise([](uui::IVoiceNotesMeetingProcessUiSink& s) { s.ShowAllowMyNotesTranscriptRequest(5, 1); });
    mgr->ShowDialogWindow(kStartSummary);
    // The start question is moot once the assistant runs, so it closes. The transcript request
    // does not depend on the assistant and stays.
    StatusChanged(HostOn());  // the assistant goes on
    EXPECT_EQ(OpenDialogs(), Types{kMyNotesTranscriptRequest});
    uui::BvaStatusInfo participant = HostOn();
    participant.isHost = 0;
    // Only the host role differs from the status before, so closing the remaining request can come
    // from nothing else.
    StatusChanged(participant);
    EXPECT_TRUE(OpenDialogs().empty());
}

}  // namespace
}  // namespace bva_test

namespace bva_test {
namespace {

TEST_F(DialogTest, ShowingAnOpenDialogAgainKeepsTheUsersChoice) {
    ShowOverview(HostOn());
    mgr->ClosePanel(kOverviewPanel);
    mgr->ShowDialogWindow(kStartSummary);
    hui::HUIWindow* w = DialogWindow(kStartSummary);
    hui::Node* box = InDialog(kStartSummary, "bva.dialog.checkbox");
    // The starting value is remembered and not assumed. The test only needs the click to change it
    // and the second show to leave it changed.
    const auto before = box->PropOr(hui::Checkbox::kStatus, Checkbox::unchecked);
    box->Click();
    // Moving the window to the corner makes the new centring visible: a left edge other than 0
    // shows that the second call placed it again.
    w->UserMove(0, 0);
    mgr->ShowDialogWindow(kStartSummary);
    // The same window object has to come back, since a rebuilt dialog would lose the user's tick.
    EXPECT_EQ(DialogWindow(kStartSummary), w);
    EXPECT_NE(w->GetFrame(false).left, 0);  // centred again
    EXPECT_NE(InDialog(kStartSummary, "bva.dialog.checkbox")->PropOr(hui::Checkbox::kStatus, Checkbox::unchecked), before);
}

TEST_F(DialogTest, PanelsAndDialogsFollowTheMeetingsDarkMode) {
    ShowOverview(HostOff());
    mgr->ShowDialogWindow(kMessage);
    // The setting may hold a plain value or be bound to a state. It is checked first because the
    // next step dereferences the state.
    ASSERT_TRUE(mgr->_darkMode.IsState());
    hui::State<bool> meetingDark = *mgr->_darkMode.GetState();  // the theme manager's state
    // Starting with the opposite value makes the first Set a real change, and the second puts the
    // original value back, so the shared state is left as it was found.
    for (bool dark : {!meetingDark.Get(), meetingDark.Get()}) {
        meetingDark.Set(dark);
        EXPECT_EQ(PanelWindow()->GetDarkMode(), dark);
        EXPECT_EQ(DialogWindow(kMessage)->GetDarkMode(), dark);
        // The button backgrounds are picked by the manager and not by the windows, so they have to
        // follow the change separately.
        EXPECT_EQ(mgr->_accentBackgrounds[0],
                  dark ? "bva_gradient_button_276x40@2x.png" : "bva_gradient_button_light_276x40@2x.png");
    }
}

}  // namespace
}  // namespace bva_test
