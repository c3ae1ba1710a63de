/*
 * Keeps the state behind the meeting window's settings panel: the current page, which rows are
 * offered, and the display, chat and reaction options. Data runs two ways. The handlers set up by
 * initializeStateHandler pass a user's change on to the conference interfaces, and the refresh
 * methods read those interfaces back, storing values without notifying so that a read does not
 * turn into a write. SetCurrentPage drives navigation by leaving the old page, switching the
 * states and then loading the new page's data. The conference interfaces may be absent, in which
 * case a handler skips its write and a refresh stops early.
 */
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"

#include <Velum/app_system.h>
#include <host/hui_events.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/hui_video_mgr_hub.h"
#include "hUIModule/meeting_setting_option.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting/meeting_setting_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_language/language_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_language/setting_panel_language.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_recordings/recordings_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_rooms/rooms_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_data_model.h"
#include "hVideoUIVelum/meeting_component/meeting_language/meeting_language_manager.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

// The colour event carries the chosen mode as its value, while the two reaction events below are
// sent with the event number alone.
constexpr int kEventColorMode = 4;
constexpr int kEventReactionsAboveToolbar = 38;
constexpr int kEventAnimateEmojis = 39;
// The one host tool option that OnHostToolOptionChanged reacts to; other numbers are ignored
// there.
constexpr int kHostToolOptionReactions = 18;

// Display options of the option API.
constexpr int kOptionDarkRightPanel = 1;
// Used only to read whether the theme choice is enabled and visible. The chosen theme itself goes
// through GetThemeIndex and SetThemeIndex.
constexpr int kOptionTheme = 2;
constexpr int kOptionLocalTime = 3;
constexpr int kOptionAlwaysDark = 4;
// Chat options.
constexpr int kOptionChatPreview = 1;
// Option numbers have meaning only within their own interface. The number 2 is the theme for the
// display options, chat bullets here and emoji animation for reactions, so a constant must go to
// the interface of its own group.
constexpr int kOptionChatBullets = 2;
// Reaction options.
constexpr int kOptionAboveToolbar = 1;
constexpr int kOptionAnimateEmojis = 2;
// Read for visibility and enabled state only; no handler here writes this option, because the
// value of the row belongs to the meetings model.
constexpr int kOptionHandGestures = 3;
constexpr int kOptionHandChime = 4;

// Walks from the conference root to the settings window interface and gives null as soon as one
// step is missing. The three helpers below go one step further and pass the null on, so their
// callers test only the final pointer. Nothing is cached between calls.
uui::IMeetingSettingWindowApi* SettingWindowLogic() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IMeetingControlUniversalUiApi* control = root ? root->GetMeetingControlApi() : nullptr;
    return control ? control->GetMeetingSettingWindowApi() : nullptr;
}
uui::ISettingPanelAvailabilityLogic* AvailabilityLogic() {
    uui::IMeetingSettingWindowApi* w = SettingWindowLogic();
    return w ? w->GetPanelAvailabilityLogic() : nullptr;
}
uui::ISettingChatPanelLogic* ChatLogic() {
    uui::IMeetingSettingWindowApi* w = SettingWindowLogic();
    return w ? w->GetSettingChatPanelLogic() : nullptr;
}
uui::ISettingReactionPanelLogic* ReactionLogic() {
    uui::IMeetingSettingWindowApi* w = SettingWindowLogic();
    return w ? w->GetReactionPanelLogic() : nullptr;
}

// A flag of the conference counts only as 1, unless any non-zero value is asked for.
bool IsOne(std::uint32_t v) { return v == 1; }
bool IsSet(std::uint32_t v) { return v != 0; }

// Applies one flag test to value, enabled and visible alike. With a raw 2 in a field, IsSet gives
// true and IsOne gives false, so the test passed in matters. The value is stored without
// notifying, otherwise each refresh would send the option straight back.
void SetToggle(BoolSettingItemState& item, const uui::SettingOptionState& r, bool (*flag)(std::uint32_t)) {
    item.SetCheckedWithoutNotify(flag(r.value));
    item.SetEnabled(flag(r.enabled));
    item.SetVisible(flag(r.visible));
}

