/*
 * Does the editor's and picker's date arithmetic on plain year, month and day values. Text is read
 * into fields and range-checked; day steps then go through mktime, which carries overflowing days
 * into the next month, while month steps are computed directly and capped. Arithmetic that cannot
 * be done returns its input, so callers get no separate sign of failure.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_ymd.h"

#include <time.h>

#include <climits>
#include <cstdio>
#include <cstdint>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_entries.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_texts.h"

namespace {

// mktime at local noon (far from any daylight-saving jump), read back.
bool Normalise(int year, int month, int day, HolidayYmd& out, int* weekday = nullptr) {
    // Out-of-range days are welcome here: 38 January comes back as 7 February. out is written only
    // on success.
    struct tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = 12;
    parts.tm_isdst = -1;
    if (mktime(&parts) == static_cast<time_t>(-1)) return false;
    // A step past the last day of year INT_MAX has no year to name.
    if (parts.tm_year > INT_MAX - 1900) return false;
    out = HolidayYmd{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
    if (weekday) *weekday = parts.tm_wday;
    return true;
}

}  // namespace

bool IsValidYmdFields(const HolidayYmd& ymd) {
    return ymd.year >= 1 && ymd.month >= 1 && ymd.month <= 12 && ymd.day >= 1 && ymd.day <= 31;
}

bool ParseHolidayYmd(const std::string& text, HolidayYmd& out) {
    // Read into a local first, so out keeps its old value when the text is refused.
    HolidayYmd read;
    if (!ParseHolidayDate(text, read.year, read.month, read.day) || !IsValidYmdFields(read)) return false;
    out = read;
    return true;
}

std::string FormatHolidayYmd(const HolidayYmd& ymd) {
    if (!IsValidYmdFields(ymd)) return {};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
    return buffer;
}

bool ParseEditorDateTime(const std::string& text, HolidayYmd& out, int& hour, int& minute) {
    hour = minute = 0;
    HolidayYmd read;
    int h = 0, m = 0, s = 0;
    // When the combined reader refuses the text, the date alone is tried and the time stays 00:00.
    if (!ParseHolidayDateTime(text, read.year, read.month, read.day, h, m, s)) return ParseHolidayYmd(text, out);
    // out is written before its fields are checked, so use it only when the result is true.
    out = read;
    hour = h;
    minute = m;
    return IsValidYmdFields(read);
}

int GetWeekdayOfYmd(const HolidayYmd& ymd) {
    HolidayYmd normalised;
    int weekday = 0;
    // An unusable date also gives 0, the same as Sunday; check the fields first where that
    // matters.
    return IsValidYmdFields(ymd) && Normalise(ymd.year, ymd.month, ymd.day, normalised, &weekday) ? weekday : 0;
}

// Day 28 gives 27 / 7 + 1 = 4, and days 29 to 31 give 5.
int GetWeekOfMonth(int day) { return day >= 29 ? 5 : (day - 1) / 7 + 1; }

bool IsInLastWeekOfMonth(const HolidayYmd& ymd) {
    if (!IsValidYmdFields(ymd)) return false;
    // 24 January plus 7 is the 31st, so it is not in the last week; 25 January lands on 1
    // February, so it is.
    return AddDaysToYmd(ymd, 7).month != ymd.month;
}

HolidayYmd AddDaysToYmd(const HolidayYmd& ymd, int days) {
    if (!IsValidYmdFields(ymd)) return ymd;
    // Added in 64 bits, so an extreme days value cannot overflow before the limit below is
    // applied.
    const std::int64_t day = std::int64_t{ymd.day} + days;
    if (day > 1000000 || day < -1000000) return ymd;
    HolidayYmd out;
    return Normalise(ymd.year, ymd.month, static_cast<int>(day), out) ? out : ymd;
}

HolidayYmd AddMonthsToYmd(const HolidayYmd& ymd, int months) {
    if (!IsValidYmdFields(ymd)) return ymd;
    // Months are counted from year 0, so one division gives year and month. 31 January 2026 plus 1
    // is 24313, which is year 2026, remainder 1, so February, and the day is capped to 28. Values
    // below 12 would fall before year 1 and are refused.
    const std::int64_t m = std::int64_t{ymd.year} * 12 + (ymd.month - 1) + months;
    if (m < 12 || m > std::int64_t{12} * 1000000) return ymd;
    HolidayYmd out;
    out.year = static_cast<int>(m / 12);
    out.month = static_cast<int>(m % 12) + 1;
    const int last = DaysInHolidayMonth(out.year, out.month);
    out.day = ymd.day < last ? ymd.day : last;
    return out;
}
