#include "hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_data_model.h"

#include <vekbiz/policy.h>

namespace {
constexpr hpref::hPolicyId kSideBySidePolicy = 366;
}

CSettingShareDataModel* CSettingShareDataModel::_instance = nullptr;

CSettingShareDataModel* CSettingShareDataModel::GetInstance() {
    if (!_instance) _instance = new CSettingShareDataModel();
    return _instance;
}

void CSettingShareDataModel::ReleaseInstance() {
    delete _instance;
    _instance = nullptr;
}

// Visibility is the host's to decide (SetSideBySideControlsVisible).
void CSettingShareDataModel::UpdateSideBySideControls() {
    int value = 0;
    bool locked = false;
    Vek::QueryBooleanPolicyValueFromMemory(kSideBySidePolicy, value, &locked, nullptr, nullptr);
    _sideBySideItem.value.SetWithoutNotify(value != 0);
    _sideBySideItem.SetEnabled(!locked);
}
