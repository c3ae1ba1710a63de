// The meetings settings data model against the in-memory host: reading is
// quiet, every update function writes what it should, policy changes refresh
// the bound states, and the apps list keeps its counters and texts.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"

namespace {

using Model = CMeetingSettingDataModel;
using AppData = CMeetingSettingDataModel::AppData;

// Key and domain under which the model records that full screen has been turned on once by a
// switch to dual windows. The strings must match the model's exactly, because the test looks the
// stored mark up by this pair.
constexpr const char kSyncKey[] = "com.halvo.pt.settings.maual.syncfsdualmonitor";
constexpr const char kDomain[] = "HalvoSDKChat";

// Wraps an app record in hui::any, the element type of the selected apps list. Without a name it
// gets "app " plus the id, so App("p1", 3) is called "app p1"; the summary test relies on that.
hui::any App(const std::string& id, int autoOpenType, int hasWebSetting = 0, const std::string& name = "") {
    AppData app;
    app.appId = id;
    app.name = name.empty() ? "app " + id : name;
    app.autoOpenType = autoOpenType;
    app.hasWebSetting = hasWebSetting;
    return hui::any(app);
}

// Fixture for tests that run against a connected host. The model is a process-wide singleton, so
// the fixture has to release it itself, or state would leak from one test into the next.
class MeetingsModelTest : public ::testing::Test {
protected:
    fake_host::FakeHost host;
    // These references point into host, so host has to stay declared before them: members are
    // built in declaration order.
    fake_host::FakeConfApp& conf = host.ConfApp();
    fake_host::FakePTApp& pt = host.PTApp();

    // The tests that build a FakeHost by hand leave this call out, and there the model falls back
    // to defaults and skips the setters.
    void SetUp() override { pt.ConnectStandardModules(); }
    // TearDown runs before the fixture's members are destroyed, so the model is released while the
    // host it talks to still exists.
    void TearDown() override { Model::ReleaseInstance(); }

    // Returns the singleton after Initialize. If a model already exists it is only re-read, not
    // rebuilt, so a test that needs a fresh one calls ReleaseInstance first. The reference is dead
    // after the next release.
    Model& Initialized() {
        Model* model = Model::GetInstance();
        model->Initialize();
        return *model;
    }
    fake_host::FakeConfInst& Inst() { return conf.DefaultInst(); }

