#include "hPTUIVelum/Login/hui_login_tabs_introduction_view.h"

void CLoginTabsIntroductionMgr::UpdateThemeMode(bool dark) { dark_ = dark; }
