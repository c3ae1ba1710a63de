#pragma once
// A small single-threaded signal/slot library. A signal keeps its callables in
// connection order; `connect` hands back a `signals2::connection` whose
// lifetime is the subscription's. Emitting calls every live callable with its
// own copies of the arguments.
//
// Emissions may nest, and slots may connect, disconnect or destroy the signal
// while it emits: the slot list is never copied, a connection ended during an
// emission leaves an empty entry that is compacted away when the last running
// emission returns, and an emission stops as soon as the signal it runs on is
// gone. The callable that is running stays alive until its call returns, so a
// slot may end its own connection and still finish. Nothing is allocated for a
// signal before its first connect. No locks: connect, emit and disconnect on
// one thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace signals2 {

namespace detail {

template <class Sig>
class signal_detail;

// Counts the holds of running emissions on one slot list (two per emission).
// A negative counter means a connection ended during an emission and the list
// is compacted when the last hold goes. The guard outlives its list while an
// emission still runs on it.
class iteration_guard {
public:
    using compact_fn = void (*)(void* owner);

    iteration_guard(void* owner, compact_fn compact) : owner_(owner), compact_(compact) {}

    void hold() { counter_ += counter_ < 0 ? -1 : 1; }

    // Returns false when the guard freed itself.
    bool release() {
        const bool wasNegative = counter_ < 0;
        counter_ += wasNegative ? 1 : -1;
        if (counter_ != 0) return true;
        if (owner_ == nullptr) {
            delete this;
            return false;
        }
        if (wasNegative) compact_(owner_);
        return true;
    }

    bool running() const { return counter_ != 0; }
    void mark_for_compaction() {
        if (counter_ > 0) counter_ = -counter_;
    }
    bool needs_compaction() const { return counter_ < 0; }
    void orphan() { owner_ = nullptr; }
    std::int64_t counter() const { return counter_; }

private:
    void* owner_;
    compact_fn compact_;
    std::int64_t counter_ = 0;
};

// The body a connection owns; destroying it ends the subscription.
class connection_internal_base {
public:
    virtual ~connection_internal_base() = default;
    virtual bool connected() const = 0;
};

// The shared slot list of one signal. A slot record is a callable in shared
// ownership: the list and the connection each hold it, and an emission holds
// it for the length of its call. An empty entry marks a connection that ended
// during an emission.
template <class R, class... Args>
class signal_detail<R(Args...)> {
public:
    using slot_function = std::function<R(Args...)>;
    using slot_record = std::shared_ptr<slot_function>;

    signal_detail() = default;
    signal_detail(const signal_detail&) = delete;
    signal_detail& operator=(const signal_detail&) = delete;

    ~signal_detail() {
        if (guard != nullptr) {
            if (guard->running()) {
                if (guard->needs_compaction()) compact();
                guard->orphan();  // the running emission's last release frees it
            } else {
                delete guard;
            }
        }
    }

    void append(slot_record record) {
        if (slots.size() == slots.capacity()) slots.reserve(slots.empty() ? 1 : slots.size() * 2);
        slots.push_back(std::move(record));
    }

    // Ends the entry of one record: emptied while an emission runs, removed
    // otherwise.
    void remove(const slot_function* record) {
        for (auto it = slots.begin(); it != slots.end(); ++it) {
            if (it->get() != record) continue;
            if (guard != nullptr && guard->running()) {
                it->reset();
                guard->mark_for_compaction();
            } else {
                slots.erase(it);
            }
            return;
        }
    }

    iteration_guard* hold_guard() {
        if (guard == nullptr) {
            guard = new iteration_guard(this, [](void* owner) { static_cast<signal_detail*>(owner)->compact(); });
        }
        guard->hold();
        guard->hold();
        return guard;
    }

    void compact() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i]) {
                if (kept != i) slots[kept] = std::move(slots[i]);
                ++kept;
            }
        }
        slots.resize(kept);
    }

    std::vector<slot_record> slots;
    iteration_guard* guard = nullptr;
};

template <class Sig>
class signal_slot_connection;

