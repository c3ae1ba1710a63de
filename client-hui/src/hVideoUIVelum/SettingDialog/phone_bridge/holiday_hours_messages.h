#pragma once
// The values that cross the holiday-hours interface of the phone application:
// the published state, the arguments and results of its five functions and
// their errors. Every member is always written; a member missing on reading
// keeps its default. Numbers this side gives no meaning to (the state's
// status, a holiday's source beyond 0, error numbers) pass through unchanged,
// and range checks belong to the holiday editor and the phone application.
#include <cstdint>
#include <string>
#include <vector>

#include "hVideoUIVelum/SettingDialog/phone_bridge/async_error.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/json_auto_converter.h"

namespace halvo_sipcall_app {

enum HolidayRecurrenceKind : std::int32_t {
    kHolidayNotRecurring = 0,
    kHolidayDaily = 1,
    kHolidayWeekly = 2,                   // interval, weekdays
    kHolidayMonthlyOnDay = 3,             // interval, dayOfMonth (-1 the last day)
    kHolidayMonthlyOnNthWeekday = 4,      // interval, weekdays (one), nthWeekday
    kHolidayYearlyOnDate = 5,             // interval, month, dayOfMonth
    kHolidayYearlyOnNthWeekday = 6,       // interval, month, weekdays (one), nthWeekday
    kHolidayShownWithoutRecurrence = 7,   // listed like 0
};

// Origin of a holiday: 0 the user's own, anything else inherited.
enum HolidayHourSource : std::int32_t {};
// Status number published with the holiday list.
enum HolidayHoursStatus : std::int32_t {};
// Error number of the phone application's service.
enum HolidayHoursErrorCode : std::int32_t {};

// Times are local "YYYY-MM-DD HH:MM:SS" texts; weekdays lower-case English names.
struct HolidayRecurrence : IJsonAutoConverterImpl<HolidayRecurrence> {
    HolidayRecurrenceKind kind = kHolidayNotRecurring;
    Registrar kindRegistrar_ = Field<"kind", &HolidayRecurrence::kind>();
    std::int32_t interval = 1;
    Registrar intervalRegistrar_ = Field<"interval", &HolidayRecurrence::interval>();
    std::vector<std::string> weekdays;
    Registrar weekdaysRegistrar_ = Field<"weekdays", &HolidayRecurrence::weekdays>();
    std::int32_t month = 0;
    Registrar monthRegistrar_ = Field<"month", &HolidayRecurrence::month>();
    std::int32_t dayOfMonth = 0;
    Registrar dayOfMonthRegistrar_ = Field<"dayOfMonth", &HolidayRecurrence::dayOfMonth>();
    std::int32_t nthWeekday = 0;  // 1 to 5, or -1 for the last
    Registrar nthWeekdayRegistrar_ = Field<"nthWeekday", &HolidayRecurrence::nthWeekday>();
    std::int32_t count = 0;
    Registrar countRegistrar_ = Field<"count", &HolidayRecurrence::count>();
    std::string until;
    Registrar untilRegistrar_ = Field<"until", &HolidayRecurrence::until>();

