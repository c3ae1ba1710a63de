#pragma once
// The statistics page's models on the in-memory host, in a meeting whose
// figures flow (state 13) unless a test says otherwise. Every host reset
// drops the display model, the controller and the view helper, so each test
// starts from what a fresh process shows.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <hUI/hui.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_panel_statistics.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_controller.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_view_helper.h"

namespace statistics_test {

inline std::string Res(const char* key) { return hResString::LoadResString(key); }

class StatisticsTest : public ::testing::Test {
public:
    fake_host::FakeHost host;
    fake_host::FakeConfApp conf;
    std::unique_ptr<hui::MountedTree> tree;

    void SetUp() override { Inst().SetConfInstState(13); }
    void TearDown() override { tree.reset(); }

    static CStatisticsDataModel& M() { return *CStatisticsDataModel::GetInstance(); }
    static SettingStatisticsController& C() { return *SettingStatisticsController::EnsureInstance(); }
    fake_host::FakeConfInst& Inst() { return conf.DefaultInst(); }

    void SetSystem(const SystemStatisticsRecord& r) { Inst().Video().SetSystemStatistics(r); }
    // A computer record the snapshot accepts, with these figures.
    void SetSystem(std::uint32_t cpuTotal, std::uint32_t cpuApp, std::uint32_t memory, std::uint32_t used,
                   std::uint32_t appMemory) {
        SystemStatisticsRecord r;
        r.cpuCores = 8;
        r.cpuGhz = 2.4f;
        r.cpuUsageTotal = cpuTotal;
        r.cpuUsageApp = cpuApp;
        r.memoryMb = memory;
        r.memoryUsedTotalMb = used;
        r.memoryUsedAppMb = appMemory;
        SetSystem(r);
    }
    fake_host::FakeShareStatisticsAPI& Share() { return Inst().Share().Options().ShareStatistics(); }
    fake_host::FakeNetworkStatistics& Network() { return Inst().ExtQuery().Network(); }
    fake_host::FakeContextStatistics& Context() { return Inst().Context().Statistics(); }

    // Shows the page as the settings window does.
    void Show() {
        tree = hui::Mount(SettingPanelStatistics());
        host.Advance(0);
    }
    hui::Node* Shown(const std::string& idOrText) {
        if (!tree) return nullptr;
        for (hui::Node* n : tree->FindAll([&](const hui::Node& x) {
                 return x.Id() == idOrText || (!x.IsStructural() && x.Text() == idOrText);
             }))
            if (n->IsShown()) return n;
        return nullptr;
    }
    std::vector<std::string> ShownTexts(const std::string& text) {
        std::vector<std::string> out;
        if (!tree) return out;
        for (hui::Node* n : tree->FindAll([&](const hui::Node& x) { return !x.IsStructural() && x.Text() == text; }))
            if (n->IsShown()) out.push_back(n->Text());
        return out;
    }
    // The number of events of one kind the host received.
    std::size_t EventCount(int event) { return host.SettingEvents().EventsNumbered(event).size(); }
};

}  // namespace statistics_test
