#pragma once
// The voice translator's model: the host's AI-interpretation state in
// states that the panel and the popup bind, and the user's choices sent back
// to the host. One object for the process (GetInstance); every operation is
// part of the library's interface, so the host may call any of them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <hUI/controls.h>
#include <hUI/state.h>
#include <host/uui_ai_interpret.h>

#include "hUIModule/IInitializable.h"

class HuiAIInterpretationUniversalUiSink;

// The policy that records the translate-your-voice popover as shown.
inline constexpr int kTranslateVoiceTipShownPolicy = 676;
// The coachmark the panel's tip banner shows.
inline constexpr const char kVoiceTranslatorCoachmarkKey[] = "voice_translator_panel";

class CVoiceTranslationDataModel : public IInitializable {
public:
    static CVoiceTranslationDataModel* GetInstance();
    // Drops the instance (removing its sink from the current interface); the
    // next GetInstance makes a fresh one. The process keeps it otherwise.
    static void ReleaseInstance();

    CVoiceTranslationDataModel();
    ~CVoiceTranslationDataModel() override;
    CVoiceTranslationDataModel(const CVoiceTranslationDataModel&) = delete;
    CVoiceTranslationDataModel& operator=(const CVoiceTranslationDataModel&) = delete;

    void initializeState() override;
    void initializeStateHandler() override;

    void RefreshSpeakingLanguage();
    bool IsJoinByTelephone();
    // The voice id of the chosen voice style, or -1.
    int GetCurrentVoiceIndex();
    void CheckVoiceResourceReady();
    // Kept for the host: does nothing.
    void CheckAndDownloadVoiceResource() {}
    void StartTestVoice();
    void PauseTestVoice();
    void ResumeTestVoice();
    void StopTestVoice(bool focusStopAfter);
    void UpdateVolumePercentLabels();
    // Adds the sink to the current interface's sink set unless the set holds it.
    void EnsureUuiSinkRegistered();
    void SetVoiceTranslatorPanelCoachmark(const ns_hv_conf_universal_ui::VekHpnsCoachmark_s& record,
                                          const std::string& title, const std::string& description);
    void InitializeVoiceEngineSelector(ns_hv_conf_universal_ui::IUuiAiInterpretApi* api,
                                       const ns_hv_conf_universal_ui::ConfInstParam& param);
    void NotifyVoiceTranslationPanelHide();
    void StopTranslation();
    void SubmitThumbsUpFeedback();
    void SubmitThumbsDownFeedback();
    static ns_hv_conf_universal_ui::ConfInstParam GetConfInstParam() { return {0, 1}; }

    // The localisation key of an interpretation language id; "" when it has none.
    static const char* GetInterpretationLanguageName(LTT::LTTLanguageID id);
    // The localised name of ids[i] where it has one, else names[i]; as many as names.
    static std::vector<std::string> LocaliseLanguageNames(const std::vector<std::string>& names,
                                                          const std::vector<LTT::LTTLanguageID>& ids);
    // The four voice engine ids the host understands.
    static const std::vector<std::string>& VoiceEngineIds();

