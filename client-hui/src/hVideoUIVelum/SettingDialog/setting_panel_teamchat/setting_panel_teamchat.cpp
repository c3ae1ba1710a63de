/*
 * Builds the switch between the three team chat pages and the groups of the preferences page. The
 * controls are bound to items of the one CTeamChatSettingDataModel: a click changes an item, the
 * item's update function sends the settings event, and the rows follow the item's visible and
 * enabled states. The reset and blocked users buttons have no state behind them and send their
 * event straight from the click. The model has to be initialised before a page is bound to it,
 * which SettingPanelTeamChat::Build does first.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/setting_panel_teamchat.h"

#include <string>
#include <utility>
#include <vector>

#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

constexpr int kEventResetLeftSidebar = 190;
// The disabled page sends the same event through its own constant, kBadgeEventBlockedUsers. Both
// buttons ask for the same thing, so the two numbers have to change together.
constexpr int kEventBlockedUsers = 194;

using hres::Res;

// Asks for the instance on each call. Click handlers run long after the build, and going through
// here spares them from keeping a pointer to a model that may have been released since.
CTeamChatSettingDataModel& Model() { return *CTeamChatSettingDataModel::GetInstance(); }

// The id marks the title as a place in the page, such as "setting.item.TeamChatLeftSidebar".
// Titles come out in display3 unless the caller asks for another typography, as the spell check
// group does with pageTitle.
hui::Text GroupTitle(const std::string& text, const std::string& id, hui::Text::Typography typography = hui::Text::display3) {
    return hui::Text(text).color(hui::textStrongerNeutral).typography(typography).borderRadius(4.f).id(id);
}

// Gives a stack the common outline and full width. It takes a modifiable reference, which cannot
// bind to a temporary, so callers first put their stack in a named local. It returns the same
// stack, so padding and visibility can be chained on.
template <class Stack>
Stack& TeamChatBox(Stack& stack) {
    return stack.border(hui::borderSubtleNeutral).borderWidth(1.f).borderRadius(10.f).percentWidth(1.f);
}

// A radio group of two choices over an int item; its sub-title names both.
hui::View RadioBox(IntSettingItemState& item, hui::Text subtitle, const std::string& subtitleText,
                   const char* firstKey, const char* secondKey, const char* firstTelemetry,
                   const char* secondTelemetry) {
    // The numbers 0 and 1 are what the item stores and what the model sends to the host, so the
    // order of the two keys matters. For message grouping, picking the second button stores 1, and
    // event 188 goes out with the value 1. Both buttons carry the sub-title as accessible name,
    // which ties the choice to its question.
    auto group = hui::RadioButtonGroup(item.value,
                                       {
                                           subtitle.color(hui::textStrongerNeutral).padding(0.f, 0.f, 0.f, 8.f),
                                           hui::RadioButton(Res(firstKey), 0)
                                               .accessibilityName(subtitleText)
                                               .telemetryId(firstTelemetry)
                                               .telemetryModule(hui::settingsWindowModule),
                                           hui::RadioButton(Res(secondKey), 1)
                                               .accessibilityName(subtitleText)
                                               .telemetryId(secondTelemetry)
                                               .telemetryModule(hui::settingsWindowModule),
                                       })
                     .enabled(item.enabled);
    auto box = hui::VerticalStack{group};
    // Visibility sits on the whole box, so a hidden item leaves no empty outline behind, while the
    // enabled state above applies to the radio group alone.
    return TeamChatBox(box).padding(16.f).visible(item.visible);
}

// Makes a toggle row whose value, visibility and enabled state come from the item. The row is
// returned by value and keeps no reference to the id strings, so temporaries may be passed.
SettingToggleView TeamChatToggle(const std::string& title, BoolSettingItemState& item, const std::string& itemId,
                         const std::string& telemetryId) {
    SettingToggleView row(title);
    row.BindItemStates(item);
    row.id = itemId;
    row.telemetryId = telemetryId;
    return row;
}

}  // namespace

hui::View SettingPanelTeamChat::Build() {
    CTeamChatSettingDataModel& m = Model();
    m.Initialize();
    // The badge page is tested first, so a set showBadgePage wins whatever teamChatEnabled says.
    // Both conditions are bound states, which lets the tab change page when one of them changes.
    return hui::Conditional(m.showBadgePage, SettingPanelTeamChatBadge(),
                            hui::Conditional(m.teamChatEnabled, SettingPanelTeamChatBase(),
                                             SettingPanelTeamChatDisabled()));
}

hui::View SettingPanelTeamChatBase::Build() {
    CTeamChatSettingDataModel& m = Model();
    // The groups appear in the order written here. The chat storage group is an ordinary argument
    // and so is built on each pass; Conditional then decides by chatStorageVisible whether it is
    // shown. The id "teamChat.scrollView" is also named by the badge page's header as the view to
    // go back to, so both strings must stay equal.
    return hui::ScrollView{
        hui::VerticalStack{
            BuildLeftSidebarBehaviorGroup(),
            BuildUnreadMessagesGroup(),
            BuildSpellCheckGroup(),
            BuildChatPreferencesGroup(),
            BuildMessageTranslationGroup(),
            hui::Conditional(m.chatStorageVisible, BuildChatStorageManagerGroup()),
        }
            .spacing(24.f)
            .percentWidth(1.f)
            .background(std::string(hui::fillDefault))
            .padding(16.f, 16.f, 16.f, 40.f),
    }
        .accessibilityName(Res("LN_TeamChat_478007"))
        .accessibilityIntent(hui::intentScrollArea)
        .percentWidth(1.f)
        .id("teamChat.scrollView");
}

// Two radio boxes, each in its own outline, followed by a box with the badge and reset buttons.
// The radio items report their changes through the model, while the buttons act in their click
// handlers.
hui::View SettingPanelTeamChatBase::BuildLeftSidebarBehaviorGroup() {
    CTeamChatSettingDataModel& m = Model();
    CTeamChatPanelViewHelper* helper = CTeamChatPanelViewHelper::GetInstance();
    const std::string title = Res("LN_HUIST_Left_Sidebar_Behavior_819462");
    const std::string grouping = Res("LN_HUIST_Message_Grouping_819462");
    const std::string sections = Res("LN_HUIST_When_Opening_Sections_819462");

    SettingButtonView badges(Res("LN_HUIST_Manage_Badge_Settings_819462"), Res("LN_Manage_467888"));
    badges.id = "TeamChatManageBadgeSettings";
    badges.telemetryId = "3a9oblyl";
    // Lets the toolkit record this button's run-time id in the shared helper. The badge page hands
    // the same state to its header, which is how focus finds its way back to this button.
    badges.buttonIdObserver = helper->focusIdText;
    badges.onClick = [] {
        // The state is set before focus is moved, because the view with the id "teamChat.advanced"
        // belongs to the badge page and is not on screen while the preferences page is showing.
        Model().showBadgePage.Set(true);
        hui::Environment::Instance().FocusToView("teamChat.advanced", "teamChat.advanced");
    };

    SettingButtonView reset(Res("LN_HUIST_Reset_Left_Sidebar_819462"), Res("LN_HUIST_You_Can_Drag_819462"),
                            Res("LN_Group_Setting_Reset_Button_19895"));
    reset.id = "TeamChatResetLeftSidebar";
    reset.telemetryId = "sh4pf6a0";
    reset.ignoreSelfText = true;
    reset.descriptionAsHelp = true;
    // The event goes out without a value, and no item of the model is touched here.
    reset.onClick = [] { HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventResetLeftSidebar)); };

    auto buttons = hui::VerticalStack{badges, hui::Divider().padding(8.f), reset};
    return hui::VerticalStack{
        GroupTitle(title, "setting.item.TeamChatLeftSidebar"),
        RadioBox(m.messageGroupingItem,
                 hui::Text(grouping).typography(hui::Text::sectionTitle).id("setting.item.TeamChatMessageGrouping"),
                 grouping, "LN_HUIST_Combine_All_Chats_819462", "LN_HUIST_Separate_Direct_Messages_1073426",
                 "pe2g06v5", "6u6tx46j"),
        RadioBox(m.openSectionsItem,
                 hui::Text(sections).typography(hui::Text::bodyLargeBold).id("setting.item.TeamChatOpenSections"),
                 sections, "LN_HUIST_Open_One_Section_819462", "LN_HUIST_Open_Multiple_Sections_819462",
                 "u15feuad", "b5b28pus"),
        TeamChatBox(buttons).padding(8.f),
    }
        .spacing(12.f)
        .accessibilityGroupName(title);
}

hui::View SettingPanelTeamChatBase::BuildUnreadMessagesGroup() {
    CTeamChatSettingDataModel& m = Model();
    const std::string title = Res("LN_Setting_UnreadMessages_NewIM");
    const std::string viewing = Res("LN_WhenViewingUnread_68442");

    // Laid out by hand instead of through RadioBox, since this choice shares one outline with the
    // two toggles below it and RadioBox would draw a second one. As there, 0 is the first button
    // and 1 the second. The enabled state reflects the policy lock read in initializeState.
    auto radios = hui::VerticalStack{
        hui::RadioButtonGroup(m.whenViewingUnreadItem.value,
                              {
                                  hui::Text(viewing)
                                      .typography(hui::Text::itemTitle)
                                      .width(450.f)
                                      .color(hui::textStrongerNeutral)
                                      .padding(0.f, 0.f, 0.f, 8.f)
                                      .id("setting.item.TeamChatWhenViewingUnread"),
                                  hui::RadioButton(Res("LN_StartFirst_68442"), 0)
                                      .accessibilityName(viewing)
                                      .telemetryId("0rxlpc6i")
                                      .telemetryModule(hui::settingsWindowModule),
                                  hui::RadioButton(Res("LN_StartLast_461124"), 1)
                                      .accessibilityName(viewing)
                                      .telemetryId("6b1y21ty")
                                      .telemetryModule(hui::settingsWindowModule),
                              })
            .enabled(m.whenViewingUnreadItem.enabled),
    }
                      .padding(8.f)
                      .visible(m.whenViewingUnreadItem.visible);

    // The title is fixed text, while the description is bound to the model, so the row shows a new
    // readReceiptsDescription without being rebuilt.
    SettingToggleView receipts(hui::Bind<std::string>(Res("LN_Setting_ReadReceipts_588697")),
                               hui::Bind<std::string>(m.readReceiptsDescription));
    receipts.BindItemStates(m.readReceiptsItem);

    auto box = hui::VerticalStack{
        radios,
        TeamChatToggle(Res("LN_Do_not_drop_thread_89735"), m.moveRepliesToBottomItem, "TeamChatMoveRepliesToBottom",
               "37y1ugdx"),
        receipts,
    };
    return hui::VerticalStack{
        GroupTitle(title, "setting.item.TeamChatUnreadMessages"),
        TeamChatBox(box).padding(8.f),
    }
        .spacing(12.f)
        .accessibilityGroupName(title);
}

// Binds three toggles to three separate items. Nothing here links them: turning off the spelling
// check does not by itself change the grammar or correction toggle on this page.
hui::View SettingPanelTeamChatBase::BuildSpellCheckGroup() {
    CTeamChatSettingDataModel& m = Model();
    const std::string title = Res("LN_HUIST_Spelling_and_Grammar_1006730");
    const std::string tooltip = Res("LN_HUIST_Spelling_and_Grammar_Tooltip_1006730");
    auto box = hui::VerticalStack{
        TeamChatToggle(Res("LN_HUIST_Check_Spell_While_Typing_1006730"), m.checkSpellingItem, "", "4sy1cmko"),
        TeamChatToggle(Res("LN_HUIST_Check_Grammar_With_Spelling_1006730"), m.checkGrammarItem, "", "9hfc6elf"),
        TeamChatToggle(Res("LN_HUIST_Correct_Spelling_Automatically_1006730"), m.autoCorrectSpellingItem, "", "29twjncx"),
    };
    // The title and the information button share one line. The tooltip is given twice, as the
    // popover and as the accessible description, so that a screen reader gets the text without the
    // popover being opened.
    return hui::VerticalStack{
        hui::HorizontalStack{
            GroupTitle(title, setting_widgets::kItemIdPrefix, hui::Text::pageTitle),
            hui::IconButton(std::string(hui::IconButton::kInformationIcon))
                .style(hui::IconButton::pageIcon)
                .buttonSize(hui::IconButton::pageIconSize)
                .popover(BuildPopoverTextView(tooltip))
                .accessibilityName(
                    setting_widgets::LearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, title))
                .accessibilityDescription(tooltip)
                .forceEnabled(),
        }
            .spacing(4.f)
            .alignItems(Layout::Alignment::centred),
        TeamChatBox(box).padding(8.f),
    }
        .spacing(12.f)
        .accessibilityGroupName(title);
}

// Computes the visibility of the whole group from its rows, so that no empty box with a title is
// left when all of them are hidden. With bounce and link preview hidden but blocked users shown,
// the result is true and the group stays. A row added to the group needs its visible state added
// here too. The states are captured by value because the calculation runs after this function has
// returned.
hui::Bind<bool> SettingPanelTeamChatBase::GetChatPreferencesVisible() {
    CTeamChatSettingDataModel& m = Model();
    return hui::calc([bounce = m.bounceIconItem.visible, link = m.linkPreviewItem.visible,
                      blocked = m.blockedUsersVisible] { return bounce.Get() || link.Get() || blocked.Get(); });
}

hui::View SettingPanelTeamChatBase::BuildChatPreferencesGroup() {
    CTeamChatSettingDataModel& m = Model();
    const std::string title = Res("LN_HUIST_Chat_Preferences_819462");
    const std::string bounceTitle = Res("LN_BounceApplication_Setting_60630");

    SettingToggleView link(hui::Bind<std::string>(Res("LN_Show_Link_Preview_293759")),
                           hui::Bind<std::string>(Res("LN_HUIST_Insert_A_Link_Preview_819462")));
    link.BindItemStates(m.linkPreviewItem);
    link.id = "TeamChatShowLinkPreview";
    link.telemetryId = "ia74dalm";

    SettingButtonView blocked(Res("Blocked Users"), Res("LN_Manage_467888"));
    blocked.id = "TeamChatBlockedUsers";
    blocked.telemetryId = "id9d8r2j";
    // The item is a plain button with no setting behind it, so its visibility is bound by hand
    // instead of through BindItemStates. The same state is one of the three that keep the group
    // visible.
    blocked.visible = m.blockedUsersVisible;
    blocked.onClick = [] { HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventBlockedUsers)); };

    // The drop-down belongs to the bounce toggle: it hides together with it and can be used only
    // while the toggle is on. Its entries map to bounceMode by position, 0 for Once and 1 for
    // Continuously. The model sends toggle and mode together in one event, whichever of them was
    // changed.
    auto box = hui::VerticalStack{
        TeamChatToggle(bounceTitle, m.bounceIconItem, "TeamChatBounceIcon", "h2sksgw2"),
        hui::Dropdown(std::vector<std::string>{Res("Once"), Res("LN_Continuously_NewIM")}, m.bounceMode)
            .dropdownSize(hui::Dropdown::panelRow)
            .width(240.f)
            .padding(8.f, 4.f, 8.f, 8.f)
            .accessibilityName(bounceTitle)
            .visible(m.bounceIconItem.visible)
            .enabled(m.bounceIconItem.value)
            .telemetryId("at6mu7n0")
            .telemetryModule(hui::settingsWindowModule),
        link,
        blocked,
    };
    return hui::VerticalStack{
        GroupTitle(title, setting_widgets::kItemIdPrefix),
        TeamChatBox(box).padding(8.f),
    }
        .spacing(12.f)
        .accessibilityGroupName(title)
        .visible(GetChatPreferencesVisible());
}

hui::View SettingPanelTeamChatBase::BuildMessageTranslationGroup() {
    CTeamChatSettingDataModel& m = Model();
    const std::string title = Res("LN_IM_Settings_TranslationSubheader_471263");
    const std::string label = Res("LN_HUIST_Preferred_Message_Translation_819462");
    // A copy for the hover handler to capture. Copies of a State refer to the same value, so what
    // the handler writes is what the row's background shows, and the handler needs no pointer to
    // this view.
    hui::State<std::string> background = translationRowBackground;
    // The drop-down's entries and its selection are two separate states of the model. The
    // selection is a position in translationLanguages, and the model's update function looks the
    // language up there before sending it. A policy lock disables the row through
    // translationEnabled; hiding the group is a separate matter, decided by translationVisible
    // below.
    auto row = hui::HorizontalStack{
        hui::Text(label).typography(hui::Text::itemTitle).maxWidth(336.f),
        hui::Dropdown(std::string())
            .option(m.translationLanguages)
            .select(m.translationLanguageIndex)
            .dropdownSize(hui::Dropdown::settingRow)
            .width(150.f)
            .padding(0.f, 0.f, 2.f, 0.f)
            .accessibilityName(label)
            .telemetryId("9a2tq0rl")
            .telemetryModule(hui::settingsWindowModule),
    }
                   .alignItems(Layout::Alignment::centred)
                   .justifyContent(Layout::JustifyContent::spaceBetween)
                   .percentWidth(1.f)
                   .padding(8.f)
                   .borderRadius(4.f)
                   .enabled(m.translationEnabled)
                   .background(background)
                   .onHover([background](bool inside) mutable {
                       background.Set(inside ? setting_widgets::kHoverBackground : std::string());
                   });
    auto box = hui::VerticalStack{row};
    return hui::VerticalStack{
        GroupTitle(title, "setting.item.TeamChatMessageTranslation"),
        TeamChatBox(box).padding(8.f),
    }
        .spacing(12.f)
        .accessibilityGroupName(title)
        .visible(m.translationVisible)
        .id("teamChat.messageTranslationView");
}
