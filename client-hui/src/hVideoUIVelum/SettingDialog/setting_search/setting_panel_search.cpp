/*
 * Draws the result page of the settings search and carries out the choice of a result. The page
 * shows either a keyed list of rows or a "no results" message, switched by the search data model.
 * Each row works out its title and icon from its result; a click or keyboard focus makes it tell
 * the host which page to open and then which row is selected. A single file-wide pointer remembers
 * the selected row, so that the next choice can restore its look and its destructor can report
 * that the selection is gone.
 */
#include "hVideoUIVelum/SettingDialog/setting_search/setting_panel_search.h"

#include <cctype>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include <hUI/controls.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h"

namespace {

// ItemNameOfId looks for this marker inside result ids. Rows whose ids lack it keep their
// harvested title, so the settings pages must go on using the same prefix.
constexpr const char* kRowIdPrefix = "setting.item.";
constexpr const char* kResultsScrollViewId = "setting.search.scrollView";

// Page icons, by page id, for the normal and the selected look.
const std::map<int, std::string> kNormalIcons = {
    {0, "iconSettingsGeneral.svg"},       {1, "iconSettingsVideoAndEffects.svg"},
    {2, "iconSettingsAudio.svg"},         {3, "iconSettingsNotification.svg"},
    {4, "iconSettingsMeeting.svg"},       {5, "iconSettingsRecording.svg"},
    {6, "iconSettingsShareScreen.svg"},   {7, "iconSettingsPhone.svg"},
    {9, "iconSettingsTeamChat.svg"},      {10, "iconSettingsRooms.svg"},
    {11, "iconSettingsAccessibility.svg"},
};
// Has the same keys as kNormalIcons, and both lack 8. A page added to only one of the maps would
// lose its icon when its row is selected or when it returns to normal.
const std::map<int, std::string> kSelectedIcons = {
    {0, "iconSettingsGeneral_s.svg"},
    {1, "iconSettingsVideoAndEffects_selected.svg"},
    {2, "iconSettingsAudio_selected.svg"},
    {3, "iconSettingsNotification_selected.svg"},
    {4, "iconSettingsMeeting_s.svg"},
    {5, "iconSettingsRecording_selected.svg"},
    {6, "iconSettingsShareScreen_s.svg"},
    {7, "iconSettingsPhone_s.svg"},
    {9, "iconSettingsTeamChat_s.svg"},
    {10, "iconSettingsRooms_s.svg"},
    {11, "iconSettingsAccessibility_selected.svg"},
};

// Item names whose harvested titles are replaced by a dedicated text.
const std::vector<std::pair<std::string, std::string>>& TitleOverrideKeys() {
    // The first column is compared with what ItemNameOfId returns, so a name may hold only
    // letters, digits and underscores. Should a name occur twice, the first entry with a non-empty
    // text wins, as emplace does not overwrite.
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"ColorMode", "LN_HUIST_COLOR_MODE_975638"},
        {"Theme", "LN_HUIST_THEME_975638"},
        {"EmojiSkinTone", "LN_HUIST_EMOJI_SKIN_TONE_975638"},
        {"PresenceStatus", "LN_HUIST_PRESENCE_STATUS_975638"},
        {"HalvoRooms", "LN_HUIST_HALVO_ROOMS_975638"},
        {"RoomIcon", "LN_HUIST_Rooms_Room_Icon_1327764"},
        {"RoomDetection", "LN_HUIST_Rooms_Room_Detection_1327764"},
        {"RoomConnection", "LN_HUIST_Rooms_Room_Connection_1327764"},
        {"PairWithRoomIcon", "LN_HUIST_Show_Halvo_Room_Icon_1057705"},
        {"HalvoApps", "LN_HUIST_HALVO_APPS_975638"},
        {"SpeakerOutputVolume", "LN_HUIST_SPEAKER_OUTPUT_VOLUME_975638"},
        {"SpeakerSpatialAudio", "LN_HUIST_SPEAKER_SPATIAL_AUDIO_975638"},
        {"AudioProfileNoiseRemoval", "LN_HUIST_AUDIO_PROFILE_NOISE_REMOVAL_975638"},
        {"AudioProfilePersonalizedIsolation", "LN_HUIST_AUDIO_PROFILE_PERSONALIZED_ISOLATION_975638"},
        {"AudioProfileOriginalMusicians", "LN_HUIST_AUDIO_PROFILE_ORIGINAL_MUSICIANS_975638"},
        {"AudioProfileLivePerformance", "LN_HUIST_AUDIO_PROFILE_LIVE_PERFORMANCE_975638"},
        {"AudioAdvanced", "LN_HUIST_AUDIO_ADVANCED_975638"},
        {"AudioAdvancedEchoCancel", "LN_HUIST_AUDIO_ADVANCED_ECHO_CANCEL_975638"},
        {"AudioSoundSettings", "LN_HUIST_AUDIO_SOUND_SETTINGS_975638"},
        {"SoundsRingtoneVolume", "LN_HUIST_SOUNDS_RINGTONE_VOLUME_975638"},
        {"SoundsCallWaitingVolume", "LN_HUIST_SOUNDS_CALL_WAITING_VOLUME_975638"},
        {"NotiUpcomingMeetings", "LN_HUIST_NOTI_UPCOMING_MEETINGS_975638"},
        {"NotiNewRecordings", "LN_HUIST_NOTI_NEW_RECORDINGS_975638"},
        {"NotiNewChatMessages", "LN_HUIST_NOTI_NEW_CHAT_MESSAGES_975638"},
        {"NotiChatKeywords", "LN_HUIST_NOTI_CHAT_KEYWORDS_975638"},
        {"NotiChatContacts", "LN_HUIST_NOTI_CHAT_CONTACTS_975638"},
        {"MeetJoinExperience", "LN_HUIST_MEET_JOIN_EXPERIENCE_975638"},
        {"MeetShowVideoPreview", "LN_HUIST_MEET_SHOW_VIDEO_PREVIEW_975638"},
        {"MeetKeepCameraOff", "LN_HUIST_MEET_KEEP_CAMERA_OFF_975638"},
        {"MeetKeepMicMuted", "LN_HUIST_MEET_KEEP_MIC_MUTED_975638"},
        {"MeetAutoConnectAudio", "LN_HUIST_MEET_AUTO_CONNECT_AUDIO_975638"},
        {"MeetAutoFullScreen", "LN_HUIST_MEET_AUTO_FULL_SCREEN_975638"},
        {"MeetOpenHalvoApps", "LN_HUIST_MEET_OPEN_HALVO_APPS_975638"},
        {"MeetKeepParticipantNames", "LN_HUIST_MEET_KEEP_PARTICIPANT_NAMES_975638"},
        {"MeetShowTimer", "LN_HUIST_MEET_SHOW_TIMER_975638"},
        {"MeetShowProfilePictures", "LN_HUIST_MEET_SHOW_PROFILE_PICTURES_975638"},
        {"MeetControls", "LN_HUIST_MEET_CONTROLS_975638"},
        {"MeetSpaceToUnmute", "LN_HUIST_MEET_SPACE_TO_UNMUTE_975638"},
        {"MeetPlayChimeMute", "LN_HUIST_MEET_PLAY_CHIME_MUTE_975638"},
        {"MeetAutoCopyInvite", "LN_HUIST_MEET_AUTO_COPY_INVITE_975638"},
        {"MeetMyVideoSettings", "LN_HUIST_MEET_MY_VIDEO_SETTINGS_975638"},
        {"MeetHideSelfVideo", "LN_HUIST_MEET_HIDE_SELF_VIDEO_975638"},
        {"MeetShowAsSpeaker", "LN_HUIST_MEET_SHOW_AS_SPEAKER_975638"},
        {"MeetStopOnLock", "LN_HUIST_MEET_STOP_ON_LOCK_975638"},
        {"MeetParticipantVideoSettings", "LN_HUIST_MEET_PARTICIPANT_VIDEO_SETTINGS_975638"},
        {"MeetShowNonVideoParticipants", "LN_HUIST_MEET_SHOW_NON_VIDEO_PARTICIPANTS_975638"},
        {"MeetMaxParticipantsPerScreen", "LN_HUIST_MEET_MAX_PARTICIPANTS_PER_SCREEN_975638"},
        {"MeetReactions", "LN_HUIST_MEET_REACTIONS_975638"},
        {"MeetShowReactionsAboveToolbar", "LN_HUIST_MEET_SHOW_REACTIONS_ABOVE_TOOLBAR_975638"},
        {"MeetAnimateEmojis", "LN_HUIST_MEET_ANIMATE_EMOJIS_975638"},
        {"MeetHandGestureReactions", "LN_HUIST_MEET_HAND_GESTURE_REACTIONS_975638"},
        {"MeetPlayChimeHandRaised", "LN_HUIST_MEET_PLAY_CHIME_HAND_RAISED_975638"},
        {"MeetLeaveExperience", "LN_HUIST_MEET_LEAVE_EXPERIENCE_975638"},
        {"MeetConfirmLeave", "LN_HUIST_MEET_CONFIRM_LEAVE_975638"},
        {"MeetKeepAppsOpen", "LN_HUIST_MEET_KEEP_APPS_OPEN_975638"},
        {"MeetStopIncomingVideo", "LN_HUIST_MEET_STOP_INCOMING_VIDEO_975638"},
        {"MeetSkipAudioPromptsThirdParty", "LN_HUIST_MEET_SKIP_AUDIO_PROMPTS_THIRD_PARTY_975638"},
        {"MeetResetDisclaimers", "LN_HUIST_MEET_RESET_DISCLAIMERS_975638"},
        {"MeetOptInVideoSR", "LN_HUIST_MEET_OPT_IN_VIDEO_SR_975638"},
        {"MeetOptOutVideoDN", "LN_HUIST_MEET_OPT_OUT_VIDEO_DN_975638"},
        {"MeetVideoHWAccel", "LN_HUIST_MEET_VIDEO_HW_ACCEL_975638"},
        {"RecShowParticipantNames", "LN_HUIST_REC_SHOW_PARTICIPANT_NAMES_975638"},
        {"RecIncludeTimestamp", "LN_HUIST_REC_INCLUDE_TIMESTAMP_975638"},
        {"RecVideoDuringShare", "LN_HUIST_REC_VIDEO_DURING_SHARE_975638"},
        {"RecAdvanced", "LN_HUIST_REC_ADVANCED_975638"},
        {"RecSeparateAudioFiles", "LN_HUIST_REC_SEPARATE_AUDIO_FILES_975638"},
        {"RecKeepUnconverted", "LN_HUIST_REC_KEEP_UNCONVERTED_975638"},
        {"RecOptimize3rdEditors", "LN_HUIST_REC_OPTIMIZE_3RD_EDITORS_975638"},
        {"ShareSettingsOthers", "LN_HUIST_SHARE_SETTINGS_OTHERS_975638"},
        {"ShareScaleToFit", "LN_HUIST_SHARE_SCALE_TO_FIT_975638"},
        {"ShareSideBySide", "LN_HUIST_SHARE_SIDE_BY_SIDE_975638"},
        {"ShareSettingsSelf", "LN_HUIST_SHARE_SETTINGS_SELF_975638"},
        {"ShareWinFromApp", "LN_HUIST_SHARE_WIN_FROM_APP_975638"},
        {"ShareShowHalvoWindows", "LN_HUIST_SHARE_SHOW_HALVO_WINDOWS_975638"},
        {"ShareCaptureMode", "LN_HUIST_SHARE_CAPTURE_MODE_975638"},
        {"ShareSelectedAppOnly", "LN_HUIST_SHARE_SELECTED_APP_ONLY_975638"},
        {"ShareUseHWAccel", "LN_HUIST_SHARE_USE_HW_ACCEL_975638"},
        {"PhoneCallingInfo", "LN_HUIST_PHONE_CALLING_INFO_975638"},
        {"PhoneLocationPermission", "LN_HUIST_PHONE_LOCATION_PERMISSION_975638"},
        {"PhoneCallingPreferences", "LN_HUIST_PHONE_CALLING_PREFERENCES_975638"},
        {"PhoneDefaultClickToDial", "LN_HUIST_PHONE_DEFAULT_CLICK_TO_DIAL_975638"},
        {"PhoneDefaultLanguage", "LN_HUIST_PHONE_DEFAULT_LANGUAGE_975638"},
        {"PhoneCallControlActions", "LN_HUIST_PHONE_CALL_CONTROL_ACTIONS_975638"},
        {"TeamChatLeftSidebar", "LN_HUIST_TEAM_CHAT_LEFT_SIDEBAR_975638"},
        {"TeamChatMessageGrouping", "LN_HUIST_TEAM_CHAT_MESSAGE_GROUPING_975638"},
        {"TeamChatOpenSections", "LN_HUIST_TEAM_CHAT_OPEN_SECTIONS_975638"},
        {"TeamChatManageBadgeSettings", "LN_HUIST_TEAM_CHAT_MANAGE_BADGE_SETTINGS_975638"},
        {"TeamChatResetLeftSidebar", "LN_HUIST_TEAM_CHAT_RESET_LEFT_SIDEBAR_975638"},
        {"TeamChatManageTabBadges", "LN_HUIST_TEAM_CHAT_MANAGE_TAB_BADGES_975638"},
        {"TeamChatManageChatBadges", "LN_HUIST_TEAM_CHAT_MANAGE_CHAT_BADGES_975638"},
        {"TeamChatShowUnreadChannels", "LN_HUIST_TEAM_CHAT_SHOW_UNREAD_CHANNELS_975638"},
        {"TeamChatShowUnreadMeetings", "LN_HUIST_TEAM_CHAT_SHOW_UNREAD_MEETINGS_975638"},
        {"TeamChatUnreadMessages", "LN_HUIST_TEAM_CHAT_UNREAD_MESSAGES_975638"},
        {"TeamChatWhenViewingUnread", "LN_HUIST_TEAM_CHAT_WHEN_VIEWING_UNREAD_975638"},
        {"TeamChatMoveRepliesToBottom", "LN_HUIST_TEAM_CHAT_MOVE_REPLIES_TO_BOTTOM_975638"},
        {"TeamChatBounceIcon", "LN_HUIST_TEAM_CHAT_BOUNCE_ICON_975638"},
        {"TeamChatShowLinkPreview", "LN_HUIST_TEAM_CHAT_SHOW_LINK_PREVIEW_975638"},
        {"TeamChatBlockedUsers", "LN_HUIST_TEAM_CHAT_BLOCKED_USERS_975638"},
        {"TeamChatMessageTranslation", "LN_HUIST_TEAM_CHAT_MESSAGE_TRANSLATION_975638"},
        {"AccessibilityChatDisplaySize", "LN_HUIST_CHAT_DISPLAY_SIZE_975638"},
    };
    return table;
}

