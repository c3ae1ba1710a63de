#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_controller.h"

SettingStatisticsController* SettingStatisticsController::EnsureInstance() {
    static SettingStatisticsController instance;
    return &instance;
}
