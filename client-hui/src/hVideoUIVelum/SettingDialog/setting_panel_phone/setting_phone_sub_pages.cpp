/*
 * Builds the phone-audio page and performs its reset, which copies one group of audio policies to
 * the phone's own group. The page binds two models: the audio model supplies the speaker and
 * microphone tests with their levels, and the phone model holds the device lists, volumes and
 * switches. A test button only writes the next test state; callbacks on that state then derive the
 * label, the icon and the status line, so changes made by the model itself take the same path. The
 * speaker and microphone sections share one device view that gets everything it shows through its
 * bindings. The reset writes the policies, tells the host, sets the volumes and finally sets up
 * the phone model's audio states again.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_sub_pages.h"

#include <hUI/block_progress.h>
#include <hUI/controls.h>
#include <vekbase/logging.h>
#include <vekbiz/policy.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_back_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_slider_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/warning_view.h"

namespace {

// Cast to HUINewSettingEvent when the reset sends it, so it must match the host's number for this
// event.
constexpr int kPhoneAudioChangedEvent = 128;

hui::VerticalStack Card(std::vector<hui::View> content, float spacing) {
    return hui::VerticalStack(std::move(content))
        .spacing(spacing)
        .padding(20)
        .border(std::string("borderSubtleNeutral"))
        .borderWidth(1)
        .borderRadius(10);
}

// Serves both as the Back handler and as the disappear handler, so one visit can run it twice.
void ExitPage() { CPhoneSettingDataModel::GetInstance()->ExitPhoneAudioSettingsPage(); }

}  // namespace

hui::View SettingPhoneAudioDetailView::Build() {
    SettingBackView back(hResString::LoadResString("LN_HUIST_Phone_Audio_Settings_1196732"));
    back.onBack = ExitPage;
    back.backButtonId = "setting.item.PhoneAudioSettingsBack";
    auto description = hui::Text(hResString::LoadResString("LN_HUIST_Phone_Audio_Settings_Desc_1196732"))
                           .typography(hui::Text::body)
                           .color(std::string("textNeutral"))
                           .padding(32, 0, 0, 0);
    auto head = hui::VerticalStack({back, description}).spacing(0).alignItems(Layout::Alignment::leading);
    auto content = hui::VerticalStack({SettingPhoneAudioIndependentControlsView()}).padding(24, 0, 24, 24).percentWidth(hui::kFullWidth);
    // Leaving by any means stops the tests; a second exit does nothing.
    return hui::ScrollView(hui::VerticalStack({head, content}).spacing(12).padding(16, 16, 16, 40).onDisappear(ExitPage))
        .id("phone.audio");
}

// Starts with the idle texts. The two status texts stay as set here, and the update methods change
// only whether they are shown; the two button labels are derived again in Build and on each test
// change.
SettingPhoneAudioIndependentControlsView::SettingPhoneAudioIndependentControlsView()
    : speakerTestLabel(hResString::LoadResString("Test Speaker")),
      speakerTestStatusText(hResString::LoadResString("LN_HUIST_Sample_Music_Playing_819462")),
      microphoneTestLabel(hResString::LoadResString("LN_HUIST_Test_Microphone_819462")),
      microphoneTestStatusText(hResString::LoadResString("LN_HUIST_Recording_Playing_819462")) {}

// Derives everything from the running state alone, so it can be called at any time and any number
// of times.
void SettingPhoneAudioIndependentControlsView::UpdateSpeakerTestUI() {
    const bool running = speakerTestRunning.Get();
    speakerTestLabel.Set(hResString::LoadResString(running ? "LN_HUIST_Stop_Playing_819462" : "Test Speaker"));
    speakerTestIcon.Set(running ? "_VelumIcon_Stop" : "_VelumIcon_Play");
    speakerTesting.Set(running);
}

// Maps three phases to two buttons' worth of looks: playing and recording both show the stop icon
// but with different labels, and any other status counts as idle.
void SettingPhoneAudioIndependentControlsView::UpdateMicrophoneTestUI() {
    const int status = microphoneTestStatus.Get();
    if (status == CAudioPanelDataModel::kMicTestPlaying) {
        microphoneTestLabel.Set(hResString::LoadResString("LN_HUIST_Stop_Playing_819462"));
        microphoneTestIcon.Set("_VelumIcon_Stop");
    } else if (status == CAudioPanelDataModel::kMicTestRecording) {
        microphoneTestLabel.Set(hResString::LoadResString("Stop Recording"));
        microphoneTestIcon.Set("_VelumIcon_Stop");
    } else {
        microphoneTestLabel.Set(hResString::LoadResString("LN_HUIST_Test_Microphone_819462"));
        microphoneTestIcon.Set("_VelumIcon_Record");
    }
    // True only during playback, unlike the stop icon, because the status line it reveals speaks
    // of the recording being played. While recording, the button says Stop Recording and the line
    // stays hidden.
    microphoneTesting.Set(status == CAudioPanelDataModel::kMicTestPlaying);
}

// Connects the test states first, then builds the reset card and the speaker and microphone
// sections around them.
hui::View SettingPhoneAudioIndependentControlsView::Build() {
    auto* audio = CAudioPanelDataModel::GetInstance();
    auto* m = CPhoneSettingDataModel::GetInstance();
    // The audio model ends its tests quietly (a failed start, the host's end
    // of a playback, one test stopping the other): the labels follow every change.
    speakerTestRunning = audio->speakerTest.value;
    // Set after the assignment, so that the callback is registered on the audio model's value and
    // not on the one the member held before. The microphone state below needs the same order.
    speakerTestRunning.SetViewUpdate([this] { UpdateSpeakerTestUI(); });
    microphoneTestStatus = audio->micTest.value;
    microphoneTestStatus.SetViewUpdate([this] { UpdateMicrophoneTestUI(); });
    // The callbacks answer later changes only. These calls match the labels to a test that is
    // already running when the page is built; without them the idle texts would stay until the
    // next change.
    UpdateSpeakerTestUI();
    UpdateMicrophoneTestUI();

    auto reset = Card({hui::Text(hResString::LoadResString("LN_HUIST_Reset_Client_Audio_Config_Desc_1196732"))
                           .typography(hui::Text::body)
                           .color(std::string("textNeutral")),
                       hui::BasicButton(hResString::LoadResString("LN_HUIST_Reset_Client_Audio_Config_1196732"))
                           .style(hui::BasicButton::secondary)
                           .buttonSize(hui::BasicButton::inlineButton)
                           .forceEnabled()
                           .id("setting.item.PhoneAudioReset")
                           .onClick(ResetPhoneAudioPoliciesToClientConfiguration)},
                      8);

    const std::string speakerTitle = hResString::LoadResString("LN_HUIST_Speaker_For_Halvo_Phone_1196732");
    auto running = speakerTestRunning;
    // The bindings are filled by position, so this order must match the struct's. Several
    // neighbours are flags, and two swapped ones could still compile. The click handler writes the
    // opposite of the current state and leaves the label to UpdateSpeakerTestUI; it is mutable
    // because it writes through its own captured copy.
    SettingPhoneAudioDeviceView speaker({speakerTitle, speakerTestLabel,
                                         hResString::LoadResString("LN_Audio_Settings_Consent_Output_442441"),
                                         speakerTestIcon, speakerTestStatusText, speakerTesting,
                                         m->phoneAudioSpeaker.device.labels, m->phoneAudioSpeaker.device.selectedIndex,
                                         m->phoneAudioSpeaker.device.visible, audio->speakerTest.flag,
                                         audio->speakerLevel, m->phoneAudioSpeaker.volume,
                                         m->phoneAudioSpeaker.volumeEnabled,
                                         [running]() mutable { running.Write(!running.Get()); }});
    SettingToggleView ringerToggle(hResString::LoadResString("LN_HUIST_Hear_Incoming_Call_819462"));
    ringerToggle.tooltip = hResString::LoadResString("LN_HUIST_Play_Incoming_Ringtone_819462");
    // In this pair, second is the switch position and first says whether the user may change it.
    // The automatic microphone volume switch below reads its pair the same way.
    ringerToggle.on = m->phoneAudioSeparateRinger.second;
    ringerToggle.Extra().toggleEnabled = m->phoneAudioSeparateRinger.first;
    // The ringer row hangs on the same state as the switch above it, so flipping the switch shows
    // or hides the row without rebuilding the page.
    auto speakerSection =
        hui::VerticalStack({hui::Text(speakerTitle).typography(hui::Text::pageTitle).color(std::string("textStrongerNeutral")),
                            Card({speaker, hui::Divider(), hui::View(ringerToggle).id("setting.item.PhoneAudioSeparateRinger"),
                                  hui::Conditional(m->phoneAudioSeparateRinger.second, SettingPhoneAudioRingerView())},
                                 12)})
            .spacing(12);

    const std::string micTitle = hResString::LoadResString("LN_HUIST_Microphone_For_Halvo_Phone_1196732");
    auto status = microphoneTestStatus;
    SettingPhoneAudioDeviceView microphone(
        {micTitle, microphoneTestLabel, hResString::LoadResString("LN_HUIST_Input_Volume_819462"), microphoneTestIcon,
         microphoneTestStatusText, microphoneTesting, m->phoneAudioMicrophone.device.labels,
         m->phoneAudioMicrophone.device.selectedIndex, m->phoneAudioMicrophone.device.visible, audio->micTest.flag,
         audio->micLevel, m->phoneAudioMicrophone.volume, m->phoneAudioMicrophone.volumeEnabled,
         [status]() mutable {
             const int now = status.Get();
             // Each press moves one step: 0 becomes 1, 1 becomes 2, and anything else returns to
             // 0, so three presses from idle end at idle. The bare numbers must keep agreeing with
             // MicTestStatus, whose names UpdateMicrophoneTestUI compares against.
             status.Write(static_cast<CAudioPanelDataModel::MicTestStatus>(now == 0 ? 1 : now == 1 ? 2 : 0));
         }});
    SettingToggleView autoVolume(hResString::LoadResString("LN_adjustMicrophoneVolume_114898"));
    autoVolume.on = m->phoneAudioIndependent.second;
    autoVolume.Extra().toggleEnabled = m->phoneAudioIndependent.first;
    auto micSection =
        hui::VerticalStack({hui::Text(micTitle).typography(hui::Text::pageTitle).color(std::string("textStrongerNeutral")),
                            Card({microphone, hui::Divider(), hui::View(autoVolume).id("setting.item.PhoneAudioAutoMicVolume")},
                                 12)})
            .spacing(12);
    return hui::VerticalStack({reset, speakerSection, micSection}).spacing(16);
}

// Shared by speaker and microphone: the differences lie wholly in the bindings, so a change here
// affects both sections.
hui::View SettingPhoneAudioDeviceView::Build() {
    auto dropdown = hui::Dropdown(std::string())
                        .option(b_.devices)
                        .select(b_.selectedDevice)
                        .dropdownSize(hui::Dropdown::panelRow)
                        .enabled(b_.deviceSelectionEnabled)
                        .percentWidth(hui::kFullWidth)
                        .accessibilityName(b_.title);
    // Copied so that the click handler holds the function itself and not this view. An empty
    // function is accepted, and the click then does nothing.
    auto onTest = b_.onTest;
    auto testButton = hui::BasicButton(b_.testLabel)
                          .style(hui::BasicButton::secondary)
                          .icon(b_.testIcon)
                          .enabled(b_.testEnabled)
                          .height(32.0f)
                          .onClick([onTest] {
                              if (onTest) onTest();
                          });
    // The two ranges meet at 0.12 and end at 0.34, and what they leave uncovered keeps the green
    // default. So 0.05 falls in red, 0.2 in yellow and 0.5 in green.
    auto meter = hui::BlockProgress(b_.level)
                     .defaultColors("iconColorGreen", "strokeColorGreen")
                     .colorRange(0.0f, 0.12f, "iconColorRed", "strokeColorRed")
                     .colorRange(0.12f, 0.34f, "iconColorYellow", "strokeColorYellow")
                     .height(32.0f)
                     .padding(0, 0, 1, 0)
                     .alignment(Layout::Alignment::centred);
    // Two conditions apply here: showTestRow hides the button, meter and status line together,
    // while testing adds or removes the status line alone. The dropdown and the slider depend on
    // neither.
    auto testRow = hui::VerticalStack({hui::HorizontalStack({testButton, meter}).percentWidth(hui::kFullWidth).justifyContent(Layout::JustifyContent::spaceBetween),
                                       hui::Conditional(b_.testing, hui::Text(b_.testStatusText)
                                                                         .typography(hui::Text::itemTitle)
                                                                         .color(std::string("textPrimary"))
                                                                         .maxWidth(408.0f))})
                       .spacing(4)
                       .visible(showTestRow);
    SettingSliderView slider(b_.volumeLabel, "_VelumIcon_VolumeMute", "_VelumIcon_VolumeUp", "");
    slider.value = b_.volume;
    slider.enabled = b_.volumeEnabled;
    // Volumes are fractions from 0 to 1 on this page, which is why the reset divides the host's
    // values by 255 before storing them.
    slider.SetRange(0.0f, 1.0f);
    return hui::VerticalStack({dropdown, testRow, hui::View(slider).percentWidth(hui::kFullWidth)}).spacing(12).percentWidth(hui::kFullWidth);
}

// Picks the warning or the dropdown by reading the labels once. A device that appears while the
// warning is up shows only after the next Build, whereas an existing dropdown is bound to the
// label state.
hui::View SettingPhoneAudioRingerView::Build() {
    auto* m = CPhoneSettingDataModel::GetInstance();
    // Fixed for this build.
    if (m->phoneAudioRinger.labels.Get().empty()) {
        WarningView warning;
        warning.text = hResString::LoadResString("LN_NoAvailableDevices_22574");
        return hui::View(warning).percentWidth(hui::kFullWidth);
    }
    // The model's visible flag enables or disables the dropdown here; it does not hide it.
    return hui::VerticalStack({hui::Dropdown(std::string())
                                   .option(m->phoneAudioRinger.labels)
                                   .select(m->phoneAudioRinger.selectedIndex)
                                   .enabled(m->phoneAudioRinger.visible)
                                   .dropdownSize(hui::Dropdown::panelRow)
                                   .percentWidth(hui::kFullWidth)
                                   .accessibilityName(hResString::LoadResString("LN_HUIST_Hear_Incoming_Call_819462"))
                                   .id("setting.item.PhoneAudioRinger")})
        .spacing(16);
}

// Reduces the value to 0 or 1 before writing, so a source of 5 is stored as 1. Because value
// starts at 0, a query that leaves it untouched writes 0 to the target.
void CopyBooleanPolicy(int source, int target) {
    int value = 0;
    Vek::QueryBooleanPolicyValueFromMemory(source, value, nullptr, nullptr, nullptr);
    const int out = value != 0 ? 1 : 0;
    Vek::UpdateUserSettingAsBoolean(target, out, 1, nullptr);
}

// Copies the text as it is. The string starts empty, so a query that leaves it untouched writes an
// empty text over the target's old one.
void CopyStringPolicy(int source, int target) {
    Vek::CStringT<char> value;
    Vek::QueryStringPolicyValueFromMemory(source, value, nullptr, nullptr, nullptr);
    Vek::UpdateUserSettingAsString(target, value, 1, nullptr);
}

// The order matters: policies first, then the event, the volumes, and the model's setup at the
// end. Volumes are read from the host and not copied as policies, so they need their own step.
void ResetPhoneAudioPoliciesToClientConfiguration() {
    // Source first, target second. The ten targets cover 744 to 753, each once, but not in the
    // order of their sources, so a new pair cannot be worked out by counting on. Each pair must
    // also use the helper for its type.
    CopyBooleanPolicy(446, 748);
    CopyStringPolicy(453, 745);
    CopyStringPolicy(456, 744);
    CopyBooleanPolicy(445, 749);
    CopyStringPolicy(457, 747);
    CopyStringPolicy(458, 746);
    CopyBooleanPolicy(392, 750);
    CopyStringPolicy(454, 752);
    CopyStringPolicy(455, 751);
    CopyBooleanPolicy(222, 753);
    // Sent once, after all ten copies, so a handler that reads the policies finds the complete new
    // set and not a mixture.
    HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(kPhoneAudioChangedEvent));
    auto* m = CPhoneSettingDataModel::GetInstance();
    // Left negative when the host has no volume to give.
    float volume = -1.0f;
    GetSpeakerVolume(volume, 0);
    // Zero is a real volume and is stored; only a negative value skips the step and keeps the
    // phone's present volume. A host value of 51 becomes 51 / 255 = 0.2.
    if (volume >= 0.0f) m->SetPhoneAudioSpeakerVolume(volume / 255.0f);
    // Set back to negative, or a missing microphone volume would leave the speaker's value here
    // and store it for the microphone.
    volume = -1.0f;
    GetMicVolume(volume, 0);
    if (volume >= 0.0f) m->SetPhoneAudioMicrophoneVolume(volume / 255.0f);
    HUI_LOG(logging::LOG_INFO)
        << "[PhoneAudioSeparate] ResetPhoneAudioPoliciesToClientConfiguration copied Meeting policies and volume to Phone";
    // Runs last, so whatever it reads is already the copied configuration with the new volumes.
    m->InitPhoneAudioSettingsUI();
}
