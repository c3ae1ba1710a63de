// The holiday list (dialog type 8) and its rows.
#include <cstdio>

#include <hUI/controls.h>
#include <hUI/tokens.h>
#include <vekbase/time.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_texts.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_dialogs.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_row_view.h"

namespace {

// AddHoliday and the Add button share this limit: with 99 entries one more can be added, with 100
// the button is off and the handler refuses.
constexpr std::size_t kMaxHolidays = 100;

// Zero padding gives a fixed width, so 2026, 1, 5, 9, 30 becomes "2026-01-05 09:30". A new start
// and a normalized stored time both pass through here, which keeps the editor's texts in one
// format.
std::string MinuteText(int year, int month, int day, int hour, int minute) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d", year, month, day, hour, minute);
    return buffer;
}

// The dialog data does not carry the holiday. The editor's state lives in HolidayHoursUiDataModel,
// so callers fill that model before they call this.
void OpenEditor() {
    CPhoneSettingDataModel::GetInstance()->NotifyPopupDialog(hui::kDialogHolidayHoursEditor, DialogData{1, 0});
}

// Starts a blank draft in the shared model, gives it the current time as its start and then opens
// the editor.
void AddHoliday() {
    HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    // The count is checked again here, apart from the button's enabled state. Returning before the
    // first write leaves the shared draft as it was.
    if (m.entries.Get().size() >= kMaxHolidays) return;
    // The model is a singleton and still holds the last draft. Without these resets a new holiday
    // could inherit the id, rule or texts of the one edited before.
    m.editingEntry = HolidayHoursEntry();
    m.isEditing.Set(false);
    m.editingAllDay = false;
    m.editingRecurrence = halvo_sipcall_app::HolidayRecurrence();
    m.startText.Set(std::string());
    m.endText.Set(std::string());
    m.rangeText.Set(std::string());
    m.durationText.Set(std::string());
    // The revision grows by one with each add that gets past the limit; EditHoliday leaves it
    // alone.
    m.pickerRevision.Set(m.pickerRevision.Get() + 1);
    const Vek::LocalDateTime now = Vek::WallClock::LocalTime();
    // The start is set after the texts are cleared, because clearing them later would wipe it. It
    // comes from the local clock, cut to the minute.
    m.SetStartText(MinuteText(now.year, now.month, now.day, now.hour, now.minute));
    OpenEditor();
}

// Loads the clicked row into the shared draft, then replaces its times and rule with the stored
// ones when the service still has a holiday with that id.
void EditHoliday(const HolidayHoursEntry& entry) {
    HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    m.editingEntry = entry;
    m.isEditing.Set(true);
    m.editingAllDay = entry.allDay;
    // This default rule stays in place when the entry has no id or no stored holiday matches it.
    m.editingRecurrence = halvo_sipcall_app::HolidayRecurrence();
    // A row shows the next occurrence; the editor starts from the holiday's own times.
    if (!entry.id.empty()) {
        // Ids are compared one by one and the search ends at the first match. Without a match the
        // draft keeps the times shown in the row.
        for (const auto& view : halvo_sipcall_app::GetHolidayHoursService().state.value().holidayHours) {
            if (view.holidayHourId != entry.id) continue;
            m.editingRecurrence = view.draft.recurrence;
            m.editingEntry.start = view.draft.startTime;
            m.editingEntry.end = view.draft.endTime;
            break;
        }
    }
    m.startText.Set(NormalizeHolidayDraftTime(m.editingEntry.start));
    // A holiday without an end uses its start for both texts, so a start of "2026-01-05 09:30"
    // also appears as the end.
    m.endText.Set(NormalizeHolidayDraftTime(m.editingEntry.end.empty() ? m.editingEntry.start : m.editingEntry.end));
    // The range texts come last so that they are worked out from the new start and end, not from
    // the previous draft.
    m.UpdateRangeTexts();
    OpenEditor();
}

// Removes nothing itself: it notes which holiday is meant and opens the delete dialog. The id and
// name are stored first so that they are in place when the dialog appears.
void DeleteHoliday(const HolidayHoursEntry& entry) {
    HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    m.pendingDeleteId.Set(entry.id);
    m.pendingDeleteName.Set(entry.name);
    CPhoneSettingDataModel::GetInstance()->NotifyPopupDialog(hui::kDialogHolidayHoursDelete, DialogData{1, 0});
}

}  // namespace

