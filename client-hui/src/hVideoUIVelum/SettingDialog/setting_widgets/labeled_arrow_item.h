#pragma once
// A clickable row: an optional leading icon, a title and a right-pointing
// arrow; it highlights under the pointer and calls the page back on click.
#include <functional>
#include <string>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

class LabeledArrowItem : public hui::CustomView<LabeledArrowItem> {
public:
    LabeledArrowItem() = default;

    hui::View Build() override;

    std::string title;
    std::function<void()> onClick;
    std::string icon;               // image before the title; none when empty
    std::string accessibilityName;  // the title when empty
    std::string telemetryId;
    hui::TelemetryModule telemetryModule{hui::settingsWindowModule};
    hui::State<std::string> hoverBackground{std::string()};
    hui::Bind<bool> focused{false};
    hui::Bind<std::string> rowIdObserver{std::string()};
};
