#pragma once
// The main window's meeting-ended alerts; one alert at a time, a new one
// replacing the current one. The leave-meeting hub owns the manager; the
// host reaches it through the hub as IPTAlertDialogMgr and installs its
// result sink on it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <HalvoTask/halvo_task.h>
#include <hUI/window.h>
#include <host/pt_leave_flow.h>

#include "hPTUIVelum/LeaveMeeting/pt_alert_dialog_view.h"

class IPTAlertDialogMgr {
public:
    virtual ~IPTAlertDialogMgr() = default;
    virtual void Init() = 0;
    // Drops pending tasks, closes the current alert silently, releases it and forgets the sink.
    virtual void Uninit() = 0;
    virtual void ShowConfEndedByHostDlg() = 0;
    virtual void ShowConfEndedByHostStartAnotherMeetingDlg() = 0;
    virtual void ShowConfEndedByAdminDlg() = 0;
    virtual void ShowConfEndedByNoneDlg() = 0;
    virtual void ShowConfEndedReprisaFinish() = 0;
    virtual void ShowConfExpelledByHostDlg() = 0;
    virtual void ShowConfExpelledByWebinarHostDlg() = 0;
    virtual void ShowConfEndedJBHTimeoutDlg() = 0;
    virtual void ShowAttendeesWebinarEndedByTimeoutDlg() = 0;
    virtual void ShowConfEndedReprisaTimeout() = 0;
    virtual void ShowConfEndedMoreThan1MeetingDlg(const std::string& meetingNumber) = 0;
    virtual void ShowConfEndedMoreThan1MeetingJBHDlg(const std::string& meetingNumber) = 0;
    virtual void ShowAutoAssignedToWaitingRoomDlg() = 0;
    virtual void ShowWithoutAttendeeMeetingDlg() = 0;
    virtual void ShowWithoutAttendeeWebinarDlg() = 0;
    virtual void ShowArchiveDisclaimerAlert(bool isHost, std::uint64_t archiveFlags) = 0;
    // Drops pending tasks and hides and closes the window; the view model
    // and the result callback stay.
    virtual void CloseDialog() = 0;
    virtual bool IsDialogVisible() = 0;
    // The host's result sink; not owned.
    virtual void SetSink(IPTAlertDialogSink* sink) = 0;
};

class PTAlertDialogMgr : public IPTAlertDialogMgr, public ISafeBaseUniKeyHelper<PTAlertDialogMgr> {
public:
    static constexpr std::uint32_t kEndedCountdownSeconds = 6;

    PTAlertDialogMgr() = default;
    ~PTAlertDialogMgr() override;

    void Init() override;
    void Uninit() override;
    void ShowConfEndedByHostDlg() override;
    void ShowConfEndedByHostStartAnotherMeetingDlg() override;
    void ShowConfEndedByAdminDlg() override;
    void ShowConfEndedByNoneDlg() override;
    void ShowConfEndedReprisaFinish() override;
    void ShowConfExpelledByHostDlg() override;
    void ShowConfExpelledByWebinarHostDlg() override;
    void ShowConfEndedJBHTimeoutDlg() override;
    void ShowAttendeesWebinarEndedByTimeoutDlg() override;
    void ShowConfEndedReprisaTimeout() override;
    void ShowConfEndedMoreThan1MeetingDlg(const std::string& meetingNumber) override;
    void ShowConfEndedMoreThan1MeetingJBHDlg(const std::string& meetingNumber) override;
    void ShowAutoAssignedToWaitingRoomDlg() override;
    void ShowWithoutAttendeeMeetingDlg() override;
    void ShowWithoutAttendeeWebinarDlg() override;
    void ShowArchiveDisclaimerAlert(bool isHost, std::uint64_t archiveFlags) override;
    void CloseDialog() override;
    bool IsDialogVisible() override;
    void SetSink(IPTAlertDialogSink* sink) override { sink_ = sink; }

    // The archived items sentence's parts for a flag word.
    static void DescribeArchive(std::uint64_t archiveFlags, std::string& itemsText, std::uint32_t& itemCount);

private:
    void ShowWithoutAttendeeDlgImpl(bool isMeeting);
    // An alert with the six-second countdown, the connected-apps query and the
    // alert result report.
    void ShowEndedAlert(std::uint32_t kind, bool countdown, const std::string& meetingNumber = std::string());
    void ShowDialog(const PTAlertDialogModel& model, std::function<void(bool)> onResult);
    void CloseSilently();
    void Confirm();
    void Dismiss();
    void AsyncMakeKey();
    void StartCountdown();
    void QueryConnectedApps(PTAlertDialogModel& model);
    std::function<void(bool)> ReportAlertResult();

    std::shared_ptr<hui::HUIWindow> window_;
    std::shared_ptr<PTAlertDialogViewModel> viewModel_;
    std::int32_t countdown_ = 0;
    std::function<void(bool)> onResult_;
    IPTAlertDialogSink* sink_ = nullptr;
};
