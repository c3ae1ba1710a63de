/*
 * Plays a phone application at the other end of the setting-transfer channel. Messages arrive in
 * OnTransferSettingUpdated, which records them and sorts JSON envelopes, each a name with an args
 * array, into calls awaiting an answer and queries for a field. A test answers a call by its id
 * with Resolve, Reject or RejectTransport, which remove it from pending_ before replying. Field
 * values live in fields_, where Publish and SetFieldValue put them and AnswerQuery finds them.
 * Outgoing envelopes leave through SendEnvelope and Send.
 */
#include <fake_host/phone_application_fake.h>

#include <memory>
#include <utility>

#include <hui_json_settings.h>
#include <vekbiz/vekbiz_fake.h>

namespace fake_host {
namespace {

// Returns false for text that is not a JSON object with a string name and an array args, and
// leaves both outputs untouched then. The object test must come first, because looking up a key in
// another kind of value makes JsonCpp throw; the catch turns what the parser itself throws into
// the same false.
bool ParseEnvelope(const std::string& text, std::string& name, Json::Value& args) {
    try {
        Json::CharReaderBuilder builder = hui_json::ReaderSettings();
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value root;
        if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return false;
        if (!root.isObject() || !root["name"].isString() || !root["args"].isArray()) return false;
        name = root["name"].asString();
        args = root["args"];
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

FakePhoneApplication::FakePhoneApplication() : FakePhoneApplication(kProcessName, {kBridgeMessageType}) {}

FakePhoneApplication::FakePhoneApplication(std::string processName, std::set<unsigned int> messageTypes)
    : process_(std::move(processName)), types_(std::move(messageTypes)) {
    std::shared_ptr<hstref::ISettingTransfer> transfer = hstref::GetSettingTransfer();
    // Without a transfer service the fake still exists but hears nothing, and Send passes null in
    // place of itself.
    if (!transfer) return;
    // Registered in its own process, so the library's messages reach it and its own do not.
    const std::string current = vekbiz_fake::transfer::CurrentProcess();
    vekbiz_fake::transfer::SetCurrentProcess(process_);
    transfer->AddObserver(this);
    vekbiz_fake::transfer::SetCurrentProcess(current);
    registered_ = true;
}

FakePhoneApplication::~FakePhoneApplication() {
    if (std::shared_ptr<hstref::ISettingTransfer> transfer = hstref::GetSettingTransfer())
        transfer->RemoveObserver(this);
}

std::vector<std::string> FakePhoneApplication::ReceivedNames() const {
    std::vector<std::string> names;
    // Messages that did not parse as envelopes have no name and are left out, so this list can be
    // shorter than received_.
    for (const Message& m : received_)
        if (m.envelope) names.push_back(m.name);
    return names;
}

// Copies, oldest first, which stay pending. An empty function name selects the calls of every
// function.
std::vector<FakePhoneApplication::Call> FakePhoneApplication::PendingCalls(const std::string& function) const {
    std::vector<Call> calls;
    for (const Call& c : pending_)
        if (function.empty() || c.function == function) calls.push_back(c);
    return calls;
}

std::optional<FakePhoneApplication::Call> FakePhoneApplication::LatestCall(const std::string& function) const {
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
        if (it->function == function) return *it;
    return std::nullopt;
}

// Answers go back under the function's name with the id as first argument. For function Foo.load,
// suffix resolve, id 7 and value true, the envelope is named Foo.load.resolve with args ["7",
// true]; without a value the args are just ["7"].
void FakePhoneApplication::Reply(const std::string& function, const std::string& suffix, const std::string& id,
                                 const std::optional<Json::Value>& value) {
    Json::Value args(Json::arrayValue);
    args.append(id);
    if (value) args.append(*value);
    SendEnvelope(function + "." + suffix, args);
}

namespace {

// The pending call id, taken out of calls.
std::optional<FakePhoneApplication::Call> TakeCall(std::vector<FakePhoneApplication::Call>& calls,
                                                   const std::string& id) {
    for (auto it = calls.begin(); it != calls.end(); ++it) {
        if (it->id != id) continue;
        // Moved out before the erase, which destroys the element.
        FakePhoneApplication::Call call = std::move(*it);
        calls.erase(it);
        return call;
    }
    return std::nullopt;
}

}  // namespace

bool FakePhoneApplication::Resolve(const std::string& id, const std::optional<Json::Value>& result) {
    // The call is taken out before the reply is sent, so it is no longer pending whatever the
    // reply sets off. A second answer to the same id returns false and sends nothing.
    auto call = TakeCall(pending_, id);
    if (!call) return false;
    Reply(call->function, "resolve", id, result);
    return true;
}

bool FakePhoneApplication::Reject(const std::string& id, const Json::Value& error) {
    auto call = TakeCall(pending_, id);
    if (!call) return false;
    Reply(call->function, "reject", id, error);
    return true;
}

bool FakePhoneApplication::RejectTransport(const std::string& id, int code) {
    auto call = TakeCall(pending_, id);
    if (!call) return false;
    // A transport failure carries an object holding only the code, where Reject passes on the
    // test's own error value.
    Json::Value error(Json::objectValue);
    error["code"] = code;
    Reply(call->function, "reject_transport", id, error);
    return true;
}

void FakePhoneApplication::Publish(const std::string& field, const Json::Value& value) {
    // Stored before sending, so a query that comes in response already finds the new value.
    fields_[field] = value;
    Json::Value args(Json::arrayValue);
    args.append(value);
    SendEnvelope(field, args);
}

// Changes the value silently; the library learns of it from the next answered query.
void FakePhoneApplication::SetFieldValue(const std::string& field, const Json::Value& value) { fields_[field] = value; }

std::optional<Json::Value> FakePhoneApplication::FieldValue(const std::string& field) const {
    auto it = fields_.find(field);
    if (it == fields_.end()) return std::nullopt;
    return it->second;
}

bool FakePhoneApplication::AnswerQuery(const std::string& field) {
    auto it = fields_.find(field);
    if (it == fields_.end()) return false;
    Publish(field, it->second);
    return true;
}

void FakePhoneApplication::Send(unsigned int type, const std::string& text) {
    hstref::NotifySettingUpdate(0, type, Vek::CStringT<char>(text), registered_ ? this : nullptr);
}

void FakePhoneApplication::SendEnvelope(const std::string& name, const Json::Value& args) {
    Send(kBridgeMessageType, Envelope(name, args));
}

std::string FakePhoneApplication::Envelope(const std::string& name, const Json::Value& args) {
    Json::Value root(Json::objectValue);
    root["name"] = name;
    root["args"] = args;
    return Json::writeString(hui_json::CompactWriterSettings(), root);
}

bool FakePhoneApplication::InterestedIn(hstref::MessageType type) { return types_.count(type) > 0; }

void FakePhoneApplication::OnTransferSettingUpdated(hpref::hPolicyScene, unsigned int type,
                                                    const Vek::CStringT<char>& text) {
    Message m;
    m.type = type;
    m.text = text.str();
    m.envelope = ParseEnvelope(m.text, m.name, m.args);
    received_.push_back(m);
    if (!m.envelope) return;

    static const std::string kInvoke = ".invoke";
    const std::string& name = m.name;
    // The size test is strict so that a bare .invoke, with no function before it, is not a call.
    // Foo.load.invoke with args ["7", "x"] gives function Foo.load, id 7 and args ["x"]. An invoke
    // whose first argument is not a string falls through to the query test.
    if (name.size() > kInvoke.size() && name.compare(name.size() - kInvoke.size(), kInvoke.size(), kInvoke) == 0 &&
        m.args.size() >= 1 && m.args[0].isString()) {
        Call call;
        call.function = name.substr(0, name.size() - kInvoke.size());
        call.id = m.args[0].asString();
        for (Json::ArrayIndex i = 1; i < m.args.size(); ++i) call.args.append(m.args[i]);
        pending_.push_back(std::move(call));
        return;
    }
    const std::string prefix = kQueryPrefix;
    if (name.rfind(prefix, 0) == 0 && name.size() > prefix.size()) {
        const std::string field = name.substr(prefix.size());
        // Recorded even when no value is known or automatic answers are off, so a test can see the
        // query and answer it later.
        queries_.push_back(field);
        if (autoAnswer_) AnswerQuery(field);
    }
}

}  // namespace fake_host
