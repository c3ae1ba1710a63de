#pragma once
// One theme swatch: a small picture card with a caption. Cards of a row share
// one state; the card whose value the state holds is selected, and a click
// stores the card's value.
#include <string>

#include <hUI/bind.h>
#include <hUI/view.h>

class SettingThemeItemView : public hui::CustomView<SettingThemeItemView> {
public:
    SettingThemeItemView(const std::string& name, const std::string& image, const hui::Bind<int>& groupValue,
                         int value);

    hui::View Build() override;

    std::string image;
    std::string name;  // caption and accessible description
    hui::Bind<int> groupValue;
    int value;
    std::string telemetryId;
    hui::TelemetryModule telemetryModule{hui::settingsWindowModule};
    std::string accessibilityName;
    std::string accessibilityHelp;
};
