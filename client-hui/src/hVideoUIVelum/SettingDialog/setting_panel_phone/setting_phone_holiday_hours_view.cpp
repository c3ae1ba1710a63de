#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_holiday_hours_view.h"

#include <hUI/controls.h>

namespace {
// "YYYY-MM-DD HH:MM:SS" -> "YYYY-MM-DD" for all-day entries.
std::string Shown(const std::string& time, bool allDay) {
    if (!allDay) return time;
    const auto blank = time.find(' ');
    return blank == std::string::npos ? time : time.substr(0, blank);
}
}  // namespace

std::string FormatHolidayDateRange(const HolidayHoursEntry& entry) {
    const std::string start = Shown(entry.start, entry.allDay);
    const std::string end = Shown(entry.end, entry.allDay);
    if (end.empty() || end == start) return start;
    return start + " - " + end;
}

HolidayHoursUiDataModel& HolidayHoursUiDataModel::GetInstance() {
    static HolidayHoursUiDataModel model;
    return model;
}

SettingPhoneHolidayHoursView::SettingPhoneHolidayHoursView(hui::Bind<std::vector<hui::any>> entries,
                                                           hui::State<bool> flag1, hui::State<bool> flag2,
                                                           hui::State<bool> flag3, hui::State<std::string> moreText,
                                                           hui::State<std::string> title)
    : source_(std::move(entries)),
      flag1_(std::move(flag1)),
      flag2_(std::move(flag2)),
      flag3_(std::move(flag3)),
      moreText_(std::move(moreText)),
      title_(std::move(title)) {
    UpdateEntries();
}

void SettingPhoneHolidayHoursView::UpdateEntries() { entries_.Set(source_.Get()); }

hui::View SettingPhoneHolidayHoursView::Build() {
    source_.SetUpdate([this] { UpdateEntries(); });
    return hui::VerticalStack(
               {hui::Text(title_).typography(20).color(std::string("textStrongerNeutral")),
                hui::VerticalStack({hui::Loop(hui::TypedListModel<hui::any>(entries_), [](const hui::any& item) {
                    const auto entry = item.value_or(HolidayHoursEntry());
                    return hui::VerticalStack({hui::Text(entry.name).color(std::string("textStrongerNeutral")),
                                               hui::Text(FormatHolidayDateRange(entry)).color(std::string("textNeutral"))});
                })}).spacing(8)})
        .spacing(8)
        .id("setting.item.PhoneHolidayHours");
}
