/*
 * Lays out a bound text as a popover body: a vertical stack holding one padded text whose width is
 * capped at 320.
 */
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

hui::View BuildPopoverTextView(hui::Bind<std::string> text) {
    auto body = hui::Text(std::move(text))
                    .typography(hui::Text::itemTitle)
                    .color(std::string(hui::textStrongerNeutral))
                    .accessibilityIntent(hui::intentText)
                    .padding(16)
                    .maxWidth(320.f);
    return hui::VerticalStack{body};
}
