// Business hours in the phone model: the host's record, the seven day rows,
// the exchanges with the host and the summary lines of the main page.
#include <algorithm>

#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_text_functions.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"

using halvo_sipcall_app::VekBusinessHourDay;
using halvo_sipcall_app::VekBusinessHourEx;

namespace {

// A row with this text at both ends means open all day. ApplyBusinessHours writes it and
// BusinessHoursRequest compares against it, so the two must keep using the same spelling.
constexpr char kMidnight[] = "12:00 AM";
// Shortest time between two requests to generate hours.
constexpr std::int64_t kGenerateIntervalMs = 2000;

// Replaces "%1$@" and "%2$@" in one pass, so neither value is read as a placeholder.
std::string FillTwo(const std::string& pattern, const std::string& first, const std::string& second) {
    std::string out;
    // The loop header has no increment because each branch moves on by what it consumed, 4
    // characters or 1. Near the end, compare sees a shorter tail that cannot match. "%1$@, %2$@"
    // with Mon and Tue gives "Mon, Tue".
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern.compare(i, 4, "%1$@") == 0) {
            out += first;
            i += 4;
        } else if (pattern.compare(i, 4, "%2$@") == 0) {
            out += second;
            i += 4;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

}  // namespace

// The last weekday wraps round to the first; a name not in the list gives an empty string.
std::string CPhoneSettingDataModel::GetNextDay(const std::string& day) const {
    auto it = std::find(weekdayNames.begin(), weekdayNames.end(), day);
    if (it == weekdayNames.end()) return {};
    ++it;
    return it == weekdayNames.end() ? weekdayNames.front() : *it;
}

// The replies to request, update and generate all end here. The record is stored whole, as the
// base for the next request, then the type and the rows are derived from it. Without an alwaysOpen
// value only the record changes and what is shown stays.
void CPhoneSettingDataModel::ApplyBusinessHours(const VekBusinessHourEx& hours) {
    businessHourSetting = hours;
    if (!hours.alwaysOpen) return;
    businessHoursType.Set(*hours.alwaysOpen ? 1 : 0);
    if (hours.days.empty()) {
        HUI_LOG(logging::LOG_WARNING) << "OnUpdateBusinessHourExDone: businessHours is empty ";
        return;
    }
    // The rows are left alone here, so the custom hours shown before are still there if the user
    // switches back.
    if (*hours.alwaysOpen) {
        UpdateBusinessHoursText();
        return;
    }
    std::vector<hui::any> rows = customHours.Get();
    for (const auto& entry : hours.days) {
        // Days count from 1 and rows from 0, so day 1 is row 0. An entry with no day, or one
        // outside the rows, is skipped to keep the index in range.
        if (!entry.dayOfWeek || *entry.dayOfWeek < 1 || static_cast<std::size_t>(*entry.dayOfWeek) > rows.size()) continue;
        if (!entry.type) continue;
        // A copy: the rows the dialog binds to change only when the list is assigned.
        CustomHours row = CustomHours::Of(rows[static_cast<std::size_t>(*entry.dayOfWeek - 1)]);
        // Type 1 is open all day, 0 is closed, and other values take the times of the entry. A
        // closed day keeps its row's earlier times.
        if (*entry.type == 1) {
            row.openStatus.Set(1);
            row.fromTime.Set(kMidnight);
            row.toTime.Set(kMidnight);
        } else if (*entry.type == 0) {
            row.openStatus.Set(0);
        } else {
            row.openStatus.Set(1);
            if (entry.from) row.fromTime.Set(ConvertTo12HourTime(entry.from->str()));
            if (entry.to) row.toTime.Set(ConvertTo12HourTime(entry.to->str()));
        }
        rows[static_cast<std::size_t>(*entry.dayOfWeek - 1)] = hui::any(row);
    }
    // One assignment publishes all rows together. The summary is rebuilt afterwards because it
    // reads them from customHours.
    customHours.Set(rows);
    UpdateBusinessHoursText();
}

void CPhoneSettingDataModel::OnUpdateBusinessHourExDone(const Text&, unsigned int result, const Text& errorText,
                                                        const VekBusinessHourEx& hours) {
    std::optional<VekBusinessHourEx> sent = std::move(pendingBusinessHours_);
    // A moved-from optional still counts as holding a value, so the reset is what marks that
    // nothing is waiting.
    pendingBusinessHours_.reset();
    // A refused update did not change the host's hours: show why, keep ours.
    if (result != 0) {
        SettingPhoneErrorDialog::Show(errorText);
        return;
    }
    // The host's record when it returns one, else the hours as they were sent.
    const bool returnedNone = !hours.alwaysOpen && hours.days.empty();
    if (returnedNone && sent) ApplyBusinessHours(*sent);
    else ApplyBusinessHours(hours);
}

// A reply without days makes the model ask the host to generate some, unless such a request is
// still running or went out too recently.
void CPhoneSettingDataModel::OnRequestBusinessHourExDone(const Text&, unsigned int, const Text&,
                                                         const VekBusinessHourEx& hours) {
    ApplyBusinessHours(hours);
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    if (!hours.days.empty() || helper->generateBusinessHourInFlight) return;
    const auto elapsed = Vek::TimeTicks::Now() - helper->lastGenerateBusinessHourTime;
    // Compares whole seconds: 1999 ms counts as 1 and is refused, 2000 ms counts as 2 and passes.
    // The null check lets the very first request through.
    if (elapsed.InMilliseconds() / 1000 >= kGenerateIntervalMs / 1000 || helper->lastGenerateBusinessHourTime.is_null())
        GenerateBusinessHourEx();
    else
        HUI_LOG(logging::LOG_WARNING) << "GenerateBusinessHourEx called too frequently ";
}

// Proposes a week in which days 2 to 6 have custom hours and days 1 and 7 are closed; alwaysOpen
// is carried over from the record last stored.
void CPhoneSettingDataModel::GenerateBusinessHourEx() {
    VekBusinessHourEx record;
    record.alwaysOpen = businessHourSetting.alwaysOpen;
    for (int day = 1; day <= 7; ++day) {
        VekBusinessHourDay entry;
        entry.dayOfWeek = day;
        entry.type = day >= 2 && day <= 6 ? 2 : 0;
        entry.kind = 4;
        entry.from = Text("09:00:00");
        entry.to = Text("18:00:00");
        record.days.push_back(entry);
    }
    auto* api = GetCallHandlingSettingsAPI();
    // Leaving before the flag is raised matters: with no request sent, no reply would come to
    // lower it.
    if (!api) return;
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    // Flag and time are set before the call, so even a reply delivered during it finds the flag up
    // and its own reset is not overwritten.
    helper->generateBusinessHourInFlight = true;
    helper->lastGenerateBusinessHourTime = Vek::TimeTicks::Now();
    Text id;
    api->GenerateBusinessHourEx(record, id);
}

void CPhoneSettingDataModel::OnGenerateBusinessHourExDone(const Text&, unsigned int result, const Text&,
                                                          const VekBusinessHourEx& hours) {
    // Lowered ahead of every return, or one failed reply would block all later requests to
    // generate.
    CNewSettingPanelPhoneViewHelper::GetInstance()->generateBusinessHourInFlight = false;
    if (result != 0) return;
    if (hours.days.empty()) {
        HUI_LOG(logging::LOG_ERROR) << "GenerateBusinessHourEx succeeded but businessHours is still empty ";
        return;
    }
    ApplyBusinessHours(hours);
}

// Starts from the host's record, so fields the rows do not cover, such as kind, go back unchanged.
// For always open the days are sent as they stand and the rows are not read.
VekBusinessHourEx CPhoneSettingDataModel::BusinessHoursRequest(int type, const std::vector<hui::any>& rows) const {
    VekBusinessHourEx request = businessHourSetting;
    request.alwaysOpen = type != 0;
    if (type != 0) return request;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CustomHours row = CustomHours::Of(rows[i]);
        const int day = static_cast<int>(i) + 1;
        auto it = std::find_if(request.days.begin(), request.days.end(),
                               [&](const VekBusinessHourDay& d) { return d.dayOfWeek && *d.dayOfWeek == day; });
        // A day the host sent no entry for is added, so an edit to it is not dropped.
        if (it == request.days.end()) {
            VekBusinessHourDay entry;
            entry.dayOfWeek = day;
            request.days.push_back(entry);
            // push_back may move the vector's storage, so the iterator has to be taken again.
            it = request.days.end() - 1;
        }
        if (row.openStatus.Get() == 0) {
            it->type = 0;
        } else if (row.fromTime.Get() == kMidnight && row.toTime.Get() == kMidnight) {
            // Open all day goes back as the host sent it.
            it->type = 1;
        } else {
            // Equal times other than midnight, such as 9:00 AM to 9:00 AM, also come here and are
            // sent as type 2 with their times.
            it->type = 2;
            it->from = Text(ConvertTo24HourTime(row.fromTime.Get()));
            it->to = Text(ConvertTo24HourTime(row.toTime.Get()));
        }
    }
    return request;
}

