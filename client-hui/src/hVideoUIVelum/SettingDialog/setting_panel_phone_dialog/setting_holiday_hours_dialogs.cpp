#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_dialogs.h"

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_holiday_hours_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_strings.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_shell.h"

namespace {

PhoneDialogShellOptions Closable(std::size_t closeSlot, std::vector<std::string> texts = {}) {
    PhoneDialogShellOptions options;
    options.setWindowTitle = false;  // the hosting titles these windows
    options.texts = std::move(texts);
    options.closeText = GetHolidayHoursStrings()[closeSlot];
    return options;
}

}  // namespace

hui::View SettingHolidayHoursDialog::Build() {
    return PhoneDialogShell(hui::kDialogHolidayHours, GetHolidayHoursStrings()[kHolidayStrHolidayHours],
                            "holidayHoursDialog", Closable(kHolidayStrClose));
}

hui::View SettingHolidayHoursEditorDialog::Build() {
    const auto& strings = GetHolidayHoursStrings();
    const bool editing = HolidayHoursUiDataModel::GetInstance().isEditing.Get();
    const std::string& title = strings[editing ? kHolidayStrEditHoliday : kHolidayStrAddNewHoliday];
    return PhoneDialogShell(hui::kDialogHolidayHoursEditor, title, "holidayEditorDialog", Closable(kHolidayStrCancel));
}

hui::View SettingHolidayHoursDeleteDialog::Build() {
    return PhoneDialogShell(hui::kDialogHolidayHoursDelete, GetHolidayHoursStrings()[kHolidayStrDeleteHoliday],
                            "holidayDeleteDialog", Closable(kHolidayStrCancel, {message.Get()}));
}

hui::View SettingHolidayHoursAlertDialog::Build() {
    return PhoneDialogShell(hui::kDialogHolidayHoursAlert, title.Get(), "holidayAlertDialog",
                            Closable(kHolidayStrOk, {message.Get()}));
}
