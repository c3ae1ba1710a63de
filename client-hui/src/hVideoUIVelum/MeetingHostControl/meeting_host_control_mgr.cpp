/*
 * Fills the host-tools model at start-up and moves it between pages. Initialisation reads the
 * settings groups one after another and installs the handlers that react to later changes. From
 * then on currentPage is the centre: its handler derives the title, the back button and the web
 * link from the new index. NavigateToPage serves the panel and also tells the delegate and moves
 * the focus back to the row the user came from, while SetCurrentPage serves the host and does
 * neither.
 */
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"

#include <hUI/environment.h>

#include "hUIModule/HUIClientMgr.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_bva_helper.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_view.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hui_video_mgr_hub.h"

// The dynamic_cast also gives null when the hub holds no manager or one of another class, so
// callers need a single null check.
CMeetingHostControlMgr* GetMeetingHostControlMgr() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    if (!hub) return nullptr;
    return dynamic_cast<CMeetingHostControlMgr*>(hub->GetHostControlMgr());
}

std::string GetHostToolPageTitle(int page) {
    // The order must follow HostControlSettingType, because the page number is the index: page 4
    // loads "LN_Apps_Title_230400". A new page needs an entry here and a higher upper bound below.
    static const char* const keys[] = {"LN_Host_Tools_634357", "LN_Advanced_114898",   "LN_Share_21795",
                                       "LN_Captions_319811",   "LN_Apps_Title_230400", "LN_BVA_1082856",
                                       "LN_Mynotes_1192183",   "Recording"};
    if (page < 0 || page > 7) return std::string();
    return hResString::LoadResString(keys[page]);
}

CMeetingHostControlMgr::CMeetingHostControlMgr() {
    // Host-tool toggle rows start checked; the settings pages' records keep their own defaults.
    for (SettingToggleItemStates* option :
         {&lockOption, &waitingRoomOption, &hideAvatarOption, &qaOption, &focusModeOption, &allScreensModeOption,
          &whiteboardShareOption, &whiteboardFacilitateOption, &docsOption, &appsTimersOption,
          &appsRealtimeContentOption, &captionsOption, &speakingLanguageUpdateOption, &manualCaptionsOption,
          &transcriptRequestOption})
        option->value.SetWithoutNotify(true);
}

void CMeetingHostControlMgr::Init() { Initialize(); }

// Section, entry and divider flags combine rows from several groups. UpdateHostControlOptionStates
// therefore comes last, so that its final recomputation sees the breakout, participant and entry
// rows already read.
void CMeetingHostControlMgr::initializeState() {
    pageTitle.SetWithoutNotify(GetHostToolPageTitle(currentPage.Get()));
    backButtonHidden.SetWithoutNotify(currentPage.Get() == kHostControlMain);
    UpdateHostControlEntryStates();
    UpdateParticipantStates();
    UpdateBreakoutStates();
    UpdateWhiteboardStates();
    UpdateDocsStates();
    UpdateCaptionsStates();
    UpdateShareStates();
    UpdateAppsStates();
    webSettingsLink.icon.SetWithoutNotify("IconSettingPrimaryDark.svg");
    CMeetingHostControlBvaHelper::GetInstance()->initializeState();
    UpdateMyNotesStates();
    UpdateHostControlOptionStates();
}

void CMeetingHostControlMgr::initializeStateHandler() {
    currentPage.SetUpdate([this](const int& page) { OnPageChanged(page); });
    InitParticipantHandler();
    InitBOSettingStateHandler();
    InitWBSettingStateHandler();
    InitDocsSettingStateHandler();
    InitCaptionSettingHandler();
    InitShareScreenControlHandler();
    InitAppsPanelControlHandler();
    CMeetingHostControlBvaHelper::GetInstance()->initializeStateHandler();
    InitMyNotesStateHandler();
    InitHostControlHandler();
}

