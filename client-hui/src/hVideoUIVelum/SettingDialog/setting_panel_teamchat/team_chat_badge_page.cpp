// The team chat tab's badge page and the page shown without team chat.
#include <string>
#include <utility>
#include <vector>

#include <hUI/indicators.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/setting_panel_teamchat.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_title_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

// The same number as kEventBlockedUsers of the preferences page. Each constant is private to its
// source file, so the compiler will not notice if they drift apart.
constexpr int kBadgeEventBlockedUsers = 194;

using hres::Res;

// Writes the hover colour into a row's background state while the pointer is over it.
std::function<void(bool)> HoverInto(hui::State<std::string> background) {
    // The state is captured by value, so the handler does not depend on the caller's variable;
    // copies of a State share one value, which is why the row bound to the original still changes
    // colour. The lambda is mutable because Set is called on the captured copy.
    return [background](bool inside) mutable {
        background.Set(inside ? setting_widgets::kHoverBackground : std::string());
    };
}

}  // namespace

// Takes the three states out of the item and keeps no reference to the item itself. telemetryId
// and telemetryModule are not parameters: the caller assigns them afterwards, before the cell is
// added to a view.
BadgeDropdownCell::BadgeDropdownCell(hui::Bind<std::string> labelText, std::vector<hui::Text> entries,
                                     IntSettingItemState& item)
    : label(std::move(labelText)),
      options(std::move(entries)),
      enabled(item.enabled),
      visible(item.visible),
      value(item.value) {}

// Puts the label on the left and the drop-down on the right. Visibility and enabled state are
// applied to the whole row, so label and drop-down hide or grey out together.
hui::View BadgeDropdownCell::Build() {
    auto dropdown = hui::Dropdown(std::string())
                        .select(value)
                        .dropdownSize(hui::Dropdown::settingRow)
                        .accessibilityName(label)
                        .telemetryId(telemetryId)
                        .telemetryModule(telemetryModule)
                        .width(200.f);
    // Entries are added one at a time because their number is known only at run time. Their order
    // gives the index that select(value) works with: for the choices All Messages and Off, a value
    // of 1 selects Off.
    for (const hui::Text& option : options) dropdown.DoOptionArgs(option);
    return hui::HorizontalStack{
        hui::Text(label).color(hui::textStrongerNeutral).typography(hui::Text::body),
        dropdown,
    }
        .alignItems(Layout::Alignment::centred)
        .percentWidth(1.f)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .padding(8.f)
        .onHover(HoverInto(background))
        .background(background)
        .borderRadius(4.f)
        .visible(visible)
        .enabled(enabled);
}

// The visible title and the accessible name are separate parameters because the title ends in an
// open bracket that the counter and the closing bracket complete. A screen reader gets the plain
// name instead. The hover state is passed by reference and belongs to the page, one for each row,
// so that pointing at one row does not colour the other.
hui::View SettingPanelTeamChatBadge::BuildNotifierToggle(hui::Bind<std::string> title,
                                                         hui::Bind<std::string> accessibilityName,
                                                         hui::Bind<unsigned int> count,
                                                         hui::State<std::string>& hoverBackground,
                                                         BoolSettingItemState& item,
                                                         hui::Bind<std::string> accessibilityHelp,
                                                         const std::string& telemetryId,
                                                         hui::TelemetryModule telemetryModule) {
    // The notifier takes an int while the count is unsigned, so the value is converted inside a
    // calculation. That keeps it bound: a changed count reaches the notifier, which a single
    // conversion here would not allow.
    auto label = hui::HorizontalStack{
        hui::Text(std::move(title)).color(hui::textStrongerNeutral).typography(hui::Text::itemTitle).maxWidth(436.f),
        hui::Notifier(hui::Bind<int>(hui::calc([count] { return static_cast<int>(count.Get()); }))).notifierType(hui::Notifier::countInText),
        hui::Text(std::string(")"))
            .color(hui::textStrongerNeutral)
            .typography(hui::Text::itemTitle)
            .padding(6.f, 0.f, 0.f, 0.f),
    };
    // Bound straight to the item's value, so switching it runs the update function that the model
    // installed for that item.
    auto toggle = hui::Toggle(item.value)
                      .toggleSize(hui::Toggle::settingSwitch)
                      .hidden(false)
                      .enabled(item.enabled)
                      .accessibilityName(std::move(accessibilityName))
                      .accessibilityHelp(std::move(accessibilityHelp))
                      .telemetryId(telemetryId)
                      .telemetryModule(telemetryModule);
    // The row hides with its item. The id set at the end is a general one; the page's Build
    // replaces it with the id of the individual setting.
    return hui::HorizontalStack{label, toggle}
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .padding(8.f)
        .onHover(HoverInto(hoverBackground))
        .borderRadius(4.f)
        .visible(item.visible)
        .background(hoverBackground)
        .padding(0.f)
        .borderRadius(4.f)
        .id(setting_widgets::kItemIdPrefix);
}

