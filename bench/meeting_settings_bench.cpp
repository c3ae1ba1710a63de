// The meeting window's settings panel on the started library.
#include <benchmark/benchmark.h>

#include <sstream>

#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/meeting_setting_mgr.h>

#include "demo_host.h"

namespace {

// A user's walk with the panel mounted: the main list, the meeting
// experience page, its display page, and back up to the list.
void BM_MeetingSettingsPageWalk(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost demo(sink);
    demo.Start();
    CMeetingSettingMgr* mgr = GetMeetingSettingMgr();
    if (!mgr) {
        state.SkipWithError("no meeting window");
        return;
    }
    mgr->InitStates();
    auto tree = hui::Mount(*mgr->CreateSettingView());
    // The walk must build the display page's rows, not an empty page.
    mgr->SetCurrentPage(kMeetingSettingMeetingExperience);
    mgr->SetCurrentPage(kMeetingSettingDisplay);
    demo.RunPending();
    const bool displayBuilt = tree->FindByKind("Toggle") != nullptr;
    mgr->SetCurrentPage(kMeetingSettingMeetingExperience);
    mgr->SetCurrentPage(kMeetingSettingMain);
    if (!displayBuilt) {
        state.SkipWithError("the display page has no rows");
        return;
    }
    for (auto _ : state) {
        for (MeetingSettingType page : {kMeetingSettingMeetingExperience, kMeetingSettingDisplay,
                                        kMeetingSettingMeetingExperience, kMeetingSettingMain})
            mgr->SetCurrentPage(page);
        benchmark::DoNotOptimize(mgr->pageTitleState.Get());
    }
    if (!mgr->returnFocusStates[2].Get()) state.SkipWithError("focus did not return to the experience row");
}
BENCHMARK(BM_MeetingSettingsPageWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
