// What each user change writes to the host and reports, and what reading does not.
#include <functional>

#include <vekbiz/vekbiz_fake.h>

#include "audio_model_fixture.h"

namespace audio_test {
namespace {

using S = std::vector<std::string>;

// Builds the call expected for a volume row: the fraction is scaled to 0 to 255, so 0.5 gives
// 127.5, and then goes through the display adjustment. The adjustment is called here rather than
// written out as numbers, so the tests check that it is applied, not what it yields.
std::string Adjusted(const char* setter, float fraction) {
    return std::string(setter) + "(" + Num(AdjustVolumeForPercentDisplay(fraction * 255.f)) + ")";
}

TEST_F(AudioModelTest, EachUpdateFunctionWritesTheHostAndReports) {
    struct Case {
        const char* name;
        std::function<void(AudioModelTest&)> change;
        S calls;
        S events;
    };
    Dev().SetSpeakerDevices({{"s1", "Speaker 1", 1, 0}});
    Dev().SetSpeakerFollowsSystem(true);
    // The host starts at noise level 1, so the first level set below, 2, is a real change and has
    // to be written.
    Audio().SetAnswer("GetOptimizedAudioLevel", 1);
    Reread();
    // The rows run in order on one model, and some lean on the rows before them: level 5 writes 0,
    // which is why asking for 0 right after writes nothing. Moving or removing a row can change
    // what a later one expects. Mode 4 and noise level 3 only send an event and leave the host's
    // setting alone.
    const Case cases[] = {
        {"speaker volume", [](auto& t) { t.m.speakerVolume.value.Set(0.5f); }, {Adjusted("SetSpeakerVolume", 0.5f)}, {"58"}},
        {"spatial audio", [](auto& t) { t.m.spatialAudio.value.Set(true); }, {"SetSpatialAudioOn(true)"}, {"68:true"}},
        {"separate ringer", [](auto& t) { t.m.separateRinger.value.Set(true); }, {"SetSeparateRingerDeviceOn(true)"}, {"58"}},
        {"ringer volume", [](auto& t) { t.m.ringerVolume.value.Set(0.2f); }, {Adjusted("SetRingerVolume", 0.2f)}, {"58"}},
        {"microphone volume", [](auto& t) { t.m.micVolume.value.Set(0.73f); }, {Adjusted("SetMicVolume", 0.73f)}, {"58"}},
        {"auto-adjust", [](auto& t) { t.m.autoAdjustMicVolume.value.Set(true); }, {"SetAutoAdjustMicVolume(true)"}, {"58"}},
        {"multi-channel input", [](auto& t) { t.m.multiChannelInput.value.Set(true); }, {"SetMultiChannelInputOn(true)"}, {}},
        {"high-fidelity music", [](auto& t) { t.m.highFidelityMusic.value.Set(true); }, {"SetHighFidelityMusicModeOn(true)"}, {}},
        {"echo cancellation", [](auto& t) { t.m.originalSoundEchoCancellation.value.Set(true); }, {"SetAudioProfileOption(true)"}, {}},
        {"stereo", [](auto& t) { t.m.stereoAudio.value.Set(true); }, {"SetStereoAudioOn(true)"}, {}},
        {"mode original sound", [](auto& t) { t.m.micMode.value.Set(2); }, {"SetAudioProfile(2)"}, {"67"}},
        {"mode 3", [](auto& t) { t.m.micMode.value.Set(3); }, {}, {}},
        {"mode personalized isolation", [](auto& t) { t.m.micMode.value.Set(4); }, {}, {"65"}},
        {"live performance", [](auto& t) { t.m.livePerformance.value.Set(true); }, {"EnableLivePerformanceAudio(true)"}, {}},
        {"noise level 2", [](auto& t) { t.m.noiseLevel.value.Set(2); }, {"SetOptimizedAudioLevel(2)"}, {"64", "58"}},
        {"noise level 3", [](auto& t) { t.m.noiseLevel.value.Set(3); }, {}, {"59"}},
        {"noise level 5 counts as 0", [](auto& t) { t.m.noiseLevel.value.Set(5); }, {"SetOptimizedAudioLevel(0)"}, {"64", "58"}},
        {"noise level the host has", [](auto& t) { t.m.noiseLevel.value.Set(0); }, {}, {}},
        {"echo-cancellation level", [](auto& t) { t.m.echoCancellationLevel.value.Set(2); }, {"SetEchoCancellationLevel(2)"}, {}},
        {"USB prompt", [](auto& t) { t.m.usbPrompt.value.Set(true); }, {"SetUSBDevicePromptOn(true)"}, {}},
        {"headset buttons", [](auto& t) { t.m.headsetButtonSync.value.Set(true); }, {"SetHeadsetButtonSyncOn(true)"}, {"73"}},
        {"sync on air", [](auto& t) { t.m.syncOnAir.value.Set(hui::Checkbox::checked); }, {"SetSyncOnAirOn(true)"}, {"74"}},
        {"recording window", [](auto& t) { t.m.recordingWindow.Set(1); }, {}, {}},
    };
    for (const auto& c : cases) {
        Clear();
        c.change(*this);
        // The whole list is compared, so an extra call fails a row just as a missing one does.
        // That is also why both lists are cleared before each change.
        EXPECT_EQ(Calls(), c.calls) << c.name;
        EXPECT_EQ(Events(), c.events) << c.name;
    }
    // The 1 comes from the last row of the table, so that row has to stay after any other that
    // sets the recording window.
    EXPECT_EQ(helper.recordingWindowMirror.Get(), 1) << "the view helper mirrors the recording window";
    EXPECT_TRUE(host.PolicyWrites().empty()) << "no update function writes a policy";
}

TEST_F(AudioModelTest, ReadingTheHostIsQuiet) {
    Dev().SetSpeakerDevices({{"s1", "Speaker 1", 1, 0}});
    Dev().SetSpeakerVolumeValue(51);
    Dev().SetMicVolumeValue(102);
    // The fraction is cut off, not rounded: 25.9 reads as 25, which gives 25 / 255.
    Dev().SetRingerVolumeValue(25.9f);
    Dev().SetSpatialAudioSupported(true);
    // The last character of the text is bit 0, so "0100" sets bit 2 only. Of the four channels, 0,
    // 1 and 3 have a clear bit, which makes the count 3. Only the device's own channels may be
    // counted, as the set has 32 bits and most of them are clear.
    Dev().SetInputChannels(4, std::bitset<32>("0100"));
    Audio().SetAnswer("IsSpatialAudioOn", 1);
    Audio().SetAnswer("GetAudioProfile", 3);
    Audio().SetAnswer("IsLivePerformanceAudioEnabled", 1);
    Audio().SetAnswer("IsHighFidelityMusicModeOn", 1);
    Audio().SetAnswer("IsStereoAudioOn", 1);
    Audio().SetAnswer("GetOptimizedAudioLevel", 6);
    Audio().SetAnswer("GetEchoCancellationLevel", 2);
    Audio().SetAnswer("IsMultiChannelInputOn", 1);
    Audio().SetAnswer("IsSyncOnAirOn", 1);
    // A lock takes away the user's control but not the value: the row's flag goes false while its
    // value still shows what the host has.
    Audio().SetLock("IsLivePerformanceAudioEnabled", true);
    conf.DefaultInst().Context().SetUSBDevicePromptSupported(true);
    Reread();
    EXPECT_FLOAT_EQ(m.speakerVolume.value.Get(), 51.f / 255.f);
    EXPECT_FLOAT_EQ(m.micVolume.value.Get(), 102.f / 255.f);
    EXPECT_FLOAT_EQ(m.ringerVolume.value.Get(), 25.f / 255.f) << "the whole part of the ringer volume";
    EXPECT_TRUE(m.spatialAudio.value.Get());
    EXPECT_EQ(m.micMode.value.Get(), 1) << "profile 3 shows as noise removal";
    EXPECT_TRUE(m.livePerformance.value.Get());
    EXPECT_FALSE(m.livePerformance.flag.Get());
    EXPECT_TRUE(m.highFidelityMusic.value.Get());
    EXPECT_TRUE(m.stereoAudio.value.Get());
    EXPECT_EQ(m.noiseLevel.value.Get(), 0) << "levels above 3 read as automatic";
    EXPECT_EQ(m.echoCancellationLevel.value.Get(), 2);
    EXPECT_TRUE(m.usbPrompt.flag.Get());
    EXPECT_TRUE(m.multiChannelDevice.Get());
    EXPECT_TRUE(m.multiChannelInput.flag.Get());
    EXPECT_EQ(m.selectedChannelCount.Get(), 3u) << "channels whose bit is clear";
    EXPECT_TRUE(helper.channelRowShown.Get());
    EXPECT_EQ(m.syncOnAir.value.Get(), hui::Checkbox::checked);
    EXPECT_TRUE(Calls().empty()) << "reading never writes back";
    EXPECT_TRUE(Events().empty());
}

TEST_F(AudioModelTest, VolumeRowsFollowControlAndTheAutoAdjustLock) {
    Dev().SetSpeakerDevices({{"s1", "Speaker 1", 1, 0}});
    // Without volume control a row is disabled and shows the fixed value 100 / 255, about 0.39,
    // instead of the device's volume.
    Dev().SetVolumeControl(kAudioDeviceSpeaker, false);
    Dev().SetVolumeControl(kAudioDeviceRinger, false);
    Audio().SetAnswer("IsAutoAdjustMicVolumeOn", 1);
    Reread();
    EXPECT_FALSE(m.speakerVolume.enabled.Get());
    EXPECT_FLOAT_EQ(m.speakerVolume.value.Get(), 100.f / 255.f);
    EXPECT_FALSE(m.ringerVolume.enabled.Get());
    EXPECT_FLOAT_EQ(m.ringerVolume.value.Get(), 100.f / 255.f);
    EXPECT_FALSE(m.micVolume.enabled.Get()) << "auto-adjust owns the microphone volume";
    EXPECT_TRUE(m.autoAdjustMicVolume.flag.Get());
    EXPECT_TRUE(m.autoAdjustMicVolume.value.Get());
    // The policy is seeded after the model was read. UpdateVolumeUI on its own must pick it up,
    // without a full new reading.
    host.SeedBool(222, false, true);
    m.UpdateVolumeUI();
    EXPECT_FALSE(m.autoAdjustMicVolume.flag.Get()) << "policy 222 locked";
    EXPECT_TRUE(host.PolicyWrites().empty());
}

TEST_F(AudioModelTest, NoiseLevel3WaitsForTheAudioPackage) {
    // Choosing level 3 only sends event 59. The model has to remember the choice, because the
    // write to the host comes later, from the notice that the package has arrived.
    m.noiseLevel.value.Set(3);
    EXPECT_EQ(Events(), (S{"59"}));
    EXPECT_TRUE(Calls().empty());
    Audio().RaisePackageDownloaded();
    EXPECT_EQ(Calls(), (S{"SetOptimizedAudioLevel(3)"}));
    EXPECT_EQ(m.noiseLevel.value.Get(), 3);
    Audio().RaisePackageDownloaded();
    EXPECT_EQ(Calls().size(), 1u) << "the host already has level 3";
    // The delayed write sends no event of its own, unlike level 2, which reports 64 and 58 when it
    // is set.
    EXPECT_EQ(Events(), (S{"59"}));
}

TEST_F(AudioModelTest, VoiceRecordingWindowGatesTheRecordAndTestButtons) {
    Dev().SetMicDevices({{"a", "Mic A", 0, 0}});
    // Following the system makes the selected id empty, although the list holds "a". That is the
    // empty string in the StartMicTest call expected below.
    Dev().SetMicFollowsSystem(true);
    Audio().SetVoicePrintRecorded(1, true);
    Reread();
    hui::Bind<int> visible;
    m.BindManualRecordWndVisible(visible);
    // This flag is kept apart from the model's own showing state, so the test sets both, and the
    // window's closing has to clear both.
    SetAudioRecordingWindowFlag(true);
    m.SetManualRecordWndIsShowing(1);
    EXPECT_EQ(visible.Get(), 1);
    // For these rows the flag says whether the button can be used and the value says whether a
    // recording exists. An open window blocks the button without forgetting the recording.
    EXPECT_FALSE(m.recordingExists.flag.Get());
    EXPECT_TRUE(m.recordingExists.value.Get());
    EXPECT_FALSE(m.micTest.flag.Get());
    Audio().RaiseRecordingWindowClosed();
    EXPECT_EQ(visible.Get(), 0);
    EXPECT_FALSE(IsAudioRecordingWindowFlagSet());
    EXPECT_TRUE(m.recordingExists.flag.Get());
    EXPECT_TRUE(m.micTest.flag.Get());
    EXPECT_EQ(CallsOf("StartMicTest"), (S{"StartMicTest(\"\", 1)"})) << "the level watch resumes";
    m.SetIsInMeeting(1);
    // The buttons are worked out again here from the meeting state just set. The recording window
    // is closed by now, so the meeting alone is what turns the button off.
    m.UpdateManualRecordVoicePrintBtns();
    EXPECT_FALSE(m.recordingExists.flag.Get()) << "no recording in a meeting";
}

}  // namespace
}  // namespace audio_test
