#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_entries.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_texts.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_ymd.h"

using halvo_sipcall_app::HolidayRecurrence;

namespace {

int WeekdayIndex(const std::string& name) {
    for (int i = 0; i < 7; ++i)
        if (name == kServiceWeekdays[i]) return i;
    return -1;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back. The same
// calendar as mktime's, without its cost per step. A stored day is not held to
// its month (April 31 is May 1), so every field is summed in 64 bits.
std::int64_t DayNumber(std::int64_t y, std::int64_t m, std::int64_t d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// False when the day falls in a year the date's fields cannot hold.
bool FromDayNumber(std::int64_t z, HolidayDateTime& out) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    if (y < INT_MIN || y > INT_MAX) return false;
    out.year = static_cast<int>(y);
    out.month = static_cast<int>(m);
    out.day = static_cast<int>(d);
    return true;
}

std::int64_t DayNumber(const HolidayDateTime& t) { return DayNumber(t.year, t.month, t.day); }

int WeekdayOfDayNumber(std::int64_t z) {
    const std::int64_t w = (z + 4) % 7;  // 1970-01-01 was a Thursday
    return static_cast<int>(w < 0 ? w + 7 : w);
}

// The Monday on or before the day.
std::int64_t MondayOf(std::int64_t z) { return z - (WeekdayOfDayNumber(z) + 6) % 7; }

// The day z at timeOfDay's time; false past the last year a date can name.
bool AtDay(std::int64_t z, const HolidayDateTime& timeOfDay, HolidayDateTime& out) {
    out = timeOfDay;
    return FromDayNumber(z, out);
}

struct Collector {
    std::vector<HolidayDateTime>& out;
    HolidayDateTime start;
    bool bounded = false;
    HolidayDateTime until;
    std::size_t maxCount;
    int count;

    // False once the expansion is to end.
    bool Append(const HolidayDateTime& candidate) {
        if (candidate < start) return true;
        if (bounded && candidate > until) return false;
        out.push_back(candidate);
        if (out.size() >= maxCount) return false;
        return count < 1 || out.size() < static_cast<std::size_t>(count);
    }
};

void ExpandWeekly(const HolidayRecurrence& r, int interval, Collector& c) {
    std::array<bool, 7> selected{};
    bool any = false;
    for (const std::string& name : r.weekdays) {
        const int i = WeekdayIndex(name);
        if (i >= 0) selected[static_cast<std::size_t>(i)] = any = true;
    }
    if (!any) return;
    const std::int64_t startDay = DayNumber(c.start);
    const std::int64_t startMonday = MondayOf(startDay);
    auto active = [&](std::int64_t z) {
        if (!selected[static_cast<std::size_t>(WeekdayOfDayNumber(z))]) return false;
        const std::int64_t weeks = (MondayOf(z) - startMonday) / 7;
        return weeks >= 0 && weeks % interval == 0;
    };
    HolidayDateTime at;
    std::int64_t last = startDay;
    if (active(last) && (!AtDay(last, c.start, at) || !c.Append(at))) return;
    while (c.out.size() < c.maxCount) {
        std::int64_t next = -1;
        bool found = false;
        for (int step = 1; step <= 7 && !found; ++step) {
            if (active(last + step)) next = last + step, found = true;
        }
        if (!found) {
            const std::int64_t k = std::max<std::int64_t>(0, (MondayOf(last) - startMonday) / 7);
            const std::int64_t monday = startMonday + ((k / interval) + 1) * interval * 7;
            for (int step = 0; step < 7 && !found; ++step) {
                const std::int64_t z = monday + step;
                if (z > last && selected[static_cast<std::size_t>(WeekdayOfDayNumber(z))]) next = z, found = true;
            }
        }
        if (!found) return;
        last = next;
        if (!AtDay(last, c.start, at) || !c.Append(at)) return;
    }
}

void ExpandMonthlyOrYearly(const HolidayRecurrence& r, int interval, Collector& c) {
    const int kind = r.kind;
    const bool nth = kind == halvo_sipcall_app::kHolidayMonthlyOnNthWeekday ||
                     kind == halvo_sipcall_app::kHolidayYearlyOnNthWeekday;
    const bool yearly = kind == halvo_sipcall_app::kHolidayYearlyOnDate ||
                        kind == halvo_sipcall_app::kHolidayYearlyOnNthWeekday;
    int weekday = -1;
    if (nth) {
        if (r.weekdays.size() != 1) return;
        weekday = WeekdayIndex(r.weekdays.front());
        if (weekday < 0) return;
    }
    const std::int64_t max = static_cast<std::int64_t>(c.maxCount);
    const std::int64_t periods = std::min<std::int64_t>(4 * max + 64, interval * max + 16);
    for (std::int64_t i = 0; i < periods && c.out.size() < c.maxCount; ++i) {
        std::int64_t year = 0;
        int month = 0;
        if (yearly) {
            if (r.month < 1 || r.month > 12) return;
            month = r.month;
            year = c.start.year + i * interval;
        } else {
            const std::int64_t m = std::int64_t{c.start.year} * 12 + c.start.month - 1 + i * interval;
            year = m / 12;
            month = static_cast<int>(m % 12) + 1;
        }
        if (year < 1900 || year > 3000) return;
        const int y = static_cast<int>(year);
        const int length = DaysInHolidayMonth(y, month);
        int day = 0;
        if (nth) {
            if (r.nthWeekday == -1) {
                const std::int64_t lastDay = DayNumber(y, month, length);
                day = length - (WeekdayOfDayNumber(lastDay) - weekday + 7) % 7;
            } else if (r.nthWeekday >= 1 && r.nthWeekday <= 4) {
                const std::int64_t first = DayNumber(y, month, 1);
                day = 1 + (weekday - WeekdayOfDayNumber(first) + 7) % 7 + (r.nthWeekday - 1) * 7;
            }
        } else if (r.dayOfMonth == -1) {
            day = length;
        } else if (r.dayOfMonth >= 1 && r.dayOfMonth <= length) {
            day = r.dayOfMonth;
        }
        if (day < 1) continue;
        HolidayDateTime candidate = c.start;
        candidate.year = y;
        candidate.month = month;
        candidate.day = day;
        if (!c.Append(candidate)) return;
    }
}

int IntervalOf(const HolidayRecurrence& r) { return r.interval >= 2 ? r.interval : 1; }

}  // namespace

int DaysInHolidayMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 30;
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return kDays[month - 1];
}

