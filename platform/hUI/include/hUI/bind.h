#pragma once
// hui::Bind<T>: what a view property is bound to: a constant, a State<T>
// (two-way: a control writes through it with notification), a value computed
// by hui::calc, which recomputes when a state it read changes, or a
// hui::Derived<T>. The states a computation reads are tracked while it runs;
// callers never list them.
//
// hui::Derived<T> is a computed value with a state of its own: it computes
// once when made and again when a state it read changes, can be read, bound
// and followed like a state, and refuses writes. Views share one Derived
// instead of each recomputing a calc.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <new>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <hUI/state.h>

namespace hui {

// Keeps watchers installed on states; removes them when destroyed.
class Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept { Take(o); }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            Take(o);
        }
        return *this;
    }
    ~Subscription() {
        Reset();
        Release();  // what destroying a watcher may have added meanwhile
    }

    void Add(const std::shared_ptr<detail::StateNode>& node, std::function<void()> fn) {
        if (size_ == capacity_) Grow(capacity_ ? 2 * capacity_ : 1);
        ::new (static_cast<void*>(entries_ + size_)) Entry{node.get(), node->AddWatcher(std::move(fn))};
        ++size_;
    }
    void Reserve(std::size_t n) {
        if (n > capacity_) Grow(static_cast<std::uint32_t>(n));
    }
    // Keeps an object (a computed-value watch) alive as long as this.
    void Keep(std::shared_ptr<void> object) { keep_.push_back(std::move(object)); }
    // Takes over what another subscription holds.
    void Absorb(Subscription&& o) {
        if (o.size_ > 0) {
            if (size_ + o.size_ > capacity_) Grow(std::max(size_ + o.size_, 2 * capacity_));
            for (std::uint32_t i = 0; i < o.size_; ++i) {
                ::new (static_cast<void*>(entries_ + size_)) Entry(std::move(o.entries_[i]));
                o.entries_[i].~Entry();
                ++size_;
            }
            o.size_ = 0;
        }
        for (auto& k : o.keep_) keep_.push_back(std::move(k));
        o.keep_.clear();
    }
    void Reset() {
        // The entries leave before any watcher goes: destroying one may add
        // to this subscription again, into a fresh array.
        Entry* entries = entries_;
        const std::uint32_t n = size_;
        const bool inRoom = entries == Room();
        entries_ = nullptr;
        size_ = capacity_ = 0;
        // A state that went first left the slot to be freed here.
        for (std::uint32_t i = 0; i < n; ++i) detail::StateNode::DropWatcher(entries[i].node, entries[i].slot);
        if (!inRoom) ::operator delete(entries);
        if (!entries_) {
            entries_ = Room();
            capacity_ = room_;
        }
        auto keep = std::move(keep_);
        keep_.clear();
    }
    bool Empty() const { return size_ == 0 && keep_.empty(); }

private:
    // A mounted node keeps its subscription in one block of its tree's
    // memory with room for the watches it makes at mount right after it, so
    // that mounting and unmounting it ask the heap for nothing.
    friend class Node;
    friend struct Mounter;  // unmounting asks for the slots of the watches ahead
    // The slot knows whether its state is still there.
    struct Entry {
        detail::StateNode* node;
        detail::WatcherSlot* slot;
    };
    static_assert(std::is_trivially_copyable_v<Entry>);
    static constexpr std::size_t BlockBytes(std::uint32_t room) { return sizeof(Subscription) + room * sizeof(Entry); }
    // Placed at the start of a block of BlockBytes(room).
    explicit Subscription(std::uint32_t room) : capacity_(room), room_(room) { entries_ = Room(); }
    std::uint32_t RoomSize() const { return room_; }
    Entry* Room() {
        return room_ ? std::launder(reinterpret_cast<Entry*>(reinterpret_cast<unsigned char*>(this) + sizeof(Subscription)))
                     : nullptr;
    }

    void Release() noexcept {
        for (std::uint32_t i = 0; i < size_; ++i) entries_[i].~Entry();
        size_ = 0;
        if (entries_ != Room()) ::operator delete(entries_);
        entries_ = Room();
        capacity_ = room_;
    }
    void Grow(std::uint32_t capacity) {
        auto* moved = static_cast<Entry*>(::operator new(capacity * sizeof(Entry)));
        for (std::uint32_t i = 0; i < size_; ++i) {
            ::new (static_cast<void*>(moved + i)) Entry(std::move(entries_[i]));
            entries_[i].~Entry();
        }
        if (entries_ != Room()) ::operator delete(entries_);
        entries_ = moved;
        capacity_ = capacity;
    }
    // Moves o's entries here (this holds none): a block of o's own is taken
    // over, entries in o's room are moved one by one.
    void Take(Subscription& o) noexcept {
        keep_ = std::move(o.keep_);
        o.keep_.clear();
        if (o.entries_ && o.entries_ != o.Room()) {
            Release();
            entries_ = o.entries_;
            capacity_ = o.capacity_;
            size_ = o.size_;
            o.entries_ = o.Room();
            o.capacity_ = o.room_;
            o.size_ = 0;
        } else if (o.size_ > 0) {
            Absorb(std::move(o));
        }
    }

    Entry* entries_ = nullptr;  // in the room after this, or a heap block of its own
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
    std::uint32_t room_ = 0;  // entries the block that holds this has after it
    std::vector<std::shared_ptr<void>> keep_;
};

