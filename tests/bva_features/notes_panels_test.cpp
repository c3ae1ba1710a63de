// The transcriptions and my-notes panels as a user meets them.
#include "bva_world.h"

#include <hUI/html_text.h>

namespace bva_test {
namespace {

using NotesPanelTest = BvaWorld;
using hui::Checkbox;
using Option = uui::VoiceNotesOption;

// Builds a status record with two features, which the panel lists as two bullets. In these tests a
// block reason goes with canStop false, and the reason then picks the tooltip.
uui::TranscriptStatusInfo Transcribing(bool host, bool canStop, std::uint32_t blockReason = 0) {
    uui::TranscriptStatusInfo s;
    s.isHost = host;
    s.canStop = canStop;
    s.stopBlockReason = blockReason;
    s.features = {{"Captions", ""}, {"Summary", ""}};
    return s;
}

// Returns the texts of the matching Text nodes in the order FindAll gives them. A text shorter
// than the prefix is no match, because compare then sees only the shorter piece; it does not
// throw, as position 0 is valid even in an empty string.
std::vector<std::string> Texts(hui::MountedTree* tree, const std::string& prefix) {
    std::vector<std::string> out;
    for (hui::Node* n : tree->FindAll([&](const hui::Node& x) {
             return x.Kind() == "Text" && x.Text().compare(0, prefix.size(), prefix) == 0;
         }))
        out.push_back(n->Text());
    return out;
}

// The status record and the separate can-stop query are set independently. Being host shows the
// button, canStop in the record enables it, and the query chooses between the stop and the ask
// wording. For "host who asks" that gives true, true, but the ask text.
TEST_F(NotesPanelTest, TranscriptionViewFromStatusRecords) {
    struct Case {
        const char* name;
        bool answered, host, canStop, canStopQuery, webinar;
        // Matters only in the blocked rows. Reason 1 gives the no-host tip, or its webinar variant
        // when webinar is set, and reason 2 gives the old-version tip.
        std::uint32_t reason;
        // expected
        bool buttonShown, buttonEnabled;
        const char* text;
        const char* tip;
    };
    const Case cases[] = {
        {"host who stops", true, true, true, true, false, 0, true, true, "LN_BVA_Transcription_Stop_1125586", ""},
        {"host who asks", true, true, true, false, false, 0, true, true,
         "LN_BVA_Transcription_Ask_Host_To_Stop_1125586", ""},
        {"participant", true, false, true, false, false, 0, false, false,
         "LN_BVA_Transcription_Ask_Host_To_Stop_1125586", ""},
        {"blocked: no host", true, true, false, false, false, 1, true, false,
         "LN_BVA_Transcription_Ask_Host_To_Stop_1125586", "LN_Transcript_Cannot_Stop_No_Host_1125586"},
        {"blocked: no host, webinar", true, true, false, false, true, 1, true, false,
         "LN_BVA_Transcription_Ask_Host_To_Stop_1125586", "LN_Transcript_Cannot_Stop_No_Host_Webinar_1125586"},
        {"blocked: old host", true, true, false, false, false, 2, true, false,
         "LN_BVA_Transcription_Ask_Host_To_Stop_1125586", "LN_Transcript_Cannot_Stop_Host_Use_Old_Version_1125586"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        conf->DefaultInst().Context().Bva().SetWebinar(c.webinar);
        // One manager serves all rows, so its state is initialized again for each of them. The
        // webinar flag is set before this call, and the status and query after it, then the update
        // builds the view from them.
        mgr->initializeState();
        uui.Transcript().SetStatus(Transcribing(c.host, c.canStop, c.reason));
        uui.Transcript().SetCanStop(c.canStopQuery);
        mgr->UpdateBvaTranscriptionView();
        EXPECT_TRUE(mgr->_transcriptionOn.Get());
        EXPECT_EQ(mgr->_btnStopTranscription._visible.Get(), c.buttonShown);
        EXPECT_EQ(mgr->_btnStopTranscription._enabled.Get(), c.buttonEnabled);
        EXPECT_EQ(mgr->_btnStopTranscription._text.Get(), T(c.text));
        EXPECT_EQ(mgr->_btnStopTranscription._tipText.Get(), *c.tip ? T(c.tip) : "");
        EXPECT_EQ(mgr->_transcriptionsHeader._title.Get(), "Transcription is on");
    }
    // Without a status record, the update must switch transcription off again, and ShowPanel then
    // opens no window even though the rows before had it on.
    uui.Transcript().ClearStatus();
    mgr->UpdateBvaTranscriptionView();
    EXPECT_FALSE(mgr->_transcriptionOn.Get());
    mgr->ShowPanel(kTranscriptionsPanel, 1);
    EXPECT_EQ(mgr->GetPanelNativeHandle(kTranscriptionsPanel), 0u);
}

TEST_F(NotesPanelTest, TranscriptionsPanelListsItsFeaturesAndStops) {
    uui.Transcript().SetStatus(Transcribing(true, true));
    mgr->ShowPanel(kTranscriptionsPanel, 1);
    hui::HUIWindow* w = PanelWindow(kTranscriptionsPanel);
    ASSERT_TRUE(w);
    EXPECT_EQ(Texts(w->Content(), " \u2022 "), (std::vector<std::string>{" \u2022 Captions", " \u2022 Summary"}));
    InPanel(T("LN_BVA_Transcription_Stop_1125586"), kTranscriptionsPanel)->Click();
    // The click itself sends no stop to the API: the report is the only transcript call, and the
    // stop dialog is opened instead. The panel closes on this path.
    EXPECT_EQ(uui.Transcript().Calls(), Calls{"ReportUserAction(8)"});
    EXPECT_EQ(OpenDialogs(), std::vector<int>{kStopTranscription});
    EXPECT_EQ(outside.Calls().back(), "OnTranscriptionStopRequested(1)");
    EXPECT_FALSE(mgr->IsPanelWindowVisible(kTranscriptionsPanel));

    // A participant asks the host instead.
    mgr->CloseAllDialogWindows(true);
    uui.Transcript().ClearCalls();
    uui.Transcript().SetCanStop(false);
    // A result other than the 1 seen on the stop path, so the notice below can only hold 5 if the
    // answer of the ask call is passed on to the host.
    uui.Transcript().SetAskResult(5);
    mgr->ShowPanel(kTranscriptionsPanel, 1);
    InPanel(T("LN_BVA_Transcription_Ask_Host_To_Stop_1125586"), kTranscriptionsPanel)->Click();
    // The report comes before the request, and no dialog step lies between them: unlike stopping,
    // asking goes out directly with the click.
    EXPECT_EQ(uui.Transcript().Calls(), (Calls{"ReportUserAction(9)", "AskHostToStopTranscription(t1/0)"}));
    EXPECT_EQ(outside.Calls().back(), "OnTranscriptionStopRequested(5)");
}

TEST_F(NotesPanelTest, ABlockedStopDoesNothingAtAll) {
    uui.Transcript().SetStatus(Transcribing(true, false, 1));
    uui.Transcript().SetCanStop(false);
    mgr->ShowPanel(kTranscriptionsPanel, 1);
    // Cleared after ShowPanel, so that the notices of opening the panel do not hide what the
    // handler does.
    outside.ClearCalls();
    mgr->OnStopTranscriptionClicked();  // what a click on the disabled look reaches
    EXPECT_TRUE(uui.Transcript().Calls().empty());
    EXPECT_TRUE(outside.Calls().empty());
    // The guard sits in the handler itself, so it must return before it reports, notifies or
    // closes anything. Both other paths close the panel, which makes a still visible one the sign
    // that nothing ran.
    EXPECT_TRUE(mgr->IsPanelWindowVisible(kTranscriptionsPanel));
}

// Each row replaces all the answers of the voice notes API and then refreshes the view once. The
// box around the transcript part shows when either the use row or the request row does, and these
// two never appear together.
TEST_F(NotesPanelTest, MyNotesViewFromVoiceNotesAnswers) {
    struct Case {
        const char* name;
        bool signIn, active;
        Option use, autoStart, everyone;
        uui::TranscriptRequestState request;
        // expected
        const char* button;
        bool useRow, requestRow, settingsIcon, divider, box;
        const char* useInfo;
    };
    // The first number shows the option, the third is its on state, and the last is the reason
    // that picks the info text. A default Option is all zeros and so hidden.
    const Option shown{1, 1, 1, 0};
    const Option hidden{};
    const Case cases[] = {
        {"start", false, false, shown, shown, shown, {0, 0}, "LN_BVA_Notes_Start_Taking_Notes_1125586", true, false,
         true, true, true, ""},
        {"open", false, true, shown, hidden, hidden, {0, 0}, "LN_BVA_Notes_Open_My_Notes_1125586", true, false, false,
         false, true, ""},
        {"sign in", true, false, hidden, hidden, hidden, {0, 0}, "Sign In", false, false, false, false, false, ""},
        {"host disabled the transcript", false, false, {1, 0, 0, 1}, shown, hidden, {0, 0},
         "LN_BVA_Notes_Start_Taking_Notes_1125586", true, false, false, true, true,
         "LN_BVA_Notes_Host_Disabled_Meeting_Transcript_1125586"},
        {"request in place of the option", false, false, {1, 0, 0, 6}, hidden, hidden, {1, 0},
         "LN_BVA_Notes_Start_Taking_Notes_1125586", false, true, false, false, true,
         "LN_BVA_Notes_Transcript_Meeting_Host_Disabled_1301354"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the rows, the settings icon follows the everyone option and the divider follows auto
        // start. "host disabled the transcript" has only auto start shown, so it expects a divider
        // but no icon.
        auto& vn = uui.VoiceNotes();
        vn.SetNeedsSignIn(c.signIn);
        vn.SetActive(c.active);
        vn.SetOption(0, c.use);
        vn.SetOption(1, c.autoStart);
        vn.SetOption(2, c.everyone);
        // A request state starting with 1 swaps the use row for the request button. In the last
        // row the option is shown with {1, 0, 0, 6}, yet useRow is false and requestRow true,
        // while the info text still appears.
        vn.SetRequestState(c.request);
        mgr->UpdateBvaMyNotesView();
        EXPECT_EQ(mgr->_btnMyNotes.Get(), T(c.button));
        EXPECT_EQ(mgr->_chkUseTranscript._visible.Get(), c.useRow);
        EXPECT_EQ(mgr->_btnRequestTranscript._visible.Get(), c.requestRow);
        EXPECT_FALSE(mgr->_chkAllowEveryone._visible.Get());  // never a row
        EXPECT_EQ(mgr->_mySettingsVisible.Get(), c.settingsIcon);
        EXPECT_EQ(mgr->_dividerVisible.Get(), c.divider);
        EXPECT_EQ(mgr->_transcriptBoxVisible.Get(), c.box);
        // Rows with no expected info text skip this check, so they say nothing about what the text
        // holds.
        if (*c.useInfo) {
            EXPECT_EQ(mgr->_useTranscriptInfo._text.Get(), T(c.useInfo));
        }
        EXPECT_EQ(mgr->_myNotesHeader._title.Get(), "My notes");
    }
}

TEST_F(NotesPanelTest, InfoTextsByReason) {
    auto& vn = uui.VoiceNotes();
    // Three different reasons on three options: 7 gives the text with a link, 9 the admin lock and
    // 4 the host's restriction. All are set before one refresh, so a mix-up between the options
    // would show.
    vn.SetOption(0, {1, 0, 0, 7});
    vn.SetOption(1, {1, 0, 1, 9});
    vn.SetOption(2, {1, 0, 0, 4});
    mgr->UpdateBvaMyNotesView();
    const std::string linked = T("LN_BVA_Notes_Transcript_Dynamic_Enable_Setting_1301354");
    EXPECT_EQ(mgr->_useTranscriptInfo._text.Get(), linked);
    EXPECT_TRUE(mgr->_useTranscriptInfo._isLink.Get());
    // The resource text holds the link markup, while the plain text is the same sentence with the
    // markup taken out.
    EXPECT_EQ(mgr->_useTranscriptInfo._plainText.Get(), "Turn on the meeting transcript setting to use it in your notes.");
    EXPECT_EQ(mgr->_autoStartInfo._text.Get(), T("LN_BVA_Notes_Auto_Start_Locked_Due_To_Admin_Policy_1355756"));
    EXPECT_EQ(mgr->_allowEveryoneInfo._text.Get(), T("LN_VoiceNotes_ToolTip_Participants_AllowTranscribing_1142930"));
    EXPECT_TRUE(mgr->_allowEveryoneInfo._visible.Get());

    // A policy text of the host wins for reason 4 and is never a link.
    conf->DefaultInst().Context().Bva().SetCustomPolicyText(2, 3, "Your admin decides");
    // Moves the first option from reason 7 to 4, so its link flag has to be cleared again and not
    // just left from the refresh before. The everyone option still has reason 4 from above, so the
    // same policy text replaces its standard one too.
    vn.SetOption(0, {1, 0, 0, 4});
    mgr->UpdateBvaMyNotesView();
    EXPECT_EQ(mgr->_useTranscriptInfo._text.Get(), "Your admin decides");
    EXPECT_FALSE(mgr->_useTranscriptInfo._isLink.Get());
    EXPECT_EQ(mgr->_allowEveryoneInfo._text.Get(), "Your admin decides");
}

TEST_F(NotesPanelTest, TheEnableTranscriptLinkOpensTheSettingAndKeepsThePanel) {
    uui.VoiceNotes().SetOption(0, {1, 0, 0, 7});
    mgr->ShowPanel(kMyNotesPanel, 1);
    hui::Node* info = InPanel("bva.notes.useTranscriptInfo", kMyNotesPanel);
    // The click has to come first, because it opens the popover read on the next line. The null
    // test stands before it in the condition, so a missing node fails the test and does not crash
    // it.
    ASSERT_TRUE(info && info->Click());
    hui::Node* link = info->Popover()->FindById("bva.notes.enableTranscript");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Text(), "Turn on the meeting transcript setting to use it in your notes.");
    EXPECT_TRUE(link->ClickLink(0));
    EXPECT_EQ(uui.VoiceNotes().CallsOf("OpenTranscriptSetting"), Calls{"OpenTranscriptSetting()"});
    // Opening this setting leaves the panel up, unlike the settings icon, which closes it.
    EXPECT_TRUE(mgr->IsPanelWindowVisible(kMyNotesPanel));
}

TEST_F(NotesPanelTest, TheHostsDescriptionRendersAsSafeHtml) {
    uui::BvaPromptInfo prompt;
    // One link with a script address, one with https, and a line break. The script link must lose
    // its target but keep its word, the https link stays a link, and the break becomes a newline.
    prompt.strings[2] = "Notes <a href=\"javascript:x\">run</a> and <a href=\"https://h.example\">help</a><br>more";
    uui.Bva().SetMyNotesPrompt(prompt);
    mgr->ShowPanel(kMyNotesPanel, 1);
    hui::Node* d = InPanel("bva.notes.description", kMyNotesPanel);
    ASSERT_TRUE(d && d->IsShown());
    EXPECT_EQ(d->Text(), "Notes run and help\nmore");
    const auto segments = hui::HtmlSegmentsOf(*d);
    int links = 0;
    // isLink counts as 0 or 1, so the sum is the number of links. Two would mean that the script
    // address had got through as a link.
    for (const auto& s : segments) links += s.isLink;
    EXPECT_EQ(links, 1);
}

TEST_F(NotesPanelTest, TheRequestIsSentOnceAndTheButtonShowsItWasSent) {
    uui.VoiceNotes().SetOption(0, {1, 0, 0, 6});
    // The leading 1 brings up the request button, and the 10 picks the tooltip checked below.
    uui.VoiceNotes().SetRequestState({1, 10});
    mgr->ShowPanel(kMyNotesPanel, 1);
    hui::Node* button = InPanel("bva.notes.request", kMyNotesPanel);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Text(), T("LN_Send_Request_460867"));
    EXPECT_EQ(mgr->_btnRequestTranscript._tipText.Get(), T("LN_BVA_Notes_Transcript_Not_Allowed_Request_1363213"));
    EXPECT_TRUE(button->Click());
    // The same node is clicked again without reopening the panel, so the button must be disabled
    // as part of the first click. Otherwise a second request would reach the host.
    EXPECT_FALSE(button->Click());  // now disabled
    EXPECT_EQ(uui.VoiceNotes().CallsOf("RequestMyNotesTranscript"), Calls{"RequestMyNotesTranscript()"});
    EXPECT_EQ(button->Text(), T("LN_Request_Sent_524794"));
    EXPECT_TRUE(mgr->IsPanelWindowVisible(kMyNotesPanel));

    // Without the API nothing is sent and nothing changes.
    mgr->ClosePanel(kMyNotesPanel);
    uui.VoiceNotes().SetRequestState({1, 0});
    mgr->ShowPanel(kMyNotesPanel, 1);
    // Removed only after the panel is up, so that the button exists and its click is what meets
    // the missing API.
    uui.RemoveVoiceNotes();
    InPanel("bva.notes.request", kMyNotesPanel)->Click();
    // The first half ended with a sent request, so a false here also shows that reopening the
    // panel clears that state.
    EXPECT_FALSE(mgr->_transcriptRequested.Get());
}

TEST_F(NotesPanelTest, OptionSwitchesReachTheHost) {
    // One option starts off and the other on, so a click on each covers both directions: option 0
    // is sent as true and option 1 as false.
    uui.VoiceNotes().SetOption(0, {1, 1, 0, 0});
    uui.VoiceNotes().SetOption(1, {1, 1, 1, 0});
    mgr->ShowPanel(kMyNotesPanel, 1);
    InPanel("bva.notes.useTranscript", kMyNotesPanel)->Click();
    InPanel("bva.notes.autoStart", kMyNotesPanel)->Click();
    EXPECT_EQ(uui.VoiceNotes().CallsOf("SetMyNotesOption"),
              (Calls{"SetMyNotesOption(0, true)", "SetMyNotesOption(1, false)"}));
    // Refreshing from the host writes the boxes quietly: nothing is sent back.
    uui.VoiceNotes().ClearCalls();
    // The status change makes the manager read the options again and write them into the boxes. If
    // that counted as a user's change, each refresh would send the values back to the host.
    uui.VoiceNotes().Raise([](uui::IVoiceNotesMeetingProcessUiSink& s) { s.OnVoiceNotesStatusChanged(); });
    EXPECT_TRUE(uui.VoiceNotes().CallsOf("SetMyNotesOption").empty());
}

TEST_F(NotesPanelTest, StartOrOpenNotes) {
    uui.VoiceNotes().SetOption(0, {1, 1, 1, 0});
    mgr->ShowPanel(kMyNotesPanel, 1);
    InPanel(T("LN_BVA_Notes_Start_Taking_Notes_1125586"), kMyNotesPanel)->Click();
    EXPECT_EQ(uui.VoiceNotes().CallsOf("StartTakingNotes"), Calls{"StartTakingNotes(true)"});
    // The notice is the last call recorded, so the panel's own closing notices come before it.
    EXPECT_EQ(outside.Calls().back(), "OnStartTakingNotesClicked()");
    EXPECT_FALSE(mgr->IsPanelWindowVisible(kMyNotesPanel));

    // Open: only once the panel window is gone.
    uui.VoiceNotes().SetActive(true);
    mgr->ShowPanel(kMyNotesPanel, 1);
    uui.VoiceNotes().ClearCalls();
    outside.ClearCalls();
    // Runs in the middle of the click, while the panel is closing. At that moment ViewMyNotes must
    // not have been called, which a check after the click could not tell.
    outside.onPanelClosing = [this](int, std::uint64_t) {
        EXPECT_TRUE(uui.VoiceNotes().CallsOf("ViewMyNotes").empty());
    };
    InPanel(T("LN_BVA_Notes_Open_My_Notes_1125586"), kMyNotesPanel)->Click();
    // Has to be reset here: ViewMyNotes is recorded by now, so the handler's check would fail at
    // the next closing.
    outside.onPanelClosing = nullptr;
    EXPECT_EQ(uui.VoiceNotes().CallsOf("ViewMyNotes"), Calls{"ViewMyNotes(t1/0)"});
    // The list is compared in full, so OnOpenMyNotesClicked must follow OnPanelDestroyed. The host
    // hears of the click only when the window no longer exists.
    EXPECT_EQ(outside.Calls(), (Calls{"OnPanelClosing(2, 1)", "OnPanelVisibleChanged(2, false)",
                                      "OnPanelDestroyed(2)", "OnOpenMyNotesClicked()"}));
}

TEST_F(NotesPanelTest, SettingsIconOpensTheNotesSettingsAndClosesThePanel) {
    // The everyone option is what brings up the settings icon; it has no row of its own in the
    // panel. Without this line the icon would stay hidden and the IsShown check would fail.
    uui.VoiceNotes().SetOption(2, {1, 1, 0, 0});
    mgr->ShowPanel(kMyNotesPanel, 1);
    EXPECT_EQ(uui.VoiceNotes().CallsOf("OnMyNotesPanelShown"), Calls{"OnMyNotesPanelShown(t1/0)"});
    ASSERT_TRUE(InPanel("bva.notes.settings", kMyNotesPanel)->IsShown());
    InPanel("bva.notes.settings", kMyNotesPanel)->Click();
    EXPECT_EQ(uui.VoiceNotes().CallsOf("OpenMyNotesSettings"), Calls{"OpenMyNotesSettings()"});
    // As with starting notes, the host's notice comes last, after those of the closing panel.
    EXPECT_EQ(outside.Calls().back(), "OnMyNotesSettingsOpened()");
    EXPECT_FALSE(mgr->IsPanelWindowVisible(kMyNotesPanel));
}

}  // namespace
}  // namespace bva_test
