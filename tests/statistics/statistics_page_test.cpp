// The statistics page mounted and used as a user meets it: tabs, report
// area, phone tabs with their addresses, node cards and copy buttons.
#include "statistics_fixture.h"

namespace statistics_test {
namespace {

// Numbers of the events the page sends to the host: the first carries the copied text as its
// value, the second asks for the phone figures.
constexpr int kCopy = 141;
constexpr int kPhoneFigures = 142;

// Tests here work on the mounted node tree: they change model states, then look at what is shown,
// or click and look at the events the host received. The helpers count shown nodes only, as rows
// and tabs may be in the tree while hidden.
class PageTest : public StatisticsTest {
public:
    // Searched for on every call, so it stays right after a second Show() has built the page
    // again.
    hui::Node* Tabs() { return tree->FindByKind("TabView"); }
    std::vector<std::string> TabTitles() {
        std::vector<std::string> out;
        // A tab that sets no visibility counts as visible.
        for (const auto& child : Tabs()->Children())
            if (child->PropOr(hui::props::kTabVisible, true)) out.push_back(child->Get(hui::props::kTabTitle));
        return out;
    }
    // The index counts hidden tabs too, so the SIP phone tab is 5 even while the phone tab at 4 is
    // hidden. An index past the end throws.
    hui::Node* Tab(int index) { return Tabs()->Children().at(static_cast<std::size_t>(index)).get(); }
    // The shown texts of a subtree, in tree order.
    static std::vector<std::string> TextsIn(hui::Node* root, const std::string& text) {
        std::vector<std::string> out;
        for (hui::Node* n : root->FindAll([&](const hui::Node& x) { return !x.IsStructural() && x.Text() == text; }))
            if (n->IsShown()) out.push_back(n->Text());
        return out;
    }
    std::vector<std::string> CopiedTexts() {
        std::vector<std::string> out;
        // An event without a value is listed as an empty string and not skipped, so the count
        // still matches the clicks.
        for (const auto& e : host.SettingEvents().EventsNumbered(kCopy))
            out.push_back(e.value.value_or(Vek::CStringT<char>()).str());
        return out;
    }
    // The copy button of the row whose value shows this text.
    hui::Node* CopyButtonBeside(hui::Node* tab, const std::string& value) {
        // Climbs from the value to the nearest ancestor that contains an icon button. Pass a value
        // shown in one row only: with duplicates the first match wins, and a row without a button
        // would yield one from further up.
        for (hui::Node* n : tab->FindAll([&](const hui::Node& x) { return !x.IsStructural() && x.Text() == value; })) {
            if (!n->IsShown()) continue;
            for (hui::Node* row = n->Parent(); row; row = row->Parent())
                if (hui::Node* b = row->FindByKind("IconButton")) return b;
        }
        return nullptr;
    }
};

// Showing the page does not refresh it, so the media tabs hold "--" and the processor text is
// still empty.
TEST_F(PageTest, BeforeTheFirstTickTheTabsShowPlaceholders) {
    Show();
    EXPECT_EQ(TabTitles(), (std::vector<std::string>{Res("Overall"), Res("LN_Audio_770243"), Res("LN_Video_770243"),
                                                    Res("LN_Plist_Accessibility_Share_Screen_41522")}));
    EXPECT_EQ(TextsIn(Tab(1), "--").size(), 8u);
    EXPECT_EQ(TextsIn(Tab(2), "--").size(), 10u);
    EXPECT_EQ(M().appCpuText.Get(), "");

    // Both phone tabs present: one label for both.
    M().phoneTabVisible.Set(true);
    // The tabs appear through their flags alone, with no second Show().
    M().sipPhoneTabVisible.Set(true);
    const std::string phone = Res("LN_Phone_Create_Personal_Phone_394290");
    EXPECT_EQ(TabTitles().size(), 6u);
    EXPECT_EQ(TabTitles()[4], phone);
    EXPECT_EQ(TabTitles()[5], phone);
}

// A click on a tab writes the model's state, and a write to the state moves the tab view.
TEST_F(PageTest, TabsFollowSelectedTabBothWays) {
    M().phoneTabVisible.Set(true);
    Show();
    ASSERT_TRUE(Tabs()->Select(2));
    EXPECT_EQ(M().selectedTab.Get(), 2);
    M().selectedTab.Set(1);
    // The fallback of -1 keeps an unset index from passing for tab 1.
    EXPECT_EQ(Tabs()->PropOr(hui::props::kSelectedIndex, -1), 1);

    // The phone tab asks the host for its figures once per refresh.
    M().ToggleTimer(true);
    // Drops the events caused by starting the timer, so that the counts below begin with the tab
    // change.
    host.SettingEvents().Clear();
    // Selecting the phone tab asks once straight away; the 3000 ms that follow add three more, one
    // a second, which makes 4.
    ASSERT_TRUE(Tabs()->Select(4));
    EXPECT_EQ(EventCount(kPhoneFigures), 1u);
    host.Advance(3000);
    EXPECT_EQ(EventCount(kPhoneFigures), 4u);
    M().ToggleTimer(false);
}

TEST_F(PageTest, TheReportAreaIsHiddenByEachBuildAndShownByItsFlags) {
    Show();
    const std::string report = Res("LN_ReportAProblem_150701");
    const std::string test = Res("LN_RunaTestMeeting_571279");
    // The flags of a fresh model are true, so the build itself must have lowered them. Code that
    // wants the area has to set them after Show().
    EXPECT_FALSE(Shown(report));
    // The area and its button have separate flags, and both are needed. The test-meeting button
    // stays away until its own flag is raised too.
    M().reportProblemAreaVisible.Set(true);
    M().reportProblemButtonVisible.Set(true);
    ASSERT_TRUE(Shown(report));
    EXPECT_FALSE(Shown(test));
    ASSERT_TRUE(Shown(report)->Click());
    ASSERT_EQ(host.SettingEvents().EventsNumbered(145).size(), 1u);
    // The report event carries no value at all, which differs from an empty one.
    EXPECT_FALSE(host.SettingEvents().EventsNumbered(145)[0].value.has_value());
    M().testMeetingButtonVisible.Set(true);
    ASSERT_TRUE(Shown(test)->Click());
    EXPECT_EQ(EventCount(146), 1u);
    // Building the page again lowers the flags once more, although they were true a moment ago.
    Show();
    EXPECT_FALSE(Shown(report));
    EXPECT_FALSE(Shown(test));
}

// The area keeps its own height at the foot of the page, however the tabs grow.
TEST_F(PageTest, TheReportAreaKeepsItsHeight) {
    Show();
    M().reportProblemAreaVisible.Set(true);
    M().reportProblemButtonVisible.Set(true);
    hui::Node* area = Shown(Res("LN_ReportAProblem_150701"));
    while (area && !area->Has(hui::props::kFixedHeight)) area = area->Parent();
    // The climb above ends in null if no ancestor sets a fixed height, so this has to stop the
    // test before area is used.
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->PropOr(hui::props::kFixedHeight, false));
    // The fallback is true here, so the width must be set to false explicitly; leaving it unset
    // would fail.
    EXPECT_FALSE(area->PropOr(hui::props::kFixedWidth, true));
    EXPECT_EQ(area->Parent(), Tabs()->Parent()) << "the area itself, beside the tabs";
}

// The single address comes first and the list follows, one line each. An empty first address takes
// up no line, and when both are empty one "--" remains.
TEST_F(PageTest, PhoneAddressesOneLineEach) {
    M().phoneTabVisible.Set(true);
    M().phoneSurvivabilityVisible.Set(true);
    Show();
    struct Case {
        std::string first;
        std::vector<std::string> list;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"--", {}, {"--"}},
        {"A", {"B", "C"}, {"A", "B", "C"}},
        {"", {"B", "C"}, {"B", "C"}},
        {"", {}, {"--"}},
    };
    for (const Case& c : cases) {
        M().phoneIpAddress.Set(c.first);
        M().phoneIpAddressList.Set(c.list);
        // Looked up again for each case, after the states have changed, so no node from an earlier
        // layout is used.
        hui::Node* list = Tab(4)->FindById("statistics.phone.ipAddresses");
        ASSERT_TRUE(list && list->IsShown());
        std::vector<std::string> lines;
        for (hui::Node* n : list->FindAll([](const hui::Node& x) { return x.Kind() == "Text"; }))
            if (n->IsShown()) lines.push_back(n->Text());
        EXPECT_EQ(lines, c.lines) << c.first;
    }
}

