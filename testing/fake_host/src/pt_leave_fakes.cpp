/*
 * Stands in for the host around leaving a meeting, so a test can steer the flow and read back what
 * it asked for. The sink and event receiver methods write their calls as lines of text through
 * Add, and those that must answer return a value held in the fake, whatever the arguments. The
 * account and call services keep no such text: they answer from stored values, and only the kinds
 * asked of GetPostMeetingInfo are noted.
 */
#include <fake_host/pt_leave_fakes.h>

#include <string>

namespace fake_host {

namespace {
// std::to_string would turn a bool into 1 or 0; this keeps entries readable, as in
// ShowHostFollowUp(true).
std::string BoolText(bool v) { return v ? "true" : "false"; }
}  // namespace

bool FakeLeaveFlowSink::InterceptLeaveEvent(int reason) {
    // The entry is written before the answer is given and does not hold it, so reason 3 gives
    // "InterceptLeaveEvent(3)" whether the call is intercepted or not.
    Add("InterceptLeaveEvent(" + std::to_string(reason) + ")");
    return answers_.interceptEvent;
}

bool FakeLeaveFlowSink::IsLeaveFollowUpBlocked() {
    Add("IsLeaveFollowUpBlocked");
    return answers_.followUpBlocked;
}

bool FakeLeaveFlowSink::InterceptLeaveReason(int reason) {
    Add("InterceptLeaveReason(" + std::to_string(reason) + ")");
    return answers_.interceptReason;
}

bool FakeLeaveFlowSink::QueryHostFollowUp(int kind, int option) {
    Add("QueryHostFollowUp(" + std::to_string(kind) + ", " + std::to_string(option) + ")");
    return answers_.hostFollowUp;
}

bool FakeLeaveFlowSink::WantsPostMeetingPanel(const ConfirmConfLeaveParam&) {
    Add("WantsPostMeetingPanel");
    return answers_.wantsPostMeetingPanel;
}

bool FakeLeaveFlowSink::WantsChatPromotion() {
    Add("WantsChatPromotion");
    return answers_.wantsChatPromotion;
}

void FakeLeaveFlowSink::ShowHostFollowUp(bool show) { Add("ShowHostFollowUp(" + BoolText(show) + ")"); }
void FakeLeaveFlowSink::OnLeaveFlowNotice() { Add("OnLeaveFlowNotice"); }
void FakeLeaveFlowSink::OnLeaveReasonThree() { Add("OnLeaveReasonThree"); }
void FakeLeaveFlowSink::OnMeetingLeft() { Add("OnMeetingLeft"); }
void FakeLeaveFlowSink::OnChatPromotionShown() { Add("OnChatPromotionShown"); }
void FakeLeaveFlowSink::CompleteLeave(std::uint64_t value) { Add("CompleteLeave(" + std::to_string(value) + ")"); }

int FakeLeaveFlowSink::GetPostMeetingPanelMode() {
    Add("GetPostMeetingPanelMode");
    return answers_.panelMode;
}

std::int32_t FakePTAlertDialogSink::GetConnectedAppCount(const PTAlertDialogModel& model) {
    Add("GetConnectedAppCount(" + std::to_string(model.kind) + ")");
    return connectedApps_;
}

void FakePTAlertDialogSink::OnAlertDialogResult(bool closeConnectedApps) {
    Add("OnAlertDialogResult(" + BoolText(closeConnectedApps) + ")");
}

void FakePTAlertDialogSink::OnAutoEndAlertDialogResult(bool dontAutoEnd) {
    Add("OnAutoEndAlertDialogResult(" + BoolText(dontAutoEnd) + ")");
}

Vek::CStringT<char> FakePTAccountService::GetStringOption(const Vek::CStringT<char>& name) {
    auto it = options_.find(Vek::ToStd(name));
    // An option that was not set reads as an empty string, the same as one stored with empty text.
    return it == options_.end() ? Vek::CStringT<char>() : Vek::FromStd(it->second);
}

PostMeetingInformation FakePTCallService::GetPostMeetingInfo(int kind) {
    // The kind is only noted; info_ is returned for every kind.
    infoRequests_.push_back(kind);
    return info_;
}

void FakePTCallService::QueryAppContextValue(const Vek::CStringT<char>& key, Vek::CStringT<char>& value,
                                             const Vek::CStringT<char>& section) {
    // The map is keyed by section first and key second, the reverse of the parameter order.
    auto it = context_.find({Vek::ToStd(section), Vek::ToStd(key)});
    // Without an entry, value keeps what the caller put in it, so a caller's default survives.
    if (it != context_.end()) value = Vek::FromStd(it->second);
}

void FakePTLeaveMeetingEventReceiver::SendFeedbackDialogEvent(FeedbackDialogEventRecord* record) {
    if (!record) {
        Add("feedback null");
        return;
    }
    Add("feedback {" + std::to_string(record->kind) + ", " + std::to_string(record->action) + "}");
}

void FakePTLeaveMeetingEventReceiver::SendLeaveDialogEvent(LeaveDialogEventRecord* record) {
    if (!record) {
        Add("leave null");
        return;
    }
    // A null record returns above without reaching this, so leaveRecords_ can hold fewer items
    // than there are "leave" entries.
    leaveRecords_.push_back(*record);
    // checked goes through std::to_string and not BoolText, so it prints as a number.
    Add("leave {event " + std::to_string(record->event) + ", kind " + std::to_string(record->kind) + ", detail " +
        std::to_string(record->detail) + ", checked " + std::to_string(record->checked) + "}");
}

}  // namespace fake_host