template <class R>
class Calc {
public:
    explicit Calc(std::function<R()> fn) : fn_(std::make_shared<Fn<std::function<R()>>>(std::move(fn))) {}
    // Any callable returning R, kept with its captures in one allocation.
    template <class F>
    Calc(std::in_place_t, F&& fn) : fn_(std::make_shared<Fn<std::decay_t<F>>>(std::forward<F>(fn))) {}
    R operator()() const { return fn_->Call(); }
    // Computes now and keeps the value with the computation (shared by the
    // copies of this calc) until the next such call, so that a binding can
    // be read in place.
    const R& Latest() const {
        fn_->last.emplace(fn_->Call());
        return *fn_->last;
    }

private:
    // The computation and its captures in one shared object.
    struct FnBase {
        virtual ~FnBase() = default;
        virtual R Call() const = 0;
        mutable std::optional<R> last;
    };
    template <class F>
    struct Fn final : FnBase {
        explicit Fn(F f) : fn(std::move(f)) {}
        R Call() const override { return fn(); }
        mutable F fn;  // called as std::function would call it
    };

    std::shared_ptr<const FnBase> fn_;
};

template <class F>
auto calc(F&& fn) {
    using R = std::decay_t<std::invoke_result_t<F&>>;
    return Calc<R>(std::in_place, std::forward<F>(fn));
}

namespace detail {

// Follows a computation: evaluates it under a tracker and watches what it
// read; on a change, evaluates it again and calls back. Only the states that
// came into or dropped out of its reads are subscribed or released.
class CalcWatchBase : public std::enable_shared_from_this<CalcWatchBase> {
public:
    CalcWatchBase() = default;
    virtual ~CalcWatchBase() {
        for (auto& e : entries_) StateNode::DropWatcher(e.raw, e.slot);
    }
    CalcWatchBase(const CalcWatchBase&) = delete;
    CalcWatchBase& operator=(const CalcWatchBase&) = delete;

    void Start() { Track(); }
    std::size_t ReadCount() const { return entries_.size(); }

protected:
    virtual void Evaluate() = 0;
    virtual void Changed() = 0;

private:
    struct Entry {
        StateNode* raw;  // followed while the slot says it is there
        WatcherSlot* slot;
    };

    void Track() {
        ReadTracker reads;
        Evaluate();
        reads.Stop();
        Resubscribe(reads);
    }
    void Resubscribe(const ReadTracker& reads) {
        auto isRead = [&](const Entry& e) {
            if (!StateNode::Watches(e.slot)) return false;
            for (auto& r : reads)
                if (r.get() == e.raw) return true;
            return false;
        };
        std::vector<Entry> kept;
        kept.reserve(reads.Count());
        for (auto& e : entries_) {
            if (isRead(e)) {
                kept.push_back(e);
            } else {
                StateNode::DropWatcher(e.raw, e.slot);
            }
        }
        for (auto& r : reads) {
            bool known = false;
            for (auto& e : kept) known = known || e.raw == r.get();
            if (known) continue;
            CalcWatchBase* self = this;  // the slot goes before this does
            kept.push_back(Entry{r.get(), r->AddWatcher([self] { self->OnChange(); })});
        }
        entries_ = std::move(kept);
    }
    void OnChange() {
        auto keep = shared_from_this();
        Track();
        Changed();
    }

