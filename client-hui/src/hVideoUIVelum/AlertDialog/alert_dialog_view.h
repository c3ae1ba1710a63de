/*
 * The model carries the states and the two click actions, and the view shares ownership of it and
 * builds the controls from it. An owner either fills the states itself or derives a model that
 * fills them in initializeState; the view's Build starts that initialization.
 */
#pragma once
// The meeting window's generic alert: title, message, a check box and two
// buttons, drawn from a model whose states the owner fills.
#include <functional>
#include <memory>
#include <string>

#include <hUI/hui.h>

#include "hUIModule/IInitializable.h"
#include "hUIModule/dialog_states.h"

// Both initialization hooks are empty here, so a plain model keeps whatever its owner stored in
// the states before the build.
class AlertDialogModel : public IInitializable {
public:
    void initializeState() override {}
    void initializeStateHandler() override {}
    ~AlertDialogModel() override = default;

    hui::State<std::string> title;
    hui::State<std::string> message;
    hui::State<std::string> checkBoxLabel;
    hui::State<hui::Checkbox::Status> checkBoxStatus{hui::Checkbox::unchecked};
    DialogButtonState primaryButton;
    DialogButtonState secondaryButton;
    hui::Bind<bool> darkMode{false};
    // May stay empty; the view tests each action before calling it.
    std::function<void()> primaryAction;
    std::function<void()> secondaryAction;
};

class AlertDialogView : public hui::CustomView<AlertDialogView> {
public:
    static constexpr const char* kTitleId = "alert_dialog.title";
    static constexpr const char* kMessageId = "alert_dialog.message";
    static constexpr const char* kCheckBoxId = "alert_dialog.checkbox";
    static constexpr const char* kPrimaryId = "alert_dialog.primary";
    static constexpr const char* kSecondaryId = "alert_dialog.secondary";

    explicit AlertDialogView(std::shared_ptr<AlertDialogModel> model) : model_(std::move(model)) {}
    hui::View Build() override;

private:
    std::shared_ptr<AlertDialogModel> model_;
};
