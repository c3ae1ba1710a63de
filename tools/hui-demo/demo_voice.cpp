/*
 * Drives the meeting's voice translator from text commands, playing the host's side of it. Execute
 * picks out the commands it knows and sends them to the panel, the popup window or HostInterp.
 * Each of these paths calls Seed first, which fills the fake host with a starting state once;
 * later host commands change that state and it persists. HostInterp follows one pattern for most
 * events: set the answers the fake will give, then raise the event to the library's sinks, so that
 * a sink asking back sees the new state.
 */
#include "demo_voice.h"
#include "demo_input.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

#include <hUI/environment.h>
#include <hUI/mount.h>
#include <hUI/print_escape.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hui_video_mgr_hub.h>
#include <hVideoUIVelum/conf_voice_translation/conf_voice_translation_data_model.h>
#include <hVideoUIVelum/conf_voice_translation/conf_voice_translation_view.h>
#include <hVideoUIVelum/meeting_component/voice_translation/meeting_voice_translation_manager.h>

namespace hui_demo {

namespace uui = ns_hv_conf_universal_ui;

namespace {

// Null when the client manager has no video hub, or when the hub has no voice-translation manager;
// callers handle both cases as one.
IHUVoiceTranslationMgr* Manager() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    return hub ? hub->GetVoiceTranslationMgr() : nullptr;
}

// A whole decimal number in [lo, hi]; false otherwise.
bool ReadDecimal(const std::string& word, long long lo, long long hi, long long* out) {
    // At most 18 characters are accepted, and 18 nines still fit in a long long, so the conversion
    // cannot overflow.
    if (word.empty() || word.size() > 18) return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    // The end check demands that the whole word was used: "12x" stops at the x and fails. A lone
    // sign fails too, since nothing is converted. On failure *out keeps its old value.
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    *out = v;
    return true;
}

}  // namespace

DemoVoice::DemoVoice(DemoHost& host, std::ostream& out) : host_(host), out_(out) {
    // Inside this constructor the name uui means the host's object and hides the namespace alias
    // of the same name.
    auto& uui = host_.Uui();
    // The panel's refresh reads are noise in a transcript.
    host_.NameRecorder(uui.AiInterpret(), "host call", [](const std::string& call) {
        // Comparing rfind at position 0 with 0 is a prefix test, so a call matches whatever
        // arguments follow its name.
        return call.rfind("PrepareInfo", 0) == 0 || call.rfind("GetInterpretationInfo", 0) == 0 ||
               call.rfind("GetVoiceEngine", 0) == 0;
    });
    host_.NameRecorder(uui.Coachmark().Service(), "coachmark call");
    host_.NameRecorder(windowSink_, "window sink");
}

// The manager belongs to the hub and may live longer than this object, so it must let go of
// windowSink_ before that member is destroyed.
DemoVoice::~DemoVoice() {
    if (IHUVoiceTranslationMgr* mgr = Manager()) mgr->SetSink(nullptr);
    if (panelWindow_) panelWindow_->Close();
}

void DemoVoice::PrintHelp(std::ostream& out) {
    out << "  panel voice-translator   open the voice-translator panel (in a window of its own)\n"
           "  window voice-translator  show the voice-translator popup window\n"
           "  host interp start | stop              the translator starts or stops (the host's event)\n"
           "  host interp info for-me|for-others|for-all|my-voice|off   the host's translator state\n"
           "  host interp telephone on|off          the user's audio is by telephone or not\n"
           "  host interp progress ELAPSED_MS TOTAL_MS | test-voice-stop | pause | resume\n"
           "  host interp coachmark on|off          the host lists the panel's tip or not\n"
           "  host interp feedback accept|refuse | hide-feedback\n";
}

// Runs its body once. A second run would undo the host commands given since, for example setting
// IsTranslatorOnForMe back to 1 after a stop.
void DemoVoice::Seed() {
    if (seeded_) return;
    seeded_ = true;
    auto& api = host_.Uui().AiInterpret();
    uui::AiInterpretationInfo info;
    info.speakingLanguageNames = {"English", "Japanese"};
    // The id at each position belongs to the name at the same position in the list above: English
    // is 0 and Japanese is 2. Ids are not positions, so both lists have to change together.
    info.speakingLanguageIds = {0, 2};
    info.listeningLanguageNames = {"English", "Japanese", "Spanish"};
    info.listeningLanguageIds = {0, 2, 7};
    // A position in the listening lists, not an id: 1 selects Japanese, whose id is 2.
    info.listeningIndex = 1;
    info.myVoiceTargetNames = {"English", "Japanese"};
    info.myVoiceTargetIndex = 1;
    info.voiceStyleNames = {"Calm", "Bright"};
    info.audioBalance = 0.3f;
    info.feedbackEntrance = true;
    api.SetInfo(info);
    api.SetAnswer("IsTranslatorOnForMe", 1);
    api.SetAnswer("IsMyVoiceTranslationAvailable", 1);
    api.SetAnswer("SubmitThumbsUp", 1);
    api.SetAnswer("SubmitThumbsDown", 1);
    // The voice names repeat the entries of voiceStyleNames, so each style the panel offers has a
    // voice of the same name behind it.
    host_.ConfApp().DefaultInst().TranslationVoices().SetVoices(
        {{Vek::CStringT<char>("Calm"), 41}, {Vek::CStringT<char>("Bright"), 42}});
    host_.Uui().Coachmark().Service().SetCoachmarks({fake_host::FakeCoachmarkService::Make(
        "voice_translator_panel", "Voice translator", "Hear the meeting in <b>your</b> language &amp; more.")});
}

