// The holiday-hours state's own text reader against JsonCpp's value read by
// FromJson, on the texts where the two could part: every case must give the
// same result and the same state, from a fresh state and from a filled one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_messages.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/json_auto_converter.h>
#include <test_support/holiday_state_oracle.h>

namespace {

using halvo_sipcall_app::HolidayHourView;
using halvo_sipcall_app::HolidayHoursStateDTO;

std::string NestedAround(int depth, const std::string& inner) {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(HolidayStateTextTest, ReadsEveryTextAsJsonCppsValueReadsIt) {
    const std::string holiday =
        R"({"holidayHourId":"h1","draft":{"startTime":"2027-01-01 00:00:00","endTime":"2027-01-02 00:00:00",)"
        R"("allDay":true,"description":"New year","recurrence":{"kind":5,"interval":1,"weekdays":["monday"],)"
        R"("month":1,"dayOfMonth":1,"nthWeekday":0,"count":0,"until":""}},"expired":false,)"
        R"("occurrence":{"startTime":"a","endTime":"b"},"source":0,"inheritedFrom":"","overridden":false,)"
        R"("canEdit":true,"canDelete":true})";
    std::string thousandAndOne = R"({"holidayHours":[)";
    for (int i = 0; i < 1001; ++i) thousandAndOne += i ? ",{}" : "{}";
    thousandAndOne += "]}";
    const std::vector<std::string> texts = {
        // Plain states and the forms of an empty list.
        R"({"state":1,"holidayHours":[)" + holiday + "," + holiday + "]}",
        R"({"state":2,"holidayHours":null})",
        R"({"state":2,"holidayHours":[]})",
        R"({"state":2,"holidayHours":{}})",
        R"({"holidayHours":{"a":1}})",
        R"({"holidayHours":"x"})",
        R"({"holidayHours":[{"holidayHourId":"a"},null,{"holidayHourId":"c"}]})",
        R"({"holidayHours":[{"holidayHourId":"a"},[],{"holidayHourId":"c"}]})",
        R"({"holidayHours":[{"holidayHourId":"a"},{"canEdit":-1,"holidayHourId":"b"},{}]})",
        R"({"holidayHours":[{"draft":{"recurrence":{"weekdays":["monday",1,"friday"]}}}]})",
        R"({"holidayHours":[{"draft":{"recurrence":{"weekdays":{}}}}]})",
        R"({"holidayHours":[{"draft":null,"occurrence":5}]})",
        thousandAndOne,
        // The last of duplicate keys counts, whole.
        R"({"state":1,"state":2})",
        R"({"state":"x","state":2})",
        R"({"holidayHours":[{"holidayHourId":"a"}],"holidayHours":null})",
        R"({"holidayHours":[{"draft":{"allDay":true,"description":"d"},"draft":{"description":"e"}}]})",
        // Numbers and their conversions.
        R"({"state":1.5})", R"({"state":-1.5})", R"({"state":2147483647.5})", R"({"state":-2147483649})",
        R"({"state":4294967297})", R"({"state":9223372036854775807})", R"({"state":9223372036854775808})",
        R"({"state":-9223372036854775808})", R"({"state":-9223372036854775809})", R"({"state":-9.3e18})",
        R"({"state":18446744073709551615})", R"({"state":18446744073709551616})", R"({"state":1e400})",
        R"({"state":1e-400})", R"({"state":+5})", R"({"state":-})", R"({"state":+})", R"({"state":1.})",
        R"({"state":-.5})", R"({"state":.5})", R"({"state":1e})", R"({"state":1E+2})", R"({"state":007})",
        R"({"state":-0})", R"({"state":-I})", R"({"state":true})", R"({"state":null})", R"({"state":"1"})",
        R"({"state":[]})",
        R"({"holidayHours":[{"canEdit":2,"canDelete":0.5,"expired":-0.0,"overridden":1e19}]})",
        R"({"holidayHours":[{"canEdit":18446744073709551615,"canDelete":-1,"expired":"1","overridden":null}]})",
        R"({"holidayHours":[{"canEdit":4294967295.5,"canDelete":4294967296.5,"expired":1.8446744073709552e19}]})",
        // Strings: escapes, surrogates, raw control bytes and invalid UTF-8.
        R"({"holidayHours":[{"holidayHourId":"a\"b\\c\/d\b\f\n\r\t\u00e9\u20ac\ud83d\ude00"}]})",
        R"({"holidayHours":[{"holidayHourId":"\uD800\u0041"}]})",
        R"({"holidayHours":[{"holidayHourId":"\uDC00 low alone"}]})",
        R"({"holidayHours":[{"holidayHourId":"\uD800"}]})",
        R"({"holidayHours":[{"holidayHourId":"\uD800abcdef"}]})",
        R"({"holidayHours":[{"holidayHourId":"\u12"}]})",
        R"({"holidayHours":[{"holidayHourId":"\u00"}]})",
        R"({"holidayHours":[{"holidayHourId":"\x"}]})",
        R"({"holidayHours":[{"holidayHourId":"\u0000 nul"}]})",
        std::string(R"({"holidayHours":[{"holidayHourId":")") + "\x01\x1f\xff\xc3(\xe2\x82" + R"("}]})",
        std::string(R"({"holidayHours":[{"holidayHourId":"a)") + '\0' + R"(b"}]})",
        R"({"holidayHours":[{"holidayHourId":"unterminated}]})",
        R"({"holidayHours":[{"holidayHourId":"ends in a backslash\)",
        R"({"holidayHours":[{"holidayHour\u0049d":"escaped key"}]})",
        // Comments, commas, spaces and what follows the value.
        "/* a */ {\"state\" : /* b */ 1 // c\n , \"holidayHours\":[ /* d */ {} /* e */ ]} /* f */",
        R"({"state":1 /*c*/ "swallowed" "holidayHours":[{}]})",
        R"({"state":1 /*c*/ @ "holidayHours":[{}]})",
        R"({"state":1 /*c*/ tru "holidayHours":[{}]})",
        R"({"state" /*c*/ :1})",
        R"({"state":1,})", R"({"holidayHours":[{},]})", R"({"holidayHours":[{},,]})", R"({"holidayHours":[,]})",
        R"({"holidayHours":[/*c*/]})", R"({,})", R"({"state":1 "x":2})", R"({"state":1,"x"})",
        "\xEF\xBB\xBF{\"state\":4}", "{\"state\":4} trailing ] garbage", "{\"state\":4}\0more", "\t\r\n{\"state\":4}",
        "\f{\"state\":4}", std::string("{\"state\":") + '\0' + "4}", "{\"state\":4", "{\"state\":4,", "/*/",
        "{\"state\":1}/* a/", "//only a comment", "{'state':1}", "{\"state\":NaN}", "{\"state\":tru}", "{\"state\":nul}",
        // Roots other than an object.
        "null", "nullx", "[]", "[1]", "5", "\"x\"", "true", " ", "", "}",
        // Nesting: 32 levels are read, 33 are not.
        R"({"other":)" + NestedAround(31, "") + "}", R"({"other":)" + NestedAround(32, "") + "}",
        R"({"other":)" + NestedAround(30, "1") + "}", R"({"other":)" + NestedAround(31, "1") + "}",
        R"({"holidayHours":[{"draft":{"recurrence":{"x":)" + NestedAround(27, "") + "}}}]}",
        R"({"holidayHours":[{"draft":{"recurrence":{"x":)" + NestedAround(28, "") + "}}}]}",
        // Beyond the longest text read.
        R"({"state":1,"x":")" + std::string(json_auto::kMaxTextBytes, 'a') + "\"}",
    };
    for (const std::string& text : texts) {
        for (bool filled : {false, true}) {
            HolidayHoursStateDTO expected = filled ? test_support::FilledHolidayState() : HolidayHoursStateDTO();
            HolidayHoursStateDTO got = expected;
            const bool expectedOk = test_support::ReadHolidayStateThroughJsonCpp(text, expected);
            EXPECT_EQ(got.FromJsonString(text), expectedOk) << text.substr(0, 200) << (filled ? " (filled)" : "");
            EXPECT_EQ(got.ToJsonString(), expected.ToJsonString()) << text.substr(0, 200) << (filled ? " (filled)" : "");
        }
    }
}

