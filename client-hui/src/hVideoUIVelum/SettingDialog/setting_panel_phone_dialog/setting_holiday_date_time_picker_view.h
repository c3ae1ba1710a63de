#pragma once
// The holiday editor's calendar popup: one month of day buttons, hour and
// minute columns unless the holiday is all day or the date ends a
// recurrence, and OK and Cancel. Nothing reaches the holiday model before
// OK, which writes the picked value as text and closes the popup.
#include <functional>
#include <string>
#include <vector>

#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_ymd.h"

// Dates before this one cannot be picked; months before its month cannot be
// navigated to. A service may refuse earlier dates.
inline constexpr HolidayYmd kHolidayPickerFloor{2019, 1, 22};

struct HolidayDayCell {
    std::string label;  // the day number; empty for a blank cell
    HolidayYmd ymd;     // all zero for a blank cell
    bool empty = false;
    bool selected = false;
    bool disabled = false;
    bool operator==(const HolidayDayCell&) const = default;
};

struct HolidayWeekRow {
    HolidayDayCell days[7];  // Sunday first
    bool operator==(const HolidayWeekRow&) const = default;
};

struct HolidayTimeCell {
    int value = 0;  // hour 0..23 or minute 0..59
    bool selected = false;
    bool operator==(const HolidayTimeCell&) const = default;
};

// What the picker writes on OK.
enum HolidayPickerTarget : unsigned {
    kHolidayPickerStart = 0,
    kHolidayPickerEnd = 1,
    kHolidayPickerRecurrenceEnd = 2,
};

class SettingHolidayDateTimePickerView : public hui::CustomView<SettingHolidayDateTimePickerView> {
public:
    // Opens on the model's text for the target (today and now when it cannot
    // be read). onClose closes the popup; it may be empty.
    SettingHolidayDateTimePickerView(unsigned target, std::function<void()> onClose);
    hui::View Build() override;

    // The grid and title of visibleMonth, marking selectedDate.
    void RebuildMonth();
    // timeText and the hour and minute cells from hour and minute.
    void RebuildTimeLists();
    // Steps the visible month; a step back before the floor's month does nothing.
    void StepMonth(int months);
    bool CanStepMonth(int months) const;
    // A day the user picked; days before the floor are ignored.
    void PickDay(const HolidayYmd& ymd);
    void PickHour(int value);
    void PickMinute(int value);
    // Writes the picked value into the model and closes; false (and the
    // popup stays) when the selected date is invalid or before the floor.
    bool Confirm();
    void Cancel();
    // Whether the popup shows the time columns (the model's editingAllDay now).
    bool ShowsTime() const;

    unsigned target = 0;
    std::function<void()> onClose;
    hui::State<HolidayYmd> visibleMonth;
    hui::State<HolidayYmd> selectedDate;
    hui::State<std::string> monthTitle;
    hui::State<std::vector<HolidayWeekRow>> weeks;
    hui::State<int> hour{0};
    hui::State<int> minute{0};
    hui::State<std::vector<HolidayTimeCell>> hourCells;
    hui::State<std::vector<HolidayTimeCell>> minuteCells;
    hui::State<std::string> timeText{std::string("00:00")};
};

// One position of the month grid: an empty square for a blank cell, else a
// day button that passes its date to onClick while it is not disabled.
class SettingHolidayDayCellView : public hui::CustomView<SettingHolidayDayCellView> {
public:
    SettingHolidayDayCellView(const HolidayDayCell& cell, std::function<void(const HolidayYmd&)> onClick);
    hui::View Build() override;

    HolidayDayCell cell;
    std::function<void(const HolidayYmd&)> onClick;
};

// The accessibility name of a day cell: the locale's long date, then
// ", selected" or ", not selected"; the bare label before year 1.
std::string HolidayDayCellAccessibilityName(const HolidayDayCell& cell);
