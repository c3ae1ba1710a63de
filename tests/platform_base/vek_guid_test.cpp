/*
 * Checks that new GUIDs differ, that the three text formats agree with each other, and that a test
 * can force a fixed text. The forced text is shared by the whole program and is picked up when a
 * GUID is made, so objects made earlier keep theirs. The fixture resets it after each test to keep
 * it from leaking into the next.
 */
#include <vekbase/vek_guid.h>
#include <vekbase/vek_guid_fake.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class VekGuidTest : public ::testing::Test {
protected:
    void TearDown() override { vekbase_fake::guid::Reset(); }
};

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

TEST_F(VekGuidTest, EachGuidIsFreshInEveryFormat) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Vek::VekGUID().GetStr(1).str());
    EXPECT_EQ(seen.size(), 1000u);

    const Vek::VekGUID guid;
    const std::string grouped = guid.GetStr(1).str();
    ASSERT_EQ(grouped.size(), 36u);
    for (std::size_t i = 0; i < grouped.size(); ++i) {
        // The groups are 8-4-4-4-12 digits, so dashes fall at 8, 13, 18 and 23: 32 digits and 4
        // dashes make the 36 characters asserted above.
        if (i == 8 || i == 13 || i == 18 || i == 23) EXPECT_EQ(grouped[i], '-') << grouped;
        else EXPECT_TRUE(IsHex(grouped[i])) << grouped;
    }
    EXPECT_EQ(grouped[14], '4') << "version 4";
    std::string plain = grouped;
    std::erase(plain, '-');
    EXPECT_EQ(guid.GetStr(0).str(), plain);
    EXPECT_EQ(guid.GetStr(2).str(), "{" + grouped + "}");
    EXPECT_EQ(guid.GetStr(1), guid.GetStr(1)) << "one GUID keeps its text";
}

TEST_F(VekGuidTest, TheTestControlMakesNewGuidsRepeat) {
    const Vek::VekGUID before;
    vekbase_fake::guid::SetRepeatedText("same");
    EXPECT_EQ(Vek::VekGUID().GetStr(1).str(), "same");
    EXPECT_EQ(Vek::VekGUID().GetStr(1).str(), "same");
    EXPECT_NE(before.GetStr(1).str(), "same") << "GUIDs made before keep their own text";
    vekbase_fake::guid::Reset();
    EXPECT_NE(Vek::VekGUID().GetStr(1).str(), "same");
}

}  // namespace
