/*
 * Builds option rows, footers and switch rows from what the caller passes in, and keeps no state
 * of its own. Captions, id prefixes, bound states and callbacks come from the dialog; the
 * callbacks are moved into the controls, so clicks and switches lead straight back to it.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_texts.h"

#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

#include <hUI/tokens.h>

#include <utility>

std::string PhoneLearnMoreName(std::string format, const std::string& topic) {
    // The search goes on behind the inserted topic, so a topic that itself holds "%@" is not
    // expanded again and the loop ends. With "About %@" and "X" the match is at 6 and the next
    // search starts at 7.
    for (auto at = format.find("%@"); at != std::string::npos; at = format.find("%@", at + topic.size()))
        format.replace(at, 2, topic);
    return format;
}

std::vector<hui::Text> PhoneNoDataOption(std::size_t texts) {
    // The row starts with two texts, so a `texts` of 0 or 1 still gives two; 4 adds two empty
    // ones.
    std::vector<hui::Text> row{hui::Text(std::string("No data")).color(std::string(hui::textNeutral)).enabled(false),
                               hui::Text(std::string()).color(std::string(hui::textNeutral))};
    while (row.size() < texts) row.push_back(hui::Text(std::string()));
    return row;
}

hui::HorizontalStack PhoneDialogButtons(const std::string& idPrefix, const std::string& cancelText,
                                        std::function<void()> onCancel, const std::string& actionText,
                                        const std::string& actionId, hui::Bind<bool> actionEnabled,
                                        std::function<void()> onAction) {
    auto buttons = hui::HorizontalStack(
        {hui::BasicButton(cancelText).style(hui::BasicButton::secondary).id(idPrefix + ".cancel").onClick(std::move(onCancel)),
         hui::BasicButton(actionText)
             .style(hui::BasicButton::primary)
             .enabled(std::move(actionEnabled))
             .id(idPrefix + "." + actionId)
             .onClick(std::move(onAction))});
    buttons.spacing(8).padding(Layout::EdgeInsets{0, 8, 0, 0}).alignment(Layout::Alignment::trailing);
    return buttons;
}

hui::HorizontalStack PhonePressOneRow(const std::string& idPrefix, hui::State<bool> pressOne, const std::string& text,
                                      const std::string& info, const std::string& infoName,
                                      std::function<void(bool)> onChange) {
    // The toggle works on the caller's state, so the dialog can read the choice without a
    // callback; onChange may be empty and is then not attached.
    auto toggle = hui::Toggle(std::move(pressOne)).toggleSize(hui::Toggle::settingSwitch).accessibilityName(text);
    if (onChange) toggle.onChange(std::move(onChange));
    toggle.id(idPrefix + ".pressOne");
    return hui::HorizontalStack({toggle, hui::Text(text).padding(Layout::EdgeInsets{6, 0, 2, 0}),
                                 hui::IconButton(std::string(hui::IconButton::kInformationIcon))
                                     .style(hui::IconButton::pageIcon)
                                     .buttonSize(hui::IconButton::pageIconSize)
                                     .popover(BuildPopoverTextView(info))
                                     .accessibilityName(infoName)
                                     .id(idPrefix + ".info")});
}
