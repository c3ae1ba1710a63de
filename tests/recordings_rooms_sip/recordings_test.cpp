/*
 * Checks the recordings settings page against a fake host: what the page reads when it is built,
 * what it writes back on a click, and how it follows later changes. A test sets the fake host's
 * answers first, then calls MountPage, which fills the model and builds the page on it, then
 * clicks a node or changes the model and compares the setter calls or events the host received.
 * The model is a shared instance, so a value set in one step of a test is still there in the next.
 * host.RunPending() lets queued page updates run before the tree is searched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <hUIModule/HUIClientMgr.h>
#include <hVideoUIVelum/SettingDialog/meeting_setting_mgr.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_recordings/recordings_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_recordings/setting_panel_recordings.h>
#include <hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h>
#include <fake_host/universal_ui_fakes.h>

#include "settings_pages_fixture.h"

namespace settings_pages_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

// One gibibyte, 1,073,741,824 bytes. The "GB" texts on the page count in this unit, so 5 * kGib /
// 2 reads as "2.5 GB".
constexpr unsigned long long kGib = 1ull << 30;

class RecordingsTest : public SettingsPagesTest {
public:
    static CSettingRecordingsDataModel& Model() { return *CSettingRecordingsDataModel::GetInstance(); }
    // The composed folder line: the label, the folder and, unless space is low, the remaining
    // space, joined by single blanks.
    static std::string WillBe() { return GetRecordingsPanelTextStates().willBeText.Get(); }

    // As the desktop host shows the page: the model first.
    void MountPage(bool inMeeting = false) {
        // Initialize reads the options from the host, so a test must set its answers before it
        // calls MountPage.
        Model().Initialize();
        Mount(SettingPanelRecordings(inMeeting));
    }
    void OpenAdvanced() {
        // Sets the model's flag directly instead of clicking the Advanced button. The advanced
        // rows can be looked up once the pending work has run.
        Model().showAdvancedPage = true;
        host.RunPending();
    }
};

// Takes each option through the same round: the host answers 1, the toggle shows on, and one click
// must produce exactly one call of the matching setter with false.
TEST_F(RecordingsTest, EveryOptionRoundTripsThroughTheRecordingSettings) {
    struct Case {
        const char* query;
        const char* titleKey;
        // True for rows on the advanced page, which need OpenAdvanced before they can be found.
        bool advanced;
        // The setter's name as the fake host records it. The expected call is built from it, for
        // example "SetIncludeTimestamp(false)".
        const char* setter;
    };
    const std::vector<Case> cases = {
        {"QueryShowParticipantNames", "LN_HUIST_Show_Participants_Names_819462", false, "SetShowParticipantNames"},
        {"QueryIncludeTimestamp", "LN_HUIST_Include_Timestamp_819462", false, "SetIncludeTimestamp"},
        {"QueryRecordVideoDuringShare", "LN_Setting_Record_During_Sharing_39256", false, "SetRecordVideoDuringShare"},
        {"QuerySeparateAudioFiles", "LN_HUIST_Record_Separate_Participant_819462", true, "SetSeparateAudioFiles"},
        {"QueryOptimizeForVideoEditors", "LN_HUIST_Optimize_For_Third_819462", true, "SetOptimizeForVideoEditors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        Recording().SetAnswer(c.query, 1);
        MountPage();
        if (c.advanced) OpenAdvanced();
        hui::Node* toggle = ControlOf(c.titleKey, "Toggle");
        ASSERT_NE(toggle, nullptr);
        EXPECT_TRUE(toggle->Get(hui::props::kOn)) << "read from the host";
        EXPECT_THAT(Recording().SetterCalls(), IsEmpty()) << "reading writes nothing";
        ASSERT_TRUE(toggle->Click());
        host.RunPending();
        // ElementsAre also fails on extra calls, so a click that wrote a second option would be
        // noticed.
        EXPECT_THAT(Recording().SetterCalls(), ElementsAre(std::string(c.setter) + "(false)"));
        // Back to 0, so that in the next round only that round's own query has been set to 1.
        Recording().SetAnswer(c.query, 0);
        Model().showAdvancedPage = false;
        // The page is dropped before the pending work runs, and ClearOutputs then empties the call
        // list. Without that the next round's check that reading writes nothing would see this
        // round's setter call.
        tree.reset();
        host.RunPending();
        ClearOutputs();
    }
    EXPECT_THAT(Recording().ParticipantNameQueries(), ::testing::Each(0));

    // The side-by-side check box, under the video-while-sharing toggle.
    Recording().SetAnswer("QueryRecordVideoDuringShare", 1);
    MountPage();
    hui::Node* box = ControlOf("LN_HUIST_Show_Video_And_Screen_819462", "Checkbox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShown());
    // Status 1 is the checked state and reaches the host as true, the first of the two calls
    // expected below.
    ASSERT_TRUE(box->SetStatus(1));
    // The mixed state has no value of its own in the setter: it is written as false, which gives
    // the second call.
    Model().showVideoAndSharedScreen = hui::Checkbox::mixed;
    EXPECT_THAT(Recording().SetterCalls(),
                ElementsAre("SetShowVideoAndSharedScreen(true)", "SetShowVideoAndSharedScreen(false)"));
    // Checked without RunPending in between, so the box has to follow the toggle's value at once.
    Model().recordVideoDuringShare = false;
    EXPECT_FALSE(box->IsShown());
}

// Blanks around the folder are treated differently by direction: a folder read from the host is
// stripped on the way into the model, while one passed to UpdateLocalLocalStoragePath is kept and
// shown as given and stripped only in the call to the host.
TEST_F(RecordingsTest, TheFolderIsShownAsGivenAndWrittenStripped) {
    // The second argument tells whether the folder is fixed. With false the user may still change
    // it.
    Recording().SetLocalRecordingPathValue(" \t/home/rec\r\n", false);
    MountPage();
    EXPECT_EQ(Model().localStoragePath.Get(), "/home/rec") << "the host's own folder is read stripped";
    EXPECT_THAT(Recording().SetterCalls(), IsEmpty());

    Model().UpdateLocalLocalStoragePath("  /new folder\n");
    host.RunPending();
    EXPECT_NE(tree->FindByText("  /new folder\n"), nullptr);
    EXPECT_THAT(Recording().SetterCalls(), ElementsAre("SetLocalRecordingPath(\"/new folder\")"));
    // Three blanks stand before the folder: one separator and the two that belong to the path. The
    // blank at the end is the separator before the remaining space, whose text is still empty here
    // because no free space has been reported.
    EXPECT_EQ(WillBe(), Res("LN_HUIST_Recordings_Will_Be_819462") + "   /new folder\n ");
}

TEST_F(RecordingsTest, SelectLocalStorageLivesInTheApplicationContext) {
    // This option is stored as an integer in the application context, not in the recording
    // settings: 1 is on, and the click below stores 0.
    host.AppContext().SeedInt("HVEnableShareRecordFile", 1, "HalvoSDKChat");
    MountPage();
    hui::Node* toggle = ControlOf("LN_HUIST_Select_Local_Storage_819462", "Toggle");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->Get(hui::props::kOn));
    ASSERT_TRUE(toggle->Click());
    EXPECT_EQ(host.AppContext().StoredInt("HVEnableShareRecordFile", "HalvoSDKChat"), 0);

    // Without an application context the options are not read.
    Recording().SetAnswer("QueryIncludeTimestamp", 1);
    host.AppContext().SetAvailable(false);
    Model().Initialize();
    EXPECT_FALSE(Model().includeTimestamp.Get());
    // Set while the context is away, so it must not reach the store. After the context returns the
    // store still holds the 0 written by the click.
    Model().shareRecordFile = true;
    host.AppContext().SetAvailable(true);
    EXPECT_EQ(host.AppContext().StoredInt("HVEnableShareRecordFile", "HalvoSDKChat"), 0);
}

TEST_F(RecordingsTest, KeepUnconvertedSendsItsEventFromThePageOnly) {
    MountPage();
    OpenAdvanced();
    hui::Node* toggle = ControlOf("LN_HUIST_Keep_Unconverted_Recording_819462", "Toggle");
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->Click());
    // The event carries the new value. It is false after one click, so the toggle started as on.
    EXPECT_THAT(Events(), ElementsAre("180:false"));
    ClearOutputs();
    // The route for a change that comes from the host: the toggle must follow, but sending event
    // 180 again would echo the host's own change back to it.
    Model().UpdateKeepUnconvertedFiles(true);
    host.RunPending();
    EXPECT_TRUE(toggle->Get(hui::props::kOn));
    EXPECT_THAT(Events(), IsEmpty());
}

// The limit for low space is strict: kGib itself is still enough, kGib - 1 is low. While space is
// low the warning replaces the remaining size on the page.
TEST_F(RecordingsTest, FreeSpaceOnBothSidesOfOneGibibyte) {
    Recording().SetLocalRecordingPathValue("/r", false);
    MountPage();
    const std::string willBe = Res("LN_HUIST_Recordings_Will_Be_819462") + " /r";

    Model().UpdateLocalStorage(kGib);  // exactly 1.0 is not low
    EXPECT_FALSE(Model().localStorageLow.Get());
    EXPECT_EQ(Model().localStorageRemainingText.Get(), "1.0 GB remaining");
    EXPECT_EQ(WillBe(), willBe + " 1.0 GB remaining");

    // 5 * 1,073,741,824 / 2 is 2,684,354,560 bytes, an exact 2.5, so no rounding is involved in
    // the expected text.
    Model().UpdateLocalStorage(5 * kGib / 2);
    EXPECT_EQ(WillBe(), willBe + " 2.5 GB remaining");

    Model().UpdateLocalStorage(kGib - 1);
    host.RunPending();
    EXPECT_TRUE(Model().localStorageLow.Get());
    // The low case leaves the old text in the model. The page must therefore decide by
    // localStorageLow, not by whether the text is empty, or it would show a stale size beside the
    // warning.
    EXPECT_EQ(Model().localStorageRemainingText.Get(), "2.5 GB remaining") << "kept";
    EXPECT_EQ(WillBe(), willBe);
    hui::Node* warning = tree->FindByText(Res("LN_HUIST_The_Free_Disk_Space_819462"));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->Get(hui::props::kColor), hui::textError);
    EXPECT_EQ(tree->FindByText("2.5 GB remaining"), nullptr);
    hui::Node* change = tree->FindByText(Res("Change"));
    ASSERT_NE(change, nullptr);
    // Screen reader help for the button joins label, folder and warning. Unlike the visible line
    // it puts a comma after the label.
    EXPECT_EQ(change->Get(hui::props::kAccessibilityHelp),
              Res("LN_HUIST_Recordings_Will_Be_819462") + ", /r " + Res("LN_HUIST_The_Free_Disk_Space_819462"));
    // Reports about free space only change what is shown. None of them may write a recording
    // setting.
    EXPECT_THAT(Recording().SetterCalls(), IsEmpty());
}

// A nonzero flag shows the section without the detail, whatever the total is. With flag 0 the
// section needs a total, and then the kind decides: 0 and 1 show the detail, 2 shows the section
// alone, 3 hides it.
TEST_F(RecordingsTest, TheCloudSectionFollowsTotalUsedFlagAndDisplayKind) {
    struct Case {
        std::int64_t total, used;
        std::int32_t flag;
        std::int64_t kind;
        // Expected after the update. Both matter together, since the progress bar shows only when
        // the section and its detail are visible.
        bool visible, detail;
        // Expected used / total, for example 2.5 GB of 10 GB gives 0.25. A negative number means
        // the ratio is not checked.
        float ratio;
    };
    const std::int64_t g = static_cast<std::int64_t>(kGib);
    const std::vector<Case> cases = {
        {10 * g, 5 * g / 2, 0, 0, true, true, 0.25f},
        {10 * g, 5 * g, 0, 1, true, true, 0.5f},
        {10 * g, g, 0, 2, true, false, -1},
        {10 * g, g, 0, 3, false, true, -1},    // hidden; the detail keeps what it was
        {0, 0, 1, 0, true, false, -1},   // a flag shows it even without a total
        {10 * g, g, 1, 0, true, false, -1},
        {0, 0, 0, 0, false, true, -1},   // hidden; the detail keeps what it was
    };
    // Mounted once for the whole table, so the same page has to follow each update without being
    // rebuilt by the test.
    MountPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.total << "/" << c.used << " flag " << c.flag << " kind " << c.kind);
        // Starts from true in each round. A false afterwards was set by the update, and a true in
        // the hidden cases shows that the update left the value alone.
        Model().cloudStorageDetailVisible = true;
        Context().SetCloudStorageDisplayKind(c.kind);
        KT_webservice::CMRStorage_s storage;
        storage.total = c.total;
        storage.used = c.used;
        storage.storageFlag = c.flag;
        Model().UpdateCloudStorage(storage);
        host.RunPending();
        EXPECT_EQ(Model().cloudStorageVisible.Get(), c.visible);
        EXPECT_EQ(Model().cloudStorageDetailVisible.Get(), c.detail);
        if (c.ratio >= 0) {
            EXPECT_FLOAT_EQ(Model().cloudStorageUsedRatio.Get(), c.ratio);
        }
        if (c.ratio == 0.25f) {
            EXPECT_EQ(Model().cloudStorageUsageText.Get(), "2.5 GB of 10.0 GB used");
        }
        hui::Node* title = tree->FindByText(Res("LN_HUIST_Cloud_Recording_Storage_819462"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->IsShown(), c.visible);
        // The bar may be missing from the tree or present but hidden. Both count as not shown.
        EXPECT_EQ(tree->FindByKind("Progress") != nullptr && tree->FindByKind("Progress")->IsShown(),
                  c.visible && c.detail);
    }
    // In a sub-conference the kind-2 context answers; there is none here.
    Context().SetInSubConference(true);
    Context().SetCloudStorageDisplayKind(3);
    KT_webservice::CMRStorage_s storage;
    storage.total = 10 * g;
    Model().UpdateCloudStorage(storage);
    EXPECT_TRUE(Model().cloudStorageDetailVisible.Get()) << "no kind-2 context: kind 0";
}

// Open sends event 178 and Change sends 179, each with the folder and a flag that tells whether
// the page is the in-meeting variant. Only the desktop variant has the scroll view with this id.
TEST_F(RecordingsTest, OpenChangeAndManageReachTheHostInBothVariants) {
    Recording().SetLocalRecordingPathValue("/r", false);
    for (bool inMeeting : {false, true}) {
        SCOPED_TRACE(inMeeting);
        MountPage(inMeeting);
        EXPECT_EQ(tree->FindById("recording.scrollView") != nullptr, !inMeeting);
        const std::string flag = inMeeting ? "true" : "false";
        ASSERT_TRUE(tree->FindByText(Res("LN_AU_Open_Saved_File_484710"))->Click());
        ASSERT_TRUE(tree->FindByText(Res("Change"))->Click());
        EXPECT_THAT(Events(), ElementsAre("178:\"/r\":" + flag, "179:\"/r\":" + flag));
        // Change only asks the host. The model keeps the old folder until the host reports a new
        // one.
        EXPECT_EQ(Model().localStoragePath.Get(), "/r") << "the page waits for the host";
        ClearOutputs();
    }
    KT_webservice::CMRStorage_s storage;
    storage.total = static_cast<std::int64_t>(kGib);
    Model().UpdateCloudStorage(storage);
    ASSERT_TRUE(tree->FindByText(Res("LN_Manage_467888"))->Click());
    // Manage must open the same page, number 2, whether the storage is flagged or not, hence the
    // two equal entries below.
    storage.storageFlag = 1;
    Model().UpdateCloudStorage(storage);
    host.RunPending();
    ASSERT_TRUE(tree->FindByText(Res("LN_Manage_467888"))->Click());
    EXPECT_THAT(host.ConfApp().ManagementPagesOpened(), ElementsAre(2, 2));
    // With no recording settings object to call, the click must still be handled.
    host.ConfApp().SetRecordingSettingAPI(nullptr);
    EXPECT_TRUE(tree->FindByText(Res("LN_Manage_467888"))->Click());
}

TEST_F(RecordingsTest, AFixedFolderHidesChangeAndTheSelectOption) {
    Recording().SetLocalRecordingPathValue("/fixed", true);
    MountPage();
    // Change is hidden and not removed: the node is still found by its text, so the test asks
    // IsShown instead of comparing with nullptr.
    EXPECT_FALSE(tree->FindByText(Res("Change"))->IsShown());
    EXPECT_FALSE(ControlOf("LN_HUIST_Select_Local_Storage_819462", "Toggle")->IsShown());
    EXPECT_TRUE(tree->FindByText(Res("LN_AU_Open_Saved_File_484710"))->IsShown());
}

TEST_F(RecordingsTest, AdvancedAndBackMoveTheFocusAndTheMeetingManagerKeepsItsOwnFlag) {
    MountPage();
    // Earlier focus calls are dropped so that the size check below counts only what the click on
    // Advanced causes.
    hui::Environment::Instance().ClearCalls();
    ASSERT_TRUE(tree->FindByText(Res("LN_Advanced_114898"))->Click());
    host.RunPending();
    RecordingsPanelTextStates& ids = GetRecordingsPanelTextStates();
    auto focus = hui::Environment::Instance().CallsNamed("FocusToView");
    ASSERT_EQ(focus.size(), 1u);
    // The arguments are the view that now holds the focus scope and the element in it: Back after
    // opening the advanced page, the Advanced button after returning.
    EXPECT_EQ(focus[0].args, (S{ids.advancedRootId.Get(), ids.backButtonId.Get()}));
    EXPECT_NE(tree->FindById("recording.advanced"), nullptr);
    hui::Environment::Instance().ClearCalls();
    ASSERT_TRUE(tree->FindByKind("IconButton")->Click());
    host.RunPending();
    focus = hui::Environment::Instance().CallsNamed("FocusToView");
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].args, (S{ids.scrollViewId.Get(), ids.advancedButtonId.Get()}));

    fake_host::FakeUniversalUi uui;
    veklib_fake::Module meetingWindow{"com.halvous.module.ConfUI"};
    HUIClientMgr* client = HUIClientMgr::getInstance();
    // The meeting settings manager is fetched after the client has been initialised with the
    // meeting window's module.
    client->DoInitAfterObjCreated(&meetingWindow);
    CMeetingSettingMgr* mgr = GetMeetingSettingMgr();
    ASSERT_NE(mgr, nullptr);
    // Changed after the page was mounted, so the model can only learn the new answer when
    // SetCurrentPage makes it read again.
    Recording().SetAnswer("QueryIncludeTimestamp", 1);
    mgr->SetCurrentPage(CMeetingSettingMgr::kPageRecordings);
    EXPECT_TRUE(Model().includeTimestamp.Get()) << "entering page 4 reads the model";
    // Mounted directly and not through MountPage, which would call Initialize a second time.
    Mount(SettingPanelRecordings(true));
    ASSERT_TRUE(tree->FindByText(Res("LN_Advanced_114898"))->Click());
    host.RunPending();
    // The in-meeting page keeps its advanced state in the manager. The model's flag stays false,
    // so the desktop page is not switched along with it.
    EXPECT_TRUE(mgr->recordingsPanelFlagState.Get());
    EXPECT_FALSE(Model().showAdvancedPage.Get());
    mgr->SetCurrentPage(CMeetingSettingMgr::kPageRooms);
    host.RunPending();
    // Leaving for another settings page clears the manager's flag, and the page that is still
    // mounted falls back to its main view with the Advanced button.
    EXPECT_FALSE(mgr->recordingsPanelFlagState.Get());
    EXPECT_NE(tree->FindByText(Res("LN_Advanced_114898")), nullptr);
    EXPECT_THAT(Recording().SetterCalls(), IsEmpty());
    // The page is bound to the manager's flag, so it is dropped before the client is
    // uninitialised.
    tree.reset();
    client->DoUninitBeforeObjDestroyed(&meetingWindow);
}

TEST_F(RecordingsTest, RebuildingThePageAddsNoFunctionsToTheModel) {
    // Numbers of functions registered on fields the page uses. The model outlives the page, so a
    // binding left behind by a dropped page would raise one of them with each rebuild.
    auto counts = [] {
        CSettingRecordingsDataModel& m = Model();
        return std::vector<std::size_t>{m.localStoragePath.UpdateCount(),  m.localStoragePath.WatcherCount(),
                                        m.localStorageLow.WatcherCount(),  m.localStorageRemainingText.WatcherCount(),
                                        m.showAdvancedPage.WatcherCount(), m.keepUnconvertedFiles.value.UpdateCount(),
                                        GetRecordingsPanelTextStates().willBeText.WatcherCount()};
    };
    MountPage();
    tree.reset();
    host.RunPending();
    // Taken after one full mount and drop, so functions that are registered once and stay are part
    // of the baseline.
    const auto first = counts();
    for (int i = 0; i < 100; ++i) {
        // Odd rounds set the flag and even rounds clear it before the page is built.
        // SetWithoutNotify changes the value without running the watchers being counted.
        Model().showAdvancedPage.SetWithoutNotify(i % 2 == 1);
        MountPage();
        tree.reset();
        host.RunPending();
    }
    EXPECT_EQ(counts(), first);
}

TEST_F(RecordingsTest, TheSettingsSearchFindsThePagesRows) {
    // The search uses the row's title as the page shows it, in the loaded language. Contains lets
    // other rows match as well.
    MountPage();
    CSettingSearchDataModel::GetInstance()->Search(Res("LN_HUIST_Include_Timestamp_819462"));
    S ids;
    for (const auto& r : CSettingSearchDataModel::GetInstance()->Results()) ids.push_back(r.id);
    EXPECT_THAT(ids, ::testing::Contains("setting.item.RecIncludeTimestamp"));
}

}  // namespace
}  // namespace settings_pages_tests
