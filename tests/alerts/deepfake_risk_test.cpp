// Deepfake risk cards, one per participant, as the conference raises them.
#include <gmock/gmock.h>

#include "alert_world.h"

#include <fake_host/alert_fakes.h>
#include <hVideoUIVelum/AlertDialog/alert_dialog_text.h>
#include <hVideoUIVelum/AlertDialog/deepfake_risk_dialog.h>

namespace alerts_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Raises deepfake risk cards through the sink fetched from the fake host, then checks the windows
// on screen and the answers the fake logic recorded. A card reads its name, detail, status and
// badge availability from Logic().answers under the user id, so a test seeds that entry before
// showing the card. Later sink calls change the card that is already up. Pressing a button or
// closing the window finishes in posted tasks, so RunDue has to come before a check that the card
// is gone.
class DeepfakeRisk : public AlertWorld {
protected:
    DeepfakeRisk() { uui.NotifyApiCreated(uui::kUniversalUiApiTypeDeepfake); }
    uui::IUuiDeepfakeRiskDetectedDialogSink* Sink() {
        return uui.Deepfake().FirstSink()->GetRiskDetectedDialogSink();
    }
    fake_host::FakeRiskDetectedDialogLogic& Logic() { return uui.Deepfake().RiskLogic(); }
    // Gives null both for a missing node and for a hidden one. The name hides the base class's
    // window list, so the tests below write AlertWorld::Shown() when they mean windows.
    static hui::Node* Shown(const std::shared_ptr<hui::HUIWindow>& w, const char* id) {
        hui::Node* n = In(w, id);
        return n && n->IsShown() ? n : nullptr;
    }
    // Reports print the two values the other way round: {5, 2} here appears as {2, 5} in the
    // expected strings.
    const uui::ConfInstParam conf{5, 2};
};

TEST_F(DeepfakeRisk, TheNameIsEscapedInTheMarkupAndKeptInThePlainText) {
    Logic().answers[7] = {"Tom <&> Jerry", "80%", 0, 1};
    Sink()->ShowDeepfakeRiskDetected(conf, 7);
    auto w = OnlyShown();
    ASSERT_TRUE(w);
    const std::string tmpl = Res("LN_Deepfake_Risk_Desc_1161823");
    hui::Node* description = In(w, DeepfakeInfoTagView::kDescriptionId);
    // The name is escaped before the bold tags go round it, so its own characters become entities
    // while the tags stay markup.
    EXPECT_EQ(description->Get(hui::props::kText), FillTemplate(tmpl, "<b>Tom &lt;&amp;&gt; Jerry</b>"));
    // Accessibility text is not markup, so entities here would be read out to the user.
    EXPECT_EQ(In(w, DeepfakeInfoTagView::kInfoId)->Get(hui::props::kAccessibilityDescription),
              FillTemplate(tmpl, "Tom <&> Jerry"));
    EXPECT_EQ(Shown(w, DeepfakeInfoTagView::kBadgeId)->Text(), FillTemplate(Res("LN_Deepfake_Probability_1161823"), "80%"));

    // The node pointer taken earlier is read again, so the new name has to land in the existing
    // node.
    Sink()->UpdateRiskParticipantName(conf, 7, "A&B");
    EXPECT_EQ(description->Get(hui::props::kText), FillTemplate(tmpl, "<b>A&amp;B</b>"));
}

TEST_F(DeepfakeRisk, StatusChoosesRemoveOrLeaveAndEachReportsOnceThenCloses) {
    // Status 2 offers Remove and 0 offers Leave, with Ignore beside either. The first number of
    // the report tells which was pressed: 1 ignore, 2 remove, 3 leave.
    struct Case {
        int status;
        const char* button;
        const char* absent;
        std::string report;
    } cases[] = {
        {2, DeepfakeInfoTagView::kRemoveId, DeepfakeInfoTagView::kLeaveId, "OnRiskDialogButton(2, {2, 5}, 7)"},
        {0, DeepfakeInfoTagView::kLeaveId, DeepfakeInfoTagView::kRemoveId, "OnRiskDialogButton(3, {2, 5}, 7)"},
        {2, DeepfakeInfoTagView::kIgnoreId, DeepfakeInfoTagView::kLeaveId, "OnRiskDialogButton(1, {2, 5}, 7)"},
    };
    for (const Case& c : cases) {
        Logic().ClearReports();
        Logic().answers[7] = {"Ann", "", c.status, 1};
        Sink()->ShowDeepfakeRiskDetected(conf, 7);
        auto w = OnlyShown();
        ASSERT_TRUE(w);
        EXPECT_FALSE(Shown(w, c.absent));
        // Style(9) is a fallback outside the two expected values, so a button with no style fails
        // instead of matching by chance.
        EXPECT_EQ(Shown(w, DeepfakeInfoTagView::kIgnoreId)->PropOr(hui::BasicButton::kStyle, hui::BasicButton::Style(9)),
                  hui::BasicButton::Style(c.status == 2 ? 1 : 0));
        ASSERT_TRUE(Press(w, c.button));
        RunDue();  // the card closes in a posted task, silently
        // Exactly one entry: the close that follows a press must not add an ignore report of its
        // own.
        EXPECT_THAT(Logic().Reports(), ElementsAre(c.report));
        EXPECT_THAT(AlertWorld::Shown(), IsEmpty());
    }
}

