#pragma once
// The holiday and business-hours texts, one table loaded on first use, and
// the filler of their positional placeholders "%1$@" to "%4$@".
#include <array>
#include <cstddef>
#include <string>

inline constexpr std::size_t kHolidayHoursStringCount = 92;
using HolidayHoursStrings = std::array<std::string, kHolidayHoursStringCount>;

// Slots the dialog hosting reads.
enum HolidayHoursStringSlot : std::size_t {
    kHolidayStrHolidayHours = 0,
    kHolidayStrAddNewHoliday = 7,
    kHolidayStrEditHoliday = 8,
    kHolidayStrDeleteHoliday = 58,
    kHolidayStrDeleteHolidayConfirm = 59,
    kHolidayStrConflictingHoliday = 60,
    kHolidayStrCancel = 84,
    kHolidayStrClose = 86,
    kHolidayStrOk = 87,
    kHolidayStrDelete = 91,
};

// Loaded in slot order on the first call; kept until the library unloads.
const HolidayHoursStrings& GetHolidayHoursStrings();

// Fills "%4$@", "%3$@", "%2$@" and "%1$@", in that order, each at its first
// occurrence only; a placeholder that does not occur is skipped.
std::string FormatHolidayText(const std::string& pattern, const std::string& a1, const std::string& a2 = {},
                              const std::string& a3 = {}, const std::string& a4 = {});
