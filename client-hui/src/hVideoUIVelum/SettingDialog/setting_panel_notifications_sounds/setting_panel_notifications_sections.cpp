// The sounds section and the desktop-notifications section of the
// notifications and sounds page. Every value is a state of the model or of
// its view helper; a change lands there, and the model's update function
// writes it back.
#include <list>
#include <string>
#include <utility>
#include <vector>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/noti_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/ring_tones_drop_down_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/setting_button_with_notifier_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/setting_panel_notifications.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_dropdown_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_slider_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace {

using Model = CNotifSoundsSettingDataModel;

constexpr hui::TelemetryModule kTelemetryModule = hui::settingsWindowModule;
// Event numbers sent to the host by the Manage buttons and the links to the system settings. They
// are an agreement with the receiver, so a number can't be changed on this side alone.
constexpr int kEventCustomContactRingtones = 220;
constexpr int kEventExceptGroups = 235;
constexpr int kEventKeywords = 236;
constexpr int kEventContacts = 237;
constexpr int kEventOpenSystemSettings = 240;
// A std::string rather than a literal, so that both arms of the conditional in the hover callback
// have the same type.
const std::string kHoverToken = "state/state-subtle-neutral-hover";
const Layout::EdgeInsets kRowInsets{8, 8, 8, 8};

using hres::Res;

// Fire and forget: the page gets no result back, and whatever the host changes in response is seen
// only through the model's states.
void Send(int event) { HUIClientMgr::NotifyEvent(HUINewSettingEvent(event)); }

// Styles the caller's own stack and returns it for further chaining. It needs a named stack, which
// is why the cards below are variables and not nested expressions.
template <class Stack>
Stack& Card(Stack& stack, float padding) {
    return stack.padding(padding)
        .border(hui::borderSubtleNeutral)
        .borderWidth(1.f)
        .borderRadius(10.f)
        .percentWidth(1.f);
}

hui::View Header(const std::string& text) {
    return hui::Text(text).typography(hui::Text::sectionTitle).color(hui::textStrongerNeutral).padding(8.f);
}

// A volume row tied to one item of the model. Value and enabled state go to the slider itself,
// while visibility goes to the stack around it, so that the padding disappears along with a hidden
// slider. An empty info text is allowed, as the call-waiting row shows.
hui::View Slider(const std::string& title, const std::string& info, FloatSettingItemState& item, const char* suffix) {
    SettingSliderView slider(title, "_VelumIcon_VolumeMute", "_VelumIcon_VolumeUp", info);
    slider.enabled = item.enabled;
    slider.value = item.value;
    // The item's value is expected between 0 and 2, which puts 1 in the middle of the track.
    slider.SetRange(0.f, 2.f);
    // Appended, not assigned, so that whatever id the slider was constructed with stays in front.
    // The suffix must not be null.
    slider.id += suffix;
    slider.ApplyFixedWidth();
    return hui::VerticalStack{slider}.padding(0.f, 8.f, 0.f, 8.f).visible(item.visible);
}

// Builds a ringtone row for one group of the model; type tells the row which kind of call it
// stands for. The last three arguments may be null, which leaves the row's own defaults in place.
hui::View Ringtone(const std::string& title, Model::RingtoneData& group, int type, bool contactButton,
                   const char* dropdownTelemetry, const char* playTelemetry, const char* contactKey) {
    RingTonesDropDownView row(title, group, type, contactButton);
    // The first id decides for all three telemetry fields: with a null dropdownTelemetry,
    // playTelemetry is not looked at and the module is not set either. The ids are therefore
    // passed as a pair or not at all.
    if (dropdownTelemetry) {
        row.dropdownTelemetryId = dropdownTelemetry;
        row.playTelemetryId = playTelemetry;
        row.telemetryModule = hui::TelemetryModule(kTelemetryModule);
    }
    // The three rows that ask for a contact button pass a key here; the others pass null.
    if (contactKey) row.contactDescription = Res(contactKey);
    return row;
}

