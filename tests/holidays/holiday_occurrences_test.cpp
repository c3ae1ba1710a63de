// Recurrences expanded into occurrences, described in words, and holidays
// turned into the entries the screens show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include <fake_host/fake_host.h>
#include <fake_host/host_locale.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_entries.h>

// Rules are written with designated initializers naming only what they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using namespace halvo_sipcall_app;
using ::testing::ElementsAreArray;

// Checks how a recurrence rule becomes dates, words and list entries. A rule is written as a plain
// aggregate and converted by Make; Expand parses a start, runs the expansion and turns the dates
// into text, so whole series compare as lists of strings. Later tests feed the same rules through
// the entry builder and the description function, whose until dates rest on that same expansion.
// The fixture holds a fake host, which supplies the clock, zone and locale, so a test that needs
// another zone sets it before expanding. Designated initializers must follow declaration order, so
// reordering the fields breaks the tables.
struct OccurrenceRule {
    // A plain int, so the tables can also write kinds that do not exist, such as 8 or -1.
    int kind = 0;
    // One means every period; 0 is accepted as well and steps like 1.
    int interval = 1;
    std::vector<std::string> weekdays;
    // For dayOfMonth and nthWeekday, -1 means the last one. A count of 0 sets no bound.
    int month = 0, dayOfMonth = 0, nthWeekday = 0, count = 0;
    // Empty means that no until date ends the series.
    std::string until;

    HolidayRecurrence Make() const {
        HolidayRecurrence r;
        // The cast does no range check, which lets an unknown kind reach the code under test.
        r.kind = HolidayRecurrenceKind(kind);
        r.interval = interval;
        r.weekdays = weekdays;
        r.month = month;
        r.dayOfMonth = dayOfMonth;
        r.nthWeekday = nthWeekday;
        r.count = count;
        r.until = until;
        return r;
    }
};

// The widths are minimums: a year such as 5881637 prints in full. The longest text the tables
// expect has 30 characters and fits, and snprintf would cut a longer one instead of writing past
// the buffer. Seconds are not printed, so two moments within one minute look the same.
std::string Text(const HolidayDateTime& t) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return buffer;
}

// The parameter max caps the series, which matters for rules with neither count nor until. Note
// that ExpandHolidayOccurrences takes the all-day flag before the maximum.
std::vector<std::string> Expand(const OccurrenceRule& rule, const std::string& start, int max, bool allDay = false) {
    HolidayDateTime from;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(ParseHolidayMoment(start, from)) << start;
    std::vector<std::string> out;
    for (const HolidayDateTime& t : ExpandHolidayOccurrences(rule.Make(), allDay, max, from)) out.push_back(Text(t));
    return out;
}

class HolidayOccurrencesTest : public ::testing::Test {
protected:
    fake_host::FakeHost host;
};

