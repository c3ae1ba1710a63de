#pragma once
// Typed remote calls to another process of the client over the setting
// transfer. A call sends "<name>.invoke" with [call id, argument] and returns
// a handle at once; the callee's "<name>.resolve", "<name>.reject" or
// "<name>.reject_transport" with the same call id completes it, once. There
// is no time-out: a call without a reply stays pending until its function is
// destroyed, which rejects it with async_error code 1.
//
// Continuations run synchronously, inside the delivery of the reply or inside
// the attaching operation when the call is already complete. A continuation
// that acts on an object must not outlive it: capture a weak reference.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "hVideoUIVelum/SettingDialog/phone_bridge/async_error.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/setting_transfer_channel.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/signals2.h"

namespace halvo_sipcall_app {

namespace detail {

// A fresh call id: a new GUID's text.
std::string NewCallId();

template <class R>
struct success_of {
    using type = std::function<void(const R&)>;
};
template <>
struct success_of<void> {
    using type = std::function<void()>;
};

// The values of the resolve channel: the call id, then the result unless void.
template <class R>
struct resolve_channel_of {
    using type = channel<std::string, R>;
};
template <>
struct resolve_channel_of<void> {
    using type = channel<std::string>;
};

// The shared state of one call, between its handle and its function's table.
template <class R, class E>
struct async_result_state {
    using success_fn = typename success_of<R>::type;
    using stored_result = std::conditional_t<std::is_void_v<R>, std::monostate, R>;

    enum Status : int { kPending = 0, kResolved = 1, kRejected = 2 };

    int status = kPending;
    std::optional<stored_result> value;
    std::optional<E> error;
    std::optional<async_error> transport_error;
    std::vector<success_fn> on_success;
    std::vector<std::function<void(const E&)>> on_error;
    std::vector<std::function<void(const async_error&)>> on_transport_error;

    // Completion: only a pending call completes; the matching continuations
    // run in the order they were attached, the others are dropped.
    static void Resolve(const std::shared_ptr<async_result_state>& s, stored_result result) {
        if (s->status != kPending) return;
        s->value = std::move(result);
        s->status = kResolved;
        auto run = std::move(s->on_success);
        s->ClearLists();
        for (auto& f : run) {
            if constexpr (std::is_void_v<R>) f();
            else f(*s->value);
        }
    }
    static void Reject(const std::shared_ptr<async_result_state>& s, E e) {
        if (s->status != kPending) return;
        s->error = std::move(e);
        s->status = kRejected;
        auto run = std::move(s->on_error);
        s->ClearLists();
        for (auto& f : run) f(*s->error);
    }
    static void RejectTransport(const std::shared_ptr<async_result_state>& s, async_error e) {
        if (s->status != kPending) return;
        s->transport_error = std::move(e);
        s->status = kRejected;
        auto run = std::move(s->on_transport_error);
        s->ClearLists();
        for (auto& f : run) f(*s->transport_error);
    }

private:
    void ClearLists() {
        on_success.clear();
        on_error.clear();
        on_transport_error.clear();
    }
};

}  // namespace detail

// The handle a call returns. Continuations attached to a pending call wait
// for its reply; attached to a completed one, the matching one runs at once
// and the others never run. All three return the handle, for chaining.
template <class R, class E>
class async_result {
public:
    using state_type = detail::async_result_state<R, E>;
    using success_fn = typename state_type::success_fn;

    async_result() = default;
    async_result(std::string callId, std::shared_ptr<state_type> state)
        : callId_(std::move(callId)), state_(std::move(state)) {}

    const std::string& call_id() const { return callId_; }
    const std::shared_ptr<state_type>& state() const { return state_; }

    async_result& then(success_fn f) {
        if (!f || !state_) return *this;
        if (state_->status == state_type::kPending) {
            state_->on_success.push_back(std::move(f));
        } else if (state_->status == state_type::kResolved) {
            if constexpr (std::is_void_v<R>) f();
            else f(*state_->value);
        }
        return *this;
    }

    async_result& on_reject(std::function<void(const E&)> f) {
        if (!f || !state_) return *this;
        if (state_->status == state_type::kPending) state_->on_error.push_back(std::move(f));
        else if (state_->status == state_type::kRejected && state_->error) f(*state_->error);
        return *this;
    }

