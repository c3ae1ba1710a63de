// Turning live-performance audio on: applied at once, or the window that ends with it off.
#include <functional>

#include <hUI/environment.h>

#include "audio_model_fixture.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_help_links.h"

namespace audio_test {
namespace {

using S = std::vector<std::string>;

// Drives the option through the dialog model's own switch, which decides between passing the
// change to the audio model and opening the window that explains the refusal.
class LivePerformanceTest : public AudioModelTest {
public:
    LivePerformanceDialogModel& dialog = helper.liveDialog;

    void SetCores(std::uint32_t cores) {
        SystemStatisticsRecord record;
        record.cpuCores = cores;
        conf.DefaultInst().Video().SetSystemStatistics(record);
    }
    // Both halves are needed: the host's answer on support only counts while a meeting is running.
    void InMeetingThatRefuses() {
        m.SetIsInMeeting(1);
        Audio().SetAnswer("IsLivePerformanceAudioSupported", 0);
    }
    // Looks an element up by its text, loaded from the resource key, so the tests do not depend on
    // the wording. The window must be open, since it is used without a check; callers assert that
    // first.
    hui::Node* InWindow(const std::string& key) {
        return dialog.Window()->Content()->FindByText(hResString::LoadResString(key));
    }
    // Off has to hold everywhere at once: no window in the dialog or among the live ones, the
    // dialog's switch and the model's value both false, and nothing sent. The last two checks
    // cover everything since the last Clear, so callers clear before the step they test.
    void ExpectOff(const std::string& how) {
        EXPECT_FALSE(dialog.Window()) << how;
        EXPECT_TRUE(hui::HUIWindow::LiveWindows().empty()) << how;
        EXPECT_FALSE(dialog.livePerformanceOn.Get()) << how;
        EXPECT_FALSE(m.livePerformance.value.Get()) << how;
        EXPECT_FALSE(dialog.dialogShown.Get()) << how;
        EXPECT_TRUE(CallsOf("EnableLivePerformanceAudio").empty()) << how;
        EXPECT_TRUE(Events().empty()) << how;
    }
};

TEST_F(LivePerformanceTest, AppliedAtOnceWhenMeetingAndComputerCanCarryIt) {
    // Eight cores outside a meeting pass both checks, so no window comes up and the switch goes
    // straight through the model to the host.
    SetCores(8);
    dialog.livePerformanceOn.Set(true);
    EXPECT_FALSE(dialog.Window());
    EXPECT_TRUE(m.livePerformance.value.Get());
    EXPECT_EQ(Calls(), (S{"EnableLivePerformanceAudio(true)"}));
    // Off again: only the model state's own write-back reaches the host.
    Clear();
    dialog.livePerformanceOn.Set(false);
    EXPECT_EQ(Calls(), (S{"EnableLivePerformanceAudio(false)"}));
    EXPECT_TRUE(Events().empty());
}

TEST_F(LivePerformanceTest, TheWindowExplainsWhy) {
    struct Case {
        const char* name;
        std::function<void(LivePerformanceTest&)> arrange;
        const char* titleKey;
    };
    // Each row fails one check only. The first gives no core count, and the second stays outside a
    // meeting, so the title shows which check refused.
    const Case cases[] = {
        {"a meeting that cannot carry it", [](auto& t) { t.InMeetingThatRefuses(); },
         "LN_HUIST_Meeting_Not_Support_Live_Performance_986294"},
        {"two cores outside a meeting", [](auto& t) { t.SetCores(2); }, "LN_HUIST_Device_Not_Support_Live_Performance_986294"},
    };
    for (const auto& c : cases) {
        c.arrange(*this);
        dialog.livePerformanceOn.Set(true);
        ASSERT_TRUE(dialog.Window()) << c.name;
        EXPECT_EQ(dialog.Window()->GetTitle(), "Halvo Suite") << c.name;
        EXPECT_EQ(dialog.Window()->Data().styleFlags, 0x10100u) << c.name;
        EXPECT_TRUE(dialog.Window()->IsVisible()) << c.name;
        EXPECT_EQ(dialog.Window()->GetEventSink(), &dialog) << c.name;
        EXPECT_TRUE(InWindow(c.titleKey)) << c.name;
        EXPECT_TRUE(dialog.dialogShown.Get()) << c.name;
        // The dialog's switch was set to true, but the model must stay off while the window is
        // open.
        EXPECT_TRUE(m.livePerformance.value.Get() == false) << c.name;
        // Closes the window as a refusal. The meeting state and the core count are then taken
        // back, or the first row's meeting would also decide the second row.
        dialog.OnLivePerformanceConfirmed(false);
        m.SetIsInMeeting(0);
        conf.DefaultInst().Video().SetSystemStatistics(std::nullopt);
        Clear();
    }
}

TEST_F(LivePerformanceTest, EveryWayOutEndsWithTheOptionOff) {
    std::string opened;
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl, [&](const std::string& url) { opened = url; });
    struct Case {
        const char* name;
        std::function<void(LivePerformanceTest&)> leave;
    };
    const Case cases[] = {
        {"Got it", [](auto& t) { t.InWindow("LN_Got_It_894327")->Click(); }},
        {"Learn more", [](auto& t) { t.InWindow("LN_Learn_More_753655")->Click(); }},
        {"the close control", [](auto& t) { t.dialog.Window()->UserClose(); }},
        {"the option turned off", [](auto& t) { t.dialog.livePerformanceOn.Set(false); }},
        {"leaving the page", [](auto& t) { t.m.OnUnSelect(); }},
        {"the voice-recording window", [](auto& t) { t.m.SetManualRecordWndIsShowing(1); }},
    };
    for (const auto& c : cases) {
        InMeetingThatRefuses();
        dialog.livePerformanceOn.Set(true);
        ASSERT_TRUE(dialog.Window()) << c.name;
        // Cleared after the window has opened, so that ExpectOff judges only what the way out
        // itself causes.
        Clear();
        c.leave(*this);
        // A way out may leave work queued on the host, and it has to run before the window can be
        // expected to be gone.
        host.RunPending();
        ExpectOff(c.name);
        m.SetManualRecordWndIsShowing(0);
        Clear();
    }
    // Checked once after the loop, as the string keeps the last address opened. Of the ways out,
    // only the link is meant to set it.
    EXPECT_EQ(opened, kLivePerformanceAudioHelpUrl);
}

TEST_F(LivePerformanceTest, AWindowThatCannotBeCreatedTurnsTheOptionOff) {
    InMeetingThatRefuses();
    hui::HUIWindow::SetCreateFailsForTesting(true);
    dialog.livePerformanceOn.Set(true);
    // The switch for failing creation is shared by all windows, so it is turned back at once,
    // before a check can end the test early and leave it on. With no window there is nobody to
    // answer, so the option must turn itself off.
    hui::HUIWindow::SetCreateFailsForTesting(false);
    ExpectOff("no window");
}

TEST_F(LivePerformanceTest, MeetingRefusingBetweenTheTwoChecksSendsEvent72) {
    m.SetIsInMeeting(1);
    Audio().SetAnswer("IsLivePerformanceAudioSupported", 1);
    // The hook runs as part of each support query, after it has been counted. The first query
    // still gets a yes, so no window opens; the second gets a no, so the model sends event 72 and
    // goes back to off without writing to the host.
    Audio().SetBeforeLivePerformanceQuery([this] {
        if (Audio().LivePerformanceQueries() == 2) Audio().SetAnswer("IsLivePerformanceAudioSupported", 0);
    });
    dialog.livePerformanceOn.Set(true);
    EXPECT_EQ(Audio().LivePerformanceQueries(), 2);
    EXPECT_FALSE(dialog.Window());
    EXPECT_EQ(Events(), (S{"72"}));
    EXPECT_FALSE(m.livePerformance.value.Get());
    EXPECT_TRUE(CallsOf("EnableLivePerformanceAudio").empty());
    // The hook holds this fixture's pointer, so it is removed before the fixture goes away.
    Audio().SetBeforeLivePerformanceQuery(nullptr);
}

TEST_F(LivePerformanceTest, SupportFailsOpenWithoutTheHostsAnswers) {
    struct Case {
        const char* name;
        std::function<void(LivePerformanceTest&)> arrange;
    };
    // Each row takes away something the support check relies on, and a missing answer must count
    // as support. In the second row two cores would normally open the window, but the snapshot
    // fails without the user list, so the count is never used.
    const Case cases[] = {
        {"no active audio interface", [](auto& t) {
             t.m.SetIsInMeeting(1);
             t.conf.DefaultInst().SetAudioSettingAPI(nullptr);
         }},
        {"a failed snapshot", [](auto& t) {
             t.SetCores(2);
             t.conf.DefaultInst().SetUserList(nullptr);
         }},
        {"no figures from the host", [](auto&) {}},
    };
    for (const auto& c : cases) {
        c.arrange(*this);
        dialog.livePerformanceOn.Set(true);
        EXPECT_FALSE(dialog.Window()) << c.name;
        EXPECT_TRUE(dialog.livePerformanceOn.Get()) << c.name;
        EXPECT_TRUE(m.livePerformance.value.Get()) << c.name;
        dialog.livePerformanceOn.Set(false);
        m.SetIsInMeeting(0);
        // The rows share one host, so the services a row removed are put back before the next one
        // starts.
        conf.DefaultInst().SetAudioSettingAPI(&Audio());
        conf.DefaultInst().SetUserList(&conf.DefaultInst().Users());
        conf.DefaultInst().Video().SetSystemStatistics(std::nullopt);
    }
}

// Released with the window open and the timers running: the model's and the
// view helper's destructors close the window and stop the timers while the
// host is still there, so nothing runs or stays open afterwards.
TEST(AudioModelRelease, WindowOpenAndTimersRunning) {
    // The host and both instances are taken here and not from the fixture, whose TearDown still
    // calls the model that this test releases. The references to the model and the dialog must not
    // be used after the two releases.
    fake_host::FakeHost host;
    fake_host::FakeConfApp& conf = host.ConfApp();
    Model& m = *Model::GetInstance();
    m.Initialize();
    m.OnSelect();
    m.SetIsInMeeting(1);
    conf.DefaultInst().Audio().SetAnswer("IsLivePerformanceAudioSupported", 0);
    LivePerformanceDialogModel& dialog = CAudioPanelViewHelper::GetInstance()->liveDialog;
    dialog.livePerformanceOn.Set(true);
    ASSERT_TRUE(dialog.Window());
    ASSERT_TRUE(m.IsLevelTimerRunning());
    // A weak pointer, so that the test itself does not keep the window alive. The check below
    // accepts a window that is gone, or one still held elsewhere as long as it is closed.
    std::weak_ptr<hui::HUIWindow> window = dialog.Window();
    Model::ReleaseInstance();
    CAudioPanelViewHelper::ReleaseInstance();
    EXPECT_TRUE(window.expired() || window.lock()->IsClosed());
    // Moves the clock on after both releases, so a timer that was still registered would fire into
    // a model that no longer exists.
    host.Advance(250);
}

}  // namespace
}  // namespace audio_test