    std::vector<Entry> entries_;
};

class CalcWatch final : public CalcWatchBase {
public:
    CalcWatch(std::function<void()> evaluate, std::function<void()> changed)
        : evaluate_(std::move(evaluate)), changed_(std::move(changed)) {}

private:
    void Evaluate() override { evaluate_(); }
    void Changed() override {
        if (changed_) changed_();
    }
    std::function<void()> evaluate_;
    std::function<void()> changed_;
};

}  // namespace detail

// An owner of CalcWatch objects; destroying it stops them.
class CalcWatchSet {
public:
    void Add(std::shared_ptr<detail::CalcWatch> w) { watches_.push_back(std::move(w)); }
    void Clear() { watches_.clear(); }
    bool Empty() const { return watches_.empty(); }

private:
    std::vector<std::shared_ptr<detail::CalcWatch>> watches_;
};

namespace detail {
template <class T>
class BindProp;

// A constant text kept for the life of the process, so that bindings,
// descriptions and nodes share one copy. Null for a long text or once the
// table is full, so that texts made at run time cannot grow it without end.
const std::string* LastingText(const std::string& text);

// The constant a binding holds: a value of up to 24 bytes in place, a larger
// one in one shared holder that a write replaces, so that copies of the
// binding share it and a reference read from one copy stays valid.
template <class T>
class ConstantValue {
    static constexpr bool kInPlace = sizeof(T) <= 24 && alignof(T) <= 8;

public:
    template <class... A>
    explicit ConstantValue(std::in_place_t, A&&... args) : value_(Make(std::forward<A>(args)...)) {}
    const T& Get() const {
        if constexpr (kInPlace) {
            return value_;
        } else {
            return value_ ? *value_ : Default();
        }
    }
    void Set(const T& v) { value_ = Make(v); }
    any AsAny() const { return any(Get()); }

private:
    using Held = std::conditional_t<kInPlace, T, std::shared_ptr<const T>>;
    template <class... A>
    static Held Make(A&&... args) {
        if constexpr (kInPlace) {
            return T(std::forward<A>(args)...);
        } else {
            return std::make_shared<const T>(std::forward<A>(args)...);
        }
    }
    // What a moved-from holder reads.
    static const T& Default()
        requires(!kInPlace)
    {
        static const T* value = new T();
        return *value;
    }

    Held value_;
};

// A text is held by address when the table of lasting texts keeps it (the
// empty text included), so that copying the binding (into a widget's copy, a
// capture, a property) copies no text; any other text is the binding's own,
// behind one pointer.
template <>
class ConstantValue<std::string> {
public:
    explicit ConstantValue(std::in_place_t) {}
    explicit ConstantValue(std::in_place_t, const std::string& v) { Take(v); }
    explicit ConstantValue(std::in_place_t, std::string&& v) { Take(std::move(v)); }
    ConstantValue(const ConstantValue& o)
        : lasting_(o.lasting_), own_(o.own_ ? std::make_unique<std::string>(*o.own_) : nullptr) {}
    ConstantValue& operator=(const ConstantValue& o) {
        if (this != &o) *this = ConstantValue(o);
        return *this;
    }
    ConstantValue(ConstantValue&&) noexcept = default;
    ConstantValue& operator=(ConstantValue&&) noexcept = default;
    const std::string& Get() const { return own_ ? *own_ : *lasting_; }
    void Set(const std::string& v) {
        own_.reset();
        lasting_ = &Empty();
        Take(v);
    }
    any AsAny() const {
        if (!own_) return any::Lasting(lasting_);
        if (const std::string* kept = LastingText(*own_)) return any::Lasting(kept);
        return any(*own_);
    }

private:
    static const std::string& Empty() {
        static const std::string* empty = new std::string();
        return *empty;
    }
    template <class S>
    void Take(S&& v) {
        if (v.empty()) return;
        if (const std::string* kept = LastingText(v)) {
            lasting_ = kept;
        } else {
            own_ = std::make_unique<std::string>(std::forward<S>(v));
        }
    }

