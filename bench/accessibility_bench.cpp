// The accessibility page on the started library.
#include <benchmark/benchmark.h>

#include <sstream>

#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_accessibility/setting_panel_accessibility.h>

#include "demo_host.h"

namespace {

// The tree lives only for one pass of the loop, so each timed pass covers building the page,
// mounting it and tearing it down again.
void BM_AccessibilityPageBuildAndMount(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost demo(sink);
    demo.Start();
    for (auto _ : state) {
        auto tree = hui::Mount(SettingPanelAccessibility(false));
        benchmark::DoNotOptimize(tree->Root());
    }
    // The last tree went out of scope with the loop, so no page from this benchmark is still
    // mounted when the model instance goes.
    CAccessibilitySettingDataModel::ReleaseInstance();
}
BENCHMARK(BM_AccessibilityPageBuildAndMount)->Unit(benchmark::kMicrosecond);

// One caption font-size slide with the page mounted: the preview, the
// application context and event 151.
void BM_CaptionFontSizeSlide(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost demo(sink);
    demo.Start();
    {
        // The inner block destroys the tree before the model instance is released below.
        auto tree = hui::Mount(SettingPanelAccessibility(false));
        hui::Node* slider = tree->FindById("setting.item.AccessibilityCaptionFontSize");
        if (!slider) {
            state.SkipWithError("no font-size slider");
            return;
        }
        float size = 14.f;
        std::int64_t n = 0;
        for (auto _ : state) {
            // Sizes run 15, 16 and so on to 64, then wrap to 14, so no slide repeats the value
            // before it.
            size = size >= 64.f ? 14.f : size + 1.f;
            slider->Slide(size);
            // Emptied every 1,024 slides, so what gathers there does not grow with the iteration
            // count.
            if (++n % 1024 == 0) demo.Host().SettingEvents().Clear();
        }
    }
    CAccessibilitySettingDataModel::ReleaseInstance();
}
BENCHMARK(BM_CaptionFontSizeSlide)->Unit(benchmark::kMicrosecond);

}  // namespace
