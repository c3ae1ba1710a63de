// The host's lower-third documents as the manager reads them, and the
// leading-number reader the rows commit with.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <hUIModule/hUIModule/hui_number_text.h>
#include <hUIModule/hUIModule/hui_outside_json.h>
#include <hVideoUIVelum/LowerThirdSettings/lower_third_settings_items.h>

namespace {

using namespace lower_third_settings;
using Keys = std::vector<std::string>;

// Repeats and order are kept, so comparing the result with an expected list checks which items
// survived, how often and in what sequence.
Keys KeysOf(const std::vector<ItemSpec>& itemDefs) {
    Keys keys;
    for (const auto& s : itemDefs) keys.push_back(s.key);
    return keys;
}

// Wraps one item in a list document, so the member tests go through the same reader as a host's
// text. If the item was dropped, the size check records a failure and a default ItemSpec comes
// back, because front() on an empty vector would be undefined.
ItemSpec One(const std::string& itemJson) {
    auto itemDefs = ReadItemList("{\"items\":[" + itemJson + "]}");
    EXPECT_EQ(itemDefs.size(), 1u) << itemJson;
    return itemDefs.empty() ? ItemSpec() : itemDefs.front();
}

// Type names match by exact case, so "Toggle" loses b. An entry that is not an object is skipped
// without ending the read: a still comes through after four of them. Two items with the same key
// both stay, so a reader of the list must not take keys as unique.
TEST(LowerThirdDocuments, ItemsWithoutAUsableKeyOrTypeAreDropped) {
    struct Case {
        const char* items;
        Keys kept;
    } cases[] = {
        {R"([{"key":"a","type":"toggle"},{"key":"b","type":"Toggle"}])", {"a"}},
        {R"([{"type":"toggle"},{"key":"","type":"input"},{"key":7,"type":"input"}])", {}},
        {R"([{"key":"a","type":"slider"},{"key":"b","type":3},{"key":"c"}])", {}},
        {R"([1,"x",null,[],{"key":"a","type":"number"}])", {"a"}},
        {R"([{"key":"a","type":"toggle"},{"key":"a","type":"input"}])", {"a", "a"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeysOf(ReadItemList(std::string("{\"items\":") + c.items + "}")), c.kept) << c.items;
}

// The expected number is the name's index plus one, from toggle as 1 to lowerThirdSelector as 9,
// so the order of the array is part of what is checked.
TEST(LowerThirdDocuments, EveryTypeNameMapsToItsNumber) {
    const char* names[] = {"toggle", "input", "radioGroup", "sliderWithStepper", "number",
                           "select", "sectionTitle", "errorWithRetry", "lowerThirdSelector"};
    for (int i = 0; i < 9; ++i) {
        const ItemSpec itemDef = One(std::string(R"({"key":"k","type":")") + names[i] + "\"}");
        EXPECT_EQ(itemDef.type, i + 1) << names[i];
        // Titles, error rows and the selector only ever report.
        EXPECT_EQ(itemDef.actionOnly, i + 1 >= 7) << names[i];
    }
    // The host's actionOnly can add the flag but not take it away: false on a sectionTitle is
    // overridden by its type, while true on a toggle is honoured.
    EXPECT_TRUE(One(R"({"key":"k","type":"sectionTitle","actionOnly":false})").actionOnly);
    EXPECT_TRUE(One(R"({"key":"k","type":"toggle","actionOnly":true})").actionOnly);
}

// A text at its limit must come through whole and a longer one must keep its first part. Pointers
// to members let one loop match each JSON name with the field it fills.
TEST(LowerThirdDocuments, TextMembersAreCutToTheirLimits) {
    struct Member {
        const char* name;
        std::size_t limit;
        std::string ItemSpec::*field;
    } members[] = {
        {"label", 512, &ItemSpec::label},           {"placeholder", 512, &ItemSpec::placeholder},
        {"description", 1024, &ItemSpec::description}, {"actionLabel", 256, &ItemSpec::actionLabel},
        {"noneLabel", 256, &ItemSpec::noneLabel},   {"dialogTitle", 512, &ItemSpec::dialogTitle},
        {"dialogSubtitle", 512, &ItemSpec::dialogSubtitle}, {"replaceLabel", 256, &ItemSpec::replaceLabel},
        {"valueSuffix", 32, &ItemSpec::valueSuffix},
    };
    for (const Member& m : members) {
        // The longer text runs 88 characters over: 600 for a limit of 512, 120 for a limit of 32.
        // The different letters keep the two results apart.
        const std::string exact(m.limit, 'x'), longer(m.limit + 88, 'y');
        auto item = [&](const std::string& text) {
            return One(std::string(R"({"key":"k","type":"input",")") + m.name + "\":\"" + text + "\"}");
        };
        EXPECT_EQ(item(exact).*m.field, exact) << m.name;
        EXPECT_EQ(item(longer).*m.field, std::string(m.limit, 'y')) << m.name;
        // A number in place of a text leaves the field empty but does not drop the item, since One
        // also checks that one item came back.
        EXPECT_EQ(One(std::string(R"({"key":"k","type":"input",")") + m.name + "\":5}").*m.field, "") << m.name;
    }
}

// The limit counts bytes. 511 letters and a two-byte character make 513 bytes; cutting at 512
// would leave half the character, so the cut steps back to 511. With 510 letters the character
// ends exactly on byte 512 and stays.
TEST(LowerThirdDocuments, ACutNeverSplitsACharacter) {
    // The last row holds continuation bytes alone, with no lead byte to step back to. The cut then
    // stays at the limit and gives four bytes, not an empty text.
    struct Case {
        std::string text;
        std::size_t limit;
        std::string cut;
    } cases[] = {
        {std::string(511, 'a') + "\xC3\xA9", 512, std::string(511, 'a')},  // two-byte é over the edge
        {std::string(510, 'a') + "\xC3\xA9", 512, std::string(510, 'a') + "\xC3\xA9"},
        {"ab\xE2\x82\xAC", 4, "ab"},                  // three-byte €
        {"a\xF0\x9F\x98\x80z", 4, "a"},               // four-byte emoji
        {"abcdef", 4, "abcd"},
        {"\x80\x80\x80\x80\x80\x80", 4, "\x80\x80\x80\x80"},  // not UTF-8: cut at the limit
    };
    for (const Case& c : cases) EXPECT_EQ(CutUtf8(c.text, c.limit), c.cut) << c.text.size();
}

// A member of the wrong type counts as absent, so min given as the text "5" leaves hasMin false.
// The step reads 1.0 even when none was given; hasStep tells the two cases apart.
TEST(LowerThirdDocuments, RangesDefaultsOptionsAndRules) {
    const ItemSpec plain = One(R"({"key":"k","type":"number","min":"5"})");
    EXPECT_FALSE(plain.hasMin);
    EXPECT_FALSE(plain.hasMax);
    EXPECT_FALSE(plain.hasStep);
    EXPECT_EQ(plain.step, 1.0);
    EXPECT_TRUE(plain.defaultValue.isNull());
    EXPECT_TRUE(plain.showWhenKey.empty());

    // Four option entries give three options: the bare 3 is dropped because it is not an object,
    // while the one whose label is 9 stays, with a null value and an empty label.
    const ItemSpec full = One(R"({"key":"k","type":"select","min":-2,"max":7.5,"step":0.5,"default":{"a":1},
        "options":[{"value":1,"label":"One"},3,{"label":9},{"value":"x","label":"X"}],
        "showWhen":{"key":"mode","equals":"on"},"pinTop":true,"pinBottom":1})");
    EXPECT_TRUE(full.hasMin && full.hasMax && full.hasStep);
    EXPECT_EQ(full.min, -2);
    EXPECT_EQ(full.max, 7.5);
    EXPECT_EQ(full.step, 0.5);
    EXPECT_EQ(full.defaultValue["a"], Json::Value(1));
    // Asserted, not merely expected, because the lines below index the vector and would read past
    // its end if it were shorter.
    ASSERT_EQ(full.options.size(), 3u);
    EXPECT_EQ(full.options[0], (ItemOption{Json::Value(1), "One"}));
    EXPECT_EQ(full.options[1], (ItemOption{Json::Value(), ""}));
    EXPECT_EQ(full.options[2], (ItemOption{Json::Value("x"), "X"}));
    EXPECT_EQ(full.showWhenKey, "mode");
    EXPECT_EQ(full.showWhenEquals, Json::Value("on"));
    EXPECT_TRUE(full.pinTop);
    EXPECT_FALSE(full.pinBottom);  // only JSON true counts

    // Without a string key there is no rule, whatever equals says.
    const ItemSpec noKey = One(R"({"key":"k","type":"toggle","showWhen":{"key":1,"equals":true}})");
    EXPECT_TRUE(noKey.showWhenKey.empty());
    EXPECT_TRUE(noKey.showWhenEquals.isNull());
}

// Without equals, any value that is not null satisfies the rule. With equals, the JSON type must
// agree too, so the text "1" does not match the number 1.
TEST(LowerThirdDocuments, ShowWhenLooksAtValuesThenHostStateAndComparesByJsonType) {
    ItemSpec any = One(R"({"key":"k","type":"toggle","showWhen":{"key":"mode"}})");
    ItemSpec one = One(R"({"key":"k","type":"toggle","showWhen":{"key":"mode","equals":1}})");
    Json::Value empty(Json::objectValue), number(Json::objectValue), text(Json::objectValue), null(Json::objectValue);
    number["mode"] = 1;
    text["mode"] = "1";
    null["mode"] = Json::Value();
    // The rows refer to the locals above instead of copying them. In the last row the text value
    // is not null, so it decides alone and the matching number in the host state is not consulted.
    struct Case {
        const ItemSpec& itemDef;
        const Json::Value& values;
        const Json::Value& state;
        bool holds;
    } cases[] = {
        {any, empty, empty, false}, {any, null, empty, false}, {any, text, empty, true},
        {any, empty, number, true}, {one, number, empty, true}, {one, text, empty, false},
        {one, null, number, true},  // a null value falls through to the host state
        {one, text, number, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsShowWhenSatisfied(c.itemDef, c.values, c.state), c.holds)
            << c.values.toStyledString() << c.state.toStyledString();
}

// Json::Value keeps its members sorted by name, so the order in which the host wrote them can be
// had only from the text itself. Members of nested objects are passed over, and quotes, brackets
// and braces inside strings must not end a value early.
TEST(LowerThirdDocuments, TheValueOrderIsScannedFromTheText) {
    struct Case {
        const char* text;
        Keys order;
    } cases[] = {
        {R"({"b":1,"a":2})", {"b", "a"}},
        {" \t\n{ \"x\" : \"q\\\"}\" , \"y\":[1,{\"z\":\"]\"}],\"w\":{\"v\":{}} ,\"u\":true}", {"x", "y", "w", "u"}},
        {R"({"a\"b":1,"\u00e9\ud83d\ude00":2,"c\\":3})", {"a\"b", "\xC3\xA9\xF0\x9F\x98\x80", "c\\"}},
        {R"({"a":1,"b":2,"a":3})", {"a", "b", "a"}},
        {"// leading comment\n{\"a\":1}", {}},
        {"[\"a\"]", {}},
        {"", {}},
        {R"({"a":1} {"b":2})", {"a"}},
        {R"({"a":{"unclosed":)", {"a"}},
    };
    // The scan does not validate. An unclosed object still yields the keys met so far, a second
    // object is ignored, a repeated key is listed twice, and a text that starts with a comment or
    // an array yields nothing.
    for (const Case& c : cases) EXPECT_EQ(ScanValueKeyOrder(c.text), c.order) << c.text;
}

