// Device lists from the host's lists, and choosing a row.
#include "audio_model_fixture.h"

namespace audio_test {
namespace {

using Devices = std::vector<AudioDeviceInfo>;
using Selected = fake_host::FakeAudioDeviceAPI::SelectedDevice;
using S = std::vector<std::string>;

// Gives the fake host lists of devices, has the audio model read them, and compares the drop-down
// rows, the chosen ids, the calls to the host and the events. Names and ids are parallel lists, so
// one index must mean the same device in both. The first tests call the Init methods directly and
// look at reading. AudioSelectionTest fills the lists in SetUp and then acts as the user by
// setting selectedIndex, which makes the model select a device; SetWithoutNotify moves the index
// without that effect.
const char* const kSysMic = Model::kSystemMicId;

// The host's state comes first and the expected result after it. An empty selected id means the
// system row is chosen, although the row's own entry in ids is kSysMic.
struct ListCase {
    const char* name;
    Devices mics;
    bool follows;
    bool locked;
    Selected system;
    S names;
    S ids;
    bool enabled;
    const char* selected;
};

TEST_F(AudioModelTest, MicrophoneListsFollowTheHostAndStayAligned) {
    // The third value marks the device in use, here Mic B. It moves to the front when the
    // microphone does not follow the system.
    const Devices two{{"a", "Mic A", 0, 1}, {"b", "Mic B", 1, 1}};
    // The first value tells whether the query succeeded. When it is 0 or the name is empty, the
    // system row loses its bracketed part.
    const Selected builtIn{1, "sys", "Built-in"};
    const ListCase cases[] = {
        {"following the system", two, true, false, builtIn, {"Same as system (Built-in)", "Mic A", "Mic B"},
         {kSysMic, "a", "b"}, true, ""},
        {"the current device first", two, false, false, builtIn, {"Mic B", "Same as system (Built-in)", "Mic A"},
         {"b", kSysMic, "a"}, true, "b"},
        {"a locked system choice", two, true, true, builtIn, {"Same as system (Built-in)", "Mic A", "Mic B"},
         {kSysMic, "a", "b"}, false, ""},
        {"a lock without following", two, false, true, builtIn, {"Mic B", "Same as system (Built-in)", "Mic A"},
         {"b", kSysMic, "a"}, true, "b"},
        {"an unnamed system device", two, true, false, {1, "sys", ""}, {"Same as system", "Mic A", "Mic B"},
         {kSysMic, "a", "b"}, true, ""},
        {"a failed system query", two, true, false, {0, "", ""}, {"Same as system", "Mic A", "Mic B"},
         {kSysMic, "a", "b"}, true, ""},
        {"no current device", {{"a", "Mic A", 0, 1}}, false, false, builtIn, {"Same as system (Built-in)", "Mic A"},
         {kSysMic, "a"}, true, ""},
        {"no devices", {}, true, false, builtIn, {}, {}, false, ""},
    };
    for (const auto& c : cases) {
        Dev().SetMicDevices(c.mics);
        // A lock disables the list just while the system is followed; with following off the same
        // lock leaves it enabled.
        Dev().SetMicFollowsSystem(c.follows, c.locked);
        Dev().SetSelectedDevice(kAudioDeviceMic, c.system);
        // Leaves an old choice behind, so the check for row 0 below shows that InitMics resets it.
        // Doing this quietly keeps a selection out of the recorded calls.
        m.micDropDown.selectedIndex.SetWithoutNotify(2);
        m.InitMics();
        EXPECT_EQ(Strings(m.micDropDown.names.Get()), c.names) << c.name;
        EXPECT_EQ(Strings(m.micDropDown.ids.Get()), c.ids) << c.name;
        EXPECT_EQ(m.micDropDown.enabled.Get(), c.enabled) << c.name;
        EXPECT_EQ(m.micTest.flag.Get(), !c.mics.empty()) << c.name;
        EXPECT_EQ(m.SelectedMicId().str(), c.selected) << c.name;
        // An empty list has no row to point at, so the index is left unchecked.
        if (!c.mics.empty()) {
            EXPECT_EQ(m.micDropDown.selectedIndex.Get(), 0) << c.name;
        }
    }
    EXPECT_TRUE(Calls().empty()) << "reading selects nothing";
    EXPECT_TRUE(Events().empty());
}

TEST_F(AudioModelTest, SpeakerAndRingerListsEnableTheirRows) {
    Dev().SetSpeakerDevices({{"s1", "Speaker 1", 1, 0}, {"h", "Headset", 0, 3}});
    Dev().SetSelectedDevice(kAudioDeviceSpeaker, {1, "s1", "Speaker 1"});
    m.InitSpks();
    // The device in use comes first, then the system row, then the rest. Speaker 1 appears twice
    // because it is also the system's device.
    EXPECT_EQ(Strings(m.speakerDropDown.names.Get()), (S{"Speaker 1", "Same as system (Speaker 1)", "Headset"}));
    EXPECT_TRUE(m.speakerDropDown.enabled.Get());
    EXPECT_TRUE(m.speakerTest.flag.Get());
    EXPECT_EQ(m.SelectedSpeakerId().str(), "s1");
    Dev().SetSpeakerDevices({});
    // The lists were filled a moment ago, so this shows that losing the devices switches the
    // controls off again.
    m.InitSpks();
    EXPECT_FALSE(m.speakerDropDown.enabled.Get());
    EXPECT_FALSE(m.speakerTest.flag.Get());
    EXPECT_EQ(m.SelectedSpeakerKind(), 0u);

    // Ringers: only with the separate-ringer option, the current one first, no system row.
    Dev().SetRingerDevices({{"r1", "Ring 1", 0, 0}, {"r2", "Ring 2", 1, 0}});
    m.InitRingers();
    EXPECT_FALSE(m.ringerDevicesPresent.Get());
    EXPECT_TRUE(Calls().empty());
    Audio().SetAnswer("IsSeparateRingerDeviceOn", 1);
    m.InitRingers();
    EXPECT_EQ(Strings(m.ringerDropDown.names.Get()), (S{"Ring 2", "Ring 1"}));
    EXPECT_EQ(Strings(m.ringerDropDown.ids.Get()), (S{"r2", "r1"}));
    EXPECT_TRUE(m.ringerDevicesPresent.Get());
    // Reading ringers does select: the first row, r2, is sent to the host, unlike in the
    // microphone test above. It still raises no event.
    EXPECT_EQ(Calls(), (S{"SelectRingerDevice(\"r2\")"}));
    Dev().SetRingerDevices({});
    m.InitRingers();
    EXPECT_FALSE(m.ringerDevicesPresent.Get());
    EXPECT_FALSE(m.ringerDropDown.enabled.Get());
    EXPECT_TRUE(Events().empty());
}

class AudioSelectionTest : public AudioModelTest {
protected:
    void SetUp() override {
        // The base part has to run first, because the calls below use the fake host it sets up.
        AudioModelTest::SetUp();
        Dev().SetMicDevices({{"a", "Mic A", 0, 1}, {"h", "Headset", 0, 3}});
        Dev().SetSpeakerDevices({{"s1", "Speaker 1", 0, 0}, {"h", "Headset", 0, 3}});
        Dev().SetMicFollowsSystem(true);
        Dev().SetSpeakerFollowsSystem(true);
        Dev().SetSelectedDevice(kAudioDeviceMic, {1, "sys", "Built-in"});
        // Comes last, as the model sees the new lists and the follow settings when it reads again.
        // Rows are then 0 system, 1 the plain device, 2 the headset, for both roles.
        Reread();
    }
};

TEST_F(AudioSelectionTest, ChoosingARowSelectsOnceAndReportsOnce) {
    struct Case {
        const char* name;
        int index;
        S selects;
        S events;
        const char* micId;
    };
    // The system row is sent as an empty id and name, not as kSysMic. The last case expects "a"
    // because the case before it chose that device, so their order matters.
    const Case cases[] = {
        {"the system row", 0, {"SelectMicDevice(\"\", \"\")"}, {"58"}, ""},
        {"a device", 1, {"SelectMicDevice(\"a\", \"Mic A\")"}, {"58"}, "a"},
        {"past the end", 7, {}, {}, "a"},
    };
    for (const auto& c : cases) {
        // Row 0 is already current at the start, so the index is first moved off the list to make
        // the Set below a real change.
        m.micDropDown.selectedIndex.SetWithoutNotify(-1);
        Clear();
        m.micDropDown.selectedIndex.Set(c.index);
        EXPECT_EQ(CallsOf("SelectMicDevice"), c.selects) << c.name;
        EXPECT_EQ(Events(), c.events) << c.name;
        EXPECT_EQ(m.SelectedMicId().str(), c.micId) << c.name;
        // A device that is not a headset leaves the speaker alone.
        EXPECT_TRUE(CallsOf("SelectSpeakerDevice").empty()) << c.name;
    }
}

TEST_F(AudioSelectionTest, AHeadsetChosenAsMicrophoneBecomesTheSpeakerToo) {
    // The headset has the same id, "h", in both lists, which is how one choice can serve both
    // roles.
    m.micDropDown.selectedIndex.Set(2);
    EXPECT_EQ(CallsOf("SelectMicDevice"), (S{"SelectMicDevice(\"h\", \"Headset\")"}));
    EXPECT_EQ(CallsOf("SelectSpeakerDevice"), (S{"SelectSpeakerDevice(\"h\", \"Headset\")"}));
    EXPECT_EQ(Events(), (S{"58", "58"})) << "one report per role";
    EXPECT_EQ(m.speakerDropDown.selectedIndex.Get(), 2) << "the speaker row follows, quietly";
    EXPECT_EQ(m.SelectedSpeakerId().str(), "h");
}

TEST_F(AudioSelectionTest, UnknownIdsAndFailedSelectionsReportNothing) {
    m.SwitchAudioDevice("nowhere", 1);
    m.SwitchAudioDevice("nowhere", 2);
    m.SwitchAudioDevice("nowhere", 3);
    // Here the id is known and the role number is not, the reverse of the three calls before it.
    m.SwitchAudioDevice("a", 9);
    EXPECT_TRUE(CallsOf("SelectMicDevice").empty());
    EXPECT_TRUE(Events().empty());

    // The host refuses: the list is read again, so the row shown is the device in use.
    Dev().SetMicFollowsSystem(false);
    Dev().SetMicDevices({{"a", "Mic A", 1, 1}, {"h", "Headset", 0, 3}});
    // The device in use now leads, so the rows are "a", system, "h", and index 2 is still the
    // headset.
    Reread();
    Dev().SetSelectResult(true, false);
    m.micDropDown.selectedIndex.Set(2);
    // The request does reach the host and is recorded; what must be missing is the event, since
    // the device did not change.
    EXPECT_EQ(CallsOf("SelectMicDevice"), (S{"SelectMicDevice(\"h\", \"Headset\")"}));
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(m.SelectedMicId().str(), "a");
    EXPECT_EQ(m.micDropDown.ids.Get().front(), "a");
    // The index was set to 2 and comes back as 0, the row of the device still in use.
    EXPECT_EQ(m.micDropDown.selectedIndex.Get(), 0);
    // The speaker half of a headset choice is not attempted once the microphone half has failed.
    EXPECT_TRUE(CallsOf("SelectSpeakerDevice").empty());
}

TEST_F(AudioSelectionTest, NoInterfaceMeansEmptyDisabledListsAndNoSelection) {
    conf.DefaultInst().SetAudioSettingAPI(nullptr);
    // SetUp had filled the lists, so this reading has to empty them and not keep the old rows.
    Reread();
    EXPECT_TRUE(m.micDropDown.names.Get().empty());
    EXPECT_FALSE(m.micDropDown.enabled.Get());
    EXPECT_FALSE(m.speakerTest.flag.Get());
    // Even the system row, which names no particular device, cannot be selected without the
    // interface.
    EXPECT_FALSE(m.OnSelectMic(Vek::CStringT<char>(kSysMic)));
    EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace audio_test
