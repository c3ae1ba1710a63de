/*
 * Checks when a log line is written and where it goes, then how the string class handles null,
 * embedded zeros and mixed operands. Switches, minimum level and sink are process-wide: the
 * fixture resets the first two around each test, while sinks are put back by scoped captures or by
 * hand. Streamed text can go through a counting helper, which reveals whether a suppressed line
 * still evaluated its operands. The string tests use only local objects and need no fixture.
 */
#include <vekbase/logging.h>
#include <vekbase/run_loop.h>
#include <vekbase/vek_string.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LoggingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vek::RunLoop::Main().Reset();
        Restore();
    }
    void TearDown() override { Restore(); }
    static void Restore() {
        logging::SetTraceLogEnabled(true);
        logging::SetClientLogEnabled(true);
        logging::SetMinLogLevel(logging::LOG_INFO);
    }

    // Counts evaluations of a streamed expression.
    std::string Touch(const char* text) {
        ++evaluated;
        return text;
    }
    int evaluated = 0;
};

TEST_F(LoggingTest, GuardDecidesWhetherTheLineIsWrittenAndEvaluated) {
    struct Case {
        bool trace;
        int minLevel;
        int severity;
        bool written;
    };
    // The rows put the severity above, at and below the minimum, and a severity equal to the
    // minimum is written. In the last row the trace switch suppresses even an error.
    const Case cases[] = {
        {true, logging::LOG_INFO, logging::LOG_INFO, true},
        {true, logging::LOG_WARNING, logging::LOG_ERROR, true},
        {true, logging::LOG_WARNING, logging::LOG_WARNING, true},
        {true, logging::LOG_WARNING, logging::LOG_INFO, false},
        {false, logging::LOG_INFO, logging::LOG_ERROR, false},
    };
    for (const Case& c : cases) {
        logging::SetTraceLogEnabled(c.trace);
        logging::SetMinLogLevel(c.minLevel);
        logging::CapturedLogs logs;
        // One fixture object serves all rows, so the count has to restart for each.
        evaluated = 0;
        HUI_LOG(c.severity) << Touch("line ") << 7;
        SCOPED_TRACE(::testing::Message() << "trace " << c.trace << " min " << c.minLevel
                                          << " severity " << c.severity);
        EXPECT_EQ(evaluated, c.written ? 1 : 0);
        if (c.written) {
            EXPECT_THAT(logs.Texts(), ElementsAre("line 7"));
        } else {
            EXPECT_THAT(logs.Texts(), IsEmpty());
        }
    }
}

TEST_F(LoggingTest, ClientLogFollowsItsOwnSwitch) {
    // With trace logging off throughout, the first line shows that the client log does not depend
    // on it.
    logging::SetTraceLogEnabled(false);
    logging::CapturedLogs logs;
    HUI_CLIENT_LOG(logging::LOG_INFO) << Touch("client on");
    logging::SetClientLogEnabled(false);
    HUI_CLIENT_LOG(logging::LOG_INFO) << Touch("client off");
    EXPECT_THAT(logs.Texts(), ElementsAre("client on"));
    // Only "client on" was counted, so the suppressed line did not build its text.
    EXPECT_EQ(evaluated, 1);
}

TEST_F(LoggingTest, UnbracedIfElseBindsToTheCallersIf) {
    logging::CapturedLogs logs;
    // Braces around the branches would defeat this test: a macro that expanded to a bare if could
    // then no longer capture the else.
    for (bool flag : {true, false}) {
        if (flag)
            HUI_LOG(logging::LOG_INFO) << "then";
        else
            HUI_LOG(logging::LOG_INFO) << "else";
    }
    EXPECT_THAT(logs.Texts(), ElementsAre("then", "else"));
}

