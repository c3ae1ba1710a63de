#pragma once
// View descriptions: value types configured by chained setters. A view is a
// description only; mounting it (hUI/mount.h) makes a live node tree that
// follows the bindings. Copies of a view are independent (copy on write).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/props.h>
#include <hUI/state.h>
#include <hUI/tree_memory.h>
#include <vekbase/check.h>

namespace Layout {
// Insets in the toolkit's field order; View::padding(a, b, c, d) takes them in
// the same order.
struct EdgeInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};
std::ostream& operator<<(std::ostream& os, const EdgeInsets& e);
// One edge of an inset, for setting it alone.
enum class EdgeSet : int { Left, Top, Right, Bottom };

// The host's codes for placing children (alignItems, alignSelf, alignment)
// and for spreading them along a stack (justifyContent). The host does not
// spell out every value; they are named after their use in the pages.
enum class Alignment : int {
    centred = 1,   // a row's icon, texts and control on one centre line
    leading = 2,   // a column of texts, each from its leading edge
    trailing = 3,  // a dialog's button row, at its trailing edge
};
enum class JustifyContent : int {
    end = 1,           // a footer's buttons, pushed to the end
    spaceBetween = 2,  // a row's texts at one end, its control at the other
    centred = 3,       // an empty list's message, in the middle
    centredBoth = 4,   // a media cover's play button, in its middle both ways
};
}  // namespace Layout

namespace hui {

class View;
class CustomViewBase;
class Dropdown;
class TreeArena;

// What a popover's content builder is handed when the popover opens: the way
// to close that popover. Copy the function out; the context itself lives only
// while the builder runs.
class PopupContext {
public:
    PopupContext() = default;
    explicit PopupContext(std::function<void()> close) : close_(std::move(close)) {}
    bool HasCloseFunc() const { return static_cast<bool>(close_); }
    const std::function<void()>& GetCloseFunc() const { return close_; }
    // Closes the popover; nothing once it is closed.
    void Close() const {
        if (close_) close_();
    }

private:
    std::function<void()> close_;
};

// Builds a popover's content; an empty pointer shows nothing.
using PopupContentBuilder = std::function<std::shared_ptr<View>(PopupContext&)>;

// percentWidth and percentHeight are fractions of the parent: kFullWidth (1)
// is its whole width, 0.5 half of it; never 100.
inline constexpr float kFullWidth = 1.f;
// A maximum width or height, in points, that does not limit.
inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

namespace detail {
// The fraction in 0..1; a value outside it (100 meant as "full", say, or NaN)
// is clamped into it, with a warning log line naming the property.
float ClampFraction(std::string_view prop, float value);
// A constant is clamped once; a bound value each time it is read.
inline Bind<float> FractionOfParent(std::string_view prop, Bind<float> fraction) {
    if (fraction.IsConstant()) return ClampFraction(prop, fraction.Get());
    return calc([prop, fraction] { return ClampFraction(prop, fraction.Get()); });
}
}  // namespace detail

// Toolkit enumerations. Their numeric values are the host's and are passed
// through unchanged; values the host does not spell out are named after
// their use.
enum PopoverTriggerMode : int {
    popoverTipOff = 0,  // the control's popover does not open as its tip
    popoverTipOn = 2,   // the control's popover opens as its tip (why it cannot act)
};
enum TelemetryModule : int {
    settingsWindowModule = 4,  // the settings window
    meetingWindowModule = 6,   // the meeting window: in-meeting settings, host tools
};
enum AccessibilityIntent : int {
    intentDefault = 0,     // no intent of its own: the lower-third rows' images
    intentText = 1,        // a text read as it stands
    intentScrollArea = 2,  // a scroll view read as one region
};
// The role assistive technology announces in place of the view's own.
enum AccessibilityCustomRole : int {
    customRoleNone = 0,      // no role: the meeting-information fields and their copy button
    customRoleAction = 1,    // a pressable text or box of a dialog (leave, marketing, encryption)
    customRoleProgress = 2,  // the upload row with its progress
    customRolePicker = 3,    // the lower-third swap button, the voicemail drop-down
    customRoleLink = 30,     // a store badge, the recordings' manage link
};
// How assistive technology meets a view's children.
enum AccessibilityChildrenPolicy : int {
    childrenAsOneElement = 2,  // read out as one element: statistics rows, setting rows
    childrenAsTextBlock = 3,   // the version dialog's lines, the auto-reply row
};
// The side of its anchor a popover opens on.
enum PopoverDirection : int {
    popoverBelow = 3,        // under the anchor: the assistant panels' menus
    popoverFeatureTip = 10,  // the voice translation's "new" tip beside its title
};

namespace detail {

// A computed binding (a calc or a Derived) as stored on a view: the one
// kind of property that needs a shared object of its own.
class PropBinding {
public:
    virtual ~PropBinding() = default;
    virtual any Get() const = 0;
    virtual Subscription Watch(std::function<void()> fn) const = 0;
    // Writes the value into *out now and whenever it changes, while sub lives.
    virtual void FollowInto(Subscription& sub, any* out) const = 0;
};

template <class T>
class BindProp final : public PropBinding {
public:
    explicit BindProp(Bind<T> b) : bind_(std::move(b)) {}
    any Get() const override { return bind_.GetAny(); }
    Subscription Watch(std::function<void()> fn) const override { return bind_.Watch(std::move(fn)); }
    void FollowInto(Subscription& sub, any* out) const override { bind_.FollowInto(sub, out); }

private:
    Bind<T> bind_;
};

// A constant as a toolkit value: a text the table of lasting texts keeps
// (LastingText, hUI/bind.h) by address, anything else as a copy.
template <class T>
any ConstantAny(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (const std::string* kept = LastingText(value)) return any::Lasting(kept);
    }
    return any(value);
}

// What one property of a view is bound to. A constant is held as a value
// (inline when small, by address when a lasting text, else shared), a plain
// state as a handle on its core; only a computed value has an object. Three
// words: a constant is an any in place (whose first word, its table, is never
// odd), a bound value its table with the low bit set and the source after it.
class PropValue {
public:
    PropValue() noexcept { ::new (static_cast<void*>(storage_)) any(); }
    template <class T>
    static PropValue Of(Bind<T> b) {
        PropValue p;
        if (b.IsConstant()) {
            p.constant() = b.GetAny();  // a kept text by address, without a copy
        } else if (const State<T>* s = b.GetState()) {
            p.SetSource(s->Core(), &kStateOps<T>);
        } else {
            p.SetSource(std::make_shared<BindProp<T>>(std::move(b)), &kComputedOps);
        }
        return p;
    }
    PropValue(const PropValue& o) {
        if (!o.IsConstant()) {
            ::new (static_cast<void*>(storage_)) Bound{o.bound().ops, o.bound().source};
        } else {
            ::new (static_cast<void*>(storage_)) any(o.constant());
        }
    }
    PropValue(PropValue&& o) noexcept { MoveFrom(o); }
    PropValue& operator=(const PropValue& o) {
        if (this != &o) {
            PropValue copy(o);
            *this = std::move(copy);
        }
        return *this;
    }
    PropValue& operator=(PropValue&& o) noexcept {
        if (this != &o) {
            Destroy();
            MoveFrom(o);
        }
        return *this;
    }
    ~PropValue() { Destroy(); }

