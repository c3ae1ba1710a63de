// The make-host and co-host dialogs as the host asks for them and a user answers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/hui.h>
#include <hUI/window.h>
#include <test_support/test_support.h>
#include <vekbase/logging.h>

#include <hUIModule/HUIClientMgr.h>
#include <hVideoUIVelum/ConfAction/co_host_panel_view.h>
#include <hVideoUIVelum/ConfAction/conf_action_host_owner_view.h>
#include <hVideoUIVelum/ConfAction/hui_conf_user_action_manager.h>
#include <hVideoUIVelum/ConfAction/make_host_panel_view.h>

namespace {

namespace uui = ns_hv_conf_universal_ui;
using test_support::Res;

// Keys made here with the same node and type compare equal, so a dialog shown under Key(7) is
// found again by a fresh Key(7). Passing uui::kNone as the type gives the key the tests use for
// "every participant"; its node is then 0.
uui::UuiConfUserKey Key(std::uint32_t node, std::int32_t keyType = 1) {
    uui::UuiConfUserKey key;
    key.keyType = keyType;
    key.confInst.instType = 1;
    key.nodeID = node;
    return key;
}

// Runs the library against a fake host with two named participants, Ada on node 7 and Bob on node
// 8. Tests speak to the library as the host would, through HostSink(), and look at its records
// through Lib() and Window().
class UserActionDialogs : public ::testing::Test {
protected:
    // The web domain and the users are set before StartLibrary, so they are already there when the
    // first dialog reads a name or builds an address.
    UserActionDialogs() {
        host.ConfApp().SetWebDomain("https://web.example");
        ada.SetScreenName("Ada");
        bob.SetScreenName("Bob");
        host.ConfApp().DefaultInst().Users().SetUser(7, &ada);
        host.ConfApp().DefaultInst().Users().SetUser(8, &bob);
        host.ConfApp().DefaultInst().Users().SetSelfUser(&self);
        host.StartLibrary();
    }
    // Stopping in the destructor body matters: the fake users are members, and the host holds
    // their addresses, so the library must be down before those members go.
    ~UserActionDialogs() override { host.StopLibrary(); }

    fake_host::FakeConfUserActionApi& Api() { return host.UniversalUi().ConfUserAction(); }
    // The dialog sink as the host got it from the registered sink.
    uui::IUuiConfUserActionDialogSink* HostSink() {
        // The first registered sink answers for the library; with none registered the result is
        // null, which a caller must check before using it.
        auto& sinks = Api().SinkList().Sinks();
        return sinks.empty() ? nullptr : sinks.front()->GetConfUserActionDialogSink();
    }
    // An unchecked downcast: it holds only while the registered sink hands out the library's own
    // dialog sink type. A null HostSink() stays null.
    HuiConfUserActionDialogSink* Lib() { return static_cast<HuiConfUserActionDialogSink*>(HostSink()); }
    // Returns shared ownership, so a test can keep a window and its content beyond the record that
    // held it. Null means there is no record for this type and participant.
    std::shared_ptr<hui::HUIWindow> Window(int type, std::uint32_t node) {
        const WindowWrapper* e = Lib()->Entry(type, Key(node));
        return e ? e->window : nullptr;
    }
    // Counts over all live windows, not just this sink's, adding each visibility flag as 0 or 1.
    static int Shown() {
        int n = 0;
        for (auto& w : hui::HUIWindow::LiveWindows()) n += w->IsVisible();
        return n;
    }
    // Tolerates a null window or one without content, and then returns null. Tests that click the
    // result straight away therefore depend on the text being present.
    static hui::Node* Button(const std::shared_ptr<hui::HUIWindow>& w, const std::string& text) {
        return w && w->Content() ? w->Content()->FindByText(text) : nullptr;
    }
    // The third number of each box is its ticked value: box 1 starts unticked and box 2 ticked. Id
    // 9 carries 5, a value no tick gives, so a test can see whether it comes back untouched. The
    // address is relative and gets joined to the web domain.
    void GrantBoxes(fake_host::FakeGrantCoOwnerDataProvider& p) {
        uui::UuiGrantCoOwnerData data;
        data.canModifyCoOwner = 1;
        data.webSettingUrl = "settings/cohost";
        data.checkboxes[1] = {1, 1, 0};
        data.checkboxes[2] = {1, 1, 1};
        data.checkboxes[9] = {0, 0, 5};
        p.SetData(data);
    }

