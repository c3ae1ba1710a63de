// percentWidth and percentHeight take a fraction of the parent: a value
// outside 0..1 is clamped into it and logged, never passed on.
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <vekbase/logging.h>
#include <vekbase/run_loop.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Sets fractions on mounted stacks and reads back what the root node keeps and what the log says,
// first with fixed values for both properties, then with a width bound to a state. Log capture
// starts before the value is applied, so a clamp can't slip by unseen. Resetting the run loop and
// the environment first, and closing windows last, keeps the tests apart.
class LayoutFractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vek::RunLoop::Main().Reset();
        hui::Environment::Instance().Reset();
    }
    void TearDown() override { hui::HUIWindow::CloseAll(); }
};

TEST_F(LayoutFractionTest, AValueOutsideTheScaleIsClampedWithALogLine) {
    struct Case {
        float given;
        float kept;
        bool logged;
    };
    // Both ends of the range pass silently; 1.01 drops to 1 and -0.25 rises to 0. NaN, which
    // compares neither below 0 nor above 1, must come out as 1.
    const std::vector<Case> cases = {
        {hui::kFullWidth, 1.f, false},
        {0.5f, 0.5f, false},
        {0.f, 0.f, false},
        {100.f, 1.f, true},  // "full" on the percent scale
        {1.01f, 1.f, true},
        {-0.25f, 0.f, true},
        {std::numeric_limits<float>::quiet_NaN(), 1.f, true},
    };
    for (const Case& c : cases) {
        for (const hui::Prop<float>* key : {&hui::props::kPercentWidth, &hui::props::kPercentHeight}) {
            const std::string prop(key->Name());
            logging::CapturedLogs logs;
            hui::View view = key == &hui::props::kPercentWidth ? hui::VerticalStack{}.percentWidth(c.given)
                                                               : hui::VerticalStack{}.percentHeight(c.given);
            auto tree = hui::Mount(view);
            // The fallback of -1 lies outside the range, so a property that was never set can't
            // pass for one kept at 0.
            EXPECT_EQ(tree->Root()->PropOr(*key, -1.f), c.kept) << prop << " " << c.given;
            EXPECT_EQ(logs.Contains(std::string(prop) + " "), c.logged) << prop << " " << c.given;
            EXPECT_EQ(logs.Contains("clamped to"), c.logged) << prop << " " << c.given;
        }
    }
}

TEST_F(LayoutFractionTest, ABoundValueIsClampedEachTimeItChanges) {
    hui::State<float> share(0.5f);
    logging::CapturedLogs logs;
    auto tree = hui::Mount(hui::HorizontalStack{}.percentWidth(share));
    EXPECT_EQ(tree->Root()->PropOr(hui::props::kPercentWidth, -1.f), 0.5f);
    EXPECT_FALSE(logs.Contains("percentWidth"));

    share = 100.f;
    EXPECT_EQ(tree->Root()->PropOr(hui::props::kPercentWidth, -1.f), 1.f);
    EXPECT_TRUE(logs.Contains("percentWidth 100 is outside 0..1"));

    // Back in range, 0.25 comes through unchanged: the earlier clamp to 1 doesn't stick.
    share = 0.25f;
    EXPECT_EQ(tree->Root()->PropOr(hui::props::kPercentWidth, -1.f), 0.25f);
}

}  // namespace
