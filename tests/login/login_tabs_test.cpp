/*
 * Follows the introduction card from the tab manager's state to its mounted nodes, and from its
 * buttons back to the host's sink. A tab change or theme change updates the manager's observable
 * values, and the card displays them. Policies, the user default and the system appearance are
 * read at particular moments, so tests change a setting first and then trigger the step that reads
 * it. The manager is shared by the views, including the appearance it last saw.
 */
#include <gmock/gmock.h>

#include <hUIModule/hui_client_events.h>

#include "login_fixture.h"

namespace login_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One mounted card serves all rows, so each row also proves that the previous tab's content is
// replaced. An unknown tab id is not an error: it fills the card with the default block.
TEST_F(SignedOut, TheSelectedTabFillsTheCard) {
    struct Case {
        const char* tab;
        bool dark;
        const char* image;
        std::string description;
        const char* icon;
    };
    const Case cases[] = {
        {"meetings", false, "login_tab_meetings_bg.png", Res("LN_NoLogin_Meetings_Tab_Linked_Desc_1168382"),
         "login_tab_meetings_icon.png"},
        {"meetings", true, "login_tab_meetings_bg_dark.png", Res("LN_NoLogin_Meetings_Tab_Linked_Desc_1168382"),
         "login_tab_meetings_icon.png"},
        // One picture for both themes.
        {"webinars", true, "login_tab_webinars_bg.png", Res("LN_NoLogin_Webinars_Tab_Linked_Desc_1168382"),
         "login_tab_webinars_icon.png"},
        // Not in the table: the default block, its sentence as it stands.
        {"no-such-tab", false, "halvo@2x.png", "Sign in to access all Halvo features", "halvo@2x.png"},
    };
    MountCard();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + (c.dark ? " dark" : " light"));
        Tabs()->UpdateThemeMode(c.dark);
        Tabs()->onCurrentTabChange(c.tab);
        // Lets queued updates reach the nodes before they are read.
        host.RunPending();
        EXPECT_EQ(Node("loginTabs.background")->Get(hui::props::kImage), c.image);
        EXPECT_EQ(Node("loginTabs.description")->Get(hui::props::kText), c.description);
        EXPECT_EQ(Node("loginTabs.icon")->Get(hui::props::kImage), c.icon);
        EXPECT_TRUE(Node("loginTabs.signIn")->Get(hui::props::kFocused));
    }
    EXPECT_EQ(Tabs()->Tabs().size(), 16u);
}

// Either policy alone is enough to hide the sign-up button, while sign-in stays.
TEST_F(SignedOut, SignUpHidesByPolicy) {
    for (hpref::hPolicyId id : {11, 39}) {
        SCOPED_TRACE(id);
        MountCard();
        host.SeedBool(id, false);
        Tabs()->onCurrentTabChange("meetings");
        EXPECT_TRUE(Node("loginTabs.signUp")->IsShown());
        host.SeedBool(id, true);
        // Another tab is chosen because the policy takes effect with a tab change; seeding the
        // value alone is not expected to update the card.
        Tabs()->onCurrentTabChange("phone");
        EXPECT_FALSE(Node("loginTabs.signUp")->IsShown());
        EXPECT_TRUE(Node("loginTabs.signIn")->IsShown());
        // Reset so that the second id is tested without the first one in force.
        host.SeedBool(id, false);
    }
}

TEST_F(SignedOut, TheDocumentsSentenceFollowsTheUserDefaultAtEachAppearance) {
    MountCard();
    Tabs()->onCurrentTabChange(CLoginTabsIntroductionMgr::kDocsTabId);
    EXPECT_EQ(Tabs()->description.Get(), Res("LN_NoLogin_Doc_Tab_Linked_Desc_1168382"));
    host.Application().SetUserDefault("enable_quillo_naming", true);
    // The user default has changed, but the sentence stays until the card is mounted again.
    EXPECT_EQ(Tabs()->description.Get(), Res("LN_NoLogin_Doc_Tab_Linked_Desc_1168382"));
    MountCard();  // the card appears again
    EXPECT_EQ(Tabs()->description.Get(), Res("LN_NoLogin_Doc_Tab_Linked_Desc_1214682"));
}

