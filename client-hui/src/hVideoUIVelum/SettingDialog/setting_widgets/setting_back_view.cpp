/*
 * Builds a sub-page header from a back button and a title beside it; the button's accessible name
 * comes from the shared component strings.
 */
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_back_view.h"

#include <hUI/controls.h>

#include "hVideoUIVelum/SettingDialog/setting_component_string.h"

SettingBackView::SettingBackView(const std::string& titleText) : title(titleText) {}

hui::View SettingBackView::Build() {
    const std::string backName = CSettingComponentString::GetInstance()->backText;
    // Copied so that the click handler does not depend on this widget object; without a callback
    // the click does nothing.
    auto back = onBack;
    auto button = hui::IconButton("_VelumIcon_ArrowLeftSmall")
                      .style(hui::IconButton::pageIcon)
                      .buttonSize(hui::IconButton::pageIconSize)
                      .onClick([back] {
                          if (back) back();
                      })
                      .accessibilityName(backName)
                      .idObserver(backButtonIdObserver)
                      .telemetryId(telemetryId)
                      .telemetryModule(telemetryModule);
    // The button takes an id only when one was given, while the title's id is passed on even when
    // empty.
    if (!backButtonId.empty()) button.id(backButtonId);
    auto heading = hui::Text(title).typography(typography).borderRadius(4).id(id);
    return hui::HorizontalStack{button, heading}.spacing(8).alignItems(Layout::Alignment::centred);
}
