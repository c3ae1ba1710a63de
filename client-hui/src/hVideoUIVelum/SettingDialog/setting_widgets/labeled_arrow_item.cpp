/*
 * Builds a clickable row whose highlight lives in a string state: the hover handler writes a
 * background into it, and the row's background is bound to it. Build first gives the copy its own
 * state, then hands that state to the handlers.
 */
#include "hVideoUIVelum/SettingDialog/setting_widgets/labeled_arrow_item.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

using hui::kUnbounded;

hui::View LabeledArrowItem::Build() {
    // Each mounted row highlights on its own.
    hoverBackground = hoverBackground.Clone();

    // The texts and images inside are not focusable, so the row is announced once, as one action,
    // under this name.
    const std::string spokenName = accessibilityName.empty() ? title : accessibilityName;
    auto titleText = hui::Text(title).typography(hui::Text::body).color(hui::textStrongerNeutral).accessibilityFocusable(false);
    hui::View leading = hui::Conditional(
        !icon.empty(),
        hui::HorizontalStack{hui::Image(icon).size(16, 16).accessibilityFocusable(false), titleText}
            .alignItems(Layout::Alignment::centred)
            .spacing(8)
            .maxWidth(kUnbounded),
        titleText);
    auto arrow = hui::Image("setting_arrow_right.svg").size(16, 16).accessibilityFocusable(false);

    // The handlers hold copies of the state handle and the callback instead of this, so they do
    // not depend on the widget object.
    hui::State<std::string> hover = hoverBackground;
    auto callback = onClick;
    auto row = hui::HorizontalStack{leading, arrow}
                   .alignItems(Layout::Alignment::centred)
                   .justifyContent(Layout::JustifyContent::spaceBetween)
                   .maxWidth(kUnbounded)
                   .telemetryId(telemetryId)
                   .telemetryModule(telemetryModule)
                   .padding(8, 6, 8, 6)
                   .onHover([hover](bool inside) mutable {
                       hover = inside ? setting_widgets::kHoverBackground : std::string();
                   })
                   .background(hoverBackground)
                   .borderRadius(4)
                   .onClick([hover, callback]() mutable {
                       // The highlight is cleared first, so that it does not stay behind if the
                       // callback leaves the page and no hover-out event follows.
                       hover = std::string();
                       if (callback) callback();
                   })
                   .focused(focused)
                   .idObserver(rowIdObserver)
                   .accessibilityFocusable(true)
                   .accessibilityName(spokenName)
                   .accessibilityCustomRole(hui::customRoleAction);
    return hui::VerticalStack{row}.maxWidth(kUnbounded);
}
