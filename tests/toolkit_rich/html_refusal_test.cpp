// What the HTML subset refuses is reported, once per reading of the segments;
// finding and printing, which read the visible text, report nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hUI/html_text.h>
#include <vekbase/refused_input.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The sink is installed through a free function and not passed to the parser, so each test puts
// its own recorder in place and hands back the one it displaced.
class HtmlRefusalTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = logging::SetRefusedInputSink([this](const logging::RefusedInput& r) { records_.push_back(r); });
    }
    // The installed lambda captures this fixture, so it has to be replaced before the fixture and
    // its records_ are destroyed.
    void TearDown() override { logging::SetRefusedInputSink(std::move(previous_)); }

    std::vector<logging::RefusedInput> records_;
    logging::RefusedInputSink previous_;
};

TEST_F(HtmlRefusalTest, EachRefusalSaysWhy) {
    const struct {
        std::string html;
        std::vector<logging::RefusedInput> records;
    } cases[] = {
        {"<a href=\"https://h.example\">ok</a> <b>b</b>", {}},
        {"<a href=\"javascript:alert(1)\">run</a>",
         {{"html text", "link target \"javascript:alert(1)\" is not a web address; shown as text"}}},
        {std::string(hui::kMaxHtmlTextBytes + 1, 'x'),
         {{"html text", "markup exceeds the maximum size; shown as plain text"}}},
    };
    for (const auto& c : cases) {
        // Without this a row would also compare the records of the rows before it.
        records_.clear();
        hui::ParseHtmlText(c.html);
        // The message is cut to 40 bytes because the last row's input is one byte over the size
        // limit.
        EXPECT_EQ(records_, c.records) << c.html.substr(0, 40);
    }
}

TEST_F(HtmlRefusalTest, VisibleTextReportsNothing) {
    EXPECT_EQ(hui::PlainTextOfHtml("<a href=\"file:///x\">f</a>"), "f");
    EXPECT_THAT(records_, IsEmpty());
}

}  // namespace
