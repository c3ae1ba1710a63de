// The forward dialogs as a user meets them: the number checked by the host's
// phone-number service, the debounced searches on the virtual clock, the
// saved target preselected, and what Continue and Cancel write.
#include <gmock/gmock.h>

#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_forward_dialogs.h>

#include "phone_dialog_test_support.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using Country = halvo_sipcall_app::VekCallHandlingPhoneNumberCountry;
using Rule = fake_host::FakePhoneNumberService::Rule;

// The code is given without a plus sign; the country list adds it, so "United Kingdom" and "44"
// show as "United Kingdom (+44)".
Country MakeCountry(const std::string& name, const std::string& code) {
    Country c;
    c.name = Text(name);
    c.countryCode = Text(code);
    return c;
}

// Works on one routing block and the fake phone-number service. Edits stay in the dialog until
// Continue, so tests look at the controls for the state while typing and at the block for what was
// written.
class ForwardNumberDialogTest : public PhoneDialogTest {
protected:
    ForwardNumberDialogTest() {
        // The list and the saved code are in place before a test opens the dialog. The saved 44 is
        // the second country, so its selection cannot be mistaken for the default first row.
        Model().phoneNumberCountries.Set({MakeCountry("United States", "1"), MakeCountry("United Kingdom", "44")});
        Block().externalPhoneNumberCountryCode.Set(Text("44"));
    }
    static RoutingTypeData& Block() { return Model().routingBusinessBusy; }
    // The pair passed here has to lead to the block that Block returns; change one and the other
    // must follow.
    void Open() { Model().NotifyPopupDialog(hui::kDialogForwardNumber, {1, 1}); }
    static hui::Node* At(const std::string& id) { return Control(hui::kDialogForwardNumber, "forwardNumber." + id); }
    static bool ContinueOn() { return At("continue")->IsEnabled(); }
    // Returns the validity checks since the last call as "number@code" and empties the log. Tests
    // also call it just to drop the checks that their preparation caused.
    std::vector<std::string> Checks() {
        std::vector<std::string> out;
        for (const auto& c : Sip().PhoneNumber().Calls())
            if (c.name == "IsValidPhoneNumber") out.push_back(c.number + "@" + c.countryCode);
        // Clears the whole log, including calls of other kinds that the loop passed over.
        Sip().PhoneNumber().ClearCalls();
        return out;
    }
};

TEST_F(ForwardNumberDialogTest, ContinueFollowsLengthDescriptionAndTheServiceAsked) {
    struct Case {
        std::string description, number;
        bool enabled;
        std::vector<std::string> checks;
    };
    const std::vector<Case> cases = {
        {"Desk", "415", false, {}},               // three characters: the service is not asked
        {"", "4155", false, {}},                  // no description
        {" ", "4155", true, {"4155@44"}},         // one blank is a description
        {"Desk", "41x5", false, {"41x5@44"}},     // the service refuses it
        {"Desk", "4155550100", true, {"4155550100@44"}},
    };
    Open();
    EXPECT_THAT(At("country")->Text(), "United Kingdom (+44)") << "the stored country";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description + "|" + c.number);
        // Two neighbouring cases use the same number, so the field is emptied first; typing the
        // number is then a change that can trigger a check.
        At("number")->Type("");
        At("description")->Type(c.description);
        // Drops whatever the two fields above triggered, so the checks compared below come from
        // typing the number.
        Checks();
        At("number")->Type(c.number);
        EXPECT_EQ(ContinueOn(), c.enabled);
        EXPECT_EQ(Checks(), c.checks);
    }
    // The switch checks again.
    At("pressOne")->SetOn(true);
    EXPECT_THAT(Checks(), ElementsAre("4155550100@44"));
}

