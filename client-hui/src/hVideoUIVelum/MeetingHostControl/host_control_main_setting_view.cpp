/*
 * Builds the first page of the host tools, with one layout for meetings and another for webinars.
 * Both combine toggles and permission rows bound to the manager's states with arrow rows that open
 * the sub-pages through onNavigate. An arrow row is described by an Entry, which points at the
 * manager's states just long enough for EntryRow to bind them. Turning everything off goes to the
 * participant logic instead, looked up at the moment of the click.
 */
#include "hVideoUIVelum/MeetingHostControl/host_control_main_setting_view.h"

#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/MeetingHostControl/host_tool_blocks.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/labeled_arrow_item.h"

namespace blocks = host_tool_blocks;

namespace {


// A short-lived description of one arrow row. It owns none of the states it points to, and the
// braces in the views below fill it by position, so the order of its fields matters.
struct Entry {
    const char* key;
    const char* icon;
    HostControlSettingType page;
    // EntryRow reads this pointer and viewId without a test, so both must be set for every entry.
    hui::State<bool>* focused;
    hui::State<std::string>* viewId;
    // Read only when visibleOnly is null; otherwise neither its visible nor its enabled state is
    // bound.
    HostToolEntryStates* states;
    hui::State<bool>* visibleOnly = nullptr;  // binds only this, as visible
};

// Fills an arrow item from the entry, then binds visibility and, unless visibleOnly is given, the
// enabled state. The row's id ends in the page's number, so each page should have at most one
// entry per view.
hui::View EntryRow(const Entry& e, const std::function<void(HostControlSettingType)>& navigate) {
    LabeledArrowItem item;
    item.title = hResString::LoadResString(e.key);
    item.icon = e.icon;
    // The page is copied out because the click handler outlives the entry, which is gone when the
    // row has been built. The navigate callback is captured by value for the same reason.
    const HostControlSettingType page = e.page;
    item.onClick = [navigate, page] {
        // An empty std::function throws when called, so without a callback the click is ignored.
        if (navigate) navigate(page);
    };
    item.focused = *e.focused;
    item.rowIdObserver = *e.viewId;
    hui::View row(item);
    // The row then follows this one state and has no bound enabled state, so it is not greyed out
    // along with e.states.
    if (e.visibleOnly) return row.visible(*e.visibleOnly).id(std::string("hostTools.entry.") + std::to_string(page));
    return row.visible(e.states->visible).enabled(e.states->enabled).id(std::string("hostTools.entry.") + std::to_string(page));
}

// The name is only for accessibility and draws nothing, so a visible heading has to be passed as
// the first row.
hui::View Group(const char* nameKey, std::vector<hui::View> rows) {
    return hui::VerticalStack(std::move(rows)).maxWidth(hui::kUnbounded).accessibilityGroupName(hResString::LoadResString(nameKey));
}

// Gives all permission rows the same compact look; without an icon argument, as in the webinar
// view, the icon name is empty.
hui::View Permission(const char* key, LockableToggleItemStates& states, const char* icon = "") {
    blocks::ToggleOptions options;
    options.compact = true;
    options.icon = icon;
    return blocks::LockedToggleRow(key, states, options);
}

// Checks the manager first, then walks from the conference UI down to the participant logic. If
// one step gives null, the later ones do too and the click has no effect.
void TurnAllOff() {
    if (!GetMeetingHostControlMgr()) return;
    ns_hv_conf_universal_ui::IHvConfUniversalUi* root = GetConfUniversalUi();
    auto* api = root ? root->GetMeetingControlApi() : nullptr;
    auto* logic = api ? api->GetMeetingControlLogic() : nullptr;
    auto* window = logic ? logic->GetHostToolWindowLogic() : nullptr;
    if (auto* participants = window ? window->GetParticipantLogic() : nullptr) participants->TurnOffAll(1);
}

}  // namespace

// The context is tested first, so IsWebinarConference is asked only when there is one. Without a
// context the meeting layout is used.
hui::View HostControlMainSettingView::Build() {
    if (GetConfContext() && IsWebinarConference()) return GetWebinarView();
    return GetMeetingView();
}

