// Published fields and the holiday-hours service against the simulated phone
// application: what building sends and registers, received values, queries,
// Set, and what the service's destruction does.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace bridge_tests {
namespace {

using namespace halvo_sipcall_app;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks how a field mirrors a value shared with the phone application. A field sends a query when
// it is built, takes over values that arrive under its name, and answers queries with what it
// holds. Received values fire changed when they differ, while Set sends a local change to the
// phone and fires nothing. The service's state is one such field beside its five functions, and
// the last tests use a bare field<bool>. Sending is immediate, but receiving on either side waits
// for host.RunPending().
constexpr char kState[] = "phone.holiday_hours.state";
// The query channel's name is the field's own name behind a fixed prefix, so it has to change
// together with kState.
constexpr char kStateQuery[] = "__phone_field_query__phone.holiday_hours.state";

HolidayHoursStateDTO TwoHolidays() {
    HolidayHoursStateDTO state;
    state.holidayHours.resize(2);
    state.holidayHours[0].holidayHourId = "a";
    state.holidayHours[1].holidayHourId = "b";
    return state;
}

using BridgeFieldsTest = BridgeTest;

TEST_F(BridgeFieldsTest, TheServiceSendsOnlyItsStateQueryAndRegistersOneReceiverPerChannel) {
    // The fixture may have observers of its own, so the counts are taken relative to this list.
    // With two for the state and 4 x 5 = 20 for the functions, 22 are added.
    const auto before = host.SettingTransfer().Observers();
    HolidayHoursService& service = GetHolidayHoursService();
    EXPECT_EQ(&GetHolidayHoursService(), &service) << "built once";
    EXPECT_THAT(LibraryTexts(), ElementsAre(R"({"args":[],"name":"__phone_field_query__phone.holiday_hours.state"})"));
    const auto after = host.SettingTransfer().Observers();
    EXPECT_EQ(after.size(), before.size() + 22) << "two for the state, four for each of five functions";
    for (auto* observer : after) EXPECT_TRUE(observer->InterestedIn(84));

    host.RunPending();
    EXPECT_THAT(phone.Queries(), ElementsAre(kState));
    HolidayHoursService::ReleaseInstance();
    // Comparing whole lists, not sizes, also shows that the earlier observers are still there.
    EXPECT_EQ(host.SettingTransfer().Observers(), before) << "every receiver is removed with the service";
}

TEST_F(BridgeFieldsTest, ReceivedStatesReplaceTheMirrorAndFireChangedOnlyWhenTheirJsonDiffers) {
    auto& state = GetHolidayHoursService().state;
    std::vector<std::size_t> changes;
    auto connection = state.changed.connect([&](const HolidayHoursStateDTO& s) { changes.push_back(s.holidayHours.size()); });
    host.RunPending();

    phone.Publish(kState, ParseJson(R"({"state":0,"holidayHours":null})"));  // equals the default
    // An incoming value is read into the typed state and compared by the JSON that state writes.
    // Null, [], {} and a missing member all read as an empty list, so these differing texts equal
    // the value already held.
    phone.Publish(kState, ParseJson(R"({"state":0,"holidayHours":[]})"));
    phone.Publish(kState, ParseJson(R"({"state":0,"holidayHours":{}})"));
    phone.Publish(kState, ParseJson("{}"));
    host.RunPending();
    EXPECT_THAT(changes, IsEmpty());

    HolidayHoursStateDTO two = TwoHolidays();
    phone.Publish(kState, two.ToJson());
    phone.Publish(kState, two.ToJson());
    // The number of holidays stays at 2, so the second entry in changes is 2 again although the
    // content differs.
    two.holidayHours[1].canEdit = true;
    phone.Publish(kState, two.ToJson());
    host.RunPending();
    EXPECT_THAT(changes, ElementsAre(2u, 2u)) << "the repeated state fires nothing; the changed canEdit fires once";
    EXPECT_TRUE(state.value().holidayHours[1].canEdit);

    // Values that do not read, or envelopes of another shape, are dropped.
    for (const char* args : {R"([{"holidayHours":"none"}])", R"([{"state":"1"}])", R"([{}, {}])", "[]"})
        phone.SendEnvelope(kState, ParseJson(args));
    host.RunPending();
    EXPECT_EQ(changes.size(), 2u);
    // A value that fails to read must not overwrite part of the mirror: the earlier state is kept
    // whole.
    EXPECT_EQ(state.value().ToJson(), two.ToJson());

    // A subscriber connected now hears nothing of the value already held.
    int late = 0;
    // Connecting does not replay the value, so a subscriber that needs the current state reads
    // value() itself.
    auto lateConnection = state.changed.connect([&](const HolidayHoursStateDTO&) { ++late; });
    host.RunPending();
    EXPECT_EQ(late, 0);
}

TEST_F(BridgeFieldsTest, AQueryIsAnsweredWithTheCurrentValueWhateverItsArgs) {
    auto& state = GetHolidayHoursService().state;
    // Delivers the query sent at construction, so that ClearSent() leaves just the answer to be
    // seen below.
    host.RunPending();
    ClearSent();
    phone.SendEnvelope(kStateQuery, ParseJson("[]"));
    host.RunPending();
    // The default state has an empty list, which is written as null.
    EXPECT_THAT(LibraryTexts(), ElementsAre(R"({"args":[{"holidayHours":null,"state":0}],"name":"phone.holiday_hours.state"})"));

    phone.Publish(kState, TwoHolidays().ToJson());
    host.RunPending();
    ClearSent();
    phone.SendEnvelope(kStateQuery, ParseJson(R"([1,"x"])"));
    host.RunPending();
    ASSERT_EQ(LibraryTexts().size(), 1u);
    // Compared as parsed JSON with the value held; the next line checks that the phone received
    // the same.
    EXPECT_EQ(ParseJson(LibraryTexts()[0])["args"][0], state.value().ToJson());
    EXPECT_EQ(phone.Received().back().args[0], TwoHolidays().ToJson());
}

TEST_F(BridgeFieldsTest, AnInvokeFromThePeerReachesNoOneAndOwnMessagesComingBackChangeNothing) {
    HolidayHoursService& service = GetHolidayHoursService();
    host.RunPending();
    int changes = 0;
    auto connection = service.state.changed.connect([&](const HolidayHoursStateDTO&) { ++changes; });
    auto pending = service.remove(HolidayHourRemoveParams());
    int outcomes = 0;
    pending.then([&] { ++outcomes; });
    phone.SendEnvelope("phone.holiday_hours.remove.invoke", ParseJson(R"(["peer-call",{"holidayHourId":"x"}])"));
    // The library's own messages delivered back to it, as a host may do: its
    // query is answered by itself with the value it holds, which changes nothing.
    const std::vector<std::string> own = LibraryTexts();
    for (const std::string& text : own) host.SettingTransfer().InjectMessage(0, 84, text);
    host.RunPending();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(outcomes, 0);
    EXPECT_EQ(service.remove.pending_count(), 1u);
    EXPECT_EQ(service.state.value().ToJson(), HolidayHoursStateDTO().ToJson());
}

TEST_F(BridgeFieldsTest, DestroyingTheServiceRejectsAPendingRemoveOnceWithCode1) {
    std::vector<std::string> log;
    // No handle is kept here: the pending call inside the service holds the continuations, and its
    // id is fetched from the phone below.
    GetHolidayHoursService()
        .remove(HolidayHourRemoveParams())
        .then([&] { log.push_back("resolved"); })
        .on_reject([&](const HolidayHoursRemoveError&) { log.push_back("rejected"); })
        .on_reject_transport([&](const async_error& e) { log.push_back("transport " + std::to_string(e.code)); });
    host.RunPending();
    const auto call = phone.LatestCall("phone.holiday_hours.remove");
    ASSERT_TRUE(call);
    HolidayHoursService::ReleaseInstance();
    // The reply comes after the release, when the call already has its outcome, so it must not add
    // a second entry.
    phone.Resolve(call->id);
    host.RunPending();
    EXPECT_THAT(log, ElementsAre("transport 1"));
}

struct BoolCase {
    const char* args;
    // Compared with whether changed fired, not with whether the value was read: [0], [null] and
    // [false] do read, but equal the starting false and fire nothing.
    bool delivered;
    bool value;  // afterwards, from false
};

TEST_F(BridgeFieldsTest, BoolFieldsReadNullBooleansAndNonNegativeNumbers) {
    const BoolCase cases[] = {
        {"[true]", true, true}, {"[1]", true, true},   {"[2]", true, true},      {"[0]", false, false},
        {"[null]", false, false}, {"[false]", false, false}, {"[\"true\"]", false, false}, {"[-1]", false, false},
        {"[[true]]", false, false}, {"[true,true]", false, false}, {"[]", false, false},
    };
    for (const BoolCase& c : cases) {
        // A new field for each case makes false the starting value and keeps one case from
        // affecting the next.
        field<bool> flag("test.flag");
        int changes = 0;
        auto connection = flag.changed.connect([&](bool) { ++changes; });
        phone.SendEnvelope("test.flag", ParseJson(c.args));
        host.RunPending();
        EXPECT_EQ(flag.value(), c.value) << c.args;
        EXPECT_EQ(changes, c.delivered ? 1 : 0) << c.args;
    }
    // From true, a [0] or [null] sets it back.
    field<bool> flag("test.flag");
    phone.SendEnvelope("test.flag", ParseJson("[true]"));
    // Starting from true shows that [null] is read as false; a dropped message would leave the
    // flag at true.
    phone.SendEnvelope("test.flag", ParseJson("[null]"));
    host.RunPending();
    EXPECT_FALSE(flag.value());
}

TEST_F(BridgeFieldsTest, SetPublishesOnlyChangesAndNeverFiresChanged) {
    field<bool> flag("test.flag");
    EXPECT_THAT(LibraryTexts(), ElementsAre(R"({"args":[],"name":"__phone_field_query__test.flag"})"));
    ClearSent();
    int changes = 0;
    auto connection = flag.changed.connect([&](bool) { ++changes; });

    // The field starts at false, so this is no change and sends nothing. Of the three calls after
    // it the repeated true is skipped, which leaves one message for true and one for false.
    flag.Set(false);
    EXPECT_THAT(LibraryTexts(), IsEmpty());
    flag.Set(true);
    flag.Set(true);
    flag.Set(false);
    EXPECT_THAT(LibraryTexts(), ElementsAre(R"({"args":[true],"name":"test.flag"})", R"({"args":[false],"name":"test.flag"})"));
    host.RunPending();
    EXPECT_EQ(changes, 0);
    // ClearSent() emptied the record of sent texts but did not stop delivery, so the phone still
    // hears the first query ahead of the two values.
    EXPECT_THAT(phone.ReceivedNames(), ElementsAre("__phone_field_query__test.flag", "test.flag", "test.flag"));
}

}  // namespace
}  // namespace bridge_tests
