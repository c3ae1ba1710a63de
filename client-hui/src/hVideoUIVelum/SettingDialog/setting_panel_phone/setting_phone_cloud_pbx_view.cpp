/*
 * Builds the block of cloud-phone number rows and sends a number to the host when its copy button
 * is pressed. Two inputs steer it: the mode flag picks the company-number or the extension label,
 * and the list of direct numbers fills one row per entry. Both are turned into states on the
 * shared view helper, to which the rows bind, while the other values and the visibility of the
 * rows come from the phone model. Build computes the derived states once and then observes both
 * inputs, so that later changes update the rows already built.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_cloud_pbx_view.h"

#include <hUI/controls.h>
#include <hUI/environment.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"

namespace {

// Cast to HUINewSettingEvent in SendNumber; the event alone tells the host which kind of number is
// being copied, as the value is just the text.
constexpr int kCopyDirectNumberEvent = 78;
constexpr int kCopyCompanyNumberEvent = 79;
const std::string kStrong = "textStrongerNeutral";

struct Texts {
    std::string directNumbers = hResString::LoadResString("LN_Setting_Phone_DirectNum_Txt_31438");
    std::string localDial = hResString::LoadResString("LN_Setting_Phone_LocalDial_Txt_31438");
    std::string companyNumber = hResString::LoadResString("LN_Setting_Phone_CompanyNum_Txt_31438");
    std::string extension = hResString::LoadResString("LN_Phone_Setting_Extension_Txt_166156");
    std::string areaCode = hResString::LoadResString("LN_Setting_Phone_AreaCode_Txt_31438");
    std::string localCalls = hResString::LoadResString("LN_HUIST_Dial_Local_Calls_819462");
};

// Loaded once per process.
const Texts& OnceTexts() {
    static const Texts texts;
    return texts;
}

// The number is wrapped as Vek::CStringT<char>, not std::string, so a receiver must read that type
// from the any.
void SendNumber(int event, const std::string& number) {
    HUIClientSettingEventParam param;
    param.event = static_cast<HUINewSettingEvent>(event);
    param.value = hui::any(Vek::CStringT<char>(number));
    HUIClientMgr::NotifyEvent(param);
}

// Takes a bind so that one helper serves both fixed texts and the changing numberLabelText. The
// width of 160, used in plainRow too, keeps the values in one column.
hui::View Label(hui::Bind<std::string> text) {
    return hui::Text(std::move(text)).typography(hui::Text::body).color(kStrong).width(160.0f).minHeight(24.0f).borderRadius(4).id(
        "setting.item.");
}

hui::View Value(hui::Bind<std::string> text) { return hui::Text(std::move(text)).typography(hui::Text::itemTitle).color(kStrong); }

// Puts the number on the host's clipboard and says so to a screen reader.
void CopyDirectNumber(const std::string& number) {
    SendNumber(kCopyDirectNumberEvent, number);
    hui::Environment::Instance().NotifyAccessibilityMessage(hResString::LoadResString("LN_Meeting_Info_URL_Copied_155923"));
}

// An element that holds no text shows an empty number.
hui::View BuildDirectNumberRow(const hui::any& element) {
    const std::string number = element.value_or(std::string());
    const std::string label = hResString::LoadResString("LN_Setting_Phone_DirectNum_Txt_31438");
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    // The click handler keeps its own copy of the number, because this function's locals are gone
    // by the time the user clicks.
    return hui::HorizontalStack(
               {hui::Text(number).typography(hui::Text::itemTitle).color(kStrong).accessibilityName(label + ": " + number).forceFocusable(),
                hui::IconButton("_VelumIcon_CopyV2")
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .tooltip(hResString::LoadResString("LN_Phone_CopyNumber_241026"))
                    .accessibilityName(CSettingComponentString::GetInstance()->copyText + " " + label + ": " + number)
                    .visible(helper->hasDirectNumbers)
                    .onClick([number] { CopyDirectNumber(number); })})
        .spacing(4)
        .alignItems(Layout::Alignment::centred)
        .height(24.0f);
}

}  // namespace

void SettingPhoneCloudPbxView::UpdateDirectNumbersFlag() {
    // The flag lives on the shared helper because both the choice between list and placeholder and
    // the copy buttons bind to it; an empty list gives false.
    CNewSettingPanelPhoneViewHelper::GetInstance()->hasDirectNumbers.Set(!directNumbers_.Get().empty());
}

// Needs both label members filled, which Build does before the first call. The accessible name
// reads back the label just set, so the order of the two Sets matters: with copy text "Copy",
// label "Extension" and number 801 it becomes "Copy Extension: 801".
void SettingPhoneCloudPbxView::UpdateNumberLabel() {
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    helper->numberLabelText.Set(companyNumberMode_.Get() ? companyNumberLabel_ : extensionLabel_);
    helper->copyNumberAccessibilityText.Set(CSettingComponentString::GetInstance()->copyText + " " +
                                            helper->numberLabelText.Get() + ": " +
                                            CPhoneSettingDataModel::GetInstance()->companyNumber.Get());
}

hui::View SettingPhoneCloudPbxView::Build() {
    const Texts& texts = OnceTexts();
    auto* model = CPhoneSettingDataModel::GetInstance();
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    const std::string copyTooltip = hResString::LoadResString("LN_Phone_CopyNumber_241026");

    // Computed directly first, because the observer set next is there for later changes to the
    // list.
    UpdateDirectNumbersFlag();
    directNumbers_.SetUpdate([this] { UpdateDirectNumbersFlag(); });
    // Both labels are set before UpdateNumberLabel, which would otherwise publish an empty label.
    companyNumberLabel_ = texts.companyNumber;
    extensionLabel_ = texts.extension;
    UpdateNumberLabel();
    companyNumberMode_.SetUpdate([this] { UpdateNumberLabel(); });

    auto directList = hui::Conditional(
        helper->hasDirectNumbers,
        hui::VerticalStack({hui::Loop(hui::TypedListModel<hui::any>(directNumbers_), BuildDirectNumberRow)})
            .spacing(8),
        hui::Text(hResString::LoadResString("LN_Hotkey_Not_Set_41839"))
            .typography(hui::Text::itemTitle)
            .color(kStrong)
            .accessibilityName(texts.directNumbers)
            .forceFocusable());
    auto directRow = hui::HorizontalStack({Label(texts.directNumbers), directList})
                         .spacing(4)
                         .alignItems(Layout::Alignment::centred)
                         .visible(model->showDirectNumbers);

    auto companyRow =
        hui::HorizontalStack(
            {Label(helper->numberLabelText), Value(model->companyNumber),
             hui::IconButton("_VelumIcon_CopyV2")
                 .style(hui::IconButton::pageIcon)
                 .buttonSize(hui::IconButton::pageIconSize)
                 .tooltip(copyTooltip)
                 .accessibilityName(helper->copyNumberAccessibilityText)
                 .onClick([] {
                     // Read at the click, so the number sent is the one the model holds then, not
                     // the one from build time.
                     SendNumber(kCopyCompanyNumberEvent, CPhoneSettingDataModel::GetInstance()->companyNumber.Get());
                 })})
            .alignItems(Layout::Alignment::centred)
            .spacing(4)
            .minHeight(24.0f)
            .visible(model->showCompanyNumber);

    // For rows without a copy button. Value and visibility are bound to model states and follow
    // them; the children form one accessibility element, so label and value are read together at a
    // single focus stop.
    const auto plainRow = [](const std::string& label, hui::State<std::string>& value, hui::State<bool>& shown) {
        return hui::HorizontalStack({hui::Text(label).typography(hui::Text::body).color(kStrong).width(160.0f), Value(value)})
            .alignItems(Layout::Alignment::centred)
            .spacing(4)
            .minHeight(24.0f)
            .visible(shown)
            .accessibilityChildrenPolicy(hui::childrenAsOneElement)
            .forceFocusable();
    };
    auto note = hui::Text(texts.localCalls)
                    .color(std::string("textNeutral"))
                    .typography(hui::Text::itemDescription)
                    .visible(model->showLocalCallsNote)
                    .forceFocusable();

    return hui::VerticalStack({hui::View(hui::VerticalStack({directRow, companyRow,
                                                   plainRow(texts.localDial, model->localDialNumber, model->showLocalDial),
                                                   plainRow(texts.areaCode, model->areaCode, model->showAreaCode), note})
                                   .spacing(8)
                                   .percentWidth(1.f))})
        .percentWidth(1.f)
        .padding(8)
        .id("setting.item.PhoneCloudPbx");
}
