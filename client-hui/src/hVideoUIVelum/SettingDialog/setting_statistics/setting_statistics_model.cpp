#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_model.h"

#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace {
constexpr int kFreshFigures = 1;
}  // namespace

SettingStatisticsModel::SettingStatisticsModel() : systemStats_(std::make_unique<SystemStatisticsRecord>()) {}

bool SettingStatisticsModel::Update() {
    if (!systemStats_) return false;
    if (!GetDefaultConfInst() || !GetConfContext() || !GetActiveConfInstSlot9Interface()) return false;
    if (!GetActiveAudioSettingAPI() || !GetActiveShareSettingAPI() || !GetActiveConfUserList()) return false;
    IVideoSettingAPI* video = GetActiveVideoSettingAPI();
    if (!video) return false;
    SystemStatisticsRecord record;
    if (!video->QuerySystemStatistics(record, kFreshFigures)) return false;
    *systemStats_ = record;
    return true;
}

std::uint32_t SettingStatisticsModel::GetCpuCoreCount() { return systemStats_ ? systemStats_->cpuCores : 0; }
