// The holiday editor's checks, its save through the simulated phone
// application and its custom recurrence summary, on the dialog the hosting
// opens for type 9.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/phone_application_fake.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_editor_dialog.h>
#include <vekbase/time.h>

#include "phone_model_fixture.h"

// Forms and rules are written with designated initializers naming only what they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace phone_tests {
namespace {

using namespace halvo_sipcall_app;
using Editor = SettingHolidayHoursEditorDialog;

// The two clock values are 90 days apart. March puts 28 February in the past and makes 1 March
// today; December lies before the one-time holidays of 24 December 2025 that the draft test sends.
constexpr std::int64_t k2025Dec01 = 1764547200000;  // 00:00 UTC
constexpr std::int64_t k2026Mar01 = 1772323200000;
// Lies below the row kinds 0 to 8, so Fill can tell a holiday that does not recur from kind 0,
// which is the Daily row.
constexpr int kNotRecurring = -2;

const char kStartEarlier[] = "The start must be earlier than the end.";
const char kEndPassed[] = "The end time has already passed.";
const char kNoWeekday[] = "Select at least one weekday.";
const char kTooLong[] = "The holiday must be shorter than the time between its occurrences.";
const char kNoOccurrence[] = "The holiday does not occur in the selected time.";

// What a user puts into the editor.
struct Form {
    std::string name = "Staff Day";
    // The defaults form a holiday that can be saved: a Tuesday, nine days after the fixture's
    // clock, lasting one hour. A table row sets what it is about and leaves the rest valid.
    std::string start = "2026-03-10 09:00";
    std::string end = "2026-03-10 10:00";
    bool allDay = false;
    int pattern = kNotRecurring;  // the pattern row's kind; -1 none chosen
    int frequency = 0;
    // Text and not a number, as is count, so that rows can type letters, blanks, signs and numbers
    // too large for an int.
    std::string interval = "1";
    std::string weekdays;  // the seven boxes, Sunday first, "1" ticked; "" as opened
    // 0 takes the day of the month, 1 the nth weekday.
    int onMode = 0;
    int dayIndex = -1, nthIndex = -1, weekdayIndex = -1, monthIndex = -1;  // -1 as opened
    // 0 has no end, 1 ends on the until date and 2 ends after count times.
    int ends = 0;
    std::string count = "10";
    std::string until;  // the picked end of the recurrence
};

// The recurrence a draft is expected to carry; the defaults describe a holiday that does not
// recur. Kinds 1 and 2 are daily and weekly, 3 and 4 monthly by day and by nth weekday, 5 and 6
// the same two for yearly. A -1 in dayOfMonth or nthWeekday means the last.
struct Rule {
    int kind = 0;
    int interval = 1;
    std::vector<std::string> weekdays;
    int month = 0, dayOfMonth = 0, nthWeekday = 0, count = 0;
    std::string until;
};

// Copies the fields into the model's own recurrence type and lets that write the JSON. Fields a
// rule does not name are thereby compared as well, at their defaults, so a stray until or count in
// the draft fails the test.
Json::Value RuleJson(const Rule& r) {
    HolidayRecurrence rec;
    rec.kind = HolidayRecurrenceKind(r.kind);
    rec.interval = r.interval;
    rec.weekdays = r.weekdays;
    rec.month = r.month;
    rec.dayOfMonth = r.dayOfMonth;
    rec.nthWeekday = r.nthWeekday;
    rec.count = r.count;
    rec.until = r.until;
    return rec.ToJson();
}

HolidayHourView Holiday(const std::string& id, const std::string& name, const std::string& start,
                        const std::string& end) {
    HolidayHourView view;
    view.holidayHourId = id;
    view.draft.description = name;
    view.draft.startTime = start;
    view.draft.endTime = end;
    return view;
}

class HolidayEditorSaveTest : public PhoneModelTest {
protected:
    HolidayEditorSaveTest() {
        Model().holidayHoursEnabled.Set(true);
        (void)GetHolidayHoursService();
        host.RunPending();
        Vek::WallClock::SetBaseUnixMs(k2026Mar01);
    }
    static HolidayHoursUiDataModel& Holidays() { return HolidayHoursUiDataModel::GetInstance(); }
    // A window that is closed but still held counts as no editor, as does one without content.
    // Comparing the result with an earlier pointer shows whether the same dialog is still in
    // place.
    static Editor* Live() {
        auto window = Model().DialogWindow(hui::kDialogHolidayHoursEditor);
        if (!window || window->IsClosed() || !window->Content() || !window->Content()->Root()) return nullptr;
        return dynamic_cast<Editor*>(window->Content()->Root()->Custom());
    }
    static bool AlertOpen() { return Model().DialogWindow(hui::kDialogHolidayHoursAlert) != nullptr; }
    // Does nothing when no alert is open, so a loop can call it before its first row.
    static void DismissAlert() {
        if (auto alert = Model().DialogWindow(hui::kDialogHolidayHoursAlert)) {
            ASSERT_TRUE(alert->Content()->FindById("holidayAlertDialog.close")->Click());
        }
    }

