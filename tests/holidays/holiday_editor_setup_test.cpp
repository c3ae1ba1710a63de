// The holiday editor as the dialog hosting makes it: every control prepared
// from the holiday UI model's editor fields.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_editor_dialog.h>

#include "../phone_model/phone_model_fixture.h"

// Rules are written with designated initializers naming only what they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace phone_tests {
namespace {

using namespace halvo_sipcall_app;

// A recurrence rule in plain values. Kind 1 is daily, 2 weekly, 3 monthly by day, 4 monthly by nth
// weekday, 5 yearly by date and 6 yearly by nth weekday; 0 and 7 count as no recurrence. A
// dayOfMonth or nthWeekday of -1 means the last one. A count of 0 and an empty until mean the rule
// has no end.
struct Rule {
    int kind = 0;
    int interval = 1;
    std::vector<std::string> weekdays;
    int month = 0, dayOfMonth = 0, nthWeekday = 0, count = 0;
    std::string until;
};

// One holiday to open. The end may be empty or unreadable; the start is either a date, with or
// without a time, or empty.
struct Record {
    const char* what;
    bool editing;
    Rule rule;
    std::string start, end;
    bool allDay = false;
};

// What the controls must show. Indexes count from 0, so dayIndex 9 is the 10th, 30 is the 31st and
// 31 is the last-day option. For ends, 1 is until a date, 2 is after a count and 0 is neither. The
// pattern is a kind number, not a row; -1 stands for no recurrence loaded.
struct Expected {
    int frequency, pattern, ends;
    std::string count, interval, picker;
    int dayIndex, nthIndex, weekdayIndex, monthIndex, onMode;
    std::string ticks;  // the seven boxes, Sunday first, "1" ticked
    bool recurrenceVisible;
};

class HolidayEditorSetupTest : public PhoneModelTest {
protected:
    static HolidayHoursUiDataModel& Holidays() { return HolidayHoursUiDataModel::GetInstance(); }
    // Loads the record into the shared holiday model, opens the editor through the dialog hosting
    // and returns the editor found in the window, or null if any step produced none. The pointer
    // leads into that window's content and the caller does not own it, so take a new one after
    // each call.
    SettingHolidayHoursEditorDialog* OpenWith(const Record& r) {
        auto& h = Holidays();
        // The model is shared by all records, so the entry and the recurrence start fresh and
        // nothing carries over from the previous record.
        h.editingEntry = HolidayHoursEntry();
        h.editingEntry.id = r.editing ? "h1" : "";
        h.editingEntry.name = "Day";
        h.editingEntry.allDay = r.allDay;
        h.editingEntry.recurring = r.rule.kind != 0 && r.rule.kind != 7;
        h.isEditing.Set(r.editing);
        HolidayRecurrence rec;
        rec.kind = HolidayRecurrenceKind(r.rule.kind);
        rec.interval = r.rule.interval;
        rec.weekdays = r.rule.weekdays;
        rec.month = r.rule.month;
        rec.dayOfMonth = r.rule.dayOfMonth;
        rec.nthWeekday = r.rule.nthWeekday;
        rec.count = r.rule.count;
        rec.until = r.rule.until;
        h.editingRecurrence = rec;
        h.startText.Set(r.start);
        h.endText.Set(r.end);
        // Cleared so that a date found later was set by this opening. The record without dates
        // expects an empty picker and would otherwise see the date of the record before it.
        h.pickerDate.Set(std::string());
        // The editor prepares its controls from the fields above, so they must all be set before
        // this request; the pending work then has to run before the window is looked up.
        Model().NotifyPopupDialog(hui::kDialogHolidayHoursEditor, {1, 0});
        host.RunPending();
        auto window = Model().DialogWindow(hui::kDialogHolidayHoursEditor);
        if (!window || !window->Content() || !window->Content()->Root()) return nullptr;
        return dynamic_cast<SettingHolidayHoursEditorDialog*>(window->Content()->Root()->Custom());
    }
    // Writes the boxes as text, Sunday first: Tuesday alone gives "0010000".
    static std::string Ticks(const SettingHolidayHoursEditorDialog& e) {
        std::string out;
        for (const auto& box : e.weekdayChecks) out += box.Get() == hui::Checkbox::checked ? "1" : "0";
        return out;
    }
    // Returns a signed size so it compares directly with the int indexes.
    static int Size(const hui::State<std::list<std::string>>& options) { return static_cast<int>(options.Get().size()); }
};

TEST_F(HolidayEditorSetupTest, EveryRecordOpensWithItsControlsAndPickerDate) {
    // The picker date is the until date if there is one. Otherwise it is the end date, or the
    // start when the end is missing or unreadable, moved on by 30 days, 13 weeks, 12 months or 5
    // years by frequency. An end of 2026-03-11 gives 2026-04-10, and an end of "soon" falls back
    // to the start and gives 2026-04-09. The rule's own interval and count do not move it, and a
    // 29 February start lands on 2025-02-28.
    const std::pair<Record, Expected> cases[] = {
        {{"new holiday", false, {}, "2026-03-10 09:00", "2026-03-11 09:00"},
         {0, -1, 0, "30", "1", "2026-04-10", 9, 0, 0, 2, 0, "1111111", false}},
        {{"new with an unreadable end", false, {}, "2026-03-10 09:00", "soon"},
         {0, -1, 0, "30", "1", "2026-04-09", 9, 0, 0, 2, 0, "1111111", false}},
        {{"new without dates", false, {}, "", ""}, {0, -1, 0, "30", "1", "", 0, 0, 0, 0, 0, "1111111", false}},
        {{"kind 7 opens as a plain edit", true, {.kind = 7, .interval = 3}, "2026-03-10 09:00", "2026-03-10 10:00"},
         {0, -1, 0, "30", "1", "2026-04-09", 9, 0, 0, 2, 0, "1111111", false}},
        {{"daily", true, {.kind = 1}, "2026-03-10 09:00", "2026-03-10 10:00"},
         {0, 0, 0, "30", "1", "2026-04-09", 9, 0, 0, 2, 0, "1111111", true}},
        {{"every three days, five times", true, {.kind = 1, .interval = 3, .count = 5}, "2026-03-10 09:00",
          "2026-03-10 10:00"},
         {0, 8, 2, "5", "3", "2026-04-09", 9, 0, 0, 2, 0, "1111111", true}},
        {{"workdays", true, {.kind = 2, .weekdays = {"monday", "tuesday", "wednesday", "thursday", "friday"}},
          "2026-03-10 09:00", ""},
         {1, 7, 0, "13", "1", "2026-06-09", 9, 0, 1, 2, 0, "0111110", true}},
        {{"workdays every two weeks", true,
          {.kind = 2, .interval = 2, .weekdays = {"monday", "tuesday", "wednesday", "thursday", "friday"}},
          "2026-03-10 09:00", ""},
         {1, 8, 0, "13", "2", "2026-06-09", 9, 0, 1, 2, 0, "0111110", true}},
        {{"weekly on the start's weekday", true, {.kind = 2, .weekdays = {"tuesday"}}, "2026-03-10 09:00", ""},
         {1, 1, 0, "13", "1", "2026-06-09", 9, 0, 2, 2, 0, "0010000", true}},
        {{"weekly on another weekday", true, {.kind = 2, .weekdays = {"friday", "Funday"}}, "2026-03-10 09:00", ""},
         {1, 8, 0, "13", "1", "2026-06-09", 9, 0, 5, 2, 0, "0000010", true}},
        {{"a name that is no weekday first", true, {.kind = 2, .weekdays = {"Funday", "monday"}}, "2026-03-10", ""},
         {1, 8, 0, "13", "1", "2026-06-09", 9, 0, 0, 2, 0, "0100000", true}},
        {{"monthly on the last day", true, {.kind = 3, .dayOfMonth = -1}, "2026-03-10 09:00", ""},
         {2, 8, 0, "12", "1", "2027-03-10", 31, 0, 0, 2, 0, "1111111", true}},
        {{"monthly past a month's end", true, {.kind = 3, .dayOfMonth = 40}, "2026-03-10 09:00", ""},
         {2, 8, 0, "12", "1", "2027-03-10", 30, 0, 0, 2, 0, "1111111", true}},
        {{"second Tuesday, the start's", true, {.kind = 4, .weekdays = {"tuesday"}, .nthWeekday = 2},
          "2026-03-10 09:00", ""},
         {2, 2, 0, "12", "1", "2027-03-10", 9, 1, 2, 2, 1, "0010000", true}},
        {{"last Tuesday", true, {.kind = 4, .weekdays = {"tuesday"}, .nthWeekday = -1}, "2026-03-31 09:00", ""},
         {2, 3, 0, "12", "1", "2027-03-31", 30, 4, 2, 2, 1, "0010000", true}},
        {{"a fifth Tuesday has no option", true, {.kind = 4, .weekdays = {"tuesday"}, .nthWeekday = 5},
          "2026-03-24 09:00", ""},
         {2, 8, 0, "12", "1", "2027-03-24", 23, 0, 2, 2, 1, "0010000", true}},
        {{"yearly on the start's date", true, {.kind = 5, .month = 3, .dayOfMonth = 10}, "2026-03-10", ""},
         {3, 4, 0, "5", "1", "2031-03-10", 9, 0, 0, 2, 0, "1111111", true}},
        {{"yearly on 30 February", true, {.kind = 5, .month = 2, .dayOfMonth = 30}, "2026-03-10", ""},
         {3, 8, 0, "5", "1", "2031-03-10", 28, 0, 0, 1, 0, "1111111", true}},
        {{"yearly in month 13", true, {.kind = 5, .month = 13, .dayOfMonth = 31}, "2026-04-10", ""},
         {3, 8, 0, "5", "1", "2031-04-10", 29, 0, 0, 3, 0, "1111111", true}},
        {{"second Tuesday of March", true, {.kind = 6, .weekdays = {"tuesday"}, .month = 3, .nthWeekday = 2},
          "2026-03-10", ""},
         {3, 5, 0, "5", "1", "2031-03-10", 9, 1, 2, 2, 1, "0010000", true}},
        {{"until a date", true, {.kind = 1, .until = "2026-05-01"}, "2026-03-10 09:00", ""},
         {0, 8, 1, "30", "1", "2026-05-01", 9, 0, 0, 2, 0, "1111111", true}},
        {{"count and until: until wins", true, {.kind = 2, .weekdays = {"tuesday"}, .count = 4, .until = "2026-06-30"},
          "2026-03-10 09:00", ""},
         {1, 8, 1, "13", "1", "2026-06-30", 9, 0, 2, 2, 0, "0010000", true}},
        {{"a 29 February start", true, {.kind = 3, .dayOfMonth = 29}, "2024-02-29", ""},
         {2, 8, 0, "12", "1", "2025-02-28", 28, 0, 0, 1, 0, "1111111", true}},
    };
    for (const auto& [record, want] : cases) {
        SCOPED_TRACE(record.what);
        SettingHolidayHoursEditorDialog* e = OpenWith(record);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->frequency.Get(), want.frequency);
        // Without recurrence the selected row is still the first one, kind 0, although the table
        // lists -1 for these records.
        EXPECT_EQ(e->GetSelectedPatternKind(), record.rule.kind == 0 || record.rule.kind == 7 ? 0 : want.pattern);
        if (record.editing && record.rule.kind != 0 && record.rule.kind != 7) {
            EXPECT_EQ(e->initialPatternKind, want.pattern);
        } else {
            // Stays -1 when no recurring rule was loaded, which tells that case apart from a
            // loaded daily rule, whose kind is 0.
            EXPECT_EQ(e->initialPatternKind, -1);
        }
        EXPECT_EQ(e->endsChoice.Get(), want.ends);
        // Shows the rule's count only when the count ends it. With both count 4 and an until date,
        // the until date wins and the field keeps the weekly default of 13.
        EXPECT_EQ(e->countText.Get(), want.count);
        // A kind 7 record carries interval 3 but still shows "1", because its rule is not loaded.
        EXPECT_EQ(e->intervalText.Get(), want.interval);
        EXPECT_EQ(Holidays().pickerDate.Get(), want.picker);
        // Days are held to the longest length of the month: 40 becomes the 31st (index 30) and 30
        // February becomes the 29th (index 28). Month 13 falls back to the start's April, where 31
        // becomes the 30th (index 29).
        EXPECT_EQ(e->dayIndex.Get(), want.dayIndex);
        // The second is index 1 and the last is index 4. A fifth has no option and falls back to
        // index 0.
        EXPECT_EQ(e->nthIndex.Get(), want.nthIndex);
        // Only the first weekday name counts here: "Funday" before "monday" gives index 0, while
        // the boxes skip the unknown name and still tick Monday.
        EXPECT_EQ(e->weekdayIndex.Get(), want.weekdayIndex);
        EXPECT_EQ(e->monthIndex.Get(), want.monthIndex);
        EXPECT_EQ(e->onMode.Get(), want.onMode);
        EXPECT_EQ(Ticks(*e), want.ticks);
        EXPECT_EQ(e->recurrenceVisible.Get(), want.recurrenceVisible);
        EXPECT_EQ(e->untilVisible.Get(), want.ends == 1);
        EXPECT_EQ(e->countVisible.Get(), want.ends == 2);
        // Pattern 8 is the custom row. A rule lands there when no preset matches it exactly, such
        // as workdays every two weeks, or any rule that has an end.
        EXPECT_EQ(e->customVisible.Get(), want.recurrenceVisible && want.pattern == 8);
        // Every index inside its options.
        EXPECT_LT(e->dayIndex.Get(), Size(e->dayOptions));
        EXPECT_LT(e->nthIndex.Get(), Size(e->nthOptions));
        EXPECT_LT(e->weekdayIndex.Get(), Size(e->weekdayOptions));
        EXPECT_LT(e->monthIndex.Get(), Size(e->monthOptions));
        // The number of rows depends on the start date, so a fixed row number could run past the
        // list.
        EXPECT_LT(e->patternIndex.Get(), Size(e->patternOptions));
        EXPECT_GE(e->patternIndex.Get(), 0);
        EXPECT_EQ(e->titleText.Get(), record.editing ? "Edit holiday" : "Add a new holiday");
        // Saving depends on the start alone; the unreadable end "soon" does not block it.
        EXPECT_EQ(e->saveEnabled.Get(), !record.start.empty());
    }
}

