/*
 * Draws the assistant page and turns each choice into an ApplyPrivilegeSetting call on the helper.
 * The page loops over the manager's type-erased setting records; each cell copies its record and
 * sorts the options into a drop-down list and a check-box list. A drop-down choice first makes
 * that option current, then sends its value with its checked sub-values, and the sub-item box
 * sends the same value with one sub-value added or removed. Check-box options share a vector of
 * states, so one click can redraw them all. States filled from a record are set without notifying,
 * so drawing a cell sends nothing.
 */
#include "hVideoUIVelum/MeetingHostControl/bva_host_control_view.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/MeetingHostControl/host_tool_blocks.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_bva_helper.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace blocks = host_tool_blocks;

namespace {

using Status = hui::Checkbox::Status;

// Gives null when the item holds no setting record, so callers test the result before reading it.
std::shared_ptr<halvo_data::BVASettingItem> SettingOf(const hui::any& item) {
    return HostToolRecordOf<halvo_data::BVASettingItem>(item);
}

// An information button beside a title or description; works while the setting is locked.
hui::View InfoButton(const std::string& subject, const std::string& tip) {
    // The subject goes into the spoken name and the tip into the help text, so a screen reader can
    // tell apart several buttons on one cell. Without a tip the button is hidden.
    return blocks::InfoIcon(tip)
        .accessibilityName(BvaSettingItemCellView::MakeInfoAccessibilityName(subject))
        .accessibilityHelp(tip)
        .visible(!tip.empty());
}

// The text serves twice, as the visible label and as the subject of the button's spoken name. Only
// the bottom padding varies, to set the gap to what follows.
hui::View InfoRow(const std::string& text, const std::string& tip, hui::Text::Typography typography, const char* color, float bottom) {
    return hui::HorizontalStack{
        hui::Text(text).typography(typography).color(std::string(color)),
        InfoButton(text, tip),
    }
        .spacing(4)
        .alignItems(Layout::Alignment::centred)
        .percentWidth(1.f)
        .padding(0, 0, 0, bottom);
}

}  // namespace

hui::View BvaHostControlView::Build() {
    const std::string heading = "LN_HUIST_Host_Tool_Participant_Permissions_1402800";
    CMeetingHostControlMgr* m = GetMeetingHostControlMgr();
    if (!m) return hui::View();
    // State copies share their value with the manager's, so the bindings below keep following it
    // after Build returns.
    hui::State<bool> permissionVisible = m->requestBvaPermission.visible, entryVisible = m->bvaEntry.visible;
    // Each call makes a fresh binding, one for the heading and one for the divider. Both show only
    // while the permission row and the assistant entry are visible; if either is false, both
    // disappear.
    auto sectionShown = [permissionVisible, entryVisible] {
        return hui::Bind<bool>(hui::calc([permissionVisible, entryVisible] {
            return permissionVisible.Get() && entryVisible.Get();
        }));
    };
    blocks::ToggleOptions request;
    request.compact = true;
    request.telemetryId = "o1xjzfwf";
    // Keyed by setting: the helper keeps an unchanged setting's record, so only
    // a changed setting's row is built again.
    auto settingKey = [](const hui::any& item) {
        // An item that holds no setting gets key 0, so real settings need ids other than 0 to stay
        // distinct from it.
        auto setting = SettingOf(item);
        return setting ? setting->id : 0u;
    };
    // The enabled state of the assistant entry covers the whole list, on top of the lock each cell
    // applies to its own controls.
    hui::View cells = hui::Loop(hui::TypedListModel<hui::any>(m->bvaSettingItems), settingKey, [](const hui::any& item) {
                          return hui::View(BvaSettingItemCellView(item));
                      }).enabled(m->bvaEntry.enabled);
    return blocks::SubPanelFrame("LN_BVA_1082856",
                                 {blocks::SectionHeading(heading, sectionShown()),
                                  blocks::LockedToggleRow("LN_Toolbar_Setting_Request_BVA_1060393",
                                                          m->requestBvaPermission, request),
                                  blocks::SectionDivider(sectionShown()), cells});
}

