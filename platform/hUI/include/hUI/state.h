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
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include <hUI/any.h>
#include <vekbase/check.h>

namespace hui {

namespace detail {

class PropValue;

// Where slot lists' slots come from: per-thread free lists of small blocks
// cut from chunks of a few KB, so following a state costs no heap call of its
// own and no lock. A block freed on another thread joins that thread's list;
// chunks are kept for the life of the process.
void* AllocateSlot(std::size_t size);
void FreeSlot(void* slot, std::size_t size) noexcept;
// Bytes of slots this thread handed out and has not taken back (a memory
// figure that counts what the chunks' heap calls do not show).
std::int64_t SlotBytesInUse();

// Callbacks in installation order, removed in constant time through the slot
// Add returned. The list may change while it runs: removed slots are skipped
// (their function is kept until the run ends, as it may be the one running),
// slots added during a run wait for the next one. Between runs a removed slot
// leaves at once: the list's live stretch starts at its first live slot and
// ends at its last, so removing slots from either end (a tree torn down in
// the order it was mounted, or the other way) touches no other slot; holes
// inside the stretch are closed up once they are as many as the live slots.
//
// A held slot (AddHeld) belongs to its holder as much as to the list: when
// the list goes first it destroys the function and leaves the slot to the
// holder, who frees it on letting go (Drop). The holder so keeps only the
// list's address, which it follows while the slot says the list is there.
template <class Fn>
class SlotList {
public:
    struct Slot {
        Fn fn;
        std::uint32_t index = 0;  // place in the list, counted from the list's base
        bool alive = true;
        bool held = false;      // a holder has it and has not let go
        bool listGone = false;  // the list was destroyed while the slot was held
        bool fnGone = false;    // ... and its function is gone: the holder frees it
    };

    SlotList() = default;
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;
    ~SlotList() {
        // Every held slot is marked first: a function's destructor may make
        // a holder let go of another slot, which must not touch this list.
        for (std::uint32_t i = head_; i < size_; ++i)
            if (Slot* s = slots_[i]; s && s->alive && s->held) s->listGone = true;
        for (std::uint32_t i = head_; i < size_; ++i) {
            Slot* s = slots_[i];
            if (!s) continue;
            if (s->listGone) {
                { Fn gone = std::exchange(s->fn, Fn()); }
                s->fnGone = true;
                if (s->held) continue;  // its holder frees it
            }
            Destroy(s);
        }
        ::operator delete(slots_);
    }

    Slot* Add(Fn fn) { return Insert(std::move(fn), false); }
    // A slot its holder lets go of through Drop, whether or not the list is
    // still there.
    Slot* AddHeld(Fn fn) { return Insert(std::move(fn), true); }
    // The holder lets go of a held slot: it leaves the list, or, when the
    // list went first, its memory goes. list is where it was added.
    static void Drop(SlotList* list, Slot* slot) {
        if (!slot) return;
        HUI_DCHECK(slot->held, "dropped a slot that is not held");
        if (!slot->listGone) {
            list->Remove(slot);
            return;
        }
        slot->held = false;
        if (slot->fnGone) Destroy(slot);
    }
    // False once the list a held slot was added to is gone.
    static bool Listed(const Slot* slot) { return !slot->listGone; }
    // The slot must come from this list and not have been removed; a null
    // slot is nothing to remove. A broken rule fails a check and changes
    // nothing.
    void Remove(Slot* slot) {
        if (!slot) return;
        HUI_DCHECK(slot->alive, "slot removed twice");
        if (!slot->alive) return;
        const std::uint32_t at = slot->index - base_;
        const bool inThisList = slot->index >= base_ && at >= head_ && at < size_ && slots_[at] == slot;
        HUI_DCHECK(inThisList, "slot removed from a list it is not in");
        if (!inThisList) return;
        slot->alive = false;
        --live_;
        if (running_ > 0) {
            ++removedWhileRunning_;
            return;
        }
        // Out of the list at once; its function goes last, as destroying it
        // may add or remove slots.
        Forget(at);
        MaybeCompact();
        Destroy(slot);
    }
    std::size_t Count() const { return live_; }

    // Calls call(fn) for each slot alive when the run started, until stop()
    // says the run is out of date.
    template <class Call, class Stop>
    void Run(Call&& call, Stop&& stop) {
        const std::uint32_t n = size_;
        if (n == head_) return;
        RunGuard guard(*this);
        for (std::uint32_t i = head_; i < n; ++i) {
            Slot* s = slots_[i];
            if (!s || !s->alive) continue;
            call(s->fn);
            if (stop()) break;
        }
    }

private:
    Slot* Insert(Fn fn, bool held) {
        if (size_ == capacity_) MakeRoom();
        void* memory = AllocateSlot(sizeof(Slot));
        Slot* slot = ::new (memory) Slot{std::move(fn), base_ + size_, true, held};
        slots_[size_++] = slot;
        ++live_;
        return slot;
    }
    struct RunGuard {
        explicit RunGuard(SlotList& l) : list(l) { ++list.running_; }
        ~RunGuard() {
            if (--list.running_ == 0 && list.removedWhileRunning_ > 0) list.ReleaseRemoved();
        }
        SlotList& list;
    };
    static constexpr std::uint32_t kBaseLimit = 1u << 31;
    static constexpr std::uint32_t kKeptCapacity = 16;  // an emptied list keeps a small array