// The return-focus states' order: pages 1-5, 7-14, 6, 15, 16.
int ReturnFocusIndex(int page) {
    // Maps 16 pages onto slots 0 to 15 without gaps. For example page 5 gives 4, page 7 gives 5,
    // page 14 gives 12, page 6 gives 13 and page 16 gives 15. Page 0 has no slot and yields -1.
    if (page >= 1 && page <= 5) return page - 1;
    if (page >= 7 && page <= 14) return page - 2;
    if (page == 6) return 13;
    if (page == 15 || page == 16) return page - 1;
    return -1;
}

// Indexed by page number, so the order must follow the page numbering. The array size is fixed by
// the page count: an extra key would not compile, while a missing one leaves a null entry, which
// GetPageTitle turns into an empty title.
const char* PageTitleKey(int page) {
    static constexpr const char* kKeys[kMeetingSettingPageCount] = {
        "Settings",
        "LN_HUIST_Video_A_Effects_819462",
        "Audio",
        "LN_Toolbar_Setting_Display_Controls_1060393",
        "Recording",
        "Share Screen",
        "Statistics",
        "Accessibility",
        "LN_Invite_Halvo_Rooms_20093",
        "LN_HUIST_Display_819462",
        "LN_HUIST_Controls_819462",
        "LN_Custom_My_Video_206956",
        "LN_HUIST_Participant_Video_819462",
        "LN_Reactions_ToolBar_Title_122370",
        "Chat",
        "LN_HUIST_Language_1200849",
        "LN_Advanced_114898",
    };
    return page >= 0 && page < kMeetingSettingPageCount ? kKeys[page] : nullptr;
}

}  // namespace

// Null when there is no hub or when the hub's setting manager is not of this class, so callers
// have to check the result.
CMeetingSettingMgr* GetMeetingSettingMgr() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    if (!hub) return nullptr;
    return dynamic_cast<CMeetingSettingMgr*>(hub->GetSettingMgr());
}

CMeetingSettingMgr::CMeetingSettingMgr() {
    for (hui::State<bool>& s : returnFocusStates) s.SetWithoutNotify(false);
}

std::string CMeetingSettingMgr::GetPageTitle(int page) {
    const char* key = PageTitleKey(page);
    return key ? hResString::LoadResString(key) : std::string();
}

// Points into the manager's own array, so the caller must not free it. Null for the main list and
// for unknown pages.
hui::State<bool>* CMeetingSettingMgr::ReturnFocusState(int page) {
    const int i = ReturnFocusIndex(page);
    return i < 0 ? nullptr : &returnFocusStates[static_cast<std::size_t>(i)];
}

std::shared_ptr<hui::View> CMeetingSettingMgr::CreateSettingView() {
    return std::make_shared<hui::View>(CMeetingSettingView());
}

// Undoes what entering a page started. SetCurrentPage calls it while currentPage still holds the
// old number.
void CMeetingSettingMgr::LeavePage(int page) {
    switch (page) {
        case kMeetingSettingAudio:
            CAudioPanelDataModel::GetInstance()->OnUnSelect();
            // Closes the advanced audio page as well, so that the next visit does not start there.
            audioAdvancedPage.Set(false);
            break;
        case kMeetingSettingRecordings: recordingsPanelFlagState.Set(false); break;
        case kMeetingSettingShareScreen: sharePanelFlagState.Set(false); break;
        case kMeetingSettingStatistics: CStatisticsDataModel::GetInstance()->Reset(); break;
        default: break;
    }
}