// A switch row of this section, bound to its item.
SettingToggleView Toggle(const std::string& title, BoolSettingItemState& item, const char* telemetryId,
                         const char* rowId = nullptr) {
    // Returns the view type itself and not a hui::View, so that callers can still set a tooltip, a
    // test id or idIsFull before the row goes into a stack.
    SettingToggleView row(title);
    row.BindItemStates(item);
    // Null leaves the row's default. The module below is set in either case.
    if (telemetryId) row.telemetryId = telemetryId;
    row.telemetryModule = hui::TelemetryModule(kTelemetryModule);
    if (rowId) row.id = rowId;
    return row;
}

// value is what the surrounding RadioButtonGroup puts into its state when this button is picked,
// so within one group each value may occur once.
hui::View Radio(const std::string& text, int value, const std::string& name, const char* telemetryId) {
    return hui::RadioButton(text, value).accessibilityName(name).telemetryId(telemetryId).telemetryModule(kTelemetryModule);
}

// A row with a count and a Manage button. Count and visibility are passed as states of the model,
// so both follow the model after the row is built; the button only sends the event, and the
// editing happens elsewhere.
hui::View CountRow(const std::string& title, hui::State<unsigned int>& count, const std::string& manage,
                   const char* rowId, const char* telemetryId, hui::State<bool>& visible, int event) {
    SettingButtonWithNotifierView row(title, count, manage);
    // The event number is captured by value, because the click comes after this function has
    // returned.
    row.onClick = [event] { Send(event); };
    // A null rowId needs keepId, since Build would otherwise pass the empty id on to have the
    // "setting.item." prefix put before it.
    if (rowId) {
        row.id = rowId;
    } else {
        row.keepId = true;  // no id at all
    }
    row.telemetryId = telemetryId;
    row.telemetryModule = hui::TelemetryModule(kTelemetryModule);
    row.visible = visible;
    return row;
}

}  // namespace

