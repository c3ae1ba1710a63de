#pragma once
// Fakes of the post-meeting popup's sink, the chat promotion's sink, the
// messenger and the telemetry business module. Each records every call in
// order as a text (fake_host::CallLog); a listener hears each call.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fake_host/pt_leave_fakes.h>
#include <host/pt_post_meeting.h>
#include <veklib/veklib_fake.h>

namespace fake_host {

// Answers signed in, chat and sign-up as a test sets; its completion step
// fills the block with what the test set (and may allow the signed-in popup).
class FakePostMeetingAssetSink final : public IPostMeetingAssetSink, public CallLog {
public:
    struct Answers {
        bool signedIn = true;
        bool canShowSignUp = true;
        bool canShowChat = true;
        bool showWhenSignedIn = true;
        bool recurring = false;
        std::string timeText = "10:00 - 10:45";
    };
    Answers& Answer() { return answers_; }
    // The block the last FillPostMeetingInfo received, as it left the host.
    const PostMeetingInfo& LastFilled() const { return lastFilled_; }

    bool IsSignedIn() override;
    bool CanShowSignUp() override;
    bool CanShowChat(const MeetingItem* item) override;
    void OnViewRecap(const MeetingItem* item) override;
    void OnSignIn() override;
    void OnChat(const MeetingItem* item) override;
    void OnSignUp() override;
    void NotifyCheckboxChecked() override;
    void NotifyDoNotShowAgain() override;
    void FillPostMeetingInfo(const ConfirmConfLeaveParam& param, PostMeetingInfo* info) override;

private:
    Answers answers_;
    PostMeetingInfo lastFilled_;
};

class FakePromoteChatDialogSink final : public IPromoteChatDialogSink, public CallLog {
public:
    void OnStartChat() override { Add("OnStartChat"); }
};

class FakePTBuddy final : public IPTBuddy {
public:
    explicit FakePTBuddy(std::string avatarPath) : path_(std::move(avatarPath)) {}
    int HasLocalAvatar() override { return path_.empty() ? 0 : 1; }
    Vek::CStringT<char> GetLocalAvatarPath() override { return path_; }

private:
    std::string path_;
};

// The messenger's store of local chats. Records each request
// ("QueryChatStorage()", "DeleteChatStorage(name, name)") and answers only
// when a test or the demo host says so, the oldest waiting request first:
// with records and ok true or false, with progress, or never.
class FakeChatStorageAPI final : public IChatStorageAPI, public CallLog {
public:
    using Records = std::vector<ns_halvo_messager::ChatSessionStorageData>;
    bool QueryChatStorage(const Vek::CStringT<char>& text, Progress progress, Completion completion) override;
    bool DeleteChatStorage(const Records& sessions, const Vek::CStringT<char>& text, Progress progress,
                           Completion completion) override;
    std::size_t PendingQueries() const { return queries_.size(); }
    std::size_t PendingDeletes() const { return deletes_.size(); }
    // The sessions of the oldest waiting delete (empty when none waits).
    Records WaitingDelete() const { return deletes_.empty() ? Records{} : deletes_.front().sessions; }
    // Each returns false when no request of its kind waits.
    bool AnswerQuery(bool ok, Records records);
    bool ReportDeleteProgress(std::uint64_t done, std::uint64_t total);
    bool FinishDelete(bool ok);

private:
    struct Request {
        Records sessions;
        Progress progress;
        Completion completion;
    };
    std::vector<Request> queries_;
    std::vector<Request> deletes_;
};

// Holds buddies by JID (an empty path: known, no local avatar) and records
// every avatar request ("RequestBuddyAvatars(a@x, b@x)").
class FakePTMessenger final : public IPTMessenger, public CallLog {
public:
    void SetJidDomain(const std::string& domain) { domain_ = domain; }
    void AddBuddy(const std::string& jid, const std::string& avatarPath) {
        buddies_[jid] = std::make_unique<FakePTBuddy>(avatarPath);
    }
    Vek::CStringT<char> GetJidDomain() override { return domain_; }
    IPTBuddy* GetBuddyByJid(const Vek::CStringT<char>& jid, int option1, int option2) override;
    void RequestBuddyAvatars(const std::vector<Vek::CStringT<char>>& jids, int option) override;
    // The chat flag (0 by default) and the chat options (present, window option 0).
    void SetChatFlag897(int v) { chatFlag_ = v; }
    void SetChatWindowOption(int v) { chatOptions_.option = v; }
    void SetChatOptions(IPTChatOptions* options) { chatOptionsPtr_ = options; }
    int QueryChatFlag897() override { return chatFlag_; }
    IPTChatOptions* GetChatOptions() override { return chatOptionsPtr_; }
    // The chat store (present until a test takes it away).
    FakeChatStorageAPI& ChatStorage() { return chatStorage_; }
    void SetChatStorageAvailable(bool available) { chatStorageAvailable_ = available; }
    IChatStorageAPI* GetChatStorageAPI() override { return chatStorageAvailable_ ? &chatStorage_ : nullptr; }

private:
    struct ChatOptions final : IPTChatOptions {
        int option = 0;
        int GetChatWindowOption() override { return option; }
    };
    int chatFlag_ = 0;
    ChatOptions chatOptions_;
    IPTChatOptions* chatOptionsPtr_ = &chatOptions_;
    FakeChatStorageAPI chatStorage_;
    bool chatStorageAvailable_ = true;
    std::string domain_ = "xmpp.example.com";
    std::map<std::string, std::unique_ptr<FakePTBuddy>> buddies_;
};

// Registers itself as module "com.halvous.module.telemetry.biz" while it
// lives; channel 3 exists unless a test removes it. Records each report as
// "channel 3: eventId/eventDetail attributes=N".
class FakeTelemetryBiz final : public ITelemetryBizAPI, public ITelemetryChannel, public CallLog {
public:
    FakeTelemetryBiz();
    ~FakeTelemetryBiz();
    FakeTelemetryBiz(const FakeTelemetryBiz&) = delete;
    FakeTelemetryBiz& operator=(const FakeTelemetryBiz&) = delete;

    void SetChannelAvailable(bool available) { channelAvailable_ = available; }
    const std::vector<TelemetryEventRecord>& Records() const { return records_; }
    ITelemetryChannel* GetTelemetryChannel(int channel) override;
    void ReportTelemetryEvent(TelemetryAttributes& attributes, const TelemetryEventRecord& record) override;

private:
    std::shared_ptr<veklib_fake::Module> module_;
    bool channelAvailable_ = true;
    int lastChannel_ = 0;
    std::vector<TelemetryEventRecord> records_;
};

}  // namespace fake_host
