#pragma once
// A fresh host whose default conference offers a share configuration that
// records every setter call, and the share-screen page mounted on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_share_screen/setting_panel_share_screen.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_data_model.h>
#include <test_support/test_support.h>

namespace share_screen_tests {

using test_support::Res;

class ShareScreenTest : public ::testing::Test {
public:
    void SetUp() override { CSettingComponentString::GetInstance()->backText = "Back"; }
    void TearDown() override { tree.reset(); }

    static CSettingShareDataModel& Model() { return *CSettingShareDataModel::GetInstance(); }
    fake_host::FakeShareSettingAPI& Share() { return host.ConfApp().DefaultInst().Share(); }
    fake_host::FakeShareOptionAPI& Options() { return Share().Options(); }
    fake_host::FakeShareCapabilityAPI& Capability() { return Share().CapabilityHolder().Capability(); }
    fake_host::FakeConfContext& Context() { return host.ConfApp().DefaultInst().Context(); }

    void MountPage(bool inMeeting = false) {
        tree.reset();
        tree = hui::Mount(SettingPanelShareScreen(inMeeting));
        host.RunPending();
    }

    // Everything written so far: policy writes as "id=value", then the
    // share configuration's setter calls.
    std::vector<std::string> Writes() {
        std::vector<std::string> out;
        for (const auto& [id, value] : host.PolicyWriteTexts()) out.push_back(std::to_string(id) + "=" + value);
        for (const auto& call : Options().SetterCalls()) out.push_back(call);
        return out;
    }
    void ClearWrites() {
        host.ClearPolicyWrites();
        Options().ClearSetterCalls();
    }

    // The control of a kind nearest to a text (a row's title).
    hui::Node* ControlOf(const std::string& key, const std::string& kind) {
        return test_support::ControlNear(*tree, Res(key), kind);
    }
    // The radio button labelled optionKey in the radio row titled titleKey.
    hui::Node* RadioIn(const std::string& titleKey, const std::string& optionKey) {
        hui::Node* group = ControlOf(titleKey, "RadioButtonGroup");
        if (!group) return nullptr;
        for (hui::Node* radio : test_support::OfKind(group, "RadioButton"))
            if (radio->Text() == Res(optionKey)) return radio;
        return nullptr;
    }

    static std::vector<hui::Environment::Call> FocusCalls() {
        return hui::Environment::Instance().CallsNamed("FocusToView");
    }

    fake_host::FakeHost host;
    std::unique_ptr<hui::MountedTree> tree;
};

}  // namespace share_screen_tests
