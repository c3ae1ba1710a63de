/*
 * Builds three kinds of settings heading. The two section titles are plain stacks of a title and a
 * shared optional description line. The sub-page header also acts on the page: its build may write
 * a fallback title into the bound state, and its back button clears the flag that shows the
 * sub-page, then moves focus. The header's bindings are therefore two-way, and the page owns the
 * states behind them.
 */
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_title_view.h"

#include <utility>

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

// The description line, absent (not an empty text) when there is none.
hui::View DescriptionLine(const std::string& description) {
    return hui::Conditional(!description.empty(),
                            hui::Text(description).typography(hui::Text::itemDescription).color(hui::textNeutral));
}

}  // namespace

// The id starts as the common item prefix, so that callers append to it instead of assigning a
// whole id.
SettingTitleView::SettingTitleView(const std::string& titleText, const std::string& descriptionText)
    : title(titleText), description(descriptionText), id(setting_widgets::kItemIdPrefix) {}

hui::View SettingTitleView::Build() {
    return hui::VerticalStack{
        hui::Text(title).typography(typography).color(hui::textStrongerNeutral).borderRadius(4).id(id),
        DescriptionLine(description),
    };
}

// Unlike SettingTitleView, no prefix is stored here: Build composes the id from idSuffix and
// idIsFull, so both must be set by then.
SettingTitle2View::SettingTitle2View(const std::string& titleText, const std::string& descriptionText)
    : title(titleText), description(descriptionText) {}

hui::View SettingTitle2View::Build() {
    return hui::VerticalStack{
        hui::Text(title)
            .typography(hui::Text::body)
            .color(hui::textStrongerNeutral)
            .borderRadius(4)
            .id(setting_widgets::RowViewId(idSuffix, idIsFull)),
        DescriptionLine(description),
    }
        .percentWidth(1.f);
}

AdvancedTitleComponent::AdvancedTitleComponent(const hui::Bind<std::string>& titleText,
                                               const hui::Bind<bool>& shown)
    : title(titleText), advancedShown(shown) {}

// Only the bindings are stored; the ids are read when back is pressed, so the page can change the
// focus target until then. Without this call the focus id stays empty and back just closes the
// sub-page.
AdvancedTitleComponent& AdvancedTitleComponent::BindStates(const hui::Bind<std::string>& scrollView,
                                                           const hui::Bind<std::string>& focusView) {
    scrollViewId = scrollView;
    focusViewId = focusView;
    return *this;
}

hui::View AdvancedTitleComponent::Build() {
    const std::string backName = CSettingComponentString::GetInstance()->backText;

    // A title that has text at build is passed on as the same binding, so later changes to it
    // still show. Emptiness is tested here, at build, except for a computed title, which is tested
    // again in its own computation.
    hui::Bind<std::string> shownTitle = title;
    if (title.Get().empty()) {
        const std::string fallback = hResString::LoadResString("LN_Advanced_114898");
        if (title.IsComputed()) {
            // Cannot be written: show the fallback whenever it computes nothing.
            shownTitle = hui::calc([t = title, fallback] {
                // Both the source and the fallback are captured by value, since this runs again
                // after Build has returned. An empty result gives the fallback; "Video" stays
                // "Video".
                std::string v = t.Get();
                return v.empty() ? fallback : v;
            });
        } else {
            // A page's state receives the text.
            title.Write(fallback);
            shownTitle = title;
        }
    }

    // Captures the bindings and not the component, so the handler does not depend on this object's
    // lifetime. The sub-page is closed first and focus moves second; an empty target skips the
    // focus step.
    auto back = [shown = advancedShown, focus = focusViewId, scroll = scrollViewId]() mutable {
        shown.Write(false);
        const std::string target = focus.Get();
        if (!target.empty()) hui::Environment::Instance().FocusToView(scroll.Get(), target);
    };

    auto button = hui::IconButton("_VelumIcon_ArrowLeftSmall")
                      .style(hui::IconButton::pageIcon)
                      .buttonSize(hui::IconButton::pageIconSize)
                      .onClick(back)
                      .accessibilityName(backName)
                      .idObserver(backButtonIdObserver)
                      .telemetryId(telemetryId)
                      .telemetryModule(telemetryModule);
    // An empty backButtonId leaves the button's own id untouched instead of setting it to an empty
    // string.
    if (!backButtonId.empty()) button.id(backButtonId);
    auto heading = hui::Text(shownTitle)
                       .typography(typography)
                       .color(hui::textStrongerNeutral)
                       .borderRadius(4)
                       .id(id);
    return hui::HorizontalStack{button, heading}.spacing(8).alignItems(Layout::Alignment::centred);
}
