// Routing in the phone model, driven by the fake host's answers and the views' writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vekbase/vek_number.h>

#include "../phone_model/phone_model_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using namespace halvo_sipcall_app;

// Tests routing from both sides of the phone model: a test writes fields or calls save methods as
// the views would and reads the requests the fake API recorded, or it posts answers to the
// listeners and reads the fields again. A save and its answer are matched by request id, which the
// model keeps as pending until that save succeeds. Requests made by Initialize are cleared first,
// so the counts come from the test's own steps. Setup often uses SetWithoutNotify because a plain
// write to an action index can itself send a save. LibrariesTest builds on the same tools to check
// greeting libraries and searches.
class RoutingTest : public PhoneModelTest {
protected:
    RoutingTest() {
        Model().Initialize();
        Api().ClearRequests();
    }
    // Copies the records out in the order they were sent, so a result stays valid after
    // ClearRequests.
    std::vector<VekCallHandlingRoutingEx> Saves() {
        std::vector<VekCallHandlingRoutingEx> out;
        for (const auto& r : Api().RequestsNamed("UpdateRoutingEx")) out.push_back(*r.args.as<VekCallHandlingRoutingEx>());
        return out;
    }
    // Gives a type the actions list and selects one of them quietly.
    void Select(RoutingType type, RoutingAction action) {
        // This refers to the model's own data, so the writes below change the model. An unknown
        // type would end up in routingBusinessUnanswered.
        auto& b = Model().GetRoutingTypeData(type);
        b.routingActions.SetWithoutNotify({kRoutingActionForwardToVoicemail, kRoutingActionPlayMessageThenDisconnect,
                                           kRoutingActionForwardToExtension, kRoutingActionForwardToExternalContact,
                                           kRoutingActionForwardToExternalNumber});
        const auto& list = b.routingActions.Get();
        // The index is a position in the list set just above, so the list has to come first.
        // Forward to extension gives 2; an action outside the list would give 5, one past the end,
        // which reads as call waiting.
        b.actionIndex.SetWithoutNotify(static_cast<int>(std::find(list.begin(), list.end(), action) - list.begin()));
    }
    void Answer(const Text& id, unsigned int result, const char* error, std::vector<VekCallHandlingRoutingEx> routings,
                bool update = true) {
        // The same arguments go to one of two callbacks: the answer to a save, or the answer to a
        // request for the routings. Copies are captured, so the callback doesn't depend on this
        // call's parameters.
        Api().PostToListeners([=](auto& l) {
            if (update) l.OnUpdateRoutingExDone(id, result, error, routings);
            else l.OnRequestRoutingExDone(id, result, error, routings);
        });
        host.RunPending();
    }
};

// Plain integers let the expected lists be written as numbers and make a mismatch readable.
std::vector<int> Ints(const std::vector<RoutingAction>& a) { return std::vector<int>(a.begin(), a.end()); }

TEST_F(RoutingTest, ActionListsByTypeVoicemailForwardingAndOverflow) {
    // The busy types start from 12, 0, 1, 13 and the unanswered ones from 0, 1, 9. Without
    // voicemail, 0 drops out. Overflow then appends: 1 adds 50, 26 and 11; 2, 4 and 5 add 50 and
    // 26; 3 adds 50; 0 and 7 add nothing. With forwarding off nothing is appended, and an unknown
    // routing type has an empty list.
    const struct {
        RoutingType type;
        bool voicemail, forwarding;
        std::uint32_t overflow;
        std::vector<int> actions;
    } cases[] = {
        {kRoutingTypeBusinessBusy, true, true, 1, {12, 0, 1, 13, 50, 26, 11}},
        {kRoutingTypeClosedBusy, false, true, 3, {12, 1, 13, 50}},
        {kRoutingTypeBusinessUnanswered, true, true, 2, {0, 1, 9, 50, 26}},
        {kRoutingTypeClosedUnanswered, true, true, 4, {0, 1, 9, 50, 26}},
        {kRoutingTypeClosedUnanswered, false, true, 5, {1, 9, 50, 26}},
        {kRoutingTypeBusinessUnanswered, true, true, 0, {0, 1, 9}},
        {kRoutingTypeBusinessUnanswered, true, false, 1, {0, 1, 9}},
        {kRoutingTypeBusinessBusy, true, true, 7, {12, 0, 1, 13}},
        {RoutingType(7), true, true, 1, {}},
    };
    auto& m = Model();
    for (const auto& c : cases) {
        // The three inputs are set quietly because GetRoutingAction reads them when called, and
        // the lists held by the model don't matter here.
        m.voicemailActionsEnabled.SetWithoutNotify(c.voicemail);
        m.forwardingActionsEnabled.SetWithoutNotify(c.forwarding);
        m.overflowType.SetWithoutNotify(OverflowType(c.overflow));
        EXPECT_EQ(Ints(m.GetRoutingAction(c.type)), c.actions) << c.type << c.voicemail << c.forwarding << c.overflow;
    }
}

