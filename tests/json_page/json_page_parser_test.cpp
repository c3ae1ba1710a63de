/*
 * Tests ParsePage, which turns the JSON text of a page into a PageSpec tree or refuses it with one
 * message. Small builders put together JSON text, ParseError and ExpectParses run the parser and
 * check the outcome, and a table pairs broken pages with their exact messages. The tests after it
 * cover the limits on bytes, depth, nodes and string length from both sides, then accepted values,
 * the filled tree and the handling of output pointers. Messages name the failing node by its path
 * from "root", and a refused page is also recorded on the fake host.
 */
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <hUIModule/json_page/json_page_format.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using json_page::PageSpec;
using json_page::ParsePage;

// Splices root in as raw JSON without checking or quoting it, so a test can pass something that is
// no object: Page("[]") gives {"schemaVersion":1,"root":[]}.
std::string Page(const std::string& root) { return R"({"schemaVersion":1,"root":)" + root + "}"; }

// The text goes between the quotes as it is, so a quote or backslash in it must already be escaped
// for JSON.
std::string Text(const std::string& text = "t") { return R"({"type":"text","text":")" + text + R"("})"; }

// Joins the children as raw JSON with commas between them. They need not be nodes: "7" makes a
// child that is a number, which the shape tests rely on. An empty list gives "children":[].
std::string Stack(const std::vector<std::string>& children, const std::string& type = "vertical_stack") {
    std::string out = R"({"type":")" + type + R"(","children":[)";
    for (std::size_t i = 0; i < children.size(); ++i) out += (i ? "," : "") + children[i];
    return out + "]}";
}

// A chain of stacks with a text at the given depth (the root is depth 1).
std::string Nested(int depth, const std::string& leaf = Text()) {
    // Wraps the leaf from the inside out, once for each level above it. For depth 33 the loop runs
    // from 32 down to 1 and puts 32 stacks around the leaf; for depth 1 it does not run, and the
    // leaf itself is the root.
    std::string node = leaf;
    for (int d = depth - 1; d >= 1; --d) node = Stack({node});
    return node;
}

// The path the parser reports for the leaf made by Nested at the same depth. Depth 1 is "root" and
// depth 3 is "root.children[0].children[0]", always the first child because Nested gives each
// stack just one.
std::string ChildPath(int depth) {
    std::string path = "root";
    for (int d = 2; d <= depth; ++d) path += ".children[0]";
    return path;
}

// Expects a refusal and returns its message. The preset text would come back if the parser failed
// without writing one, and so match no expected message. Only the first 200 bytes of the input are
// printed, as some inputs are over 64 KB.
std::string ParseError(const std::string& json) {
    PageSpec page;
    std::string error = "untouched";
    EXPECT_FALSE(ParsePage(json, &page, &error)) << json.substr(0, 200);
    return error;
}

// Expects success. The error string starts out filled because the parser must clear it on success,
// not merely leave it alone. The page is handed on only when the caller asks for it.
void ExpectParses(const std::string& json, PageSpec* out = nullptr) {
    PageSpec page;
    std::string error = "stale";
    EXPECT_TRUE(ParsePage(json, &page, &error)) << error << " for " << json.substr(0, 200);
    EXPECT_EQ(error, "");
    if (out) *out = page;
}

struct ErrorCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::string json;
    // Compared in full, so the wording and the path are both part of what the table fixes.
    std::string message;
};

class JsonPageParseErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(JsonPageParseErrors, GivesItsMessage) {
    fake_host::FakeHost host;
    EXPECT_EQ(ParseError(GetParam().json), GetParam().message);
}

// A valid button, used as the good first child in front of a bad one, so that the reported index
// must be 1.
const std::string kButton = R"({"type":"button","text":"Go","action":"go"})";

