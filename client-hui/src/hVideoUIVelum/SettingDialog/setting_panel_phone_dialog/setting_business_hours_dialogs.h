#pragma once
// The business-hours dialog (dialog type 0) and the confirmation shown when
// the business-hours check reports a conflict (type 1).
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/state.h>
#include <hUI/view.h>

// Around the clock or custom hours per weekday. The dialog edits copies of the
// model's rows; Save hands them to the model for the conflict check, and the
// model closes the dialog or opens the conflict dialog when the check answers.
class SettingBusinessHoursDialog : public hui::CustomView<SettingBusinessHoursDialog> {
public:
    explicit SettingBusinessHoursDialog(int type) : hoursType(type) {}
    hui::View Build() override;

    void UpdateCustomRowsVisibility();
    void Cancel();
    void Save();

    hui::State<int> hoursType;              // 1 around the clock, 0 custom hours
    hui::State<std::vector<hui::any>> rows;  // one CPhoneSettingDataModel::CustomHours per weekday
    hui::State<bool> customRowsVisible{false};
};

// Confirm saves the hours as they were checked and closes both dialogs;
// Cancel goes back to the business-hours dialog.
class SettingCheckBusinessHoursConflictDialog : public hui::CustomView<SettingCheckBusinessHoursConflictDialog> {
public:
    hui::View Build() override;
};