TEST_F(RoutingTest, FlagsAndTheOverflowAnswerRebuildTheLists) {
    auto& m = Model();
    // A plain write notifies, and that is what rebuilds the stored lists here. The checks read
    // routingActions instead of calling GetRoutingAction.
    m.overflowType = OverflowType(3);
    EXPECT_EQ(Ints(m.routingBusinessUnanswered.routingActions.Get()), (std::vector<int>{0, 1, 9, 50}));
    m.voicemailActionsEnabled = false;
    EXPECT_EQ(Ints(m.routingBusinessUnanswered.routingActions.Get()), (std::vector<int>{1, 9, 50}));
    m.forwardingActionsEnabled = false;
    // With forwarding off, the 50 that overflow type 3 had added disappears. Voicemail is still
    // off from the step before, so 0 is missing too.
    EXPECT_EQ(Ints(m.routingClosedBusy.routingActions.Get()), (std::vector<int>{12, 1, 13}));
    m.forwardingActionsEnabled = true;
    Api().PostToListeners([](auto& l) { l.OnRequestCallOverflowPolicyDone("x", 0, "", OverflowType(1)); });
    host.RunPending();
    EXPECT_EQ(Ints(m.routingClosedBusy.routingActions.Get()), (std::vector<int>{12, 1, 13, 50, 26, 11}));
    // The failed answer carries type 3, but the result code is looked at first and the model stays
    // at 1.
    Api().PostToListeners([](auto& l) { l.OnRequestCallOverflowPolicyDone("x", 4, "failed", OverflowType(3)); });
    host.RunPending();
    EXPECT_EQ(static_cast<int>(m.overflowType.Get()), 1);
}

TEST_F(RoutingTest, SelectedActionOutsideTheListAndOtherTypes) {
    auto& b = Model().GetRoutingTypeData(kRoutingTypeBusinessBusy);
    b.routingActions.SetWithoutNotify({kRoutingActionForwardToVoicemail, kRoutingActionPlayMessageThenDisconnect,
                                       kRoutingActionDisconnect, kRoutingActionPlayBusySignal});
    // The list has four entries, so 4 is the first index past its end, 5 lies beyond that and -1
    // before its start. Each must fall back to call waiting instead of reading outside the list.
    for (int index : {5, 4, -1}) {
        b.actionIndex.SetWithoutNotify(index);
        EXPECT_EQ(b.GetSelectedRoutingAction(), kRoutingActionCallWaiting) << index;
    }
    b.actionIndex.SetWithoutNotify(2);
    EXPECT_EQ(b.GetSelectedRoutingAction(), kRoutingActionDisconnect);
    // The addresses are compared because a reference is returned: an unknown type yields the real
    // business unanswered data, so a write through it would change that type.
    EXPECT_EQ(&Model().GetRoutingTypeData(RoutingType(7)), &Model().routingBusinessUnanswered);
    EXPECT_EQ(&Model().GetRoutingTypeData(RoutingType(0)), &Model().routingBusinessUnanswered);
}

TEST_F(RoutingTest, ChoosingAnActionSavesItOrWaitsForTheForwardDialog) {
    auto& m = Model();
    auto& b = m.routingBusinessUnanswered;
    m.overflowType = OverflowType(1);  // 0, 1, 9, 50, 26, 11
    // Extension (50) and contact (26) still need a target, so choosing them sends nothing until
    // the dialog saves. Number (11) also shows a placeholder but is saved at once, like the
    // actions without a target.
    const struct {
        int index;
        int action;
        bool saved;
        const char* placeholder;
    } cases[] = {{3, 50, false, "Select an extension"}, {4, 26, false, "Select a contact"}, {5, 11, true, "Enter a number"},
                 {0, 0, true, ""}, {2, 9, true, ""}, {1, 1, true, ""}};
    for (const auto& c : cases) {
        Api().ClearRequests();
        // The write notifies, as when a view changes the selection, and the model reacts to it.
        // There is no separate save call.
        b.actionIndex = c.index;
        EXPECT_EQ(b.forwardText.Get(), c.placeholder);
        EXPECT_TRUE(b.saveForwardExtensionVisible.Get());
        const auto saves = Saves();
        ASSERT_EQ(saves.size(), c.saved ? 1u : 0u) << c.action;
        if (!c.saved) continue;
        EXPECT_EQ(saves[0].routingType, kRoutingTypeBusinessUnanswered);
        EXPECT_EQ(static_cast<int>(*saves[0].routingAction), c.action);
        // Choosing an action sends the action alone; its settings are left to the dedicated saves.
        EXPECT_THAT(saves[0].settings, IsEmpty());
        EXPECT_EQ(m.pendingRoutingType, 2u);
        // The id remembered as pending must be the id of the request sent, since the answer is
        // recognized by it.
        EXPECT_EQ(m.pendingRoutingRequestId, Api().RequestsNamed("UpdateRoutingEx")[0].id);
    }
}

