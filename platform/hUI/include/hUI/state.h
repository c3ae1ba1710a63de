#pragma once
// Reactive state.
//
// hui::State<T> is a handle to a shared value: copies of a handle refer to the
// same value. Assigning an equal value does nothing. A notifying set stores the
// value, refreshes bound views (internal watchers, then view-update functions)
// and then runs the update functions; a quiet set refreshes bound views only;
// Notify() runs them all without changing the value.
//
// Every set starts a new generation of the state. A function that sets the
// state again runs the newer generation to its end, and the older run then
// stops: no function is handed a value the state no longer holds, and the
// last write wins.
//
// Update and view-update functions are chained in installation order. Each
// handle remembers what it installed: installing an empty function, or
// destroying the handle, removes exactly those functions and leaves the ones
// other handles installed alone. This is what lets a view that binds to a
// model's singleton state detach itself when it is destroyed. Removal costs
// the same however many functions a state has.
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include <hUI/any.h>
#include <vekbase/check.h>

namespace hui {

namespace detail {

class PropValue;

// Where every slot list's slots come from: one pool, so that following a
// state costs no allocation of its own.
std::pmr::memory_resource& SlotPool();

// Callbacks in installation order, removed in constant time through the slot
// Add returned. The list may change while it runs: removed slots are skipped
// (their function is kept until the run ends, as it may be the one running),
// slots added during a run wait for the next one. Dead slots are compacted
// between runs.
template <class Fn>
class SlotList {
public:
    struct Slot {
        Fn fn;
        bool alive = true;
        std::size_t index = 0;  // place in the list, kept current by compaction
    };
    struct SlotDelete {
        void operator()(Slot* s) const {
            s->~Slot();
            SlotPool().deallocate(s, sizeof(Slot), alignof(Slot));
        }
    };
    using SlotPtr = std::unique_ptr<Slot, SlotDelete>;

    SlotList() = default;
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;

    Slot* Add(Fn fn) {
        void* memory = SlotPool().allocate(sizeof(Slot), alignof(Slot));
        SlotPtr slot(::new (memory) Slot{std::move(fn), true, slots_.size()});
        slots_.push_back(std::move(slot));
        ++live_;
        return slots_.back().get();
    }
    // The slot must come from this list and not have been removed; a null
    // slot is nothing to remove. A broken rule fails a check and changes
    // nothing.
    void Remove(Slot* slot) {
        if (!slot) return;
        HUI_DCHECK(slot->alive, "slot removed twice");
        if (!slot->alive) return;
        const bool inThisList = slot->index < slots_.size() && slots_[slot->index].get() == slot;
        HUI_DCHECK(inThisList, "slot removed from a list it is not in");
        if (!inThisList) return;
        slot->alive = false;
        --live_;
        ++dead_;
        if (running_ > 0) {
            removedWhileRunning_.push_back(slot);
            return;
        }
        // Out of the list at once; its function goes last, as destroying it
        // may add or remove slots.
        SlotPtr gone = std::move(slots_[slot->index]);
        MaybeCompact();
    }
    std::size_t Count() const { return live_; }

    // Calls call(fn) for each slot alive when the run started, until stop()
    // says the run is out of date.
    template <class Call, class Stop>
    void Run(Call&& call, Stop&& stop) {
        const std::size_t n = slots_.size();
        if (n == 0) return;
        RunGuard guard(*this);
        for (std::size_t i = 0; i < n; ++i) {
            Slot* s = slots_[i].get();
            if (!s || !s->alive) continue;
            call(s->fn);
            if (stop()) break;
        }
    }

private:
    struct RunGuard {
        explicit RunGuard(SlotList& l) : list(l) { ++list.running_; }
        ~RunGuard() {
            if (--list.running_ == 0 && !list.removedWhileRunning_.empty()) list.ReleaseRemoved();
        }
        SlotList& list;
    };

