#pragma once
// The recurring blocks of the host-tools pages: they only bind the manager's
// states; the manager's update functions send the user's changes.
#include <string>

#include <hUI/controls.h>

#include "hVideoUIVelum/MeetingHostControl/host_tool_records.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace host_tool_blocks {

inline constexpr hui::TelemetryModule kTelemetryModule = hui::meetingWindowModule;

// A heading of a resource text; visible while `visible` is true.
hui::View SectionHeading(const std::string& key, hui::Bind<bool> visible = true);

struct ToggleOptions {
    bool compact = false;
    std::string telemetryId;  // empty: none
    bool telemetryModule = false;  // module 6 without an id
    std::string icon;
    std::string infoTextKey;  // locked rows: a fixed information text instead of the lock tip
};

// The toggle widget of an option row, for pages that set more of it.
SettingToggleView OptionToggle(const std::string& key, SettingToggleItemStates& states, const ToggleOptions& options = {});

// A toggle row bound to an option's visible, enabled and checked flags.
hui::View OptionToggleRow(const std::string& key, SettingToggleItemStates& states, const ToggleOptions& options = {});

// A toggle row whose information icon shows the lock tip while the host locked it.
hui::View LockedToggleRow(const std::string& key, LockableToggleItemStates& states, const ToggleOptions& options = {});

// A drop-down of the choice's labels (copied now) bound to its selected index.
hui::View OptionDropdown(const std::string& key, HostToolChoiceStates& states, const std::string& telemetryId = "",
                         hui::Bind<std::string> lockTip = std::string());

struct DropdownOptions {
    std::string telemetryId;           // empty: none
    bool telemetryModule = true;       // module 6
    bool hasLockTip = false;           // an information icon shown while the choice is locked
    hui::Bind<std::string> lockTip{std::string()};
    bool unlimitedWidth = false;       // unlimited maximum width instead of the full width
};

// The drop-down block with a bound label (also its accessibility name).
hui::View OptionDropdownBlock(hui::Bind<std::string> label, HostToolChoiceStates& states, const DropdownOptions& options);

// The information icon whose popover shows `tip`; it works while its row is disabled.
hui::IconButton InfoIcon(hui::Bind<std::string> tip);

hui::View SectionDivider(hui::Bind<bool> visible = true);

// The rows of a page in a scroll view named after the page.
hui::View SubPanelFrame(const std::string& titleKey, std::vector<hui::View> rows,
                        hui::Bind<std::string> idObserver = std::string());

}  // namespace host_tool_blocks