HolidayDateTime AddDaysToHolidayDateTime(const HolidayDateTime& at, int days) {
    if (at.month < 1 || at.month > 12) return at;
    HolidayDateTime out;
    return AtDay(DayNumber(at) + days, at, out) ? out : at;
}

bool ParseHolidayMoment(const std::string& text, HolidayDateTime& out) {
    HolidayDateTime t;
    if (!ParseHolidayDateTime(text, t.year, t.month, t.day, t.hour, t.minute, t.second)) {
        t = HolidayDateTime{};
        if (!ParseHolidayDate(text, t.year, t.month, t.day)) return false;
    }
    if (t.year < 1970 || t.month < 1 || t.month > 12 || t.day < 1) return false;
    out = t;
    return true;
}

std::vector<HolidayDateTime> ExpandHolidayOccurrences(const HolidayRecurrence& recurrence, bool allDay, int maxCount,
                                                      const HolidayDateTime& start) {
    std::vector<HolidayDateTime> out;
    if (maxCount < 1) return out;
    HolidayDateTime first = start;
    if (allDay) first.hour = first.minute = 0;
    first.second = 0;
    // A start the calendar cannot place gives nothing (no read past a month's table).
    if (first.month < 1 || first.month > 12 || first.day < 1 || first.day > 31 || first.year < 1 ||
        first.year > 9999)
        return out;
    Collector c{out, first, false, {}, static_cast<std::size_t>(maxCount), recurrence.count};
    if (!recurrence.until.empty()) c.bounded = ParseHolidayMoment(recurrence.until, c.until);
    const int interval = IntervalOf(recurrence);
    switch (recurrence.kind) {
        case halvo_sipcall_app::kHolidayDaily: {
            std::int64_t z = DayNumber(first);
            HolidayDateTime at;
            while (out.size() < c.maxCount) {
                if (!AtDay(z, first, at) || !c.Append(at)) break;
                z += interval;
            }
            break;
        }
        case halvo_sipcall_app::kHolidayWeekly: ExpandWeekly(recurrence, interval, c); break;
        case halvo_sipcall_app::kHolidayMonthlyOnDay:
        case halvo_sipcall_app::kHolidayMonthlyOnNthWeekday:
        case halvo_sipcall_app::kHolidayYearlyOnDate:
        case halvo_sipcall_app::kHolidayYearlyOnNthWeekday: ExpandMonthlyOrYearly(recurrence, interval, c); break;
        default: break;
    }
    return out;
}

std::string FormatRecurrenceCount(const HolidayRecurrence& recurrence, const std::string& description) {
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    if (recurrence.count == 1) return FormatHolidayText(s[kHolidayStrPatternOnce], description);
    if (recurrence.count >= 2)
        return FormatHolidayText(s[kHolidayStrPatternNTimes], description, std::to_string(recurrence.count));
    return description;
}

