// The blocked-numbers page on the fake block service.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vekbase/logging.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_blocklist_manage.h>

#include "phone_page_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using halvo_sipcall_app::VekBlockItem;
using halvo_sipcall_app::VekBlockListChange;

// The level comes last here so that it can default to 0, while the item itself stores it before
// the key. A call such as Rule("acct", "200", 0, 1, 1) therefore means key 1 and level 1.
VekBlockItem Rule(const char* id, const char* pattern, std::int32_t matchType, std::int64_t key, std::int32_t level = 0) {
    return VekBlockItem{id, pattern, matchType, level, key, 0};
}

// The fake service plays the host: tests fill its items, post changes through its sinks and read
// back the delete requests. Results are checked twice over, in the model's list and in the mounted
// rows.
class BlocklistPageTest : public PhonePageTest {
protected:
    fake_host::FakeBlockService& Service() { return Sip().Block(); }
    // The flag is raised first, so a fresh mount starts on this page; an existing tree is kept and
    // just reacts to the flag. Running the pending work delivers what opening the page queued.
    void OpenPage() {
        Model().showBlocklistManage = true;
        if (!tree) MountPage();
        host.RunPending();
    }
    // The display texts of the model's list, in order.
    std::vector<std::string> Shown() const {
        // List elements are type-erased, so one that holds another type yields an empty text here
        // and makes the comparison fail without breaking the loop.
        std::vector<std::string> out;
        for (const auto& a : Model().blockedItems.Get())
            out.push_back(a.value_or(CPhoneSettingDataModel::BlockedItem()).displayText);
        return out;
    }
    std::vector<hui::Node*> Rows() {
        return tree->FindAll([](const hui::Node& n) { return n.Id() == "setting.item.PhoneBlockedItem" && n.IsShown(); });
    }
};

// The keys are 5, 9, 5 and 5. The item with 9 moves to the front and the three equal ones stay as
// the service gave them, so the sort has to be stable.
TEST_F(BlocklistPageTest, RowsFromTheServiceInOrderOfKeyLargestFirst) {
    Service().SetItems({Rule("a", "+15550100", 0, 5), Rule("b", "+1555", 1, 9), Rule("c", "73", 2, 5),
                        Rule("d", "+15550111", 4, 5)});
    OpenPage();
    EXPECT_THAT(Service().Sinks().size(), 1u);
    EXPECT_THAT(Shown(), ElementsAre("+1555", "+15550100", "73", "+15550111"));  // equal keys keep their order
    ASSERT_EQ(Rows().size(), 4u);
    const auto items = Model().blockedItems.Get();
    // The items are read after sorting, so index 0 is rule "b" with match type 1. Types 0 and 4
    // both read "Number", and type 2 reads "SMS short code".
    EXPECT_EQ(items[0].value_or(CPhoneSettingDataModel::BlockedItem()).matchTypeText, "Prefix");
    EXPECT_EQ(items[1].value_or(CPhoneSettingDataModel::BlockedItem()).matchTypeText, "Number");
    EXPECT_EQ(items[2].value_or(CPhoneSettingDataModel::BlockedItem()).matchTypeText, "SMS short code");
    EXPECT_EQ(items[3].value_or(CPhoneSettingDataModel::BlockedItem()).matchTypeText, "Number");
    EXPECT_EQ(Api().CountNamed("RequestAllCountries"), 1u);
    // The text may be missing from the tree or present but hidden; both count as not shown.
    EXPECT_FALSE(tree->FindByText("No blocked numbers") && tree->FindByText("No blocked numbers")->IsShown());
}

