// The client manager as the host's policy and setting-transfer observer:
// what it registers for, and where each notification goes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/theme_mgr.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_rooms/rooms_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_data_model.h>
#include <vekbiz/setting_transfer.h>
#include <vekbiz/vekbiz_fake.h>

namespace {

// The exit handler runs after every host is gone: it asks the stand-ins.
namespace policy = vekbiz_fake::policy;
namespace transfer = vekbiz_fake::transfer;

using Trace = std::vector<std::string>;

// Appends name to the trace each time the state's value changes, quietly or not.
template <class T>
class Tracer {
public:
    // The callback keeps a reference to the trace, so the trace must be declared before the tracer
    // and outlive it. The name is copied into the callback.
    Tracer(const hui::State<T>& state, Trace& trace, std::string name) : handle_(state) {
        handle_.SetViewUpdate([&trace, name] { trace.push_back(name); });
    }

private:
    hui::State<T> handle_;
};

// Holds one product, so a model that has read it shows a list of size 1.
constexpr char kOneProductList[] = R"({"products":[{"key":"halvo","name":"Halvo"}]})";

class RoutingTest : public ::testing::Test {
protected:
    // These models are shared instances that would carry their item values into the next test. The
    // host is a fixture member and still exists while they are released.
    void TearDown() override {
        CMeetingSettingDataModel::ReleaseInstance();
        CGeneralSettingDataModel::ReleaseInstance();
        CAccessibilitySettingDataModel::ReleaseInstance();
        CRoomsSettingDataModel::ReleaseInstance();
        CNotifSoundsSettingDataModel::ReleaseInstance();
        CSettingShareDataModel::ReleaseInstance();
    }

    static HUIClientMgr* Client() { return HUIClientMgr::getInstance(); }
    // InitLanguage is the step that registers the client manager with the policy service and the
    // setting-transfer service, so a test that expects routing calls this first.
    static void Start() { Client()->InitLanguage(1033); }
    // Without a service the answer is also false, so a test that has switched the service off must
    // switch it on again before relying on this.
    static bool TransferRegistered() {
        auto service = hstref::GetSettingTransfer();
        return service && service->IsObserverRegistered(Client()) != 0;
    }
    static CMeetingSettingDataModel& Meetings() { return *CMeetingSettingDataModel::GetInstance(); }
    static CGeneralSettingDataModel& General() { return *CGeneralSettingDataModel::GetInstance(); }
    static CNotifSoundsSettingDataModel& Notif() { return *CNotifSoundsSettingDataModel::GetInstance(); }

