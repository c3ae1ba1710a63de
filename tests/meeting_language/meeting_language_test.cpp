// The meeting language manager's popups as the host asks for them and a user
// answers them.
#include <gtest/gtest.h>

#include <hVideoUIVelum/SettingDialog/setting_panel_language/setting_panel_language_selector.h>
#include <hVideoUIVelum/meeting_component/meeting_language/meeting_language_manager.h>

#include "language_test_support.h"

namespace language_tests {
namespace {

namespace uui = ns_hv_conf_universal_ui;
using Selector = SettingPanelLanguageSelector;

// Each popup is found by its window title, and a popup that is not open comes back as null.
// Model(), the logic, the conference and the dialog recorder come from the base class.
class MeetingLanguageTest : public LanguageTest {
protected:
    // The manager exists only once the library has started, so it is fetched after that.
    MeetingLanguageTest() {
        host.StartLibrary();
        mgr = GetMeetingLanguageMgr();
        Model()->Initialize();
    }
    void ShowSelectorWindow() { mgr->ShowTranslationLanguageSelectorDialog(uui::UuiTranslationPromptEntry(1)); }
    std::shared_ptr<hui::HUIWindow> SelectorWindow() { return Popup(translationTitle); }
    hui::Node* In(const std::shared_ptr<hui::HUIWindow>& w, const char* testId) {
        return w ? w->Content()->FindByTestId(testId) : nullptr;
    }
    // Clicks a button of the open selector and lets its close run.
    void Answer(bool save) {
        // Holding the window here keeps it valid after it closes, so its visibility can still be
        // checked.
        auto w = SelectorWindow();
        ASSERT_TRUE(w);
        ASSERT_TRUE(ClickButton(w, save));
        host.RunPending();
        EXPECT_FALSE(w->IsVisible());
    }
    // The two lists run in parallel: a name and its id share an index.
    void ShowSpeaking() {
        mgr->ShowSpeakingLanguageUpdateDialog({"lang-1031", "lang-1033"}, {1031, 1033}, 1, 0);
    }

    MeetingLanguageManager* mgr = nullptr;
    // The titles are initialised before the constructor's body, so T() is called before the
    // library starts.
    const std::string translationTitle = T("LN_Enable_Translation_On_Title_1200849");
    const std::string speakingTitle = T("LN_Update_Meeting_Language_For_Everyone_1200849");
};

TEST_F(MeetingLanguageTest, TheSelectorListsEveryLanguageBut400AndPreselectsTheCurrentOne) {
    ASSERT_TRUE(mgr);
    // Leaving out 400 shifts the rows: 1036 is third in this list but row 1 in the selector. A
    // selection must be mapped back through the filtered list.
    logic.SetTranslationInfo(Info({1031, 400, 1036, 1041}, 1036));
    // Set quietly, so that the host hears nothing and the off state checked next can only come
    // from opening the selector.
    Model()->translateCaptionsOn.SetWithoutNotify(true);
    ShowSelectorWindow();
    EXPECT_FALSE(Model()->translateCaptionsOn.Get());  // off until saved
    auto w = SelectorWindow();
    ASSERT_TRUE(w);
    hui::Node* list = In(w, Selector::kTranslationLanguageId);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Get(hui::props::kOptions),
              (std::vector<std::string>{"lang-1031", "lang-1036", "lang-1041"}));
    // -9 stands in for a missing property, which keeps that case apart from -1, no selection.
    EXPECT_EQ(list->PropOr(hui::props::kSelectedIndex, -9), 1);  // rows counted without 400
    EXPECT_FALSE(In(w, Selector::kMeetingLanguageId));
    hui::Node* box = In(w, Selector::kDontShowAgainId);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Text(), T("LN_Translaton_Dont_Show_Again_1200849"));
    EXPECT_EQ(w->Content()->FindByTestId(PopupDialogView::kPrimaryButtonId)->Text(), T("Save"));
    EXPECT_EQ(w->Content()->FindByTestId(PopupDialogView::kSecondaryButtonId)->Text(), T("Cancel"));

    // Row 2 is 1041 once 400 is left out. Indexing the unfiltered list would send 1036 instead.
    ASSERT_TRUE(list->Select(2));
    Answer(true);
    EXPECT_EQ(dialogs.Calls(), (Calls{"EnableTranslation(1041, 1)"}));
    EXPECT_TRUE(conf.Calls().empty());  // don't-show-again was left unchecked
    EXPECT_TRUE(Model()->translateCaptionsOn.Get());
    EXPECT_TRUE(logic.Calls().empty());  // switched on by the host, not by the model
}

