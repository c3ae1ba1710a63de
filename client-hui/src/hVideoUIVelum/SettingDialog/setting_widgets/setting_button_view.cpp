#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h"

#include <memory>
#include <utility>

#include <hUI/derive.h>
#include <hUI/tokens.h>

#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

namespace {

// The title column beside the button, without and with the information icon.
constexpr float kTitleMaxWidth = 388;          // points
constexpr float kTitleWithInfoMaxWidth = 360;  // points

void AppendWithSpace(std::string& to, const std::string& more) {
    if (more.empty()) return;
    if (!to.empty()) to += ' ';
    to += more;
}

// What a SettingButtonView derives from its bindings, shared by the functions
// that keep it current so that none of them refers to the widget.
struct ButtonDerived {
    hui::Bind<std::string> title;
    hui::Bind<std::string> description;
    hui::Bind<std::string> tooltip;
    hui::Bind<std::string> extraHelp;
    hui::Bind<std::string> extraDescription;
    bool titleAsDescription = false;
    bool descriptionAsHelp = false;
    hui::State<std::string> name;
    hui::State<std::string> descriptionText;
    hui::State<std::string> help;
    hui::State<std::string> infoName;
    hui::State<bool> hasDescription;
    hui::State<bool> tooltipEmpty;

    void UpdateAccessibility() {
        const std::string titleText = title.Get();
        const std::string desc = description.Get();
        std::string base = titleText;
        if (!descriptionAsHelp && !desc.empty()) base += " " + desc;
        std::string newName = titleAsDescription ? std::string() : base;
        std::string newDescription = titleAsDescription ? base : std::string();
        AppendWithSpace(newDescription, extraDescription.Get());
        std::string newHelp = descriptionAsHelp ? desc : std::string();
        AppendWithSpace(newHelp, extraHelp.Get());
        name.Set(newName);
        descriptionText.Set(newDescription);
        help.Set(newHelp);
    }
    void UpdateInfoName() {
        infoName.Set(
            setting_widgets::LearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, title.Get()));
    }
    void UpdateDescription() {
        hasDescription.Set(!description.Get().empty());
        UpdateAccessibility();
    }
    void UpdateTooltip() { tooltipEmpty.Set(tooltip.Get().empty()); }
};

// Row background while hovered.
std::function<void(bool)> HoverHandler(hui::State<std::string> hover) {
    return [hover](bool inside) mutable { hover = inside ? setting_widgets::kHoverBackground : std::string(); };
}

}  // namespace

SettingButtonView::SettingButtonView(hui::Bind<std::string> titleText, hui::Bind<std::string> buttonCaption)
    : title(std::move(titleText)), buttonText(std::move(buttonCaption)), description(std::string()) {}

SettingButtonView::SettingButtonView(hui::Bind<std::string> titleText, hui::Bind<std::string> descriptionText,
                                     hui::Bind<std::string> buttonCaption)
    : title(std::move(titleText)), buttonText(std::move(buttonCaption)), description(std::move(descriptionText)) {}

