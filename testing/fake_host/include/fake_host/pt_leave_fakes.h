#pragma once
// Fakes of the main application's leave-flow objects and of the modules the
// leave-meeting flow asks: the leave-flow object, the alerts' result sink,
// the account (module 4), updates (module 40), the active meeting and call
// service of module 29, and the event receiver of module 22. Each records
// every call it gets, in order, as a text ("CompleteLeave(0)"); a listener
// hears each call as it happens (the demo host prints them).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <host/pt_app.h>
#include <host/pt_leave_flow.h>

#include "fake_host/call_log.h"

namespace fake_host {

// Answers false (mode 0) to every question until a test sets an answer.
class FakeLeaveFlowSink final : public ILeaveFlowSink, public CallLog {
public:
    struct Answers {
        bool interceptEvent = false;
        bool followUpBlocked = false;
        bool interceptReason = false;
        bool hostFollowUp = false;
        bool wantsPostMeetingPanel = false;
        bool wantsChatPromotion = false;
        int panelMode = 0;
    };
    Answers& Answer() { return answers_; }

    bool InterceptLeaveEvent(int reason) override;
    bool IsLeaveFollowUpBlocked() override;
    bool InterceptLeaveReason(int reason) override;
    bool QueryHostFollowUp(int kind, int option) override;
    bool WantsPostMeetingPanel(const ConfirmConfLeaveParam& param) override;
    bool WantsChatPromotion() override;
    void ShowHostFollowUp(bool show) override;
    void OnLeaveFlowNotice() override;
    void OnLeaveReasonThree() override;
    void OnMeetingLeft() override;
    void OnChatPromotionShown() override;
    void CompleteLeave(std::uint64_t value) override;
    int GetPostMeetingPanelMode() override;

private:
    Answers answers_;
};

class FakePTAlertDialogSink final : public IPTAlertDialogSink, public CallLog {
public:
    void SetConnectedAppCount(std::int32_t count) { connectedApps_ = count; }
    std::int32_t GetConnectedAppCount(const PTAlertDialogModel& model) override;
    void OnAlertDialogResult(bool closeConnectedApps) override;
    void OnAutoEndAlertDialogResult(bool dontAutoEnd) override;

private:
    std::int32_t connectedApps_ = 0;
};

class FakePTAccountService final : public IPTAccountService {
public:
    void SetMyUserId(const std::string& id) { myUserId_ = id; }
    void SetFeatureSource(int source) { featureSource_ = source; }
    // Unset options answer the empty text.
    void SetStringOption(const std::string& name, const std::string& value) { options_[name] = value; }
    Vek::CStringT<char> GetMyUserId() override { return myUserId_; }
    int GetFeatureSource() override { return featureSource_; }
    Vek::CStringT<char> GetStringOption(const Vek::CStringT<char>& name) override;

private:
    std::string myUserId_;
    int featureSource_ = 0;
    std::map<std::string, std::string> options_;
};

class FakePTUpdateService final : public IPTUpdateService {
public:
    // Empty: no update is available.
    void SetUpdateVersion(const std::string& version) { version_ = version; }
    const char* GetUpdateVersion() override { return version_.c_str(); }

private:
    std::string version_;
};

class FakePTActiveMeetingItem final : public IPTActiveMeetingItem {
public:
    void SetWebinar(int v) { webinar_ = v; }
    void SetMeetingText(const std::string& t) { text_ = t; }
    void SetMeetingNumber(std::uint64_t n) { number_ = n; }
    void SetHostId(const std::string& id) { hostId_ = id; }
    int IsWebinar() override { return webinar_; }
    Vek::CStringT<char> GetMeetingText() override { return text_; }
    std::uint64_t GetMeetingNumber() override { return number_; }
    Vek::CStringT<char> GetHostId() override { return hostId_; }

private:
    int webinar_ = 0;
    std::string text_;
    std::uint64_t number_ = 0;
    std::string hostId_;
};

class FakePTCallService final : public IPTCallService {
public:
    void SetPostMeetingInfo(const PostMeetingInformation& info) { info_ = info; }
    // Values of the application context, by section and key.
    void SetAppContextValue(const std::string& section, const std::string& key, const std::string& value) {
        context_[{section, key}] = value;
    }
    PostMeetingInformation GetPostMeetingInfo(int kind) override;
    void QueryAppContextValue(const Vek::CStringT<char>& key, Vek::CStringT<char>& value,
                              const Vek::CStringT<char>& section) override;
    const std::vector<int>& PostMeetingInfoRequests() const { return infoRequests_; }

private:
    PostMeetingInformation info_;
    std::map<std::pair<std::string, std::string>, std::string> context_;
    std::vector<int> infoRequests_;
};

// Records each event record as "feedback {1, 1}" or
// "leave {event 112, kind 2, detail 422, checked 0}"; Leave() keeps the leave records whole.
class FakePTLeaveMeetingEventReceiver final : public IPTLeaveMeetingEventReceiver, public CallLog {
public:
    void SendFeedbackDialogEvent(FeedbackDialogEventRecord* record) override;
    void SendLeaveDialogEvent(LeaveDialogEventRecord* record) override;
    const std::vector<LeaveDialogEventRecord>& LeaveRecords() const { return leaveRecords_; }

private:
    std::vector<LeaveDialogEventRecord> leaveRecords_;
};

// One SendFeedback call as the host received it.
struct FeedbackSubmission {
    std::string text;
    int kind = 0;
    std::map<std::string, std::string> fields;
};

}  // namespace fake_host
