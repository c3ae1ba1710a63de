/*
 * Builds one greeting row whose menu, label, play icon and enabled state are derived from
 * bindings. Build runs each rule once and registers it on the bindings it reads, so a change of
 * the voices or of the selected value rebuilds the menu, and a change of playing swaps the icon.
 * Playing itself is left to onPlay, which the owner of the row supplies.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_greeting_dropdown_view.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_text_functions.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"

SettingPhoneGreetingDropdownView::SettingPhoneGreetingDropdownView(std::string titleText)
    : title(std::move(titleText)),
      playDescription(CSettingComponentString::GetInstance()->playRingtoneText) {
    auto* model = CPhoneSettingDataModel::GetInstance();
    greetingFeature = model->GreetingPickerFeature();
    editAllowed = model->sipOptionWord2Bit16;
}

SettingPhoneGreetingDropdownView::~SettingPhoneGreetingDropdownView() {
    // The five callbacks from Build capture this and must not stay registered after the view is
    // gone.
    playing.SetUpdate(nullptr);
    voices.SetUpdate(nullptr);
    value.SetUpdate(nullptr);
    greetingFeature.SetUpdate(nullptr);
    editAllowed.SetUpdate(nullptr);
}

// Icon and description change together: while playing, the button offers pause, otherwise play.
void SettingPhoneGreetingDropdownView::ApplyIconRule() {
    const auto* texts = CSettingComponentString::GetInstance();
    if (playing.Get()) {
        playIcon.Set(std::string("IconRingPause.svg"));
        playDescription.Set(texts->pauseText);
    } else {
        playIcon.Set(std::string("IconRingPlay.svg"));
        playDescription.Set(texts->playRingtoneText);
    }
}

// The row needs both the picker feature and the edit option; losing either one turns the title and
// the trigger off, while the play button is not tied to this state.
void SettingPhoneGreetingDropdownView::ApplyEnabledRule() { enabled.Set(greetingFeature.Get() && editAllowed.Get()); }

void SettingPhoneGreetingDropdownView::ApplyItemsRule() {
    const Vek::CStringT<char> selected = value.Get();
    std::vector<VoicemailDropdownManager::MenuItemData> items;
    for (const auto& voice : voices.Get()) {
        // A voice without a label has nothing to show and gets no menu item.
        if (!voice.label) continue;
        VoicemailDropdownManager::MenuItemData item;
        item.label = StripMp3Extension(voice.label->str());
        item.value = voice.fileId.value_or(Vek::CStringT<char>());
        // The has_value check keeps a voice without a file id from counting as current when the
        // selected value is empty, although its item value is the empty string too.
        item.current = voice.fileId.has_value() && *voice.fileId == selected;
        // The trigger's label is taken from the item, so it matches the menu's wording.
        if (item.current) selectedLabel.Set(item.label);
        items.push_back(std::move(item));
    }
    menu.menuItems.Set(items);
}

hui::View SettingPhoneGreetingDropdownView::Build() {
    ApplyIconRule();
    playing.SetUpdate([this] { ApplyIconRule(); });
    ApplyEnabledRule();
    greetingFeature.SetUpdate([this] { ApplyEnabledRule(); });
    editAllowed.SetUpdate([this] { ApplyEnabledRule(); });
    voices.SetUpdate([this] { ApplyItemsRule(); });
    value.SetUpdate([this] { ApplyItemsRule(); });
    ApplyItemsRule();

    // The manager outlives this copy only through its own copies; the click
    // reaches it through the live view.
    auto trigger = SettingDropdownTriggerButton(title)
                       .label(selectedLabel)
                       .triggerIdObserver(triggerId)
                       .enabled(enabled)
                       .onClick([this] { menu.ShowDropdownMenu(triggerId.Get()); });
    auto play = hui::IconButton(playIcon)
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .loading(playRequested)
                    .accessibilityName(title)
                    .accessibilityDescription(playDescription)
                    .id("phone.greeting.play." + title)
                    .onClick([this] {
                        // onPlay is empty until the owner sets it.
                        if (onPlay) onPlay();
                    });
    return hui::VerticalStack(
               {hui::HorizontalStack({hui::Text(title).maxWidth(200).borderRadius(4).enabled(enabled).id("setting.item."),
                                      hui::HorizontalStack({hui::View(trigger), play}).spacing(8)})
                    .alignItems(Layout::Alignment::centred)
                    .percentWidth(1)
                    .justifyContent(Layout::JustifyContent::spaceBetween)})
        .percentWidth(1)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .padding(8)
        .background(background)
        .onHover([this](bool inside) {
            background.Set(inside ? std::string(hui::stateSubtleNeutralHover) : std::string());
        });
}
