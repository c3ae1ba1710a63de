#pragma once
// The forward dialogs of a routing type: to another extension (dialog type
// 4), to an external contact (5) and to an external number (6).
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_forward_contact_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_forward_extension_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_forward_number_dialog.h"
