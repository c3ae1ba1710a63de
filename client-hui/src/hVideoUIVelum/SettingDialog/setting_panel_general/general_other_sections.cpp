// The general page's assistant, classic Home tab, navigation-bar, Brava,
// presence-status, auto-call and apps sections. Controls only assign the
// bound states; the models write the policies and tell the host. The three
// buttons that act directly refer to nothing of the panel, so a row never
// outlives what its handler uses.
#include <list>
#include <string>
#include <utility>

#include <hUI/controls.h>
#include <hUI/tokens.h>
#include <vekbase/vek_string.h>
#include <vekbiz/policy.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_sections.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/setting_panel_general_fields.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

// Sent without a value by the three buttons on this page that ask the host to act. The numbers
// have to agree with the host's settings events.
constexpr int kEventClearAppsData = 2;
constexpr int kEventResetNavigationBar = 3;
constexpr int kEventManageBrava = 24;

// The setting that the navigation-bar reset overwrites with an empty string.
constexpr hpref::hPolicyId kNavigationBarPolicy = 95;

// A free function, so the click handlers can call it without capturing anything.
void SendEvent(int event) { HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(event)); }

using hres::Res;

}  // namespace

namespace general_page {

// Fills the first "%@" of a translated text. A text without one comes back unchanged, so a
// translation that lacks the placeholder still gives a usable string, though without the argument.
std::string ReplaceFirstPlaceholder(const std::string& text, const std::string& arg) {
    const std::size_t at = text.find("%@");
    if (at == std::string::npos) return text;
    std::string out = text;
    // Two characters are replaced, the length of "%@". "About %@" with "Calls" becomes "About
    // Calls", and in "%@ and %@" the second placeholder stays. The argument is inserted as it is,
    // so a "%@" inside it is not replaced in turn.
    out.replace(at, 2, arg);
    return out;
}

}  // namespace general_page

// One card with the meeting toggle and the phone toggle, the latter with a dependent checkbox.
// Three levels of visibility are nested here: the whole section, the phone group and the checkbox
// row.
hui::View SettingPanelGeneral::GetHalvoAssistantView() {
    CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();
    const std::string title = Res("LN_PowerUser_Setting_Title_288130");

    SettingToggleView meeting(Res("LN_HUIST_Use_Halvo_Assistant_Meeting_819462"));
    meeting.tooltip = Res("LN_HUIST_Show_A_Desktop_Widget_Meeting_819462");
    meeting.telemetryId = "634bqc0d";
    meeting.telemetryModule = hui::settingsWindowModule;
    // Binds the toggle to the model's item, so switching it changes the model directly and no
    // click handler is needed here.
    meeting.BindItemStates(model->meetingAssistantItem);

    SettingToggleView phone(Res("LN_HUIST_Use_Halvo_Assistant_Phone_819462"));
    phone.tooltip = Res("LN_HUIST_Show_A_Desktop_Widget_Features_819462");
    phone.telemetryId = "82dego7q";
    phone.telemetryModule = hui::settingsWindowModule;
    phone.BindItemStates(model->phoneAssistantItem);

    // Used as the checkbox label and again inside the information icon's accessible name, where
    // ReplaceFirstPlaceholder puts it at the place the translation chooses.
    const std::string hideText = Res("LN_PowerUser_Setting_Phone_Hide_Title_760833");
    // The row shows while the phone toggle is on, since its visibility is bound to the toggle's
    // value. The checkbox alone carries the enabled state, and forceEnabled keeps the information
    // icon usable, so the explanation can still be read when the checkbox is locked.
    hui::View hideRow =
        hui::HorizontalStack{
            hui::Checkbox(model->hidePhoneAssistantCheckbox.status, hideText)
                .enabled(model->hidePhoneAssistantCheckbox.enabled)
                .telemetryId("x6iyzvu6")
                .telemetryModule(hui::settingsWindowModule),
            hui::IconButton(hui::IconButton::kInformationIcon)
                .style(hui::IconButton::pageIcon)
                .buttonSize(hui::IconButton::pageIconSize)
                .popover(BuildPopoverTextView(Res("LN_PowerUser_Setting_Phone_Hide_Description_760833")))
                .forceEnabled()
                .accessibilityName(general_page::ReplaceFirstPlaceholder(
                    CSettingComponentString::GetInstance()->learnMoreAboutText, hideText)),
        }
            .spacing(4)
            .alignItems(Layout::Alignment::centred)
            .padding(24, 0, 0, 8)
            .visible(model->phoneAssistantItem.value);

    // Grouping ties the checkbox row to the toggle's own visibility. With the item visible but
    // switched off, just the toggle remains; with the item not visible, both are gone even if its
    // value is true.
    hui::View phoneGroup = hui::VerticalStack{phone, hideRow}.visible(model->phoneAssistantItem.visible);

    return general_page::Section(general_page::SectionHeading(title, "setting.item."),
                                 {general_page::SectionCard({meeting, phoneGroup}).accessibilityGroupName(title)})
        .id("general.assistantView")
        .visible(model->assistantVisible);
}