// Copies the record, so later edits to the cell do not reach the manager's copy. Options of any
// other kind are dropped. The drop-down's options and texts grow together, so one index fits both:
// with the kinds drop-down, check box, drop-down, the third option gets drop-down index 1. Finally
// the first selected option becomes current, without sending anything.
BvaSettingItemCellView::BvaSettingItemCellView(const hui::any& item) {
    if (auto read = SettingOf(item)) setting = *read;
    for (const halvo_data::BVAPrivilegeSettingItem& option : setting.options) {
        if (option.kind == halvo_data::kBvaOptionCheckBox) {
            // Each option is copied into its own shared record because the list loop in Build
            // works on hui::any elements.
            checkboxOptions.push_back(hui::any(std::make_shared<halvo_data::BVAPrivilegeSettingItem>(option)));
        } else if (option.kind == halvo_data::kBvaOptionDropdown) {
            dropdownOptions.push_back(option);
            dropdownTexts.push_back(option.label.str());
        }
    }
    // With no drop-down options this is 0, which SelectOption treats as out of range and answers
    // by clearing the current option.
    const int first = FindFirstSelectedOption();
    selectedIndex.SetWithoutNotify(first);
    SelectOption(first);
}

// With selected flags 0, 1, 1 the result is 1, as the first match wins. The fallback 0 is also
// returned for an empty list, so the caller must still check it against the size.
int BvaSettingItemCellView::FindFirstSelectedOption() const {
    for (std::size_t i = 0; i < dropdownOptions.size(); ++i)
        if (dropdownOptions[i].selected != 0) return static_cast<int>(i);
    return 0;
}

// Sub-items that are checked but carry an empty value are skipped. For example, a checked "a", an
// unchecked "b" and a checked item without a value give just "a".
std::vector<Vek::CStringT<char>> BvaSettingItemCellView::CollectCheckedSubValues(
    const halvo_data::BVAPrivilegeSettingItem& option) {
    std::vector<Vek::CStringT<char>> values;
    for (const halvo_data::BVAPrivilegeSubItem& sub : option.subItems)
        if (sub.checked != 0 && !sub.value.IsEmpty()) values.push_back(sub.value);
    return values;
}

std::string BvaSettingItemCellView::MakeInfoAccessibilityName(const std::string& text) {
    return setting_widgets::LearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, text);
}

// Clears everything that belongs to the previous option before filling in the new one, so an index
// out of range leaves an empty selectedValue and a hidden sub-item. It only changes the cell's
// state; sending is left to the callers.
void BvaSettingItemCellView::SelectOption(int index) {
    selectedValue.Empty();
    checkedSubValues.clear();
    subItemText = std::string();
    hasSubItem = false;
    firstSubItem = halvo_data::BVAPrivilegeSubItem();
    subItemStatus.SetWithoutNotify(hui::Checkbox::unchecked);
    if (index >= 0 && static_cast<std::size_t>(index) < dropdownOptions.size()) {
        const halvo_data::BVAPrivilegeSettingItem& option = dropdownOptions[static_cast<std::size_t>(index)];
        selectedValue = option.value;
        // Takes in all checked sub-items, although only the first one gets a box. The others still
        // have to go out with each request.
        checkedSubValues = CollectCheckedSubValues(option);
        if (!option.subItems.empty()) {
            firstSubItem = option.subItems.front();
            subItemText = firstSubItem.label.str();
            hasSubItem = true;
            // Set without notifying, because this mirrors the record and must not reach
            // OnSubItemStatusChanged as if the user had clicked.
            subItemStatus.SetWithoutNotify(firstSubItem.checked != 0 ? hui::Checkbox::checked
                                                                      : hui::Checkbox::unchecked);
        }
    }
    // Written after the text and status, so the row appears with its new content already in place.
    subItemShown = hasSubItem;
}

