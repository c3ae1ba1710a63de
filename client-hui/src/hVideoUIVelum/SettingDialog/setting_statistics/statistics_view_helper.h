#pragma once
// The statistics page's view helper: the lists the phone tabs loop over,
// derived from the display model's phone states. It follows the current
// display model: a model made after a release is watched from the next build.
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/state.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_data_model.h"

// The 17 shown texts of one call node, in the order of a node card's members.
struct PhoneNodeRecord {
    hui::State<std::string> states[17];
};

class CSettingPanelStatisticsViewHelper final : public IInitializable {
public:
    static CSettingPanelStatisticsViewHelper* GetInstance();
    static void ReleaseInstance();
    ~CSettingPanelStatisticsViewHelper() override;

    // Lists rebuilt from the model, report area hidden, band-limit notice refreshed.
    void initializeState() override;
    // Address and node changes rebuild the lists.
    void initializeStateHandler() override;

    // One text per address: phoneIpAddress (when not empty), then the list; "--" when both are empty.
    hui::State<std::vector<hui::any>> ipAddressItems;
    hui::State<bool> nodeListEmpty{false};
    hui::State<bool> reservedFlag1{false};
    hui::State<bool> reservedFlag2{false};
    // The int items 0 .. n-1 for n node records.
    hui::State<std::vector<hui::any>> nodeIndexItems;
    std::vector<PhoneNodeRecord> nodeRecords;

    CSettingPanelStatisticsViewHelper(const CSettingPanelStatisticsViewHelper&) = delete;
    CSettingPanelStatisticsViewHelper& operator=(const CSettingPanelStatisticsViewHelper&) = delete;

private:
    CSettingPanelStatisticsViewHelper() = default;
    void RebuildIpAddressList();
    void RebuildNodeList(const std::vector<PhoneNodeData>& nodes);
    void WatchModel();

    // Handles of its own on the model's states; rebinding one drops what it installed.
    hui::State<std::vector<std::string>> watchedAddressList_;
    hui::State<std::string> watchedAddress_;
    hui::State<std::vector<PhoneNodeData>> watchedNodes_;
    bool watching_ = false;
};