// Each call closes the old window and builds a new one, so the printed tree is that of a freshly
// mounted panel. Returns 1 when the window cannot be created.
int DemoVoice::ShowPanel() {
    Seed();
    if (panelWindow_) panelWindow_->Close();
    hui::HUIWindow::WindowData data;
    data.styleFlags = 0x10000;
    panelWindow_ = hui::HUIWindow::Create(data);
    if (!panelWindow_) {
        out_ << "the panel's window could not be created\n";
        return 1;
    }
    panelWindow_->SetTitle("Voice translator panel");
    panelWindow_->SetContent(CConfVoiceTranslationView());
    panelWindow_->Show();
    // Runs the work that mounting and showing have queued, so that the tree printed next includes
    // its effects.
    host_.RunPending();
    out_ << panelWindow_->Content()->Print();
    ListWindows();
    return 0;
}

void DemoVoice::ShowWindow() {
    Seed();
    IHUVoiceTranslationMgr* mgr = Manager();
    if (!mgr) {
        out_ << "no meeting window\n";
        return;
    }
    // The sink is set before the window is moved and shown, so calls made during those steps are
    // recorded as well.
    mgr->SetSink(&windowSink_);
    mgr->SetPosition(1700, 120);
    mgr->DoShowWindow(1);
    ListWindows();
}

// Hidden windows are listed too and marked as such. The number is just the position in the current
// list, so it can change when a window closes.
void DemoVoice::ListWindows() {
    auto windows = hui::HUIWindow::LiveWindows();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const hui::Rect f = windows[i]->GetFrame(false);
        out_ << "  window " << i << ": " << hui::QuoteForPrint(windows[i]->GetTitle()) << " at (" << f.left << ", "
             << f.top << ")-(" << f.right << ", " << f.bottom << ")" << (windows[i]->IsVisible() ? "" : " hidden") << "\n";
    }
}

