// Two phone models in two simulated processes of the fake setting transfer:
// the host's in-process model in "main" and a relay model in "phone".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <hUI/mount.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/json_auto_converter.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_messages.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_service.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/helper/setting_panel_phone_audio_player.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_voicemail_view.h>
#include <vekbase/refused_input.h>

#include "../phone_model/phone_model_fixture.h"

namespace {

using halvo_sipcall_app::RoutingAction;
using phone_tests::Options;
using phone_tests::Text;

Json::Value ParseModelJson(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(json_auto::ParseText(text, v)) << text;
    return v;
}

// The player a test gives the relay model: it records what it is asked to play.
class RecordingPlayer final : public hui::ISettingPanelPhoneAudioPlayer {
public:
    // Addresses in the order StartPlay received them; a test compares the whole list, so an extra
    // playback shows as well as a missing one.
    std::vector<std::string> started;

    halvo_sipcall_app::SIPAudioFilePlayerStatus GetPlayerStatus() override { return {}; }
    unsigned int GetCurrentProgress() override { return 0; }
    unsigned int GetDuration() override { return 0; }
    // Only the address is recorded. No signal fires from here, so a playback counts as running
    // until the test calls End().
    void StartPlay(const Vek::CStringT<char>& address, unsigned int) override { started.push_back(address.str()); }
    // The host's player reports the end of the playback.
    void End() { terminated_(); }
    void StopPlay() override {}
    void PausePlay() override {}
    void ResumePlay() override {}
    void ChangePlayProgress(unsigned int) override {}
    StatusSignal& OnPlayStatus() override { return status_; }
    ProgressSignal& OnPlayProgressChanged() override { return progress_; }
    TerminatedSignal& OnPlayTerminated() override { return terminated_; }

private:
    StatusSignal status_;
    ProgressSignal progress_;
    TerminatedSignal terminated_;
};

// Holds both ends of the sync in one test process: the in-process model answers to the fake host,
// and the relay model reaches it only through messages of the fake transfer. A typical test
// changes one side, looks at what was sent, calls Deliver() and then looks at the other side.
class PhoneSyncModelTest : public phone_tests::PhoneModelTest {
protected:
    PhoneSyncModelTest() {
        // Set before Initialize(), so the model starts with call handling already on.
        Sip().SetFeatureOptions(Options({23}));  // call handling on
        main = &Model();
        main->Initialize();
    }
    // Releases the relay model while the base fixture and its fake host still stand.
    ~PhoneSyncModelTest() override { relay.reset(); }

    // Starts the sync in both processes, the host's model first.
    void StartBoth() {
        // The process name in force when a service starts stays with that service: messages sent
        // after the name is cleared are still recorded under "main" or "phone".
        Transfer().SetCurrentProcess("main");
        main->InitPhoneSyncService();
        Transfer().SetCurrentProcess("phone");
        relay = CPhoneSettingDataModel::CreateRelayModel();
        relay->InitPhoneSyncService();
        relay->Initialize();
        Transfer().SetCurrentProcess("");
        // Lets the start-up requests and answers run their course; both records are then cleared
        // so that a test sees only what it causes itself.
        host.RunPending();
        Transfer().ClearSentMessages();
        Api().ClearRequests();
    }

    // The relay's process has no phone services: what its model does there
    // cannot reach the host's cloud-phone module.
    template <class F>
    void InRelayProcess(F&& f) {
        // Both interfaces are taken away for the length of f and put back afterwards, so f must
        // return normally. Deliver() belongs after this call, not inside f, because the in-process
        // side needs these interfaces to act on what arrives.
        Sip().SetCallHandlingSettingsAPI(nullptr);
        Sip().SetFaxSetting(nullptr);
        f();
        Sip().SetCallHandlingSettingsAPI(&Api());
        Sip().SetFaxSetting(&Sip().Fax());
    }

    fake_host::SettingTransferService& Transfer() { return host.SettingTransfer(); }

    // Type-60 messages sent from a process since the last call, parsed.
    std::vector<Json::Value> SentFrom(const std::string& process) {
        // Filters the full record and leaves it in place, so two calls in a row return the same
        // messages; ClearSentMessages() is what starts a new stretch.
        std::vector<Json::Value> out;
        for (const auto& m : Transfer().SentMessages())
            if (m.type == 60 && m.process == process) out.push_back(ParseModelJson(m.payload));
        return out;
    }
    void Deliver() {
        // Sending only records and queues a message; the receiving side acts when the pending work
        // runs. A test can therefore check the sends before any reaction to them.
        host.RunPending();
    }
    // An event as the main process's service sends it.
    void SendFromMain(std::uint32_t code, const std::string& payload) {
        // Goes straight to the service and past the model, so a test can send codes and malformed
        // values the model would not send. An empty payload text travels as null.
        main->_phoneSyncService->SendEvent({static_cast<hui::PhoneSyncEvent>(code), payload.empty() ? Json::Value() : ParseModelJson(payload)});
        Deliver();
    }
    void SendFromRelay(std::uint32_t code, const std::string& payload) {
        relay->_phoneSyncService->SendEvent({static_cast<hui::PhoneSyncEvent>(code), payload.empty() ? Json::Value() : ParseModelJson(payload)});
        Deliver();
    }
    // Collects the routing saves the host was asked for, in order. A request whose argument is of
    // another type is passed over, as get_if gives null for it.
    std::vector<halvo_sipcall_app::VekCallHandlingRoutingEx> RoutingSaves() {
        std::vector<halvo_sipcall_app::VekCallHandlingRoutingEx> out;
        for (const auto& r : Api().Requests())
            if (r.name == "UpdateRoutingEx")
                if (const auto* routing = r.args.get_if<halvo_sipcall_app::VekCallHandlingRoutingEx>()) out.push_back(*routing);
        return out;
    }

