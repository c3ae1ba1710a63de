// The holiday UI model's date texts, which the list prepares and the
// editor's picker writes.
#include <cstdio>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_texts.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_ymd.h"

void HolidayHoursUiDataModel::SetStartText(const std::string& text) {
    startText.Set(text);
    if (endText.Get().empty()) {
        int y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
        bool read = ParseHolidayDateTime(text, y, m, d, hh, mm, ss);
        if (!read) {
            hh = mm = ss = 0;
            read = ParseHolidayDate(text, y, m, d);
        }
        std::string end = text;
        const HolidayYmd day{y, m, d};
        if (read && IsValidYmdFields(day)) {
            const HolidayYmd next = AddDaysToYmd(day, 1);
            if (!(next == day)) {
                char buffer[64];
                if (text.find(':') != std::string::npos)
                    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d", next.year, next.month, next.day, hh, mm);
                else
                    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", next.year, next.month, next.day);
                end = buffer;
            }
        }
        endText.Set(end);
    }
    UpdateRangeTexts();
}

void HolidayHoursUiDataModel::SetEndText(const std::string& text) {
    endText.Set(text);
    if (startText.Get().empty()) startText.Set(text);
    UpdateRangeTexts();
}

void HolidayHoursUiDataModel::UpdateRangeTexts() {
    const std::string start = startText.Get();
    if (start.empty()) {
        rangeText.Set(std::string());
        durationText.Set(std::string());
    } else {
        const std::string end = endText.Get().empty() ? start : endText.Get();
        rangeText.Set(start + " - " + end);
        durationText.Set(FormatHolidayDuration(start, end, editingAllDay));
    }
    pickerRevision.Set(pickerRevision.Get() + 1);
}

void HolidayHoursUiDataModel::SetPickerSelectedDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    if (ParseHolidayDate(text, y, m, d) && y >= 1970 && m >= 1 && m <= 12 && d >= 1 && d <= 31) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", y, m, d);
        pickerDate.Set(std::string(buffer));
    } else {
        pickerDate.Set(text);
    }
    pickerRevision.Set(pickerRevision.Get() + 1);
}
