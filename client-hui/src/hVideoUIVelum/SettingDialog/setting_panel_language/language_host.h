#pragma once
// The host's language services, looked up on every use; each returns null as
// soon as a step of its chain is missing.
#include <host/conf_app.h>
#include <host/host_tools.h>
#include <host/universal_ui.h>
#include <host/uui_language.h>

// Universal-UI root -> meeting control -> settings window -> language panel.
ns_hv_conf_universal_ui::ISettingLanguagePanelLogic* GetSettingLanguagePanelLogic();
// The universal-UI root's language dialogs.
ns_hv_conf_universal_ui::IUuiLanguageDialogApi* GetLanguageDialogApi();
// The language interface of the active conference: the first of the cached
// sub-conference holders of types 5, 7 and 4 whose current conference is in
// progress names the instance (type 4 speaks through the main instance);
// otherwise the main instance.
IConfLanguageAPI* GetActiveLanguageConf();
// The host-tool window's logics.
ns_hv_conf_universal_ui::IUuiHostToolWindowLogic* GetHostToolWindowLogicOfMeeting();
