#pragma once
// The library's listener on the host's voice translator: each event becomes a
// refresh of the voice-translation model or a few direct state changes.
// The model owns it and adds it to the interface's sink set.
#include <memory>
#include <vector>

#include <host/uui_ai_interpret.h>

class CVoiceTranslationDataModel;

class HuiAIInterpretationUniversalUiSink final
    : public ns_hv_conf_universal_ui::IAiInterpretationUniversalUiSink,
      public std::enable_shared_from_this<HuiAIInterpretationUniversalUiSink> {
public:
    explicit HuiAIInterpretationUniversalUiSink(CVoiceTranslationDataModel* model) : model_(model) {}
    ~HuiAIInterpretationUniversalUiSink() override { model_ = nullptr; }
    HuiAIInterpretationUniversalUiSink(const HuiAIInterpretationUniversalUiSink&) = delete;
    HuiAIInterpretationUniversalUiSink& operator=(const HuiAIInterpretationUniversalUiSink&) = delete;

    CVoiceTranslationDataModel* Model() const { return model_; }

    void OnAIInterpretationStart() override { Refresh(); }
    void OnAIInterpretationStop() override { Refresh(); }
    void OnAIInterpSpeakingLanguageChanged() override;
    void OnMeetingAIInterpSpeakingLanguageChanged(unsigned int userId, int kind, LTT::LTTLanguageID language,
                                                  int extra) override;
    void OnAIInterpretationSpeakerModeStart() override { Refresh(); }
    void OnAIInterpretationSpeakerModeStopWithReason(ns_hv_conf_universal_ui::UuiVoiceTranslationStopReason) override {
        Refresh();
    }
    void OnLivePerformanceAudioStatusChanged() override { Refresh(); }
    void OnTestVoiceStarted() override;
    void OnTestVoiceStopped() override;
    void OnTestVoicePaused() override;
    void OnTestVoiceResumed() override;
    void OnTestVoiceProgressChanged(float progress, long long elapsedMs, long long totalMs) override;
    void OnVoiceResourceReadyChanged(bool ready) override;
    void OnAIInterpretationVoiceResourceDownloaded(const std::vector<int>& ids) override;
    void OnMyAudioTypeChanged() override;
    void OnVoiceTranslatorEngineUpdated(const Vek::CStringT<char>& engine, int result,
                                        const Vek::CStringT<char>& errorMessage, int writeUserProfileResult) override;
    void OnHideFeedbackEntrance() override;

    // "mm:ss / mm:ss" of two millisecond counts, each as a 32-bit count of seconds.
    static std::string FormatTestVoiceTime(long long elapsedMs, long long totalMs);

private:
    void Refresh();
    // The play/pause label, the progress text when there is one, and "button".
    void AnnounceTestVoiceButton(const std::string& label);

    CVoiceTranslationDataModel* model_;
};
