#pragma once
// The add-greeting dialog (dialog type 2): a new greeting for a routing type
// or for the voice menu, written as text to speech, uploaded or recorded.
//
// Shell: it takes what the dialog hosting hands it and shows its title by the
// add-voicemail source; making and adding a greeting come with the dialog
// itself.
#include <cstdint>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <host/sip_call_records.h>

class SettingAddVoicemailDialog : public hui::CustomView<SettingAddVoicemailDialog> {
public:
    using Status = halvo_sipcall_app::SIPAudioFilePlayerStatus;

    struct Inputs {
        std::uint32_t routingType = 0;
        hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingTtsLanguage>> ttsLanguages;
        hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingAudioLanguage>> audioLanguages;
        hui::Bind<float> uploadProgress;        // play type 3
        hui::Bind<Status> uploadStatus;
        hui::Bind<float> recordingProgress;     // play type 4
        hui::Bind<Status> recordingStatus;
        hui::Bind<Status> messageStatus;        // play type 5
        hui::Bind<float> allMessagesProgress;   // play type 6
        hui::Bind<Status> allMessagesStatus;
        hui::Bind<bool> closedToggle;           // the view helper's close signal
    };

    static constexpr int kTtsCharacterLimit = 3000;
    static constexpr int kRecordingLimitSeconds = 240;
    static constexpr const char* kRootViewId = "addVoicemailDialog.root";

    explicit SettingAddVoicemailDialog(Inputs inputs);
    hui::View Build() override;

    // The title by the add-voicemail source.
    static std::string TitleFor(int source);

    std::uint32_t routingType = 0;
    hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingTtsLanguage>> ttsLanguages;
    hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingAudioLanguage>> audioLanguages;
    hui::Bind<float> uploadProgress;
    hui::Bind<Status> uploadStatus;
    hui::Bind<float> recordingProgress;
    hui::Bind<Status> recordingStatus;
    hui::Bind<Status> messageStatus;
    hui::Bind<float> allMessagesProgress;
    hui::Bind<Status> allMessagesStatus;
    hui::Bind<bool> closedToggle;
    int ttsCharacterLimit = kTtsCharacterLimit;
    hui::State<std::string> recordingLimitText{std::string("04:00")};
    hui::State<std::string> recordingElapsedText{std::string("00:00")};
};
