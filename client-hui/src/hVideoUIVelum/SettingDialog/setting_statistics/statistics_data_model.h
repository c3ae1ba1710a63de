#pragma once
// The statistics page's figures as bindable states: the overall, audio, video
// and share-screen tabs (written by the statistics controller once a second
// while the page is shown), the phone and SIP-phone tabs (written by the
// host through this exported singleton) and a few flags. The host compiles
// against this layout: the members keep their order, types and initial
// values, unused ones included.
#include <array>
#include <string>
#include <vector>

#include <hUI/state.h>

inline constexpr const char kStatisticsDash[] = "--";

// One call node of the phone tabs: 18 texts, the first not shown; the
// others fill a node card in order. Two nodes are equal when the shown
// texts are.
struct PhoneNodeData {
    std::array<std::string, 18> texts;

    friend bool operator==(const PhoneNodeData& a, const PhoneNodeData& b) {
        for (std::size_t i = 1; i < a.texts.size(); ++i)
            if (a.texts[i] != b.texts[i]) return false;
        return true;
    }
};

class CStatisticsDataModel {
public:
    static CStatisticsDataModel* GetInstance();
    // Ends the model; the refresh keeps running and its next tick makes a fresh one.
    static void ReleaseInstance();

    // Starts the once-a-second refresh (refreshing at once) or stops it.
    void ToggleTimer(bool on);
    // Stops the refresh and puts the media and phone figures back; the
    // overall figures stay.
    void Reset();
    // The bandwidth-limit notice from the default conference's limits.
    void UpdateBandLimitInfo();
    // The connection-type and data-centre lines of the overall tab.
    void UpateConnectionP2PStatus();
    void UpdateNetWorkDataCenter();

    CStatisticsDataModel(const CStatisticsDataModel&) = delete;
    CStatisticsDataModel& operator=(const CStatisticsDataModel&) = delete;

    // The tab shown.
    hui::State<int> selectedTab{0};

    // Overall tab: processor, memory, network.
    hui::State<float> appCpuRatio{0.0f};
    hui::State<float> totalCpuRatio{0.0f};
    hui::State<std::string> appCpuText;
    hui::State<std::string> totalCpuText;
    hui::State<std::string> cpuInfoText;
    hui::State<std::string> memoryTotalText;
    hui::State<float> appMemoryRatio{0.0f};
    hui::State<float> totalMemoryRatio{0.0f};
    hui::State<std::string> appMemoryText;
    hui::State<std::string> totalMemoryText;
    hui::State<std::string> bandwidthText;
    hui::State<std::string> networkTypeText;
    hui::State<std::string> connectionTypeText;
    hui::State<std::string> dataCenterText;
    hui::State<std::string> encryptionText;
    hui::State<std::string> proxyText;
    hui::State<std::string> securityVersionText;
    hui::State<bool> wifiStatsVisible{false};
    hui::State<std::string> wifiStatsText;

    // Kept for the layout the host compiles against; the library neither reads nor writes them.
    hui::State<float> reserved20{0.0f};
    hui::State<float> reserved21{0.0f};
    hui::State<std::string> reserved22;
    hui::State<std::string> reserved23;
    hui::State<std::string> reserved24;
    hui::State<std::string> reserved25;
    hui::State<float> reserved26{0.0f};
    hui::State<float> reserved27{0.0f};
    hui::State<std::string> reserved28;
    hui::State<std::string> reserved29;
    hui::State<std::string> reserved30;
    hui::State<std::string> reserved31;
    hui::State<std::string> reserved32;
    hui::State<std::string> reserved33;
    hui::State<bool> reserved34{false};
    hui::State<std::string> reserved35;
    hui::State<std::string> reserved36;
    hui::State<std::string> reserved37;
    hui::State<std::string> reserved38;
    hui::State<std::string> reserved39;
    hui::State<std::string> reserved40;
    hui::State<std::string> reserved41;
    hui::State<std::string> reserved42;
    hui::State<std::string> reserved43;

