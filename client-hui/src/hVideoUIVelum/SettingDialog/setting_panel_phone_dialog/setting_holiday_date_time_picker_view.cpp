/*
 * Shows a month grid, with hour and minute lists where a time is wanted, and writes the choice to
 * the holiday hours model as start, end or recurrence end. The constructor chooses a starting text
 * by target, parses it into day, hour and minute, and builds the first cells. After that a pick or
 * a month step changes the state and rebuilds the grid or the time lists from it, while Build
 * binds the views to the results. The model is written only in Confirm, which then calls onClose;
 * Cancel calls onClose alone. PickDay, Confirm and the backward month steps all respect the same
 * earliest date.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_date_time_picker_view.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <hUI/controls.h>
#include <hUI/tokens.h>
#include <vekbase/time.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_strings.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_texts.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h"

namespace {

// Navigation names, in the order of the buttons.
constexpr std::size_t kPreviousYearSlot = 65;
constexpr std::size_t kPreviousMonthSlot = 66;
constexpr std::size_t kNextMonthSlot = 67;
constexpr std::size_t kNextYearSlot = 68;

// The widths depend on each other: seven cells of 40 with six gaps of 4 make 304, and so do the
// header's parts of 64, 168 and 64 with two gaps of 4. Change one and the others must follow.
constexpr float kCalendarWidth = 304;
constexpr float kCellSide = 40;
constexpr float kTimeColumnWidth = 160;

// Year decides first, then month, then day. The floor date itself is not before the floor and can
// be picked.
bool IsBeforeFloor(const HolidayYmd& d) {
    const HolidayYmd& f = kHolidayPickerFloor;
    if (d.year != f.year) return d.year < f.year;
    if (d.month != f.month) return d.month < f.month;
    return d.day < f.day;
}

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps a month outside 1 to 12 from indexing past the table.
    if (month < 1 || month > 12) return 30;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The month stepping of the holiday date records, on the first of a month.
HolidayYmd StepFirstOfMonth(const HolidayYmd& first, int months) {
    // Counting months from zero makes the year carry by itself: January 2025 less one month is
    // 2025 * 12 + 0 - 1 = 24299, which divides into year 2024 and remainder 11, December. The day
    // is set to 1, so no step can land on a day the new month lacks.
    const long long index = static_cast<long long>(first.year) * 12 + (first.month - 1) + months;
    return HolidayYmd{static_cast<int>(index / 12), static_cast<int>(index % 12) + 1, 1};
}

std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::string TimeCellName(const HolidayTimeCell& cell, const char* unit) {
    // The value 5 with unit "hour" reads "05 hour, selected" when chosen and "05 hour" otherwise.
    return TwoDigits(cell.value) + " " + unit + (cell.selected ? ", selected" : "");
}

// A cell's position equals its value, 0 to count - 1. A selected value outside that range marks no
// cell.
std::vector<HolidayTimeCell> TimeCells(int count, int selected) {
    std::vector<HolidayTimeCell> cells;
    cells.reserve(static_cast<std::size_t>(count));
    for (int v = 0; v < count; ++v) cells.push_back(HolidayTimeCell{v, v == selected});
    return cells;
}

// Width, minimum and maximum width all set.
template <class V>
V& FixedWidth(V& view, float width) {
    // Changes the caller's view in place and returns a reference to it, so it takes a named view
    // and not a temporary.
    return view.width(width).minWidth(width).maxWidth(width);
}

}  // namespace

SettingHolidayDateTimePickerView::SettingHolidayDateTimePickerView(unsigned target, std::function<void()> onClose)
    : target(target), onClose(std::move(onClose)) {
    HolidayHoursUiDataModel& model = HolidayHoursUiDataModel::GetInstance();
    const std::string& start = model.startText.Get();
    const std::string& end = model.endText.Get();
    // An end that is still empty opens on the start. A recurrence end tries its own date first,
    // then the end, then the start.
    std::string text = start;
    if (target == kHolidayPickerEnd) {
        text = end.empty() ? start : end;
    } else if (target == kHolidayPickerRecurrenceEnd) {
        const std::string& until = model.pickerDate.Get();
        text = !until.empty() ? until : !end.empty() ? end : start;
    }
    HolidayYmd date;
    int h = 0, m = 0;
    // Empty or unreadable text falls back to the current local date and time.
    if (!ParseEditorDateTime(text, date, h, m)) {
        const Vek::LocalDateTime now = Vek::WallClock::LocalTime();
        date = HolidayYmd{now.year, now.month, now.day};
        h = now.hour;
        m = now.minute;
    }
    selectedDate.Set(date);
    // Parsed values are clamped so that one cell in each time list is always marked.
    hour.Set(std::clamp(h, 0, 23));
    minute.Set(std::clamp(m, 0, 59));
    visibleMonth.Set(HolidayYmd{date.year, date.month, 1});
    // Both rebuilds read the states set above, so they have to come last.
    RebuildMonth();
    RebuildTimeLists();
}

void SettingHolidayDateTimePickerView::RebuildMonth() {
    const HolidayYmd month = visibleMonth.Get();
    const HolidayYmd selected = selectedDate.Get();
    const bool hasSelection = IsValidYmdFields(selected);
    std::vector<HolidayDayCell> cells;
    std::string title;
    // An invalid month leaves no cells, so the grid gets no rows and the title is empty.
    if (IsValidYmdFields(month)) {
        title = FormatHolidayMonthTitle(month.year, month.month);
        // Blank cells push the first day into its weekday column. If the first falls on weekday 3,
        // three blanks and 31 days make 34 cells, which the padding below brings to 35, five full
        // rows.
        cells.resize(static_cast<std::size_t>(GetWeekdayOfYmd(month)));
        const int days = DaysInMonth(month.year, month.month);
        for (int d = 1; d <= days; ++d) {
            HolidayDayCell cell;
            cell.label = std::to_string(d);
            cell.ymd = HolidayYmd{month.year, month.month, d};
            cell.selected = hasSelection && selected == cell.ymd;
            // A day before the floor is disabled unless it is the current selection; PickDay and
            // Confirm turn such a day down either way.
            cell.disabled = IsBeforeFloor(cell.ymd) && !cell.selected;
            cells.push_back(std::move(cell));
        }
    }
    // The leading cells made by resize have no label, which tells them from real days; the mark
    // makes the cell view draw a blank.
    for (auto& cell : cells)
        if (cell.label.empty()) cell.empty = true;
    while (cells.size() % 7 != 0) cells.push_back(HolidayDayCell{std::string(), HolidayYmd{}, true, false, false});
    // The padding made the count a multiple of 7, so i / 7 stays inside rows: cell 10 goes to row
    // 1, column 3.
    std::vector<HolidayWeekRow> rows(cells.size() / 7);
    for (std::size_t i = 0; i < cells.size(); ++i) rows[i / 7].days[i % 7] = cells[i];
    weeks.Set(std::move(rows));
    monthTitle.Set(std::move(title));
}

// The selected mark is stored in the cells, so both lists are made anew after a change of hour or
// minute. Hour 9 and minute 5 give the text "09:05".
void SettingHolidayDateTimePickerView::RebuildTimeLists() {
    timeText.Set(TwoDigits(hour.Get()) + ":" + TwoDigits(minute.Get()));
    hourCells.Set(TimeCells(24, hour.Get()));
    minuteCells.Set(TimeCells(60, minute.Get()));
}

// Forward steps are always allowed. A backward step is judged by the target month with the floor's
// own day number, so the floor's month can still be reached even if the floor is not on the first.
// A year step that would pass the floor is refused, not shortened.
bool SettingHolidayDateTimePickerView::CanStepMonth(int months) const {
    if (months >= 0) return true;
    const HolidayYmd to = StepFirstOfMonth(visibleMonth.Get(), months);
    return !IsBeforeFloor(HolidayYmd{to.year, to.month, kHolidayPickerFloor.day});
}

void SettingHolidayDateTimePickerView::StepMonth(int months) {
    if (!CanStepMonth(months)) return;
    // Only the shown month moves. The selected day stays, and Confirm still uses it while another
    // month is in view.
    visibleMonth.Set(StepFirstOfMonth(visibleMonth.Get(), months));
    RebuildMonth();
}

void SettingHolidayDateTimePickerView::PickDay(const HolidayYmd& ymd) {
    if (!IsValidYmdFields(ymd) || IsBeforeFloor(ymd)) return;
    selectedDate.Set(ymd);
    const HolidayYmd month = visibleMonth.Get();
    // The shown month follows the picked day. Grid cells carry dates of the shown month, so this
    // matters to a caller that passes some other date.
    if (ymd.year != month.year || ymd.month != month.month) visibleMonth.Set(HolidayYmd{ymd.year, ymd.month, 1});
    RebuildMonth();
}

void SettingHolidayDateTimePickerView::PickHour(int value) {
    // Out-of-range values are pulled in, not refused: 24 becomes 23.
    hour.Set(std::clamp(value, 0, 23));
    RebuildTimeLists();
}

void SettingHolidayDateTimePickerView::PickMinute(int value) {
    minute.Set(std::clamp(value, 0, 59));
    RebuildTimeLists();
}

// A recurrence end and an all-day entry have a date only. Build uses this for the layout and
// Confirm for the text format, so both must go by the same rule.
bool SettingHolidayDateTimePickerView::ShowsTime() const {
    return target != kHolidayPickerRecurrenceEnd && !HolidayHoursUiDataModel::GetInstance().editingAllDay;
}

// On an invalid or too early date it returns false with the model untouched and the popup still
// open.
bool SettingHolidayDateTimePickerView::Confirm() {
    const HolidayYmd date = selectedDate.Get();
    if (!IsValidYmdFields(date) || IsBeforeFloor(date)) return false;
    HolidayHoursUiDataModel& model = HolidayHoursUiDataModel::GetInstance();
    if (ShowsTime()) {
        // Room for the worst case: five ints of up to 11 characters, four separators and the
        // closing zero make 60. A usual result is "2025-03-07 09:05".
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d", date.year, date.month, date.day, hour.Get(),
                      minute.Get());
        // ShowsTime has ruled out the recurrence end here, so a target other than start is handled
        // as the end.
        if (target == kHolidayPickerStart)
            model.SetStartText(buffer);
        else
            model.SetEndText(buffer);
    } else {
        const std::string text = FormatHolidayYmd(date);
        if (target == kHolidayPickerStart)
            model.SetStartText(text);
        else if (target == kHolidayPickerRecurrenceEnd)
            model.SetPickerSelectedDate(text);
        else
            model.SetEndText(text);
    }
    // The close may destroy this view: copy the callback out first.
    if (auto close = onClose) close();
    return true;
}

void SettingHolidayDateTimePickerView::Cancel() {
    // Copied before the call for the same reason as in Confirm; an empty callback is skipped.
    if (auto close = onClose) close();
}

hui::View SettingHolidayDateTimePickerView::Build() {
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    const bool withTime = ShowsTime();

    // nav holds the strings by reference and is used only while Build runs; the click handler it
    // installs keeps just this and the step.
    auto nav = [this, &s](const char* icon, std::size_t slot, int months, const char* id) {
        hui::IconButton button{std::string(icon)};
        button.style(hui::IconButton::pageIcon).buttonSize(hui::IconButton::pageIconSize).id(id).accessibilityName(s[slot]).onClick([this, months] { StepMonth(months); });
        // Only the backward buttons need an enabled rule, since CanStepMonth never refuses a
        // forward step.
        if (months < 0) button.enabled(hui::Calc<bool>([this, months] {
            visibleMonth.Get();
            return CanStepMonth(months);
        }));
        return button;
    };
    auto back = hui::HorizontalStack{nav("_VelumIcon_ChevronLeftDoubleArrowSmall", kPreviousYearSlot, -12,
                                         "holiday_picker_previous_year"),
                                     nav("_VelumIcon_ChevronLeftSmall", kPreviousMonthSlot, -1,
                                         "holiday_picker_previous_month")}
                    .spacing(2)
                    .alignment(Layout::Alignment::leading);
    auto forward = hui::HorizontalStack{nav("_VelumIcon_ChevronRightSmall", kNextMonthSlot, 1,
                                            "holiday_picker_next_month"),
                                        nav("_VelumIcon_ChevronRightDoubleArrowSmall", kNextYearSlot, 12,
                                            "holiday_picker_next_year")}
                       .spacing(2)
                       .alignment(Layout::Alignment::trailing);
    auto title = hui::Text(monthTitle).typography(hui::Text::body).textAlign(hui::Text::centredText).id("holiday_picker_title");
    auto header = hui::HorizontalStack{FixedWidth(back, 64), FixedWidth(title, 168), FixedWidth(forward, 64)}
                      .spacing(4)
                      .alignItems(Layout::Alignment::centred)
                      .width(kCalendarWidth);

    hui::HorizontalStack weekdays;
    // Column w must stand for the same weekday as the value w from GetWeekdayOfYmd, because
    // RebuildMonth places the first of the month by that value.
    for (int w = 0; w < 7; ++w) {
        auto name = hui::Text(GetWeekdayName(w, 2)).typography(hui::Text::smallCaption).textAlign(hui::Text::centredText);
        weekdays.add(FixedWidth(name, kCellSide));
    }
    weekdays.spacing(4).width(kCalendarWidth);

    auto pick = [this](const HolidayYmd& ymd) { PickDay(ymd); };
    // The row builder holds pick by value, so it does not depend on a local of Build when rows are
    // made again later.
    auto rows = hui::Loop(hui::TypedListModel<HolidayWeekRow>(weeks), [pick](const HolidayWeekRow& row) {
        hui::HorizontalStack days;
        for (const HolidayDayCell& cell : row.days) days.add(SettingHolidayDayCellView(cell, pick));
        return days.spacing(4).width(kCalendarWidth);
    });
    auto calendar = hui::VerticalStack{header, weekdays, rows}.spacing(8).width(kCalendarWidth);

    auto cancel = hui::BasicButton(s[kHolidayStrCancel])
                      .style(hui::BasicButton::secondary)
                      .buttonSize(hui::BasicButton::inlineButton)
                      .id("holiday_picker_cancel")
                      .accessibilityName(s[kHolidayStrCancel])
                      .onClick([this] { Cancel(); });
    auto ok = hui::BasicButton(s[kHolidayStrOk])
                  .style(hui::BasicButton::primary)
                  .buttonSize(hui::BasicButton::inlineButton)
                  .id("holiday_picker_ok")
                  .accessibilityName(s[kHolidayStrOk])
                  .onClick([this] { Confirm(); });
    // With the time lists the body is 480 wide: calendar 304, gap 16, time column 160.
    auto footer = hui::HorizontalStack{cancel, ok}.spacing(8).alignment(Layout::Alignment::trailing).width(withTime ? 480.f : kCalendarWidth);

    hui::VerticalStack popup;
    if (withTime) {
        auto column = [](hui::State<std::vector<HolidayTimeCell>> cells, const char* unit, const char* idPrefix,
                         std::function<void(int)> onPick) {
            auto loop = hui::Loop(hui::TypedListModel<HolidayTimeCell>(cells),
                                  [unit, idPrefix, onPick](const HolidayTimeCell& cell) {
                                      // The label is padded but the id is not: hour 7 shows "07"
                                      // under "holiday_picker_hour_7". The click handler copies
                                      // the value and so does not rely on the cell reference.
                                      return hui::BasicButton(TwoDigits(cell.value))
                                          .style(cell.selected ? hui::BasicButton::primary : hui::BasicButton::tertiary)
                                          .buttonSize(hui::BasicButton::dialogButton)
                                          .width(56)
                                          .minWidth(56)
                                          .maxWidth(56)
                                          .id(std::string(idPrefix) + std::to_string(cell.value))
                                          .accessibilityName(TimeCellName(cell, unit))
                                          .onClick([onPick, value = cell.value] { onPick(value); });
                                  });
            auto scroll = hui::ScrollView(hui::VerticalStack{loop}.spacing(2).width(56)).direction(hui::ScrollView::columnScroll);
            return FixedWidth(scroll, 76).height(260);
        };
        auto hours = column(hourCells, "hour", "holiday_picker_hour_", [this](int v) { PickHour(v); });
        auto minutes = column(minuteCells, "minute", "holiday_picker_minute_", [this](int v) { PickMinute(v); });
        auto time = hui::Text(timeText).typography(hui::Text::body).textAlign(hui::Text::centredText).width(kTimeColumnWidth).id(
            "holiday_picker_time");
        // Two scroll columns of 76 and the gap of 8 fill the time column's 160.
        auto lists = hui::HorizontalStack{hours, minutes}.spacing(8);
        auto timeColumn = hui::VerticalStack{time, FixedWidth(lists, kTimeColumnWidth)}.spacing(8);
        auto body = hui::HorizontalStack{calendar, FixedWidth(timeColumn, kTimeColumnWidth)}
                        .spacing(16)
                        .alignItems(Layout::Alignment::leading)
                        .width(480);
        popup = hui::VerticalStack{body, footer};
        // The body's 480 plus the padding of 16 on both sides; without the time lists, 304 plus 32
        // gives 336.
        FixedWidth(popup, 512);
    } else {
        popup = hui::VerticalStack{calendar, footer};
        FixedWidth(popup, 336);
    }
    return popup.spacing(8)
        .padding(16)
        .background(std::string(hui::fillDefault))
        .borderRadius(12)
        .border(std::string(hui::borderSubtleNeutral))
        .borderWidth(1)
        .id("holiday_picker");
}

SettingHolidayDayCellView::SettingHolidayDayCellView(const HolidayDayCell& cell,
                                                     std::function<void(const HolidayYmd&)> onClick)
    : cell(cell), onClick(std::move(onClick)) {}

hui::View SettingHolidayDayCellView::Build() {
    // A blank takes the full 40 by 40, so the days after it stay under their weekday.
    if (cell.empty) return hui::VerticalStack{}.size(kCellSide, kCellSide).id("holiday_picker_blank");
    auto button = hui::BasicButton(cell.label)
                      .style(cell.selected ? hui::BasicButton::primary : hui::BasicButton::tertiary)
                      .buttonSize(hui::BasicButton::dialogButton)
                      .enabled(!cell.disabled)
                      .height(kCellSide)
                      .id("holiday_picker_day_" + cell.label)
                      .accessibilityName(HolidayDayCellAccessibilityName(cell))
                      .onClick([this] {
                          if (cell.disabled || !onClick) return;
                          auto pick = onClick;  // the pick rebuilds the grid, and with it this cell
                          // PickDay takes a reference and reads it again after its first Set, when
                          // this cell may already be gone; the temporary copy lasts for the whole
                          // call.
                          pick(HolidayYmd(cell.ymd));
                      });
    return FixedWidth(button, kCellSide);
}

std::string HolidayDayCellAccessibilityName(const HolidayDayCell& cell) {
    // A cell without a real date has only its label to offer. Day cells state both conditions,
    // selected and not selected, where time cells mention only the first.
    if (cell.ymd.year < 1) return cell.label;
    return FormatHolidayDate(cell.ymd.year, cell.ymd.month, cell.ymd.day, true) +
           (cell.selected ? ", selected" : ", not selected");
}