    // Opens the editor for a new holiday (or an edit of id) with the model's texts.
    Editor* OpenFor(const Form& f, bool editing = false, const std::string& id = {}) {
        auto& h = Holidays();
        // The dialog is opened without the list, so the values it starts from are prepared here.
        // They are reset on each call so that a rule or id from an earlier row does not carry
        // over. The texts have to be in the model before the dialog opens, because the editor
        // takes its first state from them.
        h.editingEntry = HolidayHoursEntry();
        h.editingEntry.id = id;
        h.editingRecurrence = HolidayRecurrence();
        h.isEditing.Set(editing);
        h.startText.Set(f.start);
        h.endText.Set(f.end);
        h.pickerDate.Set(std::string());
        Model().NotifyPopupDialog(hui::kDialogHolidayHoursEditor, {1, 0});
        host.RunPending();
        return Live();
    }

    static hui::Node* Control(const std::string& id) {
        auto window = Model().DialogWindow(hui::kDialogHolidayHoursEditor);
        return window && window->Content() ? window->Content()->FindById("holidayEditor." + id) : nullptr;
    }
    // False for a missing control and for a click that is refused, so a false result on "save" is
    // how tests see that a disabled Save takes no press.
    static bool Click(const std::string& id) {
        hui::Node* n = Control(id);
        return n && n->Click();
    }

    // Fills the controls as a user does. The day is picked before the month,
    // so that a month too short for it caps it.
    static void Fill(Editor& e, const Form& f) {
        ASSERT_TRUE(Control("name")->Type(f.name));
        if (f.allDay) {
            ASSERT_TRUE(Control("allDay")->SetStatus(hui::Checkbox::checked));
        }
        if (f.pattern == kNotRecurring) return;
        ASSERT_TRUE(Control("recurring")->SetStatus(hui::Checkbox::checked));
        const auto at = std::find(e.patternKinds.begin(), e.patternKinds.end(), f.pattern);
        ASSERT_NE(at, e.patternKinds.end());
        ASSERT_TRUE(Control("pattern")->Select(static_cast<int>(at - e.patternKinds.begin())));
        if (f.pattern != kHolidayPatternCustom) return;
        // The frequency goes first because choosing one sets defaults: weekly ticks just the
        // start's weekday, and the end date can be recalculated. In the other order the form's own
        // weekdays and end date could be overwritten.
        ASSERT_TRUE(Control("frequency")->Select(f.frequency));
        ASSERT_TRUE(Control("interval")->Type(f.interval));
        // Boxes are set in both directions, since the start's weekday is already ticked: "0100010"
        // has to clear Tuesday as well as tick Monday and Friday. An empty string has no
        // characters to go through and leaves the boxes alone.
        for (std::size_t d = 0; d < f.weekdays.size() && d < 7; ++d)
            ASSERT_TRUE(Control("weekday." + std::to_string(d))
                            ->SetStatus(f.weekdays[d] == '1' ? hui::Checkbox::checked : hui::Checkbox::unchecked));
        // The nth and weekday drop-downs are enabled only while this row is chosen, so it comes
        // before them.
        if (f.onMode == 1) {
            ASSERT_TRUE(Click("onThe"));
        }
        if (f.dayIndex >= 0) {
            ASSERT_TRUE(Control("day")->Select(f.dayIndex));
        }
        if (f.monthIndex >= 0) {
            ASSERT_TRUE(Control("monthIndex")->Select(f.monthIndex));
        }
        if (f.nthIndex >= 0) {
            ASSERT_TRUE(Control("nth")->Select(f.nthIndex));
        }
        if (f.weekdayIndex >= 0) {
            ASSERT_TRUE(Control("weekdayIndex")->Select(f.weekdayIndex));
        }
        // The way of ending comes before its value: the count is typed once its row is shown, and
        // the end date is stored last so that a default does not replace it.
        ASSERT_TRUE(Control("ends")->Select(f.ends));
        if (f.ends == 2) {
            ASSERT_TRUE(Control("count")->Type(f.count));
        }
        // What the end date's picker stores on OK.
        if (!f.until.empty()) Holidays().SetPickerSelectedDate(f.until);
    }

    Editor* Open(const Form& f) {
        Editor* e = OpenFor(f);
        if (e) Fill(*e, f);
        // An ASSERT that fails in Fill leaves Fill alone. Turning it into a null result lets the
        // caller's own ASSERT_TRUE(e) stop the test instead of going on with a half-filled editor.
        return HasFatalFailure() ? nullptr : e;
    }