    // Audio, video and share-screen tabs: send and receive figures, "--" while missing.
    hui::State<std::string> audioSendFrequency{kStatisticsDash};
    hui::State<std::string> audioSendLatency{kStatisticsDash};
    hui::State<std::string> audioSendJitter{kStatisticsDash};
    hui::State<std::string> audioSendPacketLoss{kStatisticsDash};
    hui::State<std::string> audioReceiveFrequency{kStatisticsDash};
    hui::State<std::string> audioReceiveLatency{kStatisticsDash};
    hui::State<std::string> audioReceiveJitter{kStatisticsDash};
    hui::State<std::string> audioReceivePacketLoss{kStatisticsDash};
    hui::State<std::string> videoSendLatency{kStatisticsDash};
    hui::State<std::string> videoSendJitter{kStatisticsDash};
    hui::State<std::string> videoSendPacketLoss{kStatisticsDash};
    hui::State<std::string> videoSendResolution{kStatisticsDash};
    hui::State<std::string> videoSendFrameRate{kStatisticsDash};
    hui::State<std::string> videoReceiveLatency{kStatisticsDash};
    hui::State<std::string> videoReceiveJitter{kStatisticsDash};
    hui::State<std::string> videoReceivePacketLoss{kStatisticsDash};
    hui::State<std::string> videoReceiveResolution{kStatisticsDash};
    hui::State<std::string> videoReceiveFrameRate{kStatisticsDash};
    hui::State<std::string> shareSendLatency{kStatisticsDash};
    hui::State<std::string> shareSendJitter{kStatisticsDash};
    hui::State<std::string> shareSendPacketLoss{kStatisticsDash};
    hui::State<std::string> shareSendResolution{kStatisticsDash};
    hui::State<std::string> shareSendFrameRate{kStatisticsDash};
    hui::State<std::string> shareReceiveLatency{kStatisticsDash};
    hui::State<std::string> shareReceiveJitter{kStatisticsDash};
    hui::State<std::string> shareReceivePacketLoss{kStatisticsDash};
    hui::State<std::string> shareReceiveResolution{kStatisticsDash};
    hui::State<std::string> shareReceiveFrameRate{kStatisticsDash};

    // Phone tab, filled by the host.
    hui::State<bool> phoneTabVisible{false};
    hui::State<bool> phoneVdiVisible{false};
    hui::State<bool> phoneSurvivabilityVisible{false};
    hui::State<bool> phoneNodesVisible{false};
    hui::State<bool> phoneCallStatsVisible{false};
    hui::State<std::string> phoneRegisterId{kStatisticsDash};
    hui::State<std::string> phoneRegisterServerIp{kStatisticsDash};
    hui::State<std::string> phoneNetworkSwitch{kStatisticsDash};
    hui::State<std::string> phoneLocalNetworkInterface{kStatisticsDash};
    hui::State<std::string> phoneVdiConnectionStatus{kStatisticsDash};
    hui::State<std::string> phoneMediaMode{kStatisticsDash};
    hui::State<std::string> phoneSurvivabilityStatus{kStatisticsDash};
    hui::State<std::vector<std::string>> phoneIpAddressList;
    hui::State<std::string> phoneIpAddress{kStatisticsDash};
    hui::State<std::string> phonePeerNumber{kStatisticsDash};
    hui::State<std::string> phoneLocalIpPort{kStatisticsDash};
    hui::State<std::string> phoneVdiHostIpPort{kStatisticsDash};
    hui::State<std::string> phoneThinClientIpPort{kStatisticsDash};
    hui::State<std::string> phoneCallSpareText{kStatisticsDash};
    hui::State<std::string> phoneNetworkDelay{kStatisticsDash};
    hui::State<std::string> phoneSendPackets{kStatisticsDash};
    hui::State<std::string> phoneSendFrequency{kStatisticsDash};
    hui::State<std::string> phoneSendPacketLoss{kStatisticsDash};
    hui::State<std::string> phoneSendJitter{kStatisticsDash};
    hui::State<std::string> phoneSendBandwidth{kStatisticsDash};
    hui::State<std::string> phoneSendCodec{kStatisticsDash};
    hui::State<std::string> phoneReceivePackets{kStatisticsDash};
    hui::State<std::string> phoneReceiveFrequency{kStatisticsDash};
    hui::State<std::string> phoneReceivePacketLoss{kStatisticsDash};
    hui::State<std::string> phoneReceiveJitter{kStatisticsDash};
    hui::State<std::string> phoneReceiveBandwidth{kStatisticsDash};
    hui::State<std::string> phoneReceiveCodec{kStatisticsDash};
    hui::State<std::vector<PhoneNodeData>> phoneNodes;

