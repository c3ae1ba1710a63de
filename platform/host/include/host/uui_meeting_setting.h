#pragma once
// The conference's in-meeting settings option store, reached through the
// universal-UI root (meeting control, settings window, option store).
namespace ns_hv_conf_universal_ui {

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
};

}  // namespace ns_hv_conf_universal_ui
