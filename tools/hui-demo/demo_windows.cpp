/*
 * Drives the leave, feedback, post-meeting and host-tool windows from text commands and prints
 * what the library does in response. The constructor puts recording sinks and listeners into the
 * library's managers and the fake host, and the destructor takes them out of those again. A
 * command builds a request, hands it to the library as the host application would, and then calls
 * Settle, which runs due work and prints new calls, telemetry and window changes. Settle compares
 * against what it printed before, through eventsPrinted_ and shown_, so each command reports just
 * its own effects.
 */
#include "demo_windows.h"
#include "demo_input.h"

#include <cstdint>
#include <sstream>
#include <vector>

#include <hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/meeting_status_helper.h>
#include <hPTUIVelum/LeaveMeeting/leave_msg_dialog_mgr.h>
#include <hPTUIVelum/LeaveMeeting/promote_chat_dialog_mgr.h>
#include <hPTUIVelum/LeaveMeeting/pt_alert_dialog_mgr.h>
#include <hPTUIVelum/PostMeetingPopup/post_meeting_asset_mgr.h>
#include <hEventTracker/event_track.h>
#include <hPTUIVelum/PTMgrHub/leave_meeting_mgr_hub.h>
#include <hPTUIVelum/PTMgrHub/pt_mgr_hub.h>
#include <hUI/window.h>
#include <hUIModule/HUIClientMgr.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h>
#include <vekbase/run_loop.h>

namespace hui_demo {

namespace {

// Null when either the client hub or its leave-meeting hub is absent. The managers the hub returns
// can be null as well, hence the separate checks at each use.
ILeaveMeetingMgrHub* LeaveHub() {
    IPTMgrHub* hub = HUIClientMgr::getInstance()->GetPTMgrHub();
    return hub ? hub->GetLeaveMeetingMgrHub() : nullptr;
}

// Host texts are printed with control characters escaped.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default:
                // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8
                // text, would compare as negative and be printed as question marks. Other control
                // characters below 0x20 become a single '?'.
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += '?';
                } else {
                    out += c;
                }
        }
    }
    return out;
}

// Walks the live windows from the back and returns the first visible one, so "newest" rests on the
// list being in order of creation. Null when no window is shown.
std::shared_ptr<hui::HUIWindow> NewestShown() {
    auto windows = hui::HUIWindow::LiveWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->IsVisible()) return *it;
    return nullptr;
}

}  // namespace

