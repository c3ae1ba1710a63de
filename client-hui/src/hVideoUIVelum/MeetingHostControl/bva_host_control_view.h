#pragma once
// Page 5 of the host tools: the request-assistant permission and one cell per
// assistant privilege setting the conference offers. Every choice goes to the
// assistant helper, which sends it and keeps an optimistic copy.
#include <list>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <host/halvo_data.h>
#include <vekbase/vek_string.h>

class BvaHostControlView : public hui::CustomView<BvaHostControlView> {
public:
    // Empty without the manager.
    hui::View Build() override;
};

// One privilege setting: a drop-down of its kind-1 options or a check box per
// kind-2 option, and under the drop-down the current option's first sub-item.
class BvaSettingItemCellView : public hui::CustomView<BvaSettingItemCellView> {
public:
    // `item` holds a std::shared_ptr<halvo_data::BVASettingItem>; anything
    // else gives an empty, hidden setting.
    explicit BvaSettingItemCellView(const hui::any& item);
    hui::View Build() override;

    // Makes the drop-down option at `index` current (sub-item, values).
    void SelectOption(int index);
    // The index of the first selected drop-down option; 0 when none is.
    int FindFirstSelectedOption() const;
    // The non-empty values of the option's checked sub-items, in order.
    static std::vector<Vek::CStringT<char>> CollectCheckedSubValues(const halvo_data::BVAPrivilegeSettingItem& option);
    // "Learn more about <text>"; empty when the shared text has no "%@".
    static std::string MakeInfoAccessibilityName(const std::string& text);

    halvo_data::BVASettingItem setting;
    hui::State<int> selectedIndex{0};
    std::list<std::string> dropdownTexts;
    std::vector<halvo_data::BVAPrivilegeSettingItem> dropdownOptions;
    std::vector<hui::any> checkboxOptions;  // std::shared_ptr<halvo_data::BVAPrivilegeSettingItem> each
    Vek::CStringT<char> selectedValue;
    hui::State<bool> subItemShown{false};
    hui::State<std::string> subItemText;
    halvo_data::BVAPrivilegeSubItem firstSubItem;
    bool hasSubItem = false;
    hui::State<hui::Checkbox::Status> subItemStatus{hui::Checkbox::unchecked};
    std::vector<Vek::CStringT<char>> checkedSubValues;

private:
    void OnDropdownChanged();
    void OnSubItemStatusChanged(hui::Checkbox::Status status);
};

// One check-box option of a cell. The options of a cell are one choice: a
// click sends the clicked option, and the cell's boxes then show it alone
// ticked, as the helper predicts.
class BvaOptionCheckboxView : public hui::CustomView<BvaOptionCheckboxView> {
public:
    // `group` holds the status of every check-box option of the cell, by index.
    BvaOptionCheckboxView(const halvo_data::BVAPrivilegeSettingItem& option, std::uint32_t settingId, bool enabled,
                          std::vector<hui::State<hui::Checkbox::Status>> group, std::size_t index);
    hui::View Build() override;

    halvo_data::BVAPrivilegeSettingItem option;
    std::uint32_t settingId = 0;
    bool enabled = true;
    hui::State<hui::Checkbox::Status> status{hui::Checkbox::unchecked};

private:
    std::vector<hui::State<hui::Checkbox::Status>> group_;
    std::size_t index_ = 0;
};
