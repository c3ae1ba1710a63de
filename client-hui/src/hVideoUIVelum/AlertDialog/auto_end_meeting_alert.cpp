#include "hVideoUIVelum/AlertDialog/auto_end_meeting_alert.h"

#include <string>

#include "hUIModule/hResString.h"

namespace {

// Replaces the first placeholder; a missing one is skipped.
void ReplaceFirst(std::string& text, const char* placeholder, int value) {
    const std::string p(placeholder);
    const std::size_t at = text.find(p);
    if (at != std::string::npos) text.replace(at, p.size(), std::to_string(value));
}

}  // namespace

void AutoEndMeetingAlertModel::initializeState() {
    const bool webinar = alertInfo.is_webinar_ != 0;
    title.SetWithoutNotify(
        hResString::LoadResString(webinar ? "LN_EndThisWebinar?_1041113" : "LN_EndThisMeeting?_1041113"));
    checkBoxLabel.SetWithoutNotify(
        hResString::LoadResString(webinar ? "LN_DontAutoEndWebinar_1041113" : "LN_DontAutoEndMeeting_1041113"));
    primaryButton.text.SetWithoutNotify(
        hResString::LoadResString(webinar ? "LN_KeepWebinarActive_1041113" : "LN_KeepMeetingActive_1041113"));
    secondaryButton.text.SetWithoutNotify(
        hResString::LoadResString(webinar ? "LN_EndWebinar_1041113" : "End Meeting"));
    message.SetWithoutNotify(CountdownText());
}

void AutoEndMeetingAlertModel::UpdateCountdownText() { message.Set(CountdownText()); }

std::string AutoEndMeetingAlertModel::CountdownText() const {
    const bool webinar = alertInfo.is_webinar_ != 0;
    const int seconds = alertInfo.count_down_;
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    std::string text;
    if (seconds < 60) {
        text = hResString::LoadResString(webinar ? "LN_WebinarWillEnd_S_Inactivity_1041113"
                                                 : "LN_MeetingWillEnd_S_Inactivity_1041113");
        ReplaceFirst(text, "%d", rest);
    } else {
        text = hResString::LoadResString(webinar ? "LN_WebinarWillEnd_MS_Inactivity_1041113"
                                                 : "LN_MeetingWillEnd_MS_Inactivity_1041113");
        ReplaceFirst(text, "%1$d", minutes);
        ReplaceFirst(text, "%2$d", rest);
    }
    return text;
}
