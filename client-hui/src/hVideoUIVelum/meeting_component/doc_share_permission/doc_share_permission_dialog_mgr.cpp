#include "hVideoUIVelum/meeting_component/doc_share_permission/doc_share_permission_dialog_mgr.h"

namespace doc_share_permission {

CDocSharePermissionDialogMgr::~CDocSharePermissionDialogMgr() { UninitManager(); }

void CDocSharePermissionDialogMgr::UninitManager() {
    if (aliveFlag_) *aliveFlag_ = false;
    visible_ = false;
}

}  // namespace doc_share_permission
