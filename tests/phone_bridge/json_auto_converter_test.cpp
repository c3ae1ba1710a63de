// The JSON auto-converter: one table per member kind, then the whole-object
// rules (missing, unknown and refused members, copies, invalid objects).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/json_auto_converter.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixed 32-bit underlying type gives the enumeration the size of the integer members. Zero has
// a name of its own because a JSON null reads as 0: the tests expect kNoColour after a null and
// kBlue after a 2.
enum Colour : std::int32_t { kNoColour = 0, kRed = 1, kBlue = 2 };

// Stands in Probe both as a plain member and as a list element. Its defaults are neither empty nor
// zero, so a member left alone can be told from one that was read as empty or as 0.
struct Inner : IJsonAutoConverterImpl<Inner> {
    std::string label = "x";
    // The default member initialiser makes the registration run while the object is constructed.
    // Members initialise in the order they are declared, so registrations happen in that order
    // too.
    Registrar labelRegistrar_ = Field<"label", &Inner::label>();
    std::int32_t weight = 1;
    Registrar weightRegistrar_ = Field<"weight", &Inner::weight>();
};

// One member of every kind.
struct Probe : IJsonAutoConverterImpl<Probe> {
    // The defaults serve as markers. A refused or absent member is recognised by "default", 7 or
    // kRed still standing, so changing one means changing the expected values in the tables and in
    // the written JSON below.
    std::string text = "default";
    Registrar textRegistrar_ = Field<"text", &Probe::text>();
    std::int32_t number = 7;
    Registrar numberRegistrar_ = Field<"number", &Probe::number>();
    bool flag = false;
    Registrar flagRegistrar_ = Field<"flag", &Probe::flag>();
    Colour colour = kRed;
    Registrar colourRegistrar_ = Field<"colour", &Probe::colour>();
    Inner inner;
    Registrar innerRegistrar_ = Field<"inner", &Probe::inner>();
    std::vector<std::string> names;
    Registrar namesRegistrar_ = Field<"names", &Probe::names>();
    std::vector<std::int32_t> numbers;
    Registrar numbersRegistrar_ = Field<"numbers", &Probe::numbers>();
    std::vector<Inner> inners;
    Registrar innersRegistrar_ = Field<"inners", &Probe::inners>();
};

// Uses EXPECT_TRUE because an ASSERT macro needs a function returning void. After a failed parse
// the caller therefore goes on with whatever ParseText left in the value.
Json::Value ParseConverterJson(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(json_auto::ParseText(text, v)) << text;
    return v;
}

// Reads {key: valueText} into a fresh probe.
bool ReadMember(Probe& probe, const std::string& key, const std::string& valueText) {
    // The value text is pasted in as raw JSON, so a string case must bring its own quotes: key
    // number with the text "3" in quotes gives {"number":"3"}, without them {"number":3}. Neither
    // part is escaped.
    return probe.FromJsonString("{\"" + key + "\":" + valueText + "}");
}

struct IntCase {
    const char* json;
    // What reading the whole object returned. The object holds a single member, so a refusal of
    // that member is the refusal of the object.
    bool accepted;
    std::int32_t result;  // the member afterwards (7 when refused)
};

