// The phone-audio page as a user meets it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <hUI/block_progress.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h>
#include <vekbase/logging.h>

#include "phone_page_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using fake_host::NumberedTexts;

class PhoneAudioPageTest : public PhonePageTest {
protected:
    // The devices must be in the fake before the page is built from them. The third value marks
    // the system default, here Speakers A and Mic A; Headset B is the second speaker and ringer.
    PhoneAudioPageTest() {
        auto& d = conf.DefaultInst().Audio().Device();
        d.SetSpeakerDevices({{"spk-a", "Speakers A", 1, 0}, {"spk-b", "Headset B", 0, 0}});
        d.SetMicDevices({{"mic-a", "Mic A", 1, 0}});
        d.SetRingerDevices({{"spk-a", "Speakers A", 1}, {"spk-b", "Headset B", 0}});
        Model().phoneAudioAvailable = true;
    }
    // The audio model is process-wide, so a test left running would leak into the next one. The
    // views go first, then both values are reset without notifying, so that no handler reacts
    // during teardown.
    ~PhoneAudioPageTest() override {
        tree.reset();
        Audio().speakerTest.value.SetWithoutNotify(false);
        Audio().micTest.value.SetWithoutNotify(CAudioPanelDataModel::kMicTestIdle);
    }
    // Goes in through the Manage button as a user would, then drops the writes and events made on
    // the way, so a test sees only what happens on the open page. A failed assertion here leaves
    // this helper but does not by itself stop the calling test.
    void OpenPage() {
        MountPage();
        tree->FindById("setting.item.PhoneAudioManage")->FindByKind("BasicButton")->Click();
        ASSERT_EQ(Screen(), "phone.audio");
        host.ClearPolicyWrites();
        host.SettingEvents().Clear();
    }
    static CAudioPanelDataModel& Audio() { return *CAudioPanelDataModel::GetInstance(); }
    // Returns the first button with this icon, or null. The icon changes with the state of the
    // test, so a button found as "Play" has to be looked up as "Stop" once it runs, unless the
    // caller keeps the node.
    hui::Node* ButtonWithIcon(const std::string& icon) {
        return tree->Root()->FindFirst([&](const hui::Node& n) {
            return n.Kind() == "BasicButton" && n.Get(hui::props::kIcon) == icon;
        });
    }

    fake_host::FakeConfApp conf;
};

TEST_F(PhoneAudioPageTest, TestLabelsFollowTheAudioModel) {
    Audio().speakerTest.value.SetWithoutNotify(true);  // already running when the page is built
    OpenPage();
    ASSERT_TRUE(ButtonWithIcon("_VelumIcon_Stop"));
    EXPECT_EQ(ButtonWithIcon("_VelumIcon_Stop")->Text(), "Stop playing");

    const struct {
        int status;
        const char* label;
        const char* icon;
    } steps[] = {// The audio model records nothing while the phone borrows its tests,
                 // so a recording ends at once; playing back still runs.
                 {1, "Test microphone", "_VelumIcon_Record"},
                 {2, "Stop playing", "_VelumIcon_Stop"},
                 {0, "Test microphone", "_VelumIcon_Record"}};
    // Plain assignment notifies the page, unlike the quiet set above. It also puts the speaker
    // button back to the play icon, which the search in the loop relies on.
    Audio().speakerTest.value = false;
    EXPECT_EQ(ButtonWithIcon("_VelumIcon_Play")->Text(), "Test speaker");
    for (const auto& s : steps) {
        Audio().micTest.value = static_cast<CAudioPanelDataModel::MicTestStatus>(s.status);
        // The microphone button's icon differs from step to step, so it is found by exclusion: the
        // first button that has an icon other than the speaker's play icon.
        auto* button = tree->Root()->FindFirst([](const hui::Node& n) {
            return n.Kind() == "BasicButton" && n.Get(hui::props::kIcon) != "_VelumIcon_Play" &&
                   n.Get(hui::props::kIcon) != "";
        });
        ASSERT_TRUE(button) << s.status;
        EXPECT_EQ(button->Text(), s.label);
        EXPECT_EQ(button->Get(hui::props::kIcon), s.icon);
    }
    // Built, but not shown on this page.
    EXPECT_FALSE(ButtonWithIcon("_VelumIcon_Play")->IsShown());
}

