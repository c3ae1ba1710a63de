#pragma once
// The alert that an inactive meeting or webinar will end on its own.
#include <host/universal_ui.h>

#include "hVideoUIVelum/AlertDialog/alert_dialog_view.h"

class AutoEndMeetingAlertModel : public AlertDialogModel {
public:
    // Texts for the meeting or the webinar, then the countdown message.
    void initializeState() override;
    // The message for the current count: seconds alone under a minute (or
    // when negative), minutes and seconds from a minute on.
    void UpdateCountdownText();

private:
    std::string CountdownText() const;

public:

    ns_hv_conf_universal_ui::UuiAutoEndMeetingAlertInfo alertInfo{300, 0};
};