TEST(JsonAutoConverterTest, IntegerReaderTable) {
    // Whole values are reduced to their low 32 bits. 4294967301 is 2^32 + 5 and gives 5;
    // 4294967295 has all 32 low bits set and gives -1; 3000000000 - 4294967296 is -1294967296. A
    // fraction is cut off when the value is in int range (3.9 gives 3), but 2147483648.5 lies
    // beyond that range and is refused. Strings, arrays and objects are refused, even an empty
    // object.
    const IntCase cases[] = {
        {"3", true, 3},
        {"-3", true, -3},
        {"3.9", true, 3},
        {"true", true, 1},
        {"false", true, 0},
        {"null", true, 0},
        {"2147483647", true, 2147483647},
        {"4294967301", true, 5},           // beyond 32 bits, fits 64: low 32 bits
        {"4294967295", true, -1},
        {"-4294967297", true, -1},
        {"3000000000.0", true, -1294967296},  // an integral real beyond int
        {"9223372036854775807", true, -1},
        {"18446744073709551615", false, 7},  // beyond signed 64 bits
        {"1e30", false, 7},
        {"2147483648.5", false, 7},
        {"\"3\"", false, 7},
        {"[1]", false, 7},
        {"{\"a\":1}", false, 7},
        {"{}", false, 7},
    };
    for (const IntCase& c : cases) {
        // A new probe for each case, since the result 7 expected after a refusal is the member's
        // default and would not survive an accepted case before it.
        Probe probe;
        EXPECT_EQ(ReadMember(probe, "number", c.json), c.accepted) << c.json;
        EXPECT_EQ(probe.number, c.result) << c.json;
    }
}

struct ConverterBoolCase {
    const char* json;
    bool accepted;
    bool result;  // from a member that starts true
};

TEST(JsonAutoConverterTest, BoolReaderTable) {
    // Zero, 0.0 and null give false and positive numbers give true, while negative ones are
    // refused rather than taken as true. 4294967296 is 2^32, whose low 32 bits are zero; it must
    // still read as true, so the value may not be narrowed to 32 bits before it is compared with
    // zero.
    const ConverterBoolCase cases[] = {
        {"true", true, true},   {"false", true, false}, {"2", true, true},      {"1", true, true},
        {"0", true, false},     {"null", true, false},  {"0.0", true, false},   {"4294967296", true, true},
        {"-1", false, true},    {"-0.5", false, true},  {"\"true\"", false, true}, {"[true]", false, true},
        {"{}", false, true},
    };
    for (const ConverterBoolCase& c : cases) {
        Probe probe;
        // The member's default is false. Starting from true lets the check below tell a value read
        // as false from a refusal that left the member alone.
        probe.flag = true;
        EXPECT_EQ(ReadMember(probe, "flag", c.json), c.accepted) << c.json;
        EXPECT_EQ(probe.flag, c.result) << c.json;
    }
}

TEST(JsonAutoConverterTest, StringEnumAndNestedReaders) {
    struct Case {
        const char* key;
        const char* json;
        bool accepted;
    };
    // The string reader takes strings and nothing else here: a number, a bool, an array and even
    // null are refused. The enumeration follows the integer reader instead, so null and 2.0 pass
    // and a quoted number does not. A refused member inside the nested object, such as a text for
    // weight, refuses the outer object as well.
    const Case cases[] = {
        {"text", "\"hello\"", true},  {"text", "\"\"", true},       {"text", "1", false},
        {"text", "null", false},      {"text", "true", false},      {"text", "[\"a\"]", false},
        {"colour", "2", true},        {"colour", "2.0", true},      {"colour", "\"2\"", false},
        {"colour", "null", true},     {"inner", "{\"label\":\"y\"}", true},
        {"inner", "{\"weight\":\"heavy\"}", false},
        // A nested keyed type reads null as an object without members, and
        // refuses a value of another kind.
        {"inner", "[]", false},       {"inner", "null", true},      {"inner", "3", false},
        {"inner", "\"x\"", false},
    };
    for (const Case& c : cases) {
        Probe probe;
        EXPECT_EQ(ReadMember(probe, c.key, c.json), c.accepted) << c.key << ": " << c.json;
    }

    // This probe is kept to the end of the test, so each read below starts from the values the one
    // before it left.
    Probe probe;
    ASSERT_TRUE(probe.FromJsonString(R"({"text":"hello","colour":2,"inner":{"label":"y"}})"));
    EXPECT_EQ(probe.text, "hello");
    EXPECT_EQ(probe.colour, kBlue);
    EXPECT_EQ(probe.inner.label, "y");
    EXPECT_EQ(probe.inner.weight, 1) << "a member missing from the nested object keeps its value";

    // An enumeration that is refused keeps its value.
    EXPECT_FALSE(ReadMember(probe, "colour", "\"1\""));
    EXPECT_EQ(probe.colour, kBlue);
    // Null is a value for an enumeration and not a refusal: kBlue becomes 0, which is kNoColour.
    EXPECT_TRUE(ReadMember(probe, "colour", "null"));
    EXPECT_EQ(probe.colour, kNoColour);
}

