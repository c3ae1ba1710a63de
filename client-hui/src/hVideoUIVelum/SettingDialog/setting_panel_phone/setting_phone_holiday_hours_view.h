#pragma once
// The holiday-hours card of the phone main page: up to five holidays (all
// when expanded) with their dates, an "ended" badge and their kind, a toggle
// from six on, a spoken summary, and Manage, which refreshes and opens the
// holiday list.
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_entries.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h"

class SettingPhoneHolidayHoursView : public hui::CustomView<SettingPhoneHolidayHoursView> {
public:
    // The page passes the model's entries, three false flags (has entries,
    // expanded, toggle shown), the toggle's text and the spoken summary.
    SettingPhoneHolidayHoursView(hui::Bind<std::vector<HolidayHoursEntry>> entries, hui::State<bool> hasEntries,
                                 hui::State<bool> expanded, hui::State<bool> moreVisible,
                                 hui::State<std::string> moreText, hui::State<std::string> accessibilityText);
    hui::View Build() override;
    // Recomputes what the card shows from the list.
    void UpdateEntries(const std::vector<HolidayHoursEntry>& list);

    hui::Bind<std::vector<HolidayHoursEntry>> entries;
    hui::State<std::vector<HolidayHoursEntry>> shownEntries;
    hui::State<bool> hasEntries;
    hui::State<bool> expanded;
    hui::State<bool> moreVisible;
    hui::State<std::string> moreText;
    hui::State<std::string> accessibilityText;

private:
    // Once, however often Build runs.
    void RegisterCallbacks();

    bool callbacksRegistered_ = false;
};
