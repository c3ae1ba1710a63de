// The sync service on the fake setting transfer: what it sends, what it
// stores and emits, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_service.h>
#include <json/json.h>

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
            // Indented text, as the peer writes it too.
            EXPECT_NE(m.payload.find('\n'), std::string::npos) << m.payload;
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

    service->SetData({3, Json::Value("c")});
    service->SetData({1, Json::Value("a")});
    Sent();
    Deliver(R"({"sync": true})");
    EXPECT_EQ(Sent(), std::vector<Json::Value>{Data({{1, "a"}, {3, "c"}})});
}

TEST_F(PhoneSyncServiceTest, OnlyAChangedLocalValueSendsTheWholeStore) {
    service->SetData({4, Json::Value(1)});
    EXPECT_EQ(Sent(), std::vector<Json::Value>{Data({{4, 1}})});
    service->SetData({4, Json::Value(1)});
    EXPECT_TRUE(Sent().empty());
    service->SetData({0, Json::Value("x")});
    EXPECT_EQ(Sent(), std::vector<Json::Value>{Data({{0, "x"}, {4, 1}})});
    EXPECT_TRUE(stored.empty()) << "a local change is not emitted";

    EXPECT_EQ(service->GetData(0), Json::Value("x"));
    service->RemoveData(0);
    service->RemoveData(9);
    EXPECT_FALSE(service->GetData(0).has_value());
    EXPECT_TRUE(Sent().empty()) << "removing sends nothing";
}

TEST_F(PhoneSyncServiceTest, APeerStoreEmitsOnlyTheKeysThatChanged) {
    service->SetData({0, Json::Value("same")});
    Sent();
    DeliverValue(Data({{0, "same"}, {4, "new"}}));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].key, 4u);
    EXPECT_EQ(stored[0].value, Json::Value("new"));
    EXPECT_EQ(service->GetData(4), Json::Value("new"));
    EXPECT_TRUE(Sent().empty()) << "a peer change is not sent back";
}

TEST_F(PhoneSyncServiceTest, DataIsAppliedBeforeASyncInTheSameMessageIsAnswered) {
    Json::Value both = Data({{2, "peer"}});
    both["sync"] = true;
    DeliverValue(both);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(Sent(), std::vector<Json::Value>{Data({{2, "peer"}})});
}

TEST_F(PhoneSyncServiceTest, EventsCarryTheirCodeAndPayload) {
    hui::PhoneSyncServiceEvent e;
    e.event = 10;
    e.value["actionIndex"] = 2;
    service->SendEvent(e);
    service->SendEvent({5, Json::Value()});
    EXPECT_EQ(Sent(), (std::vector<Json::Value>{Parse(R"({"event": {"event": 10, "value": {"actionIndex": 2}}})"),
                                                Parse(R"({"event": {"event": 5, "value": null}})")}));

    Deliver(R"({"event": {"event": 3, "value": {"url": "u"}}})");
    Deliver(R"({"event": {"event": -3}})");
    Deliver(R"({"event": {"event": "3", "value": 1}})");
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].event, 3u);
    EXPECT_EQ(received[0].value["url"], Json::Value("u"));
    // Without an unsigned code the event is code 0, which every receiver ignores.
    EXPECT_EQ(received[1].event, 0u);
    EXPECT_TRUE(received[1].value.isNull());
    EXPECT_EQ(received[2].event, 0u);
}

TEST_F(PhoneSyncServiceTest, MessagesThatDoNotFitChangeNothing) {
    service->SetData({1, Json::Value("kept")});
    Sent();
    const std::string big(hui::PhoneSyncServiceImpl::kMaxMessageBytes + 1, ' ');
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const struct {
        const char* what;
        std::string text;
        unsigned type;
    } cases[] = {
        {"another message type", R"({"sync": true, "data": [{"key": 1, "value": 2}]})", 84},
        {"not JSON", "sync", 60},
        {"cut short after the data", R"({"data": [{"key": 1, "value": "cut"}], "sync": tr)", 60},
        {"cut short inside the data", R"({"data": [{"key": 1, "value": "cut"}, {"key)", 60},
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
        EXPECT_EQ(service->GetData(1), Json::Value("kept")) << c.what;
    }
}

TEST_F(PhoneSyncServiceTest, WithoutTheSettingTransferNothingIsSent) {
    host.SettingTransfer().SetAvailable(false);
    service->RequestSync();
    service->SetData({0, Json::Value(1)});
    EXPECT_TRUE(host.SettingTransfer().SentMessages().empty());
    EXPECT_EQ(service->GetData(0), Json::Value(1));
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
