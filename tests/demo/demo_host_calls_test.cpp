// Every control of every screen the demo host shows (its pages, panels,
// windows and dialogs), acted on through the demo session as a user would:
// whatever an action makes reach the host is printed. Each screen opens on a
// fresh host, and again after an action that changed what it shows; what an
// action brings on screen (a dialog, a sub-page, a revealed row) is acted on
// in turn, two steps deep.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <hUI/environment.h>
#include <hUI/mount.h>
#include <hUI/print_escape.h>
#include <hUI/props.h>
#include <hUI/window.h>

#include "demo_host.h"
#include "demo_pages.h"
#include "demo_session.h"

namespace hui_demo {
namespace {

// The screens that are not pages, by the command that opens them.
const char* const kOtherScreens[] = {
    "panel overview", "panel transcriptions", "panel notes", "panel voice-translator", "panel whiteboard",
    "window voice-translator", "window meeting-info", "window security", "bubble clinical-note",
    "dialog transcript request-start", "dialog transcript save", "dialog transcript participant-ask",
    "dialog transcript host-not-joined", "dialog transcript host-version", "dialog doc-share 1 3 0", "dialog live-performance", "dialog translation-selector",
    "dialog phone 0", "dialog phone 1", "dialog phone 2", "dialog phone 3", "dialog phone 4", "dialog phone 5",
    "dialog phone 6", "dialog phone 7", "dialog phone 8", "dialog phone 9", "dialog phone 10", "dialog phone 11",
    "dialog greeting-dropdown 2", "dialog phone-error Try again", "dialog make-host Alex immersive apps psl grant",
    "dialog make-cohost Alex grant", "dialog modify-cohost Alex", "dialog remote-audio",
    "dialog autoend 30", "dialog join-archive", "dialog archive-confirm", "dialog risk 7 Alex",
    "dialog deepfake-enable", "dialog deepfake-disclaimer", "dialog deepfake-exception 1", "dialog remove Alex",
    "disclaimer standalone 1 7", "disclaimer consolidated 2", "flow postmeeting host summary recording", "dialog leave-message Thanks", "dialog chat-promotion",
    "dialog upload", "dialog download-app", "dialog marketing image", "dialog version",
    "dialog recording-first-experience",
};
// Screens that show their controls once the host has sent what they list
// (the files the walks use).
#define WALKS HUI_DEMO_WALKS "/"
const std::vector<std::vector<std::string>> kFilledScreens = {
    {"panel lower-third", "host lowerthird items " WALKS "lower_third_items.json",
     "host lowerthird values " WALKS "lower_third_values.json " WALKS "lower_third_state.json"},
    {"page teamchat", "host chat-storage " WALKS "team_chat_storage.json"},
    {"page blocked-users", "host blocked-users " WALKS "team_chat_blocked_users.json"},
};
#undef WALKS
constexpr int kDepth = 2;     // actions before the one checked, beyond opening the screen
constexpr int kAlike = 3;     // controls of one family acted on

// What the host has recorded so far, in each record a control can reach.
struct Records {
    std::size_t hostCalls = 0;
    std::size_t policyWrites = 0;
    std::size_t events = 0;
    std::size_t transfers = 0;
    std::size_t phoneRequests = 0;
    std::size_t blockDeletes = 0;
    std::size_t blockSaves = 0;
    std::size_t faxWrites = 0;
    std::size_t urls = 0;
    unsigned speaker = 0;
    unsigned mic = 0;

