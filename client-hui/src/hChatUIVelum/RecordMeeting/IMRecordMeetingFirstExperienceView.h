#pragma once
// The face-to-face recording first-experience card: title, explanation, the
// microphone warning, Skip for now and Continue, the legal notice. Its
// buttons report to the recording manager.
#include <functional>
#include <memory>
#include <string>

#include <hUI/controls.h>

class FirstExperienceDialogModel;

class IMRecordMeetingFirstExperienceView : public hui::CustomView<IMRecordMeetingFirstExperienceView> {
public:
    explicit IMRecordMeetingFirstExperienceView(std::shared_ptr<FirstExperienceDialogModel> model)
        : model_(std::move(model)) {}
    hui::View Build() override;

private:
    std::shared_ptr<FirstExperienceDialogModel> model_;
};

// A warning banner whose text is a link.
class NewWarningView : public hui::CustomView<NewWarningView> {
public:
    NewWarningView(hui::Bind<std::string> linkText, std::function<void()> onWarningLinkClick)
        : linkText_(std::move(linkText)), onWarningLinkClick_(std::move(onWarningLinkClick)) {}
    hui::View Build() override;

private:
    hui::Bind<std::string> linkText_;
    std::function<void()> onWarningLinkClick_;
};
