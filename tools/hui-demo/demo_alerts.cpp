/*
 * Plays the conference's part towards the meeting window's alerts, driven by typed commands. Show
 * and Disclaimer split their arguments into words, check them, and mostly store the data a dialog
 * will ask for in the fake universal UI before calling the matching sink. The sinks are reached
 * step by step from a registered one, and a step can yield null. The constructor attaches the
 * printing listeners and starts the hub, so it has to run before a request can find a sink; the
 * destructor takes both down again.
 */
#include "demo_alerts.h"
#include "demo_input.h"

#include <hUI/print_escape.h>
#include <sstream>
#include <vector>

#include <fake_host/universal_ui_fakes.h>
#include <hUIModule/HUIClientMgr.h>
#include <host/uui_deepfake.h>
#include <host/uui_disclaimer.h>
#include <hVideoUIVelum/AlertDialog/alert_dialog_mgr.h>

namespace hui_demo {

namespace uui = ns_hv_conf_universal_ui;

namespace {

// Gives null while there is no hub, so callers test the result before using it.
IAlertDialogMgr* Alerts() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    return hub ? hub->GetAlertDialogMgr() : nullptr;
}

}  // namespace

DemoAlerts::DemoAlerts(DemoHost& host, std::ostream& out) : host_(host), out_(out) {
    fake_host::FakeUniversalUi& uui = host_.Host().UniversalUi();
    // Builds one listener per call. It keeps this and the bare pointer who, which stays valid
    // because the callers pass string literals. Because this is captured, the listeners must be
    // removed before the object goes, which the destructor does.
    auto print = [this](const char* who) {
        return [this, who](const std::string& report) { out_ << "  " << who << ": " << hui::EscapeForPrint(report) << "\n"; };
    };
    // The listeners are attached before InitVideoMgrHub, so that a report made while the hub
    // starts is printed too.
    uui.LeaveSession().AutoEnd().SetListener(print("conference"));
    uui.Archive().JoinLogic().SetListener(print("conference"));
    uui.Deepfake().RiskLogic().SetListener(print("conference"));
    uui.Deepfake().EnableLogic().SetListener(print("conference"));
    uui.Deepfake().DisclaimerLogic().SetListener(print("conference"));
    uui.Deepfake().ExceptionLogic().SetListener(print("conference"));
    uui.Disclaimer().Custom().Standalone().SetListener(print("conference"));
    uui.Disclaimer().Custom().Consolidated().SetListener(print("conference"));
    uui.Disclaimer().Custom().ItemAction().SetListener(print("conference"));
    uui.ConfUserAction().RemoveLogic().SetListener(print("conference"));
    receiver_.SetListener(print("host receiver"));
    HUIClientMgr::getInstance()->InitVideoMgrHub();
    // The conference starts its detection once the meeting window is up.
    uui.NotifyApiCreated(uui::kUniversalUiApiTypeDeepfake);
    // The manager is given a pointer to the member receiver_, so it has to be taken back before
    // this object is destroyed.
    if (IAlertDialogMgr* alerts = Alerts()) alerts->SetHostContext(static_cast<uui::IArchiveCustomConfirmReceiver*>(&receiver_));
}

// The order matters: the host context is cleared while the hub is still up, because Alerts reaches
// the manager through the hub.
DemoAlerts::~DemoAlerts() {
    if (IAlertDialogMgr* alerts = Alerts()) alerts->SetHostContext(nullptr);
    HUIClientMgr::getInstance()->UninitVideoMgrHub();
    fake_host::FakeUniversalUi& uui = host_.Host().UniversalUi();
    // The listeners go last, so reports made during the hub's shutdown still print. Each one set
    // in the constructor needs its counterpart here, or the fake would keep a function that refers
    // to a destroyed object.
    uui.LeaveSession().AutoEnd().SetListener(nullptr);
    uui.Archive().JoinLogic().SetListener(nullptr);
    uui.Deepfake().RiskLogic().SetListener(nullptr);
    uui.Deepfake().EnableLogic().SetListener(nullptr);
    uui.Deepfake().DisclaimerLogic().SetListener(nullptr);
    uui.Deepfake().ExceptionLogic().SetListener(nullptr);
    uui.Disclaimer().Custom().Standalone().SetListener(nullptr);
    uui.Disclaimer().Custom().Consolidated().SetListener(nullptr);
    uui.Disclaimer().Custom().ItemAction().SetListener(nullptr);
    uui.ConfUserAction().RemoveLogic().SetListener(nullptr);
}

