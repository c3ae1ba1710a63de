/*
 * Checks the alerts shown when a meeting ends: their title, content, button and check box, and
 * what closing them reports to the alert sink. A table walks through the show operations one by
 * one, and the later tests take up the countdown, replacement, a missing sink, the archive
 * sentence and shutdown. The sink records the queries for the connected app count as well as the
 * results, so tests either filter the queries out or expect them by number. An alert shown while
 * another is up replaces it.
 */
#include <gmock/gmock.h>

#include <functional>

#include "leave_flow_fixture.h"

namespace leave_flow_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MeetingEndedAlerts : public LeaveFlow {
protected:
    // With the option at 1 the box of the without-attendee alerts starts checked, as the table
    // expects; a later test sets 0 to see it unchecked.
    MeetingEndedAlerts() { conf.DefaultHolder().SetInactiveMeetingAutoEndOption(1); }

    // Takes the first visible window for the alert, so a test must not have another window showing
    // when it calls this.
    std::shared_ptr<hui::HUIWindow> Alert() {
        for (auto& w : hui::HUIWindow::LiveWindows())
            if (w->IsVisible()) return w;
        return nullptr;
    }
    std::string Shown(const std::string& id) {
        hui::Node* n = In(Alert(), id);
        return n && n->IsShown() ? n->Text() : std::string("<none>");
    }

    fake_host::FakeConfApp conf;
};

// One show operation with the look and the report expected from it. The report is the sink call
// made by pressing the button with the check box left as it first appears, so checked and the
// value in report go together.
struct AlertCase {
    const char* name;
    std::function<void(IPTAlertDialogMgr*)> show;
    std::string title;
    std::string content;  // "<none>" when hidden
    bool html;
    std::string button;
    std::string checkBox;  // "<none>" when hidden
    bool checked;
    std::string report;  // what pressing the button reports; empty: nothing
};

const std::string kNone = "<none>";
const std::string kApps = "Close all my connected apps";

std::vector<AlertCase> Cases() {
    const std::string ok = Res("OK");
    // The caption at the start of the countdown. Rows with plain ok expect an alert whose button
    // shows no seconds.
    const std::string ok6 = ok + " (6s)";
    const std::string result = "OnAlertDialogResult(false)";
    // Builds the content line expected for a meeting number. With an empty number the content is
    // expected to be hidden, not shown as a bare label.
    auto number = [](const char* n) { return "Meeting ID: " + std::string(n); };
    return {
        {"EndedByHost", [](auto* m) { m->ShowConfEndedByHostDlg(); }, Res("LN_Alert_Title_HostEndMeeting_520873"),
         kNone, false, ok6, kApps, false, result},
        {"AnotherMeetingStarted", [](auto* m) { m->ShowConfEndedByHostStartAnotherMeetingDlg(); },
         Res("This meeting has ended as someone has started a new meeting with this account"), kNone, false, ok6, kApps,
         false, result},
        {"EndedByAdmin", [](auto* m) { m->ShowConfEndedByAdminDlg(); }, Res("LN_End_By_Admin_83219"), kNone, false, ok6,
         kApps, false, result},
        {"EndedByNone", [](auto* m) { m->ShowConfEndedByNoneDlg(); }, Res("LN_End_By_None_83219"), kNone, false, ok6,
         kApps, false, result},
        {"ReprisaFinish", [](auto* m) { m->ShowConfEndedReprisaFinish(); }, Res("LN_Webinar_Has_Ended_503544"), kNone,
         false, ok6, kApps, false, result},
        {"Expelled", [](auto* m) { m->ShowConfExpelledByHostDlg(); }, Res("LN_Expel_By_Host_44293"), kNone, false, ok6,
         kApps, false, result},
        {"ExpelledFromWebinar", [](auto* m) { m->ShowConfExpelledByWebinarHostDlg(); },
         Res("LN_Expel_By_Host_Webinar_44293"), kNone, false, ok6, kApps, false, result},
        {"HostNeverCame", [](auto* m) { m->ShowConfEndedJBHTimeoutDlg(); },
         "The meeting has ended because the host didn't show up.", kNone, false, ok6, kApps, false, result},
        {"WebinarTimeout", [](auto* m) { m->ShowAttendeesWebinarEndedByTimeoutDlg(); },
         Res("LN_Webinar_Has_Ended_503544"), kNone, false, ok6, kApps, false, result},
        {"ReprisaTimeout", [](auto* m) { m->ShowConfEndedReprisaTimeout(); }, Res("LN_Meeting_Error_Title_164407"),
         "Please join again in 16 minutes.", false, ok, kApps, false, result},
        {"MoreThanOneMeeting", [](auto* m) { m->ShowConfEndedMoreThan1MeetingDlg("555"); },
         Res("You have a meeting that is currently in-progress. Please end it to start a new meeting."), number("555"),
         false, ok, kApps, false, result},
        {"MoreThanOneMeetingEmptyNumber", [](auto* m) { m->ShowConfEndedMoreThan1MeetingDlg(""); },
         Res("You have a meeting that is currently in-progress. Please end it to start a new meeting."), kNone, false,
         ok, kApps, false, result},
        {"MoreThanOneMeetingJBH", [](auto* m) { m->ShowConfEndedMoreThan1MeetingJBHDlg("777"); },
         Res("The host has a meeting that is currently in-progress. Once that meeting ends, you can join this "
             "meeting."),
         number("777"), false, ok, kApps, false, result},
        {"WaitingRoom", [](auto* m) { m->ShowAutoAssignedToWaitingRoomDlg(); }, Res("LN_AutoAssignWR_transToWR_638315"),
         kNone, false, ok6, kNone, false, ""},
        {"WithoutAttendeeMeeting", [](auto* m) { m->ShowWithoutAttendeeMeetingDlg(); },
         "This meeting has ended.", "The meeting ended after 60 minutes without attendees.", false,
         Res("LN_Got_It_894327"), Res("LN_DontAutoEndMeeting_1041113"), true, "OnAutoEndAlertDialogResult(true)"},
        {"WithoutAttendeeWebinar", [](auto* m) { m->ShowWithoutAttendeeWebinarDlg(); },
         "This webinar has ended.", "The webinar ended after 60 minutes without attendees.", false,
         Res("LN_Got_It_894327"), Res("LN_DontAutoEndWebinar_1041113"), true, "OnAutoEndAlertDialogResult(true)"},
        {"ArchivedHost", [](auto* m) { m->ShowArchiveDisclaimerAlert(true, 0); },
         Res("LN_Host_Archived_End_Title_262226"), "The meeting was archived: audio.", true, ok, kNone, false, ""},
    };
}

