#pragma once
// The row of one on/off option: title, optional description, optional
// information icon with a popover, and a switch at the trailing edge.
#include <functional>
#include <memory>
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
    hui::Bind<bool> on{false};
    hui::Bind<bool> enabled{true};
    hui::Bind<bool> visible{true};
    std::string id;
    std::string telemetryId;
    hui::TelemetryModule telemetryModule{hui::settingsWindowModule};
    bool toggleHidden = false;
    bool descriptionAsHelp = false;
    bool idIsFull = false;
    bool compactInsets = false;

    // What few rows set, kept out of the row so that the many rows without
    // them stay small. Copies of the row share it until one of them changes it.
    struct Extras {
        hui::Bind<bool> toggleEnabled{true};
        hui::Bind<bool> infoIconVisible{true};
        // The page's flag that follows whether the row has information to
        // show (bound by BindInfoTooltip).
        hui::Bind<bool> infoShown{false};
        std::function<void(hui::Link::DestType, const std::string&)> onDescriptionLinkClicked;
        // Hears the user's switch (the new value), after the bound state took it.
        std::function<void(bool)> onToggleChanged;
        std::string testId;
        std::string linkText;
        std::string linkUrl;
        std::string leadingIcon;
        hui::Link::LinkType linkType = hui::Link::inlineLink;
        bool infoOnToggle = false;
    };
    // The row's own extras to change (made, or unshared, on first use).
    Extras& Extra();
    // The extras as they are: the defaults for a row that set none.
    const Extras& ReadExtra() const;

private:
    // Builds the information popover's content when it opens.
    std::function<hui::View()> InfoPopoverBuilder(const hui::Bind<bool>& hasTooltip) const;
    std::string TitleColor() const;

    std::shared_ptr<Extras> extras_;
    // The hover look and title colour of this mounted copy, made by Build.
    std::optional<hui::State<std::string>> hover_;
    std::optional<hui::State<std::string>> titleColor_;
    // Removed with this copy: nothing keeps running for a destroyed row.
    // Declared last, so that its watches go before what they set.
    setting_widgets::WidgetWatches watches_;
};
