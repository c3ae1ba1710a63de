#pragma once
// The team chat tab of the settings window: one switch over three pages, all
// bound to CTeamChatSettingDataModel. The badge page shows while the model's
// showBadgePage is set; otherwise the preferences page or, without team
// chat, the disabled page. No page writes a setting itself: the model's
// update functions report each change as a settings event.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

class SettingPanelTeamChat : public hui::CustomView<SettingPanelTeamChat> {
public:
    SettingPanelTeamChat() = default;
    // Initialises the model (every build re-reads the idle time and the
    // policy locks), then returns the switch.
    hui::View Build() override;
};

// The preferences page: six groups in one scroll view ("teamChat.scrollView").
class SettingPanelTeamChatBase : public hui::CustomView<SettingPanelTeamChatBase> {
public:
    SettingPanelTeamChatBase() = default;
    hui::View Build() override;

    hui::View BuildLeftSidebarBehaviorGroup();
    hui::View BuildUnreadMessagesGroup();
    hui::View BuildSpellCheckGroup();
    hui::View BuildChatPreferencesGroup();
    hui::View BuildMessageTranslationGroup();
    // The chats kept on this computer, with select, deselect and clear.
    hui::View BuildChatStorageManagerGroup();
    // True while the bounce, link preview or blocked users row is shown.
    hui::Bind<bool> GetChatPreferencesVisible();

    hui::State<std::string> translationRowBackground{std::string()};
};

// Which sidebar tabs show unread badges and which counters appear
// ("teamChat.advanced"). Leaving it returns the tab to the preferences page.
class SettingPanelTeamChatBadge : public hui::CustomView<SettingPanelTeamChatBadge> {
public:
    SettingPanelTeamChatBadge() = default;
    hui::View Build() override;

    // A counter row: the title, a sample counter and ")" beside a toggle.
    hui::View BuildNotifierToggle(hui::Bind<std::string> title, hui::Bind<std::string> accessibilityName,
                                  hui::Bind<unsigned int> count, hui::State<std::string>& hoverBackground,
                                  BoolSettingItemState& item, hui::Bind<std::string> accessibilityHelp,
                                  const std::string& telemetryId, hui::TelemetryModule telemetryModule);

    hui::State<std::string> channelsRowBackground{std::string()};
    hui::State<std::string> meetingsRowBackground{std::string()};
};

// One labelled drop-down row bound to an int item of the model.
class BadgeDropdownCell : public hui::CustomView<BadgeDropdownCell> {
public:
    BadgeDropdownCell(hui::Bind<std::string> label, std::vector<hui::Text> options, IntSettingItemState& item);
    hui::View Build() override;

    hui::Bind<std::string> label;
    std::vector<hui::Text> options;
    hui::Bind<bool> enabled;
    hui::Bind<bool> visible;
    hui::Bind<int> value;
    std::string telemetryId;
    hui::TelemetryModule telemetryModule{hui::meetingWindowModule};
    hui::State<std::string> background{std::string()};
};

// Without team chat: only the blocked users entry ("teamChat.disabledView").
class SettingPanelTeamChatDisabled : public hui::CustomView<SettingPanelTeamChatDisabled> {
public:
    SettingPanelTeamChatDisabled() = default;
    hui::View Build() override;
    hui::View BuildChatPreferencesGroup();
};

// One chat of the chat-storage list: a check box, the name and the size.
class ChatStorageCellView : public hui::CustomView<ChatStorageCellView> {
public:
    hui::View Build() override;

    std::string name;
    std::string sessionId;
    std::string formattedSize;
    std::string unavailableTooltip;
    bool isUnavailable = false;
    hui::State<hui::Checkbox::Status> checkStatus{hui::Checkbox::unchecked};
    std::uint64_t index = 0;
    std::uint64_t count = 0;
    std::function<void(std::uint64_t index, bool checked)> onCheckChanged;
};