TEST_F(PhoneAudioPageTest, TestLabelsFollowTheTestsTheAudioModelEndsQuietly) {
    OpenPage();
    // Both nodes are kept from the start, while their icons still tell them apart; later either
    // one may show the stop icon.
    hui::Node* speaker = ButtonWithIcon("_VelumIcon_Play");
    hui::Node* mic = ButtonWithIcon("_VelumIcon_Record");
    ASSERT_TRUE(speaker && mic);
    // Reads both labels together, so each check also shows that the other button did not change.
    auto labels = [&] { return std::vector<std::string>{speaker->Text(), mic->Text()}; };
    speaker->Fire(hui::events::kClick);
    ASSERT_THAT(labels(), ElementsAre("Stop playing", "Test microphone"));
    // The microphone test stops the speaker's; the recording cannot start
    // while the phone borrows the tests.
    mic->Fire(hui::events::kClick);
    EXPECT_THAT(labels(), ElementsAre("Test speaker", "Test microphone"));
    EXPECT_EQ(speaker->Get(hui::props::kIcon), "_VelumIcon_Play");

    // A playback the host ends.
    Audio().micTest.value = CAudioPanelDataModel::kMicTestPlaying;
    ASSERT_THAT(labels(), ElementsAre("Test speaker", "Stop playing"));
    // Nobody clicks here: the host reports the end of the playback, the model falls back to idle
    // and the label has to follow.
    conf.DefaultInst().Audio().RaiseTestPlaybackStopped(1);
    EXPECT_EQ(Audio().micTest.value.Get(), CAudioPanelDataModel::kMicTestIdle);
    EXPECT_THAT(labels(), ElementsAre("Test speaker", "Test microphone"));
    EXPECT_EQ(mic->Get(hui::props::kIcon), "_VelumIcon_Record");

    // A speaker test that does not start.
    conf.DefaultInst().Audio().SetSpeakerTestResult(0);
    // The model ends this click switched off, so the button must not be left at "Stop playing".
    speaker->Fire(hui::events::kClick);
    EXPECT_FALSE(Audio().speakerTest.value.Get());
    EXPECT_THAT(labels(), ElementsAre("Test speaker", "Test microphone"));
}

TEST_F(PhoneAudioPageTest, TestButtonsDriveTheAudioTests) {
    OpenPage();
    auto* speaker = ButtonWithIcon("_VelumIcon_Play");
    auto* mic = ButtonWithIcon("_VelumIcon_Record");
    ASSERT_TRUE(speaker && mic);
    // Their rows are hidden: drive them as the toolkit would.
    speaker->Fire(hui::events::kClick);
    EXPECT_TRUE(Audio().speakerTest.value.Get());
    speaker->Fire(hui::events::kClick);
    EXPECT_FALSE(Audio().speakerTest.value.Get());
    std::vector<int> seen;
    // Repeated clicks show that a refused start leaves nothing behind: each one begins and ends at
    // status 0.
    for (int i = 0; i < 3; ++i) {
        mic->Fire(hui::events::kClick);
        seen.push_back(Audio().micTest.value.Get());
    }
    // No microphone test runs while the phone borrows the audio model's tests.
    EXPECT_THAT(seen, ElementsAre(0, 0, 0));
}

