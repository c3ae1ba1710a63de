// What a refresh writes for the selected tab: units, load words, placeholders.
#include <limits>

#include <vekbase/logging.h>

#include <Velum/velum_fake.h>

#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_texts.h"
#include "statistics_fixture.h"

namespace statistics_test {
namespace {

// Each test here puts figures into the faked meeting, network and computer sources, runs one
// refresh and compares the finished strings in the display model. The strings are checked whole,
// so a changed space, unit or placeholder fails as surely as a wrong number.
class FormatTest : public StatisticsTest {
public:
    // The tab has to be set before the refresh, because a refresh writes the figures of the
    // selected tab only. Index 0 is the overall page, 1 audio, 2 video and 3 sharing.
    void Refresh(int tab) {
        M().selectedTab.Set(tab);
        C().RefreshStatistics();
    }
};

// Both figures are bounded from above: the total by 100 and the app's share by the total. With a
// total of 95 and an app figure of 120 the app reads 95%; a total of 150 reads 100%.
TEST_F(FormatTest, ProcessorFiguresAreClampedAndCarryLoadWords) {
    struct Case {
        // The inputs run total first, app second, as SetSystem takes them, while the expected
        // texts and ratios run app first. Keep that in mind when adding a row.
        std::uint32_t total, app;
        const char *appText, *totalText;
        float appRatio, totalRatio;
    };
    // 95 earns "High", 85 "Medium" and 79 no word at all. The load word goes on the total alone,
    // so the app's 95% in the first row stays bare. A total read as -1 becomes 0, which pulls the
    // app's 10 down to 0 as well.
    const Case cases[] = {
        {95, 120, "95%", "95% (High)", 0.95f, 0.95f},
        {85, 10, "10%", "85% (Medium)", 0.10f, 0.85f},
        {79, 10, "10%", "79%", 0.10f, 0.79f},
        {0xFFFFFFFFu, 10, "0%", "0%", 0.f, 0.f},  // read as -1
        {150, 20, "20%", "100% (High)", 0.20f, 1.f},
    };
    for (const Case& c : cases) {
        SetSystem(c.total, c.app, 16384, 1000, 100);
        Refresh(0);
        EXPECT_EQ(M().appCpuText.Get(), c.appText) << c.total;
        EXPECT_EQ(M().totalCpuText.Get(), c.totalText) << c.total;
        // The ratio comes from the clamped figure, not the raw one: for a total of 150 it is 1, so
        // it stays within 0 to 1.
        EXPECT_FLOAT_EQ(M().appCpuRatio.Get(), c.appRatio) << c.total;
        EXPECT_FLOAT_EQ(M().totalCpuRatio.Get(), c.totalRatio) << c.total;
    }
    // Clock rate and core count are not in the table; this line rests on what the fixture supplies
    // and holds whatever the load was.
    EXPECT_EQ(M().cpuInfoText.Get(), "2.4GHz Cores: 8");
}

// Amounts come in megabytes. Those from 1 to 1023 keep that unit, larger ones are divided by 1024
// and shown with two decimals, so 13000 reads 12.70 GB. Zero is the exception and reads "0.00 GB",
// not "0 MB".
TEST_F(FormatTest, MemoryReadsInMegabytesOrGigabytes) {
    struct Case {
        std::uint32_t installed, used, app;
        const char *total, *usedText, *appText;
    };
    // The load word follows used over installed: 13000 of 16384 is 79.3% and reads Medium, 14000
    // is 85.4% and reads High, 512 is about 3% and gets none. In the third row 20000 is cut to
    // 16384 first, and the app's 30000 is then cut to that.
    const Case cases[] = {
        {16384, 13000, 900, "16.00 GB", "12.70 GB (Medium)", "900 MB"},
        {16384, 14000, 900, "16.00 GB", "13.67 GB (High)", "900 MB"},
        {16384, 20000, 30000, "16.00 GB", "16.00 GB (High)", "16.00 GB"},  // used to installed, app to used
        {16384, 512, 0, "16.00 GB", "512 MB", "0.00 GB"},
    };
    for (const Case& c : cases) {
        SetSystem(10, 5, c.installed, c.used, c.app);
        Refresh(0);
        EXPECT_EQ(M().memoryTotalText.Get(), c.total) << c.used;
        EXPECT_EQ(M().totalMemoryText.Get(), c.usedText) << c.used;
        EXPECT_EQ(M().appMemoryText.Get(), c.appText) << c.used;
    }
    // No installed memory: no load word, the ratios keep their values.
    SetSystem(10, 5, 16384, 8192, 4096);
    // This refresh gives the ratios known values, 8192/16384 = 0.5 and 4096/16384 = 0.25. Without
    // it the checks below could not tell a kept ratio from one never written.
    Refresh(0);
    // With nothing installed there is nothing to divide by, so the ratios are left alone, while
    // the used amount is clamped to 0 and its text is still rewritten.
    SetSystem(10, 5, 0, 8192, 4096);
    Refresh(0);
    EXPECT_EQ(M().memoryTotalText.Get(), "0.00 GB");
    EXPECT_EQ(M().totalMemoryText.Get(), "0.00 GB");
    EXPECT_FLOAT_EQ(M().totalMemoryRatio.Get(), 0.5f);
    EXPECT_FLOAT_EQ(M().appMemoryRatio.Get(), 0.25f);
}

// Covers the network type, proxy, encryption and bandwidth lines of the overall tab. Codes without
// a known text, and an empty proxy, give "--".
TEST_F(FormatTest, OverallNetworkLines) {
    SetSystem(10, 5, 1024, 512, 100);
    MediaStatisticsRecord audio;
    // Bandwidth is shown divided by 1024, so 120 * 1024 reads as 120 kb/s. Only the audio record
    // is filled here, and the sum over all media must equal it.
    audio.sendBandwidth = 120 * 1024;
    audio.receiveBandwidth = 2048 * 1024;
    Inst().Audio().SetAudioStatistics(audio);
    struct Case {
        std::uint32_t network;
        const char* proxy;
        std::uint32_t encryption, e2e;
        const char *networkText, *proxyText, *encryptionText;
    };
    // The end-to-end suffix is added independently of the cipher, so an unknown cipher still reads
    // "-- (End-to-End Encryption)". Type 1 is left out of the rows because it is Wi-Fi, which
    // would make the Wi-Fi details visible.
    const Case cases[] = {
        {0, "", 1, 1, "Wired", "--", "AES-256-ECB (End-to-End Encryption)"},
        {2, "proxy.example:8080", 2, 0, "PPP", "proxy.example:8080", "AES-256-GCM"},
        {3, "", 7, 0, "3G", "--", "--"},
        {9, "", 0, 1, "--", "--", "-- (End-to-End Encryption)"},
    };
    for (const Case& c : cases) {
        Network().networkType = c.network;
        Network().proxy = c.proxy;
        Context().encryption = c.encryption;
        Context().e2e = c.e2e;
        Refresh(0);
        EXPECT_EQ(M().networkTypeText.Get(), c.networkText) << c.network;
        EXPECT_EQ(M().proxyText.Get(), c.proxyText) << c.network;
        EXPECT_EQ(M().encryptionText.Get(), c.encryptionText) << c.network;
        EXPECT_FALSE(M().wifiStatsVisible.Get()) << c.network;
    }
    EXPECT_EQ(M().bandwidthText.Get(), "120 kb/s (send)   2048 kb/s (receive)");
    // In state 14 the media figures do not count. The bandwidth line then collapses to one "--"
    // for both directions, and the connection type goes the same way.
    Inst().SetConfInstState(14);
    Refresh(0);
    EXPECT_EQ(M().bandwidthText.Get(), "--");
    EXPECT_EQ(M().connectionTypeText.Get(), "--");
}

// The Wi-Fi block is one multi-line string that takes its content from the host's record, provided
// that record reports success.
TEST_F(FormatTest, WifiDetails) {
    SetSystem(10, 5, 1024, 512, 100);
    Network().networkType = 1;
    Refresh(0);
    EXPECT_EQ(M().networkTypeText.Get(), "Wi-Fi");
    EXPECT_TRUE(M().wifiStatsVisible.Get());
    // No Wi-Fi record has been supplied yet, so this is the text for a failed query. It is kept to
    // compare with the failed result code further down. Note the space after the channel's dash,
    // which is part of the expected text.
    const std::string failed = M().wifiStatsText.Get();
    EXPECT_EQ(failed, "Channel: - \r\nRSSI: -\r\nNoise: -\r\nTx rate: -\r\nPHY mode: -");

    WifiInfo info;
    // Result code 0 is success; with any figure filled in but code 1, the dashes come back, as
    // checked below.
    info.resultCode = 0;
    info.channel = 36;
    // The signal strength is held as a positive magnitude and gets its minus sign in the text, so
    // 52 reads -52 dBm. The noise figure already carries its sign and is shown as it is.
    info.rssi = 52;
    info.noiseDbm = -90;
    // The fraction is cut, not rounded: 866.7 reads 866.
    info.txRateMbps = 866.7;
    info.phyMode = Vek::CStringT<char>("802.11ac");
    Network().wifi = info;
    Refresh(0);
    EXPECT_EQ(M().wifiStatsText.Get(),
              "Channel: 36\r\nRSSI: -52 dBm\r\nNoise: -90 dBm\r\nTx rate: 866 Mbps\r\nPHY mode: 802.11ac");
    // Only the code changes, all figures stay filled in, so the dashes can come from nothing but
    // the code.
    info.resultCode = 1;
    Network().wifi = info;
    Refresh(0);
    EXPECT_EQ(M().wifiStatsText.Get(), failed) << "a failed result code";

    // Statistics not available: hidden, the text left as it was.
    Inst().SetConfInstState(14);
    // A marker text, so that an untouched string can be told from one rewritten with dashes.
    M().wifiStatsText.Set("kept");
    Refresh(0);
    EXPECT_FALSE(M().wifiStatsVisible.Get());
    EXPECT_EQ(M().wifiStatsText.Get(), "kept");
}

// The rate is the host's double: one no integer holds shows the missing-figure dash.
TEST_F(FormatTest, AnUnreadableWifiRateShowsADash) {
    SetSystem(10, 5, 1024, 512, 100);
    Network().networkType = 1;
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Converting a double outside the integer's range is undefined in C++, so the range must be
    // tested before the conversion. 9.2e18 still fits and prints in full, -0.5 is cut to a plain
    // 0. The largest long long, 2^63 - 1, has no exact double and rounds up to 2^63, so a "not
    // greater than" test against it would let the last row through.
    const struct {
        double rate;
        const char* line;
    } cases[] = {
        {866.7, "Tx rate: 866 Mbps"},
        {-0.5, "Tx rate: 0 Mbps"},
        {9.2e18, "Tx rate: 9200000000000000000 Mbps"},
        {std::numeric_limits<double>::quiet_NaN(), "Tx rate: -"},
        {kInf, "Tx rate: -"},
        {-kInf, "Tx rate: -"},
        {1e300, "Tx rate: -"},
        {-1e300, "Tx rate: -"},
        {9223372036854775808.0, "Tx rate: -"},  // 2^63, one past the largest long long
    };
    for (const auto& c : cases) {
        WifiInfo info;
        info.resultCode = 0;
        info.channel = 6;
        info.txRateMbps = c.rate;
        info.phyMode = Vek::CStringT<char>("802.11n");
        Network().wifi = info;
        Refresh(0);
        // The complete block is compared to show that a bad rate costs its own line only. Signal
        // and noise are left at their default and read "0 dBm", without a stray minus sign.
        EXPECT_EQ(M().wifiStatsText.Get(),
                  std::string("Channel: 6\r\nRSSI: 0 dBm\r\nNoise: 0 dBm\r\n") + c.line + "\r\nPHY mode: 802.11n")
            << c.rate;
    }
}

// One set of records serves the three media tabs, with missing values mixed in to show which lines
// fall back to "--" as a whole and which just drop a part.
TEST_F(FormatTest, MediaFiguresWithUnitsAndPlaceholders) {
    const std::uint32_t no = kStatisticsNoValue;
    MediaStatisticsRecord audio, video;
    audio.audioSendFrequency() = 48000;
    // Missing entries are skipped and the rest joined: 48000, none, 16000 becomes "48|16 KHz".
    audio.audioReceiveFrequencies[0] = 48000;
    audio.audioReceiveFrequencies[1] = no;
    audio.audioReceiveFrequencies[2] = 16000;
    audio.sendLatency = 12;
    audio.receiveLatency = no;
    // Losses are tenths of a percent, so 12 and 35 read "1.2%  (3.5%)", average first and maximum
    // in brackets.
    audio.sendLossAvg = 12;
    audio.sendLossMax = 35;
    audio.receiveLossAvg = 3;
    // One missing half blanks the whole loss line, even though the average of 3 is there.
    audio.receiveLossMax = no;
    video.videoReceiveWidth = 1280;
    video.videoReceiveHeight = 720;
    video.videoReceiveFps = 24;
    Inst().Audio().SetAudioStatistics(audio);
    Inst().Video().SetVideoStatistics(video);
    SendInfoBlock mine;
    // 0xFFFF is the missing value of the 16-bit sizes. The width alone is missing, yet the
    // resolution reads "--" because half a size is of no use.
    mine.width = 0xFFFF;
    mine.height = 720;
    // The low 32 bits of 2^32 + 15 are 15, which is what the frame rate line shows.
    mine.fps = (std::uint64_t{1} << 32) + 15;  // cut to 32 bits
    Inst().Video().VideoSendInfos().blocks[0] = mine;
    Share().record.shareReceiveWidth = 1920;
    Share().record.shareReceiveHeight() = 1080;
    Share().record.sendJitter = 7;
    // A computer record is needed even for the media tabs: without one the snapshot update fails
    // and none of the figures set above would reach the model.
    SetSystem(10, 5, 1024, 512, 100);

    Refresh(1);
    EXPECT_EQ(M().audioSendFrequency.Get(), "48 KHz");
    EXPECT_EQ(M().audioReceiveFrequency.Get(), "48|16 KHz");
    EXPECT_EQ(M().audioSendLatency.Get(), "12 ms");
    EXPECT_EQ(M().audioReceiveLatency.Get(), "--");
    EXPECT_EQ(M().audioSendPacketLoss.Get(), "1.2%  (3.5%)");
    EXPECT_EQ(M().audioReceivePacketLoss.Get(), "--");
    EXPECT_EQ(M().videoReceiveResolution.Get(), "--") << "only the selected tab is written";

    Refresh(2);
    EXPECT_EQ(M().videoSendResolution.Get(), "--");
    EXPECT_EQ(M().videoReceiveResolution.Get(), "1280x720");
    EXPECT_EQ(M().videoSendFrameRate.Get(), "15 fps");
    EXPECT_EQ(M().videoReceiveFrameRate.Get(), "24 fps");

    Refresh(3);
    EXPECT_EQ(M().shareReceiveResolution.Get(), "1920x1080");
    EXPECT_EQ(M().shareSendJitter.Get(), "7 ms");

    // All receive frequencies missing, or the meeting not flowing: "--".
    for (auto& f : audio.audioReceiveFrequencies) f = 0;
    // Zero and the missing value both count as no frequency, so eight such entries leave nothing
    // to join.
    audio.audioReceiveFrequencies[4] = no;
    Inst().Audio().SetAudioStatistics(audio);
    Refresh(1);
    EXPECT_EQ(M().audioReceiveFrequency.Get(), "--");
    // The record still holds a latency of 12 and a rate of 48000; the meeting state alone turns
    // them into "--".
    Inst().SetConfInstState(0);
    Refresh(1);
    EXPECT_EQ(M().audioSendLatency.Get(), "--");
    EXPECT_EQ(M().audioSendFrequency.Get(), "--");
}

// The translated text is data, so it must not be handed to a printf-style call: "%s" would read an
// argument that was not passed and "%n" would write through one.
TEST_F(FormatTest, TheCoresTranslationIsNeverAFormat) {
    SetSystem(10, 5, 1024, 512, 100);
    struct Case {
        const char* translation;
        const char* text;
    };
    // Only the first "%d" is replaced by the core count, and everything else is copied as it
    // stands. A translation without "%d" simply shows no count.
    const Case cases[] = {
        {"Kerne: %d", "2.4GHz Kerne: 8"},
        {"%s%n%d cores %d", "2.4GHz %s%n8 cores %d"},
        {"Cores", "2.4GHz Cores"},
    };
    for (const Case& c : cases) {
        StatisticsTexts().cores = c.translation;
        Refresh(0);
        EXPECT_EQ(M().cpuInfoText.Get(), c.text) << c.translation;
    }
}

// The connection type can be written by its own call as well as by a refresh, and it does not
// depend on the selected tab. It does need a snapshot; before the first one it stays "--" although
// the network already reports a direct connection.
TEST_F(FormatTest, ConnectionType) {
    Network().p2p = 1;
    C().UpateConnectionP2PStatus();
    EXPECT_EQ(M().connectionTypeText.Get(), "--") << "no snapshot yet";
    SetSystem(10, 5, 1024, 512, 100);
    Refresh(2);
    EXPECT_EQ(M().connectionTypeText.Get(), "Direct");
    Network().p2p = 0;
    // Index 7 matches none of the page's tabs, so this refresh has no tab figures to write and
    // still updates the connection type.
    Refresh(7);
    EXPECT_EQ(M().connectionTypeText.Get(), "Cloud") << "any tab";
}

// The sentence is chosen by region kind first (1 public, 2 hybrid, 3 on-premise), then by owner
// control, then by which names are known.
TEST_F(FormatTest, DataCentreSentences) {
    // A fresh set of default texts for the expectations, separate from the shared set that is
    // altered below.
    const CStatisticsTexts t;
    struct Case {
        const char* name;
        std::uint32_t region;
        std::uint32_t owner;
        std::vector<std::string> locations;
        std::string ownerName, hostName;
        std::uint32_t hostShown;
        std::string text;
    };
    // Places are joined with commas and a final "and", with no space after the comma: "A,B and C".
    // An owner-controlled public region names the first place only, so B is dropped. "Org @2" must
    // come out character for character. The host's name needs all three: owner control, a
    // non-empty name and the flag to show it.
    const Case cases[] = {
        {"public, one place", 1, 0, {"A"}, "", "", 0, "You are connected to R via data centers in A"},
        {"public, two places", 1, 0, {"A", "B"}, "", "", 0, "You are connected to R via data centers in A and B"},
        {"public, three places", 1, 0, {"A", "B", "C"}, "", "", 0,
         "You are connected to R via data centers in A,B and C"},
        {"public, no place", 1, 0, {}, "", "", 0, ""},
        {"public, owner named", 1, 1, {"A", "B"}, "Org @2", "", 0,
         "You are connected to the R in A via a data center controlled by Org @2."},
        {"public, own owner", 1, 1, {"A"}, "", "", 0,
         "You are connected to the R in A via a data center controlled by your Halvo account owner."},
        {"on-premise", 3, 0, {}, "", "", 0, t.onPremise},
        {"hybrid, not owner-controlled", 2, 0, {}, "", "", 0, t.globalOnPremise},
        {"hybrid, host name shown", 2, 1, {}, "", "Host Org", 1,
         "You are connected to a data center controlled by Host Org."},
        {"hybrid, host name not to be shown", 2, 1, {}, "", "Host Org", 0, t.hostOwner},
        {"hybrid, no host name", 2, 1, {}, "", "", 1, t.hostOwner},
        {"unknown kind", 9, 0, {"A"}, "", "", 0, ""},
    };
    // The named-host-owner translation names the host with "%@".
    StatisticsTexts().namedHostOwner = "You are connected to a data center controlled by %@.";
    for (const Case& c : cases) {
        Context().regionType = c.region;
        Context().region = "R";
        Context().ownerControlled = c.owner;
        Context().locations = c.locations;
        Context().hostNameShown = c.hostShown;
        Inst().SetDataCenterOwnerName(c.ownerName);
        Inst().SetHostDataCenterName(c.hostName);
        // With "old" in place beforehand, the empty results prove that the text was cleared and
        // not merely left alone.
        M().dataCenterText.Set("old");
        // Declared inside the loop and ahead of the call, so that each row sees its own messages
        // only.
        logging::CapturedLogs logs;
        M().UpdateNetWorkDataCenter();
        EXPECT_EQ(M().dataCenterText.Get(), c.text) << c.name;
        // The message belongs to a public region with an empty list of places. The on-premise and
        // hybrid rows have empty lists too and must stay silent.
        EXPECT_EQ(logs.Contains("vecDCInfo size is error"), std::string(c.name) == "public, no place") << c.name;
    }
}

}  // namespace
}  // namespace statistics_test
