/*
 * Builds the statistics page as a tree of views bound to states in CStatisticsDataModel, so a
 * figure changes on screen when its state is set, without a rebuild. SettingPanelStatistics::Build
 * first readies the controller and the view helper, then lays out the tabs over them. The audio,
 * video and share tabs hand lists of state pointers to one table builder; both phone tabs hand a
 * set of pointers to PhoneTab, which also draws the call nodes from the helper's lists. Clicks
 * travel the other way, as numbered setting events sent through HUIClientMgr.
 */
#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_panel_statistics.h"

#include <string>
#include <utility>
#include <vector>

#include <hUIModule/HUIClientMgr.h>
#include <host/hui_events.h>
#include <vekbase/vek_string.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_controller.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_rows.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/warning_view.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_view_helper.h"

namespace {

// These numbers are shared with whoever handles the setting events, so a change here needs the
// same change there. The copy event carries a value; the other two are sent without one.
constexpr int kEventCopy = 141;
constexpr int kEventReportProblem = 145;
constexpr int kEventTestMeeting = 146;

using hres::Res;

// The fixed width makes the values of stacked rows start in one column. The text is a plain
// string, not a binding, so a label changes only when the view is built again.
hui::View Label(const std::string& text) {
    return hui::Text(text)
        .color(std::string(hui::textStrongerNeutral))
        .typography(hui::Text::body)
        .width(166.f)
        .padding(0, 0, 25, 0);
}

// Takes a binding so that the text follows its state. The default of 282 fills a normal row;
// CopyRow passes 192 to leave room for its button, and the node table passes 141 twice to split
// the same 282 into two columns.
hui::View Value(const hui::Bind<std::string>& value, float width = 282.f) {
    return hui::Text(value).typography(hui::Text::itemTitle).color(std::string(hui::textStrongerNeutral)).width(width);
}

// Label and value side by side, read out as one element.
hui::View StatisticRow(const std::string& label, const hui::Bind<std::string>& value) {
    return hui::HorizontalStack({Label(label), Value(value)})
        .accessibilityChildrenPolicy(hui::childrenAsOneElement)
        .accessibilityFocusable(true);
}

// A row whose value the copy button hands to the host (event 141).
hui::View CopyRow(const std::string& label, const hui::Bind<std::string>& value) {
    // The click handler runs long after this function has returned, so it needs its own copy of
    // the binding; capturing the reference parameter would leave it dangling. Get() then yields
    // the text at the time of the click, not the one at build time.
    hui::Bind<std::string> current = value;
    return hui::HorizontalStack(
               {Label(label), Value(value, 192.f),
                hui::IconButton(std::string("_VelumIcon_CopyV2"))
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .tooltip(Res("LN_Phone_CopyNumber_241026"))
                    .accessibilityName(label)
                    .onClick([current] {
                        // The text travels inside the any as a Vek::CStringT<char>, not as a
                        // std::string, and a receiver has to ask for that type. It is sent as it
                        // stands, even when it is empty.
                        hui::any text = Vek::CStringT<char>(current.Get());
                        HUIClientSettingEventParam param;
                        param.event = HUINewSettingEvent(kEventCopy);
                        param.value = text;
                        HUIClientMgr::NotifyEvent(param);
                    })})
        .alignItems(Layout::Alignment::centred)
        .accessibilityName(label)
        .accessibilityDescription(value)
        .accessibilityFocusable(true);
}

// The inner stack holds the padding and the 16 units between rows, and the outer one draws the
// border around it. The rows are taken by value so they can be moved into the stack.
hui::View Card(std::vector<hui::View> rows) {
    return hui::VerticalStack({hui::View(hui::VerticalStack(std::move(rows)).spacing(16).padding(25, 22, 23, 22))})
        .borderWidth(1)
        .border(std::string(hui::borderSubtleNeutral))
        .borderRadius(8);
}

// One line of a MediaTable. The pointers refer to states owned by the data model and must not be
// null, because MediaTable dereferences them unchecked.
struct MediaRow {
    const char* labelKey;
    hui::State<std::string>* send;
    hui::State<std::string>* receive;
};

// Header and one row per figure: what is sent, what is received.
hui::View MediaTable(const std::vector<MediaRow>& rows) {
    // Looked up once because both strings serve twice: as column captions, and as the
    // accessibility names that tell a screen reader which of a row's two figures it is on.
    const std::string sendHeader = Res("LN_Meeting_Queries_Send_553484");
    const std::string receiveHeader = Res("Receive");
    auto header = [](const std::string& text, float width) {
        return hui::Text(text)
            .typography(hui::Text::itemTitle)
            .color(std::string(hui::textStrongerNeutral))
            .width(width)
            .padding(16, 0, 16, 0);
    };
    std::vector<hui::View> children;
    children.push_back(hui::HorizontalStack({header(Res("Item Name"), 192.f), header(sendHeader, 118.f),
                                             header(receiveHeader, 116.f)})
                           .alignItems(Layout::Alignment::centred)
                           .height(56.f)
                           .background(std::string(hui::fillSubtlerNeutral))
                           .percentWidth(1.f));
    children.push_back(hui::Divider());
    // The rows appear in list order. Only the states behind the pointers are passed on, so the
    // list itself may be a temporary of the caller.
    for (const MediaRow& r : rows)
        children.push_back(
            CStatisticsItem(Res(r.labelKey), *r.send, *r.receive).SetAccessibilityNames(sendHeader, receiveHeader));
    return hui::VerticalStack(std::move(children)).padding(0, 12, 0, 0);
}

// Handed to StatisticsUsageCard as the function that draws one bar, so its parameters must keep
// the form that the card calls. The share is a fraction: the controller stores 37% as 0.37.
hui::View UsageBar(const std::string& title, hui::State<float>& share, hui::State<std::string>& valueText) {
    return hui::View(CProgressWithTitle(title, share, valueText));
}

// Filled by position in the two phone Build methods. The first seven members have one type and the
// last three another, so two swapped entries of the same type still compile and simply show the
// wrong figure; keep this order and both initializers in step.
struct PhoneStates {
    hui::State<std::string>* registerId;
    hui::State<std::string>* registerServerIp;
    hui::State<std::string>* networkSwitch;
    hui::State<std::string>* localNetworkInterface;
    hui::State<std::string>* vdiConnectionStatus;
    hui::State<std::string>* mediaMode;
    hui::State<std::string>* survivabilityStatus;
    hui::State<bool>* vdiVisible;
    hui::State<bool>* survivabilityVisible;
    hui::State<bool>* nodesVisible;
};

// The phone tabs share one shape; the addresses and nodes are the helper's.
hui::View PhoneTab(const PhoneStates& s) {
    // Both phone tabs read this one helper, so they show the same addresses and node list; only
    // the states in s differ between them.
    CSettingPanelStatisticsViewHelper* helper = CSettingPanelStatisticsViewHelper::GetInstance();
    // The two VDI rows sit in a stack of their own so that one flag shows or hides them together.
    // Its spacing of 16 repeats the one inside Card, which keeps all the rows evenly apart.
    hui::View registration = Card({
        CopyRow(Res("LN_HUIST_Register_ID_819462"), *s.registerId),
        StatisticRow(Res("LN_HUIST_Register_Server_IP_819462"), *s.registerServerIp),
        StatisticRow(Res("LN_HUIST_Network_Switch_819462"), *s.networkSwitch),
        StatisticRow(Res("LN_HUIST_Local_Network_Interface_819462"), *s.localNetworkInterface),
        hui::Conditional(*s.vdiVisible,
                         hui::VerticalStack({StatisticRow(Res("LN_HUIST_VDI_Connection_Status_819462"), *s.vdiConnectionStatus),
                                             StatisticRow(Res("LN_HUIST_Media_Mode_819462"), *s.mediaMode)})
                             .spacing(16)),
    });
    // Built by hand instead of with StatisticRow because the value is a list of any length. The
    // accessibility settings are the same, so the label and its addresses are still read out as
    // one element.
    hui::View addresses =
        hui::HorizontalStack(
            {Label(Res("IP address")),
             hui::VerticalStack({hui::Loop(hui::TypedListModel<hui::any>(helper->ipAddressItems),
                                           [](const hui::any& item) -> hui::View {
                                               // The list holds untyped items; one that is not a
                                               // std::string gives an empty line instead of
                                               // failing.
                                               return hui::Text(item.value_or(std::string()))
                                                   .typography(hui::Text::itemTitle)
                                                   .wrapMode(hui::Text::noWrap)
                                                   .color(std::string(hui::textStrongerNeutral))
                                                   .width(282.f);
                                           })})
                 .spacing(8)
                 .width(282.f)
                 .id("statistics.phone.ipAddresses")})
            .accessibilityChildrenPolicy(hui::childrenAsOneElement)
            .accessibilityFocusable(true);
    // The address list is part of this card, so it is shown only while the survivability flag is
    // set.
    hui::View survivability = hui::Conditional(
        *s.survivabilityVisible, Card({StatisticRow(Res("Local survivability status"), *s.survivabilityStatus), addresses}));
    // Two conditions are nested here. The outer flag hides the whole section; inside it, an empty
    // node list gives a single card bound to the model's call states, and otherwise each entry of
    // nodeIndexItems gets its own card.
    hui::View nodes = hui::Conditional(
        *s.nodesVisible,
        hui::Conditional(helper->nodeListEmpty, hui::View(CStatisticsPhoneNodeData()),
                         hui::VerticalStack({hui::Loop(hui::TypedListModel<hui::any>(helper->nodeIndexItems),
                                                       [](const hui::any& item) -> hui::View {
                                                           // MakePhoneNodeView takes a non-const reference
                                                           // while the loop hands out a const one, hence the
                                                           // copy. Its result comes from make_shared, so it can
                                                           // be dereferenced without a null check.
                                                           hui::any copy = item;
                                                           return *MakePhoneNodeView(copy);
                                                       })})
                             .spacing(12)));
    return hui::ScrollView(hui::VerticalStack({registration, survivability, nodes}).spacing(12).padding(0, 12, 0, 0))
        .percentWidth(1.f);
}

}  // namespace