hui::View HostControlMainSettingView::GetMeetingView() {
    CMeetingHostControlMgr* m = GetMeetingHostControlMgr();
    if (!m) return hui::View();
    // Captures by reference, which is fine because it is called only while this function runs;
    // EntryRow copies onNavigate into the click handler.
    auto entry = [&](Entry e) { return EntryRow(e, onNavigate); };
    blocks::ToggleOptions waitingRoom;
    waitingRoom.compact = true;
    waitingRoom.telemetryId = "ngu7ge4w";
    blocks::ToggleOptions compact;
    compact.compact = true;
    // Separate from the compact options because only the language row sets the telemetryModule
    // flag.
    blocks::ToggleOptions language;
    language.compact = true;
    language.telemetryModule = true;
    hui::View controls = Group(
        "LN_HUIST_MEET_CONTROLS_975638",
        {blocks::SectionHeading("LN_HUIST_MEET_CONTROLS_975638", m->meetingControlsShown),
         blocks::OptionToggleRow("LN_Schedule_Waiting_Room_166825", m->waitingRoomOption, waitingRoom),
         blocks::OptionToggleRow("Lock Meeting", m->lockOption, compact),
         blocks::OptionToggleRow("LN_Participants_Update_Meeting_Language_1200849", m->updateLanguageOption, language),
         entry({"LN_Advanced_114898", "", kHostControlAdvanced, &m->advancedEntryFocused, &m->advancedEntryViewId,
                &m->advancedEntry})});
    const std::string permissionsKey = "LN_HUIST_Host_Tool_Participant_Permissions_1402800";
    // Built by hand instead of with SectionHeading because it also holds the button that turns
    // everything off. The whole line follows participantPermissionsShown, and the button has
    // visible and enabled states of its own within it.
    hui::View header =
        hui::HorizontalStack{
            hui::Text(hResString::LoadResString(permissionsKey)).typography(hui::Text::itemTitle).color(std::string(hui::textNeutral)),
            hui::BasicButton(hResString::LoadResString("LN_HUIST_Host_Tool_Turn_All_Off_1402800"))
                .style(hui::BasicButton::secondary)
                .buttonSize(hui::BasicButton::dialogButton)
                .visible(m->turnAllOffButton.visible)
                .enabled(m->turnAllOffButton.enabled)
                .id("hostTools.turnAllOff")
                .onClick(TurnAllOff),
        }
            .alignItems(Layout::Alignment::centred)
            .justifyContent(Layout::JustifyContent::spaceBetween)
            .maxWidth(hui::kUnbounded)
            .padding(8)
            .visible(m->participantPermissionsShown);
    // The rows bind one by one, so a hidden permission leaves the others in order. The assistant
    // entry is the only one that passes the seventh field: its visibility comes from
    // bvaEntryShown, not from bvaEntry.
    hui::View permissions = Group(
        permissionsKey.c_str(),
        {header, Permission("LN_HUIST_Host_Tool_Unmute_Self_1402800", m->unmuteSelfPermission, "host_tool_unmute_self.svg"),
         Permission("LN_Start_Video_200525", m->startVideoPermission, "host_tool_start_video.svg"),
         Permission("LN_Chat_15291", m->chatPermission, "host_tool_chat.svg"),
         Permission("LN_HUIST_Host_Tool_Rename_Self_1402800", m->renameSelfPermission, "host_tool_rename_self.svg"),
         Permission("LN_Toolbar_Setting_Send_Reactions_1060393", m->sendReactionsPermission, "host_tool_send_reactions.svg"),
         Permission("LN_Update_Meeting_Language_1200849", m->updateLanguagePermission, "host_tool_globe.svg"),
         entry({"LN_Meeting_Toolbar_AI_570489", "host_tool_halvo_ai.svg", kHostControlBva, &m->bvaEntryFocused,
                &m->bvaEntryViewId, &m->bvaEntry, &m->bvaEntryShown}),
         entry({"LN_Share_21795", "host_tool_share.svg", kHostControlShare, &m->shareEntryFocused, &m->shareEntryViewId,
                &m->shareEntry}),
         entry({"Recording", "host_tool_recording.svg", kHostControlRecording, &m->recordingEntryFocused,
                &m->recordingEntryViewId, &m->recordingEntry}),
         entry({"LN_Mynotes_1192183", "host_tool_my_notes.svg", kHostControlMyNotes, &m->myNotesEntryFocused,
                &m->myNotesEntryViewId, &m->myNotesEntry}),
         entry({"LN_Captions_319811", "host_tool_captions.svg", kHostControlCaptions, &m->captionsEntryFocused,
                &m->captionsEntryViewId, &m->captionsEntry}),
         entry({"LN_Apps_Title_230400", "host_tool_apps.svg", kHostControlApps, &m->appsEntryFocused, &m->appsEntryViewId,
                &m->appsEntry})});
    // The third argument ties the frame to the manager's mainPageViewId; the sub-pages call
    // SubPanelFrame without it.
    return blocks::SubPanelFrame("LN_Host_Tools_634357",
                                 {controls, blocks::SectionDivider(m->controlsDividerShown), permissions},
                                 m->mainPageViewId);
}

