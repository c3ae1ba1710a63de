#pragma once
// Forwarding a routing type's calls to another extension (dialog type 4):
// the user picks the kind of extension, types part of a name and, after a
// short pause, picks one of the host's matches; a check box sends unanswered
// calls to the user's voicemail. Continue writes the choice into the routing
// type's block and publishes it; the forward row's Save sends it.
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

class SettingForwardExtensionDialog : public hui::CustomView<SettingForwardExtensionDialog> {
public:
    using Text = Vek::CStringT<char>;
    using Results = std::vector<CPhoneSettingDataModel::OperatorExtension>;
    SettingForwardExtensionDialog(std::uint32_t routingType, int playCalleeGreeting, hui::Bind<int> extensionLevel,
                                  hui::Bind<Text> extensionId, hui::Bind<Results> extensions);
    hui::View Build() override;

    // Schedules a search of the current kind; drops the one scheduled before.
    void DebounceQueryExtension(const std::string& keyword);
    void UpdateContinueEnabled();
    void SelectKindOfSavedLevel(int level);
    void QueryExtensionsOfKind(int kindIndex);
    void UpdateExtensionOptions();
    void SelectSavedExtension();
    void ApplySelectedExtension();
    void Continue();
    void Cancel();

    std::uint32_t routingType = 0;
    hui::State<hui::Checkbox::Status> voicemailCheck;  // a copy of the block's overflowPlayCalleeVmGreeting
    hui::Bind<int> savedExtensionLevel;
    hui::State<int> kindIndex{0};
    std::string pickedText;
    hui::Bind<Text> savedExtensionId;
    Text pickedId;
    hui::Bind<Results> extensions;
    hui::State<int> pickedIndex{-1};
    hui::State<std::vector<std::vector<hui::Text>>> extensionOptions;
    PhoneDialogTaskKey taskKey{"SettingForwardExtensionDialog", "QueryExtensionDebounce"};
    hui::State<bool> continueEnabled{false};
};