// A series ends at whichever of the maximum, the count and the until moment comes first, and
// periods without a matching day are skipped, not moved to a nearby day. In the year limit check,
// 2990 to 3000 with both ends counted gives the 11 dates.
TEST_F(HolidayOccurrencesTest, EveryKindExpandsWithinItsBounds) {
    struct Case {
        const char* what;
        OccurrenceRule rule;
        std::string start;
        int max;
        std::vector<std::string> expected;
    };
    // Named so that the rules expected to give no date at all stand out in the table.
    const std::vector<std::string> none;
    // Weeks begin on Monday, and the interval counts those weeks rather than seven-day steps from
    // the start. From Wednesday 2026-01-07, every two weeks on Monday and Wednesday, Monday the
    // 5th lies before the start and is dropped, the week of the 12th is skipped, and the 19th and
    // 21st follow. A fifth weekday gives nothing even though some months have one: March 2026 has
    // Mondays on the 2nd, 9th, 16th, 23rd and 30th.
    const Case cases[] = {
        {"daily, interval 0 steps one day, count 3", {.kind = 1, .interval = 0, .count = 3}, "2026-01-05 09:00", 10,
         {"2026-01-05 09:00", "2026-01-06 09:00", "2026-01-07 09:00"}},
        {"daily every two days up to the maximum", {.kind = 1, .interval = 2}, "2026-12-30 09:00", 3,
         {"2026-12-30 09:00", "2027-01-01 09:00", "2027-01-03 09:00"}},
        {"every two weeks from a Wednesday", {.kind = 2, .interval = 2, .weekdays = {"monday", "wednesday"}},
         "2026-01-07 10:00", 3, {"2026-01-07 10:00", "2026-01-19 10:00", "2026-01-21 10:00"}},
        {"a Sunday start belongs to the week of the Monday before",
         {.kind = 2, .interval = 2, .weekdays = {"sunday", "monday"}}, "2026-01-04 10:00", 3,
         {"2026-01-04 10:00", "2026-01-12 10:00", "2026-01-18 10:00"}},
        {"weekly without weekday names", {.kind = 2, .weekdays = {"Monday"}}, "2026-01-04 10:00", 3, none},
        {"monthly on day 31 skips short months", {.kind = 3, .dayOfMonth = 31}, "2026-01-31 08:00", 4,
         {"2026-01-31 08:00", "2026-03-31 08:00", "2026-05-31 08:00", "2026-07-31 08:00"}},
        {"monthly on the last day", {.kind = 3, .dayOfMonth = -1}, "2024-01-15 08:00", 3,
         {"2024-01-31 08:00", "2024-02-29 08:00", "2024-03-31 08:00"}},
        {"monthly on day 0", {.kind = 3, .dayOfMonth = 0}, "2024-01-15 08:00", 3, none},
        {"yearly on 29 February", {.kind = 5, .month = 2, .dayOfMonth = 29}, "2024-02-29 00:00", 2,
         {"2024-02-29 00:00", "2028-02-29 00:00"}},
        {"yearly in month 13", {.kind = 5, .month = 13, .dayOfMonth = 1}, "2024-02-29 00:00", 2, none},
        {"second Tuesday", {.kind = 4, .weekdays = {"tuesday"}, .nthWeekday = 2}, "2026-01-01 09:00", 2,
         {"2026-01-13 09:00", "2026-02-10 09:00"}},
        {"last Friday", {.kind = 4, .weekdays = {"friday"}, .nthWeekday = -1}, "2026-01-01 09:00", 2,
         {"2026-01-30 09:00", "2026-02-27 09:00"}},
        {"fifth Monday has none", {.kind = 4, .weekdays = {"monday"}, .nthWeekday = 5}, "2026-01-01 09:00", 2, none},
        {"nth weekday needs one name", {.kind = 4, .weekdays = {"monday", "friday"}, .nthWeekday = 1},
         "2026-01-01 09:00", 2, none},
        {"fourth Thursday of November", {.kind = 6, .weekdays = {"thursday"}, .month = 11, .nthWeekday = 4},
         "2026-01-01 00:00", 2, {"2026-11-26 00:00", "2027-11-25 00:00"}},
        {"an occurrence at the until moment is kept", {.kind = 1, .until = "2026-01-07 09:00:00"}, "2026-01-05 09:00",
         10, {"2026-01-05 09:00", "2026-01-06 09:00", "2026-01-07 09:00"}},
        {"a minute before ends it", {.kind = 1, .until = "2026-01-07 08:59:00"}, "2026-01-05 09:00", 10,
         {"2026-01-05 09:00", "2026-01-06 09:00"}},
        {"a bare until date is its midnight", {.kind = 1, .until = "2026-01-07"}, "2026-01-05 09:00", 10,
         {"2026-01-05 09:00", "2026-01-06 09:00"}},
        {"count bounds a monthly series", {.kind = 3, .dayOfMonth = 5, .count = 2}, "2026-01-05 09:00", 10,
         {"2026-01-05 09:00", "2026-02-05 09:00"}},
        {"not recurring", {.kind = 0}, "2026-01-05 09:00", 3, none},
        {"shown without recurrence", {.kind = 7}, "2026-01-05 09:00", 3, none},
        {"unknown kind", {.kind = 8}, "2026-01-05 09:00", 3, none},
        {"negative kind", {.kind = -1}, "2026-01-05 09:00", 3, none},
    };
    // The label is printed on failure, since the rule itself would not tell which row went wrong.
    for (const Case& c : cases) EXPECT_THAT(Expand(c.rule, c.start, c.max), ElementsAreArray(c.expected)) << c.what;

    // All day starts at midnight.
    EXPECT_THAT(Expand({.kind = 1}, "2026-01-05 09:30", 1, true), ElementsAreArray({"2026-01-05 00:00"}));
    // Yearly series stop at year 3000; monthly ones at their period limit.
    EXPECT_EQ(Expand({.kind = 5, .month = 1, .dayOfMonth = 1}, "2990-01-01 00:00", 730).size(), 11u);
    // 100000 months are more than 8,300 years, so at most the first date can come out, although
    // 730 are allowed.
    EXPECT_LE(Expand({.kind = 3, .interval = 100000, .dayOfMonth = 1}, "2026-01-01 00:00", 730).size(), 1u);
}

