/*
 * Mounts the appearance section in a node tree and operates it as a user would, by clicking cards
 * and toggles. A click travels from the node to the data model and on to the host, and the tests
 * check both ends as well as the properties shown on the node. Host values are seeded before
 * Build(), because the model and view take their starting state there.
 */
#include <string>
#include <vector>

#include "general_page_fixture.h"

namespace {

using general_page_tests::Events;
using general_page_tests::GeneralPageTest;
using general_page_tests::PolicyWrites;
using general_page_tests::Res;

constexpr const char kThemeKey[] = "com.halvo.client.theme.mode";
constexpr const char kThemeDomain[] = "HalvoSDKChat";

class AppearanceSectionTest : public GeneralPageTest {
protected:
    // The model is obtained first so that the view mounts on its state, and the outputs are
    // cleared last so that a test sees just what its own clicks cause.
    CGeneralSettingDataModel& Build() {
        CGeneralSettingDataModel& model = Model();
        MountView(Panel().GetAppearanceView());
        ClearOutputs();
        return model;
    }
    // Finds a card by its telemetry id, which unlike its label does not depend on the language.
    // The result must be checked or known to exist before use.
    hui::Node* Card(const std::string& telemetryId) {
        return tree->Root()->FindFirst([&](const hui::Node& n) {
            return n.Kind() == "SelectiveCard" && n.Get(hui::props::kTelemetryId) == telemetryId;
        });
    }
    // Skin tone cards are told apart by their image, so tone 3 is the card filled with
    // skin_tone_3.png.
    hui::Node* SkinTone(int n) {
        const std::string image = "skin_tone_" + std::to_string(n) + ".png";
        return tree->Root()->FindFirst([&](const hui::Node& node) {
            return node.Kind() == "SelectiveCard" && node.Get(hui::props::kFillImage) == image;
        });
    }
    // Starts at the title and climbs until an ancestor has a toggle beneath it, which gives the
    // toggle nearest to the title. Returns null if the title or the toggle is absent.
    hui::Node* DarkMeetingsToggle() {
        hui::Node* title = tree->FindByText(Res("LN_General_AlwaysUseDarkThemeForMeetings_1306454"));
        for (hui::Node* n = title; n; n = n->Parent())
            if (hui::Node* t = n->FindByKind("Toggle")) return t;
        return nullptr;
    }
    hui::Node* Selector() { return tree->FindByKind("ThemeModeSelector"); }
    // An event without a number becomes -99, which matches none of the expected payloads, so a
    // missing value fails the comparison.
    static int IntPayload(const fake_host::RecordingSettingEventHandler::Event& e) { return e.value.value_or(-99); }
};

TEST_F(AppearanceSectionTest, ColourModeCardsSelectAndTellTheHost) {
    auto& model = Build();
    struct Step {
        const char* telemetryId;
        int mode;
    };
    // Nothing is stored, so the page starts in mode 1. The order 2, 3, 1 makes every click a
    // change and ends on the card that is clicked again below.
    for (Step step : {Step{"17s4dmfy", 2}, Step{"dxlem3va", 3}, Step{"65dzv6r8", 1}}) {
        SCOPED_TRACE(step.telemetryId);
        host.SettingEvents().Clear();
        ASSERT_TRUE(Card(step.telemetryId)->Click());
        EXPECT_EQ(model.appearanceMode.Get(), step.mode);
        EXPECT_TRUE(Card(step.telemetryId)->Get(hui::props::kIsSelected));
        auto events = host.SettingEvents().EventsNumbered(4);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(IntPayload(events[0]), step.mode);
    }
    // Choosing the mode already shown does nothing.
    host.SettingEvents().Clear();
    Card("65dzv6r8")->Click();
    EXPECT_TRUE(host.SettingEvents().Events().empty());
}

// One swatch with the value of policy 634 before and after the click. The start differs from the
// result in each case, because a choice already shown would write nothing.
struct ThemeCase {
    const char* telemetryId;
    int startPolicy;  // 634 before the build
    int policy;       // 634 written
    int selectorTheme;
};

class ThemeSwatches : public AppearanceSectionTest, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(ThemeSwatches, WriteThePolicyAndShowTheThemeInTheSelector) {
    const ThemeCase& c = GetParam();
    host.SeedInt(634, c.startPolicy);
    auto& model = Build();
    hui::Node* swatch = Card(c.telemetryId);
    ASSERT_NE(swatch, nullptr);
    ASSERT_TRUE(swatch->Click());
    EXPECT_EQ(model.themeColor.Get(), c.policy);
    EXPECT_EQ(Writes(), (PolicyWrites{{634, std::to_string(c.policy)}}));
    // The selector uses its own numbering, so policy 3 must appear there as 2 and policy 2 as 3.
    EXPECT_EQ(Selector()->PropOr(hui::props::kThemeMode, -1), c.selectorTheme);
    EXPECT_TRUE(swatch->Get(hui::props::kIsSelected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ThemeSwatches,
                         ::testing::Values(ThemeCase{"8b4bh3jf", 1, 0, 0}, ThemeCase{"k6zdy109", 0, 1, 1},
                                           ThemeCase{"zucwv87x", 0, 3, 2}, ThemeCase{"binhf41v", 0, 2, 3}),
                         [](const auto& info) { return "Policy" + std::to_string(info.param.policy); });

TEST_F(AppearanceSectionTest, DarkMeetingsToggleWritesPolicy686) {
    host.SeedBool(686, true);
    Build();
    hui::Node* toggle = DarkMeetingsToggle();
    ASSERT_NE(toggle, nullptr);
    // The first click turns the seeded true into false and the second turns it back, so both
    // directions are checked in order.
    ASSERT_TRUE(toggle->Click());
    ASSERT_TRUE(toggle->Click());
    EXPECT_EQ(Writes(), (PolicyWrites{{686, "false"}, {686, "true"}}));
    EXPECT_TRUE(host.SettingEvents().Events().empty());
}

TEST_F(AppearanceSectionTest, SidebarContrastSendsEvent187) {
    auto& model = Build();
    EXPECT_EQ(Selector()->Get(hui::props::kAccessibilityName), Res("LN_HUIST_Team_Chat_sidebar_973313"));
    struct Step {
        int choice;
        int payload;
    };
    // The payload is the inverse of the choice: selecting 1 sends 0, and selecting 0 sends 1.
    // Selecting 1 first makes the return to 0 a change as well.
    for (Step step : {Step{1, 0}, Step{0, 1}}) {
        host.SettingEvents().Clear();
        ASSERT_TRUE(Selector()->Select(step.choice));
        EXPECT_EQ(model.sidebarColorMode.Get(), step.choice);
        auto events = host.SettingEvents().EventsNumbered(187);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(IntPayload(events[0]), step.payload);
    }
    EXPECT_TRUE(Writes().empty());
}

// The tone before the build and the tone clicked. They differ in each case so that the click is a
// change; tone 1 therefore starts from 2.
struct ToneCase {
    int start;
    int chosen;
};

class SkinTones : public AppearanceSectionTest, public ::testing::WithParamInterface<ToneCase> {};

TEST_P(SkinTones, WritePolicy425AndSendEvent8) {
    host.SeedInt(425, GetParam().start);
    auto& model = Build();
    hui::Node* card = SkinTone(GetParam().chosen);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Get(hui::props::kAccessibilityDescription),
              Res("LN_HUIST_Emoji_And_Reactions_Skin_Tone_819462"));
    ASSERT_TRUE(card->Click());
    EXPECT_EQ(model.emojiSkinTone.Get(), GetParam().chosen);
    EXPECT_EQ(Writes(), (PolicyWrites{{425, std::to_string(GetParam().chosen)}}));
    EXPECT_EQ(host.SettingEvents().EventsNumbered(8).size(), 1u);
    EXPECT_TRUE(card->Get(hui::props::kIsSelected));
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinTones,
                         ::testing::Values(ToneCase{2, 1}, ToneCase{1, 2}, ToneCase{1, 3}, ToneCase{1, 4},
                                           ToneCase{1, 5}, ToneCase{1, 6}),
                         [](const auto& info) { return "Tone" + std::to_string(info.param.chosen); });

TEST_F(AppearanceSectionTest, SkinToneNamesFollowTheirOrder) {
    Build();
    const char* keys[] = {"LN_Default_98869",  "LN_Light_57774",           "LN_HUIST_Medium_Light_819462",
                          "LN_Medium_148704", "LN_HUIST_Medium_Dark_819462", "LN_Dark_57774"};
    // Tones count from 1 and the array from 0, hence n - 1: tone 1 has the default name and tone 6
    // the dark one.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(SkinTone(n)->Get(hui::props::kAccessibilityName), Res(keys[n - 1])) << n;
}

TEST_F(AppearanceSectionTest, DarkAppearanceDisablesSwatchesUntilTheNextBuild) {
    host.AppContext().SeedInt(kThemeKey, 2, kThemeDomain);
    auto& model = Build();
    hui::Node* toggle = DarkMeetingsToggle();
    for (const char* id : {"8b4bh3jf", "k6zdy109", "zucwv87x", "binhf41v"}) {
        EXPECT_FALSE(Card(id)->IsEnabled()) << id;
        // Clicking a disabled card must be refused, and the empty write list below confirms that
        // nothing reached the host.
        EXPECT_FALSE(Card(id)->Click()) << id;
    }
    EXPECT_FALSE(toggle->IsEnabled());
    EXPECT_TRUE(Writes().empty());

    // Back to light on the page: the toggle follows at once, the swatches not.
    ASSERT_TRUE(Card("65dzv6r8")->Click());
    EXPECT_EQ(model.appearanceMode.Get(), 1);
    // The pointer found before the click is used again, so this also relies on the same node being
    // updated in place.
    EXPECT_TRUE(toggle->IsEnabled());
    EXPECT_FALSE(Card("k6zdy109")->IsEnabled());
}

TEST_F(AppearanceSectionTest, RoseThemeShowsRoseCardImages) {
    host.SeedInt(634, 2);
    Build();
    // The rose accent changes the light and system cards, while the dark card keeps its common
    // image.
    EXPECT_EQ(Card("65dzv6r8")->Get(hui::props::kFillImage), "icon_theme_light_rose.svg");
    EXPECT_EQ(Card("17s4dmfy")->Get(hui::props::kFillImage), "icon_theme_dark.svg");
    EXPECT_EQ(Card("dxlem3va")->Get(hui::props::kFillImage), "icon_theme_system_rose.svg");
}

TEST_F(AppearanceSectionTest, SuppressedThemeChoiceHidesTheWholeThemeCard) {
    conf.DefaultInst().Context().SetThemeChoiceSuppressed(true);
    Build();
    // The swatches, the meetings toggle and the sidebar selector disappear together; the colour
    // mode and skin tone cards are checked as well because they must stay.
    EXPECT_FALSE(Card("k6zdy109")->IsShown());
    EXPECT_FALSE(DarkMeetingsToggle()->IsShown());
    EXPECT_FALSE(Selector()->IsShown());
    EXPECT_TRUE(Card("65dzv6r8")->IsShown());
    EXPECT_TRUE(SkinTone(1)->IsShown());
}

TEST_F(AppearanceSectionTest, HoveringTheSidebarRowHighlightsIt) {
    Build();
    hui::Node* row = Selector()->Parent();
    ASSERT_EQ(row->Kind(), "HorizontalStack");
    ASSERT_TRUE(row->Hover(true));
    EXPECT_EQ(row->PropOr(hui::props::kBackground, "<none>"), "state/state-subtle-neutral-hover");
    ASSERT_TRUE(row->Hover(false));
    EXPECT_EQ(row->PropOr(hui::props::kBackground, "<none>"), "");
}

}  // namespace
