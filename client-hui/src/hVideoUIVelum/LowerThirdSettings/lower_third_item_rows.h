#pragma once
// The rows of the lower-third panel, one per published item, chosen by its
// type; and the lookups every row shares. Every change a user makes in a row
// is committed at once (CLowerThirdSettingsMgr::CommitValue). Rows start from
// their item's value and install their update functions after it, so
// building a row never commits.
#include <memory>
#include <optional>
#include <string>

#include <hUI/controls.h>
#include <hUI/view.h>

#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_items.h"

namespace lower_third_settings {

// The row of item by its type; an unknown type gets an empty row.
hui::View BuildItemRow(const ClientItem& item);
// A label over a drop-down of the options (also a radio group of neither
// two nor three options).
hui::View BuildSelectRow(const ClientItem& item);
hui::Text BuildRowLabel(const std::string& text, hui::AccessibilityIntent accessibilityIntent);
// A copy of the first published item with key; empty without a manager.
// Read inside a computed binding it makes the binding follow the list.
std::optional<ClientItem> FindPublishedItem(const std::string& key);
// Whether the row of key is shown: its own showWhen rule and those up the
// chain of keys it refers to hold (a cycle ends the walk as shown). True
// without a manager. Follows the manager's dependency revision.
bool IsItemVisible(const std::string& key);

// The row keeps these alive while it is mounted (states with update
// functions installed through them).
hui::View HoldWithRow(hui::View row, std::shared_ptr<void> held);

// d truncated toward zero, saturated at the ends of the 64-bit range (0 for NaN).
long long TruncToInt64(double d);

}  // namespace lower_third_settings
