// The host's AI-interpretation events on the model's sink.
#include <hUI/mount.h>
#include <hVideoUIVelum/conf_voice_translation/conf_voice_translation.h>
#include <hVideoUIVelum/conf_voice_translation/conf_voice_translation_view.h>

#include "voice_fixture.h"

namespace {

using namespace voice_test;
namespace uui = ns_hv_conf_universal_ui;

// Events go in through the fake api's Raise, the way the host delivers them, so they reach the
// sink the model set up. That is why the constructor runs Initialize before each test body.
class VoiceSinkTest : public VoiceTest {
protected:
    VoiceSinkTest() { Model().Initialize(); }
    void Raise(const std::function<void(uui::IAiInterpretationUniversalUiSink&)>& f) { api.Raise(f); }
    // Counts the host reads so far. The total is cumulative, so a test takes it before an event
    // and compares afterwards.
    std::size_t Refreshes() { return api.CallsOf("GetInterpretationInfo").size(); }
};

TEST_F(VoiceSinkTest, StartsStopsAndModeChangesRefreshEverything) {
    // The array needs the spelled-out std::function type because each lambda has a type of its
    // own; auto& becomes the sink interface only when Raise calls it.
    const std::function<void(uui::IAiInterpretationUniversalUiSink&)> events[] = {
        [](auto& s) { s.OnAIInterpretationStart(); },
        [](auto& s) { s.OnAIInterpretationStop(); },
        [](auto& s) { s.OnAIInterpretationSpeakerModeStart(); },
        [](auto& s) { s.OnAIInterpretationSpeakerModeStopWithReason(uui::UuiVoiceTranslationStopReason(3)); },
        [](auto& s) { s.OnLivePerformanceAudioStatusChanged(); },
    };
    for (const auto& event : events) {
        // The host's list grows by one name before each event, so the size check below fails
        // unless the model copied the list again; counting calls alone would not show that.
        api.Info().listeningLanguageNames.push_back("More");
        const std::size_t before = Refreshes();
        Raise(event);
        EXPECT_EQ(Refreshes(), before + 1);
        EXPECT_EQ(Model().listeningLanguages.Get().size(), api.Info().listeningLanguageNames.size());
    }
}

TEST_F(VoiceSinkTest, SpeakingLanguageChangesReReadOnlyTheSpeakingLanguages) {
    api.Info().speakingLanguageNames = {"Klingon"};
    api.Info().speakingLanguageIds = {12};
    api.Info().speakingIndex = 0;
    // These values are decoys. They differ from what the model already holds, so reading more than
    // the speaking languages would change the listening list, the voice styles or the translator
    // state checked at the end.
    api.Info().listeningLanguageNames = {"x"};
    api.Info().voiceStyleNames = {};
    api.SetAnswer("IsTranslatorOnForMe", 0);
    Raise([](auto& s) { s.OnAIInterpSpeakingLanguageChanged(); });
    EXPECT_EQ(Model().speakingLanguages.Get(), std::vector<std::string>{"Klingon"});
    api.Info().speakingLanguageNames = {"Vulcan", "Klingon"};
    api.Info().speakingIndex = 1;
    // The second form of the event carries numbers, yet the result comes from the host's info:
    // neither 99 nor 12345 shows up in the model. Moving Klingon from index 0 to 1 shows that the
    // names and the index are both read again.
    Raise([](auto& s) { s.OnMeetingAIInterpSpeakingLanguageChanged(7u, -1, 99, 12345); });
    EXPECT_EQ(Model().speakingLanguages.Get(), (std::vector<std::string>{"Vulcan", "Klingon"}));
    EXPECT_EQ(Model().speakingLanguageIndex.Get(), 1);
    // Still three listening languages, not the one set above, two voice styles instead of none,
    // and an active translator although the host would now answer 0.
    EXPECT_EQ(Model().listeningLanguages.Get().size(), 3u);
    EXPECT_EQ(Model().voiceStyles.Get().size(), 2u);
    EXPECT_TRUE(Model().translatorActive.Get());
}

TEST_F(VoiceSinkTest, ProgressSetsTheTimeAndItsSpokenForm) {
    Raise([](auto& s) { s.OnTestVoiceProgressChanged(0.4f, 75500, 190000); });
    // Milliseconds are cut to whole seconds before the split: 75500 gives 75, which is 1 minute
    // 15, and 190000 gives 190, which is 3 minutes 10. The spoken form uses the undivided 75 and
    // 190.
    EXPECT_EQ(Model().testVoiceTimeText.Get(), "01:15 / 03:10");
    EXPECT_EQ(Model().testVoiceProgressAccessibilityText.Get(), "Playback progress, 75 of 190 seconds");
    EXPECT_FLOAT_EQ(Model().testVoiceProgress.Get(), 0.4f);
    EXPECT_EQ(Model().testVoiceTotalMs, 190000);
    Raise([](auto& s) { s.OnTestVoiceProgressChanged(0.f, 0, 0); });
    EXPECT_EQ(Model().testVoiceTimeText.Get(), "00:00 / 00:00");
    // Counts the host should never send wrap as 32-bit seconds but never overflow the text.
    Raise([](auto& s) { s.OnTestVoiceProgressChanged(1.f, -5000, 1LL << 62); });
    // -5000 ms is -5 s, which wraps to 4294967291, or 71582788 minutes and 11 seconds. The total's
    // seconds keep their low 32 bits, 3539053051, or 58984217 minutes and 31 seconds. The minutes
    // simply take more than two digits.
    EXPECT_EQ(Model().testVoiceTimeText.Get(), "71582788:11 / 58984217:31");
}

TEST_F(VoiceSinkTest, AStopMovesTheFocusToTheStopButtonOnTheNextTurnOnlyWhenAsked) {
    auto panel = hui::Mount(CConfVoiceTranslationView());
    hui::Node* stop = panel->FindById("voice.panel.stop");
    ASSERT_TRUE(stop);
    // The model finds the button by this runtime id, which mounting the panel has filled in.
    // Without it the focus move has no target.
    ASSERT_EQ(Model().stopTranslatorViewId.Get(), stop->RuntimeId());
    auto focusCalls = [] { return hui::Environment::Instance().CallsNamed("FocusToView").size(); };

    Raise([](auto& s) { s.OnTestVoiceStarted(); });
    EXPECT_TRUE(Model().testVoicePlaying.Get());
    EXPECT_EQ(Model().testVoiceButtonIcon.Get(), "player_pause_voice.svg");
    Raise([](auto& s) { s.OnTestVoiceStopped(); });
    EXPECT_FALSE(Model().testVoicePlaying.Get());
    EXPECT_EQ(Model().testVoiceTimeText.Get(), "00:00 / 00:00");
    EXPECT_EQ(Model().testVoiceProgressAccessibilityText.Get(), "Playback progress, 0 of 0 seconds");
    // Handling the stop only posts the focus move, so the button gains focus when the loop runs
    // and not inside the event.
    EXPECT_FALSE(stop->IsFocused());
    host.RunPending();
    EXPECT_TRUE(stop->IsFocused());
    EXPECT_EQ(focusCalls(), 1u);

    // A stop the model asked for without focus keeps it; the next stop moves it again.
    Model().StopTestVoice(false);
    Raise([](auto& s) { s.OnTestVoiceStopped(); });
    host.RunPending();
    EXPECT_EQ(focusCalls(), 1u);
    // The request covers a single stop. Handling it leaves the flag true, so the following stop
    // brings the count to 2.
    EXPECT_TRUE(Model().focusStopAfterTestVoice);
    Raise([](auto& s) { s.OnTestVoiceStopped(); });
    host.RunPending();
    EXPECT_EQ(focusCalls(), 2u);

    // Without a stop button nothing is focused; with the model gone, the posted move does nothing.
    Model().stopTranslatorViewId.SetWithoutNotify(std::string());
    Raise([](auto& s) { s.OnTestVoiceStopped(); });
    host.RunPending();
    EXPECT_EQ(focusCalls(), 2u);
    Model().stopTranslatorViewId.SetWithoutNotify(stop->RuntimeId());
    // The order matters: the stop is raised while the model lives so that a move is queued, then
    // the panel and the model go before the loop runs. From the reset on, stop points into a
    // destroyed tree and must not be used.
    Raise([](auto& s) { s.OnTestVoiceStopped(); });
    panel.reset();
    CVoiceTranslationDataModel::ReleaseInstance();
    host.RunPending();
    EXPECT_EQ(focusCalls(), 2u);
}

TEST_F(VoiceSinkTest, PauseAndResumeAnnounceTheButton) {
    Raise([](auto& s) { s.OnTestVoicePaused(); });
    EXPECT_TRUE(Model().testVoicePaused.Get());
    EXPECT_EQ(Model().testVoiceButtonIcon.Get(), "player_play_voice.svg");
    EXPECT_EQ(Model().testVoiceButtonAccessibilityName.Get(), L("LN_AX_Play_Voice_961527"));
    // Raised between the two announcements so that only the second has progress to read: 3000 and
    // 9000 ms become 3 of 9 seconds. The progress event itself speaks nothing.
    Raise([](auto& s) { s.OnTestVoiceProgressChanged(0.5f, 3000, 9000); });
    Raise([](auto& s) { s.OnTestVoiceResumed(); });
    EXPECT_FALSE(Model().testVoicePaused.Get());
    EXPECT_EQ(Model().testVoiceButtonIcon.Get(), "player_pause_voice.svg");
    // An announcement joins the button's new name, the progress text if there is one, and the word
    // for button with commas. Exactly two entries are expected, one for each change of state.
    EXPECT_EQ(Spoken(), (std::vector<std::string>{
                            L("LN_AX_Play_Voice_961527") + ", " + L("button"),
                            L("LN_AX_Pause_Voice_961527") + ", Playback progress, 3 of 9 seconds, " + L("button")}));
}

TEST_F(VoiceSinkTest, ResourceAudioTypeAndFeedbackEvents) {
    Raise([](auto& s) { s.OnVoiceResourceReadyChanged(true); });
    EXPECT_TRUE(Model().voiceResourceReady.Get());
    Model().voiceResourceDownloading.Set(true);
    // The host's answer now contradicts the ready state set above. The download event must
    // therefore end the downloading state and ask the host again, not assume that the resource is
    // ready.
    api.SetAnswer("IsVoiceResourceReady", 0);
    Raise([](auto& s) { s.OnAIInterpretationVoiceResourceDownloaded({1, 2}); });
    EXPECT_FALSE(Model().voiceResourceDownloading.Get());
    EXPECT_FALSE(Model().voiceResourceReady.Get());
    conf.DefaultInst().Users().Myself().SetAudioType(1);
    // The event carries no audio type; the model reads it from the user, where 1 counts as joined
    // by telephone.
    Raise([](auto& s) { s.OnMyAudioTypeChanged(); });
    EXPECT_TRUE(Model().joinedByTelephone.Get());
    Raise([](auto& s) { s.OnHideFeedbackEntrance(); });
    EXPECT_FALSE(Model().feedbackEntranceVisible.Get());
    const std::size_t before = api.Calls().size();
    Raise([](auto& s) {
        s.OnVoiceTranslatorEngineUpdated(Vek::CStringT<char>("Azure"), 1, Vek::CStringT<char>("bad\nline"), 0);
    });
    // An engine update must not cause a single call to the host, whatever its texts hold, here
    // even a line break.
    EXPECT_EQ(api.Calls().size(), before);
}

TEST_F(VoiceSinkTest, ASinkWithoutItsModelDoesNothing) {
    // Called directly, since this sink is not the one the fake host raises events on. Each handler
    // must cope with the null model.
    HuiAIInterpretationUniversalUiSink orphan(nullptr);
    orphan.OnAIInterpretationStart();
    orphan.OnTestVoiceStopped();
    orphan.OnTestVoicePaused();
    orphan.OnTestVoiceProgressChanged(1.f, 1, 1);
    orphan.OnHideFeedbackEntrance();
    // Runs whatever a handler might have posted, so a late effect would also show in the checks
    // below.
    host.RunPending();
    EXPECT_TRUE(Model().feedbackEntranceVisible.Get());
    EXPECT_TRUE(Spoken().empty());
}

}  // namespace
