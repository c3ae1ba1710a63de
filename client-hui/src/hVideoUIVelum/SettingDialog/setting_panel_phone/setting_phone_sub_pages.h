#pragma once
// The text-message auto-reply page and the phone-audio page.
//
// Shell: each shows its title and its back control until the page itself is
// built; the back controls leave the page as the finished pages do.
#include <hUI/view.h>

class SettingPhoneSmsAutoReplyView : public hui::CustomView<SettingPhoneSmsAutoReplyView> {
public:
    hui::View Build() override;
};

class SettingPhoneAudioDetailView : public hui::CustomView<SettingPhoneAudioDetailView> {
public:
    hui::View Build() override;
};