// Filled on first use and kept: the texts stay in the language of that time.
std::map<std::string, std::string>& OverrideTexts() {
    static std::map<std::string, std::string> texts;
    return texts;
}

// The row that now has the selected look, or null. It is not owned: Activate sets it, and the
// row's destructor clears it so that it cannot dangle.
SearchListCell* g_selectedRow = nullptr;

// A page without an entry gives an empty name and no error: 9 finds the team chat icon, 8 finds
// nothing.
std::string IconOf(const std::map<int, std::string>& icons, int tab) {
    auto it = icons.find(tab);
    return it == icons.end() ? std::string() : it->second;
}

// The result a row stands for; an element of another type counts as an
// empty result of the general page.
SettingSearchOption ResultOf(const hui::any& element) {
    // Returns a copy, so callers can go on using the result even if the element changes meanwhile.
    if (const auto* option = element.get_if<SettingSearchOption>()) return *option;
    return SettingSearchOption{};
}

// The value's type has to fit the event, as the host receives it untyped: a SearchResultItem goes
// with kEventOpenResult, a std::string with kEventSelectedRow.
void SendEvent(int event, hui::any value) {
    HUIClientSettingEventParam param;
    param.event = HUINewSettingEvent(event);
    param.value = std::move(value);
    HUIClientMgr::NotifyEvent(param);
}

}  // namespace