    // Points at the model the base fixture hands out and does not own it, whereas relay owns its
    // model and is empty until StartBoth() or a test creates one.
    CPhoneSettingDataModel* main = nullptr;
    CPhoneSettingDataModel::RelayModel relay;
};

TEST_F(PhoneSyncModelTest, StartingTheSyncAsksOnceAndAnEmptyStoreAnswersWithAnEmptyList) {
    Transfer().SetCurrentProcess("main");
    main->InitPhoneSyncService();
    // Starting the sync sends one request for the peer's store, even with no peer there yet.
    EXPECT_EQ(SentFrom("main"), std::vector<Json::Value>{ParseModelJson(R"({"sync": true})")});
    Deliver();
    Transfer().SetCurrentProcess("phone");
    relay = CPhoneSettingDataModel::CreateRelayModel();
    // Drops main's own start-up request from the record, so that the only message from main below
    // is its answer to the relay.
    Transfer().ClearSentMessages();
    relay->InitPhoneSyncService();
    Transfer().SetCurrentProcess("");
    Deliver();
    EXPECT_EQ(SentFrom("phone"), std::vector<Json::Value>{ParseModelJson(R"({"sync": true})")});
    // A store with no entries still answers, with an empty list rather than with silence.
    EXPECT_EQ(SentFrom("main"), std::vector<Json::Value>{ParseModelJson(R"({"data": []})")});
}

TEST_F(PhoneSyncModelTest, TheRoleIsFixedAtConstruction) {
    StartBoth();
    EXPECT_TRUE(main->IsInProcessMode());
    EXPECT_FALSE(relay->IsInProcessMode());
    // A relay model is no listener of the host's cloud-phone module.
    Api().PostToListeners([](auto& l) { l.OnRequestCallOverflowPolicyDone(Text("x"), 0, Text(), halvo_sipcall_app::OverflowType(3)); });
    Deliver();
    EXPECT_EQ(static_cast<int>(main->overflowType.Get()), 3);
    // Unchanged after the delivery too, so the in-process side does not hand the type on by itself
    // when the host reports it.
    EXPECT_EQ(static_cast<int>(relay->overflowType.Get()), 0);
}

TEST_F(PhoneSyncModelTest, PublishingSendsTheWholeStoreOnlyWhenSomethingChanged) {
    StartBoth();
    // An empty country list is still new to the store, which has no entry for it yet, so it is
    // sent.
    main->OnRequestAllCountriesDone(Text("c"), 0, Text(), {});
    main->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessUnanswered);
    // Nothing changed since the call before, so this one sends nothing.
    main->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessUnanswered);
    auto sent = SentFrom("main");
    ASSERT_EQ(sent.size(), 2u) << "the countries, then the routing data once";
    Transfer().ClearSentMessages();

    main->routingBusinessUnanswered.forwardText = std::string("changed");
    main->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessUnanswered);
    sent = SentFrom("main");
    ASSERT_EQ(sent.size(), 1u);
    const Json::Value& data = sent[0]["data"];
    // Only the routing block changed, but the message carries every stored entry: key 1 for the
    // unanswered block and key 4 for the countries. The countries were stored first and yet come
    // second.
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0]["key"], Json::Value(1));
    EXPECT_EQ(data[0]["value"]["forwardText"], Json::Value("changed"));
    EXPECT_EQ(data[1]["key"], Json::Value(4));

    // Routing types without a data key publish nothing.
    Transfer().ClearSentMessages();
    main->SyncRoutingTypeData(halvo_sipcall_app::RoutingType(7));
    EXPECT_TRUE(SentFrom("main").empty());
}

TEST_F(PhoneSyncModelTest, AnUnchangedBlockIsSentAgainWhenThePeerChangedTheStoreBehindIt) {
    StartBoth();
    main->routingBusinessUnanswered.extensionId = Text("ext-7");
    main->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessUnanswered);
    Deliver();
    // The peer empties the id; an empty id leaves this side's block as it was,
    // so only the store holds the peer's value.
    InRelayProcess([&] {
        // The relay received "ext-7" with the delivery above; publishing the emptied id puts "" in
        // the store of both sides, while main's block keeps "ext-7".
        relay->routingBusinessUnanswered.extensionId = Text();
        relay->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessUnanswered);
    });
    Deliver();
    ASSERT_EQ(main->routingBusinessUnanswered.extensionId.Get(), Text("ext-7"));
    Transfer().ClearSentMessages();

    // The block is the same as at its last publish, but it is compared with the store, which now
    // holds the empty id. So it counts as changed and is sent.
    main->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessUnanswered);
    auto sent = SentFrom("main");
    ASSERT_EQ(sent.size(), 1u) << "the block differs from the store's";
    EXPECT_EQ(sent[0]["data"][0]["value"]["extensionId"], Json::Value("ext-7"));
    Transfer().ClearSentMessages();
    // The store holds "ext-7" again after the send above, so block and store agree and nothing
    // goes out.
    main->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessUnanswered);
    EXPECT_TRUE(SentFrom("main").empty());
}