// Saving takes two steps, a check and then the update. The hours wait in pendingBusinessHours_
// between them; this variant sends what the model holds now.
void CPhoneSettingDataModel::RequestCheckBusinessHour() {
    auto* api = GetCallHandlingSettingsAPI();
    if (!api) return;
    pendingBusinessHours_ = BusinessHoursRequest(businessHoursType.Get(), customHours.Get());
    Text id;
    api->CheckBusinessHour(*pendingBusinessHours_, id);
}

// Takes edited values from the caller and leaves the model's own untouched; those change when the
// update's reply is applied.
void CPhoneSettingDataModel::RequestCheckBusinessHour(int type, const std::vector<hui::any>& rows) {
    auto* api = GetCallHandlingSettingsAPI();
    if (!api) {
        // Nothing can be saved: say so rather than keep hours the host never had.
        pendingBusinessHours_.reset();
        SettingPhoneErrorDialog::Show(hResString::LoadResString("LN_HUIST_Unable_Save_Business_Hours_917148"));
        return;
    }
    // Stored before the call, because the check's reply treats an empty slot as nothing to save.
    pendingBusinessHours_ = BusinessHoursRequest(type, rows);
    Text id;
    api->CheckBusinessHour(*pendingBusinessHours_, id);
}

// A check reply that arrives after this ends at once, so the dropped hours are not saved.
void CPhoneSettingDataModel::DropPendingBusinessHours() { pendingBusinessHours_.reset(); }

