#pragma once
// The demo's host: the in-memory fake host, with the library started the
// way a real host starts it. It prints every policy write, settings event and
// call on the host's settings interfaces and services as the library makes them.
#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <fake_host/alert_fakes.h>
#include <fake_host/call_log.h>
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

    // Runs the main loop until idle, then prints what is new.
    void RunPending();
    // Prints what reached the host since the last print: policy writes, the
    // calls of its journal (fake_host/host_calls.h), the phone service's
    // records, setting transfers and pages opened in the browser.
    void PrintNew();
    // The calls of recorder (a fake, or a call log of the demo's own) are
    // printed as "  LABEL: call" (others as "  host call: call"), except
    // those skip picks out as noise.
    template <class Recorder>
    void NameRecorder(const Recorder& recorder, std::string label, std::function<bool(const std::string&)> skip = {}) {
        names_[RecorderKey(recorder)] = {std::move(label), std::move(skip)};
    }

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
    void PrintNewHostCalls();
    void PrintNewBrowserOpens();

    // What the journal names a recorder by: the part of it that records.
    template <class Recorder>
    static const void* RecorderKey(const Recorder& recorder) {
        if constexpr (std::is_base_of_v<fake_host::CallLog, Recorder>)
            return static_cast<const fake_host::CallLog*>(&recorder);
        else if constexpr (std::is_base_of_v<fake_host::FakeSetterLog, Recorder>)
            return static_cast<const fake_host::FakeSetterLog*>(&recorder);
        else if constexpr (std::is_base_of_v<fake_host::FakeReports, Recorder>)
            return static_cast<const fake_host::FakeReports*>(&recorder);
        else
            return &recorder;
    }

    struct RecorderName {
        std::string label;
        std::function<bool(const std::string&)> skip;
    };

    std::ostream& out_;
    fake_host::FakeHost host_;
    std::vector<hpref::hPolicyId> seeded_;
    std::size_t writesPrinted_ = 0;
    std::size_t hostCallsPrinted_ = 0;
    std::size_t blockDeletesPrinted_ = 0;
    std::size_t blockSavesPrinted_ = 0;
    std::size_t faxWritesPrinted_ = 0;
    unsigned int speakerVolumeSeen_ = 0;
    unsigned int micVolumeSeen_ = 0;
    std::size_t transfersPrinted_ = 0;
    std::vector<std::string> browserOpens_;  // since the last print
    std::map<const void*, RecorderName> names_;
    bool quiet_ = true;
};

}  // namespace hui_demo
