/*
 * Drives the leave-message form through its window: a request message opens it, typed input
 * decides whether submit is enabled, and a submit records the feedback and replaces the form with
 * a result that closes on a timer. The fixture's Ask sends the request and hands back the window
 * the tests click and type in. Time moves only when a test advances the host clock, so deadlines
 * can be checked to the millisecond. What was sent is read back from the fake application's
 * feedback list.
 */
#include <gmock/gmock.h>

#include <hPTUIVelum/LeaveMeeting/leave_msg_dialog_view.h>

#include "leave_flow_fixture.h"

namespace leave_flow_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

class LeaveMessageForm : public LeaveFlow {
protected:
    // The meeting side asks for the form, as the host relays it.
    std::shared_ptr<hui::HUIWindow> Ask(const std::string& text = "conf=7") {
        PTIPCKeyValue request{"IPC_SendFeedback_Key", text};
        Sink()->OnPTAppMessage(11, 0, &request);
        RunDue();
        // The close node marks the form, and the visibility check passes over hidden windows, so a
        // null result means that no form is showing.
        for (auto& w : hui::HUIWindow::LiveWindows())
            if (w->IsVisible() && In(w, "leaveMsg.close")) return w;
        return nullptr;
    }
    hui::Node* N(const std::shared_ptr<hui::HUIWindow>& w, const std::string& id) { return In(w, id); }
};

TEST(FeedbackEmail, Validity) {
    struct Case {
        std::string email;
        bool valid;
    };
    const Case cases[] = {{"a@b.c", true},       {"ada.l@example.co.uk", true}, {"@b.c", false}, {"a@b.c.", false},
                          {"a@.c", false},       {"abc", false},               {"a@bc", false}, {"a@b", false},
                          {"a@", false},         {"a.b@c", false},             {"", false}};
    for (const Case& c : cases) EXPECT_EQ(IsValidFeedbackEmail(c.email), c.valid) << "'" << c.email << "'";
}

TEST_F(LeaveMessageForm, OpensAsKeyWindowWithTheProfileEmailPrefilled) {
    auto w = Ask();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(hui::HUIWindow::KeyWindow(), w);
    EXPECT_EQ(N(w, "leaveMsg.email"), nullptr);  // shown only with contact
    N(w, "leaveMsg.contact")->Click();
    ASSERT_NE(N(w, "leaveMsg.email"), nullptr);
    EXPECT_EQ(N(w, "leaveMsg.email")->Get(hui::props::kText), "ada@example.com");
}

