#pragma once
// The records the conference fills for the statistics page: the meeting's
// media figures, the user's own outgoing streams, the Wi-Fi details and the
// bandwidth limits. Laid out as the host lays them out; the fields the
// library reads are named, the rest are kept so the sizes stay the host's.
#include <cstdint>
#include <vector>

#include <vekbase/vek_string.h>

// Not available: a media figure of this value is missing.
inline constexpr std::uint32_t kStatisticsNoValue = 0xFFFFFFFFu;
// Not available, for the 16-bit sizes of the send-information block.
inline constexpr std::uint16_t kStatisticsNoShortValue = 0xFFFFu;

// One record for audio, video and share (232 bytes); its tail differs by kind.
// Packet loss in tenths of a percent, latency and jitter in milliseconds,
// frequencies in hertz.
struct MediaStatisticsRecord {
    std::uint8_t reserved0[28] = {};
    std::uint32_t sendLossAvg = 0;
    std::uint32_t sendLossMax = 0;
    std::uint32_t reserved36 = 0;
    std::uint32_t sendLatency = 0;
    std::uint32_t sendJitter = 0;
    std::uint32_t sendBandwidth = 0;
    std::uint8_t reserved52[20] = {};
    std::uint32_t receiveLossAvg = 0;
    std::uint32_t receiveLossMax = 0;
    std::uint32_t reserved80 = 0;
    std::uint32_t receiveLatency = 0;
    std::uint32_t receiveJitter = 0;
    std::uint32_t receiveBandwidth = 0;
    std::uint8_t reserved96[8] = {};
    std::uint32_t shareReceiveFps = 0;
    std::uint32_t shareReceiveWidth = 0;
    // Share: the receive height; audio: the send sampling frequency.
    std::uint32_t value112 = 0;
    std::uint32_t audioReceiveFrequencies[8] = {};
    std::uint8_t reserved148[20] = {};
    std::uint32_t videoReceiveFps = 0;
    std::uint32_t videoReceiveWidth = 0;
    std::uint32_t videoReceiveHeight = 0;
    std::uint8_t reserved180[52] = {};

    std::uint32_t& shareReceiveHeight() { return value112; }
    std::uint32_t& audioSendFrequency() { return value112; }
    std::uint32_t shareReceiveHeight() const { return value112; }
    std::uint32_t audioSendFrequency() const { return value112; }
};
static_assert(sizeof(MediaStatisticsRecord) == 232);

// The user's own outgoing video or share (3240 bytes).
struct SendInfoBlock {
    std::uint8_t reserved0[56] = {};
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint32_t reserved60 = 0;
    std::uint64_t fps = 0;
    std::uint8_t reserved72[3168] = {};
};
static_assert(sizeof(SendInfoBlock) == 3240);

// The Wi-Fi details, filled on request; the caller presets resultCode 3.
struct WifiInfo {
    std::uint32_t resultCode = 3;  // 0: the figures are valid
    std::uint8_t reserved8[8] = {};
    double txRateMbps = 0;
    std::int32_t noiseDbm = 0;
    std::int64_t rssi = 0;  // a positive value is a magnitude below zero dBm
    std::int32_t channel = 0;
    Vek::CStringT<char> phyMode;
    Vek::CStringT<char> reserved80;
};

// The bandwidth limits of a conference; all 0 before the call.
struct BandLimitInfo {
    std::int32_t upstreamMax = 0;
    std::int32_t downstreamMax = 0;
    std::int32_t sendDisabled = 0;     // non-zero: yes
    std::int32_t receiveDisabled = 0;  // non-zero: yes
};

// The share statistics of an instance: the user's own outgoing share and the
// share record.
class IShareStatisticsAPI {
public:
    virtual ~IShareStatisticsAPI() = default;
    virtual void QuerySendInfo(std::uint32_t userId, SendInfoBlock& block) = 0;
    virtual void QueryShareStatistics(MediaStatisticsRecord& record, std::uint32_t size) = 0;
};

// Region kinds of the data centres a meeting runs through.
inline constexpr std::uint32_t kDataCenterRegionPublic = 1;
inline constexpr std::uint32_t kDataCenterRegionHybrid = 2;
inline constexpr std::uint32_t kDataCenterRegionOnPremise = 3;
