// The sync service on the fake setting transfer: what it sends, what it
// stores and emits, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_messages.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_service.h>
#include <json/json.h>
#include <vekbase/refused_input.h>

namespace {

std::string Compact(const Json::Value& v);

Json::Value Parse(const std::string& text) {
    Json::Value v;
    std::istringstream in(text);
    Json::CharReaderBuilder builder;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(builder, in, &v, &errors)) << text;
    return v;
}

Json::Value Data(std::initializer_list<std::pair<unsigned, Json::Value>> entries) {
    Json::Value list(Json::arrayValue);
    for (const auto& [key, value] : entries) {
        Json::Value e;
        e["key"] = key;
        e["value"] = value;
        list.append(e);
    }
    Json::Value root;
    root["data"] = list;
    // As it reads from the wire.
    return Parse(Compact(root));
}

std::string Compact(const Json::Value& v) {
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    return Json::writeString(w, v);
}

// A value in the shape of a routing block (keys 0 to 3), told apart by its index.
Json::Value Block(int actionIndex) {
    RoutingTypeDataIPCMessage m;
    m.actionIndex = actionIndex;
    return m.ToJson();
}

// A value in the shape of the country list (key 4).
Json::Value Countries(const std::string& name) {
    CallHandlingPhoneNumberCountriesIPCMessage m;
    m.countries.resize(1);
    m.countries[0].name = name;
    return m.ToJson();
}

class PhoneSyncServiceTest : public ::testing::Test {
protected:
    PhoneSyncServiceTest() {
        service = hui::PhoneSyncServiceImpl::Create();
        events = service->EventSignal().connect([this](const hui::PhoneSyncServiceEvent& e) { received.push_back(e); });
        data = service->DataSignal().connect([this](const hui::PhoneSyncServiceData& d) { stored.push_back(d); });
    }

    // Messages the service sent, parsed; the check that each is type 60 and
    // names the service as its sender comes with them.
    std::vector<Json::Value> Sent() {
        std::vector<Json::Value> out;
        for (const auto& m : host.SettingTransfer().SentMessages()) {
            EXPECT_EQ(m.type, 60u);
            EXPECT_EQ(m.sender, service);
            EXPECT_EQ(m.payload.find('\n'), std::string::npos) << "compact: " << m.payload;
            out.push_back(Parse(m.payload));
        }
        host.SettingTransfer().ClearSentMessages();
        return out;
    }
    void Deliver(const std::string& text, unsigned type = 60) {
        host.SettingTransfer().InjectMessage(0, type, text);
        host.RunPending();
    }
    void DeliverValue(const Json::Value& v) { Deliver(Compact(v)); }

    fake_host::FakeHost host;
    hui::PhoneSyncServiceImpl* service = nullptr;
    signals2::connection events;
    signals2::connection data;
    std::vector<hui::PhoneSyncServiceEvent> received;
    std::vector<hui::PhoneSyncServiceData> stored;
};

TEST_F(PhoneSyncServiceTest, ASyncRequestIsAnsweredWithTheWholeStore) {
    service->RequestSync();
    EXPECT_EQ(Sent(), std::vector<Json::Value>{Parse(R"({"sync": true})")});

    Deliver(R"({"sync": true})");
    EXPECT_EQ(Sent(), std::vector<Json::Value>{Parse(R"({"data": []})")});

    service->SetData({3, Block(3)});
    service->SetData({1, Block(1)});
    Sent();
    Deliver(R"({"sync": true})");
    EXPECT_EQ(Sent(), std::vector<Json::Value>{Data({{1, Block(1)}, {3, Block(3)}})});
}

TEST_F(PhoneSyncServiceTest, OnlyAChangedLocalValueSendsTheWholeStore) {
    service->SetData({4, Countries("a")});
    EXPECT_EQ(Sent(), std::vector<Json::Value>{Data({{4, Countries("a")}})});
    service->SetData({4, Countries("a")});
    EXPECT_TRUE(Sent().empty());
    service->SetData({0, Block(1)});
    EXPECT_EQ(Sent(), std::vector<Json::Value>{Data({{0, Block(1)}, {4, Countries("a")}})});
    EXPECT_TRUE(stored.empty()) << "a local change is not emitted";

    EXPECT_EQ(service->GetData(0), Block(1));
    service->RemoveData(0);
    service->RemoveData(9);
    EXPECT_FALSE(service->GetData(0).has_value());
    EXPECT_TRUE(Sent().empty()) << "removing sends nothing";
}

