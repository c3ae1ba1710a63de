/*
 * Runs the whiteboard share settings panel and the document-share permission dialog against the
 * fake host. Commands arrive as text in Execute or ShowDialog: the host commands change the fake
 * meeting, while the show commands build a window, let the host run its pending work and print the
 * window's content. Panel and dialog each keep a window of their own, and a new showing closes the
 * previous one first. The dialog manager is handed a pointer to sink_, so the destructor has to
 * detach it.
 */
#include "demo_sharing.h"
#include "demo_input.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <hUI/mount.h>
#include <hUI/print_escape.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hui_video_mgr_hub.h>
#include <hVideoUIVelum/meeting_component/doc_share_permission/doc_share_permission_views.h>
#include <hVideoUIVelum/meeting_component/whiteboard/share_whiteboard_setting.h>

namespace hui_demo {

namespace {

// Looked up at each use and null when there is no video manager hub, so callers test the result
// first.
IHUIDocSharePermissionDialogMgr* DocShareMgr() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    return hub ? hub->GetDocSharePermissionDialogMgr() : nullptr;
}

// A whole number in [lo, hi] (decimal, or hex with 0x); false otherwise.
bool ReadNumber(const std::string& word, long long lo, long long hi, long long* out) {
    if (word.empty() || word.size() > 18) return false;
    // strtoll reports overflow through errno but does not clear it. The length cap alone is not
    // enough: 18 decimal digits fit a long long, yet 0xFFFFFFFFFFFFFFFF is also 18 characters and
    // overflows.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(word.c_str(), &end, 0);
    // The whole word must be consumed, so "12x" is refused. The result is written only on success.
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    *out = v;
    return true;
}

std::string Hex(std::uint32_t v) {
    char buf[16];
    // At least two digits: 5 prints as 0x05. The widest word, 0xffffffff, takes 11 bytes with its
    // terminator.
    std::snprintf(buf, sizeof buf, "0x%02x", v);
    return buf;
}

}  // namespace

DemoSharing::DemoSharing(DemoHost& host, std::ostream& out) : host_(host), out_(out) {
    host_.NameRecorder(sink_, "doc-share sink");
}

DemoSharing::~DemoSharing() {
    // The sink is a member of this object, so the manager must let go of it before it is
    // destroyed. Doing so first also keeps it out of whatever closing the windows sets off.
    if (IHUIDocSharePermissionDialogMgr* mgr = DocShareMgr()) mgr->SetDialogSink(nullptr);
    if (panelWindow_) panelWindow_->Close();
    if (dialogWindow_) dialogWindow_->Close();
}

void DemoSharing::PrintHelp(std::ostream& out) {
    out << "  panel whiteboard         the whiteboard share settings (in a window of their own)\n"
           "  host whiteboard word N | role N   the host's whiteboard option word (0x.. or decimal) or role\n"
           "  host whiteboard webinar on|off    the meeting is a webinar or not\n"
           "  dialog doc-share TYPE MAX PERSIST [webinar]   the document-share permission dialog\n"
           "                  (TYPE 0-9, MAX 0-3, PERSIST 0|1)\n";
}

void DemoSharing::PrintWindow(const hui::HUIWindow& window) {
    if (window.Content()) out_ << window.Content()->Print();
}

int DemoSharing::ShowPanel() {
    if (panelWindow_) panelWindow_->Close();
    hui::HUIWindow::WindowData data;
    panelWindow_ = hui::HUIWindow::Create(data);
    if (!panelWindow_) {
        out_ << "no window\n";
        return 1;
    }
    panelWindow_->SetTitle("Whiteboard settings");
    panelWindow_->SetContent(ShareWhiteboardSetting());
    panelWindow_->Show();
    // Pending work runs before the print, so the text shows the panel after that work and not
    // before it.
    host_.RunPending();
    PrintWindow(*panelWindow_);
    return 0;
}

void DemoSharing::HostWhiteboard(const std::string& rest) {
    const std::vector<std::string> w = Words(rest);
    auto& share = host_.Conf().DefaultInst().Share().Whiteboard();
    long long v = 0;
    if (w.size() == 2 && w[0] == "word" && ReadNumber(w[1], 0, 0xFFFFFFFFll, &v)) {
        share.SetWord(static_cast<std::uint32_t>(v));
        out_ << "  whiteboard word " << Hex(static_cast<std::uint32_t>(v)) << " (shown at the next build)\n";
    } else if (w.size() == 2 && w[0] == "role" && ReadNumber(w[1], INT_MIN, INT_MAX, &v)) {
        // Any int, as a host may send: the panel writes only a role of 0 to 3.
        share.SetRole(static_cast<int>(v));
    } else if (w.size() == 2 && w[0] == "webinar" && (w[1] == "on" || w[1] == "off")) {
        host_.Conf().DefaultInst().Context().SetWebinar(w[1] == "on");
    } else {
        out_ << "unknown host whiteboard command: " << hui::QuoteForPrint(rest) << "\n";
        PrintHelp(out_);
    }
}

bool DemoSharing::ShowDialog(const std::string& name, const std::string& args) {
    if (name != "doc-share") return false;
    const std::vector<std::string> w = Words(args);
    long long type = 0, max = 0, persist = 0;
    // A fourth word is accepted only when it is "webinar"; any other one fails the size test
    // below.
    const bool webinar = w.size() == 4 && w[3] == "webinar";
    if ((w.size() != 3 && !webinar) || !ReadNumber(w[0], 0, 9, &type) || !ReadNumber(w[1], 0, 3, &max) ||
        !ReadNumber(w[2], 0, 1, &persist)) {
        out_ << "  dialog doc-share TYPE MAX PERSIST [webinar]: TYPE 0-9, MAX 0-3, PERSIST 0|1\n";
        return true;
    }
    IHUIDocSharePermissionDialogMgr* mgr = DocShareMgr();
    if (!mgr) {
        out_ << "no meeting window\n";
        return true;
    }
    // Set on each showing, so leaving out "webinar" turns off a webinar set earlier by "host
    // whiteboard webinar on". Both this and the sink are in place before Show.
    host_.Conf().DefaultInst().Context().SetWebinar(webinar);
    mgr->SetDialogSink(&sink_);
    mgr->Show(doc_share_permission::DocSharePermissionInfo{static_cast<std::uint32_t>(type),
                                                          static_cast<std::uint32_t>(max), persist != 0});
    if (dialogWindow_) dialogWindow_->Close();
    dialogWindow_ = hui::HUIWindow::Create({});
    if (!dialogWindow_) return true;
    dialogWindow_->SetTitle("Share permission");
    dialogWindow_->SetContent(*mgr->GetContentView());
    dialogWindow_->Show();
    host_.RunPending();
    PrintWindow(*dialogWindow_);
    return true;
}

bool DemoSharing::Execute(const std::string& command, const std::string& rest) {
    if (command == "panel" && rest == "whiteboard") {
        ShowPanel();
        return true;
    }
    // "whiteboard" is 10 characters long, so index 10 must be the end or a space; "whiteboards" is
    // left to other handlers. For "whiteboard word 5", substr(11) passes on "word 5".
    if (command == "host" && rest.rfind("whiteboard", 0) == 0 && (rest.size() == 10 || rest[10] == ' ')) {
        HostWhiteboard(rest.size() > 11 ? rest.substr(11) : std::string());
        host_.RunPending();
        return true;
    }
    return false;
}


}  // namespace hui_demo
