// Call handling on the phone page: the routing actions' labels, the routing
// option view's rows, the greeting picker, the forward row, the voicemail
// view and the voicemail section, mounted on the fake host.
#include <gmock/gmock.h>

#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_routing_actions.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_forward_view.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_greeting_dropdown_view.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_sections.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_routing_option_view.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_voicemail_view.h>

#include "phone_page_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace halvo_sipcall_app;
using Voice = VekCallHandlingVoice;

// A missing argument leaves the field unset, which is different from an empty text. The picker and
// the play request both treat an unset label, id or address as a case of its own.
Voice MakeVoice(std::optional<std::string> label, std::optional<std::string> fileId,
                std::optional<std::string> url = std::nullopt, std::optional<std::string> playFileId = std::nullopt) {
    Voice v;
    if (label) v.label = Text(*label);
    if (fileId) v.fileId = Text(*fileId);
    if (url) v.url = Text(*url);
    if (playFileId) v.playFileId = Text(*playFileId);
    return v;
}

// The forward target as the host lists it in its confirmation of a save.
VekCallHandlingRoutingSettingEx ConfirmedTarget(RoutingAction action, const std::string& name) {
    // The setting's kind depends on the action: 3 for an extension, 5 for a contact and 12 for
    // anything else. For a number the name travels in the value, and the target is attached with
    // neither of its members filled.
    VekCallHandlingRoutingSettingEx s;
    VekCallHandlingForwardTarget target;
    if (action == kRoutingActionForwardToExtension) {
        s.kind = 3;
        target.extension = VekCallHandlingExtensionTarget{Text("ext-7"), 7, 1, Text(name)};
    } else if (action == kRoutingActionForwardToExternalContact) {
        s.kind = 5;
        s.value = Text("contact-1");
        target.externalContact = VekCallHandlingExternalContactTarget{Text(name), {}};
    } else {
        s.kind = 12;
        s.value = Text(name);
    }
    s.target = target;
    return s;
}

// Tests put the model into a chosen state quietly, mount one view on it and then change states to
// see what follows. The model outlives the views, so state set up in one step is still there for
// the next mount.
class CallHandlingTest : public PhonePageTest {
protected:
    // Every forwarding action offered, so the lists the model rebuilds when
    // a dialog opens are the ones the tests give.
    CallHandlingTest() {
        // The overflow type is set before Initialize so that the lists are built with forwarding
        // in them. The requests that Initialize sends are dropped, which lets the tests count
        // their own from zero.
        Model().overflowType.SetWithoutNotify(OverflowType(1));
        Model().Initialize();
        Api().ClearRequests();
    }
    // The block of a routing type with its actions, the selected one set quietly.
    RoutingTypeData& Block(RoutingType type, std::vector<RoutingAction> actions, RoutingAction selected) {
        // The index is the position of the selected action in the given list. An action that is
        // not in it yields the list's size, an index outside it, so pass one that is there. The
        // reference points into the model and stays good after later calls for the same type.
        RoutingTypeData& b = Model().GetRoutingTypeData(type);
        b.routingActions.SetWithoutNotify(actions);
        const auto it = std::find(actions.begin(), actions.end(), selected);
        b.actionIndex.SetWithoutNotify(static_cast<int>(it - actions.begin()));
        return b;
    }
    template <class V>
    void MountView(V view) {
        // The new tree is built before the assignment destroys the old one. Tests that change
        // states quietly between mounts reset the tree first, so that no old view reacts.
        tree = hui::Mount(view);
        host.RunPending();
    }
    // A node that is absent and one that is hidden both count as not shown, so the tests do not
    // depend on which of the two a view uses.
    bool ShownNode(const std::string& id) {
        auto* n = tree->FindById(id);
        return n && n->IsShown();
    }
    bool TextShown(const std::string& text) {
        auto* n = tree->FindByText(text);
        return n && n->IsShown();
    }
    // Arguments are type-erased in the fake's record. One of another type would appear as an empty
    // request, so the count still equals the number of calls.
    std::vector<VekCallHandlingPlayRequest> PlayRequests() {
        std::vector<VekCallHandlingPlayRequest> out;
        for (const auto& r : Api().RequestsNamed("RequestPlayUrl"))
            out.push_back(r.args.value_or(VekCallHandlingPlayRequest{}));
        return out;
    }
};

// The order matters, because tests select by number: index 0 is call waiting and index 1 is
// voicemail.
const std::vector<RoutingAction> kBusyActions = {kRoutingActionCallWaiting, kRoutingActionForwardToVoicemail,
                                                 kRoutingActionPlayMessageThenDisconnect, kRoutingActionPlayBusySignal,
                                                 kRoutingActionForwardToExtension,
                                                 kRoutingActionForwardToExternalContact,
                                                 kRoutingActionForwardToExternalNumber};
// Here voicemail is index 0, the message 1, disconnect 2, and the three forwards are 3 to 5. Tests
// that step through the indexes rely on this.
const std::vector<RoutingAction> kUnansweredActions = {
    kRoutingActionForwardToVoicemail, kRoutingActionPlayMessageThenDisconnect, kRoutingActionDisconnect,
    kRoutingActionForwardToExtension, kRoutingActionForwardToExternalContact, kRoutingActionForwardToExternalNumber};

// Labels are checked directly first, then as the options of both drop-downs. The last step
// replaces a list under a mounted view, which has to refresh without being built again.
TEST_F(CallHandlingTest, EveryActionHasItsLabelAndTheDropDownsFollowTheLists) {
    const std::vector<std::pair<RoutingAction, std::string>> labels = {
        {kRoutingActionCallWaiting, "Call waiting"},
        {kRoutingActionForwardToVoicemail, "Forward to voicemail"},
        {kRoutingActionPlayMessageThenDisconnect, "Play a message, then disconnect"},
        {kRoutingActionPlayBusySignal, "Play a busy signal"},
        {kRoutingActionDisconnect, "Disconnect"},
        {kRoutingActionForwardToExtension, "Forward to another extension"},
        {kRoutingActionForwardToExternalContact, "Forward to an external contact"},
        {kRoutingActionForwardToExternalNumber, "Forward to an external number"}};
    for (const auto& [action, text] : labels) EXPECT_EQ(RoutingActionLabel(action), text) << action;

    auto& busy = Block(kRoutingTypeBusinessBusy, {kRoutingActionCallWaiting, kRoutingActionPlayBusySignal},
                       kRoutingActionCallWaiting);
    Block(kRoutingTypeBusinessUnanswered, {kRoutingActionDisconnect}, kRoutingActionDisconnect);
    SettingVoicemailView view(busy.actionIndex, Model().routingBusinessUnanswered.actionIndex, true);
    MountView(view);
    auto options = [&](const std::string& id) {
        return tree->FindById(id)->FindByKind("Dropdown")->PropOr(hui::props::kOptions, std::vector<std::string>());
    };
    EXPECT_THAT(options("setting.item.PhoneRoutingAction1"), ElementsAre("Call waiting", "Play a busy signal"));
    EXPECT_THAT(options("setting.item.PhoneRoutingAction2"), ElementsAre("Disconnect"));
    busy.routingActions.Set({kRoutingActionCallWaiting, kRoutingActionForwardToExternalNumber});
    EXPECT_THAT(options("setting.item.PhoneRoutingAction1"), ElementsAre("Call waiting", "Forward to an external number"));
}

