// The holiday editor's view tree: name, start and end, the two boxes, the
// recurrence pattern with its custom block, the summary and the footer.
#include <memory>
#include <string>

#include <hUI/controls.h>
#include <hUI/number_field.h>
#include <hUI/popover_close.h>
#include <hUI/tokens.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_strings.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_texts.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_date_time_picker_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_editor_dialog.h"

namespace {

constexpr Layout::Alignment kAlignCenter = Layout::Alignment::centred;
constexpr Layout::Alignment kAlignTrailing = Layout::Alignment::trailing;
constexpr hui::BasicButton::Size kButtonSmall = hui::BasicButton::inlineButton;

// The result is a reference into the string table, not a copy, so Build can hold one string by
// reference and use it as both label and accessibility name.
const std::string& Str(std::size_t slot) { return GetHolidayHoursStrings()[slot]; }

// A line of an alert icon and the error text, shown while its flag holds.
hui::View ErrorLine(const hui::State<bool>& visible, const hui::State<std::string>& text, const std::string& id) {
    // Flag and text are separate states, and ValidateEditor sets them together, with the flag
    // derived from the text being non-empty. A flag raised alone would leave the icon beside an
    // empty text.
    return hui::HorizontalStack({hui::Image("IconAlertFillRed.svg").size(12, 12),
                                 hui::Text(text).typography(hui::Text::itemDescription).color(hui::textError)})
        .spacing(4)
        .alignItems(kAlignCenter)
        .visible(visible)
        .id(id);
}

hui::View Label(const std::string& text) { return hui::Text(text).typography(hui::Text::itemTitle); }

// A button whose popup is a new picker for the target; a press elsewhere in
// the dialog closes it too.
hui::BasicButton PickerButton(const hui::State<std::string>& text, unsigned target, float width, const std::string& id) {
    // The picker is made inside the builder, so it belongs to an opening of the popup and not to
    // the button. target is captured by value because the builder can run after this function has
    // returned.
    auto button = hui::BasicButton(text).style(hui::BasicButton::secondary).buttonSize(kButtonSmall).width(width).id(id);
    hui::WithPopoverClosePolicy(button, hui::kPopoverClosesOnOutsidePress)
        .popover(hui::PopupContentBuilder([target](hui::PopupContext& context) {
            return std::make_shared<hui::View>(SettingHolidayDateTimePickerView(target, context.GetCloseFunc()));
        }));
    return button;
}

hui::View RecurrenceText(hui::Bind<std::string> text) {
    return hui::Text(std::move(text))
        .typography(hui::Text::itemTitle)
        .color(hui::textStrongerNeutral)
        .wrapMode(hui::Text::noWrap);
}

}  // namespace

