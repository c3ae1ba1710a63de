/*
 * Builds two host-tools pages from the manager's states: the recording permissions and the
 * settings for participants' own notes. The recording page takes its rows ready-made from the
 * shared blocks. The notes page makes its own from SettingToggleView and puts an audience dropdown
 * between two of them. Both pages are wrapped in the shared sub-panel frame, and texts chosen by
 * conference kind are fixed while building.
 */
#include "hVideoUIVelum/MeetingHostControl/recording_host_control_view.h"

#include <string>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/MeetingHostControl/host_tool_blocks.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"

namespace blocks = host_tool_blocks;

namespace {

// Used twice: as the title of the meetings switch and as the accessible name of the audience
// dropdown below it, so a screen reader ties the two together.
constexpr const char* kTranscribeMeetingsKey = "LN_HUIST_Host_Tool_Transcribe_Meetings_My_Notes_1402800";

// The switch alone follows the option's enabled state.
SettingToggleView NotesToggle(hui::Bind<std::string> title, SettingToggleItemStates& states) {
    SettingToggleView row(std::move(title), std::string());
    row.on = states.value;
    // Bound to the switch and not to the whole row, so a disabled option does not disable its
    // title and icon as well.
    row.Extra().toggleEnabled = states.enabled;
    row.visible = states.visible;
    row.compactInsets = true;
    return row;
}

// Extends NotesToggle with the lock tip. The tooltip and the information icon follow the same
// lockTipShown state, so the icon does not appear without its tip.
hui::View LockableNotesToggle(const char* key, LockableToggleItemStates& states) {
    SettingToggleView row = NotesToggle(hResString::LoadResString(key), states);
    row.BindInfoTooltip(states.lockTipText, states.lockTipShown);
    row.Extra().infoIconVisible = states.lockTipShown;
    return hui::View(row);
}

hui::View AudienceDropdown(CMeetingHostControlMgr& m) {
    // Copied into locals because the popover lambda runs later; it captures these states by value
    // and keeps no reference to the manager.
    hui::State<std::string> tipText = m.notesAudienceTipText, label = m.notesAudienceLabel;
    hui::Dropdown dropdown(std::string{});
    // Options are added in label order while building, so the selected index is a position in the
    // labels as they were then.
    for (const std::string& option : m.notesAudienceChoice.labels) dropdown.DoOptionArgs(hui::Text(option));
    // Selection, enabled state, visibility and popover trigger are bound to the manager, so they
    // can change without a new build, unlike the options above.
    return dropdown.dropdownSize(hui::Dropdown::panelRow)
        .select(m.notesAudienceChoice.selected)
        .popover([tipText, label] {
            return hui::View(hui::Text(tipText)
                                 .typography(hui::Text::itemTitle)
                                 .color(std::string(hui::textStrongerNeutral))
                                 .accessibilityName(label)
                                 .accessibilityIntent(hui::intentText)
                                 .padding(16)
                                 .maxWidth(320.f));
        })
        .popoverTriggerMode(hui::Bind<hui::PopoverTriggerMode>(m.notesAudienceTipTrigger))
        .accessibilityName(hResString::LoadResString(kTranscribeMeetingsKey))
        .percentWidth(1.f)
        .enabled(m.notesAudienceChoice.enabled)
        .visible(m.notesAudienceChoice.visible)
        .forceFocusable()
        .padding(8);
}

}  // namespace

hui::View RecordingHostControlView::Build() {
    CMeetingHostControlMgr* m = GetMeetingHostControlMgr();
    if (!m) return hui::View();
    // The three rows differ only in title key, states and telemetry id. Fresh options are made on
    // each call, so one row's id cannot carry over to the next.
    auto permission = [](const char* key, LockableToggleItemStates& states, const char* telemetryId) {
        blocks::ToggleOptions options;
        options.compact = true;
        options.telemetryId = telemetryId;
        return blocks::LockedToggleRow(key, states, options);
    };
    return blocks::SubPanelFrame(
        "Recording",
        {hui::VerticalStack{
            blocks::SectionHeading("LN_HUIST_Host_Tool_Participant_Permissions_1402800"),
            permission("LN_Security_Start_Recording_Local_Files_479909", m->localRecordingPermission, "hhwmrjj9"),
            permission("LN_HUIST_Host_Tool_Request_Computer_Recording_1402800", m->requestLocalRecordingPermission,
                       "t49i0s46"),
            permission("LN_HUIST_Host_Tool_Request_Cloud_Recording_1402800", m->requestCloudRecordingPermission,
                       "w9vx1c3b"),
        }});
}

hui::View MyNotesHostControlView::Build() {
    const bool webinar = IsWebinarConference();
    CMeetingHostControlMgr* m = GetMeetingHostControlMgr();
    if (!m) return hui::View();
    // Only this title depends on the conference kind; the meetings and webinars switches below are
    // both listed in either kind.
    const std::string requestTitle = hResString::LoadResString(
        webinar ? "LN_BVA_Notes_Allow_Transcript_Webinar_Request_1363213"
                : "LN_BVA_Notes_Allow_Transcript_Meeting_Request_1363213");
    // The request row uses plain NotesToggle and so has no lock tip or icon. The divider before it
    // has its own state in the manager, so it can go when the rows around it do.
    return blocks::SubPanelFrame(
        "LN_Mynotes_1192183",
        {blocks::SectionHeading("LN_HUIST_Host_Tool_Participant_Permissions_1402800"),
         LockableNotesToggle(kTranscribeMeetingsKey, m->transcribeMeetingsOption), AudienceDropdown(*m),
         LockableNotesToggle("LN_HUIST_Host_Tool_Transcribe_Webinars_My_Notes_1402800", m->transcribeWebinarsOption),
         blocks::SectionDivider(m->notesDividerShown),
         hui::View(NotesToggle(requestTitle, m->transcriptRequestOption))});
}