// Three cards under one heading: volumes, ringtones and the chat message sound. The first two
// share the visibility state soundsCardsVisible, the third follows its own item, and the heading
// has no binding of its own. Only the ringtones card has a part of changing length, the rows for
// single contacts.
hui::View SettingPanelNotifications::GetSoundsView() {
    Model* m = Model::GetInstance();
    const std::string title = Res("LN_HUIST_Sounds_819462");
    const std::string volumeHeader = Res("LN_Huddles_Volume_581024");
    const std::string ringtonesHeader = Res("LN_Audio_Setting_Ringtones_Title_353886");
    const std::string soundsHeader = Res("LN_HUIST_Notification_Sounds_819462");

    hui::VerticalStack volumes{
        hui::Text(volumeHeader).typography(hui::Text::sectionTitle).color(hui::textStrongerNeutral).padding(0.f, 0.f, 0.f, 8.f),
        Slider(Res("LN_HUIST_Ringtone_Volume_819462"), Res("LN_HUIST_Ringtone_Volume_App_819462"), m->ringtoneVolumeItem,
               "SoundsRingtoneVolume"),
        Slider(Res("LN_HUIST_Call_Waiting_Volume_819462"), std::string(), m->callWaitingVolumeItem,
               "SoundsCallWaitingVolume"),
    };
    // The header names the group and the section title names the card, so a screen reader can tell
    // this card from the others of the section.
    volumes.accessibilityGroupName(volumeHeader).accessibilityName(title).visible(m->soundsCardsVisible);
    Card(volumes, 16.f);

    // One row for each entry of contactRingtones. The loop is given the model's state and not a
    // finished list, so contacts added or removed later change the rows without building the
    // section by hand.
    auto contacts = hui::Loop(hui::TypedListModel<hui::any>(m->contactRingtones), [](const hui::any& entry) {
        const auto* group = entry.get_if<Model::RingtoneData>();
        // An entry that holds something other than ringtone data gives an empty view, and the loop
        // goes on with the next one.
        if (!group) return hui::View();
        // The entry is const, so the row is given a copy that can be modified. The copy itself
        // ends with this call; what lasts is the states it has in common with the model.
        Model::RingtoneData copy = *group;  // shares the group's states
        return hui::View(RingTonesDropDownView(copy.title, copy, Model::kContact, false));
    });
    SettingButtonView customContacts(Res("LN_HUIST_Custom_Contact_Ringtones_819462"), std::string(),
                                     Res("LN_Manage_467888"));
    customContacts.telemetryId = "3nhwxum3";
    customContacts.telemetryModule = hui::TelemetryModule(kTelemetryModule);
    // Set although no id is given, in the same way as for the chat sound row below, so no prefix
    // is turned into an id.
    customContacts.idIsFull = true;
    customContacts.titleAsDescription = true;
    customContacts.visible = m->contactRingtonesManageVisible;
    customContacts.onClick = [] {
        // Stops a ringtone that may still be playing from one of the rows before the host is asked
        // to open the contact ringtones. With the order reversed, the sound could run on behind
        // what the host opens.
        Model::GetInstance()->StopRingtone();
        Send(kEventCustomContactRingtones);
    };
    // The order of the rows is fixed here: video calls, single contacts, shared line group, call
    // queue, shared line appearance, the Manage row for contacts, contact centre. Ringtone returns
    // a finished view, so a row that can be hidden is put into a stack of its own, which carries
    // the visibility binding. The contact centre row passes null for all telemetry and contact
    // texts and so keeps the defaults.
    hui::VerticalStack ringtones{
        hui::Text(ringtonesHeader)
            .typography(hui::Text::sectionTitle)
            .color(hui::textStrongerNeutral)
            .borderRadius(4.f)
            .id("setting.item.")
            .padding(8.f),
        hui::VerticalStack{
            Ringtone(Res("LN_HUIST_Video_Calls_819462"), m->videoCallRingtone, Model::kVideoCall, false, "nlv5kxun",
                     "xw2s6e2c", nullptr),
            contacts,
            hui::VerticalStack{Ringtone(Res("LN_Profile_Menu_SharedGroup_Title_507601"), m->sharedLineGroupRingtone,
                                        Model::kSharedLineGroup, true, "enae13n6", "hpu7q8ru",
                                        "LN_HUIST_Notification_Custom_SLG_Ringtones_Title_906212")}
                .visible(m->sharedLineGroupRingtoneVisible),
            hui::VerticalStack{Ringtone(Res("LN_Contact_Group_CallQueue_553657"), m->callQueueRingtone,
                                        Model::kCallQueue, true, "e9sf0c0c", "hvij0mmz",
                                        "LN_HUIST_Notification_Custom_CQ_Ringtones_Title_906212")}
                .visible(m->callQueueRingtoneVisible),
            hui::VerticalStack{Ringtone(Res("LN_Profile_Menu_SLA_Title_507601"), m->sharedLineAppearanceRingtone,
                                        Model::kSharedLineAppearance, true, "6zmkjieo", "m2p6gmai",
                                        "LN_HUIST_Notification_Custom_SLA_Ringtones_Title_906212")}
                .visible(m->sharedLineAppearanceRingtoneVisible),
            customContacts,
            hui::VerticalStack{Ringtone(Res("LN_HUIST_Contact_Center_Voice_819462"), m->contactCenterRingtone,
                                        Model::kContactCenter, false, nullptr, nullptr, nullptr)}
                .visible(m->contactCenterEnabled),
        },
    };
    ringtones.accessibilityGroupName(ringtonesHeader).accessibilityName(title);
    // Bound to the same state as the volumes card, so the two show and hide together.
    Card(ringtones, 8.f).visible(m->soundsCardsVisible).id("noti.ringtoneView");

    SettingToggleView chatSound = Toggle(Res("LN_HUIST_Play_New_Chat_Message_819462"), m->playNewChatMessageSoundItem,
                                         "ocd9r09j");
    chatSound.idIsFull = true;  // no id of its own
    // Header, row and card all depend on the visibility of this single item. Without the binding
    // on the card, its border would be left standing around nothing when the item is hidden.
    hui::VerticalStack sounds{
        hui::Text(soundsHeader)
            .typography(hui::Text::sectionTitle)
            .color(hui::textStrongerNeutral)
            .padding(8.f)
            .borderRadius(4.f)
            .id("setting.item.")
            .visible(m->playNewChatMessageSoundItem.visible),
        chatSound,
    };
    sounds.accessibilityGroupName(soundsHeader).accessibilityName(title);
    Card(sounds, 8.f).padding(0.f, 0.f, 0.f, 1.f).visible(m->playNewChatMessageSoundItem.visible);

    // The cards are put in only now, after their styling and bindings are complete; changes to the
    // local variables beyond this point are not meant to reach the page.
    return hui::VerticalStack{
        hui::Text(title).typography(hui::Text::pageTitle).color(hui::textStrongerNeutral).id(
            "setting.item.AudioSoundSettings"),
        volumes,
        ringtones,
        sounds,
    }
        .spacing(12.f)
        .percentWidth(1.f);
}

