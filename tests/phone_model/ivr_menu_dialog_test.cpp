// The voice menu dialog as a user meets it: its variants by routing action,
// when Save is offered, the operator search, the welcome greeting picked,
// added and previewed, and what Save hands the model.
#include <algorithm>

#include <gmock/gmock.h>

#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_ivr_menu_option_dialog.h>

#include "phone_dialog_test_support.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using halvo_sipcall_app::RoutingAction;
using Voice = halvo_sipcall_app::VekCallHandlingVoice;

// The two optional arguments are copied only when given, so a voice built without them keeps the
// default playFileId and url. In the fixture g1 has a play id and g2 has none.
Voice MakeVoice(const std::string& label, const std::string& fileId, const std::string& playId = "",
                const std::string& url = "") {
    Voice v;
    v.label = Text(label);
    v.fileId = Text(fileId);
    if (!playId.empty()) v.playFileId = Text(playId);
    if (!url.empty()) v.url = Text(url);
    return v;
}

class IvrMenuDialogTest : public PhoneDialogTest {
protected:
    IvrMenuDialogTest() {
        // Call handling, the operator and check-voicemail options, greeting
        // pickers and external-contact operators; every forwarding action.
        Sip().SetFeatureOptions(Options({23, 21, 34, 24, 27}));
        // SelectAction looks its action up before any dialog is opened, so the block's action list
        // has to hold the forwarding actions by the time a test body starts.
        Model().overflowType.SetWithoutNotify(halvo_sipcall_app::OverflowType(1));
        Model().InitVoicemailGreetingPlocyAndOp();
        // The saved greeting is g1. Tests that need a change pick "Evening" (g2), and picking g1
        // again counts as no change.
        Block().voicemailWelcome.value.Set(Text("g1"));
        Block().voicemailWelcome.voiceDtos.Set({MakeVoice("Welcome.mp3", "g1", "p1"), MakeVoice("Evening", "g2")});
    }
    // This block has to be the one Open binds: the second number Open passes, 1, is the routing
    // type of the busy block in business hours.
    static RoutingTypeData& Block() { return Model().routingBusinessBusy; }
    // The model stores an index into its current action list, not the action, so the position is
    // looked up on each call. A failed ASSERT leaves just this helper; the test itself runs on
    // with the old index.
    static void SelectAction(RoutingAction action) {
        const auto& actions = Block().routingActions.Get();
        const auto at = std::find(actions.begin(), actions.end(), action);
        ASSERT_NE(at, actions.end());
        Block().actionIndex.SetWithoutNotify(static_cast<int>(at - actions.begin()));
    }
    void Open() { Model().NotifyPopupDialog(hui::kDialogIvrMenuOptions, {1, 1}); }
    // Fetched anew on each call, because Save, Cancel and reopening replace or close the window
    // and a kept pointer would outlive its dialog.
    static SettingIVRMenuOptionDialog* Dialog() { return Live<SettingIVRMenuOptionDialog>(hui::kDialogIvrMenuOptions); }
    static hui::Node* At(const std::string& id) { return Control(hui::kDialogIvrMenuOptions, "ivrMenu." + id); }
    static bool SaveOn() { return At("save")->IsEnabled(); }
    // The routing update Save sent: its option flags and its items.
    std::string SavedUpdate() {
        const auto saves = Api().RequestsNamed("UpdateRoutingEx");
        // "none" means that no routing update was sent, "?" that one was sent with arguments of
        // another type. Neither can be mistaken for a real update.
        if (saves.empty()) return "none";
        const auto* routing = saves.back().args.get_if<halvo_sipcall_app::VekCallHandlingRoutingEx>();
        if (!routing) return "?";
        std::string out;
        // Settings are printed in the order sent, so the expected strings fix the order too. "op1-
        // cv1- un1 13=op-1 6=g2" is one option entry followed by two items: kind 13 with the
        // operator id and kind 6 with the greeting id.
        for (const auto& s : routing->settings) {
            if (s.option) {
                const auto& o = *s.option;
                // Absent and false are kept apart: "-" is a flag that was not sent, "0" one sent
                // as false. In "op1-" the plain operator flag is true and its forward-to-extension
                // twin is absent; "op-1" is the reverse.
                auto flag = [](const std::optional<bool>& b) { return b ? (*b ? "1" : "0") : "-"; };
                out += std::string("op") + flag(o.allowToReachAnOperator) + flag(o.forwardExtConnectToOperator) +
                       " cv" + flag(o.allowToCheckVoicemail) + flag(o.forwardExtCheckVoicemailOverPhone) + " un" +
                       flag(o.playCalleeVmGreeting);
            } else {
                out += " " + std::to_string(s.kind.value_or(-1)) + "=" + s.value.value_or(Text()).str();
            }
        }
        return out;
    }
    // Opens the greeting menu and clicks the row with this text.
    static hui::Node* GreetingButton() { return Control(hui::kDialogIvrMenuOptions, "Callers can press 1 to leave a voicemail."); }
    static std::string GreetingLabel() {
        // The label is read from the text node inside the button. "?" stands for a button or text
        // that was not found, so a comparison fails instead of crashing.
        hui::Node* label = GreetingButton() ? GreetingButton()->FindByKind("Text") : nullptr;
        return label ? label->Text() : "?";
    }
    static bool ClickGreetingRow(const std::string& text) {
        if (!GreetingButton() || !GreetingButton()->Click()) return false;
        // The menu lives in a window of its own, so its rows are searched there and not among the
        // dialog's controls.
        auto window = Dialog()->greetingMenu.menuWindow();
        if (!window || !window->Content()) return false;
        // The text node found may sit deep inside the row, so the loop climbs to the nearest
        // ancestor that handles clicks. Unknown text, or text with no such ancestor, ends with
        // null and the helper returns false.
        hui::Node* row = window->Content()->FindByText(text);
        while (row && !row->HasHandler(hui::events::kClick)) row = row->Parent();
        return row && row->Click();
    }
};

