// The audio page and its advanced page, mounted and used as a user would.
#include <functional>
#include <memory>

#include <hUI/environment.h>
#include <hUI/indicators.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hResString.h>

#include <fake_host/universal_ui_fakes.h>
#include <veklib/veklib_fake.h>

#include "../audio_model/audio_model_fixture.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/setting_panel_audio.h"
#include "hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h"

namespace audio_test {
namespace {

using S = std::vector<std::string>;

// Expected texts are looked up by key like the page's own strings, so a test names a key and not a
// wording.
std::string Res(const char* key) { return hResString::LoadResString(key); }

class AudioPageTest : public AudioModelTest {
public:
    // The mounted page, null until Show runs. Tests that show the page twice reset it in between,
    // because assigning over a live tree would mount the new page before the old one is destroyed.
    std::unique_ptr<hui::MountedTree> tree;

    void SetUp() override {
        AudioModelTest::SetUp();
        // The flag is put back quietly, so a value left by an earlier test cannot open the
        // advanced page at the next mount and no watcher runs during setup.
        m.advancedPageOpen.SetWithoutNotify(false);
        // Two devices of each kind leave something to switch to: DeviceRowsSelectAndSlide moves
        // from the first speaker and microphone to s2 and m2.
        Dev().SetSpeakerDevices({{"s1", "Speaker 1", 1, 0}, {"s2", "Speaker 2", 0, 0}});
        Dev().SetMicDevices({{"m1", "Mic 1", 1, 0}, {"m2", "Mic 2", 0, 0}});
        Dev().SetRingerDevices({{"r1", "Ring 1", 1, 0}, {"r2", "Ring 2", 0, 0}});
        Dev().SetSpatialAudioSupported(true);
        Dev().SetInputChannels(4, std::bitset<32>());
        // The host reports multi-channel input as on, so the first flip of that toggle must send
        // SetMultiChannelInputOn(false), as the control table expects.
        Audio().SetAnswer("IsMultiChannelInputOn", 1);
        conf.DefaultInst().Context().SetUSBDevicePromptSupported(true);
    }
    void TearDown() override {
        // The page goes first, while the model and fakes it is bound to are still in the state the
        // test left; the base fixture cleans up after it.
        tree.reset();
        AudioModelTest::TearDown();
    }
    // Mounts one variant of the page and selects it in the model. The closing Clear drops whatever
    // mounting and selecting recorded, so Calls and Events afterwards hold just what the test
    // itself causes.
    void Show(bool inMeeting = false) {
        tree = hui::Mount(SettingPanelAudio(inMeeting));
        m.OnSelect();
        host.Advance(0);
        Clear();
    }
    // Returns the first match that is shown, so a row that exists but is hidden gives nullptr just
    // like a missing one. Tests rely on this to check that a row is hidden. A structural node is
    // matched by its id but not by its text.
    hui::Node* Node(const std::string& idOrText) {
        for (hui::Node* n : tree->FindAll([&](const hui::Node& x) {
                 return x.Id() == idOrText || (!x.IsStructural() && x.Text() == idOrText);
             }))
            if (n->IsShown()) return n;
        return nullptr;
    }
    // The control of a row found by its id or text.
    hui::Node* Control(const std::string& row, const char* kind) {
        hui::Node* n = Node(row);
        if (!n) return nullptr;
        if (n->Kind() == kind) return n;
        // Climbs from the label and searches below each ancestor, so the nearest enclosing group
        // that holds the wanted kind wins. A row without such a control would yield a neighbour's
        // instead, so pass a kind that the row really has.
        for (hui::Node* p = n; p; p = p->Parent())
            if (hui::Node* c = p->FindByKind(kind)) return c;
        return nullptr;
    }
};

// Runs the same table against either variant of the page; the two tests below differ just in the
// flag. The rows share one mounted page, so what one row changes is still in force for the next.
void RunControlTable(AudioPageTest& page, bool inMeeting) {
    AudioPageTest& self = page;
    struct Case {
        const char* name;
        std::function<bool(AudioPageTest&)> act;
        S calls;
        S events;
    };
    // Flips the toggle from its current value, so the value in the expected call also pins the
    // starting state: spatial audio starts off and sends true. A missing control or a refused
    // change gives false, which ends the run at the ASSERT.
    const auto toggle = [](std::string row) {
        return [row](AudioPageTest& t) {
            hui::Node* c = t.Control(row, "Toggle");
            return c && c->SetOn(!c->Get(hui::props::kOn));
        };
    };
    // The order matters. "original sound" picks profile 2 before the high-fidelity box is used,
    // and "noise removal" picks profile 1 before the noise level is chosen. Live performance,
    // which disables the mode radios in MicrophoneModesFollowAvailabilityAndLivePerformance, comes
    // last.
    const Case cases[] = {
        {"spatial audio", toggle("setting.item.SpeakerSpatialAudio"), {"SetSpatialAudioOn(true)"}, {"68:true"}},
        {"input channels", toggle("setting.item.AudioInputChannels"), {"SetMultiChannelInputOn(false)"}, {}},
        {"headset buttons", toggle(Res("LN_HUIST_Automatically_Sync_Headset_Buttons_819462")),
         {"SetHeadsetButtonSyncOn(true)"}, {"73"}},
        {"sync on air", [](auto& t) { return t.Node("setting.item.AudioSyncOnAir")->SetStatus(1); }, {"SetSyncOnAirOn(true)"}, {"74"}},
        {"original sound", [](auto& t) { return t.Node("setting.item.AudioProfileOriginalMusicians")->Click(); },
         {"SetAudioProfile(2)"}, {"67"}},
        {"high fidelity", [](auto& t) { return t.Control(Res("LN_HighFidelityMusicMode_180322"), "Checkbox")->SetStatus(1); },
         {"SetHighFidelityMusicModeOn(true)"}, {}},
        {"noise removal", [](auto& t) { return t.Node("setting.item.AudioProfileNoiseRemoval")->Click(); },
         {"SetAudioProfile(1)"}, {"67"}},
        {"noise level", [](auto& t) { return t.Node("setting.item.AudioNoiseSuppressionLevel")->Select(2); },
         {"SetOptimizedAudioLevel(2)"}, {"64", "58"}},
        {"separate ringer", toggle("setting.item.SpeakerSeparateRinger"),
         {"SetSeparateRingerDeviceOn(true)", "SelectRingerDevice(\"r1\")"}, {"58"}},
        {"live performance", toggle("setting.item.AudioProfileLivePerformance"), {"EnableLivePerformanceAudio(true)"}, {}},
    };
    self.Show(inMeeting);
    for (const auto& c : cases) {
        self.Clear();
        const std::string at = std::string(c.name) + (inMeeting ? " (meeting)" : "");
        ASSERT_TRUE(c.act(self)) << at;
        self.host.Advance(0);
        const auto& calls = self.Calls();
        // Host calls are only looked for, so additional calls are tolerated, while the events must
        // match exactly in number and order. A doubled telemetry event therefore fails the row,
        // but a further query to the host does not.
        for (const auto& call : c.calls)
            EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << at << ": " << call;
        EXPECT_EQ(self.Events(), c.events) << at;
    }
}

TEST_F(AudioPageTest, EachControlReachesTheModelAndTheHost) { RunControlTable(*this, false); }
TEST_F(AudioPageTest, EachControlReachesTheModelAndTheHostInTheMeetingWindow) { RunControlTable(*this, true); }

TEST_F(AudioPageTest, DeviceRowsSelectAndSlide) {
    Show();
    // Dropdowns and sliders are taken by their position in the tree: index 0 belongs to the
    // speaker and index 1 to the microphone. A new one placed above them would shift these
    // indexes.
    auto dropdowns = tree->FindAll([](const hui::Node& n) { return n.Kind() == "Dropdown"; });
    ASSERT_GE(dropdowns.size(), 2u);
    ASSERT_TRUE(dropdowns[0]->Select(2));  // speakers: current, system, other
    EXPECT_EQ(CallsOf("SelectSpeakerDevice"), (S{"SelectSpeakerDevice(\"s2\", \"Speaker 2\")"}));
    ASSERT_TRUE(dropdowns[1]->Select(2));
    EXPECT_EQ(CallsOf("SelectMicDevice"), (S{"SelectMicDevice(\"m2\", \"Mic 2\")"}));
    auto sliders = tree->FindAll([](const hui::Node& n) { return n.Kind() == "Slider"; });
    ASSERT_GE(sliders.size(), 2u);
    // Forgets the two device selections, so the event check at the end counts the slides alone.
    Clear();
    ASSERT_TRUE(sliders[0]->Slide(0.5f));
    ASSERT_TRUE(sliders[1]->Slide(0.25f));
    // The slider's fraction is scaled to 255 before the adjustment: 0.5 gives 127.5 for the
    // speaker and 0.25 gives 63.75 for the microphone.
    EXPECT_EQ(CallsOf("SetSpeakerVolume"), (S{"SetSpeakerVolume(" + Num(AdjustVolumeForPercentDisplay(127.5f)) + ")"}));
    EXPECT_EQ(CallsOf("SetMicVolume"), (S{"SetMicVolume(" + Num(AdjustVolumeForPercentDisplay(63.75f)) + ")"}));
    EXPECT_EQ(Events(), (S{"58", "58"}));
}

TEST_F(AudioPageTest, TelemetryIdsModulesAndPageIdsPerVariant) {
    for (bool inMeeting : {false, true}) {
        Show(inMeeting);
        hui::Node* live = Control("setting.item.AudioProfileLivePerformance", "Toggle");
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(live->Get(hui::props::kTelemetryId), "oihn17i5");
        EXPECT_EQ(live->Get(hui::props::kTelemetryModule), inMeeting ? 6 : 4);
        // The scroll view carries its id outside the meeting window only; settings search refers
        // to the page by that id.
        EXPECT_EQ(tree->FindById("audio.scrollView") != nullptr, !inMeeting);
        EXPECT_EQ(Node(Res("LN_Topbar_Menu_Speaker_181267"))->Get(hui::props::kTypography), inMeeting ? 21 : 18);
        hui::Node* manage = Node(Res("LN_Manage_467888"));
        ASSERT_NE(manage, nullptr);
        manage->Click();
        // The number after the colon tells the variants apart: "66:1" comes from the meeting
        // window and "66:0" from the other one.
        EXPECT_EQ(Events(), (S{std::string("66:") + (inMeeting ? "1" : "0")}));
        EXPECT_FALSE(hui::EffectiveDarkMode(*tree->FindByKind("ScrollView")));
        tree.reset();
    }
}

TEST_F(AudioPageTest, SpeakerTestButtonAndMeterThroughAWholeTest) {
    Show();
    // The label before the first run uses the key with a small "s". After a stop the page uses the
    // key with a capital "S", so the two lookups in this test are not interchangeable.
    hui::Node* button = Node(Res("Test speaker"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Click());
    hui::Node* stop = Node(Res("LN_HUIST_Stop_Playing_819462"));
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->Get(hui::props::kIcon), "_VelumIcon_Stop");
    EXPECT_EQ(stop->Get(hui::props::kAccessibilityHelp), Res("LN_HUIST_Sample_Music_Playing_819462"));
    EXPECT_NE(Node(Res("LN_HUIST_Sample_Music_Playing_819462")), nullptr) << "the caption shows";
    // The meter is reached through the stop button's parent, so the two must stay within the same
    // group.
    hui::Node* meter = stop->Parent()->FindByKind("BlockProgress");
    ASSERT_NE(meter, nullptr);
    // One sample level per colour: 7 is green, 2 is yellow and 0 is red. The exact thresholds
    // between them are not pinned here.
    const struct {
        unsigned level;
        const char* fill;
    } bands[] = {{7, hui::iconColorGreen}, {2, hui::iconColorYellow}, {0, hui::iconColorRed}};
    for (const auto& b : bands) {
        // The level is raised with the handle of the running test, read again on each round, and a
        // tick passes before the colour is checked.
        Audio().RaiseSpeakerLevel(b.level, m.SpeakerTestHandle());
        Tick();
        EXPECT_EQ(hui::BlockProgressColors(*meter).fill, b.fill) << b.level;
    }
    // The node found before the ticks is used again, so the page has to keep the same button node
    // while the meter changes.
    ASSERT_TRUE(stop->Click());
    EXPECT_NE(Node(Res("Test Speaker")), nullptr) << "after a stop the label is the second key";
    EXPECT_FALSE(m.IsSpeakerTestRunning());
}

TEST_F(AudioPageTest, MicrophoneTestButtonThroughRecordAndPlay) {
    Show();
    ASSERT_TRUE(Node(Res("LN_HUIST_Test_Microphone_819462"))->Click());
    hui::Node* stopRecording = Node(Res("Stop Recording"));
    ASSERT_NE(stopRecording, nullptr);
    EXPECT_EQ(stopRecording->Get(hui::props::kIcon), "_VelumIcon_Stop");
    // Nobody clicks stop: after 61 ticks the recording has ended by itself and playback has begun.
    Tick(61);
    hui::Node* playing = Node(Res("LN_HUIST_Stop_Playing_819462"));
    ASSERT_NE(playing, nullptr);
    EXPECT_NE(Node(Res("LN_HUIST_Recording_Playing_819462")), nullptr) << "the recording caption";
    // The end of playback comes from the audio side. The button must be idle again straight away,
    // with no tick in between.
    Audio().RaiseMicTestEnd();
    hui::Node* idle = Node(Res("LN_HUIST_Test_Microphone_819462"));
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->Get(hui::props::kIcon), "_VelumIcon_Record");
    EXPECT_EQ(Node(Res("LN_HUIST_Recording_Playing_819462")), nullptr);
}

TEST_F(AudioPageTest, MicrophoneModesFollowAvailabilityAndLivePerformance) {
    // Original sound is the last radio, so its description also counts the modes on offer: "2 of
    // 2" here, and "3 of 3" once flag 251 adds personalized isolation.
    const std::string text2of2 = "2 of 2";
    Show();
    hui::Node* original = Node("setting.item.AudioProfileOriginalMusicians");
    EXPECT_EQ(original->Get(hui::props::kAccessibilityDescription), text2of2);
    EXPECT_EQ(Node("setting.item.AudioProfilePersonalizedIsolation"), nullptr) << "hidden while unavailable";
    // Mode 4 is forced on the model while its radio is hidden. The noise level row must stay,
    // which shows that the page does not switch to the details of a mode it cannot offer.
    m.micMode.value.SetWithoutNotify(4);
    EXPECT_NE(Node("setting.item.AudioNoiseSuppressionLevel"), nullptr) << "mode 4 unavailable changes no detail";
    // The model outlives the tree, so the mode is put back before the page is shown a second time.
    m.micMode.value.SetWithoutNotify(1);
    tree.reset();

    conf.DefaultInst().Context().SetFlag(251, true);
    Show();
    EXPECT_EQ(Node("setting.item.AudioProfileOriginalMusicians")->Get(hui::props::kAccessibilityDescription),
              "3 of 3");
    EXPECT_NE(Node("setting.item.AudioProfilePersonalizedIsolation"), nullptr);
    EXPECT_EQ(Node("setting.item.AudioLivePerformanceWarning"), nullptr);
    // Here the switch takes effect at once. The next test covers the case where a window asks
    // first.
    ASSERT_TRUE(Control("setting.item.AudioProfileLivePerformance", "Toggle")->SetOn(true));
    EXPECT_NE(Node("setting.item.AudioLivePerformanceWarning"), nullptr);
    EXPECT_FALSE(tree->FindByKind("RadioButtonGroup")->IsEnabled());
    EXPECT_FALSE(Node("setting.item.AudioProfileOriginalMusicians")->Click()) << "radios disabled";
}

TEST_F(AudioPageTest, LivePerformanceWindowClosesWhenTheRecordingWindowOpens) {
    conf.DefaultInst().Context().SetFlag(251, true);
    SystemStatisticsRecord twoCores;
    // With the processor count set to two, turning live performance on opens a window that waits
    // for an answer. The count is set before the page is shown.
    twoCores.cpuCores = 2;
    conf.DefaultInst().Video().SetSystemStatistics(twoCores);
    Show();
    ASSERT_TRUE(Control("setting.item.AudioProfileLivePerformance", "Toggle")->SetOn(true));
    ASSERT_TRUE(helper.liveDialog.Window());
    EXPECT_FALSE(tree->FindByKind("RadioButtonGroup")->IsEnabled()) << "modes wait for the outcome";
    // The host's voice-recording window opens (the page's own record button
    // is disabled with the modes while the window waits for an answer).
    m.SetManualRecordWndIsShowing(1);
    // Closing the window this way counts as not accepting: the toggle falls back to off and the
    // model's value stays false. The toggle is read with a default of true, so a missing value
    // would fail as well.
    EXPECT_FALSE(helper.liveDialog.Window());
    EXPECT_FALSE(Control("setting.item.AudioProfileLivePerformance", "Toggle")->PropOr(hui::props::kOn, true));
    EXPECT_FALSE(m.livePerformance.value.Get());
}

TEST_F(AudioPageTest, PersonalizedIsolationTextsAndEvents) {
    conf.DefaultInst().Context().SetFlag(251, true);
    struct Case {
        const char* name;
        bool smart, prompt, recorded;
        const char* visibleText;
        // A null text means that the case checks its button and event but no visible wording.
        const char* button;
        int event;
    };
    // A recording that already exists moves the event up by one, 60 to 61 and 69 to 70, because
    // the button then updates and does not create. The prompt flag takes the smart case to the
    // settings link and event 71.
    const Case cases[] = {
        {"no smart recognition", false, false, false, "LN_HUIST_Create_Recording_Further_819462",
         "setting.item.AudioPersonalizedRecord", 60},
        {"no smart recognition, recorded", false, false, true, "LN_PSE_Descripton_631613",
         "setting.item.AudioPersonalizedRecord", 61},
        {"smart recognition", true, false, false, "LN_HUIST_Create_Smart_Voice_Recording_986294",
         "setting.item.AudioSmartCreateRecording", 69},
        {"smart recognition, recorded", true, false, true, "LN_HUIST_Create_Smart_Voice_Recording_986294",
         "setting.item.AudioSmartUpdateRecording", 70},
        {"smart prompt", true, true, false, nullptr, "setting.item.AudioSmartSettingsLink", 71},
    };
    for (bool inMeeting : {false, true})
        for (const auto& c : cases) {
            const std::string at = std::string(c.name) + (inMeeting ? " (meeting)" : "");
            // Both flags are written on every round, since values from the previous case would
            // otherwise remain.
            conf.DefaultInst().Context().SetFlag(910, c.smart);
            conf.DefaultInst().Context().SetFlag(912, c.prompt);
            Audio().SetVoicePrintRecorded(1, c.recorded);
            // The host answers with profile 4 so that the personalized isolation details are on
            // the page when it is shown.
            Audio().SetAnswer("GetAudioProfile", 4);
            // The previous case left the recording window marked as showing, so the mark is
            // cleared before the next mount.
            m.SetManualRecordWndIsShowing(0);
            Show(inMeeting);
            if (c.visibleText) {
                EXPECT_NE(Node(Res(c.visibleText)), nullptr) << at;
            }
            hui::Node* button = Node(c.button);
            ASSERT_NE(button, nullptr) << at;
            // A link is activated through ClickLink and the buttons through Click; the settings
            // link of the last case is the one that takes the first path.
            const bool acted = button->Kind() == "Link" ? button->ClickLink() : button->Click();
            ASSERT_TRUE(acted) << at;
            EXPECT_EQ(Events(), (S{std::to_string(c.event) + ":" + (inMeeting ? "1" : "0")})) << at;
            if (c.event != 71) {
                EXPECT_EQ(m.recordingWindow.Get(), 1) << at << ": the recording window is showing";
            }
            tree.reset();
        }
}

TEST_F(AudioPageTest, RingerRowsFollowTheSeparateRingerOption) {
    Show();
    EXPECT_EQ(Node(Res("LN_NoAvailableDevices_22574")), nullptr);
    // Counts shown sliders only, so the ringer's volume row adds to the count just when it is
    // visible: two at first, three once a ringer device is present.
    auto ringerSliders = [&] {
        return tree->FindAll([](const hui::Node& n) { return n.Kind() == "Slider" && n.IsShown(); }).size();
    };
    EXPECT_EQ(ringerSliders(), 2u) << "speaker and microphone only";
    Dev().SetRingerDevices({});
    ASSERT_TRUE(Control("setting.item.SpeakerSeparateRinger", "Toggle")->SetOn(true));
    EXPECT_NE(Node(Res("LN_NoAvailableDevices_22574")), nullptr);
    Dev().SetRingerDevices({{"r1", "Ring 1", 1, 0}});
    // The ringer list is read into the model again after the fake's devices change; the third
    // slider is expected only then.
    m.InitRingers();
    EXPECT_EQ(ringerSliders(), 3u);
}

TEST_F(AudioPageTest, AdvancedPageOpensWithFocusAndGoesBack) {
    Show();
    // Focus requests made while the page was first shown are dropped, so the last FocusToView
    // found below comes from opening the advanced page.
    hui::Environment::Instance().ClearCalls();
    ASSERT_TRUE(Node("setting.item.AudioAdvancedEntry")->Click());
    host.Advance(0);
    EXPECT_NE(tree->FindById("audio.advanced"), nullptr);
    EXPECT_TRUE(m.advancedPageOpen.Get());
    auto focus = hui::Environment::Instance().CallsNamed("FocusToView");
    ASSERT_FALSE(focus.empty());
    // The last request counts: focus goes to the title inside the advanced page, both named by the
    // ids the helper holds.
    EXPECT_EQ(focus.back().args, (S{helper.advancedPageId.Get(), helper.advancedTitleId.Get()}));

    ASSERT_TRUE(Node("setting.item.AudioAdvancedEchoCancel")->FindByKind("Dropdown")->Select(2));
    EXPECT_EQ(CallsOf("SetEchoCancellationLevel"), (S{"SetEchoCancellationLevel(2)"}));
    ASSERT_TRUE(Control(Res("LN_Reset_USB_Prompt_1066648"), "Toggle")->SetOn(true));
    EXPECT_EQ(CallsOf("SetUSBDevicePromptOn"), (S{"SetUSBDevicePromptOn(true)"}));

    hui::Environment::Instance().ClearCalls();
    hui::Node* back = tree->FindByKind("IconButton");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->Click());
    host.Advance(0);
    EXPECT_FALSE(m.advancedPageOpen.Get());
    EXPECT_NE(tree->FindById("audio.scrollView"), nullptr);
    // Nothing has cleared the events since Show, so this covers opening the page, both changes on
    // it and going back.
    EXPECT_TRUE(Events().empty()) << "the advanced page sends nothing of its own";
}

