// The in-meeting settings window's page switch and the statistics the
// live-performance check reads.
#include "audio_model_fixture.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_controller.h"

namespace audio_test {
namespace {

using S = std::vector<std::string>;

TEST_F(AudioModelTest, EnteringAndLeavingTheInMeetingAudioPage) {
    CMeetingSettingMgr mgr;
    Dev().SetMicDevices({{"m1", "Mic 1", 1, 0}});
    // With the phone override on, showing the page starts no timers, so the running level timer
    // checked below can only mean that entering the page switched the override off first.
    m.SetPhoneAudioTestOverride(true, Vek::CStringT<char>("p"), Vek::CStringT<char>("q"));
    mgr.SetCurrentPage(CMeetingSettingMgr::kPageAudio);
    EXPECT_EQ(mgr.currentPageState.Get(), CMeetingSettingMgr::kPageAudio);
    EXPECT_TRUE(m.IsLevelTimerRunning()) << "entering gives the tests back from the phone page";
    EXPECT_EQ(m.SelectedMicId().str(), "m1");
    // The advanced sub-page is opened first so that the switch away has something to reset.
    // Leaving must also stop the level timer, or the microphone would stay in use behind another
    // page.
    mgr.audioAdvancedPage.Set(true);
    mgr.SetCurrentPage(CMeetingSettingMgr::kPageAccessibility);
    EXPECT_EQ(mgr.currentPageState.Get(), CMeetingSettingMgr::kPageAccessibility);
    EXPECT_FALSE(mgr.audioAdvancedPage.Get());
    EXPECT_FALSE(m.IsLevelTimerRunning());
    for (MeetingSettingType page : {CMeetingSettingMgr::kPageLanguage, CMeetingSettingMgr::kPageLanguageAdvanced}) {
        mgr.SetCurrentPage(page);
        EXPECT_EQ(mgr.currentPageState.Get(), page);
    }
}

TEST_F(AudioModelTest, StatisticsSnapshotCarriesTheCoreCount) {
    SettingStatisticsController* controller = SettingStatisticsController::EnsureInstance();
    EXPECT_EQ(SettingStatisticsController::EnsureInstance(), controller);
    SettingStatisticsModel* stats = controller->GetModel();
    ASSERT_NE(stats, nullptr);
    SystemStatisticsRecord record;
    record.cpuCores = 6;
    conf.DefaultInst().Video().SetSystemStatistics(record);
    EXPECT_TRUE(stats->Update());
    EXPECT_EQ(stats->GetCpuCoreCount(), 6u);
    record.cpuCores = 2;
    conf.DefaultInst().Video().SetSystemStatistics(record);
    // The host's record already says 2 cores when the query interface goes away. A count still at
    // 6 therefore shows that Update() gave up before storing anything, and that its false result
    // means the previous snapshot is kept.
    conf.DefaultInst().SetExtQueryAPI(nullptr);
    EXPECT_FALSE(stats->Update()) << "a missing host service";
    EXPECT_EQ(stats->GetCpuCoreCount(), 6u) << "a failed snapshot changes nothing";
}

}  // namespace
}  // namespace audio_test
