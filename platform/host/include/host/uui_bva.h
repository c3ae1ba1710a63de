#pragma once
// The universal UI's assistant, voice-notes and transcript interfaces, their
// sinks and the records they exchange. Every call on an interface names the
// conference instance first unless its comment says otherwise. Every sink
// operation has an empty default: several library objects listen to one
// interface and each answers only its own part.
#include <cstdint>
#include <vector>

#include <host/uui_conf_inst.h>
#include <host/uui_sinks_owner.h>
#include <vekbase/vek_string.h>

namespace ns_hv_conf_universal_ui {

// A panel header as the host words it: strings[1] title, [2] subtitle,
// [3] link URLs and [4] link labels (comma-separated), [5] info text whose
// "%@" placeholders take the links.
struct BvaPromptInfo {
    int kind = 0;
    Vek::CStringT<char> strings[8];
};

// The assistant's state for one conference instance. Flags are non-zero for yes.
struct BvaStatusInfo {
    BvaPromptInfo prompts[2];  // [0]: the overview's header
    std::uint32_t isHost = 0;
    std::uint32_t summaryOn = 0;
    std::uint32_t summaryRowShown = 0;
    std::uint32_t summaryRowEnabled = 0;
    std::uint32_t questionsOn = 0;
    std::uint32_t questionsRowShown = 0;
    std::uint32_t questionsRowEnabled = 0;
    std::uint32_t questionAccessMode = 0;
    std::uint32_t transcriptLocked = 0;
    std::uint32_t transcriptOffered = 0;
    std::uint32_t transcriptAllowed = 0;
    std::uint32_t transcriptDefaultOn = 0;
    std::uint32_t startShown = 0;
    std::uint32_t stopQueriesShown = 0;
    std::uint32_t askShown = 0;
    std::uint32_t askToStartShown = 0;
    std::uint32_t askHostToStopShown = 0;
    std::uint32_t settingsShown = 0;
    std::uint32_t startEnabled = 0;
    std::uint32_t askToStartEnabled = 0;
    std::uint32_t askHostToStopEnabled = 0;
    std::uint32_t askEnabled = 0;
    std::uint32_t startBlockReason = 0;
    std::uint32_t requestBlockReason = 0;
    std::uint32_t askBlockReason = 0;
    std::uint32_t requestsDisabled = 0;
    std::uint32_t canStartSummary = 0;
    std::uint32_t canStartQuestions = 0;
};

// What a participant asks the host to start: 1 asks for the feature.
struct BvaRequestFlags {
    std::uint32_t questions = 0;
    std::uint32_t summary = 0;
    std::uint32_t transcript = 0;
};

// A participant asks the host to switch the assistant on.
struct ReceiveSwitchBVARequestInfo {
    Vek::CStringT<char> requesterName;
    std::uint32_t requesterId = 0;
    std::uint8_t requesterFlag = 0;  // handed back with the answer
    bool questionsRequested = false;
    bool summaryRequested = false;
    bool transcriptOffered = false;
    bool transcriptFixed = false;
    bool transcriptChosen = false;
    std::uint8_t regulated = 0;
    Vek::CStringT<char> requestText;
};

// A participant asks for access to the assistant's questions.
struct ReceiveChangeQueryPrivilegeSettingReqInfo {
    Vek::CStringT<char> requesterName;
    std::uint32_t requesterId = 0;
    std::uint32_t requesterValue = 0;  // handed back with the answer
};

// Assistant feature ids of StopBvaFeatures.
inline constexpr int kBvaFeatureSummary = 1;
inline constexpr int kBvaFeatureQuestions = 2;

class IBvaUniversalUiSink {
public:
    virtual ~IBvaUniversalUiSink() = default;
    // An in-client app message numbered by the host.
    virtual void OnBvaHappMsgRecevied(int message) { (void)message; }
    virtual void OnReceiveSwitchBVARequest(const ReceiveSwitchBVARequestInfo& info) { (void)info; }
    virtual void OnReceiveChangeQueryPrivilegeSettingReqMsg(const ReceiveChangeQueryPrivilegeSettingReqInfo& info) {
        (void)info;
    }
    virtual void OnBvaStatusChanged() {}
    virtual void OnBvaNotesInfoChanged() {}
    // The assistant's privilege settings changed.
    virtual void OnBvaPrivilegeSettingsChanged() {}
};

// The assistant. Its sinks live in the sink list it embeds. Operations that
// return int give the host's result code.
class IBvaUniversalUiApi {
public:
    virtual ~IBvaUniversalUiApi() = default;
    virtual UniversalUiSinksOwner<IBvaUniversalUiSink>& GetSinksOwner() = 0;

