// The live tests on the virtual clock, the host's notifications and the timers.
#include <cstdint>
#include <functional>
#include <limits>

#include "audio_model_fixture.h"

namespace audio_test {
namespace {

using S = std::vector<std::string>;

// Starts each test with the page showing and one device of each kind. The order in SetUp matters:
// the base class resets the shared model, the devices must be in place before OnSelect starts the
// level watch on the selected microphone, and the last Clear drops the calls this made, so a test
// sees only what it causes itself.
class AudioRunningTest : public AudioModelTest {
protected:
    void SetUp() override {
        AudioModelTest::SetUp();
        Dev().SetMicDevices({{"m1", "Mic 1", 1, 0}});
        Dev().SetSpeakerDevices({{"s1", "Speaker 1", 1, 0}});
        // 128 of 255 is about half volume, well above the 25 to which the speaker test lifts a
        // near-silent volume. A test that wants that lift has to lower the volume itself.
        Dev().SetSpeakerVolumeValue(128);
        m.OnSelect();
        Clear();
    }
};

TEST_F(AudioModelTest, ShowingThePageWatchesTheMicrophoneAndRunsBothTimers) {
    Dev().SetMicDevices({{"m1", "Mic 1", 1, 0}});
    m.OnSelect();
    // The second argument tells the two uses of the capture test apart: 1 for the level watch, as
    // here, and 0 when a recording is started.
    EXPECT_EQ(CallsOf("StartMicTest"), (S{"StartMicTest(\"m1\", 1)"}));
    EXPECT_TRUE(m.IsLevelTimerRunning());
    EXPECT_TRUE(m.IsRingVolumeTimerRunning());
    // The host reports whole-number levels and the meter shows tenths: 5 becomes 0.5, and the 7 in
    // the speaker test below becomes 0.7.
    Audio().RaiseMicLevel(5);
    Tick();
    EXPECT_FLOAT_EQ(m.micLevel.Get(), 0.5f) << "levels reach the meter as fractions";
    // No notification is raised for this change, so only the ring volume timer's own reading can
    // bring it in. 51 / 255 is 0.2.
    Dev().SetRingerVolumeValue(51);
    host.Advance(Model::kRingVolumeIntervalMs);
    EXPECT_FLOAT_EQ(m.ringerVolume.value.Get(), 51.f / 255.f);
}

TEST_F(AudioRunningTest, RecordingPlaysBackAfterSixtyOneTicksUntilTheHostEndsIt) {
    // The host can report the end of a playback in any of these ways, and each must bring the test
    // back to idle. The last two carry a handle, read inside the lambda because it exists only
    // once the playback of that round has started.
    const std::function<void(AudioModelTest&)> ends[] = {
        [](AudioModelTest& t) { t.Audio().RaiseMicTestEnd(); },
        [](AudioModelTest& t) { t.Audio().RaiseTestPlaybackStopped(1); },
        [](AudioModelTest& t) { t.Audio().RaiseAudioChanged(1, t.m.PlaybackHandle()); },
        [](AudioModelTest& t) { t.Audio().RaiseDeviceStatus(0, 1, t.m.PlaybackHandle()); },
    };
    for (std::size_t i = 0; i < std::size(ends); ++i) {
        Clear();
        m.micTest.value.Set(Model::kMicTestRecording);
        EXPECT_EQ(CallsOf("StartMicTest"), (S{"StartMicTest(\"m1\", 0)"})) << i;
        // Sixty ticks are still recording; the next one ends it and starts the playback within the
        // same tick. The progress then stands at 305, which is 61 ticks at 5 each.
        Tick(60);
        EXPECT_TRUE(m.IsRecording()) << i;
        EXPECT_EQ(m.micTest.value.Get(), Model::kMicTestRecording) << i;
        Tick();
        EXPECT_FALSE(m.IsRecording()) << i;
        EXPECT_EQ(m.RecordingProgress(), 305u) << i;
        EXPECT_EQ(m.micTest.value.Get(), Model::kMicTestPlaying) << i;
        EXPECT_EQ(CallsOf("PlayRecordedMicTest").size(), 1u) << i;
        ends[i](*this);
        EXPECT_EQ(m.micTest.value.Get(), Model::kMicTestIdle) << i;
        // All bits set is the handle's value while nothing plays. The handle has to be dropped
        // here, or a later stop would name a sound that has already ended.
        EXPECT_EQ(m.PlaybackHandle(), 0xFFFFFFFFu) << i;
        EXPECT_TRUE(CallsOf("StopSpeakerTest").empty()) << i << ": an ended playback is not stopped";
    }
    EXPECT_TRUE(Events().empty());
}

TEST_F(AudioRunningTest, StoppingAPlaybackStopsItsSound) {
    m.micTest.value.Set(Model::kMicTestRecording);
    Tick(61);
    // The handle is read before the stop, because going back to idle forgets it. Here the user
    // ends the playback, so unlike an end reported by the host it must be followed by a stop call.
    const std::uint32_t playback = m.PlaybackHandle();
    m.micTest.value.Set(Model::kMicTestIdle);
    EXPECT_EQ(CallsOf("StopSpeakerTest"), (S{"StopSpeakerTest(" + std::to_string(playback) + ")"}));
}

TEST_F(AudioRunningTest, AFailedRecordingStartReturnsToIdleEveryTime) {
    Audio().SetMicTestResult(false);  // the level watch started before, on OnSelect
    m.micTest.value.Set(Model::kMicTestRecording);
    EXPECT_EQ(m.micTest.value.Get(), Model::kMicTestIdle);
    EXPECT_FALSE(m.IsRecording());
    // 70 ticks is more than the 61 a recording lasts, so a tick count left running by the refused
    // start would show up as a playback.
    Tick(70);
    EXPECT_TRUE(CallsOf("PlayRecordedMicTest").empty());
    Audio().SetMicTestResult(true);
    // Now the recording itself succeeds and the failure comes at the 61st tick, when the playback
    // is due.
    Audio().SetPlaybackResult(false);
    m.micTest.value.Set(Model::kMicTestRecording);
    Tick(61);
    EXPECT_EQ(m.micTest.value.Get(), Model::kMicTestIdle) << "a failed playback returns to idle";
}

TEST_F(AudioRunningTest, MicrophoneTestWithoutADeviceDoesNothing) {
    Dev().SetMicDevices({});
    // An empty list alone is not enough. While following the system the model still has a
    // microphone to test, one with an empty id, so that choice is turned off too.
    Dev().SetMicFollowsSystem(false);
    m.InitMics();
    Clear();
    m.micTest.value.Set(Model::kMicTestRecording);
    EXPECT_EQ(m.micTest.value.Get(), Model::kMicTestIdle);
    EXPECT_TRUE(CallsOf("StartMicTest").empty());
}

TEST_F(AudioRunningTest, SpeakerTestRaisesANearSilentVolumeAndRepeatsUntilStopped) {
    // 0.05 is 12.75 on the host's 0 to 255 scale, below the floor of 25. Setting it without
    // notifying keeps this step from writing a volume of its own to the host.
    m.speakerVolume.value.SetWithoutNotify(0.05f);
    m.speakerTest.value.Set(true);
    // The volume has to be up before the sound starts. The first call and event 58 are what an
    // ordinary change of the volume row causes, with the value adjusted for display; the second
    // call then sends the plain 25.
    EXPECT_EQ(Calls(), (S{"SetSpeakerVolume(" + Num(AdjustVolumeForPercentDisplay(25.f / 255.f * 255.f)) + ")", "SetSpeakerVolume(25)",
                          "StartSpeakerTest(\"s1\", false, 1)"}));
    EXPECT_EQ(Events(), (S{"58"}));
    ASSERT_TRUE(m.IsSpeakerTestRunning());
    const std::uint32_t first = m.SpeakerTestHandle();
    Audio().RaiseSpeakerLevel(7, first);
    // This level belongs to a handle that is not playing. If handles were not compared, the meter
    // would read 0.9 instead of 0.7.
    Audio().RaiseAudioLevel(9, first + 50, 0);
    Tick();
    EXPECT_FLOAT_EQ(m.speakerLevel.Get(), 0.7f) << "another handle's level is ignored";

    // The sound ended: the next tick plays it again.
    Clear();
    Audio().RaiseSpeakerTestEnd();
    EXPECT_TRUE(CallsOf("StartSpeakerTest").empty());
    Tick();
    // The sound that ended is still stopped by its old handle, and the replay gets a new one. A
    // handle kept across ticks may therefore be stale and should be read again from the model.
    EXPECT_EQ(CallsOf("StopSpeakerTest"), (S{"StopSpeakerTest(" + std::to_string(first) + ")"}));
    EXPECT_EQ(CallsOf("StartSpeakerTest").size(), 1u);
    EXPECT_NE(m.SpeakerTestHandle(), first);

    Clear();
    m.speakerTest.value.Set(false);
    EXPECT_FALSE(m.IsSpeakerTestRunning());
    EXPECT_EQ(CallsOf("StopSpeakerTest").size(), 1u);
    EXPECT_FLOAT_EQ(m.speakerLevel.Get(), 0.f);
    EXPECT_TRUE(CallsOf("SetSpeakerVolume").empty()) << "only a near-silent volume is raised";
}

TEST_F(AudioRunningTest, AFailedSpeakerStartLeavesTheTestStopped) {
    // A start result of 0 counts as a failure, so the button's value, already set to true by the
    // user, has to be put back.
    Audio().SetSpeakerTestResult(0);
    m.speakerTest.value.Set(true);
    EXPECT_FALSE(m.IsSpeakerTestRunning());
    EXPECT_FALSE(m.speakerTest.value.Get()) << "the button shows a stopped test";
}

TEST_F(AudioRunningTest, ThePhoneOverridePlaysOnItsOwnSpeakerWithoutTimers) {
    // The fixture has already shown the page. It is hidden first so that OnSelect runs from the
    // start with the override in place.
    m.OnUnSelect();
    m.SetPhoneAudioTestOverride(true, Vek::CStringT<char>("phone-spk"), Vek::CStringT<char>("phone-mic"));
    Clear();
    m.OnSelect();
    EXPECT_FALSE(m.IsLevelTimerRunning());
    EXPECT_FALSE(m.IsRingVolumeTimerRunning());
    m.micTest.value.Set(Model::kMicTestRecording);
    EXPECT_TRUE(CallsOf("StartMicTest").empty());
    EXPECT_EQ(m.micTest.value.Get(), Model::kMicTestIdle);
    // Spatial audio is both supported and switched on, so the false in the expected call is not
    // just the default of a host without it.
    Dev().SetSpatialAudioSupported(true);
    Audio().SetAnswer("IsSpatialAudioOn", 1);
    m.speakerTest.value.Set(true);
    EXPECT_EQ(CallsOf("StartSpeakerTest"), (S{"StartSpeakerTest(\"phone-spk\", false, 1)"}));
}

TEST_F(AudioRunningTest, LeavingThePageStopsEverything) {
    m.speakerTest.value.Set(true);
    m.micTest.value.Set(Model::kMicTestRecording);
    Clear();
    m.OnUnSelect();
    EXPECT_FALSE(m.IsLevelTimerRunning());
    EXPECT_FALSE(m.IsRingVolumeTimerRunning());
    EXPECT_FALSE(m.IsSpeakerTestRunning());
    EXPECT_FALSE(m.IsRecording());
    EXPECT_EQ(m.micTest.value.Get(), Model::kMicTestIdle);
    EXPECT_EQ(CallsOf("StopMicTest").size(), 1u);
    Clear();
    // 100 ticks go past the 61 after which a recording would turn into a playback, so a timer that
    // survived would leave a call behind.
    Tick(100);
    EXPECT_TRUE(Calls().empty()) << "no timer runs";
}

TEST_F(AudioRunningTest, DeviceCommandsAndStatusNotifications) {
    // A notification is a command and a result. The flags say which parts of the model must be
    // read again because of it, and echoOn says whether SetAudioProfileOption must also be written
    // to the host.
    struct Case {
        int cmd;
        unsigned int ret;
        bool mics;
        bool speakers;
        bool profile;
        bool echoOn;
    };
    // The result matters as much as the command: command 1 reads the microphones again for 0 and 3
    // but not for 2, and command 2 reads the speakers for 1 but not for 2. The rows with no flag
    // set must leave everything as it was.
    const Case cases[] = {
        {0, 5, false, false, false, false},  {1, 0, true, false, true, false},   {1, 3, true, false, true, false},
        {1, 2, false, false, true, false},   {2, 1, false, true, false, false},  {2, 2, false, false, false, false},
        {13, 0, true, false, false, false},  {14, 0, false, true, false, false}, {24, 0, false, false, true, false},
        {25, 0, false, false, true, false},  {29, 0, false, false, true, false}, {30, 0, false, false, true, true},
        {32, 0, false, false, true, false},  {26, 0, false, false, false, false}, {27, 0, false, false, false, false},
        {28, 0, false, false, false, false}, {31, 0, false, false, false, false}, {99, 0, false, false, false, false},
    };
    for (const auto& c : cases) {
        Dev().SetMicDevices({{"m1", "Mic 1", 1, 0}});
        Dev().SetSpeakerDevices({{"s1", "Speaker 1", 1, 0}});
        Audio().SetAnswer("GetAudioProfile", 1);
        Reread();
        // The host changes after the model was read, and without notice. For command 1 with result
        // 2, the lists must still show m1 and s1 while the mode has moved on to 2.
        Dev().SetMicDevices({{"m2", "Mic 2", 1, 0}});
        Dev().SetSpeakerDevices({{"s2", "Speaker 2", 1, 0}});
        Audio().SetAnswer("GetAudioProfile", 2);
        Audio().RaiseDeviceStatus(c.cmd, c.ret, 0);
        const std::string at = "cmd " + std::to_string(c.cmd) + " ret " + std::to_string(c.ret);
        // Comparing with the flag checks both directions, so a list that is read when it should
        // not be fails as well.
        EXPECT_EQ(m.micDropDown.ids.Get().front() == "m2", c.mics) << at;
        EXPECT_EQ(m.speakerDropDown.ids.Get().front() == "s2", c.speakers) << at;
        EXPECT_EQ(m.micMode.value.Get() == 2, c.profile) << at;
        EXPECT_EQ(!CallsOf("SetAudioProfileOption").empty(), c.echoOn) << at;
        EXPECT_TRUE(Events().empty()) << at;
    }
}

// A hidden page shows no level, so nothing may start the host's capture test.
TEST_F(AudioRunningTest, MicrophoneNotificationsRestartTheLevelWatchOnlyWhileThePageShows) {
    struct Notice {
        const char* name;
        std::function<void(fake_host::FakeAudioSettingAPI&)> raise;
    };
    const Notice notices[] = {
        {"microphone list changed", [](auto& a) { a.RaiseDeviceStatus(13, 0, 0); }},
        {"microphone status 1", [](auto& a) { a.RaiseDeviceStatus(1, 1, 0); }},
        {"microphone status 3", [](auto& a) { a.RaiseDeviceStatus(1, 3, 0); }},
        {"microphone status 8", [](auto& a) { a.RaiseDeviceStatus(1, 8, 0); }},
        {"microphone device changed", [](auto& a) { a.RaiseMicDeviceChanged(1); }},
        {"selected microphone changed", [](auto& a) { a.RaiseSelectedMicChanged(); }},
    };
    for (const Notice& n : notices) {
        Clear();
        n.raise(Audio());
        EXPECT_EQ(CallsOf("StartMicTest"), (S{"StartMicTest(\"m1\", 1)"})) << n.name << " while shown";
        m.OnUnSelect();
        Clear();
        n.raise(Audio());
        EXPECT_TRUE(CallsOf("StartMicTest").empty()) << n.name << " while hidden";
        EXPECT_EQ(m.micDropDown.ids.Get().front(), "m1") << n.name << ": the list is still read";
        // The page is shown again for the next notice. The level watch this starts is dropped by
        // the Clear at the top of the loop.
        m.OnSelect();
    }
}

TEST_F(AudioRunningTest, DeviceChangesCountAndRebuildTheirRole) {
    // The model outlives each test and its counter is not assumed to start at zero, so only the
    // difference is checked: four notifications are raised below and the count ends four higher.
    const std::uint32_t before = m.deviceChangeCounter.Get();
    m.speakerTest.value.Set(true);
    Dev().SetSpeakerDevices({{"s2", "Speaker 2", 1, 0}});
    Audio().RaiseSpeakerDeviceChanged(2);
    EXPECT_TRUE(m.IsSpeakerTestRunning()) << "status 2 changes nothing";
    // A new selection ends the running speaker test, since its sound was started on the device
    // selected before, and the list is then read again, which makes s2 the selection.
    Audio().RaiseSelectedSpeakerChanged();
    EXPECT_FALSE(m.IsSpeakerTestRunning());
    EXPECT_EQ(m.SelectedSpeakerId().str(), "s2");
    Dev().SetMicDevices({{"m2", "Mic 2", 1, 0}});
    Audio().RaiseMicDeviceChanged(8);
    EXPECT_EQ(m.SelectedMicId().str(), "m2");
    Audio().RaiseSelectedMicChanged();
    EXPECT_EQ(m.deviceChangeCounter.Get(), before + 4);

    // A long session's count wraps (defined) rather than overflowing.
    m.deviceChangeCounter.Set(std::numeric_limits<std::uint32_t>::max());
    Audio().RaiseSelectedSpeakerChanged();
    EXPECT_EQ(m.deviceChangeCounter.Get(), 0u);
}

}  // namespace
}  // namespace audio_test