// Loads fresh data for the page just opened. Pages that are not listed get no reload here.
void CMeetingSettingMgr::EnterPage(int page) {
    switch (page) {
        case kMeetingSettingAudio: {
            CAudioPanelDataModel* audio = CAudioPanelDataModel::GetInstance();
            // The model is initialised and its phone test override switched off before OnSelect,
            // so the selection starts from a clean setup.
            audio->Initialize();
            audio->SetPhoneAudioTestOverride(false, Vek::CStringT<char>(), Vek::CStringT<char>());
            audio->OnSelect();
            break;
        }
        case kMeetingSettingRecordings: CSettingRecordingsDataModel::GetInstance()->Initialize(); break;
        case kMeetingSettingShareScreen: CSettingShareDataModel::GetInstance()->Initialize(); break;
        case kMeetingSettingStatistics: CStatisticsDataModel::GetInstance()->ToggleTimer(true); break;
        case kMeetingSettingAccessibility: CAccessibilitySettingDataModel::GetInstance()->Initialize(); break;
        case kMeetingSettingRooms: CRoomsSettingDataModel::GetInstance()->Initialize(); break;
        case kMeetingSettingDisplay: RefreshDisplayPanelState(); break;
        case kMeetingSettingReactions:
            // Two calls are needed because the intensity comes from GetIntensity and the toggles
            // from GetOption.
            RefreshReactionIntensity();
            RefreshReactionPanelState();
            break;
        case kMeetingSettingChat: RefreshChatPanelState(); break;
        case kMeetingSettingLanguage: CLanguageSettingDataModel::GetInstance()->Initialize(); break;
        case kMeetingSettingLanguageAdvanced: SettingPanelLanguageAdvanced::RefreshState(); break;
        default: break;
    }
}

// The delegate is told three times, and the order counts: OnPageLeaving comes while the old page
// is still current, OnPageChanged once the number and state have switched, and OnPageEntered after
// the page's data has been loaded. Asking for the current page does nothing, so it does not reload
// that page either.
void CMeetingSettingMgr::SetCurrentPage(MeetingSettingType pageType) {
    const int page = static_cast<int>(pageType);
    const int old = currentPage;
    if (page == old) return;
    if (delegate) delegate->OnPageLeaving(MeetingSettingType(old));
    LeavePage(old);
    // The plain copy is set before the state, so whatever the state's handler triggers already
    // finds the new number in currentPage.
    currentPage = page;
    currentPageState.Set(page);
    if (delegate) delegate->OnPageChanged(pageType);
    EnterPage(page);
    if (delegate) delegate->OnPageEntered(pageType);
    // The main list has no row of its own to return to; the meeting-experience
    // row only when going back to the list, its sub-pages being opened from it.
    if (hui::State<bool>* focus = ReturnFocusState(old); focus && (old != kMeetingSettingMeetingExperience || page == 0))
        focus->Set(true);
    // True when moving deeper: from the main list to a page, from the meeting-experience page to
    // one of its sub-pages, or from language to its advanced page. Going from reactions back to
    // meeting experience gives false, as does any return to the main list.
    forwardNavigationState.Set(old == kMeetingSettingMain || (old == kMeetingSettingMeetingExperience && page != 0) ||
                               (old == kMeetingSettingLanguage && page == kMeetingSettingLanguageAdvanced));
    // Pages 1 to 8 and language open directly from the main list and get no back arrow; deeper
    // pages such as 13 do. Page 0 also ends up with the arrow state true, but OnPageState hides
    // the back control there.
    const bool firstLevel = (page >= 1 && page <= 8) || page == kMeetingSettingLanguage;
    backArrowState.Set(!firstLevel);
}

// Runs as the update handler of currentPageState and derives the title, back and footer states
// from it. It does not touch currentPage, so navigation has to go through SetCurrentPage to keep
// the two in step.
void CMeetingSettingMgr::OnPageState() {
    const int p = currentPageState.Get();
    pageTitleState.Set(GetPageTitle(p));
    backHiddenState.Set(p == 0);
    footerVisibleState.Set(p == 0);
}

// Takes the page from the state and copies it into currentPage. Because the state is stored
// without notifying, OnPageState does not run, and the title, back and footer states are set by
// hand here. No page is entered, so the page models that EnterPage starts stay untouched.
void CMeetingSettingMgr::initializeState() {
    const int p = currentPageState.Get();
    currentPageState.SetWithoutNotify(p);
    currentPage = p;
    pageTitleState.Set(GetPageTitle(p));
    backHiddenState.Set(p == 0);
    footerVisibleState.Set(p == 0);
    RefreshPageAvailability();
    RefreshChatPanelState();
    RefreshDisplayPanelState();
    RefreshReactionIntensity();
    RefreshReactionPanelState();
    CMeetingSettingDataModel::GetInstance()->Initialize();
}

