// The one line under the custom recurrence of the holiday editor: the rule
// in words, how many times it occurs and until when.
#include <algorithm>
#include <vector>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_entries.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_strings.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_texts.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_editor_dialog.h"

namespace {

// The index is nthIndex. The first four ordinals must stay next to each other in the string table,
// while the fifth entry, the last one, has a slot of its own.
constexpr std::size_t kOrdinalSlots[] = {kHolidayStrFirst, kHolidayStrFirst + 1, kHolidayStrFirst + 2,
                                         kHolidayStrFirst + 3, kHolidayStrLast};
// Positions 0 to 30 of the day list are days 1 to 31; this one, after them, stands for the last
// day of the month.
constexpr int kLastDayOption = 31;
constexpr int kSummaryLastOrdinal = 4;
constexpr int kSummaryOccurrences = 730;
// February has 29 days in the day lists, whatever the year.
constexpr int kAnyLeapYear = 2000;

}  // namespace

void SettingHolidayHoursEditorDialog::SetRecurrenceSummary(const std::string& text) {
    summaryText.Set(text);
    summaryVisible.Set(!text.empty());
}

// The text is made in two steps: first the rule in words from the controls, then its last date,
// found by expanding the same recurrence that a save would build. Both must read the controls
// alike, or the line would describe another rule than the one saved.
void SettingHolidayHoursEditorDialog::UpdateCustomRecurrenceText() {
    if (!IsCustomRecurrence()) {
        SetRecurrenceSummary({});
        return;
    }
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    const HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    // An unreadable or zero interval reads in the singular forms.
    const int i = GetIntervalValue();
    const std::string n = std::to_string(std::max(i, 1));

    std::string pattern;
    const int f = frequency.Get();
    if (f == 0) {
        pattern = i > 1 ? FormatHolidayText(s[kHolidayStrEveryNDays], n) : s[kHolidayStrDaily];
    } else if (f == 1) {
        // Names are joined in the order of the boxes, not of the ticks. With none ticked, the
        // phrase without weekdays is used.
        std::vector<std::string> days;
        for (int d = 0; d < 7; ++d)
            if (weekdayChecks[static_cast<std::size_t>(d)].Get() == hui::Checkbox::checked)
                days.push_back(GetWeekdayName(d, 0));
        const std::string names = JoinHolidayTexts(days);
        if (i <= 1)
            pattern = names.empty() ? s[kHolidayStrWeekly] : FormatHolidayText(s[kHolidayStrWeeklyOn], names);
        else
            pattern = names.empty() ? FormatHolidayText(s[kHolidayStrEveryNWeeks], n)
                                    : FormatHolidayText(s[kHolidayStrEveryNWeeksOn], n, names);
    } else if (f == 2 || f == 3) {
        // The clamp keeps the index inside kOrdinalSlots; last tests the raw index with >=, so an
        // index above 4 means the last ordinal in both.
        const int nth = std::clamp(nthIndex.Get(), 0, kSummaryLastOrdinal);
        const std::string& ordinal = s[kOrdinalSlots[nth]];
        const std::string weekday = GetWeekdayName(weekdayIndex.Get(), 0);
        const bool last = nthIndex.Get() >= kSummaryLastOrdinal;
        const bool onTheWeekday = onMode.Get() == 1;
        if (f == 3) {
            const int monthNumber = std::clamp(monthIndex.Get(), 0, 11) + 1;
            const std::string month = GetHolidayFullMonthName(monthNumber);
            // Day 31 chosen for February is dayIndex 30, so 31, cut to 29. BuildHolidayRecurrence
            // cuts it the same way. Position 31 also ends up as the month's final day here.
            const std::string day =
                std::to_string(std::clamp(dayIndex.Get() + 1, 1, DaysInHolidayMonth(kAnyLeapYear, monthNumber)));
            // The last weekday has a phrase of its own just for interval 1; for longer intervals
            // the general phrase takes the last ordinal like the others.
            if (!onTheWeekday)
                pattern = i <= 1 ? FormatHolidayText(s[kHolidayStrAnnuallyOnDay], day, month)
                                 : FormatHolidayText(s[kHolidayStrEveryNYearsOnDay], n, day, month);
            else if (i <= 1 && last)
                pattern = FormatHolidayText(s[kHolidayStrAnnuallyOnTheLast], weekday, month);
            else if (i > 1)
                pattern = FormatHolidayText(s[kHolidayStrEveryNYearsOnThe], n, ordinal, weekday, month);
            else
                pattern = FormatHolidayText(s[kHolidayStrAnnuallyOnThe], ordinal, weekday, month);
        } else if (!onTheWeekday && dayIndex.Get() == kLastDayOption) {
            pattern = i > 1 ? FormatHolidayText(s[kHolidayStrEveryNMonthsOnLastDay], n) : s[kHolidayStrMonthlyOnLastDay];
        } else if (!onTheWeekday) {
            const std::string day = std::to_string(dayIndex.Get() + 1);
            pattern = i <= 1 ? FormatHolidayText(s[kHolidayStrMonthlyOnDay], day)
                             : FormatHolidayText(s[kHolidayStrEveryNMonthsOnDay], n, day);
        } else if (i <= 1 && last) {
            pattern = FormatHolidayText(s[kHolidayStrMonthlyOnTheLast], weekday);
        } else if (i <= 1) {
            pattern = FormatHolidayText(s[kHolidayStrMonthlyOnThe], ordinal, weekday);
        } else {
            pattern = FormatHolidayText(s[kHolidayStrEveryNMonthsOnThe], n, ordinal, weekday);
        }
    }
    // A frequency outside 0 to 3 leaves the pattern empty, and the line is hidden.
    if (pattern.empty()) {
        SetRecurrenceSummary({});
        return;
    }

    // The last occurrence, within the rule's own count and end.
    HolidayYmd start;
    const bool startValid = ParseHolidayYmd(m.startText.Get(), start);
    std::string startTime;
    // The result needs no test: on failure startTime stays empty, which the check below catches.
    // The end is not needed here, hence the null.
    BuildDraftTimes(startTime, nullptr);
    const halvo_sipcall_app::HolidayRecurrence recurrence =
        startValid ? BuildHolidayRecurrence(start) : halvo_sipcall_app::HolidayRecurrence();
    std::string lastText;
    int found = 0;
    HolidayDateTime from;
    if (!startTime.empty() && ParseHolidayMoment(startTime, from)) {
        const std::vector<HolidayDateTime> occurrences = ExpandHolidayOccurrences(
            recurrence, allDayCheck.Get() == hui::Checkbox::checked, kSummaryOccurrences, from);
        found = static_cast<int>(occurrences.size());
        if (!occurrences.empty()) {
            const HolidayDateTime& last = occurrences.back();
            lastText = FormatHolidayShortDate(last.year, last.month, last.day);
        }
    }

    std::string summary;
    const int ends = endsChoice.Get();
    if (ends == 1 || ends == 2) {
        int count = 0;
        // With an end date, the line shows the date picked, not that of the last occurrence, and
        // the count is that of the occurrences found. With a number of times, the count is the one
        // typed and the date is that of the last occurrence.
        if (ends == 1) {
            HolidayYmd picked;
            if (ParseHolidayYmd(m.pickerDate.Get(), picked))
                lastText = FormatHolidayDate(picked.year, picked.month, picked.day, false);
            count = found;
        } else {
            // A count of 0 reads as 1, as in BuildHolidayRecurrence.
            count = std::max(GetOccurrenceCount(), 1);
        }
        if (!lastText.empty()) {
            // A readable end date with no occurrence found leaves count at 0 and takes the phrase
            // without a number.
            if (count == 1)
                summary = FormatHolidayText(s[kHolidayStrWillOccurOnceUntil], pattern, lastText);
            else if (count >= 2)
                summary = FormatHolidayText(s[kHolidayStrWillOccurNTimesUntil], pattern, std::to_string(count), lastText);
            else
                summary = FormatHolidayText(s[kHolidayStrWillOccurUntil], pattern, lastText);
        }
    } else if (!lastText.empty()) {
        // Never: the date of the last occurrence looked at (the 730th of an open rule).
        summary = FormatHolidayText(s[kHolidayStrWillOccurUntil], pattern, lastText);
    }
    SetRecurrenceSummary(summary);
}