// Steps are taken on the calendar, not in blocks of 24 hours. Clocks in New York go forward on
// 2026-03-08, so 24 hours after 09:00 on the 7th would be 10:00.
TEST_F(HolidayOccurrencesTest, ASeriesOverADaylightSavingChangeKeepsItsLocalTime) {
    fake_host::SetTimeZone("America/New_York");
    EXPECT_THAT(Expand({.kind = 1}, "2026-03-07 09:00", 3),
                ElementsAreArray({"2026-03-07 09:00", "2026-03-08 09:00", "2026-03-09 09:00"}));
    // Clocks go back on 2026-11-01, so adding 168 hours to 09:00 on October 25 would give 08:00
    // here.
    EXPECT_THAT(Expand({.kind = 2, .weekdays = {"sunday"}}, "2026-10-25 09:00", 2),
                ElementsAreArray({"2026-10-25 09:00", "2026-11-01 09:00"}));
}

TEST_F(HolidayOccurrencesTest, ADayBeyondItsMonthCountsOnWithoutOverflow) {
    // A stored day is not held to its month; adding days counts on from it.
    struct Case {
        const char* stored;
        int days;
        const char* expected;
    };
    // Adding zero days already brings a date into its month: April 31 becomes May 1. February 30
    // in 2027 stands for March 2, so one day more is March 3. A day of 2147483647 is the largest
    // int, so the sum with further days needs a wider type. When the resulting year would not fit
    // an int, the input comes back untouched, its impossible day included.
    const Case cases[] = {
        {"2027-04-31 08:30:00", 0, "2027-05-01 08:30"},
        {"2027-02-30", 1, "2027-03-03 00:00"},
        {"2027-4-2147483647 00:00:00", 0, "5881637-10-08 00:00"},
        {"2027-4-2147483647 00:00:00", 1, "5881637-10-09 00:00"},
        {"2027-4-2147483647 23:59:00", 2147483647, "11761248-04-17 23:59"},
        // No year to name: the date stays as it was.
        {"2147483647-12-31 10:00:00", 1, "2147483647-12-31 10:00"},
        {"2147483647-1-2147483647", 2147483647, "2147483647-01-2147483647 00:00"},
    };
    for (const Case& c : cases) {
        HolidayDateTime at;
        ASSERT_TRUE(ParseHolidayMoment(c.stored, at)) << c.stored;
        // The parsed date is compared after the addition, so zero-day rows test the carrying into
        // later months by itself.
        EXPECT_EQ(Text(AddDaysToHolidayDateTime(at, c.days)), c.expected) << c.stored << " + " << c.days;
    }

    // A series whose steps run past the last nameable year ends there, in order.
    for (const OccurrenceRule& rule : {OccurrenceRule{.kind = 1, .interval = 2147483647},
                                       OccurrenceRule{.kind = 2, .interval = 2147483647, .weekdays = {"monday"}}}) {
        HolidayDateTime from;
        ASSERT_TRUE(ParseHolidayMoment("2027-04-05 09:00:00", from));
        // A step of 2147483647 days is about 5.88 million years, so int years run out after
        // roughly 365 steps, well below the 730 asked for. Steps counted in weeks are seven times
        // longer and run out after about 52.
        const std::vector<HolidayDateTime> series = ExpandHolidayOccurrences(rule.Make(), false, 730, from);
        // At least two dates are required, otherwise the order check below would compare nothing
        // and pass.
        ASSERT_GT(series.size(), 1u) << rule.kind;
        EXPECT_LT(series.size(), 730u) << rule.kind;
        // A step that wrapped around would produce an earlier date, and one that came back
        // unchanged would repeat; the strict comparison catches both.
        for (std::size_t i = 1; i < series.size(); ++i)
            ASSERT_TRUE(series[i - 1] < series[i]) << rule.kind << ": " << Text(series[i - 1]) << " then "
                                                   << Text(series[i]);
    }
}

