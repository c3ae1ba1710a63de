// The voice-translation model as the host's AI-interpretation interface feeds it.
#include <cmath>
#include <limits>

#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hui_video_mgr_hub.h>
#include <hVideoUIVelum/conf_voice_translation/conf_voice_translation.h>
#include <hVideoUIVelum/meeting_component/voice_translation/meeting_voice_translation_manager.h>

#include "voice_fixture.h"

namespace {

using namespace voice_test;
namespace uui = ns_hv_conf_universal_ui;

using VoiceModelTest = VoiceTest;

// Answers and info are set before the refresh, since initializeState copies the host's values at
// the moment it runs.
TEST_F(VoiceModelTest, ARefreshReadsLanguagesIndicesAndFlags) {
    host.SeedBool(kTranslateVoiceTipShownPolicy, true);
    api.SetAnswer("IsLivePerformanceAudioOn", 1);
    api.Info().feedbackStatus = uui::UuiVoiceTranslationFeedbackStatus(2);
    api.Info().infoFlag = true;
    CVoiceTranslationDataModel& m = Model();
    m.initializeState();

    // A keyed id shows the localised name; an id without a key keeps the host's name.
    EXPECT_EQ(m.speakingLanguages.Get(), (std::vector<std::string>{L("LN_Interpretation_Language_English_73504"), "Klingon"}));
    EXPECT_EQ(m.listeningLanguages.Get(),
              (std::vector<std::string>{L("LN_Interpretation_Language_English_73504"),
                                        L("LN_Interpretation_Language_Japanese_73504"), "Esperanto"}));
    // The info carries no id list for these names. English and Japanese stand at the same
    // positions as listening ids 0 and 2, which give their localised names.
    EXPECT_EQ(m.myVoiceTargetLanguages.Get(),
              (std::vector<std::string>{L("LN_Interpretation_Language_English_73504"),
                                        L("LN_Interpretation_Language_Japanese_73504")}));
    EXPECT_EQ(m.voiceStyles.Get(), (std::vector<std::string>{"Calm", "Bright"}));
    EXPECT_EQ(m.speakingLanguageIndex.Get(), 1);
    EXPECT_EQ(m.listeningLanguageIndex.Get(), 1);
    EXPECT_EQ(m.myVoiceTargetLanguageIndex.Get(), 1);
    EXPECT_TRUE(m.myVoiceTranslationAvailable.Get());
    EXPECT_TRUE(m.livePerformanceAudioOn.Get());
    EXPECT_TRUE(m.translateVoiceTipShown.Get());
    EXPECT_TRUE(m.feedbackEntranceVisible.Get());
    EXPECT_TRUE(m.interpretationInfoFlag.Get());
    EXPECT_EQ(static_cast<int>(m.feedbackStatus.Get()), 2);
    EXPECT_EQ(m.stopTranslatorText.Get(), L("LN_Stop_Voice_Translator_961527"));
    EXPECT_EQ(static_cast<int>(m.stopTranslatorStyle.Get()), 6);
    EXPECT_TRUE(m.translatorActive.Get());
    EXPECT_FALSE(m.joinedByTelephone.Get());
    // The engine list is filled even while its selector stays hidden, so the engine index can be
    // set without the selector.
    EXPECT_EQ(m.voiceEngines.Get().size(), 4u);
    EXPECT_FALSE(m.voiceEngineSelectorVisible.Get());
    // Reading the host writes nothing back.
    EXPECT_EQ(HostCalls(), Calls{});
    EXPECT_TRUE(host.PolicyWrites().empty());
}

// Traced by position: 2 gives Japanese, 5 keeps "b", 14 gives Arabic, 15 keeps "d", 9 gives
// Italian, and "f" is the sixth name against five ids. The result has as many entries as there are
// names, so no names give an empty list whatever the ids.
TEST_F(VoiceModelTest, LanguageNamesFollowTheirIdsPositionByPosition) {
    const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f"};
    // 5, 10, 12, 13 and 15 or more have no key; a name past the ids keeps its host name.
    const std::vector<LTT::LTTLanguageID> ids = {2, 5, 14, 15, 9};
    const auto out = CVoiceTranslationDataModel::LocaliseLanguageNames(names, ids);
    EXPECT_EQ(out, (std::vector<std::string>{L("LN_Interpretation_Language_Japanese_73504"), "b", L("LN_Arabic_367863"),
                                             "d", L("LN_Italian_358927"), "f"}));
    EXPECT_TRUE(CVoiceTranslationDataModel::LocaliseLanguageNames({}, ids).empty());
}

// The order of the checks matters because several flags can be set together. In the first row both
// forMe and myVoice are 1, and the title about the own voice wins over the one for the listener.
TEST_F(VoiceModelTest, TheFirstStatusRowThatHoldsWins) {
    struct Row {
        int forMe, myVoice, forOthers, secondary;
        const char* title;
        bool subtitle, box, stop;
    };
    // Rows three and four differ only in which of the two flags for others is set, and both must
    // give the same title. The row with nothing but forOthers has no stop button, as the user's
    // own translator is not running.
    const Row rows[] = {
        {1, 1, 0, 0, "LN_Your_Voice_Being_Translated_1217446", true, true, true},
        {0, 0, 1, 0, "LN_Voice_Translator_On_For_Others_961527", false, true, false},
        {1, 0, 1, 0, "LN_Voice_Translator_On_For_You_And_Others_1217446", false, true, true},
        {1, 0, 0, 1, "LN_Voice_Translator_On_For_You_And_Others_1217446", false, true, true},
        {1, 0, 0, 0, "LN_Voice_Translator_On_For_You_961527", true, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.title);
        api.SetAnswer("IsTranslatorOnForMe", r.forMe);
        api.SetAnswer("IsMyVoiceBeingTranslated", r.myVoice);
        api.SetAnswer("IsTranslatorOnForOthers", r.forOthers);
        api.SetAnswer("IsTranslatorOnForOthersSecondary", r.secondary);
        Model().initializeState();
        EXPECT_EQ(Model().statusTitle.Get(), L(r.title));
        EXPECT_EQ(Model().statusSubtitleVisible.Get(), r.subtitle);
        EXPECT_EQ(Model().speakingLanguageBoxVisible.Get(), r.box);
        EXPECT_EQ(Model().popupStopButtonVisible.Get(), r.stop);
        // Translation for others alone does not make the translator active: the second row has
        // forOthers 1 but forMe and myVoice 0, so the expected value is false.
        EXPECT_EQ(Model().translatorActive.Get(), r.forMe == 1 || r.myVoice == 1);
    }
}

TEST_F(VoiceModelTest, TheSubtitleNamesTheLanguageEscaped) {
    Model().initializeState();
    // Listening index 1 leads to id 2, which has a localised name. The host's own "Japanese
    // (host)" must not appear.
    EXPECT_EQ(Model().statusSubtitle.Get(), "Translating participants to " + L("LN_Interpretation_Language_Japanese_73504"));
    // A host name without a key goes into the markup escaped.
    api.Info().listeningLanguageNames[2] = "<a href=\"javascript:x\">E&E</a>";
    // Index 2 leads to id 13, which has no key, so the host's raw name is used. The angle brackets
    // and the ampersand are escaped while the double quotes stay as they are.
    api.Info().listeningIndex = 2;
    Model().initializeState();
    EXPECT_EQ(Model().statusSubtitle.Get(),
              "Translating participants to &lt;a href=\"javascript:x\"&gt;E&amp;E&lt;/a&gt;");
    // Index 0 (and one past the ids) names nothing.
    api.Info().listeningIndex = 0;
    Model().initializeState();
    EXPECT_EQ(Model().statusSubtitle.Get(), "Translating participants to ");
    api.Info().listeningIndex = 7;
    Model().initializeState();
    EXPECT_EQ(Model().statusSubtitle.Get(), "Translating participants to ");
    // The own voice's row names its target through the listening ids.
    api.SetAnswer("IsMyVoiceBeingTranslated", 1);
    Model().initializeState();
    EXPECT_EQ(Model().statusSubtitle.Get(), "You are being translated to " + L("LN_Interpretation_Language_Japanese_73504"));
}

TEST_F(VoiceModelTest, TheCoachmarkIsFoundByKeyAndComesBackAfterAClose) {
    auto& service = uui.Coachmark().Service();
    // The wanted coachmark stands second and its key has text before and after
    // "voice_translator_panel". The search must therefore go past the first entry and match on
    // part of the key, not on equality.
    service.SetCoachmarks({fake_host::FakeCoachmarkService::Make("other", "x", "y"),
                           fake_host::FakeCoachmarkService::Make("mac.voice_translator_panel.v2", "New", "Try <b>it</b>")});
    Model().initializeState();
    EXPECT_TRUE(Model().coachmarkPresent.Get());
    EXPECT_TRUE(Model().coachmarkVisible.Get());
    EXPECT_EQ(Model().coachmarkTitle.Get(), "New");
    EXPECT_EQ(Model().coachmarkDescription.Get(), "Try <b>it</b>");
    EXPECT_EQ(Model().coachmark.key.str(), "mac.voice_translator_panel.v2");
    // Closing changes visibility alone. The host still lists the coachmark, so the next refresh
    // shows it again.
    Model().coachmarkVisible.Set(false);
    Model().initializeState();
    EXPECT_TRUE(Model().coachmarkVisible.Get());

    // Once the host stops listing the key, the texts are emptied as well, so an old title cannot
    // linger behind a hidden banner.
    service.SetCoachmarks({fake_host::FakeCoachmarkService::Make("other", "x", "y")});
    Model().initializeState();
    EXPECT_FALSE(Model().coachmarkPresent.Get());
    EXPECT_FALSE(Model().coachmarkVisible.Get());
    EXPECT_EQ(Model().coachmarkTitle.Get(), "");
    EXPECT_EQ(Model().coachmarkDescription.Get(), "");

    service.SetCoachmarks({fake_host::FakeCoachmarkService::Make("voice_translator_panel", "T", "D")});
    // The list set just above holds a matching key, but without the service the model cannot reach
    // it and has to end up hidden.
    uui.Coachmark().RemoveService();
    Model().initializeState();
    EXPECT_FALSE(Model().coachmarkVisible.Get());
}

// The host's engine name must match an entry exactly, case included: "azure" in lower case falls
// back to 0, as do an empty and an unknown name.
TEST_F(VoiceModelTest, TheEngineIndexIsTheHostsEngineOrTheFirst) {
    const std::pair<const char*, int> cases[] = {{"Azure", 1}, {"mediator-s2s", 3}, {"azure", 0}, {"", 0}, {"Other", 0}};
    for (const auto& [engine, index] : cases) {
        SCOPED_TRACE(engine);
        api.SetVoiceEngine(engine);
        // Index 2 is the expected result of none of the rows, so a refresh that left the index
        // alone would fail. Setting it without notifying keeps the choice from going out to the
        // host.
        Model().voiceEngineIndex.SetWithoutNotify(2);
        Model().initializeState();
        EXPECT_EQ(Model().voiceEngineIndex.Get(), index);
    }
    // A null interface is a permitted argument and selects the first engine.
    Model().InitializeVoiceEngineSelector(nullptr, CVoiceTranslationDataModel::GetConfInstParam());
    EXPECT_EQ(Model().voiceEngineIndex.Get(), 0);
}

// Each choice sends its setter and then a report whose code depends on whether the popup shows:
// speaking 6 or 10, listening 7 or 9, stopping 5 or 11. The visibility that counts is that of the
// manager handed out by the hub, so the popup is opened through it.
TEST_F(VoiceModelTest, ChoicesReachTheHostWithTheActionCodeOfThePopupsVisibility) {
    host.StartLibrary();
    Model().Initialize();
    api.ClearCalls();
    IHUVoiceTranslationMgr* mgr = HUIClientMgr::getInstance()->GetVideoMgrHub()->GetVoiceTranslationMgr();
    ASSERT_TRUE(mgr);

    Model().speakingLanguageIndex = 0;
    Model().listeningLanguageIndex = 2;
    Model().StopTranslation();
    mgr->DoShowWindow(0);  // its popup refreshes the model from the host
    ASSERT_TRUE(mgr->IsWindowVisible());
    // The refresh has put both indices back to 1, the host's value, so 0 and 2 are real changes
    // again and are sent a second time.
    Model().speakingLanguageIndex = 0;
    Model().listeningLanguageIndex = 2;
    Model().StopTranslation();
    // The own voice's target and the engine send their setter with no action report after it.
    Model().myVoiceTargetLanguageIndex = 0;
    Model().voiceEngineIndex = 3;
    Model().voiceEngineIndex = 9;  // past the list: nothing
    const Calls expected = {"SetSpeakingLanguage(t1/0, 0)", "ReportUserAction(6)", "SetListeningLanguage(t1/0, 2)",
                            "ReportUserAction(7)", "StopVoiceTranslator(t1/0)", "ReportUserAction(5)",
                            "SetSpeakingLanguage(t1/0, 0)", "ReportUserAction(10)", "SetListeningLanguage(t1/0, 2)",
                            "ReportUserAction(9)", "StopVoiceTranslator(t1/0)", "ReportUserAction(11)",
                            "SetMyVoiceTargetLanguage(t1/0, 0)", "SetVoiceEngine(t1/0, \"mediator-s2s\")"};
    EXPECT_EQ(HostCalls(), expected);
}

// A running sample would still be in the old voice, so a new style stops it. The stop that follows
// a style choice must leave the focus flag false, or the focus would leave the style control.
TEST_F(VoiceModelTest, AVoiceStyleChoiceStopsTheTestVoiceWithoutMovingTheFocus) {
    Model().Initialize();
    api.ClearCalls();
    Model().voiceStyleIndex = 1;
    EXPECT_EQ(HostCalls(), (Calls{"SetVoiceStyle(t1/0, 1)", "ReportUserAction(8)", "StopTestVoice(t1/0)"}));
    EXPECT_FALSE(Model().focusStopAfterTestVoice);
}

TEST_F(VoiceModelTest, TheTestVoicePlaysTheChosenStylesVoice) {
    Model().Initialize();
    api.ClearCalls();
    api.SetAnswer("IsVoiceResourceReady", 1);
    // Style 1 maps to the second voice of the table, 42. Setting it silently keeps SetVoiceStyle
    // and its report out of the expected calls.
    Model().voiceStyleIndex.SetWithoutNotify(1);
    EXPECT_EQ(Model().GetCurrentVoiceIndex(), 42);
    Model().StartTestVoice();
    Model().PauseTestVoice();
    Model().ResumeTestVoice();
    Model().StopTestVoice(true);
    Model().CheckVoiceResourceReady();
    EXPECT_TRUE(Model().voiceResourceReady.Get());
    EXPECT_EQ(HostCalls(), (Calls{"StartTestVoice(t1/0, 42)", "PauseTestVoice(t1/0)", "ResumeTestVoice(t1/0)",
                                  "StopTestVoice(t1/0)", "IsVoiceResourceReady(t1/0, 42)"}));

    // A style past the voice list has no voice: nothing plays and nothing is ready.
    api.ClearCalls();
    // The table has two voices, so style 2 gives -1. No call may go out with that index, and the
    // ready flag, true from the step above, has to fall back to false.
    Model().voiceStyleIndex.SetWithoutNotify(2);
    EXPECT_EQ(Model().GetCurrentVoiceIndex(), -1);
    Model().StartTestVoice();
    Model().CheckVoiceResourceReady();
    EXPECT_FALSE(Model().voiceResourceReady.Get());
    EXPECT_EQ(HostCalls(), Calls{});
    // Style 0 is a valid position, but without the voice interface the lookup still gives -1.
    conf.DefaultInst().SetTranslationVoiceAPI(nullptr);
    Model().voiceStyleIndex.SetWithoutNotify(0);
    EXPECT_EQ(Model().GetCurrentVoiceIndex(), -1);
}

// The status and the spoken message change only after the host's answer. With no answer set the
// submit is refused, so the status stays 0 and nothing is announced.
TEST_F(VoiceModelTest, FeedbackCountsOnlyWhenTheHostAcceptsIt) {
    Model().initializeState();
    Model().SubmitThumbsUpFeedback();
    EXPECT_EQ(static_cast<int>(Model().feedbackStatus.Get()), 0);
    EXPECT_TRUE(Spoken().empty());
    api.SetAnswer("SubmitThumbsUp", 1);
    api.SetAnswer("SubmitThumbsDown", 1);
    Model().SubmitThumbsUpFeedback();
    EXPECT_EQ(static_cast<int>(Model().feedbackStatus.Get()), 1);
    // A later accepted vote replaces the earlier one: the status goes from 1 to 2 instead of
    // holding both.
    Model().SubmitThumbsDownFeedback();
    EXPECT_EQ(static_cast<int>(Model().feedbackStatus.Get()), 2);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"thumbs up, selected", "thumbs down, selected"}));
}

