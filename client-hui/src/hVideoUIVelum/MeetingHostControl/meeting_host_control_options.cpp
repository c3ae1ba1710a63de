// The host-control options, entry rows and participant permissions of the
// host-tools manager.
#include <initializer_list>
#include <utility>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/MeetingHostControl/host_tool_copy.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"

namespace {

namespace uui = ns_hv_conf_universal_ui;
using host_tool_copy::CopyToggle;
using host_tool_copy::HostToolWindowLogic;

// The logic is looked up on each use and not kept, so callers must check for null every time.
uui::IUuiHostControlLogic* HostControlLogic() {
    uui::IUuiHostToolWindowLogic* window = HostToolWindowLogic();
    return window ? window->GetHostControlLogic() : nullptr;
}

uui::IUuiParticipantLogic* ParticipantLogic() {
    uui::IUuiHostToolWindowLogic* window = HostToolWindowLogic();
    return window ? window->GetParticipantLogic() : nullptr;
}

// Says how much of the lock tip CopyLockable may overwrite: flag and text, the flag alone, or
// neither.
enum class Tip { kFlagAndText, kFlagOnly, kNone };

void CopyLockable(LockableToggleItemStates& row, const uui::HostToolOptionState& s, Tip tip = Tip::kFlagAndText) {
    CopyToggle(row, s);
    if (tip == Tip::kNone) return;
    // Any reason other than 0 turns the tip on, even one for which GetLockReasonText has no text.
    row.lockTipShown = s.lockReason != 0;
    if (tip == Tip::kFlagAndText) row.lockTipText = GetLockReasonText(s.lockReason);
}

void CopyEntry(HostToolEntryStates& row, const uui::HostToolEntryState& s) {
    row.visible = s.visible != 0;
    row.enabled = s.enabled != 0;
}

// Folds the visible flags with ||, so rows of different types can be mixed as long as they have a
// visible state. An empty list gives false.
template <class... Rows>
bool AnyVisible(const Rows&... rows) {
    return (rows.visible.Get() || ...);
}

}  // namespace

std::string GetLockReasonText(std::uint32_t reason) {
    switch (reason) {
        case 1: return hResString::LoadResString("LN_Specific_Record_Setting_700813");
        case 2: return hResString::LoadResString("LN_Specific_Request_Setting_700813");
        case 3: return hResString::LoadResString("LN_Request_CMR_Locked_608899");
        // Prefers the description supplied by the conference context. Without a context, or when
        // the call returns 0 or an empty text, the general string is used.
        case 4: {
            if (IConfContext* context = GetConfContext()) {
                Vek::CStringT<char> text;
                if (context->GetLockDescription(2, 3, text) != 0 && !text.IsEmpty()) return Vek::ToStd(text);
            }
            return hResString::LoadResString("LN_VoiceNotes_ToolTip_Participants_AllowTranscribing_1142930");
        }
        // The wording depends on the conference type at the time of the call, so the text must be
        // fetched again if that type changes.
        case 5:
            return hResString::LoadResString(IsWebinarConference() ? "LN_User_Webinar_Transcript_Tip_114069"
                                                                   : "LN_Use_Meeting_Transcript_Tip_114069");
        default: return std::string();
    }
}

void SetHostControlOption(int id, bool value) {
    if (uui::IUuiHostControlLogic* logic = HostControlLogic()) logic->SetHostControlOption(id, value);
}

// Re-reads options, permissions and notes only; entry rows have their own notification.
void CMeetingHostControlMgr::OnHostToolRefresh() {
    UpdateHostControlOptionStates();
    UpdateParticipantStates();
    UpdateMyNotesStates();
}

void CMeetingHostControlMgr::OnHostControlPanelUpdated() { UpdateHostControlEntryStates(); }

void CMeetingHostControlMgr::OnParticipantPanelUpdated(int kind) {
    // The same kind is passed to GetTurnOffAllState below, and section flags are not recomputed on
    // this path.
    if (kind != 1) return;
    uui::IUuiParticipantLogic* logic = ParticipantLogic();
    if (!logic) return;
    const uui::HostToolEntryState s = logic->GetTurnOffAllState(1);
    turnAllOffButton.enabled = s.enabled != 0;
    turnAllOffButton.visible = s.visible != 0;
}

