// The meeting-information window shown over a full card.
#include <benchmark/benchmark.h>

#include <sstream>

#include <fake_host/universal_ui_fakes.h>
#include <hUI/window.h>
#include <hVideoUIVelum/meeting_component/meeting_info/meeting_info_mgr.h>

#include "demo_host.h"

namespace {

// One ShowWindow: the three refreshes, a new window and card with every row,
// the powered-by line and both entries, the previous window released.
void BM_MeetingInfoShowWindowFullCard(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    host.Start();
    auto& data = host.Uui().MeetingInfo().Data();
    auto& info = data.Info();
    info.meetingNumber = Vek::CStringT<char>("93512345678");
    info.topic = Vek::CStringT<char>("Quarterly planning");
    info.hostName = Vek::CStringT<char>("Ada Lindqvist");
    info.showMeetingId = info.showParticipantId = info.topicEditable = 1;
    info.showEnhancedMedia = info.showSensitivityLabel = info.showPoweredBy = 1;
    info.sensitivityLabelName = Vek::CStringT<char>("Internal");
    data.Passcode() = {Vek::CStringT<char>("k9Tz2"), Vek::CStringT<char>("481516"), 1, 1};
    data.Link() = {Vek::CStringT<char>("https://halvo.example/j/1"), Vek::CStringT<char>("https://halvo.example/e/1"),
                   1, 1};
    CMeetingInfoMgr* mgr = GetMeetingInfoMgr();
    if (!mgr) {
        state.SkipWithError("no meeting window");
        return;
    }
    mgr->SetViewMeetingDetailsVisible(true);
    for (auto _ : state) {
        mgr->ShowWindow(1);
        benchmark::DoNotOptimize(mgr->Window().get());
    }
    mgr->CloseWindow();
}
BENCHMARK(BM_MeetingInfoShowWindowFullCard)->Unit(benchmark::kMicrosecond);

}  // namespace