DemoWindows::DemoWindows(DemoHost& host, std::ostream& out) : host_(host), out_(out) {
    fake_host::FakePTApp& pt = host_.PTApp();
    pt.Account().SetStringOption("enable_hui_post_meeting", "true");
    pt.UserProfile().SetEmail("ada@example.com");
    flow_.SetListener([this](const std::string& call) { out_ << "  host: " << call << "\n"; });
    alertSink_.SetListener([this](const std::string& call) { out_ << "  alert sink: " << call << "\n"; });
    pt.LeaveMeeting().SetListener([this](const std::string& record) { out_ << "  event record: " << record << "\n"; });
    pt.OnFeedback([this](const fake_host::FeedbackSubmission& s) {
        out_ << "  feedback sent: \"" << Escaped(s.text) << "\"";
        for (const auto& [k, v] : s.fields) out_ << " " << k << "=\"" << Escaped(v) << "\"";
        out_ << "\n";
    });
    postMeetingSink_.SetListener([this](const std::string& call) { out_ << "  popup sink: " << call << "\n"; });
    chatSink_.SetListener([this](const std::string& call) { out_ << "  chat sink: " << call << "\n"; });
    telemetry_.SetListener([this](const std::string& call) { out_ << "  telemetry: " << call << "\n"; });
    pt.Messenger().SetListener([this](const std::string& call) { out_ << "  messenger: " << call << "\n"; });
    pt.Messenger().SetJidDomain("chat.example.com");
    pt.Messenger().AddBuddy("user1@chat.example.com", "/avatars/user1.png");
    // Without the hub the sinks are simply not installed, and the rest of the demo still starts.
    if (ILeaveMeetingMgrHub* hub = LeaveHub()) {
        hub->SetParent(&flow_);
        if (IPTAlertDialogMgr* alerts = hub->GetPTAlertDialogMgr()) alerts->SetSink(&alertSink_);
        if (IPostMeetingAssetMgr* popup = hub->GetPostMeetingAssetMgr()) popup->SetSink(&postMeetingSink_);
        if (IPromoteChatDialogMgr* chat = hub->GetPromoteChatDialogMgr()) chat->SetSink(&chatSink_);
    }
    // Empties the record so that it agrees with eventsPrinted_, which counts from the start of the
    // list; events left from before would otherwise be printed as this demo's.
    EventTrack::ClearRecorded();
    // The demo's conference offers every host tool.
    fake_host::FakeHostToolWindowLogic& tools = host_.Uui().MeetingControlLogic().HostTools();
    for (int id : {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 28}) tools.HostControl().SetOption(id, {1, 1, 0, 0});
    for (int id : {14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 29}) tools.Participant().SetOption(id, {1, 1, 1, 0});
    for (int id : {2, 5, 6, 7, 8, 9, 10}) tools.HostControl().SetEntry(id, {1, 1});
    tools.Participant().SetTurnOffAll(1, {1, 1});
    // Set after the options above, so that filling in the starting state does not show up in the
    // transcript.
    tools.SetListener([this](const std::string& call) { out_ << "  " << call << "\n"; });
}

// The hub's managers and the fake host are not owned here, and the listeners capture this. Each
// pointer and listener has to be withdrawn, or a later call would reach a destroyed object.
DemoWindows::~DemoWindows() {
    if (ILeaveMeetingMgrHub* hub = LeaveHub()) {
        hub->SetParent(nullptr);
        if (IPTAlertDialogMgr* alerts = hub->GetPTAlertDialogMgr()) alerts->SetSink(nullptr);
        if (IPostMeetingAssetMgr* popup = hub->GetPostMeetingAssetMgr()) popup->SetSink(nullptr);
        if (IPromoteChatDialogMgr* chat = hub->GetPromoteChatDialogMgr()) chat->SetSink(nullptr);
    }
    fake_host::FakePTApp& pt = host_.PTApp();
    pt.LeaveMeeting().SetListener(nullptr);
    pt.Messenger().SetListener(nullptr);
    host_.Uui().MeetingControlLogic().HostTools().SetListener(nullptr);
    pt.OnFeedback(nullptr);
}

// Null when no window is shown. The tree belongs to its window, so it should be used at once and
// not kept across a command that may close the window.
hui::MountedTree* DemoWindows::NewestTree() const {
    auto window = NewestShown();
    return window ? window->Content() : nullptr;
}

void DemoWindows::List() {
    auto windows = hui::HUIWindow::LiveWindows();
    if (windows.empty()) out_ << "  (no windows)\n";
    for (const auto& w : windows) {
        out_ << "  window \"" << Escaped(w->GetTitle()) << "\" shown=" << (w->IsVisible() ? "yes" : "no")
             << " key=" << (w->IsKey() ? "yes" : "no");
        if (w->IsPopup()) {
            const hui::Rect f = w->GetFrame();
            out_ << " popup at " << f.left << "," << f.top << " size " << f.Width() << "x" << f.Height();
        }
        out_ << "\n";
    }
}

void DemoWindows::CloseNewest() {
    auto window = NewestShown();
    if (!window) {
        out_ << "  (no window shown)\n";
        return;
    }
    // The title is printed before the close, while the window is certain to be open. Settle then
    // reports the window as gone if it really went away.
    out_ << "  close \"" << Escaped(window->GetTitle()) << "\"\n";
    window->UserClose();
    Settle();
}

