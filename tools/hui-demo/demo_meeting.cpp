/*
 * Plays the meeting host for the assistant, transcription, my-notes and clinical-note features,
 * and lets a user inspect and operate the open windows from typed commands. Execute picks a
 * handler by the command and the prefix of its arguments. The Host handlers mostly store new state
 * in the fakes and then raise the matching sink event, so the real managers react as they would to
 * the meeting. Panels, dialogs and the bubble are opened on the managers directly. Execute ends
 * each handled command by running the host's pending work, and window commands refer to positions
 * in the list that ListWindows prints.
 */
#include "demo_meeting.h"

#include <hUI/print_escape.h>
#include <cstdlib>
#include <sstream>
#include <vector>

#include <hUI/mount.h>
#include <hUI/window.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hui_video_mgr_hub.h>
#include <hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h>
#include <hVideoUIVelum/meeting_component/clinical_note/meeting_clinical_note_manager.h>
#include <hVideoUIVelum/meeting_component/transcript/meeting_transcript_manager.h>

namespace hui_demo {

namespace uui = ns_hv_conf_universal_ui;

namespace {

// Fills in the "host-off" status first and lets the other presets change just the fields that
// differ. An unknown name returns that same base with *known false, so callers taking a typed name
// must check it.
uui::BvaStatusInfo Preset(const std::string& name, bool* known) {
    uui::BvaStatusInfo s;
    s.isHost = 1;
    s.summaryRowShown = s.summaryRowEnabled = s.questionsRowShown = s.questionsRowEnabled = 1;
    s.transcriptOffered = s.transcriptAllowed = s.transcriptDefaultOn = 1;
    s.startShown = s.startEnabled = s.askEnabled = s.askToStartEnabled = s.askHostToStopEnabled = 1;
    s.settingsShown = s.canStartSummary = s.canStartQuestions = 1;
    s.prompts[0].strings[3] = "https://support.example/assistant";
    s.prompts[0].strings[4] = "Learn more";
    s.prompts[0].strings[5] = "The assistant answers questions and writes a summary. %@";
    *known = true;
    if (name == "host-off") return s;
    if (name == "host-on") {
        s.summaryOn = s.questionsOn = 1;
        // With both features running, the start control gives way to the stop and ask controls.
        s.startShown = 0;
        s.stopQueriesShown = s.askShown = 1;
        return s;
    }
    // "blocked" is "participant" with the request control still shown but disabled and a block
    // reason set. For a plain participant that control stays enabled from the base.
    if (name == "participant" || name == "blocked") {
        s.isHost = 0;
        s.canStartSummary = s.canStartQuestions = 0;
        s.startShown = 0;
        s.askToStartShown = 1;
        if (name == "blocked") {
            s.askToStartEnabled = 0;
            s.requestBlockReason = 3;
        }
        return s;
    }
    *known = false;
    return s;
}

// Takes the next space-separated word and moves *pos to just behind it, so repeated calls walk
// through the arguments. On "status host" the first call returns "status" and leaves 6, the second
// returns "host" and leaves 11. At the end of the text it returns an empty string, which the
// handlers treat as a missing argument.
std::string Words(const std::string& text, std::size_t* pos) {
    while (*pos < text.size() && text[*pos] == ' ') ++*pos;
    const std::size_t start = *pos;
    while (*pos < text.size() && text[*pos] != ' ') ++*pos;
    return text.substr(start, *pos - start);
}

// A lookup often finds a label inside a control, so this climbs to the nearest ancestor, starting
// with the node itself, that handles clicks or is a checkbox or toggle. If there is none, the
// original node is returned and the click on it decides.
hui::Node* Clickable(hui::Node* n) {
    for (hui::Node* p = n; p; p = p->Parent())
        if (p->HasHandler(hui::events::kClick) || p->Kind() == "Checkbox" || p->Kind() == "Toggle") return p;
    return n;
}

}  // namespace

// Both recorders are named before one is handed out, so their calls can be told apart. The bubble
// sink is not set until the bubble command needs it. If the manager does not exist yet, no sink is
// set here.
DemoMeeting::DemoMeeting(DemoHost& host, std::ostream& out) : host_(host), out_(out) {
    host_.NameRecorder(outside_, "outside sink");
    host_.NameRecorder(bubbleSink_, "bubble sink");
    if (MeetingBvaFeaturesManager* m = Manager()) m->SetSink(&outside_);
}

// The sinks are members of this object, so the managers must let go of them before it is
// destroyed. The note manager's sink is cleared whether or not the bubble command ever set it.
DemoMeeting::~DemoMeeting() {
    if (MeetingBvaFeaturesManager* m = Manager()) m->SetSink(nullptr);
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    if (IHUIMeetingClinicalNoteMgr* note = hub ? hub->GetClinicalNoteMgr() : nullptr) note->SetSink(nullptr);
}

MeetingBvaFeaturesManager* DemoMeeting::Manager() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    // The cast relies on the hub's assistant manager being this concrete class; a null from the
    // hub stays null.
    return hub ? static_cast<MeetingBvaFeaturesManager*>(hub->GetBvaFeaturesMgr()) : nullptr;
}