TEST_F(RoutingTest, EachSaveBuildsItsSettings) {
    auto& m = Model();
    halvo_sipcall_app::VekCallHandlingPhoneNumberCountry uk;
    uk.name = Text("United Kingdom");
    uk.countryCode = Text("44");
    uk.isoCode = Text("GB");
    // The type's data holds just the country code. The name expected in the sent number has to be
    // looked up in this list by "44".
    m.phoneNumberCountries = std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>{uk};
    auto& b = m.routingClosedUnanswered;
    // The fields of several actions are filled at once, so each save below shows that it picks its
    // own settings and leaves the others out.
    b.overflowPlayCalleeVmGreeting.SetWithoutNotify(1);
    b.extensionId.SetWithoutNotify(Text("ext-7"));
    b.pressOneBeforeConnectValue.SetWithoutNotify(true);
    b.externalExtensionId.SetWithoutNotify(Text("contact-3"));
    b.externalPhoneNumber.SetWithoutNotify(Text("2079460000"));
    b.externalPhoneNumberCountryCode.SetWithoutNotify(Text("44"));
    b.externalPhoneNumberDesc.SetWithoutNotify(Text("London office"));
    b.allowToCheckVoicemail.SetWithoutNotify(1);
    const RoutingType t = kRoutingTypeClosedUnanswered;
    // Returns (kinds sent, pendingForwardContactSave).
    const auto run = [&](std::function<void()> save) {
        Api().ClearRequests();
        save();
        std::vector<int> kinds;
        const auto saves = Saves();
        if (!saves.empty())
            for (const auto& s : saves[0].settings) kinds.push_back(s.kind.value_or(-1));
        return std::make_pair(kinds, m.pendingForwardContactSave);
    };
    Select(t, kRoutingActionForwardToExtension);
    // The options (kind 10) go first and the target follows. The flag returned beside the kinds is
    // true just for the contact save below.
    EXPECT_EQ(run([&] { m.RequestUpdateExtension(t); }), std::make_pair(std::vector<int>{10, 3}, false));
    EXPECT_EQ(Saves()[0].settings[0].option->overflowPlayCalleeVmGreeting, true);
    EXPECT_EQ(Saves()[0].settings[1].value, Text("ext-7"));
    Select(t, kRoutingActionForwardToExternalContact);
    EXPECT_EQ(run([&] { m.RequestUpdateExternalExtension(t); }), std::make_pair(std::vector<int>{10, 5}, true));
    EXPECT_EQ(Saves()[0].settings[0].option->pressOneBeforeConnect, true);
    Select(t, kRoutingActionForwardToExternalNumber);
    EXPECT_EQ(run([&] { m.RequestUpdateExternalPhoneNumber(t); }), std::make_pair(std::vector<int>{10, 11, 12}, false));
    // Saves() returns a new vector on each call, so the result is kept here; otherwise the
    // reference on the next line would dangle.
    const auto numberSaves = Saves();
    const auto& number = *numberSaves[0].settings[1].target;
    // The target kind tells what sort of target follows: 4 goes with an external number, while an
    // extension answer below uses 2.
    EXPECT_EQ(number.targetKind, 4);
    EXPECT_EQ(number.externalNumber->number, Text("2079460000"));
    EXPECT_EQ(number.externalNumber->country->name, Text("United Kingdom"));
    EXPECT_EQ(Saves()[0].settings[2].value, Text("London office"));
    Select(t, kRoutingActionForwardToVoicemail);
    // The same call sends a different kind depending on the selected action: 7 for the voicemail
    // greeting of this type, 2 for a message played before disconnecting.
    EXPECT_EQ(run([&] { m.RequestUpdateVoiemail(t, "greet-1"); }), std::make_pair(std::vector<int>{7}, false));
    Select(t, kRoutingActionPlayMessageThenDisconnect);
    EXPECT_EQ(run([&] { m.RequestUpdateVoiemail(t, "greet-2"); }), std::make_pair(std::vector<int>{2}, false));
    Select(t, kRoutingActionForwardToVoicemail);
    EXPECT_EQ(run([&] { m.SaveIVRMenuOption(t, true, false, true, "op-1", "welcome-1"); }),
              std::make_pair(std::vector<int>{10, 13, 6}, false));
    // With forwarding to an extension selected, the same menu save fills different option fields:
    // the forwardExt one is set and allowToCheckVoicemail stays without a value.
    Select(t, kRoutingActionForwardToExtension);
    EXPECT_EQ(run([&] { m.SaveIVRMenuOption(t, false, true, false, "op-1", "welcome-1"); }),
              std::make_pair(std::vector<int>{10, 18}, false));
    EXPECT_EQ(Saves()[0].settings[0].option->forwardExtCheckVoicemailOverPhone, true);
    EXPECT_FALSE(Saves()[0].settings[0].option->allowToCheckVoicemail.has_value());

    // The welcome save is not tracked.
    m.pendingRoutingType = 3;
    m.pendingRoutingRequestId = "kept";
    run([&] { m.RequestUpdateVoicemailWelcome(t, "welcome-2"); });
    EXPECT_EQ(m.pendingRoutingType, 3u);
    EXPECT_EQ(m.pendingRoutingRequestId, Text("kept"));
    EXPECT_EQ(Saves()[0].settings[0].kind, 6);
}

TEST_F(RoutingTest, ForwardTargetSavesReturnTheRequestTheySent) {
    auto& m = Model();
    // The three saves share one signature, so one loop can run them through a member pointer.
    const RoutingType t = kRoutingTypeBusinessBusy;
    using Save = Text (CPhoneSettingDataModel::*)(RoutingType);
    const std::vector<std::pair<RoutingAction, Save>> saves = {
        {kRoutingActionForwardToExtension, &CPhoneSettingDataModel::RequestUpdateExtension},
        {kRoutingActionForwardToExternalContact, &CPhoneSettingDataModel::RequestUpdateExternalExtension},
        {kRoutingActionForwardToExternalNumber, &CPhoneSettingDataModel::RequestUpdateExternalPhoneNumber}};
    for (const auto& [action, save] : saves) {
        Select(t, action);
        Api().ClearRequests();
        const Text id = (m.*save)(t);
        const auto sent = Api().RequestsNamed("UpdateRoutingEx");
        ASSERT_EQ(sent.size(), 1u) << action;
        // The caller gets the id of the request just sent, which is also the one kept as pending,
        // so it can recognize the answer.
        EXPECT_EQ(id, sent[0].id);
        EXPECT_EQ(m.pendingRoutingRequestId, id);
    }
    // Without the API nothing can be sent, and the empty text tells the caller that there is no
    // request to wait for.
    Sip().SetCallHandlingSettingsAPI(nullptr);
    for (const auto& [action, save] : saves) EXPECT_EQ((m.*save)(t), Text()) << action;
}