TEST(JsonAutoConverterTest, VectorReadersKeepOnEmptyFailOnNonArraysAndStopAtTheFirstRefusal) {
    struct Case {
        const char* json;
        bool accepted;
        std::vector<std::string> names;  // starting from {"old"}
    };
    // There are three outcomes. Null, [] and {} are accepted and keep the old list. An array with
    // elements drops the old content first and is then filled up to the first refusal: ["a",1,"c"]
    // leaves "a" and never reaches "c", and [1] leaves an empty list. A value of another kind is
    // refused with the old list intact.
    const Case cases[] = {
        {"null", true, {"old"}},
        {"[]", true, {"old"}},
        {"{}", true, {"old"}},
        {"[\"a\",\"b\"]", true, {"a", "b"}},
        {"[\"a\",1,\"c\"]", false, {"a"}},
        {"[1]", false, {}},
        {"{\"a\":\"b\"}", false, {"old"}},
        {"\"a\"", false, {"old"}},
        {"3", false, {"old"}},
        {"true", false, {"old"}},
    };
    for (const Case& c : cases) {
        Probe probe;
        probe.names = {"old"};
        EXPECT_EQ(ReadMember(probe, "names", c.json), c.accepted) << c.json;
        EXPECT_EQ(probe.names, c.names) << c.json;
    }

    Probe probe;
    // Elements go by the rules of the integer member: 2.0 gives 2, true gives 1 and null gives 0.
    EXPECT_TRUE(ReadMember(probe, "numbers", "[1, 2.0, true, null]"));
    EXPECT_THAT(probe.numbers, ElementsAre(1, 2, 1, 0));
    // The four numbers from the read before are gone although this read fails. The 5 stays because
    // it was accepted before the refused text came.
    EXPECT_FALSE(ReadMember(probe, "numbers", "[5, \"6\"]"));
    EXPECT_THAT(probe.numbers, ElementsAre(5));

    EXPECT_TRUE(ReadMember(probe, "inners", R"([{"label":"a"},{"weight":3}])"));
    ASSERT_EQ(probe.inners.size(), 2u);
    EXPECT_EQ(probe.inners[0].label, "a");
    EXPECT_EQ(probe.inners[1].label, "x") << "each element starts from a default one";
    EXPECT_EQ(probe.inners[1].weight, 3);
    // The second element is refused for its label, so it is not kept half read: one element
    // remains, not two.
    EXPECT_FALSE(ReadMember(probe, "inners", R"([{"label":"a"},{"label":2}])"));
    ASSERT_EQ(probe.inners.size(), 1u);
    // Elements of another kind than an object are refused, not read as empty ones.
    for (const char* wrong : {"[1,2]", "[null]", R"([{"label":"a"},"b"])", "[[]]"}) {
        // A null element is refused, although null is accepted for the plain member inner. The two
        // cases need separate handling in the reader.
        EXPECT_FALSE(ReadMember(probe, "inners", wrong)) << wrong;
        // The limit is one rather than zero because the third text has a good element before the
        // refused "b". The other three begin with a refused element.
        EXPECT_LE(probe.inners.size(), 1u) << wrong;
    }
    // A list over the bound is refused before any element is read.
    std::string longList = "[";
    // The loop runs up to and including the bound, which makes one element more than the limit.
    // The first element is written without a comma.
    for (std::size_t i = 0; i <= json_auto::kMaxListElements; ++i) longList += i ? ",1" : "1";
    // The 9 is a marker. Had the reader cleared the list or taken even one element before checking
    // the length, it would be gone.
    probe.numbers = {9};
    EXPECT_FALSE(ReadMember(probe, "numbers", longList + "]"));
    EXPECT_THAT(probe.numbers, ElementsAre(9));
}