// Each case is a full combination at build time; the steps after the loop check the same rules on
// a live view. Pending means that saveForwardExtensionVisible is set, which stands for a choice
// not yet saved.
TEST_F(CallHandlingTest, TheOptionRowsFollowActionOverflowSavePendingAndTheMenuFlag) {
    struct Case {
        RoutingAction action;
        int overflow;
        bool pending;
        bool menuFlag;
        bool forward, disconnect, voicemail, menu;
    };
    // Reading the extension rows: overflow 0 hides greeting and menu; overflow 1 shows the
    // greeting, and the menu as well if the flag is on. In the last row the pending save hides the
    // greeting at build but leaves the menu, unlike a later change of the state, which hides both.
    const std::vector<Case> cases = {
        {kRoutingActionForwardToVoicemail, 0, false, false, false, false, true, true},
        {kRoutingActionPlayMessageThenDisconnect, 1, false, true, false, true, false, false},
        {kRoutingActionDisconnect, 1, false, true, false, false, false, false},
        {kRoutingActionForwardToExternalContact, 1, false, true, true, false, false, false},
        {kRoutingActionForwardToExternalNumber, 1, false, true, true, false, false, false},
        {kRoutingActionForwardToExtension, 0, false, true, true, false, false, false},
        {kRoutingActionForwardToExtension, 1, false, true, true, false, true, true},
        {kRoutingActionForwardToExtension, 1, false, false, true, false, true, false},
        {kRoutingActionForwardToExtension, 1, true, true, true, false, false, true},  // rule A at build
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " overflow " << c.overflow << " pending " << c.pending
                                        << " flag " << c.menuFlag);
        // The old view goes before the quiet writes, so each case tests what a new view builds
        // from the state and not what an old one updates to.
        tree.reset();
        auto& b = Block(kRoutingTypeBusinessUnanswered, kUnansweredActions, c.action);
        b.overflowPlayCalleeVmGreeting.SetWithoutNotify(c.overflow);
        b.saveForwardExtensionVisible.SetWithoutNotify(c.pending);
        Model().ExtensionPhoneMenuFeature().SetWithoutNotify(c.menuFlag);
        MountView(SettingRoutingOptionView(2));
        EXPECT_EQ(ShownNode("phone.forward.manage.2"), c.forward);
        EXPECT_EQ(ShownNode("phone.greeting.play.Disconnect greeting"), c.disconnect);
        EXPECT_EQ(ShownNode("phone.greeting.play.Voicemail greeting"), c.voicemail);
        EXPECT_EQ(TextShown("Phone menu options"), c.menu);
    }

    // Rule B: for forward to extension a pending save hides both, its end shows them again.
    auto& b = Model().routingBusinessUnanswered;
    // The last case left the extension selected with overflow 1, the menu flag on and a save
    // pending. Ending the pending save is therefore enough to bring both rows back.
    b.saveForwardExtensionVisible.Set(false);
    EXPECT_TRUE(ShownNode("phone.greeting.play.Voicemail greeting"));
    EXPECT_TRUE(TextShown("Phone menu options"));
    b.saveForwardExtensionVisible.Set(true);
    EXPECT_FALSE(ShownNode("phone.greeting.play.Voicemail greeting"));
    EXPECT_FALSE(TextShown("Phone menu options"));
    b.saveForwardExtensionVisible.Set(false);
    // Without a pending save the overflow status alone now decides, and 0 takes both rows away.
    b.overflowPlayCalleeVmGreeting.Set(0);
    EXPECT_FALSE(ShownNode("phone.greeting.play.Voicemail greeting"));
    EXPECT_FALSE(TextShown("Phone menu options"));

    // An index outside the list: the rows stay, the menu row goes; a later
    // change of save pending hides the voicemail picker too.
    tree.reset();
    Block(kRoutingTypeBusinessUnanswered, kUnansweredActions, kRoutingActionForwardToVoicemail);
    b.saveForwardExtensionVisible.SetWithoutNotify(true);  // as choosing the action leaves it
    MountView(SettingRoutingOptionView(2));
    b.actionIndex.SetWithoutNotify(99);
    // Index 99 names no action. The quiet write and the separate Notify run the registered
    // functions with that index, and each row falls back in its own way: the picker stays and the
    // menu goes.
    b.actionIndex.Notify();
    EXPECT_TRUE(ShownNode("phone.greeting.play.Voicemail greeting"));
    EXPECT_FALSE(TextShown("Phone menu options"));
    // The value is flipped, whatever it is, because a write of the same value might count as no
    // change.
    b.saveForwardExtensionVisible.Set(!b.saveForwardExtensionVisible.Get());
    EXPECT_FALSE(ShownNode("phone.greeting.play.Voicemail greeting"));
}

// Each status counts together with its own feature, and one such pair is enough for "On". With
// reach on as a feature but 0, and check off as a feature but 1, neither pair holds and the
// summary is "Off".
TEST_F(CallHandlingTest, ThePhoneMenuSummaryCountsOnlyFeaturesThatAreOn) {
    struct Case {
        bool reachFeature, checkFeature;
        int reach, check;
        const char* summary;
    };
    const std::vector<Case> cases = {
        {false, false, 1, 1, "Off"}, {true, false, 1, 0, "On"}, {true, false, 0, 1, "Off"},
        {false, true, 0, 1, "On"},   {true, true, 0, 0, "Off"}, {true, true, 1, 1, "On"},
    };
    auto& b = Block(kRoutingTypeClosedUnanswered, kUnansweredActions, kRoutingActionForwardToVoicemail);
    for (const auto& c : cases) {
        Model().reachOperatorOptionEnabled.SetWithoutNotify(c.reachFeature);
        Model().checkVoicemailOptionEnabled.SetWithoutNotify(c.checkFeature);
        b.allowToReachAnOperator.SetWithoutNotify(c.reach);
        b.allowToCheckVoicemail.SetWithoutNotify(c.check);
        tree.reset();
        // The view takes the routing type as a number, and 4 is the one for closed hours,
        // unanswered. Mounting after the quiet writes makes the summary come from the build.
        MountView(SettingRoutingOptionView(4));
        EXPECT_TRUE(TextShown(c.summary)) << c.reachFeature << c.checkFeature << c.reach << c.check;
    }
    // For forward to extension the summary reads the forward-to-extension statuses.
    tree.reset();
    Block(kRoutingTypeClosedUnanswered, kUnansweredActions, kRoutingActionForwardToExtension);
    b.allowToReachAnOperator.SetWithoutNotify(0);
    b.allowToCheckVoicemail.SetWithoutNotify(0);
    // For an extension the menu row needs overflow 1 and the menu flag. Without them the row would
    // be hidden and its summary could not be checked.
    b.overflowPlayCalleeVmGreeting.SetWithoutNotify(1);
    Model().ExtensionPhoneMenuFeature().SetWithoutNotify(true);
    MountView(SettingRoutingOptionView(4));
    EXPECT_TRUE(TextShown("Off"));
    b.forwardExtConnectToOperator.Set(1);
    EXPECT_TRUE(TextShown("On"));
    // The old status is raised while the extension's is still 1, so nothing should change yet.
    // Taking the extension's to 0 then gives "Off", which proves that the raised one is ignored.
    b.allowToReachAnOperator.Set(1);  // the old status no longer counts
    b.forwardExtConnectToOperator.Set(0);
    EXPECT_TRUE(TextShown("Off"));
}

