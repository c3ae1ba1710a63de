// The text helpers of the in-meeting alerts and disclaimers.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

#include <hVideoUIVelum/AlertDialog/alert_dialog_text.h>
#include <hVideoUIVelum/Disclaimer/disclaimer_util.h>

namespace {

// The argument goes in as plain text and is not scanned again, so the "%s" inside "100%s"
// survives. A printf-style call would instead look for arguments for %d and %n that nobody passes.
TEST(FillTemplate, ReplacesOnlyTheFirstPlaceholderAndNeverFormats) {
    struct Case {
        const char* tmpl;
        const char* arg;
        const char* expected;
    } cases[] = {
        {"Remove %s?", "Ann", "Remove Ann?"},
        {"%s and %s", "A", "A and %s"},
        {"no placeholder", "A", "no placeholder"},
        {"%d %n %s %x", "100%s", "%d %n 100%s %x"},  // other conversions stay text
        {"", "A", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FillTemplate(c.tmpl, c.arg), c.expected) << c.tmpl;
}

// Quotes may stay because the name ends up between tags, where they have no meaning. The result
// would not suit a quoted attribute value.
TEST(FormatBoldHtmlName, EscapesMarkupButKeepsQuotes) {
    EXPECT_EQ(FormatBoldHtmlName(R"(<Tom & "Jerry">)"), R"(<b>&lt;Tom &amp; "Jerry"&gt;</b>)");
    EXPECT_EQ(FormatBoldHtmlName(""), "<b></b>");
}

// The order of the rules shows in the results. Entities are decoded after tags are removed, so
// "&lt;b&gt;" ends as a visible "<b>". "&amp;" is decoded once, so "&amp;amp;" gives "&amp;". Of
// two href attributes the last one counts.
TEST(HtmlToPlainText, FollowsEachRule) {
    struct Case {
        const char* html;
        const char* expected;
    } cases[] = {
        {R"(<A HREF='terms.html' target="_blank">Terms</A> apply)", "Terms (terms.html) apply"},
        {"<p>Line one</p><p>Line&nbsp;two</p>", "Line one Line two"},
        {"Tom &amp;amp; Jerry", "Tom &amp; Jerry"},
        {"<a href=terms.html>Terms</a>", "Terms"},  // unquoted: no anchor
        {"<div> <br/>\n\t<span></span> </div>", ""},
        {"", ""},
        {"&lt;b&gt; &quot;x&quot; &#39;y&apos;", "<b> \"x\" 'y'"},
        {"a<b>b</b>c", "abc"},            // inline tags vanish without a space
        {"a<pre>b</pre>c<hr>d", "a b c d"},  // block names match as prefixes
        {"x < y and y > z", "x z"},       // a stray '<' opens a tag up to the next '>'
        {"1 < 2", "1 < 2"},
        {"<a href=\"x\">two\nlines</a>", "two lines"}, // an anchor body stops at a line break
        {"<a title=\"t\" href=\"a\" href=\"b\">k</a>", "k (b)"},
        {"  spaced \r\n out  ", "spaced out"},
    };
    for (const Case& c : cases) EXPECT_EQ(DisclaimerUtil::HtmlToPlainText(c.html), c.expected) << c.html;
}

// The rules written as regular expressions: the scanner must agree with them
// on every input small enough for the expressions to handle.
std::string Reference(const std::string& html) {
    using std::regex;
    // Only the anchor and block expressions ignore case. The entities below match in lower case
    // alone.
    const auto icase = regex::ECMAScript | regex::icase;
    // Must come first, since the steps below delete the tags that hold the href. A dot does not
    // match a line break, so an anchor whose text spans lines loses its address.
    std::string s = std::regex_replace(
        html, regex(R"(<a\s[^>]*href\s*=\s*["']([^"']*)["'][^>]*>(.*?)</a>)", icase), "$2 ($1)");
    // Has to run before the removal of all tags, or the words of neighbouring blocks would run
    // together.
    s = std::regex_replace(
        s, regex(R"(</?(?:p|div|br|li|ul|ol|h[1-6]|tr|td|th|blockquote|pre|hr)[^>]*>)", icase), " ");
    s = std::regex_replace(s, regex("<[^>]*>"), "");
    s = std::regex_replace(s, regex("&lt;"), "<");
    s = std::regex_replace(s, regex("&gt;"), ">");
    s = std::regex_replace(s, regex("&quot;"), "\"");
    s = std::regex_replace(s, regex("&nbsp;"), " ");
    s = std::regex_replace(s, regex("&#39;|&apos;"), "'");
    // Comes after the other entities, so "&amp;lt;" ends as "&lt;" and is not decoded a second
    // time into "<".
    s = std::regex_replace(s, regex("&amp;"), "&");
    s = std::regex_replace(s, regex(R"(\s+)"), " ");
    // After the step above spaces are the only white space left, so trimming spaces is enough. A
    // text of nothing but spaces gives an empty result.
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

TEST(HtmlToPlainText, AgreesWithTheExpressionsOnGeneratedMarkup) {
    // Whole tags are mixed with fragments such as "<a " and "amp;", so random joins also produce
    // unclosed tags and entities split across pieces.
    const std::string pieces[] = {"<",   ">",    "a",      "A",    " ",    "\n",  "href", "HREF", "=",
                                  "\"",  "'",    "</a>",   "<a ",  "<p>",  "</P>", "<br", "&amp;", "&lt;",
                                  "amp;", "&",   "x",      "<pre", "h3",   "<b>", "\t",  "&#39;", "&nbsp;"};
    // A fixed seed repeats the same inputs on each run with the same standard library.
    std::mt19937 rng(1234);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 14);
    for (int round = 0; round < 600; ++round) {
        std::string html;
        for (int k = length(rng); k > 0; --k) html += pieces[pick(rng)];
        ASSERT_EQ(DisclaimerUtil::HtmlToPlainText(html), Reference(html)) << "input: [" << html << "]";
    }
}

TEST(HtmlToPlainText, HandlesLongTextsWithoutDeepRecursion) {
    // Long enough to exhaust the stack of a recursive matcher.
    std::string html = "<a href=\"x\">";
    html.append(2'000'000, 'y');
    html += "</a>";
    const std::string text = DisclaimerUtil::HtmlToPlainText(html);
    // The extra 4 characters are the " (x)" appended for the address.
    EXPECT_EQ(text.size(), 2'000'000u + 4);
    EXPECT_EQ(text.substr(text.size() - 4), " (x)");
}

}  // namespace