// The balance is the original sound's share and the translated one gets the rest. Values are
// clamped to 0 through 1, with NaN taken as 0, and numbers are padded to three places so the
// labels keep their width. Each share is rounded by itself: 0.125 gives 12.5 and 87.5, shown as
// 13% and 88%, which together make 101.
TEST_F(VoiceModelTest, PercentLabelsAndIconsOverBalances) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float balance;
        const char *original, *translated;
        bool originalMuted, translatedMuted;
    };
    const Case cases[] = {
        {0.3f, " 30%", " 70%", false, false},  {0.f, "  0%", "100%", true, false},
        {0.125f, " 13%", " 88%", false, false}, {1.f, "100%", "  0%", false, true},
        {-4.f, "  0%", "100%", true, false},    {7.5f, "100%", "  0%", false, true},
        {nan, "  0%", "100%", true, false},     {inf, "100%", "  0%", false, true},
        {-inf, "  0%", "100%", true, false},
    };
    Model().Initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        // From the host and from the slider alike.
        api.Info().audioBalance = c.balance;
        Model().initializeState();
        EXPECT_EQ(Model().originalVolumeText.Get(), c.original);
        EXPECT_EQ(Model().translatedVolumeText.Get(), c.translated);
        // Moves the balance to a value that no row uses, without notifying, so the assignment
        // below is a change and the labels are worked out again.
        Model().audioBalance.SetWithoutNotify(0.5f);
        Model().audioBalance = c.balance;
        EXPECT_EQ(Model().originalVolumeText.Get(), c.original);
        EXPECT_EQ(Model().translatedVolumeText.Get(), c.translated);
        EXPECT_EQ(Model().originalVolumeIcon.Get(), c.originalMuted ? "_VelumIcon_VolumeMute" : "_VelumIcon_VolumeUp");
        EXPECT_EQ(Model().translatedVolumeIcon.Get(), c.translatedMuted ? "_VelumIcon_VolumeMute" : "_VelumIcon_VolumeUp");
    }
    // The host hears the clamped share.
    api.ClearCalls();
    // The clamp comes before the send: 3 goes out as 1.
    Model().audioBalance = 3.f;
    EXPECT_EQ(HostCalls("SetAudioBalance"), Calls{"SetAudioBalance(t1/0, 1)"});
}