// Without call nodes one card shows the model's own phone figures; with nodes there is one card
// for each and the model's card is gone.
TEST_F(PageTest, OneCardPerCallNode) {
    M().phoneTabVisible.Set(true);
    M().phoneNodesVisible.Set(true);
    M().phonePeerNumber.Set("model peer");
    M().phoneLocalIpPort.Set("model local");
    Show();
    const std::string peerLabel = Res("LN_HUIST_Peer_Number_819462");
    EXPECT_EQ(TextsIn(Tab(4), peerLabel).size(), 1u);
    EXPECT_EQ(TextsIn(Tab(4), "model peer").size(), 1u);

    std::vector<PhoneNodeData> nodes(3);
    for (int i = 0; i < 3; ++i) {
        // Slot 1 of a node's texts is the peer number, 2 the local address and 4 the thin client's
        // address.
        nodes[i].texts[1] = "peer " + std::to_string(i);
        nodes[i].texts[2] = "local " + std::to_string(i);
        nodes[i].texts[4] = "thin " + std::to_string(i);
    }
    M().phoneNodes.Set(nodes);
    EXPECT_EQ(TextsIn(Tab(4), peerLabel).size(), 3u);
    EXPECT_TRUE(TextsIn(Tab(4), "model peer").empty());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TextsIn(Tab(4), "local " + std::to_string(i)).size(), 1u) << i;

    // VDI: the host and thin-client rows in place of the local address, in every card.
    M().phoneVdiVisible.Set(true);
    // The flag is shared by all cards: the local address goes from each, and the thin-client label
    // appears three times.
    EXPECT_TRUE(TextsIn(Tab(4), "local 1").empty());
    EXPECT_EQ(TextsIn(Tab(4), "thin 1").size(), 1u);
    EXPECT_EQ(TextsIn(Tab(4), Res("LN_HUIST_Thin_Client_IP_And_Port_819462")).size(), 3u);
    M().phoneVdiVisible.Set(false);

    // A node card's copy button hands over that card's current peer number.
    nodes[1].texts[1] = "peer 1 changed";
    M().phoneNodes.Set(nodes);
    hui::Node* copy = CopyButtonBeside(Tab(4), "peer 1 changed");
    ASSERT_TRUE(copy);
    ASSERT_TRUE(copy->Click());
    EXPECT_EQ(CopiedTexts(), std::vector<std::string>{"peer 1 changed"});

    // Emptying the list brings the single card back with the model's figures, which were not
    // overwritten by the nodes.
    M().phoneNodes.Set({});
    EXPECT_EQ(TextsIn(Tab(4), peerLabel).size(), 1u);
    EXPECT_EQ(TextsIn(Tab(4), "model peer").size(), 1u);
}

// The VDI row appears with its flag, and raising that flag does not bring up the survivability
// row.
TEST_F(PageTest, SipPhoneRegistrationRowsAndCopy) {
    M().sipPhoneTabVisible.Set(true);
    M().sipPhoneRegisterId.Set("reg-1");
    Show();
    const std::string vdiLabel = Res("LN_HUIST_VDI_Connection_Status_819462");
    EXPECT_TRUE(TextsIn(Tab(5), vdiLabel).empty());
    M().sipPhoneVdiVisible.Set(true);
    EXPECT_EQ(TextsIn(Tab(5), vdiLabel).size(), 1u);
    EXPECT_TRUE(TextsIn(Tab(5), Res("Local survivability status")).empty());

    // Changed after the page was built: the button must hand over the value at the time of the
    // click, "reg-2", and not the "reg-1" it was mounted with.
    M().sipPhoneRegisterId.Set("reg-2");
    hui::Node* copy = CopyButtonBeside(Tab(5), "reg-2");
    ASSERT_TRUE(copy);
    ASSERT_TRUE(copy->Click());
    EXPECT_EQ(CopiedTexts(), std::vector<std::string>{"reg-2"});
}

}  // namespace
}  // namespace statistics_test