void DemoAlerts::Disclaimer(const std::string& args) {
    const std::vector<std::string> words = Words(args);
    // The whole word list is passed on, because Consolidated looks at words[0] again to tell a new
    // list from an update.
    if (!words.empty() && (words[0] == "consolidated" || words[0] == "update")) {
        Consolidated(words);
        return;
    }
    int kind = 0;
    // The word count is tested first, which makes the later indexing valid. The lower bound 0 lets
    // kind be cast to an unsigned number unchanged: "standalone 3 abc" becomes the id {3, "abc"}.
    if (words.size() != 3 || words[0] != "standalone" || !ParseInt(words[1], 0, 1000000, kind) || words[2].size() > 64) {
        out_ << "  disclaimer standalone KIND ID  (KIND from 0 to 1000000, ID up to 64 characters)"
                " | consolidated N | update FLAGS\n";
        return;
    }
    fake_host::FakeUniversalUi& uui = host_.Host().UniversalUi();
    uui::UuiCustomDisclaimerId id{static_cast<std::uint32_t>(kind), words[2]};
    // The entry is filled before the sink is called, since the call carries only the id and the
    // texts have to be found under it. Repeating a command with the same KIND and ID overwrites
    // the earlier texts.
    auto& info = uui.Disclaimer().Custom().Standalone().disclaimers[id];
    info.title = "Disclaimer " + words[2];
    info.content = "<p>By staying in this meeting you agree to the <b>terms</b> of " + words[2] + ".</p>";
    info.linkText = "Read the terms";
    info.linkUrl = "https://example.com/terms";
    info.gotItButton = 1;
    info.agreeButton = 1;
    // Each step depends on the one before, so a null anywhere carries through to standalone and
    // ends the command before anything is announced.
    uui::IUuiDisclaimerApiSink* sink = uui.Disclaimer().FirstSink();
    uui::IUuiCustomDisclaimerApiSink* custom = sink ? sink->GetCustomDisclaimerApiSink() : nullptr;
    uui::IUuiStandaloneDisclaimerApiSink* standalone = custom ? custom->GetStandaloneDisclaimerApiSink() : nullptr;
    if (!standalone) return;
    out_ << "  host shows: standalone disclaimer {" << kind << ", " << hui::EscapeForPrint(words[2]) << "}\n";
    standalone->ShowStandaloneCustomDisclaimer(id);
}

// The conference's consolidated list: item i is {1, "item-i"}; the first
// offers an action, so that an update with flag 2 can report it done.
void DemoAlerts::Consolidated(const std::vector<std::string>& words) {
    fake_host::FakeUniversalUi& uui = host_.Host().UniversalUi();
    fake_host::FakeConsolidatedDisclaimerApi& api = uui.Disclaimer().Custom().Consolidated();
    // The sink is looked up before the arguments are checked, so both branches below can refuse a
    // missing sink and bad arguments with the same usage line.
    uui::IUuiDisclaimerApiSink* sink = uui.Disclaimer().FirstSink();
    uui::IUuiCustomDisclaimerApiSink* custom = sink ? sink->GetCustomDisclaimerApiSink() : nullptr;
    uui::IUuiConsolidatedDisclaimerApiSink* consolidated = custom ? custom->GetConsolidatedDisclaimerApiSink() : nullptr;
    auto itemId = [](int i) { return uui::UuiCustomDisclaimerId{1, "item-" + std::to_string(i)}; };
    // Writes item i, replacing its title and content if it exists. Item 1 alone gets an action, in
    // its not yet acknowledged form.
    auto addItem = [&](int i) {
        auto& info = api.items[itemId(i)];
        info.title = "Disclaimer " + std::to_string(i);
        info.content = "<p>Part " + std::to_string(i) + " of the <b>terms</b> &amp; conditions</p>";
        if (i == 1) info.action = {1, "Acknowledge", 1};
    };
    int n = 0;
    if (words[0] == "consolidated") {
        if (words.size() != 2 || !ParseInt(words[1], 1, 50, n) || !consolidated) {
            out_ << "  disclaimer consolidated N  (N from 1 to 50)\n";
            return;
        }
        api.header.title = "Before you continue";
        // Without clearing, a shorter list would keep the tail of a longer one: 5 and then 2 must
        // leave item-1 and item-2 only.
        api.items.clear();
        for (int i = 1; i <= n; ++i) addItem(i);
        // Has to follow the loop, because the header text is derived from the items present.
        api.DescribeListInHeader();
        api.agreeVisible = 1;
        api.leaveMeetingVisible = 1;
        api.gotItVisible = 0;
        out_ << "  host shows: consolidated disclaimer, " << hui::QuoteForPrint(api.header.description.str()) << "\n";
        consolidated->ShowConsolidatedCustomDisclaimer();
        return;
    }
    int flags = 0;
    // The range 0 to 15 covers the combinations of the four update bits; 6, for example, changes
    // the first item and the list.
    if (words.size() != 2 || !ParseInt(words[1], 0, 15, flags) || !consolidated) {
        out_ << "  disclaimer update FLAGS  (FLAGS from 0 to 15: 1 header, 2 first item, 4 list, 8 buttons)\n";
        return;
    }
    if (flags & uui::kConsolidatedUpdateHeader) api.header.title = "Updated disclaimers";
    if (flags & uui::kConsolidatedUpdateItem) {
        // Uses find rather than the index operator, so an update sent before any list does not
        // create an empty item.
        auto it = api.items.find(itemId(1));
        if (it != api.items.end()) it->second.action = {2, "Acknowledged", 1};
    }
    // A longer list changes the count in the header: the update says so too.
    if (flags & uui::kConsolidatedUpdateAllItems) {
        // Items are numbered from 1 without gaps, so the size plus one is the next free number:
        // three items get item-4, and an empty list gets item-1. If the header text changes as a
        // result, a typed 4 is sent as 5.
        addItem(static_cast<int>(api.items.size()) + 1);
        if (api.DescribeListInHeader()) flags |= uui::kConsolidatedUpdateHeader;
    }
    // This bit toggles the button, so sending it twice restores the earlier state; a new
    // consolidated list hides it again.
    if (flags & uui::kConsolidatedUpdateButtons) api.gotItVisible = api.gotItVisible ? 0 : 1;
    out_ << "  host updates: flags " << flags;
    if (flags & uui::kConsolidatedUpdateHeader)
        out_ << ", header " << hui::QuoteForPrint(api.header.title.str()) << " "
             << hui::QuoteForPrint(api.header.description.str());
    out_ << "\n";
    // The stored data is already changed at this point, so a receiver that reads it during the
    // call sees the new values. The id names item-1 even when the item bit is not set.
    consolidated->UpdateConsolidatedCustomDisclaimer({static_cast<std::uint32_t>(flags), itemId(1)});
}