void BvaSettingItemCellView::OnDropdownChanged() {
    const int index = selectedIndex.Get();
    // Returns before SelectOption, which would otherwise clear the current option for a bad index.
    if (index < 0 || static_cast<std::size_t>(index) >= dropdownOptions.size()) return;
    // Must come before the send: it replaces checkedSubValues, which until then belongs to the
    // option chosen before.
    SelectOption(index);
    CMeetingHostControlBvaHelper::GetInstance()->ApplyPrivilegeSetting(
        setting.id, dropdownOptions[static_cast<std::size_t>(index)].value, checkedSubValues);
}

// Starts from the option's recorded sub-values and changes only the first sub-item's entry. With
// "a" and "b" recorded and "a" the first sub-item, clearing the box sends "b" and ticking it again
// sends "a", "b".
void BvaSettingItemCellView::OnSubItemStatusChanged(Status status) {
    // Without a current option or a sub-item value there is nothing the request could name.
    if (selectedValue.IsEmpty() || firstSubItem.value.IsEmpty()) return;
    // Works on a copy, so checkedSubValues stays as recorded and each click is worked out from the
    // same start. The search keeps a value from being added twice.
    std::vector<Vek::CStringT<char>> values = checkedSubValues;
    const auto at = std::find(values.begin(), values.end(), firstSubItem.value);
    if (status == hui::Checkbox::checked) {
        if (at == values.end()) values.push_back(firstSubItem.value);
    } else if (at != values.end()) {
        values.erase(at);
    }
    CMeetingHostControlBvaHelper::GetInstance()->ApplyPrivilegeSetting(setting.id, selectedValue, values);
}

// The kept index is checked again and the sub-item state worked out from it, so the members agree
// with each other before any control is bound to them. Title, description, choices, sub-item box
// and divider are then stacked in that order.
hui::View BvaSettingItemCellView::Build() {
    int index = selectedIndex.Get();
    if (index < 0 || static_cast<std::size_t>(index) >= dropdownOptions.size()) index = FindFirstSelectedOption();
    selectedIndex.SetWithoutNotify(index);
    SelectOption(index);

    // The last cell of two or more draws no divider under it; a kept row
    // follows the list, since another setting may become or stop being last.
    hui::Bind<bool> divider = false;
    // Without a manager the divider stays off.
    if (CMeetingHostControlMgr* m = GetMeetingHostControlMgr()) {
        hui::State<std::vector<hui::any>> list = m->bvaSettingItems;
        const std::uint32_t own = setting.id;
        // Holds the list state and the id by value and does not refer to the cell. With ids 7 and
        // 9 in the list, cell 7 draws a divider and cell 9 does not; if 9 goes away, 7 is the only
        // item and loses its divider.
        divider = hui::Bind<bool>(hui::calc([list, own] {
            const std::vector<hui::any>& items = list.Get();
            if (items.size() < 2) return false;
            auto last = SettingOf(items.back());
            return !last || last->id != own;
        }));
    }

    // This mounted copy handles its own sub-item box; a second build replaces the handler.
    subItemStatus.SetUpdate(nullptr);
    subItemStatus.SetUpdate([this](const Status& status) { OnSubItemStatusChanged(status); });

    // A lock disables the drop-down, the sub-item box and the check boxes alike.
    const bool unlocked = setting.locked == 0;
    std::vector<hui::View> rows;
    rows.push_back(InfoRow(setting.title.str(), setting.titleTip.str(), hui::Text::itemTitle, hui::textNeutral, 14));
    if (!setting.description.IsEmpty())
        rows.push_back(
            InfoRow(setting.description.str(), setting.descriptionTip.str(), hui::Text::body, hui::textStrongerNeutral, 4));

    // OnDropdownChanged ignores the callback's argument and reads selectedIndex, so the drop-down
    // must be bound to that same state through select().
    hui::View dropdown = hui::Dropdown(std::string{})
                             .option(hui::Bind<std::list<std::string>>(dropdownTexts))
                             .dropdownSize(hui::Dropdown::panelRow)
                             .select(selectedIndex)
                             .onChange([this](int) { OnDropdownChanged(); })
                             .enabled(unlocked)
                             .percentWidth(1.f)
                             .accessibilityName(setting.description.str())
                             .padding(0, 0, 8, 0);
    // Gets one entry per element, even for one without a record, so that position i here matches
    // index i in the loop below.
    std::vector<hui::State<Status>> group;
    for (const hui::any& element : checkboxOptions) {
        auto option = HostToolRecordOf<halvo_data::BVAPrivilegeSettingItem>(element);
        group.emplace_back(option && option->selected != 0 ? hui::Checkbox::checked : hui::Checkbox::unchecked);
    }
    const std::uint32_t id = setting.id;
    // The loop's lambda captures by value and so does not depend on Build's locals. The copied
    // group still shares its states, which lets each box change the others.
    hui::View checkboxes =
        hui::VerticalStack{
            hui::ListLoop(hui::TypedListModel<hui::any>(hui::Bind<std::vector<hui::any>>(checkboxOptions)),
                          [id, unlocked, group](const hui::any& element, std::size_t i) {
                              auto option = HostToolRecordOf<halvo_data::BVAPrivilegeSettingItem>(element);
                              if (!option) return hui::View();
                              return hui::View(BvaOptionCheckboxView(*option, id, unlocked, group, i));
                          }),
        }
            .accessibilityGroupName(setting.title.str());

    // One drop-down option is enough to choose the drop-down; the check boxes are used only when
    // there is none.
    rows.push_back(hui::Conditional(!dropdownOptions.empty(), dropdown, checkboxes));
    rows.push_back(hui::VerticalStack{
        hui::Checkbox(subItemStatus, subItemText).enabled(unlocked).padding(0, 8, 0, 8).visible(subItemShown),
    }
                       .visible(subItemShown));
    rows.push_back(hui::Divider().padding(0, 20, 0, 4).visible(divider).accessibilityFocusable(false));
    return hui::VerticalStack(std::move(rows)).spacing(2).padding(4, 6, 4, 6).visible(setting.visible != 0);
}

