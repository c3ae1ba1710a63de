/*
 * Supplies the texts of the automatic-end alert, in a meeting and a webinar wording chosen by
 * alertInfo. initializeState fills all texts once, and UpdateCountdownText renews just the message
 * as the count changes. Both read alertInfo, so it has to be filled before either is called.
 */
#include "hVideoUIVelum/AlertDialog/auto_end_meeting_alert.h"

#include <string>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_placeholders.h"

// The states are written without notification, as this is their initial filling; later count
// changes go through UpdateCountdownText, which does notify.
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

// Splits the count into minutes and seconds: 125 gives 2 and 5, 300 gives 5 and 0, and 59 takes
// the branch with seconds alone.
std::string AutoEndMeetingAlertModel::CountdownText() const {
    const bool webinar = alertInfo.is_webinar_ != 0;
    const int seconds = alertInfo.count_down_;
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    std::string text;
    // A negative count lands here too: -5 % 60 is -5 in C++, so the text shows -5.
    if (seconds < 60) {
        text = hResString::LoadResString(webinar ? "LN_WebinarWillEnd_S_Inactivity_1041113"
                                                 : "LN_MeetingWillEnd_S_Inactivity_1041113");
        text = FillPlaceholders(text, {{"%d", std::to_string(rest)}}, PlaceholderFill::kFirst);
    } else {
        text = hResString::LoadResString(webinar ? "LN_WebinarWillEnd_MS_Inactivity_1041113"
                                                 : "LN_MeetingWillEnd_MS_Inactivity_1041113");
        // The numbered placeholders let a translation put the seconds before the minutes.
        text = FillPlaceholders(text, {{"%1$d", std::to_string(minutes)}, {"%2$d", std::to_string(rest)}},
                                PlaceholderFill::kFirst);
    }
    return text;
}
