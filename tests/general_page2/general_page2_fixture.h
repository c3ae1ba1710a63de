#pragma once
// A host with a meeting context, a signed-in user and the auto-update policy;
// helpers to mount the general page or one of its sections and to act on it
// as a user would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <hUI/hui.h>
#include <hUIModule/hResString.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/general_panel_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/setting_panel_general.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_rooms/rooms_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h>
#include <vekbiz/vekbiz_fake.h>

namespace general_page2_tests {

inline std::string Res(const std::string& key) { return hResString::LoadResString(key); }

inline std::uint64_t Bits(std::initializer_list<int> bits) {
    std::uint64_t w = 0;
    for (int b : bits) w |= std::uint64_t{1} << b;
    return w;
}

// (policy id, value as text) of the stored writes, in order.
using PolicyWrites = fake_host::NumberedTexts;
// (event number, payload as text) of the events sent, in order.
using Events = fake_host::NumberedTexts;
// ("AU2" or "Channel", value) of the auto-update policy writes, in order.
using UpdateWrites = std::vector<std::pair<std::string, std::string>>;

class GeneralPage2Test : public ::testing::Test {
protected:
    void SetUp() override {
        CSettingComponentString::GetInstance()->backText = "Back";
        CSettingComponentString::GetInstance()->learnMoreAboutText = "Learn more about %@";
        // The view helper lives until exit: every test starts from its
        // initial values.
        CGeneralPanelViewHelper& h = *CGeneralPanelViewHelper::GetInstance();
        h.autoUpdateSpeedVisible.SetWithoutNotify(false);
        h.memorySaverAvailable.SetWithoutNotify(false);
        h.memorySaverItem.value.SetWithoutNotify(true);
        h.memorySaverItem.enabled.SetWithoutNotify(true);
        h.optimizationItem.value.SetWithoutNotify(1);
        h.optimizationItem.enabled.SetWithoutNotify(true);
        h.optimizationVisible.SetWithoutNotify(true);
        h.versionsAvailable.SetWithoutNotify(false);
    }
    void TearDown() override {
        trees.clear();
        panel.reset();
        CGeneralSettingDataModel::ReleaseInstance();
        CAccessibilitySettingDataModel::ReleaseInstance();
        CRoomsSettingDataModel::ReleaseInstance();
        CTeamChatSettingDataModel::ReleaseInstance();
    }

    // Automatic update on and shown, with two channels, the first current.
    static void SeedAutoUpdate(bool channelLocked = false) {
        vekbiz_fake::auto_update::State s;
        s.showUpdateSetting = true;
        s.au2Configured = true;
        s.au2Enabled = true;
        s.channels = {{"0", "slow"}, {"1", "fast"}};
        s.updatingChannel = "0";
        s.channelLocked = channelLocked;
        vekbiz_fake::auto_update::Set(s);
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

    void ClearOutputs() {
        host.ClearPolicyWrites();
        host.SettingEvents().Clear();
        vekbiz_fake::auto_update::ClearWrites();
    }
    PolicyWrites Writes() const { return host.PolicyWriteTexts(); }
    Events SentEvents() { return host.SettingEvents().EventTexts(); }
    static UpdateWrites AutoUpdateWrites() {
        UpdateWrites out;
        for (const auto& w : vekbiz_fake::auto_update::Writes())
            out.emplace_back(w.what == vekbiz_fake::auto_update::Write::What::AU2 ? "AU2" : "Channel", w.value);
        return out;
    }

    // The nearest control of a kind around a text: from the text up to the
    // first ancestor that holds such a control.
    static hui::Node* ControlNear(hui::MountedTree& t, const std::string& text, const std::string& kind) {
        hui::Node* n = t.FindByText(text);
        for (; n; n = n->Parent())
            if (hui::Node* c = n->FindByKind(kind)) return c;
        return nullptr;
    }
    static hui::Node* RadioOf(hui::MountedTree& t, const std::string& label) {
        return t.Root()->FindFirst(
            [&](const hui::Node& n) { return n.Kind() == "RadioButton" && n.Text() == label; });
    }

    fake_host::FakeHost host;
    fake_host::FakeConfApp conf;
    fake_host::FakePTApp pt;
    std::unique_ptr<SettingPanelGeneral> panel;
    std::vector<std::unique_ptr<hui::MountedTree>> trees;
};

}  // namespace general_page2_tests