    std::optional<fake_host::FakePhoneApplication::Call> Latest(const std::string& function) {
        // The queue is run first, so that a call set off by the click before has been sent when
        // the fake is asked. The result is empty when there was no such call.
        host.RunPending();
        return phone.LatestCall("phone.holiday_hours." + function);
    }
    std::size_t Pending(const std::string& function) {
        host.RunPending();
        return phone.PendingCalls("phone.holiday_hours." + function).size();
    }
    void Answer(const std::optional<fake_host::FakePhoneApplication::Call>& call, const Json::Value& value) {
        ASSERT_TRUE(call);
        // Running the queue after resolving lets the next step of the save happen, so that once a
        // check is answered the create or update can be found with Latest.
        phone.Resolve(call->id, value);
        host.RunPending();
    }
    void Publish(const std::vector<HolidayHourView>& holidays) {
        HolidayHoursStateDTO state;
        state.holidayHours = holidays;
        phone.Publish("phone.holiday_hours.state", state.ToJson());
        host.RunPending();
    }

    fake_host::FakePhoneApplication& phone = host.Family<fake_host::FakePhoneApplication>();
};

TEST_F(HolidayEditorSaveTest, EachCheckShowsItsErrorAndDecidesSave) {
    struct Row {
        const char* what;
        Form form;
        std::string dateError, patternError;
        // A refused interval has a flag and no text. A bad count or a missing name has neither,
        // and shows here just as save being false.
        bool intervalError, save;
    };
    // Limits are tried on both sides. A daily holiday may last exactly 24 hours, and 09:00 to
    // 09:01 the next day is too long. All-day ranges include their last day, so 10 to 11 March is
    // two days and too long for daily. An until date gets a time: for daily the end's, 10:00, so
    // the holiday fits, and for weekly the start's, 09:00, so it does not. An interval above 9999
    // is refused, while a count above 730 is accepted.
    const Row rows[] = {
        {"a valid one-time holiday", {}, "", "", false, true},
        {"timed start equal to the end", {.end = "2026-03-10 09:00"}, kStartEarlier, "", false, false},
        {"timed end before the start", {.end = "2026-03-10 08:59"}, kStartEarlier, "", false, false},
        {"all day on one day", {.start = "2026-03-10", .end = "2026-03-10", .allDay = true}, "", "", false, true},
        {"all day ending the day before", {.start = "2026-03-10", .end = "2026-03-09", .allDay = true}, kStartEarlier,
         "", false, false},
        {"ended a minute ago", {.start = "2026-02-28 23:00", .end = "2026-02-28 23:59"}, kEndPassed, "", false, false},
        // The peer's end in the year 300000000 is no date: it has not passed.
        {"an end past the stored years", {.end = "300000000-01-01 10:00"}, "", "", false, true},
        {"an all-day end past the stored years", {.start = "2026-03-10", .end = "300000000-01-01", .allDay = true}, "",
         "", false, true},
        {"the same, recurring", {.start = "2026-02-28 23:00", .end = "2026-02-28 23:59", .pattern = 0}, "", "", false,
         true},
        {"all day ending today", {.start = "2026-03-01", .end = "2026-03-01", .allDay = true}, "", "", false, true},
        {"one all-day day, daily", {.start = "2026-03-10", .end = "2026-03-10", .allDay = true, .pattern = 0}, "", "",
         false, true},
        {"two all-day days, daily", {.start = "2026-03-10", .end = "2026-03-11", .allDay = true, .pattern = 0}, "",
         kTooLong, false, false},
        {"24 hours, daily", {.end = "2026-03-11 09:00", .pattern = 0}, "", "", false, true},
        {"a minute over 24 hours, daily", {.end = "2026-03-11 09:01", .pattern = 0}, "", kTooLong, false, false},
        {"a week, weekly", {.end = "2026-03-17 09:00", .pattern = 1}, "", "", false, true},
        {"a minute over a week, weekly", {.end = "2026-03-17 09:01", .pattern = 1}, "", kTooLong, false, false},
        {"two days, every weekday", {.end = "2026-03-12 09:00", .pattern = 7}, "", kTooLong, false, false},
        {"weekly custom without a weekday", {.pattern = 8, .frequency = 1, .weekdays = "0000000"}, "", kNoWeekday,
         false, false},
        {"weekly custom on Tuesday", {.pattern = 8, .frequency = 1, .weekdays = "0010000"}, "", "", false, true},
        {"interval 0", {.pattern = 8, .interval = "0"}, "", "", true, false},
        {"interval -3", {.pattern = 8, .interval = "-3"}, "", "", true, false},
        {"interval of letters", {.pattern = 8, .interval = "abc"}, "", "", true, false},
        {"interval empty", {.pattern = 8, .interval = ""}, "", "", true, false},
        {"interval 3 weeks reads 3", {.pattern = 8, .frequency = 1, .interval = " 3 weeks", .weekdays = "0010000"}, "",
         "", false, true},
        {"interval at the input's top", {.pattern = 8, .interval = "9999"}, "", "", false, true},
        {"interval past the input's top", {.pattern = 8, .interval = "10000"}, "", "", true, false},
        {"interval past any int", {.pattern = 8, .interval = "99999999999999999999"}, "", "", true, false},
        {"count empty", {.pattern = 8, .ends = 2, .count = ""}, "", "", false, false},
        {"count 0", {.pattern = 8, .ends = 2, .count = "0"}, "", "", false, false},
        {"count -2", {.pattern = 8, .ends = 2, .count = "-2"}, "", "", false, false},
        {"count with a word", {.pattern = 8, .ends = 2, .count = "12 times"}, "", "", false, true},
        {"count beyond 730", {.pattern = 8, .ends = 2, .count = "9999"}, "", "", false, true},
        {"ends the day before", {.pattern = 8, .ends = 1, .until = "2026-03-09"}, "", kNoOccurrence, false, false},
        {"daily ends on its day, at its end", {.pattern = 8, .ends = 1, .until = "2026-03-10"}, "", "", false, true},
        {"weekly ends on its day, at its start", {.pattern = 8, .frequency = 1, .weekdays = "0010000", .ends = 1,
                                                  .until = "2026-03-10"},
         "", kNoOccurrence, false, false},
        {"too long hides the end date", {.end = "2026-03-12 09:00", .pattern = 8, .ends = 1, .until = "2026-03-11"},
         "", kTooLong, false, false},
        {"a name of blanks", {.name = " \t\n "}, "", "", false, false},
        {"no start", {.start = "", .end = ""}, "", "", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The editor of the row before is still open, perhaps with its check unanswered. The new
        // opening must not inherit that waiting state, or a valid row would find Save disabled.
        Editor* e = Open(row.form);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->dateErrorText.Get(), row.dateError);
        // Text and visibility are separate states that have to agree: a message that is not shown,
        // or an empty line that is, fails here.
        EXPECT_EQ(e->dateErrorVisible.Get(), !row.dateError.empty());
        EXPECT_EQ(e->patternErrorText.Get(), row.patternError);
        EXPECT_EQ(e->patternErrorVisible.Get(), !row.patternError.empty());
        EXPECT_EQ(e->intervalError.Get(), row.intervalError);
        EXPECT_EQ(e->saveEnabled.Get(), row.save);
        EXPECT_EQ(Control("save")->IsEnabled(), row.save);
        // A disabled Save sends nothing, even when its action runs.
        const std::size_t checks = Pending("check");
        e->SaveEditor();
        // Checks from earlier rows are still unanswered, so the number is compared with the one
        // taken just before.
        EXPECT_EQ(Pending("check"), checks + (row.save ? 1 : 0));
    }
}

TEST_F(HolidayEditorSaveTest, AnErrorGoesWithItsCause) {
    Editor* e = Open({.end = "2026-03-10 08:00"});
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->dateErrorVisible.Get());
    Holidays().SetEndText("2026-03-10 11:00");  // the end's picker on OK
    // Moving the end to 11:00, after the 09:00 start, is enough: the text is cleared as well as
    // hidden, and Save comes back without another touch of the controls.
    EXPECT_FALSE(e->dateErrorVisible.Get());
    EXPECT_EQ(e->dateErrorText.Get(), "");
    EXPECT_TRUE(e->saveEnabled.Get());
}

