#pragma once
// The holiday-hours card of the phone main page.
//
// Shell: the entry list stays empty until the holiday-hours service exists;
// the card lists what it holds.
#include <cstdint>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

// One holiday as the card shows it.
struct HolidayHoursEntry {
    std::string id;
    std::string name;
    std::string start;
    std::string end;
    bool allDay = false;
    std::int32_t recurring = 0;
    bool operator==(const HolidayHoursEntry&) const = default;
};

// The start, then " - " and the end when the end is set and differs; all-day
// entries show dates only.
std::string FormatHolidayDateRange(const HolidayHoursEntry& entry);

class HolidayHoursUiDataModel {
public:
    static HolidayHoursUiDataModel& GetInstance();
    hui::State<std::vector<hui::any>> entries;  // each a HolidayHoursEntry

private:
    HolidayHoursUiDataModel() = default;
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