TEST_F(PhoneSyncModelTest, APublishedForwardTargetAppearsInThePeer) {
    StartBoth();
    RoutingTypeData& mine = main->routingBusinessUnanswered;
    mine.extensionId = Text("ext-7");
    mine.extensionLevel = 5;
    mine.forwardText = std::string("Alice Ext. 7");
    halvo_sipcall_app::VekCallHandlingVoice voice;
    // Only three fields are set, leaving the address absent, so the checks below can tell an
    // absent text from an empty one after the trip.
    voice.label = Text("Default");
    voice.fileId = Text("f1");
    voice.current = true;
    mine.voicemailGreeting.voiceDtos = std::vector<halvo_sipcall_app::VekCallHandlingVoice>{voice};
    main->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessUnanswered);
    Deliver();
    // A reference into the relay's model, so the checks after the second delivery read its new
    // state.
    const RoutingTypeData& theirs = relay->routingBusinessUnanswered;
    EXPECT_EQ(theirs.extensionId.Get(), Text("ext-7"));
    EXPECT_EQ(theirs.extensionLevel.Get(), 5);
    EXPECT_EQ(theirs.forwardText.Get(), "Alice Ext. 7");
    ASSERT_EQ(theirs.voicemailGreeting.voiceDtos.Get().size(), 1u);
    // Empty texts come back absent; the current flag is always there.
    const auto& got = theirs.voicemailGreeting.voiceDtos.Get()[0];
    EXPECT_EQ(got.fileId, std::optional<Text>(Text("f1")));
    EXPECT_FALSE(got.url.has_value());
    EXPECT_EQ(got.current, std::optional<bool>(true));

    // An empty id leaves the peer's as it was; an empty text empties the peer's.
    mine.extensionId = Text();
    mine.forwardText = std::string();
    main->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessUnanswered);
    Deliver();
    EXPECT_EQ(theirs.extensionId.Get(), Text("ext-7"));
    EXPECT_EQ(theirs.forwardText.Get(), "");
    // Both sides had the same action index throughout; only a changed index would lead the
    // in-process side to save.
    EXPECT_TRUE(RoutingSaves().empty()) << "the same index runs no save";
}

TEST_F(PhoneSyncModelTest, ARelayActionChangeIsSavedByTheInProcessSideWithTheNewList) {
    StartBoth();
    RoutingTypeData& theirs = relay->routingBusinessBusy;
    // The relay's list differs from the host side's: its second action plays a message.
    ASSERT_EQ(main->routingBusinessBusy.GetSelectedRoutingAction(), halvo_sipcall_app::kRoutingActionCallWaiting);
    InRelayProcess([&] {
        // The list goes in before the index, so that index 1 already means the play-message action
        // when the choice is made.
        theirs.routingActions = std::vector<RoutingAction>{halvo_sipcall_app::kRoutingActionCallWaiting,
                                                           halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect};
        theirs.actionIndex = 1;
        // Setting the index alone would tell the peer a position but not the list it refers to;
        // publishing the block sends both.
        relay->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessBusy);
    });
    // Empties the record only; the relay's messages are still queued and take effect in the
    // delivery that follows.
    Transfer().ClearSentMessages();
    Deliver();
    const auto saves = RoutingSaves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].routingType, std::optional(halvo_sipcall_app::kRoutingTypeBusinessBusy));
    // Index 1 stands for this action in the relay's list, so the new list must already be in place
    // when the in-process side looks the action up. Had it used its old list, another action would
    // have been saved.
    EXPECT_EQ(saves[0].routingAction, std::optional(halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect));
    EXPECT_EQ(main->routingBusinessBusy.routingActions.Get(), theirs.routingActions.Get());
    EXPECT_TRUE(SentFrom("main").empty()) << "the save sends nothing back";
}

TEST_F(PhoneSyncModelTest, AForwardChoiceIsShownByThePeerWithoutASaveOrAnEcho) {
    Sip().SetFeatureOptions(Options({23}));
    main->overflowType = halvo_sipcall_app::OverflowType(1);  // forwarding to an extension is offered
    StartBoth();
    // Set by hand on both sides, so that both offer the same actions and one index means the same
    // action in each.
    relay->overflowType = halvo_sipcall_app::OverflowType(1);
    RoutingTypeData& mine = main->routingBusinessUnanswered;
    const auto& actions = mine.routingActions.Get();
    // The position is searched for, not written down, since the actions offered depend on the
    // overflow type.
    const auto at = std::find(actions.begin(), actions.end(), halvo_sipcall_app::kRoutingActionForwardToExtension);
    ASSERT_NE(at, actions.end());
    const int index = static_cast<int>(at - actions.begin());
    mine.actionIndex = index;
    // A forward choice sends the position alone, as event 10, without publishing the block. The 2
    // in it is the routing type of unanswered calls.
    EXPECT_EQ(SentFrom("main"), std::vector<Json::Value>{ParseModelJson(
                                    R"({"event": {"event": 10, "value": {"actionIndexRoutingType": 2, "actionIndex": )" +
                                    std::to_string(index) + "}}}")});
    Transfer().ClearSentMessages();
    Deliver();
    EXPECT_EQ(relay->routingBusinessUnanswered.actionIndex.Get(), index);
    EXPECT_TRUE(RoutingSaves().empty());
    EXPECT_TRUE(SentFrom("phone").empty());

    // A routing type outside 1 to 4 addresses the block of type 2.
    SendFromMain(10, R"({"actionIndexRoutingType": 7, "actionIndex": 0})");
    EXPECT_EQ(relay->routingBusinessUnanswered.actionIndex.Get(), 0);
    // Both members are needed.
    SendFromMain(10, R"({"actionIndex": 2})");
    EXPECT_EQ(relay->routingBusinessUnanswered.actionIndex.Get(), 0);
}

