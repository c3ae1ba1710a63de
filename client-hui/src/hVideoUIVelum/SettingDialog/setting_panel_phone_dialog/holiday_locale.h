#pragma once
// The user's locale's calendar texts for the holiday screens: weekday and
// month names, the long date style and dates from a skeleton ("yMMMM").
// This is the only code that talks to ICU. ICU's default locale is never
// changed: the locale comes from VHVLocale on every call.
//
// A locale that ICU knows only through its root data, an empty or overlong
// identifier, or any ICU failure gives the empty text, so callers use their
// English tables. Dates (years 1600 to 9999) are Gregorian days formatted in
// one fixed zone (UTC), so a text depends on the date alone.
#include <string>

namespace holiday_locale {

// width: 0 full, 1 abbreviated, 2 narrow. weekday 0 is Sunday.
std::string WeekdayName(int weekday, int width);
// width: 0 full, 1 abbreviated. month 1..12.
std::string MonthName(int month, int width);
// The locale's long date style ("January 5, 2026").
std::string LongDate(int year, int month, int day);
// The locale's best pattern for the skeleton, applied to the date.
std::string SkeletonDate(const std::string& skeleton, int year, int month, int day);

}  // namespace holiday_locale