// Five voices give four items. The one without a label is left out, and "Welcome.mp3" and
// "Again.mp3.bak" lose everything from the dot on. A voice without an id is still listed, with an
// empty one.
TEST_F(CallHandlingTest, ThePickerListsLabelledGreetingsAndMarksTheCurrentOne) {
    auto& b = Block(kRoutingTypeBusinessUnanswered, kUnansweredActions, kRoutingActionForwardToVoicemail);
    b.voicemailGreeting.voiceDtos.Set({MakeVoice("Welcome.mp3", "g1"), MakeVoice(std::nullopt, "g2"),
                                       MakeVoice("After hours", "g3"), MakeVoice("Again.mp3.bak", "g3"),
                                       MakeVoice("No id", std::nullopt)});
    b.voicemailGreeting.value.Set(Text("g3"));
    SettingPhoneGreetingDropdownView view("Voicemail greeting");
    view.voices = b.voicemailGreeting.voiceDtos;
    view.value = b.voicemailGreeting.value;
    MountView(view);
    // The toolkit mounts a copy, so the live view is taken from the tree; the local one would not
    // show what the mounted picker holds. The cast gives null if the root is another view.
    auto* live = dynamic_cast<SettingPhoneGreetingDropdownView*>(tree->Root()->Custom());
    ASSERT_TRUE(live);
    const auto items = live->menu.menuItems.Get();
    using Item = VoicemailDropdownManager::MenuItemData;
    EXPECT_THAT(items, ElementsAre(Item{"Welcome", Text("g1"), false}, Item{"After hours", Text("g3"), true},
                                   Item{"Again", Text("g3"), true}, Item{"No id", Text(), false}));
    // Two voices share the id "g3" and both are marked. The selected text comes from the later
    // match, so "Again" replaces "After hours".
    EXPECT_EQ(live->selectedLabel.Get(), "Again");
    b.voicemailGreeting.value.Set(Text("missing"));
    EXPECT_EQ(live->selectedLabel.Get(), "Again") << "no match keeps the last text";
    // The mounted picker follows the model's list. With a single unlabelled voice left, its menu
    // becomes empty.
    b.voicemailGreeting.voiceDtos.Set({MakeVoice(std::nullopt, "g1")});
    EXPECT_THAT(live->menu.menuItems.Get(), IsEmpty());
}

// Enabling the picker takes both the feature and the edit flag, so each is switched while the
// other is on. The play button depends on neither.
TEST_F(CallHandlingTest, ThePickerIsEnabledByFeatureAndEditFlagButPlayStaysUsable) {
    auto& b = Block(kRoutingTypeBusinessUnanswered, kUnansweredActions, kRoutingActionForwardToVoicemail);
    b.voicemailGreeting.voiceDtos.Set({MakeVoice("Hello", "g1", std::nullopt, "play-1")});
    b.voicemailGreeting.value.Set(Text("g1"));
    Model().GreetingPickerFeature().SetWithoutNotify(false);
    Model().sipOptionWord2Bit16.SetWithoutNotify(true);
    MountView(SettingRoutingOptionView(2));
    auto* play = tree->FindById("phone.greeting.play.Voicemail greeting");
    ASSERT_TRUE(play);
    // The title has no id, so it is reached from the play button: two parents up, then the first
    // child. A change of the row's nesting breaks this path.
    auto* title = tree->FindById("phone.greeting.play.Voicemail greeting")->Parent()->Parent()->Children()[0].get();
    EXPECT_FALSE(title->IsEnabled());
    Model().GreetingPickerFeature().Set(true);
    EXPECT_TRUE(title->IsEnabled());
    Model().sipOptionWord2Bit16.Set(false);
    EXPECT_FALSE(title->IsEnabled());

    // Play works on the disabled row, and stops the other routing types' greetings.
    auto& other = Model().routingClosedBusy.voicemailGreeting;
    // Another routing type is marked as playing beforehand, so that the click has something to
    // stop.
    other.isPlaying.Set(true);
    ASSERT_TRUE(play->Click());
    EXPECT_TRUE(b.voicemailGreeting.isPlaying.Get());
    EXPECT_TRUE(b.voicemailGreeting.activityIndicator.Get());
    EXPECT_TRUE(play->Get(hui::props::kLoading));
    EXPECT_FALSE(other.isPlaying.Get());
    ASSERT_EQ(PlayRequests().size(), 1u);
    // The request uses the voice's play file id and not "g1", the id by which the greeting is
    // selected. With that id present no name is taken from an address.
    EXPECT_EQ(PlayRequests()[0].fileId, Text("play-1"));
    EXPECT_EQ(PlayRequests()[0].customRoutingType, Text());
    EXPECT_EQ(play->Get(hui::props::kIcon), "IconRingPause.svg");
    play->Click();  // pause
    EXPECT_FALSE(b.voicemailGreeting.isPlaying.Get());
    EXPECT_EQ(play->Get(hui::props::kIcon), "IconRingPlay.svg");
    // Pausing is handled without a new request: the count is still the one from the first click.
    EXPECT_EQ(PlayRequests().size(), 1u);
}

TEST_F(CallHandlingTest, PlaySendsTheFileIdOrTheLastSegmentOfTheAddress) {
    struct Case {
        Voice voice;
        std::string value;
        bool sent;
        std::string fileId, custom;
    };
    const std::vector<Case> cases = {
        {MakeVoice("a", "g1", "https://h/x/greet.wav", "p1"), "g1", true, "p1", ""},
        {MakeVoice("a", "g1", "https://h/x/greet.wav"), "g1", true, "", "greet.wav"},
        {MakeVoice("a", "g1", "https://h/x/"), "g1", true, "", ""},
        {MakeVoice("a", "g1"), "g1", true, "", ""},
        {MakeVoice("a", "g1", "https://h/x/greet.wav"), "g9", false, "", ""},
    };
    for (const auto& c : cases) {
        tree.reset();
        Api().ClearRequests();
        auto& b = Block(kRoutingTypeBusinessUnanswered, kUnansweredActions, kRoutingActionForwardToVoicemail);
        // The previous case left this greeting playing. Unless both states are cleared, the next
        // click would pause instead of asking for a file.
        b.voicemailGreeting.isPlaying.SetWithoutNotify(false);
        b.voicemailGreeting.activityIndicator.SetWithoutNotify(false);
        b.voicemailGreeting.voiceDtos.Set({c.voice});
        b.voicemailGreeting.value.Set(Text(c.value));
        MountView(SettingRoutingOptionView(2));
        tree->FindById("phone.greeting.play.Voicemail greeting")->Click();
        const auto sent = PlayRequests();
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.value;
        EXPECT_EQ(b.voicemailGreeting.activityIndicator.Get(), c.sent);
        // With nothing sent there is no first element to read, so the case ends here.
        if (!c.sent) continue;
        EXPECT_EQ(sent[0].fileId, Text(c.fileId));
        EXPECT_EQ(sent[0].customRoutingType, Text(c.custom));
    }
}

