#pragma once
// The demo's host: the in-memory fake host, with the library started the
// way a real host starts it. It prints every policy write and settings event as the
// library makes them.
#include <cstddef>
#include <ostream>
#include <vector>

#include <fake_host/cloud_phone_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/conf_app_fakes.h>
#include <fake_host/universal_ui_fakes.h>
#include <fake_host/pt_app_fakes.h>

#include "demo_policies.h"

namespace hui_demo {

class DemoHost {
public:
    explicit DemoHost(std::ostream& out);
    ~DemoHost();
    DemoHost(const DemoHost&) = delete;
    DemoHost& operator=(const DemoHost&) = delete;

    // Before Start: what the policy service holds when the library loads.
    void Seed(const std::vector<PolicySeed>& seeds);
    // The fake host's start of the library. What the start itself writes
    // and sends is kept but not printed.
    void Start();

    // Runs the main loop until idle, then prints writes not yet printed.
    void RunPending();
    // Prints policy writes made since the last print.
    void PrintNewWrites();

    // Every write and event so far; the stored value of each seeded or written id.
    void PrintAllEvents();
    void PrintPolicies();

    fake_host::FakeHost& Host() { return host_; }
    fake_host::FakePTApp& PTApp() { return host_.PTApp(); }
    fake_host::FakeConfApp& ConfApp() { return host_.ConfApp(); }
    fake_host::FakeUniversalUi& Uui() { return host_.UniversalUi(); }
    fake_host::FakeConfApp& Conf() { return host_.ConfApp(); }

private:
    void PrintEvent(const fake_host::RecordingSettingEventHandler::Event& e) const;
    void PrintWrite(const vekbiz_fake::policy::Write& w) const;
    void PrintPhoneRequest(const fake_host::CallHandlingRequest& r);
    // Block-list deletes, fax option writes and phone volume changes since the last print.
    void PrintNewPhoneCalls();
    // Setting-transfer messages sent (by the library or the phone application) since the last print.
    void PrintNewTransfers();

    std::ostream& out_;
    fake_host::FakeHost host_;
    std::vector<hpref::hPolicyId> seeded_;
    std::size_t writesPrinted_ = 0;
    std::size_t audioCallsPrinted_ = 0;
    std::size_t shareCallsPrinted_ = 0;
    std::size_t recordingCallsPrinted_ = 0;
    std::size_t managementPagesPrinted_ = 0;
    std::size_t blockDeletesPrinted_ = 0;
    std::size_t blockSavesPrinted_ = 0;
    std::size_t faxWritesPrinted_ = 0;
    unsigned int speakerVolumeSeen_ = 0;
    unsigned int micVolumeSeen_ = 0;
    std::size_t transfersPrinted_ = 0;
    std::size_t chatStorageCallsPrinted_ = 0;
    bool quiet_ = true;
};

}  // namespace hui_demo
