/*
 * Separates what the statistics page may ask, an abstract interface, from the class that answers
 * it out of host records. A caller runs Update first, then reads figures and passes them through
 * the validity checks, since getters return missing marks as they are. Before the first successful
 * Update those checks reject each value. The snapshot getters and the validity checks share the
 * same stored state, so they describe the same moment; the live answers may already be ahead of
 * it.
 */
#pragma once
// A snapshot of the meeting's statistics from the host's conference services,
// and typed answers about it: the computer's processor and memory, the
// network, and the audio, video and share send and receive figures.
//
// Keeps copies of host records, so its answers are stable between two
// snapshots; a failed snapshot keeps the previous one. A few answers are
// asked live (encryption, data centres, Wi-Fi, peer to peer).
#include <cstdint>
#include <memory>
#include <vector>

#include <host/conf_app.h>
#include <host/conf_statistics.h>
#include <vekbase/vek_string.h>

// Yes/no answers are mostly std::uint32_t, with 0 for no; the live ones also give 0 when the host
// object they need is absent, so 0 is not proof of a definite no.
class ISettingStatisticModel {
public:
    // Virtual so that an implementation can be destroyed through a pointer to this interface.
    virtual ~ISettingStatisticModel() = default;
    // Takes a new snapshot; false, changing nothing, when a host service is missing.
    virtual bool Update() = 0;

    // A successful Update fills the computer's figures even when the meeting's statistics are
    // unavailable. IsValidValue rejects each value in that state, so it is no measure of whether
    // these figures were read.
    virtual std::uint32_t GetCpuCoreCount() = 0;
    virtual float GetCpuFrequency() = 0;
    virtual std::uint32_t GetAppCpuUsage() = 0;
    virtual std::uint32_t GetTotalCpuUsage() = 0;
    virtual std::uint32_t GetAppMemoryUsage() = 0;
    virtual std::uint32_t GetTotalMemory() = 0;
    virtual std::uint32_t GetUsedMemory() = 0;
    // Sums of the valid audio, video and share figures.
    virtual std::uint32_t GetSendBandwidth() = 0;
    // Adds only valid parts, like the send sum, so 0 can also mean that no part was valid.
    virtual std::uint32_t GetReceiveBandwidth() = 0;
    // 0 wired, 1 Wi-Fi, 2 PPP, 3 3G; 4 until the host reports one.
    virtual std::uint32_t GetNetworkType() = 0;
    // The text stored by the last successful Update, not a live query.
    virtual Vek::CStringT<char> GetProxy() = 0;
    // Asked live, and 0 unless the default conference is in a state where figures flow.
    virtual std::uint32_t IsP2PConnection() = 0;
    virtual std::uint32_t GetEncryptionAlgorithm() = 0;

    virtual std::uint32_t GetAudioSendFrequency() = 0;
    virtual std::uint32_t GetAudioSendLatency() = 0;
    virtual std::uint32_t GetAudioSendJitter() = 0;
    virtual std::uint32_t GetAudioSendPacketLossAvg() = 0;
    virtual std::uint32_t GetAudioSendPacketLossMax() = 0;
    // The eight receive frequencies as the host reports them, missing ones included.
    virtual std::vector<std::uint32_t> GetAudioReceiveFrequencies() = 0;
    // The receive figures come from the same stored record as the send figures above, so both
    // sides belong to one snapshot.
    virtual std::uint32_t GetAudioReceiveLatency() = 0;
    virtual std::uint32_t GetAudioReceiveJitter() = 0;
    virtual std::uint32_t GetAudioReceivePacketLossAvg() = 0;
    virtual std::uint32_t GetAudioReceivePacketLossMax() = 0;

    // The sent size comes from a separate block looked up for the user's own id, and is 16 bits
    // wide; the received size below is a 32-bit figure from the media record.
    virtual std::uint16_t GetVideoSendWidth() = 0;
    virtual std::uint16_t GetVideoSendHeight() = 0;
    virtual std::uint32_t GetVideoSendLatency() = 0;
    virtual std::uint32_t GetVideoSendJitter() = 0;
    virtual std::uint32_t GetVideoSendPacketLossAvg() = 0;
    virtual std::uint32_t GetVideoSendPacketLossMax() = 0;
    // Wider than the validity checks' 32-bit parameter: passing it to them drops the upper half,
    // so 4294967301 would be tested as 5.
    virtual std::uint64_t GetVideoSendFps() = 0;
    virtual std::uint32_t GetVideoReceiveWidth() = 0;
    virtual std::uint32_t GetVideoReceiveHeight() = 0;
    virtual std::uint32_t GetVideoReceiveLatency() = 0;
    virtual std::uint32_t GetVideoReceiveJitter() = 0;
    virtual std::uint32_t GetVideoReceivePacketLossAvg() = 0;
    virtual std::uint32_t GetVideoReceivePacketLossMax() = 0;
    virtual std::uint32_t GetVideoReceiveFps() = 0;

