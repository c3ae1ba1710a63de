/*
 * Stands in for the services a post-meeting panel talks to: its sink, the messenger, chat storage
 * and telemetry. Calls are mostly noted as text through Add. Chat storage answers later: a query
 * or delete is queued with its callbacks, and the test then plays the storage's part by answering
 * the oldest one. The telemetry fake puts itself in the module registry for as long as it lives,
 * and serves as its own channel.
 */
#include <fake_host/pt_post_meeting_fakes.h>

namespace fake_host {

bool FakePostMeetingAssetSink::IsSignedIn() {
    Add("IsSignedIn");
    return answers_.signedIn;
}

bool FakePostMeetingAssetSink::CanShowSignUp() {
    Add("CanShowSignUp");
    return answers_.canShowSignUp;
}

bool FakePostMeetingAssetSink::CanShowChat(const MeetingItem* item) {
    // A null item is written as 0, so the entry reads the same as for an item without flags.
    Add("CanShowChat(" + std::to_string(item ? item->assetFlags : 0) + ")");
    return answers_.canShowChat;
}

void FakePostMeetingAssetSink::OnViewRecap(const MeetingItem* item) {
    Add("OnViewRecap(" + std::to_string(item ? item->assetFlags : 0) + ")");
}

void FakePostMeetingAssetSink::OnSignIn() { Add("OnSignIn"); }

void FakePostMeetingAssetSink::OnChat(const MeetingItem* item) {
    Add("OnChat(" + std::to_string(item ? item->assetFlags : 0) + ")");
}

void FakePostMeetingAssetSink::OnSignUp() { Add("OnSignUp"); }
void FakePostMeetingAssetSink::NotifyCheckboxChecked() { Add("NotifyCheckboxChecked"); }
void FakePostMeetingAssetSink::NotifyDoNotShowAgain() { Add("NotifyDoNotShowAgain"); }

void FakePostMeetingAssetSink::FillPostMeetingInfo(const ConfirmConfLeaveParam&, PostMeetingInfo* info) {
    Add("FillPostMeetingInfo");
    // The call is noted even for a null info, but lastFilled_ then keeps the previous fill.
    if (!info) return;
    info->recurring = answers_.recurring;
    info->timeText = answers_.timeText;
    info->showWhenSignedIn = answers_.showWhenSignedIn;
    // Copied after the three fields are set, so it also holds whatever the caller had in the other
    // fields.
    lastFilled_ = *info;
}

IPTBuddy* FakePTMessenger::GetBuddyByJid(const Vek::CStringT<char>& jid, int, int) {
    auto it = buddies_.find(Vek::ToStd(jid));
    // The map keeps ownership of the buddy; an unknown jid gives null.
    return it == buddies_.end() ? nullptr : it->second.get();
}

void FakePTMessenger::RequestBuddyAvatars(const std::vector<Vek::CStringT<char>>& jids, int) {
    std::string call = "RequestBuddyAvatars(";
    // The separator goes before each name but the first: a and b give "RequestBuddyAvatars(a, b)",
    // and an empty list gives "RequestBuddyAvatars()".
    for (std::size_t i = 0; i < jids.size(); ++i) call += (i ? ", " : "") + Vek::ToStd(jids[i]);
    Add(call + ")");
}

bool FakeChatStorageAPI::QueryChatStorage(const Vek::CStringT<char>&, Progress progress, Completion completion) {
    Add("QueryChatStorage()");
    // Nothing is called back here; true only says the request was taken, and AnswerQuery runs the
    // completion. The first member stays empty because a query names no sessions.
    queries_.push_back({{}, std::move(progress), std::move(completion)});
    return true;
}

bool FakeChatStorageAPI::DeleteChatStorage(const Records& sessions, const Vek::CStringT<char>&, Progress progress,
                                           Completion completion) {
    std::string call = "DeleteChatStorage(";
    for (std::size_t i = 0; i < sessions.size(); ++i) call += (i ? ", " : "") + Vek::ToStd(sessions[i].name);
    Add(call + ")");
    deletes_.push_back({sessions, std::move(progress), std::move(completion)});
    return true;
}

bool FakeChatStorageAPI::AnswerQuery(bool ok, Records records) {
    if (queries_.empty()) return false;
    // Taken out first: the completion may ask again.
    Request request = std::move(queries_.front());
    queries_.erase(queries_.begin());
    if (request.completion) request.completion(ok, std::move(records));
    return true;
}

bool FakeChatStorageAPI::ReportDeleteProgress(std::uint64_t done, std::uint64_t total) {
    if (deletes_.empty()) return false;
    // The request stays queued, so progress can be reported many times before FinishDelete. The
    // callback is copied because it may itself finish the delete, which erases the request that
    // holds the original.
    Progress progress = deletes_.front().progress;
    if (progress) progress(done, total);
    return true;
}

bool FakeChatStorageAPI::FinishDelete(bool ok) {
    if (deletes_.empty()) return false;
    // Moved out before the completion runs, as in AnswerQuery, so that a new delete started from
    // the completion joins a queue this one has left.
    Request request = std::move(deletes_.front());
    deletes_.erase(deletes_.begin());
    if (request.completion) request.completion(ok, {});
    return true;
}

FakeTelemetryBiz::FakeTelemetryBiz() : module_(std::make_shared<veklib_fake::Module>(kTelemetryBizModuleId)) {
    // The cast selects the ITelemetryBizAPI base; the object is an ITelemetryChannel as well, and
    // the two bases can have different addresses.
    module_->AddInterface(kTelemetryBizInterfaceId, static_cast<ITelemetryBizAPI*>(this));
    veklib_fake::Registry::AddModule(module_);
}

FakeTelemetryBiz::~FakeTelemetryBiz() {
    // Another module may have been registered under this id since; only the one made here is
    // removed.
    if (veklib_fake::Registry::FindModule(kTelemetryBizModuleId) == module_) {
        veklib_fake::Registry::RemoveModule(kTelemetryBizModuleId);
    }
}

ITelemetryChannel* FakeTelemetryBiz::GetTelemetryChannel(int channel) {
    // Noted even when no channel is given out.
    lastChannel_ = channel;
    return channelAvailable_ ? static_cast<ITelemetryChannel*>(this) : nullptr;
}

void FakeTelemetryBiz::ReportTelemetryEvent(TelemetryAttributes& attributes, const TelemetryEventRecord& record) {
    records_.push_back(record);
    // The number is that of the latest channel asked for, not of the pointer used: after asking
    // for 1 and then 2, a report through the first pointer is still written as channel 2.
    Add("channel " + std::to_string(lastChannel_) + ": " + std::to_string(record.eventId) + "/" +
        std::to_string(record.eventDetail) + " attributes=" + std::to_string(attributes.size()));
}

}  // namespace fake_host
