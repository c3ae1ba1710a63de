/*
 * Shows the meeting's statistics in four tabs, with buttons for a problem report and a test
 * meeting below them. The figures live in the states of the shared CStatisticsDataModel; the views
 * bind these and calculate nothing themselves. The page first has the statistics controller
 * initialise its UI side and then builds the tabs. The audio, video and share tabs describe their
 * rows as data and pass them to one table builder, while the overall tab combines two usage cards,
 * a notice and a box of properties.
 */
#include "hVideoUIVelum/SettingDialog/meeting_setting/meeting_statistics_view.h"

#include <string>
#include <utility>
#include <vector>

#include <hUIModule/HUIClientMgr.h>
#include <host/hui_events.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_controller.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_rows.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/warning_view.h"

namespace {

// Both numbers travel through the button helper as plain ints and are cast to the event type at
// the click, so the compiler does not notice a wrong or swapped one.
constexpr int kEventReportProblem = 145;
constexpr int kEventTestMeeting = 146;

using hres::Res;

// The panel's rows take shares of its width where the settings window's use points.

class CMeetingStatisticsItem : public hui::CustomView<CMeetingStatisticsItem> {
public:
    // Takes the fixed name and the two changing values. The accessible names are not asked for
    // here and keep their defaults until SetAccessibilityNames is called.
    CMeetingStatisticsItem(std::string name, hui::State<std::string> send, hui::State<std::string> receive)
        : itemName(std::move(name)), sendValue(std::move(send)), receiveValue(std::move(receive)) {}
    // Returns the item itself so that the call can be chained onto the constructor while a row is
    // being added to a list. It has to run before the item is built, since Build hands these names
    // to the cells.
    CMeetingStatisticsItem& SetAccessibilityNames(hui::Bind<std::string> send, hui::Bind<std::string> receive) {
        sendAccessibilityName = std::move(send);
        receiveAccessibilityName = std::move(receive);
        return *this;
    }
    hui::View Build() override {
        // share is a fraction of the row's width. The three cells use 0.34, 0.33 and 0.33, which
        // add up to 1: of 400 units to share out they take 136, 132 and 132. Wrapping is off, so a
        // long value does not make its row taller.
        auto cell = [](hui::Bind<std::string> text, float share) {
            return hui::Text(std::move(text))
                .typography(hui::Text::itemTitle)
                .color(std::string(hui::textStrongerNeutral))
                .wrapMode(hui::Text::noWrap)
                .percentWidth(share);
        };
        // These shares and the padding of 16 repeat those of the header row in MediaTable; change
        // them together or the columns no longer stand under their headings. The row is focusable
        // as one element, so a screen reader stops once per measurement and not at each cell.
        hui::View row = hui::HorizontalStack({cell(itemName, 0.34f),
                                              cell(sendValue, 0.33f).accessibilityName(sendAccessibilityName),
                                              cell(receiveValue, 0.33f).accessibilityName(receiveAccessibilityName)})
                            .alignItems(Layout::Alignment::centred)
                            .percentWidth(1.f)
                            .accessibilityChildrenPolicy(hui::childrenAsOneElement)
                            .accessibilityFocusable(true)
                            .padding(16);
        // The divider belongs to the item, so the table adds no separators between its rows.
        return hui::VerticalStack({row, hui::Divider()}).percentWidth(1.f);
    }

