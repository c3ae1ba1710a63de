// The phone model's dialog hosting: one window per dialog type.
#include <hUI/controls.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"

namespace {

constexpr std::uint32_t kPhoneDialogStyle = 0x10111;
constexpr const char kProductFamilyName[] = "Halvo Suite";

hui::HUIWindow::WindowData DialogWindowData(hui::DialogType type) {
    hui::HUIWindow::WindowData data;
    data.styleFlags = kPhoneDialogStyle;
    if (type == hui::kDialogHolidayHours) {
        data.width = 518;
        data.height = 600;
    } else if (type >= hui::kDialogHolidayHoursEditor) {
        data.width = 518;
    }
    // The popup flag the library's popup windows set; these two dialogs go without it.
    data.windowDataFlag = type != hui::kDialogIvrMenuOptions && type != hui::kDialogForwardExtension ? 1 : 0;
    return data;
}

std::string DialogTitle(hui::DialogType type) {
    if (type == hui::kDialogBusinessHours) return hResString::LoadResString("LN_HUIST_Business_Hours_917148");
    return kProductFamilyName;
}

// Stands in for a dialog's own view until that dialog is built.
hui::View PlaceholderDialogView(hui::DialogType type) {
    return hui::VerticalStack({hui::Text(DialogTitle(type))})
        .id("phone.dialog." + std::to_string(static_cast<std::uint32_t>(type)))
        .padding(24);
}

}  // namespace

void CPhoneSettingDataModel::NotifyPopupDialog(hui::DialogType type, const DialogData& data) {
    // In-process: the window is made here; the map keeps it.
    (void)PopupDialog(type, data);
}

std::shared_ptr<hui::HUIWindow> CPhoneSettingDataModel::PopupDialog(hui::DialogType type, const DialogData& data) {
    // Opening a dialog re-reads the options its choices depend on.
    InitVoicemailGreetingPlocyAndOp();
    auto found = dialogWindows_.find(type);
    if (found != dialogWindows_.end()) {
        // Closed, so no window of this type is left on screen without an owner.
        if (found->second) found->second->Close();
        dialogWindows_.erase(found);
    }
    auto window = hui::HUIWindow::Create(DialogWindowData(type));
    if (!window) return nullptr;
    window->SetTitle(DialogTitle(type));
    dialogWindows_.emplace(type, window);
    window->SetContent(PlaceholderDialogView(type));
    if (data.show) window->Show();
    return window;
}

void CPhoneSettingDataModel::CloseDialog(hui::DialogType type) {
    auto found = dialogWindows_.find(type);
    if (found != dialogWindows_.end()) {
        auto window = found->second;
        dialogWindows_.erase(found);
        if (window) window->Close();
    }
    // A dialog's previews end with it.
    if (type == hui::kDialogAddGreeting && _curPlayType >= kPlayUploadPreview && _curPlayType <= kPlayTtsAllPreview)
        StopPlayUrl();
    if (type == hui::kDialogIvrMenuOptions && _curPlayType == kPlayIvrGreeting) StopPlayUrl();
    if (type == hui::kDialogAddGreeting) {
        auto& toggle = CNewSettingPanelPhoneViewHelper::GetInstance()->addGreetingClosedToggle;
        toggle.Set(!toggle.Get());
    }
}

std::shared_ptr<hui::HUIWindow> CPhoneSettingDataModel::DialogWindow(hui::DialogType type) const {
    auto found = dialogWindows_.find(type);
    return found == dialogWindows_.end() ? nullptr : found->second;
}

void SetPhoneDialogWindowTitle(hui::DialogType type, const std::string& title) {
    if (auto window = CPhoneSettingDataModel::GetInstance()->DialogWindow(type)) window->SetTitle(title);
}
