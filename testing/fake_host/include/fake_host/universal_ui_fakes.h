/*
 * Gives code under test a universal-UI tree whose state a test can set and inspect. Calls travel
 * down from FakeUniversalUi through plain interface pointers, and notices travel up when a Raise,
 * Fire or Notify method walks the registered sinks. Most fakes exist twice over: as an owned
 * object that lives as long as its parent, and as a pointer the getter hands out, so cutting a
 * link changes the pointer and keeps the object's state. Sink traffic goes to one shared
 * UuiJournal, which preserves the order across areas, while other recorded calls go to the CallLog
 * of the fake concerned. Sinks are held as raw pointers and must be removed before they die.
 */
#pragma once
// Fakes of the universal-UI service. The host makes its FakeUniversalUi on
// host.UniversalUi(): it registers itself as module "com.halvous.module.HvConfUniversalUi"
// and comes with every chain connected (root -> meeting control -> settings
// window -> option store / sink registry / user actions / meeting info,
// root -> notes -> voice notes, and root -> each feature interface). Cut any
// step with the Remove...() or Set...(nullptr) setters, or Unregister() the
// module.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fake_host/call_log.h>
#include <fake_host/host_tools_fakes.h>
#include <fake_host/conf_user_action_fakes.h>
#include <fake_host/alert_fakes.h>
#include <fake_host/disclaimer_fakes.h>
#include <fake_host/language_fakes.h>
#include <fake_host/setting_window_fakes.h>
#include <host/universal_ui.h>
#include <veklib/veklib_fake.h>

namespace fake_host {

// Every sink added to or removed from a fake feature interface of one
// FakeUniversalUi, in call order, as "<area>.add" / "<area>.remove".
class UuiJournal {
public:
    // Takes the entry by value and moves it into the list, so a text built on the spot, such as
    // area_ + ".add", is not copied again.
    void Record(std::string entry) { entries_.push_back(std::move(entry)); }
    // This is the live list, not a snapshot: it grows with the next add or remove. Copy it first
    // when comparing the state before and after a step.
    const std::vector<std::string>& Entries() const { return entries_; }
    // The entries of one kind ("add" or "remove"), areas only, in order.
    std::vector<std::string> Areas(const std::string& kind) const;
    // Forgets the history only. The sinks stay registered and the AddCalls and RemoveCalls
    // counters keep running, so after a Clear the journal and the counters no longer agree.
    void Clear() { entries_.clear(); }

private:
    // Holds entries of every area in one sequence, which is what lets a test check order between
    // interfaces, for example "share.add" before "root.remove".
    std::vector<std::string> entries_;
};

// The sinks registered with one fake interface. A sink added twice is kept once.
template <class Sink>
class FakeSinkList {
public:
    // The journal is borrowed and must outlive the list. Null is allowed and means that adds and
    // removes are counted but not written down. The area becomes the prefix of each entry, so
    // "share" gives "share.add" and "share.remove".
    FakeSinkList(UuiJournal* journal, std::string area) : journal_(journal), area_(std::move(area)) {}
    // Counts and journals the call before looking at the pointer, so the log shows what the client
    // did rather than what took effect. Add(a), Add(a), Add(nullptr) leaves AddCalls() at 3 and
    // three ".add" entries, but just one sink in the list.
    void Add(Sink* sink) {
        ++addCalls_;
        if (journal_) journal_->Record(area_ + ".add");
        // Keeping null out here is what allows the raise methods to dereference each sink without
        // a check. Keeping duplicates out means that one notice reaches a sink once and that one
        // Remove is enough.
        if (sink && !IsRegistered(sink)) sinks_.push_back(sink);
    }
    // A removal of a sink that was never added is still counted and journaled, so an unbalanced
    // client shows up as a difference between the counters even though the list is unchanged.
    void Remove(Sink* sink) {
        ++removeCalls_;
        if (journal_) journal_->Record(area_ + ".remove");
        // std::remove moves the kept sinks forward in their old order and returns the new end, and
        // erase cuts off the rest. When the sink is not in the list both ends are equal and
        // nothing is erased.
        sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
    }
    // Compares addresses only and never calls the sink, so it may be asked about a sink that has
    // already been destroyed. Null answers false, because Add never stores it.
    bool IsRegistered(const Sink* sink) const {
        return std::find(sinks_.begin(), sinks_.end(), sink) != sinks_.end();
    }
    // Returns the live vector. A sink that adds or removes itself inside a callback would
    // invalidate iterators over it, so copy the vector before calling sinks in a loop, as the
    // raise methods below do.
    const std::vector<Sink*>& Sinks() const { return sinks_; }
    int AddCalls() const { return addCalls_; }
    int RemoveCalls() const { return removeCalls_; }

private:
    // Borrowed, may be null; both Add and Remove test it before use.
    UuiJournal* journal_;
    std::string area_;
    // In registration order, which is also the order of delivery. The pointers are not owned: a
    // sink that dies without being removed leaves a dangling entry that the next raise would call.
    std::vector<Sink*> sinks_;
    int addCalls_ = 0;
    int removeCalls_ = 0;
};

// A host feature interface whose only state is its list of sinks.
template <class Api, class SinkT>
class FakeSinkApi : public Api {
public:
    using Sink = SinkT;
    // Implements none of the interface's add and remove methods itself, because the interfaces
    // name them differently (AddSink, AddShareSink, AddArchiveSink). The derived fake overrides
    // its own pair and forwards both to sinks_; forwarding only one would leave the counters and
    // the journal unbalanced.
    FakeSinkApi(UuiJournal* journal, std::string area) : sinks_(journal, std::move(area)) {}
    const FakeSinkList<Sink>& SinkList() const { return sinks_; }
    bool IsRegistered(const Sink* sink) const { return sinks_.IsRegistered(sink); }

protected:
    // Protected so that derived fakes can change the list from their overrides, while tests get
    // the const view from SinkList() and cannot register a sink behind the journal's back.
    FakeSinkList<Sink> sinks_;
};

// The in-meeting settings option store. Theme and option writes are recorded
// as calls and stored.
class FakeMeetingSettingOptionApi final : public ns_hv_conf_universal_ui::IMeetingSettingOptionApi,
                                          public FakeSettingOptions {
public:
    using Sink = ns_hv_conf_universal_ui::IUuiMeetingColorModeSink;

    // Host value: 0 light, 1 dark, other follow the system. Does not notify.
    void SetMeetingColorMode(int hostColorMode) { colorMode_ = hostColorMode; }
    // Sets the mode, then tells every registered sink.
    void SetMeetingColorModeAndFire(int hostColorMode);
    // Tells every registered sink the current mode, in registration order.
    void FireColorModeChanged();
    // What RegisterMeetingColorModeSink answers (true by default).
    void SetRegisterResult(bool result) { registerResult_ = result; }
    // Registrations and removals are also recorded there as "colorMode.add" / ".remove".
    void SetJournal(UuiJournal* journal) { journal_ = journal; }

    // This fake keeps its own list instead of a FakeSinkList, since its registration answers a
    // bool and can be refused.
    const std::vector<Sink*>& RegisteredSinks() const { return sinks_; }
    bool IsRegistered(const Sink* sink) const;
    int ColorModeQueries() const { return colorModeQueries_; }
    int RegisterCalls() const { return registerCalls_; }
    int RemoveCalls() const { return removeCalls_; }

    int GetMeetingColorMode() override;
    // Records the sink once (a second registration of the same sink is ignored)
    // unless the register result is false.
    bool RegisterMeetingColorModeSink(Sink* sink) override;
    void RemoveMeetingColorModeSink(Sink* sink) override;

    void SetThemeBlockedByBackground(std::uint32_t blocked) { themeBlocked_ = blocked; }
    std::uint32_t IsThemeBlockedByBackground() override { return themeBlocked_; }
    // Sets the starting value without leaving a trace in the call log, so a recorded
    // "SetThemeIndex" always comes from a call to the interface method and not from the test's
    // setup.
    void SetStoredThemeIndex(int index) { themeIndex_ = index; }
    int GetThemeIndex() override { return themeIndex_; }
    // Recorded even when the index equals the stored one, so repeated writes by the client stay
    // visible. The record goes to the call log inherited through FakeSettingOptions, not to the
    // journal, which is for sink traffic. No sink is told.
    void SetThemeIndex(int index) override {
        Record("SetThemeIndex", index);
        themeIndex_ = index;
    }
    ns_hv_conf_universal_ui::SettingOptionState GetOption(int id) override { return ReadOption(id); }
    // Changes only the value field and keeps the visible and enabled fields as they were. On an id
    // never set, SetOption(5, true) starts from {1, 1, 0} and stores {1, 1, 1}. A disabled option
    // is written all the same; nothing here refuses it.
    void SetOption(int id, bool value) override { WriteOption(id, value); }

private:
    std::uint32_t themeBlocked_ = 0;
    int themeIndex_ = 0;
    int colorMode_ = 0;
    bool registerResult_ = true;
    // Null until SetJournal is called, unlike the FakeSinkApi fakes, which receive their journal
    // when they are constructed.
    UuiJournal* journal_ = nullptr;
    std::vector<Sink*> sinks_;
    int colorModeQueries_ = 0;
    int registerCalls_ = 0;
    int removeCalls_ = 0;
};

// Joins two kinds of link. The option store and the language logic live elsewhere and start null,
// so someone must connect them; the availability, chat and reaction logics are members and are
// connected from the start.
class FakeMeetingSettingWindowApi final : public ns_hv_conf_universal_ui::IMeetingSettingWindowApi {
public:
    // Borrowed, so the store must outlive this object or be cut with null first. The getter hands
    // out whatever was set last, and earlier callers keep the pointer they already have.
    void SetOptionApi(ns_hv_conf_universal_ui::IMeetingSettingOptionApi* api) { option_ = api; }
    ns_hv_conf_universal_ui::IMeetingSettingOptionApi* GetMeetingSettingOptionApi() override { return option_; }
    void SetLanguagePanelLogic(ns_hv_conf_universal_ui::ISettingLanguagePanelLogic* logic) { language_ = logic; }
    ns_hv_conf_universal_ui::ISettingLanguagePanelLogic* GetSettingLanguagePanelLogic() override { return language_; }