// Handlers look up the conference interface at the moment of the change and do not hold on to it.
// If it is missing then, the write is dropped, though the theme updates and events below still
// happen.
void CMeetingSettingMgr::initializeStateHandler() {
    currentPageState.SetUpdate([this](const int&) { OnPageState(); });

    // Display panel.
    colorModeState.SetUpdate([](const int& index) {
        // Indices 0..2 are light, dark and system; anything else is light.
        const int mode = index >= 0 && index < 3 ? index + 1 : hui::ThemeMgr::kLight;
        // Index 1 becomes mode 2, for example. The theme is updated before the event goes out and
        // before the accessibility model is told, so both find the new mode in force.
        hui::ThemeMgr* theme = hui::ThemeMgr::GetInstance();
        theme->SetRequestedAppColorMode(mode);
        theme->Update();
        HUIClientSettingEventParam param;
        param.event = HUINewSettingEvent(kEventColorMode);
        // Listeners receive the mode, which is one higher than the index held by colorModeState.
        param.value = mode;
        HUIClientMgr::NotifyEvent(param);
        CAccessibilitySettingDataModel::GetInstance()->OnThemeChanged();
    });
    themeIndexState.SetUpdate([](const int& index) {
        if (uui::IMeetingSettingOptionApi* options = GetMeetingSettingOptionApi()) options->SetThemeIndex(index);
        // The theme is refreshed after the option has been written, so that it can pick up the new
        // value. The two dark toggles below follow the same order; the local-time option has no
        // bearing on the theme and skips this step.
        hui::ThemeMgr::GetInstance()->Update();
    });
    alwaysDarkMeetingItem.value.SetUpdate([](const bool& on) {
        if (uui::IMeetingSettingOptionApi* options = GetMeetingSettingOptionApi())
            options->SetOption(kOptionAlwaysDark, on);
        hui::ThemeMgr::GetInstance()->Update();
    });
    darkRightPanelItem.value.SetUpdate([](const bool& on) {
        if (uui::IMeetingSettingOptionApi* options = GetMeetingSettingOptionApi())
            options->SetOption(kOptionDarkRightPanel, on);
        hui::ThemeMgr::GetInstance()->Update();
    });
    participantLocalTimeItem.value.SetUpdate([](const bool& on) {
        if (uui::IMeetingSettingOptionApi* options = GetMeetingSettingOptionApi())
            options->SetOption(kOptionLocalTime, on);
    });

    // Chat panel.
    chatBulletsItem.value.SetUpdate([](const bool& on) {
        if (uui::ISettingChatPanelLogic* chat = ChatLogic()) chat->SetOption(kOptionChatBullets, on);
    });
    chatPreviewItem.value.SetUpdate([](const bool& on) {
        if (uui::ISettingChatPanelLogic* chat = ChatLogic()) chat->SetOption(kOptionChatPreview, on);
    });

    // Reaction intensity and options.
    reactionIntensityState.SetUpdate([](const int& index) {
        // Turns the dropdown index into a level: 0 becomes 1, 1 becomes 2 and 2 becomes 3, with
        // other values falling back to 1. RefreshReactionIntensity holds the reverse mapping, and
        // the two must change together.
        if (uui::ISettingReactionPanelLogic* reactions = ReactionLogic())
            reactions->SetIntensityLevel(index == 2 ? 3 : index == 1 ? 2 : 1);
    });
    reactionsAboveToolbarItem.value.SetUpdate([](const bool& on) {
        if (uui::ISettingReactionPanelLogic* reactions = ReactionLogic())
            reactions->SetOption(kOptionAboveToolbar, on);
        // Sent after the option is stored, so that a listener reading it back gets the new value.
        HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventReactionsAboveToolbar));
    });
    animateEmojisItem.value.SetUpdate([](const bool& on) {
        if (uui::ISettingReactionPanelLogic* reactions = ReactionLogic())
            reactions->SetOption(kOptionAnimateEmojis, on);
        HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventAnimateEmojis));
    });
    raiseHandChimeItem.value.SetUpdate([](const bool& on) {
        if (uui::ISettingReactionPanelLogic* reactions = ReactionLogic()) reactions->SetOption(kOptionHandChime, on);
    });
}

