#pragma once
// Two row widgets of the notifications page: a title with a count badge and
// a button, highlighted under the pointer; and one choice of the
// contact-centre notification sound, a radio button with a description.
#include <functional>
#include <string>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

class SettingButtonWithNotifierView : public hui::CustomView<SettingButtonWithNotifierView> {
public:
    SettingButtonWithNotifierView(const std::string& title, const hui::Bind<unsigned int>& count,
                                  const std::string& buttonText);
    hui::View Build() override;

    std::string title;
    hui::Bind<unsigned int> count;
    std::string buttonText;
    std::function<void()> onClick;
    // The title, one blank and the count; follows the count.
    hui::Bind<std::string> accessibilityDescription{std::string()};
    // The row's own highlight, made afresh for each built row.
    hui::State<std::string> background{std::string()};
    std::string id;
    std::string testId;
    bool keepId = false;  // false: the id gets the "setting.item." prefix
    std::string telemetryId;
    hui::TelemetryModule telemetryModule{hui::meetingWindowModule};
    // Further bindings of the whole row.
    hui::Bind<bool> visible{true};
};

class SettingPanelContactCenterRadioButton : public hui::CustomView<SettingPanelContactCenterRadioButton> {
public:
    SettingPanelContactCenterRadioButton(int value, const std::string& title, const std::string& description);
    hui::View Build() override;

    int value;
    std::string title;
    std::string description;
    std::string groupName;
};
