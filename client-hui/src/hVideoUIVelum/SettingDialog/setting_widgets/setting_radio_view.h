#pragma once
// An option with exactly two exclusive values: a heading over two radio
// buttons. The group writes the chosen button's value into the bound state.
#include <climits>
#include <string>

#include <hUI/bind.h>
#include <hUI/view.h>

class SettingRadioView : public hui::CustomView<SettingRadioView> {
public:
    SettingRadioView(const std::string& title, const std::string& description, const std::string& firstLabel,
                     const std::string& secondLabel);

    hui::View Build() override;

    std::string title;
    std::string description;
    std::string firstLabel;
    std::string secondLabel;
    hui::Bind<int> groupValue{0};
    int firstValue = INT_MIN;
    int secondValue = INT_MIN + 1;
    hui::Bind<bool> enabled{true};
    std::string idSuffix;  // item name of the heading's id
};