// A bare card without a heading or a visibility state, so whether it appears is up to the caller.
// The title is a fixed English text and not a resource key.
hui::View SettingPanelGeneral::GetFallbackToNativeHomeView() {
    CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();
    SettingToggleView classicHome("Revert to classic Home tab");
    // Only the switch position is bound; the other properties of the toggle keep their defaults.
    classicHome.on = model->classicHomeTab;
    return general_page::SectionCard({classicHome});
}

// Combines the reset button with the memory-saver block. The section's visibility comes from the
// general model, the memory-saver states from the view helper.
hui::View SettingPanelGeneral::GetNavigationBarView() {
    CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();
    CGeneralPanelViewHelper* helper = CGeneralPanelViewHelper::GetInstance();
    const std::string title = Res("LN_HUIST_Navigation_Bar_819462");

    SettingButtonView reset(hui::Bind<std::string>(Res("LN_HUIST_Reset_Halvo_Suite_819462")),
                            hui::Bind<std::string>(std::string()),
                            hui::Bind<std::string>(Res("LN_Group_Setting_Reset_Button_19895")));
    reset.idIsFull = true;
    reset.ignoreSelfText = true;
    reset.telemetryId = "o28y6dgf";
    reset.telemetryModule = hui::settingsWindowModule;
    reset.onClick = [] {
        // The host rebuilds the bar from the cleared layout once it is told.
        Vek::UpdateUserSettingAsString(kNavigationBarPolicy, Vek::CStringT<char>(""), 1, nullptr);
        // Sent after the setting is written. In the reverse order the host could still read the
        // old layout and rebuild the same bar.
        SendEvent(kEventResetNavigationBar);
    };

    SettingToggleView memorySaver(hui::Bind<std::string>(Res("LN_HUI_Memory_Saver_1142470")),
                                  hui::Bind<std::string>(std::string()));
    memorySaver.telemetryId = "ubcqraqv";
    memorySaver.telemetryModule = hui::settingsWindowModule;
    memorySaver.BindItemStates(helper->memorySaverItem);

    const std::string optimizationText = Res("LN_HUI_Optimization_Preference_1142470");
    // Makes one choice of the optimization group. It captures the text by reference, which holds
    // because it is called just while this function runs; the group's title becomes the accessible
    // name, so a choice is heard together with what it belongs to.
    auto choice = [&optimizationText](const char* key, int value, const char* telemetry) -> hui::View {
        return hui::RadioButton(Res(key), value)
            .telemetryId(telemetry)
            .accessibilityName(optimizationText)
            .maxWidth(hui::kUnbounded);
    };
    // The choice is stored as 0, 1 or 2 in optimizationItem.value, so picking the balanced one
    // stores 1. The numbers are part of the stored setting, while the order on screen comes from
    // the list.
    hui::View optimization =
        hui::RadioButtonGroup(helper->optimizationItem.value,
                              {choice("LN_HUI_Shorter_Tab_Load_1142470", 0, "49ic0r50"),
                               choice("LN_HUI_Balanced_1142470", 1, "frzwlkbz"),
                               choice("LN_HUI_Faster_Performance_1142470", 2, "flwngazl")})
            .enabled(helper->optimizationItem.enabled)
            .maxWidth(hui::kUnbounded)
            .visible(helper->optimizationVisible);

    // The title and the choices are separate children and both carry optimizationVisible; with it
    // on one of them alone, a title without choices or choices without a title could be left.
    // memorySaverAvailable hides the whole block and leaves the reset button.
    hui::View memorySaverBlock =
        hui::VerticalStack{
            memorySaver,
            hui::Text(optimizationText)
                .typography(hui::Text::itemTitle)
                .color(hui::textStrongerNeutral)
                .visible(helper->optimizationVisible),
            optimization,
        }
            .visible(helper->memorySaverAvailable);

    return general_page::Section(general_page::SectionHeading(title, "setting.item."),
                                 {general_page::SectionCard({reset, memorySaverBlock}).accessibilityGroupName(title)})
        .visible(model->navigationBarVisible);
}

