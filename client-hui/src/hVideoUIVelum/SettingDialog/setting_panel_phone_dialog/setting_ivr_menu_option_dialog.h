#pragma once
// The interactive voice menu dialog of a routing type (dialog type 3): which
// keys callers may press (0 reach an operator, 1 leave a voicemail, 2 check
// voicemail), the operator found by kind and a debounced search, the welcome
// greeting picked, added or previewed, and whether unanswered calls go to the
// user's voicemail. Save hands the choices to the model, which sends them
// and closes the dialog; Cancel writes nothing.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <host/sip_call_records.h>
#include <vekbase/vek_string.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_voicemail_dropdown.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_task_key.h"

class SettingIVRMenuOptionDialog : public hui::CustomView<SettingIVRMenuOptionDialog> {
public:
    using Text = Vek::CStringT<char>;
    using Results = std::vector<CPhoneSettingDataModel::OperatorExtension>;
    using Status = hui::Checkbox::Status;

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

    // Schedules an operator search of the current kind; drops the one scheduled before.
    void DebounceQueryExtension(const std::string& keyword);
    void SelectSavedOperatorKind(int level);
    void QueryOperatorCandidates(int kindIndex);
    Results CurrentOperatorCandidates() const;
    void UpdateOperatorOptions();
    void ApplyOperatorSelection();
    void OnOperatorTextChanged(const std::string& text);
    void UpdateOperatorKindOptions();
    void UpdateUnansweredAllowed();
    void UpdateOperatorRowVisible();
    void UpdateCheckVoicemailRowVisible();
    void UpdateMenuVisible();
    void UpdateUnansweredRowVisible();
    void SelectMenuGreeting();
    void UpdateGreetingChoices();
    void ChooseGreeting(const Text& fileId);
    void AddGreeting();
    void UpdatePlayButton();
    void OnPlayerStatus(halvo_sipcall_app::SIPAudioFilePlayerStatus status);
    void UpdateSaveEnabled();
    void Save();
    void Cancel();

    std::uint32_t routingType = 0;
    hui::State<Status> reachOperatorCheck;   // allow callers to reach an operator
    hui::State<Status> checkVoicemailCheck;  // allow callers to check voicemail
    hui::State<bool> unansweredAllowed;
    hui::State<Status> unansweredCheck;      // send unanswered calls to voicemail
    hui::Bind<Text> operatorId;              // the saved operator id
    Text chosenOperatorId;
    hui::Bind<Results> extensions;
    hui::Bind<Results> contacts;
    hui::State<std::vector<std::vector<hui::Text>>> operatorOptions;
    hui::State<int> pickedOperatorIndex{-1};
    Text chosenOperatorText;
    Text typedOperatorText;
    hui::State<bool> operatorRowVisible{false};
    hui::State<bool> checkVoicemailRowVisible{false};
    hui::State<bool> menuVisible{false};
    hui::Bind<int> operatorLevel;            // the saved operator level
    hui::State<int> operatorKindIndex{0};
    hui::State<std::list<std::string>> operatorKindOptions;
    hui::Bind<bool> externalContactsOffered;
    hui::Bind<Text> welcomeValue;            // the saved greeting id
    Text chosenGreetingId;
    hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingVoice>> welcomeVoices;
    hui::Bind<halvo_sipcall_app::SIPAudioFilePlayerStatus> playStatus;
    VoicemailDropdownManager greetingMenu;
    hui::State<std::string> greetingTriggerId;
    hui::State<std::string> greetingLabel;
    hui::State<std::string> playIcon;
    hui::State<bool> playing{false};
    hui::State<bool> saveEnabled{false};
    hui::State<bool> playBusy{false};
    hui::State<std::string> playName;
    PhoneDialogTaskKey taskKey{"SettingIVRMenuOptionDialog", "QueryExtensionDebounce"};
    hui::State<bool> unansweredRowVisible{true};
    hui::Bind<bool> greetingAdded;

private:
    RoutingTypeData& Block() const;
    bool ForwardsToExtension() const;
    // The level of the kind index; false when the kind map has none.
    bool KindLevel(int index, int& level) const;
};
