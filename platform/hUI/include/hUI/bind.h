#pragma once
// hui::Bind<T>: what a view property is bound to: a constant, a State<T>
// (two-way: a control writes through it with notification) or a value
// computed by hui::calc, which recomputes when a state it read changes. The
// states a computation reads are tracked while it runs; callers never list them.
#include <functional>
#include <memory>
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
    Subscription(Subscription&& o) noexcept : entries_(std::move(o.entries_)), keep_(std::move(o.keep_)) {
        o.entries_.clear();
        o.keep_.clear();
    }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            entries_ = std::move(o.entries_);
            keep_ = std::move(o.keep_);
            o.entries_.clear();
            o.keep_.clear();
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Add(const std::shared_ptr<detail::StateNode>& node, std::function<void()> fn) {
        entries_.emplace_back(node, node->AddWatcher(std::move(fn)));
    }
    // Keeps an object (a computed-value watch) alive as long as this.
    void Keep(std::shared_ptr<void> object) { keep_.push_back(std::move(object)); }
    void Reset() {
        for (auto& [weak, token] : entries_)
            if (auto n = weak.lock()) n->RemoveWatcher(token);
        entries_.clear();
        keep_.clear();
    }
    bool Empty() const { return entries_.empty() && keep_.empty(); }

private:
    std::vector<std::pair<std::weak_ptr<detail::StateNode>, std::uint64_t>> entries_;
    std::vector<std::shared_ptr<void>> keep_;
};

template <class R>
class Calc {
public:
    explicit Calc(std::function<R()> fn) : fn_(std::make_shared<std::function<R()>>(std::move(fn))) {}
    R operator()() const { return (*fn_)(); }

private:
    std::shared_ptr<std::function<R()>> fn_;
};

template <class F>
auto calc(F&& fn) {
    using R = std::decay_t<std::invoke_result_t<F&>>;
    return Calc<R>(std::function<R()>(std::forward<F>(fn)));
}

namespace detail {

// Follows a computation: evaluates it under a tracker and watches what it
// read; on a change, re-evaluates (its reads may differ) and calls back.
class CalcWatch : public std::enable_shared_from_this<CalcWatch> {
public:
    CalcWatch(std::function<void()> evaluate, std::function<void()> changed)
        : evaluate_(std::move(evaluate)), changed_(std::move(changed)) {}
    void Start() { Track(); }

private:
    void Track() {
        std::vector<std::shared_ptr<StateNode>> reads;
        {
            ReadTracker tracker;
            evaluate_();
            reads = tracker.Reads();
        }
        subscription_.Reset();
        std::weak_ptr<CalcWatch> weak = weak_from_this();
        for (auto& node : reads) {
            subscription_.Add(node, [weak] {
                if (auto self = weak.lock()) {
                    self->Track();
                    if (self->changed_) self->changed_();
                }
            });
        }
    }
    std::function<void()> evaluate_;
    std::function<void()> changed_;
    Subscription subscription_;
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

template <class T>
class Bind {
public:
    Bind() : source_(T{}) {}
    Bind(const T& value) : source_(value) {}
    Bind(T&& value) : source_(std::move(value)) {}
    template <class U>
        requires(!std::is_same_v<std::decay_t<U>, T> && !std::is_same_v<std::decay_t<U>, Bind> &&
                 !std::is_same_v<std::decay_t<U>, State<T>> && std::is_constructible_v<T, U &&>)
    Bind(U&& value) : source_(T(std::forward<U>(value))) {}
    Bind(const State<T>& state) : source_(state) {}
    template <class R>
        requires std::is_convertible_v<R, T>
    Bind(const Calc<R>& c) : source_(Calc<T>([c] { return T(c()); })) {}

    Bind(const Bind& o) : source_(o.source_) {}
    Bind& operator=(const Bind& o) {
        if (this != &o) {
            calcUpdates_.Clear();
            source_ = o.source_;
        }
        return *this;
    }
    Bind(Bind&&) = default;
    Bind& operator=(Bind&& o) noexcept {
        calcUpdates_.Clear();
        source_ = std::move(o.source_);
        return *this;
    }

    T Get() const {
        switch (source_.index()) {
            case 0: return std::get<0>(source_);
            case 1: return std::get<1>(source_).Get();
            default: return std::get<2>(source_)();
        }
    }

    bool IsConstant() const { return source_.index() == 0; }
    bool IsState() const { return source_.index() == 1; }
    bool IsComputed() const { return source_.index() == 2; }
    const State<T>* GetState() const { return std::get_if<1>(&source_); }

    // Writes a value through the binding: a state is set with notification, a
    // constant is replaced; a computed value cannot be written (false).
    bool Write(const T& v) {
        switch (source_.index()) {
            case 0: std::get<0>(source_) = v; return true;
            case 1: std::get<1>(source_).Set(v); return true;
            default: return false;
        }
    }

    // Calls fn whenever the bound value may have changed.
    Subscription Watch(std::function<void()> fn) const {
        Subscription sub;
        if (auto* s = GetState()) {
            sub.Add(s->Core(), std::move(fn));
        } else if (IsComputed()) {
            auto c = std::get<2>(source_);
            auto watch = std::make_shared<detail::CalcWatch>([c] { (void)c(); }, std::move(fn));
            watch->Start();
            sub.Keep(std::move(watch));
        }
        return sub;
    }

    // Update functions on the bound value, owned by this Bind: on a state they
    // are the state's own (per handle); on a computed value they run when the
    // computed value changes; on a constant they never run.
    template <class F>
    void SetUpdate(F&& fn) {
        if (auto* s = std::get_if<1>(&source_)) {
            s->SetUpdate(std::forward<F>(fn));
            return;
        }
        if constexpr (std::is_same_v<std::decay_t<F>, std::nullptr_t>) {
            calcUpdates_.Clear();
        } else {
            std::function<void(const T&)> f;
            if constexpr (std::is_invocable_v<F, const T&>) {
                f = std::forward<F>(fn);
            } else {
                std::function<void()> g(std::forward<F>(fn));
                if (g) f = [g](const T&) { g(); };
            }
            if (!f) {
                calcUpdates_.Clear();
                return;
            }
            if (!IsComputed()) return;
            auto c = std::get<2>(source_);
            auto last = std::make_shared<T>(c());
            auto w = std::make_shared<detail::CalcWatch>([c] { (void)c(); }, [c, last, f] {
                T now = c();
                if (detail::ValuesEqual(now, *last)) return;
                *last = now;
                f(now);
            });
            w->Start();
            calcUpdates_.Add(std::move(w));
        }
    }

private:
    std::variant<T, State<T>, Calc<T>> source_;
    CalcWatchSet calcUpdates_;
};

}  // namespace hui
