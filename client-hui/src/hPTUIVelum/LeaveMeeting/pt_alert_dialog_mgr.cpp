/*
 * Shows one alert at a time and reports its outcome to the host's sink. Each Show method fills a
 * PTAlertDialogModel and hands it to ShowDialog with a result callback, or with none when the host
 * needs no answer. ShowDialog discards the previous alert, builds model and window, and posts the
 * focus task and any countdown under the manager's key. The button and the last countdown tick
 * both end in Confirm, which reports the check box; the close icon ends in Dismiss, which reports
 * nothing.
 */
#include "hPTUIVelum/LeaveMeeting/pt_alert_dialog_mgr.h"

#include <vector>

#include "hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/hui_ipc_event_handler.h"
#include "hPTUIVelum/LeaveMeeting/leave_dialog_window.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"

namespace {

// The bit index must stay within 0 to 63, as a wider shift is undefined. For example, 0x28 has
// bits 3 and 5 set, so Bit(0x28, 3) is true and Bit(0x28, 4) is false.
bool Bit(std::uint64_t flags, int bit) { return (flags >> bit) & std::uint64_t{1}; }

}  // namespace

PTAlertDialogMgr::~PTAlertDialogMgr() { Uninit(); }

void PTAlertDialogMgr::Init() {}

void PTAlertDialogMgr::Uninit() {
    leave_meeting::DropTasksOf(GetUniqueKey());
    CloseSilently();
    window_.reset();
    viewModel_.reset();
    sink_ = nullptr;
}

// Ends the alert without an answer: the callback is cleared before the window closes, and a zero
// countdown makes a late tick return at once. Pending tasks are not dropped here; both callers do
// that first.
void PTAlertDialogMgr::CloseSilently() {
    countdown_ = 0;
    onResult_ = nullptr;
    leave_meeting::HideAndClose(window_);
}

// The sink is looked up when the result arrives, not when the callback is made, so a sink replaced
// or removed in the meantime is respected.
std::function<void(bool)> PTAlertDialogMgr::ReportAlertResult() {
    return [this](bool checked) {
        if (sink_) sink_->OnAlertDialogResult(checked);
    };
}

// The sink receives the model itself, so callers fill in the kind and the countdown before asking.
void PTAlertDialogMgr::QueryConnectedApps(PTAlertDialogModel& model) {
    if (sink_ && sink_->GetConnectedAppCount(model) > 0) {
        model.showCheckBox = true;
        model.checkBoxIsConnectedApps = true;
    }
}

void PTAlertDialogMgr::ShowEndedAlert(std::uint32_t kind, bool countdown, const std::string& meetingNumber) {
    PTAlertDialogModel model;
    model.kind = kind;
    model.meetingNumber = meetingNumber;
    model.hasCountdown = countdown;
    model.countdownSeconds = countdown ? kEndedCountdownSeconds : 0;
    QueryConnectedApps(model);
    ShowDialog(model, ReportAlertResult());
}

void PTAlertDialogMgr::ShowConfEndedByHostDlg() {
    if (HUIIPCEventHandler::Current() && IsFeedbackOrBadExperienceVisible()) {
        // The feedback dialog has the user's attention: the alert answers at once.
        if (sink_) sink_->OnAlertDialogResult(false);
        return;
    }
    ShowEndedAlert(kPTAlertEndedByHost, true);
}

void PTAlertDialogMgr::ShowConfEndedByHostStartAnotherMeetingDlg() {
    ShowEndedAlert(kPTAlertEndedByHostStartAnotherMeeting, true);
}
void PTAlertDialogMgr::ShowConfEndedByAdminDlg() { ShowEndedAlert(kPTAlertEndedByAdmin, true); }
void PTAlertDialogMgr::ShowConfEndedByNoneDlg() { ShowEndedAlert(kPTAlertEndedByNone, true); }
void PTAlertDialogMgr::ShowConfEndedReprisaFinish() { ShowEndedAlert(kPTAlertReprisaFinish, true); }
void PTAlertDialogMgr::ShowConfExpelledByHostDlg() { ShowEndedAlert(kPTAlertExpelledByHost, true); }
void PTAlertDialogMgr::ShowConfExpelledByWebinarHostDlg() { ShowEndedAlert(kPTAlertExpelledByWebinarHost, true); }

