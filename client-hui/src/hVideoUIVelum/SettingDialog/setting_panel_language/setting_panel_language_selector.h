#pragma once
// The content of the meeting's language popups: a meeting-language and a
// translation-language drop-down and a "don't show again" check box, each
// present or not as the popup asks.
#include <list>
#include <string>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

class SettingPanelLanguageSelector : public hui::CustomView<SettingPanelLanguageSelector> {
public:
    hui::View Build() override;

    // Test ids of the parts.
    static constexpr const char* kMeetingLanguageId = "language.selector.meeting";
    static constexpr const char* kTranslationLanguageId = "language.selector.translation";
    static constexpr const char* kDontShowAgainId = "language.selector.dontShowAgain";

    bool hideMeetingLanguage = false;
    bool showTranslationLanguage = false;
    bool showDontShowAgain = false;
    hui::Bind<std::list<std::string>> meetingLanguages{std::list<std::string>()};
    hui::Bind<int> meetingLanguageIndex{0};
    hui::Bind<std::list<std::string>> translationLanguages{std::list<std::string>()};
    hui::Bind<int> translationLanguageIndex{0};
    // Follows the check box quietly; may be null.
    hui::State<bool>* dontShowAgain = nullptr;
};
