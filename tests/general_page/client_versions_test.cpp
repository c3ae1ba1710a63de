/*
 * Mounts the versions sub-page by itself from a hand-filled model and checks its rows, copy
 * actions, focus moves and how it reacts to closing. The product list, the page-shown state and
 * the client's version text are set before the mount, because building the view reads them. User
 * actions then go through the mounted tree, and results are read from two logs: the host's
 * numbered setting events and the named calls kept by hui::Environment. Both logs also record what
 * the mount itself causes, so tests that count calls clear them at the right moment.
 */
#include <string>
#include <vector>

#include "general_page_fixture.h"

namespace {

using general_page_tests::GeneralPageTest;
using general_page_tests::Res;
using Item = CGeneralSettingDataModel::AppVersionItem;

class ClientVersionsTest : public GeneralPageTest {
protected:
    // Sets the inputs before MountView builds the tree. The model is returned so that a test can
    // read versionsPageShown after acting on the page.
    CGeneralSettingDataModel& Open(const std::vector<Item>& items, const std::string& versionText = "Version: 9.9") {
        CGeneralSettingDataModel& model = Model();
        model.SetHalvoSuiteVersions(items);
        model.versionsPageShown.Set(true);
        Helper().versionText = versionText;
        MountView(Panel().GetHalvoSuiteVersionsView());
        return model;
    }
    // Matches the accessible name, which for a product is name and version joined by a space, such
    // as "A 1.0". The client's own line has the whole version text as its name. The result is null
    // when nothing matches.
    hui::Node* Row(const std::string& accessibleName) {
        return tree->Root()->FindFirst([&](const hui::Node& n) {
            return n.Kind() == "Pressable" && n.Get(hui::props::kAccessibilityName) == accessibleName;
        });
    }
    // Searches inside the given row, which must not be null, so that each row's own button is
    // found.
    static hui::Node* CopyButton(hui::Node* row) {
        return row->FindFirst([](const hui::Node& n) {
            return n.Kind() == "IconButton" && n.Get(hui::props::kIcon) == "_VelumIcon_CopyV2";
        });
    }
    hui::Node* CopyAll() { return tree->FindByText(Res("LN_ACC_COPY_ALL_1352150")); }
    std::vector<std::string> CopyTexts(int event) {
        std::vector<std::string> out;
        // A payload of another type becomes a marker text instead of being dropped, so the result
        // keeps one entry per event and a wrong type fails the comparison visibly.
        for (const auto& e : host.SettingEvents().EventsNumbered(event))
            out.push_back(CStringPayload(e.value).value_or("<not a host string>"));
        return out;
    }
    static std::vector<std::string> Announcements() {
        std::vector<std::string> out;
        for (const auto& c : hui::Environment::Instance().CallsNamed("NotifyAccessibilityMessage"))
            out.push_back(c.args.at(0));
        return out;
    }

    const std::vector<Item> kThree{{"A", "a.svg", "1.0"}, {"Phone", "phone.svg", "2.5.1"}, {"Rooms", "r.svg", "7"}};
};

TEST_F(ClientVersionsTest, ListsEveryProductWithItsVersion) {
    Open(kThree);
    for (const Item& item : kThree) {
        // For the first item this looks up "A 1.0", then expects "A" and "1.0" as separate texts
        // inside that row.
        hui::Node* row = Row(item.name + " " + item.version);
        ASSERT_NE(row, nullptr) << item.name;
        EXPECT_NE(row->FindByText(item.name), nullptr);
        EXPECT_NE(row->FindByText(item.version), nullptr);
        EXPECT_EQ(row->FindByKind("Image")->Get(hui::props::kImage), item.icon);
    }
    EXPECT_NE(tree->FindByText(Res("Halvo")), nullptr);
    EXPECT_NE(tree->FindByText(Res("LN_LB_VERSION_NUMBERS_1352150")), nullptr);
    EXPECT_TRUE(CopyAll()->IsShown());
}

// The accessible name joins with a space and the copied text with a colon: row "A 1.0" copies "A:
// 1.0". The client's own line is copied unchanged.
struct CopyCase {
    const char* rowName;  // accessible name of the row
    const char* copied;
};

class CopyOneRow : public ClientVersionsTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyOneRow, SendsEvent5WithTheTextAndAnnouncesIt) {
    Open(kThree, "Version: 9.9");
    // The third case still expects "Version: 9.9", so the row has to copy the text it was built
    // with and not read the helper again on the click.
    Helper().versionText = "changed after construction";
    ClearOutputs();
    hui::Node* row = Row(GetParam().rowName);
    ASSERT_NE(row, nullptr);
    // The button shows only while its row is hovered or it or the row has focus, so the pointer
    // enters the row before the click.
    row->Hover(true);
    ASSERT_TRUE(CopyButton(row)->Click());
    EXPECT_EQ(CopyTexts(5), std::vector<std::string>{GetParam().copied});
    EXPECT_TRUE(host.SettingEvents().EventsNumbered(5)[0].extra.ToString().empty());
    EXPECT_EQ(Announcements(), std::vector<std::string>{Res("LN_STRING_COPIED_1352150")});
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyOneRow,
                         ::testing::Values(CopyCase{"A 1.0", "A: 1.0"}, CopyCase{"Phone 2.5.1", "Phone: 2.5.1"},
                                           CopyCase{"Version: 9.9", "Version: 9.9"}),
                         [](const auto& info) { return "Row" + std::to_string(info.index); });

