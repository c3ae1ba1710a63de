#pragma once
// The demo's view of the toolkit's windows and of the main window's leave
// flow: it lists windows, acts on the newest shown one, raises the host's
// leave-flow events and prints every call the host receives.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <fake_host/pt_leave_fakes.h>
#include <fake_host/pt_post_meeting_fakes.h>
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
    // | flow postmeeting [signed-out] [host] [summary] [recording] [participants N] [mode M | after-leave]
    void Flow(const std::string& args);
    // dialog leave-message TEXT | dialog chat-promotion
    void Dialog(const std::string& args);
    // host avatar JID: the host finished downloading that avatar.
    void HostAvatar(const std::string& jid);
    // host option|permission ID VISIBLE ENABLED CHECKED [REASON]: the
    // conference's answer changes and its refresh callback fires.
    void HostToolAnswer(const std::string& kind, const std::string& args);
    // Runs what is due now and prints windows shown or gone since the last print.
    void Settle();

private:
    void PrintWindowChanges();
    void PostMeeting(const std::vector<std::string>& words);

    DemoHost& host_;
    std::ostream& out_;
    fake_host::FakeLeaveFlowSink flow_;
    fake_host::FakePTAlertDialogSink alertSink_;
    fake_host::FakePostMeetingAssetSink postMeetingSink_;
    fake_host::FakePromoteChatDialogSink chatSink_;
    fake_host::FakeTelemetryBiz telemetry_;
    // native id -> title of the windows shown at the last print
    std::map<unsigned long, std::string> shown_;
    std::size_t eventsPrinted_ = 0;
};

}  // namespace hui_demo
