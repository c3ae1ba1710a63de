#include "hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/meeting_status_helper.h"

namespace {
MeetingStatusHelper* g_current = nullptr;
}

MeetingStatusHelper::MeetingStatusHelper() { g_current = this; }

MeetingStatusHelper::~MeetingStatusHelper() {
    if (g_current == this) g_current = nullptr;
}

MeetingStatusHelper* MeetingStatusHelper::Current() { return g_current; }

void MeetingStatusHelper::Reset() {
    is_upgrade_from_sip = false;
    is_host = false;
    is_webinar = false;
    is_save_time = false;
    meeting_start_time = kStartTimeNotSet;
    info.has_url = 0;
    meetingText.Empty();
    info.lead.Empty();
    info.title.Empty();
    info.description.Empty();
    info.btn_text.Empty();
    info.btn_url.Empty();
}
