#pragma once
// The host-tools panel in the demo: the host's panel delegate prints what it
// is asked, "nav PAGE" moves the panel as the host does, "back" presses the
// title bar's back button (the addresses it opens in the browser are printed
// with every host call).
#include <ostream>
#include <string>
#include <vector>

#include <hUI/mount.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h>

#include "demo_host.h"

namespace hui_demo {

class DemoHostTools : public IHostToolPanelDelegate {
public:
    DemoHostTools(DemoHost& host, std::ostream& out);
    ~DemoHostTools() override;
    DemoHostTools(const DemoHostTools&) = delete;
    DemoHostTools& operator=(const DemoHostTools&) = delete;

    // Makes this the started manager's delegate (the host does when it docks
    // the panel) and lets the demo's conference offer every host tool.
    void Attach();
    // True when the command was one of the panel's (nav, back) and was run on `tree`.
    bool Execute(const std::string& command, const std::string& rest, hui::MountedTree* tree);
    static void PrintHelp(std::ostream& out);

    void OnPageChanged(int page) override;
    void RequestClose() override;
    void RequestTogglePopOut() override;

private:
    DemoHost& host_;
    std::ostream& out_;
};

}  // namespace hui_demo
