// The holiday texts, date readers and date records, in the pinned locale and
// a fixed zone unless a case chooses another.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include <fake_host/fake_host.h>
#include <fake_host/host_locale.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_entries.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_texts.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_ymd.h>

namespace {

using namespace halvo_sipcall_app;
using ::testing::EndsWith;
using ::testing::HasSubstr;

// Checks the small functions beneath the holiday screens: filling text patterns, reading dates and
// times, showing them, measuring durations and stepping through dates. The tests are mostly tables
// of input and expected text, with the input as the failure message. Zone and locale are
// process-like settings reached through the fake host helpers, so a test that needs others sets
// them first and places its checks afterwards. Reading is deliberately looser than showing: a
// reader may accept a date that does not exist, and validity is decided by separate checks or when
// the text is formatted.
class HolidayTextsTest : public ::testing::Test {
protected:
    fake_host::FakeHost host;
};

TEST_F(HolidayTextsTest, PlaceholdersAreFilledLastFirstAndOnlyOnce) {
    struct Case {
        std::string pattern, a1, a2, expected;
    };
    // A placeholder is replaced at its first place only, so a second %1$@ stays in the text. In
    // the last case %2$@ is filled first, giving "%1$@ on Mon", and then the name goes in with its
    // own %2$@ left as it is.
    const Case cases[] = {
        {"%2$@ then %1$@", "A", "B", "B then A"},
        {"%1$@ and %1$@", "X", "", "X and %1$@"},
        {"no placeholder", "A", "B", "no placeholder"},
        // A name is filled last, so what it holds pulls in no other argument.
        {"%1$@ on %2$@", "Day %2$@", "Mon", "Day %2$@ on Mon"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatHolidayText(c.pattern, c.a1, c.a2), c.expected) << c.pattern;
    EXPECT_EQ(JoinHolidayTexts({}), "");
    EXPECT_EQ(JoinHolidayTexts({"a", "b", "c"}), "a, b, c");
}

// Three readers get the same text: date alone, date with time, and time alone. They may disagree,
// and the table records where.
TEST_F(HolidayTextsTest, ReadersTakeBothDateFormsAndOnlyRealTimes) {
    struct Case {
        std::string text;
        bool date;
        int y, m, d;
        bool dateTime;
        int hh, mm, ss;
        bool time;
    };
    // An unreadable time does not spoil the date: the date-time reader still succeeds and reports
    // 0:00:00, while the time reader fails. Hours stop at 23 and minutes at 59. Month 13 and day
    // 40 are accepted, but a year too large for an int is refused.
    const Case cases[] = {
        {"2026-01-05 09:30:15", true, 2026, 1, 5, true, 9, 30, 15, true},
        {"2026-1-5 7:05", true, 2026, 1, 5, true, 7, 5, 0, true},
        {" 2026-1-5 7:05", true, 2026, 1, 5, true, 0, 0, 0, false},  // the time follows the first blank
        {"1/5/2026 14:00", true, 2026, 1, 5, true, 0, 0, 0, true},  // month first: no time in the date-time
        {"2026-01-05", true, 2026, 1, 5, true, 0, 0, 0, false},
        {"2026-01-05 24:00", true, 2026, 1, 5, true, 0, 0, 0, false},
        {"2026-01-05 10:60", true, 2026, 1, 5, true, 0, 0, 0, false},
        {"2026-01-05 -1:30", true, 2026, 1, 5, true, 0, 0, 0, false},
        {"2026-13-40", true, 2026, 13, 40, true, 0, 0, 0, false},  // no range check
        {"99999999999-1-1", false, 0, 0, 0, false, 0, 0, 0, false},
        {"", false, 0, 0, 0, false, 0, 0, 0, false},
        {"May 5", false, 0, 0, 0, false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        // The time fields begin at -1, so a zero found later proves that the reader wrote it.
        int y = 0, m = 0, d = 0, hh = -1, mm = -1, ss = -1;
        EXPECT_EQ(ParseHolidayDate(c.text, y, m, d), c.date) << c.text;
        // Values are compared after a successful read alone; what a failed read leaves in them is
        // not tested.
        if (c.date) {
            EXPECT_EQ(std::vector<int>({y, m, d}), std::vector<int>({c.y, c.m, c.d})) << c.text;
        }
        // Cleared so that values left by the first reader cannot make the second one pass.
        y = m = d = 0;
        EXPECT_EQ(ParseHolidayDateTime(c.text, y, m, d, hh, mm, ss), c.dateTime) << c.text;
        if (c.dateTime) {
            EXPECT_EQ(std::vector<int>({y, m, d, hh, mm, ss}), std::vector<int>({c.y, c.m, c.d, c.hh, c.mm, c.ss}))
                << c.text;
        }
        int th = 0, tm = 0, ts = 0;
        EXPECT_EQ(ParseHolidayTime(c.text, th, tm, ts), c.time) << c.text;
    }
}

TEST_F(HolidayTextsTest, DateTimesShowTwelveHourTimesAndRawTextForImpossibleDates) {
    struct Case {
        std::string text;
        bool allDay;
        std::string shown;
    };
    // Hour 0 shows as 12 AM and hour 12 as 12 PM. A date that does not exist, or one before 1970,
    // comes back exactly as it was given. The month-first text does show 2:00 PM, although the
    // date-time reader reports no time for that form.
    const Case cases[] = {
        {"2026-01-05 00:30:00", false, "Jan 5, 2026, 12:30 AM"},
        {"2026-01-05 12:00:00", false, "Jan 5, 2026, 12:00 PM"},
        {"2026-01-05 23:59:00", false, "Jan 5, 2026, 11:59 PM"},
        {"2026-01-05", false, "Jan 5, 2026"},
        {"2026-01-05 09:00:00", true, "Jan 5, 2026"},
        {"1/5/2026 14:00", false, "Jan 5, 2026, 2:00 PM"},
        {"2026-02-30 10:00:00", false, "2026-02-30 10:00:00"},
        {"1969-12-31 10:00:00", false, "1969-12-31 10:00:00"},
        {"soon", false, "soon"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatHolidayDateTime(c.text, c.allDay), c.shown) << c.text;

    // Here the input is numbers, so there is no original text to fall back on and the result is
    // empty.
    EXPECT_EQ(FormatHolidayShortDate(2026, 2, 30), "");
    EXPECT_TRUE(IsValidHolidayYmd(2024, 2, 29));
    EXPECT_FALSE(IsValidHolidayYmd(2026, 4, 31));
    EXPECT_FALSE(IsValidHolidayYmd(1969, 1, 1));
    EXPECT_EQ(FormatHolidayDate(2026, 1, 5, true), "January 5, 2026");

    // The same entry is filled in step by step, so each expectation depends on the assignments
    // above it.
    HolidayHoursEntry e;
    e.start = "2026-01-05 09:00:00";
    EXPECT_EQ(FormatHolidayDateRange(e), "Jan 5, 2026, 9:00 AM");  // no end
    e.end = "2026-01-05 17:00:00";
    EXPECT_EQ(FormatHolidayDateRange(e), "Jan 5, 2026, 9:00 AM - Jan 5, 2026, 5:00 PM");
    e.allDay = true;
    EXPECT_EQ(FormatHolidayDateRange(e), "Jan 5, 2026");  // one day, one date
}

TEST_F(HolidayTextsTest, DurationsCountTimedPartsOrWholeDays) {
    struct Case {
        std::string start, end;
        bool allDay;
        std::string duration;
    };
    // Timed spans count elapsed time: 09:00 to 11:30 the next day is 26.5 hours, or 1d 2h 30m.
    // All-day spans count both end dates, so the same two dates give 2d. A reversed timed span is
    // empty while a reversed all-day span is still 1d, and anything under a minute gives no text.
    const Case cases[] = {
        {"2026-01-05 09:00:00", "2026-01-06 11:30:00", false, "1d 2h 30m"},
        {"2026-01-05 09:00:00", "2026-01-06 11:30:00", true, "2d"},
        {"2026-01-05 23:30:00", "2026-01-06 00:15:00", false, "45m"},
        {"2026-01-05 09:00:00", "2026-01-05 10:00:00", false, "1h"},
        {"2026-01-06 09:00:00", "2026-01-05 09:00:00", false, ""},
        {"2026-01-06 09:00:00", "2026-01-05 09:00:00", true, "1d"},
        {"2026-01-05 09:00:00", "2026-01-05 09:00:30", false, ""},
        {"2026-01-05", "", true, "1d"},
        {"", "2026-01-05", false, ""},
        {"2026-02-30", "2026-03-02", true, "1d"},  // an impossible start
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatHolidayDuration(c.start, c.end, c.allDay), c.duration) << c.start << " " << c.end;

    // Across the spring change a timed day is 23 hours; whole days stay whole.
    fake_host::SetTimeZone("America/New_York");
    // The hour from 2:00 to 3:00 does not exist on that day, so midnight to midnight is 23 hours.
    EXPECT_EQ(FormatHolidayDuration("2026-03-08 00:00:00", "2026-03-09 00:00:00", false), "23h");
    // Only 47 hours lie between these two midnights; dividing by 24 and rounding down would lose a
    // day.
    EXPECT_EQ(FormatHolidayDuration("2026-03-07", "2026-03-09", true), "3d");
    // Here the gap is 49 hours because of the repeated hour, and the count is three days all the
    // same.
    EXPECT_EQ(FormatHolidayDuration("2026-10-31", "2026-11-02", true), "3d");
}

// The peer's dates are outside input: fields beyond the stored form's range
// are no date, for the duration and for the expiry alike.
TEST_F(HolidayTextsTest, FieldsOutsideTheStoredRangeAreNoDate) {
    // The wall clock stands at 2026-01-01 00:00 UTC.
    struct Case {
        const char* what;
        std::string start, end;
        bool allDay;
        std::string duration;
        bool expired;
    };
    // Dates from 1970 to the end of 9999 count; outside that range there is no duration. Expiry
    // looks at the end, so a start in year INT_MIN still expires when its end was yesterday, while
    // an end before 1970 is no date and does not expire anything. The last timed case spans
    // 14:59:59 and drops the seconds.
    const Case cases[] = {
        {"start year INT_MIN, timed", "-2147483648-01-01 09:00:00", "2026-06-01 10:00:00", false, "", false},
        {"start year INT_MIN, all day", "-2147483648-01-01", "2026-06-01", true, "", false},
        {"start year INT_MIN, ended", "-2147483648-01-01", "2025-12-31", true, "", true},
        {"end month INT_MIN", "2026-06-01 09:00:00", "2026--2147483648-01 10:00:00", false, "", false},
        {"start month INT_MAX", "2026-2147483647-01 09:00:00", "2026-06-01 10:00:00", false, "", false},
        {"start day INT_MAX", "2026-06-2147483647 09:00:00", "2026-06-02 10:00:00", false, "", false},
        {"end in the year 300000000", "2026-06-01 09:00:00", "300000000-01-01 09:00:00", false, "", false},
        {"all day in the year 300000000", "300000000-01-01", "300000000-01-02", true, "", false},
        // An all-day end that is no date is the start's day.
        {"all-day end year INT_MAX", "2026-06-01", "2147483647-12-31", true, "1d", false},
        {"year 10000", "10000-01-01", "", true, "", false},
        {"before 1970", "1969-12-31 09:00:00", "1969-12-31 10:00:00", false, "", false},
        {"the last days of year 9999", "9999-12-30", "9999-12-31", true, "2d", false},
        {"the last hours of year 9999", "9999-12-31 09:00", "9999-12-31 23:59:59", false, "14h 59m", false},
    };
    // Collects the holidays in table order, so each case is checked twice: directly for its
    // duration here, and through its entry for expiry after the loop.
    HolidayHoursStateDTO state;
    for (const Case& c : cases) {
        EXPECT_EQ(FormatHolidayDuration(c.start, c.end, c.allDay), c.duration) << c.what;
        HolidayHourView view;
        view.draft.startTime = c.start;
        view.draft.endTime = c.end;
        view.draft.allDay = c.allDay;
        state.holidayHours.push_back(view);
    }
    const std::vector<HolidayHoursEntry> entries = MakeHolidayHoursEntries(state);
    // Guards the loop, which reads entries and cases with one index.
    ASSERT_EQ(entries.size(), std::size(cases));
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].expired, cases[i].expired) << cases[i].what;

    // Display keeps the same upper limit: raw text beyond it, a normal date in year 9999.
    EXPECT_EQ(FormatHolidayDateTime("300000000-01-01 09:00:00", false), "300000000-01-01 09:00:00");
    EXPECT_EQ(FormatHolidayDateTime("9999-12-31 09:00:00", false), "Dec 31, 9999, 9:00 AM");
}

TEST_F(HolidayTextsTest, CountsWeekdayListsOrdinalsAndNames) {
    // Counts of 0 and 1 both take the first text; larger ones take the pattern with the number
    // filled in.
    EXPECT_EQ(FormatHolidayCountText(0, "Daily", "Every %1$@ days"), "Daily");
    EXPECT_EQ(FormatHolidayCountText(1, "Daily", "Every %1$@ days"), "Daily");
    EXPECT_EQ(FormatHolidayCountText(3, "Daily", "Every %1$@ days"), "Every 3 days");

    // The result follows the order of the week, starting with Sunday, not the order given.
    // Repeated days appear once and unknown names are dropped.
    EXPECT_EQ(FormatHolidayWeekdayList({"friday", "monday", "Monday"}), "Monday, Friday");
    EXPECT_EQ(FormatHolidayWeekdayList({"monday", "monday", "x", "sunday"}), "Sunday, Monday");
    EXPECT_EQ(FormatHolidayWeekdayList({}), "");

    // -1 stands for the last one; 0 and 6 lie outside the ordinals and give an empty text.
    const std::pair<int, std::string> ordinals[] = {{-1, "last"}, {1, "first"}, {4, "fourth"},
                                                    {5, "fifth"}, {0, ""},      {6, ""}};
    for (const auto& [n, text] : ordinals) EXPECT_EQ(GetHolidayOrdinalText(n), text) << n;

    // Weekdays count from 0 for Sunday. The second argument picks the width: 0 is the full name, 1
    // the short one and 2 a single letter.
    EXPECT_EQ(GetWeekdayName(0, 0), "Sunday");
    EXPECT_EQ(GetWeekdayName(1, 1), "Mon");
    EXPECT_EQ(GetWeekdayName(6, 2), "S");
    EXPECT_EQ(GetWeekdayName(7, 0), "");
    EXPECT_EQ(GetWeekdayName(-1, 0), "");
    // Months count from 1, unlike weekdays, so 0 and 13 are the values just outside.
    EXPECT_EQ(GetMonthName(1, 0), "January");
    EXPECT_EQ(GetMonthName(2, 1), "Feb");
    // Width 2 gives a month its short name, not a single letter as it does for a weekday.
    EXPECT_EQ(GetMonthName(12, 2), "Dec");
    EXPECT_EQ(GetMonthName(0, 0), "");
    EXPECT_EQ(GetMonthName(13, 1), "");
    EXPECT_EQ(FormatHolidayMonthTitle(2026, 3), "March 2026");
}

TEST_F(HolidayTextsTest, AnotherLocaleGivesItsNamesAndKeepsLiteralAmPm) {
    fake_host::SetLocaleIdentifier("de_DE");
    EXPECT_EQ(GetWeekdayName(1, 0), "Montag");
    EXPECT_EQ(GetMonthName(3, 0), "März");
    // The input names stay English whatever the locale; the output alone is translated.
    EXPECT_EQ(FormatHolidayWeekdayList({"friday", "monday"}), "Montag, Freitag");
    // Just the end is compared, because the date part before it comes from the locale's own data.
    EXPECT_THAT(FormatHolidayDateTime("2026-03-05 14:30:00", false), EndsWith(", 2:30 PM"));
    EXPECT_THAT(FormatHolidayDate(2026, 3, 5, true), HasSubstr("März"));
    EXPECT_THAT(FormatHolidayMonthTitle(2026, 3), HasSubstr("März"));

    // A locale ICU has no data for: the English tables and the numeric date.
    fake_host::SetLocaleIdentifier("xx_YY");
    EXPECT_EQ(GetWeekdayName(1, 0), "Monday");
    EXPECT_EQ(GetMonthName(3, 1), "Mar");
    // The numeric date is month first and has no leading zeros.
    EXPECT_EQ(FormatHolidayDate(2026, 3, 5, true), "3/5/2026");
    EXPECT_EQ(FormatHolidayMonthTitle(2026, 3), "March 2026");
}

// A record can be readable without being a real date: the field check lets February 31 pass, the
// calendar check does not.
TEST_F(HolidayTextsTest, DateRecordsReadWriteAndStep) {
    HolidayYmd ymd;
    ASSERT_TRUE(ParseHolidayYmd("2026-02-31", ymd));
    EXPECT_EQ(ymd, (HolidayYmd{2026, 2, 31}));  // valid fields, not a calendar day
    EXPECT_TRUE(IsValidYmdFields(ymd));
    EXPECT_FALSE(IsValidHolidayYmd(2026, 2, 31));
    EXPECT_FALSE(ParseHolidayYmd("2026-00-10", ymd));
    // An all-zero record stands for no date and gives an empty text, not 0000-00-00.
    EXPECT_EQ(FormatHolidayYmd({0, 0, 0}), "");
    EXPECT_EQ(FormatHolidayYmd({2026, 3, 4}), "2026-03-04");

    // Set to -1 so that the zeros expected for the unreadable time "ab" must have been written by
    // the call.
    int hour = -1, minute = -1;
    ASSERT_TRUE(ParseEditorDateTime("2026-03-04 ab", ymd, hour, minute));
    EXPECT_EQ(ymd, (HolidayYmd{2026, 3, 4}));
    // Packs both values into one number, so 9:45 is compared as 945.
    EXPECT_EQ(hour * 100 + minute, 0);
    ASSERT_TRUE(ParseEditorDateTime("2026-03-04 09:45", ymd, hour, minute));
    EXPECT_EQ(hour * 100 + minute, 945);
    EXPECT_FALSE(ParseEditorDateTime("nothing", ymd, hour, minute));

    struct Step {
        HolidayYmd from;
        int days, months;
        HolidayYmd to;
    };
    // A month step keeps the day when it can and otherwise takes the month's last day: January 31
    // plus one month is February 28, and February 29, 2024 plus twelve is February 28, 2025. The
    // empty record stays empty.
    const Step steps[] = {
        {{2026, 12, 31}, 1, 0, {2027, 1, 1}},  {{2024, 3, 1}, -1, 0, {2024, 2, 29}},
        {{2026, 1, 31}, 0, 1, {2026, 2, 28}},  {{2024, 2, 29}, 0, 12, {2025, 2, 28}},
        {{2026, 3, 15}, 0, -3, {2025, 12, 15}}, {{0, 0, 0}, 5, 0, {0, 0, 0}},
        // No year after INT_MAX to step into: the date stays.
        {{INT_MAX, 12, 31}, 1, 0, {INT_MAX, 12, 31}},
    };
    for (const Step& s : steps) {
        // A row uses either days or months; a non-zero months value wins and its days are ignored.
        const HolidayYmd got = s.months ? AddMonthsToYmd(s.from, s.months) : AddDaysToYmd(s.from, s.days);
        EXPECT_EQ(got, s.to) << s.from.year << "-" << s.from.month << "-" << s.from.day;
    }

    // Weeks of a month are blocks of seven days from the 1st, whatever the weekday: 28 is still in
    // the fourth, 29 opens the fifth.
    const std::pair<int, int> weeks[] = {{1, 1}, {7, 1}, {8, 2}, {28, 4}, {29, 5}, {30, 5}, {31, 5}};
    for (const auto& [day, week] : weeks) EXPECT_EQ(GetWeekOfMonth(day), week) << day;
    EXPECT_EQ(GetWeekdayOfYmd({2026, 1, 4}), 0);
    // The same 0 also means Sunday, so the result cannot tell an invalid date from a Sunday.
    EXPECT_EQ(GetWeekdayOfYmd({INT_MIN, 1, 1}), 0) << "invalid fields have no weekday";
    // The last week is the last seven days: January 25 plus 7 leaves the month, while 24 plus 7 is
    // January 31 and does not.
    EXPECT_TRUE(IsInLastWeekOfMonth({2026, 1, 25}));
    EXPECT_FALSE(IsInLastWeekOfMonth({2026, 1, 24}));
    EXPECT_FALSE(IsInLastWeekOfMonth({2026, 13, 1}));
}

}  // namespace
