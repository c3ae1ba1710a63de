/*
 * Drives the main window's hubs against a fake host and checks in which order managers are built,
 * the event sink is handed to the host and both are undone. A callback on the fake meeting-status
 * service takes a snapshot of the leave-meeting hub at the moment the sink is set or cleared, so
 * the tests can judge order and not just the end state. Some tests go through the process-wide
 * client manager, others build hubs of their own to reach states before Init or after destruction.
 * The current handler, call record and pending-feedback record are process-wide too, so a hub has
 * to be gone before the next test begins.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <vekbase/logging.h>

#include <hChatUIVelum/RecordMeeting/IMRecordMeetingHuiMgr.h>
#include <hPTUIVelum/DownloadMobileApp/download_mobile_app_controller.h>
#include <hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/hui_ipc_event_handler.h>
#include <hPTUIVelum/LeaveMeeting/feedback_dialog_mgr.h>
#include <hPTUIVelum/LeaveMeeting/leave_msg_dialog_mgr.h>
#include <hPTUIVelum/LeaveMeeting/promote_chat_dialog_mgr.h>
#include <hPTUIVelum/LeaveMeeting/pt_alert_dialog_mgr.h>
#include <hPTUIVelum/Login/hui_login_mgr.h>
#include <hPTUIVelum/Login/hui_login_tabs_introduction_view.h>
#include <hPTUIVelum/PTMgrHub/leave_meeting_mgr_hub.h>
#include <hPTUIVelum/PTMgrHub/pt_mgr_hub.h>
#include <hPTUIVelum/PostMeetingPopup/post_meeting_asset_mgr.h>
#include <hPTUIVelum/VersionDialog/version_dialog_controller.h>
#include <fake_host/version_dialog_sink.h>
#include <hUIModule/HUIClientMgr.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Several tests compare the whole captured log with these texts, so a reworded message or one more
// log line during start or stop fails them.
constexpr const char kPTHubInit[] = "[PTMgrHub::Init] Initializing PTMgrHub";
constexpr const char kPTHubUninit[] = "[PTMgrHub::Uninit] Uninitializing PTMgrHub";
constexpr const char kLeaveHubInit[] = "[LeaveMeetingMgrHub::Init] Initializing leave-meeting managers";
constexpr const char kLeaveHubUninit[] = "[LeaveMeetingMgrHub::Uninit] Uninitializing leave-meeting managers";

// What the leave-meeting hub holds at one moment.
struct LeaveHubSnapshot {
    // Kept as flags rather than pointers, because the managers may already be deleted when a test
    // looks at the snapshot.
    bool feedback = false, leaveMsg = false, alert = false, postMeeting = false, promoteChat = false;
    // What the hub returns, as opposed to the process-wide pointer in currentHandler. Both are
    // only compared or tested for null, since the object may be gone by then.
    HUIIPCEventHandler* handler = nullptr;
    HUIIPCEventHandler* currentHandler = nullptr;
};

// A null hub is allowed: the flags stay false and handler stays null, but the process-wide handler
// is read all the same.
LeaveHubSnapshot Snapshot(ILeaveMeetingMgrHub* hub) {
    LeaveHubSnapshot s;
    if (hub) {
        s.feedback = hub->GetFeedbackDialogMgr() != nullptr;
        s.leaveMsg = hub->GetLeaveMsgDialogMgr() != nullptr;
        s.alert = hub->GetPTAlertDialogMgr() != nullptr;
        s.postMeeting = hub->GetPostMeetingAssetMgr() != nullptr;
        s.promoteChat = hub->GetPromoteChatDialogMgr() != nullptr;
        s.handler = hub->GetIPCEventHandler();
    }
    s.currentHandler = HUIIPCEventHandler::Current();
    return s;
}

// Leaves currentHandler out, so the tests compare that one with the expected handler themselves.
bool HoldsEveryManager(const LeaveHubSnapshot& s) {
    return s.feedback && s.leaveMsg && s.alert && s.postMeeting && s.promoteChat && s.handler;
}

// Looks the hub up anew on each call, so it also works inside a host callback while the client is
// still starting. Null means that the client has no hub, or that its hub has no leave-meeting hub
// yet.
ILeaveMeetingMgrHub* ClientLeaveHub() {
    IPTMgrHub* hub = HUIClientMgr::getInstance()->GetPTMgrHub();
    return hub ? hub->GetLeaveMeetingMgrHub() : nullptr;
}

// Needs a non-null hub. The cast gives null if the tabs manager is of another class.
CLoginTabsIntroductionMgr* TabsMgrOf(IPTMgrHub* hub) {
    return dynamic_cast<CLoginTabsIntroductionMgr*>(hub->GetLoginMgr()->GetLoginTabsIntroductionMgr());
}

class MainWindowHubs : public ::testing::Test {
protected:
    // The sink counts in these tests need the meeting-status module, which is among the standard
    // ones.
    MainWindowHubs() { pt.ConnectStandardModules(); }
    // The body runs before the members are destroyed, so the hub can still unregister its sink
    // from a living host. Tests that never started the hub or already stopped it rely on a further
    // stop doing nothing.
    ~MainWindowHubs() override { HUIClientMgr::getInstance()->UninitPtMgrHub(); }

    fake_host::FakeHost host;
    // Refers to a part of host, so host must stay declared before it: members are initialized in
    // declaration order.
    fake_host::FakePTApp& pt = host.PTApp();
};

TEST_F(MainWindowHubs, InitCreatesManagersThenRegistersTheSinkOnce) {
    auto& status = pt.MeetingStatus();
    std::vector<LeaveHubSnapshot> atRegistration;
    // Runs inside InitPtMgrHub. The client must therefore already return its hub, and the hub its
    // leave-meeting hub, when the sink is registered; otherwise the snapshot would be empty.
    status.OnSetPTAppSink([&](IKTPTAppSink*) { atRegistration.push_back(Snapshot(ClientLeaveHub())); });
    logging::CapturedLogs logs;

    auto* client = HUIClientMgr::getInstance();
    // A hub left by an earlier test would turn the start below into a no-op, and the log and sink
    // checks would fail for the wrong reason.
    ASSERT_EQ(client->GetPTMgrHub(), nullptr);
    client->InitPtMgrHub();

    IPTMgrHub* hub = client->GetPTMgrHub();
    ASSERT_NE(hub, nullptr);
    ILeaveMeetingMgrHub* leave = hub->GetLeaveMeetingMgrHub();
    ASSERT_NE(leave, nullptr);
    HUIIPCEventHandler* handler = leave->GetIPCEventHandler();
    ASSERT_NE(handler, nullptr);
    // The outer hub logs first because its own Init starts the leave-meeting hub.
    EXPECT_THAT(logs.Texts(), ElementsAre(kPTHubInit, kLeaveHubInit));

    // The sink is handed to the host only once every manager exists and it
    // is the process-wide handler.
    ASSERT_EQ(status.PTAppSinkCalls().size(), 1u);
    EXPECT_EQ(status.PTAppSink(), handler);
    ASSERT_EQ(atRegistration.size(), 1u);
    EXPECT_TRUE(HoldsEveryManager(atRegistration[0]));
    EXPECT_EQ(atRegistration[0].currentHandler, handler);

    // Its companions are the process-wide ones.
    EXPECT_NE(handler->GetOrchestrator(), nullptr);
    // Each record can be reached through its static Current() and through the handler. Equality
    // ensures that code taking either way works on the same object.
    EXPECT_EQ(MeetingStatusHelper::Current(), handler->GetCallRecord());
    EXPECT_EQ(PendingFeedbackRecord::Current(), handler->GetPendingFeedback());
    EXPECT_EQ(handler->GetCallRecord()->meeting_start_time, MeetingStatusHelper::kStartTimeNotSet);
    EXPECT_FALSE(handler->GetPendingFeedback()->pending);

    // Neither a second client start nor a second hub Init adds anything.
    IFeedbackDialogMgr* feedback = leave->GetFeedbackDialogMgr();
    IPTDialogHub* dialogs = hub->GetPTDialogHub();
    // All three levels are started again: client, hub and leave-meeting hub. Unchanged pointers
    // show that nothing was rebuilt, and a count still at 1 shows that the host did not get the
    // sink a second time.
    client->InitPtMgrHub();
    hub->Init();
    leave->Init();
    EXPECT_EQ(client->GetPTMgrHub(), hub);
    EXPECT_EQ(hub->GetLeaveMeetingMgrHub(), leave);
    EXPECT_EQ(hub->GetPTDialogHub(), dialogs);
    EXPECT_EQ(leave->GetFeedbackDialogMgr(), feedback);
    EXPECT_EQ(leave->GetIPCEventHandler(), handler);
    EXPECT_EQ(status.PTAppSinkCalls().size(), 1u);
    // The callback refers to the local atRegistration, but the fixture's destructor stops the hub
    // and so calls the host once more. It has to be removed before the local goes.
    status.OnSetPTAppSink(nullptr);
}

TEST_F(MainWindowHubs, UninitUnregistersBeforeDetachingThenDeletesEverything) {
    auto* client = HUIClientMgr::getInstance();
    client->InitPtMgrHub();
    ILeaveMeetingMgrHub* leave = ClientLeaveHub();
    ASSERT_NE(leave, nullptr);
    fake_host::FakeLeaveFlowSink flow;
    // Gives the handler a parent to lose. Detaching clears it, so a parent still present in the
    // callback shows that unregistering came first.
    leave->SetParent(&flow);
    HUIIPCEventHandler* handler = leave->GetIPCEventHandler();

    auto& status = pt.MeetingStatus();
    std::vector<LeaveHubSnapshot> atUnregistration;
    std::vector<ILeaveFlowSink*> parentAtUnregistration;
    // Installed after Init, so it sees only the unregistration. It uses the saved pointer and thus
    // does not depend on what the client returns for its hub while stopping.
    status.OnSetPTAppSink([&](IKTPTAppSink*) {
        atUnregistration.push_back(Snapshot(leave));
        parentAtUnregistration.push_back(leave->GetIPCEventHandler()->GetParent());
    });
    logging::CapturedLogs logs;

    client->UninitPtMgrHub();

    EXPECT_EQ(client->GetPTMgrHub(), nullptr);
    EXPECT_THAT(logs.Texts(), ElementsAre(kPTHubUninit, kLeaveHubUninit));
    // The fake keeps the history: the handler from Init, then null from Uninit. The handler is
    // deleted by now and is compared by address only.
    EXPECT_THAT(status.PTAppSinkCalls(), ElementsAre(handler, nullptr));
    EXPECT_EQ(status.PTAppSink(), nullptr);
    // Unregistered while the handler was still attached and every manager alive.
    ASSERT_EQ(atUnregistration.size(), 1u);
    EXPECT_TRUE(HoldsEveryManager(atUnregistration[0]));
    EXPECT_EQ(atUnregistration[0].currentHandler, handler);
    EXPECT_EQ(parentAtUnregistration[0], &flow);
    // The callback holds a reference to leave, whose hub no longer exists, so it must not run
    // again.
    status.OnSetPTAppSink(nullptr);
    // Nothing process-wide points at the deleted objects.
    EXPECT_EQ(HUIIPCEventHandler::Current(), nullptr);
    EXPECT_EQ(MeetingStatusHelper::Current(), nullptr);
    EXPECT_EQ(PendingFeedbackRecord::Current(), nullptr);

    // Stopping twice does nothing.
    client->UninitPtMgrHub();
    EXPECT_EQ(status.PTAppSinkCalls().size(), 2u);
}

// Each missing piece of the host skips only the registration, silently.
TEST(MainWindowHubsWithoutHost, MissingMeetingStatusServiceSkipsOnlyRegistration) {
    // Each cut removes one link on the way from the host to the meeting-status interface, from the
    // module as a whole down to the single interface.
    struct Case {
        const char* name;
        std::function<void(fake_host::FakePTApp&)> cut;
    };
    const std::vector<Case> cases = {
        {"no main-application module", [](fake_host::FakePTApp& pt) { pt.Unregister(); }},
        {"no main-application API", [](fake_host::FakePTApp& pt) { pt.RemoveApiInterface(); }},
        {"no module registry", [](fake_host::FakePTApp& pt) { pt.SetModuleRegistry(nullptr); }},
        {"no module 29", [](fake_host::FakePTApp& pt) { pt.Modules().RemoveModule(kPTAppModuleMeetingStatus); }},
        {"no interface 34",
         [](fake_host::FakePTApp& pt) {
             pt.Modules().Module(kPTAppModuleMeetingStatus).RemoveInterface(kPTAppInterfaceMeetingStatus);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case, since a cut is not undone. It lives until the end of the loop
        // body, after the hub has been stopped.
        fake_host::FakeHost host;
        fake_host::FakePTApp& pt = host.PTApp();
        // Everything is connected first and one piece then taken away, so a case lacks exactly the
        // link it names.
        pt.ConnectStandardModules();
        c.cut(pt);
        logging::CapturedLogs logs;

        auto* client = HUIClientMgr::getInstance();
        client->InitPtMgrHub();
        ILeaveMeetingMgrHub* leave = ClientLeaveHub();
        ASSERT_NE(leave, nullptr);
        LeaveHubSnapshot s = Snapshot(leave);
        EXPECT_TRUE(HoldsEveryManager(s));
        // The handler becomes the process-wide one even though the host never receives it.
        EXPECT_EQ(s.currentHandler, s.handler);
        EXPECT_NE(client->GetPTMgrHub()->GetPTDialogHub(), nullptr);

        client->UninitPtMgrHub();
        EXPECT_EQ(HUIIPCEventHandler::Current(), nullptr);
        // Read after the stop: a sink that was never registered must not be unregistered with null
        // either.
        EXPECT_THAT(pt.MeetingStatus().PTAppSinkCalls(), IsEmpty());
        // The exact list is the proof of silence: only the four regular start and stop texts, with
        // no message about the missing piece.
        EXPECT_THAT(logs.Texts(), ElementsAre(kPTHubInit, kLeaveHubInit, kPTHubUninit, kLeaveHubUninit));
    }
}

TEST_F(MainWindowHubs, PartsCreatedOnDemand) {
    // Separate from the client's hub and not initialized, so it shows which parts exist before
    // Init.
    PTMgrHub hub;
    EXPECT_EQ(hub.GetLeaveMeetingMgrHub(), nullptr);

    IHUILoginMgr* login = hub.GetLoginMgr();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(hub.GetLoginMgr(), login);
    IHUILoginTabsIntroductionMgr* tabs = login->GetLoginTabsIntroductionMgr();
    // Covers two failures at once, as the cast gives null for a missing manager and for one of
    // another class.
    ASSERT_NE(dynamic_cast<CLoginTabsIntroductionMgr*>(tabs), nullptr);
    EXPECT_EQ(login->GetLoginTabsIntroductionMgr(), tabs);

    IPTDialogHub* dialogs = hub.GetPTDialogHub();
    ASSERT_NE(dialogs, nullptr);
    EXPECT_EQ(hub.GetPTDialogHub(), dialogs);
    hub.Init();
    EXPECT_EQ(hub.GetPTDialogHub(), dialogs);  // Init keeps an existing dialog hub
    EXPECT_NE(hub.GetLeaveMeetingMgrHub(), nullptr);

    IDownloadMobileAppController* download = dialogs->GetDownloadMobileAppController();
    ASSERT_NE(download, nullptr);
    EXPECT_EQ(dialogs->GetDownloadMobileAppController(), download);
    IVersionDialogController* version = dialogs->GetVersionDialogController();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(dialogs->GetVersionDialogController(), version);
    EXPECT_EQ(dynamic_cast<CVersionDialogController*>(version)->Logo().Get(), "halvo_suite_login_logo.svg");

    // The login manager survives Uninit; the dialog hub comes back on demand,
    // the leave-meeting hub only with another Init.
    hub.Uninit();
    EXPECT_EQ(hub.GetLeaveMeetingMgrHub(), nullptr);
    EXPECT_EQ(hub.GetLoginMgr(), login);
    EXPECT_EQ(login->GetLoginTabsIntroductionMgr(), tabs);
    // Only checked for null, not compared with dialogs: a new dialog hub could happen to get the
    // address of the deleted one.
    EXPECT_NE(hub.GetPTDialogHub(), nullptr);
    // Asked again because creating the dialog hub must not bring back the leave-meeting hub along
    // with it.
    EXPECT_EQ(hub.GetLeaveMeetingMgrHub(), nullptr);
}

TEST_F(MainWindowHubs, CloseAllDialogsClosesTheRecordingFirstExperienceFirst) {
    PTDialogHub fresh;
    logging::CapturedLogs logs;
    // No controller has been requested from this hub, so closing has to cope with parts that were
    // not created.
    fresh.CloseAllDialogs();
    EXPECT_TRUE(logs.Contains("[IMRecordMettingHuiMgr] OnRecordMeetingEvent: 1"));
    // Closing a dialog that is not shown tells the host nothing.
    EXPECT_THAT(host.RecordEvents().Events(), IsEmpty());

    // Declared before dialogs and so destroyed after it, because the version controller keeps a
    // pointer to this sink.
    fake_host::FakeVersionDialogSink sink;
    PTDialogHub dialogs;
    IDownloadMobileAppController* download = dialogs.GetDownloadMobileAppController();
    IVersionDialogController* version = dialogs.GetVersionDialogController();
    version->SetSink(&sink);
    // Starts just before the call, so front() below is the first text of this closing and shows
    // that the recording step precedes any other step that logs.
    logging::CapturedLogs again;
    dialogs.CloseAllDialogs();
    EXPECT_EQ(again.Texts().front(), "[IMRecordMettingHuiMgr] OnRecordMeetingEvent: 1");
    // Closing takes the sink away but keeps both controllers, as the equal pointers below show.
    EXPECT_EQ(version->GetSink(), nullptr);
    EXPECT_FALSE(download->IsDialogVisible());
    EXPECT_EQ(dialogs.GetDownloadMobileAppController(), download);
    EXPECT_EQ(dialogs.GetVersionDialogController(), version);
}

TEST_F(MainWindowHubs, LeaveHubForwardsToItsManagers) {
    LeaveMeetingMgrHub leave;
    fake_host::FakeLeaveFlowSink flow;
    leave.SetParent(&flow);  // nothing to give it to yet
    EXPECT_FALSE(leave.IsAnyDialogVisible());
    EXPECT_FALSE(leave.BringVisibleLeaveDialogToFront());
    EXPECT_FALSE(leave.IsPostMeetingPopupVisible());
    EXPECT_FALSE(leave.IsLeaveMsgDialogVisible());
    leave.ClosePostMeetingPopup();
    leave.CloseLeaveDialogs();

    leave.Init();
    HUIIPCEventHandler* handler = leave.GetIPCEventHandler();
    ASSERT_NE(handler, nullptr);
    // The parent given before Init was not remembered, so SetParent has to follow Init to have an
    // effect.
    EXPECT_EQ(handler->GetParent(), nullptr);
    leave.SetParent(&flow);
    EXPECT_EQ(handler->GetParent(), &flow);
    // One SetParent reaches two objects, the handler and its orchestrator.
    EXPECT_EQ(handler->GetOrchestrator()->GetLeaveFlowSink(), &flow);

    // No dialog is shown: every query is false and closing is harmless.
    EXPECT_FALSE(leave.IsAnyDialogVisible());
    EXPECT_FALSE(leave.BringVisibleLeaveDialogToFront());
    EXPECT_FALSE(leave.IsPostMeetingPopupVisible());
    EXPECT_FALSE(leave.IsLeaveMsgDialogVisible());
    leave.ClosePostMeetingPopup();
    leave.CloseLeaveDialogs();

    // Uninit detaches the handler from the host's leave-flow object.
    ConfLeaveOrchestrator* orchestrator = handler->GetOrchestrator();
    // Called directly, ahead of the hub's Uninit, because the handler's cleared state could not be
    // read once the hub has deleted it. The orchestrator survives this call, so its sink can be
    // checked too.
    handler->Uninit();
    EXPECT_EQ(handler->GetParent(), nullptr);
    EXPECT_EQ(orchestrator->GetLeaveFlowSink(), nullptr);
    EXPECT_EQ(HUIIPCEventHandler::Current(), nullptr);
    // Has to cope with a handler that is already detached.
    leave.Uninit();
    EXPECT_EQ(leave.GetIPCEventHandler(), nullptr);
    EXPECT_EQ(leave.GetFeedbackDialogMgr(), nullptr);
    EXPECT_EQ(leave.GetPromoteChatDialogMgr(), nullptr);
}

TEST_F(MainWindowHubs, ThemeEventReThemesLoginTabsOnceTheHubExists) {
    auto* client = HUIClientMgr::getInstance();
    // The event carries value 2 in all cases, while the expected result differs. With mode 1
    // stored the tabs must turn light, so the stored setting decides and not param.value.
    auto sendTheme = [] {
        HUIClientSettingEventParam param;
        param.event = HUINewSettingEvent_Theme;
        param.value = 2;
        HUIClientMgr::NotifyEvent(param);
    };

    // Before the hub: the host hears the event, the login screen is untouched.
    host.AppContext().SeedInt("com.halvo.client.theme.mode", 2, "HalvoSDKChat");
    sendTheme();
    EXPECT_EQ(host.SettingEvents().Events().size(), 1u);
    // The event alone must not create the hub.
    EXPECT_EQ(client->GetPTMgrHub(), nullptr);

    client->InitPtMgrHub();
    CLoginTabsIntroductionMgr* tabs = TabsMgrOf(client->GetPTMgrHub());
    ASSERT_NE(tabs, nullptr);
    // Mode 2 is already stored, yet the new tabs manager is light: the setting takes effect with
    // an event, not on creation.
    EXPECT_FALSE(tabs->IsDarkThemeMode());

    struct Case {
        const char* name;
        std::function<void()> seed;
        bool dark;
    };
    // On this fake host only mode 2 under the expected domain gives dark. Modes 1 and 3, a value
    // under another domain and an absent context give light.
    const std::vector<Case> cases = {
        {"dark", [this] { host.AppContext().SeedInt("com.halvo.client.theme.mode", 2, "HalvoSDKChat"); }, true},
        {"light", [this] { host.AppContext().SeedInt("com.halvo.client.theme.mode", 1, "HalvoSDKChat"); }, false},
        {"follow the system",
         [this] { host.AppContext().SeedInt("com.halvo.client.theme.mode", 3, "HalvoSDKChat"); }, false},
        {"other domain",
         [this] {
             host.AppContext().Clear();
             host.AppContext().SeedInt("com.halvo.client.theme.mode", 2, "Elsewhere");
         },
         false},
        {"no application context", [this] { host.AppContext().SetAvailable(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.AppContext().Clear();
        // Starts from the opposite mode, so a case passes only if the event changed it. For "dark"
        // the tabs are first set to light, and the event must turn them dark.
        tabs->UpdateThemeMode(!c.dark);
        c.seed();
        sendTheme();
        EXPECT_EQ(tabs->IsDarkThemeMode(), c.dark);
    }

    // Only the record overload re-themes.
    host.AppContext().Clear();
    host.AppContext().SeedInt("com.halvo.client.theme.mode", 2, "HalvoSDKChat");
    tabs->UpdateThemeMode(false);
    HUIClientMgr::NotifyEvent(HUINewSettingEvent_Theme);
    EXPECT_FALSE(tabs->IsDarkThemeMode());
}

TEST_F(MainWindowHubs, ThemeEventCreatesTheLoginManagerItNeeds) {
    auto* client = HUIClientMgr::getInstance();
    client->InitPtMgrHub();
    host.AppContext().SeedInt("com.halvo.client.theme.mode", 2, "HalvoSDKChat");
    HUIClientSettingEventParam param;
    param.event = HUINewSettingEvent_Theme;
    // Nobody has asked for the login manager yet, so the event must create it. If it skipped the
    // theme instead, the manager made by the request below would start light.
    HUIClientMgr::NotifyEvent(param);
    // The first request after the event finds the manager the event made, dark.
    EXPECT_TRUE(TabsMgrOf(client->GetPTMgrHub())->IsDarkThemeMode());
}

// A hub destroyed without Uninit (the client manager does so at exit) must
// leave the host no pointer to anything it deleted.
TEST_F(MainWindowHubs, HubDestroyedWithoutUninitUnregistersItsSink) {
    auto& status = pt.MeetingStatus();
    {
        auto hub = std::make_unique<PTMgrHub>();
        hub->Init();
        // Makes sure the host holds this hub's handler, so the null seen after the block comes
        // from the destructor.
        ASSERT_EQ(status.PTAppSink(), hub->GetLeaveMeetingMgrHub()->GetIPCEventHandler());
        // Creates the login manager as well, so the destructor runs with that part present.
        hub->GetLoginMgr();
    }
    // One call from Init with the handler and one from the destructor with null.
    EXPECT_EQ(status.PTAppSinkCalls().size(), 2u);
    EXPECT_EQ(status.PTAppSink(), nullptr);
    EXPECT_EQ(HUIIPCEventHandler::Current(), nullptr);
    EXPECT_EQ(MeetingStatusHelper::Current(), nullptr);
    EXPECT_EQ(PendingFeedbackRecord::Current(), nullptr);

    // After a regular Uninit the destructor has nothing left to unregister.
    {
        LeaveMeetingMgrHub leave;
        leave.Init();
        leave.Uninit();
    }
    // Init and Uninit add one call each, 2 + 2 = 4. A destructor that unregistered again would
    // make it 5.
    EXPECT_EQ(status.PTAppSinkCalls().size(), 4u);

    // A sink the host never got is not unregistered either.
    pt.Modules().RemoveModule(kPTAppModuleMeetingStatus);
    {
        LeaveMeetingMgrHub leave;
        leave.Init();
    }
    // Still 4: without the module, neither Init nor the destructor reaches the host.
    EXPECT_EQ(status.PTAppSinkCalls().size(), 4u);
    EXPECT_EQ(HUIIPCEventHandler::Current(), nullptr);
}

}  // namespace
