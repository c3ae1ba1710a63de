#pragma once
// A host with a meeting context (so the theme card is offered), the general
// model built as a page build does, and helpers to mount page parts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/general_panel_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/setting_panel_general_fields.h>
#include <test_support/test_support.h>
#include <vekbase/vek_string.h>

namespace general_page_tests {

using test_support::Events;
using test_support::PolicyWrites;
using test_support::Res;

class GeneralPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSettingComponentString::GetInstance()->backText = "Back";
        conf.DefaultInst().Context().SetFlag(251, true);
    }
    void TearDown() override {
        tree.reset();
        panel.reset();
    }

    static CGeneralPanelViewHelper& Helper() { return *CGeneralPanelViewHelper::GetInstance(); }

    // Reads the host and installs the update functions, as a page build does.
    CGeneralSettingDataModel& Model() {
        CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();
        model->Initialize();
        return *model;
    }

    SettingPanelGeneral& Panel() {
        if (!panel) panel = std::make_unique<SettingPanelGeneral>();
        return *panel;
    }

    void MountView(hui::View view) {
        tree.reset();
        tree = hui::Mount(std::move(view));
    }

    void ClearOutputs() {
        host.ClearPolicyWrites();
        host.SettingEvents().Clear();
        hui::Environment::Instance().ClearCalls();
    }

    PolicyWrites Writes() const { return host.PolicyWriteTexts(); }

    Events SentEvents() { return host.SettingEvents().EventTexts(); }

    // The text an event carries as the host's string type; nullopt otherwise.
    static std::optional<std::string> CStringPayload(const hui::any& value) {
        if (const auto* s = value.get_if<Vek::CStringT<char>>()) return s->str();
        return std::nullopt;
    }

    std::vector<hui::Node*> OfKind(const std::string& kind) const { return test_support::OfKind(tree->Root(), kind); }

    fake_host::FakeHost host;
    fake_host::FakeConfApp& conf = host.ConfApp();
    std::unique_ptr<SettingPanelGeneral> panel;
    std::unique_ptr<hui::MountedTree> tree;
};

}  // namespace general_page_tests