TEST_F(MeetingEndedAlerts, EachShowOperationShowsItsAlertAndReportsItsResult) {
    // A count above zero is what makes the connected-apps box appear; with 0 the rows that expect
    // kApps would find no box.
    alertSink.SetConnectedAppCount(2);
    for (const AlertCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Calls from the previous case must go, since the reports are collected from the whole
        // list.
        alertSink.Clear();
        c.show(Alerts());
        auto alert = Alert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->GetTitle(), c.title);
        EXPECT_EQ(Shown("alert.title"), c.title);
        // The titles are sentences and end as sentences do; only the error alert's is a heading.
        if (c.title != Res("LN_Meeting_Error_Title_164407")) {
            // The empty check comes first because back() on an empty string is undefined; an empty
            // title then fails the comparison instead.
            EXPECT_EQ(c.title.empty() ? '\0' : c.title.back(), '.');
        }
        EXPECT_EQ(Shown("alert.content"), c.content);
        if (c.content != kNone) {
            EXPECT_EQ(In(alert, "alert.content")->Get(hui::props::kHtml), c.html);
        }
        EXPECT_EQ(Shown("alert.button"), c.button);
        EXPECT_EQ(Shown("alert.checkbox"), c.checkBox);
        if (c.checkBox != kNone) {
            // The fallback is unchecked, so a box that has no status property counts as not
            // checked.
            EXPECT_EQ(In(alert, "alert.checkbox")->PropOr(hui::Checkbox::kStatus, hui::Checkbox::unchecked) == hui::Checkbox::checked,
                      c.checked);
        }
        // The alert is visible before this, but it is checked as key window only once the due work
        // has run.
        RunDue();
        EXPECT_EQ(hui::HUIWindow::KeyWindow(), alert);

        In(alert, "alert.button")->Click();
        EXPECT_FALSE(Alerts()->IsDialogVisible());
        std::vector<std::string> reports;
        // Searching from position 0 makes this a prefix test. The queries carry a number that
        // differs between alerts, so they are dropped by name and only the results stay.
        for (const auto& call : alertSink.Calls())
            if (call.rfind("GetConnectedAppCount", 0) != 0) reports.push_back(call);
        if (c.report.empty()) {
            EXPECT_THAT(reports, IsEmpty());
        } else {
            EXPECT_THAT(reports, ElementsAre(c.report));
        }
    }
}

