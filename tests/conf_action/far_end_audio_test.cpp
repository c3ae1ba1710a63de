// The remote audio control as the host feeds it and a user operates it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/conf_user_action_fakes.h>
#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <test_support/test_support.h>
#include <vekbase/logging.h>

#include <hVideoUIVelum/FarEndControl/far_end_audio_control.h>

namespace {

using test_support::Res;

// Builds a device whose name follows from its id. The volume is on the host's scale of 0 to 255,
// and passing 0 for adjustable makes it fixed.
std::shared_ptr<theRemoteAudioDevice> Dev(const std::string& id, std::uint8_t volume, std::uint32_t adjustable = 1) {
    auto d = std::make_shared<theRemoteAudioDevice>();
    d->deviceId = id;
    d->deviceName = "name-" + id;
    d->volume = volume;
    d->volumeAdjustable = adjustable;
    return d;
}

// The view model is a singleton shared by all tests, so the constructor sets its sink and texts
// after starting the library, and the destructor stops the library while the sink still exists.
class FarEndAudio : public ::testing::Test {
protected:
    FarEndAudio() {
        peer.SetScreenName("Ada");
        host.ConfApp().DefaultInst().Users().SetUser(7, &peer);
        host.StartLibrary();
        Vm().sink = &sink;
        // The button text names what a click will do, so the muted state shows "Unmute".
        Vm().mutedText = "Unmute";
        Vm().unmutedText = "Mute";
        Vm().mutedIcon = "mic-off";
        Vm().unmutedIcon = "mic-on";
    }
    ~FarEndAudio() override { host.StopLibrary(); }

    static FarEndAudioControlViewModel& Vm() { return FarEndAudioControlViewModel::Get(); }
    fake_host::FakeAudioSettingAPI& Audio() { return host.ConfApp().DefaultInst().Audio(); }

    // Holds the awkward inputs in one place: a null entry among the microphones, a current
    // microphone that is not first, and a speaker with fixed volume. Each call makes new devices,
    // but a copied info shares them.
    theRemoteAudioDeviceInfo Info() {
        theRemoteAudioDeviceInfo info;
        info.userId = 7;
        info.mics = {Dev("m1", 10), Dev("m2", 51), nullptr, Dev("m3", 200)};
        info.currentMic = info.mics[1];
        info.speakers = {Dev("s1", 255, 0), Dev("s2", 0)};
        info.currentSpeaker = info.speakers[0];
        return info;
    }