    hui::State<std::vector<std::string>> speakingLanguages{std::vector<std::string>{}};
    hui::State<std::vector<std::string>> listeningLanguages{std::vector<std::string>{}};
    hui::State<std::vector<std::string>> voiceStyles{std::vector<std::string>{}};
    hui::State<std::vector<std::string>> voiceEngines{std::vector<std::string>{}};
    hui::State<std::vector<std::string>> myVoiceTargetLanguages{std::vector<std::string>{}};
    hui::State<int> speakingLanguageIndex{0};
    hui::State<int> listeningLanguageIndex{0};
    hui::State<int> voiceStyleIndex{0};
    hui::State<int> voiceEngineIndex{0};
    // Never true: the engine row stays hidden.
    hui::State<bool> voiceEngineSelectorVisible{false};
    hui::State<int> myVoiceTargetLanguageIndex{0};
    hui::State<bool> myVoiceTranslationAvailable{false};
    // Share of the original audio, 0..1; the translated audio gets the rest.
    hui::State<float> audioBalance{0.f};
    hui::State<std::string> originalVolumeText{std::string("30%")};
    hui::State<std::string> translatedVolumeText{std::string("70%")};
    hui::State<std::string> originalVolumeIcon{std::string()};
    hui::State<std::string> translatedVolumeIcon{std::string()};
    // Copied from the host; no view here reads it.
    hui::State<bool> interpretationInfoFlag{false};
    hui::State<bool> testVoicePlaying{false};
    hui::State<bool> testVoicePaused{false};
    hui::State<bool> voiceResourceReady{false};
    hui::State<bool> voiceResourceDownloading{false};
    hui::State<float> testVoiceProgress{0.f};
    hui::State<std::string> stopTranslatorText{std::string()};
    // Set on every refresh; no view here reads it.
    hui::State<hui::BasicButton::Style> stopTranslatorStyle{hui::BasicButton::Style(0)};
    hui::State<std::string> testVoiceTimeText{std::string("00:00 / 00:00")};
    hui::State<std::string> testVoiceProgressAccessibilityText{std::string()};
    hui::State<std::string> testVoiceButtonIcon{std::string()};
    hui::State<std::string> testVoiceButtonAccessibilityName{std::string()};
    // The run-time id of the panel's stop button (its id observer writes it).
    hui::State<std::string> stopTranslatorViewId{std::string()};
    hui::State<bool> coachmarkVisible{false};
    hui::State<std::string> coachmarkTitle{std::string()};
    // HTML from the host, shown through the toolkit's safe subset.
    hui::State<std::string> coachmarkDescription{std::string()};
    hui::State<bool> coachmarkPresent{false};
    ns_hv_conf_universal_ui::VekHpnsCoachmark_s coachmark;
    hui::State<bool> joinedByTelephone{false};
    hui::State<bool> translatorActive{false};
    hui::State<bool> livePerformanceAudioOn{false};
    hui::State<bool> translateVoiceTipShown{false};
    hui::State<std::string> statusTitle{std::string()};
    // HTML: the language name in it is escaped.
    hui::State<std::string> statusSubtitle{std::string()};
    hui::State<bool> statusSubtitleVisible{false};
    hui::State<bool> speakingLanguageBoxVisible{false};
    hui::State<bool> popupStopButtonVisible{false};
    hui::State<bool> feedbackEntranceVisible{false};
    hui::State<ns_hv_conf_universal_ui::UuiVoiceTranslationFeedbackStatus> feedbackStatus{
        ns_hv_conf_universal_ui::UuiVoiceTranslationFeedbackStatus(0)};
    std::int64_t testVoiceTotalMs = 0;
    bool focusStopAfterTestVoice = true;
    std::shared_ptr<HuiAIInterpretationUniversalUiSink> sink;
    ns_hv_conf_universal_ui::IUuiAiInterpretApi* registeredApi = nullptr;

private:
    // The language name of the status subtitle: the listening language at index.
    std::string GetStatusLanguageName(const ns_hv_conf_universal_ui::AiInterpretationInfo& info, int index) const;
    void RefreshStatus(const ns_hv_conf_universal_ui::AiInterpretationInfo& info, int forMe, int myVoice,
                       bool forOthers);
    void RefreshCoachmark();
    // Reports code when the voice-translator window is visible, else otherCode.
    void ReportByVisibility(ns_hv_conf_universal_ui::IUuiAiInterpretApi* api, int visibleCode, int otherCode);
};

// The universal UI's AI-interpretation interface; null when a step is missing.
ns_hv_conf_universal_ui::IUuiAiInterpretApi* GetAiInterpretApi();
// The coachmark service; null when a step is missing.
ns_hv_conf_universal_ui::IVekHpnsCoachmarkService* GetCoachmarkService();
// Whether the meeting window's voice-translator window is visible; false without the hub or the manager.
bool IsVoiceTranslatorWindowVisible();
