// The host tools' sub-page settings: share screen, whiteboard, docs, apps and
// captions, read from their logics and written back by the handlers.
#include <map>
#include <string>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/MeetingHostControl/host_tool_copy.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"

namespace uui = ns_hv_conf_universal_ui;
using namespace host_tool_copy;
using Window = uui::IUuiHostToolWindowLogic;

namespace {

// Key 1 in HostOrAll and in the whiteboard, docs and apps maps below; the share count map has its
// own texts.
constexpr const char kHostOnly[] = "LN_Share_Setting_Host_Only_149408";

// Taken when the labels are built: a later change of the conference kind keeps them.
std::string AllLabelKey() { return IsWebinarConference() ? "All Panelists" : "LN_Focus_Mode_All_Participants_284044"; }

// Pairs the number a logic reports with the label of that choice. In a webinar the result is 1 for
// the host-only key and 2 for "All Panelists"; in other conferences 2 gets the all-participants
// key. The map is built anew on each call, so the conference kind is asked each time.
std::map<std::uint32_t, std::string> HostOrAll() { return {{1, kHostOnly}, {2, AllLabelKey()}}; }

}  // namespace

// Pulls the share settings into the manager's states. Without the share logic it returns before
// touching anything, so the rows keep what they last showed.
void CMeetingHostControlMgr::UpdateShareStates() {
    uui::IUuiShareLogic* logic = SubLogic(&Window::GetShareLogic);
    if (!logic) return;
    CopyChoice(viewSharedScreensChoice, logic->GetViewSharedScreensChoice(), HostOrAll());

    const bool webinar = IsWebinarConference();
    // Held in a local because the row is filled from it and its lock mark is then taken from the
    // same answer.
    const uui::HostToolChoiceState count = logic->GetShareCountChoice();
    CopyChoice(shareCountChoice, count,
               {{1, webinar ? "One panelist can share at a time" : "One participant can share at a time"},
                {2, webinar ? "Multiple panelists can share simultaneously"
                            : "Multiple participants can share simultaneously"}});
    // Only lock value 1 turns the mark on; any other value clears it.
    shareCountChoice.lockShown = count.lock == 1;

    const uui::HostToolChoiceState sharing = logic->GetScreenShareChoice();
    // The host keeps this setting as a two-way choice but the row is a switch: 2 shows as on, and
    // 1 or any other number as off. The value is set without notifying, so a refresh is not taken
    // for a user's change and sent back through the handler.
    screenShareOption.value.SetWithoutNotify(sharing.value == 2);
    screenShareOption.enabled = sharing.enabled != 0;
    screenShareOption.visible = sharing.visible != 0;
    screenShareOption.lockTipShown = sharing.lock == 1;

    const uui::HostToolChoiceState override = logic->GetShareOverrideChoice();
    CopyChoice(shareOverrideChoice, override, HostOrAll());
    shareOverrideChoice.lockShown = override.lock == 1;

    const uui::HostToolLockState lock = logic->GetShareLockState();
    // The flag alone shows or hides the warning. The reason below only picks its text, and a
    // reason other than 1 or 2 leaves the text as it was.
    shareWarningShown = lock.flag != 0;
    if (lock.reason == 1)
        shareWarningText = hResString::LoadResString("LN_Toolbar_Share_Setting_Locked_By_Admin_1060393");
    else if (lock.reason == 2)
        shareWarningText = hResString::LoadResString("LN_Toolbar_Share_Disabled_By_All_Screens_Mode_1060393");
}

void CMeetingHostControlMgr::UpdateWhiteboardStates() {
    uui::IUuiWhiteboardLogic* logic = SubLogic(&Window::GetWhiteboardLogic);
    if (!logic) return;
    CopyToggle(whiteboardShareOption, logic->GetWhiteboardShareOption());
    CopyToggle(whiteboardFacilitateOption, logic->GetWhiteboardFacilitateOption());
    CopyChoice(whiteboardOverrideChoice, logic->GetWhiteboardOverrideChoice(), HostOrAll());
    // Everyone is 3 here, not 2 as in HostOrAll, because 2 is a narrower group between the host
    // and everyone. The number goes back unchanged through the handler, so these maps cannot be
    // swapped for HostOrAll.
    CopyChoice(whiteboardInitiateChoice, logic->GetWhiteboardInitiateChoice(),
               {{1, kHostOnly}, {2, "LN_WB_Setting_Internal_Users_487798"}, {3, AllLabelKey()}});
    CopyChoice(whiteboardShareExistingChoice, logic->GetWhiteboardShareExistingChoice(),
               {{1, kHostOnly}, {2, "LN_WB_Setting_Only_Users_In_Organization_1286703"}, {3, AllLabelKey()}});
    const uui::HostToolLockState lock = logic->GetWhiteboardLockState();
    // Both tests are needed: reason 3 with flag 0 shows nothing, and so does flag 1 with reason 1.
    whiteboardLockedShown = lock.reason == 3 && lock.flag != 0;
}