    // The settings panel's logics, owned here; null cuts one.
    FakeSettingPanelAvailability& Availability() { return availability_; }
    // Gives the owned fake even after SetChatLogic has cut or replaced the link, so a test can
    // prepare its options while the client sees none, then reconnect it with
    // SetChatLogic(&Chat()).
    FakeSettingChatPanelLogic& Chat() { return chat_; }
    FakeSettingReactionPanelLogic& Reactions() { return reactions_; }
    void SetAvailabilityLogic(ns_hv_conf_universal_ui::ISettingPanelAvailabilityLogic* p) { availabilityPtr_ = p; }
    void SetChatLogic(ns_hv_conf_universal_ui::ISettingChatPanelLogic* p) { chatPtr_ = p; }
    void SetReactionLogic(ns_hv_conf_universal_ui::ISettingReactionPanelLogic* p) { reactionsPtr_ = p; }
    // Answers the current link on every call and can be null, so a client has to check the result
    // each time it asks.
    ns_hv_conf_universal_ui::ISettingPanelAvailabilityLogic* GetPanelAvailabilityLogic() override {
        return availabilityPtr_;
    }
    ns_hv_conf_universal_ui::ISettingChatPanelLogic* GetSettingChatPanelLogic() override { return chatPtr_; }
    ns_hv_conf_universal_ui::ISettingReactionPanelLogic* GetReactionPanelLogic() override { return reactionsPtr_; }

private:
    FakeSettingPanelAvailability availability_;
    FakeSettingChatPanelLogic chat_;
    FakeSettingReactionPanelLogic reactions_;
    // These pointers refer to members of this same object. A memberwise copy would still point
    // into the source, so keep the object in place, as FakeUniversalUi does by holding it as a
    // member.
    ns_hv_conf_universal_ui::ISettingPanelAvailabilityLogic* availabilityPtr_ = &availability_;
    ns_hv_conf_universal_ui::ISettingChatPanelLogic* chatPtr_ = &chat_;
    ns_hv_conf_universal_ui::ISettingReactionPanelLogic* reactionsPtr_ = &reactions_;
    // Null by default: a window API built on its own has no option store and no language logic
    // until the setters run.
    ns_hv_conf_universal_ui::IMeetingSettingOptionApi* option_ = nullptr;
    ns_hv_conf_universal_ui::ISettingLanguagePanelLogic* language_ = nullptr;
};

// The meeting-control part's sink registry ("meetingControl").
class FakeMeetingControlLogic final
    : public FakeSinkApi<ns_hv_conf_universal_ui::IMeetingControlLogic,
                         ns_hv_conf_universal_ui::IMeetingControlUniversalUiSink> {
public:
    // The area name is part of what tests compare: it appears in the journal as
    // "meetingControl.add" and "meetingControl.remove", so renaming it changes their expected
    // entries.
    explicit FakeMeetingControlLogic(UuiJournal* journal) : FakeSinkApi(journal, "meetingControl") {}
    void AddMeetingControlSink(Sink* sink) override { sinks_.Add(sink); }
    void RemoveMeetingControlSink(Sink* sink) override { sinks_.Remove(sink); }
    // The host tools' logics; a test may remove them (null).
    FakeHostToolWindowLogic& HostTools() { return hostTools_; }
    // Affects only the getter. HostTools() still reaches the owned object, and
    // SetHostToolWindowLogic(&HostTools()) connects it again with its state kept.
    void SetHostToolWindowLogic(ns_hv_conf_universal_ui::IUuiHostToolWindowLogic* logic) { hostToolsPtr_ = logic; }
    ns_hv_conf_universal_ui::IUuiHostToolWindowLogic* GetHostToolWindowLogic() override { return hostToolsPtr_; }
    // Tells the host-tool window sink of every registered sink that a
    // host-control option changed.
    void RaiseHostControlOptionChanged(int optionId) {
        // Works on a copy because a handler may add or remove sinks. A sink added during the round
        // is first told in the next one, and a sink removed during the round is still called, so
        // it must not be destroyed until the round ends.
        const std::vector<Sink*> sinks = sinks_.Sinks();
        for (Sink* sink : sinks)
            if (ns_hv_conf_universal_ui::IUuiHostToolWindowSink* w = sink->GetHostToolWindowSink())
                w->OnHostControlOptionChanged(optionId);
    }
    // The settings panel's notifications, delivered to every registered sink
    // through its settings-window sink and that sink's panel getters.
    enum class LanguageNote { speaking, translated, translatedList, refresh, translationPrompt };
    // Passes two getters, the settings-window sink and then its display-panel sink. Null at either
    // step skips that sink quietly and the round goes on, so a notice that reaches nobody is not
    // an error here.
    void RaiseDisplayPanelChanged() {
        ForEachSettingWindowSink([](ns_hv_conf_universal_ui::IUuiSettingWindowSink& w) {
            if (auto* s = w.GetDisplayPanelSink()) s->OnDisplayPanelChanged();
        });
    }
    void RaiseChatPanelChanged() {
        ForEachSettingWindowSink([](ns_hv_conf_universal_ui::IUuiSettingWindowSink& w) {
            if (auto* s = w.GetChatPanelSink()) s->OnChatPanelChanged();
        });
    }
    void RaiseReactionPanelChanged() {
        ForEachSettingWindowSink([](ns_hv_conf_universal_ui::IUuiSettingWindowSink& w) {
            if (auto* s = w.GetReactionPanelSink()) s->OnReactionPanelChanged();
        });
    }
    // One entry point for the five language notices, all delivered to the same panel sink. The
    // note is captured by value, so every sink in the round receives the same one.
    void RaiseLanguage(LanguageNote note) {
        ForEachSettingWindowSink([note](ns_hv_conf_universal_ui::IUuiSettingWindowSink& w) {
            auto* s = w.GetLanguagePanelSink();
            // Leaves only the lambda for this sink; the loop in ForEachSettingWindowSink continues
            // with the next one.
            if (!s) return;
            // There is no default branch, so an enumerator added to LanguageNote without a case
            // here would be delivered to nobody. Extend both together.
            switch (note) {
                case LanguageNote::speaking: s->OnSpeakingLanguageDataChanged(); break;
                case LanguageNote::translated: s->OnTranslatedLanguageDataChanged(); break;
                case LanguageNote::translatedList: s->OnTranslatedLanguageListChanged(); break;
                case LanguageNote::refresh: s->OnLanguagePanelRefresh(); break;
                case LanguageNote::translationPrompt: s->OnTranslationPrompt(); break;
            }
        });
    }

private:
    // Shared walk of the settings-panel raise methods. The callback gets a reference, never null,
    // because sinks without a settings-window sink are filtered out first; it still has to check
    // the panel sink it fetches from there.
    template <class Fn>
    void ForEachSettingWindowSink(Fn fn) {
        // The same precaution as for the host-control notice: handlers may change sinks_ while the
        // copy is being walked.
        const std::vector<Sink*> sinks = sinks_.Sinks();
        for (Sink* sink : sinks)
            if (ns_hv_conf_universal_ui::IUuiSettingWindowSink* w = sink->GetSettingWindowSink()) fn(*w);
    }
    FakeHostToolWindowLogic hostTools_;
    // Declared after hostTools_, whose address it takes. It is the link the client sees, while the
    // object itself stays reachable for the test.
    ns_hv_conf_universal_ui::IUuiHostToolWindowLogic* hostToolsPtr_ = &hostTools_;
};

// The meeting-information records: empty until a test sets them; every
// read is recorded.
class FakeMeetingInfoDataApi : public ns_hv_conf_universal_ui::IMeetingInfoDataApi, public CallLog {
public:
    // A writable reference: the test edits the record in place, for example through Info(), and
    // the edit is neither recorded nor announced. To have clients notice it, raise the matching
    // notice on FakeMeetingInfoApi afterwards.
    ns_hv_conf_universal_ui::UuiMeetingInfo& Info() { return info_; }
    ns_hv_conf_universal_ui::UuiMeetingPasscodeInfo& Passcode() { return passcode_; }
    ns_hv_conf_universal_ui::UuiMeetingLinkInfo& Link() { return link_; }

