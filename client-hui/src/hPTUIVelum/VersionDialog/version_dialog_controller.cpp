#include "hPTUIVelum/VersionDialog/version_dialog_controller.h"

CVersionDialogController::CVersionDialogController(const std::string& logoImage) : logo_(logoImage) {}

CVersionDialogController::~CVersionDialogController() {
    copyFeedbackTimer_.Stop();
    window_.reset();
    view_.reset();
}

void CVersionDialogController::CloseDialog() {
    copyFeedbackTimer_.Stop();
    if (!window_) return;
    window_->Hide();
    window_->Close();
    window_.reset();
}

void CVersionDialogController::ReleaseView() { view_.reset(); }

void CVersionDialogController::OnTimer(unsigned int timerId) {
    if (timerId != kCopyFeedbackTimerId) return;
    copyFeedbackTimer_.Stop();
    copied_ = false;
}
