/*
 * Answers questions about a routing action from one constant table, so that label, rows and dialog
 * of an action cannot drift apart. The lookup by action is the base: the dialog query goes through
 * it, while the labels are loaded from the table into a map on first use. An action outside the
 * table has no entry and no dialog, but still gets a label.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_routing_actions.h"

#include <map>

#include "hUIModule/hResString.h"

namespace {

using halvo_sipcall_app::RoutingAction;
using P = RoutingGreetingPicker;

// Each action must appear once: the lookup returns the first match, while the label map would keep
// the last.
constexpr RoutingActionInfo kActions[] = {
    {halvo_sipcall_app::kRoutingActionCallWaiting, "LN_HUIST_Call_Waiting_961188", false, P::kNone, false, -1},
    {halvo_sipcall_app::kRoutingActionForwardToVoicemail, "LN_HUIST_Forward_To_Voicemail_961188", false,
     P::kVoicemail, true, -1},
    {halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect, "LN_HUIST_Play_Message_Then_Disconnect_961188",
     false, P::kDisconnect, false, -1},
    {halvo_sipcall_app::kRoutingActionPlayBusySignal, "LN_HUIST_Play_Busy_Signal_961188", false, P::kNone, false, -1},
    {halvo_sipcall_app::kRoutingActionDisconnect, "Disconnect", false, P::kNone, false, -1},
    {halvo_sipcall_app::kRoutingActionForwardToExtension, "LN_HUIST_Forward_To_Another_Extension_917148", true,
     P::kVoicemail, true, hui::kDialogForwardExtension},
    {halvo_sipcall_app::kRoutingActionForwardToExternalContact, "LN_HUIST_Forward_To_External_Contact_961188", true,
     P::kNone, false, hui::kDialogForwardContact},
    {halvo_sipcall_app::kRoutingActionForwardToExternalNumber, "LN_HUIST_Forward_To_External_Number_961188", true,
     P::kNone, false, hui::kDialogForwardNumber},
};

}  // namespace

const RoutingActionInfo* FindRoutingActionInfo(RoutingAction action) {
    for (const auto& info : kActions)
        if (info.action == action) return &info;
    return nullptr;
}

const std::string& RoutingActionLabel(RoutingAction action) {
    // Built on first use and kept for the process.
    static std::map<RoutingAction, std::string> labels = [] {
        std::map<RoutingAction, std::string> table;
        for (const auto& info : kActions) table[info.action] = hResString::LoadResString(info.labelKey);
        return table;
    }();
    auto found = labels.find(action);
    if (found != labels.end()) return found->second;
    // Adds the number as the label, so the returned reference stays valid; a std::map does not
    // move its entries when others are added.
    return labels.emplace(action, std::to_string(static_cast<std::uint32_t>(action))).first->second;
}

// On false, type is left unchanged, so callers must test the result first.
bool ForwardDialogOf(RoutingAction action, hui::DialogType& type) {
    const RoutingActionInfo* info = FindRoutingActionInfo(action);
    if (!info || info->forwardDialog < 0) return false;
    type = static_cast<hui::DialogType>(info->forwardDialog);
    return true;
}
