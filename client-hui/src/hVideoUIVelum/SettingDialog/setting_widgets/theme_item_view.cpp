/*
 * Shows one choice of a group as a picture card with its name beneath. The cards of a group share
 * one groupValue binding and are told apart by value, so the selection lives in the page's state
 * and each card needs its own number.
 */
#include "hVideoUIVelum/SettingDialog/setting_widgets/theme_item_view.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

SettingThemeItemView::SettingThemeItemView(const std::string& nameText, const std::string& imageName,
                                           const hui::Bind<int>& group, int cardValue)
    : image(imageName), name(nameText), groupValue(group), value(cardValue) {}

hui::View SettingThemeItemView::Build() {
    // The visible name is passed as the accessibility description, so accessibilityName has to be
    // set separately for the card to have a spoken name.
    auto card = hui::SelectiveCard(value)
                    .fillImage(image)
                    .groupValue(groupValue)
                    .telemetryId(telemetryId)
                    .telemetryModule(telemetryModule)
                    .size(48, 48)
                    .accessibilityName(accessibilityName)
                    .accessibilityDescription(name)
                    .accessibilityHelp(accessibilityHelp);
    // The caption wraps within the card's width, so a long name never widens it.
    auto caption = hui::Text(name)
                       .typography(hui::Text::smallCaption)
                       .color(hui::textNeutral)
                       .wrapMode(hui::Text::noWrap)
                       .alignment(Layout::Alignment::centred)
                       .maxWidth(48);
    return hui::VerticalStack{card, caption}.spacing(6);
}
