/*
 * Maps page names to functions that build each settings page or panel of the demo as a hui::View.
 * Simple panels go through the Build template, while those that hang on a manager have a builder
 * that prepares the manager first and returns an empty view when there is none. Pages holds the
 * one table; FindPage looks a name up in it and PageNames lists it. An entry may also carry a
 * function that releases the page's model, to be called between two builds so that the second
 * starts from fresh values.
 */
#include "demo_pages.h"
#include "demo_lower_third.h"
#include "demo_meeting_settings.h"
#include "demo_phone_sections.h"
#include "demo_team_chat.h"

#include <hPTUIVelum/Login/hui_login_bva_view.h>
#include <hPTUIVelum/Login/hui_login_mgr.h>
#include <hPTUIVelum/Login/hui_login_tabs_introduction_view.h>
#include <hPTUIVelum/PTMgrHub/pt_mgr_hub.h>
#include <hUIModule/HUIClientMgr.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h>
#include <hVideoUIVelum/SettingDialog/meeting_setting_mgr.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_accessibility/setting_panel_accessibility.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_account/setting_panel_my_account.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_audio/setting_panel_audio.h>
#include <hVideoUIVelum/SettingDialog/setting_statistics/setting_panel_statistics.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/setting_panel_general.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_language/language_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_language/setting_panel_language.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_panel_meetings.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/setting_panel_notifications.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_recordings/recordings_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_recordings/setting_panel_recordings.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_rooms/rooms_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_rooms/setting_panel_rooms.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_share_screen/setting_panel_share_screen.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_sip_phone/new_setting_panel_sip_phone.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_search/setting_panel_search.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_teamchat/setting_panel_teamchat.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h>
#include <hVideoUIVelum/meeting_component/caption_setting/conf_caption_setting_view.h>

