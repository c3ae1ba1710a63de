// The numbers card of the phone main page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hUI/environment.h>

#include "phone_page_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Gathers the icon buttons under the numbers card that are shown at the time of the call, so
// hidden ones count neither in the sizes nor in the indexes the tests use. The card lookup is
// dereferenced unchecked, so the page must be mounted first.
std::vector<hui::Node*> CopyButtons(hui::MountedTree& tree) {
    return tree.FindById("setting.item.PhoneCloudPbx")->FindAll([](const hui::Node& n) {
        return n.Kind() == "IconButton" && n.IsShown();
    });
}

TEST_F(PhonePageTest, DirectNumbersReplaceTheEmptyTextWhenTheHostAddsThem) {
    auto& m = Model();
    m.showDirectNumbers = true;
    MountPage();
    EXPECT_TRUE(tree->FindByText("Not set"));
    EXPECT_TRUE(tree->FindByText("Not set")->IsShown());

    // Assigned after mounting, so the checks below pass only if the mounted page follows the model
    // without a remount.
    m.directNumbers = std::vector<hui::any>{hui::any(std::string("+1 555 0100")), hui::any(std::string("+1 555 0101"))};
    // Accepts the empty text being either gone from the tree or just hidden; the first lookup
    // guards the dereference in the second.
    EXPECT_FALSE(tree->FindByText("Not set") && tree->FindByText("Not set")->IsShown());
    ASSERT_TRUE(tree->FindByText("+1 555 0100"));
    EXPECT_EQ(tree->FindByText("+1 555 0101")->Get(hui::props::kAccessibilityName), "Direct numbers: +1 555 0101");
    EXPECT_EQ(CopyButtons(*tree).size(), 2u);

    m.showDirectNumbers = false;
    // The number must still be found here, because switching the flag off is expected to hide its
    // node, not remove it.
    EXPECT_FALSE(tree->FindByText("+1 555 0100")->IsShown());
}

TEST_F(PhonePageTest, NumberLabelAndItsAccessibleNameFollowTheMode) {
    auto& m = Model();
    m.showCompanyNumber = true;
    m.companyNumber = std::string("204");
    MountPage();
    const std::string tree1 = hui::PrintNode(*tree->FindById("setting.item.PhoneCloudPbx"));
    EXPECT_THAT(tree1, HasSubstr("\"Extension\""));
    EXPECT_EQ(Helper().copyNumberAccessibilityText.Get(), "Copy Extension: 204");

    m.companyNumber = std::string("+1 555 0199");
    m.companyNumberMode = true;
    EXPECT_THAT(hui::PrintNode(*tree->FindById("setting.item.PhoneCloudPbx")), HasSubstr("\"Company number\""));
    EXPECT_EQ(Helper().copyNumberAccessibilityText.Get(), "Copy Company number: +1 555 0199");
    auto buttons = CopyButtons(*tree);
    // Only the company number offers a copy button in this setup, so index 0 is safe to read after
    // this assertion.
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->Get(hui::props::kAccessibilityName), "Copy Company number: +1 555 0199");
}

TEST_F(PhonePageTest, CopiesSendTheirNumberAndOnlyADirectNumberIsAnnounced) {
    auto& m = Model();
    m.showDirectNumbers = true;
    m.showCompanyNumber = true;
    m.companyNumber = std::string("204");
    m.directNumbers = std::vector<hui::any>{hui::any(std::string("+1 555 0100")), hui::any(std::string("+1 555 0101"))};
    MountPage();
    // Drops whatever mounting recorded, since the exact matches below would fail on any extra
    // event or call.
    host.SettingEvents().Clear();
    hui::Environment::Instance().ClearCalls();
    auto buttons = CopyButtons(*tree);
    ASSERT_EQ(buttons.size(), 3u);
    // Buttons come in display order: 0 and 1 belong to the two direct numbers, 2 to the company
    // number.
    buttons[1]->Click();
    EXPECT_THAT(Events(), ElementsAre(SentEvent{78, "\"+1 555 0101\"", ""}));
    const auto spoken = hui::Environment::Instance().CallsNamed("NotifyAccessibilityMessage");
    ASSERT_EQ(spoken.size(), 1u);
    EXPECT_THAT(spoken[0].args, ElementsAre("Copied"));

    // Only the setting events are cleared; the environment calls stay, so a count still at 1 below
    // means the second copy announced nothing.
    host.SettingEvents().Clear();
    m.companyNumber = std::string("205");  // the copy sends the number as it is now
    buttons[2]->Click();
    EXPECT_THAT(Events(), ElementsAre(SentEvent{79, "\"205\"", ""}));
    EXPECT_EQ(hui::Environment::Instance().CallsNamed("NotifyAccessibilityMessage").size(), 1u);
}

TEST_F(PhonePageTest, DialRowsReadOutAsOneElement) {
    auto& m = Model();
    m.showLocalDial = true;
    m.localDialNumber = std::string("555 0100");
    MountPage();
    // This pointer is used again after the flag changes, so the row has to stay in the tree while
    // hidden.
    auto* value = tree->FindByText("555 0100");
    ASSERT_TRUE(value && value->Parent());
    // The policy is read from the text's immediate parent, so an extra container around the value
    // would break this check.
    EXPECT_EQ(value->Parent()->Get(hui::props::kAccessibilityChildrenPolicy), 2);
    EXPECT_TRUE(value->IsShown());
    m.showLocalDial = false;
    EXPECT_FALSE(value->IsShown());
}

}  // namespace
}  // namespace phone_tests