    const std::string* lasting_ = &Empty();
    std::unique_ptr<std::string> own_;
};

}  // namespace detail

template <class T>
class Derived {
public:
    // Computes fn now and again whenever a state it read changes.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Derived> && std::is_invocable_v<F&> &&
                 std::is_convertible_v<std::invoke_result_t<F&>, T>)
    explicit Derived(F fn) : state_(Init(std::move(fn))) {}
    // A read-only view of a state: it holds what the state holds.
    explicit Derived(const State<T>& source) : state_(source) {}

    const T& Get() const { return state_.Get(); }
    const T& operator*() const { return Get(); }
    const T* operator->() const { return &Get(); }

    // Functions run when the value changes (installed by this handle; an
    // empty function removes this handle's).
    template <class F>
    void SetUpdate(F&& fn) {
        state_.SetUpdate(std::forward<F>(fn));
    }
    // A derived value is only ever set with notification, so its view
    // updates run on every change as its update functions do, before them.
    template <class F>
    void SetViewUpdate(F&& fn) {
        state_.SetViewUpdate(std::forward<F>(fn));
    }
    std::size_t WatcherCount() const { return state_.WatcherCount(); }
    bool SameAs(const Derived& other) const { return state_.SameAs(other.state_); }

private:
    // The toolkit's door: bindings follow the shared core.
    template <class>
    friend class Bind;
    const std::shared_ptr<detail::StateCore<T>>& Core() const { return state_.Core(); }

    // The computation and where its result goes, in one object.
    template <class F>
    struct Computation final : detail::CalcWatchBase {
        explicit Computation(F f) : fn(std::move(f)) {}
        void Evaluate() override { next.emplace(fn()); }
        void Changed() override { target->Assign(*next, true); }
        F fn;
        std::optional<T> next;
        std::shared_ptr<detail::StateCore<T>> target;
    };
    template <class F>
    State<T> Init(F fn) {
        // The value is stored once the tracker is done, so that whatever the
        // store sets off is not taken for a read of the computation.
        auto computation = std::make_shared<Computation<F>>(std::move(fn));
        computation->Start();
        State<T> state(std::move(*computation->next));
        computation->target = state.core_;
        // The handle's core is owned through the computation, which owns the
        // core: every copy of the handle (and every binding made from one)
        // keeps the computation running, with no pointer of its own. The
        // core holds nothing of the computation's, so this makes no cycle.
        state.core_ = std::shared_ptr<detail::StateCore<T>>(computation, computation->target.get());
        return state;
    }

    State<T> state_;
};

template <class T>
class Bind {
public:
    Bind() : source_(std::in_place_index<0>, std::in_place) {}
    Bind(const T& value) : source_(std::in_place_index<0>, std::in_place, value) {}
    Bind(T&& value) : source_(std::in_place_index<0>, std::in_place, std::move(value)) {}
    template <class U>
        requires(!std::is_same_v<std::decay_t<U>, T> && !std::is_same_v<std::decay_t<U>, Bind> &&
                 !std::is_same_v<std::decay_t<U>, State<T>> && !std::is_same_v<std::decay_t<U>, Derived<T>> &&
                 std::is_constructible_v<T, U &&>)
    Bind(U&& value) : source_(std::in_place_index<0>, std::in_place, T(std::forward<U>(value))) {}
    Bind(const State<T>& state) : source_(std::in_place_index<1>, state) {}
    Bind(const Derived<T>& derived) : source_(std::in_place_index<3>, derived) {}
    Bind(const Calc<T>& c) : source_(std::in_place_index<2>, c) {}
    template <class R>
        requires(std::is_convertible_v<R, T> && !std::is_same_v<R, T>)
    Bind(const Calc<R>& c) : source_(std::in_place_index<2>, Calc<T>([c] { return T(c()); })) {}