// The email counts only while the contact box is checked, and then an empty address is accepted
// although IsValidFeedbackEmail rejects it. An invalid one blocks submit and shows the error even
// when there is no comment.
TEST_F(LeaveMessageForm, SubmitEnablesForATrimmedCommentAndACheckedEmail) {
    struct Case {
        const char* name;
        std::string comment;
        bool contact;
        std::string email;
        bool enabled;
        bool error;
    };
    const Case cases[] = {
        {"BlankComment", " \r\n\t ", false, "", false, false},
        {"Comment", " ok ", false, "", true, false},
        {"ContactWithEmptyEmail", "ok", true, "", true, false},
        {"ContactWithValidEmail", "ok", true, "a@b.c", true, false},
        {"ContactWithInvalidEmail", "ok", true, "a@b", false, true},
        {"InvalidEmailWithoutComment", "", true, "@b.c", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the announcements of earlier cases, so the count below belongs to this case alone.
        hui::Environment::Instance().ClearCalls();
        auto w = Ask();
        if (!c.comment.empty()) N(w, "leaveMsg.comment")->Type(c.comment);
        if (c.contact) {
            N(w, "leaveMsg.contact")->Click();
            // Typing replaces the prefilled profile address, so ContactWithEmptyEmail really tests
            // an empty field.
            N(w, "leaveMsg.email")->Type(c.email);
        }
        host.RunPending();  // the idle announcement
        EXPECT_EQ(N(w, "leaveMsg.submit")->IsEnabled(), c.enabled);
        EXPECT_EQ(N(w, "leaveMsg.emailError") != nullptr, c.error);
        const auto spoken = hui::Environment::Instance().CallsNamed("NotifyAccessibilityMessage");
        if (c.error) {
            EXPECT_EQ(N(w, "leaveMsg.emailError")->Text(), Res("LN_Meeting_Feedback_Error_Label_124725"));
            EXPECT_EQ(N(w, "leaveMsg.email")->Get(hui::props::kBorder), hui::textError);
            ASSERT_EQ(spoken.size(), 1u);
            EXPECT_THAT(spoken[0].args, ElementsAre(Res("LN_Meeting_Feedback_Error_Label_124725")));
        } else {
            EXPECT_THAT(spoken, IsEmpty());
        }
    }
}

TEST_F(LeaveMessageForm, UncheckingContactClearsTheErrorAndDropsTheEmail) {
    auto w = Ask("M");
    N(w, "leaveMsg.comment")->Type("  Audio dropped  ");
    N(w, "leaveMsg.contact")->Click();
    N(w, "leaveMsg.email")->Type("broken@");
    EXPECT_FALSE(N(w, "leaveMsg.submit")->IsEnabled());
    N(w, "leaveMsg.contact")->Click();
    EXPECT_EQ(N(w, "leaveMsg.emailError"), nullptr);
    ASSERT_TRUE(N(w, "leaveMsg.submit")->Click());
    ASSERT_EQ(pt.Feedback().size(), 1u);
    // The text sent is the trimmed comment, two spaces, a line break and the text that came with
    // the request, here M.
    EXPECT_EQ(pt.Feedback()[0].text, "Audio dropped  \r\nM");
    // The typed address is left out once the box is unchecked, so the broken value neither blocks
    // submit nor gets sent.
    EXPECT_THAT(pt.Feedback()[0].fields, ElementsAre(Pair("quality", "Audio dropped")));
}

TEST_F(LeaveMessageForm, SubmitShowsTheResultAndClosesTwoSecondsLater) {
    auto w = Ask("");
    N(w, "leaveMsg.comment")->Type("Great call");
    N(w, "leaveMsg.contact")->Click();
    N(w, "leaveMsg.email")->Type("ada@example.org");
    ASSERT_TRUE(N(w, "leaveMsg.submit")->Click());
    ASSERT_EQ(pt.Feedback().size(), 1u);
    EXPECT_EQ(pt.Feedback()[0].text, "Great call  \r\n");
    EXPECT_EQ(pt.Feedback()[0].kind, 1);
    EXPECT_THAT(pt.Feedback()[0].fields,
                UnorderedElementsAre(Pair("quality", "Great call"), Pair("email", "ada@example.org")));
    EXPECT_EQ(N(w, "leaveMsg.comment"), nullptr);
    ASSERT_NE(N(w, "leaveMsg.result"), nullptr);
    EXPECT_EQ(N(w, "leaveMsg.result")->Text(), Res("LN_Setting_feedback_result_title_NewIM"));
    EXPECT_TRUE(N(w, "leaveMsg.result")->Get(hui::props::kFocused));
    // The close is due 2000 ms after submit, so the form must survive 1999 ms and go with the next
    // one.
    host.Advance(1999);
    EXPECT_TRUE(LeaveMessage()->IsDialogVisible());
    host.Advance(1);
    EXPECT_FALSE(LeaveMessage()->IsDialogVisible());
}

TEST_F(LeaveMessageForm, CloseBeforeTheAutoCloseAndASecondShow) {
    auto w = Ask();
    N(w, "leaveMsg.comment")->Type("x");
    N(w, "leaveMsg.submit")->Click();
    N(w, "leaveMsg.close")->Click();
    EXPECT_FALSE(LeaveMessage()->IsDialogVisible());
    host.Advance(3000);  // the pending close finds the window closed

    auto first = Ask();
    first->MakeKey();
    N(first, "leaveMsg.comment")->Type("y");
    N(first, "leaveMsg.submit")->Click();
    auto second = Ask();
    EXPECT_TRUE(first->IsClosed());
    // Runs well past the 2000 ms close that the first form's submit started; that close must not
    // hit the window that replaced it.
    host.Advance(5000);
    EXPECT_TRUE(second->IsVisible());
    // Both submits count, x and y: closing or replacing a form afterwards does not take its
    // feedback back.
    EXPECT_EQ(pt.Feedback().size(), 2u);
}

TEST_F(LeaveMessageForm, WithoutTheApplicationInterfaceSubmitKeepsTheForm) {
    auto w = Ask();
    N(w, "leaveMsg.comment")->Type("x");
    // Removed after the form has opened, so it is submit that meets the missing interface. The
    // form must then stay with its comment field instead of showing a result.
    pt.RemoveApiInterface();
    N(w, "leaveMsg.submit")->Click();
    EXPECT_NE(N(w, "leaveMsg.comment"), nullptr);
    EXPECT_THAT(pt.Feedback(), IsEmpty());
}

}  // namespace
}  // namespace leave_flow_test
