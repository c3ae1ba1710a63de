#pragma once
// hui::any: the toolkit's type-erased value (event payloads, list items,
// resolved view properties). Extraction is checked: asking for the wrong type
// yields nothing. Two anys compare equal when they hold the same type and the
// type's own equality says so; types without operator== never compare equal,
// so loops treat them as changed.
#include <memory>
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
}  // namespace detail

class any {
public:
    any() = default;
    template <class T, class D = std::decay_t<T>>
        requires(!std::is_same_v<D, any>)
    any(T&& value) : holder_(std::make_shared<Holder<D>>(std::forward<T>(value))) {}
    // A string literal is stored as std::string so that extraction is natural.
    any(const char* text) : any(std::string(text ? text : "")) {}

    bool has_value() const { return holder_ != nullptr; }
    void reset() { holder_.reset(); }
    const std::type_info& type() const { return holder_ ? holder_->type() : typeid(void); }

    template <class T>
    bool is() const {
        return holder_ && holder_->type() == typeid(T);
    }
    // Pointer to the held value, or null when empty or of another type.
    template <class T>
    const T* get_if() const {
        return is<T>() ? &static_cast<const Holder<T>*>(holder_.get())->value : nullptr;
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
        if (!a.holder_ || !b.holder_) return !a.holder_ && !b.holder_;
        if (a.holder_ == b.holder_) return true;
        return a.holder_->type() == b.holder_->type() && a.holder_->equals(*b.holder_);
    }

    // Text for tree printing and diagnostics.
    std::string ToString() const { return holder_ ? holder_->print() : std::string(); }

private:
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
            if constexpr (detail::EqualityComparable<T>) {
                return value == static_cast<const Holder&>(other).value;
            } else {
                return false;
            }
        }
        std::string print() const override {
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
        T value;
    };
    // Held values are immutable once stored, so copies may share the holder.
    std::shared_ptr<const HolderBase> holder_;
};

// Checked extraction in the style of std::any_cast: null on a type mismatch.
template <class T>
const T* any_cast(const any* a) {
    return a ? a->get_if<T>() : nullptr;
}

}  // namespace hui
