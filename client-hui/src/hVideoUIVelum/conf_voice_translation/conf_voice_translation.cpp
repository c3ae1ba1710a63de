/*
 * Turns the host's voice-translator events into changes of the model's states. Start, stop and
 * speaker-mode events reload the whole model, while language events re-read only the speaking
 * language. Test-voice events write the playback states directly: pausing and resuming swap the
 * button's icon and label and announce them, and stopping resets the display and may move the
 * focus later in a posted task. The model is reached through a plain pointer, so handlers that use
 * it test it for null first.
 */
#include "hVideoUIVelum/conf_voice_translation/conf_voice_translation.h"

#include <cstdint>
#include <cstdio>

#include <hUI/environment.h>
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/conf_voice_translation/conf_voice_translation_data_model.h"
#include "hVideoUIVelum/conf_voice_translation/voice_translation_text.h"

namespace {

constexpr const char kPauseIcon[] = "player_pause_voice.svg";
constexpr const char kPlayIcon[] = "player_play_voice.svg";
constexpr const char kProgressKey[] = "LN_AX_Playback_Progress_Format_961527";

// Whole seconds as the 32-bit count the texts show.
std::uint32_t Seconds(long long ms) { return static_cast<std::uint32_t>(ms / 1000); }

}  // namespace

std::string HuiAIInterpretationUniversalUiSink::FormatTestVoiceTime(long long elapsedMs, long long totalMs) {
    // Fractions of a second are cut off and minutes do not roll over into hours: 65000 and 125000
    // ms give "01:05 / 02:05", and 3600000 ms gives "60:00". With 32-bit seconds the minutes have
    // at most 8 digits, so the longest text is 25 characters and fits the buffer.
    const std::uint32_t e = Seconds(elapsedMs);
    const std::uint32_t t = Seconds(totalMs);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u:%02u / %02u:%02u", e / 60, e % 60, t / 60, t % 60);
    return buffer;
}

void HuiAIInterpretationUniversalUiSink::Refresh() {
    if (model_) static_cast<IInitializable*>(model_)->initializeState();
}

void HuiAIInterpretationUniversalUiSink::OnAIInterpSpeakingLanguageChanged() {
    if (model_) model_->RefreshSpeakingLanguage();
}

// The arguments are ignored; the model asks the host for the current language instead.
void HuiAIInterpretationUniversalUiSink::OnMeetingAIInterpSpeakingLanguageChanged(unsigned int, int,
                                                                                 LTT::LTTLanguageID, int) {
    if (model_) model_->RefreshSpeakingLanguage();
}

void HuiAIInterpretationUniversalUiSink::OnTestVoiceStarted() {
    if (!model_) return;
    model_->testVoicePlaying.Set(true);
    model_->testVoicePaused.Set(false);
    model_->testVoiceButtonIcon.Set(std::string(kPauseIcon));
    model_->testVoiceButtonAccessibilityName.Set(hResString::LoadResString("LN_AX_Pause_Voice_961527"));
}

// The focus flag is read and then set back to true, so StopTestVoice(false) holds back the focus
// for one stop event only.
void HuiAIInterpretationUniversalUiSink::OnTestVoiceStopped() {
    CVoiceTranslationDataModel* m = model_;
    if (!m) return;
    m->testVoicePlaying.Set(false);
    m->testVoicePaused.Set(false);
    m->testVoiceProgress.Set(0.f);
    m->testVoiceTimeText.Set(std::string("00:00 / 00:00"));
    m->testVoiceProgressAccessibilityText.Set(FormatPlaybackProgress(hResString::LoadResString(kProgressKey), 0, 0));
    const bool focus = m->focusStopAfterTestVoice;
    m->focusStopAfterTestVoice = true;
    // After this callback returns; nothing when the model has gone meanwhile.
    hui::Environment::Instance().PostTask([weak = weak_from_this(), focus] {
        // The lock fails once the model has dropped the sink, so model_ is read only through a
        // living sink. The button's id is read when the task runs, not when it is posted; an empty
        // id means there is nothing to focus.
        auto self = weak.lock();
        CVoiceTranslationDataModel* model = self ? self->model_ : nullptr;
        if (!model || !focus) return;
        const std::string id = model->stopTranslatorViewId.Get();
        if (!id.empty()) hui::Environment::Instance().FocusToView(id);
    });
}

