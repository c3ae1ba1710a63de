/*
 * Fills the shared holiday model with the values its dialogs show: a pending delete, an alert's
 * texts or the editor's fields. RunHolidayCommand picks the command by its second word, sets the
 * model and prints what it set; opening the dialog is a separate command. The editor starts either
 * from the local time or from a JSON file read under a size limit.
 */
#include "demo_holidays.h"

#include <cstdio>

#include <hUI/print_escape.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_row_view.h>
#include <vekbase/time.h>

#include "demo_input.h"

namespace hui_demo {

namespace {

// 64 shifted left by 10 is 65536 bytes.
constexpr std::size_t kMaxHolidayFileBytes = 64u << 10;

void PrintEditorFields(std::ostream& out) {
    auto& h = HolidayHoursUiDataModel::GetInstance();
    out << "  editor: " << (h.isEditing.Get() ? "edit" : "add") << " \"" << hui::EscapeForPrint(h.editingEntry.name)
        << "\" start \"" << hui::EscapeForPrint(h.startText.Get()) << "\" end \"" << hui::EscapeForPrint(h.endText.Get())
        << "\" all-day " << (h.editingAllDay ? 1 : 0) << " recurrence " << hui::EscapeForPrint(h.editingRecurrence.ToJsonString())
        << "\n";
}

// The editor's fields for a holiday the phone application publishes, as the
// list's Edit fills them, or for a new one at the wall clock's minute.
bool PrepareEditor(const std::string& what, std::ostream& out) {
    auto& h = HolidayHoursUiDataModel::GetInstance();
    // Recurrence and times of an earlier edit are cleared before the file is read, so they stay
    // empty when it cannot be loaded.
    h.editingRecurrence = halvo_sipcall_app::HolidayRecurrence();
    h.startText.Set(std::string());
    h.endText.Set(std::string());
    if (what == "new") {
        h.editingEntry = HolidayHoursEntry();
        h.isEditing.Set(false);
        h.editingAllDay = false;
        const Vek::LocalDateTime now = Vek::WallClock::LocalTime();
        char text[64];
        // Zero-padded to a fixed width: 9 March 2025 at 7:05 gives "2025-03-09 07:05".
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", now.year, now.month, now.day, now.hour, now.minute);
        h.SetStartText(text);
        PrintEditorFields(out);
        return true;
    }
    std::string text, error;
    if (ReadBoundedFile(what, kMaxHolidayFileBytes, &text, &error) != FileRead::kOk) {
        // A file that fails still returns true: the command was understood, and false is kept for
        // unknown words.
        out << "  " << hui::EscapeForPrint(error) << "\n";
        return true;
    }
    halvo_sipcall_app::HolidayHoursStateDTO state;
    // MakeHolidayHoursEntries works on a whole state, so the one holiday is parsed into a list of
    // one and taken back as the first entry.
    state.holidayHours.resize(1);
    if (text.size() > kMaxHolidayFileBytes || !state.holidayHours[0].FromJsonString(text)) {
        out << "  not a holiday (a JSON object): " << hui::EscapeForPrint(what) << "\n";
        return true;
    }
    const auto& view = state.holidayHours[0];
    h.editingEntry = MakeHolidayHoursEntries(state).front();
    // The entry keeps the draft's times as they were read, while the text fields below get the
    // normalized form.
    h.editingEntry.start = view.draft.startTime;
    h.editingEntry.end = view.draft.endTime;
    h.isEditing.Set(true);
    h.editingAllDay = view.draft.allDay;
    h.editingRecurrence = view.draft.recurrence;
    h.startText.Set(NormalizeHolidayDraftTime(view.draft.startTime));
    // A draft without an end shows its start in both fields; the entry's own end stays empty.
    h.endText.Set(NormalizeHolidayDraftTime(view.draft.endTime.empty() ? view.draft.startTime : view.draft.endTime));
    h.UpdateRangeTexts();
    PrintEditorFields(out);
    return true;
}

}  // namespace

bool IsHolidayCommand(const std::vector<std::string>& w) { return !w.empty() && w[0] == "holiday"; }

// False also when an argument is missing: "holiday delete" has two words and needs three.
bool RunHolidayCommand(const std::vector<std::string>& w, const std::string& rest, std::ostream& out) {
    auto& holidays = HolidayHoursUiDataModel::GetInstance();
    if (w.size() >= 3 && w[1] == "delete") {
        holidays.pendingDeleteId.Set(w[2]);
        // The name is the rest of the line and may hold spaces: "holiday delete h1 New Year" sets
        // the id "h1" and the name "New Year". An alert's title is a single word in the same way.
        holidays.pendingDeleteName.Set(After(rest, 3));
        out << "  pending delete: " << hui::EscapeForPrint(w[2]) << " \"" << hui::EscapeForPrint(After(rest, 3))
            << "\"\n";
        return true;
    }
    if (w.size() >= 3 && w[1] == "edit") return PrepareEditor(After(rest, 2), out);
    if (w.size() >= 3 && w[1] == "alert") {
        holidays.alertTitle.Set(w[2]);
        holidays.alertMessage.Set(After(rest, 3));
        out << "  alert: \"" << hui::EscapeForPrint(w[2]) << "\" \"" << hui::EscapeForPrint(After(rest, 3)) << "\"\n";
        return true;
    }
    return false;
}

void PrintHolidayHelp(std::ostream& out) {
    out << "  phone holiday delete ID NAME the holiday dialog phone 10 asks about\n"
           "  phone holiday alert TITLE TEXT the texts dialog phone 11 shows\n"
           "  phone holiday edit FILE|new  the editor's fields for a holiday (JSON) or a new one; dialog phone 9 opens it\n";
}

}  // namespace hui_demo
