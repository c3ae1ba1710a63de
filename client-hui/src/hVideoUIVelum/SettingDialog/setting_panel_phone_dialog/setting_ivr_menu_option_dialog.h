#pragma once
// The interactive voice menu dialog of a routing type (dialog type 3).
//
// Shell: it takes what the dialog hosting hands it and shows its title; the
// menu's options, search, preview and save come with the dialog itself.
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

class SettingIVRMenuOptionDialog : public hui::CustomView<SettingIVRMenuOptionDialog> {
public:
    using Text = Vek::CStringT<char>;
    using Results = std::vector<CPhoneSettingDataModel::OperatorExtension>;

    // The inputs the hosting takes from the routing type's block and the model.
    struct Inputs {
        std::uint32_t routingType = 0;
        int reachOperator = 0;   // check-box status, copied
        int checkVoicemail = 0;  // check-box status, copied
        hui::Bind<int> operatorLevel;
        hui::Bind<Text> operatorId;
        bool playCalleeGreetingEnable = true;
        int playCalleeGreetingValue = 0;
        hui::Bind<Text> welcomeValue;
        hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingVoice>> welcomeVoices;
        hui::Bind<Results> extensions;
        hui::Bind<Results> contacts;
        hui::Bind<halvo_sipcall_app::SIPAudioFilePlayerStatus> playStatus;
        std::string playText;
        hui::Bind<bool> greetingAdded;
    };

    explicit SettingIVRMenuOptionDialog(Inputs inputs);
    hui::View Build() override;

    std::uint32_t routingType = 0;
    hui::State<int> reachOperatorCheck;
    hui::State<int> checkVoicemailCheck;
    hui::Bind<int> operatorLevel;
    hui::Bind<Text> operatorId;
    hui::State<bool> playCalleeGreetingEnable;
    hui::State<int> playCalleeGreetingCheck;
    hui::Bind<Text> welcomeValue;
    hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingVoice>> welcomeVoices;
    hui::Bind<Results> extensions;
    hui::Bind<Results> contacts;
    hui::Bind<halvo_sipcall_app::SIPAudioFilePlayerStatus> playStatus;
    std::string playText;
    hui::Bind<bool> greetingAdded;
    PhoneDialogTaskKey taskKey{"SettingIVRMenuOptionDialog", "QueryExtensionDebounce"};
};
