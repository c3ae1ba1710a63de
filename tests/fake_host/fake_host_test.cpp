// The fake host itself: the library's start and stop, the fakes it owns, and
// the reset that makes each test start from the same process state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/environment.h>
#include <hUI/window.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/theme_mgr.h>
#include <hVideoUIVelum/ConfAction/hui_conf_user_action_manager.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>
#include <hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h>
#include <test_support/test_support.h>
#include <vekbiz/app_services.h>
#include <vekbase/logging.h>
#include <vekbase/run_loop.h>
#include <vekbase/time.h>

namespace {

using ::testing::IsEmpty;

// Takes its argument by value, so the caller's list keeps its order. Comparing two sorted lists
// ignores order but still counts duplicates.
std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(FakeHostLibrary, StartRunsTheHostsSequenceAndStopUndoesIt) {
    fake_host::FakeHost host;
    auto* client = HUIClientMgr::getInstance();
    host.StartLibrary();
    // The single sink expected below would become two if this call registered again.
    host.StartLibrary();  // a second start changes nothing

    EXPECT_TRUE(host.LibraryStarted());
    // Compared by address: the client must point at this host's own recorders.
    EXPECT_EQ(client->GetNewSettingEventHandler(), &host.SettingEvents());
    EXPECT_EQ(client->GetRecordMeetingEventHandler(), &host.RecordEvents());
    EXPECT_EQ(client->GetLanguageID(), fake_host::FakeHost::kEnglishUS);
    EXPECT_EQ(hui::Environment::Instance().GetLanguage(), fake_host::FakeHost::kEnglishUS);
    EXPECT_NE(client->GetPTMgrHub(), nullptr);
    EXPECT_NE(client->GetVideoMgrHub(), nullptr);
    EXPECT_EQ(HuiConfUserActionManager::GetInstance()->SinkCount(), 1u);  // the meeting window's dialog sink
    EXPECT_NE(host.PTApp().MeetingStatus().PTAppSink(), nullptr);
    // Copied before the journal is cleared, because the areas added during start are matched
    // against those removed during stop.
    const std::vector<std::string> adds = host.UniversalUi().Journal().Areas("add");
    EXPECT_THAT(adds, ::testing::Contains("confUserAction"));
    EXPECT_THAT(host.PolicyWriteTexts(), ::testing::Contains(std::pair<int, std::string>{659, "false"}));

    // Leaves the journal holding just what the stop records.
    host.UniversalUi().Journal().Clear();
    host.StopLibrary();
    EXPECT_FALSE(host.LibraryStarted());
    EXPECT_EQ(client->GetNewSettingEventHandler(), nullptr);
    EXPECT_EQ(client->GetRecordMeetingEventHandler(), nullptr);
    EXPECT_EQ(client->GetPTMgrHub(), nullptr);
    EXPECT_EQ(client->GetVideoMgrHub(), nullptr);
    EXPECT_EQ(HuiConfUserActionManager::GetInstance()->SinkCount(), 0u);
    EXPECT_EQ(host.PTApp().MeetingStatus().PTAppSink(), nullptr);
    // An area added twice must also be removed twice; the order of removal is left open.
    EXPECT_EQ(Sorted(host.UniversalUi().Journal().Areas("remove")), Sorted(adds));
    host.StopLibrary();  // stopped already: nothing
}

TEST(FakeHostLibrary, StartKeepsTheFakesATestMadeAndCutFirst) {
    fake_host::FakeHost host;
    // Must come before the start, which is expected to respect the removal and not put its sink
    // there.
    host.UniversalUi().RemoveConfUserAction();
    host.StartLibrary();
    EXPECT_TRUE(host.UniversalUi().ConfUserAction().SinkList().Sinks().empty());
    // The main application the test did not make comes with its standard modules.
    EXPECT_NE(host.PTApp().MeetingStatus().PTAppSink(), nullptr);
}

TEST(FakeHostFamilies, OneObjectPerFamilyRegisteredWhileTheHostHoldsIt) {
    fake_host::FakeHost host;
    // Looking a family up does not create it, whereas the ConfApp() call below does and registers
    // its module.
    EXPECT_EQ(host.FindFamily<fake_host::FakeConfApp>(), nullptr);
    fake_host::FakeConfApp& conf = host.ConfApp();
    EXPECT_EQ(&host.Family<fake_host::FakeConfApp>(), &conf);
    EXPECT_EQ(host.FindFamily<fake_host::FakeConfApp>(), &conf);
    EXPECT_NE(host.Registry().FindModule(kConfAppModuleId), nullptr);

    // Dropping also takes the module out of the registry. The conf reference is not used after
    // this point.
    host.DropFamily<fake_host::FakeConfApp>();
    EXPECT_EQ(host.FindFamily<fake_host::FakeConfApp>(), nullptr);
    EXPECT_EQ(host.Registry().FindModule(kConfAppModuleId), nullptr);

    // Works after a drop too: the new object is both held by the host and registered again.
    fake_host::FakeConfApp& fresh = host.FreshFamily<fake_host::FakeConfApp>();
    EXPECT_EQ(host.FindFamily<fake_host::FakeConfApp>(), &fresh);
    EXPECT_NE(host.Registry().FindModule(kConfAppModuleId), nullptr);
}

// What one host leaves behind, the next host does not see.
TEST(FakeHostReset, EachHostStartsFromTheSameProcessState) {
    {
        // The inner scope destroys this host before the next is built. The calls in it disturb
        // process-wide singletons, switches and clocks as well as the host's own stores, so that
        // the checks below can look for leftovers.
        fake_host::FakeHost host;
        host.StartLibrary();
        HUIClientMgr::getInstance()->InitLanguage(1041);
        hui::ThemeMgr::GetInstance()->SetRequestedAppColorMode(hui::ThemeMgr::kDark);
        CSettingComponentString::GetInstance()->backText = "stale";
        CSettingSearchDataModel::GetInstance()->Search("camera");
        HuiConfUserActionManager::GetInstance()->CreateHuiDialogSink();
        logging::SetTraceLogEnabled(false);
        // Left switched on, this would make the window creation further down return null.
        hui::HUIWindow::SetCreateFailsForTesting(true);
        host.SeedBool(219, true);
        host.AppContext().SeedInt("k", 1, "d");
        // Posted but not run, so the task is still queued when this host goes away.
        Vek::RunLoop::Main().Post([] {});
        Vek::WallClock::SetBaseUnixMs(1767323045000);
        Vek::WallClock::SetTimeZoneOffsetMinutes(-300);
        host.SettingEvents().Clear();
    }
    // The library is not started on this host, so the checks see the state that construction alone
    // provides.
    fake_host::FakeHost host;
    auto* client = HUIClientMgr::getInstance();
    EXPECT_EQ(client->GetLanguageID(), 0);
    EXPECT_EQ(client->GetPTMgrHub(), nullptr);
    EXPECT_EQ(client->GetVideoMgrHub(), nullptr);
    EXPECT_EQ(hui::ThemeMgr::GetInstance()->GetRequestedAppColorMode(), 0);
    EXPECT_EQ(CSettingComponentString::GetInstance()->backText, test_support::Res("Back"));
    EXPECT_EQ(CSettingSearchDataModel::GetInstance()->resultCountText.Get(), "");
    // Read before the next line creates a sink, which would change the count.
    EXPECT_EQ(HuiConfUserActionManager::GetInstance()->SinkCount(), 0u);
    EXPECT_EQ(HuiConfUserActionManager::GetInstance()->CreateHuiDialogSink(), 0);
    EXPECT_TRUE(logging::IsTraceLogEnabled());
    EXPECT_NE(hui::HUIWindow::Create({}), nullptr);
    EXPECT_EQ(host.StoredPolicy(219), std::nullopt);
    EXPECT_EQ(host.AppContext().StoredInt("k", "d"), std::nullopt);
    EXPECT_EQ(Vek::RunLoop::Main().PendingCount(), 0u);
    // An exact match, so the default base must be back and the clock must not have moved on by
    // itself.
    EXPECT_EQ(Vek::WallClock::NowUnixMs(), Vek::WallClock::kDefaultBaseUnixMs);
    EXPECT_EQ(Vek::WallClock::GetTimeZoneOffsetMinutes(), 0);
    EXPECT_EQ(host.Registry().FindModule(kConfAppModuleId), nullptr);
    EXPECT_THAT(host.SettingEvents().Events(), IsEmpty());
}

// The journal hears every kind of recorder in call order, knows which one
// recorded and whether its listener heard it, and starts empty with each host.
TEST(FakeHostCalls, OneJournalInCallOrderFromEveryRecorder) {
    {
        fake_host::FakeHost host;
        auto& inst = host.ConfApp().DefaultInst();
        // A free-standing recorder that is never handed to the host, yet its call must appear in
        // the host's journal.
        fake_host::CallLog sink;
        // An empty listener is enough to mark the call as heard; the video recorder has none, so
        // its call is expected as unheard.
        sink.SetListener([](const std::string&) {});
        inst.Video().SetJoinWithCameraOff(true);
        sink.Record("OnClosed", 2);
        // Goes through the global accessor and not the host, which shows that this route is
        // recorded too.
        Vek::GetAppContext()->SetInt(Vek::CStringT<char>("key"), 1, Vek::CStringT<char>("domain"));
        inst.Share().Options().SetAutoDimOption(false);
        const auto calls = host.HostCalls().From(0);
        ASSERT_EQ(calls.size(), 4u);
        EXPECT_EQ(calls[0].call, "SetJoinWithCameraOff(true)");
        // The cast selects the base that does the recording, since that is the address the journal
        // keeps.
        EXPECT_EQ(calls[0].recorder, static_cast<const fake_host::FakeSetterLog*>(&inst.Video()));
        EXPECT_FALSE(calls[0].heard);
        EXPECT_EQ(calls[1].call, "OnClosed(2)");
        EXPECT_EQ(calls[1].recorder, &sink);
        EXPECT_TRUE(calls[1].heard);
        EXPECT_EQ(calls[2].call, "AppContext::SetInt(\"key\", 1, \"domain\")");
        EXPECT_EQ(calls[3].call, "SetAutoDimOption(false)");
        // The argument is a zero-based position: starting from 3 in a journal of four leaves the
        // last call.
        EXPECT_EQ(host.HostCalls().From(3).size(), 1u);
    }
    fake_host::FakeHost host;
    EXPECT_EQ(host.HostCalls().Count(), 0u);
}

// Released while started, the library still withdraws everything it gave
// the host.
TEST(FakeHostReset, ReleasingAStartedLibraryLeavesNoSinkWithTheHost) {
    fake_host::FakeHost host;
    host.StartLibrary();
    fake_host::FakeUniversalUi& uui = host.UniversalUi();
    // These must hold before the reset, or the empty lists afterwards would prove nothing.
    ASSERT_FALSE(uui.ConfUserAction().SinkList().Sinks().empty());
    ASSERT_FALSE(uui.MeetingControlLogic().SinkList().Sinks().empty());
    ASSERT_NE(host.PTApp().MeetingStatus().PTAppSink(), nullptr);

    // Called directly, without stopping the library first, while the host is still alive, so its
    // fakes can be inspected for sinks left behind.
    fake_host::ResetProcessState();

    EXPECT_TRUE(uui.ConfUserAction().SinkList().Sinks().empty());
    EXPECT_TRUE(uui.MeetingControlLogic().SinkList().Sinks().empty());
    EXPECT_TRUE(uui.OptionStore().RegisteredSinks().empty());
    EXPECT_TRUE(uui.RootSinks().Sinks().empty());
    EXPECT_EQ(host.PTApp().MeetingStatus().PTAppSink(), nullptr);
}

}  // namespace
