#pragma once
// The in-memory host that every test (and the demo host) runs the library in.
//
// One FakeHost per test: constructing it puts the main loop, the vekbiz
// stand-in (policies, setting transfer, app services), the module registry,
// the toolkit environment and its windows back to their initial state; destroying it does the same, dropping tasks
// still pending rather than running them.
//
// Fakes of individual host interfaces live next to this header, one header
// per host interface family (fake_host/<family>.h); they register themselves
// as modules/interfaces through Registry().
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fake_host/event_recorders.h>
#include <vekbase/run_loop.h>
#include <vekbiz/vekbiz_fake.h>
#include <veklib/veklib_fake.h>

namespace fake_host {

class FakeHost {
public:
    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    // Policies.
    void SeedBool(hpref::hPolicyId id, bool value, bool locked = false);
    void SeedInt(hpref::hPolicyId id, int value, bool locked = false);
    void SeedString(hpref::hPolicyId id, const std::string& value, bool locked = false);
    std::optional<vekbiz_fake::policy::Value> StoredPolicy(hpref::hPolicyId id) const;
    std::vector<vekbiz_fake::policy::Write> PolicyWrites() const;
    // Each write as (policy id, value as text).
    NumberedTexts PolicyWriteTexts() const;
    void ClearPolicyWrites();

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

private:
    void ResetEverything();

    veklib_fake::Registry registry_;
    RecordingSettingEventHandler settingEvents_;
    RecordingRecordMeetingHandler recordEvents_;
};

}  // namespace fake_host
