/*
 * Creates and drops the single statistics model, puts its states back to their placeholders and
 * composes the bandwidth-limit notice. The refresh and the connection and data-centre lines are
 * passed on to SettingStatisticsController, fetched through EnsureInstance at each call, so the
 * model keeps no pointer to it. GetInstance makes the model on first use and again after
 * ReleaseInstance, so a pointer to it must not be held across a release.
 */
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_data_model.h"

#include <host/conf_app.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_placeholders.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_controller.h"

CStatisticsDataModel* CStatisticsDataModel::_instance = nullptr;

CStatisticsDataModel* CStatisticsDataModel::GetInstance() {
    if (!_instance) _instance = new CStatisticsDataModel();
    return _instance;
}

// Deleting a null pointer does nothing, so a release without a model is harmless. Clearing the
// pointer is what lets GetInstance build a new model instead of returning the deleted one.
void CStatisticsDataModel::ReleaseInstance() {
    delete _instance;
    _instance = nullptr;
}

void CStatisticsDataModel::ToggleTimer(bool on) {
    SettingStatisticsController* controller = SettingStatisticsController::EnsureInstance();
    if (on)
        controller->Start();
    else
        controller->Stop();
}

void CStatisticsDataModel::Reset() {
    // Stopped before anything is written, since a later refresh would put live figures over the
    // placeholders.
    ToggleTimer(false);
    CStatisticsDataModel& m = *this;
    m.selectedTab.Set(0);
    const std::string dash = kStatisticsDash;
    for (hui::State<std::string>* s :
         {&m.audioSendFrequency,     &m.audioSendLatency,      &m.audioSendJitter,        &m.audioSendPacketLoss,
          &m.audioReceiveFrequency,  &m.audioReceiveLatency,   &m.audioReceiveJitter,     &m.audioReceivePacketLoss,
          &m.videoSendLatency,       &m.videoSendJitter,       &m.videoSendPacketLoss,    &m.videoSendResolution,
          &m.videoSendFrameRate,     &m.videoReceiveLatency,   &m.videoReceiveJitter,     &m.videoReceivePacketLoss,
          &m.videoReceiveResolution, &m.videoReceiveFrameRate, &m.shareSendLatency,       &m.shareSendJitter,
          &m.shareSendPacketLoss,    &m.shareSendResolution,   &m.shareSendFrameRate,     &m.shareReceiveLatency,
          &m.shareReceiveJitter,     &m.shareReceivePacketLoss, &m.shareReceiveResolution, &m.shareReceiveFrameRate})
        s->Set(dash);
    // The phone tab goes first, so nothing shows its texts turning to placeholders.
    for (hui::State<bool>* s : {&m.phoneTabVisible, &m.phoneVdiVisible, &m.phoneSurvivabilityVisible,
                                &m.phoneNodesVisible, &m.phoneCallStatsVisible})
        s->Set(false);
    // These texts return to the same "--" the header gives them as initial value, so a reset phone
    // tab reads like one the host has not filled yet.
    for (hui::State<std::string>* s :
         {&m.phoneRegisterId,        &m.phoneRegisterServerIp, &m.phoneNetworkSwitch,     &m.phoneLocalNetworkInterface,
          &m.phoneVdiConnectionStatus, &m.phoneMediaMode,      &m.phoneSurvivabilityStatus,
          &m.phoneIpAddress,         &m.phonePeerNumber,       &m.phoneLocalIpPort,       &m.phoneVdiHostIpPort,
          &m.phoneThinClientIpPort,  &m.phoneCallSpareText,    &m.phoneNetworkDelay,      &m.phoneSendPackets,
          &m.phoneSendFrequency,     &m.phoneSendPacketLoss,   &m.phoneSendJitter,        &m.phoneSendBandwidth,
          &m.phoneSendCodec,         &m.phoneReceivePackets,   &m.phoneReceiveFrequency,  &m.phoneReceivePacketLoss,
          &m.phoneReceiveJitter,     &m.phoneReceiveBandwidth, &m.phoneReceiveCodec})
        s->Set(dash);
    // With the view helper watching this state, an empty list ends in RebuildNodeList, which
    // raises nodeListEmpty and returns without touching its records.
    m.phoneNodes.Set({});
}

// Works in two stages: first decide whether a notice applies at all, then build its text from one
// lead sentence and up to two limits.
void CStatisticsDataModel::UpdateBandLimitInfo() {
    IVekConfInst* inst = GetDefaultConfInst();
    IConfInstStatusAPI* status = inst ? inst->GetStatusAPI() : nullptr;
    // A missing conference instance, a missing status interface and a switch of 0 are treated
    // alike: the notice is hidden, and bandLimitText keeps its content.
    if (!status || status->GetBandwidthLimitSwitch() == 0) {
        bandLimitVisible.Set(false);
        return;
    }
    BandLimitInfo info;
    if (status->GetBandwidthLimitInfo(info) == 0) {
        // Unreadable limits keep the last notice; without one there is nothing to show.
        bandLimitVisible.Set(!bandLimitText.Get().empty());
        return;
    }
    bandLimitVisible.Set(true);
    const std::string sendReceive = hResString::LoadResString("LN_Alert_Description_Disable_Send_Receive_82229");
    const std::string sendOnly = hResString::LoadResString("LN_Alert_Description_Disable_Send_82229");
    const std::string receiveOnly = hResString::LoadResString("LN_Alert_Description_Disable_Receive_82229");
    const std::string none = hResString::LoadResString("LN_Tip_Description_No_Disable_82229");
    const std::string upstream = hResString::LoadResString("LN_HUIST_Upstream_Max_819462");
    const std::string downstream = hResString::LoadResString("LN_HUIST_Downstream_Max_819462");
    std::string text;
    // The case with both directions disabled is tested first, because the send-only test below
    // would match it too.
    if (info.sendDisabled && info.receiveDisabled)
        text = sendReceive;
    else if (info.sendDisabled)
        text = sendOnly;
    else if (info.receiveDisabled)
        text = receiveOnly;
    else
        text = none;
    // A limit of 0 adds nothing. With sending disabled, upstreamMax 300 and downstreamMax 0, the
    // text is the send-only sentence followed by the upstream one with 300 in place of %1.
    if (info.upstreamMax > 0) {
        text += upstream;
        ReplaceAllOccurrences(text, "%1", std::to_string(info.upstreamMax));
    }
    // The downstream text uses %2 where the upstream one uses %1, so the two replacements, each
    // run over the whole text so far, do not disturb one another.
    if (info.downstreamMax > 0) {
        text += downstream;
        ReplaceAllOccurrences(text, "%2", std::to_string(info.downstreamMax));
    }
    bandLimitText.Set(text);
}

void CStatisticsDataModel::UpateConnectionP2PStatus() {
    SettingStatisticsController::EnsureInstance()->UpateConnectionP2PStatus();
}

void CStatisticsDataModel::UpdateNetWorkDataCenter() {
    SettingStatisticsController::EnsureInstance()->UpdateNetWorkDataCenter();
}
