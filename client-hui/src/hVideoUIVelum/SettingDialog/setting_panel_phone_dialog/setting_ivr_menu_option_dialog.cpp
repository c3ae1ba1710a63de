#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_ivr_menu_option_dialog.h"

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_shell.h"

SettingIVRMenuOptionDialog::SettingIVRMenuOptionDialog(Inputs in)
    : routingType(in.routingType),
      reachOperatorCheck(in.reachOperator),
      checkVoicemailCheck(in.checkVoicemail),
      operatorLevel(std::move(in.operatorLevel)),
      operatorId(std::move(in.operatorId)),
      playCalleeGreetingEnable(in.playCalleeGreetingEnable),
      playCalleeGreetingCheck(in.playCalleeGreetingValue),
      welcomeValue(std::move(in.welcomeValue)),
      welcomeVoices(std::move(in.welcomeVoices)),
      extensions(std::move(in.extensions)),
      contacts(std::move(in.contacts)),
      playStatus(std::move(in.playStatus)),
      playText(std::move(in.playText)),
      greetingAdded(std::move(in.greetingAdded)) {}

hui::View SettingIVRMenuOptionDialog::Build() {
    return PhoneDialogShell(hui::kDialogIvrMenuOptions, hResString::LoadResString("LN_HUIST_IVR_Menu_Options_917148"),
                            "ivrMenuDialog");
}