    // Records first, then returns the record by value. A client that keeps the result does not see
    // later edits made through Info() and has to read again, which leaves a second record in the
    // call log.
    ns_hv_conf_universal_ui::UuiMeetingInfo GetMeetingInfo() override {
        Record("GetMeetingInfo");
        return info_;
    }
    ns_hv_conf_universal_ui::UuiMeetingPasscodeInfo GetMeetingPasscodeInfo() override {
        Record("GetMeetingPasscodeInfo");
        return passcode_;
    }
    ns_hv_conf_universal_ui::UuiMeetingLinkInfo GetMeetingLinkInfo(ns_hv_conf_universal_ui::ConfInstParam inst) override {
        // The instance type and id go into the record, so a test can check which meeting instance
        // was asked about. The answer does not depend on them: every instance gets the same link_.
        Record("GetMeetingLinkInfo", inst.instType, inst.instId);
        return link_;
    }

    ns_hv_conf_universal_ui::EncryptionStatusInfo& Encryption() { return encryption_; }
    ns_hv_conf_universal_ui::AuthenticationFlags& Authentication() { return authentication_; }
    ns_hv_conf_universal_ui::DataCenterInfo& DataCenter() { return dataCenter_; }
    ns_hv_conf_universal_ui::SecurityCodeInfo& SecurityCode() { return code_; }
    ns_hv_conf_universal_ui::UnencryptedExceptionsInfo& Unencrypted() { return unencrypted_; }
    ns_hv_conf_universal_ui::SecurityActionFlags& SecurityActions() { return actions_; }
    ns_hv_conf_universal_ui::DeepfakeDetectionInfo& Deepfake() { return deepfake_; }