    // False when the host has no status to give.
    virtual bool GetBvaStatus(ConfInstParam inst, BvaStatusInfo& out) = 0;
    // The my-notes panel's header; false when the host has none.
    virtual bool GetMyNotesPrompt(ConfInstParam inst, BvaPromptInfo& out) = 0;
    // Whether the feature can be started now, for a pending start request.
    virtual bool IsSummaryAvailable(ConfInstParam inst) = 0;
    virtual bool IsQuestionsAvailable(ConfInstParam inst) = 0;
    // The assistant's state; 1 is the only one in which its host controls are live.
    virtual int GetBvaState(ConfInstParam inst) = 0;

    virtual int StartBva(ConfInstParam inst, bool questions, bool summary, bool transcript) = 0;
    virtual int StopBva(ConfInstParam inst) = 0;
    // Feature ids kBvaFeature...; option is 0.
    virtual void StopBvaFeatures(ConfInstParam inst, const std::vector<int>& features, int option) = 0;
    virtual int OpenBvaPanel(ConfInstParam inst) = 0;
    virtual int OpenBvaSettings(ConfInstParam inst) = 0;
    virtual int RequestHostToStartBva(ConfInstParam inst, const BvaRequestFlags* flags) = 0;
    virtual int RequestHostToStopBva(ConfInstParam inst) = 0;

    // Answers to a participant's start request; reason is 2.
    virtual void ApproveStartRequest(ConfInstParam inst, const Vek::CStringT<char>& name, std::uint32_t id,
                                     std::uint8_t flag, bool questions, bool summary, bool transcript) = 0;
    virtual void DeclineStartRequest(ConfInstParam inst, const Vek::CStringT<char>& name, std::uint32_t id,
                                     int reason) = 0;
    virtual void DeclineAllStartRequests(ConfInstParam inst, const Vek::CStringT<char>& name, std::uint32_t id,
                                         int reason) = 0;

