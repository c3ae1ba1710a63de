/*
 * Builds the rooms settings page in two layouts, one for the settings window and a more compact
 * one for the meeting's window. Build initialises the shared model, creates both layouts, lets the
 * window flag choose one and wraps it in a scroll view. Both layouts bind to the same model
 * states, so a change made in either window takes the same path through the model's handlers into
 * the policies. The icon row and the labelled drop-downs come from builders that both layouts
 * share.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_rooms/setting_panel_rooms.h"

#include <list>
#include <string>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_rooms/rooms_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

using hres::Res;

hui::TelemetryModule RoomsModule(bool inMeeting) { return (inMeeting ? hui::meetingWindowModule : hui::settingsWindowModule); }

// The position in the list is the number the model stores: 0 asks every time, 1 connects
// automatically, 2 does not connect. Reordering the entries or inserting one would change the
// meaning of values already saved.
std::list<std::string> MeetingConnectionOptions() {
    return {Res("LN_HUIST_Ask_Me_Every_Time_Connect_Meeting_1135991"), Res("LN_HUIST_Auto_Connect_To_HR_Meeting_1135991"),
            Res("LN_HUIST_Dont_Connect_To_HR_Meeting_1135991")};
}

// Positions are stored numbers here too: 0 asks every time, 1 stays connected, 2 disconnects.
std::list<std::string> RoomConnectionOptions() {
    return {Res("LN_HUIST_Ask_Me_Every_Time_Connect_1135991"), Res("LN_HUIST_Stay_Connect_With_Halvo_Room_1135991"),
            Res("LN_HUIST_Disconnect_From_Halvo_Room_1135991")};
}

// The id is passed in full, prefix included, for example "setting.item.RoomIcon".
hui::Text RoomsSectionTitle(const std::string& title, const std::string& id) {
    return hui::Text(title).typography(hui::Text::sectionTitle).color(hui::textStrongerNeutral).borderRadius(4).id(id);
}

// Used for the three framed sections of the settings window layout, each with the title above it
// as group name. The meeting layout has no frames.
hui::VerticalStack RoomsBox(hui::VerticalStack box, const std::string& groupName) {
    box.accessibilityGroupName(groupName)
        .padding(8)
        .border(hui::borderSubtleNeutral)
        .borderWidth(1)
        .borderRadius(10)
        .percentWidth(1.f)
        .padding(0, 0, 0, 1);
    return box;
}

// A label above its drop-down of the three choices.
hui::VerticalStack ChoiceBlock(const std::string& label, std::list<std::string> options, hui::State<int> selection,
                               const std::string& telemetryId, bool inMeeting) {
    // The visible label is a separate text view, so the drop-down gets the same wording as its
    // accessibility name. The selection is a copy of the model's state that still refers to the
    // same value, which is how a choice reaches the model's handler.
    auto dropdown = hui::Dropdown(std::string())
                        .option(std::move(options))
                        .select(selection)
                        .dropdownSize(hui::Dropdown::panelRow)
                        .accessibilityName(label)
                        .telemetryId(telemetryId)
                        .telemetryModule(RoomsModule(inMeeting));
    // In a meeting the drop-down fills the width it is given; in the settings window it is fixed
    // at 320.
    if (inMeeting) dropdown.percentWidth(1.f);
    else dropdown.width(320.f);
    return hui::VerticalStack{
        hui::Text(label).typography(hui::Text::itemTitle).color(hui::textStrongerNeutral),
        dropdown,
    };
}

}  // namespace

hui::View SettingPanelRooms::Build() {
    // Must come before the layouts are made, since both take their bindings from the model.
    CRoomsSettingDataModel::GetInstance()->Initialize();
    const std::string name = Res("LN_Invite_Halvo_Rooms_20093");
    // Both layout functions run on every build because they are plain arguments; the condition
    // only picks which result is shown. Neither may therefore do anything that should happen in
    // one window only.
    auto content = hui::VerticalStack{hui::Conditional(inMeeting, GetHalvoRoomsMeetingView(), GetHalvoRoomsView())};
    if (inMeeting) {
        content.maxWidth(hui::kUnbounded);
    } else {
        content.spacing(24).percentWidth(1.f).background(hui::fillDefault).padding(16, 16, 16, 40);
    }
    auto scroll = hui::ScrollView(content)
                      .accessibilityName(name)
                      .accessibilityIntent(hui::intentScrollArea)
                      .maxWidth(hui::kUnbounded);
    scroll.id(inMeeting ? std::string() : std::string("halvos.scrollView"));
    return scroll;
}

// The room icon, its title and its switch; the row colours itself under the pointer.
hui::View SettingPanelRooms::RoomIconRow(bool withId) {
    CRoomsSettingDataModel* m = CRoomsSettingDataModel::GetInstance();
    const std::string title = Res("LN_HUIST_Show_Halvo_Room_Icon_1057705");
    // The hover handler captures this copy instead of the view itself. Setting it also changes the
    // row's background, which is bound to the same state, so the row recolours without a rebuild.
    hui::State<std::string> hover = hoverBackground;
    // The switch is bound to both the value and the enabled state of the icon item, so a user
    // whose profile does not allow the feature sees it off and cannot turn it on.
    auto row = hui::HorizontalStack{
        hui::HorizontalStack{
            hui::Image("hr_controller_icon.svg").size(18, 18).alignment(Layout::Alignment::centred),
            hui::Text(title).typography(hui::Text::itemTitle).color(hui::textStrongerNeutral).maxWidth(436.f),
        }
            .spacing(8),
        hui::Toggle(m->pairRoomIconItem.value)
            .toggleSize(hui::Toggle::settingSwitch)
            .enabled(m->pairRoomIconItem.enabled)
            .accessibilityName(title)
            .padding(0, 2, 0, 0)
            .telemetryId("fmgkxna6")
            .telemetryModule(RoomsModule(inMeeting)),
    }
                   .justifyContent(Layout::JustifyContent::spaceBetween)
                   .percentWidth(1.f)
                   .padding(8)
                   .onHover([hover](bool inside) mutable {
                       hover.Set(inside ? setting_widgets::kHoverBackground : std::string());
                   })
                   .background(hoverBackground)
                   .borderRadius(4)
                   .padding(0);
    // Only the settings window layout asks for the id. As both layouts are created together, this
    // keeps two icon rows from carrying the same one.
    if (withId) row.id("setting.item.PairWithRoomIcon");
    return row;
}

hui::View SettingPanelRooms::GetHalvoRoomsView() {
    CRoomsSettingDataModel* m = CRoomsSettingDataModel::GetInstance();
    const std::string iconTitle = Res("LN_HUIST_Rooms_Room_Icon_1327764");
    const std::string detectionTitle = Res("LN_HUIST_Rooms_Room_Detection_1327764");
    const std::string connectionTitle = Res("LN_HUIST_Rooms_Room_Connection_1327764");

    SettingToggleView detection(Res("LN_HUIST_Rooms_Auto_Detect_In_Meeting_1327764"));
    // Switching this makes the model store the policy and work out showPairRoomOptions again,
    // which in turn shows or hides the radio buttons of the meeting layout.
    detection.on = m->useAutoDetection;
    detection.telemetryId = "9i88zzc2";
    detection.telemetryModule = RoomsModule(false);

    CSettingComponentString* texts = CSettingComponentString::GetInstance();
    // The button's accessible name is put together from the general learn-more text and the
    // section title, so it says what there is to learn about.
    auto info = hui::IconButton(hui::IconButton::kInformationIcon)
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .forceEnabled()
                    .popover(BuildPopoverTextView(Res("LN_HUIST_Connect_To_Halvo_Rooms_Tip_1135991")))
                    .accessibilityName(setting_widgets::LearnMoreName(texts->learnMoreAboutText, connectionTitle));

    SettingToggleView companion(Res("LN_HUIST_Automatically_Enable_819462"), std::string());
    // Binds the whole item state, not the value alone. The divider placed before this row watches
    // the item's visible flag, which the model sets from a server feature, so no stray line is
    // left when companion audio is not offered.
    companion.BindItemStates(m->companionAudioItem);
    companion.telemetryId = "340c3jg2";
    companion.telemetryModule = RoomsModule(false);

    // The drop-downs keep the same telemetry ids in both layouts; the last argument selects the
    // module that tells the windows apart.
    auto meetingChoice = ChoiceBlock(Res("LN_HUIST_Rooms_When_Transfer_A_Meeting_1327764"), MeetingConnectionOptions(),
                                     m->meetingConnectionBehavior.value, "3w6ymq14", false);
    auto roomChoice = ChoiceBlock(Res("LN_HUIST_HR_Connection_Behavior_1135991"), RoomConnectionOptions(),
                                  m->roomConnectionBehavior.value, "y34uztej", false);
    // The loop goes over pointers because the chained setters have to change the two stacks
    // themselves. A list of values would hold copies, and the styling would be lost.
    for (auto* block : {&meetingChoice, &roomChoice})
        block->spacing(8).padding(8).borderRadius(4).percentWidth(1.f).id("setting.item.");

    // The icon section holds the switch alone here; the choice between showing the icon always or
    // only when a room is detected is offered in the meeting layout.
    return hui::VerticalStack{
        RoomsSectionTitle(iconTitle, "setting.item.RoomIcon"),
        RoomsBox(hui::VerticalStack{RoomIconRow(true)}, iconTitle),
        RoomsSectionTitle(detectionTitle, "setting.item.RoomDetection"),
        RoomsBox(hui::VerticalStack{detection}, detectionTitle),
        hui::HorizontalStack{RoomsSectionTitle(connectionTitle, "setting.item.RoomConnection"), info}.spacing(4).alignItems(Layout::Alignment::centred),
        RoomsBox(hui::VerticalStack{meetingChoice, roomChoice,
                               hui::Divider().padding(8).visible(m->companionAudioItem.visible), companion},
            connectionTitle),
    }
        .spacing(12)
        .percentWidth(1.f);
}

// The compact layout: no section titles, frames or companion audio row. The icon's title also
// serves as the accessibility name of both radio buttons.
hui::View SettingPanelRooms::GetHalvoRoomsMeetingView() {
    CRoomsSettingDataModel* m = CRoomsSettingDataModel::GetInstance();
    const std::string iconTitle = Res("LN_HUIST_Show_Halvo_Room_Icon_1057705");

    SettingToggleView detection(Res("LN_HUIST_HR_Use_Auto_Detection_Title_1057705"));
    detection.tooltip = Res("LN_HUIST_HR_Use_Auto_Detection_Tip_1057705");
    detection.on = m->useAutoDetection;
    // Takes the window flag rather than a fixed true, as this function runs for the settings
    // window as well.
    detection.compactInsets = inMeeting;
    detection.telemetryId = "9i88zzc2";
    detection.telemetryModule = RoomsModule(true);

    // The button values 0 and 1 are exactly the two the model lets through when it reads the mode.
    // The group is shown only while both the icon and auto detection are on: turning detection off
    // stores the policy, the refresh sets showPairRoomOptions to false and the buttons vanish, but
    // the chosen mode stays stored.
    auto modes = hui::RadioButtonGroup(
                     m->pairRoomMode.value,
                     {hui::VerticalStack{
                         hui::RadioButton(Res("LN_Main_Tab_HRC_Setting_Show_Pair_Room_Radio_Button_Always_775584"), 0)
                             .accessibilityName(iconTitle)
                             .telemetryId("yg8qgaej")
                             .telemetryModule(RoomsModule(true)),
                         hui::RadioButton(
                             Res("LN_Main_Tab_HRC_Setting_Show_Pair_Room_Radio_Button_Only_Detected_775584"), 1)
                             .accessibilityName(iconTitle)
                             .telemetryId("yf4oh9df")
                             .telemetryModule(RoomsModule(true)),
                     }})
                     .padding(8, 0, 8, 0)
                     .visible(m->showPairRoomOptions);

    // Bound to the same state as the settings window's drop-down, only under a different label.
    auto meetingChoice = ChoiceBlock(Res("LN_HUIST_HR_Meeting_Connection_Behavior_1135991"), MeetingConnectionOptions(),
                                     m->meetingConnectionBehavior.value, "3w6ymq14", true);
    auto roomChoice = ChoiceBlock(Res("LN_HUIST_HR_Connection_Behavior_1135991"), RoomConnectionOptions(),
                                  m->roomConnectionBehavior.value, "y34uztej", true);
    // Spacing is 4 here against 8 in the settings window, and the blocks get no padding of their
    // own because the stack around them supplies it.
    meetingChoice.spacing(4).percentWidth(1.f);
    roomChoice.spacing(4).percentWidth(1.f);

    return hui::VerticalStack{
        detection,
        hui::VerticalStack{RoomIconRow(false), modes}.spacing(12).percentWidth(1.f),
        hui::Divider().padding(8, 6, 8, 6),
        hui::VerticalStack{meetingChoice, roomChoice}.spacing(16).padding(8, 6, 8, 6).maxWidth(
            hui::kUnbounded),
    }
        .maxWidth(hui::kUnbounded);
}