namespace hui_demo {

// Turns a panel type that needs no constructor arguments into a plain function returning
// hui::View, so Build<X> can stand in the table as it is. Panels that take an argument, such as
// the meeting flag, or that need their model prepared use a lambda or a named builder instead.
template <class Panel>
static hui::View Build() {
    return Panel();
}

// The host-tools panel of the started manager, read afresh as the host's Init does.
static hui::View BuildHostTools() {
    CMeetingHostControlMgr* mgr = GetMeetingHostControlMgr();
    // Without a started manager the page is an empty view, which a caller has to expect as a
    // normal result.
    if (!mgr) return hui::View();
    // Init runs on each build and before CreateView, so the view is made from the values of this
    // moment and not from those left by an earlier mount.
    mgr->Init();
    return *mgr->CreateView();
}

// The meeting window's settings panel, after the host's InitStates.
static hui::View BuildMeetingSettings() {
    CMeetingSettingMgr* mgr = GetMeetingSettingMgr();
    if (!mgr) return hui::View();
    // Keep the order InitStates, HandVideoSettingView, CreateSettingView: the panel is taken last,
    // when the states and the video view have been dealt with.
    mgr->InitStates();
    HandVideoSettingView();
    return *mgr->CreateSettingView();
}

// The login tabs card over the main-window hub's manager, as the host places it.
static hui::View BuildLoginTabs() {
    IPTMgrHub* hub = HUIClientMgr::getInstance()->GetPTMgrHub();
    // The cast gives null when the hub's tabs manager is of another class, and a missing hub is
    // folded into the same null, so the one check below covers both cases.
    auto* tabs = hub ? dynamic_cast<CLoginTabsIntroductionMgr*>(hub->GetLoginMgr()->GetLoginTabsIntroductionMgr()) : nullptr;
    if (!tabs) return hui::View();
    return HUILoginTabsIntroductionView(tabs);
}

// One line per page.
const std::vector<DemoPage>& Pages() {
    // The columns are name, build, release and searched. A row that leaves out the last gets the
    // default true, so "general" is searched while "captions" says false. An empty {} for release
    // makes an empty std::function, and calling that throws, so test it first. The table is static
    // and const: it is built on the first call and its entries never move, which lets FindPage
    // hand out pointers into it.
    static const std::vector<DemoPage> pages = {
        {"general", Build<SettingPanelGeneral>, [] { CGeneralSettingDataModel::ReleaseInstance(); }},
        {"meetings", Build<SettingPanelMeetings>, [] { CMeetingSettingDataModel::ReleaseInstance(); }},
        {"account", Build<SettingPanelMyAccount>, {}},
        {"audio", [] { return hui::View(SettingPanelAudio(false)); }, {}},
        {"audio-meeting", [] { return hui::View(SettingPanelAudio(true)); }, {}, false},
        {"accessibility", [] { return hui::View(SettingPanelAccessibility(false)); },
         [] { CAccessibilitySettingDataModel::ReleaseInstance(); }},
        {"accessibility-meeting", [] { return hui::View(SettingPanelAccessibility(true)); }, {}, false},
        {"captions", Build<CConfCaptionSettingView>, {}, false},  // the meeting's caption panel
        // The meeting's language pages, on the demo's seeded language logic.
        {"language", Build<SettingPanelLanguage>, [] { CLanguageSettingDataModel::ReleaseInstance(); }, false},
        {"language-advanced", Build<SettingPanelLanguageAdvanced>, {}, false},
        {"search", Build<SettingPanelSearch>, {}, false},  // the results of the last search
        {"hosttools", BuildHostTools, {}, false},
        // The phone model lives with the host's start-up; the demo host releases it once the session's pages are gone.
        {"phone", BuildPhonePageWithSections, {}},
        {"notifications", Build<SettingPanelNotifications>, [] { CNotifSoundsSettingDataModel::ReleaseInstance(); }},
        // The signed-out main window's introduction card and assistant card.
        {"login-tabs", BuildLoginTabs, {}, false},
        {"login-assistant", Build<HUILoginBvaView>, {}, false},
        {"share-screen", [] { return hui::View(SettingPanelShareScreen(false)); },
         [] { CSettingShareDataModel::ReleaseInstance(); }},
        {"share-screen-meeting", [] { return hui::View(SettingPanelShareScreen(true)); }, {}, false},
        // The desktop host initialises the recordings model before it shows the page.
        {"recordings",
         [] {
             // The shared recordings model is initialised before the panel is constructed. These
             // two rows have no release function, so this call on each build is what refreshes the
             // model.
             CSettingRecordingsDataModel::GetInstance()->Initialize();
             return hui::View(SettingPanelRecordings(false));
         },
         {}},
        {"recordings-meeting",
         [] {
             // The meeting variant uses the same model object as the row above, so it needs the
             // same initialising and must not rely on the other page having been built earlier.
             CSettingRecordingsDataModel::GetInstance()->Initialize();
             return hui::View(SettingPanelRecordings(true));
         },
         {}, false},
        {"rooms", [] { return hui::View(SettingPanelRooms(false)); }, [] { CRoomsSettingDataModel::ReleaseInstance(); }},
        {"rooms-meeting", [] { return hui::View(SettingPanelRooms(true)); }, {}, false},
        {"sip-phone", Build<NewSettingPanelSIPPhone>, {}, false},
        {"lower-third", BuildLowerThirdPanel, {}, false},  // the meeting's lower-third panel
        {"statistics", Build<SettingPanelStatistics>, {}, false},
        {"teamchat", Build<SettingPanelTeamChat>, [] { CTeamChatSettingDataModel::ReleaseInstance(); }},
        {"blocked-users", BuildBlockedUsersPage, {}, false},  // built and filled by the host
        // The meeting window's settings panel, as the host takes it from the manager.
        {"meeting-settings", BuildMeetingSettings, {}, false},
    };
    return pages;
}

// The name must match exactly, including case: "audio" is found, "Audio" is not. An unknown name
// gives null, and the pointer for a known one stays good until the program ends.
const DemoPage* FindPage(const std::string& name) {
    for (const DemoPage& page : Pages())
        if (name == page.name) return &page;
    return nullptr;
}

std::string PageNames() {
    std::string names;
    // The separator goes in front of each name except the first, which is known by names still
    // being empty. The result begins "general, meetings, account". Wrapping page.name in
    // std::string is needed because two plain character pointers cannot be added.
    for (const DemoPage& page : Pages()) names += (names.empty() ? "" : ", ") + std::string(page.name);
    return names;
}

}  // namespace hui_demo
