// The holiday-hours message types on the wire: fresh objects, reading back,
// the empty-list forms and refused members.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_messages.h"

namespace {

using namespace halvo_sipcall_app;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

Json::Value ParseHolidayJson(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(json_auto::ParseText(text, v)) << text;
    return v;
}

template <class E>
std::string FreshErrorText() {
    return E().ToJsonString();
}

TEST(HolidayHoursMessagesTest, FreshObjectsWriteEveryMemberWithItsDefault) {
    EXPECT_EQ(HolidayRecurrence().ToJsonString(),
              R"({"count":0,"dayOfMonth":0,"interval":1,"kind":0,"month":0,"nthWeekday":0,"until":"","weekdays":null})");
    EXPECT_EQ(HolidayOccurrence().ToJsonString(), R"({"endTime":"","startTime":""})");
    EXPECT_EQ(HolidayHourDraft().ToJson(),
              ParseHolidayJson(R"({"allDay":false,"description":"","endTime":"","startTime":"","recurrence":)" +
                    HolidayRecurrence().ToJsonString() + "}"));
    EXPECT_EQ(HolidayHourView().ToJson(),
              ParseHolidayJson(R"({"holidayHourId":"","draft":)" + HolidayHourDraft().ToJsonString() +
                    R"(,"expired":false,"occurrence":{"startTime":"","endTime":""},"source":0,)"
                    R"("inheritedFrom":"","overridden":false,"canEdit":false,"canDelete":false})"));
    EXPECT_EQ(HolidayHoursStateDTO().ToJsonString(), R"({"holidayHours":null,"state":0})");
    EXPECT_EQ(HolidayHourRemoveParams().ToJsonString(), R"({"holidayHourId":""})");
    const std::string draft = HolidayHourDraft().ToJsonString();
    EXPECT_EQ(HolidayHourCheckParams().ToJsonString(), R"({"draft":)" + draft + R"(,"holidayHourId":""})");
    EXPECT_EQ(HolidayHourUpdateParams().ToJsonString(), R"({"draft":)" + draft + R"(,"holidayHourId":""})");
    EXPECT_EQ(async_error().ToJsonString(), R"({"code":0})");
    EXPECT_EQ(async_error(3).ToJsonString(), R"({"code":3})");

    const std::string error = R"({"backendCode":0,"error":8,"field":"","message":""})";
    EXPECT_EQ(FreshErrorText<HolidayHoursRefreshError>(), error);
    EXPECT_EQ(FreshErrorText<HolidayHoursCreateError>(), error);
    EXPECT_EQ(FreshErrorText<HolidayHoursUpdateError>(), error);
    EXPECT_EQ(FreshErrorText<HolidayHoursCheckError>(), error);
    EXPECT_EQ(FreshErrorText<HolidayHoursRemoveError>(), error);
}

TEST(HolidayHoursMessagesTest, EachTypeReadsBackWhatItWrote) {
    HolidayHoursStateDTO state;
    state.state = HolidayHoursStatus(2);
    HolidayHourView view;
    view.holidayHourId = "h1";
    view.draft.startTime = "2027-12-24 00:00:00";
    view.draft.endTime = "2027-12-24 23:59:59";
    view.draft.allDay = true;
    view.draft.description = "Christmas Eve";
    view.draft.recurrence.kind = kHolidayWeekly;
    view.draft.recurrence.interval = 2;
    view.draft.recurrence.weekdays = {"monday", "friday"};
    view.draft.recurrence.nthWeekday = -1;
    view.draft.recurrence.until = "2030-01-01 23:59:59";
    view.occurrence.startTime = "2028-12-24 00:00:00";
    view.source = HolidayHourSource(4);
    view.inheritedFrom = "site";
    view.expired = view.overridden = view.canEdit = view.canDelete = true;
    state.holidayHours = {view, HolidayHourView()};

    HolidayHoursStateDTO back;
    ASSERT_TRUE(back.FromJsonString(state.ToJsonString()));
    EXPECT_EQ(back.ToJson(), state.ToJson());
    ASSERT_EQ(back.holidayHours.size(), 2u);
    EXPECT_EQ(back.holidayHours[0].draft.recurrence.weekdays, (std::vector<std::string>{"monday", "friday"}));
    EXPECT_EQ(back.holidayHours[0].source, HolidayHourSource(4));

    HolidayHoursUpdateError error;
    error.error = HolidayHoursErrorCode(3);
    error.backendCode = 4001;
    error.field = "description";
    error.message = "Name too long";
    HolidayHoursUpdateError errorBack;
    ASSERT_TRUE(errorBack.FromJsonString(error.ToJsonString()));
    EXPECT_EQ(errorBack.ToJson(), error.ToJson());

    HolidayHourCheckParams check;
    check.holidayHourId = "h9";
    check.draft = view.draft;
    HolidayHourCheckParams checkBack;
    ASSERT_TRUE(checkBack.FromJsonString(check.ToJsonString()));
    EXPECT_EQ(checkBack.ToJson(), check.ToJson());

    async_error transport;
    ASSERT_TRUE(transport.FromJsonString(R"({"code":3})"));
    EXPECT_EQ(transport.code, 3);
    EXPECT_FALSE(transport.FromJsonString(R"({"code":"1"})"));
    EXPECT_EQ(transport.code, 3);
}

TEST(HolidayHoursMessagesTest, EmptyListFormsAndRefusedLists) {
    for (const char* list : {"null", "[]", "{}"}) {
        HolidayHoursStateDTO state;
        EXPECT_TRUE(state.FromJsonString(std::string(R"({"state":1,"holidayHours":)") + list + "}")) << list;
        EXPECT_THAT(state.holidayHours, IsEmpty()) << list;
        EXPECT_EQ(state.state, HolidayHoursStatus(1)) << list;
    }
    HolidayHoursStateDTO state;
    EXPECT_FALSE(state.FromJsonString(R"({"state":1,"holidayHours":"none"})"));
    EXPECT_EQ(state.state, HolidayHoursStatus(1)) << "the other members are still read";

    HolidayRecurrence recurrence;
    EXPECT_FALSE(recurrence.FromJsonString(R"({"weekdays":["monday","tuesday",3,"friday"],"month":2})"));
    EXPECT_THAT(recurrence.weekdays, ElementsAre("monday", "tuesday"));
    EXPECT_EQ(recurrence.month, 2);
}

TEST(HolidayHoursMessagesTest, RefusedMembersFailTheReadingWhileTheOthersAreSet) {
    struct Case {
        const char* json;
        bool accepted;
    };
    // One holiday view per case.
    const Case cases[] = {
        {R"({"holidayHourId":"a"})", true},                    // draft missing: a default draft
        {R"({"holidayHourId":"a","canEdit":"true"})", false},
        {R"({"holidayHourId":"a","expired":1})", true},
        {R"({"holidayHourId":"a","expired":true})", true},
        {R"({"holidayHourId":"a","expired":-1})", false},
        {R"({"holidayHourId":"a","draft":{"recurrence":{"kind":2.0}}})", true},
        {R"({"holidayHourId":"a","draft":{"recurrence":{"kind":"2"}}})", false},
        {R"({"holidayHourId":"a","source":"own"})", false},
        {R"({"holidayHourId":"a","occurrence":{"startTime":5}})", false},
    };
    for (const Case& c : cases) {
        HolidayHourView view;
        view.draft.recurrence.kind = kHolidayYearlyOnDate;
        EXPECT_EQ(view.FromJsonString(c.json), c.accepted) << c.json;
        EXPECT_EQ(view.holidayHourId, "a") << c.json;
    }

    HolidayHourView view;
    ASSERT_TRUE(view.FromJsonString(R"({"expired":1,"draft":{"recurrence":{"kind":2.0}}})"));
    EXPECT_TRUE(view.expired);
    EXPECT_EQ(view.draft.recurrence.kind, kHolidayWeekly);
    EXPECT_EQ(view.draft.recurrence.interval, 1);
    EXPECT_FALSE(view.FromJsonString(R"({"canEdit":"true","canDelete":true,"draft":{"recurrence":{"kind":"5"}}})"));
    EXPECT_FALSE(view.canEdit);
    EXPECT_TRUE(view.canDelete);
    EXPECT_EQ(view.draft.recurrence.kind, kHolidayWeekly) << "a refused kind keeps the kind it had";
}

TEST(HolidayHoursMessagesTest, CreateArgumentIsAnArrayOfDraftsOrNull) {
    std::vector<HolidayHourDraft> drafts;
    EXPECT_TRUE(json_auto::Write(drafts).isNull());
    drafts.emplace_back();
    drafts[0].description = "Day off";
    const Json::Value one = json_auto::Write(drafts);
    ASSERT_TRUE(one.isArray());
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]["description"].asString(), "Day off");
}

}  // namespace
