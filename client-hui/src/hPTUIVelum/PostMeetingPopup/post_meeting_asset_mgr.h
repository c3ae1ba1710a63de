#pragma once
// Shell: loads the post-meeting popup's texts but shows no popup until the
// after-meeting dialogs are built; closing and the visibility query act on
// the model's window, which nothing opens yet. The leave-meeting hub owns the
// manager; the host reaches it through the hub as IPostMeetingAssetMgr.
#include <string>

#include <HalvoTask/halvo_task.h>

#include "hPTUIVelum/PostMeetingPopup/post_meeting_popup_model.h"

class IPostMeetingAssetMgr {
public:
    virtual ~IPostMeetingAssetMgr() = default;
    // Loads the popup's texts.
    virtual void Init() = 0;
    // Drops pending tasks and releases a visible popup window.
    virtual void Uninit() = 0;
    // Drops pending tasks and hides a visible popup; the window object remains.
    virtual void CloseDialog() = 0;
    virtual bool IsDialogVisible() = 0;
};

class PostMeetingAssetMgr : public IPostMeetingAssetMgr, public ISafeBaseUniKeyHelper<IPostMeetingAssetMgr> {
public:
    PostMeetingAssetMgr() = default;
    ~PostMeetingAssetMgr() override = default;

    void Init() override;
    void Uninit() override;
    void CloseDialog() override;
    bool IsDialogVisible() override;

private:
    void DropPendingTasks();

    CPostMeetingPopupModel model_;
    std::string recapTitle_;
    std::string youEndedTitle_;
    std::string hostEndedTitle_;
    std::string youLeftTitle_;
    std::string summaryText_;
    std::string recordingText_;
    std::string summaryAndRecordingText_;
    std::string doNotShowAgainText_;
    std::string cleanUpText_;
    std::string viewRecapButtonText_;
    std::string signInInvitation_;
    std::string chatButtonText_;
    std::string signInButtonText_;
    std::string signUpButtonText_;
};
