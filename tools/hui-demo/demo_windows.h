#pragma once
// The demo's view of the toolkit's windows and of the main window's leave
// flow: it lists windows, acts on the newest shown one, raises the host's
// leave-flow events and prints every call the host receives.
#include <map>
#include <ostream>
#include <string>

#include <fake_host/pt_leave_fakes.h>
#include <hUI/mount.h>

#include "demo_host.h"

namespace hui_demo {

class DemoWindows {
public:
    // Sets the leave-flow object and the alerts' sink on the started library
    // and turns the post-meeting feature on, as the host does.
    DemoWindows(DemoHost& host, std::ostream& out);
    ~DemoWindows();
    DemoWindows(const DemoWindows&) = delete;
    DemoWindows& operator=(const DemoWindows&) = delete;

    // The content of the newest shown window, or null.
    hui::MountedTree* NewestTree() const;
    // windows: every live window.
    void List();
    // close: the newest shown window's close button.
    void CloseNewest();
    // advance MS.
    void Advance(const std::string& ms);
    // flow leave REASON [webinar] [host] | flow feedback DETAIL [comment] [NOTICE]
    void Flow(const std::string& args);
    // Runs what is due now and prints windows shown or gone since the last print.
    void Settle();

private:
    void PrintWindowChanges();

    DemoHost& host_;
    std::ostream& out_;
    fake_host::FakeLeaveFlowSink flow_;
    fake_host::FakePTAlertDialogSink alertSink_;
    // native id -> title of the windows shown at the last print
    std::map<unsigned long, std::string> shown_;
};

}  // namespace hui_demo
