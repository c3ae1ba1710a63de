// What a hostile phone application can send the bridge: lists longer than
// the bound, elements of the wrong kind, deep nesting, a receiver whose slot
// fails, texts near the size bound, and a long stream of messages.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vekbase/refused_input.h>

#include <test_support/test_support.h>

#include "bridge_fixture.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/field.h"

namespace bridge_tests {
namespace {

using namespace halvo_sipcall_app;

constexpr char kLimitsState[] = "phone.holiday_hours.state";

// {"state":1,"holidayHours":[element, element, ...]} as JSON text.
std::string StateWith(std::size_t count, const std::string& element) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) list += (i ? "," : "") + element;
    return R"({"state":1,"holidayHours":[)" + list + "]}";
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// {"name":name,"args":[head 0,0,...,0 tail]} a little under the text bound:
// the smallest values, so the parse is as large as a text can make it.
std::string NearTheBound(const std::string& name, const std::string& head, const std::string& tail) {
    const std::string open = R"({"name":")" + name + R"(","args":[)" + head;
    const std::string close = tail + "]}";
    std::string text = open + "0";
    const std::size_t size = json_auto::kMaxTextBytes - 1024;
    while (text.size() + 2 + close.size() <= size) text += ",0";
    return text + close;
}

class BridgeLimitsTest : public BridgeTest {
protected:
    BridgeLimitsTest() {
        connection = service.state.changed.connect([this](const HolidayHoursStateDTO&) { ++changes; });
        host.RunPending();
    }
    void PublishText(const std::string& valueText) {
        phone.Send(84, FakePhoneApplication::Envelope(kLimitsState, ParseJson("[" + valueText + "]")));
        host.RunPending();
    }

    // A refusal of the bridge whose reason holds part.
    bool Refused(const std::string& part) const {
        for (const logging::RefusedInput& r : host.RefusedInputs())
            if (r.source == "phone bridge" && r.reason.find(part) != std::string::npos) return true;
        return false;
    }