// Selecting another greeting must stop the one playing before it saves. Adding one opens a shared
// dialog, and the source written just before tells that dialog which greeting it serves.
TEST_F(CallHandlingTest, SelectingWhilePlayingStopsThenSavesAndAddOpensTheDialogWithItsSource) {
    auto& b = Block(kRoutingTypeBusinessUnanswered, kUnansweredActions, kRoutingActionForwardToVoicemail);
    b.voicemailGreeting.voiceDtos.Set({MakeVoice("One", "g1"), MakeVoice("Two", "g2")});
    b.voicemailGreeting.value.Set(Text("g1"));
    MountView(SettingRoutingOptionView(2));
    tree->FindById("phone.greeting.play.Voicemail greeting")->Click();
    ASSERT_TRUE(b.voicemailGreeting.isPlaying.Get());
    // The play type is set by hand, so its return to kPlayNone shows that the selection really
    // stopped the player's side and not just the button's state.
    Model()._curPlayType = CPhoneSettingDataModel::kPlayRoutingGreeting;

    // The slot is used directly instead of through the menu. Its routing type and its binding must
    // name the same block, because it stops one and saves for the other.
    GreetingSlot slot;
    slot.routingType = 2;
    slot.BindTo(b.voicemailGreeting);
    slot.Select(Text("g2"));
    EXPECT_FALSE(b.voicemailGreeting.isPlaying.Get());
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayNone);
    const auto saves = Api().RequestsNamed("UpdateRoutingEx");
    ASSERT_EQ(saves.size(), 1u);
    const auto routing = saves[0].args.value_or(VekCallHandlingRoutingEx{});
    ASSERT_EQ(routing.settings.size(), 1u);
    EXPECT_EQ(routing.settings[0].value, Text("g2"));

    slot.Add();
    EXPECT_EQ(Helper().addVoicemailSource.Get(), kAddVoicemailRoutingGreeting);
    ASSERT_TRUE(Model().DialogWindow(hui::kDialogAddGreeting));
    Model().CloseDialog(hui::kDialogAddGreeting);
    // The slot is left as it was and just the selected action changes. The different source
    // afterwards shows that Add reads the action when it is called.
    Block(kRoutingTypeBusinessUnanswered, kUnansweredActions, kRoutingActionPlayMessageThenDisconnect);
    slot.Add();
    EXPECT_EQ(Helper().addVoicemailSource.Get(), kAddVoicemailDisconnectGreeting);
}