    fake_host::FakeHost host;
    fake_host::FakeConfUser ada, bob, self;
};

TEST_F(UserActionDialogs, ShowHideSequencesPerParticipant) {
    auto* sink = HostSink();
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(Lib()->GetHuiConfUserActionDialogSink(), 0);

    // A first show opens the window titled with the name, centred.
    sink->ShowDialog(2, Key(7));
    auto coHost = Window(2, 7);
    // The later expectations dereference this window, so the test has to stop here if the show
    // made no record.
    ASSERT_NE(coHost, nullptr);
    EXPECT_TRUE(coHost->IsVisible());
    EXPECT_EQ(coHost->GetTitle(), ConfActionHostOwnerView::GetRealTitle(Res("LN_Plist_Make_Cohost_Title_933407"), "Ada"));
    EXPECT_EQ(Lib()->CurrentType(Key(7)), 2);

    // A second type is queued, the first hidden and the second shown in the same call.
    sink->ShowDialog(1, Key(7));
    EXPECT_FALSE(coHost->IsVisible());
    ASSERT_NE(Window(1, 7), nullptr);
    EXPECT_TRUE(Window(1, 7)->IsVisible());
    EXPECT_EQ(Lib()->CurrentType(Key(7)), 1);
    // Type 0 stands for "none", both for the current and the queued type. The queue is already
    // empty because hiding the first window and showing the second happened inside ShowDialog.
    EXPECT_EQ(Lib()->QueuedType(Key(7)), 0);

    // A same-type show refreshes and centres the existing window.
    auto makeHost = Window(1, 7);
    // Moves the window to a spot that centring would not give, so that the check on the frame can
    // tell whether the second show centred it.
    makeHost->SetPosition(5, 5);
    sink->ShowDialog(1, Key(7));
    EXPECT_EQ(Window(1, 7), makeHost);
    EXPECT_NE(makeHost->GetFrame().left, 5);

    // The mended release: hiding a type that is not up leaves the current one alone.
    sink->HideDialog(3, Key(7));
    EXPECT_EQ(Lib()->CurrentType(Key(7)), 1);
    // The stray hide must not create a record for type 3 as a side effect.
    EXPECT_EQ(Lib()->Entry(3, Key(7)), nullptr);
    EXPECT_TRUE(makeHost->IsVisible());

    // Hide for every participant: only records of that type.
    sink->ShowDialog(2, Key(8));
    // Participant 7 has type 1 up and participant 8 type 2, so this hide may touch only 7,
    // although the key names neither.
    sink->HideDialog(1, Key(0, uui::kNone));
    EXPECT_FALSE(makeHost->IsVisible());
    EXPECT_EQ(Lib()->CurrentType(Key(7)), 0);
    EXPECT_TRUE(Window(2, 8)->IsVisible());
    EXPECT_EQ(Lib()->CurrentType(Key(8)), 2);

    // Hide for one participant.
    sink->HideDialog(2, Key(8));
    // Also covers the type 2 window of participant 7, which was hidden by the switch to type 1 and
    // must not have come back.
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Lib()->CurrentType(Key(8)), 0);
}

