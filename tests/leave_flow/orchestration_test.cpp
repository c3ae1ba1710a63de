/*
 * Sends leave messages through the application sink and checks what follows: which calls the
 * leave-flow host receives and in which order, which alert or popup appears, and whether pending
 * feedback opens. The host is asked first and can stop the event or just its reason; the reason
 * number then picks the path. Feedback and the user-left follow-ups act during the message, while
 * other windows are posted and need RunDue to appear. A parameterized table covers the reasons,
 * and single tests cover interception, follow-ups, stored information and a run without a host.
 */
#include <gmock/gmock.h>

#include <functional>

#include "leave_flow_fixture.h"

namespace leave_flow_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using Calls = std::vector<std::string>;

// The calls every user-left reason makes when the host wants nothing.
Calls UserLeft(int reason) {
    // Both interception questions come first, then whether follow-ups are blocked, then what the
    // host wants. A refusal at each of those leads to the plain leave in the last two calls.
    const std::string r = std::to_string(reason);
    return {"InterceptLeaveEvent(" + r + ")", "InterceptLeaveReason(" + r + ")", "IsLeaveFollowUpBlocked",
            "QueryHostFollowUp(1, 0)", "WantsChatPromotion", "WantsPostMeetingPanel", "OnMeetingLeft",
            "CompleteLeave(77)"};
}

