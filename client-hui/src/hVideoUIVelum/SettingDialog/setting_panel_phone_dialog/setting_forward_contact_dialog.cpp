/*
 * Lets the user search for an external contact and puts the pick into the routing type's block.
 * Search text leads to a delayed model query; its matches arrive through the bound contacts and
 * refill the options, and the index then decides chosenContact. Picking a contact also clears the
 * forward error, which enables Continue again. The pick and the press-one value stay in the dialog
 * until Continue, so Cancel only has to close it.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_forward_contact_dialog.h"

#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_texts.h"

namespace {

struct ForwardTexts {
    std::string title = hResString::LoadResString("LN_HUIST_Forward_To_External_Contact_917148");
    std::string label = hResString::LoadResString("LN_HUIST_Forward_To_917148");
    std::string pressOne = hResString::LoadResString("LN_HUIST_Send_Unanswered_Calls_To_My_Voicemail_917148");
    std::string pressOneInfo = hResString::LoadResString("LN_HUIST_Require_Press1_To_Connect_Option_Description_917148");
    std::string continueText = hResString::LoadResString("Continue");
    std::string cancel = hResString::LoadResString("Cancel");
};

// The texts are loaded at the first call and reused by later dialogs.
const ForwardTexts& ForwardDialogTexts() {
    static const ForwardTexts texts;
    return texts;
}

}  // namespace

// The binds stay tied to the states they were made from, while pressOne belongs to the dialog and
// reaches the block in Continue.
SettingForwardContactDialog::SettingForwardContactDialog(std::uint32_t routing, bool pressOneValue,
                                                         hui::Bind<Text> contactId, hui::Bind<std::string> error,
                                                         hui::Bind<bool> shown, hui::Bind<Results> results)
    : routingType(routing),
      pressOne(pressOneValue),
      contacts(std::move(results)),
      savedContactId(std::move(contactId)),
      errorText(std::move(error)),
      errorShown(std::move(shown)) {}

// Options keep the order of contacts, so pickedIndex fits both lists. With no matches a single
// no-data row is shown; its index 0 is outside the empty contacts, so ApplySelectedContact ignores
// it.
void SettingForwardContactDialog::UpdateContactOptions() {
    std::vector<std::vector<hui::Text>> options;
    const Results& list = contacts.Get();
    options.reserve(list.empty() ? 1 : list.size());
    for (const auto& c : list)
        options.push_back({hui::Text(c.displayName.str()).color(std::string(hui::textStrongerNeutral)),
                           hui::Text(std::string()).color(std::string(hui::textNeutral))});
    if (list.empty()) options.push_back(PhoneNoDataOption());
    contactOptions.Set(std::move(options));
}

void SettingForwardContactDialog::SelectSavedContact() {
    // After new matches the old index could name another contact, so it is dropped first.
    // chosenContact survives this, because ApplySelectedContact returns early on -1.
    pickedIndex.Set(-1);
    const Results& list = contacts.Get();
    const Text& saved = savedContactId.Get();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].extensionId == saved) {
            pickedIndex.Set(static_cast<int>(i));
            return;
        }
    }
}

// Only the error blocks Continue; having no contact picked does not.
void SettingForwardContactDialog::UpdateContinueEnabled() { continueEnabled.Set(!errorShown.Get()); }

// Copies the contact, so the pick outlives the next result list. Writing errorShown leads to
// UpdateContinueEnabled through the callback Build installs.
void SettingForwardContactDialog::ApplySelectedContact() {
    const int index = pickedIndex.Get();
    const Results& list = contacts.Get();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
    chosenContact = list[static_cast<std::size_t>(index)];
    errorText.Write(std::string());
    errorShown.Write(false);
}

void SettingForwardContactDialog::DebounceQueryContact(const std::string& keyword) {
    // Empty text asks as Build does, with the saved id; typed text goes with an empty id.
    const Text id = keyword.empty() ? savedContactId.Get() : Text();
    // The task captures values and not this, so it needs nothing from the dialog when it runs.
    PostDebouncedSearch(taskKey, std::string(__FILE__) + ":" + std::to_string(__LINE__) + ":QueryContactDebounce",
                        [keyword, id] { CPhoneSettingDataModel::GetInstance()->QueryExternalExtension(keyword, id); });
}

// Writes the block, closes the dialog and publishes, in that order. Without a contact the block
// keeps its values, press-one included, but closing and publishing still happen.
void SettingForwardContactDialog::Continue() {
    // Taken before closing, which may release this dialog.
    const auto routing = static_cast<halvo_sipcall_app::RoutingType>(routingType);
    const CPhoneSettingDataModel::OperatorExtension chosen = chosenContact;
    const bool press = pressOne.Get();
    auto* model = CPhoneSettingDataModel::GetInstance();
    RoutingTypeData& block = model->GetRoutingTypeData(routing);
    if (!chosen.extensionId.IsEmpty()) {
        block.externalExtensionId.Set(chosen.extensionId);
        block.pressOneBeforeConnectValue.Set(press);
        // Shows and enables the forward row's Save, which is what sends the choice.
        block.saveForwardExtensionVisible.Set(true);
        block.saveForwardExtensionEnable.Set(true);
        block.forwardText.Set(chosen.displayName.str());
    }
    model->CloseDialog(hui::kDialogForwardContact);
    model->SyncRoutingTypeData(routing);
}

void SettingForwardContactDialog::Cancel() {
    CPhoneSettingDataModel::GetInstance()->CloseDialog(hui::kDialogForwardContact);
}

hui::View SettingForwardContactDialog::Build() {
    const ForwardTexts& t = ForwardDialogTexts();
    UpdateContactOptions();
    SelectSavedContact();
    // Each callback is removed before it is set again, so a second build does not leave two.
    contacts.SetUpdate(nullptr);
    contacts.SetUpdate([this] {
        UpdateContactOptions();
        SelectSavedContact();
    });
    savedContactId.SetUpdate(nullptr);
    savedContactId.SetUpdate([this] { SelectSavedContact(); });
    UpdateContinueEnabled();
    errorShown.SetUpdate(nullptr);
    errorShown.SetUpdate([this] { UpdateContinueEnabled(); });
    // On a first build the index was set before it had a callback, so the selection is applied by
    // hand here.
    ApplySelectedContact();
    pickedIndex.SetUpdate(nullptr);
    pickedIndex.SetUpdate([this] { ApplySelectedContact(); });
    // Sent once the contacts callback is in place, so the matches refresh options and selection
    // when they arrive.
    CPhoneSettingDataModel::GetInstance()->QueryExternalExtension("", savedContactId.Get());
    SetPhoneDialogWindowTitle(hui::kDialogForwardContact, t.title);
    const std::string infoName = PhoneLearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, t.pressOne);

    auto target = hui::VerticalStack(
                      {hui::Text(t.label),
                       hui::Dropdown(hui::Bind<std::string>(std::string()))
                           .mixedStyleOption(contactOptions)
                           .select(pickedIndex)
                           .onEditTextChanged([this](const std::string& text) { DebounceQueryContact(text); })
                           .style(hui::Dropdown::styleSearch)
                           .width(429)
                           .accessibilityName(t.label)
                           .id("forwardContact.search"),
                       hui::Text(errorText)
                           .typography(hui::Text::subtitle)
                           .color(std::string(hui::textError))
                           .visible(errorShown)
                           .id("forwardContact.error")})
                      .spacing(4);
    auto pressOneRow = PhonePressOneRow("forwardContact", pressOne, t.pressOne, t.pressOneInfo, infoName);
    pressOneRow.alignItems(Layout::Alignment::centred);
    auto buttons = PhoneDialogButtons("forwardContact", t.cancel, [this] { Cancel(); }, t.continueText, "continue", continueEnabled,
                                      [this] { Continue(); });
    return hui::VerticalStack({hui::Text(t.title).typography(hui::Text::pageTitle), target, pressOneRow, buttons})
        .spacing(16)
        .padding(24)
        .background(std::string(hui::fillDefault))
        .id("forwardContactDialog");
}
