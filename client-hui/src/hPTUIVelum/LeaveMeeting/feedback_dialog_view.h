#pragma once
// The feedback dialog's model and view: how the meeting was, great or had issues.
#include <functional>
#include <memory>
#include <string>

#include <hUI/controls.h>
#include <hUI/state.h>
#include <host/pt_leave_flow.h>

#include "hUIModule/IInitializable.h"

class FeedbackDialogModel : public IInitializable {
public:
    void initializeState() override;
    void initializeStateHandler() override;
    ~FeedbackDialogModel() override = default;

    FeedbackInformation info;
    std::function<void()> closeCallback;
    std::function<void()> hadIssuesCallback;
    hui::State<std::string> title;
    hui::State<std::string> greatText;
    hui::State<std::string> hadIssuesText;
    hui::State<std::string> legalTitle;
    hui::State<std::string> legalContent;
};

class FeedbackDialogView : public hui::CustomView<FeedbackDialogView> {
public:
    explicit FeedbackDialogView(std::shared_ptr<FeedbackDialogModel> model) : model_(std::move(model)) {}
    hui::View Build() override;

private:
    std::shared_ptr<FeedbackDialogModel> model_;
};

namespace leave_meeting {

// Module 22's receiver gets {kind, action}; skipped when it is missing.
void SendFeedbackDialogEvent(std::uint32_t kind, std::uint32_t action);

// The legal-notice row under both feedback cards.
hui::View BuildLegalNoticeRow(const hui::State<std::string>& legalTitle, const hui::State<std::string>& legalContent);

// The positive rating, sent through the main application.
void SubmitPositiveFeedback(const FeedbackInformation& info);

}  // namespace leave_meeting
