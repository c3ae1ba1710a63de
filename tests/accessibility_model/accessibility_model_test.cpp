// The accessibility settings model on the in-memory host: quiet reading,
// each update function's writes and events, the alert mask, the presets.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Velum/velum_fake.h>
#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <vekbiz/vekbiz_fake.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h"

namespace {

using Model = CAccessibilitySettingDataModel;
using S = std::vector<std::string>;
namespace ctx = vekbiz_fake::app_context;
constexpr const char kDomain[] = "HalvoSDKChat";

class AccessibilityModelTest : public ::testing::Test {
public:
    // Declared before the app fakes, so it is built before them and destroyed after them.
    fake_host::FakeHost host;
    fake_host::FakeConfApp conf;
    fake_host::FakePTApp pt;

    // The model is a singleton. Releasing it here, before the fixture's fakes are destroyed, also
    // keeps its values out of the next test.
    void TearDown() override { Model::ReleaseInstance(); }
    // Records are emptied after Initialize, so a test sees just what its own changes cause. A
    // second call in the same test gets the same model back, with Initialize run again.
    Model& Initialized() {
        Model* model = Model::GetInstance();
        model->Initialize();
        host.ClearPolicyWrites();
        host.SettingEvents().Clear();
        return *model;
    }
    // Gives each recorded policy write as id=value in recorded order, for example 132=5 or
    // 642=false.
    S Writes() {
        S out;
        for (const auto& [id, value] : host.PolicyWriteTexts()) out.push_back(std::to_string(id) + "=" + value);
        return out;
    }
    // Joins event, value and extra as event:value/extra and drops the parts that are not set: 149
    // with value 5 and extra 200 reads 149:5/200, and 150 with true reads 150:true.
    S Events() {
        S out;
        for (const auto& e : host.SettingEvents().Events())
            out.push_back(std::to_string(e.event) + (e.value.has_value() ? std::string(":") + e.value.ToString() : "") +
                          (e.extra.has_value() ? std::string("/") + e.extra.ToString() : ""));
        return out;
    }
    fake_host::FakeShareOptionAPI& Share() { return conf.DefaultInst().Share().Options(); }
};

// Each case fills the stores, builds a new model on them and checks the values. Reading must leave
// no policy write, event or auto-dim write, since opening the settings is not a change by the
// user.
TEST_F(AccessibilityModelTest, ReadsEverythingQuietly) {
    struct Case {
        const char* name;
        std::function<void(AccessibilityModelTest&)> arrange;
        std::function<void(Model&)> check;
    };
    const Case cases[] = {
        {"nothing stored", [](auto&) {},
         [](Model& m) {
             // These are the fallbacks for empty stores. Alerts are on by default, while always
             // showing captions is off.
             EXPECT_FLOAT_EQ(m.captionFontSize.Get(), 16.f);
             EXPECT_FALSE(m.alwaysShowCaptions.Get());
             EXPECT_TRUE(m.alertLiveStreamStartedStopped.Get());
             EXPECT_EQ(m.captionColorIndex.Get(), 0);
             EXPECT_EQ(m.captionBackgroundColor.Get(), "#131619FF");
             EXPECT_FALSE(m.disableGifAnimation.visible.Get());
         }},
        {"values stored", [](auto& t) {
             // Font size and the always-show switch come from the application context under this
             // domain, not from the numbered host policies.
             ctx::SeedInt("HalvoClosedCaptionFontSize", 24, kDomain);
             ctx::SeedInt("kHalvoClosedCaptionAlwaysShowCaptions", 1, kDomain);
             t.Share().SetAutoDimValue(true);
             // The third argument locks the policy. The model still reads the value 1 but reports
             // the control as disabled.
             t.host.SeedInt(131, 1, true);
             t.host.SeedInt(132, 5);
             // Mask 1 has just bit 0 set, so the chat alert reads on while the join/leave alert,
             // bit 1, reads off.
             t.host.SeedString(847, "1");
             // Visibility and value of the GIF option have separate sources: the availability flag
             // shows the row, and the chat settings store holds the value.
             t.pt.SetGifAnimationOptionAvailable(true);
             t.pt.ChatUI().Store().SetValue("chat_ui_settings", 3);
         },
         [](Model& m) {
             EXPECT_FLOAT_EQ(m.captionFontSize.Get(), 24.f);
             EXPECT_TRUE(m.alwaysShowCaptions.Get());
             EXPECT_TRUE(m.autoDim.Get());
             EXPECT_EQ(m.captionPosition.value.Get(), 1);
             EXPECT_FALSE(m.captionPosition.enabled.Get()) << "locked";
             EXPECT_EQ(m.captionColorIndex.Get(), 5);
             EXPECT_EQ(m.captionTextColor.Get(), "#000000FF");
             EXPECT_EQ(m.captionBackgroundColor.Get(), "#F0F5FFFF");
             EXPECT_TRUE(m.alertChatReceived.Get());
             EXPECT_FALSE(m.alertParticipantJoinLeave.Get());
             EXPECT_TRUE(m.disableGifAnimation.visible.Get());
             EXPECT_TRUE(m.disableGifAnimation.value.Get());
         }},
        {"presets outside 0..7", [](auto& t) { t.host.SeedInt(132, -3); },
         [](Model& m) { EXPECT_EQ(m.captionColorIndex.Get(), 0); }},
        {"preset 8", [](auto& t) { t.host.SeedInt(132, 8); }, [](Model& m) { EXPECT_EQ(m.captionColorIndex.Get(), 0); }},
        {"no application context, no stores", [](auto& t) {
             // Takes away the context, the chat store and the share API together. The model must
             // fall back to its defaults without using the null pointers.
             ctx::SetAvailable(false);
             t.pt.SetGifAnimationOptionAvailable(true);
             t.pt.ChatUI().SetSettingsStore(nullptr);
             t.conf.DefaultInst().SetShareSettingAPI(nullptr);
         },
         [](Model& m) {
             EXPECT_FLOAT_EQ(m.captionFontSize.Get(), 16.f);
             EXPECT_FALSE(m.autoDim.Get());
             EXPECT_FALSE(m.disableGifAnimation.value.Get());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The context outlives a single case, so it is emptied first. Availability is set
        // explicitly because one case turns it off.
        ctx::Reset();
        ctx::SetAvailable(true);
        c.arrange(*this);
        // Released after the arranging, so the new instance starts from the seeded stores. An
        // instance kept from the previous case could pass with old values.
        Model::ReleaseInstance();
        Model* m = Model::GetInstance();
        m->Initialize();
        c.check(*m);
        EXPECT_TRUE(Writes().empty());
        EXPECT_TRUE(Events().empty());
        // Also holds for the case that seeds auto-dim, so SetAutoDimValue is not recorded as a
        // write.
        EXPECT_TRUE(Share().AutoDimWrites().empty());
        // Undo this case's arrangement.
        conf.DefaultInst().SetShareSettingAPI(&conf.DefaultInst().Share());
        pt.ChatUI().SetSettingsStore(&pt.ChatUI().Store());
        pt.SetGifAnimationOptionAvailable(false);
        pt.ChatUI().Store().RemoveValue("chat_ui_settings");
        Share().SetAutoDimValue(false);
        // Ids 131, 132 and 847 seeded by one case must not reach the next.
        vekbiz_fake::policy::Reset();
        host.ClearPolicyWrites();
    }
}

TEST_F(AccessibilityModelTest, EachUpdateFunctionWritesAndReports) {
    struct Case {
        const char* name;
        std::function<void(Model&)> change;
        S writes;
        S events;
    };
    // Set before Initialize, so the model finds the option available when it reads its state.
    pt.SetGifAnimationOptionAvailable(true);
    Model& m = Initialized();
    // The font type is an index into this list. Index 1 stores Serif, and index 7 is out of range
    // and stores an empty name.
    m.fontTypeList = {"Sans", "Serif"};
    // The rows share one model and run in order, so later rows build on earlier ones. The last row
    // writes nothing because the position row already set 1. Choosing a preset also writes
    // 642=false, which stops following the theme. The font size 20.5 is reported rounded, as 21.
    const Case cases[] = {
        {"preset", [](Model& x) { x.captionColorIndex.Set(5); }, {"132=5", "642=false"}, {}},
        {"chat size", [](Model& x) { x.chatDisplaySizeIndex.Set(5); }, {}, {"149:5/200"}},
        {"auto-dim", [](Model& x) { x.autoDim.Set(true); }, {}, {"150:true"}},
        {"font size", [](Model& x) { x.captionFontSize.Set(20.5f); }, {}, {"151:21"}},
        {"always show", [](Model& x) { x.alwaysShowCaptions.Set(true); }, {}, {"164:true"}},
        {"font type", [](Model& x) { x.captionFontType.value.Set(1); }, {"129=Serif"}, {}},
        {"invalid font type", [](Model& x) { x.captionFontType.value.Set(7); }, {"129="}, {}},
        {"position", [](Model& x) { x.captionPosition.value.Set(1); }, {"131=1"}, {}},
        {"GIF option", [](Model& x) { x.disableGifAnimation.value.Set(true); }, {}, {}},
        {"an equal value", [](Model& x) { x.captionPosition.value.Set(1); }, {}, {}},
    };
    for (const auto& c : cases) {
        host.ClearPolicyWrites();
        host.SettingEvents().Clear();
        c.change(m);
        EXPECT_EQ(Writes(), c.writes) << c.name;
        EXPECT_EQ(Events(), c.events) << c.name;
    }
    // Both colours come from preset 5, set by the first row and not changed by the later ones.
    EXPECT_EQ(m.captionBackgroundColor.Get(), "#F0F5FFFF");
    EXPECT_EQ(m.captionTranslationColor.Get(), "#8F7000FF");
    // The rounded size is what gets stored, the same 21 that the event carried.
    EXPECT_EQ(ctx::StoredInt("HalvoClosedCaptionFontSize", kDomain), 21);
    EXPECT_EQ(ctx::StoredInt("kHalvoClosedCaptionAlwaysShowCaptions", kDomain), 1);
    EXPECT_EQ(Share().AutoDimWrites(), (std::vector<bool>{true}));
    // The GIF row expects no policy write and no event, because its change goes to the chat store
    // instead.
    ASSERT_EQ(pt.ChatUI().Store().Writes().size(), 1u);
    EXPECT_EQ(pt.ChatUI().Store().Writes()[0].option, 1);
    EXPECT_TRUE(pt.ChatUI().Store().Writes()[0].value);
    // Turns a size into its list index: 130 selects index 1, just as index 5 was reported with
    // size 200.
    m.initiateChatDisplaySize(130);
    EXPECT_EQ(m.chatDisplaySizeIndex.Get(), 1);
}

TEST_F(AccessibilityModelTest, AlertSwitchesKeepEveryOtherBit) {
    Model& m = Initialized();
    // From an empty policy: all on; one off clears just its bit.
    m.alertParticipantJoinLeave.Set(false);
    // All alerts on is 9223372036854775807, and clearing bit 1 takes away 2.
    EXPECT_EQ(Writes(), (S{"847=9223372036854775805"}));
    // Several in a row: the stored text keeps the upper bits (read without a 32-bit step).
    m.alertLiveStreamStartedStopped.Set(false);
    m.alertRaisedLoweredHand.Set(false);
    // Reads the stored text back, so the checks below cover the whole round trip and not just the
    // values in memory.
    m.Initialize();
    EXPECT_FALSE(m.alertParticipantJoinLeave.Get());
    EXPECT_FALSE(m.alertLiveStreamStartedStopped.Get());
    EXPECT_FALSE(m.alertRaisedLoweredHand.Get());
    EXPECT_TRUE(m.alertChatReceived.Get());
    // Bits 1, 15 and 16 are cleared, which takes 98306 away and leaves 9223372036854677501.
    EXPECT_EQ(Writes().back(), "847=" + std::to_string(0x7FFFFFFFFFFFFFFFll & ~0x2ll & ~0x8000ll & ~0x10000ll));

    // A text that is not a number reads as no alert on; switching one on stores its bit.
    host.SeedString(847, "not a number");
    m.Initialize();
    for (const auto& a : m.ReaderAlerts()) EXPECT_FALSE(a.state->Get()) << a.textKey;
    host.ClearPolicyWrites();
    m.alertFileUpload.Set(true);
    // The unreadable text counted as 0, so the new mask holds bit 9 alone: 512.
    EXPECT_EQ(Writes(), (S{"847=512"}));
    // The restore value reads with every alert on.
    host.SeedString(847, "9223372036854775807");
    m.Initialize();
    for (const auto& a : m.ReaderAlerts()) EXPECT_TRUE(a.state->Get()) << a.textKey;
}

TEST_F(AccessibilityModelTest, MaskTextsParseAsSigned64BitDecimals) {
    // The accepted range is that of a signed 64-bit number. 4294967296 needs bit 32 and must
    // survive, and -1 sets all 64 bits. Trailing letters, a lone minus, a leading space and a
    // value one past the maximum all give 0, which means no alert on, while an empty text means
    // all on.
    const struct {
        const char* text;
        std::uint64_t mask;
    } cases[] = {
        {"", Model::kAllAlertsOn}, {"9223372036854775807", Model::kAllAlertsOn}, {"4294967296", 0x100000000ull},
        {"-1", ~0ull}, {"12x", 0}, {"-", 0}, {"9223372036854775808", 0}, {" 1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseReaderAlertMask(c.text), c.mask) << '"' << c.text << '"';
}

TEST_F(AccessibilityModelTest, ThemeChangesDeriveThePresetWhileFollowingTheTheme) {
    struct Case {
        const char* name;
        bool follow;
        int theme;
        bool darkMeetings;
        bool defaultPair;
        bool darkClient;
        int preset;
    };
    // Rows with theme 2 show which setting wins: alone it gives preset 6, but the default pair
    // turns that into 1 and a dark client into 0. Without following, or with an unknown theme, the
    // earlier preset 3 stays.
    const Case cases[] = {
        {"not following", false, 2, false, false, false, 3},
        {"theme 0 light", true, 0, false, false, false, 1},
        {"theme 0 dark meetings", true, 0, true, false, false, 0},
        {"theme 1", true, 1, false, false, false, 4},
        {"theme 2", true, 2, false, false, false, 6},
        {"theme 3", true, 3, false, false, false, 2},
        {"theme 2 with the default pair", true, 2, false, true, false, 1},
        {"dark client", true, 2, false, false, true, 0},
        {"unknown theme", true, 9, false, false, false, 3},
    };
    for (const auto& c : cases) {
        Model& m = Initialized();
        // Sets the starting preset without running the update function, which would write 132 and
        // switch following off.
        m.captionColorIndex.SetWithoutNotify(3);
        host.SeedBool(642, c.follow);
        host.SeedInt(634, c.theme);
        host.SeedBool(686, c.darkMeetings);
        host.SeedBool(691, c.defaultPair);
        // Set through a free function, not through the fixture's fakes. The last row passes false,
        // so dark mode is off again after the loop.
        velum_fake::app::SetIsDarkMode(c.darkClient ? 1 : 0);
        host.ClearPolicyWrites();
        m.OnThemeChanged();
        EXPECT_EQ(m.captionColorIndex.Get(), c.preset) << c.name;
        // While following, the preset is written even if it did not change: the unknown theme
        // still gives 132=3. No 642 write may appear, or a theme change would end the following.
        EXPECT_EQ(Writes(), c.follow ? S{"132=" + std::to_string(c.preset)} : S{}) << c.name;
    }
    // A manual choice stops following the theme.
    Model& m = Initialized();
    host.SeedBool(642, true);
    // The loop left preset 3, so 5 is a real change and runs the update function.
    m.captionColorIndex.Set(5);
    EXPECT_EQ(Writes(), (S{"132=5", "642=false"}));
    host.ClearPolicyWrites();
    m.OnThemeChanged();
    EXPECT_EQ(m.captionColorIndex.Get(), 5);
    EXPECT_TRUE(Writes().empty());
}

}  // namespace
