#pragma once
// Keeps the statistics page live: while the refresh runs it takes a snapshot
// every second and writes the selected tab's figures into the display model;
// a tab change refreshes at once. It keeps no pointer to the display model:
// every write goes through CStatisticsDataModel::GetInstance, so a released
// model is followed by a fresh one.
#include <cstdint>
#include <memory>
#include <string>

#include <hUI/state.h>
#include <vekbase/timer.h>

#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_model.h"

class CStatisticsDataModel;

class SettingStatisticsController final : public Vek::CTimerProc {
public:
    static constexpr unsigned int kRefreshTimerId = 1;
    static constexpr unsigned int kRefreshIntervalMs = 1000;

    // The process's controller and its model, built on the first call.
    static SettingStatisticsController* EnsureInstance();
    // Ends the controller (the timer stops; the process-information
    // registration stays).
    static void ReleaseInstance();
    ~SettingStatisticsController() override;

    // Never null while the controller lives.
    SettingStatisticsModel* GetModel() const { return model_.get(); }

    // Run by each statistics view's Build: the tab-change refresh (once per
    // display model), the texts, the security version, the connection type.
    void InitUI();
    void OnTimer(unsigned int timerId) override;
    // A snapshot (whatever it answers) and the selected tab's figures.
    void RefreshStatistics();
    // The refresh: a registration if none, a refresh at once, then one per
    // second; a second start restarts the period.
    void Start();
    void Stop();
    bool IsRunning() const { return timer_.IsRunning(); }
    std::uint64_t ProcessInfoHandle() const { return processInfoHandle_; }

    void UpateConnectionP2PStatus();
    void UpdateNetWorkDataCenter();

    SettingStatisticsController(const SettingStatisticsController&) = delete;
    SettingStatisticsController& operator=(const SettingStatisticsController&) = delete;

private:
    SettingStatisticsController();

    void UpdateUI();
    void UpdateOverall(CStatisticsDataModel& m);
    void UpdateAudio(CStatisticsDataModel& m);
    void UpdateVideo(CStatisticsDataModel& m);
    void UpdateShare(CStatisticsDataModel& m);
    std::string WifiText();
    // Hangs the tab-change refresh on the current display model once.
    void FollowModel();

    std::string FormatMilliseconds(std::uint32_t value);
    std::string FormatPacketLoss(std::uint32_t average, std::uint32_t maximum);
    std::string FormatResolution(std::uint32_t width, std::uint32_t height);
    std::string FormatFrameRate(std::uint32_t value);

    Vek::CTimer timer_{this, kRefreshTimerId};
    std::unique_ptr<SettingStatisticsModel> model_;
    std::uint64_t processInfoHandle_ = 0;
    // A handle of its own on the model's selectedTab: rebinding it drops the
    // refresh it hung on the previous model.
    hui::State<int> watchedTab_;
    bool watching_ = false;
};