TEST_F(PhoneSyncModelTest, ThePeersRoutingChoiceReachesTheVoicemailSettingsOnScreen) {
    StartBoth();
    main->InitVoicemailGreetingPlocyAndOp();  // the action lists, as building the page reads them
    // Busy and unanswered both forward to voicemail: its settings show once.
    main->routingBusinessBusy.actionIndex.SetWithoutNotify(1);
    main->routingBusinessUnanswered.actionIndex.SetWithoutNotify(0);
    auto tree = hui::Mount(
        SettingVoicemailView(main->routingBusinessBusy.actionIndex, main->routingBusinessUnanswered.actionIndex, true));
    host.RunPending();
    // False both for a node that is hidden and for one that is not in the tree, so a check for
    // "not shown" accepts either.
    auto shown = [&](const std::string& id) {
        hui::Node* n = tree->FindById(id);
        return n && n->IsShown();
    };
    hui::Node* divider = tree->Root()->FindFirst([](const hui::Node& n) { return n.Kind() == "Divider"; });
    ASSERT_TRUE(divider);
    // With both types on voicemail the shared greeting appears once, under row 2, and row 1 stays
    // away.
    ASSERT_FALSE(shown("phone.routingOptions.1"));
    ASSERT_TRUE(tree->FindById("phone.routingOptions.2")->FindById("phone.greeting.play.Voicemail greeting")->IsShown());
    Transfer().ClearSentMessages();

    // The peer's user chooses disconnect for unanswered calls.
    SendFromRelay(10, R"({"actionIndexRoutingType": 2, "actionIndex": 2})");
    ASSERT_EQ(main->routingBusinessUnanswered.GetSelectedRoutingAction(), halvo_sipcall_app::kRoutingActionDisconnect);
    EXPECT_TRUE(shown("phone.routingOptions.1"));
    EXPECT_TRUE(divider->IsShown());
    EXPECT_FALSE(tree->FindById("phone.routingOptions.2")->FindById("phone.greeting.play.Voicemail greeting")->IsShown());
    EXPECT_TRUE(RoutingSaves().empty()) << "the peer saves its own choice";
    EXPECT_TRUE(SentFrom("main").empty());
    // Unmounted explicitly, while the model its views are bound to is still alive.
    tree.reset();
}

// The peer's user picks a forward; its dialog will save it. This side's row
// shows what the same choice made here shows, and saves nothing.
TEST_F(PhoneSyncModelTest, ThePeersForwardChoiceShowsItsPlaceholderWithoutASave) {
    // Set before the sync starts and set again on the relay afterwards, so that both sides list
    // the same actions; the assertion on the two lists guards this.
    main->overflowType = halvo_sipcall_app::OverflowType(1);  // every forward offered
    StartBoth();
    relay->overflowType = halvo_sipcall_app::OverflowType(1);
    RoutingTypeData& mine = main->routingBusinessUnanswered;
    RoutingTypeData& theirs = relay->routingBusinessUnanswered;
    ASSERT_EQ(theirs.routingActions.Get(), mine.routingActions.Get());
    // The host forwards unanswered calls to a contact.
    halvo_sipcall_app::VekCallHandlingRoutingSettingEx contact;
    contact.kind = 5;
    contact.value = Text("contact-1");
    contact.target = halvo_sipcall_app::VekCallHandlingForwardTarget{};
    contact.target->externalContact = halvo_sipcall_app::VekCallHandlingExternalContactTarget{Text("Front desk"), {}};
    halvo_sipcall_app::VekCallHandlingRoutingEx answer;
    answer.routingType = halvo_sipcall_app::kRoutingTypeBusinessUnanswered;
    answer.routingAction = halvo_sipcall_app::kRoutingActionForwardToExternalContact;
    answer.settings = {contact};
    // The host's answer reaches only the in-process model, which then shows the saved contact by
    // name and offers no save button.
    Api().PostToListeners([answer](auto& l) { l.OnRequestRoutingExDone("req-build", 0, {}, {answer}); });
    host.RunPending();
    auto tree = hui::Mount(SettingVoicemailView(main->routingBusinessBusy.actionIndex, mine.actionIndex, true));
    host.RunPending();
    hui::Node* row = tree->FindById("phone.routingOptions.2");
    ASSERT_TRUE(row);
    hui::Node* text = row->FindById("phone.forward.text");
    hui::Node* save = row->FindById("phone.forward.save.2");
    ASSERT_TRUE(text && save);
    ASSERT_EQ(text->Text(), "Front desk");
    ASSERT_FALSE(save->IsShown());
    // Forgets the requests and messages of the set-up, so that the final checks speak only of the
    // peer's two choices.
    Api().ClearRequests();
    Transfer().ClearSentMessages();

    // The order matters: the block already forwards to a contact at the start. After the extension
    // step the contact action is a change again, and the row must show the placeholder, not the
    // earlier "Front desk".
    const struct {
        RoutingAction action;
        const char* placeholder;
    } cases[] = {{halvo_sipcall_app::kRoutingActionForwardToExtension, "Select an extension"},
                 {halvo_sipcall_app::kRoutingActionForwardToExternalContact, "Select a contact"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placeholder);
        const auto& actions = theirs.routingActions.Get();
        // Found in the relay's list and valid for main only because the two lists are equal. An
        // action that is not offered would give the list's size, and the check of main's selected
        // action would fail.
        const int index = static_cast<int>(std::find(actions.begin(), actions.end(), c.action) - actions.begin());
        InRelayProcess([&] { theirs.actionIndex = index; });
        Deliver();
        // The choice arrives as a position, so this confirms that both sides read it as the same
        // action before the row's texts are looked at.
        ASSERT_EQ(mine.GetSelectedRoutingAction(), c.action);
        EXPECT_EQ(text->Text(), c.placeholder);
        EXPECT_TRUE(save->IsShown());
        EXPECT_FALSE(save->IsEnabled()) << "no target yet";
    }
    EXPECT_TRUE(RoutingSaves().empty()) << "the peer's dialog saves the choice";
    EXPECT_TRUE(SentFrom("main").empty()) << "nothing goes back";
    tree.reset();
}

