#pragma once
// The holiday-hours card of the phone main page and the least of the
// holiday-hours screens' model that it needs.
//
// Shell: HolidayHoursUiDataModel only follows the phone application's
// published holidays; refreshing, editing and removing from the holiday
// screens come with those screens.
#include <cstdint>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_messages.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/signals2.h"

// One holiday as the card shows it.
struct HolidayHoursEntry {
    std::string id;
    std::string name;
    std::string start;
    std::string end;
    bool allDay = false;
    std::int32_t recurring = 0;  // not 0 for a repeating holiday
    bool operator==(const HolidayHoursEntry&) const = default;
};

// One entry per holiday of the state's list, in order; an occurrence time
// that is empty is taken from the draft.
std::vector<HolidayHoursEntry> MakeHolidayHoursEntries(const halvo_sipcall_app::HolidayHoursStateDTO& state);

// The start, then " - " and the end when the end is set and differs; all-day
// entries show dates only.
std::string FormatHolidayDateRange(const HolidayHoursEntry& entry);

class HolidayHoursUiDataModel {
public:
    // Made on first use; it follows the holiday-hours service's state from then on.
    static HolidayHoursUiDataModel& GetInstance();
    // Drops the process's model (the host's reset between tests); the next
    // GetInstance makes a new one.
    static void ReleaseInstance();

    hui::State<std::vector<hui::any>> entries;  // each a HolidayHoursEntry
    // What the holiday dialogs are opened with: the editor edits an existing
    // holiday, the holiday the delete dialog asks about, the alert's texts.
    hui::State<bool> isEditing{false};
    hui::State<std::string> pendingDeleteId;
    hui::State<std::string> pendingDeleteName;
    hui::State<std::string> alertTitle;
    hui::State<std::string> alertMessage;

    HolidayHoursUiDataModel();
    ~HolidayHoursUiDataModel();
    HolidayHoursUiDataModel(const HolidayHoursUiDataModel&) = delete;
    HolidayHoursUiDataModel& operator=(const HolidayHoursUiDataModel&) = delete;

private:
    void RebuildEntries(const halvo_sipcall_app::HolidayHoursStateDTO& state);

    signals2::connection stateConnection_;
};

class SettingPhoneHolidayHoursView : public hui::CustomView<SettingPhoneHolidayHoursView> {
public:
    SettingPhoneHolidayHoursView(hui::Bind<std::vector<hui::any>> entries, hui::State<bool> flag1,
                                 hui::State<bool> flag2, hui::State<bool> flag3, hui::State<std::string> moreText,
                                 hui::State<std::string> title);
    hui::View Build() override;
    void UpdateEntries();

private:
    hui::Bind<std::vector<hui::any>> source_;
    hui::State<std::vector<hui::any>> entries_;
    hui::State<bool> flag1_;
    hui::State<bool> flag2_;
    hui::State<bool> flag3_;
    hui::State<std::string> moreText_;
    hui::State<std::string> title_;
};
