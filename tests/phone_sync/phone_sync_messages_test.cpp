// The values the phone sync stores: their JSON and how they read back.
#include <gtest/gtest.h>

#include <hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_messages.h>
#include <json/json.h>

namespace {

// A text that does not parse is recorded as a failure but does not stop the test; the caller goes
// on with whatever v holds.
Json::Value ParseMessageJson(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(json_auto::ParseText(text, v)) << text;
    return v;
}

TEST(PhoneSyncMessagesTest, AFreshRoutingMessageWritesEveryMemberWithEmptyListsAsNull) {
    const Json::Value v = RoutingTypeDataIPCMessage().ToJson();
    ASSERT_TRUE(v.isObject());
    // Counts every top-level key, lists and plain values together, so a member added to or removed
    // from the message changes this number.
    EXPECT_EQ(v.size(), 36u);
    for (const char* list : {"routingActions", "voicemailGreetingVoiceDtos", "disconnectGreetingVoiceDtos",
                             "voicemailWelcomeVoiceDtos"})
        EXPECT_TRUE(v.isMember(list) && v[list].isNull()) << list;
    for (const std::string& key : v.getMemberNames()) {
        const Json::Value& m = v[key];
        // Each member must hold its type's starting value: null, 0, false or the empty string. A
        // member with any other default fails here with its key in the output.
        EXPECT_TRUE(m.isNull() || (m.isInt() && m.asInt() == 0) || (m.isBool() && !m.asBool()) ||
                    (m.isString() && m.asString().empty()))
            << key << " = " << m.toStyledString();
    }
    EXPECT_EQ(CallHandlingPhoneNumberCountriesIPCMessage().ToJson(), ParseMessageJson(R"({"countries": null})"));
}

TEST(PhoneSyncMessagesTest, MembersTravelUnderTheirKeysAndReadBack) {
    RoutingTypeDataIPCMessage m;
    m.actionIndex = 2;
    m.routingActions = {12, 0, 50};
    m.playCalleeVmGreetingEnable = true;
    m.extensionId = "ext-7";
    CallHandlingVoiceIPCMessage voice;
    voice.label = "Default";
    voice.fileId = "f1";
    voice.current = true;
    m.voicemailGreetingVoiceDtos = {voice};
    const Json::Value v = m.ToJson();
    EXPECT_EQ(v["routingActions"], ParseMessageJson("[12, 0, 50]"));
    // Fields the test never set, value and url, are still written, as empty strings, so a reader
    // finds all five keys.
    EXPECT_EQ(v["voicemailGreetingVoiceDtos"],
              ParseMessageJson(R"([{"label": "Default", "value": "", "fileId": "f1", "current": true, "url": ""}])"));
    EXPECT_EQ(v["extensionId"], Json::Value("ext-7"));

    RoutingTypeDataIPCMessage back;
    // The trip goes through text, not just through a Json::Value, so writing and parsing are
    // covered too. Comparing the two ToJson results then checks all written members at once.
    ASSERT_TRUE(back.FromJson(ParseMessageJson(json_auto::WriteCompact(v))));
    EXPECT_EQ(back.ToJson(), v);

    CallHandlingPhoneNumberCountriesIPCMessage countries;
    CallHandlingPhoneNumberCountryIPCMessage one;
    one.name = "Norway";
    countries.countries = {one};
    EXPECT_EQ(countries.ToJson(),
              ParseMessageJson(R"({"countries": [{"name": "Norway", "countryCode": "", "isoCode": "", "callOutSupported": 0}]})"));
}

TEST(PhoneSyncMessagesTest, ARefusedElementKeepsTheOnesBeforeIt) {
    CallHandlingPhoneNumberCountriesIPCMessage m;
    // The second name is a number, so reading returns false, yet the first element stays in the
    // list. A caller must therefore check the result before using the message.
    EXPECT_FALSE(m.FromJson(ParseMessageJson(R"({"countries": [{"name": "a"}, {"name": 5}]})")));
    ASSERT_EQ(m.countries.size(), 1u);
    EXPECT_EQ(m.countries[0].name, "a");

    CallHandlingPhoneNumberCountriesIPCMessage empty;
    // An empty array is accepted and gives an empty list, although an empty list is itself written
    // as null.
    EXPECT_TRUE(empty.FromJson(ParseMessageJson(R"({"countries": []})")));
    EXPECT_TRUE(empty.countries.empty());

    RoutingTypeDataIPCMessage routing;
    // The list stops at "x" and keeps the 1, and actionIndex is read all the same: false means
    // incomplete, not untouched.
    EXPECT_FALSE(routing.FromJson(ParseMessageJson(R"({"routingActions": [1, "x"], "actionIndex": 3})")));
    EXPECT_EQ(routing.routingActions, std::vector<int>{1});
    EXPECT_EQ(routing.actionIndex, 3);
}

}  // namespace

namespace {

using halvo_sipcall_app::Text;

// Makes a present text, so T("") is present but empty, which the tables below keep apart from the
// absent {}.
std::optional<Text> T(const char* s) { return Text(s); }

TEST(PhoneSyncMessagesTest, HostRecordsAndMessagesConvertBothWays) {
    using Voice = halvo_sipcall_app::VekCallHandlingVoice;
    using Country = halvo_sipcall_app::VekCallHandlingPhoneNumberCountry;
    // Towards the message absent fields become ""/false/0; back, empty texts stay absent
    // and flags and numbers are always present.
    const struct {
        const char* what;
        Voice record;
        // What record should look like after the trip through the message. The sixth field has no
        // counterpart there, so "P" in the first row comes back absent.
        Voice back;
    } voices[] = {
        {"every field", {T("L"), T("V"), T("F"), true, T("U"), T("P")}, {T("L"), T("V"), T("F"), true, T("U"), {}}},
        {"current without url", {{}, {}, T("F"), true, {}, {}}, {{}, {}, T("F"), true, {}, {}}},
        {"nothing present", {}, {{}, {}, {}, false, {}, {}}},
        {"empty texts", {T(""), T(""), T(""), false, T(""), {}}, {{}, {}, {}, false, {}, {}}},
    };
    for (const auto& c : voices) {
        const CallHandlingVoiceIPCMessage m = ToIpcMessage(c.record);
        // An absent flag becomes false in the message and so returns as a present false, as the
        // row without any fields expects.
        EXPECT_EQ(m.current, c.record.current.value_or(false)) << c.what;
        EXPECT_EQ(m.fileId, c.record.fileId ? c.record.fileId->str() : std::string()) << c.what;
        // An empty text in the message cannot tell "absent" from "present but empty", so both come
        // back absent.
        EXPECT_EQ(ToHostRecord(m), c.back) << c.what;
    }
    const struct {
        const char* what;
        Country record;
        // The name-only row returns with the number 0 in place of the absent one, while its two
        // missing texts stay absent.
        Country back;
    } countries[] = {
        {"every field", {T("Norway"), T("47"), T("NO"), 1}, {T("Norway"), T("47"), T("NO"), 1}},
        {"only a name", {T("Norway"), {}, {}, {}}, {T("Norway"), {}, {}, 0}},
    };
    for (const auto& c : countries) {
        const CallHandlingPhoneNumberCountryIPCMessage m = ToIpcMessage(c.record);
        EXPECT_EQ(m.callOutSupported, c.record.callOutSupported.value_or(0)) << c.what;
        EXPECT_EQ(ToHostRecord(m), c.back) << c.what;
    }
}

}  // namespace
