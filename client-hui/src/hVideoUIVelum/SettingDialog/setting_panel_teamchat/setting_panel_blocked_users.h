#pragma once
// The page of team chat users the user blocked, one row each with Unblock,
// and a close button. The host constructs it, fills blockedUsers and sets
// the two handlers; a button without a handler does nothing. It starts
// empty and follows no model.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/state.h>
#include <hUI/view.h>

// One row's data, held in the list as a hui::any.
struct BlockedUserEntity {
    std::string name;
    std::int32_t userId = 0;
    friend bool operator==(const BlockedUserEntity&, const BlockedUserEntity&) = default;
};

class SettingPanelBlockedUsers : public hui::CustomView<SettingPanelBlockedUsers> {
public:
    SettingPanelBlockedUsers() = default;
    hui::View Build() override;

    // Each a BlockedUserEntity; entries of another type show an empty name.
    hui::State<std::vector<hui::any>> blockedUsers;
    std::function<void()> onClose;
    // The row's userId.
    std::function<void(std::int32_t userId)> onUnblock;
};

class BlockedUserCell : public hui::CustomView<BlockedUserCell> {
public:
    hui::View Build() override;

    std::int32_t index = 0;
    hui::any item;
    std::function<void(std::int32_t userId)> onUnblock;
};