// Stricter than the ended-by-host alert: with no current event handler, or while feedback is
// visible, nothing is shown and the sink gets no result.
void PTAlertDialogMgr::ShowConfEndedJBHTimeoutDlg() {
    if (!HUIIPCEventHandler::Current() || IsFeedbackOrBadExperienceVisible()) return;
    ShowEndedAlert(kPTAlertJBHTimeout, true);
}

void PTAlertDialogMgr::ShowAttendeesWebinarEndedByTimeoutDlg() {
    ShowEndedAlert(kPTAlertAttendeesWebinarEndedByTimeout, true);
}
void PTAlertDialogMgr::ShowConfEndedReprisaTimeout() { ShowEndedAlert(kPTAlertReprisaTimeout, false); }

void PTAlertDialogMgr::ShowConfEndedMoreThan1MeetingDlg(const std::string& meetingNumber) {
    ShowEndedAlert(kPTAlertMoreThan1Meeting, false, meetingNumber);
}

void PTAlertDialogMgr::ShowConfEndedMoreThan1MeetingJBHDlg(const std::string& meetingNumber) {
    ShowEndedAlert(kPTAlertMoreThan1MeetingJBH, false, meetingNumber);
}

// Goes straight to ShowDialog, so connected apps are not queried and the end of the countdown only
// closes the window.
void PTAlertDialogMgr::ShowAutoAssignedToWaitingRoomDlg() {
    PTAlertDialogModel model;
    model.kind = kPTAlertAutoAssignedToWaitingRoom;
    model.hasCountdown = true;
    model.countdownSeconds = kEndedCountdownSeconds;
    ShowDialog(model, nullptr);
}

void PTAlertDialogMgr::ShowWithoutAttendeeMeetingDlg() { ShowWithoutAttendeeDlgImpl(true); }
void PTAlertDialogMgr::ShowWithoutAttendeeWebinarDlg() { ShowWithoutAttendeeDlgImpl(false); }

// The answer goes to the sink's auto-end method, not to the general alert result. The box starts
// ticked when the stored option is 1.
void PTAlertDialogMgr::ShowWithoutAttendeeDlgImpl(bool isMeeting) {
    PTAlertDialogModel model;
    model.kind = isMeeting ? kPTAlertWithoutAttendeeMeeting : kPTAlertWithoutAttendeeWebinar;
    model.showCheckBox = true;
    model.checkBoxChecked = GetInactiveMeetingAutoEndOption(nullptr) == 1;
    ShowDialog(model, [this](bool checked) {
        if (sink_) sink_->OnAutoEndAlertDialogResult(checked);
    });
}

// Audio is listed even when bit 0 is clear; the other items need bit 0. Chat is listed unless bit
// 5 is set. For 0x9 (bits 0 and 3) the items are video, audio and chat, so optional is 2, the
// "3And" template is used and itemCount is 3. For 0 the text is just the audio name and itemCount
// is 1.
void PTAlertDialogMgr::DescribeArchive(std::uint64_t flags, std::string& itemsText, std::uint32_t& itemCount) {
    const bool archived = Bit(flags, 0);
    std::vector<std::string> items;
    int optional = 0;
    if (archived && Bit(flags, 3)) {
        items.push_back(hResString::LoadResString("video"));
        ++optional;
    }
    items.push_back(hResString::LoadResString("audio"));
    if (archived && !Bit(flags, 5)) {
        items.push_back(hResString::LoadResString(Bit(flags, 1) ? "LN_Public_Chat_Archived_236359"
                                                                : "LN_Chat_Archived_236359"));
        ++optional;
    }
    if (archived && Bit(flags, 24)) {
        items.push_back(hResString::LoadResString("LN_Archive_Closed_Captions_715652"));
        ++optional;
    }
    if (archived && Bit(flags, 34)) {
        items.push_back(hResString::LoadResString("LN_Closed_Captions_Archived_262226"));
        ++optional;
    }
    // Indexed by the number of optional items, at most 4. Slot 0 is never loaded because audio
    // alone uses "%1". A fifth optional item would need another entry.
    static const char* const templates[] = {
        nullptr, "LN_Consolidated_Disclaimer_Archive_Opt_2And_1097292",
        "LN_Consolidated_Disclaimer_Archive_Opt_3And_1097292", "LN_Consolidated_Disclaimer_Archive_Opt_4And_1097292",
        "LN_Consolidated_Disclaimer_Archive_Opt_5And_1097292"};
    std::string text = optional == 0 ? std::string("%1") : hResString::LoadResString(templates[optional]);
    if (!text.empty()) {
        // Items fill %1, %2 and so on in the order they were pushed, so that order decides the
        // wording.
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string placeholder = "%" + std::to_string(i + 1);
            const auto at = text.find(placeholder);
            if (at != std::string::npos) text.replace(at, placeholder.size(), items[i]);
        }
    }
    itemsText = text;
    itemCount = static_cast<std::uint32_t>(optional) + 1;
}

