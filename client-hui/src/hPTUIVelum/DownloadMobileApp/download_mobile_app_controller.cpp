/*
 * Shows the mobile-app download dialog and turns its clicks into browser navigations. Each show
 * replaces the previous window with a new one whose view reports back to this controller through a
 * raw pointer. Link and store clicks do not navigate directly but post a task to the main thread,
 * while the close click closes the window at once.
 */
#include "hPTUIVelum/DownloadMobileApp/download_mobile_app_controller.h"

#include "hPTUIVelum/DownloadMobileApp/download_mobile_app_view.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_dialog_window.h"
#include "hUIModule/hUIModule/hui_help_links.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace {
constexpr std::uint32_t kDownloadDialogStyle = 0x10000;
}  // namespace

CDownloadMobileAppController::~CDownloadMobileAppController() { hui_dialog::ReleaseWindow(window_); }

void CDownloadMobileAppController::ShowDialog(void* parent) {
    // The previous window's view points at this controller: it goes first.
    hui_dialog::ReleaseWindow(window_);
    window_ = hui_dialog::CreateContentSizedWindow(kDownloadDialogStyle, parent);
    // If creation fails, window_ stays empty, and the other window methods then do nothing or
    // return false or null.
    if (!window_) return;
    window_->SetTitle(hResString::LoadResString("LN_HUI_Get_Mobile_App_Title_1057446"));
    window_->SetContent(DownloadMobileAppView(this));
    window_->Show();
    window_->Center(hui::kCenterOnVisibleArea);
}

void CDownloadMobileAppController::HideDialog() {
    if (window_) window_->Hide();
}

void CDownloadMobileAppController::CloseDialog() {
    HideDialog();
    // window_ is kept after the close; the next show or the destructor releases it.
    if (window_) window_->Close();
}

bool CDownloadMobileAppController::IsDialogVisible() { return window_ && window_->IsVisible(); }

void* CDownloadMobileAppController::GetNativeDialogHandle() { return window_ ? window_->GetNativeHandle() : nullptr; }

void CDownloadMobileAppController::OnCloseClick() { CloseDialog(); }

void CDownloadMobileAppController::OnHalvoGoClick() {
    AsyncNavWebWithDefaultBrowser(PT_NAVWEB_MOBILE_APP_INFO, Vek::CStringT<char>());
}

void CDownloadMobileAppController::OnAppStoreButtonClick() {
    // Both store clicks use the same navigation type and differ only in the URL they pass.
    AsyncNavWebWithDefaultBrowser(PT_NAVWEB_STORE_PAGE, Vek::FromStd(appStorePageUrl));
}

void CDownloadMobileAppController::OnGoogleButtonClick() {
    AsyncNavWebWithDefaultBrowser(PT_NAVWEB_STORE_PAGE, Vek::FromStd(googlePlayPageUrl));
}

void CDownloadMobileAppController::AsyncNavWebWithDefaultBrowser(PT_NAVWEB_TYPE type, const Vek::CStringT<char>& url) {
    IHVTManager* manager = GetHVTManager();
    if (!manager) return;
    TaskAttr attr;
    attr.location = "download_mobile_app_controller.cpp:96";
    // Ties the task to this controller: once the controller is destroyed, a task still waiting
    // under its key does not run.
    attr.ownerKey = GetUniqueKey();
    // type and url are captured by value because the task runs later, when the caller's temporary
    // string is gone.
    manager->PostTask(halvo_task::kMainThreadRunner, CreateHalvoTask(std::move(attr), [type, url] {
                          // The host's API is fetched when the task runs, not when it is posted,
                          // since it may have gone in between; without it the click has no effect.
                          if (IKTPTAppAPI* api = GetPTAppAPI()) api->NavWebWithDefaultBrowser(type, url);
                      }));
}
