// The statistics page's refresh on the started library.
#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_statistics/setting_panel_statistics.h>
#include <hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_controller.h>
#include <hVideoUIVelum/SettingDialog/setting_statistics/statistics_data_model.h>

#include "demo_host.h"

namespace {

void SeedMeeting(hui_demo::DemoHost& demo) {
    auto& inst = demo.ConfApp().DefaultInst();
    inst.SetConfInstState(13);
    SystemStatisticsRecord r;
    r.cpuCores = 8;
    r.cpuGhz = 2.4f;
    r.memoryMb = 16384;
    r.memoryUsedTotalMb = 9000;
    r.memoryUsedAppMb = 700;
    inst.Video().SetSystemStatistics(r);
    inst.ExtQuery().Network().networkType = 1;
    inst.Context().Statistics().regionType = kDataCenterRegionPublic;
    inst.Context().Statistics().region = "Region";
    inst.Context().Statistics().locations = {"A", "B", "C"};
}

// One overall-tab refresh with the page mounted: a snapshot, the figures
// formatted (a changing processor figure, so the bound texts re-render), the
// Wi-Fi and data-centre lines.
void BM_StatisticsOverallRefreshWithPageMounted(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost demo(sink);
    demo.Start();
    SeedMeeting(demo);
    auto tree = hui::Mount(SettingPanelStatistics());
    SettingStatisticsController* controller = SettingStatisticsController::EnsureInstance();
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    auto& video = demo.ConfApp().DefaultInst().Video();
    SystemStatisticsRecord r;
    r.cpuCores = 8;
    r.memoryMb = 16384;
    std::uint32_t cpu = 0;
    for (auto _ : state) {
        cpu = (cpu + 7) % 100;
        r.cpuUsageTotal = cpu;
        r.cpuUsageApp = cpu / 2;
        video.SetSystemStatistics(r);
        controller->RefreshStatistics();
        benchmark::DoNotOptimize(m->totalCpuText.Get());
    }
    if (m->wifiStatsText.Get().empty() || m->dataCenterText.Get().empty())
        state.SkipWithError("the overall tab was not filled");
}
BENCHMARK(BM_StatisticsOverallRefreshWithPageMounted)->Unit(benchmark::kMicrosecond);

// A tick of the phone tab that changes nothing: the host writes the same 20
// call nodes again after event 142; no card is rebuilt (the counter
// "rebuilt" reports how many were).
void BM_StatisticsPhoneNodesUnchangedTick(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost demo(sink);
    demo.Start();
    SeedMeeting(demo);
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    m->phoneTabVisible.Set(true);
    m->phoneNodesVisible.Set(true);
    std::vector<PhoneNodeData> nodes(20);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (std::size_t k = 1; k < 18; ++k) nodes[i].texts[k] = "n" + std::to_string(i) + "." + std::to_string(k);
    m->phoneNodes.Set(nodes);
    auto tree = hui::Mount(SettingPanelStatistics());
    m->selectedTab.Set(4);
    m->ToggleTimer(true);
    hui::Node* phoneTab = tree->FindByKind("TabView")->Children().at(4).get();
    // The registration row's copy button and one per node card.
    auto cards = [&] {
        return phoneTab->FindAll([](const hui::Node& n) { return n.Kind() == "IconButton" && n.IsShown(); });
    };
    const std::vector<hui::Node*> before = cards();
    for (auto _ : state) {
        m->phoneNodes.Set(nodes);
        demo.Host().Advance(SettingStatisticsController::kRefreshIntervalMs);
    }
    const std::vector<hui::Node*> after = cards();
    std::size_t rebuilt = 0;
    for (std::size_t i = 0; i < after.size(); ++i) rebuilt += (i >= before.size() || after[i] != before[i]) ? 1 : 0;
    state.counters["rebuilt"] = static_cast<double>(rebuilt);
    if (before.size() != 21)
        state.SkipWithError(("the phone tab shows " + std::to_string(before.size()) + " copy buttons, not 21").c_str());
    m->ToggleTimer(false);
}
BENCHMARK(BM_StatisticsPhoneNodesUnchangedTick)->Unit(benchmark::kMicrosecond);

}  // namespace