// The button is never pressed: the countdown's end has to report the same as a press, with the
// box's state at that moment. The box is checked by hand here, hence true.
TEST_F(MeetingEndedAlerts, ButtonCountsDownAndReportsLikeAPress) {
    alertSink.SetConnectedAppCount(1);
    Alerts()->ShowConfEndedByAdminDlg();
    auto alert = Alert();
    In(alert, "alert.checkbox")->Click();
    // Read before time moves, so the six texts cover seconds 0 to 5, from 6s down to 1s; the sixth
    // second closes the alert.
    std::vector<std::string> texts{In(alert, "alert.button")->Text()};
    for (int i = 0; i < 5; ++i) {
        host.Advance(1000);
        texts.push_back(In(alert, "alert.button")->Text());
    }
    EXPECT_THAT(texts, ElementsAre("OK (6s)", "OK (5s)", "OK (4s)", "OK (3s)", "OK (2s)", "OK (1s)"));
    EXPECT_TRUE(Alerts()->IsDialogVisible());
    host.Advance(1000);
    EXPECT_FALSE(Alerts()->IsDialogVisible());
    // Waits beyond the end to show that the closed alert does not report a second time.
    host.Advance(10000);
    EXPECT_THAT(alertSink.Calls(), ElementsAre("GetConnectedAppCount(3)", "OnAlertDialogResult(true)"));
}

TEST_F(MeetingEndedAlerts, CloseIconAndAReplacedAlertReportNothing) {
    Alerts()->ShowWithoutAttendeeMeetingDlg();
    In(Alert(), "alert.close")->Click();
    EXPECT_FALSE(Alerts()->IsDialogVisible());

    Alerts()->ShowConfEndedByNoneDlg();
    auto first = Alert();
    Alerts()->ShowConfEndedByAdminDlg();
    EXPECT_TRUE(first->IsClosed());
    host.Advance(3000);
    // The new alert starts its own countdown at 6, so 3 seconds later it reads 3s, and the first
    // alert's countdown no longer has any effect.
    EXPECT_EQ(In(Alert(), "alert.button")->Text(), "OK (3s)");
    In(Alert(), "alert.close")->Click();
    host.Advance(10000);
    // Just the two count queries remain, 4 for the first alert and 3 for the second. The
    // without-attendee alert does not ask for the count at all.
    EXPECT_THAT(alertSink.Calls(), ElementsAre("GetConnectedAppCount(4)", "GetConnectedAppCount(3)"));
}

TEST_F(MeetingEndedAlerts, ConnectedAppsBoxOnlyWithASinkThatCountsApps) {
    struct Case {
        bool sink;
        int apps;
        bool box;
    };
    for (const Case& c : {Case{false, 0, false}, Case{true, 0, false}, Case{true, 3, true}}) {
        alertSink.SetConnectedAppCount(c.apps);
        Alerts()->SetSink(c.sink ? &alertSink : nullptr);
        Alerts()->ShowConfEndedByAdminDlg();
        EXPECT_EQ(Shown("alert.checkbox") != kNone, c.box) << c.sink << c.apps;
        // The fallback is checked here, the opposite of the table test, so a box without a status
        // would fail. A box that is absent or hidden passes, and a shown one must start unchecked.
        EXPECT_EQ(In(Alert(), "alert.checkbox") && In(Alert(), "alert.checkbox")->PropOr(hui::Checkbox::kStatus, hui::Checkbox::checked) ==
                                                        hui::Checkbox::checked,
                  false);
    }
    // Without a sink nothing is reported.
    Alerts()->SetSink(nullptr);
    // The alert was shown with a sink and loses it before the press. Clearing the earlier queries
    // leaves an empty list only if the press looks at the sink as it is now.
    alertSink.Clear();
    In(Alert(), "alert.button")->Click();
    EXPECT_THAT(alertSink.Calls(), IsEmpty());
}

TEST_F(MeetingEndedAlerts, WithoutAttendeeBoxFollowsTheAutoEndOption) {
    conf.DefaultHolder().SetInactiveMeetingAutoEndOption(0);
    Alerts()->ShowWithoutAttendeeWebinarDlg();
    // Falling back to checked makes sure that unchecked was really set.
    EXPECT_EQ(In(Alert(), "alert.checkbox")->PropOr(hui::Checkbox::kStatus, hui::Checkbox::checked), hui::Checkbox::unchecked);
    In(Alert(), "alert.button")->Click();
    EXPECT_THAT(alertSink.Calls(), ElementsAre("OnAutoEndAlertDialogResult(false)"));
}

