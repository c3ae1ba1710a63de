#pragma once
// Shell: owns the statistics model until the statistics page brings its
// refresh timer, texts and formatting.
#include <memory>

#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_model.h"

class SettingStatisticsController {
public:
    // The process's controller and its model, built on the first call.
    static SettingStatisticsController* EnsureInstance();

    // Never null while the controller lives.
    SettingStatisticsModel* GetModel() const { return model_.get(); }

    SettingStatisticsController(const SettingStatisticsController&) = delete;
    SettingStatisticsController& operator=(const SettingStatisticsController&) = delete;

private:
    SettingStatisticsController() : model_(std::make_unique<SettingStatisticsModel>()) {}

    std::unique_ptr<SettingStatisticsModel> model_;
};