TEST_F(ForwardNumberDialogTest, AnotherCountryChecksTheNumberAgain) {
    // Country 1 now takes ten digits, so 55501 passes under 44 and fails under 1. The result
    // depends on the country alone.
    Sip().PhoneNumber().SetRule("1", Rule{10, 10});
    Open();
    At("description")->Type("Desk");
    At("number")->Type("55501");
    ASSERT_TRUE(ContinueOn());
    Checks();
    ASSERT_TRUE(At("country")->Select(0));
    EXPECT_THAT(Checks(), ElementsAre("55501@1"));
    EXPECT_FALSE(ContinueOn()) << "five digits are too few there";

    // A new list that moves the selection to another country checks again.
    At("country")->Select(1);
    ASSERT_TRUE(ContinueOn());
    Checks();
    // The second row turns from the United Kingdom into France and 44 is gone from the list. The
    // number is then checked with the code of the country now shown.
    Model().phoneNumberCountries.Set({MakeCountry("United States", "1"), MakeCountry("France", "33")});
    EXPECT_EQ(At("country")->Text(), "France (+33)");
    EXPECT_THAT(Checks(), ElementsAre("55501@33"));
}

TEST_F(ForwardNumberDialogTest, OpeningWithASavedTargetLeavesContinueOffUntilAChange) {
    Block().externalPhoneNumber.Set(Text("4155550100"));
    Block().externalPhoneNumberDesc.Set(Text("Desk"));
    // Empties the list before opening, to play the case in which the countries arrive after the
    // dialog is already up.
    Model().phoneNumberCountries.Set({});
    Open();
    EXPECT_EQ(Live<SettingForwardNumberDialog>(hui::kDialogForwardNumber)->number.Get(), "4155550100");
    // Clears the log, so the later check for no calls covers just the arrival of the list.
    Checks();
    // The list arrives with the saved code: that country is selected, nothing checked.
    Model().phoneNumberCountries.Set({MakeCountry("United States", "1"), MakeCountry("United Kingdom", "44")});
    EXPECT_EQ(At("country")->Text(), "United Kingdom (+44)");
    EXPECT_FALSE(ContinueOn());
    EXPECT_TRUE(Checks().empty());
    // Without the saved code the first country stays.
    Block().externalPhoneNumberCountryCode.Set(Text("81"));
    Model().NotifyPopupDialog(hui::kDialogForwardNumber, {1, 1});
    EXPECT_EQ(At("country")->Text(), "United States (+1)");
}

TEST_F(ForwardNumberDialogTest, ContinueWritesTheTargetAsTypedThenClosesAndSyncs) {
    // Syncing has to run before Continue, or there would be no published message to count at the
    // end.
    StartSync();
    Open();
    // Starts from false, so that Continue's write to this flag is a real change.
    Block().saveForwardExtensionVisible.Set(false);
    std::vector<std::string> writes;
    // Makes one recorder for each name. They share the same vector, so it holds the order of the
    // writes across different states.
    auto record = [&](const char* name) { return [&writes, name] { writes.push_back(name); }; };
    // The local states are copies that share the block's value: a function set on the copy hears
    // writes made through the block.
    hui::State<Text> desc = Block().externalPhoneNumberDesc;
    desc.SetUpdate(record("desc"));
    hui::State<bool> visible = Block().saveForwardExtensionVisible, enable = Block().saveForwardExtensionEnable;
    visible.SetUpdate(record("visible"));
    enable.SetUpdate(record("enable"));
    hui::State<std::string> text = Block().forwardText;
    text.SetUpdate(record("text"));
    // Number and press one get recorders too, though neither name is expected. Continue stores
    // them without notifying, and a notification would show up as an extra entry.
    hui::State<Text> number = Block().externalPhoneNumber;
    number.SetUpdate(record("number, notified"));
    hui::State<bool> press = Block().pressOneBeforeConnectValue;
    press.SetUpdate(record("press one, notified"));

    At("number")->Type("415 555 0100");
    At("description")->Type("Front desk");
    At("pressOne")->SetOn(true);
    Sip().PhoneNumber().SetRule("44", Rule{4, 15});
    At("number")->Type("4155550100");
    ASSERT_TRUE(ContinueOn());
    ASSERT_TRUE(At("continue")->Click());
    // The order is part of the contract: description, the two save flags, then the forward text
    // last.
    EXPECT_THAT(writes, ElementsAre("desc", "visible", "enable", "text"));
    // The recorders said nothing about the number, so its value is read directly to show that the
    // silent write took place.
    EXPECT_EQ(Block().externalPhoneNumber.Get(), Text("4155550100"));
    EXPECT_EQ(Block().externalPhoneNumberCountryCode.Get(), Text("44"));
    EXPECT_EQ(Block().externalPhoneNumberDesc.Get(), Text("Front desk"));
    EXPECT_EQ(Block().forwardText.Get(), "Front desk");
    EXPECT_TRUE(Block().pressOneBeforeConnectValue.Get());
    EXPECT_FALSE(Model().DialogWindow(hui::kDialogForwardNumber));
    // Four notified writes lead to one message with the final text, not one message for each
    // write.
    EXPECT_EQ(RoutingSyncsWith("Front desk"), 1u);
}

