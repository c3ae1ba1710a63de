#pragma once
// The forward dialogs of a routing type: to another extension (dialog type
// 4), to an external contact (5) and to an external number (6).
//
// Shell: each takes what the dialog hosting hands it and shows its title;
// choosing and writing a target comes with the dialogs themselves.
#include <cstdint>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <host/sip_call_records.h>
#include <vekbase/vek_string.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_task_key.h"

class SettingForwardExtensionDialog : public hui::CustomView<SettingForwardExtensionDialog> {
public:
    using Text = Vek::CStringT<char>;
    SettingForwardExtensionDialog(std::uint32_t routingType, int playCalleeGreeting, hui::Bind<int> extensionLevel,
                                  hui::Bind<Text> extensionId,
                                  hui::Bind<std::vector<CPhoneSettingDataModel::OperatorExtension>> extensions);
    hui::View Build() override;

    std::uint32_t routingType = 0;
    hui::State<int> voicemailCheck;  // a copy of the block's overflowPlayCalleeVmGreeting
    hui::Bind<int> savedExtensionLevel;
    hui::Bind<Text> savedExtensionId;
    hui::Bind<std::vector<CPhoneSettingDataModel::OperatorExtension>> extensions;
    PhoneDialogTaskKey taskKey{"SettingForwardExtensionDialog", "QueryExtensionDebounce"};
};

class SettingForwardContactDialog : public hui::CustomView<SettingForwardContactDialog> {
public:
    using Text = Vek::CStringT<char>;
    SettingForwardContactDialog(std::uint32_t routingType, bool pressOne, hui::Bind<Text> contactId,
                                hui::Bind<std::string> errorText, hui::Bind<bool> errorShown,
                                hui::Bind<std::vector<CPhoneSettingDataModel::OperatorExtension>> contacts);
    hui::View Build() override;

    std::uint32_t routingType = 0;
    hui::State<bool> pressOne;  // a copy of the block's pressOneBeforeConnectValue
    hui::Bind<Text> savedContactId;
    hui::Bind<std::string> errorText;
    hui::Bind<bool> errorShown;
    hui::Bind<std::vector<CPhoneSettingDataModel::OperatorExtension>> contacts;
    PhoneDialogTaskKey taskKey{"SettingForwardContactDialog", "QueryContactDebounce"};
};

class SettingForwardNumberDialog : public hui::CustomView<SettingForwardNumberDialog> {
public:
    using Text = Vek::CStringT<char>;
    using Countries = std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>;
    SettingForwardNumberDialog(std::uint32_t routingType, bool pressOne, hui::Bind<Countries> countries,
                               hui::Bind<Text> countryCode, std::string description, std::string number);
    hui::View Build() override;

    std::uint32_t routingType = 0;
    hui::State<bool> pressOne;          // a copy of the block's pressOneBeforeConnectValue
    hui::Bind<Countries> countries;     // the model's country list
    hui::Bind<Text> savedCountryCode;   // the block's externalPhoneNumberCountryCode
    hui::State<std::string> description;  // a copy of the block's externalPhoneNumberDesc
    hui::State<std::string> number;       // the saved number as the phone-number service presents it
};
