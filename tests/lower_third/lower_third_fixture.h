#pragma once
// A started library whose meeting-window hub made the lower-third manager,
// with the host's sink set; helpers feed the host's documents and read what
// the manager published.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <fake_host/lower_third_sink.h>
#include <hUI/mount.h>
#include <hUI/window.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hui_video_mgr_hub.h>
#include <hVideoUIVelum/LowerThirdSettings/lower_third_settings_mgr.h>
#include <hVideoUIVelum/LowerThirdSettings/lower_third_settings_view.h>

namespace lower_third_test {

using Calls = std::vector<std::string>;
using Keys = std::vector<std::string>;

inline Json::Value ParseJson(const std::string& text) { return lower_third_settings::ParseJsonOrNull(text); }

class LowerThirdTest : public ::testing::Test {
protected:
    LowerThirdTest() {
        host.StartLibrary();
        IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
        iface = hub ? hub->GetLowerThirdSettingsMgr() : nullptr;
        mgr = dynamic_cast<CLowerThirdSettingsMgr*>(iface);
        if (iface) iface->SetSink(&sink);
    }
    ~LowerThirdTest() override {
        panel.reset();
        if (iface) iface->SetSink(nullptr);
    }

    // The keys of the published list, in order.
    Keys Published() const {
        Keys keys;
        for (const auto& item : mgr->items.Get()) keys.push_back(item.key);
        return keys;
    }
    const lower_third_settings::ClientItem* Item(const std::string& key) const {
        for (const auto& item : mgr->items.Get())
            if (item.key == key) return &item;
        return nullptr;
    }
    // Items and values (and host state) at once, as a host starts the panel.
    void Feed(const std::string& itemsJson, const std::string& valuesJson, const std::string& stateJson = "") {
        iface->SetItemsJson(itemsJson);
        iface->SetValues(valuesJson, stateJson);
    }
    hui::MountedTree& MountPanel() {
        panel = hui::Mount(hui::View(CLowerThirdSettingsView()));
        return *panel;
    }
    // The row of key in the mounted panel (rows carry their key as test id).
    hui::Node* Row(const std::string& key) { return panel ? panel->FindByTestId(key) : nullptr; }

    fake_host::FakeHost host;
    fake_host::RecordingLowerThirdSink sink;
    IHUILowerThirdSettingsMgr* iface = nullptr;
    CLowerThirdSettingsMgr* mgr = nullptr;
    std::unique_ptr<hui::MountedTree> panel;
};

}  // namespace lower_third_test