    static void Destroy(Slot* s) {
        s->~Slot();
        FreeSlot(s, sizeof(Slot));
    }
    // Every slot keeps its place: the list may be running.
    void Reallocate(std::uint32_t capacity) {
        auto** moved = static_cast<Slot**>(::operator new(capacity * sizeof(Slot*)));
        for (std::uint32_t i = head_; i < size_; ++i) moved[i] = slots_[i];
        ::operator delete(slots_);
        slots_ = moved;
        capacity_ = capacity;
    }
    // Room for one more at the end: the live stretch moves to the front when
    // removals left at least half the array before it, the array grows
    // otherwise. Positions stay put while the list runs.
    void MakeRoom() {
        if (running_ == 0 && head_ > 0 && head_ >= size_ / 2 && base_ < kBaseLimit - head_) {
            for (std::uint32_t i = head_; i < size_; ++i) slots_[i - head_] = slots_[i];
            size_ -= head_;
            base_ += head_;
            head_ = 0;
            return;
        }
        if (running_ == 0 && base_ >= kBaseLimit) Renumber();
        Reallocate(capacity_ ? 2 * capacity_ : 4);
    }
    // The slot at this place leaves the array.
    void Forget(std::uint32_t at) {
        slots_[at] = nullptr;
        if (at == head_) {
            ++head_;
            while (head_ < size_ && !slots_[head_]) {
                ++head_;
                --dead_;
            }
        } else if (at + 1 == size_) {
            --size_;
            while (!slots_[size_ - 1]) {
                --size_;
                --dead_;
            }
        } else {
            ++dead_;
        }
        if (head_ == size_) {
            head_ = size_ = base_ = 0;
            if (capacity_ > kKeptCapacity) {
                ::operator delete(slots_);
                slots_ = nullptr;
                capacity_ = 0;
            }
        }
    }
    // Releases the slots removed during the runs that just ended. Their
    // functions may remove more: those wait, as in a run, for the next pass.
    void ReleaseRemoved() {
        while (removedWhileRunning_ > 0) {
            removedWhileRunning_ = 0;
            ++running_;
            for (std::uint32_t i = head_; i < size_; ++i) {
                Slot* s = slots_[i];
                if (!s || s->alive) continue;
                Forget(i);
                Destroy(s);
            }
            --running_;
        }
        MaybeCompact();
    }
    // Numbers the live slots from 0 at the front of the array.
    void Renumber() {
        std::uint32_t to = 0;
        for (std::uint32_t from = head_; from < size_; ++from) {
            if (!slots_[from]) continue;
            slots_[from]->index = to;
            slots_[to++] = slots_[from];
        }
        size_ = to;
        head_ = dead_ = base_ = 0;
    }
    void MaybeCompact() {
        if (running_ > 0 || dead_ < 16 || dead_ < live_) return;
        Renumber();
        if (capacity_ > 64 && size_ > 0 && size_ < capacity_ / 4) Reallocate(2 * size_);  // renumbered: from the front
    }

    Slot** slots_ = nullptr;  // [head_, size_): the live stretch, null where a slot was removed
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
    std::uint32_t head_ = 0;
    std::uint32_t base_ = 0;     // index of slots_[0]
    std::uint32_t live_ = 0;
    std::uint32_t dead_ = 0;     // nulls in the live stretch
    std::uint32_t removedWhileRunning_ = 0;  // dead but kept until the runs end
    std::uint32_t running_ = 0;
};

using WatcherList = SlotList<std::function<void()>>;
using WatcherSlot = WatcherList::Slot;

// The untyped part of a state: watchers that bound views and computed values
// use to follow it.
class StateNode {
public:
    virtual ~StateNode() = default;
    // The slot is the caller's to let go of with DropWatcher, which it may
    // do after this node is gone.
    WatcherSlot* AddWatcher(std::function<void()> fn) { return watchers_.AddHeld(std::move(fn)); }
    static void DropWatcher(StateNode* node, WatcherSlot* slot) {
        WatcherList::Drop(slot && WatcherList::Listed(slot) ? &node->watchers_ : nullptr, slot);
    }
    // False once the node a watcher was added to is gone.
    static bool Watches(const WatcherSlot* slot) { return WatcherList::Listed(slot); }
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

// A state's value with its watchers and functions. Whoever sets it holds a
// strong reference for the time of the set, as a function may drop the last
// handle: the core keeps no reference to itself.
template <class T>
class StateCore final : public StateNode {
    // A value the toolkit holds inline is made afresh on each read; any other
    // is shared by the reads until the next set.
    static constexpr bool kShared = !any::HoldsInline<T>();
    struct NoCache {};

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
        if constexpr (kShared) cached_.reset();
        Publish(notify);
        return true;
    }
    void Publish(bool notify) {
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
    // The value as a toolkit value; a shared one is kept until the next set.
    std::conditional_t<kShared, const any&, any> AsAny() {
        if constexpr (kShared) {
            if (!cached_.has_value()) cached_ = any(value);
            return cached_;
        } else {
            return any(value);
        }
    }

private:
    [[no_unique_address]] std::conditional_t<kShared, any, NoCache> cached_;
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
    // The core is held for the set, as a function may destroy this handle;
    // a set that changes nothing runs nothing and takes no reference (an
    // atomic count pair per set, in refreshes that set every row each time).
    bool Set(const T& v) {
        if (detail::ValuesEqual(core_->value, v)) return false;
        return std::shared_ptr(core_)->Assign(v, true);
    }
    // Quiet assignment: bound views follow, update functions do not run.
    bool SetWithoutNotify(const T& v) {
        if (detail::ValuesEqual(core_->value, v)) return false;
        return std::shared_ptr(core_)->Assign(v, false);
    }
    // Runs bound views and update functions as a notifying set would, with
    // the value the state holds.
    void Notify() { std::shared_ptr(core_)->Publish(true); }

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
