#pragma once
// A host with a meeting context, a signed-in user and the auto-update policy,
// and the general model built the way the page builds it.
#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h>
#include <test_support/test_support.h>

namespace general_model_tests {

inline constexpr const char kThemeKey[] = "com.halvo.client.theme.mode";
inline constexpr const char kThemeDomain[] = "HalvoSDKChat";

using test_support::Events;
using test_support::PolicyWrites;

class GeneralModelTest : public ::testing::Test {
protected:
    // Reads and installs the update functions, as a page build does.
    CGeneralSettingDataModel& Model() {
        CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();
        model->Initialize();
        return *model;
    }

    void ClearOutputs() { test_support::ClearOutputs(host); }

    PolicyWrites Writes() const { return host.PolicyWriteTexts(); }

    Events SentEvents() { return host.SettingEvents().EventTexts(); }

    fake_host::FakeHost host;
    fake_host::FakeConfApp& conf = host.ConfApp();
    fake_host::FakePTApp& pt = host.PTApp();
};

}  // namespace general_model_tests