// Without a rule argument the default OccurrenceRule gives kind 0, a holiday that does not recur.
// Source, occurrence and expired flag stay at their defaults, so a case sets them afterwards.
HolidayHourView RuledHoliday(const std::string& id, const std::string& name, const std::string& start,
                             const std::string& end, const OccurrenceRule& rule = {}) {
    HolidayHourView view;
    view.holidayHourId = id;
    view.draft.description = name;
    view.draft.startTime = start;
    view.draft.endTime = end;
    view.draft.recurrence = rule.Make();
    return view;
}

// A single holiday expires when its end has passed the clock, while a recurring one relies on the
// flag in the state. The until date in a text is the last date the series really reaches, not the
// bound written in the rule.
TEST_F(HolidayOccurrencesTest, EntriesCarryTheirTextsFlagsAndExpiry) {
    // The wall clock stands at 2026-01-01 00:00 UTC.
    struct Case {
        const char* what;
        HolidayHourView view;
        std::string recurrenceText, kindText;
        bool recurring, expired, setByAdmin, canEdit, canDelete;
    };
    HolidayHourView admin = RuledHoliday("a", "Site day", "2026-05-01 00:00:00", "");
    admin.source = HolidayHourSource(1);
    // Its first date is still ahead of the clock, so an expired entry can come from nothing but
    // the flag set on the next line.
    HolidayHourView flagged = RuledHoliday("f", "Flagged", "2026-05-01 00:00:00", "", {.kind = 5, .month = 5, .dayOfMonth = 1});
    flagged.expired = true;
    // The draft lies in 2027 and the occurrence in 2025, so start, end and expiry all show which
    // of the two was used.
    HolidayHourView shown = RuledHoliday("o", "Shown", "2027-05-01 09:00:00", "2027-05-01 10:00:00");
    shown.occurrence.startTime = "2025-05-01 09:00:00";  // the occurrence's times come first
    shown.occurrence.endTime = "2025-05-01 10:00:00";
    // Swim is bounded by February 1, but its dates are January 7, 19 and 21 and then February 2,
    // so the text says January 21. Close falls on January 31, April 30 and July 31, before its
    // August 1 bound. Xmas has no bound, and the 730th date counted from 2026 is in 2026 + 729 =
    // 2755. Without a readable start no series can be expanded, so the text falls back to the
    // until date or the count.
    const Case cases[] = {
        {"ended yesterday", RuledHoliday("1", "Old", "2025-12-31", "2025-12-31"), "", "", false, true, false, true, true},
        {"a bare end date lasts until 23:59:59", RuledHoliday("2", "Today", "2026-01-01", "2026-01-01"), "", "", false,
         false, false, true, true},
        {"timed end passed", RuledHoliday("3", "Eve", "2025-12-31 18:00:00", "2025-12-31 23:00:00"), "", "", false, true,
         false, true, true},
        {"occurrence over", shown, "", "", false, true, false, true, true},
        {"daily, three times", RuledHoliday("4", "Trip", "2026-01-05 09:00:00", "2026-01-05 17:00:00", {.kind = 1, .count = 3}),
         "Daily, 3 times, until Jan 7, 2026", "Daily", true, false, false, true, true},
        {"every two weeks until a date",
         RuledHoliday("5", "Swim", "2026-01-07 10:00:00", "",
                 {.kind = 2, .interval = 2, .weekdays = {"wednesday", "monday"}, .until = "2026-02-01"}),
         "Every 2 weeks on Monday, Wednesday, until Jan 21, 2026", "Weekly", true, false, false, true, true},
        {"workdays once", RuledHoliday("6", "Work", "2026-01-05 09:00:00", "",
                                  {.kind = 2, .weekdays = {"monday", "tuesday", "wednesday", "thursday", "friday"}, .count = 1}),
         "Every weekday, once, until Jan 5, 2026", "Weekly", true, false, false, true, true},
        {"the 730th yearly date of an open series",
         RuledHoliday("7", "Xmas", "2026-12-25 00:00:00", "", {.kind = 5, .month = 12, .dayOfMonth = 25}),
         "Annually on December 25, until Dec 25, 2755", "Annually", true, false, false, true, true},
        {"fifth Monday: the description alone",
         RuledHoliday("8", "Odd", "2026-01-05 00:00:00", "", {.kind = 4, .weekdays = {"monday"}, .nthWeekday = 5}),
         "Monthly on the fifth Monday", "Monthly", true, false, false, true, true},
        {"last day every 3 months ending on a date",
         RuledHoliday("9", "Close", "2026-01-31 00:00:00", "", {.kind = 3, .interval = 3, .dayOfMonth = -1, .until = "2026-08-01"}),
         "Every 3 months on the last day, until Jul 31, 2026", "Monthly", true, false, false, true, true},
        {"no start: the until date", RuledHoliday("10", "Loose", "", "", {.kind = 1, .until = "2026-03-01"}),
         "Daily, until Mar 1, 2026", "Daily", true, false, false, true, true},
        {"unreadable start: the count", RuledHoliday("11", "Bad", "soon", "", {.kind = 1, .interval = 3, .count = 4}),
         "Every 3 days, 4 times", "Daily", true, false, false, true, true},
        {"unknown kind", RuledHoliday("12", "New", "2026-01-05 00:00:00", "", {.kind = 9}), "Custom", "", true, false, false,
         true, true},
        {"kind 7 is deletable, not editable", RuledHoliday("13", "Odd", "2026-05-01", "", {.kind = 7}), "", "", false, false,
         false, false, true},
        {"set by an admin", admin, "", "", false, false, true, false, false},
        {"recurring: only the service's flag expires it", flagged, "Annually on May 1, until May 1, 2755", "Annually", true,
         true, false, true, true},
    };
    HolidayHoursStateDTO state;
    for (const Case& c : cases) state.holidayHours.push_back(c.view);
    // All the holidays are converted in one call, and the result is matched to the table by
    // position.
    const std::vector<HolidayHoursEntry> entries = MakeHolidayHoursEntries(state);
    // Must stop the test on a mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(entries.size(), std::size(cases));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Case& c = cases[i];
        const HolidayHoursEntry& e = entries[i];
        EXPECT_EQ(e.id, c.view.holidayHourId) << c.what;
        EXPECT_EQ(e.recurrenceText, c.recurrenceText) << c.what;
        EXPECT_EQ(e.recurrenceKindText, c.kindText) << c.what;
        EXPECT_EQ(e.recurring, c.recurring) << c.what;
        EXPECT_EQ(e.expired, c.expired) << c.what;
        EXPECT_EQ(e.setByAdmin, c.setByAdmin) << c.what;
        EXPECT_EQ(e.canEdit, c.canEdit) << c.what;
        EXPECT_EQ(e.canDelete, c.canDelete) << c.what;
    }
    // Index 3 is the "occurrence over" case; inserting a case before it means changing the index
    // here.
    EXPECT_EQ(entries[3].start, "2025-05-01 09:00:00");
    EXPECT_EQ(entries[3].end, "2025-05-01 10:00:00");
}

