/*
 * Builds a view tree whose texts, lists and visibility are bound to the shared
 * CVoiceTranslationDataModel, so the rows keep no state of their own. Build initialises the model,
 * loads the fixed strings, makes the rows one by one and stacks them in a bordered card. Input
 * goes back two ways: the dropdown works through the model's selected index, and the stop button
 * calls the model and then the owner's close callback. That callback is copied during Build, so it
 * has to be set beforehand.
 */
#include "hVideoUIVelum/conf_voice_translation/conf_voice_translation_popup_view.h"

#include <hUI/control_state.h>
#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/conf_voice_translation/conf_voice_translation_data_model.h"

hui::View CConfVoiceTranslationPopupView::Build() {
    CVoiceTranslationDataModel* m = CVoiceTranslationDataModel::GetInstance();
    // Runs before the model's fields are bound below. The panel's Build calls it too, so it has to
    // tolerate repeated calls on the one shared instance.
    m->Initialize();
    const std::string speakingText = hResString::LoadResString("LN_Your_Speaking_Language_1217446");
    const std::string stopText = hResString::LoadResString("LN_Stop_Voice_Translator_961527");
    const std::string confirmText = hResString::LoadResString("LN_Please_Confirm_For_Accuracy_1217446");

    auto title = hui::Text(m->statusTitle)
                     .typography(hui::Text::sectionTitle)
                     .color(std::string(hui::textStrongerNeutral))
                     .wrapMode(hui::Text::wrap)
                     .accessibilityIntent(hui::intentText)
                     .maxWidth(288.f)
                     .padding(8, 6, 8, 6)
                     .id("voice.popup.title");
    // Unlike the title, this text is parsed as HTML, so angle brackets and ampersands in
    // statusSubtitle count as markup unless they are escaped.
    auto subtitle = hui::Conditional(m->statusSubtitleVisible,
                                     hui::Text(m->statusSubtitle)
                                         .typography(hui::Text::itemDescription)
                                         .color(std::string(hui::textNeutral))
                                         .wrapMode(hui::Text::wrap)
                                         .html(true)
                                         .maxWidth(288.f)
                                         .accessibilityIntent(hui::intentText)
                                         .padding(8, 6, 8, 6)
                                         .id("voice.popup.subtitle"));
    // Both labels are kept out of the focus order because the dropdown already carries them as its
    // accessible name and description. Making them focusable would have a screen reader stop on
    // the same words twice.
    auto languageBox =
        hui::VerticalStack{hui::Text(speakingText)
                               .typography(hui::Text::body)
                               .color(std::string(hui::textStrongerNeutral))
                               .accessibilityFocusable(false)
                               .accessibilityName(speakingText),
                           hui::Dropdown(m->speakingLanguages, m->speakingLanguageIndex)
                               .prop(hui::props::kText, std::string())
                               .dropdownSize(hui::Dropdown::panelRow)
                               .percentWidth(hui::kFullWidth)
                               .accessibilityName(speakingText)
                               .accessibilityDescription(confirmText)
                               .id("voice.popup.speaking"),
                           hui::Text(confirmText)
                               .typography(hui::Text::itemDescription)
                               .color(std::string(hui::textNeutral))
                               .accessibilityFocusable(false)
                               .accessibilityName(confirmText)}
            .spacing(8)
            .percentWidth(hui::kFullWidth)
            .padding(12)
            .background(std::string(hui::fillContrarySubtlerTransparent))
            .borderRadius(8);
    // Two conditions decide this row: the box must be wanted, and the user must not have joined by
    // telephone. For a telephone user the inner condition yields a zero-height spacer. The
    // explicit View keeps languageBox a nested child; one-element braces around another stack
    // could otherwise be read as a copy of it.
    auto language = hui::Conditional(
        m->speakingLanguageBoxVisible,
        hui::Conditional(m->joinedByTelephone, hui::Spacer(0.f, 0.f).height(0.f),
                         hui::VerticalStack{hui::View(languageBox)}.padding(0, 8, 0, 0)));
    auto stop = hui::Conditional(
        m->popupStopButtonVisible,
        hui::Pressable(hui::HorizontalStack{hui::Spacer().width(24.f),
                                            hui::Text(stopText).typography(hui::Text::itemTitle).color(std::string(hui::textError)),
                                            hui::Spacer().width(24.f)}
                           .alignItems(Layout::Alignment::centred)
                           .justifyContent(Layout::JustifyContent::centred)
                           .percentWidth(hui::kFullWidth)
                           .height(41.f))
            .stateBackgrounds(std::vector<std::string>{hui::fillSubtleNeutral, hui::stateSubtleNeutralHover,
                                                       hui::stateSubtleNeutralPress, "", ""})
            .borderRadius(20)
            .accessibilityFocusable(true)
            .accessibilityCustomRole(hui::customRoleAction)
            .accessibilityName(stopText)
            .percentWidth(hui::kFullWidth)
            .padding(0, 16, 0, 0)
            .id("voice.popup.stop")
            .onClick([callback = closeCallback] {
                // The model is told to stop before the callback runs, so closing the popup cannot
                // come ahead of the stop request. An empty callback is allowed and leaves the
                // popup's closing to others.
                CVoiceTranslationDataModel::GetInstance()->StopTranslation();
                if (callback) callback();
            }));
    auto body = hui::VerticalStack{title, subtitle, language, stop}.spacing(0).percentWidth(hui::kFullWidth).padding(12);
    // The body is wrapped in a View for the same reason as languageBox, which lets this outer
    // stack carry the card's border and background separately.
    return hui::VerticalStack{hui::View(body)}
        .maxWidth(300.f)
        .background(std::string(hui::fillDefault))
        .borderRadius(12)
        .border(std::string(hui::borderSubtleNeutral))
        .borderWidth(1.f)
        .darkMode(darkMode)
        .accessibilityName(m->statusTitle)
        .id("voice.popup");
}
