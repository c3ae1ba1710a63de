// Phone audio: the model's device choices, ringer, volumes and hot-plug
// refresh, and the page's entry and exit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h>
#include <vekbase/logging.h>

#include "phone_page_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using fake_host::NumberedTexts;

// Drives the model directly: the tests here open and close the phone-audio page through the
// model's enter and exit calls and never mount the views.
class PhoneAudioTest : public PhonePageTest {
protected:
    // The devices are in place before Initialize, and whatever that writes or sends is dropped, so
    // tests can compare complete lists of writes and events.
    PhoneAudioTest() {
        Devices().SetSpeakerDevices({{"spk-a", "Speakers A", 1, 0}, {"spk-b", "Headset B", 0, 0}});
        Devices().SetMicDevices({{"mic-a", "Mic A", 1, 0}, {"mic-b", "Headset Mic B", 0, 0}});
        Devices().SetRingerDevices({{"spk-a", "Speakers A", 1}, {"spk-b", "Headset B", 0}});
        Model().Initialize();
        host.ClearPolicyWrites();
        host.SettingEvents().Clear();
    }
    // Runs after each test, including those that never entered the page, so that no override stays
    // behind in the process-wide audio model.
    ~PhoneAudioTest() override { Model().ExitPhoneAudioSettingsPage(); }
    fake_host::FakeAudioDeviceAPI& Devices() { return conf.DefaultInst().Audio().Device(); }
    static CAudioPanelDataModel& Audio() { return *CAudioPanelDataModel::GetInstance(); }
    static std::vector<std::string> Values(const DropdownItemState& d) { return {d.values->begin(), d.values->end()}; }
    static std::vector<std::string> Labels(const DropdownItemState& d) { return {d.labels->begin(), d.labels->end()}; }
    // Raises the counter by one so that its value differs and its listeners are notified. Change
    // the fake's device list first, since the listeners read it when this fires.
    void PlugChange() { Audio().deviceChangeCounter = Audio().deviceChangeCounter.Get() + 1; }

    fake_host::FakeConfApp conf;
};