TEST(JsonAutoConverterTest, WritesEveryMemberCompactlyInKeyOrderWithEmptyListsAsNull) {
    Probe probe;
    // Members come out sorted by key and not in the order of their declaration: text is declared
    // first and written last. Empty lists are written as null, not as [].
    EXPECT_EQ(probe.ToJsonString(),
              R"({"colour":1,"flag":false,"inner":{"label":"x","weight":1},"inners":null,"names":null,)"
              R"("number":7,"numbers":null,"text":"default"})");

    probe.names = {"a"};
    probe.numbers = {1, 2};
    // The added element is value-initialised, so it has the label "x" and the weight 1 expected
    // below.
    probe.inners.resize(1);
    const Json::Value v = probe.ToJson();
    EXPECT_EQ(v["names"], ParseConverterJson(R"(["a"])"));
    EXPECT_EQ(v["numbers"], ParseConverterJson("[1,2]"));
    EXPECT_EQ(v["inners"], ParseConverterJson(R"([{"label":"x","weight":1}])"));

    // Reading back the null lists of a fresh object gives the same empty lists.
    Probe back;
    // A stale entry shows the limit of a round trip: since an empty list is written as null and
    // null changes nothing, the written text cannot empty a list that already has content.
    back.names = {"stale"};
    Probe fresh;
    ASSERT_TRUE(back.FromJsonString(fresh.ToJsonString()));
    EXPECT_THAT(back.names, ElementsAre("stale")) << "null leaves a list as it is";
    Probe empty;
    ASSERT_TRUE(empty.FromJsonString(fresh.ToJsonString()));
    EXPECT_THAT(empty.names, IsEmpty());
}

// The literals need care when edited. "m0\x93" is closed before the following "0", since a hex
// escape would otherwise take that digit in. The two strings with a length are built so because
// they contain a zero byte: the 14 includes the terminating zero of its literal, and the 5 keeps
// the x after the zero.
TEST(JsonAutoConverterTest, TextsGoBackOutByteForByte) {
    // Valid UTF-8, a control character, and a peer's stray byte that is not
    // UTF-8: what is read is what is written again.
    for (const std::string& text : {std::string("caf\xC3\xA9"), std::string("tab\there"), std::string("m0\x93" "0"),
                                    std::string("q\"b\\s/\b\f\n\r\x01\x1f\x7f", 14), std::string("nul\0x", 5)}) {
        Probe probe;
        probe.text = text;
        // The list has the text and an empty string. An empty element is still an element, so this
        // list must not be written as null.
        probe.names = {text, ""};
        // The direct text and the text made through a Json::Value tree have to agree byte for
        // byte, so a change in the escaping of one needs the same change in the other.
        EXPECT_EQ(probe.ToJsonString(), json_auto::WriteCompact(probe.ToJson())) << "the text is JsonCpp's own";
        Probe back;
        ASSERT_TRUE(back.FromJsonString(probe.ToJsonString()));
        EXPECT_EQ(back.text, text);
        // Writing what was read covers the list as well as the text and shows that a second pass
        // through the reader changes nothing more.
        EXPECT_EQ(back.ToJsonString(), probe.ToJsonString());
    }
}

