/*
 * Checks the reduction of markup to the text a reader sees, first as a plain function over a table
 * of cases and then through a mounted text node. In the node the markup stays in the text
 * property, while reading, finding and printing use the reduced form.
 */
#include <gtest/gtest.h>

#include <hUI/html_text.h>
#include <hUI/hui.h>

#include <string>

namespace {

struct HtmlCase {
    const char* name;
    std::string markup;
    std::string visible;
};

class VisibleTextOfHtml : public ::testing::TestWithParam<HtmlCase> {};

// The function has to be qualified, because the fixture class has the same name and would be found
// first.
TEST_P(VisibleTextOfHtml, ShowsWhatAReaderSees) { EXPECT_EQ(hui::VisibleTextOfHtml(GetParam().markup), GetParam().visible); }

// Entities are decoded in one pass, so "&amp;amp;" gives "&amp;" and not "&". The refused numbers
// are zero, a surrogate, and 1114112, which is one past the last Unicode code point 0x10FFFF. The
// case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Markup, VisibleTextOfHtml,
    ::testing::Values(
        HtmlCase{"PlainText", "audio and video", "audio and video"},
        HtmlCase{"InlineTagsDropped", "The meeting was archived: <b>audio</b> and <I>chat</I>.",
                 "The meeting was archived: audio and chat."},
        HtmlCase{"BlockTagsSeparateWords", "<p>Line one</p><p>Line&nbsp;two</p><br/>end", "Line one Line two end"},
        HtmlCase{"AttributesWithQuotesDropped", "<a href='terms.html' target=\"_blank\">Terms</a> apply", "Terms apply"},
        HtmlCase{"EntitiesDecodedOnce", "Tom &amp;amp; Jerry &lt;b&gt; &quot;x&quot; &#39;y&apos;",
                 "Tom &amp; Jerry <b> \"x\" 'y'"},
        HtmlCase{"NumericEntities", "&#233;t&#xE9; &#x1F600;", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80"},
        HtmlCase{"BadEntitiesStayText", "&#0; &#xD800; &#1114112; &#12 &unknown; & alone",
                 "&#0; &#xD800; &#1114112; &#12 &unknown; & alone"},
        HtmlCase{"LessThanThatStartsNoTag", "1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        HtmlCase{"UnclosedTagIsText", "a <b never closes", "a <b never closes"},
        HtmlCase{"OnlyTags", "<div><span></span></div>", ""},
        HtmlCase{"CommentsDropped", "x<!-- note -->y", "xy"}),
    [](const ::testing::TestParamInfo<HtmlCase>& info) { return std::string(info.param.name); });

TEST(TextAsHtml, NodeKeepsMarkupAndFindsAndPrintsVisibleText) {
    hui::State<bool> asHtml{true};
    auto tree = hui::Mount(hui::Text(std::string("<b>Hello</b> &amp; bye")).html(asHtml).id("t"));
    hui::Node* node = tree->FindById("t");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Get(hui::props::kText), "<b>Hello</b> &amp; bye");
    EXPECT_EQ(node->Text(), "Hello & bye");
    EXPECT_EQ(tree->FindByText("Hello & bye"), node);
    // The tree is added to the message because a failed search alone would not show what was
    // printed.
    EXPECT_NE(tree->Print().find("\"Hello & bye\""), std::string::npos) << tree->Print();

    // The property is bindable: as plain text the markup shows as written.
    asHtml = false;
    EXPECT_EQ(node->Text(), "<b>Hello</b> &amp; bye");
}

}  // namespace