void CMeetingHostControlMgr::OnPageChanged(int page) {
    pageTitle = GetHostToolPageTitle(page);
    backButtonHidden = page == kHostControlMain;
    // UpdateHostControlOptionStates repeats this condition, because the assistant entry can change
    // while its page is open.
    webSettingsLink.visible = page == kHostControlBva && bvaEntry.visible.Get();
}

void CMeetingHostControlMgr::OnAppsPanelUpdated() {
    UpdateAppsStates();
    UpdateHostControlEntryStates();
}

void CMeetingHostControlMgr::OnBvaPrivilegeSettingsChanged() {
    CMeetingHostControlBvaHelper::GetInstance()->OnPrivilegeSettingsChanged();
    // bvaEntryShown and the dividers depend on the assistant entry, so they are worked out after
    // the helper has run.
    UpdateSectionVisibility();
}

void CMeetingHostControlMgr::SetCurrentPage(int page) {
    currentPage = page;
    // Focus goes to the back button on a sub-page only; unlike NavigateToPage, no entry row is
    // focused on a return to the main page.
    backButtonFocused = page != kHostControlMain;
}

void CMeetingHostControlMgr::SetPopButtonShown(bool shown) { popButtonShown = shown; }

void CMeetingHostControlMgr::SetPoppedOut(bool popped) { poppedOut = popped; }

std::shared_ptr<hui::View> CMeetingHostControlMgr::CreateView() {
    return std::make_shared<hui::View>(CMeetingHostControlView());
}

hui::State<bool>* CMeetingHostControlMgr::EntryFocusOf(int page) {
    switch (page) {
        case kHostControlAdvanced: return &advancedEntryFocused;
        case kHostControlShare: return &shareEntryFocused;
        case kHostControlCaptions: return &captionsEntryFocused;
        case kHostControlApps: return &appsEntryFocused;
        case kHostControlBva: return &bvaEntryFocused;
        case kHostControlMyNotes: return &myNotesEntryFocused;
        case kHostControlRecording: return &recordingEntryFocused;
        default: return nullptr;
    }
}

hui::State<std::string>* CMeetingHostControlMgr::EntryViewIdOf(int page) {
    switch (page) {
        case kHostControlAdvanced: return &advancedEntryViewId;
        case kHostControlShare: return &shareEntryViewId;
        case kHostControlCaptions: return &captionsEntryViewId;
        case kHostControlApps: return &appsEntryViewId;
        case kHostControlBva: return &bvaEntryViewId;
        case kHostControlMyNotes: return &myNotesEntryViewId;
        case kHostControlRecording: return &recordingEntryViewId;
        default: return nullptr;
    }
}

// The previous page is saved before currentPage changes, since it decides where the focus goes.
// Going from 0 to 2 focuses the back button; going from 2 to 0 focuses the share entry and clears
// the back button's flag.
void CMeetingHostControlMgr::NavigateToPage(int page) {
    const int previous = currentPage.Get();
    currentPage = page;
    if (page == kHostControlBva) CMeetingHostControlBvaHelper::GetInstance()->RefreshPrivilegeStates();
    if (delegate_) delegate_->OnPageChanged(page);
    if (page != kHostControlMain) {
        // Coming from any other sub-page, the flag is cleared.
        backButtonFocused = previous == kHostControlMain || previous == kHostControlAdvanced;
        return;
    }
    if (previous == kHostControlMain) {
        backButtonFocused = true;
        return;
    }
    hui::State<bool>* focus = EntryFocusOf(previous);
    if (!focus) {
        backButtonFocused = false;
        return;
    }
    *focus = true;
    // The ids are read when the task runs: the main page may rebuild meanwhile.
    hui::State<std::string> mainId = mainPageViewId;
    // The dereference relies on EntryViewIdOf covering the same pages as EntryFocusOf, whose null
    // result has already returned above. Keep the two switches in step.
    hui::State<std::string> entryId = *EntryViewIdOf(previous);
    hui::Environment::Instance().PostTask([mainId, entryId] {
        if (!mainId.Get().empty() && !entryId.Get().empty())
            hui::Environment::Instance().FocusToView(mainId.Get(), entryId.Get());
    });
    backButtonFocused = false;
}
