// The phone bridge's signals: one emission to 100 slots, each slot getting
// its own copy of the arguments (a text and a small record, as the bridge
// channels carry).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <hVideoUIVelum/SettingDialog/phone_bridge/signals2.h>

namespace {

struct Message {
    std::string name;
    std::vector<int> values;
};

void BM_SignalEmit100SlotsCopiedArgs(benchmark::State& state) {
    signals2::signal_impl<void, std::string, Message> signal;
    std::vector<signals2::connection> connections;
    std::size_t seen = 0;
    for (int i = 0; i < 100; ++i)
        connections.push_back(signal.connect([&seen](std::string text, Message m) { seen += text.size() + m.values.size(); }));
    const std::string text(64, 'x');
    const Message message{"holidayHours", {1, 2, 3, 4}};
    for (auto _ : state) {
        signal(text, message);
        benchmark::DoNotOptimize(seen);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SignalEmit100SlotsCopiedArgs);

}  // namespace