// Text that is no number and numbers too large for long long both make stoll throw; they become -1
// and fail the same range check as negative input. The upper limit is one hour.
void DemoWindows::Advance(const std::string& ms) {
    long long value = 0;
    try {
        value = std::stoll(ms);
    } catch (...) {
        value = -1;
    }
    if (value < 0 || value > 3600000) {
        out_ << "  advance takes milliseconds from 0 to 3600000\n";
        return;
    }
    // Moving the clock can make timers due; Settle then runs the due work and prints its effects.
    host_.Host().Advance(value);
    out_ << "  clock: " << Vek::RunLoop::Main().NowMs() << " ms\n";
    Settle();
}

void DemoWindows::Flow(const std::string& args) {
    const std::vector<std::string> words = Words(args);
    IKTPTAppSink* sink = host_.PTApp().MeetingStatus().PTAppSink();
    if (words.size() < 2 || !sink) {
        out_ << "  flow leave REASON [webinar] [host] | flow feedback DETAIL [comment] [NOTICE]\n";
        return;
    }
    if (words[0] == "leave") {
        if (MeetingStatusHelper* record = MeetingStatusHelper::Current()) {
            // Both flags are reset first, so a plain leave after "flow leave 1 host" does not
            // still count as the host's.
            record->is_webinar = false;
            record->is_host = false;
            // Starts at 2 because words[1] is the reason, whatever it says: "flow leave host" has
            // the reason "host" and sets no flag.
            for (std::size_t i = 2; i < words.size(); ++i) {
                if (words[i] == "webinar") record->is_webinar = true;
                if (words[i] == "host") record->is_host = true;
            }
        }
        IKTPTAppSink::ConfirmConfLeaveParam_s param;
        param.reason = words[1];
        param.orchestrate = 1;
        param.otherMeetingNumber = "123456789";
        out_ << "  confirm leave, reason \"" << Escaped(words[1]) << "\"\n";
        // The message number and the struct behind the pointer belong together: 9 goes with the
        // leave parameters, 32 with the feedback information and 11 with a key and value. The
        // struct is a local, so the pointer is good only during the call.
        sink->OnPTAppMessage(9, 0, &param);
    } else if (words[0] == "feedback") {
        FeedbackInformation info;
        info.detail = words[1];
        std::size_t next = 2;
        // The word counts as a flag only right after the detail. "flow feedback slow comment
        // Thanks a lot" sets commentFlag and the notice "Thanks a lot"; anywhere later, "comment"
        // is part of the notice.
        if (next < words.size() && words[next] == "comment") {
            info.commentFlag = 1;
            ++next;
        }
        std::string notice;
        for (; next < words.size(); ++next) notice += (notice.empty() ? "" : " ") + words[next];
        info.notice = notice;
        out_ << "  feedback pending: \"" << Escaped(words[1]) << "\"\n";
        sink->OnPTAppMessage(32, 0, &info);
    } else if (words[0] == "postmeeting") {
        PostMeeting(words);
    } else {
        out_ << "  flow leave REASON [webinar] [host] | flow feedback DETAIL [comment] [NOTICE]\n";
        return;
    }
    Settle();
}

