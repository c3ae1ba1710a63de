/*
 * Builds the phone page's drop-down rows, which share one layout: title, information button,
 * drop-down and a hover highlight. They differ in where a choice goes. SettingPhoneDropDownView
 * mirrors a list of call preferences into its own options and index, and Choose sends the picked
 * identifier to the host as an event. The transcription, translation and auto-answer rows bind
 * their drop-down straight to phone model states and give way to an empty view while their model
 * flag is off. Each Build clones the hover state before binding it, so a highlight stays with its
 * own row.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_dropdown_view.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

constexpr int kClickToDialChosenEvent = 83;
constexpr float kDropdownWidth = 180.f;

CPhoneSettingDataModel::CallPreferenceInfo PreferenceOf(const hui::any& item) {
    // An element that holds some other type yields a default-constructed info instead of failing,
    // so callers need no check of their own.
    return item.value_or(CPhoneSettingDataModel::CallPreferenceInfo{});
}

std::string InfoName(const std::string& subject) {
    return setting_widgets::LearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, subject);
}

// An empty help text hides the button, so rows without help need no separate layout. The subject
// is used only for the accessible name.
hui::IconButton InfoButton(const std::string& help, const std::string& subject) {
    return hui::IconButton(hui::IconButton::kInformationIcon)
        .style(hui::IconButton::pageIcon)
        .buttonSize(hui::IconButton::pageIconSize)
        .popover(BuildPopoverTextView(help))
        .accessibilityName(InfoName(subject))
        .visible(!help.empty());
}

// Title and information button, then the drop-down at the end; the row
// lights up while the pointer is over it.
hui::HorizontalStack Row(hui::View titlePart, hui::View dropdown, hui::State<std::string> background) {
    return hui::HorizontalStack({std::move(titlePart), std::move(dropdown)})
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .padding(8)
        .borderRadius(4)
        .background(background)
        .onHover([background](bool inside) mutable {
            // The lambda is mutable because it assigns to its captured copy of the state; that
            // copy shares its value with the one bound to the row's background.
            background = inside ? setting_widgets::kHoverBackground : std::string();
        });
}

// Takes the place of a hidden row in a Conditional without using any space.
hui::View Empty() { return hui::HorizontalStack().size(0.f, 0.f); }

// The language rows differ only in the model states they bind.
hui::View LanguageRow(const std::string& title, const std::string& help, const std::string& telemetryId,
                      hui::TelemetryModule telemetryModule, hui::State<std::string> background, hui::State<bool>& rowFlag,
                      hui::State<int>& index, hui::State<std::list<std::string>>& options, const std::string& id) {
    auto titlePart = hui::HorizontalStack({hui::Text(title).typography(hui::Text::itemTitle).color(std::string(hui::textStrongerNeutral)).padding(0, 0, 1, 0),
                                           InfoButton(help, title).forceEnabled()})
                         .alignItems(Layout::Alignment::centred);
    // The model's index is bound directly, so a pick is written to the model; unlike
    // SettingPhoneDropDownView::Choose, no event is sent from here.
    auto dropdown = hui::Dropdown(std::string())
                        .option(options)
                        .select(index)
                        .dropdownSize(hui::Dropdown::settingRow)
                        .width(kDropdownWidth)
                        .fullDisplay(true)
                        .accessibilityName(title)
                        .padding(0, 0, 1, 0)
                        .alignment(Layout::Alignment::centred)
                        .telemetryId(telemetryId)
                        .telemetryModule(telemetryModule);
    return hui::Conditional(rowFlag, Row(titlePart, dropdown, std::move(background)).padding(0).borderRadius(4).id(id),
                            Empty());
}

}  // namespace

SettingPhoneDropDownView::SettingPhoneDropDownView(bool showTitle, std::string title, std::string help,
                                                   hui::Bind<std::vector<hui::any>> items, hui::Text::Typography titleTypography)
    : showTitle(showTitle),
      title(std::move(title)),
      help(std::move(help)),
      items(std::move(items)),
      titleTypography(titleTypography) {}

// Rebuilds the names in list order, so an index in the drop-down is also the index in items, which
// Choose relies on. The item marked current sets the selection: in a list of three with the second
// marked, index 1. With several marked the last one wins, and with none the selection stays as it
// was.
void SettingPhoneDropDownView::Refresh() {
    const std::vector<hui::any> current = items.Get();
    std::list<std::string> names;
    for (std::size_t i = 0; i < current.size(); ++i) {
        const auto info = PreferenceOf(current[i]);
        names.push_back(info.displayName);
        if (info.current) selectedIndex.Set(static_cast<int>(i));
    }
    options.Set(names);
}

void SettingPhoneDropDownView::Choose(int index) {
    const std::vector<hui::any> current = items.Get();
    // The index is checked against the list as it is now, so a negative index, or one past the end
    // of a list that has shrunk, sends nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= current.size()) return;
    HUIClientSettingEventParam param;
    param.event = static_cast<HUINewSettingEvent>(kClickToDialChosenEvent);
    param.value = hui::any(Vek::CStringT<char>(PreferenceOf(current[static_cast<std::size_t>(index)]).identifier));
    HUIClientMgr::NotifyEvent(param);
}

hui::View SettingPhoneDropDownView::Build() {
    // This copy's own option list and selection.
    options = options.Clone();
    // Cloned so that a pick in one copy of the view does not move the selection in another, and
    // cloned before SetUpdate so that Choose observes the same state the drop-down is bound to.
    selectedIndex = selectedIndex.Clone();
    background = background.Clone();
    Refresh();  // before observing: building reports nothing
    items.SetUpdate(nullptr);
    items.SetUpdate([this] { Refresh(); });
    selectedIndex.SetUpdate([this](int index) { Choose(index); });

    // The help text is part of the button's accessible subject here, whereas the other rows name
    // it by title alone.
    auto titlePart = hui::HorizontalStack({hui::Text(title)
                                               .typography(titleTypography)
                                               .color(std::string(hui::textStrongerNeutral))
                                               .visible(showTitle),
                                           InfoButton(help, title + "," + help)})
                         .alignItems(Layout::Alignment::centred);
    auto dropdown = hui::Dropdown(std::string())
                        .option(options)
                        .select(selectedIndex)
                        .dropdownSize(hui::Dropdown::settingRow)
                        .width(kDropdownWidth)
                        .accessibilityName(showTitle && !title.empty() ? title : std::string())
                        .telemetryId(telemetryId)
                        .telemetryModule(telemetryModule);
    return Row(titlePart, dropdown, background);
}

hui::View SettingPhoneTranscriptionDropDownView::Build() {
    background = background.Clone();
    auto* model = CPhoneSettingDataModel::GetInstance();
    return LanguageRow(title, help, telemetryId, telemetryModule, background, model->defaultLanguageVisible,
                       model->defaultLanguageIndex, model->defaultLanguages, "setting.item.");
}

hui::View SettingPhoneTranslationDropDownView::Build() {
    background = background.Clone();
    auto* model = CPhoneSettingDataModel::GetInstance();
    // Flag, index and options have to come from the same group of model states, since LanguageRow
    // uses whatever it is given.
    return LanguageRow(title, help, telemetryId, telemetryModule, background, model->translationLanguageVisible,
                       model->translationLanguageIndex, model->translationLanguages, "phone.translationView");
}

std::vector<std::string> SettingPhoneCQCallAutoAnswerDropDownView::Options(const std::string& off,
                                                                          const std::string& immediately,
                                                                          const std::string& afterSeconds) {
    // The position in this list identifies the choice, so the order matters: 0 is off, 1 is
    // immediately, and from 2 on the delay is (index - 1) * 5 seconds, giving 5 at index 2 and 30
    // at index 7.
    std::vector<std::string> out{off, immediately};
    for (int seconds : {5, 10, 15, 20, 25, 30}) {
        // A fresh copy for each delay, since the replacement uses up the placeholder. "After %d
        // seconds" becomes "After 15 seconds" for 15; only the first %d is replaced, and a text
        // without one is added unchanged.
        std::string text = afterSeconds;
        // Plain text: a translation is never a format.
        if (const auto at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(seconds));
        out.push_back(std::move(text));
    }
    return out;
}

hui::View SettingPhoneCQCallAutoAnswerDropDownView::Build() {
    background = background.Clone();
    auto* model = CPhoneSettingDataModel::GetInstance();
    const std::string title = hResString::LoadResString("LN_HUIST_Auto_Answer_819462");
    const std::string help = hResString::LoadResString("LN_HUIST_Auto_Answer_Functionality_819462");
    const auto options = Options(hResString::LoadResString("Off"), hResString::LoadResString("LN_HUIST_Immediately_819462"),
                                 hResString::LoadResString("LN_HUIST_After_Seconds_819462"));
    auto titlePart = hui::HorizontalStack({hui::Text(title).typography(hui::Text::itemTitle).color(std::string(hui::textStrongerNeutral)).padding(0, 0, 1, 0),
                                           InfoButton(help, title).forceEnabled()})
                         .alignItems(Layout::Alignment::centred);
    // The selection is bound to autoAnswerDelay in the model, so a pick is stored there without an
    // event from here, and reordering Options would change what a stored value stands for.
    auto dropdown = hui::Dropdown(options, model->autoAnswerDelay)
                        .dropdownSize(hui::Dropdown::settingRow)
                        .width(kDropdownWidth)
                        .accessibilityName(title)
                        .telemetryId("uuzkez2w")
                        .telemetryModule(hui::settingsWindowModule)
                        .padding(0, 0, 1, 0)
                        .alignment(Layout::Alignment::centred);
    return hui::Conditional(model->autoAnswerVisible, Row(titlePart, dropdown, background), Empty())
        .padding(0)
        .borderRadius(4)
        .id("setting.item.");
}
