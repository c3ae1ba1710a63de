#pragma once
// The one-line drop-down rows of the calling-preferences section: a title,
// an information button with the help text, and a drop-down at the end.
// The click-to-dial row reports a choice itself (an event with the chosen
// application's identifier); the language and auto-answer rows write the
// model's index, and the model reports it.
#include <list>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

// The default application for click-to-dial, over the model's list of
// CallPreferenceInfo records; the flagged record is the current choice.
class SettingPhoneDropDownView : public hui::CustomView<SettingPhoneDropDownView> {
public:
    SettingPhoneDropDownView(bool showTitle, std::string title, std::string help, hui::Bind<std::vector<hui::any>> items,
                             hui::Text::Typography titleTypography);
    hui::View Build() override;

    // Options from the items; a flagged item at a new position moves the
    // selection, which reports it (the last flagged item wins).
    void Refresh();
    // Reports the item at index; nothing for an index outside the items.
    void Choose(int index);

    bool showTitle = true;
    std::string title;
    std::string help;
    hui::State<std::list<std::string>> options;
    hui::State<int> selectedIndex{0};
    hui::Bind<std::vector<hui::any>> items;
    hui::State<std::string> background{std::string()};
    hui::Text::Typography titleTypography = hui::Text::itemTitle;
    std::string telemetryId;
    hui::TelemetryModule telemetryModule = hui::settingsWindowModule;
};

// The default language: the model's option texts and index.
class SettingPhoneTranscriptionDropDownView : public hui::CustomView<SettingPhoneTranscriptionDropDownView> {
public:
    SettingPhoneTranscriptionDropDownView(std::string title, std::string help, std::string telemetryId)
        : title(std::move(title)), help(std::move(help)), telemetryId(std::move(telemetryId)) {}
    hui::View Build() override;

    std::string title;
    std::string help;
    std::string telemetryId;
    hui::TelemetryModule telemetryModule = hui::meetingWindowModule;
    hui::State<std::string> background{std::string()};
};

// The preferred translation language: the model's option texts and index.
class SettingPhoneTranslationDropDownView : public hui::CustomView<SettingPhoneTranslationDropDownView> {
public:
    SettingPhoneTranslationDropDownView(std::string title, std::string help, std::string telemetryId)
        : title(std::move(title)), help(std::move(help)), telemetryId(std::move(telemetryId)) {}
    hui::View Build() override;

    std::string title;
    std::string help;
    std::string telemetryId;
    hui::TelemetryModule telemetryModule = hui::meetingWindowModule;
    hui::State<std::string> background{std::string()};
};

// The call-queue auto-answer delay: eight fixed options, written to the
// model's auto-answer index.
class SettingPhoneCQCallAutoAnswerDropDownView : public hui::CustomView<SettingPhoneCQCallAutoAnswerDropDownView> {
public:
    hui::View Build() override;

    // The eight option texts: off, immediately, then the template with its
    // first "%d" replaced by 5, 10, ... 30 (the template as given without one).
    static std::vector<std::string> Options(const std::string& off, const std::string& immediately,
                                            const std::string& afterSeconds);

    hui::State<std::string> background{std::string()};
};
