#pragma once
// The conference's in-meeting settings option store, reached through the
// universal-UI root (meeting control, settings window, option store).
#include <cstdint>

namespace ns_hv_conf_universal_ui {

// One in-meeting option as the conference reports it; each field is a flag.
struct SettingOptionState {
    std::uint32_t visible = 0;
    std::uint32_t enabled = 0;
    std::uint32_t value = 0;
};

// Told when the meeting's colour mode changes.
class IUuiMeetingColorModeSink {
public:
    virtual ~IUuiMeetingColorModeSink() = default;
    virtual void OnMeetingColorModeChanged(int hostColorMode) = 0;
};

class IMeetingSettingOptionApi {
public:
    virtual ~IMeetingSettingOptionApi() = default;
    // Host value: 0 light, 1 dark, anything else follow the system.
    virtual int GetMeetingColorMode() = 0;
    virtual bool RegisterMeetingColorModeSink(IUuiMeetingColorModeSink* sink) = 0;
    virtual void RemoveMeetingColorModeSink(IUuiMeetingColorModeSink* sink) = 0;
    // Non-zero while the meeting's background picture rules out an accent theme.
    virtual std::uint32_t IsThemeBlockedByBackground() = 0;
    virtual int GetThemeIndex() = 0;
    virtual void SetThemeIndex(int index) = 0;
    // Display options: 1 dark right panel, 2 theme, 3 participants' local
    // time, 4 always use the dark theme for meetings.
    virtual SettingOptionState GetOption(int id) = 0;
    virtual void SetOption(int id, bool value) = 0;
};

}  // namespace ns_hv_conf_universal_ui
