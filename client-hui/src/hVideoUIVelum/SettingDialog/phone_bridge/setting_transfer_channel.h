#pragma once
// Named channels over the host's setting transfer (message type 84): the
// envelope {"name": channel, "args": [values...]} that calls and fields
// share, the receiver that decodes it, and the channel that owns both.
//
// Every receiver sees every message of type 84 and keeps only those that
// carry its channel's name and values of its channel's types; anything else
// is dropped without a trace. Messages a process sends come back to it or not,
// as the host decides: a receiver treats its own process's messages like any
// other, and the protocol needs neither.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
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
        std::string name;
        Json::Value args;
        if (!ReadEnvelope(text.str(), name, args)) return;
        // Held for the emission: a slot that destroys the owner (and with it
        // this receiver) leaves the signal alive until the emission ends.
        std::shared_ptr<signal_state<Args...>> state = state_.lock();
        if (!state || name != state->name) return;
        if constexpr (sizeof...(Args) > 0) {
            if (args.size() != sizeof...(Args)) return;
            std::tuple<Args...> values;
            if (!DecodeAll(args, values, std::index_sequence_for<Args...>{})) return;
            std::apply([&](const Args&... v) { state->signal(v...); }, values);
        } else {
            // A channel without values takes "args" of any length.
            state->signal();
        }
    }

private:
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
