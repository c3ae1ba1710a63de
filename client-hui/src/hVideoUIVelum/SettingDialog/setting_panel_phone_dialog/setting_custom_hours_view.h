#pragma once
// One weekday of the business-hours dialog: open or not, the start and end
// times, and a button that copies the row's times to every weekday.
#include <list>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

class SettingCustomHoursView : public hui::CustomView<SettingCustomHoursView> {
public:
    // The options of one drop-down: the times in the model's form (end times
    // may carry the next weekday, " (Tue)") and what the drop-down shows.
    struct HourData {
        hui::State<std::list<std::string>> displayTexts;
        hui::State<std::list<std::string>> texts;
        // Keeps displayTexts the shown form of texts.
        void InitCallback();
    };

    // rows: the dialog's rows; row: the element of rows this view edits (a
    // CPhoneSettingDataModel::CustomHours; anything else edits nothing).
    SettingCustomHoursView(hui::Bind<std::vector<hui::any>> rows, const hui::any& row);
    hui::View Build() override;

    // The start options: the day's half-hour times, fromText put first when it is not one of them.
    void UpdateFromOptions();
    // The end options: the 48 half-hour times after the start from; the
    // selection follows toText. A start that cannot be read changes nothing.
    void UpdateToOptions(const std::string& from);
    // toIndex := the first end option that begins with toText; unchanged when none does.
    void SyncToIndex();
    // The repeat button shows while the pointer is over the row or one of its controls has focus.
    void UpdateRepeatVisibility();
    // Gives every row of the dialog this row's times; which days are open stays.
    void Repeat();

    std::string day;
    hui::State<bool> repeatHidden{true};
    hui::Bind<std::vector<hui::any>> rows;
    hui::Bind<int> status;  // the row's openStatus, 1 = open
    hui::Bind<std::string> fromText;
    hui::Bind<std::string> toText;
    hui::State<int> fromIndex{0};
    HourData fromData;
    hui::State<int> toIndex{0};
    HourData toData;
    hui::State<bool> checkboxFocused{false};
    hui::State<bool> fromFocused{false};
    hui::State<bool> toFocused{false};
    hui::State<bool> repeatFocused{false};
    hui::State<bool> hovered{false};
};
