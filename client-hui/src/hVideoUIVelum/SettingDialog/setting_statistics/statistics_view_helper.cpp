/*
 * Turns the phone figures of the statistics model into lists that a view can repeat over:
 * addresses, node records and node indices. initializeState fills them once, and the handlers
 * installed by WatchModel rebuild them when the host changes the model. The watched states are
 * kept as handles of the helper's own, so it can tell a replaced model from the one it watches and
 * remove its handlers without asking for the model.
 */
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_view_helper.h"

namespace {
CSettingPanelStatisticsViewHelper* g_helper = nullptr;
}  // namespace

CSettingPanelStatisticsViewHelper* CSettingPanelStatisticsViewHelper::GetInstance() {
    if (!g_helper) g_helper = new CSettingPanelStatisticsViewHelper();
    return g_helper;
}

void CSettingPanelStatisticsViewHelper::ReleaseInstance() {
    delete g_helper;
    g_helper = nullptr;
}

// The handlers capture this, so one left on a state that outlives the helper would call into a
// deleted object.
CSettingPanelStatisticsViewHelper::~CSettingPanelStatisticsViewHelper() {
    // Only what this helper installed goes; the model is neither made nor read.
    watchedAddressList_.SetUpdate(nullptr);
    watchedAddress_.SetUpdate(nullptr);
    watchedNodes_.SetUpdate(nullptr);
}

void CSettingPanelStatisticsViewHelper::initializeState() {
    // Moves the handlers over if the model was replaced since; before initializeStateHandler has
    // run, none are installed here.
    if (watching_) WatchModel();
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    // Both lists are built directly, so they are right even if no handler has run yet.
    RebuildIpAddressList();
    RebuildNodeList(m->phoneNodes.Get());
    m->reportProblemAreaVisible.Set(false);
    m->reportProblemButtonVisible.Set(false);
    m->testMeetingButtonVisible.Set(false);
    m->UpdateBandLimitInfo();
}

void CSettingPanelStatisticsViewHelper::initializeStateHandler() { WatchModel(); }

void CSettingPanelStatisticsViewHelper::WatchModel() {
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    // Comparing one state is enough to recognise the model, since its states are created together.
    // After ReleaseInstance the new model's phoneNodes is a different state, and all three
    // handlers are installed again.
    if (watching_ && watchedNodes_.SameAs(m->phoneNodes)) return;
    watching_ = true;
    watchedAddressList_ = m->phoneIpAddressList;
    watchedAddressList_.SetUpdate([this](const std::vector<std::string>&) { RebuildIpAddressList(); });
    watchedAddress_ = m->phoneIpAddress;
    watchedAddress_.SetUpdate([this](const std::string&) { RebuildIpAddressList(); });
    watchedNodes_ = m->phoneNodes;
    watchedNodes_.SetUpdate([this](const std::vector<PhoneNodeData>& nodes) { RebuildNodeList(nodes); });
}

void CSettingPanelStatisticsViewHelper::RebuildIpAddressList() {
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    std::vector<hui::any> items;
    const std::string& first = m->phoneIpAddress.Get();
    // The single address comes before those of the list, and duplicates are kept. If it is empty
    // and the list is too, one "--" entry stands in, so the result is never empty.
    if (!first.empty()) items.emplace_back(first);
    for (const std::string& address : m->phoneIpAddressList.Get()) items.emplace_back(address);
    if (items.empty()) items.emplace_back(std::string(kStatisticsDash));
    ipAddressItems.Set(items);
}

void CSettingPanelStatisticsViewHelper::RebuildNodeList(const std::vector<PhoneNodeData>& nodes) {
    nodeListEmpty.Set(nodes.empty());
    // The old records and indices stay as they are; nodeListEmpty alone tells the view that there
    // is nothing to show.
    if (nodes.empty()) return;
    // Records are reused instead of rebuilt, so views bound to their states see new values. Going
    // from 5 nodes to 3 drops the last two records; going from 3 to 5 appends two.
    if (nodeRecords.size() > nodes.size()) nodeRecords.erase(nodeRecords.begin() + nodes.size(), nodeRecords.end());
    while (nodeRecords.size() < nodes.size()) nodeRecords.emplace_back();
    // Skips the unshown text 0: states 0 to 16 take texts 1 to 17.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (std::size_t k = 0; k < 17; ++k) nodeRecords[i].states[k].Set(nodes[i].texts[k + 1]);
    std::vector<hui::any> indices;
    for (std::size_t i = 0; i < nodes.size(); ++i) indices.emplace_back(static_cast<int>(i));
    // Set last, when each index already has a filled record behind it.
    nodeIndexItems.Set(indices);
}
