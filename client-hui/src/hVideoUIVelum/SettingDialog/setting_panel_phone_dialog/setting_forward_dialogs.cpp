/*
 * Constructs the three forward dialogs of a routing type and gives each its view through the
 * shared PhoneDialogShell. The constructors take binds and strings by value and move them into the
 * members, and each Build hands the shell a dialog type, a title and an id.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_forward_dialogs.h"

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_shell.h"


// The saved extension and the results stay bound, while the routing type and the greeting value
// are copies taken at construction.
SettingForwardExtensionDialog::SettingForwardExtensionDialog(
    std::uint32_t routing, int playCalleeGreeting, hui::Bind<int> extensionLevel, hui::Bind<Text> extensionId,
    hui::Bind<std::vector<CPhoneSettingDataModel::OperatorExtension>> results)
    : routingType(routing),
      voicemailCheck(playCalleeGreeting),
      savedExtensionLevel(std::move(extensionLevel)),
      savedExtensionId(std::move(extensionId)),
      extensions(std::move(results)) {}

// The title is loaded again on each build and not kept in a static.
hui::View SettingForwardExtensionDialog::Build() {
    return PhoneDialogShell(hui::kDialogForwardExtension,
                            hResString::LoadResString("LN_HUIST_Forward_To_Another_Extension_917148"),
                            "forwardExtensionDialog");
}

// The press-one value is copied; contact id, error and results are binds that follow their source.
SettingForwardContactDialog::SettingForwardContactDialog(
    std::uint32_t routing, bool pressOneValue, hui::Bind<Text> contactId, hui::Bind<std::string> error,
    hui::Bind<bool> shown, hui::Bind<std::vector<CPhoneSettingDataModel::OperatorExtension>> results)
    : routingType(routing),
      pressOne(pressOneValue),
      savedContactId(std::move(contactId)),
      errorText(std::move(error)),
      errorShown(std::move(shown)),
      contacts(std::move(results)) {}

hui::View SettingForwardContactDialog::Build() {
    return PhoneDialogShell(hui::kDialogForwardContact,
                            hResString::LoadResString("LN_HUIST_Forward_To_External_Contact_917148"),
                            "forwardContactDialog");
}

// The country list and saved code are bound. The description and first number are passed by value,
// so later changes to the caller's strings do not reach the dialog.
SettingForwardNumberDialog::SettingForwardNumberDialog(std::uint32_t routing, bool pressOneValue,
                                                       hui::Bind<Countries> list, hui::Bind<Text> countryCode,
                                                       std::string desc, std::string initialNumber)
    : routingType(routing),
      pressOne(pressOneValue),
      countries(std::move(list)),
      savedCountryCode(std::move(countryCode)),
      description(std::move(desc)),
      number(std::move(initialNumber)) {}

hui::View SettingForwardNumberDialog::Build() {
    return PhoneDialogShell(hui::kDialogForwardNumber,
                            hResString::LoadResString("LN_HUIST_Forward_To_External_Number_917148"),
                            "forwardNumberDialog");
}
