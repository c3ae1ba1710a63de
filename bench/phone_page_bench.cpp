// The whole phone page on the demo's canned account: every section shown,
// four routing types with their greetings; building and mounting it, and the
// bytes the mounted page holds.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <hUI/mount.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>

#include "demo_host.h"
#include "demo_phone_sections.h"

// The allocation counters of hui_bench.cpp.
namespace alloc_count {
extern std::atomic<bool> on;
extern std::atomic<std::int64_t> allocated;
extern std::atomic<std::int64_t> held;
}  // namespace alloc_count

namespace {

using namespace halvo_sipcall_app;

// Greetings for the four routing types, so each shows its greeting pickers.
void SeedRoutingTypes(CPhoneSettingDataModel& m) {
    std::vector<VekCallHandlingVoice> voices;
    for (int i = 0; i < 20; ++i) {
        VekCallHandlingVoice v;
        v.label = Vek::CStringT<char>("Greeting " + std::to_string(i));
        v.fileId = Vek::CStringT<char>("greeting-" + std::to_string(i));
        voices.push_back(v);
    }
    for (int t = 1; t <= 4; ++t) {
        auto& b = m.GetRoutingTypeData(static_cast<RoutingType>(t));
        b.voicemailGreeting.voiceDtos.Set(voices);
        b.disconnectGreeting.voiceDtos.Set(voices);
    }
}

void BM_PhonePageBuildAndMount(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    host.Start();
    // One mount first: the model, the view helper and the texts loaded once are not counted.
    std::size_t nodes = 0;
    {
        auto first = hui::Mount(hui_demo::BuildPhonePageWithSections());
        host.RunPending();
        SeedRoutingTypes(*CPhoneSettingDataModel::GetInstance());
        nodes = first->FindAll([](const hui::Node&) { return true; }).size();
    }
    alloc_count::allocated = 0;
    alloc_count::held = 0;
    const auto slotsBefore = hui::detail::SlotBytesInUse();  // watcher slots: counted by the toolkit
    alloc_count::on = true;
    auto counted = hui::Mount(hui_demo::BuildPhonePageWithSections());
    host.RunPending();
    alloc_count::on = false;
    const double allocated = static_cast<double>(alloc_count::allocated.load());
    const double held = static_cast<double>(alloc_count::held.load() + hui::detail::SlotBytesInUse() - slotsBefore);
    counted.reset();
    for (auto _ : state) {
        auto tree = hui::Mount(hui_demo::BuildPhonePageWithSections());
        host.RunPending();  // what the build posted, the host's canned answers among it
        benchmark::DoNotOptimize(tree.get());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["mounted_bytes"] = held;
    state.counters["allocated_bytes"] = allocated;
}
BENCHMARK(BM_PhonePageBuildAndMount)->Unit(benchmark::kMicrosecond);

}  // namespace
