/*
 * Runs the two feedback windows one after the other: the rating dialog with its countdown, then,
 * on "had issues", the bad-experience dialog in its place. Each show drops the old tasks, window
 * and model of its dialog, builds a model whose callbacks lead back here, and posts a task that
 * makes the new window key. Closing keeps the window and model objects, which the next show or
 * Uninit releases. Tasks and callbacks hold a bare this, so they must be gone before the manager
 * is.
 */
#include "hPTUIVelum/LeaveMeeting/feedback_dialog_mgr.h"

#include "hPTUIVelum/LeaveMeeting/leave_dialog_window.h"

FeedbackDialogMgr::~FeedbackDialogMgr() { Uninit(); }

void FeedbackDialogMgr::Init() {}

void FeedbackDialogMgr::Uninit() {
    // Tasks go first, under both keys, so that none runs against windows being released.
    leave_meeting::DropTasksOf(GetUniqueKey());
    leave_meeting::DropTasksOf(badExperienceTasks_.GetUniqueKey());
    leave_meeting::HideAndClose(feedbackWindow_);
    feedbackWindow_.reset();
    feedbackModel_.reset();
    leave_meeting::HideAndClose(badExperienceWindow_);
    badExperienceWindow_.reset();
    badExperienceModel_.reset();
}

void FeedbackDialogMgr::ShowFeedbackDialog(const FeedbackInformation& info) {
    leave_meeting::DropTasksOf(GetUniqueKey());
    leave_meeting::HideAndClose(feedbackWindow_);
    feedbackWindow_.reset();
    feedbackModel_.reset();

    feedbackModel_ = std::make_shared<FeedbackDialogModel>();
    feedbackModel_->info = info;
    feedbackModel_->closeCallback = [this] { CloseFeedbackDialog(); };
    // Captures its own copy of info, which outlives this call and is still there when the user
    // clicks.
    feedbackModel_->hadIssuesCallback = [this, info] { ShowBadExperience(info); };

    feedbackWindow_ = leave_meeting::CreateDialogWindow();
    if (!feedbackWindow_) return;
    feedbackWindow_->SetContent(FeedbackDialogView(feedbackModel_));
    feedbackWindow_->SetTitle(feedbackModel_->title.Get());
    feedbackWindow_->Show();
    feedbackWindow_->Center(hui::kCenterOnScreen);
    leave_meeting::PostOwnedTask(GetUniqueKey(), 0, 1, 0, [this] { AsyncMakeKey(); });
    countdown_ = kCountdownSeconds;
    // Thirty runs, the first after 1000 ms, take countdown_ from 30 to 0, so the dialog closes
    // after about 30 seconds.
    leave_meeting::PostOwnedTask(GetUniqueKey(), 1000, kCountdownSeconds, 1000, [this] { StartCountdown(); });
    leave_meeting::SendFeedbackDialogEvent(1, 1);
}

void FeedbackDialogMgr::AsyncMakeKey() { leave_meeting::MakeKeyWindow(feedbackWindow_); }

void FeedbackDialogMgr::AsyncBadExperienceMakeKey() { leave_meeting::MakeKeyWindow(badExperienceWindow_); }

void FeedbackDialogMgr::StartCountdown() {
    if (countdown_ < 1) return;
    --countdown_;
    if (countdown_ == 0) {
        // Also cancels this countdown's task key; the event follows the close, as it does after an
        // answer.
        CloseFeedbackDialog();
        leave_meeting::SendFeedbackDialogEvent(2, 2);
    }
}

void FeedbackDialogMgr::CloseFeedbackDialog() {
    leave_meeting::DropTasksOf(GetUniqueKey());
    leave_meeting::HideAndClose(feedbackWindow_);
}

bool FeedbackDialogMgr::IsFeedbackDialogVisible() { return leave_meeting::IsShown(feedbackWindow_); }

void FeedbackDialogMgr::BringFeedbackDialogToFront() { leave_meeting::MakeKeyWindow(feedbackWindow_); }

void FeedbackDialogMgr::ShowBadExperience(const FeedbackInformation& info) {
    float left = 0, top = 0;
    if (feedbackWindow_) {
        // Has to be read before the close below, which destroys the native window.
        const hui::Rect frame = feedbackWindow_->GetFrame();
        left = frame.left;
        top = frame.top;
    }
    CloseFeedbackDialog();
    leave_meeting::DropTasksOf(badExperienceTasks_.GetUniqueKey());
    leave_meeting::HideAndClose(badExperienceWindow_);
    badExperienceWindow_.reset();
    badExperienceModel_.reset();

    badExperienceModel_ = std::make_shared<BadExperienceModel>();
    badExperienceModel_->commentVisible.SetWithoutNotify(info.commentFlag != 0);
    badExperienceModel_->noticeVisible.SetWithoutNotify(!info.notice.IsEmpty());
    badExperienceModel_->noticeText.SetWithoutNotify(Vek::ToStd(info.notice));
    // Holds info by value and does not use the manager, unlike closeCallback.
    badExperienceModel_->submitCallback = [info](const BadExperienceAnswers& answers) {
        leave_meeting::SubmitBadExperience(info, answers);
    };
    badExperienceModel_->closeCallback = [this] { CloseBadExperience(); };

    badExperienceWindow_ = leave_meeting::CreateDialogWindow();
    if (!badExperienceWindow_) return;
    badExperienceWindow_->SetContent(BadExperienceDialogView(badExperienceModel_));
    badExperienceWindow_->SetTitle(badExperienceModel_->title.Get());
    badExperienceWindow_->Show();
    leave_meeting::PostOwnedTask(badExperienceTasks_.GetUniqueKey(), 0, 1, 0, [this] { AsyncBadExperienceMakeKey(); });
    // With a saved corner of 200, 100 and a new window 400 high, the bottom-left corner goes to
    // 200, 500. Without a saved position the window stays where it was first shown.
    if (left != 0 || top != 0) {
        // Where the feedback window's top-left corner was: the position
        // operation takes the bottom-left corner.
        const hui::Rect frame = badExperienceWindow_->GetFrame();
        badExperienceWindow_->SetBottomLeft(left, top + (frame.bottom - frame.top));
    }
}

void FeedbackDialogMgr::CloseBadExperience() { leave_meeting::HideAndClose(badExperienceWindow_); }

bool FeedbackDialogMgr::IsBadExperienceVisible() { return leave_meeting::IsShown(badExperienceWindow_); }
