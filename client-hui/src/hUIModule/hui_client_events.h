#pragma once
// The records and handler interfaces through which the library sends settings
// and recording events back to the host.
#include <hUI/any.h>
#include <host/hui_events.h>

// The record handed to the host's new-setting handler. Senders build it on
// their stack; the handler must not keep the reference.
struct HUIClientSettingEventParam {
    HUINewSettingEvent event = HUINewSettingEvent(0);
    hui::any value;
    hui::any extra;
};

// Installed by the host; receives every settings event.
class CHUINewSettingEventHandler {
public:
    virtual ~CHUINewSettingEventHandler() = default;
    virtual void OnNewSettingEvent(HUIClientSettingEventParam& param) = 0;
};

// Installed by the host's recording feature; receives recording events.
class IHuiRecordMeetingEventHandler {
public:
    virtual ~IHuiRecordMeetingEventHandler() = default;
    virtual void OnRecordMeetingEvent(HuiRecordMeetingEvent event, const hui::any& payload) = 0;
};
