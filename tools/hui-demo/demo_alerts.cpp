#include "demo_alerts.h"

#include <sstream>
#include <vector>

#include <fake_host/universal_ui_fakes.h>
#include <hUIModule/HUIClientMgr.h>
#include <hVideoUIVelum/AlertDialog/alert_dialog_mgr.h>

namespace hui_demo {

namespace uui = ns_hv_conf_universal_ui;

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

IAlertDialogMgr* Alerts() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    return hub ? hub->GetAlertDialogMgr() : nullptr;
}

}  // namespace

DemoAlerts::DemoAlerts(DemoHost& host, std::ostream& out) : host_(host), out_(out) {
    fake_host::FakeUniversalUi& uui = host_.Host().UniversalUi();
    auto print = [this](const char* who) {
        return [this, who](const std::string& report) { out_ << "  " << who << ": " << report << "\n"; };
    };
    uui.LeaveSession().AutoEnd().SetListener(print("conference"));
    uui.Archive().JoinLogic().SetListener(print("conference"));
    receiver_.SetListener(print("host receiver"));
    HUIClientMgr::getInstance()->InitVideoMgrHub();
    if (IAlertDialogMgr* alerts = Alerts()) alerts->SetHostContext(static_cast<uui::IArchiveCustomConfirmReceiver*>(&receiver_));
}

DemoAlerts::~DemoAlerts() {
    if (IAlertDialogMgr* alerts = Alerts()) alerts->SetHostContext(nullptr);
    HUIClientMgr::getInstance()->UninitVideoMgrHub();
    fake_host::FakeUniversalUi& uui = host_.Host().UniversalUi();
    uui.LeaveSession().AutoEnd().SetListener(nullptr);
    uui.Archive().JoinLogic().SetListener(nullptr);
}

bool DemoAlerts::Handles(const std::string& dialog) {
    return dialog == "autoend" || dialog == "join-archive" || dialog == "archive-confirm";
}

const char* DemoAlerts::Usage() { return "autoend SECONDS [webinar], join-archive, archive-confirm"; }

void DemoAlerts::Show(const std::string& dialog, const std::string& args) {
    fake_host::FakeUniversalUi& uui = host_.Host().UniversalUi();
    const std::vector<std::string> words = Words(args);
    if (dialog == "autoend") {
        uui::ILeaveSessionUniversalUiSink* leave = uui.LeaveSession().FirstSink();
        uui::IUuiAutoEndMeetingAlertSink* sink = leave ? leave->GetAutoEndMeetingAlertSink() : nullptr;
        int seconds = 0;
        bool valid = !words.empty();
        if (valid) {
            try {
                std::size_t used = 0;
                seconds = std::stoi(words[0], &used);
                valid = used == words[0].size() && seconds >= -86400 && seconds <= 86400;
            } catch (...) {
                valid = false;
            }
        }
        if (!valid || !sink) {
            out_ << "  dialog autoend SECONDS [webinar]  (SECONDS from -86400 to 86400)\n";
            return;
        }
        const int webinar = words.size() > 1 && words[1] == "webinar" ? 1 : 0;
        out_ << "  conference asks: automatic end in " << seconds << " s" << (webinar ? " (webinar)" : "") << "\n";
        sink->ShowAutoEndMeetingAlert({seconds, webinar});
    } else if (dialog == "join-archive") {
        uui::IUuiArchiveApiSink* archive = uui.Archive().FirstSink();
        uui::IUuiJoinWithoutArchiveDialogSink* sink = archive ? archive->GetJoinWithoutArchiveDialogSink() : nullptr;
        if (!sink) return;
        out_ << "  conference asks: join a meeting that is being archived\n";
        sink->ShowJoinWithoutArchiveDialog();
    } else if (dialog == "archive-confirm") {
        IAlertDialogMgr* alerts = Alerts();
        if (!alerts) return;
        out_ << "  host asks: custom archive confirmation\n";
        alerts->ShowArchiveCustomConfirmDialog("Archive this meeting?", "Your account archives meetings it joins.",
                                               "Without archiving you may not be allowed to join.", "", "");
    }
}

}  // namespace hui_demo
