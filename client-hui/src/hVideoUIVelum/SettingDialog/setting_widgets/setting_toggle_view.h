#pragma once
// The row of one on/off option: title, optional description, optional
// information icon with a popover, and a switch at the trailing edge.
#include <functional>
#include <optional>
#include <string>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

class SettingToggleView : public hui::CustomView<SettingToggleView> {
public:
    explicit SettingToggleView(const std::string& title);
    SettingToggleView(hui::Bind<std::string> title, hui::Bind<std::string> description);

    // Binds visibility, enabled state and value to the option's record.
    SettingToggleView& BindItemStates(BoolSettingItemState& item);
    // Binds the popover text and the flag that tells whether the row has
    // information to show; the widget keeps that flag current.
    SettingToggleView& BindInfoTooltip(hui::Bind<std::string> tooltipText, hui::Bind<bool> shown);

    // Works out what the row shows from the fields (values that follow the
    // states they read; constants where they read none; none of them kept
    // in the widget) and returns the row.
    hui::View Build() override;

    hui::Bind<std::string> title;
    hui::Bind<std::string> description;
    hui::Bind<std::string> tooltip{std::string()};
    hui::Bind<bool> infoShown{false};           // derived
    bool toggleHidden = false;
    bool descriptionAsHelp = false;
    hui::Bind<bool> on{false};
    hui::Bind<bool> toggleEnabled{true};
    hui::Bind<bool> enabled{true};
    hui::Bind<bool> visible{true};
    hui::Bind<bool> infoIconVisible{true};
    std::function<void(hui::Link::DestType, const std::string&)> onDescriptionLinkClicked;
    std::string id;
    std::string testId;
    bool idIsFull = false;
    std::string linkText;
    std::string linkUrl;
    hui::Link::LinkType linkType = hui::Link::inlineLink;
    bool compactInsets = false;
    bool infoOnToggle = false;
    std::string telemetryId;
    hui::TelemetryModule telemetryModule{hui::settingsWindowModule};
    std::string leadingIcon;
    // Hears the user's switch (the new value), after the bound state took it.
    std::function<void(bool)> onToggleChanged;

private:
    // Builds the information popover's content when it opens.
    std::function<hui::View()> InfoPopoverBuilder(const hui::Bind<bool>& hasTooltip) const;

    // The hover look of this mounted copy, made by Build.
    std::optional<hui::State<std::string>> hover_;
    // The page's flag that follows infoShown (bound by BindInfoTooltip).
    hui::Bind<bool> infoShownTarget_{false};
    // Removed with this copy: nothing keeps running for a destroyed row.
    setting_widgets::WidgetWatches watches_;
};