    static Records Of(DemoHost& demo) {
        auto& host = demo.Host();
        auto& sip = host.PTApp().SIPCall();
        Records r;
        r.hostCalls = host.HostCalls().Count();
        r.policyWrites = host.PolicyWriteCount();
        r.events = host.SettingEvents().Events().size();
        r.transfers = host.SettingTransfer().SentMessages().size();
        r.phoneRequests = sip.CallHandling().Requests().size();
        r.blockDeletes = sip.Block().DeleteRequests().size();
        r.blockSaves = sip.Block().Saves().size();
        r.faxWrites = sip.Fax().Writes().size();
        r.urls = hui::Environment::Instance().CallsNamed("OpenUrlWithDefaultBrowser").size();
        r.speaker = sip.Audio().SpeakerVolume();
        r.mic = sip.Audio().MicVolume();
        return r;
    }
};

// The demo host and a session on it, as main() makes them.
struct Demo {
    std::ostringstream out;
    DemoHost host{out};
    std::unique_ptr<DemoSession> session;
    Demo() {
        host.Start();
        session = std::make_unique<DemoSession>(host, out, out);
    }
    ~Demo() { session.reset(); }
    // What the command printed.
    std::string Run(const std::string& command) {
        out.str("");
        session->Execute(command);
        return out.str();
    }
};

bool IsControl(const hui::Node& n) {
    static const char* const kinds[] = {"Toggle",     "Checkbox", "RadioButton", "Button", "BasicButton",
                                        "IconButton", "Link",     "Dropdown",    "Slider", "InputField",
                                        "TabView",    "SelectiveCard"};
    bool control = n.HasHandler(hui::events::kClick);
    for (const char* k : kinds) control = control || n.Kind() == k;
    return control && n.IsShown() && n.IsEnabled();  // asked last: each walks up the tree
}

// What the screen shows: its open windows, then the page or newest window.
std::vector<hui::Node*> Controls(DemoSession& session) {
    std::vector<hui::Node*> out;
    for (auto& w : hui::HUIWindow::LiveWindows())
        if (!w->IsClosed() && w->IsVisible() && w->Content())
            for (hui::Node* n : w->Content()->FindAll(IsControl)) out.push_back(n);
    if (hui::MountedTree* tree = session.Active())
        for (hui::Node* n : tree->FindAll(IsControl))
            if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    return out;
}

std::string VerbOf(const hui::Node& n) {
    const std::string& kind = n.Kind();
    if (kind == "Toggle") return "toggle";
    if (kind == "Checkbox") return "status";
    if (kind == "Dropdown" || kind == "TabView") return "select";
    if (kind == "Slider") return "slide";
    if (kind == "InputField") return "type";
    return "click";
}

void AddKeys(const hui::Node& n, std::vector<std::string>& keys) {
    for (const std::string& key : {n.Id(), n.TestId(), n.Text(), n.Get(hui::props::kAccessibilityName),
                                   n.Get(hui::props::kTelemetryId)})
        if (!key.empty() && key.find('"') == std::string::npos && key.find('\n') == std::string::npos) keys.push_back(key);
}

// An id the session resolves to node for its verb, as a user would name it:
// the node's own, else a label in the row around it. Empty when none does.
std::string KeyOf(DemoSession& session, hui::Node* node) {
    std::vector<std::string> keys;
    AddKeys(*node, keys);
    hui::Node* row = node->Parent();
    for (int up = 0; row && up < 3; ++up, row = row->Parent())
        for (hui::Node* n : row->FindAll([](const hui::Node& n) { return !n.Text().empty() || !n.Id().empty(); }))
            AddKeys(*n, keys);
    const std::string verb = VerbOf(*node);
    for (const std::string& key : keys)
        if (session.Target(verb, key) == node) return key;
    return "";
}

std::vector<std::string> Commands(const hui::Node& node, const std::string& key) {
    const std::string verb = VerbOf(node);
    const std::string id = key.find_first_of(" \t") == std::string::npos ? key : "\"" + key + "\"";
    if (verb == "toggle") return {"toggle " + key, "toggle " + key};  // and back
    if (verb == "status") return {"status " + id + " 1", "status " + id + " 0"};
    if (verb == "select") {
        std::size_t count = node.Get(hui::props::kOptions).size();
        if (count == 0) count = node.Kind() == "TabView" ? node.Children().size() : 1;
        // The last option, then the first: each differs from the other.
        if (count == 1) return {"select " + id + " 0"};
        return {"select " + id + " " + std::to_string(count - 1), "select " + id + " 0"};
    }
    if (verb == "slide")
        return {"slide " + id + " " + std::to_string(node.Get(hui::props::kMax)),
                "slide " + id + " " + std::to_string(node.Get(hui::props::kMin))};
    if (verb == "type") return {"type " + id + " Alex"};
    return {"click " + key};
}

// A call read from a sink or a logic: it changes nothing.
bool IsRead(const std::string& call) {
    for (const char* prefix : {"Get", "Is", "Query", "Has", "Can", "Prepare"})
        if (call.rfind(prefix, 0) == 0) return true;
    return false;
}

struct Check {
    int reached = 0;                   // things that reached the host
    std::vector<std::string> missing;  // those of them not printed
};

// What reached the host between before and now, and what of it printed lacks.
Check Reached(DemoHost& demo, const Records& before, const std::string& printed) {
    auto& host = demo.Host();
    const Records now = Records::Of(demo);
    Check check;
    const auto expect = [&](bool reached, const std::string& text, const std::string& what) {
        if (!reached) return;
        ++check.reached;
        if (printed.find(text) == std::string::npos) check.missing.push_back(what);
    };
    for (const auto& c : host.HostCalls().From(before.hostCalls))
        if (!IsRead(c.call)) expect(true, hui::EscapeForPrint(c.call) + "\n", "call " + hui::EscapeForPrint(c.call));
    for (const auto& w : host.PolicyWritesFrom(before.policyWrites))
        expect(true, "  policy write: " + std::to_string(w.id) + " = ", "policy write " + std::to_string(w.id));
    const auto& events = host.SettingEvents().Events();
    for (std::size_t i = before.events; i < events.size(); ++i)
        expect(true, "  event " + std::to_string(events[i].event), "event " + std::to_string(events[i].event));
    expect(now.transfers > before.transfers, "  setting transfer ", "setting transfer");
    expect(now.phoneRequests > before.phoneRequests, "  cloud-phone request: ", "cloud-phone request");
    expect(now.blockDeletes > before.blockDeletes || now.blockSaves > before.blockSaves, "  block service: ",
           "block service");
    expect(now.faxWrites > before.faxWrites, "  fax option: ", "fax option");
    expect(now.urls > before.urls, "  opened in the browser: ", "browser");
    expect(now.speaker != before.speaker, "  phone speaker volume: ", "speaker volume");
    expect(now.mic != before.mic, "  phone microphone volume: ", "microphone volume");
    return check;
}

// What tells a control from the others, whatever state it shows: a
// drop-down's text is its choice, a day's name says whether it is chosen.
std::string Signature(const hui::Node& n) {
    std::string out = n.Kind() + "|" + n.Id() + "|" + n.TestId() + "|" + n.Get(hui::props::kTelemetryId);
    if (VerbOf(n) == "click") out += "|" + n.Text();
    if (n.Id().empty() && n.TestId().empty() && n.Get(hui::props::kTelemetryId).empty())
        out += "|" + n.Get(hui::props::kAccessibilityName);
    return out;
}

// Controls alike: the rows of a list, the days of a calendar ("day_1",
// "day_2", ...), the options of a radio group; any other control is a family
// of its own.
std::string Family(const hui::Node& n) {
    std::string id = n.Id().empty() ? n.TestId() : n.Id();
    const auto digits = id.find_last_not_of("0123456789");
    if (!id.empty() && digits != std::string::npos && digits + 1 < id.size()) return n.Kind() + "|" + id.substr(0, digits + 1);
    if (n.Kind() == "RadioButton" && n.Parent()) return "RadioButton|" + Signature(*n.Parent());
    return Signature(n);
}

std::set<std::string> Signatures(DemoSession& session) {
    std::set<std::string> out;
    for (hui::Node* n : Controls(session)) out.insert(Signature(*n));
    return out;
}

struct Walk {
    std::vector<std::string> failures;
    std::size_t actions = 0;
    std::size_t reached = 0;
    std::set<std::string> unnamed;

