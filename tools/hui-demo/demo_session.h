#pragma once
// What the demo host does with a page: mount it, print it, act on it as a
// user would, one command at a time.
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <hUI/mount.h>
#include <hUIModule/json_page/json_page_renderer.h>

#include "demo_host.h"
#include "demo_host_tools.h"
#include "demo_meeting.h"
#include "demo_meeting_info.h"
#include "demo_sharing.h"
#include "demo_voice.h"
#include "demo_pages.h"
#include "demo_user_actions.h"
#include "demo_alerts.h"
#include "demo_greeting_dropdown.h"
#include "demo_windows.h"
#include "demo_popups.h"

namespace hui_demo {

class DemoSession : public IHUIJsonPageActionListener {
public:
    DemoSession(DemoHost& host, std::ostream& out, std::ostream& err);
    ~DemoSession() override;

    // One-shot commands; each returns the process exit code.
    int ShowPage(const std::string& name);
    int Render(const std::string& file);
    int Search(const std::string& words);
    // The meeting-window panels that are pages of their own.
    static bool PanelIsPage(const std::string& name) {
        return name == "captions" || name == "hosttools" || name == "lower-third" || name == "meeting-settings";
    }
    // "panel NAME": a meeting-window panel.
    int ShowPanel(const std::string& name) {
        if (PanelIsPage(name)) return ShowPage(name);
        if (name == "whiteboard") return sharing_.ShowPanel();
        return name == "voice-translator" ? voice_.ShowPanel() : meeting_.ShowPanel(name);
    }

    // Reads commands until end of input or quit. With echo, each command is
    // printed before its output so a piped walk reads as a transcript.
    int RunInteractive(std::istream& in, bool prompt, bool echo);
    // One command line; false when it was quit.
    bool Execute(const std::string& line);

    static void PrintHelp(std::ostream& out);

    // IHUIJsonPageActionListener
    void OnAction(const std::string& action) override;

    // The page, or the newest shown window when no page is mounted.
    hui::MountedTree* Active() const;
    // The node a command ("click", "toggle", "status", "select", "slide",
    // "type", "pick") given id acts on, or null: what the command would find.
    hui::Node* Target(const std::string& command, const std::string& id) const;

private:
    bool Mount(const std::string& name);
    void Unmount();
    // The node id names: in the open windows (newest first), then the page.
    hui::Node* Lookup(const std::string& id) const;
    // Lookup, saying why when nothing is found.
    hui::Node* Find(const std::string& id);
    // The node near node (itself, or in the nearest row around it) that command acts on.
    static hui::Node* ActsOn(const std::string& command, hui::Node* node);
    void Click(const std::string& id);
    void Toggle(const std::string& id);
    void Type(const std::string& id, const std::string& text);
    // A file picker chooses the file at path.
    void Pick(const std::string& id, const std::string& path);
    void Status(const std::string& id, const std::string& status);
    // After an action: pages run until idle; windows only what is due, so
    // their countdowns wait for advance.
    void Settle();
    // select (Dropdown) or slide (Slider).
    void Adjust(const std::string& kind, const std::string& id, const std::string& value);
    void PrintTree();
    void ShowDialog(const std::string& rest);

    DemoHost& host_;
    std::ostream& out_;
    std::ostream& err_;
    const DemoPage* page_ = nullptr;
    std::unique_ptr<hui::MountedTree> tree_;
    // Every searched page, mounted as in the settings window once a search runs.
    std::vector<std::unique_ptr<hui::MountedTree>> settingsWindow_;
    bool listening_ = false;
    DemoWindows windows_;
    DemoMeeting meeting_{host_, out_};
    DemoVoice voice_{host_, out_};
    DemoMeetingInfo meetingInfo_{host_, out_};
    DemoSharing sharing_{host_, out_};
    DemoHostTools hostTools_{host_, out_};
    DemoPopups popups_{host_, out_};
    DemoUserActions userActions_;
    std::unique_ptr<DemoAlerts> alerts_;  // the meeting window, started on first use
    std::unique_ptr<DemoGreetingDropdown> greetingDropdown_;
};

}  // namespace hui_demo
