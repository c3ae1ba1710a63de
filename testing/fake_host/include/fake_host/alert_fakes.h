#pragma once
// Fakes of the conference logics that hear the in-meeting alerts' answers.
// Each records every report, in order, as "Operation(args)".
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fake_host/host_calls.h>
#include <host/uui_conf_user_action.h>
#include <host/uui_deepfake.h>
#include <host/uui_features.h>

namespace fake_host {

class FakeReports {
public:
    const std::vector<std::string>& Reports() const { return reports_; }
    void ClearReports() { reports_.clear(); }
    // Also told of each report as it comes (the demo prints them).
    void SetListener(std::function<void(const std::string&)> fn) { listener_ = std::move(fn); }

protected:
    void Report(std::string entry) {
        HostCalls().Add(entry, this, static_cast<bool>(listener_));
        reports_.push_back(std::move(entry));
        if (listener_) listener_(reports_.back());
    }

private:
    std::vector<std::string> reports_;
    std::function<void(const std::string&)> listener_;
};

inline const char* Flag(bool b) { return b ? "true" : "false"; }

// The leave-session interface's automatic-end logic.
class FakeAutoEndMeetingAlertApi final : public ns_hv_conf_universal_ui::IUuiAutoEndMeetingAlertApi,
                                         public FakeReports {
public:
    void OnKeepMeetingActive(bool dontAutoEnd) override {
        Report(std::string("OnKeepMeetingActive(") + Flag(dontAutoEnd) + ")");
    }
    void OnEndMeeting(bool dontAutoEnd) override { Report(std::string("OnEndMeeting(") + Flag(dontAutoEnd) + ")"); }
};

// The user-action interface's removal logic; answers per node id as a test
// sets it. Reports name the key by its node id.
class FakeRemoveUserDialogLogic final : public ns_hv_conf_universal_ui::IUuiRemoveUserDialogLogic,
                                        public FakeReports {
public:
    struct Answer {
        std::string name;
        std::int32_t rejoinHint = 0;    // the answer to flag 6
        std::int32_t showReport = 0;
        std::int32_t reportChecked = 0;
    };
    std::map<std::uint32_t, Answer> answers;  // an unknown node answers the defaults

    std::int32_t GetUserFlag(const ns_hv_conf_universal_ui::UuiConfUserKey& key, int flagId) override {
        return flagId == ns_hv_conf_universal_ui::kRemoveUserFlagRejoinHint ? Of(key).rejoinHint : 0;
    }
    std::pair<std::int32_t, std::int32_t> GetReportCheckboxState(
        const ns_hv_conf_universal_ui::UuiConfUserKey& key) override {
        return {Of(key).showReport, Of(key).reportChecked};
    }
    Vek::CStringT<char> GetUserName(const ns_hv_conf_universal_ui::UuiConfUserKey& key) override {
        return Of(key).name;
    }
    void ConfirmRemove(const ns_hv_conf_universal_ui::UuiConfUserKey& key, bool report) override {
        Report("ConfirmRemove(" + std::to_string(key.nodeID) + ", " + Flag(report) + ")");
    }
    void CancelRemove(const ns_hv_conf_universal_ui::UuiConfUserKey& key) override {
        Report("CancelRemove(" + std::to_string(key.nodeID) + ")");
    }

private:
    Answer Of(const ns_hv_conf_universal_ui::UuiConfUserKey& key) const {
        auto it = answers.find(key.nodeID);
        return it == answers.end() ? Answer{} : it->second;
    }
};

// The archive interface's join-without-archive logic; its texts are what a
// test sets.
class FakeJoinWithoutArchiveLogic final : public ns_hv_conf_universal_ui::IUuiJoinWithoutArchiveDialogLogic,
                                          public FakeReports {
public:
    std::string title = "This meeting is being archived";
    std::string text = "Joining means your words are archived.";
    std::string joinText = "Join";

    Vek::CStringT<char> GetDialogTitle() override { return title; }
    Vek::CStringT<char> GetDialogText() override { return text; }
    Vek::CStringT<char> GetJoinButtonText() override { return joinText; }
    void OnJoinWithoutArchive() override { Report("OnJoinWithoutArchive()"); }
    void OnLeaveWithoutJoining() override { Report("OnLeaveWithoutJoining()"); }
};

// The host's receiver of the custom archive confirmation.
class FakeArchiveConfirmReceiver final : public ns_hv_conf_universal_ui::IArchiveCustomConfirmReceiver,
                                         public FakeReports {
public:
    void OnArchiveConfirmJoin(bool archive) override {
        Report(std::string("OnArchiveConfirmJoin(") + Flag(archive) + ")");
    }
    void OnArchiveConfirmLeave() override { Report("OnArchiveConfirmLeave()"); }
};

// The deepfake interface's risk-card logic; answers per user id as a test sets it.
class FakeRiskDetectedDialogLogic final : public ns_hv_conf_universal_ui::IUuiRiskDetectedDialogLogic,
                                          public FakeReports {
public:
    struct Answer {
        std::string name;
        std::string detail;
        std::int32_t status = 0;
        std::int32_t availability = 1;
    };
    std::map<std::uint32_t, Answer> answers;  // an unknown user answers the defaults

    Vek::CStringT<char> GetParticipantName(ns_hv_conf_universal_ui::ConfInstParam, std::uint32_t userId) override {
        return Of(userId).name;
    }
    Vek::CStringT<char> GetRiskDetail(ns_hv_conf_universal_ui::ConfInstParam, std::uint32_t userId) override {
        return Of(userId).detail;
    }
    std::int32_t GetRiskStatus(ns_hv_conf_universal_ui::ConfInstParam, std::uint32_t userId) override {
        return Of(userId).status;
    }
    std::int32_t GetDetailAvailability(ns_hv_conf_universal_ui::ConfInstParam, std::uint32_t userId) override {
        return Of(userId).availability;
    }
    void OnRiskDialogButton(ns_hv_conf_universal_ui::UuiDeepfakeDialogButtonType button,
                            ns_hv_conf_universal_ui::ConfInstParam conf, std::uint32_t userId) override {
        Report("OnRiskDialogButton(" + std::to_string(button) + ", {" + std::to_string(conf.instType) + ", " +
               std::to_string(conf.instId) + "}, " + std::to_string(userId) + ")");
    }

private:
    Answer Of(std::uint32_t userId) const {
        auto it = answers.find(userId);
        return it == answers.end() ? Answer{} : it->second;
    }
};

// The deepfake interface's dialog logics.
class FakeEnableDetectionConfirmLogic final : public ns_hv_conf_universal_ui::IUuiEnableDetectionConfirmLogic,
                                              public FakeReports {
public:
    void OnEnableDetectionConfirmed(bool dontAskAgain) override {
        Report(std::string("OnEnableDetectionConfirmed(") + Flag(dontAskAgain) + ")");
    }
    void OnEnableDetectionDeclined() override { Report("OnEnableDetectionDeclined()"); }
};

// Answers with the texts and decline kind a test sets (empty and 0 by default).
class FakeDetectionDisclaimerLogic final : public ns_hv_conf_universal_ui::IUuiDetectionDisclaimerLogic,
                                           public FakeReports {
public:
    std::string title;
    std::string text;
    std::int32_t declineKind = 0;

    Vek::CStringT<char> GetDisclaimerTitle() override { return title; }
    Vek::CStringT<char> GetDisclaimerText() override { return text; }
    std::int32_t GetDeclineKind() override { return declineKind; }
    void OnDisclaimerResult(int result) override { Report("OnDisclaimerResult(" + std::to_string(result) + ")"); }
};

class FakeDetectionExceptionLogic final : public ns_hv_conf_universal_ui::IUuiDetectionExceptionLogic,
                                          public FakeReports {
public:
    void OnDetectionExceptionAcknowledged(ns_hv_conf_universal_ui::ConfInstParam conf, std::uint32_t userId) override {
        Report("OnDetectionExceptionAcknowledged({" + std::to_string(conf.instType) + ", " +
               std::to_string(conf.instId) + "}, " + std::to_string(userId) + ")");
    }
};

}  // namespace fake_host
