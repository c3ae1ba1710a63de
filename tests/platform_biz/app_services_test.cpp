#include <gtest/gtest.h>

#include <vekbiz/app_services.h>

#include "clean_state.h"

namespace {

namespace fb = vekbiz_fake;
using CS = Vek::CStringT<char>;

constexpr const char* kThemeKey = "com.halvo.client.theme.mode";
constexpr const char* kDomain = "HalvoSDKChat";

class AppServicesTest : public CleanState {};

TEST_F(AppServicesTest, AppContextValuesByKeyDomainAndKind) {
    Vek::IAppContext* ctx = Vek::GetAppContext();
    ASSERT_NE(ctx, nullptr);
    fb::app_context::SeedString("name", "ann", kDomain);
    EXPECT_TRUE(ctx->SetInt(CS(kThemeKey), 2, CS(kDomain)));
    EXPECT_EQ(fb::app_context::StoredInt(kThemeKey, kDomain), 2);

    struct Case {
        const char* key;
        const char* domain;
        bool found;
        int value;
    };
    // A value is found only when key, domain and kind all match. The theme key under OtherDomain
    // and the text stored as "name" both count as not found, and result stays at -1.
    for (const Case& c : {Case{kThemeKey, kDomain, true, 2}, Case{kThemeKey, "OtherDomain", false, -1},
                          Case{"name", kDomain, false, -1} /* text, not a number */,
                          Case{"missing", kDomain, false, -1}}) {
        int result = -1;
        EXPECT_EQ(ctx->QueryInt(CS(c.key), result, CS(c.domain)), c.found) << c.key << "@" << c.domain;
        EXPECT_EQ(result, c.value) << c.key << "@" << c.domain;
    }
    CS text("keep");
    EXPECT_TRUE(ctx->QueryString(CS("name"), text, CS(kDomain)));
    EXPECT_EQ(text, "ann");
    EXPECT_TRUE(ctx->SetString(CS("name"), CS("bo"), CS(kDomain)));
    EXPECT_EQ(fb::app_context::StoredString("name", kDomain), "bo");
    // A write with an empty key is refused, even though the domain is valid.
    EXPECT_FALSE(ctx->SetInt(CS(""), 1, CS(kDomain)));

    // Switching the context off makes the getter return null, so callers have to check the pointer
    // before using it.
    fb::app_context::SetAvailable(false);
    EXPECT_EQ(Vek::GetAppContext(), nullptr);
}

TEST_F(AppServicesTest, FeatureTogglesKnownOrNot) {
    fb::feature_toggle::Seed("newTheme", "on");
    CS result("unset");
    EXPECT_NE(Vek::QueryFeatureToggle(CS("newTheme"), CS("settings"), result), 0);
    EXPECT_EQ(result, "on");
    // Set back to a marker, because the first query left "on" here and an untouched output could
    // not be told from a stale one.
    result = "unset";
    EXPECT_EQ(Vek::QueryFeatureToggle(CS("other"), CS("settings"), result), 0);
    EXPECT_EQ(result, "unset");
}

TEST_F(AppServicesTest, AutoUpdateSettersRespectLocksAndAreLogged) {
    fb::auto_update::State st;
    st.showUpdateSetting = true;
    st.au2Configured = true;
    st.au2Enabled = false;
    st.channels = {{"stable", "Stable"}, {"fast", "Fast"}};
    st.updatingChannel = "stable";
    // Only the channel is locked. The on/off setting below can therefore still be written, while
    // the channel write is refused.
    st.channelLocked = true;
    fb::auto_update::Set(st);

    using P = Vek::CSKTAutoUpdate_Policy;
    EXPECT_TRUE(P::IsShowUpdateSetting());
    EXPECT_TRUE(P::IsAU2Configured());
    EXPECT_FALSE(P::IsUpdateSpecificVersion());
    // Starts with an unrelated entry to prove that the call replaces the map and does not merge
    // into it.
    std::map<CS, CS> channels{{CS("stale"), CS("x")}};
    P::GetAU2ChannelList(channels);
    EXPECT_EQ(channels, (std::map<CS, CS>{{CS("fast"), CS("Fast")}, {CS("stable"), CS("Stable")}}));

    EXPECT_TRUE(P::SetAU2(true, 1, nullptr));
    // Starts at the opposite of the expected answer, so the check fails if the call leaves the
    // flag unwritten.
    bool locked = true;
    EXPECT_TRUE(P::IsAU2Enabled(&locked));
    EXPECT_FALSE(locked);

    EXPECT_FALSE(P::SetAU2UpdatingChannel(CS("fast"), 0, nullptr));
    EXPECT_EQ(P::GetAU2UpdatingChannel(&locked), "stable");
    EXPECT_TRUE(locked);

    // The refused channel write is logged too, with the value it asked for, so two entries are
    // expected although only one setting changed.
    auto writes = fb::auto_update::Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].value, "true");
    EXPECT_EQ(writes[0].option, 1);
    EXPECT_FALSE(writes[0].refused);
    EXPECT_EQ(writes[1].value, "fast");
    EXPECT_TRUE(writes[1].refused);
}

TEST_F(AppServicesTest, AppPropsQueryWriteAndLog) {
    Vek::IHalvoAppPropDataApi* props = Vek::GetHalvoAppPropDataApi(0);
    ASSERT_NE(props, nullptr);
    fb::app_props::SeedBool("shown", true, "d");

    // 7 is neither 0 nor 1, so it shows whether the output was written: a hit turns it into 1, a
    // miss leaves 7.
    int value = 7;
    EXPECT_TRUE(props->QueryBool(CS("shown"), value, CS("d"), 0));
    EXPECT_EQ(value, 1);
    value = 7;
    EXPECT_FALSE(props->QueryBool(CS("shown"), value, CS("other"), 0));
    EXPECT_EQ(value, 7);

    EXPECT_TRUE(props->WriteBool(CS("tip"), 0, CS("d"), 2, CS("why")));
    EXPECT_EQ(fb::app_props::Stored("tip", "d"), false);
    ASSERT_EQ(fb::app_props::Writes().size(), 1u);
    EXPECT_EQ(fb::app_props::Writes()[0].extra, "why");
    EXPECT_EQ(fb::app_props::Writes()[0].option, 2);

    fb::app_props::SetAvailable(false);
    EXPECT_EQ(Vek::GetHalvoAppPropDataApi(0), nullptr);
}

TEST_F(AppServicesTest, ProcessFiguresAndResetAll) {
    fb::process_info::SetDisplayVersion("6.1.0 (123)");
    fb::process_info::SetCpuUsage(12.5);
    fb::process_info::SetMemoryMB(300);
    fb::feature_toggle::Seed("t", "1");
    EXPECT_EQ(Vek::GetDisplayVersion(), "6.1.0 (123)");
    EXPECT_DOUBLE_EQ(Vek::GetProcessCpuUsage(), 12.5);
    EXPECT_DOUBLE_EQ(Vek::GetProcessMemoryMB(), 300);

    // Called in the middle of a test to show that it clears both the version text and the seeded
    // toggle.
    fb::ResetAll();
    CS result;
    EXPECT_EQ(Vek::GetDisplayVersion(), "");
    EXPECT_EQ(Vek::QueryFeatureToggle(CS("t"), CS(""), result), 0);
}

}  // namespace