// Builds the heading with its link to the system settings and two cards: one for what is silenced
// or hidden, one for what sends a notification. The panel is needed only for the hover state of
// the incoming-call row; everything else comes from the model and the helper. Sub-options are
// bound to the value of the switch above them, so they come and go as the user flips it.
hui::View SettingPanelNotifications::GetNotificationsView(SettingPanelNotifications& panel) {
    Model* m = Model::GetInstance();
    CNotiPanelViewHelper* helper = CNotiPanelViewHelper::GetInstance();
    const std::string desktop = Res("LN_HUIST_Desktop_Notifications_819462");
    const std::string preferences = Res("LN_HUIST_Notification_Preferences_819462");
    const std::string send = Res("LN_HUIST_Send_Desktop_Notifications_819462");
    const std::string dndTitle = Res("LN_HUIST_Set_Do_Not_Disturb_819462");
    const std::string hidePhone = Res("LN_HUIST_Hide_Incoming_Phone_819462");
    const std::string upcoming = Res("LN_Upcoming_Meetings_25955");
    const std::string newChat = Res("LN_HUIST_New_Chat_Messages_819462");
    const std::string manage = Res("LN_Manage_467888");

    // Heading.
    hui::View heading = hui::VerticalStack{
        hui::Text(desktop).typography(hui::Text::display3).color(hui::textStrongerNeutral).borderRadius(4.f).id(
            "setting.item."),
        hui::Link(Res("LN_HUIST_These_Notifications_Are_Seen_819462"))
            .typography(hui::Text::subtitle)
            .color(hui::textNeutral)
            .onLinkClicked([](hui::Link::DestType, const std::string&) { Send(kEventOpenSystemSettings); })
            .id("noti.systemSettingsLink"),
    }
                            .spacing(4.f)
                            .accessibilityGroupName(desktop);

    // First card: do-not-disturb, incoming calls and chats, sharing.
    SettingToggleView dnd(dndTitle, Res("LN_HUIST_Silent_Chat_819462"));
    // Set up by hand instead of through Toggle, because this switch is constructed with a second
    // text, which Toggle does not take.
    dnd.BindItemStates(m->dndItem);
    dnd.descriptionAsHelp = true;
    dnd.telemetryId = "8o7lzplf";
    dnd.telemetryModule = hui::TelemetryModule(kTelemetryModule);
    dnd.id = "noti.dndView";
    // Makes one of the two time pickers. The list of times comes from the helper and the chosen
    // index from the model, so the index has a meaning only together with that list: a change to
    // the order or step of the times shifts what a stored index stands for. The lambda captures by
    // reference and may be called only while this function runs.
    auto timePicker = [&](hui::State<std::list<std::string>>& times, hui::State<int>& index, const char* which,
                          const char* telemetryId, const char* id) {
        return hui::View(hui::Dropdown(std::string())
                             .option(times)
                             .select(index)
                             .width(152.f)
                             .accessibilityName(dndTitle + " " + which)
                             .telemetryId(telemetryId)
                             .telemetryModule(kTelemetryModule)
                             .id(id));
    };
    // Two bindings at different levels: the item's visible state covers the whole block, its value
    // only the line with the times. With the switch off the user sees the switch alone; with the
    // item hidden, neither.
    hui::View dndBlock = hui::VerticalStack{
        dnd,
        hui::HorizontalStack{
            timePicker(helper->dndStartTimes, m->dndStartIndex, "start time", "4jrwq7qm", "noti.dndStart"),
            hui::Text(std::string("to")).alignment(Layout::Alignment::centred),
            timePicker(helper->dndEndTimes, m->dndEndIndex, "end time", "9fxulowz", "noti.dndEnd"),
        }
            .spacing(12.f)
            .padding(8.f)
            .visible(m->dndItem.value),
    }
                             .visible(m->dndItem.visible);

    // A handle on the panel's state, not a separate string. The hover callback keeps its own copy
    // of the handle and is mutable because Set changes it; the background reads the same state, so
    // entering the row colours it and leaving clears it.
    hui::State<std::string> hover = panel.incomingCallRowBackground;
    // This setting is a choice between two texts and not a switch, so the item's value is the
    // index of the dropdown. The two options must keep their order, or a stored value would select
    // the other text.
    auto& incoming = m->incomingCallNotificationItem;
    hui::View incomingRow =
        hui::HorizontalStack{
            hui::Text(Res("LN_Setting_Phone_Incoming_Call_Notification_569980"))
                .typography(hui::Text::itemTitle)
                .color(hui::textStrongerNeutral),
            hui::Dropdown(std::string())
                .select(incoming.value)
                .fullDisplay(true)
                .option(std::list<std::string>{Res("LN_Setting_Phone_Incoming_Call_Notification_Option1_569980"),
                                               Res("LN_Setting_Phone_Incoming_Call_Notification_Option2_569980")})
                .width(300.f)
                .telemetryId("j4x6inuc")
                .telemetryModule(kTelemetryModule)
                .accessibilityName(hidePhone)
                .enabled(incoming.enabled)
                .id("noti.incomingCallDropdown"),
        }
            .alignItems(Layout::Alignment::centred)
            .justifyContent(Layout::JustifyContent::spaceBetween)
            .percentWidth(1.f)
            .padding(kRowInsets)
            .onHover([hover](bool inside) mutable { hover.Set(inside ? kHoverToken : std::string()); })
            .background(hover)
            .borderRadius(4.f)
            .padding(0.f)
            .id("setting.item.")
            .visible(incoming.visible);

    // Kept in a variable only because it needs a tooltip as well, which has to be set before the
    // row is copied into the card.
    SettingToggleView preview = Toggle(Res("LN_HUIST_Show_Message_Preview_819462"), m->showMessagePreviewItem, "o12itbcj");
    preview.tooltip = Res("LN_HUIST_Enabling_This_Overrides_819462");
    // The dividers have visibility states of their own in the helper, since they would otherwise
    // remain as stray lines when the rows beside them are hidden. When a row is added or moved
    // here, the conditions for the dividers have to be looked at too.
    hui::VerticalStack first{
        Header(preferences),
        dndBlock,
        hui::Divider().padding(8.f).visible(helper->dndDividerVisible),
        Toggle(hidePhone, m->hideIncomingPhoneItem, "1p6hti9z"),
        Toggle(Res("LN_Setting_Phone_Hide_Incoming_Calls_OnCall_875122"), m->hideIncomingCallsOnCallItem, "0tx8kmww"),
        incomingRow,
        Toggle(Res("LN_HUIST_Hide_Chat_Notifications_819462"), m->hideChatNotificationsItem, "rv1zzvyi"),
        hui::Divider().padding(8.f).visible(helper->chatWindowDividerVisible),
        Toggle(Res("LN_HUIST_Open_New_Chat_Window_819462"), m->openNewChatWindowItem, "rd9bm6w4"),
        preview,
        hui::VerticalStack{Toggle(Res("LN_DNDShareDesktop_124237"), m->silenceWhenSharingItem, "pw4g19or")}.padding(
            0.f, 0.f, 0.f, 1.f),
    };
    first.accessibilityGroupName(preferences).accessibilityName(desktop);
    Card(first, 8.f);

    // Second card: reminders, early start, voice activity, recordings, chat.
    hui::View warning =
        hui::HorizontalStack{
            hui::VerticalStack{hui::HorizontalStack{
                hui::Image(std::string("IconWarningFillV2.svg")).size(16.f, 16.f),
                hui::Text(Res("LN_HUI_System_Notifications_Disabled_In_System_Settings_1134351"))
                    .typography(hui::Text::body)
                    .color(hui::textStrongerNeutral),
            }
                                   .spacing(8.f)
                                   .alignItems(Layout::Alignment::centred)},
            hui::Link(Res("LN_HUI_Open_System_Settings_1134351"))
                .typography(hui::Text::body)
                .onLinkClicked([](hui::Link::DestType, const std::string&) { Send(kEventOpenSystemSettings); })
                .id("noti.openSystemSettings"),
        }
            .alignItems(Layout::Alignment::centred)
            .justifyContent(Layout::JustifyContent::spaceBetween)
            .percentWidth(1.f)
            .padding(kRowInsets)
            .borderRadius(4.f)
            .background(std::string(hui::fillSubtlerWarning))
            .visible(m->systemNotificationsDisabledWarning)
            .id("noti.permissionWarning");

    // The state holds the place of the choice in this list, not a number of minutes: five minutes
    // before is the fourth of six options. Inserting an option anywhere but at the end changes the
    // meaning of the places after it.
    SettingDropDownView minutes(Res("LN_HUI_Notify_Me_1134351"), std::string(),
                                std::list<hui::Text>{hui::Text(Res("LN_AtEventTime_642717")),
                                                     hui::Text(Res("LN_1MinuteBefore_642717")),
                                                     hui::Text(Res("LN_2MinutesBefore_642717")),
                                                     hui::Text(Res("LN_5MinutesBefore_642717")),
                                                     hui::Text(Res("LN_10MinutesBefore_642717")),
                                                     hui::Text(Res("LN_15MinutesBefore_642717"))},
                                m->reminderMinutesIndex);
    // The dropdown is given its visible title as the spoken name, read back from the view so the
    // two can't drift apart.
    minutes.accessibilityName = minutes.title;
    minutes.width = 196.f;
    minutes.telemetryId = "wbexyai0";
    minutes.telemetryModule = hui::TelemetryModule(kTelemetryModule);

    // The warning stands between the switch and its sub-options but outside their stack. It
    // therefore follows systemNotificationsDisabledWarning even while the switch is off, and is
    // hidden only with the block as a whole. The scope radios write 0 for all meetings and events
    // and 1 for the narrower choice; together with the reminder time they show only while the
    // switch is on.
    hui::View upcomingBlock =
        hui::VerticalStack{
            Toggle(upcoming, m->upcomingMeetingsItem, "v3lsd8vw", "NotiUpcomingMeetings"),
            warning,
            hui::VerticalStack{
                hui::RadioButtonGroup(m->upcomingMeetingsScope,
                                      {Radio(Res("LN_HUI_All_Meetings_And_Events_1134351"), 0, upcoming, "7wv1zeyg"),
                                       Radio(Res("LN_HUI_Halvo_Meetings_Only_1134351"), 1, upcoming, "1xvtn2o9")})
                    .padding(8.f),
                minutes,
            }
                .percentWidth(1.f)
                .visible(m->upcomingMeetingsItem.value),
        }
            .visible(m->upcomingMeetingsItem.visible);

    SettingToggleView earlyStart(Res("LN_HUIST_MEETING_EARLY_START_NOTIFICATION_1341546"));
    earlyStart.BindItemStates(m->earlyStartNotificationItem);
    // Only the module is set for this row; it has no telemetry id of its own.
    earlyStart.telemetryModule = hui::TelemetryModule(kTelemetryModule);

    // The row id given here is the one OnBack scrolls to when the user returns from the app list,
    // so it has to stay equal to kDetectionRowId.
    SettingToggleView voice = Toggle(Res("LN_HUIST_Auto_Detected_Voice_HALVO_1035096"), m->autoDetectedVoiceItem,
                                     "340nzduy", "noti.autoDetectedVoiceActivityView");
    voice.Extra().testId = "mynotes_auto_detect_voice_toggle";
    // Shows how many apps are allowed, read from the model's count state, so a switch flipped in
    // the app list is reflected here once the model updates the count.
    SettingButtonWithNotifierView voiceCount(Res("LN_Reminders_to_open_My_Notes_HALVO_1127583"),
                                             m->autoDetectedVoiceAllowedCount, manage);
    voiceCount.testId = "mynotes_auto_detect_voice_manage_button";
    voiceCount.telemetryId = "bntj6e68";
    voiceCount.telemetryModule = hui::TelemetryModule(kTelemetryModule);
    voiceCount.id = "noti.autoDetectedVoiceManage";
    // Follows the switch's value, so there is no way into the app list from here while detection
    // is off.
    voiceCount.visible = m->autoDetectedVoiceItem.value;
    // Face 2 is the app list registered in SettingPanelNotifications::Build. Setting the index is
    // the whole navigation: the face changes because it is bound to this state.
    voiceCount.onClick = [] { CNotiPanelViewHelper::GetInstance()->subPageIndex.Set(2); };

    // The switch for new messages comes with a scope choice, 0 for all messages and 1 for direct
    // ones, followed by three count rows. The scope is shown only while the switch is on, and its
    // enabled state follows the item, so a locked switch also locks the choice below it. The count
    // rows have visibility states of their own and do not depend on the switch here.
    hui::View chatBlock = hui::VerticalStack{
        hui::VerticalStack{
            Toggle(newChat, m->newChatMessagesItem, "gca5b4ta", "NotiNewChatMessages"),
            hui::VerticalStack{hui::RadioButtonGroup(
                                   m->newChatMessagesScope,
                                   {Radio(Res("LN_Notifications_All_Messages_398156"), 0, newChat, "62vv70qh"),
                                    Radio(Res("LN_HUIST_Direct_Messages_Me_819462"), 1, newChat, "ov75f85b")})}
                .enabled(m->newChatMessagesItem.enabled)
                .padding(8.f, 0.f, 8.f, 8.f)
                .visible(m->newChatMessagesItem.value),
        }
            .visible(m->newChatMessagesItem.visible),
        CountRow(Res("LN_HUIST_Except_These_Group_819462"), m->exceptGroupsCount, manage, nullptr, "twgwoyej",
                 m->exceptGroupsVisible, kEventExceptGroups),
        CountRow(Res("LN_HUIST_Keywords_Mentioned_819462"), m->keywordsCount, manage, "NotiChatKeywords", "f4q7xntv",
                 m->keywordsVisible, kEventKeywords),
        CountRow(Res("LN_HUIST_Contacts_Mentioned_819462"), m->contactsCount, manage, "NotiChatContacts", "kxzb84bv",
                 m->contactsVisible, kEventContacts),
    };

    // The voice rows and the chat block are each wrapped in a Conditional, so one state of the
    // model governs the whole group on top of the bindings inside it. For the count row of the
    // voice part both must hold: detection available and its switch on.
    hui::VerticalStack second{
        Header(send),
        upcomingBlock,
        earlyStart,
        hui::Conditional(m->autoDetectedVoiceAvailable, hui::VerticalStack{voice, voiceCount}),
        Toggle(Res("LN_HUIST_New_Recordings_Available_819462"), m->newRecordingsItem, "fvsq7gm4", "NotiNewRecordings"),
        hui::Conditional(m->chatSectionVisible, chatBlock),
    };
    second.accessibilityGroupName(send).accessibilityName(desktop);
    Card(second, 8.f).padding(0.f, 0.f, 0.f, 1.f);

    // The permission for system notifications can be changed outside this window, so it is asked
    // for again when the section appears and not only when the page is built.
    return hui::VerticalStack{heading, first, second}
        .spacing(12.f)
        .onAppear([] {
            // The callback runs later than this function, so it looks the model up again instead
            // of using m, and does nothing if there is none.
            if (Model* model = Model::GetInstanceIfExists()) model->RefreshUpcomingMeetingsNotificationPermission();
        })
        .percentWidth(1.f);
}
