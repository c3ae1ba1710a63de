// Text fields that refuse Return, and number fields whose up arrow steps
// within a range whose upper end follows its binding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <hUI/controls.h>
#include <hUI/mount.h>
#include <hUI/number_field.h>

namespace {

// Both fields report the key as taken; only the plain one runs its click handler. The count
// therefore stays at 1 after the second press.
TEST(InputField, ADisabledEnterTakesReturnWithoutActing) {
    int clicks = 0;
    auto plain = hui::Mount(hui::InputField().onClick([&] { ++clicks; }));
    auto guarded = hui::Mount(hui::InputField().disableEnter(true).onClick([&] { ++clicks; }));
    EXPECT_TRUE(plain->Root()->PressKey("Return"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(guarded->Root()->PressKey("Return"));
    EXPECT_EQ(clicks, 1);
}

// The number at the start of the text is raised by one and kept within 3 to 12: "11s" gives 12 and
// drops the letter, 40 comes down to 12, and -9 comes up to 3. Text without a leading number gives
// the lower end.
TEST(InputField, TheUpArrowStepsTheLeadingNumberWithinTheRange) {
    hui::State<int> upper(12);
    struct Case {
        std::string text;
        std::string stepped;
    } cases[] = {{"5", "6"}, {"11s", "12"}, {"12", "12"}, {"40", "12"}, {"", "3"}, {"abc", "3"}, {"-9", "3"}};
    for (const Case& c : cases) {
        hui::State<std::string> text(c.text);
        std::vector<std::string> changes;
        auto field = hui::Mount(hui::InputField(text)
                                    .style(hui::InputField::styleNumber)
                                    .upArrow(true)
                                    .numberRange(3, upper)
                                    .unitSuffix("s")
                                    .onChange([&](const std::string& t) { changes.push_back(t); }));
        // The key counts as taken even at the upper end, where "12" stays as it is.
        EXPECT_TRUE(field->Root()->PressKey("Up")) << c.text;
        EXPECT_EQ(text.Get(), c.stepped) << c.text;
        // The change handler runs once when the text differs and not at all when the step leaves
        // it alone.
        EXPECT_EQ(changes, c.stepped == c.text ? std::vector<std::string>{} : std::vector<std::string>{c.stepped})
            << c.text;
        EXPECT_EQ(field->Root()->Get(hui::props::kUnitSuffix), "s");
    }
    // The upper end follows its binding; a field without the arrow ignores the key.
    hui::State<std::string> text("12");
    auto field = hui::Mount(hui::InputField(text).style(hui::InputField::styleNumber).upArrow(true).numberRange(0, upper));
    // The bound end moves after mounting. With the old end of 12 the press would leave "12"
    // unchanged.
    upper.Set(20);
    field->Root()->PressKey("Up");
    EXPECT_EQ(text.Get(), "13");
    auto plain = hui::Mount(hui::InputField(text).style(hui::InputField::styleNumber));
    // Without the arrow the key is not taken, so the result is false and the text stays.
    EXPECT_FALSE(plain->Root()->PressKey("Up"));
    EXPECT_EQ(text.Get(), "13");
}

TEST(InputField, TheNumberStyleBindsItsTextRangeAndErrorFlag) {
    hui::State<std::string> text("4");
    hui::State<int> lo(1), hi(9);
    hui::State<bool> error(false);
    std::vector<std::string> changes;
    // The field gets four states: its text, both ends of the range and the error flag. The test
    // changes all but the lower end after mounting.
    auto field = hui::Mount(hui::NumberField(text, lo, hi, error).upArrow(true).onChange(
        [&](const std::string& t) { changes.push_back(t); }));
    hui::Node* f = field->Root();
    EXPECT_EQ(f->Get(hui::props::kStyle), hui::InputField::styleNumber);
    // Typing writes the text through, whatever it is; the owner judges it.
    ASSERT_TRUE(f->Type("12 days"));
    EXPECT_EQ(text.Get(), "12 days");
    // The fallback is the opposite of the expected value, so a flag that was never set cannot
    // pass.
    EXPECT_FALSE(f->PropOr(hui::kNumberFieldError, true));
    text.Set("7");
    EXPECT_EQ(f->Text(), "7");
    // The range and the flag follow their states.
    hi.Set(7);
    EXPECT_EQ(f->Get(hui::props::kNumberMax), 7);
    // The text already equals the lowered end, 7, so the press is taken but changes nothing.
    ASSERT_TRUE(f->PressKey("Up"));
    EXPECT_EQ(text.Get(), "7");
    error.Set(true);
    EXPECT_TRUE(f->PropOr(hui::kNumberFieldError, false));
    // Only typing is reported. Setting the state from outside and the press at the limit add no
    // entry.
    EXPECT_EQ(changes, std::vector<std::string>{"12 days"});
}

}  // namespace