TEST_F(RoutingTest, IvrSaveClosesTheMenuDialog) {
    auto window = Model().PopupDialog(hui::kDialogIvrMenuOptions, DialogData{1, 2});
    // Even a save with each option off and no ids closes the dialog.
    Model().SaveIVRMenuOption(kRoutingTypeBusinessUnanswered, false, false, false, "", "");
    EXPECT_TRUE(window->IsClosed());
}

TEST_F(RoutingTest, OnlyThePendingSavesAnswerEndsItOrShowsItsError) {
    auto& m = Model();
    auto& b = m.routingClosedUnanswered;
    Select(kRoutingTypeClosedUnanswered, kRoutingActionForwardToExternalContact);
    m.RequestUpdateExternalExtension(kRoutingTypeClosedUnanswered);
    // A copy is needed, because success clears the model's own id and the test still has to answer
    // with it afterwards.
    const Text pending = m.pendingRoutingRequestId;
    ASSERT_FALSE(pending.IsEmpty());

    // The page build's request fails: not the pending save's error.
    Answer("req-other", 5, "server busy", {}, false);
    EXPECT_EQ(m.pendingRoutingType, 4u);
    EXPECT_FALSE(b.updateRoutingErrorTextEnable.Get());
    EXPECT_FALSE(b.forwardErrorTextEnable.Get());

    // The selected action forwards to a contact, so the error appears both on the routing page and
    // beside the forward target, and the save button stays visible.
    Answer(pending, 7, "Contact not allowed", {});
    EXPECT_TRUE(b.updateRoutingErrorTextEnable.Get());
    EXPECT_EQ(b.updateRoutingErrorText.Get(), "Contact not allowed");
    EXPECT_TRUE(b.forwardErrorTextEnable.Get());
    EXPECT_EQ(b.forwardErrorText.Get(), "Contact not allowed");
    EXPECT_TRUE(b.saveForwardExtensionVisible.Get());
    EXPECT_EQ(m.pendingRoutingRequestId, pending);  // a failure keeps the save pending

    Answer("req-older", 0, "", {});  // another request's success ends nothing
    EXPECT_EQ(m.pendingRoutingType, 4u);
    EXPECT_TRUE(b.updateRoutingErrorTextEnable.Get());

    // Success for the same id ends the save even after its failure, and clears both the pending
    // fields and the two errors.
    Answer(pending, 0, "", {});
    EXPECT_EQ(m.pendingRoutingType, 0u);
    EXPECT_TRUE(m.pendingRoutingRequestId.IsEmpty());
    EXPECT_FALSE(b.updateRoutingErrorTextEnable.Get());
    EXPECT_FALSE(b.forwardErrorTextEnable.Get());

    // A failed forward-to-extension save shows only the routing error.
    Select(kRoutingTypeClosedUnanswered, kRoutingActionForwardToExtension);
    m.RequestUpdateExtension(kRoutingTypeClosedUnanswered);
    // The id is read when the call is made, so it is the one of the save on the line before.
    Answer(m.pendingRoutingRequestId, 3, "No such extension", {});
    EXPECT_TRUE(b.updateRoutingErrorTextEnable.Get());
    EXPECT_FALSE(b.forwardErrorTextEnable.Get());
}

// Takes the settings by value and moves them in, so a caller can pass a braced list or keep its
// own copy.
VekCallHandlingRoutingEx Entry(RoutingType type, RoutingAction action, std::vector<VekCallHandlingRoutingSettingEx> s) {
    VekCallHandlingRoutingEx r;
    r.routingType = type;
    r.routingAction = action;
    r.settings = std::move(s);
    return r;
}

TEST_F(RoutingTest, AnswerEntriesSetTheIndexQuietlyAndApplyTheirSettings) {
    auto& m = Model();
    // Type 1 puts the extension action into the list, as 0, 1, 9, 50, 26, 11. It sits at position
    // 3, which is the index expected below.
    m.overflowType = OverflowType(1);
    Api().ClearRequests();
    VekCallHandlingRoutingSettingEx target;
    target.kind = 3;
    VekCallHandlingExtensionTarget extension;
    // The setting has no value of its own, so the id must come from the target.
    extension.extensionId = Text("ext-9");
    extension.extensionNumber = 1234;
    extension.extensionLevel = 5;
    extension.displayName = Text("Front Desk");
    target.target = VekCallHandlingForwardTarget{2, extension, std::nullopt, std::nullopt};
    VekCallHandlingRoutingSettingEx option;
    option.kind = 10;
    option.option = VekCallHandlingRoutingOption{};
    option.option->forwardExtConnectToOperator = true;
    // The second entry has an unknown type and must be skipped: GetRoutingTypeData would map it to
    // business unanswered, the very data the first entry fills. The third has a known type but an
    // action that is in no list.
    Answer("req-build", 0, "",
           {Entry(kRoutingTypeBusinessUnanswered, kRoutingActionForwardToExtension, {target, option}),
            Entry(RoutingType(9), kRoutingActionDisconnect, {}),
            Entry(kRoutingTypeClosedBusy, RoutingAction(77), {})},
           false);
    auto& b = m.routingBusinessUnanswered;
    EXPECT_EQ(b.actionIndex.Get(), 3);
    EXPECT_THAT(Saves(), IsEmpty());  // set quietly: nothing is saved back
    EXPECT_EQ(b.extensionId.Get(), Text("ext-9"));
    EXPECT_EQ(b.extensionLevel.Get(), 5);
    EXPECT_EQ(b.forwardText.Get(), "Front Desk Ext. 1234");
    // A target that came with the answer is already stored on the other side, so there is nothing
    // left to save.
    EXPECT_FALSE(b.saveForwardExtensionVisible.Get());
    EXPECT_EQ(b.forwardExtConnectToOperator.Get(), 1);
    EXPECT_EQ(m.routingClosedBusy.actionIndex.Get(), 0);  // an action not in the list leaves the index
}

