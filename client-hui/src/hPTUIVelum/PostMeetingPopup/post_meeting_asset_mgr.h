#pragma once
// The popup shown after a meeting ended (a recap card, or an invitation to
// sign in). The leave-meeting hub owns the manager; the host reaches it
// through the hub as IPostMeetingAssetMgr.
// Shell: SetLeaveParam, ShowPanel and ShowPanelAfterLeave only log until the
// popup's content and actions are built.
#include <string>

#include <host/pt_leave_flow.h>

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
    // The ended meeting the next popup is about.
    virtual void SetLeaveParam(const ConfirmConfLeaveParam& param) = 0;
    // Silent while a feedback dialog is open.
    virtual void ShowPanel(int mode) = 0;
    virtual void ShowPanelAfterLeave() = 0;
};

class PostMeetingAssetMgr : public IPostMeetingAssetMgr, public ISafeBaseUniKeyHelper<IPostMeetingAssetMgr> {
public:
    PostMeetingAssetMgr() = default;
    ~PostMeetingAssetMgr() override = default;

    void Init() override;
    void Uninit() override;
    void CloseDialog() override;
    bool IsDialogVisible() override;
    void SetLeaveParam(const ConfirmConfLeaveParam& param) override;
    void ShowPanel(int mode) override;
    void ShowPanelAfterLeave() override;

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
