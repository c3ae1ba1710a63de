#pragma once
// The phone error window: one error text of the phone settings with an alert
// icon and OK. At most one is open: showing another closes the previous one.
#include <memory>
#include <string>

#include <hUI/view.h>
#include <hUI/window.h>
#include <vekbase/vek_string.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_dialog_type.h"

class SettingPhoneErrorDialog : public hui::CustomView<SettingPhoneErrorDialog> {
public:
    // An empty text shows nothing.
    static void Show(const Vek::CStringT<char>& text);

    // window: filled with the window this content lives in; its OK closes that window.
    explicit SettingPhoneErrorDialog(std::shared_ptr<std::weak_ptr<hui::HUIWindow>> window = nullptr)
        : window_(std::move(window)) {}
    hui::View Build() override;

private:
    std::shared_ptr<std::weak_ptr<hui::HUIWindow>> window_;
};

// Creates a window from data and gives it content; empty when none was made.
std::shared_ptr<hui::HUIWindow> CreatePhoneDialogWindow(const hui::HUIWindow::WindowData& data,
                                                        const hui::View& content);

// Titles the open window of a phone dialog; nothing when none is open.
void SetPhoneDialogWindowTitle(hui::DialogType type, const std::string& title);