    bool IsConstant() const { return (Word() & 1) == 0; }
    bool IsState() const {
        const Ops* o = ops();
        return o && o->state;
    }
    // The constant itself, read in place; null for a bound value.
    const any* ConstantIf() const { return IsConstant() ? &constant() : nullptr; }
    any Get() const {
        const Ops* o = ops();
        return o ? o->get(bound().source) : constant();
    }
    Subscription Watch(std::function<void()> fn) const {
        const Ops* o = ops();
        return o ? o->watch(bound().source, std::move(fn)) : Subscription();
    }
    // Writes the value into *out now and whenever it changes, while sub lives.
    void FollowInto(Subscription& sub, any* out) const {
        if (const Ops* o = ops()) {
            o->follow(bound().source, sub, out);
        } else {
            *out = constant();
        }
    }
    // A control's write: sets a state with notification; false for a value
    // of another type, a constant or a computed value.
    bool Write(const any& value) const {
        const Ops* o = ops();
        return o && o->write && o->write(bound().source, value);
    }

private:
    using Source = std::shared_ptr<void>;
    struct Ops {
        bool state;
        any (*get)(const Source&);
        Subscription (*watch)(const Source&, std::function<void()>);
        void (*follow)(const Source&, Subscription&, any*);
        bool (*write)(const Source&, const any&);
    };
    struct Bound {
        std::uintptr_t ops;  // the Ops' address plus one
        Source source;
    };
    static_assert(sizeof(any) == sizeof(Bound) && alignof(any) == alignof(Bound), "a constant and a source share the storage");

    template <class T>
    static std::shared_ptr<StateNode> NodeOf(const Source& s) {
        return std::shared_ptr<StateNode>(s, static_cast<StateCore<T>*>(s.get()));
    }
    template <class T>
    static any StateGet(const Source& s) {
        auto* core = static_cast<StateCore<T>*>(s.get());
        if (ReadTracker::Active()) ReadTracker::Record(NodeOf<T>(s));
        return core->AsAny();
    }
    template <class T>
    static Subscription StateWatch(const Source& s, std::function<void()> fn) {
        Subscription sub;
        sub.Add(NodeOf<T>(s), std::move(fn));
        return sub;
    }
    template <class T>
    static void StateFollow(const Source& s, Subscription& sub, any* out) {
        auto* core = static_cast<StateCore<T>*>(s.get());
        *out = core->AsAny();
        sub.Add(NodeOf<T>(s), [out, core] { *out = core->AsAny(); });
    }
    template <class T>
    static bool StateWrite(const Source& s, const any& value) {
        const T* v = value.get_if<T>();
        HUI_DCHECK(v, "property written with a value of another type");
        if (!v) return false;
        const Source keep = s;  // the set may drop the description that holds s
        static_cast<StateCore<T>*>(keep.get())->Assign(*v, true);
        return true;
    }
    static const PropBinding& Computed(const Source& s) { return *static_cast<const PropBinding*>(s.get()); }
    static any ComputedGet(const Source& s) { return Computed(s).Get(); }
    static Subscription ComputedWatch(const Source& s, std::function<void()> fn) {
        return Computed(s).Watch(std::move(fn));
    }
    static void ComputedFollow(const Source& s, Subscription& sub, any* out) { Computed(s).FollowInto(sub, out); }

    template <class T>
    static constexpr Ops kStateOps{true, &StateGet<T>, &StateWatch<T>, &StateFollow<T>, &StateWrite<T>};
    static constexpr Ops kComputedOps{false, &ComputedGet, &ComputedWatch, &ComputedFollow, nullptr};

    // The first word: an any's table (even, null when empty) or a bound
    // value's tagged table. Read as bytes, whichever of the two lives here.
    std::uintptr_t Word() const {
        static_assert(std::is_standard_layout_v<any> && offsetof(any, ops_) == 0, "an any starts with its table");
        std::uintptr_t w;
        std::memcpy(&w, storage_, sizeof w);
        return w;
    }
    const Ops* ops() const {
        const std::uintptr_t w = Word();
        return (w & 1) ? reinterpret_cast<const Ops*>(w - 1) : nullptr;
    }
    template <class P>
    void SetSource(std::shared_ptr<P> source, const Ops* ops) {
        Destroy();
        ::new (static_cast<void*>(storage_)) Bound{reinterpret_cast<std::uintptr_t>(ops) + 1, Source(std::move(source))};
    }
    // Leaves o an empty constant.
    void MoveFrom(PropValue& o) noexcept {
        if (o.IsConstant()) {
            ::new (static_cast<void*>(storage_)) any(std::move(o.constant()));
        } else {
            ::new (static_cast<void*>(storage_)) Bound{o.bound().ops, std::move(o.bound().source)};
            o.bound().~Bound();
            ::new (static_cast<void*>(o.storage_)) any();
        }
    }
    void Destroy() {
        if (IsConstant()) {
            constant().~any();
        } else {
            bound().~Bound();
        }
    }
    any& constant() { return *std::launder(reinterpret_cast<any*>(storage_)); }
    const any& constant() const { return *std::launder(reinterpret_cast<const any*>(storage_)); }
    Bound& bound() { return *std::launder(reinterpret_cast<Bound*>(storage_)); }
    const Bound& bound() const { return *std::launder(reinterpret_cast<const Bound*>(storage_)); }