// The order matters: the controller has to exist before InitUI can load the translated texts and
// start watching the selected tab, and the helper is initialized before the phone tabs that read
// its lists are created. All of this runs again whenever the page is rebuilt; InitUI copes with
// that, since it does not watch the same tab state twice.
hui::View SettingPanelStatistics::Build() {
    SettingStatisticsController* controller = SettingStatisticsController::EnsureInstance();
    controller->InitUI();
    CSettingPanelStatisticsViewHelper::GetInstance()->Initialize();
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    const std::string phoneLabel = Res("LN_Phone_Create_Personal_Phone_394290");
    // Bound to the state that the controller watches, so choosing a tab changes selectedTab and
    // triggers a refresh for the newly opened tab at once.
    hui::TabView tabs(m->selectedTab);
    // The position of each tab is the number that the controller's UpdateUI switches on: overall
    // is 0, audio 1, video 2, share 3, phone 4 and SIP phone 5. Adding or moving a tab means
    // changing that switch too. The last two carry the same label and are told apart by their
    // visibility states.
    tabs.tab(Res("Overall"), CStatisticOverall())
        .tab(Res("LN_Audio_770243"), CStatisticAudio())
        .tab(Res("LN_Video_770243"), CStatisticVideo())
        .tab(Res("LN_Plist_Accessibility_Share_Screen_41522"), CStatisticShare())
        .tab(phoneLabel, CStatisticsPhone(), m->phoneTabVisible)
        .tab(phoneLabel, CStatisticsSIPPhone(), m->sipPhoneTabVisible)
        .percentWidth(1.f)
        .accessibilityName(Res("LN_HUI_Statistics_Tabs_1060396"))
        .accessibilityIntent(hui::intentScrollArea)
        .id("statistics.tabs");
    // Full height with spaceBetween keeps the tabs at the top and pushes the report area to the
    // bottom edge.
    return hui::VerticalStack(
               {tabs, hui::View(CStatisticReportProblem()).visible(m->reportProblemAreaVisible).fixedSize(false, true)})
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentHeight(1.f)
        .padding(16, 16, 16, 40);
}

