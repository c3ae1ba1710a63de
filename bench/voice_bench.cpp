// The voice-translator panel following the host's test-voice progress.
#include <benchmark/benchmark.h>

#include <sstream>

#include <fake_host/universal_ui_fakes.h>
#include <hUI/mount.h>
#include <hVideoUIVelum/conf_voice_translation/conf_voice_translation_data_model.h>
#include <hVideoUIVelum/conf_voice_translation/conf_voice_translation_view.h>

#include "demo_host.h"

namespace {

namespace uui = ns_hv_conf_universal_ui;

// One progress event reaching the mounted panel: the host's sink call, the
// time and spoken texts formatted, the states set and their bound views refreshed.
void BM_VoiceTestProgressWithPanelMounted(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    host.Start();
    auto& api = host.Uui().AiInterpret();
    uui::AiInterpretationInfo info;
    info.listeningLanguageNames = {"English", "Japanese", "Spanish"};
    info.listeningLanguageIds = {0, 2, 7};
    info.voiceStyleNames = {"Calm", "Bright"};
    info.audioBalance = 0.3f;
    api.SetInfo(info);
    api.SetAnswer("IsTranslatorOnForMe", 1);
    auto panel = hui::Mount(CConfVoiceTranslationView());
    long long elapsed = 0;
    for (auto _ : state) {
        elapsed = (elapsed + 250) % 190000;
        api.Raise([elapsed](uui::IAiInterpretationUniversalUiSink& s) {
            s.OnTestVoiceProgressChanged(static_cast<float>(elapsed) / 190000.f, elapsed, 190000);
        });
    }
    benchmark::DoNotOptimize(CVoiceTranslationDataModel::GetInstance()->testVoiceTimeText.Get());
}
BENCHMARK(BM_VoiceTestProgressWithPanelMounted)->Unit(benchmark::kMicrosecond);

}  // namespace
