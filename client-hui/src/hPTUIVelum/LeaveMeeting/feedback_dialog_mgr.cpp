#include "hPTUIVelum/LeaveMeeting/feedback_dialog_mgr.h"

#include "hPTUIVelum/LeaveMeeting/leave_dialog_window.h"

FeedbackDialogMgr::~FeedbackDialogMgr() { Uninit(); }

void FeedbackDialogMgr::Init() {}

void FeedbackDialogMgr::Uninit() {
    leave_meeting::DropTasksOf(GetUniqueKey());
    leave_meeting::HideAndClose(feedbackWindow_);
    feedbackWindow_.reset();
    leave_meeting::HideAndClose(badExperienceWindow_);
    badExperienceWindow_.reset();
}

void FeedbackDialogMgr::CloseFeedbackDialog() {
    leave_meeting::DropTasksOf(GetUniqueKey());
    leave_meeting::HideAndClose(feedbackWindow_);
}

bool FeedbackDialogMgr::IsFeedbackDialogVisible() { return leave_meeting::IsShown(feedbackWindow_); }

// No visibility test: a closed but kept window is still asked to become key.
void FeedbackDialogMgr::BringFeedbackDialogToFront() { leave_meeting::MakeKeyWindow(feedbackWindow_); }

void FeedbackDialogMgr::CloseBadExperience() { leave_meeting::HideAndClose(badExperienceWindow_); }

bool FeedbackDialogMgr::IsBadExperienceVisible() { return leave_meeting::IsShown(badExperienceWindow_); }
