/*
 * Feeds failing checks and refused input through the library and reads back what arrives at a
 * handler, a sink and the log. The check tests pass a counter by reference into the macro's
 * arguments, which shows which of them were evaluated. The refusal tests share a fixture whose
 * sink keeps each record, so a test can compare the record with the log line written for the same
 * report.
 */
#include <vekbase/check.h>
#include <vekbase/logging.h>
#include <vekbase/refused_input.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Checks off (NDEBUG) are tested by check_off_test.cpp, a program of its own.
#if HUI_DCHECK_IS_ON
int Counted(int& evaluations, int value) {
    ++evaluations;
    return value;
}

std::string Message(int& evaluations) {
    ++evaluations;
    return "message";
}

TEST(DcheckTest, AFailedCheckReachesTheHandlerWithItsPlaceAndIsLogged) {
    logging::CapturedLogs logs;
    logging::CapturedDchecks checks;
    int evaluations = 0;
    HUI_DCHECK(Counted(evaluations, 1) == 1, Message(evaluations));
    EXPECT_EQ(evaluations, 1) << "a passing check builds no message";
    HUI_DCHECK(Counted(evaluations, 2) == 1, "two is not one");
    const auto failures = checks.Failures();
    ASSERT_EQ(failures.size(), 1u);
    // The condition arrives as source text, so renaming Counted or its arguments changes this
    // string and the log line below.
    EXPECT_EQ(failures[0].condition, "Counted(evaluations, 2) == 1");
    EXPECT_EQ(failures[0].message, "two is not one");
    EXPECT_THAT(failures[0].file, HasSubstr("check_refusal_test.cpp"));
    EXPECT_GT(failures[0].line, 0);
    EXPECT_TRUE(logs.Contains("check failed: Counted(evaluations, 2) == 1: two is not one"));
}

TEST(DcheckTest, CapturingEndsWithItsScope) {
    logging::CapturedDchecks outer;
    {
        logging::CapturedDchecks inner;
        HUI_DCHECK(false, "inner");
        EXPECT_THAT(inner.Messages(), ElementsAre("inner"));
    }
    HUI_DCHECK(false, "outer");
    // The exact match also shows that "inner" did not reach the outer capture.
    EXPECT_THAT(outer.Messages(), ElementsAre("outer"));
}

TEST(DcheckDeathTest, WithoutAHandlerAFailedCheckAborts) {
    // In this style the death test runs the program anew for the dying statement instead of only
    // forking, which matters once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(HUI_DCHECK(1 + 1 == 3, "arithmetic broke"), "check failed: 1 \\+ 1 == 3: arithmetic broke");
}
#endif

class RefusedInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        logging::SetTraceLogEnabled(true);
        logging::SetMinLogLevel(logging::LOG_INFO);
        // The sink holds this, so TearDown must swap it out before the fixture is destroyed.
        previous_ = logging::SetRefusedInputSink([this](const logging::RefusedInput& r) { records_.push_back(r); });
    }
    void TearDown() override { logging::SetRefusedInputSink(std::move(previous_)); }

    std::vector<logging::RefusedInput> records_;
    logging::RefusedInputSink previous_;
};

TEST_F(RefusedInputTest, OneEscapedLineAndTheRecordAsReported) {
    logging::CapturedLogs logs;
    logging::ReportRefusedInput("peer", "key \"a\nb\" is not a number");
    EXPECT_THAT(records_, ElementsAre(logging::RefusedInput{"peer", "key \"a\nb\" is not a number"}));
    // The record keeps the raw newline, while the log shows it as \x0a and so stays on one line.
    EXPECT_THAT(logs.Texts(), ElementsAre("[RefusedInput] peer: key \"a\\x0ab\" is not a number"));
}

TEST_F(RefusedInputTest, LongTextsAreCut) {
    logging::ReportRefusedInput(std::string(2000, 's'), std::string(2000, 'r'));
    ASSERT_EQ(records_.size(), 1u);
    // This holds only while the limit is at most the 2000 characters passed in.
    EXPECT_EQ(records_[0].source.size(), logging::kMaxRefusalText);
    EXPECT_EQ(records_[0].reason.size(), logging::kMaxRefusalText);
}

TEST_F(RefusedInputTest, WithoutASinkOnlyTheLogLineIsWritten) {
    // The returned sink is dropped because previous_ already holds the one to restore.
    logging::SetRefusedInputSink({});
    logging::CapturedLogs logs;
    logging::ReportRefusedInput("page", "too big");
    EXPECT_THAT(records_, IsEmpty());
    EXPECT_TRUE(logs.Contains("[RefusedInput] page: too big"));
}

}  // namespace
