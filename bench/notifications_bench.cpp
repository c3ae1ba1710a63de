// The notifications and sounds page on the started library, signed in with team chat.
#include <benchmark/benchmark.h>

#include <sstream>

#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/setting_panel_notifications.h>

#include "demo_host.h"

namespace {

std::size_t CountNodes(const hui::Node* node) {
    if (!node) return 0;
    std::size_t n = 1;
    for (const auto& child : node->Children()) n += CountNodes(child.get());
    return n;
}

void BM_NotificationsPageBuildAndMount(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost demo(sink);
    demo.Start();
    demo.Conf().DefaultInst().Context().SetFlag(251, true);
    // Instant messaging, and with it team chat: the chat and do-not-disturb rows show.
    demo.Conf().DefaultInst().Context().SetFlag(352, true);
    demo.Conf().SetAccountInfo({"user@example.com", "", "", 0});
    std::size_t nodes = 0;
    for (auto _ : state) {
        auto tree = hui::Mount(SettingPanelNotifications());
        benchmark::DoNotOptimize(tree->Root());
        nodes = CountNodes(tree->Root());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    CNotifSoundsSettingDataModel::ReleaseInstance();
}
BENCHMARK(BM_NotificationsPageBuildAndMount)->Unit(benchmark::kMicrosecond);

}  // namespace
