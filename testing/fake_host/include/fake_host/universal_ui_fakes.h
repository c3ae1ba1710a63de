#pragma once
// Fakes of the universal-UI service. Construct a FakeUniversalUi after the
// FakeHost: it registers itself as module "com.halvous.module.HvConfUniversalUi"
// and comes with the whole chain connected (root -> meeting control ->
// settings window -> option store, root -> notes). Cut any step with the
// Set...(nullptr) setters, or Unregister() the module.
#include <map>
#include <memory>
#include <vector>

#include <host/universal_ui.h>
#include <veklib/veklib_fake.h>

namespace fake_host {

// The in-meeting settings option store.
class FakeMeetingSettingOptionApi final : public ns_hv_conf_universal_ui::IMeetingSettingOptionApi {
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

private:
    int colorMode_ = 0;
    bool registerResult_ = true;
    std::vector<Sink*> sinks_;
    int colorModeQueries_ = 0;
    int registerCalls_ = 0;
    int removeCalls_ = 0;
};

class FakeMeetingSettingWindowApi final : public ns_hv_conf_universal_ui::IMeetingSettingWindowApi {
public:
    void SetOptionApi(ns_hv_conf_universal_ui::IMeetingSettingOptionApi* api) { option_ = api; }
    ns_hv_conf_universal_ui::IMeetingSettingOptionApi* GetMeetingSettingOptionApi() override { return option_; }

private:
    ns_hv_conf_universal_ui::IMeetingSettingOptionApi* option_ = nullptr;
};

class FakeMeetingControlApi final : public ns_hv_conf_universal_ui::IMeetingControlUniversalUiApi {
public:
    void SetSettingWindowApi(ns_hv_conf_universal_ui::IMeetingSettingWindowApi* api) { window_ = api; }
    ns_hv_conf_universal_ui::IMeetingSettingWindowApi* GetMeetingSettingWindowApi() override { return window_; }

private:
    ns_hv_conf_universal_ui::IMeetingSettingWindowApi* window_ = nullptr;
};

// Unset flags are false, unset values 0.
class FakeNotesUniversalUiApi final : public ns_hv_conf_universal_ui::INotesUniversalUiApi {
public:
    void SetFlag(int flagId, bool value) { flags_[flagId] = value; }
    void SetValue(int valueId, int value) { values_[valueId] = value; }
    bool QueryFlag(int flagId) override;
    int QueryValue(int valueId) override;

private:
    std::map<int, bool> flags_;
    std::map<int, int> values_;
};

// The universal-UI root. Owns one fake of each feature interface and hands
// them out until a setter replaces or removes one.
class FakeUniversalUi final : public ns_hv_conf_universal_ui::IHvConfUniversalUi {
public:
    FakeUniversalUi();   // registers the module
    ~FakeUniversalUi();  // unregisters it if still the registered one
    FakeUniversalUi(const FakeUniversalUi&) = delete;
    FakeUniversalUi& operator=(const FakeUniversalUi&) = delete;

    void Register();
    void Unregister();
    // Keeps the module registered but without the root interface.
    void RemoveRootInterface();

    // The owned fakes (always alive, whether connected or not).
    FakeMeetingControlApi& MeetingControl() { return meetingControl_; }
    FakeMeetingSettingWindowApi& SettingWindow() { return settingWindow_; }
    FakeMeetingSettingOptionApi& OptionStore() { return optionStore_; }
    FakeNotesUniversalUiApi& Notes() { return notes_; }

    // Cut or replace a step of a chain (null cuts it).
    void SetMeetingControlApi(ns_hv_conf_universal_ui::IMeetingControlUniversalUiApi* api) { meetingControlPtr_ = api; }
    void SetNotesApi(ns_hv_conf_universal_ui::INotesUniversalUiApi* api) { notesPtr_ = api; }
    void RemoveMeetingControl() { meetingControlPtr_ = nullptr; }
    void RemoveSettingWindow() { meetingControl_.SetSettingWindowApi(nullptr); }
    void RemoveOptionStore() { settingWindow_.SetOptionApi(nullptr); }
    void RemoveNotes() { notesPtr_ = nullptr; }

    ns_hv_conf_universal_ui::IMeetingControlUniversalUiApi* GetMeetingControlApi() override { return meetingControlPtr_; }
    ns_hv_conf_universal_ui::INotesUniversalUiApi* GetNotesApi() override { return notesPtr_; }

private:
    FakeMeetingSettingOptionApi optionStore_;
    FakeMeetingSettingWindowApi settingWindow_;
    FakeMeetingControlApi meetingControl_;
    FakeNotesUniversalUiApi notes_;
    ns_hv_conf_universal_ui::IMeetingControlUniversalUiApi* meetingControlPtr_ = &meetingControl_;
    ns_hv_conf_universal_ui::INotesUniversalUiApi* notesPtr_ = &notes_;
    std::shared_ptr<veklib_fake::Module> module_;
};

}  // namespace fake_host