// The sections are tied to the dialog's states, so later changes go through those states and need
// no second Build. The handlers of the name field, the number fields and Save capture this, so the
// dialog has to outlive the tree it returns.
hui::View SettingHolidayHoursEditorDialog::Build() {
    // The guard keeps a second Build of the same dialog from adding a second set of callbacks,
    // which would make one change run its reactions twice.
    if (!callbacksRegistered) RegisterCallbacks();
    // The window title gets the text as it is at this moment. The heading inside the dialog is
    // bound to titleText itself, so a change after Build reaches the heading but not the window by
    // this line.
    SetPhoneDialogWindowTitle(hui::kDialogHolidayHoursEditor, titleText.Get());

    const std::string& nameLabel = Str(kHolidayStrHolidayName);
    auto name = hui::VerticalStack(
                    {Label(nameLabel),
                     hui::InputField(holidayName)
                         .placeholder(Str(kHolidayStrEnterHolidayName))
                         .maxLength(255)
                         .size(432, 32)
                         .borderRadius(8)
                         .border(hui::borderSubtleNeutral)
                         .borderWidth(1)
                         .accessibilityName(nameLabel)
                         .onChange([this](const std::string& text) {
                             // The state has to be set before the checks, since ValidateEditor
                             // reads holidayName and not the handler's argument. The other way
                             // round, the first letter typed would be judged as an empty name and
                             // Save would stay off. The text is stored untrimmed; trimming works
                             // on a copy, so it does not disturb typing.
                             holidayName.Set(text);
                             ValidateEditor();
                         })
                         .id("holidayEditor.name")})
                    .spacing(4);

    // Start and end share one error line because ValidateEditor yields a single date error for the
    // pair. In the row of 470 the two buttons take 360 and the three gaps 24, which leaves 86 for
    // the dash and the unwrapped duration.
    auto dates = hui::VerticalStack(
                     {Label(Str(kHolidayStrHolidayHours)),
                      hui::HorizontalStack({PickerButton(startButtonText, kHolidayPickerStart, 180, "holidayEditor.start"),
                                            hui::Text("-").typography(hui::Text::itemTitle).color(hui::textNeutral),
                                            PickerButton(endButtonText, kHolidayPickerEnd, 180, "holidayEditor.end"),
                                            hui::Text(durationLabel)
                                                .typography(hui::Text::itemDescription)
                                                .color(hui::textNeutral)
                                                .wrapMode(hui::Text::noWrap)
                                                .visible(durationVisible)
                                                .id("holidayEditor.duration")})
                          .spacing(8)
                          .alignItems(kAlignCenter)
                          .width(470),
                      ErrorLine(dateErrorVisible, dateErrorText, "holidayEditor.dateError")})
                     .spacing(4);

    const std::string& allDayLabel = Str(kHolidayStrAllDay);
    const std::string& recurringLabel = Str(kHolidayStrRecurringHoliday);
    auto boxes = hui::HorizontalStack({hui::Checkbox(allDayCheck, allDayLabel)
                                           .padding(4, 4, 4, 4)
                                           .accessibilityName(allDayLabel)
                                           .id("holidayEditor.allDay"),
                                       hui::Checkbox(recurringCheck, recurringLabel)
                                           .padding(4, 4, 4, 4)
                                           .accessibilityName(recurringLabel)
                                           .id("holidayEditor.recurring")})
                     .spacing(16)
                     .alignItems(kAlignCenter);

    const std::string& patternLabel = Str(kHolidayStrRecurrencePattern);
    // The error line stands outside the custom block because it also serves the ready-made
    // patterns: a holiday longer than the gap between occurrences is reported here for both. The
    // custom block is nested in this stack, so recurrenceVisible hides it too, whatever
    // customVisible says.
    auto recurrence = hui::VerticalStack({Label(patternLabel),
                                          hui::Dropdown(std::string())
                                              .option(patternOptions)
                                              .select(patternIndex)
                                              .placeholder(Str(kHolidayStrSelect))
                                              .fullDisplay(true)
                                              .percentWidth(1)
                                              .accessibilityName(patternLabel)
                                              .id("holidayEditor.pattern"),
                                          ErrorLine(patternErrorVisible, patternErrorText, "holidayEditor.patternError"),
                                          BuildCustomRecurrence()})
                          .spacing(8)
                          .visible(recurrenceVisible)
                          .id("holidayEditor.recurrence");

    // The summary sits outside the recurrence stack, so hiding that stack does not hide it. It
    // goes away when UpdateCustomRecurrenceText runs, finds no custom recurrence and sets an empty
    // text.
    auto summary = hui::Text(summaryText)
                       .typography(hui::Text::itemDescription)
                       .color(hui::textNeutral)
                       .percentWidth(1)
                       .visible(summaryVisible)
                       .id("holidayEditor.summary");

    const std::string& cancel = Str(kHolidayStrCancel);
    // Cancel closes the dialog by its id and captures nothing, so its handler leaves the edited
    // states as they are. Save is bound to saveEnabled, but SaveEditor runs the checks again and
    // does not rely on the button's state at the press.
    auto buttons = hui::HorizontalStack({hui::BasicButton(cancel)
                                             .style(hui::BasicButton::secondary)
                                             .buttonSize(kButtonSmall)
                                             .accessibilityName(cancel)
                                             .id("holidayEditor.cancel")
                                             .onClick([] {
                                                 CPhoneSettingDataModel::GetInstance()->CloseDialog(
                                                     hui::kDialogHolidayHoursEditor);
                                             }),
                                         hui::BasicButton(Str(kHolidayStrSave))
                                             .style(hui::BasicButton::primary)
                                             .buttonSize(kButtonSmall)
                                             .enabled(saveEnabled)
                                             .id("holidayEditor.save")
                                             .onClick([this] { SaveEditor(); })})
                       .spacing(8)
                       .alignment(kAlignTrailing);

    return hui::VerticalStack({hui::Text(titleText).typography(hui::Text::pageTitle).id("holidayEditor.title"), name,
                               dates, boxes, recurrence, summary, buttons})
        .spacing(16)
        .width(470)
        .padding(24, 24, 24, 24)
        .background(hui::fillDefault)
        .id("holidayEditor");
}

