// The host tools' drop-down choices: the host reports a value among allowed
// values; the row shows labelled values only.
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"

namespace {

namespace uui = ns_hv_conf_universal_ui;

uui::IUuiBoLogic* BoLogic() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IMeetingControlUniversalUiApi* api = root ? root->GetMeetingControlApi() : nullptr;
    uui::IMeetingControlLogic* logic = api ? api->GetMeetingControlLogic() : nullptr;
    uui::IUuiHostToolWindowLogic* window = logic ? logic->GetHostToolWindowLogic() : nullptr;
    return window ? window->GetBoLogic() : nullptr;
}

// Labels are built once, from the first answer with labelled values, and the
// labelled values are kept beside them: the shown index is the position of
// the host's value among them, so values out of order or with gaps show and
// send the entry the user sees.
void CopyChoice(HostToolChoiceStates& row, const uui::HostToolChoiceState& s,
                const std::map<std::uint32_t, std::string>& labelKeys) {
    if (row.labels.empty()) {
        for (std::uint32_t value : s.allowedValues) {
            auto it = labelKeys.find(value);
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

// The allowed value at the chosen index; nothing for an index outside the labels.
void SendChoice(const HostToolChoiceStates& row, int index, const std::function<void(int)>& send) {
    if (index < 0 || static_cast<std::size_t>(index) >= row.allowedValues.size()) return;
    send(row.allowedValues[static_cast<std::size_t>(index)]);
}

}  // namespace

void CMeetingHostControlMgr::UpdateBreakoutStates() {
    uui::IUuiBoLogic* logic = BoLogic();
    if (!logic) return;
    CopyChoice(breakoutChoice, logic->GetBoJoinChoice(),
               {{1, "LN_HUIST_Host_Tool_Only_Hosts_Cohosts_1402800"}, {2, "LN_HUIST_Host_Tool_Anyone_1402800"}});
    UpdateAdvancedEntryVisibility();
    UpdateAdvancedDividerVisibility();
    UpdateSectionVisibility();
}

void CMeetingHostControlMgr::InitBOSettingStateHandler() {
    breakoutChoice.selected.SetUpdate([this](const int& index) {
        SendChoice(breakoutChoice, index, [](int value) {
            if (uui::IUuiBoLogic* logic = BoLogic()) logic->SetBoJoinChoice(value);
        });
    });
}