    alignas(any) unsigned char storage_[sizeof(any)];
};

template <class T>
PropValue MakeProp(Bind<T> b) {
    return PropValue::Of<T>(std::move(b));
}

// A block for what a description holds outside itself (a SmallVec's
// elements once they outgrow it, its rare members): from the arena of the
// tree being mounted, else from the heap. The block remembers where it came
// from, and its being live keeps that arena, so its owner needs no pointer
// to it. Just before the block are the counts of the vector whose elements
// it holds.
struct SpillCounts {
    std::uint32_t size = 0;
    std::uint32_t capacity = 0;
};
void* SpillAllocate(std::size_t bytes, ArenaUse use = ArenaUse::spill);
void SpillRelease(void* p, std::size_t bytes, ArenaUse use = ArenaUse::spill);
// Whether the block came from the arena of the tree being mounted.
bool SpillFromCurrentArena(const void* block);
inline SpillCounts& CountsOfSpill(void* block) {
    return *std::launder(reinterpret_cast<SpillCounts*>(static_cast<unsigned char*>(block) - sizeof(SpillCounts)));
}

template <std::size_t Bytes, std::size_t Align>
struct InlineBytes {
    alignas(Align) unsigned char bytes[Bytes];
};
template <std::size_t Align>
struct InlineBytes<0, Align> {};
// No inline elements ask nothing of T, which may still be incomplete.
template <class T, std::size_t N>
struct InlineFor {
    using type = InlineBytes<N * sizeof(T), alignof(T)>;
};
template <class T>
struct InlineFor<T, 0> {
    using type = InlineBytes<0, 1>;
};
struct NoCounts {};

// A vector that keeps its first N elements inside its owner and more in one
// block, which starts at First elements and then doubles; with a Step, it
// grows by that many while that is more than half of it (4, 8, 12, 18, ...),
// so short lists waste little. Without inline elements it costs its owner
// one word: the counts are the block's (none without a block).
template <class T, std::size_t N, std::size_t First = (N ? 2 * N : 1), std::size_t Step = 0>
class SmallVec {
    static_assert(First > N, "the first block holds more than the inline elements");

public:
    SmallVec() = default;
    SmallVec(const SmallVec& o) {
        Reserve(o.size());
        for (const T& x : o) push_back(x);
    }
    SmallVec& operator=(const SmallVec& o) {
        if (this != &o) {
            clear();
            Reserve(o.size());
            for (const T& x : o) push_back(x);
        }
        return *this;
    }
    ~SmallVec() { clear(); }

    T* begin() { return data(); }
    T* end() { return data() + size(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size(); }
    std::size_t size() const {
        if constexpr (N == 0) {
            return heap_ ? CountsOfSpill(heap_).size : 0;
        } else {
            return counts_.size;
        }
    }
    bool empty() const { return size() == 0; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T& back() { return data()[size() - 1]; }

    void push_back(T v) { insert(size(), std::move(v)); }
    void reserve(std::size_t capacity) { Reserve(capacity); }
    template <class It>
    void assign(It first, It last) {
        clear();
        Reserve(static_cast<std::size_t>(std::distance(first, last)));
        for (; first != last; ++first) push_back(T(*first));
    }
    // Inserts v before element pos (0..size()).
    void insert(std::size_t pos, T v) {
        std::size_t n = size();
        if (n == Capacity()) Reserve(heap_ ? Grown(Capacity()) : First);
        T* d = data();
        if (pos == n) {
            ::new (static_cast<void*>(d + n)) T(std::move(v));
        } else {
            ::new (static_cast<void*>(d + n)) T(std::move(d[n - 1]));
            std::move_backward(d + pos, d + n - 1, d + n);
            d[pos] = std::move(v);
        }
        Counts().size = static_cast<std::uint32_t>(n + 1);
    }
    // Gives back the room beyond the elements once they are complete, when
    // the block is the mounting tree's: a block of the heap stays, as moving
    // it into a tree would keep that tree's memory while the owner lives.
    void ShrinkToFit() {
        static_assert(N == 0, "only a vector without inline elements shrinks");
        if (!heap_) return;
        const std::size_t n = size();
        const std::size_t capacity = Capacity();
        if (n == capacity || n == 0 || !SpillFromCurrentArena(heap_)) return;
        T* moved = static_cast<T*>(SpillAllocate(n * sizeof(T)));
        for (std::size_t i = 0; i < n; ++i) {
            ::new (static_cast<void*>(moved + i)) T(std::move(heap_[i]));
            heap_[i].~T();
        }
        SpillRelease(heap_, capacity * sizeof(T));
        heap_ = moved;
        Counts() = {static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(n)};
    }
    void clear() {
        T* d = data();
        const std::size_t n = size();
        for (std::size_t i = 0; i < n; ++i) d[i].~T();
        if (heap_) {
            SpillRelease(heap_, Capacity() * sizeof(T));
            heap_ = nullptr;
        }
        if constexpr (N != 0) counts_ = {};
    }

private:
    T* Inline() {
        if constexpr (N == 0) {
            return nullptr;
        } else {
            return std::launder(reinterpret_cast<T*>(inline_.bytes));
        }
    }
    const T* Inline() const {
        if constexpr (N == 0) {
            return nullptr;
        } else {
            return std::launder(reinterpret_cast<const T*>(inline_.bytes));
        }
    }
    static std::size_t Grown(std::size_t capacity) {
        if constexpr (Step == 0) {
            return 2 * capacity;
        } else {
            return capacity + std::max(Step, capacity / 2);
        }
    }
    // The counts in use; without inline elements, only once there is a block.
    SpillCounts& Counts() {
        if constexpr (N == 0) {
            return CountsOfSpill(heap_);
        } else {
            return counts_;
        }
    }
    T* data() { return heap_ ? heap_ : Inline(); }
    const T* data() const { return heap_ ? heap_ : Inline(); }
    std::size_t Capacity() const {
        if (!heap_) return N;
        if constexpr (N == 0) {
            return CountsOfSpill(heap_).capacity;
        } else {
            return counts_.capacity;
        }
    }
    void Reserve(std::size_t capacity) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "blocks are aligned for max_align_t only");
        const std::size_t oldCapacity = Capacity();
        if (capacity <= oldCapacity) return;
        const std::size_t n = size();
        T* moved = static_cast<T*>(SpillAllocate(capacity * sizeof(T)));
        T* d = data();
        for (std::size_t i = 0; i < n; ++i) {
            ::new (static_cast<void*>(moved + i)) T(std::move(d[i]));
            d[i].~T();
        }
        if (heap_) SpillRelease(heap_, oldCapacity * sizeof(T));
        heap_ = moved;
        Counts() = {static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(capacity)};
    }

