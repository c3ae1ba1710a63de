// Holiday hours and the automatic-notes option in the phone model, against
// the simulated phone application.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include <fake_host/phone_application_fake.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_holiday_hours_view.h>

#include "phone_model_fixture.h"

namespace phone_tests {
namespace {

using namespace halvo_sipcall_app;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The holidays travel in this published state. The reply to the refresh call below carries none
// and just tells the model that the state can be read.
constexpr char kState[] = "phone.holiday_hours.state";
constexpr char kRefresh[] = "phone.holiday_hours.refresh";

// The check is an EXPECT because an ASSERT cannot be used in a function that returns a value; on
// bad text the failure is recorded with the text and the test goes on.
Json::Value ParseJson(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(json_auto::ParseText(text, v)) << text;
    return v;
}

// Builds a holiday as the phone application publishes it. The occurrence times stay unset, so the
// model takes the draft's times unless a test fills them in.
HolidayHourView Holiday(const std::string& id, const std::string& name, const std::string& start,
                        const std::string& end, bool allDay, HolidayRecurrenceKind kind = kHolidayNotRecurring) {
    HolidayHourView view;
    view.holidayHourId = id;
    view.draft.description = name;
    view.draft.startTime = start;
    view.draft.endTime = end;
    view.draft.allDay = allDay;
    view.draft.recurrence.kind = kind;
    return view;
}

// Builds a holiday as the model's callers pass it. The id may stay empty for creating, and for
// updating it is passed as a separate argument.
HolidayHoursEntry Entry(const std::string& id, const std::string& name, const std::string& start,
                        const std::string& end, bool allDay, bool recurring) {
    HolidayHoursEntry e;
    e.id = id;
    e.name = name;
    e.start = start;
    e.end = end;
    e.allDay = allDay;
    e.recurring = recurring;
    return e;
}

class PhoneHolidayTest : public PhoneModelTest {
protected:
    // Names of what the library sent on the bridge, in order.
    std::vector<std::string> BridgeNames() {
        std::vector<std::string> out;
        // The sent messages also hold what the fake phone application sends, so its process is
        // filtered out and what remains came from the model's side.
        for (const auto& m : host.SettingTransfer().SentMessages())
            if (m.type == 84 && m.process != phone.ProcessName()) out.push_back(ParseJson(m.payload)["name"].asString());
        return out;
    }
    std::vector<std::string> Summaries() { return Model().holidayHoursSummaries.Get(); }
    std::vector<std::string> Lines() {
        const auto& list = Model().holidayHoursList.Get();
        return {list.begin(), list.end()};
    }
    // The phone application publishes holidays, then answers the pending refresh.
    void PublishAndResolveRefresh(const std::vector<HolidayHourView>& holidays) {
        // The order matters. The first RunPending delivers the queued refresh so that LatestCall
        // can find it, and the state goes out before the reply because the model loads from the
        // state once the reply arrives.
        HolidayHoursStateDTO state;
        state.holidayHours = holidays;
        host.RunPending();
        phone.Publish(kState, state.ToJson());
        auto call = phone.LatestCall(kRefresh);
        ASSERT_TRUE(call);
        phone.Resolve(call->id);
        host.RunPending();
    }

