#pragma once
// The conference's side of the meeting window's settings panel: which
// panels it offers, the chat and reaction options, and the sinks through
// which it reports their changes. Reached through the settings-window
// logic (IMeetingSettingWindowApi); every getter may return null.
#include <cstdint>
#include <vector>

#include <host/uui_meeting_setting.h>

namespace ns_hv_conf_universal_ui {

// Panel ids: 1 display, 2 controls, 3 my video, 4 participant video, 5 chat,
// 6 reactions, 7 recordings, 8 language.
class ISettingPanelAvailabilityLogic {
public:
    virtual ~ISettingPanelAvailabilityLogic() = default;
    virtual std::uint32_t IsPanelAvailable(int panelId) = 0;
};

// Options: 1 chat previews, 2 chat bullets.
class ISettingChatPanelLogic {
public:
    virtual ~ISettingChatPanelLogic() = default;
    virtual SettingOptionState GetOption(int id) = 0;
    virtual void SetOption(int id, bool value) = 0;
};

// How strongly reactions show: offered, then the level (1 full, 2 medium, 3 hidden).
struct ReactionIntensityInfo {
    std::uint32_t offered = 0;
    std::uint32_t reserved = 0;
    std::uint32_t level = 0;
    std::vector<std::uint32_t> levels;
};

// Options: 1 reactions above the toolbar, 2 animated emojis, 3 hand
// gestures, 4 chime when a hand is raised.
class ISettingReactionPanelLogic {
public:
    virtual ~ISettingReactionPanelLogic() = default;
    virtual void GetIntensity(ReactionIntensityInfo& info) = 0;
    virtual void SetIntensityLevel(int level) = 0;
    virtual SettingOptionState GetOption(int id) = 0;
    virtual void SetOption(int id, bool value) = 0;
};

class IUuiSettingDisplayPanelSink {
public:
    virtual ~IUuiSettingDisplayPanelSink() = default;
    virtual void OnDisplayPanelChanged() {}
};

class IUuiSettingChatPanelSink {
public:
    virtual ~IUuiSettingChatPanelSink() = default;
    virtual void OnChatPanelReserved1() {}
    virtual void OnChatPanelReserved2() {}
    virtual void OnChatPanelReserved3() {}
    virtual void OnChatPanelChanged() {}
};

class IUuiSettingLanguagePanelSink {
public:
    virtual ~IUuiSettingLanguagePanelSink() = default;
    virtual void OnSpeakingLanguageDataChanged() {}
    virtual void OnTranslatedLanguageDataChanged() {}
    virtual void OnTranslatedLanguageListChanged() {}
    virtual void OnLanguagePanelReserved1() {}
    virtual void OnLanguagePanelReserved2() {}
    virtual void OnLanguagePanelReserved3() {}
    virtual void OnLanguagePanelRefresh() {}
    virtual void OnTranslationPrompt() {}
};

class IUuiSettingReactionPanelSink {
public:
    virtual ~IUuiSettingReactionPanelSink() = default;
    virtual void OnReactionPanelChanged() {}
};

// The settings window's sink; the host asks it for the panel sinks.
class IUuiSettingWindowSink {
public:
    virtual ~IUuiSettingWindowSink() = default;
    virtual void* GetReservedSink1() { return nullptr; }
    virtual IUuiSettingChatPanelSink* GetChatPanelSink() { return nullptr; }
    virtual IUuiSettingDisplayPanelSink* GetDisplayPanelSink() { return nullptr; }
    virtual IUuiSettingReactionPanelSink* GetReactionPanelSink() { return nullptr; }
    virtual void* GetReservedSink2() { return nullptr; }
    virtual IUuiSettingLanguagePanelSink* GetLanguagePanelSink() { return nullptr; }
};

}  // namespace ns_hv_conf_universal_ui