// Video and share screen are shown regardless. The other rows keep their last state when the
// availability interface is missing.
void CMeetingSettingMgr::RefreshPageAvailability() {
    videoRowVisibleState.Set(true);
    shareScreenRowVisibleState.Set(true);
    uui::ISettingPanelAvailabilityLogic* logic = AvailabilityLogic();
    if (!logic) return;
    // These panel numbers are not page numbers: display is panel 1 here but page 9 in the
    // navigation.
    displayRowVisibleState.Set(logic->IsPanelAvailable(1) != 0);
    controlsRowVisibleState.Set(logic->IsPanelAvailable(2) != 0);
    myVideoRowVisibleState.Set(logic->IsPanelAvailable(3) != 0);
    participantVideoRowVisibleState.Set(logic->IsPanelAvailable(4) != 0);
    chatRowVisibleState.Set(logic->IsPanelAvailable(5) != 0);
    RefreshReactionAvailability();
    recordingRowVisibleState.Set(logic->IsPanelAvailable(7) != 0);
    languageRowVisibleState.Set(logic->IsPanelAvailable(8) != 0);
}

// Kept apart from the other rows because a host tool change refreshes only this one. The test is
// also stricter: an answer of 2 would show the chat row but hide this one.
void CMeetingSettingMgr::RefreshReactionAvailability() {
    if (uui::ISettingPanelAvailabilityLogic* logic = AvailabilityLogic())
        reactionsRowVisibleState.Set(logic->IsPanelAvailable(6) == 1);
}

void CMeetingSettingMgr::RefreshDisplayPanelState() {
    const VHVApplication* app = VHVApplication::Shared();
    const int appearance = app ? app->userAppearance() : 0;
    // Appearance 1 selects index 0, light; 2 selects index 1, dark; the rest, including 0 when
    // there is no application object, selects index 2, system. This comes before the interface
    // check, so the colour choice is right even without a conference.
    colorModeState.SetWithoutNotify(appearance == 1 ? 0 : appearance == 2 ? 1 : 2);
    const bool dark = appearance == 2;
    uui::IMeetingSettingOptionApi* options = GetMeetingSettingOptionApi();
    if (!options) return;
    uui::SettingOptionState r = options->GetOption(kOptionTheme);
    themeItem.SetEnabled(IsOne(r.enabled));
    // Under a dark appearance the theme choice and the two dark toggles are hidden, even when the
    // conference offers them.
    themeItem.SetVisible(IsOne(r.visible) && !dark);
    themeIndexState.SetWithoutNotify(options->GetThemeIndex());
    for (auto [item, id] : {std::pair{&alwaysDarkMeetingItem, kOptionAlwaysDark},
                            std::pair{&darkRightPanelItem, kOptionDarkRightPanel}}) {
        // Done field by field and not through SetToggle, because visibility here also depends on
        // the appearance.
        r = options->GetOption(id);
        item->SetCheckedWithoutNotify(IsOne(r.value));
        item->SetEnabled(IsOne(r.enabled));
        item->SetVisible(IsOne(r.visible) && !dark);
    }
    // Reads the three visible states set just above, so it has to stay after the loop. The
    // local-time row does not count towards the divider.
    appearanceDividerVisibleState.Set(themeItem.visible.Get() || alwaysDarkMeetingItem.visible.Get() ||
                                      darkRightPanelItem.visible.Get());
    themeHintState.Set(options->IsThemeBlockedByBackground() != 0 ? 1 : 0);
    SetToggle(participantLocalTimeItem, options->GetOption(kOptionLocalTime), IsSet);
}