    // Refers into the host, which the base fixture owns and constructs before this member.
    fake_host::FakePhoneApplication& phone = host.Family<fake_host::FakePhoneApplication>();
};

// The stale values are planted first so that the clearing can be seen; on a fresh model the empty
// results would prove nothing.
TEST_F(PhoneHolidayTest, WithHolidayHoursOffOnlyTheClearingHappensAndNothingIsSent) {
    auto& m = Model();
    m.holidayHoursSummaries.Set({"stale"});
    m.holidayHoursFlag.Set(true);
    m.holidayHoursText.Set(std::string("stale"));
    // Building the model sends queries for its notes fields, which would otherwise be counted in
    // BridgeNames below.
    host.SettingTransfer().ClearSentMessages();

    m.InitHolidayHours();
    m.LoadHolidayHours();
    m.CreateHolidayHour(HolidayHoursEntry{});
    m.UpdateHolidayHour("h1", HolidayHoursEntry{});
    m.DeleteHolidayHour("h1");
    m.RequestAllCallHandlingSetting();
    host.RunPending();
    EXPECT_THAT(m.holidayHoursEntries.Get(), IsEmpty());
    EXPECT_THAT(Summaries(), IsEmpty());
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_FALSE(m.holidayHoursFlag.Get());
    EXPECT_EQ(m.holidayHoursText.Get(), "");
    EXPECT_THAT(BridgeNames(), IsEmpty());
    EXPECT_EQ(m.GenerateHolidayId(), "");
}

TEST_F(PhoneHolidayTest, ARefreshReplyLoadsEntriesFlagAndSummariesFromThePublishedState) {
    // Bit 28 of the second mask switches holiday hours on. It has to be set before the start-up
    // entry runs, as that is where holidayHoursEnabled gets its value.
    Sip().SetFeatureOptions(Options({}, {28}));
    InitPhoneSettingDataModel();  // the start-up entry reaches InitHolidayHours last
    ASSERT_TRUE(Model().holidayHoursEnabled.Get());
    // On the wire the call's name ends in ".invoke", while the fake phone looks calls up by the
    // bare name.
    EXPECT_EQ(BridgeNames().back(), "phone.holiday_hours.refresh.invoke");

    // Start and end fall back separately. Here the start comes from the occurrence (2028) and the
    // end from the draft (2027), so the expected range runs backwards, which makes the source of
    // each value visible.
    HolidayHourView occurring = Holiday("a", "New Year", "2027-01-01 00:00:00", "2027-01-01 23:59:59", true, kHolidayYearlyOnDate);
    occurring.occurrence.startTime = "2028-01-01 00:00:00";  // the end falls back to the draft's
    PublishAndResolveRefresh({occurring, Holiday("b", "Closing", "2027-03-02 09:00:00", "2027-03-02 12:00:00", false)});

    const auto& entries = Model().holidayHoursEntries.Get();
    ASSERT_EQ(entries.size(), 2u);
    // The list holds optional entries, so a missing one would read as a default entry and fail the
    // comparison.
    const auto first = entries[0].value_or(HolidayHoursEntry());
    EXPECT_EQ(std::make_tuple(first.id, first.name, first.start, first.end, first.allDay, first.recurring),
              std::make_tuple(std::string("a"), std::string("New Year"), std::string("2028-01-01 00:00:00"),
                              std::string("2027-01-01 23:59:59"), true, true));
    EXPECT_EQ(entries[1].value_or(HolidayHoursEntry()).recurring, 0);
    EXPECT_TRUE(Model().holidayHoursFlag.Get());
    // All-day holidays show dates without times. Timed ones repeat the date on both sides even
    // within one day: 09:00:00 to 12:00:00 on March 2 reads as 9:00 AM to 12:00 PM. The summaries
    // use a colon after the name, the lines put the range in brackets.
    EXPECT_THAT(Summaries(), ElementsAre("New Year: Jan 1, 2028 - Jan 1, 2027", "Closing: Mar 2, 2027, 9:00 AM - Mar 2, 2027, 12:00 PM"));
    EXPECT_THAT(Lines(), ElementsAre("New Year (Jan 1, 2028 - Jan 1, 2027)", "Closing (Mar 2, 2027, 9:00 AM - Mar 2, 2027, 12:00 PM)"));
    EXPECT_EQ(Model().holidayHoursText.Get(), "");

    // The page's request of all settings reloads; an empty state empties everything.
    Model().RequestAllCallHandlingSetting();
    PublishAndResolveRefresh({});
    EXPECT_THAT(Model().holidayHoursEntries.Get(), IsEmpty());
    EXPECT_FALSE(Model().holidayHoursFlag.Get());
    EXPECT_THAT(Summaries(), IsEmpty());
}

TEST_F(PhoneHolidayTest, RejectedRefreshesChangeNothing) {
    Model().holidayHoursEnabled.Set(true);
    Model().LoadHolidayHours();
    // With an empty end the summary shows a single date and no range: "Day: May 1, 2027".
    PublishAndResolveRefresh({Holiday("a", "Day", "2027-05-01 00:00:00", "", true)});
    ASSERT_EQ(Model().holidayHoursEntries.Get().size(), 1u);

    // An empty state is now published but should not be read. If either failed refresh were taken
    // as a success, the list would drop from one entry to none.
    phone.Publish(kState, HolidayHoursStateDTO().ToJson());
    Model().LoadHolidayHours();
    host.RunPending();
    phone.Reject(phone.LatestCall(kRefresh)->id, ParseJson(R"({"message":"down"})"));
    Model().LoadHolidayHours();
    host.RunPending();
    // The second failure comes from the transport and not from the application, and has to be
    // handled the same way.
    phone.RejectTransport(phone.LatestCall(kRefresh)->id, 2);
    host.RunPending();
    EXPECT_EQ(Model().holidayHoursEntries.Get().size(), 1u);
    EXPECT_THAT(Summaries(), ElementsAre("Day: May 1, 2027"));
}

TEST_F(PhoneHolidayTest, ChangesSendTheirDraftsAndReloadOnlyAfterSuccess) {
    auto& m = Model();
    m.holidayHoursEnabled.Set(true);
    host.RunPending();
    const HolidayHoursEntry recurring = Entry("", "Founders", "2027-06-01 00:00:00", "2027-06-01 23:59:59", true, true);
    const HolidayHoursEntry once = Entry("", "Move", "2027-07-01 09:00:00", "2027-07-01 17:00:00", false, false);

    m.CreateHolidayHour(recurring);
    m.UpdateHolidayHour("h2", once);
    m.DeleteHolidayHour("h3");
    host.RunPending();
    // All three calls are in flight at once. Keeping them here lets the test answer each by its
    // id, in an order of its choice.
    const auto create = phone.LatestCall("phone.holiday_hours.create");
    const auto update = phone.LatestCall("phone.holiday_hours.update");
    const auto remove = phone.LatestCall("phone.holiday_hours.remove");
    ASSERT_TRUE(create && update && remove);

    HolidayHourDraft yearly;
    yearly.description = "Founders";
    yearly.startTime = recurring.start;
    yearly.endTime = recurring.end;
    yearly.allDay = true;
    // A recurring entry is sent as a yearly repeat on the same date with interval 1; the entry
    // itself just carries a flag.
    yearly.recurrence.kind = kHolidayYearlyOnDate;
    yearly.recurrence.interval = 1;
    Json::Value drafts(Json::arrayValue);
    drafts.append(yearly.ToJson());
    ASSERT_EQ(create->args.size(), 1u);
    EXPECT_EQ(create->args[0], drafts) << "one array of drafts";
    HolidayHourUpdateParams params;
    params.holidayHourId = "h2";
    params.draft.description = "Move";
    params.draft.startTime = once.start;
    params.draft.endTime = once.end;
    EXPECT_EQ(update->args[0], params.ToJson()) << "a holiday that does not repeat keeps the default recurrence";
    EXPECT_EQ(remove->args[0], ParseJson(R"({"holidayHourId":"h3"})"));
    // Sending a change does not reload by itself; the reload waits for the reply.
    EXPECT_TRUE(phone.PendingCalls(kRefresh).empty());

    // Failures reload nothing; each success reloads once.
    phone.Reject(create->id, ParseJson("{}"));
    phone.RejectTransport(update->id, 4);
    host.RunPending();
    EXPECT_TRUE(phone.PendingCalls(kRefresh).empty());
    // One success after two failures leaves exactly one pending refresh, so neither failure added
    // its own.
    phone.Resolve(remove->id);
    host.RunPending();
    EXPECT_EQ(phone.PendingCalls(kRefresh).size(), 1u);

    m.CreateHolidayHour(once);
    host.RunPending();
    // The reply holds an empty array, yet the new holiday shows up below, because the list is
    // loaded from the published state and not from this reply.
    phone.Resolve(phone.LatestCall("phone.holiday_hours.create")->id, Json::Value(Json::arrayValue));
    PublishAndResolveRefresh({Holiday("n", "Move", once.start, once.end, false)});
    EXPECT_THAT(Summaries(), ElementsAre("Move: Jul 1, 2027, 9:00 AM - Jul 1, 2027, 5:00 PM"));
}

// Two calls are left unanswered when their model goes away. A new model is then built before the
// replies arrive, so a reply bound to the instance getter and not to the old model would show up
// in it.
TEST_F(PhoneHolidayTest, AReplyAfterReleaseChangesNothing) {
    Model().holidayHoursEnabled.Set(true);
    Model().LoadHolidayHours();
    Model().DeleteHolidayHour("h1");
    host.RunPending();
    const auto refresh = phone.LatestCall(kRefresh);
    const auto remove = phone.LatestCall("phone.holiday_hours.remove");
    CPhoneSettingDataModel::ReleaseInstance();
    host.SettingTransfer().ClearSentMessages();

    auto& fresh = Model();
    host.RunPending();
    // The state holds one default holiday, so a refresh reply that reached the new model would
    // leave one entry in place of none.
    phone.Publish(kState, [] {
        HolidayHoursStateDTO s;
        s.holidayHours.resize(1);
        return s.ToJson();
    }());
    phone.Resolve(refresh->id);
    // A successful removal normally starts a reload, which would appear below as a refresh call
    // after the three field queries.
    phone.Resolve(remove->id);
    host.RunPending();
    EXPECT_THAT(fresh.holidayHoursEntries.Get(), IsEmpty()) << "the old model's replies do not reach the new one";
    EXPECT_THAT(BridgeNames(), ElementsAre("__phone_field_query__PhoneSettings._autoStartMyNotesValue",
                                           "__phone_field_query__PhoneSettings._autoStartMyNotesEnable",
                                           "__phone_field_query__PhoneSettings._autoStartMyNotesVisible"))
        << "no reload from the released model";
}

class PhoneNotesTest : public PhoneHolidayTest {
protected:
    // Builds and initializes the model up front, lets its field queries reach the phone and clears
    // them, so each test sees just the messages it causes.
    void SetUp() override {
        model = &Model();
        model->Initialize();
        host.RunPending();
        host.SettingTransfer().ClearSentMessages();
    }
    std::vector<std::string> ValueTexts() {
        std::vector<std::string> out;
        // There is no filter on the message type, so an echo of any kind would be noticed.
        for (const auto& m : host.SettingTransfer().SentMessages())
            if (m.process != phone.ProcessName()) out.push_back(m.payload);
        return out;
    }
    // Valid until the instance is released; a test that releases it has to fetch the model again.
    CPhoneSettingDataModel* model = nullptr;
};

TEST_F(PhoneNotesTest, BuildingTheModelAsksForTheThreeFieldsAndTheItemStartsFromThem) {
    // SetUp has already built a model and its queries were received. Both are dropped so that the
    // queries checked below come from the new one.
    CPhoneSettingDataModel::ReleaseInstance();
    phone.ClearReceived();
    auto& m = Model();
    host.RunPending();
    // A superset match, since the model may ask for other fields too.
    EXPECT_THAT(phone.Queries(), testing::IsSupersetOf({"PhoneSettings._autoStartMyNotesValue",
                                                         "PhoneSettings._autoStartMyNotesEnable",
                                                         "PhoneSettings._autoStartMyNotesVisible"}));
    m.Initialize();
    EXPECT_FALSE(m.autoStartMyNotesItem.value.Get()) << "the fields start false";
    EXPECT_FALSE(m.autoStartMyNotesItem.enabled.Get());
    EXPECT_FALSE(m.autoStartMyNotesItem.visible.Get());
}

TEST_F(PhoneNotesTest, ThePeersChangesReachTheItemWithoutAnEcho) {
    for (const char* field : {"PhoneSettings._autoStartMyNotesVisible", "PhoneSettings._autoStartMyNotesEnable",
                              "PhoneSettings._autoStartMyNotesValue"})
        phone.Publish(field, true);
    host.RunPending();
    EXPECT_TRUE(model->autoStartMyNotesItem.visible.Get());
    EXPECT_TRUE(model->autoStartMyNotesItem.enabled.Get());
    EXPECT_TRUE(model->autoStartMyNotesItem.value.Get());
    // One field really changes and one repeats its value, so the item must follow the first and
    // keep the second as it is.
    phone.Publish("PhoneSettings._autoStartMyNotesVisible", false);
    phone.Publish("PhoneSettings._autoStartMyNotesValue", true);  // equal: nothing
    host.RunPending();
    EXPECT_FALSE(model->autoStartMyNotesItem.visible.Get());
    EXPECT_TRUE(model->autoStartMyNotesItem.value.Get());
    EXPECT_THAT(ValueTexts(), IsEmpty()) << "nothing goes back to the peer";
}

TEST_F(PhoneNotesTest, SwitchingTheOptionSendsOneValueMessageAndTheSameValueNone) {
    ASSERT_FALSE(model->autoStartMyNotesItem.value.Get());
    model->autoStartMyNotesItem.value.Set(true);
    model->autoStartMyNotesItem.value.Set(true);
    // Checked before pending work runs, so the message is already sent within Set. The second Set
    // finds the value unchanged and adds nothing.
    EXPECT_THAT(ValueTexts(), ElementsAre(R"({"args":[true],"name":"PhoneSettings._autoStartMyNotesValue"})"));
    host.RunPending();
    EXPECT_EQ(phone.ReceivedNames().back(), "PhoneSettings._autoStartMyNotesValue");
    // The option's query is answered with the switched value.
    phone.SendEnvelope("__phone_field_query__PhoneSettings._autoStartMyNotesValue", Json::Value(Json::arrayValue));
    host.RunPending();
    // The answer carries true, the switched value, and not the false the field started with.
    EXPECT_EQ(phone.Received().back().args[0], Json::Value(true));
}

}  // namespace
}  // namespace phone_tests
