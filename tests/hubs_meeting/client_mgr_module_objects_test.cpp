/*
 * Checks what the client manager does when the host creates or destroys a module object: only one
 * of the meeting window's module starts the video hub and gets a user-action dialog sink. The hub
 * is shared while sinks belong to single objects, so stopping a meeting-window object ends the hub
 * but removes no other object's sink. Client and sink manager are process-wide, so a test has to
 * give back what it created.
 */
#include <memory>

#include <hUIModule/hui_video_mgr_hub.h>
#include <hVideoUIVelum/ConfAction/hui_conf_user_action_manager.h>
#include <veklib/veklib_fake.h>

#include "hub_world.h"

namespace {

// This name alone makes an object count as the meeting window's; otherMeetingWindow is built from
// nothing else.
constexpr char kMeetingWindowModule[] = "com.halvous.module.ConfUI";

class ModuleObjectsTest : public HubWorld {
protected:
    // Stops both objects whatever the test did, relying on this being harmless for one never
    // started or already stopped.
    ~ModuleObjectsTest() override {
        client->DoUninitBeforeObjDestroyed(&meetingWindow);
        client->DoUninitBeforeObjDestroyed(&otherMeetingWindow);
    }
    // Counts the sinks the manager holds, which need not be registered with the host.
    std::size_t Sinks() const { return HuiConfUserActionManager::GetInstance()->SinkCount(); }

    HUIClientMgr* client = HUIClientMgr::getInstance();
    veklib_fake::Module& meetingWindow = host.MeetingWindow();
    // A second object of the meeting window's module, as a host may create.
    veklib_fake::Module otherMeetingWindow{kMeetingWindowModule};
    veklib_fake::Module mainApp{"com.halvous.module.PTApp"};
};

TEST_F(ModuleObjectsTest, OtherModulesAndNullChangeNothing) {
    client->DoInitAfterObjCreated(nullptr);
    client->DoInitAfterObjCreated(&mainApp);
    EXPECT_EQ(client->GetVideoMgrHub(), nullptr);
    EXPECT_EQ(Sinks(), 0u);
    EXPECT_TRUE(uui.Journal().Entries().empty());

    client->DoUninitBeforeObjDestroyed(nullptr);
    client->DoUninitBeforeObjDestroyed(&mainApp);
    EXPECT_TRUE(uui.Journal().Entries().empty());
}

TEST_F(ModuleObjectsTest, TheMeetingWindowGetsOneDialogSinkAndOneHub) {
    client->DoInitAfterObjCreated(&meetingWindow);
    IHuiVideoMgrHub* hub = client->GetVideoMgrHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(Sinks(), 1u);
    // The user-action sink is registered before the hub's alert manager.
    ASSERT_GE(uui.ConfUserAction().SinkList().Sinks().size(), 2u);
    EXPECT_NE(uui.ConfUserAction().SinkList().Sinks()[0],
              static_cast<ns_hv_conf_universal_ui::IConfUserActionUniversalUiSink*>(nullptr));

    // The sink count alone would not reveal a second registration of the same sink, so the
    // journal's additions are compared too.
    const auto addsBefore = uui.Journal().Areas("add").size();
    client->DoInitAfterObjCreated(&meetingWindow);
    EXPECT_EQ(client->GetVideoMgrHub(), hub);
    EXPECT_EQ(Sinks(), 1u);
    EXPECT_EQ(uui.Journal().Areas("add").size(), addsBefore);

    client->DoUninitBeforeObjDestroyed(&meetingWindow);
    EXPECT_EQ(client->GetVideoMgrHub(), nullptr);
    EXPECT_EQ(Sinks(), 0u);
    EXPECT_TRUE(uui.ConfUserAction().SinkList().Sinks().empty());

    // A second round reuses the freed id and builds everything again.
    client->DoInitAfterObjCreated(&meetingWindow);
    EXPECT_NE(client->GetVideoMgrHub(), nullptr);
    EXPECT_EQ(Sinks(), 1u);
}

TEST_F(ModuleObjectsTest, UninitEdgeCases) {
    // An unknown meeting-window object has no sink but still stops the hub.
    client->DoInitAfterObjCreated(&meetingWindow);
    client->DoUninitBeforeObjDestroyed(&otherMeetingWindow);
    EXPECT_EQ(client->GetVideoMgrHub(), nullptr);
    EXPECT_EQ(Sinks(), 1u);

    // A second meeting-window object gets its own sink; destroying either
    // removes only its own.
    client->DoInitAfterObjCreated(&otherMeetingWindow);
    EXPECT_EQ(Sinks(), 2u);
    client->DoUninitBeforeObjDestroyed(&meetingWindow);
    EXPECT_EQ(Sinks(), 1u);
    // The hub is not counted per object: it goes although otherMeetingWindow still has its sink.
    EXPECT_EQ(client->GetVideoMgrHub(), nullptr);
    client->DoUninitBeforeObjDestroyed(&meetingWindow);  // twice: nothing more
    EXPECT_EQ(Sinks(), 1u);
    client->DoUninitBeforeObjDestroyed(&otherMeetingWindow);
    EXPECT_EQ(Sinks(), 0u);
}

TEST_F(ModuleObjectsTest, WithoutTheUserActionInterfaceTheSinkIsKeptButNotRegistered) {
    // Removed before the start, so registration finds no interface; the stop must still destroy
    // the sink.
    uui.RemoveConfUserAction();
    client->DoInitAfterObjCreated(&meetingWindow);
    EXPECT_EQ(Sinks(), 1u);
    EXPECT_NE(client->GetVideoMgrHub(), nullptr);
    client->DoUninitBeforeObjDestroyed(&meetingWindow);
    EXPECT_EQ(Sinks(), 0u);
}

TEST(ConfUserActionManagerTest, IdsAreReusedOldestFirstAndUnknownIdsIgnored) {
    fake_host::FakeHost host;
    auto* mgr = HuiConfUserActionManager::GetInstance();
    const int a = mgr->CreateHuiDialogSink();
    const int b = mgr->CreateHuiDialogSink();
    const int c = mgr->CreateHuiDialogSink();
    // Earlier tests may have left freed ids queued, so only distinctness is known here.
    ASSERT_TRUE(a >= 0 && b >= 0 && c >= 0 && a != b && b != c && a != c);
    EXPECT_EQ(mgr->GetHuiDialogSink(b)->GetHuiConfUserActionDialogSink(), b);
    EXPECT_EQ(mgr->GetUuiDialogSink(b), mgr->GetHuiDialogSink(b));
    // Frees c before a, so reuse by age gives c, then a. This needs a queue with no older ids: the
    // tests above hold at most two sinks at once, and the three creations use those up.
    mgr->DestroyHuiDialogSink(c);
    mgr->DestroyHuiDialogSink(a);
    mgr->DestroyHuiDialogSink(a);     // no longer held
    mgr->DestroyHuiDialogSink(-1);    // never held
    EXPECT_EQ(mgr->GetHuiDialogSink(a), nullptr);
    EXPECT_EQ(mgr->CreateHuiDialogSink(), c);
    EXPECT_EQ(mgr->CreateHuiDialogSink(), a);
    // If the second destroy of a had queued its id again, this call would return a while another
    // sink holds it.
    const int d = mgr->CreateHuiDialogSink();
    EXPECT_TRUE(d != a && d != b && d != c);
    for (int id : {a, b, c, d}) mgr->DestroyHuiDialogSink(id);
    EXPECT_EQ(mgr->SinkCount(), 0u);
}

}  // namespace
