/*
 * Checks the frame around the pages: title, back, close and pop-out buttons, the footer link and
 * dark mode. Tests navigate or write manager properties, let the host run its pending work, and
 * then search the mounted tree. The effects of clicks are read in two places, the delegate's call
 * list and the calls recorded by hui::Environment, and both are cleared where earlier steps could
 * have left entries. The last test mounts the view without the fixture, to cover the case with no
 * manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hUIModule/theme_mgr.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_view.h>
#include <hVideoUIVelum/SettingDialog/meeting_setting_mgr.h>

#include "panel_fixture.h"

namespace host_tools_panel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reads the recorded browser calls in order, taking the first argument as the address. A call
// without arguments still adds an empty string, so it can't slip past an IsEmpty() check.
std::vector<std::string> OpenedUrls() {
    std::vector<std::string> urls;
    for (const auto& c : hui::Environment::Instance().CallsNamed("OpenUrlWithDefaultBrowser"))
        urls.push_back(c.args.empty() ? "" : c.args[0]);
    return urls;
}

class HostToolsPanel : public PanelTest {
protected:
    // The assistant page with its footer shown: the conference offers one setting and the link.
    void ShowAssistantFooter(const std::string& address) {
        halvo_data::BVASettingItem setting;
        setting.id = 1;
        setting.visible = 1;
        halvo_data::BVAPrivilegeSettings settings;
        settings.items = {setting};
        settings.webSettingsText = "Web settings";
        settings.webSettingsAddress = address;
        // The conference data and the assistant state go in first, because Init() and the
        // navigation after it have to find them.
        conf.DefaultInst().Context().Bva().SetBvaPrivilegeSettings(settings);
        uui.Bva().SetBvaState(1);
        Mgr().Init();  // the page handler shows the footer only while the assistant is live
        Mgr().NavigateToPage(kHostControlBva);
        host.RunPending();
    }
    static test_support::NodeMatcher Footer() {
        return test_support::WithId("hostTools.webSettings") && test_support::IsShown();
    }
};

TEST_F(HostToolsPanel, ThePageSwitchShowsOnePageAndItsTitle) {
    Open();
    // Indexed by page number, so the order matters: page 2 must show the share title, page 7
    // "Recording".
    const char* titles[] = {"LN_Host_Tools_634357", "LN_Advanced_114898",   "LN_Share_21795",     "LN_Captions_319811",
                            "LN_Apps_Title_230400", "LN_BVA_1082856",      "LN_Mynotes_1192183", "Recording"};
    for (int page = 0; page < 8; ++page) {
        SCOPED_TRACE(page);
        Mgr().SetCurrentPage(page);
        host.RunPending();
        EXPECT_EQ(ShownPage(), Res(titles[page]));
        // Counts hidden nodes too, so it also proves that the previous page is gone from the tree
        // and not just hidden.
        EXPECT_EQ(tree->FindAll([](const hui::Node& n) { return n.Kind() == "ScrollView"; }).size(), 1u);
        EXPECT_EQ(Panel().Contains(Icon("sp_back_new.svg")), page != 0);
    }
    // The values just outside 0 to 7: they show no page and leave the title empty instead of
    // keeping the last one.
    for (int page : {8, -1}) {
        Mgr().SetCurrentPage(page);
        host.RunPending();
        EXPECT_EQ(ShownPage(), "") << page;
        EXPECT_EQ(Mgr().pageTitle.Get(), "") << page;
    }
}

TEST_F(HostToolsPanel, TheTitleBarFollowsThePopOutStates) {
    Open();
    struct Case {
        bool popShown, poppedOut;
        const char* popIcon;  // null: none
        bool close;
    };
    // The bar's docked flag is bound to poppedOut: it offers pop-out and close, else pop-in.
    for (const Case& c : {Case{true, true, "sp_popout_new.svg", true}, Case{true, false, "sp_popin_new.svg", false},
                          Case{false, true, nullptr, true}, Case{false, false, nullptr, false}}) {
        // Names the failing case by its two flags: "10" is pop button shown, not popped out.
        SCOPED_TRACE(std::to_string(c.popShown) + std::to_string(c.poppedOut));
        Mgr().SetPopButtonShown(c.popShown);
        Mgr().SetPoppedOut(c.poppedOut);
        const bool popOut = Panel().Contains(Icon("sp_popout_new.svg")), popIn = Panel().Contains(Icon("sp_popin_new.svg"));
        // The null test comes first because a std::string must not be built from a null pointer.
        EXPECT_EQ(popOut, c.popIcon && std::string(c.popIcon) == "sp_popout_new.svg");
        EXPECT_EQ(popIn, c.popIcon && std::string(c.popIcon) == "sp_popin_new.svg");
        // Close depends on poppedOut alone: it stays in the case {false, true}, where the pop
        // button is hidden.
        EXPECT_EQ(Panel().Contains(Icon("sp_close_new.svg")), c.close);
    }
}

TEST_F(HostToolsPanel, ButtonsReachTheManagerAndTheDelegate) {
    Open();
    Mgr().NavigateToPage(kHostControlAdvanced);
    host.RunPending();
    // Going to the advanced page reports a page change itself, which would otherwise stand before
    // OnPageChanged(0) in the list below.
    delegate.calls.clear();
    Panel().One(Icon("sp_back_new.svg")).Click();
    host.RunPending();
    EXPECT_EQ(Mgr().GetCurrentPage(), 0);
    EXPECT_FALSE(Panel().Contains(Icon("sp_back_new.svg")));
    Panel().One(Icon("sp_close_new.svg")).Click();
    Panel().One(Icon("sp_popout_new.svg")).Click();
    EXPECT_THAT(delegate.calls, ElementsAre("OnPageChanged(0)", "RequestClose", "RequestTogglePopOut"));

    // Without a delegate close and pop-out do nothing.
    Mgr().SetDelegate(nullptr);
    Panel().One(Icon("sp_close_new.svg")).Click();
    Panel().One(Icon("sp_popout_new.svg")).Click();
    EXPECT_EQ(Mgr().GetCurrentPage(), 0);
}

TEST_F(HostToolsPanel, EveryButtonDoesNothingOnceTheManagerIsGone) {
    Open();
    // On this page the back button and the footer are shown together with the title bar's buttons,
    // so one test can click them all.
    ShowAssistantFooter("https://example.com/settings");
    hui::Environment::Instance().ClearCalls();
    delegate.calls.clear();
    StopMeetingWindow();
    // Without this check a manager that survived would turn the clicks below into ordinary ones.
    ASSERT_EQ(GetMeetingHostControlMgr(), nullptr);
    for (const char* icon : {"sp_back_new.svg", "sp_close_new.svg", "sp_popout_new.svg"}) {
        Panel().One(Icon(icon))->Click();
    }
    // Uses All() and not One(), so the test holds whether or not the footer is still shown without
    // a manager.
    for (hui::Node* footer : Panel().All(Footer())) footer->Click();
    host.RunPending();
    EXPECT_THAT(delegate.calls, IsEmpty());
    EXPECT_THAT(OpenedUrls(), IsEmpty());
}

TEST_F(HostToolsPanel, TheFooterShowsOnlyOnTheAssistantPageAndOpensOnlyASoundAddress) {
    Open();
    // The link's state starts visible: the page still keeps the footer off the main page.
    EXPECT_FALSE(Panel().Contains(Footer()));
    ShowAssistantFooter("https://example.com/settings");
    EXPECT_EQ(Panel().One(Footer())->Text(), "Web settings");
    EXPECT_EQ(Panel().One(Footer())->Get(hui::props::kIcon), "IconSettingPrimaryDark.svg");
    EXPECT_EQ(Panel().One(Footer())->Get(hui::props::kAccessibilityDescription),
              Res("LN_Disclaimer_Link_Accessibility_133456"));
    Panel().One(Footer()).Click();
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.com/settings"));

    // The conference's address is checked before it is opened.
    struct Case {
        const char* address;
        bool enabled;
    };
    // The cases cover a disabled link, an empty address, two schemes that must not be opened, and
    // a host name with a space.
    for (const Case& c : {Case{"", false}, Case{"", true}, Case{"javascript:alert(1)", true},
                          Case{"file:///etc/passwd", true}, Case{"https://exa mple.com", true}}) {
        SCOPED_TRACE(c.address);
        hui::Environment::Instance().ClearCalls();
        Mgr().webSettingsLinkAddress = c.address;
        Mgr().webSettingsLink.enabled = c.enabled;
        // Click() tells whether the button took the click, not whether an address was opened: for
        // "javascript:alert(1)" it returns true and the list of opened addresses stays empty.
        EXPECT_EQ(Panel().One(Footer())->Click(), c.enabled);
        EXPECT_THAT(OpenedUrls(), IsEmpty());
    }

    // Hidden while the assistant is not shown, and on every other page.
    Mgr().webSettingsLink.visible = false;
    EXPECT_FALSE(Panel().Contains(Footer()));
    // Made visible again first, so that only the change of page can hide the footer below.
    Mgr().webSettingsLink.visible = true;
    Mgr().NavigateToPage(kHostControlMain);
    host.RunPending();
    EXPECT_FALSE(Panel().Contains(Footer()));
}

TEST_F(HostToolsPanel, TheRootFollowsTheMeetingsDarkMode) {
    Open();
    CMeetingSettingMgr* settings = GetMeetingSettingMgr();
    ASSERT_NE(settings, nullptr);
    // Switched off so that darkRightPanelItem is the setting that varies in the loop.
    settings->alwaysDarkMeetingItem.visible = false;
    for (bool dark : {true, false}) {
        settings->darkRightPanelItem.value = dark;
        // The fallback is the opposite of the expected value, so a missing property fails in both
        // rounds.
        EXPECT_EQ(tree->FindByKind("VerticalStack")->PropOr(hui::props::kDarkMode, !dark), dark);
    }
}

// A plain TEST without PanelTest, so only the fake host exists and no manager was set up. The view
// then builds no root stack. The host is declared before the tree and therefore outlives it.
TEST(HostToolsPanelAlone, WithoutTheManagerThePanelIsEmpty) {
    fake_host::FakeHost host;
    auto tree = hui::Mount(hui::View(CMeetingHostControlView()));
    EXPECT_EQ(tree->FindByKind("VerticalStack"), nullptr);
}

}  // namespace
}  // namespace host_tools_panel
