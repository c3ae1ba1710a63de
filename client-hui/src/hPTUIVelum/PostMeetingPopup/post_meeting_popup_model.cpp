#include "hPTUIVelum/PostMeetingPopup/post_meeting_popup_model.h"

void CPostMeetingPopupModel::HideDialog() {
    if (window_) window_->Hide();
}

void CPostMeetingPopupModel::CloseDialog() { window_.reset(); }

bool CPostMeetingPopupModel::IsDialogVisible() const { return window_ && window_->IsVisible(); }
