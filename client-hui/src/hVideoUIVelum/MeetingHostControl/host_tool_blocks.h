#pragma once
// The recurring blocks of the host-tools pages: they only bind the manager's
// states; the manager's update functions send the user's changes.
#include <string>

#include <hUI/controls.h>

#include "hUIModule/IInitializable.h"

namespace host_tool_blocks {

inline constexpr int kTelemetryModule = 6;

// A heading of a resource text; visible while `visible` is true.
hui::View SectionHeading(const std::string& key, hui::Bind<bool> visible = true);

struct ToggleOptions {
    bool compact = false;
    std::string telemetryId;  // empty: none
    bool telemetryModule = false;  // module 6 without an id
    std::string icon;
};

// A toggle row bound to an option's visible, enabled and checked flags.
hui::View OptionToggleRow(const std::string& key, SettingToggleItemStates& states, const ToggleOptions& options = {});

// A toggle row whose information icon shows the lock tip while the host locked it.
hui::View LockedToggleRow(const std::string& key, LockableToggleItemStates& states, const ToggleOptions& options = {});

// A drop-down of the choice's labels (copied now) bound to its selected index.
hui::View OptionDropdown(const std::string& key, HostToolChoiceStates& states, const std::string& telemetryId = "",
                         hui::Bind<std::string> lockTip = std::string());

hui::View SectionDivider(hui::Bind<bool> visible = true);

// The rows of a page in a scroll view named after the page.
hui::View SubPanelFrame(const std::string& titleKey, std::vector<hui::View> rows,
                        hui::Bind<std::string> idObserver = std::string());

}  // namespace host_tool_blocks
