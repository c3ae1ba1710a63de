#include "hVideoUIVelum/SettingDialog/phone_bridge/setting_transfer_channel.h"

#include <memory>

#include <vekbase/refused_input.h>
#include <vekbase/run_loop.h>
#include <vekbase/vek_guid.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/async_function.h"

namespace halvo_sipcall_app::detail {

namespace {

constexpr char kSource[] = "phone bridge";

// The last text the receivers saw and its parse. Only the main thread
// delivers setting-transfer messages; another thread keeps its own.
struct LastEnvelope {
    std::string text;
    std::shared_ptr<const Envelope> envelope;
};

// A parse holds up to some fifty times its text. The parse of a text up to
// this long stays until the next text comes, so the short replies that most
// messages are post nothing; a longer one is let go by a task that runs once
// its delivery is over.
constexpr std::size_t kKeptTextBytes = 1024;

LastEnvelope& Last() {
    thread_local LastEnvelope last;
    return last;
}

std::shared_ptr<const Envelope> Parse(std::string_view text) {
    auto envelope = std::make_shared<Envelope>();
    if (!json_auto::ParseText(text, envelope->root) || !envelope->root.isObject()) {
        logging::ReportRefusedInput(kSource, "a message of " + std::to_string(text.size()) +
                                                 " bytes that is not JSON, too long or nested too deep");
        envelope->root = Json::Value();
        return envelope;
    }
    constexpr std::string_view kName = "name", kArgs = "args";
    const Json::Value* name = envelope->root.find(kName.data(), kName.data() + kName.size());
    const Json::Value* args = envelope->root.find(kArgs.data(), kArgs.data() + kArgs.size());
    const char* nameBegin = nullptr;
    const char* nameEnd = nullptr;
    if (!name || !name->getString(&nameBegin, &nameEnd) || nameBegin == nameEnd || !args || !args->isArray()) {
        logging::ReportRefusedInput(kSource, "a message without a name and a list of values");
        envelope->root = Json::Value();
        return envelope;
    }
    envelope->name.assign(nameBegin, nameEnd);
    envelope->ok = true;
    return envelope;
}

}  // namespace

void SendEnvelope(const std::string& name, Json::Value args, hstref::ISettingTransferObserver* sender) {
    std::shared_ptr<hstref::ISettingTransfer> transfer = hstref::GetSettingTransfer();
    if (!transfer) return;
    Json::Value envelope(Json::objectValue);
    envelope["name"] = name;
    envelope["args"] = std::move(args);
    const std::string text = json_auto::WriteCompact(envelope);
    hstref::NotifySettingUpdate(0, kBridgeMessageType, Vek::CStringT<char>(text), sender);
}

bool ReadEnvelope(const std::string& text, std::string& name, Json::Value& args) {
    Json::Value root;
    if (!json_auto::ParseText(text, root)) return false;
    if (!root.isObject()) return false;
    const Json::Value& n = root["name"];
    if (!n.isString() || n.asString().empty()) return false;
    const Json::Value& a = root["args"];
    if (!a.isArray()) return false;
    name = n.asString();
    args = a;
    return true;
}

std::shared_ptr<const Envelope> SharedEnvelope(std::string_view text) {
    LastEnvelope& last = Last();
    if (last.envelope && last.text == text) return last.envelope;
    std::shared_ptr<const Envelope> envelope = Parse(text);
    const bool large = text.size() > kKeptTextBytes;
    Vek::RunLoop& loop = Vek::RunLoop::Main();
    // Off the main thread no task would let a large parse go: it is not kept.
    if (large && !loop.IsMainThread()) return envelope;
    last.text.assign(text.data(), text.size());
    last.envelope = envelope;
    // The task lets go of whatever is kept when it runs. Receivers hold their
    // own reference while they read, so one that comes early (a slot running
    // the loop mid-delivery) only costs the next receiver a parse.
    if (large) loop.Post([] { ForgetSharedEnvelope(); });
    return envelope;
}

void ForgetSharedEnvelope() {
    LastEnvelope& last = Last();
    last.envelope.reset();
    std::string().swap(last.text);
}

void ReportRefusedValues(const std::string& name, const char* reason) {
    // The name is this side's own channel's (the message matched it).
    logging::ReportRefusedInput(kSource, "a message on \"" + name + "\": " + reason);
}

void ReportReceiverFailure(const std::string& name) {
    logging::ReportRefusedInput(kSource, "a message on \"" + name + "\" whose receiver failed");
}

std::string NewCallId() { return Vek::VekGUID().GetStr(1).str(); }

}  // namespace halvo_sipcall_app::detail
