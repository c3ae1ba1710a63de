#pragma once
// What the conference's fakes answer for the statistics page. Each fake
// interface of conf_app_fakes.h that the page asks keeps one of these.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <host/conf_statistics.h>

namespace fake_host {

// The conference context's encryption and data-centre answers.
struct FakeContextStatistics {
    std::uint32_t encryption = 0;
    std::uint32_t e2e = 0;
    std::uint32_t ownerControlled = 0;
    std::uint32_t hasCustomText = 0;
    std::string customText;
    std::uint32_t regionType = 0;
    std::string region;
    std::vector<std::string> locations;
    std::uint32_t hostNameShown = 0;
};

// The network interface's answers; an unset Wi-Fi record makes the query fail.
struct FakeNetworkStatistics {
    std::uint32_t networkType = 4;
    std::string proxy;
    std::uint32_t p2p = 0;
    std::optional<WifiInfo> wifi;
    int wifiQueries = 0;
};

// The user's own outgoing streams by user id; the ids asked, in order.
struct FakeSendInfos {
    std::map<std::uint32_t, SendInfoBlock> blocks;
    std::vector<std::uint32_t> asked;

    void Fill(std::uint32_t userId, SendInfoBlock& block) {
        asked.push_back(userId);
        auto it = blocks.find(userId);
        if (it != blocks.end()) block = it->second;
    }
};

class FakeShareStatisticsAPI final : public IShareStatisticsAPI {
public:
    MediaStatisticsRecord record;
    FakeSendInfos sendInfos;

    void QuerySendInfo(std::uint32_t userId, SendInfoBlock& block) override { sendInfos.Fill(userId, block); }
    void QueryShareStatistics(MediaStatisticsRecord& out, std::uint32_t size) override {
        if (size == sizeof(MediaStatisticsRecord)) out = record;
    }
};

}  // namespace fake_host
