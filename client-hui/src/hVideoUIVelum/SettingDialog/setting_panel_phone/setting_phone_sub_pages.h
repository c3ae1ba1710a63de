#pragma once
// The phone-audio page.
//
// Shell: it shows its title and its back control until the page itself is
// built; the back control leaves the page as the finished page does.
#include <hUI/view.h>

class SettingPhoneAudioDetailView : public hui::CustomView<SettingPhoneAudioDetailView> {
public:
    hui::View Build() override;
};