    void ReleaseRemoved() {
        std::vector<SlotPtr> gone;
        auto removed = std::move(removedWhileRunning_);
        removedWhileRunning_.clear();
        for (Slot* s : removed) gone.push_back(std::move(slots_[s->index]));
        MaybeCompact();
    }
    void MaybeCompact() {
        if (dead_ < 16 || dead_ < live_) return;
        std::size_t to = 0;
        for (std::size_t from = 0; from < slots_.size(); ++from) {
            if (!slots_[from]) continue;
            slots_[from]->index = to;
            if (to != from) slots_[to] = std::move(slots_[from]);
            ++to;
        }
        slots_.resize(to);
        dead_ = 0;
    }

    std::vector<SlotPtr> slots_;  // null where a slot was removed
    std::vector<Slot*> removedWhileRunning_;
    std::size_t live_ = 0;
    std::size_t dead_ = 0;
    int running_ = 0;
};

using WatcherList = SlotList<std::function<void()>>;
using WatcherSlot = WatcherList::Slot;

// The untyped part of a state: watchers that bound views and computed values
// use to follow it.
class StateNode {
public:
    virtual ~StateNode() = default;
    WatcherSlot* AddWatcher(std::function<void()> fn) { return watchers_.Add(std::move(fn)); }
    void RemoveWatcher(WatcherSlot* slot) { watchers_.Remove(slot); }
    std::size_t WatcherCount() const { return watchers_.Count(); }
    std::uint64_t Generation() const { return generation_; }

protected:
    // Starts a new generation and runs the watchers; false when a newer
    // generation started while they ran.
    bool RunWatchers(std::uint64_t generation) {
        watchers_.Run([](const std::function<void()>& fn) { fn(); },
                      [&] { return generation_ != generation; });
        return generation_ == generation;
    }
    std::uint64_t NextGeneration() { return ++generation_; }
    std::uint64_t generation_ = 0;

private:
    WatcherList watchers_;
};

// Records the states read while a computed value is evaluated. Most
// computations read a few states: those are kept inside the tracker, which
// lives on the stack, so tracking them allocates nothing.
class ReadTracker {
public:
    ReadTracker();
    ~ReadTracker();
    ReadTracker(const ReadTracker&) = delete;
    ReadTracker& operator=(const ReadTracker&) = delete;
    bool Empty() const { return count_ == 0; }
    std::size_t Count() const { return count_; }
    // The states read, each once, in the order first read.
    const std::shared_ptr<StateNode>* begin() const { return more_.empty() ? inline_ : more_.data(); }
    const std::shared_ptr<StateNode>* end() const { return begin() + count_; }
    // Stops recording (as destroying it would) and keeps what was read.
    void Stop();
    static bool Active();
    static void Record(const std::shared_ptr<StateNode>& node);

private:
    static constexpr std::size_t kInline = 4;
    void Add(const std::shared_ptr<StateNode>& node);

    std::shared_ptr<StateNode> inline_[kInline];
    std::vector<std::shared_ptr<StateNode>> more_;  // all reads, once there are more than kInline
    std::size_t count_ = 0;
    ReadTracker* previous_;
    bool recording_ = true;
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
class StateCore final : public StateNode, public std::enable_shared_from_this<StateCore<T>> {
public:
    using FnList = SlotList<std::function<void(const T&)>>;

    template <class... A>
    explicit StateCore(A&&... args) : value(std::forward<A>(args)...) {}

    T value;
    FnList updates;
    FnList viewUpdates;

    bool Assign(const T& v, bool notify) {
        if (ValuesEqual(value, v)) return false;
        value = v;
        cached_.reset();
        Publish(notify);
        return true;
    }
    void Publish(bool notify) {
        auto keep = this->shared_from_this();  // a function may drop the last handle
        const std::uint64_t generation = NextGeneration();
        DispatchScope scope;
        if (!RunWatchers(generation)) return;
        const bool functions = viewUpdates.Count() > 0 || (notify && updates.Count() > 0);
        if (!functions) return;
        // Functions get a copy: one of them may set the state again.
        const T current = value;
        auto stale = [&] { return generation_ != generation; };
        auto call = [&](const std::function<void(const T&)>& fn) { fn(current); };
        viewUpdates.Run(call, stale);
        if (notify && !stale()) updates.Run(call, stale);
    }
    // The value as a toolkit value; copies share it until the next set.
    const any& AsAny() {
        if (!cached_.has_value()) cached_ = any(value);
        return cached_;
    }

private:
    any cached_;
};

}  // namespace detail

template <class T>
class State {
public:
    using value_type = T;

