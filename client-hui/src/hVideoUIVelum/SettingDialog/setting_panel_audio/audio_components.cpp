/*
 * Turns the audio page's row objects into views. Each Build() reads the fields the page has
 * filled, passes the binds on to controls, and sets up followers where a text or a checkbox must
 * track another value. The device rows share the drop-down and volume slider helpers, while the
 * radio and checkbox rows share the information icon. User changes travel back through the binds
 * or the test callback.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_components.h"

#include <hUI/indicators.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_slider_view.h"

namespace {

// Shared by the drop-down and the side-by-side test area, so both have the same width.
constexpr float kRowWidth = 414.f;

// Replaces only the first match and leaves the text unchanged when there is none, so a translation
// without the placeholder is shown as it is.
void ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
}

hui::View VolumeSlider(const std::string& label, const hui::Bind<bool>& enabled, const hui::Bind<float>& volume,
                       const std::string& accessibilityName, const std::string& itemId) {
    SettingSliderView slider(label, "_VelumIcon_VolumeMute", "_VelumIcon_VolumeUp", "");
    slider.enabled = enabled;
    slider.value = volume;
    // The slider works on fractions from 0 to 1; the data model converts them to and from the
    // device scale of 0 to 255.
    slider.SetRange(0.f, 1.f);
    slider.accessibilityNamePrefix = "";
    slider.id = std::string(setting_widgets::kItemIdPrefix) + itemId;
    slider.ApplyFixedWidth();
    (void)accessibilityName;
    return hui::View(slider).accessibilityName(accessibilityName);
}

}  // namespace

namespace audio_page {

// The learn-more name includes the row's label, so several icons on one page can be told apart by
// name.
hui::View InformationIcon(const std::string& information, const std::string& label) {
    return hui::IconButton(hui::IconButton::kInformationIcon)
        .style(hui::IconButton::pageIcon)
        .buttonSize(hui::IconButton::pageIconSize)
        .popover(BuildPopoverTextView(information))
        .forceEnabled()
        .accessibilityName(
            setting_widgets::LearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, label));
}

hui::View DeviceDropDown(const hui::Bind<std::list<std::string>>& names, const hui::Bind<int>& selected,
                         const hui::Bind<bool>& enabled, const std::string& accessibilityName) {
    return hui::Dropdown(std::string())
        .option(names)
        .select(selected)
        .dropdownSize(hui::Dropdown::panelRow)
        .width(kRowWidth)
        .enabled(enabled)
        .accessibilityName(accessibilityName);
}

}  // namespace audio_page

// Microphone-mode choice ------------------------------------------------------

SettingAudioProfileRadioButton::SettingAudioProfileRadioButton(std::uint32_t v, std::string l, std::string d,
                                                               std::string i)
    : value(v), label(std::move(l)), description(std::move(d)), information(std::move(i)) {}

void SettingAudioProfileRadioButton::SetPosition(hui::Bind<std::string> positionBind, hui::Bind<std::string> countBind) {
    position = std::move(positionBind);
    count = std::move(countBind);
}

// Loads the pattern afresh each time, because the placeholders are gone once it has been filled
// in. With a pattern of "%1$d of %2$d", position 2 and count 4 give "2 of 4".
void SettingAudioProfileRadioButton::UpdatePositionText() {
    std::string text = hResString::LoadResString("LN_Share_Doc_Operation_View_Pages_Of_Total_90578");
    ReplaceFirst(text, "%1$d", position.Get());
    ReplaceFirst(text, "%2$d", count.Get());
    positionText.Set(text);
}

hui::View SettingAudioProfileRadioButton::Build() {
    // An empty group name gives an empty name, and the button is then left without an override
    // instead of getting one that starts with a comma.
    const std::string name =
        groupName.empty() ? std::string() : groupName + ", " + hResString::LoadResString("radio group");
    // Filled once before the followers are set, so the text is right even if position and count do
    // not change later.
    UpdatePositionText();
    watches_.Follow(position, [this] { UpdatePositionText(); });
    watches_.Follow(count, [this] { UpdatePositionText(); });
    hui::View radio = hui::RadioButton(label, static_cast<int>(value))
                          .accessibilityHelp(description)
                          .accessibilityDescription(positionText)
                          .borderRadius(4)
                          .id(rowId)
                          .telemetryId(telemetryId)
                          .telemetryModule(telemetryModule);
    if (!name.empty()) radio = hui::View(radio).accessibilityName(name);
    return hui::VerticalStack{
        hui::HorizontalStack{radio, hui::View(audio_page::InformationIcon(information, label))
                                        .margin(Layout::EdgeInsets{1, 0, 0, 0})}
            .alignItems(Layout::Alignment::centred),
        hui::Text(description)
            .typography(hui::Text::itemDescription)
            .color(hui::textNeutral)
            .wrapMode(hui::Text::wrap)
            .padding(22, 0, 0, 0),
    }
        .percentWidth(hui::kFullWidth)
        .visible(visible);
}

// Sub-option checkbox -----------------------------------------------------------

SettingAudioCheckboxView::SettingAudioCheckboxView(std::string l, std::string i, hui::Bind<bool> v)
    : label(std::move(l)), information(std::move(i)), value(std::move(v)) {}

// The unavailable text is given only while the box is disabled; an enabled box gets an empty
// description.
void SettingAudioCheckboxView::UpdateAccessibilityDescription() {
    accessibilityDescription.Set(enabled.Get() ? std::string() : hResString::LoadResString("LN_Phone_Unavailable_304741"));
}

hui::View SettingAudioCheckboxView::Build() {
    // The first status comes from the value; no update function runs for it.
    if (const hui::State<hui::Checkbox::Status>* s = status.GetState())
        hui::State<hui::Checkbox::Status>(*s).SetWithoutNotify(value.Get() ? hui::Checkbox::checked
                                                                             : hui::Checkbox::unchecked);
    // The followers capture these copies of the binds instead of this, so they do not reach back
    // into the row object.
    hui::Bind<bool> v = value;
    hui::Bind<hui::Checkbox::Status> st = status;
    // Each side follows the other quietly: a model value never writes back,
    // and the user's change reaches the value's update function once.
    watches_.Follow(value, [v, st]() mutable {
        if (const auto* s = st.GetState())
            hui::State<hui::Checkbox::Status>(*s).SetWithoutNotify(v.Get() ? hui::Checkbox::checked
                                                                            : hui::Checkbox::unchecked);
    });
    watches_.Follow(status, [v, st]() mutable {
        // A status other than checked counts as off. The comparison below then writes only a real
        // difference: if the box and the value are both on, nothing is sent.
        const bool checked = st.Get() == hui::Checkbox::checked;
        if (checked != v.Get()) v.Write(checked);
    });
    UpdateAccessibilityDescription();
    watches_.Follow(enabled, [this] { UpdateAccessibilityDescription(); });
    return hui::HorizontalStack{
        hui::Checkbox(status, label)
            .enabled(enabled)
            .accessibilityDescription(accessibilityDescription)
            .telemetryId(telemetryId)
            .telemetryModule(telemetryModule),
        audio_page::InformationIcon(information, label),
    };
}

// Device rows -------------------------------------------------------------------

SettingTestSpeaker::SettingTestSpeaker(hui::Bind<std::string> icon, hui::Bind<std::string> labelBind,
                                       hui::Bind<float> levelBind, bool isSpeaker)
    : buttonIcon(std::move(icon)), buttonLabel(std::move(labelBind)), level(std::move(levelBind)), speaker(isSpeaker) {}

hui::View SettingTestSpeaker::TestButton() const {
    // Copied into the click handler, so the handler does not depend on this row object.
    auto clicked = onTestClicked;
    return hui::BasicButton(buttonLabel)
        .style(hui::BasicButton::secondary)
        .icon(buttonIcon)
        .accessibilityHelp(buttonHelp)
        .enabled(buttonEnabled)
        .height(32.f)
        .telemetryId(telemetryId)
        .telemetryModule(telemetryModule)
        .onClick([clicked] {
            // Calling an empty std::function would throw, so a row without a callback ignores the
            // click.
            if (clicked) clicked();
        });
}

// The colour depends on the level: 0.1 falls in the red range, 0.3 in the yellow one, and 0.5 lies
// outside both and takes the default green.
hui::View SettingTestSpeaker::Meter() const {
    return hui::BlockProgress(level)
        .defaultColors(hui::iconColorGreen, hui::strokeColorGreen)
        .colorRange(0.f, 0.12f, hui::iconColorRed, hui::strokeColorRed)
        .colorRange(0.12f, 0.34f, hui::iconColorYellow, hui::strokeColorYellow)
        .height(32.f)
        .margin(Layout::EdgeInsets{0, 0, 1, 0})
        .alignment(Layout::Alignment::centred);
}

// Stacks the device drop-down, the test area and the volume slider. The speaker flag chooses the
// slider's label here; the other differences between speaker and microphone come from the fields
// the page fills.
hui::View SettingTestSpeaker::Build() {
    const std::string sliderLabel = hResString::LoadResString(speaker ? "LN_Audio_Settings_Consent_Output_442441"
                                                                      : "LN_HUIST_Input_Volume_819462");
    // Both layouts are prepared, each with its own button and meter views, and stacked picks one
    // of them below.
    hui::View wide = hui::HorizontalStack{TestButton(), Meter()}.width(kRowWidth).justifyContent(Layout::JustifyContent::spaceBetween);
    hui::View narrow = hui::VerticalStack{TestButton(), Meter()}.spacing(4.f).percentWidth(hui::kFullWidth);
    hui::View test = hui::VerticalStack{
        hui::Conditional(stacked, narrow, wide),
        hui::Conditional(captionVisible,
                         hui::Text(caption).typography(hui::Text::itemTitle).color(hui::textPrimary).maxWidth(408.f)),
    }
                         .spacing(4.f);
    // Visibility comes from the shared data model and not from a field of this row, so speaker and
    // microphone rows show or hide their sliders together.
    hui::View slider = hui::View(VolumeSlider(sliderLabel, sliderEnabled, volume, sliderAccessibilityName, sliderItemId))
                           .visible(CAudioPanelDataModel::GetInstance()->sliderVisible);
    return hui::VerticalStack{
        audio_page::DeviceDropDown(deviceNames, selectedDevice, dropDownEnabled, dropDownAccessibilityName),
        test,
        slider,
    }
        .spacing(16.f);
}

// A ringer row has no test button or meter. Its slider gets an empty item id, so the resulting id
// is just the common prefix.
hui::View SettingTestRinger::Build() {
    return hui::VerticalStack{
        audio_page::DeviceDropDown(deviceNames, selectedDevice, dropDownEnabled, dropDownAccessibilityName),
        VolumeSlider(hResString::LoadResString("LN_Audio_Settings_Consent_Output_442441"), sliderEnabled, volume,
                     sliderAccessibilityName, ""),
    }
        .spacing(16.f);
}
