#include "hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h"

CAccessibilitySettingDataModel* CAccessibilitySettingDataModel::_instance = nullptr;

CAccessibilitySettingDataModel* CAccessibilitySettingDataModel::GetInstance() {
    if (!_instance) _instance = new CAccessibilitySettingDataModel();
    return _instance;
}

void CAccessibilitySettingDataModel::ReleaseInstance() {
    delete _instance;
    _instance = nullptr;
}

// The caption states it derives live with the accessibility page; until they
// exist there is nothing to derive.
void CAccessibilitySettingDataModel::OnThemeChanged() {}
