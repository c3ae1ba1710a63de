// The toolkit's setters for codes take their enum, never a bare number, and
// store the host's int, so printing and look-ups see the same values.
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <hUI/popover_close.h>
#include <vekbase/run_loop.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// True when the call compiles with a plain int. It depends on V so that a rejected call makes the
// value false instead of stopping the build. It is also false for a type without such a setter, so
// it says something only about types that have one.
template <class V>
constexpr bool kTypographyTakesInt = requires(V v, int code) { v.typography(code); };
// The parameters of a requires expression exist for the check alone: no view is made and no setter
// runs. The same holds for the other constants of this kind.
template <class V>
constexpr bool kAlignItemsTakesInt = requires(V v, int code) { v.alignItems(code); };
template <class V>
constexpr bool kJustifyTakesInt = requires(V v, int code) { v.justifyContent(code); };
template <class V>
constexpr bool kTelemetryTakesInt = requires(V v, int code) { v.telemetryModule(code); };
template <class V>
constexpr bool kTriggerTakesInt = requires(V v, int code) { v.popoverTriggerMode(code); };
// Several classes have a style setter, each with its own enum, so this one check is applied to
// buttons, input fields and dropdowns in turn.
template <class V>
constexpr bool kStyleTakesInt = requires(V v, int code) { v.style(code); };
template <class V>
constexpr bool kButtonSizeTakesInt = requires(V v, int code) { v.buttonSize(code); };
template <class V>
constexpr bool kToggleSizeTakesInt = requires(V v, int code) { v.toggleSize(code); };

// These are settled while compiling: a setter that starts to accept an int breaks the build before
// any test can run. The rule rests on the language, where an int does not convert to an enum by
// itself, though an unscoped enum converts to an int.
static_assert(!kTypographyTakesInt<hui::Text> && !kTypographyTakesInt<hui::Link>);
static_assert(!kAlignItemsTakesInt<hui::HorizontalStack> && !kJustifyTakesInt<hui::VerticalStack>);
static_assert(!kTelemetryTakesInt<hui::Toggle> && !kTriggerTakesInt<hui::Toggle>);
static_assert(!kStyleTakesInt<hui::IconButton> && !kStyleTakesInt<hui::BasicButton>);
static_assert(!kButtonSizeTakesInt<hui::IconButton> && !kButtonSizeTakesInt<hui::BasicButton>);
static_assert(!kToggleSizeTakesInt<hui::Toggle>);
template <class V>
constexpr bool kTextAlignTakesInt = requires(V v, int code) { v.textAlign(code); };
template <class V>
constexpr bool kLinkTypeTakesInt = requires(V v, int code) { v.linkType(code); };
template <class V>
constexpr bool kDestinationTakesInt = requires(V v, int code) { v.destinationType(code); };
template <class V>
constexpr bool kDirectionTakesInt = requires(V v, int code) { v.popoverDirection(code); };
template <class V>
constexpr bool kCustomRoleTakesInt = requires(V v, int code) { v.accessibilityCustomRole(code); };
template <class V>
constexpr bool kChildrenPolicyTakesInt = requires(V v, int code) { v.accessibilityChildrenPolicy(code); };
// Concerns the scroll view's own direction; the side on which a popover opens has a separate
// setter and its own check above.
template <class V>
constexpr bool kScrollDirectionTakesInt = requires(V v, int code) { v.direction(code); };
template <class V>
constexpr bool kAvatarSizeTakesInt = requires(V v, int code) { v.avatarSize(code); };
template <class V>
constexpr bool kBadgeStyleTakesInt = requires(V v, int code) { v.badgeStyle(code); };
template <class V>
constexpr bool kNotifierTypeTakesInt = requires(V v, int code) { v.notifierType(code); };
template <class V>
constexpr bool kScaleTakesInt = requires(V v, int code) { v.scale(code); };
// The stops are passed with their proper type, so the int for the mode is the only argument that
// can make the call fail.
template <class V>
constexpr bool kGradientModeTakesInt =
    requires(V v, std::vector<hui::Text::GradientStop> stops, int code) { v.textGradient(stops, code); };
// The close policy is set by a free function that takes the view as an argument, so the check
// calls that function instead of a member.
template <class V>
constexpr bool kClosePolicyTakesInt = requires(V v, int code) { hui::WithPopoverClosePolicy(v, code); };

static_assert(!kTextAlignTakesInt<hui::Text> && !kGradientModeTakesInt<hui::Text>);
static_assert(!kLinkTypeTakesInt<hui::Link> && !kDestinationTakesInt<hui::Link>);
// An input field takes its typography from the text's enum but its style from its own, as the
// cases further down show, so both setters are checked on it again.
static_assert(!kTypographyTakesInt<hui::InputField> && !kStyleTakesInt<hui::InputField>);
static_assert(!kStyleTakesInt<hui::Dropdown> && !kScrollDirectionTakesInt<hui::ScrollView>);
static_assert(!kDirectionTakesInt<hui::BasicButton> && !kClosePolicyTakesInt<hui::BasicButton>);
static_assert(!kCustomRoleTakesInt<hui::Image> && !kChildrenPolicyTakesInt<hui::VerticalStack>);
static_assert(!kAvatarSizeTakesInt<hui::Avatar> && !kBadgeStyleTakesInt<hui::Badge>);
static_assert(!kNotifierTypeTakesInt<hui::Notifier> && !kScaleTakesInt<hui::Progress>);

// Gives each test a reset run loop and environment, and closes windows afterwards so that none
// reaches the next test.
class NamedCodesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vek::RunLoop::Main().Reset();
        hui::Environment::Instance().Reset();
    }
    // Runs after the test body even when a fatal assertion has ended it early.
    void TearDown() override { hui::HUIWindow::CloseAll(); }
};

