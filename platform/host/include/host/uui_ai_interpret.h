#pragma once
// The universal UI's AI-interpretation interface (the voice translator), its
// sink, the records they exchange and the coachmark service that holds the
// tips the meeting window shows once. Every call on the interface names the
// conference instance first unless its comment says otherwise.
#include <cstdint>
#include <string>
#include <vector>

#include <host/uui_conf_inst.h>
#include <host/uui_sinks_owner.h>
#include <vekbase/vek_string.h>

namespace LTT {
// The host's language numbering of translation and interpretation.
using LTTLanguageID = std::int32_t;
}  // namespace LTT

namespace ns_hv_conf_universal_ui {

// 0 none, 1 thumbs up, 2 thumbs down.
enum UuiVoiceTranslationFeedbackStatus : std::int32_t {};
// Why the translation of the user's own voice stopped.
enum UuiVoiceTranslationStopReason : std::int32_t {};

// The translator's state for one conference instance. Names and ids of one
// language list go position by position; the my-voice targets share the
// listening ids.
struct AiInterpretationInfo {
    std::int32_t version = 0;
    std::vector<std::string> speakingLanguageNames;
    std::vector<LTT::LTTLanguageID> speakingLanguageIds;
    std::int32_t speakingIndex = 0;
    std::vector<std::string> listeningLanguageNames;
    std::vector<LTT::LTTLanguageID> listeningLanguageIds;
    std::int32_t listeningIndex = 0;
    std::vector<std::string> myVoiceTargetNames;
    std::int32_t myVoiceTargetIndex = 0;
    std::vector<std::string> voiceStyleNames;
    std::int32_t voiceStyleIndex = 0;
    float audioBalance = 0.f;  // share of the original audio
    bool infoFlag = false;
    bool feedbackEntrance = false;
    UuiVoiceTranslationFeedbackStatus feedbackStatus{};
};

// The translator's events. Every operation has an empty default.
class IAiInterpretationUniversalUiSink {
public:
    virtual ~IAiInterpretationUniversalUiSink() = default;
    virtual void OnAIInterpretationStart() {}
    virtual void OnAIInterpretationStop() {}
    virtual void OnAIInterpSpeakingLanguageChanged() {}
    virtual void OnMeetingAIInterpSpeakingLanguageChanged(unsigned int userId, int kind, LTT::LTTLanguageID language,
                                                          int extra) {
        (void)userId;
        (void)kind;
        (void)language;
        (void)extra;
    }
    virtual void OnAIInterpretationSpeakerModeStart() {}
    virtual void OnAIInterpretationSpeakerModeStopWithReason(UuiVoiceTranslationStopReason reason) { (void)reason; }
    virtual void OnLivePerformanceAudioStatusChanged() {}
    virtual void OnTestVoiceStarted() {}
    virtual void OnTestVoiceStopped() {}
    virtual void OnTestVoicePaused() {}
    virtual void OnTestVoiceResumed() {}
    virtual void OnTestVoiceProgressChanged(float progress, long long elapsedMs, long long totalMs) {
        (void)progress;
        (void)elapsedMs;
        (void)totalMs;
    }
    virtual void OnVoiceResourceReadyChanged(bool ready) { (void)ready; }
    virtual void OnAIInterpretationVoiceResourceDownloaded(const std::vector<int>& ids) { (void)ids; }
    virtual void OnMyAudioTypeChanged() {}
    virtual void OnVoiceTranslatorEngineUpdated(const Vek::CStringT<char>& engine, int result,
                                                const Vek::CStringT<char>& errorMessage, int writeUserProfileResult) {
        (void)engine;
        (void)result;
        (void)errorMessage;
        (void)writeUserProfileResult;
    }
    virtual void OnHideFeedbackEntrance() {}
};

// The voice translator of the meeting. Answers of type int are 1 for yes.
class IUuiAiInterpretApi {
public:
    virtual ~IUuiAiInterpretApi() = default;
    virtual UniversalUiSinksOwner<IAiInterpretationUniversalUiSink>& GetSinksOwner() = 0;
    virtual int PrepareInfo(ConfInstParam inst) = 0;
    virtual AiInterpretationInfo GetInterpretationInfo(ConfInstParam inst) = 0;
    virtual void SetSpeakingLanguage(ConfInstParam inst, int index) = 0;
    virtual void SetListeningLanguage(ConfInstParam inst, int index) = 0;
    virtual void SetAudioBalance(ConfInstParam inst, float originalShare) = 0;
    virtual void SetVoiceStyle(ConfInstParam inst, int index) = 0;
    virtual void StopVoiceTranslator(ConfInstParam inst) = 0;
    virtual void GetVoiceEngine(ConfInstParam inst, Vek::CStringT<char>& engine) = 0;
    virtual void SetVoiceEngine(ConfInstParam inst, const Vek::CStringT<char>& engine) = 0;
    virtual int IsTranslatorOnForMe(ConfInstParam inst) = 0;
    virtual int IsTranslatorOnForOthers(ConfInstParam inst) = 0;
    virtual int IsVoiceResourceReady(ConfInstParam inst, int voiceId) = 0;
    virtual void StartTestVoice(ConfInstParam inst, int voiceId) = 0;
    virtual void StopTestVoice(ConfInstParam inst) = 0;
    virtual void PauseTestVoice(ConfInstParam inst) = 0;
    virtual void ResumeTestVoice(ConfInstParam inst) = 0;
    virtual int IsMyVoiceTranslationAvailable(ConfInstParam inst) = 0;
    virtual int IsMyVoiceBeingTranslated(ConfInstParam inst) = 0;
    // Asked only when IsTranslatorOnForOthers did not answer 1.
    virtual int IsTranslatorOnForOthersSecondary(ConfInstParam inst) = 0;
    virtual void SetMyVoiceTargetLanguage(ConfInstParam inst, int index) = 0;
    virtual int IsLivePerformanceAudioOn(ConfInstParam inst) = 0;
    // 1: the feedback was accepted.
    virtual int SubmitThumbsUp(ConfInstParam inst) = 0;
    virtual int SubmitThumbsDown(ConfInstParam inst) = 0;
    virtual void NotifyPanelHidden(ConfInstParam inst) = 0;
    // No instance: the code says what the user did.
    virtual void ReportUserAction(int code) = 0;
};

// A tip the host shows once (or until the user completes it).
struct VekHpnsCoachmark_s {
    Vek::CStringT<char> key;
    Vek::CStringT<char> title;
    Vek::CStringT<char> description;  // HTML
    std::int64_t id = 0;
    std::int32_t kind = 0;
    std::int32_t priority = 0;
};

class IVekHpnsCoachmarkService {
public:
    virtual ~IVekHpnsCoachmarkService() = default;
    virtual void GetCoachmarks(std::vector<VekHpnsCoachmark_s>& out) = 0;
    virtual void OnCoachmarkShown(const VekHpnsCoachmark_s& coachmark) = 0;
    virtual void CompleteCoachmark(const VekHpnsCoachmark_s& coachmark) = 0;
    virtual void CloseCoachmark(const VekHpnsCoachmark_s& coachmark) = 0;
};

// The universal UI's way to the coachmark service.
class IUuiCoachmarkApi {
public:
    virtual ~IUuiCoachmarkApi() = default;
    virtual IVekHpnsCoachmarkService* GetCoachmarkService() = 0;
};

}  // namespace ns_hv_conf_universal_ui
