/*
 * Builds the sections of the phone settings page from the phone model and the view helper, and
 * turns clicks into host events, model calls or dialogs. A Build loads its texts, makes rows with
 * the shared title and card helpers and binds them to model state, so later changes reach the rows
 * through the bindings. The emergency address, business hours and delegation views also derive
 * states of their own: they compute them at the start of Build and register a callback that
 * computes them again when a source changes. Those callbacks capture this, so the view has to
 * outlive them.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_sections.h"

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_call_me_on_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_panel_phone_call_control.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_dropdown_view.h"
#include "hVideoUIVelum/SettingDialog/setting_policy_access.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

constexpr int kBlocklistEntryEvent = 129;

}  // namespace

namespace {

// Event numbers are cast to HUINewSettingEvent without a check, so each must equal the enum value
// the receiver handles; a changed number still compiles.
constexpr int kEmergencyAddOrUpdateEvent = 80;
constexpr int kEmergencyUpdateEvent = 99;
constexpr int kEmergencyConfirmEvent = 100;
constexpr int kEmergencyAddedEvent = 101;
constexpr int kCallControlManageEvent = 87;
constexpr int kReportProblemEvent = 107;
constexpr int kWebRtcControlEvent = 108;
constexpr int kRingtoneSetupEvent = 110;
constexpr int kLocationStatusLinkEvent = 111;
constexpr int kDelegationSettingsEvent = 119;
constexpr int kRestorePreviousVersionEvent = 120;
constexpr int kUpdateLatestVersionEvent = 121;
constexpr int kPhoneVersionCopyEvent = 249;
// Hides the problem report button.
constexpr hpref::hPolicyId kHideReportProblemPolicy = 119;

const std::string kSectionsStrong = hui::textStrongerNeutral;
const std::string kNeutral = hui::textNeutral;

// For events without data; SendText is the form that carries a string.
void SendEvent(int event) { HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(event)); }

void SendText(int event, const std::string& value) {
    HUIClientSettingEventParam param;
    param.event = static_cast<HUINewSettingEvent>(event);
    // The text is wrapped as Vek::CStringT, not as std::string, so a receiver has to ask the any
    // for that type.
    param.value = hui::any(Vek::CStringT<char>(value));
    HUIClientMgr::NotifyEvent(param);
}

// The link handlers of the page ignore where the link points.
std::function<void(hui::Link::DestType, const std::string&)> LinkSends(int event) {
    return [event](hui::Link::DestType, const std::string&) { SendEvent(event); };
}

// A translation's first placeholder replaced as plain text; a template without
// it is used as given.
std::string ReplaceFirst(std::string pattern, const std::string& placeholder, const std::string& value) {
    // With "Copy %@" and "6.1" the result is "Copy 6.1". The value goes in as it is, so a
    // placeholder inside it is not replaced again.
    const auto at = pattern.find(placeholder);
    if (at != std::string::npos) pattern.replace(at, placeholder.size(), value);
    return pattern;
}

// Returns the text builder rather than a finished view, so that callers can still chain an id onto
// it.
hui::Text SectionTitle(const std::string& text) {
    return hui::Text(text).typography(hui::Text::display3).color(kSectionsStrong).borderRadius(4);
}

// Returns the stack itself, so a section can add its own group name, visibility, background or id
// to the shared frame.
hui::VerticalStack SectionCard(std::vector<hui::View> rows) {
    return hui::VerticalStack(std::move(rows))
        .padding(8)
        .border(std::string(hui::borderSubtleNeutral))
        .borderWidth(1)
        .borderRadius(10)
        .percentWidth(1.f);
}

// Takes a binding so that the popover can follow model text, as for the emergency address; a fixed
// string, as in the fax tab section, works too.
hui::IconButton InformationButton(hui::Bind<std::string> popoverText) {
    return hui::IconButton(hui::IconButton::kInformationIcon).style(hui::IconButton::pageIcon).buttonSize(hui::IconButton::pageIconSize).popover(BuildPopoverTextView(std::move(popoverText)));
}

// Shared by the delegation link and the set-up button, which must lead to the same place.
void OpenDelegationSettings() { SendEvent(kDelegationSettingsEvent); }

}  // namespace

SettingPhoneEmergAddrView::SettingPhoneEmergAddrView(Bindings bindings, hui::State<std::string> addressAccessibilityName)
    : b_(std::move(bindings)), addressAccessibilityName_(std::move(addressAccessibilityName)) {}

// Each flag builds on the ones before it, so the order of the lines matters. If just
// confirmVisible is true, rows 1, 2, 3 and 4 and the section flag all become true. If just
// statusShown is true, row 4 alone does, and the section flag stays false.
void SettingPhoneEmergAddrView::UpdateDerivedVisibility() {
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    // Row 1 holds the update and confirm links side by side; it is needed as soon as one of them
    // shows.
    helper->emergencyRow1Flag.Set(b_.updateVisible.Get() || b_.confirmVisible.Get());
    helper->emergencyRow2Flag.Set(b_.addOrUpdateVisible.Get() || helper->emergencyRow1Flag.Get() || b_.addedVisible.Get());
    // The address block is needed for a text or for a link; with an address and no links, row 2
    // stays off while this is on.
    helper->emergencyRow3Flag.Set(b_.addressShown.Get() || b_.detailShown.Get() || helper->emergencyRow2Flag.Get());
    helper->emergencyRow4Flag.Set(b_.statusShown.Get() || helper->emergencyRow3Flag.Get());
    // Loading counts here and in no row: while it is the sole flag set, the section flag is on and
    // the block with the address lines stays hidden.
    helper->emergencyAddressSectionFlag.Set(b_.loading.Get() || helper->emergencyRow3Flag.Get());
}

void SettingPhoneEmergAddrView::UpdateAccessibilityName() {
    static const std::string title = hResString::LoadResString("LN_HUIST_Emergency_Address_819462");
    // Title and status are joined by one space, for example "Emergency address Confirmed" when
    // those are the two texts.
    addressAccessibilityName_.Set(title + " " + b_.statusText.Get());
}

// Derived flags are computed before the layout is put together, and the same functions are then
// registered for later changes, so the first display and the updates follow one rule.
hui::View SettingPhoneEmergAddrView::Build() {
    static const std::string title = hResString::LoadResString("LN_HUIST_Emergency_Address_819462");
    static const std::string addOrUpdate = hResString::LoadResString("LN_HUIST_Add_Or_Update_819462");
    static const std::string update = hResString::LoadResString("LN_Interpretation_Update_73504");
    static const std::string confirm = hResString::LoadResString("LN_Reset_Confirm_Button_Title_19895");
    static const std::string added = hResString::LoadResString("LN_Phone_EmergencyAddress_UpdateView_Added_230418");
    auto* model = CPhoneSettingDataModel::GetInstance();
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();

    helper->BuildEmergencyAddressLabelText();
    UpdateDerivedVisibility();
    // The list holds pointers, so the callback is set on the members of b_ and not on copies. A
    // change of any one flag recomputes the whole chain, because the later flags depend on the
    // earlier ones.
    for (hui::Bind<bool>* flag : {&b_.loading, &b_.statusShown, &b_.addressShown, &b_.detailShown,
                                  &b_.addOrUpdateVisible, &b_.updateVisible, &b_.confirmVisible, &b_.addedVisible}) {
        flag->SetUpdate(nullptr);  // one function per flag, however often this copy builds
        flag->SetUpdate([this] { UpdateDerivedVisibility(); });
    }
    UpdateAccessibilityName();
    b_.statusText.SetUpdate(nullptr);
    b_.statusText.SetUpdate([this] { UpdateAccessibilityName(); });

    // The four links differ in text, record, visibility and event. A link's enabled state comes
    // from the model's record, while its visibility comes from the bindings that also feed the
    // derived flags.
    const auto link = [](const std::string& text, BoolSettingItemState& record, hui::Bind<bool> visible, int event) {
        return hui::Link(text).typography(hui::Text::itemTitle).enabled(record.enabled).visible(std::move(visible)).onLinkClicked(
            LinkSends(event));
    };
    // Badge and information button share the stack tied to statusShown, so the button needs two
    // flags: this one and the helper's summary flag.
    auto header = hui::HorizontalStack(
                      {hui::Text(title).typography(hui::Text::bodyLargeBold).color(kSectionsStrong).id("setting.item.").borderRadius(4),
                       hui::HorizontalStack({hui::Badge(b_.statusText).badgeStyle(hui::Badge::plainBadge),
                                             InformationButton(model->emergencyAddressSummary)
                                                 .visible(helper->hasEmergencyAddressSummary)
                                                 .accessibilityName(helper->emergencyAddressAccessibilityText)
                                                 .forceEnabled()})
                           .alignItems(Layout::Alignment::centred)
                           .visible(b_.statusShown)})
                      .spacing(8)
                      .alignItems(Layout::Alignment::centred);
    auto spinner = hui::VerticalStack({hui::Loading().prop(hui::props::kLoadingSize, 2).height(16.f).visible(b_.loading)});
    // The record numbers do not follow the order on screen: add-or-update uses record 3, update 1,
    // confirm 2 and added 4. Keep each record with its text, flag and event when links are moved.
    auto links = hui::VerticalStack(
                     {link(addOrUpdate, model->emergencyAddressRow3Item, b_.addOrUpdateVisible, kEmergencyAddOrUpdateEvent),
                      hui::HorizontalStack({link(update, model->emergencyAddressRow1Item, b_.updateVisible, kEmergencyUpdateEvent),
                                            link(confirm, model->emergencyAddressRow2Item, b_.confirmVisible,
                                                 kEmergencyConfirmEvent)})
                          .spacing(16)
                          .visible(helper->emergencyRow1Flag),
                      link(added, model->emergencyAddressRow4Item, b_.addedVisible, kEmergencyAddedEvent)})
                     .visible(helper->emergencyRow2Flag);
    // Both lines carry the name made from title and status, and are made focusable so that a
    // screen reader user can stop on plain text.
    auto details = hui::VerticalStack({hui::Text(model->emergencyAddressText)
                                           .typography(hui::Text::itemTitle)
                                           .color(kSectionsStrong)
                                           .visible(b_.addressShown)
                                           .accessibilityName(addressAccessibilityName_)
                                           .forceFocusable(),
                                       hui::Text(model->emergencyAddressUpdate.text)
                                           .typography(hui::Text::itemTitle)
                                           .color(kNeutral)
                                           .visible(b_.detailShown)
                                           .accessibilityName(addressAccessibilityName_)
                                           .forceFocusable(),
                                       links})
                       .spacing(4)
                       .visible(helper->emergencyRow3Flag);
    // Row 4 is also true for a status without address lines; the inner column then stays hidden by
    // row 3 while this outer one is kept.
    auto detailBlock = hui::VerticalStack({hui::View(details)}).spacing(8).visible(helper->emergencyRow4Flag);
    return hui::VerticalStack({header, spinner, detailBlock})
        .spacing(4)
        .percentWidth(1.f)
        .padding(8)
        .id("setting.item.PhoneEmergencyAddress");
}

// The switch works on the model's location record; the status line below it has its own flags in
// the model and the view helper, so one can show without the other.
hui::View SettingPhoneLocationView::Build() {
    static const std::string title = hResString::LoadResString("LN_UserInfo_Location_109007");
    static const std::string toggleTitle = hResString::LoadResString("LN_HUIST_Location_Permission_819462");
    auto* model = CPhoneSettingDataModel::GetInstance();
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();

    // The description and the information button follow view-helper flags
    // that only the host may set, so both stay hidden on their own.
    hui::Bind<std::string> description(hui::calc([] {
        // Both singletons are looked up inside the function, so it captures nothing and reads the
        // current flag and text when it runs; with the flag off the description is empty.
        return CNewSettingPanelPhoneViewHelper::GetInstance()->locationToggleFlag2.Get()
                   ? CPhoneSettingDataModel::GetInstance()->locationText1.Get()
                   : std::string();
    }));
    SettingToggleView toggle(toggleTitle, description);
    toggle.BindItemStates(model->locationItem);
    toggle.tooltip = model->locationText2;
    // The helper's flag decides whether the icon shows; the text set above is there either way.
    toggle.Extra().infoIconVisible = helper->locationToggleFlag1;
    toggle.id = "PhoneLocationPermission";
    toggle.telemetryId = "569ssat7";
    toggle.telemetryModule = hui::settingsWindowModule;

    // Text, link, spinner and notice each follow their own model flag, so several can show side by
    // side. The helper's section flag on the whole row overrides them all when it is off.
    auto status = hui::HorizontalStack(
                      {hui::Text(model->locationText3).color(kNeutral).typography(hui::Text::itemDescription).visible(model->locationFlag1),
                       hui::Link(model->locationText4)
                           .typography(hui::Text::itemDescription)
                           .visible(model->locationFlag2)
                           .onLinkClicked(LinkSends(kLocationStatusLinkEvent)),
                       hui::Loading().prop(hui::props::kLoadingSize, 2).size(16.f, 16.f).visible(model->locationFlag3),
                       hui::IconButton("NewUI_InfoHelp.png")
                           .style(hui::IconButton::pageIcon)
                           .buttonSize(hui::IconButton::pageIconSize)
                           .popover(BuildPopoverTextView(model->locationNotice.text))
                           .visible(model->locationNotice.flag)})
                      .alignItems(Layout::Alignment::centred)
                      .spacing(4)
                      .padding(8)
                      .visible(helper->locationSectionFlag)
                      .id("setting.item.PhoneLocationStatus");
    return hui::VerticalStack({hui::Text(title).typography(hui::Text::sectionTitle).color(kSectionsStrong).padding(8), toggle, status})
        .accessibilityGroupName(title)
        .percentWidth(1.f)
        .id("setting.item.PhoneLocation");
}

SettingPhoneBusinessHoursView::SettingPhoneBusinessHoursView(hui::State<std::string> background,
                                                             hui::Bind<std::vector<hui::any>> summary,
                                                             hui::State<std::string> accessibilityDescription,
                                                             hui::State<std::string> accessibilityHelp)
    : background_(std::move(background)),
      summary_(std::move(summary)),
      accessibilityDescription_(std::move(accessibilityDescription)),
      accessibilityHelp_(std::move(accessibilityHelp)) {}

namespace {

const std::string& BusinessHoursTitle() {
    // Loaded at the first call and kept for the rest of the run. The spoken description and
    // Build's heading both take it from here, so they cannot differ.
    static const std::string title = hResString::LoadResString("LN_HUIST_Business_Hours_917148");
    return title;
}

}  // namespace

// The lines are joined into one help text for the Manage button: "Mon 9-5" and "Tue 9-5" become
// "Mon 9-5 Tue 9-5". An empty summary gives an empty help text, and the description is the title
// in both cases.
void SettingPhoneBusinessHoursView::UpdateAccessibilityTexts() {
    std::string help;
    const auto& lines = summary_.Get();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) help += ' ';
        help += lines[i].value_or(std::string());
    }
    accessibilityDescription_.Set(BusinessHoursTitle());
    accessibilityHelp_.Set(help);
}

hui::View SettingPhoneBusinessHoursView::Build() {
    static const std::string manage = hResString::LoadResString("LN_Manage_19946");
    const std::string& title = BusinessHoursTitle();
    // The button reads these two states, so they are filled before it is built; the callback
    // refreshes them when the summary changes.
    UpdateAccessibilityTexts();
    summary_.SetUpdate([this] { UpdateAccessibilityTexts(); });

    // The loop is bound to the summary itself, so the visible lines need no callback; the callback
    // above serves the spoken texts.
    auto texts = hui::VerticalStack(
        {hui::Text(title).typography(hui::Text::body).color(std::string(hui::textStrongerNeutral)).borderRadius(4).id("setting.item."),
         hui::Loop(hui::TypedListModel<hui::any>(summary_), [](const hui::any& line) {
             return hui::Text(line.value_or(std::string())).typography(hui::Text::itemDescription).color(std::string(hui::textNeutral));
         })});
    auto button = hui::BasicButton(manage)
                      .style(hui::BasicButton::secondary)
                      .buttonSize(hui::BasicButton::dialogButton)
                      .alignment(Layout::Alignment::centred)
                      .telemetryId("x0q0hy7o")
                      .telemetryModule(hui::settingsWindowModule)
                      .accessibilityDescription(accessibilityDescription_)
                      .accessibilityHelp(accessibilityHelp_)
                      .id("setting.item.PhoneBusinessHoursManage")
                      .onClick([] {
                          CPhoneSettingDataModel::GetInstance()->NotifyPopupDialog(hui::kDialogBusinessHours,
                                                                                   DialogData{1, 0});
                      });
    // The hover handler gets its own copy of the state and so does not depend on this view's
    // address. It is declared mutable because Set is called on the copy.
    hui::State<std::string> background = background_;
    return hui::HorizontalStack({texts, button})
        .accessibilityGroupName(title)
        .percentWidth(1.0f)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .padding(8)
        .background(background_)
        .onHover([background](bool inside) mutable {
            background.Set(inside ? setting_widgets::kHoverBackground : std::string());
        })
        .enabled(CPhoneSettingDataModel::GetInstance()->sipOptionWord2Bit16)
        .id("setting.item.PhoneBusinessHours");
}

std::string LoadPhoneAudioSettingsTitle() { return hResString::LoadResString("LN_HUIST_Phone_Audio_Settings_1196732"); }

hui::View SettingPhoneRingtoneSetupView::Build() {
    static const std::string title = hResString::LoadResString("LN_Audio_Setting_Ringtones_Title_353886");
    static const std::string rowTitle = hResString::LoadResString("LN_HUIST_Set_Up_Ringtones_819462");
    static const std::string button = hResString::LoadResString("LN_HUIST_Set_Up_819462");
    // The two-argument form takes title and button text; the three-argument form used in other
    // sections puts a description between them.
    SettingButtonView row(rowTitle, button);
    // Marks the id as complete: it already has the "setting.item." prefix, which the short ids of
    // other rows, such as "PhoneFaxTabToggle", do not have.
    row.idIsFull = true;
    row.id = "setting.item.PhoneRingtoneSetUp";
    row.telemetryId = "1cm6pvii";
    row.telemetryModule = hui::settingsWindowModule;
    row.onClick = [] { SendEvent(kRingtoneSetupEvent); };
    return hui::VerticalStack({hui::Text(title).typography(hui::Text::display3).color(kSectionsStrong),
                               SectionCard({row}).accessibilityGroupName(title)})
        .spacing(12)
        .id("phone.ringtoneView");
}

// The texts are loaded on each build here, not kept in statics, so a rebuild picks up whatever the
// resources then return.
hui::View SettingPhoneTabManagement::Build() {
    const std::string title = hResString::LoadResString("LN_Phone_Setting_Fax_Tab_Managemen_1013632");
    const std::string popover = hResString::LoadResString("LN_Phone_Setting_Fax_Tab_Managemen_Popover_1013632");
    const std::string toggleTitle = hResString::LoadResString("LN_Phone_Setting_Fax_Tab_Managemen_Title_1013632");
    const std::string infoName =
        setting_widgets::LearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, title);
    SettingToggleView toggle(toggleTitle);
    toggle.BindItemStates(CPhoneSettingDataModel::GetInstance()->faxTabItem);
    toggle.id = "PhoneFaxTabToggle";
    toggle.telemetryId = "qtzrljd1";
    toggle.telemetryModule = hui::settingsWindowModule;
    auto header = hui::HorizontalStack({SectionTitle(title).id("setting.item."),
                                        InformationButton(popover).accessibilityName(infoName),
                                        hui::Badge().badgeStyle(hui::Badge::newBadge)})
                      .spacing(4)
                      .alignItems(Layout::Alignment::centred);
    return hui::VerticalStack({header, SectionCard({toggle})}).spacing(12).id("setting.item.PhoneFaxTab");
}

// Unlike the ringtone row, the click goes to the model, which is asked to enter the audio page; no
// event is sent from here.
hui::View SettingPhoneAudioEntryView::Build() {
    SettingButtonView row(hResString::LoadResString("LN_HUIST_Edit_Phone_Audio_Settings_1196732"),
                          hResString::LoadResString("Edit"));
    row.idIsFull = true;
    row.id = "setting.item.PhoneAudioManage";
    row.onClick = [] { CPhoneSettingDataModel::GetInstance()->EnterPhoneAudioSettingsPage(); };
    return hui::VerticalStack({hui::Text(LoadPhoneAudioSettingsTitle()).typography(hui::Text::display3).color(kSectionsStrong),
                               SectionCard({row})})
        .spacing(12)
        .id("setting.item.PhoneAudio");
}

// Puts the calling preferences into one card. The rows get their state in three ways: through a
// model binding passed to the constructor, through BindItemStates with a model record, or, for the
// language, translation and auto-answer drop-downs, inside their own views.
hui::View SettingPhoneCallRefView::Build() {
    static const std::string header = hResString::LoadResString("LN_HUIST_Calling_Preferences_819462");
    static const std::string clickToDialTitle = hResString::LoadResString("LN_HUIST_Click_To_Dial_Default_App_917148");
    static const std::string clickToDialHelp = hResString::LoadResString("LN_HUIST_Click_To_Dial_Help_Description_917148");
    static const std::string languageTitle = hResString::LoadResString("LN_HUIST_Default_Language_917148");
    static const std::string languageHelp = hResString::LoadResString("LN_Phone_Setting_Default_Language_Help_819592");
    static const std::string translationTitle = hResString::LoadResString("LN_HUIST_Preferred_Translation_Language_1048759");
    static const std::string translationHelp =
        hResString::LoadResString("LN_HUIST_Preferred_Translation_Language_Help_1048759");
    static const std::string callControlTitle = hResString::LoadResString("LN_HUIST_Call_Control_Actions_819462");
    static const std::string callControlInfo = hResString::LoadResString("LN_HUIST_Configure_Your_Desk_819462");
    static const std::string manage = hResString::LoadResString("LN_Manage_467888");
    static const std::string launchTitle = hResString::LoadResString("LN_Setting_Phone_Launch_External_App_Or_URL_211266");
    static const std::string launchInfo = hResString::LoadResString("LN_HUIST_Open_A_Webpage_819462");
    static const std::string hideOutgoingTitle = hResString::LoadResString("LN_HUIST_Hide_Outgoing_Calls_819462");
    static const std::string autoStartLiveTitle = hResString::LoadResString("LN_HUIST_Automatically_Start_Live_819462");
    static const std::string myNotesTitle = hResString::LoadResString("LN_HUIST_Auto_Start_My_Notes_819462");
    auto* model = CPhoneSettingDataModel::GetInstance();

    SettingPhoneDropDownView clickToDial(true, clickToDialTitle, clickToDialHelp, model->clickToDialAppInfos, hui::Text::itemTitle);
    clickToDial.telemetryId = "m2cq0t6y";
    clickToDial.telemetryModule = hui::settingsWindowModule;
    SettingPhoneTranscriptionDropDownView language(languageTitle, languageHelp, "r713go7d");
    // Needed because the language and translation views default to the meeting window's module;
    // without this line and the matching one below, their telemetry would carry that module.
    language.telemetryModule = hui::settingsWindowModule;
    SettingPhoneTranslationDropDownView translation(translationTitle, translationHelp, "dfixt4am");
    translation.telemetryModule = hui::settingsWindowModule;

    // The description is left empty and the explanation goes into the tooltip instead; the launch
    // row below does the same.
    SettingButtonView callControl(callControlTitle, std::string(), manage);
    callControl.tooltip = callControlInfo;
    callControl.BindItemStates(model->callControlItem);
    callControl.telemetryId = "obppjp2e";
    callControl.telemetryModule = hui::settingsWindowModule;
    callControl.idIsFull = true;
    callControl.id = "setting.item.PhoneCallControl";
    callControl.onClick = [] { SendEvent(kCallControlManageEvent); };

    SettingToggleView launchApp(launchTitle, std::string());
    launchApp.tooltip = launchInfo;
    launchApp.BindItemStates(model->launchAppItem);
    launchApp.id = "PhoneLaunchExternalApp";
    launchApp.telemetryId = "pjmat4b6";
    launchApp.telemetryModule = hui::settingsWindowModule;
    // The call-control panel belongs to the switch: it shows while the switch is on. Visibility on
    // the surrounding stack hides both together, so a switch that is on but hidden does not leave
    // its panel behind.
    auto launchRow = hui::VerticalStack(
                         {launchApp, hui::View(SettingPanelPhoneCallControl()).visible(model->launchAppItem.value)})
                         .visible(model->launchAppItem.visible);

    SettingToggleView hideOutgoing(hideOutgoingTitle);
    hideOutgoing.BindItemStates(model->hideOutgoingCallsItem);
    hideOutgoing.id = "PhoneHideOutgoingCalls";
    SettingToggleView autoStartLive(autoStartLiveTitle, std::string());
    autoStartLive.BindItemStates(model->autoStartLiveItem);
    autoStartLive.id = "PhoneAutoStartLive";
    autoStartLive.telemetryId = "8r1mtcqp";
    autoStartLive.telemetryModule = hui::settingsWindowModule;
    SettingToggleView myNotes(myNotesTitle, std::string());
    myNotes.BindItemStates(model->autoStartMyNotesItem);
    myNotes.id = "PhoneAutoStartMyNotes";
    myNotes.telemetryModule = hui::settingsWindowModule;

    // The order of this list is the order on the page. The drop-downs and the call-me-on row are
    // wrapped in hui::View so that they can be given an id, and in the latter case a visibility,
    // from outside.
    auto card = SectionCard({hui::View(clickToDial).id("setting.item.PhoneDefaultClickToDial"),
                             hui::View(language).id("setting.item.PhoneDefaultLanguage"),
                             hui::View(translation).id("setting.item.PhoneTranslationLanguage"),
                             hui::View(SettingPhoneCQCallAutoAnswerDropDownView()).id("setting.item.PhoneAutoAnswer"),
                             callControl, launchRow, hideOutgoing,
                             hui::View(SettingCallMeOnView(model->callMeOnNumbers))
                                 .visible(model->callMeOnItem.visible)
                                 .id("setting.item.PhoneCallMeOn"),
                             autoStartLive, myNotes})
                    .accessibilityGroupName(header);
    return hui::VerticalStack({SectionTitle(header).id("setting.item.PhoneCallingPreferences"), card}).spacing(12);
}

// Introduces the automatic text reply and opens its page; the card has no switch, so it shows no
// current state.
hui::View SettingPhoneTextMessagingView::Build() {
    const std::string header = hResString::LoadResString("LN_HUIST_Text_Messaging_1332120");
    const std::string title = hResString::LoadResString("LN_HUIST_SMS_Auto_Reply_1332120");
    const std::string description = hResString::LoadResString("LN_HUIST_SMS_Auto_Reply_Desc_1332120");
    const std::string newLabel = hResString::LoadResString("LN_HUIST_SMS_Auto_Reply_New_1332120");
    const std::string manage = hResString::LoadResString("LN_Manage_467888");
    auto text = hui::VerticalStack({hui::HorizontalStack({hui::Text(title).typography(hui::Text::body).color(kSectionsStrong),
                                                          hui::Badge().badgeStyle(hui::Badge::newBadge)})
                                        .spacing(4)
                                        .alignItems(Layout::Alignment::centred),
                                    hui::Text(description).typography(hui::Text::itemDescription).color(kNeutral)})
                    .spacing(4)
                    .maxWidth(454.f);
    // The visible word on the button is just Manage, so the accessible name spells out the
    // context: title, new-label and description, joined by ", ".
    auto button = hui::BasicButton(manage)
                      .style(hui::BasicButton::secondary)
                      .buttonSize(hui::BasicButton::dialogButton)
                      .telemetryId("p7smsar1")
                      .telemetryModule(hui::settingsWindowModule)
                      .id("setting.item.PhoneSmsAutoReplyManage")
                      .accessibilityName(title + ", " + newLabel + ", " + description)
                      .onClick([] {
                          // Opening comes first: the focus call below names a control on the page
                          // that this flag brings up.
                          CNewSettingPanelPhoneViewHelper::GetInstance()->smsAutoReplyPageOpen.Set(true);
                          // The auto-reply page is on screen now: its back control takes the focus.
                          hui::Environment::Instance().FocusToView("phoneSmsAutoReplyView",
                                                                   "setting.item.PhoneSmsAutoReplyBack");
                      });
    // The unbounded spacer takes the free width and keeps the button at the far end.
    auto row = hui::HorizontalStack({text, hui::Spacer().maxWidth(hui::kUnbounded), button})
                   .alignItems(Layout::Alignment::centred)
                   .justifyContent(Layout::JustifyContent::spaceBetween)
                   .padding(8)
                   .percentWidth(1.f);
    auto card = SectionCard({row}).background(std::string(hui::fillDefault)).id("setting.item.PhoneSmsAutoReplyCard");
    return hui::VerticalStack({SectionTitle(header).id("setting.item.PhoneTextMessaging"), card})
        .spacing(12)
        .percentWidth(1.f)
        .accessibilityGroupName(header);
}

hui::View SettingPhoneBlocklistView::Build() {
    static const std::string title = hResString::LoadResString("LN_HUIST_Blocklist_819462");
    static const std::string description = hResString::LoadResString("LN_HUIST_Blocklist_Description_819462");
    static const std::string manage = hResString::LoadResString("LN_Manage_467888");
    SettingButtonView row(title, description, manage);
    row.telemetryId = "blocklist_manage";
    row.telemetryModule = hui::settingsWindowModule;
    row.idIsFull = true;
    row.id = "setting.item.PhoneBlocklistManage";
    row.onClick = [] {
        // The flag is set before the event goes out, so a receiver that looks at the model already
        // finds the page requested.
        CPhoneSettingDataModel::GetInstance()->showBlocklistManage.Set(true);
        HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(kBlocklistEntryEvent));
    };
    return hui::VerticalStack(
               {SectionTitle(title).id("setting.item.PhoneBlocklist"), SectionCard({row}).accessibilityGroupName(title)})
        .spacing(12);
}

// Derives two states from one list: whether there are delegates, and their names joined by commas
// without a space, such as "Ann,Bo". An empty list gives false and an empty string.
void SettingPhoneDelegation::UpdateDelegates() {
    // Works on a copy of the list, so the loop is not affected if Set runs callbacks that change
    // the delegates.
    const std::vector<hui::any> list = delegates_.Get();
    hasDelegates_.Set(!list.empty());
    std::string names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) names += ",";
        names += list[i].value_or(std::string());
    }
    delegateNames_.Set(names);
}

// The delegate list decides between two rows: without delegates the user is sent to set them up,
// with delegates there is a switch and the names below it. Heading and link stay in both cases.
hui::View SettingPhoneDelegation::Build() {
    static const std::string title = hResString::LoadResString("LN_HUIST_Delegation_Title_1042922");
    static const std::string description = hResString::LoadResString("LN_HUIST_Delegation_Desc_1042922");
    static const std::string smsTitle = hResString::LoadResString("LN_HUIST_SMS_Delegation_Title_1042922");
    static const std::string smsDescription = hResString::LoadResString("LN_HUIST_SMS_Delegation_Desc_1042922");
    static const std::string setUp = hResString::LoadResString("LN_HUIST_Set_Up_819462");
    static const std::string setUpHelp = hResString::LoadResString("LN_HUIST_Delegates_Setup_Desc_1097293");
    static const std::string namesHeading = hResString::LoadResString("LN_HUIST_Delegates_1042922");
    auto* model = CPhoneSettingDataModel::GetInstance();

    UpdateDelegates();
    delegates_.SetUpdate(nullptr);
    delegates_.SetUpdate([this] { UpdateDelegates(); });

    SettingButtonView setUpRow(smsTitle, smsDescription, setUp);
    setUpRow.idIsFull = true;
    setUpRow.id = "setting.item.PhoneDelegationSetUp";
    setUpRow.accessibilityExtraHelp = setUpHelp;
    setUpRow.onClick = [] { OpenDelegationSettings(); };
    // The description stays hidden beside the switch.
    SettingToggleView toggle(smsTitle);
    toggle.idIsFull = true;
    toggle.id = "setting.item.PhoneSmsDelegation";
    // Bound straight to the model's value, not through BindItemStates, so the row gets no visible
    // or enabled state from a model record; visibility is decided for the card as a whole.
    toggle.on = model->smsDelegationOn;

    // The description is a link as a whole; its target is ignored and the delegation settings
    // open.
    auto header = hui::VerticalStack({SectionTitle(title).id("setting.item."),
                                      hui::Link(description).color(kNeutral).typography(hui::Text::itemDescription).onLinkClicked(
                                          [](hui::Link::DestType, const std::string&) { OpenDelegationSettings(); })})
                      .spacing(4);
    auto names = hui::VerticalStack({hui::Text(namesHeading).typography(hui::Text::itemTitle).color(kSectionsStrong),
                                     hui::Text(delegateNames_).typography(hui::Text::itemDescription).color(kNeutral)})
                     .spacing(4)
                     .padding(8)
                     .visible(hasDelegates_);
    // hasDelegates_ drives both the choice of row and the names, so the two change together.
    // showSmsDelegation hides the card alone; the header above is not tied to it.
    auto card = SectionCard({hui::VerticalStack({hui::Conditional(hasDelegates_, toggle, setUpRow), names}).spacing(4)})
                    .accessibilityGroupName(smsTitle)
                    .visible(model->showSmsDelegation)
                    .id("setting.item.PhoneSmsDelegationCard");
    return hui::VerticalStack({header, card}).spacing(12).accessibilityGroupName(title).id("setting.item.PhoneDelegation");
}

// Offers the way back to the previous interface and the way to the latest one. Each row has its
// own visibility in the model, and nothing here keeps them from showing together, so that rule
// rests with whoever sets the flags.
hui::View SettingPhoneVisualUpdate::Build() {
    static const std::string title = hResString::LoadResString("LN_HUIST_Interface_Title_1306436");
    static const std::string description = hResString::LoadResString("LN_HUIST_Interface_Desc_1306436");
    static const std::string restoreTitle = hResString::LoadResString("LN_HUIST_Restore_Previous_Version_Title_1066760");
    static const std::string restoreDescription = hResString::LoadResString("LN_HUIST_Restore_Previous_Version_Desc_1306436");
    static const std::string restoreButton = hResString::LoadResString("LN_HUIST_Restore_Button_1066760");
    static const std::string updateTitle = hResString::LoadResString("LN_HUIST_Update_Latest_Version_Title_1306436");
    static const std::string updateDescription = hResString::LoadResString("LN_HUIST_Update_Latest_Version_Desc_1306436");
    static const std::string updateButton = hResString::LoadResString("LN_HUIST_Update_Button_1306436");
    auto* model = CPhoneSettingDataModel::GetInstance();

    SettingButtonView restore(restoreTitle, restoreDescription, restoreButton);
    restore.idIsFull = true;
    restore.id = "setting.item.PhoneRestorePreviousVersion";
    restore.visible = model->showRestorePreviousVersion;
    restore.onClick = [] { SendEvent(kRestorePreviousVersionEvent); };
    SettingButtonView latest(updateTitle, updateDescription, updateButton);
    latest.idIsFull = true;
    latest.id = "setting.item.PhoneUpdateLatestVersion";
    latest.visible = model->showUpdateLatestVersion;
    latest.onClick = [] { SendEvent(kUpdateLatestVersionEvent); };

    auto header = hui::VerticalStack(
                      {SectionTitle(title).id("setting.item."), hui::Text(description).color(kNeutral).typography(hui::Text::itemDescription)})
                      .spacing(4);
    return hui::VerticalStack({header, SectionCard({restore, latest})})
        .spacing(12)
        .id("phone.visualUpdateView")
        .accessibilityGroupName(title + ", " + description);
}

// The two buttons are governed differently: the report button by a policy, the other by a model
// record whose visible and enabled states it follows while on screen.
hui::View SettingPhoneReportProblem::Build() {
    static const std::string title = hResString::LoadResString("LN_ReportAProblem_150701");
    static const std::string description = hResString::LoadResString("LN_HUIST_If_You_Are_Having_819462");
    static const std::string webRtc = hResString::LoadResString("LN_HUIST_Show_WebRTC_Control_819462");
    auto* model = CPhoneSettingDataModel::GetInstance();
    // Decided once per build: the section does not follow the policy.
    const bool reportHidden = setting_policy::QueryBool(kHideReportProblemPolicy, false);

    auto header = hui::VerticalStack({SectionTitle(title).id("setting.item."),
                                      hui::Link(description).color(kNeutral).typography(hui::Text::itemDescription).onLinkClicked(
                                          [](hui::Link::DestType, const std::string&) {
                                              // A temporary panel object is made just to reach its
                                              // support handler; the link's own target is not
                                              // used.
                                              NewSettingPanelPhone().OnClickHalvoTechnicalSupport();
                                          })})
                      .spacing(4);
    auto buttons = hui::HorizontalStack({hui::BasicButton(title)
                                             .style(hui::BasicButton::secondary)
                                             .buttonSize(hui::BasicButton::dialogButton)
                                             .telemetryId("9okhzz4p")
                                             .telemetryModule(hui::settingsWindowModule)
                                             .id("setting.item.PhoneReportProblemButton")
                                             .visible(!reportHidden)
                                             .onClick([] { SendEvent(kReportProblemEvent); }),
                                         hui::BasicButton(webRtc)
                                             .style(hui::BasicButton::secondary)
                                             .buttonSize(hui::BasicButton::dialogButton)
                                             .telemetryId("sq39n9jv")
                                             .telemetryModule(hui::settingsWindowModule)
                                             .id("setting.item.PhoneWebRtcControl")
                                             .visible(model->showWebRtcControlItem.visible)
                                             .enabled(model->showWebRtcControlItem.enabled)
                                             .onClick([] { SendEvent(kWebRtcControlEvent); })})
                       .spacing(7);
    return hui::VerticalStack({header, buttons}).spacing(12).accessibilityGroupName(title).id("setting.item.PhoneReportProblem");
}

// Changes the key behind the copy button so that the loop sees a different item and builds the
// button again. Starting from an empty list, the keys become {0}, then {1}, then {2}, so the list
// stays at one key and one button.
void SettingPhoneWebVersion::RefreshCopyButton() {
    std::vector<int> keys = copyKeys_.Get();
    if (keys.empty()) keys.push_back(0);
    else ++keys.front();
    copyKeys_.Set(keys);
}

// Shows the phone version with a copy button, or a notice when the model has no version.
hui::View SettingPhoneWebVersion::Build() {
    const std::string label = hResString::LoadResString("LN_HUIST_Halvo_Phone_Version_1344987");
    const std::string unavailable = hResString::LoadResString("LN_HUIST_Halvo_Phone_Version_Unavailable_1344987");
    const std::string copyTemplate = hResString::LoadResString("LN_HUIST_Halvo_Phone_Version_Copy_1344987");
    auto* model = CPhoneSettingDataModel::GetInstance();

    // The version text is bound and updates by itself; the callback is there for the copy button,
    // whose texts are fixed when it is made.
    version_.SetUpdate(nullptr);
    version_.SetUpdate([this] { RefreshCopyButton(); });

    // Captures the template by value, since the loop may call it after Build has returned. The key
    // is ignored: it exists to trigger a rebuild, not to carry data.
    auto copyButton = [copyTemplate](int) {
        // The version is put into the text once, when the button is made. On a click it is read
        // from the model again, so what is sent is the version at that moment.
        const std::string copyText = ReplaceFirst(copyTemplate, "%@", CPhoneSettingDataModel::GetInstance()->phoneVersionText.Get());
        return hui::IconButton("_VelumIcon_CopyV2")
            .style(hui::IconButton::pageIcon)
            .buttonSize(hui::IconButton::pageIconSize)
            .accessibilityName(copyText)
            .tooltip(copyText)
            .id("setting.item.PhoneVersionCopy")
            .onClick([] { SendText(kPhoneVersionCopyEvent, CPhoneSettingDataModel::GetInstance()->phoneVersionText.Get()); });
    };
    // Label and version are grouped into one focusable element and read together; the copy button
    // is outside that group and so can be reached on its own.
    auto available =
        hui::HorizontalStack({hui::HorizontalStack({hui::Text(label).typography(hui::Text::itemTitle).color(kNeutral),
                                                    hui::Text(version_).typography(hui::Text::itemTitle).color(kNeutral)})
                                  .spacing(2)
                                  .accessibilityChildrenPolicy(hui::childrenAsOneElement)
                                  .forceFocusable(),
                              hui::Loop(hui::TypedListModel<int>(copyKeys_), copyButton)})
            .spacing(4)
            .alignItems(Layout::Alignment::centred)
            .padding(0, 4, 0, 0);
    auto missing = hui::Text(unavailable).typography(hui::Text::itemTitle).color(kNeutral).forceFocusable().padding(0, 4, 0, 0);
    // Both variants are built; the model's flag picks the one on display and can switch it later
    // without another build.
    return hui::Conditional(model->phoneVersionAvailable, available, missing).id("setting.item.PhoneWebVersion");
}
