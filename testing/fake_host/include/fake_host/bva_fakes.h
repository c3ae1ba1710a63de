#pragma once
// Fakes of the assistant, voice-notes and transcript interfaces of the
// universal UI. Answers are settable, every call is recorded in a CallLog
// ("StartBva(t1/0, true, false, false)"; the instance prints as
// t<type>/<id>), and each sink operation can be raised on every registered
// sink with Raise(...). Included by fake_host/universal_ui_fakes.h.
#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include <fake_host/call_log.h>
#include <host/uui_bva.h>

namespace ns_hv_conf_universal_ui {
inline std::ostream& operator<<(std::ostream& os, const ConfInstParam& p) {
    return os << "t" << p.instType << "/" << p.instId;
}
}  // namespace ns_hv_conf_universal_ui

namespace fake_host {

// Calls f on a copy of the sink list, so a sink may remove itself.
template <class Sink, class Sinks>
void RaiseOnSinks(const Sinks& sinks, const std::function<void(Sink&)>& f) {
    std::vector<Sink*> copy(sinks.begin(), sinks.end());
    for (Sink* s : copy)
        if (s) f(*s);
}

class FakeBvaApi final : public ns_hv_conf_universal_ui::IBvaUniversalUiApi, public CallLog {
public:
    using Sink = ns_hv_conf_universal_ui::IBvaUniversalUiSink;
    using Inst = ns_hv_conf_universal_ui::ConfInstParam;

    ns_hv_conf_universal_ui::UniversalUiSinksOwner<Sink>& GetSinksOwner() override { return owner_; }
    bool IsRegistered(const Sink* sink) const { return owner_.HasSink(sink); }
    void Raise(const std::function<void(Sink&)>& f) { RaiseOnSinks<Sink>(owner_.Sinks(), f); }

    // The status GetBvaStatus answers; without one it answers false.
    void SetStatus(const ns_hv_conf_universal_ui::BvaStatusInfo& status) {
        status_ = status;
        hasStatus_ = true;
    }
    void ClearStatus() { hasStatus_ = false; }
    bool HasStatus() const { return hasStatus_; }
    ns_hv_conf_universal_ui::BvaStatusInfo& Status() { return status_; }
    void SetSummaryAvailable(bool v) { summaryAvailable_ = v; }
    void SetQuestionsAvailable(bool v) { questionsAvailable_ = v; }
    // What every operation returning int answers.
    void SetResult(int r) { result_ = r; }

