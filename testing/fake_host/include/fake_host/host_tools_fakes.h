/*
 * Stands in for the host side of the host-tool pages: a test seeds the answers, the library reads
 * them through the interface getters, and what the library sets comes back as text in a log. The
 * two directions are not connected, so a recorded set leaves the seeded answer as it was. The
 * window logic at the end owns one fake of each kind and passes itself to them as the log, which
 * puts the texts of all pages into one sequence. The sub-page fakes that work by name share their
 * storage and text format through a common base; the others keep maps by number. Reads are not
 * recorded.
 */
#pragma once
// Fakes of the conference's host-tool logics. Answers are set per id (or per
// name for the sub-page logics); every set is recorded in order
// ("host-control set 2 = true", "participant set 14 = false", "turn all off
// 1", "share set viewers = 2", "captions set language = English"); a
// listener hears each one.
#include <map>
#include <string>
#include <utility>

#include <fake_host/pt_leave_fakes.h>
#include <host/host_tools.h>

namespace fake_host {

// Unset ids answer all zero.
class FakeHostControlLogic final : public ns_hv_conf_universal_ui::IUuiHostControlLogic {
public:
    // The log is borrowed, not owned, and is used without a null check, so it must be valid and
    // outlive this object.
    explicit FakeHostControlLogic(CallLog* log) : log_(log) {}
    // Seeds what GetHostControlOption answers from now on. Nothing is recorded, so a test can
    // prepare state without disturbing the log it compares.
    void SetOption(int id, ns_hv_conf_universal_ui::HostToolOptionState s) { options_[id] = s; }
    void SetEntry(int id, ns_hv_conf_universal_ui::HostToolEntryState s) { entries_[id] = s; }
    // operator[] adds a zero-valued entry for an id that was never seeded, which is how unset ids
    // get their answer without a separate lookup.
    ns_hv_conf_universal_ui::HostToolOptionState GetHostControlOption(int id) override { return options_[id]; }
    // Only records the request. A test that wants the library to read the new value back has to
    // seed it with SetOption, as a real host would answer after accepting the change.
    void SetHostControlOption(int id, bool value) override {
        // The inner parentheses are needed: + binds tighter than ?:, so without them the joined
        // string would become the condition. Id 2 with true gives "host-control set 2 = true".
        log_->Add("host-control set " + std::to_string(id) + " = " + (value ? "true" : "false"));
    }
    ns_hv_conf_universal_ui::HostToolEntryState GetHostControlEntry(int id) override { return entries_[id]; }

private:
    CallLog* log_;
    std::map<int, ns_hv_conf_universal_ui::HostToolOptionState> options_;
    // Kept apart from options_, so an entry and an option may use the same id without overwriting
    // each other.
    std::map<int, ns_hv_conf_universal_ui::HostToolEntryState> entries_;
};

// Works like the host-control fake but with its own maps and its own "participant" prefix, so the
// same id in both logics stays distinct in the answers and in the shared log.
class FakeParticipantLogic final : public ns_hv_conf_universal_ui::IUuiParticipantLogic {
public:
    explicit FakeParticipantLogic(CallLog* log) : log_(log) {}
    void SetOption(int id, ns_hv_conf_universal_ui::HostToolOptionState s) { options_[id] = s; }
    // Seeds the state of one turn-off-all kind. Calling TurnOffAll later does not change it, so
    // the state after the action has to be seeded again.
    void SetTurnOffAll(int kind, ns_hv_conf_universal_ui::HostToolEntryState s) { turnOff_[kind] = s; }
    ns_hv_conf_universal_ui::HostToolOptionState GetParticipantOption(int id) override { return options_[id]; }
    void SetParticipantOption(int id, bool value) override {
        log_->Add("participant set " + std::to_string(id) + " = " + (value ? "true" : "false"));
    }
    ns_hv_conf_universal_ui::HostToolEntryState GetTurnOffAllState(int kind) override { return turnOff_[kind]; }
    // Records the kind alone, since the action carries no value: kind 1 gives "turn all off 1".
    void TurnOffAll(int kind) override { log_->Add("turn all off " + std::to_string(kind)); }

private:
    CallLog* log_;
    std::map<int, ns_hv_conf_universal_ui::HostToolOptionState> options_;
    // Keyed by kind, not by option id, so kind 1 and option 1 are unrelated.
    std::map<int, ns_hv_conf_universal_ui::HostToolEntryState> turnOff_;
};

// Holds a single choice, so it needs no map; the seeded state is returned whole on each read.
class FakeBoLogic final : public ns_hv_conf_universal_ui::IUuiBoLogic {
public:
    explicit FakeBoLogic(CallLog* log) : log_(log) {}
    void SetJoinChoice(ns_hv_conf_universal_ui::HostToolChoiceState s) { choice_ = s; }
    ns_hv_conf_universal_ui::HostToolChoiceState GetBoJoinChoice() override { return choice_; }
    // The value is recorded as a plain number and is not checked against the seeded choice: 2
    // gives "breakout set join = 2".
    void SetBoJoinChoice(int value) override { log_->Add("breakout set join = " + std::to_string(value)); }

private:
    CallLog* log_;
    ns_hv_conf_universal_ui::HostToolChoiceState choice_;
};

// Answers of a sub-page logic kept by name ("viewers", "share", ...); unset
// names answer all zero. Sets are recorded as "<logic> set <name> = <value>".
class FakeHostToolAnswers {
public:
    // The logic's name becomes the first word of each recorded text, which tells apart pages that
    // use the same option name, such as "docs set share = true" and "whiteboard set share = true".
    FakeHostToolAnswers(CallLog* log, std::string logic) : log_(log), logic_(std::move(logic)) {}
    // The name must match, letter for letter, the one the derived class passes to Option. A
    // misspelt name is stored without complaint, and the getter goes on answering zero.
    void SetOption(const std::string& name, ns_hv_conf_universal_ui::HostToolOptionState s) { options_[name] = s; }
    void SetChoice(const std::string& name, ns_hv_conf_universal_ui::HostToolChoiceState s) { choices_[name] = s; }
    // One lock state serves the whole page, so it takes no name. It has an effect only where the
    // derived class has a getter that returns Lock().
    void SetLock(ns_hv_conf_universal_ui::HostToolLockState s) { lock_ = s; }

protected:
    // Not const because operator[] inserts a zero-valued entry for a name not seeded yet; Choice
    // does the same with its own map.
    ns_hv_conf_universal_ui::HostToolOptionState Option(const std::string& name) { return options_[name]; }
    ns_hv_conf_universal_ui::HostToolChoiceState Choice(const std::string& name) { return choices_[name]; }
    ns_hv_conf_universal_ui::HostToolLockState Lock() const { return lock_; }
    // The explicit std::string matters: a bare string literal converts to bool in preference to
    // std::string, so the call would pick this overload again and recurse without end.
    void Sent(const std::string& name, bool value) { Sent(name, std::string(value ? "true" : "false")); }
    // Needed beside the bool overload: without it an int choice would have no exact match, and the
    // number could be lost in a conversion to bool.
    void Sent(const std::string& name, int value) { Sent(name, std::to_string(value)); }
    // The other two overloads end here, so the text format is set in one place. Logic "share",
    // name "viewers" and value 2 give "share set viewers = 2".
    void Sent(const std::string& name, const std::string& value) { log_->Add(logic_ + " set " + name + " = " + value); }
    CallLog* Log() const { return log_; }

private:
    // Borrowed from the creator; it must outlive this object.
    CallLog* log_;
    std::string logic_;
    // Options and choices have separate maps, so a name seeded with SetOption is not found by
    // Choice, and the other way round.
    std::map<std::string, ns_hv_conf_universal_ui::HostToolOptionState> options_;
    std::map<std::string, ns_hv_conf_universal_ui::HostToolChoiceState> choices_;
    ns_hv_conf_universal_ui::HostToolLockState lock_;
};

// Choices "viewers", "count", "screen sharing", "override".
class FakeShareLogic final : public ns_hv_conf_universal_ui::IUuiShareLogic, public FakeHostToolAnswers {
public:
    // "share" is the prefix of the recorded texts, not an option name; the names are the ones
    // passed to Choice and Sent below.
    explicit FakeShareLogic(CallLog* log) : FakeHostToolAnswers(log, "share") {}
    ns_hv_conf_universal_ui::HostToolChoiceState GetViewSharedScreensChoice() override { return Choice("viewers"); }
    void SetViewSharedScreensChoice(int v) override { Sent("viewers", v); }
    ns_hv_conf_universal_ui::HostToolChoiceState GetShareCountChoice() override { return Choice("count"); }
    void SetShareCountChoice(int v) override { Sent("count", v); }
    ns_hv_conf_universal_ui::HostToolChoiceState GetScreenShareChoice() override { return Choice("screen sharing"); }
    void SetScreenShareChoice(int v) override { Sent("screen sharing", v); }
    ns_hv_conf_universal_ui::HostToolChoiceState GetShareOverrideChoice() override { return Choice("override"); }
    void SetShareOverrideChoice(int v) override { Sent("override", v); }
    // Answers what the test gave to SetLock; the choices above are returned as seeded whether the
    // page is locked or not.
    ns_hv_conf_universal_ui::HostToolLockState GetShareLockState() override { return Lock(); }
};

// Options "share", "facilitate"; choices "override", "initiate", "share existing".
class FakeWhiteboardLogic final : public ns_hv_conf_universal_ui::IUuiWhiteboardLogic, public FakeHostToolAnswers {
public:
    explicit FakeWhiteboardLogic(CallLog* log) : FakeHostToolAnswers(log, "whiteboard") {}
    ns_hv_conf_universal_ui::HostToolOptionState GetWhiteboardShareOption() override { return Option("share"); }
    // A bool goes to the bool overload of Sent and is recorded as "true" or "false", while the
    // choice setters below record numbers.
    void SetWhiteboardShareOption(bool v) override { Sent("share", v); }
    ns_hv_conf_universal_ui::HostToolOptionState GetWhiteboardFacilitateOption() override {
        return Option("facilitate");
    }
    void SetWhiteboardFacilitateOption(bool v) override { Sent("facilitate", v); }
    ns_hv_conf_universal_ui::HostToolChoiceState GetWhiteboardOverrideChoice() override { return Choice("override"); }
    void SetWhiteboardOverrideChoice(int v) override { Sent("override", v); }
    ns_hv_conf_universal_ui::HostToolChoiceState GetWhiteboardInitiateChoice() override { return Choice("initiate"); }
    void SetWhiteboardInitiateChoice(int v) override { Sent("initiate", v); }
    ns_hv_conf_universal_ui::HostToolChoiceState GetWhiteboardShareExistingChoice() override {
        return Choice("share existing");
    }
    void SetWhiteboardShareExistingChoice(int v) override { Sent("share existing", v); }
    ns_hv_conf_universal_ui::HostToolLockState GetWhiteboardLockState() override { return Lock(); }
};

// Option "share"; choices "override", "create".
class FakeDocsLogic final : public ns_hv_conf_universal_ui::IUuiDocsLogic, public FakeHostToolAnswers {
public:
    // Seeds made here do not reach the whiteboard fake, although both use the names "share" and
    // "override": each object has its own maps.
    explicit FakeDocsLogic(CallLog* log) : FakeHostToolAnswers(log, "docs") {}
    ns_hv_conf_universal_ui::HostToolOptionState GetDocsShareOption() override { return Option("share"); }
    void SetDocsShareOption(bool v) override { Sent("share", v); }
    ns_hv_conf_universal_ui::HostToolChoiceState GetDocsOverrideChoice() override { return Choice("override"); }
    void SetDocsOverrideChoice(int v) override { Sent("override", v); }
    ns_hv_conf_universal_ui::HostToolChoiceState GetDocsCreateChoice() override { return Choice("create"); }
    void SetDocsCreateChoice(int v) override { Sent("create", v); }
    ns_hv_conf_universal_ui::HostToolLockState GetDocsLockState() override { return Lock(); }
};

// Options "timers", "realtime"; choices "start collab", "override collab".
class FakeAppsLogic final : public ns_hv_conf_universal_ui::IUuiAppsLogic, public FakeHostToolAnswers {
public:
    // No getter in this class reads Lock(), so a state given to SetLock does not show through this
    // logic.
    explicit FakeAppsLogic(CallLog* log) : FakeHostToolAnswers(log, "apps") {}
    ns_hv_conf_universal_ui::HostToolOptionState GetAppsTimersOption() override { return Option("timers"); }
    void SetAppsTimersOption(bool v) override { Sent("timers", v); }
    ns_hv_conf_universal_ui::HostToolOptionState GetAppsRealtimeContentOption() override { return Option("realtime"); }
    void SetAppsRealtimeContentOption(bool v) override { Sent("realtime", v); }
    ns_hv_conf_universal_ui::HostToolChoiceState GetAppsStartCollabChoice() override {
        return Choice("start collab");
    }
    void SetAppsStartCollabChoice(int v) override { Sent("start collab", v); }
    ns_hv_conf_universal_ui::HostToolChoiceState GetAppsOverrideCollabChoice() override {
        return Choice("override collab");
    }
    void SetAppsOverrideCollabChoice(int v) override { Sent("override collab", v); }
};

// Records "captions set 2 = false", "captions set language = English", "captions action 3".
class FakeCaptionsLogic final : public ns_hv_conf_universal_ui::IUuiCaptionsLogic {
public:
    explicit FakeCaptionsLogic(CallLog* log) : log_(log) {}
    void SetOption(int id, ns_hv_conf_universal_ui::HostToolOptionState s) { options_[id] = s; }
    // Replaces the whole language state at once; a test that changes one part has to pass the
    // complete state again.
    void SetLanguages(ns_hv_conf_universal_ui::HostToolCaptionLanguages l) { languages_ = std::move(l); }
    // Availability is an int, as the interface returns it. A group that was never seeded answers
    // 0.
    void SetGroupAvailable(int group, int available) { groups_[group] = available; }
    void SetSpeakingLanguageMode(int mode) { speakingMode_ = mode; }