    State() : core_(std::make_shared<detail::StateCore<T>>()) {}
    template <class U>
        requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::decay_t<U>, State>)
    State(U&& initial) : core_(std::make_shared<detail::StateCore<T>>(std::forward<U>(initial))) {}

    // A copy refers to the same value; it is a handle of its own for the
    // functions it installs.
    State(const State& other) : core_(other.core_) {}
    // Moving keeps what the source installed with the moved-to handle.
    State(State&& other) noexcept : core_(other.core_), installed_(std::move(other.installed_)) {}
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
            installed_ = std::move(other.installed_);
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
    // Runs bound views and update functions as a notifying set would, with
    // the value the state holds.
    void Notify() { core_->Publish(true); }

    const T& Get() const {
        if (detail::ReadTracker::Active()) detail::ReadTracker::Record(core_);
        return core_->value;
    }
    const T& operator*() const { return Get(); }
    const T* operator->() const { return &Get(); }

    // A new, independent state holding the current value.
    State Clone() const { return State(core_->value); }

    // Adds fn (installed by this handle); an empty fn removes this handle's.
    template <class F>
    void SetUpdate(F&& fn) {
        Install(false, std::forward<F>(fn));
    }
    template <class F>
    void SetViewUpdate(F&& fn) {
        Install(true, std::forward<F>(fn));
    }

    bool SameAs(const State& other) const { return core_ == other.core_; }
    // What every copy of this handle shares, as an opaque key (a list row
    // known by its states, say).
    const void* Identity() const { return core_.get(); }
    std::size_t UpdateCount() const { return core_->updates.Count(); }
    std::size_t ViewUpdateCount() const { return core_->viewUpdates.Count(); }
    std::size_t WatcherCount() const { return core_->WatcherCount(); }

private:
    // The toolkit's door: bindings and derived values follow the shared core.
    template <class>
    friend class Derived;
    template <class>
    friend class Bind;
    friend class detail::PropValue;
    const std::shared_ptr<detail::StateCore<T>>& Core() const { return core_; }

    using Slot = typename detail::StateCore<T>::FnList::Slot;
    // What this handle installed, made on first install.
    struct Installed {
        std::vector<Slot*> updates;
        std::vector<Slot*> viewUpdates;
    };

    template <class F>
    void Install(bool view, F&& fn) {
        using Fn = std::decay_t<F>;
        std::function<void(const T&)> f;
        if constexpr (std::is_same_v<Fn, std::nullptr_t>) {
        } else if constexpr (std::is_invocable_v<Fn, const T&>) {
            f = std::function<void(const T&)>(std::forward<F>(fn));
        } else {
            static_assert(std::is_invocable_v<Fn>, "update function takes () or (const T&)");
            std::function<void()> g(std::forward<F>(fn));
            if (g) f = [g = std::move(g)](const T&) { g(); };
        }
        auto& list = view ? core_->viewUpdates : core_->updates;
        if (!f) {
            if (!installed_) return;
            auto& mine = view ? installed_->viewUpdates : installed_->updates;
            auto slots = std::move(mine);
            mine.clear();
            for (Slot* s : slots) list.Remove(s);
            return;
        }
        if (!installed_) installed_ = std::make_unique<Installed>();
        (view ? installed_->viewUpdates : installed_->updates).push_back(list.Add(std::move(f)));
    }
    void Detach() {
        if (!core_ || !installed_) return;
        auto mine = std::move(installed_);
        for (Slot* s : mine->updates) core_->updates.Remove(s);
        for (Slot* s : mine->viewUpdates) core_->viewUpdates.Remove(s);
    }

    std::shared_ptr<detail::StateCore<T>> core_;
    std::unique_ptr<Installed> installed_;
};

}  // namespace hui
