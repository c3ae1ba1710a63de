#pragma once
// How the host-tools manager reaches the conference's host-tool logics and
// copies their answers into its states. Checked values and selected indexes
// are set quietly, so a host value is never sent back to the host.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <host/host_tools.h>

#include "hVideoUIVelum/MeetingHostControl/host_tool_records.h"

namespace host_tool_copy {

// Null whenever a step of the lookup is missing.
ns_hv_conf_universal_ui::IUuiHostToolWindowLogic* HostToolWindowLogic();

template <class Logic>
Logic* SubLogic(Logic* (ns_hv_conf_universal_ui::IUuiHostToolWindowLogic::*get)()) {
    ns_hv_conf_universal_ui::IUuiHostToolWindowLogic* window = HostToolWindowLogic();
    return window ? (window->*get)() : nullptr;
}

// Checked quietly, then enabled and visible.
void CopyToggle(SettingToggleItemStates& row, const ns_hv_conf_universal_ui::HostToolOptionState& s);

// Labels are built once, from the first answer with labelled values, and the
// labelled values are kept beside them; the selected index is the position
// of the host's value among them (-1 when absent).
void CopyChoice(HostToolChoiceStates& row, const ns_hv_conf_universal_ui::HostToolChoiceState& s,
                const std::map<std::uint32_t, std::string>& labelKeys);

// The allowed value at the chosen index; nothing for an index outside the labels.
void SendChoice(const HostToolChoiceStates& row, int index, const std::function<void(int)>& send);

// Installs on the choice's selected index a handler sending the chosen
// allowed value to the logic, when it exists.
template <class Logic>
void InstallChoiceHandler(HostToolChoiceStates& row,
                          Logic* (ns_hv_conf_universal_ui::IUuiHostToolWindowLogic::*get)(),
                          void (Logic::*set)(int)) {
    HostToolChoiceStates* target = &row;
    row.selected.SetUpdate([target, get, set](const int& index) {
        SendChoice(*target, index, [get, set](int value) {
            if (Logic* logic = SubLogic(get)) (logic->*set)(value);
        });
    });
}

}  // namespace host_tool_copy
