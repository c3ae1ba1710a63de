/*
 * Lays out the settings panel as title bar, page area and footer, and handles the moves between
 * its pages. Control runs in a circle: a row's click calls onItemSelected, SwitchTo sets the
 * manager's current page, and the page switcher bound to that state shows the matching view. The
 * title, back button and footer follow other states of the manager, so nothing here updates them
 * after a switch. The click handlers fetch the manager again when they run, and just the request
 * for the full settings window still has an effect without one.
 */
#include "hVideoUIVelum/SettingDialog/meeting_setting/meeting_setting_view.h"

#include <unordered_map>
#include <vector>

#include <host/hui_events.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting/meeting_exp_setting_view.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting/meeting_statistics_view.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting/meeting_sub_pages.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_accessibility/setting_panel_accessibility.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/setting_panel_audio.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_language/setting_panel_language.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_recordings/setting_panel_recordings.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_rooms/setting_panel_rooms.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_share_screen/setting_panel_share_screen.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/dockable_panel_title_bar.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/labeled_arrow_item.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

using hui::kUnbounded;

namespace {

constexpr int kEventOpenAllSettings = 27;

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. The keys are plain numbers that must agree with MeetingSettingType: page 3, the meeting
// experience page, gets iconSettingsMeeting.svg. Renumbering the enum would shift the icons
// without a compile error.
const std::unordered_map<int, std::string>& PageIcons() {
    static const std::unordered_map<int, std::string> icons = {
        {1, "iconSettingsVideoAndEffects.svg"}, {2, "iconSettingsAudio.svg"},
        {3, "iconSettingsMeeting.svg"},         {4, "iconSettingsRecording.svg"},
        {5, "iconSettingsShareScreen.svg"},     {6, "iconSettingsStatistics.svg"},
        {7, "iconSettingsAccessibility.svg"},   {8, ""},
        {15, "iconSettingsLanguage.svg"},
    };
    return icons;
}

// Serves as the selection callback of both the main list and the experience page. The bound page
// area reacts to the manager's state, so nothing else has to be told about the change.
void SwitchTo(MeetingSettingType page) {
    if (CMeetingSettingMgr* m = GetMeetingSettingMgr()) m->SetCurrentPage(page);
}

// Goes up one level, not back through a history. From display (9) the first click leads to the
// experience page (3) and the next to the main list, where a further click does nothing. The range
// test relies on the experience sub-pages being numbered from display to chat without strangers
// between them; a new sub-page numbered outside that range would go straight back to the main
// list.
void GoBackFromSettings() {
    CMeetingSettingMgr* m = GetMeetingSettingMgr();
    if (!m) return;
    const int p = m->currentPageState.Get();
    if (p == kMeetingSettingLanguageAdvanced)
        m->SetCurrentPage(kMeetingSettingLanguage);
    else if (p >= kMeetingSettingDisplay && p <= kMeetingSettingChat)
        m->SetCurrentPage(kMeetingSettingMeetingExperience);
    else if (p != kMeetingSettingMain)
        m->SetCurrentPage(kMeetingSettingMain);
}

// Just reports the click; hiding the panel is left to the delegate. Both the manager and its
// delegate may be null, and then the click has no effect.
void Close() {
    CMeetingSettingMgr* m = GetMeetingSettingMgr();
    if (m && m->delegate) m->delegate->OnCloseClicked();
}

// With a manager the event carries the page that is current at the time of the click. Without one
// there is no page to report, so the bare event is sent through the other NotifyEvent overload.
void OpenAllSettings() {
    CMeetingSettingMgr* m = GetMeetingSettingMgr();
    if (!m) {
        HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventOpenAllSettings));
        return;
    }
    HUIClientSettingEventParam param;
    param.event = HUINewSettingEvent(kEventOpenAllSettings);
    param.value = MeetingSettingType(m->currentPageState.Get());
    HUIClientMgr::NotifyEvent(param);
}

}  // namespace

// Searches with find because the map is const and operator[] would not compile on it. Returns a
// copy, so a caller may keep or change the string freely.
std::string GetMainSettingIcon(int page) {
    auto it = PageIcons().find(page);
    return it != PageIcons().end() ? it->second : std::string();
}