TEST_F(SignedOut, ATabChangeBeforeAnyBuildLoadsTheTable) {
    // No card is mounted here, so the tab change itself has to load the table, without starting
    // any download.
    Tabs()->onCurrentTabChange("phone");
    EXPECT_EQ(Tabs()->icon.Get(), "login_tab_phone_icon.png");
    EXPECT_THAT(Downloader().Calls(), IsEmpty());  // pictures come with the first build
}

TEST_F(SignedOut, ReThemes) {
    MountCard();
    Tabs()->onCurrentTabChange("rooms");
    // Through settings event 4: the stored colour mode decides (2 dark).
    host.AppContext().SeedInt("com.halvo.client.theme.mode", 2, "HalvoSDKChat");
    HUIClientSettingEventParam param;
    param.event = HUINewSettingEvent_Theme;
    HUIClientMgr::NotifyEvent(param);
    EXPECT_EQ(Tabs()->backgroundImage.Get(), "login_tab_rooms_bg_dark.png");
    EXPECT_TRUE(Tabs()->IsDarkThemeMode());

    // Through the view: the first check only remembers the appearance; a
    // change reaches the manager once, whichever view saw it.
    HUILoginTabsIntroductionView first(Tabs());
    HUILoginTabsIntroductionView second(Tabs());
    // The stored mode made the card dark while the system is light. Since this is the first check,
    // light is only remembered and the dark picture stays.
    host.Application().SetIsDarkMode(0);
    first.CheckAndUpdateSystemTheme();
    EXPECT_EQ(Tabs()->backgroundImage.Get(), "login_tab_rooms_bg_dark.png");
    second.ThemeTrigger() = true;  // the owner's nudge
    EXPECT_EQ(Tabs()->backgroundImage.Get(), "login_tab_rooms_bg_dark.png");  // same appearance as remembered
    // A change from light to dark reaches the manager, but the picture is dark already; the step
    // matters because dark is now the remembered appearance.
    host.Application().SetIsDarkMode(1);
    second.CheckAndUpdateSystemTheme();
    EXPECT_EQ(Tabs()->backgroundImage.Get(), "login_tab_rooms_bg_dark.png");
    host.Application().SetIsDarkMode(0);
    // The second view saw dark, and the first one now finds light. It notices the change only
    // because both share the remembered appearance.
    first.CheckAndUpdateSystemTheme();
    EXPECT_EQ(Tabs()->backgroundImage.Get(), "login_tab_rooms_bg.png");
    second.CheckAndUpdateSystemTheme();
    EXPECT_EQ(Tabs()->backgroundImage.Get(), "login_tab_rooms_bg.png");
}

TEST_F(SignedOut, ButtonsReachTheHostsSinkOnly) {
    MountCard();
    Tabs()->onCurrentTabChange("meetings");
    ASSERT_TRUE(Node("loginTabs.signIn")->Click());
    // The link inside the description acts as a second sign-in button, hence two sign-in calls in
    // the list.
    ASSERT_TRUE(Node("loginTabs.description")->ClickLink(0));
    ASSERT_TRUE(Node("loginTabs.signUp")->Click());
    EXPECT_THAT(sink.Calls(), ElementsAre("OnSignInClicked()", "OnSignInClicked()", "OnSignUpClicked()"));
    Login()->SetSink(nullptr);
    // Without a sink the click is still handled, but nothing is forwarded, so the count stays at
    // 3.
    ASSERT_TRUE(Node("loginTabs.signIn")->Click());
    EXPECT_EQ(sink.Calls().size(), 3u);
    // Repeated calls have to return the same object, so callers share one manager and one view.
    EXPECT_EQ(Login()->GetLoginTabsIntroductionMgr(), Login()->GetLoginTabsIntroductionMgr());
    EXPECT_EQ(Tabs()->GetView(), Tabs()->GetView());
}

}  // namespace
}  // namespace login_test
