/*
 * Checks how the view helper turns host state into what the general page shows, and how user
 * changes go back to the policies. Tests seed the feature switch, policies, display version or
 * context flags first, because Initialize reads them when it runs. After that, setting an item's
 * value with notification writes its policy: 156 for the memory saver and 157 for the optimization
 * preference. Results land in the helper, except the presence section's visibility, which lands in
 * the team chat data model.
 */
#include <optional>
#include <string>

#include <hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h>

#include "general_page_fixture.h"

namespace {

using general_page_tests::GeneralPageTest;
using general_page_tests::PolicyWrites;

// An absent switch and an empty one are separate inputs, which is why the field is optional and
// not just a string.
struct OfferCase {
    const char* name;
    std::optional<std::string> featureSwitch;  // nullopt: no such switch
    std::optional<bool> allowedPolicy;         // policy 158; nullopt: not set
    bool offered;
};

class MemorySaverOffer : public GeneralPageTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(MemorySaverOffer, FollowsTheSwitchThenPolicy158) {
    const OfferCase& c = GetParam();
    if (c.featureSwitch) host.FeatureToggles().Seed("toggleUserProportionRecycleWebview", *c.featureSwitch);
    if (c.allowedPolicy) host.SeedBool(158, *c.allowedPolicy);
    // False makes a read of the policy visible: an offered memory saver ends up false, while one
    // that is not offered must show true.
    host.SeedBool(156, false);
    Helper().Initialize();
    EXPECT_EQ(Helper().memorySaverAvailable.Get(), c.offered);
    // Only an offered memory saver reads its policy.
    EXPECT_EQ(Helper().memorySaverItem.value.Get(), !c.offered);
}

// "3" offers the memory saver even with policy 158 off, so a positive switch wins. "0", "abc" and
// an empty switch leave the decision to the policy, and with neither switch nor policy there is no
// offer.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemorySaverOffer,
    ::testing::Values(OfferCase{"SwitchThree", "3", false, true}, OfferCase{"SwitchZeroPolicyOn", "0", true, true},
                      OfferCase{"SwitchZeroPolicyOff", "0", false, false},
                      OfferCase{"SwitchNotANumberPolicyOn", "abc", true, true},
                      OfferCase{"SwitchNotANumberPolicyOff", "abc", false, false},
                      OfferCase{"SwitchEmptyPolicyOn", "", true, true},
                      OfferCase{"SwitchNegative", "-2", std::nullopt, false},
                      OfferCase{"NoSwitchNoPolicy", std::nullopt, std::nullopt, false},
                      OfferCase{"NoSwitchPolicyOn", std::nullopt, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Policy values 1 to 3 map to indexes 0 to 2, so 3 gives index 2. Other values and an unset policy
// give index 1, the same as policy 2.
struct OptimizationCase {
    std::optional<int> policy;  // 157
    int index;
};

class OptimizationRead : public GeneralPageTest, public ::testing::WithParamInterface<OptimizationCase> {};

TEST_P(OptimizationRead, OutOfRangeShowsBalanced) {
    host.FeatureToggles().Seed("toggleUserProportionRecycleWebview", "1");
    if (GetParam().policy) host.SeedInt(157, *GetParam().policy);
    Helper().Initialize();
    EXPECT_EQ(Helper().optimizationItem.value.Get(), GetParam().index);
    // Falling back to index 1 is display only: a stored 7 must not be overwritten just by opening
    // the page.
    EXPECT_TRUE(host.PolicyWrites().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, OptimizationRead,
                         ::testing::Values(OptimizationCase{0, 1}, OptimizationCase{7, 1}, OptimizationCase{-1, 1},
                                           OptimizationCase{std::nullopt, 1}, OptimizationCase{1, 0},
                                           OptimizationCase{2, 1}, OptimizationCase{3, 2}),
                         [](const auto& info) {
                             // Test names allow no minus sign, so -1 becomes "PolicyMinus1".
                             const auto& p = info.param.policy;
                             return p ? "Policy" + std::string(*p < 0 ? "Minus" : "") + std::to_string(*p < 0 ? -*p : *p)
                                      : std::string("Unset");
                         });

TEST_F(GeneralPageTest, MemorySaverReadsValuesAndLocks) {
    host.FeatureToggles().Seed("toggleUserProportionRecycleWebview", "1");
    host.SeedBool(156, false, /*locked=*/true);
    host.SeedInt(157, 3, /*locked=*/true);
    Helper().Initialize();
    EXPECT_FALSE(Helper().memorySaverItem.value.Get());
    // A locked policy disables the item but still supplies its value and leaves the item visible.
    EXPECT_FALSE(Helper().memorySaverItem.enabled.Get());
    EXPECT_TRUE(Helper().memorySaverItem.visible.Get());
    EXPECT_EQ(Helper().optimizationItem.value.Get(), 2);
    EXPECT_FALSE(Helper().optimizationItem.enabled.Get());
    // The preference follows the memory saver.
    EXPECT_FALSE(Helper().optimizationVisible.Get());
}

TEST_F(GeneralPageTest, ChangesWriteTheirPolicies) {
    host.FeatureToggles().Seed("toggleUserProportionRecycleWebview", "1");
    host.SeedBool(156, true);
    host.SeedInt(157, 2);
    Helper().Initialize();
    ASSERT_TRUE(Helper().optimizationVisible.Get());

    Helper().memorySaverItem.value.Set(false);
    EXPECT_FALSE(Helper().optimizationVisible.Get());
    // The preference is hidden at this point, yet its changes are still written.
    Helper().optimizationItem.value.Set(0);
    Helper().optimizationItem.value.Set(2);
    Helper().memorySaverItem.value.Set(true);
    EXPECT_TRUE(Helper().optimizationVisible.Get());
    // Indexes are written back as policy values, one higher: 0 as "1" and 2 as "3". The list
    // starts with the first change, so Initialize itself must write nothing.
    EXPECT_EQ(Writes(), (PolicyWrites{{156, "false"}, {157, "1"}, {157, "3"}, {156, "true"}}));
}

TEST_F(GeneralPageTest, VersionTextCarriesTheDisplayVersion) {
    host.ProcessInfo().SetDisplayVersion("6.2.1 (4410)");
    Helper().Initialize();
    const std::string format = general_page_tests::Res("Version:%@");
    // Stops the test here, since replacing at npos below would throw.
    ASSERT_NE(format.find("%@"), std::string::npos);
    std::string expected = format;
    expected.replace(expected.find("%@"), 2, "6.2.1 (4410)");
    EXPECT_EQ(Helper().versionText, expected);
}

TEST_F(GeneralPageTest, PresenceSectionNeedsBothContextFlags) {
    auto& context = conf.DefaultInst().Context();
    // Initialize runs again for each of the four combinations, so it has to reread the flags every
    // time. On failure the two flags are printed, for example "01".
    for (bool f251 : {false, true}) {
        for (bool f352 : {false, true}) {
            context.SetFlag(251, f251);
            context.SetFlag(352, f352);
            Helper().Initialize();
            EXPECT_EQ(CTeamChatSettingDataModel::GetInstance()->presenceStatusVisible.Get(), f251 && f352)
                << f251 << f352;
        }
    }
}

TEST_F(GeneralPageTest, ModelBuildFillsTheHelperAndVersionsFlag) {
    host.ProcessInfo().SetDisplayVersion("1.0");
    auto& model = Model();
    // The helper is not initialized here directly; building the model has to do it.
    EXPECT_NE(Helper().versionText.find("1.0"), std::string::npos);

    model.SetHalvoSuiteVersions({{"Phone", "phone.svg", "2.0"}});
    EXPECT_TRUE(Helper().versionsAvailable.Get());
    // An empty list must clear the flag again, not just leave the earlier value.
    model.SetHalvoSuiteVersions({});
    EXPECT_FALSE(Helper().versionsAvailable.Get());
}

}  // namespace
