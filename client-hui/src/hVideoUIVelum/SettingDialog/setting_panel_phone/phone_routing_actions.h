#pragma once
// The routing actions as the phone views and dialogs use them: the label of
// each, what the routing option view shows for it and which forward dialog
// it leads to. One table for every reader.
#include <string>

#include <host/sip_call_records.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_dialog_type.h"

// Which greeting picker an action shows.
enum class RoutingGreetingPicker { kNone, kVoicemail, kDisconnect };

struct RoutingActionInfo {
    halvo_sipcall_app::RoutingAction action;
    const char* labelKey;
    bool forwardRow;                 // the forward target row
    RoutingGreetingPicker picker;    // for 50 only under the routing option view's rules
    bool phoneMenuRow;               // for 50 only under the routing option view's rules
    int forwardDialog;               // a hui::DialogType, or -1 for none
};

// The entry of an action; null for an action the library never lists.
const RoutingActionInfo* FindRoutingActionInfo(halvo_sipcall_app::RoutingAction action);
// The option text of an action, loaded once per process; an unknown action's
// text is its number.
const std::string& RoutingActionLabel(halvo_sipcall_app::RoutingAction action);
// The dialog the forward row's Manage opens for an action; false for an
// action without a forward dialog.
bool ForwardDialogOf(halvo_sipcall_app::RoutingAction action, hui::DialogType& type);
