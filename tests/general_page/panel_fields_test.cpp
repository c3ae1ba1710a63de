/*
 * Checks computed fields of the general settings panel: the appearance option images, whether the
 * update speed choice shows, and the auto-call tip with its visibility. Each test puts the inputs
 * in place first, then calls the panel's Update methods directly and reads the resulting state.
 * The theme color and the starting visibility are set without notifying, so the Update call is
 * what has to produce the expected value.
 */
#include <map>
#include <string>

#include "general_page_fixture.h"

namespace {

using general_page_tests::GeneralPageTest;
using general_page_tests::Res;

struct ImageCase {
    int themeColor;
    const char* theme;
};

class AppearanceImages : public GeneralPageTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(AppearanceImages, FollowTheAccentTheme) {
    Model().themeColor.SetWithoutNotify(GetParam().themeColor);
    Panel().UpdateAppearanceResource();
    const std::string theme = GetParam().theme;
    EXPECT_EQ(Panel().lightOptionImage.Get(), "icon_theme_light_" + theme + ".svg");
    EXPECT_EQ(Panel().systemOptionImage.Get(), "icon_theme_system_" + theme + ".svg");
    EXPECT_EQ(Panel().darkOptionImage.Get(), "");
}

// Colors 9 and -1 lie outside 0 to 3 and fall back to the classic images, as 0 does. The index
// names the tests because "classic" repeats and a test name cannot hold a minus sign.
INSTANTIATE_TEST_SUITE_P(Cases, AppearanceImages,
                         ::testing::Values(ImageCase{0, "classic"}, ImageCase{1, "bloom"}, ImageCase{2, "rose"},
                                           ImageCase{3, "agave"}, ImageCase{9, "classic"}, ImageCase{-1, "classic"}),
                         [](const auto& info) { return "Theme" + std::to_string(info.index); });

struct SpeedCase {
    const char* name;
    bool channels;
    bool autoUpdate;
    bool showSetting;
    bool specificVersion;
    bool visible;
};

class AutoUpdateSpeed : public GeneralPageTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AutoUpdateSpeed, OfferedOnlyWhenEveryConditionHolds) {
    const SpeedCase& c = GetParam();
    fake_host::AutoUpdateService::State au;
    au.showUpdateSetting = c.showSetting;
    au.au2Configured = true;
    au.au2Enabled = c.autoUpdate;
    au.updateSpecificVersion = c.specificVersion;
    if (c.channels) au.channels = {{"0", "slow"}, {"1", "fast"}};
    host.AutoUpdate().Set(au);
    Model();
    // Starts from the opposite of the expected value, so an update that does nothing fails:
    // AllHold starts hidden and must become visible.
    Helper().autoUpdateSpeedVisible.SetWithoutNotify(!c.visible);
    Panel().UpdateAutoUpdateSpeedVisible();
    EXPECT_EQ(Helper().autoUpdateSpeedVisible.Get(), c.visible);
}

// AllHold is the one visible case; each other case changes a single input of it, so a failure
// points at one condition.
INSTANTIATE_TEST_SUITE_P(Cases, AutoUpdateSpeed,
                         ::testing::Values(SpeedCase{"AllHold", true, true, true, false, true},
                                           SpeedCase{"NoChannels", false, true, true, false, false},
                                           SpeedCase{"AutoUpdateOff", true, false, true, false, false},
                                           SpeedCase{"SettingNotShown", true, true, false, false, false},
                                           SpeedCase{"PinnedVersion", true, true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneralPageTest, AutoCallTipSaysWhatCannotBeChanged) {
    hui::State<bool> on{true};
    hui::State<bool> enabled{false};
    Panel().autoCallWatch = on;
    Panel().autoCallEnabledWatch = enabled;

    Panel().UpdateAutoCallTips();
    Panel().UpdateAutoCallTipVisible();
    EXPECT_EQ(Panel().autoCallTip.Get(), Res("LN_HUIST_You_Cannot_Turn_Off_819462"));
    EXPECT_TRUE(Panel().autoCallTipVisible.Get());

    // Both inputs flip. The text must follow even though the tip is now hidden.
    on.Set(false);
    enabled.Set(true);
    Panel().UpdateAutoCallTips();
    Panel().UpdateAutoCallTipVisible();
    EXPECT_EQ(Panel().autoCallTip.Get(), Res("LN_HUIST_You_Cannot_Turn_On_819462"));
    EXPECT_FALSE(Panel().autoCallTipVisible.Get());
    // If both keys loaded the same text, the comparisons above could not tell the two tips apart.
    EXPECT_NE(Res("LN_HUIST_You_Cannot_Turn_On_819462"), Res("LN_HUIST_You_Cannot_Turn_Off_819462"));
}

}  // namespace
