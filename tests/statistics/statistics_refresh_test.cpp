// The once-a-second refresh: start, restart and stop on the virtual clock,
// tab changes, a display model released while the refresh runs, and the
// in-meeting settings window's statistics page.
#include <fake_host/universal_ui_fakes.h>
#include <vekbase/run_loop.h>

#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"
#include "statistics_fixture.h"

namespace statistics_test {
namespace {

constexpr int kRefreshPhoneFigures = 142;
constexpr int kSipPhoneFigures = 143;

TEST_F(StatisticsTest, StartRefreshesAtOnceThenEverySecond) {
    M().selectedTab.Set(4);  // each refresh of the phone tab asks the host once
    M().ToggleTimer(true);
    EXPECT_EQ(host.ProcessInfo().Registrations().size(), 1u);
    EXPECT_EQ(EventCount(kRefreshPhoneFigures), 1u);
    host.Advance(999);
    EXPECT_EQ(EventCount(kRefreshPhoneFigures), 1u);
    host.Advance(1);
    EXPECT_EQ(EventCount(kRefreshPhoneFigures), 2u);

    // A second start refreshes at once and restarts the period; no second registration.
    host.Advance(500);
    M().ToggleTimer(true);
    EXPECT_EQ(EventCount(kRefreshPhoneFigures), 3u);
    EXPECT_EQ(host.ProcessInfo().Registrations().size(), 1u);
    host.Advance(999);
    EXPECT_EQ(EventCount(kRefreshPhoneFigures), 3u);
    host.Advance(1);
    EXPECT_EQ(EventCount(kRefreshPhoneFigures), 4u);

    M().ToggleTimer(false);
    EXPECT_EQ(host.ProcessInfo().Unregistrations(), host.ProcessInfo().Registrations());
    EXPECT_EQ(C().ProcessInfoHandle(), 0u);
    host.Advance(5000);
    EXPECT_EQ(EventCount(kRefreshPhoneFigures), 4u);
    EXPECT_EQ(EventCount(kSipPhoneFigures), 0u);
}

TEST_F(StatisticsTest, TwoStartsAndOneStopLeaveNoTimerAndNoRegistration) {
    C();
    const std::size_t idle = Vek::RunLoop::Main().PendingCount();
    M().ToggleTimer(true);
    M().ToggleTimer(true);
    EXPECT_EQ(Vek::RunLoop::Main().PendingCount(), idle + 1) << "one timer";
    M().ToggleTimer(false);
    EXPECT_EQ(Vek::RunLoop::Main().PendingCount(), idle);
    EXPECT_FALSE(C().IsRunning());
    EXPECT_EQ(C().ProcessInfoHandle(), 0u);
    EXPECT_EQ(host.ProcessInfo().Registrations().size(), 1u);
    EXPECT_EQ(host.ProcessInfo().Unregistrations(), host.ProcessInfo().Registrations());
}

TEST_F(StatisticsTest, StopWithoutStartDoesNothing) {
    M().ToggleTimer(false);
    EXPECT_TRUE(host.ProcessInfo().Unregistrations().empty());
    EXPECT_FALSE(C().IsRunning());
}

TEST_F(StatisticsTest, AFailedRegistrationFallsBackToTheComputerRecord) {
    host.ProcessInfo().SetRegistrationFails(true);
    host.ProcessInfo().SetRealtimeFigures(40, 3000, 2);
    SetSystem(50, 10, 16384, 8192, 500);
    M().ToggleTimer(true);
    EXPECT_EQ(M().appCpuText.Get(), "10%");
    EXPECT_EQ(M().appMemoryText.Get(), "500 MB");
    M().ToggleTimer(false);

    // Registered: the figures of all the application's processes.
    host.ProcessInfo().SetRegistrationFails(false);
    M().ToggleTimer(true);
    EXPECT_EQ(M().appCpuText.Get(), "40%");
    EXPECT_EQ(M().appMemoryText.Get(), "2.93 GB");
    // No processes measured: the computer record again.
    host.ProcessInfo().SetRealtimeFigures(40, 3000, 0);
    host.Advance(1000);
    EXPECT_EQ(M().appCpuText.Get(), "10%");
}

TEST_F(StatisticsTest, EveryBuildStillRefreshesOncePerTabChange) {
    for (int i = 0; i < 100; ++i) Show();
    M().selectedTab.Set(4);
    EXPECT_EQ(EventCount(kRefreshPhoneFigures), 1u);
    M().selectedTab.Set(5);
    EXPECT_EQ(EventCount(kSipPhoneFigures), 1u);
    EXPECT_EQ(M().selectedTab.UpdateCount(), 1u);
}

TEST_F(StatisticsTest, AReleasedModelIsFollowedByAFreshOne) {
    SetSystem(50, 10, 16384, 8192, 500);
    Show();
    M().ToggleTimer(true);
    EXPECT_EQ(M().appCpuText.Get(), "10%");
    CStatisticsDataModel::ReleaseInstance();
    host.Advance(1000);  // the refresh makes and fills a fresh model
    ASSERT_NE(CStatisticsDataModel::_instance, nullptr);
    EXPECT_EQ(M().appCpuText.Get(), "10%");
    // The fresh model's tab changes refresh too, once.
    M().selectedTab.Set(4);
    EXPECT_EQ(EventCount(kRefreshPhoneFigures), 1u);
    // The helper follows the fresh model's phone states at the next build.
    Show();
    M().phoneIpAddress.Set("10.0.0.1");
    EXPECT_EQ(CSettingPanelStatisticsViewHelper::GetInstance()->ipAddressItems.Get().front().value_or(std::string()),
              "10.0.0.1");
    host.Advance(3000);
}

TEST_F(StatisticsTest, TheMeetingWindowRefreshesWhileItsStatisticsPageIsCurrent) {
    host.StartLibrary();
    CMeetingSettingMgr* mgr = GetMeetingSettingMgr();
    ASSERT_NE(mgr, nullptr);
    M().selectedTab.Set(4);
    mgr->SetCurrentPage(CMeetingSettingMgr::kPageStatistics);
    EXPECT_TRUE(C().IsRunning());
    EXPECT_EQ(EventCount(kRefreshPhoneFigures), 1u);
    M().phoneTabVisible.Set(true);
    M().audioSendLatency.Set("5 ms");
    mgr->SetCurrentPage(CMeetingSettingMgr::kPageAudio);
    EXPECT_FALSE(C().IsRunning());
    EXPECT_FALSE(M().phoneTabVisible.Get());
    EXPECT_EQ(M().audioSendLatency.Get(), "--");
    EXPECT_EQ(M().selectedTab.Get(), 0);
}

}  // namespace
}  // namespace statistics_test
