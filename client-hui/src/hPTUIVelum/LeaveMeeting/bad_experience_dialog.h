#pragma once
// The bad-experience dialog that takes the feedback dialog's place after
// "had issues": six problems, an optional comment, an optional notice.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include <hUI/controls.h>
#include <hUI/state.h>
#include <host/pt_leave_flow.h>

#include "hUIModule/IInitializable.h"

// The user's answers, in the order of the model's problems.
struct BadExperienceAnswers {
    bool cannotHearOthers = false;
    bool cannotSeeOthers = false;
    bool othersCannotHearMe = false;
    bool othersCannotSeeMe = false;
    bool poorAudio = false;
    bool poorVideo = false;
    std::string comment;
};

class BadExperienceModel : public IInitializable {
public:
    void initializeState() override;
    void initializeStateHandler() override;
    ~BadExperienceModel() override = default;

    // Enabled while a problem is checked or the trimmed comment is not empty.
    void UpdateSubmitEnabled();

    hui::State<std::string> title;
    hui::State<std::string> submitText;
    hui::State<std::string> placeholder;
    hui::State<std::string> legalTitle;
    hui::State<std::string> legalContent;
    hui::State<std::string> noticeText;
    // hear others, see others, others hear me, others see me, audio, video
    std::array<hui::State<std::string>, 6> problemTexts;
    std::array<hui::State<hui::Checkbox::Status>, 6> problems{};
    hui::State<std::string> comment;
    hui::State<bool> submitEnabled{false};
    hui::State<bool> commentVisible{true};
    hui::State<bool> noticeVisible{false};
    std::function<void(const BadExperienceAnswers&)> submitCallback;
    std::function<void()> closeCallback;
};

class BadExperienceDialogView : public hui::CustomView<BadExperienceDialogView> {
public:
    explicit BadExperienceDialogView(std::shared_ptr<BadExperienceModel> model) : model_(std::move(model)) {}
    hui::View Build() override;

private:
    std::shared_ptr<BadExperienceModel> model_;
};

namespace leave_meeting {

// The negative rating with the problem codes, sent through the main application.
void SubmitBadExperience(const FeedbackInformation& info, const BadExperienceAnswers& answers);

}  // namespace leave_meeting