TEST_F(PhoneSyncServiceTest, APeerStoreEmitsOnlyTheKeysThatChanged) {
    service->SetData({0, Block(1)});
    Sent();
    DeliverValue(Data({{0, Block(1)}, {4, Countries("new")}}));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].key, 4u);
    EXPECT_EQ(stored[0].value, Countries("new"));
    EXPECT_EQ(service->GetData(4), Countries("new"));
    EXPECT_TRUE(Sent().empty()) << "a peer change is not sent back";
}

TEST_F(PhoneSyncServiceTest, DataIsAppliedBeforeASyncInTheSameMessageIsAnswered) {
    Json::Value both = Data({{2, Block(2)}});
    both["sync"] = true;
    DeliverValue(both);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(Sent(), std::vector<Json::Value>{Data({{2, Block(2)}})});
}

TEST_F(PhoneSyncServiceTest, EventsCarryTheirCodeAndPayload) {
    hui::PhoneSyncServiceEvent e;
    e.event = hui::PhoneSyncEvent::kActionIndexChosen;
    e.value["actionIndex"] = 2;
    service->SendEvent(e);
    service->SendEvent({hui::PhoneSyncEvent::kRequestMoveFaxInPhone, Json::Value()});
    EXPECT_EQ(Sent(), (std::vector<Json::Value>{Parse(R"({"event": {"event": 10, "value": {"actionIndex": 2}}})"),
                                                Parse(R"({"event": {"event": 5, "value": null}})")}));

    Deliver(R"({"event": {"event": 3, "value": {"url": "u"}}})");
    Deliver(R"({"event": {"event": -3}})");
    Deliver(R"({"event": {"event": "3", "value": 1}})");
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].event, hui::PhoneSyncEvent::kRequestPlayGreetingDone);
    EXPECT_EQ(received[0].value["url"], Json::Value("u"));
    // Without an unsigned code the event is code 0, which every receiver ignores.
    EXPECT_EQ(received[1].event, hui::PhoneSyncEvent::kNone);
    EXPECT_TRUE(received[1].value.isNull());
    EXPECT_EQ(received[2].event, hui::PhoneSyncEvent::kNone);
}

TEST_F(PhoneSyncServiceTest, MessagesThatDoNotFitChangeNothing) {
    service->SetData({1, Block(7)});
    Sent();
    const std::string big(hui::PhoneSyncServiceImpl::kMaxMessageBytes + 1, ' ');
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const struct {
        const char* what;
        std::string text;
        unsigned type;
    } cases[] = {
        {"another message type", "{\"sync\": true, \"data\": [{\"key\": 1, \"value\": " + Compact(Block(2)) + "}]}", 84},
        {"not JSON", "sync", 60},
        {"cut short after the data", "{\"data\": [{\"key\": 1, \"value\": " + Compact(Block(2)) + "}], \"sync\": tr", 60},
        {"cut short inside the data", "{\"data\": [{\"key\": 1, \"value\": " + Compact(Block(2)) + "}, {\"key", 60},
        {"not an object", R"([{"sync": true}])", 60},
        {"no member it knows", R"({"other": 1})", 60},
        {"event not an object", R"({"event": 3})", 60},
        {"data not an array", R"({"data": {"key": 1, "value": 2}})", 60},
        {"data elements not objects", R"({"data": [1, "x", null]})", 60},
        {"sync false", R"({"sync": false})", 60},
        {"sync as text", R"({"sync": "true"})", 60},
        {"too long", big, 60},
        {"nested too deep", deep, 60},
        {"empty", "", 60},
    };
    for (const auto& c : cases) {
        Deliver(c.text, c.type);
        EXPECT_TRUE(received.empty()) << c.what;
        EXPECT_TRUE(stored.empty()) << c.what;
        EXPECT_TRUE(Sent().empty()) << c.what;
        EXPECT_EQ(service->GetData(1), Block(7)) << c.what;
    }
}

