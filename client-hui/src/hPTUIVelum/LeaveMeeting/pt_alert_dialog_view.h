#pragma once
// A meeting-ended alert's texts and view: title, optional content (plain or
// HTML), optional check box, one button that may count down.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <hUI/controls.h>
#include <hUI/state.h>
#include <host/pt_leave_flow.h>

#include "hUIModule/IInitializable.h"

// Which alert a PTAlertDialogModel describes, in the order of the show operations.
enum PTAlertKind : std::uint32_t {
    kPTAlertNone = 0,
    kPTAlertEndedByHost,
    kPTAlertEndedByHostStartAnotherMeeting,
    kPTAlertEndedByAdmin,
    kPTAlertEndedByNone,
    kPTAlertReprisaFinish,
    kPTAlertExpelledByHost,
    kPTAlertExpelledByWebinarHost,
    kPTAlertJBHTimeout,
    kPTAlertAttendeesWebinarEndedByTimeout,
    kPTAlertReprisaTimeout,
    kPTAlertMoreThan1Meeting,
    kPTAlertMoreThan1MeetingJBH,
    kPTAlertAutoAssignedToWaitingRoom,
    kPTAlertWithoutAttendeeMeeting,
    kPTAlertWithoutAttendeeWebinar,
    kPTAlertArchiveDisclaimer,
};

// The connected-apps check box's text; not a resource key.
inline constexpr const char kCloseConnectedAppsText[] = "Close all my connected apps";

class PTAlertDialogViewModel : public IInitializable {
public:
    explicit PTAlertDialogViewModel(const PTAlertDialogModel& model) : model_(model) {}
    void initializeState() override;
    void initializeStateHandler() override;
    ~PTAlertDialogViewModel() override = default;

    // "OK (5s)" while seconds remain, the base text alone at 0.
    void ShowCountdown(int secondsLeft);
    const PTAlertDialogModel& Model() const { return model_; }
    const std::string& BaseButtonText() const { return baseButtonText_; }
    bool ContentIsHtml() const { return contentIsHtml_; }

    hui::State<std::string> title;
    hui::State<std::string> content;
    hui::State<bool> contentVisible{false};
    hui::State<std::string> buttonText;
    hui::State<bool> checkBoxVisible{false};
    hui::State<std::string> checkBoxText;
    hui::State<hui::Checkbox::Status> checkBoxStatus{hui::Checkbox::unchecked};
    std::function<void()> confirmHandler;
    std::function<void()> dismissHandler;

private:
    bool contentIsHtml_ = false;
    std::string baseButtonText_;
    PTAlertDialogModel model_;
};

class PTAlertDialogView : public hui::CustomView<PTAlertDialogView> {
public:
    explicit PTAlertDialogView(std::shared_ptr<PTAlertDialogViewModel> viewModel) : viewModel_(std::move(viewModel)) {}
    hui::View Build() override;

private:
    std::shared_ptr<PTAlertDialogViewModel> viewModel_;
};

// The text with its first "%@" replaced; unchanged when it has none.
std::string ReplaceFirstPlaceholder(const std::string& text, const std::string& value);
