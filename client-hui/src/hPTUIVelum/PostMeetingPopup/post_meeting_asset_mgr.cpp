/*
 * Runs the popup that follows a meeting, from storing the meeting's data to reporting how the
 * popup was dismissed. SetLeaveParam builds the data block, and the two show methods turn it into
 * model states and open the window. A button, the close icon or the countdown then ends the popup.
 * These endings share one pattern: report the action, apply the check box, hide the window, and
 * for the two buttons hand over to the sink. Init must run before the first show, and the sink
 * must be set before SetLeaveParam, because the sink completes the block.
 */
#include "hPTUIVelum/PostMeetingPopup/post_meeting_asset_mgr.h"

#include <algorithm>

#include "hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/hui_ipc_event_handler.h"
#include "hPTUIVelum/LeaveMeeting/leave_dialog_window.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace {

// Masks for MeetingItem::assetFlags. A value of 6 means summary and recording; 12 means a
// recording and one of the attachment bits.
constexpr std::uint64_t kSummaryBit = 2;
constexpr std::uint64_t kRecordingBit = 4;
constexpr std::uint64_t kAttachmentBits = 8 | 16 | 32;

struct ActionRecord {
    std::uint32_t event, kind, detail;
};

// Indexed by PostMeetingAssetMgr::Action, so the rows must keep the order of that enum. Action 4
// (kClose), for example, sends event 113, kind 2, detail 38.
constexpr ActionRecord kActionRecords[] = {
    {112, 2, 422},  // view recap
    {114, 2, 424},  // sign in
    {0, 2, 0},      // chat
    {0, 2, 0},      // sign up
    {113, 2, 38},   // close
    {0, 10, 38},    // countdown expired
};

// Called for kChat and kSignUp only; an action other than kSignUp gets the chat numbers. Without
// the telemetry interface or its channel the event is dropped silently.
void ReportTelemetry(int action) {
    auto* api = static_cast<ITelemetryBizAPI*>(hui::GetVekInterface(kTelemetryBizModuleId, kTelemetryBizInterfaceId));
    ITelemetryChannel* channel = api ? api->GetTelemetryChannel(3) : nullptr;
    if (!channel) return;
    TelemetryAttributes attributes;
    attributes.max_load_factor(1.0f);
    TelemetryEventRecord record;
    record.enabled = 1;
    record.immediate = 1;
    const bool signUp = action == PostMeetingAssetMgr::kSignUp;
    record.eventId = signUp ? 304 : 318;
    record.eventDetail = signUp ? 663 : 699;
    record.feature = 170;
    record.level = 1;
    record.source = 101;
    record.channel = 3;
    record.hasVersion = 1;
    record.version = 1;
    channel->ReportTelemetryEvent(attributes, record);
}

}  // namespace

// Queued tasks capture this, so they must be gone before the members are destroyed.
PostMeetingAssetMgr::~PostMeetingAssetMgr() { DropPendingTasks(); }

// The texts are copied once; a popup shown before Init would have empty titles and button labels.
// The countdown text is not kept here but loaded at each tick.
void PostMeetingAssetMgr::Init() {
    recapTitle_ = hResString::LoadResString("LN_RecapOfMT_988942");
    youEndedTitle_ = hResString::LoadResString("LN_MTAssets_Title_YouEndMeeting_800989");
    hostEndedTitle_ = hResString::LoadResString("LN_Alert_Title_HostEndMeeting_520873");
    youLeftTitle_ = hResString::LoadResString("You have left this meeting.");
    summaryText_ = hResString::LoadResString("LN_HaveSummary_988942");
    recordingText_ = hResString::LoadResString("LN_HaveRecording_988942");
    summaryAndRecordingText_ = hResString::LoadResString("LN_HaveSummary&Recording_988942");
    doNotShowAgainText_ = hResString::LoadResString("LN_Do_Not_Show_This_Again_722366");
    cleanUpText_ = hResString::LoadResString("LN_CleanUp_HalvoApp_272073");
    viewRecapButtonText_ = hResString::LoadResString("LN_ViewMTRecap_1067124");
    signInInvitation_ = hResString::LoadResString("LN_MTAssets_Content_SignIn_864555");
    chatButtonText_ = hResString::LoadResString("Chat");
    signInButtonText_ = hResString::LoadResString("Sign in");
    signUpButtonText_ = hResString::LoadResString("Sign Up");
}

