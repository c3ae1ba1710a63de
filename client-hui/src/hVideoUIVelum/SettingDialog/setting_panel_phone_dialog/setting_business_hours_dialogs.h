#pragma once
// The business-hours dialog (dialog type 0) and the confirmation shown when
// the business-hours check reports a conflict (type 1).
//
// Shell: each takes what the dialog hosting hands it and shows its title
// with a button that closes it; editing and saving the hours come with the
// dialogs themselves.
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/state.h>
#include <hUI/view.h>

class SettingBusinessHoursDialog : public hui::CustomView<SettingBusinessHoursDialog> {
public:
    explicit SettingBusinessHoursDialog(int type) : hoursType(type) {}
    hui::View Build() override;

    hui::State<int> hoursType;              // a copy of the model's business-hours type
    hui::State<std::vector<hui::any>> rows;  // the edited weekday rows, empty at first
    hui::State<bool> customRowsVisible{false};
};

class SettingCheckBusinessHoursConflictDialog : public hui::CustomView<SettingCheckBusinessHoursConflictDialog> {
public:
    hui::View Build() override;
};