// One round for each kind of target: placeholder, Manage, a real target, a failed save and a
// confirmed one. The dialogs are opened and closed without choosing, and the tests write the text
// as a dialog would.
TEST_F(CallHandlingTest, TheForwardRowManagesAndSavesItsTarget) {
    struct Case {
        RoutingAction action;
        hui::DialogType dialog;
        const char* placeholder;
        const char* request;
    };
    const std::vector<Case> cases = {
        {kRoutingActionForwardToExtension, hui::kDialogForwardExtension, "Select an extension", "UpdateRoutingEx"},
        {kRoutingActionForwardToExternalContact, hui::kDialogForwardContact, "Select a contact", "UpdateRoutingEx"},
        {kRoutingActionForwardToExternalNumber, hui::kDialogForwardNumber, "Enter a number", "UpdateRoutingEx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        tree.reset();
        Api().ClearRequests();
        auto& b = Block(kRoutingTypeClosedBusy, kBusyActions, c.action);
        // The error is raised before the mount so that Manage has one to clear.
        b.updateRoutingErrorTextEnable.SetWithoutNotify(true);
        b.actionIndex.Notify();  // as choosing the action does: the model shows the placeholder
        MountView(SettingPhoneForwardView(3));
        EXPECT_EQ(tree->FindById("phone.forward.text")->Text(), c.placeholder);
        auto* save = tree->FindById("phone.forward.save.3");
        EXPECT_TRUE(save->IsShown());
        // Save is visible but disabled while the text is the placeholder. It needs a real target
        // and no error showing, and the steps below change one of the two at a time.
        EXPECT_FALSE(save->IsEnabled());

        tree->FindById("phone.forward.manage.3")->Click();
        EXPECT_FALSE(b.updateRoutingErrorTextEnable.Get()) << "Manage clears the error";
        ASSERT_TRUE(Model().DialogWindow(c.dialog));
        Model().CloseDialog(c.dialog);
        EXPECT_FALSE(save->IsEnabled()) << "still the placeholder";

        b.forwardText.Set(std::string("Front desk"));
        EXPECT_TRUE(save->IsEnabled());
        b.updateRoutingErrorTextEnable.Set(true);
        EXPECT_FALSE(save->IsEnabled());
        b.updateRoutingErrorTextEnable.Set(false);
        Api().ClearRequests();
        save->Click();
        // The spinner is read before any answer is posted, so it comes from the click itself. Each
        // answer, good or bad, has to end it.
        EXPECT_TRUE(save->Get(hui::props::kLoading)) << "the spinner at once";
        const auto sent = Api().RequestsNamed(c.request);
        ASSERT_EQ(sent.size(), 1u);

        // The host's answers: a failure shows the error line and keeps Save.
        Api().PostToListeners([id = sent[0].id](auto& l) { l.OnUpdateRoutingExDone(id, 1, "Target not allowed", {}); });
        host.RunPending();
        EXPECT_FALSE(save->Get(hui::props::kLoading));
        EXPECT_TRUE(save->IsShown());
        EXPECT_EQ(b.updateRoutingErrorText.Get(), "Target not allowed");
        // The failure put the error line up, which disables Save. It is cleared so that the second
        // click can send.
        b.updateRoutingErrorTextEnable.Set(false);
        save->Click();
        const auto again = Api().RequestsNamed(c.request);
        ASSERT_EQ(again.size(), 2u);
        // The confirmation starts from the request's own routing, so type and action match what
        // was asked. Its settings are replaced by the form in which the host lists a target.
        auto routing = again[1].args.value_or(VekCallHandlingRoutingEx{});
        routing.settings = {ConfirmedTarget(c.action, "Front desk")};
        Api().PostToListeners([id = again[1].id, routing](auto& l) { l.OnUpdateRoutingExDone(id, 0, {}, {routing}); });
        host.RunPending();
        // Success removes the button, because nothing is left to save; after the failure it had
        // stayed for another try.
        EXPECT_FALSE(save->IsShown());
        EXPECT_FALSE(save->Get(hui::props::kLoading));
    }
}

// Two mounts are in play: the settings page, which makes the player, and a routing view with the
// play button. Building the page again must end the old playback at the host and in the model, or
// the button would keep offering a pause for a lost player.
TEST_F(CallHandlingTest, APreviewPlayingWhenThePageIsBuiltAgainIsStoppedAtTheHost) {
    auto& b = Block(kRoutingTypeBusinessUnanswered, kUnansweredActions, kRoutingActionForwardToVoicemail);
    b.voicemailGreeting.voiceDtos.Set({MakeVoice("Hello", "g1", std::nullopt, "play-1")});
    b.voicemailGreeting.value.Set(Text("g1"));
    auto page = hui::Mount(NewSettingPanelPhone());  // each build makes the greeting player
    host.RunPending();
    MountView(SettingRoutingOptionView(2));
    auto& audio = pt.AudioFilePlayer();
    auto* play = tree->FindById("phone.greeting.play.Voicemail greeting");
    // Takes a preview from the click to the host's file path and then a status for the started id.
    // The newest request is answered, so the lambda works for the second round too. A failed
    // ASSERT leaves the lambda and not the test.
    auto playToTheEnd = [&] {
        ASSERT_TRUE(play->Click());
        const auto asked = Api().RequestsNamed("RequestPlayUrl");
        ASSERT_FALSE(asked.empty());
        Api().PostToListeners([id = asked.back().id](auto& l) { l.OnRequestPlayUrlDone(id, 0, {}, "/greetings/hello.wav"); });
        host.RunPending();
        audio.PostStatus(audio.LastStartedId(), 3);
        host.RunPending();
        EXPECT_EQ(play->Get(hui::props::kIcon), "IconRingPause.svg");
    };
    playToTheEnd();
    const unsigned first = audio.LastStartedId();
    ASSERT_NE(first, 0u);

    // The replacement is built before the assignment releases the first page, so the new player
    // meets a playback that is still running.
    page = hui::Mount(NewSettingPanelPhone());
    host.RunPending();
    // Stops are counted by play id, so a stop of the second preview cannot pass for a stop of the
    // first. An exact count of one also rules out a repeated stop.
    auto stops = [&](unsigned id) {
        return std::count_if(audio.Calls().begin(), audio.Calls().end(),
                             [&](const auto& c) { return c.name == "StopPlay" && c.playId == id; });
    };
    EXPECT_EQ(stops(first), 1) << "the host stops the playback the old player started";
    EXPECT_FALSE(b.voicemailGreeting.isPlaying.Get());
    EXPECT_EQ(play->Get(hui::props::kIcon), "IconRingPlay.svg");

    // The new player plays the next preview, and its Stop reaches the host.
    playToTheEnd();
    const unsigned second = audio.LastStartedId();
    ASSERT_NE(second, first);
    ASSERT_TRUE(play->Click());
    EXPECT_EQ(stops(second), 1);
    EXPECT_EQ(play->Get(hui::props::kIcon), "IconRingPlay.svg");
    tree.reset();
    page.reset();
}

// With no settings interface the request cannot leave, so no answer will come to end a spinner.
// The click must therefore end it at once, report the problem and leave Save usable.
TEST_F(CallHandlingTest, ASaveThatCannotBeSentShowsTheErrorWindowAndNoSpinner) {
    auto& b = Block(kRoutingTypeClosedBusy, kBusyActions, kRoutingActionForwardToExternalNumber);
    b.forwardText.Set(std::string("+44 20 7946 0958"));
    // The pending flag and a real target are what the row needs to offer an enabled Save.
    b.saveForwardExtensionVisible.Set(true);
    MountView(SettingPhoneForwardView(3));
    Sip().SetCallHandlingSettingsAPI(nullptr);
    auto* save = tree->FindById("phone.forward.save.3");
    ASSERT_TRUE(save->Click());
    EXPECT_FALSE(save->Get(hui::props::kLoading));
    EXPECT_TRUE(save->IsEnabled());
    EXPECT_EQ(Helper().errorText.Get(), "The change could not be saved. Try again.");
    EXPECT_TRUE(Helper().errorWindow);
}

// The host's answers name actions; the lists they index are rebuilt whenever
// a dialog re-reads the feature options or the overflow policy arrives.
class RoutingRebuildTest : public CallHandlingTest {
protected:
    // The entry is captured by value because the listener runs later, when the queue is worked
    // off. Several calls in one test act as successive answers from the host.
    void AnswerRouting(RoutingType type, RoutingAction action, std::vector<VekCallHandlingRoutingSettingEx> settings) {
        VekCallHandlingRoutingEx entry;
        entry.routingType = type;
        entry.routingAction = action;
        entry.settings = std::move(settings);
        Api().PostToListeners([entry](auto& l) { l.OnRequestRoutingExDone("req-build", 0, {}, {entry}); });
        host.RunPending();
    }
    // What the unanswered drop-down shows.
    std::string UnansweredShown() {
        // The text is read the way the drop-down shows it, from its options and its index
        // together. An index outside the options gives an empty text, so a stale one cannot pass
        // as a label.
        hui::Node* dropdown = tree->FindById("setting.item.PhoneRoutingAction2")->FindByKind("Dropdown");
        const auto options = dropdown->PropOr(hui::props::kOptions, std::vector<std::string>());
        const int index = dropdown->PropOr(hui::props::kSelectedIndex, -1);
        return index >= 0 && index < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(index)] : "";
    }
    // A row of an open greeting menu, as a user clicks it.
    static hui::Node* MenuRow(const std::string& label) {
        // Menus live in windows of their own, so all open ones are searched. The label itself
        // takes no click; the walk up the parents finds the nearest node that does. Null means
        // that no open window shows such a row.
        for (const auto& w : OpenWindows()) {
            hui::Node* text = w->Content() ? w->Content()->FindByText(label) : nullptr;
            for (hui::Node* n = text; n; n = n->Parent())
                if (n->HasHandler(hui::events::kClick)) return n;
        }
        return nullptr;
    }
};

// The lists are indexed by position, so removing voicemail from the front shifts the others. If
// the index were kept, the drop-down and the next save would silently name the following action;
// the model has to look the host's action up again.
TEST_F(RoutingRebuildTest, AWithdrawnActionLeavesTheHostsActionSelectedForTheNextSave) {
    // Call handling and the greeting picker on, greetings editable; voicemail and forwarding offered.
    Sip().SetFeatureOptions(Options({23, 24}, {}, {}, {16}));
    // The options are set first because this call reads them and builds the lists. Answers posted
    // before it would be matched against other lists.
    Model().InitVoicemailGreetingPlocyAndOp();
    auto& b = Model().routingBusinessUnanswered;
    AnswerRouting(kRoutingTypeBusinessUnanswered, kRoutingActionPlayMessageThenDisconnect, {});
    b.disconnectGreeting.voiceDtos.Set({MakeVoice("Closed", "g1"), MakeVoice("Holiday", "g2")});
    b.disconnectGreeting.value.Set(Text("g1"));
    MountView(SettingVoicemailView(Model().routingBusinessBusy.actionIndex, b.actionIndex, true));
    EXPECT_EQ(UnansweredShown(), "Play a message, then disconnect");

    // Voicemail is withdrawn; the next dialog to open reads the options again.
    Sip().SetFeatureOptions(Options({23, 24}, {}, {17}, {16}));
    // The dialog serves just as a trigger, since opening one makes the model read the options
    // again; it is closed at once.
    Model().NotifyPopupDialog(hui::kDialogAddGreeting, DialogData{1, 2});
    Model().CloseDialog(hui::kDialogAddGreeting);
    ASSERT_EQ(b.routingActions.Get().front(), kRoutingActionPlayMessageThenDisconnect);
    EXPECT_EQ(UnansweredShown(), "Play a message, then disconnect");

    Api().ClearRequests();
    ASSERT_TRUE(tree->FindById("phone.routingOptions.2")->FindById("Disconnect greeting")->Click());
    hui::Node* row = MenuRow("Holiday");
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->Click());
    const auto saves = Api().RequestsNamed("UpdateRoutingEx");
    ASSERT_EQ(saves.size(), 1u);
    const auto routing = saves[0].args.value_or(VekCallHandlingRoutingEx{});
    // The greeting is saved together with the action, which is where a wrong index would show. The
    // setting's value is the id of the voice labelled "Holiday".
    EXPECT_EQ(routing.routingAction, kRoutingActionPlayMessageThenDisconnect);
    ASSERT_EQ(routing.settings.size(), 1u);
    EXPECT_EQ(routing.settings[0].kind, 2);
    EXPECT_EQ(routing.settings[0].value, Text("g2"));
}

