// The whiteboard share settings as the host of a meeting meets them: each
// change reaches the host's option word at once, with the bits the panel does
// not own carried over.
#include <hVideoUIVelum/meeting_component/whiteboard/share_whiteboard_setting.h>

#include <climits>

#include <vekbase/logging.h>

#include "sharing_fixture.h"

namespace {

using namespace sharing_test;

// Finds the panel's controls by their localised names, so a test works on what the user is
// offered. The finders return null when nothing matches.
class WhiteboardSettingTest : public SharingTest {
protected:
    // The word and the role are set before the panel is built, because building reads them. The
    // panel is a temporary, so the returned tree is all a test can act on.
    std::unique_ptr<hui::MountedTree> Mount(std::uint32_t word, int role = 0) {
        Board().SetWord(word);
        Board().SetRole(role);
        return hui::Mount(ShareWhiteboardSetting());
    }
    std::string StartHeader() { return L("LN_WB_Setting_Who_Can_Start_487798"); }
    std::string InitiateHeader() { return L("LN_WB_Setting_Who_Can_Initiate_M_487798"); }
    hui::Node* ShareSwitch(hui::MountedTree& t) {
        return Named(t, "Toggle", L("LN_WB_Setting_Allow_Participants_Share_487798"));
    }
    hui::Node* FacilitateSwitch(hui::MountedTree& t) { return Named(t, "Toggle", L("LN_WB_Facilitate_Title_M_770231")); }
    // Collects the buttons of both groups, for checks that must hold for each of them.
    std::vector<hui::Node*> Radios(hui::MountedTree& t) {
        return t.Root()->FindAll([](const hui::Node& n) { return n.Kind() == "RadioButton"; });
    }
    hui::Node* HeaderInfo(hui::MountedTree& t, const std::string& header) { return Named(t, "IconButton", header); }
};

TEST_F(WhiteboardSettingTest, EachChangeWritesItsOwnBitsAndCarriesTheRest) {
    // Bits 0 and 5: sharing is allowed, and bit 5 is one the panel doesn't own.
    auto tree = Mount(0x21);
    EXPECT_TRUE(Board().Writes().empty());  // building writes nothing
    ASSERT_TRUE(Radio(*tree, StartHeader(), L("LN_WB_Setting_All_Participants_487798")));
    Radio(*tree, StartHeader(), L("LN_WB_Setting_All_Participants_487798"))->Click();
    // Starting for all participants sets bit 1, so 0x21 becomes 0x23.
    EXPECT_EQ(Writes(), (Calls{"0x23"}));
    Radio(*tree, InitiateHeader(), L("LN_WB_Setting_All_Participants_487798"))->Click();
    // Initiating for all participants is role 2 in bits 3-4, which adds 0x10.
    EXPECT_EQ(Writes(), (Calls{"0x23", "0x33"}));
    FacilitateSwitch(*tree)->SetOn(false);
    // Bit 6 is inverted: it is set when facilitating is off, so switching off adds 0x40 and
    // switching on removes it.
    EXPECT_EQ(Writes(), (Calls{"0x23", "0x33", "0x73"}));
    FacilitateSwitch(*tree)->SetOn(true);  // the facilitate switch always writes
    EXPECT_EQ(Writes().back(), "0x33");
    // The host's word changes behind the mounted panel. The next write must start from this word
    // and not from the one the panel read when it was built.
    Board().SetWord(0xF0000021);
    Radio(*tree, InitiateHeader(), L("LN_WB_Setting_Internal_Users_487798"))->Click();
    // Internal users is role 1, which adds 0x08. Bit 1 returns as well, because the write carries
    // the panel's earlier start choice: 0x21 with 0x02 and 0x08 gives 0x2b.
    EXPECT_EQ(Writes().back(), "0xf000002b");  // high bits and bit 5 pass through
}

// The host's role fills bits 3-4; one outside 0..3 must not spill into the
// bits beside them (role 8 would switch facilitating off), so the field keeps
// what the word holds.
TEST_F(WhiteboardSettingTest, TheRoleFillsItsTwoBitsOrLeavesThem) {
    struct Case {
        std::uint32_t word;
        int role;
        const char* written;
        bool warned;
    };
    // The click always adds bit 1. A valid role replaces bits 3-4: 0x01 with role 1 gives 0x0b,
    // and 0x19 with role 0 clears them to 0x03. An invalid role keeps them and logs a warning:
    // 0x19 with role 8 gives 0x1b.
    const Case cases[] = {
        {0x01, 0, "0x03", false},        {0x01, 1, "0x0b", false},       {0x01, 2, "0x13", false},
        {0x01, 3, "0x1b", false},        {0x19, 0, "0x03", false},       {0x01, 4, "0x03", true},
        {0x01, 8, "0x03", true},         {0x01, -1, "0x03", true},       {0x01, INT_MIN, "0x03", true},
        {0x01, INT_MAX, "0x03", true},   {0x19, 8, "0x1b", true},        {0x09, -1, "0x0b", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Hex(c.word) << " role " << c.role);
        // Recorded writes add up over the rows, so they are cleared to expect exactly one for each
        // click.
        Board().ClearWrites();
        auto tree = Mount(c.word, c.role);
        // Starts capturing after the mount, so the warning has to come from the write itself.
        logging::CapturedLogs logs;
        Radio(*tree, StartHeader(), L("LN_WB_Setting_All_Participants_487798"))->Click();
        EXPECT_EQ(Writes(), (Calls{c.written}));
        EXPECT_EQ(logs.Contains("out of range"), c.warned);
    }
}

TEST_F(WhiteboardSettingTest, TheShareSwitchWritesOnlyAChangedBit) {
    auto tree = Mount(0x20);
    // Sharing is bit 0, so switching it on turns 0x20 into 0x21.
    ShareSwitch(*tree)->SetOn(true);
    EXPECT_EQ(Writes(), (Calls{"0x21"}));
    Board().SetWord(0x20);
    // The switch does change here, from on to off, but the comparison is with the host's current
    // word, which lacks the bit already. The list of writes therefore keeps its single entry.
    ShareSwitch(*tree)->SetOn(false);  // already clear in the host's word
    EXPECT_EQ(Writes(), (Calls{"0x21"}));
    Board().SetWord(0x21);
    ShareSwitch(*tree)->SetOn(true);  // the host's word has it: nothing to write
    EXPECT_EQ(Writes(), (Calls{"0x21"}));
}

TEST_F(WhiteboardSettingTest, BuildingAgainWritesNothingAndAChangeWritesOnce) {
    Board().SetWord(0x03);
    Board().SetRole(2);
    ShareWhiteboardSetting panel;
    panel.Build();
    EXPECT_EQ(panel.whoCanBreakShare.Get(), 1);
    Board().SetWord(0x01);  // the host changed meanwhile
    Board().SetRole(0);
    // Each build loads the host's values into the panel's properties. That must not count as a
    // user's change, or the panel would write back what it has just read.
    panel.Build();
    panel.Build();
    EXPECT_TRUE(Board().Writes().empty());
    EXPECT_EQ(panel.whoCanBreakShare.Get(), 0);
    EXPECT_EQ(panel.newWbShareRole.Get(), 0);
    // After three builds one change must still write once; a handler added by each build would
    // write three times. The result is 0x01 with bit 1 added and role 0.
    panel.whoCanBreakShare = 1;
    EXPECT_EQ(Writes(), (Calls{"0x03"}));
}

TEST_F(WhiteboardSettingTest, ALockDisablesEveryControlAndTheBannerClosesForThisObject) {
    ShareWhiteboardSetting panel;
    // Bit 2 is the lock, next to bits 0 and 5. Sharing is on, so the controls are disabled by the
    // lock alone.
    Board().SetWord(0x25);
    auto tree = hui::Mount(panel);
    EXPECT_FALSE(ShareSwitch(*tree)->IsEnabled());
    EXPECT_FALSE(FacilitateSwitch(*tree)->IsEnabled());
    for (hui::Node* r : Radios(*tree)) EXPECT_FALSE(r->IsEnabled());
    EXPECT_FALSE(HeaderInfo(*tree, StartHeader())->IsShown());  // sharing is on
    hui::Node* close = Named(*tree, "IconButton", L("LN_WB_Setting_Administrator_Has_Locked_M_487798"));
    ASSERT_TRUE(close && close->IsShown());
    close->Click();
    EXPECT_FALSE(close->IsShown());
    // Closing the banner changes only the panel and leaves the host's settings as they are.
    EXPECT_TRUE(Board().Writes().empty());

    // The toolkit's copy keeps it closed; a new object shows it again.
    ShareWhiteboardSetting shown;
    auto fresh = hui::Mount(shown);
    EXPECT_TRUE(Named(*fresh, "IconButton", L("LN_WB_Setting_Administrator_Has_Locked_M_487798"))->IsShown());
    shown.lockTipsClosed = true;
    // The closed state belongs to the object and has to survive copying, because mounting works on
    // a copy; otherwise a closed banner would come back.
    ShareWhiteboardSetting copy(shown);
    auto again = hui::Mount(copy);
    EXPECT_FALSE(Named(*again, "IconButton", L("LN_WB_Setting_Administrator_Has_Locked_M_487798"))->IsShown());
}

TEST_F(WhiteboardSettingTest, SharingOffDisablesTheChoicesAndSaysWhy) {
    auto tree = Mount(0x00);
    // Both switches stay usable because nothing is locked. The share switch has to, as it is the
    // way to enable the choices again.
    EXPECT_TRUE(ShareSwitch(*tree)->IsEnabled());
    EXPECT_TRUE(FacilitateSwitch(*tree)->IsEnabled());
    for (hui::Node* r : Radios(*tree)) EXPECT_FALSE(r->IsEnabled());
    hui::Node* info = HeaderInfo(*tree, StartHeader());
    ASSERT_TRUE(info && info->IsShown());
    EXPECT_TRUE(HeaderInfo(*tree, InitiateHeader())->IsShown());
    ASSERT_TRUE(info->OpenPopover());
    // The tip is built from two texts, the reason and the name of the share switch, so it tells
    // the user which setting to change.
    const std::string tip = hResString::LoadResString("LN_WB_Setting_Is_Disabled_487798",
                                                      "LN_WB_Setting_Allow_Participants_Share_487798");
    EXPECT_TRUE(info->Popover()->FindByText(tip));
    ShareSwitch(*tree)->SetOn(true);
    // The mounted tree updates in place: the choices become enabled and the info button found
    // earlier hides, with no second mount.
    for (hui::Node* r : Radios(*tree)) EXPECT_TRUE(r->IsEnabled());
    EXPECT_FALSE(info->IsShown());
}

TEST_F(WhiteboardSettingTest, AWebinarUsesThePanelistTexts) {
    // Set before the mount, so that the panel is built with the panelist texts.
    Context().SetWebinar(true);
    auto tree = Mount(0x01);
    EXPECT_TRUE(Named(*tree, "Toggle", L("LN_WB_Setting_Allow_Panelists_Share_487798")));
    EXPECT_TRUE(Radio(*tree, StartHeader(), L("LN_WB_Setting_Host_And_Panelists_487798")));
    EXPECT_TRUE(Radio(*tree, InitiateHeader(), L("LN_WB_Setting_Host_And_Internal_Panelists_487798")));
    EXPECT_TRUE(Named(*tree, "Toggle", L("LN_WB_Facilitate_Title_W_770231")));
}

TEST_F(WhiteboardSettingTest, WithoutContextOrOptionObjectTheDefaultsStand) {
    conf.DefaultInst().RemoveContext();
    // The fake board still takes the word 0x25, but the panel has no way to reach it. Both the
    // sharing bit and the lock bit must therefore go unnoticed.
    conf.DefaultInst().Share().SetWhiteboardShareOptionAPI(nullptr);
    auto tree = Mount(0x25);
    ASSERT_TRUE(ShareSwitch(*tree));  // meeting texts
    // The fallback is true, so a switch that sets no state fails as well.
    EXPECT_FALSE(ShareSwitch(*tree)->PropOr(hui::props::kOn, true));
    EXPECT_TRUE(ShareSwitch(*tree)->IsEnabled());
    EXPECT_TRUE(FacilitateSwitch(*tree)->IsShown());  // the sections are shown
    // With no option object the switches still move, but there is nowhere to write to.
    ShareSwitch(*tree)->SetOn(true);
    FacilitateSwitch(*tree)->SetOn(true);
    EXPECT_TRUE(Board().Writes().empty());

    conf.DefaultInst().Share().SetWhiteboardShareOptionAPI(&Board());
    conf.DefaultInst().SetConfContext(&Context());
    // With the context back, the flag decides again: cleared, it hides the facilitate switch,
    // which is shown when there is no context to ask.
    Context().SetFlag(767, false);
    auto hidden = Mount(0x01);
    EXPECT_FALSE(FacilitateSwitch(*hidden)->IsShown());
}

}  // namespace
