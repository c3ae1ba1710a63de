/*
 * Gives the fake language panel and the fake conference a matching set of languages, then prints
 * the calls they and the language dialog report. ShowTranslationSelector opens the translation
 * dialog through the started language manager.
 */
#include "demo_language.h"

#include <string>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/print_escape.h>
#include <hVideoUIVelum/meeting_component/meeting_language/meeting_language_manager.h>

namespace hui_demo {

void SeedLanguages(fake_host::FakeHost& host, std::ostream& out) {
    using Info = ns_hv_conf_universal_ui::LanguageSelectorInfo;
    fake_host::FakeLanguagePanelLogic& logic = host.UniversalUi().LanguagePanel();
    fake_host::FakeConfLanguageAPI& conf = host.ConfApp().DefaultInst().Language();
    const std::vector<std::uint32_t> ids{1033, 1031, 1036, 1041};
    logic.SetSpeakingInfo(Info{1, 1, 1033, ids});
    logic.SetTranslateCaptionsOption({1, 1, 0});
    logic.SetShowOriginalOption({1, 1, 0});
    logic.SetTranslationInfo(Info{1, 1, 1036, ids});
    logic.SetAdvancedAvailable(1);
    logic.SetPrimaryInfo(Info{1, 1, 1033, ids});
    logic.SetSecondaryInfo(Info{1, 1, 1031, ids});
    conf.SetCanUpdateForEveryone(1);
    // Repeats the 1036 given to the panel's translation info, so panel and conference agree.
    conf.SetTranslationLanguage(1036);
    // Every id in ids needs a name here. The first pair is spelled out because the list's element
    // type is deduced from it.
    for (auto [id, name] : {std::pair<std::uint32_t, const char*>{1033, "English"}, {1031, "German"},
                            {1036, "French"}, {1041, "Japanese"}})
        conf.SetLanguageName(id, name);
    // The listeners are set after the seeding, so they do not print it. They hold a reference to
    // out, which must outlive them.
    auto print = [&out](const std::string& call) { out << "  language call: " << hui::EscapeForPrint(call) << "\n"; };
    logic.SetListener(print);
    conf.SetListener(print);
    host.UniversalUi().LanguageDialog().SetListener(print);
}

void ShowTranslationSelector() {
    // Without a started manager this does nothing and prints nothing.
    if (MeetingLanguageManager* mgr = GetMeetingLanguageMgr())
        mgr->ShowTranslationLanguageSelectorDialog(ns_hv_conf_universal_ui::UuiTranslationPromptEntry(1));
}

}  // namespace hui_demo
