#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_strings.h"

#include <iterator>
#include <utility>

#include "hUIModule/hResString.h"

namespace {

constexpr const char* kKeys[] = {
    "LN_HUIST_Holiday_Hours_1303646", "LN_Manage_19946", "LN_HUIST_No_Scheduled_Holidays_1303646",
    "LN_HUIST_No_Scheduled_Holidays_Yet_1303646", "LN_HUIST_Holiday_View_More_1303646",
    "LN_HUIST_Holiday_View_Less_1303646",
    // 6
    "LN_HUIST_Add_Holiday_1303646", "LN_HUIST_Add_New_Holiday_1303646", "LN_HUIST_Edit_Holiday_1303646",
    "LN_HUIST_Holiday_Ended_1303646", "LN_HUIST_Holiday_Set_By_Admin_1303646",
    // 11
    "LN_HUIST_Holiday_Name_1303646", "LN_HUIST_Enter_Holiday_Name_1303646", "LN_HUIST_Holiday_All_Day_1303646",
    "LN_HUIST_Recurring_Holiday_1303646", "LN_HUIST_Recurrence_Pattern_1303646", "LN_HUIST_Holiday_Every_1303646",
    "LN_HUIST_Holiday_On_Colon_1303646", "LN_HUIST_Holiday_In_1303646", "LN_HUIST_Holiday_On_Day_1303646",
    "LN_HUIST_Holiday_On_1303646", "LN_HUIST_Holiday_On_The_1303646", "LN_HUIST_Recurrence_Ends_1303646",
    "LN_HUIST_Holiday_Times_1303646",
    // 24
    "LN_HUIST_Holiday_Daily_1303646", "LN_HUIST_Holiday_Weekly_1303646", "LN_HUIST_Holiday_Monthly_1303646",
    "LN_HUIST_Holiday_Annually_1303646", "LN_HUIST_Holiday_Custom_1303646", "LN_HUIST_Holiday_Never_1303646",
    "LN_HUIST_Holiday_After_1303646",
    // 31
    "LN_HUIST_Every_Weekday_1303646", "LN_HUIST_Weekly_On_1303646", "LN_HUIST_Monthly_On_The_1303646",
    "LN_HUIST_Monthly_On_The_Last_1303646", "LN_HUIST_Holiday_Last_Day_1303646",
    "LN_HUIST_Monthly_On_Last_Day_1303646", "LN_HUIST_Every_N_Months_On_Last_Day_1303646",
    "LN_HUIST_Annually_On_Day_1303646", "LN_HUIST_Annually_On_The_1303646", "LN_HUIST_Annually_On_The_Last_1303646",
    // 41
    "LN_HUIST_Interval_Longer_Than_Duration_1303646", "LN_HUIST_Start_Earlier_Than_End_1303646",
    "LN_HUIST_End_Time_Already_Passed_1303646", "LN_HUIST_Select_At_Least_One_Weekday_1303646",
    "LN_HUIST_No_Occurrence_In_Selected_Time_1303646", "LN_HUIST_Max_Holidays_Reached_1303646",
    // 47
    "LN_HUIST_Holiday_Will_Occur_Once_Until_1303646", "LN_HUIST_Holiday_Will_Occur_N_Times_Until_1303646",
    "LN_HUIST_Holiday_Will_Occur_Until_1303646",
    // 50
    "LN_HUIST_Every_N_Days_1303646", "LN_HUIST_Every_N_Weeks_1303646", "LN_HUIST_Every_N_Months_1303646",
    "LN_HUIST_Every_N_Years_1303646", "LN_HUIST_Holiday_Unit_Days_1303646", "LN_HUIST_Holiday_Unit_Weeks_1303646",
    "LN_HUIST_Holiday_Unit_Months_1303646", "LN_HUIST_Holiday_Unit_Years_1303646",
    // 58
    "LN_HUIST_Delete_Holiday_1303646", "LN_HUIST_Delete_Holiday_Confirm_1303646",
    "LN_HUIST_Conflicting_Holiday_1303646", "LN_HUIST_Unable_Save_Holiday_1303646",
    "LN_HUIST_Unable_Save_Holiday_Retry_1303646", "LN_HUIST_Unable_To_Add_Holiday_Conflict_1303646",
    "LN_HUIST_Unable_To_Edit_Holiday_Conflict_1303646",
    // 65
    "LN_HUIST_Previous_Year_1303646", "LN_HUIST_Previous_Month_1303646", "LN_HUIST_Next_Month_1303646",
    "LN_HUIST_Next_Year_1303646",
    // 69
    "LN_HUIST_Holiday_Pattern_Until_1303646", "LN_HUIST_Holiday_Pattern_Once_1303646",
    "LN_HUIST_Holiday_Pattern_N_Times_1303646", "LN_HUIST_Every_N_Weeks_On_1303646",
    "LN_HUIST_Monthly_On_Day_1303646", "LN_HUIST_Every_N_Months_On_Day_1303646",
    "LN_HUIST_Every_N_Months_On_The_1303646", "LN_HUIST_Every_N_Years_On_Day_1303646",
    "LN_HUIST_Every_N_Years_On_The_1303646",
    // 78
    "LN_HUIST_Holiday_First_1303646", "LN_HUIST_Holiday_Second_1303646", "LN_HUIST_Holiday_Third_1303646",
    "LN_HUIST_Holiday_Fourth_1303646", "LN_HUIST_Holiday_Fifth_1303646", "LN_HUIST_Holiday_Last_1303646",
    // 84
    "Cancel", "Save", "Close", "OK", "Select", "LN_Okay_359511", "Edit", "LN_Drafts_Action_Delete_426427",
};
static_assert(std::size(kKeys) == kHolidayHoursStringCount);

}  // namespace

const HolidayHoursStrings& GetHolidayHoursStrings() {
    static const HolidayHoursStrings table = [] {
        HolidayHoursStrings t;
        for (std::size_t i = 0; i < kHolidayHoursStringCount; ++i) t[i] = hResString::LoadResString(kKeys[i]);
        return t;
    }();
    return table;
}

std::string FormatHolidayText(const std::string& pattern, const std::string& a1, const std::string& a2,
                              const std::string& a3, const std::string& a4) {
    std::string text = pattern;
    const std::pair<const char*, const std::string*> fills[] = {
        {"%4$@", &a4}, {"%3$@", &a3}, {"%2$@", &a2}, {"%1$@", &a1}};
    for (const auto& [placeholder, value] : fills) {
        const auto at = text.find(placeholder);
        if (at != std::string::npos) text.replace(at, 4, *value);
    }
    return text;
}
