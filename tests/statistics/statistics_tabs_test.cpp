// The overall, media and phone tabs mounted as the page shows them: cards and
// bars, the bandwidth notice, the Wi-Fi details, the send/receive tables and
// the phone tab's registration, survivability and node cards.
#include <hUI/block_progress.h>

#include "statistics_fixture.h"

namespace statistics_test {
namespace {

// The number the copy button's events are filed under in the host's record; the phone tab test
// picks them out by it and ignores any other event.
constexpr int kTabsCopy = 141;

// The helpers below look at shown nodes only, so a node that is in the tree but hidden counts as
// absent. That lets a test check a visibility flag without caring whether the page hides the node
// or removes it.
class TabsTest : public StatisticsTest {
public:
    // Needs Show() first, because it reads the mounted tree. The index is the one selectedTab
    // uses, and at() throws when there is no such tab.
    hui::Node* Tab(int index) {
        return tree->FindByKind("TabView")->Children().at(static_cast<std::size_t>(index)).get();
    }
    // Keeps the order of FindAll, which the callers rely on when they take the first match or tell
    // two bars apart by position.
    static std::vector<hui::Node*> Shown(hui::Node* root, const std::function<bool(const hui::Node&)>& pred) {
        std::vector<hui::Node*> out;
        for (hui::Node* n : root->FindAll(pred))
            if (n->IsShown()) out.push_back(n);
        return out;
    }
    // The whole text must match and the node must be a Text, so a button with the same caption is
    // not counted.
    static std::vector<hui::Node*> ShownText(hui::Node* root, const std::string& text) {
        return Shown(root, [&](const hui::Node& x) { return x.Kind() == "Text" && x.Text() == text; });
    }
    // Gives the first shown node of the kind, or null when there is none, so callers assert before
    // they use it.
    static hui::Node* ShownKind(hui::Node* root, const std::string& kind) {
        auto all = Shown(root, [&](const hui::Node& x) { return x.Kind() == kind; });
        return all.empty() ? nullptr : all.front();
    }
    // Finds a node by the name a screen reader gets, not by its visible text; null when no shown
    // node carries it.
    static hui::Node* ByName(hui::Node* root, const std::string& name) {
        auto all = Shown(root, [&](const hui::Node& x) { return x.Get(hui::props::kAccessibilityName) == name; });
        return all.empty() ? nullptr : all.front();
    }
};

TEST_F(TabsTest, OverallCardsBarsAndTheirColours) {
    Show();
    hui::Node* overall = Tab(0);
    hui::Node* cpu = ByName(overall, Res("CPU"));
    hui::Node* memory = ByName(overall, Res("Memory"));
    ASSERT_TRUE(cpu && memory);
    // Each card is described by its caption, as the caption changes.
    M().cpuInfoText.Set("2.4GHz Cores: 8");
    M().memoryTotalText.Set("16.00 GB");
    EXPECT_EQ(cpu->Get(hui::props::kAccessibilityDescription), "2.4GHz Cores: 8");
    EXPECT_EQ(memory->Get(hui::props::kAccessibilityDescription), "16.00 GB");
    EXPECT_EQ(ShownText(cpu, "2.4GHz Cores: 8").size(), 1u);

    // Two bars per card: the client's first, then the system's; blue up to 0.7, red above.
    auto bars = Shown(cpu, [](const hui::Node& x) { return x.Kind() == "Progress"; });
    // Stops the test here if a bar is missing, since bars[0] and bars[1] are read below.
    ASSERT_EQ(bars.size(), 2u);
    struct Case {
        float ratio;
        const char* colour;
    };
    // The limit itself is already red: 0.69 gives blue and 0.7 gives red. The two ends, 0 and 1,
    // are covered as well.
    for (const Case& c : {Case{0.f, hui::fillColorBlue}, Case{0.5f, hui::fillColorBlue}, Case{0.69f, hui::fillColorBlue},
                          Case{0.7f, hui::fillColorRed}, Case{0.9f, hui::fillColorRed}, Case{1.f, hui::fillColorRed}}) {
        M().appCpuRatio.Set(c.ratio);
        // The system's ratio stays at 0.1, so its bar must remain blue even while the client's
        // turns red. This shows that each bar takes its colour from its own ratio.
        M().totalCpuRatio.Set(0.1f);
        EXPECT_EQ(hui::ProgressColor(*bars[0]), c.colour) << c.ratio;
        EXPECT_EQ(hui::ProgressColor(*bars[1]), hui::fillColorBlue) << c.ratio;
    }
    M().appCpuText.Set("12%");
    EXPECT_EQ(ShownText(cpu, "12%").size(), 1u);
    // The memory card has the same layout, so this catches a text bound to the wrong card.
    EXPECT_TRUE(ShownText(memory, "12%").empty());
}

TEST_F(TabsTest, TheBandwidthNoticeFollowsItsFlag) {
    Show();
    hui::Node* overall = Tab(0);
    M().bandLimitText.Set("Sending is limited");
    // The text is already set here, so only the flag can be holding the notice back.
    EXPECT_TRUE(ShownText(overall, "Sending is limited").empty());
    M().bandLimitVisible.Set(true);
    EXPECT_EQ(ShownText(overall, "Sending is limited").size(), 1u);
    M().bandLimitVisible.Set(false);
    EXPECT_TRUE(ShownText(overall, "Sending is limited").empty());
}

TEST_F(TabsTest, TheWifiButtonAppearsInPlaceAndShowsTheCurrentDetails) {
    Show();
    hui::Node* overall = Tab(0);
    const std::string wifi = Res("LN_Settings_Statistics_WiFi_Stats_475211");
    // Searches again on every call, because the button is not shown until wifiStatsVisible is set
    // and a result taken earlier would still be null.
    auto button = [&]() -> hui::Node* {
        auto all = Shown(overall, [&](const hui::Node& x) { return x.Kind() == "BasicButton" && x.Text() == wifi; });
        return all.empty() ? nullptr : all.front();
    };
    M().networkTypeText.Set("Wi-Fi");
    EXPECT_EQ(button(), nullptr);
    // The node's address is kept to compare later: the same address after the button appears means
    // the line was kept and not built anew.
    hui::Node* type = ShownText(overall, "Wi-Fi").at(0);
    M().wifiStatsVisible.Set(true);
    ASSERT_NE(button(), nullptr);
    EXPECT_EQ(ShownText(overall, "Wi-Fi").at(0), type) << "the line is not rebuilt";

    M().wifiStatsText.Set("Channel: 36\nRSSI: -50 dBm");
    ASSERT_TRUE(button()->OpenPopover());
    ASSERT_TRUE(button()->Popover());
    EXPECT_EQ(ShownText(button()->Popover(), "Channel: 36\nRSSI: -50 dBm").size(), 1u);
    // Set while the popover is open: its text must follow without closing and opening it again.
    M().wifiStatsText.Set("Channel: 40");
    EXPECT_EQ(ShownText(button()->Popover(), "Channel: 40").size(), 1u);
}

TEST_F(TabsTest, MediaTablesRowsHeadersAndCellNames) {
    Show();
    const std::string send = Res("LN_Meeting_Queries_Send_553484");
    const std::string receive = Res("Receive");
    struct Case {
        int tab;
        std::vector<std::string> labels;
    };
    // The expected labels in the order of the rows. Tab 1 starts with the frequency row and has no
    // resolution or frame rate; tabs 2 and 3 have the same five rows.
    const Case cases[] = {
        {1, {Res("LN_Setting_Statistic_Phone_frequency_96715"), Res("Latency"), Res("Jitter"),
             Res("LN_HUIST_Packet_Loss_Average_819462")}},
        {2, {Res("Latency"), Res("Jitter"), Res("LN_HUIST_Packet_Loss_Average_819462"), Res("Resolution"),
             Res("Frame Per Second")}},
        {3, {Res("Latency"), Res("Jitter"), Res("LN_HUIST_Packet_Loss_Average_819462"), Res("Resolution"),
             Res("Frame Per Second")}},
    };
    for (const Case& c : cases) {
        M().selectedTab.Set(c.tab);
        hui::Node* tab = Tab(c.tab);
        for (const std::string& header : {Res("Item Name"), send, receive})
            EXPECT_EQ(ShownText(tab, header).size(), 1u) << c.tab << " " << header;
        // Each row's label, then the two value cells named by their columns.
        std::vector<std::string> labels;
        // A row is recognised by a horizontal stack with children policy 2. The labels are
        // compared as a whole list further down, so a missing, extra or misplaced row fails the
        // test.
        for (hui::Node* row : Shown(tab, [](const hui::Node& x) {
                 return x.Kind() == "HorizontalStack" && x.Get(hui::props::kAccessibilityChildrenPolicy) == 2;
             })) {
            // The label and the two value cells are read by position, so the count must hold
            // before they are indexed.
            ASSERT_EQ(row->Children().size(), 3u);
            labels.push_back(row->Children()[0]->Text());
            EXPECT_EQ(row->Children()[1]->Get(hui::props::kAccessibilityName), send);
            EXPECT_EQ(row->Children()[2]->Get(hui::props::kAccessibilityName), receive);
            EXPECT_EQ(row->Children()[1]->Text(), "--");
            EXPECT_EQ(row->Children()[2]->Text(), "--");
        }
        EXPECT_EQ(labels, c.labels) << c.tab;
    }

    // A refreshed figure shows in its cell; a reset puts the placeholder back.
    M().selectedTab.Set(2);
    M().videoSendFrameRate.Set("30 fps");
    EXPECT_EQ(ShownText(Tab(2), "30 fps").size(), 1u);
    M().Reset();
    // Reset also goes back to the first tab, which is why tab 2 is selected again before its cells
    // are read.
    EXPECT_EQ(M().selectedTab.Get(), 0);
    M().selectedTab.Set(2);
    EXPECT_TRUE(ShownText(Tab(2), "30 fps").empty());
    // Five rows with two value cells each make 10 placeholders, so the frame rate cell is back to
    // "--" along with the rest.
    EXPECT_EQ(ShownText(Tab(2), "--").size(), 10u);
}

TEST_F(TabsTest, PhoneRegistrationCardAndCopy) {
    M().phoneTabVisible.Set(true);
    Show();
    hui::Node* phone = Tab(4);
    const std::vector<std::string> always = {Res("LN_HUIST_Register_ID_819462"), Res("LN_HUIST_Register_Server_IP_819462"),
                                             Res("LN_HUIST_Network_Switch_819462"),
                                             Res("LN_HUIST_Local_Network_Interface_819462")};
    const std::vector<std::string> vdi = {Res("LN_HUIST_VDI_Connection_Status_819462"), Res("LN_HUIST_Media_Mode_819462")};
    // Ends on false again to show that the two VDI rows also go away, while the four permanent
    // rows stay single throughout.
    for (bool vdiShown : {false, true, false}) {
        M().phoneVdiVisible.Set(vdiShown);
        for (const std::string& label : always) EXPECT_EQ(ShownText(phone, label).size(), 1u) << label;
        for (const std::string& label : vdi) EXPECT_EQ(ShownText(phone, label).size(), vdiShown ? 1u : 0u) << label;
    }
    // The survivability card only while flagged.
    EXPECT_TRUE(ShownText(phone, Res("Local survivability status")).empty());
    M().phoneSurvivabilityVisible.Set(true);
    EXPECT_EQ(ShownText(phone, Res("Local survivability status")).size(), 1u);
    EXPECT_EQ(ShownText(phone, Res("IP address")).size(), 1u);

    // The copy button hands over the id shown now, the placeholder included.
    hui::Node* copy = ShownKind(phone, "IconButton");
    ASSERT_TRUE(copy);
    // Clicked before any id is set, so the first event carries the placeholder; the second click
    // must read the new id and not the one from the build.
    ASSERT_TRUE(copy->Click());
    M().phoneRegisterId.Set("sip:alice@example.test");
    ASSERT_TRUE(copy->Click());
    std::vector<std::string> copied;
    for (const auto& e : host.SettingEvents().EventsNumbered(kTabsCopy)) {
        // An event without a value becomes an empty string here, which then fails the comparison
        // below.
        copied.push_back(e.value.value_or(Vek::CStringT<char>()).str());
        EXPECT_FALSE(e.extra.has_value());
    }
    EXPECT_EQ(copied, (std::vector<std::string>{"--", "sip:alice@example.test"}));
    hui::Node* line = ByName(phone, Res("LN_HUIST_Register_ID_819462"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Get(hui::props::kAccessibilityDescription), "sip:alice@example.test");
}

TEST_F(TabsTest, NodeCardsFollowTheirNodeWithoutARebuild) {
    M().phoneTabVisible.Set(true);
    M().phoneNodesVisible.Set(true);
    Show();
    hui::Node* phone = Tab(4);
    // Makes one record per peer and fills only texts[1], the text by which the cards are found
    // below.
    auto nodes = [](std::vector<std::string> peers) {
        std::vector<PhoneNodeData> out(peers.size());
        for (std::size_t i = 0; i < peers.size(); ++i) out[i].texts[1] = peers[i];
        return out;
    };
    M().phoneNodes.Set(nodes({"a", "b", "c"}));
    // This is the Text node showing "b", not the whole card. Finding the same address under "b2"
    // and "b3" shows that the middle card was updated in place.
    hui::Node* cardB = ShownText(phone, "b").at(0);
    // Same count: the cards stay and show the new texts.
    M().phoneNodes.Set(nodes({"a", "b2", "c"}));
    EXPECT_EQ(ShownText(phone, "b2").at(0), cardB);
    // Fewer: the last card goes, the others stay.
    M().phoneNodes.Set(nodes({"a", "b3"}));
    EXPECT_EQ(ShownText(phone, "b3").at(0), cardB);
    EXPECT_TRUE(ShownText(phone, "c").empty());
    auto* helper = CSettingPanelStatisticsViewHelper::GetInstance();
    // The helper's records shrink with the list, from three to two.
    EXPECT_EQ(helper->nodeRecords.size(), 2u);
    // Empty: the default card, the records kept for the next list.
    M().phoneNodes.Set({});
    EXPECT_TRUE(ShownText(phone, "a").empty());
    EXPECT_EQ(ShownText(phone, Res("LN_HUIST_Peer_Number_819462")).size(), 1u);
    // An empty list does not shrink the records as a shorter one does, so their count is not the
    // number of current nodes: here it is 2 while the model has none.
    EXPECT_EQ(helper->nodeRecords.size(), 2u);
    EXPECT_EQ(helper->nodeIndexItems.Get().size(), 2u);
}

}  // namespace
}  // namespace statistics_test