TEST(JsonAutoConverterTest, TextsThatDoNotParseAndObjectsWithoutTheMembers) {
    // The object is parsed as a whole before a member is set, so a broken text leaves the default
    // even where the key "text" was already seen.
    for (const char* text : {"", "{", "not json", "{\"text\":}", "\"unterminated"}) {
        Probe probe;
        EXPECT_FALSE(probe.FromJsonString(text)) << text;
        EXPECT_EQ(probe.text, "default") << text;
    }
    // A text beyond the reader's limit is refused before it is parsed.
    Probe probe;
    // The text alone has as many bytes as the limit allows. The key, quotes and braces around it
    // add 11, which puts the whole over it.
    EXPECT_FALSE(probe.FromJsonString("{\"text\":\"" + std::string(json_auto::kMaxTextBytes, 'a') + "\"}"));
    // Nesting deeper than JsonCpp's stack limit throws inside JsonCpp.
    EXPECT_FALSE(probe.FromJsonString(std::string(5000, '[')));

    // Null, {} and objects of other members read as "every member absent";
    // a value that is no object is of the wrong kind and refused.
    for (const char* text : {"null", "{}", R"({"unknown":1,"Text":"case differs"})", "[1,2]", "3", "\"text\""}) {
        Probe p;
        // The first character is enough to sort these six texts: null starts with n and the
        // objects with a brace, and the other three start with neither.
        const bool object = text[0] == 'n' || text[0] == '{';
        // Goes through FromJson, not FromJsonString, so the refusal of [1,2], 3 and "text" comes
        // from the kind of the value: all three parse without error.
        EXPECT_EQ(p.FromJson(ParseConverterJson(text)), object) << text;
        EXPECT_EQ(p.text, "default") << text;
        EXPECT_EQ(p.number, 7) << text;
    }
}

TEST(JsonAutoConverterTest, PartlyAcceptableObjectSetsTheAcceptableMembersAndFails) {
    Probe probe;
    // The result is false because of number and the 2 in names, yet the other members are set. A
    // caller must not take false to mean that the object is unchanged.
    EXPECT_FALSE(probe.FromJsonString(R"({"text":"new","number":"x","flag":true,"names":["a",2],"inner":{"weight":5}})"));
    EXPECT_EQ(probe.text, "new");
    EXPECT_EQ(probe.number, 7);
    EXPECT_TRUE(probe.flag) << "members after a refused one are still read";
    EXPECT_THAT(probe.names, ElementsAre("a"));
    EXPECT_EQ(probe.inner.weight, 5);
}

TEST(JsonAutoConverterTest, CopiesConvertLikeTheirSourceAfterItIsGone) {
    // Held by pointer so that it can be destroyed in the middle of the test while its copies live
    // on.
    auto source = std::make_unique<Probe>();
    source->text = "copied";
    source->names = {"n"};
    // Taken before the move below, which may leave the source with other contents.
    const std::string expected = source->ToJsonString();

    // The copy has to come before the move, since the next line may take the strings and lists out
    // of the source.
    Probe copy(*source);
    Probe moved(std::move(*source));
    // Destroys the source before the first conversion of a copy. A registration that held the
    // address of a source member would now point at freed memory, so reading and writing must
    // reach the members through the object being converted.
    source.reset();
    EXPECT_EQ(copy.ToJsonString(), expected);
    EXPECT_EQ(moved.ToJsonString(), expected);
    // Reading into the copy must change the copy's own text; the next checks show that the moved
    // object did not change with it.
    ASSERT_TRUE(copy.FromJsonString(R"({"text":"read into the copy"})"));
    EXPECT_EQ(copy.text, "read into the copy");
    EXPECT_EQ(moved.text, "copied");

    // Assignment takes the members only, and assignment to itself keeps them.
    Probe target;
    target = copy;
    EXPECT_EQ(target.text, "read into the copy");
    Probe& alias = target;
    target = alias;
    EXPECT_EQ(target.ToJson(), copy.ToJson());
}

