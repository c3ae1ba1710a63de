#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

#include <memory>
#include <utility>

#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hVideoUIVelum/SettingDialog/setting_component_string.h"

namespace {

// The title and description column beside the switch.
constexpr float kTitleMaxWidth = 436;  // points

bool HasLinkMarkup(const std::string& text) { return text.find_first_of("{}[]") != std::string::npos; }

}  // namespace

SettingToggleView::SettingToggleView(const std::string& titleText)
    : title(titleText), description(std::string()) {}

SettingToggleView::SettingToggleView(hui::Bind<std::string> titleText, hui::Bind<std::string> descriptionText)
    : title(std::move(titleText)), description(std::move(descriptionText)) {}

SettingToggleView& SettingToggleView::BindItemStates(BoolSettingItemState& item) {
    visible = item.visible;
    enabled = item.enabled;
    on = item.value;
    return *this;
}

SettingToggleView& SettingToggleView::BindInfoTooltip(hui::Bind<std::string> tooltipText, hui::Bind<bool> shown) {
    tooltip = std::move(tooltipText);
    infoShown = shown;
    infoShownTarget_ = std::move(shown);
    return *this;
}

hui::View SettingToggleView::BuildInfoPopover() const {
    const std::string url = linkUrl;
    auto link = hui::Link(linkText)
                    .destination(linkUrl)
                    .linkType(linkType)
                    .maxWidth(288.f)
                    .onLinkClicked([url](hui::Link::DestType, const std::string&) {
                        auto open = hui::Environment::Instance().GetFunc(hui::Environment::openUrl);
                        if (open) open(url);
                    });
    auto text = hui::Text(tooltip)
                    .typography(hui::Text::body)
                    .color(hui::textStrongerNeutral)
                    .accessibilityIntent(hui::intentText)
                    .maxWidth(288.f);
    return hui::VerticalStack{
        hui::Conditional(hasTooltip, text),
        hui::Conditional(!linkText.empty(), link),
    }
        .spacing(8)
        .padding(16)
        .maxWidth(320.f);
}

