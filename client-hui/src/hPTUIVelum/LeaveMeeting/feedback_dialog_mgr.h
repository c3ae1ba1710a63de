#pragma once
// Shell: opens no window until the feedback dialogs of the leave-meeting flow
// are built; closing, bringing to front and the visibility queries act on
// windows it does not open yet. The leave-meeting hub owns the manager; the
// host reaches it through the hub as IFeedbackDialogMgr.
#include <memory>

#include <HalvoTask/halvo_task.h>
#include <hUI/window.h>

class IFeedbackDialogMgr {
public:
    virtual ~IFeedbackDialogMgr() = default;
    virtual void Init() = 0;
    // Drops pending tasks and closes and releases both windows.
    virtual void Uninit() = 0;
    // Drops pending tasks and hides and closes the feedback window; the window is kept.
    virtual void CloseFeedbackDialog() = 0;
    virtual bool IsFeedbackDialogVisible() = 0;
    virtual void BringFeedbackDialogToFront() = 0;
    // Hides and closes the bad-experience window; the window is kept.
    virtual void CloseBadExperience() = 0;
    virtual bool IsBadExperienceVisible() = 0;
};

class FeedbackDialogMgr : public IFeedbackDialogMgr, public ISafeBaseUniKeyHelper<FeedbackDialogMgr> {
public:
    FeedbackDialogMgr() = default;
    ~FeedbackDialogMgr() override;

    void Init() override;
    void Uninit() override;
    void CloseFeedbackDialog() override;
    bool IsFeedbackDialogVisible() override;
    void BringFeedbackDialogToFront() override;
    void CloseBadExperience() override;
    bool IsBadExperienceVisible() override;

private:
    std::shared_ptr<hui::HUIWindow> feedbackWindow_;
    std::shared_ptr<hui::HUIWindow> badExperienceWindow_;
};
