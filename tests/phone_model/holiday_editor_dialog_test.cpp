// The holiday editor opened from the holiday list (Add, or a row's Edit) and
// used as a user does: typing, ticking, choosing, and the reactions that keep
// its controls in step with the model's date texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <fake_host/phone_application_fake.h>
#include <hUI/mount.h>
#include <hUI/number_field.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_editor_dialog.h>
#include <vekbase/time.h>

#include "phone_model_fixture.h"

namespace phone_tests {
namespace {

using namespace halvo_sipcall_app;
using ::testing::ElementsAre;

// The times go into the draft as given, so a test can pass texts that are no date, such as "soon".
// canEdit and canDelete are set because Open(id) reaches the editor through the Edit button of the
// holiday's row.
HolidayHourView Holiday(const std::string& id, const std::string& name, const std::string& start,
                        const std::string& end, bool allDay = false) {
    HolidayHourView view;
    view.holidayHourId = id;
    view.draft.description = name;
    view.draft.startTime = start;
    view.draft.endTime = end;
    view.draft.allDay = allDay;
    view.canEdit = true;
    view.canDelete = true;
    return view;
}

class HolidayEditorTest : public PhoneModelTest {
protected:
    HolidayEditorTest() {
        // A fixed clock makes the editor's default texts predictable. Late on the last day of the
        // year, the default end one day later also has to carry into the next month and year:
        // 2026-01-01 23:10.
        Vek::WallClock::SetBaseUnixMs(1767222600000);  // 2025-12-31 23:10 UTC
        Model().holidayHoursEnabled.Set(true);
        (void)GetHolidayHoursService();
        host.RunPending();
    }
    static HolidayHoursUiDataModel& Holidays() { return HolidayHoursUiDataModel::GetInstance(); }
    // Delivers holidays the way the phone application does: the state is turned into JSON,
    // published under its topic, and the queue is run. A test that opens a row by id calls this
    // first.
    void Publish(const std::vector<HolidayHourView>& holidays) {
        HolidayHoursStateDTO state;
        state.holidayHours = holidays;
        phone.Publish("phone.holiday_hours.state", state.ToJson());
        host.RunPending();
    }
    static hui::MountedTree* Tree(hui::DialogType type) {
        auto window = Model().DialogWindow(type);
        return window ? window->Content() : nullptr;
    }
    hui::MountedTree* OpenList() {
        if (!Tree(hui::kDialogHolidayHours)) {
            Model().NotifyPopupDialog(hui::kDialogHolidayHours, {1, 0});
            host.RunPending();
        }
        return Tree(hui::kDialogHolidayHours);
    }
    // The list's Add, or the Edit of the row with that id.
    SettingHolidayHoursEditorDialog* Open(const std::string& editId = {}) {
        // The click goes to the real button and not to the model, so the title and the start
        // values come from the path a user takes. Null means that the list, the button or the
        // editor was missing, or that the click was refused.
        hui::MountedTree* list = OpenList();
        if (!list) return nullptr;
        hui::Node* button = editId.empty() ? list->FindById("holidayHoursDialog.add")
                                           : list->FindById("holidayRow." + editId)->FindById("holidayRow.edit");
        if (!button || !button->Click()) return nullptr;
        host.RunPending();
        return Editor();
    }
    // Looks the live dialog up anew on each call, so a test that reopens the editor does not go on
    // with an old pointer. The cast gives null if the root's custom object has another type.
    static SettingHolidayHoursEditorDialog* Editor() {
        hui::MountedTree* tree = Tree(hui::kDialogHolidayHoursEditor);
        if (!tree || !tree->Root()) return nullptr;
        return dynamic_cast<SettingHolidayHoursEditorDialog*>(tree->Root()->Custom());
    }
    static hui::Node* Control(const std::string& id) {
        hui::MountedTree* tree = Tree(hui::kDialogHolidayHoursEditor);
        return tree ? tree->FindById("holidayEditor." + id) : nullptr;
    }
    static std::string Shown(const std::string& id) {
        hui::Node* n = Control(id);
        return n ? n->Text() : "<none>";
    }
    static bool Visible(const std::string& id) {
        hui::Node* n = Control(id);
        return n && n->IsShown();
    }
    // Checks the recurring box and picks the custom row.
    static void ChooseCustom() {
        ASSERT_TRUE(Control("recurring")->SetStatus(hui::Checkbox::checked));
        SettingHolidayHoursEditorDialog* e = Editor();
        const auto& kinds = e->patternKinds;
        // The custom row's position moves with the start: with rows {0, 1, 2, 4, 5, 7, 8} it is
        // index 6, with the full nine it is index 8. It is therefore searched by kind. A failed
        // ASSERT leaves this helper, not the calling test.
        const auto at = std::find(kinds.begin(), kinds.end(), kHolidayPatternCustom);
        ASSERT_NE(at, kinds.end());
        ASSERT_TRUE(Control("pattern")->Select(static_cast<int>(at - kinds.begin())));
    }
    // One character per box in the order of weekdayChecks, Sunday first: a holiday on Tuesday
    // gives "0010000" and Monday to Friday gives "0111110".
    static std::string Ticks(const SettingHolidayHoursEditorDialog& e) {
        std::string out;
        for (const auto& box : e.weekdayChecks) out += box.Get() == hui::Checkbox::checked ? "1" : "0";
        return out;
    }