TEST_F(AudioPageTest, InTheMeetingWindowTheManagersAdvancedStateIsUsed) {
    // Without a meeting-window hub the model's state is used.
    Show(true);
    ASSERT_TRUE(Node("setting.item.AudioAdvancedEntry")->Click());
    EXPECT_TRUE(m.advancedPageOpen.Get());
    EXPECT_EQ(tree->FindById("audio.advanced"), nullptr) << "no page id in the meeting window";
    EXPECT_NE(Node("setting.item.AudioAdvancedEchoCancel"), nullptr);
    // Unmounting stands for the page disappearing. The flag lives in the model, so without this
    // clearing the next mount would start on the advanced page.
    tree.reset();
    EXPECT_FALSE(m.advancedPageOpen.Get()) << "the page disappearing clears it";
}

TEST_F(AudioPageTest, WithTheMeetingHubTheManagersAdvancedStateIsUsed) {
    fake_host::FakeUniversalUi uui;
    veklib_fake::Module meetingWindow{"com.halvous.module.ConfUI"};
    HUIClientMgr* client = HUIClientMgr::getInstance();
    // The client manager is a singleton while the module is local to this test, so the matching
    // uninit at the end has to run before the module goes out of scope.
    client->DoInitAfterObjCreated(&meetingWindow);
    CMeetingSettingMgr* mgr = GetMeetingSettingMgr();
    ASSERT_NE(mgr, nullptr);
    mgr->SetCurrentPage(CMeetingSettingMgr::kPageAudio);
    Show(true);
    ASSERT_TRUE(Node("setting.item.AudioAdvancedEntry")->Click());
    EXPECT_TRUE(mgr->audioAdvancedPage.Get());
    // With the hub present the click goes to the manager's state alone. If both flags were set,
    // leaving the audio page would clear only one of them.
    EXPECT_FALSE(m.advancedPageOpen.Get());
    EXPECT_NE(Node("setting.item.AudioAdvancedEchoCancel"), nullptr);
    mgr->SetCurrentPage(CMeetingSettingMgr::kPageLanguage);  // leaving the audio page
    EXPECT_FALSE(mgr->audioAdvancedPage.Get());
    EXPECT_NE(Node("setting.item.AudioAdvancedEntry"), nullptr) << "the main page again";
    // The page is unmounted while the hub it is bound to still exists; the hub is taken down
    // afterwards.
    tree.reset();
    client->DoUninitBeforeObjDestroyed(&meetingWindow);
}

