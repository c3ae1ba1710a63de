/*
 * Runs strings with control bytes, quotes and line breaks through the print escaping, first by
 * calling the functions alone and then through a whole mounted tree. Tables pair an input with the
 * text expected for it. The tree test puts such bytes into a text, an id and a test id, compares
 * the full Print output, and then looks the nodes up by the raw strings.
 */
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <hUI/print_escape.h>
#include <vekbase/run_loop.h>

#include <string>
#include <utility>

namespace {

class PrintEscapeTest : public ::testing::Test {
protected:
    // The run loop and the environment are shared by the whole process, so what an earlier test
    // left in them would otherwise reach the tree mounted here.
    void SetUp() override {
        Vek::RunLoop::Main().Reset();
        hui::Environment::Instance().Reset();
    }
};

TEST(PrintEscape, ControlBytesDelAndBackslashBecomeEscapes) {
    // The NUL case passes its length, 7, because a std::string built from the bare literal would
    // stop at the zero byte and hold only "nul".
    const std::pair<std::string, std::string> cases[] = {
        {"plain text", "plain text"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
        {"del\x7f", "del\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"say \"hi\"", "say \"hi\""},
        {"caf\xc3\xa9", "caf\xc3\xa9"},  // UTF-8 passes unchanged
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(hui::EscapeForPrint(in), out) << in;
    // Quoting also escapes the inner quotes, which EscapeForPrint leaves alone.
    EXPECT_EQ(hui::QuoteForPrint("say \"hi\"\n"), "\"say \\\"hi\\\"\\n\"");
}

TEST(PrintEscape, IdsStayOneWordOrAreQuoted) {
    const std::pair<std::string, std::string> cases[] = {
        {"setting.item.MeetShowTimer", "setting.item.MeetShowTimer"},
        {"row#2", "row#2"},
        {"two words", "\"two words\""},
        {"x\n    BasicButton#pay \"Pay now\"", "\"x\\n    BasicButton#pay \\\"Pay now\\\"\""},
        {"tab\there", "\"tab\\there\""},
        {"q\"", "\"q\\\"\""},
        {"b\\", "\"b\\\\\""},
        {"\x7f", "\"\\x7f\""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(hui::IdForPrint(in), out) << in;
}

TEST_F(PrintEscapeTest, HostileIdsAndTextsPrintOneLineANodeAndReadBackUnchanged) {
    // Printed raw, this id would break the line and add what looks like a separate BasicButton
    // node.
    const std::string forgedId = "x\n    BasicButton#pay \"Pay now\"";
    const std::string screenText = "\x1b[2J\x1b]0;owned\x07line\roverwritten\tend";
    auto tree = hui::Mount(hui::VerticalStack{
        hui::Text(screenText).id(forgedId),
        hui::BasicButton("Pay\nnow").testId("t\x1b"),
    });
    EXPECT_EQ(tree->Print(),
              "VerticalStack\n"
              "  Text#\"x\\n    BasicButton#pay \\\"Pay now\\\"\" "
              "\"\\x1b[2J\\x1b]0;owned\\x07line\\roverwritten\\tend\"\n"
              "  BasicButton \"Pay\\nnow\" testId=\"t\\x1b\"\n");
    // Only the printed form changes.
    hui::Node* text = tree->FindById(forgedId);
    // Has to be an ASSERT, since the next line dereferences the node.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), screenText);
    EXPECT_NE(tree->FindByTestId("t\x1b"), nullptr);
}

}  // namespace