    fake_host::FakePhoneApplication& phone = host.Family<fake_host::FakePhoneApplication>();
};

// A new holiday takes its start from the wall clock and its end one day later, so the duration
// reads "1d".
TEST_F(HolidayEditorTest, AddOpensTheWholeLayoutWithTheWallClocksTimes) {
    SettingHolidayHoursEditorDialog* e = Open();
    ASSERT_TRUE(e);
    EXPECT_EQ(Model().DialogWindow(hui::kDialogHolidayHoursEditor)->GetTitle(), "Add a new holiday");
    EXPECT_EQ(Shown("title"), "Add a new holiday");
    EXPECT_EQ(Shown("start"), "2025-12-31 23:10");
    EXPECT_EQ(Shown("end"), "2026-01-01 23:10");
    EXPECT_TRUE(Visible("duration"));
    EXPECT_EQ(Shown("duration"), "1d");
    EXPECT_EQ(Control("name")->Get(hui::props::kPlaceholder), "Enter a holiday name");
    EXPECT_FALSE(Visible("recurrence"));
    EXPECT_FALSE(Visible("summary"));
    // The default dates form a valid range, so the missing name is what holds Save back at this
    // point.
    EXPECT_FALSE(Control("save")->IsEnabled());

    // A name enables Save; clearing it disables it again.
    ASSERT_TRUE(Control("name")->Type("Company day"));
    EXPECT_EQ(e->holidayName.Get(), "Company day");
    EXPECT_TRUE(Control("save")->IsEnabled());
    ASSERT_TRUE(Control("name")->Type(""));
    EXPECT_FALSE(Control("save")->IsEnabled());
    // The field keeps at most 255 characters.
    ASSERT_TRUE(Control("name")->Type(std::string(300, 'x')));
    EXPECT_EQ(e->holidayName.Get(), std::string(255, 'x'));

    // Recurring shows the pattern drop-down on the daily row, the custom block hidden.
    ASSERT_TRUE(Control("recurring")->SetStatus(hui::Checkbox::checked));
    EXPECT_TRUE(Visible("recurrence"));
    EXPECT_EQ(Shown("pattern"), "Daily");
    EXPECT_FALSE(Visible("custom"));
    ASSERT_TRUE(Control("recurring")->SetStatus(hui::Checkbox::unchecked));
    EXPECT_FALSE(Visible("recurrence"));

    // Cancel closes without a check or any other call to the phone application.
    phone.ClearReceived();
    ASSERT_TRUE(Control("cancel")->Click());
    host.RunPending();
    EXPECT_FALSE(Model().DialogWindow(hui::kDialogHolidayHoursEditor));
    // Calls are counted from the ClearReceived above, so those made while opening the list and the
    // editor do not show up here.
    EXPECT_TRUE(phone.PendingCalls().empty());
}

TEST_F(HolidayEditorTest, AnUnreadableStartOpensEmptyAndAllDayFlipsTheButtonTexts) {
    Publish({Holiday("u", "Odd", "soon", "later"), Holiday("t", "Eve", "2025-12-24 09:00:00", "2025-12-24 17:30:00")});
    SettingHolidayHoursEditorDialog* e = Open("u");
    ASSERT_TRUE(e);
    EXPECT_EQ(Model().DialogWindow(hui::kDialogHolidayHoursEditor)->GetTitle(), "Edit holiday");
    // Texts that do not parse are dropped rather than shown as they came. With no range to
    // measure, the duration is hidden and Save is off, although the published holiday has a name.
    EXPECT_EQ(Shown("start"), "");
    EXPECT_EQ(Shown("end"), "");
    EXPECT_FALSE(Visible("duration"));
    EXPECT_FALSE(Control("save")->IsEnabled());

    e = Open("t");
    ASSERT_TRUE(e);
    EXPECT_EQ(Shown("start"), "2025-12-24 09:00");
    // The text for 09:00 to 17:30 is remembered instead of spelled out, so the test checks that
    // the duration changes and comes back without depending on its wording.
    const std::string timedDuration = Shown("duration");
    ASSERT_TRUE(Control("allDay")->SetStatus(hui::Checkbox::checked));
    EXPECT_TRUE(Holidays().editingAllDay);
    EXPECT_EQ(Shown("start"), "2025-12-24");
    EXPECT_EQ(Shown("end"), "2025-12-24");
    EXPECT_NE(Shown("duration"), timedDuration);  // the range is counted in days now
    ASSERT_TRUE(Control("allDay")->SetStatus(hui::Checkbox::unchecked));
    EXPECT_FALSE(Holidays().editingAllDay);
    // The times are not lost while the holiday is all day: unticking brings back 09:00 and 17:30,
    // not midnight.
    EXPECT_EQ(Shown("start"), "2025-12-24 09:00");
    EXPECT_EQ(Shown("end"), "2025-12-24 17:30");
    EXPECT_EQ(Shown("duration"), timedDuration);
}

TEST_F(HolidayEditorTest, ThePickerPopupsWriteTheDatesTheEditorShows) {
    SettingHolidayHoursEditorDialog* e = Open();
    ASSERT_TRUE(e);
    ASSERT_TRUE(Control("start")->Click());
    hui::Node* picker = Control("start")->Popover();
    ASSERT_TRUE(picker);
    // Picking a day replaces the date and keeps the time, so 2025-12-31 23:10 becomes 2025-12-25
    // 23:10 once OK is pressed.
    ASSERT_TRUE(picker->FindById("holiday_picker_day_25")->Click());
    ASSERT_TRUE(picker->FindById("holiday_picker_ok")->Click());
    host.RunPending();
    EXPECT_FALSE(Control("start")->Popover());
    EXPECT_EQ(Holidays().startText.Get(), "2025-12-25 23:10");
    EXPECT_EQ(Shown("start"), "2025-12-25 23:10");
    // The pattern rows follow the new start: the fourth and last Thursday.
    ASSERT_TRUE(Control("recurring")->SetStatus(hui::Checkbox::checked));
    // Day 25 is in the fourth week, (25 - 1) / 7 + 1 = 4, and 25 + 7 is past December's 31 days,
    // so it is the last Thursday too. Both the nth rows (2, 5) and the last rows (3, 6) are
    // offered, which gives the full nine.
    EXPECT_EQ(e->patternKinds, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    // A press elsewhere in the dialog closes an open popup.
    ASSERT_TRUE(Control("end")->Click());
    ASSERT_TRUE(Control("end")->Popover());
    Control("name")->Click();
    EXPECT_FALSE(Control("end")->Popover());

    // The end of a custom recurrence: its button shows the picked date.
    ChooseCustom();
    ASSERT_TRUE(Control("ends")->Select(1));
    ASSERT_TRUE(Control("until")->Click());
    picker = Control("until")->Popover();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(picker->FindById("holiday_picker_day_20")->Click());
    ASSERT_TRUE(picker->FindById("holiday_picker_ok")->Click());
    host.RunPending();
    const std::string until = Holidays().pickerDate.Get();
    // Only the day is compared, so the test does not depend on the month at which the picker
    // opens.
    EXPECT_EQ(until.substr(until.size() - 3), "-20");
    EXPECT_EQ(Shown("until"), until);
}

TEST_F(HolidayEditorTest, ThePatternRowsFollowTheStartsWeekOfTheMonth) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Control("recurring")->SetStatus(hui::Checkbox::checked));
    struct Case {
        std::string start;
        // The row kinds in order. Kinds 2 and 5 name the nth weekday of the month and need a day
        // up to 28. Kinds 3 and 6 name the last one and need a day whose next week falls in the
        // next month: in March, 24 + 7 = 31 is still inside, while 25 + 7 = 32 is not.
        std::vector<int> kinds;
    } cases[] = {
        {"2026-03-03 09:00", {0, 1, 2, 4, 5, 7, 8}},     // first Tuesday
        {"2026-03-10 09:00", {0, 1, 2, 4, 5, 7, 8}},     // second
        {"2026-03-17 09:00", {0, 1, 2, 4, 5, 7, 8}},     // third
        {"2026-03-24 09:00", {0, 1, 2, 4, 5, 7, 8}},     // fourth, another Tuesday follows
        {"2026-03-25 09:00", {0, 1, 2, 3, 4, 5, 6, 7, 8}},  // fourth and last Wednesday
        {"2026-03-31 09:00", {0, 1, 3, 4, 6, 7, 8}},     // fifth: only the last-weekday rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // The text is set on the model while the editor is open, so the rows have to be rebuilt by
        // the editor's reaction and not by an opening.
        Holidays().SetStartText(c.start);
        EXPECT_EQ(Editor()->patternKinds, c.kinds);
        // The two lists run in parallel: a row's index in the drop-down is also its index in
        // patternKinds. A length mismatch would pair a row with the wrong rule.
        EXPECT_EQ(Editor()->patternOptions.Get().size(), c.kinds.size());
    }
    EXPECT_THAT(Editor()->patternOptions.Get(),
                ElementsAre("Daily", "Weekly on Tuesday", "Monthly on the last Tuesday", "Annually on March 31",
                            "Annually on the last Tuesday of March", "Every weekday", "Custom"));
    EXPECT_EQ(Shown("start"), "2026-03-31 09:00");
}

TEST_F(HolidayEditorTest, MovingTheStartKeepsAPatternStillOfferedElseFallsBackToDaily) {
    SettingHolidayHoursEditorDialog* e = Open();
    ASSERT_TRUE(e);
    Holidays().SetStartText("2026-03-10 09:00");
    ASSERT_TRUE(Control("recurring")->SetStatus(hui::Checkbox::checked));
    ASSERT_TRUE(Control("pattern")->Select(2));
    ASSERT_EQ(e->GetSelectedPatternKind(), kHolidayPatternMonthlyOnNth);
    EXPECT_EQ(Shown("pattern"), "Monthly on the second Tuesday");
    Holidays().SetStartText("2026-03-12 09:00");  // still the second week
    // Day 12 gives (12 - 1) / 7 + 1 = 2, so the monthly nth row is still offered and just its
    // weekday changes.
    EXPECT_EQ(e->GetSelectedPatternKind(), kHolidayPatternMonthlyOnNth);
    EXPECT_EQ(Shown("pattern"), "Monthly on the second Thursday");
    Holidays().SetStartText("2026-03-29 09:00");  // a fifth Sunday: no nth row
    // Day 29 gives a fifth week, for which kind 2 has no row, and the selection cannot stay on
    // something that is not listed.
    EXPECT_EQ(e->GetSelectedPatternKind(), kHolidayPatternDaily);
    EXPECT_EQ(Shown("pattern"), "Daily");

    // The custom row stays custom and shows its block.
    ChooseCustom();
    EXPECT_TRUE(Visible("custom"));
    Holidays().SetStartText("2026-04-01 09:00");
    EXPECT_EQ(e->GetSelectedPatternKind(), kHolidayPatternCustom);
    EXPECT_TRUE(Visible("custom"));
}

TEST_F(HolidayEditorTest, EachFrequencySetsItsDefaultEndCountAndControls) {
    struct Case {
        std::string start, end;
        int frequency;
        // The default end is count units ahead: 30 days after the end 2026-03-11 is 2026-04-10,
        // and 13 weeks (91 days) after the start 2026-03-10 is 2026-06-09. Months and years are
        // also counted from the start.
        std::string pickerDate, count, unit, ticks;
        bool weekdays, onDay, month;
        // Zero-based: 10 March is dayIndex 9, the second is nthIndex 1, Tuesday is weekdayIndex 2
        // and March is monthIndex 2. They are compared where onDay is true; the values in the
        // daily and weekly rows are not read.
        int dayIndex, nthIndex, weekdayIndex, monthIndex;
    } cases[] = {
        // Daily counts from the end date.
        {"2026-03-10 09:00", "2026-03-11 09:00", 0, "2026-04-10", "30", "days", "1111111", false, false, false, 2, 0, 0, 11},
        {"2026-03-10 09:00", "2026-03-11 09:00", 1, "2026-06-09", "13", "weeks", "0010000", true, false, false, 2, 0, 0, 11},
        {"2026-03-10 09:00", "2026-03-11 09:00", 2, "2027-03-10", "12", "months", "1111111", false, true, false, 9, 1, 2, 2},
        {"2026-03-10 09:00", "2026-03-11 09:00", 3, "2031-03-10", "5", "years", "1111111", false, true, true, 9, 1, 2, 2},
        // A 29 February start steps to 28 February; the fifth Thursday of the month is its last.
        {"2024-02-29", "2024-02-29", 2, "2025-02-28", "12", "months", "1111111", false, true, false, 28, 4, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start + " frequency " + std::to_string(c.frequency));
        Model().CloseDialog(hui::kDialogHolidayHoursEditor);
        SettingHolidayHoursEditorDialog* e = Open();
        ASSERT_TRUE(e);
        Holidays().SetEndText(c.end);
        Holidays().SetStartText(c.start);
        ChooseCustom();
        // Custom opens on the daily frequency, so selecting 0 at once would be no change. Going
        // through weekly makes the daily defaults be computed for the dates set above.
        if (c.frequency == 0) {
            ASSERT_TRUE(Control("frequency")->Select(1));  // away and back
        }
        ASSERT_TRUE(Control("frequency")->Select(c.frequency));
        EXPECT_EQ(Holidays().pickerDate.Get(), c.pickerDate);
        EXPECT_EQ(e->countText.Get(), c.count);
        EXPECT_EQ(Shown("unit"), c.unit);
        if (c.frequency == 1) {
            EXPECT_EQ(Ticks(*e), c.ticks);
        }
        EXPECT_EQ(Visible("weekdays"), c.weekdays);
        EXPECT_EQ(Visible("onMode"), c.onDay);
        EXPECT_EQ(Visible("month"), c.month);
        if (c.onDay) {
            EXPECT_EQ(e->dayIndex.Get(), c.dayIndex);
            EXPECT_EQ(e->nthIndex.Get(), c.nthIndex);
            EXPECT_EQ(e->weekdayIndex.Get(), c.weekdayIndex);
            EXPECT_EQ(e->monthIndex.Get(), c.monthIndex);
            EXPECT_EQ(e->onMode.Get(), 0);
        }
    }
}

TEST_F(HolidayEditorTest, WeeklyWithoutAStartDateKeepsTheBoxesAndAYearlyDayIsCappedByItsMonth) {
    Publish({Holiday("u", "Odd", "soon", "later")});
    SettingHolidayHoursEditorDialog* e = Open("u");
    ASSERT_TRUE(e);
    ChooseCustom();
    ASSERT_TRUE(Control("frequency")->Select(1));
    // With a readable start, weekly narrows the boxes to the start's weekday. Here there is none
    // to narrow to, and the seven ticks stay.
    EXPECT_EQ(Ticks(*e), "1111111");
    ASSERT_TRUE(Control("weekday.0")->SetStatus(hui::Checkbox::unchecked));
    EXPECT_EQ(Ticks(*e), "0111111");

    // Yearly: February has 29 days, whatever the year.
    ASSERT_TRUE(Control("frequency")->Select(3));
    ASSERT_TRUE(Control("day")->Select(30));
    ASSERT_TRUE(Control("monthIndex")->Select(1));
    EXPECT_EQ(e->dayOptions.Get().size(), 29u);
    // Index 30, day 31, does not exist among 29 entries, so the choice moves to the last one,
    // index 28, which reads "29". Going back to January restores the 31 entries.
    EXPECT_EQ(e->dayIndex.Get(), 28);
    EXPECT_EQ(Shown("day"), "29");
    ASSERT_TRUE(Control("monthIndex")->Select(0));
    EXPECT_EQ(e->dayOptions.Get().size(), 31u);
    // Monthly offers the last day after the 31.
    ASSERT_TRUE(Control("frequency")->Select(2));
    EXPECT_EQ(e->dayOptions.Get().size(), 32u);
    EXPECT_EQ(e->dayOptions.Get().back(), "Last day");

    // The nth-weekday row: its drop-downs are enabled only while it is chosen.
    EXPECT_FALSE(Control("nth")->IsEnabled());
    ASSERT_TRUE(Control("onThe")->Click());
    EXPECT_EQ(e->onMode.Get(), 1);
    EXPECT_TRUE(Control("nth")->IsEnabled());
    EXPECT_TRUE(Control("weekdayIndex")->IsEnabled());
    EXPECT_FALSE(Control("day")->IsEnabled());
    ASSERT_TRUE(Control("onDay")->Click());
    EXPECT_TRUE(Control("day")->IsEnabled());
}

TEST_F(HolidayEditorTest, TheEndsChoiceShowsItsControlsAndOffersThePickedDate) {
    SettingHolidayHoursEditorDialog* e = Open();
    ASSERT_TRUE(e);
    ChooseCustom();
    EXPECT_FALSE(Visible("until"));
    EXPECT_FALSE(Visible("countRow"));
    const std::string picked = Holidays().pickerDate.Get();
    ASSERT_EQ(picked, "2026-01-31");  // the daily default, 30 days after the end
    // The revision counter lets the date be announced again even when its text is the same, as
    // here, where pickerDate keeps its value.
    int revision = Holidays().pickerRevision.Get();
    ASSERT_TRUE(Control("ends")->Select(1));
    EXPECT_EQ(Holidays().pickerRevision.Get(), revision + 1);  // announced to the picker again
    EXPECT_TRUE(Visible("until"));
    EXPECT_EQ(Shown("until"), picked);

    // The user's end date stays when the holiday moves or the frequency changes.
    Holidays().SetPickerSelectedDate("2026-02-14");
    EXPECT_EQ(Shown("until"), "2026-02-14");
    Holidays().SetStartText("2026-01-05 10:00");
    ASSERT_TRUE(Control("frequency")->Select(2));
    EXPECT_EQ(Holidays().pickerDate.Get(), "2026-02-14");
    // The count was not typed yet, so it still takes the monthly default although the end date is
    // held.
    EXPECT_EQ(e->countText.Get(), "12");

    // After a number of times: the count input; the count is kept over frequency changes.
    ASSERT_TRUE(Control("ends")->Select(2));
    EXPECT_FALSE(Visible("until"));
    EXPECT_TRUE(Visible("countRow"));
    ASSERT_TRUE(Control("count")->Type("7"));
    ASSERT_TRUE(Control("frequency")->Select(3));
    EXPECT_EQ(e->countText.Get(), "7");
    // Never: the default end follows the holiday again, quietly.
    ASSERT_TRUE(Control("ends")->Select(0));
    revision = Holidays().pickerRevision.Get();
    ASSERT_TRUE(Control("frequency")->Select(0));
    EXPECT_EQ(Holidays().pickerRevision.Get(), revision);
    // The picked 2026-02-14 is gone again, and the 30 days run from the end, not from the start
    // moved to 5 January.
    EXPECT_EQ(Holidays().pickerDate.Get(), "2026-01-31");  // 30 days after the end, 2026-01-01
}

TEST_F(HolidayEditorTest, IntervalAndCountTextsReadTheirLeadingNumber) {
    SettingHolidayHoursEditorDialog* e = Open();
    ASSERT_TRUE(e);
    ChooseCustom();
    hui::Node* interval = Control("interval");
    EXPECT_EQ(interval->Get(hui::props::kNumberMin), 1);
    EXPECT_EQ(interval->Get(hui::props::kNumberMax), 9999);
    EXPECT_EQ(Control("count")->Get(hui::props::kNumberMax), 730);
    struct Case {
        std::string text;
        // Both skip leading blanks, read the leading digits and give 0 without digits. The
        // interval is passed on as it is, down to -3 and up to INT_MAX for a number too large. The
        // count is brought into 0 to 730: -3 gives 0 and 5000 gives 730.
        int interval, count;
    } cases[] = {
        {"3", 3, 3},     {"0", 0, 0},       {"-3", -3, 0},         {"abc", 0, 0},       {"3 weeks", 3, 3},
        {"", 0, 0},      {"  12", 12, 12},  {"730", 730, 730},     {"5000", 5000, 730}, {"99999999999", INT_MAX, 730},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(interval->Type(c.text));
        EXPECT_EQ(e->intervalText.Get(), c.text);
        EXPECT_EQ(e->GetIntervalValue(), c.interval);
        ASSERT_TRUE(Control("ends")->Select(2));
        ASSERT_TRUE(Control("count")->Type(c.text));
        EXPECT_EQ(e->countText.Get(), c.text);
        EXPECT_EQ(e->GetOccurrenceCount(), c.count);
    }
    // The field shows the editor's error flag.
    e->intervalError.Set(true);
    EXPECT_TRUE(interval->PropOr(hui::kNumberFieldError, false));
}

TEST_F(HolidayEditorTest, EditingARuleSeedsTheCustomBlock) {
    auto weekly = Holiday("w", "Gym", "2026-01-05 18:00:00", "2026-01-05 19:30:00");
    weekly.draft.recurrence.kind = kHolidayWeekly;
    weekly.draft.recurrence.weekdays = {"monday", "tuesday", "wednesday", "thursday", "friday"};
    // The same weekdays, with an end after four times. That end decides between the two outcomes
    // below: the ready-made weekday row has no end, so the rule with a count is shown in the
    // custom block.
    auto counted = weekly;
    counted.holidayHourId = "c";
    counted.draft.recurrence.count = 4;
    Publish({weekly, counted});

    SettingHolidayHoursEditorDialog* e = Open("w");
    ASSERT_TRUE(e);
    EXPECT_EQ(Control("recurring")->PropOr(hui::Checkbox::kStatus, hui::Checkbox::unchecked), hui::Checkbox::checked);
    EXPECT_EQ(Shown("pattern"), "Every weekday");
    EXPECT_FALSE(Visible("custom"));

    e = Open("c");
    ASSERT_TRUE(e);
    EXPECT_EQ(Shown("pattern"), "Custom");
    EXPECT_TRUE(Visible("custom"));
    EXPECT_TRUE(Visible("weekdays"));
    EXPECT_EQ(Ticks(*e), "0111110");
    EXPECT_TRUE(Visible("countRow"));
    EXPECT_EQ(Control("count")->Text(), "4");
    EXPECT_EQ(Shown("frequency"), "Weekly");
}

TEST_F(HolidayEditorTest, ReopeningTheEditorLeavesNoHandlersOnTheModelsStates) {
    auto& h = Holidays();
    ASSERT_TRUE(Open());
    // The counts are taken with one editor open and are the measure for the loop: later openings
    // must come back to the same numbers.
    const std::size_t revisionUpdates = h.pickerRevision.UpdateCount();
    const std::size_t revisionWatchers = h.pickerRevision.WatcherCount();
    const std::size_t textWatchers =
        h.startText.WatcherCount() + h.endText.WatcherCount() + h.durationText.WatcherCount() + h.pickerDate.WatcherCount();
    const std::size_t textUpdates =
        h.startText.UpdateCount() + h.endText.UpdateCount() + h.durationText.UpdateCount() + h.pickerDate.UpdateCount();
    EXPECT_EQ(revisionUpdates, 1u);
    // Twenty rounds make a leftover plain: one handler kept per opening would turn the single
    // update function on pickerRevision into 21.
    for (int i = 0; i < 20; ++i) {
        Model().CloseDialog(hui::kDialogHolidayHoursEditor);
        host.RunPending();
        ASSERT_TRUE(Open());
        // Each editor's own controls react, and its states install their functions once.
        ChooseCustom();
        ASSERT_TRUE(Control("frequency")->Select(i % 4));
    }
    EXPECT_EQ(h.pickerRevision.UpdateCount(), revisionUpdates);
    EXPECT_EQ(h.pickerRevision.WatcherCount(), revisionWatchers);
    EXPECT_EQ(h.startText.WatcherCount() + h.endText.WatcherCount() + h.durationText.WatcherCount() +
                  h.pickerDate.WatcherCount(),
              textWatchers);
    EXPECT_EQ(h.startText.UpdateCount() + h.endText.UpdateCount() + h.durationText.UpdateCount() +
                  h.pickerDate.UpdateCount(),
              textUpdates);

    // Closed, the editor leaves nothing: the model's changes reach no dialog.
    Model().CloseDialog(hui::kDialogHolidayHoursEditor);
    host.RunPending();
    // With no editor the count falls to 0, so the one function seen above belonged to the dialog
    // and went with it.
    EXPECT_EQ(h.pickerRevision.UpdateCount(), 0u);
    h.SetStartText("2026-05-01 08:00");
    h.SetPickerSelectedDate("2026-06-01");
    EXPECT_FALSE(Editor());
}

}  // namespace
}  // namespace phone_tests