    std::string itemName;
    hui::Bind<std::string> sendValue;
    hui::Bind<std::string> receiveValue;
    // The accessible name of the send cell, meant for the column's heading, since the bare value
    // does not say which direction it belongs to. The next field does the same for the receive
    // cell.
    hui::Bind<std::string> sendAccessibilityName{std::string()};
    hui::Bind<std::string> receiveAccessibilityName{std::string()};
};

// A title and a value text on one line with a bar below. The text is not derived from the bar's
// value here: they are two separate binds, so whoever fills the model has to update both for them
// to agree.
class CMeetingProgressWithTitle : public hui::CustomView<CMeetingProgressWithTitle> {
public:
    CMeetingProgressWithTitle(std::string title_, hui::State<float> progress_, hui::State<std::string> valueText_)
        : valueText(std::move(valueText_)), progress(std::move(progress_)), title(std::move(title_)) {}
    hui::View Build() override {
        // The spacer between the two texts takes up the free width, which pushes the title and the
        // value to opposite ends of the line.
        hui::View line = hui::HorizontalStack({hui::Text(title)
                                                   .wrapMode(hui::Text::noWrap)
                                                   .color(std::string(hui::textStrongerNeutral))
                                                   .typography(hui::Text::itemDescription),
                                               hui::Spacer(),
                                               hui::Text(valueText)
                                                   .wrapMode(hui::Text::noWrap)
                                                   .color(std::string(hui::textNeutral))
                                                   .typography(hui::Text::caption)})
                             .percentWidth(1.f)
                             .padding(0, 0, 0, 2);
        // Red is the bar's base colour, and the range from 0 to kStatisticsBarLowEnd is set to
        // blue, so the bar turns red once the value has passed that limit. If the limit were 0.8,
        // a value of 0.5 would show blue and one of 0.9 red.
        hui::View bar = hui::Progress(progress)
                            .color(std::string(hui::fillColorRed))
                            .colorRange(0.f, kStatisticsBarLowEnd, hui::fillColorBlue)
                            .percentWidth(1.f)
                            .padding(0, 0, 0, 1);
        return hui::VerticalStack({line, bar}).percentWidth(1.f);
    }

    hui::Bind<std::string> valueText;
    hui::Bind<float> progress;
    std::string title;
};

// The fixed width of 120 makes the values start at the same place in all property rows. Both the
// plain item and the network item take their label from here, so a change of width keeps them in
// line.
hui::Text PropertyLabel(const std::string& label) {
    return hui::Text(label)
        .color(std::string(hui::textStrongerNeutral))
        .typography(hui::Text::body)
        .wrapMode(hui::Text::noWrap)
        .width(120.f);
}

// One label with its bound value. The value may wrap while the label may not, and the alignment is
// leading so that the label stays at the start of a value that runs over several lines.
class CMeetingPropertyItem : public hui::CustomView<CMeetingPropertyItem> {
public:
    CMeetingPropertyItem(std::string label_, hui::State<std::string> value_)
        : value(std::move(value_)), label(std::move(label_)) {}
    hui::View Build() override {
        return hui::HorizontalStack({PropertyLabel(label), hui::Text(value)
                                                               .wrapMode(hui::Text::wrap)
                                                               .typography(hui::Text::itemTitle)
                                                               .color(std::string(hui::textStrongerNeutral))})
            .alignItems(Layout::Alignment::leading)
            .percentWidth(1.f)
            .accessibilityChildrenPolicy(hui::childrenAsOneElement)
            .accessibilityFocusable(true);
    }

    hui::Bind<std::string> value;
    std::string label;
};

// The network row differs from the plain property item by a button that opens the Wi-Fi details.
// It has no constructor arguments: the caller fills the public fields, and must do so before
// putting the object into a list, because the list takes a copy.
class CMeetingPropertyNetWork : public hui::CustomView<CMeetingPropertyNetWork> {
public:
    hui::View Build() override {
        // Copied to a local so that the popover's function can hold its own bind. Capturing this
        // instead would leave it dependent on the view object still existing when the button is
        // pressed.
        hui::Bind<std::string> details = wifiDetails;
        return hui::HorizontalStack({PropertyLabel(label),
                                     hui::Text(networkType)
                                         .wrapMode(hui::Text::wrap)
                                         .typography(hui::Text::itemTitle)
                                         .color(std::string(hui::textStrongerNeutral)),
                                     hui::BasicButton(wifiButtonText)
                                         .style(hui::BasicButton::tertiary)
                                         .visible(wifiButtonVisible)
                                         .padding(4, 0, 0, 0)
                                         .popover([details] {
                                             return hui::View(hui::Text(details)
                                                                  .typography(hui::Text::body)
                                                                  .color(std::string(hui::textStrongerNeutral))
                                                                  .padding(16)
                                                                  .maxWidth(320.f));
                                         })})
            .alignItems(Layout::Alignment::centred)
            .percentWidth(1.f)
            .accessibilityChildrenPolicy(hui::childrenAsOneElement)
            .accessibilityFocusable(true);
    }

