#pragma once
// Host service and sink interfaces reached through the module registry are
// declared under host/, one header per host area. This one holds the host's
// event enumerations.
//
// Both are open 32-bit enumerations: the host defines more values than are
// named here and the library passes them as plain numbers.
#include <cstdint>

enum HUINewSettingEvent : std::int32_t {
    HUINewSettingEvent_Theme = 4,
};

enum HuiRecordMeetingEvent : std::int32_t {
    HuiRecordMeetingEvent_StartMicPermissionCheck = 0,
    HuiRecordMeetingEvent_StopMicPermissionCheck = 1,
    HuiRecordMeetingEvent_FirstExperienceShown = 2,
    // The user clicked the microphone permission warning's link.
    HuiRecordMeetingEvent_PermissionWarningClicked = 5,
};