    T* heap_ = nullptr;  // in use once the elements outgrow the inline ones
    [[no_unique_address]] std::conditional_t<N == 0, NoCounts, SpillCounts> counts_;
    [[no_unique_address]] typename InlineFor<T, N>::type inline_;
};

// The rows of one mounted loop, kept by the typed side of the loop.
class LoopRows {
public:
    static constexpr std::size_t kNew = static_cast<std::size_t>(-1);
    virtual ~LoopRows() = default;
    // Reads the list and matches it with the rows shown: from[i] is the index
    // of the shown row that element i takes over, or kNew. Rows not taken go.
    virtual void Match(std::vector<std::size_t>& from) = 0;
    // The view of the new row for element i of the list last matched.
    virtual View Build(std::size_t i) = 0;
    // Hands the kept rows their element and position; called once the tree
    // shows the new order.
    virtual void Commit() = 0;
};

// A type-erased list binding for loops.
class ListBinding {
public:
    virtual ~ListBinding() = default;
    virtual Subscription Watch(std::function<void()> fn) const = 0;
    virtual std::unique_ptr<LoopRows> Start() const = 0;
};

// A handler as stored on a view: a callable taking the event's payload. It is
// kept inside the description when small (a lambda around a std::function, or
// a few pointers), so setting one allocates nothing more.
class Handler {
    static constexpr std::size_t kInline = 48;
    template <class D>
    static constexpr bool kFitsInline =
        sizeof(D) <= kInline && alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;

public:
    Handler() = default;
    Handler(std::nullptr_t) {}
    template <class F, class D = std::decay_t<F>>
        requires(!std::is_same_v<D, Handler> && !std::is_same_v<D, std::nullptr_t> &&
                 std::is_invocable_v<D&, const any&>)
    Handler(F&& f) {
        if constexpr (std::is_constructible_v<bool, const D&>) {
            if (!static_cast<bool>(f)) return;
        }
        if constexpr (kFitsInline<D>) {
            ::new (static_cast<void*>(buf_)) D(std::forward<F>(f));
            ops_ = &kInlineOps<D>;
        } else {
            ::new (static_cast<void*>(buf_)) D*(new D(std::forward<F>(f)));
            ops_ = &kHeapOps<D>;
        }
    }
    Handler(const Handler& o) : ops_(o.ops_) {
        if (ops_) ops_->copy(buf_, o.buf_);
    }
    Handler(Handler&& o) noexcept : ops_(o.ops_) {
        if (ops_) ops_->move(buf_, o.buf_);
        o.ops_ = nullptr;
    }
    Handler& operator=(const Handler& o) {
        if (this != &o) {
            Handler copy(o);
            *this = std::move(copy);
        }
        return *this;
    }
    Handler& operator=(Handler&& o) noexcept {
        if (this != &o) {
            reset();
            ops_ = o.ops_;
            if (ops_) ops_->move(buf_, o.buf_);
            o.ops_ = nullptr;
        }
        return *this;
    }
    ~Handler() { reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    void operator()(const any& payload) const {
        if (ops_) ops_->call(buf_, payload);
    }

private:
    struct Ops {
        void (*call)(void*, const any&);
        void (*copy)(void*, const void*);
        void (*move)(void*, void*);  // leaves the source destroyed
        void (*destroy)(void*);
    };
    template <class D>
    static D& InlineAt(void* p) {
        return *std::launder(static_cast<D*>(p));
    }
    template <class D>
    static D*& HeapAt(void* p) {
        return *std::launder(static_cast<D**>(p));
    }
    template <class D>
    static void InlineCall(void* p, const any& a) {
        InlineAt<D>(p)(a);
    }
    template <class D>
    static void InlineCopy(void* to, const void* from) {
        ::new (to) D(InlineAt<D>(const_cast<void*>(from)));
    }
    template <class D>
    static void InlineMove(void* to, void* from) {
        ::new (to) D(std::move(InlineAt<D>(from)));
        InlineAt<D>(from).~D();
    }
    template <class D>
    static void InlineDestroy(void* p) {
        InlineAt<D>(p).~D();
    }
    template <class D>
    static void HeapCall(void* p, const any& a) {
        (*HeapAt<D>(p))(a);
    }
    template <class D>
    static void HeapCopy(void* to, const void* from) {
        ::new (to) D*(new D(*HeapAt<D>(const_cast<void*>(from))));
    }
    template <class D>
    static void HeapMove(void* to, void* from) {
        ::new (to) D*(HeapAt<D>(from));
    }
    template <class D>
    static void HeapDestroy(void* p) {
        delete HeapAt<D>(p);
    }
    template <class D>
    static constexpr Ops kInlineOps{&InlineCall<D>, &InlineCopy<D>, &InlineMove<D>, &InlineDestroy<D>};
    template <class D>
    static constexpr Ops kHeapOps{&HeapCall<D>, &HeapCopy<D>, &HeapMove<D>, &HeapDestroy<D>};
    void reset() {
        if (ops_) ops_->destroy(buf_);
        ops_ = nullptr;
    }

    const Ops* ops_ = nullptr;
    alignas(std::max_align_t) mutable unsigned char buf_[kInline];
};

struct PropEntry {
    const PropKey* key;
    PropValue value;
};
static_assert(sizeof(PropEntry) == 4 * sizeof(void*), "a property is four words");
struct HandlerEntry {
    std::string_view event;  // an event key's name or an interned name
    Handler handler;
};

// The members few descriptions use (ViewDescRare, below View), in one block
// made when first set and copied with its description. A custom view's
// prototype alone, or a conditional's selector and branches alone (what
// nearly every side block holds), take a block of their own size.
struct ViewDescRare;
struct BranchRare;
struct CustomRare {
    std::shared_ptr<const CustomViewBase> custom;
};
class RareBlock {
public:
    RareBlock() = default;
    RareBlock(const RareBlock& o) : bits_(o.bits_ ? CopyOf(o.bits_) : 0) {}
    RareBlock& operator=(const RareBlock&) = delete;
    ~RareBlock() {
        if (bits_) Release(bits_);
    }
    // The whole side block, or null (none, or a prototype alone).
    const ViewDescRare* get() const { return IsFull() ? reinterpret_cast<const ViewDescRare*>(bits_) : nullptr; }
    bool Has() const { return bits_ != 0; }
    ViewDescRare& Mut() { return IsFull() ? *reinterpret_cast<ViewDescRare*>(bits_) : Widen(); }
    // The custom view's prototype; null when none was set.
    const std::shared_ptr<const CustomViewBase>* Custom() const;
    void SetCustom(std::shared_ptr<const CustomViewBase> prototype);
    // The selector and branches; null when none were set.
    const BranchRare* Branching() const;
    BranchRare& MutBranching();

private:
    // The low bits: what the block is.
    static constexpr std::uintptr_t kAlone = 1;      // a CustomRare
    static constexpr std::uintptr_t kBranching = 2;  // a BranchRare
    static constexpr std::uintptr_t kTags = 3;
    bool IsFull() const { return bits_ && !(bits_ & kTags); }
    static std::uintptr_t CopyOf(std::uintptr_t bits);
    static void Release(std::uintptr_t bits);
    ViewDescRare& Widen();

