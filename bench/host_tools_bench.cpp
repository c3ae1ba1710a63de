// The host-tools panel: building it, and a page round trip (each page switch
// builds the page it shows).
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include <hUI/hui.h>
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

}  // namespace
