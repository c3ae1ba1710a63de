/*
 * Checks the call record that the host's sink refreshes on app event 22 with value 2. Each test
 * sets the user id, the meeting or the call service on the fakes, then fires the event or asks for
 * the host check directly. Results are read from the record itself or from captured log lines.
 */
#include <gmock/gmock.h>

#include "leave_flow_fixture.h"

namespace leave_flow_test {
namespace {

using ::testing::HasSubstr;

class CallRecordTest : public LeaveFlow {
protected:
    // Sets the meeting side only. The user id is left to each test, which decides by it whether
    // the user is the host.
    CallRecordTest() {
        auto& meeting = pt.MeetingStatus().Meeting();
        meeting.SetHostId("host1234");
        meeting.SetMeetingNumber(123456);
        meeting.SetMeetingText("Weekly sync");
        meeting.SetWebinar(1);
        PostMeetingInformation info;
        info.title = "Recap";
        info.btn_url = "https://example.com/recap";
        pt.MeetingStatus().CallService().SetPostMeetingInfo(info);
    }
    // This context value is what makes the next refresh see the call as upgraded from a phone
    // call.
    void UpgradedFromPhoneCall() {
        pt.MeetingStatus().CallService().SetAppContextValue("lcp.record.section.pt", "sip.video.call.req.id", "call-7");
    }
};

TEST_F(CallRecordTest, RefreshedWhenTheHostReportsACallStart) {
    pt.Account().SetMyUserId("host1234");
    // The fake clock counts milliseconds and the record seconds, so this 5000 shows up below as a
    // start time of 5.
    host.Advance(5000);
    Sink()->OnPTAppEvent(22, 1);  // not a started call
    EXPECT_TRUE(CallRecord()->info.title.IsEmpty());

    Sink()->OnPTAppEvent(22, 2);
    // The pointer is kept over the later events because a refresh rewrites the same record in
    // place.
    MeetingStatusHelper* record = CallRecord();
    EXPECT_TRUE(record->is_host);
    EXPECT_TRUE(record->is_webinar);
    EXPECT_EQ(Vek::ToStd(record->meetingText), "Weekly sync");
    EXPECT_EQ(Vek::ToStd(record->info.title), "Recap");
    // A single request proves that the ignored event did not ask for the post-meeting information.
    EXPECT_THAT(pt.MeetingStatus().CallService().PostMeetingInfoRequests(), ::testing::ElementsAre(1));
    // Not a phone call: no start time even for the host.
    EXPECT_FALSE(record->is_upgrade_from_sip);
    EXPECT_FALSE(record->is_save_time);
    EXPECT_EQ(record->meeting_start_time, MeetingStatusHelper::kStartTimeNotSet);

    // Host and phone call now hold together, and only then is the start time kept.
    UpgradedFromPhoneCall();
    Sink()->OnPTAppEvent(22, 2);
    EXPECT_TRUE(record->is_upgrade_from_sip);
    EXPECT_TRUE(record->is_save_time);
    EXPECT_EQ(record->meeting_start_time, 5);

    // Without the meeting a refresh resets what depends on it.
    pt.MeetingStatus().SetActiveMeetingItem(nullptr);
    // The user id is unchanged; the host flag drops because there is no meeting left to compare it
    // with.
    Sink()->OnPTAppEvent(22, 2);
    EXPECT_FALSE(record->is_host);
    EXPECT_FALSE(record->is_webinar);
    EXPECT_TRUE(record->meetingText.IsEmpty());
    EXPECT_EQ(record->meeting_start_time, MeetingStatusHelper::kStartTimeNotSet);
}

// The other half of the start time rule: a phone call, but the user id differs from the host id.
TEST_F(CallRecordTest, PhoneCallOfAParticipantKeepsNoStartTime) {
    pt.Account().SetMyUserId("someone9");
    UpgradedFromPhoneCall();
    Sink()->OnPTAppEvent(22, 2);
    EXPECT_TRUE(CallRecord()->is_upgrade_from_sip);
    EXPECT_FALSE(CallRecord()->is_save_time);
    EXPECT_EQ(CallRecord()->meeting_start_time, MeetingStatusHelper::kStartTimeNotSet);
}

TEST_F(CallRecordTest, HostCheckLogsIdsMasked) {
    struct Case {
        std::string myId, hostId;
        std::uint64_t number;
        bool host;
        std::string line;
    };
    // The mask shows half of the characters, rounded down, then dots: 7 characters show 3, and a
    // single digit shows none. An empty id stays empty and a number of 0 is written whole. The
    // last row has two ids with the same mask that still differ, so the comparison must use the
    // full ids.
    const Case cases[] = {
        {"abcdefgh", "abcdefgh", 123456, true, "meeting=123... myID=abcd... hostID=abcd... "},
        {"abcdefg", "", 0, false, "meeting=0 myID=abc... hostID= "},
        {"", "host1", 98765, false, "meeting=98... myID= hostID=ho... "},
        {"abcdefgh", "abcdefgX", 7, false, "meeting=... myID=abcd... hostID=abcd... "},
    };
    for (const Case& c : cases) {
        pt.Account().SetMyUserId(c.myId);
        pt.MeetingStatus().Meeting().SetHostId(c.hostId);
        pt.MeetingStatus().Meeting().SetMeetingNumber(c.number);
        logging::CapturedLogs logs;
        EXPECT_EQ(MeetingStatusHelper::IsActiveMeetingHost(), c.host) << c.myId << "/" << c.hostId;
        EXPECT_TRUE(logs.Contains("[MeetingStatusHelper::IsActiveMeetingHost] " + c.line)) << c.line;
    }
    pt.Modules().Module(kPTAppModuleAccount).RemoveInterface(kPTAppInterfaceAccount);
    EXPECT_FALSE(MeetingStatusHelper::IsActiveMeetingHost());
}

TEST_F(CallRecordTest, StartLineWritesFlagsAsNumbers) {
    logging::CapturedLogs logs;
    // No user id is set, hence is_host=0, and the unset start time is written as 2147483647. The
    // has_url flag is separate from btn_url and stays 0 although an address is present.
    Sink()->OnPTAppEvent(22, 2);
    EXPECT_TRUE(logs.Contains("[MeetingStatusHelper::OnCallStarted] is_upgrade_from_sip=0 is_host=0 is_webinar=1 "
                              "is_save_time=0 meeting_start_time=2147483647 info.title=Recap info.description= "
                              "info.btn_text= info.has_url=0 info.btn_url=https://example.com/recap "));
}

}  // namespace
}  // namespace leave_flow_test
