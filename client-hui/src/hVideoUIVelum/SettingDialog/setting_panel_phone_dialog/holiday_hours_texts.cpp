#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_texts.h"

#include <time.h>

#include <climits>
#include <cstdio>
#include <cstdint>

#include <vekbase/time.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_locale.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_ymd.h"

namespace {

constexpr const char* kWeekdayFull[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kWeekdayShort[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kWeekdayVeryShort[] = {"S", "M", "T", "W", "T", "F", "S"};
constexpr const char* kMonthFull[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Blanks and tabs, an optional "-", then decimal digits, as a 32-bit number.
bool ReadNumber(const std::string& text, std::size_t& at, int& out) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    bool negative = false;
    if (at < text.size() && text[at] == '-') {
        negative = true;
        ++at;
    }
    std::int64_t value = 0;
    std::size_t digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        if (value > std::int64_t{INT_MAX} + 1) return false;
        ++at;
        ++digits;
    }
    if (digits == 0) return false;
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return false;
    out = static_cast<int>(value);
    return true;
}

bool Expect(const std::string& text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

bool ReadTriple(const std::string& text, char separator, int& a, int& b, int& c) {
    std::size_t at = 0;
    return ReadNumber(text, at, a) && Expect(text, at, separator) && ReadNumber(text, at, b) &&
           Expect(text, at, separator) && ReadNumber(text, at, c);
}

std::string Printf(const char* format, int a, int b, int c) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

}  // namespace

std::string JoinHolidayTexts(const std::vector<std::string>& texts) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i) out += ", ";
        out += texts[i];
    }
    return out;
}

std::string GetWeekdayName(int weekday, int style) {
    if (weekday < 0 || weekday > 6) return {};
    const int width = style == 1 ? 1 : (style == 2 ? 2 : 0);
    std::string name = holiday_locale::WeekdayName(weekday, width);
    if (!name.empty()) return name;
    return width == 1 ? kWeekdayShort[weekday] : (width == 2 ? kWeekdayVeryShort[weekday] : kWeekdayFull[weekday]);
}

std::string GetMonthName(int month, int style) {
    if (month < 1 || month > 12) return {};
    const bool isShort = style == 1 || style == 2;
    std::string name = holiday_locale::MonthName(month, isShort ? 1 : 0);
    if (!name.empty()) return name;
    return isShort ? kMonthShort[month - 1] : kMonthFull[month - 1];
}

std::string GetHolidayFullMonthName(int month) { return GetMonthName(month, 0); }

std::string FormatHolidayDate(int year, int month, int day, bool useLocaleStyle) {
    if (useLocaleStyle) {
        std::string text = holiday_locale::LongDate(year, month, day);
        return text.empty() ? Printf("%d/%d/%d", month, day, year) : text;
    }
    const std::string name = GetMonthName(month, 1);
    if (name.empty()) return Printf("%d/%d/%d", month, day, year);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s %d, %d", name.c_str(), day, year);
    return buffer;
}

bool ParseHolidayDate(const std::string& text, int& year, int& month, int& day) {
    if (text.empty()) return false;
    int a = 0, b = 0, c = 0;
    if (ReadTriple(text, '-', a, b, c)) {
        year = a, month = b, day = c;
        return true;
    }
    if (ReadTriple(text, '/', a, b, c)) {
        month = a, day = b, year = c;
        return true;
    }
    return false;
}

bool ParseHolidayTime(const std::string& text, int& hour, int& minute, int& second) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return false;
    std::size_t at = blank + 1;
    int h = 0, m = 0, s = 0;
    if (!ReadNumber(text, at, h) || !Expect(text, at, ':') || !ReadNumber(text, at, m)) return false;
    if (Expect(text, at, ':') && !ReadNumber(text, at, s)) s = 0;
    if (h < 0 || h >= 24 || m < 0 || m >= 60 || s < 0 || s >= 60) return false;
    hour = h, minute = m, second = s;
    return true;
}

bool ParseHolidayDateTime(const std::string& text, int& year, int& month, int& day, int& hour, int& minute,
                          int& second) {
    hour = minute = second = 0;
    int a = 0, b = 0, c = 0;
    if (!text.empty() && ReadTriple(text, '-', a, b, c)) {
        year = a, month = b, day = c;
        ParseHolidayTime(text, hour, minute, second);
        return true;
    }
    if (!text.empty() && ReadTriple(text, '/', a, b, c)) {
        month = a, day = b, year = c;
        return true;
    }
    return false;
}