// Uses model_ unchecked, so callers must test it first. With the label "Play" and no progress text
// the message is "Play, " and the word for button; a progress text goes between the two.
void HuiAIInterpretationUniversalUiSink::AnnounceTestVoiceButton(const std::string& label) {
    std::string message = label;
    const std::string& progress = model_->testVoiceProgressAccessibilityText.Get();
    if (!progress.empty()) message += ", " + progress;
    message += ", " + hResString::LoadResString("button");
    hui::Environment::Instance().NotifyAccessibilityMessage(message);
}

// testVoicePlaying stays true during a pause. The button names the next action, so a paused sample
// shows the play icon.
void HuiAIInterpretationUniversalUiSink::OnTestVoicePaused() {
    if (!model_) return;
    const std::string label = hResString::LoadResString("LN_AX_Play_Voice_961527");
    model_->testVoicePaused.Set(true);
    model_->testVoiceButtonIcon.Set(std::string(kPlayIcon));
    model_->testVoiceButtonAccessibilityName.Set(label);
    AnnounceTestVoiceButton(label);
}

void HuiAIInterpretationUniversalUiSink::OnTestVoiceResumed() {
    if (!model_) return;
    const std::string label = hResString::LoadResString("LN_AX_Pause_Voice_961527");
    model_->testVoicePaused.Set(false);
    model_->testVoiceButtonIcon.Set(std::string(kPauseIcon));
    model_->testVoiceButtonAccessibilityName.Set(label);
    AnnounceTestVoiceButton(label);
}

void HuiAIInterpretationUniversalUiSink::OnTestVoiceProgressChanged(float progress, long long elapsedMs,
                                                                    long long totalMs) {
    if (!model_) return;
    model_->testVoiceProgress.Set(progress);
    // A plain field, so unlike the states around it this write updates no view.
    model_->testVoiceTotalMs = totalMs;
    model_->testVoiceTimeText.Set(FormatTestVoiceTime(elapsedMs, totalMs));
    model_->testVoiceProgressAccessibilityText.Set(
        FormatPlaybackProgress(hResString::LoadResString(kProgressKey), Seconds(elapsedMs), Seconds(totalMs)));
}

void HuiAIInterpretationUniversalUiSink::OnVoiceResourceReadyChanged(bool ready) {
    if (model_) model_->voiceResourceReady.Set(ready);
}

// The ids are ignored: readiness is asked again for the voice that is chosen now.
void HuiAIInterpretationUniversalUiSink::OnAIInterpretationVoiceResourceDownloaded(const std::vector<int>&) {
    if (!model_) return;
    model_->voiceResourceDownloading.Set(false);
    model_->CheckVoiceResourceReady();
}

void HuiAIInterpretationUniversalUiSink::OnMyAudioTypeChanged() {
    if (model_) model_->joinedByTelephone.Set(model_->IsJoinByTelephone());
}

// Only logs the outcome; no state of the model changes.
void HuiAIInterpretationUniversalUiSink::OnVoiceTranslatorEngineUpdated(const Vek::CStringT<char>& engine, int result,
                                                                        const Vek::CStringT<char>& errorMessage,
                                                                        int writeUserProfileResult) {
    HUI_LOG(logging::LOG_INFO) << "[HuiAIInterpretationUniversalUiSink] OnVoiceTranslatorEngineUpdated, engine:"
                               << engine.str() << " result:" << result << " error_msg:" << errorMessage.str()
                               << " write_user_profile_ret:" << writeUserProfileResult << " ";
}

void HuiAIInterpretationUniversalUiSink::OnHideFeedbackEntrance() {
    if (model_) model_->feedbackEntranceVisible.Set(false);
}