    static std::string Path(const std::vector<std::string>& steps) {
        std::string out;
        for (const auto& s : steps) out += (out.empty() ? "" : ", ") + s;
        return out;
    }

    static std::unique_ptr<Demo> Fresh(const std::vector<std::string>& steps) {
        auto demo = std::make_unique<Demo>();
        for (const auto& s : steps) demo->Run(s);
        return demo;
    }

    // Acts on every control shown after steps but not in known; what an
    // action brings on screen is walked the same way while depth allows. The
    // host is fresh for the first control and after any action that changed
    // what shows.
    void Explore(const std::vector<std::string>& steps, const std::set<std::string>& known, int depth) {
        auto demo = Fresh(steps);
        struct Control {
            std::string family, verb, key;
        };
        std::vector<Control> controls;
        std::set<std::string> shown = known;
        std::map<std::string, int> alike;
        for (hui::Node* n : Controls(*demo->session)) {
            const std::string signature = Signature(*n);
            if (!shown.insert(signature).second) continue;
            // A list's rows or a calendar's days act alike: the first few stand for the rest.
            if (++alike[Family(*n)] > kAlike) continue;
            const std::string key = KeyOf(*demo->session, n);
            if (key.empty()) unnamed.insert(hui::PrintNode(*n).substr(0, hui::PrintNode(*n).find('\n')));
            else controls.push_back({Family(*n), VerbOf(*n), key});
        }
        std::vector<std::vector<std::string>> opened;
        std::set<std::string> opener;
        bool dirty = false;
        for (const Control& control : controls) {
            if (dirty) {
                demo.reset();  // one host at a time: a host's end resets what the next holds
                demo = Fresh(steps);
            }
            hui::Node* node = demo->session->Target(control.verb, control.key);
            if (!node) continue;
            const std::vector<std::string> commands = Commands(*node, control.key);
            const std::set<std::string> before = Signatures(*demo->session);
            for (std::size_t i = 0; i < commands.size(); ++i) {
                const Records records = Records::Of(demo->host);
                const std::string printed = demo->Run(commands[i]);
                const Check check = Reached(demo->host, records, printed);
                ++actions;
                if (check.reached) ++reached;
                for (const std::string& m : check.missing)
                    failures.push_back(Path(steps) + " | " + commands[i] + ": " + m + " not printed; printed:\n" + printed);
                if (i > 0) continue;
                const std::set<std::string> after = Signatures(*demo->session);
                bool bringsMore = false;
                for (const auto& c : after) bringsMore = bringsMore || !shown.count(c);
                // What one of a family brings on screen, the others bring alike.
                if (bringsMore && depth > 0 && opener.insert(control.family).second) {
                    auto next = steps;
                    next.push_back(commands[0]);
                    opened.push_back(next);
                }
            }
            dirty = Signatures(*demo->session) != before;
        }
        demo.reset();
        for (const auto& next : opened) Explore(next, shown, depth - 1);
    }
};

struct Screen {
    std::vector<std::string> steps;  // what opens it
    bool page = false;
    std::string name;
};

std::vector<Screen> Screens() {
    std::vector<Screen> screens;
    for (const DemoPage& page : Pages())
        screens.push_back({{std::string("page ") + page.name}, true, std::string("page ") + page.name});
    for (const char* command : kOtherScreens) screens.push_back({{command}, false, command});
    for (const auto& steps : kFilledScreens) screens.push_back({steps, false, steps.front() + " filled"});
    return screens;
}

void PrintTo(const Screen& screen, std::ostream* out) { *out << Walk::Path(screen.steps); }

class DemoHostCalls : public testing::TestWithParam<Screen> {};

TEST_P(DemoHostCalls, EveryControlPrintsWhatReachesTheHost) {
    Walk walk;
    walk.Explore(GetParam().steps, {}, kDepth);
    for (const auto& f : walk.failures) ADD_FAILURE() << f;
    // A page may show nothing to act on (it shows what the host holds); a
    // dialog or panel shows at least a button.
    if (!GetParam().page) EXPECT_GT(walk.actions, 0u) << "no control acted on";
    RecordProperty("actions", static_cast<int>(walk.actions));
    RecordProperty("reachedHost", static_cast<int>(walk.reached));
    // Controls no id of the demo names (a second copy button of one name, a
    // button without text): the demo's user cannot act on them either.
    std::string unnamed;
    for (const auto& u : walk.unnamed) unnamed += u + "; ";
    RecordProperty("unnamed", unnamed);
}

INSTANTIATE_TEST_SUITE_P(Screens, DemoHostCalls, testing::ValuesIn(Screens()),
                         [](const testing::TestParamInfo<Screen>& info) {
                             std::string name;
                             for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace hui_demo