// Puts together a header with the way back, a box of drop-downs for the sidebar tabs and a box of
// toggles for the counters. Both boxes are filled from tables, so a new row is mainly a new table
// entry.
hui::View SettingPanelTeamChatBadge::Build() {
    CTeamChatSettingDataModel& m = *CTeamChatSettingDataModel::GetInstance();
    CTeamChatPanelViewHelper* helper = CTeamChatPanelViewHelper::GetInstance();

    // The header receives the state that keeps this page on screen, plus the id of the preferences
    // scroll view and the recorded id of the manage-badge button. The first of these ids must
    // match the one set in SettingPanelTeamChatBase::Build.
    AdvancedTitleComponent header(Res("LN_HUIST_Manage_Badge_Settings_819462"), m.showBadgePage);
    header.BindStates(std::string("teamChat.scrollView"), helper->focusIdText);
    header.backButtonId = "teamChat.advanced.back";

    // One list serves all the tab rows. The position is the stored value, 0 for all messages and 1
    // for Off, and the model sends that number to the host, so reordering the entries would change
    // the meaning of saved choices.
    const std::vector<hui::Text> choices = {hui::Text(Res("LN_Notifications_All_Messages_398156")),
                                            hui::Text(Res("Off"))};
    // The item is held by reference, so the drop-down works on the model's own state. The table
    // itself is needed only during this build, since the cells take over what they use.
    struct TabRow {
        const char* labelKey;
        IntSettingItemState& item;
        const char* telemetryId;
    };
    // The rows appear in this order. A further tab needs an item in the model and an event for it
    // in initializeStateHandler as well; without the event, a change would not reach the host.
    const TabRow tabRows[] = {
        {"Chats", m.chatsBadgeItem, "nl8errcf"},
        {"Channels", m.channelsBadgeItem, "u6sbesyz"},
        {"LN_IM_Sidebar_MeetingChats_356324", m.meetingChatsBadgeItem, "4p8yzlsb"},
        {"LN_IM_SharedSpace_Onboarding_Title_678269", m.sharedSpacesBadgeItem, "wul46qy1"},
        {"LN_Apps_Title_230400", m.appsBadgeItem, "68kgxyyr"},
        {"LN_Starred_NewIM", m.starredBadgeItem, "yx019ob4"},
        {"LN_IM_Sidebar_Left_Tab_Folders_856095", m.foldersBadgeItem, "0iap4raf"},
    };
    const std::string tabTitle = Res("LN_ManageTabBadges_860649");
    const std::string tabDescription = Res("LN_CustomizeNotificationDes_860649");
    // The heading is wrapped in a View so that it counts as a child of the box. A lone
    // VerticalStack between the braces could otherwise be taken as the stack to copy.
    hui::VerticalStack tabBox{
        hui::View(hui::VerticalStack{
            hui::Text(tabTitle)
                .color(hui::textStrongerNeutral)
                .typography(hui::Text::bodyLargeBold)
                .borderRadius(4.f)
                .id("setting.item.TeamChatManageTabBadges"),
            hui::Text(tabDescription).color(hui::textNeutral).typography(hui::Text::itemDescription),
        }
            .padding(8.f)),
    };
    for (const TabRow& row : tabRows) {
        BadgeDropdownCell cell(Res(row.labelKey), choices, row.item);
        cell.telemetryId = row.telemetryId;
        // Replaces the cell's default, which is the meeting window's module. It has to be set
        // before the cell is added, because the loop's local cell is gone after this pass.
        cell.telemetryModule = hui::settingsWindowModule;
        tabBox.add(cell);
    }
    tabBox.padding(8.f)
        .borderWidth(1.f)
        .border(hui::borderSubtleNeutral)
        .borderRadius(10.f)
        .percentWidth(1.f)
        .accessibilityGroupName(tabTitle)
        .accessibilityHelp(tabDescription);

    const std::string chatTitle = Res("LN_ManageIndividualBadges_860649");
    const std::string chatDescription = Res("LN_ManageIndividualBadgesDes_860649");
    // The background refers to a member of the page, not to a local, so the hover colour survives
    // the end of this build.
    struct CounterRow {
        const char* labelKey;
        BoolSettingItemState& item;
        hui::State<std::string>& background;
        const char* telemetryId;
        const char* viewId;
    };
    const CounterRow counterRows[] = {
        {"LN_Setting_New_UnreadBadgeForChannels_679428", m.showUnreadChannelsItem, channelsRowBackground, "ax7ctkpc",
         "setting.item.TeamChatShowUnreadChannels"},
        {"LN_Sidebar_DropMenu_Meeting_Chats_Count_AX_String_872483", m.showUnreadMeetingsItem, meetingsRowBackground,
         "b5dods39", "setting.item.TeamChatShowUnreadMeetings"},
    };
    hui::VerticalStack chatBox{
        hui::Text(chatTitle)
            .color(hui::textStrongerNeutral)
            .typography(hui::Text::bodyLargeBold)
            .borderRadius(4.f)
            .id("setting.item.TeamChatManageChatBadges")
            .padding(8.f),
        hui::Text(chatDescription)
            .color(hui::textStrongerNeutral)
            .typography(hui::Text::body)
            .padding(8.f)
            .borderRadius(4.f),
    };
    for (const CounterRow& row : counterRows) {
        const std::string label = Res(row.labelKey);
        // The title gets the opening bracket here and the row adds the rest, so a label X reads "X
        // ( ", the counter 1 and then ")". The count is a fixed sample that shows what the badge
        // looks like, not the number of unread chats. The id at the end takes the place of the
        // general one set in BuildNotifierToggle.
        chatBox.add(BuildNotifierToggle(label + " ( ", label, 1u, row.background, row.item, chatDescription,
                                        row.telemetryId, hui::settingsWindowModule)
                        .id(row.viewId));
    }
    chatBox.padding(8.f)
        .border(hui::borderSubtleNeutral)
        .borderRadius(10.f)
        .borderWidth(1.f)
        .percentWidth(1.f)
        .accessibilityGroupName(chatTitle + " " + chatDescription);

    // A copy for the handler below, sharing its value with the model. When the page disappears,
    // showBadgePage is cleared, so leaving without the header's back button also makes the tab
    // open on the preferences page next time.
    hui::State<bool> shown = m.showBadgePage;
    return hui::ScrollView{
        hui::VerticalStack{hui::View(header).borderRadius(4.f), tabBox, chatBox}
            .spacing(12.f)
            .percentWidth(1.f)
            .padding(16.f, 16.f, 16.f, 40.f),
    }
        .percentWidth(1.f)
        .onDisappear([shown]() mutable { shown.Set(false); })
        .id("teamChat.advanced");
}

