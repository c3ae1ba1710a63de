// The host-tools panel: building it, a page round trip (each page switch
// builds the page it shows), and the conference's report of assistant
// settings that match the optimistic copy.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include <hUI/hui.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_bva_helper.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h>

#include "demo_host.h"

namespace {

struct HostToolsWorld {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    CMeetingHostControlMgr* mgr = nullptr;
    HostToolsWorld() {
        host.Start();
        auto& tools = host.Uui().MeetingControlLogic().HostTools();
        for (int id : {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 28}) tools.HostControl().SetOption(id, {1, 1, 0, 0});
        for (int id : {14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 29})
            tools.Participant().SetOption(id, {1, 1, 1, 0});
        for (int id : {2, 5, 6, 7, 8, 9, 10}) tools.HostControl().SetEntry(id, {1, 1});
        mgr = GetMeetingHostControlMgr();
        if (mgr) mgr->Init();
    }
};

// The host asks for the panel and mounts it (the main page included).
void BM_HostToolsPanelBuild(benchmark::State& state) {
    HostToolsWorld world;
    if (!world.mgr) {
        state.SkipWithError("no host-tools manager");
        return;
    }
    for (auto _ : state) {
        auto tree = hui::Mount(*world.mgr->CreateView());
        benchmark::DoNotOptimize(tree->Root());
    }
}
BENCHMARK(BM_HostToolsPanelBuild)->Unit(benchmark::kMicrosecond);

// Main page -> share page -> main page on a mounted panel, the focus task included.
void BM_HostToolsShareRoundTrip(benchmark::State& state) {
    HostToolsWorld world;
    if (!world.mgr) {
        state.SkipWithError("no host-tools manager");
        return;
    }
    auto tree = hui::Mount(*world.mgr->CreateView());
    world.host.Host().RunPending();
    for (auto _ : state) {
        world.mgr->NavigateToPage(kHostControlShare);
        world.mgr->NavigateToPage(kHostControlMain);
        world.host.Host().RunPending();
    }
    if (!world.host.Uui().MeetingControlLogic().HostTools().Calls().empty())
        state.SkipWithError("a page switch sent a value to the conference");
    tree.reset();
}
BENCHMARK(BM_HostToolsShareRoundTrip)->Unit(benchmark::kMicrosecond);

// The conference confirms a change on a long list of assistant settings: the
// report is compared with the optimistic copy and, matching, rebuilds nothing.
void BM_BvaPrivilegeSettingsConfirmed(benchmark::State& state) {
    HostToolsWorld world;
    if (!world.mgr) {
        state.SkipWithError("no host-tools manager");
        return;
    }
    halvo_data::BVAPrivilegeSettings settings;
    for (std::uint32_t id = 1; id <= static_cast<std::uint32_t>(state.range(0)); ++id) {
        halvo_data::BVASettingItem item;
        item.id = id;
        item.visible = 1;
        item.title = ("Setting " + std::to_string(id)).c_str();
        for (int o = 0; o < 3; ++o) {
            halvo_data::BVAPrivilegeSettingItem option;
            option.value = ("v" + std::to_string(o)).c_str();
            option.label = ("Option " + std::to_string(o)).c_str();
            option.kind = halvo_data::kBvaOptionDropdown;
            option.selected = o == 0 ? 1 : 0;
            halvo_data::BVAPrivilegeSubItem sub;
            sub.value = "s";
            sub.label = "Sub-item";
            option.subItems = {sub};
            item.options.push_back(option);
        }
        settings.items.push_back(item);
    }
    world.host.Conf().DefaultInst().Context().Bva().SetBvaPrivilegeSettings(settings);
    world.host.Uui().Bva().SetBvaState(1);
    world.mgr->Init();
    auto tree = hui::Mount(*world.mgr->CreateView());
    world.mgr->NavigateToPage(kHostControlBva);
    world.host.Host().RunPending();
    // The host's later reports equal this prediction: the option already chosen.
    CMeetingHostControlBvaHelper* helper = CMeetingHostControlBvaHelper::GetInstance();
    helper->ApplyPrivilegeSetting(1, "v0", {});
    for (auto _ : state) world.mgr->OnBvaPrivilegeSettingsChanged();
    if (!helper->HasPendingLocalChange()) state.SkipWithError("a matching report rebuilt the list");
    tree.reset();
}
BENCHMARK(BM_BvaPrivilegeSettingsConfirmed)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
