/*
 * Builds and tears down the process a test runs the library in. Construction resets process-wide
 * state, then installs event handlers and the sinks that record service calls and refused input.
 * StartLibrary creates the app fakes it needs before it initialises the client manager, and
 * StopLibrary undoes that initialisation in reverse. Destruction stops the library, resets the
 * state and only then drops the fakes. The remaining methods seed and read policies, clear the
 * recorded calls between steps of a test, and drive the main loop's clock.
 */
#include <fake_host/fake_host.h>

#include <fake_host/call_log.h>
#include <fake_host/conf_app_fakes.h>
#include <fake_host/host_calls.h>
#include <fake_host/pt_app_fakes.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/environment.h>
#include <hUIModule/HUIClientMgr.h>

namespace fake_host {

FakeHost::FakeHost() {
    // The reset comes before the handlers, because it releases the client manager that they are
    // installed on.
    ResetProcessState();
    InstallHandlers();
    // The small services' writes go into the host's journal with the interfaces' calls.
    vekbiz_fake::SetServiceCallSink([](const std::string& call) { fake_host::HostCalls().Add(call); });
    // The sink holds its own copy of the refused_ pointer rather than the host's this, and takes
    // the same lock as the readers.
    logging::SetRefusedInputSink([log = refused_](const logging::RefusedInput& r) {
        std::lock_guard<std::mutex> lock(log->mu);
        log->records.push_back(r);
    });
}

FakeHost::~FakeHost() {
    StopLibrary();
    // StopLibrary returns early when the library was never started, so the handlers set by the
    // constructor are taken off here as well.
    RemoveHandlers();
    // The library goes while the fakes it registered with are still there.
    ResetProcessState();
    while (!families_.empty()) families_.pop_back();
    // Cleared last, so that input refused during the teardown is still recorded.
    logging::SetRefusedInputSink({});
}

std::vector<logging::RefusedInput> FakeHost::RefusedInputs() const {
    std::lock_guard<std::mutex> lock(refused_->mu);
    return refused_->records;
}

void FakeHost::ClearRefusedInputs() {
    std::lock_guard<std::mutex> lock(refused_->mu);
    refused_->records.clear();
}

void FakeHost::InstallHandlers() {
    auto* client = HUIClientMgr::getInstance();
    client->SetNewSettingEventHandler(&settingEvents_);
    client->SetRecordMeetingEventHandler(&recordEvents_);
}

void FakeHost::RemoveHandlers() {
    auto* client = HUIClientMgr::getInstance();
    // Only the host's own handlers are withdrawn; one that a test put in their place stays.
    if (client->GetNewSettingEventHandler() == &settingEvents_) client->SetNewSettingEventHandler(nullptr);
    if (client->GetRecordMeetingEventHandler() == &recordEvents_) client->SetRecordMeetingEventHandler(nullptr);
}

void FakeHost::StartLibrary(halvo_data::VEK_LANGUAGE_ID_VALUE languageId) {
    if (started_) return;
    // A test that has already created the PT app keeps the modules it chose, even if it connected
    // none.
    if (!FindFamily<FakePTApp>()) PTApp().ConnectStandardModules();
    ConfApp();
    UniversalUi();
    // StopLibrary takes the handlers off, so a second start has to install them again.
    InstallHandlers();
    auto* client = HUIClientMgr::getInstance();
    client->InitLanguage(languageId);
    client->InitPtMgrHub();
    client->DoInitAfterObjCreated(&meetingWindow_);
    started_ = true;
}

void FakeHost::StopLibrary() {
    if (!started_) return;
    started_ = false;
    auto* client = HUIClientMgr::getInstance();
    client->DoUninitBeforeObjDestroyed(&meetingWindow_);
    client->UninitPtMgrHub();
    RemoveHandlers();
}

FakeConfApp& FakeHost::ConfApp() { return Family<FakeConfApp>(); }
FakePTApp& FakeHost::PTApp() { return Family<FakePTApp>(); }
FakeUniversalUi& FakeHost::UniversalUi() { return Family<FakeUniversalUi>(); }

void FakeHost::SeedBool(hpref::hPolicyId id, bool value, bool locked) {
    vekbiz_fake::policy::SeedBool(id, value, locked);
}

void FakeHost::SeedInt(hpref::hPolicyId id, int value, bool locked) {
    vekbiz_fake::policy::SeedInt(id, value, locked);
}

void FakeHost::SeedString(hpref::hPolicyId id, const std::string& value, bool locked) {
    vekbiz_fake::policy::SeedString(id, value, locked);
}

std::optional<vekbiz_fake::policy::Value> FakeHost::StoredPolicy(hpref::hPolicyId id) const {
    return vekbiz_fake::policy::Stored(id);
}

std::vector<vekbiz_fake::policy::Write> FakeHost::PolicyWrites() const {
    return vekbiz_fake::policy::Writes();
}

std::size_t FakeHost::PolicyWriteCount() const { return vekbiz_fake::policy::WriteCount(); }

std::vector<vekbiz_fake::policy::Write> FakeHost::PolicyWritesFrom(std::size_t first) const {
    return vekbiz_fake::policy::WritesFrom(first);
}

NumberedTexts FakeHost::PolicyWriteTexts() const {
    NumberedTexts out;
    for (const auto& w : vekbiz_fake::policy::Writes()) out.emplace_back(w.id, w.value);
    return out;
}

void FakeHost::ClearPolicyWrites() { vekbiz_fake::policy::ClearWrites(); }

// Drops records only: the library stays started. Work still queued on the main loop can add new
// records afterwards, so run it first if the next check must start from nothing.
void FakeHost::ForgetCalls() {
    fake_host::HostCalls().Clear();
    CallLog::ClearAll();
    hui::Environment::Instance().ClearCalls();
    ClearPolicyWrites();
    transfer_.ClearSentMessages();
    autoUpdate_.ClearWrites();
    appProps_.ClearWrites();
    settingEvents_.Clear();
    recordEvents_.Clear();
    ClearRefusedInputs();
}

std::size_t FakeHost::RunPending() { return Vek::RunLoop::Main().RunUntilIdle(); }

std::size_t FakeHost::Advance(std::int64_t ms) { return Vek::RunLoop::Main().AdvanceBy(ms); }

std::int64_t FakeHost::NowMs() const { return Vek::RunLoop::Main().NowMs(); }

std::shared_ptr<veklib_fake::Module> FakeHost::AddModule(const std::string& moduleId) {
    // A second request for the same id shares the registered module, so interfaces added earlier
    // are not lost.
    if (auto existing = veklib_fake::Registry::FindModule(moduleId)) return existing;
    auto module = std::make_shared<veklib_fake::Module>(moduleId);
    veklib_fake::Registry::AddModule(module);
    return module;
}

}  // namespace fake_host