    // Follows the video pattern: the sent size and rate come from the send block, the other share
    // figures from the media record.
    virtual std::uint16_t GetShareSendWidth() = 0;
    virtual std::uint16_t GetShareSendHeight() = 0;
    virtual std::uint32_t GetShareSendLatency() = 0;
    virtual std::uint32_t GetShareSendJitter() = 0;
    virtual std::uint32_t GetShareSendPacketLossAvg() = 0;
    virtual std::uint32_t GetShareSendPacketLossMax() = 0;
    virtual std::uint64_t GetShareSendFps() = 0;
    virtual std::uint32_t GetShareReceiveWidth() = 0;
    virtual std::uint32_t GetShareReceiveHeight() = 0;
    virtual std::uint32_t GetShareReceiveLatency() = 0;
    virtual std::uint32_t GetShareReceiveJitter() = 0;
    virtual std::uint32_t GetShareReceivePacketLossAvg() = 0;
    virtual std::uint32_t GetShareReceivePacketLossMax() = 0;
    virtual std::uint32_t GetShareReceiveFps() = 0;

    // 1 or 0 as found by the last successful Update; it does not follow the meeting's state until
    // the next one.
    virtual std::uint32_t IsStatisticsAvailable() = 0;
    virtual std::uint32_t IsE2EEncryption() = 0;
    // The statistics are available and the value is not the missing mark.
    virtual bool IsValidValue(std::uint32_t value) = 0;
    // Compares with a mark of its own, so a value must go to the check that matches the mark its
    // field uses.
    virtual bool IsValidShortValue(std::uint32_t value) = 0;
    virtual std::uint32_t IsDataCenterControlledByOwner() = 0;
    // GetCustomDataCenterText does not consult this flag; a caller that depends on it has to ask
    // both.
    virtual std::uint32_t HasCustomDataCenterText() = 0;
    // Comes from the conference of the active kind, and is empty when there is none.
    virtual Vek::CStringT<char> GetDataCenterOwnerName() = 0;
    virtual Vek::CStringT<char> GetCustomDataCenterText() = 0;
    virtual std::uint32_t GetDataCenterRegionType() = 0;
    // Nothing is written without a conference context.
    virtual void GetDataCenterList(Vek::CStringT<char>* region, std::vector<Vek::CStringT<char>>* locations) = 0;
    // 0 when the default conference or its network interface is missing.
    virtual std::uint32_t GetWifiInfo(WifiInfo* info) = 0;
    // Independent of the name getter below, which answers whatever this flag says.
    virtual std::uint32_t IsHostDataCenterNameShown() = 0;
    virtual Vek::CStringT<char> GetHostDataCenterName() = 0;
};

// Owns the stored records for its whole life. Its inline getters return members directly, so they
// are as old as the last successful Update, or hold their initial values before it.
class SettingStatisticsModel final : public ISettingStatisticModel {
public:
    SettingStatisticsModel();
    ~SettingStatisticsModel() override;
    SettingStatisticsModel(const SettingStatisticsModel&) = delete;
    SettingStatisticsModel& operator=(const SettingStatisticsModel&) = delete;

    // Checks everything that can refuse the snapshot first and writes members afterwards; keep
    // that order when adding a service, or a failed call would leave old and new figures mixed.
    bool Update() override;

    std::uint32_t GetCpuCoreCount() override;
    float GetCpuFrequency() override;
    std::uint32_t GetAppCpuUsage() override;
    std::uint32_t GetTotalCpuUsage() override;
    std::uint32_t GetAppMemoryUsage() override;
    std::uint32_t GetTotalMemory() override;
    std::uint32_t GetUsedMemory() override;
    std::uint32_t GetSendBandwidth() override;
    std::uint32_t GetReceiveBandwidth() override;
    std::uint32_t GetNetworkType() override { return networkType_; }
    Vek::CStringT<char> GetProxy() override { return proxy_; }
    std::uint32_t IsP2PConnection() override;
    std::uint32_t GetEncryptionAlgorithm() override;