// The parts for the four frequencies are in the tree at once, and flags show those that fit.
// Hidden parts keep their values, but BuildHolidayRecurrence reads the weekday boxes for frequency
// 1 alone. frequencyOptions must stay in the order daily, weekly, monthly, yearly, since the other
// methods test the index 0 to 3.
hui::View SettingHolidayHoursEditorDialog::BuildCustomRecurrence() {
    // ValidateEditor does not rely on the field's limits: it tests the interval again, marks the
    // field through intervalError and keeps Save off for 0 or a value above intervalMax. The
    // unit's fixed width of 100 keeps the row steady when unitText changes.
    auto frequencyRow =
        hui::HorizontalStack(
            {hui::Dropdown(std::string()).option(frequencyOptions).select(frequency).width(120).id("holidayEditor.frequency"),
             RecurrenceText(Str(kHolidayStrEvery)).minWidth(48),
             hui::NumberField(intervalText, intervalMin, intervalMax, intervalError)
                 .size(56, 32)
                 .maxWidth(56)
                 .borderRadius(8)
                 .border(hui::borderSubtleNeutral)
                 .borderWidth(1)
                 .onChange([this](const std::string& text) { OnIntervalEdited(text); })
                 .id("holidayEditor.interval"),
             RecurrenceText(unitText).width(100).id("holidayEditor.unit")})
            .spacing(8)
            .alignItems(kAlignCenter);

    // day is the index shared by weekdayChecks, GetWeekdayName and kServiceWeekdays, so the box
    // for day 3 is tied to weekdayChecks[3] and gets the id holidayEditor.weekday.3.
    auto weekdayBox = [this](int day) {
        return hui::View(hui::Checkbox(weekdayChecks[static_cast<std::size_t>(day)], GetWeekdayName(day, 1))
                             .padding(4, 4, 4, 4)
                             .id("holidayEditor.weekday." + std::to_string(day)));
    };
    auto weekdays = hui::VerticalStack({Label(Str(kHolidayStrOnColon)),
                                        hui::HorizontalStack({weekdayBox(0), weekdayBox(1), weekdayBox(2), weekdayBox(3),
                                                              weekdayBox(4)})
                                            .spacing(8)
                                            .alignItems(kAlignCenter),
                                        hui::HorizontalStack({weekdayBox(5), weekdayBox(6)})
                                            .spacing(8)
                                            .alignItems(kAlignCenter)})
                        .spacing(4)
                        .visible(weekdaysVisible)
                        .id("holidayEditor.weekdays");

    // The dropdown stores a position from 0, not a month number: the twelfth entry gives
    // monthIndex 11, and the rule and the summary add 1 to get month 12. monthOptions must stay in
    // calendar order for that.
    auto month = hui::HorizontalStack({Label(Str(kHolidayStrIn)), hui::Dropdown(std::string())
                                                                      .option(monthOptions)
                                                                      .select(monthIndex)
                                                                      .width(140)
                                                                      .id("holidayEditor.monthIndex")})
                     .spacing(8)
                     .alignItems(kAlignCenter)
                     .visible(monthVisible)
                     .id("holidayEditor.month");

    // onMode takes the value of the chosen radio button, 0 for a day of the month and 1 for an
    // ordinal weekday. The group holds one stack so that the dropdowns can stand beside their
    // button. The ordinal and its weekday share one enabled flag because they are a single choice.
    // Positions count from 0: dayIndex 14 is day 15, and nthIndex 4 is the last such weekday.
    auto onDay = hui::RadioButtonGroup(
                     onMode, {hui::VerticalStack(
                                  {hui::HorizontalStack({hui::RadioButton(Str(kHolidayStrOnDay), 0).id("holidayEditor.onDay"),
                                                         hui::Dropdown(std::string())
                                                             .option(dayOptions)
                                                             .select(dayIndex)
                                                             .width(100)
                                                             .enabled(onDayEnabled)
                                                             .id("holidayEditor.day")})
                                       .spacing(8)
                                       .alignItems(kAlignCenter),
                                   hui::HorizontalStack({hui::RadioButton(Str(kHolidayStrOnThe), 1).id("holidayEditor.onThe"),
                                                         hui::Dropdown(std::string())
                                                             .option(nthOptions)
                                                             .select(nthIndex)
                                                             .width(100)
                                                             .enabled(onTheEnabled)
                                                             .id("holidayEditor.nth"),
                                                         hui::Dropdown(std::string())
                                                             .option(weekdayOptions)
                                                             .select(weekdayIndex)
                                                             .width(120)
                                                             .enabled(onTheEnabled)
                                                             .id("holidayEditor.weekdayIndex")})
                                       .spacing(8)
                                       .alignItems(kAlignCenter)})
                                  .spacing(8)})
                     .visible(onDayVisible)
                     .id("holidayEditor.onMode");

    const std::string& endsLabel = Str(kHolidayStrRecurrenceEnds);
    // endsChoice decides what the rule carries: 1 takes the picked date, 2 the number of times,
    // and other values set neither. The count field, unlike the interval, gets no error state, so
    // a count of 0 just disables Save.
    auto ends = hui::VerticalStack(
                    {Label(endsLabel),
                     hui::HorizontalStack(
                         {hui::Dropdown(std::string())
                              .option(endsOptions)
                              .select(endsChoice)
                              .width(120)
                              .accessibilityName(endsLabel)
                              .id("holidayEditor.ends"),
                          PickerButton(untilButtonText, kHolidayPickerRecurrenceEnd, 160, "holidayEditor.until")
                              .visible(untilVisible),
                          hui::HorizontalStack({hui::NumberField(countText, 1, kHolidayOccurrenceLimit)
                                                    .size(72, 32)
                                                    .borderRadius(8)
                                                    .border(hui::borderSubtleNeutral)
                                                    .borderWidth(1)
                                                    .onChange([this](const std::string& text) { OnCountEdited(text); })
                                                    .id("holidayEditor.count"),
                                                RecurrenceText(Str(kHolidayStrTimes))})
                              .spacing(8)
                              .alignItems(kAlignCenter)
                              .visible(countVisible)
                              .id("holidayEditor.countRow")})
                         .spacing(8)
                         .alignItems(kAlignCenter)})
                    .spacing(4)
                    .percentWidth(1);

    return hui::VerticalStack({frequencyRow, weekdays, month, onDay, ends})
        .spacing(12)
        .percentWidth(1)
        .visible(customVisible)
        .id("holidayEditor.custom");
}
