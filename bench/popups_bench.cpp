// The recording upload popup following the host's progress: the only
// per-second path of the main window's small dialogs.
#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include <hChatUIVelum/UploadRecord/upload_record_popup_model.h>

#include "demo_host.h"

namespace {

// One progress value set by the host on a popup that shows 50 rows: the
// item's state, the row's texts and its bound views.
void BM_UploadPopupProgressUpdate50Rows(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    host.Start();
    CUploadRecordPopupModel model;
    std::vector<hui::any> list;
    for (int i = 0; i < 50; ++i) {
        CUploadRecordPopupModel::ProgressData item;
        item.name = "Recording " + std::to_string(i) + ".mp4";
        item.progress.SetWithoutNotify(0.01f * static_cast<float>(i));
        list.emplace_back(item);
    }
    model.progressList = list;
    model.ShowDialog();
    float value = 0.f;
    for (auto _ : state) {
        value = value >= 0.99f ? 0.f : value + 0.001f;
        model.UpdateProgressValue(25, value);
    }
    benchmark::DoNotOptimize(value);
    model.CloseDialog();
}
BENCHMARK(BM_UploadPopupProgressUpdate50Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
