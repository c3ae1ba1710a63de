#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_business_hours_dialogs.h"

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_shell.h"

hui::View SettingBusinessHoursDialog::Build() {
    PhoneDialogShellOptions options;
    options.setWindowTitle = false;
    options.closeText = hResString::LoadResString("Cancel");
    return PhoneDialogShell(hui::kDialogBusinessHours, hResString::LoadResString("LN_HUIST_Business_Hours_917148"),
                            "businessHoursDialog", options);
}

hui::View SettingCheckBusinessHoursConflictDialog::Build() {
    PhoneDialogShellOptions options;
    options.setWindowTitle = false;  // the window keeps the product name
    options.closeText = hResString::LoadResString("Cancel");
    return PhoneDialogShell(hui::kDialogBusinessHoursConflict,
                            hResString::LoadResString("LN_HUIST_Break_Hours_Conflict_819462"),
                            "businessHoursConflictDialog", options);
}