TEST_F(HolidayEditorSaveTest, TheDraftSentForEachKindOfHoliday) {
    // With the fixture's clock of 1 March 2026 the one-time holidays of 24 December 2025 would
    // have passed, and Save would be disabled.
    Vek::WallClock::SetBaseUnixMs(k2025Dec01);
    const std::string fri = "friday";
    const std::vector<std::string> workdays = {"monday", "tuesday", "wednesday", "thursday", "friday"};
    // 2026-03-27 is the fourth and last Friday of March.
    const Form timed{.start = "2026-03-27 09:00", .end = "2026-03-27 17:30"};
    // Puts the shared dates into a form that names just its pattern, so the rows stay short and
    // their expected rules can rely on Friday, 27 March.
    auto with = [&](Form f) {
        f.start = timed.start;
        f.end = timed.end;
        return f;
    };
    struct Row {
        const char* what;
        Form form;
        // Empty stands for the shared dates, 2026-03-27 09:00:00 and 17:30:00.
        std::string start, end;
        Rule rule;
    };
    // Control indices become rule values: dayIndex 14 is day 15, and nthIndex 2 with weekdayIndex
    // 2 is the third Tuesday. The entries at the end of their lists turn into -1: dayIndex 31 is
    // the last day and nthIndex 4 the last weekday. For the yearly 31 February, choosing the month
    // cuts index 30 to 28, so day 29 is sent. An all-day holiday runs to 23:59:59, and the daily
    // all-day rule's until date takes that time too.
    const Row rows[] = {
        {"all day, trimmed name",
         {.name = "  Staff Day \t", .start = "2025-12-24", .end = "2025-12-24", .allDay = true},
         "2025-12-24 00:00:00", "2025-12-24 23:59:59", {}},
        {"timed", {.start = "2025-12-24 09:00", .end = "2025-12-24 17:30"}, "2025-12-24 09:00:00",
         "2025-12-24 17:30:00", {}},
        {"an unreadable end takes the start", {.start = "2025-12-24 09:00", .end = "later"}, "2025-12-24 09:00:00",
         "2025-12-24 09:00:00", {}},
        {"daily", with({.pattern = 0}), "", "", {.kind = 1}},
        {"weekly", with({.pattern = 1}), "", "", {.kind = 2, .weekdays = {fri}}},
        {"monthly on the fourth", with({.pattern = 2}), "", "", {.kind = 4, .weekdays = {fri}, .nthWeekday = 4}},
        {"monthly on the last", with({.pattern = 3}), "", "", {.kind = 4, .weekdays = {fri}, .nthWeekday = -1}},
        {"yearly on the date", with({.pattern = 4}), "", "", {.kind = 5, .month = 3, .dayOfMonth = 27}},
        {"yearly on the fourth", with({.pattern = 5}), "", "",
         {.kind = 6, .weekdays = {fri}, .month = 3, .nthWeekday = 4}},
        {"yearly on the last", with({.pattern = 6}), "", "",
         {.kind = 6, .weekdays = {fri}, .month = 3, .nthWeekday = -1}},
        {"every weekday", with({.pattern = 7}), "", "", {.kind = 2, .weekdays = workdays}},
        {"every 3 days, count capped", with({.pattern = 8, .interval = "3", .ends = 2, .count = "9999"}), "", "",
         {.kind = 1, .interval = 3, .count = 730}},
        {"every 2 weeks on Monday and Friday", with({.pattern = 8, .frequency = 1, .interval = "2", .weekdays = "0100010"}),
         "", "", {.kind = 2, .interval = 2, .weekdays = {"monday", "friday"}}},
        {"monthly on the last day", with({.pattern = 8, .frequency = 2, .dayIndex = 31}), "", "",
         {.kind = 3, .dayOfMonth = -1}},
        {"monthly on day 15", with({.pattern = 8, .frequency = 2, .dayIndex = 14}), "", "",
         {.kind = 3, .dayOfMonth = 15}},
        {"monthly on the third Tuesday",
         with({.pattern = 8, .frequency = 2, .onMode = 1, .nthIndex = 2, .weekdayIndex = 2}), "", "",
         {.kind = 4, .weekdays = {"tuesday"}, .nthWeekday = 3}},
        {"yearly on 31 February is 29", with({.pattern = 8, .frequency = 3, .dayIndex = 30, .monthIndex = 1}), "", "",
         {.kind = 5, .month = 2, .dayOfMonth = 29}},
        {"every 2 years on the last Friday of May",
         with({.pattern = 8, .frequency = 3, .interval = "2", .onMode = 1, .nthIndex = 4, .weekdayIndex = 5,
               .monthIndex = 4}),
         "", "", {.kind = 6, .interval = 2, .weekdays = {fri}, .month = 5, .nthWeekday = -1}},
        {"daily until a date, at the end's time", with({.pattern = 8, .ends = 1, .until = "2026-06-30"}), "", "",
         {.kind = 1, .until = "2026-06-30 17:30:00"}},
        {"weekly until a date, at the start's time",
         with({.pattern = 8, .frequency = 1, .weekdays = "0000010", .ends = 1, .until = "2026-06-30"}), "", "",
         {.kind = 2, .weekdays = {fri}, .until = "2026-06-30 09:00:00"}},
        {"all day until a date",
         {.start = "2026-03-27", .end = "2026-03-27", .allDay = true, .pattern = 8, .ends = 1, .until = "2026-06-30"},
         "2026-03-27 00:00:00", "2026-03-27 23:59:59", {.kind = 1, .until = "2026-06-30 23:59:59"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Editor* e = Open(row.form);
        ASSERT_TRUE(e);
        ASSERT_TRUE(Click("save"));
        auto call = Latest("check");
        ASSERT_TRUE(call);
        const Json::Value& sent = call->args[0];
        EXPECT_EQ(sent["holidayHourId"].asString(), "");
        EXPECT_EQ(sent["draft"]["description"].asString(), "Staff Day");
        EXPECT_EQ(sent["draft"]["startTime"].asString(), row.start.empty() ? "2026-03-27 09:00:00" : row.start);
        EXPECT_EQ(sent["draft"]["endTime"].asString(), row.end.empty() ? "2026-03-27 17:30:00" : row.end);
        EXPECT_EQ(sent["draft"]["allDay"].asBool(), row.form.allDay);
        EXPECT_EQ(sent["draft"]["recurrence"], RuleJson(row.rule)) << sent["draft"]["recurrence"].toStyledString();
        // Waiting for the answer.
        EXPECT_FALSE(Control("save")->IsEnabled());
        // Cancel works while the check is still open, and it clears the way for the next row's
        // editor.
        ASSERT_TRUE(Click("cancel"));
    }
}

TEST_F(HolidayEditorSaveTest, AddedFromTheListTheHolidayIsCreatedAndListed) {
    Model().NotifyPopupDialog(hui::kDialogHolidayHours, {1, 0});
    host.RunPending();
    auto list = Model().DialogWindow(hui::kDialogHolidayHours);
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->Content()->FindById("holidayHoursDialog.add")->Click());
    host.RunPending();
    Editor* e = Live();
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->saveEnabled.Get());  // no name yet
    ASSERT_TRUE(Control("name")->Type("Staff Day"));
    ASSERT_TRUE(Click("save"));

    auto check = Latest("check");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->args[0]["draft"]["startTime"].asString(), "2026-03-01 00:00:00");
    // The check answers with the conflicting holidays. An empty array means there are none, and
    // the save goes on to the create.
    Answer(check, Json::Value(Json::arrayValue));
    auto create = Latest("create");
    ASSERT_TRUE(create);
    // The create takes an array of drafts, where the check takes one draft with an id. Its element
    // must equal the draft that was checked.
    ASSERT_TRUE(create->args[0].isArray());
    EXPECT_EQ(create->args[0][0], check->args[0]["draft"]);
    EXPECT_TRUE(Live());  // open until the answer
    // The new state is published before the create is answered. The row in the list comes from
    // that state and not from the answer, which is an empty array.
    Publish({Holiday("new-1", "Staff Day", "2026-03-01 00:00:00", "2026-03-02 00:00:00")});
    Answer(create, Json::Value(Json::arrayValue));

    EXPECT_FALSE(Model().DialogWindow(hui::kDialogHolidayHoursEditor));
    EXPECT_FALSE(AlertOpen());
    ASSERT_TRUE(list->Content()->FindById("holidayRow.new-1"));
    EXPECT_TRUE(list->Content()->FindById("holidayRow.new-1")->FindByText("Staff Day"));
}