    // Question access: the participant's request and the host's answers.
    virtual void RequestQuestionAccess(ConfInstParam inst) = 0;
    virtual void GrantQuestionAccess(ConfInstParam inst, const Vek::CStringT<char>& name, std::uint32_t id,
                                     std::uint32_t value) = 0;
    virtual void DenyQuestionAccess(ConfInstParam inst, const Vek::CStringT<char>& name, std::uint32_t id) = 0;
    virtual void DenyAllQuestionAccess(ConfInstParam inst, const Vek::CStringT<char>& name, std::uint32_t id) = 0;
};

// ---- Voice notes, reached through the notes service.
class IVoiceNotesMeetingProcessUiSink {
public:
    virtual ~IVoiceNotesMeetingProcessUiSink() = default;
    virtual void OnVoiceNotesStatusChanged() {}
    // Another user asks to use the meeting transcript in their notes.
    virtual void ShowAllowMyNotesTranscriptRequest(unsigned senderId, int isSameOrg) {
        (void)senderId, (void)isSameOrg;
    }
    // The request was withdrawn.
    virtual void HideAllowMyNotesTranscriptRequest() {}
};

// One my-notes option (0 use the meeting transcript, 1 start automatically
// in future meetings, 2 let everyone use the transcript). Non-zero is yes;
// reason says why the option is locked or what its tip explains.
struct VoiceNotesOption {
    std::uint32_t visible = 0;
    std::uint32_t enabled = 0;
    std::uint32_t checked = 0;
    std::uint32_t reason = 0;
};

// The user's request to use the meeting transcript: mode 0 hidden, 1 may be
// sent, 2 already sent, 3 shown with a tip; reason explains a blocked request.
struct TranscriptRequestState {
    std::uint32_t mode = 0;
    std::uint32_t reason = 0;
};

class IVoiceNotesMeetingProcessUi {
public:
    virtual ~IVoiceNotesMeetingProcessUi() = default;
    virtual UniversalUiSinksOwner<IVoiceNotesMeetingProcessUiSink>& GetSinksOwner() = 0;
    // No instance.
    virtual bool IsMyNotesActive() = 0;
    virtual void StartTakingNotes(bool useTranscript) = 0;
    virtual VoiceNotesOption GetMyNotesOption(int option) = 0;
    virtual void SetMyNotesOption(int option, bool value) = 0;
    virtual bool NeedsSignIn() = 0;
    virtual bool IsMyNotesAvailable() = 0;
    virtual TranscriptRequestState GetTranscriptRequestState() = 0;
    virtual void OpenMyNotesSettings() = 0;
    virtual void OpenTranscriptSetting() = 0;
    virtual void RequestMyNotesTranscript() = 0;
    // No instance. answer: 0 allow, 1 decline, 2 decline and stop further
    // requests; senderId names the request answered.
    virtual void AnswerTranscriptRequest(unsigned senderId, int answer) = 0;
    // The my-notes panel is on screen.
    virtual void OnMyNotesPanelShown(ConfInstParam inst) = 0;
    // Opens the user's notes.
    virtual void ViewMyNotes(ConfInstParam inst) = 0;
};

// ---- Transcripts.
class ITranscriptUniversalUiSink {
public:
    virtual ~ITranscriptUniversalUiSink() = default;
    virtual void ShowParticipantsAskHostToStartTranscriptionDialog(ConfInstParam inst, unsigned userFrom) {
        (void)inst, (void)userFrom;
    }
    virtual void HideParticipantsAskHostToStartTranscriptionDialog() {}
    virtual void ShowParticipantsAskHostToStopTranscriptionDialog(ConfInstParam inst, unsigned userFrom) {
        (void)inst, (void)userFrom;
    }
    virtual void HideParticipantsAskHostToStopTranscriptionDialog() {}
    virtual void OnUserBecomeHostCoHost() {}
    // reason 2: the host has not joined; 1: the host's version cannot take the request.
    virtual void ShowTranscriptUnSupportedDialog(ConfInstParam inst, const int& reason) { (void)inst, (void)reason; }
    virtual void HideTranscriptUnSupportedDialog() {}
    virtual void OnTranscriptionStatusChanged() {}
    virtual void OnHideStopTranscriptDialog() {}
    virtual void HideAllTranscriptionDialog() {}
    virtual void OnHideSaveTranscriptDialog() {}
};

// A feature that uses the running transcription.
struct TranscriptFeatureEntry {
    Vek::CStringT<char> name;
    Vek::CStringT<char> detail;
};

// The transcription as the transcriptions panel shows it. Flags non-zero for yes.
struct TranscriptStatusInfo {
    BvaPromptInfo prompt;
    std::uint32_t hideDeleteOption = 0;
    std::uint32_t isHost = 0;       // either role flag shows the stop button
    std::uint32_t isCoHost = 0;
    std::uint32_t canStop = 0;
    std::uint32_t stopBlockReason = 0;  // 1 no host, 2 host on an old version
    std::vector<TranscriptFeatureEntry> features;
};

// The value recorded with a user action code.
struct TranscriptUserActionValue {
    int value = 0;
    std::int64_t reserved = 0;
};

// Bit of GetTranscriptionDependentFeatures: the summary stops with the transcription.
inline constexpr std::uint32_t kTranscriptDependentSummary = 0x20;

class ITranscriptUniversalUiApi {
public:
    virtual ~ITranscriptUniversalUiApi() = default;
    virtual void AddSink(ITranscriptUniversalUiSink* sink) = 0;
    virtual void RemoveSink(ITranscriptUniversalUiSink* sink) = 0;

    // False when the host has no transcription to report.
    virtual bool GetTranscriptStatus(ConfInstParam inst, TranscriptStatusInfo& out) = 0;
    // A participant asks the host to stop; the host's result code.
    virtual int AskHostToStopTranscription(ConfInstParam inst) = 0;
    // Whether this user stops the transcription directly.
    virtual bool CanStopTranscription(ConfInstParam inst) = 0;
    // onRequest: on a participant's request from senderId (0: the host's own stop).
    virtual void StopTranscription(ConfInstParam inst, bool onRequest, unsigned senderId, bool deleteAssets) = 0;
    virtual void DeclineStopTranscriptionRequest(ConfInstParam inst, unsigned senderId) = 0;
    // Non-zero when other features stop with the transcription (kTranscriptDependent...).
    virtual std::uint32_t GetTranscriptionDependentFeatures(ConfInstParam inst) = 0;
    // No instance: records a user action code, or a code with a value.
    virtual void ReportUserAction(int code) = 0;
    virtual void ReportUserActionValue(int code, const TranscriptUserActionValue& value) = 0;

    // A participant asks the host to start the transcription; the host
    // answers a participant's request (userId names it).
    virtual void RequestStartTranscription(ConfInstParam inst) = 0;
    virtual void RespondStartTranscriptionRequest(ConfInstParam inst, bool approve, unsigned userId) = 0;
    // Saves the transcript under fileName (already cleaned); polish asks for a tidied text.
    virtual void SaveTranscriptAs(ConfInstParam inst, const Vek::CStringT<char>& fileName, bool polish) = 0;
};

}  // namespace ns_hv_conf_universal_ui