TEST_F(UserActionDialogs, OnDialogUpdatedReadsTheHostAgain) {
    auto* sink = HostSink();
    sink->ShowDialog(2, Key(7));
    // Renaming the user does not reach the open dialog by itself; the model keeps "Ada" until an
    // update makes the library read the host again.
    ada.SetScreenName("Ada L.");
    sink->OnDialogUpdated(2, Key(99), {});  // no record, one participant: nothing
    EXPECT_EQ(Lib()->Entry(2, Key(7))->model->userName.Get(), "Ada");
    // The key for every participant refreshes the records of type 2 without naming one, which the
    // unknown node 99 above could not do.
    sink->OnDialogUpdated(2, Key(0, uui::kNone), {});
    EXPECT_EQ(Lib()->Entry(2, Key(7))->model->userName.Get(), "Ada L.");
    bob.SetScreenName("Rob");
    sink->ShowDialog(2, Key(8));
    // The show has already read "Rob", so only the update keyed to participant 8 can bring
    // "Robert" into the model.
    bob.SetScreenName("Robert");
    sink->OnDialogUpdated(2, Key(8), {});
    EXPECT_EQ(Lib()->Entry(2, Key(8))->model->userName.Get(), "Robert");
}

TEST_F(UserActionDialogs, ConfirmSendsTheTickedBoxesAndTheHostsFurtherIds) {
    auto& logic = Api().MakeCoHostLogic();
    // The flag and the boxes must be set before ShowDialog, since the dialog is filled from the
    // host while it is being shown.
    logic.SetFlag(uui::kGrantCoOwner, 1);
    GrantBoxes(logic.Provider());
    HostSink()->ShowDialog(2, Key(7));
    auto w = Window(2, 7);
    // ElementsAre checks order and number: the data is fetched once and then acknowledged once,
    // both for node 7.
    EXPECT_THAT(logic.Provider().Calls(), ::testing::ElementsAre("get 7", "ack 7"));
    // The relative "settings/cohost" is joined to the fixture's domain with a single slash.
    EXPECT_EQ(Lib()->Entry(2, Key(7))->model->linkUrl.Get(), "https://web.example/settings/cohost");

    hui::Node* summary = w->Content()->FindByText(Res("LN_Plist_Coowner_Grant_Summary_933407"));
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->Click());  // ticks the summary box
    hui::Node* recording = w->Content()->FindByText(Res("LN_Plist_Coowner_Grant_Recording_933407"));
    EXPECT_TRUE(recording->Click());  // unticks the recording box the host ticked

    // The capture has to exist before the click, as confirming writes the log lines checked below.
    logging::CapturedLogs logs;
    ASSERT_TRUE(Button(w, Res("Confirm"))->Click());
    ASSERT_EQ(logic.ConfirmedCalls().size(), 1u);
    EXPECT_EQ(logic.ConfirmedCalls()[0].key, Key(7));
    // Box 1 went from 0 to 1 and box 2 from 1 to 0 by the two clicks. Id 9 was not clicked and is
    // sent back with the host's own 5, not reduced to 0 or 1.
    EXPECT_EQ(logic.ConfirmedCalls()[0].checkboxes, (std::map<int, int>{{1, 1}, {2, 0}, {9, 5}}));
    EXPECT_TRUE(logs.Contains("[MakeCoHostPanelView] onConfirm sinkIndex: 0"));
    EXPECT_TRUE(logs.Contains("[HuiConfUserActionDialogSink] ConfirmDialog type: 2 on_canceled: 1"));
    EXPECT_TRUE(w->IsVisible());  // handled: the host hides it
    // The record gives up its current type as soon as the user answers, even though the window is
    // still on screen.
    EXPECT_EQ(Lib()->CurrentType(Key(7)), 0);
}