void PostMeetingAssetMgr::DropPendingTasks() { leave_meeting::DropTasksOf(GetUniqueKey()); }

// Clearing the sink also switches the manager off: without one, ShowPanelImpl returns before it
// touches the window.
void PostMeetingAssetMgr::Uninit() {
    DropPendingTasks();
    if (model_.IsDialogVisible()) model_.CloseDialog();
    sink_ = nullptr;
}

void PostMeetingAssetMgr::SetLeaveParam(const ConfirmConfLeaveParam& param) {
    // Starts from a fresh block so that nothing of the previous meeting survives, including fields
    // only the sink fills.
    info_ = PostMeetingInfo();
    info_.isHost = (param.hostFlag1 | param.hostFlag2) != 0;
    info_.topic = Vek::ToStd(param.topic);
    info_.participantCount = param.participantCount;
    info_.meetingItem = param.meetingItem;
    // With 20 participants the first 8 are copied, while participantCount keeps the number the
    // host passed.
    const std::size_t n = std::min(kMaxParticipants, param.participants.size());
    info_.participants.assign(param.participants.begin(), param.participants.begin() + static_cast<std::ptrdiff_t>(n));
    // Comes last so that the sink sees the filled block and can complete or override it.
    if (sink_) sink_->FillPostMeetingInfo(param, &info_);
}

void PostMeetingAssetMgr::ShowPanel(int mode) {
    if (!HUIIPCEventHandler::Current() || IsFeedbackOrBadExperienceVisible()) return;
    // Set only once the checks have passed: a refused call must not change the flag under a popup
    // already open, since RefreshLoginState chooses the title by it.
    afterLeave_ = false;
    ShowPanelImpl(mode);
}

void PostMeetingAssetMgr::ShowPanelAfterLeave() {
    afterLeave_ = true;
    ShowPanelImpl(0);
}

void PostMeetingAssetMgr::ShowPanelImpl(int mode) {
    if (!sink_) return;
    DropPendingTasks();
    // The old popup goes before the signed-in check, so a call that shows nothing new still
    // removes it.
    if (model_.IsDialogVisible()) model_.CloseDialog();
    const bool signedIn = sink_->IsSignedIn();
    if (signedIn && !info_.showWhenSignedIn) return;
    mode_ = mode;
    countdown_ = kCountdownSeconds;
    model_.meetingItem = info_.meetingItem;
    // The states are filled before ShowDialog, which takes the window title from the model and
    // builds the view on it.
    FillPanelContent(signedIn);

    bool showBox = true;
    // After leaving, or for a host, the box offers not to show the popup again. Another
    // participant gets the clean-up text when mode is not 0, and no box when it is 0.
    if (afterLeave_ || info_.isHost) {
        model_.checkBox.label.SetWithoutNotify(doNotShowAgainText_);
    } else if (mode != 0) {
        model_.checkBox.label.SetWithoutNotify(cleanUpText_);
    } else {
        showBox = false;
    }
    model_.checkBox.hidden.SetWithoutNotify(!showBox);
    // A tick left from the previous popup would otherwise be applied to this one.
    model_.checkBox.status.SetWithoutNotify(hui::Checkbox::unchecked);

    // The model is a member of this manager, so the captured pointer stays valid for as long as
    // the model holds the handlers.
    model_.primaryButton.onClick = [this] { PrimaryAction(); };
    model_.secondaryButton.onClick = [this] { SecondaryAction(); };
    model_.closeHandler = [this] { CloseAction(); };
    model_.countdown.text.SetWithoutNotify(FormatCountdownText(kCountdownSeconds));
    model_.ShowDialog(nullptr);
    // The text already shows 15, so the first tick changes it to 14. Both tasks carry the
    // manager's key, which lets DropPendingTasks remove them together.
    leave_meeting::PostOwnedTask(GetUniqueKey(), 1000, kCountdownSeconds, 1000, [this] { StartCountdown(); });
    leave_meeting::PostOwnedTask(GetUniqueKey(), 0, 1, 0, [this] { AsyncMakeKey(); });
}