// Takes over the group's state at its index, so a write by another box of the cell shows here as
// well. An index beyond the group leaves the box with a state of its own.
BvaOptionCheckboxView::BvaOptionCheckboxView(const halvo_data::BVAPrivilegeSettingItem& opt, std::uint32_t id,
                                             bool isEnabled, std::vector<hui::State<Status>> group, std::size_t index)
    : option(opt), settingId(id), enabled(isEnabled), group_(std::move(group)), index_(index) {
    if (index_ < group_.size()) status = group_[index_];
    status.SetWithoutNotify(option.selected != 0 ? hui::Checkbox::checked : hui::Checkbox::unchecked);
}

// The click handler gets copies of the id, value, group and index, so it does not refer to this
// view. The sub-value list it sends is always empty.
hui::View BvaOptionCheckboxView::Build() {
    const std::string label = option.label.str();
    const std::uint32_t id = settingId;
    const Vek::CStringT<char> value = option.value;
    const std::vector<hui::State<Status>> group = group_;
    const std::size_t index = index_;
    return hui::Checkbox(status, label)
        .enabled(enabled)
        .accessibilityName(label)
        .padding(0, 8, 0, 8)
        .onChange([id, value, group, index](Status) {
            // The option is sent whatever the box shows; the boxes then show
            // what was sent: this option alone.
            CMeetingHostControlBvaHelper::GetInstance()->ApplyPrivilegeSetting(id, value, {});
            // Assigning to the copied handle writes the shared state. A click on index 1 of three
            // gives off, on, off, and a click on a box already ticked ticks it again instead of
            // clearing it.
            for (std::size_t i = 0; i < group.size(); ++i) {
                hui::State<Status> box = group[i];
                box = i == index ? hui::Checkbox::checked : hui::Checkbox::unchecked;
            }
        });
}
