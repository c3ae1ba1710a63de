#pragma once
// Message types that map their own members to JSON members by key.
//
// A message type T derives from IJsonAutoConverterImpl<T> and declares each
// JSON member followed by a one-byte registrar, which registers the member's
// writer and reader under its key while T's default constructor runs:
//
//     struct Error : IJsonAutoConverterImpl<Error> {
//         std::int32_t code = 0;
//         Registrar codeRegistrar_ = Field<"code", &Error::code>();
//     };
//
// Writers and readers are pointers to members of T, not bound to an object,
// so a copy takes its source's registrations and keeps working after the
// source is gone. Reading never throws: unacceptable input shows only as a
// false result, with the acceptable members set.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <json/json.h>

// True when v is an object that has a member under key (the presence test the
// converter reads members by; JsonCpp has no such call).
bool isMemberWithValidFormat(const Json::Value& v, const std::string& key);

class IJsonAutoConverter {
public:
    virtual ~IJsonAutoConverter() = default;
    virtual Json::Value ToJson() const = 0;
    // Compact text; the empty text when the value is empty (null, [] or {}).
    virtual std::string ToJsonString() const = 0;
    // True when every member that was read was acceptable.
    virtual bool FromJson(const Json::Value& value) = 0;
    virtual bool FromJsonString(const std::string& text) = 0;
    // Stores the keyed members into target; its other members stay. A target
    // that is neither null nor an object is left alone.
    virtual void WriteJson(Json::Value& target) const = 0;
};

namespace json_auto {

// Longest text FromJsonString reads; texts come from other processes.
inline constexpr std::size_t kMaxTextBytes = 1u << 20;

// A JSON key as a template argument.
template <std::size_t N>
struct Key {
    char text[N] = {};
    constexpr Key(const char (&s)[N]) {  // NOLINT: written as a string literal
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

// Compact one-line text of a value (no indentation, no spaces between tokens).
std::string WriteCompact(const Json::Value& value);
// Parses a whole text with JsonCpp's default settings; false on any failure,
// a text longer than kMaxTextBytes or anything JsonCpp throws.
bool ParseText(const std::string& text, Json::Value& out);

// The member kinds: Write gives the JSON form, Read accepts or refuses a value
// and leaves the member unchanged when it refuses.
inline Json::Value Write(const std::string& s) { return Json::Value(s); }
bool Read(const Json::Value& v, std::string& out);

inline Json::Value Write(std::int32_t n) { return Json::Value(n); }
// Anything JsonCpp converts to int, or any 64-bit integer, cut to its low 32 bits.
bool Read(const Json::Value& v, std::int32_t& out);

inline Json::Value Write(bool b) { return Json::Value(b); }
// Null, booleans and non-negative numbers; true when not 0.
bool Read(const Json::Value& v, bool& out);

template <class E>
    requires std::is_enum_v<E>
Json::Value Write(E e) {
    return Write(static_cast<std::int32_t>(e));
}
template <class E>
    requires std::is_enum_v<E>
bool Read(const Json::Value& v, E& out) {
    std::int32_t number = 0;
    if (!Read(v, number)) return false;
    out = static_cast<E>(number);
    return true;
}

template <class U>
    requires std::is_base_of_v<IJsonAutoConverter, U>
Json::Value Write(const U& message) {
    return message.ToJson();
}
template <class U>
    requires std::is_base_of_v<IJsonAutoConverter, U>
bool Read(const Json::Value& v, U& message) {
    return message.FromJson(v);
}

// An empty list is written as null, not as [].
template <class U>
Json::Value Write(const std::vector<U>& list) {
    Json::Value out;
    for (const U& element : list) out.append(Write(element));
    return out;
}
// Null, [] and {} leave the list as it is; otherwise the list is refilled and
// the first refused element ends the reading (the ones before it stay).
template <class U>
bool Read(const Json::Value& v, std::vector<U>& list) {
    if (v.empty()) return true;
    if (!v.isArray()) return false;
    list.clear();
    for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
        U element{};
        if (!Read(v[i], element)) return false;
        list.push_back(std::move(element));
    }
    return true;
}

}  // namespace json_auto

template <class T>
class IJsonAutoConverterImpl : public IJsonAutoConverter {
public:
    // Stores one member into a value under the member's key (keyed form) or
    // appends it (positional form).
    using Writer = void (T::*)(Json::Value&) const;
    // Sets one member from a value; false when the value is not acceptable.
    using Reader = bool (T::*)(const Json::Value&);

    enum ReadMode : std::int32_t {
        kReadMember = 0,      // the member found under the key
        kReadWholeValue = 1,  // the whole value
    };
    struct ReadEntry {
        std::int32_t mode = kReadMember;
        Reader reader = nullptr;
    };

    // The first registration of a key wins, for the writer and the reader alike.
    void RegisterField(const std::string& key, Reader reader, Writer writer) {
        keyedWriters_.try_emplace(key, writer);
        keyedReaders_.try_emplace(key, ReadEntry{kReadMember, reader});
    }

    // Exactly one form (keyed or positional) for readers and for writers, and
    // the object is a T.
    bool IsValid() const {
        if (keyedReaders_.empty() == positionalReaders_.empty()) return false;
        if (keyedWriters_.empty() == positionalWriters_.empty()) return false;
        if (self_) return true;
        self_ = dynamic_cast<T*>(const_cast<IJsonAutoConverterImpl*>(this));
        return self_ != nullptr;
    }

