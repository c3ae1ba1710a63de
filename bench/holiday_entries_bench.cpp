// Holiday entries from a published state: 100 open-ended holidays, each
// expanded to its 730 occurrences for the end of its description.
#include <benchmark/benchmark.h>

#include <fake_host/fake_host.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_entries.h>

namespace {

using namespace halvo_sipcall_app;

// Only the kind varies between runs; the weekdays, day and month are filled in for every kind. The
// start, 5 January 2026, is a Monday, so it fits the weekly pattern as well as day 5 and month 1.
HolidayHoursStateDTO OpenEndedHolidays(HolidayRecurrenceKind kind) {
    HolidayHoursStateDTO state;
    for (int i = 0; i < 100; ++i) {
        HolidayHourView view;
        view.holidayHourId = "h" + std::to_string(i);
        view.draft.description = "Holiday " + std::to_string(i);
        view.draft.startTime = "2026-01-05 09:00:00";
        view.draft.endTime = "2026-01-05 17:00:00";
        view.draft.recurrence.kind = kind;
        view.draft.recurrence.weekdays = {"monday", "wednesday", "friday"};
        view.draft.recurrence.dayOfMonth = 5;
        view.draft.recurrence.month = 1;
        state.holidayHours.push_back(view);
    }
    return state;
}

void BM_HolidayEntriesOfOpenEndedSeries(benchmark::State& state) {
    fake_host::FakeHost host;
    // The benchmark argument is the recurrence kind itself. The state is built once, so only the
    // conversion to entries is timed.
    const HolidayHoursStateDTO published = OpenEndedHolidays(HolidayRecurrenceKind(state.range(0)));
    std::size_t texts = 0;
    for (auto _ : state) {
        auto entries = MakeHolidayHoursEntries(published);
        // Adds up the length of the last entry's description, so that the check after the loop can
        // tell whether any text was produced.
        texts += entries.back().recurrenceText.size();
        benchmark::DoNotOptimize(entries);
    }
    if (texts == 0) state.SkipWithError("no description");
    // Must match the loop bound in OpenEndedHolidays.
    state.counters["holidays"] = 100;
}
// Daily, weekly on three days, monthly on a day (730 occurrences each).
BENCHMARK(BM_HolidayEntriesOfOpenEndedSeries)->Arg(kHolidayDaily)->Arg(kHolidayWeekly)->Arg(kHolidayMonthlyOnDay)
    ->Unit(benchmark::kMillisecond);

}  // namespace
