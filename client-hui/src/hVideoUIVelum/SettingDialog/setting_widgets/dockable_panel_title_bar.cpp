/*
 * Builds a title bar from two layers of equal height: a centred title below and a row of buttons
 * above it. Visibility, docking and focus come in through bindings, and clicks go out through
 * three callbacks, so the bar keeps no state of its own.
 */
#include "hVideoUIVelum/SettingDialog/setting_widgets/dockable_panel_title_bar.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

// A button whose callback was not set does nothing on click; calling an empty std::function would
// throw std::bad_function_call.
std::function<void()> CallIfSet(std::function<void()> fn) {
    return [fn] {
        if (fn) fn();
    };
}

}  // namespace

hui::View MeetingDockablePanelTitleBar::Build() {
    const std::string settingsText = hResString::LoadResString("Settings");
    const auto* texts = CSettingComponentString::GetInstance();

    // Every button names itself by its text and describes itself by the title.
    auto button = [this](const std::string& icon, const std::string& text, const std::function<void()>& fn) {
        return hui::IconButton(icon)
            .style(hui::IconButton::pageIcon)
            .buttonSize(hui::IconButton::pageIconSize)
            .tooltip(text)
            .accessibilityName(text)
            .accessibilityDescription(title)
            .onClick(CallIfSet(fn));
    };

    // On its own layer the title stays centred in the whole bar, however wide the button groups at
    // the two sides are.
    auto titleLayer = hui::HorizontalStack{
        hui::Text(title).typography(hui::Text::body).color(hui::textStrongerNeutral).accessibilityFocusable(true),
    }
                          .alignItems(Layout::Alignment::centred)
                          .justifyContent(Layout::JustifyContent::centred)
                          .height(44.f)
                          .maxWidth(hui::kUnbounded);

    // Both left variants call onLeftClick, so the panel has to tell back from settings by the
    // value it gave leftIsBack.
    auto leftButton = [&](const std::string& icon, const std::string& text) {
        return button(icon, text, onLeftClick).hidden(leftButtonHidden).focused(leftButtonFocused).padding(12);
    };
    auto leftPart = hui::HorizontalStack{
        hui::Conditional(leftIsBack, leftButton("sp_back_new.svg", texts->backText),
                         leftButton("_VelumIcon_Setting", settingsText)),
    };

    // popButtonVisible governs the pop button only: when it is false, a docked bar still shows
    // close, and an undocked bar shows nothing at the right.
    auto rightPart = hui::HorizontalStack{
        hui::Conditional(popButtonVisible,
                         hui::Conditional(docked, button("sp_popout_new.svg", texts->popOutText, onPopInOrOut),
                                          button("sp_popin_new.svg", texts->popInText, onPopInOrOut))),
        button("sp_close_new.svg", texts->closeText, onClose).visible(docked),
    }
                         .spacing(2);

    auto barLayer = hui::HorizontalStack{leftPart, hui::Spacer(), rightPart}
                        .alignItems(Layout::Alignment::centred)
                        .height(44.f)
                        .maxWidth(hui::kUnbounded)
                        .padding(0, 0, 12, 0);

    return hui::VerticalStack{
        hui::LayeredStack{titleLayer, barLayer}.maxWidth(hui::kUnbounded).height(44.f),
    }
        .maxWidth(hui::kUnbounded);
}
