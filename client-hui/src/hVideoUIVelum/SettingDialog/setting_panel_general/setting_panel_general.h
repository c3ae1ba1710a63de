#pragma once
// The general page of the settings window. The host constructs a
// SettingPanelGeneral and calls Build(); the page shows its main view or,
// while the general model's versionsPageShown is true, the versions sub-page.
#include "hVideoUIVelum/SettingDialog/setting_panel_general/setting_panel_general_fields.h"