// Both sets of fields are filled at once with different operators, op-1 at level 2 and ivr-op at
// level 26. A dialog reading or saving the wrong set therefore shows up in the search, the kind
// index and the update.
TEST_F(IvrMenuDialogTest, TheActionPicksThePlainOrTheForwardToExtensionFields) {
    struct Case {
        RoutingAction action;
        bool unansweredRowShown;
        std::string saved;
    };
    // The same choices travel under different keys: the operator goes as item 13 or 15, the
    // greeting as item 6 or 18, and the flags move from the first to the second place of "op" and
    // "cv".
    const std::vector<Case> cases = {
        {halvo_sipcall_app::kRoutingActionForwardToVoicemail, true, "op1- cv1- un1 13=op-1 6=g2"},
        {halvo_sipcall_app::kRoutingActionForwardToExtension, false, "op-1 cv-1 un1 15=ivr-op 18=g2"},
    };
    Block().allowToReachAnOperator.Set(1);
    Block().allowToCheckVoicemail.Set(1);
    Block().extensionId.Set(Text("op-1"));
    Block().extensionLevel.Set(2);
    Block().forwardExtConnectToOperator.Set(1);
    Block().forwardExtCheckVoicemailOverPhone.Set(1);
    Block().ivrExtensionId.Set(Text("ivr-op"));
    Block().ivrExtensionLevel.Set(26);
    Block().playCalleeVmGreetingValue.Set(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        SelectAction(c.action);
        // The search check below expects exactly one entry, so searches from the previous case
        // must be gone before opening.
        Api().ClearRequests();
        Open();
        const bool toExtension = c.action == halvo_sipcall_app::kRoutingActionForwardToExtension;
        // A search reads as kind, typed text and saved id. "2::op-1" is level 2 with nothing
        // typed, looking for op-1; level 26 is searched as "contact".
        EXPECT_THAT(Searches(), ElementsAre(toExtension ? "contact::ivr-op" : "2::op-1"));
        // The position in the kind list differs from the saved level: level 2 is at index 5 and
        // level 26 at index 7.
        EXPECT_EQ(Dialog()->operatorKindIndex.Get(), toExtension ? 7 : 5);
        EXPECT_TRUE(At("key0")->IsShown());
        EXPECT_TRUE(At("key2")->IsShown());
        // For forwarding to an extension the row is hidden, yet the expected update still carries
        // un1, the value the block was given.
        EXPECT_EQ(At("unansweredRow")->IsShown(), c.unansweredRowShown);
        // The answer has to match the kind of search just sent. Until it arrives there is no row
        // to preselect the saved operator from.
        if (toExtension) {
            AnswerContacts({{"ivr-op", "Olga (555)"}});
        } else {
            AnswerExtensions({{"op-1", "Otto", "10"}});
        }
        EXPECT_FALSE(SaveOn()) << "nothing changed once the saved operator is preselected";
        ASSERT_TRUE(ClickGreetingRow("Evening"));
        EXPECT_EQ(GreetingLabel(), "Evening");
        EXPECT_TRUE(SaveOn());
        // The row is found as "Welcome" although the voice is labelled "Welcome.mp3": the dialog
        // shows the name without the file extension.
        ASSERT_TRUE(ClickGreetingRow("Welcome"));
        EXPECT_EQ(GreetingLabel(), "Welcome");
        EXPECT_FALSE(SaveOn()) << "the saved greeting again";
        ASSERT_TRUE(ClickGreetingRow("Evening"));
        ASSERT_TRUE(At("save")->Click());
        EXPECT_EQ(SavedUpdate(), c.saved);
        // Saving leaves g1 as the model's saved greeting, so the second case can again treat
        // "Welcome" as unchanged.
        EXPECT_FALSE(Model().DialogWindow(hui::kDialogIvrMenuOptions)) << "the model closes it";
    }
}