std::string DescribeHolidayRecurrence(const HolidayRecurrence& r) {
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    const int interval = IntervalOf(r);
    const std::string n = std::to_string(interval);
    const std::string weekdays = FormatHolidayWeekdayList(r.weekdays);
    const std::string ordinal = GetHolidayOrdinalText(r.nthWeekday);
    const std::string monthName = GetHolidayFullMonthName(r.month);
    const std::string day = std::to_string(r.dayOfMonth);
    auto monthlyOtherwise = [&] {
        return FormatHolidayCountText(interval, s[kHolidayStrMonthly], s[kHolidayStrEveryNMonths]);
    };
    auto yearlyOtherwise = [&] {
        return FormatHolidayCountText(interval, s[kHolidayStrAnnually], s[kHolidayStrEveryNYears]);
    };
    switch (r.kind) {
        case halvo_sipcall_app::kHolidayNotRecurring:
        case halvo_sipcall_app::kHolidayShownWithoutRecurrence: return {};
        case halvo_sipcall_app::kHolidayDaily:
            return FormatHolidayCountText(interval, s[kHolidayStrDaily], s[kHolidayStrEveryNDays]);
        case halvo_sipcall_app::kHolidayWeekly: {
            bool workweek = r.weekdays.size() == 5 && interval == 1;
            for (const char* d : {"monday", "tuesday", "wednesday", "thursday", "friday"})
                workweek = workweek && std::find(r.weekdays.begin(), r.weekdays.end(), d) != r.weekdays.end();
            if (workweek) return s[kHolidayStrEveryWeekday];
            if (interval == 1) return weekdays.empty() ? s[kHolidayStrWeekly] : FormatHolidayText(s[kHolidayStrWeeklyOn], weekdays);
            return weekdays.empty() ? FormatHolidayText(s[kHolidayStrEveryNWeeks], n)
                                    : FormatHolidayText(s[kHolidayStrEveryNWeeksOn], n, weekdays);
        }
        case halvo_sipcall_app::kHolidayMonthlyOnDay:
            if (r.dayOfMonth == -1)
                return interval == 1 ? s[kHolidayStrMonthlyOnLastDay]
                                     : FormatHolidayText(s[kHolidayStrEveryNMonthsOnLastDay], n);
            if (r.dayOfMonth >= 1 && r.dayOfMonth <= 31)
                return interval == 1 ? FormatHolidayText(s[kHolidayStrMonthlyOnDay], day)
                                     : FormatHolidayText(s[kHolidayStrEveryNMonthsOnDay], n, day);
            return monthlyOtherwise();
        case halvo_sipcall_app::kHolidayMonthlyOnNthWeekday:
            if (ordinal.empty() || weekdays.empty()) return monthlyOtherwise();
            if (r.nthWeekday == -1 && interval == 1) return FormatHolidayText(s[kHolidayStrMonthlyOnTheLast], weekdays);
            if (interval >= 2) return FormatHolidayText(s[kHolidayStrEveryNMonthsOnThe], n, ordinal, weekdays);
            return FormatHolidayText(s[kHolidayStrMonthlyOnThe], ordinal, weekdays);
        case halvo_sipcall_app::kHolidayYearlyOnDate:
            if (monthName.empty() || r.dayOfMonth < 1 || r.dayOfMonth > 31) return yearlyOtherwise();
            return interval == 1 ? FormatHolidayText(s[kHolidayStrAnnuallyOnDay], day, monthName)
                                 : FormatHolidayText(s[kHolidayStrEveryNYearsOnDay], n, day, monthName);
        case halvo_sipcall_app::kHolidayYearlyOnNthWeekday:
            if (ordinal.empty() || weekdays.empty() || monthName.empty()) return yearlyOtherwise();
            if (r.nthWeekday == -1 && interval == 1)
                return FormatHolidayText(s[kHolidayStrAnnuallyOnTheLast], weekdays, monthName);
            if (interval >= 2)
                return FormatHolidayText(s[kHolidayStrEveryNYearsOnThe], n, ordinal, weekdays, monthName);
            return FormatHolidayText(s[kHolidayStrAnnuallyOnThe], ordinal, weekdays, monthName);
        default: return s[kHolidayStrCustom];
    }
}

