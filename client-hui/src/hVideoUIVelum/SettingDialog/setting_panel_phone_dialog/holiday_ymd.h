#pragma once
// The calendar date of the holiday editor and its picker, and the small
// date arithmetic they need. Weekday 0 is Sunday; local time throughout.
#include <string>

struct HolidayYmd {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    bool operator==(const HolidayYmd&) const = default;
};

// Year >= 1, month 1..12, day 1..31; no calendar check (31 February passes).
bool IsValidYmdFields(const HolidayYmd& ymd);
// The date at the start of the text, with valid fields.
bool ParseHolidayYmd(const std::string& text, HolidayYmd& out);
// "YYYY-MM-DD", or "" for invalid fields.
std::string FormatHolidayYmd(const HolidayYmd& ymd);
// A date with an optional time (00:00 when it cannot be read).
bool ParseEditorDateTime(const std::string& text, HolidayYmd& out, int& hour, int& minute);
int GetWeekdayOfYmd(const HolidayYmd& ymd);
// The service's names of the weekdays, by GetWeekdayOfYmd's numbers.
inline constexpr const char* kServiceWeekdays[] = {"sunday",   "monday", "tuesday", "wednesday",
                                                   "thursday", "friday", "saturday"};
// The week of the month: (day - 1) / 7 + 1, and 5 from day 29 on.
int GetWeekOfMonth(int day);
// The same weekday seven days later is in another month.
bool IsInLastWeekOfMonth(const HolidayYmd& ymd);
// Calendar arithmetic; invalid fields come back unchanged.
HolidayYmd AddDaysToYmd(const HolidayYmd& ymd, int days);
// The same day delta months away, capped at that month's last day.
HolidayYmd AddMonthsToYmd(const HolidayYmd& ymd, int months);
