/*
 * Stands in for three host language interfaces so that a test can script what the code under test
 * reads and check what it asked for. Test-side setters fill private fields and log nothing, and
 * the getters return those fields. The overridden calls that request a change go only to the
 * CallLog base and leave the fields alone. A test that wants a request to take effect must
 * therefore set the new answer itself. The three classes share no state, so each has its own log
 * and answers.
 */
#pragma once
// Fakes of the meeting's language services. Answers are set as whole records
// (all zero until set); every call that changes something is recorded in
// order ("SetSpeakingLanguage(1031)", "EnableTranslation(1036, 1)").
#include <cstdint>
#include <map>
#include <string>

#include <fake_host/call_log.h>
#include <host/uui_language.h>

namespace fake_host {

class FakeLanguagePanelLogic final : public ns_hv_conf_universal_ui::ISettingLanguagePanelLogic, public CallLog {
public:
    using Info = ns_hv_conf_universal_ui::LanguageSelectorInfo;
    using Option = ns_hv_conf_universal_ui::LanguageOptionState;

    void SetLabelType(int type) { labelType_ = type; }
    void SetSpeakingInfo(Info info) { speaking_ = std::move(info); }
    void SetTranslationInfo(Info info) { translation_ = std::move(info); }
    void SetPrimaryInfo(Info info) { primary_ = std::move(info); }
    void SetSecondaryInfo(Info info) { secondary_ = std::move(info); }
    void SetTranslateCaptionsOption(Option o) { translate_ = o; }
    void SetShowOriginalOption(Option o) { showOriginal_ = o; }
    void SetAdvancedAvailable(int v) { advanced_ = v; }

    int GetLanguageLabelType() override { return labelType_; }
    Info GetSpeakingLanguageInfo() override { return speaking_; }
    // Only logs: after SetSpeakingLanguage(1031), GetSpeakingLanguageInfo still returns the record
    // last given to SetSpeakingInfo.
    void SetSpeakingLanguage(std::uint32_t id) override { Record("SetSpeakingLanguage", id); }
    Option GetTranslateCaptionsOption() override { return translate_; }
    void SetTranslateCaptions(bool on) override { Record("SetTranslateCaptions", on); }
    Option GetShowOriginalOption() override { return showOriginal_; }
    void SetShowOriginalAndTranslated(bool on) override { Record("SetShowOriginalAndTranslated", on); }
    Info GetTranslationLanguageInfo() override { return translation_; }
    void SetTranslationLanguage(std::uint32_t id) override { Record("SetTranslationLanguage", id); }
    // Only option 1 gets the configured answer. After SetAdvancedAvailable(1), option 1 yields 1
    // and option 2 still yields 0.
    int IsAdvancedAvailable(int option) override { return option == 1 ? advanced_ : 0; }
    Info GetPrimarySpeakingLanguageInfo() override { return primary_; }
    void SetPrimarySpeakingLanguage(std::uint32_t id) override { Record("SetPrimarySpeakingLanguage", id); }
    Info GetSecondarySpeakingLanguageInfo() override { return secondary_; }
    void SetSecondarySpeakingLanguage(std::uint32_t id) override { Record("SetSecondarySpeakingLanguage", id); }

private:
    int labelType_ = 0;
    Info speaking_;
    Info translation_;
    Info primary_;
    Info secondary_;
    Option translate_;
    Option showOriginal_;
    int advanced_ = 0;
};

class FakeLanguageDialogApi final : public ns_hv_conf_universal_ui::IUuiLanguageDialogApi, public CallLog {
public:
    void EnableTranslation(std::uint32_t id, ns_hv_conf_universal_ui::UuiTranslationPromptEntry entry) override {
        // The cast makes the log show the entry as a plain number, so expected strings depend on
        // the enum's numeric values.
        Record("EnableTranslation", id, static_cast<int>(entry));
    }
    void UpdateMeetingSpeakingLanguage(std::uint32_t id) override { Record("UpdateMeetingSpeakingLanguage", id); }
};

// Names default to "lang-<id>" until set.
class FakeConfLanguageAPI final : public IConfLanguageAPI, public CallLog {
public:
    void SetCanUpdateForEveryone(int v) { canUpdate_ = v; }
    // Test-side setter that logs nothing, unlike the panel fake's method of the same name, which
    // is a host call and is recorded.
    void SetTranslationLanguage(std::int32_t id) { translation_ = id; }
    void SetLanguageName(std::uint32_t id, std::string name) { names_[id] = std::move(name); }

    int CanUpdateMeetingLanguageForEveryone() override { return canUpdate_; }
    std::int32_t GetTranslationLanguage() override { return translation_; }
    void SuppressTranslationPrompt(int kind, int value) override { Record("SuppressTranslationPrompt", kind, value); }
    Vek::CStringT<char> GetLanguageName(std::uint32_t id) override {
        // Uses find rather than operator[], which would insert an empty name for an unknown id and
        // so defeat the fallback on the next lookup.
        auto it = names_.find(id);
        // With no name set, id 1031 gives "lang-1031". A name set to an empty string counts as set
        // and comes back empty.
        return it == names_.end() ? "lang-" + std::to_string(id) : it->second;
    }
    void SetReprisaLanguage(std::uint32_t id) override { Record("SetReprisaLanguage", id); }

private:
    int canUpdate_ = 0;
    // Signed, unlike the ids in the other calls, so it can hold the starting value -1, which no
    // unsigned id equals.
    std::int32_t translation_ = -1;
    std::map<std::uint32_t, std::string> names_;
};

}  // namespace fake_host