// Many rows hold two faults to fix which check comes first. A bad id beside the unknown member
// 'zzz' is reported for the id, but a bad padding beside 'zzz' for the member: type and id are
// tested before the member names, padding after them. Unknown members are taken in byte order, so
// 'Z' (0x5A) is named before 'a' (0x61) and 'b', wherever they stand in the text. The type of 4097
// bytes is one over the string limit, and 4096.5 lies just above the largest padding.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonPageParseErrors,
    ::testing::Values(
        ErrorCase{"Empty", "", "JSON is empty"},
        ErrorCase{"TopLevelArray", "[1]", "invalid JSON page"},
        ErrorCase{"Truncated", "{", "invalid JSON page"},
        ErrorCase{"TopLevelNumber", "42", "invalid JSON page"},
        // Deeper than the JSON reader's own nesting limit; it must not escape as a throw.
        ErrorCase{"ReaderNestingLimit", std::string(5000, '[') + std::string(5000, ']'), "invalid JSON page"},
        // Nothing is skipped: a repeated key or text after the value would make
        // the page run other than it reads.
        ErrorCase{"DuplicateTopKey", R"({"schemaVersion":1,"root":)" + Text() + R"(,"root":)" + Text("x") + "}",
                  "invalid JSON page"},
        ErrorCase{"DuplicateKeyDeepInChildren",
                  Page(Stack({Text(), Stack({R"({"type":"button","text":"Cancel","action":"cancel",)"
                                             R"("action":"delete_account"})"})})),
                  "invalid JSON page"},
        // A repeated key outranks every rule of the format, and is found
        // however the key is written.
        ErrorCase{"DuplicateKeyInAFailingNode", Page(R"({"type":"text","zzz":1,"zzz":2})"), "invalid JSON page"},
        ErrorCase{"DuplicateKeyBelowAnUnknownField",
                  Page(R"({"type":"text","text":"a","zzz":{"k":1,"k":2}})"), "invalid JSON page"},
        ErrorCase{"DuplicateKeyEscaped", Page(R"({"type":"text","text":"a","\u0074ext":"b"})"),
                  "invalid JSON page"},
        ErrorCase{"TrailingGarbage", Page(Text()) + " garbage {{{", "invalid JSON page"},
        ErrorCase{"TrailingSecondValue", Page(Text()) + Page(Text()), "invalid JSON page"},
        ErrorCase{"ExtraTopMemberBeforeVersion", R"({"x":1,"schemaVersion":2,"root":{}})",
                  "page has unsupported field 'x'"},
        ErrorCase{"VersionTwo", R"({"schemaVersion":2,"root":)" + Text() + "}", "schemaVersion must be 1"},
        ErrorCase{"VersionString", R"({"schemaVersion":"1","root":)" + Text() + "}", "schemaVersion must be 1"},
        ErrorCase{"VersionFraction", R"({"schemaVersion":1.5,"root":)" + Text() + "}", "schemaVersion must be 1"},
        ErrorCase{"VersionBool", R"({"schemaVersion":true,"root":)" + Text() + "}", "schemaVersion must be 1"},
        ErrorCase{"VersionMissing", R"({"root":)" + Text() + "}", "schemaVersion must be 1"},
        ErrorCase{"RootMissing", R"({"schemaVersion":1})", "page is missing required field 'root'"},
        ErrorCase{"RootNotObject", Page("[]"), "root must be an object"},
        ErrorCase{"TypeMissing", Page(R"({"id":5})"), "root is missing required field 'type'"},
        ErrorCase{"TypeNotString", Page(R"({"type":5})"), "root.type must be a string"},
        ErrorCase{"TypeUnknown", Page(R"({"type":"grid"})"), "root.type is unsupported"},
        ErrorCase{"TypeTooLong", Page(R"({"type":")" + std::string(4097, 'x') + R"("})"),
                  "root.type exceeds the maximum length"},
        ErrorCase{"IdNotStringBeforeMemberTest", Page(R"({"type":"text","id":1,"zzz":1})"),
                  "root.id must be a string"},
        ErrorCase{"MemberTestBeforePadding", Page(R"({"type":"text","padding":"x","zzz":1})"),
                  "root has unsupported field 'zzz'"},
        ErrorCase{"MembersInByteOrder", Page(R"({"type":"text","text":"a","b":1,"Z":1,"a":1})"),
                  "root has unsupported field 'Z'"},
        ErrorCase{"SpacingOnText", Page(R"({"type":"text","text":"a","spacing":1})"),
                  "root has unsupported field 'spacing'"},
        ErrorCase{"TextOnDivider", Page(R"({"type":"divider","text":"a"})"), "root has unsupported field 'text'"},
        ErrorCase{"ColorOnButton", Page(R"({"type":"button","text":"a","action":"b","color":"c"})"),
                  "root has unsupported field 'color'"},
        ErrorCase{"StyleOnStack", Page(R"({"type":"vertical_stack","children":[],"style":"primary"})"),
                  "root has unsupported field 'style'"},
        ErrorCase{"TextMissing", Page(R"({"type":"text"})"), "root is missing required field 'text'"},
        ErrorCase{"TextNotString", Page(R"({"type":"text","text":1})"), "root.text must be a string"},
        ErrorCase{"ColorNull", Page(R"({"type":"text","text":"a","color":null})"), "root.color must be a string"},
        ErrorCase{"BackgroundNumber", Page(R"({"type":"divider","background":3})"),
                  "root.background must be a string"},
        ErrorCase{"ActionMissing", Page(R"({"type":"button","text":"a"})"), "root is missing required field 'action'"},
        ErrorCase{"ButtonTextMissing", Page(R"({"type":"button","action":"a"})"),
                  "root is missing required field 'text'"},
        ErrorCase{"StyleNotString", Page(R"({"type":"button","text":"a","action":"b","style":1})"),
                  "root.style must be a string"},
        ErrorCase{"StyleUnknown", Page(R"({"type":"button","text":"a","action":"b","style":"danger_secondary"})"),
                  "root.style is unsupported"},
        ErrorCase{"ChildrenMissing", Page(R"({"type":"vertical_stack"})"), "root.children must be an array"},
        ErrorCase{"ChildrenObject", Page(R"({"type":"horizontal_stack","children":{}})"),
                  "root.children must be an array"},
        ErrorCase{"PaddingNegative", Page(R"({"type":"divider","padding":-1})"),
                  "root.padding is outside the supported range"},
        ErrorCase{"PaddingAboveMax", Page(R"({"type":"divider","padding":4096.5})"),
                  "root.padding is outside the supported range"},
        ErrorCase{"PaddingString", Page(R"({"type":"divider","padding":"4"})"), "root.padding must be a number"},
        ErrorCase{"PaddingBool", Page(R"({"type":"divider","padding":true})"), "root.padding must be a number"},
        ErrorCase{"SpacingNegative", Page(R"({"type":"vertical_stack","spacing":-0.001,"children":[]})"),
                  "root.spacing is outside the supported range"},
        ErrorCase{"SecondChildStyle",
                  Page(Stack({kButton, R"({"type":"button","text":"a","action":"b","style":"loud"})"})),
                  "root.children[1].style is unsupported"},
        ErrorCase{"NestedChildPath",
                  Page(Stack({Text(), Text(), Stack({R"({"type":"text"})"}, "horizontal_stack")})),
                  "root.children[2].children[0] is missing required field 'text'"},
        ErrorCase{"ChildNotObject", Page(Stack({Text(), "7"})), "root.children[1] must be an object"},
        // The first failing child ends the parse; later children are not looked at.
        ErrorCase{"FirstFailureWins", Page(Stack({R"({"type":"x"})", "7"})), "root.children[0].type is unsupported"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// The limit applies to the raw text, including white space outside the JSON value. One byte more
// must be refused, although the page in it is the same.
TEST(JsonPageParser, SizeLimitCountsBytes) {
    fake_host::FakeHost host;
    std::string page = Page(Text());
    // Fills the page with trailing spaces up to exactly the limit: the page takes 53 bytes, so
    // 65483 spaces are added. The assertion after it fixes the limit at 65536 and fails if the
    // constant is changed.
    std::string exact = page + std::string(json_page::kMaxPageBytes - page.size(), ' ');
    ASSERT_EQ(exact.size(), 65536u);
    ExpectParses(exact);
    EXPECT_EQ(ParseError(exact + " "), "JSON exceeds the maximum size");
    // The size test comes before the JSON is read at all.
    EXPECT_EQ(ParseError(std::string(65537, '{')), "JSON exceeds the maximum size");
}

// The root counts as depth 1, so 31 stacks around a text are accepted and 32 are not. The message
// gives the path of the first node that lies too deep.
TEST(JsonPageParser, NestingDepthLimit) {
    fake_host::FakeHost host;
    ExpectParses(Page(Nested(32)));
    EXPECT_EQ(ParseError(Page(Nested(33))), ChildPath(33) + " exceeds maximum nesting depth");
    // Depth is tested before the node's own shape.
    EXPECT_EQ(ParseError(Page(Nested(33, "7"))), ChildPath(33) + " exceeds maximum nesting depth");
    // At the deepest level still allowed the leaf is looked at as usual, so a number there fails
    // for its shape and not for its depth.
    EXPECT_EQ(ParseError(Page(Nested(32, "7"))), ChildPath(32) + " must be an object");
}

// The root counts as a node, so the limit of 256 leaves room for 255 children. With 256 children
// the page has 257 nodes and is refused, and the message names the page instead of a path.
TEST(JsonPageParser, NodeCountLimit) {
    fake_host::FakeHost host;
    std::vector<std::string> children(255, Text());
    ExpectParses(Page(Stack(children)));  // the root plus 255 children
    auto tooMany = children;
    tooMany.push_back(Text());
    EXPECT_EQ(ParseError(Page(Stack(tooMany))), "page exceeds maximum node count");
    // Only node objects count: a 257th element that is no object fails for its shape.
    auto withNumber = children;
    withNumber.push_back("7");
    // The count is already full with the root and 255 texts when the number at index 255 is
    // reached. The shape message shows that an element is tested for being an object before it is
    // counted.
    EXPECT_EQ(ParseError(Page(Stack(withNumber))), "root.children[255] must be an object");
}

// The limit of 4096 applies to the string after its escapes are resolved, in UTF-8 bytes. It
// counts neither characters nor the length of the JSON text.
TEST(JsonPageParser, StringLimitCountsUnescapedBytes) {
    fake_host::FakeHost host;
    struct Case {
        std::string escaped;  // JSON text of the string
        // True when the unescaped string has at most 4096 bytes. The fitting cases all have
        // exactly that many, which the size check below relies on.
        bool fits;
    };
    std::string e4096, e4097, nl4096, nl4097;
    // Each escape takes six characters in the JSON, so 2048 of them make 12288 characters of text
    // but only 4096 bytes of string. A parser that measured the escaped text would refuse it, and
    // one that counted characters would let e4097 pass.
    for (int i = 0; i < 2048; ++i) e4096 += "\\u00e9";  // two UTF-8 bytes each
    e4097 = e4096 + "a";
    // Here each escape is two characters long and stands for one byte, so 8192 characters of JSON
    // hold a string of 4096 bytes.
    for (int i = 0; i < 4096; ++i) nl4096 += "\\n";
    nl4097 = nl4096 + "\\n";
    const std::vector<Case> cases = {
        {std::string(4096, 'a'), true}, {std::string(4097, 'a'), false}, {e4096, true},
        {e4097, false},                 {nl4096, true},                  {nl4097, false},
    };
    for (const auto& c : cases) {
        const std::string json = Page(R"({"type":"button","text":"a","action":")" + c.escaped + R"("})");
        if (c.fits) {
            PageSpec page;
            ExpectParses(json, &page);
            // Shows that the string was stored whole and unescaped, not cut at the limit.
            EXPECT_EQ(page.root.action.size(), 4096u);
        } else {
            EXPECT_EQ(ParseError(json), "root.action exceeds the maximum length");
        }
    }
}

// Values at the very edge of what is allowed; the table holds their refused neighbours, such as
// version 1.5 and padding 4096.5.
TEST(JsonPageParser, AcceptedEdgeValues) {
    fake_host::FakeHost host;
    PageSpec page;
    // The version is compared as a number, so 1.0 passes as 1. A stack may have no children, but
    // the field itself must be present.
    ExpectParses(R"({"schemaVersion":1.0,"root":{"type":"vertical_stack","children":[]}})", &page);
    EXPECT_TRUE(page.root.children.empty());
    ExpectParses(Page(R"({"type":"divider","padding":4096})"), &page);
    EXPECT_EQ(page.root.padding, 4096.0f);
    ExpectParses(Page(R"({"type":"divider","padding":0.5})"), &page);
    EXPECT_EQ(page.root.padding, 0.5f);
    ExpectParses(Page(R"({"type":"divider","padding":-0.0})"), &page);
    EXPECT_EQ(page.root.padding, 0.0f);
    // Negative zero is not below zero and so passes the range test, but it must be stored as plain
    // zero. The comparison above cannot tell the two apart, because -0.0f == 0.0f is true; only
    // the sign bit can.
    EXPECT_FALSE(std::signbit(page.root.padding));
}

// Comments may stand before, inside and after the page, while any other text after the value is
// refused.
TEST(JsonPageParser, CommentsAreAccepted) {
    fake_host::FakeHost host;
    PageSpec page;
    // The line break after the first comment is needed: a // comment runs to the end of its line
    // and would otherwise take in the whole page.
    ExpectParses("// a stored page\n" + Page("/* the root */ " + Text("hi")) + " // trailing note\n", &page);
    EXPECT_EQ(page.root.text, "hi");
}

// Sets every field of the format at least once and reads each one back, so that a field parsed but
// not stored, or stored in the wrong place, is noticed.
TEST(JsonPageParser, FillsEveryField) {
    fake_host::FakeHost host;
    PageSpec page;
    ExpectParses(Page(R"({"type":"horizontal_stack","id":"row","padding":8,"background":"bg/one","spacing":4.5,
        "children":[
          {"type":"text","text":"Hello","color":"text/primary","id":"t"},
          {"type":"button","text":"Go","action":"act:go","style":"danger_primary"},
          {"type":"button","text":"Back","action":"act:back"},
          {"type":"divider","background":""}]})"),
                 &page);
    const auto& r = page.root;
    EXPECT_EQ(r.type, json_page::kHorizontalStack);
    EXPECT_EQ(r.id, "row");
    EXPECT_EQ(r.padding, 8.0f);
    EXPECT_EQ(r.background, "bg/one");
    EXPECT_EQ(r.spacing, 4.5f);
    // An assertion and not an expectation, since the lines below index the children and may not
    // run past the end.
    ASSERT_EQ(r.children.size(), 4u);
    EXPECT_EQ(r.children[0].type, json_page::kText);
    EXPECT_EQ(r.children[0].text, "Hello");
    EXPECT_EQ(r.children[0].color, "text/primary");
    EXPECT_EQ(r.children[1].type, json_page::kButton);
    EXPECT_EQ(r.children[1].action, "act:go");
    EXPECT_EQ(r.children[1].style, json_page::kDangerPrimary);
    // The second button gives no style, and a button without one is secondary.
    EXPECT_EQ(r.children[2].style, json_page::kSecondary);
    EXPECT_EQ(r.children[3].type, json_page::kDivider);
    // An empty background is accepted and stays empty; it does not count as a missing or wrong
    // value.
    EXPECT_TRUE(r.children[3].background.empty());
}

// A failed parse must leave the caller's page as it was, so a page already in use survives bad
// input. The error pointer may be null on failure and on success.
TEST(JsonPageParser, FailureLeavesOutputsAndNullErrorIsAllowed) {
    fake_host::FakeHost host;
    PageSpec page;
    // Gives the page known content first, so that a partial write by the failing parses below
    // would be seen.
    ExpectParses(Page(Text("kept")), &page);
    std::string error;
    // Dropping the first character removes the text node's opening brace, so the JSON itself is
    // broken.
    EXPECT_FALSE(ParsePage(Page(Text("x").substr(1)), &page, &error));
    EXPECT_EQ(error, "invalid JSON page");
    EXPECT_EQ(page.root.text, "kept");
    EXPECT_FALSE(ParsePage("", &page, nullptr));
    EXPECT_TRUE(ParsePage(Page(Text("new")), &page, nullptr));
    EXPECT_EQ(page.root.text, "new");
}

// The pages a and c differ only in a text at depth 3, one level below the root's children. A
// comparison that stopped at the children's own fields would call them equal.
TEST(JsonPageParser, EqualityIsDeep) {
    fake_host::FakeHost host;
    PageSpec a, b, c;
    ExpectParses(Page(Stack({Text("x"), Stack({Text("y")})})), &a);
    ExpectParses(Page(Stack({Text("x"), Stack({Text("y")})})), &b);
    ExpectParses(Page(Stack({Text("x"), Stack({Text("z")})})), &c);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace

namespace {

// Both output pointers are null here, so a page can be checked without keeping the result. The
// refusal must then still reach the host's record, with the same kind of message a caller would
// get.
TEST(JsonPageParser, ARefusedPageIsReportedWithItsReason) {
    fake_host::FakeHost host;
    // The raw string passes the two characters \n on to the JSON reader, which turns them into a
    // line break in the member's name.
    EXPECT_FALSE(ParsePage(R"({"schemaVersion":1,"root":{"type":"text","text":"t","x\n":1}})", nullptr, nullptr));
    // In this ordinary literal \n is a real line break, so the record must hold the name as
    // decoded and not as it was written in the page.
    EXPECT_EQ(host.RefusedInputs(),
              (std::vector<logging::RefusedInput>{{"json page", "root has unsupported field 'x\n'"}}));
    // Emptied so that the check below would catch a report made for the accepted page.
    host.ClearRefusedInputs();
    EXPECT_TRUE(ParsePage(Page(Text()), nullptr, nullptr));
    EXPECT_TRUE(host.RefusedInputs().empty()) << "an accepted page reports nothing";
}

}  // namespace