TEST_F(RoutingTest, AppliersOverSettingKinds) {
    auto& m = Model();
    auto& b = m.routingBusinessBusy;
    // Builds a greeting entry; the current flag is what the applier looks for when it picks the
    // selected one.
    const auto voice = [](const char* fileId, bool current) {
        VekCallHandlingVoice v;
        v.fileId = Text(fileId);
        v.current = current;
        return v;
    };
    // Greetings: the current one's file id, or empty without a current greeting.
    VekCallHandlingRoutingSettingEx greeting;
    greeting.kind = 2;
    greeting.voices = {voice("a", false), voice("b", true)};
    m.UpdateRoutingSetting({greeting}, b);
    // The second voice is chosen because it is marked current, not because of its position.
    EXPECT_EQ(b.disconnectGreeting.value.Get(), Text("b"));
    EXPECT_EQ(b.disconnectGreeting.current.fileId, Text("b"));
    greeting.voices = {voice("a", false)};
    m.UpdateRoutingSetting({greeting}, b);
    // With no current voice the value is emptied. Keeping "b" would show a greeting that the
    // answer no longer selects.
    EXPECT_TRUE(b.disconnectGreeting.value.Get().IsEmpty());

    // While forwarding to an extension only the matching voicemail kind applies.
    Select(kRoutingTypeBusinessBusy, kRoutingActionForwardToExtension);
    m.sipOptionBit26.SetWithoutNotify(false);
    VekCallHandlingRoutingSettingEx vm1;
    vm1.kind = 1;
    vm1.voices = {voice("vm1", true)};
    VekCallHandlingRoutingSettingEx vm17 = vm1;
    vm17.kind = 17;
    vm17.voices = {voice("vm17", true)};
    // Kind 17 comes first on purpose. If kind 1 were applied as well, it would come later and
    // replace "vm17".
    m.UpdateRoutingSetting({vm17, vm1}, b);
    EXPECT_EQ(b.voicemailGreeting.value.Get(), Text("vm17"));

    // Contact, number and operator targets.
    VekCallHandlingRoutingSettingEx contact;
    contact.kind = 5;
    contact.value = Text("c-1");
    contact.target = VekCallHandlingForwardTarget{};
    contact.target->externalContact = VekCallHandlingExternalContactTarget{Text("Ann"), {Text("555"), Text("777")}};
    m.UpdateRoutingSetting({contact}, b);
    EXPECT_EQ(b.externalExtensionId.Get(), Text("c-1"));
    // The id comes from the setting's value, the label from the target: the name with the first
    // number in parentheses. The second number is not shown.
    EXPECT_EQ(b.forwardText.Get(), "Ann (555)");

    VekCallHandlingRoutingSettingEx number;
    number.kind = 11;
    number.value = Text("2079460000");
    number.target = VekCallHandlingForwardTarget{};
    number.target->externalNumber = VekCallHandlingExternalNumberTarget{};
    number.target->externalNumber->country = VekCallHandlingPhoneNumberCountry{};
    number.target->externalNumber->country->countryCode = Text("44");
    VekCallHandlingRoutingSettingEx desc;
    desc.kind = 12;
    desc.value = Text("London");
    // The number is followed by its description, and the description ends up as the text shown.
    // The country code is taken from the target's country.
    m.UpdateRoutingSetting({number, desc}, b);
    EXPECT_EQ(b.externalPhoneNumber.Get(), Text("2079460000"));
    EXPECT_EQ(b.externalPhoneNumberCountryCode.Get(), Text("44"));
    EXPECT_EQ(b.forwardText.Get(), "London");

    VekCallHandlingRoutingSettingEx op;
    op.kind = 15;
    op.value = Text("op-2");
    op.target = VekCallHandlingForwardTarget{};
    // No level is sent here; the expected 26 is derived from target kind 3.
    op.target->targetKind = 3;
    m.UpdateRoutingSetting({op}, b);
    EXPECT_EQ(b.ivrExtensionId.Get(), Text("op-2"));
    EXPECT_EQ(b.ivrExtensionLevel.Get(), 26);

    // An empty target brings back the placeholder of the selected action.
    VekCallHandlingRoutingSettingEx empty;
    // This kind describes an external number, yet the placeholder follows the selected action,
    // which is still forward to extension from the Select above. The expected text is therefore
    // the one for an extension.
    empty.kind = 12;
    m.UpdateRoutingSetting({empty}, b);
    EXPECT_EQ(b.forwardText.Get(), "Select an extension");
    EXPECT_TRUE(b.saveForwardExtensionVisible.Get());
}

