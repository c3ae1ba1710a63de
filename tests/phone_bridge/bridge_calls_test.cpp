// Calls from the library to the simulated phone application: what each
// function sends, how replies complete a call once, what is dropped, and
// what closing a function does.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vekbase/vek_guid_fake.h>

#include "bridge_fixture.h"

namespace bridge_tests {
namespace {

using namespace halvo_sipcall_app;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the holiday-hours functions from the library's side and plays the phone application's
// answers against them. A call puts its invoke text among the sent messages at once, but the phone
// hears it, and the library hears a reply, when host.RunPending() runs the main loop. The call id
// ties the two together: phone.Resolve, Reject and RejectTransport are given just the id of a call
// the phone has heard, while phone.Reply names the function as well and can send replies that fit
// no pending call. Continuations on the returned handle record the outcome. The service is shared
// and outlives a handle, so calls left pending end when it is released.
class BridgeCallsTest : public BridgeTest {
protected:
    // Building the service sends a query for its state. Delivering and clearing that here lets the
    // tests count sent texts from zero.
    BridgeCallsTest() {
        (void)GetHolidayHoursService();
        host.RunPending();
        ClearSent();
    }
    HolidayHoursService& Service() { return GetHolidayHoursService(); }
};

TEST_F(BridgeCallsTest, EachFunctionSendsItsInvokeOnItsChannel) {
    HolidayHourDraft draft;
    draft.description = "Day off";
    HolidayHourUpdateParams update;
    update.holidayHourId = "h1";
    HolidayHourCheckParams check;
    check.holidayHourId = "h2";
    HolidayHourRemoveParams remove;
    remove.holidayHourId = "h3";

    struct Case {
        std::string function;
        std::string id;
        std::string argsAfterId;  // the JSON of the elements after the id, or "" for none
    };
    // Each call is made in its own statement, so the order of cases is the order of sending, which
    // the index-by-index comparison below relies on.
    std::vector<Case> cases;
    cases.push_back({"phone.holiday_hours.refresh", Service().refresh().call_id(), ""});
    cases.push_back({"phone.holiday_hours.create", Service().create({draft}).call_id(), "[" + draft.ToJsonString() + "]"});
    // An empty list goes out as null, not as [].
    cases.push_back({"phone.holiday_hours.create", Service().create({}).call_id(), "null"});
    cases.push_back({"phone.holiday_hours.update", Service().update(update).call_id(), update.ToJsonString()});
    cases.push_back({"phone.holiday_hours.check", Service().check(check).call_id(), check.ToJsonString()});
    cases.push_back({"phone.holiday_hours.remove", Service().remove(remove).call_id(), R"({"holidayHourId":"h3"})"});

    const std::vector<std::string> texts = LibraryTexts();
    // A fatal check, since the loop below indexes texts by the positions in cases.
    ASSERT_EQ(texts.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string rest = c.argsAfterId.empty() ? "" : "," + c.argsAfterId;
        // For refresh, which has no argument, this gives
        // {"args":["<id>"],"name":"phone.holiday_hours.refresh.invoke"}; a function with an
        // argument has it after the id. Member names are in sorted order, so args precedes name.
        EXPECT_EQ(texts[i], R"({"args":[")" + c.id + "\"" + rest + R"(],"name":")" + c.function + R"(.invoke"})");
    }
    // The phone application hears them later, on the main loop, in sending order.
    EXPECT_THAT(phone.PendingCalls(), IsEmpty());
    host.RunPending();
    ASSERT_EQ(phone.PendingCalls().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(phone.PendingCalls()[i].function, cases[i].function);
        EXPECT_EQ(phone.PendingCalls()[i].id, cases[i].id);
    }
    EXPECT_NE(cases[0].id, cases[1].id) << "a fresh id per call";
}

TEST_F(BridgeCallsTest, EachReplyKindCompletesItsCallOnceAndASecondReplyIsIgnored) {
    std::vector<std::string> log;
    HolidayHourCheckParams params;
    // The handle is taken by value and is gone when attach returns. The continuations still run
    // later, because the pending call keeps them. They copy tag, which would otherwise dangle, and
    // refer to log, which lives as long as the test.
    auto attach = [&](async_result<std::vector<HolidayHourView>, HolidayHoursCheckError> r, std::string tag) {
        r.then([&log, tag](const std::vector<HolidayHourView>& v) { log.push_back(tag + " resolved " + std::to_string(v.size())); })
            .on_reject([&log, tag](const HolidayHoursCheckError& e) { log.push_back(tag + " rejected " + e.message); })
            .on_reject_transport([&log, tag](const async_error& e) { log.push_back(tag + " transport " + std::to_string(e.code)); });
        return r.call_id();
    };
    const std::string a = attach(Service().check(params), "a");
    const std::string b = attach(Service().check(params), "b");
    const std::string c = attach(Service().check(params), "c");
    // The phone must have heard the three calls before it can answer them by id alone.
    host.RunPending();

    HolidayHourView view;
    view.holidayHourId = "conflict";
    Json::Value views(Json::arrayValue);
    // One view in the array is what makes the log read "a resolved 1".
    views.append(view.ToJson());
    ASSERT_TRUE(phone.Resolve(a, views));
    ASSERT_TRUE(phone.Reject(b, ParseJson(R"({"error":2,"backendCode":7,"message":"busy"})")));
    ASSERT_TRUE(phone.RejectTransport(c, 5));
    host.RunPending();
    EXPECT_THAT(log, ElementsAre("a resolved 1", "b rejected busy", "c transport 5"));

    // Late and repeated replies of any kind for the same ids change nothing.
    phone.Reply("phone.holiday_hours.check", "reject", a, ParseJson("{}"));
    phone.Reply("phone.holiday_hours.check", "resolve", b, Json::Value());
    phone.Reply("phone.holiday_hours.check", "reject_transport", c, ParseJson(R"({"code":9})"));
    host.RunPending();
    EXPECT_EQ(log.size(), 3u);
    // The calls left the pending list with their first reply, so later ones find no id to match.
    EXPECT_EQ(Service().check.pending_count(), 0u);
}

TEST_F(BridgeCallsTest, VoidFunctionsTakeNoResultAndMalformedOrForeignRepliesAreDropped) {
    int resolved = 0;
    // The handle is kept so that its id can be built into the replies below.
    auto call = Service().remove(HolidayHourRemoveParams());
    call.then([&] { ++resolved; });
    const std::string id = call.call_id();
    // A void function's resolve carries the id and nothing else.
    const std::string ok = R"({"name":"phone.holiday_hours.remove.resolve","args":[")" + id + R"("]})";

    // The texts fail at different depths: no JSON object, args missing or not an array, a wrong
    // number or type of elements, a name that is empty, not text or of another function, and an id
    // that is not pending. Names are compared with case, so "Phone." does not match.
    const std::vector<std::string> dropped = {
        "",
        "not json",
        "[]",
        R"({"name":"phone.holiday_hours.remove.resolve"})",
        R"({"name":"phone.holiday_hours.remove.resolve","args":")" + id + R"("})",
        R"({"name":"phone.holiday_hours.remove.resolve","args":[")" + id + R"(",null]})",  // a result for void
        R"({"name":"phone.holiday_hours.remove.resolve","args":[7]})",                       // id not a text
        R"({"name":"","args":[")" + id + R"("]})",
        R"({"name":5,"args":[")" + id + R"("]})",
        R"({"name":"phone.holiday_hours.refresh.resolve","args":[")" + id + R"("]})",    // another function
        R"({"name":"Phone.holiday_hours.remove.resolve","args":[")" + id + R"("]})",
        R"({"name":"phone.holiday_hours.remove.resolve","args":["someone-else"]})",
        R"({"name":"phone.holiday_hours.remove.invoke","args":[")" + id + R"(",{}]})",     // a request goes nowhere
    };
    for (const std::string& text : dropped) PhoneSends(text);
    host.SettingTransfer().InjectMessage(0, 60, ok);  // not the bridge's message type
    // The same text under type 84 is accepted, so the type alone decides between this message and
    // the one before.
    host.SettingTransfer().InjectMessage(0, 84, ok);
    host.RunPending();
    EXPECT_EQ(resolved, 1) << "only the well-formed resolve completes the call";

    // A reply with further members and on another scene still counts.
    int refreshed = 0;
    auto refresh = Service().refresh();
    refresh.then([&] { ++refreshed; });
    host.SettingTransfer().InjectMessage(
        3, 84, R"({"extra":true,"name":"phone.holiday_hours.refresh.resolve","args":[")" + refresh.call_id() + R"("]})");
    host.RunPending();
    EXPECT_EQ(refreshed, 1);
}

TEST_F(BridgeCallsTest, ARejectWhoseErrorDoesNotReadIsDroppedAndTheCallStaysPending) {
    int rejected = 0;
    auto call = Service().update(HolidayHourUpdateParams());
    call.on_reject([&](const HolidayHoursUpdateError&) { ++rejected; });
    host.RunPending();
    // Each of these three has the right name and id but a payload of the wrong type: a text for
    // backendCode, a text for canEdit, and a text where the list of views belongs. Reading the
    // payload comes before completing the call, so a failed read leaves the call open for a later
    // reply.
    phone.Reply("phone.holiday_hours.update", "reject", call.call_id(), ParseJson(R"({"backendCode":"x"})"));
    phone.Reply("phone.holiday_hours.update", "resolve", call.call_id(), ParseJson(R"([{"canEdit":"yes"}])"));
    phone.Reply("phone.holiday_hours.update", "resolve", call.call_id(), ParseJson(R"("views")"));
    host.RunPending();
    EXPECT_EQ(rejected, 0);
    EXPECT_EQ(Service().update.pending_count(), 1u);
    // null, [] and {} are empty lists.
    std::vector<std::size_t> sizes;
    for (const char* empty : {"null", "[]", "{}"}) {
        // The handle c ends with each pass, before RunPending() delivers the reply, and its
        // continuation runs all the same. The reply can be queued before the phone has heard the
        // invoke because Reply is given the function and the id.
        auto c = Service().create({});
        c.then([&](const std::vector<HolidayHourView>& v) { sizes.push_back(v.size()); });
        phone.Reply("phone.holiday_hours.create", "resolve", c.call_id(), ParseJson(empty));
    }
    host.RunPending();
    EXPECT_THAT(sizes, ElementsAre(0u, 0u, 0u));
}

TEST_F(BridgeCallsTest, ContinuationsAttachedAfterCompletionRunAtOnceOnlyForTheirOutcome) {
    auto resolved = Service().refresh();
    auto rejected = Service().refresh();
    host.RunPending();
    phone.Resolve(resolved.call_id());
    phone.Reject(rejected.call_id(), ParseJson(R"({"message":"no"})"));
    host.RunPending();

    std::vector<std::string> log;
    // No RunPending() follows: attaching to a completed call runs a matching continuation inside
    // then() or on_reject() itself, and one for another outcome is dropped.
    resolved.then([&] { log.push_back("then"); })
        .on_reject([&](const HolidayHoursRefreshError&) { log.push_back("wrong"); })
        .on_reject_transport([&](const async_error&) { log.push_back("wrong"); });
    rejected.then([&] { log.push_back("wrong"); })
        .on_reject([&](const HolidayHoursRefreshError& e) { log.push_back("reject " + e.message); })
        .on_reject_transport([&](const async_error&) { log.push_back("wrong"); });
    EXPECT_THAT(log, ElementsAre("then", "reject no"));

    // In attachment order; one attached while the list runs runs at once.
    log.clear();
    auto call = Service().refresh();
    // The continuation refers to call, so the handle has to stay in scope until the reply has been
    // delivered. The inner then() finds the call already completed and runs nested inside "first",
    // which puts its entry before "second". A null continuation is accepted and adds no entry.
    call.then([&] {
            log.push_back("first");
            call.then([&] { log.push_back("attached while running"); });
        })
        .then([&] { log.push_back("second"); })
        .then(nullptr);
    phone.Reply("phone.holiday_hours.refresh", "resolve", call.call_id(), std::nullopt);
    host.RunPending();
    EXPECT_THAT(log, ElementsAre("first", "attached while running", "second"));
    // A handle without a state takes nothing and runs nothing.
    async_result<void, HolidayHoursRefreshError> empty;
    empty.then([&] { log.push_back("wrong"); });
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(BridgeCallsTest, ARepeatedCallIdIsRejectedWithCode3AndLeavesThePendingCallAlone) {
    // With the id generator pinned to one text, the second refresh gets an id that is still
    // pending.
    vekbase_fake::guid::SetRepeatedText("same-id");
    int firstResolved = 0;
    auto first = Service().refresh();
    first.then([&] { ++firstResolved; });
    std::vector<int> codes;
    auto second = Service().refresh();
    // The call was already rejected when refresh() returned, so this continuation runs as it is
    // attached, without the main loop.
    second.on_reject_transport([&](const async_error& e) { codes.push_back(e.code); });
    EXPECT_THAT(codes, ElementsAre(3));
    EXPECT_EQ(LibraryTexts().size(), 1u) << "the repeated call is not sent";

    // The shared id still leads to the first call, which completes as usual.
    phone.Reply("phone.holiday_hours.refresh", "resolve", "same-id", std::nullopt);
    host.RunPending();
    EXPECT_EQ(firstResolved, 1);
}

using CreateFunction = async_function<std::vector<HolidayHourView>, HolidayHoursCreateError, std::vector<HolidayHourDraft>>;

TEST_F(BridgeCallsTest, DestroyingAFunctionRejectsEachPendingCallOnceWithCode1) {
    auto function = std::make_unique<CreateFunction>("test.create");
    // reset() empties the unique_ptr before it deletes the object, so a continuation run by the
    // destructor could not reach the function through it. The raw pointer is good for use until
    // that destructor ends.
    CreateFunction* raw = function.get();
    std::vector<std::string> log;
    std::vector<std::string> ids;
    async_result<std::vector<HolidayHourView>, HolidayHoursCreateError> lateCall;
    for (int i = 0; i < 3; ++i) {
        auto call = (*function)({});
        ids.push_back(call.call_id());
        call.then([&](const std::vector<HolidayHourView>&) { log.push_back("resolved"); })
            .on_reject_transport([&, i](const async_error& e) {
                log.push_back("closed " + std::to_string(e.code));
                // A call made while the function closes fails at once and is not sent.
                if (i == 0) {
                    // This runs inside the destructor. The new call must fail at once with code 1,
                    // as one added to the pending calls at this point could be left without an
                    // outcome.
                    lateCall = (*raw)({});
                    lateCall.on_reject_transport([&](const async_error& late) { log.push_back("late " + std::to_string(late.code)); });
                }
            });
    }
    host.RunPending();
    // Drops the three invokes sent above, so that the later check for no texts speaks for the late
    // call.
    ClearSent();
    // Destroyed here and not at the end of the scope, where log and lateCall, declared later,
    // would already be gone when the continuations use them.
    function.reset();
    EXPECT_EQ(std::count(log.begin(), log.end(), "closed 1"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late 1"), 1);
    // Three closed calls and one late call make 4, which also rules out a "resolved" entry.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_THAT(LibraryTexts(), IsEmpty());

    // Replies to the closed calls reach no one; the receivers are gone too.
    for (const std::string& id : ids) phone.Reply("test.create", "resolve", id, Json::Value(Json::arrayValue));
    host.RunPending();
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(BridgeCallsTest, WithoutTheSettingTransferNothingIsSentAndCallsStayPending) {
    // The service built by the fixture is released first, so that the one under test is
    // constructed while the channel is unavailable.
    HolidayHoursService::ReleaseInstance();
    host.SettingTransfer().SetAvailable(false);
    HolidayHoursService& service = GetHolidayHoursService();
    int outcomes = 0;
    service.refresh().then([&] { ++outcomes; }).on_reject_transport([&](const async_error&) { ++outcomes; });
    host.RunPending();
    EXPECT_THAT(host.SettingTransfer().SentMessages(), IsEmpty());
    // A call that could not be sent is not reported as failed; it waits like one whose reply has
    // not come.
    EXPECT_EQ(service.refresh.pending_count(), 1u);
    EXPECT_EQ(outcomes, 0);
    host.SettingTransfer().SetAvailable(true);
    // Releasing the service while outcomes is still in scope matters, since the pending
    // continuations refer to it.
    HolidayHoursService::ReleaseInstance();
    EXPECT_EQ(outcomes, 1) << "rejected with code 1 when the service goes";
}

}  // namespace
}  // namespace bridge_tests
