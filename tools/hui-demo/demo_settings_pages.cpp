/*
 * Turns typed "host share", "host recordings", "host rooms" and "host sip" lines into changes of
 * the state the settings pages show: the conference app and user profile held by DemoHost, and the
 * settings data models reached through their singletons. ExecuteSettingsPagesCommand splits the
 * line into words, picks a handler by the first one and runs the host's pending work once that
 * handler succeeds. Each handler tests word count, verb and argument parsing together in an
 * else-if chain, so a line that fits no branch ends as false and is reported as bad. Where free
 * text may contain blanks, the handler also takes the unsplit line.
 */
#include "demo_settings_pages.h"
#include "demo_input.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <hUI/print_escape.h>
#include <hUIModule/HUIClientMgr.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_recordings/recordings_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_rooms/rooms_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_sip_phone/sip_phone_setting_data_model.h>

namespace hui_demo {

namespace {

// Succeeds only if the whole string is a decimal int. "12x" stops with used at 2 of 3 characters
// and is refused, though out already holds 12, so callers must not use out after false. Empty or
// out-of-range input makes stoi throw, which also ends as false.
bool ToInt(const std::string& s, int& out) {
    try {
        std::size_t used = 0;
        out = std::stoi(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// Like ToInt, but base 0 lets the prefix choose the base: "0x10" is 16, "10" is 10 and "010" is
// octal 8. Byte counts typed with a leading zero are therefore not decimal.
bool ToLongLong(const std::string& s, long long& out) {
    try {
        std::size_t used = 0;
        out = std::stoll(s, &used, 0);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// Underscores stand for blanks in a word.
std::string Spaced(std::string word) {
    for (char& c : word)
        if (c == '_') c = ' ';
    return word;
}

// The comma expressions store the value and then return true, so the result says whether the word
// was understood and out says which way. The match is case-sensitive, and any other word leaves
// out untouched.
bool SettingsOnOff(const std::string& s, bool& out) {
    if (s == "on" || s == "true" || s == "1") return out = true, true;
    if (s == "off" || s == "false" || s == "0") return out = false, true;
    return false;
}

// host share answer QUERY N | lock QUERY on|off | context KIND on|off |
// capability KIND on|off | reread
bool HostShare(DemoHost& host, const std::vector<std::string>& w) {
    auto& share = host.ConfApp().DefaultInst().Share();
    auto& context = host.ConfApp().DefaultInst().Context();
    auto& capability = share.CapabilityHolder().Capability();
    // Filled by the parsing calls inside the conditions below, so a branch body runs only with a
    // parsed value. "lock QUERY maybe" fails its own condition, matches no later one and ends in
    // the final false.
    bool on = false;
    int value = 0;
    if (w.size() == 4 && w[1] == "answer" && ToInt(w[3], value)) {
        // The query name is passed on unchecked; a misspelt one is not reported as a bad command
        // here.
        share.Options().SetAnswer(w[2], value);
    } else if (w.size() == 4 && w[1] == "lock" && SettingsOnOff(w[3], on)) {
        share.Options().SetLock(w[2], on);
    } else if (w.size() == 4 && w[1] == "context" && SettingsOnOff(w[3], on)) {
        if (w[2] == "high-frame-rate") context.SetHighFrameRateShareEnabled(on);
        else if (w[2] == "filter") context.SetShareFilterOptionAvailable(on);
        else if (w[2] == "hw-accel") context.SetVideoShareHWAccelOptionAvailable(on);
        else return false;
    } else if (w.size() == 4 && w[1] == "capability" && SettingsOnOff(w[3], on)) {
        if (w[2] == "high-fps") capability.SetHighFpsShareSupported(on);
        else if (w[2] == "full-hd-60") capability.SetFullHD60ShareSupported(on);
        else if (w[2] == "local-4k") capability.SetLocal4KShareSupported(on);
        else return false;
    } else if (w.size() == 2 && w[1] == "reread") {
        // The branches above change only what the host holds; this one makes the share data model
        // itself initialize again.
        CSettingShareDataModel::GetInstance()->Initialize();
    } else {
        return false;
    }
    return true;
}

// host recordings free BYTES | folder PATH | fixed PATH on|off | answer QUERY N |
// cloud TOTAL USED FLAG [KIND] | subconf on|off | keep on|off
bool HostRecordings(DemoHost& host, const std::vector<std::string>& w, const std::string& rest) {
    auto& conf = host.ConfApp();
    CSettingRecordingsDataModel* m = CSettingRecordingsDataModel::GetInstance();
    // kind keeps its 0 when "cloud" comes without KIND, because the five-word case skips parsing
    // w[5].
    long long n = 0, used = 0, flag = 0, kind = 0;
    int value = 0;
    bool on = false;
    // The sign is tested before the cast below, which would turn -1 into 18446744073709551615 free
    // bytes.
    if (w.size() == 3 && w[1] == "free" && ToLongLong(w[2], n) && n >= 0) {
        m->UpdateLocalStorage(static_cast<unsigned long long>(n));
    } else if (w.size() >= 3 && w[1] == "folder") {
        // The rest of the line as it was typed, blanks included.
        m->UpdateLocalLocalStoragePath(Vek::CStringT<char>(After(rest, 2)));
    } else if (w.size() == 4 && w[1] == "fixed" && SettingsOnOff(w[3], on)) {
        // Unlike "folder", the path here is a single word: a blank in it makes the word count 5
        // and the command is refused.
        conf.RecordingSettings().SetLocalRecordingPathValue(w[2], on);
    } else if (w.size() == 4 && w[1] == "answer" && ToInt(w[3], value)) {
        conf.RecordingSettings().SetAnswer(w[2], value);
    } else if ((w.size() == 5 || w.size() == 6) && w[1] == "cloud" && ToLongLong(w[2], n) && ToLongLong(w[3], used) &&
               ToLongLong(w[4], flag) && (w.size() == 5 || ToLongLong(w[5], kind))) {
        // Set before the usage is handed over, so the display kind is already in place when
        // UpdateCloudStorage runs.
        conf.DefaultInst().Context().SetCloudStorageDisplayKind(kind);
        KT_webservice::CMRStorage_s storage;
        storage.total = n;
        storage.used = used;
        storage.storageFlag = static_cast<std::int32_t>(flag);
        m->UpdateCloudStorage(storage);
    } else if (w.size() == 3 && w[1] == "subconf" && SettingsOnOff(w[2], on)) {
        conf.DefaultInst().Context().SetInSubConference(on);
    } else if (w.size() == 3 && w[1] == "keep" && SettingsOnOff(w[2], on)) {
        m->UpdateKeepUnconvertedFiles(on);
    } else {
        return false;
    }
    return true;
}

// host rooms profile A B C | feature VALUE | flag251 on|off | changed ID...
bool HostRooms(DemoHost& host, const std::vector<std::string>& w) {
    long long a = 0, b = 0, c = 0;
    bool on = false;
    // All three words are parsed before the first setter runs, so one bad number leaves the whole
    // profile as it was.
    if (w.size() == 5 && w[1] == "profile" && ToLongLong(w[2], a) && ToLongLong(w[3], b) && ToLongLong(w[4], c)) {
        auto& profile = host.PTApp().UserProfile();
        // Parsing is signed, so the top bit can only be set through a negative number: -1 gives
        // all 64 bits, while 0x8000000000000000 overflows and is refused.
        profile.SetUserOptionsA(static_cast<std::uint64_t>(a));
        profile.SetUserOptionsB(static_cast<std::uint64_t>(b));
        profile.SetUserOptionsC(static_cast<std::uint64_t>(c));
    } else if (w.size() == 3 && w[1] == "feature") {
        host.ConfApp().DefaultInst().Context().SetServerFeature("enable_hr_companion_audio", "web", w[2]);
    } else if (w.size() == 3 && w[1] == "flag251" && SettingsOnOff(w[2], on)) {
        host.ConfApp().DefaultInst().Context().SetFlag(251, on);
    } else if (w.size() >= 3 && w[1] == "changed") {
        // The policy service reports changed ids (after "policy set ...").
        std::map<hpref::hPolicyId, hpref::IConfigItem*> changed;
        // Ids start at the third word. A single unreadable id returns before OnPolicyUpdated, so
        // nothing is reported; a repeated id collapses into one map key.
        for (std::size_t i = 2; i < w.size(); ++i) {
            int id = 0;
            if (!ToInt(w[i], id)) return false;
            // The null item means the report carries the id alone, with no configuration item
            // attached.
            changed[static_cast<hpref::hPolicyId>(id)] = nullptr;
        }
        HUIClientMgr::getInstance()->OnPolicyUpdated(changed);
    } else {
        return false;
    }
    return true;
}

// host sip detail NAME TEXT | alert on|off [TEXT] | prefs NAME:ID[*]... | location on|off
bool HostSip(const std::vector<std::string>& w, const std::string& rest) {
    CSIPPhoneSettingDataModel* m = CSIPPhoneSettingDataModel::GetInstance();
    bool on = false;
    if (w.size() >= 3 && w[1] == "detail") {
        const std::string text = w.size() > 3 ? After(rest, 3) : std::string();
        // Maps command words to the model's own State members, so setting through the pointer
        // changes the model directly. A new name belongs here and in the help text.
        const std::vector<std::pair<const char*, hui::State<std::string>*>> details = {
            {"domain", &m->domain},
            {"register-server", &m->registerServer},
            {"transport", &m->transportProtocol},
            {"proxy", &m->proxyServer},
            {"expiry", &m->registrationExpiry},
            {"last-registration", &m->lastRegistration},
            {"user", &m->userName},
            {"authorization", &m->authorizationName},
            {"identity", &m->identity},
            {"voicemail", &m->voicemail},
        };
        for (const auto& [name, state] : details) {
            if (w[2] != name) continue;
            // Both "-" and a missing TEXT clear the field.
            state->Set(text == "-" ? std::string() : text);
            return true;
        }
        return false;
    } else if (w.size() >= 3 && w[1] == "alert" && SettingsOnOff(w[2], on)) {
        // Without TEXT the earlier alert text stays, so "alert off" followed by "alert on" brings
        // back the same line.
        if (w.size() > 3) m->alertText = After(rest, 3);
        m->alertVisible = on;
    } else if (w.size() >= 2 && w[1] == "prefs") {
        // The list is built from scratch and replaces the old choices as a whole; "prefs" with no
        // entries empties it.
        std::vector<hui::any> list;
        for (std::size_t i = 2; i < w.size(); ++i) {
            std::string word = w[i];
            CSIPPhoneSettingDataModel::CallPreferenceInfo info;
            // The star is removed before the split, or it would end up in the id. "Desk_Phone:7*"
            // becomes the default entry with name "Desk Phone" and id "7".
            if (!word.empty() && word.back() == '*') {
                info.isDefault = true;
                word.pop_back();
            }
            // Only the first colon splits, so "a:b:c" has id "b:c". With no colon, substr up to
            // npos takes the whole word as the name and the id is empty.
            const auto colon = word.find(':');
            info.displayName = Spaced(word.substr(0, colon));
            info.preferenceId = colon == std::string::npos ? std::string() : word.substr(colon + 1);
            list.push_back(hui::any(info));
        }
        m->callPreferences = list;
    } else if (w.size() == 3 && w[1] == "location" && SettingsOnOff(w[2], on)) {
        m->locationPermissionItem.value.Set(on);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Returns whether the line was taken, not whether it worked: a malformed command of a known group
// prints a message and still gives true. False, with nothing printed, means another command word,
// an empty line after "host" or an unknown group.
bool ExecuteSettingsPagesCommand(DemoHost& host, const std::string& command, const std::string& rest,
                                 std::ostream& out) {
    if (command != "host") return false;
    const std::vector<std::string> w = Words(rest);
    if (w.empty()) return false;
    bool ok = false;
    if (w[0] == "share") ok = HostShare(host, w);
    else if (w[0] == "recordings") ok = HostRecordings(host, w, rest);
    else if (w[0] == "rooms") ok = HostRooms(host, w);
    else if (w[0] == "sip") ok = HostSip(w, rest);
    else return false;
    if (!ok) {
        out << "bad host " << w[0] << " command: " << hui::EscapeForPrint(rest) << "\n";
        return true;
    }
    // Reached only after a successful change, so work pending in the host has been run before the
    // next command is read.
    host.RunPending();
    return true;
}

// Written by hand beside the handlers' conditions, so a changed verb or argument has to be updated
// here as well.
void PrintSettingsPagesHelp(std::ostream& out) {
    out << "  host share answer QUERY N      the share configuration's answer (e.g. GetShowGreenBorder 1)\n"
           "  host share lock QUERY on|off   lock one share option\n"
           "  host share context high-frame-rate|filter|hw-accel on|off\n"
           "  host share capability high-fps|full-hd-60|local-4k on|off\n"
           "  host share reread              read the share-screen options again (page 5 entered)\n"
           "  host recordings free BYTES     the free space of the recording folder's disk\n"
           "  host recordings folder PATH    the folder the host learnt of (after event 179)\n"
           "  host recordings fixed PATH on|off   the host's folder and whether it is fixed\n"
           "  host recordings answer QUERY N the recording settings' answer (e.g. QueryIncludeTimestamp 1)\n"
           "  host recordings cloud TOTAL USED FLAG [KIND]   the cloud usage in bytes\n"
           "  host recordings subconf on|off | keep on|off\n"
           "  host rooms profile A B C       the user's option words (0x... allowed)\n"
           "  host rooms feature VALUE       the companion-audio server feature\n"
           "  host rooms flag251 on|off      the conference gate of room systems\n"
           "  host rooms changed ID...       the policy service reports these ids changed\n"
           "  host sip detail NAME TEXT|-    domain, register-server, transport, proxy, expiry,\n"
           "                                 last-registration, user, authorization, identity, voicemail\n"
           "  host sip alert on|off [TEXT]   the alert line\n"
           "  host sip prefs NAME:ID[*]...   the default-calls choices (* the default; _ for blanks)\n"
           "  host sip location on|off       the host writes the location permission\n";
}

}  // namespace hui_demo
