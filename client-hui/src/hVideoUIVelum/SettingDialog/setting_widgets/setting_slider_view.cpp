/*
 * Lays out a title line with an optional information icon over a slider between two images. The
 * setters only store bindings, width and callback and return the row for chaining; Build turns
 * them into controls, so they belong before it. While the user drags, the slider's change handler
 * records the position, and on release a second handler passes one value to onValueChanged. The
 * two handlers share a small heap slot rather than pointing back at the widget.
 */
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_slider_view.h"

#include <memory>
#include <utility>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {
constexpr float kFixedWidth = 414;
}

SettingSliderView::SettingSliderView(const std::string& titleText, const std::string& leading,
                                     const std::string& trailing, const std::string& tooltipText)
    : title(titleText),
      leadingImage(leading),
      trailingImage(trailing),
      tooltip(tooltipText),
      id(setting_widgets::kItemIdPrefix) {}

// Stores bindings rather than numbers, and Build hands them to the slider as they are.
SettingSliderView& SettingSliderView::SetRange(const hui::Bind<float>& min, const hui::Bind<float>& max) {
    minimum = min;
    maximum = max;
    return *this;
}

// Build ignores width unless this flag is set, so assigning width alone leaves the row
// unconstrained.
SettingSliderView& SettingSliderView::ApplyFixedWidth() {
    width = kFixedWidth;
    widthFixed_ = true;
    return *this;
}

SettingSliderView& SettingSliderView::SetOnValueChanged(std::function<void(float)> fn) {
    onValueChanged = std::move(fn);
    return *this;
}

hui::View SettingSliderView::Build() {
    static const std::string kInfoIcon = "whiteboard_setting_info.svg";

    // A prefix of "Speaker" with the title "Volume" is spoken as "Speaker Volume"; without a
    // prefix the title stands alone.
    const std::string sliderName = accessibilityNamePrefix.empty() ? title : accessibilityNamePrefix + " " + title;
    const std::string infoName =
        tooltip.empty() ? std::string()
                        : setting_widgets::LearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, title);

    auto titleLine = hui::HorizontalStack{
        hui::Text(title).typography(hui::Text::itemTitle).color(hui::textStrongerNeutral).borderRadius(4).id(id),
        hui::IconButton(kInfoIcon)
            .style(hui::IconButton::pageIcon)
            .buttonSize(hui::IconButton::pageIconSize)
            .popover(BuildPopoverTextView(tooltip))
            .accessibilityName(infoName)
            .visible(!tooltip.empty()),
    }
                         .alignItems(Layout::Alignment::centred);

    // What the slider shows. A value bound to a state or computation is read
    // from it; an unbound value is only what the user slid to, so remember it.
    auto slid = std::make_shared<float>(value.Get());
    // The slot starts at the current value, so a release without movement still reports a sensible
    // number. With a constant 0.5 slid to 0.8, this reports 0.8; with a bound value it reports
    // what the binding holds at release. The callback is copied here, so replacing onValueChanged
    // after the build does not affect this slider.
    auto release = [changed = onValueChanged, v = value, slid] {
        if (changed) changed(v.IsConstant() ? *slid : v.Get());
    };
    auto slider = hui::Slider(value)
                      .range(minimum, maximum)
                      .showToolTip(true)
                      .onChange([slid](float now) { *slid = now; })
                      .onClick(release)
                      .maxWidth(hui::kUnbounded)
                      .enabled(enabled)
                      .accessibilityName(sliderName);

    auto sliderLine =
        hui::HorizontalStack{hui::Image(leadingImage), slider, hui::Image(trailingImage)}.alignItems(Layout::Alignment::centred).spacing(8);

    auto row = hui::VerticalStack{titleLine, sliderLine}.spacing(4).justifyContent(Layout::JustifyContent::spaceBetween);
    if (widthFixed_) row.width(width);
    return row;
}
