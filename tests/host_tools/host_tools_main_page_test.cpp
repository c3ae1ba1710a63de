/*
 * Builds the host tools main page on fake conference services and checks which rows it draws, what
 * a click sends and how page changes travel. The fixture's constructor fills the fakes, and Open
 * then sets the conference kind, calls Init, mounts the view and runs the pending tasks, so a test
 * that wants other host answers has to set them before Open. Commands come back as strings from
 * the fake's call list, page changes from the delegate. The last test mounts the view with no
 * manager behind it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>

#include <hUI/hui.h>
#include <hUIModule/hResString.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hUIModule/hui_vek_interface.h>
#include <hVideoUIVelum/MeetingHostControl/host_control_main_setting_view.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = ns_hv_conf_universal_ui::HostToolOptionState;

std::string Res(const char* key) { return hResString::LoadResString(key); }

struct Delegate : IHostToolPanelDelegate {
    std::vector<int> pages;
    void OnPageChanged(int page) override { pages.push_back(page); }
    void RequestClose() override {}
    void RequestTogglePopOut() override {}
};

// The conference offers every row; the host calls Init and builds the page.
class HostToolsMainPage : public ::testing::Test {
protected:
    HostToolsMainPage() {
        // The host creates the meeting-window module; the client builds its hub.
        HUIClientMgr::getInstance()->DoInitAfterObjCreated(&meetingWindow);
        // The State fields work as visible, enabled, checked and lock reason, so these
        // host-control rows start shown, usable and off, while the participant permissions below
        // start on.
        for (int id : {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 28}) Tools().HostControl().SetOption(id, State{1, 1, 0, 0});
        for (int id : {14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 29})
            Tools().Participant().SetOption(id, State{1, 1, 1, 0});
        // An entry takes visible and enabled. These ids are the host's entry ids, not page
        // numbers: the share row is entry 5 here but opens page 2.
        for (int id : {2, 5, 6, 7, 8, 9, 10}) Tools().HostControl().SetEntry(id, {1, 1});
        Tools().Participant().SetTurnOffAll(1, {1, 1});
        Mgr().SetDelegate(&delegate);
    }
    ~HostToolsMainPage() override {
        // Members are destroyed after this body has run, so the page is dropped by hand first;
        // otherwise it would still be mounted while its manager's module is taken down.
        tree.reset();
        HUIClientMgr::getInstance()->DoUninitBeforeObjDestroyed(&meetingWindow);
    }
    CMeetingHostControlMgr& Mgr() { return *GetMeetingHostControlMgr(); }
    fake_host::FakeHostToolWindowLogic& Tools() { return uui.MeetingControlLogic().HostTools(); }
    // The conference kind has to be set before Init and the mount, because the set of rows depends
    // on it. Calling Open again replaces the tree, so node pointers from an earlier call must not
    // be kept.
    void Open(bool webinar) {
        conf.DefaultInst().Context().SetWebinar(webinar);
        Mgr().Init();
        tree = hui::Mount(*Mgr().CreateView());
        host.RunPending();
    }
    // A row that was not built and a row that was built but hidden both count as not shown.
    bool Shows(const std::string& text) {
        hui::Node* n = tree->FindByText(text);
        return n && n->IsShown();
    }

    fake_host::FakeHost host;
    fake_host::FakeUniversalUi uui;
    fake_host::FakeConfApp conf;
    veklib_fake::Module meetingWindow{"com.halvous.module.ConfUI"};
    Delegate delegate;
    std::unique_ptr<hui::MountedTree> tree;
};

// One fixture opens the meeting page and then the webinar page, so this also covers a second Init
// on the same manager after the kind has changed.
TEST_F(HostToolsMainPage, EachVariantHasItsRows) {
    struct Row {
        std::string text;
        bool meeting, webinar;
    };
    const Row rows[] = {
        {Res("LN_Schedule_Waiting_Room_166825"), true, false},
        {Res("LN_Chat_15291"), true, false},
        {Res("Recording"), true, false},
        {Res("LN_Apps_Title_230400"), true, false},
        {Res("LN_HUIST_Host_Tool_Turn_All_Off_1402800"), true, false},
        {Res("Lock Meeting"), true, false},
        {Res("Lock Webinar"), false, true},
        {Res("LN_Access_Backstage_267907"), false, true},
        {Res("LN_Plist_Attendee_Raise_Hand_15291"), false, true},
        {Res("LN_Allow_Attendee_View_Partcipant_Count_169311"), false, true},
        {Res("LN_Toolbar_Setting_Send_Reactions_1060393"), true, true},
        {Res("LN_Share_21795"), true, true},
        {Res("LN_Advanced_114898"), true, true},
    };
    for (bool webinar : {false, true}) {
        SCOPED_TRACE(webinar ? "webinar" : "meeting");
        Open(webinar);
        for (const Row& r : rows) EXPECT_EQ(Shows(r.text), webinar ? r.webinar : r.meeting) << r.text;
    }
}

TEST_F(HostToolsMainPage, AFlipReachesTheConferenceAndTheConferencesChangeReachesTheRow) {
    Open(false);
    hui::Node* row = tree->FindByText(Res("LN_Schedule_Waiting_Room_166825"));
    ASSERT_NE(row, nullptr);
    hui::Node* toggle = nullptr;
    // The label and its toggle are separate nodes, so the loop climbs from the label until an
    // ancestor's subtree holds a Toggle; starting higher up could find another row's toggle.
    for (hui::Node* n = row; n && !toggle; n = n->Parent()) toggle = n->FindByKind("Toggle");
    ASSERT_NE(toggle, nullptr);
    // The fallback is true, so a toggle without the property fails here instead of passing as off.
    EXPECT_FALSE(toggle->PropOr(hui::props::kOn, true));
    toggle->Click();
    EXPECT_THAT(Tools().Calls(), ElementsAre("host-control set 2 = true"));

    Tools().Clear();
    // The host still answers off and now disables the row. The same toggle node is read again, so
    // the refresh has to update the mounted page in place.
    Tools().HostControl().SetOption(2, State{1, 0, 0, 0});
    Mgr().OnHostToolRefresh();
    EXPECT_FALSE(toggle->PropOr(hui::props::kOn, true));
    EXPECT_FALSE(toggle->IsEnabled());
    EXPECT_THAT(Tools().Calls(), IsEmpty());
}

TEST_F(HostToolsMainPage, EntryRowOpensItsPageAndBackFocusesTheRow) {
    Open(false);
    hui::Node* share = tree->FindById("hostTools.entry.2");
    ASSERT_NE(share, nullptr);
    // The id sits on the row, while the click handler may sit on a node inside it.
    hui::Node* clickable = share->FindFirst([](const hui::Node& n) { return n.HasHandler(hui::events::kClick); });
    ASSERT_NE(clickable, nullptr);
    ASSERT_TRUE(clickable->Click());
    EXPECT_EQ(Mgr().GetCurrentPage(), 2);
    EXPECT_EQ(Mgr().pageTitle.Get(), Res("LN_Share_21795"));
    EXPECT_FALSE(Mgr().backButtonHidden.Get());
    EXPECT_THAT(delegate.pages, ElementsAre(2));

    // Clearing the recorded calls makes the count of one below cover the way back alone.
    hui::Environment::Instance().ClearCalls();
    Mgr().NavigateToPage(0);
    host.RunPending();
    const auto focus = hui::Environment::Instance().CallsNamed("FocusToView");
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].args, (std::vector<std::string>{Mgr().mainPageViewId.Get(), Mgr().shareEntryViewId.Get()}));
    // The comparison above would also hold for two empty ids, so both are checked to be filled in.
    EXPECT_FALSE(Mgr().mainPageViewId.Get().empty());
    EXPECT_FALSE(Mgr().shareEntryViewId.Get().empty());
}

// The button sends its one command and leaves the permission rows alone: unmute-self was seeded on
// and stays on until the host reports otherwise.
TEST_F(HostToolsMainPage, TurnAllOffIsSentOnceWithoutAStateChange) {
    Open(false);
    hui::Node* button = tree->FindById("hostTools.turnAllOff");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Click());
    EXPECT_THAT(Tools().Calls(), ElementsAre("turn all off 1"));
    EXPECT_TRUE(Mgr().unmuteSelfPermission.value.Get());
}

TEST_F(HostToolsMainPage, LockedPermissionShowsItsTip) {
    // Set before Open because Init reads the options. The last field is the lock reason, and 3
    // selects the text checked below.
    Tools().Participant().SetOption(17, State{1, 0, 1, 3});
    Open(false);
    EXPECT_TRUE(Mgr().startVideoPermission.lockTipShown.Get());
    EXPECT_EQ(Mgr().startVideoPermission.lockTipText.Get(), Res("LN_Request_CMR_Locked_608899"));
}

TEST(HostToolsMainPageAlone, WithoutTheManagerThePageIsEmpty) {
    fake_host::FakeHost host;
    auto tree = hui::Mount(*std::make_shared<hui::View>(HostControlMainSettingView()));
    EXPECT_EQ(tree->FindByKind("ScrollView"), nullptr);
}

}  // namespace