// A button appears only if three states agree: the area flag set by the page, the row flag here
// and the button's own flag. Both clicks send an event without a value, so the handlers capture
// nothing.
hui::View CStatisticReportProblem::Build() {
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    return hui::HorizontalStack(
               {hui::BasicButton(Res("LN_ReportAProblem_150701"))
                    .buttonSize(hui::BasicButton::dialogButton)
                    .style(hui::BasicButton::secondary)
                    .telemetryModule(hui::settingsWindowModule)
                    .telemetryId("m18mltjk")
                    .padding(0, 0, 1, 0)
                    .visible(m->reportProblemButtonVisible)
                    .onClick([] { HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventReportProblem)); }),
                hui::BasicButton(Res("LN_RunaTestMeeting_571279"))
                    .buttonSize(hui::BasicButton::dialogButton)
                    .style(hui::BasicButton::secondary)
                    .telemetryModule(hui::settingsWindowModule)
                    .telemetryId("u4hq3vpl")
                    .padding(0, 0, 1, 0)
                    .visible(m->testMeetingButtonVisible)
                    .onClick([] { HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventTestMeeting)); })})
        .spacing(15)
        .visible(m->reportProblemRowVisible)
        .padding(8, 0, 0, 0);
}

hui::View CStatisticOverall::Build() {
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    // Both sets are filled by position: the application's ratio and text, the total's ratio and
    // text, then the caption. UpdateOverall in the controller writes these states, each text
    // together with its ratio.
    const StatisticsUsageStates cpu{&m->appCpuRatio, &m->appCpuText, &m->totalCpuRatio, &m->totalCpuText,
                                    &m->cpuInfoText};
    const StatisticsUsageStates memory{&m->appMemoryRatio, &m->appMemoryText, &m->totalMemoryRatio,
                                       &m->totalMemoryText, &m->memoryTotalText};
    hui::View cards = hui::HorizontalStack({StatisticsUsageCard(Res("CPU"), cpu, UsageCardWidth::kFixed, UsageBar),
                                            StatisticsUsageCard(Res("Memory"), memory, UsageCardWidth::kFixed, UsageBar)})
                          .spacing(9)
                          .padding(0, 12, 0, 0);
    WarningView notice;
    notice.text = m->bandLimitText;
    // Filled member by member, unlike the other properties. The button follows wifiStatsVisible,
    // which the controller sets only for network type 1 with statistics available, so the details
    // are offered only when they have been written.
    CPropertyNetWork network;
    network.label = Res("LN_HUIST_Network_Type_819462");
    network.networkType = m->networkTypeText;
    network.wifiButtonText = Res("LN_Settings_Statistics_WiFi_Stats_475211");
    network.wifiButtonVisible = m->wifiStatsVisible;
    network.wifiDetails = m->wifiStatsText;
    hui::View properties =
        hui::VerticalStack({CPropertyItem(Res("LN_HUIST_Bandwidth_819462"), m->bandwidthText), network,
                            CPropertyItem(Res("LN_HUIST_Proxy_819462"), m->proxyText),
                            CPropertyItem(Res("LN_HUIST_Connection_Type:_819462"), m->connectionTypeText),
                            CPropertyItem(Res("LN_HUIST_Data_Center_819462"), m->dataCenterText),
                            CPropertyItem(Res("LN_HUIST_Encryption_819462"), m->encryptionText),
                            CPropertyItem(Res("LN_Security_Version_SettingDiagnostic_Title_155111"),
                                          m->securityVersionText)})
            .spacing(12)
            .padding(28, 20, 28, 22)
            .borderWidth(1)
            .border(std::string(hui::borderSubtleNeutral))
            .borderRadius(10)
            .padding(Layout::EdgeSet::Bottom, 1.f);
    // The notice stays in the tree between the cards and the properties; its visibility state
    // alone decides whether it shows.
    return hui::ScrollView(hui::VerticalStack({cards, hui::View(notice).visible(m->bandLimitVisible), properties})
                               .spacing(12)
                               .percentWidth(1.f))
        .accessibilityName(Res("LN_Setting_Statistic_Overall_1060396"))
        .accessibilityIntent(hui::intentScrollArea)
        .percentWidth(1.f);
}

