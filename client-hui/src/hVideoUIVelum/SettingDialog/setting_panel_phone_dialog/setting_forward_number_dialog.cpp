/*
 * Lets the user enter an outside number for a routing type's calls and opens Continue once the
 * phone-number service accepts the number for the chosen country. Build fills the country list,
 * selects the saved country and then installs the handlers through which edits lead to
 * UpdateContinueEnabled. The country code last checked is kept, so a refreshed list repeats the
 * check only when it leaves a different code selected. Continue copies the dialog's own values
 * into the model's block, closes the dialog and then syncs the block; Cancel only closes.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_forward_number_dialog.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_country_label.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_texts.h"

namespace {

struct NumberTexts {
    std::string title = hResString::LoadResString("LN_HUIST_Forward_To_External_Number_917148");
    std::string country = hResString::LoadResString("LN_HUIST_Country_Region_917148");
    std::string number = hResString::LoadResString("LN_Phone_Phone_Number_597888");
    std::string numberPlaceholder = hResString::LoadResString("LN_HUIST_Enter_917148");
    std::string description = hResString::LoadResString("Description");
    std::string descriptionPlaceholder = hResString::LoadResString("LN_Enter_Description_331751");
    std::string pressOne = hResString::LoadResString("LN_HUIST_Send_Unanswered_Calls_To_My_Voicemail_917148");
    std::string pressOneInfo = hResString::LoadResString("LN_HUIST_Require_Press1_To_Connect_Option_Description_917148");
    std::string continueText = hResString::LoadResString("Continue");
    std::string cancel = hResString::LoadResString("Cancel");
};

// The strings are loaded on the first call and kept from then on, so references to them stay
// valid, and a later change of the resources does not show here.
const NumberTexts& NumberDialogTexts() {
    static const NumberTexts texts;
    return texts;
}

// Counted in bytes of the typed text, punctuation included: "123" is turned down at once, while
// "12-3" is long enough to be put to the service.
constexpr std::size_t kMinNumberLength = 4;

hui::InputField BorderedField(hui::Bind<std::string> text, const std::string& placeholder, float width) {
    return hui::InputField(std::move(text))
        .placeholder(placeholder)
        .size(width, 32)
        .borderRadius(8)
        .borderWidth(1)
        .border(std::string(hui::borderSubtleNeutral));
}

}  // namespace

// Number, description and switch become the dialog's own state, so edits to them stay out of the
// block until Continue copies them over.
SettingForwardNumberDialog::SettingForwardNumberDialog(std::uint32_t routing, bool pressOneValue,
                                                       hui::Bind<Countries> list, hui::Bind<Text> countryCode,
                                                       std::string desc, std::string initialNumber)
    : routingType(routing),
      pressOne(pressOneValue),
      countries(std::move(list)),
      savedCountryCode(std::move(countryCode)),
      number(std::move(initialNumber)),
      description(std::move(desc)) {}

// Labels keep the order and count of the country list, because the dropdown's index is used
// directly as an index into that list. Sorting or filtering here would make SelectedCode return
// another country's code.
void SettingForwardNumberDialog::UpdateCountryOptions() {
    std::list<std::string> labels;
    for (const auto& c : countries.Get()) labels.push_back(PhoneCountryLabel(c));
    countryOptions.Set(labels);
}

// The first match wins, so of two countries sharing a code the earlier one in the list is shown.
// Without a match the index stays where it was, which is 0 in a new dialog.
void SettingForwardNumberDialog::SelectStoredCountry() {
    const Text& saved = savedCountryCode.Get();
    const auto& list = countries.Get();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].countryCode && *list[i].countryCode == saved) {
            // The flag is cleared straight after Set, so it holds back the index handler only
            // while that runs inside Set.
            selectingStored_ = true;
            countryIndex.Set(static_cast<int>(i));
            selectingStored_ = false;
            return;
        }
    }
}

// The index is checked on each call because the list can be replaced by a shorter one. A country
// without a code still counts as selected and gives an empty code; on false the caller's text is
// left untouched.
bool SettingForwardNumberDialog::SelectedCode(Text& code) const {
    const int index = countryIndex.Get();
    const auto& list = countries.Get();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return false;
    code = list[static_cast<std::size_t>(index)].countryCode.value_or(Text());
    return true;
}

void SettingForwardNumberDialog::UpdateContinueEnabled() {
    const std::string& typed = number.Get();
    // An empty description or a short number switches Continue off without asking the service.
    if (description.Get().empty() || typed.size() < kMinNumberLength) {
        continueEnabled.Set(false);
        return;
    }
    halvo_sipcall_app::IPhoneNumberService* service = GetPhoneNumberService();
    if (!service) return;
    Text code;
    if (!SelectedCode(code)) return;
    // Stored whatever the service answers: it records which code was put to the service, not that
    // the number passed.
    checkedCode_ = code;
    continueEnabled.Set(service->IsValidPhoneNumber(Text(typed), code, Text()));
}

// Without a selected country nothing is written and the dialog stays open.
void SettingForwardNumberDialog::Continue() {
    Text code;
    if (!SelectedCode(code)) return;
    auto* model = CPhoneSettingDataModel::GetInstance();
    const auto routing = static_cast<halvo_sipcall_app::RoutingType>(routingType);
    RoutingTypeData& block = model->GetRoutingTypeData(routing);
    const std::string desc = description.Get();
    // Number and code are written quietly before the description's Set, so whoever that Set wakes
    // already finds both new values in the block.
    block.externalPhoneNumber.SetWithoutNotify(Text(number.Get()));
    block.externalPhoneNumberCountryCode.SetWithoutNotify(code);
    block.externalPhoneNumberDesc.Set(Text(desc));
    block.pressOneBeforeConnectValue.SetWithoutNotify(pressOne.Get());
    block.saveForwardExtensionVisible.Set(true);
    block.saveForwardExtensionEnable.Set(true);
    block.forwardText.Set(desc);
    // Closing may release this dialog: nothing of it is used after.
    model->CloseDialog(hui::kDialogForwardNumber);
    // Uses only the local model and routing, both taken before the close, which is what allows
    // this call to come last.
    model->SyncRoutingTypeData(routing);
}

void SettingForwardNumberDialog::Cancel() { CPhoneSettingDataModel::GetInstance()->CloseDialog(hui::kDialogForwardNumber); }

hui::View SettingForwardNumberDialog::Build() {
    const NumberTexts& t = NumberDialogTexts();
    // The labels come before the index so that it points into a filled list. On the first Build
    // both run ahead of the handlers, so a dialog opened with saved values keeps Continue off
    // until the user changes something.
    UpdateCountryOptions();
    SelectStoredCountry();

    // A new list may move the selection to another country: a number already
    // accepted is checked again for it, so Continue never writes a country
    // code the number was not checked for. A list arriving while Continue is
    // off leaves it off.
    countries.SetUpdate(nullptr);
    countries.SetUpdate([this] {
        UpdateCountryOptions();
        SelectStoredCountry();
        Text code;
        // Compared after the selection has been redone. If the number was checked for code 1 and
        // the new list still selects 1, nothing happens; if it now selects 44, the check runs
        // again.
        if (continueEnabled.Get() && (!SelectedCode(code) || code != checkedCode_)) UpdateContinueEnabled();
    });
    number.SetUpdate(nullptr);
    number.SetUpdate([this] { UpdateContinueEnabled(); });
    description.SetUpdate(nullptr);
    description.SetUpdate([this] { UpdateContinueEnabled(); });
    // The user's pick of another country checks the number for it.
    countryIndex.SetUpdate(nullptr);
    countryIndex.SetUpdate([this] {
        if (!selectingStored_) UpdateContinueEnabled();
    });

    // Requested after the handlers are in place, so a list that arrives at once still refreshes
    // the labels and the selection.
    CPhoneSettingDataModel::GetInstance()->RequestRequestAllCountries();
    SetPhoneDialogWindowTitle(hui::kDialogForwardNumber, t.title);
    const std::string infoName = PhoneLearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, t.pressOne);

    auto numberRow = hui::HorizontalStack(
        {hui::VerticalStack({hui::Text(t.country),
                             hui::Dropdown(hui::Bind<std::string>(std::string()))
                                 .option(countryOptions)
                                 .select(countryIndex)
                                 .width(169)
                                 .accessibilityName(t.country)
                                 .id("forwardNumber.country")})
             .spacing(4),
         hui::VerticalStack({hui::Text(t.number), BorderedField(number, t.numberPlaceholder, 367)
                                                      .accessibilityName(t.number)
                                                      .id("forwardNumber.number")})
             .spacing(4)});
    numberRow.spacing(8);
    auto descriptionGroup =
        hui::VerticalStack({hui::Text(t.description), BorderedField(description, t.descriptionPlaceholder, 429)
                                                          .accessibilityName(t.description)
                                                          .id("forwardNumber.description")})
            .spacing(4);
    // The check does not look at the switch, but flipping it counts as an edit: with valid saved
    // values it is enough to open Continue.
    auto pressOneRow = PhonePressOneRow("forwardNumber", pressOne, t.pressOne, t.pressOneInfo, infoName,
                                        [this](bool) { UpdateContinueEnabled(); });
    auto buttons = PhoneDialogButtons("forwardNumber", t.cancel, [this] { Cancel(); }, t.continueText, "continue", continueEnabled,
                                      [this] { Continue(); });
    return hui::VerticalStack({hui::Text(t.title).typography(hui::Text::pageTitle), numberRow, descriptionGroup, pressOneRow, buttons})
        .spacing(16)
        .padding(24)
        .background(std::string(hui::fillDefault))
        .id("forwardNumberDialog");
}
