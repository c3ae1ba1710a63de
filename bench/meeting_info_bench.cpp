// The meeting-information window shown over a full card.
#include <benchmark/benchmark.h>

#include <sstream>

#include <fake_host/universal_ui_fakes.h>
#include <hUI/window.h>
#include <hVideoUIVelum/meeting_component/encryption/meeting_encryption_manager.h>
#include <hVideoUIVelum/meeting_component/meeting_info/meeting_info_mgr.h>

#include "demo_host.h"

namespace {

// One ShowWindow: the three refreshes, a new window and card with every row,
// the powered-by line and both entries, the previous window released.
void BM_MeetingInfoShowWindowFullCard(benchmark::State& state) {
    // Declared before the host that is given it, so it is destroyed after the host: locals go in
    // reverse order.
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    host.Start();
    auto& data = host.Uui().MeetingInfo().Data();
    // Both names are references into the host's own records. With plain auto the fields below
    // would fill a local copy, and the card would be built from a record that was never set.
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
    // Returning here matters as much as the skip: SkipWithError only marks the run and keeps the
    // loop from iterating, so the calls on mgr around the loop would still be made through a null
    // pointer.
    if (!mgr) {
        state.SkipWithError("no meeting window");
        return;
    }
    mgr->SetViewMeetingDetailsVisible(true);
    for (auto _ : state) {
        // No close between passes, so from the second pass on the time includes replacing the
        // window of the pass before.
        mgr->ShowWindow(1);
        benchmark::DoNotOptimize(mgr->Window().get());
    }
    // Runs after the timed loop and while the host is still alive.
    mgr->CloseWindow();
}
BENCHMARK(BM_MeetingInfoShowWindowFullCard)->Unit(benchmark::kMicrosecond);

// One RefreshEncryptionInfo with the security popover's page 0 mounted: the
// seven records read, the texts composed and the bound views refreshed.
void BM_RefreshEncryptionInfoPage0Mounted(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    host.Start();
    namespace uui = ns_hv_conf_universal_ui;
    auto& data = host.Uui().MeetingInfo().Data();
    data.Encryption() = uui::EncryptionStatusInfo{1, 2, 1, 1, 3, 1, Vek::CStringT<char>("https://halvo.example/e2ee"), 1};
    data.Authentication() = uui::AuthenticationFlags{1, 1, 1, 1};
    auto& dc = data.DataCenter();
    dc.kind = uui::CONF_DC_REGION_TYPE_PUBLIC;
    dc.text1 = Vek::CStringT<char>("Halvo");
    dc.dataCenterNames = {Vek::CStringT<char>("Frankfurt"), Vek::CStringT<char>("Amsterdam"),
                          Vek::CStringT<char>("Dublin")};
    dc.learnMoreShown = 1;
    // The seconds in this record last only until the loop, which overwrites them before its first
    // refresh.
    data.SecurityCode() = uui::SecurityCodeInfo{1, Vek::CStringT<char>("4821093756120348756902137465091827364510"), 420,
                                                Vek::CStringT<char>("Ada"), 0, 0};
    auto& ex = data.Unencrypted();
    ex.listAvailable = 1;
    ex.count = 3;
    ex.livestream = 1;
    ex.entries = {uui::UnencryptedEntry{0, Vek::CStringT<char>("Phone caller"), 1, 0, 0, 0},
                  uui::UnencryptedEntry{0, Vek::CStringT<char>("Room 4B"), 1, 1, 1, 0}};
    data.SecurityActions() = uui::SecurityActionFlags{1, 1};
    data.Deepfake() = uui::DeepfakeDetectionInfo{1, Vek::CStringT<char>(), 1, 4, 1};
    MeetingEncryptionManager* mgr = GetMeetingEncryptionManager();
    if (!mgr) {
        state.SkipWithError("no meeting window");
        return;
    }
    // Shown once, outside the timing, so the loop measures refreshes of views already mounted and
    // not the mounting.
    mgr->Show(1);
    std::uint64_t count = 0;
    for (auto _ : state) {
        // Alternate two records so every refresh changes the shown texts.
        data.Encryption().unencryptedCount = 2 + (++count & 1);
        // Both fields follow the low bit of count, which is raised before its first use: pass 1
        // gives 3 and 3660 seconds, pass 2 gives 2 and 60, pass 3 is as pass 1. The parentheses
        // around the & are needed, since + binds tighter.
        data.SecurityCode().seconds = 60 + (count & 1) * 3600;
        mgr->RefreshEncryptionInfo();
    }
    // Read once after the loop, so the cost of this read is not in the figure.
    benchmark::DoNotOptimize(mgr->unencryptedCountText.Get());
    mgr->Close();
}
BENCHMARK(BM_RefreshEncryptionInfoPage0Mounted)->Unit(benchmark::kMicrosecond);

}  // namespace
