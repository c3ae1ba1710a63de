// The transcript prompts as the host raises them and a user answers them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/mount.h>
#include <hUI/window.h>
#include <hUIModule/hResString.h>
#include <hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog.h>
#include <hVideoUIVelum/meeting_component/transcript/meeting_transcript_manager.h>
#include <vekbase/time.h>

namespace {

namespace uui = ns_hv_conf_universal_ui;
using Calls = std::vector<std::string>;
using Popups = MeetingTranscriptPopupDialog;

// Titles are compared through the same resource lookup for a key, so the tests do not depend on
// the wording.
std::string T(const char* key) { return hResString::LoadResString(key); }

// Stands in for the host around one manager. The members are built in order, so the fakes exist
// before the manager does, and they are destroyed in reverse, so the manager goes first.
class TranscriptPromptTest : public ::testing::Test {
protected:
    // Runs after all members are built, so the manager registers with fakes that are already in
    // place.
    TranscriptPromptTest() { mgr.InitManager(); }
    // The body runs before any member is destroyed, so windows a test left open are closed while
    // the manager and the fakes still exist.
    ~TranscriptPromptTest() override { hui::HUIWindow::CloseAll(); }

    // Finds a prompt as a user would, by the title on a visible window. Hidden windows, and
    // windows without content or without a title node, are passed over, and the result is null
    // when no title matches.
    std::shared_ptr<hui::HUIWindow> WindowTitled(const std::string& title) {
        for (auto& w : hui::HUIWindow::LiveWindows())
            if (w->IsVisible() && w->Content() && w->Content()->FindByTestId(PopupDialogView::kTitleId) &&
                w->Content()->FindByTestId(PopupDialogView::kTitleId)->Text() == title)
                return w;
        return nullptr;
    }
    // Lists the titles of the visible prompts. An empty list is how the tests say that nothing is
    // open.
    std::vector<std::string> OpenTitles() {
        std::vector<std::string> out;
        for (auto& w : hui::HUIWindow::LiveWindows())
            if (w->IsVisible() && w->Content())
                if (hui::Node* t = w->Content()->FindByTestId(PopupDialogView::kTitleId)) out.push_back(t->Text());
        return out;
    }
    // Expects a window that has content; the button may be present in the tree yet not shown.
    static hui::Node* Button(const std::shared_ptr<hui::HUIWindow>& w, bool primary) {
        return w->Content()->FindByTestId(primary ? PopupDialogView::kPrimaryButtonId : PopupDialogView::kSecondaryButtonId);
    }

    fake_host::FakeHost host;
    fake_host::FakeUniversalUi uui;
    fake_host::FakeConfApp conf;
    MeetingTranscriptManager mgr;
};

// Each forbidden or control character becomes one underscore, so the length stays the same. A NUL
// ends the name, which is why "before" is all that remains of that row. Of trailing dots only the
// last is replaced, giving "dots._", while a dot inside, as in "name.txt", is kept.
TEST(TranscriptFileName, CleanedForTheHost) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"", ""},
        {"a/b:c.", "a_b_c_"},
        {"\\/:*?\"<>|;\t\r\n", "_____________"},
        {"???", "___"},
        {std::string("x\x01y\x1f", 4), "x_y_"},
        {"Réunion 会议", "Réunion 会议"},
        {std::string("before\0after", 12), "before"},
        {"name.txt", "name.txt"},
        {"dots..", "dots._"},
    };
    for (const auto& c : cases) EXPECT_EQ(SanitizeTranscriptFileName(c.in), c.out) << c.in;

    // The cap never cuts a UTF-8 character, and a final dot at the cut is replaced.
    std::string longName(254, 'a');
    longName += "\xE4\xBC\x9A";  // a three-byte character across the cap
    EXPECT_EQ(SanitizeTranscriptFileName(longName), std::string(254, 'a'));
    EXPECT_EQ(SanitizeTranscriptFileName(std::string(300, 'b')).size(), kMaxTranscriptFileNameBytes);
    // The cut at 255 bytes leaves the dot as the last character, so the dot must be replaced after
    // cutting and not before.
    EXPECT_EQ(SanitizeTranscriptFileName(std::string(254, 'c') + "." + "zz"), std::string(254, 'c') + "_");
}