TEST(HolidayStateTextTest, TheWrittenTextIsJsonCppsCompactText) {
    HolidayHoursStateDTO state;
    state.state = halvo_sipcall_app::HolidayHoursStatus(-7);
    HolidayHourView a;
    a.holidayHourId = "\"quoted\" \\ back/slash \b\f\n\r\t \x01\x1f\x7f";
    a.draft.description = "Fête nationale — 国庆节 😀";
    a.draft.startTime = "2027-07-14 00:00:00";
    a.draft.allDay = true;
    a.draft.recurrence.kind = halvo_sipcall_app::kHolidayYearlyOnNthWeekday;
    a.draft.recurrence.nthWeekday = -1;
    a.draft.recurrence.weekdays = {"monday", "", "\xff\xfe invalid"};
    a.source = halvo_sipcall_app::HolidayHourSource(2147483647);
    a.inheritedFrom = std::string("nul\0inside", 10);
    HolidayHourView b;
    b.draft.recurrence.interval = -2147483647 - 1;
    b.canDelete = true;
    state.holidayHours = {a, b, HolidayHourView()};
    EXPECT_EQ(state.ToJsonString(), json_auto::WriteCompact(state.ToJson()));

    HolidayHoursStateDTO read;
    ASSERT_TRUE(read.FromJsonString(state.ToJsonString()));
    EXPECT_EQ(read.ToJson(), state.ToJson());
}

}  // namespace
