#include "hVideoUIVelum/SettingDialog/setting_panel_language/language_setting_data_model.h"

#include <cstdint>
#include <vector>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_language/language_host.h"
#include "hVideoUIVelum/meeting_component/meeting_language/meeting_language_manager.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

// The names of the ids in order, and the row of `current` (-1 when absent).
int NamesAndRow(IConfLanguageAPI& conf, const uui::LanguageSelectorInfo& info, std::list<std::string>& names) {
    int row = -1;
    for (std::size_t i = 0; i < info.languageIds.size(); ++i) {
        names.push_back(conf.GetLanguageName(info.languageIds[i]).str());
        if (row < 0 && info.languageIds[i] == info.currentLanguageId) row = static_cast<int>(i);
    }
    return row;
}

bool IsRowOf(int row, const std::vector<std::uint32_t>& ids) {
    return row >= 0 && static_cast<std::size_t>(row) < ids.size();
}

}  // namespace

CLanguageSettingDataModel* CLanguageSettingDataModel::_instance = nullptr;

CLanguageSettingDataModel* CLanguageSettingDataModel::GetInstance() {
    if (!_instance) _instance = new CLanguageSettingDataModel();
    return _instance;
}

void CLanguageSettingDataModel::ReleaseInstance() {
    delete _instance;
    _instance = nullptr;
}

void CLanguageSettingDataModel::initializeState() {
    SyncMeetingSpeakingLanguageData();
    SyncTranslatedLanguageData();
    UpdateLanguagePanelState();
}

void CLanguageSettingDataModel::initializeStateHandler() {
    speakingLanguageIndex.SetUpdate([this](const int& row) { OnSpeakingLanguageChosen(row); });
    translationLanguageIndex.SetUpdate([](const int& row) {
        uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic();
        if (!logic) return;
        const uui::LanguageSelectorInfo info = logic->GetTranslationLanguageInfo();
        if (IsRowOf(row, info.languageIds)) logic->SetTranslationLanguage(info.languageIds[row]);
    });
    translateCaptionsOn.SetUpdate([](const bool& on) {
        if (uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic()) logic->SetTranslateCaptions(on);
        // The popup asks to switch translation on; switched off it has nothing left to ask.
        if (!on)
            if (MeetingLanguageManager* mgr = GetMeetingLanguageMgr()) mgr->CloseTranslationLanguageDialog();
    });
    showOriginalAndTranslated.SetUpdate([](const bool& on) {
        if (uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic())
            logic->SetShowOriginalAndTranslated(on);
    });
}

void CLanguageSettingDataModel::SyncMeetingSpeakingLanguageData() {
    uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic();
    if (!logic) return;
    const uui::LanguageSelectorInfo info = logic->GetSpeakingLanguageInfo();
    IConfLanguageAPI* conf = GetActiveLanguageConf();
    if (!conf || info.languageIds.empty()) return;
    std::list<std::string> names;
    const int row = NamesAndRow(*conf, info, names);
    speakingLanguageNames.SetWithoutNotify(std::move(names));
    speakingLanguageIndex.SetWithoutNotify(row);
}

void CLanguageSettingDataModel::SyncTranslatedLanguageData() {
    uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic();
    if (!logic) return;
    const uui::LanguageSelectorInfo info = logic->GetTranslationLanguageInfo();
    IConfLanguageAPI* conf = GetActiveLanguageConf();
    if (!conf || info.languageIds.empty()) return;
    std::list<std::string> names;
    const int row = NamesAndRow(*conf, info, names);
    translationLanguageNames.SetWithoutNotify(std::move(names));
    translationLanguageIndex.SetWithoutNotify(row < 0 ? 0 : row);
}

void CLanguageSettingDataModel::UpdateLanguagePanelState() {
    uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic();
    advancedShown = logic && logic->IsAdvancedAvailable(1) != 0;
    UpdateMeetingSpeakingLanguageTitle();
    UpdateMeetingSpeakingLanguageHelp();
    UpdateMeetingSpeakingLanguageVisibility();
    UpdateTranslationRelatedState();
}

void CLanguageSettingDataModel::RefreshAllLanguagePanelState() {
    SyncMeetingSpeakingLanguageData();
    SyncTranslatedLanguageData();
    UpdateLanguagePanelState();
}

