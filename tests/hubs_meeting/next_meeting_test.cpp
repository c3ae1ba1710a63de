// A second meeting window in the same process. The host stops the library
// as a meeting ends and starts it again for the next; the settings models,
// the statistics controller and the host tools' assistant helper live on in
// between. Nothing the first meeting's window showed, counted or started may
// reach the second, nor run on once its window has gone.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/hui.h>
#include <test_support/find.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_controller.h"

namespace {

using ::testing::ElementsAre;
using test_support::IsShown;
using test_support::OfKind;
using test_support::WithText;

std::string Res(const char* key) { return hResString::LoadResString(key); }

// One assistant setting whose chosen option has two sub-items: B, which its
// row shows, unticked, and A ticked.
halvo_data::BVAPrivilegeSettings AssistantSettings() {
    halvo_data::BVAPrivilegeSubItem a, b;
    a.value = "a";
    a.label = "A";
    a.checked = 1;
    b.value = "b";
    b.label = "B";
    halvo_data::BVAPrivilegeSettingItem off, some;
    off.value = "off";
    off.label = "Off";
    off.kind = halvo_data::kBvaOptionDropdown;
    some.value = "some";
    some.label = "Some";
    some.kind = halvo_data::kBvaOptionDropdown;
    some.selected = 1;
    some.subItems = {b, a};
    halvo_data::BVASettingItem setting;
    setting.id = 3;
    setting.title = "Summaries";
    setting.options = {off, some};
    setting.visible = 1;
    halvo_data::BVAPrivilegeSettings settings;
    settings.items = {setting};
    return settings;
}

MediaStatisticsRecord VideoReceived(std::uint32_t width, std::uint32_t height) {
    MediaStatisticsRecord video;
    video.videoReceiveWidth = width;
    video.videoReceiveHeight = height;
    return video;
}

class NextMeetingTest : public ::testing::Test {
protected:
    NextMeetingTest() {
        Inst().SetConfInstState(13);
        SystemStatisticsRecord computer;  // without one the host gives no figures
        computer.cpuCores = 8;
        computer.memoryMb = 16384;
        Inst().Video().SetSystemStatistics(computer);
        Inst().Context().Bva().SetBvaPrivilegeSettings(AssistantSettings());
        host.UniversalUi().Bva().SetBvaState(1);
        Audio().Device().SetMicDevices({{"m1", "Mic 1", 1, 0}});
    }

    // The host opens the meeting window with its settings panel and the host
    // tools on the assistant page.
    void StartMeeting() {
        host.StartLibrary();
        GetMeetingSettingMgr()->InitStates();
        settings = hui::Mount(*GetMeetingSettingMgr()->CreateSettingView());
        CMeetingHostControlMgr* tools = GetMeetingHostControlMgr();
        tools->Init();
        hostTools = hui::Mount(*tools->CreateView());
        tools->NavigateToPage(kHostControlBva);
        host.Advance(0);  // what is due now; the refresh timers repeat
    }
    // The meeting ends: the host closes its windows, then the library's.
    void EndMeeting() {
        settings.reset();
        hostTools.reset();
        host.StopLibrary();
    }

    fake_host::FakeConfInst& Inst() { return host.ConfApp().DefaultInst(); }
    fake_host::FakeAudioSettingAPI& Audio() { return Inst().Audio(); }
    std::vector<std::string> AudioCalls(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& c : Audio().SetterCalls())
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }

    // Clicks the row of the settings list that shows this text.
    void OpenSettingsPage(const char* rowKey) {
        hui::Node* row = test_support::Tree(settings).One(WithText(Res(rowKey)) && IsShown()).get();
        while (row && !row->HasHandler(hui::events::kClick)) row = row->Parent();
        ASSERT_TRUE(row && row->Click()) << rowKey;
        host.Advance(0);
    }
    // A first-level page's back button shows the settings icon.
    void BackToSettingsList() {
        test_support::Tree(settings)
            .One(OfKind("IconButton") && test_support::Has(hui::props::kIcon, "_VelumIcon_Setting") && IsShown())
            .Click();
        host.Advance(0);
    }
    hui::Node* StatisticsTabs() { return settings->FindById("meetingStatistics.tabs"); }
    // The texts shown on one tab of the statistics page.
    std::vector<std::string> TabTexts(int tab) {
        std::vector<std::string> out;
        hui::Node* page = StatisticsTabs()->Children().at(static_cast<std::size_t>(tab)).get();
        for (hui::Node* n : page->FindAll([](const hui::Node& x) { return x.Kind() == "Text"; }))
            out.push_back(n->Text());
        return out;
    }