    std::string label;
    hui::Bind<std::string> networkType{std::string()};
    std::string wifiButtonText;
    // Starts as false, so the button stays hidden unless the caller binds a state here.
    hui::Bind<bool> wifiButtonVisible{false};
    hui::Bind<std::string> wifiDetails{std::string()};
};

// Has the shape that StatisticsUsageCard takes as its last argument, which lets the shared card
// draw the bars in this panel's style. The card supplies the title and the pair of states, and the
// overall tab passes this function for both CPU and memory.
hui::View UsageBar(const std::string& title, hui::State<float>& share, hui::State<std::string>& valueText) {
    return hui::View(CMeetingProgressWithTitle(title, share, valueText));
}

class CMeetingStatisticOverall : public hui::CustomView<CMeetingStatisticOverall> {
public:
    hui::View Build() override {
        CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
        // The fields are filled by position: ratio and text for the app, ratio and text for the
        // total, then the extra text. App and total have matching types, so swapping the two pairs
        // would compile and show the figures under the wrong titles.
        const StatisticsUsageStates cpu{&m->appCpuRatio, &m->appCpuText, &m->totalCpuRatio, &m->totalCpuText,
                                        &m->cpuInfoText};
        // Same order as for the CPU, with the memory total taking the place of the processor
        // information in the last field.
        const StatisticsUsageStates memory{&m->appMemoryRatio, &m->appMemoryText, &m->totalMemoryRatio,
                                           &m->totalMemoryText, &m->memoryTotalText};
        // Built whether or not there is a limit to report; where it is added to the stack below,
        // bandLimitVisible decides if it is seen.
        WarningView notice;
        notice.text = m->bandLimitText;
        CMeetingPropertyNetWork network;
        network.label = Res("LN_HUIST_Network_Type_819462");
        network.networkType = m->networkTypeText;
        network.wifiButtonText = Res("LN_Settings_Statistics_WiFi_Stats_475211");
        // Text and visibility come from different states, so the button can be hidden without the
        // details being cleared.
        network.wifiButtonVisible = m->wifiStatsVisible;
        network.wifiDetails = m->wifiStatsText;
        hui::View properties =
            hui::VerticalStack({CMeetingPropertyItem(Res("LN_HUIST_Bandwidth_819462"), m->bandwidthText), network,
                                CMeetingPropertyItem(Res("LN_HUIST_Proxy_819462"), m->proxyText),
                                CMeetingPropertyItem(Res("LN_HUIST_Connection_Type:_819462"), m->connectionTypeText),
                                CMeetingPropertyItem(Res("LN_HUIST_Data_Center_819462"), m->dataCenterText),
                                CMeetingPropertyItem(Res("LN_HUIST_Encryption_819462"), m->encryptionText),
                                CMeetingPropertyItem(Res("LN_Security_Version_SettingDiagnostic_Title_155111"),
                                                     m->securityVersionText)})
                .spacing(12)
                .padding(16)
                .borderWidth(1)
                .border(std::string(hui::borderSubtleNeutral))
                .borderRadius(10)
                .percentWidth(1.f);
        // Both cards ask for the full width and stand one above the other. The scroll view carries
        // the accessible name of the tab, and the notice sits between the cards and the property
        // box.
        return hui::ScrollView(hui::VerticalStack({hui::Spacer().height(12.f),
                                                   StatisticsUsageCard(Res("CPU"), cpu, UsageCardWidth::kFullWidth, UsageBar),
                                                   StatisticsUsageCard(Res("Memory"), memory, UsageCardWidth::kFullWidth,
                                                                       UsageBar),
                                                   hui::View(notice).visible(m->bandLimitVisible), properties})
                                   .spacing(12)
                                   .padding(0, 0, 12, 0)
                                   .percentWidth(1.f))
            .accessibilityName(Res("LN_Setting_Statistic_Overall_1060396"))
            .accessibilityIntent(hui::intentScrollArea)
            .percentWidth(1.f);
    }
};

// One line of a media table. The pointers lead to states inside the data model, and neither may be
// null, since MediaTable dereferences both without a check.
struct MediaRow {
    const char* labelKey;
    hui::State<std::string>* send;
    hui::State<std::string>* receive;
};

// Builds the whole table for one medium: a header, a divider and then one item per entry in the
// order given. An empty list leaves just the header and the divider. The first argument is a
// resource key used for the accessible name and is not shown.
hui::View MediaTable(const char* accessibilityKey, const std::vector<MediaRow>& rows) {
    // Kept in variables because they are needed twice, as the visible column headings and as the
    // accessible names of the value cells in the rows.
    const std::string sendHeader = Res("LN_Meeting_Queries_Send_553484");
    const std::string receiveHeader = Res("Receive");
    // Uses the same typography and wrapping as the cells in CMeetingStatisticsItem and differs in
    // colour, so headings and values keep the same form.
    auto header = [](const std::string& text, float share) {
        return hui::Text(text)
            .typography(hui::Text::itemTitle)
            .color(std::string(hui::textNeutral))
            .wrapMode(hui::Text::noWrap)
            .percentWidth(share);
    };
    std::vector<hui::View> children;
    children.push_back(hui::HorizontalStack({header(Res("Item Name"), 0.34f), header(sendHeader, 0.33f),
                                             header(receiveHeader, 0.33f)})
                           .alignItems(Layout::Alignment::centred)
                           .percentWidth(1.f)
                           .padding(16)
                           .background(std::string(hui::fillSubtlerNeutral)));
    children.push_back(hui::Divider());
    // labelKey is looked up here, so the tabs list plain keys. The states are dereferenced at this
    // point and handed to the item, which binds them.
    for (const MediaRow& r : rows)
        children.push_back(CMeetingStatisticsItem(Res(r.labelKey), *r.send, *r.receive)
                               .SetAccessibilityNames(sendHeader, receiveHeader));
    return hui::ScrollView(hui::VerticalStack(std::move(children)).padding(0, 12, 12, 0).percentWidth(1.f))
        .accessibilityName(Res(accessibilityKey))
        .accessibilityIntent(hui::intentScrollArea)
        .percentWidth(1.f);
}

class CMeetingStatisticAudio : public hui::CustomView<CMeetingStatisticAudio> {
public:
    hui::View Build() override {
        CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
        // The pairs are matched by position, with the send state first and the receive state
        // second. They share one type, so a swapped pair compiles and puts the values in the wrong
        // columns.
        return MediaTable(
            "LN_Setting_Statistic_Audio_1060396",
            {{"LN_Setting_Statistic_Phone_frequency_96715", &m->audioSendFrequency, &m->audioReceiveFrequency},
             {"Latency", &m->audioSendLatency, &m->audioReceiveLatency},
             {"Jitter", &m->audioSendJitter, &m->audioReceiveJitter},
             {"LN_HUIST_Packet_Loss_Average_819462", &m->audioSendPacketLoss, &m->audioReceivePacketLoss}});
    }
};

// Adds resolution and frame rate to the latency, jitter and packet loss that the audio tab also
// shows, and leaves out the frequency.
class CMeetingStatisticVideo : public hui::CustomView<CMeetingStatisticVideo> {
public:
    hui::View Build() override {
        CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
        return MediaTable(
            "LN_Setting_Statistic_Video_1060396",
            {{"Latency", &m->videoSendLatency, &m->videoReceiveLatency},
             {"Jitter", &m->videoSendJitter, &m->videoReceiveJitter},
             {"LN_HUIST_Packet_Loss_Average_819462", &m->videoSendPacketLoss, &m->videoReceivePacketLoss},
             {"Resolution", &m->videoSendResolution, &m->videoReceiveResolution},
             {"Frame Per Second", &m->videoSendFrameRate, &m->videoReceiveFrameRate}});
    }
};

// Lists the same five measurements as the video tab but reads the share states. The labels are
// identical, so a video state copied in here by mistake would not stand out on screen.
class CMeetingStatisticShare : public hui::CustomView<CMeetingStatisticShare> {
public:
    hui::View Build() override {
        CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
        return MediaTable(
            "LN_Setting_Statistic_Screen_Share_1060396",
            {{"Latency", &m->shareSendLatency, &m->shareReceiveLatency},
             {"Jitter", &m->shareSendJitter, &m->shareReceiveJitter},
             {"LN_HUIST_Packet_Loss_Average_819462", &m->shareSendPacketLoss, &m->shareReceivePacketLoss},
             {"Resolution", &m->shareSendResolution, &m->shareReceiveResolution},
             {"Frame Per Second", &m->shareSendFrameRate, &m->shareReceiveFrameRate}});
    }
};

class CMeetingStatisticReportProblem : public hui::CustomView<CMeetingStatisticReportProblem> {
public:
    hui::View Build() override {
        CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
        // event is captured by value because the parameter no longer exists when the click comes.
        // visible is taken by reference so that the button is bound to the model's own state.
        auto button = [](const char* key, hui::State<bool>& visible, int event) {
            return hui::BasicButton(Res(key))
                .buttonSize(hui::BasicButton::inlineButton)
                .style(hui::BasicButton::secondary)
                .padding(0, 0, 1, 0)
                .visible(visible)
                .onClick([event] { HUIClientMgr::NotifyEvent(HUINewSettingEvent(event)); });
        };
        // The two buttons are hidden independently of each other. A third state,
        // reportProblemAreaVisible, hides the whole area from outside, so a button is seen when
        // both its own state and that one allow it.
        return hui::HorizontalStack(
                   {button("LN_ReportAProblem_150701", m->reportProblemButtonVisible, kEventReportProblem),
                    button("LN_RunaTestMeeting_571279", m->testMeetingButtonVisible, kEventTestMeeting)})
            .spacing(15)
            .padding(Layout::EdgeSet::Top, 8.f);
    }
};

}  // namespace

