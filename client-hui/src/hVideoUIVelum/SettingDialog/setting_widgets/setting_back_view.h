#pragma once
// The header of a sub-page: a back-arrow button and the sub-page's title.
#include <functional>
#include <string>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/view.h>

class SettingBackView : public hui::CustomView<SettingBackView> {
public:
    explicit SettingBackView(const std::string& title);

    hui::View Build() override;

    std::string title;
    std::function<void()> onBack;
    std::string backButtonId;  // element id of the back control; none when empty
    std::string id;  // of the title text
    std::string telemetryId;
    hui::TelemetryModule telemetryModule{hui::settingsWindowModule};
    hui::Bind<std::string> backButtonIdObserver{std::string()};
    hui::Text::Typography typography = hui::Text::pageTitle;
};
