#pragma once
// The holiday screens' composed texts: weekday and month names (the user's
// locale, English when it has none), dates, times, ranges, durations and
// counts, and the readers of the phone application's date-time texts
// ("YYYY-MM-DD", also "M/D/YYYY", optionally a blank and "HH:MM[:SS]", local
// time). AM and PM are these literal words in every language.
#include <time.h>

#include <string>
#include <vector>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_strings.h"

// The texts joined with ", ".
std::string JoinHolidayTexts(const std::vector<std::string>& texts);

// weekday 0 Sunday .. 6 Saturday; style 0 full, 1 short, 2 very short. ""
// outside 0..6.
std::string GetWeekdayName(int weekday, int style);
// month 1..12; style 1 or 2 short, any other full. "" outside 1..12.
std::string GetMonthName(int month, int style);
std::string GetHolidayFullMonthName(int month);

// With useLocaleStyle, the locale's long date ("%d/%d/%d" month, day, year
// when it has none); else "Jan 5, 2025" with the short month name.
std::string FormatHolidayDate(int year, int month, int day, bool useLocaleStyle);

// Year-month-day with dashes, else month/day/year with slashes; no range check.
bool ParseHolidayDate(const std::string& text, int& year, int& month, int& day);
// The date as above and, for the year-first form, the time after the first
// blank (00:00:00 when it cannot be read).
bool ParseHolidayDateTime(const std::string& text, int& year, int& month, int& day, int& hour, int& minute,
                          int& second);
// The time after the first blank; only a real time of day is accepted.
bool ParseHolidayTime(const std::string& text, int& hour, int& minute, int& second);

// The fields a stored date-time can hold: a year 1970..9999 (the stored form's
// four digits), month 1..12, day 1..31 and a time of day. A text whose fields
// lie outside is no date; inside, its moment in milliseconds is far from any
// overflow.
bool HolidayFieldsInRange(int year, int month, int day, int hour, int minute, int second);
// mktime of a local date and time with fields in range (isDst -1: the library
// decides); back, when given, receives the normalised fields.
bool HolidayLocalSeconds(int year, int month, int day, int hour, int minute, int second, int isDst, time_t& out,
                         struct tm* back = nullptr);
// A moment from HolidayLocalSeconds is earlier than the wall clock.
bool HolidayTimeHasPassed(time_t at);

// A real local calendar day, its fields in range.
bool IsValidHolidayYmd(int year, int month, int day);
// FormatHolidayDate without the locale style, or "" for an invalid date.
std::string FormatHolidayShortDate(int year, int month, int day);

// "Jan 5, 2026, 9:30 AM"; the date alone for all-day or a bare date; the
// text unchanged when its date cannot be read.
std::string FormatHolidayDateTime(const std::string& text, bool allDay);
// "1d 2h 30m" (timed) or "3d" (all-day, counting both days); "" when unreadable.
std::string FormatHolidayDuration(const std::string& start, const std::string& end, bool allDay);
// The singular text for n < 2, else the pattern with n as "%1$@".
std::string FormatHolidayCountText(int n, const std::string& singular, const std::string& pattern);
// The full names of the lower-case English weekday names given, Sunday first,
// each once; other names are ignored.
std::string FormatHolidayWeekdayList(const std::vector<std::string>& weekdays);
// 1..5 "first".."fifth", -1 "last", else "".
std::string GetHolidayOrdinalText(int nthWeekday);
// The month and year title of a calendar month ("January 2026"), from the
// locale's "yMMMM" pattern, else English.
std::string FormatHolidayMonthTitle(int year, int month);