TEST_F(ClientVersionsTest, CopyAllSendsEvent6WithOneLinePerProduct) {
    Open(kThree);
    ClearOutputs();
    ASSERT_TRUE(CopyAll()->Click());
    // Lines follow the list order, are separated by a newline and have none at the end. The
    // client's own version line is not part of the text.
    EXPECT_EQ(CopyTexts(6), std::vector<std::string>{"A: 1.0\nPhone: 2.5.1\nRooms: 7"});
    EXPECT_TRUE(host.SettingEvents().EventsNumbered(5).empty());
    EXPECT_EQ(Announcements(), std::vector<std::string>{Res("LN_STRING_COPIED_1352150")});
}

TEST_F(ClientVersionsTest, CopyButtonShowsWhileRowHoveredOrFocused) {
    Open(kThree);
    hui::Node* row = Row("A 1.0");
    hui::Node* copy = CopyButton(row);
    EXPECT_FALSE(copy->IsShown());

    row->Hover(true);
    EXPECT_TRUE(copy->IsShown());
    row->Hover(false);
    EXPECT_FALSE(copy->IsShown());

    ASSERT_TRUE(row->Focus());
    EXPECT_TRUE(copy->IsShown());
    row->Blur();
    EXPECT_FALSE(copy->IsShown());

    // The button's own focus keeps it shown through hovering and leaving.
    row->Hover(true);
    // Focus moves to the button while the hover still shows it. Once the pointer leaves, the
    // button's own focus is the one remaining reason to show it, so the blur hides it.
    ASSERT_TRUE(copy->Focus());
    row->Hover(false);
    EXPECT_TRUE(copy->IsShown());
    copy->Blur();
    EXPECT_FALSE(copy->IsShown());

    // Rows keep their own states.
    row->Hover(true);
    EXPECT_FALSE(CopyButton(Row("Phone 2.5.1"))->IsShown());
    EXPECT_FALSE(CopyButton(Row("Version: 9.9"))->IsShown());
}

TEST_F(ClientVersionsTest, AppearingSendsEvent7ThenFocusesBack) {
    // Cleared before the mount, not after, because the calls made while the page appears are what
    // is being checked.
    hui::Environment::Instance().ClearCalls();
    Open(kThree);
    EXPECT_EQ(host.SettingEvents().EventsNumbered(7).size(), 1u);
    EXPECT_TRUE(hui::Environment::Instance().CallsNamed("FocusToView").empty());

    // Event 7 goes out during the mount, but the focus request waits in the host's queue until
    // this runs. The count of event 7 is checked again at the end to show that the queued work
    // does not repeat it.
    host.RunPending();
    hui::Node* back = tree->Root()->FindFirst([](const hui::Node& n) {
        return n.Kind() == "IconButton" && n.Get(hui::props::kAccessibilityName) == "Back";
    });
    ASSERT_NE(back, nullptr);
    auto focus = hui::Environment::Instance().CallsNamed("FocusToView");
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].args.at(1), back->RuntimeId());
    EXPECT_EQ(hui::Environment::Instance().FocusedRuntimeId(), back->RuntimeId());
    EXPECT_EQ(host.SettingEvents().EventsNumbered(7).size(), 1u);
}

TEST_F(ClientVersionsTest, BackClosesTheSubPageAndFocusesTheEntry) {
    auto& model = Open(kThree);
    // Lets the queued focus on the Back button happen first and then clears it, so the single
    // FocusToView call found below belongs to the click.
    host.RunPending();
    hui::Environment::Instance().ClearCalls();
    hui::Node* back = tree->Root()->FindFirst([](const hui::Node& n) {
        return n.Kind() == "IconButton" && n.Get(hui::props::kAccessibilityName) == "Back";
    });
    ASSERT_TRUE(back->Click());
    EXPECT_FALSE(model.versionsPageShown.Get());
    auto focus = hui::Environment::Instance().CallsNamed("FocusToView");
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].args, (std::vector<std::string>{"general.scrollView", "general.versionNumberView"}));
}

TEST_F(ClientVersionsTest, DisappearingLeavesTheSubPage) {
    auto& model = Open(kThree);
    // Destroying the tree makes the page disappear without a click on Back, and the state must be
    // reset on that way out too.
    tree.reset();
    EXPECT_FALSE(model.versionsPageShown.Get());
}

TEST_F(ClientVersionsTest, WithoutVersionsOnlyTheClientLineStays) {
    Open({});
    // With an empty list the button and the divider stay in the tree but are hidden, so the
    // lookups still find them.
    EXPECT_FALSE(CopyAll()->IsShown());
    EXPECT_FALSE(tree->FindByKind("Divider")->IsShown());
    hui::Node* own = Row("Version: 9.9");
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->IsShown());

    // Versions reported later appear with the copy-all button.
    Model().SetHalvoSuiteVersions({{"A", "a.svg", "1.0"}});
    EXPECT_TRUE(CopyAll()->IsShown());
    EXPECT_NE(Row("A 1.0"), nullptr);
}

TEST_F(ClientVersionsTest, ForeignListElementIsAnEmptyRow) {
    auto& model = Model();
    // The list state holds hui::any, so an element can be of another type. The 42 yields neither
    // name nor version, which leaves just the joining space as accessible name, and the valid item
    // after it must still get its row.
    model.halvoSuiteVersions.Set(std::vector<hui::any>{hui::any(42), hui::any(Item{"A", "a.svg", "1.0"})});
    MountView(Panel().GetHalvoSuiteVersionsView());
    EXPECT_NE(Row(" "), nullptr);
    EXPECT_NE(Row("A 1.0"), nullptr);
}

}  // namespace