// With no row chosen, Save falls back to the conference's translation language and sends it only
// if it is above zero. So 1049 is sent though it isn't in the list, while -1, 0 or a missing
// conference send nothing and leave translation off.
TEST_F(MeetingLanguageTest, SaveWithoutAChosenRowSendsOnlyARealLanguage) {
    struct Case {
        const char* name;
        std::uint32_t current;  // not in the list: nothing preselected
        bool withConference;
        std::int32_t conferenceAnswer;
        Calls sent;
        bool on;
    };
    const Case cases[] = {
        {"the conference's language", 2052, true, 1049, {"EnableTranslation(1049, 1)"}, true},
        {"the conference has none", 2052, true, -1, {}, false},
        {"the conference answers 0", 2052, true, 0, {}, false},
        {"no conference", 2052, false, 1049, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the cases, so earlier sends must go before the next
        // comparison.
        dialogs.ClearCalls();
        logic.SetTranslationInfo(Info({1031, 1036}, c.current));
        conf.SetTranslationLanguage(c.conferenceAnswer);
        host.ConfApp().DefaultInst().SetLanguageAPI(c.withConference ? &conf : nullptr);
        ShowSelectorWindow();
        EXPECT_EQ(In(SelectorWindow(), Selector::kTranslationLanguageId)->PropOr(hui::props::kSelectedIndex, -9),
                  -1);
        Answer(true);
        EXPECT_EQ(dialogs.Calls(), c.sent);
        EXPECT_EQ(Model()->translateCaptionsOn.Get(), c.on);
    }
}

TEST_F(MeetingLanguageTest, DontShowAgainSuppressesThePromptOnSaveOnly) {
    logic.SetTranslationInfo(Info({1031, 1036}, 1031));
    ShowSelectorWindow();
    // Ticking the box sends nothing by itself. Cancel throws the choice away together with the
    // preselected language.
    ASSERT_TRUE(In(SelectorWindow(), Selector::kDontShowAgainId)->SetStatus(hui::Checkbox::checked));
    Answer(false);  // Cancel
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_TRUE(conf.Calls().empty());
    EXPECT_FALSE(Model()->translateCaptionsOn.Get());

    ShowSelectorWindow();  // shown again: the box starts unchecked
    hui::Node* box = In(SelectorWindow(), Selector::kDontShowAgainId);
    // The fallback is mixed, so a missing status can't pass for unchecked.
    EXPECT_EQ(box->PropOr(hui::Checkbox::kStatus, hui::Checkbox::mixed), hui::Checkbox::unchecked);
    ASSERT_TRUE(box->SetStatus(hui::Checkbox::checked));
    Answer(true);
    // No row was picked by hand: the preselected 1031 is sent, and the suppression goes separately
    // to the conference.
    EXPECT_EQ(dialogs.Calls(), (Calls{"EnableTranslation(1031, 1)"}));
    EXPECT_EQ(conf.Calls(), (Calls{"SuppressTranslationPrompt(1, 1)"}));
}

TEST_F(MeetingLanguageTest, OneSelectorAtATimeAndSwitchingTranslationOffClosesIt) {
    logic.SetTranslationInfo(Info({1031, 1036}, 1031));
    ShowSelectorWindow();
    // A second request while the selector is open must not leave two windows with the same title.
    ShowSelectorWindow();
    EXPECT_EQ(OpenTitles(), (std::vector<std::string>{translationTitle}));

    // The user switches translation on and off again on the language page.
    Model()->translateCaptionsOn = true;
    // Plain assignment notifies, unlike SetWithoutNotify: the host gets both changes, and the
    // switch to off closes the selector.
    Model()->translateCaptionsOn = false;
    EXPECT_TRUE(OpenTitles().empty());
    EXPECT_EQ(logic.Calls(), (Calls{"SetTranslateCaptions(true)", "SetTranslateCaptions(false)"}));

    // Even when no window can be created, the request has already turned the captions off, and no
    // popup is left open.
    hui::HUIWindow::SetCreateFailsForTesting(true);
    Model()->translateCaptionsOn.SetWithoutNotify(true);
    ShowSelectorWindow();
    EXPECT_FALSE(Model()->translateCaptionsOn.Get());
    EXPECT_TRUE(OpenTitles().empty());
}

// Opens both popups, takes away one permission and lets the manager close what is no longer
// allowed. The speaking popup needs the conference, its permission and a selector that is shown
// and enabled; the translation popup needs its option shown.
TEST_F(MeetingLanguageTest, ClosesWhatIsNoLongerAllowed) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool translationOpen;
        bool speakingOpen;
    };
    const uui::LanguageSelectorInfo speaking = Info({1031, 1033}, 1031);
    // The last row differs in kind: without the logic there is nothing to judge by, so both popups
    // stay. Losing the conference closes only the speaking popup.
    const Case cases[] = {
        {"all allowed", [] {}, true, true},
        {"translation option hidden", [&] { logic.SetTranslateCaptionsOption({0, 1, 0}); }, false, true},
        {"may not update for everyone", [&] { conf.SetCanUpdateForEveryone(0); }, true, false},
        {"speaking selector hidden", [&] { logic.SetSpeakingInfo(Info({1031}, 1031, 0, 1)); }, true, false},
        {"speaking selector disabled", [&] { logic.SetSpeakingInfo(Info({1031}, 1031, 1, 0)); }, true, false},
        {"no conference", [&] { host.ConfApp().DefaultInst().SetLanguageAPI(nullptr); }, true, false},
        {"no logic", [&] { host.UniversalUi().RemoveLanguagePanel(); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything is put back at the start of each case, since the earlier ones hide options or
        // remove whole interfaces.
        host.UniversalUi().SettingWindow().SetLanguagePanelLogic(&logic);
        host.ConfApp().DefaultInst().SetLanguageAPI(&conf);
        logic.SetTranslateCaptionsOption({1, 1, 0});
        logic.SetSpeakingInfo(speaking);
        conf.SetCanUpdateForEveryone(1);
        ShowSelectorWindow();
        ShowSpeaking();
        c.change();
        mgr->CloseLanguageDialogsIfNotAllowed();
        EXPECT_EQ(static_cast<bool>(Popup(translationTitle)), c.translationOpen);
        EXPECT_EQ(static_cast<bool>(Popup(speakingTitle)), c.speakingOpen);
        // Closes what the case left open, so that the next one starts without popups.
        mgr->HideLanguageDialogs();
        EXPECT_TRUE(OpenTitles().empty());
    }

    // The speaking check alone leaves the selector open; the drop-down keeps its row.
    host.UniversalUi().SettingWindow().SetLanguagePanelLogic(&logic);
    conf.SetCanUpdateForEveryone(1);
    // Row 1 differs from the host's language, which is row 0, so a resync during the close would
    // show up as a 0 below.
    Model()->speakingLanguageIndex.SetWithoutNotify(1);
    ShowSelectorWindow();
    ShowSpeaking();
    conf.SetCanUpdateForEveryone(0);
    mgr->CloseSpeakingLanguageDialogIfNotAllowed();
    EXPECT_EQ(OpenTitles(), (std::vector<std::string>{translationTitle}));
    EXPECT_EQ(Model()->speakingLanguageIndex.Get(), 1);
}

TEST_F(MeetingLanguageTest, UpdateWithoutTheDialogInterfaceSendsNothingButResyncs) {
    logic.SetSpeakingInfo(Info({1031, 1033}, 1031));
    Model()->speakingLanguageIndex.SetWithoutNotify(1);
    // Removed before the popup opens: the popup doesn't need this interface, only the sending
    // does.
    host.UniversalUi().RemoveLanguageDialog();
    ShowSpeaking();
    ASSERT_TRUE(ClickButton(Popup(speakingTitle), true));
    host.RunPending();
    EXPECT_TRUE(dialogs.Calls().empty());
    // The row was 1, the language 1033. After the failed update the model takes the host's 1031
    // again, which is row 0, so the drop-down doesn't show a language that was never sent.
    EXPECT_EQ(Model()->speakingLanguageIndex.Get(), 0);  // the host's language again
    EXPECT_TRUE(OpenTitles().empty());
}

TEST_F(MeetingLanguageTest, TheManagerClosesBothPopupsWhenItGoes) {
    logic.SetTranslationInfo(Info({1031}, 1031));
    ShowSelectorWindow();
    ShowSpeaking();
    EXPECT_EQ(OpenTitles().size(), 2u);
    // Stopping the library takes the manager away. Closing the popups this way is not an answer,
    // so no language is sent.
    host.StopLibrary();
    EXPECT_TRUE(OpenTitles().empty());
    EXPECT_TRUE(dialogs.Calls().empty());
}

}  // namespace
}  // namespace language_tests
