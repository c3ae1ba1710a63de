/*
 * Drives the post-meeting popup from end to end on the fixture's fakes: a leave parameter is built
 * and handed to the popup, then the resulting window, sink calls, leave records and telemetry are
 * checked. Answers seeded in postMeetingSink decide what appears, so they have to be in place
 * before the popup is shown. Clicks and clock advances then close it, and the recorded calls tell
 * what was reported. Those records accumulate, so tests clear them right before the action they
 * measure.
 */
#include <gmock/gmock.h>

#include <hEventTracker/event_track.h>

#include "leave_flow_fixture.h"

namespace leave_flow_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PostMeetingPopup : public LeaveFlow {
protected:
    // The participant count is set three above the number of listed participants, so a test can
    // tell the meeting's size from the list's: 12 listed gives 15. Only hostFlag2 follows the host
    // argument; hostFlag1 stays as LeaveParam gave it.
    IKTPTAppSink::ConfirmConfLeaveParam_s Meeting(std::uint64_t assetFlags, bool host, int participants = 0) {
        auto param = LeaveParam("43");
        param.meetingItem.assetFlags = assetFlags;
        param.hostFlag2 = host ? 1 : 0;
        param.topic = "Design review";
        param.participantCount = participants + 3;
        for (int i = 0; i < participants; ++i) {
            PostMeetingParticipant p;
            p.displayName = "Person " + std::to_string(i);
            p.userId = "User" + std::to_string(i);
            param.participants.push_back(p);
        }
        return param;
    }
    // The parameter has to be set before the panel is shown, because the popup's content comes
    // from it. The mode matters only on the ShowPanel path and is ignored when afterLeave is true.
    void Show(const IKTPTAppSink::ConfirmConfLeaveParam_s& param, int mode = 0, bool afterLeave = false) {
        PostMeeting()->SetLeaveParam(param);
        if (afterLeave) {
            PostMeeting()->ShowPanelAfterLeave();
        } else {
            PostMeeting()->ShowPanel(mode);
        }
        RunDue();
    }
    // Finds the popup by content, not by a stored handle: the first visible live window that holds
    // a title node. The search runs anew on each call, so a test that shows the popup repeatedly
    // reads the current window; the result is null when none is visible.
    std::shared_ptr<hui::HUIWindow> Popup() {
        for (auto& w : hui::HUIWindow::LiveWindows())
            if (w->IsVisible() && In(w, "postMeeting.title")) return w;
        return nullptr;
    }
    hui::Node* Node(const std::string& id) { return In(Popup(), id); }
    // An absent node and a hidden one both count as not shown, so a false result does not prove
    // that the node exists.
    bool ShownNode(const std::string& id) { return Node(id) && Node(id)->IsShown(); }
    std::vector<std::string> LeaveRecords() {
        std::vector<std::string> out;
        // With position 0, rfind can match only at the start of the text, which makes this a
        // prefix test; other calls recorded by the same fake are dropped.
        for (const auto& call : pt.LeaveMeeting().Calls())
            if (call.rfind("leave", 0) == 0) out.push_back(call);
        return out;
    }
    CPostMeetingPopupModel& M() { return PostMeeting()->Model(); }
};

