#pragma once
// The accessibility page's settings. Other pages reach it to have the
// caption colours follow a change of the theme.
#include "hUIModule/IInitializable.h"

class CAccessibilitySettingDataModel final : public IInitializable {
public:
    // The model, created on first use.
    static CAccessibilitySettingDataModel* GetInstance();
    static void ReleaseInstance();

    void initializeState() override {}
    void initializeStateHandler() override {}

    // The application colour mode or the accent theme changed: the caption
    // colours are derived again from the theme (only while the caption
    // colours follow the theme, policy 642).
    void OnThemeChanged();

    CAccessibilitySettingDataModel(const CAccessibilitySettingDataModel&) = delete;
    CAccessibilitySettingDataModel& operator=(const CAccessibilitySettingDataModel&) = delete;

private:
    CAccessibilitySettingDataModel() = default;
    ~CAccessibilitySettingDataModel() = default;

    static CAccessibilitySettingDataModel* _instance;
};