void DemoMeeting::PrintHelp(std::ostream& out) {
    out << "  panel NAME      open an assistant panel: overview, transcriptions, notes\n"
           "  host transcript status host|participant|blocked|off   the running transcription\n"
           "  host notes preset start|open|request|signin           the my-notes feature\n"
           "  host transcript ask-start ID | hide-ask-start | unsupported N | hide-all | became-host\n"
           "  dialog transcript NAME   request-start, save, participant-ask, host-not-joined, host-version\n"
           "  bubble clinical-note     show the clinical-note bubble\n"
           "  host clinical kind N | visible N   the note action's kind and visibility\n"
           "  wtype N ID TEXT          type into an input field of window N\n"
           "  host bva status PRESET   the host's assistant status: host-off, host-on, participant, blocked\n"
           "  host bva webinar on|off  the meeting is a webinar or not\n"
           "  host bva message N       an in-client app message (13, 14, 18, 19, 92 to 96)\n"
           "  host bva request ID NAME q|s|qs   a participant asks to start questions and/or the summary\n"
           "  host bva access ID NAME  a participant asks for access to questions\n"
           "  host bva notes-request ID / notes-withdraw   a my-notes transcript request\n"
           "  host bva stop-request ID a participant asks to stop the transcription\n"
           "  windows         list the open windows\n"
           "  wtree N / wclick N ID / wclose N / wmove N X Y   act on window N of the list\n";
}

// Returns 2 for an unknown name or a missing manager, both with the same message, and 0 once the
// panel was asked to show.
int DemoMeeting::ShowPanel(const std::string& name) {
    MeetingBvaFeaturesManager* m = Manager();
    const int panel = name == "overview" ? kOverviewPanel : name == "transcriptions" ? kTranscriptionsPanel
                                                         : name == "notes"          ? kMyNotesPanel
                                                                                    : -1;
    if (panel < 0 || !m) {
        out_ << "unknown panel \"" << hui::EscapeForPrint(name) << "\"; panels: overview, transcriptions, notes\n";
        return 2;
    }
    // Supplies a default just when no status was set before, so one sent earlier with "host bva
    // status" is kept. known needs no check because the name is fixed.
    if (!host_.Uui().Bva().HasStatus()) {
        bool known = false;
        host_.Uui().Bva().SetStatus(Preset("host-off", &known));
    }
    // The transcription and notes panels get a starting state in the same way, unless a host
    // command has already set one. This happens before ShowPanel, so the panel opens on filled-in
    // state.
    if (panel == kTranscriptionsPanel && !transcriptSet_) HostTranscript("status host");
    if (panel == kMyNotesPanel && !notesSet_) HostNotes("preset start");
    m->ShowPanel(panel, 1);
    // Pending work runs before the listing, so windows it opens or moves are shown as they ended
    // up.
    host_.RunPending();
    ListWindows();
    return 0;
}

