/*
 * Turns typed window and host commands into changes on a scripted meeting, and shows or drives the
 * meeting-information window and the security popover. Execute recognises a command, strips its
 * prefix and passes the remainder to a handler, which fills in its starting records before doing
 * anything else. Record edits raise no notice by themselves, apart from the lock option, so a
 * notice command has to follow when the library should be told. Both windows open along the same
 * path: fetch the manager, set the recording sink, show, position, print the content.
 */
#include "demo_meeting_info.h"
#include "demo_input.h"

#include <vector>

#include <hUI/print_escape.h>
#include <hUI/window.h>
#include <hVideoUIVelum/meeting_component/encryption/meeting_encryption_manager.h>
#include <hVideoUIVelum/meeting_component/meeting_info/meeting_info_mgr.h>

namespace hui_demo {

namespace uui = ns_hv_conf_universal_ui;

namespace {

// Leaves *out alone when the word is neither "on" nor "off". In the command chains below a bad
// argument therefore fails its branch: "you maybe" matches nothing further down and ends in the
// unknown-command message.
bool OnWord(const std::string& word, bool* out) {
    if (word != "on" && word != "off") return false;
    *out = word == "on";
    return true;
}

}  // namespace

// The filter on the data interface uses rfind with start 0, which tests the beginning of the call
// text and no later position. A call that merely contains "Get" further along is still printed.
DemoMeetingInfo::DemoMeetingInfo(DemoHost& host, std::ostream& out) : host_(host), out_(out) {
    host_.NameRecorder(sink_, "meeting-info sink");
    host_.NameRecorder(securitySink_, "security sink");
    // The popover's actions on the host's data interface, not its reads.
    host_.NameRecorder(host_.Uui().MeetingInfo().Data(), "host call",
                       [](const std::string& call) { return call.rfind("Get", 0) == 0; });
}

// Both managers were given addresses of members of this object, so they must let go of them before
// the members are destroyed. A manager can be absent, and then there is nothing to detach.
DemoMeetingInfo::~DemoMeetingInfo() {
    if (CMeetingInfoMgr* mgr = GetMeetingInfoMgr()) mgr->SetSink(nullptr);
    if (MeetingEncryptionManager* mgr = GetMeetingEncryptionManager()) mgr->SetSink(nullptr);
}

// HostCommand and HostSecurity print this text after a command they don't recognise, so it has to
// be kept in step with their branches.
void DemoMeetingInfo::PrintHelp(std::ostream& out) {
    out << "  window meeting-info      show the meeting-information window\n"
           "  host meeting-info topic|number|host|label|invite TEXT   the host's record changes\n"
           "  host meeting-info you|webinar|editable|poweredby|enhanced|sensitivity on|off\n"
           "  host meeting-info notice info|poweredby   the host reports a change\n"
           "  host meeting-info lock on|off             the lock-meeting option changes (its notice too)\n"
           "  host meeting-info copy ok|fail | hide-on-deactivate on|off | details on|off   the host's answers\n"
           "  host meeting-info deactivate              the window loses the activation\n"
           "  window security          show the security popover\n"
           "  host security e2e on|off | dc public|hybrid|onprem|none | link on|off   encryption and data centres\n"
           "  host security code TEXT | exceptions N | deepfake N | actions on|off | page N\n"
           "  host security notice info|encryption|datacenter|actions|exceptions|code|close\n";
}

// Called by both ShowWindow and HostCommand, but fills the records just once. Without the flag, a
// topic set by a host command before the window is shown would be overwritten with "Quarterly
// planning" when it opens.
void DemoMeetingInfo::Seed() {
    if (seeded_) return;
    seeded_ = true;
    auto& data = host_.Uui().MeetingInfo().Data();
    auto& info = data.Info();
    info.meetingNumber = Vek::CStringT<char>("93512345678");
    info.topic = Vek::CStringT<char>("Quarterly planning");
    info.hostName = Vek::CStringT<char>("Ada Lindqvist");
    info.participantId = 184467;
    info.showMeetingId = 1;
    info.showParticipantId = 1;
    info.topicEditable = 1;
    info.showSensitivityLabel = 1;
    info.sensitivityLabelName = Vek::CStringT<char>("Internal");
    info.labelColor = Vek::CStringT<char>("#3366ff");
    auto& codes = data.Passcode();
    codes.passcode = Vek::CStringT<char>("k9Tz2");
    codes.numericPasscode = Vek::CStringT<char>("481516");
    codes.showPasscode = 1;
    codes.showNumericPasscode = 1;
    auto& links = data.Link();
    links.inviteLink = Vek::CStringT<char>("https://halvo.example/j/93512345678?pwd=k9Tz2");
    links.showInviteLink = 1;
    // The conference instance is given the topic separately from info.topic, so both start with
    // the same text. The topic command in HostCommand changes info.topic alone.
    host_.Conf().DefaultInst().SetTopic("Quarterly planning");
}

void DemoMeetingInfo::ShowWindow() {
    Seed();
    CMeetingInfoMgr* mgr = GetMeetingInfoMgr();
    if (!mgr) {
        out_ << "no meeting window\n";
        return;
    }
    // The sink goes in before ShowWindow so that calls made while the window is opening are
    // recorded too.
    mgr->SetSink(&sink_);
    mgr->ShowWindow(1);
    mgr->SetPosition(1200, 60);
    if (mgr->Window() && mgr->Window()->Content()) out_ << mgr->Window()->Content()->Print();
}

// The first word picks the branch. text is for values that may run to several words, such as a
// topic, while arg is just the second word. A branch whose argument fails its test falls through
// to the last else, which prints the rejected command and the help.
void DemoMeetingInfo::HostCommand(const std::string& rest) {
    Seed();
    auto& api = host_.Uui().MeetingInfo();
    auto& info = api.Data().Info();
    const std::vector<std::string> w = Words(rest);
    const std::string what = w.empty() ? std::string() : w[0];
    const std::string text = After(rest, 1);
    const std::string arg = w.size() > 1 ? w[1] : std::string();
    bool on = false;
    CMeetingInfoMgr* mgr = GetMeetingInfoMgr();
    // An empty topic is refused and reported as unknown, and so is an empty host name. number,
    // label and invite accept empty text, which clears the field.
    if (what == "topic" && !text.empty()) {
        info.topic = Vek::CStringT<char>(text);
    } else if (what == "number") {
        info.meetingNumber = Vek::CStringT<char>(text);
    } else if (what == "host" && !text.empty()) {
        info.hostName = Vek::CStringT<char>(text);
    } else if (what == "label") {
        info.sensitivityLabelName = Vek::CStringT<char>(text);
    } else if (what == "invite") {
        api.Data().Link().inviteLink = Vek::CStringT<char>(text);
    } else if (what == "you" && OnWord(arg, &on)) {
        info.isHost = on;
    } else if (what == "webinar" && OnWord(arg, &on)) {
        info.isWebinar = on;
    } else if (what == "editable" && OnWord(arg, &on)) {
        info.topicEditable = on;
    } else if (what == "poweredby" && OnWord(arg, &on)) {
        info.showPoweredBy = on;
    } else if (what == "enhanced" && OnWord(arg, &on)) {
        info.showEnhancedMedia = on;
    } else if (what == "sensitivity" && OnWord(arg, &on)) {
        info.showSensitivityLabel = on;
    } else if (what == "notice" && arg == "info") {
        api.RaiseMeetingInfoChanged();
    } else if (what == "notice" && arg == "poweredby") {
        api.RaisePoweredByChanged();
    } else if (what == "lock" && OnWord(arg, &on)) {
        auto& control = host_.Uui().MeetingControlLogic();
        // The state is stored before the notice goes out, so a listener that reads option 1 in
        // response finds the new value. "lock on" stores {1, 1, 1, 0} and "lock off" stores {1, 1,
        // 0, 0}.
        control.HostTools().HostControl().SetOption(1, uui::HostToolOptionState{1, 1, on ? 1u : 0u, 0});
        control.RaiseHostControlOptionChanged(1);
    } else if (what == "copy" && (arg == "ok" || arg == "fail")) {
        sink_.SetCopyResult(arg == "ok");
    } else if (what == "hide-on-deactivate" && OnWord(arg, &on)) {
        sink_.SetHideOnDeactivate(on);
    } else if (what == "details" && OnWord(arg, &on)) {
        // Without a manager the command still counts as recognised and does nothing, with no
        // message.
        if (mgr) mgr->SetViewMeetingDetailsVisible(on);
    } else if (what == "deactivate") {
        if (mgr && mgr->Window()) {
            // Activating first makes the deactivation that follows a real change, even if the
            // window was not active before.
            mgr->Window()->UserActivate(true);
            mgr->Window()->UserActivate(false);
        }
    } else {
        out_ << "unknown host meeting-info command: " << hui::QuoteForPrint(rest) << "\n";
        PrintHelp(out_);
    }
}

// Has its own flag, so the popover's records and the information window's records are seeded
// independently. Edits such as "e2e off" made before the popover is first shown are kept.
void DemoMeetingInfo::SeedSecurity() {
    if (securitySeeded_) return;
    securitySeeded_ = true;
    auto& data = host_.Uui().MeetingInfo().Data();
    auto& enc = data.Encryption();
    enc.sectionShown = 1;
    // Kind 2 together with endToEndOn 1 is the same pair that "host security e2e on" writes.
    enc.kind = 2;
    enc.endToEndOn = 1;
    enc.canVerify = 1;
    enc.unencryptedPresent = 1;
    enc.unencryptedCount = 2;
    enc.learnMoreShown = 1;
    enc.learnMoreUrl = Vek::CStringT<char>("https://support.halvo.example/e2ee");
    data.Authentication() = uui::AuthenticationFlags{1, 1, 0, 1};
    auto& dc = data.DataCenter();
    dc.kind = uui::CONF_DC_REGION_TYPE_PUBLIC;
    dc.text1 = Vek::CStringT<char>("Halvo");
    dc.dataCenterNames = {Vek::CStringT<char>("Frankfurt"), Vek::CStringT<char>("Amsterdam")};
    dc.learnMoreShown = 1;
    dc.learnMoreUrl = Vek::CStringT<char>("https://support.halvo.example/data-centers");
    auto& code = data.SecurityCode();
    code.hasCode = 1;
    code.code = Vek::CStringT<char>("4821093756120348756902137465091827364510");
    code.seconds = 420;
    code.name = Vek::CStringT<char>("Ada Lindqvist");
    auto& ex = data.Unencrypted();
    ex.listAvailable = 1;
    // Agrees with the two entries below and with unencryptedCount above. Nothing derives one from
    // another, so adding an entry means raising both counts by hand.
    ex.count = 2;
    ex.livestream = 1;
    ex.entries = {uui::UnencryptedEntry{0, Vek::CStringT<char>("Phone caller"), 1, 0, 0, 0},
                  uui::UnencryptedEntry{0, Vek::CStringT<char>("Room 4B"), 1, 1, 1, 0}};
    data.SecurityActions() = uui::SecurityActionFlags{1, 1};
}

void DemoMeetingInfo::ShowSecurity() {
    SeedSecurity();
    MeetingEncryptionManager* mgr = GetMeetingEncryptionManager();
    if (!mgr) {
        out_ << "no meeting window\n";
        return;
    }
    // As in ShowWindow, the sink must be in place before the popover opens or its first calls
    // would go unrecorded.
    mgr->SetSink(&securitySink_);
    mgr->Show(1);
    mgr->SetPosition(1500, 60);
    if (mgr->Window() && mgr->Window()->Content()) out_ << mgr->Window()->Content()->Print();
}

void DemoMeetingInfo::HostSecurity(const std::string& rest) {
    SeedSecurity();
    auto& api = host_.Uui().MeetingInfo();
    auto& data = api.Data();
    const std::vector<std::string> w = Words(rest);
    const std::string what = w.empty() ? std::string() : w[0];
    const std::string arg = w.size() > 1 ? w[1] : std::string();
    bool on = false;
    MeetingEncryptionManager* mgr = GetMeetingEncryptionManager();
    // Takes one to five digits and nothing else, so "-1", "2x" and an empty argument are refused
    // and *out stays as it was. The length limit caps the value at 99999, which also means stoull
    // cannot throw here.
    auto count = [&](std::uint64_t* out) {
        if (arg.empty() || arg.size() > 5 || arg.find_first_not_of("0123456789") != std::string::npos) return false;
        *out = std::stoull(arg);
        return true;
    };
    std::uint64_t n = 0;
    if (what == "e2e" && OnWord(arg, &on)) {
        data.Encryption().endToEndOn = on;
        // The kind moves with the switch: 2 when end-to-end is on, 1 when it is off.
        data.Encryption().kind = on ? 2 : 1;
    } else if (what == "dc" && (arg == "public" || arg == "hybrid" || arg == "onprem" || arg == "none")) {
        // Just the kind changes; the seeded texts and data centre names stay. "none" stores 0.
        data.DataCenter().kind = arg == "public"   ? uui::CONF_DC_REGION_TYPE_PUBLIC
                                 : arg == "hybrid" ? uui::CONF_DC_REGION_TYPE_HYBRID
                                 : arg == "onprem" ? uui::CONF_DC_REGION_TYPE_ONPREM
                                                   : 0u;
    } else if (what == "link" && OnWord(arg, &on)) {
        data.DataCenter().learnMoreShown = on;
    } else if (what == "code") {
        // "code" with no argument clears both the flag and the text.
        data.SecurityCode().hasCode = !arg.empty();
        data.SecurityCode().code = Vek::CStringT<char>(After(rest, 1));
    } else if (what == "exceptions" && count(&n)) {
        // The number is held in two records, so both are written to keep them equal.
        data.Encryption().unencryptedCount = n;
        data.Unencrypted().count = n;
    } else if (what == "deepfake" && count(&n) && n <= 65535) {
        // The 65535 limit in the condition protects the 16-bit cast below: "deepfake 70000" passes
        // count but is then reported as unknown. With 0 the section is still shown, but without
        // exceptions or the view button.
        auto& d = data.Deepfake();
        d.sectionShown = 1;
        d.exceptionsPresent = n != 0;
        d.exceptionCount = static_cast<std::uint16_t>(n);
        d.viewButtonShown = n != 0;
    } else if (what == "actions" && OnWord(arg, &on)) {
        data.SecurityActions() = uui::SecurityActionFlags{on ? 1u : 0u, on ? 1u : 0u};
    } else if (what == "page" && count(&n) && mgr) {
        // The condition includes the manager, so with no meeting window "page 2" is reported as an
        // unknown command.
        mgr->ShowPage(static_cast<int>(n));
    } else if (what == "notice") {
        // A notice changes no record, so the edit it announces has to be made first. A wrong name
        // gets a short message without the help.
        if (arg == "info") api.RaiseMeetingInfoChanged();
        else if (arg == "encryption") api.RaiseEncryptionInfoChanged();
        else if (arg == "datacenter") api.RaiseDataCenterInfoChanged();
        else if (arg == "actions") api.RaiseSecurityActionsChanged();
        else if (arg == "exceptions") api.RaiseUnencryptedExceptionsChanged();
        else if (arg == "code") api.RaiseSecurityCodeChanged();
        else if (arg == "close") api.RaiseClosePanel();
        else out_ << "unknown notice: " << hui::QuoteForPrint(arg) << "\n";
    } else {
        out_ << "unknown host security command: " << hui::QuoteForPrint(rest) << "\n";
        PrintHelp(out_);
    }
}

// Returns true once the prefix matches, even if the handler then rejects the details, and false
// for commands that belong elsewhere.
bool DemoMeetingInfo::Execute(const std::string& command, const std::string& rest) {
    if (command == "window" && rest == "security") {
        ShowSecurity();
    } else if (command == "host" && rest.rfind("security", 0) == 0 && (rest.size() == 8 || rest[8] == ' ')) {
        // "security" has 8 characters, so position 8 must be the end or a space; "securityx" is
        // not taken. Position 9 starts the arguments: "security e2e on" hands over "e2e on". The
        // size test keeps a bare "security" from reaching substr out of range.
        HostSecurity(rest.size() > 9 ? rest.substr(9) : std::string());
    } else if (command == "window" && rest == "meeting-info") {
        ShowWindow();
    } else if (command == "host" && rest.rfind("meeting-info", 0) == 0 && (rest.size() == 12 || rest[12] == ' ')) {
        // The same cut with the 12 characters of "meeting-info", so arguments start at 13.
        HostCommand(rest.size() > 13 ? rest.substr(13) : std::string());
    } else {
        return false;
    }
    // Work queued by the handler runs before the command counts as finished. Unrecognised commands
    // return earlier and leave the queue alone.
    host_.RunPending();
    return true;
}

}  // namespace hui_demo