    fake_host::FakeHost host;
};

TEST_F(RoutingTest, ObservesTheFixedIdsAndTheMeetingsIdsEachOnce) {
    Start();
    // The fixed ids that are routed whatever the meetings model asks for; the model's own ids are
    // merged in below, and the set absorbs any overlap.
    std::set<hpref::hPolicyId> expected = {686, 634, 422, 279, 391, 113, 114, 651, 366, 150, 151, 217, 502, 691};
    const std::set<hpref::hPolicyId> meetingIds = CMeetingSettingDataModel::GetPolicyIds();
    // 651 is also one of the meetings model's ids: it must still be observed once.
    ASSERT_TRUE(meetingIds.count(651));
    expected.insert(meetingIds.begin(), meetingIds.end());
    EXPECT_EQ(host.Policies().ObservedIds(Client()), expected);
    EXPECT_TRUE(TransferRegistered());
}

TEST_F(RoutingTest, AudioProfileIsRefreshedOncePerBatch) {
    Start();
    Trace trace;
    Tracer<bool> refresh(CAudioPanelDataModel::GetInstance()->noiseLevelRefresh, trace, "profile");

    // All three ids lead to the audio profile refresh. They are changed before RunPending, so they
    // arrive as one batch; a refresh for each id would leave six trace entries instead of two.
    host.Policies().SetFromHost(279, 1);
    host.Policies().SetFromHost(391, 1);
    host.Policies().SetFromHost(422, 1);
    host.RunPending();
    // One refresh nudges the views twice: the noise sub-option of mode 1, then the profile.
    EXPECT_EQ(trace.size(), 2u);

    host.Policies().SetFromHost(422, 2);
    host.RunPending();
    EXPECT_EQ(trace.size(), 4u) << "a later batch refreshes again";
}

TEST_F(RoutingTest, MeetingsDarkThemeRunsGeneralThenThemeOnceEach) {
    Start();
    // Starts at true so that the refresh to false is a visible change; writing an equal value
    // would leave no trace.
    General().darkThemeForMeetingsItem.value.SetWithoutNotify(true);
    hui::Bind<bool> meetingDark = hui::ThemeMgr::GetInstance()->GetMeetingDarkMode();
    ASSERT_TRUE(meetingDark.Get()) << "no policy value counts as always dark";
    Trace trace;
    Tracer<bool> general(General().darkThemeForMeetingsItem.value, trace, "general");
    hui::Subscription theme = meetingDark.Watch([&trace] { trace.push_back("theme"); });

    // Turning the policy off reaches the general model's item first and the theme second.
    // Comparing the whole trace checks both the order and that each ran once.
    host.Policies().SetFromHost(686, false);
    host.RunPending();

    EXPECT_EQ(trace, (Trace{"general", "theme"}));
    EXPECT_FALSE(General().darkThemeForMeetingsItem.value.Get());
    EXPECT_FALSE(hui::ThemeMgr::GetInstance()->IsMeetingDarkByPolicy());
}

TEST_F(RoutingTest, ABatchIsRoutedInAscendingIdOrder) {
    Start();
    // Each state is put at a value its refresh will change, because an unchanged state adds
    // nothing to the trace and its place in the order could not be seen.
    General().darkThemeForMeetingsItem.value.SetWithoutNotify(true);
    General().bravaEnabled.SetWithoutNotify(true);
    Meetings().notAutoEndItem.value.SetWithoutNotify(true);
    Meetings().autoStartNotesItem.value.SetWithoutNotify(false);
    hui::Bind<bool> meetingDark = hui::ThemeMgr::GetInstance()->GetMeetingDarkMode();
    Trace trace;
    Tracer<bool> notes(Meetings().autoStartNotesItem.value, trace, "217 meetings notes");
    Tracer<bool> brava(General().bravaEnabled, trace, "217 general brava");
    Tracer<bool> autoEnd(Meetings().notAutoEndItem.value, trace, "651 meetings auto end");
    Tracer<bool> dark(General().darkThemeForMeetingsItem.value, trace, "686 general dark");
    hui::Subscription theme = meetingDark.Watch([&trace] { trace.push_back("686 theme"); });

    // Changed in descending order; routed in ascending order.
    host.Policies().SetFromHost(686, false);
    host.Policies().SetFromHost(651, 1);
    host.Policies().SetFromHost(217, true);
    host.RunPending();

    // Within one id the order is fixed too: for 217 the meetings model comes before the general
    // model, and for 686 the general model comes before the theme.
    EXPECT_EQ(trace, (Trace{"217 meetings notes", "217 general brava", "651 meetings auto end", "686 general dark",
                            "686 theme"}));
}

TEST_F(RoutingTest, OtherRoutedIdsReachTheirModels) {
    Start();
    // A locked policy shows up in two places: the item takes the policy's value, and its enabled
    // state turns false.
    host.Policies().SetFromHost(366, true, /*locked=*/true);
    host.Policies().SetFromHost(151, kOneProductList);
    host.Policies().SetFromHost(634, 2);
    host.RunPending();

    CSettingShareDataModel& share = *CSettingShareDataModel::GetInstance();
    EXPECT_TRUE(share._sideBySideItem.value.Get());
    EXPECT_FALSE(share._sideBySideItem.enabled.Get());
    EXPECT_EQ(Notif().autoDetectedVoiceApps.Get().size(), 1u);
    EXPECT_EQ(General().themeColor.Get(), 2);
}

// Every id the meetings model refreshes reaches it, whatever the first step did.
// Each row names the state that id's refresh rewrites and the value it reads
// from this host (no conference services); the state starts at the opposite.
TEST_F(RoutingTest, EveryMeetingsIdReachesTheMeetingsModel) {
    Start();
    // The selector takes the model as an argument, so the state is looked up on the current
    // instance when the row is used, not when the table is built.
    struct Row {
        hpref::hPolicyId id;
        std::function<hui::State<bool>&(CMeetingSettingDataModel&)> state;
        bool expected;
    };
    const std::vector<Row> rows = {
        {207, [](auto& m) -> hui::State<bool>& { return m.autoConnectAudioItem.value; }, true},
        {208, [](auto& m) -> hui::State<bool>& { return m.dualMonitorItem.value; }, false},
        {215, [](auto& m) -> hui::State<bool>& { return m.alwaysShowControlsItem.value; }, false},
        {219, [](auto& m) -> hui::State<bool>& { return m.showTimerItem.value; }, true},
        {221, [](auto& m) -> hui::State<bool>& { return m.showNonVideoItem.value; }, true},
        {250, [](auto& m) -> hui::State<bool>& { return m.previewVideoItem.value; }, true},
        {346, [](auto& m) -> hui::State<bool>& { return m.keepNamesItem.value; }, false},
        {484, [](auto& m) -> hui::State<bool>& { return m.handGesturesItem.value; }, false},
        {610, [](auto& m) -> hui::State<bool>& { return m.raiseHandChimeItem.value; }, false},
        {612, [](auto& m) -> hui::State<bool>& { return m.hideMyVideoItem.value; }, false},
        {651, [](auto& m) -> hui::State<bool>& { return m.notAutoEndItem.value; }, false},
        {689, [](auto& m) -> hui::State<bool>& { return m.selfViewModeItem.visible; }, false},
    };
    // Loops over the model's own id list and not over the rows, so an id added to the model
    // without a row here is reported as a failure.
    for (hpref::hPolicyId id : CMeetingSettingDataModel::GetPolicyIds()) {
        const Row* row = nullptr;
        for (const Row& r : rows) {
            if (r.id == id) row = &r;
        }
        if (!row) {
            ADD_FAILURE() << "no row for meetings id " << id;
            continue;
        }
        hui::State<bool>& state = row->state(Meetings());
        // Starting at the opposite value makes an id that is not routed fail. For 208 the expected
        // value is false, so the state starts at true and has to be rewritten.
        state.SetWithoutNotify(!row->expected);
        // The same value 1 is sent for each id, although several rows expect false: what the model
        // ends up with depends on its own reading of the policy and the host, not on this number
        // alone.
        host.Policies().SetFromHost(id, 1);
        host.RunPending();
        EXPECT_EQ(state.Get(), row->expected) << "policy " << id;
    }
}

TEST_F(RoutingTest, EmptyBatchAndUnroutedIdsChangeNothing) {
    Start();
    Trace trace;
    Tracer<bool> profile(CAudioPanelDataModel::GetInstance()->noiseLevelRefresh, trace, "profile");
    Tracer<std::vector<hui::any>> apps(Notif().autoDetectedVoiceApps, trace, "apps");
    // Seeding stores the value without notifying the observer. With a product list waiting, a
    // batch wrongly routed to the notification model would change the apps list and appear in the
    // trace.
    host.SeedString(151, kOneProductList);
    Client()->OnPolicyUpdated({});
    // Neither id is routed, and the null values must be tolerated.
    Client()->OnPolicyUpdated({{1, nullptr}, {385, nullptr}});
    EXPECT_TRUE(trace.empty());
}

TEST_F(RoutingTest, InterestedOnlyInTheThreeMessageTypes) {
    // Includes the direct neighbours 75, 78, 82 and 84, so a range test in place of the three
    // exact values would be caught.
    for (unsigned type : {0u, 60u, 75u, 78u, 82u, 84u}) EXPECT_FALSE(Client()->InterestedIn(type)) << type;
    for (unsigned type : {76u, 77u, 83u}) EXPECT_TRUE(Client()->InterestedIn(type)) << type;
}

TEST_F(RoutingTest, TransferMessagesOfSceneZeroRoute) {
    Start();
    host.SeedString(151, kOneProductList);
    // The arguments are the scene, the message type and the payload. Type 77 makes the
    // notification model read policy 151 again, which is why the list was seeded and not sent with
    // the message.
    host.SettingTransfer().InjectMessage(0, 77, "");
    host.RunPending();
    EXPECT_EQ(Notif().autoDetectedVoiceApps.Get().size(), 1u);

    // No signed-in account and no audio service: the detection block shows,
    // with the warning that the system cannot report voice activity.
    host.SettingTransfer().InjectMessage(0, 76, "");
    host.RunPending();
    EXPECT_TRUE(Notif().autoDetectedVoiceAvailable.Get());
    EXPECT_TRUE(Notif().autoDetectedVoiceSystemWarning.Get());

    // Type 83 leads to the same refreshes as policy 217, with the meetings model before the
    // general one. Both states are first set to values that the refresh will change.
    host.SeedBool(217, true);
    General().bravaEnabled.SetWithoutNotify(true);
    Meetings().autoStartNotesItem.value.SetWithoutNotify(false);
    Trace trace;
    Tracer<bool> notes(Meetings().autoStartNotesItem.value, trace, "meetings notes");
    Tracer<bool> brava(General().bravaEnabled, trace, "general brava");
    // The payload is not part of the decision; the new values come from the seeded policy.
    host.SettingTransfer().InjectMessage(0, 83, "ignored");
    host.RunPending();
    EXPECT_EQ(trace, (Trace{"meetings notes", "general brava"}));
}

TEST_F(RoutingTest, TransferMessagesOfOtherScenesOrTypesDoNothing) {
    Start();
    // Both policies hold values, so a message routed by mistake would find something to load.
    host.SeedString(151, kOneProductList);
    host.SeedBool(217, true);
    Trace trace;
    Tracer<std::vector<hui::any>> apps(Notif().autoDetectedVoiceApps, trace, "apps");
    Tracer<bool> warning(Notif().autoDetectedVoiceSystemWarning, trace, "warning");
    Tracer<bool> notes(Meetings().autoStartNotesItem.value, trace, "notes");
    // These are the three types that are routed for scene 0, so only the scene number can stop
    // them here.
    for (unsigned type : {76u, 77u, 83u}) host.SettingTransfer().InjectMessage(1, type, "");
    // The scene is right this time and the type is wrong. InterestedIn turns 78 down, so the
    // handler is called directly to test its own check of the type.
    Client()->OnTransferSettingUpdated(0, 78, "");
    host.RunPending();
    EXPECT_TRUE(trace.empty());
}

TEST_F(RoutingTest, StartingTwiceKeepsOneTransferRegistration) {
    Start();
    Start();
    EXPECT_TRUE(TransferRegistered());
    EXPECT_TRUE(host.Policies().IsRegistered(Client()));
    host.SeedString(151, kOneProductList);
    Trace trace;
    Tracer<unsigned int> count(Notif().autoDetectedVoiceAllowedCount, trace, "count");
    host.SettingTransfer().InjectMessage(0, 77, "");
    host.RunPending();
    // One delivery: the count goes 0 -> 1 once.
    EXPECT_EQ(trace, (Trace{"count"}));
}

// Adds the comparison result, 0 or 1, for each write. The tests below use the count to show that
// the language start still wrote this policy when one service was missing.
size_t Writes659(fake_host::FakeHost& host) {
    size_t n = 0;
    for (const auto& w : host.PolicyWrites()) n += w.id == 659;
    return n;
}

TEST_F(RoutingTest, MissingPolicyProviderSkipsOnlyThatRegistration) {
    // The provider is missing only during Start. It is brought back before the checks, so a false
    // answer from IsRegistered means that no registration was made and not that there was nobody
    // to ask.
    host.Policies().SetProviderAvailable(false);
    Start();
    host.Policies().SetProviderAvailable(true);
    EXPECT_FALSE(host.Policies().IsRegistered(Client()));
    EXPECT_TRUE(TransferRegistered());
    EXPECT_EQ(Writes659(host), 1u);
}

TEST_F(RoutingTest, MissingTransferServiceSkipsOnlyThatRegistration) {
    host.SettingTransfer().SetAvailable(false);
    Start();
    // Needed before TransferRegistered, which also returns false when there is no service and
    // would then prove nothing.
    host.SettingTransfer().SetAvailable(true);
    EXPECT_FALSE(TransferRegistered());
    EXPECT_TRUE(host.Policies().IsRegistered(Client()));
    EXPECT_EQ(Writes659(host), 1u);
}

// The client manager is destroyed at process exit; it must withdraw from both
// host services then. Checked by a handler that exit runs after the client
// manager's destructor: it is registered before the client manager exists.
hpref::IPolicyUpdateObserver* gPolicyObserver = nullptr;
// Both pointers are converted from the client while it is alive. The exit handler runs after the
// client's destructor, so it may only use them as lookup keys and must not call through them.
hstref::ISettingTransferObserver* gTransferObserver = nullptr;

// Leaves through _Exit because calling exit again from an exit handler is undefined. The codes
// tell the failures apart: 3 for a policy registration left behind, 4 for a transfer registration.
void ExitIfStillRegistered() {
    // Only the fake's stores are asked: they were made before this handler.
    if (policy::IsRegistered(gPolicyObserver)) std::_Exit(3);
    if (transfer::ProcessOf(gTransferObserver)) std::_Exit(4);
}

TEST(RoutingExit, DestroyedClientManagerWithdrawsBothRegistrations) {
    // This style runs the test binary again for the child process, so the client manager does not
    // exist yet there, whatever earlier tests created. The order of the setup steps depends on
    // that.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit handlers and destructors of static objects run in reverse order of their registration
    // or construction. The handler is registered first and the client manager is made afterwards,
    // so at exit the manager is destroyed before the handler looks. Code 2 means that the
    // registrations were missing before exit, which keeps the test from passing when there was
    // nothing to withdraw.
    EXPECT_EXIT(
        {
            // The host is made after the exit handler here, so that the
            // client manager is made after it as well.
            vekbiz_fake::ResetAll();
            std::atexit(ExitIfStillRegistered);
            fake_host::FakeHost host;
            HUIClientMgr* client = HUIClientMgr::getInstance();
            client->InitLanguage(1033);
            gPolicyObserver = client;
            gTransferObserver = client;
            if (!host.Policies().IsRegistered(client) || !host.SettingTransfer().ProcessOf(client)) std::_Exit(2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
