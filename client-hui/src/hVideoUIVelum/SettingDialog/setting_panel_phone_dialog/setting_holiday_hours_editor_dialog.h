#pragma once
// The editor of one holiday (dialog type 9): its name, start and end, the
// all-day and recurring boxes, the recurrence pattern and the custom
// recurrence (frequency, interval, weekdays, day or nth weekday, month, end),
// prepared from the holiday UI model when the dialog is made.
//
// Build lays the controls out and, the first time, installs the change
// handlers on the editor's states and the model's picker revision. Each state
// handle removes what it installed when the editor goes, so a closed editor
// leaves nothing behind on the model's states.
#include <array>
#include <ctime>
#include <list>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_messages.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_ymd.h"

// The rows of the recurrence-pattern drop-down.
enum HolidayPatternKind : int {
    kHolidayPatternNone = -1,
    kHolidayPatternDaily = 0,
    kHolidayPatternWeeklyOnWeekday = 1,
    kHolidayPatternMonthlyOnNth = 2,
    kHolidayPatternMonthlyOnLast = 3,
    kHolidayPatternYearlyOnDate = 4,
    kHolidayPatternYearlyOnNth = 5,
    kHolidayPatternYearlyOnLast = 6,
    kHolidayPatternEveryWeekday = 7,
    kHolidayPatternCustom = 8,
};

// The date the end of a recurrence is counted from: for frequency 0 the end
// date when valid, else the start date when valid, else the end as read; for
// the others the start date when valid, else the end as read.
HolidayYmd ResolvePickerYmd(int frequency, const std::string& startText, const std::string& endText);
// base + 30 days, 91 days, 12 months or 60 months by frequency (12 months for
// any other); {0, 0, 0} for a base with invalid fields.
HolidayYmd DefaultRecurrenceEndYmd(const HolidayYmd& base, int frequency);
// 30, 13, 12, 5 by frequency; 10 for any other.
int DefaultHolidayOccurrenceCount(int frequency);
// The text without blanks, tabs, carriage returns and line feeds at either end.
std::string TrimHolidayName(const std::string& text);
// The local time of an editor date text (a valid date, optionally a time);
// all day: 00:00:00, or 23:59:59 for an end, in standard time.
bool HolidayTextToTime(const std::string& text, bool allDay, bool isEnd, time_t& out);

class SettingHolidayHoursEditorDialog : public hui::CustomView<SettingHolidayHoursEditorDialog> {
public:
    using Status = hui::State<hui::Checkbox::Status>;
    using Options = hui::State<std::list<std::string>>;

    SettingHolidayHoursEditorDialog();
    hui::View Build() override;

    bool callbacksRegistered = false;
    bool isEditing = false;
    hui::State<std::string> holidayId;
    hui::State<std::string> titleText{std::string("Add new holiday")};
    hui::State<std::string> holidayName;
    hui::State<std::string> startButtonText;
    hui::State<std::string> endButtonText;
    hui::Bind<std::string> durationLabel;  // the model's durationText
    hui::State<bool> durationVisible{false};
    hui::Bind<int> pickerRevisionBinding;  // the model's pickerRevision
    hui::State<int> patternIndex{-1};
    Options patternOptions;
    std::vector<int> patternKinds;
    int initialPatternKind = kHolidayPatternNone;
    hui::State<bool> recurrenceVisible{false};
    hui::State<bool> customVisible{false};
    hui::State<bool> weekdaysVisible{false};
    hui::State<bool> onDayVisible{false};
    hui::State<bool> monthVisible{false};
    hui::State<int> frequency{0};
    Options frequencyOptions;
    hui::State<std::string> intervalText{std::string("1")};
    hui::State<int> intervalMin{1};
    hui::State<int> intervalMax{9999};
    hui::State<bool> intervalError{false};
    hui::State<bool> dateErrorVisible{false};
    hui::State<std::string> dateErrorText;
    hui::State<bool> patternErrorVisible{false};
    hui::State<std::string> patternErrorText;
    hui::State<std::string> unitText{std::string("days")};
    hui::State<int> endsChoice{0};
    Options endsOptions;
    hui::State<bool> untilVisible{false};
    hui::State<bool> countVisible{false};
    hui::State<std::string> untilButtonText;
    hui::State<std::string> countText{std::string("10")};
    hui::State<std::string> summaryText;
    hui::State<bool> summaryVisible{false};
    std::array<Status, 7> weekdayChecks;  // Sunday first
    hui::State<int> onMode{0};
    hui::State<bool> onDayEnabled{true};
    hui::State<bool> onTheEnabled{false};
    hui::State<int> dayIndex{0};
    Options dayOptions;
    hui::State<int> nthIndex{0};
    Options nthOptions;
    hui::State<int> weekdayIndex{0};
    Options weekdayOptions;
    hui::State<int> monthIndex{0};
    Options monthOptions;
    Status allDayCheck{hui::Checkbox::Status(0)};
    Status recurringCheck{hui::Checkbox::Status(0)};
    hui::State<bool> saveEnabled{false};
    // From a click on Save until its answer: Save stays disabled.
    hui::State<bool> savePending{false};
    // This editor's number from the model; a save's answer acts only on the
    // editor open with the same number.
    int editorOpening = TakeEditorOpening();

    // The update operations, in the least form the set-up needs.
    void UpdateRecurrencePatternOptions();
    void AddPatternOption(int kind, const std::string& text);
    void UpdateCustomRecurrenceState();
    void UpdateOnDayOptions();
    void UpdateRecurrenceEndState();
    void OnRecurringChanged();
    void ValidateEditor();
    // The Save button: checks, then creates or updates through the model.
    void SaveEditor();
    void UpdateCustomRecurrenceText();
    void SetRecurrenceSummary(const std::string& text);
    // The draft's start and end texts from the model's; false without a start.
    bool BuildDraftTimes(std::string& startTime, std::string* endTime) const;
    // The end of a recurrence on that date, at the holiday's time of day.
    std::string FormatRecurrenceUntilTime(const HolidayYmd& until) const;
    halvo_sipcall_app::HolidayRecurrence BuildHolidayRecurrence(const HolidayYmd& start) const;
    void RefreshDateTimeTexts();
    int GetSelectedPatternKind() const;
    bool IsCustomRecurrence() const;
    // The number at the start of the interval text, 0 when there is none.
    int GetIntervalValue() const;
    // The number at the start of the count text: 0 below 1 or unreadable, at most 730.
    int GetOccurrenceCount() const;
    // The default end of the recurrence into the model's picked date; kept
    // when the user ends on a date, unless forced.
    void EnsureDefaultRecurrenceEnd(bool force);
    // The reactions to a new frequency and a new end choice, and the edits of
    // the interval and count inputs.
    void OnFrequencyChanged();
    void OnEndsChoiceChanged();
    void OnIntervalEdited(const std::string& text);
    void OnCountEdited(const std::string& text);
    // The text unchanged, or its date alone when dateOnly and it has one.
    static std::string DateTextForButton(const std::string& text, bool dateOnly);

private:
    static int TakeEditorOpening();
    // Seeds the recurrence controls from the holiday's own recurrence.
    void SeedRecurrenceControls(const HolidayYmd& start);
    void RegisterCallbacks();
    hui::View BuildCustomRecurrence();
};