// Every operation here must cope with a null interface. What was read earlier stays, so the model
// keeps the last known meeting instead of emptying itself.
TEST_F(VoiceModelTest, AModelThatLosesItsInterfaceChangesNothing) {
    Model().Initialize();
    uui.SetAiInterpretApi(nullptr);
    api.Info().listeningLanguageNames = {"x"};
    api.SetAnswer("IsTranslatorOnForMe", 0);
    api.ClearCalls();
    Model().initializeState();
    Model().RefreshSpeakingLanguage();
    Model().listeningLanguageIndex = 0;
    Model().voiceStyleIndex = 1;
    Model().StartTestVoice();
    Model().SubmitThumbsUpFeedback();
    Model().StopTranslation();
    Model().NotifyVoiceTranslationPanelHide();
    Model().CheckVoiceResourceReady();
    // Takes the unfiltered list, since even the reads that HostCalls leaves out must not reach the
    // old interface.
    EXPECT_EQ(api.Calls(), Calls{});
    // The old interface now has one listening name and says the translator is off; three names and
    // an active translator prove it was not read again.
    EXPECT_EQ(Model().listeningLanguages.Get().size(), 3u);
    EXPECT_TRUE(Model().translatorActive.Get());
    EXPECT_FALSE(Model().voiceResourceReady.Get());
    // The labels depend only on the balance, so they keep working without a host.
    Model().audioBalance = 0.f;
    EXPECT_EQ(Model().originalVolumeText.Get(), "  0%");
}