TEST_F(AudioPageTest, RebuildingLeavesNoFunctionsOnTheSingletons) {
    // Takes three counts from each long-lived state that the page binds to: updates, view updates
    // and watchers. Add a state here when the page starts to bind to another one.
    auto counts = [&] {
        std::vector<std::size_t> out;
        auto add = [&](const auto& s) {
            out.push_back(s.UpdateCount());
            out.push_back(s.ViewUpdateCount());
            out.push_back(s.WatcherCount());
        };
        add(m.micMode.value);
        add(m.speakerTest.value);
        add(m.micTest.value);
        add(m.livePerformance.value);
        add(m.personalizedIsolationAvailable);
        add(m.highFidelityMusic.value);
        add(helper.liveDialog.dialogShown);
        add(helper.recordingWindowMirror);
        add(helper.highFidelityStatus);
        return out;
    };
    Show();
    tree.reset();
    // The baseline is taken after one complete mount and unmount, so registrations made once on
    // first use are not mistaken for a leak.
    const auto after1 = counts();
    // Odd rounds mount the meeting variant, so each variant is built fifty times. One function
    // left behind per mount would raise a count well above the baseline.
    for (int i = 0; i < 100; ++i) {
        tree = hui::Mount(SettingPanelAudio(i % 2 == 1));
        tree.reset();
    }
    EXPECT_EQ(counts(), after1);
}

