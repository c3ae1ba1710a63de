/*
 * Keeps what is known about the current call for the time after it ends: host and webinar flags,
 * meeting text, start time and post-meeting texts. OnCallStarted clears the record and refills it
 * from the host's meeting, account and call services, each of which may be missing. Later readers
 * reach the record through Current, which returns the most recently constructed one while it
 * exists.
 */
#include "hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/meeting_status_helper.h"

#include <vekbase/logging.h>
#include <vekbase/run_loop.h>

#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace {
MeetingStatusHelper* g_current = nullptr;
}

MeetingStatusHelper::MeetingStatusHelper() { g_current = this; }

MeetingStatusHelper::~MeetingStatusHelper() {
    // The check keeps a newer record registered when an older one is destroyed after it.
    if (g_current == this) g_current = nullptr;
}

MeetingStatusHelper* MeetingStatusHelper::Current() { return g_current; }

// Puts the fields back to their no-call state; the process-wide registration is not touched.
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

// Keeps the first half, rounded down: "12345" becomes "12...", and a single character becomes just
// "...". Empty text stays empty, so a missing id remains visible in the log.
std::string MaskForLog(const std::string& text) {
    if (text.empty()) return text;
    return text.substr(0, text.size() / 2) + "...";
}

// Any non-empty context value counts as an upgrade; the value itself is not examined.
bool IsUpgradedFromSip() {
    IPTMeetingStatusService* status = GetModuleInterface34(GetPTAppModule29());
    IPTCallService* calls = status ? status->GetCallService() : nullptr;
    if (!calls) return false;
    Vek::CStringT<char> value;
    calls->QueryAppContextValue("sip.video.call.req.id", value, "lcp.record.section.pt");
    return !value.IsEmpty();
}

bool MeetingStatusHelper::IsActiveMeetingHost() {
    IPTMeetingStatusService* status = GetModuleInterface34(GetPTAppModule29());
    IPTActiveMeetingItem* meeting = status ? status->GetActiveMeetingItem() : nullptr;
    if (!meeting) return false;
    IPTAccountService* account = GetModuleInterface5(GetPTAppModule4());
    if (!account) return false;
    const std::string myId = Vek::ToStd(account->GetMyUserId());
    const std::string hostId = Vek::ToStd(meeting->GetHostId());
    const std::uint64_t number = meeting->GetMeetingNumber();
    // Zero is written out, as masking it would leave only dots and hide that there is no number.
    const std::string shownNumber = number == 0 ? "0" : MaskForLog(std::to_string(number));
    HUI_LOG(logging::LOG_INFO) << "[MeetingStatusHelper::IsActiveMeetingHost] meeting=" << shownNumber
                               << " myID=" << MaskForLog(myId) << " hostID=" << MaskForLog(hostId) << " ";
    // Two missing ids would compare equal and make the user look like the host, so either one
    // being empty means no.
    if (myId.empty() || hostId.empty()) return false;
    return myId == hostId;
}

void MeetingStatusHelper::OnCallStarted() {
    HUI_LOG(logging::LOG_INFO) << "[MeetingStatusHelper::OnCallStarted] ";
    // Comes before the service check, so without a service the record is empty instead of
    // describing the previous call.
    Reset();
    IPTMeetingStatusService* status = GetModuleInterface34(GetPTAppModule29());
    if (!status) return;
    is_upgrade_from_sip = IsUpgradedFromSip();
    is_host = IsActiveMeetingHost();
    if (IPTActiveMeetingItem* meeting = status->GetActiveMeetingItem()) {
        is_webinar = meeting->IsWebinar() != 0;
        meetingText = meeting->GetMeetingText();
    }
    // The start time is kept only when the user hosts a call upgraded from SIP; otherwise it stays
    // at the not-set value from Reset.
    if (IsUpgradedFromSip()) {
        is_save_time = IsActiveMeetingHost();
        // The steady clock is the main loop's virtual clock.
        if (is_save_time) meeting_start_time = static_cast<std::int64_t>(Vek::RunLoop::Main().NowMs() / 1000);
    } else {
        is_save_time = false;
    }
    // Replaces the whole info at once; without a call service the emptied texts from Reset remain.
    if (IPTCallService* calls = status->GetCallService()) info = calls->GetPostMeetingInfo(1);
    HUI_LOG(logging::LOG_INFO) << "[MeetingStatusHelper::OnCallStarted] is_upgrade_from_sip=" << int(is_upgrade_from_sip)
                               << " is_host=" << int(is_host) << " is_webinar=" << int(is_webinar)
                               << " is_save_time=" << int(is_save_time) << " meeting_start_time=" << meeting_start_time
                               << " info.title=" << Vek::ToStd(info.title)
                               << " info.description=" << Vek::ToStd(info.description)
                               << " info.btn_text=" << Vek::ToStd(info.btn_text) << " info.has_url=" << info.has_url
                               << " info.btn_url=" << Vek::ToStd(info.btn_url) << " ";
}