TEST_F(UserActionDialogs, WithoutALogicTheLibraryHidesTheWindow) {
    struct Case {
        bool confirm;
        bool withLogic;
    };
    // Crosses both answers with and without a host logic. Only the two cases with a logic can add
    // to the call counts checked after the loop.
    for (Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.confirm) + std::to_string(c.withLogic));
        // Setting null takes the logic away from the library, but the fake logic object keeps its
        // recorded calls, so they add up across the four cases.
        Api().SetModifyCoHostLogic(c.withLogic ? &Api().ModifyCoHostLogic() : nullptr);
        HostSink()->ShowDialog(3, Key(7));
        auto w = Window(3, 7);
        ASSERT_TRUE(Button(w, Res(c.confirm ? "Confirm" : "Cancel"))->Click());
        // With a logic the window waits for the host to hide it; without one nobody would, so the
        // library does it on the click.
        EXPECT_EQ(w->IsVisible(), c.withLogic);
        // Ends each case with the dialog hidden, so the next show does not start from a window
        // left open.
        HostSink()->HideDialog(3, Key(7));
    }
    // One confirm and one cancel: from the cases {true, true} and {false, true}.
    EXPECT_EQ(Api().ModifyCoHostLogic().ConfirmedCalls().size(), 1u);
    EXPECT_EQ(Api().ModifyCoHostLogic().CanceledCalls().size(), 1u);
}

TEST_F(UserActionDialogs, MakeHostTextsFollowTheStopFlags) {
    const std::string imm = Res("LN_Plist_Make_Host_Item3_933407");
    const std::string play = Res("LN_Plist_Make_Host_Item1_933407");
    const std::string collab = Res("LN_Plist_Make_Host_Item2_933407");
    // Builds the expected sentence independently of the view. Each placeholder is four characters
    // long and only its first occurrence is replaced; an empty second text leaves "%2$@" as it is.
    auto fill = [](std::string f, const std::string& a, const std::string& b) {
        auto p = f.find("%1$@");
        if (p != std::string::npos) f.replace(p, 4, a);
        p = f.find("%2$@");
        if (!b.empty() && p != std::string::npos) f.replace(p, 4, b);
        return f;
    };
    const std::string d1 = Res("LN_Plist_Make_Host_Desc1_933407"), d2 = Res("LN_Plist_Make_Host_Desc2_933407");
    // The flags a, b and c go to stopImmersive, playToghtherHapp and collaborationHapp. The two
    // app flags together share one place as a list, collaboration first, so they still use the
    // one-place sentence d1. An app together with immersive needs d2, with the app in the first
    // place and immersive in the second.
    struct Case {
        bool a, b, c;
        std::string description;
    } cases[] = {
        {true, false, false, fill(d1, imm, "")},
        {true, false, true, fill(d2, collab, imm)},
        {false, true, true, fill(d1, collab + ", " + play, "")},
        {false, true, false, fill(d1, play, "")},
        {false, false, false, ""},
    };
    for (const auto& c : cases) {
        MakeHostPanelModel m;
        m.stopImmersive.Set(c.a);
        m.playToghtherHapp.Set(c.b);
        m.collaborationHapp.Set(c.c);
        // The text functions are static and depend only on the model passed in, so no window has
        // to be opened for this table.
        EXPECT_EQ(MakeHostPanelView::Description(m), c.description);
        EXPECT_EQ(MakeHostPanelView::ConfirmText(m),
                  Res(c.a || c.b || c.c ? "LN_Apps_Stop_And_Change_749732" : "LN_Meeting_Change_Host_Title_123974"));
        EXPECT_EQ(MakeHostPanelView::Description2(m), "");
        // Set last in each round, so the second description is seen to depend on psl alone,
        // whatever the three stop flags say.
        m.psl.Set(true);
        EXPECT_EQ(MakeHostPanelView::Description2(m), Res("LN_Studio_Alert_ChangeHost_Content_391545"));
    }
}

