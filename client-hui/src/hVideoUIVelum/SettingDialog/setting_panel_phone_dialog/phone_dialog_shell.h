#pragma once
// The least content of a phone dialog that is still a shell: its title (also
// given to the dialog's window when set), its texts and, when asked, a button
// that closes the dialog's type.
#include <string>
#include <vector>

#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_dialog_type.h"

struct PhoneDialogShellOptions {
    bool setWindowTitle = true;
    std::vector<std::string> texts;  // shown under the title
    std::string closeText;           // "" for no close button
};

hui::View PhoneDialogShell(hui::DialogType type, const std::string& title, const std::string& id,
                           const PhoneDialogShellOptions& options = {});