// Both readers must agree on each text: ReadOutsideJson by its result, ParseJsonOrNull by
// returning null. Comments around the object are accepted; a repeated key, trailing text, too many
// bytes or very deep nesting refuse the whole text.
TEST(LowerThirdDocuments, HostTextsAreReadStrictly) {
    // The oversized row puts a string of the maximum length inside eight more bytes of JSON, so
    // the text as a whole is over the limit by eight.
    struct Case {
        std::string text;
        bool read;
    } cases[] = {
        {R"({"a":1})", true},
        {"/* host */ {\"a\":1} // end", true},
        {R"({"a":1,"a":2})", false},
        {R"({"a":1} x)", false},
        {R"({"a":1}{})", false},
        {"{\"a\":\"" + std::string(hui_json::kMaxOutsideJsonBytes, 'x') + "\"}", false},
        {std::string(60000, '['), false},
        {"", false},
    };
    for (const Case& c : cases) {
        Json::Value out;
        EXPECT_EQ(hui_json::ReadOutsideJson(c.text, out), c.read) << c.text.substr(0, 40);
        EXPECT_EQ(!ParseJsonOrNull(c.text).isNull(), c.read) << c.text.substr(0, 40);
    }
    // One repeated key inside one item discards the whole list, not just that item. The list must
    // also be an array under "items" in an object; a bare array reads as empty.
    EXPECT_TRUE(ReadItemList(R"({"items":[{"key":"a","type":"toggle","key":"b"}]})").empty());
    EXPECT_TRUE(ReadItemList(R"({"items":[{"key":"a","type":"toggle"}]} trailing)").empty());
    EXPECT_TRUE(ReadItemList(R"({"items":{"key":"a","type":"toggle"}})").empty());
    EXPECT_TRUE(ReadItemList(R"([{"key":"a","type":"toggle"}])").empty());
}

