// The overview panel: its states from the host's status, its header, and its
// actions as a user meets them.
#include "bva_world.h"

#include <hUI/html_text.h>

namespace bva_test {
namespace {

using OverviewTest = BvaWorld;
using hui::Checkbox;
using test_support::IsShown;
using test_support::WithId;

// Runs one table of host statuses through the manager and reads back the bound fields the panel
// shows: title, rows, ticks, texts, tip and title gradient. No window is needed, because the
// expectations read the manager's members directly. To cover a new status, add a row and fill in
// every expected column; the loop below has no defaults.
TEST_F(OverviewTest, StatusRecordsDriveTextsVisibilityEnablesStatusesAndTips) {
    struct Case {
        const char* name;
        uui::BvaStatusInfo status;
        bool webinar;
        // expected
        const char* title;
        bool startShown, startEnabled, askToStartShown, askToStartEnabled, stopShown;
        Checkbox::Status questions, summary, transcript;
        const char* questionsKey;
        const char* askToStartTip;  // key, or "" for none
    };
    // Each variant changes just the fields its case is about and inherits the rest from a builder,
    // so a change to ParticipantOff, HostOff or HostOn also shifts the cases built on it.
    uui::BvaStatusInfo participantBlocked = ParticipantOff();
    participantBlocked.askToStartEnabled = 0;
    participantBlocked.requestBlockReason = 3;
    // Both this variant and the summary-only one end with the questions box unticked, but with
    // different texts. Here questionAccessMode is set and selects the access wording; in the
    // other, questionsOn is cleared and the plain request wording is expected.
    uui::BvaStatusInfo accessMode = HostOn();
    accessMode.isHost = 0;
    accessMode.canStartQuestions = 0;
    accessMode.questionAccessMode = 1;
    uui::BvaStatusInfo summaryOnly = HostOn();
    summaryOnly.questionsOn = 0;
    summaryOnly.canStartQuestions = 0;
    // The lock alone decides the transcript tick here: the plain "host, on" case expects it
    // unticked, and the same status with transcriptLocked set expects it ticked.
    uui::BvaStatusInfo lockedTranscript = HostOn();
    lockedTranscript.transcriptLocked = 1;
    const Case cases[] = {
        {"host, off", HostOff(), false, "Halvo AI", true, true, false, false, false, Checkbox::checked,
         Checkbox::checked, Checkbox::checked, "LN_BVA_Questions_647122", ""},
        {"host, off, webinar", HostOff(), true, "Halvo AI", true, true, false, false, false, Checkbox::checked,
         Checkbox::checked, Checkbox::checked, "LN_Webinar_BVA_Questions_792041", ""},
        {"participant, off", ParticipantOff(), false, "Request Halvo AI", false, true, true, true, false,
         Checkbox::checked, Checkbox::checked, Checkbox::checked, "LN_BVA_Questions_647122", ""},
        {"participant, requests blocked", participantBlocked, false, "Request Halvo AI", false, true, true, false, false,
         Checkbox::checked, Checkbox::checked, Checkbox::checked, "LN_BVA_Questions_647122",
         "LN_BVA_Request_Disabled_976513"},
        {"host, on", HostOn(), false, "Halvo AI is on", false, true, false, true, true, Checkbox::checked,
         Checkbox::checked, Checkbox::unchecked, "LN_BVA_Questions_647122", ""},
        {"question access mode", accessMode, false, "Halvo AI is on", false, true, false, true, true,
         Checkbox::unchecked, Checkbox::checked, Checkbox::unchecked, "LN_BVA_Request_Meeting_Questions_Access_1158138",
         ""},
        {"summary on, may not start questions", summaryOnly, false, "Halvo AI is on", false, true, false, true, true,
         Checkbox::unchecked, Checkbox::checked, Checkbox::unchecked, "LN_BVA_Request_Meeting_Questions_1125586", ""},
        {"transcript locked", lockedTranscript, false, "Halvo AI is on", false, true, false, true, true,
         Checkbox::checked, Checkbox::checked, Checkbox::checked, "LN_BVA_Questions_647122", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The webinar flag is set for every case, also when false, because the conference object
        // outlives the pass and would keep the value of the webinar case. It comes before the
        // update because the questions and ask texts depend on it.
        conf->DefaultInst().Context().Bva().SetWebinar(c.webinar);
        // Resets the manager's state so that a row cannot pass on values left by the previous
        // case, such as the tip of the blocked participant.
        mgr->initializeState();
        mgr->UpdateBvaOverviewView(c.status);
        EXPECT_EQ(mgr->_overviewHeader._title.Get(), c.title);
        EXPECT_EQ(mgr->_btnStart._visible.Get(), c.startShown);
        EXPECT_EQ(mgr->_btnAskToStart._visible.Get(), c.askToStartShown);
        // The enabled state counts only for a shown row. The participant cases carry startEnabled
        // = true with startShown = false, and that value is a filler which is never compared.
        if (c.startShown) {
            EXPECT_EQ(mgr->_btnStart._enabled.Get(), c.startEnabled);
        }
        if (c.askToStartShown) {
            EXPECT_EQ(mgr->_btnAskToStart._enabled.Get(), c.askToStartEnabled);
        }
        EXPECT_EQ(mgr->_btnStopQueries._visible.Get(), c.stopShown);
        EXPECT_EQ(mgr->_chkQuestions._status.Get(), c.questions);
        // One control holds two ticks: _first is the summary box and _subStatus the transcript
        // option beneath it.
        EXPECT_EQ(mgr->_chkSummary._first._status.Get(), c.summary);
        EXPECT_EQ(mgr->_chkSummary._subStatus.Get(), c.transcript);
        EXPECT_EQ(mgr->_chkQuestions._text.Get(), T(c.questionsKey));
        // The dereference tests the first character: an empty string starts with the terminating
        // zero, so the expected tip is "" and the trigger mode is off. With a key, the tip must be
        // its localized text and the mode on.
        EXPECT_EQ(mgr->_btnAskToStart._tipText.Get(), *c.askToStartTip ? T(c.askToStartTip) : "");
        EXPECT_EQ(mgr->_btnAskToStart._tipTriggerMode.Get(), (*c.askToStartTip ? hui::popoverTipOn : hui::popoverTipOff));
        EXPECT_EQ(mgr->_btnAsk._text.Get(), T(c.webinar ? "LN_BVA_Ask_Brava_2_1125586" : "LN_BVA_Ask_Brava_1125586"));
        // The title has a gradient of three entries as soon as either the summary or the questions
        // are on, and an empty one otherwise. The conditional applies to the whole "or", which
        // binds more tightly.
        EXPECT_EQ(mgr->_overviewTitleGradient.Get().size(), c.status.summaryOn || c.status.questionsOn ? 3u : 0u);
    }
}

// The lock is tested here with the assistant off and the summary row shown. The transcript option
// must be ticked and also disabled, so the user sees the setting but cannot change it.
TEST_F(OverviewTest, TranscriptOptionWhenLockedWhileTheSummaryIsOff) {
    uui::BvaStatusInfo s = HostOff();
    s.transcriptLocked = 1;
    s.summaryRowShown = 1;
    mgr->UpdateBvaOverviewView(s);
    EXPECT_EQ(mgr->_chkSummary._subStatus.Get(), Checkbox::checked);
    EXPECT_FALSE(mgr->_chkSummary._subEnabled.Get());
}

// A block reason is read per row, so the same number leads to different tips. Reason 1 gives the
// custom text stored under 3 on the start row, a built-in text on the ask row, and other built-in
// texts on the two request rows.
TEST_F(OverviewTest, TipsOfBlockedRowsPreferTheHostsPolicyText) {
    conf->DefaultInst().Context().Bva().SetCustomPolicyText(1, 3, "Your admin turned this off");
    conf->DefaultInst().Context().Bva().SetCustomPolicyText(1, 4, "Ask your admin");
    uui::BvaStatusInfo s = ParticipantOff();
    s.startShown = 1;
    s.startEnabled = 0;
    s.startBlockReason = 1;
    s.askToStartEnabled = 0;
    // This one field explains both request rows, asking to start and asking to stop. With reason 4
    // they share the custom text "Ask your admin".
    s.requestBlockReason = 4;
    s.askHostToStopShown = 1;
    s.askHostToStopEnabled = 0;
    s.askEnabled = 0;
    s.askBlockReason = 1;
    mgr->UpdateBvaOverviewView(s);
    EXPECT_EQ(mgr->_btnStart._tipText.Get(), "Your admin turned this off");
    EXPECT_EQ(mgr->_btnAskToStart._tipText.Get(), "Ask your admin");
    EXPECT_EQ(mgr->_btnAskHostToStop._tipText.Get(), "Ask your admin");
    EXPECT_EQ(mgr->_btnAsk._tipText.Get(), T("LN_BVA_NotSupportedInBO_1217123"));
    // Changing only the request reason, without a reset in between, checks that a new update
    // replaces the custom tips. For reason 1 the two rows no longer share a text: one speaks of
    // starting, the other of stopping.
    s.requestBlockReason = 1;
    mgr->UpdateBvaOverviewView(s);
    EXPECT_EQ(mgr->_btnAskToStart._tipText.Get(), T("LN_BVA_Can_Not_Start_Host_695050"));
    EXPECT_EQ(mgr->_btnAskHostToStop._tipText.Get(), T("LN_BVA_Can_Not_Stop_Host_740047"));
}

// Checks how prompt strings become a panel header. Index 1 is the title, 2 the subtitle, 3 and 4
// are comma-separated urls and labels, and 5 is the info text, whose %@ placeholders take the
// links in order.
TEST_F(OverviewTest, FillPanelHeaderCases) {
    struct Case {
        const char* name;
        const char* title;
        const char* urls;
        const char* labels;
        const char* info;
        // expected
        const char* headerTitle;
        bool isHtml;
        std::vector<hui::HtmlSegment> segments;
        const char* linkText;
        const char* linkUrl;
    };
    using S = hui::HtmlSegment;
    // A placeholder becomes a link only when it has both a label and an accepted url. With one
    // label and two urls, "See %@ or %@." links "Docs" and drops the second placeholder, leaving "
    // or ."; with two labels and one url, "Two" stays as plain text. A javascript: url also leaves
    // only its label as text. Without placeholders the text is not HTML, and the label and url go
    // to the separate link fields.
    const Case cases[] = {
        {"host title kept", "Assistant", "", "", "", "Assistant", false, {}, "", ""},
        {"fallback title", "", "", "", "", "Request Halvo AI", false, {}, "", ""},
        {"two placeholders, one label, two urls", "", "https://a.example,https://b.example", "Docs",
         "See %@ or %@.", "Request Halvo AI", true,
         {S{"See ", false, false, ""}, S{"Docs", false, true, "https://a.example"}, S{" or .", false, false, ""}}, "",
         ""},
        {"more labels than urls", "", "https://a.example", "One,Two", "%@|%@", "Request Halvo AI", true,
         {S{"One", false, true, "https://a.example"}, S{"|Two", false, false, ""}}, "", ""},
        {"host markup in labels and urls is text", "", "https://a.example/\"onclick=\"x,javascript:alert(1)",
         "<b>bold</b>,Run", "%@ %@", "Request Halvo AI", true,
         {S{"<b>bold</b>", false, true, "https://a.example/\"onclick=\"x"}, S{" Run", false, false, ""}}, "", ""},
        {"line breaks", "", "", "", "a<br>b", "Request Halvo AI", false, {}, "", ""},
        {"a plain link without placeholders", "", "https://a.example", "More", "Read more", "Request Halvo AI", false, {},
         "More", "https://a.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogTextState header;
        uui::BvaPromptInfo prompt;
        prompt.strings[1] = c.title;
        prompt.strings[3] = c.urls;
        prompt.strings[4] = c.labels;
        prompt.strings[5] = c.info;
        mgr->FillPanelHeader(header, prompt, kOverviewPanel);
        EXPECT_EQ(header._title.Get(), c.headerTitle);
        EXPECT_EQ(header._infoIsHtml.Get(), c.isHtml);
        // The info text is visible exactly when the prompt string is not empty, whether or not it
        // is HTML.
        EXPECT_EQ(header._infoVisible.Get(), *c.info != 0);
        if (c.isHtml) {
            // The produced HTML is parsed back into segments, so the test checks what a reader
            // sees and where links lead rather than the exact markup or escaping.
            EXPECT_EQ(hui::ParseHtmlText(header._infoText.Get()), c.segments);
        }
        EXPECT_EQ(header._infoLinkText.Get(), c.linkText);
        EXPECT_EQ(header._infoLinkUrl.Get(), c.linkUrl);
    }
    // The remaining checks use other panels. The prompt has no title, so each panel falls back to
    // its own, and a <br> in the info text or subtitle becomes a line feed.
    DialogTextState header;
    uui::BvaPromptInfo prompt;
    prompt.strings[5] = "a<br>b";
    prompt.strings[2] = "x<br>y";
    mgr->FillPanelHeader(header, prompt, kMyNotesPanel);
    EXPECT_EQ(header._infoText.Get(), "a\nb");
    EXPECT_EQ(header._subtitle.Get(), "x\ny");
    EXPECT_EQ(header._title.Get(), "My notes");
    // The same header object is filled again for another panel, so the fallback title must
    // overwrite "My notes" rather than count as a title already present.
    mgr->FillPanelHeader(header, prompt, kTranscriptionsPanel);
    EXPECT_EQ(header._title.Get(), "Transcription is on");
}

TEST_F(OverviewTest, TheInfoPopoverRendersTheHeaderAsSafeHtml) {
    uui::BvaStatusInfo s = HostOff();
    s.prompts[0].strings[3] = "https://help.example";
    s.prompts[0].strings[4] = "help";
    // The placeholder becomes the link "help", while the script tags disappear and their content
    // stays as ordinary text, which gives "Get help x".
    s.prompts[0].strings[5] = "Get %@ <script>x</script>";
    ShowOverview(s);
    auto info = PanelTree().One(WithId("bva.overview.info"));
    info.Click();
    hui::Node* text = info->Popover()->FindByKind("Text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "Get help x");
    // Segment 0 is the leading "Get ", so the link is segment 1.
    EXPECT_EQ(hui::HtmlSegmentsOf(*text)[1].href, "https://help.example");
}

// The start and ask-to-start rows for each mix of rights and ticks.
TEST_F(OverviewTest, StartAndAskToStartSendWhatTheUserMayStartAndAskForTheRest) {
    // In both call strings the three values after the meeting id are questions, summary and
    // transcript. With all three ticked and only the right to questions, starting sends true,
    // false, false and asking sends the remainder, 0, 1, 1. The transcript goes along with the
    // summary, not with the questions.
    struct Case {
        const char* name;
        bool canQ, canS;
        Checkbox::Status q, s, t;
        const char* start;       // the StartBva call, "" for none
        const char* askToStart;  // the RequestHostToStartBva call, "" for none
    };
    const Case cases[] = {
        {"may start questions only, all ticked", true, false, Checkbox::checked, Checkbox::checked, Checkbox::checked,
         "StartBva(t1/0, true, false, false)", "RequestHostToStartBva(t1/0, 0, 1, 1)"},
        {"may start both, summary unticked", true, true, Checkbox::checked, Checkbox::unchecked, Checkbox::unchecked,
         "StartBva(t1/0, true, false, false)", ""},
        {"may start nothing, questions only", false, false, Checkbox::checked, Checkbox::unchecked,
         Checkbox::unchecked, "", "RequestHostToStartBva(t1/0, 1, 0, 0)"},
        {"may start summary, transcript unticked", false, true, Checkbox::unchecked, Checkbox::checked,
         Checkbox::unchecked, "StartBva(t1/0, false, true, false)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uui::BvaStatusInfo s = HostOff();
        s.canStartQuestions = c.canQ;
        s.canStartSummary = c.canS;
        // Both rows are offered in every case, so whether a call is made depends on the rights and
        // ticks and not on the host hiding a row.
        s.startShown = s.askToStartShown = 1;
        ShowOverview(s);
        // The ticks are set after the panel is shown, because showing it fills them from the
        // status and would overwrite earlier values.
        mgr->_chkQuestions._status.Set(c.q);
        mgr->_chkSummary._first._status.Set(c.s);
        mgr->_chkSummary._subStatus.Set(c.t);
        // Calls made while the panel was opening are dropped, so the lists below hold only what
        // the clicks cause.
        uui.Bva().ClearCalls();
        outside.ClearCalls();
        hui::Node* start = InPanel(T("LN_BVA_Start_BVA_Button_695050"));
        // A row that is not found is simply not clicked. The comparison after it still applies: it
        // expects an empty list when the case has no call, and fails when a call was expected.
        if (start) start->Click();
        EXPECT_EQ(uui.Bva().CallsOf("StartBva"), *c.start ? Calls{c.start} : Calls{});
        // A successful start closes the panel, so it has to be shown again, and the ticks set
        // again, before the ask row can be tried with the same choices.
        if (*c.start) {
            EXPECT_EQ(outside.CallsOf("OnBvaStartRequested"), Calls{"OnBvaStartRequested(1)"});
            EXPECT_FALSE(mgr->IsPanelWindowVisible(kOverviewPanel));
            ShowOverview(s);
            mgr->_chkQuestions._status.Set(c.q);
            mgr->_chkSummary._first._status.Set(c.s);
            mgr->_chkSummary._subStatus.Set(c.t);
        }
        hui::Node* ask = InPanel(T("LN_AI_Ask_Start_570489"));
        if (ask) ask->Click();
        EXPECT_EQ(uui.Bva().CallsOf("RequestHostToStartBva"), *c.askToStart ? Calls{c.askToStart} : Calls{});
        // Asking may leave the panel in either state, so it is closed here to give the next case
        // the same starting point.
        mgr->ClosePanel(kOverviewPanel);
    }
}

TEST_F(OverviewTest, StartWithoutRightsClosesThePanelAndReportsZero) {
    ShowOverview(ParticipantOff());
    // A participant's status hides the start row, so the test forces it visible and enabled to
    // reach the click handler. With nothing the user may start, the handler must skip the host
    // call, yet still report 0 and close the panel.
    mgr->_btnStart._visible.Set(true);
    mgr->_btnStart._enabled.Set(true);
    PanelTree().One(Named(T("LN_BVA_Start_BVA_Button_695050"))).Click();
    EXPECT_TRUE(uui.Bva().CallsOf("StartBva").empty());
    EXPECT_EQ(outside.CallsOf("OnBvaStartRequested"), Calls{"OnBvaStartRequested(0)"});
    EXPECT_FALSE(mgr->IsPanelWindowVisible(kOverviewPanel));
}

TEST_F(OverviewTest, RefusedRowsKeepThePanelOpenAndSendNothing) {
    uui::BvaStatusInfo s = HostOn();
    s.askEnabled = 0;  // shown, but the host does not let the user ask
    ShowOverview(s);
    // Capturing begins after the panel is shown and before the click. The log line proves that the
    // handler ran and refused, which the missing host call alone would not show.
    logging::CapturedLogs logs;
    mgr->_btnAsk._enabled.Set(true);  // the row looks enabled; the clickable flag still refuses
    PanelTree().One(Named(T("LN_BVA_Ask_Brava_1125586"))).Click();
    EXPECT_TRUE(logs.Contains("[MeetingBvaFeaturesManager] OnOpenBravaClicked unclickable"));
    EXPECT_TRUE(uui.Bva().CallsOf("OpenBvaPanel").empty());
    EXPECT_TRUE(mgr->IsPanelWindowVisible(kOverviewPanel));

    mgr->_btnAsk._enabled.Set(false);  // a disabled row takes no click at all
    EXPECT_FALSE(PanelTree().One(Named(T("LN_BVA_Ask_Brava_1125586"))).TryClick());
    EXPECT_TRUE(mgr->IsPanelWindowVisible(kOverviewPanel));
}

TEST_F(OverviewTest, RowsReachTheHostAndTheOutsideSink) {
    uui::BvaStatusInfo s = HostOn();
    s.askHostToStopShown = 1;
    // The fake host answers 7, a value that differs from the 0 reported when there is no call, so
    // the notices prove that the host's result is passed on unchanged.
    uui.Bva().SetResult(7);
    struct Case {
        std::string row;
        const char* call;
        const char* notice;
    };
    // The first three rows are looked up by their localized text, the settings button by its id.
    // Asking the host to stop and stopping directly are different host calls but share one notice.
    const Case cases[] = {
        {T("LN_BVA_Ask_Brava_1125586"), "OpenBvaPanel(t1/0)", "OnBvaPanelOpened(7)"},
        {T("LN_AI_Stop_Queries_576025"), "StopBva(t1/0)", "OnBvaStopRequested(7)"},
        {T("LN_BVA_Ask_Host_Stop_1041052"), "RequestHostToStopBva(t1/0)", "OnBvaStopRequested(7)"},
        {"bva.overview.settings", "OpenBvaSettings(t1/0)", "OnBvaSettingsOpened(7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Each click closes the panel, so every pass opens it again before clearing the recorded
        // calls.
        ShowOverview(s);
        uui.Bva().ClearCalls();
        outside.ClearCalls();
        PanelTree().One(Named(c.row)).Click();
        // The whole call list is compared, so a second host call would fail the test. For the
        // outside sink only the last call counts, which allows other notices before it.
        EXPECT_EQ(uui.Bva().Calls(), Calls{c.call});
        EXPECT_EQ(outside.Calls().back(), c.notice);
        EXPECT_FALSE(mgr->IsPanelWindowVisible(kOverviewPanel));
    }
}

TEST_F(OverviewTest, WithoutTheApiTheRowsStillCloseThePanelAndReportZero) {
    ShowOverview(HostOn());
    // The interface is removed only after the panel is open, so the click handler itself meets its
    // absence. It must then report 0 and close as usual.
    uui.RemoveBva();
    PanelTree().One(WithId("bva.overview.settings")).Click();
    EXPECT_EQ(outside.Calls().back(), "OnBvaSettingsOpened(0)");
    EXPECT_FALSE(mgr->IsPanelWindowVisible(kOverviewPanel));
}

TEST_F(OverviewTest, ACardWithoutActionsShowsOnlyHeaderAndOptions) {
    uui::BvaStatusInfo s = HostOff();
    // Start is the only one of the start, ask-to-start and stop rows that a host with the
    // assistant off gets, so hiding it leaves the action area empty and the area itself must hide.
    s.startShown = 0;
    ShowOverview(s);
    EXPECT_FALSE(mgr->_actionsVisible.Get());
    // The two conditions are joined so that a node present in the tree but hidden does not count
    // as a match.
    EXPECT_FALSE(PanelTree().Contains(Named(T("LN_BVA_Start_BVA_Button_695050")) && IsShown()));
    EXPECT_TRUE(PanelTree().Contains(Named(T("LN_BVA_Questions_647122")) && IsShown()));
}

TEST_F(OverviewTest, WithTheAssistantOffTickingOnlyMovesTheStartRows) {
    uui::BvaStatusInfo s = HostOff();
    s.canStartQuestions = 0;
    s.askToStartShown = 1;
    ShowOverview(s);
    EXPECT_EQ(mgr->_chkQuestions._status.Get(), Checkbox::unchecked);  // not the user's to start
    // With the summary unticked, the click leaves questions as the only choice. The user may not
    // start those, so the start row turns off and the ask row turns on.
    mgr->_chkSummary._first._status.Set(Checkbox::unchecked);
    PanelTree().One(Named(T("LN_BVA_Questions_647122"))).Click();
    EXPECT_FALSE(mgr->_btnStart._enabled.Get());
    EXPECT_TRUE(mgr->_btnAskToStart._enabled.Get());
    // While the assistant is off a tick is only a local choice: no dialog opens and the panel
    // stays.
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_TRUE(mgr->IsPanelWindowVisible(kOverviewPanel));
}

}  // namespace
}  // namespace bva_test