hui::View SettingToggleView::Build() {
    // A build starts afresh: nothing left of an earlier build; the hover
    // look belongs to this mounted copy alone.
    watches_.Clear();
    if (infoShown.IsState()) infoShownTarget_ = infoShown;
    hoverBackground = hoverBackground.Clone();

    const hui::Bind<std::string> text = description, tip = tooltip, name = title;
    const hui::Bind<bool> iconVisible = infoIconVisible, rowEnabled = enabled, switchEnabled = toggleEnabled;
    const std::string link = linkText;
    const bool onSwitch = infoOnToggle;
    hasDescription = hui::Derived<bool>([text] { return !text.Get().empty(); });
    descriptionHasLink = hui::Derived<bool>([text] { return HasLinkMarkup(text.Get()); });
    hasTooltip = hui::Derived<bool>([tip] { return !tip.Get().empty(); });
    const hui::Derived<bool> shown([tip, link] { return !tip.Get().empty() || !link.empty(); });
    infoShown = shown;
    popoverTriggerMode = hui::Derived<hui::PopoverTriggerMode>([shown, iconVisible, onSwitch] {
        return hui::PopoverTriggerMode(onSwitch && shown.Get() && iconVisible.Get() ? 2 : 0);
    });
    infoAccessibilityDescription =
        hui::Derived<std::string>([tip, link] { return link.empty() ? tip.Get() : std::string(); });
    // The icon's name carries the title, so it follows the title too.
    infoAccessibilityName = hui::Derived<std::string>([shown, name] {
        return shown.Get() ? setting_widgets::LearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText,
                                                            name.Get())
                           : std::string();
    });
    titleColor = hui::Derived<std::string>([rowEnabled, switchEnabled] {
        return std::string(rowEnabled.Get() && switchEnabled.Get() ? hui::textStrongerNeutral : hui::textNeutral);
    });
    if (infoShownTarget_.IsState()) {
        infoShownTarget_.Write(shown.Get());
        watches_.Follow(hui::Bind<bool>(shown),
                        [target = infoShownTarget_, shown]() mutable { target.Write(shown.Get()); });
    }

    const std::string rowId = setting_widgets::RowViewId(id, idIsFull);
    const bool hasLeadingIcon = !leadingIcon.empty();

    auto titleText = [this](float maxWidth) {
        return hui::Text(title).typography(hui::Text::itemTitle).color(titleColor).forceEnabled().maxWidth(maxWidth);
    };
    auto leadingImage = [this](float gap) {
        return hui::Image(leadingIcon).size(16, 16).accessibilityFocusable(false).padding(0, 0, gap, 0);
    };

    hui::View plainTitle = hui::HorizontalStack{
        hui::Conditional(hasLeadingIcon, leadingImage(8), hui::Spacer(0, 24)),
        titleText(kTitleMaxWidth),
    }
                               .alignItems(Layout::Alignment::centred);

    hui::View titleWithIcon = hui::HorizontalStack{
        hui::Conditional(hasLeadingIcon, leadingImage(4)),
        titleText(412),
        hui::IconButton(hui::IconButton::kInformationIcon)
            .style(hui::IconButton::pageIcon)
            .buttonSize(hui::IconButton::pageIconSize)
            .popover(BuildInfoPopover())
            .popoverCanFocus(!linkText.empty())
            .accessibilityName(infoAccessibilityName)
            .accessibilityDescription(infoAccessibilityDescription)
            .forceEnabled()
            .visible(infoIconVisible),
    }
                                  .spacing(4)
                                  .alignItems(Layout::Alignment::centred)
                                  .maxWidth(kTitleMaxWidth);

    hui::View titlePart = hui::HorizontalStack{
        hui::Conditional(infoShown, hui::Conditional(infoOnToggle, plainTitle, titleWithIcon), plainTitle),
    };

    hui::View descriptionPart = hui::Conditional(
        hasDescription,
        hui::Conditional(descriptionHasLink,
                         hui::Link(description)
                             .onLinkClicked(onDescriptionLinkClicked)
                             .typography(hui::Text::itemDescription)
                             .color(hui::textNeutral)
                             .maxWidth(kTitleMaxWidth),
                         hui::Text(description).typography(hui::Text::itemDescription).color(hui::textNeutral).wrapMode(hui::Text::wrap).maxWidth(kTitleMaxWidth)));

    hui::View textColumn = hui::VerticalStack{titlePart, descriptionPart}.padding(0, 0, 8, 0).alignment(Layout::Alignment::centred);

    // The switch's spoken texts follow the title and description it shows.
    const bool asHelp = descriptionAsHelp;
    auto switchName = hui::calc([t = title, d = description, asHelp] {
        std::string name = t.Get();
        const std::string desc = d.Get();
        if (!desc.empty() && !asHelp) name += " " + desc;
        return name;
    });
    auto switchHelp = hui::calc([d = description, asHelp] { return asHelp ? d.Get() : std::string(); });

    hui::Toggle toggle(on);
    toggle.toggleSize(hui::Toggle::settingSwitch)
        .telemetryId(telemetryId)
        .telemetryModule(telemetryModule)
        .accessibilityName(switchName)
        .accessibilityHelp(switchHelp)
        .hidden(toggleHidden)
        .enabled(toggleEnabled)
        .testId(testId);
    if (infoOnToggle) {
        toggle.accessibilityFocusable(true)
            .forceFocusable()
            .popoverTriggerMode(popoverTriggerMode)
            .popoverCanFocus(!linkText.empty())
            .popover(BuildInfoPopover())
            .accessibilityDescription(infoAccessibilityDescription);
    }
    toggle.padding(0, 2, 0, 0);
    if (onToggleChanged) toggle.onChange(onToggleChanged);

    hui::State<std::string> hover = hoverBackground;
    auto row = hui::HorizontalStack{textColumn, toggle}
                   .justifyContent(Layout::JustifyContent::spaceBetween)
                   .percentWidth(1.f)
                   .padding(compactInsets ? Layout::EdgeInsets{8, 6, 8, 6} : Layout::EdgeInsets{8, 8, 8, 8})
                   .onHover([hover](bool inside) mutable { hover = inside ? setting_widgets::kHoverBackground
                                                                          : std::string(); })
                   .background(hoverBackground)
                   .borderRadius(4)
                   .id(rowId)
                   .visible(visible)
                   .enabled(enabled);
    return row;
}