void CLanguageSettingDataModel::UpdateMeetingSpeakingLanguageTitle() {
    switch (GetLanguageLabelType()) {
        case uui::kLanguageLabelYourSpeakingLanguage:
            speakingLanguageTitle = hResString::LoadResString("LN_Your_Speaking_Language_1200849");
            break;
        case uui::kLanguageLabelSimulatedLive:
            speakingLanguageTitle = hResString::LoadResString("LN_Reprisa_Language_1200849");
            break;
        default:
            speakingLanguageTitle = hResString::LoadResString("LN_Meeting_Language_1200849");
            break;
    }
}

void CLanguageSettingDataModel::UpdateMeetingSpeakingLanguageHelp() {
    switch (GetLanguageLabelType()) {
        case uui::kLanguageLabelYourSpeakingLanguage:
            speakingLanguageHelp = hResString::LoadResString("LN_Your_Speaking_Language_Help_1200849");
            speakingLanguageHelpShown = true;
            break;
        case uui::kLanguageLabelSimulatedLive:
            speakingLanguageHelp = std::string();
            speakingLanguageHelpShown = false;
            break;
        default:
            speakingLanguageHelp = hResString::LoadResString("LN_Meeting_Language_Help_1200849");
            speakingLanguageHelpShown = true;
            break;
    }
}

void CLanguageSettingDataModel::UpdateMeetingSpeakingLanguageVisibility() {
    uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic();
    const uui::LanguageSelectorInfo info = logic ? logic->GetSpeakingLanguageInfo() : uui::LanguageSelectorInfo{};
    speakingLanguageShown = info.shown != 0;
    speakingLanguageEnabled = info.enabled != 0;
}

void CLanguageSettingDataModel::UpdateTranslationRelatedState() {
    uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic();
    const uui::LanguageOptionState translate = logic ? logic->GetTranslateCaptionsOption() : uui::LanguageOptionState{};
    const uui::LanguageOptionState original = logic ? logic->GetShowOriginalOption() : uui::LanguageOptionState{};
    const uui::LanguageSelectorInfo language =
        logic ? logic->GetTranslationLanguageInfo() : uui::LanguageSelectorInfo{};
    translateCaptionsOn.SetWithoutNotify(translate.on != 0);
    translateCaptionsEnabled = translate.enabled != 0;
    translateCaptionsShown = translate.shown != 0;
    showOriginalAndTranslated.SetWithoutNotify(original.on != 0);
    showOriginalAndTranslatedEnabled = original.enabled != 0;
    showOriginalAndTranslatedShown = original.shown != 0;
    translationLanguageShown = language.shown != 0;
    translationLanguageEnabled = language.enabled != 0;
}

int CLanguageSettingDataModel::GetLanguageLabelType() const {
    uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic();
    return logic ? logic->GetLanguageLabelType() : 0;
}

uui::IUuiCaptionsLogic* CLanguageSettingDataModel::GetHostToolCaptionsPanelLogic() const {
    uui::IUuiHostToolWindowLogic* window = GetHostToolWindowLogicOfMeeting();
    return window ? window->GetCaptionsLogic() : nullptr;
}

uui::IUuiParticipantLogic* CLanguageSettingDataModel::GetHostToolParticipantPanelLogic() const {
    uui::IUuiHostToolWindowLogic* window = GetHostToolWindowLogicOfMeeting();
    return window ? window->GetParticipantLogic() : nullptr;
}

void CLanguageSettingDataModel::OnSpeakingLanguageChosen(int row) {
    uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic();
    if (!logic) return;
    const uui::LanguageSelectorInfo info = logic->GetSpeakingLanguageInfo();
    IConfLanguageAPI* conf = GetActiveLanguageConf();
    if (!IsRowOf(row, info.languageIds) || !conf) return;
    const std::uint32_t id = info.languageIds[row];
    if (logic->GetLanguageLabelType() == uui::kLanguageLabelSimulatedLive) {
        conf->SetReprisaLanguage(id);
        return;
    }
    if (!conf->CanUpdateMeetingLanguageForEveryone()) {
        logic->SetSpeakingLanguage(id);
        return;
    }
    int previous = -1;
    for (std::size_t i = 0; i < info.languageIds.size(); ++i)
        if (info.languageIds[i] == info.currentLanguageId) {
            previous = static_cast<int>(i);
            break;
        }
    MeetingLanguageManager* mgr = GetMeetingLanguageMgr();
    if (!mgr) {
        // Nobody can confirm a change for everyone: the row goes back.
        if (previous >= 0) speakingLanguageIndex.SetWithoutNotify(previous);
        return;
    }
    mgr->ShowSpeakingLanguageUpdateDialog(speakingLanguageNames.Get(), info.languageIds, row, previous);
}
