#pragma once
// Message types that map their own members to JSON members by key.
//
// A message type T derives from IJsonAutoConverterImpl<T> and declares each
// JSON member followed by a one-byte registrar. The key table of T is built
// once per type, on T's first conversion, by default-constructing one T while
// its registrars record each member's writer and reader under its key; every
// other construction, copy and move of a T leaves the table alone:
//
//     struct Error : IJsonAutoConverterImpl<Error> {
//         std::int32_t code = 0;
//         Registrar codeRegistrar_ = Field<"code", &Error::code>();
//     };
//
// Writers and readers are pointers to members of T, not bound to an object,
// so a message object holds only its values and a copy copies those. Reading
// never throws: unacceptable input shows only as a false result, with the
// acceptable members set.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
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
// Most elements a list member reads; a longer list refuses its message.
inline constexpr std::size_t kMaxListElements = 1000;
// Deepest nesting of arrays and objects a text may have to be read at all.
inline constexpr int kMaxNestingDepth = 32;

// A JSON key as a template argument.
template <std::size_t N>
struct Key {
    char text[N] = {};
    constexpr Key(const char (&s)[N]) {  // NOLINT: written as a string literal
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

// Compact one-line text of a value (no indentation, no spaces between tokens),
// strings byte for byte; one writer set-up per thread, built on first use.
std::string WriteCompact(const Json::Value& value);
// Parses a whole text with the shared reader settings (comments accepted, none
// kept: hui_json_settings.h); false on any failure,
// a text longer than kMaxTextBytes, nested deeper than kMaxNestingDepth, or
// anything JsonCpp throws. One reader set-up per thread, built on first use.
bool ParseText(std::string_view text, Json::Value& out);

// Reports a list of `size` elements refused (over kMaxListElements) as
// refused input of the phone bridge.
void WarnListTooLong(std::size_t size);

// Appends a member's compact text, exactly as WriteCompact writes its JSON
// form, without building the JSON form.
void AppendQuoted(std::string& out, std::string_view text);
inline void AppendText(std::string& out, const std::string& s) { AppendQuoted(out, s); }
void AppendText(std::string& out, std::int32_t n);
inline void AppendText(std::string& out, bool b) { out += b ? "true" : "false"; }
template <class E>
    requires std::is_enum_v<E>
void AppendText(std::string& out, E e) {
    AppendText(out, static_cast<std::int32_t>(e));
}
template <class U>
    requires std::is_base_of_v<IJsonAutoConverter, U>
void AppendText(std::string& out, const U& message) {
    message.AppendJsonText(out);
}
// An empty list is written as null, not as [].
template <class U>
void AppendText(std::string& out, const std::vector<U>& list) {
    if (list.empty()) {
        out += "null";
        return;
    }
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        AppendText(out, list[i]);
    }
    out += ']';
}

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
// the first refused element ends the reading (the ones before it stay). A
// list longer than kMaxListElements is refused before any element is read,
// and an element of a message type must be an object (or, for a type in the
// positional form, an array).
template <class U>
bool Read(const Json::Value& v, std::vector<U>& list) {
    if (v.empty()) return true;
    if (!v.isArray()) return false;
    if (v.size() > kMaxListElements) {
        WarnListTooLong(v.size());
        return false;
    }
    list.clear();
    list.reserve(v.size());
    for (const Json::Value& item : v) {
        if constexpr (std::is_base_of_v<IJsonAutoConverter, U>) {
            if (!item.isObject() && !item.isArray()) return false;
        }
        U element{};
        if (!Read(item, element)) return false;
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
    // Appends one member's compact text.
    using TextWriter = void (T::*)(std::string&) const;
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

    // The first registration of a key wins, for the writer and the reader
    // alike. Registrations count only while T's table is being built.
    void RegisterField(const std::string& key, Reader reader, Writer writer) {
        Table* table = building_;
        if (!table) return;
        table->keyedWriters.try_emplace(key, WriteEntry{writer, nullptr, {}});
        table->keyedReaders.try_emplace(key, ReadEntry{kReadMember, reader});
    }

    // Exactly one form (keyed or positional) for readers and for writers, and
    // the object is a T.
    bool IsValid() const {
        if (!TheTable().valid) return false;
        if (self_) return true;
        self_ = dynamic_cast<T*>(const_cast<IJsonAutoConverterImpl*>(this));
        return self_ != nullptr;
    }

    // Two messages are equal when their members are: a type that wants ==
    // defaults its own, and this base and the registrars add nothing to it.
    bool operator==(const IJsonAutoConverterImpl&) const noexcept { return true; }

    Json::Value ToJson() const override {
        Json::Value result;
        if (!IsValid()) return result;
        const Table& table = TheTable();
        if (!table.keyedWriters.empty()) {
            result = Json::Value(Json::objectValue);
            for (const auto& [key, entry] : table.keyedWriters) (self_->*entry.writer)(result);
        } else {
            result = Json::Value(Json::arrayValue);
            for (Writer writer : table.positionalWriters) (self_->*writer)(result);
        }
        return result;
    }

    std::string ToJsonString() const override {
        if (!IsValid()) return {};
        if (TheTable().writesText) {
            std::string out;
            AppendJsonText(out);
            return out;
        }
        const Json::Value value = ToJson();
        if (value.empty()) return {};
        return json_auto::WriteCompact(value);
    }

    // Appends the compact text of ToJson() ("null" for an invalid object).
    void AppendJsonText(std::string& out) const {
        if (!IsValid()) {
            out += "null";
            return;
        }
        const Table& table = TheTable();
        if (!table.writesText) {
            out += json_auto::WriteCompact(ToJson());
            return;
        }
        if (!table.keyedWriters.empty()) {
            out += '{';
            bool first = true;
            for (const auto& [key, entry] : table.keyedWriters) {
                if (!first) out += ',';
                first = false;
                out += entry.quotedKey;
                (self_->*entry.text)(out);
            }
            out += '}';
            return;
        }
        out += '[';
        for (std::size_t i = 0; i < table.positionalTexts.size(); ++i) {
            if (i) out += ',';
            (self_->*table.positionalTexts[i])(out);
        }
        out += ']';
    }

    // A keyed type reads an object (null reads as one without members); a
    // positional type reads an array. Anything else is refused whole.
    bool FromJson(const Json::Value& value) override {
        if (!IsValid()) return false;
        const Table& table = TheTable();
        bool ok = true;
        if (!table.keyedReaders.empty()) {
            if (!value.isObject() && !value.isNull()) return false;
            // Every reader runs, so the acceptable members are set even after a refusal.
            for (const auto& [key, entry] : table.keyedReaders) {
                if (entry.mode == kReadMember) {
                    if (!value.isObject()) continue;
                    const Json::Value* member = value.find(key.data(), key.data() + key.size());
                    if (!member) continue;
                    if (!(self_->*entry.reader)(*member)) ok = false;
                } else if (entry.mode == kReadWholeValue) {
                    if (!(self_->*entry.reader)(value)) ok = false;
                }
            }
            return ok;
        }
        if (!value.isArray()) return false;
        for (Json::ArrayIndex i = 0; i < value.size() && i < table.positionalReaders.size(); ++i) {
            if (!(self_->*table.positionalReaders[i])(value[i])) ok = false;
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
        for (const auto& [key, entry] : TheTable().keyedWriters) (self_->*entry.writer)(target);
    }

protected:
    using Self = T;

    // The one-byte member that follows each JSON member; copying or assigning
    // it does nothing.
    struct Registrar {
        Registrar() = default;
        Registrar(const Registrar&) noexcept {}
        Registrar& operator=(const Registrar&) noexcept { return *this; }
        bool operator==(const Registrar&) const noexcept { return true; }
    };

    IJsonAutoConverterImpl() = default;
    // Copies and moves carry T's members only; the object finds itself again
    // on first use.
    IJsonAutoConverterImpl(const IJsonAutoConverterImpl&) : IJsonAutoConverter() {}
    IJsonAutoConverterImpl(IJsonAutoConverterImpl&&) noexcept : IJsonAutoConverter() {}
    IJsonAutoConverterImpl& operator=(const IJsonAutoConverterImpl&) { return *this; }
    IJsonAutoConverterImpl& operator=(IJsonAutoConverterImpl&&) noexcept { return *this; }
    ~IJsonAutoConverterImpl() override = default;

    // Registers Member under K with the writer and reader of its kind.
    template <json_auto::Key K, auto Member>
    Registrar Field() {
        if (Table* table = building_) {
            table->keyedWriters.try_emplace(
                K.text, WriteEntry{static_cast<Writer>(&IJsonAutoConverterImpl::template WriteKeyed<K, Member>),
                                   static_cast<TextWriter>(&IJsonAutoConverterImpl::template AppendMember<Member>), {}});
            table->keyedReaders.try_emplace(
                K.text, ReadEntry{kReadMember, static_cast<Reader>(&IJsonAutoConverterImpl::template ReadMember<Member>)});
        }
        return {};
    }

    // The positional form: Member is written as the next array element and
    // read from the element at its position.
    template <auto Member>
    Registrar PositionalField() {
        if (Table* table = building_) {
            table->positionalReaders.push_back(
                static_cast<Reader>(&IJsonAutoConverterImpl::template ReadMember<Member>));
            table->positionalWriters.push_back(
                static_cast<Writer>(&IJsonAutoConverterImpl::template AppendElement<Member>));
            table->positionalTexts.push_back(
                static_cast<TextWriter>(&IJsonAutoConverterImpl::template AppendMember<Member>));
        }
        return {};
    }

    void RegisterPositional(Reader reader, Writer writer) {
        Table* table = building_;
        if (!table) return;
        table->positionalReaders.push_back(reader);
        table->positionalWriters.push_back(writer);
        table->positionalTexts.push_back(nullptr);
    }
    // A read entry of any mode, without a writer; the first one of a key wins.
    void RegisterReadEntry(const std::string& key, std::int32_t mode, Reader reader) {
        if (Table* table = building_) table->keyedReaders.try_emplace(key, ReadEntry{mode, reader});
    }
    void RegisterWriter(const std::string& key, Writer writer) {
        if (Table* table = building_) table->keyedWriters.try_emplace(key, WriteEntry{writer, nullptr, {}});
    }

private:
    // The key table of T, shared by every T.
    struct WriteEntry {
        Writer writer = nullptr;
        TextWriter text = nullptr;  // null for a writer registered without one
        std::string quotedKey;      // the key's text and the colon, written once per type
    };
    struct Table {
        std::map<std::string, WriteEntry, std::less<>> keyedWriters;
        std::map<std::string, ReadEntry, std::less<>> keyedReaders;
        std::vector<Writer> positionalWriters;
        std::vector<TextWriter> positionalTexts;
        std::vector<Reader> positionalReaders;
        bool valid = false;
        bool writesText = false;  // every writer has its text form
    };

    // Built once, thread-safely, from the registrations of one default T.
    static const Table& TheTable() {
        static const Table table = [] {
            Table t;
            struct Building {
                Table* outer;
                explicit Building(Table* inner) : outer(building_) { building_ = inner; }
                ~Building() { building_ = outer; }
            } building(&t);
            T prototype;
            (void)prototype;
            t.valid = t.keyedReaders.empty() != t.positionalReaders.empty() &&
                      t.keyedWriters.empty() != t.positionalWriters.empty();
            t.writesText = true;
            for (auto& [key, entry] : t.keyedWriters) {
                t.writesText = t.writesText && entry.text;
                json_auto::AppendQuoted(entry.quotedKey, key);
                entry.quotedKey += ':';
            }
            for (TextWriter text : t.positionalTexts) t.writesText = t.writesText && text;
            return t;
        }();
        return table;
    }

    template <json_auto::Key K, auto Member>
    void WriteKeyed(Json::Value& target) const {
        target[K.text] = json_auto::Write(static_cast<const T&>(*this).*Member);
    }
    template <auto Member>
    void AppendElement(Json::Value& target) const {
        target.append(json_auto::Write(static_cast<const T&>(*this).*Member));
    }
    template <auto Member>
    void AppendMember(std::string& out) const {
        json_auto::AppendText(out, static_cast<const T&>(*this).*Member);
    }
    template <auto Member>
    bool ReadMember(const Json::Value& value) {
        return json_auto::Read(value, static_cast<T&>(*this).*Member);
    }

    // The table being built on this thread, while its prototype T is constructed.
    static inline thread_local Table* building_ = nullptr;
    mutable T* self_ = nullptr;
};
