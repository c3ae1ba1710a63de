// The assistant overview following the host's status while it is shown.
#include <benchmark/benchmark.h>

#include <sstream>

#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hui_video_mgr_hub.h>
#include <hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h>

#include "demo_host.h"

namespace {

namespace uui = ns_hv_conf_universal_ui;

// The settings rows and permissions are the same in both states. Only the buttons and flags follow
// the argument: off offers start, on offers stop and ask and marks summary and questions as
// running.
uui::BvaStatusInfo Status(bool on) {
    uui::BvaStatusInfo s;
    s.isHost = 1;
    s.summaryRowShown = s.summaryRowEnabled = s.questionsRowShown = s.questionsRowEnabled = 1;
    s.transcriptOffered = s.transcriptAllowed = s.transcriptDefaultOn = 1;
    s.settingsShown = s.canStartSummary = s.canStartQuestions = 1;
    s.startShown = s.startEnabled = !on;
    s.stopQueriesShown = s.askShown = s.askEnabled = on;
    s.summaryOn = s.questionsOn = on;
    s.prompts[0].strings[3] = "https://support.example/assistant";
    s.prompts[0].strings[4] = "Learn more";
    s.prompts[0].strings[5] = "The assistant answers questions and writes a summary. %@";
    return s;
}

// One status change (assistant on or off) reaching the shown overview: the
// host's sink call, the status query, every state rewritten, bound views refreshed.
void BM_BvaStatusChangeWithOverviewShown(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    host.Start();
    auto* mgr = static_cast<MeetingBvaFeaturesManager*>(HUIClientMgr::getInstance()->GetVideoMgrHub()->GetBvaFeaturesMgr());
    auto& bva = host.Uui().Bva();
    // The overview opens in the off state, so the first pass, which switches to on, is already a
    // real change.
    bva.SetStatus(Status(false));
    mgr->ShowPanel(kOverviewPanel, 1);
    if (!mgr->IsPanelWindowVisible(kOverviewPanel)) {
        state.SkipWithError("the overview did not open");
        return;
    }
    bool on = false;
    for (auto _ : state) {
        on = !on;
        // The status has to be stored before the sink call, because the call carries no data and
        // the receiver reads the status back from the host. In the other order, each refresh would
        // see the previous state.
        bva.SetStatus(Status(on));
        bva.Raise([](uui::IBvaUniversalUiSink& s) { s.OnBvaStatusChanged(); });
    }
    benchmark::DoNotOptimize(mgr->_bvaOn.Get());
    // The manager is reached through a global instance, so the panel is closed here and not left
    // to the local variables going out of scope.
    mgr->ClosePanel(kOverviewPanel);
}
BENCHMARK(BM_BvaStatusChangeWithOverviewShown)->Unit(benchmark::kMicrosecond);

}  // namespace