TEST_F(HolidayEditorSetupTest, ButtonsShowDatesOnlyForAllDayAndThePatternRowsFollowTheStart) {
    // 31 March 2026 is the fifth Tuesday, so there is no nth-weekday row to offer and only the
    // last-weekday ones remain.
    Record allDay{"all day", false, {}, "2026-03-31 09:00", "2026-04-01 09:00", true};
    SettingHolidayHoursEditorDialog* e = OpenWith(allDay);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->startButtonText.Get(), "2026-03-31");
    EXPECT_EQ(e->endButtonText.Get(), "2026-04-01");
    // OpenWith sets the flag on the entry only, so the editor has to copy it to this field.
    EXPECT_TRUE(Holidays().editingAllDay);
    // The 31st, a Tuesday in the last week: only the last-weekday rows.
    EXPECT_THAT(e->patternOptions.Get(),
                ::testing::ElementsAre("Daily", "Weekly on Tuesday", "Monthly on the last Tuesday", "Annually on March 31",
                                       "Annually on the last Tuesday of March", "Every weekday", "Custom"));
    // The 25th, the fourth and last Wednesday: both rows.
    Record fourth{"fourth", false, {}, "2026-03-25 09:00", ""};
    e = OpenWith(fourth);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->startButtonText.Get(), "2026-03-25 09:00");
    // Lists the kind behind each row. With all nine rows present, row and kind agree; on the 31st,
    // kinds 2 and 5 drop out and the later rows move up.
    EXPECT_EQ(e->patternKinds, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // A new holiday starts at the daily frequency, which sets the unit.
    EXPECT_EQ(e->unitText.Get(), "days");
}

}  // namespace
}  // namespace phone_tests
