/*
 * Opens a small window with one error text and closes it again on OK. Show puts the text into the
 * phone view helper, closes the window the helper still holds, creates a new one and leaves its
 * owning pointer with the helper. Build binds the message to the helper's text, and OK reaches its
 * window through a slot shared with Show.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"

#include <hUI/controls.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"

namespace {
constexpr std::uint32_t kErrorWindowStyle = 0x10100;
}

std::shared_ptr<hui::HUIWindow> CreatePhoneDialogWindow(const hui::HUIWindow::WindowData& data,
                                                        const hui::View& content) {
    auto window = hui::HUIWindow::Create(data);
    if (window) window->SetContent(content);
    return window;
}

void SettingPhoneErrorDialog::Show(const Vek::CStringT<char>& text) {
    if (text.IsEmpty()) return;
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    helper->errorText.Set(text.str());
    // One error window at a time: the previous one would have no owner left.
    if (auto previous = std::move(helper->errorWindow)) previous->Close();
    helper->errorWindow.reset();

    hui::HUIWindow::WindowData data;
    data.styleFlags = kErrorWindowStyle;
    // The content is built before the window exists, so it gets an empty slot that is filled after
    // creation. The slot holds a weak pointer because an owning one would let the window and its
    // content keep each other alive.
    auto slot = std::make_shared<std::weak_ptr<hui::HUIWindow>>();
    auto window = CreatePhoneDialogWindow(data, SettingPhoneErrorDialog(slot));
    if (!window) return;
    *slot = window;
    helper->errorWindow = window;
    window->Show();
}

hui::View SettingPhoneErrorDialog::Build() {
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    auto message = hui::HorizontalStack({hui::Image("IconAlertFillRed.svg").size(20, 20), hui::Text(helper->errorText)})
                       .spacing(8)
                       .minWidth(300.0f)
                       .maxWidth(600.0f);
    // Each window's OK closes that window, whichever window is newest.
    auto ok = hui::BasicButton(hResString::LoadResString("OK")).style(hui::BasicButton::primary).alignment(Layout::Alignment::trailing).id("phone.errorDialog.ok").onClick(
        [window = window_] {
            auto own = window ? window->lock() : nullptr;
            if (!own) return;
            auto* h = CNewSettingPanelPhoneViewHelper::GetInstance();
            // A newer window may already be in the helper; that one must stay owned.
            if (h->errorWindow == own) h->errorWindow.reset();
            own->Close();
        });
    return hui::VerticalStack({hui::View(hui::VerticalStack({message, ok}).spacing(24).padding(12))})
        .background(std::string("fillSubtlerError"))
        .id("phone.errorDialog");
}
