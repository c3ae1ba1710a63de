// The toolkit's setters for codes take their enum, never a bare number, and
// store the host's int, so printing and look-ups see the same values.
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <vekbase/run_loop.h>

#include <functional>
#include <string>
#include <vector>

namespace {

template <class V>
constexpr bool kTypographyTakesInt = requires(V v, int code) { v.typography(code); };
template <class V>
constexpr bool kAlignItemsTakesInt = requires(V v, int code) { v.alignItems(code); };
template <class V>
constexpr bool kJustifyTakesInt = requires(V v, int code) { v.justifyContent(code); };
template <class V>
constexpr bool kTelemetryTakesInt = requires(V v, int code) { v.telemetryModule(code); };
template <class V>
constexpr bool kTriggerTakesInt = requires(V v, int code) { v.popoverTriggerMode(code); };
template <class V>
constexpr bool kStyleTakesInt = requires(V v, int code) { v.style(code); };
template <class V>
constexpr bool kButtonSizeTakesInt = requires(V v, int code) { v.buttonSize(code); };
template <class V>
constexpr bool kToggleSizeTakesInt = requires(V v, int code) { v.toggleSize(code); };

static_assert(!kTypographyTakesInt<hui::Text> && !kTypographyTakesInt<hui::Link>);
static_assert(!kAlignItemsTakesInt<hui::HorizontalStack> && !kJustifyTakesInt<hui::VerticalStack>);
static_assert(!kTelemetryTakesInt<hui::Toggle> && !kTriggerTakesInt<hui::Toggle>);
static_assert(!kStyleTakesInt<hui::IconButton> && !kStyleTakesInt<hui::BasicButton>);
static_assert(!kButtonSizeTakesInt<hui::IconButton> && !kButtonSizeTakesInt<hui::BasicButton>);
static_assert(!kToggleSizeTakesInt<hui::Toggle>);

class NamedCodesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vek::RunLoop::Main().Reset();
        hui::Environment::Instance().Reset();
    }
    void TearDown() override { hui::HUIWindow::CloseAll(); }
};

TEST_F(NamedCodesTest, ANamedCodeIsStoredAndPrintedAsTheHostsNumber) {
    struct Case {
        const char* prop;
        std::function<hui::View()> view;
        int stored;
    };
    const std::vector<Case> cases = {
        {"typography", [] { return hui::Text("t").typography(hui::Text::itemTitle); }, 22},
        {"wrapMode", [] { return hui::Text("t").wrapMode(hui::Text::wrap); }, 1},
        {"alignItems", [] { return hui::HorizontalStack{}.alignItems(Layout::Alignment::centred); }, 1},
        {"alignment", [] { return hui::HorizontalStack{}.alignment(Layout::Alignment::trailing); }, 3},
        {"justifyContent", [] { return hui::VerticalStack{}.justifyContent(Layout::JustifyContent::spaceBetween); }, 2},
        {"accessibilityIntent", [] { return hui::Text("t").accessibilityIntent(hui::intentScrollArea); }, 2},
        {"telemetryModule", [] { return hui::Toggle().telemetryModule(hui::settingsWindowModule); }, 4},
        {"toggleSize", [] { return hui::Toggle().toggleSize(hui::Toggle::settingSwitch); }, 0},
        {"style", [] { return hui::IconButton("i").style(hui::IconButton::pageIcon); }, 2},
        {"buttonSize", [] { return hui::BasicButton("b").buttonSize(hui::BasicButton::inlineButton); }, 1},
        {"dropdownSize", [] { return hui::Dropdown(std::string()).dropdownSize(hui::Dropdown::panelRow); }, 1},
    };
    hui::PrintOptions withLayout;
    withLayout.layout = true;
    for (const Case& c : cases) {
        auto tree = hui::Mount(c.view());
        EXPECT_EQ(tree->Root()->PropOr(c.prop, -1), c.stored) << c.prop;
        const std::string printed = tree->Print(withLayout);
        EXPECT_NE(printed.find(std::string(c.prop) + "=" + std::to_string(c.stored)), std::string::npos)
            << c.prop << "\n" << printed;
    }
}

}  // namespace