    fake_host::FakeHost host;
    fake_host::FakeConfUser peer;
    fake_host::FakeFarEndAudioControlSink sink;
};

TEST_F(FarEndAudio, InitialUpdateFillsListsWithTheCurrentDeviceFirst) {
    Vm().OnRemoteAudioDeviceUpdate(Info(), kDeviceUpdateInit, 0);
    // The current device moves to the front, the others keep their order and the null entry is
    // dropped: m1, m2, null, m3 with m2 current becomes m2, m1, m3.
    EXPECT_THAT(Vm().micDropdown.names.Get(), ::testing::ElementsAre("name-m2", "name-m1", "name-m3"));
    EXPECT_THAT(Vm().micDropdown.ids.Get(), ::testing::ElementsAre("m2", "m1", "m3"));
    EXPECT_EQ(Vm().micDropdown.selectedIndex.Get(), 0);
    // The slider runs from 0 to 1, so the host's 51 becomes 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(Vm().micVolume.value.Get(), 51 / 255.0f);
    EXPECT_TRUE(Vm().micVolume.enabled.Get());
    EXPECT_FALSE(Vm().spkVolume.enabled.Get());  // fixed volume
    EXPECT_THAT(sink.Calls(), ::testing::ElementsAre("OnDeviceUpdateInit(7)"));
    EXPECT_EQ(Vm().micDropdownAccName, "Ada " + Res("LN_Current_Microphone_39178"));
    EXPECT_EQ(Vm().spkVolumeAccName,
              "Ada " + Res("LN_Current_Speaker_39178") + " " + Res("LN_Audio_Settings_Consent_Output_442441"));
    EXPECT_EQ(Vm().muteButtonText.Get(), "Mute");
    EXPECT_TRUE(Audio().RemoteRequests().empty());

    // An empty speaker list disables the drop-down and keeps the slider.
    auto info = Info();
    // Only the list is emptied; the current speaker is still set, so its slider stays at 255 / 255
    // = 1.
    info.speakers.clear();
    Vm().OnRemoteAudioDeviceUpdate(info, kDeviceUpdateSpeakerList, 0);
    EXPECT_FALSE(Vm().spkDropdown.enabled.Get());
    EXPECT_FLOAT_EQ(Vm().spkVolume.value.Get(), 1.0f);
}

// The same changed info is sent with different update types, and only the part named by the type
// may change. The cases build on each other and depend on their order: the volume from the second
// stays in the third and fourth.
TEST_F(FarEndAudio, UpdateTypesChangeOnlyTheirPart) {
    Vm().OnRemoteAudioDeviceUpdate(Info(), kDeviceUpdateInit, 0);
    auto info = Info();
    info.micMuteState = 1;
    // Entry 3 of the host's list, which counts the null, is m3. In the drop-down it has index 2,
    // since the null is dropped and the list is not reordered for a changed selection.
    info.currentMic = info.mics[3];
    info.currentMic->volume = 102;

    struct Case {
        int type;
        bool muted;
        int micIndex;
        float micVolume;
    } cases[] = {
        {8, false, 0, 51 / 255.0f},                          // unknown: names and user id only
        {kDeviceUpdateMicVolume, false, 0, 102 / 255.0f},    // volume only
        {kDeviceUpdateCurrentMic, false, 2, 102 / 255.0f},   // selection moves, lists stay
        {kDeviceUpdateMicMuteState, true, 2, 102 / 255.0f},  // mute state
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Vm().OnRemoteAudioDeviceUpdate(info, DeviceUpdateType(c.type), 0);
        EXPECT_EQ(Vm()._isMicMuted.Get(), c.muted);
        EXPECT_EQ(Vm().micDropdown.selectedIndex.Get(), c.micIndex);
        EXPECT_FLOAT_EQ(Vm().micVolume.value.Get(), c.micVolume);
        EXPECT_THAT(Vm().micDropdown.ids.Get(), ::testing::ElementsAre("m2", "m1", "m3"));
    }
    EXPECT_EQ(Vm().muteButtonText.Get(), "Unmute");
    EXPECT_TRUE(Audio().RemoteRequests().empty());  // no switch was echoed back

    // An update for user id 0 must be ignored: it reports the microphone as unmuted, yet the mute
    // state stays set.
    info.userId = 0;
    info.micMuteState = 0;
    Vm().OnRemoteAudioDeviceUpdate(info, kDeviceUpdateMicMuteState, 0);
    EXPECT_TRUE(Vm()._isMicMuted.Get());
}

TEST_F(FarEndAudio, TheUsersChoicesGoToTheAudioSettings) {
    Vm().OnRemoteAudioDeviceUpdate(Info(), kDeviceUpdateInit, 0);
    auto tree = hui::Mount(hui::View(FarEndAudioControlView()));
    auto dropdowns = test_support::OfKind(tree->Root(), "Dropdown");
    auto sliders = test_support::OfKind(tree->Root(), "Slider");
    ASSERT_EQ(dropdowns.size(), 2u);
    ASSERT_EQ(sliders.size(), 2u);

    // The microphone controls come first in the tree and the speaker controls second. Index 1 of
    // the speaker list s1, s2 is s2.
    EXPECT_TRUE(dropdowns[1]->Select(1));
    EXPECT_TRUE(sliders[0]->Slide(0.5f));
    EXPECT_TRUE(sliders[0]->Click());  // the release sends it
    EXPECT_FALSE(sliders[1]->Slide(0.5f));  // the speaker's volume is fixed
    logging::CapturedLogs logs;
    ASSERT_TRUE(tree->FindByText("Mute")->Click());
    EXPECT_TRUE(logs.Contains("MuteRemoteAudioControlMic, !FarEndAudioControlViewModel::Get()._isMicMuted = 1 "));
    // The click sends the opposite of the current mute state but does not change it locally, so
    // the label waits for the host's next update.
    EXPECT_EQ(Vm().muteButtonText.Get(), "Mute");  // until the host reports it
    // The exact list also proves what was not sent: nothing for the refused speaker slide, and a
    // single volume request for the drag and release together.
    EXPECT_THAT(Audio().RemoteRequests(),
                ::testing::ElementsAre("SelectRemoteAudioControlSpeaker(7, s2)",
                                       "SetRemoteAudioControlMicVolume(7, 128)", "MuteRemoteAudioControlMic(7, true)"));
}

TEST_F(FarEndAudio, TheGiveUpButtonSaysWhatItDoesAndEndsTheControl) {
    Vm().OnRemoteAudioDeviceUpdate(Info(), kDeviceUpdateInit, 0);
    auto tree = hui::Mount(hui::View(FarEndAudioControlView()));
    const std::string text = Res("LN_Remote_Audio_Give_Up_Control_442441");
    EXPECT_EQ(text, "Give up control");
    hui::Node* giveUp = tree->FindByText(text);
    ASSERT_TRUE(giveUp);
    EXPECT_EQ(giveUp->Kind(), "BasicButton");
    EXPECT_EQ(giveUp->Get(hui::props::kAccessibilityName), text);
    EXPECT_TRUE(giveUp->Click());
    // Giving up goes to the sink with the user id from the last update, after the earlier initial
    // notice, and not to the audio settings.
    EXPECT_THAT(sink.Calls(), ::testing::ElementsAre("OnDeviceUpdateInit(7)", "GiveupAudioControl(7)"));
    EXPECT_TRUE(Audio().RemoteRequests().empty());
}

TEST(FarEndAudioVolume, SliderToHostScale) {
    EXPECT_EQ(FarEndAudioControlViewModel::ToHostVolume(0.5f), 128);
    EXPECT_EQ(FarEndAudioControlViewModel::ToHostVolume(1.0f), 255);
    EXPECT_EQ(FarEndAudioControlViewModel::ToHostVolume(0.0f), 0);
}

}  // namespace
