#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_date_time_picker_view.h"

#include <utility>

SettingHolidayDateTimePickerView::SettingHolidayDateTimePickerView(unsigned target, std::function<void()> onClose)
    : target(target), onClose(std::move(onClose)) {}

hui::View SettingHolidayDateTimePickerView::Build() { return hui::View(); }
void SettingHolidayDateTimePickerView::RebuildMonth() {}
void SettingHolidayDateTimePickerView::RebuildTimeLists() {}
void SettingHolidayDateTimePickerView::StepMonth(int) {}
bool SettingHolidayDateTimePickerView::CanStepMonth(int) const { return true; }
void SettingHolidayDateTimePickerView::PickDay(const HolidayYmd&) {}
void SettingHolidayDateTimePickerView::PickHour(int) {}
void SettingHolidayDateTimePickerView::PickMinute(int) {}
bool SettingHolidayDateTimePickerView::Confirm() { return false; }
void SettingHolidayDateTimePickerView::Cancel() {}
bool SettingHolidayDateTimePickerView::ShowsTime() const { return false; }

SettingHolidayDayCellView::SettingHolidayDayCellView(const HolidayDayCell& cell,
                                                     std::function<void(const HolidayYmd&)> onClick)
    : cell(cell), onClick(std::move(onClick)) {}

hui::View SettingHolidayDayCellView::Build() { return hui::View(); }

std::string HolidayDayCellAccessibilityName(const HolidayDayCell& cell) { return cell.label; }