    // A copy binds the same value; update functions stay with the binding
    // that installed them.
    Bind(const Bind& o) : source_(o.source_) {}
    Bind& operator=(const Bind& o) {
        if (this != &o) {
            ClearCalcUpdates();
            source_ = o.source_;
        }
        return *this;
    }
    Bind(Bind&&) = default;
    Bind& operator=(Bind&& o) noexcept {
        ClearCalcUpdates();
        if (this == &o) return *this;
        if (auto* f = std::get_if<4>(&o.source_)) {
            // The other binding keeps the updates it installed.
            Calc<T> calc = f->box->calc;
            source_.template emplace<2>(std::move(calc));
        } else {
            source_ = std::move(o.source_);
        }
        return *this;
    }

    // The bound value, read in place: a computed value's result stays with
    // its computation until the next read of it.
    const T& Get() const {
        switch (source_.index()) {
            case 0: return std::get<0>(source_).Get();
            case 1: return std::get<1>(source_).Get();
            case 3: return std::get<3>(source_).Get();
            default: return CalcOf()->Latest();
        }
    }

    bool IsConstant() const { return source_.index() == 0; }
    bool IsState() const { return source_.index() == 1; }
    // Computed by a calc or a Derived: cannot be written.
    bool IsComputed() const { return source_.index() >= 2; }
    const State<T>* GetState() const { return std::get_if<1>(&source_); }

    // Writes a value through the binding: a state is set with notification, a
    // constant is replaced; a computed value cannot be written (false).
    bool Write(const T& v) {
        switch (source_.index()) {
            case 0: std::get<0>(source_).Set(v); return true;
            case 1: std::get<1>(source_).Set(v); return true;
            default: return false;
        }
    }

    // Calls fn whenever the bound value may have changed.
    Subscription Watch(std::function<void()> fn) const {
        Subscription sub;
        if (auto* core = FollowedCore()) {
            sub.Add(*core, std::move(fn));
        } else if (const Calc<T>* calc = CalcOf()) {
            auto watch = std::make_shared<detail::CalcWatch>([c = *calc] { (void)c(); }, std::move(fn));
            watch->Start();
            sub.Keep(std::move(watch));
        }
        return sub;
    }

private:
    // The toolkit's door, for a view's property binding: writes the bound
    // value into *out now and whenever it changes, for as long as sub lives.
    // out must outlive sub.
    template <class>
    friend class detail::BindProp;
    void FollowInto(Subscription& sub, any* out) const {
        if (source_.index() == 0) {
            *out = std::get<0>(source_).AsAny();
        } else if (const Calc<T>* calc = CalcOf()) {
            auto watch = std::make_shared<FollowCalc>(*calc, out);
            watch->Start();
            sub.Keep(std::move(watch));
        } else {
            detail::StateCore<T>* core = FollowedCore()->get();
            *out = core->AsAny();
            sub.Add(*FollowedCore(), [out, core] { *out = core->AsAny(); });
        }
    }

public:
    // The bound value as a toolkit value (shared with the state's own copy).
    any GetAny() const {
        if (auto* core = FollowedCore()) {
            if (detail::ReadTracker::Active()) detail::ReadTracker::Record(*core);
            return (*core)->AsAny();
        }
        if (const auto* constant = std::get_if<0>(&source_)) return constant->AsAny();
        return any(Get());
    }

