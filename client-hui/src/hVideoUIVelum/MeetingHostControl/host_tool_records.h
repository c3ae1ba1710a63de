#pragma once
// Records of the host-tools manager's options, as its pages bind them.
#include <string>
#include <vector>

#include <hUI/state.h>

#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

// One entry row of the host-tools main page, one section of a sub-page, or one button.
struct HostToolEntryStates {
    hui::State<bool> visible{true};
    hui::State<bool> enabled{false};
};

// An on/off option the host may lock, the reason shown as the row's tip.
// Host-tool rows start visible, enabled and checked.
struct LockableToggleItemStates : SettingToggleItemStates {
    LockableToggleItemStates() { value.SetWithoutNotify(true); }
    hui::State<bool> lockTipShown{false};
    hui::State<std::string> lockTipText;
};

// One drop-down of the host tools. The selected index is the position of the
// host's value among allowedValues (-1 when absent); labels[i] names
// allowedValues[i].
struct HostToolChoiceStates {
    hui::State<bool> enabled{true};
    hui::State<bool> visible{true};
    hui::State<int> selected{0};
    hui::State<bool> lockShown{false};
    std::vector<std::string> labels;
    std::vector<int> allowedValues;

    HostToolChoiceStates() = default;
    HostToolChoiceStates(const HostToolChoiceStates&) = delete;
    HostToolChoiceStates& operator=(const HostToolChoiceStates&) = delete;
};