TEST_F(PhoneAudioPageTest, RingerBlockOrItsWarning) {
    OpenPage();
    // A null result means the ringer block is not in the tree at all, which is stronger than being
    // hidden.
    EXPECT_FALSE(tree->FindById("setting.item.PhoneAudioRinger"));
    tree->FindById("setting.item.PhoneAudioSeparateRinger")->FindByKind("Toggle")->SetOn(true);
    // Only the first write is compared, because switching the ringer on can be followed by writes
    // that pick a ringer device.
    EXPECT_EQ(host.PolicyWriteTexts().front(), (std::pair<int, std::string>{750, "true"}));
    ASSERT_TRUE(tree->FindById("setting.item.PhoneAudioRinger"));
    EXPECT_TRUE(tree->FindById("setting.item.PhoneAudioRinger")->IsShown());

    // Seeding changes the stored policy directly, without passing through the toggle. The ringer
    // list keeps both devices; shortening the speaker list alone is enough to leave no ringer to
    // offer.
    host.SeedBool(750, false);
    conf.DefaultInst().Audio().Device().SetSpeakerDevices({{"spk-a", "Speakers A", 1, 0}});
    Model().InitPhoneAudioSettingsUI();  // only the phone speaker is left
    EXPECT_FALSE(tree->FindById("setting.item.PhoneAudioRinger"));
    // Set quietly, so the switch reads as on without its change handler running. With no device to
    // choose, the warning takes the place of the block.
    Model().phoneAudioSeparateRinger.second.SetWithoutNotify(true);
    EXPECT_FALSE(tree->FindById("setting.item.PhoneAudioRinger"));
    EXPECT_TRUE(tree->FindByText("No devices available"));
}

TEST_F(PhoneAudioPageTest, ResetCopiesTheMeetingConfiguration) {
    // The seeds stand in the same order as the ten copies expected below. The only false one, 445,
    // must arrive as 749 "false", so a reset that merely switched everything on would fail.
    host.SeedBool(446, true);
    host.SeedString(453, "spk-b");
    host.SeedString(456, "Headset B");
    host.SeedBool(445, false);
    host.SeedString(457, "mic-a");
    host.SeedString(458, "Mic A");
    host.SeedBool(392, true);
    host.SeedString(454, "spk-b");
    host.SeedString(455, "Headset B");
    host.SeedBool(222, true);
    auto& d = conf.DefaultInst().Audio().Device();
    // The two volumes differ so that swapping speaker and microphone would show. They are expected
    // to reach the phone unscaled, as 102 and 51.
    d.SetSpeakerVolumeValue(102);
    d.SetMicVolumeValue(51);
    OpenPage();
    logging::CapturedLogs logs;
    tree->FindById("setting.item.PhoneAudioReset")->Click();
    const NumberedTexts copies = {{748, "true"}, {745, "spk-b"}, {744, "Headset B"}, {749, "false"},
                                  {747, "mic-a"}, {746, "Mic A"},  {750, "true"},     {752, "spk-b"},
                                  {751, "Headset B"}, {753, "true"}};
    const auto writes = host.PolicyWriteTexts();
    // More writes may follow the copies, so only the first ten are compared, in order. The
    // assertion also keeps begin() + 10 inside the list.
    ASSERT_GE(writes.size(), copies.size());
    EXPECT_EQ(NumberedTexts(writes.begin(), writes.begin() + 10), copies);
    EXPECT_EQ(Events().front(), (SentEvent{128, "", ""}));
    EXPECT_EQ(Sip().Audio().SpeakerVolume(), 102u);
    EXPECT_EQ(Sip().Audio().MicVolume(), 51u);
    EXPECT_TRUE(logs.Contains("ResetPhoneAudioPoliciesToClientConfiguration copied Meeting policies and volume to Phone"));
    EXPECT_FALSE(Model().phoneAudioMicrophone.volumeEnabled.Get());  // reloaded: 753 is now on
}