bool HolidayFieldsInRange(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1970 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 &&
           hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

bool HolidayLocalSeconds(int year, int month, int day, int hour, int minute, int second, int isDst, time_t& out,
                         struct tm* back) {
    if (!HolidayFieldsInRange(year, month, day, hour, minute, second)) return false;
    struct tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = isDst;
    const time_t t = mktime(&parts);
    if (t == static_cast<time_t>(-1)) return false;
    out = t;
    if (back) *back = parts;
    return true;
}

bool HolidayTimeHasPassed(time_t at) {
    // In range, a moment is below 2.6e11 seconds, so its milliseconds fit.
    return static_cast<std::int64_t>(at) * 1000 < Vek::WallClock::NowUnixMs();
}

bool IsValidHolidayYmd(int year, int month, int day) {
    time_t t = 0;
    struct tm back{};
    if (!HolidayLocalSeconds(year, month, day, 0, 0, 0, -1, t, &back)) return false;
    return back.tm_mon == month - 1 && back.tm_mday == day;
}

std::string FormatHolidayShortDate(int year, int month, int day) {
    return IsValidHolidayYmd(year, month, day) ? FormatHolidayDate(year, month, day, false) : std::string();
}

std::string FormatHolidayDateTime(const std::string& text, bool allDay) {
    int year = 0, month = 0, day = 0;
    if (!ParseHolidayDate(text, year, month, day) || !IsValidHolidayYmd(year, month, day)) return text;
    std::string shown = FormatHolidayShortDate(year, month, day);
    int hour = 0, minute = 0, second = 0;
    if (!allDay && text.size() > 10 && ParseHolidayTime(text, hour, minute, second)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%d:%02d %s", hour % 12 == 0 ? 12 : hour % 12, minute,
                      hour < 12 ? "AM" : "PM");
        shown += ", ";
        shown += buffer;
    }
    return shown;
}

namespace {

struct Moment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

bool ReadMoment(const std::string& text, Moment& m) {
    if (!ParseHolidayDateTime(text, m.year, m.month, m.day, m.hour, m.minute, m.second)) {
        m.hour = m.minute = m.second = 0;
        if (!ParseHolidayDate(text, m.year, m.month, m.day)) return false;
    }
    return HolidayFieldsInRange(m.year, m.month, m.day, m.hour, m.minute, m.second);
}

}  // namespace

std::string FormatHolidayDuration(const std::string& start, const std::string& end, bool allDay) {
    Moment from;
    if (!ReadMoment(start, from)) return {};
    const std::string& endText = end.empty() ? start : end;
    Moment to;
    if (!ReadMoment(endText, to)) to = from;

    if (allDay) {
        int sy = 0, sm = 0, sd = 0;
        if (!ParseHolidayDate(start, sy, sm, sd) || !IsValidHolidayYmd(sy, sm, sd)) return "1d";
        int ey = 0, em = 0, ed = 0;
        if (!ParseHolidayDate(endText, ey, em, ed) || !IsValidHolidayYmd(ey, em, ed)) ey = sy, em = sm, ed = sd;
        time_t a = 0, b = 0;
        if (!HolidayLocalSeconds(sy, sm, sd, 0, 0, 0, -1, a) || !HolidayLocalSeconds(ey, em, ed, 0, 0, 0, -1, b))
            return "1d";
        const double diff = difftime(b, a);
        if (diff < 0) return "1d";
        // Rounded: a day that daylight saving shortens or lengthens still counts as one.
        const long long days = static_cast<long long>((diff + 43200.0) / 86400.0) + 1;
        return std::to_string(days) + "d";
    }

    time_t a = 0, b = 0;
    if (!HolidayLocalSeconds(from.year, from.month, from.day, from.hour, from.minute, from.second, -1, a) ||
        !HolidayLocalSeconds(to.year, to.month, to.day, to.hour, to.minute, to.second, -1, b))
        return {};
    const double diff = difftime(b, a);
    if (diff < 1) return {};
    const long long total = static_cast<long long>(diff);
    const long long days = total / 86400;
    const long long hours = (total % 86400) / 3600;
    const long long minutes = (total % 3600) / 60;
    std::string out;
    auto part = [&out](long long n, const char* unit) {
        if (n <= 0) return;
        if (!out.empty()) out += ' ';
        out += std::to_string(n) + unit;
    };
    part(days, "d");
    part(hours, "h");
    part(minutes, "m");
    return out;
}

std::string FormatHolidayCountText(int n, const std::string& singular, const std::string& pattern) {
    if (n < 2) return singular;
    return FormatHolidayText(pattern, std::to_string(n));
}

std::string FormatHolidayWeekdayList(const std::vector<std::string>& weekdays) {
    std::vector<std::string> names;
    for (int i = 0; i < 7; ++i) {
        bool listed = false;
        for (const std::string& w : weekdays) listed = listed || w == kServiceWeekdays[i];
        if (!listed) continue;
        std::string name = GetWeekdayName(i, 0);
        if (!name.empty()) names.push_back(std::move(name));
    }
    return JoinHolidayTexts(names);
}

std::string GetHolidayOrdinalText(int nthWeekday) {
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    if (nthWeekday == -1) return s[kHolidayStrLast];
    if (nthWeekday >= 1 && nthWeekday <= 5) return s[kHolidayStrFirst + static_cast<std::size_t>(nthWeekday - 1)];
    return {};
}

std::string FormatHolidayMonthTitle(int year, int month) {
    std::string title = holiday_locale::SkeletonDate("yMMMM", year, month, 1);
    if (!title.empty()) return title;
    if (month < 1 || month > 12) return std::to_string(year);
    return std::string(kMonthFull[month - 1]) + " " + std::to_string(year);
}