    // Calls are grouped by log in the order Logs() gives, not by time across logs. Only within one
    // log does the result show the order in which the setters ran.
    std::vector<std::string> SetterCalls() {
        std::vector<std::string> out;
        for (const fake_host::FakeSetterLog* log : Logs())
            out.insert(out.end(), log->SetterCalls().begin(), log->SetterCalls().end());
        return out;
    }
    // "id=value" for each policy write, in order.
    std::vector<std::string> Writes() {
        // A bool policy comes out as "219=true" and an int policy as "423=3".
        std::vector<std::string> out;
        for (const auto& w : host.PolicyWrites()) out.push_back(std::to_string(w.id) + "=" + w.value);
        return out;
    }
    // The event number, with ":" and the value when the event carries one.
    std::vector<std::string> Events() {
        // A plain event gives "29"; one that carries a value gives "47:true".
        std::vector<std::string> out;
        for (const auto& e : host.SettingEvents().Events())
            out.push_back(std::to_string(e.event) + (e.value.has_value() ? ":" + e.value.ToString() : ""));
        return out;
    }
    // Telemetry is not emptied by ClearLogs, so callers note the report count before the change
    // and pass it here. If nothing was reported since, the result is empty.
    std::vector<std::string> TelemetrySince(std::size_t from) {
        std::vector<std::string> out;
        const auto& reports = conf.TelemetryReports();
        for (std::size_t i = from; i < reports.size(); ++i) {
            out.push_back(std::to_string(reports[i].eventId) + ":" + reports[i].value);
            // EXPECT rather than ASSERT, because the fatal form can't be used in a function that
            // returns a value.
            EXPECT_EQ(reports[i].extra, "");
        }
        return out;
    }
    // Empties the recorded calls, writes and events but leaves the seeded host values alone, so a
    // later read still sees them. Telemetry reports stay as well.
    void ClearLogs() {
        for (fake_host::FakeSetterLog* log : Logs()) log->ClearSetterCalls();
        host.ClearPolicyWrites();
        host.SettingEvents().Clear();
        host.AppProps().ClearWrites();
    }

private:
    // The video device keeps a log of its own, apart from the video settings. A new fake with
    // setters has to be added here, or its calls escape both SetterCalls and ClearLogs.
    std::vector<fake_host::FakeSetterLog*> Logs() {
        return {&Inst().Audio(), &Inst().Video(), &Inst().Video().Device(), &Inst().Context(), &Inst().Options(),
                &conf.DefaultHolder()};
    }
};

// Reading.

TEST_F(MeetingsModelTest, InitializeStateReadsPoliciesQuietlyWithTheirLockedFlags) {
    // Pointers to members let one loop check eight records that differ only in policy id and
    // default.
    struct Row {
        hpref::hPolicyId id;
        BoolSettingItemState Model::*item;
        bool unsetValue;  // what an unset policy reads as
        // Alternates from row to row, so both the enabled and the disabled outcome are covered.
        bool locked;
    };
    const Row rows[] = {
        {216, &Model::autoFullScreenItem, false, true},   {217, &Model::autoStartNotesItem, false, false},
        {219, &Model::showTimerItem, false, true},        {606, &Model::showProfilePicturesItem, false, false},
        {278, &Model::showTheNumberItem, false, true},    {344, &Model::autoCopyInviteItem, false, false},
        {256, &Model::stopOnLockItem, false, true},       {218, &Model::confirmLeaveItem, true, false},
    };
    // Nothing is seeded yet, so this first read shows what unset policies give: the row's default,
    // with the record enabled.
    Model& model = Initialized();
    for (const Row& row : rows) {
        EXPECT_EQ((model.*row.item).value.Get(), row.unsetValue) << row.id;
        EXPECT_TRUE((model.*row.item).enabled.Get()) << row.id;
    }

    // Re-read with the update functions installed: nothing may be written back.
    for (const Row& row : rows) host.SeedBool(row.id, !row.unsetValue, row.locked);
    Inst().Video().SetLargeGalleryAvailability(1);
    host.SeedBool(363, true, true);
    host.SeedInt(423, 3, true);
    // Seeded without a lock, unlike 363 and 423 above, so the window records below must stay
    // enabled.
    host.SeedBool(208, true);
    Inst().Video().SetWindowModeOutputs(0, 1);
    Inst().Context().SetWindowViewRowVisible(true);
    // Drops anything the seeding logged, so that what is found afterwards can only come from the
    // second Initialize.
    ClearLogs();
    // The first Initialize has already installed the update functions. A read that notified them
    // would now show up as a policy write, event or setter call.
    model.Initialize();

    for (const Row& row : rows) {
        EXPECT_EQ((model.*row.item).value.Get(), !row.unsetValue) << row.id;
        EXPECT_EQ((model.*row.item).enabled.Get(), !row.locked) << row.id;
    }
    // The gallery policy is a bool but the record holds a choice: true reads as 1, while the int
    // policy 423 is taken over as 3.
    EXPECT_EQ(model.maxParticipantsItem.value.Get(), 1);
    EXPECT_FALSE(model.maxParticipantsItem.enabled.Get());
    EXPECT_EQ(model.renderingMethodItem.value.Get(), 3);
    EXPECT_FALSE(model.renderingMethodItem.enabled.Get());
    EXPECT_EQ(model.windowModeItem.value.Get(), 1);
    EXPECT_TRUE(model.windowModeItem.visible.Get());
    EXPECT_TRUE(model.windowModeItem.enabled.Get());
    // With the window view row visible, the window mode record is shown and the dual monitor one
    // hidden. Both still follow policy 208, one as 1 and the other as true.
    EXPECT_FALSE(model.dualMonitorItem.visible.Get());
    EXPECT_TRUE(model.dualMonitorItem.value.Get());
    EXPECT_TRUE(model.dualMonitorItem.enabled.Get());

    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(SetterCalls().empty());
    // Telemetry was never cleared, so this covers the first Initialize too.
    EXPECT_TRUE(conf.TelemetryReports().empty());
    // Reading 208 as true must not count as the user switching to dual windows, which would store
    // the one-time full screen mark.
    EXPECT_TRUE(host.AppProps().Writes().empty());
}

TEST_F(MeetingsModelTest, InitializeStateReadsHostSettingsQuietly) {
    // Initialized before the host is changed, so the update functions are in place when the second
    // Initialize reads the new values.
    Model& model = Initialized();
    auto& video = Inst().Video();
    auto& audio = Inst().Audio();
    auto& context = Inst().Context();
    // The host stores the negative, "preview off", and the record the positive, so true here must
    // read as false in previewVideoItem.
    video.SetPreviewOffWhenJoiningValue(true);
    video.SetJoinWithCameraOffValue(true);
    video.SetLocked(true);
    video.Device().SetAlwaysDisplayParticipantName(true);
    // Inverted in the same way: hiding participants without video makes showNonVideoItem false.
    video.Device().SetHideNonVideoParticipants(true);
    video.SetHideMyOwnVideoValue(true);
    video.SetSelfViewModeValue(7);  // unknown modes show as collapse
    video.SetShowMeAsActiveSpeakerValue(true);
    video.SetReactionsAboveToolbarValue(true);
    video.SetGestureReactionsValue(true);
    video.SetGestureReactionsSupported(true);
    Inst().Options().SetGestureRecognition(1);
    video.SetStopIncomingVideoValue(true);
    video.SetOptimizeIncomingVideoValue(true);
    // These numbers are ids of video int settings, a separate set from the policy ids: policy 219
    // is the timer, while int setting 219 feeds the post-processing record.
    video.SetIntSetting(219, 2);
    video.SetIntSetting(221, 1);
    video.SetRenderingMethod(4);  // used because policy 423 is unset
    // Only the sending kind is switched on. The receiving record must stay false below, which
    // shows that the kinds are read one by one.
    video.SetHwAccelerationValue(kHwAccelSendingVideo, true);
    video.SetHwAccelerationSupport(kHwAccelVirtualBackground, true, 1);
    audio.SetJoinMutedValue(true);
    audio.SetAutoJoinComputerAudioValue(false);
    audio.SetHoldSpaceToUnmuteValue(true);
    audio.SetMuteChimeValue(true);
    audio.SetSkipAudioPromptsValue(true);
    context.SetFlag(251, true);
    context.SetPersonalWallpaperAvailable(true);
    context.SetResetDisclaimerRowVisible(true);
    context.SetAlwaysShowToolbar(true);
    context.SetAnimateEmojisValue(true);
    context.SetRaiseHandChimeValue(true);
    // Whether a row is visible is asked separately from its value, so both have to be seeded for
    // records such as selfViewModeItem and animateEmojisItem.
    for (int row : {kMeetingRowAlwaysShowToolbar, kMeetingRowSelfViewMode, kMeetingRowAnimateEmojis,
                    kMeetingRowHandGestures, kMeetingRowRaiseHandChime, kMeetingRowStopIncomingVideo,
                    kMeetingRowSkipAudioPrompts})
        context.SetMeetingSettingRowVisible(row, true);
    conf.DefaultHolder().SetInactiveMeetingAutoEndOption(1);
    conf.SetAllowedUnmuteCount(3);
    pt.SettingUI().SetRowVisible(kPTSettingRowShowParticipantCount, true);
    // As in the test above, only what the second Initialize does should remain in the logs.
    ClearLogs();
    model.Initialize();

    EXPECT_FALSE(model.previewVideoItem.value.Get());
    EXPECT_FALSE(model.previewVideoItem.enabled.Get());  // the video settings report locked
    EXPECT_TRUE(model.keepCameraOffItem.value.Get());
    // The lock belongs to the video settings, so it disables the camera record but leaves the
    // microphone record below enabled.
    EXPECT_FALSE(model.keepCameraOffItem.enabled.Get());
    EXPECT_TRUE(model.keepMicMutedItem.value.Get());
    EXPECT_TRUE(model.keepMicMutedItem.enabled.Get());
    EXPECT_FALSE(model.autoConnectAudioItem.value.Get());
    EXPECT_TRUE(model.keepNamesItem.value.Get());
    EXPECT_FALSE(model.showNonVideoItem.value.Get());
    EXPECT_TRUE(model.hideMyVideoItem.value.Get());
    EXPECT_EQ(model.selfViewModeItem.value.Get(), 2);
    EXPECT_TRUE(model.selfViewModeItem.visible.Get());
    EXPECT_TRUE(model.showMeAsSpeakerItem.value.Get());
    EXPECT_TRUE(model.reactionsAboveToolbarItem.value.Get());
    EXPECT_TRUE(model.handGesturesItem.value.Get());
    EXPECT_TRUE(model.handGesturesItem.visible.Get());
    EXPECT_TRUE(model.stopIncomingVideoItem.value.Get());
    EXPECT_TRUE(model.stopIncomingVideoItem.visible.Get());
    EXPECT_TRUE(model.optimizeIncomingVideoItem.value.Get());
    // Was not seeded, so the incoming setting must not spill over into the outgoing one.
    EXPECT_FALSE(model.optimizeOutgoingVideoItem.value.Get());
    EXPECT_EQ(model.postProcessingItem.value.Get(), 2);
    EXPECT_EQ(model.capturingMethodItem.value.Get(), 1);
    EXPECT_EQ(model.renderingMethodItem.value.Get(), 4);
    EXPECT_FALSE(model.hwAccelReceivingItem.value.Get());
    EXPECT_TRUE(model.hwAccelSendingItem.value.Get());
    EXPECT_TRUE(model.hwAccelVirtualBackgroundItem.visible.Get());
    EXPECT_TRUE(model.spaceToUnmuteItem.value.Get());
    EXPECT_TRUE(model.playChimeItem.value.Get());
    EXPECT_TRUE(model.skipAudioPromptsItem.value.Get());
    EXPECT_TRUE(model.skipAudioPromptsItem.visible.Get());
    EXPECT_TRUE(model.alwaysShowControlsItem.value.Get());
    EXPECT_TRUE(model.alwaysShowControlsItem.visible.Get());
    EXPECT_TRUE(model.animateEmojisItem.value.Get());
    EXPECT_TRUE(model.animateEmojisItem.visible.Get());
    EXPECT_TRUE(model.raiseHandChimeItem.value.Get());
    EXPECT_TRUE(model.raiseHandChimeItem.visible.Get());
    EXPECT_EQ(context.RaiseHandChimeOptions().back(), 0);
    EXPECT_TRUE(model.notAutoEndItem.value.Get());
    EXPECT_TRUE(model.unmuteListItem.visible.Get());
    EXPECT_TRUE(model.wallpaperVisible.Get());
    EXPECT_TRUE(model.resetDisclaimersItem.visible.Get());
    EXPECT_TRUE(model.showTheNumberItem.visible.Get());
    EXPECT_TRUE(model.advancedMeetingVisible.Get());
    // Nothing above makes the apps row visible, so it stays hidden while the other rows appear.
    EXPECT_FALSE(model.keepAppsOpenItem.visible.Get());

    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(SetterCalls().empty());
    EXPECT_TRUE(conf.TelemetryReports().empty());
}

// Releases the model when a test without the fixture ends, however it ends.
struct ReleaseModel {
    // A failed ASSERT returns from the test body at once; the destructor still runs then, where a
    // call on the last line would be skipped.
    ~ReleaseModel() { Model::ReleaseInstance(); }
};

// Uses TEST and not the fixture, so ConnectStandardModules is never called and the model has to
// cope without the host's interfaces.
TEST(MeetingsModelNoHostTest, MissingInterfacesGiveTheDefaults) {
    fake_host::FakeHost host;
    // Declared after host on purpose: locals are destroyed in reverse order, so the model goes
    // before the host.
    ReleaseModel release;
    Model* model = Model::GetInstance();
    model->Initialize();
    // True defaults.
    EXPECT_TRUE(model->previewVideoItem.value.Get());
    // The fallback is chosen per setting and is not simply false: the records in this group read
    // as on when the host can't be asked.
    EXPECT_TRUE(model->keepCameraOffItem.value.Get());
    EXPECT_TRUE(model->keepMicMutedItem.value.Get());
    EXPECT_TRUE(model->autoConnectAudioItem.value.Get());
    EXPECT_TRUE(model->showNonVideoItem.value.Get());
    EXPECT_TRUE(model->confirmLeaveItem.value.Get());  // the policy's own default
    // False defaults.
    EXPECT_FALSE(model->keepNamesItem.value.Get());
    EXPECT_FALSE(model->hideMyVideoItem.value.Get());
    EXPECT_FALSE(model->animateEmojisItem.visible.Get());
    EXPECT_FALSE(model->handGesturesItem.visible.Get());
    EXPECT_FALSE(model->unmuteListItem.visible.Get());
    EXPECT_FALSE(model->wallpaperVisible.Get());
    // Without the host the gallery choice is both disabled and at its first option.
    EXPECT_FALSE(model->maxParticipantsItem.enabled.Get());
    EXPECT_EQ(model->maxParticipantsItem.value.Get(), 0);
    // Post-processing and capturing pass the host's -1 through, whereas the rendering method turns
    // it into 0.
    EXPECT_EQ(model->postProcessingItem.value.Get(), -1);
    EXPECT_EQ(model->capturingMethodItem.value.Get(), -1);
    EXPECT_EQ(model->renderingMethodItem.value.Get(), 0);  // -1 from the host is ignored
    EXPECT_FALSE(model->advancedMeetingVisible.Get());

    // Setters are skipped; events and policy writes are still made.
    model->keepNamesItem.value.Set(true);
    // Each of these calls moves a value away from its default, because the update functions are
    // meant to react to a change.
    model->showNonVideoItem.value.Set(false);
    model->showTimerItem.value.Set(true);
    std::vector<int> events;
    for (const auto& e : host.SettingEvents().Events()) events.push_back(e.event);
    // The events follow the order of the three changes: 30 for the names, 36 for participants
    // without video and 31 for the timer.
    EXPECT_EQ(events, (std::vector<int>{30, 36, 31}));
    // ASSERT, so that the index below is not used on an empty list. Of the three changes only the
    // timer is kept in a policy; the other two go through setters.
    ASSERT_EQ(host.PolicyWrites().size(), 1u);
    EXPECT_EQ(host.PolicyWrites()[0].id, 219);
}

// A stored 7 is out of range and shows as 0. It does not fall back to the host's 3, since the
// host's method is used only while policy 423 is unset.
TEST_F(MeetingsModelTest, StoredRenderingMethodOutOfRangeShowsAsZero) {
    host.SeedInt(423, 7);
    Inst().Video().SetRenderingMethod(3);
    EXPECT_EQ(Initialized().renderingMethodItem.value.Get(), 0);
}

// Writing.

TEST_F(MeetingsModelTest, EachUpdateFunctionWritesItsRow) {
    using Change = std::function<void(Model&)>;
    // Builds a change that first puts the opposite value in quietly and then sets the wanted one,
    // so the update function runs whatever Initialize read. The model is passed in later because
    // each row gets a new one.
    auto flip = [](BoolSettingItemState Model::*item, bool to) -> Change {
        return [item, to](Model& m) {
            (m.*item).value.SetWithoutNotify(!to);
            (m.*item).value.Set(to);
        };
    };
    // The same for records with an int choice: choose(item, 0, 2) stores 0 quietly and then sets
    // 2, which is the one notified change.
    auto choose = [](IntSettingItemState Model::*item, int from, int to) -> Change {
        return [item, from, to](Model& m) {
            (m.*item).value.SetWithoutNotify(from);
            (m.*item).value.Set(to);
        };
    };
    // One change and everything it may cause. An empty list is also a check: nothing of that kind
    // may happen.
    struct Row {
        const char* name;
        Change change;
        std::vector<std::string> writes;
        std::vector<std::string> setters;
        std::vector<std::string> telemetry;
        std::vector<std::string> events;
        // Seeds the host before the model is built, for rows whose outcome depends on the host's
        // current value. The default lets other rows leave it out.
        std::function<void()> prepare = nullptr;
    };
    // The prepare lambdas capture this by reference; it lives until the end of the test, so they
    // may run at any time in the loop.
    auto& video = Inst().Video();
    // The lists after each change are policy writes, setter calls, telemetry and events, in that
    // order. Negated settings flip: preview on calls SetPreviewOffWhenJoining(false). Only window
    // mode 1 means dual, so 0 and 2 both write 208=false. Picking the method the host already uses
    // is dropped: with the host at 2, choosing 2 writes nothing, while with the host at 1,
    // choosing 3 writes 423=3. Switching to dual windows has a one-time side effect and is tested
    // on its own below.
    const Row rows[] = {
        {"preview", flip(&Model::previewVideoItem, true), {}, {"SetPreviewOffWhenJoining(false)"}, {}, {}},
        {"cameraOff", flip(&Model::keepCameraOffItem, true), {}, {"SetJoinWithCameraOff(true)"}, {}, {}},
        {"micMuted", flip(&Model::keepMicMutedItem, false), {}, {"SetJoinMuted(false)"}, {}, {}},
        {"autoAudio", flip(&Model::autoConnectAudioItem, true), {}, {"SetAutoJoinComputerAudio(true)"},
         {"36:Checked. From Join Audio Dialog"}, {}},
        {"autoAudioOff", flip(&Model::autoConnectAudioItem, false), {}, {"SetAutoJoinComputerAudio(false)"},
         {"36:Unchecked. From Join Audio Dialog"}, {}},
        {"fullScreen", flip(&Model::autoFullScreenItem, false), {"216=false"}, {}, {"31:Unchecked"}, {}},
        {"notes", flip(&Model::autoStartNotesItem, true), {}, {"SetAutoStartNotes(true, 0)"}, {}, {}},
        {"windowSingle", choose(&Model::windowModeItem, 1, 0), {"208=false"}, {}, {}, {"29"}},
        {"windowOther", choose(&Model::windowModeItem, 0, 2), {"208=false"}, {}, {}, {"29"}},
        {"dualOff", flip(&Model::dualMonitorItem, false), {"208=false"}, {}, {"10:Unchecked"}, {"29"}},
        {"names", flip(&Model::keepNamesItem, true), {}, {"ApplyAlwaysDisplayParticipantName(true)"},
         {"35:Checked"}, {"30"}},
        {"timer", flip(&Model::showTimerItem, true), {"219=true"}, {}, {}, {"31"}},
        {"pictures", flip(&Model::showProfilePicturesItem, false), {"606=false"}, {}, {}, {"32"}},
        {"number", flip(&Model::showTheNumberItem, true), {"278=true"}, {}, {}, {}},
        {"controls", flip(&Model::alwaysShowControlsItem, true), {"215=true"}, {}, {}, {"33"}},
        {"space", flip(&Model::spaceToUnmuteItem, true), {}, {"SetHoldSpaceToUnmute(true)"}, {}, {"47:true"}},
        {"chime", flip(&Model::playChimeItem, false), {}, {"SetMuteChime(false)"}, {}, {}},
        {"copyInvite", flip(&Model::autoCopyInviteItem, true), {"344=true"}, {}, {"34:Checked"}, {}},
        {"hideMe", flip(&Model::hideMyVideoItem, true), {}, {"SetHideMyOwnVideo(true)"}, {}, {"34"}},
        {"selfView", choose(&Model::selfViewModeItem, 0, 2), {}, {"SetSelfViewMode(2)"}, {}, {}},
        {"speaker", flip(&Model::showMeAsSpeakerItem, true), {}, {"SetShowMeAsActiveSpeaker(true)"}, {}, {"35"}},
        {"lock", flip(&Model::stopOnLockItem, false), {"256=false"}, {}, {}, {}},
        {"nonVideo", flip(&Model::showNonVideoItem, true), {}, {"ApplyHideNonVideoParticipants(false)"}, {},
         {"36"}},
        {"gallery49", choose(&Model::maxParticipantsItem, 0, 1), {"363=true"}, {}, {}, {"37"}},
        {"gallery25", choose(&Model::maxParticipantsItem, 1, 0), {"363=false"}, {}, {}, {"37"}},
        {"reactions", flip(&Model::reactionsAboveToolbarItem, true), {}, {"SetReactionsAboveToolbar(true)"}, {},
         {"38"}},
        {"emojis", flip(&Model::animateEmojisItem, true), {}, {"SetAnimateEmojis(true)"}, {}, {"39"}},
        {"gestures", flip(&Model::handGesturesItem, true), {}, {}, {}, {"40:true"}},
        {"handChime", flip(&Model::raiseHandChimeItem, true), {}, {"SetRaiseHandChime(true)"}, {}, {}},
        {"confirmLeave", flip(&Model::confirmLeaveItem, false), {"218=false"}, {}, {}, {}},
        {"keepApps", flip(&Model::keepAppsOpenItem, true), {}, {}, {}, {"28:true"}},
        {"stopIncoming", flip(&Model::stopIncomingVideoItem, false), {}, {"SetStopIncomingVideo(false)"}, {},
         {"41:false"}},
        {"skipPrompts", flip(&Model::skipAudioPromptsItem, true), {}, {"SetSkipAudioPrompts(true)"}, {}, {}},
        {"notAutoEnd", flip(&Model::notAutoEndItem, true), {}, {"UpdateInactiveMeetingAutoEndOption(true)"}, {}, {}},
        {"optIn", flip(&Model::optimizeIncomingVideoItem, true), {}, {"SetOptimizeIncomingVideo(true)"}, {}, {}},
        {"optOut", flip(&Model::optimizeOutgoingVideoItem, false), {}, {"SetOptimizeOutgoingVideo(false)"}, {}, {}},
        {"rendering", choose(&Model::renderingMethodItem, 0, 3), {"423=3"}, {}, {}, {},
         [&] { video.SetRenderingMethod(1); }},
        {"renderingSame", choose(&Model::renderingMethodItem, 0, 2), {}, {}, {}, {},
         [&] { video.SetRenderingMethod(2); }},
        {"post", choose(&Model::postProcessingItem, 0, 4), {}, {"SetPostProcessing(4)"}, {}, {},
         [&] { video.SetIntSetting(219, 1); }},
        {"postSame", choose(&Model::postProcessingItem, 0, 1), {}, {}, {}, {}, [&] { video.SetIntSetting(219, 1); }},
        {"capture", choose(&Model::capturingMethodItem, 0, 2), {}, {"SetCapturingMethod(2)"}, {}, {},
         [&] { video.SetIntSetting(221, 1); }},
        {"captureSame", choose(&Model::capturingMethodItem, 0, 1), {}, {}, {}, {},
         [&] { video.SetIntSetting(221, 1); }},
        {"hwReceive", flip(&Model::hwAccelReceivingItem, true), {}, {"SetHwAcceleration(0, true)"}, {}, {}},
        {"hwSend", flip(&Model::hwAccelSendingItem, false), {}, {"SetHwAcceleration(1, false)"}, {}, {}},
        {"hwProcess", flip(&Model::hwAccelProcessingItem, true), {}, {"SetHwAcceleration(2, true)"}, {}, {}},
        {"hwBackground", flip(&Model::hwAccelVirtualBackgroundItem, true), {}, {"SetHwAcceleration(3, true)"}, {},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Comes before the model is built, so that Initialize sees the seeded value. The check is
        // needed because calling an empty std::function throws.
        if (row.prepare) row.prepare();
        // Gives each row a new model. The host is not reset, so what an earlier row seeded is
        // still there.
        Model::ReleaseInstance();
        Model& model = Initialized();
        ClearLogs();
        // Taken after Initialize and right before the change, so that TelemetrySince returns this
        // row's reports only.
        const std::size_t telemetryBefore = conf.TelemetryReports().size();
        row.change(model);
        // Whole lists are compared, so an extra write or a different order fails just as a missing
        // one does.
        EXPECT_EQ(Writes(), row.writes);
        EXPECT_EQ(SetterCalls(), row.setters);
        EXPECT_EQ(TelemetrySince(telemetryBefore), row.telemetry);
        EXPECT_EQ(Events(), row.events);
    }
}

TEST_F(MeetingsModelTest, FirstSwitchToDualWindowsTurnsFullScreenOnOnce) {
    Model& model = Initialized();
    // Full screen is stored as off and read back, so the 216=true expected below is a real change
    // made by the switch.
    host.SeedBool(216, false);
    model.Initialize();
    ClearLogs();
    const std::size_t telemetryBefore = conf.TelemetryReports().size();

    model.dualMonitorItem.value.SetWithoutNotify(false);
    model.dualMonitorItem.value.Set(true);
    // The window mode is written first, then full screen.
    EXPECT_EQ(Writes(), (std::vector<std::string>{"208=true", "216=true"}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"29"}));
    // Full screen is turned on without its own report. A user's change to that record would also
    // send one with number 31, as the fullScreen row above shows.
    EXPECT_EQ(TelemetrySince(telemetryBefore), (std::vector<std::string>{"10:Checked"}));
    // The bound state has to follow the policy write, or the view would still show full screen as
    // off.
    EXPECT_TRUE(model.autoFullScreenItem.value.Get());
    ASSERT_EQ(host.AppProps().Writes().size(), 1u);
    EXPECT_EQ(host.AppProps().Writes()[0].key, kSyncKey);
    EXPECT_EQ(host.AppProps().Writes()[0].domain, kDomain);
    // The mark is what makes the side effect happen once; it is read back from the host and not
    // just from the log of writes.
    EXPECT_EQ(host.AppProps().Stored(kSyncKey, kDomain), true);

    // Once synced, either choice writes only the window mode.
    ClearLogs();
    // ClearLogs leaves the stored mark in place. Both records now go through the same policy: mode
    // 1 writes 208=true, dual off 208=false and dual on 208=true, with no 216 among them.
    model.windowModeItem.value.SetWithoutNotify(0);
    model.windowModeItem.value.Set(1);
    model.dualMonitorItem.value.Set(false);
    model.dualMonitorItem.value.Set(true);
    EXPECT_EQ(Writes(), (std::vector<std::string>{"208=true", "208=false", "208=true"}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"29", "29", "29"}));
    EXPECT_TRUE(host.AppProps().Writes().empty());
}