TEST_F(PhoneSyncModelTest, EventsActOnlyOnTheSideTheyBelongTo) {
    StartBoth();
    auto* helper = &Helper();
    // 6: the add-greeting source, on the in-process side only.
    SendFromMain(6, R"({"addVoicemailSource": 2})");
    EXPECT_EQ(helper->addVoicemailSource.Get(), kAddVoicemailNone) << "the relay ignores 6";
    SendFromRelay(6, R"({})");
    EXPECT_EQ(helper->addVoicemailSource.Get(), kAddVoicemailNone) << "6 needs its member";
    SendFromRelay(6, R"({"addVoicemailSource": 2})");
    // The same payload that the relay ignored takes effect on the in-process side.
    EXPECT_EQ(helper->addVoicemailSource.Get(), kAddVoicemailIvrMenu);
    // 8: the overflow type, on the relay side only.
    SendFromRelay(8, R"({"callOverflowType": 3})");
    EXPECT_EQ(static_cast<int>(main->overflowType.Get()), 0);
    SendFromMain(8, R"({})");
    EXPECT_EQ(static_cast<int>(relay->overflowType.Get()), 0);
    SendFromMain(8, R"({"callOverflowType": 3})");
    EXPECT_EQ(static_cast<int>(relay->overflowType.Get()), 3);
    // 11 and codes without a receiver change nothing and send nothing.
    Transfer().ClearSentMessages();
    for (std::uint32_t code : {11u, 0u, 1u, 12u}) {
        // Every code is sent with a complete device choice, the form the relay itself uses for 11,
        // so it is not for want of a member that nothing happens.
        SendFromRelay(code, R"({"deviceType": 0, "deviceId": "spk", "deviceName": "Speaker"})");
        EXPECT_EQ(RequestNames(), std::vector<std::string>{}) << code;
    }
    EXPECT_TRUE(SentFrom("main").empty());
}

TEST_F(PhoneSyncModelTest, AMemberOfAnotherTypeLeavesEverythingUnchanged) {
    StartBoth();
    // Each payload has a member of the wrong JSON type, or is an array where an object is needed.
    // Nothing is converted: "1" is not taken as 1, 2.5 is not cut to 2, and 1 is not taken as
    // true.
    const struct {
        std::uint32_t code;
        const char* payload;
    } cases[] = {
        {10, R"({"actionIndexRoutingType": 2, "actionIndex": "1"})"},
        {10, R"({"actionIndexRoutingType": 2.5, "actionIndex": 1})"},
        {8, R"({"callOverflowType": true})"},
        {6, R"({"addVoicemailSource": "2"})"},
        {2, R"({"fileId": "f", "customRoutingType": "", "routingType": "1"})"},
        {2, R"({"fileId": 5, "routingType": 1})"},
        {9, R"({"ivrRoutingType": 1, "ivrConnectToOperator": 1})"},
        {9, R"([1, 2])"},
        {4, R"({"moveFaxValue": "yes", "moveFaxVisible": true})"},
        {3, R"({"url": 7})"},
    };
    Sip().Fax().SeedOption("fax.movefaxinphone", false);
    for (const auto& c : cases) {
        // Sent in both directions because the side that acts differs by event; one direction alone
        // would leave some rows untested.
        SendFromMain(c.code, c.payload);
        SendFromRelay(c.code, c.payload);
        // The state is checked after every row, so a payload that slips through is named in the
        // failure instead of being hidden by a later one.
        EXPECT_EQ(relay->routingBusinessUnanswered.actionIndex.Get(), 0) << c.payload;
        EXPECT_EQ(main->routingBusinessUnanswered.actionIndex.Get(), 0) << c.payload;
        EXPECT_EQ(static_cast<int>(relay->overflowType.Get()), 0) << c.payload;
        EXPECT_EQ(Helper().addVoicemailSource.Get(), kAddVoicemailNone) << c.payload;
        EXPECT_TRUE(Api().Requests().empty()) << c.payload;
        EXPECT_TRUE(Sip().Fax().Writes().empty()) << c.payload;
        EXPECT_EQ(main->_curPlayType, CPhoneSettingDataModel::kPlayNone) << c.payload;
    }
}