    // The parameter is unnamed because it is neither used nor recorded. Two reads for different
    // instances return the same status and look alike in the call log; the other security reads
    // that take an instance behave the same way.
    ns_hv_conf_universal_ui::EncryptionStatusInfo GetEncryptionStatus(ns_hv_conf_universal_ui::ConfInstParam) override {
        Record("GetEncryptionStatus");
        return encryption_;
    }
    ns_hv_conf_universal_ui::AuthenticationFlags GetAuthenticationFlags() override {
        Record("GetAuthenticationFlags");
        return authentication_;
    }
    ns_hv_conf_universal_ui::DataCenterInfo GetDataCenterInfo() override {
        Record("GetDataCenterInfo");
        return dataCenter_;
    }
    ns_hv_conf_universal_ui::SecurityCodeInfo GetSecurityCode(ns_hv_conf_universal_ui::ConfInstParam) override {
        Record("GetSecurityCode");
        return code_;
    }
    ns_hv_conf_universal_ui::UnencryptedExceptionsInfo GetUnencryptedExceptions(
        ns_hv_conf_universal_ui::ConfInstParam) override {
        Record("GetUnencryptedExceptions");
        return unencrypted_;
    }
    ns_hv_conf_universal_ui::SecurityActionFlags GetSecurityActionFlags(ns_hv_conf_universal_ui::ConfInstParam) override {
        Record("GetSecurityActionFlags");
        return actions_;
    }
    ns_hv_conf_universal_ui::DeepfakeDetectionInfo GetDeepfakeDetectionInfo(
        ns_hv_conf_universal_ui::ConfInstParam) override {
        Record("GetDeepfakeDetectionInfo");
        return deepfake_;
    }
    // Only recorded. The authentication flags do not change and no sink is told, so a test that
    // wants to play the outcome must edit Authentication() and raise a notice itself.
    void Authenticate() override { Record("Authenticate"); }
    void OpenAuthenticationSetting() override { Record("OpenAuthenticationSetting"); }
    void ShowDeepfakeExceptions() override { Record("ShowDeepfakeExceptions"); }

private:
    ns_hv_conf_universal_ui::EncryptionStatusInfo encryption_;
    ns_hv_conf_universal_ui::AuthenticationFlags authentication_;
    ns_hv_conf_universal_ui::DataCenterInfo dataCenter_;
    ns_hv_conf_universal_ui::SecurityCodeInfo code_;
    ns_hv_conf_universal_ui::UnencryptedExceptionsInfo unencrypted_;
    ns_hv_conf_universal_ui::SecurityActionFlags actions_;
    ns_hv_conf_universal_ui::DeepfakeDetectionInfo deepfake_;
    ns_hv_conf_universal_ui::UuiMeetingInfo info_;
    ns_hv_conf_universal_ui::UuiMeetingPasscodeInfo passcode_;
    ns_hv_conf_universal_ui::UuiMeetingLinkInfo link_;
};

// "meetingInfo".
class FakeMeetingInfoApi final
    : public FakeSinkApi<ns_hv_conf_universal_ui::IMeetingInfoUniversalUiApi,
                         ns_hv_conf_universal_ui::IMeetingInfoUniversalUiSink> {
public:
    explicit FakeMeetingInfoApi(UuiJournal* journal) : FakeSinkApi(journal, "meetingInfo") {}
    void AddSink(Sink* sink) override { sinks_.Add(sink); }
    void RemoveSink(Sink* sink) override { sinks_.Remove(sink); }

    // Always the owned records, even while SetDataApi has cut or replaced the interface the client
    // gets.
    FakeMeetingInfoDataApi& Data() { return data_; }
    // Null cuts the data interface.
    void SetDataApi(ns_hv_conf_universal_ui::IMeetingInfoDataApi* api) { dataPtr_ = api; }
    ns_hv_conf_universal_ui::IMeetingInfoDataApi* GetMeetingInfoDataApi() override { return dataPtr_; }

    // Raises a notice at the panel sink of every registered sink, in
    // registration order.
    template <class Fn>
    void RaiseAtPanels(Fn&& fn) {
        // A copy, so that panels may unregister while being notified. The callable is invoked once
        // for each panel found and is deliberately never forwarded, since moving it on the first
        // call could leave nothing for the second.
        const std::vector<Sink*> sinks = sinks_.Sinks();
        for (Sink* sink : sinks)
            if (ns_hv_conf_universal_ui::IMeetingInfoPanelSink* panel = sink->GetMeetingInfoPanelSink()) fn(*panel);
    }
    // The notice carries no data; a panel has to read the records again to learn what changed. So
    // edit the record through Data() first and raise afterwards, otherwise the panel reads the old
    // values.
    void RaiseMeetingInfoChanged() { RaiseAtPanels([](auto& p) { p.OnMeetingInfoChanged(); }); }
    void RaisePoweredByChanged() { RaiseAtPanels([](auto& p) { p.OnPoweredByChanged(); }); }
    void RaiseEncryptionInfoChanged() { RaiseAtPanels([](auto& p) { p.OnEncryptionInfoChanged(); }); }
    void RaiseDataCenterInfoChanged() { RaiseAtPanels([](auto& p) { p.OnDataCenterInfoChanged(); }); }
    void RaiseSecurityActionsChanged() { RaiseAtPanels([](auto& p) { p.OnSecurityActionsChanged(); }); }
    void RaiseUnencryptedExceptionsChanged() { RaiseAtPanels([](auto& p) { p.OnUnencryptedExceptionsChanged(); }); }
    void RaiseSecurityCodeChanged() { RaiseAtPanels([](auto& p) { p.OnSecurityCodeChanged(); }); }
    // Differs from the notices above in that it asks the panel to close rather than reporting
    // changed data. It unregisters nothing: a sink stays in the list until the client removes it.
    void RaiseClosePanel() { RaiseAtPanels([](auto& p) { p.ClosePanel(); }); }

private:
    FakeMeetingInfoDataApi data_;
    // Starts at the owned records, so meeting information can be read without setup once this API
    // is connected to the meeting control.
    ns_hv_conf_universal_ui::IMeetingInfoDataApi* dataPtr_ = &data_;
};

// "confUserAction".
class FakeConfUserActionApi final
    : public FakeSinkApi<ns_hv_conf_universal_ui::IConfUserActionUniversalUiApi,
                         ns_hv_conf_universal_ui::IConfUserActionUniversalUiSink> {
public:
    explicit FakeConfUserActionApi(UuiJournal* journal) : FakeSinkApi(journal, "confUserAction") {}
    void AddConfUserActionSink(Sink* sink) override { sinks_.Add(sink); }
    void RemoveConfUserActionSink(Sink* sink) override { sinks_.Remove(sink); }

    // The dialog logics, connected until a setter cuts one (null).
    FakeMakeHostDialogLogic& MakeHostLogic() { return makeHost_; }
    // Remains usable after SetMakeCoHostLogic(nullptr), and passing its address to that setter
    // restores the link. The same pairing holds for the other dialog logics here.
    FakeMakeCoHostDialogLogic& MakeCoHostLogic() { return makeCoHost_; }
    FakeModifyCoHostDialogLogic& ModifyCoHostLogic() { return modifyCoHost_; }
    void SetMakeHostLogic(ns_hv_conf_universal_ui::IUuiMakeHostDialogLogic* p) { makeHostPtr_ = p; }
    void SetMakeCoHostLogic(ns_hv_conf_universal_ui::IUuiMakeCoHostDialogLogic* p) { makeCoHostPtr_ = p; }
    void SetModifyCoHostLogic(ns_hv_conf_universal_ui::IUuiModifyCoHostDialogLogic* p) { modifyCoHostPtr_ = p; }
    // Null once the link is cut, so a client can meet a user-action API that is present but lacks
    // a single dialog. The four links are independent of each other.
    ns_hv_conf_universal_ui::IUuiMakeHostDialogLogic* GetUuiMakeHostDialogLogic() override { return makeHostPtr_; }
    ns_hv_conf_universal_ui::IUuiMakeCoHostDialogLogic* GetUuiMakeCoHostDialogLogic() override {
        return makeCoHostPtr_;
    }
    ns_hv_conf_universal_ui::IUuiModifyCoHostDialogLogic* GetUuiModifyCoHostDialogLogic() override {
        return modifyCoHostPtr_;
    }
    FakeRemoveUserDialogLogic& RemoveLogic() { return remove_; }
    void SetRemoveLogic(ns_hv_conf_universal_ui::IUuiRemoveUserDialogLogic* p) { removePtr_ = p; }
    ns_hv_conf_universal_ui::IUuiRemoveUserDialogLogic* GetRemoveUserDialogLogic() override { return removePtr_; }

private:
    FakeMakeHostDialogLogic makeHost_;
    FakeMakeCoHostDialogLogic makeCoHost_;
    FakeModifyCoHostDialogLogic modifyCoHost_;
    // Each link takes the address of a member declared before it. Keep an added logic in the same
    // pattern, object first and pointer after, so that the dialogs are connected by default.
    ns_hv_conf_universal_ui::IUuiMakeHostDialogLogic* makeHostPtr_ = &makeHost_;
    ns_hv_conf_universal_ui::IUuiMakeCoHostDialogLogic* makeCoHostPtr_ = &makeCoHost_;
    ns_hv_conf_universal_ui::IUuiModifyCoHostDialogLogic* modifyCoHostPtr_ = &modifyCoHost_;
    FakeRemoveUserDialogLogic remove_;
    ns_hv_conf_universal_ui::IUuiRemoveUserDialogLogic* removePtr_ = &remove_;
};

// A pure switchboard that owns nothing and records nothing: four borrowed pointers, null until
// set, each answered by its getter. The objects behind them belong to someone else, in this header
// to FakeUniversalUi, and must outlive their use here.
class FakeMeetingControlApi final : public ns_hv_conf_universal_ui::IMeetingControlUniversalUiApi {
public:
    void SetSettingWindowApi(ns_hv_conf_universal_ui::IMeetingSettingWindowApi* api) { window_ = api; }
    void SetMeetingControlLogic(ns_hv_conf_universal_ui::IMeetingControlLogic* logic) { logic_ = logic; }
    void SetConfUserActionApi(ns_hv_conf_universal_ui::IConfUserActionUniversalUiApi* api) { userAction_ = api; }
    void SetMeetingInfoApi(ns_hv_conf_universal_ui::IMeetingInfoUniversalUiApi* api) { meetingInfo_ = api; }
    ns_hv_conf_universal_ui::IMeetingSettingWindowApi* GetMeetingSettingWindowApi() override { return window_; }
    ns_hv_conf_universal_ui::IMeetingControlLogic* GetMeetingControlLogic() override { return logic_; }
    ns_hv_conf_universal_ui::IConfUserActionUniversalUiApi* GetConfUserActionApi() override { return userAction_; }
    ns_hv_conf_universal_ui::IMeetingInfoUniversalUiApi* GetMeetingInfoUniversalUiApi() override {
        return meetingInfo_;
    }

private:
    ns_hv_conf_universal_ui::IMeetingSettingWindowApi* window_ = nullptr;
    ns_hv_conf_universal_ui::IMeetingControlLogic* logic_ = nullptr;
    ns_hv_conf_universal_ui::IConfUserActionUniversalUiApi* userAction_ = nullptr;
    ns_hv_conf_universal_ui::IMeetingInfoUniversalUiApi* meetingInfo_ = nullptr;
};

// "leaveSession".
class FakeLeaveSessionApi final
    : public FakeSinkApi<ns_hv_conf_universal_ui::ILeaveSessionUniversalUiApi,
                         ns_hv_conf_universal_ui::ILeaveSessionUniversalUiSink> {
public:
    explicit FakeLeaveSessionApi(UuiJournal* journal) : FakeSinkApi(journal, "leaveSession") {}
    void AddLeaveSessionSink(Sink* sink) override { sinks_.Add(sink); }
    void RemoveLeaveSessionSink(Sink* sink) override { sinks_.Remove(sink); }
    // The registered sink as the host sees it (null when none).
    Sink* FirstSink() const { return sinks_.Sinks().empty() ? nullptr : sinks_.Sinks().front(); }
    FakeAutoEndMeetingAlertApi& AutoEnd() { return autoEnd_; }
    // One way: no method sets the pointer again, so the getter answers null for the rest of this
    // object's life. AutoEnd() still reaches the owned fake.
    void RemoveAutoEnd() { autoEndPtr_ = nullptr; }
    ns_hv_conf_universal_ui::IUuiAutoEndMeetingAlertApi* GetAutoEndMeetingAlertApi() override { return autoEndPtr_; }

private:
    FakeAutoEndMeetingAlertApi autoEnd_;
    ns_hv_conf_universal_ui::IUuiAutoEndMeetingAlertApi* autoEndPtr_ = &autoEnd_;
};

// "archive".
class FakeArchiveApi final
    : public FakeSinkApi<ns_hv_conf_universal_ui::IArchiveUniversalUiApi,
                         ns_hv_conf_universal_ui::IUuiArchiveApiSink> {
public:
    explicit FakeArchiveApi(UuiJournal* journal) : FakeSinkApi(journal, "archive") {}
    void AddArchiveSink(Sink* sink) override { sinks_.Add(sink); }
    void RemoveArchiveSink(Sink* sink) override { sinks_.Remove(sink); }
    // The oldest sink still registered, not necessarily the first ever added: with a and b
    // registered it gives a, and after a is removed it gives b. Null when the list is empty.
    Sink* FirstSink() const { return sinks_.Sinks().empty() ? nullptr : sinks_.Sinks().front(); }
    FakeJoinWithoutArchiveLogic& JoinLogic() { return join_; }
    // Cuts the link only. The logic keeps its state and records, so RestoreJoinLogic brings back
    // the same object and not a fresh one.
    void RemoveJoinLogic() { joinPtr_ = nullptr; }
    void RestoreJoinLogic() { joinPtr_ = &join_; }
    ns_hv_conf_universal_ui::IUuiJoinWithoutArchiveDialogLogic* GetJoinWithoutArchiveDialogLogic() override {
        return joinPtr_;
    }

private:
    FakeJoinWithoutArchiveLogic join_;
    ns_hv_conf_universal_ui::IUuiJoinWithoutArchiveDialogLogic* joinPtr_ = &join_;
};

// "deepfake".
class FakeDeepfakeApi final
    : public FakeSinkApi<ns_hv_conf_universal_ui::IDeepfakeUniversalUiApi,
                         ns_hv_conf_universal_ui::IUuiDeepfakeApiSink> {
public:
    explicit FakeDeepfakeApi(UuiJournal* journal) : FakeSinkApi(journal, "deepfake") {}
    void AddDeepfakeSink(Sink* sink) override { sinks_.Add(sink); }
    void RemoveDeepfakeSink(Sink* sink) override { sinks_.Remove(sink); }
    Sink* FirstSink() const { return sinks_.Sinks().empty() ? nullptr : sinks_.Sinks().front(); }
    FakeRiskDetectedDialogLogic& RiskLogic() { return risk_; }
    FakeEnableDetectionConfirmLogic& EnableLogic() { return enable_; }
    FakeDetectionDisclaimerLogic& DisclaimerLogic() { return disclaimer_; }
    FakeDetectionExceptionLogic& ExceptionLogic() { return exception_; }
    // Cuts (false) or restores the four logics.
    void SetLogicsPresent(bool present) { logicsPresent_ = present; }
    // This getter and the three after it look at one shared flag, so the four logics are present
    // or absent together; a single one cannot be cut here. While present, each call returns the
    // address of the same member, with its state kept across a cut.
    ns_hv_conf_universal_ui::IUuiRiskDetectedDialogLogic* GetRiskDetectedDialogLogic() override {
        return logicsPresent_ ? &risk_ : nullptr;
    }
    ns_hv_conf_universal_ui::IUuiEnableDetectionConfirmLogic* GetEnableDetectionConfirmLogic() override {
        return logicsPresent_ ? &enable_ : nullptr;
    }
    ns_hv_conf_universal_ui::IUuiDetectionDisclaimerLogic* GetDetectionDisclaimerLogic() override {
        return logicsPresent_ ? &disclaimer_ : nullptr;
    }
    ns_hv_conf_universal_ui::IUuiDetectionExceptionLogic* GetDetectionExceptionLogic() override {
        return logicsPresent_ ? &exception_ : nullptr;
    }

private:
    FakeRiskDetectedDialogLogic risk_;
    FakeEnableDetectionConfirmLogic enable_;
    FakeDetectionDisclaimerLogic disclaimer_;
    FakeDetectionExceptionLogic exception_;
    bool logicsPresent_ = true;
};

// "disclaimer".
class FakeDisclaimerApi final
    : public FakeSinkApi<ns_hv_conf_universal_ui::IDisclaimerUniversalUiApi,
                         ns_hv_conf_universal_ui::IUuiDisclaimerApiSink> {
public:
    explicit FakeDisclaimerApi(UuiJournal* journal) : FakeSinkApi(journal, "disclaimer") {}
    void AddDisclaimerSink(Sink* sink) override { sinks_.Add(sink); }
    void RemoveDisclaimerSink(Sink* sink) override { sinks_.Remove(sink); }
    Sink* FirstSink() const { return sinks_.Sinks().empty() ? nullptr : sinks_.Sinks().front(); }
    FakeCustomDisclaimerApi& Custom() { return custom_; }
    // Never null, unlike the sub-interfaces of the other fakes. To test a client without it, cut
    // the whole disclaimer interface with FakeUniversalUi::RemoveDisclaimer.
    ns_hv_conf_universal_ui::IUuiCustomDisclaimerApi* GetCustomDisclaimerApi() override { return &custom_; }

private:
    FakeCustomDisclaimerApi custom_;
};

// "share".
class FakeShareApi final
    : public FakeSinkApi<ns_hv_conf_universal_ui::IShareUniversalUiApi,
                         ns_hv_conf_universal_ui::IShareUniversalUiSink> {
public:
    // Adds no state of its own to the sink list; the class exists to map the share interface's
    // method names onto it.
    explicit FakeShareApi(UuiJournal* journal) : FakeSinkApi(journal, "share") {}
    void AddShareSink(Sink* sink) override { sinks_.Add(sink); }
    void RemoveShareSink(Sink* sink) override { sinks_.Remove(sink); }
};

}  // namespace fake_host