TEST_F(HolidayEditorSaveTest, AnEditUpdatesTheHolidayByItsId) {
    Editor* e = OpenFor({}, true, "h7");
    ASSERT_TRUE(e);
    Fill(*e, {.name = "Renamed"});
    ASSERT_TRUE(Click("save"));
    auto check = Latest("check");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->args[0]["holidayHourId"].asString(), "h7");
    Answer(check, Json::Value(Json::arrayValue));
    // An edit must not add a second holiday, so no create may follow the check.
    EXPECT_EQ(Pending("create"), 0u);
    auto update = Latest("update");
    ASSERT_TRUE(update);
    EXPECT_EQ(update->args[0]["holidayHourId"].asString(), "h7");
    EXPECT_EQ(update->args[0]["draft"]["description"].asString(), "Renamed");
    Answer(update, Json::Value(Json::arrayValue));
    EXPECT_FALSE(Model().DialogWindow(hui::kDialogHolidayHoursEditor));
}

TEST_F(HolidayEditorSaveTest, AnEditWithoutAnIdShowsTheSaveFailedAlert) {
    Editor* e = OpenFor({}, true, "");
    ASSERT_TRUE(e);
    Fill(*e, {});
    ASSERT_TRUE(Click("save"));
    // Without an id the update could not name its holiday, so the save stops before the check and
    // the alert is raised at once. Save is left enabled for another try.
    EXPECT_EQ(Pending("check"), 0u);
    EXPECT_TRUE(AlertOpen());
    EXPECT_EQ(Holidays().alertTitle.Get(), "Unable to save the holiday");
    EXPECT_EQ(Holidays().alertMessage.Get(), "Unable to save the holiday. Please try again.");
    EXPECT_EQ(Live(), e);
    EXPECT_TRUE(e->saveEnabled.Get());
}