    ns_hv_conf_universal_ui::HostToolOptionState GetCaptionsOption(int id) override { return options_[id]; }
    void SetCaptionsOption(int id, bool value) override {
        log_->Add("captions set " + std::to_string(id) + " = " + (value ? "true" : "false"));
    }
    ns_hv_conf_universal_ui::HostToolCaptionLanguages GetCaptionLanguages() override { return languages_; }
    // Records the language's name only, so two languages with the same name look alike in the log.
    // The state returned by GetCaptionLanguages stays as seeded.
    void SetCaptionLanguage(const ns_hv_conf_universal_ui::HostToolCaptionLanguage& l) override {
        log_->Add("captions set language = " + l.name.str());
    }
    int IsCaptionsGroupAvailable(int group) override { return groups_[group]; }
    void TriggerCaptionAction(int action) override { log_->Add("captions action " + std::to_string(action)); }
    int IsSpeakingLanguageMode() override { return speakingMode_; }

private:
    CallLog* log_;
    std::map<int, ns_hv_conf_universal_ui::HostToolOptionState> options_;
    ns_hv_conf_universal_ui::HostToolCaptionLanguages languages_;
    std::map<int, int> groups_;
    int speakingMode_ = 0;
};

// Records "my notes set 27 = true", "my notes set audience = 2". Enabled by default.
class FakeMyNotesLogic final : public ns_hv_conf_universal_ui::IUuiMyNotesLogic {
public:
    explicit FakeMyNotesLogic(CallLog* log) : log_(log) {}
    void SetOption(int id, ns_hv_conf_universal_ui::HostToolOptionState s) { options_[id] = s; }
    void SetAudience(ns_hv_conf_universal_ui::HostToolChoiceState s) { audience_ = std::move(s); }
    // Changes only what IsMyNotesEnabled answers; options and audience are still returned as
    // seeded when it is 0.
    void SetEnabled(int enabled) { enabled_ = enabled; }