TEST_F(UserActionDialogs, MakeHostDialogShowsWhatTheHostAnswered) {
    auto& logic = Api().MakeHostLogic();
    logic.SetFlag(uui::kStopHapp, 1);
    // The type decides which of the two app flags the model gets: collaboration here, so
    // playToghtherHapp must stay false.
    logic.SetStopHappType(uui::kStopHappCollaboration);
    logic.SetFlag(uui::kStopImmersive, 1);
    logic.SetFlag(uui::kGrantCoOwner, 1);
    GrantBoxes(logic.Provider());
    HostSink()->ShowDialog(1, Key(7));
    auto w = Window(1, 7);
    ASSERT_NE(w, nullptr);
    // This downcast is right only for type 1 records, whose model is a MakeHostPanelModel.
    auto& m = static_cast<MakeHostPanelModel&>(*Lib()->Entry(1, Key(7))->model);
    EXPECT_TRUE(m.collaborationHapp.Get());
    EXPECT_FALSE(m.playToghtherHapp.Get());
    EXPECT_NE(w->Content()->FindByText(MakeHostPanelView::Description(m)), nullptr);
    EXPECT_NE(Button(w, Res("LN_Apps_Stop_And_Change_749732")), nullptr);

    // The grant link opens the full web-settings address through the host's function.
    std::vector<std::string> opened;
    // The function keeps a reference to the local vector, so it has to be unregistered before the
    // test returns.
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl,
                                              [&](const std::string& url) { opened.push_back(url); });
    hui::Node* link = w->Content()->FindByKind("Link");
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->ClickLink(0));
    EXPECT_THAT(opened, ::testing::ElementsAre("https://web.example/settings/cohost"));
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl, nullptr);
}

// The grant link's address is built from the conference's web domain and the
// host's relative address: only a sound web address is opened.
TEST_F(UserActionDialogs, TheGrantLinkOpensOnlyASoundWebAddress) {
    // Covers the joined address, foreign schemes given by either part, and a blank inside an
    // otherwise good address. With an empty domain the relative part stands alone, which is why
    // the last row, a full https address, opens.
    const struct {
        const char* domain;
        const char* relative;
        bool opens;
    } cases[] = {
        {"https://web.example", "settings/cohost", true},
        {"", "javascript:alert(1)", false},
        {"", "file:///etc/passwd", false},
        {"", "https://web.example/a b", false},
        {"javascript:void", "x", false},
        {"", "https://web.example/settings", true},
    };
    std::vector<std::string> opened;
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl,
                                              [&](const std::string& url) { opened.push_back(url); });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.domain) + " + " + c.relative);
        host.ConfApp().SetWebDomain(c.domain);
        auto& logic = Api().MakeHostLogic();
        logic.SetFlag(uui::kStopHapp, 1);
        logic.SetStopHappType(uui::kStopHappCollaboration);
        logic.SetFlag(uui::kStopImmersive, 1);
        logic.SetFlag(uui::kGrantCoOwner, 1);
        uui::UuiGrantCoOwnerData data;
        data.canModifyCoOwner = 1;
        data.webSettingUrl = c.relative;
        data.checkboxes[1] = {1, 1, 0};
        data.checkboxes[2] = {1, 1, 1};
        logic.Provider().SetData(data);
        HostSink()->ShowDialog(1, Key(7));
        auto w = Window(1, 7);
        ASSERT_NE(w, nullptr);
        hui::Node* link = w->Content()->FindByKind("Link");
        // The link is expected in the refused cases too: the address is judged when the link is
        // clicked, not when the dialog is built.
        ASSERT_NE(link, nullptr);
        // Emptied for each case, so that the size after the click is this case's count alone.
        opened.clear();
        logging::CapturedLogs logs;
        link->ClickLink(0);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        // The refusal is logged exactly when nothing opens, so a refused click leaves a trace and
        // an accepted one does not.
        EXPECT_EQ(logs.Contains("web-settings address refused"), !c.opens);
        HostSink()->HideDialog(1, Key(7));
    }
    // Drops the function before the vector it refers to goes out of scope.
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl, nullptr);
}

