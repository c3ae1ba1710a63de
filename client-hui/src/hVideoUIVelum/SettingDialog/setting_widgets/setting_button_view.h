#pragma once
// Rows that pair a title with a text button at the trailing edge, for options
// that open a dialog, a sub-page or an outside page.
#include <functional>
#include <optional>
#include <string>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

// Title, optional description and information icon, and a button.
class SettingButtonView : public hui::CustomView<SettingButtonView> {
public:
    SettingButtonView(hui::Bind<std::string> title, hui::Bind<std::string> buttonText);
    SettingButtonView(hui::Bind<std::string> title, hui::Bind<std::string> description,
                      hui::Bind<std::string> buttonText);

    // Binds visibility and enabled state to a setting-item record (its value
    // is not used). Works with boolean and numeric records alike.
    template <class Record>
    SettingButtonView& BindItemStates(Record& item) {
        visible = item.visible;
        enabled = item.enabled;
        return *this;
    }

    // Works out the spoken texts and flags (constants where what they follow
    // is constant, else states of this copy that follow it; none of them
    // kept in the widget) and returns the row.
    hui::View Build() override;

    hui::Bind<std::string> title;
    hui::Bind<std::string> buttonText;
    hui::Bind<std::string> description;
    hui::Bind<std::string> tooltip{std::string()};
    hui::Bind<std::string> accessibilityExtraHelp{std::string()};
    hui::Bind<std::string> accessibilityExtraDescription{std::string()};
    hui::Bind<std::string> buttonIdObserver{std::string()};
    hui::Bind<bool> visible{true};
    hui::Bind<bool> enabled{true};
    hui::Text::Typography typography = hui::Text::itemTitle;
    std::function<void()> onClick;
    std::function<void()> onAfterClick;
    std::string id;
    bool idIsFull = false;
    bool ignoreSelfText = false;
    bool titleAsDescription = false;
    bool descriptionAsHelp = false;
    std::string telemetryId;
    hui::TelemetryModule telemetryModule{hui::settingsWindowModule};

private:
    // The hover look of this mounted copy, made by Build.
    std::optional<hui::State<std::string>> hover_;
    setting_widgets::WidgetWatches watches_;
};

// A simpler row: title and secondary text side by side, and a button.
class SettingButtonView2 : public hui::CustomView<SettingButtonView2> {
public:
    SettingButtonView2(hui::Bind<std::string> title, hui::Bind<std::string> buttonText,
                       hui::Bind<std::string> description);

    hui::View Build() override;

    hui::Bind<std::string> title;
    hui::Bind<std::string> buttonText;
    hui::Bind<std::string> description;
    hui::State<std::string> hoverBackground{std::string()};  // derived
    std::function<void()> onClick;
    hui::Bind<bool> visible{true};
    std::string telemetryId;
    hui::TelemetryModule telemetryModule{hui::settingsWindowModule};
    hui::State<std::string> buttonAccessibilityName{std::string()};         // derived
    hui::State<std::string> buttonAccessibilityDescription{std::string()};  // derived
    bool titleAsDescription = false;

private:
    setting_widgets::WidgetWatches watches_;
};