// Builds both the result list and the message up front and lets the model's hasResults choose
// between them. Texts and rows are bound to model states, so a new search updates the page without
// another call of this method.
hui::View SettingPanelSearch::Build() {
    // Has to come first, since the pointer fetched next is used without a null test.
    CSettingSearchDataModel::EnsureInstance();
    CSettingSearchDataModel* model = CSettingSearchDataModel::GetInstance();

    // RowKey tells the loop which rows stand for the same result when the list changes, so it must
    // depend on nothing but the result itself.
    auto rows = hui::ListLoop(hui::TypedListModel<hui::any>(model->resultList), &SearchListCell::RowKey,
                              [](const hui::Derived<hui::any>& element) { return SearchListCell(element); });
    auto list = hui::VerticalStack{rows}.percentWidth(1).padding(16, 0, 2, 8);
    // The list's accessible name is the result count, so a screen reader that lands on it reads
    // how many results there are.
    auto results = hui::ScrollView(list)
                       .maxHeight(hui::kUnbounded)
                       .percentWidth(1)
                       .id(kResultsScrollViewId)
                       .accessibilityFocusable(true)
                       .accessibilityName(model->resultCountText);

    auto noResults =
        hui::VerticalStack{
            hui::Image("NewUI_Search_Topresult@1.5.svg").size(24, 24),
            hui::Text(hResString::LoadResString("No results"))
                .typography(hui::Text::bodyLargeBold)
                .color(hui::textStrongerNeutral)
                .accessibilityFocusable(true),
            hui::Text(model->noResultsText)
                .wrapMode(hui::Text::multilineCenterAlign)
                .typography(hui::Text::body)
                .color(hui::textNeutral)
                .accessibilityFocusable(true),
        }
            .spacing(6)
            .alignItems(Layout::Alignment::centred)
            .percentWidth(1)
            .padding(16, 0, 16, 0);

    return hui::VerticalStack{hui::Conditional(model->hasResults, results, noResults)}
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::centred)
        .maxHeight(hui::kUnbounded)
        .percentWidth(1)
        .background(hui::fillDefault);
}

