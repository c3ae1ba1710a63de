/*
 * Builds one card of a single-choice row, with the title as a caption beneath the picture.
 */
#include "hVideoUIVelum/SettingDialog/setting_widgets/appearance_option_view.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

hui::View SettingAppearanceOptionView::Build() {
    // Assistive technology gets the title as the card's description, because the name comes from
    // accessibilityName; the card alone carries the choice, not the caption.
    auto card = hui::SelectiveCard(value)
                    .fillImage(image)
                    .selectedFrameRadius(12)
                    .selectedFrameWidth(2)
                    .groupValue(groupValue)
                    .telemetryId(telemetryId)
                    .telemetryModule(telemetryModule)
                    .size(148, 76)
                    .accessibilityName(accessibilityName)
                    .accessibilityDescription(title);
    auto caption = hui::Text(title).typography(hui::Text::itemDescription).color(hui::textNeutral).alignment(Layout::Alignment::centred);
    return hui::VerticalStack{card, caption}.spacing(5);
}
