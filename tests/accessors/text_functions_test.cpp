/*
 * Runs the text helpers over tables of input and expected output. The two converters between
 * 12-hour and 24-hour texts reject input they cannot read with an empty text, whereas
 * ParseClockTimeText gives a number for each row and counts unreadable parts as 0. The remaining
 * helpers handle file names and the displayed volume.
 */
#include <string>

#include <gtest/gtest.h>
#include <hUIModule/hUIModule/hui_text_functions.h>

namespace {

struct TextCase {
    std::string in;
    std::string out;
};

TEST(TextFunctions, ConvertTo24HourTime) {
    // With PM, 12 is added to hours other than 12, so 7:5 gives 19:05 and 0:15 gives 12:15. With
    // AM, 12 becomes 00. A one-digit minute passes with a suffix but not without one, as 7:5
    // shows.
    const TextCase cases[] = {
        {"1:05 PM", "13:05"}, {"12:30 AM", "00:30"}, {"12:10 PM", "12:10"}, {"9:45 AM", "09:45"},
        {"7:5 PM", "19:05"},  {"7:5", ""},           {"705 PM", ""},        {"", ""},
        {"x:05 PM", ""},      {"7:xy PM", ""},       {"99999999999:00 PM", ""},
        // Range: hour 0 to 12 with AM or PM, 0 to 23 without; minute 0 to 59.
        {"0:15 AM", "00:15"}, {"0:15 PM", "12:15"},  {"23:59", "23:59"},    {"0:00", "00:00"},
        {"13:00 PM", ""},     {"13:00 AM", ""},      {"99:00 PM", ""},      {"24:00", ""},
        {"-1:00 PM", ""},     {"7:-5 PM", ""},       {"7:60 PM", ""},       {"7:99", ""},
        {"2147483647:00 PM", ""}, {"-2147483648:00 AM", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertTo24HourTime(c.in), c.out) << c.in;
}

TEST(TextFunctions, ConvertTo12HourTime) {
    // Seconds are dropped. The hour has no upper limit except int: 2147483647 is at least 12,
    // hence PM, and leaves 7 when divided by 12. One more no longer fits and gives an empty text.
    const TextCase cases[] = {
        {"09:05", "9:05 AM"}, {"00:30", "12:30 AM"}, {"13:07", "1:07 PM"}, {"12:00", "12:00 PM"},
        {"23:59:30", "11:59 PM"}, {"ab:05", ""}, {"10:cd", ""}, {"1030", ""}, {"-1:00", ""}, {"", ""},
        {"2147483647:00", "7:00 PM"}, {"2147483648:00", ""}, {"10:99999999999", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertTo12HourTime(c.in), c.out) << c.in;
}

TEST(TextFunctions, FormatMinutesAsClockTime) {
    const std::pair<int, std::string> cases[] = {{75, "01:15"}, {0, "00:00"}, {1439, "23:59"}, {600, "10:00"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(FormatMinutesAsClockTime(minutes), text) << minutes;
}

TEST(TextFunctions, ParseClockTimeText) {
    // The result is hour times 60 plus minute, so 1:05 PM is 13 * 60 + 5 = 785. An unreadable
    // minute also discards the suffix after it: "3:xx PM" gives 180, not 900.
    const std::pair<std::string, int> cases[] = {
        {"12:30 AM", 30}, {"12:30 pm", 750}, {"1:05 PM", 785}, {"9:15 am", 555}, {"11:59 PM", 1439},
        {"7:20", 440},    {"", 0},           {"PM", 0},        {"3", 180},      {"3:xx PM", 180},
        // A number too large to read counts as 0, as does all that follows it;
        // a readable one too large for the result saturates.
        {"99999999999:30 PM", 0}, {"1:99999999999 PM", 60}, {"2147483647:2147483647 PM", 2147483647},
        {"-2147483648:-2147483648 AM", -2147483647 - 1},
    };
    for (const auto& [text, minutes] : cases) EXPECT_EQ(ParseClockTimeText(text), minutes) << text;
}

TEST(TextFunctions, StripMp3Extension) {
    const TextCase cases[] = {
        {"ring.mp3", "ring"}, {"a.mp3.mp3", "a"}, {"chime.wav", "chime.wav"}, {"", ""}, {".mp3", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StripMp3Extension(c.in), c.out) << c.in;
}

TEST(TextFunctions, ExtractFileNameFromPath) {
    // Either slash separates, whichever comes last. A path that ends in one has no name to extract
    // and comes back whole.
    const TextCase cases[] = {
        {"", ""},
        {"/tmp/sounds/ring.mp3", "ring.mp3"},
        {"C:\\Users\\me\\greeting.wav", "greeting.wav"},
        {"dir/sub\\mixed.txt", "mixed.txt"},
        {"/tmp/sounds/", "/tmp/sounds/"},
        {"plain.txt", "plain.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtractFileNameFromPath(c.in), c.out) << c.in;
}

TEST(TextFunctions, AdjustVolumeForPercentDisplay) {
    // The percentage is cut to a whole number: 2.9 of 255 is 1.13, shown as 1, while 2 of 255 is
    // 0.78, shown as 0.
    const std::pair<float, float> cases[] = {
        {255.0f, 255.0f}, {0.0f, 0.0f}, {128.0f, 128.0f},
        {2.9f, 3.9f},      // 2.9 shows 1 %, integer 2 would show 0 %: the next candidate shows 1 %
        {255.5f, 255.0f},  // never above the host scale
    };
    for (const auto& [in, out] : cases) EXPECT_FLOAT_EQ(AdjustVolumeForPercentDisplay(in), out) << in;
}

}  // namespace
