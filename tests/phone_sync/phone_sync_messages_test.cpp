// The values the phone sync stores: their JSON and how they read back.
#include <gtest/gtest.h>

#include <hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_messages.h>
#include <json/json.h>

namespace {

Json::Value Parse(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(json_auto::ParseText(text, v)) << text;
    return v;
}

TEST(PhoneSyncMessagesTest, AFreshRoutingMessageWritesEveryMemberWithEmptyListsAsNull) {
    const Json::Value v = RoutingTypeDataIPCMessage().ToJson();
    ASSERT_TRUE(v.isObject());
    EXPECT_EQ(v.size(), 36u);
    for (const char* list : {"routingActions", "voicemailGreetingVoiceDtos", "disconnectGreetingVoiceDtos",
                             "voicemailWelcomeVoiceDtos"})
        EXPECT_TRUE(v.isMember(list) && v[list].isNull()) << list;
    for (const std::string& key : v.getMemberNames()) {
        const Json::Value& m = v[key];
        EXPECT_TRUE(m.isNull() || (m.isInt() && m.asInt() == 0) || (m.isBool() && !m.asBool()) ||
                    (m.isString() && m.asString().empty()))
            << key << " = " << m.toStyledString();
    }
    EXPECT_EQ(CallHandlingPhoneNumberCountriesIPCMessage().ToJson(), Parse(R"({"countries": null})"));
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
    EXPECT_EQ(v["routingActions"], Parse("[12, 0, 50]"));
    EXPECT_EQ(v["voicemailGreetingVoiceDtos"],
              Parse(R"([{"label": "Default", "value": "", "fileId": "f1", "current": true, "url": ""}])"));
    EXPECT_EQ(v["extensionId"], Json::Value("ext-7"));

    RoutingTypeDataIPCMessage back;
    ASSERT_TRUE(back.FromJson(Parse(json_auto::WriteCompact(v))));
    EXPECT_EQ(back.ToJson(), v);

    CallHandlingPhoneNumberCountriesIPCMessage countries;
    CallHandlingPhoneNumberCountryIPCMessage one;
    one.name = "Norway";
    countries.countries = {one};
    EXPECT_EQ(countries.ToJson(),
              Parse(R"({"countries": [{"name": "Norway", "countryCode": "", "isoCode": "", "callOutSupported": 0}]})"));
}

TEST(PhoneSyncMessagesTest, ARefusedElementKeepsTheOnesBeforeIt) {
    CallHandlingPhoneNumberCountriesIPCMessage m;
    EXPECT_FALSE(m.FromJson(Parse(R"({"countries": [{"name": "a"}, {"name": 5}]})")));
    ASSERT_EQ(m.countries.size(), 1u);
    EXPECT_EQ(m.countries[0].name, "a");

    CallHandlingPhoneNumberCountriesIPCMessage empty;
    EXPECT_TRUE(empty.FromJson(Parse(R"({"countries": []})")));
    EXPECT_TRUE(empty.countries.empty());

    RoutingTypeDataIPCMessage routing;
    EXPECT_FALSE(routing.FromJson(Parse(R"({"routingActions": [1, "x"], "actionIndex": 3})")));
    EXPECT_EQ(routing.routingActions, std::vector<int>{1});
    EXPECT_EQ(routing.actionIndex, 3);
}

}  // namespace
