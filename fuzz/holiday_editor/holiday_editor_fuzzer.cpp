// Builds the holiday editor from arbitrary holiday records and date texts.
// Input: one flag byte (bit 0 editing, bit 1 all day), then lines: the start
// text, the end text, and a holiday as the phone application publishes it
// (JSON, read with HolidayHourView::FromJsonString). Whatever they hold, the
// editor opens without a crash, and every index it writes is inside its
// option list.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fake_host/fake_host.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_editor_dialog.h>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "holiday_editor_fuzzer: %s\n", what);
    std::abort();
}

std::string Line(const std::string& text, std::size_t& at) {
    const auto end = text.find('\n', at);
    std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    return line;
}

void Inside(const hui::State<int>& index, const hui::State<std::list<std::string>>& options, const char* what) {
    if (index.Get() < 0 || static_cast<std::size_t>(index.Get()) >= options.Get().size()) Fail(what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 1 << 16) return 0;
    static fake_host::FakeHost* host = new fake_host::FakeHost;  // lives for the process
    // What it heard during the last run is of no use now; kept, it would grow with every run.
    host->ForgetCalls();
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::size_t at = 0;
    const std::string start = Line(text, at);
    const std::string end = Line(text, at);
    halvo_sipcall_app::HolidayHoursStateDTO state;
    state.holidayHours.resize(1);
    state.holidayHours[0].FromJsonString(text.substr(at));
    const auto& view = state.holidayHours[0];

    auto& h = HolidayHoursUiDataModel::GetInstance();
    h.editingEntry = MakeHolidayHoursEntries(state).front();
    h.editingEntry.allDay = (data[0] & 2) != 0;
    h.isEditing.Set((data[0] & 1) != 0);
    h.editingRecurrence = view.draft.recurrence;
    h.startText.Set(start);
    h.endText.Set(end);

    SettingHolidayHoursEditorDialog editor;
    Inside(editor.dayIndex, editor.dayOptions, "day index outside its options");
    Inside(editor.nthIndex, editor.nthOptions, "ordinal index outside its options");
    Inside(editor.weekdayIndex, editor.weekdayOptions, "weekday index outside its options");
    Inside(editor.monthIndex, editor.monthOptions, "month index outside its options");
    Inside(editor.patternIndex, editor.patternOptions, "pattern index outside its options");
    Inside(editor.frequency, editor.frequencyOptions, "frequency outside its options");
    Inside(editor.endsChoice, editor.endsOptions, "ends choice outside its options");
    if (editor.patternKinds.size() != editor.patternOptions.Get().size()) Fail("pattern kinds and texts differ");
    return 0;
}
