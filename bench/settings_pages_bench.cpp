// The share-screen, recordings, rooms, SIP-phone and statistics settings pages.
#include <benchmark/benchmark.h>

#include <sstream>

#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_share_screen/setting_panel_share_screen.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_data_model.h>

#include "demo_host.h"

namespace {

// Building and mounting the share-screen advanced page: the model is read
// again from policies and the share configuration, every row is bound.
void BM_ShareScreenAdvancedBuildAndMount(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost demo(sink);
    demo.Start();
    auto& share = demo.ConfApp().DefaultInst().Share();
    share.CapabilityHolder().Capability().SetLocal4KShareSupported(true);
    share.CapabilityHolder().Capability().SetHighFpsShareSupported(true);
    demo.ConfApp().DefaultInst().Context().SetHighFrameRateShareEnabled(true);
    CSettingShareDataModel::GetInstance()->_advancedPageShown.SetWithoutNotify(true);
    for (auto _ : state) {
        auto tree = hui::Mount(SettingPanelShareScreen(false));
        benchmark::DoNotOptimize(tree->Root());
    }
    CSettingShareDataModel::GetInstance()->_advancedPageShown.SetWithoutNotify(false);
}
BENCHMARK(BM_ShareScreenAdvancedBuildAndMount)->Unit(benchmark::kMicrosecond);

}  // namespace
