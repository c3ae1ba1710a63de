// JSON read from outside may carry comments; what the library writes back
// from it must be plain JSON holding the same values. Each write path that
// starts from outside text takes every commented form of a plain text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <hUIModule/hUIModule/hui_outside_json.h>
#include <hVideoUIVelum/LowerThirdSettings/lower_third_settings_items.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/json_auto_converter.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_messages.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_service.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/setting_transfer_channel.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h>
#include <json/json.h>
#include <test_support/strict_json.h>
#include <vekbiz/vekbiz_fake.h>

namespace {

using lower_third_settings::ParseJsonOrNull;
using lower_third_settings::ToCompactJson;

// The plain text with one comment added, at each place a reader takes one:
// at the start and the end, after each '{', '[', ':' and ',' and before each
// '}' and ']' outside strings; a line comment and a block comment each.
std::vector<std::string> CommentedForms(const std::string& plain) {
    std::vector<std::size_t> at{0};
    bool inString = false;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char c = plain[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '}' || c == ']') at.push_back(i);
        if (c == '{' || c == '[' || c == ':' || c == ',') at.push_back(i + 1);
    }
    at.push_back(plain.size());
    std::vector<std::string> forms;
    for (const std::size_t pos : at) {
        for (const char* comment : {" // set earlier\n", " /* set earlier */ "}) {
            forms.push_back(plain.substr(0, pos) + comment + plain.substr(pos));
        }
    }
    forms.push_back(plain + " // at the end, no line break");
    return forms;
}

Json::Value Plain(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(test_support::ReadPlainJson(text, &v)) << text;
    return v;
}

// The per-app voice-activity choices: the stored list, read, one choice
// added, written back.
TEST(CommentedJson, TheVoiceActivityChoicesAreWrittenBackAsJson) {
    const std::string plain =
        R"({"app.one":{"inBlacklist":true},"app.two":{"inBlacklist":false},"note":["kept",2,null]})";
    Json::Value expected = Plain(plain);
    expected["app.three"]["inBlacklist"] = true;
    for (const std::string& text : CommentedForms(plain)) {
        fake_host::FakeHost host;
        host.SeedString(150, text);
        CNotifSoundsSettingDataModel::GetInstance()->UpdateAutoDetectedVoiceBlackList("app.three", false);
        const auto writes = vekbiz_fake::policy::Writes();
        ASSERT_EQ(writes.size(), 1u) << text;
        Json::Value written;
        EXPECT_TRUE(test_support::ReadPlainJson(writes[0].value, &written)) << text << "\nwrote " << writes[0].value;
        EXPECT_EQ(written, expected) << text;
        CNotifSoundsSettingDataModel::ReleaseInstance();
    }
}

// A bridge message read off the setting-transfer channel and its values sent
// on again, as the channel's receivers answer.
TEST(CommentedJson, AMessageOnTheBridgeChannelIsSentOnAsJson) {
    const std::string plain = R"({"name":"phone.query","args":[{"id":"a\"b","list":[1,true,"x"]},{},-3.5]})";
    const Json::Value expected = Plain(plain);
    for (const std::string& text : CommentedForms(plain)) {
        fake_host::FakeHost host;
        std::string name;
        Json::Value args;
        ASSERT_TRUE(halvo_sipcall_app::detail::ReadEnvelope(text, name, args)) << text;
        halvo_sipcall_app::detail::SendEnvelope(name, args, nullptr);
        const auto sent = host.SettingTransfer().SentMessages();
        ASSERT_EQ(sent.size(), 1u) << text;
        Json::Value written;
        EXPECT_TRUE(test_support::ReadPlainJson(sent[0].payload, &written)) << text << "\nsent " << sent[0].payload;
        EXPECT_EQ(written, expected) << text;
        // The compact writer all bridge messages go out through.
        EXPECT_TRUE(test_support::ReadPlainJson(json_auto::WriteCompact(args))) << text;
    }
}

// A value the peer stores in the phone sync store, sent back with the store.
TEST(CommentedJson, AValueThePeerStoresIsSentBackWithTheStoreAsJson) {
    RoutingTypeDataIPCMessage block;
    block.actionIndex = 2;
    const Json::Value value = block.ToJson();
    const std::string plain = R"({"data":[{"key":1,"value":)" + json_auto::WriteCompact(value) + "}]}";
    for (const std::string& text : CommentedForms(plain)) {
        fake_host::FakeHost host;
        hui::PhoneSyncServiceImpl* service = hui::PhoneSyncServiceImpl::Create();
        host.SettingTransfer().InjectMessage(0, 60, text);
        host.RunPending();
        ASSERT_TRUE(service->Holds(1, value)) << text;
        host.SettingTransfer().ClearSentMessages();
        service->SendAllData();
        const auto sent = host.SettingTransfer().SentMessages();
        ASSERT_EQ(sent.size(), 1u) << text;
        Json::Value written;
        EXPECT_TRUE(test_support::ReadPlainJson(sent[0].payload, &written)) << text << "\nsent " << sent[0].payload;
        EXPECT_EQ(written["data"][0]["value"], value) << text;
        hui::PhoneSyncServiceImpl::ReleaseProcessServices();
    }
}

// A lower-third document from the host, published value by value.
TEST(CommentedJson, ALowerThirdValueIsPublishedAsJson) {
    const std::string plain = R"({"selector":{"action":"setVisible","visible":false},"names":["a","b"],"size":12})";
    const Json::Value expected = Plain(plain);
    for (const std::string& text : CommentedForms(plain)) {
        const Json::Value read = ParseJsonOrNull(text);
        ASSERT_EQ(read, expected) << text;
        Json::Value written;
        EXPECT_TRUE(test_support::ReadPlainJson(ToCompactJson(read), &written)) << text;
        EXPECT_EQ(written, expected) << text;
        for (const std::string& key : read.getMemberNames()) {
            EXPECT_TRUE(test_support::ReadPlainJson(ToCompactJson(read[key]))) << text;
        }
    }
}

}  // namespace
