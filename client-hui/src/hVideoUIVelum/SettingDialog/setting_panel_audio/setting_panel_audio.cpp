/*
 * Builds the audio settings page, or its advanced page, from the states of the audio model and the
 * view helper. Controls are bound to shared states, so a user's change is a write to a state, and
 * a model refresh shows up without a rebuild. The Update methods and SelectDetail combine several
 * model states into the page's own enable, visibility and text states; Build installs watches that
 * rerun them. Actions the page does not carry out itself go to the host as numbered events with
 * the meeting flag as their value. The outer Build initializes the model and the helper before it
 * builds either page.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/setting_panel_audio.h"

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/indicators.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hUIModule/hUIModule/hui_help_links.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_components.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/setting_panel_audio_advanced.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace {

// Event numbers agreed with the host, which receives them through HUINewSettingEvent. Changing one
// here without the receiving side sends a click to the wrong action.
constexpr int kEventManageChannels = 66;
constexpr int kEventRecordCreate = 60;
constexpr int kEventRecordUpdate = 61;
constexpr int kEventDeleteVoiceprint = 62;
constexpr int kEventDeleteSignature = 63;
constexpr int kEventSmartRecord = 69;
constexpr int kEventSmartUpdate = 70;
constexpr int kEventSmartSettings = 71;

using hres::Res;

CAudioPanelDataModel* AudioModel() { return CAudioPanelDataModel::GetInstance(); }
CAudioPanelViewHelper* Helper() { return CAudioPanelViewHelper::GetInstance(); }

// Writes just on a difference, so running SelectDetail again for the same mode leaves the three
// detail states untouched.
void SetIfChanged(hui::State<bool>& state, bool value) {
    if (state.Get() != value) state.Set(value);
}

}  // namespace

hui::View SettingPanelAudio::Build() {
    CAudioPanelDataModel* model = AudioModel();
    // The model comes before the helper, because the helper takes its starting values and its
    // state handles from the model.
    model->Initialize();
    Helper()->Initialize();
    hui::Bind<bool> advanced = model->advancedPageOpen;
    // In a meeting the manager's own flag decides which page shows, so opening the advanced page
    // there does not switch the model's flag. Without a manager the model's flag is used in both
    // contexts.
    if (inMeeting_) {
        if (CMeetingSettingMgr* mgr = GetMeetingSettingMgr()) advanced = mgr->audioAdvancedPage;
    }
    // The same binding goes to the condition and to both pages, so whichever page is showing can
    // switch to the other by writing it.
    return hui::Conditional(advanced, SettingPanelAudioAdvanced(advanced, inMeeting_),
                            SettingPanelAudioBase(advanced, inMeeting_ ? 1 : 0));
}

// The two test labels start with the idle wording; the Update methods for the tests replace them
// as the tests change state. The meeting value is kept as a number because it also travels to the
// host inside events.
SettingPanelAudioBase::SettingPanelAudioBase(hui::Bind<bool> advancedShownBind, int inMeetingValue)
    : advancedShown(std::move(advancedShownBind)),
      speakerTestLabel(Res("Test speaker")),
      micTestLabel(Res("LN_HUIST_Test_Microphone_819462")),
      inMeeting(inMeetingValue) {}

// Page computations ------------------------------------------------------------

void SettingPanelAudioBase::UpdateEnables() {
    CAudioPanelDataModel* m = AudioModel();
    const bool shown = Helper()->liveDialog.dialogShown.Get();
    // The modes are locked while live-performance audio is on or its explanation is showing. The
    // toggle below does not look at the live value, so with live performance on the modes are grey
    // but the user can still switch it off.
    modesEnabled.Set(m->micMode.flag.Get() && !shown && !m->livePerformance.value.Get());
    // The toggle also needs the recording window to be closed, because opening that window
    // dismisses a pending confirmation. Its own flag and the microphone-mode flag must both allow
    // it.
    liveToggleEnabled.Set(Helper()->recordingWindowMirror.Get() == 0 && m->livePerformance.flag.Get() &&
                          m->micMode.flag.Get() && !shown);
}

void SettingPanelAudioBase::UpdateWarning() {
    // The warning explains why the modes are locked, so it needs both live performance on and the
    // mode rows visible.
    liveWarningVisible.Set(AudioModel()->livePerformance.value.Get() && AudioModel()->audioProfileRowsShown.Get());
}

void SettingPanelAudioBase::UpdateRadioCount() {
    // Text, because it is read out as the total in a radio button's position. It also serves as
    // the position of the last button, original sound: 3 of 3 with personalized isolation
    // available, 2 of 2 without it.
    radioCount.Set(AudioModel()->personalizedIsolationAvailable.Get() ? "3" : "2");
}

// Shows the sub-options of one microphone mode and hides the others. Mode 2, for example, gives
// false, false and true for noise removal, isolation and original sound. A number other than 1, 2
// or 4 hides all three.
void SettingPanelAudioBase::SelectDetail(int mode) {
    // Mode 4 has no visible radio button while isolation is unavailable, so the details stay as
    // they were instead of opening under a hidden row.
    if (mode == 4 && !AudioModel()->personalizedIsolationAvailable.Get()) return;
    SetIfChanged(noiseRemovalDetail, mode == 1);
    SetIfChanged(isolationDetail, mode == 4);
    SetIfChanged(originalSoundDetail, mode == 2);
}

// Chooses the texts and buttons under personalized isolation from four states: smart recognition,
// its prompt, the recording and the voiceprint. There are three layouts: smart with the prompt,
// smart without it, and the normal one. The link and the status text share statusText, so at most
// one of them may be visible.
void SettingPanelAudioBase::UpdatePersonalizedIsolationTexts() {
    CAudioPanelDataModel* m = AudioModel();
    const bool smart = m->smartRecognition.Get();
    const bool exists = m->recordingExists.value.Get();
    const std::string isolation = Res("LN_Personalized_Voice_Isolation_561547");
    if (smart && m->smartPrompt.value.Get()) {
        statusVisible.Set(false);
        std::string text = Res("LN_HUIST_Update_or_Delete_Voice_Recording_986294");
        // The placeholder is two characters long and is replaced by the settings name in square
        // brackets, so "Open %@ now" becomes "Open [Settings] now". A translation without the
        // placeholder is shown unchanged.
        const auto at = text.find("%@");
        if (at != std::string::npos) text.replace(at, 2, "[" + Res("LN_HUIST_Smart_Recognition_Settings_986294") + "]");
        statusText.Set(text);
        linkVisible.Set(true);
        secondTextVisible.Set(false);
        deleteVisible.Set(false);
        // Leaving early keeps the record texts and deleteVoiceprintVisible at their old values.
        // That does not show, because the layout drops both smart record blocks while the prompt
        // is on and the normal buttons while smart recognition is on.
        return;
    }
    if (smart) {
        statusVisible.Set(false);
        linkVisible.Set(false);
        secondText.Set(Res("LN_HUIST_Create_Smart_Voice_Recording_986294"));
        secondTextVisible.Set(true);
        // The same button creates or updates, so its wording follows whether a recording exists.
        // For an update the accessible name is the mode's name; for a first recording it is the
        // invitation shown above the button.
        recordText.Set(Res(exists ? "Update" : "LN_HUIST_Create_Voice_Recording_819462"));
        recordAccessibilityText.Set(exists ? isolation : Res("LN_HUIST_Create_Smart_Voice_Recording_986294"));
    } else {
        statusText.Set(Res("LN_HUIST_Create_Recording_Further_819462"));
        statusVisible.Set(true);
        linkVisible.Set(false);
        secondTextVisible.Set(true);
        secondText.Set(Res("LN_PSE_Descripton_631613"));
        recordText.Set(Res(exists ? "LN_HUIST_Update_Voice_Recording_819462" : "LN_HUIST_Create_Voice_Recording_819462"));
        recordAccessibilityText.Set(exists ? isolation : Res("LN_HUIST_Create_Recording_Further_819462"));
        // The help text is written in this branch alone because the normal record button is the
        // one bound to it. It is emptied once a recording exists, or the introduction would still
        // be read out on an update.
        recordAccessibilityHelp.Set(exists ? std::string() : Res("LN_PSE_Descripton_631613"));
    }
    // The two delete buttons exclude each other. A voiceprint without a recording offers the
    // signature delete; as soon as a recording exists, the voiceprint delete takes its place, even
    // if the voiceprint flag is also set.
    deleteVisible.Set(m->voiceprintExists.value.Get() && !exists);
    deleteVoiceprintVisible.Set(exists);
    deleteVoiceprintText.Set(Res("LN_Delete_Voiceprint_631613"));
}

void SettingPanelAudioBase::UpdateSpeakerTestTexts() {
    // The value is the running state of the test as well as its click state, so the label, icon
    // and help describe what the next click will do and what is playing now.
    if (AudioModel()->speakerTest.value.Get()) {
        speakerTestLabel.Set(Res("LN_HUIST_Stop_Playing_819462"));
        speakerTestIcon.Set("_VelumIcon_Stop");
        speakerTestHelp.Set(Res("LN_HUIST_Sample_Music_Playing_819462"));
    } else {
        speakerTestLabel.Set(Res("Test Speaker"));
        speakerTestIcon.Set("_VelumIcon_Play");
        speakerTestHelp.Set(std::string());
    }
}

// The cases rely on the order idle, recording, playing. Each writes what differs from the step
// before it, so a new path between the states would need the missing writes added.
void SettingPanelAudioBase::UpdateMicTestTexts() {
    switch (AudioModel()->micTest.value.Get()) {
        case CAudioPanelDataModel::kMicTestIdle:
            micTestLabel.Set(Res("LN_HUIST_Test_Microphone_819462"));
            micTestIcon.Set("_VelumIcon_Record");
            micCaptionVisible.Set(false);
            micTestHelp.Set(std::string());
            break;
        // The caption and the help are not touched here, because idle has already hidden and
        // emptied them.
        case CAudioPanelDataModel::kMicTestRecording:
            micTestLabel.Set(Res("Stop Recording"));
            micTestIcon.Set("_VelumIcon_Stop");
            break;
        // The icon is not set here: playback follows recording, which already put the stop icon on
        // the button.
        case CAudioPanelDataModel::kMicTestPlaying:
            micTestLabel.Set(Res("LN_HUIST_Stop_Playing_819462"));
            micCaptionVisible.Set(true);
            micTestHelp.Set(Res("LN_HUIST_Recording_Playing_819462"));
            break;
        default: break;
    }
}

void SettingPanelAudioBase::SendPersonalizedIsolationEvent(int event) const {
    // The meeting flag is the event's value, so the host can tell which of the two contexts the
    // click came from.
    hui::any value(inMeeting);
    HUIClientMgr::NotifyEvent(HUINewSettingEvent(event), value);
}

// Layout -----------------------------------------------------------------------

hui::View SettingPanelAudioBase::Group(const std::string& titleKey, hui::View box, const std::string& groupId) const {
    // The title is resolved once and used twice, as the visible heading and as the accessible name
    // of the box, so the two cannot drift apart.
    const std::string title = Res(titleKey.c_str());
    hui::View group = hui::VerticalStack{
        hui::Text(title).typography(TitleTypography()).color(hui::textStrongerNeutral).borderRadius(4).id(
            setting_widgets::kItemIdPrefix),
        hui::View(box)
            .percentWidth(1.f)
            .border(hui::borderSubtleNeutral)
            .borderWidth(1.f)
            .borderRadius(10.f)
            .accessibilityGroupName(title),
    }
                          .spacing(12.f)
                          .percentWidth(1.f);
    // The id is optional; groups that nothing needs to find by name pass an empty one and are left
    // without it.
    if (!groupId.empty()) group = hui::View(group).id(groupId);
    return group;
}

hui::View SettingPanelAudioBase::BuildSpeakerGroup() {
    CAudioPanelDataModel* m = AudioModel();
    const std::string title = Res("LN_Topbar_Menu_Speaker_181267");
    // A copied state shares its value with the model. The click handler captures this copy by
    // value, so it needs neither the page nor a local variable of this method later.
    hui::State<bool> click = m->speakerTest.value;
    // The row receives states rather than current values, so level, volume, device list and
    // selection keep following the model after this method has returned. The device names and the
    // selected index must come from the same drop-down block, or the index would point into
    // another list.
    SettingTestSpeaker row(speakerTestIcon, speakerTestLabel, m->speakerLevel, true);
    row.buttonHelp = speakerTestHelp;
    row.deviceNames = m->speakerDropDown.names;
    row.selectedDevice = m->speakerDropDown.selectedIndex;
    row.dropDownEnabled = m->speakerDropDown.enabled;
    row.buttonEnabled = m->speakerTest.flag;
    row.volume = m->speakerVolume.value;
    row.sliderEnabled = m->speakerVolume.enabled;
    row.caption = Res("LN_HUIST_Sample_Music_Playing_819462");
    // The caption is tied to the running state itself, so it appears and disappears with the test
    // and needs no Update method. The microphone row cannot do this, because its test has three
    // states.
    row.captionVisible = m->speakerTest.value;
    row.dropDownAccessibilityName = title + " " + Res("LN_Current_Speaker_39178");
    row.sliderAccessibilityName = title;
    row.sliderItemId = "SpeakerOutputVolume";
    row.telemetryId = "dvldol1a";
    row.telemetryModule = hui::settingsWindowModule;
    // In a meeting the row is laid out stacked; the microphone row follows the same rule.
    row.stacked = inMeeting != 0;
    // The click just flips the state. The notifying set is what makes the model start or stop the
    // test, so replacing it with a quiet write would change the button and leave the sound alone.
    row.onTestClicked = [click]() mutable { click.Set(!click.Get()); };

    SettingToggleView spatial(Res("LN_HUIST_Spatial_Audio_819462"), Res("LN_HUIST_Voices_Will_Sound_Like_819462"));
    spatial.tooltip = Res("LN_Spatial_Audio_Help_636474");
    spatial.on = m->spatialAudio.value;
    spatial.enabled = m->spatialAudio.flag;
    spatial.telemetryId = "eo1bqlzl";
    spatial.telemetryModule = hui::TelemetryModule(TelemetryModule());
    spatial.id = "SpeakerSpatialAudio";
    spatial.descriptionAsHelp = true;

    SettingToggleView ringerOption(Res("LN_HUIST_Hear_Incoming_Call_819462"));
    ringerOption.tooltip = Res("LN_HUIST_Play_Incoming_Ringtone_819462");
    ringerOption.on = m->separateRinger.value;
    ringerOption.enabled = m->separateRinger.flag;
    ringerOption.visible = m->ringerRowShown;
    ringerOption.telemetryId = "ohzxbb9y";
    ringerOption.telemetryModule = hui::TelemetryModule(TelemetryModule());
    ringerOption.id = "SpeakerSeparateRinger";

    SettingTestRinger ringer;
    ringer.deviceNames = m->ringerDropDown.names;
    ringer.selectedDevice = m->ringerDropDown.selectedIndex;
    ringer.dropDownEnabled = m->ringerDropDown.enabled;
    ringer.volume = m->ringerVolume.value;
    ringer.sliderEnabled = m->ringerVolume.enabled;
    ringer.dropDownAccessibilityName = Res("LN_HUIST_Ringer_819462");
    ringer.sliderAccessibilityName = Res("LN_HUIST_Ringer_819462");

    // Two conditions are nested. With the separate ringer off nothing is shown; with it on, the
    // device row appears if there are ringer devices, and otherwise a text says that none are
    // available.
    hui::View ringerRows = hui::Conditional(
        m->separateRinger.value,
        hui::Conditional(m->ringerDevicesPresent, hui::View(ringer).padding(8.f),
                         hui::Text(Res("LN_NoAvailableDevices_22574")).percentWidth(1.f).padding(0, 8, 0, 8)));
    return Group("LN_Topbar_Menu_Speaker_181267",
                 hui::VerticalStack{hui::View(row).padding(8.f), hui::Divider().padding(8.f), spatial, ringerOption,
                                    ringerRows}
                     .padding(8.f));
}

hui::View SettingPanelAudioBase::BuildMicrophoneGroup() {
    CAudioPanelDataModel* m = AudioModel();
    const std::string title = Res("Microphone");
    hui::State<CAudioPanelDataModel::MicTestStatus> test = m->micTest.value;
    SettingTestSpeaker row(micTestIcon, micTestLabel, m->micLevel, false);
    row.buttonHelp = micTestHelp;
    row.deviceNames = m->micDropDown.names;
    row.selectedDevice = m->micDropDown.selectedIndex;
    row.dropDownEnabled = m->micDropDown.enabled;
    row.buttonEnabled = m->micTest.flag;
    row.volume = m->micVolume.value;
    row.sliderEnabled = m->micVolume.enabled;
    row.caption = Res("LN_HUIST_Recording_Playing_819462");
    row.captionVisible = micCaptionVisible;
    row.dropDownAccessibilityName = title + " " + Res("LN_Current_Microphone_39178");
    row.sliderAccessibilityName = title;
    row.telemetryId = "52v0mzh0";
    row.telemetryModule = hui::settingsWindowModule;
    row.stacked = inMeeting != 0;
    // Each click moves one step: 0 idle to 1 recording, 1 to 2 playing, and 2 back to 0. Clicking
    // during a recording therefore goes on to playback rather than cancelling. The state is read
    // at the time of the click, so a test that ended by itself starts again from idle.
    row.onTestClicked = [test]() mutable {
        const int now = test.Get();
        test.Set(CAudioPanelDataModel::MicTestStatus(now == 0 ? 1 : now == 1 ? 2 : 0));
    };

    SettingToggleView autoAdjust(Res("LN_adjustMicrophoneVolume_114898"));
    autoAdjust.on = m->autoAdjustMicVolume.value;
    autoAdjust.enabled = m->autoAdjustMicVolume.flag;
    autoAdjust.visible = m->autoAdjustRowShown;
    autoAdjust.telemetryId = "fkh9fg0v";
    autoAdjust.telemetryModule = hui::TelemetryModule(TelemetryModule());
    autoAdjust.id = "";
    autoAdjust.idIsFull = true;

    SettingToggleView channels(Res("LN_Audio_Input_Channels_397112"));
    channels.tooltip = Res("LN_Audio_Setting_Input_Channels_Help_397112");
    channels.on = m->multiChannelInput.value;
    channels.enabled = m->multiChannelInput.flag;
    channels.telemetryId = "e3orkos9";
    channels.telemetryModule = hui::TelemetryModule(TelemetryModule());
    channels.id = "AudioInputChannels";

    // The meeting value and the states are copied into locals so that the handlers of the channel
    // row capture them by value instead of capturing the page.
    const int context = inMeeting;
    hui::State<std::string> background = channelRowBackground;
    hui::State<unsigned int> selected = m->selectedChannelCount;
    // The count beside the title is computed from the selected-channel state, so it changes
    // without rebuilding the row. The calculation converts the unsigned count to int for the
    // notifier. The button follows the same flag as the toggle above it.
    hui::View channelRow =
        hui::HorizontalStack{
            hui::HorizontalStack{
                hui::Text(Res("LN_Audio_Audio_Input_Channels_397112")).typography(hui::Text::itemTitle),
                hui::Notifier(hui::calc([selected] { return static_cast<int>(selected.Get()); }))
                    .notifierType(hui::Notifier::countInText)
                    .padding(6, 0, 0, 0),
            }
                .alignItems(Layout::Alignment::centred),
            hui::BasicButton(Res("LN_Manage_467888"))
                .style(hui::BasicButton::secondary)
                .buttonSize(hui::BasicButton::dialogButton)
                .enabled(m->multiChannelInput.flag)
                .accessibilityName(Res("LN_Audio_Audio_Input_Channels_397112"))
                .margin(Layout::EdgeInsets{0, 0, 1, 0})
                .telemetryId("hmmk56wu")
                .telemetryModule(TelemetryModule())
                .onClick([context] {
                    // Managing channels is left to the host; the page sends the event and the
                    // count is refreshed through the model.
                    hui::any value(context);
                    HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventManageChannels), value);
                }),
        }
            .alignItems(Layout::Alignment::centred)
            .justifyContent(Layout::JustifyContent::spaceBetween)
            .percentWidth(1.f)
            .padding(8.f)
            .background(channelRowBackground)
            .borderRadius(4)
            .id(setting_widgets::kItemIdPrefix)
            .onHover([background](bool inside) mutable {
                // The handler writes the state that the row's background is bound to, so the
                // highlight needs no rebuild of the row.
                background.Set(inside ? std::string(hui::stateSubtleNeutralHover) : std::string());
            });

    // The toggle depends on the microphone alone and the channel row on more: it also needs the
    // toggle on, which the helper combines in channelRowShown. With a single-channel microphone
    // both are gone, whatever the toggle's stored value is.
    return Group("Microphone", hui::VerticalStack{
                                   hui::View(row).padding(8.f),
                                   hui::Divider().padding(8.f),
                                   autoAdjust,
                                   hui::Conditional(m->multiChannelDevice, channels),
                                   hui::Conditional(Helper()->channelRowShown, channelRow),
                               }
                                   .padding(8.f));
}

hui::View SettingPanelAudioBase::BuildBackgroundNoiseRemovalDetail() {
    // The list position is the noise level itself: 0 automatic, 1 low, 2 medium, 3 high. Choosing
    // the last option writes 3 to the model, so reordering or inserting an option would change the
    // levels that users get.
    CAudioPanelDataModel* m = AudioModel();
    const std::string label = Res("LN_Audio_Settings_Consent_Background_Noise_Suppression_Auto_442441");
    // The link text alone does not say what it is about, so its accessible name is built from the
    // shared learn-more wording and this row's label.
    const std::string learnMore =
        setting_widgets::LearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, label);
    return hui::VerticalStack{
        hui::HorizontalStack{
            hui::Text(label).typography(hui::Text::body).color(hui::textStrongerNeutral).borderRadius(4),
            hui::Conditional(m->learnMoreShown, hui::Link(Res("LN_Learn_More_753655"))
                                                    .typography(hui::Text::itemTitle)
                                                    .color(hui::textPrimary)
                                                    .destination(std::string(kNoiseSuppressionHelpUrl))
                                                    .destinationType(hui::Link::kWebAddress)
                                                    .accessibilityName(learnMore)),
        }
            .justifyContent(Layout::JustifyContent::spaceBetween)
            .width(366.f),
        hui::Dropdown(std::string())
            .option(std::list<std::string>{Res("LN_HUIST_Auto_Automatically_819462"),
                                           Res("LN_HUIST_Low_Faint_Background_819462"),
                                           Res("LN_HUIST_Medium_Computer_Fan_819462"),
                                           Res("LN_HUIST_High_Background_Speech_819462")})
            .select(m->noiseLevel.value)
            .dropdownSize(hui::Dropdown::panelRow)
            .enabled(m->noiseLevel.flag)
            .accessibilityName(label)
            .telemetryId("572bftaw")
            .telemetryModule(TelemetryModule())
            .width(366.f)
            .id("setting.item.AudioNoiseSuppressionLevel"),
    }
        .spacing(4.f)
        .width(546.f);
}

hui::View SettingPanelAudioBase::BuildNormalPAIUpdateButton() {
    hui::State<bool> exists = AudioModel()->recordingExists.value;
    // The handler captures the page, so the button must not outlive it. The isolation detail below
    // has its own version that captures just the meeting value.
    auto send = [this](int e) { SendPersonalizedIsolationEvent(e); };
    return hui::BasicButton(recordText)
        .style(hui::BasicButton::secondary)
        .buttonSize(hui::BasicButton::inlineButton)
        .visible(recordVisible)
        .enabled(AudioModel()->recordingExists.flag)
        .accessibilityName(recordAccessibilityText)
        .accessibilityHelp(recordAccessibilityHelp)
        .maxWidth(270.f)
        .id("setting.item.AudioPersonalizedRecord")
        .onClick([exists, send] {
            // Whether this is an update is decided at the click, not when the page was built, so a
            // recording made or deleted in between sends the right event.
            send(exists.Get() ? kEventRecordUpdate : kEventRecordCreate);
            // Marks the recording window as showing after the host was told to open it. The
            // live-performance toggle is disabled for as long as that state is non-zero.
            CAudioPanelDataModel::GetInstance()->SetManualRecordWndIsShowing(1);
        });
}

hui::View SettingPanelAudioBase::BuildNormalPAIDeleteButton() {
    // The click sends the event and changes no state here; the button goes away when the model
    // reports that the recording no longer exists.
    auto send = [this](int e) { SendPersonalizedIsolationEvent(e); };
    return hui::BasicButton(deleteVoiceprintText)
        .style(hui::BasicButton::tertiary)
        .buttonSize(hui::BasicButton::inlineButton)
        .icon(std::string("_VelumIcon_TrashSmall"))
        .visible(deleteVoiceprintVisible)
        .accessibilityName(Res("LN_Personalized_Voice_Isolation_561547"))
        .padding(12, 0, 1, 0)
        .maxWidth(269.f)
        .id("setting.item.AudioPersonalizedDeleteVoiceprint")
        .onClick([send] { send(kEventDeleteVoiceprint); });
}

// Lays out the sub-options of personalized isolation. All variants are built up front, and nested
// conditions on the model's states pick the one to show, so a change of smart recognition or of
// the recording swaps the block without building the page again. Texts and visibility come from
// UpdatePersonalizedIsolationTexts.
hui::View SettingPanelAudioBase::BuildPersonalizedIsolationDetail() {
    CAudioPanelDataModel* m = AudioModel();
    const int context = inMeeting;
    auto send = [context](int e) {
        hui::any value(context);
        HUIClientMgr::NotifyEvent(HUINewSettingEvent(e), value);
    };
    // Record actions open the host's recording window; without one in a
    // meeting, the next profile refresh marks it closed again.
    auto record = [send](int e) {
        // The event goes out before the state changes, the same order as in the normal record
        // button.
        send(e);
        CAudioPanelDataModel::GetInstance()->SetManualRecordWndIsShowing(1);
        if (!QueryConfContextFlag915()) SetAudioRecordingWindowFlag(true);
    };
    const std::string isolation = Res("LN_Personalized_Voice_Isolation_561547");
    // Capturing by reference is fine here because the helper runs while this method is still
    // building; the click handler it installs takes its own copy of send. The two buttons it makes
    // share one id, which holds up because the layout shows the plain one with smart recognition
    // and the one with the icon without it.
    auto deleteButton = [&](bool withIcon) {
        hui::BasicButton b(Res("LN_Delete_audio_Signature_631613"));
        b.style(hui::BasicButton::tertiary)
            .buttonSize(hui::BasicButton::inlineButton)
            .visible(deleteVisible)
            .enabled(m->voiceprintExists.flag)
            .accessibilityName(isolation)
            .id("setting.item.AudioPersonalizedDeleteSignature")
            .onClick([send] { send(kEventDeleteSignature); });
        if (withIcon) b.icon(std::string("_VelumIcon_TrashSmall"));
        return hui::View(b);
    };
    // Shown when smart recognition has a recording: the voiceprint delete stands above a
    // highlighted box that offers an update. The record button takes its accessible name from the
    // box's heading, since its visible label is a single word.
    hui::View smartRecorded = hui::VerticalStack{
        hui::BasicButton(deleteVoiceprintText)
            .style(hui::BasicButton::tertiary)
            .buttonSize(hui::BasicButton::inlineButton)
            .visible(deleteVoiceprintVisible)
            .accessibilityName(isolation)
            .margin(Layout::EdgeInsets{0, 0, 1, 0})
            .maxWidth(545.f)
            .onClick([send] { send(kEventDeleteVoiceprint); }),
        hui::HorizontalStack{
            hui::Image("IconInfoFillBlue.svg").size(20.f, 20.f),
            hui::VerticalStack{
                hui::Text(Res("LN_HUIST_Smart_Recognition_Is_Available_986294")).typography(hui::Text::bodyLargeBold),
                hui::Text(Res("LN_HUIST_Update_Voice_Recording_Description_986294")).typography(hui::Text::body),
            }
                .padding(8, 0, 12, 0),
            hui::BasicButton(recordText)
                .buttonSize(hui::BasicButton::inlineButton)
                .visible(recordVisible)
                .enabled(m->recordingExists.flag)
                .accessibilityName(Res("LN_HUIST_Smart_Recognition_Is_Available_986294"))
                .accessibilityDescription(Res("LN_HUIST_Update_Voice_Recording_Description_986294"))
                .id("setting.item.AudioSmartUpdateRecording")
                .onClick([record] { record(kEventSmartUpdate); }),
        }
            .background(hui::fillSubtlerPrimary)
            .borderRadius(8.f)
            .percentWidth(1.f)
            .padding(12, 8, 12, 8)
            .alignItems(Layout::Alignment::centred),
    }
                                  .spacing(8.f)
                                  .percentWidth(1.f);
    // The counterpart without a recording sends the create event instead of the update event. It
    // uses the same recordText state, whose wording already follows whether a recording exists.
    hui::View smartNotRecorded = hui::BasicButton(recordText)
                                     .style(hui::BasicButton::secondary)
                                     .buttonSize(hui::BasicButton::inlineButton)
                                     .visible(recordVisible)
                                     .enabled(m->recordingExists.flag)
                                     .accessibilityName(recordAccessibilityText)
                                     .maxWidth(545.f)
                                     .id("setting.item.AudioSmartCreateRecording")
                                     .onClick([record] { record(kEventSmartRecord); });
    // The meeting page stacks the two buttons; outside a meeting they stand side by side.
    const bool stacked = inMeeting != 0;
    hui::View normal = stacked ? hui::View(hui::VerticalStack{BuildNormalPAIUpdateButton(), BuildNormalPAIDeleteButton()})
                               : hui::View(hui::HorizontalStack{BuildNormalPAIUpdateButton(), BuildNormalPAIDeleteButton()});
    // The link and the first text are both bound to statusText, and their visibility flags decide
    // which one is seen. While the smart prompt is on, neither record block is shown and the link
    // to the smart settings is the way forward. The whole column follows isolationDetail, so it
    // appears just for mode 4.
    return hui::VerticalStack{
        hui::Conditional(m->smartRecognition, deleteButton(false)),
        hui::Link(statusText)
            .typography(hui::Text::itemDescription)
            .color(hui::textNeutral)
            .visible(linkVisible)
            .id("setting.item.AudioSmartSettingsLink")
            .onLinkClicked([send](hui::Link::DestType, const std::string&) { send(kEventSmartSettings); }),
        hui::Text(statusText).typography(hui::Text::itemTitle).color(hui::textStrongerNeutral).visible(statusVisible),
        hui::Text(secondText).typography(hui::Text::itemDescription).color(hui::textNeutral).visible(secondTextVisible),
        hui::Conditional(m->smartRecognition, hui::View(), deleteButton(true)),
        hui::Conditional(
            m->smartRecognition,
            hui::VerticalStack{hui::Conditional(m->smartPrompt.value, hui::View(),
                                                hui::Conditional(m->recordingExists.value, smartRecorded,
                                                                 smartNotRecorded))}
                .padding(0, 8, 0, 1)
                .percentWidth(1.f),
            hui::View(normal).padding(0, 8, 0, 1).percentWidth(1.f)),
    }
        .percentWidth(1.f)
        .visible(isolationDetail);
}

// Connects the page's computed states to their sources, computes them once, and then assembles the
// groups from top to bottom. The computing comes before the layout, so the controls are created
// with current texts, enables and visibility instead of defaults.
hui::View SettingPanelAudioBase::Build() {
    CAudioPanelDataModel* m = AudioModel();
    CAudioPanelViewHelper* helper = Helper();
    LivePerformanceDialogModel& live = helper->liveDialog;

    // View updates: they follow quiet model refreshes too, and go with this page.
    watches_.Follow(hui::Bind<bool>(m->personalizedIsolationAvailable), [this] { UpdateRadioCount(); });
    watches_.Follow(hui::Bind<bool>(m->speakerTest.value), [this] { UpdateSpeakerTestTexts(); });
    watches_.Follow(hui::Bind<CAudioPanelDataModel::MicTestStatus>(m->micTest.value), [this] { UpdateMicTestTexts(); });
    // Shared by the mode and by noiseLevelRefresh, so a refresh signal recomputes the details, the
    // enables and the warning even when the mode number itself has not changed.
    auto modeChanged = [this] {
        SelectDetail(AudioModel()->micMode.value.Get());
        UpdateEnables();
        UpdateWarning();
    };
    watches_.Follow(hui::Bind<int>(m->micMode.value), modeChanged);
    watches_.Follow(hui::Bind<bool>(m->noiseLevelRefresh), modeChanged);
    // UpdateEnables reads five states: the mode flag, the dialog flag, the live value, the live
    // flag and the recording-window mirror. Each has a watch here or below; a new condition in
    // that method needs one as well, or the controls keep a stale enable.
    watches_.Follow(hui::Bind<bool>(m->micMode.flag), [this] { UpdateEnables(); });
    watches_.Follow(hui::Bind<bool>(live.dialogShown), [this] { UpdateEnables(); });
    // These are the four inputs of UpdatePersonalizedIsolationTexts. A change to one reruns the
    // whole method, because the layout depends on their combination.
    for (hui::State<bool>* s : {&m->voiceprintExists.value, &m->recordingExists.value, &m->smartPrompt.value,
                                &m->smartRecognition})
        watches_.Follow(hui::Bind<bool>(*s), [this] { UpdatePersonalizedIsolationTexts(); });
    watches_.Follow(hui::Bind<bool>(m->livePerformance.value), [this] {
        UpdateEnables();
        UpdateWarning();
    });
    watches_.Follow(hui::Bind<bool>(m->livePerformance.flag), [this] { UpdateEnables(); });
    watches_.Follow(hui::Bind<int>(helper->recordingWindowMirror), [this] { UpdateEnables(); });

    // The watches cover later changes; these calls produce the first result from the values the
    // model holds now.
    UpdatePersonalizedIsolationTexts();
    SelectDetail(m->micMode.value.Get());
    UpdateEnables();
    UpdateWarning();
    UpdateRadioCount();

    const hui::TelemetryModule module = TelemetryModule();
    // Makes one mode row. The value must be the model's mode number, here 1, 4 and 2, because the
    // group compares it with micMode and writes it back when the row is chosen. The position is a
    // binding so that it can be a fixed text or follow radioCount.
    auto radio = [&](int value, const char* label, const char* description, const char* info, hui::Bind<std::string> pos,
                     const char* rowId, const char* telemetry) {
        SettingAudioProfileRadioButton r(static_cast<std::uint32_t>(value), Res(label), Res(description), Res(info));
        // The total is bound to radioCount for every row, so the announced count changes for all
        // of them when isolation becomes available or goes away.
        r.SetPosition(std::move(pos), radioCount);
        r.rowId = std::string(setting_widgets::kItemIdPrefix) + rowId;
        r.telemetryId = telemetry;
        r.telemetryModule = hui::TelemetryModule(module);
        return r;
    };
    // Makes one original-sound sub-option. The bool in the pair is the model's setting and the
    // status is the helper's checkbox form of it; both are passed as states and stay connected
    // after this lambda has gone.
    auto checkbox = [&](const char* label, const char* info, AudioStatePair<bool>& pair,
                        hui::State<hui::Checkbox::Status>& status, const char* telemetry) {
        SettingAudioCheckboxView c(Res(label), Res(info), pair.value);
        c.enabled = pair.flag;
        c.status = status;
        c.telemetryId = telemetry;
        c.telemetryModule = hui::TelemetryModule(module);
        return hui::View(c);
    };
    // Built apart from the others because it is the one row that can be hidden. Its position is
    // fixed at 2; while it is hidden, original sound moves up to that position through radioCount.
    SettingAudioProfileRadioButton isolation =
        radio(4, "LN_Personalized_Voice_Isolation_561547", "LN_HUIST_Recommended_For_Crowded_Environments_819462",
              "LN_HUIST_Use_Your_Voiceprint_986294", std::string("2"), "AudioProfilePersonalizedIsolation", "vamyt3xe");
    isolation.visible = m->personalizedIsolationAvailable;
    // The warning stands beside the radio group rather than in it, so it stays readable while the
    // group is disabled. Inside the group, each mode's details sit under its radio button and
    // follow the states set by SelectDetail. Disabling the group also covers the details nested in
    // it, which is why modesEnabled is enough to lock the sub-options along with the modes.
    hui::View modes = Group(
        "LN_HUIST_Microphone_Modes_986294",
        hui::VerticalStack{
            hui::HorizontalStack{
                hui::Image("IconWarningFillV2.svg").size(20.f, 20.f),
                hui::Text(Res("LN_HUIST_Microphone_Modes_Disabled_986294"))
                    .typography(hui::Text::body)
                    .color(hui::textStrongerNeutral)
                    .accessibilityFocusable(true),
            }
                .spacing(8.f)
                .alignItems(Layout::Alignment::centred)
                .padding(12, 8, 12, 8)
                .background(hui::fillSubtlerWarning)
                .borderRadius(8.f)
                .margin(Layout::EdgeInsets{16, 16, 16, 0})
                .percentWidth(1.f)
                .visible(liveWarningVisible)
                .id("setting.item.AudioLivePerformanceWarning"),
            hui::RadioButtonGroup(
                hui::Bind<int>(m->micMode.value),
                {hui::VerticalStack{
                    hui::VerticalStack{
                        radio(1, "LN_HUIST_Noise_Removal_Default_986294", "LN_HUIST_Recommended_For_Most_Users_819462",
                              "LN_HUIST_Automatically_Applies_819462", std::string("1"), "AudioProfileNoiseRemoval",
                              "dkefvrra"),
                        hui::View(BuildBackgroundNoiseRemovalDetail())
                            .padding(22, 0, 0, 0)
                            .visible(noiseRemovalDetail)
                            .enabled(m->noiseDetailEnabled),
                    }
                        .spacing(8.f),
                    hui::VerticalStack{isolation, hui::View(BuildPersonalizedIsolationDetail()).padding(22, 0, 0, 0)}
                        .spacing(8.f),
                    hui::VerticalStack{
                        radio(2, "LN_Original_Sound_420788", "LN_HUIST_Recommended_For_Original_Sound_986294",
                              "LN_HUIST_Audio_Quality_For_Music_986294", radioCount, "AudioProfileOriginalMusicians",
                              "qh6yj99b"),
                        hui::VerticalStack{
                            checkbox("LN_HighFidelityMusicMode_180322", "LN_HUIST_Optimize_Halvo_Audio_819462",
                                     m->highFidelityMusic, helper->highFidelityStatus, "7h3bha1o"),
                            checkbox("LN_EchoCancellation_224222", "LN_HelpEchoCancellation_205873",
                                     m->originalSoundEchoCancellation, helper->echoCancellationStatus, "nvb8ew4v"),
                            checkbox("LN_StereoAudio_224222", "LN_HUIST_This_Option_Enables_819462", m->stereoAudio,
                                     helper->stereoStatus, "9ji82lqy"),
                        }
                            .spacing(8.f)
                            .padding(22, 0, 0, 0)
                            .visible(originalSoundDetail),
                    }
                        .spacing(8.f),
                }})
                .enabled(modesEnabled)
                .visible(m->audioProfileRowsShown)
                .padding(16.f),
        }
            .padding(0, 0, 0, 1),
        "AudioMicrophoneModesGroup");
    // The group is hidden as a whole, or its heading would remain above an empty box when the
    // profile rows are not shown.
    modes = hui::View(modes).visible(m->audioProfileRowsShown);

    SettingToggleView liveToggle(Res("LN_Live_Performance_Audio_420788"),
                                 Res("LN_HUIST_Live_Performance_Audio_Updated_1317028"));
    liveToggle.tooltip = Res("LN_HUIST_Reduces_Lag_During_819462");
    // Bound to the dialog's state and not to the model's value. A switch to on is therefore a
    // request that passes the meeting and device checks first, and the model changes when the
    // outcome is applied. Binding the model directly would skip the confirmation.
    liveToggle.on = live.livePerformanceOn;
    liveToggle.descriptionAsHelp = true;
    liveToggle.telemetryId = "oihn17i5";
    liveToggle.telemetryModule = hui::TelemetryModule(module);
    liveToggle.id = "AudioProfileLivePerformance";
    // The enable sits on the box and the visibility on the whole group, so a locked toggle keeps
    // its heading while a hidden profile takes the heading with it.
    hui::View profile = hui::View(Group("LN_Audio_Profile_420788",
                                        hui::VerticalStack{hui::View(liveToggle).padding(8.f)}
                                            .padding(0, 0, 0, 1)
                                            .enabled(liveToggleEnabled)))
                            .visible(m->audioProfileRowsShown);

    SettingToggleView headset(Res("LN_HUIST_Automatically_Sync_Headset_Buttons_819462"));
    // Connects the toggle to the model's combined item state in one step instead of state by state
    // as in the other rows.
    headset.BindItemStates(m->headsetButtonSync);
    headset.telemetryId = "fhfre4xp";
    headset.telemetryModule = hui::TelemetryModule(module);
    headset.id = "";
    headset.idIsFull = true;
    // The on-air checkbox depends on the headset sync above it and is shown just while that is on.
    // Its stored status is not changed by being hidden, so it comes back with the same tick.
    hui::View headsetGroup =
        hui::View(Group("LN_HUIST_Headset_819462",
                        hui::VerticalStack{
                            headset,
                            hui::Checkbox(m->syncOnAir.value, Res("LN_HUIST_Sync_Buttons_On_Air_819462"))
                                .enabled(m->syncOnAir.flag)
                                .padding(8.f)
                                .telemetryId("z6cf2mum")
                                .telemetryModule(module)
                                .visible(m->headsetButtonSync.value)
                                .id("setting.item.AudioSyncOnAir"),
                        }
                            .padding(8.f)
                            .visible(m->headsetButtonSync.visible)))
            .visible(m->headsetButtonSync.visible);

    // Copies for the click handler, which outlives this method. The ids are states because they
    // are run-time ids, filled in through observers, and not the fixed ids written in the layout.
    hui::Bind<bool> shown = advancedShown;
    hui::State<std::string> titleId = helper->advancedTitleId;
    hui::State<std::string> advancedPageId = helper->advancedPageId;
    hui::View advancedEntry = hui::BasicButton(Res("LN_Advanced_114898"))
                                  .style(hui::BasicButton::secondary)
                                  .buttonSize(hui::BasicButton::inlineButton)
                                  .visible(advancedEntryVisible)
                                  .telemetryId("qhbt2jex")
                                  .telemetryModule(module)
                                  .idObserver(helper->advancedEntryId)
                                  .id("setting.item.AudioAdvancedEntry")
                                  .onClick([shown, titleId, advancedPageId]() mutable {
                                      // Opening comes before the focus move, because the target
                                      // page is not the one showing until this write. The ids are
                                      // read at the click, since they may still be unknown while
                                      // this page is being built.
                                      shown.Write(true);
                                      hui::Environment::Instance().FocusToView(advancedPageId.Get(), titleId.Get());
                                  });

    // The order here is the order on screen. Groups that are hidden by the model stay in the stack
    // and hide themselves.
    hui::View page = hui::VerticalStack{BuildSpeakerGroup(), BuildMicrophoneGroup(), modes, profile, headsetGroup,
                                        advancedEntry}
                         .spacing(24.f)
                         .percentWidth(1.f)
                         .background(std::string())
                         .padding(16, 16, 16, 40);
    // The observer records the page's run-time id in the helper, so other views can reach this
    // page without holding it. The dark mode is asked for separately for the meeting, whose
    // settings may use another theme than the main window.
    hui::View scroll = hui::ScrollView(page)
                           .accessibilityName(Res("Audio"))
                           .accessibilityIntent(hui::intentScrollArea)
                           .idObserver(helper->pageId)
                           .percentWidth(1.f)
                           .darkMode(hui::ThemeMgr::GetInstance()->GetSettingDarkMode(inMeeting != 0));
    // The fixed id is given outside a meeting only, so the two contexts do not both claim it. The
    // run-time id recorded above is available in either case.
    if (!inMeeting) scroll = hui::View(scroll).id("audio.scrollView");
    return scroll;
}