// The assistant, voice-notes and transcript fakes build on the sink lists above.
#include <fake_host/bva_fakes.h>
#include <fake_host/ai_interpret_fakes.h>

namespace fake_host {

// "clinicalNote". The note action kind and visibility default to 0.
class FakeClinicalNoteApi final
    : public FakeSinkApi<ns_hv_conf_universal_ui::IClinicalNoteUniversalUiApi,
                         ns_hv_conf_universal_ui::IClinicalNoteUniversalUiSink>,
      public CallLog {
public:
    // Keeps two separate records: sink traffic goes to the shared journal under "clinicalNote",
    // actions go to this object's own call log. Clearing one leaves the other as it is.
    explicit FakeClinicalNoteApi(UuiJournal* journal) : FakeSinkApi(journal, "clinicalNote") {}
    void SetNoteActionKind(unsigned kind) { kind_ = kind; }
    void SetNoteActionVisible(unsigned visible) { visible_ = visible; }
    void AddSink(Sink* sink) override { sinks_.Add(sink); }
    void RemoveSink(Sink* sink) override { sinks_.Remove(sink); }
    unsigned GetNoteActionKind() override { return kind_; }
    unsigned IsNoteActionVisible() override { return visible_; }
    // Only recorded. Kind and visibility stay as the test set them and no sink hears of the
    // action, so a follow-up state has to be set and raised by the test.
    void DoNoteAction(ns_hv_conf_universal_ui::ConfInstParam inst) override { Record("DoNoteAction", inst); }
    // The test supplies the handler call as a function on a Sink&, so a new method on the sink
    // interface needs no new raise method here.
    void Raise(const std::function<void(Sink&)>& f) { RaiseOnSinks<Sink>(sinks_.Sinks(), f); }

private:
    unsigned kind_ = 0;
    unsigned visible_ = 0;
};

// Unset flags are false, unset values 0.
class FakeNotesUniversalUiApi final : public ns_hv_conf_universal_ui::INotesUniversalUiApi {
public:
    void SetFlag(int flagId, bool value) { flags_[flagId] = value; }
    void SetValue(int valueId, int value) { values_[valueId] = value; }
    // Borrowed, null until connected. It is the only link below the notes interface, so flags,
    // values and texts keep answering when it is cut.
    void SetVoiceNotesApi(ns_hv_conf_universal_ui::IVoiceNotesMeetingProcessUi* api) { voiceNotes_ = api; }
    bool QueryFlag(int flagId) override;
    int QueryValue(int valueId) override;
    ns_hv_conf_universal_ui::IVoiceNotesMeetingProcessUi* GetVoiceNotesMeetingProcessUi() override {
        return voiceNotes_;
    }
    // Unset texts answer empty.
    void SetText(int textId, const std::string& text) { texts_[textId] = text; }
    Vek::CStringT<char> QueryText(int textId) override {
        // Uses find rather than operator[], so that asking for an unknown id does not insert an
        // entry and a mere read leaves texts_ unchanged.
        auto it = texts_.find(textId);
        return it == texts_.end() ? Vek::CStringT<char>() : Vek::CStringT<char>(it->second);
    }

private:
    std::map<int, std::string> texts_;
    ns_hv_conf_universal_ui::IVoiceNotesMeetingProcessUi* voiceNotes_ = nullptr;
    std::map<int, bool> flags_;
    std::map<int, int> values_;
};

// The universal-UI root. Owns one fake of each feature interface and hands
// them out until a setter replaces or removes one.
class FakeUniversalUi final : public ns_hv_conf_universal_ui::IHvConfUniversalUi {
public:
    FakeUniversalUi();   // registers the module
    ~FakeUniversalUi();  // unregisters it if still the registered one
    // Not copyable: the link pointers refer to members of this object and the fakes hold the
    // address of its journal, so a copy would hand out the original's interfaces and write to the
    // original's journal.
    FakeUniversalUi(const FakeUniversalUi&) = delete;
    FakeUniversalUi& operator=(const FakeUniversalUi&) = delete;

