/*
 * Drives the mounted share-screen settings page through its controls and checks what reaches the
 * host, what is shown and where the focus goes. A test usually prepares the fake host's answers
 * and flags, mounts the page, acts on a node found by its resource text or id, and then reads the
 * recorded writes or the nodes. The page works on a model reached through Model() that outlives
 * the mounted tree, so state left there carries into the next mount. Tests that need a fresh start
 * therefore drop the tree, release the model or set its flags before mounting again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <hUI/environment.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hUIModule/hui_help_links.h>
#include <hVideoUIVelum/SettingDialog/meeting_setting_mgr.h>
#include <hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h>
#include <fake_host/universal_ui_fakes.h>

#include "share_screen_fixture.h"

namespace share_screen_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

// One user action on a row and what it must write, once.
struct RowCase {
    // Names the case in the failure output, since all cases share one test body.
    const char* what;
    // Put into the model before mounting, so that a row on the advanced page exists when the
    // action looks for it.
    bool advanced;
    std::function<void(ShareScreenTest&)> seed;  // host state before the page is built
    // Returns false when the control is missing or refuses the action, which stops the test
    // instead of comparing writes that never had a chance to happen.
    std::function<bool(ShareScreenTest&)> act;
    // The full list in order: a missing, extra, repeated or swapped write fails the case. Numbered
    // settings read as "379=false", host setters as "SetWindowsSharedMode(2)".
    S writes;
};

// The loop calls seed for each case without checking it, and an empty std::function would throw,
// so cases with nothing to prepare still need a callable.
auto NoSeed = [](ShareScreenTest&) {};

// Finds the toggle by its position near the row's text. A missing toggle gives false rather than a
// null dereference.
bool Toggle(ShareScreenTest& t, const char* key) {
    hui::Node* toggle = test_support::ControlNear(*t.tree, Res(key), "Toggle");
    return toggle && toggle->Click();
}

TEST_F(ShareScreenTest, EachRowWritesWhatItsWriteBackSaysOnce) {
    // The returned action runs long after this call has ended, so it holds its own copy of the
    // pointer; the keys are string literals and stay valid.
    auto toggle = [](const char* key) { return [key](ShareScreenTest& t) { return Toggle(t, key); }; };
    // The title is needed as well as the option: both share button rows offer the same "entire
    // desktop" text, and the option alone would not tell them apart.
    auto radio = [](const char* title, const char* option) {
        return [title, option](ShareScreenTest& t) {
            auto* r = t.RadioIn(title, option);
            return r && r->Click();
        };
    };
    // Takes the position in the list, not the value written. For the capture mode, index 1 writes
    // 2.
    auto select = [](const char* labelKey, int index) {
        return [labelKey, index](ShareScreenTest& t) {
            auto* d = t.ControlOf(labelKey, "Dropdown");
            return d && d->Select(index);
        };
    };
    // Sets what the host reports for one query, so the page starts from a value other than the
    // loop's default.
    auto answer = [](const char* query, int v) {
        return [query, v](ShareScreenTest& t) { t.Options().SetAnswer(query, v); };
    };
    auto with4K = [](ShareScreenTest& t) { t.Capability().SetLocal4KShareSupported(true); };
    // Each start state is chosen so that the action is a real change. "Full screen" starts with
    // 209 false because the loop seeds it true, and "individual windows" starts from mode 2 so
    // that choosing mode 1 has something to write.
    const std::vector<RowCase> cases = {
        {"keep the size", false, NoSeed, radio("LN_HUIST_Window_Size_When_Viewing_819462", "LN_MaintainCurrentSize_199249"),
         {"379=false", "209=false"}},
        {"full screen", false, [](ShareScreenTest& t) { t.host.SeedBool(209, false); },
         radio("LN_HUIST_Window_Size_When_Viewing_819462", "LN_HUIST_Enter_Into_Fullscreen_819462"),
         {"209=true", "379=false"}},
        {"scale to fit", false, NoSeed, toggle("LN_HUIST_Scale_To_Fit_Content_819462"), {"210=false"}},
        {"side by side", false, NoSeed, toggle("LN_HUIST_See_Shared_Content_819462"), {"366=true"}},
        {"all windows", false, NoSeed,
         radio("LN_HUIST_Windows_Shared_819462", "LN_Setting_Share_Screen_Share_All_Windows_115653"),
         {"SetWindowsSharedMode(2)"}},
        {"individual windows", false, answer("GetWindowsSharedMode", 2),
         radio("LN_HUIST_Windows_Shared_819462", "LN_HUIST_Choose_Individual_Windows_819462"),
         {"SetWindowsSharedMode(1)"}},
        {"green border", false, NoSeed, toggle("LN_HUIST_Show_Green_Border_819462"), {"SetShowGreenBorder(true)"}},
        {"own windows", false,
         [](ShareScreenTest& t) { t.Context().SetShareFilterOptionAvailable(true); },
         toggle("LN_HUIST_Show_My_Halvo_Suite_819462"), {"SetShowOwnWindowsInShare(true)"}},
        {"sharing toolbar", false,
         [](ShareScreenTest& t) {
             auto& r = t;
             r.Context().SetShareFilterOptionAvailable(true);
             // The toolbar checkbox is hidden until own windows are shown, so that setting has to
             // be on before the page is built.
             r.Options().SetAnswer("GetShowOwnWindowsInShare", 1);
         },
         [](ShareScreenTest& t) {
             auto* box = t.ControlOf("LN_HUIST_Include_Sharing_Toolbar_819462", "Checkbox");
             return box && box->SetStatus(1);
         },
         {"SetIncludeSharingToolbar(true)"}},
        {"share button in meetings", false, NoSeed,
         radio("LN_HUIST_Share_Button_Behavior_Meeting_819462", "LN_HUIST_Share_Entire_Desktop_819462"),
         {"SetShareButtonBehaviorMeeting(1)"}},
        {"share button for rooms", false, NoSeed,
         radio("LN_HUIST_Share_Button_Behavior_HR_819462", "LN_HUIST_Share_Entire_Desktop_819462"),
         {"SetShareButtonBehaviorRooms(1)"}},
        {"capture mode auto", true, answer("GetScreenCaptureMode", 1), select("LN_ScreenCaptureMode_114898", 0),
         {"SetScreenCaptureMode(0)"}},
        {"capture mode GPU copy", true, NoSeed, select("LN_ScreenCaptureMode_114898", 1), {"SetScreenCaptureMode(2)"}},
        {"selected app only", true, NoSeed, toggle("LN_ShareSelectedApp_114898"), {"SetShareSelectedAppOnly(false)"}},
        {"system picker", true, NoSeed, toggle("LN_HUIST_Use_Mac_System_Pick_819462"), {"395=false"}},
        {"tcp", true, NoSeed, toggle("LN_SettingsUseTCPConnection_175480"), {"SetUseTcpForShare(true)"}},
        {"optimise for clips", true, with4K, toggle("LN_Share_Video_Quality_CheckButton_Title_747740"), {"351=true"}},
        {"quality", true,
         [](ShareScreenTest& t) {
             auto& r = t;
             r.Capability().SetLocal4KShareSupported(true);
             // The quality drop-down stays hidden while 351 is false, so it is seeded on here.
             // Index 2 then writes 352=1.
             r.host.SeedBool(351, true);
         },
         select("LN_Share_Video_Quality_TextField_Description_610279", 2), {"352=1"}},
        {"limit frame rate", true, NoSeed, toggle("LN_HUIST_Screen_Share_Frames_819462"), {"SetLimitShareFps(true)"}},
        {"frames per second", true,
         [](ShareScreenTest& t) {
             auto& r = t;
             // The drop-down is shown once the limit is on. The rate starts at 10, so picking
             // index 6, which writes 1, changes it.
             r.Options().SetAnswer("GetLimitShareFps", 1);
             r.Options().SetAnswer("GetShareFpsLimit", 10);
         },
         select("LN_HUIST_Screen_Share_Frames_819462", 6), {"SetShareFpsLimit(1)"}},
        {"hardware acceleration", true,
         [](ShareScreenTest& t) { t.Context().SetVideoShareHWAccelOptionAvailable(true); },
         toggle("LN_HUIST_Video_Sharing_819462"), {"SetVideoShareHWAccel(true)"}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case on its own host state.
        for (const char* q : {"GetWindowsSharedMode", "GetScreenCaptureMode", "GetShowOwnWindowsInShare",
                              "GetLimitShareFps", "GetShareFpsLimit", "GetShareSelectedAppOnly"})
            Options().SetAnswer(q, 0);
        // Overrides the zero just given in the loop above: this toggle starts on, and its case
        // expects the click to write false.
        Options().SetAnswer("GetShareSelectedAppOnly", 1);
        host.SeedBool(209, true);
        host.SeedBool(351, false);
        Context().SetShareFilterOptionAvailable(false);
        Context().SetVideoShareHWAccelOptionAvailable(false);
        Capability().SetLocal4KShareSupported(false);
        // Runs after the defaults so that a case's own values win over them.
        c.seed(*this);
        // Comes after seeding, so the model created next reads this case's host state instead of
        // keeping values from the previous case.
        CSettingShareDataModel::ReleaseInstance();
        // Set on the new model and before mounting; done before the release, the flag would be
        // lost with the old instance.
        Model()._advancedPageShown.SetWithoutNotify(c.advanced);
        MountPage();
        // Anything recorded while preparing and building is dropped, leaving the action's own
        // writes to compare.
        ClearWrites();

        // A failure here ends the whole test, so later cases do not run; a mismatch in the writes
        // below lets the loop go on.
        ASSERT_TRUE(c.act(*this));
        // Writes queued by the action have to run before the comparison, or a late duplicate would
        // go unnoticed.
        host.RunPending();
        EXPECT_THAT(Writes(), ElementsAreArray(c.writes));
        // Taking the page down can queue work too. It is run and its writes cleared here, so
        // nothing leaks into the next case.
        tree.reset();
        host.RunPending();
        ClearWrites();
    }
}

// The seeded values differ from the defaults, so the toggles prove that the page took them from
// the host, while the empty list at the end proves that loading them was not mistaken for a user's
// change.
TEST_F(ShareScreenTest, BuildingReenteringAndPolicyChangesNeverWrite) {
    host.SeedBool(366, true);
    Options().SetAnswer("GetShowGreenBorder", 1);
    Options().SetAnswer("GetShareFpsLimit", 4);
    MountPage();
    EXPECT_TRUE(ControlOf("LN_HUIST_See_Shared_Content_819462", "Toggle")->Get(hui::props::kOn));
    EXPECT_TRUE(ControlOf("LN_HUIST_Show_Green_Border_819462", "Toggle")->Get(hui::props::kOn));
    // A second mount over the same model stands for leaving the page and coming back.
    MountPage();

    // Policy 366 changed by an administrator reaches the open page.
    host.SeedBool(366, false, true);
    // Changing the seeded value does not by itself tell the page; this notification does, and the
    // queued work after it brings the new value to the row.
    HUIClientMgr::getInstance()->OnPolicyUpdated({{366, nullptr}});
    host.RunPending();
    hui::Node* sideBySide = ControlOf("LN_HUIST_See_Shared_Content_819462", "Toggle");
    // The fallback is true, so a toggle without the property fails the check instead of passing as
    // off.
    EXPECT_FALSE(sideBySide->PropOr(hui::props::kOn, true));
    EXPECT_FALSE(sideBySide->IsEnabled());
    EXPECT_THAT(Writes(), IsEmpty());
}

TEST_F(ShareScreenTest, RowsFollowTheirStates) {
    Context().SetShareFilterOptionAvailable(true);
    MountPage();
    // The lookup also finds hidden controls. The row stays in the tree and changes its visibility,
    // which is why the same pointer is checked again after the click.
    hui::Node* toolbar = ControlOf("LN_HUIST_Include_Sharing_Toolbar_819462", "Checkbox");
    ASSERT_NE(toolbar, nullptr);
    EXPECT_FALSE(toolbar->IsShown()) << "only while own windows are shown";
    ASSERT_TRUE(ControlOf("LN_HUIST_Show_My_Halvo_Suite_819462", "Toggle")->Click());
    EXPECT_TRUE(toolbar->IsShown());
    Model()._showOwnWindowsItem.SetVisible(false);
    EXPECT_FALSE(ControlOf("LN_HUIST_Show_My_Halvo_Suite_819462", "Toggle")->IsShown());

    // The advanced page: the quality block and the frames-per-second drop-down.
    Capability().SetLocal4KShareSupported(true);
    Context().SetHighFrameRateShareEnabled(true);
    Capability().SetHighFpsShareSupported(true);
    // Dropped first: the mounted page would follow the flag, and its
    // advanced page's disappearance would clear it again.
    tree.reset();
    // The click on the own windows toggle above was a real write; it must not count in the exact
    // list checked further down.
    ClearWrites();
    Model()._advancedPageShown.SetWithoutNotify(true);
    MountPage();
    hui::Node* quality = ControlOf("LN_Share_Video_Quality_TextField_Description_610279", "Dropdown");
    ASSERT_NE(quality, nullptr);
    EXPECT_FALSE(quality->IsShown());
    ASSERT_TRUE(ControlOf("LN_Share_Video_Quality_CheckButton_Title_747740", "Toggle")->Click());
    EXPECT_TRUE(quality->IsShown());
    EXPECT_EQ(quality->Text(), "1080p 30fps");
    hui::Node* warning = tree->FindByText(Res("LN_Share_Video_Quality_Tooltip_Description_1147260"));
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->IsShown());
    ASSERT_TRUE(quality->Select(3));  // 4K 60fps
    EXPECT_TRUE(warning->IsShown()) << "at once";
    // The toggle writes first, then the drop-down. Index 3 is written as 5, so the list position
    // and the stored value must not be confused.
    EXPECT_THAT(Writes(), ElementsAre("351=true", "352=5"));

    hui::Node* fps = ControlOf("LN_HUIST_Screen_Share_Frames_819462", "Dropdown");
    ASSERT_NE(fps, nullptr);
    EXPECT_FALSE(fps->IsShown());
    ASSERT_TRUE(ControlOf("LN_HUIST_Screen_Share_Frames_819462", "Toggle")->Click());
    EXPECT_TRUE(fps->IsShown());
    EXPECT_EQ(fps->Text(), "") << "host rate 0 names no entry";
    auto mountAdvanced = [this] {
        tree.reset();
        Model()._advancedPageShown.SetWithoutNotify(true);
        MountPage();
    };
    // Plants a value in the model that the host never reported. The next mount must replace it
    // with the host's 0, which shows as empty text.
    Model()._fpsItem.value.SetWithoutNotify(1);
    mountAdvanced();
    ASSERT_NE(ControlOf("LN_HUIST_Screen_Share_Frames_819462", "Dropdown"), nullptr);
    EXPECT_EQ(ControlOf("LN_HUIST_Screen_Share_Frames_819462", "Dropdown")->Text(), "") << "the host's rate again";
    Options().SetAnswer("GetShareFpsLimit", 10);
    mountAdvanced();
    ASSERT_NE(ControlOf("LN_HUIST_Screen_Share_Frames_819462", "Dropdown"), nullptr);
    EXPECT_EQ(ControlOf("LN_HUIST_Screen_Share_Frames_819462", "Dropdown")->Text(), "10");
}

TEST_F(ShareScreenTest, TheMeetingVariantDropsTheRoomsRowAndUsesItsOwnStyle) {
    // Both variants run through the same checks, with the expected presence of a node written as
    // !inMeeting.
    for (bool inMeeting : {false, true}) {
        SCOPED_TRACE(inMeeting);
        MountPage(inMeeting);
        EXPECT_EQ(tree->FindByText(Res("LN_HUIST_Share_Button_Behavior_HR_819462")) != nullptr, !inMeeting);
        hui::Node* title = tree->FindById("setting.item.ShareSettingsOthers");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->Get(hui::props::kTypography), inMeeting ? 21 : 18);
        EXPECT_EQ(tree->FindById("shareScreen.scrollView") != nullptr, !inMeeting);
        hui::Node* green = ControlOf("LN_HUIST_Show_Green_Border_819462", "Toggle");
        ASSERT_NE(green, nullptr);
        // The id is the same in both variants; the module number is what tells them apart.
        EXPECT_EQ(green->Get(hui::props::kTelemetryId), "wl90murc");
        EXPECT_EQ(green->Get(hui::props::kTelemetryModule), inMeeting ? 6 : 4);
    }
}

TEST_F(ShareScreenTest, AdvancedAndBackMoveTheFocus) {
    MountPage();
    const std::string baseScroll = Model()._baseScrollViewId.Get();
    const std::string advancedButton = Model()._advancedButtonId.Get();
    // Guards the later comparisons: with empty ids, a focus call carrying empty arguments would
    // match them.
    ASSERT_FALSE(baseScroll.empty());
    ASSERT_FALSE(advancedButton.empty());

    // Focus calls made while mounting are dropped, so the single call counted below belongs to the
    // page switch.
    hui::Environment::Instance().ClearCalls();
    ASSERT_TRUE(tree->FindByText(Res("LN_Advanced_114898"))->Click());
    host.RunPending();
    ASSERT_NE(tree->FindById("shareScreen.advanced"), nullptr);
    auto focus = FocusCalls();
    ASSERT_EQ(focus.size(), 1u);
    // The scroll view comes first and the control to focus second. Both ids are read after the
    // switch, when the advanced page has been built.
    EXPECT_EQ(focus[0].args, (S{Model()._advancedScrollViewId.Get(), Model()._backButtonId.Get()}));
    EXPECT_FALSE(Model()._backButtonId.Get().empty());

    hui::Environment::Instance().ClearCalls();
    ASSERT_TRUE(tree->FindByKind("IconButton")->Click());
    host.RunPending();
    ASSERT_NE(tree->FindById("shareScreen.scrollView"), nullptr);
    focus = FocusCalls();
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].args, (S{Model()._baseScrollViewId.Get(), Model()._advancedButtonId.Get()}));
    EXPECT_THAT(Writes(), IsEmpty());
}

TEST_F(ShareScreenTest, ThePageReopensOnItsMainPageOnceTheAdvancedPageDisappeared) {
    MountPage();
    ASSERT_TRUE(tree->FindByText(Res("LN_Advanced_114898"))->Click());
    host.RunPending();
    EXPECT_TRUE(Model()._advancedPageShown.Get());
    tree.reset();
    // The flag is cleared by work queued when the page disappears, so it is checked after that has
    // run.
    host.RunPending();
    EXPECT_FALSE(Model()._advancedPageShown.Get());
    MountPage();
    EXPECT_NE(tree->FindById("shareScreen.scrollView"), nullptr);
}

TEST_F(ShareScreenTest, InTheMeetingTheManagersFlagDrivesThePageAndLeavingPage5ClearsIt) {
    fake_host::FakeUniversalUi uui;
    veklib_fake::Module meetingWindow{"com.halvous.module.ConfUI"};
    HUIClientMgr* client = HUIClientMgr::getInstance();
    client->DoInitAfterObjCreated(&meetingWindow);
    CMeetingSettingMgr* mgr = GetMeetingSettingMgr();
    ASSERT_NE(mgr, nullptr);

    Options().SetAnswer("GetShowGreenBorder", 1);
    mgr->SetCurrentPage(CMeetingSettingMgr::kPageShareScreen);
    // No page is mounted yet, so the value can only have come from entering the page.
    EXPECT_TRUE(Model()._greenBorderItem.value.Get()) << "entering page 5 reads the model";
    mgr->SetCurrentPage(CMeetingSettingMgr::kPageShareScreen);
    MountPage(true);
    ASSERT_TRUE(tree->FindByText(Res("LN_Advanced_114898"))->Click());
    host.RunPending();
    EXPECT_TRUE(mgr->sharePanelFlagState.Get());
    // The model's own flag stays false: in the meeting the advanced page is opened through the
    // manager's flag alone.
    EXPECT_FALSE(Model()._advancedPageShown.Get());
    EXPECT_NE(tree->FindByText(Res("LN_ScreenCaptureMode_114898")), nullptr);

    mgr->SetCurrentPage(CMeetingSettingMgr::kPageAudio);
    // The mounted tree follows the cleared flag without being built again.
    host.RunPending();
    EXPECT_FALSE(mgr->sharePanelFlagState.Get());
    EXPECT_NE(tree->FindByText(Res("LN_Advanced_114898")), nullptr) << "the main page again";
    EXPECT_THAT(Writes(), IsEmpty());
    tree.reset();
    // Runs while the module, a local of this test, still exists, and after the tree that used the
    // manager is gone.
    client->DoUninitBeforeObjDestroyed(&meetingWindow);
}

TEST_F(ShareScreenTest, TheHelpLinkOpensTheArticleThroughTheHostsOpener) {
    Model()._advancedPageShown.SetWithoutNotify(true);
    MountPage();
    hui::Node* link = tree->FindByText(Res("LN_HUIST_Choose_Learn_More_819462"));
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->ClickLink()) << "no opener: nothing happens, nothing breaks";

    S opened;
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl,
                                              [&](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(link->ClickLink());
    // The registered function refers to a local vector, so it is taken out again before the test
    // ends.
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl, nullptr);
    EXPECT_THAT(opened, ElementsAre(kAdvancedScreenShareHelpUrl));

    // Without the link the plain text stands in its place.
    Model()._learnMoreLinkShown.Set(false);
    // Set notifies the mounted page, so the texts swap without a new mount.
    EXPECT_EQ(tree->FindByText(Res("LN_HUIST_Choose_Learn_More_819462")), nullptr);
    EXPECT_NE(tree->FindByText(Res("LN_HUIST_Choose_Learn_More_Sdk_819462")), nullptr);
}

TEST_F(ShareScreenTest, RebuildingThePageAddsNoFunctionsToTheModel) {
    auto counts = [] {
        CSettingShareDataModel& m = Model();
        return std::vector<std::size_t>{
            m._windowSizeItem.value.UpdateCount(),   m._sideBySideItem.value.UpdateCount(),
            m._sharingToolbarItem.status.UpdateCount(), m._videoQualityItem.value.UpdateCount(),
            m._fpsItem.value.UpdateCount(),          m._captureModeItem.value.UpdateCount(),
            m._advancedPageShown.WatcherCount(),     m._showOwnWindowsItem.value.WatcherCount(),
            m._highFrameRateSelected.WatcherCount(), m._fpsItem.value.WatcherCount(),
            m._backButtonId.WatcherCount(),          m._baseScrollViewId.WatcherCount(),
        };
    };
    // One full round comes before the baseline, so functions registered once on first use are part
    // of it and do not look like growth.
    MountPage();
    tree.reset();
    host.RunPending();
    const auto first = counts();
    for (int i = 0; i < 100; ++i) {
        // Odd rounds open the advanced page and even ones the main page, 50 each. A function left
        // behind by either would raise a count by about that many.
        Model()._advancedPageShown.SetWithoutNotify(i % 2 == 1);
        MountPage();
        tree.reset();
        host.RunPending();
    }
    EXPECT_EQ(counts(), first);
}

TEST_F(ShareScreenTest, TheSettingsSearchFindsThePagesRows) {
    MountPage();
    CSettingSearchDataModel::GetInstance()->Search(Res("LN_HUIST_Scale_To_Fit_Content_819462"));
    std::vector<std::string> ids;
    for (const auto& r : CSettingSearchDataModel::GetInstance()->Results()) ids.push_back(r.id);
    // Other rows may match the same text, so the result has to contain this id, not equal it.
    EXPECT_THAT(ids, ::testing::Contains("setting.item.ShareScaleToFit"));
}

}  // namespace
}  // namespace share_screen_tests
