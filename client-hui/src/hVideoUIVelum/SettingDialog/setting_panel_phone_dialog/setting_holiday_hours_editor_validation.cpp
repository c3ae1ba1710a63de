// The holiday editor's checks after every change, with their error lines and
// the Save button's state, and the save: the controls as a draft handed to
// the model's check-then-save.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include <hUI/mount.h>
#include <hUI/window.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_entries.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_strings.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_texts.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_editor_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_ymd.h"

using halvo_sipcall_app::HolidayRecurrence;

namespace {

// The index is nthIndex; -1 in the last place is how a rule says the last such weekday of the
// month.
constexpr int kNthWeekdayValues[] = {1, 2, 3, 4, -1};
constexpr int kValidationLastDay = 31;
// Occurrences the duration is checked against.
constexpr int kGapCheckOccurrences = 365;
// February has 29 days in the day lists, whatever the year.
constexpr int kValidationLeapYear = 2000;

bool IsTicked(const hui::State<hui::Checkbox::Status>& box) { return box.Get() == hui::Checkbox::checked; }

void AppendWeekdayIfChecked(std::vector<std::string>& list, const hui::State<hui::Checkbox::Status>& status,
                            const char* name) {
    if (IsTicked(status)) list.emplace_back(name);
}

// An all-day holiday runs to the last second of its end day: 5 March 2030 as an end gives
// "2030-03-05 23:59:59". Invalid fields give an empty text.
std::string FormatAllDayDraftTime(const HolidayYmd& ymd, bool isEnd) {
    if (!IsValidYmdFields(ymd)) return {};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %s", ymd.year, ymd.month, ymd.day,
                  isEnd ? "23:59:59" : "00:00:00");
    return buffer;
}

std::string FormatDraftTime(const HolidayYmd& ymd, int hour, int minute) {
    if (!IsValidYmdFields(ymd)) return {};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:00", ymd.year, ymd.month, ymd.day, hour, minute);
    return buffer;
}

// A moment in local time; all day in standard time, timed with daylight saving decided by the library.
bool MomentToTime(const HolidayDateTime& at, bool allDay, time_t& out) {
    // With standard time for all-day moments, midnights a day apart stay 86400 seconds apart
    // across a clock change. Otherwise a one-day holiday repeated daily could look longer than a
    // 23-hour day and be refused.
    return HolidayLocalSeconds(at.year, at.month, at.day, at.hour, at.minute, at.second, allDay ? 0 : -1, out);
}

// The first pair of consecutive occurrences closer together than the holiday lasts.
bool LongerThanAGap(const HolidayRecurrence& recurrence, bool allDay, const std::string& startTime,
                    const std::string& endTime) {
    HolidayDateTime start, end;
    if (!ParseHolidayMoment(startTime, start)) return false;
    // An empty or unreadable end falls back to the start: a timed holiday then has no length and
    // is let through below, an all-day one counts as a single day.
    if (!ParseHolidayMoment(endTime.empty() ? startTime : endTime, end)) end = start;
    // All day is measured from midnight to the midnight after the end day. From the 5th to the
    // 6th, the end moves to the 7th at 00:00, a length of 2 days, which a daily rule's gap of 1
    // day cannot hold.
    if (allDay) {
        start.hour = start.minute = start.second = 0;
        end.hour = end.minute = end.second = 0;
        end = AddDaysToHolidayDateTime(end, 1);
    } else {
        start.second = end.second = 0;
    }
    time_t from = 0, to = 0;
    if (!MomentToTime(start, allDay, from) || !MomentToTime(end, allDay, to) || to <= from) return false;
    const double duration = difftime(to, from);
    const std::vector<HolidayDateTime> occurrences =
        ExpandHolidayOccurrences(recurrence, allDay, kGapCheckOccurrences, start);
    for (std::size_t i = 1; i < occurrences.size(); ++i) {
        time_t earlier = 0, later = 0;
        if (!MomentToTime(occurrences[i - 1], allDay, earlier) || !MomentToTime(occurrences[i], allDay, later))
            continue;
        // The test is strict: a holiday that ends just as the next begins is accepted, such as a
        // one-day holiday every day, 86400 against 86400.
        if (duration > difftime(later, earlier)) return true;
    }
    return false;
}

