#pragma once
// Factory of the popup dialogs.
#include <memory>

#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog_interface.h"

class PopupDialogMgr : public IHUIPopupDialogMgr {
public:
    // Each call makes a new dialog; the manager keeps no reference to it.
    std::shared_ptr<IHUIPopupDialog> CreatePopupDialog() override;
    std::shared_ptr<IHUIRawPopupDialog> CreateRawPopupDialog() override;
};