// Works like UpdateWhiteboardStates, down to the lock test on reason 3, and likewise leaves the
// rows alone when its logic is missing.
void CMeetingHostControlMgr::UpdateDocsStates() {
    uui::IUuiDocsLogic* logic = SubLogic(&Window::GetDocsLogic);
    if (!logic) return;
    CopyToggle(docsOption, logic->GetDocsShareOption());
    CopyChoice(docsOverrideChoice, logic->GetDocsOverrideChoice(), HostOrAll());
    // Another three-way choice with everyone at 3. Its label has separate webinar and meeting
    // keys, so AllLabelKey is not used.
    CopyChoice(docsCreateChoice, logic->GetDocsCreateChoice(),
               {{1, kHostOnly},
                {2, "LN_Docs_Create_Doc_Option_Two_Meeting_V2_621469"},
                {3, IsWebinarConference() ? "LN_Docs_Who_Can_Share_Option_Two_All_Webinar_1335022"
                                          : "LN_Docs_Who_Can_Share_Option_Two_All_Meeting_621469"}});
    const uui::HostToolLockState lock = logic->GetDocsLockState();
    docsLockedShown = lock.reason == 3 && lock.flag != 0;
}

namespace {

// The apps rows follow the host's visible and checked values only.
void CopyAppsOption(SettingToggleItemStates& row, const uui::HostToolOptionState& s) {
    // Must not notify: the realtime content handler calls this from inside its own update, and a
    // notifying set would enter that handler again.
    row.value.SetWithoutNotify(s.checked != 0);
    row.visible = s.visible != 0;
}

}  // namespace

void CMeetingHostControlMgr::UpdateAppsStates() {
    uui::IUuiAppsLogic* logic = SubLogic(&Window::GetAppsLogic);
    if (!logic) return;
    CopyAppsOption(appsTimersOption, logic->GetAppsTimersOption());
    CopyAppsOption(appsRealtimeContentOption, logic->GetAppsRealtimeContentOption());
    // One map serves both collaboration rows. For a webinar, value 2 has a key of its own here
    // instead of the "All Panelists" of AllLabelKey.
    const std::map<std::uint32_t, std::string> labels = {
        {1, kHostOnly},
        {2, IsWebinarConference() ? "LN_Apps_ShareApp_Host_Panelist_298773" : "LN_Focus_Mode_All_Participants_284044"}};
    CopyChoice(appsStartCollabChoice, logic->GetAppsStartCollabChoice(), labels);
    CopyChoice(appsOverrideCollabChoice, logic->GetAppsOverrideCollabChoice(), labels);
}

void CMeetingHostControlMgr::UpdateCaptionsOptionStates() {
    uui::IUuiCaptionsLogic* logic = SubLogic(&Window::GetCaptionsLogic);
    if (!logic) return;
    // The numbers 1, 2 and 3 name the options to the logic. InitCaptionSettingHandler writes with
    // the same numbers, so the two methods must agree.
    CopyToggle(captionsOption, logic->GetCaptionsOption(1));
    // The row shows the inverse of option 2.
    uui::HostToolOptionState languageUpdate = logic->GetCaptionsOption(2);
    // A host value of 0 becomes 1 and the row shows on; any nonzero value becomes 0 and it shows
    // off. The handler negates again when it writes, so both inversions have to be changed
    // together.
    languageUpdate.checked = languageUpdate.checked == 0 ? 1 : 0;
    CopyToggle(speakingLanguageUpdateOption, languageUpdate);
    CopyToggle(manualCaptionsOption, logic->GetCaptionsOption(3));
    UpdateCaptionsSectionStates();
}

