/*
 * Declares the view that chooses an audio page and the main page it can show. The main page keeps
 * its texts, icons, visibility and enabled flags in state members, with the Update methods and
 * SelectDetail declared beside the builders as separate page computations. The in-meeting flag is
 * carried by both types and decides the title style and telemetry module.
 */
#pragma once
// The audio page of the settings window and of the meeting's settings
// window: the main page (speaker, microphone, microphone modes, audio
// profile, headset, advanced entry) or, by the advanced bind, the advanced page.
#include <string>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

class SettingPanelAudio : public hui::CustomView<SettingPanelAudio> {
public:
    // Explicit, so a bare bool can't silently turn into a view; leaving the argument out gives the
    // settings window case.
    explicit SettingPanelAudio(bool inMeeting = false) : inMeeting_(inMeeting) {}
    // Reads the model and the view helper again, then shows one of the two pages.
    hui::View Build() override;

private:
    bool inMeeting_;
};

class SettingPanelAudioBase : public hui::CustomView<SettingPanelAudioBase> {
public:
    SettingPanelAudioBase(hui::Bind<bool> advancedShownBind, int inMeetingValue);
    hui::View Build() override;

    hui::View BuildSpeakerGroup();
    hui::View BuildMicrophoneGroup();
    hui::View BuildBackgroundNoiseRemovalDetail();
    hui::View BuildPersonalizedIsolationDetail();
    hui::View BuildNormalPAIUpdateButton();
    hui::View BuildNormalPAIDeleteButton();

    // Page computations.
    void UpdatePersonalizedIsolationTexts();
    void SelectDetail(int mode);
    void UpdateEnables();
    void UpdateWarning();
    void UpdateRadioCount();
    void UpdateSpeakerTestTexts();
    void UpdateMicTestTexts();

    // Comes from the creator through the constructor, unlike the states below, which the page owns
    // and starts itself.
    hui::Bind<bool> advancedShown;
    hui::Bind<bool> advancedEntryVisible{true};
    hui::State<bool> micCaptionVisible{false};
    hui::State<std::string> speakerTestIcon{std::string("_VelumIcon_Play")};
    hui::State<std::string> speakerTestLabel;
    hui::State<std::string> micTestLabel;
    hui::State<std::string> speakerTestHelp{std::string()};
    hui::State<std::string> micTestHelp{std::string()};
    hui::State<std::string> micTestIcon{std::string("_VelumIcon_Record")};
    hui::State<std::string> statusText{std::string()};
    hui::State<std::string> secondText{std::string()};
    hui::State<std::string> recordText{std::string()};
    hui::State<std::string> deleteVoiceprintText{std::string()};
    hui::State<std::string> recordAccessibilityText{std::string()};
    hui::State<std::string> recordAccessibilityHelp{std::string()};
    hui::State<bool> statusVisible{false};
    hui::State<bool> linkVisible{false};
    hui::State<bool> secondTextVisible{false};
    hui::State<bool> deleteVisible{false};
    hui::State<bool> deleteVoiceprintVisible{false};
    hui::State<bool> recordVisible{true};
    // The three detail flags all start as true, so showing a single detail takes clearing the
    // other two.
    hui::State<bool> noiseRemovalDetail{true};
    hui::State<bool> isolationDetail{true};
    hui::State<bool> originalSoundDetail{true};
    hui::State<bool> liveWarningVisible{false};
    hui::State<bool> modesEnabled{true};
    hui::State<bool> liveToggleEnabled{true};
    hui::State<std::string> channelRowBackground{std::string()};
    // Held as text, so a count has to be converted before it is set, for example 4 to "4".
    hui::State<std::string> radioCount{std::string("3")};
    // Zero picks the settings window's style and module, and any nonzero value the meeting's, so 1
    // and 2 act alike. It has no initializer here, so the constructor must set it before the two
    // helpers below read it.
    int inMeeting;

private:
    // The advanced page makes the same two choices inline in its own Build, so a change to either
    // mapping has to be made there too.
    hui::Text::Typography TitleTypography() const { return inMeeting ? hui::Text::body : hui::Text::pageTitle; }
    hui::TelemetryModule TelemetryModule() const { return inMeeting ? hui::meetingWindowModule : hui::settingsWindowModule; }
    hui::View Group(const std::string& titleKey, hui::View box, const std::string& groupId = "") const;
    void SendPersonalizedIsolationEvent(int event) const;

    // Declared last, so it is destroyed before the states and binds above; moving it up would
    // change that order.
    setting_widgets::WidgetWatches watches_;
};