// The counting reader finds a repeated key exactly where the strict reader
// refuses one: by the members the text writes against those the tree holds.
// Each text puts a ':' or a key where the count could go wrong.
TEST(LowerThirdDocuments, CountedMembersFindRepeatedKeysAsTheStrictReaderDoes) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        bool read;
    } cases[] = {
        {R"({"a":1,"b":{"c":":","d":[{"e":1},{"e":2}]}})", true},
        {R"([{"a":1},{"a":2}])", true},
        {R"({"a":[{"x":1,"y":2},{"x":1,"x":2}]})", false},
        {R"({"":1,"":2})", false},
        {R"({"a":1,"\u0061":2})", false},
        {R"({"a\"":1,"a":2,"b\\":":"})", true},
        {"{\"a\":1 /* \"b\":2, : */ ,\"c\":3}", true},
        {"{\"a\":1 /*/ : */,\"b\":2}", true},
        {"{\"a\":1 // x:y\n,\"b\":2}", true},
        {"{\"a\":1 // x:y\r,\"b\":2}", true},
        {"{\"a\":1,\"a\":2} /* : */", false},
        // After a comment that follows a value the reader takes any token for
        // the ',': a ':' there separates members and writes none.
        {"{\"a\":1 // x\n :}", true},
        {"{\"a\":1 /* x */ /* y */ : \"b\":2}", true},
        {"{\"a\":1 /* x */ : \"a\":2}", false},
        {"{\"a\" /* x */ : 1}", false},
        // The reader ends the text at a NUL byte outside a string.
        {"{\"a\":1}\0: :"s, true},
        {"{\"a\":\"\0:\",\"b\":1}"s, true},
    };
    for (const Case& c : cases) {
        Json::Value strict;
        Json::Value counted;
        std::size_t written = 0;
        EXPECT_EQ(hui_json::ReadOutsideJson(c.text, strict), c.read) << c.text;
        // The order inside the && matters: the read fills both counted and written, and they may
        // be compared only after it has succeeded.
        EXPECT_EQ(hui_json::ReadOutsideJsonCountingMembers(c.text, counted, written) &&
                      written == hui_json::MembersInTree(counted),
                  c.read)
            << c.text;
    }
    // Long texts are counted in blocks: a string with ':' and '/' in it ends
    // on each byte of a block in turn, with and without a key repeated, and
    // with and without a comment after it.
    for (std::size_t pad = 0; pad < 70; ++pad) {
        for (const bool repeated : {false, true}) {
            for (const bool comment : {false, true}) {
                // The text writes the members a, b and c, plus b again when repeated is set. The
                // 64 colons in c, those in the other strings and the one in the comment must add
                // nothing.
                const std::string text = R"({"a":")" + std::string(pad, ' ') + R"(:/:","b":[":"],"c":")" +
                                         std::string(64, ':') + R"(")" + (repeated ? R"(,"b":1)" : "") +
                                         (comment ? "} /* \"d\": */" : "}");
                Json::Value counted;
                std::size_t written = 0;
                // A repeated key does not make this reader fail. It returns true and leaves the
                // comparison of the two counts, 4 written against 3 held, to its caller.
                ASSERT_TRUE(hui_json::ReadOutsideJsonCountingMembers(text, counted, written)) << text;
                EXPECT_EQ(written, repeated ? 4u : 3u) << text;
                EXPECT_EQ(hui_json::MembersInTree(counted), 3u) << text;
            }
        }
    }
}