hui::View SettingButtonView::Build() {
    watches_.Clear();
    hoverBackground = hoverBackground.Clone();
    infoAccessibilityName = infoAccessibilityName.Clone();
    buttonAccessibilityName = buttonAccessibilityName.Clone();
    buttonAccessibilityDescription = buttonAccessibilityDescription.Clone();
    buttonAccessibilityHelp = buttonAccessibilityHelp.Clone();
    hasDescription = hasDescription.Clone();
    tooltipEmpty = tooltipEmpty.Clone();

    auto derived = std::make_shared<ButtonDerived>();
    derived->title = title;
    derived->description = description;
    derived->tooltip = tooltip;
    derived->extraHelp = accessibilityExtraHelp;
    derived->extraDescription = accessibilityExtraDescription;
    derived->titleAsDescription = titleAsDescription;
    derived->descriptionAsHelp = descriptionAsHelp;
    derived->name = buttonAccessibilityName;
    derived->descriptionText = buttonAccessibilityDescription;
    derived->help = buttonAccessibilityHelp;
    derived->infoName = infoAccessibilityName;
    derived->hasDescription = hasDescription;
    derived->tooltipEmpty = tooltipEmpty;
    derived->UpdateDescription();
    derived->UpdateInfoName();
    derived->UpdateTooltip();

    watches_.Follow(description, [derived] { derived->UpdateDescription(); });
    watches_.Follow(title, [derived] {
        derived->UpdateAccessibility();
        derived->UpdateInfoName();
    });
    watches_.Follow(accessibilityExtraDescription, [derived] { derived->UpdateAccessibility(); });
    watches_.Follow(accessibilityExtraHelp, [derived] { derived->UpdateAccessibility(); });
    watches_.Follow(tooltip, [derived] { derived->UpdateTooltip(); });

    auto titleText = [this](float maxWidth) {
        return hui::Text(title).typography(typography).color(hui::textStrongerNeutral).maxWidth(maxWidth);
    };
    // A constant tooltip or description decides its branch now: the other
    // one is never built. The popover's content is built when it opens.
    const hui::Bind<bool> noTooltip =
        tooltip.IsConstant() ? hui::Bind<bool>(tooltip.Get().empty()) : hui::Bind<bool>(tooltipEmpty);
    const hui::Bind<bool> withDescription =
        description.IsConstant() ? hui::Bind<bool>(!description.Get().empty()) : hui::Bind<bool>(hasDescription);
    hui::View titlePart = hui::ConditionalOf(
        noTooltip,
        [&] {
            return hui::HorizontalStack{hui::Spacer(0, 24), titleText(kTitleMaxWidth)}.alignItems(
                Layout::Alignment::centred);
        },
        [&] {
            return hui::HorizontalStack{
                titleText(kTitleWithInfoMaxWidth),
                hui::IconButton(hui::IconButton::kInformationIcon)
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .popover(std::function<hui::View()>([tip = tooltip] { return BuildPopoverTextView(tip); }))
                    .accessibilityName(infoAccessibilityName)
                    .forceEnabled(),
            }
                .alignItems(Layout::Alignment::centred)
                .spacing(4);
        });

    hui::View descriptionPart = hui::ConditionalOf(withDescription, [&] {
        return hui::Text(description).typography(hui::Text::itemDescription).color(hui::textNeutral).width(kTitleMaxWidth);
    });

    hui::View textColumn = hui::VerticalStack{titlePart, descriptionPart};

    auto first = onClick;
    auto second = onAfterClick;
    auto button = hui::BasicButton(buttonText)
                      .style(hui::BasicButton::secondary)
                      .buttonSize(hui::BasicButton::dialogButton)
                      .onClick([first, second] {
                          if (first) first();
                          if (second) second();
                      })
                      .accessibilityName(buttonAccessibilityName)
                      .accessibilityDescription(buttonAccessibilityDescription)
                      .accessibilityHelp(buttonAccessibilityHelp)
                      .accessibilityIgnoreSelfText(ignoreSelfText)
                      .idObserver(buttonIdObserver)
                      .telemetryId(telemetryId)
                      .telemetryModule(telemetryModule);

    hui::State<std::string> hover = hoverBackground;
    return hui::HorizontalStack{textColumn, button}
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .padding(8)
        .onHover(HoverHandler(hoverBackground))
        .background(hoverBackground)
        .borderRadius(4)
        .visible(visible)
        .enabled(enabled)
        .id(setting_widgets::RowViewId(id, idIsFull))
        .onDisappear([hover]() mutable { hover = std::string(); });
}

SettingButtonView2::SettingButtonView2(hui::Bind<std::string> titleText, hui::Bind<std::string> buttonCaption,
                                       hui::Bind<std::string> descriptionText)
    : title(std::move(titleText)), buttonText(std::move(buttonCaption)), description(std::move(descriptionText)) {}

hui::View SettingButtonView2::Build() {
    watches_.Clear();
    hoverBackground = hoverBackground.Clone();
    buttonAccessibilityName = buttonAccessibilityName.Clone();
    buttonAccessibilityDescription = buttonAccessibilityDescription.Clone();

    auto update = [t = title, d = description, asDescription = titleAsDescription,
                   name = buttonAccessibilityName, desc = buttonAccessibilityDescription]() mutable {
        std::string text = t.Get();
        AppendWithSpace(text, d.Get());
        name = asDescription ? std::string() : text;
        desc = asDescription ? text : std::string();
    };
    update();
    watches_.Follow(title, update);
    watches_.Follow(description, update);

    hui::View textPart = hui::HorizontalStack{
        hui::Text(title),
        hui::Text(description).color(hui::textNeutral).maxWidth(462),
    };

    auto click = onClick;
    auto button = hui::BasicButton(buttonText)
                      .buttonSize(hui::BasicButton::dialogButton)
                      .style(hui::BasicButton::secondary)
                      .onClick([click] {
                          if (click) click();
                      })
                      .accessibilityName(buttonAccessibilityName)
                      .accessibilityDescription(buttonAccessibilityDescription)
                      .visible(visible)
                      .telemetryId(telemetryId)
                      .telemetryModule(telemetryModule);

    return hui::HorizontalStack{textPart, button}
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .padding(8)
        .onHover(HoverHandler(hoverBackground))
        .background(hoverBackground)
        .borderRadius(4)
        .id(setting_widgets::kItemIdPrefix);
}