// Used by the result loop: the row reads its result through the derived element the loop hands it.
SearchListCell::SearchListCell(const hui::Derived<hui::any>& element) : item(element) {}

// For a fixed value outside a loop; it is wrapped in a state of its own so that the rest of the
// row can read item in the same way.
SearchListCell::SearchListCell(const hui::any& element) : item(hui::State<hui::any>(element)) {}

// Clones the states that make up the look, so highlighting one copy does not colour the other;
// item is passed on as it is, since both stand for the same result. g_selectedRow is left alone: a
// copy of the selected row takes over its flag and colours, but the pointer still names the
// source.
SearchListCell::SearchListCell(const SearchListCell& other)
    : hui::CustomView<SearchListCell>(other),
      item(other.item),
      background(other.background.Clone()),
      titleColor(other.titleColor.Clone()),
      icon(other.icon.Clone()),
      selected(other.selected),
      accessibilityDescription(other.accessibilityDescription.Clone()),
      viewId(other.viewId.Clone()) {}

SearchListCell::~SearchListCell() {
    // Copies of a row are destroyed too, and the unselected rows with them; only the one the
    // pointer names may end the selection.
    if (g_selectedRow != this) return;
    // Cleared before telling the host, so nothing it triggers sees a dying row.
    g_selectedRow = nullptr;
    // The empty string stands for "no row selected", where Activate sends a view id.
    SendEvent(kEventSelectedRow, hui::any(std::string()));
}