    ns_hv_conf_universal_ui::HostToolOptionState GetMyNotesOption(int id) override { return options_[id]; }
    void SetMyNotesOption(int id, bool value) override {
        log_->Add("my notes set " + std::to_string(id) + " = " + (value ? "true" : "false"));
    }
    ns_hv_conf_universal_ui::HostToolChoiceState GetNotesAudience() override { return audience_; }
    // Uses the word "audience" where the option setter puts an id, so the two kinds of set cannot
    // be confused in the log.
    void SetNotesAudience(int value) override { log_->Add("my notes set audience = " + std::to_string(value)); }
    int IsMyNotesEnabled() override { return enabled_; }

private:
    CallLog* log_;
    std::map<int, ns_hv_conf_universal_ui::HostToolOptionState> options_;
    ns_hv_conf_universal_ui::HostToolChoiceState audience_;
    int enabled_ = 1;
};

// Owns a fake of each logic; any logic can be removed (null).
class FakeHostToolWindowLogic final : public ns_hv_conf_universal_ui::IUuiHostToolWindowLogic, public CallLog {
public:
    // Returns the fake itself for seeding, not the pointer the library gets, so it still works
    // after the logic has been removed.
    FakeHostControlLogic& HostControl() { return hostControl_; }
    FakeParticipantLogic& Participant() { return participant_; }
    // Only the pointer handed to the library becomes null; the fake and its seeded answers live
    // on. There is no call to put it back, so a test that needs the logic again makes a new window
    // logic. The other Remove methods work the same way.
    void RemoveHostControlLogic() { hostControlPtr_ = nullptr; }
    void RemoveParticipantLogic() { participantPtr_ = nullptr; }
    FakeBoLogic& Breakout() { return breakout_; }
    void RemoveBoLogic() { breakoutPtr_ = nullptr; }
    // Read afresh on each call, so a removal shows at the next request, but a caller that kept the
    // earlier pointer still reaches the living fake.
    ns_hv_conf_universal_ui::IUuiBoLogic* GetBoLogic() override { return breakoutPtr_; }
    ns_hv_conf_universal_ui::IUuiHostControlLogic* GetHostControlLogic() override { return hostControlPtr_; }
    ns_hv_conf_universal_ui::IUuiParticipantLogic* GetParticipantLogic() override { return participantPtr_; }
    FakeShareLogic& Share() { return share_; }
    FakeWhiteboardLogic& Whiteboard() { return whiteboard_; }
    FakeDocsLogic& Docs() { return docs_; }
    FakeAppsLogic& Apps() { return apps_; }
    FakeCaptionsLogic& Captions() { return captions_; }
    FakeMyNotesLogic& MyNotes() { return myNotes_; }
    void RemoveShareLogic() { sharePtr_ = nullptr; }
    void RemoveWhiteboardLogic() { whiteboardPtr_ = nullptr; }
    void RemoveDocsLogic() { docsPtr_ = nullptr; }
    void RemoveAppsLogic() { appsPtr_ = nullptr; }
    void RemoveCaptionsLogic() { captionsPtr_ = nullptr; }
    void RemoveMyNotesLogic() { myNotesPtr_ = nullptr; }
    ns_hv_conf_universal_ui::IUuiShareLogic* GetShareLogic() override { return sharePtr_; }
    ns_hv_conf_universal_ui::IUuiWhiteboardLogic* GetWhiteboardLogic() override { return whiteboardPtr_; }
    ns_hv_conf_universal_ui::IUuiDocsLogic* GetDocsLogic() override { return docsPtr_; }
    ns_hv_conf_universal_ui::IUuiAppsLogic* GetAppsLogic() override { return appsPtr_; }
    ns_hv_conf_universal_ui::IUuiCaptionsLogic* GetCaptionsLogic() override { return captionsPtr_; }
    ns_hv_conf_universal_ui::IUuiMyNotesLogic* GetMyNotesLogic() override { return myNotesPtr_; }

private:
    // Passes this object as the log. The CallLog base is built before the members and destroyed
    // after them, so the fakes' borrowed pointer stays valid for their whole life.
    FakeHostControlLogic hostControl_{this};
    FakeParticipantLogic participant_{this};
    // This pointer and those below refer to members of this same object, and the fakes point back
    // to it as their log, so the object has to stay at one address.
    ns_hv_conf_universal_ui::IUuiHostControlLogic* hostControlPtr_ = &hostControl_;
    ns_hv_conf_universal_ui::IUuiParticipantLogic* participantPtr_ = &participant_;
    FakeBoLogic breakout_{this};
    ns_hv_conf_universal_ui::IUuiBoLogic* breakoutPtr_ = &breakout_;
    FakeShareLogic share_{this};
    FakeWhiteboardLogic whiteboard_{this};
    FakeDocsLogic docs_{this};
    FakeAppsLogic apps_{this};
    FakeCaptionsLogic captions_{this};
    FakeMyNotesLogic myNotes_{this};
    ns_hv_conf_universal_ui::IUuiShareLogic* sharePtr_ = &share_;
    ns_hv_conf_universal_ui::IUuiWhiteboardLogic* whiteboardPtr_ = &whiteboard_;
    ns_hv_conf_universal_ui::IUuiDocsLogic* docsPtr_ = &docs_;
    ns_hv_conf_universal_ui::IUuiAppsLogic* appsPtr_ = &apps_;
    ns_hv_conf_universal_ui::IUuiCaptionsLogic* captionsPtr_ = &captions_;
    ns_hv_conf_universal_ui::IUuiMyNotesLogic* myNotesPtr_ = &myNotes_;
};

}  // namespace fake_host
