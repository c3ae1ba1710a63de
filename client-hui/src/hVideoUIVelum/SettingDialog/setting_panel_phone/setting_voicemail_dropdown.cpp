/*
 * Implements a greeting drop-down made of a trigger button, a popup menu and a side submenu for
 * long lists. The trigger publishes its element id, which a caller passes to the manager as the
 * popup's anchor. Copies of a manager share one WindowState, which owns the popup windows,
 * receives their events and passes a choice on to the callbacks of a live copy. The menu contents
 * reach that state through weak pointers, so a late click or hover after it is gone does nothing.
 * Closing goes through one routine that empties the slot first and holds the window until its
 * handle is reported destroyed.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_voicemail_dropdown.h"

#include <algorithm>
#include <cmath>

#include <hUI/controls.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"

namespace {

using MenuItemData = VoicemailDropdownManager::MenuItemData;

constexpr std::uint32_t kPopupStyle = 0x10100;
// Six greetings fit without a further row. With seven, the menu shows five and a row that opens
// the submenu with the other two, so the submenu does not open for a single leftover item.
constexpr std::size_t kMaxRowsWithoutMore = 6;
constexpr std::size_t kRowsBeforeMore = 5;
constexpr const char kHoverBackground[] = "state/state-subtle-neutral-hover";
constexpr const char kDisabledBorder[] = "state/state-subtle-disable";
constexpr const char kCheckIcon[] = "_VelumIcon_CheckmarkSmall";

hui::HUIWindow::WindowData PopupRecord(const std::string& anchorId, int side, float offset) {
    hui::HUIWindow::WindowData data;
    data.styleFlags = kPopupStyle;
    // No real size is given here; the callers set the width on the content view instead.
    data.width = NAN;
    data.height = NAN;
    data.parentNativeWindow = nullptr;
    data.anchorElementId = anchorId;
    data.anchorPlacement = {side, hui::kAnchorAlignStart};
    data.anchorOffset = offset;
    return data;
}

// An empty slot matches no id, so the event handlers can ask about both windows without testing
// them first.
bool Is(const std::shared_ptr<hui::HUIWindow>& window, unsigned long id) {
    return window && window->GetNativeId() == id;
}

}  // namespace

// The window state every copy of a manager shares; the popups report to it.
class VoicemailDropdownManager::WindowState final : public hui::IHUIWindowEventSink,
                                                     public std::enable_shared_from_this<WindowState> {
public:
    ~WindowState() override {
        // Closing moves the windows into closedWindows, so the loop afterwards covers them too. A
        // window that is still alive would otherwise hold a raw sink pointer to this destroyed
        // object. The comparison leaves alone a sink that someone else has set.
        CloseDropdownMenu();
        for (auto& w : closedWindows)
            if (w && w->GetEventSink() == this) w->SetEventSink(nullptr);
    }

    // The copies alive; the popups call the callbacks of the one that showed
    // them, or of another live copy once that one is gone.
    void Join(VoicemailDropdownManager* m) { copies.push_back(m); }
    // Clearing shower matters as much as the erase: Caller would otherwise return a pointer to a
    // destroyed copy.
    void Leave(VoicemailDropdownManager* m) {
        copies.erase(std::remove(copies.begin(), copies.end(), m), copies.end());
        if (shower == m) shower = nullptr;
    }
    // With copies A, B and C and B as the one that showed the menu, this gives B; once B has left
    // it gives C, the last to join. With no copies left it gives null, which the callers test for.
    VoicemailDropdownManager* Caller() const { return shower ? shower : (copies.empty() ? nullptr : copies.back()); }

    // The list and width the popups show, from the copy that shows them.
    void Adopt(VoicemailDropdownManager& m) {
        shower = &m;
        items = m.menuItems;
        width = m.menuWidth;
    }

    void ShowDropdownMenu(const std::string& anchorId) {
        // An existing window is just shown again, at its old place: the new anchor id is not used.
        if (menuWindow) {
            menuWindow->Show();
            return;
        }
        auto window = CreatePhoneDialogWindow(PopupRecord(anchorId, hui::kAnchorBelow, 0.0f),
                                              hui::View(SettingVoicemailDropdownMenu(weak_from_this(), items, width))
                                                  .width(width));
        // Stored before the test, so a failed creation leaves the slot empty and the next call
        // tries again.
        menuWindow = window;
        if (!window) return;
        // Set ahead of Show instead of waiting for the activation event. Otherwise an event for
        // another window arriving in between could find both flags false and close the menu.
        menuActive = true;
        window->SetEventSink(this);
        window->Show();
    }

    void ShowSubmenu(const std::string& anchorId) {
        if (submenuWindow) {
            submenuWindow->Show();
            return;
        }
        // Gets the same full list as the menu; the submenu view cuts out its own part.
        auto window = CreatePhoneDialogWindow(PopupRecord(anchorId, hui::kAnchorRight, 8.0f),
                                              hui::View(SettingVoicemailSubmenu(weak_from_this(), items, width))
                                                  .width(width));
        submenuWindow = window;
        if (!window) return;
        // Marked active early for the menu's sake too: if the menu loses activation while the
        // submenu opens, one flag is still true and the pair stays open.
        submenuActive = true;
        window->SetEventSink(this);
        window->Show();
    }

    // Keeps the window in its slot, so the next hover over the last row shows it again instead of
    // creating it anew.
    void HideSubmenu() {
        if (submenuWindow) submenuWindow->Hide();
    }

    void CloseSubmenu() { CloseOne(submenuWindow, submenuActive); }

    // The submenu goes first, as it is anchored to a row inside the menu.
    void CloseDropdownMenu() {
        CloseSubmenu();
        CloseOne(menuWindow, menuActive);
    }

    void Choose(const Vek::CStringT<char>& value) {
        // The callback may destroy the last manager copy, and with it the last owner of this
        // state. The extra reference keeps the object alive until the popups have been closed. The
        // callback is copied for the same reason, since the copy it came from may vanish while it
        // runs.
        auto keep = shared_from_this();
        if (auto* m = Caller()) {
            if (auto select = m->onSelectGreeting) select(value);
        }
        CloseDropdownMenu();
    }

    void AddNew() {
        // Same protection as in Choose: the callback runs before the popups close and may drop the
        // owner.
        auto keep = shared_from_this();
        if (auto* m = Caller()) {
            if (auto add = m->onAddNewGreeting) add();
        }
        CloseDropdownMenu();
    }

    void OnWndHandleDestroyed(unsigned long windowId) override {
        // A window still in its slot was destroyed from outside, without CloseOne; losing the menu
        // this way also closes its submenu. A window closed by CloseOne is no longer in a slot and
        // is found in closedWindows.
        if (Is(menuWindow, windowId)) {
            menuWindow.reset();
            CloseSubmenu();
        } else if (Is(submenuWindow, windowId)) {
            submenuWindow.reset();
        }
        // Searched only now because CloseSubmenu above can itself add to and erase from
        // closedWindows, which would invalidate an earlier iterator.
        auto it = std::find_if(closedWindows.begin(), closedWindows.end(),
                               [&](const auto& w) { return w && w->GetNativeId() == windowId; });
        if (it != closedWindows.end()) closedWindows.erase(it);
    }

    void OnWndActivateChanged(unsigned long windowId, int state) override {
        if (Is(menuWindow, windowId)) menuActive = state != 0;
        else if (Is(submenuWindow, windowId)) submenuActive = state != 0;
        // Moving from the menu to the submenu turns one flag off while the other is on, so nothing
        // closes. A click elsewhere leaves both false, and the popups close unless one of the
        // windows asks to be kept open.
        const bool keepOpen = (menuWindow && menuWindow->ShouldKeepOpen()) ||
                              (submenuWindow && submenuWindow->ShouldKeepOpen());
        if (!keepOpen && !menuActive && !submenuActive) CloseDropdownMenu();
    }

    void OnWndCloseWorthyEvent(unsigned long windowId) override {
        // A request from the submenu alone is ignored; one from the menu closes both.
        if (Is(menuWindow, windowId)) CloseDropdownMenu();
    }

    std::vector<VoicemailDropdownManager*> copies;
    VoicemailDropdownManager* shower = nullptr;
    hui::State<std::vector<MenuItemData>> items;
    float width = 198.0f;
    std::shared_ptr<hui::HUIWindow> menuWindow;
    bool menuActive = false;
    std::shared_ptr<hui::HUIWindow> submenuWindow;
    bool submenuActive = false;
    std::vector<std::shared_ptr<hui::HUIWindow>> closedWindows;

private:
    // Kept until the toolkit reports the handle destroyed; entered before the
    // close, as this toolkit reports it during the close.
    void CloseOne(std::shared_ptr<hui::HUIWindow>& slot, bool& active) {
        if (!slot) return;
        // The slot is emptied before Close, so an event raised during the close sees the window as
        // gone and does not try to close it a second time. The local pointer also keeps the window
        // alive when the destroyed event removes it from closedWindows.
        auto window = std::move(slot);
        slot.reset();
        active = false;
        auto keep = weak_from_this().lock();  // none while the state itself goes
        closedWindows.push_back(window);
        window->Close();
    }
};

// Trigger button.

SettingDropdownTriggerButton::SettingDropdownTriggerButton(std::string elementId) : elementId_(std::move(elementId)) {}

SettingDropdownTriggerButton& SettingDropdownTriggerButton::triggerIdObserver(hui::State<std::string>& target) {
    triggerTargets_.push_back(target);
    // The installed function holds its own copy of the target list, so it has to be installed
    // again after each addition.
    InstallTriggerTarget();
    return *this;
}

// Each handle keeps only what it installed itself, so the copy the toolkit
// mounts installs the mirror again in Build.
void SettingDropdownTriggerButton::InstallTriggerTarget() {
    triggerId_.SetUpdate(nullptr);
    if (triggerTargets_.empty()) return;
    // Captures the targets and not this, so it stays valid when this handle of the button is gone.
    triggerId_.SetUpdate([targets = triggerTargets_](const std::string& id) mutable {
        for (auto& t : targets) t.Set(id);
    });
}

SettingDropdownTriggerButton& SettingDropdownTriggerButton::label(hui::Bind<std::string> text) {
    label_ = std::move(text);
    return *this;
}

SettingDropdownTriggerButton& SettingDropdownTriggerButton::size(float width, float height) {
    width_ = width;
    height_ = height;
    return *this;
}

SettingDropdownTriggerButton& SettingDropdownTriggerButton::enabled(hui::Bind<bool> on) {
    enabled_ = std::move(on);
    return *this;
}

SettingDropdownTriggerButton& SettingDropdownTriggerButton::onClick(std::function<void()> action) {
    clickAction_ = std::move(action);
    return *this;
}

hui::View SettingDropdownTriggerButton::Build() {
    InstallTriggerTarget();
    // Holds the border state by value and is used twice: once directly for the current value, then
    // on changes of the enabled binding.
    auto applyBorder = [border = borderColor_](bool on) mutable {
        border.Set(on ? std::string("borderNeutral") : std::string(kDisabledBorder));
    };
    applyBorder(enabled_.Get());
    enabled_.SetUpdate(nullptr);
    enabled_.SetUpdate(applyBorder);

    // The label gets 40 less than the button's width, which leaves room for the chevron: a width
    // of 198 gives the text 158.
    auto text = hui::Text(label_)
                    .typography(hui::Text::subtitle)
                    .wrapMode(hui::Text::noWrap)
                    .width(width_ - 40)
                    .padding(8, 0, 4, 0);
    auto chevron = hui::Image(std::string("_VelumIcon_ChevronDownSmall")).size(16, 16).padding(0, 0, 8, 0).visible(enabled_);
    return hui::HorizontalStack({text, chevron})
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .size(width_, height_)
        .enabled(enabled_)
        .borderRadius(6)
        .border(borderColor_)
        .borderWidth(1)
        .id(elementId_)
        .accessibilityName(elementId_)
        .accessibilityDescription(label_)
        .accessibilityFocusable(true)
        .accessibilityCustomRole(hui::customRolePicker)
        .idObserver(triggerId_)
        .onClick([enabled = enabled_, action = clickAction_] {
            // Reads the binding at the moment of the click, not as it was at build time, and
            // tolerates a button without an action.
            if (enabled.Get() && action) action();
        });
}

// Manager.

VoicemailDropdownManager::VoicemailDropdownManager() : windows_(std::make_shared<WindowState>()) { windows_->Join(this); }

// Shares the popup state but registers this object's own address there. A defaulted copy would
// share the state without being listed, and Caller could not fall back on it.
VoicemailDropdownManager::VoicemailDropdownManager(const VoicemailDropdownManager& other)
    : onSelectGreeting(other.onSelectGreeting),
      onAddNewGreeting(other.onAddNewGreeting),
      menuItems(other.menuItems),
      menuWidth(other.menuWidth),
      windows_(other.windows_) {
    windows_->Join(this);
}

VoicemailDropdownManager& VoicemailDropdownManager::operator=(const VoicemailDropdownManager& other) {
    if (this == &other) return *this;
    onSelectGreeting = other.onSelectGreeting;
    onAddNewGreeting = other.onAddNewGreeting;
    menuItems = other.menuItems;
    menuWidth = other.menuWidth;
    // When both sides already share a state this copy is registered there, and joining again would
    // list it twice. Leaving has to come before the pointer is replaced, or the old state would
    // keep the address of a copy that no longer belongs to it.
    if (windows_ != other.windows_) {
        windows_->Leave(this);
        windows_ = other.windows_;  // the old state closes its popups when this was its last copy
        windows_->Join(this);
    }
    return *this;
}

// Unregisters while windows_ is still held. The pointer is released after this body, and the last
// release destroys the state, which closes the popups.
VoicemailDropdownManager::~VoicemailDropdownManager() { windows_->Leave(this); }

void VoicemailDropdownManager::ShowDropdownMenu(const std::string& anchorId) {
    // An open menu keeps the list, width and callbacks of the copy that opened it; another copy
    // takes over only once the menu is gone.
    if (!windows_->menuWindow) windows_->Adopt(*this);
    windows_->ShowDropdownMenu(anchorId);
}

void VoicemailDropdownManager::ShowSubmenu(const std::string& anchorId) {
    // Concerns a submenu opened through a manager. The menu's own row calls the shared state
    // directly and keeps what was adopted when the menu opened.
    if (!windows_->menuWindow && !windows_->submenuWindow) windows_->Adopt(*this);
    windows_->ShowSubmenu(anchorId);
}

// The state is shared, so closing through one copy also closes popups that another copy opened.
void VoicemailDropdownManager::CloseDropdownMenu() { windows_->CloseDropdownMenu(); }
void VoicemailDropdownManager::CloseSubmenu() { windows_->CloseSubmenu(); }
void VoicemailDropdownManager::OnWndHandleDestroyed(unsigned long windowId) { windows_->OnWndHandleDestroyed(windowId); }
void VoicemailDropdownManager::OnWndActivateChanged(unsigned long windowId, int state) {
    windows_->OnWndActivateChanged(windowId, state);
}
void VoicemailDropdownManager::OnWndCloseWorthyEvent(unsigned long windowId) {
    windows_->OnWndCloseWorthyEvent(windowId);
}

std::shared_ptr<hui::HUIWindow> VoicemailDropdownManager::menuWindow() const { return windows_->menuWindow; }
std::shared_ptr<hui::HUIWindow> VoicemailDropdownManager::submenuWindow() const { return windows_->submenuWindow; }
bool VoicemailDropdownManager::menuActive() const { return windows_->menuActive; }
bool VoicemailDropdownManager::submenuActive() const { return windows_->submenuActive; }
// Refers into the shared state, so it must not be kept beyond that state's life, and its contents
// change as windows close and are destroyed.
const std::vector<std::shared_ptr<hui::HUIWindow>>& VoicemailDropdownManager::closedWindows() const {
    return windows_->closedWindows;
}

// Menu content.

SettingVoicemailDropdownMenu::SettingVoicemailDropdownMenu(std::weak_ptr<VoicemailDropdownManager::WindowState> manager,
                                                           hui::Bind<std::vector<MenuItemData>> items, float width)
    : manager_(std::move(manager)), items_(std::move(items)), width_(width) {}

// With six items the whole list is shown and the extra row is hidden. With nine, the first five
// are shown and RefreshSubmenuItems takes the remaining four.
void SettingVoicemailDropdownMenu::RefreshMenuItems() {
    const auto all = items_.Get();
    if (all.size() <= kMaxRowsWithoutMore) {
        shownItems_.Set(all);
        hasMore_.Set(false);
    } else {
        shownItems_.Set(std::vector<MenuItemData>(all.begin(), all.begin() + kRowsBeforeMore));
        hasMore_.Set(true);
    }
}

hui::View SettingVoicemailDropdownMenu::Build() {
    items_.SetUpdate(nullptr);
    items_.SetUpdate([this] { RefreshMenuItems(); });
    RefreshMenuItems();

    // The callbacks copy this weak pointer. A strong one would form a cycle, since the state owns
    // the window that holds these rows, and the popups would never be released.
    const auto manager = manager_;
    auto rows = hui::Loop(hui::TypedListModel<MenuItemData>(shownItems_), [manager](const MenuItemData& item) {
        return SettingVoicemailItem(
            item.label, item.current, kCheckIcon,
            [manager](bool inside) {
                // Entering an ordinary row hides the submenu. Leaving a row is ignored.
                if (auto m = manager.lock(); m && inside) m->HideSubmenu();
            },
            [manager, value = item.value] {
                if (auto m = manager.lock()) m->Choose(value);
            });
    });
    // The id is read when the row is used, because the observer below fills it in after this
    // lambda has been made.
    auto showMore = [manager, id = moreRowId_] {
        if (auto m = manager.lock()) m->ShowSubmenu(id.Get());
    };
    // True here shows the chevron permanently; in the greeting rows the same argument marks the
    // current one. Leaving this row does nothing, so the pointer can travel across to the submenu.
    // Hover followed by a click is harmless, as ShowSubmenu reuses an existing window.
    auto more = hui::View(SettingVoicemailItem(
                              "More greetings", true, "_VelumIcon_ChevronRightSmall",
                              [showMore](bool inside) {
                                  if (inside) showMore();
                              },
                              showMore))
                    .idObserver(moreRowId_)
                    .visible(hasMore_);
    const std::string addText = hResString::LoadResString("LN_HUIST_Add_New_Greeting_961188");
    auto addRow = hui::HorizontalStack({hui::Image(std::string("_VelumIcon_PlusSmall")).size(16, 16),
                                        hui::Text(addText).typography(hui::Text::subtitle).color(std::string("textStrongerNeutral"))})
                      .alignItems(Layout::Alignment::centred)
                      .spacing(8)
                      .height(24.0f)
                      .percentWidth(hui::kFullWidth)
                      .background(addRowBackground_)
                      .accessibilityName(addText)
                      .accessibilityFocusable(true)
                      .onHover([manager, background = addRowBackground_](bool inside) mutable {
                          // This row is not a SettingVoicemailItem, so it does its own
                          // highlighting, and like the greeting rows it hides the submenu when
                          // entered.
                          background.Set(inside ? std::string(kHoverBackground) : std::string());
                          if (auto m = manager.lock(); m && inside) m->HideSubmenu();
                      })
                      .onClick([manager] {
                          if (auto m = manager.lock()) m->AddNew();
                      });
    return hui::VerticalStack({rows, more, hui::Divider(), addRow})
        .spacing(3)
        .padding(8)
        .borderRadius(8)
        .background(std::string("fillDefault"))
        .width(width_);
}

// Submenu content.

SettingVoicemailSubmenu::SettingVoicemailSubmenu(std::weak_ptr<VoicemailDropdownManager::WindowState> manager,
                                                 hui::Bind<std::vector<MenuItemData>> items, float width)
    : manager_(std::move(manager)), items_(std::move(items)), width_(width) {}

// The counterpart of RefreshMenuItems, using the same two constants so that the lists neither
// overlap nor leave a gap. For nine items it keeps those at positions 5 to 8; for six or fewer it
// is empty.
void SettingVoicemailSubmenu::RefreshSubmenuItems() {
    const auto all = items_.Get();
    if (all.size() <= kMaxRowsWithoutMore) submenuItems_.Set({});
    else submenuItems_.Set(std::vector<MenuItemData>(all.begin() + kRowsBeforeMore, all.end()));
}

hui::View SettingVoicemailSubmenu::Build() {
    items_.SetUpdate(nullptr);
    items_.SetUpdate([this] { RefreshSubmenuItems(); });
    RefreshSubmenuItems();

    const auto manager = manager_;
    auto rows = hui::Loop(hui::TypedListModel<MenuItemData>(submenuItems_), [manager](const MenuItemData& item) {
        // No hover action: hiding the submenu on entry, as the menu's rows do, would remove it
        // from under the pointer.
        return SettingVoicemailItem(item.label, item.current, kCheckIcon, nullptr, [manager, value = item.value] {
            if (auto m = manager.lock()) m->Choose(value);
        });
    });
    auto list = hui::VerticalStack({rows}).percentWidth(hui::kFullWidth).padding(0, 0, 17, 0);
    // The popup grows with its rows up to this height; a longer list scrolls.
    auto scroll = hui::ScrollView(list).padding(8).width(width_).maxHeight(176.0f);
    return hui::VerticalStack({scroll}).background(std::string("fillDefault")).borderRadius(8).width(width_);
}

// Row.

SettingVoicemailItem::SettingVoicemailItem(std::string label, bool showIcon, std::string iconName,
                                           std::function<void(bool)> hoverAction, std::function<void()> clickAction)
    : label_(std::move(label)),
      showIcon_(showIcon),
      iconName_(std::move(iconName)),
      hoverAction_(std::move(hoverAction)),
      clickAction_(std::move(clickAction)) {}

hui::View SettingVoicemailItem::Build() {
    auto text = hui::Text(label_)
                    .wrapMode(hui::Text::noWrap)
                    .typography(hui::Text::subtitle)
                    .color(std::string("textStrongerNeutral"))
                    .padding(8, 0, 8, 0)
                    .maxWidth(158.0f);
    auto icon = hui::Image(iconName_).size(16, 16).visible(showIcon_);
    return hui::HorizontalStack({text, icon})
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(hui::kFullWidth)
        .height(24.0f)
        .background(background_)
        .accessibilityName(label_)
        .accessibilityFocusable(true)
        .onHover([background = background_, hover = hoverAction_](bool inside) mutable {
            // The state is captured by value, so the highlight does not depend on this view
            // object.
            background.Set(inside ? std::string(kHoverBackground) : std::string());
            // Submenu rows pass no hover action, and calling an empty std::function would throw.
            if (hover) hover(inside);
        })
        .onClick([click = clickAction_] {
            if (click) click();
        });
}
