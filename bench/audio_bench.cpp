// The audio model's level timer on the started library.
#include <benchmark/benchmark.h>

#include <sstream>

#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_audio/setting_panel_audio.h>

#include "demo_host.h"

namespace {

// One 100 ms level tick with the speaker test playing and the microphone
// level watched: both meters and the volume rows are refreshed from the host.
// (A recording stops the speaker test, so the microphone side is its level watch.)
void BM_AudioLevelTickWithBothTests(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost demo(sink);
    demo.Start();
    auto& audio = demo.ConfApp().DefaultInst().Audio();
    audio.Device().SetSpeakerDevices({{"s1", "Speaker", 1, 0}});
    audio.Device().SetMicDevices({{"m1", "Mic", 1, 0}});
    audio.Device().SetSpeakerVolumeValue(128);
    CAudioPanelDataModel* model = CAudioPanelDataModel::GetInstance();
    model->Initialize();
    model->OnSelect();
    model->speakerTest.value.Set(true);
    // Stops the run if either is idle, since the loop would then time ticks that do not do the
    // described work.
    if (!model->IsSpeakerTestRunning() || !model->IsLevelTimerRunning()) {
        state.SkipWithError("the speaker test or the level timer did not start");
        return;
    }
    unsigned int level = 0;
    for (auto _ : state) {
        // Steps of 3 modulo 11 give 3, 6, 9, 1, 4 and so on through all values from 0 to 10, so
        // the level differs on every tick. The microphone gets the mirror value, 7 for 3, and
        // changes just as often.
        level = (level + 3) % 11;
        audio.RaiseSpeakerLevel(level, model->SpeakerTestHandle());
        audio.RaiseMicLevel(10 - level);
        // Both levels are raised before the clock moves, so the tick finds the new values. The
        // step is exactly one timer interval.
        demo.Host().Advance(CAudioPanelDataModel::kLevelIntervalMs);
        benchmark::DoNotOptimize(model->speakerLevel.Get());
    }
    // Pairs with OnSelect above; the model is a shared instance that later benchmarks use too.
    model->OnUnSelect();
}
BENCHMARK(BM_AudioLevelTickWithBothTests)->Unit(benchmark::kMicrosecond);

// Gives the page benchmarks the same devices as the tick benchmark above: one speaker, one
// microphone and a speaker volume of 128. Call it after Start and before the page is mounted.
void SeedDevices(hui_demo::DemoHost& demo) {
    auto& audio = demo.ConfApp().DefaultInst().Audio();
    audio.Device().SetSpeakerDevices({{"s1", "Speaker", 1, 0}});
    audio.Device().SetMicDevices({{"m1", "Mic", 1, 0}});
    audio.Device().SetSpeakerVolumeValue(128);
}

void BM_AudioPageBuildAndMount(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost demo(sink);
    demo.Start();
    SeedDevices(demo);
    for (auto _ : state) {
        // Building, mounting and teardown all fall within the timed pass, because the tree ends
        // with it; the devices are seeded once, outside the loop.
        auto tree = hui::Mount(SettingPanelAudio(false));
        benchmark::DoNotOptimize(tree->Root());
    }
}
BENCHMARK(BM_AudioPageBuildAndMount)->Unit(benchmark::kMicrosecond);

// One level tick with the page mounted: both meters follow new levels.
void BM_AudioLevelTickWithPageMounted(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost demo(sink);
    demo.Start();
    SeedDevices(demo);
    auto& audio = demo.ConfApp().DefaultInst().Audio();
    auto tree = hui::Mount(SettingPanelAudio(false));
    CAudioPanelDataModel* model = CAudioPanelDataModel::GetInstance();
    model->OnSelect();
    model->speakerTest.value.Set(true);
    // Hidden meters are left out, so the check for two confirms that both are on show. The node
    // pointers are used throughout the loop, so the tree must stay mounted until it ends.
    auto meters = tree->FindAll([](const hui::Node& n) { return n.Kind() == "BlockProgress" && n.IsShown(); });
    if (meters.size() != 2 || !model->IsSpeakerTestRunning()) {
        state.SkipWithError("the page does not show two meters with the speaker test running");
        return;
    }
    unsigned int level = 0;
    for (auto _ : state) {
        level = (level + 3) % 11;
        audio.RaiseSpeakerLevel(level, model->SpeakerTestHandle());
        audio.RaiseMicLevel(10 - level);
        demo.Host().Advance(CAudioPanelDataModel::kLevelIntervalMs);
        // Reading the colours inside the loop makes working them out part of the measured tick.
        benchmark::DoNotOptimize(hui::BlockProgressColors(*meters[0]));
        benchmark::DoNotOptimize(hui::BlockProgressColors(*meters[1]));
    }
    model->OnUnSelect();
}
BENCHMARK(BM_AudioLevelTickWithPageMounted)->Unit(benchmark::kMicrosecond);

}  // namespace