TEST_F(DeepfakeRisk, TheBadgeNeedsADetailAndItsAvailability) {
    // Each user lacks one of the two conditions: 7 is available but has no detail, 8 has a detail
    // but is not available.
    Logic().answers[7] = {"Ann", "", 0, 1};
    Logic().answers[8] = {"Bob", "90%", 0, 0};
    Sink()->ShowDeepfakeRiskDetected(conf, 7);
    Sink()->ShowDeepfakeRiskDetected(conf, 8);
    auto cards = AlertWorld::Shown();
    ASSERT_EQ(cards.size(), 2u);  // two independent cards
    EXPECT_FALSE(Shown(cards[0], DeepfakeInfoTagView::kBadgeId));
    EXPECT_FALSE(Shown(cards[1], DeepfakeInfoTagView::kBadgeId));
    Sink()->UpdateRiskDetail(conf, 7, "60%");
    Sink()->UpdateRiskDetail(conf, 8, "60%");  // not available for this one
    EXPECT_TRUE(Shown(cards[0], DeepfakeInfoTagView::kBadgeId));
    EXPECT_FALSE(Shown(cards[1], DeepfakeInfoTagView::kBadgeId));
    // An empty detail takes the badge away again, although availability is unchanged.
    Sink()->UpdateRiskDetail(conf, 7, "");
    EXPECT_FALSE(Shown(cards[0], DeepfakeInfoTagView::kBadgeId));
    // Status is live too: going from 0 to 2 on an open card brings up Remove.
    Sink()->SetRiskEntryStatus(conf, 8, 2);
    EXPECT_TRUE(Shown(cards[1], DeepfakeInfoTagView::kRemoveId));
}

TEST_F(DeepfakeRisk, AUserCloseCountsAsIgnoreOnceAndACardStillUpIsNotRebuilt) {
    Sink()->ShowDeepfakeRiskDetected(conf, 7);
    auto w = OnlyShown();
    Sink()->ShowDeepfakeRiskDetected(uui::ConfInstParam{1, 1}, 7);  // still up: only its conference changes
    EXPECT_EQ(OnlyShown(), w);
    w->UserClose();
    RunDue();
    // The answer carries {1, 1}, the conference of the latest request, not the one the card was
    // opened with.
    EXPECT_THAT(Logic().Reports(), ElementsAre("OnRiskDialogButton(1, {1, 1}, 7)"));
}

TEST_F(DeepfakeRisk, UserIdZeroClosesEveryCardWithoutReports) {
    Sink()->ShowDeepfakeRiskDetected(conf, 7);
    Sink()->ShowDeepfakeRiskDetected(conf, 8);
    // User id 0 stands for all cards here, and closing by the conference is not a user's answer,
    // so nothing is reported.
    Sink()->CloseDeepfakeRiskDetected(conf, 0);
    RunDue();
    EXPECT_THAT(AlertWorld::Shown(), IsEmpty());
    EXPECT_THAT(Logic().Reports(), IsEmpty());
    Sink()->UpdateRiskDetail(conf, 7, "1%");  // unknown now: ignored
}

TEST_F(DeepfakeRisk, WithoutTheLogicTheCardShowsAnEmptyNameAndOnlyCloses) {
    uui.Deepfake().SetLogicsPresent(false);
    Sink()->ShowDeepfakeRiskDetected(conf, 7);
    auto w = OnlyShown();
    ASSERT_TRUE(w);
    EXPECT_FALSE(Shown(w, DeepfakeInfoTagView::kBadgeId));
    // With no status to read the card offers Leave, and the press has no logic to report to.
    ASSERT_TRUE(Press(w, DeepfakeInfoTagView::kLeaveId));
    RunDue();
    EXPECT_THAT(AlertWorld::Shown(), IsEmpty());
}

TEST_F(DeepfakeRisk, UninitClosesTheCardsAtOnce) {
    Sink()->ShowDeepfakeRiskDetected(conf, 7);
    hub->Uninit();
    // Tested before RunDue, so Uninit has to close the card itself and not leave it to a posted
    // task.
    EXPECT_THAT(AlertWorld::Shown(), IsEmpty());
    // The hub goes first and the queued tasks run afterwards, so none of them may depend on it.
    hub.reset();
    RunDue();
    EXPECT_THAT(Logic().Reports(), IsEmpty());
}

}  // namespace
}  // namespace alerts_test