// The rows pair asset bit 2 with the summary, 4 with the recording and 16 with the attachment, so
// 4 | 16 expects the last two icons and no summary icon. The summary line and icons are expected
// only for a signed-in host on the ShowPanel path. A participant with bit 2 gets neither, and
// after leaving the same bit affects only the title.
TEST_F(PostMeetingPopup, TitlesAssetsAndSummaryLine) {
    struct Case {
        const char* name;
        bool signedIn, afterLeave, host;
        std::uint64_t flags;
        const char* titleKey;
        const char* summaryKey;  // null: no summary line
        bool summaryIcon, recordingIcon, attachmentIcon;
    };
    const Case cases[] = {
        {"HostWithSummaryAndRecording", true, false, true, 2 | 4, "LN_RecapOfMT_988942", "LN_HaveSummary&Recording_988942",
         true, true, false},
        {"HostWithRecordingAndAttachment", true, false, true, 4 | 16, "LN_RecapOfMT_988942", "LN_HaveRecording_988942",
         false, true, true},
        {"HostWithoutAssets", true, false, true, 0, "LN_MTAssets_Title_YouEndMeeting_800989", nullptr, false, false, false},
        {"ParticipantWithSummary", true, false, false, 2, "LN_Alert_Title_HostEndMeeting_520873", nullptr, false, false,
         false},
        {"AfterLeaveWithSummary", true, true, false, 2, "LN_RecapOfMT_988942", nullptr, false, false, false},
        {"AfterLeaveWithoutAssets", true, true, true, 0, "You have left this meeting.", nullptr, false, false, false},
        {"SignedOutAfterLeave", false, true, true, 2, "You have left this meeting.", nullptr, false, false, false},
        {"SignedOutHost", false, false, true, 2, "LN_MTAssets_Title_YouEndMeeting_800989", nullptr, false, false, false},
        {"SignedOutParticipant", false, false, false, 2, "LN_Alert_Title_HostEndMeeting_520873", nullptr, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before Show, since the choice between the card and the sign-in invitation
        // depends on this answer.
        postMeetingSink.Answer().signedIn = c.signedIn;
        Show(Meeting(c.flags, c.host), 0, c.afterLeave);
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(Node("postMeeting.title")->Text(), Res(c.titleKey));
        EXPECT_EQ(ShownNode("postMeeting.card"), c.signedIn);
        EXPECT_EQ(ShownNode("postMeeting.signInInvitation"), !c.signedIn);
        // Signed out, the invitation takes the card's place, so the checks on the card's content
        // do not apply.
        if (!c.signedIn) continue;
        EXPECT_EQ(ShownNode("postMeeting.summary"), c.summaryKey != nullptr);
        if (c.summaryKey) {
            EXPECT_EQ(Node("postMeeting.summary")->Text(), Res(c.summaryKey));
        }
        EXPECT_EQ(ShownNode("postMeeting.summaryIcon"), c.summaryIcon);
        EXPECT_EQ(ShownNode("postMeeting.recordingIcon"), c.recordingIcon);
        EXPECT_EQ(ShownNode("postMeeting.attachmentIcon"), c.attachmentIcon);
        // The assets node is expected exactly when at least one of the three icons is.
        EXPECT_EQ(ShownNode("postMeeting.assets"), c.summaryIcon || c.recordingIcon || c.attachmentIcon);
        EXPECT_EQ(Node("postMeeting.topic")->Text(), "Design review");
        EXPECT_EQ(Node("postMeeting.time")->Text(), "10:00 - 10:45");
    }
    // Looks at the popup left by the last row, a signed-out participant: the recording icon is
    // either absent or carries no image.
    EXPECT_EQ(Node("postMeeting.recordingIcon") ? Node("postMeeting.recordingIcon")->Get(hui::props::kImage) : "",
              "");
}

TEST_F(PostMeetingPopup, IconFileNamesFollowTheToolkitsRule) {
    Show(Meeting(4, true));
    EXPECT_EQ(Node("postMeeting.recordingIcon")->Get(hui::props::kImage), "IconFilmV2.svg");
    // Only the recording bit is set, yet the summary icon's node is read as well, so it has to
    // exist even while hidden. Its name has no .svg ending and is expected to keep its prefix,
    // whereas _VelumIcon_X.svg becomes IconX.svg.
    EXPECT_EQ(Node("postMeeting.summaryIcon")->Get(hui::props::kImage), "_VelumIcon_SmartSummary");
    EXPECT_EQ(Node("postMeeting.close")->Get(hui::props::kIcon), "IconClose.svg");
    EXPECT_EQ(hui::Image::IconFileName("_VelumIcon_X.svg"), "IconX.svg");
    EXPECT_EQ(hui::Image::IconFileName("plain.png"), "plain.png");
}

TEST_F(PostMeetingPopup, ButtonsFollowTheSinkAndTheSignInStateIsAskedAtTheClick) {
    postMeetingSink.Answer().canShowChat = false;
    Show(Meeting(2, false));
    EXPECT_EQ(Node("postMeeting.primary")->Text(), Res("LN_ViewMTRecap_1067124"));
    EXPECT_FALSE(ShownNode("postMeeting.secondary"));

    postMeetingSink.Answer().signedIn = false;
    postMeetingSink.Answer().canShowSignUp = true;
    Show(Meeting(2, false));
    EXPECT_EQ(Node("postMeeting.primary")->Text(), Res("Sign in"));
    EXPECT_EQ(Node("postMeeting.secondary")->Text(), Res("Sign Up"));
    // The fallback differs from the expected value, so a missing icon property cannot pass for an
    // empty one.
    EXPECT_EQ(Node("postMeeting.secondary")->PropOr(hui::props::kIcon, "x"), "");
    EXPECT_TRUE(ShownNode("postMeeting.secondary"));

    // Signed in meanwhile: the click reports the signed-in action.
    postMeetingSink.Answer().signedIn = true;
    // Drops the calls made while the popup was built, so the list below holds only what the click
    // caused: the state query, then the action with asset flags 2.
    postMeetingSink.Clear();
    Node("postMeeting.primary")->Click();
    EXPECT_THAT(postMeetingSink.Calls(), ElementsAre("IsSignedIn", "OnViewRecap(2)"));
    EXPECT_FALSE(PostMeeting()->IsDialogVisible());
}

// The reported operation follows the mode: 0 gives NotifyDoNotShowAgain and 2 gives
// NotifyCheckboxChecked. The text follows the role instead: with mode 2 a host keeps the
// do-not-show text while a participant gets the clean-up one. A participant with mode 0 has no
// check box, so closing reports nothing.
TEST_F(PostMeetingPopup, CheckBoxTextAndTheSinkOperationItReports) {
    struct Case {
        const char* name;
        bool afterLeave, host;
        int mode;
        const char* textKey;  // null: hidden
        const char* report;
    };
    const Case cases[] = {
        {"AfterLeave", true, false, 0, "LN_Do_Not_Show_This_Again_722366", "NotifyDoNotShowAgain"},
        {"Host", false, true, 0, "LN_Do_Not_Show_This_Again_722366", "NotifyDoNotShowAgain"},
        {"HostWithMode", false, true, 2, "LN_Do_Not_Show_This_Again_722366", "NotifyCheckboxChecked"},
        {"ParticipantWithMode", false, false, 2, "LN_CleanUp_HalvoApp_272073", "NotifyCheckboxChecked"},
        {"ParticipantMode0", false, false, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unticked pass comes first, so the next case opens right after a ticked one, and the
        // unchecked test below also shows that a tick does not carry over.
        for (bool tick : {false, true}) {
            Show(Meeting(2, c.host), c.mode, c.afterLeave);
            EXPECT_EQ(ShownNode("postMeeting.checkbox"), c.textKey != nullptr);
            if (!c.textKey) {
                postMeetingSink.Clear();
                Node("postMeeting.close")->Click();
                EXPECT_THAT(postMeetingSink.Calls(), IsEmpty());
                // There is no box to tick, so a second pass would only repeat the first.
                break;
            }
            EXPECT_EQ(Node("postMeeting.checkbox")->Text(), Res(c.textKey));
            // A missing status falls back to checked here, so only a box explicitly set to
            // unchecked passes.
            EXPECT_EQ(Node("postMeeting.checkbox")->PropOr(hui::Checkbox::kStatus, hui::Checkbox::checked), hui::Checkbox::unchecked);
            if (tick) Node("postMeeting.checkbox")->Click();
            // Cleared after the tick, not before it: the report has to come from closing the
            // popup.
            postMeetingSink.Clear();
            Node("postMeeting.close")->Click();
            if (tick) {
                EXPECT_THAT(postMeetingSink.Calls(), ElementsAre(c.report));
            } else {
                EXPECT_THAT(postMeetingSink.Calls(), IsEmpty());
            }
        }
    }
}

TEST_F(PostMeetingPopup, CountsDownAndHidesWithOneRecord) {
    Show(Meeting(0, false));
    std::vector<std::string> texts{Node("postMeeting.countdown")->Text()};
    host.Advance(1000);
    texts.push_back(Node("postMeeting.countdown")->Text());
    EXPECT_THAT(texts, ElementsAre("Closes in 15 s", "Closes in 14 s"));
    // One second has already passed, so this reaches 14 of the 15 seconds and leaves 1; the next
    // second closes the popup.
    host.Advance(13000);
    EXPECT_EQ(Node("postMeeting.countdown")->Text(), "Closes in 1 s");
    host.Advance(1000);
    EXPECT_FALSE(PostMeeting()->IsDialogVisible());
    // Ten more seconds after hiding would expose a countdown that still runs, because it would add
    // a second record.
    host.Advance(10000);
    EXPECT_THAT(LeaveRecords(), ElementsAre("leave {event 0, kind 10, detail 38, checked 0}"));
}

TEST_F(PostMeetingPopup, CloseStopsTheTicks) {
    Show(Meeting(0, false));
    host.Advance(10000);
    Node("postMeeting.close")->Click();
    // Twenty seconds in total goes past the 15-second limit, so a countdown left running would add
    // its own kind 10 record to the click's kind 2 one.
    host.Advance(10000);
    EXPECT_THAT(LeaveRecords(), ElementsAre("leave {event 113, kind 2, detail 38, checked 0}"));
}

// The two buttons change meaning with the sign-in state: view recap or sign in, chat or sign up.
// The primary actions carry their own event and detail in the leave record and send no telemetry.
// The secondary ones leave both at 0, so only telemetry and the sink call tell them apart.
TEST_F(PostMeetingPopup, EachActionsRecordAndTelemetryOnlyForChatAndSignUp) {
    struct Case {
        const char* name;
        bool signedIn;
        const char* button;
        bool tick;
        const char* record;
        const char* telemetry;  // null: none
        const char* sinkCall;
    };
    const Case cases[] = {
        {"ViewRecap", true, "postMeeting.primary", false, "leave {event 112, kind 2, detail 422, checked 0}", nullptr,
         "OnViewRecap(6)"},
        {"SignIn", false, "postMeeting.primary", true, "leave {event 114, kind 2, detail 424, checked 1}", nullptr,
         "OnSignIn"},
        {"Chat", true, "postMeeting.secondary", false, "leave {event 0, kind 2, detail 0, checked 0}",
         "channel 3: 318/699 attributes=0", "OnChat(6)"},
        {"SignUp", false, "postMeeting.secondary", false, "leave {event 0, kind 2, detail 0, checked 0}",
         "channel 3: 304/663 attributes=0", "OnSignUp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the previous row's records have to go; otherwise the
        // exact-match lists below would fail from the second row on.
        pt.LeaveMeeting().Clear();
        telemetry.Clear();
        postMeetingSink.Answer().signedIn = c.signedIn;
        Show(Meeting(6, true));
        if (c.tick) Node("postMeeting.checkbox")->Click();
        postMeetingSink.Clear();
        Node(c.button)->Click();
        EXPECT_THAT(LeaveRecords(), ElementsAre(c.record));
        if (c.telemetry) {
            EXPECT_THAT(telemetry.Calls(), ElementsAre(c.telemetry));
        } else {
            EXPECT_THAT(telemetry.Calls(), IsEmpty());
        }
        // Only the last call is compared, because the click makes others before it, such as the
        // sign-in query.
        EXPECT_EQ(postMeetingSink.Calls().back(), c.sinkCall);
    }
    // Both records inspected from here on come from the last row, sign-up, so adding or reordering
    // rows changes what is checked.
    const TelemetryEventRecord& r = telemetry.Records().back();
    EXPECT_EQ(r.enabled, 1);
    EXPECT_EQ(r.feature, 170u);
    EXPECT_EQ(r.source, 101u);
    EXPECT_EQ(r.channel, 3u);
    const LeaveDialogEventRecord& leave = pt.LeaveMeeting().LeaveRecords().back();
    EXPECT_EQ(leave.product, 95u);
    EXPECT_EQ(leave.source, 123u);
    EXPECT_EQ(leave.textVersion, 2u);
}

TEST_F(PostMeetingPopup, WhenThePopupShows) {
    // Signed in: only when the host's completion step allowed it.
    postMeetingSink.Answer().showWhenSignedIn = false;
    Show(Meeting(2, true));
    EXPECT_FALSE(PostMeeting()->IsDialogVisible());
    // The same refusal stays in place, but it has no effect on a signed-out user.
    postMeetingSink.Answer().signedIn = false;
    Show(Meeting(2, true));
    EXPECT_TRUE(PostMeeting()->IsDialogVisible());
    // Closed so that the next negative check cannot be looking at this popup.
    PostMeeting()->CloseDialog();

    // Silent behind an open feedback dialog; after leave regardless.
    postMeetingSink.Answer().showWhenSignedIn = true;
    FeedbackInformation info;
    Feedback()->ShowFeedbackDialog(info);
    Show(Meeting(2, true), 0);
    EXPECT_FALSE(PostMeeting()->IsDialogVisible());
    Show(Meeting(2, true), 0, true);
    EXPECT_TRUE(PostMeeting()->IsDialogVisible());
    Feedback()->CloseFeedbackDialog();
    PostMeeting()->CloseDialog();

    // Without the leave-meeting handler or without a sink: nothing.
    PostMeeting()->SetSink(nullptr);
    // Takes the after-leave path, which has just shown the popup even behind the feedback dialog,
    // so the missing sink is the only reason left for silence.
    Show(Meeting(2, true), 0, true);
    EXPECT_FALSE(PostMeeting()->IsDialogVisible());
    // Put back first, so that the last check depends on the handler alone.
    PostMeeting()->SetSink(&postMeetingSink);
    Hub()->GetIPCEventHandler()->Uninit();
    Show(Meeting(2, true), 0);
    EXPECT_FALSE(PostMeeting()->IsDialogVisible());
}

TEST_F(PostMeetingPopup, TheHostCompletesTheBlockFromTheFirstEightParticipants) {
    auto param = Meeting(2, false, 12);
    // Either host flag is enough to make isHost true: this test sets only hostFlag1, while Meeting
    // works through hostFlag2.
    param.hostFlag1 = 1;
    param.hostFlag2 = 0;
    PostMeeting()->SetLeaveParam(param);
    const PostMeetingInfo& info = PostMeeting()->Info();
    EXPECT_TRUE(info.isHost);
    EXPECT_EQ(info.topic, "Design review");
    // The count is taken over as given, 12 + 3, and is not cut down to the eight participants that
    // are kept.
    EXPECT_EQ(info.participantCount, 15);
    ASSERT_EQ(info.participants.size(), 8u);
    EXPECT_EQ(Vek::ToStd(info.participants[7].displayName), "Person 7");
    EXPECT_EQ(info.meetingItem.assetFlags, 2u);
    EXPECT_TRUE(info.showWhenSignedIn);
    EXPECT_EQ(postMeetingSink.Calls().back(), "FillPostMeetingInfo");

    // The next event starts from a clear block; the host decides again.
    postMeetingSink.Answer().showWhenSignedIn = false;
    PostMeeting()->SetLeaveParam(Meeting(0, false));
    EXPECT_FALSE(PostMeeting()->Info().showWhenSignedIn);
    EXPECT_FALSE(PostMeeting()->Info().isHost);
}

TEST_F(PostMeetingPopup, AvatarsFromTheMessengerAndDownloads) {
    auto& messenger = pt.Messenger();
    messenger.SetJidDomain("chat.example.com");
    // Ten listed participants give a count of 13, and eight of them are kept. Among those,
    // MixedCase is unknown to the messenger, the fifth has no user id, user7 is known without a
    // picture, and the other five have one.
    auto param = Meeting(2, false, 10);
    param.participants[0].userId = "MixedCase";
    param.participants[4].userId = "";
    for (int i : {1, 2, 3, 5, 6})
        messenger.AddBuddy("user" + std::to_string(i) + "@chat.example.com", "/avatars/" + std::to_string(i) + ".png");
    messenger.AddBuddy("user7@chat.example.com", "");  // known, no local avatar
    Show(param);

    EXPECT_EQ(M().GetJIDFromUserID("MixedCase"), "mixedcase@chat.example.com");
    // Entries with an id but no local picture are requested in one batch, here numbers 0 and 7,
    // with the id in lower case. The empty id is left out, as are the participants past the
    // eighth.
    EXPECT_THAT(messenger.Calls(),
                ElementsAre("RequestBuddyAvatars(mixedcase@chat.example.com, user7@chat.example.com)"));
    const auto avatars = M().avatars.Get();
    // The block keeps the first eight participants.
    ASSERT_EQ(avatars.size(), 8u);
    EXPECT_EQ(avatars[1].imagePath, "/avatars/1.png");
    EXPECT_EQ(avatars[0].imagePath, "");
    EXPECT_EQ(avatars[4].name, "Person 4");
    // The group shows eight and stands for the whole meeting.
    hui::Node* group = Node("postMeeting.avatars");
    EXPECT_EQ(group->FindAll([](const hui::Node& n) { return n.Kind() == "Avatar"; }).size(), 8u);
    // 13 in the meeting minus the 8 shown gives +5.
    EXPECT_NE(group->FindByText("+5"), nullptr);
    EXPECT_NE(group->FindByText("Person 0"), nullptr);

    // An unrequested JID changes nothing; a requested one refreshes without a new request.
    messenger.AddBuddy("user7@chat.example.com", "/avatars/7.png");
    PostMeeting()->OnAvatarDownloaded("user1@chat.example.com");
    // User7's picture is already in the messenger at this point, so an unwanted refresh would show
    // up here.
    EXPECT_EQ(M().avatars.Get()[7].imagePath, "");
    PostMeeting()->OnAvatarDownloaded("user7@chat.example.com");
    EXPECT_EQ(M().avatars.Get()[7].imagePath, "/avatars/7.png");
    EXPECT_EQ(messenger.Calls().size(), 1u);
    // The request list is emptied by that refresh: later downloads wait for a new request.
    messenger.AddBuddy("mixedcase@chat.example.com", "/avatars/m.png");
    PostMeeting()->OnAvatarDownloaded("mixedcase@chat.example.com");
    EXPECT_EQ(M().avatars.Get()[0].imagePath, "");
    // Builds the list again without needing a download, so the picture added above now appears.
    PostMeeting()->RefreshLoginState();
    EXPECT_EQ(M().avatars.Get()[0].imagePath, "/avatars/m.png");

    // A hidden popup ignores downloads.
    PostMeeting()->CloseDialog();
    messenger.AddBuddy("user3@chat.example.com", "/avatars/3b.png");
    // Filled by hand so that the download counts as requested; the hidden popup is then the only
    // reason to ignore it.
    M().requestedJids = {"user3@chat.example.com"};
    PostMeeting()->OnAvatarDownloaded("user3@chat.example.com");
    EXPECT_EQ(M().avatars.Get()[3].imagePath, "/avatars/3.png");
}

TEST_F(PostMeetingPopup, WithoutMessengerEntriesCarryNamesOnly) {
    // Has to come before Show, which builds the avatar list. Without a messenger the three entries
    // remain, but no path is filled in and no JID is noted as requested.
    pt.SetMessenger(nullptr);
    Show(Meeting(2, false, 3));
    const auto avatars = M().avatars.Get();
    ASSERT_EQ(avatars.size(), 3u);
    for (const auto& a : avatars) EXPECT_EQ(a.imagePath, "");
    EXPECT_TRUE(M().requestedJids.empty());
}

}  // namespace
}  // namespace leave_flow_test