// Parts of a rule that make no sense are left out instead of shown: day 40 leaves "Every 2
// months", and an ordinal of 0 or a month of 0 leaves the bare period. Monday to Friday is written
// out when the interval is 2, whereas the weekly case among the entries shortens it to "Every
// weekday".
TEST_F(HolidayOccurrencesTest, DescriptionsForEveryRuleShape) {
    const std::pair<OccurrenceRule, std::string> cases[] = {
        {{.kind = 1, .interval = 4}, "Every 4 days"},
        {{.kind = 2}, "Weekly"},
        {{.kind = 2, .interval = 3}, "Every 3 weeks"},
        {{.kind = 2, .weekdays = {"saturday"}}, "Weekly on Saturday"},
        {{.kind = 2, .interval = 2, .weekdays = {"monday", "tuesday", "wednesday", "thursday", "friday"}},
         "Every 2 weeks on Monday, Tuesday, Wednesday, Thursday, Friday"},
        {{.kind = 3, .dayOfMonth = -1}, "Monthly on the last day"},
        {{.kind = 3, .dayOfMonth = 12}, "Monthly on day 12"},
        {{.kind = 3, .interval = 2, .dayOfMonth = 12}, "Every 2 months on day 12"},
        {{.kind = 3, .interval = 2, .dayOfMonth = 40}, "Every 2 months"},
        {{.kind = 4, .weekdays = {"friday"}, .nthWeekday = -1}, "Monthly on the last Friday"},
        {{.kind = 4, .interval = 2, .weekdays = {"friday"}, .nthWeekday = 2}, "Every 2 months on the second Friday"},
        {{.kind = 4, .weekdays = {"friday"}, .nthWeekday = 0}, "Monthly"},
        {{.kind = 5, .interval = 2, .month = 7, .dayOfMonth = 4}, "Every 2 years on July 4"},
        {{.kind = 5, .month = 0, .dayOfMonth = 4}, "Annually"},
        {{.kind = 6, .weekdays = {"monday"}, .month = 5, .nthWeekday = -1}, "Annually on the last Monday of May"},
        {{.kind = 6, .interval = 2, .weekdays = {"monday"}, .month = 5, .nthWeekday = 1},
         "Every 2 years on the first Monday of May"},
        {{.kind = 6, .weekdays = {"monday"}, .month = 5, .nthWeekday = 3}, "Annually on the third Monday of May"},
        {{.kind = 6, .interval = 5, .weekdays = {}, .month = 5, .nthWeekday = 3}, "Every 5 years"},
    };
    for (const auto& [rule, text] : cases) EXPECT_EQ(DescribeHolidayRecurrence(rule.Make()), text) << text;
    // 1900 is divisible by 100 but not by 400, so it is no leap year; 2000 is one.
    EXPECT_EQ(DaysInHolidayMonth(1900, 2), 28);
    EXPECT_EQ(DaysInHolidayMonth(2000, 2), 29);
    // A month of 0 is accepted and answers 30.
    EXPECT_EQ(DaysInHolidayMonth(2026, 0), 30);
}

}  // namespace
