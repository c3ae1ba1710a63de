#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_sub_pages.h"

#include <hUI/controls.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"

namespace {
hui::View Header(const std::string& backId, const std::string& titleKey, std::function<void()> back) {
    return hui::HorizontalStack({hui::IconButton("_VelumIcon_ArrowLeftSmall")
                                     .style(2)
                                     .buttonSize(0)
                                     .accessibilityName(hResString::LoadResString("LN_Back_819462"))
                                     .id(backId)
                                     .onClick(std::move(back)),
                                 hui::Text(hResString::LoadResString(titleKey))
                                     .typography(hui::Text::display3)
                                     .color(std::string("textStrongerNeutral"))})
        .alignItems(1)
        .spacing(8);
}
}  // namespace

hui::View SettingPhoneAudioDetailView::Build() {
    return hui::ScrollView(hui::VerticalStack({Header("setting.item.PhoneAudioBack", "Phone audio", [] {
                                                   CPhoneSettingDataModel::GetInstance()->ExitPhoneAudioSettingsPage();
                                               })})
                               .padding(16, 16, 16, 40))
        .percentWidth(100.0f)
        .id("phone.audio");
}