// The host removing a participant: the conference asks the alert manager's
// user-action dialog sink for dialog type 4.
void DemoAlerts::RemoveParticipant(const std::vector<std::string>& words) {
    fake_host::FakeUniversalUi& uui = host_.Host().UniversalUi();
    // Casts across from the manager's interface to its sink interface; a null manager simply gives
    // null. The sink is used only if it is also registered with the fake conference.
    auto* registered = dynamic_cast<uui::IConfUserActionUniversalUiSink*>(Alerts());
    uui::IUuiConfUserActionDialogSink* sink =
        registered && uui.ConfUserAction().IsRegistered(registered) ? registered->GetConfUserActionDialogSink() : nullptr;
    if (words.size() != 1 || words[0].size() > 64 || !sink) {
        out_ << "  dialog remove NAME  (NAME up to 64 characters)\n";
        return;
    }
    constexpr std::uint32_t kNode = 16778241;
    // The answer is stored under the same node number that the key carries, so it must be in place
    // before ShowDialog.
    uui.ConfUserAction().RemoveLogic().answers[kNode] = {words[0], 1, 1, 0};
    uui::UuiConfUserKey key;
    key.keyType = 1;
    key.confInst.instType = 1;
    key.nodeID = kNode;
    out_ << "  conference asks: confirm removing user " << kNode << "\n";
    sink->ShowDialog(uui::kUserActionRemoveParticipant, key);
}

// These names must be kept in step with the branches of Show. The deepfake names are listed in
// full because Show's last deepfake branch takes any other name with that prefix as an exception.
bool DemoAlerts::Handles(const std::string& dialog) {
    return dialog == "autoend" || dialog == "remove" || dialog == "join-archive" || dialog == "archive-confirm" ||
           dialog == "risk" || dialog == "deepfake-enable" || dialog == "deepfake-disclaimer" || dialog == "deepfake-exception";
}

const char* DemoAlerts::Usage() {
    return "autoend SECONDS [webinar], risk USERID NAME [STATUS], join-archive, archive-confirm, deepfake-enable, deepfake-disclaimer [KIND], "
           "deepfake-exception TYPE, remove NAME";
}

