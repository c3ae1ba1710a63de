// The setting-transfer bridge: a reply through every receiver to its
// continuation, the holiday-hours state of 100 holidays written and read, and
// the cost of one list element as a peer's state is read.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include <fake_host/fake_host.h>
#include <fake_host/phone_application_fake.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h>

namespace {

using namespace halvo_sipcall_app;

// One refresh call answered by the phone application: the resolve goes
// through the setting transfer to all 22 receivers of the holiday-hours
// service (each decodes and drops it but its own) and on to the continuation.
void BM_BridgeReplyToContinuation(benchmark::State& state) {
    fake_host::FakeHost host;
    auto& phone = host.Family<fake_host::FakePhoneApplication>();
    HolidayHoursService& service = GetHolidayHoursService();
    host.RunPending();
    int completed = 0;
    for (auto _ : state) {
        auto call = service.refresh();
        call.then([&completed] { ++completed; });
        state.PauseTiming();
        host.RunPending();  // the invoke reaches the phone application
        host.SettingTransfer().ClearSentMessages();
        phone.ClearReceived();
        state.ResumeTiming();
        phone.Resolve(call.call_id());
        host.RunPending();
    }
    if (completed != static_cast<int>(state.iterations())) state.SkipWithError("a reply did not complete its call");
    state.counters["receivers"] = static_cast<double>(host.SettingTransfer().Observers().size());
}
BENCHMARK(BM_BridgeReplyToContinuation);

HolidayHoursStateDTO HundredHolidays() {
    HolidayHoursStateDTO s;
    s.holidayHours.resize(100);
    for (int i = 0; i < 100; ++i) {
        HolidayHourView& v = s.holidayHours[static_cast<std::size_t>(i)];
        v.holidayHourId = "holiday-" + std::to_string(i);
        v.draft.description = "Holiday number " + std::to_string(i);
        v.draft.startTime = "2027-01-01 09:00:00";
        v.draft.endTime = "2027-01-01 17:00:00";
        v.draft.recurrence.kind = kHolidayWeekly;
        v.draft.recurrence.weekdays = {"monday", "friday"};
        v.occurrence.startTime = "2028-01-01 09:00:00";
        v.canEdit = v.canDelete = true;
    }
    return s;
}

void BM_HolidayState100WriteAndRead(benchmark::State& state) {
    const HolidayHoursStateDTO source = HundredHolidays();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = source.ToJsonString();
        HolidayHoursStateDTO read;
        if (!read.FromJsonString(text) || read.holidayHours.size() != 100) {
            state.SkipWithError("the state did not read back");
            return;
        }
        bytes = text.size();
        benchmark::DoNotOptimize(read);
    }
    state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_HolidayState100WriteAndRead);

// A peer's state of N holidays (each a typical holiday, or an empty object
// as a hostile peer would send by the thousand), read from its text: time and
// bytes held per element.
std::string StateText(std::size_t count, const std::string& element) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) list += (i ? "," : "") + element;
    return R"({"state":1,"holidayHours":[)" + list + "]}";
}

void ReadStatePerElement(benchmark::State& state, const std::string& element) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::string text = StateText(count, element);
    std::size_t heldBytes = 0;
    {
        const std::size_t before = mallinfo2().uordblks;
        HolidayHoursStateDTO read;
        if (!read.FromJsonString(text) || read.holidayHours.size() != count) {
            state.SkipWithError("the state did not read");
            return;
        }
        heldBytes = mallinfo2().uordblks - before;
    }
    for (auto _ : state) {
        HolidayHoursStateDTO read;
        read.FromJsonString(text);
        benchmark::DoNotOptimize(read);
    }
    state.counters["elements"] = static_cast<double>(count);
    state.counters["held_bytes_per_element"] = static_cast<double>(heldBytes) / static_cast<double>(count);
    state.counters["text_bytes_per_element"] = static_cast<double>(text.size()) / static_cast<double>(count);
}

void BM_HolidayStateReadEmptyElements(benchmark::State& state) { ReadStatePerElement(state, "{}"); }
BENCHMARK(BM_HolidayStateReadEmptyElements)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_HolidayStateReadHolidays(benchmark::State& state) {
    ReadStatePerElement(state, HundredHolidays().holidayHours[7].ToJsonString());
}
BENCHMARK(BM_HolidayStateReadHolidays)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
