#pragma once
// The main window's record of the current call. The leave-meeting event
// handler owns the one instance; while it lives it is the process-wide one.
#include <cstdint>
#include <vector>

#include <vekbase/vek_string.h>

// The host's post-meeting information block.
struct PostMeetingInformation {
    Vek::CStringT<char> lead;
    Vek::CStringT<char> title;
    Vek::CStringT<char> description;
    Vek::CStringT<char> btn_text;
    std::int32_t has_url = 0;
    Vek::CStringT<char> btn_url;
    std::vector<Vek::CStringT<char>> firstList;
    std::vector<Vek::CStringT<char>> secondList;
    Vek::CStringT<char> extra1;
    Vek::CStringT<char> extra2;
    Vek::CStringT<char> extra3;
    Vek::CStringT<char> extra4;
};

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

    bool is_upgrade_from_sip = false;
    bool is_host = false;
    bool is_webinar = false;
    bool is_save_time = false;
    std::int64_t meeting_start_time = kStartTimeNotSet;
    Vek::CStringT<char> meetingText;
    PostMeetingInformation info;
};
