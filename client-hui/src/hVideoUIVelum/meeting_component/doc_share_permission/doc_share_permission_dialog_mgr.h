#pragma once
// Shell: keeps the alive flag and visibility its dialog will use, but shows no
// dialog until the document-share permission dialog is built. The hub creates
// it and runs UninitManager before deleting it.
#include <memory>

// What the host sees of the document-share permission manager.
class IHUIDocSharePermissionDialogMgr {
public:
    virtual ~IHUIDocSharePermissionDialogMgr() = default;
};

namespace doc_share_permission {

class CDocSharePermissionDialogMgr : public IHUIDocSharePermissionDialogMgr {
public:
    CDocSharePermissionDialogMgr() = default;
    // Runs UninitManager, then releases the members.
    ~CDocSharePermissionDialogMgr() override;
    CDocSharePermissionDialogMgr(const CDocSharePermissionDialogMgr&) = delete;
    CDocSharePermissionDialogMgr& operator=(const CDocSharePermissionDialogMgr&) = delete;

    // Tasks still queued see the alive flag cleared and do nothing; the
    // dialog counts as hidden.
    void UninitManager();

    bool IsVisible() const { return visible_; }
    // Copied into every task the manager posts.
    const std::shared_ptr<bool>& AliveFlag() const { return aliveFlag_; }

private:
    std::shared_ptr<bool> aliveFlag_ = std::make_shared<bool>(true);
    bool visible_ = false;
};

}  // namespace doc_share_permission
