#pragma once
// The lower-third settings panel the host places in the meeting window: a
// scrolling column with one row per item the manager publishes, each shown
// while its visibility rule holds. Built without a manager it stays empty
// until the host builds it again.
#include <hUI/view.h>

#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_items.h"

class CLowerThirdSettingsView : public hui::CustomView<CLowerThirdSettingsView> {
public:
    CLowerThirdSettingsView() = default;
    hui::View Build() override;
};

namespace lower_third_settings {
// The loop's step: the row for item by key, then by type, with its
// visibility bound to IsItemVisible.
hui::View BuildPanelRow(const ClientItem& item);
}  // namespace lower_third_settings
