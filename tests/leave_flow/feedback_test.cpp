/*
 * Takes the feedback dialog and the bad-experience dialog from being shown to what reaches the
 * host. In the host's call list, {1, 1} marks a shown feedback dialog, {2, 4} the positive answer,
 * {2, 5} the answer with issues and {2, 2} the close. Ratings are collected apart from these
 * events, in pt.Feedback(), so a test can tell an answer from a sent rating. Time moves only
 * through host.Advance, which drives the countdown.
 */
#include <gmock/gmock.h>

#include "leave_flow_fixture.h"

namespace leave_flow_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

class FeedbackDialog : public LeaveFlow {
protected:
    // A meeting ends with a feedback request pending.
    std::shared_ptr<hui::HUIWindow> OfferFeedback(int commentFlag = 1, const std::string& notice = "") {
        // The request has to be pending before the leave message arrives, because that message is
        // what turns it into a dialog; the window is looked up after the due work has run.
        PendFeedback("conf=42", commentFlag, notice);
        Leave("2");
        RunDue();
        return FeedbackWindow();
    }
    const std::vector<std::string>& Events() { return pt.LeaveMeeting().Calls(); }
};

TEST_F(FeedbackDialog, GreatSendsThePositiveRatingAndCloses) {
    auto window = OfferFeedback();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(hui::HUIWindow::KeyWindow(), window);
    ASSERT_TRUE(In(window, "feedback.great")->Click());
    RunDue();

    // The order is show, answer, close, so the answer is reported while the dialog still counts as
    // open.
    EXPECT_THAT(Events(), ElementsAre("feedback {1, 1}", "feedback {2, 4}", "feedback {2, 2}"));
    ASSERT_EQ(pt.Feedback().size(), 1u);
    // The text is the quality, two blanks, a line break and the detail that the host gave with its
    // request.
    EXPECT_EQ(pt.Feedback()[0].text, "GOOD  \r\nconf=42");
    EXPECT_EQ(pt.Feedback()[0].kind, 1);
    EXPECT_THAT(pt.Feedback()[0].fields, UnorderedElementsAre(Pair("quality", "GOOD"), Pair("email", "ada@example.com")));
    EXPECT_FALSE(Feedback()->IsFeedbackDialogVisible());

    // The countdown stopped with the close.
    host.Advance(40000);
    // 40 seconds is past the 30-second limit, so a countdown left running would have added a
    // second close event.
    EXPECT_EQ(Events().size(), 3u);
}

TEST_F(FeedbackDialog, GreatWithoutProfileSendsOnlyTheQuality) {
    // Without a profile the email field is left out, not sent empty.
    pt.SetUserProfile(nullptr);
    auto window = OfferFeedback();
    In(window, "feedback.great")->Click();
    ASSERT_EQ(pt.Feedback().size(), 1u);
    EXPECT_THAT(pt.Feedback()[0].fields, ElementsAre(Pair("quality", "GOOD")));
}

TEST_F(FeedbackDialog, NoAnswerClosesOnceAfterThirtySeconds) {
    auto window = OfferFeedback();
    // One second before the limit the dialog must still be there; the next second closes it.
    host.Advance(29000);
    EXPECT_TRUE(Feedback()->IsFeedbackDialogVisible());
    host.Advance(1000);
    EXPECT_FALSE(Feedback()->IsFeedbackDialogVisible());
    // Twice the limit again, to show that the close is reported once and the countdown does not
    // repeat.
    host.Advance(60000);
    EXPECT_THAT(Events(), ElementsAre("feedback {1, 1}", "feedback {2, 2}"));
}

TEST_F(FeedbackDialog, CloseButtonAndASecondShow) {
    auto first = OfferFeedback();
    // Uses up 20 of the first dialog's 30 seconds. The 29 seconds further down make 49 in all, so
    // the second dialog survives only if it has a countdown of its own.
    host.Advance(20000);
    FeedbackInformation info;
    Feedback()->ShowFeedbackDialog(info);
    EXPECT_TRUE(first->IsClosed());
    // The countdown starts again at 30.
    host.Advance(29000);
    EXPECT_TRUE(Feedback()->IsFeedbackDialogVisible());
    In(FeedbackWindow(), "feedback.close")->Click();
    EXPECT_FALSE(Feedback()->IsFeedbackDialogVisible());
    // Two shows but one close: replacing the first window is not reported as a close, and closing
    // by the button sends no rating.
    EXPECT_THAT(Events(), ElementsAre("feedback {1, 1}", "feedback {1, 1}", "feedback {2, 2}"));
    EXPECT_THAT(pt.Feedback(), IsEmpty());
}

TEST_F(FeedbackDialog, BringToFrontOfAClosedWindowIsIgnoredByTheToolkit) {
    auto window = OfferFeedback();
    Feedback()->CloseFeedbackDialog();
    // The manager still passes the request to the closed window, so the count rises by one, yet
    // the toolkit gives that window no key status.
    const int asked = window->KeyRequests();
    Feedback()->BringFeedbackDialogToFront();
    EXPECT_EQ(window->KeyRequests(), asked + 1);
    EXPECT_EQ(hui::HUIWindow::KeyWindow(), nullptr);
}

TEST_F(FeedbackDialog, HadIssuesOpensTheBadExperienceWhereTheFeedbackWasAsKeyWindow) {
    auto feedback = OfferFeedback();
    // Moves the window away from its default place, so that the position checked below can only
    // come from the feedback window.
    feedback->UserMove(100, 200);
    ASSERT_TRUE(In(feedback, "feedback.hadIssues")->Click());
    RunDue();

    EXPECT_THAT(Events(), ElementsAre("feedback {1, 1}", "feedback {2, 5}", "feedback {2, 2}"));
    EXPECT_FALSE(Feedback()->IsFeedbackDialogVisible());
    auto bad = BadExperienceWindow();
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->GetFrame().left, 100);
    EXPECT_EQ(bad->GetFrame().top, 200);
    EXPECT_EQ(hui::HUIWindow::KeyWindow(), bad);
    EXPECT_THAT(pt.Feedback(), IsEmpty());
}