// A plugged-in device makes the page read the automatic-volume switch again,
// quietly: the microphone slider follows what the switch then shows.
TEST_F(PhoneAudioPageTest, TheMicrophoneSliderFollowsTheSwitchTheHostChangedMeanwhile) {
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic);
        // The page opens with the opposite of the value the host changes to later. In the first
        // pass 753 starts false, so the slider is enabled, and it must be disabled once 753 turns
        // true.
        host.SeedBool(753, !automatic);
        OpenPage();
        hui::Node* toggle = tree->FindById("setting.item.PhoneAudioAutoMicVolume")->FindByKind("Toggle");
        auto sliders = tree->Root()->FindAll([](const hui::Node& n) { return n.Kind() == "Slider"; });
        ASSERT_EQ(sliders.size(), 2u);
        // The speaker's slider comes first in the tree and the microphone's second; the size check
        // above guards this index.
        hui::Node* microphone = sliders[1];
        ASSERT_EQ(microphone->IsEnabled(), automatic);

        host.SeedBool(753, automatic);
        // The policy and the device list are both changed before the event is raised, because the
        // event is what makes the page read them.
        conf.DefaultInst().Audio().Device().SetMicDevices({{"mic-a", "Mic A", 1, 0}, {"mic-b", "Headset Mic B", 0, 0}});
        conf.DefaultInst().Audio().RaiseMicDeviceChanged(1);
        // The fallback is the wrong answer on purpose, so a toggle without the property fails the
        // check.
        EXPECT_EQ(toggle->PropOr(hui::props::kOn, !automatic), automatic);
        EXPECT_EQ(microphone->IsEnabled(), !automatic);
        EXPECT_THAT(host.PolicyWriteTexts(), IsEmpty()) << "reading the switch writes nothing back";
        tree.reset();
        // Back to one microphone, so that the second pass plugs one in again.
        conf.DefaultInst().Audio().Device().SetMicDevices({{"mic-a", "Mic A", 1, 0}});
    }
}

TEST_F(PhoneAudioPageTest, LeavingByBackAndByDisappearing) {
    OpenPage();
    // The override is what lends the audio model's tests to the phone. It must end with the page,
    // whichever way the page is left.
    EXPECT_TRUE(Audio().PhoneAudioTestOverride());
    tree->FindById("setting.item.PhoneAudioSettingsBack")->Click();
    EXPECT_EQ(Screen(), "phone.scrollView");
    EXPECT_FALSE(Audio().PhoneAudioTestOverride());

    // The page is still mounted after going back, so Manage is clicked directly instead of
    // mounting again through OpenPage.
    tree->FindById("setting.item.PhoneAudioManage")->FindByKind("BasicButton")->Click();
    tree.reset();  // the page disappears with the window
    EXPECT_FALSE(Model().phoneAudioPageOpen.Get());
    EXPECT_FALSE(Audio().PhoneAudioTestOverride());
}

TEST(BlockProgressTest, ColoursByRangeAndCarriedProperties) {
    fake_host::FakeHost host;
    // The meter is bound to this state, so it is declared before the tree and thereby outlives it.
    hui::State<float> level{0.05f};
    auto tree = hui::Mount(hui::BlockProgress(level)
                               .defaultColors("green", "greenStroke")
                               .colorRange(0.0f, 0.12f, "red", "redStroke")
                               .colorRange(0.12f, 0.34f, "yellow", "yellowStroke")
                               .id("meter"));
    auto* meter = tree->FindById("meter");
    ASSERT_TRUE(meter);
    // The ranges travel as a property of the node. If it were missing, the empty fallback would
    // fail the size check.
    const auto ranges = meter->PropOr(hui::BlockProgress::kColorRanges, std::vector<hui::ColorRange>());
    ASSERT_EQ(ranges.size(), 2u);
    // A range includes its start and excludes its end: 0.12 is already yellow, and 0.34 lies past
    // the last range and takes the default green.
    const struct {
        float value;
        const char* icon;
    } cases[] = {{0.05f, "red"}, {0.12f, "yellow"}, {0.3f, "yellow"}, {0.34f, "green"}, {0.9f, "green"}};
    for (const auto& c : cases) {
        EXPECT_EQ(hui::BlockProgress::ColorsFor(c.value, ranges, {"green", "greenStroke"}).fill, c.icon) << c.value;
        // Assigning the state must recolour the mounted meter, so the lookup function and the live
        // node are checked with the same value.
        level = c.value;
        EXPECT_EQ(hui::BlockProgressColors(*meter).fill, c.icon) << "the mounted meter, at " << c.value;
    }
    level = 0.5f;
    EXPECT_FLOAT_EQ(meter->Get(hui::props::kValue), 0.5f);
}

}  // namespace
}  // namespace phone_tests
