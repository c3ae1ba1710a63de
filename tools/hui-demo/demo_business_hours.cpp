/*
 * Plays the host's part in saving business hours, one step at a time. A check goes from the open
 * dialog or the phone model to the fake call-handling service, which records it; an answer takes
 * the last recorded request of that name and posts a completion with its id to the listeners. Both
 * commands run the main loop before they print, so the dialogs, hours and summary shown are those
 * after the posted work. Nothing is kept here between commands: requests live in the fake host,
 * dialogs and hours in the phone model.
 */
#include "demo_business_hours.h"
#include "demo_input.h"

#include <fake_host/cloud_phone_fakes.h>

#include <hUI/print_escape.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_business_hours_dialogs.h>

namespace hui_demo {

namespace {

using halvo_sipcall_app::VekBusinessHourEx;

void PrintHoursState(std::ostream& out) {
    auto* model = CPhoneSettingDataModel::GetInstance();
    // A dialog counts as open only when the model has a window for its type and that window is not
    // closed, so a missing window and a closed one print alike.
    const auto open = [&](hui::DialogType type) {
        auto window = model->DialogWindow(type);
        return window && !window->IsClosed();
    };
    out << "  business-hours dialog " << (open(hui::kDialogBusinessHours) ? "open" : "closed") << ", conflict dialog "
        << (open(hui::kDialogBusinessHoursConflict) ? "open" : "closed") << ", hours "
        << (model->HasPendingBusinessHours() ? "pending" : "not pending") << "\n";
    out << "  summary:";
    for (const auto& line : model->businessHoursLines.Get())
        out << " \"" << hui::EscapeForPrint(line.value_or(std::string())) << "\"";
    out << "\n";
    const std::string& error = CNewSettingPanelPhoneViewHelper::GetInstance()->errorText.Get();
    if (!error.empty()) out << "  error window text: \"" << hui::EscapeForPrint(error) << "\"\n";
}

// The hours a request carries: around the clock, or each day's entry.
void PrintRequest(const fake_host::CallHandlingRequest& request, std::ostream& out) {
    // A request without hours becomes default hours here, so the code below needs no case of its
    // own for it.
    const auto hours = request.args.value_or(VekBusinessHourEx{});
    out << "  " << request.name << " " << request.id.str() << ":";
    // The flag is optional: it must be present and true to end the line here. Unset or false goes
    // on to the days.
    if (hours.alwaysOpen && *hours.alwaysOpen) {
        out << " around the clock\n";
        return;
    }
    for (const auto& day : hours.days) {
        out << " day " << (day.dayOfWeek ? std::to_string(*day.dayOfWeek) : "?") << " type "
            << (day.type ? std::to_string(*day.type) : "?");
        // Only type 2 prints its times. Day 3 of type 2 from 09:00 to 17:00 gives "day 3 type 2
        // 09:00-17:00;", while another type stops after its number.
        if (day.type && *day.type == 2)
            out << " " << hui::EscapeForPrint(day.from ? day.from->str() : "") << "-"
                << hui::EscapeForPrint(day.to ? day.to->str() : "");
        out << ";";
    }
    out << "\n";
}

// Requests are kept in the order they came, so the last one is the latest. Prints nothing when
// there is none.
void PrintLatest(DemoHost& host, const char* name, std::ostream& out) {
    const auto requests = host.PTApp().SIPCall().CallHandling().RequestsNamed(name);
    if (!requests.empty()) PrintRequest(requests.back(), out);
}

// hours check: the business-hours dialog's Save, or the model's own hours when it is not open.
bool Check(DemoHost& host, std::ostream& out) {
    auto* model = CPhoneSettingDataModel::GetInstance();
    auto window = model->DialogWindow(hui::kDialogBusinessHours);
    // Each step may be null, and the cast gives null for other content; in each of these cases the
    // check falls back to the model.
    auto* dialog = window && window->Content() && window->Content()->Root()
                       ? dynamic_cast<SettingBusinessHoursDialog*>(window->Content()->Root()->Custom())
                       : nullptr;
    if (dialog) {
        dialog->Save();
        out << "  saved the business-hours dialog's hours for a check\n";
    } else {
        model->RequestCheckBusinessHour();
        out << "  no business-hours dialog open: checking the model's hours\n";
    }
    host.RunPending();
    PrintLatest(host, "CheckBusinessHour", out);
    PrintHoursState(out);
    return true;
}

// answer hours-check ok|conflict|error [TEXT] | answer hours-update ok|error [TEXT]
bool Answer(DemoHost& host, const std::vector<std::string>& w, const std::string& rest, std::ostream& out) {
    // Reading w[1] before the size test relies on IsBusinessHoursCommand, which accepts only
    // answers of two words or more.
    const bool check = w[1] == "hours-check";
    if (w.size() < 3) return false;
    const std::string& outcome = w[2];
    if (outcome != "ok" && outcome != "error" && !(check && outcome == "conflict")) return false;
    auto& api = host.PTApp().SIPCall().CallHandling();
    const auto requests = api.RequestsNamed(check ? "CheckBusinessHour" : "UpdateBusinessHourEx");
    if (requests.empty()) {
        out << "  no business-hours " << (check ? "check" : "update") << " to answer\n";
        return true;
    }
    const auto request = requests.back();
    // A conflict is not a failure: it has result 0 with the conflict flag set. "error busy" gives
    // result 1, the text "busy" and no conflict.
    const unsigned int result = outcome == "error" ? 1 : 0;
    const std::string error = outcome == "error" ? After(rest, 3) : std::string();
    if (check) {
        const bool conflict = outcome == "conflict";
        api.PostToListeners([request, result, error, conflict](auto& l) {
            l.OnRequestCheckBusinessHourDone(request.id, result, error, conflict);
        });
    } else {
        // The host returns the hours it saved.
        const VekBusinessHourEx saved = result == 0 ? request.args.value_or(VekBusinessHourEx{}) : VekBusinessHourEx{};
        api.PostToListeners([request, result, error, saved](auto& l) {
            l.OnUpdateBusinessHourExDone(request.id, result, error, saved);
        });
    }
    out << "  answered " << request.id.str() << " " << outcome << "\n";
    // Counted before the loop runs, to tell whether this answer made the library send an update.
    // With 2 before and 3 after, the third is printed; with 2 after, nothing is, and an old update
    // is not shown as new.
    const std::size_t updates = api.CountNamed("UpdateBusinessHourEx");
    host.RunPending();
    if (api.CountNamed("UpdateBusinessHourEx") > updates) PrintLatest(host, "UpdateBusinessHourEx", out);
    PrintHoursState(out);
    return true;
}

}  // namespace

bool IsBusinessHoursCommand(const std::vector<std::string>& w) {
    if (w.size() == 2 && w[0] == "hours" && w[1] == "check") return true;
    return w.size() >= 2 && w[0] == "answer" && (w[1] == "hours-check" || w[1] == "hours-update");
}

// Call it only when IsBusinessHoursCommand is true, since the words are read unchecked. False
// means the answer's outcome was missing or not understood.
bool RunBusinessHoursCommand(DemoHost& host, const std::vector<std::string>& w, const std::string& rest,
                             std::ostream& out) {
    if (w[0] == "hours") return Check(host, out);
    return Answer(host, w, rest, out);
}

void PrintBusinessHoursHelp(std::ostream& out) {
    out << "  phone hours check            send the business-hours check as the dialog's Save does\n"
           "  phone answer hours-check ok|conflict|error [TEXT]   answer the latest check\n"
           "  phone answer hours-update ok|error [TEXT]           answer the latest update\n";
}

}  // namespace hui_demo
