#pragma once
// The in-memory host that every test (and the demo host) runs the library in.
//
// One FakeHost per test. Constructing it puts everything process-wide back to
// its initial state (host_resets.cpp lists it all: the library's singletons,
// the toolkit, the main loop, the stand-ins) and installs the host's event
// handlers; destroying it stops the library if it was started, does the same
// reset (dropping tasks still pending rather than running them) and then
// destroys the host's fakes.
//
// The host's fakes come in families, one header per host interface family
// (fake_host/<family>.h). The host owns one object of each family a test
// uses: Family<F>() makes it (a family registers itself as its module) on
// first use, and it lives until the host goes, so a new family is one class
// with a default constructor and needs no change here.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <fake_host/event_recorders.h>
#include <fake_host/host_calls.h>
#include <fake_host/host_services.h>
#include <host/halvo_data.h>
#include <vekbase/refused_input.h>
#include <vekbase/run_loop.h>
#include <vekbiz/vekbiz_fake.h>
#include <veklib/veklib_fake.h>

namespace fake_host {

class FakeConfApp;
class FakePTApp;
class FakeUniversalUi;

class FakeHost {
public:
    static constexpr halvo_data::VEK_LANGUAGE_ID_VALUE kEnglishUS = 1033;
    static constexpr char kMeetingWindowModuleId[] = "com.halvous.module.ConfUI";

    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    // The library's start, as a host runs it: the event handlers,
    // getInstance, InitLanguage, the main-window hub, then the meeting-window
    // module object is created (DoInitAfterObjCreated), which brings the
    // meeting-window hub. The main application (its standard modules
    // connected), the conference manager and the universal-UI service are
    // made first where the test has not made them. A second call does nothing.
    void StartLibrary(halvo_data::VEK_LANGUAGE_ID_VALUE languageId = kEnglishUS);
    // The reverse, before the host's services go: the meeting-window module
    // object is destroyed (DoUninitBeforeObjDestroyed), the main-window hub
    // uninitialised, the handlers removed. Nothing when not started.
    void StopLibrary();
    bool LibraryStarted() const { return started_; }

    // Host fakes by family, made on first use and owned by the host.
    template <class F>
    F& Family();
    template <class F>
    F* FindFamily() const;
    // The host's service goes away now (its fake unregisters itself).
    template <class F>
    void DropFamily();
    // A new object in place of the one there is.
    template <class F>
    F& FreshFamily() {
        DropFamily<F>();
        return Family<F>();
    }
    FakeConfApp& ConfApp();
    FakePTApp& PTApp();
    FakeUniversalUi& UniversalUi();
    // The meeting window's module object, as the host hands it to the library.
    veklib_fake::Module& MeetingWindow() { return meetingWindow_; }

    // Policies.
    void SeedBool(hpref::hPolicyId id, bool value, bool locked = false);
    void SeedInt(hpref::hPolicyId id, int value, bool locked = false);
    void SeedString(hpref::hPolicyId id, const std::string& value, bool locked = false);
    std::optional<vekbiz_fake::policy::Value> StoredPolicy(hpref::hPolicyId id) const;
    std::vector<vekbiz_fake::policy::Write> PolicyWrites() const;
    std::size_t PolicyWriteCount() const;
    // The writes from index first on.
    std::vector<vekbiz_fake::policy::Write> PolicyWritesFrom(std::size_t first) const;
    // Each write as (policy id, value as text).
    NumberedTexts PolicyWriteTexts() const;
    void ClearPolicyWrites();
    PolicyService& Policies() { return policies_; }
    // Every call the host's recorders received, in order (fake_host/host_calls.h).
    HostCallJournal& HostCalls() { return fake_host::HostCalls(); }
    // Forgets what the recorders heard (the journal, every call log, the
    // toolkit's calls, policy, auto-update and property writes, sent transfer
    // messages, settings and recording events, refused input) and keeps every
    // state: a host that lives for many runs holds no more for each run.
    void ForgetCalls();

    // The other services the stand-ins keep.
    SettingTransferService& SettingTransfer() { return transfer_; }
    AppContextService& AppContext() { return appContext_; }
    FeatureToggleService& FeatureToggles() { return featureToggles_; }
    AutoUpdateService& AutoUpdate() { return autoUpdate_; }
    AppPropsService& AppProps() { return appProps_; }
    ProcessInfoService& ProcessInfo() { return processInfo_; }
    ApplicationService& Application() { return application_; }
    NotificationCentre& Notifications() { return notifications_; }

    // Main loop.
    std::size_t RunPending();             // runs until nothing is pending
    std::size_t Advance(std::int64_t ms);  // moves the virtual clock, running what falls due
    std::int64_t NowMs() const;

    // Modules and their interfaces.
    veklib_fake::Registry& Registry() { return registry_; }
    // The module registered under moduleId, created and registered first if needed.
    std::shared_ptr<veklib_fake::Module> AddModule(const std::string& moduleId);

    // The host's event handlers. The constructor installs both on the
    // client manager, as a host does before any event can be sent; the
    // destructor removes them.
    RecordingSettingEventHandler& SettingEvents() { return settingEvents_; }
    RecordingRecordMeetingHandler& RecordEvents() { return recordEvents_; }

    // Outside input the library or the stand-ins refused while this host
    // lived (logging::ReportRefusedInput), in report order.
    std::vector<logging::RefusedInput> RefusedInputs() const;
    void ClearRefusedInputs();

private:
    struct FamilySlot {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    void InstallHandlers();
    void RemoveHandlers();

    veklib_fake::Registry registry_;
    RecordingSettingEventHandler settingEvents_;
    RecordingRecordMeetingHandler recordEvents_;
    PolicyService policies_;
    SettingTransferService transfer_;
    AppContextService appContext_;
    FeatureToggleService featureToggles_;
    AutoUpdateService autoUpdate_;
    AppPropsService appProps_;
    ProcessInfoService processInfo_;
    ApplicationService application_;
    NotificationCentre notifications_;
    veklib_fake::Module meetingWindow_{kMeetingWindowModuleId};
    std::vector<FamilySlot> families_;  // in creation order
    bool started_ = false;
    struct RefusedLog {
        mutable std::mutex mu;
        std::vector<logging::RefusedInput> records;
    };
    std::shared_ptr<RefusedLog> refused_ = std::make_shared<RefusedLog>();
};

// Puts everything process-wide that the library and the stand-ins keep back
// to its initial state (host_resets.cpp).
void ResetProcessState();

template <class F>
F& FakeHost::Family() {
    if (F* existing = FindFamily<F>()) return *existing;
    auto object = std::make_shared<F>();
    families_.push_back({std::type_index(typeid(F)), object});
    return *object;
}

template <class F>
F* FakeHost::FindFamily() const {
    for (const FamilySlot& slot : families_)
        if (slot.type == std::type_index(typeid(F))) return static_cast<F*>(slot.object.get());
    return nullptr;
}

template <class F>
void FakeHost::DropFamily() {
    for (auto it = families_.begin(); it != families_.end(); ++it) {
        if (it->type == std::type_index(typeid(F))) {
            families_.erase(it);
            return;
        }
    }
}

}  // namespace fake_host
