#pragma once
// The add-greeting dialog (dialog type 2): a new greeting for a routing type
// or for the voice menu, written as text to speech (up to five messages),
// uploaded from an MP3 or WAV file, or recorded with the computer's
// microphone for up to four minutes. Add hands it to the phone model, which
// closes the dialog and applies the greeting when the host confirms.
//
// The toolkit keeps a copy of the dialog as the window's content (the live
// dialog); copies share every hui::State, while texts, numbers, the recording
// id and paths are each copy's own. Only the live dialog builds, records and
// listens to the host's audio recorder.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <host/audio_recorder.h>
#include <host/sip_call_records.h>
#include <vekbase/vek_string.h>

class ITask;

class SettingAddVoicemailDialog : public hui::CustomView<SettingAddVoicemailDialog>,
                                  public halvo_sipcall_app::VekAudioRecorder::Listener {
public:
    using Status = halvo_sipcall_app::SIPAudioFilePlayerStatus;
    using Text = Vek::CStringT<char>;
    using TtsDto = halvo_sipcall_app::VekCallHandlingTtsDto;

    // What the hosting shares with the dialog (model and view-helper states).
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
        hui::Bind<bool> uploadAllowed{true};    // the model's upload-greeting flag
        hui::Bind<bool> severalMessagesAllowed{true};
        hui::Bind<bool> addPending{false};      // the model's saving flag
    };

    // One text-to-speech message. A copy shares its states, so a copy taken
    // out of the message list reads and writes the entry; the index is each
    // copy's own.
    struct TtsMessage {
        hui::State<std::string> text;
        hui::State<int> languageIndex{0};
        hui::State<int> voiceIndex{0};
        hui::State<bool> playing{false};
        hui::State<std::string> previewIcon;
        hui::State<bool> previewVisible{false};
        int index = 0;
        hui::State<std::list<std::string>> voiceOptions;
        hui::State<bool> previewLoading{false};
        hui::State<std::string> previewName;
        hui::State<std::string> languageName;
        hui::State<std::string> voiceName;
        hui::State<std::string> menuName;
        hui::State<std::string> messageName;
        hui::State<std::string> counterText;
        hui::State<bool> focused{false};

        // The same message (shared states) with equal values but the
        // preview name and the focus.
        bool operator==(const TtsMessage& o) const;
        // Copies every value of o into this message's own states.
        void CopyValuesFrom(const TtsMessage& o);
    };

    struct Texts {
        std::string titleVoicemail, titleDisconnect, titleIvr;
        std::string assetName, enterName;
        std::string ttsOption, uploadOption, recordOption;
        std::string messageToPlay, languageLabel, voiceLabel, learnMore, addMessage, preview;
        std::string add, cancel, deleteText, playRecording, stopRecording, moreOptions, message;
        std::string positionPattern, remove, ssmlHelp, moveUp, moveDown, duration;
        std::string characterLimit, characterLimitReached;
    };

    static constexpr std::uint32_t kTtsCharacterLimit = 3000;
    static constexpr int kRecordingLimitSeconds = 240;
    static constexpr std::uint32_t kNoRecording = 0xFFFFFFFF;
    static constexpr std::size_t kMaxMessages = 5;
    static constexpr int kNameLimit = 200;
    static constexpr const char* kRootViewId = "addVoicemailDialog.root";
    static constexpr const char* kZeroTime = "00:00";
    static constexpr const char* kMaxRecordingTime = "04:00";
    static constexpr const char* kRecordTaskName = "HuiF2FRecordTask";

    explicit SettingAddVoicemailDialog(Inputs inputs);
    SettingAddVoicemailDialog(const SettingAddVoicemailDialog&) = default;
    SettingAddVoicemailDialog& operator=(const SettingAddVoicemailDialog&) = delete;
    ~SettingAddVoicemailDialog() override;

    hui::View Build() override;

    // The recorder's listener.
    void OnRecorderStatus(bool recording) override;
    void OnRecorderNotice() override {}

    // The title by the add-voicemail source.
    static std::string TitleFor(int source);
    // The file icon by the greeting file rule; "" for a file the model refuses.
    static std::string FileIconFor(const std::string& fileName);

    // Frame.
    void UpdateTtsLanguageOptions();
    void UpdateAudioLanguageOptions();
    void OnSourceModeChanged();
    void UpdateAddEnabled();
    void UpdateSourceOptionNames();
    std::vector<int> GetGreetingCategories() const;
    void Save();
    void UploadGreetingFile(const std::string& fileName, const std::string& path, bool recorded);

    // Text-to-speech editor.
    void UpdateVoiceOptions(int languageIndex, hui::State<std::list<std::string>>& target);
    void UpdateCharacterCounter(std::size_t length, hui::State<std::string>& target) const;
    void UpdatePreviewEnabled();
    void RefreshMessagePreviewVisibility();
    void ResetMessagePreviews();
    void StopTtsPreview();
    void ClearMessageFocus();
    std::string GetVoiceId(int languageIndex, int voiceIndex) const;
    std::string GetTtsLanguageCode(int languageIndex) const;
    std::vector<TtsDto> BuildTtsDtos() const;
    void AddMessage();
    void MoveMessage(int index, int by);
    void DeleteMessage(int index);
    void PreviewAll();
    void PreviewMessage(int index);
    std::vector<TtsMessage> Messages() const;
    void SetMessages(const std::vector<TtsMessage>& list);

    // Upload and recording.
    void OnFileSelected(const std::string& path);
    void OnFileNameChanged();
    void UpdateFileChosen();
    void RemoveFile();
    void PreviewUpload();
    void StopUploadPreview();
    void OnClickRecording();
    void SetRecorderPaused(bool paused);
    void StartRecordingTimer();
    void OnRecordingTick();
    void StopRecordingTimer();
    void ResetRecording();
    void FinishRecording();
    void RecordAgain();
    void PlayRecording(bool stop);
    void ShowRecordingPlaybackIdle();
    void UpdateRecordButton();
    void UpdateDurationDescription();
    // Deletes the file at the recorded path when the host's safe-path check
    // accepts it, and forgets the path.
    void DeleteRecordedFile();

    hui::View BuildSingleMessgaeView();
    hui::View BuildMutilMessgaeView();
    hui::View BuildSingleMessgaeView2(const TtsMessage& message, std::size_t position);
    hui::View BuildPreviewView();
    hui::View BuildMessageHeader();
    hui::View BuildTtsEditor();
    hui::View BuildUploadFile();
    hui::View BuildRecordByComputer();
    hui::View BuildLanguageBlock();

    Texts texts;
    std::uint32_t routingType = 0;

    hui::State<std::string> name;
    hui::State<int> sourceMode{0};
    hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingTtsLanguage>> ttsLanguages;
    hui::State<std::list<std::string>> ttsLanguageOptions;
    hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingAudioLanguage>> audioLanguages;
    hui::State<std::list<std::string>> audioLanguageOptions;
    hui::State<int> audioLanguageIndex{0};

    TtsMessage singleMessage;
    hui::State<std::string> counterText;
    hui::State<bool> previewEnabled{false};
    hui::State<std::string> previewIcon{std::string("IconRingPlay.svg")};
    hui::State<bool> playerShown{false};
    hui::State<bool> previewLoading{false};
    hui::State<std::string> playerElapsedText{std::string(kZeroTime)};
    hui::State<std::string> playerTotalText{std::string(kZeroTime)};
    hui::Bind<float> allMessagesProgress;
    hui::Bind<Status> allMessagesStatus;
    hui::Bind<Status> messageStatus;
    hui::State<std::vector<hui::any>> messages;
    hui::State<bool> severalMessages{false};
    hui::State<bool> addMessageEnabled{true};
    hui::Bind<bool> severalMessagesAllowed;

    hui::State<bool> ttsMode{false};
    hui::State<bool> uploadMode{false};
    hui::State<bool> recordMode{false};

    hui::State<std::string> fileIcon{std::string("IconMP3.svg")};
    hui::State<bool> fileChosen{false};
    hui::State<std::string> fileName;
    std::string filePath;
    hui::State<std::string> filePreviewName;

    std::shared_ptr<ITask> recordingTimer;
    std::uint32_t recordingId = kNoRecording;
    Text recordedPath;
    hui::State<bool> recording{false};
    hui::State<std::string> recordIcon;
    hui::State<float> recordingProgress{0.f};
    int recordedSeconds = 0;
    hui::State<std::string> elapsedText{std::string(kZeroTime)};
    hui::State<std::string> totalText{std::string(kMaxRecordingTime)};
    hui::State<bool> doneVisible{false};
    hui::State<bool> hasRecording{false};
    hui::State<std::string> playIcon{std::string("IconBluePlayCircle.svg")};
    bool recordingPlaying = false;
    hui::Bind<float> recordingPlaybackProgress;
    hui::Bind<Status> recordingPlaybackStatus;
    hui::State<std::string> recordButtonName;
    hui::State<std::string> playButtonName{std::string("Play recording")};
    hui::State<std::string> durationDescription;
    hui::State<bool> microphoneError{false};

    hui::State<bool> uploadPlayerShown{false};
    hui::State<std::string> uploadElapsedText{std::string(kZeroTime)};
    hui::State<std::string> uploadTotalText{std::string(kMaxRecordingTime)};
    hui::Bind<float> uploadProgress;
    hui::Bind<Status> uploadStatus;
    hui::State<std::string> removeFileName;

    hui::State<bool> addEnabled{false};
    hui::Bind<bool> uploadAllowed;
    hui::Bind<bool> addPending;
    hui::State<std::string> sourceOptionNames[3];
    hui::Bind<bool> closedToggle;

private:
    void NameRow(TtsMessage& message, std::size_t position, std::size_t count) const;
    void RefreshRowNames(std::vector<TtsMessage>& list) const;

    // Set on the copy that builds; a copy starts unset.
    struct BuiltFlag {
        bool value = false;
        BuiltFlag() = default;
        BuiltFlag(const BuiltFlag&) {}
        BuiltFlag& operator=(const BuiltFlag&) { return *this; }
    };
    BuiltFlag built_;
};
