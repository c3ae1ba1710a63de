#pragma once
// The main window's record of the current call. The leave-meeting event
// handler owns the one instance; while it lives it is the process-wide one.
#include <cstdint>
#include <string>

#include <host/pt_leave_flow.h>
#include <vekbase/vek_string.h>

class MeetingStatusHelper {
public:
    static constexpr std::int64_t kStartTimeNotSet = 2147483647;

    // Becomes the process-wide call record.
    MeetingStatusHelper();
    ~MeetingStatusHelper();
    MeetingStatusHelper(const MeetingStatusHelper&) = delete;
    MeetingStatusHelper& operator=(const MeetingStatusHelper&) = delete;

    // The process-wide call record, or null.
    static MeetingStatusHelper* Current();

    // Flags false, start time unset, texts empty; the two lists and the four
    // further texts of the information block keep their contents.
    void Reset();

    // Refreshes the record from the host when a call started.
    void OnCallStarted();

    // Whether the signed-in user hosts the active meeting; logs the three
    // ids masked to their first half.
    static bool IsActiveMeetingHost();

    bool is_upgrade_from_sip = false;
    bool is_host = false;
    bool is_webinar = false;
    bool is_save_time = false;
    std::int64_t meeting_start_time = kStartTimeNotSet;
    Vek::CStringT<char> meetingText;
    PostMeetingInformation info;
};

// Whether the active call started as a phone call and was upgraded to a meeting.
bool IsUpgradedFromSip();

// The first half of text followed by "..."; an empty text stays empty.
std::string MaskForLog(const std::string& text);