// A section with a single button. The click just sends an event, and what follows is up to the
// host.
hui::View SettingPanelGeneral::GetBravaView() {
    CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();
    const std::string title = Res("LN_BVA_1082856");

    SettingButtonView manage(hui::Bind<std::string>(Res("LN_BVA_Set_Up_1082856")),
                             hui::Bind<std::string>(std::string()),
                             hui::Bind<std::string>(Res("LN_BVA_Manage_1082856")));
    manage.tooltip = model->bravaLockedTooltip;
    manage.idIsFull = true;
    manage.ignoreSelfText = true;
    manage.telemetryId = "13lhohtx";
    manage.telemetryModule = hui::settingsWindowModule;
    manage.onClick = [] { SendEvent(kEventManageBrava); };

    // The enabled state is applied to the section, so a locked feature dims the heading and the
    // row together. The auto-call section differs in this and disables just its switch.
    return general_page::Section(general_page::SectionHeading(title, "setting.item."),
                                 {general_page::SectionCard({manage}).accessibilityGroupName(title)})
        .visible(model->bravaVisible)
        .enabled(model->bravaEnabled);
}

// The states come from the team-chat model and not from the general one, so a change made here is
// a change to the team-chat settings.
hui::View SettingPanelGeneral::GetPresenceStatusView() {
    CTeamChatSettingDataModel* chat = CTeamChatSettingDataModel::GetInstance();
    const std::string title = Res("LN_HUIST_Presence_Status_819462");
    const std::string toggleTitle = Res("LN_HUIST_Change_Status_To_819462");

    // The minute word comes from the table; it is appended, never used as a
    // format, so a "%" in a translation prints as it is.
    const std::string minutes = Res("LN_minutes_NewIM");
    // The selection is kept as an index into this list and not as minutes: index 0 is 2 minutes,
    // index 3 is 15 and index 5 is 60. Inserting or reordering entries would change the meaning of
    // an index already stored.
    std::list<std::string> items;
    for (const char* n : {"2", "5", "10", "15", "30", "60"}) items.push_back(std::string(n) + " " + minutes);

    SettingToggleView away(toggleTitle);
    away.telemetryId = "ac2vl0pe";
    away.telemetryModule = hui::settingsWindowModule;
    away.idIsFull = true;
    // Despite its name, changeStatusEnabled is the position of the switch. Whether the switch can
    // be operated is decided by presenceStatusEnabled.
    away.on = chat->changeStatusEnabled;
    away.enabled = chat->presenceStatusEnabled;

    // Usable while the toggle above is on, because both are bound to changeStatusEnabled. Its
    // visible label is empty, so the toggle's title is given as the accessible name; without it a
    // screen reader would have no name for the list.
    hui::View inactivity = hui::Dropdown(hui::Bind<std::string>(std::string()))
                               .option(items)
                               .select(chat->changeStatusMinutesIndex)
                               .dropdownSize(hui::Dropdown::panelRow)
                               .width(240.f)
                               .accessibilityName(toggleTitle)
                               .telemetryId("ins8o0xf")
                               .telemetryModule(hui::settingsWindowModule)
                               .enabled(chat->changeStatusEnabled);

    // The whole section follows the team-chat model's visibility state, so the heading, toggle and
    // list come and go together.
    return general_page::Section(general_page::SectionHeading(title, "setting.item.PresenceStatus"),
                                 {general_page::SectionCard({away, inactivity}).accessibilityGroupName(title)})
        .visible(chat->presenceStatusVisible);
}

