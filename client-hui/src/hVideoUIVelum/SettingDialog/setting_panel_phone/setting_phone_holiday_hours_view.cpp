/*
 * Shows the scheduled holidays in a card that can be collapsed, and keeps the text read out for
 * Manage in step with them. UpdateEntries is the one place that derives the shown rows, the toggle
 * and the spoken text; the constructor calls it, and the callbacks registered by the first Build
 * call it again when the list or the expanded flag changes. Build lays out the bound states and
 * computes none of them.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_holiday_hours_view.h"

#include <algorithm>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_strings.h"

namespace {

// Rows shown while collapsed; exactly five holidays fit and need no toggle.
constexpr std::size_t kCollapsedCount = 5;
// Holidays named in the spoken text before the rest are just counted.
constexpr std::size_t kSpokenCount = 3;

hui::View EntryRow(const HolidayHoursEntry& entry) {
    std::string dates = FormatHolidayDateRange(entry);
    // With a kind text K the dates D read "D (K)"; an empty kind adds no empty brackets.
    if (!entry.recurrenceKindText.empty()) dates += " (" + entry.recurrenceKindText + ")";
    return hui::HorizontalStack(
               {hui::Badge(GetHolidayHoursStrings()[kHolidayStrEnded]).badgeStyle(hui::Badge::expiredBadge).visible(entry.expired),
                hui::Text(entry.name + ": ")
                    .typography(hui::Text::itemDescription)
                    .color(std::string(hui::textStrongerNeutral))
                    .maxLines(1)
                    .minWidth(0.f),
                hui::Text(dates).typography(hui::Text::itemDescription).color(std::string(hui::textNeutral)).maxLines(1).layoutPriority(1)})
        .spacing(4)
        .alignItems(Layout::Alignment::centred)
        .percentWidth(1.f);
}

}  // namespace

SettingPhoneHolidayHoursView::SettingPhoneHolidayHoursView(hui::Bind<std::vector<HolidayHoursEntry>> list,
                                                           hui::State<bool> has, hui::State<bool> isExpanded,
                                                           hui::State<bool> toggleShown, hui::State<std::string> toggleText,
                                                           hui::State<std::string> spoken)
    : entries(std::move(list)),
      hasEntries(std::move(has)),
      expanded(std::move(isExpanded)),
      moreVisible(std::move(toggleShown)),
      moreText(std::move(toggleText)),
      accessibilityText(std::move(spoken)) {
    // Fills the states before the first Build, which reads them.
    UpdateEntries(entries.Get());
}

void SettingPhoneHolidayHoursView::RegisterCallbacks() {
    // Build can run again on the same view; the flag keeps it from registering the same callbacks
    // twice.
    if (callbacksRegistered_) return;
    callbacksRegistered_ = true;
    entries.SetUpdate([this](const std::vector<HolidayHoursEntry>& list) { UpdateEntries(list); });
    expanded.SetUpdate([this] { UpdateEntries(entries.Get()); });
}

void SettingPhoneHolidayHoursView::UpdateEntries(const std::vector<HolidayHoursEntry>& list) {
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    hasEntries.Set(!list.empty());
    if (list.empty()) {
        // An emptied list also has to drop the rows and the toggle of the earlier one; the
        // toggle's text can stay, since it is hidden.
        shownEntries.Set({});
        moreVisible.Set(false);
        accessibilityText.Set(s[kHolidayStrHolidayHours] + ", " + s[kHolidayStrNoScheduledHolidays]);
        return;
    }
    const bool all = expanded.Get();
    // With seven holidays, five rows are shown while collapsed and seven when expanded; with
    // three, min keeps the range inside the list.
    const std::size_t shown = all ? list.size() : std::min(list.size(), kCollapsedCount);
    shownEntries.Set(std::vector<HolidayHoursEntry>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(shown)));
    // Judged by the whole list, not by the rows shown, so the toggle stays available for
    // collapsing again.
    moreVisible.Set(list.size() > kCollapsedCount);
    moreText.Set(s[all ? kHolidayStrViewLess : kHolidayStrViewMore]);
    std::string spoken = s[kHolidayStrHolidayHours];
    // Seven holidays give three names with their dates and then ", and 4 more"; the count does not
    // depend on the expanded state.
    for (std::size_t i = 0; i < list.size() && i < kSpokenCount; ++i)
        spoken += ", " + list[i].name + " " + FormatHolidayDateRange(list[i]);
    // These joining words are the same in every language.
    if (list.size() > kSpokenCount) spoken += ", and " + std::to_string(list.size() - kSpokenCount) + " more";
    accessibilityText.Set(spoken);
}

hui::View SettingPhoneHolidayHoursView::Build() {
    RegisterCallbacks();
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    CPhoneSettingDataModel* phone = CPhoneSettingDataModel::GetInstance();
    auto header =
        hui::HorizontalStack(
            {hui::HorizontalStack({hui::Text(s[kHolidayStrHolidayHours])
                                       .typography(hui::Text::body)
                                       .color(std::string(hui::textStrongerNeutral))
                                       .borderRadius(4.f),
                                   hui::Badge().badgeStyle(hui::Badge::newBadge)})
                 .spacing(4)
                 .alignItems(Layout::Alignment::centred),
             hui::BasicButton(s[kHolidayStrManage])
                 .style(hui::BasicButton::secondary)
                 .buttonSize(hui::BasicButton::dialogButton)
                 .accessibilityName(accessibilityText)
                 .id("setting.item.PhoneHolidayHours.manage")
                 .onClick([] {
                     CPhoneSettingDataModel* model = CPhoneSettingDataModel::GetInstance();
                     // Checked at the click, since the feature may be turned off after the card
                     // was built.
                     if (!model->holidayHoursEnabled.Get()) return;
                     // Called before the dialog request, so the dialog does not open ahead of the
                     // refresh.
                     HolidayHoursUiDataModel::GetInstance().Refresh();
                     model->NotifyPopupDialog(hui::kDialogHolidayHours, DialogData{1, 0});
                 })})
            .alignItems(Layout::Alignment::centred)
            .justifyContent(Layout::JustifyContent::spaceBetween)
            .percentWidth(1.f);
    auto list = hui::Conditional(
        hasEntries,
        hui::VerticalStack({hui::Loop(hui::TypedListModel<HolidayHoursEntry>(shownEntries), EntryRow)}).spacing(4),
        hui::Text(s[kHolidayStrNoScheduledHolidays]).typography(hui::Text::itemDescription).color(std::string(hui::textNeutral)));
    // The handler holds its own copy of the state and flips that; the rows follow through the
    // callback on expanded.
    auto toggle = hui::BasicButton(moreText)
                      .style(hui::BasicButton::tertiary)
                      .buttonSize(hui::BasicButton::dialogButton)
                      .visible(moreVisible)
                      .id("setting.item.PhoneHolidayHours.more")
                      .onClick([state = expanded]() mutable { state.Set(!state.Get()); });
    return hui::VerticalStack({header, list, toggle})
        .spacing(4)
        .accessibilityGroupName(s[kHolidayStrHolidayHours])
        .percentWidth(1.f)
        .padding(8)
        .enabled(phone->sipOptionWord2Bit16)
        .id("setting.item.PhoneHolidayHours");
}
