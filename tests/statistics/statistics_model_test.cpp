// The display model's states and operations, and the snapshot the controller takes.
#include <functional>
#include <list>

#include "hUIModule/hUIModule/hui_placeholders.h"

#include "statistics_fixture.h"

namespace statistics_test {
namespace {

using Texts = std::vector<std::string>;

// Two kinds of starting text exist: the overall figures begin empty, while media and phone figures
// begin with the "--" placeholder. The report and test-meeting flags start out true.
TEST_F(StatisticsTest, AFreshModelShowsPlaceholdersAndTheReportFlags) {
    CStatisticsDataModel& m = M();
    for (auto* s : {&m.appCpuText, &m.totalCpuText, &m.memoryTotalText, &m.bandwidthText, &m.dataCenterText})
        EXPECT_EQ(s->Get(), "");
    for (auto* s : {&m.audioSendFrequency, &m.videoReceiveResolution, &m.shareReceiveFrameRate, &m.phoneRegisterId,
                    &m.sipPhoneRegisterId, &m.phoneReceiveCodec})
        EXPECT_EQ(s->Get(), "--");
    for (auto* s : {&m.reportProblemAreaVisible, &m.reportProblemButtonVisible, &m.testMeetingButtonVisible,
                    &m.reportProblemRowVisible})
        EXPECT_TRUE(s->Get());
    EXPECT_FALSE(m.phoneTabVisible.Get());
    EXPECT_EQ(m.selectedTab.Get(), 0);

    // Released and asked again: a fresh model, its flags true again.
    m.reportProblemAreaVisible.Set(false);
    // After this the reference m refers to a model that has been given up, so the check below goes
    // through M(), which makes a new one.
    CStatisticsDataModel::ReleaseInstance();
    EXPECT_TRUE(M().reportProblemAreaVisible.Get());
}

// Reset is narrower than a fresh model: it stops the timer, returns to the first tab and clears
// the media and phone figures. The overall, SIP phone, band limit and report states keep what they
// had.
TEST_F(StatisticsTest, ResetPutsBackTheMediaAndPhoneFiguresOnly) {
    CStatisticsDataModel& m = M();
    // The timer has to be running first, or the checks for the stopped controller and its single
    // unregistration would show nothing.
    m.ToggleTimer(true);
    m.selectedTab.Set(3);
    std::vector<hui::State<std::string>*> reset = {&m.audioSendFrequency, &m.videoSendFrameRate, &m.shareReceiveFrameRate,
                                                   &m.phoneRegisterId,    &m.phoneSurvivabilityStatus,
                                                   &m.phoneIpAddress,     &m.phoneCallSpareText, &m.phoneReceiveCodec};
    std::vector<hui::State<std::string>*> kept = {&m.appCpuText, &m.dataCenterText, &m.sipPhoneRegisterId,
                                                  &m.bandLimitText, &m.sipPhonePeerNumber};
    // "x" is neither the placeholder nor the empty starting text, so both a reset and a kept state
    // can be recognised.
    for (auto* s : reset) s->Set("x");
    for (auto* s : kept) s->Set("x");
    // The address list survives the reset, although the single address beside it goes back to
    // "--".
    m.phoneIpAddressList.Set({"a"});
    // The SIP phone tab's flag is raised along with the others to show that it is the one Reset
    // leaves standing.
    for (auto* s : {&m.phoneTabVisible, &m.phoneVdiVisible, &m.phoneSurvivabilityVisible, &m.phoneNodesVisible,
                    &m.phoneCallStatsVisible, &m.sipPhoneTabVisible})
        s->Set(true);
    m.phoneNodes.Set({PhoneNodeData{}});
    // A fresh model has this flag true. Setting it to false shows that Reset does not bring the
    // starting value back.
    m.reportProblemAreaVisible.Set(false);

    m.Reset();
    EXPECT_FALSE(C().IsRunning());
    EXPECT_EQ(host.ProcessInfo().Unregistrations().size(), 1u);
    EXPECT_EQ(m.selectedTab.Get(), 0);
    for (auto* s : reset) EXPECT_EQ(s->Get(), "--");
    for (auto* s : kept) EXPECT_EQ(s->Get(), "x");
    EXPECT_EQ(m.phoneIpAddressList.Get(), Texts{"a"});
    for (auto* s : {&m.phoneTabVisible, &m.phoneVdiVisible, &m.phoneSurvivabilityVisible, &m.phoneNodesVisible,
                    &m.phoneCallStatsVisible})
        EXPECT_FALSE(s->Get());
    EXPECT_TRUE(m.sipPhoneTabVisible.Get());
    EXPECT_TRUE(m.phoneNodes.Get().empty());
    EXPECT_FALSE(m.reportProblemAreaVisible.Get());
}

// The notice is one of four sentences, picked by which directions are disabled, followed by the
// upstream and then the downstream maximum where these are above zero.
TEST_F(StatisticsTest, TheBandLimitNoticeFollowsTheConferenceLimits) {
    auto& status = Inst().Status();
    struct Case {
        const char* name;
        std::uint32_t limitSwitch;
        // The four figures are the upstream maximum, the downstream maximum, the send-disabled
        // flag and the receive-disabled flag. An empty optional stands for limits that could not
        // be read.
        std::optional<BandLimitInfo> limits;
        bool visible;
        std::string text;
        std::string before = "old";
    };
    const std::string sendOnly = Res("LN_Alert_Description_Disable_Send_82229");
    const std::string receiveOnly = Res("LN_Alert_Description_Disable_Receive_82229");
    const std::string none = Res("LN_Tip_Description_No_Disable_82229");
    const std::string both = Res("LN_Alert_Description_Disable_Send_Receive_82229");
    // Builds the expected text from the same resource the model uses. The placeholder must be
    // present: otherwise find returns npos and replace throws std::out_of_range. The upstream text
    // carries "%1", the downstream one "%2".
    auto up = [](const std::string& n) {
        std::string t = Res("LN_HUIST_Upstream_Max_819462");
        return t.replace(t.find("%1"), 2, n);
    };
    auto down = [](const std::string& n) {
        std::string t = Res("LN_HUIST_Downstream_Max_819462");
        return t.replace(t.find("%2"), 2, n);
    };
    // When the limits cannot be read, visibility depends on whether an earlier notice exists:
    // "old" stays up, an empty text stays hidden. With the switch off the notice is hidden, but
    // its text is not cleared.
    const Case cases[] = {
        {"switch off: hidden, the text kept", 0, BandLimitInfo{600, 0, 1, 0}, false, "old"},
        {"sending disabled, upstream 600", 1, BandLimitInfo{600, 0, 1, 0}, true, sendOnly + up("600")},
        {"receiving disabled, downstream 90", 1, BandLimitInfo{0, 90, 0, 1}, true, receiveOnly + down("90")},
        {"no limit disabled, both maxima", 1, BandLimitInfo{5, 7, 0, 0}, true, none + up("5") + down("7")},
        {"both disabled, no maxima", 1, BandLimitInfo{0, 0, 1, 1}, true, both},
        {"other non-zero flags count as disabled", 1, BandLimitInfo{0, 0, -3, 2}, true, both},
        {"negative maxima count as none", 1, BandLimitInfo{-1, -600, 1, 0}, true, sendOnly},
        {"limits unreadable: shown, the text kept", 1, std::nullopt, true, "old"},
        {"limits unreadable, no notice yet: hidden", 1, std::nullopt, false, "", ""},
    };
    for (const Case& c : cases) {
        M().bandLimitText.Set(c.before);
        // Starts from the opposite of the expected value, so a call that wrote nothing would fail
        // the row.
        M().bandLimitVisible.Set(!c.visible);
        status.SetBandwidthLimitSwitch(c.limitSwitch);
        status.SetBandwidthLimits(c.limits);
        M().UpdateBandLimitInfo();
        EXPECT_EQ(M().bandLimitVisible.Get(), c.visible) << c.name;
        EXPECT_EQ(M().bandLimitText.Get(), c.text) << c.name;
    }
    // These limits would show a notice, so the hidden result below is due to the missing interface
    // alone. Both cuts come after the loop because nothing here puts the interfaces back.
    status.SetBandwidthLimitSwitch(1);
    status.SetBandwidthLimits(BandLimitInfo{1, 1, 0, 0});
    Inst().SetStatusAPI(nullptr);
    M().bandLimitVisible.Set(true);
    M().UpdateBandLimitInfo();
    EXPECT_FALSE(M().bandLimitVisible.Get()) << "no status interface";
    conf.DefaultHolder().SetConfInst(nullptr);
    // Raised again, since the previous step has just left it false.
    M().bandLimitVisible.Set(true);
    M().UpdateBandLimitInfo();
    EXPECT_FALSE(M().bandLimitVisible.Get()) << "no conference instance";
}

// The search goes on behind the inserted text. In "%1%1" with "%1%1" as replacement, each original
// pair is replaced once, giving four in all; searching from the start again would never end.
TEST(ReplaceAllOccurrencesTest, EveryOccurrenceOnceAndNeverTheReplacement) {
    struct Case {
        std::string text, pattern, replacement, result;
    };
    // An empty pattern needs its own answer, because std::string finds it at every position. The
    // text is returned unchanged, as it is when shorter than the pattern.
    const Case cases[] = {
        {"up to %1 kb/s, %1 at most", "%1", "600", "up to 600 kb/s, 600 at most"},
        {"%1%1", "%1", "%1%1", "%1%1%1%1"},
        {"a%1b", "%1", "[%1]", "a[%1]b"},
        {"no pattern", "%1", "x", "no pattern"},
        {"%", "%1", "x", "%"},
        {"text", "", "x", "text"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        ReplaceAllOccurrences(text, c.pattern, c.replacement);
        EXPECT_EQ(text, c.result) << c.text << " / " << c.pattern;
    }
}

// Listeners run during the reset, so the order of writes is something the page can observe. The
// tab goes first and the node list last, after the texts it is shown with.
TEST_F(StatisticsTest, ResetWritesTheTabsInOrderAndTheDetailsLast) {
    CStatisticsDataModel& m = M();
    std::vector<std::string> order;
    // Handles of the test's own: each change is noted in the order it happens.
    std::list<hui::State<std::string>> texts;
    // The state is set to "x" before the listener is attached, so this preparation is not
    // recorded. The name is captured by value, because the parameter is gone when the listener
    // runs.
    auto note = [&](hui::State<std::string>& s, const char* name) {
        s.Set("x");
        // A std::list leaves its elements where they are as it grows, while a vector would move
        // the handles when it reallocates.
        texts.emplace_back(s);
        texts.back().SetUpdate([&order, name](const std::string&) { order.push_back(name); });
    };
    // Moved off 0 beforehand, since only a change is reported and Reset sets the tab to 0.
    m.selectedTab.Set(2);
    hui::State<int> tab = m.selectedTab;
    tab.SetUpdate([&](const int&) { order.push_back("tab"); });
    note(m.audioSendFrequency, "audio");
    note(m.shareReceiveFrameRate, "share");
    m.phoneTabVisible.Set(true);
    hui::State<bool> flag = m.phoneTabVisible;
    flag.SetUpdate([&](const bool&) { order.push_back("phone flag"); });
    note(m.phoneRegisterId, "phone text");
    note(m.phoneIpAddress, "phone address");
    note(m.phoneReceiveCodec, "node text");
    m.phoneNodes.Set({PhoneNodeData{}});
    hui::State<std::vector<PhoneNodeData>> nodes = m.phoneNodes;
    nodes.SetUpdate([&](const std::vector<PhoneNodeData>&) { order.push_back("nodes"); });

    m.Reset();
    EXPECT_EQ(order, (std::vector<std::string>{"tab", "audio", "share", "phone flag", "phone text", "phone address",
                                               "node text", "nodes"}));
    // A second reset changes nothing and so tells nobody.
    order.clear();
    // Every state already holds its reset value, so no listener may run.
    m.Reset();
    EXPECT_TRUE(order.empty());
}

// The second release finds no instance and must accept that.
TEST_F(StatisticsTest, ReleasingTwiceIsHarmless) {
    M().appCpuText.Set("x");
    CStatisticsDataModel::ReleaseInstance();
    CStatisticsDataModel::ReleaseInstance();
    // Checked directly on the pointer and before the next M(), which would create a model and hide
    // the null.
    EXPECT_EQ(CStatisticsDataModel::_instance, nullptr);
    EXPECT_EQ(M().appCpuText.Get(), "");
}

// No update has run, so these are the starting values: network type 4, zero usage and bandwidth,
// and eight frequency slots already in place. Even the ordinary figure 5 is invalid, because no
// meeting state has been taken yet.
TEST_F(StatisticsTest, BeforeAnySnapshotEveryFigureIsMissing) {
    SettingStatisticsModel& s = *C().GetModel();
    EXPECT_EQ(s.GetNetworkType(), 4u);
    EXPECT_EQ(s.GetTotalCpuUsage(), 0u);
    EXPECT_EQ(s.GetSendBandwidth(), 0u);
    EXPECT_FALSE(s.IsValidValue(5));
    EXPECT_EQ(s.GetAudioReceiveFrequencies().size(), 8u);
}

// Validity depends on the figure and on the meeting state together. An ordinary 5 is good in
// states 13 and 15; the missing values are bad in any of the four.
TEST_F(StatisticsTest, FiguresCountOnlyInStatesThirteenAndFifteen) {
    SettingStatisticsModel& s = *C().GetModel();
    SetSystem(10, 5, 1024, 512, 100);
    for (int state : {12, 13, 14, 15}) {
        Inst().SetConfInstState(state);
        // The state is read when the snapshot is taken, so an update must follow each change or
        // the checks would see the state before it.
        ASSERT_TRUE(s.Update()) << state;
        EXPECT_EQ(s.IsValidValue(5), state == 13 || state == 15) << state;
        EXPECT_FALSE(s.IsValidValue(kStatisticsNoValue)) << state;
        EXPECT_EQ(s.IsValidShortValue(0xFFFF), false) << state;
    }
}

// A missing figure is left out of the sum instead of being added as a huge number. Sending is 1000
// + 2000 with video missing, receiving 10 + 20 with sharing missing.
TEST_F(StatisticsTest, BandwidthSumsTheValidFiguresOfAllThreeMedia) {
    MediaStatisticsRecord audio, video;
    audio.sendBandwidth = 1000;
    video.sendBandwidth = kStatisticsNoValue;
    Share().record.sendBandwidth = 2000;
    audio.receiveBandwidth = 10;
    video.receiveBandwidth = 20;
    Share().record.receiveBandwidth = kStatisticsNoValue;
    Inst().Audio().SetAudioStatistics(audio);
    Inst().Video().SetVideoStatistics(video);
    // All zeros, but the record has to exist for the update to succeed.
    SetSystem(0, 0, 0, 0, 0);
    SettingStatisticsModel& s = *C().GetModel();
    ASSERT_TRUE(s.Update());
    // The model returns the raw sum; the division by 1024 happens when the text is made.
    EXPECT_EQ(s.GetSendBandwidth(), 3000u);
    EXPECT_EQ(s.GetReceiveBandwidth(), 30u);
}

// Send figures are kept per user, so the snapshot has to look them up under the user's own id.
TEST_F(StatisticsTest, TheSendBlocksAreTheUsersOwn) {
    SendInfoBlock mine;
    mine.width = 1280;
    mine.height = 720;
    mine.fps = 30;
    Inst().Users().Myself().SetUserId(77);
    Inst().Video().VideoSendInfos().blocks[77] = mine;
    Share().sendInfos.blocks[77] = mine;
    SetSystem(0, 0, 0, 0, 0);
    SettingStatisticsModel& s = *C().GetModel();
    ASSERT_TRUE(s.Update());
    EXPECT_EQ(s.GetVideoSendWidth(), 1280);
    EXPECT_EQ(s.GetShareSendFps(), 30u);
    // Exactly one request, for id 77: the sharing side is not asked about anyone else.
    EXPECT_EQ(Share().sendInfos.asked, std::vector<std::uint32_t>{77});

    // Without the user's own entry the blocks stay, the records still refresh.
    Inst().Users().SetMyself(nullptr);
    // The source is emptied as well, so the 720 found below can only come from the earlier
    // snapshot.
    Inst().Video().VideoSendInfos().blocks[77] = SendInfoBlock{};
    Share().record.receiveLatency = 42;
    // A missing own entry is no failure: the update succeeds and takes the new latency. Losing the
    // whole user list is different and makes it fail.
    ASSERT_TRUE(s.Update());
    EXPECT_EQ(s.GetVideoSendHeight(), 720);
    EXPECT_EQ(s.GetShareReceiveLatency(), 42u);
}

// An update is all or nothing. If one source is missing it returns false and leaves every earlier
// value in place, including those whose own source is still there.
TEST_F(StatisticsTest, AMissingServiceKeepsTheLastSnapshot) {
    struct Case {
        const char* name;
        std::function<void(StatisticsTest&)> cut;
        std::function<void(StatisticsTest&)> restore;
    };
    // Each row takes away one source and puts it back. The generic lambdas take the test itself,
    // as they work through the fixture's accessors.
    const Case cases[] = {
        {"audio settings", [](auto& t) { t.Inst().SetAudioSettingAPI(nullptr); },
         [](auto& t) { t.Inst().SetAudioSettingAPI(&t.Inst().Audio()); }},
        {"network interface", [](auto& t) { t.Inst().SetExtQueryAPI(nullptr); },
         [](auto& t) { t.Inst().SetExtQueryAPI(&t.Inst().ExtQuery()); }},
        {"share statistics", [](auto& t) { t.Inst().Share().Options().SetShareStatisticsAPI(nullptr); },
         [](auto& t) { t.Inst().Share().Options().SetShareStatisticsAPI(&t.Share()); }},
        {"user list", [](auto& t) { t.Inst().SetUserList(nullptr); },
         [](auto& t) { t.Inst().SetUserList(&t.Inst().Users()); }},
        {"computer record", [](auto& t) { t.Inst().Video().SetSystemStatistics(std::nullopt); },
         [](auto& t) { t.SetSystem(50, 5, 1024, 512, 100); }},
    };
    SettingStatisticsModel& s = *C().GetModel();
    for (const Case& c : cases) {
        // The good snapshot: 50% load, state 13, network type 1. It must be taken anew for each
        // row, since the sources are changed below.
        SetSystem(50, 5, 1024, 512, 100);
        Inst().SetConfInstState(13);
        Network().networkType = 1;
        ASSERT_TRUE(s.Update()) << c.name;
        // Load, state and network type all move away from the good snapshot, so a partly written
        // update would show in at least one of the checks.
        SetSystem(99, 9, 2048, 1024, 200);
        Inst().SetConfInstState(14);
        Network().networkType = 0;
        // The cut comes after the new values. In the last row it removes the computer record, and
        // a later SetSystem would have put it back.
        c.cut(*this);
        EXPECT_FALSE(s.Update()) << c.name;
        EXPECT_EQ(s.GetTotalCpuUsage(), 50u) << c.name;
        // Still the availability from state 13, although the meeting is now in 14.
        EXPECT_EQ(s.IsStatisticsAvailable(), 1u) << c.name;
        EXPECT_EQ(s.GetNetworkType(), 1u) << c.name;
        c.restore(*this);
    }
}

}  // namespace
}  // namespace statistics_test