// Joins page, scroll view, id and title into the row's identity. The separator keeps neighbouring
// fields apart: without it, id "ab" with title "c" and id "a" with title "bc" would give the same
// key. Results equal in all four fields do share one key.
std::string SearchListCell::RowKey(const hui::any& element) {
    const SettingSearchOption result = ResultOf(element);
    constexpr char kSeparator = '\x1f';
    return std::to_string(result.tab) + kSeparator + result.scrollViewId + kSeparator + result.id + kSeparator +
           result.title;
}

std::string SearchListCell::NormalIcon(int tab) { return IconOf(kNormalIcons, tab); }

std::string SearchListCell::SelectedIcon(int tab) { return IconOf(kSelectedIcons, tab); }

// Null while nothing is selected. The pointer is good only as long as that row lives, so callers
// should ask again and not keep it.
SearchListCell* SearchListCell::SelectedRow() { return g_selectedRow; }

// Takes the letters, digits and underscores that follow the marker and stops at the first other
// character: "setting.item.RoomIcon.title" gives "RoomIcon". An id without the marker, or with
// nothing usable behind it, gives an empty name, which Build treats as having no dedicated title.
std::string SearchListCell::ItemNameOfId(const std::string& id) {
    const std::string prefix = kRowIdPrefix;
    // Searches from the end, so in an id that holds the marker more than once the last item
    // counts.
    const auto at = id.rfind(prefix);
    if (at == std::string::npos) return std::string();
    std::string name;
    for (std::size_t i = at + prefix.size(); i < id.size(); ++i) {
        // isalnum is undefined for negative values, which a plain char can have for bytes of
        // non-ASCII text; hence the unsigned type.
        const unsigned char c = static_cast<unsigned char>(id[i]);
        if (!std::isalnum(c) && c != '_') break;
        name.push_back(static_cast<char>(c));
    }
    return name;
}