// Each case starts from the same saved state, both boxes on with op-1 and g1, and differs from it
// in at least one choice, so Save is on every time.
TEST_F(IvrMenuDialogTest, SaveSendsTheChoicesAsTheyAre) {
    struct Case {
        const char* name;
        int reachOperator, checkVoicemail, unanswered;
        std::string saved;
    };
    // Items follow the boxes. With both off neither item is sent; check voicemail alone adds 6=g2;
    // the operator adds 13=op-2 as well, even with check voicemail off.
    const std::vector<Case> cases = {
        {"both off: no operator, no greeting", 0, 0, 0, "op0- cv0- un0"},
        {"check voicemail only: the greeting", 0, 1, 1, "op0- cv1- un1 6=g2"},
        {"operator: the picked one and the greeting", 1, 0, 0, "op1- cv0- un0 13=op-2 6=g2"},
    };
    Block().extensionLevel.Set(1);
    Block().allowToReachAnOperator.Set(1);
    Block().allowToCheckVoicemail.Set(1);
    Block().extensionId.Set(Text("op-1"));
    SelectAction(halvo_sipcall_app::kRoutingActionForwardToVoicemail);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        AnswerExtensions({{"op-1", "Otto", "10"}, {"op-2", "Pia", "20"}});
        At("allowOperator")->SetStatus(static_cast<hui::Checkbox::Status>(c.reachOperator));
        At("allowCheckVoicemail")->SetStatus(static_cast<hui::Checkbox::Status>(c.checkVoicemail));
        if (c.reachOperator) {
            // Row 1 is the second answer, op-2, so the update can be told apart from one that
            // repeats the saved op-1.
            ASSERT_TRUE(At("operator")->Select(1));
        }
        // The unanswered box shows with the operator choice only.
        Dialog()->unansweredCheck.Set(static_cast<hui::Checkbox::Status>(c.unanswered));
        // With both boxes off the menu part holding the greeting button is hidden, so there is no
        // greeting to pick.
        if (c.reachOperator || c.checkVoicemail) {
            ASSERT_TRUE(ClickGreetingRow("Evening"));
        }
        EXPECT_EQ(At("menu")->IsShown(), c.reachOperator || c.checkVoicemail);
        ASSERT_TRUE(SaveOn());
        ASSERT_TRUE(At("save")->Click());
        EXPECT_EQ(SavedUpdate(), c.saved);
        // This holds even after the case that sent op-2. The next pass relies on it, since it
        // opens from the block again.
        EXPECT_EQ(Block().extensionId.Get(), Text("op-1")) << "the dialog writes nothing itself";
    }
}

