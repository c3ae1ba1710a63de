/*
 * Turns typed lower-third commands into calls on the meeting window's settings manager, reached
 * through the client's video hub. Attach sets the recording sink on the manager before a command
 * or a panel uses it, so the manager's reports have somewhere to go. Documents are read from files
 * with a size bound before the manager is touched. After a change the host's pending work is run,
 * and then the number of items is printed.
 */
#include "demo_lower_third.h"
#include "demo_input.h"

#include <fake_host/lower_third_sink.h>
#include <hUI/print_escape.h>
#include <hUI/window.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hUIModule/hui_outside_json.h>
#include <hUIModule/hui_video_mgr_hub.h>
#include <hVideoUIVelum/LowerThirdSettings/lower_third_settings_view.h>

namespace hui_demo {

namespace {

// Null when there is no hub or the hub has no such manager; Attach passes that null on to its
// callers.
IHUILowerThirdSettingsMgr* Manager() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    return hub ? hub->GetLowerThirdSettingsMgr() : nullptr;
}

// The host's sink (the demo host prints its calls, escaped: they report outside input).
fake_host::RecordingLowerThirdSink& Sink() {
    // Allocated once and not deleted, so the pointer the manager holds stays valid up to the end
    // of the process, whatever the order of static destruction.
    static fake_host::RecordingLowerThirdSink* sink = new fake_host::RecordingLowerThirdSink;
    return *sink;
}

IHUILowerThirdSettingsMgr* Attach() {
    IHUILowerThirdSettingsMgr* mgr = Manager();
    if (!mgr) return nullptr;
    mgr->SetSink(&Sink());
    return mgr;
}

bool ReadDocument(const std::string& file, std::string* text, std::ostream& out) {
    std::string error;
    if (ReadBoundedFile(file, hui_json::kMaxOutsideJsonBytes, text, &error) == FileRead::kOk) return true;
    out << "  " << error << "\n";
    return false;
}

}  // namespace

const fake_host::CallLog& LowerThirdSink() { return Sink(); }

// Sets the sink before the view is created. The result of Attach is ignored, so the view is built
// even when there is no manager.
hui::View BuildLowerThirdPanel() {
    Attach();
    return hui::View(CLowerThirdSettingsView());
}

void PrintLowerThirdHelp(std::ostream& out) {
    out << "  panel lower-third          the meeting's lower-third settings panel\n"
           "  host lowerthird items FILE            the host sends the panel's item list\n"
           "  host lowerthird values FILE [STATE-FILE]   the host sends the values (and host state)\n"
           "  host lowerthird state KEY TEXT        the host replaces one host-state member (no TEXT: removes it)\n"
           "  host lowerthird reset                 the host resets the panel\n"
           "  clickat X Y                the user clicks at a screen point (outside a popup: it closes)\n";
}

// True means the command belonged here, even if it ended in a usage message or an unreadable file.
// Other "host" commands return false, so the caller can try them elsewhere.
bool ExecuteLowerThirdCommand(DemoHost& host, const std::string& command, const std::string& rest, std::ostream& out) {
    const std::vector<std::string> words = Words(rest);
    if (command == "clickat") {
        int x = 0, y = 0;
        // The word count is tested first, so words[0] and words[1] exist when they are parsed.
        if (words.size() != 2 || !ParseInt(words[0], -100000, 100000, x) || !ParseInt(words[1], -100000, 100000, y)) {
            out << "  usage: clickat X Y\n";
            return true;
        }
        out << "  click at " << x << ", " << y << "\n";
        hui::HUIWindow::UserClickAt(static_cast<float>(x), static_cast<float>(y));
        host.RunPending();
        return true;
    }
    if (command != "host" || words.empty() || words[0] != "lowerthird") return false;
    IHUILowerThirdSettingsMgr* mgr = Attach();
    if (!mgr) {
        out << "  no lower-third manager (the meeting window is not started)\n";
        return true;
    }
    const std::string what = words.size() > 1 ? words[1] : "";
    std::string items, values, state;
    if (what == "items" && words.size() == 3) {
        if (!ReadDocument(words[2], &items, out)) return true;
        mgr->SetItemsJson(items);
    } else if (what == "values" && (words.size() == 3 || words.size() == 4)) {
        if (!ReadDocument(words[2], &values, out)) return true;
        // Both files are read before SetValues, so an unreadable state file leaves the manager
        // unchanged. Without a state file, state is passed as an empty string.
        if (words.size() == 4 && !ReadDocument(words[3], &state, out)) return true;
        mgr->SetValues(values, state);
    } else if (what == "state" && words.size() >= 3) {
        // Skips "lowerthird", "state" and the key, and keeps the spacing of the text. "lowerthird
        // state title Big news" gives the key "title" and the text "Big news"; with nothing after
        // the key the text is empty.
        mgr->UpdateHostState(words[2], After(rest, 3));
    } else if (what == "reset" && words.size() == 2) {
        mgr->Reset();
    } else {
        out << "  usage: host lowerthird items FILE | values FILE [STATE-FILE] | state KEY [TEXT] | reset\n";
        return true;
    }
    host.RunPending();
    // Looked at after the pending work has run, so the count includes what that work changed.
    auto* live = CLowerThirdSettingsMgr::Instance();
    if (live) out << "  lower-third items: " << live->items.Get().size() << "\n";
    return true;
}

}  // namespace hui_demo
