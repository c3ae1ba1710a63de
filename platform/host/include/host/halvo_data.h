#pragma once
// Host data types shared across the host's interfaces.
#include <cstdint>
#include <vector>

#include <vekbase/vek_string.h>

namespace halvo_data {
// A language, as a Windows locale id (1033 English, 1041 Japanese, ...).
using VEK_LANGUAGE_ID_VALUE = std::int32_t;

// The assistant's privilege settings of a conference, as the host hands them
// over (by value).

// One sub-item check box of an option.
struct BVAPrivilegeSubItem {
    Vek::CStringT<char> value;  // sent in the list of checked sub-items
    Vek::CStringT<char> secondText;
    Vek::CStringT<char> label;
    std::uint32_t hostValue = 0;
    std::uint32_t checked = 0;
};

// Option kinds.
inline constexpr std::uint32_t kBvaOptionDropdown = 1;
inline constexpr std::uint32_t kBvaOptionCheckBox = 2;

// One option of a setting.
struct BVAPrivilegeSettingItem {
    Vek::CStringT<char> value;  // sent when the option is chosen
    Vek::CStringT<char> secondText;
    Vek::CStringT<char> label;
    std::uint32_t kind = 0;      // kBvaOption...; others are not shown
    std::uint32_t selected = 0;  // non-zero: the setting's current choice
    std::vector<BVAPrivilegeSubItem> subItems;
};

// One privilege setting.
struct BVASettingItem {
    std::uint32_t locked = 0;  // non-zero disables every control of the setting
    std::uint32_t id = 0;      // changes are sent only for ids of 1 and above
    Vek::CStringT<char> title;
    Vek::CStringT<char> titleTip;
    Vek::CStringT<char> description;
    Vek::CStringT<char> descriptionTip;
    std::vector<BVAPrivilegeSettingItem> options;
    std::uint32_t visible = 0;  // zero keeps the setting out of the page
};

struct BVAPrivilegeSettings {
    std::vector<BVASettingItem> items;  // in the host's order
    Vek::CStringT<char> webSettingsText;
    Vek::CStringT<char> webSettingsAddress;
};

}  // namespace halvo_data