TEST_F(ForwardNumberDialogTest, CancelWritesNothing) {
    Open();
    At("number")->Type("4155550100");
    At("description")->Type("Front desk");
    At("pressOne")->SetOn(true);
    ASSERT_TRUE(At("cancel")->Click());
    EXPECT_FALSE(Model().DialogWindow(hui::kDialogForwardNumber));
    // The target fields are still unset and not merely empty of the typed text, as they are
    // compared with a default Text.
    EXPECT_EQ(Block().externalPhoneNumber.Get(), Text());
    EXPECT_EQ(Block().externalPhoneNumberDesc.Get(), Text());
    EXPECT_FALSE(Block().pressOneBeforeConnectValue.Get());
    EXPECT_EQ(Block().forwardText.Get(), "");
}

// Searches are compared as "level:text:id". For example, "2::ext-7" asks for level 2 with no typed
// text and the saved id, while "1:ab:" asks for level 1 with the text "ab" and no id.
class ForwardExtensionDialogTest : public PhoneDialogTest {
protected:
    static RoutingTypeData& Block() { return Model().routingBusinessUnanswered; }
    void Open() { Model().NotifyPopupDialog(hui::kDialogForwardExtension, {1, 2}); }
    static hui::Node* At(const std::string& id) {
        return Control(hui::kDialogForwardExtension, "forwardExtension." + id);
    }
    static bool ContinueOn() { return At("continue")->IsEnabled(); }
};