TEST_F(MeetingEndedAlerts, ArchiveSentenceOverFlagCombinations) {
    struct Case {
        const char* name;
        std::uint64_t flags;
        std::string items;
        std::uint32_t count;
        std::string content;
    };
    // The two high bits are shifted as 64-bit values, because shifting a plain 32-bit int by 34
    // would be undefined.
    const std::uint64_t b0 = 1, b1 = 2, b3 = 8, b5 = 32, b24 = std::uint64_t{1} << 24, b34 = std::uint64_t{1} << 34;
    const std::string chat = Res("LN_Chat_Archived_236359");
    const std::string publicChat = Res("LN_Public_Chat_Archived_236359");
    const std::string cc1 = Res("LN_Archive_Closed_Captions_715652");
    const std::string cc2 = Res("LN_Closed_Captions_Archived_262226");
    // Audio is always in the list and bit 0 opens the rest: without it the other bits add nothing.
    // Bit 3 adds video, bit 1 turns the chat item into public chat, bit 5 removes chat even when
    // bit 1 is set, and bits 24 and 34 add one caption item each. For b0, b1, b3 and b5 together
    // that leaves video and audio, count 2.
    const Case cases[] = {
        {"Nothing", 0, "audio", 1, "The meeting was archived: audio."},
        {"OptionalBitsWithoutBit0", b1 | b3 | b24 | b34, "audio", 1, "The meeting was archived: audio."},
        {"ChatOnly", b0, "audio and " + chat, 2, "The meeting was archived: audio and " + chat + "."},
        {"VideoNoChat", b0 | b1 | b3 | b5, "video and audio", 2, "The meeting was archived: video and audio."},
        {"PublicChat", b0 | b1, "audio and " + publicChat, 2, "The meeting was archived: audio and " + publicChat + "."},
        {"HighCaptionBit", b0 | b5 | b34, "audio and " + cc2, 2, "The meeting was archived: audio and " + cc2 + "."},
        {"Everything", b0 | b3 | b24 | b34, "video, audio, " + chat + ", " + cc1 + " and " + cc2, 5,
         "The meeting was archived: video, audio, " + chat + ", " + cc1 + " and " + cc2 + "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string items;
        std::uint32_t count = 0;
        PTAlertDialogMgr::DescribeArchive(c.flags, items, count);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(count, c.count);
        // The first argument selects the title, host for true and panelist for false; the sentence
        // is built from the flags either way.
        Alerts()->ShowArchiveDisclaimerAlert(false, c.flags);
        EXPECT_EQ(Alert()->GetTitle(), Res("LN_Panelist_Archived_End_Title_262226"));
        EXPECT_EQ(Shown("alert.content"), c.content);
    }
}

TEST_F(MeetingEndedAlerts, VisibilityBeforeAnyAlertAndAfterUninit) {
    EXPECT_FALSE(Alerts()->IsDialogVisible());
    Alerts()->ShowConfEndedByAdminDlg();
    EXPECT_TRUE(Alerts()->IsDialogVisible());
    Alerts()->Uninit();
    EXPECT_FALSE(Alerts()->IsDialogVisible());
    // Uninit must also end the countdown, otherwise its end would still report after these ten
    // seconds.
    host.Advance(10000);
    EXPECT_THAT(alertSink.Calls(), ElementsAre("GetConnectedAppCount(3)"));
}

TEST_F(MeetingEndedAlerts, HostNeverCameStaysSilentBehindFeedbackOrWithoutTheHandler) {
    FeedbackInformation info;
    Feedback()->ShowBadExperience(info);
    Alerts()->ShowConfEndedJBHTimeoutDlg();
    EXPECT_FALSE(Alerts()->IsDialogVisible());
    // The alert gives up before it even asks for the app count, and it sends no result either.
    EXPECT_THAT(alertSink.Calls(), IsEmpty());
    // Closed so that the next silence can only come from the missing handler.
    Feedback()->CloseBadExperience();

    Hub()->GetIPCEventHandler()->Uninit();
    Alerts()->ShowConfEndedJBHTimeoutDlg();
    EXPECT_FALSE(Alerts()->IsDialogVisible());
    // Shows that the handler matters to the host-never-came alert and not to alerts as a whole.
    Alerts()->ShowConfEndedByHostDlg();
    EXPECT_TRUE(Alerts()->IsDialogVisible());
}

}  // namespace
}  // namespace leave_flow_test