// rfind with position 0 tests whether rest starts with the prefix, and each substr offset is that
// prefix's length, space included: 4 for "bva ", 11 for "transcript ", 6 for "notes ". A changed
// prefix needs its offset changed too. Unrecognised commands return false before any pending work
// is run.
bool DemoMeeting::Execute(const std::string& command, const std::string& rest) {
    if (command == "panel") {
        ShowPanel(rest);
    } else if (command == "host" && rest.rfind("bva ", 0) == 0) {
        HostBva(rest.substr(4));
    } else if (command == "host" && rest.rfind("transcript ", 0) == 0) {
        HostTranscript(rest.substr(11));
    } else if (command == "host" && rest.rfind("notes ", 0) == 0) {
        HostNotes(rest.substr(6));
    } else if (command == "dialog" && rest.rfind("transcript ", 0) == 0) {
        ShowTranscriptDialog(rest.substr(11));
    } else if (command == "bubble" && rest == "clinical-note") {
        IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
        if (auto* note = hub ? static_cast<MeetingClinicalNoteManager*>(hub->GetClinicalNoteMgr()) : nullptr) {
            if (!clinicalSet_) {  // a note action to show until the host says otherwise
                host_.Uui().ClinicalNote().SetNoteActionKind(1);
                host_.Uui().ClinicalNote().SetNoteActionVisible(1);
                note->RefreshStatus();
                clinicalSet_ = true;
            }
            // The sink is set before the window is shown, so calls made while it opens are
            // recorded as well.
            note->SetSink(&bubbleSink_);
            note->ShowWindow(1);
            ListWindows();
        }
    } else if (command == "host" && rest.rfind("clinical ", 0) == 0) {
        // 9 is the length of "clinical ", so the first word read is the subcommand and the second
        // its value. A missing or non-numeric value becomes 0.
        std::size_t pos = 9;
        const std::string what = Words(rest, &pos);
        const unsigned value = static_cast<unsigned>(std::strtoul(Words(rest, &pos).c_str(), nullptr, 10));
        auto& api = host_.Uui().ClinicalNote();
        // Marks the note action as chosen by the host, so a later "bubble clinical-note" does not
        // replace it with its default.
        clinicalSet_ = true;
        if (what == "kind")
            api.SetNoteActionKind(value);
        else if (what == "visible")
            api.SetNoteActionVisible(value);
        else
            out_ << "unknown host clinical command: " << hui::EscapeForPrint(rest) << "; try kind N, visible N\n";
        // The new values are stored before the event is raised, so a sink that reads them back on
        // the event sees the current ones.
        api.Raise([](uui::IClinicalNoteUniversalUiSink& sink) { sink.OnClinicalNoteStatusChanged(); });
    } else if (command == "windows") {
        ListWindows();
    } else if (command == "wtree" || command == "wclick" || command == "wclose" || command == "wmove" ||
               command == "wtype") {
        InWindow(command, rest);
    } else {
        return false;
    }
    // Every handled command gets here, including those that just printed an error, so the work it
    // queued is done before the next command is read.
    host_.RunPending();
    return true;
}

