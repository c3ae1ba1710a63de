// Texts built from host and localised input: the banner's accessibility
// description and the playback-progress text.
#include <gtest/gtest.h>

#include <string>

#include <hVideoUIVelum/conf_voice_translation/voice_translation_text.h>

namespace {

TEST(VoiceTextTest, BannerAccessibilityDescription) {
    struct Case {
        const char *title, *description, *expected;
    };
    const Case cases[] = {
        {"New", "Try it &amp; see <b>now</b>", "New Try it & see now"},
        {"", "a &lt;b&gt; &quot;c&quot; &apos;d&apos;&nbsp;e", "a <b> \"c\" 'd' e"},
        {"T", "x &copy; y", "T x  y"},
        {"T", "x &bogus more; y", "T x  y"},   // up to the next ";" anywhere later
        {"T", "x & y", "T x & y"},             // no ";" after it: the "&" stays
        {"T", "a < b", "T a < b"},             // no ">" after it: the "<" stays
        {"T", "a <b c", "T a <b c"},
        {"T", "", "T"},
        {"T", "<br/>", "T"},                   // decodes to nothing: the title alone
        {"", "", ""},
        {"", "&amp;amp;", "&amp;"},            // decoded once
        {"T", "a&", "T a&"},
        {"T", "<<>", "T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(BuildBannerAccessibilityDescription(c.title, c.description), c.expected);
    }
}

TEST(VoiceTextTest, ProgressTextIsNeverAFormat) {
    struct Case {
        const char *text, *expected;
    };
    const Case cases[] = {
        {"%u of %u seconds", "75 of 190 seconds"},
        {"%d/%i", "75/190"},
        {"%02u:%3u|%-4d|", "75:190|%-4d|"},
        {"%lu %llu", "75 190"},
        {"%s %n %x %p %u", "%s %n %x %p 75"},    // only integer conversions take the numbers
        {"%u %u %u", "75 190 %u"},               // a third stays literal
        {"100%% %u", "100% 75"},
        {"%", "%"},
        {"%0", "%0"},
        {"%99999999999999999999u %u", "%99999999999999999999u 75"},
        {"", ""},
        {"no numbers", "no numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatPlaybackProgress(c.text, 75, 190), c.expected);
    }
    EXPECT_EQ(FormatPlaybackProgress("%04u|%-4u|", 7, 8), "0007|8   |");
}

TEST(VoiceTextTest, LanguageNameGoesIntoTheFirstPlaceholder) {
    EXPECT_EQ(FormatWithLanguageName("to %@ and %@", "Nihongo"), "to Nihongo and %@");
    EXPECT_EQ(FormatWithLanguageName("to %s", "X"), "to X");
    EXPECT_EQ(FormatWithLanguageName("to %s or %@", "X"), "to %s or X");
    EXPECT_EQ(FormatWithLanguageName("plain", "X"), "plain");
    EXPECT_EQ(FormatWithLanguageName("%@", "%s"), "%s");
}

}  // namespace