    bool GetBvaStatus(Inst inst, ns_hv_conf_universal_ui::BvaStatusInfo& out) override {
        (void)inst;
        if (hasStatus_) out = status_;
        return hasStatus_;
    }
    // The my-notes header; without one GetMyNotesPrompt answers false.
    void SetMyNotesPrompt(const ns_hv_conf_universal_ui::BvaPromptInfo& p) {
        myNotesPrompt_ = p;
        hasMyNotesPrompt_ = true;
    }
    bool GetMyNotesPrompt(Inst, ns_hv_conf_universal_ui::BvaPromptInfo& out) override {
        if (hasMyNotesPrompt_) out = myNotesPrompt_;
        return hasMyNotesPrompt_;
    }
    // What GetBvaState answers (0 until set); the instance asked is recorded as the last one.
    void SetBvaState(int state) { bvaState_ = state; }
    Inst LastBvaStateInst() const { return bvaStateInst_; }
    int GetBvaState(Inst inst) override {
        bvaStateInst_ = inst;
        return bvaState_;
    }
    bool IsSummaryAvailable(Inst) override { return summaryAvailable_; }
    bool IsQuestionsAvailable(Inst) override { return questionsAvailable_; }
    int StartBva(Inst inst, bool q, bool s, bool t) override {
        Record("StartBva", inst, q, s, t);
        return result_;
    }
    int StopBva(Inst inst) override {
        Record("StopBva", inst);
        return result_;
    }
    void StopBvaFeatures(Inst inst, const std::vector<int>& features, int option) override {
        Record("StopBvaFeatures", inst, features, option);
    }
    int OpenBvaPanel(Inst inst) override {
        Record("OpenBvaPanel", inst);
        return result_;
    }
    int OpenBvaSettings(Inst inst) override {
        Record("OpenBvaSettings", inst);
        return result_;
    }
    int RequestHostToStartBva(Inst inst, const ns_hv_conf_universal_ui::BvaRequestFlags* f) override {
        if (f)
            Record("RequestHostToStartBva", inst, f->questions, f->summary, f->transcript);
        else
            Record("RequestHostToStartBva", inst, "null");
        return result_;
    }
    int RequestHostToStopBva(Inst inst) override {
        Record("RequestHostToStopBva", inst);
        return result_;
    }
    void ApproveStartRequest(Inst inst, const Vek::CStringT<char>& name, std::uint32_t id, std::uint8_t flag, bool q,
                             bool s, bool t) override {
        Record("ApproveStartRequest", inst, name, id, flag, q, s, t);
    }
    void DeclineStartRequest(Inst inst, const Vek::CStringT<char>& name, std::uint32_t id, int reason) override {
        Record("DeclineStartRequest", inst, name, id, reason);
    }
    void DeclineAllStartRequests(Inst inst, const Vek::CStringT<char>& name, std::uint32_t id, int reason) override {
        Record("DeclineAllStartRequests", inst, name, id, reason);
    }
    void RequestQuestionAccess(Inst inst) override { Record("RequestQuestionAccess", inst); }
    void GrantQuestionAccess(Inst inst, const Vek::CStringT<char>& name, std::uint32_t id,
                             std::uint32_t value) override {
        Record("GrantQuestionAccess", inst, name, id, value);
    }
    void DenyQuestionAccess(Inst inst, const Vek::CStringT<char>& name, std::uint32_t id) override {
        Record("DenyQuestionAccess", inst, name, id);
    }
    void DenyAllQuestionAccess(Inst inst, const Vek::CStringT<char>& name, std::uint32_t id) override {
        Record("DenyAllQuestionAccess", inst, name, id);
    }

private:
    ns_hv_conf_universal_ui::UniversalUiSinksOwner<Sink> owner_;
    ns_hv_conf_universal_ui::BvaStatusInfo status_;
    bool hasStatus_ = false;
    ns_hv_conf_universal_ui::BvaPromptInfo myNotesPrompt_;
    bool hasMyNotesPrompt_ = false;
    bool summaryAvailable_ = true;
    bool questionsAvailable_ = true;
    int result_ = 1;
    int bvaState_ = 0;
    Inst bvaStateInst_;
};

class FakeVoiceNotesApi final : public ns_hv_conf_universal_ui::IVoiceNotesMeetingProcessUi, public CallLog {
public:
    using Sink = ns_hv_conf_universal_ui::IVoiceNotesMeetingProcessUiSink;
    using Inst = ns_hv_conf_universal_ui::ConfInstParam;

    ns_hv_conf_universal_ui::UniversalUiSinksOwner<Sink>& GetSinksOwner() override { return owner_; }
    bool IsRegistered(const Sink* sink) const { return owner_.HasSink(sink); }
    std::size_t SinkCount() const { return owner_.Sinks().size(); }
    void Raise(const std::function<void(Sink&)>& f) { RaiseOnSinks<Sink>(owner_.Sinks(), f); }

    // Answers; unset options are hidden (all zero).
    void SetActive(bool v) { active_ = v; }
    void SetNeedsSignIn(bool v) { needsSignIn_ = v; }
    void SetAvailable(bool v) { available_ = v; }
    void SetOption(int option, ns_hv_conf_universal_ui::VoiceNotesOption o) { options_[option] = o; }
    void SetRequestState(ns_hv_conf_universal_ui::TranscriptRequestState r) { request_ = r; }