    std::uint32_t GetAudioSendFrequency() override;
    std::uint32_t GetAudioSendLatency() override;
    std::uint32_t GetAudioSendJitter() override;
    std::uint32_t GetAudioSendPacketLossAvg() override;
    std::uint32_t GetAudioSendPacketLossMax() override;
    std::vector<std::uint32_t> GetAudioReceiveFrequencies() override;
    std::uint32_t GetAudioReceiveLatency() override;
    std::uint32_t GetAudioReceiveJitter() override;
    std::uint32_t GetAudioReceivePacketLossAvg() override;
    std::uint32_t GetAudioReceivePacketLossMax() override;

    // Keeps the earlier size when an Update finds no entry for the user's own account.
    std::uint16_t GetVideoSendWidth() override { return videoSendInfo_.width; }
    std::uint16_t GetVideoSendHeight() override { return videoSendInfo_.height; }
    std::uint32_t GetVideoSendLatency() override;
    std::uint32_t GetVideoSendJitter() override;
    std::uint32_t GetVideoSendPacketLossAvg() override;
    std::uint32_t GetVideoSendPacketLossMax() override;
    std::uint64_t GetVideoSendFps() override { return videoSendInfo_.fps; }
    std::uint32_t GetVideoReceiveWidth() override;
    std::uint32_t GetVideoReceiveHeight() override;
    std::uint32_t GetVideoReceiveLatency() override;
    std::uint32_t GetVideoReceiveJitter() override;
    std::uint32_t GetVideoReceivePacketLossAvg() override;
    std::uint32_t GetVideoReceivePacketLossMax() override;
    std::uint32_t GetVideoReceiveFps() override;

    std::uint16_t GetShareSendWidth() override { return shareSendInfo_.width; }
    std::uint16_t GetShareSendHeight() override { return shareSendInfo_.height; }
    std::uint32_t GetShareSendLatency() override;
    std::uint32_t GetShareSendJitter() override;
    std::uint32_t GetShareSendPacketLossAvg() override;
    std::uint32_t GetShareSendPacketLossMax() override;
    std::uint64_t GetShareSendFps() override { return shareSendInfo_.fps; }
    std::uint32_t GetShareReceiveWidth() override;
    std::uint32_t GetShareReceiveHeight() override;
    std::uint32_t GetShareReceiveLatency() override;
    std::uint32_t GetShareReceiveJitter() override;
    std::uint32_t GetShareReceivePacketLossAvg() override;
    std::uint32_t GetShareReceivePacketLossMax() override;
    std::uint32_t GetShareReceiveFps() override;

    std::uint32_t IsStatisticsAvailable() override { return statisticsAvailable_; }
    std::uint32_t IsE2EEncryption() override;
    bool IsValidValue(std::uint32_t value) override;
    bool IsValidShortValue(std::uint32_t value) override;
    std::uint32_t IsDataCenterControlledByOwner() override;
    std::uint32_t HasCustomDataCenterText() override;
    Vek::CStringT<char> GetDataCenterOwnerName() override;
    Vek::CStringT<char> GetCustomDataCenterText() override;
    std::uint32_t GetDataCenterRegionType() override;
    void GetDataCenterList(Vek::CStringT<char>* region, std::vector<Vek::CStringT<char>>* locations) override;
    std::uint32_t GetWifiInfo(WifiInfo* info) override;
    std::uint32_t IsHostDataCenterNameShown() override;
    Vek::CStringT<char> GetHostDataCenterName() override;

private:
    // Overwritten only after the host has delivered a complete query into a local record.
    std::unique_ptr<SystemStatisticsRecord> systemStats_;
    // The three media share one record type, so the owner decides which fields matter: the
    // received width is videoReceiveWidth in the video record but shareReceiveWidth in the share
    // record.
    std::unique_ptr<MediaStatisticsRecord> audioStats_;
    std::unique_ptr<MediaStatisticsRecord> videoStats_;
    std::unique_ptr<MediaStatisticsRecord> shareStats_;
    // Both blocks are refreshed only when the user list yields the user's own entry, apart from
    // the media records, which each successful Update queries.
    SendInfoBlock shareSendInfo_;
    SendInfoBlock videoSendInfo_;
    // Starts at 4, outside the host's 0 to 3, so a page drawn before the first snapshot does not
    // claim a wired connection.
    std::uint32_t networkType_ = 4;
    Vek::CStringT<char> proxy_;
    // Gates both validity checks and, through them, the bandwidth sums. A failed Update leaves it
    // unchanged together with the figures it vouches for.
    std::uint32_t statisticsAvailable_ = 0;
};