TEST_F(AudioPageTest, SubOptionCheckboxesFollowTheModelBothWays) {
    // Original sound, profile 2, is the mode whose details include the high-fidelity box.
    Audio().SetAnswer("GetAudioProfile", 2);
    Show();
    hui::Node* box = Control(Res("LN_HighFidelityMusicMode_180322"), "Checkbox");
    ASSERT_NE(box, nullptr);
    // The quiet write still reaches the box on screen, while no host call follows from it.
    m.highFidelityMusic.value.SetWithoutNotify(true);
    EXPECT_EQ(box->PropOr(hui::Checkbox::kStatus, hui::Checkbox::unchecked), hui::Checkbox::checked);
    EXPECT_TRUE(Calls().empty()) << "a model value does not write back";
    ASSERT_TRUE(box->SetStatus(hui::Checkbox::unchecked));
    EXPECT_EQ(Calls(), (S{"SetHighFidelityMusicModeOn(false)"})) << "once";
    // The default "x" tells a description that is set but empty from one that is missing.
    EXPECT_EQ(box->PropOr(hui::props::kAccessibilityDescription, "x"), "");
    m.highFidelityMusic.flag.Set(false);
    EXPECT_EQ(box->Get(hui::props::kAccessibilityDescription), Res("LN_Phone_Unavailable_304741"));
    hui::Node* info = box->Parent()->FindByKind("IconButton");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsEnabled()) << "the information icon stays usable";
}

TEST_F(AudioPageTest, SettingsSearchFindsTheAudioRows) {
    // The query is an English word, so the language is set before the page builds its texts.
    HUIClientMgr::getInstance()->InitLanguage(1033);
    Show();
    CSettingSearchDataInterface* search = HUIClientMgr::getInstance()->GetSettingSearchInterface();
    ASSERT_NE(search, nullptr);
    search->ResetSearchIndex();
    search->Search("Spatial");
    host.Advance(0);
    bool found = false;
    // Other results are allowed. A hit needs both the row's id and the scroll view's id, since a
    // result carries the two together.
    for (const auto& r : CSettingSearchDataModel::GetInstance()->Results())
        found = found || (r.scrollViewId == "audio.scrollView" && r.id == "setting.item.SpeakerSpatialAudio");
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace audio_test
