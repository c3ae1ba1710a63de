/*
 * Creates the tabs introduction manager on first request, keeps it, and deletes it on destruction.
 */
#include "hPTUIVelum/Login/hui_login_mgr.h"

#include "hPTUIVelum/Login/hui_login_tabs_introduction_view.h"

HUILoginMgr::~HUILoginMgr() { delete tabsMgr_; }

IHUILoginTabsIntroductionMgr* HUILoginMgr::GetLoginTabsIntroductionMgr() {
    if (!tabsMgr_) tabsMgr_ = new CLoginTabsIntroductionMgr();
    return tabsMgr_;
}
