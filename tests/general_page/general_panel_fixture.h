#pragma once
// A host with a meeting context, a signed-in user and the auto-update policy;
// helpers to mount the general page or one of its sections and to act on it
// as a user would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/general_panel_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/setting_panel_general.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h>
#include <test_support/test_support.h>

namespace general_page_tests {

using test_support::Bits;
using test_support::ControlNear;
using test_support::Events;
using test_support::PolicyWrites;
using test_support::RadioOf;
using test_support::Res;
using test_support::UpdateWrites;

class GeneralPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSettingComponentString::GetInstance()->backText = "Back";
        CSettingComponentString::GetInstance()->learnMoreAboutText = "Learn more about %@";
    }
    void TearDown() override {
        trees.clear();
        panel.reset();
    }

    // Automatic update on and shown, with two channels, the first current.
    void SeedAutoUpdate(bool channelLocked = false) {
        fake_host::AutoUpdateService::State s;
        s.showUpdateSetting = true;
        s.au2Configured = true;
        s.au2Enabled = true;
        s.channels = {{"0", "slow"}, {"1", "fast"}};
        s.updatingChannel = "0";
        s.channelLocked = channelLocked;
        host.AutoUpdate().Set(s);
    }

    // Reads the host and installs the update functions, as a page build does.
    static CGeneralSettingDataModel& Model() {
        CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();
        model->Initialize();
        CTeamChatSettingDataModel::GetInstance()->Initialize();
        CGeneralPanelViewHelper::GetInstance()->Initialize();
        return *model;
    }

    SettingPanelGeneral& Panel() {
        if (!panel) panel = std::make_unique<SettingPanelGeneral>();
        return *panel;
    }

    // Mounts a view as one more live tree (the page and a section side by side,
    // as a host that places the section itself would).
    hui::MountedTree& MountView(hui::View view) {
        trees.push_back(hui::Mount(std::move(view)));
        return *trees.back();
    }
    hui::MountedTree& MountPage() { return MountView(Panel()); }

    void ClearOutputs() { test_support::ClearOutputs(host); }
    PolicyWrites Writes() const { return host.PolicyWriteTexts(); }
    Events SentEvents() { return host.SettingEvents().EventTexts(); }
    UpdateWrites AutoUpdateWrites() { return test_support::AutoUpdateWrites(host); }

    fake_host::FakeHost host;
    fake_host::FakeConfApp& conf = host.ConfApp();
    fake_host::FakePTApp& pt = host.PTApp();
    std::unique_ptr<SettingPanelGeneral> panel;
    std::vector<std::unique_ptr<hui::MountedTree>> trees;
};

}  // namespace general_page_tests
