/*
 * Runs the "phone ..." commands, which play the host's side of the phone settings: they assign
 * model states, change audio devices and block lists, answer routing saves and play greetings on
 * the fake player. RunPhoneCommand hands the split words to the first family that claims them,
 * then runs the pending work so that posted changes reach the model before it returns. A handler
 * returns false only for words it cannot use, which prints the help; a command that was understood
 * but had a bad value prints its own line and returns true. Most handlers work on the one shared
 * CPhoneSettingDataModel.
 */
#include "demo_phone_commands.h"
#include "demo_business_hours.h"
#include "demo_input.h"
#include "demo_phone_dialogs.h"
#include "demo_phone_sections.h"
#include "demo_phone_search.h"
#include "demo_holidays.h"
#include "demo_phone_greetings.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include <hUI/print_escape.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>
#include <vekbase/run_loop.h>

namespace hui_demo {

namespace {

// Succeeds only when the whole text is a number: "12x" and an empty text both fail. After a
// failure out must not be used, as "12x" has already written 12 to it.
bool ParseInt(const std::string& s, long long& out) {
    const auto* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

using Setter = std::function<bool(CPhoneSettingDataModel&, const std::string&)>;

// Makes a setter for one on/off state of the model. The member pointer says which state is meant,
// so the table needs one short line for each name. Text that ParseBool does not take leaves the
// state alone and returns false.
template <class M>
Setter Bool(M member) {
    return [member](CPhoneSettingDataModel& m, const std::string& v) {
        bool b = false;
        if (!ParseBool(v, b)) return false;
        (m.*member).Set(b);
        return true;
    };
}

// The counterpart for text states. Any text is a good value, so this setter cannot fail, and an
// empty one clears the state.
template <class M>
Setter PhoneText(M member) {
    return [member](CPhoneSettingDataModel& m, const std::string& v) {
        (m.*member).Set(v);
        return true;
    };
}

const std::map<std::string, Setter>& Setters() {
    using M = CPhoneSettingDataModel;
    // To make another model state settable, add a row here. The map keeps its names sorted, which
    // is also the order in which the unknown-name message lists them.
    static const std::map<std::string, Setter> setters = {
        {"showTextMessaging", Bool(&M::showTextMessaging)},
        {"smsAutoReplyBusinessHoursEnabled", Bool(&M::smsAutoReplyBusinessHoursEnabled)},
        {"smsAutoReplyBusinessHoursMessage", PhoneText(&M::smsAutoReplyBusinessHoursMessage)},
        {"smsAutoReplyClosedHoursEnabled", Bool(&M::smsAutoReplyClosedHoursEnabled)},
        {"smsAutoReplyClosedHoursMessage", PhoneText(&M::smsAutoReplyClosedHoursMessage)},
        {"showDirectNumbers", Bool(&M::showDirectNumbers)},
        {"companyNumberMode", Bool(&M::companyNumberMode)},
        {"showCompanyNumber", Bool(&M::showCompanyNumber)},
        {"companyNumber", PhoneText(&M::companyNumber)},
        {"showLocalDial", Bool(&M::showLocalDial)},
        {"localDialNumber", PhoneText(&M::localDialNumber)},
        {"showAreaCode", Bool(&M::showAreaCode)},
        {"areaCode", PhoneText(&M::areaCode)},
        {"showLocalCallsNote", Bool(&M::showLocalCallsNote)},
        {"hasEmergencyAddress", Bool(&M::hasEmergencyAddress)},
        {"showEmergencyAddress", Bool(&M::showEmergencyAddress)},
        {"phoneAudioAvailable", Bool(&M::phoneAudioAvailable)},
        {"callHandlingEnabled", Bool(&M::callHandlingEnabled)},
        {"holidayHoursEnabled", Bool(&M::holidayHoursEnabled)},
        {"blocklistEnabled", Bool(&M::blocklistEnabled)},
        {"showDelegation", Bool(&M::showDelegation)},
        {"showVisualUpdate", Bool(&M::showVisualUpdate)},
        {"phoneVersionText", PhoneText(&M::phoneVersionText)},
        // The automatic-notes switch, as its row would write it.
        {"autoStartMyNotes",
         [](M& m, const std::string& v) {
             bool b = false;
             if (!ParseBool(v, b)) return false;
             // Writes through the item's value state and not through a plain model state, so
             // Bool() cannot be used for it.
             m.autoStartMyNotesItem.value.Set(b);
             return true;
         }},
        {"directNumbers",
         [](M& m, const std::string& v) {
             // Splits at commas and skips empty parts: "a,,b" gives two numbers, and an empty
             // value gives an empty list, which clears the numbers.
             std::vector<hui::any> numbers;
             std::istringstream in(v);
             for (std::string n; std::getline(in, n, ',');)
                 if (!n.empty()) numbers.emplace_back(n);
             m.directNumbers.Set(numbers);
             return true;
         }},
    };
    return setters;
}

bool Set(const std::vector<std::string>& w, const std::string& rest, std::ostream& out) {
    if (w.size() < 2) return false;
    auto it = Setters().find(w[1]);
    const std::string value = After(rest, 2);
    bool sectionValueOk = false;
    // The section states are asked only when the table does not know the name, so the table wins
    // if both have it. The call reports through its result whether the name is known and through
    // sectionValueOk whether the value was good.
    const bool sectionState = it == Setters().end() && SetPhoneSectionState(w[1], value, sectionValueOk);
    if (it == Setters().end() && !sectionState) {
        out << "unknown phone state \"" << hui::EscapeForPrint(w[1]) << "\"; states:";
        for (const auto& [name, setter] : Setters()) out << " " << name;
        for (const auto& name : PhoneSectionStateNames()) out << " " << name;
        out << "\n";
        // The message with all the names has been printed, so true keeps the caller from adding
        // the general help.
        return true;
    }
    // The setter runs inside this condition. It may be dereferenced here because a name that
    // neither side knows has returned above, so when sectionState is false the iterator points to
    // a row.
    if (sectionState ? !sectionValueOk : !it->second(*CPhoneSettingDataModel::GetInstance(), value)) out << "  bad value for " << hui::EscapeForPrint(w[1]) << "\n";
    else out << "  " << hui::EscapeForPrint(w[1]) << " = " << hui::EscapeForPrint(value) << "\n";
    return true;
}

// block add ID PATTERN MATCHTYPE KEY [LEVEL] | block remove ID | block reload
bool Block(DemoHost& host, const std::vector<std::string>& w, std::ostream& out) {
    auto& service = host.PTApp().SIPCall().Block();
    halvo_sipcall_app::VekBlockListChange change;
    if (w.size() >= 6 && w[1] == "add") {
        long long type = 0, key = 0, level = 0;
        // "block add r1 555 2 77" gives type 2, key 77 and level 0, since the level may be left
        // out. The command takes the key before the level, but the record below holds the level
        // first.
        if (!ParseInt(w[4], type) || !ParseInt(w[5], key) || (w.size() > 6 && !ParseInt(w[6], level))) return false;
        change.changed.push_back({w[2], w[3], static_cast<std::int32_t>(type), static_cast<std::int32_t>(level), key, 0});
    } else if (w.size() == 3 && w[1] == "remove") {
        change.removed.push_back(w[2]);
    } else if (w.size() == 2 && w[1] == "reload") {
        // A reload carries no entries, only the mark, so both lists of the change stay empty.
        change.reload = 1;
    } else {
        return false;
    }
    service.PostChange(change);
    out << "  block-list change posted\n";
    return true;
}

// plug spk|mic ID NAME | unplug spk|mic ID
bool Plug(DemoHost& host, const std::vector<std::string>& w, const std::string& rest, std::ostream& out) {
    if (w.size() < 3 || (w[1] != "spk" && w[1] != "mic")) return false;
    auto& devices = host.ConfApp().DefaultInst().Audio().Device();
    const bool speaker = w[1] == "spk";
    // The device list is read whole, edited and written back, so the other devices keep their
    // entries and their order.
    std::vector<AudioDeviceInfo> list;
    devices.GetSpeakerDevices(list);
    if (!speaker) {
        list.clear();
        devices.GetMicDevices(list);
    }
    if (w[0] == "plug") {
        if (w.size() < 4) return false;
        // The name is the rest of the line and may hold spaces: "plug spk usb2 Desk Speaker" adds
        // "Desk Speaker" with the id usb2.
        list.push_back({After(rest, 3), w[2], 0, 0});
    } else {
        // Removal goes by id, not by name. An id that is not in the list leaves the list as it
        // was.
        list.erase(std::remove_if(list.begin(), list.end(), [&](const AudioDeviceInfo& d) { return d.id.str() == w[2]; }),
                   list.end());
    }
    if (speaker) devices.SetSpeakerDevices(list);
    else devices.SetMicDevices(list);
    // The counter is raised only after the new list is in place, so whoever follows it finds the
    // changed devices. Adding one gives it a new value each time, where setting a fixed value
    // would show no second change.
    auto& change = CAudioPanelDataModel::GetInstance()->deviceChangeCounter;
    change.Set(change.Get() + 1u);
    out << "  " << (w[0] == "plug" ? "plugged " : "unplugged ") << hui::EscapeForPrint(w[2]) << "\n";
    return true;
}

// routing TYPE INDEX: chooses an action as the voicemail section does.
bool Routing(const std::vector<std::string>& w, std::ostream& out) {
    long long type = 0, index = 0;
    if (w.size() != 3 || !ParseInt(w[1], type) || !ParseInt(w[2], index)) return false;
    auto& block = CPhoneSettingDataModel::GetInstance()->GetRoutingTypeData(
        static_cast<halvo_sipcall_app::RoutingType>(type));
    // Only the index is chosen here. The action printed next is asked of the block again, so the
    // line shows what the index led to and not just what was typed.
    block.actionIndex.Set(static_cast<int>(index));
    out << "  routing " << type << ": action " << static_cast<int>(block.GetSelectedRoutingAction()) << "\n";
    return true;
}

// sync: the host starts the phone sync of the model; every type-60 message
// is printed, and routing data or events from the peer show in the routing lines.
bool Sync(const std::vector<std::string>& w, std::ostream& out) {
    if (w.size() != 1) return false;
    CPhoneSettingDataModel::GetInstance()->InitPhoneSyncService();
    out << "  phone sync started\n";
    return true;
}

// The routing blocks as the voicemail section shows them.
void PrintRouting(std::ostream& out) {
    auto* m = CPhoneSettingDataModel::GetInstance();
    // Walks the routing types 1 to 4. The forward text is printed only where there is one, so a
    // line without it means an empty text.
    for (int t = 1; t <= 4; ++t) {
        auto& b = m->GetRoutingTypeData(static_cast<halvo_sipcall_app::RoutingType>(t));
        out << "  routing " << t << ": action " << static_cast<int>(b.GetSelectedRoutingAction()) << " (index "
            << b.actionIndex.Get() << ")";
        if (!b.forwardText.Get().empty()) out << " forward \"" << hui::EscapeForPrint(b.forwardText.Get()) << "\"";
        out << "\n";
    }
}

// The saved routing as the host lists it back: a chosen greeting comes with
// its record marked current, as the block's greeting lists hold it.
halvo_sipcall_app::VekCallHandlingRoutingEx AsConfirmed(halvo_sipcall_app::VekCallHandlingRoutingEx routing) {
    // Without a routing type there is no block whose greetings could be searched, so the routing
    // goes back as it came.
    if (!routing.routingType) return routing;
    auto& block = CPhoneSettingDataModel::GetInstance()->GetRoutingTypeData(*routing.routingType);
    for (auto& setting : routing.settings) {
        // Only a setting that has a bare value and nothing else can name a greeting by its file
        // id. Those that already carry voices, a target or an option are passed on untouched.
        if (!setting.value || !setting.voices.empty() || setting.target || setting.option) continue;
        // The three greeting lists are searched in this order and the first match wins. The test
        // for empty voices stops a file that stands in two lists from being added twice.
        for (const VoiceSetting* group : {&block.voicemailGreeting, &block.disconnectGreeting, &block.voicemailWelcome})
            for (const auto& voice : group->voiceDtos.Get())
                if (voice.fileId && *voice.fileId == *setting.value && setting.voices.empty()) {
                    setting.voices.push_back(voice);
                    // The mark is set on the copy in the answer, so the record in the block's own
                    // list does not change here.
                    setting.voices.back().current = true;
                }
    }
    return routing;
}

// answer ok | answer error TEXT: the host answers the latest routing save.
bool AnswerSave(DemoHost& host, const std::vector<std::string>& w, const std::string& rest, std::ostream& out) {
    if (w.size() < 2 || (w[1] != "ok" && w[1] != "error")) return false;
    auto& api = host.PTApp().SIPCall().CallHandling();
    const auto saves = api.RequestsNamed("UpdateRoutingEx");
    if (saves.empty()) {
        out << "  no routing save to answer\n";
        return true;
    }
    const auto save = saves.back();
    const bool ok = w[1] == "ok";
    const std::string error = ok ? std::string() : After(rest, 2);
    std::vector<halvo_sipcall_app::VekCallHandlingRoutingEx> routings;
    // An error answer carries no routings. A good one carries the routing that was saved,
    // completed by AsConfirmed, or none if the recorded arguments are of another type.
    if (ok)
        if (auto routing = save.args.as<halvo_sipcall_app::VekCallHandlingRoutingEx>())
            routings.push_back(AsConfirmed(*routing));
    // Everything is captured by copy because the posted function may run after these locals are
    // gone.
    api.PostToListeners([save, ok, error, routings](auto& l) {
        l.OnUpdateRoutingExDone(save.id, ok ? 0 : 1, error, routings);
    });
    out << "  answered " << save.id.str() << (ok ? " ok" : " with an error") << "\n";
    // The answer has to reach the model before the error texts are read below; without this run
    // the loop would print the state from before it.
    host.RunPending();
    if (!ok) {
        auto* m = CPhoneSettingDataModel::GetInstance();
        for (int t = 1; t <= 4; ++t) {
            auto& b = m->GetRoutingTypeData(static_cast<halvo_sipcall_app::RoutingType>(t));
            // A block's error text counts only while its enable state is set, so routings without
            // a shown error print nothing.
            if (b.updateRoutingErrorTextEnable.Get())
                out << "  routing " << t << " error: " << hui::EscapeForPrint(b.updateRoutingErrorText.Get()) << "\n";
        }
    }
    return true;
}

// Prints what the host's audio-file player reports, with the playback states
// the model made of it (it is registered after the greeting player).
class PlaybackPrinter final : public halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2 {
public:
    // Play sets this before it registers the printer. The stream has to outlive the reports,
    // because they can still come after the command has returned.
    std::ostream* out = nullptr;

    void OnPlayStatus(unsigned int playId, unsigned int status, unsigned int code) override {
        Line() << "player status " << status << " (play " << playId << ", code " << code << ")" << States() << "\n";
    }
    void OnPlayProgressChanged(unsigned int playId, unsigned int position) override {
        Line() << "progress " << position << " ms (play " << playId << ")" << States() << "\n";
    }
    void OnPlayTerminated(unsigned int playId) override {
        Line() << "playback ended (play " << playId << ")" << States() << "\n";
    }

private:
    // Each report starts with the main run loop's time in milliseconds, so the distance between
    // two lines shows how far playback has moved on.
    std::ostream& Line() {
        return *out << "  [" << Vek::RunLoop::Main().NowMs() << " ms] ";
    }
    static std::string States() {
        auto* m = CPhoneSettingDataModel::GetInstance();
        std::ostringstream s;
        // The current play type decides which states are worth printing: types 1 and 2 show the
        // two flags of the voicemail greeting, types 3 to 7 their own status. For any other type
        // only the number appears.
        const auto type = static_cast<int>(m->_curPlayType);
        s << ": play type " << type;
        if (type == 1 || type == 2) {
            const auto& g = m->routingBusinessUnanswered.voicemailGreeting;
            s << ", greeting playing=" << (g.isPlaying.Get() ? "yes" : "no")
              << " activity=" << (g.activityIndicator.Get() ? "yes" : "no");
        }
        // The order matters, as the entry is picked with type - 3: type 3 reads playStatus3 at
        // index 0 and type 7 reads playStatus7 at index 4.
        const hui::State<halvo_sipcall_app::SIPAudioFilePlayerStatus>* statuses[] = {
            &m->playStatus3, &m->playStatus4, &m->playStatus5, &m->playStatus6, &m->playStatus7};
        if (type >= 3 && type <= 7) s << ", playStatus" << type << "=" << statuses[type - 3]->Get();
        // Only types 3, 4 and 6 have a progress state here. For the others the pointer is null and
        // the progress part is left out.
        const hui::State<float>* progress = type == 3 ? &m->playProgress3 : type == 4 ? &m->playProgress4
                                          : type == 6 ? &m->playProgress6 : nullptr;
        if (progress) s << ", playProgress" << type << "=" << progress->Get();
        return s.str();
    }
};

// play TYPE [FILEID]: plays a greeting (routing type 2's) for a play type on
// the fake player, which plays a 3-second file along the clock.
bool Play(DemoHost& host, const std::vector<std::string>& w, std::ostream& out) {
    long long type = 0;
    if (w.size() < 2 || w.size() > 3 || !ParseInt(w[1], type) || type < 1 || type > 7) return false;
    const std::string fileId = w.size() == 3 ? w[2] : std::string();
    auto& api = host.PTApp().SIPCall().CallHandling();
    auto& player = host.PTApp().AudioFilePlayer();
    player.SetDuration(3000);
    player.SetPlaysAlongClock(500);
    // First of two steps: the file id becomes an address ending in "<id>.wav", with "default" when
    // the request names no file. Later requests get the same answers, as these stay set after the
    // command.
    api.SetCannedAnswer("RequestPlayUrl", [](auto& l, const fake_host::CallHandlingRequest& r) {
        const auto request = r.args.value_or(halvo_sipcall_app::VekCallHandlingPlayRequest{});
        const std::string name = request.fileId && !request.fileId->IsEmpty() ? request.fileId->str() : "default";
        l.OnRequestPlayUrlDone(r.id, 0, {}, Vek::CStringT<char>("https://greetings.example/" + name + ".wav"));
    });
    api.SetCannedAnswer("RequestAudioFile", [](auto& l, const fake_host::CallHandlingRequest& r) {
        const std::string url = r.args.value_or(std::string());
        // Second step: the part after the last slash becomes the file name, so the
        // greeting-holiday address leads to /tmp/greetings/greeting-holiday.wav. Without a slash
        // the search gives npos, and npos + 1 is 0, so the whole text is used.
        const std::string file = url.substr(url.find_last_of('/') + 1);
        l.OnRequestAudioFileDone(r.id, 0, {}, Vek::CStringT<char>(url), Vek::CStringT<char>("/tmp/greetings/" + file), 0);
    });
    // The player keeps a pointer to the printer after this function returns, so the printer must
    // be static; a local one would leave that pointer dangling.
    static PlaybackPrinter printer;
    printer.out = &out;
    // Removing it first keeps a second play command from registering the printer twice and
    // printing each report double.
    player.RemoveSink(&printer);
    player.AddSink(&printer);

    auto* model = CPhoneSettingDataModel::GetInstance();
    const auto routingType = halvo_sipcall_app::kRoutingTypeBusinessUnanswered;
    const Vek::CStringT<char> id(fileId);
    if (type == 1) {
        // As the voicemail section does.
        auto& greeting = model->routingBusinessUnanswered.voicemailGreeting;
        // For type 1 the caller itself raises the two flags and stops the other greetings before
        // it sends the play event. The remaining types leave all of that to RequestPlayGreeting,
        // which gets the type as an argument.
        greeting.isPlaying.Set(true);
        greeting.activityIndicator.Set(true);
        model->StopPlayOtherGreeting(routingType);
        model->SendIpcEventReqeustPlayGreeting(routingType, id, {});
    } else {
        model->RequestPlayGreeting(routingType, id, static_cast<CPhoneSettingDataModel::PlayObjType>(type), {});
    }
    out << "  playing greeting " << (fileId.empty() ? "(none)" : hui::EscapeForPrint(fileId)) << " as play type " << type << "\n";
    // Running the queue after the line above puts the posted player reports below it in the
    // output.
    host.RunPending();
    if (type == 2) out << "  play type 2: the address goes to the phone sync peer; nothing plays here\n";
    return true;
}

}  // namespace

void PrintPhoneHelp(std::ostream& out) {
    out << "  phone set NAME VALUE         assign a phone-model state as the host does\n"
           "  phone block add ID PATTERN TYPE KEY [LEVEL] | block remove ID | block reload\n"
           "  phone plug spk|mic ID NAME   plug in an audio device; phone unplug spk|mic ID\n"
           "  phone routing TYPE INDEX     choose a routing action; phone answer ok|error TEXT\n"
           "  phone sync                   start the phone sync (peer send 60 JSON plays the other process)\n"
           "  phone show                   the four routing types' actions and forward texts\n"
           "  phone play TYPE [FILEID]     play a greeting for play type 1 to 7 on the fake player\n";
    // The other command families print their own help, so a new family needs a line here as well
    // as a branch in RunPhoneCommand.
    PrintPhoneDialogHelp(out);
    PrintPhoneSearchHelp(out);
    PrintHolidayHelp(out);
    PrintBusinessHoursHelp(out);
    PrintPhoneGreetingHelp(out);
}

bool RunPhoneCommand(DemoHost& host, std::ostream& out, const std::string& rest) {
    const auto w = Words(rest);
    bool ok = false;
    // The first match wins, so the order of the branches counts: words claimed by one of the four
    // families at the top never reach the handlers below. Each plain branch tests for empty words
    // before it reads w[0].
    if (IsPhoneGreetingCommand(w)) ok = RunPhoneGreetingCommand(host, w, out);
    else if (IsBusinessHoursCommand(w)) ok = RunBusinessHoursCommand(host, w, rest, out);
    else if (IsPhoneDialogCommand(w)) ok = RunPhoneDialogCommand(host, w, rest, out);
    else if (IsPhoneSearchCommand(w)) ok = RunPhoneSearchCommand(host, w, out);
    else if (!w.empty() && w[0] == "set") ok = Set(w, rest, out);
    else if (!w.empty() && w[0] == "block") ok = Block(host, w, out);
    else if (!w.empty() && (w[0] == "plug" || w[0] == "unplug")) ok = Plug(host, w, rest, out);
    else if (!w.empty() && w[0] == "routing") ok = Routing(w, out);
    else if (!w.empty() && w[0] == "answer") ok = AnswerSave(host, w, rest, out);
    else if (!w.empty() && w[0] == "sync") ok = Sync(w, out);
    else if (w.size() == 1 && w[0] == "show") ok = (PrintRouting(out), true);
    else if (!w.empty() && w[0] == "play") ok = Play(host, w, out);
    else if (IsHolidayCommand(w)) ok = RunHolidayCommand(w, rest, out);
    // An unknown verb and a known verb with unusable words both end here, so the message and the
    // full help cover both.
    if (!ok) {
        out << "unknown phone command: " << hui::EscapeForPrint(rest) << "\n";
        PrintPhoneHelp(out);
        return false;
    }
    // Some handlers only post their change, such as the block list. Running the queue here lets
    // the listeners handle it before the next command is read.
    host.RunPending();
    return true;
}

}  // namespace hui_demo
