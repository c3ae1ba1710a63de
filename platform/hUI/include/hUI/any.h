#pragma once
// hui::any: the toolkit's type-erased value (event payloads, list items,
// resolved view properties). Extraction is checked: asking for the wrong type
// yields nothing. Two anys compare equal when they hold the same type and the
// type's own equality says so; types without operator== never compare equal,
// so loops treat them as changed (a shared holder still equals itself).
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace hui {

namespace detail {
template <class T>
concept HasEqualityOperator = requires(const T& a, const T& b) {
    { a == b } -> std::convertible_to<bool>;
};
// Standard containers and pairs declare operator== whatever their elements
// are; they count as comparable only when their elements are.
template <class T>
constexpr bool IsEqualityComparable() {
    if constexpr (!HasEqualityOperator<T>) {
        return false;
    } else if constexpr (requires { typename T::first_type; typename T::second_type; }) {
        return IsEqualityComparable<std::remove_const_t<typename T::first_type>>() &&
               IsEqualityComparable<typename T::second_type>();
    } else if constexpr (requires {
                             typename T::value_type;
                             typename T::const_iterator;
                         }) {
        if constexpr (std::is_same_v<typename T::value_type, T>) {
            return true;
        } else {
            return IsEqualityComparable<typename T::value_type>();
        }
    } else {
        return true;
    }
}
template <class T>
concept EqualityComparable = IsEqualityComparable<T>();
template <class T>
concept Streamable = requires(std::ostream& os, const T& v) { os << v; };
class PropValue;
}  // namespace detail

// Small plain values (flags, numbers, codes, insets) are held inline; a
// value that outlives every any holding it (a constant text of the lasting
// table, view.h) by address; other values in one shared, immutable holder, so
// copies never copy the value.
class any {
    template <class T>
    static constexpr bool kInline = std::is_trivially_copyable_v<T> && sizeof(T) <= 16 && alignof(T) <= 8;

public:
    // Whether a T is held inline (copying it allocates nothing).
    template <class T>
    static constexpr bool HoldsInline() {
        return kInline<T>;
    }

    any() noexcept {}
    template <class T, class D = std::decay_t<T>>
        requires(!std::is_same_v<D, any>)
    any(T&& value) {
        if constexpr (kInline<D>) {
            ::new (static_cast<void*>(buf_)) D(std::forward<T>(value));
            ops_ = &kInlineOps<D>;
        } else {
            ::new (static_cast<void*>(buf_)) Heap(std::make_shared<Holder<D>>(std::forward<T>(value)));
            ops_ = &kHeapOps;
        }
    }
    // A string literal is stored as std::string so that extraction is natural.
    any(const char* text) : any(std::string(text ? text : "")) {}
    // Holds *value by address, read as a T: value must outlive every copy.
    template <class T>
    static any Lasting(const T* value) {
        any a;
        ::new (static_cast<void*>(a.buf_)) const T*(value);
        a.ops_ = &kLastingOps<T>;
        return a;
    }

    any(const any& o) : ops_(o.ops_) { CopyFrom(o); }
    any(any&& o) noexcept : ops_(o.ops_) {
        MoveFrom(o);
        o.ops_ = nullptr;
    }
    any& operator=(const any& o) {
        if (this == &o) return *this;
        // A node's slot following a state takes the state's holder: one
        // pointer copy, as a plain shared_ptr would.
        if (IsHeap() && o.IsHeap()) {
            heap() = o.heap();
            return *this;
        }
        any copy(o);
        *this = std::move(copy);
        return *this;
    }
    any& operator=(any&& o) noexcept {
        if (this != &o) {
            reset();
            ops_ = o.ops_;
            MoveFrom(o);
            o.ops_ = nullptr;
        }
        return *this;
    }
    ~any() { reset(); }

    bool has_value() const { return ops_ != nullptr; }
    void reset() {
        if (IsHeap()) heap().~Heap();
        ops_ = nullptr;
    }
    const std::type_info& type() const {
        if (!ops_) return typeid(void);
        return ops_->heap ? heap()->type() : ops_->type();
    }

    template <class T>
    bool is() const {
        if (!ops_) return false;
        if constexpr (kInline<T>) {
            // The table's address is the fast check; a table another library
            // made for the same type still counts.
            return ops_ == &kInlineOps<T> || (ops_->kind == Kind::inlined && ops_->type() == typeid(T));
        } else {
            if (ops_->kind == Kind::lasting) return ops_ == &kLastingOps<T> || ops_->type() == typeid(T);
            return ops_->heap && heap()->type() == typeid(T);
        }
    }
    // Pointer to the held value, or null when empty or of another type.
    template <class T>
    const T* get_if() const {
        if (!is<T>()) return nullptr;
        if constexpr (kInline<T>) {
            return std::launder(reinterpret_cast<const T*>(buf_));
        } else {
            if (ops_->kind == Kind::lasting) return *std::launder(reinterpret_cast<const T* const*>(buf_));
            return &static_cast<const Holder<T>*>(heap().get())->value;
        }
    }
    template <class T>
    std::optional<T> as() const {
        if (const T* p = get_if<T>()) return *p;
        return std::nullopt;
    }
    template <class T>
    T value_or(T fallback) const {
        if (const T* p = get_if<T>()) return *p;
        return fallback;
    }

    friend bool operator==(const any& a, const any& b) {
        if (!a.ops_ || !b.ops_) return !a.ops_ && !b.ops_;
        if (a.ops_->heap && b.ops_->heap) {
            if (a.heap() == b.heap()) return true;
            return a.heap()->type() == b.heap()->type() && a.heap()->equals(*b.heap());
        }
        // A side that is not a holder knows its type and reads both as it.
        return (a.ops_->heap ? b.ops_ : a.ops_)->equalsAny(a, b);
    }

    // Text for tree printing and diagnostics.
    std::string ToString() const {
        if (!ops_) return std::string();
        if (ops_->heap) return heap()->print();
        return ops_->print(ops_->kind == Kind::lasting ? *std::launder(reinterpret_cast<const void* const*>(buf_))
                                                       : static_cast<const void*>(buf_));
    }

private:
    // A view's property keeps an any in place and tells it from a binding by
    // the first word (view.h).
    friend class detail::PropValue;

    template <class T>
    static std::string Print(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<long long>(value));
        } else if constexpr (detail::Streamable<T>) {
            std::ostringstream os;
            os << value;
            return os.str();
        } else {
            return "<value>";
        }
    }
    template <class T>
    static bool Equal(const T& a, const T& b) {
        if constexpr (detail::EqualityComparable<T>) {
            return a == b;
        } else {
            return false;
        }
    }

    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual const std::type_info& type() const = 0;
        virtual bool equals(const HolderBase& other) const = 0;
        virtual std::string print() const = 0;
    };
    template <class T>
    struct Holder final : HolderBase {
        template <class U>
        explicit Holder(U&& v) : value(std::forward<U>(v)) {}
        const std::type_info& type() const override { return typeid(T); }
        bool equals(const HolderBase& other) const override {
            return Equal(value, static_cast<const Holder&>(other).value);
        }
        std::string print() const override { return Print(value); }
        T value;
    };
    // Held values are immutable once stored, so copies may share the holder.
    using Heap = std::shared_ptr<const HolderBase>;

    enum class Kind : unsigned char { inlined, lasting, heap };
    // One table per inline or lasting type; kHeapOps marks a shared holder.
    struct Ops {
        Kind kind;
        bool heap;
        const std::type_info& (*type)();
        bool (*equalsAny)(const any&, const any&);
        std::string (*print)(const void*);
    };
    template <class T>
    static bool EqualsAny(const any& a, const any& b) {
        const T* x = a.get_if<T>();
        const T* y = b.get_if<T>();
        return x && y && (x == y || Equal(*x, *y));
    }
    template <class T>
    static const std::type_info& TypeOf() {
        return typeid(T);
    }
    template <class T>
    static std::string PrintAt(const void* p) {
        return Print(*std::launder(static_cast<const T*>(p)));
    }
    template <class T>
    static constexpr Ops kInlineOps{Kind::inlined, false, &TypeOf<T>, &EqualsAny<T>, &PrintAt<T>};
    template <class T>
    static constexpr Ops kLastingOps{Kind::lasting, false, &TypeOf<T>, &EqualsAny<T>, &PrintAt<T>};
    static constexpr Ops kHeapOps{Kind::heap, true, nullptr, nullptr, nullptr};

    bool IsHeap() const { return ops_ && ops_->heap; }
    Heap& heap() { return *std::launder(reinterpret_cast<Heap*>(buf_)); }
    const Heap& heap() const { return *std::launder(reinterpret_cast<const Heap*>(buf_)); }
    void CopyFrom(const any& o) {
        if (IsHeap()) {
            ::new (static_cast<void*>(buf_)) Heap(o.heap());
        } else if (ops_) {
            std::memcpy(buf_, o.buf_, sizeof buf_);
        }
    }
    void MoveFrom(any& o) noexcept {
        if (IsHeap()) {
            ::new (static_cast<void*>(buf_)) Heap(std::move(o.heap()));
            o.heap().~Heap();
        } else if (ops_) {
            std::memcpy(buf_, o.buf_, sizeof buf_);
        }
    }

    const Ops* ops_ = nullptr;
    static_assert(sizeof(Heap) <= 16 && alignof(Heap) <= 8);
    alignas(8) unsigned char buf_[16];
};

// Checked extraction in the style of std::any_cast: null on a type mismatch.
template <class T>
const T* any_cast(const any* a) {
    return a ? a->get_if<T>() : nullptr;
}

}  // namespace hui
