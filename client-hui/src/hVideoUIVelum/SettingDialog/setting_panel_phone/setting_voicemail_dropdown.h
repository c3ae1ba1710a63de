#pragma once
// The greeting drop-down: a trigger button and, when it is clicked, a popup
// window anchored under it with the greetings (a check mark at the current
// one), "More greetings" opening a second popup with the rest when there are
// more than six, and a row that adds a greeting. The manager owns the list
// and closes the popups on a choice, Escape, a click outside or when neither
// popup is active any more.
//
// Copies of a manager share one window state, which is also the windows'
// event sink: the popups stay usable while any copy lives and close when the
// last copy goes (the toolkit copies the custom views that own managers).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <hUI/window.h>
#include <vekbase/vek_string.h>

// The trigger: a bordered box with the current greeting's label and a chevron.
class SettingDropdownTriggerButton : public hui::CustomView<SettingDropdownTriggerButton> {
public:
    explicit SettingDropdownTriggerButton(std::string elementId);

    // Mirrors the button's run-time id into target (the anchor of the popup).
    SettingDropdownTriggerButton& triggerIdObserver(hui::State<std::string>& target);
    SettingDropdownTriggerButton& label(hui::Bind<std::string> text);
    SettingDropdownTriggerButton& enabled(hui::Bind<bool> on);
    SettingDropdownTriggerButton& size(float width, float height);
    SettingDropdownTriggerButton& onClick(std::function<void()> action);
    hui::View Build() override;

    const hui::State<std::string>& TriggerId() const { return triggerId_; }
    const hui::State<std::string>& BorderColor() const { return borderColor_; }

private:
    void InstallTriggerTarget();

    std::string elementId_;
    hui::Bind<std::string> label_;
    hui::Bind<bool> enabled_{true};
    std::function<void()> clickAction_;
    hui::State<std::string> triggerId_;
    hui::State<std::string> borderColor_{std::string("borderNeutral")};
    float width_ = 198.0f;
    float height_ = 24.0f;
    std::vector<hui::State<std::string>> triggerTargets_;
};

class VoicemailDropdownManager : public hui::IHUIWindowEventSink {
public:
    struct MenuItemData {
        std::string label;
        Vek::CStringT<char> value;  // handed to onSelectGreeting
        bool current = false;       // shows the check mark
        friend bool operator==(const MenuItemData&, const MenuItemData&) = default;
    };

    // The popups and their flags, shared by the copies of a manager.
    class WindowState;

    VoicemailDropdownManager();
    VoicemailDropdownManager(const VoicemailDropdownManager& other);
    VoicemailDropdownManager& operator=(const VoicemailDropdownManager& other);
    // The last copy closes the popups.
    ~VoicemailDropdownManager() override;

    // Shows the menu under the anchor element (a run-time id); an open menu
    // only comes to the front.
    void ShowDropdownMenu(const std::string& anchorId);
    void ShowSubmenu(const std::string& anchorId);
    void CloseDropdownMenu();
    void CloseSubmenu();

    void OnWndHandleDestroyed(unsigned long windowId) override;
    void OnWndActivateChanged(unsigned long windowId, int state) override;
    void OnWndCloseWorthyEvent(unsigned long windowId) override;

    std::function<void(const Vek::CStringT<char>&)> onSelectGreeting;
    std::function<void()> onAddNewGreeting;
    hui::State<std::vector<MenuItemData>> menuItems;
    float menuWidth = 198.0f;

    std::shared_ptr<hui::HUIWindow> menuWindow() const;
    std::shared_ptr<hui::HUIWindow> submenuWindow() const;
    bool menuActive() const;
    bool submenuActive() const;
    const std::vector<std::shared_ptr<hui::HUIWindow>>& closedWindows() const;

private:
    std::shared_ptr<WindowState> windows_;
};

// The content of the menu popup.
class SettingVoicemailDropdownMenu : public hui::CustomView<SettingVoicemailDropdownMenu> {
public:
    SettingVoicemailDropdownMenu(std::weak_ptr<VoicemailDropdownManager::WindowState> manager,
                                 hui::Bind<std::vector<VoicemailDropdownManager::MenuItemData>> items, float width);
    hui::View Build() override;
    void RefreshMenuItems();

private:
    std::weak_ptr<VoicemailDropdownManager::WindowState> manager_;
    hui::Bind<std::vector<VoicemailDropdownManager::MenuItemData>> items_;
    hui::State<std::vector<VoicemailDropdownManager::MenuItemData>> shownItems_;
    hui::State<bool> hasMore_{false};
    hui::State<std::string> addRowBackground_;
    hui::State<std::string> moreRowId_;
    float width_ = 198.0f;
};

// The content of the submenu popup: the greetings from the sixth on.
class SettingVoicemailSubmenu : public hui::CustomView<SettingVoicemailSubmenu> {
public:
    SettingVoicemailSubmenu(std::weak_ptr<VoicemailDropdownManager::WindowState> manager,
                            hui::Bind<std::vector<VoicemailDropdownManager::MenuItemData>> items, float width);
    hui::View Build() override;
    void RefreshSubmenuItems();

private:
    std::weak_ptr<VoicemailDropdownManager::WindowState> manager_;
    hui::Bind<std::vector<VoicemailDropdownManager::MenuItemData>> items_;
    hui::State<std::vector<VoicemailDropdownManager::MenuItemData>> submenuItems_;
    float width_ = 198.0f;
};

// One row of either popup: a label and an optional icon.
class SettingVoicemailItem : public hui::CustomView<SettingVoicemailItem> {
public:
    SettingVoicemailItem(std::string label, bool showIcon, std::string iconName, std::function<void(bool)> hoverAction,
                         std::function<void()> clickAction);
    hui::View Build() override;

private:
    std::string label_;
    bool showIcon_ = false;
    std::string iconName_;
    hui::State<std::string> background_;
    std::function<void(bool)> hoverAction_;
    std::function<void()> clickAction_;
};
