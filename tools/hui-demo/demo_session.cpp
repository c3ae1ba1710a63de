/*
 * Reads command lines, carries each one out on a mounted page or an open window, and prints what
 * came of it. RunInteractive feeds lines to Execute, which runs its own commands and offers the
 * rest to the other demo parts in turn. Commands that name a node find it with Find, move to the
 * control that can react with ActsOn, act on it and let the pending work run. The shared state is
 * tree_: while it is set, the page is the active tree, and once Unmount clears it the newest
 * window takes its place.
 */
#include "demo_session.h"

#include "demo_peer_commands.h"
#include "demo_phone_commands.h"
#include "demo_phone_dialogs.h"

#include <functional>

#include <hUI/controls.h>
#include <hUI/print_escape.h>
#include <hUI/window.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/json_page/json_page_format.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h>
#include <hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h>

#include "demo_input.h"
#include "demo_language.h"
#include "demo_audio.h"
#include "demo_settings_pages.h"
#include "demo_lower_third.h"
#include "demo_notifications.h"
#include "demo_statistics.h"
#include "demo_team_chat.h"
#include "demo_meeting_settings.h"

namespace hui_demo {

namespace {

using hui::EscapeForPrint;
using hui::QuoteForPrint;

// The first word of line, and the rest with leading blanks removed.
std::pair<std::string, std::string> SplitWord(const std::string& line) {
    // "  type name Alex" gives "type" and "name Alex"; a blank line gives two empty strings.
    // Blanks inside the rest are kept, since it may be text to type.
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    const auto end = line.find_first_of(" \t", start);
    if (end == std::string::npos) return {line.substr(start), ""};
    const auto rest = line.find_first_not_of(" \t", end);
    return {line.substr(start, end - start), rest == std::string::npos ? "" : line.substr(rest)};
}

// An id is one word or a "quoted text"; returns it and what follows.
std::pair<std::string, std::string> SplitId(const std::string& rest) {
    // "\"Display name\" Alex" gives the id Display name and the rest Alex. Without a closing quote
    // the text is split like any other, at the first blank, and the opening quote stays part of
    // the id.
    if (!rest.empty() && rest[0] == '"') {
        const auto close = rest.find('"', 1);
        if (close != std::string::npos) {
            const auto after = rest.find_first_not_of(" \t", close + 1);
            return {rest.substr(1, close - 1), after == std::string::npos ? "" : rest.substr(after)};
        }
    }
    return SplitWord(rest);
}

// A whole-line id, with surrounding quotes dropped.
std::string WholeId(const std::string& rest) {
    // For commands whose only argument is an id, so text with blanks works without quotes. The
    // size test keeps a lone quote from counting as both the opening and the closing one.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') return rest.substr(1, rest.size() - 2);
    return rest;
}

// The carriage return goes too, so lines from a file with Windows line ends still match the
// command names.
std::string TrimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

// node or its nearest ancestor for which pick finds something in its subtree.
hui::Node* Nearest(hui::Node* node, const std::function<hui::Node*(hui::Node*)>& pick) {
    // Starts at the node and widens by one parent at a time. For a label beside a switch, the
    // label finds nothing, but the row around both does, so naming the label reaches the switch.
    // The smallest enclosing group that has a match decides.
    for (hui::Node* n = node; n; n = n->Parent())
        if (hui::Node* found = pick(n)) return found;
    return nullptr;
}

// Controls of these kinds count even without a click handler of their own; any other node needs
// one.
bool TakesClicks(const hui::Node& n) {
    static const char* const kinds[] = {"Toggle", "Checkbox", "RadioButton", "Link", "Button"};
    for (const char* k : kinds)
        if (n.Kind() == k) return true;
    return n.HasHandler(hui::events::kClick);
}

// Keeps out closed windows and those without content, so callers may use Content() without a test.
// The shared pointers keep the windows alive while a caller walks the list.
std::vector<std::shared_ptr<hui::HUIWindow>> OpenWindows() {
    std::vector<std::shared_ptr<hui::HUIWindow>> open;
    for (auto& w : hui::HUIWindow::LiveWindows())
        if (!w->IsClosed() && w->Content()) open.push_back(w);
    return open;
}

// Needs a window with content, as OpenWindows returns them.
void PrintWindow(std::ostream& out, const hui::HUIWindow& w) {
    out << "window " << w.GetNativeId() << (w.IsVisible() ? "" : " (hidden)") << ":\n" << w.Content()->Print();
}

// PrintNode's text may run over several lines; the first one, without its indent, is enough to
// name the node in a message.
std::string Describe(const hui::Node& n) {
    std::string line = hui::PrintNode(n);
    const auto nl = line.find('\n');
    if (nl != std::string::npos) line.resize(nl);
    const auto start = line.find_first_not_of(' ');
    return start == std::string::npos ? line : line.substr(start);
}

}  // namespace

DemoSession::DemoSession(DemoHost& host, std::ostream& out, std::ostream& err)
    : host_(host), out_(out), err_(err), windows_(host, out), userActions_(host, out) {
    hostTools_.Attach();  // the host's panel delegate
}

DemoSession::~DemoSession() {
    Unmount();
    // These are the pages Search mounted. They are bound to the pages' models just as the visible
    // page is, so they go before the release calls below.
    settingsWindow_.clear();
    // Models go only once no view is bound to them.
    for (const DemoPage& page : Pages())
        if (page.release) page.release();
    // The renderer is shared and was given a pointer to this session by Render, so it must let go
    // of it here. listening_ is false if Render never got that far.
    if (listening_) HUIClientMgr::getInstance()->GetJsonPageRenderer()->SetActionListener(nullptr);
}

void DemoSession::PrintHelp(std::ostream& out) {
    out << "commands:\n"
           "  page NAME       mount a settings page and print it (" << PageNames() << ")\n"
           "  panel NAME      the same for a meeting-window panel (captions, hosttools, lower-third,\n"
           "                  meeting-settings; the other panels below)\n"
           "  render FILE     mount a page described in JSON and print it\n"
           "  search WORDS    search every settings page; shows the results page\n"
           "  click ID        click a node\n"
           "  toggle ID       flip the switch of a node (or of the row it is in)\n"
           "  type ID TEXT    replace the text of an input field\n"
           "  pick ID PATH    a file picker chooses the file at PATH\n"
           "  dialog phone-error TEXT  show the phone error window with TEXT\n"
           "  dialog phone TYPE [ROUTING]  open phone dialog TYPE (0 to 11) through the phone model\n"
           "  dialog translation-selector  the meeting asks to switch caption translation on\n"
           "  dialog greeting-dropdown N  a greeting drop-down with N greetings (click its trigger)\n"
           "  dialog make-host NAME [immersive] [apps] [psl] [grant] | dialog make-cohost NAME [grant]\n"
           "  dialog modify-cohost NAME | dialog hide-all TYPE\n"
           "                  the conference asks to confirm a host change for NAME\n"
           "  dialog remote-audio [pick-mic N | pick-speaker N | slide-mic V | slide-speaker V | mute | give-up]\n"
           "                  the remote audio control of another participant\n"
           "  dialog autoend SECONDS [webinar] | dialog join-archive | dialog archive-confirm\n"
           "  dialog risk USERID NAME [STATUS] | dialog deepfake-enable\n"
           "  dialog deepfake-disclaimer [KIND] | dialog deepfake-exception TYPE | dialog remove NAME\n"
           "                  the conference (or host) asks the meeting window for an alert\n"
           "  disclaimer standalone KIND ID  the host shows a custom disclaimer in its own window\n"
           "  disclaimer consolidated N | disclaimer update FLAGS\n"
           "                  the host lists N disclaimers in one window, then updates it (1 header,\n"
           "                  2 first item's action done, 4 one more item (and the header's count),\n"
           "                  8 the got-it button)\n"
           "  status ID N     set a check box to N (0 unchecked, 1 checked)\n"
           "  windows         list the windows (title, shown, key)\n"
           "  close           close the newest shown window as a user would\n"
           "  advance MS      move the virtual clock by MS milliseconds\n"
           "  flow leave REASON [webinar] [host]\n"
           "                  the host confirms that a meeting ended (event 9)\n"
           "  flow feedback DETAIL [comment] [NOTICE]\n"
           "                  the host asks for feedback after the meeting (event 32)\n"
           "  flow postmeeting [signed-out] [host] [summary] [recording] [participants N]\n"
           "                  [mode M | after-leave]   the post-meeting popup\n"
           "  host avatar JID the host finished downloading an avatar\n"
           "  host option|permission ID VISIBLE ENABLED CHECKED [REASON]\n"
           "                  the conference's host-tool answer changes (page hosttools)\n"
           "  dialog leave-message TEXT   the meeting asks for a leave message\n"
           "  dialog chat-promotion       the chat tip\n"
           "  dialog upload | download-app | marketing image|animation|video | version\n"
           "                  the main window's recording upload, mobile-app, marketing and about dialogs\n"
           "  host upload type N | retry|not-in-meeting|pause on|off | progress I V\n"
           "  host version sink on|off    the about dialog's host sink\n"
           "  dialog recording-first-experience   the first-recording dialog\n"
           "  host record status N | mic 0|1 | speaker 0|1 | close-all\n"
           "                  the microphone permission the host reports (N), the system's answers\n"
           "                  to the microphone and speaker prompts, the host closing every dialog\n"
           "  host login tab ID | appearance dark|light   the signed-out card (page login-tabs)\n"
           "  host download finish FILE RESULT | foreign RESULT\n"
           "                  the host ends the card's picture download, or one the card did not ask for\n"
           "  hover ID        the pointer moves over a node\n"
           "  select ID N     choose option N (from 0) of a drop-down or tab view\n"
           "  slide ID VALUE  move a slider\n"
           "  tree            print the mounted page again\n"
           "  events          every settings event the host received\n"
           "  policies        stored policies and every policy write\n";
    // These parts describe their own commands. The lines for DemoPopups stand in the text above
    // and have to be kept in step with its code by hand.
    PrintPhoneHelp(out);
    PrintPeerHelp(out);
    PrintAudioHelp(out);
    PrintSettingsPagesHelp(out);
    PrintNotificationsHelp(out);
    PrintTeamChatHelp(out);
    PrintStatisticsHelp(out);
    PrintMeetingSettingsHelp(out);
    DemoMeeting::PrintHelp(out);
    DemoVoice::PrintHelp(out);
    DemoMeetingInfo::PrintHelp(out);
    DemoSharing::PrintHelp(out);
    PrintLowerThirdHelp(out);
    DemoHostTools::PrintHelp(out);
    out << "  help            this text\n"
           "  quit            leave\n"
           "ID is a node's view id, test id or exact visible text; for type, quote a text\n"
           "with spaces (type \"Display name\" Alex). After each action the main loop runs\n"
           "and the new policy writes, events and host calls are printed (\"host call:\n"
           "SetJoinMuted(true)\"; a sink's calls under its name). Without a page, click,\n"
           "toggle, type, status and tree act on the newest shown window.\n";
}

// Both members change together: page_ must not name a page whose tree is gone. Calling this with
// nothing mounted is fine, and the commands that open windows do so freely.
void DemoSession::Unmount() {
    tree_.reset();
    page_ = nullptr;
}

// The name is looked up before the old page goes, so a mistyped name leaves the current page
// mounted. Pending work runs at the end, so that what the page posted while it was built is done
// before it is printed.
bool DemoSession::Mount(const std::string& name) {
    const DemoPage* page = FindPage(name);
    if (!page) {
        err_ << "unknown page " << QuoteForPrint(name) << "; pages: " << PageNames() << "\n";
        return false;
    }
    Unmount();
    page_ = page;
    tree_ = hui::Mount(page->build());
    host_.RunPending();
    return true;
}

// The tree is borrowed, not owned, and null when there is neither a page nor a window to act on.
hui::MountedTree* DemoSession::Active() const { return tree_ ? tree_.get() : windows_.NewestTree(); }

// Runs after an action that took effect. With a page, it is enough to run the pending work;
// without one, the new user-action output is printed first and the windows settle after it.
void DemoSession::Settle() {
    if (tree_) {
        host_.RunPending();
    } else {
        userActions_.PrintNew();
        windows_.Settle();
    }
}

void DemoSession::PrintTree() {
    if (!tree_ && windows_.NewestTree()) {
        out_ << windows_.NewestTree()->Print();
        return;
    }
    if (!tree_) {
        out_ << "(no page mounted: use page NAME or render FILE)\n";
        return;
    }
    out_ << tree_->Print();
}

// Returns 2 for an unknown page and 0 otherwise. Execute ignores the number, as it does for Render
// and Search.
int DemoSession::ShowPage(const std::string& name) {
    if (!Mount(name)) return 2;
    PrintTree();
    return 0;
}

// Returns 1 for something that is not a regular file or a page the renderer refuses, 2 for a
// failed read and 0 on success. The mounted page is replaced only after the text has loaded, so a
// bad file leaves it in place.
int DemoSession::Render(const std::string& file) {
    // One byte past the limit is enough for the parser to refuse the size.
    std::string text, error;
    switch (ReadBoundedFile(file, json_page::kMaxPageBytes, &text, &error)) {
        case FileRead::kOk: break;
        case FileRead::kNotRegular: err_ << error << "\n"; return 1;  // error holds the escaped path
        case FileRead::kFailed: err_ << error << "\n"; return 2;
    }
    IHUIJsonPageRenderer* renderer = HUIClientMgr::getInstance()->GetJsonPageRenderer();
    if (!renderer->LoadPage(text, &error)) {
        // The message may quote a member name of the page.
        err_ << EscapeForPrint(file) << ": " << EscapeForPrint(error) << "\n";
        return 1;
    }
    // The listener is set before the view is made, so an action of the new page finds it in place.
    // listening_ makes the destructor undo this.
    renderer->SetActionListener(this);
    listening_ = true;
    Unmount();
    tree_ = hui::Mount(*renderer->CreateView());
    host_.RunPending();
    PrintTree();
    return 0;
}

// Fills settingsWindow_ on the first search and keeps it for later ones, apart from tree_, so the
// user's page commands do not touch these trees.
int DemoSession::Search(const std::string& words) {
    // The search harvests the pages of the settings window, so they must be live.
    if (settingsWindow_.empty())
        for (const DemoPage& page : Pages())
            if (page.searched) settingsWindow_.push_back(hui::Mount(page.build()));
    // The pages have to finish their pending work before the index is rebuilt, or it would be made
    // from half-filled pages.
    host_.RunPending();
    CSettingSearchDataInterface* search = HUIClientMgr::getInstance()->GetSettingSearchInterface();
    search->ResetSearchIndex();  // harvest what the pages show now
    search->Search(words);
    // The results are read only after this, since a search may finish its work in the main loop.
    host_.RunPending();
    const auto& results = CSettingSearchDataModel::GetInstance()->Results();
    out_ << results.size() << (results.size() == 1 ? " result" : " results") << " for " << QuoteForPrint(words)
         << "\n";
    for (const auto& r : results)
        out_ << "  " << EscapeForPrint(r.title) << "  [page " << r.tab << ", " << EscapeForPrint(r.scrollViewId)
             << ", " << EscapeForPrint(r.id) << "]\n";
    // What the settings window shows now, so a result can be clicked.
    if (const DemoPage* resultsPage = FindPage("search")) {
        // The results page takes the place of the mounted page, so "click" can act on a result
        // next. The pages in settingsWindow_ stay alive behind it.
        Unmount();
        page_ = resultsPage;
        tree_ = hui::Mount(resultsPage->build());
        host_.RunPending();
    }
    return 0;
}

void DemoSession::OnAction(const std::string& action) { out_ << "  action: " << EscapeForPrint(action) << "\n"; }

// Tries the surest match first: a shown node in an open window, then one in the active tree, by
// id, test id or exact text. After that come a hidden match, an accessible name and a telemetry
// id. It prints nothing; Find adds the messages.
hui::Node* DemoSession::Lookup(const std::string& id) const {
    // Nodes without an id or text would all match an empty one.
    if (id.empty()) return nullptr;
    // The three fields count alike, so a node whose text equals the id can win over another node
    // that has it as its id.
    const auto matchesId = [&](const hui::Node& n) { return n.Id() == id || n.TestId() == id || n.Text() == id; };
    // Open windows (the newest first) stand above the page.
    const auto windows = OpenWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        for (hui::Node* n : (*it)->Content()->FindAll(matchesId))
            if (n->IsShown()) return n;
    // With a page mounted, this is the page. Without one it is the newest window's tree, already
    // searched above for shown nodes, and the steps below add hidden ones and the other kinds of
    // name.
    hui::MountedTree* tree = Active();
    if (!tree) return nullptr;
    const auto matches = tree->FindAll(matchesId);
    for (hui::Node* n : matches)
        if (n->IsShown()) return n;
    // A hidden node is still returned, so the command can say that it did not react instead of
    // claiming that there is no such node.
    if (!matches.empty()) return matches.front();
    // Icon buttons are known by their accessible names.
    for (hui::Node* n : tree->FindAll([&](const hui::Node& n) { return n.Get(hui::props::kAccessibilityName) == id; }))
        if (n->IsShown()) return n;
    // Buttons without an id or a name of their own, by their telemetry ids.
    for (hui::Node* n : tree->FindAll([&](const hui::Node& n) { return n.Get(hui::props::kTelemetryId) == id; }))
        if (n->IsShown()) return n;
    return nullptr;
}

// Says why nothing was found, so callers simply return on null. The empty id is tested first
// because it fails whether or not a page is mounted.
hui::Node* DemoSession::Find(const std::string& id) {
    if (hui::Node* node = Lookup(id)) return node;
    if (id.empty())
        out_ << "no node \"\" on this page: an empty id matches nothing\n";
    else if (!Active())
        out_ << "(no page mounted: use page NAME or render FILE)\n";
    else
        out_ << "no node " << QuoteForPrint(id) << " on this page\n";
    return nullptr;
}

// Maps the named node to the control a command needs. Null means there is none, except for
// "click", which falls back to the node itself and lets the click report that it did not react. A
// command not listed here acts on the named node.
hui::Node* DemoSession::ActsOn(const std::string& command, hui::Node* node) {
    // The node itself is tested before its subtree, so naming a control directly picks that
    // control and not one nested in it.
    const auto byKind = [&](const std::string& kind) {
        return Nearest(node, [&](hui::Node* n) { return n->Kind() == kind ? n : n->FindByKind(kind); });
    };
    if (command == "click") {
        // Looks upward only: text inside a button leads to the button, but naming a group does not
        // click something within it.
        hui::Node* target = Nearest(node, [](hui::Node* n) { return TakesClicks(*n) ? n : nullptr; });
        return target ? target : node;
    }
    if (command == "toggle") return byKind("Toggle");
    if (command == "status") return byKind("Checkbox");
    if (command == "pick") return byKind("FileUploader");
    if (command == "slide") return byKind("Slider");
    // select also picks a tab of a tab view.
    if (command == "select") return node->Kind() == "TabView" ? node : byKind("Dropdown");
    if (command == "type") {
        // A text field, or a drop-down the user types into (a search drop-down).
        return Nearest(node, [](hui::Node* n) {
            // A plain drop-down does not count, so from there the search goes on to an input field
            // inside it or near it.
            const bool takesText =
                n->Kind() == "InputField" ||
                (n->Kind() == "Dropdown" &&
                 (n->Get(hui::props::kDropdownStyle) == hui::Dropdown::styleSearch || n->Get(hui::props::kEditable)));
            return takesText ? n : n->FindByKind("InputField");
        });
    }
    return node;
}

// Resolves an id just as the commands do, but without acting or printing, so a caller can ask
// beforehand what a command would reach.
hui::Node* DemoSession::Target(const std::string& command, const std::string& id) const {
    hui::Node* node = Lookup(id);
    return node ? ActsOn(command, node) : nullptr;
}

void DemoSession::Click(const std::string& id) {
    hui::Node* node = Find(id);
    if (!node) return;
    hui::Node* target = ActsOn("click", node);
    // Described before acting: the page may drop the node while it reacts.
    out_ << "  click " << Describe(*target) << "\n";
    // The click may remove nodes from the tree, so neither node nor target may be used after this
    // line.
    if (!target->Click()) {
        out_ << "  did not react (hidden, disabled or not clickable)\n";
        return;
    }
    Settle();
}

// The names are tested in turn and "phone-error" is what remains, so a new dialog has to be
// handled before the test that prints "unknown dialog". The phone dialogs leave the page mounted;
// the other branches here unmount it first, because Active prefers a page and later commands would
// otherwise pass the new window by.
void DemoSession::ShowDialog(const std::string& rest) {
    auto [name, text] = SplitWord(rest);
    // The audio and meeting windows' dialogs are opened by their own commands.
    if (ExecuteAudioCommand(host_, "dialog", rest, out_) || meeting_.Execute("dialog", rest)) return;
    // The comma makes Settle run after the dialog has opened and before the return, in one
    // statement.
    if (name == "phone") return OpenPhoneDialog(host_, text, out_), Settle();
    if (name == "doc-share") {
        Unmount();
        sharing_.ShowDialog(name, text);
        Settle();
        return;
    }
    if (DemoPopups::HandlesDialog(name)) {
        Unmount();
        popups_.Dialog(name, text);
        windows_.Settle();
        return;
    }
    if (name == "leave-message" || name == "chat-promotion") {
        Unmount();
        // This gets the whole text with the name still in it, unlike the calls that pass name and
        // text apart.
        windows_.Dialog(rest);
        return;
    }
    if (DemoUserActions::Handles(name)) {
        Unmount();
        userActions_.Dialog(name, text);
        Settle();
        return;
    }
    if (DemoAlerts::Handles(name)) {
        Unmount();
        // Made on first use and then kept; the "disclaimer" command shares the same object.
        if (!alerts_) alerts_ = std::make_unique<DemoAlerts>(host_, out_);
        alerts_->Show(name, text);
        windows_.Settle();
        return;
    }
    if (name == "translation-selector") {
        Unmount();
        ShowTranslationSelector();
        host_.RunPending();
        for (const auto& w : OpenWindows()) PrintWindow(out_, *w);
        Settle();
        return;
    }
    if (name == "greeting-dropdown") {
        int count = 0;
        try {
            count = std::stoi(text);
        } catch (...) {
            // Text that is not a number becomes -1, so it is refused by the same range test and
            // message as a number outside 0 to 100.
            count = -1;
        }
        if (count < 0 || count > 100) {
            out_ << "  dialog greeting-dropdown N: N greetings, 0 to 100\n";
            return;
        }
        Unmount();
        // The old drop-down has to be gone before the next one is built. The assignment alone
        // would construct the new one while the old one still exists.
        greetingDropdown_.reset();
        greetingDropdown_ = std::make_unique<DemoGreetingDropdown>(out_, count);
        windows_.Settle();
        return;
    }
    if (name != "phone-error") {
        out_ << "unknown dialog \"" << EscapeForPrint(name)
             << "\"; dialogs: phone-error, greeting-dropdown N, leave-message, chat-promotion, live-performance, transcript NAME,"
                " make-host, make-cohost, modify-cohost, hide-all, remote-audio, translation-selector, "
             << DemoAlerts::Usage() << ", " << DemoPopups::Usage() << "\n";
        return;
    }
    // From here on the name is "phone-error". The text is the rest of the line, so quotes around
    // it are optional.
    SettingPhoneErrorDialog::Show(WholeId(text));
    host_.RunPending();
    const auto windows = OpenWindows();
    if (windows.empty()) out_ << "  (no window)\n";
    for (const auto& w : windows) PrintWindow(out_, *w);
    Settle();
}

void DemoSession::Toggle(const std::string& id) {
    hui::Node* node = Find(id);
    if (!node) return;
    hui::Node* toggle = ActsOn("toggle", node);
    if (!toggle) {
        out_ << "  no switch at " << QuoteForPrint(id) << "\n";
        return;
    }
    // The new state is the opposite of the present one, so it is worked out before SetOn changes
    // it.
    const bool on = !toggle->Get(hui::props::kOn);
    out_ << "  " << Describe(*toggle) << " -> on=" << (on ? "true" : "false") << "\n";
    if (!toggle->SetOn(on)) {
        out_ << "  did not react (hidden or disabled)\n";
        return;
    }
    Settle();
}

void DemoSession::Type(const std::string& id, const std::string& text) {
    hui::Node* node = Find(id);
    if (!node) return;
    // The named node may be a label; the field that takes the text is then the nearest one around
    // it. The text may be empty, which clears the field.
    hui::Node* field = ActsOn("type", node);
    if (!field) {
        out_ << "  no input field at " << QuoteForPrint(id) << "\n";
        return;
    }
    out_ << "  " << Describe(*field) << " <- " << QuoteForPrint(text) << "\n";
    if (!field->Type(text)) {
        out_ << "  did not react (hidden or disabled)\n";
        return;
    }
    Settle();
}

void DemoSession::Pick(const std::string& id, const std::string& path) {
    hui::Node* node = Find(id);
    if (!node) return;
    hui::Node* picker = ActsOn("pick", node);
    if (!picker) {
        out_ << "  no file picker at " << QuoteForPrint(id) << "\n";
        return;
    }
    out_ << "  " << Describe(*picker) << " <- " << QuoteForPrint(path) << "\n";
    // PickFile judges the file itself and returns false for one it does not take, so a wrong path
    // ends in the message and not in Settle.
    if (!picker->PickFile(path)) {
        out_ << "  not taken (hidden, disabled, missing, too large or not of its kinds)\n";
        return;
    }
    Settle();
}

void DemoSession::Status(const std::string& id, const std::string& status) {
    hui::Node* node = Find(id);
    if (!node) return;
    hui::Node* box = ActsOn("status", node);
    // One message serves both failures, a node without a check box near it and a status other than
    // the two allowed.
    if (!box || (status != "0" && status != "1")) {
        out_ << "  no check box at \"" << EscapeForPrint(id) << "\" or a status other than 0 and 1\n";
        return;
    }
    out_ << "  " << Describe(*box) << " -> status=" << status << "\n";
    if (!box->SetStatus(status == "1" ? 1 : 0)) {
        out_ << "  did not react (hidden or disabled)\n";
        return;
    }
    Settle();
}

void DemoSession::Adjust(const std::string& kind, const std::string& id, const std::string& value) {
    hui::Node* node = Find(id);
    if (!node) return;
    // kind is "Slider" or "Dropdown"; the latter stands for the whole "select" command, so the
    // control may also be a tab view.
    hui::Node* control = ActsOn(kind == "Slider" ? "slide" : "select", node);
    float number = 0;
    try {
        number = std::stof(value);
    } catch (...) {
        out_ << "  " << EscapeForPrint(value) << " is not a number\n";
        return;
    }
    if (!control) {
        out_ << "  no " << kind << " at \"" << EscapeForPrint(id) << "\"\n";
        return;
    }
    out_ << "  " << Describe(*control) << " <- " << EscapeForPrint(value) << "\n";
    // Select needs a whole number and the cast cuts off the fraction: "2.9" chooses option 2, the
    // third one, while a slider gets 2.9 as it is.
    const bool acted = kind != "Slider" ? control->Select(static_cast<int>(number)) : control->Slide(number);
    if (!acted) {
        out_ << "  did not react (hidden, disabled or out of range)\n";
        return;
    }
    host_.RunPending();
}

// Returns false only for "quit" and "exit", which ends the caller's loop; a failed or unknown
// command still returns true. Blank lines and lines that start with # do nothing. The branches are
// tried in order and many ask for an argument as well, so "click" alone matches none of them and
// is reported as unknown.
bool DemoSession::Execute(const std::string& rawLine) {
    const std::string line = TrimRight(rawLine);
    auto [command, rest] = SplitWord(line);
    if (command.empty() || command[0] == '#') return true;
    if (command == "quit" || command == "exit") return false;
    if (command == "help") {
        PrintHelp(out_);
    } else if ((command == "page" || (command == "panel" && PanelIsPage(rest))) && !rest.empty()) {
        // The assistant's, translator's and whiteboard's panels open below.
        ShowPage(rest);
    } else if (command == "render" && !rest.empty()) {
        Render(rest);
    } else if (command == "search" && !rest.empty()) {
        Search(rest);
    } else if (command == "click" && !rest.empty()) {
        // An id that is the whole argument goes through WholeId and may contain blanks. Where a
        // value follows it, as for "type", SplitId is used and such an id needs quotes.
        Click(WholeId(rest));
    } else if (command == "hover" && !rest.empty()) {
        if (hui::Node* node = Find(WholeId(rest))) {
            out_ << "  hover " << Describe(*node) << "\n";
            if (!node->Hover(true)) out_ << "  did not react (hidden or not hoverable)\n";
            Settle();
        }
    } else if (command == "toggle" && !rest.empty()) {
        Toggle(WholeId(rest));
    } else if (command == "type" && !rest.empty()) {
        auto [id, text] = SplitId(rest);
        Type(id, text);
    } else if (command == "pick" && !rest.empty()) {
        auto [id, path] = SplitId(rest);
        Pick(id, path);
    } else if (command == "phone" && !rest.empty()) {
        RunPhoneCommand(host_, out_, rest);
    } else if (command == "peer" && !rest.empty()) {
        RunPeerCommand(host_.Host(), out_, rest);
        // The peer command itself only gets the host, so what it posted is run here, before the
        // new calls are printed at the end.
        host_.RunPending();
    } else if (command == "dialog" && !rest.empty()) {
        ShowDialog(rest);
    } else if (command == "status" && !rest.empty()) {
        auto [id, status] = SplitId(rest);
        Status(id, status);
    } else if (command == "disclaimer" && !rest.empty()) {
        // The page goes first so that the commands after this one act on the disclaimer's window.
        Unmount();
        if (!alerts_) alerts_ = std::make_unique<DemoAlerts>(host_, out_);
        alerts_->Disclaimer(rest);
        windows_.Settle();
    } else if (command == "windows") {
        windows_.List();
    } else if (command == "close") {
        windows_.CloseNewest();
    } else if (command == "advance" && !rest.empty()) {
        windows_.Advance(rest);
    } else if (command == "flow" && !rest.empty()) {
        Unmount();
        windows_.Flow(rest);
    } else if (command == "host" && SplitWord(rest).first == "avatar") {
        windows_.HostAvatar(SplitWord(rest).second);
    } else if (command == "host" && (SplitWord(rest).first == "option" || SplitWord(rest).first == "permission")) {
        windows_.HostToolAnswer(SplitWord(rest).first, SplitWord(rest).second);
    } else if ((command == "select" || command == "slide") && !rest.empty()) {
        auto [id, value] = SplitId(rest);
        Adjust(command == "select" ? "Dropdown" : "Slider", id, value);
    } else if (command == "tree") {
        PrintTree();
    } else if (command == "events") {
        host_.PrintAllEvents();
    } else if (command == "policies") {
        host_.PrintPolicies();
    } else if (popups_.Execute(command, rest)) {
        windows_.Settle();
    } else if (hostTools_.Execute(command, rest, tree_.get())) {
        Settle();
    } else if (ExecuteAudioCommand(host_, command, rest, out_)) {
    } else if (ExecuteSettingsPagesCommand(host_, command, rest, out_)) {
    } else if (ExecuteLowerThirdCommand(host_, command, rest, out_)) {
    } else if (ExecuteNotificationsCommand(host_, command, rest, out_)) {
    } else if (ExecuteTeamChatCommand(host_, command, rest, out_)) {
    } else if (ExecuteStatisticsCommand(host_, command, rest, out_)) {
    } else if (ExecuteMeetingSettingsCommand(host_, command, rest, out_)) {
    } else if (voice_.Execute(command, rest)) {
    } else if (meetingInfo_.Execute(command, rest)) {
    } else if (sharing_.Execute(command, rest)) {
    } else if (meeting_.Execute(command, rest)) {
    } else {
        out_ << "unknown command: " << EscapeForPrint(line) << "\n";
        PrintHelp(out_);
    }
    host_.PrintNew();  // whatever path the command took
    // Puts out the whole answer before the next line is read, also when out_ is a buffered file or
    // pipe.
    out_.flush();
    return true;
}

// Runs until the input ends or a command asks to stop, and returns 0 either way. prompt is for a
// person typing; echo writes each command into the output, so a script's answers can be told
// apart.
int DemoSession::RunInteractive(std::istream& in, bool prompt, bool echo) {
    if (prompt) out_ << "hui-demo: type help for the commands\n";
    std::string line;
    while (true) {
        // Flushed by hand because the prompt has no line break and the loop now waits for input.
        if (prompt) out_ << "> " << std::flush;
        bool tooLong = false;
        if (!ReadBoundedLine(in, kMaxCommandLineBytes, &line, &tooLong)) break;
        // An overlong line is skipped whole, not cut, since its beginning could be a valid command
        // with another meaning.
        if (tooLong) {
            out_ << "command line longer than " << kMaxCommandLineBytes << " bytes: ignored\n";
            continue;
        }
        // The line is echoed without its trailing blanks and in escaped form, and blank lines are
        // left out.
        if (echo && !TrimRight(line).empty()) out_ << "> " << EscapeForPrint(TrimRight(line)) << "\n";
        if (!Execute(line)) break;
    }
    // Ends the line the last prompt stands on.
    if (prompt) out_ << "\n";
    return 0;
}

}  // namespace hui_demo
