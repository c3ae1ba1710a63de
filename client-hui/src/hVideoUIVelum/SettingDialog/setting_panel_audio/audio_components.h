/*
 * Declares row views that are filled first and built afterwards. Plain strings and flags are read
 * when Build() runs, so a later change to them needs another build, while a Bind is handed on to
 * the controls. Many binds have defaults, so a page sets just those it needs.
 */
#pragma once
// The audio page's own rows: a microphone-mode choice, a sub-option
// checkbox, the speaker / microphone device row with its test button and
// level meter, and the ringer device row. They hold binds the page fills and
// write nothing to the host themselves.
#include <cstdint>
#include <functional>
#include <list>
#include <string>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

// One radio choice with a description and an information icon. The position and count texts are
// combined into positionText, which the button uses as its accessibility description.
class SettingAudioProfileRadioButton : public hui::CustomView<SettingAudioProfileRadioButton> {
public:
    SettingAudioProfileRadioButton(std::uint32_t value, std::string label, std::string description,
                                   std::string information);
    void SetPosition(hui::Bind<std::string> positionBind, hui::Bind<std::string> countBind);
    // "Position of count", substituted as plain text.
    void UpdatePositionText();
    hui::View Build() override;

    std::uint32_t value;
    std::string label;
    std::string description;
    std::string information;
    // When this is empty, Build() does not override the button's accessibility name.
    std::string groupName;
    hui::Bind<bool> visible{true};
    std::string rowId{setting_widgets::kItemIdPrefix};
    hui::Bind<std::string> position{std::string()};
    hui::Bind<std::string> count{std::string()};
    hui::State<std::string> positionText{std::string()};
    std::string telemetryId;
    hui::TelemetryModule telemetryModule{hui::meetingWindowModule};

private:
    setting_widgets::WidgetWatches watches_;
};

// A checkbox that keeps a boolean value and a checkbox status in step, following changes from
// either side.
class SettingAudioCheckboxView : public hui::CustomView<SettingAudioCheckboxView> {
public:
    SettingAudioCheckboxView(std::string label, std::string information, hui::Bind<bool> value);
    void UpdateAccessibilityDescription();
    hui::View Build() override;

    std::string label;
    std::string information;
    hui::Bind<bool> value;
    hui::Bind<bool> enabled{true};
    // Must be backed by a State for value changes to reach the box: the writes to it are skipped
    // when GetState() gives null.
    hui::Bind<hui::Checkbox::Status> status{hui::Checkbox::unchecked};
    hui::State<std::string> accessibilityDescription{std::string()};
    std::string telemetryId;
    hui::TelemetryModule telemetryModule{hui::meetingWindowModule};

private:
    setting_widgets::WidgetWatches watches_;
};

// Serves speakers and microphones alike; within this class the speaker flag changes only the label
// of the volume slider.
class SettingTestSpeaker : public hui::CustomView<SettingTestSpeaker> {
public:
    SettingTestSpeaker(hui::Bind<std::string> icon, hui::Bind<std::string> label, hui::Bind<float> level,
                       bool speaker);
    hui::View Build() override;

    hui::Bind<int> selectedDevice{0};
    hui::Bind<std::list<std::string>> deviceNames;
    hui::Bind<std::string> buttonIcon;
    hui::Bind<std::string> buttonLabel;
    hui::Bind<std::string> caption{std::string()};
    hui::Bind<bool> buttonEnabled{true};
    hui::Bind<bool> dropDownEnabled{true};
    hui::Bind<bool> sliderEnabled{true};
    hui::Bind<bool> captionVisible{false};
    hui::Bind<float> level;
    hui::Bind<float> volume{0.f};
    // May stay empty; a click then does nothing.
    std::function<void()> onTestClicked;
    bool speaker;
    std::string dropDownAccessibilityName;
    std::string sliderAccessibilityName;
    hui::Bind<std::string> buttonHelp{std::string()};
    std::string sliderItemId;
    // True puts the button above the meter, false places them side by side.
    bool stacked = false;
    std::string telemetryId;
    hui::TelemetryModule telemetryModule{hui::meetingWindowModule};

private:
    hui::View TestButton() const;
    hui::View Meter() const;
};

// A reduced device row for the ringer: a drop-down and a volume slider, without a test button,
// meter or caption.
class SettingTestRinger : public hui::CustomView<SettingTestRinger> {
public:
    hui::View Build() override;

    hui::Bind<int> selectedDevice{0};
    hui::Bind<std::list<std::string>> deviceNames;
    hui::Bind<bool> dropDownEnabled{true};
    hui::Bind<bool> sliderEnabled{true};
    hui::Bind<float> volume{0.f};
    std::string dropDownAccessibilityName;
    std::string sliderAccessibilityName;
};

namespace audio_page {
// The information icon of an audio row: its popover and learn-more name.
hui::View InformationIcon(const std::string& information, const std::string& label);
// A device drop-down of the audio rows.
hui::View DeviceDropDown(const hui::Bind<std::list<std::string>>& names, const hui::Bind<int>& selected,
                         const hui::Bind<bool>& enabled, const std::string& accessibilityName);
}  // namespace audio_page
