#pragma once
// The meeting's language services: the settings window's language-panel
// logic (speaking language, caption translation, primary and secondary
// speaking languages), the language dialog interface of the universal-UI
// root, and the language interface of a conference instance. Language ids
// are the host's opaque 32-bit numbers; their names come from the host.
#include <cstdint>
#include <vector>

#include <vekbase/vek_string.h>

namespace ns_hv_conf_universal_ui {

// A language drop-down as the host reports it; non-zero fields count as true.
struct LanguageSelectorInfo {
    std::int32_t shown = 0;
    std::int32_t enabled = 0;
    std::uint32_t currentLanguageId = 0;
    std::vector<std::uint32_t> languageIds;  // in display order
};

// An on/off option as the host reports it; non-zero fields count as true.
struct LanguageOptionState {
    std::int32_t shown = 0;
    std::int32_t enabled = 0;
    std::int32_t on = 0;
};

// Wording of the speaking-language section.
inline constexpr int kLanguageLabelYourSpeakingLanguage = 1;
inline constexpr int kLanguageLabelSimulatedLive = 2;

// Behind the in-meeting settings window (root, meeting control, settings window).
class ISettingLanguagePanelLogic {
public:
    virtual ~ISettingLanguagePanelLogic() = default;
    virtual int GetLanguageLabelType() = 0;
    virtual LanguageSelectorInfo GetSpeakingLanguageInfo() = 0;
    // The user's own speaking language.
    virtual void SetSpeakingLanguage(std::uint32_t languageId) = 0;
    virtual LanguageOptionState GetTranslateCaptionsOption() = 0;
    virtual void SetTranslateCaptions(bool on) = 0;
    virtual LanguageOptionState GetShowOriginalOption() = 0;
    virtual void SetShowOriginalAndTranslated(bool on) = 0;
    virtual LanguageSelectorInfo GetTranslationLanguageInfo() = 0;
    virtual void SetTranslationLanguage(std::uint32_t languageId) = 0;
    // Non-zero when the advanced page applies (asked with 1).
    virtual int IsAdvancedAvailable(int option) = 0;
    virtual LanguageSelectorInfo GetPrimarySpeakingLanguageInfo() = 0;
    virtual void SetPrimarySpeakingLanguage(std::uint32_t languageId) = 0;
    virtual LanguageSelectorInfo GetSecondarySpeakingLanguageInfo() = 0;
    virtual void SetSecondarySpeakingLanguage(std::uint32_t languageId) = 0;
};

// Where the translation prompt was asked for (the host's numbering).
enum UuiTranslationPromptEntry : std::int32_t {};

// The universal-UI root's language dialogs.
class IUuiLanguageDialogApi {
public:
    virtual ~IUuiLanguageDialogApi() = default;
    // Switches caption translation on into that language.
    virtual void EnableTranslation(std::uint32_t languageId, UuiTranslationPromptEntry entry) = 0;
    // Changes the meeting's speaking language for everyone.
    virtual void UpdateMeetingSpeakingLanguage(std::uint32_t languageId) = 0;
};

}  // namespace ns_hv_conf_universal_ui

// The language interface of a conference instance.
class IConfLanguageAPI {
public:
    virtual ~IConfLanguageAPI() = default;
    // Non-zero when this user may change the meeting language for everyone.
    virtual int CanUpdateMeetingLanguageForEveryone() = 0;
    // The current translation language; negative (or 0) when there is none.
    virtual std::int32_t GetTranslationLanguage() = 0;
    virtual void SuppressTranslationPrompt(int kind, int value) = 0;
    virtual Vek::CStringT<char> GetLanguageName(std::uint32_t languageId) = 0;
    // The language of a simulated-live webinar.
    virtual void SetReprisaLanguage(std::uint32_t languageId) = 0;
};
