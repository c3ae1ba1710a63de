/*
 * Builds the main list of the meetings settings page as one scrollable hUI view tree. Build takes
 * the shared data model and view helper, stacks the join, in-meeting and leave sections above the
 * advanced button, and leaves rows, headings, bordered blocks and sections to the file-local
 * helpers. Rows are bound to the model's setting items, while buttons send a numbered event to the
 * client, write one of the host's binds, or do both. Ids reported to the helper let a click move
 * focus into the page it opens. The wallpaper text is the one state the view owns; Build keeps it
 * current and the destructor ends that.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_panel_meetings_base.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/selected_happ_overview.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

// Public in the class because ReactionsBlock, a free function in the unnamed namespace below, has
// to reach it for the hand-gesture row.
const char* const SettingPanelMeetingsBase::kHandGestureHelpUrl =
    "https://support.halvo.com/hc/en-us/articles/hand-gesture-reactions";

namespace {

// Numbers carried by HUINewSettingEvent. The number is the whole message, so it must agree with
// what the receiver of the event expects; a changed value here would ask for another action or for
// none.
constexpr int kEventManageApps = 44;
constexpr int kMeetingsSkinToneEvent = 46;
constexpr int kEventManageWallpaper = 48;
constexpr int kEventWhoCanUnmute = 49;

using hres::Res;

// Wraps the number in the event type, so click handlers need to know nothing but their constant.
void SendMeetingsEvent(int event) { HUIClientMgr::NotifyEvent(HUINewSettingEvent(event)); }

// Joins two resources with a space when a wallpaper is set, and uses a single resource otherwise.
// It writes into the caller's State instead of returning text, so Build and the update it installs
// can share the same rule.
void UpdateWallpaperText(bool hasWallpaper, hui::State<std::string>& text) {
    text = hasWallpaper ? Res("LN_AU_ACC_Selected_484710") + " " + Res("LN_Share_Select_Layouts_Wallpaper_367896")
                        : Res("LN_GalleryPlus_Personal_NoWallpaper_Tip_725385");
}

// The texts are taken over, not copied: each is made for its row.
SettingToggleView ToggleRow(std::string title, BoolSettingItemState& item, std::string telemetryId,
                            std::string rowName, std::string tooltip = std::string()) {
    // The title is a plain string turned into a Bind, so it stays as given here; a later change of
    // the source text does not reach the row. The second argument, left empty, is set by no caller
    // of ToggleRow.
    SettingToggleView row(hui::Bind<std::string>(std::move(title)), std::string());
    // The row gets its states from the model's item, which is why callers pass no value and no
    // visibility. The item is taken by reference and belongs to the model.
    row.BindItemStates(item);
    row.telemetryModule = hui::settingsWindowModule;
    row.telemetryId = std::move(telemetryId);
    row.id = std::move(rowName);
    // Assigned only when a text was given, so a row without one keeps the tooltip the widget
    // starts with.
    if (!tooltip.empty()) row.tooltip = std::move(tooltip);
    return row;
}

// The id marks the title as a named place in the page, such as setting.item.MeetJoinExperience, so
// a changed id has to be followed wherever that name is used.
hui::Text SectionTitle(const std::string& text, const std::string& id) {
    return hui::Text(text).typography(hui::Text::display3).color(hui::textStrongerNeutral).borderRadius(4).id(id);
}

// Without an id the heading gets neither an id nor the rounded corners, as in DisplayBlock. The
// modifiers act on the heading itself, which is why their results can be dropped here and in Block
// and Section.
hui::Text BlockHeading(const std::string& text, const std::string& id = std::string()) {
    auto heading = hui::Text(text).typography(hui::Text::sectionTitle).color(hui::textStrongerNeutral);
    if (!id.empty()) heading.borderRadius(4).id(id);
    heading.padding(8);
    return heading;
}

// Draws the bordered box around a group of rows. The first text is the block's own title and
// becomes the accessibility group name; the second is the title of the section around it and
// becomes the accessible name. Both are strings, so swapping them compiles without complaint. An
// empty text leaves its property unset, which BuildLeaveSection uses because it names the whole
// section instead.
hui::VerticalStack Block(std::vector<hui::View> rows, const std::string& groupName, const std::string& name) {
    hui::VerticalStack block(std::move(rows));
    if (!groupName.empty()) block.accessibilityGroupName(groupName);
    if (!name.empty()) block.accessibilityName(name);
    block.padding(8).border(hui::borderSubtleNeutral).borderWidth(1).borderRadius(10).percentWidth(1.f);
    return block;
}

// Sets the gap of 12 between a section's title and its blocks. The gap between whole sections is
// 24 and comes from Build.
hui::VerticalStack Section(std::vector<hui::View> parts) {
    hui::VerticalStack section(std::move(parts));
    section.spacing(12).percentWidth(1.f);
    return section;
}

// Display: window view, dual monitors, names, timer, pictures.
hui::View DisplayBlock(CMeetingSettingDataModel* model, const std::string& sectionTitle) {
    // Used three times: as the visible heading of the choice and as the accessible name of both
    // radio buttons, so that each button is announced with the question it answers. What sets the
    // two apart is the help text, which repeats the description shown under the button.
    const std::string windowViewTitle = Res("LN_HUIST_Meeting_Window_View_819462");
    // The group writes the number of the chosen button into windowModeItem: 0 for the single
    // window with tabs, 1 for separate windows. Enabled applies to the radio group, while visible
    // applies to the stack around it, so hiding the choice takes its padding away too.
    auto windowChoice = hui::VerticalStack{
        hui::RadioButtonGroup(
            model->windowModeItem.value,
            {
                hui::Text(windowViewTitle)
                    .typography(hui::Text::body)
                    .color(hui::textStrongerNeutral)
                    .borderRadius(4)
                    .id("setting.item."),
                hui::VerticalStack{
                    hui::RadioButton(Res("LN_HUIST_Single_Window_With_Tabs_819462"), 0)
                        .id("setting.item.")
                        .borderRadius(4)
                        .telemetryId("b6kljtk8")
                        .telemetryModule(hui::settingsWindowModule)
                        .accessibilityName(windowViewTitle)
                        .accessibilityHelp(Res("LN_HUIST_One_Window_For_Video_819462")),
                    hui::Text(Res("LN_HUIST_One_Window_For_Video_819462"))
                        .typography(hui::Text::itemDescription)
                        .color(hui::textNeutral)
                        .padding(22, 0, 0, 0),
                }
                    .padding(0, 8, 0, 8),
                hui::VerticalStack{
                    hui::RadioButton(Res("LN_HUIST_Dual_Window_819462"), 1)
                        .id("setting.item.")
                        .borderRadius(4)
                        .telemetryId("7xt1upal")
                        .telemetryModule(hui::settingsWindowModule)
                        .accessibilityName(windowViewTitle)
                        .accessibilityHelp(Res("LN_HUIST_Separate_Windows_819462")),
                    hui::Text(Res("LN_HUIST_Separate_Windows_819462"))
                        .typography(hui::Text::itemDescription)
                        .color(hui::textNeutral)
                        .padding(22, 0, 0, 0),
                },
            })
            .enabled(model->windowModeItem.enabled),
    }
                            .spacing(8)
                            .padding(8, 0, 8, 8)
                            .visible(model->windowModeItem.visible);

    // Kept in a variable because the same text is the visible heading and the block's
    // accessibility group name; the two must not drift apart. The rows appear on screen in the
    // order of this list.
    const std::string displayTitle = Res("LN_HUIST_Display_819462");
    auto display = Block(
        {
            BlockHeading(displayTitle),
            windowChoice,
            ToggleRow(Res("Use dual monitors"), model->dualMonitorItem, "", "",
                      Res("LN_ShowParticipantVideo_199249")),
            ToggleRow(Res("LN_HUIST_Keep_Participant_Name_819462"), model->keepNamesItem, "rswv1s1x",
                      "MeetKeepParticipantNames"),
            ToggleRow(Res("LN_HUIST_Show_Meeting_Tmer_819462"), model->showTimerItem, "z16k2vle", "MeetShowTimer",
                      Res("LN_HUIST_Only_You_Can_819462")),
            ToggleRow(Res("LN_HUIST_Show_Participant_Profile_819462"), model->showProfilePicturesItem, "7w0vnzb3",
                      "MeetShowProfilePictures"),
            ToggleRow(Res("LN_HUIST_Show_The_Number_819462"), model->showTheNumberItem, "", ""),
        },
        displayTitle, sectionTitle);
    return display;
}

// Controls: toolbar, space to unmute, chime, invite link, who can unmute.
hui::View ControlsBlock(CMeetingSettingDataModel* model, const std::string& sectionTitle) {
    // Built directly, since ToggleRow makes switches and this row has a button with its own
    // caption. Its states still come from a model item, like those of the toggles around it.
    SettingButtonView unmuteRow(Res("LN_SettingsWhoCanUnmute_167323"), Res("LN_Manage_467888"));
    unmuteRow.BindItemStates(model->unmuteListItem);
    // The click changes no setting by itself; it just asks the client to act on event 49.
    unmuteRow.onClick = [] { SendMeetingsEvent(kEventWhoCanUnmute); };

    // The space-to-unmute row below takes its title from the model with Get, which yields the text
    // as it is at that moment. Build must therefore have written spaceToUnmuteTitle before this
    // function runs, or the row would be made with whatever the model held before.
    const std::string controlsTitle = Res("LN_HUIST_Controls_819462");
    auto controls = Block(
        {
            BlockHeading(controlsTitle, "setting.item.MeetControls"),
            ToggleRow(Res("LN_HUIST_Keep_Meeting_Controls_819462"), model->alwaysShowControlsItem, "hl0q9aq4", ""),
            ToggleRow(model->spaceToUnmuteTitle.Get(), model->spaceToUnmuteItem, "8hehf7so", "MeetSpaceToUnmute"),
            ToggleRow(Res("LN_HUIST_Play_Audio_Chime_819462"), model->playChimeItem, "tduk9ve9", "MeetPlayChimeMute",
                      Res("LN_HUIST_Only_You_Can_Hear_819462")),
            ToggleRow(Res("LN_HUIST_Automatically_Copy_Link_819462"), model->autoCopyInviteItem, "m8g2kgqs",
                      "MeetAutoCopyInvite"),
            std::move(unmuteRow),
        },
        controlsTitle, sectionTitle);
    return controls;
}

// My video: self-view mode, me as speaker, stop on lock. The screen order of
// the self-view values is 0, 2, 1.
hui::View MyVideoBlock(CMeetingSettingDataModel* model, const std::string& sectionTitle) {
    // Serves three places: the help text of the collapse button, the popover of the information
    // icon beside it and the accessible name of that icon. The texts after it are each used as
    // caption and accessible name of one radio button.
    const std::string collapseHelp = Res("LN_HUIST_Your_Video_Will_1225524");
    const std::string showInVideo = Res("LN_HUIST_Show_In_Video_1225524");
    const std::string collapse = Res("LN_HUIST_Collapse_Your_Self_1225524");
    const std::string hide = Res("LN_HUIST_Hide_Your_Self_1225524");
    // Button numbers are the values stored in selfViewModeItem, not positions. Picking the middle
    // button stores 2 and picking the last one stores 1, so renumbering them in screen order would
    // give values already stored another meaning. The information icon sits inside the group whose
    // enabled state follows the model, hence its forceEnabled: the explanation should stay
    // reachable when the choice itself is locked.
    auto selfViewChoice =
        hui::VerticalStack{
            hui::Text(Res("LN_HUIST_Choose_How_You_1225524"))
                .color(hui::textStrongerNeutral)
                .typography(hui::Text::itemTitle)
                .borderRadius(4)
                .id("setting.item.MeetSelfViewDisplayModeTitle")
                .padding(0, 0, 0, 8),
            hui::RadioButtonGroup(
                model->selfViewModeItem.value,
                {
                    hui::RadioButton(showInVideo, 0).telemetryId("selfview01").telemetryModule(hui::settingsWindowModule).accessibilityName(
                        showInVideo),
                    hui::HorizontalStack{
                        hui::RadioButton(collapse, 2)
                            .telemetryId("selfview02")
                            .telemetryModule(hui::settingsWindowModule)
                            .accessibilityName(collapse)
                            .accessibilityHelp(collapseHelp),
                        hui::IconButton(hui::IconButton::kInformationIcon)
                            .style(hui::IconButton::pageIcon)
                            .buttonSize(hui::IconButton::pageIconSize)
                            .popover(BuildPopoverTextView(collapseHelp))
                            .accessibilityName(collapseHelp)
                            .forceEnabled()
                            .padding(1, 0, 0, 0),
                    }
                        .alignItems(Layout::Alignment::centred),
                    hui::RadioButton(hide, 1).telemetryId("selfview03").telemetryModule(hui::settingsWindowModule).accessibilityName(hide),
                })
                .enabled(model->selfViewModeItem.enabled),
        }
            .spacing(8)
            .padding(8)
            .visible(model->selfViewModeItem.visible);

    // The heading's id names the whole block, while the id inside selfViewChoice names just the
    // self-view question, so the two places can be told apart.
    const std::string myVideoTitle = Res("LN_Custom_My_Video_206956");
    auto myVideo = Block(
        {
            BlockHeading(myVideoTitle, "setting.item.MeetMyVideoSettings"),
            selfViewChoice,
            ToggleRow(Res("LN_HUIST_Show_Me_AS_819462"), model->showMeAsSpeakerItem, "bxzsdz5p", "MeetShowAsSpeaker"),
            ToggleRow(Res("LN_HUIST_Stop_Audio_And_Video_819462"), model->stopOnLockItem, "dhw2xz20", "MeetStopOnLock",
                      Res("LN_HUIST_When_Your_Display_819462")),
        },
        myVideoTitle, sectionTitle);
    return myVideo;
}

// Personal wallpaper, with its preview while one is set.
hui::View WallpaperBlock(CMeetingSettingDataModel* model, const std::string& sectionTitle,
                         const hui::State<std::string>& wallpaperAccessibilityText) {
    // Used as the row's title, the block's group name and nothing else; this block has no separate
    // BlockHeading because the row itself is set in the section title typography further down.
    const std::string wallpaperTitle = Res("LN_GalleryPlus_Personal_Wallpaper_725385");
    SettingButtonView wallpaperRow(wallpaperTitle, Res("LN_HUIST_Set_Up_Personal_Wallpaper_819462"),
                                   Res("LN_Manage_467888"));
    wallpaperRow.telemetryId = "xvmcwqno";
    wallpaperRow.telemetryModule = hui::settingsWindowModule;
    wallpaperRow.typography = hui::Text::sectionTitle;
    // The State is handed over rather than its current text, because the update installed by Build
    // rewrites it when a wallpaper is set or removed while the page is open.
    wallpaperRow.accessibilityExtraHelp = wallpaperAccessibilityText;
    wallpaperRow.ignoreSelfText = false;
    wallpaperRow.titleAsDescription = true;
    wallpaperRow.descriptionAsHelp = true;
    wallpaperRow.onClick = [] { SendMeetingsEvent(kEventManageWallpaper); };
    // The row is moved into the list here, so each of its fields has to be set before this point.
    // The preview under it follows the model's hasWallpaper, whereas the spoken text follows the
    // wallpaper bind the host passed in.
    auto wallpaper = Block(
        {
            std::move(wallpaperRow),
            hui::VerticalStack{
                hui::Text(Res("LN_HUIST_Selected_819462"))
                    .typography(hui::Text::itemDescription)
                    .color(hui::textNeutral),
                hui::Image(model->wallpaperImage).size(147, 71),
            }
                .spacing(8)
                .padding(8)
                .visible(model->hasWallpaper),
        },
        wallpaperTitle, sectionTitle);
    // Covers the whole block, so the row and the preview vanish together, border included,
    // whatever hasWallpaper says.
    wallpaper.visible(model->wallpaperVisible);
    return wallpaper;
}

// Participant video: non-video participants and participants per screen.
hui::View ParticipantVideoBlock(CMeetingSettingDataModel* model, const std::string& sectionTitle) {
    // Heading of the choice and accessible name of both buttons, whose own captions give just a
    // number of participants.
    const std::string maxTitle = Res("LN_HUIST_Maximum_Participant_819462");
    // What gets stored is the button's number, not the participant count: choosing 49 participants
    // writes 1 and choosing 25 writes 0. Code that needs the count must map it.
    auto maxChoice = hui::VerticalStack{
        hui::RadioButtonGroup(model->maxParticipantsItem.value,
                              {
                                  hui::Text(maxTitle)
                                      .color(hui::textStrongerNeutral)
                                      .typography(hui::Text::itemTitle)
                                      .borderRadius(4)
                                      .id("setting.item.MeetMaxParticipantsPerScreen")
                                      .padding(0, 0, 0, 8),
                                  hui::RadioButton(Res("LN_25Participants_199249"), 0)
                                      .telemetryId("r03wkifd")
                                      .telemetryModule(hui::settingsWindowModule)
                                      .accessibilityName(maxTitle),
                                  hui::RadioButton(Res("LN_49Participants_199249"), 1)
                                      .telemetryId("dll2lkjk")
                                      .telemetryModule(hui::settingsWindowModule)
                                      .accessibilityName(maxTitle),
                              })
            .enabled(model->maxParticipantsItem.enabled),
    }
                         .spacing(8)
                         .padding(8);

    SettingToggleView nonVideoRow(Res("Show Non-Video Participants"), std::string());
    nonVideoRow.BindItemStates(model->showNonVideoItem);
    nonVideoRow.telemetryId = "ydszzte7";
    nonVideoRow.id = "MeetShowNonVideoParticipants";

    // The row above is complete by now, as it is moved into the block; maxChoice is copied in and
    // could still be read afterwards.
    const std::string participantTitle = Res("LN_HUIST_Participant_Video_819462");
    auto participants = Block(
        {
            BlockHeading(participantTitle, "setting.item.MeetParticipantVideoSettings"),
            std::move(nonVideoRow),
            maxChoice,
        },
        participantTitle, sectionTitle);
    return participants;
}

// Reactions: skin tone, placement, animation, hand gestures, raised-hand chime.
hui::View ReactionsBlock(CMeetingSettingDataModel* model, const std::string& sectionTitle) {
    const std::string reactionsTitle = Res("LN_Emoji_Category_Basic_Reactions_Label_667801");
    // Takes the place of a BlockHeading, since the reactions title has a link under it. The link
    // leads to no address of its own: its handler ignores both arguments and sends event 46 to the
    // client.
    auto reactionsHeader = hui::VerticalStack{
        hui::Text(reactionsTitle)
            .typography(hui::Text::bodyLargeBold)
            .color(hui::textStrongerNeutral)
            .borderRadius(4)
            .id("setting.item.MeetReactions"),
        hui::Link(Res("LN_HUIST_Skin_Tone_For_React_819462"))
            .typography(hui::Text::itemDescription)
            .color(hui::textNeutral)
            .onLinkClicked([](hui::Link::DestType, const std::string&) { SendMeetingsEvent(kMeetingsSkinToneEvent); }),
    }
                               .padding(8);

    // Held in a variable, unlike most rows, because the learn-more text and its address go into
    // Extra() and must be there before the row is moved into the block.
    auto handGestures = ToggleRow(Res("LN_HUIST_Use_Hand_Gestures_819462"), model->handGesturesItem, "xvvouf00",
                                  "MeetHandGestureReactions", Res("LN_HUIST_Activate_The_Thumbs_819462"));
    handGestures.Extra().linkText = Res("LN_SettingsLearnMore_167323");
    handGestures.Extra().linkUrl = SettingPanelMeetingsBase::kHandGestureHelpUrl;

    auto reactions = Block(
        {
            reactionsHeader,
            ToggleRow(Res("LN_HUIST_Show_Reactions_Above_819462"), model->reactionsAboveToolbarItem, "cgznk13i",
                      "MeetShowReactionsAboveToolbar", Res("LN_HUIST_Show_Your_Reactions_819462")),
            hui::View(ToggleRow(Res("LN_HUIST_Animate_Emojis_819462"), model->animateEmojisItem, "2ea6yxsi",
                                "MeetAnimateEmojis"))
                .accessibilityName(Res("LN_HUIST_Show_Reactions_Above_819462") + ", " +
                                   Res("LN_HUIST_Show_Your_Reactions_819462")),
            std::move(handGestures),
            ToggleRow(Res("LN_Setting_Play_Chime_CheckBox_426408"), model->raiseHandChimeItem, "tdqhw35o",
                      "MeetPlayChimeHandRaised"),
        },
        reactionsTitle, sectionTitle);
    reactions.padding(0, 0, 0, 1);
    return reactions;
}

}  // namespace

// Just stores the three binds. The wallpaper update is not installed here but in Build, so an
// object that is made and never built has put nothing on the host's state.
SettingPanelMeetingsBase::SettingPanelMeetingsBase(hui::Bind<bool> advanced, hui::Bind<bool> openApps,
                                                   hui::Bind<bool> wallpaper)
    : advancedShown(std::move(advanced)), openAppsShown(std::move(openApps)), wallpaperSet(std::move(wallpaper)) {}

// The wallpaper state belongs to the host and can outlive this view, so an update left on it could
// go on running after the page has gone.
SettingPanelMeetingsBase::~SettingPanelMeetingsBase() { wallpaperSet.SetViewUpdate(nullptr); }

// Order matters in the first half: the space-to-unmute title and the wallpaper text are written to
// their states before the sections that use them are built.
hui::View SettingPanelMeetingsBase::Build() {
    auto* model = CMeetingSettingDataModel::GetInstance();
    auto* helper = CMeetingPanelViewHelper::GetInstance();

    // ControlsBlock reads this back as a plain string, so it has to be set before
    // BuildInMeetingSection is called.
    model->spaceToUnmuteTitle = Res("LN_SettingsEnablePushToTalk_167323");

    // Sets the text for the present state. The update installed below runs on later changes, so
    // without this call the row would start with the empty text from the header.
    UpdateWallpaperText(wallpaperSet.Get(), wallpaperAccessibilityText);
    // A view update, as the preview beside it follows every change of the
    // host's wallpaper state, quiet ones too.
    wallpaperSet.SetViewUpdate(nullptr);
    // The old update is cleared first, so building the page again replaces it instead of adding to
    // it. The lambda captures the State and not this, and therefore does not depend on the address
    // of the view, which can be copied. It is mutable because it writes to its captured State.
    wallpaperSet.SetViewUpdate([text = wallpaperAccessibilityText](const bool& hasWallpaper) mutable {
        UpdateWallpaperText(hasWallpaper, text);
    });

    // Braced lists are evaluated from left to right, so the sections are built in the order in
    // which they appear on screen.
    auto page = hui::VerticalStack{BuildJoinSection(), BuildInMeetingSection(), BuildLeaveSection(),
                                   BuildAdvancedButton()}
                    .spacing(24)
                    .percentWidth(1.f)
                    .background(hui::fillDefault)
                    .padding(16, 16, 16, 40);
    // The observer puts the scroll view's id into the helper, where code outside this view can
    // find it, for instance to move focus back to this page.
    return hui::ScrollView(page)
        .accessibilityName(Res("LN_HUIST_Meetings_A_Webinars_819462"))
        .accessibilityIntent(hui::intentScrollArea)
        .id("meeting.scrollView")
        .idObserver(helper->meetingScrollViewId)
        .percentWidth(1.f);
}

// The row for managing apps and the divider above it share appsRowVisible, so no stray line
// remains when the row is hidden. The overview of the chosen apps depends on hasSelectedApps
// instead, a separate condition.
hui::View SettingPanelMeetingsBase::BuildJoinSection() {
    auto* model = CMeetingSettingDataModel::GetInstance();
    auto* helper = CMeetingPanelViewHelper::GetInstance();

    SettingButtonView appsRow(Res("LN_Auto_Open_Selected_Halvo_Apps_1044325"), Res("LN_Manage_467888"));
    appsRow.visible = model->appsRowVisible;
    appsRow.accessibilityExtraHelp = helper->selectedAppsSummary;
    // Stores the id of the row's button in the helper, which outlives this row.
    appsRow.buttonIdObserver = helper->manageAppsButtonId;
    appsRow.ignoreSelfText = false;
    appsRow.titleAsDescription = true;
    appsRow.descriptionAsHelp = false;
    appsRow.telemetryId = "n5exps5r";
    appsRow.telemetryModule = hui::settingsWindowModule;
    appsRow.id = "MeetOpenHalvoApps";
    // Writing the bind shows the open-apps page, then event 44 tells the client. The bind is
    // captured by copy, so the handler needs no pointer to this view, and mutable is there because
    // Write changes it.
    appsRow.onClick = [openApps = openAppsShown]() mutable {
        openApps.Write(true);
        SendMeetingsEvent(kEventManageApps);
    };
    // A separate step after the click, because the ids to focus belong to the page the click has
    // just opened. The States are captured and read with Get when the handler runs; ids read while
    // this row is being built could still be missing.
    appsRow.onAfterClick = [viewId = helper->openAppsViewId, backId = helper->openAppsBackButtonId] {
        hui::Environment::Instance().FocusToView(viewId.Get(), backId.Get());
    };

    // Two of the five arguments are live: the bind that opens the apps page and the model's
    // selected apps. The others are fresh States with false, an empty text and an empty list,
    // shared with nobody else here.
    SettingPanelSelectedHappOverview overview(hui::State<bool>(false), openAppsShown, model->selectedApps,
                                              hui::State<std::string>(std::string()),
                                              hui::State<std::vector<hui::any>>());

    // This is the section title, which ends up as the block's accessible name, while whenJoining
    // is both the visible heading and the group name.
    const std::string title = Res("LN_HUIST_Join_Experience_819462");
    const std::string whenJoining = Res("LN_HUIST_When_Joining_Meetings_And_Webinars_819462");
    auto block = Block(
        {
            hui::Text(whenJoining).typography(hui::Text::sectionTitle).color(hui::textStrongerNeutral).padding(8),
            ToggleRow(Res("LN_HUIST_Show_Video_Preview_First_819462"), model->previewVideoItem, "q51lo362",
                      "MeetShowVideoPreview"),
            ToggleRow(Res("LN_HUIST_Keep_My_Camera_Off_819462"), model->keepCameraOffItem, "keedwpnn",
                      "MeetKeepCameraOff"),
            ToggleRow(Res("LN_HUIST_Keep_My_Microphone_Muted_819462"), model->keepMicMutedItem, "kbocdq98",
                      "MeetKeepMicMuted"),
            ToggleRow(Res("LN_HUIST_Automatically_Connect_819462"), model->autoConnectAudioItem, "ng3id6v6",
                      "MeetAutoConnectAudio"),
            ToggleRow(Res("LN_HUIST_Enter_Full_Screen_819462"), model->autoFullScreenItem, "qbvzvlpu",
                      "MeetAutoFullScreen"),
            ToggleRow(Res("LN_Auto_Start_My_Notes"), model->autoStartNotesItem, "7q0g9sij", ""),
            hui::Divider().padding(8).visible(model->appsRowVisible),
            std::move(appsRow),
            hui::Conditional(model->hasSelectedApps, hui::View(std::move(overview)).padding(8)),
        },
        whenJoining, title);
    block.padding(0, 0, 0, 1);
    return Section({SectionTitle(title, "setting.item.MeetJoinExperience"), block});
}

// Passes the section title to each of the six blocks, which use it as their accessible name, so a
// block entered directly still tells which section it belongs to. The wallpaper block also gets
// the view's own text state, as a free function cannot reach the member.
hui::View SettingPanelMeetingsBase::BuildInMeetingSection() {
    auto* model = CMeetingSettingDataModel::GetInstance();
    const std::string sectionTitle = Res("LN_HUIST_In_Meeting_And_In_Webinar_819462");
    // Each block is built in screen order.
    hui::View display = DisplayBlock(model, sectionTitle);
    hui::View controls = ControlsBlock(model, sectionTitle);
    hui::View myVideo = MyVideoBlock(model, sectionTitle);
    hui::View wallpaper = WallpaperBlock(model, sectionTitle, wallpaperAccessibilityText);
    hui::View participants = ParticipantVideoBlock(model, sectionTitle);
    hui::View reactions = ReactionsBlock(model, sectionTitle);
    return Section({SectionTitle(sectionTitle, "setting.item."), display, controls, myVideo, wallpaper, participants,
                    reactions});
}

// The single block has no heading, so it gets two empty names and the section carries the group
// name. Naming both would announce the same title twice.
hui::View SettingPanelMeetingsBase::BuildLeaveSection() {
    auto* model = CMeetingSettingDataModel::GetInstance();
    const std::string title = Res("LN_HUIST_Leave_Experience_819462");
    auto block = Block(
        {
            ToggleRow(Res("LN_HUIST_Ask_Me_To_Confirm_819462"), model->confirmLeaveItem, "geearaqx",
                      "MeetConfirmLeave"),
            ToggleRow(Res("LN_HUIST_Keep_My_Halvo_Apps_819462"), model->keepAppsOpenItem, "pd6z0hn1",
                      "MeetKeepAppsOpen", Res("LN_Kepp_Meeting_Apps_detail_467888")),
        },
        "", "");
    auto section = Section({SectionTitle(title, "setting.item.MeetLeaveExperience"), block});
    section.accessibilityGroupName(title);
    return section;
}

// The button is present just while the model's advancedVisible holds. Its own id goes to the
// helper, next to those of the page it opens.
hui::View SettingPanelMeetingsBase::BuildAdvancedButton() {
    auto* model = CMeetingSettingDataModel::GetInstance();
    auto* helper = CMeetingPanelViewHelper::GetInstance();
    return hui::BasicButton(Res("LN_Advanced_114898"))
        .style(hui::BasicButton::secondary)
        .buttonSize(hui::BasicButton::inlineButton)
        .visible(model->advancedVisible)
        .idObserver(helper->advancedButtonId)
        .telemetryId("x33q9oka")
        .telemetryModule(hui::settingsWindowModule)
        .onClick([advanced = advancedShown, scrollId = helper->advancedScrollViewId,
                  backId = helper->advancedBackButtonId]() mutable {
            // Must come before the focus call: showing the advanced page is what fills in the two
            // ids. They are captured as States and read with Get after this write, not when the
            // button is built.
            advanced.Write(true);
            // The advanced page has reported its ids by now: focus its back button.
            hui::Environment::Instance().FocusToView(scrollId.Get(), backId.Get());
        });
}