    std::uintptr_t bits_ = 0;
};

// A view's description. It is shared by the copies of the view and by the
// nodes mounted from it. Its properties and handlers are in one block each
// (from the arena of the tree being mounted, like most descriptions): most
// descriptions have none, and those that have some have from two to ten;
// children likewise. What few use is in the side block.
struct ViewDesc {
    const std::string* kind = nullptr;  // interned (InternKind)
    SmallVec<PropEntry, 0, 4, 4> props;  // by key name, in ascending order
    SmallVec<HandlerEntry, 0> handlers;
    SmallVec<View, 0, 2> children;

    // Null when none of the rare members but a custom view's prototype was set.
    const ViewDescRare* Rare() const { return rare_.get(); }
    ViewDescRare& MutRare() { return rare_.Mut(); }
    // Whether it has a side block (a prototype alone included).
    bool HasRare() const { return rare_.Has(); }
    // The custom view's prototype; null when none was set.
    const std::shared_ptr<const CustomViewBase>* Custom() const { return rare_.Custom(); }
    // A conditional's selector and branches; null when none were set.
    const BranchRare* Branching() const { return rare_.Branching(); }
    BranchRare& MutBranching() { return rare_.MutBranching(); }

private:
    friend void SetCustom(ViewDesc& desc, std::shared_ptr<const CustomViewBase> prototype);
    RareBlock rare_;
};
static_assert(sizeof(ViewDesc) == 5 * sizeof(void*), "a description is five words");

// A view kind kept for the life of the process.
const std::string& InternKind(std::string_view kind);

// A new description, or a copy of one: from the arena of the tree being
// mounted when a view is described while a tree mounts (a custom view's
// Build, a loop's row, a popover's content), else from the heap.
std::shared_ptr<ViewDesc> NewDesc();
std::shared_ptr<ViewDesc> NewDesc(const ViewDesc& copy);

inline std::size_t PropPlace(const ViewDesc& desc, std::string_view name) {
    std::size_t lo = 0;
    std::size_t hi = desc.props.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (desc.props[mid].key->Name() < name) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}
inline const PropValue* FindProp(const ViewDesc& desc, std::string_view name) {
    const std::size_t i = PropPlace(desc, name);
    return i < desc.props.size() && desc.props[i].key->Name() == name ? &desc.props[i].value : nullptr;
}
inline const PropValue* FindProp(const ViewDesc& desc, const PropKey& key) { return FindProp(desc, key.Name()); }

inline void SetProp(ViewDesc& desc, const PropKey& key, PropValue value) {
    const std::size_t i = PropPlace(desc, key.Name());
    if (i < desc.props.size() && desc.props[i].key->Name() == key.Name()) {
        desc.props[i].key = &key;
        desc.props[i].value = std::move(value);
    } else {
        desc.props.insert(i, PropEntry{&key, std::move(value)});
    }
}

inline const Handler* FindHandler(const ViewDesc& desc, std::string_view event) {
    for (const HandlerEntry& e : desc.handlers)
        if (e.event == event) return &e.handler;
    return nullptr;
}
inline void SetHandler(ViewDesc& desc, std::string_view event, Handler handler) {
    for (HandlerEntry& e : desc.handlers) {
        if (e.event == event) {
            e.handler = std::move(handler);
            return;
        }
    }
    desc.handlers.push_back(HandlerEntry{event, std::move(handler)});
}

const View* FindBranch(const ViewDesc& desc, int value);
void SetBranch(ViewDesc& desc, int value, View view);
// The prototype a custom view's description keeps.
void SetCustom(ViewDesc& desc, std::shared_ptr<const CustomViewBase> prototype);

}  // namespace detail

// The part of every view that holds its description.
class ViewCore {
public:
    const detail::ViewDesc& Desc() const { return *d_; }
    const std::string& Kind() const { return *d_->kind; }
    // For the toolkit: the description, shared with the nodes mounted from it.
    const std::shared_ptr<detail::ViewDesc>& DescPtr() const { return d_; }

protected:
    explicit ViewCore(std::string_view kind) : d_(detail::NewDesc()) {
        d_->kind = &detail::InternKind(kind);
    }
    explicit ViewCore(std::shared_ptr<detail::ViewDesc> desc) : d_(std::move(desc)) {}
    // The one description of every empty view; a setter on one copies it.
    static const std::shared_ptr<detail::ViewDesc>& EmptyDesc();
    detail::ViewDesc& Mut() {
        if (d_.use_count() > 1) d_ = detail::NewDesc(*d_);
        return *d_;
    }
    std::shared_ptr<detail::ViewDesc> d_;
    friend class View;
};

// Chained setters shared by all views; each returns the concrete view type.
template <class D>
class ViewSetters : public ViewCore {
public:
    // Sets a property through its key (hUI/props.h).
    template <class T>
    D& prop(const Prop<T>& key, std::type_identity_t<Bind<T>> value) {
        detail::SetProp(Mut(), key, detail::MakeProp<T>(std::move(value)));
        return self();
    }
    D& on(const EventKey& event, detail::Handler handler) {
        detail::SetHandler(Mut(), event.Name(), std::move(handler));
        return self();
    }