// One change can carry a reload, removals and replacements together, and their order decides the
// result. The reload brings x, a and x; removing "x" drops both entries of that id; then "a"
// becomes 111 with key 3 and "n" joins with key 4, which sorts it first.
TEST_F(BlocklistPageTest, ChangeNotificationsReloadRemoveAndReplace) {
    Service().SetItems({Rule("a", "100", 0, 3), Rule("b", "200", 0, 2)});
    OpenPage();
    // Reload first, then removals, then additions and replacements.
    Service().SetItems({Rule("x", "900", 0, 9), Rule("a", "100", 0, 3), Rule("x", "901", 0, 1)});
    VekBlockListChange change;
    change.reload = 1;
    change.removed = {"x"};
    change.changed = {Rule("a", "111", 0, 3), Rule("n", "300", 0, 4)};
    // The sinks are called directly, so the list is already up to date on the next line.
    // PostChange further down goes through the host's queue and needs RunPending before anything
    // can be checked.
    for (auto* s : Service().Sinks()) s->OnBlockListChanged(change);
    EXPECT_THAT(Shown(), ElementsAre("300", "111"));

    // The fields are the changed items, the removed ids and the reload flag. With no reload the
    // page edits the list it already has: "n" goes and "a" takes its new text and key.
    Service().PostChange(VekBlockListChange{{Rule("a", "112", 0, 8)}, {"n"}, 0});
    host.RunPending();
    EXPECT_THAT(Shown(), ElementsAre("112"));
    EXPECT_EQ(Rows().size(), 1u);
}

// A rule of match type 3 keeps dial code and country code in one pattern, split by an underscore.
// The static DisplayText is tried first on its own, then through the page, where the names arrive
// later than the rules.
TEST_F(BlocklistPageTest, CountryCodeRulesShowDialCodeAndCountry) {
    halvo_sipcall_app::VekCallHandlingPhoneNumberCountry us;
    us.name = Text("United States");
    us.isoCode = Text("us");
    const auto text = [&](const char* pattern, std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry> c) {
        return SettingPhoneBlocklistManage::DisplayText(Rule("r", pattern, 3, 0), c);
    };
    // A plus sign is added only where the pattern lacks one, so "+44_gb" does not get a second. A
    // country that is not in the list falls back to its code in upper case.
    EXPECT_EQ(text("1_us", {us}), "+1 (United States)");
    EXPECT_EQ(text("+44_gb", {us}), "+44 (GB)");
    EXPECT_EQ(text("1_US", {}), "+1 (US)");
    // Without both a dial code and a country code around the underscore there is nothing to build
    // from, so the pattern comes back unchanged.
    for (const char* malformed : {"1us", "_us", "1_", "_"}) EXPECT_EQ(text(malformed, {us}), malformed);
    EXPECT_EQ(SettingPhoneBlocklistManage::DisplayText(Rule("r", "1_us", 0, 0), {us}), "1_us");  // not a country rule

    // Country names appear once the countries arrive.
    Service().SetItems({Rule("c", "33_fr", 3, 1)});
    OpenPage();
    EXPECT_THAT(Shown(), ElementsAre("+33 (FR)"));
    halvo_sipcall_app::VekCallHandlingPhoneNumberCountry fr;
    fr.name = Text("France");
    fr.isoCode = Text("FR");
    // The answer carries the id of the page's own latest request. Its code is "FR" while the rule
    // says "fr", so this also proves that the lookup ignores case.
    const Text id = Api().RequestsNamed("RequestAllCountries").back().id;
    Api().PostToListeners([&](auto& l) { l.OnRequestAllCountriesDone(id, 0, "", {fr}); });
    host.RunPending();
    EXPECT_THAT(Shown(), ElementsAre("+33 (France)"));
}

// Unblocking is a request and not a local edit. The click sends the id to the service and leaves
// the list alone; the row disappears when the service reports the removal.
TEST_F(BlocklistPageTest, UnblockAsksTheServiceAndTheRowGoesWhenItReports) {
    Service().SetItems({Rule("a", "100", 0, 2), Rule("acct", "200", 0, 1, 1)});
    OpenPage();
    // These are plain pointers into the tree, good while the rows stand. After the click the rows
    // are collected anew.
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[1]->FindByText("Unblock"));  // an account-level rule has no Unblock
    logging::CapturedLogs logs;
    ASSERT_TRUE(rows[0]->FindByText("Unblock"));
    rows[0]->FindByText("Unblock")->Click();
    EXPECT_THAT(Service().DeleteRequests(), ElementsAre(std::vector<Text>{"a"}));
    EXPECT_TRUE(logs.Contains("OnUnblockClicked, output.req_id = del-1"));
    EXPECT_EQ(Rows().size(), 2u);  // not before the service reports it

    Service().PostChange(VekBlockListChange{{}, {"a"}, 0});
    host.RunPending();
    EXPECT_THAT(Shown(), ElementsAre("200"));
}

