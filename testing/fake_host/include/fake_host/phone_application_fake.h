#pragma once
// The client's phone application, which runs in another process and talks to
// the library over the setting transfer. No process is started: the fake is
// an observer registered in a named process of its own ("phone-application"
// unless given another), so what the library sends reaches it later on the
// main loop and what it sends reaches the library's receivers, never itself.
//
// It records every message that arrives on its message types (84, the
// bridge's, unless given others) and acts only when told: it answers a
// pending call (resolve, reject, reject_transport), publishes a field value,
// answers a field's query, or sends any text. Messages are the bridge's
// envelope {"name": ..., "args": [...]}; a call's first argument is its id.
//
// One object per test through the host (host.Family<FakePhoneApplication>()),
// or made directly with another process name and message types.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <json/json.h>
#include <vekbiz/setting_transfer.h>

namespace fake_host {

class FakePhoneApplication final : public hstref::ISettingTransferObserver {
public:
    static constexpr char kProcessName[] = "phone-application";
    static constexpr unsigned int kBridgeMessageType = 84;
    static constexpr char kQueryPrefix[] = "__phone_field_query__";

    FakePhoneApplication();
    FakePhoneApplication(std::string processName, std::set<unsigned int> messageTypes);
    ~FakePhoneApplication() override;
    FakePhoneApplication(const FakePhoneApplication&) = delete;
    FakePhoneApplication& operator=(const FakePhoneApplication&) = delete;

    struct Message {
        unsigned int type = 0;
        std::string text;
        // Set when the text is an envelope (an object with a string "name"
        // and an array "args").
        bool envelope = false;
        std::string name;
        Json::Value args;
    };
    // One invoke that arrived: function "N" from "N.invoke", its id and the
    // arguments after the id.
    struct Call {
        std::string function;
        std::string id;
        Json::Value args{Json::arrayValue};
    };

    const std::string& ProcessName() const { return process_; }
    bool Registered() const { return registered_; }

    // Everything that arrived, in order.
    const std::vector<Message>& Received() const { return received_; }
    void ClearReceived() { received_.clear(); }
    // Envelope names that arrived, in order.
    std::vector<std::string> ReceivedNames() const;

    // Invokes not answered yet, in arrival order (of one function when named).
    std::vector<Call> PendingCalls(const std::string& function = {}) const;
    std::optional<Call> LatestCall(const std::string& function) const;

    // Replies to the pending call id (answered calls leave the pending list);
    // false when no such call is pending. Resolve sends [id] without a result
    // and [id, result] with one.
    bool Resolve(const std::string& id, const std::optional<Json::Value>& result = std::nullopt);
    bool Reject(const std::string& id, const Json::Value& error);
    bool RejectTransport(const std::string& id, int code);
    // Replies as if to id, pending or not (a repeated or foreign reply).
    void Reply(const std::string& function, const std::string& suffix, const std::string& id,
               const std::optional<Json::Value>& value);

    // Field values the application holds: Publish keeps the value and sends
    // it; SetFieldValue keeps it only.
    void Publish(const std::string& field, const Json::Value& value);
    void SetFieldValue(const std::string& field, const Json::Value& value);
    std::optional<Json::Value> FieldValue(const std::string& field) const;
    // Field names whose query arrived, in order.
    const std::vector<std::string>& Queries() const { return queries_; }
    // Sends the kept value of field; false when it holds none.
    bool AnswerQuery(const std::string& field);
    // While on, a query for a field it holds is answered as it arrives.
    void AnswerQueriesAutomatically(bool on) { autoAnswer_ = on; }

    // Any text on any message type, from this process.
    void Send(unsigned int type, const std::string& text);
    void SendEnvelope(const std::string& name, const Json::Value& args);
    // {"name": name, "args": args} as compact text.
    static std::string Envelope(const std::string& name, const Json::Value& args);

    bool InterestedIn(hstref::MessageType type) override;
    void OnTransferSettingUpdated(hpref::hPolicyScene scene, unsigned int type,
                                  const Vek::CStringT<char>& text) override;

private:
    std::string process_;
    std::set<unsigned int> types_;
    bool registered_ = false;
    bool autoAnswer_ = false;
    std::vector<Message> received_;
    std::vector<Call> pending_;
    std::vector<std::string> queries_;
    std::map<std::string, Json::Value> fields_;
};

}  // namespace fake_host
