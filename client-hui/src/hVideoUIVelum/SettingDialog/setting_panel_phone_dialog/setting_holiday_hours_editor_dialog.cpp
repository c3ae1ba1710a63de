/*
 * Turns the holiday held by the UI model into the state of the editor's controls and keeps the
 * dependent controls in step while the user edits. The constructor fills the states in a fixed
 * order, since later steps read what earlier ones set; after that the handlers from
 * RegisterCallbacks react to changes. Most of them end in the same refresh of visibility,
 * validation and summary text. The start, end and picked recurrence end dates live in the shared
 * model, while the recurrence choices live in this dialog's own states.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_editor_dialog.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_texts.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_ymd.h"

using halvo_sipcall_app::HolidayRecurrence;

namespace {

// Days of each month in the yearly day list (February always 29).
constexpr int kYearlyDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kLastDayIndex = 31;  // the option after the 31 day numbers
// The ordinal list holds first to fourth at 0 to 3 and "last" at 4, so this must follow any change
// to nthOptions.
constexpr int kLastOrdinalIndex = 4;

// Callers also compute slots, such as kHolidayStrFirst + 2 or kHolidayStrUnitDays + 3, so those
// strings must stay consecutive and in order.
const std::string& Text(std::size_t slot) { return GetHolidayHoursStrings()[slot]; }

constexpr hui::Checkbox::Status Ticked(bool on) { return on ? hui::Checkbox::checked : hui::Checkbox::unchecked; }

// The index matches weekdayChecks, Sunday being 0. The comparison is exact, and an unknown name
// gives -1, which callers must handle before indexing.
int WeekdayIndexOf(const std::string& name) {
    for (int i = 0; i < 7; ++i)
        if (name == kServiceWeekdays[i]) return i;
    return -1;
}

// Five entries that include five different names can hold nothing else, so the size check also
// rules out duplicates and weekend days. The order of the names does not matter.
bool IsWorkweek(const std::vector<std::string>& weekdays) {
    if (weekdays.size() != 5) return false;
    for (const char* d : {"monday", "tuesday", "wednesday", "thursday", "friday"})
        if (std::find(weekdays.begin(), weekdays.end(), d) == weekdays.end()) return false;
    return true;
}

bool ValidStart(const HolidayYmd& s) { return IsValidYmdFields(s); }

// An invalid date is dropped, which leaves the picker with the date it had.
void OfferToPicker(const HolidayYmd& date) {
    if (IsValidYmdFields(date)) HolidayHoursUiDataModel::GetInstance().SetPickerSelectedDate(FormatHolidayYmd(date));
}

}  // namespace

// The result can still be an invalid date when neither text holds a valid one, so callers check it
// or pass it to DefaultRecurrenceEndYmd, which does. For a holiday from the 24th to the 26th,
// frequency 0 gives the 26th and frequency 2 gives the 24th.
HolidayYmd ResolvePickerYmd(int frequency, const std::string& startText, const std::string& endText) {
    HolidayYmd start, end;
    const bool startValid = ParseHolidayYmd(startText, start);
    const bool endValid = ParseHolidayYmd(endText, end);
    if (!endValid) ParseHolidayDate(endText, end.year, end.month, end.day);  // the end as read
    if (frequency == 0 && endValid) return end;
    if (startValid) return start;
    return end;
}

// Spans the same stretch as DefaultHolidayOccurrenceCount: 30 days for 30 daily repeats, 91 days
// for 13 weekly ones, 12 months for 12 monthly ones and 60 months for 5 yearly ones. Change the
// two functions together.
HolidayYmd DefaultRecurrenceEndYmd(const HolidayYmd& base, int frequency) {
    if (!IsValidYmdFields(base)) return {};
    switch (frequency) {
        case 0: return AddDaysToYmd(base, 30);
        case 1: return AddDaysToYmd(base, 91);
        case 3: return AddMonthsToYmd(base, 60);
        default: return AddMonthsToYmd(base, 12);
    }
}

int DefaultHolidayOccurrenceCount(int frequency) {
    switch (frequency) {
        case 0: return 30;
        case 1: return 13;
        case 2: return 12;
        case 3: return 5;
        default: return 10;
    }
}

// The handlers are not installed yet, so setting a state here triggers none of them. That is why
// the constructor calls the update methods itself and sets dependent states by hand.
SettingHolidayHoursEditorDialog::SettingHolidayHoursEditorDialog() {
    HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    durationLabel = m.durationText;
    pickerRevisionBinding = m.pickerRevision;
    for (Status& box : weekdayChecks) box.Set(hui::Checkbox::unchecked);

    // 1. Editing, title and name.
    isEditing = m.isEditing.Get();
    holidayId.Set(m.editingEntry.id);
    titleText.Set(Text(isEditing ? kHolidayStrEditHoliday : kHolidayStrAddNewHoliday));
    holidayName.Set(m.editingEntry.name);
    // 2. The start date.
    HolidayYmd start;
    // A failed parse may leave some fields filled, so the date is reset to zeros and ValidStart
    // rejects it in the later steps.
    if (!ParseHolidayYmd(m.startText.Get(), start)) start = HolidayYmd{};
    // 3. All day and recurring.
    allDayCheck.Set(Ticked(m.editingEntry.allDay));
    // The model needs its own copy because the calendar popup reads it to decide whether to show
    // the time columns.
    m.editingAllDay = m.editingEntry.allDay;
    recurringCheck.Set(Ticked(m.editingEntry.recurring));
    // 4. Frequency and ends options.
    frequencyOptions.Set({Text(kHolidayStrDaily), Text(kHolidayStrWeekly), Text(kHolidayStrMonthly),
                          Text(kHolidayStrAnnually)});
    endsOptions.Set({Text(kHolidayStrNever), Text(kHolidayStrOn), Text(kHolidayStrAfter)});
    intervalText.Set(std::string("1"));
    // The frequency is still 0 here, so this shows 30; SeedRecurrenceControls replaces it for a
    // holiday with its own recurrence.
    countText.Set(std::to_string(DefaultHolidayOccurrenceCount(frequency.Get())));
    // 5. A recurrence from the holiday, or a default end offered to the picker.
    const HolidayRecurrence& r = m.editingRecurrence;
    const bool seeded = isEditing && r.kind != halvo_sipcall_app::kHolidayNotRecurring &&
                        r.kind != halvo_sipcall_app::kHolidayShownWithoutRecurrence;
    if (!seeded) {
        // Frequency 0 counts from the holiday's end date when that is valid, so a holiday ending
        // on 1 March is offered 31 March.
        const HolidayYmd end = DefaultRecurrenceEndYmd(ResolvePickerYmd(0, m.startText.Get(), m.endText.Get()), 0);
        HolidayYmd fallback;
        if (IsValidYmdFields(end))
            OfferToPicker(end);
        else if (ParseHolidayYmd(m.endText.Get(), fallback) || ParseHolidayYmd(m.startText.Get(), fallback))
            OfferToPicker(fallback);
    }
    // 6.
    UpdateRecurrenceEndState();
    // 7. Month, ordinal and weekday options; every weekday ticked.
    std::list<std::string> months, weekdays;
    // Months are numbered from 1 but options from 0, hence the month - 1 wherever monthIndex is
    // set. Weekdays count from 0 in both.
    for (int month = 1; month <= 12; ++month) months.push_back(GetMonthName(month, 0));
    for (int day = 0; day < 7; ++day) weekdays.push_back(GetWeekdayName(day, 0));
    monthOptions.Set(months);
    weekdayOptions.Set(weekdays);
    // No "fifth": the wire form's 5 has no option.
    nthOptions.Set({Text(kHolidayStrFirst), Text(kHolidayStrFirst + 1), Text(kHolidayStrFirst + 2),
                    Text(kHolidayStrFirst + 3), Text(kHolidayStrLast)});
    for (Status& box : weekdayChecks) box.Set(hui::Checkbox::checked);
    // 8. The start month and day.
    if (ValidStart(start)) {
        // Both indexes are one below the calendar number. Day 31 gives index 30, and index 31
        // stays reserved for the "last day" option.
        monthIndex.Set(start.month - 1);
        dayIndex.Set(std::clamp(start.day - 1, 0, 30));
    }
    // 9.
    UpdateOnDayOptions();
    // 10.
    if (seeded) SeedRecurrenceControls(start);
    // 11.
    saveEnabled.Set(!holidayName.Get().empty() && !m.startText.Get().empty());
    // 12.
    UpdateRecurrencePatternOptions();
    // With the recurring box ticked this builds the pattern list a second time. The first pass has
    // already turned initialPatternKind into a selected row, and the second keeps that row's kind.
    OnRecurringChanged();
    UpdateCustomRecurrenceState();
    ValidateEditor();
    UpdateCustomRecurrenceText();
    RefreshDateTimeTexts();
}

// Must run after the defaults and the start date have been put into the controls: whatever the
// recurrence does not specify, such as an unknown month, keeps the value set there.
void SettingHolidayHoursEditorDialog::SeedRecurrenceControls(const HolidayYmd& start) {
    HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    const HolidayRecurrence& r = m.editingRecurrence;
    // As used here, kind 1 is daily, 2 weekly, 3 and 4 monthly, 5 and 6 yearly. Kinds 3 and 5 fall
    // on a day number, 4 and 6 on an nth weekday.
    const int k = r.kind;
    // 1, 2. Frequency and interval.
    frequency.Set(k == 3 || k == 4 ? 2 : (k == 5 || k == 6 ? 3 : (k == 2 ? 1 : 0)));
    intervalText.Set(r.interval >= 2 ? std::to_string(r.interval) : std::string("1"));
    // 3. Weekdays; a name that is no weekday ticks no box.
    if (!r.weekdays.empty()) {
        for (int i = 0; i < 7; ++i)
            weekdayChecks[static_cast<std::size_t>(i)].Set(
                Ticked(std::find(r.weekdays.begin(), r.weekdays.end(), kServiceWeekdays[i]) != r.weekdays.end()));
        // The single-weekday drop-down takes the first name. An unknown one gives -1, which max
        // turns into 0, Sunday, so the index stays in the list.
        weekdayIndex.Set(std::max(0, WeekdayIndexOf(r.weekdays.front())));
    }
    // A month outside 1..12 leaves the month index and is never used to read the days table.
    const bool monthKnown = r.month >= 1 && r.month <= 12;
    // 4. On a day.
    if (k == 3 || k == 5) {
        // Mode 0 is "on a day" and mode 1 is "on the nth weekday". The two enabled flags are set
        // here as well because the onMode handler that normally does it is not installed yet.
        onMode.Set(0);
        onDayEnabled.Set(true);
        onTheEnabled.Set(false);
        if (monthKnown) monthIndex.Set(r.month - 1);
        // The yearly list has no "last day" option, so -1 becomes the month's highest number: for
        // February 29, index 28. A day beyond the month is cut back as well, so 31 in April
        // becomes 30, index 29.
        if (k == 5) {
            const int month = monthKnown ? r.month : monthIndex.Get() + 1;
            const int days = kYearlyDays[std::clamp(month, 1, 12) - 1];
            const int day = r.dayOfMonth == -1 ? days : r.dayOfMonth;
            dayIndex.Set(std::min(std::max(day, 1), days) - 1);
        } else if (r.dayOfMonth == -1) {
            dayIndex.Set(kLastDayIndex);
        } else if (r.dayOfMonth > 0) {
            // Day 15 gives index 14, and anything above 31 stops at index 30 so that it cannot
            // turn into "last day". A day of 0, or below -1, leaves the index alone.
            dayIndex.Set(std::min(r.dayOfMonth - 1, 30));
        }
    }
    // 5. On the nth weekday; one without an option (5, or anything else) selects none outside the list.
    if (k == 4 || k == 6) {
        onMode.Set(1);
        onDayEnabled.Set(false);
        onTheEnabled.Set(true);
        if (r.nthWeekday == -1)
            nthIndex.Set(kLastOrdinalIndex);
        else if (r.nthWeekday >= 1 && r.nthWeekday <= 4)
            nthIndex.Set(r.nthWeekday - 1);
        if (monthKnown) monthIndex.Set(r.month - 1);
    }
    UpdateOnDayOptions();  // keeps the day index inside the month's list
    // 6. The end; with both set, until wins.
    const HolidayYmd base = ResolvePickerYmd(frequency.Get(), m.startText.Get(), m.endText.Get());
    // The count field gets this default even when the recurrence does not end by count, so a
    // switch to "After" starts with a usable number.
    const int defaultCount = DefaultHolidayOccurrenceCount(frequency.Get());
    if (!r.until.empty()) {
        endsChoice.Set(1);
        m.SetPickerSelectedDate(r.until);
        countText.Set(std::to_string(defaultCount));
    } else {
        if (r.count < 1) {
            endsChoice.Set(0);
            countText.Set(std::to_string(defaultCount));
        } else {
            endsChoice.Set(2);
            countText.Set(std::to_string(r.count));
        }
        // Prepares a date for a later switch to "On". An invalid base yields an invalid end, which
        // OfferToPicker drops.
        OfferToPicker(DefaultRecurrenceEndYmd(base, frequency.Get()));
    }
    // 7.
    UpdateRecurrenceEndState();
    // 8. The initial pattern.
    const bool valid = ValidStart(start);
    // The service's own weekday names are used, not the localized ones, because they are compared
    // with the names in the recurrence.
    const std::string startName = valid ? kServiceWeekdays[GetWeekdayOfYmd(start)] : "";
    const bool singleStartWeekday = valid && r.weekdays.size() == 1 && r.weekdays.front() == startName;
    const int week = valid ? GetWeekOfMonth(start.day) : 0;
    int pattern = kHolidayPatternCustom;
    // The preset rows have no place for an interval, a count or an end date, so any of these
    // forces the custom pattern even when the rest would match a preset.
    if (r.interval > 1 || r.count != 0 || !r.until.empty()) {
        pattern = kHolidayPatternCustom;
    } else if (k == 1) {
        pattern = kHolidayPatternDaily;
    } else if (k == 2) {
        // A weekly recurrence on one day is a preset only if that day is the start date's weekday,
        // since the preset's text is built from the start. A Tuesday start repeating on Thursdays
        // is therefore custom.
        pattern = IsWorkweek(r.weekdays) ? kHolidayPatternEveryWeekday
                                         : (singleStartWeekday ? kHolidayPatternWeeklyOnWeekday : kHolidayPatternCustom);
    } else if (k == 4 && singleStartWeekday) {
        pattern = r.nthWeekday == -1 ? kHolidayPatternMonthlyOnLast
                                     : (r.nthWeekday == week ? kHolidayPatternMonthlyOnNth : kHolidayPatternCustom);
    } else if (k == 5) {
        pattern = valid && r.month == start.month && r.dayOfMonth == start.day ? kHolidayPatternYearlyOnDate
                                                                              : kHolidayPatternCustom;
    } else if (k == 6 && singleStartWeekday && r.month == start.month) {
        pattern = r.nthWeekday == -1 ? kHolidayPatternYearlyOnLast
                                     : (r.nthWeekday == week ? kHolidayPatternYearlyOnNth : kHolidayPatternCustom);
    }
    // Only recorded here; the first UpdateRecurrencePatternOptions turns it into a row, so seeding
    // has to come before that call.
    initialPatternKind = pattern;
}

// Adds to both lists at once, since row i of the drop-down means patternKinds[i]. Adding to only
// one would make a selected row stand for the wrong pattern.
void SettingHolidayHoursEditorDialog::AddPatternOption(int kind, const std::string& text) {
    patternKinds.push_back(kind);
    auto options = patternOptions.Get();
    options.push_back(text);
    patternOptions.Set(options);
}

// Rebuilds the presets around the current start date and carries the selection over by kind,
// because rows move: Custom is row 6 in a usual list, but row 8 when both "last" variants are
// added.
void SettingHolidayHoursEditorDialog::UpdateRecurrencePatternOptions() {
    HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    HolidayYmd s;
    // Used when the start date does not parse: the rows then speak of Friday, the first week and
    // day 1.
    int w = 5, n = 1, d = 1;
    bool lastWeek = false;
    const bool valid = ParseHolidayYmd(m.startText.Get(), s);
    if (valid) {
        w = GetWeekdayOfYmd(s);
        n = GetWeekOfMonth(s.day);
        d = s.day;
        lastWeek = IsInLastWeekOfMonth(s);
    } else {
        ParseHolidayDate(m.startText.Get(), s.year, s.month, s.day);  // whatever month it read
    }
    const std::string weekday = GetWeekdayName(w, 0);
    const std::string month = GetHolidayFullMonthName(s.month);
    // Week 3 gives kHolidayStrFirst + 2. The value for week 5 is not shown, as the n == 5 branches
    // below use the "last" texts instead.
    const std::string ordinal = Text(n >= 2 && n <= 5 ? kHolidayStrFirst + static_cast<std::size_t>(n - 1) : kHolidayStrFirst);

    // Must be read before the lists are cleared. On the first build there are no rows yet, so the
    // kind found by seeding stands in, or none, which ends up on row 0.
    const int previous = patternKinds.empty() ? initialPatternKind : GetSelectedPatternKind();
    patternKinds.clear();
    patternOptions.Set({});
    AddPatternOption(kHolidayPatternDaily, Text(kHolidayStrDaily));
    AddPatternOption(kHolidayPatternWeeklyOnWeekday, FormatHolidayText(Text(kHolidayStrWeeklyOn), weekday));
    // A fifth weekday of a month is also its last, so only "last" is offered. The 24th of a 30-day
    // month is both the fourth and the last of its weekday and gets both rows.
    if (n == 5) {
        AddPatternOption(kHolidayPatternMonthlyOnLast, FormatHolidayText(Text(kHolidayStrMonthlyOnTheLast), weekday));
    } else {
        AddPatternOption(kHolidayPatternMonthlyOnNth, FormatHolidayText(Text(kHolidayStrMonthlyOnThe), ordinal, weekday));
        if (lastWeek)
            AddPatternOption(kHolidayPatternMonthlyOnLast, FormatHolidayText(Text(kHolidayStrMonthlyOnTheLast), weekday));
    }
    AddPatternOption(kHolidayPatternYearlyOnDate,
                     FormatHolidayText(Text(kHolidayStrAnnuallyOnDay), std::to_string(d), month));
    if (n == 5) {
        AddPatternOption(kHolidayPatternYearlyOnLast,
                         FormatHolidayText(Text(kHolidayStrAnnuallyOnTheLast), weekday, month));
    } else {
        AddPatternOption(kHolidayPatternYearlyOnNth,
                         FormatHolidayText(Text(kHolidayStrAnnuallyOnThe), ordinal, weekday, month));
        if (lastWeek)
            AddPatternOption(kHolidayPatternYearlyOnLast,
                             FormatHolidayText(Text(kHolidayStrAnnuallyOnTheLast), weekday, month));
    }
    AddPatternOption(kHolidayPatternEveryWeekday, Text(kHolidayStrEveryWeekday));
    AddPatternOption(kHolidayPatternCustom, Text(kHolidayStrCustom));
    const auto at = std::find(patternKinds.begin(), patternKinds.end(), previous);
    // A kind that the new start date no longer offers falls back to row 0, Daily. This happens to
    // "on the nth" when the start moves into a fifth week.
    patternIndex.Set(at == patternKinds.end() ? 0 : static_cast<int>(at - patternKinds.begin()));
    UpdateCustomRecurrenceState();
}

// The bounds check covers the initial index of -1 and a list that has not been filled; both give
// kHolidayPatternNone.
int SettingHolidayHoursEditorDialog::GetSelectedPatternKind() const {
    const int index = patternIndex.Get();
    if (index < 0 || static_cast<std::size_t>(index) >= patternKinds.size()) return kHolidayPatternNone;
    return patternKinds[static_cast<std::size_t>(index)];
}

bool SettingHolidayHoursEditorDialog::IsCustomRecurrence() const {
    return recurringCheck.Get() == hui::Checkbox::checked && GetSelectedPatternKind() == kHolidayPatternCustom;
}

// Works out which custom controls show from the pattern and the frequency (0 days, 1 weeks, 2
// months, 3 years), then refreshes what depends on them. Call it after the indexes are set,
// because it may cut the day index to the new list.
void SettingHolidayHoursEditorDialog::UpdateCustomRecurrenceState() {
    const bool custom = IsCustomRecurrence();
    const int f = frequency.Get();
    customVisible.Set(custom);
    weekdaysVisible.Set(custom && f == 1);
    onDayVisible.Set(custom && (f == 2 || f == 3));
    monthVisible.Set(custom && f == 3);
    unitText.Set(Text(kHolidayStrUnitDays + static_cast<std::size_t>(std::clamp(f, 0, 3))));
    if (f == 2 || f == 3) UpdateOnDayOptions();
    UpdateRecurrenceEndState();
    ValidateEditor();
    UpdateCustomRecurrenceText();
}

// The yearly list follows the chosen month, while the other frequencies get 1 to 31 plus "last
// day". The index is pulled in before the list is published: 31 January (index 30) becomes index
// 29 when the month changes to April.
void SettingHolidayHoursEditorDialog::UpdateOnDayOptions() {
    std::list<std::string> days;
    if (frequency.Get() == 3) {
        const int month = std::clamp(monthIndex.Get(), 0, 11);
        const int count = kYearlyDays[month];
        for (int day = 1; day <= count; ++day) days.push_back(std::to_string(day));
        if (dayIndex.Get() >= count) dayIndex.Set(count - 1);
    } else {
        for (int day = 1; day <= 31; ++day) days.push_back(std::to_string(day));
        days.push_back(Text(kHolidayStrLastDay));
        if (dayIndex.Get() > kLastDayIndex) dayIndex.Set(kLastDayIndex);
    }
    if (dayIndex.Get() < 0) dayIndex.Set(0);
    dayOptions.Set(days);
}

// Reads the end date from the model, so any change to pickerDate has to come before this call.
void SettingHolidayHoursEditorDialog::UpdateRecurrenceEndState() {
    untilVisible.Set(endsChoice.Get() == 1);
    countVisible.Set(endsChoice.Get() == 2);
    untilButtonText.Set(DateTextForButton(HolidayHoursUiDataModel::GetInstance().pickerDate.Get(), true));
}

void SettingHolidayHoursEditorDialog::OnRecurringChanged() {
    const bool on = recurringCheck.Get() == hui::Checkbox::checked;
    recurrenceVisible.Set(on);
    if (on) UpdateRecurrencePatternOptions();
    // Needed for the unticked case, where the pattern list is left alone and only the custom
    // controls are hidden. Ticking the box again therefore finds the earlier pattern.
    UpdateCustomRecurrenceState();
}

// Copies the texts out of the model, so the model must have brought them up to date first, as the
// all-day handler does with UpdateRangeTexts.
void SettingHolidayHoursEditorDialog::RefreshDateTimeTexts() {
    HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    const bool dateOnly = allDayCheck.Get() == hui::Checkbox::checked;
    startButtonText.Set(DateTextForButton(m.startText.Get(), dateOnly));
    endButtonText.Set(DateTextForButton(m.endText.Get(), dateOnly));
    durationVisible.Set(!m.durationText.Get().empty());
}

std::string SettingHolidayHoursEditorDialog::DateTextForButton(const std::string& text, bool dateOnly) {
    HolidayYmd ymd;
    if (!dateOnly || text.empty() || !ParseHolidayYmd(text, ymd)) return text;
    return FormatHolidayYmd(ymd);
}

namespace {

// The number at the start of a text (leading blanks skipped, the rest
// ignored), kept inside int; nullopt when none reads.
std::optional<int> LeadingNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol sets errno only on failure, so an old ERANGE left there would be mistaken for an
    // overflow of this number.
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    // An unmoved end pointer means no digits were read, which tells "abc" apart from a real 0. A
    // text such as "12x" still gives 12.
    if (end == begin) return std::nullopt;
    if (errno == ERANGE || value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

int SettingHolidayHoursEditorDialog::GetIntervalValue() const { return LeadingNumber(intervalText.Get()).value_or(0); }

int SettingHolidayHoursEditorDialog::GetOccurrenceCount() const {
    const int count = LeadingNumber(countText.Get()).value_or(0);
    // Zero stands for "no usable count", so "abc" and "-3" both give 0, while 1000 is cut to the
    // limit.
    if (count < 1) return 0;
    return std::min(count, kHolidayOccurrenceLimit);
}

void SettingHolidayHoursEditorDialog::EnsureDefaultRecurrenceEnd(bool force) {
    if (!force && endsChoice.Get() == 1) return;  // the user's own end date
    HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    const int f = frequency.Get();
    const HolidayYmd end = DefaultRecurrenceEndYmd(ResolvePickerYmd(f, m.startText.Get(), m.endText.Get()), f);
    // Without a valid start or end date there is nothing to count from, and the earlier picked
    // date stays.
    if (!IsValidYmdFields(end)) return;
    const std::string text = FormatHolidayYmd(end);
    // An unchanged date is not written again, not even when forced.
    if (text == m.pickerDate.Get()) return;
    // Forced, the picker hears of it; otherwise the date only follows the holiday's.
    if (force)
        m.SetPickerSelectedDate(text);
    else
        m.pickerDate.Set(text);
}

// Resets the custom controls to match the holiday's start date, so that a new frequency begins
// with a sensible rule. Daily has nothing to derive, and an unreadable start leaves the controls
// as they were.
void SettingHolidayHoursEditorDialog::OnFrequencyChanged() {
    HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    const int f = frequency.Get();
    HolidayYmd s;
    if ((f == 1 || f == 2 || f == 3) && ParseHolidayYmd(m.startText.Get(), s)) {
        if (f == 1) {
            for (Status& box : weekdayChecks) box.Set(hui::Checkbox::unchecked);
            weekdayChecks[static_cast<std::size_t>(GetWeekdayOfYmd(s))].Set(hui::Checkbox::checked);
        } else {
            weekdayIndex.Set(GetWeekdayOfYmd(s));
            // Starts on the day number, but the ordinal and weekday are filled in too, so a switch
            // to "on the" already describes the start date.
            onMode.Set(0);
            onDayEnabled.Set(true);
            onTheEnabled.Set(false);
            dayIndex.Set(std::min(s.day - 1, 30));
            const int week = GetWeekOfMonth(s.day);
            // The last week wins over the number: the 24th of a 30-day month selects "last" (4)
            // and not "fourth" (3), whereas a second week gives index 1.
            nthIndex.Set(week == 5 || IsInLastWeekOfMonth(s) ? kLastOrdinalIndex : week - 1);
            monthIndex.Set(s.month - 1);
        }
    }
    if (endsChoice.Get() != 1) EnsureDefaultRecurrenceEnd(false);
    // A count the user is ending by is kept; otherwise the hidden field follows the frequency, for
    // example 13 for weekly.
    if (endsChoice.Get() != 2) countText.Set(std::to_string(DefaultHolidayOccurrenceCount(f)));
    UpdateCustomRecurrenceState();
    ValidateEditor();
    UpdateCustomRecurrenceText();
}

void SettingHolidayHoursEditorDialog::OnEndsChoiceChanged() {
    HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    // The forced call is needed because an unforced one returns at once when the choice is "On".
    if (endsChoice.Get() == 1) {
        // The date shown on the end button is the one the picker offers.
        if (!m.pickerDate.Get().empty())
            m.SetPickerSelectedDate(m.pickerDate.Get());
        else
            EnsureDefaultRecurrenceEnd(true);
    }
    UpdateRecurrenceEndState();
    ValidateEditor();
    UpdateCustomRecurrenceText();
}

void SettingHolidayHoursEditorDialog::OnIntervalEdited(const std::string& text) {
    // The text is stored as typed, even when it is no number; validation and GetIntervalValue
    // interpret it afterwards.
    intervalText.Set(text);
    ValidateEditor();
    UpdateCustomRecurrenceText();
}

void SettingHolidayHoursEditorDialog::OnCountEdited(const std::string& text) {
    countText.Set(text);
    UpdateCustomRecurrenceText();
    ValidateEditor();
}

// Meant to run once per editor, guarded by callbacksRegistered. The handlers capture this editor,
// so they may only live as long as its state handles.
void SettingHolidayHoursEditorDialog::RegisterCallbacks() {
    pickerRevisionBinding.SetUpdate([this] {
        // Comes first because it may move the recurrence end date that the end button and the
        // later steps read.
        EnsureDefaultRecurrenceEnd(false);
        RefreshDateTimeTexts();
        UpdateRecurrencePatternOptions();
        UpdateRecurrenceEndState();
        ValidateEditor();
        UpdateCustomRecurrenceText();
    });
    allDayCheck.SetUpdate([this](hui::Checkbox::Status status) {
        HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
        m.editingAllDay = status == hui::Checkbox::checked;
        // The model's texts must be rebuilt before RefreshDateTimeTexts copies them to the
        // buttons.
        m.UpdateRangeTexts();
        RefreshDateTimeTexts();
        ValidateEditor();
    });
    recurringCheck.SetUpdate([this] {
        OnRecurringChanged();
        ValidateEditor();
        UpdateCustomRecurrenceText();
    });
    patternIndex.SetUpdate([this] {
        UpdateCustomRecurrenceState();
        ValidateEditor();
        UpdateCustomRecurrenceText();
    });
    frequency.SetUpdate([this] { OnFrequencyChanged(); });
    onMode.SetUpdate([this](int mode) {
        onDayEnabled.Set(mode == 0);
        onTheEnabled.Set(mode == 1);
        UpdateCustomRecurrenceState();
        UpdateCustomRecurrenceText();
    });
    endsChoice.SetUpdate([this] { OnEndsChoiceChanged(); });
    for (Status& box : weekdayChecks)
        box.SetUpdate([this] {
            ValidateEditor();
            UpdateCustomRecurrenceText();
        });
    // These three indexes change only the wording of the summary. The month is handled separately
    // because it also changes how many days the day list has.
    for (hui::State<int>* index : {&nthIndex, &weekdayIndex, &dayIndex})
        index->SetUpdate([this] { UpdateCustomRecurrenceText(); });
    monthIndex.SetUpdate([this] {
        UpdateOnDayOptions();
        UpdateCustomRecurrenceText();
    });
    // Brings the two flags in line with the current mode, since the handler above runs only on
    // later changes.
    onDayEnabled.Set(onMode.Get() == 0);
    onTheEnabled.Set(onMode.Get() == 1);
    callbacksRegistered = true;
}