// A save's answer, which reaches the editor only through the dialog hosting:
// it acts on the editor that saved while that one is still open, else on nothing.
void OnSaveAnswered(int opening, bool saved) {
    CPhoneSettingDataModel* phone = CPhoneSettingDataModel::GetInstance();
    // The answer can come after the window is gone, so the editor is looked up afresh and the
    // steps down to it are tested for null.
    auto window = phone->DialogWindow(hui::kDialogHolidayHoursEditor);
    if (!window || window->IsClosed() || !window->Content() || !window->Content()->Root()) return;
    auto* live = dynamic_cast<SettingHolidayHoursEditorDialog*>(window->Content()->Root()->Custom());
    // The editor may have been closed and opened again while the answer was under way. Its number
    // then differs from the one taken at the save, and the old answer must neither close the new
    // editor nor free its Save button.
    if (!live || live->editorOpening != opening) return;
    if (saved) {
        phone->CloseDialog(hui::kDialogHolidayHoursEditor);
        return;
    }
    // The model has shown its alert; everything typed is still there.
    live->savePending.Set(false);
    // This has to follow the clearing of savePending, as that flag is part of what decides
    // saveEnabled; before it, Save would stay disabled.
    live->ValidateEditor();
}

}  // namespace

std::string TrimHolidayName(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    // For " a b " first is 1 and last is 3, so three characters are kept and the blank inside
    // stays. Blanks alone give an empty name, which the checks refuse.
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// isEnd matters for all day alone, where the clock time in the text gives way to 00:00:00 or
// 23:59:59. Timed texts keep hour and minute with seconds 0. On a false result the callers skip
// their comparison.
bool HolidayTextToTime(const std::string& text, bool allDay, bool isEnd, time_t& out) {
    HolidayYmd ymd;
    int hour = 0, minute = 0;
    if (!ParseEditorDateTime(text, ymd, hour, minute) || !IsValidYmdFields(ymd)) return false;
    if (allDay)
        return HolidayLocalSeconds(ymd.year, ymd.month, ymd.day, isEnd ? 23 : 0, isEnd ? 59 : 0, isEnd ? 59 : 0, 0, out);
    return HolidayLocalSeconds(ymd.year, ymd.month, ymd.day, hour, minute, 0, -1, out);
}

int SettingHolidayHoursEditorDialog::TakeEditorOpening() {
    return HolidayHoursUiDataModel::GetInstance().NextEditorOpening();
}

// A false result leaves both outputs untouched, which the summary relies on. endTime may be null
// for a caller that needs the start alone.
bool SettingHolidayHoursEditorDialog::BuildDraftTimes(std::string& startTime, std::string* endTime) const {
    const HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    HolidayYmd start, end;
    int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
    if (!ParseEditorDateTime(m.startText.Get(), start, startHour, startMinute) || !IsValidYmdFields(start))
        return false;
    // An end that cannot be read is taken as equal to the start, date and time, so a draft can
    // still be formed; for all day the result is one full day.
    if (!ParseEditorDateTime(m.endText.Get(), end, endHour, endMinute) || !IsValidYmdFields(end)) {
        end = start;
        endHour = startHour;
        endMinute = startMinute;
    }
    if (IsTicked(allDayCheck)) {
        startTime = FormatAllDayDraftTime(start, false);
        if (endTime) *endTime = FormatAllDayDraftTime(end, true);
    } else {
        startTime = FormatDraftTime(start, startHour, startMinute);
        if (endTime) *endTime = FormatDraftTime(end, endHour, endMinute);
    }
    return !startTime.empty();
}

std::string SettingHolidayHoursEditorDialog::FormatRecurrenceUntilTime(const HolidayYmd& until) const {
    if (!IsValidYmdFields(until)) return {};
    if (IsTicked(allDayCheck)) return FormatAllDayDraftTime(until, true);
    const HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    // A daily rule ends at the holiday's end time, the others at its start time.
    const bool daily = frequency.Get() == 0;
    // Just the clock time is used from these texts; their date is discarded. For a holiday from
    // 09:00 to 17:30 with 31 May 2030 picked, a daily rule gives "2030-05-31 17:30:00" and a
    // weekly one "2030-05-31 09:00:00". If neither text can be read, the until date runs to
    // 23:59:59.
    const std::string& first = daily ? m.endText.Get() : m.startText.Get();
    const std::string& second = daily ? m.startText.Get() : m.endText.Get();
    HolidayYmd read;
    int hour = 0, minute = 0;
    if ((ParseEditorDateTime(first, read, hour, minute) && IsValidYmdFields(read)) ||
        (ParseEditorDateTime(second, read, hour, minute) && IsValidYmdFields(read)))
        return FormatDraftTime(until, hour, minute);
    return FormatAllDayDraftTime(until, true);
}

// The custom block is read field by field and returns early, while a ready-made pattern is derived
// from the start date and so carries interval 1, no count and no until. The same rule feeds the
// duration check, the summary and the save, so a change here shows in all three.
HolidayRecurrence SettingHolidayHoursEditorDialog::BuildHolidayRecurrence(const HolidayYmd& start) const {
    using namespace halvo_sipcall_app;
    HolidayRecurrence r;
    if (!IsTicked(recurringCheck)) return r;
    r.interval = 1;
    // The upper limit given to std::clamp is held at 1 or more, as its low bound must not exceed
    // its high one. A typed 0 becomes 1.
    if (IsCustomRecurrence()) {
        // Never past the input's own range: the occurrences are stepped by it.
        r.interval = std::clamp(GetIntervalValue(), 1, std::max(1, intervalMax.Get()));
        const int f = frequency.Get();
        if (f == 0) {
            r.kind = kHolidayDaily;
        } else if (f == 1) {
            r.kind = kHolidayWeekly;
            for (std::size_t d = 0; d < 7; ++d) AppendWeekdayIfChecked(r.weekdays, weekdayChecks[d], kServiceWeekdays[d]);
        } else if (f == 2 || f == 3) {
            const bool yearly = f == 3;
            // The month is set before the day because the clamp on a yearly day needs it: February
            // with dayIndex 30 gives 29.
            if (yearly) r.month = std::clamp(monthIndex.Get(), 0, 11) + 1;
            if (onMode.Get() == 1) {
                r.kind = yearly ? kHolidayYearlyOnNthWeekday : kHolidayMonthlyOnNthWeekday;
                r.weekdays = {kServiceWeekdays[std::clamp(weekdayIndex.Get(), 0, 6)]};
                r.nthWeekday = kNthWeekdayValues[std::clamp(nthIndex.Get(), 0, 4)];
            } else if (yearly) {
                r.kind = kHolidayYearlyOnDate;
                r.dayOfMonth = std::clamp(dayIndex.Get() + 1, 1, DaysInHolidayMonth(kValidationLeapYear, r.month));
            } else {
                r.kind = kHolidayMonthlyOnDay;
                // Position 31, past the 31 days, means the month's last day and is stored as -1;
                // position 30 gives day 31.
                r.dayOfMonth = dayIndex.Get() == kValidationLastDay ? -1 : dayIndex.Get() + 1;
            }
        }
        if (endsChoice.Get() == 2) {
            r.count = std::max(1, GetOccurrenceCount());
        } else if (endsChoice.Get() == 1) {
            HolidayYmd until;
            if (ParseHolidayYmd(HolidayHoursUiDataModel::GetInstance().pickerDate.Get(), until))
                r.until = FormatRecurrenceUntilTime(until);
        }
        return r;
    }
    // An unusable start still has to give a complete rule, so other values stand in: the first
    // weekday name, week 1, and the month and day of the custom dropdowns.
    const bool valid = IsValidYmdFields(start);
    const std::string name = valid ? kServiceWeekdays[std::clamp(GetWeekdayOfYmd(start), 0, 6)] : kServiceWeekdays[0];
    const int week = valid ? GetWeekOfMonth(start.day) : 1;
    const int month = valid ? start.month : monthIndex.Get() + 1;
    switch (GetSelectedPatternKind()) {
        case kHolidayPatternDaily: r.kind = kHolidayDaily; break;
        case kHolidayPatternWeeklyOnWeekday:
            r.kind = kHolidayWeekly;
            r.weekdays = {name};
            break;
        case kHolidayPatternMonthlyOnNth:
        case kHolidayPatternMonthlyOnLast:
            r.kind = kHolidayMonthlyOnNthWeekday;
            r.weekdays = {name};
            r.nthWeekday = GetSelectedPatternKind() == kHolidayPatternMonthlyOnLast ? -1 : week;
            break;
        case kHolidayPatternYearlyOnDate:
            r.kind = kHolidayYearlyOnDate;
            r.month = month;
            r.dayOfMonth = valid ? start.day : dayIndex.Get() + 1;
            break;
        case kHolidayPatternYearlyOnNth:
        case kHolidayPatternYearlyOnLast:
            r.kind = kHolidayYearlyOnNthWeekday;
            r.month = month;
            r.weekdays = {name};
            r.nthWeekday = GetSelectedPatternKind() == kHolidayPatternYearlyOnLast ? -1 : week;
            break;
        case kHolidayPatternEveryWeekday:
            r.kind = kHolidayWeekly;
            r.weekdays = {"monday", "tuesday", "wednesday", "thursday", "friday"};
            break;
        default: break;  // nothing selected: not recurring
    }
    return r;
}

// The states are read afresh, messages are gathered in locals and the results written at the end,
// so this can run after whatever change. The pattern line holds one message: a missing weekday
// comes first, then the duration, then the end date.
void SettingHolidayHoursEditorDialog::ValidateEditor() {
    const HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    const std::string& startText = m.startText.Get();
    const std::string& endText = m.endText.Get();
    const bool recurring = IsTicked(recurringCheck);
    const bool kindValid = !recurring || GetSelectedPatternKind() != kHolidayPatternNone;
    const bool custom = IsCustomRecurrence();
    const bool allDay = IsTicked(allDayCheck);
    const std::string name = TrimHolidayName(holidayName.Get());
    std::string dateError, patternError;

    // The date line.
    if (!startText.empty() && !endText.empty()) {
        // All day compares dates alone and accepts the same day for both, a holiday of one day.
        // Timed holidays need an end later than the start, so 09:00 to 09:00 on one day is an
        // error.
        if (allDay) {
            HolidayYmd start, end;
            if (ParseHolidayYmd(startText, start) && ParseHolidayYmd(endText, end) &&
                std::tie(end.year, end.month, end.day) < std::tie(start.year, start.month, start.day))
                dateError = s[kHolidayStrStartEarlierThanEnd];
        } else {
            time_t start = 0, end = 0;
            if (HolidayTextToTime(startText, false, false, start) && HolidayTextToTime(endText, false, false, end) &&
                !(start < end))
                dateError = s[kHolidayStrStartEarlierThanEnd];
        }
    }
    // A recurring holiday is exempt, since a first occurrence in the past can have later ones to
    // come. An order error found above keeps the line.
    if (dateError.empty() && !recurring && !endText.empty()) {
        time_t end = 0;
        if (HolidayTextToTime(endText, allDay, true, end) && HolidayTimeHasPassed(end))
            dateError = s[kHolidayStrEndTimeAlreadyPassed];
    }

    // The custom block's own fields.
    bool weekdayMissing = false, intervalInvalid = false, countInvalid = false, untilInvalid = false;
    if (custom) {
        weekdayMissing = frequency.Get() == 1 && std::none_of(weekdayChecks.begin(), weekdayChecks.end(), IsTicked);
        if (weekdayMissing) patternError = s[kHolidayStrSelectAtLeastOneWeekday];
        intervalInvalid = GetIntervalValue() <= 0 || GetIntervalValue() > intervalMax.Get();
        countInvalid = endsChoice.Get() == 2 && GetOccurrenceCount() == 0;
        HolidayYmd picked;
        untilInvalid = endsChoice.Get() == 1 && !ParseHolidayYmd(m.pickerDate.Get(), picked);
    }

    // One pattern error at a time: the duration against the gap between occurrences ...
    if (recurring && kindValid && !weekdayMissing) {
        // This is skipped while no weekday is ticked, as the rule would have no day to repeat on
        // and the weekday message has to stay.
        std::string startTime, endTime;
        HolidayYmd start;
        if (BuildDraftTimes(startTime, &endTime) && ParseHolidayYmd(startText, start) &&
            LongerThanAGap(BuildHolidayRecurrence(start), allDay, startTime, endTime))
            patternError = s[kHolidayStrIntervalLongerThanDuration];
    }
    // ... then the end of the recurrence against the holiday's end.
    if (custom && patternError.empty() && endsChoice.Get() == 1 && !untilInvalid && !endText.empty()) {
        HolidayYmd picked;
        time_t until = 0, end = 0;
        if (ParseHolidayYmd(m.pickerDate.Get(), picked) &&
            HolidayTextToTime(FormatRecurrenceUntilTime(picked), false, false, until) &&
            HolidayTextToTime(endText, allDay, true, end) && until < end)
            patternError = s[kHolidayStrNoOccurrenceInSelectedTime];
    }

    dateErrorVisible.Set(!dateError.empty());
    dateErrorText.Set(dateError);
    patternErrorVisible.Set(!patternError.empty());
    patternErrorText.Set(patternError);
    intervalError.Set(intervalInvalid);
    // A bad interval, count or end date blocks Save without an error text. savePending is part of
    // the test, so editing while an answer is awaited does not enable the button again.
    saveEnabled.Set(!name.empty() && !startText.empty() && dateError.empty() && patternError.empty() &&
                    !intervalInvalid && !countInvalid && !untilInvalid && kindValid && !savePending.Get());
}

void SettingHolidayHoursEditorDialog::SaveEditor() {
    // The checks run again because time has moved on: an end still ahead at the last change can
    // have passed by now.
    ValidateEditor();
    if (!saveEnabled.Get()) return;
    HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    const std::string name = TrimHolidayName(holidayName.Get());
    if (name.empty() || m.startText.Get().empty()) return;
    HolidayYmd start;
    int hour = 0, minute = 0;
    std::string startTime, endTime;
    if (!ParseEditorDateTime(m.startText.Get(), start, hour, minute) || !BuildDraftTimes(startTime, &endTime)) return;

    UpdateCustomRecurrenceState();
    halvo_sipcall_app::HolidayHourDraft draft;
    draft.startTime = startTime;
    draft.endTime = endTime;
    draft.allDay = IsTicked(allDayCheck);
    draft.description = name;
    draft.recurrence = BuildHolidayRecurrence(start);

    const bool editing = m.isEditing.Get();
    std::string id = holidayId.Get();
    if (editing) {
        // Editing goes by the id of the model's entry, with holidayId as the fallback. Without
        // either, an update has no target, so the save stops before savePending is set and Save
        // stays usable.
        if (!m.editingEntry.id.empty()) id = m.editingEntry.id;
        if (id.empty()) {
            m.ShowSaveFailedAlert(0, {});
            return;
        }
    }
    halvo_sipcall_app::HolidayHourCheckParams check;
    check.holidayHourId = id;
    check.draft = draft;
    // Both requests carry the same id and draft, so what is checked is also what an update would
    // save.
    halvo_sipcall_app::HolidayHourUpdateParams update;
    update.holidayHourId = id;
    update.draft = draft;

    // One check at a time: Save waits for this one's answer.
    savePending.Set(true);
    // Both flags are set before the call, so an answer arriving within CheckThenSave itself finds
    // the pending state in place to clear.
    saveEnabled.Set(false);
    // The lambda takes a plain number and not this, since the dialog can be gone when the answer
    // comes.
    const int opening = editorOpening;
    m.CheckThenSave(check, editing, draft, update, [opening](bool saved) { OnSaveAnswered(opening, saved); });
}
