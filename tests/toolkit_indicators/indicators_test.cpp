// Level meters, count badges, subtree dark mode and web-address links.
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>

namespace {

class IndicatorsTest : public ::testing::Test {
protected:
    fake_host::FakeHost host;
};

hui::BlockProgress Meter(hui::Bind<float> level) {
    return hui::BlockProgress(std::move(level))
        .colorRange(0.f, 0.12f, hui::iconColorRed, hui::strokeColorRed)
        .colorRange(0.12f, 0.34f, hui::iconColorYellow, hui::strokeColorYellow)
        .id("meter");
}

TEST_F(IndicatorsTest, BlockProgressColoursFollowTheValue) {
    hui::State<float> level{0.f};
    auto tree = hui::Mount(hui::VerticalStack{Meter(level)});
    hui::Node* meter = tree->FindById("meter");
    ASSERT_NE(meter, nullptr);
    const struct {
        float level;
        hui::ColorPair colors;
    } cases[] = {
        {0.05f, {hui::iconColorRed, hui::strokeColorRed}},   {0.12f, {hui::iconColorYellow, hui::strokeColorYellow}},
        {0.2f, {hui::iconColorYellow, hui::strokeColorYellow}}, {0.34f, {hui::iconColorGreen, hui::strokeColorGreen}},
        {0.5f, {hui::iconColorGreen, hui::strokeColorGreen}},  {1.5f, {hui::iconColorGreen, hui::strokeColorGreen}},
    };
    for (const auto& c : cases) {
        level.SetWithoutNotify(c.level);
        EXPECT_EQ(hui::BlockProgressColors(*meter), c.colors) << c.level;
    }
    auto plain = hui::Mount(hui::BlockProgress(0.5f).defaultColors("a", "b"));
    EXPECT_EQ(hui::BlockProgressColors(*plain->Root()), (hui::ColorPair{"a", "b"}));
    EXPECT_EQ(hui::BlockProgressColors(*tree->Root()), hui::ColorPair{}) << "not a meter";
}

TEST_F(IndicatorsTest, ProgressColourFollowsTheValueAndItsColourBinding) {
    hui::State<float> value{0.f};
    hui::State<std::string> colour{std::string(hui::fillColorRed)};
    auto tree = hui::Mount(hui::Progress(value).color(colour).colorRange(0.f, 0.7f, hui::fillColorBlue).id("bar"));
    hui::Node* bar = tree->FindById("bar");
    ASSERT_NE(bar, nullptr);
    const struct {
        float value;
        const char* colour;
    } cases[] = {{0.f, hui::fillColorBlue}, {0.69f, hui::fillColorBlue}, {0.7f, hui::fillColorRed},
                 {1.f, hui::fillColorRed},  {-0.1f, hui::fillColorRed}};
    for (const auto& c : cases) {
        value.Set(c.value);
        EXPECT_EQ(hui::ProgressColor(*bar), c.colour) << c.value;
    }
    // The colour outside the ranges is a binding.
    colour.Set("fill/other");
    EXPECT_EQ(hui::ProgressColor(*bar), "fill/other");
    auto plain = hui::Mount(hui::Progress(0.5f));
    EXPECT_EQ(hui::ProgressColor(*plain->Root()), "") << "no colour given";
    auto meter = hui::Mount(hui::BlockProgress(0.5f));
    EXPECT_EQ(hui::ProgressColor(*meter->Root()), "") << "not a progress bar";
}

TEST_F(IndicatorsTest, OneEdgeOfAPaddingIsSetAlone) {
    using Layout::EdgeInsets;
    using Layout::EdgeSet;
    const struct {
        hui::View view;
        EdgeInsets padding;
    } cases[] = {
        {hui::Text("a").padding(28, 20, 28, 22).padding(EdgeSet::Bottom, 1.f), {28, 20, 28, 1}},
        {hui::Text("a").padding(EdgeSet::Top, 8.f), {0, 8, 0, 0}},
        {hui::Text("a").padding(4).padding(EdgeSet::Left, 0.f).padding(EdgeSet::Right, 2.f), {0, 4, 2, 4}},
    };
    for (const auto& c : cases) {
        auto tree = hui::Mount(c.view);
        EXPECT_EQ(tree->Root()->PropOr(hui::props::kPadding, EdgeInsets{}), c.padding);
    }
}

TEST_F(IndicatorsTest, NotifierShowsItsCount) {
    hui::State<int> count{2};
    auto tree = hui::Mount(hui::Notifier(count).notifierType(hui::Notifier::countInText));
    count = 5;
    EXPECT_EQ(tree->Root()->Get(hui::props::kCount), 5);
    EXPECT_EQ(tree->Root()->Get(hui::props::kNotifierType), 3);
}

TEST_F(IndicatorsTest, DarkModeHoldsForTheSubtree) {
    hui::State<bool> dark{true};
    auto tree = hui::Mount(hui::VerticalStack{
        hui::VerticalStack{hui::Text("inner").id("inner")}.darkMode(false),
        hui::Text("outer").id("outer"),
    }
                               .darkMode(dark));
    EXPECT_TRUE(hui::EffectiveDarkMode(*tree->FindById("outer")));
    EXPECT_FALSE(hui::EffectiveDarkMode(*tree->FindById("inner"))) << "the nearest binding holds";
    dark = false;
    EXPECT_FALSE(hui::EffectiveDarkMode(*tree->FindById("outer")));
    auto unbound = hui::Mount(hui::Text("x"));
    hui::Environment::Instance().SetDarkMode(true);
    EXPECT_TRUE(hui::EffectiveDarkMode(*unbound->Root())) << "the environment's without a binding";
}

TEST_F(IndicatorsTest, WebAddressLinksOpenThroughTheHost) {
    int clicks = 0;
    auto link = [&](hui::Link::DestType type) {
        return hui::Link("Learn more")
            .destination(std::string("https://example.test/help"))
            .destinationType(type)
            .onLinkClicked([&](hui::Link::DestType, const std::string&) { ++clicks; });
    };
    auto web = hui::Mount(link(hui::Link::kWebAddress));
    auto other = hui::Mount(link(hui::Link::url));
    EXPECT_TRUE(web->Root()->ClickLink()) << "without an opening function nothing opens";
    std::vector<std::string> opened;
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl,
                                              [&](const std::string& url) { opened.push_back(url); });
    web->Root()->ClickLink();
    other->Root()->ClickLink();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.test/help"}));
    EXPECT_EQ(clicks, 3) << "the link's own handler still runs";
}

}  // namespace
