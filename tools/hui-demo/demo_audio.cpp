/*
 * Turns typed commands into changes of the audio settings model or of the fake audio host, and
 * prints the model's states. ExecuteAudioCommand splits the text and chooses the path: SetState
 * changes states as a user would, HostAudio acts mainly on the fake devices, and PrintState reads
 * the results. They meet in the one shared CAudioPanelDataModel instance. Work queued by a
 * successful change is run before the command returns, so a following "state audio" shows its
 * effect.
 */
#include "demo_audio.h"
#include "demo_input.h"

#include <hUI/print_escape.h>
#include <sstream>
#include <vector>

#include <hUI/window.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_view_helper.h>

namespace hui_demo {

namespace {

// Accepts a word only if all of it is a number. "12x" stops after two of three characters and
// gives false, although out then holds 12, so out counts only on true. stol throws on an empty,
// non-numeric or too large word, which also ends as false.
bool ToInt(const std::string& s, long& out) {
    try {
        std::size_t used = 0;
        out = std::stol(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// Follows the same whole-word rule as ToInt, so "0.5" passes and "0.5x" does not. The range is not
// checked here.
bool ToFloat(const std::string& s, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// ID:NAME, with a trailing * for the device in use and + for a headset
// (speaker and microphone); NAME may use _ for spaces.
std::vector<AudioDeviceInfo> Devices(const std::vector<std::string>& words, std::size_t from) {
    // Words before from are the command itself and are skipped. With no words left the result is
    // an empty list, which is how a host without devices is set up.
    std::vector<AudioDeviceInfo> out;
    for (std::size_t i = from; i < words.size(); ++i) {
        std::string w = words[i];
        AudioDeviceInfo d;
        // Takes the markers off the end one at a time, so their order does not matter:
        // "2:USB_Headset*+" first sets the kind, then the in-use mark, and leaves "2:USB_Headset".
        while (!w.empty() && (w.back() == '*' || w.back() == '+')) {
            (w.back() == '*' ? d.isCurrent : d.kind) = w.back() == '*' ? 1 : kAudioDeviceKindSpeakerAndMic;
            w.pop_back();
        }
        // Only the first colon separates, so later ones stay in the name. Without a colon the word
        // serves as both: "Mic_A" gives the id "Mic_A" and the name "Mic A", since underscores are
        // replaced in the name alone.
        const auto colon = w.find(':');
        std::string name = colon == std::string::npos ? w : w.substr(colon + 1);
        for (char& c : name)
            if (c == '_') c = ' ';
        d.id = Vek::CStringT<char>(w.substr(0, colon));
        d.name = Vek::CStringT<char>(name);
        out.push_back(d);
    }
    return out;
}

// Quotes each entry so that names with spaces or commas stay distinguishable; an empty list prints
// as []. Escaping is left to the caller.
std::string Join(const std::list<std::string>& list) {
    std::string out;
    for (const auto& s : list) out += (out.empty() ? "" : ", ") + ("\"" + s + "\"");
    return "[" + out + "]";
}

const char* B(bool v) { return v ? "true" : "false"; }

// Prints the stored states next to what the model says is running, so a test that is switched on
// but not running can be told apart.
void PrintState(std::ostream& out) {
    CAudioPanelDataModel* m = CAudioPanelDataModel::GetInstance();
    // The index is printed with both lists, so the selected name and id can be read off one line.
    auto dropDown = [&](const char* name, const AudioDropDownStates& d) {
        out << "  " << name << ": enabled=" << B(d.enabled.Get()) << " index=" << d.selectedIndex.Get()
            << " names=" << hui::EscapeForPrint(Join(d.names.Get())) << " ids=" << hui::EscapeForPrint(Join(d.ids.Get())) << "\n";
    };
    auto slider = [&](const char* name, const AudioSliderStates& s) {
        out << "  " << name << ": enabled=" << B(s.enabled.Get()) << " value=" << s.value.Get() << "\n";
    };
    dropDown("speakers", m->speakerDropDown);
    slider("speaker volume", m->speakerVolume);
    out << "  speaker test: enabled=" << B(m->speakerTest.flag.Get()) << " on=" << B(m->speakerTest.value.Get())
        << " running=" << B(m->IsSpeakerTestRunning()) << " level=" << m->speakerLevel.Get() << "\n";
    dropDown("microphones", m->micDropDown);
    slider("microphone volume", m->micVolume);
    out << "  microphone test: enabled=" << B(m->micTest.flag.Get()) << " state=" << m->micTest.value.Get()
        << " recording=" << B(m->IsRecording()) << " progress=" << m->RecordingProgress()
        << " level=" << m->micLevel.Get() << "\n";
    out << "  auto-adjust: enabled=" << B(m->autoAdjustMicVolume.flag.Get())
        << " on=" << B(m->autoAdjustMicVolume.value.Get()) << "\n";
    out << "  separate ringer: " << B(m->separateRinger.value.Get()) << "\n";
    dropDown("ringers", m->ringerDropDown);
    slider("ringer volume", m->ringerVolume);
    out << "  microphone mode: " << m->micMode.value.Get() << " noise level: " << m->noiseLevel.value.Get()
        << " live performance: " << B(m->livePerformance.value.Get()) << "\n";
    out << "  spatial audio: enabled=" << B(m->spatialAudio.flag.Get()) << " on=" << B(m->spatialAudio.value.Get())
        << " echo-cancellation level: " << m->echoCancellationLevel.value.Get()
        << " USB prompt: shown=" << B(m->usbPrompt.flag.Get()) << " reset=" << B(m->usbPrompt.value.Get()) << "\n";
    // After "audio hide" this line shows whether the timers have stopped.
    out << "  timers: level=" << B(m->IsLevelTimerRunning()) << " ring volume=" << B(m->IsRingVolumeTimerRunning())
        << " device changes: " << m->deviceChangeCounter.Get() << "\n";
}

// Notifying sets, as the audio page's controls make them.
bool SetState(const std::vector<std::string>& w, std::ostream& out) {
    CAudioPanelDataModel* m = CAudioPanelDataModel::GetInstance();
    // False is returned only for too few words. An unknown state or a bad value prints its own
    // message below and still counts as handled.
    if (w.size() < 3) return false;
    long n = 0;
    float f = 0;
    const std::string& what = w[1];
    // The number is parsed once for all integer states. "speaker 1.5" fails here, matches no
    // branch and ends in the message for unknown values.
    const bool isInt = ToInt(w[2], n);
    // For on/off states any number but 0 means on. Live performance is set on the view helper's
    // dialog state, not on the model's own. Volumes are parsed again as floats, so both "1" and
    // "0.5" work.
    if (what == "speaker-test" && isInt) m->speakerTest.value.Set(n != 0);
    else if (what == "mic-test" && isInt) m->micTest.value.Set(CAudioPanelDataModel::MicTestStatus(n));
    else if (what == "speaker" && isInt) m->speakerDropDown.selectedIndex.Set(static_cast<int>(n));
    else if (what == "mic" && isInt) m->micDropDown.selectedIndex.Set(static_cast<int>(n));
    else if (what == "ringer" && isInt) m->ringerDropDown.selectedIndex.Set(static_cast<int>(n));
    else if (what == "separate-ringer" && isInt) m->separateRinger.value.Set(n != 0);
    else if (what == "mic-mode" && isInt) m->micMode.value.Set(static_cast<int>(n));
    else if (what == "noise-level" && isInt) m->noiseLevel.value.Set(static_cast<int>(n));
    else if (what == "live-performance" && isInt) CAudioPanelViewHelper::GetInstance()->liveDialog.livePerformanceOn.Set(n != 0);
    else if (what == "speaker-volume" && ToFloat(w[2], f)) m->speakerVolume.value.Set(f);
    else if (what == "mic-volume" && ToFloat(w[2], f)) m->micVolume.value.Set(f);
    else if (what == "ringer-volume" && ToFloat(w[2], f)) m->ringerVolume.value.Set(f);
    else {
        out << "unknown audio state or value: " << hui::EscapeForPrint(what) << " " << hui::EscapeForPrint(w[2]) << "\n";
    }
    return true;
}

// Expects "audio" in w[0] and the action in w[1]. False means that the action or its arguments did
// not fit, and the caller then prints the complaint.
bool HostAudio(DemoHost& host, const std::vector<std::string>& w, std::ostream& out) {
    fake_host::FakeConfInst& inst = host.ConfApp().DefaultInst();
    fake_host::FakeAudioSettingAPI& audio = inst.Audio();
    fake_host::FakeAudioDeviceAPI& dev = audio.Device();
    CAudioPanelDataModel* m = CAudioPanelDataModel::GetInstance();
    if (w.size() < 2) return false;
    const std::string& what = w[1];
    long a = 0, b = 0, c = 0;
    // A device command replaces the whole list, so devices to be kept must be named again.
    if (what == "mics") dev.SetMicDevices(Devices(w, 2));
    else if (what == "speakers") dev.SetSpeakerDevices(Devices(w, 2));
    else if (what == "ringers") dev.SetRingerDevices(Devices(w, 2));
    else if (what == "follows" && w.size() == 4 && (w[2] == "mic" || w[2] == "speaker")) {
        (w[2] == "mic" ? dev.SetMicFollowsSystem(w[3] == "on") : dev.SetSpeakerFollowsSystem(w[3] == "on"));
    } else if (what == "level" && w.size() == 4 && ToInt(w[3], a) && a >= 0) {
        // The level was checked to be at least 0 before this cast to unsigned. A speaker level is
        // raised with the handle of the model's speaker test, while a microphone level needs none.
        if (w[2] == "mic") audio.RaiseMicLevel(static_cast<unsigned>(a));
        else audio.RaiseSpeakerLevel(static_cast<unsigned>(a), m->SpeakerTestHandle());
    } else if (what == "status" && w.size() >= 4 && ToInt(w[2], a) && ToInt(w[3], b)) {
        // HANDLE may be left out and is then 0. A malformed one is refused before anything is
        // raised.
        if (w.size() > 4 && !ToInt(w[4], c)) return false;
        audio.RaiseDeviceStatus(static_cast<int>(a), static_cast<unsigned>(b), static_cast<unsigned>(c));
    } else if (what == "test-end" && w.size() == 3) {
        (w[2] == "mic" ? audio.RaiseMicTestEnd() : audio.RaiseSpeakerTestEnd());
    } else if (what == "answer" && w.size() == 4 && ToInt(w[3], a)) {
        audio.SetAnswer(w[2], static_cast<int>(a));
    } else if (what == "cores" && w.size() == 3 && ToInt(w[2], a) && a >= 0) {
        // Only the core count is filled in, and the record is handed over through the video
        // interface rather than the audio one.
        SystemStatisticsRecord record;
        record.cpuCores = static_cast<std::uint32_t>(a);
        inst.Video().SetSystemStatistics(record);
    } else if (what == "in-meeting" && w.size() == 3 && ToInt(w[2], a)) {
        // Changes the model directly, unlike the other actions here, which go through the fake
        // host.
        m->SetIsInMeeting(static_cast<int>(a));
    } else if (what == "package-downloaded") {
        audio.RaisePackageDownloaded();
    } else {
        return false;
    }
    // Says only that the request was made; work it has queued runs after the return, in
    // ExecuteAudioCommand.
    out << "  host audio " << what << " done\n";
    return true;
}

}  // namespace

// The names listed here are compared as plain strings in SetState, HostAudio and
// ExecuteAudioCommand, so a new or renamed one must be changed in both places.
void PrintAudioHelp(std::ostream& out) {
    out << "  audio show|hide  the audio page became visible / was left (starts / stops tests and timers)\n"
           "  audio set STATE VALUE  what the page's controls set: speaker-test, mic-test, speaker, mic,\n"
           "                  ringer, separate-ringer, mic-mode, noise-level, live-performance (0/1 or a\n"
           "                  number), speaker-volume, mic-volume, ringer-volume (0..1)\n"
           "  state audio     the audio model's states\n"
           "  host audio mics|speakers|ringers ID:NAME[*][+] ...   the host's devices (* in use, + headset)\n"
           "  host audio follows mic|speaker on|off   following the system default\n"
           "  host audio level mic|speaker N   a live level (0..10)\n"
           "  host audio status CMD RET [HANDLE]   a device or profile notification\n"
           "  host audio test-end mic|speaker   the host ended a test sound\n"
           "  host audio answer QUERY N   an answer of the audio interface (e.g. GetAudioProfile 2)\n"
           "  host audio cores N | in-meeting 0|1 | package-downloaded\n"
           "  dialog live-performance   the live-performance window (a meeting that cannot carry it)\n";
}

// Returns true if the command was taken, even if it only led to an error message, and false if it
// is not an audio command or "audio set" lacks words.
bool ExecuteAudioCommand(DemoHost& host, const std::string& command, const std::string& rest, std::ostream& out) {
    const std::vector<std::string> w = Words(rest);
    CAudioPanelDataModel* m = CAudioPanelDataModel::GetInstance();
    if (command == "audio" && !w.empty() && (w[0] == "show" || w[0] == "hide")) {
        // Initialize comes before OnSelect on every show, a repeated one included; hiding calls
        // OnUnSelect alone.
        if (w[0] == "show") {
            m->Initialize();
            m->OnSelect();
        } else {
            m->OnUnSelect();
        }
    } else if (command == "audio" && !w.empty() && w[0] == "set") {
        if (!SetState(w, out)) return false;
    } else if (command == "state" && w.size() == 1 && w[0] == "audio") {
        // Returns without running pending work, so printing the state does not itself move
        // anything forward.
        PrintState(out);
        return true;
    } else if (command == "host" && !w.empty() && w[0] == "audio") {
        // A bad host command is reported here and counted as handled, so the caller need not
        // report it again.
        if (!HostAudio(host, w, out)) {
            out << "bad host audio command: " << hui::EscapeForPrint(rest) << "\n";
            return true;
        }
    } else if (command == "dialog" && w.size() == 1 && w[0] == "live-performance") {
        // Sets the scene before the switch is turned on: a running meeting whose audio interface
        // answers 0 to the support query. Both settings stay in force for later commands until
        // they are changed.
        m->Initialize();
        m->SetIsInMeeting(1);
        host.ConfApp().DefaultInst().Audio().SetAnswer("IsLivePerformanceAudioSupported", 0);
        CAudioPanelViewHelper::GetInstance()->liveDialog.livePerformanceOn.Set(true);
    } else {
        return false;
    }
    host.RunPending();
    return true;
}

}  // namespace hui_demo
