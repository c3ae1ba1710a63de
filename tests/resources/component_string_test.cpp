/*
 * Checks when the shared component strings are filled. The test expects the first GetInstance to
 * load them, a later GetInstance to hand back the same object untouched, and each InitLanguage to
 * load them again. Scribble marks the fields between steps so that ExpectLoaded can tell a real
 * load from text left by an earlier one. The closing checks read the toolkit's recorded calls and
 * the host's policy writes for the side effects of the two language starts.
 */
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <hUI/environment.h>
#include <hUIModule/HUIClientMgr.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>

#include <string>

namespace {

constexpr hpref::hPolicyId kLanguageInitialised = 659;

// Must cover the same eleven fields as ExpectLoaded; a field left out here would still hold its
// earlier text and pass without being reloaded.
void Scribble(CSettingComponentString& s) {
    for (std::string* f : {&s.learnMoreAboutText, &s.backText, &s.playRingtoneText, &s.pauseText, &s.copyText,
                           &s.editText, &s.deleteText, &s.closeText, &s.popInText, &s.popOutText, &s.selectedText})
        *f = "stale";
}

void ExpectLoaded(const CSettingComponentString& s) {
    // The placeholder stays in the text, because it is filled only when a name is supplied.
    EXPECT_EQ(s.learnMoreAboutText, "Learn more about %@");
    EXPECT_EQ(s.backText, "Back");
    EXPECT_EQ(s.playRingtoneText, "Play");
    EXPECT_EQ(s.pauseText, "Pause");
    EXPECT_EQ(s.copyText, "Copy");
    EXPECT_EQ(s.editText, "Edit");
    EXPECT_EQ(s.deleteText, "Delete");
    EXPECT_EQ(s.closeText, "Close");
    EXPECT_EQ(s.popInText, "Pop in");
    EXPECT_EQ(s.popOutText, "Pop out");
    EXPECT_EQ(s.selectedText, "Selected");
}

TEST(ComponentStrings, LoadedByTheFirstGetInstanceAndByEveryInitLanguage) {
    fake_host::FakeHost host;
    CSettingComponentString* s = CSettingComponentString::GetInstance();
    ASSERT_NE(s, nullptr);
    ExpectLoaded(*s);

    Scribble(*s);
    EXPECT_EQ(CSettingComponentString::GetInstance(), s);  // a later GetInstance does not reload
    EXPECT_EQ(s->backText, "stale");

    auto* client = HUIClientMgr::getInstance();
    client->InitLanguage(1033);
    ExpectLoaded(*s);
    Scribble(*s);
    client->InitLanguage(1031);  // and again at the next language
    ExpectLoaded(*s);

    auto& env = hui::Environment::Instance();
    ASSERT_EQ(env.CallsNamed("SetLanguage").size(), 2u);
    EXPECT_EQ(env.GetLanguage(), 1031);
    EXPECT_EQ(env.CallsNamed("SetDarkMode").size(), 2u);  // the theme is refreshed each time
    int languageWrites = 0;
    for (const auto& w : host.PolicyWrites()) {
        if (w.id != kLanguageInitialised) continue;
        ++languageWrites;
        EXPECT_EQ(w.value, "false");
    }
    EXPECT_EQ(languageWrites, 2);
}

}  // namespace