TEST_F(IvrMenuDialogTest, TheOperatorMustBePickedAndStillShownForSave) {
    Block().extensionLevel.Set(1);
    SelectAction(halvo_sipcall_app::kRoutingActionForwardToVoicemail);
    Open();
    EXPECT_FALSE(SaveOn()) << "nothing saved, nothing changed";
    EXPECT_FALSE(At("menu")->IsShown());
    EXPECT_FALSE(At("unansweredRow")->IsShown());
    At("allowOperator")->SetStatus(hui::Checkbox::checked);
    EXPECT_TRUE(At("menu")->IsShown());
    EXPECT_TRUE(At("unansweredRow")->IsShown()) << "follows the operator choice";
    EXPECT_FALSE(SaveOn()) << "no operator picked";
    // The second extension comes without a number, which is used further down to check that such a
    // row can still be picked.
    AnswerExtensions({{"op-1", "Otto", "10"}, {"op-2", "Pia"}});
    ASSERT_TRUE(At("operator")->Select(0));
    EXPECT_TRUE(SaveOn());

    Api().ClearRequests();
    // An option's text is built from name and number, "Otto" and "10" giving "Otto -Ext. 10".
    // Typing exactly that text keeps the pick; one more character drops it.
    At("operator")->Type("Otto -Ext. 10");  // the picked option's text
    EXPECT_TRUE(SaveOn());
    At("operator")->Type("Otto -Ext. 10x");
    EXPECT_FALSE(SaveOn()) << "typing over the pick";
    // 100 is shorter than the search delay and 300 is long enough. The text ending in "10x" is
    // replaced before its search is due, so it never appears among the searches.
    Advance(100);
    At("operator")->Type("Otto -Ext. 10xy");
    Advance(300);
    At("operator")->Type("");
    Advance(300);
    // Two searches from four typings: the text that stood for 300, then the emptied box, which
    // searches with no text.
    EXPECT_THAT(Searches(), ElementsAre("1:Otto -Ext. 10xy:", "1::"));
    AnswerExtensions({{"op-1", "Otto", "10"}, {"op-2", "Pia"}});
    ASSERT_TRUE(At("operator")->Select(1));
    EXPECT_TRUE(SaveOn()) << "an operator without description";

    // Another kind searches at once; the typed search waiting is dropped.
    Api().ClearRequests();
    At("operator")->Type("P");
    // Index 7 is the external contact kind. Its search goes out without the typed "P", which
    // belonged to the previous kind.
    ASSERT_TRUE(At("operatorKind")->Select(7));
    // Waiting far beyond the delay shows that the search for "P" was cancelled and not merely
    // late.
    Advance(1000);
    EXPECT_THAT(Searches(), ElementsAre("contact::"));
    AnswerContacts({{"c-1", "Cleo (555)"}});
    EXPECT_THAT(Rows(At("operator")), ElementsAre("Cleo (555) c-1"));

    // Closing with a search waiting sends nothing.
    Api().ClearRequests();
    At("operator")->Type("Q");
    ASSERT_TRUE(At("cancel")->Click());
    Advance(1000);
    EXPECT_TRUE(Searches().empty());
    EXPECT_EQ(SavedUpdate(), "none");
}

TEST_F(IvrMenuDialogTest, TheExternalContactKindFollowsTheFeatureButASavedContactStillSearches) {
    // This replaces the fixture's options and leaves out 27, without which the external contact
    // kind is not offered.
    Sip().SetFeatureOptions(Options({23, 21, 34, 24}));
    Block().allowToReachAnOperator.Set(1);
    Block().extensionLevel.Set(26);
    Block().extensionId.Set(Text("c-4"));
    SelectAction(halvo_sipcall_app::kRoutingActionForwardToVoicemail);
    Open();
    EXPECT_EQ(Dialog()->operatorKindIndex.Get(), 7);
    EXPECT_THAT(Searches(), ElementsAre("contact::c-4"));
    // Seven options are indexes 0 to 6, so the selected index 7 lies past the end. The saved
    // contact keeps that index and still searches, and the kind appears in the list once the
    // feature is turned on.
    EXPECT_EQ(Dialog()->operatorKindOptions.Get().size(), 7u);
    Model().ExternalContactOperatorFeature().Set(true);
    EXPECT_EQ(Dialog()->operatorKindOptions.Get().back(), "External contact");
    AnswerContacts({});
    // An empty answer gives one disabled row as a notice, and selecting it must fail so that it
    // can't become the operator.
    EXPECT_THAT(Rows(At("operator")), ElementsAre("No data|off"));
    EXPECT_FALSE(At("operator")->Select(0));
}