std::string DescribeHolidayRecurrenceWithEnd(const HolidayRecurrence& r, const std::string& startTime) {
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    const std::string description = DescribeHolidayRecurrence(r);
    auto until = [&](const std::string& date) { return FormatHolidayText(s[kHolidayStrPatternUntil], description, date); };
    auto untilDate = [&]() -> std::string {
        int y = 0, m = 0, d = 0;
        if (!r.until.empty() && ParseHolidayDate(r.until, y, m, d) && IsValidHolidayYmd(y, m, d))
            return FormatHolidayShortDate(y, m, d);
        return {};
    };
    if (startTime.empty()) {
        const std::string date = untilDate();
        return date.empty() ? FormatRecurrenceCount(r, description) : until(date);
    }
    HolidayDateTime start;
    if (!ParseHolidayMoment(startTime, start)) return FormatRecurrenceCount(r, description);
    const std::vector<HolidayDateTime> occurrences = ExpandHolidayOccurrences(r, false, kHolidayOccurrenceLimit, start);
    const std::string lastDate = occurrences.empty() ? std::string()
                                                     : FormatHolidayShortDate(occurrences.back().year,
                                                                              occurrences.back().month,
                                                                              occurrences.back().day);
    if (r.count >= 1) {
        const std::string counted = FormatRecurrenceCount(r, description);
        return lastDate.empty() ? counted : FormatHolidayText(s[kHolidayStrPatternUntil], counted, lastDate);
    }
    if (r.until.empty()) return lastDate.empty() ? description : until(lastDate);
    const std::string date = lastDate.empty() ? untilDate() : lastDate;
    return date.empty() ? description : until(date);
}

namespace {

std::string RecurrenceKindText(int kind) {
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    switch (kind) {
        case halvo_sipcall_app::kHolidayDaily: return s[kHolidayStrDaily];
        case halvo_sipcall_app::kHolidayWeekly: return s[kHolidayStrWeekly];
        case halvo_sipcall_app::kHolidayMonthlyOnDay:
        case halvo_sipcall_app::kHolidayMonthlyOnNthWeekday: return s[kHolidayStrMonthly];
        case halvo_sipcall_app::kHolidayYearlyOnDate:
        case halvo_sipcall_app::kHolidayYearlyOnNthWeekday: return s[kHolidayStrAnnually];
        default: return {};
    }
}

// A one-time holiday is over once its local end (23:59:59 of a bare date) has passed.
bool EndHasPassed(const std::string& end) {
    int y = 0, m = 0, d = 0;
    if (!ParseHolidayDate(end, y, m, d) || !IsValidHolidayYmd(y, m, d)) return false;
    int hour = 23, minute = 59, second = 59;
    ParseHolidayTime(end, hour, minute, second);
    time_t at = 0;
    if (!HolidayLocalSeconds(y, m, d, hour, minute, second, -1, at) || at < 0) return false;
    return HolidayTimeHasPassed(at);
}

}  // namespace

std::vector<HolidayHoursEntry> MakeHolidayHoursEntries(const halvo_sipcall_app::HolidayHoursStateDTO& state) {
    std::vector<HolidayHoursEntry> entries;
    entries.reserve(state.holidayHours.size());
    for (const halvo_sipcall_app::HolidayHourView& view : state.holidayHours) {
        const HolidayRecurrence& r = view.draft.recurrence;
        const int kind = r.kind;
        HolidayHoursEntry entry;
        entry.id = view.holidayHourId;
        entry.name = view.draft.description;
        entry.start = view.occurrence.startTime.empty() ? view.draft.startTime : view.occurrence.startTime;
        entry.end = view.occurrence.endTime.empty() ? view.draft.endTime : view.occurrence.endTime;
        entry.allDay = view.draft.allDay;
        entry.setByAdmin = view.source != 0;
        entry.canEdit = view.source == 0 && kind != halvo_sipcall_app::kHolidayShownWithoutRecurrence;
        entry.canDelete = view.source == 0;
        entry.recurring = kind != halvo_sipcall_app::kHolidayNotRecurring &&
                          kind != halvo_sipcall_app::kHolidayShownWithoutRecurrence;
        if (entry.recurring) entry.recurrenceText = DescribeHolidayRecurrenceWithEnd(r, view.draft.startTime);
        entry.recurrenceKindText = RecurrenceKindText(kind);
        entry.expired = view.expired;
        if (!entry.expired && !entry.recurring) entry.expired = EndHasPassed(entry.end.empty() ? entry.start : entry.end);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string FormatHolidayDateRange(const HolidayHoursEntry& entry) {
    const std::string start = FormatHolidayDateTime(entry.start, entry.allDay);
    const std::string end = FormatHolidayDateTime(entry.end, entry.allDay);
    if (end.empty() || end == start) return start;
    return start + " - " + end;
}
