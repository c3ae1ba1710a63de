#pragma once
// The account page of the settings window: the user's avatar placeholder in a
// framed box. It reads nothing from the host.
#include <string>

#include <hUI/view.h>

class SettingPanelMyAccount : public hui::CustomView<SettingPanelMyAccount> {
public:
    SettingPanelMyAccount();

    hui::View Build() override;

    // Sample texts; the page does not show them yet.
    std::string userName;
    std::string planName;
};