// Tries the text as a full date-time first and falls back to a bare date, so a time of day is lost
// only when the first reading fails.
std::string NormalizeHolidayDraftTime(const std::string& text) {
    int y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
    if (!ParseHolidayDateTime(text, y, m, d, hh, mm, ss)) {
        // Hour and minute are cleared because the failed attempt may have left something in them;
        // a bare date has to come out as 00:00.
        hh = mm = 0;
        if (!ParseHolidayDate(text, y, m, d)) return {};
    }
    return MinuteText(y, m, d, hh, mm);
}

// Assembles the row from its entry. The clicks go to the actions passed in, so the row itself
// changes no data.
hui::View SettingHolidayHoursRowView::Build() {
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    std::string dates = FormatHolidayDateRange(entry);
    const std::string duration = FormatHolidayDuration(entry.start, entry.end, entry.allDay);
    // The brackets are added only when there is a duration: dates "D" with duration "X" read "D
    // (X)", and without one just "D".
    if (!duration.empty()) dates += "  (" + duration + ")";
    // A holiday that does not recur gets an empty rule even if recurrenceText is filled, and an
    // empty rule hides its line below.
    const std::string rule = entry.recurring ? entry.recurrenceText : std::string();
    // The click handlers capture copies of the entry and actions instead of this, so they do not
    // depend on the row object still existing when a click arrives.
    const HolidayHoursEntry shown = entry;
    Action edit = onEdit;
    Action remove = onDelete;
    // Edit is offered only for what the editor can show (not a kind 7 rule).
    auto buttons =
        hui::HorizontalStack(
            {hui::BasicButton(s[kHolidayStrEdit])
                 .style(hui::BasicButton::secondary)
                 .buttonSize(hui::BasicButton::dialogButton)
                 .enabled(entry.canEdit)
                 .id("holidayRow.edit")
                 .onClick([edit, shown] {
                     // Calling an empty std::function throws, so a row built without an action
                     // ignores the click.
                     if (edit) edit(shown);
                 }),
             hui::BasicButton(s[kHolidayStrDelete])
                 .style(hui::BasicButton::secondary)
                 .buttonSize(hui::BasicButton::dialogButton)
                 .enabled(entry.canDelete)
                 .id("holidayRow.delete")
                 .onClick([remove, shown] {
                     if (remove) remove(shown);
                 })})
            .spacing(8)
            .alignItems(Layout::Alignment::centred);
    // A holiday set by the admin shows a badge in place of both buttons, so canEdit and canDelete
    // matter only for the others.
    auto top = hui::HorizontalStack(
                   {hui::HorizontalStack({hui::Badge(s[kHolidayStrEnded]).badgeStyle(hui::Badge::expiredBadge).visible(entry.expired),
                                          hui::Text(entry.name).typography(hui::Text::entryName).color(std::string(hui::textStrongerNeutral))})
                        .spacing(4)
                        .alignItems(Layout::Alignment::centred),
                    hui::Conditional(entry.setByAdmin, hui::Badge(s[kHolidayStrSetByAdmin]).badgeStyle(hui::Badge::plainBadge), buttons)})
                   .alignItems(Layout::Alignment::centred)
                   .justifyContent(Layout::JustifyContent::spaceBetween)
                   .percentWidth(1.f);
    auto content =
        hui::VerticalStack({top, hui::Text(dates).typography(hui::Text::listTitle).color(std::string(hui::textStrongerNeutral)),
                            hui::Text(rule).typography(hui::Text::display3).color(std::string(hui::textNeutral)).visible(!rule.empty())})
            .spacing(4)
            .percentWidth(1.f)
            .padding(0, 12, 0, 12);
    return hui::VerticalStack({content, hui::Divider().visible(showDivider)}).percentWidth(1.f).id("holidayRow." + entry.id);
}