    D& id(const std::string& v) { return prop(props::kId, v); }
    D& testId(const std::string& v) { return prop(props::kTestId, v); }

    D& padding(float all) { return padding(all, all, all, all); }
    D& padding(float a, float b, float c, float d) { return padding(Layout::EdgeInsets{a, b, c, d}); }
    D& padding(const Layout::EdgeInsets& e) { return prop(props::kPadding, e); }
    // Sets one edge and keeps the others of a fixed padding set before.
    D& padding(Layout::EdgeSet edge, float v) {
        Layout::EdgeInsets e;
        if (const auto* p = detail::FindProp(Desc(), props::kPadding)) {
            const any current = p->Get();
            if (const auto* insets = current.get_if<Layout::EdgeInsets>()) e = *insets;
        }
        switch (edge) {
            case Layout::EdgeSet::Left: e.left = v; break;
            case Layout::EdgeSet::Top: e.top = v; break;
            case Layout::EdgeSet::Right: e.right = v; break;
            case Layout::EdgeSet::Bottom: e.bottom = v; break;
        }
        return padding(e);
    }
    // Keeps the view at its ideal size along an axis, whatever room the parent offers.
    D& fixedSize(bool horizontal, bool vertical) {
        prop(props::kFixedWidth, horizontal);
        return prop(props::kFixedHeight, vertical);
    }
    D& margin(const Layout::EdgeInsets& e) { return prop(props::kMargin, e); }

    D& width(Bind<float> v) { return prop(props::kWidth, std::move(v)); }
    D& height(Bind<float> v) { return prop(props::kHeight, std::move(v)); }
    D& size(float w, float h) { return width(w).height(h); }
    // A fraction of the parent's width or height: kFullWidth (1) is all of
    // it. A value outside 0..1 is clamped into it, with a log line.
    D& percentWidth(Bind<float> fraction) {
        return prop(props::kPercentWidth, detail::FractionOfParent(props::kPercentWidth.Name(), std::move(fraction)));
    }
    D& percentHeight(Bind<float> fraction) {
        return prop(props::kPercentHeight, detail::FractionOfParent(props::kPercentHeight.Name(), std::move(fraction)));
    }
    D& maxWidth(Bind<float> v) { return prop(props::kMaxWidth, std::move(v)); }
    D& maxHeight(Bind<float> v) { return prop(props::kMaxHeight, std::move(v)); }
    // At most this fraction of the parent's width (1 is all of it).
    D& percentMaxWidth(Bind<float> v) { return prop(props::kPercentMaxWidth, std::move(v)); }
    D& minWidth(Bind<float> v) { return prop(props::kMinWidth, std::move(v)); }
    D& minHeight(Bind<float> v) { return prop(props::kMinHeight, std::move(v)); }
    D& flexGrow(float v) { return prop(props::kFlexGrow, v); }
    // Who keeps its size when a stack is short of room: the higher, the later it shrinks.
    D& layoutPriority(int v) { return prop(props::kLayoutPriority, v); }

    D& alignItems(Layout::Alignment v) { return prop(props::kAlignItems, static_cast<int>(v)); }
    D& alignSelf(Layout::Alignment v) { return prop(props::kAlignSelf, static_cast<int>(v)); }
    D& justifyContent(Layout::JustifyContent v) { return prop(props::kJustifyContent, static_cast<int>(v)); }
    D& alignment(Layout::Alignment v) { return prop(props::kAlignment, static_cast<int>(v)); }
    D& spacing(float v) { return prop(props::kSpacing, v); }