// Refreshes the language dropdown and the two titles that depend on the language mode, then the
// section states, since the dropdown's visibility counts there.
void CMeetingHostControlMgr::UpdateCaptionsLanguageStates() {
    uui::IUuiCaptionsLogic* logic = SubLogic(&Window::GetCaptionsLogic);
    if (!logic) return;
    const uui::HostToolCaptionLanguages answer = logic->GetCaptionLanguages();
    // Stays -1, meaning no selection, when the list is empty or no name equals the current one.
    // Languages are matched by name, and the first match wins.
    int selected = -1;
    for (std::size_t i = 0; i < answer.languages.size(); ++i) {
        if (answer.languages[i].name == answer.current.name) {
            selected = static_cast<int>(i);
            break;
        }
    }
    captionsLanguageChoice.selected.SetWithoutNotify(selected);
    captionsLanguageChoice.enabled = answer.enabled != 0;
    captionsLanguageChoice.visible = answer.visible != 0;
    // Filled by the first answer that has languages. After an empty answer the labels are still
    // empty, so the next refresh tries again.
    if (captionsLanguageChoice.labels.empty())
        for (const uui::HostToolCaptionLanguage& language : answer.languages)
            captionsLanguageChoice.labels.push_back(Vek::ToStd(language.name));
    // One mode answer picks both the title of the update switch and the title of the dropdown, so
    // the two speak of the same kind of language.
    const bool speaking = logic->IsSpeakingLanguageMode() != 0;
    languageUpdateOptionTitle = hResString::LoadResString(speaking ? "LN_HUIST_Host_Tool_Update_Speaking_Language_1402800"
                                                                   : "LN_HUIST_Host_Tool_Update_Caption_Language_1402800");
    captionsLanguageChoiceTitle =
        hResString::LoadResString(speaking ? "LN_Speaking_Language_423978" : "LN_Caption_Language_561362");
    UpdateCaptionsSectionStates();
}

void CMeetingHostControlMgr::UpdateCaptionsAssignStates() {
    uui::IUuiCaptionsLogic* logic = SubLogic(&Window::GetCaptionsLogic);
    if (!logic) return;
    // Group 1 drives the assign part and group 2 the third-party part. Together they form the
    // lower half that UpdateCaptionsSectionStates weighs against the rows.
    captionsAssignShown = logic->IsCaptionsGroupAvailable(1) != 0;
    captionsThirdPartyShown = logic->IsCaptionsGroupAvailable(2) != 0;
    UpdateCaptionsSectionStates();
}

// Derives the title and divider from states that the three caption refreshes have set, so it has
// to run after them. The title needs at least one visible row or group; the divider needs one of
// both. With only the captions switch visible, the title shows and the divider does not; once a
// group appears too, both show.
void CMeetingHostControlMgr::UpdateCaptionsSectionStates() {
    const bool rows = captionsOption.visible.Get() || speakingLanguageUpdateOption.visible.Get() ||
                      manualCaptionsOption.visible.Get() || captionsLanguageChoice.visible.Get();
    const bool groups = captionsAssignShown.Get() || captionsThirdPartyShown.Get();
    captionsTitleShown = rows || groups;
    captionsDividerShown = rows && groups;
}

// The section states are worked out at the end of each of the three steps. The earlier results may
// still rest on old values of the later steps; the last one sees all the new values.
void CMeetingHostControlMgr::UpdateCaptionsStates() {
    UpdateCaptionsOptionStates();
    UpdateCaptionsLanguageStates();
    UpdateCaptionsAssignStates();
}

// Installs the write direction for the states that UpdateShareStates fills: a user's change goes
// from the row to the matching setter of the share logic.
void CMeetingHostControlMgr::InitShareScreenControlHandler() {
    InstallChoiceHandler(viewSharedScreensChoice, &Window::GetShareLogic, &uui::IUuiShareLogic::SetViewSharedScreensChoice);
    InstallChoiceHandler(shareCountChoice, &Window::GetShareLogic, &uui::IUuiShareLogic::SetShareCountChoice);
    screenShareOption.value.SetUpdate([](const bool& on) {
        // The reverse of the refresh: on is sent as 2 and off as 1. The logic is looked up at the
        // moment of the change, and without it the change goes no further.
        if (uui::IUuiShareLogic* logic = SubLogic(&Window::GetShareLogic)) logic->SetScreenShareChoice(on ? 2 : 1);
    });
    InstallChoiceHandler(shareOverrideChoice, &Window::GetShareLogic, &uui::IUuiShareLogic::SetShareOverrideChoice);
}