void PTAlertDialogMgr::ShowArchiveDisclaimerAlert(bool isHost, std::uint64_t archiveFlags) {
    PTAlertDialogModel model;
    model.kind = kPTAlertArchiveDisclaimer;
    model.isHost = isHost;
    DescribeArchive(archiveFlags, model.archivedItemsText, model.archivedItemCount);
    ShowDialog(model, nullptr);
}

void PTAlertDialogMgr::ShowDialog(const PTAlertDialogModel& model, std::function<void(bool)> onResult) {
    leave_meeting::DropTasksOf(GetUniqueKey());
    CloseSilently();
    window_.reset();
    viewModel_.reset();
    // Stored only after CloseSilently, which would otherwise clear it.
    onResult_ = std::move(onResult);
    viewModel_ = std::make_shared<PTAlertDialogViewModel>(model);
    viewModel_->confirmHandler = [this] { Confirm(); };
    viewModel_->dismissHandler = [this] { Dismiss(); };
    window_ = leave_meeting::CreateDialogWindow();
    if (!window_) return;
    window_->SetContent(PTAlertDialogView(viewModel_));
    window_->SetTitle(viewModel_->title.Get());
    window_->Show();
    window_->Center(hui::kCenterOnScreen);
    leave_meeting::PostOwnedTask(GetUniqueKey(), 0, 1, 0, [this] { AsyncMakeKey(); });
    // With 6 seconds, the label starts at 6 and six ticks one second apart take countdown_ to 0,
    // where the last one confirms.
    if (model.hasCountdown) {
        countdown_ = static_cast<std::int32_t>(model.countdownSeconds);
        leave_meeting::PostOwnedTask(GetUniqueKey(), 1000, model.countdownSeconds, 1000, [this] { StartCountdown(); });
    }
}

void PTAlertDialogMgr::Confirm() {
    CloseDialog();
    // CloseDialog keeps the view model, so the box can still be read. It is read before the
    // callback, which may replace the model by showing another alert.
    const bool checked = viewModel_ && viewModel_->checkBoxStatus.Get() == hui::Checkbox::checked;
    if (onResult_) {
        // Cleared before the call: the host may show the next alert from its sink.
        auto report = std::move(onResult_);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        onResult_ = nullptr;
        report(checked);
    }
}

// The state of the check box is discarded along with the callback.
void PTAlertDialogMgr::Dismiss() {
    onResult_ = nullptr;
    CloseDialog();
}

void PTAlertDialogMgr::AsyncMakeKey() { leave_meeting::MakeKeyWindow(window_); }

// Handles a single tick, not the whole countdown.
void PTAlertDialogMgr::StartCountdown() {
    if (countdown_ < 1) return;
    --countdown_;
    if (viewModel_) viewModel_->ShowCountdown(countdown_);
    if (countdown_ == 0) Confirm();
}

// Dropping the tasks also stops a running countdown, so closing this way never confirms later.
void PTAlertDialogMgr::CloseDialog() {
    leave_meeting::DropTasksOf(GetUniqueKey());
    leave_meeting::HideAndClose(window_);
}

bool PTAlertDialogMgr::IsDialogVisible() { return leave_meeting::IsShown(window_); }