TEST_F(HolidayEditorSaveTest, ConflictsAndFailuresKeepTheEditorAndItsFields) {
    struct Row {
        const char* what;
        // Runs after Save was clicked and plays the phone application's part. It looks the call up
        // at that moment, because the call does not exist yet when the table is built.
        std::function<void()> answer;
        std::string title, message;
    };
    // A conflict is a successful answer with a non-empty array, not a refusal. The refusal with
    // backendCode 3 shows its own message, while the one with backendCode 0 and the loss in
    // transport get the general text. In the last row the check passes first, so that there is a
    // create to refuse.
    const Row rows[] = {
        {"a conflict",
         [this] {
             Json::Value conflicts(Json::arrayValue);
             conflicts.append(Holiday("x", "Other", "2026-03-10 09:00:00", "2026-03-10 10:00:00").ToJson());
             Answer(Latest("check"), conflicts);
         },
         "Conflicting holiday", "Unable to add Staff Day: it conflicts with another holiday"},
        {"the check refused",
         [this] {
             Json::Value error;
             error["backendCode"] = 3;
             error["message"] = "Holiday is locked";
             phone.Reject(Latest("check")->id, error);
             host.RunPending();
         },
         "Unable to save the holiday", "Holiday is locked"},
        {"the check lost in transport",
         [this] {
             phone.RejectTransport(Latest("check")->id, 5);
             host.RunPending();
         },
         "Unable to save the holiday", "Unable to save the holiday. Please try again."},
        {"the create refused",
         [this] {
             Answer(Latest("check"), Json::Value(Json::arrayValue));
             Json::Value error;
             error["backendCode"] = 0;
             error["message"] = "ignored";
             phone.Reject(Latest("create")->id, error);
             host.RunPending();
         },
         "Unable to save the holiday", "Unable to save the holiday. Please try again."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The alert of the row before is closed first, or AlertOpen would be true without this
        // row's answer.
        DismissAlert();
        Editor* e = Open({.name = "Staff Day", .pattern = 8, .frequency = 1, .interval = "2", .weekdays = "0010000"});
        ASSERT_TRUE(e);
        ASSERT_TRUE(Click("save"));
        row.answer();
        EXPECT_TRUE(AlertOpen());
        EXPECT_EQ(Holidays().alertTitle.Get(), row.title);
        EXPECT_EQ(Holidays().alertMessage.Get(), row.message);
        ASSERT_EQ(Live(), e);
        EXPECT_EQ(e->holidayName.Get(), "Staff Day");
        EXPECT_EQ(e->intervalText.Get(), "2");
        EXPECT_EQ(e->GetSelectedPatternKind(), kHolidayPatternCustom);
        EXPECT_EQ(Holidays().startText.Get(), "2026-03-10 09:00");
        // Save again once the answer is in.
        EXPECT_TRUE(Control("save")->IsEnabled());
    }
}

TEST_F(HolidayEditorSaveTest, ADoubleClickSendsOneCheck) {
    Editor* e = Open({});
    ASSERT_TRUE(e);
    EXPECT_TRUE(Click("save"));
    // The first click has already disabled the button.
    EXPECT_FALSE(Click("save"));
    e->SaveEditor();  // an action that runs before the button is redrawn
    EXPECT_EQ(Pending("check"), 1u);
    // Typing while it waits does not enable Save again.
    ASSERT_TRUE(Control("name")->Type("Staff Day 2"));
    // The form with the new name is still valid, so the wait for the answer has to outweigh the
    // checks.
    EXPECT_FALSE(Control("save")->IsEnabled());
    EXPECT_FALSE(Click("save"));
    e->SaveEditor();
    EXPECT_EQ(Pending("check"), 1u);
}

TEST_F(HolidayEditorSaveTest, ALateAnswerLeavesAReopenedEditorAlone) {
    Editor* first = Open({.name = "First"});
    ASSERT_TRUE(first);
    ASSERT_TRUE(Click("save"));
    auto firstCheck = Latest("check");
    ASSERT_TRUE(firstCheck);
    // The number is copied because the first dialog is given up by the Cancel below. It tells
    // openings apart where a pointer may not, as a new dialog can be built at the same address.
    const int firstOpening = first->editorOpening;
    ASSERT_TRUE(Click("cancel"));  // while it waits

    Editor* second = Open({.name = "Second"});
    ASSERT_TRUE(second);
    ASSERT_NE(second->editorOpening, firstOpening);
    ASSERT_TRUE(Click("save"));
    auto secondCheck = Latest("check");
    ASSERT_NE(secondCheck->id, firstCheck->id);

    // The first editor's save fails late: the second keeps waiting for its own answer.
    phone.RejectTransport(firstCheck->id, 5);
    host.RunPending();
    EXPECT_EQ(Live(), second);
    EXPECT_FALSE(Control("save")->IsEnabled());
    DismissAlert();

    // The second editor's save answered: it closes.
    Answer(secondCheck, Json::Value(Json::arrayValue));
    Answer(Latest("create"), Json::Value(Json::arrayValue));
    EXPECT_FALSE(Live());

    // A third editor, and a late success of an earlier one does not close it.
    Editor* third = Open({.name = "Third"});
    ASSERT_TRUE(third);
    ASSERT_TRUE(Click("save"));
    auto thirdCheck = Latest("check");
    ASSERT_TRUE(Click("cancel"));
    Editor* fourth = Open({.name = "Fourth"});
    ASSERT_TRUE(fourth);
    Answer(thirdCheck, Json::Value(Json::arrayValue));
    Answer(Latest("create"), Json::Value(Json::arrayValue));
    // The third save is answered while the fourth editor is on screen. Its success belongs to an
    // editor that has already gone, so the fourth stays open with its fields.
    ASSERT_EQ(Live(), fourth);
    EXPECT_EQ(fourth->holidayName.Get(), "Fourth");
    EXPECT_TRUE(Control("save")->IsEnabled());

    // An answer after every editor closed touches nothing.
    ASSERT_TRUE(Click("save"));
    auto fourthCheck = Latest("check");
    ASSERT_TRUE(Click("cancel"));
    Answer(fourthCheck, Json::Value(Json::arrayValue));
    Answer(Latest("create"), Json::Value(Json::arrayValue));
    EXPECT_FALSE(Live());
}

TEST_F(HolidayEditorSaveTest, TheSummarySpellsOutTheCustomRule) {
    struct Row {
        const char* what;
        Form form;
        std::string summary;  // "" hidden
    };
    // The date in the text is the last occurrence. Every 3 days, 3 times, gives 10, 13 and 16
    // March. Every 2 weeks on Monday and Friday gives 13, 23 and 27 March and 6 April, as the
    // first week's Monday lies before the start. The open daily rule is followed to its 730th day,
    // 729 days after 10 March 2026, which is 8 March 2028. Day 29 February is first met in 2028.
    const Row rows[] = {
        {"not recurring", {}, ""},
        {"a ready-made pattern", {.pattern = 0}, ""},
        {"never ending daily: its 730th day", {.pattern = 8}, "Daily, until Mar 8, 2028"},
        {"interval 0 reads singular", {.pattern = 8, .interval = "0", .ends = 2, .count = "1"},
         "Daily, once, on Mar 10, 2026"},
        {"letters read singular", {.pattern = 8, .frequency = 1, .interval = "x", .weekdays = "0010000", .ends = 2,
                                   .count = "2"},
         "Weekly on Tuesday, 2 times, until Mar 17, 2026"},
        {"every 3 days, 3 times", {.pattern = 8, .interval = "3", .ends = 2, .count = "3"},
         "Every 3 days, 3 times, until Mar 16, 2026"},
        {"until a date counts what it finds", {.pattern = 8, .ends = 1, .until = "2026-03-12"},
         "Daily, 3 times, until Mar 12, 2026"},
        {"weekly without weekdays", {.pattern = 8, .frequency = 1, .weekdays = "0000000", .ends = 1,
                                     .until = "2026-06-30"},
         "Weekly, until Jun 30, 2026"},
        {"every 2 weeks without weekdays", {.pattern = 8, .frequency = 1, .interval = "2", .weekdays = "0000000",
                                            .ends = 1, .until = "2026-06-30"},
         "Every 2 weeks, until Jun 30, 2026"},
        {"every 2 weeks on two days", {.pattern = 8, .frequency = 1, .interval = "2", .weekdays = "0100010",
                                       .ends = 2, .count = "4"},
         "Every 2 weeks on Monday, Friday, 4 times, until Apr 6, 2026"},
        {"every 2 months on the last day", {.pattern = 8, .frequency = 2, .interval = "2", .dayIndex = 31, .ends = 2,
                                            .count = "2"},
         "Every 2 months on the last day, 2 times, until May 31, 2026"},
        {"monthly on day 10", {.pattern = 8, .frequency = 2, .dayIndex = 9, .ends = 2, .count = "2"},
         "Monthly on day 10, 2 times, until Apr 10, 2026"},
        {"monthly on the second Tuesday", {.pattern = 8, .frequency = 2, .onMode = 1, .nthIndex = 1,
                                           .weekdayIndex = 2, .ends = 2, .count = "2"},
         "Monthly on the second Tuesday, 2 times, until Apr 14, 2026"},
        {"monthly on the last Tuesday", {.pattern = 8, .frequency = 2, .onMode = 1, .nthIndex = 4,
                                         .weekdayIndex = 2, .ends = 2, .count = "1"},
         "Monthly on the last Tuesday, once, on Mar 31, 2026"},
        {"yearly on 29 February", {.pattern = 8, .frequency = 3, .dayIndex = 30, .monthIndex = 1, .ends = 2,
                                   .count = "1"},
         "Annually on February 29, once, on Feb 29, 2028"},
        {"an end before the first occurrence", {.pattern = 8, .frequency = 3, .interval = "2", .onMode = 1,
                                                .nthIndex = 4, .weekdayIndex = 5, .monthIndex = 2, .ends = 1,
                                                .until = "2026-02-01"},
         "Every 2 years on the last Friday of March, until Feb 1, 2026"},
        {"no start date", {.start = "", .end = "", .pattern = 8}, ""},
        {"no start date, ending on a date", {.start = "", .end = "", .pattern = 8, .ends = 1, .until = "2026-06-30"},
         "Daily, until Jun 30, 2026"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Editor* e = Open(row.form);
        ASSERT_TRUE(e);
        // A rule that ends on a date but finds no occurrence, such as weekly without weekdays,
        // prints that date without a number of times. Without a start there is nothing to count
        // from, so the text is hidden unless an until date supplies the end. An interval that
        // reads as 0 uses the singular wording.
        EXPECT_EQ(e->summaryText.Get(), row.summary);
        EXPECT_EQ(e->summaryVisible.Get(), !row.summary.empty());
    }
}

}  // namespace
}  // namespace phone_tests