hui::View SettingPanelGeneral::GetScheduleMeetingView() {
    CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();
    const std::string title = Res("LN_Auto_Call_725658");

    // A locked option keeps its row active; only the switch is disabled and
    // the information icon says why.
    SettingToggleView autoCall(hui::Bind<std::string>(Res("LN_Enable_Auto_Call_725658")),
                               hui::Bind<std::string>(std::string()));
    autoCall.telemetryId = "rd884g3g";
    autoCall.telemetryModule = hui::settingsWindowModule;
    // The item's states are assigned one by one here and not through BindItemStates, because its
    // enabled state has to go to the switch alone and not to the row.
    autoCall.on = model->autoCallItem.value;
    autoCall.visible = model->autoCallItem.visible;
    autoCall.Extra().toggleEnabled = model->autoCallItem.enabled;
    // The tip's text and the visibility of its icon are kept by the panel, apart from the model's
    // item, so both have to be updated when the lock changes.
    autoCall.tooltip = autoCallTip;
    autoCall.Extra().infoIconVisible = autoCallTipVisible;

    // The item's visible state is repeated on the section. On the row alone it would leave the
    // heading above an empty card.
    return general_page::Section(general_page::SectionHeading(title, std::string()),
                                 {general_page::SectionCard({autoCall}).accessibilityGroupName(title)})
        .visible(model->autoCallItem.visible);
}

// A button that clears local app data, with a note below it. The note's text and visibility are
// held by the model and can change while the page is open.
hui::View SettingPanelGeneral::GetHalvoAppsView() {
    CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();
    const std::string title = Res("LN_Apps_AccessLabel_263987");

    SettingButtonView clear(hui::Bind<std::string>(Res("LN_HUIST_Clear_Local_Halvo_App_Data_819462")),
                            hui::Bind<std::string>(std::string()),
                            hui::Bind<std::string>(Res("LN_AU_Clear_484710")));
    clear.tooltip = Res("LN_Setting_Privacy_Help_Tip_271585");
    // The note is drawn as a separate text below the row, so it is also given to the button as
    // extra help and can be heard when focus is on the button. Both uses take the same model
    // value.
    clear.accessibilityExtraHelp = model->halvoAppsNote;
    clear.ignoreSelfText = true;
    clear.telemetryId = "498aw6rv";
    clear.telemetryModule = hui::settingsWindowModule;
    // Nothing is deleted here; the host does the clearing when it receives the event.
    clear.onClick = [] { SendEvent(kEventClearAppsData); };

    // Has its own visibility state, so the button can stand without a note.
    hui::View note = hui::Text(model->halvoAppsNote)
                         .color(hui::textNeutral)
                         .typography(hui::Text::itemDescription)
                         .padding(8, 4, 8, 4)
                         .visible(model->halvoAppsNoteVisible);

    // Hides the button and the note together, so halvoAppsNoteVisible matters just while the
    // section itself is shown.
    return general_page::Section(general_page::SectionHeading(title, "setting.item.HalvoApps"),
                                 {general_page::SectionCard({clear, note}).accessibilityGroupName(title)})
        .visible(model->halvoAppsVisible);
}