TEST_F(PhoneSyncModelTest, TheRelaySideAsksItsPeerForWhatTheHostServes) {
    Sip().Fax().SeedOption("fax.movefaxinphone", true);
    StartBoth();
    // Building the relay's page asks the peer for the fax option instead of the host.
    main->faxTabItem.SetCheckedWithoutNotify(true);
    InRelayProcess([&] { relay->initializeState(); });
    // Event 5 has no members to carry, so its value travels as null.
    EXPECT_EQ(SentFrom("phone"), std::vector<Json::Value>{ParseModelJson(R"({"event": {"event": 5, "value": null}})")});
    Deliver();
    EXPECT_FALSE(main->faxTabItem.value.Get()) << "the in-process side read the option";

    // The overflow policy, the add-greeting source and the device choice go to the peer too.
    Transfer().ClearSentMessages();
    // Three calls that the in-process side would handle itself; from the relay each one becomes an
    // event, and the order of the calls is kept.
    InRelayProcess([&] {
        relay->NotifyRequestCallOverflowPolicy();
        SetAddVoicemailSource(kAddVoicemailDisconnectGreeting, *relay);
        relay->SendIpcEventSyncPhoneAudioDeviceSelection(halvo_sipcall_app::SSB_MC_DEVICE_RINGER, Text("r1"), Text("Bell"));
    });
    EXPECT_EQ(SentFrom("phone"),
              (std::vector<Json::Value>{
                  ParseModelJson(R"({"event": {"event": 7, "value": null}})"),
                  ParseModelJson(R"({"event": {"event": 6, "value": {"addVoicemailSource": 3}}})"),
                  ParseModelJson(R"({"event": {"event": 11, "value": {"deviceType": 2, "deviceId": "r1", "deviceName": "Bell"}}})")}));
    Deliver();
    // Of the three events only the policy question leads to a request to the host.
    EXPECT_EQ(RequestNames(), std::vector<std::string>{"RequestCallOverflowPolicy"});

    // The in-process side asks the host itself and tells the peer nothing.
    Transfer().ClearSentMessages();
    // The record still holds the request made for the relay; without clearing it, the check below
    // would find two.
    Api().ClearRequests();
    // The same three calls as on the relay, now on the in-process model: one host request and no
    // event.
    main->NotifyRequestCallOverflowPolicy();
    SetAddVoicemailSource(kAddVoicemailRoutingGreeting, *main);
    main->SendIpcEventSyncPhoneAudioDeviceSelection(halvo_sipcall_app::SSB_MC_DEVICE_SPEAKER, Text("s"), Text("S"));
    EXPECT_TRUE(SentFrom("main").empty());
    EXPECT_EQ(RequestNames(), std::vector<std::string>{"RequestCallOverflowPolicy"});
}