template <class R, class... Args>
class signal_slot_connection<R(Args...)> final : public connection_internal_base {
public:
    using list_type = signal_detail<R(Args...)>;

    signal_slot_connection(list_type* list, std::weak_ptr<list_type> watch, typename list_type::slot_record record)
        : list_(list), watch_(std::move(watch)), record_(std::move(record)) {}
    signal_slot_connection(const signal_slot_connection&) = delete;
    signal_slot_connection& operator=(const signal_slot_connection&) = delete;

    ~signal_slot_connection() override {
        // The captures go now, unless the callable is running: the running
        // emission holds its own reference until the call returns.
        if (auto alive = watch_.lock()) list_->remove(record_.get());
        record_.reset();
    }

    bool connected() const override { return !watch_.expired(); }

private:
    list_type* list_;
    std::weak_ptr<list_type> watch_;
    typename list_type::slot_record record_;
};

}  // namespace detail

// Owns one subscription; empty when default-made, moved from or disconnected.
class connection {
public:
    connection() = default;
    explicit connection(std::unique_ptr<detail::connection_internal_base> body) : body_(std::move(body)) {}
    connection(connection&&) noexcept = default;
    connection& operator=(connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            body_ = std::move(other.body_);
        }
        return *this;
    }
    connection(const connection&) = delete;
    connection& operator=(const connection&) = delete;
    ~connection() = default;

    void disconnect() {
        // Moved out first: the slot may run code that reaches this handle.
        auto body = std::move(body_);
        body.reset();
    }
    // True while the subscription's signal still exists.
    bool connected() const { return body_ != nullptr && body_->connected(); }
    bool empty() const { return body_ == nullptr; }

private:
    std::unique_ptr<detail::connection_internal_base> body_;
};

template <class R, class... Args>
class signal_impl {
public:
    using signature = R(Args...);
    using slot_function = std::function<R(Args...)>;
    using list_type = detail::signal_detail<R(Args...)>;

    signal_impl() : make_list_(&make_list) {}
    signal_impl(signal_impl&&) noexcept = default;
    signal_impl& operator=(signal_impl&&) noexcept = default;
    signal_impl(const signal_impl&) = delete;
    signal_impl& operator=(const signal_impl&) = delete;
    ~signal_impl() = default;

    connection connect(slot_function f) {
        if (!slots_) make_list_(slots_);
        auto record = std::make_shared<slot_function>(std::move(f));
        slots_->append(record);
        return connection(std::make_unique<detail::signal_slot_connection<R(Args...)>>(
            slots_.get(), std::weak_ptr<list_type>(slots_), std::move(record)));
    }

    // The object must outlive the connection; owners keep the connection as
    // a member, so destroying the object ends the subscription first.
    template <class T, class... P>
    connection connect(T* object, R (T::*method)(P...)) {
        return connect(slot_function([object, method](Args... args) -> R {
            return (object->*method)(std::forward<Args>(args)...);
        }));
    }

    void operator()(const std::remove_reference_t<Args>&... args) const {
        if (!slots_) return;
        std::weak_ptr<list_type> watch(slots_);
        list_type* list = slots_.get();
        struct holds {
            detail::iteration_guard* guard;
            ~holds() {
                if (guard->release()) guard->release();
            }
        } held{list->hold_guard()};
        const std::size_t count = list->slots.size();
        for (std::size_t i = 0; i < count && i < list->slots.size(); ++i) {
            // A copy of the record keeps the callable alive through its call.
            typename list_type::slot_record record = list->slots[i];
            if (!record || !*record) continue;
            std::tuple<std::decay_t<Args>...> copies(args...);
            std::apply(*record, std::move(copies));
            if (watch.expired()) break;
        }
    }

    // The shared slot list, null before the first connect.
    const list_type* slot_list() const { return slots_.get(); }

private:
    static void make_list(std::shared_ptr<list_type>& out) { out = std::make_shared<list_type>(); }

    std::shared_ptr<list_type> slots_;
    void (*make_list_)(std::shared_ptr<list_type>&);
};

}  // namespace signals2
