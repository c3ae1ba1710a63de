// The language model as the host's language logic drives it and the user
// chooses: syncs, label types, translation dependants and the speaking
// language choice with its update popup.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <hVideoUIVelum/meeting_component/meeting_language/meeting_language_manager.h>

#include "language_test_support.h"

namespace language_tests {
namespace {

namespace uui = ns_hv_conf_universal_ui;

// Runs both syncs against each host state in the table. Every case starts from the same marker
// values, so the test can tell a sync that wrote something from one that left the model alone.
TEST_F(LanguageTest, SyncsMirrorTheHostsListsQuietly) {
    struct Case {
        const char* name;
        Ids ids;
        std::uint32_t current;
        bool withConference;
        bool withLogic;
        Names names;  // both lists
        int speakingRow;
        int translationRow;
    };
    const Names before{"before"};
    // In the first case 1036 is the second id, so both rows are 1. When the current id is missing,
    // the speaking row becomes -1 but the translation row falls back to 0. The last three cases
    // must leave the names and the row 7 as they were.
    const Case cases[] = {
        {"current in the list", {1031, 1036, 1041}, 1036, true, true, {"lang-1031", "lang-1036", "Japanese"}, 1, 1},
        {"current not in the list", {1031, 1036}, 9999, true, true, {"lang-1031", "lang-1036"}, -1, 0},
        {"empty list", {}, 1031, true, true, before, 7, 7},
        {"no conference", {1031}, 1031, false, true, before, 7, 7},
        {"no logic", {1031}, 1031, true, false, before, 7, 7},
    };
    CLanguageSettingDataModel* m = Model();
    m->Initialize();
    // Only 1041 gets a name here; the fake names the other ids "lang-" plus the number.
    conf.SetLanguageName(1041, "Japanese");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set quietly because a plain assignment would run the model's change handling, as a
        // user's choice does, and could leave calls that the checks below would count.
        m->speakingLanguageNames.SetWithoutNotify(before);
        m->translationLanguageNames.SetWithoutNotify(before);
        m->speakingLanguageIndex.SetWithoutNotify(7);
        m->translationLanguageIndex.SetWithoutNotify(7);
        logic.SetSpeakingInfo(Info(c.ids, c.current));
        logic.SetTranslationInfo(Info(c.ids, c.current));
        // Set on every pass, since the case without a conference would otherwise leave the later
        // ones without it too.
        host.ConfApp().DefaultInst().SetLanguageAPI(c.withConference ? &conf : nullptr);
        if (!c.withLogic) host.UniversalUi().RemoveLanguagePanel();

        m->SyncMeetingSpeakingLanguageData();
        m->SyncTranslatedLanguageData();

        EXPECT_EQ(m->speakingLanguageNames.Get(), c.names);
        EXPECT_EQ(m->translationLanguageNames.Get(), c.names);
        EXPECT_EQ(m->speakingLanguageIndex.Get(), c.speakingRow);
        EXPECT_EQ(m->translationLanguageIndex.Get(), c.translationRow);
        EXPECT_TRUE(logic.Calls().empty());  // reading sends nothing back
        EXPECT_TRUE(conf.Calls().empty());
        // Puts the logic back for the next pass, after a case that removed the panel.
        host.UniversalUi().SettingWindow().SetLanguagePanelLogic(&logic);
    }
}

TEST_F(LanguageTest, PanelStateFollowsTheLogicAndFallsToFalseWithoutIt) {
    CLanguageSettingDataModel* m = Model();
    logic.SetLabelType(1);
    logic.SetAdvancedAvailable(1);
    logic.SetSpeakingInfo(Info({1031}, 1031, 1, 0));
    // The three numbers are shown, enabled and on, in that order: {1, 0, 1} is a visible, locked
    // switch that is on. The last two arguments of Info above are shown and enabled.
    logic.SetTranslateCaptionsOption({1, 0, 1});
    logic.SetShowOriginalOption({1, 1, 1});
    logic.SetTranslationInfo(Info({1036}, 1036, 1, 0));
    m->Initialize();
    EXPECT_TRUE(m->advancedShown.Get());
    EXPECT_EQ(m->speakingLanguageTitle.Get(), T("LN_Your_Speaking_Language_1200849"));
    EXPECT_EQ(m->speakingLanguageHelp.Get(), T("LN_Your_Speaking_Language_Help_1200849"));
    EXPECT_TRUE(m->speakingLanguageHelpShown.Get());
    EXPECT_TRUE(m->speakingLanguageShown.Get());
    EXPECT_FALSE(m->speakingLanguageEnabled.Get());
    EXPECT_TRUE(m->translateCaptionsOn.Get());
    EXPECT_FALSE(m->translateCaptionsEnabled.Get());
    EXPECT_TRUE(m->translateCaptionsShown.Get());
    EXPECT_TRUE(m->showOriginalAndTranslated.Get());
    EXPECT_TRUE(m->translationLanguageShown.Get());
    EXPECT_FALSE(m->translationLanguageEnabled.Get());
    EXPECT_TRUE(logic.Calls().empty());  // the two "on" values were set quietly

    host.UniversalUi().RemoveLanguagePanel();
    // Removing the panel does not by itself change the model; the flags are read again here. Many
    // of them were true above, so the loop shows that they are reset and not just left at their
    // defaults.
    m->UpdateLanguagePanelState();
    for (const hui::State<bool>* s :
         {&m->advancedShown, &m->speakingLanguageShown, &m->speakingLanguageEnabled, &m->translateCaptionsOn,
          &m->translateCaptionsEnabled, &m->translateCaptionsShown, &m->showOriginalAndTranslated,
          &m->showOriginalAndTranslatedShown, &m->showOriginalAndTranslatedEnabled, &m->translationLanguageShown,
          &m->translationLanguageEnabled})
        EXPECT_FALSE(s->Get());
    // Without the logic the label type is 0, which selects the meeting language title instead of
    // the one for type 1.
    EXPECT_EQ(m->GetLanguageLabelType(), 0);
    EXPECT_EQ(m->speakingLanguageTitle.Get(), T("LN_Meeting_Language_1200849"));
}

TEST_F(LanguageTest, TranslationChoicesGoToTheLogic) {
    CLanguageSettingDataModel* m = Model();
    logic.SetTranslationInfo(Info({1031, 1036}, 1031));
    m->Initialize();
    // A plain assignment notifies, as a choice in the page would. The row is turned into the id at
    // that place in the host's list, so row 1 of {1031, 1036} sends 1036.
    m->translationLanguageIndex = 1;
    m->translationLanguageIndex = 2;  // beyond the host's list: nothing
    m->translationLanguageIndex = -1;
    m->translateCaptionsOn = true;
    m->showOriginalAndTranslated = true;
    m->showOriginalAndTranslated = false;
    // Comparing the whole list also proves that the rows 2 and -1 sent nothing.
    EXPECT_EQ(logic.Calls(), (Calls{"SetTranslationLanguage(1036)", "SetTranslateCaptions(true)",
                                    "SetShowOriginalAndTranslated(true)", "SetShowOriginalAndTranslated(false)"}));

    logic.ClearCalls();
    host.UniversalUi().RemoveLanguagePanel();
    // Each value differs from the one left above (-1, true and false), so these are real changes
    // that find no logic to go to.
    m->translationLanguageIndex = 0;
    m->translateCaptionsOn = false;
    m->showOriginalAndTranslated = true;
    EXPECT_TRUE(logic.Calls().empty());
}

TEST_F(LanguageTest, HostToolLogicsComeFromTheHostToolWindow) {
    CLanguageSettingDataModel* m = Model();
    fake_host::FakeHostToolWindowLogic& tools = host.UniversalUi().MeetingControlLogic().HostTools();
    EXPECT_EQ(m->GetHostToolCaptionsPanelLogic(), &tools.Captions());
    EXPECT_EQ(m->GetHostToolParticipantPanelLogic(), &tools.Participant());
    // The getters ask the host again on each call, so a logic that was removed after an earlier
    // call gives null instead of the old pointer. The same holds when the whole window logic is
    // gone.
    tools.RemoveCaptionsLogic();
    EXPECT_EQ(m->GetHostToolCaptionsPanelLogic(), nullptr);
    host.UniversalUi().MeetingControlLogic().SetHostToolWindowLogic(nullptr);
    EXPECT_EQ(m->GetHostToolParticipantPanelLogic(), nullptr);
}

// The speaking language choice with a started library (the meeting language
// manager exists): four speaking languages, the meeting's is the second.
class SpeakingChoiceTest : public LanguageTest {
protected:
    // The speaking list has to be in place before Initialize reads it. The meeting's language 1033
    // is the second id, so the tests start at row 1.
    SpeakingChoiceTest() {
        logic.SetSpeakingInfo(Info({1031, 1033, 1036, 1041}, 1033));
        host.StartLibrary();
        Model()->Initialize();
    }
    // Assigns the row as the dropdown would, then runs the pending work so that a popup or a
    // reverted row is settled before the test looks.
    void Choose(int row) {
        Model()->speakingLanguageIndex = row;
        host.RunPending();
    }
    const std::string updateTitle = T("LN_Update_Meeting_Language_For_Everyone_1200849");
};

TEST_F(SpeakingChoiceTest, WithoutTheRightForEveryoneTheOwnLanguageIsSetAtOnce) {
    // Without this right no popup is needed: row 2 is 1036 and goes straight to the language logic
    // as the user's own language.
    conf.SetCanUpdateForEveryone(0);
    Choose(2);
    EXPECT_EQ(logic.Calls(), (Calls{"SetSpeakingLanguage(1036)"}));
    EXPECT_TRUE(OpenTitles().empty());
    // Four languages give the rows 0 to 3, so 4 is the first one past the end.
    Choose(4);   // outside the list
    Choose(-1);
    EXPECT_EQ(logic.Calls().size(), 1u);
}

TEST_F(SpeakingChoiceTest, SimulatedLiveSetsTheReprisaLanguage) {
    logic.SetLabelType(uui::kLanguageLabelSimulatedLive);
    // The right is granted on purpose: the simulated live label type must win over it, so the
    // choice goes to the conference at once with no popup.
    conf.SetCanUpdateForEveryone(1);
    Choose(3);
    EXPECT_EQ(conf.Calls(), (Calls{"SetReprisaLanguage(1041)"}));
    EXPECT_TRUE(logic.Calls().empty());
    EXPECT_TRUE(OpenTitles().empty());
}

TEST_F(SpeakingChoiceTest, UpdateForEveryoneAsksFirstAndUpdateSendsAndResyncs) {
    conf.SetCanUpdateForEveryone(1);
    Choose(2);
    auto w = Popup(updateTitle);
    ASSERT_TRUE(w);
    EXPECT_TRUE(dialogs.Calls().empty());
    // The model takes the new row before the user has confirmed, which is why a cancel has to put
    // the old one back.
    EXPECT_EQ(Model()->speakingLanguageIndex.Get(), 2);  // the page shows the new row meanwhile
    hui::Node* dropdown = w->Content()->FindByTestId("language.selector.meeting");
    ASSERT_TRUE(dropdown);
    EXPECT_EQ(dropdown->PropOr(hui::props::kSelectedIndex, -9), 2);
    EXPECT_EQ(dropdown->Get(hui::props::kOptions).size(), 4u);
    EXPECT_FALSE(w->Content()->FindByTestId("language.selector.translation"));
    EXPECT_FALSE(w->Content()->FindByTestId("language.selector.dontShowAgain"));

    ASSERT_TRUE(dropdown->Select(3));  // changed in the popup before confirming
    // Must come before the click, because confirming reads the host's list again at once. With
    // 1041 as the current language that gives row 3, which is checked even before the pending work
    // runs.
    logic.SetSpeakingInfo(Info({1031, 1033, 1036, 1041}, 1041));  // the host applies it
    ASSERT_TRUE(ClickButton(w, true));
    EXPECT_EQ(dialogs.Calls(), (Calls{"UpdateMeetingSpeakingLanguage(1041)"}));
    EXPECT_EQ(Model()->speakingLanguageIndex.Get(), 3);
    host.RunPending();
    EXPECT_TRUE(OpenTitles().empty());
    EXPECT_TRUE(logic.Calls().empty());  // nothing set as the user's own language
}

TEST_F(SpeakingChoiceTest, CancelOrClosingTheWindowPutsThePreviousRowBackWithoutTellingTheHost) {
    conf.SetCanUpdateForEveryone(1);
    // The lambdas return void because ASSERT_TRUE leaves its function with a plain return. Both
    // ways of dismissing the popup must have the same result.
    const std::pair<const char*, std::function<void(const std::shared_ptr<hui::HUIWindow>&)>> ways[] = {
        {"Cancel", [](const std::shared_ptr<hui::HUIWindow>& w) { ASSERT_TRUE(ClickButton(w, false)); }},
        {"title-bar close", [](const std::shared_ptr<hui::HUIWindow>& w) { w->UserClose(); }},
    };
    for (const auto& [name, dismiss] : ways) {
        SCOPED_TRACE(name);
        // Each pass starts at row 1 and moves to 0. The pass before must have restored row 1, so
        // the order of the two ways does not matter.
        Choose(0);
        auto w = Popup(updateTitle);
        ASSERT_TRUE(w);
        dismiss(w);
        host.RunPending();
        EXPECT_EQ(Model()->speakingLanguageIndex.Get(), 1);
        EXPECT_TRUE(OpenTitles().empty());
        EXPECT_TRUE(dialogs.Calls().empty());
        EXPECT_TRUE(logic.Calls().empty());
    }

    // A popup replaced by the next choice is no answer: the newer row stays.
    Choose(2);
    // Only one popup is open afterwards. Closing the first one by replacement must not run the
    // cancel path, or the row would jump back to 1 while the user is still choosing.
    Choose(3);
    EXPECT_EQ(OpenTitles(), (std::vector<std::string>{updateTitle}));
    EXPECT_EQ(Model()->speakingLanguageIndex.Get(), 3);
    Popup(updateTitle)->UserClose();
    // The row returns to the meeting's language at 1, not to the replaced choice at 2.
    EXPECT_EQ(Model()->speakingLanguageIndex.Get(), 1);

    // Without a previous row (the meeting's language is not in the list) the new row stays.
    logic.SetSpeakingInfo(Info({1031, 1033, 1036, 1041}, 2052));
    Choose(2);
    ASSERT_TRUE(ClickButton(Popup(updateTitle), false));
    host.RunPending();
    EXPECT_EQ(Model()->speakingLanguageIndex.Get(), 2);
}

TEST_F(SpeakingChoiceTest, WithoutAPopupTheRowGoesBackAtOnce) {
    conf.SetCanUpdateForEveryone(1);
    // This switch is static and affects every window, so it is turned off again below before
    // anything else needs one.
    hui::HUIWindow::SetCreateFailsForTesting(true);  // the popup cannot be shown
    Choose(3);
    EXPECT_EQ(Model()->speakingLanguageIndex.Get(), 1);
    hui::HUIWindow::SetCreateFailsForTesting(false);
    EXPECT_TRUE(OpenTitles().empty());

    host.StopLibrary();  // no meeting language manager
    // The right is still granted, but there is nobody to show the popup. The choice is undone and
    // is not sent as the user's own language instead.
    Choose(3);
    EXPECT_EQ(Model()->speakingLanguageIndex.Get(), 1);
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_TRUE(logic.Calls().empty());
}

}  // namespace
}  // namespace language_tests