// Handles the assistant commands, but not every event goes out through the assistant's own sink:
// the my-notes requests are raised on the voice-notes logic and the stop request on the transcript
// logic.
void DemoMeeting::HostBva(const std::string& rest) {
    std::size_t pos = 0;
    const std::string what = Words(rest, &pos);
    auto& bva = host_.Uui().Bva();
    if (what == "status") {
        bool known = false;
        const std::string name = Words(rest, &pos);
        uui::BvaStatusInfo s = Preset(name, &known);
        // An unknown preset returns before SetStatus, so a mistyped name leaves the current status
        // as it was.
        if (!known) {
            out_ << "unknown preset \"" << hui::EscapeForPrint(name) << "\"; presets: host-off, host-on, participant, blocked\n";
            return;
        }
        bva.SetStatus(s);
        bva.Raise([](uui::IBvaUniversalUiSink& sink) { sink.OnBvaStatusChanged(); });
    } else if (what == "webinar") {
        // Any word other than "on", even none, turns the webinar off.
        host_.Conf().DefaultInst().Context().Bva().SetWebinar(Words(rest, &pos) == "on");
        // No event is raised for this setting; the manager is told directly to set up its state
        // again.
        if (MeetingBvaFeaturesManager* m = Manager()) m->initializeState();
    } else if (what == "message") {
        const int n = std::atoi(Words(rest, &pos).c_str());
        bva.Raise([n](uui::IBvaUniversalUiSink& sink) { sink.OnBvaHappMsgRecevied(n); });
    } else if (what == "request" || what == "access") {
        // Both kinds of request start with an id and a name, so these are read once. The name is a
        // single word: anything after a space is taken as the next argument.
        const auto id = static_cast<std::uint32_t>(std::strtoul(Words(rest, &pos).c_str(), nullptr, 10));
        const std::string name = Words(rest, &pos);
        if (what == "access") {
            uui::ReceiveChangeQueryPrivilegeSettingReqInfo info{name, id, 1};
            bva.Raise([&](uui::IBvaUniversalUiSink& sink) { sink.OnReceiveChangeQueryPrivilegeSettingReqMsg(info); });
            return;
        }
        const std::string features = Words(rest, &pos);
        uui::ReceiveSwitchBVARequestInfo info;
        info.requesterName = name;
        info.requesterId = id;
        // The letters are looked for anywhere in the word, so "qs" and "sq" both request both
        // features. A missing word requests neither.
        info.questionsRequested = features.find('q') != std::string::npos;
        info.summaryRequested = features.find('s') != std::string::npos;
        info.transcriptOffered = info.transcriptChosen = true;
        bva.Raise([&](uui::IBvaUniversalUiSink& sink) { sink.OnReceiveSwitchBVARequest(info); });
    } else if (what == "notes-request") {
        const auto id = static_cast<unsigned>(std::strtoul(Words(rest, &pos).c_str(), nullptr, 10));
        host_.Uui().VoiceNotes().Raise(
            [id](uui::IVoiceNotesMeetingProcessUiSink& sink) { sink.ShowAllowMyNotesTranscriptRequest(id, 1); });
    } else if (what == "notes-withdraw") {
        host_.Uui().VoiceNotes().Raise(
            [](uui::IVoiceNotesMeetingProcessUiSink& sink) { sink.HideAllowMyNotesTranscriptRequest(); });
    } else if (what == "stop-request") {
        const auto id = static_cast<unsigned>(std::strtoul(Words(rest, &pos).c_str(), nullptr, 10));
        host_.Uui().Transcript().Raise([id](uui::ITranscriptUniversalUiSink& sink) {
            sink.ShowParticipantsAskHostToStopTranscriptionDialog(uui::ConfInstParam{0, 1}, id);
        });
    } else {
        out_ << "unknown host bva command: " << hui::EscapeForPrint(rest) << "\n";
    }
}

// Calls the transcript manager itself instead of raising an event, so these dialogs open without
// the fake logic taking part. The meeting topic is set beforehand for whichever dialog follows.
void DemoMeeting::ShowTranscriptDialog(const std::string& name) {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    IHUIMeetingTranscriptMgr* t = hub ? hub->GetTranscriptMgr() : nullptr;
    if (!t) return;
    host_.Conf().DefaultInst().Context().Bva().SetMeetingTopic("Weekly sync: plans/risks");
    if (name == "request-start") {
        t->ShowRequestStartTranscriptionDialog();
    } else if (name == "save") {
        t->ShowSaveTranscriptDialog();
    } else if (name == "participant-ask") {
        t->ShowParticipantsAskHostToStartTranscriptionDialog(uui::ConfInstParam{0, 1}, 7);
    } else if (name == "host-not-joined") {
        // The two unsupported cases use the same dialog and differ just in the reason: 2 here, 1
        // for "host-version". "host transcript unsupported N" reaches a method of the same name
        // through the sink with any reason.
        t->ShowTranscriptUnSupportedDialog(uui::ConfInstParam{0, 1}, 2);
    } else if (name == "host-version") {
        t->ShowTranscriptUnSupportedDialog(uui::ConfInstParam{0, 1}, 1);
    } else {
        out_ << "unknown transcript dialog \"" << hui::EscapeForPrint(name)
             << "\"; dialogs: request-start, save, participant-ask, host-not-joined, host-version\n";
        // Returns without a window list, since nothing was opened.
        return;
    }
    ListWindows();
}

