#pragma once
// Setting rows that pick one of several values: title, optional information
// button, optional description, and a drop-down at the trailing edge. The
// page binds the selected index to its model's state; the toolkit writes the
// user's choice into it.
#include <list>
#include <string>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

// Options as styled text rows, read when the row is built.
class SettingDropDownView : public hui::CustomView<SettingDropDownView> {
public:
    SettingDropDownView(const std::string& title, const std::string& description,
                        const hui::Bind<std::list<hui::Text>>& options, const hui::Bind<int>& selection = -1);

    hui::View Build() override;

    std::string title;
    std::string description;
    std::string tooltip;  // not empty: the information button shows it
    hui::Bind<std::list<hui::Text>> options;
    hui::Bind<int> selectedIndex;  // -1: nothing selected
    hui::Bind<bool> enabled{true};
    std::string accessibilityName;  // of the drop-down control
    float width = 88;               // of the drop-down control
    hui::State<std::string> hoverBackground{std::string()};
    std::string id;  // of the row
    hui::TelemetryModule telemetryModule{hui::settingsWindowModule};
    std::string telemetryId;
};

// Options as plain texts; the control follows changes of the bound list.
class SettingDropDownView2 : public hui::CustomView<SettingDropDownView2> {
public:
    SettingDropDownView2(const std::string& title, const std::string& description,
                         const hui::Bind<std::list<std::string>>& options);

    hui::View Build() override;

    std::string title;
    std::string description;
    std::string tooltip;
    hui::Bind<std::list<std::string>> options;
    hui::Bind<int> selectedIndex{-1};
    hui::Bind<bool> enabled{true};
    float width = 88;
    hui::State<std::string> hoverBackground{std::string()};
    std::string id;
};