    using FakePhoneApplication = fake_host::FakePhoneApplication;
    HolidayHoursService& service = GetHolidayHoursService();
    signals2::connection connection;
    int changes = 0;
};

TEST_F(BridgeLimitsTest, AListOverTheBoundOrOfTheWrongKindIsRefusedWholeAndTheStateIsKept) {
    const std::string kept = StateWith(2, R"({"holidayHourId":"kept"})");
    PublishText(kept);
    ASSERT_EQ(changes, 1);
    const Json::Value before = service.state.value().ToJson();

    const struct {
        const char* what;
        std::string text;
        const char* warning;
    } refused[] = {
        {"one element over the bound", StateWith(json_auto::kMaxListElements + 1, "{}"), "a list of 1001 elements"},
        {"numbers for holidays", R"({"state":1,"holidayHours":[1,2]})", "a value does not read"},
        {"a null holiday", R"({"state":1,"holidayHours":[null]})", "a value does not read"},
        {"texts for holidays", R"({"holidayHours":["a"]})", "a value does not read"},
        {"a draft that is a number", R"({"holidayHours":[{"draft":5}]})", "a value does not read"},
        {"weekdays of the wrong kind", R"({"holidayHours":[{"draft":{"recurrence":{"weekdays":[{}]}}}]})",
         "a value does not read"},
        {"a state that is a list", R"([{"holidayHours":[]}])", "a value does not read"},
    };
    for (const auto& c : refused) {
        host.ClearRefusedInputs();
        PublishText(c.text);
        EXPECT_EQ(changes, 1) << c.what;
        EXPECT_EQ(service.state.value().ToJson(), before) << c.what;
        EXPECT_TRUE(Refused(c.warning)) << c.what;
    }

    // Too deep to be read at all: the text is refused before any receiver looks, once.
    host.ClearRefusedInputs();
    phone.Send(84, R"({"name":"phone.holiday_hours.state","args":[{"holidayHours":)" +
                       Nested(json_auto::kMaxNestingDepth) + "}]}");
    host.RunPending();
    EXPECT_EQ(service.state.value().ToJson(), before);
    EXPECT_TRUE(Refused("that is not JSON, too long or nested too deep"));
    EXPECT_EQ(host.RefusedInputs().size(), 1u) << "one report, not one per receiver";

    // The bound itself is read, element by element.
    PublishText(StateWith(json_auto::kMaxListElements, R"({"holidayHourId":"x"})"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(service.state.value().holidayHours.size(), json_auto::kMaxListElements);
}

TEST_F(BridgeLimitsTest, ASlotThatThrowsDropsItsMessageAndNothingLeavesTheReceiver) {
    auto throwing = service.state.changed.connect([](const HolidayHoursStateDTO&) { throw std::runtime_error("x"); });
    EXPECT_NO_THROW(PublishText(StateWith(1, "{}")));
    EXPECT_EQ(host.RefusedInputs(),
              (std::vector<logging::RefusedInput>{
                  {"phone bridge", "a message on \"phone.holiday_hours.state\" whose receiver failed"}}));

    // The bridge goes on: a call's reply still reaches its continuation.
    bool resolved = false;
    service.refresh().then([&] { resolved = true; });
    host.RunPending();
    ASSERT_EQ(phone.PendingCalls("phone.holiday_hours.refresh").size(), 1u);
    phone.Resolve(phone.PendingCalls("phone.holiday_hours.refresh")[0].id);
    host.RunPending();
    EXPECT_TRUE(resolved);
}

TEST_F(BridgeLimitsTest, AMessageNearTheSizeBoundIsLetGoOnceDelivered) {
    field<bool> notes{"PhoneSettings._autoStartMyNotesValue"};
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a state whose list is far over the bound", NearTheBound(kLimitsState, R"({"holidayHours":[)", "]}")},
        {"a list for a bool field", NearTheBound("PhoneSettings._autoStartMyNotesValue", "[", "]")},
        {"a reply to nobody's call", NearTheBound("phone.holiday_hours.create.resolve", R"("nobody's call",[)", "]")},
        {"values on a channel nobody has", NearTheBound("phone.nobody", "", "")},
    };
    for (const auto& c : cases) {
        ASSERT_GT(c.text.size(), json_auto::kMaxTextBytes - 2048) << c.what;
        ASSERT_LE(c.text.size(), json_auto::kMaxTextBytes) << c.what;
        // A small message first, so the case before this one holds nothing
        // that this one's delivery would let go.
        PublishText(StateWith(1, "{}"));
        const std::size_t before = test_support::AllocatedBytes();
        PhoneSends(c.text);
        host.RunPending();
        ClearSent();
        host.ClearRefusedInputs();
        const std::size_t after = test_support::AllocatedBytes();
        EXPECT_LT(after, before + 64 * 1024) << c.what << ": retained " << (after > before ? after - before : 0)
                                             << " bytes";
    }
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(notes.value());
}

TEST_F(BridgeLimitsTest, AReceiverThatRunsTheLoopMidDeliveryLeavesTheOthersTheirMessage) {
    // Two more holders of the state; the first one's slot runs the main loop
    // (as a modal dialog would) while the delivery of a long text is not over.
    field<HolidayHoursStateDTO> first{kLimitsState};
    field<HolidayHoursStateDTO> second{kLimitsState};
    host.RunPending();
    auto spin = first.changed.connect([&](const HolidayHoursStateDTO&) { host.RunPending(); });
    PublishText(StateWith(200, R"({"holidayHourId":"a","draft":{"description":"Holiday"}})"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(first.value().holidayHours.size(), 200u);
    EXPECT_EQ(second.value().ToJson(), first.value().ToJson());
    EXPECT_EQ(service.state.value().ToJson(), first.value().ToJson());
    EXPECT_TRUE(host.RefusedInputs().empty());
}

TEST_F(BridgeLimitsTest, AStreamOfMessagesLeavesTheRetainedMemoryFlat) {
    field<bool> notes{"PhoneSettings._autoStartMyNotesValue"};
    host.RunPending();
    // What a peer sends in a session, and what a hostile one adds.
    const std::vector<std::string> values = {
        StateWith(3, R"({"holidayHourId":"a","draft":{"description":"Holiday","recurrence":{"weekdays":["monday"]}}})"),
        StateWith(3, R"({"holidayHourId":"b","canEdit":true})"),
        StateWith(json_auto::kMaxListElements + 1, "{}"),
        R"({"holidayHours":[1,2]})",
    };
    const std::vector<std::string> texts = {
        FakePhoneApplication::Envelope("__phone_field_query__phone.holiday_hours.state", Json::Value(Json::arrayValue)),
        FakePhoneApplication::Envelope("PhoneSettings._autoStartMyNotesValue", ParseJson("[true]")),
        FakePhoneApplication::Envelope("PhoneSettings._autoStartMyNotesValue", ParseJson("[false]")),
        FakePhoneApplication::Envelope("phone.holiday_hours.refresh.resolve", ParseJson(R"(["nobody's call"])")),
        "not json",
        Nested(100),
    };
    auto stream = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (k % 2 == 0) {
                phone.Send(84, FakePhoneApplication::Envelope(kLimitsState, ParseJson("[" + values[k / 2 % values.size()] + "]")));
            } else {
                phone.Send(84, texts[k / 2 % texts.size()]);
            }
            if (k % 10 == 0) {
                // A call and its answer.
                auto call = service.refresh();
                host.RunPending();
                phone.Resolve(call.call_id());
            }
            host.RunPending();
            ClearSent();
            host.ClearRefusedInputs();
        }
    };
    stream(500);  // every kind of message once, and the bridge's first-use tables built
    const std::size_t before = test_support::AllocatedBytes();
    stream(10000);
    const std::size_t after = test_support::AllocatedBytes();
    EXPECT_GT(changes, 1000);
    EXPECT_LT(after, before + 256 * 1024) << "retained " << (after > before ? after - before : 0) << " bytes";
}

}  // namespace
}  // namespace bridge_tests
