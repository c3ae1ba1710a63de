/*
 * Stacks the parts a language popup asks for, in a fixed order: meeting language, translation
 * language, check box. The drop-downs work on the bindings the popup supplies, while the check box
 * passes its result on through a pointer.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_language/setting_panel_language_selector.h"

#include <vector>

#include <hUI/controls.h>

#include "hUIModule/hResString.h"

hui::View SettingPanelLanguageSelector::Build() {
    // Parts are collected first so that one left out takes no place or spacing; with every part
    // off the stack is empty.
    std::vector<hui::View> parts;
    if (!hideMeetingLanguage)
        parts.push_back(hui::Dropdown(std::string())
                            .option(meetingLanguages)
                            .select(meetingLanguageIndex)
                            .dropdownSize(hui::Dropdown::panelRow)
                            .percentWidth(1.f)
                            .accessibilityName(hResString::LoadResString("LN_Meeting_Language_1200849"))
                            .testId(kMeetingLanguageId));
    if (showTranslationLanguage)
        parts.push_back(hui::Dropdown(std::string())
                            .option(translationLanguages)
                            .select(translationLanguageIndex)
                            .dropdownSize(hui::Dropdown::panelRow)
                            .percentWidth(1.f)
                            .accessibilityName(hResString::LoadResString("LN_Translation_Language_1200849"))
                            .testId(kTranslationLanguageId));
    if (showDontShowAgain) {
        const std::string text = hResString::LoadResString("LN_Translaton_Dont_Show_Again_1200849");
        // The box keeps its own status so it shows the user's clicks; the
        // popup's state follows it without running anything.
        hui::State<hui::Checkbox::Status> status(dontShowAgain && dontShowAgain->Get() ? hui::Checkbox::checked
                                                                                       : hui::Checkbox::unchecked);
        // The callback copies the pointer instead of capturing this, so it does not depend on the
        // view object. The state it points to must outlive the check box.
        hui::State<bool>* target = dontShowAgain;
        parts.push_back(hui::Checkbox(status, text)
                            .onChange([target](hui::Checkbox::Status s) {
                                // Any status other than checked is stored as false.
                                if (target) target->SetWithoutNotify(s == hui::Checkbox::checked);
                            })
                            .accessibilityName(text)
                            .testId(kDontShowAgainId));
    }
    return hui::VerticalStack(std::move(parts)).spacing(12.f).padding(0.f);
}