hui::View CStatisticAudio::Build() {
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    // The only media table with a frequency row, and the only one without resolution and frame
    // rate. The first entry of each row is a resource key, which MediaTable translates.
    return MediaTable({{"LN_Setting_Statistic_Phone_frequency_96715", &m->audioSendFrequency, &m->audioReceiveFrequency},
                       {"Latency", &m->audioSendLatency, &m->audioReceiveLatency},
                       {"Jitter", &m->audioSendJitter, &m->audioReceiveJitter},
                       {"LN_HUIST_Packet_Loss_Average_819462", &m->audioSendPacketLoss, &m->audioReceivePacketLoss}});
}

hui::View CStatisticVideo::Build() {
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    // The controller refreshes these states only while tab 2 is selected. They keep their last
    // texts meanwhile, and selecting the tab brings them up to date.
    return MediaTable({{"Latency", &m->videoSendLatency, &m->videoReceiveLatency},
                       {"Jitter", &m->videoSendJitter, &m->videoReceiveJitter},
                       {"LN_HUIST_Packet_Loss_Average_819462", &m->videoSendPacketLoss, &m->videoReceivePacketLoss},
                       {"Resolution", &m->videoSendResolution, &m->videoReceiveResolution},
                       {"Frame Per Second", &m->videoSendFrameRate, &m->videoReceiveFrameRate}});
}

