#pragma once
// This process's end of the phone application's holiday hours: a mirror of
// its published state and a caller for each of its five functions, all over
// the setting transfer (message type 84). The holiday-hours screens and the
// phone settings model reach the phone application only through it.
//
// One object per process, built on the first GetHolidayHoursService and
// destroyed at exit in reverse member order; destroying a function rejects
// its pending calls with async_error code 1.
#include <vector>

#include "hVideoUIVelum/SettingDialog/phone_bridge/async_function.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/field.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_messages.h"

namespace halvo_sipcall_app {

struct HolidayHoursService {
    field<HolidayHoursStateDTO> state{"phone.holiday_hours.state"};
    async_function<void, HolidayHoursRefreshError> refresh{"phone.holiday_hours.refresh"};
    async_function<std::vector<HolidayHourView>, HolidayHoursCreateError, std::vector<HolidayHourDraft>> create{
        "phone.holiday_hours.create"};
    async_function<std::vector<HolidayHourView>, HolidayHoursUpdateError, HolidayHourUpdateParams> update{
        "phone.holiday_hours.update"};
    // The stored holidays that conflict with the draft; none when empty.
    async_function<std::vector<HolidayHourView>, HolidayHoursCheckError, HolidayHourCheckParams> check{
        "phone.holiday_hours.check"};
    async_function<void, HolidayHoursRemoveError, HolidayHourRemoveParams> remove{"phone.holiday_hours.remove"};

    // Destroys the process's service now, as at exit (the host's reset
    // between tests); the next GetHolidayHoursService builds a new one.
    static void ReleaseInstance();
};

HolidayHoursService& GetHolidayHoursService();

}  // namespace halvo_sipcall_app
