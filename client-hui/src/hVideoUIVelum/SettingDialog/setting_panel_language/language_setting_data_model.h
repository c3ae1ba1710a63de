#pragma once
// The meeting's language settings: the speaking language, caption
// translation with its language and the show-original option, mirrored from
// the host's language-panel logic. Reading is quiet; each choice goes back
// to the logic (a speaking language for everyone is confirmed in a popup
// first).
#include <list>
#include <string>

#include <hUI/state.h>
#include <host/host_tools.h>

#include "hUIModule/IInitializable.h"

class CLanguageSettingDataModel final : public IInitializable {
public:
    // The model, created on first use.
    static CLanguageSettingDataModel* GetInstance();
    static void ReleaseInstance();
    static CLanguageSettingDataModel* _instance;

    void initializeState() override;
    void initializeStateHandler() override;

    // Names and rows from the host; lists without ids leave the states alone.
    void SyncMeetingSpeakingLanguageData();
    void SyncTranslatedLanguageData();
    void UpdateLanguagePanelState();
    // The two syncs, then UpdateLanguagePanelState.
    void RefreshAllLanguagePanelState();
    void UpdateMeetingSpeakingLanguageTitle();
    void UpdateMeetingSpeakingLanguageHelp();
    void UpdateMeetingSpeakingLanguageVisibility();
    void UpdateTranslationRelatedState();

    // The logic's label type (kLanguageLabel...), 0 without a logic.
    int GetLanguageLabelType() const;
    void SetTranslateCaptionsOnWithoutNotify(bool on) { translateCaptionsOn.SetWithoutNotify(on); }
    void SetShowOriginalAndTranslatedCaptionWithoutNotify(bool on) { showOriginalAndTranslated.SetWithoutNotify(on); }
    ns_hv_conf_universal_ui::IUuiCaptionsLogic* GetHostToolCaptionsPanelLogic() const;
    ns_hv_conf_universal_ui::IUuiParticipantLogic* GetHostToolParticipantPanelLogic() const;

    hui::State<int> speakingLanguageIndex{0};
    hui::State<std::list<std::string>> speakingLanguageNames;
    hui::State<int> translationLanguageIndex{0};
    hui::State<std::list<std::string>> translationLanguageNames;
    hui::State<bool> translationLanguageShown{false};
    hui::State<bool> translationLanguageEnabled{true};
    hui::State<std::string> speakingLanguageTitle;
    hui::State<std::string> speakingLanguageHelp;
    hui::State<bool> speakingLanguageHelpShown{false};
    hui::State<bool> speakingLanguageShown{false};
    hui::State<bool> speakingLanguageEnabled{true};
    hui::State<bool> advancedShown{false};
    hui::State<bool> translateCaptionsOn{false};
    hui::State<bool> translateCaptionsEnabled{true};
    hui::State<bool> translateCaptionsShown{false};
    hui::State<bool> showOriginalAndTranslated{false};
    hui::State<bool> showOriginalAndTranslatedShown{false};
    hui::State<bool> showOriginalAndTranslatedEnabled{true};

private:
    CLanguageSettingDataModel() = default;
    // The user chose speaking-language row `row`.
    void OnSpeakingLanguageChosen(int row);
};