// Walks a table of setters: each view is built with a named code, mounted, and then both the
// stored property and the printed tree are compared with the number.
TEST_F(NamedCodesTest, ANamedCodeIsStoredAndPrintedAsTheHostsNumber) {
    struct Case {
        // A pointer to the toolkit's own key object, used both to read the property and to get its
        // printed name. A key may occur more than once, as kStyle does for icon buttons and input
        // fields.
        const hui::Prop<int>* key;
        // A function instead of a finished view, so each view is built only when its case runs,
        // after the fixture's reset. The common return type also brings the different view classes
        // into one table.
        std::function<hui::View()> view;
        // Written as a plain number, not through the enum: changing the value of an enumerator
        // would then fail here instead of changing both sides of the comparison together.
        int stored;
    };
    // Each row reads as key, view, number. The text with itemTitle, for instance, must hold 22
    // under kTypography and print that number after the key's name.
    const std::vector<Case> cases = {
        {&hui::props::kTypography, [] { return hui::Text("t").typography(hui::Text::itemTitle); }, 22},
        {&hui::props::kWrapMode, [] { return hui::Text("t").wrapMode(hui::Text::wrap); }, 1},
        {&hui::props::kAlignItems, [] { return hui::HorizontalStack{}.alignItems(Layout::Alignment::centred); }, 1},
        {&hui::props::kAlignment, [] { return hui::HorizontalStack{}.alignment(Layout::Alignment::trailing); }, 3},
        {&hui::props::kJustifyContent, [] { return hui::VerticalStack{}.justifyContent(Layout::JustifyContent::spaceBetween); }, 2},
        {&hui::props::kAccessibilityIntent, [] { return hui::Text("t").accessibilityIntent(hui::intentScrollArea); }, 2},
        {&hui::props::kTelemetryModule, [] { return hui::Toggle().telemetryModule(hui::settingsWindowModule); }, 4},
        {&hui::props::kToggleSize, [] { return hui::Toggle().toggleSize(hui::Toggle::settingSwitch); }, 0},
        {&hui::props::kStyle, [] { return hui::IconButton("i").style(hui::IconButton::pageIcon); }, 2},
        {&hui::props::kButtonSize, [] { return hui::BasicButton("b").buttonSize(hui::BasicButton::inlineButton); }, 1},
        {&hui::props::kDropdownSize, [] { return hui::Dropdown(std::string()).dropdownSize(hui::Dropdown::panelRow); }, 1},
        {&hui::props::kTextAlign, [] { return hui::Text("t").textAlign(hui::Text::centredText); }, 1},
        {&hui::props::kGradientMode, [] { return hui::Text("t").textGradient({}, hui::Text::linearGradient); }, 0},
        {&hui::props::kLinkType, [] { return hui::Link("l").linkType(hui::Link::inlineLink); }, 1},
        {&hui::props::kDestinationType, [] { return hui::Link("l").destinationType(hui::Link::kWebAddress); }, 1},
        {&hui::props::kStyle, [] { return hui::InputField().style(hui::InputField::styleBoxed); }, 7},
        {&hui::props::kTypography, [] { return hui::InputField().typography(hui::Text::itemDescription); }, 24},
        {&hui::props::kDropdownStyle, [] { return hui::Dropdown(std::string()).style(hui::Dropdown::styleSearch); }, 1},
        {&hui::props::kDirection, [] { return hui::ScrollView(hui::Text("t")).direction(hui::ScrollView::listScroll); }, 1},
        {&hui::props::kPopoverDirection, [] { return hui::Text("t").popoverDirection(hui::popoverFeatureTip); }, 10},
        {&hui::props::kAccessibilityCustomRole, [] { return hui::Text("t").accessibilityCustomRole(hui::customRoleLink); }, 30},
        {&hui::props::kAccessibilityChildrenPolicy,
         [] { return hui::VerticalStack{}.accessibilityChildrenPolicy(hui::childrenAsTextBlock); }, 3},
        {&hui::props::kAvatarSize, [] { return hui::Avatar().avatarSize(hui::Avatar::accountAvatar); }, 5},
        {&hui::props::kBadgeStyle, [] { return hui::Badge("b").badgeStyle(hui::Badge::newBadge); }, 9},
        {&hui::props::kNotifierType, [] { return hui::Notifier().notifierType(hui::Notifier::countInText); }, 3},
        {&hui::props::kScale, [] { return hui::Progress().scale(hui::Progress::ratio); }, 0},
        {&hui::kPopoverClosePolicy,
         [] {
             // The policy is no chained setter, so the button is made first and passed to the
             // function; the result is then turned into a View by hand.
             hui::BasicButton b("b");
             return hui::View(hui::WithPopoverClosePolicy(b, hui::kPopoverClosesOnOutsidePress));
         },
         1},
    };
    hui::PrintOptions withLayout;
    // Codes such as typography do not appear in the plain printout, so the search below needs this
    // option.
    withLayout.layout = true;
    for (const Case& c : cases) {
        auto tree = hui::Mount(c.view());
        const std::string prop(c.key->Name());
        // The fallback of -1 is no expected number in the table. A property that was never stored
        // therefore fails even where the right value is 0, as for the toggle size.
        EXPECT_EQ(tree->Root()->PropOr(*c.key, -1), c.stored) << prop;
        const std::string printed = tree->Print(withLayout);
        // Looks for the name and number together anywhere in the output, so the check does not
        // depend on the order of properties. The whole printout goes into the failure message.
        EXPECT_NE(printed.find(prop + "=" + std::to_string(c.stored)), std::string::npos) << prop << "\n" << printed;
    }
}

}  // namespace