// Each row opens a prompt, presses one button and compares all the calls made since the row began.
// The participant rows start with action 17 because that one is reported on showing. The 42 handed
// to the prompt must come back in the response.
TEST_F(TranscriptPromptTest, EachPromptsButtonsMakeTheirCallsAndPostTheirClose) {
    struct Case {
        const char* name;
        std::function<void()> show;
        const char* title;
        bool primary;
        Calls calls;
    };
    const Case cases[] = {
        {"request, send", [this] { mgr.ShowRequestStartTranscriptionDialog(); }, "LN_Request_Start_Transcription_1064814",
         true, {"RequestStartTranscription(t1/0)", "ReportUserAction(15)"}},
        {"request, cancel", [this] { mgr.ShowRequestStartTranscriptionDialog(); },
         "LN_Request_Start_Transcription_1064814", false, {"ReportUserAction(16)"}},
        {"participant, approve", [this] { mgr.ShowParticipantsAskHostToStartTranscriptionDialog({}, 42); },
         "LN_Receive_Ask_Start_Transcription_1064814", true,
         {"ReportUserAction(17)", "RespondStartTranscriptionRequest(t1/0, true, 42)", "ReportUserAction(18)"}},
        {"participant, decline", [this] { mgr.ShowParticipantsAskHostToStartTranscriptionDialog({}, 42); },
         "LN_Receive_Ask_Start_Transcription_1064814", false,
         {"ReportUserAction(17)", "RespondStartTranscriptionRequest(t1/0, false, 42)", "ReportUserAction(19)"}},
        {"host not joined", [this] { mgr.ShowTranscriptUnSupportedDialog({}, 2); },
         "LN_Transcription_Request_Unable_Send_1064814", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake keeps adding to its list, so the calls of earlier rows have to be dropped
        // before the prompt is shown.
        uui.Transcript().ClearCalls();
        c.show();
        auto w = WindowTitled(T(c.title));
        ASSERT_TRUE(w);
        ASSERT_TRUE(Button(w, c.primary)->Click());
        EXPECT_EQ(uui.Transcript().Calls(), c.calls);
        EXPECT_TRUE(w->IsVisible());  // closed on the next turn of the loop
        // Runs the posted close. Without it the window would still be open when the next row looks
        // for its own.
        host.RunPending();
        EXPECT_TRUE(OpenTitles().empty());
    }
}

TEST_F(TranscriptPromptTest, UnsupportedReasonsAndTheirTexts) {
    // Reasons 0 and 3 open no prompt at all, while 1 opens one with its own text.
    mgr.ShowTranscriptUnSupportedDialog({}, 0);
    mgr.ShowTranscriptUnSupportedDialog({}, 3);
    EXPECT_TRUE(OpenTitles().empty());
    mgr.ShowTranscriptUnSupportedDialog({}, 1);
    auto w = WindowTitled(T("LN_Transcription_Request_Unable_Send_1064814"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Content()->FindByText(T("LN_Transcript_Older_Halvo_Version_Unsupported_1064814")));
    // This prompt offers a single button; the second node is in the tree but hidden.
    EXPECT_FALSE(Button(w, false)->IsShown());
    mgr.HideTranscriptUnSupportedDialog();
    // Hiding through the manager takes effect at once, with no turn of the loop in between, unlike
    // a close that follows a button press.
    EXPECT_TRUE(OpenTitles().empty());
}

TEST_F(TranscriptPromptTest, ShowingAnOpenPromptAgainOnlyCentresIt) {
    mgr.ShowRequestStartTranscriptionDialog();
    auto w = WindowTitled(T("LN_Request_Start_Transcription_1064814"));
    const hui::Rect centred = w->GetFrame(false);
    // Moves the window off its place, so that the comparison below can only hold if the second
    // call centred it again.
    w->UserMove(0, 0);
    mgr.ShowRequestStartTranscriptionDialog();
    EXPECT_EQ(WindowTitled(T("LN_Request_Start_Transcription_1064814")), w);
    EXPECT_EQ(w->GetFrame(false), centred);
    // The second call must reuse the window and not place another one behind it.
    EXPECT_EQ(hui::HUIWindow::LiveWindows().size(), 1u);
}

TEST_F(TranscriptPromptTest, ASecondParticipantsRequestWaitsForTheFirst) {
    // Raising through the fake reaches the manager by its registered sink, which also proves that
    // InitManager connected the two.
    uui.Transcript().Raise([](uui::ITranscriptUniversalUiSink& s) {
        s.ShowParticipantsAskHostToStartTranscriptionDialog({}, 1);
    });
    uui.Transcript().Raise([](uui::ITranscriptUniversalUiSink& s) {
        s.ShowParticipantsAskHostToStartTranscriptionDialog({}, 2);
    });
    EXPECT_EQ(uui.Transcript().Calls(), Calls{"ReportUserAction(17)"});  // only the shown one
    EXPECT_EQ(mgr.PopupDialogs()->WaitingRequests(), 1u);
    Button(WindowTitled(T("LN_Receive_Ask_Start_Transcription_1064814")), true)->Click();
    // The posted close runs here, and it lets the waiting request open its own prompt.
    host.RunPending();
    auto second = WindowTitled(T("LN_Receive_Ask_Start_Transcription_1064814"));
    ASSERT_TRUE(second);  // the second request's turn
    Button(second, false)->Click();
    host.RunPending();
    // The answers carry the ids 1 and 2, so each one goes to the participant whose prompt was on
    // screen.
    EXPECT_EQ(uui.Transcript().CallsOf("Respond"),
              (Calls{"RespondStartTranscriptionRequest(t1/0, true, 1)", "RespondStartTranscriptionRequest(t1/0, false, 2)"}));
    // The second report was made when the second prompt appeared, not when its request arrived.
    EXPECT_EQ(uui.Transcript().CallsOf("ReportUserAction(17)").size(), 2u);

    // A hide by the host drops the waiting ones too.
    mgr.ShowParticipantsAskHostToStartTranscriptionDialog({}, 3);
    // This one waits behind 3, so the hide has both an open prompt and a waiting one to deal with.
    mgr.ShowParticipantsAskHostToStartTranscriptionDialog({}, 4);
    uui.Transcript().Raise([](uui::ITranscriptUniversalUiSink& s) { s.HideParticipantsAskHostToStartTranscriptionDialog(); });
    EXPECT_TRUE(OpenTitles().empty());
    EXPECT_EQ(mgr.PopupDialogs()->WaitingRequests(), 0u);
}

// Four different prompts can be open side by side; only a second one of the same kind has to wait.
TEST_F(TranscriptPromptTest, BecomingHostClosesTheRequestAndUnsupportedPromptsOnly) {
    conf.DefaultInst().Context().Bva().SetMeetingTopic("Weekly");
    mgr.ShowRequestStartTranscriptionDialog();
    mgr.ShowTranscriptUnSupportedDialog({}, 2);
    mgr.ShowParticipantsAskHostToStartTranscriptionDialog({}, 9);
    mgr.ShowSaveTranscriptDialog();
    uui.Transcript().Raise([](uui::ITranscriptUniversalUiSink& s) { s.OnUserBecomeHostCoHost(); });
    // The request and the unsupported prompt are gone without a turn of the loop. The
    // participant's question and the save dialog do not depend on that change and stay.
    EXPECT_EQ(OpenTitles().size(), 2u);
    EXPECT_TRUE(WindowTitled(T("LN_Receive_Ask_Start_Transcription_1064814")));
    EXPECT_TRUE(WindowTitled(T("LN_72640_Save Transcript")));
    mgr.HideAllTranscriptionDialog();
    EXPECT_TRUE(OpenTitles().empty());
    uui.Transcript().ClearCalls();
    mgr.HideAllTranscriptionDialog();  // nothing open: nothing called
    EXPECT_TRUE(uui.Transcript().Calls().empty());
}

TEST_F(TranscriptPromptTest, TheSaveDialogOffersACleanedDefaultNameAndSavesWhatIsTyped) {
    // Contains characters that the cleaning replaces, so the default name shows whether it was
    // cleaned.
    conf.DefaultInst().Context().Bva().SetMeetingTopic("a/b:c.");
    conf.DefaultInst().Context().Bva().SetTranscriptPolishFlags(3);
    conf.DefaultInst().ExtQuery().SetTranscriptPolishAvailable(1);
    // With no offset the local time in the default name equals the UTC time set on the next line.
    Vek::WallClock::SetTimeZoneOffsetMinutes(0);
    Vek::WallClock::SetBaseUnixMs(1767323045000);  // 2026-01-02T03:04:05Z
    mgr.ShowSaveTranscriptDialog();
    auto w = WindowTitled(T("LN_72640_Save Transcript"));
    ASSERT_TRUE(w);
    hui::Node* field = w->Content()->FindById("transcript.save.name");
    ASSERT_TRUE(field);
    // The topic is cleaned to "a_b_c_" and then followed by the suffix, whose time 03:04:05 is
    // written with dots.
    EXPECT_EQ(field->Get(hui::props::kText), "a_b_c_ transcript_2026-01-02_03.04.05");
    EXPECT_EQ(field->Get(hui::props::kMaxLength), 128);
    EXPECT_TRUE(w->Content()->FindById("transcript.save.polish"));
    EXPECT_TRUE(w->Content()->FindById("transcript.save.preview"));
    hui::Node* save = Button(w, true);
    EXPECT_TRUE(save->IsEnabled());

    field->Type("???");
    EXPECT_TRUE(save->IsEnabled());
    field->Type("\n");
    EXPECT_TRUE(save->IsEnabled());  // "_" once cleaned
    field->Type("");
    EXPECT_FALSE(save->IsEnabled());
    // The colon and the question mark are replaced when saving, giving "Plan_ Q3_"; the space is
    // kept.
    field->Type("Plan: Q3?");
    // After this click the save call carries true as its last argument.
    w->Content()->FindById("transcript.save.polish")->Click();
    save->Click();
    // The file is saved first and the action reported after it, both within the click and before
    // the window closes.
    EXPECT_EQ(uui.Transcript().Calls(),
              (Calls{"SaveTranscriptAs(t1/0, \"Plan_ Q3_\", true)", "ReportUserActionValue(21, 1, 0)"}));
    host.RunPending();
    EXPECT_TRUE(OpenTitles().empty());
}

TEST_F(TranscriptPromptTest, WithoutATopicOrPolishTheSaveDialogStartsEmptyAndCancels) {
    mgr.ShowSaveTranscriptDialog();
    auto w = WindowTitled(T("LN_72640_Save Transcript"));
    ASSERT_TRUE(w);
    // The fallback "x" differs from the expected value, so the field must really hold an empty
    // text.
    EXPECT_EQ(w->Content()->FindById("transcript.save.name")->PropOr(hui::props::kText, "x"), "");
    // An empty name cannot be saved, so the dialog opens with its primary button disabled.
    EXPECT_FALSE(Button(w, true)->IsEnabled());
    EXPECT_FALSE(w->Content()->FindById("transcript.save.polish"));
    Button(w, false)->Click();
    host.RunPending();
    // Cancelling reports its own action and makes no save call.
    EXPECT_EQ(uui.Transcript().Calls(), Calls{"ReportUserAction(22)"});
    EXPECT_TRUE(OpenTitles().empty());
}

TEST_F(TranscriptPromptTest, TheSinkIsRegisteredOnceAndDestroyingClosesEveryPrompt) {
    // The constructor has already done this once, so a second call must not add the sink again.
    mgr.InitManager();
    EXPECT_EQ(uui.Transcript().SinkList().AddCalls(), 1);
    mgr.ShowRequestStartTranscriptionDialog();
    mgr.UninitManager();
    // Repeating it must not remove the sink a second time.
    mgr.UninitManager();
    EXPECT_EQ(uui.Transcript().SinkList().RemoveCalls(), 1);
    // Dropping the holder closes the prompts it still has open.
    mgr.ResetPopupDialog(nullptr);
    EXPECT_TRUE(OpenTitles().empty());
    mgr.ShowRequestStartTranscriptionDialog();  // without a holder: nothing
    EXPECT_TRUE(OpenTitles().empty());
}

}  // namespace
