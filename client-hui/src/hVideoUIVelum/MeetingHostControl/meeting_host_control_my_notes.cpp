// The host tools' my-notes settings: the transcription of the notes in
// meetings and webinars, who sees the notes, and transcript requests.
#include <string>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/MeetingHostControl/host_tool_copy.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"

namespace uui = ns_hv_conf_universal_ui;
using namespace host_tool_copy;
using Window = uui::IUuiHostToolWindowLogic;

namespace {

// Both the meeting row and the webinar row read and write this one option.
constexpr int kTranscribeNotesOption = 27;
constexpr int kTranscriptRequestOption = 30;

// Reason 3 is the administrator's policy here.
std::string NotesLockText(std::uint32_t reason) {
    // Zero means not locked. The empty text matters to the callers, which use it to decide that no
    // tip is shown.
    if (reason == 0) return std::string();
    return reason == 3 ? CMeetingHostControlMgr::GetAdminLockedText() : GetLockReasonText(reason);
}

}  // namespace

std::string CMeetingHostControlMgr::GetAdminLockedText() { return hResString::LoadResString("LN_Locked_Due_To_Admin_Policy_1301354"); }

// Copies the notes settings and leaves the states as they are when the logic is unavailable.
// Transcription is read before the audience, because the audience choice is offered only while
// transcription is on.
void CMeetingHostControlMgr::UpdateMyNotesStates() {
    uui::IUuiMyNotesLogic* logic = SubLogic(&Window::GetMyNotesLogic);
    if (!logic) return;
    const bool webinar = IsWebinarConference();
    const bool enabled = logic->IsMyNotesEnabled() != 0;
    myNotesEnabled = enabled;

    const uui::HostToolOptionState transcribe = logic->GetMyNotesOption(kTranscribeNotesOption);
    const std::string lockText = NotesLockText(transcribe.lockReason);
    for (LockableToggleItemStates* row : {&transcribeMeetingsOption, &transcribeWebinarsOption}) {
        const bool webinarRow = row == &transcribeWebinarsOption;
        // Exactly one row can match the conference type: in a webinar the meeting row gives true
        // == false and stays hidden even if the host marks the option visible.
        row->visible = transcribe.visible != 0 && webinar == webinarRow;
        row->enabled = transcribe.enabled != 0;
        // The quiet write also skips the handler that updates the audience choice, which is why
        // its visibility is worked out again below.
        row->value.SetWithoutNotify(transcribe.checked != 0);
        row->lockTipText = lockText;
        row->lockTipShown = !lockText.empty();
    }

    uui::HostToolChoiceState audience = logic->GetNotesAudience();
    // Keeps the host's own flag before the next step narrows it with the local conditions.
    notesAudienceAvailable = audience.visible != 0;
    const std::uint32_t audienceLock = audience.lock;
    // The same conditions as in UpdateMyNotesAudienceVisibility; change both together, or a
    // refresh and a click would disagree.
    audience.visible = enabled && !webinar && audience.visible != 0 && transcribe.checked != 0;
    CopyChoice(notesAudienceChoice, audience,
               {{1, "LN_BVA_Notes_Only_Participants_In_Your_Account_1301354"},
                {2, "LN_BVA_Notes_All_Participants_Including_Outside_Your_Account_1301354"}});

    const std::string tip = NotesLockText(audienceLock);
    std::string label;
    const int selected = notesAudienceChoice.selected.Get();
    // Guards the index: with two labels, 0 and 1 are accepted, while -1 or 2 leaves the label
    // empty.
    if (!tip.empty() && selected >= 0 && static_cast<std::size_t>(selected) < notesAudienceChoice.labels.size())
        label = notesAudienceChoice.labels[static_cast<std::size_t>(selected)];
    notesAudienceTipTrigger = hui::PopoverTriggerMode(tip.empty() ? 0 : 2);
    notesAudienceTipText = tip;
    notesAudienceLabel = label;

    CopyToggle(transcriptRequestOption, logic->GetMyNotesOption(kTranscriptRequestOption));
    // The divider needs a row on both sides, so it is computed after all three toggles have been
    // copied.
    notesDividerShown = (transcribeMeetingsOption.visible.Get() || transcribeWebinarsOption.visible.Get()) &&
                        transcriptRequestOption.visible.Get();
}

void CMeetingHostControlMgr::UpdateMyNotesAudienceVisibility() {
    notesAudienceChoice.visible = !IsWebinarConference() && transcribeMeetingsOption.value.Get() &&
                                  notesAudienceAvailable.Get() && myNotesEnabled.Get();
}

void CMeetingHostControlMgr::InitMyNotesStateHandler() {
    notesAudienceAvailable.SetUpdate([this](const bool&) { UpdateMyNotesAudienceVisibility(); });
    myNotesEnabled.SetUpdate([this](const bool&) { UpdateMyNotesAudienceVisibility(); });
    // The choice is shown or hidden first, from the new toggle value, and needs no reply from the
    // host.
    transcribeMeetingsOption.value.SetUpdate([this](const bool& v) {
        UpdateMyNotesAudienceVisibility();
        if (uui::IUuiMyNotesLogic* logic = SubLogic(&Window::GetMyNotesLogic))
            logic->SetMyNotesOption(kTranscribeNotesOption, v);
    });
    // No audience update is needed here, since that choice is hidden in webinars.
    transcribeWebinarsOption.value.SetUpdate([](const bool& v) {
        if (uui::IUuiMyNotesLogic* logic = SubLogic(&Window::GetMyNotesLogic))
            logic->SetMyNotesOption(kTranscribeNotesOption, v);
    });
    transcriptRequestOption.value.SetUpdate([](const bool& v) {
        if (uui::IUuiMyNotesLogic* logic = SubLogic(&Window::GetMyNotesLogic))
            logic->SetMyNotesOption(kTranscriptRequestOption, v);
    });
    InstallChoiceHandler(notesAudienceChoice, &Window::GetMyNotesLogic, &uui::IUuiMyNotesLogic::SetNotesAudience);
}
