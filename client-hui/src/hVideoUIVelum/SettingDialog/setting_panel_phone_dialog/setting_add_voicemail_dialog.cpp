#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_add_voicemail_dialog.h"

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_shell.h"

SettingAddVoicemailDialog::SettingAddVoicemailDialog(Inputs in)
    : routingType(in.routingType),
      ttsLanguages(std::move(in.ttsLanguages)),
      audioLanguages(std::move(in.audioLanguages)),
      uploadProgress(std::move(in.uploadProgress)),
      uploadStatus(std::move(in.uploadStatus)),
      recordingProgress(std::move(in.recordingProgress)),
      recordingStatus(std::move(in.recordingStatus)),
      messageStatus(std::move(in.messageStatus)),
      allMessagesProgress(std::move(in.allMessagesProgress)),
      allMessagesStatus(std::move(in.allMessagesStatus)),
      closedToggle(std::move(in.closedToggle)) {}

std::string SettingAddVoicemailDialog::TitleFor(int source) {
    switch (source) {
        case kAddVoicemailIvrMenu: return hResString::LoadResString("LN_HUIST_Add_IVR_Greeting_Audio_961188");
        case kAddVoicemailDisconnectGreeting:
            return hResString::LoadResString("LN_HUIST_Add_Disconnect_Greeting_Audio_961188");
        default: return hResString::LoadResString("LN_HUIST_Add_Voicemail_Greeting_917148");
    }
}

hui::View SettingAddVoicemailDialog::Build() {
    const int source = CNewSettingPanelPhoneViewHelper::GetInstance()->addVoicemailSource.Get();
    return PhoneDialogShell(hui::kDialogAddGreeting, TitleFor(source), kRootViewId);
}
