#pragma once
// The meeting window's information window in the demo, over a scripted
// meeting: "window meeting-info" shows it; "host meeting-info ..." changes the
// host's records, raises its notices, sets the lock-meeting option and the
// answers of the host's sink. Every sink call and topic write is printed.
// "window security" shows the security popover over scripted records;
// "host security ..." switches presets and raises the host's notices.
#include <cstddef>
#include <ostream>
#include <string>

#include <fake_host/encryption_sink.h>
#include <fake_host/meeting_info_sink.h>

#include "demo_host.h"

namespace hui_demo {

class DemoMeetingInfo {
public:
    DemoMeetingInfo(DemoHost& host, std::ostream& out);
    ~DemoMeetingInfo();

    // True when the command was one of the meeting-information commands (and was run).
    bool Execute(const std::string& command, const std::string& rest);
    static void PrintHelp(std::ostream& out);

private:
    void Seed();
    void ShowWindow();
    void HostCommand(const std::string& rest);
    void SeedSecurity();
    void ShowSecurity();
    void HostSecurity(const std::string& rest);

    DemoHost& host_;
    std::ostream& out_;
    fake_host::RecordingMeetingInfoMgrSink sink_;
    fake_host::RecordingEncryptionMgrSink securitySink_;
    bool securitySeeded_ = false;
    bool seeded_ = false;
};

}  // namespace hui_demo
