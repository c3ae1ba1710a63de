/*
 * Builds a bordered notice on a warning background: a 20 by 20 icon beside the text, as wide as
 * its parent.
 */
#include "hVideoUIVelum/SettingDialog/setting_widgets/warning_view.h"

#include <hUI/tokens.h>

#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

using hui::kUnbounded;

hui::View WarningView::Build() {
    auto icon = hui::Image("IconWarningFillV2.svg").size(20, 20).alignment(Layout::Alignment::centred);
    auto link = hui::Link(text)
                    .onLinkClicked(onLinkClick)
                    .typography(hui::Text::itemTitle)
                    .color(hui::textStrongerNeutral)
                    .maxWidth(kUnbounded)
                    .accessibilityFocusable(true);
    auto plain = hui::Text(text)
                     .typography(hui::Text::itemTitle)
                     .color(hui::textStrongerNeutral)
                     .maxWidth(kUnbounded)
                     .accessibilityFocusable(true);
    // Link and plain text are both built with the same style, so switching changes no layout
    // settings. isLink is a plain bool read while Build runs, unlike the bound text, so set it
    // before then.
    auto line = hui::HorizontalStack{icon, hui::Conditional(isLink, link, plain)}
                    .spacing(8)
                    .maxWidth(kUnbounded)
                    .padding(8);
    return hui::VerticalStack{line}
        .percentWidth(1.f)
        .borderWidth(1)
        .borderRadius(8)
        .background(hui::fillSubtlerWarning);
}