    test_support::NodeMatcher SubItem(const std::string& label) {
        return OfKind("Checkbox") && WithText(label) && IsShown();
    }
    int SubItemStatus(const std::string& label) {
        return test_support::Tree(hostTools)
            .One(SubItem(label))
            ->PropOr(hui::Checkbox::kStatus, hui::Checkbox::Status(-1));
    }
    void TickSubItemB() {
        ASSERT_TRUE(test_support::Tree(hostTools).One(SubItem("B"))->SetStatus(hui::Checkbox::checked));
        host.Advance(0);
    }

    fake_host::FakeHost host;
    std::unique_ptr<hui::MountedTree> settings;
    std::unique_ptr<hui::MountedTree> hostTools;
};

TEST_F(NextMeetingTest, TheSecondMeetingWindowStartsFromNothingTheFirstLeft) {
    // First meeting: the host ticks an assistant sub-item and the meeting ends
    // before the conference answers; the statistics page is current, on the
    // audio tab, after a look at the video tab.
    StartMeeting();
    TickSubItemB();
    EXPECT_THAT(Inst().Status().Calls(), ElementsAre(R"(SetBvaPrivilegeSetting(3, "some", {"a", "b"}))"));
    Inst().Video().SetVideoStatistics(VideoReceived(1280, 720));
    OpenSettingsPage("Statistics");
    ASSERT_TRUE(StatisticsTabs()->Select(2));
    ASSERT_THAT(TabTexts(2), testing::Contains("1280x720"));
    ASSERT_TRUE(StatisticsTabs()->Select(1));
    ASSERT_EQ(host.ProcessInfo().Registrations().size(), 1u);
    EndMeeting();

    EXPECT_FALSE(SettingStatisticsController::EnsureInstance()->IsRunning());
    EXPECT_EQ(host.ProcessInfo().Unregistrations(), host.ProcessInfo().Registrations());

    // Second meeting: the statistics page opens on its first tab, and the
    // video tab shows no figure until it is read in this meeting.
    Inst().Video().SetVideoStatistics(VideoReceived(640, 360));
    StartMeeting();
    OpenSettingsPage("Statistics");
    EXPECT_EQ(StatisticsTabs()->PropOr(hui::props::kSelectedIndex, -1), 0);
    EXPECT_THAT(TabTexts(2), testing::Not(testing::Contains("1280x720")));
    EXPECT_THAT(TabTexts(2), testing::Contains("--"));

    // The host ticks B again; the conference keeps it unticked, answers and
    // reports its settings once more. Once the change is answered the row
    // shows the conference's state: the first meeting's unanswered change is
    // not still counted as in flight.
    TickSubItemB();
    ASSERT_EQ(SubItemStatus("B"), hui::Checkbox::checked);
    for (int report = 0; report < 2; ++report)
        host.UniversalUi().Bva().Raise(
            [](ns_hv_conf_universal_ui::IBvaUniversalUiSink& s) { s.OnBvaPrivilegeSettingsChanged(); });
    host.Advance(0);
    EXPECT_EQ(SubItemStatus("B"), hui::Checkbox::unchecked);

    // The second meeting ends on the audio page: its capture test and timers
    // end with the window, and a microphone plugged in later starts nothing.
    BackToSettingsList();
    Audio().ClearSetterCalls();
    OpenSettingsPage("Audio");
    ASSERT_EQ(AudioCalls("StartMicTest"), (std::vector<std::string>{"StartMicTest(\"m1\", 1)"}));
    Audio().ClearSetterCalls();
    EndMeeting();
    EXPECT_EQ(AudioCalls("StopMicTest").size(), 1u);
    CAudioPanelDataModel* audio = CAudioPanelDataModel::GetInstance();
    EXPECT_FALSE(audio->IsLevelTimerRunning());
    EXPECT_FALSE(audio->IsRingVolumeTimerRunning());
    const float level = audio->micLevel.Get();
    Audio().RaiseMicLevel(7);
    host.Advance(1000);
    EXPECT_FLOAT_EQ(audio->micLevel.Get(), level) << "no meter tick";
    Audio().RaiseDeviceStatus(13, 0, 0);
    EXPECT_TRUE(AudioCalls("StartMicTest").empty());
}

}  // namespace
