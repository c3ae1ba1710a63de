#pragma once
// Forwarding a routing type's calls to an external contact (dialog type 5):
// the user types part of a name and, after a short pause, picks one of the
// host's matches; the press-one switch and the block's forward error line sit
// below. Continue writes the choice into the routing type's block and
// publishes it; the forward row's Save sends it.
#include <cstdint>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <vekbase/vek_string.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_task_key.h"

class SettingForwardContactDialog : public hui::CustomView<SettingForwardContactDialog> {
public:
    using Text = Vek::CStringT<char>;
    using Results = std::vector<CPhoneSettingDataModel::OperatorExtension>;
    SettingForwardContactDialog(std::uint32_t routingType, bool pressOne, hui::Bind<Text> contactId,
                                hui::Bind<std::string> errorText, hui::Bind<bool> errorShown,
                                hui::Bind<Results> contacts);
    hui::View Build() override;

    // Schedules a contact search; drops the one scheduled before.
    void DebounceQueryContact(const std::string& keyword);
    void UpdateContactOptions();
    void SelectSavedContact();
    void UpdateContinueEnabled();
    void ApplySelectedContact();
    void Continue();
    void Cancel();

    std::uint32_t routingType = 0;
    hui::State<bool> pressOne;  // a copy of the block's pressOneBeforeConnectValue
    hui::Bind<Results> contacts;
    hui::State<std::vector<std::vector<hui::Text>>> contactOptions;
    hui::Bind<Text> savedContactId;
    hui::State<int> pickedIndex{-1};
    CPhoneSettingDataModel::OperatorExtension chosenContact;
    hui::Bind<std::string> errorText;
    hui::Bind<bool> errorShown;
    hui::State<bool> continueEnabled{true};
    PhoneDialogTaskKey taskKey{"SettingForwardContactDialog", "QueryContactDebounce"};
};