// The counterpart to the withdrawn action: the lists stay the same, so the rebuild must not pull
// the drop-down back to the host's last answer. The user's choice of index 3 is newer and has not
// been sent yet.
TEST_F(RoutingRebuildTest, AChoiceNotYetSavedSurvivesADialogThatChangesNoList) {
    Sip().SetFeatureOptions(Options({23, 24}, {}, {}, {16}));
    Model().InitVoicemailGreetingPlocyAndOp();
    auto& b = Model().routingBusinessUnanswered;
    AnswerRouting(kRoutingTypeBusinessUnanswered, kRoutingActionPlayMessageThenDisconnect, {});
    MountView(SettingVoicemailView(Model().routingBusinessBusy.actionIndex, b.actionIndex, true));
    Api().ClearRequests();
    ASSERT_TRUE(tree->FindById("setting.item.PhoneRoutingAction2")->FindByKind("Dropdown")->Select(3));
    ASSERT_EQ(UnansweredShown(), "Forward to another extension");
    ASSERT_TRUE(tree->FindById("phone.forward.manage.2")->Click());  // the extension's dialog reads the options
    ASSERT_TRUE(Model().DialogWindow(hui::kDialogForwardExtension));
    EXPECT_EQ(UnansweredShown(), "Forward to another extension");
    EXPECT_EQ(b.GetSelectedRoutingAction(), kRoutingActionForwardToExtension);
    // Forwarding to an extension needs a target first, so neither choosing it nor opening its
    // dialog may send a routing update.
    EXPECT_THAT(Api().RequestsNamed("UpdateRoutingEx"), IsEmpty()) << "its dialog saves it";
    Model().CloseDialog(hui::kDialogForwardExtension);
}

// An answer can arrive before the list that can show it. The model has to remember the host's
// action while the drop-down stays at voicemail, then select it when the policy adds the forwards.
TEST_F(RoutingRebuildTest, ASavedForwardShowsOnceTheOverflowPolicyOffersIt) {
    Model().overflowType.Set(OverflowType(0));  // no forwarding offered yet
    auto& b = Model().routingBusinessUnanswered;
    MountView(SettingVoicemailView(Model().routingBusinessBusy.actionIndex, b.actionIndex, true));
    AnswerRouting(kRoutingTypeBusinessUnanswered, kRoutingActionForwardToExtension,
                  {ConfirmedTarget(kRoutingActionForwardToExtension, "Front Desk")});
    EXPECT_EQ(UnansweredShown(), "Forward to voicemail") << "not offered: the index stays";

    Api().PostToListeners([](auto& l) { l.OnRequestCallOverflowPolicyDone("policy", 0, {}, OverflowType(1)); });
    host.RunPending();
    EXPECT_EQ(UnansweredShown(), "Forward to another extension");
    EXPECT_EQ(b.GetSelectedRoutingAction(), kRoutingActionForwardToExtension);
    EXPECT_THAT(Api().RequestsNamed("UpdateRoutingEx"), IsEmpty()) << "nothing is saved back";
}