hui::View CStatisticShare::Build() {
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    // Has the same rows as the video table, but over separate states, so the two can show
    // different figures for the same call.
    return MediaTable({{"Latency", &m->shareSendLatency, &m->shareReceiveLatency},
                       {"Jitter", &m->shareSendJitter, &m->shareReceiveJitter},
                       {"LN_HUIST_Packet_Loss_Average_819462", &m->shareSendPacketLoss, &m->shareReceivePacketLoss},
                       {"Resolution", &m->shareSendResolution, &m->shareReceiveResolution},
                       {"Frame Per Second", &m->shareSendFrameRate, &m->shareReceiveFrameRate}});
}

hui::View CStatisticsPhone::Build() {
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    // The controller does not write these states itself; while tab 4 is open, each refresh sends
    // event 142 instead. The order must match PhoneStates.
    return PhoneTab({&m->phoneRegisterId, &m->phoneRegisterServerIp, &m->phoneNetworkSwitch,
                     &m->phoneLocalNetworkInterface, &m->phoneVdiConnectionStatus, &m->phoneMediaMode,
                     &m->phoneSurvivabilityStatus, &m->phoneVdiVisible, &m->phoneSurvivabilityVisible,
                     &m->phoneNodesVisible});
}

hui::View CStatisticsSIPPhone::Build() {
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    // Follows the same order as the phone tab with the SIP states in place. The matching event for
    // tab 5 is 143.
    return PhoneTab({&m->sipPhoneRegisterId, &m->sipPhoneRegisterServerIp, &m->sipPhoneNetworkSwitch,
                     &m->sipPhoneLocalNetworkInterface, &m->sipPhoneVdiConnectionStatus, &m->sipPhoneMediaMode,
                     &m->sipPhoneSurvivabilityStatus, &m->sipPhoneVdiVisible, &m->sipPhoneSurvivabilityVisible,
                     &m->sipPhoneNodesVisible});
}

// Binding at construction means that a card is complete even when nobody assigns a node record to
// it, which is how PhoneTab uses it for an empty list.
CStatisticsPhoneNodeData::CStatisticsPhoneNodeData() { BindToModel(); }

// Gives the members numbers, so that they can be bound in a loop. The order is shared with the
// states in BindToModel and with the record indices in MakePhoneNodeView: 0 is the peer number, 4
// the network delay, 5 to 10 the sending side and 11 to 16 the receiving side. A new member has to
// be added to all three.
hui::Bind<std::string>* CStatisticsPhoneNodeData::Member(std::size_t k) {
    hui::Bind<std::string>* members[] = {&peerNumber,       &localIpPort,      &vdiHostIpPort,     &thinClientIpPort,
                                         &networkDelay,     &sendPackets,      &sendFrequency,     &sendPacketLoss,
                                         &sendJitter,       &sendBandwidth,    &sendCodec,         &receivePackets,
                                         &receiveFrequency, &receivePacketLoss, &receiveJitter,    &receiveBandwidth,
                                         &receiveCodec};
    // The bound is the length of the table: 16 gives receiveCodec, while 17 and above give null.
    return k < 17 ? members[k] : nullptr;
}

void CStatisticsPhoneNodeData::BindToModel() {
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    hui::State<std::string>* states[] = {
        &m->phonePeerNumber,       &m->phoneLocalIpPort,       &m->phoneVdiHostIpPort,  &m->phoneThinClientIpPort,
        &m->phoneNetworkDelay,     &m->phoneSendPackets,       &m->phoneSendFrequency,  &m->phoneSendPacketLoss,
        &m->phoneSendJitter,       &m->phoneSendBandwidth,     &m->phoneSendCodec,      &m->phoneReceivePackets,
        &m->phoneReceiveFrequency, &m->phoneReceivePacketLoss, &m->phoneReceiveJitter,  &m->phoneReceiveBandwidth,
        &m->phoneReceiveCodec};
    // Pairs member and state by index. The loop stops at the same 17 that Member checks, so the
    // result is not null here.
    for (std::size_t k = 0; k < 17; ++k) *Member(k) = *states[k];
}