    // SIP-phone tab, filled by the host; the library uses its flags and registration texts only.
    hui::State<bool> sipPhoneTabVisible{false};
    hui::State<bool> sipPhoneVdiVisible{false};
    hui::State<bool> sipPhoneSurvivabilityVisible{false};
    hui::State<bool> sipPhoneNodesVisible{false};
    hui::State<bool> sipPhoneCallStatsVisible{false};
    hui::State<std::string> sipPhoneRegisterId{kStatisticsDash};
    hui::State<std::string> sipPhoneRegisterServerIp{kStatisticsDash};
    hui::State<std::string> sipPhoneNetworkSwitch{kStatisticsDash};
    hui::State<std::string> sipPhoneLocalNetworkInterface{kStatisticsDash};
    hui::State<std::string> sipPhoneVdiConnectionStatus{kStatisticsDash};
    hui::State<std::string> sipPhoneMediaMode{kStatisticsDash};
    hui::State<std::string> sipPhoneSurvivabilityStatus{kStatisticsDash};

    // Not used by the library.
    hui::State<std::vector<std::string>> sipPhoneIpAddressList;
    hui::State<std::string> sipPhoneIpAddress{kStatisticsDash};
    hui::State<std::string> sipPhonePeerNumber{kStatisticsDash};
    hui::State<std::string> sipPhoneLocalIpPort{kStatisticsDash};
    hui::State<std::string> sipPhoneVdiHostIpPort{kStatisticsDash};
    hui::State<std::string> sipPhoneThinClientIpPort{kStatisticsDash};
    hui::State<std::string> sipPhoneCallSpareText{kStatisticsDash};
    hui::State<std::string> sipPhoneNetworkDelay{kStatisticsDash};
    hui::State<std::string> sipPhoneSendPackets{kStatisticsDash};
    hui::State<std::string> sipPhoneSendFrequency{kStatisticsDash};
    hui::State<std::string> sipPhoneSendPacketLoss{kStatisticsDash};
    hui::State<std::string> sipPhoneSendJitter{kStatisticsDash};
    hui::State<std::string> sipPhoneSendBandwidth{kStatisticsDash};
    hui::State<std::string> sipPhoneSendCodec{kStatisticsDash};
    hui::State<std::string> sipPhoneReceivePackets{kStatisticsDash};
    hui::State<std::string> sipPhoneReceiveFrequency{kStatisticsDash};
    hui::State<std::string> sipPhoneReceivePacketLoss{kStatisticsDash};
    hui::State<std::string> sipPhoneReceiveJitter{kStatisticsDash};
    hui::State<std::string> sipPhoneReceiveBandwidth{kStatisticsDash};
    hui::State<std::string> sipPhoneReceiveCodec{kStatisticsDash};
    hui::State<std::vector<PhoneNodeData>> sipPhoneNodes;

    // The bandwidth-limit notice of the overall tab.
    hui::State<std::string> bandLimitText;
    hui::State<bool> bandLimitVisible{false};

    // The report-a-problem area and its buttons.
    hui::State<bool> reportProblemAreaVisible{true};
    hui::State<bool> reportProblemButtonVisible{true};
    hui::State<bool> testMeetingButtonVisible{true};
    hui::State<bool> reportProblemRowVisible{true};

    // Kept for the layout; not used by the library.
    hui::State<bool> reserved144{false};
    hui::State<std::string> reserved145;
    hui::State<bool> reserved146{false};
    hui::State<bool> reserved147{true};
    hui::State<bool> reserved148{true};

    static CStatisticsDataModel* _instance;

private:
    CStatisticsDataModel() = default;
};
