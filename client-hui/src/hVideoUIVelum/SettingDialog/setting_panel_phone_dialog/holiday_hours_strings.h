#pragma once
// The holiday and business-hours texts, one table loaded on first use, and
// the filler of their positional placeholders "%1$@" to "%4$@".
#include <array>
#include <cstddef>
#include <string>

inline constexpr std::size_t kHolidayHoursStringCount = 92;
using HolidayHoursStrings = std::array<std::string, kHolidayHoursStringCount>;

// Slots by name, where code reads them.
enum HolidayHoursStringSlot : std::size_t {
    kHolidayStrHolidayHours = 0,
    kHolidayStrManage = 1,
    kHolidayStrNoScheduledHolidays = 2,
    kHolidayStrNoScheduledHolidaysYet = 3,
    kHolidayStrViewMore = 4,
    kHolidayStrViewLess = 5,
    kHolidayStrAddHoliday = 6,
    kHolidayStrAddNewHoliday = 7,
    kHolidayStrEditHoliday = 8,
    kHolidayStrEnded = 9,
    kHolidayStrSetByAdmin = 10,
    kHolidayStrHolidayName = 11,
    kHolidayStrEnterHolidayName = 12,
    kHolidayStrAllDay = 13,
    kHolidayStrRecurringHoliday = 14,
    kHolidayStrRecurrencePattern = 15,
    kHolidayStrEvery = 16,
    kHolidayStrOnColon = 17,
    kHolidayStrIn = 18,
    kHolidayStrOnDay = 19,
    kHolidayStrOn = 20,
    kHolidayStrOnThe = 21,
    kHolidayStrRecurrenceEnds = 22,
    kHolidayStrTimes = 23,
    kHolidayStrDaily = 24,
    kHolidayStrWeekly = 25,
    kHolidayStrMonthly = 26,
    kHolidayStrAnnually = 27,
    kHolidayStrCustom = 28,
    kHolidayStrNever = 29,
    kHolidayStrAfter = 30,
    kHolidayStrEveryWeekday = 31,
    kHolidayStrWeeklyOn = 32,
    kHolidayStrMonthlyOnThe = 33,
    kHolidayStrMonthlyOnTheLast = 34,
    kHolidayStrLastDay = 35,
    kHolidayStrMonthlyOnLastDay = 36,
    kHolidayStrEveryNMonthsOnLastDay = 37,
    kHolidayStrAnnuallyOnDay = 38,
    kHolidayStrAnnuallyOnThe = 39,
    kHolidayStrAnnuallyOnTheLast = 40,
    kHolidayStrIntervalLongerThanDuration = 41,
    kHolidayStrStartEarlierThanEnd = 42,
    kHolidayStrEndTimeAlreadyPassed = 43,
    kHolidayStrSelectAtLeastOneWeekday = 44,
    kHolidayStrNoOccurrenceInSelectedTime = 45,
    kHolidayStrMaxHolidaysReached = 46,
    kHolidayStrWillOccurOnceUntil = 47,
    kHolidayStrWillOccurNTimesUntil = 48,
    kHolidayStrWillOccurUntil = 49,
    kHolidayStrEveryNDays = 50,
    kHolidayStrEveryNWeeks = 51,
    kHolidayStrEveryNMonths = 52,
    kHolidayStrEveryNYears = 53,
    kHolidayStrUnitDays = 54,  // weeks, months, years follow
    kHolidayStrDeleteHoliday = 58,
    kHolidayStrDeleteHolidayConfirm = 59,
    kHolidayStrConflictingHoliday = 60,
    kHolidayStrUnableSaveHoliday = 61,
    kHolidayStrUnableSaveHolidayRetry = 62,
    kHolidayStrAddConflict = 63,
    kHolidayStrEditConflict = 64,
    kHolidayStrPatternUntil = 69,
    kHolidayStrPatternOnce = 70,
    kHolidayStrPatternNTimes = 71,
    kHolidayStrEveryNWeeksOn = 72,
    kHolidayStrMonthlyOnDay = 73,
    kHolidayStrEveryNMonthsOnDay = 74,
    kHolidayStrEveryNMonthsOnThe = 75,
    kHolidayStrEveryNYearsOnDay = 76,
    kHolidayStrEveryNYearsOnThe = 77,
    kHolidayStrFirst = 78,
    kHolidayStrFifth = 82,
    kHolidayStrLast = 83,
    kHolidayStrCancel = 84,
    kHolidayStrSave = 85,
    kHolidayStrClose = 86,
    kHolidayStrOk = 87,
    kHolidayStrSelect = 88,
    kHolidayStrOkay = 89,
    kHolidayStrEdit = 90,
    kHolidayStrDelete = 91,
};

// Loaded in slot order on the first call; kept until the library unloads.
const HolidayHoursStrings& GetHolidayHoursStrings();

// Fills "%4$@", "%3$@", "%2$@" and "%1$@", in that order, each at its first
// occurrence only; a placeholder that does not occur is skipped.
std::string FormatHolidayText(const std::string& pattern, const std::string& a1, const std::string& a2 = {},
                              const std::string& a3 = {}, const std::string& a4 = {});