void CMeetingHostControlMgr::InitWBSettingStateHandler() {
    // Captures nothing and fetches the logic on each change, so no pointer is held between changes
    // that could outlive its logic.
    whiteboardShareOption.value.SetUpdate([](const bool& v) {
        if (uui::IUuiWhiteboardLogic* logic = SubLogic(&Window::GetWhiteboardLogic)) logic->SetWhiteboardShareOption(v);
    });
    whiteboardFacilitateOption.value.SetUpdate([](const bool& v) {
        if (uui::IUuiWhiteboardLogic* logic = SubLogic(&Window::GetWhiteboardLogic))
            logic->SetWhiteboardFacilitateOption(v);
    });
    InstallChoiceHandler(whiteboardOverrideChoice, &Window::GetWhiteboardLogic,
                         &uui::IUuiWhiteboardLogic::SetWhiteboardOverrideChoice);
    InstallChoiceHandler(whiteboardInitiateChoice, &Window::GetWhiteboardLogic,
                         &uui::IUuiWhiteboardLogic::SetWhiteboardInitiateChoice);
    InstallChoiceHandler(whiteboardShareExistingChoice, &Window::GetWhiteboardLogic,
                         &uui::IUuiWhiteboardLogic::SetWhiteboardShareExistingChoice);
}

void CMeetingHostControlMgr::InitDocsSettingStateHandler() {
    // The switch value goes to the host as it is, unlike the screen share switch, which is turned
    // into a choice number.
    docsOption.value.SetUpdate([](const bool& v) {
        if (uui::IUuiDocsLogic* logic = SubLogic(&Window::GetDocsLogic)) logic->SetDocsShareOption(v);
    });
    InstallChoiceHandler(docsOverrideChoice, &Window::GetDocsLogic, &uui::IUuiDocsLogic::SetDocsOverrideChoice);
    InstallChoiceHandler(docsCreateChoice, &Window::GetDocsLogic, &uui::IUuiDocsLogic::SetDocsCreateChoice);
}

void CMeetingHostControlMgr::InitAppsPanelControlHandler() {
    appsTimersOption.value.SetUpdate([](const bool& v) {
        if (uui::IUuiAppsLogic* logic = SubLogic(&Window::GetAppsLogic)) logic->SetAppsTimersOption(v);
    });
    // The host may refuse or adjust the change: the row shows its answer at once.
    appsRealtimeContentOption.value.SetUpdate([this](const bool& v) {
        uui::IUuiAppsLogic* logic = SubLogic(&Window::GetAppsLogic);
        if (!logic) return;
        // Write first, then read: the other order would put the old answer in the row. If the user
        // turns the row on and the host still reports checked as 0, the copy below turns it off
        // again.
        logic->SetAppsRealtimeContentOption(v);
        CopyAppsOption(appsRealtimeContentOption, logic->GetAppsRealtimeContentOption());
    });
    InstallChoiceHandler(appsStartCollabChoice, &Window::GetAppsLogic, &uui::IUuiAppsLogic::SetAppsStartCollabChoice);
    InstallChoiceHandler(appsOverrideCollabChoice, &Window::GetAppsLogic,
                         &uui::IUuiAppsLogic::SetAppsOverrideCollabChoice);
}

void CMeetingHostControlMgr::InitCaptionSettingHandler() {
    captionsOption.value.SetUpdate([](const bool& v) {
        if (uui::IUuiCaptionsLogic* logic = SubLogic(&Window::GetCaptionsLogic)) logic->SetCaptionsOption(1, v);
    });
    speakingLanguageUpdateOption.value.SetUpdate([](const bool& v) {
        // Undoes the inversion made in UpdateCaptionsOptionStates: a row switched on sends false
        // for option 2, and one switched off sends true.
        if (uui::IUuiCaptionsLogic* logic = SubLogic(&Window::GetCaptionsLogic)) logic->SetCaptionsOption(2, !v);
    });
    manualCaptionsOption.value.SetUpdate([](const bool& v) {
        if (uui::IUuiCaptionsLogic* logic = SubLogic(&Window::GetCaptionsLogic)) logic->SetCaptionsOption(3, v);
    });
    // The language at the index in the host's list now; nothing outside it.
    captionsLanguageChoice.selected.SetUpdate([](const int& index) {
        uui::IUuiCaptionsLogic* logic = SubLogic(&Window::GetCaptionsLogic);
        if (!logic) return;
        const uui::HostToolCaptionLanguages answer = logic->GetCaptionLanguages();
        // With three languages, indexes 0 to 2 pass and 3 is dropped. The -1 that a refresh
        // selects when no name matches is dropped too, so it never reaches the host as a choice.
        if (index < 0 || static_cast<std::size_t>(index) >= answer.languages.size()) return;
        logic->SetCaptionLanguage(answer.languages[static_cast<std::size_t>(index)]);
    });
}