    void Register();
    void Unregister();
    // Keeps the module registered but without the root interface.
    void RemoveRootInterface();

    // The owned fakes (always alive, whether connected or not).
    FakeMeetingControlApi& MeetingControl() { return meetingControl_; }
    // Still the owned object after RemoveSettingWindow, which clears only the link in
    // meetingControl_. A test can therefore go on preparing or inspecting a part the client no
    // longer reaches.
    FakeMeetingSettingWindowApi& SettingWindow() { return settingWindow_; }
    FakeMeetingSettingOptionApi& OptionStore() { return optionStore_; }
    FakeNotesUniversalUiApi& Notes() { return notes_; }
    FakeMeetingControlLogic& MeetingControlLogic() { return meetingControlLogic_; }
    FakeConfUserActionApi& ConfUserAction() { return confUserAction_; }
    FakeMeetingInfoApi& MeetingInfo() { return meetingInfo_; }
    FakeLeaveSessionApi& LeaveSession() { return leaveSession_; }
    FakeArchiveApi& Archive() { return archive_; }
    FakeDeepfakeApi& Deepfake() { return deepfake_; }
    FakeDisclaimerApi& Disclaimer() { return disclaimer_; }
    FakeShareApi& Share() { return share_; }
    FakeBvaApi& Bva() { return bva_; }
    FakeVoiceNotesApi& VoiceNotes() { return voiceNotes_; }
    FakeTranscriptApi& Transcript() { return transcript_; }
    FakeClinicalNoteApi& ClinicalNote() { return clinicalNote_; }
    FakeLanguagePanelLogic& LanguagePanel() { return languagePanel_; }
    FakeLanguageDialogApi& LanguageDialog() { return languageDialog_; }
    FakeAiInterpretApi& AiInterpret() { return aiInterpret_; }
    FakeCoachmarkApi& Coachmark() { return coachmark_; }
    // The root sinks ("root").
    const FakeSinkList<ns_hv_conf_universal_ui::IHvConfUniversalUiSink>& RootSinks() const { return rootSinks_; }
    // Tells the registered root sinks that an interface of that type came or went.
    void NotifyApiCreated(int apiType) {
        // std::vector(...) makes a copy of the sink list with the same element type, and the loop
        // keeps that temporary alive until it ends. Sinks can thus come and go inside the
        // callback. The notice changes no link: set the interface pointer first if the sinks are
        // to find it.
        for (auto* sink : std::vector(rootSinks_.Sinks())) sink->OnUniversalUiApiCreated(apiType);
    }
    // Only sends the notice; the getter goes on answering the interface. Call the matching Remove
    // method as well, before this if the sinks should already see null when they are told.
    void NotifyApiDestroyed(int apiType) {
        for (auto* sink : std::vector(rootSinks_.Sinks())) sink->OnUniversalUiApiDestroyed(apiType);
    }
    // Every add and remove on the fakes above (and the option store's colour-mode sinks).
    UuiJournal& Journal() { return journal_; }