// Looks up the dedicated title of an item, loading all of them on the first call. An empty return
// means there is none, and the caller keeps the title it has.
std::string SearchListCell::OverrideTitle(const std::string& itemName) {
    auto& texts = OverrideTexts();
    // Emptiness doubles as the "not loaded yet" mark. If no text at all could be loaded, the next
    // call tries again.
    if (texts.empty()) {
        for (const auto& [name, key] : TitleOverrideKeys()) {
            std::string text = hResString::LoadResString(key);
            // A text that fails to load is left out, so its row falls back to the harvested title
            // and does not show a blank one.
            if (!text.empty()) texts.emplace(name, std::move(text));
        }
    }
    // Uses find and not operator[], which would insert an empty entry for every unknown name.
    auto it = texts.find(itemName);
    return it == texts.end() ? std::string() : it->second;
}

// Settles the row's icon and title and installs its handlers. Background, title colour, icon and
// description are handed over as states, so Activate and ShowNormalLook can restyle the row later
// without building it again.
hui::View SearchListCell::Build() {
    // Page, id and title make the row's key: they never change for this row.
    const SettingSearchOption result = ResultOf(item.Get());
    icon.Set(NormalIcon(result.tab));

    std::string title = result.title;
    // The dedicated title wins over the harvested one, and the winner is both drawn and used as
    // the accessible name. For an id ending in "setting.item.Theme" the name is "Theme" and its
    // table text is taken if it loaded.
    const std::string name = ItemNameOfId(result.id);
    if (!name.empty()) {
        std::string overridden = OverrideTitle(name);
        if (!overridden.empty()) title = std::move(overridden);
    }

    // Only the mounted copy is built, and it outlives the handlers it installs.
    SearchListCell* self = this;
    return hui::HorizontalStack{
        hui::Image(icon).size(16, 16),
        hui::Text(title).wrapMode(hui::Text::wrap).typography(hui::Text::body).color(titleColor),
    }
        .spacing(10)
        .alignItems(Layout::Alignment::centred)
        .maxWidth(hui::kUnbounded)
        .padding(8, 8, 8, 8)
        .background(background)
        .borderRadius(4)
        // The outer 2-point gap lies outside the tinted background.
        .margin(Layout::EdgeInsets{2, 2, 2, 2})
        .onHover([self](bool hovered) {
            // Hover and selection share the one background state. Without this test, moving the
            // pointer across the selected row would replace its fill and leave it blank
            // afterwards.
            if (self->selected) return;
            self->background = hovered ? std::string(hui::stateSubtleNeutralHover) : std::string();
        })
        .onClick([self] { self->Activate(); })
        .onFocus([self](bool focused) {
            // Keyboard focus counts as a choice, so moving through the results opens each page in
            // turn. Losing focus does nothing: the row stays selected until another is activated
            // or it is destroyed.
            if (focused) self->Activate();
        })
        .accessibilityFocusable(true)
        .accessibilityName(title)
        .accessibilityDescription(accessibilityDescription)
        .loopListItem(true)
        .idObserver(viewId);
}

