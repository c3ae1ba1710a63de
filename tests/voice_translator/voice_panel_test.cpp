// The voice-translator panel as a user meets it.
#include <hUI/html_text.h>
#include <hUI/mount.h>
#include <hVideoUIVelum/conf_voice_translation/conf_voice_translation_view.h>

#include "voice_fixture.h"

namespace {

using namespace voice_test;

class VoicePanelTest : public VoiceTest {
protected:
    // The caller owns the mounted tree, and letting go of it takes the panel down. Host answers
    // must be set before the mount, which reads them.
    std::unique_ptr<hui::MountedTree> Panel() { return hui::Mount(CConfVoiceTranslationView()); }
    // False for a node that is hidden and for one that was never built, so a test using it does
    // not depend on how the view leaves a section out.
    static bool Shown(hui::MountedTree& t, const std::string& id) {
        hui::Node* n = t.FindById(id);
        return n && n->IsShown();
    }
    // Other policies may be written as well, so only writes of the tip's own id are kept, in their
    // order.
    std::vector<vekbiz_fake::policy::Write> TipWrites() {
        std::vector<vekbiz_fake::policy::Write> out;
        for (const auto& w : host.PolicyWrites())
            if (w.id == kTranslateVoiceTipShownPolicy) out.push_back(w);
        return out;
    }
};

TEST_F(VoicePanelTest, SectionsFollowAvailability) {
    struct Case {
        int myVoice, live, forMe;
        bool feedback;
    };
    // The second case has live audio on without the own-voice feature, so the live notice must
    // stay away: it needs both. In the third both are on, and the notice shows.
    for (const Case c : {Case{1, 0, 1, true}, Case{0, 1, 0, false}, Case{1, 1, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.myVoice << c.live << c.forMe << c.feedback);
        api.SetAnswer("IsMyVoiceTranslationAvailable", c.myVoice);
        api.SetAnswer("IsLivePerformanceAudioOn", c.live);
        api.SetAnswer("IsTranslatorOnForMe", c.forMe);
        api.Info().feedbackEntrance = c.feedback;
        auto t = Panel();
        EXPECT_EQ(Shown(*t, "voice.panel.translate_voice"), c.myVoice == 1);
        EXPECT_EQ(Shown(*t, "voice.panel.live_info"), c.myVoice == 1 && c.live == 1);
        // The target picker may be missing when the own-voice section is, hence the check. Where
        // it exists, live performance audio disables it, as in the third case.
        if (hui::Node* target = t->FindById("voice.panel.my_voice_target")) {
            EXPECT_EQ(target->IsEnabled(), c.live == 0);
        }
        EXPECT_TRUE(Shown(*t, "voice.panel.listening"));
        EXPECT_TRUE(Shown(*t, "voice.panel.balance"));
        EXPECT_TRUE(Shown(*t, "voice.panel.voice_style"));
        EXPECT_FALSE(Shown(*t, "voice.panel.engine"));
        EXPECT_EQ(Shown(*t, "voice.panel.feedback"), c.feedback);
        // Stop and off exclude each other: exactly one of them shows, decided by whether the
        // translator runs for this user.
        EXPECT_EQ(Shown(*t, "voice.panel.stop"), c.forMe == 1);
        EXPECT_EQ(Shown(*t, "voice.panel.off"), c.forMe != 1);
    }
}

TEST_F(VoicePanelTest, ChoicesOnThePanelReachTheHost) {
    auto t = Panel();
    // Mounting makes calls of its own; clearing here leaves just those caused by the three
    // choices.
    api.ClearCalls();
    ASSERT_TRUE(t->FindById("voice.panel.listening")->Select(2));
    ASSERT_TRUE(t->FindById("voice.panel.my_voice_target")->Select(0));
    // The slider gives the original sound's share, so 0.75 reads 75% original and 25% translated,
    // and the host receives 0.75 itself.
    ASSERT_TRUE(t->FindById("voice.panel.balance")->Slide(0.75f));
    EXPECT_EQ(t->FindById("voice.panel.original_percent")->Text(), " 75%");
    EXPECT_EQ(t->FindById("voice.panel.translated_percent")->Text(), " 25%");
    EXPECT_EQ(HostCalls(), (Calls{"SetListeningLanguage(t1/0, 2)", "ReportUserAction(7)",
                                  "SetMyVoiceTargetLanguage(t1/0, 0)", "SetAudioBalance(t1/0, 0.75)"}));
    EXPECT_EQ(t->FindById("voice.panel.balance")->Get(hui::props::kLayoutPriority), 2);
}

// The stored policy is the only memory of the tip. It is unset at the first mount, so the popover
// opens and the policy is written.
TEST_F(VoicePanelTest, TheTranslateYourVoicePopoverOpensOnceAndIsRememberedThroughThePolicy) {
    auto t = Panel();
    hui::Node* heading = t->FindById("voice.panel.translate_voice");
    ASSERT_TRUE(heading && heading->Popover());
    EXPECT_EQ(heading->Get(hui::props::kPopoverWindowTitle), L("LN_Try_Translate_Your_Voice_1217446"));
    EXPECT_EQ(heading->Get(hui::props::kPopoverDirection), 10);
    ASSERT_TRUE(t->FindByText(L("LN_NEW_218632")));
    EXPECT_EQ(t->FindByText(L("LN_NEW_218632"))->Get(hui::props::kBadgeStyle), 9);
    EXPECT_TRUE(Model().translateVoiceTipShown.Get());
    // The write belongs to the opening, not to the close button: it is already there before the
    // click below, so a user who never closes the popover still sees it once.
    ASSERT_EQ(TipWrites().size(), 1u);
    EXPECT_EQ(TipWrites()[0].value, "true");
    // Its close button closes it.
    ASSERT_TRUE(t->FindById("voice.popover.close")->Click());
    EXPECT_FALSE(heading->Popover());

    // A later refresh reads the policy back: no second popover, no second write.
    auto again = Panel();
    EXPECT_FALSE(again->FindById("voice.panel.translate_voice")->Popover());
    Model().initializeState();
    EXPECT_FALSE(again->FindById("voice.panel.translate_voice")->Popover());
    EXPECT_EQ(TipWrites().size(), 1u);
}

TEST_F(VoicePanelTest, TheBannerShowsTheCoachmarkAndItsCloseCompletesIt) {
    auto& service = uui.Coachmark().Service();
    service.SetCoachmarks({fake_host::FakeCoachmarkService::Make(
        "voice_translator_panel", "New", "Try it &amp; see <b>now</b> <a href=\"javascript:alert(1)\">here</a>")});
    auto t = Panel();
    ASSERT_TRUE(Shown(*t, "voice.panel.banner"));
    // Mounting a visible banner reports it as shown once, before any user action.
    EXPECT_EQ(service.Calls(), (Calls{"OnCoachmarkShown(\"voice_translator_panel\")"}));
    hui::Node* close = t->FindById("voice.banner.close");
    // The close button has to say what it closes, so it carries title and description joined by a
    // space, with tags removed and "&amp;" read as "&".
    EXPECT_EQ(close->Get(hui::props::kAccessibilityDescription), "New Try it & see now here");
    // The description goes through the safe subset: a script link is plain text.
    for (const auto& seg : hui::HtmlSegmentsOf(*t->FindById("voice.banner.description"))) EXPECT_FALSE(seg.isLink);

    ASSERT_TRUE(close->Click());
    EXPECT_FALSE(Shown(*t, "voice.panel.banner"));
    // Close comes before complete, and both name the key that the host listed.
    EXPECT_EQ(service.Calls(), (Calls{"OnCoachmarkShown(\"voice_translator_panel\")",
                                      "CloseCoachmark(\"voice_translator_panel\")",
                                      "CompleteCoachmark(\"voice_translator_panel\")"}));
    // The host still lists it: a refresh brings it back and reports it shown again.
    Model().initializeState();
    EXPECT_TRUE(Shown(*t, "voice.panel.banner"));
    EXPECT_EQ(service.CallsOf("OnCoachmarkShown").size(), 2u);
}

// A screen reader hears the description as the banner shows it: markup
// gone, entities decoded, also after the host changes the coachmark.
TEST_F(VoicePanelTest, TheBannerDescriptionIsNamedByTheTextItShows) {
    struct Case {
        const char* description;
        const char* shown;
    };
    // In the second row "&#233;" becomes the two UTF-8 bytes of an e with an acute accent. The
    // escaped "&lt;b&gt;" must end as a visible "<b>", so tags are taken out before entities are
    // decoded; the other order would swallow it.
    const Case cases[] = {
        {"Hear the meeting in <b>your</b> language &amp; more.", "Hear the meeting in your language & more."},
        {"Caf&#233; &lt;b&gt; <a href=\"https://example.test/x\">opens</a> &quot;now&quot;", "Caf\xC3\xA9 <b> opens \"now\""},
        {"Plain words", "Plain words"},
    };
    auto& service = uui.Coachmark().Service();
    // The panel is mounted with a different text, so each row tests a change on a live banner and
    // not its first build.
    service.SetCoachmarks({fake_host::FakeCoachmarkService::Make("voice_translator_panel", "New", "first")});
    auto t = Panel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        service.SetCoachmarks({fake_host::FakeCoachmarkService::Make("voice_translator_panel", "New", c.description)});
        Model().initializeState();
        // Looked up again after each refresh, as a node kept from an earlier pass might have been
        // replaced.
        hui::Node* description = t->FindById("voice.banner.description");
        ASSERT_TRUE(description);
        EXPECT_EQ(description->Text(), c.shown);
        EXPECT_EQ(description->Get(hui::props::kAccessibilityName), c.shown);
    }
}

TEST_F(VoicePanelTest, WithoutTheServiceTheBannerOnlyHides) {
    // Puts the coachmark straight into the model, with no host behind it. The title is empty, so
    // its node is hidden and the close button's description is "Plain" with no leading space.
    Model().SetVoiceTranslatorPanelCoachmark(fake_host::FakeCoachmarkService::Make("k", "", "Plain"), "", "Plain");
    uui.Coachmark().RemoveService();
    api.SetInfo(MeetingInfo());
    // The banner is mounted alone with its own close callback, so the click can only clear the
    // visible flag.
    auto t = hui::Mount(CTrialBannerView(Model().coachmarkTitle, Model().coachmarkDescription,
                                         [this] { Model().coachmarkVisible.Set(false); }));
    EXPECT_FALSE(t->FindById("voice.banner.title")->IsShown());
    EXPECT_EQ(t->FindById("voice.banner.close")->Get(hui::props::kAccessibilityDescription), "Plain");
    EXPECT_TRUE(t->FindById("voice.banner.close")->Click());
    EXPECT_FALSE(Model().coachmarkVisible.Get());
}

TEST_F(VoicePanelTest, FeedbackButtonsShowTheAcceptedChoice) {
    // Only the upvote gets an accepting answer, so the downvote later in this test is refused.
    api.SetAnswer("SubmitThumbsUp", 1);
    auto t = Panel();
    hui::Node* up = t->FindById("voice.panel.thumbs_up");
    hui::Node* down = t->FindById("voice.panel.thumbs_down");
    EXPECT_EQ(up->Get(hui::props::kIcon), "upvote_icon_14x14.svg");
    EXPECT_EQ(up->Get(hui::props::kAccessibilityName), "Thumbs up, not selected");
    ASSERT_TRUE(up->Click());
    EXPECT_EQ(up->Get(hui::props::kIcon), "upvote_icon_14x14_primary.svg");
    EXPECT_EQ(up->Get(hui::props::kAccessibilityName), "Thumbs up, selected");
    EXPECT_EQ(down->Get(hui::props::kAccessibilityName), "Thumbs down, not selected");
    // Refused: nothing changes.
    ASSERT_TRUE(down->Click());
    EXPECT_EQ(down->Get(hui::props::kIcon), "downvote_icon_14x14.svg");
    EXPECT_EQ(up->Get(hui::props::kIcon), "upvote_icon_14x14_primary.svg");
    EXPECT_EQ(HostCalls("Submit"), (Calls{"SubmitThumbsUp(t1/0)", "SubmitThumbsDown(t1/0)"}));
}

TEST_F(VoicePanelTest, TheStopAreaStopsOnlyWhileTheTranslatorRuns) {
    auto t = Panel();
    api.ClearCalls();
    ASSERT_TRUE(t->FindById("voice.panel.stop")->Click());
    EXPECT_EQ(HostCalls(), (Calls{"StopVoiceTranslator(t1/0)", "ReportUserAction(5)"}));
    // The answer changes before the event is raised, because the panel has to follow the event
    // alone; no refresh is called here.
    api.SetAnswer("IsTranslatorOnForMe", 0);
    api.Raise([](auto& s) { s.OnAIInterpretationStop(); });
    EXPECT_FALSE(t->FindById("voice.panel.stop"));
    hui::Node* off = t->FindById("voice.panel.off");
    ASSERT_TRUE(off);
    EXPECT_EQ(off->Get(hui::props::kAccessibilityName), L("LN_Voice_Translator_Off_1217446"));
    api.ClearCalls();
    // The off area looks like a status and has no action, so a click on it must not send a second
    // stop.
    off->Click();
    EXPECT_EQ(HostCalls(), Calls{});
}

TEST_F(VoicePanelTest, ThePanelDisappearingTellsTheHost) {
    auto t = Panel();
    EXPECT_TRUE(api.CallsOf("NotifyPanelHidden").empty());
    // Releasing the tree is what makes the panel disappear. The host hears of it once, and not
    // while the panel is still mounted.
    t.reset();
    EXPECT_EQ(api.CallsOf("NotifyPanelHidden"), Calls{"NotifyPanelHidden(t1/0)"});
}

}  // namespace
