#pragma once
// The statistics page of the settings window: a tab view over the display
// model's figures (overall, audio, video, share screen and, when the host
// marks them present, the phone and SIP-phone tabs) and the report-a-problem
// area. The views format nothing: every text is a display-model state.
//
// The overall, audio, video and share tab contents are plain label and value
// rows; their cards and bars are still to come.
#include <memory>

#include <hUI/hui.h>

class SettingPanelStatistics : public hui::CustomView<SettingPanelStatistics> {
public:
    SettingPanelStatistics() = default;
    hui::View Build() override;
};

// Two buttons: report a problem (event 145), run a test meeting (event 146).
class CStatisticReportProblem : public hui::CustomView<CStatisticReportProblem> {
public:
    hui::View Build() override;
};

class CStatisticOverall : public hui::CustomView<CStatisticOverall> {
public:
    hui::View Build() override;
};

class CStatisticAudio : public hui::CustomView<CStatisticAudio> {
public:
    hui::View Build() override;
};

class CStatisticVideo : public hui::CustomView<CStatisticVideo> {
public:
    hui::View Build() override;
};

class CStatisticShare : public hui::CustomView<CStatisticShare> {
public:
    hui::View Build() override;
};

// The phone tab and the SIP-phone tab: registration card, survivability and
// addresses, call nodes. Copy buttons send event 141 with the row's text.
class CStatisticsPhone : public hui::CustomView<CStatisticsPhone> {
public:
    hui::View Build() override;
};

class CStatisticsSIPPhone : public hui::CustomView<CStatisticsSIPPhone> {
public:
    hui::View Build() override;
};

// One call node's card; made bound to the display model's call states.
class CStatisticsPhoneNodeData : public hui::CustomView<CStatisticsPhoneNodeData> {
public:
    CStatisticsPhoneNodeData();
    hui::View Build() override;
    // Binds the 17 members to the display model's call states.
    void BindToModel();

    hui::Bind<std::string> peerNumber;
    hui::Bind<std::string> localIpPort;
    hui::Bind<std::string> vdiHostIpPort;
    hui::Bind<std::string> thinClientIpPort;
    hui::Bind<std::string> networkDelay;
    hui::Bind<std::string> sendPackets;
    hui::Bind<std::string> sendFrequency;
    hui::Bind<std::string> sendPacketLoss;
    hui::Bind<std::string> sendJitter;
    hui::Bind<std::string> sendBandwidth;
    hui::Bind<std::string> sendCodec;
    hui::Bind<std::string> receivePackets;
    hui::Bind<std::string> receiveFrequency;
    hui::Bind<std::string> receivePacketLoss;
    hui::Bind<std::string> receiveJitter;
    hui::Bind<std::string> receiveBandwidth;
    hui::Bind<std::string> receiveCodec;

private:
    hui::Bind<std::string>* Member(std::size_t k);
};

// The call-node loop's body: a card bound to node record `index`, or to the
// display model's call states when the index has no record.
std::shared_ptr<hui::View> MakePhoneNodeView(hui::any& item);
