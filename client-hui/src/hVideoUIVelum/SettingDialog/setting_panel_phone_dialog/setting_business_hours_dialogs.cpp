/*
 * Lets the user edit the business hours on a private copy and passes the result to the phone
 * setting model, which does the checking and saving. SettingBusinessHoursDialog fills its rows
 * from the model in Build, and its Save sends them off with RequestCheckBusinessHour. The conflict
 * dialog is the second step: it either has the model go on with the update or drops the pending
 * hours. The two dialogs share no state of their own, so everything between them runs through the
 * model, and each way of giving up has to call DropPendingBusinessHours.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_business_hours_dialogs.h"

#include <cstdint>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_custom_hours_view.h"

namespace {

using CustomHours = CPhoneSettingDataModel::CustomHours;

// The fields load their strings when the struct is constructed.
struct HoursDialogTexts {
    std::string title = hResString::LoadResString("LN_HUIST_Business_Hours_917148");
    std::string allWeek = hResString::LoadResString("LN_HUIST_24x7_Text_917148");
    std::string custom = hResString::LoadResString("LN_HUIST_Custom_Hours_917148");
    std::string cancel = hResString::LoadResString("Cancel");
    std::string save = hResString::LoadResString("Save");
};

// The static is built on the first call and then shared by all builds, so these strings are looked
// up once per process.
const HoursDialogTexts& HoursTexts() {
    static const HoursDialogTexts texts;
    return texts;
}

// A row is known by its states: after Repeat every row has new ones and is built again.
std::uintptr_t RowKey(const hui::any& element) {
    // The key is the identity of the row's openStatus state, not its day or its times, so editing
    // a row keeps its key and its view. An element of another type gets 0.
    const auto* row = element.get_if<CustomHours>();
    return row ? reinterpret_cast<std::uintptr_t>(row->openStatus.Identity()) : 0;
}

}  // namespace

// Custom hours are type 0, the value of the second radio button in Build; the two must stay the
// same.
void SettingBusinessHoursDialog::UpdateCustomRowsVisibility() { customRowsVisible.Set(hoursType.Get() == 0); }

// The edits need no undoing: they live in rows, and model->customHours was not changed by them.
void SettingBusinessHoursDialog::Cancel() {
    auto* model = CPhoneSettingDataModel::GetInstance();
    // A check still on its way saves nothing once the user gave up.
    model->DropPendingBusinessHours();
    model->CloseDialog(hui::kDialogBusinessHours);
}

// Sends the type together with the rows, in their order. With type 1 the rows are hidden but are
// passed along all the same.
void SettingBusinessHoursDialog::Save() {
    std::vector<hui::any> copy;
    for (const auto& element : rows.Get()) copy.emplace_back(CustomHours::Of(element));
    // The model keeps its own hours until the host has saved these.
    CPhoneSettingDataModel::GetInstance()->RequestCheckBusinessHour(hoursType.Get(), copy);
}

// Fills rows from the model on every call, so a rebuild starts again from the model's hours and
// not from edits still open in the dialog.
hui::View SettingBusinessHoursDialog::Build() {
    const HoursDialogTexts& texts = HoursTexts();
    auto* model = CPhoneSettingDataModel::GetInstance();

    // A day that is not open shows the default times, whatever the model holds for it.
    std::vector<hui::any> copy;
    for (const auto& element : model->customHours.Get()) {
        const CustomHours source = CustomHours::Of(element);
        // A new CustomHours is made for the day and the values are set one by one, so that typing
        // in a row changes the row's own states and not those in the model. The times are copied
        // for openStatus 1 alone; with any other status the row keeps the times it was constructed
        // with.
        CustomHours row(source.day);
        row.openStatus.Set(source.openStatus.Get());
        if (source.openStatus.Get() == 1) {
            row.fromTime.Set(source.fromTime.Get());
            row.toTime.Set(source.toTime.Get());
        }
        copy.emplace_back(row);
    }
    rows.Set(copy);

    // The handler captures this, so each build replaces the earlier one with its own. The direct
    // call in between is needed because the handler runs only on later changes, and the rows must
    // have the right visibility from the start.
    hoursType.SetUpdate(nullptr);
    UpdateCustomRowsVisibility();
    hoursType.SetUpdate([this] { UpdateCustomRowsVisibility(); });

    // The row views get the state itself and not this, so their factory does not depend on the
    // dialog object. Each row receives the whole list because its Repeat action changes the other
    // rows too.
    hui::State<std::vector<hui::any>> list = rows;
    // The Loop tells rows apart by RowKey. The stack is built even for type 1 and merely hidden,
    // so switching to custom hours and back keeps what was entered.
    auto rowViews = hui::VerticalStack({hui::Loop(hui::TypedListModel<hui::any>(rows), RowKey,
                                                  [list](const hui::any& element) {
                                                      return SettingCustomHoursView(list, element);
                                                  })})
                        .spacing(16)
                        .visible(customRowsVisible)
                        .id("businessHours.rows");
    // The numbers given to the buttons are the values that land in hoursType: 1 for the whole
    // week, 0 for custom hours. Save passes that value to the model as it is.
    auto types = hui::RadioButtonGroup(
                     hoursType, {hui::VerticalStack({hui::RadioButton(texts.allWeek, 1)
                                                         .accessibilityName(texts.title)
                                                         .id("businessHours.allWeek"),
                                                     hui::RadioButton(texts.custom, 0)
                                                         .accessibilityName(texts.title)
                                                         .id("businessHours.custom")})})
                     .id("businessHours.type");
    auto buttons = hui::HorizontalStack({hui::BasicButton(texts.cancel)
                                             .style(hui::BasicButton::secondary)
                                             .buttonSize(hui::BasicButton::inlineButton)
                                             .id("businessHours.cancel")
                                             .onClick([this] { Cancel(); }),
                                         hui::BasicButton(texts.save)
                                             .style(hui::BasicButton::primary)
                                             .buttonSize(hui::BasicButton::inlineButton)
                                             .id("businessHours.save")
                                             .onClick([this] { Save(); })})
                       .spacing(8)
                       .padding(0, 16, 0, 0)
                       .alignment(Layout::Alignment::trailing);
    return hui::VerticalStack({hui::Text(texts.title).typography(hui::Text::pageTitle), types, rowViews, buttons})
        .spacing(16)
        .width(474)
        .padding(24)
        .background(std::string(hui::fillDefault))
        .id("businessHoursDialog");
}

// Holds no hours of its own; both buttons act on what the model keeps from the check.
hui::View SettingCheckBusinessHoursConflictDialog::Build() {
    // Looked up on every build.
    const std::string title = hResString::LoadResString("LN_HUIST_Break_Hours_Conflict_819462");
    const std::string message = hResString::LoadResString("LN_HUIST_This_Action_Will_819462");
    const std::string confirm = hResString::LoadResString("LN_HUIST_Yes_Continue_819462");
    const std::string cancel = hResString::LoadResString("Cancel");
    auto buttons = hui::HorizontalStack({hui::BasicButton(confirm)
                                             .style(hui::BasicButton::primary)
                                             .buttonSize(hui::BasicButton::inlineButton)
                                             .id("businessHoursConflict.confirm")
                                             .onClick([] {
                                                 // Closes both dialogs, then starts the update. The
                                                 // pending hours must not be dropped on this path, as
                                                 // the update still needs them. The handler captures
                                                 // nothing and works through the local m, so it uses
                                                 // nothing that belongs to a dialog it has just
                                                 // closed.
                                                 auto* m = CPhoneSettingDataModel::GetInstance();
                                                 m->CloseDialog(hui::kDialogBusinessHours);
                                                 m->CloseDialog(hui::kDialogBusinessHoursConflict);
                                                 m->RequestUpdateBusinessHours();
                                             }),
                                         hui::BasicButton(cancel)
                                             .style(hui::BasicButton::secondary)
                                             .buttonSize(hui::BasicButton::inlineButton)
                                             .id("businessHoursConflict.cancel")
                                             .onClick([] {
                                                 auto* m = CPhoneSettingDataModel::GetInstance();
                                                 // The checked hours are not saved; the edits stay in the dialog.
                                                 m->DropPendingBusinessHours();
                                                 // Closes the question alone, so the user is back in
                                                 // the business hours dialog and can change the hours
                                                 // and save again.
                                                 m->CloseDialog(hui::kDialogBusinessHoursConflict);
                                             })})
                       .spacing(8)
                       .alignment(Layout::Alignment::trailing);
    return hui::VerticalStack({hui::Text(title).typography(hui::Text::pageTitle), hui::Text(message).width(500), buttons})
        .spacing(32)
        .width(500)
        .padding(24)
        .background(std::string(hui::fillDefault))
        .id("businessHoursConflictDialog");
}
