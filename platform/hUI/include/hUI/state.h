#pragma once
// Reactive state.
//
// hui::State<T> is a handle to a shared value: copies of a handle refer to the
// same value. Assigning an equal value does nothing. A notifying set stores the
// value, refreshes bound views (internal watchers, then view-update functions)
// and then runs the update functions; a quiet set refreshes bound views only.
//
// Update and view-update functions are chained in installation order. Each
// handle remembers what it installed: installing an empty function, or
// destroying the handle, removes exactly those functions and leaves the ones
// other handles installed alone. This is what lets a view that binds to a
// model's singleton state detach itself when it is destroyed.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <hUI/any.h>

namespace hui {

namespace detail {

std::uint64_t NextToken();

// A list of callbacks that may be changed while it is being run: removed
// entries are skipped, entries added during a run wait for the next one.
template <class... Args>
class CallbackList {
public:
    struct Entry {
        std::uint64_t owner;
        std::function<void(Args...)> fn;
        bool alive = true;
    };

    void Add(std::uint64_t owner, std::function<void(Args...)> fn) {
        entries_.push_back(std::make_shared<Entry>(Entry{owner, std::move(fn), true}));
    }
    void RemoveOwner(std::uint64_t owner) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if ((*it)->owner == owner) {
                (*it)->alive = false;
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    std::size_t Count() const { return entries_.size(); }
    std::size_t CountOwner(std::uint64_t owner) const {
        std::size_t n = 0;
        for (auto& e : entries_) n += e->owner == owner;
        return n;
    }
    template <class... CallArgs>
    void Run(CallArgs&&... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (!e->alive) continue;
            auto fn = e->fn;  // the entry may be removed while fn runs
            if (fn) fn(args...);
        }
    }

private:
    std::vector<std::shared_ptr<Entry>> entries_;
};

// The untyped part of a state: watchers that bound views and computed values
// use to follow it.
class StateNode {
public:
    virtual ~StateNode() = default;
    std::uint64_t AddWatcher(std::function<void()> fn) {
        auto token = NextToken();
        watchers_.Add(token, std::move(fn));
        return token;
    }
    void RemoveWatcher(std::uint64_t token) { watchers_.RemoveOwner(token); }
    std::size_t WatcherCount() const { return watchers_.Count(); }

protected:
    void RunWatchers() const { watchers_.Run(); }

private:
    CallbackList<> watchers_;
};

// Records the states read while a computed value is evaluated.
class ReadTracker {
public:
    ReadTracker();
    ~ReadTracker();
    ReadTracker(const ReadTracker&) = delete;
    ReadTracker& operator=(const ReadTracker&) = delete;
    const std::vector<std::shared_ptr<StateNode>>& Reads() const { return reads_; }
    static void Record(const std::shared_ptr<StateNode>& node);

private:
    std::vector<std::shared_ptr<StateNode>> reads_;
    ReadTracker* previous_;
};

// Marks a dispatch in progress (a user action, a state notification). Nodes
// dropped from a mounted tree during a dispatch are released only when the
// outermost dispatch ends, so a handler never runs on a destroyed view.
class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    static bool Active();
    static void Defer(std::shared_ptr<void> keepAlive);
};

template <class T>
bool ValuesEqual(const T& a, const T& b) {
    if constexpr (EqualityComparable<T>) {
        return a == b;
    } else {
        return false;
    }
}

template <class T>
class StateCore final : public StateNode {
public:
    template <class... A>
    explicit StateCore(A&&... args) : value(std::forward<A>(args)...) {}

    T value;
    CallbackList<const T&> updates;
    CallbackList<const T&> viewUpdates;

    bool Assign(const T& v, bool notify) {
        if (ValuesEqual(value, v)) return false;
        value = v;
        DispatchScope scope;
        RunWatchers();
        // Copy: a function may assign again; each sees the value it was run for.
        T current = value;
        viewUpdates.Run(current);
        if (notify) updates.Run(current);
        return true;
    }
};

}  // namespace detail

template <class T>
class State {
public:
    using value_type = T;

    State() : core_(std::make_shared<detail::StateCore<T>>()), token_(detail::NextToken()) {}
    template <class U>
        requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::decay_t<U>, State>)
    State(U&& initial)
        : core_(std::make_shared<detail::StateCore<T>>(std::forward<U>(initial))),
          token_(detail::NextToken()) {}

    // A copy refers to the same value; it is a handle of its own for the
    // functions it installs.
    State(const State& other) : core_(other.core_), token_(detail::NextToken()) {}
    State(State&& other) noexcept : core_(other.core_), token_(detail::NextToken()) {
        // Moving keeps what the source installed with the moved-to handle.
        std::swap(token_, other.token_);
    }
    // Rebinding a handle drops what it installed on the old value.
    State& operator=(const State& other) {
        if (this != &other && core_ != other.core_) {
            Detach();
            core_ = other.core_;
        }
        return *this;
    }
    State& operator=(State&& other) noexcept {
        if (this != &other) {
            Detach();
            core_ = other.core_;
            std::swap(token_, other.token_);
        }
        return *this;
    }
    ~State() { Detach(); }

    // Notifying assignment.
    template <class U>
        requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::decay_t<U>, State>)
    State& operator=(U&& v) {
        Set(T(std::forward<U>(v)));
        return *this;
    }
    bool Set(const T& v) { return core_->Assign(v, true); }
    // Quiet assignment: bound views follow, update functions do not run.
    bool SetWithoutNotify(const T& v) { return core_->Assign(v, false); }

    const T& Get() const {
        detail::ReadTracker::Record(core_);
        return core_->value;
    }
    const T& operator*() const { return Get(); }
    const T* operator->() const { return &Get(); }

    // A new, independent state holding the current value.
    State Clone() const { return State(core_->value); }

    // Adds fn (installed by this handle); an empty fn removes this handle's.
    template <class F>
    void SetUpdate(F&& fn) {
        Install(core_->updates, std::forward<F>(fn));
    }
    template <class F>
    void SetViewUpdate(F&& fn) {
        Install(core_->viewUpdates, std::forward<F>(fn));
    }

    bool SameAs(const State& other) const { return core_ == other.core_; }
    std::size_t UpdateCount() const { return core_->updates.Count(); }
    std::size_t ViewUpdateCount() const { return core_->viewUpdates.Count(); }
    std::size_t WatcherCount() const { return core_->WatcherCount(); }

    // For the toolkit: the shared core.
    const std::shared_ptr<detail::StateCore<T>>& Core() const { return core_; }

private:
    template <class F>
    void Install(detail::CallbackList<const T&>& list, F&& fn) {
        using Fn = std::decay_t<F>;
        if constexpr (std::is_same_v<Fn, std::nullptr_t>) {
            list.RemoveOwner(token_);
        } else if constexpr (std::is_invocable_v<Fn, const T&>) {
            std::function<void(const T&)> f(std::forward<F>(fn));
            if (!f) {
                list.RemoveOwner(token_);
                return;
            }
            list.Add(token_, std::move(f));
        } else {
            static_assert(std::is_invocable_v<Fn>, "update function takes () or (const T&)");
            std::function<void()> g(std::forward<F>(fn));
            if (!g) {
                list.RemoveOwner(token_);
                return;
            }
            list.Add(token_, [g = std::move(g)](const T&) { g(); });
        }
    }
    void Detach() {
        if (!core_) return;
        core_->updates.RemoveOwner(token_);
        core_->viewUpdates.RemoveOwner(token_);
    }

    std::shared_ptr<detail::StateCore<T>> core_;
    std::uint64_t token_;
};

}  // namespace hui
