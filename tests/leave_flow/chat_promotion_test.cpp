/*
 * Follows the chat promotion window from show to close. The window is found by its start button in
 * the live window list, and its effects are read from the recorded tracking events and from the
 * calls on chatSink. A new window records sub-event 4000 and starting a chat records 168.
 */
#include <gmock/gmock.h>

#include <hEventTracker/event_track.h>

#include "leave_flow_fixture.h"

namespace leave_flow_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The name is compared first, so the property lookups, which throw on a missing key, run only for
// this event.
std::vector<std::string> SubEvents() {
    std::vector<std::string> out;
    for (const auto& e : EventTrack::RecordedEvents())
        if (e.name == "event 178" && e.properties.at("location") == "39" && e.properties.at("clientType") == "1")
            out.push_back(e.properties.at("subEvent"));
    return out;
}

class ChatPromotionTip : public LeaveFlow {
protected:
    // The recorded events are shared by the whole process, so leftovers of an earlier test must go
    // first.
    ChatPromotionTip() { EventTrack::ClearRecorded(); }
    std::shared_ptr<hui::HUIWindow> Tip() {
        for (auto& w : hui::HUIWindow::LiveWindows())
            if (w->IsVisible() && In(w, "promoteChat.start")) return w;
        return nullptr;
    }
};

TEST_F(ChatPromotionTip, ASecondShowOnlyBringsItForward) {
    ChatPromotion()->ShowPromoteChatDlg();
    RunDue();
    auto tip = Tip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(hui::HUIWindow::KeyWindow(), tip);
    EXPECT_EQ(tip->GetTitle(), Res("LN_IM_Chat_After_Meeting_332947"));

    FeedbackInformation info;
    // The feedback window is shown on top so that the second show has something to bring the tip
    // in front of.
    Feedback()->ShowFeedbackDialog(info);
    RunDue();
    ChatPromotion()->ShowPromoteChatDlg();
    EXPECT_EQ(hui::HUIWindow::KeyWindow(), tip);
    EXPECT_EQ(Tip(), tip);
    // Bringing the window forward records nothing; the one 4000 is from the first show.
    EXPECT_THAT(SubEvents(), ElementsAre("4000"));

    In(tip, "promoteChat.gotIt")->Click();
    EXPECT_FALSE(ChatPromotion()->IsDialogVisible());
    EXPECT_THAT(chatSink.Calls(), IsEmpty());
    ChatPromotion()->ShowPromoteChatDlg();
    // The old window is still held by tip, so a different pointer really means a new window.
    EXPECT_NE(Tip(), tip);
    EXPECT_THAT(SubEvents(), ElementsAre("4000", "4000"));
}

TEST_F(ChatPromotionTip, StartChatTellsTheHostRecordsAndCloses) {
    ChatPromotion()->ShowPromoteChatDlg();
    auto tip = Tip();
    std::vector<std::string> order;
    // The listener runs inside the sink call: one event and a visible window show that the sink is
    // told before 168 is recorded and before the window closes.
    chatSink.SetListener([&](const std::string& call) {
        order.push_back(call + " events=" + std::to_string(SubEvents().size()) + " shown=" +
                        (tip->IsVisible() ? "yes" : "no"));
    });
    In(tip, "promoteChat.start")->Click();
    EXPECT_THAT(order, ElementsAre("OnStartChat events=1 shown=yes"));
    EXPECT_THAT(SubEvents(), ElementsAre("4000", "168"));
    EXPECT_TRUE(tip->IsClosed());

    // Without a sink the event is still recorded.
    ChatPromotion()->SetSink(nullptr);
    ChatPromotion()->ShowPromoteChatDlg();
    In(Tip(), "promoteChat.start")->Click();
    EXPECT_THAT(SubEvents(), ElementsAre("4000", "168", "4000", "168"));
    EXPECT_EQ(chatSink.Calls().size(), 1u);
}

TEST_F(ChatPromotionTip, NoWindowNoEvent) {
    hui::HUIWindow::SetCreateFailsForTesting(true);
    // The show event depends on a created window, so a failed creation leaves no 4000 behind.
    ChatPromotion()->ShowPromoteChatDlg();
    EXPECT_FALSE(ChatPromotion()->IsDialogVisible());
    EXPECT_THAT(SubEvents(), IsEmpty());
}

}  // namespace
}  // namespace leave_flow_test