// Expects a dialog name that Handles accepts. Arguments are checked in the branch that uses them.
void DemoAlerts::Show(const std::string& dialog, const std::string& args) {
    fake_host::FakeUniversalUi& uui = host_.Host().UniversalUi();
    const std::vector<std::string> words = Words(args);
    if (dialog == "autoend") {
        uui::ILeaveSessionUniversalUiSink* leave = uui.LeaveSession().FirstSink();
        uui::IUuiAutoEndMeetingAlertSink* sink = leave ? leave->GetAutoEndMeetingAlertSink() : nullptr;
        int seconds = 0;
        // The empty test comes first so that words[0] exists. Negative values are accepted, down
        // to minus one day.
        if (words.empty() || !ParseInt(words[0], -86400, 86400, seconds) || !sink) {
            out_ << "  dialog autoend SECONDS [webinar]  (SECONDS from -86400 to 86400)\n";
            return;
        }
        const int webinar = words.size() > 1 && words[1] == "webinar" ? 1 : 0;
        // The request is announced before the sink is called, so an answer reported during the
        // call prints below it. "60 webinar" sends {60, 1}.
        out_ << "  conference asks: automatic end in " << seconds << " s" << (webinar ? " (webinar)" : "") << "\n";
        sink->ShowAutoEndMeetingAlert({seconds, webinar});
    } else if (dialog == "join-archive") {
        uui::IUuiArchiveApiSink* archive = uui.Archive().FirstSink();
        uui::IUuiJoinWithoutArchiveDialogSink* sink = archive ? archive->GetJoinWithoutArchiveDialogSink() : nullptr;
        if (!sink) return;
        out_ << "  conference asks: join a meeting that is being archived\n";
        sink->ShowJoinWithoutArchiveDialog();
    } else if (dialog == "risk") {
        uui::IUuiDeepfakeApiSink* deepfake = uui.Deepfake().FirstSink();
        uui::IUuiDeepfakeRiskDetectedDialogSink* sink = deepfake ? deepfake->GetRiskDetectedDialogSink() : nullptr;
        int user = 0;
        int status = 0;
        // STATUS is optional and stays 0 when left out, but a malformed one rejects the whole
        // command.
        if (words.size() < 2 || !ParseInt(words[0], 1, 1000000000, user) || words[1].size() > 64 ||
            (words.size() > 2 && !ParseInt(words[2], 0, 9, status)) || !sink) {
            out_ << "  dialog risk USERID NAME [STATUS]  (USERID from 1, NAME up to 64 characters, STATUS 2 may remove)\n";
            return;
        }
        // The sink receives only the user number, so name and status are stored under it first:
        // "42 Ann 2" puts "Ann" and status 2 under 42.
        uui.Deepfake().RiskLogic().answers[static_cast<std::uint32_t>(user)] = {words[1], "85%", status, 1};
        out_ << "  conference asks: deepfake risk for user " << user << "\n";
        sink->ShowDeepfakeRiskDetected({0, 0}, static_cast<std::uint32_t>(user));
    } else if (dialog.rfind("deepfake-", 0) == 0) {
        uui::IUuiDeepfakeApiSink* deepfake = uui.Deepfake().FirstSink();
        if (!deepfake) return;
        if (dialog == "deepfake-enable") {
            out_ << "  conference asks: confirm turning detection on\n";
            if (auto* sink = deepfake->GetEnableDetectionConfirmDialogSink()) sink->ShowEnableDeepfakeDetectionConfirm();
        } else if (dialog == "deepfake-disclaimer") {
            int kind = 0;
            if (!words.empty() && !ParseInt(words[0], 0, 9, kind)) {
                out_ << "  dialog deepfake-disclaimer [KIND]  (KIND from 0 to 9)\n";
                return;
            }
            // The call below has no arguments, so the kind travels through the logic object.
            // Leaving KIND out sets it back to 0 rather than keeping the last one.
            uui.Deepfake().DisclaimerLogic().declineKind = kind;
            out_ << "  conference asks: detection disclaimer, decline kind " << kind << "\n";
            if (auto* sink = deepfake->GetDetectionDisclaimerDialogSink()) sink->ShowDeepfakeDisclaimer();
        } else {
            int type = 0;
            // Unlike KIND above, TYPE is required. The range reaches beyond the types with texts,
            // so that one without texts can be tried as well.
            if (words.empty() || !ParseInt(words[0], 0, 9, type)) {
                out_ << "  dialog deepfake-exception TYPE  (TYPE from 0 to 9; 1 to 5 have texts)\n";
                return;
            }
            out_ << "  conference asks: detection exception " << type << " for user 16778240\n";
            if (auto* sink = deepfake->GetDetectionExceptionDialogSink())
                sink->ShowDeepfakeException({0, 0}, 16778240, uui::UuiDeepfakeDetectionExceptionType(type));
        }
    } else if (dialog == "remove") {
        RemoveParticipant(words);
    } else if (dialog == "archive-confirm") {
        // This request comes from the host, so it goes straight to the alert manager instead of
        // through a conference sink.
        IAlertDialogMgr* alerts = Alerts();
        if (!alerts) return;
        out_ << "  host asks: custom archive confirmation\n";
        alerts->ShowArchiveCustomConfirmDialog("Archive this meeting?", "Your account archives meetings it joins.",
                                               "Without archiving you may not be allowed to join.", "", "");
    }
}

}  // namespace hui_demo
