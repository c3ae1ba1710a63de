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
    if (!info) return;
    info->recurring = answers_.recurring;
    info->timeText = answers_.timeText;
    info->showWhenSignedIn = answers_.showWhenSignedIn;
    lastFilled_ = *info;
}

IPTBuddy* FakePTMessenger::GetBuddyByJid(const Vek::CStringT<char>& jid, int, int) {
    auto it = buddies_.find(Vek::ToStd(jid));
    return it == buddies_.end() ? nullptr : it->second.get();
}

void FakePTMessenger::RequestBuddyAvatars(const std::vector<Vek::CStringT<char>>& jids, int) {
    std::string call = "RequestBuddyAvatars(";
    for (std::size_t i = 0; i < jids.size(); ++i) call += (i ? ", " : "") + Vek::ToStd(jids[i]);
    Add(call + ")");
}

FakeTelemetryBiz::FakeTelemetryBiz() : module_(std::make_shared<veklib_fake::Module>(kTelemetryBizModuleId)) {
    module_->AddInterface(kTelemetryBizInterfaceId, static_cast<ITelemetryBizAPI*>(this));
    veklib_fake::Registry::AddModule(module_);
}

FakeTelemetryBiz::~FakeTelemetryBiz() {
    if (veklib_fake::Registry::FindModule(kTelemetryBizModuleId) == module_) {
        veklib_fake::Registry::RemoveModule(kTelemetryBizModuleId);
    }
}

ITelemetryChannel* FakeTelemetryBiz::GetTelemetryChannel(int channel) {
    lastChannel_ = channel;
    return channelAvailable_ ? static_cast<ITelemetryChannel*>(this) : nullptr;
}

void FakeTelemetryBiz::ReportTelemetryEvent(TelemetryAttributes& attributes, const TelemetryEventRecord& record) {
    records_.push_back(record);
    Add("channel " + std::to_string(lastChannel_) + ": " + std::to_string(record.eventId) + "/" +
        std::to_string(record.eventDetail) + " attributes=" + std::to_string(attributes.size()));
}

}  // namespace fake_host
