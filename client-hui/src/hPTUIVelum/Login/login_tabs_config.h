// The built-in tab configuration and picture table of the login tabs
// introduction: sixteen product tabs, each with its pictures, sentence and
// icon, and the 29 distinct background pictures with their addresses.
#pragma once
#include <array>

namespace login_tabs {

// One JSON document, joined by the compiler from adjacent string literals, so the commas between
// entries sit inside the strings, and the last tab, workspaces, has none because JSON allows no
// trailing comma. The docs identifier has to stay equal to CLoginTabsIntroductionMgr::kDocsTabId.
// The other four keys carry the names of the LoginTabInfo fields. A tab without a dark picture of
// its own repeats the light one: webinars names login_tab_webinars_bg.png for both modes. The
// default object has no identifier, its description is the sentence itself rather than a key, and
// its values equal the initial states of CLoginTabsIntroductionMgr.
inline constexpr const char kTabsConfig[] =
    "{\"tabs\":["
    "{\"identifier\":\"meetings\",\"image_light\":\"login_tab_meetings_bg.png\",\"image_dark\":\"login_tab_meetings_bg_dark.png\",\"description\":\"LN_NoLogin_Meetings_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_meetings_icon.png\"},"
    "{\"identifier\":\"team_chat\",\"image_light\":\"login_tab_team_chat_bg.png\",\"image_dark\":\"login_tab_team_chat_bg_dark.png\",\"description\":\"LN_NoLogin_TeamChat_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_team_chat_icon.png\"},"
    "{\"identifier\":\"phone\",\"image_light\":\"login_tab_phone_bg.png\",\"image_dark\":\"login_tab_phone_bg_dark.png\",\"description\":\"LN_NoLogin_Phone_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_phone_icon.png\"},"
    "{\"identifier\":\"whiteboard\",\"image_light\":\"login_tab_whiteboard_bg.png\",\"image_dark\":\"login_tab_whiteboard_bg_dark.png\",\"description\":\"LN_NoLogin_Whiteboard_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_whiteboard_icon.png\"},"
    "{\"identifier\":\"docs\",\"image_light\":\"login_tab_docs_bg.png\",\"image_dark\":\"login_tab_docs_bg_dark.png\",\"description\":\"LN_NoLogin_Doc_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_docs_icon.png\"},"
    "{\"identifier\":\"mail\",\"image_light\":\"login_tab_mail_bg.png\",\"image_dark\":\"login_tab_mail_bg_dark.png\",\"description\":\"LN_NoLogin_Mail_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_mail_icon.png\"},"
    "{\"identifier\":\"calendar\",\"image_light\":\"login_tab_calendar_bg.png\",\"image_dark\":\"login_tab_calendar_bg_dark.png\",\"description\":\"LN_NoLogin_Calendar_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_calendar_icon.png\"},"
    "{\"identifier\":\"webinars\",\"image_light\":\"login_tab_webinars_bg.png\",\"image_dark\":\"login_tab_webinars_bg.png\",\"description\":\"LN_NoLogin_Webinars_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_webinars_icon.png\"},"
    "{\"identifier\":\"events\",\"image_light\":\"login_tab_events_bg.png\",\"image_dark\":\"login_tab_events_bg_dark.png\",\"description\":\"LN_NoLogin_Events_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_events_icon.png\"},"
    "{\"identifier\":\"rooms\",\"image_light\":\"login_tab_rooms_bg.png\",\"image_dark\":\"login_tab_rooms_bg_dark.png\",\"description\":\"LN_NoLogin_Rooms_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_rooms_icon.png\"},"
    "{\"identifier\":\"contact_center\",\"image_light\":\"login_tab_contact_center_bg.png\",\"image_dark\":\"login_tab_contact_center_bg_dark.png\",\"description\":\"LN_NoLogin_ContactCenter_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_contact_center_icon.png\"},"
    "{\"identifier\":\"virtual_agent\",\"image_light\":\"login_tab_virtual_agent_bg.png\",\"image_dark\":\"login_tab_virtual_agent_bg.png\",\"description\":\"LN_NoLogin_VirtualAgent_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_virtual_agent_icon.png\"},"
    "{\"identifier\":\"scheduler\",\"image_light\":\"login_tab_scheduler_bg.png\",\"image_dark\":\"login_tab_scheduler_bg_dark.png\",\"description\":\"LN_NoLogin_Scheduler_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_scheduler_icon.png\"},"
    "{\"identifier\":\"clips\",\"image_light\":\"login_tab_clips_bg.png\",\"image_dark\":\"login_tab_clips_bg_dark.png\",\"description\":\"LN_NoLogin_Clips_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_clips_icon.png\"},"
    "{\"identifier\":\"notes\",\"image_light\":\"login_tab_notes_bg.png\",\"image_dark\":\"login_tab_notes_bg.png\",\"description\":\"LN_NoLogin_Notes_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_notes_icon.png\"},"
    "{\"identifier\":\"workspaces\",\"image_light\":\"login_tab_workspaces_bg.png\",\"image_dark\":\"login_tab_workspaces_bg_dark.png\",\"description\":\"LN_NoLogin_Workspaces_Tab_Linked_Desc_1168382\",\"icon\":\"login_tab_workspaces_icon.png\"}"
    "],\"default\":{\"image_light\":\"halvo@2x.png\",\"image_dark\":\"halvo@2x.png\","
    "\"description\":\"Sign in to access all Halvo features\",\"icon\":\"halvo@2x.png\"}}";

// One picture to fetch: where it comes from and what it is called in the configuration. Both
// pointers refer to string literals, which live as long as the program, so nobody frees them and
// the table can be a compile-time constant. The rows fill the fields by position, and since both
// have the same type, swapping url and fileName would still compile.
struct LoginTabImage {
    // The full address, joined at compile time from the host macro and the file name. The join
    // adds no separator, so the macro's text must keep its final slash.
    const char* url;
    // The bare name, equal to the last part of url. It has to match an image_light or image_dark
    // value in kTabsConfig letter for letter, because that name is what links a tab to its row
    // here; a picture renamed in one place must be renamed in the other.
    const char* fileName;
};

// Where the pictures are served from: a setting of the deployment.
#define HUI_LOGIN_TAB_IMAGE_HOST "https://static.halvo.example/login-tabs/"
inline constexpr std::array<LoginTabImage, 29> LoginTabImageTable = {{
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_meetings_bg.png", "login_tab_meetings_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_team_chat_bg.png", "login_tab_team_chat_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_phone_bg.png", "login_tab_phone_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_whiteboard_bg.png", "login_tab_whiteboard_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_docs_bg.png", "login_tab_docs_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_mail_bg.png", "login_tab_mail_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_calendar_bg.png", "login_tab_calendar_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_webinars_bg.png", "login_tab_webinars_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_events_bg.png", "login_tab_events_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_rooms_bg.png", "login_tab_rooms_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_contact_center_bg.png", "login_tab_contact_center_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_virtual_agent_bg.png", "login_tab_virtual_agent_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_scheduler_bg.png", "login_tab_scheduler_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_clips_bg.png", "login_tab_clips_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_notes_bg.png", "login_tab_notes_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_workspaces_bg.png", "login_tab_workspaces_bg.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_meetings_bg_dark.png", "login_tab_meetings_bg_dark.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_team_chat_bg_dark.png", "login_tab_team_chat_bg_dark.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_phone_bg_dark.png", "login_tab_phone_bg_dark.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_whiteboard_bg_dark.png", "login_tab_whiteboard_bg_dark.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_docs_bg_dark.png", "login_tab_docs_bg_dark.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_mail_bg_dark.png", "login_tab_mail_bg_dark.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_calendar_bg_dark.png", "login_tab_calendar_bg_dark.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_events_bg_dark.png", "login_tab_events_bg_dark.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_rooms_bg_dark.png", "login_tab_rooms_bg_dark.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_contact_center_bg_dark.png", "login_tab_contact_center_bg_dark.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_scheduler_bg_dark.png", "login_tab_scheduler_bg_dark.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_clips_bg_dark.png", "login_tab_clips_bg_dark.png"},
    {HUI_LOGIN_TAB_IMAGE_HOST "login_tab_workspaces_bg_dark.png", "login_tab_workspaces_bg_dark.png"},
}};
#undef HUI_LOGIN_TAB_IMAGE_HOST

}  // namespace login_tabs