// The host's answers move the indexes quietly: the views follow, nothing is saved back.
TEST_F(RoutingRebuildTest, TheOptionRowsFollowTheHostsRoutingAnswer) {
    // Call handling, reach operator, the greeting picker and the extension's
    // menu on; greetings editable; every forward offered.
    Sip().SetFeatureOptions(Options({21, 23, 24, 25}, {}, {}, {16}));
    Model().InitVoicemailGreetingPlocyAndOp();
    AnswerRouting(kRoutingTypeBusinessUnanswered, kRoutingActionForwardToVoicemail, {});
    MountView(SettingVoicemailView(Model().routingBusinessBusy.actionIndex,
                                   Model().routingBusinessUnanswered.actionIndex, true));
    // Earlier requests and policy writes are dropped after the mount, so the checks at the end
    // cover the host's answers alone.
    Api().ClearRequests();
    host.ClearPolicyWrites();
    // This setting switches on the two statuses that the extension reads: overflow for its rows
    // and the operator for its summary.
    VekCallHandlingRoutingSettingEx option;
    option.kind = 10;
    option.option = VekCallHandlingRoutingOption{};
    option.option->overflowPlayCalleeVmGreeting = true;
    option.option->forwardExtConnectToOperator = true;
    struct Case {
        RoutingAction action;
        std::vector<VekCallHandlingRoutingSettingEx> settings;
        const char* shown;
        bool forward, disconnect, voicemail, menu;
        const char* summary;
    };
    // The order is deliberate for the checks: each case starts from the rows of the one before, so
    // rows have to vanish as well as appear. The summary goes to "On" for the extension and back
    // to "Off" for voicemail, although the extension's status is still set.
    const std::vector<Case> cases = {
        {kRoutingActionPlayMessageThenDisconnect, {}, "Play a message, then disconnect", false, true, false, false, "Off"},
        {kRoutingActionForwardToExternalNumber,
         {ConfirmedTarget(kRoutingActionForwardToExternalNumber, "Front desk")},
         "Forward to an external number", true, false, false, false, "Off"},
        // The statuses are those of the extension once the index has moved.
        {kRoutingActionForwardToExtension,
         {ConfirmedTarget(kRoutingActionForwardToExtension, "Front desk"), option},
         "Forward to another extension", true, false, true, true, "On"},
        {kRoutingActionForwardToVoicemail, {}, "Forward to voicemail", false, false, true, true, "Off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        AnswerRouting(kRoutingTypeBusinessUnanswered, c.action, c.settings);
        ASSERT_EQ(UnansweredShown(), c.shown);
        // The lookups stay inside this routing type's options, because the busy options may hold
        // greetings with the same ids.
        hui::Node* options = tree->FindById("phone.routingOptions.2");
        auto shown = [&](const std::string& id) {
            hui::Node* n = options->FindById(id);
            return n && n->IsShown();
        };
        EXPECT_EQ(shown("phone.forward.manage.2"), c.forward);
        EXPECT_EQ(shown("phone.greeting.play.Disconnect greeting"), c.disconnect);
        EXPECT_EQ(shown("phone.greeting.play.Voicemail greeting"), c.voicemail);
        hui::Node* menu = options->FindByText("Phone menu options");
        EXPECT_EQ(menu && menu->IsShown(), c.menu);
        // The summary is checked for presence and not for being shown, since the menu row is
        // hidden in some of the cases.
        EXPECT_TRUE(options->FindByText(c.summary));
    }
    EXPECT_THAT(Api().RequestsNamed("UpdateRoutingEx"), IsEmpty()) << "an answer is not saved back";
    EXPECT_THAT(host.PolicyWrites(), IsEmpty());
}

// Here the index does not change, so a view that listens to the index alone would miss the switch.
// The rows have to follow the list as well.
TEST_F(RoutingRebuildTest, TheOptionRowsFollowANewListThatPutsAnotherActionUnderTheIndex) {
    Sip().SetFeatureOptions(Options({23, 24}, {}, {}, {16}));
    Model().InitVoicemailGreetingPlocyAndOp();
    auto& b = Model().routingBusinessUnanswered;
    AnswerRouting(kRoutingTypeBusinessUnanswered, kRoutingActionForwardToVoicemail, {});
    MountView(SettingVoicemailView(Model().routingBusinessBusy.actionIndex, b.actionIndex, true));
    auto shown = [&](const std::string& id) {
        hui::Node* n = tree->FindById("phone.routingOptions.2")->FindById(id);
        return n && n->IsShown();
    };
    ASSERT_TRUE(shown("phone.greeting.play.Voicemail greeting"));
    Api().ClearRequests();

    // Voicemail is withdrawn; the next dialog reads the options again. The
    // host's action is not offered, so the index keeps its number and now
    // names another action: the rows are that action's.
    const int index = b.actionIndex.Get();
    Sip().SetFeatureOptions(Options({23, 24}, {}, {17}, {16}));
    Model().NotifyPopupDialog(hui::kDialogAddGreeting, DialogData{1, 2});
    Model().CloseDialog(hui::kDialogAddGreeting);
    ASSERT_EQ(b.actionIndex.Get(), index);
    // The expected rows are worked out from whichever action now sits at the index. The test fixes
    // just that it is no longer voicemail, and so does not depend on the order of the model's
    // list.
    const RoutingAction now = b.GetSelectedRoutingAction();
    ASSERT_NE(now, kRoutingActionForwardToVoicemail);
    EXPECT_FALSE(shown("phone.greeting.play.Voicemail greeting"));
    EXPECT_EQ(shown("phone.greeting.play.Disconnect greeting"), now == kRoutingActionPlayMessageThenDisconnect);
    EXPECT_EQ(shown("phone.forward.manage.2"), now == kRoutingActionForwardToExternalContact ||
                                                   now == kRoutingActionForwardToExtension ||
                                                   now == kRoutingActionForwardToExternalNumber);
    EXPECT_THAT(Api().RequestsNamed("UpdateRoutingEx"), IsEmpty());
}

// The busy options are hidden when both types forward to voicemail, as one set of settings then
// serves both. Either index can end that state, so each is moved by an answer in turn.
TEST_F(RoutingRebuildTest, TheBusyOptionsFollowBothIndexesAsTheHostMovesThem) {
    Sip().SetFeatureOptions(Options({23, 24}, {}, {}, {16}));
    Model().InitVoicemailGreetingPlocyAndOp();
    AnswerRouting(kRoutingTypeBusinessBusy, kRoutingActionForwardToVoicemail, {});
    AnswerRouting(kRoutingTypeBusinessUnanswered, kRoutingActionForwardToVoicemail, {});
    MountView(SettingVoicemailView(Model().routingBusinessBusy.actionIndex,
                                   Model().routingBusinessUnanswered.actionIndex, true));
    Api().ClearRequests();
    // The lambda returns the state of the options and also checks the divider on each call. It
    // takes the first divider in the tree.
    auto busyShown = [&] {
        const bool shown = ShownNode("phone.routingOptions.1");
        hui::Node* divider = tree->Root()->FindFirst([](const hui::Node& n) { return n.Kind() == "Divider"; });
        EXPECT_EQ(divider->IsShown(), shown) << "the divider goes with the options";
        return shown;
    };
    ASSERT_FALSE(busyShown()) << "both to voicemail: the settings show once";
    AnswerRouting(kRoutingTypeBusinessBusy, kRoutingActionPlayMessageThenDisconnect, {});
    EXPECT_TRUE(busyShown());
    AnswerRouting(kRoutingTypeBusinessBusy, kRoutingActionForwardToVoicemail, {});
    EXPECT_FALSE(busyShown());
    AnswerRouting(kRoutingTypeBusinessUnanswered, kRoutingActionDisconnect, {});
    EXPECT_TRUE(busyShown());
    EXPECT_THAT(Api().RequestsNamed("UpdateRoutingEx"), IsEmpty());
}

// While the lists are replaced, both types briefly name voicemail although the final choices
// differ. A view that decides in between and does not look again would end with the busy options
// hidden.
TEST_F(RoutingRebuildTest, TheBusyOptionsSeeTheIndexesTheNewListsEndWith) {
    // Voicemail withdrawn: the host's busy choice (voicemail) is not offered,
    // so the busy index stays on call waiting.
    Sip().SetFeatureOptions(Options({23, 24}, {}, {17}, {16}));
    Model().InitVoicemailGreetingPlocyAndOp();
    AnswerRouting(kRoutingTypeBusinessBusy, kRoutingActionForwardToVoicemail, {});
    AnswerRouting(kRoutingTypeBusinessUnanswered, kRoutingActionPlayMessageThenDisconnect, {});
    MountView(SettingVoicemailView(Model().routingBusinessBusy.actionIndex,
                                   Model().routingBusinessUnanswered.actionIndex, true));
    ASSERT_TRUE(ShownNode("phone.routingOptions.1"));
    Api().ClearRequests();

    // Offered again; the next dialog reads the options. Each new list shows
    // first with the old index, which names voicemail in the unanswered list
    // until the model moves it back to the host's choice.
    Sip().SetFeatureOptions(Options({23, 24}, {}, {}, {16}));
    Model().NotifyPopupDialog(hui::kDialogAddGreeting, DialogData{1, 2});
    Model().CloseDialog(hui::kDialogAddGreeting);
    // These two hold the end state: busy on voicemail, unanswered on the message. As they differ,
    // the busy options belong on the page.
    ASSERT_EQ(Model().routingBusinessBusy.GetSelectedRoutingAction(), kRoutingActionForwardToVoicemail);
    ASSERT_EQ(UnansweredShown(), "Play a message, then disconnect");
    EXPECT_TRUE(ShownNode("phone.routingOptions.1"));
    EXPECT_THAT(Api().RequestsNamed("UpdateRoutingEx"), IsEmpty());
}

TEST_F(CallHandlingTest, TheBusyOptionsHideWhenBothForwardToVoicemail) {
    auto& busy = Block(kRoutingTypeBusinessBusy, kBusyActions, kRoutingActionForwardToVoicemail);
    auto& unanswered = Block(kRoutingTypeBusinessUnanswered, kUnansweredActions, kRoutingActionForwardToVoicemail);
    MountView(SettingVoicemailView(busy.actionIndex, unanswered.actionIndex, true));
    EXPECT_FALSE(ShownNode("phone.routingOptions.1"));
    EXPECT_TRUE(ShownNode("phone.routingOptions.2"));
    busy.actionIndex.SetWithoutNotify(0);  // call waiting
    // Notify is called on its own after the quiet write, so the registered functions run for an
    // index that has already moved.
    busy.actionIndex.Notify();
    EXPECT_TRUE(ShownNode("phone.routingOptions.1"));
    busy.actionIndex.SetWithoutNotify(1);
    busy.actionIndex.Notify();
    EXPECT_FALSE(ShownNode("phone.routingOptions.1"));
    // Index 42 is past the seven busy actions, so there is no action to compare. The last
    // visibility, hidden, is kept.
    busy.actionIndex.SetWithoutNotify(42);  // outside the list: as it was
    busy.actionIndex.Notify();
    EXPECT_FALSE(ShownNode("phone.routingOptions.1"));
}

// The section has several reasons to be shown. Call handling is tried first and then a greeting
// card on its own, and the title differs between the two. The tabs appear when the business-hours
// type goes from 1 to 0.
TEST_F(CallHandlingTest, TheSectionFollowsCallHandlingGreetingCardsAndBusinessHours) {
    auto& m = Model();
    m.callHandlingEnabled.SetWithoutNotify(false);
    m.showVoicemailSection.SetWithoutNotify(false);
    m.voicemailTopicsSwitchItem.visible.SetWithoutNotify(false);
    m.businessHoursType.SetWithoutNotify(1);
    MountPage();
    EXPECT_FALSE(Shown("setting.item.PhoneVoicemail"));
    m.callHandlingEnabled.Set(true);
    ASSERT_TRUE(Shown("setting.item.PhoneVoicemail"));
    EXPECT_TRUE(tree->FindById("setting.item.PhoneVoicemail")->FindByText("Voicemail and forwarding"));
    EXPECT_FALSE(Shown("phone.voicemail.tabs"));
    m.businessHoursType.Set(0);
    EXPECT_TRUE(Shown("phone.voicemail.tabs"));
    // With call handling off again, the topics card is what keeps the section, so the title
    // changes to the greeting wording.
    m.callHandlingEnabled.Set(false);
    m.voicemailTopicsSwitchItem.visible.Set(true);
    EXPECT_TRUE(Shown("setting.item.PhoneVoicemail"));
    EXPECT_TRUE(tree->FindById("setting.item.PhoneVoicemail")->FindByText("Greetings and voicemail"));
}

TEST_F(CallHandlingTest, TheGreetingCardsSendTheirEventsOncePerClick) {
    auto& m = Model();
    m.showVoicemailSection.SetWithoutNotify(true);
    m.voicemailTopicsSwitchItem.visible.SetWithoutNotify(true);
    m.recordVideoGreetingItem.visible.SetWithoutNotify(true);
    m.voicemailTopicsSetUp.SetWithoutNotify(false);
    MountPage();
    host.SettingEvents().Clear();
    tree->FindById("setting.item.PhoneRecordVideoGreeting")->FindByKind("BasicButton")->Click();
    tree->FindById("setting.item.PhoneSetUpVoicemailTopics")->FindByKind("BasicButton")->Click();
    // The states now move from the set-up cards to the manage cards, as they would once a greeting
    // and the topics exist. The events are cleared after this, so the two clicks that follow must
    // give exactly 103 and 106.
    m.recordVideoGreetingItem.visible.Set(false);
    m.manageVideoGreetingItem.visible.Set(true);
    m.videoGreetingItem.value.Set(true);
    ASSERT_TRUE(Shown("setting.item.PhoneManageVideoGreeting"));
    m.voicemailTopicsSetUp.Set(true);
    m.voicemailTopicsSwitchItem.value.Set(true);
    host.SettingEvents().Clear();
    tree->FindById("setting.item.PhoneManageVideoGreeting")->Click();
    tree->FindById("setting.item.PhoneManageVoicemailTopics")->Click();
    EXPECT_THAT(Events(), ElementsAre(SentEvent{103, "", ""}, SentEvent{106, "", ""}));
}

// The menu reads different statuses for an extension than for the other actions, so each change of
// action points its functions at other states. If the old ones were not removed first, each change
// would leave one more behind.
TEST_F(CallHandlingTest, ChangingTheActionKeepsOneStatusFunctionPerView) {
    auto& b = Block(kRoutingTypeBusinessUnanswered, kUnansweredActions, kRoutingActionForwardToVoicemail);
    // This count is taken before the mount, the other two after it. The view ends on voicemail, so
    // the extension's status must be back to having no function of this view.
    const std::size_t toExtension = b.forwardExtConnectToOperator.ViewUpdateCount();
    MountView(SettingRoutingOptionView(2));
    const std::size_t overflow = b.overflowPlayCalleeVmGreeting.ViewUpdateCount();
    const std::size_t reach = b.allowToReachAnOperator.ViewUpdateCount();
    // Voicemail, disconnect, extension and back, quietly as the host's
    // answers move it: the statuses are re-pointed each time, to the same
    // states for every action but the extension.
    for (int index : {1, 2, 3, 0, 1, 0}) b.actionIndex.SetWithoutNotify(index);
    EXPECT_EQ(b.overflowPlayCalleeVmGreeting.ViewUpdateCount(), overflow);
    EXPECT_EQ(b.allowToReachAnOperator.ViewUpdateCount(), reach);
    EXPECT_EQ(b.forwardExtConnectToOperator.ViewUpdateCount(), toExtension);
}

// Views register functions on states of a model that outlives them. A function left behind would
// call into a destroyed view, and a single one per build would show as 100 extra in a count.
TEST_F(CallHandlingTest, BuildingTheSectionAgainAndAgainLeavesNoFunctionsBehind) {
    auto& m = Model();
    Block(kRoutingTypeBusinessUnanswered, kUnansweredActions, kRoutingActionForwardToExtension);
    auto counts = [&] {
        std::vector<std::size_t> out;
        // The lambda is generic because the states hold different types. Both counts are taken for
        // each, so a leftover of either kind is seen.
        const auto both = [&](const auto& state) {
            out.push_back(state.UpdateCount());
            out.push_back(state.ViewUpdateCount());
        };
        both(m.routingBusinessUnanswered.actionIndex);
        both(m.routingBusinessUnanswered.routingActions);
        both(m.routingBusinessUnanswered.forwardText);
        both(m.routingBusinessUnanswered.saveForwardExtensionVisible);
        both(m.routingBusinessUnanswered.overflowPlayCalleeVmGreeting);
        both(m.routingBusinessUnanswered.voicemailGreeting.value);
        both(m.callHandlingEnabled);
        both(m.businessHoursType);
        both(m.ExtensionPhoneMenuFeature());
        both(m.GreetingPickerFeature());
        return out;
    };
    MountPage();
    const auto first = counts();
    for (int i = 0; i < 100; ++i) {
        // The old tree goes before the new one is made, so two builds never overlap and the counts
        // compare one mounted page with another.
        tree.reset();
        MountPage();
    }
    EXPECT_EQ(counts(), first);
    tree.reset();
    // No function of a destroyed view runs.
    m.routingBusinessUnanswered.actionIndex.SetWithoutNotify(1);
    // The index is first put on 1 quietly so that setting it to 0 is a real change. The writes
    // after it do the same for other states with no view mounted, so a function left behind would
    // run here.
    m.routingBusinessUnanswered.actionIndex.Set(0);
    m.routingBusinessUnanswered.forwardText.Set(std::string("x"));
    m.callHandlingEnabled.Set(!m.callHandlingEnabled.Get());
    m.businessHoursType.Set(0);
}

}  // namespace
}  // namespace phone_tests