void CPhoneSettingDataModel::OnRequestCheckBusinessHourDone(const Text&, unsigned int result, const Text& errorText,
                                                            bool hasConflict) {
    // Hours no longer waiting (dropped, or never sent) have nothing to confirm or save.
    if (!pendingBusinessHours_) return;
    // A failed check proves nothing: the user keeps the dialog and nothing is saved.
    if (result != 0) {
        pendingBusinessHours_.reset();
        SettingPhoneErrorDialog::Show(errorText);
        return;
    }
    // The hours stay pending behind the conflict dialog, so a later RequestUpdateBusinessHours
    // still finds them.
    if (hasConflict) {
        (void)PopupDialog(hui::kDialogBusinessHoursConflict, DialogData{1, 0});
        return;
    }
    CloseDialog(hui::kDialogBusinessHours);
    RequestUpdateBusinessHours();
}

// The pending hours are not cleared here: OnUpdateBusinessHourExDone takes them and applies them
// if the host returns no record.
void CPhoneSettingDataModel::RequestUpdateBusinessHours() {
    if (!pendingBusinessHours_) return;
    if (auto* api = GetCallHandlingSettingsAPI()) {
        Text id;
        api->UpdateBusinessHourEx(*pendingBusinessHours_, id);
    }
}

// Days with the same hours text share one line, in the order in which each text first appears. Two
// days from 9 to 6 and a closed one give a single line naming the two days.
void CPhoneSettingDataModel::UpdateBusinessHoursText() {
    std::vector<hui::any> lines;
    if (businessHoursType.Get() != 0) {
        lines.emplace_back(hResString::LoadResString("LN_HUIST_24x7_Text_917148"));
        businessHoursLines.Set(lines);
        return;
    }
    const std::string allDay = hResString::LoadResString("LN_HUIST_24_Hours_961188");
    const std::string beginToEnd = hResString::LoadResString("LN_HUIST_Time_Begin_To_End_961188");
    const std::string separated = hResString::LoadResString("LN_SeparatedWords");
    std::vector<std::pair<std::string, std::string>> groups;  // hours, days
    for (const auto& element : customHours.Get()) {
        const CustomHours row = CustomHours::Of(element);
        if (row.openStatus.Get() != 1) continue;
        const std::string& from = row.fromTime.Get();
        const std::string& to = row.toTime.Get();
        std::string hours;
        // Any equal pair reads as all day here, not only midnight to midnight.
        if (from == to) {
            hours = allDay;
        } else {
            hours = FillTwo(beginToEnd, CNewSettingPanelPhoneViewHelper::FormatTimeAmPm(from),
                            CNewSettingPanelPhoneViewHelper::FormatTimeAmPm(to));
            // A closing time before the opening time falls on the next day, so 10 PM to 2 AM gets
            // that day's name added. The name is part of the grouping text, so overnight days with
            // the same times still get separate lines.
            if (ParseClockTimeText(to) < ParseClockTimeText(from)) hours += " (" + GetNextDay(row.day) + ")";
        }
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == hours; });
        if (it == groups.end()) groups.emplace_back(hours, row.day);
        else it->second = FillTwo(separated, it->second, row.day);
    }
    for (const auto& [hours, days] : groups) lines.emplace_back(hours + " " + days);
    // No group at all means that no day is open, which gets a line of its own rather than an empty
    // summary.
    if (lines.empty()) lines.emplace_back(hResString::LoadResString("LN_HUIST_No_Hours_All_Weekdays_Closed_Hours_961188"));
    businessHoursLines.Set(lines);
}
