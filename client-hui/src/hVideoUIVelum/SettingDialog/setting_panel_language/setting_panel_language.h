#pragma once
// The language pages of the meeting's settings window: the speaking language
// and caption translation (page 15), and the advanced page with the primary
// and secondary speaking languages (page 16).
#include <list>
#include <string>

#include <hUI/state.h>
#include <hUI/view.h>

class SettingPanelLanguage : public hui::CustomView<SettingPanelLanguage> {
public:
    // Reads the model from the host again, then returns the page.
    hui::View Build() override;

    // Test ids of the drop-downs and the advanced row.
    static constexpr const char* kSpeakingLanguageId = "language.speaking";
    static constexpr const char* kTranslationLanguageId = "language.translation";
    static constexpr const char* kAdvancedId = "language.advanced";
};

class SettingPanelLanguageAdvanced : public hui::CustomView<SettingPanelLanguageAdvanced> {
public:
    // Refreshes the states, installs their update functions once, and returns the page.
    hui::View Build() override;
    // Reads the primary and secondary speaking languages from the host quietly.
    static void RefreshState();
    // Puts the states back to their initial values (the host's reset between sessions).
    static void ResetStates();

    static constexpr const char* kPrimaryId = "language.primary";
    static constexpr const char* kSecondaryId = "language.secondary";

    // Shared by every build of the page.
    static hui::State<std::list<std::string>> primarySpeakingLanguageNames;
    static hui::State<std::list<std::string>> secondarySpeakingLanguageNames;
    static hui::State<int> primarySpeakingLanguageIndex;
    static hui::State<int> secondarySpeakingLanguageIndex;
    static hui::State<bool> primarySpeakingLanguageShown;
    static hui::State<bool> primarySpeakingLanguageEnabled;
    static hui::State<bool> secondarySpeakingLanguageShown;
    static hui::State<bool> secondarySpeakingLanguageEnabled;
};
