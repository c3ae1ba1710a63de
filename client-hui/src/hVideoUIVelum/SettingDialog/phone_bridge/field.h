#pragma once
// One named value that several processes of the client keep in step over the
// setting transfer. Each holder has its own copy: Set stores and publishes a
// local change, a received value that differs replaces the copy and fires
// `changed`, and a query from another holder is answered with the copy. A new
// field asks the others for their value once, when it is built. Values are
// equal when their JSON forms are (so an empty list equals a list read from
// null, [] or {}).
//
// T is a message type (IJsonAutoConverter) or bool.
#include <string>
#include <utility>

#include <json/json.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/setting_transfer_channel.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/signals2.h"

namespace halvo_sipcall_app {

namespace detail {
inline constexpr char kFieldQueryPrefix[] = "__phone_field_query__";
}  // namespace detail

template <class T>
class field {
public:
    explicit field(const std::string& name)
        : valueChannel_(name), queryChannel_(std::string(detail::kFieldQueryPrefix) + name) {
        if (valueChannel_.exists()) valueConnection_ = valueChannel_.connect([this](const T& v) { OnValue(v); });
        if (queryChannel_.exists()) queryConnection_ = queryChannel_.connect([this] { Publish(); });
        Query();
    }
    field(const field&) = delete;
    field& operator=(const field&) = delete;

    const T& value() const { return value_; }
    const std::string& name() const { return valueChannel_.name(); }

    // A local change: stored and published when its JSON form differs.
    // `changed` stays silent.
    void Set(const T& v) {
        if (Same(v, value_)) return;
        value_ = v;
        Publish();
    }

    // Sends the current value as a value message.
    void Publish() {
        const T copy = value_;
        if (!valueChannel_.exists() || valueChannel_.name().empty()) return;
        valueChannel_.send(copy);
    }

    // Asks the other holders for their value.
    void Query() {
        if (!queryChannel_.exists() || queryChannel_.name().empty()) return;
        queryChannel_.send();
    }

    // A received value: replaces the current one when it differs, then `changed` fires.
    void OnValue(const T& v) {
        if (Same(v, value_)) return;
        value_ = v;
        // Slots get this value even when one of them changes the field.
        const T stored = value_;
        changed(stored);
    }

private:
    static bool Same(const T& a, const T& b) { return detail::EncodeValue(a) == detail::EncodeValue(b); }

    T value_{};
    detail::channel<T> valueChannel_;
    detail::channel<> queryChannel_;

public:
    // Fires after a received value changed the field; never for local changes.
    signals2::signal_impl<void, T> changed;

private:
    signals2::connection valueConnection_;
    signals2::connection queryConnection_;
};

}  // namespace halvo_sipcall_app