// Splits the permissions by audience into participants, panelists and attendees, each a named
// group with a heading that has its own shown state. Compared with the meeting view there is no
// waiting room toggle, no button to turn everything off, and no recording or apps entry.
hui::View HostControlMainSettingView::GetWebinarView() {
    CMeetingHostControlMgr* m = GetMeetingHostControlMgr();
    if (!m) return hui::View();
    auto entry = [&](Entry e) { return EntryRow(e, onNavigate); };
    blocks::ToggleOptions compact;
    compact.compact = true;
    // Leaves out the icon, so webinar permission rows pass the empty default.
    auto permission = [](const char* key, LockableToggleItemStates& s) { return Permission(key, s); };
    const char* controlsKey = "LN_HUIST_Host_Tool_Webinar_Controls_1402800";
    const char* participantKey = "LN_HUIST_Host_Tool_Participant_Permissions_1402800";
    const char* panelistKey = "LN_HUIST_Host_Tool_Panelist_Permissions_1402800";
    const char* attendeeKey = "LN_HUIST_Host_Tool_Attendee_Permissions_1402800";
    // Each divider has its own state, so it can disappear with the section it closes. The last
    // four entries stand outside any group, and the assistant entry follows bvaEntry for both
    // visible and enabled, unlike in the meeting view.
    std::vector<hui::View> rows{
        Group(controlsKey, {blocks::SectionHeading(controlsKey, m->meetingControlsShown),
                            blocks::OptionToggleRow("Lock Webinar", m->lockOption, compact),
                            entry({"LN_Advanced_114898", "", kHostControlAdvanced, &m->advancedEntryFocused,
                                   &m->advancedEntryViewId, &m->advancedEntry})}),
        blocks::SectionDivider(m->controlsDividerShown),
        Group(participantKey, {blocks::SectionHeading(participantKey, m->participantPermissionsShown),
                               permission("LN_Toolbar_Setting_Send_Reactions_1060393", m->sendReactionsPermission)}),
        blocks::SectionDivider(m->participantDividerShown),
        Group(panelistKey, {blocks::SectionHeading(panelistKey, m->panelistPermissionsShown),
                            permission("LN_HUIST_Host_Tool_Rename_Self_1402800", m->renameSelfPermission),
                            permission("LN_HUIST_Host_Tool_Unmute_Self_1402800", m->unmuteSelfPermission),
                            permission("LN_Start_Video_200525", m->startVideoPermission),
                            permission("LN_Access_Backstage_267907", m->backstagePermission),
                            permission("LN_Update_Meeting_Language_1200849", m->updateLanguagePermission)}),
        blocks::SectionDivider(m->panelistDividerShown),
        Group(attendeeKey, {blocks::SectionHeading(attendeeKey, m->attendeePermissionsShown),
                            permission("LN_Plist_Attendee_Raise_Hand_15291", m->raiseHandPermission),
                            permission("LN_Allow_Attendee_View_Partcipant_Count_169311", m->viewParticipantCountPermission)}),
        blocks::SectionDivider(m->attendeeDividerShown),
        entry({"LN_Mynotes_1192183", "host_tool_my_notes.svg", kHostControlMyNotes, &m->myNotesEntryFocused,
               &m->myNotesEntryViewId, &m->myNotesEntry}),
        entry({"LN_Captions_319811", "host_tool_captions.svg", kHostControlCaptions, &m->captionsEntryFocused,
               &m->captionsEntryViewId, &m->captionsEntry}),
        entry({"LN_Share_21795", "host_tool_share.svg", kHostControlShare, &m->shareEntryFocused, &m->shareEntryViewId,
               &m->shareEntry}),
        entry({"LN_Meeting_Toolbar_AI_570489", "host_tool_halvo_ai.svg", kHostControlBva, &m->bvaEntryFocused,
               &m->bvaEntryViewId, &m->bvaEntry}),
    };
    return blocks::SubPanelFrame("LN_Host_Tools_634357", std::move(rows), m->mainPageViewId);
}
