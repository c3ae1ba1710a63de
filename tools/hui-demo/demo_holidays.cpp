#include "demo_holidays.h"

#include <hUI/print_escape.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h>

#include "demo_input.h"

namespace hui_demo {

bool IsHolidayCommand(const std::vector<std::string>& w) { return !w.empty() && w[0] == "holiday"; }

bool RunHolidayCommand(const std::vector<std::string>& w, const std::string& rest, std::ostream& out) {
    auto& holidays = HolidayHoursUiDataModel::GetInstance();
    if (w.size() >= 3 && w[1] == "delete") {
        holidays.pendingDeleteId.Set(w[2]);
        holidays.pendingDeleteName.Set(After(rest, 3));
        out << "  pending delete: " << hui::EscapeForPrint(w[2]) << " \"" << hui::EscapeForPrint(After(rest, 3))
            << "\"\n";
        return true;
    }
    if (w.size() >= 3 && w[1] == "alert") {
        holidays.alertTitle.Set(w[2]);
        holidays.alertMessage.Set(After(rest, 3));
        out << "  alert: \"" << hui::EscapeForPrint(w[2]) << "\" \"" << hui::EscapeForPrint(After(rest, 3)) << "\"\n";
        return true;
    }
    return false;
}

void PrintHolidayHelp(std::ostream& out) {
    out << "  phone holiday delete ID NAME the holiday dialog phone 10 asks about\n"
           "  phone holiday alert TITLE TEXT the texts dialog phone 11 shows\n";
}

}  // namespace hui_demo
