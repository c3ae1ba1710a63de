#pragma once
// The after-meeting feedback dialog and the bad-experience dialog that can
// take its place. The leave-meeting hub owns the manager; the host reaches it
// through the hub as IFeedbackDialogMgr.
#include <cstdint>
#include <memory>

#include <HalvoTask/halvo_task.h>
#include <hUI/window.h>
#include <host/pt_leave_flow.h>

#include "hPTUIVelum/LeaveMeeting/bad_experience_dialog.h"
#include "hPTUIVelum/LeaveMeeting/feedback_dialog_view.h"

class IFeedbackDialogMgr {
public:
    virtual ~IFeedbackDialogMgr() = default;
    virtual void Init() = 0;
    // Drops pending tasks and closes and releases both windows and models.
    virtual void Uninit() = 0;
    // Replaces any feedback window; closes itself after 30 s without an answer.
    virtual void ShowFeedbackDialog(const FeedbackInformation& info) = 0;
    // Drops the feedback window's tasks and hides and closes it; window and model are kept.
    virtual void CloseFeedbackDialog() = 0;
    virtual bool IsFeedbackDialogVisible() = 0;
    // No visibility test: a closed but kept window is still asked to become key.
    virtual void BringFeedbackDialogToFront() = 0;
    // Takes the feedback window's place.
    virtual void ShowBadExperience(const FeedbackInformation& info) = 0;
    // Hides and closes the bad-experience window; window and model are kept.
    virtual void CloseBadExperience() = 0;
    virtual bool IsBadExperienceVisible() = 0;
};

class FeedbackDialogMgr : public IFeedbackDialogMgr, public ISafeBaseUniKeyHelper<FeedbackDialogMgr> {
public:
    static constexpr int kCountdownSeconds = 30;

    FeedbackDialogMgr() = default;
    ~FeedbackDialogMgr() override;

    void Init() override;
    void Uninit() override;
    void ShowFeedbackDialog(const FeedbackInformation& info) override;
    void CloseFeedbackDialog() override;
    bool IsFeedbackDialogVisible() override;
    void BringFeedbackDialogToFront() override;
    void ShowBadExperience(const FeedbackInformation& info) override;
    void CloseBadExperience() override;
    bool IsBadExperienceVisible() override;

private:
    // The bad-experience window's make-key task has a key of its own: the
    // feedback close that follows "had issues" drops every task of the
    // manager's key, and the new window must still become key.
    struct BadExperienceTasks : ISafeBaseUniKeyHelper<BadExperienceTasks> {};

    void AsyncMakeKey();
    void AsyncBadExperienceMakeKey();
    void StartCountdown();

    std::shared_ptr<hui::HUIWindow> feedbackWindow_;
    std::shared_ptr<FeedbackDialogModel> feedbackModel_;
    std::int32_t countdown_ = kCountdownSeconds;
    std::shared_ptr<hui::HUIWindow> badExperienceWindow_;
    std::shared_ptr<BadExperienceModel> badExperienceModel_;
    BadExperienceTasks badExperienceTasks_;
};
