/*
 * Seeds the demo conference with sample host-tool choices, options and an assistant configuration,
 * and prints what the host-tools panel and the conference's status object report. The constructor
 * just stores its references; Attach does the seeding and then registers this object in two
 * places, which the destructor undoes. Typed commands come in through Execute, which drives the
 * panel through the started manager or through a click in the mounted tree. Whatever the panel
 * then asks of its delegate comes back through the three overrides at the end and is written to
 * the same stream.
 */
#include "demo_host_tools.h"

#include <hUI/environment.h>
#include <hUI/print_escape.h>

namespace hui_demo {

namespace {

// Every sub-page section and a two-setting assistant, for the demo's conference.
void OfferEverySubPage(DemoHost& host) {
    fake_host::FakeHostToolWindowLogic& tools = host.Uui().MeetingControlLogic().HostTools();
    const ns_hv_conf_universal_ui::HostToolChoiceState choice{1, 1, 1, {1, 2}, 0};
    const ns_hv_conf_universal_ui::HostToolOptionState option{1, 1, 1, 0};
    // The strings are lookup keys into each section's logic, so a renamed key here would seed a
    // different entry than the one the panel asks for.
    for (const char* name : {"viewers", "count", "override"}) tools.Share().SetChoice(name, choice);
    // Differs from the shared choice in its third field, 2 instead of 1, and so cannot join the
    // loop above.
    tools.Share().SetChoice("screen sharing", {1, 1, 2, {1, 2}, 0});
    for (const char* name : {"share", "facilitate"}) tools.Whiteboard().SetOption(name, option);
    for (const char* name : {"override", "initiate", "share existing"}) tools.Whiteboard().SetChoice(name, choice);
    tools.Docs().SetOption("share", option);
    for (const char* name : {"override", "create"}) tools.Docs().SetChoice(name, choice);
    for (const char* name : {"timers", "realtime"}) tools.Apps().SetOption(name, option);
    for (const char* name : {"start collab", "override collab"}) tools.Apps().SetChoice(name, choice);
    for (int id : {1, 2, 3}) tools.Captions().SetOption(id, option);
    ns_hv_conf_universal_ui::HostToolCaptionLanguages languages;
    languages.visible = languages.enabled = 1;
    languages.current.name = "English";
    // The first entry repeats the current language's name set above, so the current language is
    // also one of those offered.
    languages.languages = {{"English"}, {"German"}};
    tools.Captions().SetLanguages(languages);
    tools.Captions().SetGroupAvailable(1, 1);
    tools.Captions().SetGroupAvailable(2, 1);
    for (int id : {27, 30}) tools.MyNotes().SetOption(id, option);
    tools.MyNotes().SetAudience(choice);
    tools.Breakout().SetJoinChoice(choice);

    // The settings are built from the inside out: sub-item, options, items, then the whole. Each
    // part is filled in before it is placed in its parent's list, because the list takes a copy
    // and later changes to the local would not reach it.
    halvo_data::BVAPrivilegeSettingItem everyone, hosts, off;
    everyone.value = "all";
    everyone.label = "Everyone";
    everyone.kind = halvo_data::kBvaOptionDropdown;
    everyone.selected = 1;
    halvo_data::BVAPrivilegeSubItem chat;
    chat.value = "chat";
    chat.label = "Include the chat";
    everyone.subItems = {chat};
    hosts.value = "hosts";
    hosts.label = "Hosts only";
    hosts.kind = halvo_data::kBvaOptionDropdown;
    halvo_data::BVASettingItem summary;
    summary.id = 1;
    summary.title = "Meeting summary";
    summary.description = "Who receives the summary";
    // The selected option, everyone, is placed second, so the selection is not simply the first
    // entry of the list.
    summary.options = {hosts, everyone};
    summary.visible = 1;
    off.value = "off";
    off.label = "Participants may ask questions";
    off.kind = halvo_data::kBvaOptionCheckBox;
    halvo_data::BVASettingItem questions;
    questions.id = 2;
    questions.title = "Questions";
    questions.titleTip = "What participants may ask the assistant";
    questions.options = {off};
    questions.visible = 1;
    halvo_data::BVAPrivilegeSettings settings;
    settings.items = {summary, questions};
    settings.webSettingsText = "More assistant settings";
    settings.webSettingsAddress = "https://example.com/assistant/settings";
    // The settings go to the conference context, while the state on the next line goes to the
    // universal UI logic; the assistant section is seeded through both.
    host.Conf().DefaultInst().Context().Bva().SetBvaPrivilegeSettings(settings);
    host.Uui().Bva().SetBvaState(1);
}

}  // namespace

DemoHostTools::DemoHostTools(DemoHost& host, std::ostream& out) : host_(host), out_(out) {}

// Both registrations refer to this object, the listener through its captured this, so they have to
// go before it does. host_ is used here too and must outlive this object. The delegate is cleared
// just when it is still this one, so a delegate set by someone else in the meantime stays.
DemoHostTools::~DemoHostTools() {
    host_.Conf().DefaultInst().Status().SetListener(nullptr);
    CMeetingHostControlMgr* mgr = GetMeetingHostControlMgr();
    if (mgr && mgr->GetDelegate() == this) mgr->SetDelegate(nullptr);
}

// Seeds first and listens second, so nothing the seeding might report reaches this listener.
// Without a started manager the delegate step is skipped silently, while the seeding and the
// listener still take effect.
void DemoHostTools::Attach() {
    OfferEverySubPage(host_);
    host_.Conf().DefaultInst().Status().SetListener([this](const std::string& call) { out_ << "  " << call << "\n"; });
    if (CMeetingHostControlMgr* mgr = GetMeetingHostControlMgr()) mgr->SetDelegate(this);
}

void DemoHostTools::PrintHelp(std::ostream& out) {
    out << "  panel hosttools the host docks the host-tools panel (its delegate's calls are printed)\n"
           "  nav PAGE        the panel goes to page PAGE (0 main ... 7 recording)\n"
           "  back            press the panel's back button\n";
}

// The result says whether the command was recognised, not whether it worked: a malformed page
// number or a missing back button prints a message and still returns true. "back" with arguments
// is not recognised and returns false.
bool DemoHostTools::Execute(const std::string& command, const std::string& rest, hui::MountedTree* tree) {
    if (command == "nav") {
        CMeetingHostControlMgr* mgr = GetMeetingHostControlMgr();
        int page = 0;
        try {
            std::size_t used = 0;
            page = std::stoi(rest, &used);
            // stoi stops at the first character it cannot use, so "3x" would pass as 3 with used
            // at 1 of 2 characters. The throw sends that case to the same handler as empty,
            // non-numeric and overflowing input. The page's range is not checked here.
            if (used != rest.size()) throw 0;
        } catch (...) {
            out_ << "  nav PAGE: PAGE is a number\n";
            return true;
        }
        if (mgr) mgr->NavigateToPage(page);
        // The title is read after the navigation, so it shows where the panel ended up; without a
        // manager it prints as empty.
        out_ << "  page " << page << ": " << hui::EscapeForPrint(mgr ? mgr->pageTitle.Get() : std::string()) << "\n";
        return true;
    }
    if (command == "back" && rest.empty()) {
        // The button is recognised by its kind and icon. Hidden matches are passed over, and if
        // several are shown the last one found is used. A null tree leaves button null and leads
        // to the message below.
        hui::Node* button = nullptr;
        if (tree)
            for (hui::Node* n : tree->FindAll([](const hui::Node& n) {
                     return n.Kind() == "IconButton" && n.Get(hui::props::kIcon) == "sp_back_new.svg";
                 }))
                if (n->IsShown()) button = n;
        if (!button || !button->Click()) out_ << "  no back button shown (panel hosttools, then a sub-page)\n";
        return true;
    }
    return false;
}

// The three delegate calls are printed and nothing more: a close or pop-out request does not
// change the panel here.
void DemoHostTools::OnPageChanged(int page) { out_ << "  panel delegate: page changed to " << page << "\n"; }
void DemoHostTools::RequestClose() { out_ << "  panel delegate: close requested\n"; }
void DemoHostTools::RequestTogglePopOut() { out_ << "  panel delegate: pop-out toggle requested\n"; }

}  // namespace hui_demo