// The views are built straight from an item, without a page, to reach refusals that the mounted
// rows do not offer. The first field is the id and the last tells whether the item may be
// unblocked.
TEST_F(BlocklistPageTest, UnblockRefusalsAreLogged) {
    logging::CapturedLogs logs;
    SettingPhoneBlockedItemView(hui::any(CPhoneSettingDataModel::BlockedItem{"acct", "200", "", "", "200", false}))
        .OnUnblockClicked();
    SettingPhoneBlockedItemView(hui::any(CPhoneSettingDataModel::BlockedItem{"", "200", "", "", "200", true}))
        .OnUnblockClicked();
    // Both routes are taken away before the third view is used, so a valid, unblockable item meets
    // a missing service.
    Sip().SetCallHandlingSettingsAPI(nullptr);
    Sip().SetBlockServiceProvider(nullptr);
    SettingPhoneBlockedItemView(hui::any(CPhoneSettingDataModel::BlockedItem{"a", "200", "", "", "200", true}))
        .OnUnblockClicked();
    EXPECT_TRUE(logs.Contains("SettingPhoneBlockedItemView::OnUnblockClicked, account-level item cannot be unblocked"));
    EXPECT_TRUE(logs.Contains("SettingPhoneBlockedItemView::OnUnblockClicked, empty block item id"));
    EXPECT_TRUE(logs.Contains("SettingPhoneBlockedItemView::OnUnblockClicked, block service is unavailable"));
    // The fixture still reaches the fake after the call object has dropped it, which is what lets
    // the test prove that none of the three clicks sent a delete.
    EXPECT_THAT(Service().DeleteRequests(), IsEmpty());
}

TEST_F(BlocklistPageTest, LeavingAndReenteringRegistersAgainAndTheEmptyTextShows) {
    OpenPage();
    EXPECT_TRUE(tree->FindByText("No blocked numbers")->IsShown());
    tree->FindById("setting.item.PhoneBlocklistBack")->Click();
    Service().SetItems({Rule("a", "100", 0, 2)});
    // The tree is still mounted, so the flag alone brings the page back. The count of one sink
    // shows that leaving removed the earlier registration; otherwise there would be two.
    Model().showBlocklistManage = true;
    EXPECT_THAT(Shown(), ElementsAre("100"));
    EXPECT_EQ(Service().Sinks().size(), 1u);
    tree.reset();
    EXPECT_THAT(Service().Sinks(), IsEmpty());
}

// The page object is itself the sink, so a registration belongs to one address. A copy must start
// unregistered, or its destruction could remove the sink of the page it was copied from.
TEST_F(BlocklistPageTest, ACopyOfThePageRegistersItsOwnSink) {
    Model().showBlocklistManage = true;
    SettingPhoneBlocklistManage page(hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>>(
                                         Model().phoneNumberCountries),
                                     hui::Bind<bool>(Model().showBlocklistManage));
    page.RegisterBlockServiceSink();
    {
        SettingPhoneBlocklistManage copy(page);
        EXPECT_FALSE(copy.IsRegistered());
        auto mounted = hui::Mount(copy);  // the toolkit mounts a copy of its own
        // The two sinks are the original page and the toolkit's copy; the local copy was never
        // registered. Both receive the change below, yet the shared list holds "300" once, since
        // the same id replaces and does not add.
        EXPECT_EQ(Service().Sinks().size(), 2u);
        Service().PostChange(VekBlockListChange{{Rule("n", "300", 0, 1)}, {}, 0});
        host.RunPending();
        EXPECT_THAT(Shown(), ElementsAre("300"));
    }
    EXPECT_EQ(Service().Sinks().size(), 1u);  // each removes only the sink it added
    // The address is compared as the sink type, because the conversion to a base class may shift a
    // pointer. It shows that the survivor is the original's registration.
    EXPECT_EQ(Service().Sinks()[0], static_cast<halvo_sipcall_app::VekBlockServiceSink*>(&page));
}

TEST_F(BlocklistPageTest, AddOpensTheAddRuleDialog) {
    OpenPage();
    tree->FindById("blocklist.btn.add")->Click();
    auto window = Model().DialogWindow(hui::kDialogAddBlockRule);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsVisible());
}

}  // namespace
}  // namespace phone_tests