TEST_F(UserActionDialogs, GrantTipAndLinkRules) {
    ModifyCoOwnerModel m;
    const std::string tip = Res("LN_Plist_Make_Cohost_Desc_Link_Tip_933407");
    const std::string notSupported = Res("LN_Plist_Coowner_Not_Support_Tip_933407");
    // No grant: nothing for make co-host; modify always shows both.
    EXPECT_EQ(conf_action::CoHostTooltip(false, m), "");
    EXPECT_EQ(conf_action::CoHostLinkDescription(false, m), "");
    EXPECT_EQ(conf_action::CoHostTooltip(true, m), tip);
    EXPECT_NE(conf_action::CoHostLinkDescription(true, m), "");
    m.grantCoOwner.Set(true);
    // A grant the other side does not support replaces the usual tip and leaves out the link
    // sentence.
    m.coOwnerNotSupported.Set(true);
    EXPECT_EQ(conf_action::CoHostTooltip(false, m), notSupported);
    EXPECT_EQ(conf_action::CoHostLinkDescription(false, m), "");
    // Being allowed to modify, with one box visible, brings the usual tip back even though
    // coOwnerNotSupported is still set.
    m.canModifyCoOwner.Set(true);
    m.recording.visible.Set(true);
    EXPECT_EQ(conf_action::CoHostTooltip(false, m), tip);
    std::string link = Res("LN_Plist_Make_Cohost_Desc_Link_933407");
    std::string sentence = conf_action::CoHostLinkDescription(false, m);
    // The brackets mark the part of the sentence that is the link.
    EXPECT_NE(sentence.find("[" + link + "]"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // check. The blank after the first sentence belongs to languages without full-width
    // punctuation.
    EXPECT_EQ(sentence.rfind(Res("LN_Plist_Make_Cohost_Desc1_933407") + " ", 0), 0u);
}

TEST(UserActionTexts, FullWidthLanguagesJoinWithoutBlankAndWithTheFullWidthComma) {
    fake_host::FakeHost host;
    // Uses its own host instead of the fixture, because the language has to be given when the
    // library starts.
    host.StartLibrary(2052);
    MakeHostPanelModel m;
    m.playToghtherHapp.Set(true);
    m.collaborationHapp.Set(true);
    // The three bytes are the full-width comma in UTF-8; the collaboration text comes before it
    // and the play-together text after it.
    EXPECT_NE(MakeHostPanelView::Description(m).find(Res("LN_Plist_Make_Host_Item2_933407") + "\xEF\xBC\x8C" +
                                                     Res("LN_Plist_Make_Host_Item1_933407")),
              std::string::npos);
    EXPECT_EQ(conf_action::CoHostLinkDescription(true, m).rfind(Res("LN_Plist_Make_Cohost_Desc1_933407") + "Manage", 0),
              0u);
    host.StopLibrary();
}

TEST(UserActionBody, ButtonsOrderAndCheckBoxFollowsTheModelBothWays) {
    fake_host::FakeHost host;
    // Outlives both rounds and is shared with the mounted view, so host changes and user clicks
    // meet in the same state.
    ModifyCoOwnerFeatureCheckboxModel box;
    box.visible.Set(true);
    box.enabled.Set(true);
    for (bool invert : {false, true}) {
        ConfActionHostOwnerView body;
        body.title("T %@").userName("Ada").summary(box).buttonConfirm("OK", nullptr).buttonCancel("No", nullptr);
        if (invert) body.invertButton();
        auto tree = hui::Mount(hui::View(body));
        auto buttons = test_support::OfKind(tree->Root(), "BasicButton");
        ASSERT_EQ(buttons.size(), 2u);
        // Cancel comes first by default; invertButton puts confirm in front.
        EXPECT_EQ(buttons[0]->Text(), invert ? "OK" : "No");
        hui::Node* check = tree->FindByKind("Checkbox");
        ASSERT_NE(check, nullptr);
        // The first round sets true and the click makes it false; the second sets false and the
        // click makes it true. Each round thus ends with a value equal to invert.
        box.checked.Set(!invert);  // the host ticks or unticks
        EXPECT_EQ(check->PropOr(hui::Checkbox::kStatus, hui::Checkbox::mixed), invert ? hui::Checkbox::unchecked : hui::Checkbox::checked);
        EXPECT_TRUE(check->Click());  // the user flips it back
        EXPECT_EQ(box.checked.Get(), invert);
        EXPECT_NE(tree->FindByText("T Ada"), nullptr);
    }
}

TEST(UserActionTitles, RealTitleRules) {
    // Only the first placeholder takes the name; a second one stays in the text.
    EXPECT_EQ(ConfActionHostOwnerView::GetRealTitle("Make %@ host? %@", "Ada"), "Make Ada host? %@");
    EXPECT_EQ(ConfActionHostOwnerView::GetRealTitle("Make %s host", "Ada"), "Make Ada host");
    EXPECT_EQ(ConfActionHostOwnerView::GetRealTitle("Plain", "Ada"), "Plain");
    EXPECT_EQ(ConfActionHostOwnerView::GetRealTitle("", "Ada"), "");
    // Without a name the whole title is empty, rather than "Make " with a gap at the end.
    EXPECT_EQ(ConfActionHostOwnerView::GetRealTitle("Make %@", ""), "");
}

TEST_F(UserActionDialogs, WindowFollowsDarkModeAndTheSinkDetachesOnDestroy) {
    host.SeedBool(686, false);  // meetings not always dark
    HostSink()->ShowDialog(2, Key(7));
    auto w = Window(2, 7);
    EXPECT_EQ(w->GetEventSink(), Lib());
    // The window is already open here, so the change of colour mode has to reach it without
    // another show.
    host.UniversalUi().OptionStore().SetMeetingColorModeAndFire(1);
    EXPECT_TRUE(w->GetDarkMode());
    host.UniversalUi().OptionStore().SetMeetingColorModeAndFire(0);
    EXPECT_FALSE(w->GetDarkMode());

    // Fetched before the sink goes. The node stays usable afterwards because w still owns the
    // window and its content.
    hui::Node* confirm = Button(w, Res("Confirm"));
    ASSERT_NE(confirm, nullptr);
    // Kept to ask the host about it afterwards; once the sink is destroyed the pointer serves for
    // comparison only.
    auto* registered = Api().SinkList().Sinks().front();
    HuiConfUserActionManager::GetInstance()->DestroyHuiDialogSink(0);
    EXPECT_FALSE(w->IsVisible());
    EXPECT_EQ(w->GetEventSink(), nullptr);
    EXPECT_FALSE(Api().IsRegistered(registered));
    // The window's content outlives the sink; its confirm reaches nothing.
    w->Show();
    confirm->Click();
    EXPECT_TRUE(Api().MakeCoHostLogic().ConfirmedCalls().empty());
}

TEST(UserActionManager, IdsAreReusedOldestFirstAndUnknownIdsIgnored) {
    fake_host::FakeHost host;
    host.UniversalUi().RemoveConfUserAction();  // no host interface: kept, not registered
    auto* mgr = HuiConfUserActionManager::GetInstance();
    EXPECT_EQ(mgr->CreateHuiDialogSink(), 0);
    EXPECT_EQ(mgr->CreateHuiDialogSink(), 1);
    EXPECT_EQ(mgr->CreateHuiDialogSink(), 2);
    EXPECT_EQ(mgr->SinkCount(), 3u);
    EXPECT_TRUE(host.UniversalUi().ConfUserAction().SinkList().Sinks().empty());
    // The order of these two calls fixes the order of reuse: 0 was freed first, so the next sink
    // gets 0 and the one after it gets 1.
    mgr->DestroyHuiDialogSink(0);
    mgr->DestroyHuiDialogSink(1);
    {
        logging::CapturedLogs logs;
        mgr->DestroyHuiDialogSink(42);
        EXPECT_TRUE(logs.Texts().empty());
    }
    EXPECT_EQ(mgr->CreateHuiDialogSink(), 0);
    EXPECT_EQ(mgr->CreateHuiDialogSink(), 1);
    int parent = 0;
    mgr->SetTargetParentWndHandle(&parent);
    // Sink 2 existed before the handle was set, so the manager has to pass it on to the sinks it
    // already holds.
    EXPECT_EQ(mgr->GetHuiDialogSink(2)->GetTargetParentWndHandle(), &parent);
    EXPECT_EQ(mgr->GetHuiDialogSink(42), nullptr);
}

}  // namespace