// The positional form: members by array position.
struct Pair : IJsonAutoConverterImpl<Pair> {
    std::string first;
    // A positional registration names no key, so the place in the array comes from the order of
    // the declarations: first is element 0 and second is element 1. Swapping the members would
    // change the JSON.
    Registrar firstRegistrar_ = PositionalField<&Pair::first>();
    std::int32_t second = 0;
    Registrar secondRegistrar_ = PositionalField<&Pair::second>();
};

TEST(JsonAutoConverterTest, PositionalFormReadsAndWritesByArrayIndex) {
    Pair pair;
    pair.first = "a";
    pair.second = 2;
    EXPECT_EQ(pair.ToJsonString(), R"(["a",2])");

    Pair read;
    // Elements past the last registered position are ignored and do not refuse the array.
    EXPECT_TRUE(read.FromJsonString(R"(["b",3,"surplus"])"));
    EXPECT_EQ(read.first, "b");
    EXPECT_EQ(read.second, 3);
    // The same object is read again, so the 3 from the read before shows that a missing element
    // leaves its member alone.
    EXPECT_TRUE(read.FromJsonString(R"(["c"])")) << "readers beyond the array do not run";
    EXPECT_EQ(read.first, "c");
    EXPECT_EQ(read.second, 3);
    // The 1 is refused for the string and the result is false, but reading goes on and second
    // becomes 4. Stopping early would leave it at 3.
    EXPECT_FALSE(read.FromJsonString(R"([1,4])"));
    EXPECT_EQ(read.second, 4) << "every element is read";
    EXPECT_FALSE(read.FromJsonString(R"({"0":"d"})")) << "not an array";
    EXPECT_EQ(read.first, "c");

    // A keyed write has nothing to store for a positional type.
    Json::Value target(Json::objectValue);
    // WriteJson stores members by key into an object the caller supplies. Pair has positions and
    // no keys, so the target stays empty.
    pair.WriteJson(target);
    EXPECT_TRUE(target.empty());
    // The key table belongs to the type, so a copy converts like its source.
    Pair copy(pair);
    EXPECT_TRUE(copy.IsValid());
    EXPECT_EQ(copy.ToJsonString(), R"(["a",2])");
}

// A mode-1 entry reads from the whole value.
struct Whole : IJsonAutoConverterImpl<Whole> {
    // No JSON value has -1 members, so the start value shows whether the reader ran.
    std::int32_t size = -1;
    // Gets the value being converted and not a member called size, so it counts the object's
    // members. It checks the kind before it writes, which leaves size alone after a refusal.
    bool ReadSize(const Json::Value& v) {
        if (!v.isObject()) return false;
        size = static_cast<std::int32_t>(v.size());
        return true;
    }
    // Gets the object under construction too, so it has to store under its own key itself; nothing
    // does that for it.
    void WriteSize(Json::Value& v) const { v["size"] = size; }
    bool ReadNothing(const Json::Value&) { return false; }
    // Registers by hand in the constructor where the other types use Registrar members, since a
    // read entry needs its mode passed along.
    Whole() {
        RegisterReadEntry("size", kReadWholeValue, &Whole::ReadSize);
        RegisterWriter("size", &Whole::WriteSize);
        // ReadNothing refuses whatever it gets. A successful read of Whole therefore proves that
        // this entry was not called.
        RegisterReadEntry("other", 2, &Whole::ReadNothing);  // an unknown mode is skipped
    }
};

TEST(JsonAutoConverterTest, WholeValueReadersSeeTheWholeValueAndUnknownModesAreSkipped) {
    Whole whole;
    EXPECT_TRUE(whole.FromJsonString(R"({"a":1,"b":2,"c":3})"));
    EXPECT_EQ(whole.size, 3);
    EXPECT_FALSE(whole.FromJsonString("[1]"));
    EXPECT_EQ(whole.size, 3);
}

// Without a registration there is no form to write, so the object counts as invalid and does not
// convert to {}.
struct Nothing : IJsonAutoConverterImpl<Nothing> {};