TEST_F(ForwardExtensionDialogTest, TheSavedLevelPicksTheKindOfTheFirstSearch) {
    struct Case {
        int level;
        int kind;
        std::string search;
        std::string kindText;
    };
    // The row index of a kind and the level it searches with are different numbers: row 0 searches
    // level 1, row 5 level 2 and row 7 level 26.
    const std::vector<Case> cases = {
        {2, 5, "2::ext-7", "Call queue"},
        {0, 0, "1::ext-7", "User"},  // a level the map lacks: the first kind
        {26, 7, "26::ext-7", ""},    // external contacts: a kind without a label
    };
    Block().extensionId.Set(Text("ext-7"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Api().ClearRequests();
        Block().extensionLevel.Set(c.level);
        Open();
        EXPECT_EQ(Live<SettingForwardExtensionDialog>(hui::kDialogForwardExtension)->kindIndex.Get(), c.kind);
        EXPECT_EQ(At("kind")->Text(), c.kindText);
        EXPECT_THAT(Searches(), ElementsAre(c.search));
        // The last case keeps its window open, because the answer and the model change below are
        // played on it.
        if (c.level != 26) Model().CloseDialog(hui::kDialogForwardExtension);
    }
    // The first answer preselects the saved extension; nothing changed yet.
    AnswerExtensions({{"ext-1", "Ann", "11"}, {"ext-7", "Bob", "17"}});
    EXPECT_THAT(Rows(At("search")), ElementsAre("Ann -Ext. 11", "Bob -Ext. 17"));
    EXPECT_EQ(At("search")->Text(), "Bob -Ext. 17");
    // Preselecting the saved extension is not a change by the user, so Continue stays off.
    EXPECT_FALSE(ContinueOn());
    // A model change of the level selects its kind and searches again.
    Api().ClearRequests();
    // The open dialog follows the block's level: 4 selects its kind and searches at once, still
    // with the saved id.
    Block().extensionLevel.Set(4);
    EXPECT_EQ(At("kind")->Text(), "Common area");
    EXPECT_THAT(Searches(), ElementsAre("4::ext-7"));
}

TEST_F(ForwardExtensionDialogTest, TypingSearchesOnceAfterThePauseAndAKindChangeDropsTheWaitingSearch) {
    Block().extensionId.Set(Text("ext-7"));
    Open();
    // Opening sends a search of its own. It is answered and cleared from the log, so the counts
    // below belong to typing.
    AnswerExtensions({{"ext-7", "Bob", "17"}});
    Api().ClearRequests();
    At("search")->Type("a");
    Advance(200);
    At("search")->Type("ab");
    // The second text at 200 ms starts the pause anew. At 499 ms nothing has gone out, and one
    // more millisecond completes 300 ms since the last change.
    Advance(299);
    EXPECT_TRUE(Searches().empty());
    Advance(1);
    EXPECT_THAT(Searches(), ElementsAre("1:ab:"));

    // Clearing searches with the saved id; the text of an option is no search.
    Api().ClearRequests();
    At("search")->Type("Bob -Ext. 17");
    At("search")->Type("");
    Advance(300);
    EXPECT_THAT(Searches(), ElementsAre("1::ext-7"));

    // Another kind searches at once; the search typed for the old kind never goes.
    Api().ClearRequests();
    At("search")->Type("b");
    // Row 5 searches level 2 right away. The long wait after it shows that the "b" typed under the
    // old kind was dropped, not just delayed.
    ASSERT_TRUE(At("kind")->Select(5));
    Advance(1000);
    EXPECT_THAT(Searches(), ElementsAre("2::ext-7"));

    // Closing with a search waiting sends nothing.
    Api().ClearRequests();
    At("search")->Type("c");
    At("cancel")->Click();
    // Waits well past the 300 ms pause, so a timer that survived the closing would have fired by
    // now.
    Advance(1000);
    EXPECT_TRUE(Searches().empty());
}

TEST_F(ForwardExtensionDialogTest, ContinueFollowsThePickAndTheCheckBoxAndWritesTheTarget) {
    Block().extensionId.Set(Text("ext-7"));
    Block().overflowPlayCalleeVmGreeting.Set(0);
    StartSync();
    Open();
    AnswerExtensions({});
    // An empty answer gives one disabled "No data" row, and selecting it is refused, so it can
    // never be taken for an extension.
    EXPECT_THAT(Rows(At("search")), ElementsAre("No data|off"));
    EXPECT_FALSE(At("search")->Select(0));

    // The check box alone: on enables, back off disables.
    At("voicemail")->SetStatus(hui::Checkbox::checked);
    EXPECT_TRUE(ContinueOn());
    // Continue compares the box with the saved greeting value of 0, so returning to unchecked
    // means that nothing is left to save.
    At("voicemail")->SetStatus(hui::Checkbox::unchecked);
    EXPECT_FALSE(ContinueOn());

    AnswerExtensions({{"ext-7", "Bob", "17"}, {"ext-9", "Cy", "19"}});
    EXPECT_FALSE(ContinueOn()) << "the saved one preselected";
    ASSERT_TRUE(At("search")->Select(1));
    EXPECT_TRUE(ContinueOn());
    // Back on the saved extension the pick no longer counts as a change, and with the box
    // unchecked Continue goes off again.
    ASSERT_TRUE(At("search")->Select(0));
    EXPECT_FALSE(ContinueOn()) << "the saved one again: the check-box rule";

    // An answer without the saved one keeps the pick; picking the row at the
    // index already selected still takes that row's extension.
    At("search")->Select(1);
    At("search")->Type("d");
    Advance(300);
    AnswerExtensions({{"ext-3", "Dee", "13"}, {"ext-4", "Dan", "14"}});
    // Index 1 was Cy in the old list and is Dan in this one. The pick must read the current row,
    // even though the index itself does not change.
    ASSERT_TRUE(At("search")->Select(1));
    At("voicemail")->SetStatus(hui::Checkbox::checked);
    ASSERT_TRUE(At("continue")->Click());
    EXPECT_FALSE(Model().DialogWindow(hui::kDialogForwardExtension));
    EXPECT_EQ(Block().extensionId.Get(), Text("ext-4"));
    // The stored text has no dash, unlike the row in the list, which reads "Dan -Ext. 14".
    EXPECT_EQ(Block().forwardText.Get(), "Dan Ext. 14");
    EXPECT_EQ(Block().overflowPlayCalleeVmGreeting.Get(), 1);
    EXPECT_TRUE(Block().saveForwardExtensionVisible.Get());
    EXPECT_TRUE(Block().saveForwardExtensionEnable.Get());
    EXPECT_EQ(Block().extensionLevel.Get(), 0) << "the answer to the row's save sets the level";
    EXPECT_EQ(RoutingSyncsWith("Dan Ext. 14"), 1u);
}

TEST_F(ForwardExtensionDialogTest, WithoutTheVoicemailFlagTheRowHidesAndContinueWritesTheStatusUnchanged) {
    Block().overflowPlayCalleeVmGreeting.Set(1);
    Block().forwardText.Set("kept");
    Open();
    // The flag is turned off after opening, so the row has to react while the dialog is live.
    Model().voicemailActionsEnabled.Set(false);
    EXPECT_FALSE(At("voicemailRow")->IsShown());
    AnswerExtensions({{"ext-1", "Ann", "11"}});
    ASSERT_TRUE(At("search")->Select(0));
    At("continue")->Click();
    // The box is hidden, yet its status is still written. It must carry the saved 1 through and
    // not fall back to 0.
    EXPECT_EQ(Block().overflowPlayCalleeVmGreeting.Get(), 1);
    EXPECT_EQ(Block().extensionId.Get(), Text("ext-1"));

    // Cancel writes nothing.
    Open();
    // The answer lacks the saved ext-1, so the pick below is a real change that Cancel has to
    // throw away.
    AnswerExtensions({{"ext-2", "Bo", "12"}});
    At("search")->Select(0);
    At("cancel")->Click();
    EXPECT_EQ(Block().extensionId.Get(), Text("ext-1"));
}

// Contact searches are compared as "contact:text:id", so "contact::c-2" asks for the saved contact
// with no typed text. Unlike the extension dialog, Continue does not wait for a change here; the
// forward error is what holds it off.
class ForwardContactDialogTest : public PhoneDialogTest {
protected:
    static RoutingTypeData& Block() { return Model().routingClosedBusy; }
    void Open() { Model().NotifyPopupDialog(hui::kDialogForwardContact, {1, 3}); }
    static hui::Node* At(const std::string& id) { return Control(hui::kDialogForwardContact, "forwardContact." + id); }
    static bool ContinueOn() { return At("continue")->IsEnabled(); }
};

TEST_F(ForwardContactDialogTest, TheSavedContactIsPreselectedAndClearsTheForwardError) {
    Block().externalExtensionId.Set(Text("c-2"));
    Block().forwardErrorText.Set("Not allowed");
    Block().forwardErrorTextEnable.Set(true);
    StartSync();
    Open();
    EXPECT_THAT(Searches(), ElementsAre("contact::c-2"));
    EXPECT_TRUE(At("error")->IsShown());
    EXPECT_EQ(At("error")->Text(), "Not allowed");
    EXPECT_FALSE(ContinueOn()) << "disabled while the error shows";

    AnswerContacts({{"c-1", "Ann (555)"}, {"c-2", "Bob (556)"}});
    EXPECT_EQ(At("search")->Text(), "Bob (556)");
    // The error is cleared in the block as soon as the saved contact is found, without waiting for
    // Continue.
    EXPECT_FALSE(Block().forwardErrorTextEnable.Get());
    EXPECT_EQ(Block().forwardErrorText.Get(), "");
    EXPECT_TRUE(ContinueOn());

    // An answer without the saved one leaves nothing selected; the contact
    // chosen before stays chosen.
    AnswerContacts({{"c-9", "Cy"}});
    // An index of -1 means that no row is selected. The chosen contact is kept apart from it,
    // which is why Continue below still writes c-2 with its text.
    EXPECT_EQ(Live<SettingForwardContactDialog>(hui::kDialogForwardContact)->pickedIndex.Get(), -1);
    At("pressOne")->SetOn(true);
    ASSERT_TRUE(At("continue")->Click());
    EXPECT_EQ(Block().externalExtensionId.Get(), Text("c-2"));
    EXPECT_EQ(Block().forwardText.Get(), "Bob (556)");
    EXPECT_TRUE(Block().pressOneBeforeConnectValue.Get());
    EXPECT_TRUE(Block().saveForwardExtensionEnable.Get());
    EXPECT_EQ(RoutingSyncsWith("Bob (556)"), 1u);
}

TEST_F(ForwardContactDialogTest, SearchesAreDebouncedAndNoChoiceWritesNothingButSyncs) {
    StartSync();
    Block().pressOneBeforeConnectValue.Set(false);
    // A recognisable text that Continue must leave alone, and by which the published message is
    // found at the end.
    Block().forwardText.Set("Select a contact");
    Open();
    EXPECT_THAT(Searches(), ElementsAre("contact::")) << "the first search goes out without a saved contact";
    AnswerContacts({});
    EXPECT_THAT(Rows(At("search")), ElementsAre("No data|off"));
    EXPECT_FALSE(At("search")->Select(0));

    Api().ClearRequests();
    At("search")->Type("a");
    At("search")->Type("ab");
    Advance(300);
    At("search")->Type("");
    Advance(300);
    // "a" and "ab" come with no time between them and make one search. Clearing the field makes a
    // second one, whose id is empty because no contact is saved.
    EXPECT_THAT(Searches(), ElementsAre("contact:ab:", "contact::"));

    // Cancel after turning press one on writes nothing.
    At("pressOne")->SetOn(true);
    At("cancel")->Click();
    EXPECT_FALSE(Block().pressOneBeforeConnectValue.Get());

    // Continue with no contact ever chosen changes nothing but still publishes.
    Open();
    At("pressOne")->SetOn(true);
    // Drops the messages sent so far, so the one counted below was published by this Continue.
    host.SettingTransfer().ClearSentMessages();
    ASSERT_TRUE(At("continue")->Click());
    EXPECT_FALSE(Model().DialogWindow(hui::kDialogForwardContact));
    // Press one was switched on in the dialog, but without a contact there is no target to save,
    // so it is not written either.
    EXPECT_FALSE(Block().pressOneBeforeConnectValue.Get());
    EXPECT_EQ(Block().forwardText.Get(), "Select a contact");
    EXPECT_EQ(RoutingSyncsWith("Select a contact"), 1u);

    // Closing with a search waiting sends nothing.
    Open();
    Api().ClearRequests();
    At("search")->Type("z");
    // Closes through the model and not with the Cancel button, so dropping the waiting search
    // cannot depend on the button's handler.
    Model().CloseDialog(hui::kDialogForwardContact);
    Advance(1000);
    EXPECT_TRUE(Searches().empty());
}

}  // namespace
}  // namespace phone_tests
