#pragma once
// The demo's meeting window: starts the meeting-window hub on first use and
// raises the conference's alert requests through the sinks the host obtained,
// printing every answer the conference and the host receiver hear.
#include <ostream>
#include <string>
#include <vector>

#include <fake_host/alert_fakes.h>

#include "demo_host.h"

namespace hui_demo {

class DemoAlerts {
public:
    DemoAlerts(DemoHost& host, std::ostream& out);
    ~DemoAlerts();
    DemoAlerts(const DemoAlerts&) = delete;
    DemoAlerts& operator=(const DemoAlerts&) = delete;

    static bool Handles(const std::string& dialog);
    static const char* Usage();
    // dialog autoend SECONDS [webinar] | join-archive | archive-confirm | deepfake-enable |
    // deepfake-disclaimer [KIND] | deepfake-exception TYPE | remove NAME
    void Show(const std::string& dialog, const std::string& args);

    // disclaimer standalone KIND ID | consolidated N | update FLAGS
    void Disclaimer(const std::string& args);

private:
    void Consolidated(const std::vector<std::string>& words);
    void RemoveParticipant(const std::vector<std::string>& words);

    DemoHost& host_;
    std::ostream& out_;
    fake_host::FakeArchiveConfirmReceiver receiver_;
};

}  // namespace hui_demo
