// Holiday hours in the phone model: a copy of the phone application's
// holiday list, refreshed through the holiday-hours service, and the calls
// that change one holiday and reload the list after they succeed.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_holiday_hours_view.h"

using halvo_sipcall_app::GetHolidayHoursService;
using halvo_sipcall_app::HolidayHourDraft;

namespace {

// The draft sent for an entry: yearly on its date when it repeats, else not recurring.
HolidayHourDraft MakeHolidayHourDraft(const HolidayHoursEntry& entry) {
    HolidayHourDraft draft;
    draft.description = entry.name;
    draft.startTime = entry.start;
    draft.endTime = entry.end;
    draft.allDay = entry.allDay;
    if (entry.recurring != 0) {
        draft.recurrence.kind = halvo_sipcall_app::kHolidayYearlyOnDate;
        draft.recurrence.interval = 1;
    }
    return draft;
}

}  // namespace

void CPhoneSettingDataModel::InitHolidayHours() {
    holidayHoursEntries.Set({});
    holidayHoursSummaries.Set({});
    holidayHoursList.Set({});
    holidayHoursFlag.Set(false);
    holidayHoursText.Set(std::string());
    if (holidayHoursEnabled.Get()) LoadHolidayHours();
}

void CPhoneSettingDataModel::LoadHolidayHours() {
    if (!holidayHoursEnabled.Get()) return;
    halvo_sipcall_app::HolidayHoursService& service = GetHolidayHoursService();
    // A reply after ReleaseInstance (or the rejection at exit) finds the model gone.
    std::weak_ptr<int> alive = alive_;
    service.refresh().then([this, alive] {
        if (alive.expired()) return;
        std::vector<hui::any> list;
        for (HolidayHoursEntry& entry : MakeHolidayHoursEntries(GetHolidayHoursService().state.value()))
            list.emplace_back(std::move(entry));
        const bool any = !list.empty();
        holidayHoursEntries.Set(std::move(list));
        holidayHoursFlag.Set(any);
        UpdateHolidayHoursSummaries();
    });
}

void CPhoneSettingDataModel::UpdateHolidayHoursSummaries() {
    const std::vector<hui::any> entries = holidayHoursEntries.Get();
    std::vector<std::string> summaries;
    std::list<std::string> lines;
    for (const hui::any& element : entries) {
        // An element that holds no entry is skipped; the others still make their texts.
        const auto* entry = element.get_if<HolidayHoursEntry>();
        if (!entry) continue;
        const std::string dates = FormatHolidayDateRange(*entry);
        summaries.push_back(entry->name + ": " + dates);
        lines.push_back(entry->name + " (" + dates + ")");
    }
    holidayHoursSummaries.Set(std::move(summaries));
    holidayHoursList.Set(std::move(lines));
}

void CPhoneSettingDataModel::CreateHolidayHour(const HolidayHoursEntry& entry) {
    if (!holidayHoursEnabled.Get()) return;
    std::weak_ptr<int> alive = alive_;
    GetHolidayHoursService()
        .create(std::vector<HolidayHourDraft>{MakeHolidayHourDraft(entry)})
        .then([this, alive](const std::vector<halvo_sipcall_app::HolidayHourView>&) {
            if (!alive.expired()) LoadHolidayHours();
        });
}

void CPhoneSettingDataModel::UpdateHolidayHour(const std::string& holidayHourId, const HolidayHoursEntry& entry) {
    if (!holidayHoursEnabled.Get()) return;
    halvo_sipcall_app::HolidayHourUpdateParams params;
    params.holidayHourId = holidayHourId;
    params.draft = MakeHolidayHourDraft(entry);
    std::weak_ptr<int> alive = alive_;
    GetHolidayHoursService().update(params).then([this, alive](const std::vector<halvo_sipcall_app::HolidayHourView>&) {
        if (!alive.expired()) LoadHolidayHours();
    });
}

void CPhoneSettingDataModel::DeleteHolidayHour(const std::string& holidayHourId) {
    if (!holidayHoursEnabled.Get()) return;
    halvo_sipcall_app::HolidayHourRemoveParams params;
    params.holidayHourId = holidayHourId;
    std::weak_ptr<int> alive = alive_;
    GetHolidayHoursService().remove(params).then([this, alive] {
        if (!alive.expired()) LoadHolidayHours();
    });
}

std::string CPhoneSettingDataModel::GenerateHolidayId() { return {}; }
