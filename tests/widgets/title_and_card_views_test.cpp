/*
 * Covers section headings, the heading of a sub-page with its back button, and the picture cards
 * for appearance and theme. The headings are mounted and checked for ids, texts and typography;
 * the back button is followed from the click through the closing of the sub-page to the focus call
 * recorded by the environment. The cards in a row share one integer state: a card is selected
 * while the state equals its own value, and a click writes that value, which the fixture collects
 * through the update callback.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/appearance_option_view.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/setting_title_view.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/theme_item_view.h>

#include <test_support/test_support.h>

namespace {

using test_support::OfKind;
using test_support::ShownTexts;
using test_support::Str;

TEST(SettingTitleViewTest, DescriptionLineOnlyWhenGivenAndTypographyFromThePage) {
    fake_host::FakeHost host;
    struct Case {
        std::string description;
        hui::Text::Typography typography;
        std::vector<std::string> texts;
    };
    for (const Case& c : std::vector<Case>{{"", hui::Text::sectionTitle, {"Theme"}}, {"Pick a look", hui::Text::pageTitle, {"Theme", "Pick a look"}}}) {
        SettingTitleView view("Theme", c.description);
        view.id += "Theme";
        // Set only when it differs from sectionTitle, so the first case checks the view's own
        // default and the second a page's choice.
        if (c.typography != hui::Text::sectionTitle) view.typography = c.typography;
        auto tree = hui::Mount(view);
        // No empty text stands in for a missing description.
        EXPECT_EQ(ShownTexts(tree->Root()), c.texts) << c.description;
        EXPECT_EQ(OfKind(tree->Root(), "Text").size(), c.texts.size());
        hui::Node* title = tree->FindById("setting.item.Theme");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->Get(hui::props::kTypography), c.typography);
        EXPECT_EQ(Str(title, hui::props::kColor), "text/text-stronger-neutral");
        if (!c.description.empty()) {
            hui::Node* desc = tree->FindByText(c.description);
            EXPECT_EQ(desc->Get(hui::props::kTypography), 24);
            EXPECT_EQ(Str(desc, hui::props::kColor), "text/text-neutral");
        }
    }
}

TEST(SettingTitleViewTest, SecondFormIdsAreFormedFromTheSuffix) {
    fake_host::FakeHost host;
    struct Case {
        std::string suffix;
        bool full;
        std::string id;
    };
    // An empty suffix leaves the bare prefix setting.item., and with idIsFull the suffix is the
    // whole id, so page.heading gets no prefix. The empty description must leave one Text, the
    // title itself.
    for (const Case& c : std::vector<Case>{
             {"", false, "setting.item."}, {"ShareWindowSize", false, "setting.item.ShareWindowSize"},
             {"page.heading", true, "page.heading"}}) {
        SettingTitle2View view("Window size", "");
        view.idSuffix = c.suffix;
        view.idIsFull = c.full;
        auto tree = hui::Mount(view);
        hui::Node* title = tree->FindByText("Window size");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->Id(), c.id);
        EXPECT_EQ(title->Get(hui::props::kTypography), int(hui::Text::body));
        EXPECT_EQ(tree->FindByKind("VerticalStack")->Get(hui::props::kPercentWidth), 1.f);
        EXPECT_EQ(OfKind(tree->Root(), "Text").size(), 1u);
    }
}

class AdvancedTitleTest : public ::testing::Test {
protected:
    fake_host::FakeHost host;
    hui::State<bool> shown{true};
    hui::State<std::string> title{std::string()};
};

TEST_F(AdvancedTitleTest, EmptyTitleFallsBackToTheLocalisedAdvancedText) {
    {
        // The title state starts empty, so the header shows the fallback and writes it back into
        // the page's state; the next block has to set title again before it builds a header.
        AdvancedTitleComponent header(title, shown);
        header.id = "setting.item.AudioAdvanced";
        auto tree = hui::Mount(header);
        EXPECT_EQ(tree->FindById("setting.item.AudioAdvanced")->Text(), "Advanced");
        EXPECT_EQ(title.Get(), "Advanced");  // the page's state received it
    }
    {
        title = "Phone text replies";
        AdvancedTitleComponent header(title, shown);
        header.id = "t";
        header.typography = hui::Text::body;
        auto tree = hui::Mount(header);
        EXPECT_EQ(tree->FindById("t")->Text(), "Phone text replies");
        EXPECT_EQ(tree->FindById("t")->Get(hui::props::kTypography), 21);
        title = "Renamed";  // the heading follows its binding
        EXPECT_EQ(tree->FindById("t")->Text(), "Renamed");
    }
    {
        // A computed title cannot receive the text; the heading still shows it.
        hui::State<std::string> source{std::string()};
        // A computed binding has nothing to write to, unlike the state in the first block. The
        // lambda holds its own copy of source, and the later change to source still shows, so
        // copies of a state share one value. Once source is non-empty, its text takes over from
        // the fallback.
        AdvancedTitleComponent header(hui::calc([source] { return source.Get(); }), shown);
        header.id = "t";
        auto tree = hui::Mount(header);
        EXPECT_EQ(tree->FindById("t")->Text(), "Advanced");
        source = "Custom";
        EXPECT_EQ(tree->FindById("t")->Text(), "Custom");
    }
}

TEST_F(AdvancedTitleTest, BackClosesTheSubPageAndFocusesTheNamedView) {
    hui::State<std::string> scroll{std::string("general.scrollView")};
    hui::State<std::string> focus{std::string()};
    hui::State<std::string> backId{std::string()};
    int pageUpdates = 0;
    shown.SetUpdate([&] { ++pageUpdates; });

    AdvancedTitleComponent header("Versions", shown);
    header.BindStates(scroll, focus);
    header.backButtonIdObserver = backId;
    header.telemetryId = "ov1t2bck";
    // A page that switches between its main list and the sub-page.
    auto page = hui::ScrollView(hui::Conditional(
                                    shown, header,
                                    hui::VerticalStack{hui::Text("Version 1.0").id("general.versionNumberView")}))
                    .id("general.scrollView");
    auto tree = hui::Mount(page);
    auto& env = hui::Environment::Instance();

    hui::Node* back = test_support::IconButton(*tree, "_VelumIcon_ArrowLeftSmall");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Str(back, hui::props::kAccessibilityName), "Back");
    EXPECT_EQ(Str(back, hui::props::kTelemetryId), "ov1t2bck");
    EXPECT_EQ(back->Get(hui::props::kTelemetryModule), 4);
    EXPECT_EQ(backId.Get(), back->RuntimeId());

    // With no view named, back only hides the sub-page.
    env.ClearCalls();
    EXPECT_TRUE(back->Click());
    EXPECT_FALSE(shown.Get());
    EXPECT_EQ(pageUpdates, 1);
    EXPECT_TRUE(env.CallsNamed("FocusToView").empty());
    ASSERT_NE(tree->FindById("general.versionNumberView"), nullptr);

    // Named (read when back is pressed, not when built): focus moves there.
    shown = true;
    // The header was replaced while the sub-page was closed, so its button is looked up again; the
    // earlier pointer belongs to the tree as it was.
    back = test_support::IconButton(*tree, "_VelumIcon_ArrowLeftSmall");
    focus = "general.versionNumberView";
    EXPECT_TRUE(back->Click());
    EXPECT_FALSE(shown.Get());
    auto calls = env.CallsNamed("FocusToView");
    ASSERT_EQ(calls.size(), 1u);
    // The scroll view's id comes first, then the target. The target is in the branch used while
    // shown is false, so the run-time id below also shows that focus reached the list and not the
    // closed sub-page.
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"general.scrollView", "general.versionNumberView"}));
    EXPECT_EQ(env.FocusedRuntimeId(), tree->FindById("general.versionNumberView")->RuntimeId());
}

class CardsTest : public ::testing::Test {
protected:
    fake_host::FakeHost host;
    hui::State<int> mode{2};
    std::vector<int> applied;
    void SetUp() override {
        mode.SetUpdate([this](const int& v) { applied.push_back(v); });
    }
    // One flag per card in the order OfKind gives them. Comparing the whole list means that a
    // click which selects a new card without clearing the old one fails.
    static std::vector<bool> Selected(hui::MountedTree& tree) {
        std::vector<bool> out;
        for (hui::Node* card : OfKind(tree.Root(), "SelectiveCard")) out.push_back(card->Get(hui::props::kIsSelected));
        return out;
    }
};

TEST_F(CardsTest, AppearanceOptionsShowTheStateAndWriteTheClickedValue) {
    hui::State<std::string> lightPicture{std::string("appearance_light.png")};
    const std::vector<std::string> titles = {"Light", "Dark", "Use system setting"};
    hui::HorizontalStack row;
    for (int i = 0; i < 3; ++i) {
        SettingAppearanceOptionView option;
        option.title = titles[i];
        // Both arms need the same type, hence the explicit Bind on each. Only the first option
        // follows a live picture; the others hold a constant.
        option.image = i == 0 ? hui::Bind<std::string>(lightPicture) : hui::Bind<std::string>("other.png");
        option.groupValue = mode;
        // The options stand for 1, 2 and 3, and mode starts at 2, so the second card is the
        // selected one.
        option.value = i + 1;
        option.accessibilityName = "Appearance";
        option.telemetryId = "ov1t2ap" + std::to_string(i);
        row.add(option);
    }
    auto tree = hui::Mount(row);
    EXPECT_EQ(Selected(*tree), (std::vector<bool>{false, true, false}));

    auto cards = OfKind(tree->Root(), "SelectiveCard");
    ASSERT_EQ(cards.size(), 3u);
    hui::Node* first = cards[0];
    EXPECT_EQ(first->Get(hui::props::kWidth), 148.f);
    EXPECT_EQ(first->Get(hui::props::kHeight), 76.f);
    EXPECT_EQ(first->Get(hui::props::kSelectedFrameRadius), 12.f);
    EXPECT_EQ(first->Get(hui::props::kSelectedFrameWidth), 2.f);
    EXPECT_EQ(Str(first, hui::props::kAccessibilityName), "Appearance");
    EXPECT_EQ(Str(first, hui::props::kAccessibilityDescription), "Light");
    EXPECT_EQ(Str(first, hui::props::kTelemetryId), "ov1t2ap0");
    EXPECT_EQ(Str(first, hui::props::kFillImage), "appearance_light.png");
    lightPicture = "appearance_light_dark.png";  // the picture follows the appearance
    EXPECT_EQ(Str(first, hui::props::kFillImage), "appearance_light_dark.png");
    hui::Node* caption = tree->FindByText("Use system setting");
    EXPECT_EQ(caption->Get(hui::props::kTypography), 24);
    EXPECT_EQ(caption->Parent()->Get(hui::props::kSpacing), 5.f);

    // The third card carries value 3: the click writes it to mode, the update records it once, and
    // the selection moves from the second card to the third, since each card compares the state
    // with its own value.
    EXPECT_TRUE(cards[2]->Click());
    EXPECT_EQ(mode.Get(), 3);
    EXPECT_EQ(applied, std::vector<int>{3});
    EXPECT_EQ(Selected(*tree), (std::vector<bool>{false, false, true}));
    cards[2]->Click();  // the chosen card again: nothing to apply
    EXPECT_EQ(applied, std::vector<int>{3});
    mode.SetWithoutNotify(1);  // read back from the host
    EXPECT_EQ(Selected(*tree), (std::vector<bool>{true, false, false}));
}

TEST_F(CardsTest, AnOptionWithoutAValueIsNeverSelected) {
    // Zero is among the held values because a default of zero would then count as selected.
    // INT_MIN equals none of the four, so the card stays unselected.
    for (int held : {1, 2, 3, 0}) {
        mode.SetWithoutNotify(held);
        SettingAppearanceOptionView option;
        option.groupValue = mode;
        EXPECT_EQ(option.value, INT_MIN);
        auto tree = hui::Mount(option);
        EXPECT_EQ(Selected(*tree), std::vector<bool>{false}) << held;
    }
}

TEST_F(CardsTest, ThemeItemsKeepTheirSizeAndWriteTheirValue) {
    const std::string longName = "A very long theme name that would never fit under a small swatch";
    hui::HorizontalStack row;
    row.add(SettingThemeItemView("Classic", "theme_classic.png", mode, 1));
    // mode holds 2, which neither 1 nor 4 matches, so no theme is selected at first; the views do
    // not fall back to one.
    SettingThemeItemView bloom(longName, "theme_bloom.png", mode, 4);
    bloom.accessibilityName = "Theme";
    bloom.accessibilityHelp = "Applies to the main window";
    row.add(bloom);
    auto tree = hui::Mount(row);
    EXPECT_EQ(Selected(*tree), (std::vector<bool>{false, false}));

    auto cards = OfKind(tree->Root(), "SelectiveCard");
    ASSERT_EQ(cards.size(), 2u);
    for (hui::Node* card : cards) {
        EXPECT_EQ(card->Get(hui::props::kWidth), 48.f);
        EXPECT_EQ(card->Get(hui::props::kHeight), 48.f);
        EXPECT_FALSE(card->Has(hui::props::kSelectedFrameRadius));  // the toolkit's own frame
    }
    EXPECT_EQ(Str(cards[1], hui::props::kFillImage), "theme_bloom.png");
    EXPECT_EQ(Str(cards[1], hui::props::kAccessibilityDescription), longName);
    EXPECT_EQ(Str(cards[1], hui::props::kAccessibilityHelp), "Applies to the main window");
    hui::Node* caption = tree->FindByText(longName);
    ASSERT_NE(caption, nullptr);
    // The caption may be no wider than the 48 of its card, so the long name is given whole as the
    // card's accessibility description.
    EXPECT_EQ(caption->Get(hui::props::kMaxWidth), 48.f);
    // The fallback of -1 keeps a missing wrap mode apart from the expected 0.
    EXPECT_EQ(caption->PropOr(hui::props::kWrapMode, -1), 0);
    EXPECT_EQ(caption->Get(hui::props::kTypography), 14);
    EXPECT_EQ(caption->Parent()->Get(hui::props::kSpacing), 6.f);

    EXPECT_TRUE(cards[1]->Click());
    EXPECT_EQ(applied, std::vector<int>{4});
    EXPECT_EQ(Selected(*tree), (std::vector<bool>{false, true}));
    EXPECT_TRUE(cards[0]->Click());
    // The list keeps the order of the clicks: 4 from the second card, then 1 from the first. Both
    // cards write one state, so selecting one clears the other.
    EXPECT_EQ(applied, (std::vector<int>{4, 1}));
    EXPECT_EQ(Selected(*tree), (std::vector<bool>{true, false}));
}

}  // namespace
