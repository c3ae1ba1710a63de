/*
 * Plays the phone application that the library talks to: it fills the fake with starting values
 * and turns "peer" commands into published fields, raw messages and answers to pending calls.
 * RunPeerCommand splits the words and either acts at once or passes the three answering verbs to
 * AnswerPeerCall, which looks the call up with FindCall and parses the optional JSON. Input is
 * checked before the fake is touched, so a refused command changes nothing; only the text of
 * "send" goes out as typed. SeedPhoneApplication has to run before the library starts.
 */
#include "demo_peer_commands.h"

#include <charconv>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include <fake_host/phone_application_fake.h>
#include <hUI/print_escape.h>
#include <hui_json_settings.h>
#include <json/json.h>

#include "demo_input.h"

namespace hui_demo {

namespace {

// The seeding and the "state" command both use this field name, so a published state replaces the
// canned one instead of landing beside it.
constexpr char kState[] = "phone.holiday_hours.state";
// A holiday state file is at most this long.
constexpr std::size_t kMaxStateFileBytes = 1u << 20;

fake_host::FakePhoneApplication& Phone(fake_host::FakeHost& host) {
    return host.Family<fake_host::FakePhoneApplication>();
}

// Used for files and for JSON typed after a command, so the size limit covers both. No error text
// is collected, since the callers print a message of their own. The reader can throw, for example
// on nesting that is too deep, and that too becomes a plain false.
bool ParseJson(const std::string& text, Json::Value& out) {
    if (text.size() > kMaxStateFileBytes) return false;
    try {
        Json::CharReaderBuilder builder = hui_json::ReaderSettings();
        // With these two settings {"a":1,"a":2} is refused instead of silently keeping one value,
        // and so is {} followed by further text.
        builder["rejectDupKeys"] = true;
        builder["failIfExtra"] = true;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        return reader->parse(text.data(), text.data() + text.size(), &out, nullptr);
    } catch (...) {
        return false;
    }
}

std::string Compact(const Json::Value& v) {
    return Json::writeString(hui_json::CompactWriterSettings(), v);
}

// Builds one list entry in two layers: the outer object has the id and the rights, and the inner
// "draft" has the fields of the holiday itself. The nested recurrence object comes into being on
// the first write to it, and its interval is fixed at 1.
Json::Value Holiday(const char* id, const char* name, const char* start, const char* end, bool allDay, int kind) {
    Json::Value draft(Json::objectValue);
    draft["startTime"] = start;
    draft["endTime"] = end;
    draft["allDay"] = allDay;
    draft["description"] = name;
    draft["recurrence"]["kind"] = kind;
    draft["recurrence"]["interval"] = 1;
    Json::Value view(Json::objectValue);
    view["holidayHourId"] = id;
    view["draft"] = draft;
    view["canEdit"] = true;
    view["canDelete"] = true;
    return view;
}

// The pending call named by id, or the latest one when id is "latest".
std::optional<fake_host::FakePhoneApplication::Call> FindCall(fake_host::FakePhoneApplication& phone,
                                                              const std::string& id) {
    // The list is a local copy and the found call is returned by value, so the caller's call stays
    // usable whatever later happens to the pending list.
    const auto calls = phone.PendingCalls();
    if (calls.empty()) return std::nullopt;
    if (id == "latest") return calls.back();
    for (const auto& c : calls)
        if (c.id == id) return c;
    return std::nullopt;
}

bool AnswerPeerCall(fake_host::FakeHost& host, std::ostream& out, const std::vector<std::string>& w, const std::string& rest) {
    auto& phone = Phone(host);
    if (w.size() < 2) {
        out << "  usage: peer " << w[0] << " ID|latest ...\n";
        return false;
    }
    const auto call = FindCall(phone, w[1]);
    if (!call) {
        out << "  no pending call " << hui::EscapeForPrint(w[1]) << "\n";
        return false;
    }
    // The value is cut from the raw line, not joined from the words, so spaces inside it survive:
    // "resolve latest {"a": 1}" yields {"a": 1}.
    const std::string valueText = After(rest, 2);
    std::optional<Json::Value> value;
    // The text after "transport" is a number and is parsed further down. For the other two verbs
    // an empty text leaves value unset, which is different from a JSON null.
    if (w[0] != "transport" && !valueText.empty()) {
        Json::Value v;
        if (!ParseJson(valueText, v)) {
            out << "  not JSON: " << hui::EscapeForPrint(valueText) << "\n";
            return false;
        }
        value = v;
    }
    if (w[0] == "resolve") {
        phone.Resolve(call->id, value);
    } else if (w[0] == "reject") {
        // A call can be resolved with no value at all, but a rejection without JSON is sent with
        // an empty object as its reason.
        phone.Reject(call->id, value.value_or(Json::Value(Json::objectValue)));
    } else {
        int code = 0;
        const auto* end = valueText.data() + valueText.size();
        auto [p, ec] = std::from_chars(valueText.data(), end, code);
        // The whole text must be one integer. For "12x" parsing stops at the x, so p is not end
        // and the command is refused; "-1" is accepted.
        if (valueText.empty() || ec != std::errc() || p != end) {
            out << "  usage: peer transport ID|latest CODE\n";
            return false;
        }
        phone.RejectTransport(call->id, code);
    }
    out << "  " << w[0] << " " << call->function << " " << call->id << "\n";
    return true;
}

}  // namespace

void SeedPhoneApplication(fake_host::FakeHost& host) {
    auto& phone = Phone(host);
    Json::Value state(Json::objectValue);
    state["state"] = 0;
    // One entry covers a whole day and the other only 09:00 to 17:00, so the page has both an
    // all-day and a timed holiday to show. The first append creates the array.
    state["holidayHours"].append(Holiday("hol-1", "New Year's Day", "2027-01-01 00:00:00", "2027-01-01 23:59:59", true, 5));
    state["holidayHours"].append(
        Holiday("hol-2", "Office move", "2027-03-15 09:00:00", "2027-03-15 17:00:00", false, 0));
    phone.SetFieldValue(kState, state);
    phone.SetFieldValue("PhoneSettings._autoStartMyNotesValue", true);
    phone.SetFieldValue("PhoneSettings._autoStartMyNotesEnable", true);
    phone.SetFieldValue("PhoneSettings._autoStartMyNotesVisible", true);
    phone.AnswerQueriesAutomatically(true);
}

bool RunPeerCommand(fake_host::FakeHost& host, std::ostream& out, const std::string& rest) {
    auto& phone = Phone(host);
    const std::vector<std::string> w = Words(rest);
    if (w.empty()) return false;
    if (w[0] == "state" && w.size() >= 2) {
        std::string text, error;
        // The rest of the line is the path, so a file name with spaces needs no quotes.
        const std::string path = After(rest, 1);
        if (ReadBoundedFile(path, kMaxStateFileBytes, &text, &error) != FileRead::kOk) {
            out << "  " << hui::EscapeForPrint(error) << "\n";
            return false;
        }
        Json::Value state;
        // A text such as [1] is sound JSON but not an object. It is refused before Publish, so the
        // state shown so far stays.
        if (!ParseJson(text, state) || !state.isObject()) {
            out << "  not a holiday state (a JSON object): " << hui::EscapeForPrint(path) << "\n";
            return false;
        }
        phone.Publish(kState, state);
        out << "  published " << kState << "\n";
        return true;
    }
    if (w[0] == "calls") {
        const auto calls = phone.PendingCalls();
        if (calls.empty()) out << "  no pending calls\n";
        for (const auto& c : calls)
            out << "  call " << c.function << " " << c.id << " " << hui::EscapeForPrint(Compact(c.args)) << "\n";
        return true;
    }
    if (w[0] == "resolve" || w[0] == "reject" || w[0] == "transport") return AnswerPeerCall(host, out, w, rest);
    if (w[0] == "send" && w.size() >= 3) {
        // As the other process would send it: the text goes out unchecked, the library must cope.
        unsigned int type = 0;
        const auto* end = w[1].data() + w[1].size();
        auto [p, ec] = std::from_chars(w[1].data(), end, type);
        // The type is unsigned, so "-1" fails here just as "60x" does.
        if (ec != std::errc() || p != end) {
            out << "  usage: peer send TYPE TEXT\n";
            return false;
        }
        phone.Send(type, After(rest, 2));
        return true;
    }
    if (w[0] == "notes" && w.size() == 3) {
        // An unknown word ends as an empty field name, which the check below turns into the usage
        // line.
        const std::string field = w[1] == "value"     ? "PhoneSettings._autoStartMyNotesValue"
                                  : w[1] == "enable"  ? "PhoneSettings._autoStartMyNotesEnable"
                                  : w[1] == "visible" ? "PhoneSettings._autoStartMyNotesVisible"
                                                      : "";
        if (field.empty() || (w[2] != "true" && w[2] != "false")) {
            out << "  usage: peer notes value|enable|visible true|false\n";
            return false;
        }
        phone.Publish(field, w[2] == "true");
        return true;
    }
    // A known verb with too few words also ends here, for example "state" without a file.
    out << "  unknown peer command: " << hui::EscapeForPrint(rest) << "\n";
    return false;
}

void PrintPeerHelp(std::ostream& out) {
    out << "  peer state FILE the phone application publishes the holiday state in FILE (JSON)\n"
           "  peer calls      the library's calls the phone application has not answered\n"
           "  peer resolve ID|latest [JSON] | peer reject ID|latest [JSON] | peer transport ID|latest CODE\n"
           "                  the phone application answers or refuses a call\n"
           "  peer send TYPE TEXT\n"
           "                  the other process sends TEXT as a setting-transfer message of TYPE\n"
           "                  (60: the phone sync, after phone sync)\n"
           "  peer notes value|enable|visible true|false\n"
           "                  the phone application changes the automatic-notes option\n"
           "                  (every setting-transfer message sent is printed)\n";
}

}  // namespace hui_demo