    bool IsMyNotesActive() override { return active_; }
    void StartTakingNotes(bool useTranscript) override { Record("StartTakingNotes", useTranscript); }
    ns_hv_conf_universal_ui::VoiceNotesOption GetMyNotesOption(int option) override {
        auto it = options_.find(option);
        return it == options_.end() ? ns_hv_conf_universal_ui::VoiceNotesOption{} : it->second;
    }
    void SetMyNotesOption(int option, bool value) override { Record("SetMyNotesOption", option, value); }
    bool NeedsSignIn() override { return needsSignIn_; }
    bool IsMyNotesAvailable() override { return available_; }
    ns_hv_conf_universal_ui::TranscriptRequestState GetTranscriptRequestState() override { return request_; }
    void OpenMyNotesSettings() override { Record("OpenMyNotesSettings"); }
    void OpenTranscriptSetting() override { Record("OpenTranscriptSetting"); }
    void RequestMyNotesTranscript() override { Record("RequestMyNotesTranscript"); }
    void AnswerTranscriptRequest(unsigned senderId, int answer) override {
        Record("AnswerTranscriptRequest", senderId, answer);
    }
    void OnMyNotesPanelShown(Inst inst) override { Record("OnMyNotesPanelShown", inst); }
    void ViewMyNotes(Inst inst) override { Record("ViewMyNotes", inst); }

private:
    ns_hv_conf_universal_ui::UniversalUiSinksOwner<Sink> owner_;
    bool active_ = false;
    bool needsSignIn_ = false;
    bool available_ = true;
    std::map<int, ns_hv_conf_universal_ui::VoiceNotesOption> options_;
    ns_hv_conf_universal_ui::TranscriptRequestState request_;
};

// "transcript" in the universal UI's journal.
class FakeTranscriptApi final
    : public FakeSinkApi<ns_hv_conf_universal_ui::ITranscriptUniversalUiApi,
                         ns_hv_conf_universal_ui::ITranscriptUniversalUiSink>,
      public CallLog {
public:
    using Inst = ns_hv_conf_universal_ui::ConfInstParam;
    explicit FakeTranscriptApi(UuiJournal* journal) : FakeSinkApi(journal, "transcript") {}
    void AddSink(Sink* sink) override { sinks_.Add(sink); }
    void RemoveSink(Sink* sink) override { sinks_.Remove(sink); }
    void Raise(const std::function<void(Sink&)>& f) { RaiseOnSinks<Sink>(sinks_.Sinks(), f); }

    void SetCanStop(bool v) { canStop_ = v; }
    // The status GetTranscriptStatus answers; without one it answers false.
    void SetStatus(const ns_hv_conf_universal_ui::TranscriptStatusInfo& s) {
        status_ = s;
        hasStatus_ = true;
    }
    void ClearStatus() { hasStatus_ = false; }
    void SetAskResult(int r) { askResult_ = r; }

    bool GetTranscriptStatus(Inst, ns_hv_conf_universal_ui::TranscriptStatusInfo& out) override {
        if (hasStatus_) out = status_;
        return hasStatus_;
    }
    int AskHostToStopTranscription(Inst inst) override {
        Record("AskHostToStopTranscription", inst);
        return askResult_;
    }
    void SetDependentFeatures(std::uint32_t flags) { dependent_ = flags; }

    bool CanStopTranscription(Inst) override { return canStop_; }
    void StopTranscription(Inst inst, bool onRequest, unsigned senderId, bool deleteAssets) override {
        Record("StopTranscription", inst, onRequest, senderId, deleteAssets);
    }
    void DeclineStopTranscriptionRequest(Inst inst, unsigned senderId) override {
        Record("DeclineStopTranscriptionRequest", inst, senderId);
    }
    std::uint32_t GetTranscriptionDependentFeatures(Inst) override { return dependent_; }
    void ReportUserAction(int code) override { Record("ReportUserAction", code); }
    void ReportUserActionValue(int code, const ns_hv_conf_universal_ui::TranscriptUserActionValue& v) override {
        Record("ReportUserActionValue", code, v.value, v.reserved);
    }
    void RequestStartTranscription(Inst inst) override { Record("RequestStartTranscription", inst); }
    void RespondStartTranscriptionRequest(Inst inst, bool approve, unsigned userId) override {
        Record("RespondStartTranscriptionRequest", inst, approve, userId);
    }
    void SaveTranscriptAs(Inst inst, const Vek::CStringT<char>& fileName, bool polish) override {
        Record("SaveTranscriptAs", inst, fileName, polish);
    }

private:
    ns_hv_conf_universal_ui::TranscriptStatusInfo status_;
    bool hasStatus_ = false;
    int askResult_ = 1;
    bool canStop_ = true;
    std::uint32_t dependent_ = 0;
};

}  // namespace fake_host