// Members come out by name and not by insertion: visible is set first here but action is written
// first. A newline becomes the two characters \n, so the result stays on one line.
TEST(LowerThirdDocuments, CompactTextSortsMembersAndEscapes) {
    Json::Value v(Json::objectValue);
    v["visible"] = false;
    v["action"] = "setVisible";
    EXPECT_EQ(ToCompactJson(v), R"({"action":"setVisible","visible":false})");
    EXPECT_EQ(ToCompactJson(Json::Value("say \"hi\"\n")), R"("say \"hi\"\n")");
    EXPECT_EQ(ToCompactJson(Json::Value(Json::Int64(12))), "12");
    EXPECT_EQ(ToCompactJson(Json::Value()), "null");
}

// The signature changes with the template identifiers and with whether the current identifier is
// empty. Visibility, thumbnails and a move of the current identifier from a to b leave it as it
// was, so those do not count as structural.
TEST(LowerThirdDocuments, SelectorSignatureIgnoresWhatALivePushCarries) {
    auto sig = [](const char* text) { return SelectorStructuralSignature(ParseJsonOrNull(text)); };
    const char* base = R"({"visible":true,"current":{"identifier":"a","thumbnailPath":"/1"},
                           "templates":[{"identifier":"a","thumbnailPath":"/1"}]})";
    EXPECT_EQ(sig(base), sig(R"({"visible":false,"current":{"identifier":"b","name":"B"},
                                 "templates":[{"identifier":"a","thumbnailPath":"/2"}]})"));
    EXPECT_NE(sig(base), sig(R"({"current":{"identifier":""},"templates":[{"identifier":"a"}]})"));
    EXPECT_NE(sig(base), sig(R"({"current":{"identifier":"a"},"templates":[{"identifier":"a"},{"identifier":"b"}]})"));
    EXPECT_EQ(CurrentThumbnailPath(ParseJsonOrNull(base)), "/1");
    EXPECT_EQ(CurrentThumbnailPath(ParseJsonOrNull(R"({"current":{"thumbnailPath":3}})")), "");
}

