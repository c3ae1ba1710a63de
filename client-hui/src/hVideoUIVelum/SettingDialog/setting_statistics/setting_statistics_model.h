#pragma once
// Shell: takes the computer's figures and answers the processor core count
// until the statistics page brings the meeting's audio, video, share and
// network figures and the other getters.
//
// Keeps copies of host records, so its answers are stable between two snapshots.
#include <cstdint>
#include <memory>

#include <host/conf_app.h>

class ISettingStatisticModel {
public:
    virtual ~ISettingStatisticModel() = default;
    // Takes a new snapshot; false, changing nothing, when a host service is missing.
    virtual bool Update() = 0;
    // Processor cores of the last snapshot; 0 without one.
    virtual std::uint32_t GetCpuCoreCount() = 0;
};

class SettingStatisticsModel final : public ISettingStatisticModel {
public:
    SettingStatisticsModel();
    bool Update() override;
    std::uint32_t GetCpuCoreCount() override;

private:
    std::unique_ptr<SystemStatisticsRecord> systemStats_;
};