// Relies on SettingPanelTeamChat::Build having initialised the model before this page is built; it
// does not do so itself.
hui::View SettingPanelTeamChatDisabled::Build() {
    (void)CTeamChatSettingDataModel::GetInstance();
    return hui::VerticalStack{BuildChatPreferencesGroup()}.percentWidth(1.f);
}

// Offers the same button and event as the preferences page, so blocked users can still be managed
// while team chat is off. The button shows only while blockedUsersVisible is set.
hui::View SettingPanelTeamChatDisabled::BuildChatPreferencesGroup() {
    CTeamChatSettingDataModel& m = *CTeamChatSettingDataModel::GetInstance();
    SettingButtonView blocked(Res("Blocked Users"), Res("LN_Manage_467888"));
    blocked.visible = m.blockedUsersVisible;
    blocked.onClick = [] { HUIClientMgr::NotifyEvent(HUINewSettingEvent(kBadgeEventBlockedUsers)); };
    return hui::VerticalStack{blocked}
        .id("teamChat.disabledView")
        .percentWidth(1.f)
        .padding(8.f)
        .border(hui::borderSubtleNeutral)
        .borderRadius(10.f)
        .borderWidth(1.f)
        .background(std::string(hui::fillDefault))
        .padding(16.f, 16.f, 16.f, 40.f);
}
