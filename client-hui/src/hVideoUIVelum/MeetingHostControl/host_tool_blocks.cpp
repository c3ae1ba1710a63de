/*
 * Puts together the headings, toggle rows, drop-downs and page frames of the host tools from
 * resource keys and the state records passed in. Both toggle row builders start from OptionToggle,
 * which returns the widget itself so that a caller can still set more on it before it becomes a
 * view. OptionDropdown is a shorthand that fills the options and hands over to
 * OptionDropdownBlock, where the drop-down is built. No data is kept between calls.
 */
#include "hVideoUIVelum/MeetingHostControl/host_tool_blocks.h"

#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace host_tool_blocks {

hui::View SectionHeading(const std::string& key, hui::Bind<bool> visible) {
    return hui::Text(hResString::LoadResString(key))
        .typography(hui::Text::itemTitle)
        .color(std::string(hui::textNeutral))
        .padding(8)
        .visible(std::move(visible));
}

SettingToggleView OptionToggle(const std::string& key, SettingToggleItemStates& states, const ToggleOptions& options) {
    SettingToggleView row(hResString::LoadResString(key));
    row.BindItemStates(states);
    row.compactInsets = options.compact;
    if (!options.icon.empty()) row.Extra().leadingIcon = options.icon;  // most rows have none: no extras block
    // An id is always paired with the module; the flag alone gives the module to a row that has no
    // id.
    if (!options.telemetryId.empty() || options.telemetryModule) row.telemetryModule = hui::TelemetryModule(kTelemetryModule);
    if (!options.telemetryId.empty()) row.telemetryId = options.telemetryId;
    return row;
}

hui::View OptionToggleRow(const std::string& key, SettingToggleItemStates& states, const ToggleOptions& options) {
    return hui::View(OptionToggle(key, states, options));
}

// The widget shows the icon only with a text; the host's lock decides whether it shows at all.
hui::View LockedToggleRow(const std::string& key, LockableToggleItemStates& states, const ToggleOptions& options) {
    SettingToggleView row = OptionToggle(key, states, options);
    // A fixed text takes the place of the lock reason, so such a row does not show lockTipText.
    if (options.infoTextKey.empty()) {
        row.tooltip = states.lockTipText;
    } else {
        row.tooltip = hResString::LoadResString(options.infoTextKey);
    }
    row.Extra().infoIconVisible = states.lockTipShown;
    return hui::View(row);
}

// forceEnabled matters because OptionDropdownBlock sets enabled on the whole block, this icon
// included: a disabled choice can still explain itself.
hui::IconButton InfoIcon(hui::Bind<std::string> tip) {
    return hui::IconButton(std::string(hui::IconButton::kInformationIcon))
        .style(hui::IconButton::pageIcon)
        .buttonSize(hui::IconButton::pageIconSize)
        .popover(BuildPopoverTextView(std::move(tip)))
        .forceEnabled(true);
}

hui::View OptionDropdown(const std::string& key, HostToolChoiceStates& states, const std::string& telemetryId,
                         hui::Bind<std::string> lockTip) {
    DropdownOptions options;
    options.telemetryId = telemetryId;
    // A bound state counts as a tip even while its text is empty, since the text may come later;
    // only a plain empty string leaves the icon out. This has to be read before the next line
    // moves lockTip away.
    options.hasLockTip = !lockTip.Get().empty() || lockTip.IsState();
    options.lockTip = std::move(lockTip);
    return OptionDropdownBlock(hResString::LoadResString(key), states, options);
}

hui::View OptionDropdownBlock(hui::Bind<std::string> label, HostToolChoiceStates& states, const DropdownOptions& options) {
    // The labels are copied now: a change shows at the next build.
    hui::Dropdown dropdown(std::string{});
    // Options are added in the order of labels, so the drop-down's index is also the index into
    // allowedValues that SendChoice uses.
    for (const std::string& option : states.labels) dropdown.DoOptionArgs(hui::Text(option));
    dropdown.dropdownSize(hui::Dropdown::panelRow).select(states.selected).accessibilityName(label);
    if (options.telemetryModule) dropdown.telemetryModule(kTelemetryModule);
    if (!options.telemetryId.empty()) dropdown.telemetryId(options.telemetryId);
    hui::View head = hui::Text(label).typography(hui::Text::body).color(std::string(hui::textStrongerNeutral));
    // A caller that fills DropdownOptions itself must set hasLockTip too; lockTip alone adds no
    // icon.
    if (options.hasLockTip)
        head = hui::HorizontalStack{head, InfoIcon(options.lockTip).visible(states.lockShown)}.spacing(4).alignItems(Layout::Alignment::centred);
    hui::VerticalStack block{head};
    if (options.unlimitedWidth) {
        dropdown.maxWidth(hui::kUnbounded);
        block.maxWidth(hui::kUnbounded);
    } else {
        dropdown.percentWidth(1.f);
        block.percentWidth(1.f);
    }
    block.add(dropdown);
    // Both flags act on the whole block, so the label hides and greys out together with its
    // drop-down.
    return block.spacing(4).padding(8).visible(states.visible).enabled(states.enabled);
}

hui::View SectionDivider(hui::Bind<bool> visible) { return hui::Divider().padding(0, 8, 0, 8).visible(std::move(visible)); }

hui::View SubPanelFrame(const std::string& titleKey, std::vector<hui::View> rows, hui::Bind<std::string> idObserver) {
    // The title is used only as the accessible name of the scroll area; a visible heading has to
    // be among the rows.
    return hui::ScrollView(hui::VerticalStack(std::move(rows)).maxWidth(hui::kUnbounded))
        .accessibilityName(hResString::LoadResString(titleKey))
        .accessibilityIntent(hui::intentScrollArea)
        .idObserver(std::move(idObserver))
        .maxWidth(hui::kUnbounded);
}

}  // namespace host_tool_blocks