// Copies the option rows first and then derives the flags that depend on them.
void CMeetingHostControlMgr::UpdateHostControlOptionStates() {
    // Placed before the logic check, because it needs only local states and should follow the page
    // even when no logic is available.
    webSettingsLink.visible = currentPage.Get() == kHostControlBva && bvaEntry.visible.Get();
    uui::IUuiHostControlLogic* logic = HostControlLogic();
    if (!logic) return;
    CopyToggle(lockOption, logic->GetHostControlOption(1));
    CopyToggle(waitingRoomOption, logic->GetHostControlOption(2));
    // Copies whether the row is locked but leaves its tip text untouched.
    CopyLockable(deepfakeDetectionOption, logic->GetHostControlOption(13), Tip::kFlagOnly);
    // Leaves both the tip flag and the tip text of this row untouched.
    CopyLockable(updateLanguageOption, logic->GetHostControlOption(28), Tip::kNone);
    CopyToggle(hideAvatarOption, logic->GetHostControlOption(3));
    CopyToggle(qaOption, logic->GetHostControlOption(8));
    CopyToggle(focusModeOption, logic->GetHostControlOption(7));
    CopyToggle(allScreensModeOption, logic->GetHostControlOption(9));
    CopyLockable(videoWatermarkOption, logic->GetHostControlOption(10));
    CopyLockable(screenWatermarkOption, logic->GetHostControlOption(11));
    CopyLockable(watermarkOption, logic->GetHostControlOption(12));
    // The order counts: the section flags read advancedEntry.visible, which this call sets.
    UpdateAdvancedEntryVisibility();
    UpdateSectionVisibility();
    UpdateAdvancedDividerVisibility();
}

void CMeetingHostControlMgr::UpdateHostControlEntryStates() {
    uui::IUuiHostControlLogic* logic = HostControlLogic();
    if (!logic) return;
    // Only enabled is taken from the host. Visibility is derived from the advanced rows, so
    // CopyEntry would overwrite it with a different answer.
    advancedEntry.enabled = logic->GetHostControlEntry(2).enabled != 0;
    // Pairs the host's entry number with its row. These numbers are not page indexes: the share
    // entry is 5 here, while the share page is 2.
    const std::pair<int, HostToolEntryStates*> rows[] = {{5, &shareEntry},   {6, &captionsEntry}, {10, &appsEntry},
                                                         {8, &myNotesEntry}, {7, &docsSection},   {9, &whiteboardSection}};
    for (const auto& [id, row] : rows) CopyEntry(*row, logic->GetHostControlEntry(id));
    UpdateAdvancedEntryVisibility();
    UpdateSectionVisibility();
    UpdateAdvancedDividerVisibility();
}

// Reads the permission rows, then the recording entry built from them, and last the sections that
// count both. The advanced entry uses none of these rows and needs no update.
void CMeetingHostControlMgr::UpdateParticipantStates() {
    uui::IUuiParticipantLogic* logic = ParticipantLogic();
    if (!logic) return;
    const std::pair<int, LockableToggleItemStates*> rows[] = {
        {14, &chatPermission},           {15, &renameSelfPermission},
        {16, &unmuteSelfPermission},     {17, &startVideoPermission},
        {18, &sendReactionsPermission},  {29, &updateLanguagePermission},
        {19, &requestBvaPermission},     {22, &localRecordingPermission},
        {23, &requestLocalRecordingPermission}, {24, &requestCloudRecordingPermission},
        {21, &backstagePermission},      {25, &raiseHandPermission},
        {26, &viewParticipantCountPermission}};
    for (const auto& [id, row] : rows) CopyLockable(*row, logic->GetParticipantOption(id));
    const uui::HostToolEntryState turnOff = logic->GetTurnOffAllState(1);
    turnAllOffButton.enabled = turnOff.enabled != 0;
    turnAllOffButton.visible = turnOff.visible != 0;
    // One visible permission is enough: if only the cloud recording request is visible, the entry
    // appears.
    recordingEntry.visible =
        AnyVisible(localRecordingPermission, requestLocalRecordingPermission, requestCloudRecordingPermission);
    recordingEntry.enabled = localRecordingPermission.enabled.Get() || requestLocalRecordingPermission.enabled.Get() ||
                             requestCloudRecordingPermission.enabled.Get();
    UpdateSectionVisibility();
}

void CMeetingHostControlMgr::UpdateAdvancedEntryVisibility() {
    bool visible = AnyVisible(qaOption, hideAvatarOption, videoWatermarkOption, screenWatermarkOption, watermarkOption);
    // These four rows count only outside webinars. A webinar in which focus mode alone is visible
    // therefore hides the advanced entry.
    if (!IsWebinarConference())
        visible = visible || AnyVisible(deepfakeDetectionOption, focusModeOption, allScreensModeOption, breakoutChoice);
    advancedEntry.visible = visible;
}

void CMeetingHostControlMgr::UpdateAdvancedDividerVisibility() {
    // Unlike the entry's visibility, this count does not depend on the conference type.
    const bool anyAdvanced = AnyVisible(qaOption, deepfakeDetectionOption, focusModeOption, allScreensModeOption,
                                        hideAvatarOption, videoWatermarkOption, screenWatermarkOption, watermarkOption);
    advancedDividerShown = anyAdvanced && breakoutChoice.visible.Get();
}

