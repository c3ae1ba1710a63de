#pragma once
// The leave-message dialog's model and view.
#include <functional>
#include <memory>
#include <string>

#include <hUI/controls.h>
#include <hUI/state.h>

#include "hUIModule/IInitializable.h"

// An address with something before its first "@", something after it, and
// a "." that follows the character after the "@" and is not the last one.
bool IsValidFeedbackEmail(const std::string& email);

class LeaveMsgModel : public IInitializable {
public:
    void initializeState() override;
    void initializeStateHandler() override;
    ~LeaveMsgModel() override = default;

    // Enabled for a non-blank comment, unless contact is checked with an invalid address.
    void UpdateSubmitEnabled();
    void OnEmailEdited(const std::string& email);
    void Submit();

    hui::State<std::string> title;
    hui::State<std::string> closeText;
    hui::State<std::string> commentPlaceholder;
    hui::State<std::string> contactLabel;
    hui::State<std::string> emailPlaceholder;
    hui::State<std::string> emailErrorLabel;
    hui::State<std::string> submitText;
    hui::State<std::string> resultTitle;
    hui::State<std::string> comment;
    hui::State<std::string> email;
    hui::State<hui::Checkbox::Status> contactStatus{hui::Checkbox::unchecked};
    hui::State<bool> emailShown{false};
    hui::State<bool> emailErrorShown{false};
    hui::State<std::string> emailErrorText;
    hui::State<std::string> emailBorderColor;
    hui::State<bool> submitEnabled{true};
    hui::State<bool> formShown{true};
    hui::State<bool> resultShown{false};
    hui::State<bool> resultFocused{false};
    std::function<void()> closeHandler;
    std::function<void()> submittedHandler;
    std::string messageText;
};

class LeaveMsgDialogView : public hui::CustomView<LeaveMsgDialogView> {
public:
    explicit LeaveMsgDialogView(std::shared_ptr<LeaveMsgModel> model) : model_(std::move(model)) {}
    hui::View Build() override;

private:
    std::shared_ptr<LeaveMsgModel> model_;
};
