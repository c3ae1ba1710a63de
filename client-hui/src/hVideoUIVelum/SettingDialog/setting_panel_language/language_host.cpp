#include "hVideoUIVelum/SettingDialog/setting_panel_language/language_host.h"

#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace uui = ns_hv_conf_universal_ui;

uui::ISettingLanguagePanelLogic* GetSettingLanguagePanelLogic() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IMeetingControlUniversalUiApi* control = root ? root->GetMeetingControlApi() : nullptr;
    uui::IMeetingSettingWindowApi* window = control ? control->GetMeetingSettingWindowApi() : nullptr;
    return window ? window->GetSettingLanguagePanelLogic() : nullptr;
}

uui::IUuiLanguageDialogApi* GetLanguageDialogApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    return root ? root->GetLanguageDialogApi() : nullptr;
}

IConfLanguageAPI* GetActiveLanguageConf() {
    int kind = kConfInstKindDefault;
    if (ISubConfMgr* mgr = GetCachedSubConfMgr()) {
        const struct {
            int type;
            int kind;
        } order[] = {{kConfInstTypeSub5, kConfInstKindSub5},
                     {kConfInstTypeSub7, kConfInstKindSub7},
                     {kConfInstTypeSub4, kConfInstKindDefault}};
        for (const auto& o : order) {
            ISubConfHolder* holder = mgr->GetSubConfHolder(o.type);
            ISubConf* conf = holder ? holder->GetCurrentConf() : nullptr;
            if (conf && conf->GetConfState() == kSubConfStateInProgress) {
                kind = o.kind;
                break;
            }
        }
    }
    IVekConfInst* inst = GetConfInstByKind(kind);
    return inst ? inst->GetLanguageAPI() : nullptr;
}

uui::IUuiHostToolWindowLogic* GetHostToolWindowLogicOfMeeting() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IMeetingControlUniversalUiApi* api = root ? root->GetMeetingControlApi() : nullptr;
    uui::IMeetingControlLogic* logic = api ? api->GetMeetingControlLogic() : nullptr;
    return logic ? logic->GetHostToolWindowLogic() : nullptr;
}