// Works only from local states, so it can run after any group changes. Webinars split permissions
// into participant, panelist and attendee sections, while meetings use one.
void CMeetingHostControlMgr::UpdateSectionVisibility() {
    // Computed first because the meeting branch below counts it as part of the participant
    // section.
    bvaEntryShown = bvaEntry.visible.Get() || requestBvaPermission.visible.Get();
    if (IsWebinarConference()) {
        meetingControlsShown = AnyVisible(lockOption, advancedEntry);
        participantPermissionsShown = sendReactionsPermission.visible.Get();
        panelistPermissionsShown = AnyVisible(renameSelfPermission, unmuteSelfPermission, startVideoPermission,
                                              backstagePermission, updateLanguagePermission);
        attendeePermissionsShown = AnyVisible(raiseHandPermission, viewParticipantCountPermission);
        const bool entries = AnyVisible(myNotesEntry, captionsEntry, shareEntry, bvaEntry);
        // Reads the flags back once, so the four divider rules below work on the values just set.
        const bool participant = participantPermissionsShown.Get(), panelist = panelistPermissionsShown.Get(),
                   attendee = attendeePermissionsShown.Get();
        // Each divider looks only at what follows it. With controls, participant and attendee
        // visible but no panelist section or entries, the controls and participant dividers show
        // and the other two do not, so no line is left at the end.
        controlsDividerShown = meetingControlsShown.Get() && (participant || panelist || attendee || entries);
        participantDividerShown = participant && (panelist || attendee || entries);
        panelistDividerShown = panelist && (attendee || entries);
        attendeeDividerShown = attendee && entries;
        return;
    }
    meetingControlsShown = AnyVisible(lockOption, waitingRoomOption, updateLanguageOption, advancedEntry);
    // In a meeting the entry rows are part of this section, so a single visible entry keeps it
    // shown even when no permission row is.
    participantPermissionsShown =
        AnyVisible(turnAllOffButton, unmuteSelfPermission, startVideoPermission, chatPermission, renameSelfPermission,
                   sendReactionsPermission, updateLanguagePermission) ||
        bvaEntryShown.Get() || AnyVisible(shareEntry, recordingEntry, myNotesEntry, captionsEntry, appsEntry);
    // Cleared explicitly, since these flags start as true and a webinar may have set them.
    panelistPermissionsShown = false;
    attendeePermissionsShown = false;
    controlsDividerShown = meetingControlsShown.Get() && participantPermissionsShown.Get();
    participantDividerShown = false;
    panelistDividerShown = false;
    attendeeDividerShown = false;
}

// Connects each row to the option number it is read from in UpdateHostControlOptionStates. Option
// 13 is missing from the table because it gets its own handler below.
void CMeetingHostControlMgr::InitHostControlHandler() {
    const std::pair<int, SettingToggleItemStates*> rows[] = {
        {1, &lockOption},         {2, &waitingRoomOption},     {3, &hideAvatarOption},     {7, &focusModeOption},
        {8, &qaOption},           {9, &allScreensModeOption},  {10, &videoWatermarkOption}, {11, &screenWatermarkOption},
        {12, &watermarkOption},   {28, &updateLanguageOption}};
    for (const auto& [id, row] : rows) {
        // A plain copy is needed for the lambda: before C++20 a structured binding cannot be
        // captured, and a reference would not outlast the loop.
        const int optionId = id;
        row->value.SetUpdate([optionId](const bool& v) { SetHostControlOption(optionId, v); });
    }
    // The row keeps the host's value until the host reports the change.
    deepfakeDetectionOption.value.SetUpdate([this](const bool& v) {
        // The quiet write keeps this correction from running the same handler again.
        if (uui::IUuiHostControlLogic* logic = HostControlLogic())
            deepfakeDetectionOption.value.SetWithoutNotify(logic->GetHostControlOption(13).checked != 0);
        SetHostControlOption(13, v);
    });
}

void CMeetingHostControlMgr::InitParticipantHandler() {
    // Must hold the same pairs as the table in UpdateParticipantStates; a mismatch would make a
    // row show one permission and change another.
    const std::pair<int, LockableToggleItemStates*> rows[] = {
        {14, &chatPermission},           {15, &renameSelfPermission},
        {16, &unmuteSelfPermission},     {17, &startVideoPermission},
        {18, &sendReactionsPermission},  {29, &updateLanguagePermission},
        {19, &requestBvaPermission},     {22, &localRecordingPermission},
        {23, &requestLocalRecordingPermission}, {24, &requestCloudRecordingPermission},
        {21, &backstagePermission},      {25, &raiseHandPermission},
        {26, &viewParticipantCountPermission}};
    for (const auto& [id, row] : rows) {
        const int optionId = id;
        row->value.SetUpdate([optionId](const bool& v) {
            // The logic is looked up when the row changes and not when the handler is installed,
            // so handlers can be installed before it exists.
            if (uui::IUuiParticipantLogic* logic = ParticipantLogic()) logic->SetParticipantOption(optionId, v);
        });
    }
}
