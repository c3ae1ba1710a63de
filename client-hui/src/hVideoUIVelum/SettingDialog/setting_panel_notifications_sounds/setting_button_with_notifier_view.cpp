/*
 * Builds two kinds of settings row. The first shows a title with a live count in brackets, a
 * button and a hover highlight; the second is a radio button with a description below it. Callers
 * set the public fields after construction, and Build reads them, so a field changed later has no
 * effect on a row already built unless it is a binding or a shared state.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/setting_button_with_notifier_view.h"

#include <utility>

#include <hUI/controls.h>
#include <hUI/indicators.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

SettingButtonWithNotifierView::SettingButtonWithNotifierView(const std::string& titleText,
                                                             const hui::Bind<unsigned int>& countBind,
                                                             const std::string& button)
    : title(titleText), count(countBind), buttonText(button) {}

hui::View SettingButtonWithNotifierView::Build() {
    hui::Bind<unsigned int> counted = count;
    const std::string name = title;
    // Recomputed from the binding whenever it is read anew: title "Keywords" with count 3 is
    // spoken as "Keywords 3", while the screen shows the count in brackets. The lambda holds
    // copies, since it outlives this call.
    accessibilityDescription = hui::Derived<std::string>([counted, name] { return name + " " + std::to_string(counted.Get()); });
    // Replacing the state here keeps rows built from copies of one view from lighting up together.
    background = hui::State<std::string>(std::string());
    const std::string rowId = keepId ? id : setting_widgets::RowViewId(id, false);
    // A second handle on the same state for the hover and disappear callbacks. The reset on
    // disappearing matters when the row is hidden under the pointer, where the highlight could
    // otherwise still be set when it shows again.
    hui::State<std::string> highlight = background;
    return hui::HorizontalStack{
        hui::HorizontalStack{
            hui::Text(title).typography(hui::Text::itemTitle).maxWidth(388.f),
            hui::HorizontalStack{
                hui::Text(std::string("(")),
                hui::Notifier(hui::calc([counted] { return static_cast<int>(counted.Get()); })).notifierType(hui::Notifier::countInText),
                hui::Text(std::string(")")),
            }
                .spacing(6.f)
                .alignment(Layout::Alignment::centred),
        }
            .spacing(6.f),
        hui::BasicButton(buttonText)
            .style(hui::BasicButton::secondary)
            .buttonSize(hui::BasicButton::dialogButton)
            .onClick(onClick)
            .accessibilityDescription(accessibilityDescription)
            .telemetryId(telemetryId)
            .telemetryModule(telemetryModule)
            .testId(testId),
    }
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .padding(8.f)
        .onHover([highlight](bool inside) mutable {
            highlight.Set(inside ? std::string(hui::stateSubtleNeutralHover) : std::string());
        })
        .background(highlight)
        .borderRadius(4.f)
        .id(rowId)
        .visible(visible)
        .onDisappear([highlight]() mutable { highlight.Set(std::string()); });
}

SettingPanelContactCenterRadioButton::SettingPanelContactCenterRadioButton(int v, const std::string& titleText,
                                                                           const std::string& descriptionText)
    : value(v), title(titleText), description(descriptionText) {}

hui::View SettingPanelContactCenterRadioButton::Build() {
    const std::string kind = hResString::LoadResString("radio group");
    // Joins group, kind, title and description with commas, so the choice is understood without
    // its surroundings. groupName has to be filled in before Build, or the text starts with a
    // comma.
    const std::string spoken = groupName + ", " + kind + ", " + title + ", " + description;
    return hui::VerticalStack{
        hui::RadioButton(title, value).accessibilityName(spoken),
        hui::Text(description)
            .typography(hui::Text::itemDescription)
            .color(hui::textNeutral)
            .padding(22.f, 0.f, 0.f, 0.f)
            .alignment(Layout::Alignment::trailing),
    }
        .borderRadius(4.f)
        .id("setting.item.");
}
