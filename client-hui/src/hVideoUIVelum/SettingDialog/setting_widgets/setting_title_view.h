#pragma once
// Headings of settings sections and sub-pages.
#include <string>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/view.h>

// A section title with an optional description under it.
class SettingTitleView : public hui::CustomView<SettingTitleView> {
public:
    SettingTitleView(const std::string& title, const std::string& description);

    hui::View Build() override;

    std::string title;
    std::string description;                   // empty = none
    hui::Text::Typography typography = hui::Text::sectionTitle;
    std::string id;                            // of the title text; pages append the item name
};

// A full-width section title in body typography; the radio setting view's
// heading.
class SettingTitle2View : public hui::CustomView<SettingTitle2View> {
public:
    SettingTitle2View(const std::string& title, const std::string& description);

    hui::View Build() override;

    std::string title;
    std::string description;
    std::string idSuffix;   // item name behind "setting.item."
    bool idIsFull = false;  // idSuffix is the whole id
};

// The header of an advanced sub-page: a back arrow and the sub-page's title.
// Back closes the sub-page and moves focus to the view the page names.
class AdvancedTitleComponent : public hui::CustomView<AdvancedTitleComponent> {
public:
    AdvancedTitleComponent(const hui::Bind<std::string>& title, const hui::Bind<bool>& advancedShown);

    // Sets the scroll view and the view inside it that gets focus after back.
    AdvancedTitleComponent& BindStates(const hui::Bind<std::string>& scrollView,
                                       const hui::Bind<std::string>& focusView);

    hui::View Build() override;

    hui::Bind<std::string> title;  // empty at build: the localised "Advanced"
    hui::Bind<bool> advancedShown;
    hui::Bind<std::string> backButtonIdObserver{std::string()};
    std::string backButtonId;  // element id of the back control; none when empty
    std::string id;  // of the title text
    std::string telemetryId;
    hui::TelemetryModule telemetryModule{hui::settingsWindowModule};
    hui::Text::Typography typography = hui::Text::pageTitle;
    hui::Bind<std::string> focusViewId{std::string()};
    hui::Bind<std::string> scrollViewId{std::string()};
};
