#pragma once
// The holiday dialogs the phone model hosts: the list of holidays (dialog
// type 8), the editor of one holiday (9), the confirmation before a holiday
// is deleted (10) and a holiday alert (11).
//
// Shell: each takes what the dialog hosting hands it and shows its texts with
// a button that closes it; listing, editing and deleting come with the
// holiday screens.
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

class SettingHolidayHoursDialog : public hui::CustomView<SettingHolidayHoursDialog> {
public:
    explicit SettingHolidayHoursDialog(hui::Bind<std::vector<hui::any>> list) : entries(std::move(list)) {}
    hui::View Build() override;

    hui::Bind<std::vector<hui::any>> entries;  // the holiday UI model's entries
};

class SettingHolidayHoursEditorDialog : public hui::CustomView<SettingHolidayHoursEditorDialog> {
public:
    hui::View Build() override;
};

class SettingHolidayHoursDeleteDialog : public hui::CustomView<SettingHolidayHoursDeleteDialog> {
public:
    SettingHolidayHoursDeleteDialog(std::string id, std::string text) : holidayId(std::move(id)), message(std::move(text)) {}
    hui::View Build() override;

    hui::State<std::string> holidayId;
    hui::State<std::string> message;
};

class SettingHolidayHoursAlertDialog : public hui::CustomView<SettingHolidayHoursAlertDialog> {
public:
    SettingHolidayHoursAlertDialog(std::string titleText, std::string text)
        : title(std::move(titleText)), message(std::move(text)) {}
    hui::View Build() override;

    hui::State<std::string> title;
    hui::State<std::string> message;
};
