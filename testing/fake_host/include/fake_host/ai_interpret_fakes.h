#pragma once
// Fakes of the universal UI's AI-interpretation interface and coachmark
// service. Answers are settable, every call is recorded in a CallLog
// ("SetListeningLanguage(t1/0, 2)"), and each sink operation can be raised on
// every registered sink with Raise(...). Included by fake_host/universal_ui_fakes.h.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fake_host/bva_fakes.h>
#include <fake_host/call_log.h>
#include <host/uui_ai_interpret.h>

namespace fake_host {

class FakeAiInterpretApi final : public ns_hv_conf_universal_ui::IUuiAiInterpretApi, public CallLog {
public:
    using Sink = ns_hv_conf_universal_ui::IAiInterpretationUniversalUiSink;
    using Inst = ns_hv_conf_universal_ui::ConfInstParam;

    ns_hv_conf_universal_ui::UniversalUiSinksOwner<Sink>& GetSinksOwner() override { return owner_; }
    bool IsRegistered(const Sink* sink) const { return owner_.HasSink(sink); }
    void Raise(const std::function<void(Sink&)>& f) { RaiseOnSinks<Sink>(owner_.Sinks(), f); }

    // What GetInterpretationInfo answers.
    ns_hv_conf_universal_ui::AiInterpretationInfo& Info() { return info_; }
    void SetInfo(const ns_hv_conf_universal_ui::AiInterpretationInfo& info) { info_ = info; }
    // The answer of a yes/no query by its operation's name ("IsTranslatorOnForMe",
    // "SubmitThumbsUp", "IsVoiceResourceReady", ...); unset answers are 0.
    void SetAnswer(const std::string& operation, int answer) { answers_[operation] = answer; }
    void SetVoiceEngine(const std::string& engine) { engine_ = engine; }

    int PrepareInfo(Inst inst) override {
        Record("PrepareInfo", inst);
        return 0;
    }
    ns_hv_conf_universal_ui::AiInterpretationInfo GetInterpretationInfo(Inst inst) override {
        Record("GetInterpretationInfo", inst);
        return info_;
    }
    void SetSpeakingLanguage(Inst inst, int index) override { Record("SetSpeakingLanguage", inst, index); }
    void SetListeningLanguage(Inst inst, int index) override { Record("SetListeningLanguage", inst, index); }
    void SetAudioBalance(Inst inst, float share) override { Record("SetAudioBalance", inst, share); }
    void SetVoiceStyle(Inst inst, int index) override { Record("SetVoiceStyle", inst, index); }
    void StopVoiceTranslator(Inst inst) override { Record("StopVoiceTranslator", inst); }
    void GetVoiceEngine(Inst inst, Vek::CStringT<char>& engine) override {
        Record("GetVoiceEngine", inst);
        engine = Vek::CStringT<char>(engine_);
    }
    void SetVoiceEngine(Inst inst, const Vek::CStringT<char>& engine) override {
        Record("SetVoiceEngine", inst, engine);
    }
    int IsTranslatorOnForMe(Inst) override { return Answer("IsTranslatorOnForMe"); }
    int IsTranslatorOnForOthers(Inst) override { return Answer("IsTranslatorOnForOthers"); }
    int IsVoiceResourceReady(Inst inst, int voiceId) override {
        Record("IsVoiceResourceReady", inst, voiceId);
        return Answer("IsVoiceResourceReady");
    }
    void StartTestVoice(Inst inst, int voiceId) override { Record("StartTestVoice", inst, voiceId); }
    void StopTestVoice(Inst inst) override { Record("StopTestVoice", inst); }
    void PauseTestVoice(Inst inst) override { Record("PauseTestVoice", inst); }
    void ResumeTestVoice(Inst inst) override { Record("ResumeTestVoice", inst); }
    int IsMyVoiceTranslationAvailable(Inst) override { return Answer("IsMyVoiceTranslationAvailable"); }
    int IsMyVoiceBeingTranslated(Inst) override { return Answer("IsMyVoiceBeingTranslated"); }
    int IsTranslatorOnForOthersSecondary(Inst) override { return Answer("IsTranslatorOnForOthersSecondary"); }
    void SetMyVoiceTargetLanguage(Inst inst, int index) override { Record("SetMyVoiceTargetLanguage", inst, index); }
    int IsLivePerformanceAudioOn(Inst) override { return Answer("IsLivePerformanceAudioOn"); }
    int SubmitThumbsUp(Inst inst) override {
        Record("SubmitThumbsUp", inst);
        return Answer("SubmitThumbsUp");
    }
    int SubmitThumbsDown(Inst inst) override {
        Record("SubmitThumbsDown", inst);
        return Answer("SubmitThumbsDown");
    }
    void NotifyPanelHidden(Inst inst) override { Record("NotifyPanelHidden", inst); }
    void ReportUserAction(int code) override { Record("ReportUserAction", code); }

private:
    int Answer(const std::string& operation) const {
        auto it = answers_.find(operation);
        return it == answers_.end() ? 0 : it->second;
    }

    ns_hv_conf_universal_ui::UniversalUiSinksOwner<Sink> owner_;
    ns_hv_conf_universal_ui::AiInterpretationInfo info_;
    std::map<std::string, int> answers_;
    std::string engine_;
};

// The coachmark service; its calls are recorded with the coachmark's key.
class FakeCoachmarkService final : public ns_hv_conf_universal_ui::IVekHpnsCoachmarkService, public CallLog {
public:
    using Coachmark = ns_hv_conf_universal_ui::VekHpnsCoachmark_s;
    void SetCoachmarks(std::vector<Coachmark> list) { list_ = std::move(list); }
    // One coachmark with that key, title and description.
    static Coachmark Make(const std::string& key, const std::string& title, const std::string& description) {
        Coachmark c;
        c.key = Vek::CStringT<char>(key);
        c.title = Vek::CStringT<char>(title);
        c.description = Vek::CStringT<char>(description);
        return c;
    }
    void GetCoachmarks(std::vector<Coachmark>& out) override { out = list_; }
    void OnCoachmarkShown(const Coachmark& c) override { Record("OnCoachmarkShown", c.key); }
    void CompleteCoachmark(const Coachmark& c) override { Record("CompleteCoachmark", c.key); }
    void CloseCoachmark(const Coachmark& c) override { Record("CloseCoachmark", c.key); }

private:
    std::vector<Coachmark> list_;
};

class FakeCoachmarkApi final : public ns_hv_conf_universal_ui::IUuiCoachmarkApi {
public:
    FakeCoachmarkService& Service() { return service_; }
    void RemoveService() { servicePtr_ = nullptr; }
    ns_hv_conf_universal_ui::IVekHpnsCoachmarkService* GetCoachmarkService() override { return servicePtr_; }

private:
    FakeCoachmarkService service_;
    ns_hv_conf_universal_ui::IVekHpnsCoachmarkService* servicePtr_ = &service_;
};

}  // namespace fake_host
