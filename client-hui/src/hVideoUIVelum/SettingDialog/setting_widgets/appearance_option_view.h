#pragma once
// One illustrated colour-mode choice: a picture card with a caption. A page
// binds all cards of a row to one state; the card whose value the state holds
// shows the selected frame, and a click stores the card's value.
#include <climits>
#include <string>

#include <hUI/bind.h>
#include <hUI/view.h>

class SettingAppearanceOptionView : public hui::CustomView<SettingAppearanceOptionView> {
public:
    SettingAppearanceOptionView() = default;

    hui::View Build() override;

    std::string title;  // caption under the card
    std::string telemetryId;
    hui::TelemetryModule telemetryModule{hui::settingsWindowModule};
    hui::Bind<std::string> image{std::string()};  // may follow the light or dark appearance
    hui::Bind<int> groupValue{0};
    int value = INT_MIN;
    std::string accessibilityName;
};