// One member is keyed and the other positional. A JSON value is an object or an array, so the two
// forms cannot be served together and the type is invalid.
struct BothForms : IJsonAutoConverterImpl<BothForms> {
    std::string a;
    Registrar aRegistrar_ = Field<"a", &BothForms::a>();
    std::string b;
    Registrar bRegistrar_ = PositionalField<&BothForms::b>();
};

// Registrations of Inner in an object that is not an Inner.
struct Impostor : IJsonAutoConverterImpl<Inner> {
    Impostor() { RegisterField("label", nullptr, nullptr); }
};

TEST(JsonAutoConverterTest, InvalidObjectsConvertToNothing) {
    Nothing nothing;
    BothForms both;
    Impostor impostor;
    const std::vector<IJsonAutoConverter*> invalid = {&nothing, &both, &impostor};
    for (IJsonAutoConverter* object : invalid) {
        EXPECT_TRUE(object->ToJson().isNull());
        EXPECT_EQ(object->ToJsonString(), "");
        // The object has keys that BothForms and Inner do register, so the refusal is due to the
        // invalid object and not to missing members.
        EXPECT_FALSE(object->FromJson(ParseConverterJson(R"({"a":"x","label":"y"})")));
        EXPECT_FALSE(object->FromJsonString(R"({"a":"x"})"));
        // An invalid object must leave the caller's value exactly as it was, neither adding
        // members nor resetting it to null.
        Json::Value target = ParseConverterJson(R"({"kept":1})");
        object->WriteJson(target);
        EXPECT_EQ(target, ParseConverterJson(R"({"kept":1})"));
    }
    EXPECT_EQ(both.a, "");
}

TEST(JsonAutoConverterTest, FirstRegistrationOfAKeyWinsAndWriteJsonKeepsOtherMembers) {
    // Two members under one key. The later registration is dropped, for writing as well as for
    // reading, so second has no place in the JSON and keeps "2" below.
    struct Twice : IJsonAutoConverterImpl<Twice> {
        std::string first = "1";
        Registrar firstRegistrar_ = Field<"key", &Twice::first>();
        std::string second = "2";
        Registrar secondRegistrar_ = Field<"key", &Twice::second>();
    };
    Twice twice;
    EXPECT_EQ(twice.ToJsonString(), R"({"key":"1"})");
    ASSERT_TRUE(twice.FromJsonString(R"({"key":"read"})"));
    EXPECT_EQ(twice.first, "read");
    EXPECT_EQ(twice.second, "2");

    // WriteJson merges into the target: it replaces the member under key and leaves other as it
    // is. ToJson by contrast builds a value of its own.
    Json::Value target = ParseConverterJson(R"({"key":"old","other":true})");
    twice.WriteJson(target);
    EXPECT_EQ(target, ParseConverterJson(R"({"key":"read","other":true})"));
    // A value that cannot hold members is left alone rather than thrown at.
    Json::Value array = ParseConverterJson("[1]");
    twice.WriteJson(array);
    EXPECT_EQ(array, ParseConverterJson("[1]"));
}

TEST(JsonAutoConverterTest, PresenceTestNeedsAnObjectWithTheMember) {
    // A member whose value is null still counts as present, so a caller has to check the kind of
    // the value separately.
    EXPECT_TRUE(isMemberWithValidFormat(ParseConverterJson(R"({"a":null})"), "a"));
    EXPECT_FALSE(isMemberWithValidFormat(ParseConverterJson(R"({"a":1})"), "b"));
    EXPECT_FALSE(isMemberWithValidFormat(ParseConverterJson(R"(["a"])"), "a"));
    // A default Json::Value is null, not an empty object. It is turned down by its kind, as is the
    // string in the next line.
    EXPECT_FALSE(isMemberWithValidFormat(Json::Value(), "a"));
    EXPECT_FALSE(isMemberWithValidFormat(Json::Value("a"), "a"));
}

}  // namespace
