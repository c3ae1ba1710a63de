#pragma once
// The accessibility page of the settings window and, reduced to the
// always-show option and the caption style, of the meeting's settings window.
#include <string>

#include <hUI/state.h>
#include <hUI/view.h>

class SettingPanelAccessibility : public hui::CustomView<SettingPanelAccessibility> {
public:
    explicit SettingPanelAccessibility(bool inMeetingFlag = false) : inMeeting(inMeetingFlag) {}
    // Reads the model from the host again, then returns the page.
    hui::View Build() override;
    // Turns every screen-reader alert on.
    void onButtonRestore();

    hui::State<std::string> rowHoverBackground{std::string()};
    bool inMeeting;

private:
    hui::TelemetryModule Module() const { return inMeeting ? hui::meetingWindowModule : hui::settingsWindowModule; }
    hui::View ChatAndVideoSection();
    hui::View CaptionStyleSection();
    hui::View ReaderAlertsSection();
};
