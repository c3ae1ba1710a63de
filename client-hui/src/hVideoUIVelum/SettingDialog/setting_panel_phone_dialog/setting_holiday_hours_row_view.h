#pragma once
// One holiday in the holiday list: its name (with an "ended" badge), Edit and
// Delete or the "set by admin" badge, its dates with the duration, its rule,
// and a divider below all but the last.
#include <functional>

#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_entries.h"

class SettingHolidayHoursRowView : public hui::CustomView<SettingHolidayHoursRowView> {
public:
    using Action = std::function<void(const HolidayHoursEntry&)>;
    SettingHolidayHoursRowView(HolidayHoursEntry shown, bool divider, Action edit, Action remove)
        : entry(std::move(shown)), showDivider(divider), onEdit(std::move(edit)), onDelete(std::move(remove)) {}
    hui::View Build() override;

    HolidayHoursEntry entry;
    bool showDivider = false;
    Action onEdit;
    Action onDelete;
};

// "2026-01-05 09:30" from a stored date-time or bare date (00:00); "" when
// unreadable. Seconds are dropped.
std::string NormalizeHolidayDraftTime(const std::string& text);