// Fills only what depends on the meeting and the sign-in state. Check box, countdown and handlers
// are left alone, so RefreshLoginState can call this on an open popup.
void PostMeetingAssetMgr::FillPanelContent(bool signedIn) {
    model_.signedIn.SetWithoutNotify(signedIn);
    const std::uint64_t flags = info_.meetingItem.assetFlags;
    if (signedIn) {
        const bool summary = flags & kSummaryBit, recording = flags & kRecordingBit;
        // Flags of 6 give the combined text, 4 the recording text, 2 the summary text. Attachments
        // alone (8, 16 or 32) leave it empty, and an empty text also rules out the recap title
        // below.
        const std::string assets = summary && recording ? summaryAndRecordingText_
                                   : recording           ? recordingText_
                                   : summary             ? summaryText_
                                                         : std::string();
        std::string title;
        if (afterLeave_) {
            title = assets.empty() ? youLeftTitle_ : recapTitle_;
        } else if (info_.isHost) {
            title = assets.empty() ? youEndedTitle_ : recapTitle_;
        } else {
            title = hostEndedTitle_;
        }
        model_.title.SetWithoutNotify(title);
        // Asset icons and the summary line are for the host. A participant who left can still get
        // the recap title, but without them.
        model_.attachmentsShown.SetWithoutNotify(info_.isHost && (flags & kAttachmentBits) != 0);
        model_.recordingShown.SetWithoutNotify(info_.isHost && recording);
        model_.summaryShown.SetWithoutNotify(info_.isHost && summary);
        model_.recurringShown.SetWithoutNotify(info_.recurring);
        model_.topic.SetWithoutNotify(info_.topic);
        model_.timeText.SetWithoutNotify(info_.timeText);
        model_.summaryLine.SetWithoutNotify(info_.isHost ? assets : std::string());
        model_.participantCount.SetWithoutNotify(info_.participantCount);
        model_.participants = info_.participants;
        // 1 also asks the messenger for avatars that have no local file yet.
        model_.UpdateAvatarInfo(1);
        model_.primaryButton.text.SetWithoutNotify(viewRecapButtonText_);
        model_.primaryButton.visible.SetWithoutNotify(true);
        model_.secondaryButton.text.SetWithoutNotify(chatButtonText_);
        model_.secondaryButton.icon.SetWithoutNotify("_VelumIcon_ChatSmallMeeting6");
        model_.secondaryButton.visible.SetWithoutNotify(sink_ && sink_->CanShowChat(&info_.meetingItem));
    } else {
        model_.title.SetWithoutNotify(afterLeave_ ? youLeftTitle_ : info_.isHost ? youEndedTitle_ : hostEndedTitle_);
        model_.signInInvitation.SetWithoutNotify(signInInvitation_);
        model_.primaryButton.text.SetWithoutNotify(signInButtonText_);
        model_.primaryButton.visible.SetWithoutNotify(true);
        model_.secondaryButton.text.SetWithoutNotify(signUpButtonText_);
        // Removes the chat icon, which the model's constructor and the signed-in branch put on
        // this button.
        model_.secondaryButton.icon.SetWithoutNotify("");
        model_.secondaryButton.visible.SetWithoutNotify(sink_ && sink_->CanShowSignUp());
    }
}

void PostMeetingAssetMgr::PrimaryAction() {
    // Stops the countdown first, so that it cannot expire and report a second action for the same
    // popup.
    DropPendingTasks();
    if (!sink_) {
        model_.HideDialog();
        return;
    }
    // Asked again at the click: the user may have signed in meanwhile.
    const bool signedIn = sink_->IsSignedIn();
    ReportPanelAction(signedIn ? kViewRecap : kSignIn);
    ApplyDoNotShowAgain();
    model_.HideDialog();
    if (signedIn) {
        // The sink is called last, when the popup is hidden and the check box has been applied.
        sink_->OnViewRecap(&info_.meetingItem);
    } else {
        sink_->OnSignIn();
    }
}