// Initialize may be called again to re-read the host, so it must not stack a second set of update
// functions.
TEST_F(MeetingsModelTest, InitializeTwiceInstallsTheHandlersOnce) {
    Model& model = Initialized();
    model.Initialize();
    EXPECT_EQ(model.showTimerItem.value.UpdateCount(), 1u);
    // Two is the normal count for this list, one for the others. A repeated installation would
    // double each of them.
    EXPECT_EQ(model.selectedApps.UpdateCount(), 2u);
    EXPECT_EQ(model.hasSelectedApps.UpdateCount(), 1u);
    ClearLogs();
    // The same rule seen from outside: with the handler installed twice, one change would give two
    // writes and two events.
    model.showTimerItem.value.Set(!model.showTimerItem.value.Get());
    EXPECT_EQ(Writes().size(), 1u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"31"}));
}

// Policy changes.

TEST_F(MeetingsModelTest, PolicyIdsAreTheRoutedOnes) {
    // Compared as a set, so the order doesn't matter. These are the ids that OnPolicyUpdated
    // handles; a newly routed id belongs both here and as a row in the next test.
    EXPECT_EQ(Model::GetPolicyIds(),
              (std::set<hpref::hPolicyId>{651, 215, 250, 207, 221, 612, 689, 219, 610, 484, 346, 208}));
}