hui::View MeetingStatisticsView::Build() {
    // Runs each time the page is built, ahead of anything that binds the model, so the controller
    // has done its initialisation before the tabs are put together.
    SettingStatisticsController::EnsureInstance()->InitUI();
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    // The chosen tab is held in the model and not in this view, so a rebuilt page binds the same
    // state again and does not start from a value of its own.
    hui::TabView tabs(m->selectedTab);
    tabs.tab(Res("Overall"), CMeetingStatisticOverall())
        .tab(Res("LN_Audio_770243"), CMeetingStatisticAudio())
        .tab(Res("LN_Video_770243"), CMeetingStatisticVideo())
        .tab(Res("LN_Plist_Accessibility_Share_Screen_41522"), CMeetingStatisticShare())
        .accessibilityName(Res("LN_HUI_Statistics_Tabs_1060396"))
        .percentWidth(1.f)
        .id("meetingStatistics.tabs");
    // The spacer takes the height that the tabs leave over and so keeps the buttons at the lower
    // end of the page.
    return hui::VerticalStack({tabs, hui::Spacer(),
                               hui::View(CMeetingStatisticReportProblem())
                                   .visible(m->reportProblemAreaVisible)
                                   .fixedSize(false, true)
                                   .padding(0, 8, 0, 0)})
        .percentWidth(1.f)
        .padding(16, 0, 16, 16);
}