// The store keeps the sync's five keys, each in its record's shape and
// within its share of one message, whoever sends the value.
TEST_F(PhoneSyncServiceTest, TheStoreKeepsOnlyItsKeysInTheirRecordsShape) {
    service->SetData({1, Block(7)});
    Sent();
    Json::Value withExtra = Block(2);
    withExtra["junk"] = Json::Value(Json::arrayValue);
    Json::Value missingMember = Block(2);
    missingMember.removeMember("forwardText");
    Json::Value hugeText = Block(2);
    hugeText["forwardText"] = std::string(hui::PhoneSyncServiceImpl::kMaxValueBytes, 'x');
    const struct {
        const char* what;
        Json::Value key;
        Json::Value value;
    } refused[] = {
        {"a key the sync does not define", 5, Block(2)},
        {"a negative key", -1, Block(2)},
        {"a key as text", "1", Block(2)},
        {"a routing key with text", 1, "x"},
        {"a routing key with the countries", 1, Countries("a")},
        {"the countries key with a block", 4, Block(2)},
        {"a block without one of its members", 1, missingMember},
        {"a member of the wrong kind", 1, Parse(R"({"actionIndex": "2"})")},
        {"a value longer than its share of a message", 1, hugeText},
        {"deep arrays", 1, Parse(std::string(20, '[') + std::string(20, ']'))},
    };
    for (const auto& c : refused) {
        host.ClearRefusedInputs();
        Json::Value entry;
        entry["key"] = c.key;
        entry["value"] = c.value;
        Json::Value message;
        message["data"].append(entry);
        DeliverValue(message);
        EXPECT_TRUE(stored.empty()) << c.what;
        EXPECT_EQ(service->GetData(1), Block(7)) << c.what;
        ASSERT_EQ(host.RefusedInputs().size(), 1u) << c.what;
        EXPECT_EQ(host.RefusedInputs()[0].source, "phone sync") << c.what;
        EXPECT_EQ(host.RefusedInputs()[0].reason.rfind("a value ", 0), 0u) << c.what << ": " << host.RefusedInputs()[0];
        if (c.key.isUInt()) {
            service->SetData({c.key.asUInt(), c.value});
            EXPECT_TRUE(Sent().empty()) << "nor from this side: " << c.what;
        }
    }
    EXPECT_FALSE(service->GetData(5).has_value());

    // A fitting value keeps its record's members only.
    DeliverValue(Data({{1, withExtra}}));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].value, Block(2));
    EXPECT_EQ(service->GetData(1), Block(2));
}

TEST_F(PhoneSyncServiceTest, ManyJunkKeysChangeNothingAndTheNextEchoStaysCompactAndUnderTheLimit) {
    service->SetData({0, Block(1)});
    Sent();
    // 36,000 keys the sync does not define, and deep values under its own keys.
    std::string text = "{\"data\":[";
    for (int i = 0; i < 36000; ++i) text += "{\"key\":" + std::to_string(100 + i) + ",\"value\":0},";
    text += "{\"key\":2,\"value\":" + std::string(25, '[') + std::string(25, ']') + "}]}";
    ASSERT_LT(text.size(), hui::PhoneSyncServiceImpl::kMaxMessageBytes);
    Deliver(text);
    EXPECT_TRUE(stored.empty());
    for (std::uint32_t key = 1; key < 200; ++key) EXPECT_FALSE(service->GetData(key).has_value()) << key;

    // The next local change sends the store as it was, plus the change.
    service->SetData({3, Block(3)});
    const auto sent = host.SettingTransfer().SentMessages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_LT(sent[0].payload.size(), 4096u);
    EXPECT_EQ(Sent(), std::vector<Json::Value>{Data({{0, Block(1)}, {3, Block(3)}})});

    // Every key at its longest still fits one message.
    Json::Value longest = Block(0);
    longest["forwardText"] = std::string(hui::PhoneSyncServiceImpl::kMaxValueBytes - Compact(Block(0)).size(), 'x');
    for (std::uint32_t key = 0; key < 4; ++key) service->SetData({key, longest});
    CallHandlingPhoneNumberCountriesIPCMessage countries;
    countries.countries.resize(1);
    countries.countries[0].name = std::string(hui::PhoneSyncServiceImpl::kMaxValueBytes - 200, 'y');
    service->SetData({4, countries.ToJson()});
    ASSERT_TRUE(service->GetData(4).has_value());
    const auto all = host.SettingTransfer().SentMessages();
    ASSERT_FALSE(all.empty());
    EXPECT_LT(all.back().payload.size(), hui::PhoneSyncServiceImpl::kMaxMessageBytes);
    EXPECT_EQ(Parse(all.back().payload)["data"].size(), 5u);
}

TEST_F(PhoneSyncServiceTest, WithoutTheSettingTransferNothingIsSent) {
    host.SettingTransfer().SetAvailable(false);
    service->RequestSync();
    service->SetData({0, Block(1)});
    EXPECT_TRUE(host.SettingTransfer().SentMessages().empty());
    EXPECT_EQ(service->GetData(0), Block(1));
}

TEST_F(PhoneSyncServiceTest, TheLastReleaseUnregistersTheService) {
    EXPECT_TRUE(host.SettingTransfer().ProcessOf(service).has_value());
    service->AddRef();  // a holder besides the process
    hui::PhoneSyncServiceImpl::ReleaseProcessServices();
    EXPECT_TRUE(host.SettingTransfer().ProcessOf(service).has_value());
    events.disconnect();
    data.disconnect();
    auto* gone = service;
    service->Release();
    EXPECT_FALSE(host.SettingTransfer().ProcessOf(gone).has_value());
}

}  // namespace
