#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_holiday_hours_view.h"

#include <memory>
#include <mutex>

#include <hUI/controls.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h"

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

std::vector<HolidayHoursEntry> MakeHolidayHoursEntries(const halvo_sipcall_app::HolidayHoursStateDTO& state) {
    std::vector<HolidayHoursEntry> entries;
    entries.reserve(state.holidayHours.size());
    for (const halvo_sipcall_app::HolidayHourView& view : state.holidayHours) {
        HolidayHoursEntry entry;
        entry.id = view.holidayHourId;
        entry.name = view.draft.description;
        entry.start = view.occurrence.startTime.empty() ? view.draft.startTime : view.occurrence.startTime;
        entry.end = view.occurrence.endTime.empty() ? view.draft.endTime : view.occurrence.endTime;
        entry.allDay = view.draft.allDay;
        const auto kind = view.draft.recurrence.kind;
        entry.recurring =
            kind != halvo_sipcall_app::kHolidayNotRecurring && kind != halvo_sipcall_app::kHolidayShownWithoutRecurrence;
        entries.push_back(std::move(entry));
    }
    return entries;
}

namespace {

struct UiModelHolder {
    std::mutex mutex;
    std::unique_ptr<HolidayHoursUiDataModel> model;
};

UiModelHolder& TheUiModelHolder() {
    static UiModelHolder holder;
    return holder;
}

}  // namespace

HolidayHoursUiDataModel& HolidayHoursUiDataModel::GetInstance() {
    UiModelHolder& holder = TheUiModelHolder();
    std::lock_guard lock(holder.mutex);
    if (!holder.model) holder.model = std::make_unique<HolidayHoursUiDataModel>();
    return *holder.model;
}

void HolidayHoursUiDataModel::ReleaseInstance() {
    UiModelHolder& holder = TheUiModelHolder();
    std::unique_ptr<HolidayHoursUiDataModel> model;
    {
        std::lock_guard lock(holder.mutex);
        model = std::move(holder.model);
    }
}

HolidayHoursUiDataModel::HolidayHoursUiDataModel() {
    auto& state = halvo_sipcall_app::GetHolidayHoursService().state;
    RebuildEntries(state.value());
    stateConnection_ = state.changed.connect(
        [this](const halvo_sipcall_app::HolidayHoursStateDTO& published) { RebuildEntries(published); });
}

// The subscription ends first, so no published state reaches a model being destroyed.
HolidayHoursUiDataModel::~HolidayHoursUiDataModel() { stateConnection_.disconnect(); }

void HolidayHoursUiDataModel::RebuildEntries(const halvo_sipcall_app::HolidayHoursStateDTO& state) {
    std::vector<hui::any> list;
    for (HolidayHoursEntry& entry : MakeHolidayHoursEntries(state)) list.emplace_back(std::move(entry));
    entries.Set(list);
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
