#include "hPTUIVelum/DownloadMobileApp/download_mobile_app_controller.h"

void CDownloadMobileAppController::HideDialog() {
    if (window_) window_->Hide();
}

void CDownloadMobileAppController::CloseDialog() {
    HideDialog();
    if (window_) window_->Close();
}

bool CDownloadMobileAppController::IsDialogVisible() { return window_ && window_->IsVisible(); }
