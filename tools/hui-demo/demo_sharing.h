#pragma once
// Sharing in the meeting window, in the demo: the whiteboard share settings
// ("panel whiteboard", over "host whiteboard word ..." and "host whiteboard
// role ...", every write printed in hex) and the document-share permission
// dialog ("dialog doc-share TYPE MAX PERSIST [webinar]", every sink call
// printed). Each is shown in a window of its own, as the host would place it.
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

#include <fake_host/doc_share_sink.h>
#include <hUI/window.h>

#include "demo_host.h"

namespace hui_demo {

class DemoSharing {
public:
    DemoSharing(DemoHost& host, std::ostream& out);
    ~DemoSharing();

    // True when the command was one of the sharing commands (and was run).
    bool Execute(const std::string& command, const std::string& rest);
    // "panel whiteboard"; 0 on success.
    int ShowPanel();
    // "dialog doc-share ..."; false for another dialog name.
    bool ShowDialog(const std::string& name, const std::string& args);
    static void PrintHelp(std::ostream& out);

private:
    void HostWhiteboard(const std::string& rest);
    void PrintWindow(const hui::HUIWindow& window);

    DemoHost& host_;
    std::ostream& out_;
    fake_host::RecordingDocSharePermissionSink sink_;
    std::shared_ptr<hui::HUIWindow> panelWindow_;
    std::shared_ptr<hui::HUIWindow> dialogWindow_;
};

}  // namespace hui_demo