void DemoMeeting::HostTranscript(const std::string& rest) {
    std::size_t pos = 0;
    const std::string what = Words(rest, &pos);
    auto& transcript = host_.Uui().Transcript();
    if (what == "status") {
        const std::string who = Words(rest, &pos);
        if (who == "off") {
            transcript.ClearStatus();
        } else {
            uui::TranscriptStatusInfo s;
            // "host" gives isHost and canStop true and block reason 0. "blocked" gives both false
            // and reason 1. Any other word acts as "participant": not a host, canStop true, reason
            // 0.
            s.isHost = who == "host";
            s.canStop = who != "blocked";
            s.stopBlockReason = who == "blocked" ? 1 : 0;
            s.features = {{"Captions", ""}, {"Meeting summary", ""}};
            transcript.SetStatus(s);
            // This value is separate from the canStop field stored above. For "participant" the
            // field is true while this is false.
            transcript.SetCanStop(who == "host");
        }
        // Set for "off" too, so opening the transcriptions panel afterwards keeps the cleared
        // status instead of starting the default one.
        transcriptSet_ = true;
        transcript.Raise([](uui::ITranscriptUniversalUiSink& sink) { sink.OnTranscriptionStatusChanged(); });
    } else if (what == "ask-start" || what == "hide-ask-start") {
        // "hide-ask-start" has no id, so the missing word gives 0 and the value is not used.
        const auto id = static_cast<unsigned>(std::strtoul(Words(rest, &pos).c_str(), nullptr, 10));
        transcript.Raise([&](uui::ITranscriptUniversalUiSink& sink) {
            if (what == "ask-start")
                sink.ShowParticipantsAskHostToStartTranscriptionDialog(uui::ConfInstParam{0, 1}, id);
            else
                sink.HideParticipantsAskHostToStartTranscriptionDialog();
        });
    } else if (what == "unsupported") {
        const int reason = std::atoi(Words(rest, &pos).c_str());
        transcript.Raise([&](uui::ITranscriptUniversalUiSink& sink) {
            sink.ShowTranscriptUnSupportedDialog(uui::ConfInstParam{0, 1}, reason);
        });
    } else if (what == "hide-all") {
        transcript.Raise([](uui::ITranscriptUniversalUiSink& sink) { sink.HideAllTranscriptionDialog(); });
    } else if (what == "became-host") {
        transcript.Raise([](uui::ITranscriptUniversalUiSink& sink) { sink.OnUserBecomeHostCoHost(); });
    } else {
        out_ << "unknown host transcript command: " << hui::EscapeForPrint(rest)
             << "; try status host|participant|blocked|off, ask-start ID, hide-ask-start, unsupported N, hide-all, "
                "became-host\n";
    }
}

// Applies a whole preset at once. Each of the settings below is written for every preset, so
// nothing of an earlier preset lingers, for example the request state after going from "request"
// to "start".
void DemoMeeting::HostNotes(const std::string& rest) {
    std::size_t pos = 0;
    const std::string what = Words(rest, &pos);
    auto& vn = host_.Uui().VoiceNotes();
    if (what != "preset") {
        out_ << "unknown host notes command: " << hui::EscapeForPrint(rest) << "; try preset start|open|request|signin\n";
        return;
    }
    // The name is not checked: "start" and any unknown word end up with the same values, because
    // the lines below test just for "signin", "open" and "request".
    const std::string name = Words(rest, &pos);
    vn.SetNeedsSignIn(name == "signin");
    vn.SetActive(name == "open");
    vn.SetOption(0, name == "request" ? uui::VoiceNotesOption{1, 0, 0, 6} : uui::VoiceNotesOption{1, 1, 1, 0});
    vn.SetOption(1, uui::VoiceNotesOption{1, 1, 0, 0});
    vn.SetOption(2, uui::VoiceNotesOption{1, 1, 0, 0});
    // Presets other than "request" store a default-constructed state, which clears an earlier
    // request.
    vn.SetRequestState(name == "request" ? uui::TranscriptRequestState{1, 10} : uui::TranscriptRequestState{});
    // Keeps ShowPanel from replacing this preset with "start" when the notes panel is opened.
    notesSet_ = true;
    vn.Raise([](uui::IVoiceNotesMeetingProcessUiSink& sink) { sink.OnVoiceNotesStatusChanged(); });
}

// The printed number is the window's position in the live list at this moment. Opening or closing
// a window can shift the others, so list again before using a number.
void DemoMeeting::ListWindows() {
    const auto windows = hui::HUIWindow::LiveWindows();
    if (windows.empty()) out_ << "  (no windows)\n";
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto& w = windows[i];
        const hui::Rect f = w->GetFrame(false);
        out_ << "  window " << i << " \"" << hui::EscapeForPrint(w->GetTitle()) << "\" " << (w->IsVisible() ? "shown" : "hidden") << " at ("
             << f.left << ", " << f.top << ") " << f.Width() << "x" << f.Height() << "\n";
    }
}

