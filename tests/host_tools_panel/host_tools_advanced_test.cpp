/*
 * Opens the advanced page of the host tools panel and checks its rows: which ones a meeting and a
 * webinar get, how lock tips change them, and what a user's choice sends. Every test goes through
 * OpenAdvanced, then reads the node tree or changes the fields of Mgr() and reads again. Tools()
 * plays the conference side: tests feed it state and compare the calls it recorded. Those tests
 * clear the record just before the action, so that calls made while the page opened do not count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hVideoUIVelum/AlertDialog/deepfake_help.h>

#include "panel_fixture.h"

namespace host_tools_panel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class HostToolsAdvanced : public PanelTest {
protected:
    // The join choice goes in before the page is built, because the drop-down takes its options
    // from it. Here the 2 is the current value and {1, 2} are the values on offer, so the row
    // starts at index 1.
    void OpenAdvanced(bool webinar) {
        Tools().Breakout().SetJoinChoice({1, 1, 2, {1, 2}, 0});
        Open(webinar);
        Mgr().NavigateToPage(kHostControlAdvanced);
        host.RunPending();
    }
};

TEST_F(HostToolsAdvanced, EachSetHasItsRowsInOrder) {
    // Module 6 is the default because only the deepfake row differs, passing 4.
    auto toggle = [](const char* key, const char* id, int module = 6) { return Toggle(key, id, module); };
    // These five rows also appear in the meeting list, in the same relative order; the meeting
    // adds deepfake detection, the two toolbar modes and the breakout drop-down.
    const std::vector<Control> webinar = {
        toggle("LN_Meeting_Enable_QA_435510", "ov1t2set"),
        toggle("LN_Hide_Avatar_200525", "dcii6nsj"),
        toggle("LN_Show_Watermark_On_Video_985806", "nhl7kom6"),
        toggle("LN_HUIST_Host_Tool_Show_Watermark_On_Shared_Screens_1343804", "0m6gxxgy"),
        toggle("LN_Show_Watermark_460957", "46wo4quo"),
    };
    const std::vector<Control> meeting = {
        toggle("LN_Meeting_Enable_QA_435510", "ov1t2set"),
        toggle("LN_HUIST_Host_Tool_Deepfake_Risk_Detection_1343804", "", 4),
        toggle("LN_Toolbar_Focus_Mode_1060393", "ob84ygaq"),
        toggle("LN_Toolbar_All_Screens_Mode_1060393", "3dqpqogv"),
        toggle("LN_Hide_Avatar_200525", "dcii6nsj"),
        toggle("LN_Show_Watermark_On_Video_985806", "nhl7kom6"),
        toggle("LN_HUIST_Host_Tool_Show_Watermark_On_Shared_Screens_1343804", "0m6gxxgy"),
        toggle("LN_Show_Watermark_460957", "46wo4quo"),
        Control{"Dropdown", Res("LN_PBO_484927"), "j5vee91z", 6},
    };
    // Both sets are opened in turn on the same fixture, so the second pass also shows that no
    // meeting row is left behind. The array matcher fails on a missing, extra or misplaced row.
    for (bool isWebinar : {false, true}) {
        SCOPED_TRACE(isWebinar ? "webinar" : "meeting");
        OpenAdvanced(isWebinar);
        EXPECT_EQ(ShownPage(), Res("LN_Advanced_114898"));
        EXPECT_THAT(Controls(), ElementsAreArray(isWebinar ? webinar : meeting));
        // Every switch is compact.
        for (hui::Node* n : tree->FindAll([](const hui::Node& n) { return n.Kind() == "Toggle" && n.IsShown(); }))
            EXPECT_EQ(n->Parent()->PropOr(hui::props::kPadding, Layout::EdgeInsets{}), (Layout::EdgeInsets{8, 6, 8, 6}));
    }
}

TEST_F(HostToolsAdvanced, TheSetIsDecidedWhenThePageIsBuilt) {
    OpenAdvanced(false);
    // The meeting set refreshes the entry rows from the conference when it is built.
    Tools().HostControl().SetEntry(5, {0, 0});  // the share entry
    // The new entry state is picked up only by building the page again, hence the trip to the main
    // page and back.
    Mgr().NavigateToPage(kHostControlMain);
    Mgr().NavigateToPage(kHostControlAdvanced);
    host.RunPending();
    EXPECT_FALSE(Mgr().shareEntry.visible.Get());

    // A refresh on the open page keeps the set it was built with, so the breakout row remains
    // although the conference is now a webinar.
    conf.DefaultInst().Context().SetWebinar(true);
    Mgr().OnHostToolRefresh();
    host.RunPending();
    EXPECT_TRUE(Panel().Contains(Text(Res("LN_PBO_484927"))));
    // Leaving and returning builds the page anew, and this time the webinar set is chosen.
    Mgr().NavigateToPage(kHostControlMain);
    Mgr().NavigateToPage(kHostControlAdvanced);
    host.RunPending();
    EXPECT_FALSE(Panel().Contains(Text(Res("LN_PBO_484927"))));
    EXPECT_FALSE(Panel().Contains(Text(Res("LN_Toolbar_Focus_Mode_1060393"))));
}

TEST_F(HostToolsAdvanced, TheDeepfakeRowsPopoverHoldsOnlyTheHelpLink) {
    std::vector<std::string> opened;
    // Collects the URLs instead of opening them, so the click at the end can be checked.
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl,
                                              [&](const std::string& url) { opened.push_back(url); });
    OpenAdvanced(false);
    const std::string title = Res("LN_HUIST_Host_Tool_Deepfake_Risk_Detection_1343804");
    Mgr().deepfakeDetectionOption.lockTipShown = false;
    EXPECT_FALSE(Panel().Contains(InfoIconOf(title)));
    Mgr().deepfakeDetectionOption.lockTipShown = true;
    auto icon = Panel().One(InfoIconOf(title));
    ASSERT_TRUE(icon->OpenPopover());
    hui::Node* popover = icon->Popover();
    ASSERT_NE(popover, nullptr);
    hui::Node* link = popover->FindByKind("Link");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Text(), Res("LN_Deepfake_Host_Tool_Tip_1161823"));
    // The fallback of -1 keeps a missing link type from passing as type 0.
    EXPECT_EQ(link->PropOr(hui::props::kLinkType, -1), 0);
    // No plain text node may sit beside the link, or the popover would hold more than the help
    // link.
    EXPECT_EQ(popover->FindByKind("Text"), nullptr);
    ASSERT_TRUE(link->ClickLink());
    EXPECT_THAT(opened, ElementsAre(kDeepfakeHelpUrl));
}

TEST_F(HostToolsAdvanced, ALockedRowShowsItsIconOnlyWithATipShown) {
    OpenAdvanced(false);
    const std::string title = Res("LN_Show_Watermark_On_Video_985806");
    struct Case {
        const char* tip;
        bool shown, icon;
    };
    // The icon needs both a non-empty tip and the shown flag; the last two cases each take one of
    // them away.
    for (const Case& c : {Case{"Locked by your admin", true, true}, Case{"", true, false},
                          Case{"Locked by your admin", false, false}}) {
        SCOPED_TRACE(std::string(c.tip) + (c.shown ? " shown" : " hidden"));
        Mgr().videoWatermarkOption.lockTipText = c.tip;
        Mgr().videoWatermarkOption.lockTipShown = c.shown;
        EXPECT_EQ(Panel().Contains(InfoIconOf(title)), c.icon);
    }
    // The icon opens while the row is disabled, and shows the tip.
    Mgr().videoWatermarkOption.enabled = false;
    // The loop ended with the tip hidden, so the shown flag has to be set again before the icon
    // can be found.
    Mgr().videoWatermarkOption.lockTipText = "Locked by your admin";
    Mgr().videoWatermarkOption.lockTipShown = true;
    ASSERT_TRUE(Panel().One(InfoIconOf(title))->OpenPopover());
    EXPECT_NE(Panel().One(InfoIconOf(title))->Popover()->FindByText("Locked by your admin"), nullptr);
}

TEST_F(HostToolsAdvanced, TheBreakoutChoiceWritesTheIndexAndSendsTheHostsValue) {
    OpenAdvanced(false);
    auto dropdown = Panel().One(ControlOf(Res("LN_PBO_484927"), "Dropdown"));
    EXPECT_EQ(dropdown->PropOr(hui::props::kSelectedIndex, -1), 1);
    EXPECT_EQ(dropdown->Children().size(), 2u);
    Tools().Clear();
    // Index 0 stands for the first value of {1, 2}, so the call carries 1, the host's value, and
    // not the index.
    ASSERT_TRUE(dropdown->Select(0));
    EXPECT_EQ(Mgr().breakoutChoice.selected.Get(), 0);
    EXPECT_THAT(Tools().Calls(), ElementsAre("breakout set join = 1"));

    // The conference's report moves the row without sending anything back.
    Tools().Clear();
    // The current value is still 2, which moves the row from the picked index 0 back to 1. The
    // second field drops from 1 to 0, and the row becomes disabled.
    Tools().Breakout().SetJoinChoice({1, 0, 2, {1, 2}, 0});
    Mgr().OnBoPanelUpdated();
    EXPECT_EQ(dropdown->PropOr(hui::props::kSelectedIndex, -1), 1);
    EXPECT_FALSE(dropdown->IsEnabled());
    EXPECT_THAT(Tools().Calls(), IsEmpty());
}

TEST_F(HostToolsAdvanced, AFlipReachesTheConference) {
    OpenAdvanced(false);
    auto toggle = Panel().One(ControlOf(Res("LN_Toolbar_Focus_Mode_1060393"), "Toggle"));
    Tools().Clear();
    // One click must give exactly one call, carrying the new state of the switch.
    toggle.Click();
    EXPECT_THAT(Tools().Calls(), ElementsAre("host-control set 7 = true"));
}

}  // namespace
}  // namespace host_tools_panel
