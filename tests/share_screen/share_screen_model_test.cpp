/*
 * Checks the data model behind the share-screen settings without mounting its page: the mappings
 * between list indexes and host values, and what the model shows for given host answers. The model
 * tests set up the fake host, with policies by number and share options by query name, then call
 * Initialize or UpdateOptimizeVideoclip and read the value, enabled and visible states of the
 * items. The host has to be set up first, because the model takes its values in during those
 * calls. Model() is one shared instance, so tests that need a fresh one call ReleaseInstance.
 * Writes() then shows whether reading has sent anything back to the host.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_mappings.h>

#include "share_screen_fixture.h"

namespace share_screen_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Known pairs are tried in both directions. Values outside the tables are tried apart, because
// each direction has its own fallback and these do not mirror each other.
TEST(ShareSettingMappings, IndexesAndHostValuesBothWays) {
    using namespace share_settings;
    struct Case {
        int index;
        int host;
    };
    // Capture mode: unknown indexes ask for mode 0, unknown modes show Auto.
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 1}}) {
        EXPECT_EQ(CaptureModeOfIndex(c.index), c.host) << c.index;
        EXPECT_EQ(IndexOfCaptureMode(c.host), c.index) << c.host;
    }
    // 5 is one past the last index. It gives mode 0, the same as index 0, so an index out of range
    // ends up as Auto.
    EXPECT_EQ(CaptureModeOfIndex(5), 0);
    EXPECT_EQ(CaptureModeOfIndex(-1), 0);
    EXPECT_EQ(IndexOfCaptureMode(7), 0);
    // Frame rate: unknown indexes ask for 10 fps, unknown rates give 15.
    for (const Case& c : std::vector<Case>{{0, 15}, {1, 10}, {2, 8}, {3, 6}, {4, 4}, {5, 2}, {6, 1}}) {
        EXPECT_EQ(FpsOfIndex(c.index), c.host) << c.index;
        EXPECT_EQ(IndexOfFps(c.host), c.index) << c.host;
    }
    EXPECT_EQ(FpsOfIndex(7), 10);
    // 15 is also what IndexOfFps gives for an unknown rate, so such a rate does not survive the
    // round trip: rate 3 becomes 15, and 15 read as an index gives 10.
    EXPECT_EQ(FpsOfIndex(15), 10);
    EXPECT_EQ(IndexOfFps(3), 15);
    EXPECT_EQ(IndexOfFps(0), 15);
    // Windows shared: nothing for unknown values.
    EXPECT_EQ(WindowsSharedModeOfIndex(0), std::optional<int>(1));
    EXPECT_EQ(WindowsSharedModeOfIndex(1), std::optional<int>(2));
    // An empty optional lets the caller tell an unknown value from a real choice and leave the
    // current choice alone.
    EXPECT_EQ(WindowsSharedModeOfIndex(2), std::nullopt);
    EXPECT_EQ(IndexOfWindowsSharedMode(1), std::optional<int>(0));
    EXPECT_EQ(IndexOfWindowsSharedMode(2), std::optional<int>(1));
    // Host modes start at 1 while indexes start at 0, so host value 0 is unknown although index 0
    // is valid.
    EXPECT_EQ(IndexOfWindowsSharedMode(0), std::nullopt);
}

// Runs each query through a fresh model: set the answer, initialize, compare what is shown. The
// empty Writes() matters because setting an item's value can also send it to the host, and loading
// must not do that.
TEST_F(ShareScreenTest, ReadingTakesHostValuesAndWritesNothing) {
    struct Case {
        const char* query;
        int host;
        std::function<int()> shown;
        int expected;
    };
    // Capture mode 1 shows as index 4 and the unknown mode 9 as index 0. Rate 10 shows as index 1
    // and the unknown rate 3 as 15. A meeting share-button answer of 5 shows as choice 1, the same
    // as an answer of 1 for rooms.
    const std::vector<Case> cases = {
        {"GetScreenCaptureMode", 1, [] { return Model()._captureModeItem.value.Get(); }, 4},
        {"GetScreenCaptureMode", 9, [] { return Model()._captureModeItem.value.Get(); }, 0},
        {"GetShareFpsLimit", 10, [] { return Model()._fpsItem.value.Get(); }, 1},
        {"GetShareFpsLimit", 3, [] { return Model()._fpsItem.value.Get(); }, 15},
        {"GetWindowsSharedMode", 2, [] { return Model()._windowsSharedItem.value.Get(); }, 1},
        {"GetShareButtonBehaviorMeeting", 5, [] { return Model()._shareButtonMeetingItem.value.Get(); }, 1},
        {"GetShareButtonBehaviorRooms", 1, [] { return Model()._shareButtonRoomsItem.value.Get(); }, 1},
        {"GetIncludeSharingToolbar", 1, [] { return int(Model()._sharingToolbarItem.status.Get()); }, 1},
        {"GetVideoShareHWAccel", 1, [] { return int(Model()._videoShareHWAccelItem.value.Get()); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.query) + "=" + std::to_string(c.host));
        Options().SetAnswer(c.query, c.host);
        Model().Initialize();
        EXPECT_EQ(c.shown(), c.expected);
        EXPECT_THAT(Writes(), IsEmpty());
        // The answer goes back to 0 and the model is released, so the next case sees neither this
        // answer nor the values loaded from it.
        Options().SetAnswer(c.query, 0);
        CSettingShareDataModel::ReleaseInstance();
    }
    // An unknown windows-shared mode leaves the choice as it was.
    Options().SetAnswer("GetWindowsSharedMode", 2);
    // The first read turns mode 2 into index 1. The second finds mode 7, which maps to nothing, so
    // index 1 stays; a fallback to index 0 would fail the check below.
    Model().Initialize();
    Options().SetAnswer("GetWindowsSharedMode", 7);
    Model().Initialize();
    EXPECT_EQ(Model()._windowsSharedItem.value.Get(), 1);
}

// Nothing is seeded, so the values come from the presets. They differ by policy, with side by side
// off while the others are on, and showing a preset must not store it.
TEST_F(ShareScreenTest, AbsentPoliciesShowTheirPresets) {
    Model().Initialize();
    EXPECT_EQ(Model()._windowSizeItem.value.Get(), 1) << "209 presets to full screen";
    EXPECT_TRUE(Model()._scaleToFitItem.value.Get());
    EXPECT_TRUE(Model()._systemPickerItem.value.Get());
    EXPECT_FALSE(Model()._sideBySideItem.value.Get());
    EXPECT_TRUE(Model()._windowSizeItem.enabled.Get());
    EXPECT_THAT(Writes(), IsEmpty());
}

// Locks one source at a time and expects its row to be disabled. The window size row depends on
// two policies, and the "379 alone" case shows that a lock on the second is enough even while 209
// is free.
TEST_F(ShareScreenTest, LockedSourcesDisableTheirRows) {
    struct Case {
        const char* what;
        std::function<void(ShareScreenTest&)> lock;
        std::function<bool()> enabled;
    };
    const std::vector<Case> cases = {
        {"209", [](ShareScreenTest& t) { t.host.SeedBool(209, true, true); },
         [] { return Model()._windowSizeItem.enabled.Get(); }},
        {"379 alone", [](ShareScreenTest& t) { t.host.SeedBool(379, false, true); },
         [] { return Model()._windowSizeItem.enabled.Get(); }},
        {"210", [](ShareScreenTest& t) { t.host.SeedBool(210, true, true); },
         [] { return Model()._scaleToFitItem.enabled.Get(); }},
        {"366", [](ShareScreenTest& t) { t.host.SeedBool(366, true, true); },
         [] { return Model()._sideBySideItem.enabled.Get(); }},
        {"395", [](ShareScreenTest& t) { t.host.SeedBool(395, true, true); },
         [] { return Model()._systemPickerItem.enabled.Get(); }},
        {"green border", [](ShareScreenTest& t) { t.Options().SetLock("GetShowGreenBorder", true); },
         [] { return Model()._greenBorderItem.enabled.Get(); }},
        {"capture mode", [](ShareScreenTest& t) { t.Options().SetLock("GetScreenCaptureMode", true); },
         [] { return Model()._captureModeItem.enabled.Get(); }},
        {"windows shared", [](ShareScreenTest& t) { t.Options().SetLock("GetWindowsSharedMode", true); },
         [] { return Model()._windowsSharedItem.enabled.Get(); }},
        {"toolbar", [](ShareScreenTest& t) { t.Options().SetLock("GetIncludeSharingToolbar", true); },
         [] { return Model()._sharingToolbarItem.enabled.Get(); }},
        {"tcp", [](ShareScreenTest& t) { t.Options().SetLock("GetUseTcpForShare", true); },
         [] { return Model()._useTcpItem.enabled.Get(); }},
        {"selected app", [](ShareScreenTest& t) { t.Options().SetLock("GetShareSelectedAppOnly", true); },
         [] { return Model()._selectedAppOnlyItem.enabled.Get(); }},
        {"rooms button", [](ShareScreenTest& t) { t.Options().SetLock("GetShareButtonBehaviorRooms", true); },
         [] { return Model()._shareButtonRoomsItem.enabled.Get(); }},
        {"352", [](ShareScreenTest& t) {
             // The quality row reads the lock of 352 only while it is visible, and it is visible
             // only when more than the two basic qualities are offered. Without 4K support the
             // lock would go unnoticed and the row would stay enabled.
             t.Capability().SetLocal4KShareSupported(true);
             t.host.SeedInt(352, 0, true);
         },
         [] { return Model()._videoQualityItem.enabled.Get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Released before the lock is set, so no row is still disabled from the case before.
        CSettingShareDataModel::ReleaseInstance();
        c.lock(*this);
        Model().Initialize();
        EXPECT_FALSE(c.enabled());
        // The own-windows and hardware rows are never disabled: their locks are not asked.
        EXPECT_TRUE(Model()._showOwnWindowsItem.enabled.Get());
        EXPECT_TRUE(Model()._videoShareHWAccelItem.enabled.Get());
        // Undo every lock for the next case.
        Options().SetLock("GetShowGreenBorder", false);
        Options().SetLock("GetScreenCaptureMode", false);
        Options().SetLock("GetWindowsSharedMode", false);
        Options().SetLock("GetIncludeSharingToolbar", false);
        Options().SetLock("GetUseTcpForShare", false);
        Options().SetLock("GetShareSelectedAppOnly", false);
        Options().SetLock("GetShareButtonBehaviorRooms", false);
        // Seeding without the third argument removes the lock. The values are true for 209, 210
        // and 395 and false for 379 and 366, in line with the presets that the test on absent
        // policies expects.
        for (int id : {209, 379, 210, 366, 395}) host.SeedBool(id, id == 209 || id == 210 || id == 395);
        host.SeedInt(352, 0);
        Capability().SetLocal4KShareSupported(false);
    }
}

// The host would answer 1 for both choices, so the zeros below can only come from the policy. With
// 227 on, both rows are disabled and the two queries are skipped altogether.
TEST_F(ShareScreenTest, Policy227KeepsBothShareButtonChoicesOnPreviewWithoutAskingTheHost) {
    Options().SetAnswer("GetShareButtonBehaviorMeeting", 1);
    Options().SetAnswer("GetShareButtonBehaviorRooms", 1);
    host.SeedBool(227, true);
    Model().Initialize();
    EXPECT_FALSE(Model()._shareButtonMeetingItem.enabled.Get());
    EXPECT_FALSE(Model()._shareButtonRoomsItem.enabled.Get());
    EXPECT_EQ(Model()._shareButtonMeetingItem.value.Get(), 0);
    EXPECT_EQ(Model()._shareButtonRoomsItem.value.Get(), 0);
    EXPECT_EQ(Options().QueriesOf("GetShareButtonBehaviorMeeting"), 0);
    EXPECT_EQ(Options().QueriesOf("GetShareButtonBehaviorRooms"), 0);
    EXPECT_THAT(Writes(), IsEmpty());
}

// The four flags are the inputs; titles is the expected list in display order, and visible tells
// whether the quality row is shown at all.
struct QualityCase {
    bool highFrameRate, highFps, fullHd60, local4k;
    std::vector<std::string> titles;
    bool visible;
};

// The 30 fps entries for 1080p and 720p are always there, and 4K needs local4k. The 60 fps entries
// need both highFrameRate and highFps: 720p then comes at once, 1080p also needs fullHd60, and 4K
// also needs local4k. With all but fullHd60 the list is 4K 30, 1080p 30, 720p 30, 4K 60, 720p 60.
// The row is visible as soon as the list is longer than the basic two.
TEST_F(ShareScreenTest, OfferedQualitiesFollowTheFourCapabilities) {
    const std::vector<std::string> base = {"1080p 30fps", "720p 30fps"};
    const std::vector<QualityCase> cases = {
        {false, false, false, false, base, false},
        {true, false, true, false, base, false},  // high frame rate needs both flags
        {false, true, true, false, base, false},
        {false, false, true, true, {"4K 30fps", "1080p 30fps", "720p 30fps"}, true},
        {true, true, false, false, {"1080p 30fps", "720p 30fps", "720p 60fps"}, true},
        {true, true, true, false, {"1080p 30fps", "720p 30fps", "1080p 60fps", "720p 60fps"}, true},
        {true, true, false, true, {"4K 30fps", "1080p 30fps", "720p 30fps", "4K 60fps", "720p 60fps"}, true},
        {true, true, true, true,
         {"4K 30fps", "1080p 30fps", "720p 30fps", "4K 60fps", "1080p 60fps", "720p 60fps"}, true},
    };
    for (const QualityCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.highFrameRate << c.highFps << c.fullHd60 << c.local4k);
        Context().SetHighFrameRateShareEnabled(c.highFrameRate);
        Capability().SetHighFpsShareSupported(c.highFps);
        Capability().SetFullHD60ShareSupported(c.fullHd60);
        Capability().SetLocal4KShareSupported(c.local4k);
        // Hidden, 351 and 352 are not read: their locks leave the rows as they were.
        host.SeedBool(351, false, true);
        host.SeedInt(352, 0, true);
        Model().UpdateOptimizeVideoclip();
        EXPECT_THAT(Model().GetVideoQualityOptionTitles(), ElementsAreArray(c.titles));
        EXPECT_EQ(Model()._videoQualityVisible.Get(), c.visible);
        // Both policies are locked in each case, so a visible row must be disabled. While the row
        // is hidden the locks are not read, and both items keep the enabled state of a fresh
        // model.
        EXPECT_EQ(Model()._optimizeVideoClipItem.enabled.Get(), !c.visible);
        EXPECT_EQ(Model()._videoQualityItem.enabled.Get(), !c.visible);
        // A disabled item would otherwise stay disabled in a later case in which the locks are not
        // read.
        CSettingShareDataModel::ReleaseInstance();
    }
    EXPECT_THAT(Capability().Local4KQueries(), ::testing::Each(0));
}

// The list here is 4K 30, 1080p 30, 720p 30, 4K 60, 720p 60. Stored 2 has no entry of its own
// without full HD 60 and shows as index 4, whose own value is 3. Stored 7 and -1 are unknown and
// show as index 0. The warning is on for indexes 3 and 4, the two 60 fps entries.
TEST_F(ShareScreenTest, StoredQualityIsCoercedForShowingButNotRewritten) {
    Context().SetHighFrameRateShareEnabled(true);
    Capability().SetHighFpsShareSupported(true);
    Capability().SetLocal4KShareSupported(true);  // no full HD 60
    struct Case {
        int stored;
        int index;
        bool warning;
    };
    for (const Case& c : std::vector<Case>{{2, 4, true}, {7, 0, false}, {-1, 0, false}, {5, 3, true}, {1, 2, false}}) {
        SCOPED_TRACE(c.stored);
        host.SeedInt(352, c.stored);
        Model().Initialize();
        EXPECT_EQ(Model()._videoQualityItem.value.Get(), c.index);
        EXPECT_EQ(Model()._highFrameRateSelected.Get(), c.warning);
        // The replacement index lives in the model only. The policy stays stored and no write is
        // recorded, so merely opening the settings does not change the user's choice.
        ASSERT_TRUE(host.StoredPolicy(352).has_value());
        EXPECT_THAT(Writes(), IsEmpty());
    }
    // Unknown enum values get their documented answers.
    EXPECT_EQ(Model().GetVideoQualityIndex(99), 0);
    // An index outside the list gives value 0, below as well as above its range.
    EXPECT_EQ(Model().GetVideoQualityEnumValue(-1), 0);
    // The list is 4K 30, 1080p 30, 720p 30, 4K 60, 720p 60: five entries.
    EXPECT_EQ(Model().GetVideoQualityEnumValue(4), 3);
    // One past the last entry. The limit is the length of the list offered now, not of the longest
    // one, so index 5 is valid only when all six qualities are offered.
    EXPECT_EQ(Model().GetVideoQualityEnumValue(5), 0);
}

// Takes away the option, capability and context interfaces before the model reads them. The rows
// then show fixed defaults, such as 15 for the frame rate, the same as for an unknown rate, and
// the rows that depend on the host are hidden.
TEST_F(ShareScreenTest, WithoutTheHostsInterfacesTheDefaultsShowAndNothingIsWritten) {
    Share().SetOptionAPI(nullptr);
    Share().SetCapabilityHolder(nullptr);
    host.ConfApp().DefaultInst().SetConfContext(nullptr);
    Model().Initialize();
    EXPECT_EQ(Model()._fpsItem.value.Get(), 15);
    EXPECT_EQ(Model()._captureModeItem.value.Get(), 0);
    EXPECT_TRUE(Model()._captureModeItem.enabled.Get());
    EXPECT_FALSE(Model()._showOwnWindowsItem.visible.Get());
    EXPECT_FALSE(Model()._videoShareHWAccelItem.visible.Get());
    EXPECT_FALSE(Model()._videoQualityVisible.Get());
    EXPECT_THAT(Model().GetVideoQualityOptionTitles(), ElementsAre("1080p 30fps", "720p 30fps"));
    // Changing items must work without an option interface too: the new values stay in the model,
    // and no setter call or policy write results.
    Model()._greenBorderItem.value.Set(false);
    Model()._fpsItem.value.Set(3);
    Model()._captureModeItem.value.Set(2);
    EXPECT_THAT(Writes(), IsEmpty());
    EXPECT_EQ(Model().GetShareConfigIt(), nullptr);
}

// Releasing is not saving: the flag set on the old model reaches neither the host nor the next
// model. The Model() call after the release builds a new instance, in which the advanced page is
// closed again.
TEST_F(ShareScreenTest, ReleaseWritesNothingAndTheNextModelStartsFresh) {
    Model().Initialize();
    Model()._advancedPageShown.Set(true);
    CSettingShareDataModel::ReleaseInstance();
    EXPECT_THAT(Writes(), IsEmpty());
    EXPECT_FALSE(Model()._advancedPageShown.Get());
}

}  // namespace
}  // namespace share_screen_tests
