/*
 * Builds the concrete dialogs behind the two popup interfaces; the returned shared pointer is the
 * sole owner until the caller copies it.
 */
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog_mgr.h"

#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog.h"
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/raw_popup_dialog.h"

std::shared_ptr<IHUIPopupDialog> PopupDialogMgr::CreatePopupDialog() { return std::make_shared<PopupDialog>(); }

std::shared_ptr<IHUIRawPopupDialog> PopupDialogMgr::CreateRawPopupDialog() {
    return std::make_shared<RawPopupDialog>();
}