TEST_F(PhoneAudioTest, SpeakerDropDownFromPoliciesAndDevices) {
    // Index 0 is the "Same as system" entry, so devices start at 1 and Headset B is 2. A stored
    // device that is gone falls back to the default device itself, index 1, while an empty id or
    // the follow flag selects the system entry.
    const struct {
        const char* why;
        bool followDefault;
        const char* storedId;
        int selected;
        const char* logged;
    } cases[] = {
        {"stored device", false, "spk-b", 2, "storedFound=1 fallbackToDefault=0 selectedIndex=2"},
        {"stored device gone", false, "spk-gone", 1, "storedFound=0 fallbackToDefault=1 selectedIndex=1"},
        {"follows the system", true, "spk-b", 0, "useSysDef=1"},
        {"nothing stored", false, "", 0, "storedIdEmpty=1 storedFound=0 fallbackToDefault=0 selectedIndex=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        host.SeedBool(748, c.followDefault);
        host.SeedString(745, c.storedId);
        // Captured anew for each case, so a logged line cannot satisfy a later one.
        logging::CapturedLogs logs;
        Model().InitPhoneAudioSettingsUI();
        const auto& d = Model().phoneAudioSpeaker.device;
        EXPECT_THAT(Labels(d), ElementsAre("Same as system (Speakers A)", "Speakers A", "Headset B"));
        EXPECT_THAT(Values(d), ElementsAre("system-default", "spk-a", "spk-b"));
        EXPECT_EQ(d.selectedIndex.Get(), c.selected);
        EXPECT_TRUE(d.visible.Get());
        EXPECT_TRUE(logs.Contains(c.logged));
        EXPECT_TRUE(logs.Contains("systemDefaultDeviceName = {E}Speakers A{/E}"));
    }
    EXPECT_THAT(host.PolicyWrites(), IsEmpty());  // reading writes nothing back

    // Without a default device the system entry loses its name in brackets, and a missing stored
    // device has nothing to fall back on but index 0.
    Devices().SetSpeakerDevices({{"spk-b", "Headset B", 0, 0}});  // no default device
    host.SeedBool(748, false, /*locked=*/true);
    host.SeedString(745, "spk-gone");
    Model().InitPhoneAudioSettingsUI();
    EXPECT_THAT(Labels(Model().phoneAudioSpeaker.device), ElementsAre("Same as system", "Headset B"));
    EXPECT_EQ(Model().phoneAudioSpeaker.device.selectedIndex.Get(), 0);
    EXPECT_FALSE(Model().phoneAudioSpeaker.device.visible.Get());  // locked
}

TEST_F(PhoneAudioTest, ChoosingADeviceWritesItsPoliciesAndTellsTheHost) {
    auto& m = Model();
    host.SeedBool(748, false);
    host.SeedBool(749, false);
    m.InitPhoneAudioSettingsUI();
    logging::CapturedLogs logs;
    m.phoneAudioSpeaker.device.selectedIndex = 2;
    m.phoneAudioMicrophone.device.selectedIndex = 2;
    // A choice writes three policies in order: the follow flag, the id, then the name. The flag is
    // written even though it was already false.
    EXPECT_EQ(host.PolicyWriteTexts(), (NumberedTexts{{748, "false"}, {745, "spk-b"}, {744, "Headset B"},
                                                      {749, "false"}, {747, "mic-b"}, {746, "Headset Mic B"}}));
    // One event for each choice, not for each policy written.
    EXPECT_THAT(Events(), ElementsAre(SentEvent{128, "", ""}, SentEvent{128, "", ""}));
    EXPECT_TRUE(logs.Contains("UpdatePhoneAudioDevicePolicy type=0 chose=specific, device.device_name_ = {E}Headset B{/E}"));

    host.ClearPolicyWrites();
    host.SettingEvents().Clear();
    m.phoneAudioSpeaker.device.selectedIndex = 0;  // "system-default"
    // Following the system still stores the id and name of the current default, Speakers A, next
    // to the flag.
    EXPECT_EQ(host.PolicyWriteTexts(), (NumberedTexts{{748, "true"}, {745, "spk-a"}, {744, "Speakers A"}}));
    EXPECT_TRUE(logs.Contains("[PhoneAudioSeparate] UpdatePhoneAudioDevicePolicy type=0 chose=system-default"));
    EXPECT_THAT(Events(), ElementsAre(SentEvent{128, "", ""}));

    host.ClearPolicyWrites();
    host.SettingEvents().Clear();
    // Swaps the ids quietly so that the list offers a device the host does not know. Choosing it,
    // or an index past the end, must neither write nor send.
    m.phoneAudioMicrophone.device.values.SetWithoutNotify({"system-default", "mic-gone"});
    m.phoneAudioMicrophone.device.selectedIndex = 1;  // no longer in the host's list
    m.phoneAudioMicrophone.device.selectedIndex = 7;  // past the list
    EXPECT_THAT(host.PolicyWrites(), IsEmpty());
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(PhoneAudioTest, RingerListLeavesOutThePhoneSpeaker) {
    auto& m = Model();
    Devices().SetSpeakerDevices({{"spk-a", "Speakers A", 1, 0}, {"spk-b", "Headset B", 0, 0}, {"spk-c", "Dock C", 0, 0}});
    Devices().SetRingerDevices({{"spk-a", "Speakers A", 1}, {"spk-b", "Headset B", 0}, {"spk-c", "Dock C", 0}});
    host.SeedBool(748, true);  // the phone speaker is the default, Speakers A
    host.SeedBool(750, true);
    host.SeedString(752, "spk-gone");
    m.InitPhoneAudioSettingsUI();
    EXPECT_THAT(Labels(m.phoneAudioRinger), ElementsAre("Headset B", "Dock C"));
    // Speakers A is in use as the phone speaker, so it is left out, and the list has no system
    // entry: index 0 is Headset B. Because the stored ringer is gone, loading itself writes this
    // first entry, unlike the speaker list, where loading writes nothing.
    EXPECT_EQ(host.PolicyWriteTexts(), (NumberedTexts{{752, "spk-b"}, {751, "Headset B"}}));
    EXPECT_TRUE(m.phoneAudioRinger.visible.Get());
    EXPECT_TRUE(m.phoneAudioSeparateRinger.second.Get());

    host.ClearPolicyWrites();
    m.phoneAudioRinger.selectedIndex = 1;
    EXPECT_EQ(host.PolicyWriteTexts(), (NumberedTexts{{752, "spk-c"}, {751, "Dock C"}}));
    EXPECT_EQ(m.phoneAudioRinger.selectedIndex.Get(), 1);
    EXPECT_THAT(Events(), ElementsAre(SentEvent{128, "", ""}));
    host.ClearPolicyWrites();
    m.phoneAudioRinger.selectedIndex = 5;  // past the list
    EXPECT_THAT(host.PolicyWrites(), IsEmpty());

    // A locked policy hides the device list and also clears the first half of the switch's pair;
    // the second half holds whether the switch is on.
    host.SeedBool(750, true, /*locked=*/true);
    m.InitPhoneAudioSettingsUI();
    EXPECT_FALSE(m.phoneAudioRinger.visible.Get());
    EXPECT_FALSE(m.phoneAudioSeparateRinger.first.Get());
}

TEST_F(PhoneAudioTest, SeparateRingerAndAutomaticMicrophoneVolume) {
    auto& m = Model();
    // Plain assignment runs the change handlers, just as flipping the switch on the page would.
    m.phoneAudioSeparateRinger.second = true;
    m.phoneAudioIndependent.second = true;
    // Turning the separate ringer on picks the first ringer when none is stored.
    EXPECT_EQ(host.PolicyWriteTexts(),
              (NumberedTexts{{750, "true"}, {752, "spk-b"}, {751, "Headset B"}, {753, "true"}}));
    EXPECT_FALSE(m.phoneAudioMicrophone.volumeEnabled.Get());
    // Two switches give two events, although the first one caused three writes.
    EXPECT_THAT(Events(), ElementsAre(SentEvent{128, "", ""}, SentEvent{128, "", ""}));
    m.phoneAudioIndependent.second = false;
    EXPECT_TRUE(m.phoneAudioMicrophone.volumeEnabled.Get());
}

TEST_F(PhoneAudioTest, VolumesAreClampedAndRoundedWhileThePageIsOpen) {
    auto& m = Model();
    Sip().Audio().SetSpeakerVolume(51);
    m.phoneAudioSpeaker.volume = 0.9f;  // page closed: nothing reaches the host
    EXPECT_EQ(Sip().Audio().SpeakerVolume(), 51u);
    m.EnterPhoneAudioSettingsPage();
    // Entering reads the volume back from the phone: 51 of 255 is 0.2, which replaces the 0.9 set
    // while the page was closed.
    EXPECT_FLOAT_EQ(m.phoneAudioSpeaker.volume.Get(), 51.0f / 255.0f);
    // The slider's value is clamped to 0..1, scaled by 255 and rounded: 0.5 gives 127.5 and is
    // sent as 128, 1.2 becomes 255 and -0.3 becomes 0.
    const struct {
        float v;
        unsigned int sent;
    } cases[] = {{0.5f, 128}, {1.2f, 255}, {-0.3f, 0}, {1.0f, 255}, {0.0f, 0}};
    for (const auto& c : cases) {
        m.phoneAudioSpeaker.volume = c.v;
        EXPECT_EQ(Sip().Audio().SpeakerVolume(), c.sent) << c.v;
        m.phoneAudioMicrophone.volume = c.v;
        EXPECT_EQ(Sip().Audio().MicVolume(), c.sent) << c.v;
    }
    m.ExitPhoneAudioSettingsPage();
    m.phoneAudioSpeaker.volume = 0.5f;
    // The last case sent 0, so a 0.5 that still got through would show up here as 128.
    EXPECT_EQ(Sip().Audio().SpeakerVolume(), 0u);
}

TEST_F(PhoneAudioTest, EnteringOverridesTheAudioTestsAndLeavingClearsIt) {
    auto& m = Model();
    host.SeedBool(748, false);
    host.SeedString(745, "spk-b");
    host.SeedBool(749, false);
    host.SeedString(747, "mic-b");
    m.EnterPhoneAudioSettingsPage();
    EXPECT_TRUE(m.phoneAudioPageOpen.Get());
    EXPECT_TRUE(Audio().PhoneAudioTestOverride());
    // The tests get the devices stored for the phone, not the system defaults, because both follow
    // flags are false.
    EXPECT_EQ(Audio().PhoneSpeakerId(), "spk-b");
    EXPECT_EQ(Audio().PhoneMicrophoneId(), "mic-b");
    // A speaker test still running when the page is left must be stopped together with the
    // override.
    Audio().speakerTest.value = true;
    m.ExitPhoneAudioSettingsPage();
    EXPECT_FALSE(Audio().PhoneAudioTestOverride());
    EXPECT_FALSE(Audio().speakerTest.value.Get());
    // Counts the listeners on the counter: none may remain after leaving.
    EXPECT_EQ(Audio().deviceChangeCounter.UpdateCount(), 0u);

    m.EnterPhoneAudioSettingsPage();
    m.EnterPhoneAudioSettingsPage();
    // Entering twice must not subscribe twice, or a single plugged-in device would be handled
    // twice.
    EXPECT_EQ(Audio().deviceChangeCounter.UpdateCount(), 1u);
    // Switched on first so that the next assignment is a real change and notifies.
    m.phoneAudioAvailable = true;
    m.phoneAudioAvailable = false;  // the host withdraws phone audio while the page is open
    EXPECT_FALSE(m.phoneAudioPageOpen.Get());
    EXPECT_FALSE(Audio().PhoneAudioTestOverride());
}

TEST_F(PhoneAudioTest, UnpluggingTheChosenMicrophoneRepointsItToTheDefault) {
    auto& m = Model();
    host.SeedBool(748, false);
    host.SeedString(745, "spk-b");
    host.SeedBool(749, false);
    host.SeedString(747, "mic-b");
    m.EnterPhoneAudioSettingsPage();
    // Only the events are cleared. The exact list of writes below therefore also shows that
    // entering the page wrote nothing.
    host.SettingEvents().Clear();
    logging::CapturedLogs logs;
    Devices().SetMicDevices({{"mic-a", "Mic A", 1, 0}});
    PlugChange();
    // Only the id and name are rewritten; 749 stays false, so the choice is still a specific
    // device and does not become "follow the system".
    EXPECT_EQ(host.PolicyWriteTexts(), (NumberedTexts{{747, "mic-a"}, {746, "Mic A"}}));
    EXPECT_THAT(Events(), ElementsAre(SentEvent{128, "", ""}));
    EXPECT_TRUE(logs.Contains("RepointMissingSpecificPhoneDeviceToDefault: stored Phone device gone, repointing, "
                              "defaultName = {E}Mic A{/E}"));
    EXPECT_THAT(Values(m.phoneAudioMicrophone.device), ElementsAre("system-default", "mic-a"));
    // The running override has to move to the new microphone as well, not just the stored policy.
    EXPECT_EQ(Audio().PhoneMicrophoneId(), "mic-a");

    // Closed page: the policies follow, the page's lists do not.
    m.ExitPhoneAudioSettingsPage();
    host.ClearPolicyWrites();
    Devices().SetSpeakerDevices({{"spk-a", "Speakers A", 1, 0}});
    // Called directly, because leaving the page removed the listener that PlugChange would reach.
    m.RefreshPhoneAudioDevicesOnHotPlug();
    EXPECT_EQ(host.PolicyWriteTexts(), (NumberedTexts{{745, "spk-a"}, {744, "Speakers A"}}));
    EXPECT_TRUE(logs.Contains("policy refreshed, UI skipped (not on Phone audio detail page)"));
    // The list still offers the unplugged headset, although the stored speaker has already moved
    // to Speakers A.
    EXPECT_THAT(Values(m.phoneAudioSpeaker.device), ElementsAre("system-default", "spk-a", "spk-b"));

    // Following the system: a new default device is written once.
    host.ClearPolicyWrites();
    host.SeedBool(748, true);
    Devices().SetSpeakerDevices({{"spk-dock", "Dock", 1, 0}});
    m.RefreshPhoneAudioDevicesOnHotPlug();
    // The first call finds Speakers A stored and writes the dock. The second finds the dock
    // already stored and must write nothing, which keeps the list below at two entries.
    m.RefreshPhoneAudioDevicesOnHotPlug();
    EXPECT_EQ(host.PolicyWriteTexts(), (NumberedTexts{{745, "spk-dock"}, {744, "Dock"}}));
}

}  // namespace
}  // namespace phone_tests