void CMeetingSettingMgr::RefreshChatPanelState() {
    uui::ISettingChatPanelLogic* chat = ChatLogic();
    if (!chat) return;
    SetToggle(chatBulletsItem, chat->GetOption(kOptionChatBullets), IsSet);
    SetToggle(chatPreviewItem, chat->GetOption(kOptionChatPreview), IsSet);
}

// Level 2 selects index 1, level 3 index 2, and other levels index 0. The index is stored without
// notifying, so reading the level does not send it back.
void CMeetingSettingMgr::RefreshReactionIntensity() {
    uui::ISettingReactionPanelLogic* reactions = ReactionLogic();
    if (!reactions) return;
    uui::ReactionIntensityInfo info;
    reactions->GetIntensity(info);
    reactionIntensityVisibleState.Set(info.offered != 0);
    reactionIntensityState.SetWithoutNotify(info.level == 2 ? 1 : info.level == 3 ? 2 : 0);
}

void CMeetingSettingMgr::RefreshReactionPanelState() {
    uui::ISettingReactionPanelLogic* reactions = ReactionLogic();
    if (!reactions) return;
    SetToggle(reactionsAboveToolbarItem, reactions->GetOption(kOptionAboveToolbar), IsOne);
    SetToggle(animateEmojisItem, reactions->GetOption(kOptionAnimateEmojis), IsOne);
    SetToggle(raiseHandChimeItem, reactions->GetOption(kOptionHandChime), IsOne);
    // The value returned for hand gestures is left out on purpose of this method's states, since
    // the row shows the one in the meetings model.
    const uui::SettingOptionState gestures = reactions->GetOption(kOptionHandGestures);
    handGestureVisibleState.Set(IsOne(gestures.visible));
    handGestureEnabledState.Set(IsOne(gestures.enabled));
}

void CMeetingSettingMgr::OnHostToolOptionChanged(int option) {
    if (option != kHostToolOptionReactions) return;
    // Availability comes first because the check below reads the state it sets.
    RefreshReactionAvailability();
    RefreshReactionIntensity();
    // If the reactions row has gone while its page is open, the user is moved to the parent page
    // through SetCurrentPage, so the usual leave and enter steps and delegate calls still run.
    if (!reactionsRowVisibleState.Get() && currentPage == kMeetingSettingReactions)
        SetCurrentPage(kMeetingSettingMeetingExperience);
}

// The data is synchronised first, then the panel state is worked out from it, and only then is a
// dialog closed that is no longer allowed. OnTranslatedLanguageDataChanged keeps the same order
// for the translation languages.
void CMeetingSettingMgr::OnSpeakingLanguageDataChanged() {
    CLanguageSettingDataModel* language = CLanguageSettingDataModel::GetInstance();
    language->SyncMeetingSpeakingLanguageData();
    language->UpdateLanguagePanelState();
    if (MeetingLanguageManager* mgr = GetMeetingLanguageMgr()) mgr->CloseSpeakingLanguageDialogIfNotAllowed();
}

void CMeetingSettingMgr::OnTranslatedLanguageDataChanged() {
    CLanguageSettingDataModel* language = CLanguageSettingDataModel::GetInstance();
    language->SyncTranslatedLanguageData();
    language->UpdateLanguagePanelState();
    if (MeetingLanguageManager* mgr = GetMeetingLanguageMgr()) mgr->CloseLanguageDialogsIfNotAllowed();
}

// The advanced language page is refreshed too, whichever page is open, because its state is
// separate from the language model's.
void CMeetingSettingMgr::OnLanguagePanelRefresh() {
    CLanguageSettingDataModel::GetInstance()->RefreshAllLanguagePanelState();
    if (MeetingLanguageManager* mgr = GetMeetingLanguageMgr()) mgr->CloseLanguageDialogsIfNotAllowed();
    SettingPanelLanguageAdvanced::RefreshState();
}

// Without a language manager the prompt is dropped; nothing is queued for later.
void CMeetingSettingMgr::OnTranslationPrompt() {
    if (MeetingLanguageManager* mgr = GetMeetingLanguageMgr())
        mgr->ShowTranslationLanguageSelectorDialog(uui::UuiTranslationPromptEntry(1));
}
