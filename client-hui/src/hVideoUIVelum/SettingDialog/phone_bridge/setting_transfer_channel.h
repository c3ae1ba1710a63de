#pragma once
// Named channels over the host's setting transfer (message type 84): the
// envelope {"name": channel, "args": [values...]} that calls and fields
// share, the receiver that decodes it, and the channel that owns both.
//
// Every receiver sees every message of type 84 and keeps only those that
// carry its channel's name and values of its channel's types. A message is
// parsed once, by the first receiver that sees it, and the others share that
// parse: a receiver of another name compares the name and stops, and only the
// receiver of the name decodes the values. A text that is no envelope, and
// values that do not decode, are refused and reported (source "phone
// bridge", logging::ReportRefusedInput); nothing a
// message holds makes an exception leave a receiver. Messages a process sends
// come back to it or not, as the host decides: a receiver treats its own
// process's messages like any other, and the protocol needs neither.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include <json/json.h>
#include <vekbiz/setting_transfer.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/json_auto_converter.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/signals2.h"

namespace halvo_sipcall_app::detail {

inline constexpr hstref::MessageType kBridgeMessageType = 84;

// Writes {"name": name, "args": args} compactly and sends it on message type
// 84, scene 0, naming sender as its sender; nothing without the service.
void SendEnvelope(const std::string& name, Json::Value args, hstref::ISettingTransferObserver* sender);

// The name and the "args" of an envelope; false for a text that is empty,
// does not parse, or is not an object with a non-empty string "name" and an
// array "args".
bool ReadEnvelope(const std::string& text, std::string& name, Json::Value& args);

// One message text as the receivers read it.
struct Envelope {
    bool ok = false;   // an envelope: a non-empty string "name" and an array "args"
    std::string name;  // empty unless ok
    Json::Value root;  // the whole parsed text
    const Json::Value& args() const { return root["args"]; }
};

// The envelope of text, parsed on the first call with that text and handed to
// the following calls with the same text (so the receivers of one delivery
// parse it once); never null. A long text's parse is let go once its delivery
// is over, a short one's when another text comes. A text that is no envelope
// is reported with a warning line once, by its first receiver.
std::shared_ptr<const Envelope> SharedEnvelope(std::string_view text);
// Lets go of the last text's parse (after a long text's delivery, and the
// host's reset between tests).
void ForgetSharedEnvelope();

// A message on the channel `name` whose values do not read, reported as
// refused input (logging::ReportRefusedInput, source "phone bridge").
void ReportRefusedValues(const std::string& name, const char* reason);
// A message whose receiver caught an exception, reported the same way.
void ReportReceiverFailure(const std::string& name);

// One value of a channel: texts, message types, lists of message types and bools.
template <class T>
Json::Value EncodeValue(const T& value) {
    return json_auto::Write(value);
}
// Into a fresh value; false drops the message.
template <class T>
bool DecodeValue(const Json::Value& json, T& out) {
    return json_auto::Read(json, out);
}

// The shared part of one channel: its full name and the signal over its values.
template <class... Args>
struct signal_state {
    std::string name;
    signals2::signal_impl<void, Args...> signal;
};

template <class State>
class dispatcher;

// The receiver of one channel, registered with the setting transfer. It holds
// the channel's state weakly: a message that arrives after the owner is gone
// is dropped.
template <class... Args>
class dispatcher<signal_state<Args...>> final : public hstref::ISettingTransferObserver {
public:
    explicit dispatcher(std::weak_ptr<signal_state<Args...>> state) : state_(std::move(state)) {}

    bool InterestedIn(hstref::MessageType type) override { return type == kBridgeMessageType; }

    void OnTransferSettingUpdated(hpref::hPolicyScene, unsigned int, const Vek::CStringT<char>& text) override {
        try {
            Receive(std::string_view(text.GetString(), text.GetLength()));
        } catch (...) {
            // Running out of memory, or a slot that threw: the message is dropped.
            std::shared_ptr<signal_state<Args...>> state = state_.lock();
            ReportReceiverFailure(state ? state->name : std::string());
        }
    }

private:
    void Receive(std::string_view text) {
        const std::shared_ptr<const Envelope> envelope = SharedEnvelope(text);
        if (!envelope->ok) return;
        // Held for the emission: a slot that destroys the owner (and with it
        // this receiver) leaves the signal alive until the emission ends.
        std::shared_ptr<signal_state<Args...>> state = state_.lock();
        if (!state || envelope->name != state->name) return;
        if constexpr (sizeof...(Args) > 0) {
            const Json::Value& args = envelope->args();
            if (args.size() != sizeof...(Args)) {
                ReportRefusedValues(state->name, "the number of values differs");
                return;
            }
            std::tuple<Args...> values;
            if (!DecodeAll(args, values, std::index_sequence_for<Args...>{})) {
                ReportRefusedValues(state->name, "a value does not read");
                return;
            }
            std::apply([&](const Args&... v) { state->signal(v...); }, values);
        } else {
            // A channel without values takes "args" of any length.
            state->signal();
        }
    }

    template <std::size_t... I>
    static bool DecodeAll(const Json::Value& args, std::tuple<Args...>& values, std::index_sequence<I...>) {
        // In order, stopping at the first value that does not read.
        return (DecodeValue(args[static_cast<Json::ArrayIndex>(I)], std::get<I>(values)) && ...);
    }

    std::weak_ptr<signal_state<Args...>> state_;
};

// A channel as its owner holds it: the shared state and the registered
// receiver, both made only for a non-empty name. Destroying it unregisters
// the receiver first.
template <class... Args>
class channel {
public:
    using state_type = signal_state<Args...>;
    using receiver_type = dispatcher<state_type>;

    explicit channel(std::string name) {
        if (name.empty()) return;
        state_ = std::make_shared<state_type>();
        state_->name = std::move(name);
        receiver_ = std::make_unique<receiver_type>(std::weak_ptr<state_type>(state_));
        if (std::shared_ptr<hstref::ISettingTransfer> transfer = hstref::GetSettingTransfer())
            transfer->AddObserver(receiver_.get());
    }
    ~channel() {
        if (!receiver_) return;
        if (std::shared_ptr<hstref::ISettingTransfer> transfer = hstref::GetSettingTransfer())
            transfer->RemoveObserver(receiver_.get());
    }
    channel(const channel&) = delete;
    channel& operator=(const channel&) = delete;

    bool exists() const { return state_ != nullptr; }
    // The full name; empty for a channel that was given none.
    const std::string& name() const {
        static const std::string kNone;
        return state_ ? state_->name : kNone;
    }
    receiver_type* receiver() const { return receiver_.get(); }

    // An empty connection for a channel without a state.
    signals2::connection connect(std::function<void(Args...)> slot) {
        if (!state_) return {};
        return state_->signal.connect(std::move(slot));
    }
    void emit(const Args&... values) {
        if (state_) state_->signal(values...);
    }

    // Sends the values as this channel's envelope, from its receiver.
    void send(const Args&... values) const {
        if (!state_) return;
        Json::Value args(Json::arrayValue);
        (args.append(EncodeValue(values)), ...);
        SendEnvelope(state_->name, std::move(args), receiver_.get());
    }

private:
    std::shared_ptr<state_type> state_;
    std::unique_ptr<receiver_type> receiver_;
};

}  // namespace halvo_sipcall_app::detail
