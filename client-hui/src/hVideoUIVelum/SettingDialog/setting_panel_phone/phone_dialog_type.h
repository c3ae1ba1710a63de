#pragma once
// The phone settings dialogs, each in its own window that the phone model hosts.
#include <cstdint>

namespace hui {

enum DialogType : std::uint32_t {
    kDialogBusinessHours = 0,
    kDialogBusinessHoursConflict = 1,
    kDialogAddGreeting = 2,
    kDialogIvrMenuOptions = 3,
    kDialogForwardExtension = 4,
    kDialogForwardContact = 5,
    kDialogForwardNumber = 6,
    kDialogAddBlockRule = 7,
    kDialogHolidayHours = 8,
    kDialogHolidayHoursEditor = 9,
    kDialogHolidayHoursDelete = 10,
    kDialogHolidayHoursAlert = 11,
};

}  // namespace hui

// What a dialog is opened with.
struct DialogData {
    std::uint32_t show = 1;         // 1: show at once
    std::uint32_t routingType = 0;  // 0 for dialogs that edit no routing type
};
