/*
 * Lays out two small dialogs, the question before a holiday is deleted and the plain alert, from
 * the same two helpers, so that both share one width, padding and message style. Their buttons
 * keep no result in the dialog: each click closes the window through the phone model by dialog
 * type. A confirmed delete then goes on to the holiday UI model with the id the dialog was made
 * with.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_dialogs.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_strings.h"

namespace {

// The rows are taken by value and moved into the stack, so callers hand over temporaries. The id
// names the whole dialog, and the callers prefix the ids of the parts with it.
hui::View SmallDialog(std::vector<hui::View> rows, const std::string& id) {
    return hui::VerticalStack(std::move(rows))
        .spacing(16)
        .width(470.f)
        .padding(24)
        .background(std::string(hui::fillDefault))
        .id(id);
}

// The 420 width stays within the dialog's 470 less its two paddings of 24, which is 422; change
// these numbers together.
hui::View Message(const hui::State<std::string>& text, const std::string& id) {
    return hui::Text(text).typography(hui::Text::itemTitle).color(std::string(hui::textNeutral)).width(420.f).id(id);
}

}  // namespace

hui::View SettingHolidayHoursDeleteDialog::Build() {
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    auto cancel = hui::BasicButton(s[kHolidayStrCancel])
                      .style(hui::BasicButton::secondary)
                      .buttonSize(hui::BasicButton::inlineButton)
                      .accessibilityName(s[kHolidayStrCancel])
                      .id("holidayDeleteDialog.cancel")
                      .onClick([] { CPhoneSettingDataModel::GetInstance()->CloseDialog(hui::kDialogHolidayHoursDelete); });
    auto remove = hui::BasicButton(s[kHolidayStrDelete])
                      .style(hui::BasicButton::dangerPrimary)
                      .buttonSize(hui::BasicButton::inlineButton)
                      .id("holidayDeleteDialog.delete")
                      .onClick([id = holidayId] {
                          const std::string chosen = id.Get();  // the window and this state go with the close
                          CPhoneSettingDataModel::GetInstance()->CloseDialog(hui::kDialogHolidayHoursDelete);
                          // Uses only the local copy, because nothing of the dialog may be touched
                          // after the close above.
                          HolidayHoursUiDataModel::GetInstance().Remove(chosen);
                      });
    return SmallDialog({hui::Text(s[kHolidayStrDeleteHoliday]).typography(hui::Text::pageTitle).id("holidayDeleteDialog.title"),
                        Message(message, "holidayDeleteDialog.text0"),
                        hui::HorizontalStack({cancel, remove}).spacing(8).alignment(Layout::Alignment::trailing)},
                       "holidayDeleteDialog");
}

hui::View SettingHolidayHoursAlertDialog::Build() {
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    auto ok = hui::BasicButton(s[kHolidayStrOkay])
                  .style(hui::BasicButton::primary)
                  .buttonSize(hui::BasicButton::inlineButton)
                  .accessibilityName(s[kHolidayStrOkay])
                  .id("holidayAlertDialog.close")
                  .onClick([] { CPhoneSettingDataModel::GetInstance()->CloseDialog(hui::kDialogHolidayHoursAlert); });
    return SmallDialog({hui::Text(title).typography(hui::Text::pageTitle).id("holidayAlertDialog.title"),
                        Message(message, "holidayAlertDialog.text0"),
                        hui::HorizontalStack({ok}).spacing(8).alignment(Layout::Alignment::trailing)},
                       "holidayAlertDialog");
}