// Registration has to be checked on the interface itself. Comparing its address with registeredApi
// is not enough, because a new interface can sit at the old address with an empty sink set.
TEST_F(VoiceModelTest, TheSinkJoinsEachNewInterfaceEvenAtTheOldAddress) {
    Model().initializeState();
    ASSERT_TRUE(api.IsRegistered(Model().sink.get()));
    // A second refresh on the same interface must not add the sink twice, or each event would
    // arrive twice.
    Model().initializeState();
    EXPECT_EQ(api.GetSinksOwner().Sinks().size(), 1u);
    // A new meeting's interface: a fresh sink set, possibly where the old one was.
    api.GetSinksOwner().RemoveSink(Model().sink.get());
    Model().initializeState();
    EXPECT_TRUE(api.IsRegistered(Model().sink.get()));
    fake_host::FakeAiInterpretApi next;
    uui.SetAiInterpretApi(&next);
    Model().initializeState();
    EXPECT_TRUE(next.IsRegistered(Model().sink.get()));
    EXPECT_EQ(Model().registeredApi, &next);
    // The model leaves the interface it is on when it goes.
    const auto* sink = Model().sink.get();
    CVoiceTranslationDataModel::ReleaseInstance();
    EXPECT_FALSE(next.IsRegistered(sink));
    // The fake named next is local to this test, so the host gets the fixture's interface back
    // before next goes out of scope.
    uui.SetAiInterpretApi(&api);
}

TEST_F(VoiceModelTest, SpeakingLanguagesAloneAndTheTelephone) {
    Model().initializeState();
    api.Info().speakingLanguageNames = {"Klingon"};
    api.Info().speakingLanguageIds = {12};
    api.Info().speakingIndex = 0;
    api.Info().listeningLanguageNames = {"x"};
    // Only the speaking side is read again. The host now has one listening name, but the model
    // keeps its three until a full refresh.
    Model().RefreshSpeakingLanguage();
    EXPECT_EQ(Model().speakingLanguages.Get(), std::vector<std::string>{"Klingon"});
    EXPECT_EQ(Model().speakingLanguageIndex.Get(), 0);
    EXPECT_EQ(Model().listeningLanguages.Get().size(), 3u);

    conf.DefaultInst().Users().Myself().SetAudioType(1);
    EXPECT_TRUE(Model().IsJoinByTelephone());
    // With no own user there is no audio type to ask for, and the answer is false.
    conf.DefaultInst().Users().SetMyself(nullptr);
    EXPECT_FALSE(Model().IsJoinByTelephone());
}

}  // namespace