void PostMeetingAssetMgr::SecondaryAction() {
    DropPendingTasks();
    if (!sink_) {
        model_.HideDialog();
        return;
    }
    // The action follows the current state, not the label: a click on Sign Up after a sign-in
    // elsewhere opens the chat.
    const bool signedIn = sink_->IsSignedIn();
    ReportPanelAction(signedIn ? kChat : kSignUp);
    ApplyDoNotShowAgain();
    model_.HideDialog();
    if (signedIn) {
        sink_->OnChat(&info_.meetingItem);
    } else {
        sink_->OnSignUp();
    }
}

// Needs no sink check of its own: reporting does not use the sink, and ApplyDoNotShowAgain tests
// for it.
void PostMeetingAssetMgr::CloseAction() {
    DropPendingTasks();
    ReportPanelAction(kClose);
    ApplyDoNotShowAgain();
    model_.HideDialog();
}

void PostMeetingAssetMgr::StartCountdown() {
    // A tick that arrives after expiry does nothing. From 15, the first 14 calls show 14 down to 1
    // and the 15th ends the popup.
    if (countdown_ <= 0) return;
    --countdown_;
    if (countdown_ != 0) {
        model_.countdown.text.SetWithoutNotify(FormatCountdownText(countdown_));
        return;
    }
    ReportPanelAction(kCountdownExpired);
    ApplyDoNotShowAgain();
    model_.HideDialog();
}

void PostMeetingAssetMgr::AsyncMakeKey() { model_.MakeKey(); }

std::string PostMeetingAssetMgr::FormatCountdownText(int seconds) const {
    std::string text = hResString::LoadResString("LN_Meeting_End_Count_Down_329812");
    const auto at = text.find("%d");
    // Replaces the two characters of the first %d; other percent signs stay literal, and a text
    // without the placeholder is returned unchanged.
    if (at != std::string::npos) text.replace(at, 2, std::to_string(seconds));
    return text;
}

void PostMeetingAssetMgr::ApplyDoNotShowAgain() {
    // An unticked box sends nothing, so closing the popup never withdraws an earlier choice.
    if (!sink_ || model_.checkBox.status.Get() != hui::Checkbox::checked) return;
    if (mode_ < 1) {
        sink_->NotifyDoNotShowAgain();
    } else {
        sink_->NotifyCheckboxChecked();
    }
}

void PostMeetingAssetMgr::ReportPanelAction(int action) {
    // Keeps the index inside kActionRecords.
    if (action < kViewRecap || action > kCountdownExpired) return;
    const bool checked = model_.checkBox.status.Get() == hui::Checkbox::checked;
    if (IPTLeaveMeetingEventReceiver* receiver = GetModuleInterface25(GetPTAppModule22())) {
        LeaveDialogEventRecord record;
        record.event = kActionRecords[action].event;
        record.kind = kActionRecords[action].kind;
        record.detail = kActionRecords[action].detail;
        record.checked = checked ? 1 : 0;
        receiver->SendLeaveDialogEvent(&record);
    }
    // Sent even when there was no event receiver above.
    if (action == kChat || action == kSignUp) ReportTelemetry(action);
}

// Closing from the host's side: unlike CloseAction, it reports no action and ignores the check
// box.
void PostMeetingAssetMgr::CloseDialog() {
    DropPendingTasks();
    if (model_.IsDialogVisible()) model_.HideDialog();
}

bool PostMeetingAssetMgr::IsDialogVisible() { return model_.IsDialogVisible(); }

void PostMeetingAssetMgr::RefreshLoginState() {
    if (!sink_ || !model_.IsDialogVisible()) return;
    FillPanelContent(sink_->IsSignedIn());
}

void PostMeetingAssetMgr::OnAvatarDownloaded(const Vek::CStringT<char>& jid) {
    // Avatars belong to the signed-in card, so a download matters only while that card is on
    // screen.
    if (!model_.IsDialogVisible() || !sink_ || !sink_->IsSignedIn() || jid.IsEmpty()) return;
    const auto& requested = model_.requestedJids;
    if (std::find(requested.begin(), requested.end(), jid) == requested.end()) return;
    model_.UpdateAvatarInfo(0);
}