    D& background(Bind<std::string> token) { return prop(props::kBackground, std::move(token)); }
    D& border(Bind<std::string> token) { return prop(props::kBorder, std::move(token)); }
    D& borderWidth(float v) { return prop(props::kBorderWidth, v); }
    // A border drawn as a gradient through these colours (tokens or #RRGGBB),
    // in order around the view; no colours: the plain border.
    D& borderGradient(std::vector<std::string> colors) {
        return prop(props::kBorderGradient, std::move(colors));
    }
    D& borderRadius(float v) { return prop(props::kBorderRadius, v); }
    D& opacity(Bind<float> v) { return prop(props::kOpacity, std::move(v)); }

    D& visible(Bind<bool> v) { return prop(props::kVisible, std::move(v)); }
    // The dark appearance of this view's subtree (EffectiveDarkMode, indicators.h).
    D& darkMode(Bind<bool> v) { return prop(props::kDarkMode, std::move(v)); }
    D& hidden(Bind<bool> v) { return prop(props::kHidden, std::move(v)); }
    D& enabled(Bind<bool> v) { return prop(props::kEnabled, std::move(v)); }
    // Stays enabled although an ancestor is disabled.
    D& forceEnabled(bool v = true) { return prop(props::kForceEnabled, v); }
    // Two-way: the toolkit writes true while the view has keyboard focus.
    D& focused(Bind<bool> v) { return prop(props::kFocused, std::move(v)); }

    D& onClick(std::function<void()> fn) {
        return on(events::kClick, fn ? detail::Handler([fn = std::move(fn)](const any&) { fn(); }) : detail::Handler());
    }
    // Several click callbacks, run in the order given (empty ones skipped),
    // even when an earlier one replaces or removes this view.
    D& onClick(std::vector<std::function<void()>> fns) {
        std::erase_if(fns, [](const std::function<void()>& fn) { return !fn; });
        if (fns.empty()) return on(events::kClick, detail::Handler());
        return on(events::kClick, detail::Handler([fns = std::move(fns)](const any&) {
            for (const auto& fn : fns) fn();
        }));
    }
    D& onHover(std::function<void(bool)> fn) {
        return on(events::kHover, fn ? detail::Handler([fn = std::move(fn)](const any& a) { fn(a.value_or(false)); }) : detail::Handler());
    }
    D& onFocus(std::function<void(bool)> fn) {
        return on(events::kFocus, fn ? detail::Handler([fn = std::move(fn)](const any& a) { fn(a.value_or(false)); }) : detail::Handler());
    }
    D& onAppear(std::function<void()> fn) {
        return on(events::kAppear, fn ? detail::Handler([fn = std::move(fn)](const any&) { fn(); }) : detail::Handler());
    }
    D& onDisappear(std::function<void()> fn) {
        return on(events::kDisappear, fn ? detail::Handler([fn = std::move(fn)](const any&) { fn(); }) : detail::Handler());
    }
    // The toolkit writes the view's run-time id into the bound state.
    D& idObserver(Bind<std::string> target) { return prop(props::kIdObserver, std::move(target)); }

    D& accessibilityName(Bind<std::string> v) { return prop(props::kAccessibilityName, std::move(v)); }
    D& accessibilityDescription(Bind<std::string> v) { return prop(props::kAccessibilityDescription, std::move(v)); }
    D& accessibilityHelp(Bind<std::string> v) { return prop(props::kAccessibilityHelp, std::move(v)); }
    D& accessibilityIntent(AccessibilityIntent v) { return prop(props::kAccessibilityIntent, static_cast<int>(v)); }
    // The name assistive technology reads for a group of views.
    D& accessibilityGroupName(Bind<std::string> v) { return prop(props::kAccessibilityGroupName, std::move(v)); }
    D& accessibilityFocusable(Bind<bool> v) { return prop(props::kAccessibilityFocusable, std::move(v)); }
    D& accessibilityCustomRole(AccessibilityCustomRole v) { return prop(props::kAccessibilityCustomRole, static_cast<int>(v)); }
    D& accessibilityChildrenPolicy(AccessibilityChildrenPolicy v) { return prop(props::kAccessibilityChildrenPolicy, static_cast<int>(v)); }
    D& forceFocusable(bool v = true) { return prop(props::kForceFocusable, v); }
    // The view's own text is left out of what assistive technology reads.
    D& accessibilityIgnoreSelfText(bool v) { return prop(props::kAccessibilityIgnoreSelfText, v); }
    D& loopListItem(bool v = true) { return prop(props::kLoopListItem, v); }

    D& tooltip(Bind<std::string> v) { return prop(props::kTooltip, std::move(v)); }
    D& popover(View content);
    D& popover(std::function<View()> builder);
    // Content that may close its own popover through the context.
    D& popover(PopupContentBuilder builder);
    // The popover opens by itself when the view comes into the tree, and again
    // whenever `shown` turns false while the view is there, as long as `shown`
    // is false; the owner sets it (onPopoverShown) once the user has seen it.
    D& popoverAutoShow(bool v) { return prop(props::kPopoverAutoShow, v); }
    D& popoverShown(Bind<bool> v) { return prop(props::kPopoverShown, std::move(v)); }
    // The title assistive technology reads for the popover's window.
    D& popoverWindowTitle(Bind<std::string> v) { return prop(props::kPopoverWindowTitle, std::move(v)); }
    D& popoverTriggerMode(Bind<PopoverTriggerMode> v) { return prop(props::kPopoverTriggerMode, std::move(v)); }
    D& popoverCanFocus(bool v) { return prop(props::kPopoverCanFocus, v); }
    // Side of the anchor the popover opens on, and whether it draws an arrow.
    D& popoverDirection(PopoverDirection v) { return prop(props::kPopoverDirection, static_cast<int>(v)); }
    D& popoverArrow(bool v) { return prop(props::kPopoverArrow, v); }
    // The popover's own events: opened, closed, mouse entering and leaving it.
    D& onPopoverShown(std::function<void()> fn) { return on(events::kPopoverShown, PlainHandler(std::move(fn))); }
    D& onPopoverHidden(std::function<void()> fn) { return on(events::kPopoverHidden, PlainHandler(std::move(fn))); }
    D& onPopoverMouseEnter(std::function<void()> fn) { return on(events::kPopoverMouseEnter, PlainHandler(std::move(fn))); }
    D& onPopoverMouseExit(std::function<void()> fn) { return on(events::kPopoverMouseExit, PlainHandler(std::move(fn))); }

