// The general model's mirror of the host's automatic-update policy: whether
// the client updates itself, whether the user may change that, and which
// update channel it follows.
#include <map>
#include <string>
#include <vector>

#include <vekbase/logging.h>
#include <vekbase/vek_string.h>
#include <vekbiz/app_services.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_update_channels.h"

namespace {

// Auto-update policy ids the host reports.
constexpr hpref::hPolicyId kAutoUpdateIds[] = {163, 164, 171};
constexpr hpref::hPolicyId kCurrentChannelIds[] = {168, 172};
constexpr hpref::hPolicyId kChannelListId = 178;
constexpr hpref::hPolicyId kShowUpdateSettingId = 173;

template <std::size_t N>
bool OneOf(hpref::hPolicyId id, const hpref::hPolicyId (&ids)[N]) {
    for (hpref::hPolicyId candidate : ids)
        if (candidate == id) return true;
    return false;
}

}  // namespace

void CGeneralSettingDataModel::UpdateGeneralUpdates() {
    bool locked = false;
    const bool enabled = Vek::CSKTAutoUpdate_Policy::IsAU2Enabled(&locked);
    const bool show = Vek::CSKTAutoUpdate_Policy::IsShowUpdateSetting();
    autoUpdateItem.visible.Set(show);
    // Read from the host: quiet, so that the write-back does not store it again.
    autoUpdateItem.value.SetWithoutNotify(enabled);
    autoUpdateItem.enabled.Set(!locked);
    updateChannelItem.visible.Set(enabled && !Vek::CSKTAutoUpdate_Policy::IsUpdateSpecificVersion());
}

void CGeneralSettingDataModel::UpdateChannels() {
    const std::string slowText = hResString::LoadResString("LN_HUIST_Slow_Fewer_819462");
    const std::string fastText = hResString::LoadResString("LN_HUIST_Fast_More_819462");
    const std::string betaText = hResString::LoadResString("LN_Public_Beta_301814");

    std::map<Vek::CStringT<char>, Vek::CStringT<char>> channels;
    Vek::CSKTAutoUpdate_Policy::GetAU2ChannelList(channels);
    std::vector<hui::any> list;
    int n = 0;
    for (const auto& [id, name] : channels) {
        if (logging::IsClientLogEnabled() && logging::GetMinLogLevel() <= logging::LOG_INFO)
            logging::LogMessage(__FILE__, __LINE__, logging::LOG_INFO).stream()
                << "CSettingWindowEx::FillUpdatesChannels ChannelId : " << id.str()
                << " ChannelName : " << name.str() << " ";
        if (id.IsEmpty() || name.IsEmpty()) continue;
        tagRadioBtnProperty2 record;
        record.index.SetWithoutNotify(n);
        record.id.SetWithoutNotify(id.str());
        const std::string idText = id.str();
        record.label.SetWithoutNotify(idText == "0"            ? slowText
                                      : idText == "1"          ? fastText
                                      : idText == "publicbeta" ? betaText
                                                               : name.str());
        list.emplace_back(record);
        ++n;
    }
    updateChannels.SetWithoutNotify(list);
    ApplyCurrentChannel();
    // Entries without an id or a name are not offered: a list left empty hides the group.
    updateChannelItem.visible.Set(!list.empty());
}

void CGeneralSettingDataModel::UpdateCurrentChannel() { ApplyCurrentChannel(); }

// Selects the host's current channel (the first entry when it is not
// offered) and whether the user may change it.
void CGeneralSettingDataModel::ApplyCurrentChannel() {
    bool locked = false;
    const std::string current = Vek::CSKTAutoUpdate_Policy::GetAU2UpdatingChannel(&locked).str();
    int index = 0;
    const std::vector<hui::any>& list = updateChannels.Get();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto* record = list[i].get_if<tagRadioBtnProperty2>();
        if (record && record->id.Get() == current) {
            index = static_cast<int>(i);
            break;
        }
    }
    updateChannelItem.value.SetWithoutNotify(index);
    updateChannelItem.enabled.Set(!locked);
}

void CGeneralSettingDataModel::EnableShowUpdateChannel() {
    const bool show = Vek::CSKTAutoUpdate_Policy::IsShowUpdateSetting();
    autoUpdateItem.visible.Set(show);
    updateChannelItem.visible.Set(autoUpdateItem.value.Get() && show);
}

void CGeneralSettingDataModel::HandleSingleUpdatesPolicyUpdate(hpref::hPolicyId id) {
    if (OneOf(id, kAutoUpdateIds)) {
        UpdateGeneralUpdates();
    } else if (OneOf(id, kCurrentChannelIds)) {
        UpdateCurrentChannel();
    } else if (id == kChannelListId) {
        UpdateChannels();
    } else if (id == kShowUpdateSettingId) {
        EnableShowUpdateChannel();
    }
}

void CGeneralSettingDataModel::OnUpdatesPolicyUpdated(hpref::hPolicyId id) { HandleSingleUpdatesPolicyUpdate(id); }

void CGeneralSettingDataModel::OnUpdatesPolicyUpdated(
    const std::map<hpref::hPolicyId, hpref::IConfigItem*>& changed) {
    if (autoUpdateConfigured == 0) {
        autoUpdateConfigured = Vek::CSKTAutoUpdate_Policy::IsAU2Configured() ? 1 : 0;
        if (autoUpdateConfigured != 0) {
            // Configured just now: everything is read afresh.
            UpdateChannels();
            UpdateGeneralUpdates();
            return;
        }
    }
    for (const auto& [id, item] : changed)
        if (item) HandleSingleUpdatesPolicyUpdate(id);
}
