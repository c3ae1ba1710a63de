#pragma once
// The holiday dialogs the phone model hosts: the list of holidays (dialog
// type 8), the editor of one holiday (9), the confirmation before a holiday
// is deleted (10) and a holiday alert (11).
//
// The editor is declared in setting_holiday_hours_editor_dialog.h.
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_entries.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_editor_dialog.h"

// The holidays with Add (up to 100), Edit, Delete and Close.
class SettingHolidayHoursDialog : public hui::CustomView<SettingHolidayHoursDialog> {
public:
    explicit SettingHolidayHoursDialog(hui::Bind<std::vector<HolidayHoursEntry>> list) : entries(std::move(list)) {}
    hui::View Build() override;

    hui::Bind<std::vector<HolidayHoursEntry>> entries;  // the holiday UI model's entries

private:
    struct Row {
        HolidayHoursEntry entry;
        bool divider = false;
        bool operator==(const Row&) const = default;
    };
    // The rows, each knowing whether it is the last, from the list.
    void UpdateRows(const std::vector<HolidayHoursEntry>& list);

    hui::State<std::vector<Row>> rows_;
    bool callbacksRegistered_ = false;
};


// Asks before a holiday is deleted; Delete closes it, then removes the holiday.
class SettingHolidayHoursDeleteDialog : public hui::CustomView<SettingHolidayHoursDeleteDialog> {
public:
    SettingHolidayHoursDeleteDialog(std::string id, std::string text) : holidayId(std::move(id)), message(std::move(text)) {}
    hui::View Build() override;

    hui::State<std::string> holidayId;
    hui::State<std::string> message;
};

// A title, a message and OK, for the conflict and failure alerts.
class SettingHolidayHoursAlertDialog : public hui::CustomView<SettingHolidayHoursAlertDialog> {
public:
    SettingHolidayHoursAlertDialog(std::string titleText, std::string text)
        : title(std::move(titleText)), message(std::move(text)) {}
    hui::View Build() override;

    hui::State<std::string> title;
    hui::State<std::string> message;
};
