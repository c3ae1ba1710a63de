/*
 * Builds the apps page from the manager's states: two permission toggles under a heading, then,
 * after a divider, two drop-downs for who can start and who can override a collaboration. Without
 * a manager it returns an empty view before any state is touched.
 */
#include "hVideoUIVelum/MeetingHostControl/apps_host_control_view.h"

#include "hVideoUIVelum/MeetingHostControl/host_tool_blocks.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"

namespace blocks = host_tool_blocks;

hui::View AppsHostControlView::Build() {
    CMeetingHostControlMgr* m = GetMeetingHostControlMgr();
    if (!m) return hui::View();
    // One options object per toggle, since they differ in telemetry id. Compact is left at its
    // default here, unlike the toggles of the other host-tool pages.
    blocks::ToggleOptions timers, realtime;
    timers.telemetryId = "0dhgkb58";
    realtime.telemetryId = "cl6myzwk";
    return blocks::SubPanelFrame(
        "LN_Apps_Title_230400",
        {blocks::SectionHeading("LN_HUIST_Host_Tool_Participant_Permissions_1402800"),
         blocks::OptionToggleRow("LN_Apps_Security_Set_Timers_Menu_550809", m->appsTimersOption, timers),
         blocks::OptionToggleRow("LN_HUIST_Host_Tool_Share_Realtime_Content_Apps_1402800", m->appsRealtimeContentOption,
                                 realtime),
         blocks::SectionDivider(),
         blocks::OptionDropdown("LN_HUIST_Host_Tool_Who_Can_Start_Collab_1402800", m->appsStartCollabChoice, "qy2l0t1c"),
         blocks::OptionDropdown("LN_HUIST_Host_Tool_Who_Can_Override_Collab_1402800", m->appsOverrideCollabChoice,
                                "rhigx3b2")});
}
