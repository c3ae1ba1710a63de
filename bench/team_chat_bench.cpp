// The team chat preferences page with a long chat-storage list, and select
// all over a very long one, on the started library.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_teamchat/setting_panel_teamchat.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h>

#include "demo_host.h"

namespace {

// The messenger's answer with n chats.
void ListChats(hui_demo::DemoHost& demo, int n) {
    std::vector<ns_halvo_messager::ChatSessionStorageData> records;
    records.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        ns_halvo_messager::ChatSessionStorageData r;
        r.name = Vek::CStringT<char>("chat " + std::to_string(i));
        r.sessionId = Vek::CStringT<char>("session-" + std::to_string(i));
        r.sizeBytes = 1000u * static_cast<std::uint64_t>(i + 1);
        records.push_back(std::move(r));
    }
    CTeamChatSettingDataModel* m = CTeamChatSettingDataModel::GetInstance();
    m->Initialize();
    m->RefreshChatStorageData();
    demo.PTApp().Messenger().ChatStorage().AnswerQuery(true, std::move(records));
}

std::size_t CountNodes(const hui::Node* node) {
    if (!node) return 0;
    std::size_t n = 1;
    for (const auto& child : node->Children()) n += CountNodes(child.get());
    return n;
}

void BM_TeamChatPageWith1000ChatsBuildAndMount(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost demo(sink);
    demo.Start();
    ListChats(demo, 1000);
    std::size_t nodes = 0;
    for (auto _ : state) {
        auto tree = hui::Mount(SettingPanelTeamChat());
        benchmark::DoNotOptimize(tree->Root());
        nodes = CountNodes(tree->Root());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    CTeamChatSettingDataModel::ReleaseInstance();
}
BENCHMARK(BM_TeamChatPageWith1000ChatsBuildAndMount)->Unit(benchmark::kMicrosecond);

// Select all, then deselect all, with the page mounted: each replaces the
// whole list and recomputes the flags and the summary.
void BM_ChatStorageSelectAll10000(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost demo(sink);
    demo.Start();
    ListChats(demo, 10000);
    CTeamChatSettingDataModel* m = CTeamChatSettingDataModel::GetInstance();
    auto tree = hui::Mount(SettingPanelTeamChat());
    for (auto _ : state) {
        m->SelectAllChatStorage();
        state.PauseTiming();
        m->DeselectAllChatStorage();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(m->chatStorageItems.Get().size());
    tree.reset();
    CTeamChatSettingDataModel::ReleaseInstance();
}
BENCHMARK(BM_ChatStorageSelectAll10000)->Unit(benchmark::kMicrosecond);

}  // namespace
