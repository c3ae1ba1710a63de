/*
 * Drives page navigation on a bare manager, without a mounted view or a hub. SetCurrentPage
 * changes the page, title and back button quietly, while NavigateToPage also informs the delegate
 * and decides what gets focus. Focus on an entry row is posted as a task, so a test has to run the
 * fake host's pending tasks before it looks at the recorded FocusToView calls. The fixture calls
 * Init first, because the title and back button follow the page through a handler installed there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <vekbase/run_loop.h>

#include <hUIModule/hResString.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct NavigationRecordingDelegate : IHostToolPanelDelegate {
    std::vector<std::string> calls;
    // Must be set before the first page change, since OnPageChanged reads the current page through
    // it.
    CMeetingHostControlMgr* mgr = nullptr;
    void OnPageChanged(int page) override {
        // The page is set before the delegate hears of it.
        calls.push_back("OnPageChanged(" + std::to_string(page) + ") current=" + std::to_string(mgr->GetCurrentPage()));
    }
    void RequestClose() override { calls.push_back("RequestClose"); }
    void RequestTogglePopOut() override { calls.push_back("RequestTogglePopOut"); }
};

class HostToolsNavigation : public ::testing::Test {
protected:
    // The delegate is attached after Init, so its list holds just the calls a test causes.
    HostToolsNavigation() {
        mgr.Init();
        delegate.mgr = &mgr;
        mgr.SetDelegate(&delegate);
    }
    // Joins each call as view id, slash, target id; a call without exactly two arguments turns
    // into "?" and so fails the comparison.
    std::vector<std::string> FocusCalls() {
        std::vector<std::string> out;
        for (const auto& c : hui::Environment::Instance().CallsNamed("FocusToView"))
            out.push_back(c.args.size() == 2 ? c.args[0] + "/" + c.args[1] : "?");
        return out;
    }

    fake_host::FakeHost host;
    CMeetingHostControlMgr mgr;
    NavigationRecordingDelegate delegate;
};

// The position in the key list is the page number. Both neighbours of the range, 8 and -1, give an
// empty title and not a fallback to the main page.
TEST(HostToolPageTitle, EachPageHasItsTitle) {
    fake_host::FakeHost host;
    const char* keys[] = {"LN_Host_Tools_634357", "LN_Advanced_114898",   "LN_Share_21795",     "LN_Captions_319811",
                          "LN_Apps_Title_230400", "LN_BVA_1082856",      "LN_Mynotes_1192183", "Recording"};
    for (int page = 0; page < 8; ++page) EXPECT_EQ(GetHostToolPageTitle(page), hResString::LoadResString(keys[page]));
    EXPECT_EQ(GetHostToolPageTitle(8), "");
    EXPECT_EQ(GetHostToolPageTitle(-1), "");
}

// A manager has usable defaults before Init: page 0, toggles on, the share entry disabled. The
// title is still empty, because Init is what fills it.
TEST_F(HostToolsNavigation, DefaultsAndInit) {
    CMeetingHostControlMgr fresh;
    EXPECT_EQ(fresh.GetCurrentPage(), 0);
    EXPECT_TRUE(fresh.backButtonHidden.Get());
    EXPECT_TRUE(fresh.lockOption.value.Get());
    EXPECT_TRUE(fresh.chatPermission.value.Get());
    EXPECT_FALSE(fresh.chatPermission.lockTipShown.Get());
    EXPECT_FALSE(fresh.shareEntry.enabled.Get());
    EXPECT_EQ(fresh.breakoutChoice.selected.Get(), 0);
    EXPECT_TRUE(fresh.pageTitle.Get().empty());

    fresh.Init();
    EXPECT_EQ(fresh.pageTitle.Get(), GetHostToolPageTitle(0));
    EXPECT_EQ(fresh.webSettingsLink.icon.Get(), "IconSettingPrimaryDark.svg");
    // A second Init re-reads but installs the page handler once.
    fresh.Init();
    EXPECT_EQ(fresh.currentPage.UpdateCount(), 1u);
}

TEST_F(HostToolsNavigation, SetCurrentPageFollowsTitleAndBackButtonWithoutTheDelegate) {
    mgr.SetCurrentPage(3);
    EXPECT_EQ(mgr.pageTitle.Get(), hResString::LoadResString("LN_Captions_319811"));
    EXPECT_FALSE(mgr.backButtonHidden.Get());
    EXPECT_TRUE(mgr.backButtonFocused.Get());
    mgr.SetCurrentPage(0);
    EXPECT_TRUE(mgr.backButtonHidden.Get());
    EXPECT_FALSE(mgr.backButtonFocused.Get());
    EXPECT_THAT(delegate.calls, IsEmpty());

    mgr.SetPopButtonShown(false);
    mgr.SetPoppedOut(false);
    EXPECT_FALSE(mgr.popButtonShown.Get());
    EXPECT_FALSE(mgr.poppedOut.Get());
}

// The back button's focus flag depends on the page being left: from 0 or 1 it is set, from 3 it is
// cleared, even though SetCurrentPage(3) had just set it. Going from 0 to 0 still counts as a
// navigation and informs the delegate.
TEST_F(HostToolsNavigation, NavigatingToASubPageTellsTheDelegateAndFocusesBack) {
    struct Case {
        int from, to;
        bool backFocused;
    };
    for (const Case& c : {Case{0, 2, true}, Case{1, 4, true}, Case{3, 2, false}, Case{0, 0, true}}) {
        mgr.SetCurrentPage(c.from);
        delegate.calls.clear();
        mgr.NavigateToPage(c.to);
        EXPECT_EQ(mgr.GetCurrentPage(), c.to);
        EXPECT_THAT(delegate.calls,
                    ElementsAre("OnPageChanged(" + std::to_string(c.to) + ") current=" + std::to_string(c.to)));
        EXPECT_EQ(mgr.backButtonFocused.Get(), c.backFocused) << c.from << " -> " << c.to;
    }
}

// The row to focus is chosen by the page being left: page 6 gives the my-notes row, page 2 the
// share row.
TEST_F(HostToolsNavigation, BackToTheMainPageFocusesTheEntryRowOnce) {
    mgr.SetCurrentPage(6);
    mgr.NavigateToPage(0);
    EXPECT_TRUE(mgr.myNotesEntryFocused.Get());
    EXPECT_FALSE(mgr.backButtonFocused.Get());
    // Without the view ids the posted task does nothing.
    host.RunPending();
    EXPECT_THAT(FocusCalls(), IsEmpty());

    // The ids are read when the task runs.
    mgr.SetCurrentPage(2);
    mgr.NavigateToPage(0);
    mgr.mainPageViewId = "main";
    mgr.shareEntryViewId = "share-row";
    host.RunPending();
    EXPECT_THAT(FocusCalls(), ElementsAre("main/share-row"));
    EXPECT_TRUE(mgr.shareEntryFocused.Get());

    // Page 9 has no entry row, so no focus is requested and the count stays at the one call made
    // for the share row.
    mgr.SetCurrentPage(9);
    mgr.NavigateToPage(0);
    EXPECT_FALSE(mgr.backButtonFocused.Get());
    host.RunPending();
    EXPECT_EQ(FocusCalls().size(), 1u);
}

TEST_F(HostToolsNavigation, WebSettingsLinkOnlyOnTheAssistantPageWithItsEntry) {
    mgr.NavigateToPage(5);
    EXPECT_TRUE(mgr.webSettingsLink.visible.Get());
    mgr.NavigateToPage(0);
    EXPECT_FALSE(mgr.webSettingsLink.visible.Get());
    // Changed while the main page is open; the link is worked out anew by the next navigation to
    // page 5.
    mgr.bvaEntry.visible = false;
    mgr.NavigateToPage(5);
    EXPECT_FALSE(mgr.webSettingsLink.visible.Get());
}

// A null delegate is allowed: the page and title still change, and the detached delegate hears
// nothing.
TEST_F(HostToolsNavigation, WithoutDelegateNavigationStillWorks) {
    mgr.SetDelegate(nullptr);
    mgr.NavigateToPage(7);
    EXPECT_EQ(mgr.pageTitle.Get(), hResString::LoadResString("Recording"));
    EXPECT_THAT(delegate.calls, IsEmpty());
}

}  // namespace