TEST_F(PhoneSyncModelTest, AGreetingTheRelayAsksForIsFetchedByItsPeerAndPlayedWhereItWasAsked) {
    StartBoth();
    auto player = std::make_shared<RecordingPlayer>();
    // Only the relay gets a recording player, because the greeting has to sound on the side that
    // asked for it.
    relay->SetPhoneAudioPlayer(player);
    InRelayProcess([&] {
        relay->SendIpcEventReqeustPlayGreeting(halvo_sipcall_app::kRoutingTypeClosedBusy, Text("file-9"), Text("custom"));
    });
    // This play type marks a request as open; the address that comes back later is played only
    // while it is set.
    EXPECT_EQ(relay->_curPlayType, CPhoneSettingDataModel::kPlayPeerGreeting);
    EXPECT_EQ(SentFrom("phone"), std::vector<Json::Value>{ParseModelJson(
                                     R"({"event": {"event": 2, "value": {"fileId": "file-9", "customRoutingType": "custom",
                                        "routingType": 3}}})")});
    Transfer().ClearSentMessages();
    Deliver();

    const auto asked = Api().RequestsNamed("RequestPlayUrl");
    ASSERT_EQ(asked.size(), 1u);
    // A missing or differently typed argument gives an empty request, so the field checks below
    // fail instead of the test reading something that is not there.
    const auto request = asked[0].args.value_or(halvo_sipcall_app::VekCallHandlingPlayRequest{});
    EXPECT_EQ(request.kind, std::optional<std::int32_t>(2));
    EXPECT_EQ(request.fileId, std::optional<Text>(Text("file-9")));
    EXPECT_EQ(request.customRoutingType, std::optional<Text>(Text("custom")));
    // The in-process side takes the same play type while it fetches for its peer, which lets it
    // tell this answer from one for a greeting it wants to play itself.
    EXPECT_EQ(main->_curPlayType, CPhoneSettingDataModel::kPlayPeerGreeting);

    // The answer has to carry the id of this request to be matched with it.
    const Text id = asked[0].id;
    Api().PostToListeners([id](auto& l) { l.OnRequestPlayUrlDone(id, 0, Text(), Text("https://files.example/g9")); });
    Deliver();
    // Fetching for the peer is finished once the address is sent on; nothing is left to play here,
    // so the type returns to none.
    EXPECT_EQ(main->_curPlayType, CPhoneSettingDataModel::kPlayNone);
    EXPECT_EQ(SentFrom("main"), std::vector<Json::Value>{ParseModelJson(
                                    R"({"event": {"event": 3, "value": {"url": "https://files.example/g9"}}})")});
    EXPECT_EQ(player->started, std::vector<std::string>{"https://files.example/g9"});

    // A failed fetch hands nothing back.
    Transfer().ClearSentMessages();
    InRelayProcess([&] {
        relay->SendIpcEventReqeustPlayGreeting(halvo_sipcall_app::kRoutingTypeClosedBusy, Text("file-9"), Text());
    });
    Deliver();
    // The record still contains the first request, so the last entry is the new one.
    const Text second = Api().RequestsNamed("RequestPlayUrl").back().id;
    // Result 1 stands for failure here, in contrast to the 0 above, and comes with an empty
    // address. No event 3 may follow from it.
    Api().PostToListeners([second](auto& l) { l.OnRequestPlayUrlDone(second, 1, Text("no greeting"), Text()); });
    Deliver();
    EXPECT_TRUE(SentFrom("main").empty());
    EXPECT_EQ(player->started.size(), 1u);
}

TEST_F(PhoneSyncModelTest, TheCountryListFollowsTheHostsAnswer) {
    StartBoth();
    halvo_sipcall_app::VekCallHandlingPhoneNumberCountry norway;
    norway.name = Text("Norway");
    norway.isoCode = Text("NO");
    // Calls the listener method directly, as if the host had answered. The model publishes the
    // list by itself, without a separate sync call.
    main->OnRequestAllCountriesDone(Text("c"), 0, Text(), {norway});
    Deliver();
    ASSERT_EQ(relay->phoneNumberCountries.Get().size(), 1u);
    const auto& got = relay->phoneNumberCountries.Get()[0];
    EXPECT_EQ(got.name, std::optional<Text>(Text("Norway")));
    // The code was never set, travels as an empty string and comes back absent; the number has no
    // empty form in the message, so it comes back as 0.
    EXPECT_FALSE(got.countryCode.has_value());
    EXPECT_EQ(got.callOutSupported, std::optional<std::int32_t>(0));
}

TEST_F(PhoneSyncModelTest, AValueThatDoesNotReadCompletelyIsNotApplied) {
    StartBoth();
    // Values that differ from the defaults, so that a block reset to its starting state would be
    // noticed as well as one that took the peer's values.
    relay->routingBusinessBusy.forwardText = std::string("kept");
    relay->routingBusinessBusy.actionIndex.SetWithoutNotify(1);
    RoutingTypeDataIPCMessage full;
    // This text is well formed in the first two payloads, so a model that applied fields one by
    // one would show it in place of "kept".
    full.forwardText = "from the peer";
    Json::Value missing = full.ToJson();
    missing.removeMember("actionIndex");
    Json::Value mistyped = full.ToJson();
    mistyped["extensionId"] = 5;
    // Four ways to be incomplete: one member missing, one of another type, null, and an object
    // without members. All of them have to leave the whole block alone.
    for (const Json::Value& value : {missing, mistyped, Json::Value(), Json::Value(Json::objectValue)}) {
        hui::PhoneSyncServiceData d;
        // Key 0 is the block for busy calls, the one given its own values above.
        d.key = 0;
        d.value = value;
        main->_phoneSyncService->SetData(d);
        Deliver();
        EXPECT_EQ(relay->routingBusinessBusy.forwardText.Get(), "kept") << value.toStyledString();
        EXPECT_EQ(relay->routingBusinessBusy.actionIndex.Get(), 1);
    }
    Json::Value countries = ParseModelJson(R"({"countries": [{"name": "a"}, {"name": 5}]})");
    // Reading this list keeps "a" before it fails at the number, so the empty result shows that
    // the model looks at whether reading succeeded before it takes any country.
    main->_phoneSyncService->SetData({4, countries});
    Deliver();
    EXPECT_TRUE(relay->phoneNumberCountries.Get().empty());
}

TEST_F(PhoneSyncModelTest, AGoneModelHearsNothingAndItsServiceStillAnswers) {
    StartBoth();
    relay->routingBusinessBusy.forwardText = std::string("relay");
    relay->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessBusy);
    // Fetched while the model is there to ask; the service is not destroyed with the model and is
    // used after it.
    auto* service = relay->_phoneSyncService;
    Deliver();
    relay.reset();
    // This update arrives when the relay model no longer exists, so it must not reach the model,
    // while the service still stores it.
    main->routingBusinessBusy.forwardText = std::string("main");
    main->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessBusy);
    Deliver();
    // Stops the test if there is no entry for key 0, since the next line reads the optional's
    // content.
    ASSERT_TRUE(service->GetData(0).has_value());
    EXPECT_EQ((*service->GetData(0))["forwardText"], Json::Value("main"));
}