void DemoVoice::HostInterp(const std::string& rest) {
    // Seeding has to come before the command's own answers. If it first ran later, when the panel
    // opens, it would overwrite what this command set.
    Seed();
    auto& api = host_.Uui().AiInterpret();
    const std::vector<std::string> w = Words(rest);
    const std::string what = w.empty() ? std::string() : w[0];
    const std::string arg = w.size() > 1 ? w[1] : std::string();
    using Sink = uui::IAiInterpretationUniversalUiSink;
    if (what == "start" || what == "stop") {
        if (what == "stop") {
            api.SetAnswer("IsTranslatorOnForMe", 0);
            api.SetAnswer("IsMyVoiceBeingTranslated", 0);
            api.SetAnswer("IsTranslatorOnForOthers", 0);
        } else {
            // Start turns on only the translation for the user; the other two answers keep their
            // values. Stop clears all three.
            api.SetAnswer("IsTranslatorOnForMe", 1);
        }
        api.Raise([&](Sink& s) {
            if (what == "start")
                s.OnAIInterpretationStart();
            else
                s.OnAIInterpretationStop();
        });
    } else if (what == "info") {
        // Each row holds the answers for one preset in the order for me, for others, my voice.
        // "my-voice" gives 1, 0, 1: the user's own voice is translated while the user also hears a
        // translation.
        const struct {
            const char* name;
            int forMe, forOthers, myVoice;
        } presets[] = {{"for-me", 1, 0, 0}, {"for-others", 0, 1, 0}, {"for-all", 1, 1, 0}, {"my-voice", 1, 0, 1},
                       {"off", 0, 0, 0}};
        bool known = false;
        for (const auto& p : presets) {
            if (arg != p.name) continue;
            known = true;
            api.SetAnswer("IsTranslatorOnForMe", p.forMe);
            api.SetAnswer("IsTranslatorOnForOthers", p.forOthers);
            api.SetAnswer("IsMyVoiceBeingTranslated", p.myVoice);
        }
        // An unknown preset returns before the event is raised, and no answer has changed by then.
        if (!known) {
            out_ << "unknown preset " << hui::QuoteForPrint(arg) << "; presets: for-me, for-others, for-all, my-voice, off\n";
            return;
        }
        api.Raise([](Sink& s) { s.OnAIInterpretationStart(); });
    } else if (what == "telephone" && (arg == "on" || arg == "off")) {
        host_.ConfApp().DefaultInst().Users().Myself().SetAudioType(arg == "on" ? 1 : 0);
        api.Raise([](Sink& s) { s.OnMyAudioTypeChanged(); });
    } else if (what == "progress") {
        long long elapsed = 0;
        long long total = 0;
        if (w.size() != 3 || !ReadDecimal(w[1], 0, 1LL << 40, &elapsed) || !ReadDecimal(w[2], 0, 1LL << 40, &total)) {
            out_ << "usage: host interp progress ELAPSED_MS TOTAL_MS (whole numbers)\n";
            return;
        }
        // The check on total avoids a division by zero. With 1500 of 6000 ms the share is 0.25;
        // with a total of 0 it is 0.
        const float share = total > 0 ? static_cast<float>(elapsed) / static_cast<float>(total) : 0.f;
        api.Raise([&](Sink& s) { s.OnTestVoiceProgressChanged(share, elapsed, total); });
        // Reads the texts back from the library's data model after the event, so the transcript
        // shows what the library made of the numbers.
        CVoiceTranslationDataModel* m = CVoiceTranslationDataModel::GetInstance();
        out_ << "  test voice: " << hui::EscapeForPrint(m->testVoiceTimeText.Get()) << ", spoken "
             << hui::QuoteForPrint(m->testVoiceProgressAccessibilityText.Get()) << "\n";
    } else if (what == "test-voice-stop") {
        api.Raise([](Sink& s) { s.OnTestVoiceStopped(); });
        host_.RunPending();  // the focus moves on the next turn
        const auto focus = hui::Environment::Instance().CallsNamed("FocusToView");
        const std::string id = CVoiceTranslationDataModel::GetInstance()->stopTranslatorViewId.Get();
        // Reports the focus only if the latest FocusToView call has exactly one argument and it
        // equals the stop button's id. The test for an empty id keeps an unset id from matching.
        if (!focus.empty() && !id.empty() && focus.back().args == std::vector<std::string>{id})
            out_ << "  focus: the panel's stop button\n";
    } else if (what == "pause") {
        api.Raise([](Sink& s) { s.OnTestVoicePaused(); });
    } else if (what == "resume") {
        api.Raise([](Sink& s) { s.OnTestVoiceResumed(); });
    } else if (what == "coachmark" && (arg == "on" || arg == "off")) {
        auto& service = host_.Uui().Coachmark().Service();
        if (arg == "on")
            service.SetCoachmarks({fake_host::FakeCoachmarkService::Make(
                "voice_translator_panel", "Voice translator", "Hear the meeting in <b>your</b> language &amp; more.")});
        else
            service.SetCoachmarks({});
        api.Raise([](Sink& s) { s.OnAIInterpretationStart(); });
    } else if (what == "feedback" && (arg == "accept" || arg == "refuse")) {
        // Raises no event: the answers just wait for the next thumbs-up or thumbs-down the library
        // submits.
        api.SetAnswer("SubmitThumbsUp", arg == "accept" ? 1 : 0);
        api.SetAnswer("SubmitThumbsDown", arg == "accept" ? 1 : 0);
    } else if (what == "hide-feedback") {
        api.Raise([](Sink& s) { s.OnHideFeedbackEntrance(); });
    } else {
        // Also reached when the first word is known but its argument is not, as in "telephone
        // maybe", because those branches test both.
        out_ << "unknown host interp command: " << hui::QuoteForPrint(rest) << "\n";
        PrintHelp(out_);
    }
}

// False means the command is not one of these, and nothing was run. True says only that it was
// recognised: a panel that could not be created still gives true.
bool DemoVoice::Execute(const std::string& command, const std::string& rest) {
    if (command == "panel" && rest == "voice-translator") {
        ShowPanel();
        return true;
    }
    if (command == "window" && rest == "voice-translator") {
        // Unlike ShowPanel, which runs the pending work itself before printing, this command and
        // the host commands rely on the RunPending call at the end.
        ShowWindow();
    } else if (command == "host" && rest.rfind("interp", 0) == 0 && (rest.size() == 6 || rest[6] == ' ')) {
        HostInterp(rest.size() > 7 ? rest.substr(7) : std::string());
    } else {
        return false;
    }
    host_.RunPending();
    return true;
}

}  // namespace hui_demo
