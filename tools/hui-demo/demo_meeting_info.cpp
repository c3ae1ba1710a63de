#include "demo_meeting_info.h"
#include "demo_input.h"

#include <vector>

#include <hUI/print_escape.h>
#include <hUI/window.h>
#include <hVideoUIVelum/meeting_component/meeting_info/meeting_info_mgr.h>

namespace hui_demo {

namespace uui = ns_hv_conf_universal_ui;

namespace {

bool OnWord(const std::string& word, bool* out) {
    if (word != "on" && word != "off") return false;
    *out = word == "on";
    return true;
}

}  // namespace

DemoMeetingInfo::~DemoMeetingInfo() {
    if (CMeetingInfoMgr* mgr = GetMeetingInfoMgr()) mgr->SetSink(nullptr);
}

void DemoMeetingInfo::PrintHelp(std::ostream& out) {
    out << "  window meeting-info      show the meeting-information window\n"
           "  host meeting-info topic|number|host|label|invite TEXT   the host's record changes\n"
           "  host meeting-info you|webinar|editable|poweredby|enhanced|sensitivity on|off\n"
           "  host meeting-info notice info|poweredby   the host reports a change\n"
           "  host meeting-info lock on|off             the lock-meeting option changes (its notice too)\n"
           "  host meeting-info copy ok|fail | hide-on-deactivate on|off | details on|off   the host's answers\n"
           "  host meeting-info deactivate              the window loses the activation\n";
}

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
    host_.Conf().DefaultInst().SetTopic("Quarterly planning");
}

void DemoMeetingInfo::ShowWindow() {
    Seed();
    CMeetingInfoMgr* mgr = GetMeetingInfoMgr();
    if (!mgr) {
        out_ << "no meeting window\n";
        return;
    }
    mgr->SetSink(&sink_);
    mgr->ShowWindow(1);
    mgr->SetPosition(1200, 60);
    if (mgr->Window() && mgr->Window()->Content()) out_ << mgr->Window()->Content()->Print();
}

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
        control.HostTools().HostControl().SetOption(1, uui::HostToolOptionState{1, 1, on ? 1u : 0u, 0});
        control.RaiseHostControlOptionChanged(1);
    } else if (what == "copy" && (arg == "ok" || arg == "fail")) {
        sink_.SetCopyResult(arg == "ok");
    } else if (what == "hide-on-deactivate" && OnWord(arg, &on)) {
        sink_.SetHideOnDeactivate(on);
    } else if (what == "details" && OnWord(arg, &on)) {
        if (mgr) mgr->SetViewMeetingDetailsVisible(on);
    } else if (what == "deactivate") {
        if (mgr && mgr->Window()) {
            mgr->Window()->UserActivate(true);
            mgr->Window()->UserActivate(false);
        }
    } else {
        out_ << "unknown host meeting-info command: " << hui::QuoteForPrint(rest) << "\n";
        PrintHelp(out_);
    }
}

bool DemoMeetingInfo::Execute(const std::string& command, const std::string& rest) {
    if (command == "window" && rest == "meeting-info") {
        ShowWindow();
    } else if (command == "host" && rest.rfind("meeting-info", 0) == 0 && (rest.size() == 12 || rest[12] == ' ')) {
        HostCommand(rest.size() > 13 ? rest.substr(13) : std::string());
    } else {
        return false;
    }
    host_.RunPending();
    PrintNewCalls();
    return true;
}

void DemoMeetingInfo::PrintNewCalls() {
    const auto& calls = sink_.Calls();
    for (std::size_t i = printedSink_; i < calls.size(); ++i)
        out_ << "  meeting-info sink: " << hui::EscapeForPrint(calls[i]) << "\n";
    printedSink_ = calls.size();
    const auto& topics = host_.Conf().DefaultInst().TopicWrites();
    for (std::size_t i = printedTopics_; i < topics.size(); ++i)
        out_ << "  topic write: " << hui::QuoteForPrint(topics[i]) << "\n";
    printedTopics_ = topics.size();
}

}  // namespace hui_demo
