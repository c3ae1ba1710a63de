#include <fake_host/fake_host.h>

#include <Velum/velum_fake.h>
#include <hUI/environment.h>
#include <hUI/window.h>
#include <hUIModule/HUIClientMgr.h>

namespace fake_host {

FakeHost::FakeHost() {
    ResetEverything();
    auto* client = HUIClientMgr::getInstance();
    client->SetNewSettingEventHandler(&settingEvents_);
    client->SetRecordMeetingEventHandler(&recordEvents_);
}

FakeHost::~FakeHost() {
    auto* client = HUIClientMgr::getInstance();
    // Stop what a test started, as a host does before it exits, so no hub
    // outlives the test that made it.
    client->UninitVideoMgrHub();
    client->UninitPtMgrHub();
    if (client->GetNewSettingEventHandler() == &settingEvents_) client->SetNewSettingEventHandler(nullptr);
    if (client->GetRecordMeetingEventHandler() == &recordEvents_) client->SetRecordMeetingEventHandler(nullptr);
    ResetEverything();
}

void FakeHost::ResetEverything() {
    hui::HUIWindow::CloseAll();
    hui::HUIWindow::SetCreateFailsForTesting(false);
    hui::Environment::Instance().Reset();
    Vek::RunLoop::Main().Reset();
    vekbiz_fake::ResetAll();
    veklib_fake::Registry::Reset();
    velum_fake::ResetSystem();  // application appearance and notification centre
}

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

NumberedTexts FakeHost::PolicyWriteTexts() const {
    NumberedTexts out;
    for (const auto& w : vekbiz_fake::policy::Writes()) out.emplace_back(w.id, w.value);
    return out;
}

void FakeHost::ClearPolicyWrites() { vekbiz_fake::policy::ClearWrites(); }

std::size_t FakeHost::RunPending() { return Vek::RunLoop::Main().RunUntilIdle(); }

std::size_t FakeHost::Advance(std::int64_t ms) { return Vek::RunLoop::Main().AdvanceBy(ms); }

std::int64_t FakeHost::NowMs() const { return Vek::RunLoop::Main().NowMs(); }

std::shared_ptr<veklib_fake::Module> FakeHost::AddModule(const std::string& moduleId) {
    if (auto existing = veklib_fake::Registry::FindModule(moduleId)) return existing;
    auto module = std::make_shared<veklib_fake::Module>(moduleId);
    veklib_fake::Registry::AddModule(module);
    return module;
}

}  // namespace fake_host