    // Cut or replace a step of a chain (null cuts it).
    void SetMeetingControlApi(ns_hv_conf_universal_ui::IMeetingControlUniversalUiApi* api) { meetingControlPtr_ = api; }
    void SetNotesApi(ns_hv_conf_universal_ui::INotesUniversalUiApi* api) { notesPtr_ = api; }
    // Cuts at the root, so everything below goes with it: settings window, option store, language
    // panel, meeting-control logic, user actions and meeting information. The methods that follow
    // cut a single branch and leave its neighbours in reach.
    void RemoveMeetingControl() { meetingControlPtr_ = nullptr; }
    // Acts on the owned meeting-control fake. If SetMeetingControlApi has put another object at
    // the root, this call does not change what the client gets.
    void RemoveSettingWindow() { meetingControl_.SetSettingWindowApi(nullptr); }
    void RemoveOptionStore() { settingWindow_.SetOptionApi(nullptr); }
    void RemoveNotes() { notesPtr_ = nullptr; }
    void RemoveMeetingControlLogic() { meetingControl_.SetMeetingControlLogic(nullptr); }
    void RemoveConfUserAction() { meetingControl_.SetConfUserActionApi(nullptr); }
    void RemoveMeetingInfo() { meetingControl_.SetMeetingInfoApi(nullptr); }
    // The notes interface itself stays, so a client finds notes without voice notes; RemoveNotes
    // takes away both.
    void RemoveVoiceNotes() { notes_.SetVoiceNotesApi(nullptr); }
    // The owned fake survives with its sinks. A client that kept the interface pointer can still
    // remove its sink through it, and the journal shows whether it did.
    void RemoveLeaveSession() { leaveSessionPtr_ = nullptr; }
    void RemoveArchive() { archivePtr_ = nullptr; }
    void RemoveDeepfake() { deepfakePtr_ = nullptr; }
    void RemoveDisclaimer() { disclaimerPtr_ = nullptr; }
    void RemoveShare() { sharePtr_ = nullptr; }
    void RemoveBva() { bvaPtr_ = nullptr; }
    void RemoveTranscript() { transcriptPtr_ = nullptr; }
    void RemoveClinicalNote() { clinicalNotePtr_ = nullptr; }
    // Goes through the settings window, because the language panel has no getter at the root; the
    // language dialog does, and is cut separately by clearing its own pointer.
    void RemoveLanguagePanel() { settingWindow_.SetLanguagePanelLogic(nullptr); }
    void RemoveLanguageDialog() { languageDialogPtr_ = nullptr; }
    // Null cuts the AI-interpretation interface; another object stands for a new meeting's.
    void SetAiInterpretApi(ns_hv_conf_universal_ui::IUuiAiInterpretApi* api) { aiInterpretPtr_ = api; }
    void RemoveCoachmark() { coachmarkPtr_ = nullptr; }