hui::View CStatisticsPhoneNodeData::Build() {
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    const std::string sendHeader = Res("LN_Meeting_Queries_Send_553484");
    const std::string receiveHeader = Res("Receive");
    // The column captions double as accessibility names for the cells. Capturing by reference is
    // fine because the lambda is used only within this method. Two cells of 141 take up the same
    // 282 as the value of a StatisticRow, so the table lines up with the rows above it.
    auto tableRow = [&](const char* key, const hui::Bind<std::string>& send, const hui::Bind<std::string>& receive) {
        return hui::HorizontalStack({Label(Res(key)), Value(send, 141.f).accessibilityName(sendHeader),
                                     Value(receive, 141.f).accessibilityName(receiveHeader)})
            .accessibilityChildrenPolicy(hui::childrenAsOneElement)
            .accessibilityFocusable(true);
    };
    hui::View table = hui::VerticalStack({
        hui::Divider(),
        hui::HorizontalStack({Label(Res("Item Name")), hui::Text(sendHeader).typography(hui::Text::body).width(141.f),
                              hui::Text(receiveHeader).typography(hui::Text::body).width(141.f)}),
        tableRow("LN_Setting_Statistic_Phone_Packet_82877", sendPackets, receivePackets),
        tableRow("LN_Setting_Statistic_Phone_frequency_96715", sendFrequency, receiveFrequency),
        tableRow("LN_HUIST_Packet_Loss_Average_819462", sendPacketLoss, receivePacketLoss),
        tableRow("Jitter", sendJitter, receiveJitter),
        tableRow("LN_Setting_Statistic_Phone_Bandwidth_96715", sendBandwidth, receiveBandwidth),
        tableRow("LN_Setting_Statistic_Phone_Codec_Used_82877", sendCodec, receiveCodec),
    });
    // The VDI flag swaps rows instead of adding them: when it is set, the host and thin client
    // addresses take the place of the local address. The table is built in either case, and
    // phoneCallStatsVisible decides whether it shows.
    return Card({
        CopyRow(Res("LN_HUIST_Peer_Number_819462"), peerNumber),
        hui::Conditional(m->phoneVdiVisible,
                         hui::VerticalStack({StatisticRow(Res("LN_HUIST_VDI_Host_IP_And_Port_819462"), vdiHostIpPort),
                                             StatisticRow(Res("LN_HUIST_Thin_Client_IP_And_Port_819462"), thinClientIpPort)})
                             .spacing(16),
                         StatisticRow(Res("LN_HUIST_Local_IP_And_Port_819462"), localIpPort)),
        StatisticRow(Res("LN_HUIST_Network_Delay_819462"), networkDelay),
        hui::Conditional(m->phoneCallStatsVisible, table),
    });
}

std::shared_ptr<hui::View> MakePhoneNodeView(hui::any& item) {
    // Starts out bound to the model's call states, which remain in place if no record is found
    // below.
    CStatisticsPhoneNodeData card;
    // An item that holds no int counts as index 0 and so shows the first record, if there is one.
    const int index = item.value_or(0);
    CSettingPanelStatisticsViewHelper* helper = CSettingPanelStatisticsViewHelper::GetInstance();
    // With three records, 0 to 2 are accepted, while -1 and 3 leave the model's binding untouched.
    // This covers an index that has outlived its record after the list became shorter.
    if (index >= 0 && static_cast<std::size_t>(index) < helper->nodeRecords.size()) {
        PhoneNodeRecord& record = helper->nodeRecords[static_cast<std::size_t>(index)];
        // From here on, the record's states are assigned in the order of Member's table; the index
        // is the only link between a figure and its place on the card.
        card.peerNumber = record.states[0];
        card.localIpPort = record.states[1];
        card.vdiHostIpPort = record.states[2];
        card.thinClientIpPort = record.states[3];
        card.networkDelay = record.states[4];
        card.sendPackets = record.states[5];
        card.sendFrequency = record.states[6];
        card.sendPacketLoss = record.states[7];
        card.sendJitter = record.states[8];
        card.sendBandwidth = record.states[9];
        card.sendCodec = record.states[10];
        card.receivePackets = record.states[11];
        card.receiveFrequency = record.states[12];
        card.receivePacketLoss = record.states[13];
        card.receiveJitter = record.states[14];
        card.receiveBandwidth = record.states[15];
        card.receiveCodec = record.states[16];
    }
    // The card is a local, so it is put into a View on the heap that the caller can keep.
    return std::make_shared<hui::View>(card);
}