TEST_F(MeetingsModelTest, OnPolicyUpdatedRefreshesTheBoundStatesWithoutWriting) {
    // The predicate must be false after the host has changed and true once the model has been
    // told, so it has to look at a value that hostChange really alters.
    struct Row {
        hpref::hPolicyId id;
        std::function<void()> hostChange;
        std::function<bool(Model&)> refreshed;
    };
    auto& video = Inst().Video();
    // The id only says which records to read again; the value often comes from elsewhere. Policy
    // 207, for instance, is never seeded: its row changes the audio settings, and the model asks
    // those.
    const Row rows[] = {
        {219, [&] { host.SeedBool(219, true, true); },
         [](Model& m) { return m.showTimerItem.value.Get() && !m.showTimerItem.enabled.Get(); }},
        {207, [&] { Inst().Audio().SetAutoJoinComputerAudioValue(true); },
         [](Model& m) { return m.autoConnectAudioItem.value.Get(); }},
        {208,
         [&] {
             // The policy and the window mode reported by the video settings are changed together,
             // as both describe the window choice. The lock has to reach the record too.
             host.SeedBool(208, true, true);
             video.SetWindowModeOutputs(0, 1);
         },
         [](Model& m) { return m.dualMonitorItem.value.Get() && !m.dualMonitorItem.enabled.Get(); }},
        {215, [&] { Inst().Context().SetAlwaysShowToolbar(true); },
         [](Model& m) { return m.alwaysShowControlsItem.value.Get(); }},
        {221, [&] { video.Device().SetHideNonVideoParticipants(true); },
         [](Model& m) { return !m.showNonVideoItem.value.Get(); }},
        {250, [&] { video.SetPreviewOffWhenJoiningValue(true); },
         [](Model& m) { return !m.previewVideoItem.value.Get(); }},
        {346, [&] { video.Device().SetAlwaysDisplayParticipantName(true); },
         [](Model& m) { return m.keepNamesItem.value.Get(); }},
        {484,
         [&] {
             // Recognition is allowed along with the value here, so both of the gesture record's
             // host inputs are set.
             video.SetGestureReactionsValue(true);
             Inst().Options().SetGestureRecognition(1);
         },
         [](Model& m) { return m.handGesturesItem.value.Get(); }},
        {610,
         [&] {
             // For this id the visibility must be refreshed along with the value, so the row
             // starts out hidden.
             Inst().Context().SetRaiseHandChimeValue(true);
             Inst().Context().SetMeetingSettingRowVisible(kMeetingRowRaiseHandChime, true);
         },
         [](Model& m) { return m.raiseHandChimeItem.value.Get() && m.raiseHandChimeItem.visible.Get(); }},
        {612,
         [&] {
             // Id 612 has to refresh two records, hiding one's own video and the self view mode.
             video.SetHideMyOwnVideoValue(true);
             video.SetSelfViewModeValue(1);
         },
         [](Model& m) { return m.hideMyVideoItem.value.Get() && m.selfViewModeItem.value.Get() == 1; }},
        {689, [&] { video.SetSelfViewModeValue(2); }, [](Model& m) { return m.selfViewModeItem.value.Get() == 2; }},
        {651,
         [&] {
             // Here both the value and the lock come from the holder, not from a seeded policy.
             conf.DefaultHolder().SetInactiveMeetingAutoEndOption(1);
             conf.DefaultHolder().SetLocked(true);
         },
         [](Model& m) { return m.notAutoEndItem.value.Get() && !m.notAutoEndItem.enabled.Get(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // A new model reads what earlier rows left in the host. Row 612 leaves self view mode 1,
        // so row 689 starts from 1 and moves to 2; swapping in the same number would make its
        // first check fail.
        Model::ReleaseInstance();
        Model& model = Initialized();
        row.hostChange();
        ClearLogs();
        // Shows that the host change alone updates nothing, so the refresh seen next is due to
        // OnPolicyUpdated.
        EXPECT_FALSE(row.refreshed(model));
        model.OnPolicyUpdated(row.id);
        EXPECT_TRUE(row.refreshed(model));
        // A refresh must be quiet. If it notified the update functions, a policy change from the
        // host would be written straight back.
        EXPECT_TRUE(Writes().empty());
        EXPECT_TRUE(Events().empty());
        EXPECT_TRUE(SetterCalls().empty());
    }
}

TEST_F(MeetingsModelTest, OnPolicyUpdatedIgnoresIdsItDoesNotRoute) {
    Model& model = Initialized();
    // Both policies are read by Initialize but are not among the routed ids, so the new values
    // must stay unseen until the model is initialized again.
    host.SeedBool(216, true);
    host.SeedBool(606, true);
    model.OnPolicyUpdated(216);
    model.OnPolicyUpdated(606);
    EXPECT_FALSE(model.autoFullScreenItem.value.Get());
    EXPECT_FALSE(model.showProfilePicturesItem.value.Get());
}

// Apps.

TEST_F(MeetingsModelTest, SixCountedAppsReachTheMaximumAndAppsWithPresetsNever) {
    Model& model = Initialized();
    std::vector<hui::any> apps;
    // Five apps that are on and have no web setting count towards the limit. The next two are on
    // as well but have one, so they are tallied apart; the last is off and adds only to the total.
    for (int i = 0; i < 5; ++i) apps.push_back(App(std::to_string(i), 3));
    apps.push_back(App("p1", 3, /*hasWebSetting=*/1));
    apps.push_back(App("p2", 1, 1));
    apps.push_back(App("off", 0));
    model.SetSelectedHalvoApps(apps);

    // Starts at -1, a number no count can have, so an output left unset fails the checks.
    int counted = -1, apart = -1, total = -1;
    model.GetOpenSelectedHalvoApps(counted, apart, total);
    EXPECT_EQ(counted, 5);
    EXPECT_EQ(apart, 2);
    EXPECT_EQ(total, 8);
    // Seven apps are on, 5 + 2, and the text says so, but only the 5 are held against the limit of
    // six.
    EXPECT_FALSE(model.maxAppsReached.Get());
    EXPECT_TRUE(model.hasSelectedApps.Get());
    EXPECT_EQ(model.selectedAppsText.Get(), "Selected (7)");

    // Turning on an app without a web setting raises the count from 5 to 6, which reaches the
    // limit; the text becomes 6 + 2 = 8.
    model.UpdateAppItemChecked("off", halvo_apps::kAutoOpenAllMeetings);
    model.GetOpenSelectedHalvoApps(counted, apart, total);
    EXPECT_EQ(counted, 6);
    EXPECT_TRUE(model.maxAppsReached.Get());
    EXPECT_EQ(model.selectedAppsText.Get(), "Selected (8)");
    // The summary is the counter text followed by the names of the apps that are on, in list
    // order.
    EXPECT_EQ(CMeetingPanelViewHelper::GetInstance()->selectedAppsSummary.Get(),
              "Selected (8), app 0, app 1, app 2, app 3, app 4, app p1, app p2, app off");

    // Back below the limit; with nothing on, the apps row has no summary.
    model.UpdateAppItemChecked("off", halvo_apps::kAutoOpenOff);
    EXPECT_FALSE(model.maxAppsReached.Get());
    // Replaces the whole list with two apps that are off. The counter text still reads "Selected
    // (0)" while the summary is empty.
    model.SetSelectedHalvoApps({App("a", 0), App("b", 0)});
    EXPECT_FALSE(model.hasSelectedApps.Get());
    EXPECT_EQ(model.selectedAppsText.Get(), "Selected (0)");
    EXPECT_EQ(CMeetingPanelViewHelper::GetInstance()->selectedAppsSummary.Get(), "");
}

TEST_F(MeetingsModelTest, ElementsThatAreNotAppsCountOnlyInTheTotalAndSurviveChanges) {
    Model& model = Initialized();
    // The list holds hui::any, so an element of another type can get in.
    model.SetSelectedHalvoApps({App("a", 3), hui::any(std::string("not an app"))});
    // Changing one app updates the list as a whole; the foreign element must come through that
    // unchanged.
    model.UpdateAppItemChecked("a", halvo_apps::kAutoOpenOff);
    int counted = 0, apart = 0, total = 0;
    model.GetOpenSelectedHalvoApps(counted, apart, total);
    EXPECT_EQ(counted + apart, 0);
    EXPECT_EQ(total, 2);
    ASSERT_EQ(model.selectedApps.Get().size(), 2u);
    EXPECT_EQ(model.selectedApps.Get()[1].value_or(std::string()), "not an app");
    // For such an element AppDataOf returns a default record instead of failing, so code that
    // walks the list needs no type check first.
    EXPECT_EQ(Model::AppDataOf(model.selectedApps.Get()[1]), AppData{});
}

TEST_F(MeetingsModelTest, EmptyListRunsTheUpdateFunctionsOnlyAfterTheHostReportedItsData) {
    Model& model = Initialized();
    auto& summary = CMeetingPanelViewHelper::GetInstance()->selectedAppsSummary;
    // A marker put in quietly: if the update functions run, they overwrite it, so finding it again
    // proves that they did not.
    summary.SetWithoutNotify("stale");
    model.SetSelectedHalvoApps({});
    EXPECT_EQ(summary.Get(), "stale");  // nothing ran
    EXPECT_TRUE(model.selectedApps.Get().empty());

    // Says that the host has answered, so an empty list now means "no apps" and no longer "not
    // known yet".
    model.MarkCallbackDataReceived(true);
    EXPECT_TRUE(model.appsDataReceived.Get());
    model.SetSelectedHalvoApps({});
    // The mark is used up by the empty list that follows it.
    EXPECT_FALSE(model.appsDataReceived.Get());
    EXPECT_TRUE(model.selectedApps.Get().empty());
    EXPECT_FALSE(model.hasSelectedApps.Get());
    EXPECT_EQ(model.selectedAppsText.Get(), "Selected (0)");
    EXPECT_EQ(summary.Get(), "");
}

TEST_F(MeetingsModelTest, ManageAppsChecksTheLimitOnlyForFiveAppsOrMore) {
    Model& model = Initialized();
    // Four elements, one below the number from which OnManageApps looks at the limit.
    model.SetSelectedHalvoApps({App("a", 3), App("b", 0), App("c", 0), App("d", 0)});
    // A marker again: it is still there after the call if the text was not worked out anew.
    model.selectedAppsText.SetWithoutNotify("before");
    model.OnManageApps(true);
    EXPECT_TRUE(model.showOpenAppsView.Get());
    EXPECT_TRUE(Model::IsHalvoAppSelected());
    EXPECT_EQ(model.selectedAppsText.Get(), "before");
    EXPECT_FALSE(model.maxAppsReached.Get());

    // The fifth element tips it: what matters is the length of the list, not how many apps are on,
    // which is still one. The marker gives way to the text and the flag goes up.
    model.SetSelectedHalvoApps({App("a", 3), App("b", 0), App("c", 0), App("d", 0), App("e", 0)});
    model.selectedAppsText.SetWithoutNotify("before");
    model.OnManageApps(true);
    EXPECT_EQ(model.selectedAppsText.Get(), "Selected (1)");
    EXPECT_TRUE(model.maxAppsReached.Get());

    model.SetSelectedHalvoApps({App("a", 3)});
    // Passing false lowers the flag. No marker is set this time, so the text shown may well stem
    // from setting the list just before.
    model.OnManageApps(false);
    EXPECT_EQ(model.selectedAppsText.Get(), "Selected (1)");
    EXPECT_FALSE(model.maxAppsReached.Get());
}

TEST_F(MeetingsModelTest, IconDownloadStoresThePathAndKeepsTheMaximumFlag) {
    Model& model = Initialized();
    std::vector<hui::any> apps;
    for (int i = 0; i < 6; ++i) apps.push_back(App(std::to_string(i), 3));
    model.SetSelectedHalvoApps(apps);
    ASSERT_TRUE(model.maxAppsReached.Get());
    // Six counted apps would make any recount raise this flag again. Lowering it by hand therefore
    // reveals whether storing an icon path triggers one.
    model.maxAppsReached.Set(false);  // as a view may have left it

    model.OnIconDownloaded("2", "/icons/2.png");
    // The ids were made from the loop index, so id "2" sits at position 2. The neighbour is
    // checked to be sure that only the matching app got the path.
    EXPECT_EQ(Model::AppDataOf(model.selectedApps.Get()[2]).iconPath, "/icons/2.png");
    EXPECT_EQ(Model::AppDataOf(model.selectedApps.Get()[1]).iconPath, "");
    EXPECT_FALSE(model.maxAppsReached.Get());
    // The flag must be down again once the path is stored.
    EXPECT_FALSE(model.refreshingIcons);
}

TEST_F(MeetingsModelTest, HidingTheAppsRowClearsEverything) {
    Model& model = Initialized();
    model.SetSelectedHalvoApps({App("a", 3)});
    // A static call that acts on the singleton. It opens the apps view, so there is something for
    // hiding the row to close.
    Model::SwitchToHalvoAppItem();
    EXPECT_TRUE(model.showOpenAppsView.Get());
    // The row, its list, the view and the summary must all go together, or a hidden row would
    // leave stale apps behind.
    model.UpdateAppsItemShowState(halvo_apps::HappEnableState(1));
    EXPECT_FALSE(model.keepAppsOpenItem.visible.Get());
    EXPECT_FALSE(model.appsRowVisible.Get());
    EXPECT_FALSE(model.hasSelectedApps.Get());
    EXPECT_FALSE(model.showOpenAppsView.Get());
    EXPECT_TRUE(model.selectedApps.Get().empty());
    EXPECT_EQ(CMeetingPanelViewHelper::GetInstance()->selectedAppsSummary.Get(), "");
}

// A view may keep a record's state after the model is gone; a change made
// through it then reaches neither the freed model nor the host.
TEST_F(MeetingsModelTest, StatesKeptPastTheModelWriteNothingBack) {
    // The copies outlive the model. Update functions installed by Initialize may still be
    // reachable through them, so these must not use the model once it is gone.
    Model& model = Initialized();
    hui::State<bool> timer = model.showTimerItem.value;
    hui::State<bool> dual = model.dualMonitorItem.value;
    hui::State<int> windowMode = model.windowModeItem.value;
    hui::State<int> selfView = model.selfViewModeItem.value;
    hui::State<std::vector<hui::any>> apps = model.selectedApps;
    // Cleared before the release, so the checks at the end also cover anything the release itself
    // might write.
    ClearLogs();

    Model::ReleaseInstance();
    // Each value is moved to a different one, so this is a real change. On a living model the
    // first two would write policies 219 and 208.
    timer.Set(!timer.Get());
    dual.Set(!dual.Get());
    windowMode.Set(windowMode.Get() == 1 ? 0 : 1);
    selfView.Set(selfView.Get() == 2 ? 0 : 2);
    apps.Set({App("a", 3)});

    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(SetterCalls().empty());
}

TEST(MeetingsModelLifecycleTest, IsHalvoAppSelectedWithoutModelIsFalseAndReleaseIsSafe) {
    fake_host::FakeHost host;
    ReleaseModel release;
    // No model exists yet, so this checks that releasing nothing is harmless; the second release
    // below does the same after the query.
    Model::ReleaseInstance();
    EXPECT_FALSE(Model::IsHalvoAppSelected());
    Model::ReleaseInstance();
    Model* model = Model::GetInstance();
    // GetInstance creates the model once and then hands out the same one until it is released.
    EXPECT_EQ(Model::GetInstance(), model);
    // Construction leaves the states as declared.
    EXPECT_TRUE(model->previewVideoItem.value.Get());
    EXPECT_FALSE(model->unmuteListItem.value.Get());
    EXPECT_FALSE(model->resetDisclaimersItem.value.Get());
    EXPECT_FALSE(model->appsRowVisible.Get());
    // Initialize has not run, so these are the declared starting values. They differ from those of
    // an empty list: this flag starts as true, and the text has the form "Selected(0/0)" where
    // later updates give "Selected (0)".
    EXPECT_TRUE(model->hasSelectedApps.Get());
    EXPECT_EQ(model->selectedAppsText.Get(), "Selected(0/0)");
}

}  // namespace