// Leading spaces and a sign are accepted and text after the number is ignored. When there is no
// number, or it does not fit the type, the result is nullopt and not a clamped value: 99999999999
// fits 64 bits but not 32.
TEST(LeadingNumberText, ReadsTheLeadingNumberWithoutThrowing) {
    struct Case {
        const char* text;
        std::optional<long long> int64;
        std::optional<int> int32;
        std::optional<double> real;
    } cases[] = {
        {"12.7", 12, 12, 12.7},
        {"  -3px", -3, -3, -3},
        {"+40", 40, 40, 40},
        {"abc", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"- 1", std::nullopt, std::nullopt, std::nullopt},
        {"99999999999", 99999999999LL, std::nullopt, 99999999999.0},
        {"99999999999999999999", std::nullopt, std::nullopt, 1e20},
        {"1e400", 1, 1, std::nullopt},
        {".5", std::nullopt, std::nullopt, 0.5},
    };
    // The three readers judge the text separately. "1e400" is 1 as an integer, since the digits
    // end at the e, but overflows a double; ".5" has no leading integer yet reads as 0.5.
    for (const Case& c : cases) {
        EXPECT_EQ(ParseLeadingInt64(c.text), c.int64) << c.text;
        EXPECT_EQ(ParseLeadingInt(c.text), c.int32) << c.text;
        EXPECT_EQ(ParseLeadingDouble(c.text), c.real) << c.text;
    }
}

}  // namespace