// Undoes every look change that Activate makes. It neither clears g_selectedRow nor tells the
// host, so the caller has to do both; Activate does so by naming the new row straight afterwards.
void SearchListCell::ShowNormalLook() {
    background = std::string();
    titleColor = std::string(hui::textStrongerNeutral);
    icon = NormalIcon(ResultOf(item.Get()).tab);
    selected = false;
    accessibilityDescription = std::string();
}

// Opens the row's result and makes it the selected row, in a fixed order: open event, old row back
// to normal, new look, selection event. Activating the selected row again repeats both events and
// leaves its look as it is.
void SearchListCell::Activate() {
    const SettingSearchOption result = ResultOf(item.Get());
    SearchResultItem open;
    open.tab = result.tab;
    open.id = result.id;
    // Whether the option lies on an advanced page is read from the scroll view id: the word may
    // stand anywhere in it but must be lower case. "audio.advanced.view" gives true,
    // "audio.Advanced" gives false.
    open.advanced = result.scrollViewId.find("advanced") != std::string::npos;

    // The general page opens on its main view, where its options live.
    if (open.tab == 0) CGeneralSettingDataModel::GetInstance()->versionsPageShown = false;

    // Sent after the general page's flag is set, so a host that opens the page in answer finds it
    // on the main view.
    SendEvent(kEventOpenResult, hui::any(open));

    // The former row must be reset before the pointer moves on, as nothing else remembers it. The
    // test skips the first choice, when there is no former row, and a repeated choice of this one.
    if (g_selectedRow && g_selectedRow != this) g_selectedRow->ShowNormalLook();
    g_selectedRow = this;
    background = std::string(hui::fillGlobalPrimary);
    titleColor = std::string(hui::inverseGlobalDefault);
    icon = SelectedIcon(result.tab);
    selected = true;
    accessibilityDescription = hResString::LoadResString("LN_AX_Poll_Selected_291535");

    // Sent last, so a host that calls SelectedRow in answer already gets this row in its selected
    // look. The id is the one the view reported through the idObserver set in Build.
    SendEvent(kEventSelectedRow, hui::any(viewId.Get()));
}
