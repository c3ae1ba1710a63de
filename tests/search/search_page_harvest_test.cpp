/*
 * Checks how a tree of controls becomes search items, first on hand-built nodes and then on live
 * pages. BuildSettingSearchOptions walks a tree and appends an id and a title for each shown row
 * to a SettingTab, which the first test inspects without running a search. The other tests go the
 * whole way from page to result, including the tab and scroll view that a result reports. The last
 * one mounts the real meetings page, whose data model has to be released after the page is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_panel_meetings.h>

#include "search_fixture.h"

namespace search_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Calls the static builder on a fresh tab and flattens the items to "id=title" in the order they
// were appended, so that one comparison covers ids, titles and order.
std::vector<std::string> Harvest(const hui::HUIControlNode& root) {
    SettingTab tab;
    CSettingSearchDataModel::BuildSettingSearchOptions(root, tab);
    std::vector<std::string> out;
    for (const auto& item : tab.items) out.push_back(item.id + "=" + item.title);
    return out;
}

// A node becomes an item when its id contains "setting.item", and parents come before the items
// nested in them. For "setting.item.Label" the first child is no leaf and its own leaves are
// empty, so its text is passed over; the second child's second leaf gives "Leaf title", and "Later
// leaf" is never needed.
TEST_F(SearchTest, HarvestItemsTitlesAndSkippedSubtrees) {
    // clang-format off
    hui::HUIControlNode root = N("meeting.scrollView", "", {
        N("setting.item.Own", "Own text", {N("", "Child text")}),      // own text wins
        N("setting.item.Label", "", {                                  // label from the first non-empty leaf
            N("", "ignored: has children", {N("", ""), N("", "")}),
            N("", "", {N("", ""), N("", "Leaf title")}),
            N("", "Later leaf"),
        }),
        N("setting.item.Outer", "", {                                  // an item inside an item
            N("", "Outer title"),
            N("setting.item.Inner", "Inner title"),
        }),
        N("group", "", {N("setting.item.Hidden", "Hidden row")}, false),  // whole subtree skipped
        N("setting.item.HiddenRow", "Hidden", {N("setting.item.UnderHidden", "Under")}, false),
        N("wrapper", "", {N("prefix.setting.itemX", "Anywhere in the id")}),
        N("setting.item.Empty", ""),                                   // kept with an empty title
        N("setting.item.NoLabel", "", {N("", ""), N("", "", {N("", "")})}),
        N("setting.ite", "Not an item"),
    });
    // clang-format on
    EXPECT_THAT(Harvest(root), ElementsAre("setting.item.Own=Own text", "setting.item.Label=Leaf title",
                                           "setting.item.Outer=Outer title", "setting.item.Inner=Inner title",
                                           "prefix.setting.itemX=Anywhere in the id", "setting.item.Empty=",
                                           "setting.item.NoLabel="));
    // A hidden root yields nothing, and the target is appended to, not replaced.
    SettingTab tab;
    // An item already in the tab before the two builder calls. The hidden root adds nothing, so
    // the second call puts "New" at index 1.
    tab.items.push_back({"setting.item.Kept", "Kept"});
    CSettingSearchDataModel::BuildSettingSearchOptions(N("setting.item.Root", "Root", {}, false), tab);
    CSettingSearchDataModel::BuildSettingSearchOptions(N("x", "", {N("setting.item.New", "New")}), tab);
    ASSERT_EQ(tab.items.size(), 2u);
    EXPECT_EQ(tab.items[0].id, "setting.item.Kept");
    EXPECT_EQ(tab.items[1].id, "setting.item.New");
}

// The outer row has no text of its own and takes "Camera settings" from its first leaf; the inner
// row keeps "Camera mirror". Each is an option in its own right, so a single word finds both.
TEST_F(SearchTest, AnItemInsideAnItemYieldsTwoResults) {
    Model().BuildVideoTabOptions(N("", "", {N("setting.item.Outer", "", {N("", "Camera settings"),
                                                                         N("setting.item.Inner", "Camera mirror")})}));
    Model().Search("camera");
    EXPECT_THAT(ResultIds(), ::testing::UnorderedElementsAre("setting.item.Outer", "setting.item.Inner"));
}

TEST_F(SearchTest, HiddenRowsOfALivePageAreNotFound) {
    // Bound to the second row's visibility and false from the start, so the row is already hidden
    // when the search harvests the page.
    hui::State<bool> shown(false);
    Mount(hui::VerticalStack{
        hui::HorizontalStack{hui::Text("Camera shown")}.id("setting.item.Shown"),
        hui::HorizontalStack{hui::Text("Camera hidden")}.id("setting.item.Hidden").visible(shown),
    }
              .id("general.scrollView"));
    Model().Search("camera");
    EXPECT_THAT(ResultIds(), ElementsAre("setting.item.Shown"));
    ASSERT_EQ(Model().Results().size(), 1u);
    EXPECT_EQ(Model().Results()[0].title, "Camera shown");
    EXPECT_EQ(Model().Results()[0].scrollViewId, "general.scrollView");
    EXPECT_EQ(Model().Results()[0].tab, 0);
}

// Mounts the real page, so it sets the back text beforehand and cleans up the page's data model
// afterwards.
class MeetingsPageSearchTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        CSettingComponentString::GetInstance()->backText = "Back";
    }
    void TearDown() override {
        // The base class unmounts the trees first, so no mounted page is left when the model
        // instance is released.
        SearchTest::TearDown();
        CMeetingSettingDataModel::ReleaseInstance();
    }
    fake_host::FakeConfApp& confApp = host.ConfApp();
};

TEST_F(MeetingsPageSearchTest, AWordOfARowTitleFindsThatRowOnTheMeetingsPage) {
    Mount(SettingPanelMeetings());
    const std::string title = Res("LN_HUIST_Show_Meeting_Tmer_819462");
    ASSERT_FALSE(title.empty());
    // Makes sure the row is really on the page, so that a failure further down points to the
    // search and not to the page.
    ASSERT_NE(trees.back()->FindById("setting.item.MeetShowTimer"), nullptr);
    // Takes the text after the last space. A title without a space works too: rfind returns npos,
    // adding 1 wraps to 0, and the whole title becomes the word.
    const std::string word = title.substr(title.rfind(' ') + 1);

    Model().Search(word);

    // Other rows of the page may contain the same word, so the row is looked up by id rather than
    // expected as the sole result.
    const SettingSearchOption* found = nullptr;
    for (const auto& r : Model().Results())
        if (r.id == "setting.item.MeetShowTimer") found = &r;
    ASSERT_NE(found, nullptr) << "searched for " << word;
    EXPECT_EQ(found->scrollViewId, "meeting.scrollView");
    EXPECT_EQ(found->tab, 4);
    EXPECT_EQ(found->title, title);
    // One keyword word gives 100, however many words the title has.
    EXPECT_EQ(found->score, 100);
    EXPECT_TRUE(Model().hasResults.Get());
    EXPECT_EQ(StatusTexts().size(), 1u);
}

}  // namespace
}  // namespace search_tests
