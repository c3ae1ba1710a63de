#pragma once
// One greeting picker row of the call-handling options: a title, a trigger
// showing the selected greeting that opens the greeting menu, and a
// play/pause button. The routing option view binds it to a greeting group of
// a routing type and supplies select, add and play.
#include <functional>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <host/sip_call_records.h>
#include <vekbase/vek_string.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_voicemail_dropdown.h"

class SettingPhoneGreetingDropdownView : public hui::CustomView<SettingPhoneGreetingDropdownView> {
public:
    using Voices = std::vector<halvo_sipcall_app::VekCallHandlingVoice>;

    explicit SettingPhoneGreetingDropdownView(std::string title);
    SettingPhoneGreetingDropdownView(const SettingPhoneGreetingDropdownView&) = default;
    ~SettingPhoneGreetingDropdownView() override;

    hui::View Build() override;
    void ApplyIconRule();
    void ApplyEnabledRule();
    void ApplyItemsRule();

    hui::State<std::string> background;
    std::string title;
    hui::Bind<Voices> voices;
    hui::Bind<Vek::CStringT<char>> value;
    hui::Bind<bool> greetingFeature;
    hui::Bind<bool> editAllowed;
    hui::State<bool> enabled{true};
    hui::Bind<bool> playing{false};
    hui::State<std::string> playIcon{std::string("IconRingPlay.svg")};
    hui::Bind<bool> playRequested{false};
    hui::State<std::string> playDescription;
    std::function<void()> onPlay;
    hui::State<std::string> triggerId;
    hui::State<std::string> selectedLabel;
    VoicemailDropdownManager menu;
};