// Turns the words into a leave parameter and shows the popup in the given mode, or by the
// after-leave path. It does not settle by itself; Flow does that once this returns.
void DemoWindows::PostMeeting(const std::vector<std::string>& words) {
    ILeaveMeetingMgrHub* hub = LeaveHub();
    IPostMeetingAssetMgr* popup = hub ? hub->GetPostMeetingAssetMgr() : nullptr;
    if (!popup) return;
    IKTPTAppSink::ConfirmConfLeaveParam_s param;
    param.reason = "43";
    param.orchestrate = 1;
    param.topic = "Design review";
    // Puts the sink's answers back to their defaults, so "signed-out" holds for one command only.
    postMeetingSink_.Answer() = fake_host::FakePostMeetingAssetSink::Answers();
    int mode = 0;
    bool afterLeave = false;
    int participants = 0;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "signed-out") postMeetingSink_.Answer().signedIn = false;
        if (w == "host") param.hostFlag1 = 1;
        // The assets are bits and are combined with OR: summary alone gives 2, recording alone 4,
        // both together 6.
        if (w == "summary") param.meetingItem.assetFlags |= 2;
        if (w == "recording") param.meetingItem.assetFlags |= 4;
        if (w == "after-leave") afterLeave = true;
        // These two words take the word after them as their value. As the last word of the command
        // they are ignored, since there is nothing to read.
        if ((w == "participants" || w == "mode") && i + 1 < words.size()) {
            int value = 0;
            try {
                value = std::stoi(words[i + 1]);
            } catch (...) {
                value = 0;
            }
            if (w == "mode") mode = value;
            // Keeps the count within 0 to 50: "participants 60" gives 50, "participants -3" gives
            // 0, and a value that is no number is already 0.
            if (w == "participants") participants = value < 0 ? 0 : (value > 50 ? 50 : value);
            // Steps over the value so that the loop does not read it as an option.
            ++i;
        }
    }
    for (int i = 0; i < participants; ++i) {
        PostMeetingParticipant p;
        p.displayName = "Person " + std::to_string(i + 1);
        p.userId = "User" + std::to_string(i + 1);
        param.participants.push_back(p);
    }
    // The count is sent apart from the list, so it has to be set to the same number as the entries
    // added above.
    param.participantCount = participants;
    out_ << "  post-meeting popup, " << (afterLeave ? "after leave" : "mode " + std::to_string(mode)) << "\n";
    // The popup gets its data before it is shown. With after-leave the mode is not used.
    popup->SetLeaveParam(param);
    if (afterLeave) {
        popup->ShowPanelAfterLeave();
    } else {
        popup->ShowPanel(mode);
    }
}

void DemoWindows::Dialog(const std::string& args) {
    const std::vector<std::string> words = Words(args);
    ILeaveMeetingMgrHub* hub = LeaveHub();
    if (words.empty() || !hub) {
        out_ << "  dialog leave-message TEXT | dialog chat-promotion\n";
        return;
    }
    if (words[0] == "leave-message") {
        IKTPTAppSink* sink = host_.PTApp().MeetingStatus().PTAppSink();
        // The text is cut from the raw arguments instead of being joined from the words, which
        // keeps its inner spacing. Spaces and tabs before it are skipped, and without any text the
        // value is empty.
        const auto space = args.find("leave-message") + std::string("leave-message").size();
        const auto start = args.find_first_not_of(" \t", space);
        PTIPCKeyValue request{"IPC_SendFeedback_Key", start == std::string::npos ? "" : args.substr(start)};
        out_ << "  the meeting asks for a leave message\n";
        if (sink) sink->OnPTAppMessage(11, 0, &request);
    } else if (words[0] == "chat-promotion") {
        if (IPromoteChatDialogMgr* chat = hub->GetPromoteChatDialogMgr()) chat->ShowPromoteChatDlg();
    } else {
        out_ << "  dialog leave-message TEXT | dialog chat-promotion\n";
        return;
    }
    Settle();
}

void DemoWindows::HostAvatar(const std::string& jid) {
    ILeaveMeetingMgrHub* hub = LeaveHub();
    IPostMeetingAssetMgr* popup = hub ? hub->GetPostMeetingAssetMgr() : nullptr;
    // An empty jid is ignored without a message, as is a missing popup manager.
    if (!popup || jid.empty()) return;
    // The file the host downloaded.
    host_.PTApp().Messenger().AddBuddy(jid, "/avatars/" + jid + ".png");
    out_ << "  avatar downloaded: " << Escaped(jid) << "\n";
    // Called after AddBuddy has stored the picture's path, so the popup finds the new file if it
    // asks for it while handling the call.
    popup->OnAvatarDownloaded(jid);
    Settle();
}