TEST_F(IvrMenuDialogTest, ThePreviewFollowsThePlayerAndCancelStopsIt) {
    // One of the two boxes must be on for the menu with the greeting and its play button to show.
    Block().allowToCheckVoicemail.Set(1);
    SelectAction(halvo_sipcall_app::kRoutingActionForwardToVoicemail);
    Model()._curPlayType = CPhoneSettingDataModel::kPlayRoutingGreeting;
    Open();
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayNone) << "opening stops any playback";
    EXPECT_EQ(At("play")->Get(hui::props::kIcon), "IconRingPlay.svg");
    // Kept to check after playback that the button's accessible name is back to what it was, along
    // with its icon.
    const std::string playName = At("play")->Get(hui::props::kAccessibilityName);

    Api().ClearRequests();
    ASSERT_TRUE(At("play")->Click());
    EXPECT_EQ(At("play")->Get(hui::props::kIcon), "IconRingPause.svg");
    EXPECT_TRUE(At("play")->Get(hui::props::kLoading));
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayIvrGreeting);
    const auto plays = Api().RequestsNamed("RequestPlayUrl");
    ASSERT_EQ(plays.size(), 1u);
    const auto* request = plays[0].args.get_if<halvo_sipcall_app::VekCallHandlingPlayRequest>();
    ASSERT_TRUE(request);

    Model().playStatus7.Set(halvo_sipcall_app::SIPAudioFilePlayerStatus(3));
    // The fallback is true so that an absent loading property fails the check instead of passing
    // as "not loading".
    EXPECT_FALSE(At("play")->PropOr(hui::props::kLoading, true));
    Model().playStatus7.Set(halvo_sipcall_app::SIPAudioFilePlayerStatus(0));
    EXPECT_EQ(At("play")->Get(hui::props::kIcon), "IconRingPlay.svg");
    EXPECT_EQ(At("play")->Get(hui::props::kAccessibilityName), playName);

    // Cancel during a preview stops it.
    At("play")->Click();
    // Asserted first, because otherwise the check after Cancel would also pass if no preview had
    // started.
    ASSERT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayIvrGreeting);
    At("cancel")->Click();
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayNone);
}

TEST_F(IvrMenuDialogTest, AGreetingAddedThroughTheAddDialogIsShownAsChosen) {
    Block().allowToCheckVoicemail.Set(1);
    SelectAction(halvo_sipcall_app::kRoutingActionForwardToVoicemail);
    Open();
    ASSERT_FALSE(SaveOn());
    ASSERT_TRUE(ClickGreetingRow("Add a new greeting"));
    EXPECT_TRUE(Model().DialogWindow(hui::kDialogAddGreeting));
    // The source tells the model which dialog asked for the greeting, so that the answer is shown
    // as the choice here.
    EXPECT_EQ(Helper().addVoicemailSource.Get(), kAddVoicemailIvrMenu);

    // The model's answer to the add request: the new greeting's id, then the
    // refreshed list holding it.
    Helper().pendingAddGreeting = {Text("req-add"), 1, kAddVoicemailIvrMenu, false};
    // The request id equals the pending one, which ties this answer to the add request; g9 is the
    // id the new greeting got.
    Model().OnAddTtsLibraryDone(Text("req-add"), 0, Text(), Text("g9"));
    Block().voicemailWelcome.voiceDtos.Set({MakeVoice("Welcome.mp3", "g1"), MakeVoice("Fresh", "g9")});
    // The button finds "Fresh" by the id g9 in the refreshed list. Save turns on because g9
    // differs from the saved g1.
    EXPECT_EQ(GreetingLabel(), "Fresh");
    EXPECT_TRUE(SaveOn());
}

TEST_F(IvrMenuDialogTest, TheViewTreeKeepsItsWidthsAndShowsTheKeyRowsByTheirOwnStates) {
    Block().allowToReachAnOperator.Set(1);
    SelectAction(halvo_sipcall_app::kRoutingActionForwardToVoicemail);
    Open();
    EXPECT_EQ(At("content")->Get(hui::props::kWidth), 552.f);
    EXPECT_EQ(At("box")->Get(hui::props::kWidth), 552.f);
    EXPECT_EQ(At("operatorKind")->Get(hui::props::kWidth), 180.f);
    EXPECT_EQ(At("operator")->Get(hui::props::kWidth), 280.f);
    hui::Node* greeting = GreetingButton();
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->Get(hui::props::kWidth), 250.f);
    EXPECT_EQ(greeting->Get(hui::props::kHeight), 32.f);
    EXPECT_TRUE(At("key0")->IsShown());
    EXPECT_TRUE(At("key1")->IsShown());
    // Check voicemail is off here. In the first test, with it on, the same row is shown.
    EXPECT_FALSE(At("key2")->IsShown());

    // The operator box can be visible and disabled; hiding the check-voicemail
    // box leaves it in place.
    Model().sipOptionNoBit28.Set(false);
    Model().checkVoicemailOptionEnabled.Set(false);
    EXPECT_TRUE(At("allowOperator")->IsShown());
    EXPECT_FALSE(At("allowOperator")->IsEnabled());
    EXPECT_FALSE(At("allowCheckVoicemail")->IsShown());

    // With check voicemail off, clearing the operator box leaves neither choice on, so the whole
    // menu goes. Save sits outside it and stays.
    Dialog()->reachOperatorCheck.Set(hui::Checkbox::unchecked);
    EXPECT_FALSE(At("menu")->IsShown());
    EXPECT_TRUE(At("save")->IsShown());
}

}  // namespace
}  // namespace phone_tests