    Json::Value ToJson() const override {
        Json::Value result;
        if (!IsValid()) return result;
        if (!keyedWriters_.empty()) {
            for (const auto& [key, writer] : keyedWriters_) (self_->*writer)(result);
        } else {
            result = Json::Value(Json::arrayValue);
            for (Writer writer : positionalWriters_) (self_->*writer)(result);
        }
        return result;
    }

    std::string ToJsonString() const override {
        const Json::Value value = ToJson();
        if (value.empty()) return {};
        return json_auto::WriteCompact(value);
    }

    bool FromJson(const Json::Value& value) override {
        if (!IsValid()) return false;
        bool ok = true;
        if (!keyedReaders_.empty()) {
            // Every reader runs, so the acceptable members are set even after a refusal.
            for (const auto& [key, entry] : keyedReaders_) {
                if (entry.mode == kReadMember) {
                    if (!isMemberWithValidFormat(value, key)) continue;
                    if (!(self_->*entry.reader)(value[key])) ok = false;
                } else if (entry.mode == kReadWholeValue) {
                    if (!(self_->*entry.reader)(value)) ok = false;
                }
            }
            return ok;
        }
        if (!value.isArray()) return false;
        for (Json::ArrayIndex i = 0; i < value.size() && i < positionalReaders_.size(); ++i) {
            if (!(self_->*positionalReaders_[i])(value[i])) ok = false;
        }
        return ok;
    }

    bool FromJsonString(const std::string& text) override {
        if (text.empty()) return false;
        Json::Value value;
        if (!json_auto::ParseText(text, value)) return false;
        return FromJson(value);
    }

    void WriteJson(Json::Value& target) const override {
        // Only an object (or null, which becomes one) can take members.
        if (!target.isNull() && !target.isObject()) return;
        if (!IsValid()) return;
        for (const auto& [key, writer] : keyedWriters_) (self_->*writer)(target);
    }

protected:
    using Self = T;

    // The one-byte member that follows each JSON member; copying or assigning
    // it does nothing, so only construction registers.
    struct Registrar {
        Registrar() = default;
        Registrar(const Registrar&) noexcept {}
        Registrar& operator=(const Registrar&) noexcept { return *this; }
    };

    IJsonAutoConverterImpl() = default;
    // Copies take the registrations (valid for any T) but not the positional
    // lists, and find themselves again on first use.
    IJsonAutoConverterImpl(const IJsonAutoConverterImpl& other)
        : IJsonAutoConverter(), keyedWriters_(other.keyedWriters_), keyedReaders_(other.keyedReaders_) {}
    IJsonAutoConverterImpl(IJsonAutoConverterImpl&& other)
        : IJsonAutoConverter(), keyedWriters_(other.keyedWriters_), keyedReaders_(other.keyedReaders_) {}
    // Assignment is T's members only.
    IJsonAutoConverterImpl& operator=(const IJsonAutoConverterImpl&) { return *this; }
    IJsonAutoConverterImpl& operator=(IJsonAutoConverterImpl&&) noexcept { return *this; }
    ~IJsonAutoConverterImpl() override = default;

    // Registers Member under K with the writer and reader of its kind.
    template <json_auto::Key K, auto Member>
    Registrar Field() {
        RegisterField(K.text, static_cast<Reader>(&IJsonAutoConverterImpl::template ReadMember<Member>),
                      static_cast<Writer>(&IJsonAutoConverterImpl::template WriteKeyed<K, Member>));
        return {};
    }

    // The positional form: Member is written as the next array element and
    // read from the element at its position.
    template <auto Member>
    Registrar PositionalField() {
        RegisterPositional(static_cast<Reader>(&IJsonAutoConverterImpl::template ReadMember<Member>),
                           static_cast<Writer>(&IJsonAutoConverterImpl::template AppendMember<Member>));
        return {};
    }

    void RegisterPositional(Reader reader, Writer writer) {
        positionalReaders_.push_back(reader);
        positionalWriters_.push_back(writer);
    }
    // A read entry of any mode, without a writer; the first one of a key wins.
    void RegisterReadEntry(const std::string& key, std::int32_t mode, Reader reader) {
        keyedReaders_.try_emplace(key, ReadEntry{mode, reader});
    }
    void RegisterWriter(const std::string& key, Writer writer) { keyedWriters_.try_emplace(key, writer); }

private:
    template <json_auto::Key K, auto Member>
    void WriteKeyed(Json::Value& target) const {
        target[K.text] = json_auto::Write(static_cast<const T&>(*this).*Member);
    }
    template <auto Member>
    void AppendMember(Json::Value& target) const {
        target.append(json_auto::Write(static_cast<const T&>(*this).*Member));
    }
    template <auto Member>
    bool ReadMember(const Json::Value& value) {
        return json_auto::Read(value, static_cast<T&>(*this).*Member);
    }

    std::map<std::string, Writer> keyedWriters_;
    std::map<std::string, ReadEntry> keyedReaders_;
    std::vector<Writer> positionalWriters_;
    std::vector<Reader> positionalReaders_;
    mutable T* self_ = nullptr;
};