// Rebuilds all rows on each change, since adding or removing the last entry also changes which row
// goes without a divider.
void SettingHolidayHoursDialog::UpdateRows(const std::vector<HolidayHoursEntry>& list) {
    std::vector<Row> out;
    out.reserve(list.size());
    // list.back() is read only inside the loop, which an empty list does not enter. For ids a, b,
    // c the divider flags are true, true, false.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The last entry by id, or by position when its id is empty.
        const bool last = list.back().id.empty() ? i + 1 == list.size() : list[i].id == list.back().id;
        out.push_back({list[i], !last});
    }
    rows_.Set(std::move(out));
}

hui::View SettingHolidayHoursDialog::Build() {
    // Build may run again; the flag keeps the update callback from being registered a second time.
    if (!callbacksRegistered_) {
        callbacksRegistered_ = true;
        entries.SetUpdate([this](const std::vector<HolidayHoursEntry>& list) { UpdateRows(list); });
    }
    // The callback serves later changes, so the rows for the current entries are filled in here.
    UpdateRows(entries.Get());
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    HolidayHoursUiDataModel& m = HolidayHoursUiDataModel::GetInstance();
    // Enabled state and tooltip follow the live count, not the count at build time.
    hui::Bind<std::vector<HolidayHoursEntry>> live = entries;
    const std::string full = s[kHolidayStrMaxHolidaysReached];
    auto add = hui::BasicButton(s[kHolidayStrAddHoliday])
                   .style(hui::BasicButton::primary)
                   .buttonSize(hui::BasicButton::dialogButton)
                   .accessibilityName(s[kHolidayStrAddHoliday])
                   .enabled(hui::Bind<bool>(hui::calc([live] { return live.Get().size() < kMaxHolidays; })))
                   .tooltip(hui::Bind<std::string>(hui::calc([live, full] {
                       return live.Get().size() >= kMaxHolidays ? full : std::string();
                   })))
                   .id("holidayHoursDialog.add")
                   .onClick(AddHoliday);
    auto empty = hui::VerticalStack({hui::Image(std::string("setting_empty_placeholder.svg"))
                                         .width(180.f)
                                         .height(180.f)
                                         .accessibilityFocusable(false),
                                     hui::Text(s[kHolidayStrNoScheduledHolidaysYet])
                                         .typography(hui::Text::body)
                                         .color(std::string(hui::textStrongerNeutral))
                                         .textAlign(hui::Text::centredText)})
                     .spacing(16)
                     .alignItems(Layout::Alignment::centred)
                     .justifyContent(Layout::JustifyContent::end)
                     .percentWidth(1.f)
                     .id("holidayHoursDialog.empty");
    // Each Row becomes a row view whose Edit and Delete lead to the two functions at the top,
    // which hand over to other dialogs through the shared model.
    auto list = hui::ScrollView(hui::VerticalStack({hui::Loop(hui::TypedListModel<Row>(rows_), [](const Row& row) {
                                    return hui::View(SettingHolidayHoursRowView(row.entry, row.divider, EditHoliday,
                                                                                DeleteHoliday));
                                })}).percentWidth(1.f))
                    .direction(hui::ScrollView::listScroll)
                    .percentWidth(1.f)
                    .id("holidayHoursDialog.list");
    auto footer = hui::HorizontalStack({hui::BasicButton(s[kHolidayStrClose]).style(hui::BasicButton::secondary).buttonSize(hui::BasicButton::inlineButton).id("holidayHoursDialog.close").onClick([] {
                      CPhoneSettingDataModel::GetInstance()->CloseDialog(hui::kDialogHolidayHours);
                  })})
                      .alignment(Layout::Alignment::trailing)
                      .percentWidth(1.f);
    // The model's hasEntries decides between the list and the placeholder; the title, Add and
    // Close stay in both cases.
    return hui::VerticalStack({hui::Text(s[kHolidayStrHolidayHours]).typography(hui::Text::pageTitle).id("holidayHoursDialog.title"), add,
                               hui::Conditional(m.hasEntries, list, empty), footer})
        .spacing(16)
        .width(470.f)
        .percentHeight(1.f)
        .padding(24)
        .background(std::string(hui::fillDefault))
        .id("holidayHoursDialog");
}
