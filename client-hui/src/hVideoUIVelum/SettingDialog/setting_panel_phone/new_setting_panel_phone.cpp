/*
 * Assembles the cloud-phone page from the states of two shared objects, the phone model and the
 * page's view helper, and picks the visible sub-page through nested conditionals on their flags.
 * Build prepares both objects before it creates any view. The Update methods turn texts and lists
 * into visibility flags and have to be called after such a change, as nothing here watches for
 * one.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone.h"

#include <hUI/controls.h>
#include <hUI/environment.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_basic_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_blocklist_manage.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_sms_auto_reply_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_sub_pages.h"

NewSettingPanelPhone::NewSettingPanelPhone() : directNumbers(CPhoneSettingDataModel::GetInstance()->directNumbers) {}

hui::View NewSettingPanelPhone::Build() {
    auto* model = CPhoneSettingDataModel::GetInstance();
    // The model comes before the helper, because the helper derives its own flags from the model's
    // states.
    model->Initialize();
    model->RequestAllCallHandlingSetting();
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    helper->Initialize();
    // The blocked-numbers page is bound to the same flag that selects it in the conditional below.
    auto blocklist = SettingPhoneBlocklistManage(
        hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>>(model->phoneNumberCountries),
        hui::Bind<bool>(model->showBlocklistManage));
    // The outer flag wins: with both flags true the auto-reply page shows, and the blocked-numbers
    // page appears once smsAutoReplyPageOpen turns false.
    return hui::Conditional(helper->smsAutoReplyPageOpen, SettingPhoneSmsAutoReplyView("setting.item.PhoneSmsAutoReplyBack"),
                            hui::Conditional(model->showBlocklistManage, blocklist, SettingPhoneRootView()));
}

// Both flags are set from the current texts, so a text that became empty also clears its flag.
void NewSettingPanelPhone::UpdateEmergencyAddresssLabel() {
    auto* model = CPhoneSettingDataModel::GetInstance();
    model->hasEmergencyAddress.Set(!model->emergencyAddressText.Get().empty());
    model->emergencyAddressUpdate.flag.Set(!model->emergencyAddressUpdate.text.Get().empty());
}

// The flag starts out true, so an empty list is reflected only after this call.
void NewSettingPanelPhone::UpdateShowDirectNumberList() { showDirectNumberList.Set(!directNumbers.Get().empty()); }

void NewSettingPanelPhone::OnClickHalvoTechnicalSupport() {
    if (auto open = hui::Environment::Instance().GetFunc(hui::Environment::openUrl)) open(technicalSupportUrl);
}

hui::View SettingPhoneRootView::Build() {
    auto* model = CPhoneSettingDataModel::GetInstance();
    // phoneAudioPageOpen counts only while phoneAudioAvailable is true. If availability is lost
    // with the audio page open, the main page shows; the open flag is not reset here, so the audio
    // page returns with availability.
    return hui::Conditional(model->phoneAudioAvailable,
                            hui::Conditional(model->phoneAudioPageOpen, SettingPhoneAudioDetailView(),
                                             SettingPhoneBasicView()),
                            SettingPhoneBasicView());
}
