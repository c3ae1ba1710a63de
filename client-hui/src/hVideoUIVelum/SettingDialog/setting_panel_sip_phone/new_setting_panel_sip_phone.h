#pragma once
// The SIP-phone page of the settings window: the account details the host
// filled, an alert line, the default-calls choice, location permission,
// ringtones and report-a-problem. Every user action leaves as a settings
// event (82, 83, 107, 110) or, for the help link, through the host's
// URL-opening function.
#include <list>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

class NewSettingPanelSIPPhone : public hui::CustomView<NewSettingPanelSIPPhone> {
public:
    NewSettingPanelSIPPhone() = default;
    // Initialises the model, then shows the page.
    hui::View Build() override;
};

class SettingPhoneSIPView : public hui::CustomView<SettingPhoneSIPView> {
public:
    hui::View Build() override;
};

// A labelled drop-down over the host's list of call preferences. A user's
// pick, or a new list that moves the default, sends event 83 with the
// chosen record's id; the first build sends nothing.
class SettingSIPPhoneDropDownView : public hui::CustomView<SettingSIPPhoneDropDownView> {
public:
    SettingSIPPhoneDropDownView() = default;
    ~SettingSIPPhoneDropDownView() override;
    SettingSIPPhoneDropDownView(const SettingSIPPhoneDropDownView& other);
    SettingSIPPhoneDropDownView& operator=(const SettingSIPPhoneDropDownView&) = delete;

    hui::View Build() override;

    bool showTitle = true;
    std::string title;
    std::string infoText;
    hui::State<std::list<std::string>> options{std::list<std::string>()};
    hui::State<int> selectedIndex{0};
    hui::Bind<std::vector<hui::any>> source{std::vector<hui::any>()};
    hui::State<std::string> hoverBackground{std::string()};
    hui::Text::Typography titleTypography = hui::Text::body;

private:
    setting_widgets::WidgetWatches watches_;
};

class SettingSIPPhoneRingtoneSetupView : public hui::CustomView<SettingSIPPhoneRingtoneSetupView> {
public:
    hui::View Build() override;
};

class SettingSIPPhoneReportProblem : public hui::CustomView<SettingSIPPhoneReportProblem> {
public:
    hui::View Build() override;
};