hui::View CMeetingSettingView::Build() {
    CMeetingSettingMgr* m = GetMeetingSettingMgr();
    if (!m) return hui::View();
    MeetingDockablePanelTitleBar bar;
    bar.title = m->pageTitleState;
    bar.leftButtonHidden = m->backHiddenState;
    bar.leftIsBack = m->backArrowState;
    bar.popButtonVisible = false;
    // The bar's docked flag follows the close button's visibility state, so whatever the bar does
    // for a docked panel depends on that state.
    bar.docked = m->closeButtonVisibleState;
    bar.onLeftClick = GoBackFromSettings;
    bar.onClose = Close;
    bar.leftButtonFocused = m->forwardNavigationState;

    // This view and the experience view are named variables because their callbacks must be set
    // before they are handed to the page switcher. The other pages need no such step and are
    // passed as temporaries.
    MainSettingView main;
    main.onItemSelected = SwitchTo;
    MeetingExpSettingView experience;
    experience.onItemSelected = SwitchTo;
    // Maps the current page number to its view. A new page needs an entry here, an icon if it
    // stands on the main list, and a number that GoBackFromSettings treats as intended.
    hui::MultiConditional pages(m->currentPageState, {});
    pages.add(kMeetingSettingMain, main)
        .add(kMeetingSettingVideo, VideoSettingView())
        .add(kMeetingSettingAudio, SettingPanelAudio(true))
        .add(kMeetingSettingMeetingExperience, experience)
        .add(kMeetingSettingRecordings, SettingPanelRecordings(true))
        .add(kMeetingSettingShareScreen, SettingPanelShareScreen(true))
        .add(kMeetingSettingStatistics, MeetingStatisticsView())
        .add(kMeetingSettingAccessibility, SettingPanelAccessibility(true))
        .add(kMeetingSettingRooms, SettingPanelRooms(true))
        .add(kMeetingSettingDisplay, DisplaySettingView())
        .add(kMeetingSettingControls, ControlsSettingView())
        .add(kMeetingSettingMyVideo, MyVideoSettingView())
        .add(kMeetingSettingParticipantVideo, ParticipantVideoSettingView())
        .add(kMeetingSettingReactions, ReactionSettingView())
        .add(kMeetingSettingChat, ChatSettingView())
        .add(kMeetingSettingLanguage, SettingPanelLanguage())
        .add(kMeetingSettingLanguageAdvanced, SettingPanelLanguageAdvanced());
    hui::View area = hui::VerticalStack({pages}).maxWidth(kUnbounded).maxHeight(kUnbounded).padding(12, 12, 0, 12);

    // The footer is part of the layout on all pages and is shown or hidden through
    // footerVisibleState, so switching pages does not need a different stack.
    hui::View footer = hui::VerticalStack({hui::Divider().accessibilityFocusable(false),
                                           hui::BasicButton(hResString::LoadResString("LN_Open_All_Settings_1125586"))
                                               .style(hui::BasicButton::tertiary)
                                               .buttonSize(hui::BasicButton::inlineButton)
                                               .icon(std::string("IconSettingPrimaryDark.svg"))
                                               .onClick(OpenAllSettings)
                                               .padding(Layout::EdgeInsets{20, 12, 20, 12})
                                               .id("meetingSettings.openAll")})
                           .percentWidth(1.f)
                           .visible(m->footerVisibleState)
                           .justifyContent(Layout::JustifyContent::end);
    // Takes its dark mode from the same record that the dark-theme toggle on the experience page
    // binds, so that toggle governs the look of the whole panel, title bar and footer included.
    return hui::VerticalStack({bar, area, footer}).maxWidth(kUnbounded).darkMode(m->alwaysDarkMeetingItem.value);
}

hui::View MainSettingView::Build() {
    CMeetingSettingMgr* m = GetMeetingSettingMgr();
    if (!m) return hui::View();
    // visible is a bind and not a pointer to a state, so that the table can mix states of the
    // manager with a constant true for rows that are not hidden.
    struct Row {
        const char* key;
        MeetingSettingType page;
        const char* telemetryId;
        hui::Bind<bool> visible;
    };
    // The order here is the order on screen. Not all first-level pages are listed: the rooms page
    // can be shown by the panel but has no row.
    const Row rows[] = {
        {"LN_HUIST_Video_A_Effects_819462", kMeetingSettingVideo, "eydvlefr", m->videoRowVisibleState},
        {"Audio", kMeetingSettingAudio, "c2a2a95r", true},
        {"LN_Toolbar_Setting_Display_Controls_1060393", kMeetingSettingMeetingExperience, "dbozvgio", true},
        {"Recording", kMeetingSettingRecordings, "o8v6akoh", m->recordingRowVisibleState},
        {"LN_ShareScreen_124237", kMeetingSettingShareScreen, "xg7zwk6o", m->shareScreenRowVisibleState},
        {"Statistics", kMeetingSettingStatistics, "35veaznc", m->statisticsRowVisibleState},
        {"Accessibility", kMeetingSettingAccessibility, "obspewr6", true},
        {"Language", kMeetingSettingLanguage, nullptr, m->languageRowVisibleState},
    };
    std::vector<hui::View> items;
    for (const Row& r : rows) {
        LabeledArrowItem item;
        item.title = hResString::LoadResString(r.key);
        item.icon = GetMainSettingIcon(r.page);
        // The state is null for a page without one, so it has to be tested before it is
        // dereferenced.
        if (hui::State<bool>* focus = m->ReturnFocusState(r.page)) item.focused = *focus;
        auto select = onItemSelected;
        const MeetingSettingType page = r.page;
        // Captures copies, since the loop's locals are gone by the time of a click. An unset
        // callback makes the click do nothing instead of throwing std::bad_function_call.
        item.onClick = [select, page] {
            if (select) select(page);
        };
        // A row with an id carries both id and module on the item itself. The language row has a
        // null id, so its module is set on the wrapping view instead, and no null pointer is
        // turned into a string.
        if (r.telemetryId) {
            item.telemetryId = r.telemetryId;
            item.telemetryModule = hui::meetingWindowModule;
            items.push_back(hui::View(item).visible(r.visible));
        } else {
            items.push_back(hui::View(item).visible(r.visible).telemetryModule(hui::meetingWindowModule));
        }
    }
    return hui::ScrollView(hui::VerticalStack(std::move(items)).maxWidth(kUnbounded))
        .accessibilityName(hResString::LoadResString("Settings"))
        .accessibilityIntent(hui::intentScrollArea)
        .maxWidth(kUnbounded)
        .maxHeight(kUnbounded);
}
