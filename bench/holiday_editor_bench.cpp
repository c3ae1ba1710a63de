// The holiday editor with a custom weekly recurrence (every 2 weeks on three
// weekdays, ending on a date): one OK in the start's picker, through the whole
// reaction chain of the picked date (default end, button texts, pattern rows,
// end state, validation with its gap check, summary with its expansion).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>

#include <hUI/mount.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_editor_dialog.h>

#include "demo_host.h"

namespace {

void BM_HolidayEditorPickerOkOnCustomWeekly(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    host.Start();
    auto& m = *CPhoneSettingDataModel::GetInstance();
    auto& holidays = HolidayHoursUiDataModel::GetInstance();
    holidays.editingEntry = HolidayHoursEntry();
    holidays.isEditing.Set(false);
    holidays.startText.Set(std::string("2026-03-10 09:00"));
    holidays.endText.Set(std::string("2026-03-10 17:00"));
    m.NotifyPopupDialog(hui::kDialogHolidayHoursEditor, {true, 0});
    host.RunPending();
    auto window = m.DialogWindow(hui::kDialogHolidayHoursEditor);
    if (!window || !window->Content() || !window->Content()->Root()) {
        state.SkipWithError("no holiday editor");
        return;
    }
    hui::MountedTree& tree = *window->Content();
    auto* editor = dynamic_cast<SettingHolidayHoursEditorDialog*>(tree.Root()->Custom());
    auto control = [&tree](const std::string& id) { return tree.FindById("holidayEditor." + id); };
    control("name")->Type("Gym");
    control("recurring")->SetStatus(hui::Checkbox::checked);
    const auto custom = std::find(editor->patternKinds.begin(), editor->patternKinds.end(), kHolidayPatternCustom);
    control("pattern")->Select(static_cast<int>(custom - editor->patternKinds.begin()));
    control("frequency")->Select(1);
    control("interval")->Type("2");
    for (int day : {1, 3, 5}) control("weekday." + std::to_string(day))->SetStatus(hui::Checkbox::checked);
    control("ends")->Select(1);
    holidays.SetPickerSelectedDate("2027-03-10");

    hui::Node* start = control("start");
    if (!start || !start->Click() || !start->Popover()) {
        state.SkipWithError("the start button opens no picker");
        return;
    }
    // Two days in the same month, picked in turn, so every OK changes the start.
    const char* days[] = {"holiday_picker_day_11", "holiday_picker_day_12"};
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        if (!start->Popover()) start->Click();
        hui::Node* popup = start->Popover();
        hui::Node* day = popup ? popup->FindById(days[flip]) : nullptr;
        hui::Node* ok = popup ? popup->FindById("holiday_picker_ok") : nullptr;
        if (!day || !ok || !day->Click()) {
            state.SkipWithError("no day to pick");
            break;
        }
        flip = !flip;
        state.ResumeTiming();
        ok->Click();
        benchmark::DoNotOptimize(editor->summaryText.Get());
    }
    if (editor->summaryText.Get().empty()) state.SkipWithError("no summary");
    m.CloseDialog(hui::kDialogHolidayHoursEditor);
}
BENCHMARK(BM_HolidayEditorPickerOkOnCustomWeekly)->Unit(benchmark::kMicrosecond);

}  // namespace
