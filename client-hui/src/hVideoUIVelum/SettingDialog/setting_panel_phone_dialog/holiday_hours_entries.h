#pragma once
// Holidays as the holiday screens show them: one entry per holiday of the
// phone application's published state, with its texts and flags worked out,
// and the expansion of a recurrence into its occurrences.
#include <string>
#include <vector>

#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_messages.h"

struct HolidayHoursEntry {
    std::string id;
    std::string name;
    std::string start;  // the shown occurrence's, else the draft's
    std::string end;
    bool allDay = false;
    bool recurring = false;          // a kind other than 0 and 7
    std::string recurrenceText;      // the rule in words, with its end
    std::string recurrenceKindText;  // "Weekly", "Annually", ...
    bool setByAdmin = false;
    bool canEdit = false;
    bool canDelete = false;
    bool expired = false;
    bool operator==(const HolidayHoursEntry&) const = default;
};

// A local date and time, ordered field by field.
struct HolidayDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    auto operator<=>(const HolidayDateTime&) const = default;
};

// How many occurrences an entry's description and the editor look at.
inline constexpr int kHolidayOccurrenceLimit = 730;

// One entry per holiday of the state, in order.
std::vector<HolidayHoursEntry> MakeHolidayHoursEntries(const halvo_sipcall_app::HolidayHoursStateDTO& state);

// The occurrences of the series from start, ascending, at most maxCount, within
// the recurrence's count and until; empty for kinds 0, 7 and unknown ones.
std::vector<HolidayDateTime> ExpandHolidayOccurrences(const halvo_sipcall_app::HolidayRecurrence& recurrence,
                                                      bool allDay, int maxCount, const HolidayDateTime& start);

// A stored date-time (or bare date at midnight) from 1970 on.
bool ParseHolidayMoment(const std::string& text, HolidayDateTime& out);
// The description with its count ("..., once" / "..., 3 times"); unchanged below 1.
std::string FormatRecurrenceCount(const halvo_sipcall_app::HolidayRecurrence& recurrence,
                                  const std::string& description);
// The rule in words (no end); "" for kinds 0 and 7.
std::string DescribeHolidayRecurrence(const halvo_sipcall_app::HolidayRecurrence& recurrence);
// The rule in words with its end, for a holiday starting at startTime.
std::string DescribeHolidayRecurrenceWithEnd(const halvo_sipcall_app::HolidayRecurrence& recurrence,
                                             const std::string& startTime);
int DaysInHolidayMonth(int year, int month);
// The date n days on, time of day kept; a day beyond its month counts on into
// the next ones. Unchanged when the month is unknown or the year would not fit.
HolidayDateTime AddDaysToHolidayDateTime(const HolidayDateTime& at, int days);

// The entry's start, then " - " and its end when that is shown and differs.
std::string FormatHolidayDateRange(const HolidayHoursEntry& entry);
