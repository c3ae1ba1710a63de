#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_sections.h"

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

constexpr int kBlocklistEntryEvent = 129;

hui::View Heading(const std::string& key) {
    return hui::Text(hResString::LoadResString(key)).typography(20).color(std::string("textStrongerNeutral"));
}

hui::View Section(const std::string& id, std::vector<hui::View> children) {
    return hui::VerticalStack(std::move(children)).spacing(8).percentWidth(100.0f).id(id);
}

// A row that opens a sub-page.
hui::View EntryRow(const std::string& id, const std::string& key, std::function<void()> open) {
    return hui::BasicButton(hResString::LoadResString(key)).style(1).buttonSize(0).id(id).onClick(std::move(open));
}

}  // namespace

SettingPhoneEmergAddrView::SettingPhoneEmergAddrView(Bindings bindings, hui::State<std::string> extraText)
    : b_(std::move(bindings)), extraText_(std::move(extraText)) {}

void SettingPhoneEmergAddrView::UpdateSectionFlag() {
    CNewSettingPanelPhoneViewHelper::GetInstance()->emergencyAddressSectionFlag.Set(
        b_.showSection.Get() || b_.hasAddress.Get() || b_.updateFlag.Get() || b_.row1Visible.Get() ||
        b_.row2Visible.Get() || b_.row3Visible.Get() || b_.row4Visible.Get());
}

hui::View SettingPhoneEmergAddrView::Build() {
    UpdateSectionFlag();
    for (hui::Bind<bool>* flag : {&b_.showSection, &b_.hasAddress, &b_.updateFlag, &b_.row1Visible, &b_.row2Visible,
                                  &b_.row3Visible, &b_.row4Visible})
        flag->SetUpdate([this] { UpdateSectionFlag(); });
    return Section("setting.item.PhoneEmergencyAddress",
                   {Heading("LN_HUIST_Emergency_Address_819462"),
                    hui::Text(b_.titleText).visible(b_.titleFlag).color(std::string("textNeutral"))});
}

hui::View SettingPhoneLocationView::Build() {
    return Section("setting.item.PhoneLocation", {Heading("Location")});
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
    static const std::string title = hResString::LoadResString("LN_HUIST_Business_Hours_917148");
    return title;
}

}  // namespace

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
    UpdateAccessibilityTexts();
    summary_.SetUpdate([this] { UpdateAccessibilityTexts(); });

    auto texts = hui::VerticalStack(
        {hui::Text(title).typography(21).color(std::string(hui::textStrongerNeutral)).borderRadius(4).id("setting.item."),
         hui::Loop(hui::TypedListModel<hui::any>(summary_), [](const hui::any& line) {
             return hui::Text(line.value_or(std::string())).typography(24).color(std::string(hui::textNeutral));
         })});
    auto button = hui::BasicButton(manage)
                      .style(1)
                      .buttonSize(0)
                      .alignment(1)
                      .telemetryId("x0q0hy7o")
                      .telemetryModule(4)
                      .accessibilityDescription(accessibilityDescription_)
                      .accessibilityHelp(accessibilityHelp_)
                      .id("setting.item.PhoneBusinessHoursManage")
                      .onClick([] {
                          CPhoneSettingDataModel::GetInstance()->NotifyPopupDialog(hui::kDialogBusinessHours,
                                                                                   DialogData{1, 0});
                      });
    hui::State<std::string> background = background_;
    return hui::HorizontalStack({texts, button})
        .accessibilityGroupName(title)
        .percentWidth(1.0f)
        .justifyContent(2)
        .padding(8)
        .background(background_)
        .onHover([background](bool inside) mutable {
            background.Set(inside ? setting_widgets::kHoverBackground : std::string());
        })
        .enabled(CPhoneSettingDataModel::GetInstance()->sipOptionWord2Bit16)
        .id("setting.item.PhoneBusinessHours");
}

hui::View SettingPhoneRingtoneSetupView::Build() {
    return Section("setting.item.PhoneRingtone", {Heading("Ringtones")});
}

hui::View SettingPhoneTabManagement::Build() {
    return Section("setting.item.PhoneFaxTab", {Heading("Fax")});
}

hui::View SettingPhoneAudioEntryView::Build() {
    auto* model = CPhoneSettingDataModel::GetInstance();
    return Section("setting.item.PhoneAudio",
                   {Heading("Phone audio"), EntryRow("setting.item.PhoneAudioManage", "Manage", [] {
                        CPhoneSettingDataModel::GetInstance()->EnterPhoneAudioSettingsPage();
                    })})
        .visible(model->phoneAudioAvailable);
}

hui::View SettingPhoneCallRefView::Build() {
    return Section("setting.item.PhoneCallingPreferences", {Heading("Calling preferences")});
}

hui::View SettingPhoneTextMessagingView::Build() {
    return Section("setting.item.PhoneTextMessaging",
                   {Heading("Text messages"), EntryRow("setting.item.PhoneSmsAutoReplyManage", "Manage", [] {
                        CNewSettingPanelPhoneViewHelper::GetInstance()->smsAutoReplyPageOpen.Set(true);
                        // The auto-reply page is on screen now: its back control takes the focus.
                        hui::Environment::Instance().FocusToView("phoneSmsAutoReplyView", "setting.item.PhoneSmsAutoReplyBack");
                    })});
}

hui::View SettingPhoneBlocklistView::Build() {
    return Section("setting.item.PhoneBlocklist",
                   {Heading("LN_HUIST_Blocklist_819462"), EntryRow("setting.item.PhoneBlocklistManage", "Manage", [] {
                        CPhoneSettingDataModel::GetInstance()->showBlocklistManage.Set(true);
                        HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(kBlocklistEntryEvent));
                    })});
}

SettingPhoneDelegation::SettingPhoneDelegation(hui::Bind<std::vector<hui::any>> delegates, hui::State<bool> flag1,
                                               hui::State<bool> flag2, std::string title)
    : delegates_(std::move(delegates)), flag1_(std::move(flag1)), flag2_(std::move(flag2)), title_(std::move(title)) {}

hui::View SettingPhoneDelegation::Build() {
    return Section("setting.item.PhoneDelegation",
                   {hui::Text(title_).typography(20).color(std::string("textStrongerNeutral"))});
}

hui::View SettingPhoneVisualUpdate::Build() {
    return Section("setting.item.PhoneVisualUpdate", {Heading("Interface version")});
}

hui::View SettingPhoneReportProblem::Build() {
    return Section("setting.item.PhoneReportProblem", {Heading("Report a problem")});
}

hui::View SettingPhoneWebVersion::Build() {
    return Section("setting.item.PhoneWebVersion", {hui::Text(version_).color(std::string("textNeutral"))});
}
