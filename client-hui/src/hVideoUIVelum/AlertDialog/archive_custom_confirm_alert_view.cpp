/*
 * Builds the archive confirmation from a shared Config: title, description, two radio options, an
 * optional warning and the footer with its two buttons. The radio group and the warning share the
 * Config's selection state, so choosing an option also decides whether the warning shows. Clicks
 * end in the Config's onLeave and onJoin, and closing the dialog is left to those callbacks.
 */
#include "hVideoUIVelum/AlertDialog/archive_custom_confirm_alert_view.h"

#include <hUI/tokens.h>

hui::View ArchiveCustomConfirmAlertView::Build() {
    if (!config_) return hui::View();
    Config& c = *config_;
    // Common look of the title, description and warning: full width and wrapped, so long
    // translations grow downwards.
    auto text = [](const std::string& s, hui::Text::Typography typography) {
        return hui::Text(s)
            .typography(typography)
            .color(std::string(hui::textStrongerNeutral))
            .wrapMode(hui::Text::wrap)
            .percentWidth(1.f);
    };
    // Stays an empty view when the Config has no warning text; the stack below takes it either
    // way.
    hui::View warning;
    if (!c.warningText.empty()) {
        // A copy for the closure below, which then holds neither the view nor the Config.
        hui::State<int> selection = c.selection;
        warning = hui::HorizontalStack{hui::Image(std::string("IconWarningFillV2.svg")).size(20, 20),
                                       text(c.warningText, hui::Text::itemTitle)}
                      .spacing(16)
                      .alignItems(Layout::Alignment::leading)
                      .padding(16, 14, 16, 14)
                      .percentWidth(1.f)
                      .background(std::string(hui::fillSubtlerWarning))
                      .borderWidth(1)
                      .border(std::string("border/border-subtle-warning"))
                      .borderRadius(12)
                      .visible(hui::calc([selection] { return selection.Get() == 1; }))
                      .id(kWarningId);
    }
    // The radio values are what the selection holds: 0 for archiving, 1 for not. The warning's
    // visibility test compares with the same 1, so the two must change together.
    hui::View options = hui::RadioButtonGroup(
        c.selection, {hui::VerticalStack{hui::RadioButton(c.archiveOptionText, 0).accessibilityIntent(hui::intentText),
                                         hui::RadioButton(c.noArchiveOptionText, 1).accessibilityIntent(hui::intentText)}
                          .spacing(4)
                          .percentWidth(1.f)});
    hui::View body = hui::VerticalStack{text(c.description, hui::Text::itemTitle),
                                        hui::VerticalStack{options, warning}.spacing(16).percentWidth(1.f)}
                         .spacing(16)
                         .percentWidth(1.f);
    hui::View header =
        hui::VerticalStack{text(c.title, hui::Text::pageTitle), body}.spacing(24).padding(32, 32, 32, 0).percentWidth(1.f);
    return hui::VerticalStack{header, BuildFooter()}
        .spacing(0)
        .width(552.f)
        .background(std::string(hui::bgDefault))
        .borderRadius(32);
}

// Reads config_ without a check, so it may run only after Build has found it non-null. The click
// handlers hold the Config weakly and do nothing once it is gone or when the callback is empty.
hui::View ArchiveCustomConfirmAlertView::BuildFooter() {
    std::weak_ptr<Config> weak = config_;
    auto leave = [weak] {
        if (auto c = weak.lock(); c && c->onLeave) c->onLeave();
    };
    auto join = [weak] {
        if (auto c = weak.lock(); c && c->onJoin) c->onJoin();
    };
    return hui::HorizontalStack{
        hui::Spacer(),
        hui::BasicButton(config_->leaveButtonText).style(hui::BasicButton::secondary).buttonSize(hui::BasicButton::dialogButton).size(66, 34).onClick(leave).id(kLeaveId),
        hui::BasicButton(config_->joinButtonText).style(hui::BasicButton::primary).buttonSize(hui::BasicButton::dialogButton).size(66, 34).onClick(join).id(kJoinId),
    }
        .spacing(16)
        .padding(32, 0, 32, 32)
        .percentWidth(1.f);
}
