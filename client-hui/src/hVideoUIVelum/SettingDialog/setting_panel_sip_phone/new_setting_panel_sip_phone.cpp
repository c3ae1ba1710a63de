/*
 * Lays out the SIP-phone settings page and turns what the user does there into settings events.
 * NewSettingPanelSIPPhone sets up the shared model and hands over to SettingPhoneSIPView, which
 * puts the model's states into detail rows, a drop-down and a toggle. The drop-down derives its
 * names and selected index from the model's choice list, and maps a changed index back to a record
 * of that list before reporting it. The ringtone and report-a-problem sections keep no state of
 * their own; their buttons just send an event.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_sip_phone/new_setting_panel_sip_phone.h"

#include <utility>

#include <hUI/environment.h>
#include <hUI/tokens.h>
#include <vekbiz/policy.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hUIModule/hUIModule/hui_help_links.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_sip_phone/sip_phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_policy_access.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace {

constexpr int kEventDefaultCalls = 83;
constexpr int kEventReportProblem = 107;
constexpr int kEventRingtones = 110;
constexpr hpref::hPolicyId kHideReportProblem = 119;

using hres::Res;

// One label-and-value line of the account card. The fixed label width of 180 lines the values up
// in a column, and the accessibility settings make label and value a single focusable item. The
// value is passed as a state, not as a string, so that the text can follow what the host fills in
// later.
hui::View DetailRow(const std::string& label, hui::State<std::string> value) {
    return hui::HorizontalStack{
        hui::Text(label).typography(hui::Text::body).color(hui::textStrongerNeutral).width(180.f),
        hui::Text(value).typography(hui::Text::itemTitle).color(hui::textStrongerNeutral),
    }
        .maxWidth(504.f)
        .accessibilityChildrenPolicy(hui::childrenAsOneElement)
        .accessibilityFocusable(true)
        .padding(8);
}

// The choices of the host's list, and the position of its (last) default.
void RefreshChoices(const hui::Bind<std::vector<hui::any>>& source, hui::State<std::list<std::string>> options,
                    hui::State<int> selected) {
    // One name is pushed per element, even for an element of another type, which gives an empty
    // name. The positions must match the source because the update handler looks the record up
    // there by index. With three records of which the second is the default, position 1 is
    // selected. With no default, or an empty list, the selection keeps its former value.
    std::list<std::string> names;
    int position = 0;
    for (const hui::any& element : source.Get()) {
        const auto info = CSIPPhoneSettingDataModel::PreferenceOf(element);
        names.push_back(info.displayName);
        if (info.isDefault) selected.Set(position);
        ++position;
    }
    // Both states arrive by value, yet Set reaches the view's own, since copies of a state share
    // their value.
    options.Set(names);
}

}  // namespace

// The model is initialised before the page view exists, because that view takes the model's states
// as soon as it builds.
hui::View NewSettingPanelSIPPhone::Build() {
    CSIPPhoneSettingDataModel::GetInstance()->Initialize();
    return SettingPhoneSIPView();
}

// The model pointer is used only while building. The rows, the drop-down and the toggle receive
// the model's states, and no callback made here holds the pointer.
hui::View SettingPhoneSIPView::Build() {
    CSIPPhoneSettingDataModel* m = CSIPPhoneSettingDataModel::GetInstance();
    auto alert = hui::HorizontalStack{
        hui::View(hui::HorizontalStack{
            hui::Image("IconAlertFillRed.svg").size(20, 20),
            hui::Text(m->alertText)
                .typography(hui::Text::itemTitle)
                .color(hui::textStrongerNeutral)
                .accessibilityFocusable(true),
        }
            .alignItems(Layout::Alignment::centred)
            .spacing(8)
            .padding(16, 16, 0, 16)),
    }
                     .background(hui::fillSubtlerError)
                     .borderRadius(4)
                     .percentWidth(1.f)
                     .padding(0, 0, 0, 8);
    // Built by hand because DetailRow has room for one label only and this row has a second,
    // smaller line below it. The widths of 180 and 504 and the padding of 8 repeat DetailRow's;
    // change them together or the value column no longer lines up.
    auto userName = hui::HorizontalStack{
        hui::VerticalStack{
            hui::Text(Res("LN_HUIST_Username_819462"))
                .typography(hui::Text::body)
                .color(hui::textStrongerNeutral)
                .width(180.f),
            hui::Text(Res("LN_HUIST_Contacts_Username_819462"))
                .typography(hui::Text::itemDescription)
                .color(hui::textStrongNeutral)
                .width(180.f),
        }
            .width(180.f),
        hui::Text(m->userName).typography(hui::Text::itemTitle).color(hui::textStrongerNeutral),
    }
                        .alignItems(Layout::Alignment::centred)
                        .maxWidth(504.f)
                        .accessibilityChildrenPolicy(hui::childrenAsOneElement)
                        .accessibilityFocusable(true)
                        .padding(8);

    // The drop-down gets the model's list as its source but keeps its own options and selected
    // index, so a pick is not written back to the model and leaves only as an event. infoText
    // stays empty here, which hides the information button.
    SettingSIPPhoneDropDownView defaultCalls;
    defaultCalls.showTitle = true;
    defaultCalls.title = Res("LN_Setting_Phone_DefaultCalls_Txt_74991");
    defaultCalls.source = m->callPreferences;
    defaultCalls.titleTypography = hui::Text::body;

    SettingToggleView location(Res("LN_HUIST_Location_Permission_819462"),
                               Res("LN_Sip_Mitel_Allow_Location_In_Setting_875122"));
    // Flipping the toggle changes the model's item, and the update handler the model installed on
    // that item's value sends event 82; nothing needs wiring here.
    location.BindItemStates(m->locationPermissionItem);
    location.tooltip = Res("LN_Sip_Allow_Location_In_Setting_HelperString_332593");

    auto account = hui::VerticalStack{
        hui::Conditional(m->alertVisible, alert),
        DetailRow(Res("LN_Sip_softPhone_Setting_Doamin_74433"), m->domain),
        DetailRow(Res("LN_Sip_softPhone_Setting_Register_server_74433"), m->registerServer),
        DetailRow(Res("LN_Sip_softPhone_Setting_Transport_protocol_74433"), m->transportProtocol),
        DetailRow(Res("LN_Sip_softPhone_Setting_Proxy_server_74433"), m->proxyServer),
        DetailRow(Res("LN_Sip_softPhone_Setting_Registration_expiry_74433"), m->registrationExpiry),
        DetailRow(Res("LN_Sip_softPhone_Setting_LastRegistration_74433"), m->lastRegistration),
        userName,
        DetailRow(Res("LN_Sip_softPhone_Setting_Authorization_name_74433"), m->authorizationName),
        DetailRow(Res("LN_Sip_softPhone_Setting_Halvo_identity_74433"), m->identity),
        DetailRow(Res("LN_Sip_softPhone_Setting_Voicemail_74433"), m->voicemail),
        defaultCalls,
        location,
    }
                       .padding(8)
                       .border(hui::borderSubtleNeutral)
                       .borderWidth(1)
                       .borderRadius(10)
                       .percentWidth(1.f);
    auto page = hui::VerticalStack{account, SettingSIPPhoneRingtoneSetupView(), SettingSIPPhoneReportProblem()}
                    .spacing(24)
                    .percentWidth(1.f)
                    .background(hui::fillDefault)
                    .padding(16, 16, 16, 40);
    auto scroll = hui::ScrollView(page).percentWidth(1.f);
    scroll.id("phone.sipMode");
    return scroll;
}

// Each member is copied by name, so a field added to the class must be added here too; otherwise
// copies of the view would silently carry its default value.
SettingSIPPhoneDropDownView::SettingSIPPhoneDropDownView(const SettingSIPPhoneDropDownView& other)
    : hui::CustomView<SettingSIPPhoneDropDownView>(other),
      showTitle(other.showTitle),
      title(other.title),
      infoText(other.infoText),
      options(other.options),
      selectedIndex(other.selectedIndex),
      source(other.source),
      hoverBackground(other.hoverBackground),
      titleTypography(other.titleTypography),
      watches_(other.watches_) {}

SettingSIPPhoneDropDownView::~SettingSIPPhoneDropDownView() {
    // What this copy installed goes with it (the watches, by their own destructor).
    selectedIndex.SetUpdate(nullptr);
}

// The order matters. The choices are filled first, while a newly made view has no update handler
// yet, so selecting the host's default is not reported as a pick. Only then are the watch and the
// handler installed. Later refreshes run with the handler in place, which is how a moved default
// gets reported.
hui::View SettingSIPPhoneDropDownView::Build() {
    RefreshChoices(source, options, selectedIndex);
    // Dropping the earlier watches first keeps a rebuild from following the same source twice.
    watches_.Clear();
    // The callback captures the source and the two states, not this, so it does not depend on this
    // particular copy of the view staying alive.
    watches_.Follow(source, [source = source, options = options, selected = selectedIndex] {
        RefreshChoices(source, options, selected);
    });
    selectedIndex.SetUpdate(nullptr);
    selectedIndex.SetUpdate([source = source](const int& index) {
        // The list is read afresh at the time of the change, because the host may have replaced it
        // since the build. An index outside it is ignored: with three records, 0 to 2 are
        // reported, while -1 and 3 send nothing.
        const auto list = source.Get();
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
        HUIClientSettingEventParam param;
        param.event = HUINewSettingEvent(kEventDefaultCalls);
        // The id travels as a Vek::CStringT<char> inside the any. The stored type is part of the
        // event's contract: a receiver has to ask for that same type to get the value out.
        param.value =
            hui::any(Vek::CStringT<char>(CSIPPhoneSettingDataModel::PreferenceOf(list[static_cast<std::size_t>(index)])
                                             .preferenceId));
        HUIClientMgr::NotifyEvent(param);
    });

    // With the title hidden, the drop-down gets an empty accessibility name even if a title is
    // set.
    const std::string dropdownName = showTitle && !title.empty() ? title : std::string();
    CSettingComponentString* texts = CSettingComponentString::GetInstance();
    const std::string infoName = setting_widgets::LearnMoreName(texts->learnMoreAboutText, title + "," + infoText);
    // A local copy for the hover callback, which then needs no pointer to the view. Setting it
    // changes the row's background, as the same state is bound there; an empty string takes the
    // highlight away.
    hui::State<std::string> hover = hoverBackground;
    return hui::HorizontalStack{
        hui::HorizontalStack{
            hui::Text(title).typography(titleTypography).color(hui::textStrongerNeutral).visible(showTitle),
            hui::IconButton(hui::IconButton::kInformationIcon)
                .style(hui::IconButton::pageIcon)
                .buttonSize(hui::IconButton::pageIconSize)
                .popover(BuildPopoverTextView(infoText))
                .visible(!infoText.empty())
                .accessibilityName(infoName),
        }
            .alignItems(Layout::Alignment::centred),
        hui::Dropdown(std::string())
            .option(options)
            .select(selectedIndex)
            .dropdownSize(hui::Dropdown::settingRow)
            .accessibilityName(dropdownName)
            .width(180.f),
    }
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .padding(8)
        .background(hoverBackground)
        .borderRadius(4)
        .onHover([hover](bool inside) mutable {
            hover.Set(inside ? setting_widgets::kHoverBackground : std::string());
        });
}

// The visible heading lies outside the bordered box, so the box repeats the title as its
// accessibility group name to keep the button tied to it.
hui::View SettingSIPPhoneRingtoneSetupView::Build() {
    const std::string title = Res("LN_Audio_Setting_Ringtones_Title_353886");
    SettingButtonView button(Res("LN_HUIST_Set_Up_Ringtones_819462"), Res("LN_HUIST_Set_Up_819462"));
    button.idIsFull = true;
    button.onClick = [] { HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventRingtones)); };
    return hui::VerticalStack{
        hui::Text(title).typography(hui::Text::display3).color(hui::textStrongerNeutral),
        hui::VerticalStack{button}
            .accessibilityGroupName(title)
            .padding(8)
            .border(hui::borderSubtleNeutral)
            .borderWidth(1)
            .borderRadius(10)
            .percentWidth(1.f),
    }
        .spacing(12)
        .id("phone.ringtoneView");
}

hui::View SettingSIPPhoneReportProblem::Build() {
    const std::string title = Res("LN_ReportAProblem_150701");
    // Policy 119 is read once per build and not watched here, so a change shows only after the
    // next build. It hides just the button; the heading and the help link stay.
    const bool hidden = setting_policy::QueryBool(kHideReportProblem, false);
    return hui::VerticalStack{
        hui::VerticalStack{
            hui::Text(title)
                .color(hui::textStrongerNeutral)
                .typography(hui::Text::display3)
                .borderRadius(4)
                .id("setting.item."),
            hui::Link(Res("LN_HUIST_If_You_Are_Having_819462"))
                .color(hui::textNeutral)
                .typography(hui::Text::itemDescription)
                .onLinkClicked([](hui::Link::DestType, const std::string&) {
                    // The host supplies the function that opens addresses. If it has registered
                    // none, the click does nothing.
                    if (auto open = hui::Environment::Instance().GetFunc(hui::Environment::openUrl))
                        open(kSupportCenterUrl);
                }),
        }
            .spacing(4),
        hui::HorizontalStack{
            hui::BasicButton(title)
                .style(hui::BasicButton::secondary)
                .buttonSize(hui::BasicButton::dialogButton)
                .visible(!hidden)
                .onClick([] { HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventReportProblem)); }),
        }
            .spacing(7),
    }
        .spacing(12);
}