    D& telemetryId(const std::string& v) { return prop(props::kTelemetryId, v); }
    D& telemetryModule(TelemetryModule v) { return prop(props::kTelemetryModule, static_cast<int>(v)); }

protected:
    explicit ViewSetters(std::string_view kind) : ViewCore(kind) {}
    explicit ViewSetters(std::shared_ptr<detail::ViewDesc> desc) : ViewCore(std::move(desc)) {}
    D& self() { return static_cast<D&>(*this); }
    static detail::Handler PlainHandler(std::function<void()> fn) {
        return fn ? detail::Handler([fn = std::move(fn)](const any&) { fn(); }) : detail::Handler();
    }
};

// Base of the library's own views: Build() returns the view tree. The toolkit
// keeps its own copy of the view (made by CloneView) and may build it again.
class CustomViewBase {
public:
    virtual ~CustomViewBase() = default;
    virtual std::shared_ptr<CustomViewBase> CloneView() const = 0;
    virtual View Build() = 0;
    virtual void SetHidden(bool hidden) { hidden_ = hidden; }
    bool IsHidden() const { return hidden_; }

private:
    bool hidden_ = false;
};

template <class T>
class CustomView : public CustomViewBase {
public:
    std::shared_ptr<CustomViewBase> CloneView() const override {
        return std::make_shared<T>(static_cast<const T&>(*this));
    }
};

class View : public ViewSetters<View> {
public:
    // An empty view: mounts to nothing.
    View() : ViewSetters(EmptyDesc()) {}
    View(const ViewCore& other) : ViewSetters(other.d_) {}
    // A custom view: the description keeps it as its prototype, moved in
    // when the caller gives it up (a widget built for one place is not
    // copied on its way into the description).
    template <class T, class C = std::remove_cvref_t<T>>
        requires std::is_base_of_v<CustomViewBase, C>
    View(T&& custom) : ViewSetters("Custom") {
        detail::SetCustom(*d_, std::make_shared<C>(std::forward<T>(custom)));
    }
    bool IsEmpty() const { return d_->kind == EmptyDesc()->kind; }

    // Escape hatch for control implementations: a view of a given kind.
    static View OfKind(const std::string& kind) {
        View v;
        v.Mut().kind = &detail::InternKind(kind);
        return v;
    }
    // A custom view known only through its base: the toolkit mounts a copy
    // of the prototype as it is now (later changes to it are not seen).
    static View OfCustom(const CustomViewBase& prototype);

private:
    // The toolkit's door: controls that build their rows' descriptions.
    friend class Dropdown;
    detail::ViewDesc& MutableDesc() { return Mut(); }
};

namespace detail {
// A conditional's selector and branches: 1 (true) and 0 (false); a
// MultiConditional's by value.
struct BranchRare {
    std::optional<PropValue> selector;
    SmallVec<std::pair<int, View>, 2> branches;  // by value, ascending
};

// What few descriptions use: a conditional's selector and branches, a loop's
// list, a custom view's prototype, a popover's builder.
struct ViewDescRare {
    // Custom views: the prototype the toolkit copies when it mounts.
    std::shared_ptr<const CustomViewBase> custom;
    BranchRare branching;
    // Loops.
    std::shared_ptr<ListBinding> list;
    // Popover content, built when the popover opens.
    std::function<View(PopupContext&)> popover;
};

inline const std::shared_ptr<const CustomViewBase>* RareBlock::Custom() const {
    if (!bits_ || (bits_ & kBranching)) return nullptr;
    if (bits_ & kAlone) return &reinterpret_cast<const CustomRare*>(bits_ - kAlone)->custom;
    return &reinterpret_cast<const ViewDescRare*>(bits_)->custom;
}
inline const BranchRare* RareBlock::Branching() const {
    if (!bits_ || (bits_ & kAlone)) return nullptr;
    if (bits_ & kBranching) return reinterpret_cast<const BranchRare*>(bits_ - kBranching);
    return &reinterpret_cast<const ViewDescRare*>(bits_)->branching;
}
}  // namespace detail

inline View View::OfCustom(const CustomViewBase& prototype) {
    View v = OfKind("Custom");
    detail::SetCustom(v.Mut(), prototype.CloneView());
    return v;
}

template <class D>
D& ViewSetters<D>::popover(View content) {
    Mut().MutRare().popover = [content](PopupContext&) { return content; };
    return self();
}

template <class D>
D& ViewSetters<D>::popover(std::function<View()> builder) {
    if (!builder) {
        if (Desc().Rare()) Mut().MutRare().popover = nullptr;
    } else {
        Mut().MutRare().popover = [builder = std::move(builder)](PopupContext&) { return builder(); };
    }
    return self();
}

template <class D>
D& ViewSetters<D>::popover(PopupContentBuilder builder) {
    if (!builder) {
        if (Desc().Rare()) Mut().MutRare().popover = nullptr;
    } else {
        Mut().MutRare().popover = [builder = std::move(builder)](PopupContext& context) {
            std::shared_ptr<View> content = builder(context);
            return content ? *content : View();
        };
    }
    return self();
}

// A text with "[text]{target}" or "([text])" link markup, split into segments.
struct LinkSegment {
    std::string text;
    std::string target;  // empty for plain text
    bool isLink = false;
    friend bool operator==(const LinkSegment&, const LinkSegment&) = default;
};
std::vector<LinkSegment> ParseLinkMarkup(const std::string& text);
std::string PlainTextOfMarkup(const std::string& text);

}  // namespace hui
