// HUI_DCHECK as a release build compiles it: this program is built with
// NDEBUG (tests/platform_base/CMakeLists.txt), the rest of the suite without.
#include <vekbase/check.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

static_assert(!HUI_DCHECK_IS_ON, "this program tests the checks compiled out");

namespace {

TEST(DcheckTest, OffTheConditionAndMessageAreNotEvaluated) {
    logging::CapturedDchecks checks;
    int evaluations = 0;
    auto counted = [&evaluations](int value) {
        ++evaluations;
        return value;
    };
    auto message = [&evaluations] {
        ++evaluations;
        return std::string("message");
    };
    HUI_DCHECK(counted(2) == 1, message());
    EXPECT_EQ(evaluations, 0);
    EXPECT_THAT(checks.Failures(), ::testing::IsEmpty());
}

}  // namespace
