#pragma once
// A host with a meeting context, a signed-in user and the auto-update policy,
// and the general model built the way the page builds it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_rooms/rooms_setting_data_model.h>
#include <vekbiz/vekbiz_fake.h>

namespace general_model_tests {

inline constexpr const char kThemeKey[] = "com.halvo.client.theme.mode";
inline constexpr const char kThemeDomain[] = "HalvoSDKChat";

// (policy id, value as text) of the stored writes, in order.
using PolicyWrites = fake_host::NumberedTexts;
// (event number, payload as text) of the events sent, in order.
using Events = fake_host::NumberedTexts;

class GeneralModelTest : public ::testing::Test {
protected:
    void TearDown() override {
        CGeneralSettingDataModel::ReleaseInstance();
        CAccessibilitySettingDataModel::ReleaseInstance();
        CRoomsSettingDataModel::ReleaseInstance();
    }

    // Reads and installs the update functions, as a page build does.
    CGeneralSettingDataModel& Model() {
        CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();
        model->Initialize();
        return *model;
    }

    void ClearOutputs() {
        host.ClearPolicyWrites();
        host.SettingEvents().Clear();
        vekbiz_fake::auto_update::ClearWrites();
    }

    PolicyWrites Writes() const { return host.PolicyWriteTexts(); }

    Events SentEvents() { return host.SettingEvents().EventTexts(); }

    fake_host::FakeHost host;
    fake_host::FakeConfApp conf;
    fake_host::FakePTApp pt;
};

}  // namespace general_model_tests
