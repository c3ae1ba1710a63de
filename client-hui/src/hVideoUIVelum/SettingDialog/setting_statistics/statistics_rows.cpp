#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_rows.h"

#include <utility>

#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

namespace {

hui::Text Cell(hui::Bind<std::string> text, float width) {
    return hui::Text(std::move(text))
        .typography(hui::Text::itemTitle)
        .color(std::string(hui::textStrongerNeutral))
        .width(width)
        .padding(16, 0, 16, 0);
}

hui::Text PropertyLabel(const std::string& label) {
    return hui::Text(label)
        .color(std::string(hui::textStrongerNeutral))
        .typography(hui::Text::body)
        .width(153.f)
        .padding(0, 0, 38, 0);
}

}  // namespace

CStatisticsItem::CStatisticsItem(std::string name, hui::State<std::string> send, hui::State<std::string> receive)
    : itemName(std::move(name)), sendValue(std::move(send)), receiveValue(std::move(receive)) {}

CStatisticsItem& CStatisticsItem::SetAccessibilityNames(hui::Bind<std::string> send, hui::Bind<std::string> receive) {
    sendAccessibilityName = std::move(send);
    receiveAccessibilityName = std::move(receive);
    return *this;
}

hui::View CStatisticsItem::Build() {
    hui::View row = hui::HorizontalStack({Cell(itemName, 192.f),
                                          Cell(sendValue, 118.f).accessibilityName(sendAccessibilityName),
                                          Cell(receiveValue, 116.f).accessibilityName(receiveAccessibilityName)})
                        .alignItems(Layout::Alignment::centred)
                        .height(56.f)
                        .accessibilityChildrenPolicy(hui::childrenAsOneElement)
                        .accessibilityFocusable(true);
    return hui::VerticalStack({row, hui::Divider()});
}

CProgressWithTitle::CProgressWithTitle(std::string title_, hui::State<float> progress_,
                                       hui::State<std::string> valueText_)
    : valueText(std::move(valueText_)), progress(std::move(progress_)), title(std::move(title_)) {}

hui::View CProgressWithTitle::Build() {
    hui::View line = hui::HorizontalStack({hui::Text(title)
                                               .wrapMode(hui::Text::noWrap)
                                               .color(std::string(hui::textStrongerNeutral))
                                               .typography(hui::Text::itemDescription)
                                               .maxWidth(105.f),
                                           hui::Spacer(),
                                           hui::Text(valueText)
                                               .wrapMode(hui::Text::noWrap)
                                               .color(std::string(hui::textNeutral))
                                               .typography(hui::Text::caption)
                                               .maxWidth(125.f)})
                         .width(232.f)
                         .padding(0, 0, 0, 2);
    hui::View bar = hui::Progress(progress)
                        .color(std::string(hui::fillColorRed))
                        .colorRange(0.f, kStatisticsBarLowEnd, hui::fillColorBlue)
                        .width(232.f)
                        .padding(0, 0, 0, 1);
    return hui::VerticalStack({line, bar});
}

CPropertyItem::CPropertyItem(std::string label_, hui::State<std::string> value_)
    : value(std::move(value_)), label(std::move(label_)) {}

hui::View CPropertyItem::Build() {
    return hui::HorizontalStack({PropertyLabel(label), hui::Text(value)
                                                           .wrapMode(hui::Text::wrap)
                                                           .typography(hui::Text::itemTitle)
                                                           .color(std::string(hui::textStrongerNeutral))
                                                           .width(274.f)})
        .width(465.f)
        .accessibilityChildrenPolicy(hui::childrenAsOneElement)
        .accessibilityFocusable(true);
}

hui::View CPropertyNetWork::Build() {
    hui::Bind<std::string> details = wifiDetails;
    return hui::HorizontalStack({PropertyLabel(label),
                                 hui::Text(networkType)
                                     .wrapMode(hui::Text::wrap)
                                     .typography(hui::Text::itemTitle)
                                     .color(std::string(hui::textStrongerNeutral))
                                     .width(120.f),
                                 hui::BasicButton(wifiButtonText)
                                     .style(hui::BasicButton::tertiary)
                                     .visible(wifiButtonVisible)
                                     .padding(4, 0, 0, 0)
                                     .popover([details] { return BuildPopoverTextView(details); })})
        .alignItems(Layout::Alignment::centred)
        .accessibilityChildrenPolicy(hui::childrenAsOneElement)
        .accessibilityFocusable(true)
        .width(465.f);
}
