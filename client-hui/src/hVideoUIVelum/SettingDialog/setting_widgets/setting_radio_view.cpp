/*
 * Stacks a title heading over two radio buttons that share one integer binding, so a choice
 * reaches the page through groupValue and not through a callback. Build reads the labels, values
 * and enabled binding when it runs, so a caller sets them beforehand.
 */
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_radio_view.h"

#include <hUI/controls.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_title_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

SettingRadioView::SettingRadioView(const std::string& titleText, const std::string& descriptionText,
                                   const std::string& first, const std::string& second)
    : title(titleText), description(descriptionText), firstLabel(first), secondLabel(second) {}

hui::View SettingRadioView::Build() {
    // Both buttons carry this name: a title of "Layout" gives "Layout, " followed by the loaded
    // text.
    const std::string groupName = title + ", " + hResString::LoadResString("radio group");

    SettingTitle2View heading(title, description);
    heading.idSuffix = idSuffix;

    auto first = hui::RadioButton(firstLabel, firstValue).accessibilityName(groupName).padding(0, 4, 0, 0);
    auto second = hui::RadioButton(secondLabel, secondValue).accessibilityName(groupName);
    auto group = hui::RadioButtonGroup(groupValue, {first, second}).enabled(enabled);
    return hui::VerticalStack{heading, group}.maxWidth(hui::kUnbounded);
}