// Commands call this last. Due work runs first, because it can produce calls, events and window
// changes that the steps after it print.
void DemoWindows::Settle() {
    Vek::RunLoop::Main().RunDue();
    host_.PrintNew();
    const auto events = EventTrack::RecordedEvents();
    // The record keeps growing, so printing resumes where it stopped: with 5 events printed and 7
    // recorded, those at indexes 5 and 6 are printed.
    for (std::size_t i = eventsPrinted_; i < events.size(); ++i) {
        out_ << "  telemetry: " << Escaped(events[i].name);
        for (const auto& [k, v] : events[i].properties) out_ << " " << Escaped(k) << "=" << Escaped(v);
        out_ << "\n";
    }
    eventsPrinted_ = events.size();
    PrintWindowChanges();
}

// Compares the visible windows with those of the last call, by native id. A window that was only
// hidden is therefore reported as gone, and a changed title alone prints nothing. Closed windows
// come before new ones, so a dialog that replaces another reads in that order.
void DemoWindows::PrintWindowChanges() {
    std::map<unsigned long, std::string> now;
    for (const auto& w : hui::HUIWindow::LiveWindows())
        if (w->IsVisible()) now[w->GetNativeId()] = w->GetTitle();
    for (const auto& [id, title] : shown_)
        if (!now.count(id)) out_ << "  window gone: \"" << Escaped(title) << "\"\n";
    for (const auto& [id, title] : now)
        if (!shown_.count(id)) out_ << "  window shown: \"" << Escaped(title) << "\"\n";
    // Becomes the basis for the next comparison; without it the same changes would be printed
    // again after each command.
    shown_ = now;
}

}  // namespace hui_demo

namespace hui_demo {

// Takes an id, three state numbers and an optional reason, each from 0 to 1000. "7 1 0 1" gives
// the id 7 and a state of 1, 0, 1 with the reason 0. One bad word rejects the whole command before
// any state is changed.
void DemoWindows::HostToolAnswer(const std::string& kind, const std::string& args) {
    const std::vector<std::string> words = Words(args);
    std::vector<std::uint32_t> values;
    int id = 0;
    bool ok = words.size() >= 4 && words.size() <= 5;
    // Testing ok in the loop condition ends the parsing at the first bad word, and skips it
    // altogether when the number of words is wrong.
    for (std::size_t i = 0; ok && i < words.size(); ++i) {
        try {
            const long v = std::stol(words[i]);
            if (v < 0 || v > 1000) ok = false;
            if (i == 0) {
                id = static_cast<int>(v);
            } else {
                values.push_back(static_cast<std::uint32_t>(v));
            }
        } catch (...) {
            ok = false;
        }
    }
    if (!ok) {
        out_ << "  host option|permission ID VISIBLE ENABLED CHECKED [REASON]\n";
        return;
    }
    // Indexes 0 to 2 always exist here, since at least four words were required and the first went
    // to id; only the reason can be missing.
    ns_hv_conf_universal_ui::HostToolOptionState state{values[0], values[1], values[2], values.size() > 3 ? values[3] : 0};
    fake_host::FakeHostToolWindowLogic& tools = host_.Uui().MeetingControlLogic().HostTools();
    if (kind == "option") {
        tools.HostControl().SetOption(id, state);
    } else {
        tools.Participant().SetOption(id, state);
    }
    out_ << "  the conference reports " << kind << " " << id << "\n";
    // The refresh follows the new state, so the manager finds it when it reads the option again.
    // With no manager the state is still stored in the fake.
    if (CMeetingHostControlMgr* mgr = GetMeetingHostControlMgr()) mgr->OnHostToolRefresh();
    Settle();
}

}  // namespace hui_demo