TEST_F(LoggingTest, SinkReceivesFileLineAndSeverity) {
    std::vector<logging::LogRecord> records;
    logging::LogSink previous =
        logging::SetLogSink([&records](const logging::LogRecord& r) { records.push_back(r); });
    // Names the line of the log statement directly below, so the two must stay adjacent.
    const int line = __LINE__ + 1;
    HUI_LOG(logging::LOG_ERROR) << "boom";
    // Restored before the assertions, because a failing ASSERT returns at once and would leave a
    // sink that refers to the dead local vector.
    logging::SetLogSink(std::move(previous));

    ASSERT_EQ(records.size(), 1u);
    EXPECT_THAT(records[0].file, ::testing::EndsWith("logging_string_test.cpp"));
    EXPECT_EQ(records[0].line, line);
    EXPECT_EQ(records[0].severity, logging::LOG_ERROR);
    EXPECT_EQ(records[0].text, "boom");
}

TEST_F(LoggingTest, NestedCapturesRestoreThePreviousSink) {
    logging::CapturedLogs outer;
    {
        logging::CapturedLogs inner;
        HUI_LOG(logging::LOG_INFO) << "to inner";
        // Contains matches part of a text, here "inner" within "to inner".
        EXPECT_TRUE(inner.Contains("inner"));
        EXPECT_FALSE(inner.Contains("outer"));
    }
    HUI_LOG(logging::LOG_INFO) << "to outer";
    EXPECT_THAT(outer.Texts(), ElementsAre("to outer"));
}

TEST(CStringTest, ConstructionAndAccess) {
    Vek::CStringA empty;
    // The cast gives the null pointer the type const char*, so overload resolution has a definite
    // match.
    Vek::CStringA fromNull(static_cast<const char*>(nullptr));
    for (const Vek::CStringA* s : {&empty, &fromNull}) {
        // Callers may pass the result to C functions without a null check, even for an empty
        // string.
        ASSERT_NE(s->GetString(), nullptr);
        EXPECT_STREQ(s->GetString(), "");
        EXPECT_TRUE(s->IsEmpty());
        EXPECT_EQ(s->GetLength(), 0u);
    }

    const char raw[] = {'a', '\0', 'b', 'c'};
    // The array has no terminator, so the length must be passed; the zero at index 1 counts as a
    // character and does not end the string.
    Vek::CStringA withNul(raw, sizeof raw);
    EXPECT_EQ(withNul.GetLength(), 4u);
    EXPECT_EQ(withNul.str(), std::string(raw, sizeof raw));
    // The length of 5 is ignored when the pointer is null.
    EXPECT_TRUE(Vek::CStringA(nullptr, 5).IsEmpty());

    Vek::CStringA s(std::string("hello"));
    EXPECT_EQ(s.GetLength(), 5u);
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CStringTest, ComparisonConcatenationAndConversion) {
    Vek::CStringA a("abc");
    EXPECT_TRUE(a == "abc");
    EXPECT_TRUE("abc" == a);
    EXPECT_TRUE(a != "abd");
    EXPECT_TRUE(a < "abd");
    EXPECT_TRUE(a < Vek::CStringA("b"));
    EXPECT_FALSE(Vek::CStringA("b") < a);
    // In comparisons a null pointer counts as an empty string: equal to an empty one, unequal to
    // "abc".
    EXPECT_TRUE(Vek::CStringA() == static_cast<const char*>(nullptr));
    EXPECT_TRUE(a != static_cast<const char*>(nullptr));

    Vek::CStringA b = a + "-" + Vek::CStringA("def");
    EXPECT_EQ(b, Vek::CStringA("abc-def"));
    // Appending null adds nothing, so the "!" follows directly after "abc-def".
    b += static_cast<const char*>(nullptr);
    b += Vek::CStringA("!");
    EXPECT_EQ(Vek::ToStd(b), "abc-def!");
    EXPECT_EQ(Vek::FromStd("xyz"), "xyz");
    EXPECT_EQ("pre" + a, "preabc");
}

}  // namespace