    HolidayRecurrence() = default;
    HolidayRecurrence(const HolidayRecurrence&) = default;
    HolidayRecurrence(HolidayRecurrence&&) = default;
    HolidayRecurrence& operator=(const HolidayRecurrence&) = default;
};

struct HolidayHourDraft : IJsonAutoConverterImpl<HolidayHourDraft> {
    std::string startTime;
    Registrar startTimeRegistrar_ = Field<"startTime", &HolidayHourDraft::startTime>();
    std::string endTime;
    Registrar endTimeRegistrar_ = Field<"endTime", &HolidayHourDraft::endTime>();
    bool allDay = false;
    Registrar allDayRegistrar_ = Field<"allDay", &HolidayHourDraft::allDay>();
    std::string description;
    Registrar descriptionRegistrar_ = Field<"description", &HolidayHourDraft::description>();
    HolidayRecurrence recurrence;
    Registrar recurrenceRegistrar_ = Field<"recurrence", &HolidayHourDraft::recurrence>();
};

struct HolidayOccurrence : IJsonAutoConverterImpl<HolidayOccurrence> {
    std::string startTime;
    Registrar startTimeRegistrar_ = Field<"startTime", &HolidayOccurrence::startTime>();
    std::string endTime;
    Registrar endTimeRegistrar_ = Field<"endTime", &HolidayOccurrence::endTime>();
};

struct HolidayHourView : IJsonAutoConverterImpl<HolidayHourView> {
    std::string holidayHourId;
    Registrar holidayHourIdRegistrar_ = Field<"holidayHourId", &HolidayHourView::holidayHourId>();
    HolidayHourDraft draft;
    Registrar draftRegistrar_ = Field<"draft", &HolidayHourView::draft>();
    bool expired = false;
    Registrar expiredRegistrar_ = Field<"expired", &HolidayHourView::expired>();
    HolidayOccurrence occurrence;
    Registrar occurrenceRegistrar_ = Field<"occurrence", &HolidayHourView::occurrence>();
    HolidayHourSource source = HolidayHourSource(0);
    Registrar sourceRegistrar_ = Field<"source", &HolidayHourView::source>();
    std::string inheritedFrom;
    Registrar inheritedFromRegistrar_ = Field<"inheritedFrom", &HolidayHourView::inheritedFrom>();
    bool overridden = false;
    Registrar overriddenRegistrar_ = Field<"overridden", &HolidayHourView::overridden>();
    bool canEdit = false;
    Registrar canEditRegistrar_ = Field<"canEdit", &HolidayHourView::canEdit>();
    bool canDelete = false;
    Registrar canDeleteRegistrar_ = Field<"canDelete", &HolidayHourView::canDelete>();
};

// The value of the published field "phone.holiday_hours.state".
struct HolidayHoursStateDTO : IJsonAutoConverterImpl<HolidayHoursStateDTO> {
    HolidayHoursStatus state = HolidayHoursStatus(0);
    Registrar stateRegistrar_ = Field<"state", &HolidayHoursStateDTO::state>();
    std::vector<HolidayHourView> holidayHours;
    Registrar holidayHoursRegistrar_ = Field<"holidayHours", &HolidayHoursStateDTO::holidayHours>();

    // Reads the text without JsonCpp (holiday_state_text.h), to the same result
    // as reading the text's JsonCpp value with FromJson.
    bool FromJsonString(const std::string& text) override;
};

struct HolidayHourCheckParams : IJsonAutoConverterImpl<HolidayHourCheckParams> {
    std::string holidayHourId;  // empty for a new holiday
    Registrar holidayHourIdRegistrar_ = Field<"holidayHourId", &HolidayHourCheckParams::holidayHourId>();
    HolidayHourDraft draft;
    Registrar draftRegistrar_ = Field<"draft", &HolidayHourCheckParams::draft>();
};

struct HolidayHourUpdateParams : IJsonAutoConverterImpl<HolidayHourUpdateParams> {
    std::string holidayHourId;
    Registrar holidayHourIdRegistrar_ = Field<"holidayHourId", &HolidayHourUpdateParams::holidayHourId>();
    HolidayHourDraft draft;
    Registrar draftRegistrar_ = Field<"draft", &HolidayHourUpdateParams::draft>();
};

struct HolidayHourRemoveParams : IJsonAutoConverterImpl<HolidayHourRemoveParams> {
    std::string holidayHourId;
    Registrar holidayHourIdRegistrar_ = Field<"holidayHourId", &HolidayHourRemoveParams::holidayHourId>();
};

// The shape of the five typed errors; each function has its own type.
template <class T>
struct HolidayHoursErrorFields : IJsonAutoConverterImpl<T> {
    using Registrar = typename IJsonAutoConverterImpl<T>::Registrar;
    HolidayHoursErrorCode error = HolidayHoursErrorCode(8);
    Registrar errorRegistrar_ = this->template Field<"error", &HolidayHoursErrorFields::error>();
    std::int32_t backendCode = 0;  // 0 when the back end gave none
    Registrar backendCodeRegistrar_ = this->template Field<"backendCode", &HolidayHoursErrorFields::backendCode>();
    std::string field;  // the draft member the error is about
    Registrar fieldRegistrar_ = this->template Field<"field", &HolidayHoursErrorFields::field>();
    std::string message;  // may be shown to the user
    Registrar messageRegistrar_ = this->template Field<"message", &HolidayHoursErrorFields::message>();
};

struct HolidayHoursRefreshError : HolidayHoursErrorFields<HolidayHoursRefreshError> {};
struct HolidayHoursCreateError : HolidayHoursErrorFields<HolidayHoursCreateError> {};
struct HolidayHoursUpdateError : HolidayHoursErrorFields<HolidayHoursUpdateError> {};
struct HolidayHoursCheckError : HolidayHoursErrorFields<HolidayHoursCheckError> {};
struct HolidayHoursRemoveError : HolidayHoursErrorFields<HolidayHoursRemoveError> {};

}  // namespace halvo_sipcall_app
