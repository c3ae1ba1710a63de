/*
 * Builds two kinds of settings row that pair a title, an optional description and an information
 * icon with a dropdown. Both Builds take the same path: they clone the hover state, let RowParts
 * make the text column, set up the dropdown, and pass both to Row for the shared frame. They
 * differ in how options arrive, as ready text rows or as a bound list of strings, and in how the
 * text column gets its width.
 */
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_dropdown_view.h"

#include <utility>

#include <hUI/tokens.h>

#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

// The title line, description and row frame both rows share.
struct RowParts {
    // These refer to the widget's own strings, so a RowParts must not outlive the widget; both
    // Builds use it as a temporary.
    const std::string& title;
    const std::string& description;
    const std::string& tooltip;

    hui::View TextColumn() const {
        // Without a tooltip the icon is hidden, so no name is worked out for it.
        const std::string infoName =
            tooltip.empty()
                ? std::string()
                : setting_widgets::LearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, title);
        // The tooltip is a plain string, so its content and the icon's visibility are settled
        // here, and a later change needs another Build.
        auto info = hui::IconButton(hui::IconButton::kInformationIcon)
                        .style(hui::IconButton::pageIcon)
                        .buttonSize(hui::IconButton::pageIconSize)
                        .popover(BuildPopoverTextView(tooltip))
                        .accessibilityName(infoName)
                        .forceEnabled()
                        .padding(1, 0, 0, 0)
                        .visible(!tooltip.empty());
        auto titleLine =
            hui::HorizontalStack{hui::Text(title).typography(hui::Text::itemTitle).color(hui::textStrongerNeutral),
                                 info}
                .alignItems(Layout::Alignment::centred);
        auto descriptionText = hui::Text(description)
                                   .typography(hui::Text::itemDescription)
                                   .color(hui::textNeutral)
                                   .wrapMode(hui::Text::wrap)
                                   .visible(!description.empty());
        return hui::VerticalStack{titleLine, descriptionText};
    }
};

// The hover state comes by value as a handle, so the handler and the background share the caller's
// state after this function returns.
hui::View Row(hui::View textColumn, hui::View control, const hui::Bind<bool>& enabled,
              hui::State<std::string> hover, const std::string& id) {
    return hui::HorizontalStack{std::move(textColumn), std::move(control)}
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .enabled(enabled)
        .padding(8)
        .onHover([hover](bool inside) mutable { hover = inside ? setting_widgets::kHoverBackground : std::string(); })
        .background(hover)
        .borderRadius(4)
        .id(id);
}

}  // namespace

SettingDropDownView::SettingDropDownView(const std::string& titleText, const std::string& descriptionText,
                                         const hui::Bind<std::list<hui::Text>>& optionRows,
                                         const hui::Bind<int>& selection)
    : title(titleText),
      description(descriptionText),
      options(optionRows),
      selectedIndex(selection),
      id(setting_widgets::kItemIdPrefix) {}

hui::View SettingDropDownView::Build() {
    // Each toolkit copy hovers on its own.
    hoverBackground = hoverBackground.Clone();
    // The column may grow without limit here, whereas SettingDropDownView2 gives it a computed
    // width.
    hui::View column = hui::View(RowParts{title, description, tooltip}.TextColumn()).maxWidth(hui::kUnbounded);

    hui::Dropdown control{hui::Bind<std::string>(std::string())};
    // The options are read once, so a later change of the bound list shows only after another
    // Build; SettingDropDownView2 hands the binding itself to the dropdown.
    for (const hui::Text& row : options.Get()) control.DoOptionArgs(row);
    // The accessible name is the page's to set, since the title is not used in its place; the
    // description is passed on as help.
    control.select(selectedIndex)
        .dropdownSize(hui::Dropdown::settingRow)
        .width(width)
        .accessibilityName(accessibilityName)
        .accessibilityHelp(description)
        .telemetryModule(telemetryModule)
        .telemetryId(telemetryId);
    return Row(column, control, enabled, hoverBackground, id);
}

SettingDropDownView2::SettingDropDownView2(const std::string& titleText, const std::string& descriptionText,
                                           const hui::Bind<std::list<std::string>>& optionTexts)
    : title(titleText), description(descriptionText), options(optionTexts), id(setting_widgets::kItemIdPrefix) {}

hui::View SettingDropDownView2::Build() {
    hoverBackground = hoverBackground.Clone();
    // The texts get what the dropdown leaves of 504, less 24: a width of 200 gives 504 - 200 - 24
    // = 280. The dropdown's width must stay below 480 for the column to have any room.
    hui::View column = hui::View(RowParts{title, description, tooltip}.TextColumn()).width(504 - width - 24);

    hui::Dropdown control{hui::Bind<std::string>(std::string())};
    // The title doubles as the dropdown's accessible name, and the description is not passed on as
    // help here.
    control.option(options).select(selectedIndex).dropdownSize(hui::Dropdown::settingRow).width(width).accessibilityName(title);
    return Row(column, control, enabled, hoverBackground, id);
}