    async_result& on_reject_transport(std::function<void(const async_error&)> f) {
        if (!f || !state_) return *this;
        if (state_->status == state_type::kPending) state_->on_transport_error.push_back(std::move(f));
        else if (state_->status == state_type::kRejected && state_->transport_error) f(*state_->transport_error);
        return *this;
    }

private:
    std::string callId_;
    std::shared_ptr<state_type> state_;
};

// One remote function of the callee, named N: channels "N.invoke",
// "N.resolve", "N.reject" and "N.reject_transport". It is neither copied nor
// moved: its reply handlers refer to it.
template <class R, class E, class... Args>
class async_function {
public:
    using result_type = async_result<R, E>;
    using state_type = detail::async_result_state<R, E>;

    explicit async_function(const std::string& name)
        : invoke_(Suffixed(name, "invoke")),
          resolve_(Suffixed(name, "resolve")),
          reject_(Suffixed(name, "reject")),
          rejectTransport_(Suffixed(name, "reject_transport")) {
        pending_.max_load_factor(1.0f);
        if constexpr (std::is_void_v<R>) {
            resolveConnection_ = resolve_.connect([this](const std::string& id) { OnResolve(id, std::monostate()); });
        } else {
            resolveConnection_ =
                resolve_.connect([this](const std::string& id, const R& result) { OnResolve(id, result); });
        }
        rejectConnection_ = reject_.connect([this](const std::string& id, const E& e) { OnReject(id, e); });
        transportConnection_ =
            rejectTransport_.connect([this](const std::string& id, const async_error& e) { OnRejectTransport(id, e); });
    }

    ~async_function() { Close(); }

    async_function(const async_function&) = delete;
    async_function& operator=(const async_function&) = delete;

    // Starts one call with copies of the arguments.
    result_type operator()(const Args&... args) {
        std::string id = detail::NewCallId();
        auto state = std::make_shared<state_type>();
        result_type handle(id, state);
        if (closed_) {
            state_type::RejectTransport(state, async_error(async_error::kFunctionClosed));
            return handle;
        }
        if (pending_.count(id)) {
            // The call already pending under this id is left alone.
            state_type::RejectTransport(state, async_error(async_error::kCallIdPending));
            return handle;
        }
        pending_.emplace(id, state);
        invoke_.emit(id, args...);
        if (!invoke_.name().empty()) invoke_.send(id, args...);
        return handle;
    }

    const std::string& invoke_name() const { return invoke_.name(); }
    std::size_t pending_count() const { return pending_.size(); }

private:
    static std::string Suffixed(const std::string& name, const char* suffix) { return name + "." + suffix; }

    // The pending state of id, taken out of the table; null when there is none.
    std::shared_ptr<state_type> Take(const std::string& id) {
        auto it = pending_.find(id);
        if (it == pending_.end()) return nullptr;
        std::shared_ptr<state_type> state = std::move(it->second);
        pending_.erase(it);
        return state;
    }

    void OnResolve(const std::string& id, typename state_type::stored_result result) {
        if (auto state = Take(id)) state_type::Resolve(state, std::move(result));
    }
    void OnReject(const std::string& id, const E& e) {
        if (auto state = Take(id)) state_type::Reject(state, e);
    }
    void OnRejectTransport(const std::string& id, const async_error& e) {
        if (auto state = Take(id)) state_type::RejectTransport(state, e);
    }

    // Once: every pending call is rejected with code 1, and calls made from
    // then on (also from those rejections' continuations) fail at once.
    void Close() {
        if (closed_) return;
        closed_ = true;
        auto calls = std::move(pending_);
        pending_.clear();
        resolveConnection_.disconnect();
        rejectConnection_.disconnect();
        transportConnection_.disconnect();
        for (auto& [id, state] : calls) state_type::RejectTransport(state, async_error(async_error::kFunctionClosed));
    }

    bool closed_ = false;
    std::unordered_map<std::string, std::shared_ptr<state_type>> pending_;
    detail::channel<std::string, Args...> invoke_;
    typename detail::resolve_channel_of<R>::type resolve_;
    detail::channel<std::string, E> reject_;
    detail::channel<std::string, async_error> rejectTransport_;
    signals2::connection resolveConnection_;
    signals2::connection rejectConnection_;
    signals2::connection transportConnection_;
};

}  // namespace halvo_sipcall_app