// Takes the window number first and leaves the rest of the arguments to the verb. Closing and
// moving come before the content check, so they also work on a window that shows nothing; the
// tree, click and type verbs need content.
void DemoMeeting::InWindow(const std::string& verb, const std::string& rest) {
    std::size_t pos = 0;
    const std::string index = Words(rest, &pos);
    // The list is taken anew for each command, so the number is matched against the windows open
    // now, not those last printed.
    const auto windows = hui::HUIWindow::LiveWindows();
    const std::size_t i = static_cast<std::size_t>(std::strtoul(index.c_str(), nullptr, 10));
    if (index.empty() || i >= windows.size()) {
        out_ << "no window \"" << hui::EscapeForPrint(index) << "\"; see windows\n";
        return;
    }
    const auto w = windows[i];
    if (verb == "wclose") {
        // Printed before the close, so the output of whatever the close sets off appears below it.
        out_ << "  close window " << i << "\n";
        w->UserClose();
        return;
    }
    if (verb == "wmove") {
        // x and y are read in separate statements because each call moves pos. Written as two
        // arguments of one call, their order would be unspecified and the values could be swapped.
        const float x = std::strtof(Words(rest, &pos).c_str(), nullptr);
        const float y = std::strtof(Words(rest, &pos).c_str(), nullptr);
        w->UserMove(x, y);
        // The frame is read back instead of printing x and y, so the output shows where the window
        // really is after the move.
        const hui::Rect f = w->GetFrame(false);
        out_ << "  window " << i << " now at (" << f.left << ", " << f.top << ")\n";
        return;
    }
    hui::MountedTree* tree = w->Content();
    if (!tree) {
        out_ << "  (window " << i << " shows nothing)\n";
        return;
    }
    if (verb == "wtree") {
        out_ << tree->Print();
        return;
    }
    // Everything after the window number belongs to the id, so a text with spaces can be clicked.
    // A surrounding pair of quotes is removed; the size test keeps a lone quote character from
    // counting as both ends.
    std::string id = rest.substr(pos);
    while (!id.empty() && id.front() == ' ') id.erase(0, 1);
    if (id.size() >= 2 && id.front() == '"' && id.back() == '"') id = id.substr(1, id.size() - 2);
    std::string typed;
    if (verb == "wtype") {
        std::size_t p2 = 0;
        const std::string fieldId = Words(id, &p2);
        // Drops exactly one space behind the field id, so further leading spaces are typed as
        // given. "name Bob" has p2 at 4 and types "Bob". Without any text an empty string is
        // typed.
        typed = p2 < id.size() ? id.substr(p2 + 1) : std::string();
        hui::Node* field = tree->FindById(fieldId);
        if (!field || field->Kind() != "InputField") {
            out_ << "no input field \"" << hui::EscapeForPrint(fieldId) << "\" in window " << i << "\n";
            return;
        }
        out_ << "  type \"" << hui::EscapeForPrint(typed) << "\"\n";
        if (!field->Type(typed)) out_ << "  did not react (hidden or disabled)\n";
        return;
    }
    // The id is tried as a node id, then a test id, then a checkbox's accessibility name, and last
    // as visible text. The first hit wins, so a text that equals some node's id selects the node
    // with that id.
    hui::Node* n = tree->FindById(id);
    if (!n) n = tree->FindByTestId(id);
    if (!n) n = tree->Root()->FindFirst([&](const hui::Node& x) {
        return x.Kind() == "Checkbox" && x.Get(hui::props::kAccessibilityName) == id;
    });
    if (!n) n = tree->FindByText(id);
    if (!n) {
        out_ << "no node \"" << hui::EscapeForPrint(id) << "\" in window " << i << "\n";
        return;
    }
    n = Clickable(n);
    // Names the node that will receive the click, which may be an ancestor of the one found, and
    // prints it before the click so that the effects follow in the output.
    out_ << "  click " << n->Kind() << " \"" << hui::EscapeForPrint(n->Text()) << "\"\n";
    if (!n->Click()) out_ << "  did not react (hidden, disabled or not clickable)\n";
}

}  // namespace hui_demo
