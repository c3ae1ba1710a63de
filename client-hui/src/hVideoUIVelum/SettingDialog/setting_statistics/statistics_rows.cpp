/*
 * Builds the views of the statistics rows and cards from bound states and fixed labels.
 * Constructors and setters only store binds and strings; Build turns them into a view tree, so
 * everything must be filled in before Build runs. The values then follow their states, while
 * titles and labels are plain strings fixed at that point. The two file-local helpers keep the
 * table cells and the property labels in one style, and the rows group their children into one
 * focusable element for screen readers.
 */
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_rows.h"

#include <utility>

#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

namespace {

// Takes a bind, so the same cell serves the fixed item name and the changing values. Only the
// width differs between columns.
hui::Text Cell(hui::Bind<std::string> text, float width) {
    return hui::Text(std::move(text))
        .typography(hui::Text::itemTitle)
        .color(std::string(hui::textStrongerNeutral))
        .width(width)
        .padding(16, 0, 16, 0);
}

// Shared by both property rows, so that their values start at the same distance from the left.
hui::Text PropertyLabel(const std::string& label) {
    return hui::Text(label)
        .color(std::string(hui::textStrongerNeutral))
        .typography(hui::Text::body)
        .width(153.f)
        .padding(0, 0, 38, 0);
}

}  // namespace

// The states are taken by value and moved into binds; a copy still refers to the state of the
// model, so nothing is detached from later updates.
CStatisticsItem::CStatisticsItem(std::string name, hui::State<std::string> send, hui::State<std::string> receive)
    : itemName(std::move(name)), sendValue(std::move(send)), receiveValue(std::move(receive)) {}

// Returns the item itself so the call can be chained onto the constructor. It must come before
// Build, which passes these binds to the value cells.
CStatisticsItem& CStatisticsItem::SetAccessibilityNames(hui::Bind<std::string> send, hui::Bind<std::string> receive) {
    sendAccessibilityName = std::move(send);
    receiveAccessibilityName = std::move(receive);
    return *this;
}

hui::View CStatisticsItem::Build() {
    // The column widths 192, 118 and 116 add up to 426; a table header above these rows has to use
    // the same widths to line up.
    hui::View row = hui::HorizontalStack({Cell(itemName, 192.f),
                                          Cell(sendValue, 118.f).accessibilityName(sendAccessibilityName),
                                          Cell(receiveValue, 116.f).accessibilityName(receiveAccessibilityName)})
                        .alignItems(Layout::Alignment::centred)
                        .height(56.f)
                        .accessibilityChildrenPolicy(hui::childrenAsOneElement)
                        .accessibilityFocusable(true);
    // The divider stays outside the row, so it is not part of the element a screen reader focuses.
    return hui::VerticalStack({row, hui::Divider()});
}

CProgressWithTitle::CProgressWithTitle(std::string title_, hui::State<float> progress_,
                                       hui::State<std::string> valueText_)
    : valueText(std::move(valueText_)), progress(std::move(progress_)), title(std::move(title_)) {}

hui::View CProgressWithTitle::Build() {
    // Title and value are capped at 105 and 125, together 230 of the line's 232, so neither can
    // push the other out; the spacer takes what is left and keeps the value at the right edge.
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
    // Red is the base colour and the range overrides it with blue. A share of 0.5 lies within 0 to
    // 0.7 and is blue, one of 0.85 lies outside and is red.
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
    // The label's 153, its padding of 38 and the value's 274 add up to the row width of 465. The
    // value wraps, so a long text grows downwards.
    return hui::HorizontalStack({PropertyLabel(label), hui::Text(value)
                                                           .wrapMode(hui::Text::wrap)
                                                           .typography(hui::Text::itemTitle)
                                                           .color(std::string(hui::textStrongerNeutral))
                                                           .width(274.f)})
        .width(465.f)
        .accessibilityChildrenPolicy(hui::childrenAsOneElement)
        .accessibilityFocusable(true);
}

// There is no constructor that fills this row; its creator sets the fields. Left at their defaults
// they give an empty network type and a hidden button.
hui::View CPropertyNetWork::Build() {
    // The popover callback captures this local copy rather than the row object, so it does not
    // depend on the row still existing when the popover opens. Being a bind and not a string, the
    // copy still refers to the current details.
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

// The pointers in the states struct are dereferenced without a check, so all five must be set, and
// the states must outlive this call. The bar function is supplied by the caller, which lets each
// window draw its own bar within the same card.
hui::View StatisticsUsageCard(const std::string& title, const StatisticsUsageStates& s, UsageCardWidth width,
                              UsageBarView bar) {
    const bool full = width == UsageCardWidth::kFullWidth;
    hui::Text heading = hui::Text(title).typography(hui::Text::body).color(std::string(hui::textStrongerNeutral));
    // The width choice is applied to the heading, the bars box, the summary and the card alike. A
    // full-width card needs it at each level, as a child with a fixed width would not follow the
    // panel.
    if (full)
        heading.percentWidth(1.f);
    else
        heading.width(232.f);
    hui::View bars = hui::VerticalStack({heading, bar(hres::Res("Halvo"), *s.appRatio, *s.appText).padding(0, 12, 0, 0),
                                         bar(hres::Res("Overall"), *s.totalRatio, *s.totalText).padding(0, 8, 0, 7)})
                         .padding(8)
                         .borderWidth(1)
                         .borderRadius(8)
                         .background(std::string(hui::bgDefault));
    if (full) bars.percentWidth(1.f);
    hui::Text summary = hui::Text(*s.infoText).typography(hui::Text::caption).color(std::string(hui::textNeutral));
    if (full)
        summary.percentWidth(1.f);
    else
        summary.width(200.f);
    hui::View card = hui::VerticalStack({bars, summary.padding(8, 0, 0, 0)})
                         .spacing(6)
                         .padding(4, 4, 4, 10)
                         .borderWidth(1)
                         .borderRadius(10)
                         .background(std::string(hui::bgDarkerNeutral));
    if (full) card.percentWidth(1.f);
    // The summary state is bound a second time as the description, so what is read out changes
    // together with the text shown.
    return card.accessibilityName(title).accessibilityDescription(*s.infoText).accessibilityFocusable(true);
}