TEST_F(FeedbackDialog, BadExperienceWithoutAFeedbackWindowStaysWhereTheToolkitPutIt) {
    FeedbackInformation info;
    Feedback()->ShowBadExperience(info);
    auto bad = BadExperienceWindow();
    ASSERT_NE(bad, nullptr);
    // With no feedback window to copy from, the dialog is centred across the 1920-wide screen.
    EXPECT_EQ(bad->GetFrame().left, (1920 - bad->GetFrame().Width()) / 2);
}

TEST_F(FeedbackDialog, SubmitEnablesForACheckOrAVisibleCharacter) {
    struct Case {
        const char* name;
        int check;  // -1 none
        std::string comment;
        bool enabled;
    };
    // Blanks, tabs and line breaks do not count as a comment, but one other character among them
    // does. A single checked problem is enough without any text.
    const Case cases[] = {{"Nothing", -1, "", false},
                          {"OnlyBlanks", -1, " \t\r\n ", false},
                          {"OneCheck", 3, "", true},
                          {"OneCharacter", -1, "  x\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeedbackInformation info;
        info.commentFlag = 1;
        Feedback()->ShowBadExperience(info);
        auto bad = BadExperienceWindow();
        ASSERT_NE(bad, nullptr);
        if (c.check >= 0) In(bad, "badExperience.problem" + std::to_string(c.check))->Click();
        if (!c.comment.empty()) In(bad, "badExperience.comment")->Type(c.comment);
        // The button state is read once the due work has run.
        RunDue();
        EXPECT_EQ(In(bad, "badExperience.submit")->IsEnabled(), c.enabled);
        // A disabled button refuses the click, so the result of Click must match the enabled
        // state.
        EXPECT_EQ(In(bad, "badExperience.submit")->Click(), c.enabled);
    }
}

TEST_F(FeedbackDialog, SubmitSendsTheCodesInTheirWrittenOrder) {
    struct Case {
        const char* name;
        std::vector<int> checks;
        std::string comment;
        std::string quality;
    };
    // The codes keep one fixed order, whatever the order of the clicks: 4 then 2 gives 8 before 2.
    // The comma after a code is written with it, so this pair ends in a comma while the full set
    // ends in a bare 1. A comment alone leaves nothing after the bar.
    const Case cases[] = {
        {"All", {0, 1, 2, 3, 4, 5}, "", "NOT GOOD|8,9,10,11,2,1"},
        {"OthersCannotHearMeAndAudio", {4, 2}, "", "NOT GOOD|8,2,"},
        {"OnlyAComment", {}, "  echo  ", "NOT GOOD|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ratings pile up over the cases, so each case checks for one more than before and reads
        // the last.
        const std::size_t before = pt.Feedback().size();
        FeedbackInformation info;
        info.detail = "conf=9";
        info.commentFlag = 1;
        Feedback()->ShowBadExperience(info);
        auto bad = BadExperienceWindow();
        for (int i : c.checks) In(bad, "badExperience.problem" + std::to_string(i))->Click();
        if (!c.comment.empty()) In(bad, "badExperience.comment")->Type(c.comment);
        ASSERT_TRUE(In(bad, "badExperience.submit")->Click());
        ASSERT_EQ(pt.Feedback().size(), before + 1);
        const auto& sent = pt.Feedback().back();
        EXPECT_EQ(sent.text, c.quality + "  \r\nconf=9");
        EXPECT_EQ(sent.fields.at("quality"), c.quality);
        EXPECT_EQ(sent.fields.at("email"), "ada@example.com");
        // Without a comment the field is absent, not empty.
        if (c.comment.empty()) {
            EXPECT_EQ(sent.fields.count("addComments"), 0u);
        } else {
            EXPECT_EQ(sent.fields.at("addComments"), c.comment);  // untrimmed
        }
        EXPECT_FALSE(Feedback()->IsBadExperienceVisible());
    }
}

TEST_F(FeedbackDialog, CommentFlagAndNoticeShapeTheDialog) {
    FeedbackInformation info;
    // Flag 0 leaves the comment box out; flag 2 below brings it back, as flag 1 does in the other
    // tests.
    info.commentFlag = 0;
    info.notice = "Your answers help us.";
    Feedback()->ShowBadExperience(info);
    auto bad = BadExperienceWindow();
    EXPECT_EQ(In(bad, "badExperience.comment"), nullptr);
    ASSERT_NE(In(bad, "badExperience.notice"), nullptr);
    EXPECT_EQ(In(bad, "badExperience.notice")->Text(), "Your answers help us.");

    info.commentFlag = 2;
    info.notice = "";
    Feedback()->ShowBadExperience(info);
    // The second show builds the dialog from the new information, so the window has to be looked
    // up again.
    bad = BadExperienceWindow();
    EXPECT_NE(In(bad, "badExperience.comment"), nullptr);
    EXPECT_EQ(In(bad, "badExperience.notice"), nullptr);

    // The close button closes without sending.
    In(bad, "badExperience.close")->Click();
    EXPECT_FALSE(Feedback()->IsBadExperienceVisible());
    EXPECT_THAT(pt.Feedback(), IsEmpty());
}

}  // namespace
}  // namespace leave_flow_test