    // Returns the link as it stands now. A client that caches the result does not notice a later
    // cut or replacement, while one that asks again does.
    ns_hv_conf_universal_ui::IMeetingControlUniversalUiApi* GetMeetingControlApi() override { return meetingControlPtr_; }
    ns_hv_conf_universal_ui::INotesUniversalUiApi* GetNotesApi() override { return notesPtr_; }
    // Root sinks share the journal under "root", so their order relative to the feature sinks can
    // be checked as well. Nothing is sent on registration: a new sink hears only of later notices,
    // not of the interfaces already present.
    void AddUniversalUiSink(ns_hv_conf_universal_ui::IHvConfUniversalUiSink* sink) override { rootSinks_.Add(sink); }
    void RemoveUniversalUiSink(ns_hv_conf_universal_ui::IHvConfUniversalUiSink* sink) override {
        rootSinks_.Remove(sink);
    }
    ns_hv_conf_universal_ui::ILeaveSessionUniversalUiApi* GetLeaveSessionApi() override { return leaveSessionPtr_; }
    ns_hv_conf_universal_ui::IArchiveUniversalUiApi* GetArchiveApi() override { return archivePtr_; }
    ns_hv_conf_universal_ui::IDeepfakeUniversalUiApi* GetDeepfakeApi() override { return deepfakePtr_; }
    ns_hv_conf_universal_ui::IDisclaimerUniversalUiApi* GetDisclaimerApi() override { return disclaimerPtr_; }
    ns_hv_conf_universal_ui::IShareUniversalUiApi* GetShareUniversalUiApi() override { return sharePtr_; }
    ns_hv_conf_universal_ui::IBvaUniversalUiApi* GetBvaUniversalUiApi() override { return bvaPtr_; }
    ns_hv_conf_universal_ui::ITranscriptUniversalUiApi* GetTranscriptUniversalUiApi() override { return transcriptPtr_; }
    ns_hv_conf_universal_ui::IClinicalNoteUniversalUiApi* GetClinicalNoteUniversalUiApi() override {
        return clinicalNotePtr_;
    }
    ns_hv_conf_universal_ui::IUuiLanguageDialogApi* GetLanguageDialogApi() override { return languageDialogPtr_; }
    ns_hv_conf_universal_ui::IUuiAiInterpretApi* GetAiInterpretApi() override { return aiInterpretPtr_; }
    ns_hv_conf_universal_ui::IUuiCoachmarkApi* GetCoachmarkApi() override { return coachmarkPtr_; }

private:
    // Members are destroyed in reverse order, so standing first also makes the journal the last to
    // go, and the borrowed pointers to it stay valid throughout the destruction of the fakes.
    UuiJournal journal_;  // first: the fakes below record into it
    // This member and the three after it are built without a journal, and their outward links
    // start null, apart from the settings window's own panel logics. The chains through them work
    // only after the setters have connected them.
    FakeMeetingSettingOptionApi optionStore_;
    FakeMeetingSettingWindowApi settingWindow_;
    FakeMeetingControlApi meetingControl_;
    FakeNotesUniversalUiApi notes_;
    // Gets the address of the journal declared above. A new FakeSinkApi fake needs the same
    // initializer, or its adds and removes would be missing from the common order.
    FakeMeetingControlLogic meetingControlLogic_{&journal_};
    FakeConfUserActionApi confUserAction_{&journal_};
    FakeMeetingInfoApi meetingInfo_{&journal_};
    FakeLeaveSessionApi leaveSession_{&journal_};
    FakeArchiveApi archive_{&journal_};
    FakeDeepfakeApi deepfake_{&journal_};
    FakeDisclaimerApi disclaimer_{&journal_};
    FakeShareApi share_{&journal_};
    FakeBvaApi bva_;
    FakeVoiceNotesApi voiceNotes_;
    FakeTranscriptApi transcript_{&journal_};
    FakeClinicalNoteApi clinicalNote_{&journal_};
    FakeAiInterpretApi aiInterpret_;
    FakeCoachmarkApi coachmark_;
    // A bare list instead of a FakeSinkApi, because the root implements the sink interface's add
    // and remove methods itself and forwards them here.
    FakeSinkList<ns_hv_conf_universal_ui::IHvConfUniversalUiSink> rootSinks_{&journal_, "root"};
    // The links the getters hand out, each preset to the owned fake declared above it, so
    // everything at root level is connected by default. A new feature needs the object, its
    // pointer, an accessor, a getter and a way to cut it.
    ns_hv_conf_universal_ui::ILeaveSessionUniversalUiApi* leaveSessionPtr_ = &leaveSession_;
    ns_hv_conf_universal_ui::IArchiveUniversalUiApi* archivePtr_ = &archive_;
    ns_hv_conf_universal_ui::IDeepfakeUniversalUiApi* deepfakePtr_ = &deepfake_;
    ns_hv_conf_universal_ui::IDisclaimerUniversalUiApi* disclaimerPtr_ = &disclaimer_;
    ns_hv_conf_universal_ui::IShareUniversalUiApi* sharePtr_ = &share_;
    ns_hv_conf_universal_ui::IBvaUniversalUiApi* bvaPtr_ = &bva_;
    ns_hv_conf_universal_ui::ITranscriptUniversalUiApi* transcriptPtr_ = &transcript_;
    ns_hv_conf_universal_ui::IClinicalNoteUniversalUiApi* clinicalNotePtr_ = &clinicalNote_;
    ns_hv_conf_universal_ui::IUuiAiInterpretApi* aiInterpretPtr_ = &aiInterpret_;
    ns_hv_conf_universal_ui::IUuiCoachmarkApi* coachmarkPtr_ = &coachmark_;
    ns_hv_conf_universal_ui::IMeetingControlUniversalUiApi* meetingControlPtr_ = &meetingControl_;
    ns_hv_conf_universal_ui::INotesUniversalUiApi* notesPtr_ = &notes_;
    // Has no link pointer beside it, unlike the language dialog below, since its link is the one
    // held by settingWindow_.
    FakeLanguagePanelLogic languagePanel_;
    FakeLanguageDialogApi languageDialog_;
    ns_hv_conf_universal_ui::IUuiLanguageDialogApi* languageDialogPtr_ = &languageDialog_;
    std::shared_ptr<veklib_fake::Module> module_;
};

}  // namespace fake_host