    // Update functions on the bound value, owned by this Bind: on a state they
    // are the state's own (per handle), run by a notifying set only, so they
    // are the model's write-back; on a computed value they run when the
    // computed value changes; on a constant they never run.
    template <class F>
    void SetUpdate(F&& fn) {
        Install(false, std::forward<F>(fn));
    }
    // View-update functions, owned by this Bind as update functions are: on a
    // state they run on every change, quiet ones too, so a view that derives
    // what it shows from the bound value follows the host's changes; on a
    // computed value they run, as its update functions do, whenever it
    // changes; on a constant they never run.
    template <class F>
    void SetViewUpdate(F&& fn) {
        Install(true, std::forward<F>(fn));
    }

private:
    template <class F>
    void Install(bool view, F&& fn) {
        auto onSource = [&](auto& source) {
            if (view) {
                source.SetViewUpdate(std::forward<F>(fn));
            } else {
                source.SetUpdate(std::forward<F>(fn));
            }
        };
        if (auto* s = std::get_if<1>(&source_)) return onSource(*s);
        if (auto* d = std::get_if<3>(&source_)) return onSource(*d);
        InstallOnCalc(view, std::forward<F>(fn));
    }
    template <class F>
    void InstallOnCalc(bool view, F&& fn) {
        if constexpr (std::is_same_v<std::decay_t<F>, std::nullptr_t>) {
            ClearCalcUpdates(view);
        } else {
            std::function<void(const T&)> f;
            if constexpr (std::is_invocable_v<F, const T&>) {
                f = std::forward<F>(fn);
            } else {
                std::function<void()> g(std::forward<F>(fn));
                if (g) f = [g](const T&) { g(); };
            }
            if (!f) {
                ClearCalcUpdates(view);
                return;
            }
            if (!IsComputed()) return;
            // The calc moves into a holder of its own, with this binding's
            // update functions.
            if (auto* plain = std::get_if<2>(&source_)) {
                Calc<T> c = std::move(*plain);
                source_.template emplace<4>(std::move(c));
            }
            auto c = std::get<4>(source_).box->calc;
            auto last = std::make_shared<T>(c());
            auto now = std::make_shared<T>(*last);
            auto w = std::make_shared<detail::CalcWatch>([c, now] { *now = c(); }, [last, now, f] {
                if (detail::ValuesEqual(*now, *last)) return;
                *last = *now;
                f(*now);
            });
            w->Start();
            auto& box = *std::get<4>(source_).box;
            (view ? box.viewUpdates : box.updates).Add(std::move(w));
        }
    }

    // Keeps *out equal to a computation.
    struct FollowCalc final : detail::CalcWatchBase {
        FollowCalc(Calc<T> c, any* o) : calc(std::move(c)), out(o) {}
        void Evaluate() override { *out = any(calc()); }
        void Changed() override {}
        Calc<T> calc;
        any* out;
    };
    // A calc with update functions this binding installed. A copy binds the
    // same calc and starts without any.
    struct FollowedCalc {
        struct Box {
            Calc<T> calc;
            CalcWatchSet updates;
            CalcWatchSet viewUpdates;
        };
        explicit FollowedCalc(Calc<T> c) : box(std::make_unique<Box>(Box{std::move(c), {}, {}})) {}
        FollowedCalc(const FollowedCalc& o) : FollowedCalc(o.box->calc) {}
        FollowedCalc& operator=(const FollowedCalc& o) {
            if (box) {
                box->calc = o.box->calc;
            } else {
                box = std::make_unique<Box>(Box{o.box->calc, {}, {}});
            }
            return *this;
        }
        FollowedCalc(FollowedCalc&&) noexcept = default;
        FollowedCalc& operator=(FollowedCalc&&) noexcept = default;
        std::unique_ptr<Box> box;
    };

    // Both lists, or the one named.
    void ClearCalcUpdates() {
        if (auto* f = std::get_if<4>(&source_); f && f->box) {
            f->box->updates.Clear();
            f->box->viewUpdates.Clear();
        }
    }
    void ClearCalcUpdates(bool view) {
        if (auto* f = std::get_if<4>(&source_); f && f->box) (view ? f->box->viewUpdates : f->box->updates).Clear();
    }
    const Calc<T>* CalcOf() const {
        if (auto* c = std::get_if<2>(&source_)) return c;
        if (auto* f = std::get_if<4>(&source_); f && f->box) return &f->box->calc;
        return nullptr;
    }
    const std::shared_ptr<detail::StateCore<T>>* FollowedCore() const {
        if (auto* s = std::get_if<1>(&source_)) return &s->Core();
        if (auto* d = std::get_if<3>(&source_)) return &d->Core();
        return nullptr;
    }

    // Each alternative is at most three words: a binding is four.
    std::variant<detail::ConstantValue<T>, State<T>, Calc<T>, Derived<T>, FollowedCalc> source_;
};

}  // namespace hui
