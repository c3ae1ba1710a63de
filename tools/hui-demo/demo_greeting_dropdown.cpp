/*
 * Opens a small window with a drop-down trigger over canned greetings and prints what the user
 * picks. The trigger's id arrives in a shared state, a click passes it to the manager to open the
 * menu, and the manager calls back into the lambdas that print. The output stream must outlive the
 * object, as those lambdas hold a reference to it.
 */
#include "demo_greeting_dropdown.h"

#include <vector>

#include <hUI/controls.h>
#include <hUI/print_escape.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_voicemail_dropdown.h>

namespace hui_demo {

struct DemoGreetingDropdown::Owner {
    VoicemailDropdownManager manager;
    hui::State<std::string> triggerId;
};

DemoGreetingDropdown::DemoGreetingDropdown(std::ostream& out, int count) : owner_(std::make_unique<Owner>()) {
    std::vector<VoicemailDropdownManager::MenuItemData> items;
    // Numbered from 1: a count of 3 gives greeting-1 to greeting-3 with greeting-2 current. Below
    // 2 none is current and the trigger's label stays empty.
    for (int i = 1; i <= count; ++i)
        items.push_back({"Greeting " + std::to_string(i), Vek::CStringT<char>("greeting-" + std::to_string(i)), i == 2});
    auto& manager = owner_->manager;
    manager.menuItems.Set(items);
    manager.onSelectGreeting = [&out](const Vek::CStringT<char>& value) {
        out << "  greeting chosen: " << hui::EscapeForPrint(value.str()) << "\n";
    };
    manager.onAddNewGreeting = [&out] { out << "  add a new greeting\n"; };

    Owner* owner = owner_.get();
    auto trigger = SettingDropdownTriggerButton("setting.item.GreetingDropdown")
                       .triggerIdObserver(owner->triggerId)
                       .label(std::string(count >= 2 ? "Greeting 2" : ""))
                       .onClick([owner] { owner->manager.ShowDropdownMenu(owner->triggerId.Get()); });
    hui::HUIWindow::WindowData data;
    data.width = 320;
    data.height = 120;
    window_ = hui::HUIWindow::Create(data);
    // Window() is then null, so callers must test it.
    if (!window_) return;
    window_->SetTitle("Greeting drop-down");
    window_->SetContent(hui::VerticalStack({hui::View(trigger)}).padding(16));
    window_->SetPosition(200, 200);
    window_->Show();
}

DemoGreetingDropdown::~DemoGreetingDropdown() {
    owner_.reset();  // closes the popups
    if (window_) window_->Close();
}

}  // namespace hui_demo