TEST_F(RoutingTest, WithoutTheApiASaveIsPendingButNothingIsSent) {
    Sip().SetCallHandlingSettingsAPI(nullptr);
    Model().RequestUpdateRoutingAction(kRoutingTypeBusinessBusy);
    // The type is recorded as pending even though there is no request id to go with it.
    EXPECT_EQ(Model().pendingRoutingType, 1u);
    EXPECT_TRUE(Model().pendingRoutingRequestId.IsEmpty());
    EXPECT_TRUE(Model().NotifyUpdateRoutingEx({}).IsEmpty());
}

TEST_F(RoutingTest, IntegerTexts) {
    // Starts with a text so that the check shows it is replaced and not appended to.
    Text out("kept");
    EXPECT_TRUE(Vek::Int64ToString(1234, out));
    EXPECT_EQ(out, Text("1234"));
    // The smallest value is written as a subtraction because 9223372036854775808 does not fit in
    // long long. It is the edge case for a conversion: negating it to print the digits would
    // overflow.
    EXPECT_TRUE(Vek::Int64ToString(-9223372036854775807LL - 1, out));
    EXPECT_EQ(out, Text("-9223372036854775808"));
}

}  // namespace
}  // namespace phone_tests

namespace phone_tests {
namespace {

// Adds a readable form of the library requests to the routing tools, so whole request sequences
// can be compared as lists of short texts.
class LibrariesTest : public RoutingTest {
protected:
    // (library type, routing type, categories) of each library request, in order.
    std::vector<std::string> LibraryRequests() {
        std::vector<std::string> out;
        for (const auto& r : Api().RequestsNamed("RequestAvailableLibraries")) {
            const auto p = *r.args.as<VekCallHandlingRequestAvailableLibrariesParam>();
            // A missing type shows as -1. Categories are joined without a separator, so "10" may
            // be the single category 10 or 1 followed by 0; the expected texts below have to be
            // read with that in mind.
            std::string text = std::to_string(p.libraryType.value_or(-1)) + "/" + std::to_string(p.routingType.value_or(-1)) + "/";
            for (int c : p.categories) text += std::to_string(c);
            out.push_back(text);
        }
        return out;
    }
};

TEST_F(LibrariesTest, EachCombinationRequestsItsLibraries) {
    // Each expected list starts with the library the selected action needs and ends with the
    // welcome library (6) of the four types. The first number matches the setting kind used in
    // saves, such as 7 for voicemail in closed unanswered. For voicemail, the last number is 6
    // without menu options, 8 for checking voicemail and 10 for both options.
    const struct {
        const char* why;
        std::function<void()> setUp;
        std::vector<std::string> requests;
    } cases[] = {
        {"both business types forward to voicemail: only type 2's",
         [&] {
             Select(kRoutingTypeBusinessUnanswered, kRoutingActionForwardToVoicemail);
             Select(kRoutingTypeBusinessBusy, kRoutingActionForwardToVoicemail);
         },
         {"9/2/6", "6/1/7", "6/2/7", "6/3/7", "6/4/7"}},
        {"busy type with both IVR options",
         [&] {
             Select(kRoutingTypeBusinessBusy, kRoutingActionForwardToVoicemail);
             Model().routingBusinessBusy.allowToCheckVoicemail.SetWithoutNotify(1);
             Model().routingBusinessBusy.allowToReachAnOperator.SetWithoutNotify(1);
         },
         {"1/1/10", "6/1/7", "6/2/7", "6/3/7", "6/4/7"}},
        {"closed hours, check voicemail only",
         [&] {
             Select(kRoutingTypeClosedUnanswered, kRoutingActionForwardToVoicemail);
             Model().routingClosedUnanswered.allowToCheckVoicemail.SetWithoutNotify(1);
         },
         {"7/4/8", "6/1/7", "6/2/7", "6/3/7", "6/4/7"}},
        {"forward to extension without the option",
         [&] {
             // With sipOptionBit26 off, the check-voicemail flag set below has no effect: library
             // 17 is requested with the plain category 6.
             Select(kRoutingTypeBusinessUnanswered, kRoutingActionForwardToExtension);
             Model().sipOptionBit26.SetWithoutNotify(false);
             Model().routingBusinessUnanswered.forwardExtCheckVoicemailOverPhone.SetWithoutNotify(1);
         },
         {"17/2/6", "6/1/7", "6/2/7", "6/3/7", "6/4/7"}},
        {"forward to extension with the option, reach an operator",
         [&] {
             // Here the option is left as Initialize set it. The request moves to library 20, and
             // category 9 stands for reaching an operator alone.
             Select(kRoutingTypeClosedBusy, kRoutingActionForwardToExtension);
             Model().routingClosedBusy.forwardExtConnectToOperator.SetWithoutNotify(1);
         },
         {"20/3/9", "6/1/7", "6/2/7", "6/3/7", "6/4/7"}},
        {"play a message", [&] { Select(kRoutingTypeClosedBusy, kRoutingActionPlayMessageThenDisconnect); },
         {"2/3/5", "6/1/7", "6/2/7", "6/3/7", "6/4/7"}},
    };
    for (const auto& c : cases) {
        // Each case gets a new model, so selections from the case before can't add requests. The
        // setup functions call Model() again for the same reason: a stored reference would point
        // to the released one.
        CPhoneSettingDataModel::ReleaseInstance();
        Model().Initialize();
        for (auto* b : {&Model().routingBusinessBusy, &Model().routingBusinessUnanswered, &Model().routingClosedBusy,
                        &Model().routingClosedUnanswered})
            b->actionIndex.SetWithoutNotify(-1);  // call waiting: no greeting library
        // Runs after the reset of the indexes, so just the types it selects ask for a greeting
        // library. Their requests are counted from the clear on the next line.
        c.setUp();
        Api().ClearRequests();
        Model().UpdateAvailableLibraries();
        EXPECT_EQ(LibraryRequests(), c.requests) << c.why;
    }
}

TEST_F(LibrariesTest, LibraryAnswersLandInTheirGreetingKeepingTheCurrentOne) {
    auto& b = Model().routingBusinessUnanswered;
    VekCallHandlingVoice current;
    current.fileId = Text("mine");
    b.voicemailGreeting.current = current;
    VekCallHandlingVoice other;
    other.fileId = Text("library-1");
    // Posts an answer for routing type 2, so whatever the library is, the voices belong to
    // business unanswered. A nonzero result makes it a failed answer.
    const auto answer = [&](int library, std::vector<VekCallHandlingVoice> voices, unsigned int result = 0) {
        Api().PostToListeners([=](auto& l) {
            l.OnRequestAvailableLibrariesDone("x", result, "", VekCallHandlingVoiceInfo{voices}, {library, 2, {}});
        });
        host.RunPending();
    };
    answer(9, {other});
    // The current greeting is missing from the answer, so it is put in front; otherwise the
    // selected greeting would vanish from the list.
    EXPECT_THAT(b.voicemailGreeting.voiceDtos.Get(), ElementsAre(current, other));
    answer(17, {other, current});
    // Library 17 fills the same greeting as 9. The current one is already in this answer, so the
    // order stays and no duplicate is added.
    EXPECT_THAT(b.voicemailGreeting.voiceDtos.Get(), ElementsAre(other, current));
    answer(2, {other});
    EXPECT_THAT(b.disconnectGreeting.voiceDtos.Get(), ElementsAre(other));
    answer(6, {current});
    EXPECT_THAT(b.voicemailWelcome.voiceDtos.Get(), ElementsAre(current));
    answer(2, {}, 5);  // a failed answer changes nothing
    EXPECT_THAT(b.disconnectGreeting.voiceDtos.Get(), ElementsAre(other));
}

TEST_F(LibrariesTest, AddedGreetingsBySourceAndPendingRequest) {
    auto& m = Model();
    auto& helper = Helper();
    Select(kRoutingTypeClosedBusy, kRoutingActionForwardToVoicemail);
    // Recreates the state of a running add request for type 3: the pending record, the flag and
    // the open dialog. The id is what the answer is compared with.
    const auto add = [&](const char* id, AddVoicemailSource source) {
        helper.pendingAddGreeting = {Text(id), 3, source, false};
        m.greetingAddPending = true;
        return m.PopupDialog(hui::kDialogAddGreeting, DialogData{1, 3});
    };
    // Requests are cleared before the answer is posted, so the checks afterwards see just what
    // this answer caused.
    const auto done = [&](const char* id, const char* fileId, unsigned int result = 0) {
        Api().ClearRequests();
        Api().PostToListeners([=](auto& l) { l.OnAddTtsLibraryDone(id, result, result ? "Too long" : "", fileId); });
        host.RunPending();
    };

    auto window = add("add-1", kAddVoicemailRoutingGreeting);
    done("add-1", "file-1");
    EXPECT_TRUE(window->IsClosed());
    EXPECT_FALSE(m.greetingAddPending.Get());
    ASSERT_EQ(Saves().size(), 1u);
    // A greeting added for the routing itself is saved at once with the new file id, and the
    // libraries are not asked for.
    EXPECT_EQ(Saves()[0].settings[0].value, Text("file-1"));
    EXPECT_THAT(LibraryRequests(), IsEmpty());

    // An older request's answer refreshes the libraries and leaves the newer dialog open.
    window = add("add-2", kAddVoicemailIvrMenu);
    done("add-1", "file-old");
    EXPECT_FALSE(window->IsClosed());
    EXPECT_TRUE(m.greetingAddPending.Get());
    EXPECT_FALSE(LibraryRequests().empty());
    done("add-2", "file-2");
    EXPECT_TRUE(window->IsClosed());
    // For the menu the new file is handed to the helper and no routing is saved; the menu's own
    // save carries the welcome file later.
    EXPECT_EQ(helper.ivrWelcomeFileId, Text("file-2"));
    EXPECT_TRUE(helper.ivrWelcomeAdded.Get());
    EXPECT_THAT(Saves(), IsEmpty());

    window = add("add-3", kAddVoicemailNone);
    // The upload answer follows the same path as the text one. On failure the file id is ignored,
    // the dialog stays open and the flag is cleared, so another try is possible.
    Api().PostToListeners([](auto& l) { l.OnUploadFileLibraryDone("add-3", 9, "Too long", "file-3"); });
    host.RunPending();
    EXPECT_EQ(helper.errorText.Get(), "Too long");
    EXPECT_FALSE(window->IsClosed());
    EXPECT_FALSE(m.greetingAddPending.Get());
    // Puts these helper fields back by hand so they can't carry over into a later test; the flag
    // is reset quietly to avoid waking its listeners.
    helper.pendingAddGreeting = {};
    helper.ivrWelcomeAdded.SetWithoutNotify(false);
}

TEST_F(LibrariesTest, LanguageAnswersKeepTheListOnFailure) {
    VekCallHandlingTtsLanguage en;
    en.code = Text("en-US");
    // The callbacks wait until RunPending below, so en and fr must outlive them. Each failure is
    // posted after a success and brings an empty list, which would wipe the stored one if it were
    // applied.
    Api().PostToListeners([&](auto& l) { l.OnRequestTtsLanguageDone("x", 0, "", {en}); });
    Api().PostToListeners([&](auto& l) { l.OnRequestTtsLanguageDone("y", 3, "failed", {}); });
    VekCallHandlingAudioLanguage fr;
    fr.code = Text("fr-FR");
    Api().PostToListeners([&](auto& l) { l.OnRequestAudioLanguagesDone("x", 0, "", {fr}); });
    Api().PostToListeners([&](auto& l) { l.OnRequestAudioLanguagesDone("y", 3, "failed", {}); });
    host.RunPending();
    EXPECT_THAT(Model().ttsLanguages.Get(), ElementsAre(en));
    EXPECT_THAT(Model().audioLanguages.Get(), ElementsAre(fr));
}

TEST_F(LibrariesTest, SearchRowsFiltersAndOnlyTheLatestSearch) {
    auto& m = Model();
    // Two searches in a row, as when someone keeps typing. Both are sent, and from then on the id
    // of the second decides which answer counts.
    m.QueryExtension(5, "fro", "caller-1");
    m.QueryExtension(5, "front", "caller-1");
    const auto sent = Api().RequestsNamed("SearchExtensionInfo");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(*sent[1].args.as<VekCallHandlingSearchExtensionParam>(),
              (VekCallHandlingSearchExtensionParam{5, 1, Text("front"), Text("caller-1")}));

    const auto record = [](const char* id, const char* name, std::optional<const char*> number,
                           std::optional<bool> groupFlag = std::nullopt) {
        VekCallHandlingExtensionRecord r;
        r.id = Text(id);
        r.name = Text(name);
        if (number) r.extensionNumber = Text(*number);
        if (groupFlag) r.group = VekCallHandlingExtensionGroup{Text("g"), Text("Sales"), *groupFlag, std::nullopt};
        return r;
    };
    VekCallHandlingExtensionInfo answer;
    auto blocked = record("x", "Blocked", "1");
    blocked.kind1 = 1;
    // Three of the five records must be dropped: "me" because it is the caller's own extension,
    // "x" because of its kind1, and "b" because its group flag is true. A record without a number
    // or group stays.
    answer.extensions = {record("me", "Me", "100", false), record("a", "Front Desk", "204", false), blocked,
                         record("b", "Other Group", "205", true), record("c", "No Number", std::nullopt)};
    answer.self = record("me", "Me", "100", false);
    // The older search's answer is dropped.
    Api().PostToListeners([=](auto& l) { l.OnSearchExtensionInfoDone(sent[0].id, 0, "", answer); });
    host.RunPending();
    EXPECT_THAT(m.extensionSearchResults.Get(), IsEmpty());
    Api().PostToListeners([=](auto& l) { l.OnSearchExtensionInfoDone(sent[1].id, 0, "", answer); });
    host.RunPending();
    // The second field joins number and group as "-Ext. 204, Sales" and is empty when the record
    // has neither.
    EXPECT_THAT(m.extensionSearchResults.Get(),
                ElementsAre(CPhoneSettingDataModel::OperatorExtension{"Front Desk", "-Ext. 204, Sales", "a", "204"},
                            CPhoneSettingDataModel::OperatorExtension{"No Number", "", "c", ""}));
    // The id is the current one, so the error is shown, but the two rows found before stay in
    // place.
    Api().PostToListeners([=](auto& l) { l.OnSearchExtensionInfoDone(sent[1].id, 4, "Directory offline", {}); });
    host.RunPending();
    EXPECT_EQ(m.extensionSearchResults.Get().size(), 2u);
    EXPECT_EQ(Helper().errorText.Get(), "Directory offline");

    m.QueryExternalExtension("ann", "caller-1");
    const auto contactSearch = Api().RequestsNamed("SearchExternalExtensionInfoEx").back();
    VekCallHandlingExternalExtensionInfoEx ann{Text("ann-1"), Text("Ann"), {Text("555"), Text("777")}};
    VekCallHandlingExternalExtensionInfoEx bob{Text("bob-1"), Text("Bob"), {}};
    Api().PostToListeners([=](auto& l) { l.OnSearchExternalExtensionInfoExDone(contactSearch.id, 0, "", {ann, bob}); });
    host.RunPending();
    // Contacts have their own result list. The first number goes into the label, and a contact
    // without numbers shows just the name, with no empty parentheses.
    EXPECT_THAT(m.externalContactSearchResults.Get(),
                ElementsAre(CPhoneSettingDataModel::OperatorExtension{"Ann (555)", "", "ann-1", ""},
                            CPhoneSettingDataModel::OperatorExtension{"Bob", "", "bob-1", ""}));
}

TEST_F(LibrariesTest, RoutingAnswersAskForTheLibraries) {
    // The answer holds no entries at all, yet it still makes the model ask for the libraries.
    Answer("req-build", 0, "", {}, false);
    EXPECT_EQ(LibraryRequests().size(), 4u);  // the welcome library of every type
}

}  // namespace
}  // namespace phone_tests
