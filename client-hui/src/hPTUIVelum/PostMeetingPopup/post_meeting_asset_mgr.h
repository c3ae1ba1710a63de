#pragma once
// The popup shown after a meeting ended (a recap card, or an invitation to
// sign in). The leave-meeting hub owns the manager; the host reaches it
// through the hub as IPostMeetingAssetMgr and installs its sink on it.
#include <cstdint>
#include <string>

#include <HalvoTask/halvo_task.h>
#include <host/pt_app.h>

#include "hPTUIVelum/PostMeetingPopup/post_meeting_popup_model.h"

class IPostMeetingAssetMgr {
public:
    virtual ~IPostMeetingAssetMgr() = default;
    // Loads the popup's texts.
    virtual void Init() = 0;
    // Drops pending tasks, releases a visible popup window and forgets the sink.
    virtual void Uninit() = 0;
    // Silent without the leave-meeting handler or while a feedback dialog is open.
    virtual void ShowPanel(int mode) = 0;
    // Shows regardless, with mode 0.
    virtual void ShowPanelAfterLeave() = 0;
    // Drops pending tasks and hides a visible popup; the window object remains.
    virtual void CloseDialog() = 0;
    virtual bool IsDialogVisible() = 0;
    // Re-reads the sign-in state into a visible popup.
    virtual void RefreshLoginState() = 0;
    // The host finished downloading the avatar of that JID.
    virtual void OnAvatarDownloaded(const Vek::CStringT<char>& jid) = 0;
    virtual void SetSink(IPostMeetingAssetSink* sink) = 0;
    // The ended meeting the next popup is about.
    virtual void SetLeaveParam(const ConfirmConfLeaveParam& param) = 0;
};

class PostMeetingAssetMgr : public IPostMeetingAssetMgr, public ISafeBaseUniKeyHelper<IPostMeetingAssetMgr> {
public:
    static constexpr int kCountdownSeconds = 15;
    static constexpr std::size_t kMaxParticipants = 8;

    // Actions as ReportPanelAction numbers them.
    enum Action : int { kViewRecap = 0, kSignIn = 1, kChat = 2, kSignUp = 3, kClose = 4, kCountdownExpired = 5 };

    PostMeetingAssetMgr() = default;
    ~PostMeetingAssetMgr() override;

    void Init() override;
    void Uninit() override;
    void ShowPanel(int mode) override;
    void ShowPanelAfterLeave() override;
    void CloseDialog() override;
    bool IsDialogVisible() override;
    void RefreshLoginState() override;
    void OnAvatarDownloaded(const Vek::CStringT<char>& jid) override;
    void SetSink(IPostMeetingAssetSink* sink) override { sink_ = sink; }
    void SetLeaveParam(const ConfirmConfLeaveParam& param) override;

    // For the host's view of the popup and for tests.
    CPostMeetingPopupModel& Model() { return model_; }
    const PostMeetingInfo& Info() const { return info_; }

private:
    void ShowPanelImpl(int mode);
    void FillPanelContent(bool signedIn);
    void ReportPanelAction(int action);
    void ApplyDoNotShowAgain();
    std::string FormatCountdownText(int seconds) const;
    void StartCountdown();
    void AsyncMakeKey();
    void DropPendingTasks();
    void PrimaryAction();
    void SecondaryAction();
    void CloseAction();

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
    // The show-when-signed-in flag travels in the block: only the host's
    // completion step sets it.
    PostMeetingInfo info_;
    std::int32_t mode_ = 0;
    bool afterLeave_ = false;
    std::int32_t countdown_ = 0;
    IPostMeetingAssetSink* sink_ = nullptr;
};