// A peer's greeting address (event 3) plays only as the answer to this side's
// own request, once, and only from the web.
TEST_F(PhoneSyncModelTest, APeersGreetingAddressPlaysOnlyWhenAskedForAndOnlyFromTheWeb) {
    StartBoth();
    auto player = std::make_shared<RecordingPlayer>();
    relay->SetPhoneAudioPlayer(player);
    // Besides local paths and other schemes, the list has an https address that contains a control
    // character and a file scheme in capitals, so checking only how the address begins, or only
    // lower case, would not be enough.
    const char* const notWeb[] = {"/etc/passwd", "file:///etc/passwd", "../../x.wav", "javascript:alert(1)",
                                  "https://files.example/g\x01", "FILE://host/share/a.wav"};
    // Sends event 3 without any fetch behind it, so the test decides freely which address arrives
    // and when.
    auto peerSends = [&](const std::string& url) {
        Json::Value payload(Json::objectValue);
        payload["url"] = url;
        main->_phoneSyncService->SendEvent({hui::PhoneSyncEvent::kRequestPlayGreetingDone, payload});
        Deliver();
    };
    auto ask = [&] {
        // The in-process side does ask the host for an address here, but the test never lets the
        // host answer. Only peerSends can therefore end the request.
        InRelayProcess([&] {
            relay->SendIpcEventReqeustPlayGreeting(halvo_sipcall_app::kRoutingTypeClosedBusy, Text("file-9"), Text());
        });
        Deliver();
    };

    // Nobody asked: not even a web address plays.
    peerSends("https://files.example/unasked");
    for (const char* url : notWeb) peerSends(url);
    EXPECT_TRUE(player->started.empty());

    const logging::RefusedInput unasked{"phone sync", "a greeting address nobody asked for"};
    // Seven addresses were refused up to here; the last one is compared, and its reason is the
    // missing request, not the kind of address.
    EXPECT_EQ(host.RefusedInputs().back(), unasked);

    // Asked: every address that is not http(s) is refused, and the request stays open for the real answer.
    ask();
    for (const char* url : notWeb) {
        // Cleared for each address, so that the comparison finds exactly one refusal. Its reason
        // also shows that the request is still open, as otherwise it would be "nobody asked for".
        host.ClearRefusedInputs();
        peerSends(url);
        EXPECT_EQ(host.RefusedInputs(), (std::vector<logging::RefusedInput>{
                                            {"phone sync", "a greeting address that is not http(s)"}}))
            << url;
    }
    EXPECT_TRUE(player->started.empty());
    peerSends("https://files.example/g9");
    EXPECT_EQ(player->started, std::vector<std::string>{"https://files.example/g9"});
    // The address before this one used up the request, so even a web address is now unasked.
    peerSends("https://files.example/again");
    EXPECT_EQ(player->started.size(), 1u) << "one request, one playback";

    // After the playback ends, the type is back to none and nothing plays unasked.
    player->End();
    EXPECT_EQ(relay->_curPlayType, CPhoneSettingDataModel::kPlayNone);
    peerSends("https://files.example/after");
    for (const char* url : notWeb) peerSends(url);
    EXPECT_EQ(player->started.size(), 1u);

    // Asked again and stopped before the answer: the late answer plays nothing.
    ask();
    // Stopping also withdraws the open request, so an answer already on its way finds nobody
    // waiting.
    relay->StopPlayUrl();
    peerSends("https://files.example/late");
    EXPECT_EQ(player->started.size(), 1u);
}

TEST_F(PhoneSyncModelTest, AnUnknownRoutingTypeFromThePeerSavesNothing) {
    StartBoth();
    // The values just outside 1 to 4, a negative one, and 4294967289, which is -7 as an unsigned
    // 32-bit number (4294967296 - 7).
    const char* const unknown[] = {"-7", "0", "5", "4294967289"};
    for (const char* type : unknown) {
        host.ClearRefusedInputs();
        SendFromRelay(9, std::string(R"({"ivrRoutingType": )") + type +
                             R"(, "ivrConnectToOperator": true, "ivrAllowToCheckVoicemail": true,
                                 "ivrExtensionValue": "ext", "ivrVoicemailValue": "vm"})");
        EXPECT_FALSE(host.RefusedInputs().empty()) << type;
        // This number does not fit a signed 32-bit integer and can be refused before its routing
        // type is looked at, so only the fact of a refusal is checked for it, not the reason.
        if (std::string(type) != "4294967289") {
            EXPECT_EQ(host.RefusedInputs().back(),
                      (logging::RefusedInput{"phone sync", "a menu option of an unknown routing type"}))
                << type;
        }
        // An unknown type in event 10 may still move what is shown, but it must not lead to a
        // save.
        SendFromRelay(10, std::string(R"({"actionIndexRoutingType": )") + type + R"(, "actionIndex": 1})");
        EXPECT_TRUE(RoutingSaves().empty()) << type;
    }
    // What an unknown type shows stays the model's fallback, the block of type 2.
    EXPECT_EQ(main->routingBusinessUnanswered.actionIndex.Get(), 1);
    // A defined type still saves.
    SendFromRelay(9, R"({"ivrRoutingType": 3, "ivrConnectToOperator": true})");
    const auto saves = RoutingSaves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].routingType, std::optional(halvo_sipcall_app::kRoutingTypeClosedBusy));
}

}  // namespace
