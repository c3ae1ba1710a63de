#pragma once
// The main screen of the phone settings page: the phone sections in their
// fixed order, the first four in cards, each shown by its model flag.
#include <hUI/view.h>

class SettingPhoneBasicView : public hui::CustomView<SettingPhoneBasicView> {
public:
    hui::View Build() override;
};
