/*
 * Checks how markup becomes a list of styled segments, how text is escaped so that it survives
 * that parsing, and how a mounted text control uses the result. The parser tests compare whole
 * segment lists, so a wrong split between segments fails as surely as wrong text. The last test
 * goes through a mounted tree, where a bound flag decides whether the same string is read as
 * markup or shown as written.
 */
#include <gtest/gtest.h>

#include <hUI/controls.h>
#include <hUI/html_text.h>
#include <hUI/mount.h>

namespace {

using hui::HtmlSegment;
using Segments = std::vector<HtmlSegment>;

HtmlSegment Plain(std::string t, bool bold = false) { return HtmlSegment{std::move(t), bold, false, {}}; }
HtmlSegment LinkTo(std::string t, std::string href) { return HtmlSegment{std::move(t), false, true, std::move(href)}; }

// Neighbouring text of the same style ends up in one segment: the refused file link and the anchor
// without an address give "f" and "none", expected as a single "fnone". Dropping a tag does not
// drop its content, so the script row keeps its x.
TEST(HtmlText, SafeSubsetAsSegments) {
    const struct {
        const char* html;
        Segments segments;
    } cases[] = {
        {"plain", {Plain("plain")}},
        {"a<br>b<BR/>c", {Plain("a\nb\nc")}},
        {"x <b>bold</b> <strong>too</strong>", {Plain("x "), Plain("bold", true), Plain(" "), Plain("too", true)}},
        {"&amp;&lt;&gt;&quot;&apos;&#65;&#x42;", {Plain("&<>\"'AB")}},
        {"&unknown; & &#xZZ;", {Plain("&unknown; & &#xZZ;")}},
        {"see <a href=\"https://h.example/x?a=1&amp;b=2\">docs</a>.",
         {Plain("see "), LinkTo("docs", "https://h.example/x?a=1&b=2"), Plain(".")}},
        {"<a href='HTTP://h.example'>up</a>", {LinkTo("up", "HTTP://h.example")}},
        // Only web links stay links; their text stays as plain text.
        {"<a href=\"javascript:alert(1)\">run</a>", {Plain("run")}},
        {"<a href=\"file:///etc/passwd\">f</a><a>none</a>", {Plain("fnone")}},
        {"<script>x</script><img src=y>z", {Plain("xz")}},
        {"1 < 2", {Plain("1 < 2")}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(hui::ParseHtmlText(c.html), c.segments) << c.html;
    EXPECT_EQ(hui::PlainTextOfHtml("a<br><b>b</b>&amp;"), "a\nb&");
}

TEST(HtmlText, AnAddressWithAControlByteIsNoLink) {
    // The href is a std::string so that it can hold a NUL. That row passes the length 19, which is
    // the 18 bytes of the address plus the NUL; without a length the string would end before it.
    const struct {
        const char* name;
        std::string href;
    } cases[] = {
        {"raw byte", std::string("https://h.example/\x01x")},
        {"tab", "https://h.example/\tx"},
        {"line break", "https://h.example/\nx"},
        {"decoded line break", "https://h.example/&#10;x"},
        {"NUL", std::string("https://h.example/\0x", 19)},
        {"delete", "https://h.example/\x7F"},
    };
    for (const auto& c : cases) {
        // The link is refused as a whole, and its text stays as an ordinary segment.
        EXPECT_EQ(hui::ParseHtmlText("<a href=\"" + c.href + "\">t</a>"), Segments{Plain("t")}) << c.name;
    }
    // Escaped in the address, the same bytes keep it a link.
    EXPECT_EQ(hui::ParseHtmlText("<a href=\"https://h.example/%0Ax\">t</a>"),
              Segments{LinkTo("t", "https://h.example/%0Ax")});
}

TEST(HtmlText, EscapingRoundTripsThroughTheParser) {
    const std::string hostile = "<a href=\"x\">&'\"</a>";
    // Quotes may stay as they are in running text, where they end nothing. Only the ampersand and
    // the angle brackets are replaced.
    EXPECT_EQ(hui::EscapeHtmlText(hostile), "&lt;a href=\"x\"&gt;&amp;'\"&lt;/a&gt;");
    EXPECT_EQ(hui::PlainTextOfHtml(hui::EscapeHtmlText(hostile)), hostile);
    // Inside a quoted attribute the double quote must be escaped too, or the address would end at
    // it and the rest would be read as a bold tag.
    const std::string html = "<a href=\"" + hui::EscapeHtmlAttribute("https://h.example/\"><b>x") + "\">l</a>";
    EXPECT_EQ(hui::ParseHtmlText(html), Segments{LinkTo("l", "https://h.example/\"><b>x")});
}

TEST(HtmlText, OversizedInputIsPlainText) {
    // A row of "<" shows that no parsing is tried above the limit, since the one segment must
    // equal the input byte for byte.
    const std::string big(hui::kMaxHtmlTextBytes + 1, '<');
    const auto segments = hui::ParseHtmlText(big);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].text, big);
}

TEST(HtmlText, MountedTextShowsPlainTextAndClicksItsWebLinks) {
    std::vector<std::string> clicked;
    hui::State<bool> html{true};
    auto tree = hui::Mount(hui::Text("<a href=\"ftp://x\">a</a> and <a href=\"https://y.example\">b</a>")
                               .html(html)
                               .on(hui::events::kLinkClicked, [&](const hui::any& a) { clicked.push_back(a.value_or(std::string())); })
                               .id("t"));
    hui::Node* t = tree->FindById("t");
    EXPECT_EQ(t->Text(), "a and b");
    EXPECT_TRUE(t->ClickLink(0));  // the first web link: the ftp one is plain text
    EXPECT_FALSE(t->ClickLink(1));
    EXPECT_EQ(clicked, std::vector<std::string>{"https://y.example"});

    html.Set(false);  // as plain text the markup shows and nothing is a link
    // Changing the bound state updates the node that is already mounted, so t stays valid here.
    EXPECT_EQ(t->Text(), "<a href=\"ftp://x\">a</a> and <a href=\"https://y.example\">b</a>");
    EXPECT_TRUE(hui::HtmlSegmentsOf(*t).empty());
}

}  // namespace
