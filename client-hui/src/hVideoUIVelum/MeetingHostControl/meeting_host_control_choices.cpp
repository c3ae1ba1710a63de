// The host tools' drop-down choices and the lookups shared by the refreshes:
// the host reports a value among allowed values; the row shows labelled
// values only.
#include <algorithm>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/MeetingHostControl/host_tool_copy.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"

namespace uui = ns_hv_conf_universal_ui;

namespace host_tool_copy {

// The chain is walked again on each call and no pointer is kept, so callers must test the result
// every time.
uui::IUuiHostToolWindowLogic* HostToolWindowLogic() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IMeetingControlUniversalUiApi* api = root ? root->GetMeetingControlApi() : nullptr;
    uui::IMeetingControlLogic* logic = api ? api->GetMeetingControlLogic() : nullptr;
    return logic ? logic->GetHostToolWindowLogic() : nullptr;
}

void CopyToggle(SettingToggleItemStates& row, const uui::HostToolOptionState& s) {
    row.value.SetWithoutNotify(s.checked != 0);
    row.enabled = s.enabled != 0;
    row.visible = s.visible != 0;
}

// Values out of order or with gaps thus show and send the entry the user sees.
void CopyChoice(HostToolChoiceStates& row, const uui::HostToolChoiceState& s,
                const std::map<std::uint32_t, std::string>& labelKeys) {
    // Empty labels mean not built yet. If no allowed value has a label, the next answer tries
    // again; once filled, later changes to the host's allowed values are not taken over.
    if (row.labels.empty()) {
        row.allowedValues.clear();
        for (std::uint32_t value : s.allowedValues) {
            auto it = labelKeys.find(value);
            // Skipping the value in both lists keeps labels[i] and allowedValues[i] paired. With
            // labels for 1 and 2, allowed values 2, 5, 1 give 2, 1, so a host value of 1 selects
            // index 1 and 5 selects -1.
            if (it == labelKeys.end()) continue;
            row.labels.push_back(hResString::LoadResString(it->second));
            row.allowedValues.push_back(static_cast<int>(value));
        }
    }
    const auto at = std::find(row.allowedValues.begin(), row.allowedValues.end(), s.value);
    row.selected.SetWithoutNotify(at == row.allowedValues.end() ? -1 : static_cast<int>(at - row.allowedValues.begin()));
    row.enabled = s.enabled != 0;
    row.visible = s.visible != 0;
}

void SendChoice(const HostToolChoiceStates& row, int index, const std::function<void(int)>& send) {
    // An index of -1, meaning no labelled value, sends nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= row.allowedValues.size()) return;
    send(row.allowedValues[static_cast<std::size_t>(index)]);
}

}  // namespace host_tool_copy

using namespace host_tool_copy;

void CMeetingHostControlMgr::UpdateBreakoutStates() {
    uui::IUuiBoLogic* logic = SubLogic(&uui::IUuiHostToolWindowLogic::GetBoLogic);
    // Without the logic the row keeps its last states.
    if (!logic) return;
    CopyChoice(breakoutChoice, logic->GetBoJoinChoice(),
               {{1, "LN_HUIST_Host_Tool_Only_Hosts_Cohosts_1402800"}, {2, "LN_HUIST_Host_Tool_Anyone_1402800"}});
    // These run after CopyChoice so that the row already holds the host's new answer.
    UpdateAdvancedEntryVisibility();
    UpdateAdvancedDividerVisibility();
    UpdateSectionVisibility();
}

void CMeetingHostControlMgr::InitBOSettingStateHandler() {
    // With allowed values 1, 2, picking the second entry sends 2. The logic is looked up when the
    // user picks, so this can be installed before it exists.
    InstallChoiceHandler(breakoutChoice, &uui::IUuiHostToolWindowLogic::GetBoLogic, &uui::IUuiBoLogic::SetBoJoinChoice);
}
