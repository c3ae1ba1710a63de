/*
 * Turns an AlertDialogModel into the alert's view tree. Build first has the model initialize
 * itself, then hands its states to the text, check box and button controls, and routes clicks back
 * to the model's two actions. The view owns the model, while the click handlers only look it up
 * when they run. Without a model the result is an empty view.
 */
#include "hVideoUIVelum/AlertDialog/alert_dialog_view.h"

#include <hUI/tokens.h>

hui::View AlertDialogView::Build() {
    if (!model_) return hui::View();
    model_->Initialize();
    AlertDialogModel& m = *model_;
    // The buttons hold the model weakly: the toolkit may keep a built tree
    // after its owner let go of the model.
    std::weak_ptr<AlertDialogModel> weak = model_;
    // The action is looked up at click time, so an owner may set or replace it after the build; an
    // empty one makes the click do nothing.
    auto primary = [weak] {
        if (auto model = weak.lock(); model && model->primaryAction) model->primaryAction();
    };
    auto secondary = [weak] {
        if (auto model = weak.lock(); model && model->secondaryAction) model->secondaryAction();
    };
    // The styles are crossed: the model's primary button gets the secondary style, and its
    // secondary button, last in the row, gets the primary style.
    return hui::VerticalStack{
        hui::Text(m.title).typography(hui::Text::display2).accessibilityIntent(hui::intentText).padding(24, 24, 24, 0).id(kTitleId),
        hui::Text(m.message).typography(hui::Text::body).accessibilityIntent(hui::intentText).padding(24, 16, 24, 0).id(kMessageId),
        hui::VerticalStack{
            hui::Checkbox(m.checkBoxStatus, m.checkBoxLabel).height(32.f).padding(2, 4, 0, 0).id(kCheckBoxId),
            hui::HorizontalStack{
                hui::Spacer(),
                hui::BasicButton(m.primaryButton.text)
                    .style(hui::BasicButton::secondary)
                    .visible(m.primaryButton.visible)
                    .onClick(primary)
                    .id(kPrimaryId),
                hui::BasicButton(m.secondaryButton.text)
                    .style(hui::BasicButton::primary)
                    .visible(m.secondaryButton.visible)
                    .onClick(secondary)
                    .id(kSecondaryId),
            }
                .spacing(8),
        }
            .spacing(8)
            .percentWidth(1.f)
            .padding(24, 20, 24, 20),
    }
        .spacing(0)
        .background(std::string(hui::bgDefault))
        .borderRadius(8)
        .width(684.f)
        .darkMode(m.darkMode);
}
