#include "hVideoUIVelum/MeetingHostControl/host_tool_blocks.h"

#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace host_tool_blocks {

namespace {
constexpr int kTypographyBody2 = 22;
constexpr float kUnlimited = 1e9f;
}  // namespace

hui::View SectionHeading(const std::string& key, hui::Bind<bool> visible) {
    return hui::Text(hResString::LoadResString(key))
        .typography(kTypographyBody2)
        .color(std::string(hui::textNeutral))
        .padding(8)
        .visible(std::move(visible));
}

static SettingToggleView ToggleView(const std::string& key, SettingToggleItemStates& states,
                                    const ToggleOptions& options) {
    SettingToggleView row(hResString::LoadResString(key));
    row.BindItemStates(states);
    row.compactInsets = options.compact;
    row.leadingIcon = options.icon;
    if (!options.telemetryId.empty() || options.telemetryModule) row.telemetryModule = hui::TelemetryModule(kTelemetryModule);
    if (!options.telemetryId.empty()) row.telemetryId = options.telemetryId;
    return row;
}

hui::View OptionToggleRow(const std::string& key, SettingToggleItemStates& states, const ToggleOptions& options) {
    return hui::View(ToggleView(key, states, options));
}

hui::View LockedToggleRow(const std::string& key, LockableToggleItemStates& states, const ToggleOptions& options) {
    SettingToggleView row = ToggleView(key, states, options);
    row.BindInfoTooltip(states.lockTipText, states.lockTipShown);
    return hui::View(row);
}

hui::View OptionDropdown(const std::string& key, HostToolChoiceStates& states, const std::string& telemetryId,
                         hui::Bind<std::string> lockTip) {
    const std::string label = hResString::LoadResString(key);
    hui::Dropdown dropdown(std::string{});
    for (const std::string& option : states.labels) dropdown.DoOptionArgs(hui::Text(option));
    dropdown.dropdownSize(1).select(states.selected).percentWidth(1.f).accessibilityName(label).telemetryModule(kTelemetryModule);
    if (!telemetryId.empty()) dropdown.telemetryId(telemetryId);
    hui::View head = hui::Text(label).typography(hui::Text::body).color(std::string(hui::textStrongerNeutral));
    if (!lockTip.Get().empty() || lockTip.IsState()) {
        head = hui::HorizontalStack{head, hui::IconButton(std::string("_VelumIcon_Information"))
                                              .style(2)
                                              .buttonSize(0)
                                              .popover(BuildPopoverTextView(lockTip))
                                              .forceEnabled(true)
                                              .visible(states.lockShown)}
                   .spacing(4)
                   .alignItems(1);
    }
    return hui::VerticalStack{head, dropdown}
        .spacing(4)
        .percentWidth(1.f)
        .padding(8)
        .visible(states.visible)
        .enabled(states.enabled);
}

hui::View SectionDivider(hui::Bind<bool> visible) { return hui::Divider().padding(0, 8, 0, 8).visible(std::move(visible)); }

hui::View SubPanelFrame(const std::string& titleKey, std::vector<hui::View> rows, hui::Bind<std::string> idObserver) {
    return hui::ScrollView(hui::VerticalStack(std::move(rows)).maxWidth(kUnlimited))
        .accessibilityName(hResString::LoadResString(titleKey))
        .accessibilityIntent(2)
        .idObserver(std::move(idObserver))
        .maxWidth(kUnlimited);
}

}  // namespace host_tool_blocks