// Puts the opening question in front of the rest, since a reason in range asks it before anything
// else: Ev(51, kComplete0) is InterceptLeaveEvent(51) followed by CompleteLeave(0), and Ev(54) is
// the question alone.
Calls Ev(int reason, Calls rest = {}) {
    Calls out{"InterceptLeaveEvent(" + std::to_string(reason) + ")"};
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// A row's expectations for one reason text. The defaults describe an ordinary meeting left by a
// participant with feedback pending, which then opens, and no alert; rows are filled by position,
// so the flags before calls must be written out.
struct ReasonCase {
    const char* name;
    std::string reason;
    bool webinar = false;
    bool host = false;
    bool pending = true;
    Calls calls;
    const char* alertKey = nullptr;  // the alert shown, by title key
    bool feedbackOpens = true;
    Calls alertSinkCalls = {};
};

class LeaveReasons : public LeaveFlow, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(LeaveReasons, CallTheHostAndShowWhatTheReasonSays) {
    const ReasonCase& c = GetParam();
    // The record has to be set before the message is sent, because the path for some reasons
    // depends on it.
    CallRecord()->is_webinar = c.webinar;
    CallRecord()->is_host = c.host;
    if (c.pending) PendFeedback("detail");

    Leave(c.reason);
    // The feedback step acts at once; posted alerts come after it.
    EXPECT_EQ(FeedbackWindow() != nullptr, c.pending && c.feedbackOpens);
    RunDue();

    // Compares the order as well as the content, so swapping two host calls fails the row.
    EXPECT_THAT(flow.Calls(), ElementsAreArray(c.calls));
    if (c.alertKey) {
        EXPECT_THAT(AlertTitles(), ElementsAre(Res(c.alertKey)));
    } else {
        EXPECT_THAT(AlertTitles(), IsEmpty());
    }
    EXPECT_EQ(FeedbackWindow() != nullptr, c.pending && c.feedbackOpens);
    // Consumed unless the event was ignored as a whole.
    EXPECT_EQ(Pending()->pending, c.pending && !c.feedbackOpens);
    // The number in GetConnectedAppCount differs from alert to alert, so this also tells apart
    // alerts that share a title, such as 9 for the webinar timeout and 5 for the reprisa finish.
    EXPECT_THAT(alertSink.Calls(), ElementsAreArray(c.alertSinkCalls));
}

// These endings complete with 0, where a user-left one completes with 77.
const Calls kComplete0 = {"CompleteLeave(0)"};
// Here CompleteLeave comes before OnMeetingLeft, the reverse of the user-left order. The panel
// mode is also fetched before the host is asked whether it wants the panel.
const Calls kEndedByHost = {"InterceptLeaveReason(43)", "GetPostMeetingPanelMode", "WantsPostMeetingPanel",
                            "CompleteLeave(0)", "OnMeetingLeft"};

// Reasons 51, 53 and 57 depend on the call record: 51 and 57 choose a meeting or webinar text, and
// 53 alerts only a webinar attendee, not its host or a meeting participant. Text without a number
// counts as 0, which asks the opening question and does nothing more for the host but still offers
// feedback. Numbers outside 0 to 87 drop the message, so no call is made and the feedback stays
// pending.
INSTANTIATE_TEST_SUITE_P(
    Table, LeaveReasons,
    ::testing::Values(
        ReasonCase{"UserLeft1", "1", false, false, true, UserLeft(1)},
        ReasonCase{"UserLeft45WithMoreText", "45;from menu", false, false, true, UserLeft(45)},
        ReasonCase{"Plain2", "2", false, false, true, Ev(2, {"OnMeetingLeft", "CompleteLeave(77)"})},
        ReasonCase{"Plain56", "56", false, false, true, Ev(56, {"OnMeetingLeft", "CompleteLeave(77)"})},
        ReasonCase{"Three", "3", false, false, true, Ev(3, {"OnLeaveReasonThree"})},
        ReasonCase{"EndedByHost", "43", false, false, false, Ev(43, kEndedByHost),
                   "LN_Alert_Title_HostEndMeeting_520873", true, {"GetConnectedAppCount(1)"}},
        // The feedback opens first, so the posted alert only answers false.
        ReasonCase{"EndedByHostWhileFeedbackOpens", "43", false, false, true, Ev(43, kEndedByHost), nullptr, true,
                   {"OnAlertDialogResult(false)"}},
        ReasonCase{"EndedByAdmin", "44", false, false, true, Ev(44, kComplete0), "LN_End_By_Admin_83219", true,
                   {"GetConnectedAppCount(3)"}},
        ReasonCase{"EndedByNone", "49", false, false, true, Ev(49, kComplete0), "LN_End_By_None_83219", true,
                   {"GetConnectedAppCount(4)"}},
        ReasonCase{"AnotherMeetingStarted", "50", false, false, true, Ev(50, kComplete0),
                   "This meeting has ended as someone has started a new meeting with this account", true,
                   {"GetConnectedAppCount(2)"}},
        ReasonCase{"ExpelledFromMeeting", "51", false, false, true, Ev(51, kComplete0), "LN_Expel_By_Host_44293",
                   true, {"GetConnectedAppCount(6)"}},
        ReasonCase{"ExpelledFromWebinar", "51", true, false, true, Ev(51, kComplete0),
                   "LN_Expel_By_Host_Webinar_44293", true, {"GetConnectedAppCount(7)"}},
        ReasonCase{"HostNeverCame", "52", false, false, false, Ev(52, kComplete0),
                   "The meeting has ended because the host doesn't show up.", true, {"GetConnectedAppCount(8)"}},
        // Shown directly, before the feedback step opens the feedback dialog.
        ReasonCase{"HostNeverCameWithPendingFeedback", "52", false, false, true, Ev(52, kComplete0),
                   "The meeting has ended because the host doesn't show up.", true, {"GetConnectedAppCount(8)"}},
        ReasonCase{"WebinarTimeoutAttendee", "53", true, false, true, Ev(53, {"InterceptLeaveReason(53)", "CompleteLeave(0)"}),
                   "LN_Webinar_Has_Ended_503544", true, {"GetConnectedAppCount(9)"}},
        ReasonCase{"WebinarTimeoutHost", "53", true, true, true, Ev(53, {"InterceptLeaveReason(53)", "CompleteLeave(0)"})},
        ReasonCase{"TimeoutOutsideWebinar", "53", false, false, true, Ev(53, {"InterceptLeaveReason(53)", "CompleteLeave(0)"})},
        ReasonCase{"MoreThanOneMeeting", "54", false, false, true, Ev(54),
                   "You have a meeting that is currently in-progress. Please end it to start a new meeting.", true,
                   {"GetConnectedAppCount(11)"}},
        ReasonCase{"MoreThanOneMeetingJBH", "55", false, false, true, Ev(55),
                   "The host has a meeting that is currently in-progress. Once that meeting ends, you can join this "
                   "meeting.",
                   true, {"GetConnectedAppCount(12)"}},
        ReasonCase{"WithoutAttendeeMeeting", "57", false, false, true, Ev(57), "LN_MeetingEnd_Inactivity_Title_1041113"},
        ReasonCase{"WithoutAttendeeWebinar", "57", true, false, true, Ev(57), "LN_WebinarEnd_Inactivity_Title_1041113"},
        ReasonCase{"ReprisaFinish", "67", false, false, true, Ev(67, kComplete0), "LN_Webinar_Has_Ended_503544", true,
                   {"GetConnectedAppCount(5)"}},
        ReasonCase{"ReprisaTimeout", "68", false, false, true, Ev(68), "LN_Meeting_Error_Title_164407", true,
                   {"GetConnectedAppCount(10)"}},
        ReasonCase{"Archived", "81", false, false, true, Ev(81), "LN_Panelist_Archived_End_Title_262226"},
        ReasonCase{"WaitingRoom", "86", false, false, true, Ev(86), "LN_AutoAssignWR_transToWR_638315"},
        ReasonCase{"NothingFor0", "0", false, false, true, Ev(0)},
        ReasonCase{"LeadingSemicolonIs0", ";12", false, false, true, Ev(0)},
        ReasonCase{"NotANumberIs0", "abc", false, false, true, Ev(0)},
        ReasonCase{"NothingFor87", "87", false, false, true, Ev(87)},
        // Not leave reasons: the event is ignored, the feedback stays pending.
        ReasonCase{"Above87Ignored", "88", false, false, true, {}, nullptr, false},
        ReasonCase{"NegativeIgnored", "-1", false, false, true, {}, nullptr, false},
        ReasonCase{"BeyondIntIgnored", "4294967297", false, false, true, {}, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeaveReasonText, ParsesTheLeadingNumber) {
    struct Case {
        std::string text;
        std::optional<int> reason;
    };
    // Parsing stops at the first character that does not belong to the number, so 12abc gives 12,
    // and a text with no leading number gives 0. A number outside 0 to 87 gives no value at all,
    // and one too large for an int is treated the same way instead of wrapping round: 4294967297
    // must not turn into 1.
    const Case cases[] = {{"45", 45},           {"45;x;y", 45},   {" +7", 7},       {"12abc", 12}, {"-0", 0},
                          {"", 0},              {";", 0},         {"x45", 0},       {"87", 87},    {"88", std::nullopt},
                          {"-5", std::nullopt}, {"2147483647", std::nullopt},     {"99999999999999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseLeaveReason(c.text), c.reason) << "'" << c.text << "'";
}

// Stopping the event ends the handling at the first question. Reason 44 would otherwise complete
// the leave, show the admin alert and open the feedback.
TEST_F(LeaveFlow, InterceptedEventLeavesTheFeedbackPending) {
    PendFeedback("detail");
    flow.Answer().interceptEvent = true;
    Leave("44");
    RunDue();
    EXPECT_THAT(flow.Calls(), ElementsAre("InterceptLeaveEvent(44)"));
    EXPECT_THAT(AlertTitles(), IsEmpty());
    EXPECT_EQ(FeedbackWindow(), nullptr);
    EXPECT_TRUE(Pending()->pending);
}

// Unlike an intercepted event, an intercepted reason suppresses just the leave calls and the
// alert; the feedback step still runs.
TEST_F(LeaveFlow, InterceptedReasonStillOffersTheFeedback) {
    PendFeedback("detail");
    flow.Answer().interceptReason = true;
    // One reason from each path that asks about the reason: user left, ended by host and timeout.
    for (const char* reason : {"1", "43", "53"}) {
        flow.Clear();
        // The previous round consumed the pending mark, so it is set again.
        Pending()->pending = true;
        Leave(reason);
        RunDue();
        EXPECT_THAT(flow.Calls(), ElementsAre("InterceptLeaveEvent(" + std::string(reason) + ")",
                                              "InterceptLeaveReason(" + std::string(reason) + ")"));
        EXPECT_THAT(AlertTitles(), IsEmpty());
        EXPECT_NE(FeedbackWindow(), nullptr);
    }
}

TEST_F(LeaveFlow, OrchestrateFlagZeroOnlyOffersTheFeedback) {
    PendFeedback("detail");
    auto param = LeaveParam("44");
    // With the flag at 0 the host is not asked and reason 44 brings no alert, yet the feedback
    // opens and is consumed.
    param.orchestrate = 0;
    Sink()->OnPTAppMessage(9, 0, &param);
    RunDue();
    EXPECT_THAT(flow.Calls(), IsEmpty());
    EXPECT_THAT(AlertTitles(), IsEmpty());
    EXPECT_NE(FeedbackWindow(), nullptr);
    EXPECT_FALSE(Pending()->pending);
}

// The follow-ups are tried in a fixed order, chat promotion, host follow-up, then the panel, and
// the first one wanted ends the questions. It also takes the place of the feedback, which opens
// only in the blocked case, where the leave goes on without a follow-up.
TEST_F(LeaveFlow, UserLeftFollowUps) {
    struct Case {
        const char* name;
        std::string reason;
        fake_host::FakeLeaveFlowSink::Answers answers;
        Calls calls;
        std::function<bool()> followUpShown;
        bool feedbackOpens;
    };
    // Starts from default answers, so a case states just what differs from a host that wants
    // nothing.
    auto with = [](auto set) {
        fake_host::FakeLeaveFlowSink::Answers a;
        set(a);
        return a;
    };
    // The calls that precede the choice of a follow-up. QueryHostFollowUp is among them even when
    // the host reports follow-ups as blocked.
    auto asked = [](const std::string& r) {
        return Calls{"InterceptLeaveEvent(" + r + ")", "InterceptLeaveReason(" + r + ")", "IsLeaveFollowUpBlocked",
                     "QueryHostFollowUp(1, 0)"};
    };
    auto plus = [](Calls a, const Calls& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Calls leave = {"OnMeetingLeft", "CompleteLeave(77)"};
    // Returns a check to be run after the leave, when the popup exists. The key is captured by
    // value, as the outer parameter is gone by then.
    auto popupTitled = [](const char* key) {
        return [key] { return PostMeeting()->IsDialogVisible() && PostMeeting()->Model().title.Get() == Res(key); };
    };
    const Case cases[] = {
        {"ChatPromotion", "1", with([](auto& a) { a.wantsChatPromotion = true; }),
         plus(asked("1"), plus({"WantsChatPromotion", "OnChatPromotionShown"}, leave)),
         [] { return ChatPromotion()->IsDialogVisible(); }, false},
        {"HostFollowUp", "1", with([](auto& a) { a.hostFollowUp = true; }),
         plus(asked("1"), plus({"WantsChatPromotion", "ShowHostFollowUp(true)"}, leave)), [] { return true; }, false},
        {"PanelAfterLeave", "1", with([](auto& a) { a.wantsPostMeetingPanel = true; }),
         plus(asked("1"), plus({"WantsChatPromotion", "WantsPostMeetingPanel"}, leave)),
         popupTitled("You have left this meeting."), false},
        {"PanelWithMode0", "45", with([](auto& a) { a.wantsPostMeetingPanel = true; }),
         plus(asked("45"), plus({"WantsChatPromotion", "WantsPostMeetingPanel"}, leave)),
         popupTitled("LN_Alert_Title_HostEndMeeting_520873"), false},
        {"BlockedSkipsToPlainLeave", "1", with([](auto& a) {
             a.followUpBlocked = true;
             a.wantsChatPromotion = true;
         }),
         plus(asked("1"), leave), [] { return !ChatPromotion()->IsDialogVisible(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flow.Clear();
        // Replaces the whole set of answers, so a wish from the previous case cannot leak into
        // this one.
        flow.Answer() = c.answers;
        PendFeedback("detail");
        // Windows left over from the previous case would satisfy the checks below, so the dialogs
        // are closed first.
        Feedback()->CloseFeedbackDialog();
        ChatPromotion()->CloseDialog();
        PostMeeting()->CloseDialog();
        Leave(c.reason);
        // Checked without RunDue: user-left follow-ups appear while the message is being handled,
        // unlike the popup for a meeting ended by the host.
        EXPECT_THAT(flow.Calls(), ElementsAreArray(c.calls));
        EXPECT_TRUE(c.followUpShown());
        EXPECT_EQ(FeedbackWindow() != nullptr, c.feedbackOpens);
    }
}

TEST_F(LeaveFlow, LeaveMessageOpenSkipsTheFollowUp) {
    PTIPCKeyValue request{"IPC_SendFeedback_Key", ""};
    Sink()->OnPTAppMessage(11, 0, &request);
    ASSERT_TRUE(LeaveMessage()->IsDialogVisible());
    PendFeedback("detail");
    // The host would want the promotion, but the open form ends the questions after
    // QueryHostFollowUp, so WantsChatPromotion is not called and the leave takes the plain path
    // with its feedback.
    flow.Answer().wantsChatPromotion = true;
    Leave("1");
    EXPECT_THAT(flow.Calls(), ElementsAre("InterceptLeaveEvent(1)", "InterceptLeaveReason(1)", "IsLeaveFollowUpBlocked",
                                          "QueryHostFollowUp(1, 0)", "OnMeetingLeft", "CompleteLeave(77)"));
    EXPECT_FALSE(ChatPromotion()->IsDialogVisible());
    EXPECT_NE(FeedbackWindow(), nullptr);
}

TEST_F(LeaveFlow, EndedByHostPostsThePopupWithTheHostsMode) {
    flow.Answer().wantsPostMeetingPanel = true;
    flow.Answer().panelMode = 3;
    Leave("43");
    // The popup is posted, so it must not be there before the due work has run.
    EXPECT_FALSE(PostMeeting()->IsDialogVisible());
    RunDue();
    ASSERT_TRUE(PostMeeting()->IsDialogVisible());
    // A non-host after a show with a mode: the clean-up check box.
    EXPECT_EQ(PostMeeting()->Model().checkBox.label.Get(), Res("LN_CleanUp_HalvoApp_272073"));
    EXPECT_FALSE(PostMeeting()->Model().checkBox.hidden.Get());
    // A single title shows that the popup takes the place of the ended-by-host alert and does not
    // come on top of it.
    EXPECT_THAT(AlertTitles(), ElementsAre(Res("LN_Alert_Title_HostEndMeeting_520873")));
}

TEST_F(LeaveFlow, StoredPostMeetingInformationNeedsContent) {
    auto param = LeaveParam("51");
    param.postMeetingInfo.title = "Your recap";
    Sink()->OnPTAppMessage(9, 0, &param);
    // A title alone is content enough for the information to be stored in the call record.
    EXPECT_EQ(Vek::ToStd(CallRecord()->info.title), "Your recap");

    auto empty = LeaveParam("53");
    empty.postMeetingInfo.firstList.push_back("only a list");
    Sink()->OnPTAppMessage(9, 0, &empty);
    // A message with nothing but a list entry does not count as content, so the title stored
    // before must survive it.
    EXPECT_EQ(Vek::ToStd(CallRecord()->info.title), "Your recap");
}

// Builds its own host, application and hub instead of using the fixture, and calls the
// orchestrator directly. With nobody to ask for a panel, reason 43 falls back to the ended-by-host
// alert.
TEST(LeaveOrchestrator, WithoutLeaveFlowObjectEndedByHostPostsTheAlert) {
    fake_host::FakeHost host;
    fake_host::FakePTApp pt;
    pt.ConnectStandardModules();
    HUIClientMgr::getInstance()->InitPtMgrHub();
    ConfLeaveOrchestrator orchestrator;
    IKTPTAppSink::ConfirmConfLeaveParam_s param;
    param.reason = "43";
    param.orchestrate = 1;
    orchestrator.HandleLeaveOrchestration(param);
    // The alert is posted, so the window list is read only after the due work has run.
    Vek::RunLoop::Main().RunDue();
    std::vector<std::string> titles;
    for (auto& w : hui::HUIWindow::LiveWindows())
        if (w->IsVisible()) titles.push_back(w->GetTitle());
    EXPECT_THAT(titles, ElementsAre(Res("LN_Alert_Title_HostEndMeeting_520873")));
    // The hub is a shared singleton, so it is taken down here, while the local fakes still exist.
    HUIClientMgr::getInstance()->UninitPtMgrHub();
}

}  // namespace
}  // namespace leave_flow_test
