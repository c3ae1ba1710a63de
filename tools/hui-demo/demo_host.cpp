/*
 * Runs the library against the fake host and prints what it does there. The constructor wires the
 * listeners, Seed stores policies, and Start loads the library and marks most of what is recorded
 * by then as already printed. After that RunPending turns the main loop and PrintNew prints the
 * difference, mostly from logs read on from a saved position. Phone requests, ringtone calls and
 * settings events come through listeners instead, which call PrintNew first so that earlier
 * entries stay above them.
 */
#include "demo_host.h"
#include "demo_statistics.h"
#include "demo_team_chat.h"

#include <set>

#include <hUI/environment.h>
#include <hUI/print_escape.h>
#include <hUIModule/HUIClientMgr.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_search/setting_panel_search.h>

#include "demo_language.h"
#include "demo_lower_third.h"
#include "demo_meeting_settings.h"
#include "demo_peer_commands.h"
#include "demo_phone_account.h"

namespace hui_demo {

namespace {

const char* KindName(vekbiz_fake::policy::Kind kind) {
    switch (kind) {
        case vekbiz_fake::policy::Kind::Bool: return "bool";
        case vekbiz_fake::policy::Kind::Int: return "int";
        case vekbiz_fake::policy::Kind::String: return "string";
    }
    return "?";
}
// Payloads the toolkit cannot print itself.
std::string AnyText(const hui::any& v) {
    // Host texts (numbers, versions, paths) come from outside: escaped.
    if (const auto* text = v.get_if<Vek::CStringT<char>>()) return hui::QuoteForPrint(text->str());
    // A search result on page 2 with the id "volume" prints as {page 2, volume}, with ", advanced"
    // before the brace when that flag is set.
    if (const auto* item = v.get_if<SearchResultItem>())
        return "{page " + std::to_string(item->tab) + ", " + item->id + (item->advanced ? ", advanced}" : "}");
    return v.ToString();
}

}  // namespace

// The listeners set here capture this object, which is why it cannot be copied and why the
// destructor takes them off again. They can fire during the start too; quiet_ keeps them from
// printing until Start ends.
DemoHost::DemoHost(std::ostream& out) : out_(out) {
    host_.PTApp().ConnectStandardModules();
    SeedPhoneAccount(host_.PTApp(), host_.ConfApp());
    SeedPhoneApplication(host_);
    host_.PTApp().SIPCall().CallHandling().SetRequestObserver(
        [this](const fake_host::CallHandlingRequest& r) { PrintPhoneRequest(r); });
    host_.PTApp().Ringtone().SetListener([this](const std::string& call) {
        if (quiet_) return;
        PrintNew();
        out_ << "  host call: " << call << "\n";
    });
    // Heard as they come, not looked up in the toolkit's whole record at every print.
    hui::Environment::Instance().SetCallListener([this](const hui::Environment::Call& call) {
        // An open without arguments is kept as an empty string, so it still gets its line.
        if (call.name == "OpenUrlWithDefaultBrowser") browserOpens_.push_back(call.args.empty() ? "" : call.args[0]);
    });
    // Recorders are looked up by address, so the object named here must be the very one the calls
    // are recorded on.
    NameRecorder(host_.PTApp().Messenger().ChatStorage(), "messenger");
    NameRecorder(BlockedUsersPageCalls(), "blocked users page");
    NameRecorder(LowerThirdSink(), "lower-third sink");
    NameMeetingSettingsRecorders(*this);
    host_.SettingEvents().SetListener([this](const fake_host::RecordingSettingEventHandler::Event& e) {
        if (quiet_) return;
        // Writes and calls made before the event come first, as they happened.
        PrintNew();
        PrintEvent(e);
    });
}

DemoHost::~DemoHost() {
    // The environment is shared and not owned by this host, so a listener left there would call
    // into a destroyed object. The listeners go first, so that nothing is printed through them
    // during the shutdown below.
    hui::Environment::Instance().SetCallListener(nullptr);
    host_.SettingEvents().SetListener(nullptr);
    host_.PTApp().SIPCall().CallHandling().SetRequestObserver(nullptr);
    // The phone model is registered with the main application's services.
    CPhoneSettingDataModel::ReleaseInstance();
    host_.StopLibrary();
}

void DemoHost::Seed(const std::vector<PolicySeed>& seeds) {
    using vekbiz_fake::policy::Kind;
    // The kind decides which field is read: number serves both Bool and Int, so 5 seeds true as a
    // Bool and 5 as an Int.
    for (const PolicySeed& s : seeds) {
        switch (s.value.kind) {
            case Kind::Bool: host_.SeedBool(s.id, s.value.number != 0, s.value.locked); break;
            case Kind::Int: host_.SeedInt(s.id, s.value.number, s.value.locked); break;
            case Kind::String: host_.SeedString(s.id, s.value.text, s.value.locked); break;
        }
        // Remembered so that PrintPolicies lists the id even if it is never written.
        seeded_.push_back(s.id);
    }
}

// Call it after Seed. The loop runs once the library, languages and phone model are in place, so
// the work they queued is done before the positions below are taken.
void DemoHost::Start() {
    host_.StartLibrary();
    SeedLanguages(host_, out_);
    InitPhoneSettingDataModel();
    host_.RunPending();
    // These positions must be taken after the loop has run; earlier, the start's own writes and
    // calls would show up at the first print.
    writesPrinted_ = host_.PolicyWriteCount();
    hostCallsPrinted_ = host_.HostCalls().Count();
    speakerVolumeSeen_ = host_.PTApp().SIPCall().Audio().SpeakerVolume();
    micVolumeSeen_ = host_.PTApp().SIPCall().Audio().MicVolume();
    transfersPrinted_ = host_.SettingTransfer().SentMessages().size();
    browserOpens_.clear();
    // Cleared last, so the listeners stay silent through the whole start.
    quiet_ = false;
}

void DemoHost::RunPending() {
    // The audio page's repeating timers keep the loop from ever idling: then
    // only what is due runs, and time moves with "advance".
    CAudioPanelDataModel* audio = CAudioPanelDataModel::GetInstance();
    if (audio->IsLevelTimerRunning() || audio->IsRingVolumeTimerRunning() || StatisticsRefreshRunning()) host_.Advance(0);
    else host_.RunPending();
    PrintNew();
}

void DemoHost::PrintNewHostCalls() {
    const auto calls = host_.HostCalls().From(hostCallsPrinted_);
    // Moves on by what was copied: from 5 with 3 new calls to 8. When nothing came back it takes
    // the journal's count, so after the journal is cleared the position drops back with it and
    // later calls are not missed.
    hostCallsPrinted_ = calls.empty() ? host_.HostCalls().Count() : hostCallsPrinted_ + calls.size();
    for (const auto& c : calls) {
        if (c.heard) continue;  // its recorder's listener printed it
        const auto name = names_.find(c.recorder);
        // A recorder without a name gets the general label. A named one prints under its own label
        // unless skip picks the call out; skip is tested first because calling an empty
        // std::function throws.
        if (name == names_.end()) {
            out_ << "  host call: " << hui::EscapeForPrint(c.call) << "\n";
        } else if (!name->second.skip || !name->second.skip(c.call)) {
            out_ << "  " << name->second.label << ": " << hui::EscapeForPrint(c.call) << "\n";
        }
    }
}

void DemoHost::PrintNewBrowserOpens() {
    for (const std::string& url : browserOpens_) out_ << "  opened in the browser: " << hui::EscapeForPrint(url) << "\n";
    browserOpens_.clear();
}

void DemoHost::PrintNewTransfers() {
    // Comparing counts first avoids copying the messages when nothing is new. If the list became
    // shorter, the loop prints nothing and the position moves back to its size.
    if (host_.SettingTransfer().SentMessageCount() == transfersPrinted_) return;
    const auto sent = host_.SettingTransfer().SentMessages();
    for (std::size_t i = transfersPrinted_; i < sent.size(); ++i) {
        const auto& m = sent[i];
        out_ << "  setting transfer " << m.type << " from " << (m.process.empty() ? "library" : hui::EscapeForPrint(m.process)) << ": "
             << hui::EscapeForPrint(m.payload) << "\n";
    }
    transfersPrinted_ = sent.size();
}

// Block and fax records are logs read on from a saved index; each index must be moved to the log's
// size after its loop, or the same lines would print again.
void DemoHost::PrintNewPhoneCalls() {
    auto& sip = host_.PTApp().SIPCall();
    const auto& deletes = sip.Block().DeleteRequests();
    for (std::size_t i = blockDeletesPrinted_; i < deletes.size(); ++i) {
        out_ << "  block service: DeleteBlockItems";
        for (const auto& id : deletes[i]) out_ << " " << hui::EscapeForPrint(id.str());
        out_ << "\n";
    }
    blockDeletesPrinted_ = deletes.size();
    const auto& saves = sip.Block().Saves();
    for (std::size_t i = blockSavesPrinted_; i < saves.size(); ++i) {
        const auto& r = saves[i].second;
        out_ << "  block service: SaveBlockNumberInList " << saves[i].first.str() << " match " << r.matchType
             << " iso " << hui::EscapeForPrint(r.isoCode.str()) << " value " << hui::QuoteForPrint(r.value.str())
             << "\n";
    }
    blockSavesPrinted_ = saves.size();
    const auto& fax = sip.Fax().Writes();
    for (std::size_t i = faxWritesPrinted_; i < fax.size(); ++i)
        out_ << "  fax option: " << fax[i].first << " = " << (fax[i].second ? "true" : "false") << "\n";
    faxWritesPrinted_ = fax.size();
    // Volumes have no log here, only the value last seen. A change from 30 to 50 to 40 between two
    // prints shows just 40, and a return to 30 shows nothing. The assignment inside the output
    // updates the value seen.
    if (sip.Audio().SpeakerVolume() != speakerVolumeSeen_)
        out_ << "  phone speaker volume: " << (speakerVolumeSeen_ = sip.Audio().SpeakerVolume()) << "\n";
    if (sip.Audio().MicVolume() != micVolumeSeen_)
        out_ << "  phone microphone volume: " << (micVolumeSeen_ = sip.Audio().MicVolume()) << "\n";
}

void DemoHost::PrintNew() {
    // Only the writes not printed yet are copied: a long session's log is
    // read at every click.
    if (host_.PolicyWriteCount() > writesPrinted_) {
        const auto fresh = host_.PolicyWritesFrom(writesPrinted_);
        for (const auto& w : fresh) PrintWrite(w);
        // Advances by the number copied, so the position matches exactly what was printed.
        writesPrinted_ += fresh.size();
    } else {
        writesPrinted_ = host_.PolicyWriteCount();  // the log was cleared
    }
    // Each source has its own log, so within one print the lines are grouped by source in this
    // order, not by the time they happened.
    PrintNewHostCalls();
    PrintNewPhoneCalls();
    PrintNewTransfers();
    PrintNewBrowserOpens();
}

void DemoHost::PrintWrite(const vekbiz_fake::policy::Write& w) const {
    out_ << "  policy write: " << w.id << " = " << hui::EscapeForPrint(w.value) << " (" << KindName(w.kind) << ")";
    if (w.refused) out_ << " refused: locked";
    out_ << "\n";
}

void DemoHost::PrintPhoneRequest(const fake_host::CallHandlingRequest& r) {
    if (quiet_) return;
    PrintNew();
    out_ << "  cloud-phone request: " << r.name << " id=" << hui::EscapeForPrint(r.id.str());
    const std::string args = r.args.ToString();
    // An empty text or "<value>" says nothing about the arguments and is left out; the casts below
    // print the fields of the types they know.
    if (!args.empty() && args != "<value>") out_ << " args=" << hui::EscapeForPrint(args);
    // Routing saves and greeting plays: what the host is asked for.
    if (auto routing = r.args.as<halvo_sipcall_app::VekCallHandlingRoutingEx>()) {
        // Fields the request left unset print as their default value, so a default here can also
        // mean that nothing was given.
        out_ << " routing " << static_cast<int>(routing->routingType.value_or(halvo_sipcall_app::RoutingType{}))
             << " action " << static_cast<int>(routing->routingAction.value_or(halvo_sipcall_app::RoutingAction{}));
        // Settings without a value, or with an empty one, are left out; the others print as
        // kind=value, with 0 for an unset kind.
        for (const auto& setting : routing->settings)
            if (setting.value && !setting.value->IsEmpty())
                out_ << " " << setting.kind.value_or(0) << "=" << hui::QuoteForPrint(setting.value->str());
    }
    // Directory searches: the level (contact searches have none), the keyword and the id.
    if (auto search = r.args.as<halvo_sipcall_app::VekCallHandlingSearchExtensionParam>())
        out_ << " level " << search->level.value_or(0) << " keyword "
             << hui::QuoteForPrint(search->keyword.value_or(Vek::CStringT<char>()).str()) << " id "
             << hui::QuoteForPrint(search->id.value_or(Vek::CStringT<char>()).str());
    if (auto search = r.args.as<halvo_sipcall_app::VekCallHandlingSearchExternalExtensionParam>())
        out_ << " keyword " << hui::QuoteForPrint(search->keyword.value_or(Vek::CStringT<char>()).str()) << " id "
             << hui::QuoteForPrint(search->id.value_or(Vek::CStringT<char>()).str());
    if (auto play = r.args.as<halvo_sipcall_app::VekCallHandlingPlayRequest>())
        out_ << " file " << hui::QuoteForPrint(play->fileId.value_or(Vek::CStringT<char>()).str()) << " custom "
             << hui::QuoteForPrint(play->customRoutingType.value_or(Vek::CStringT<char>()).str());
    out_ << "\n";
}

void DemoHost::PrintEvent(const fake_host::RecordingSettingEventHandler::Event& e) const {
    out_ << "  event " << e.event;
    if (e.value.has_value()) out_ << " value=" << hui::EscapeForPrint(AnyText(e.value));
    if (e.extra.has_value()) out_ << " extra=" << hui::EscapeForPrint(AnyText(e.extra));
    out_ << "\n";
}

// Prints the whole record again and moves no position, so it does not change what PrintNew shows
// next.
void DemoHost::PrintAllEvents() {
    const auto& events = host_.SettingEvents().Events();
    if (events.empty()) out_ << "  (no events)\n";
    for (const auto& e : events) PrintEvent(e);
}

void DemoHost::PrintPolicies() {
    const auto writes = host_.PolicyWrites();
    // The set merges seeded and written ids, sorted and without duplicates: seeds 7 and 3 and a
    // write to 7 list 3, then 7.
    std::set<hpref::hPolicyId> ids(seeded_.begin(), seeded_.end());
    for (const auto& w : writes) ids.insert(w.id);
    out_ << "stored:\n";
    if (ids.empty()) out_ << "  (none)\n";
    for (hpref::hPolicyId id : ids) {
        const auto v = host_.StoredPolicy(id);
        out_ << "  " << id << " = ";
        if (!v) {
            out_ << "(unset)\n";
            continue;
        }
        out_ << hui::EscapeForPrint(v->AsText()) << " (" << KindName(v->kind) << (v->locked ? ", locked" : "") << ")\n";
    }
    out_ << "writes:\n";
    if (writes.empty()) out_ << "  (none)\n";
    for (const auto& w : writes) PrintWrite(w);
}

}  // namespace hui_demo
