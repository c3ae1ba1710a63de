#pragma once
// The document-share permission dialog: when the user shares a document or a
// whiteboard, the host asks how others may use it (present or collaborate, at
// which level, keeping access after the meeting). The host fills in the
// document, takes the dialog view from GetContentView into a window of its
// own and hears the answer on its sink. Scope changes, the answer and the
// release of the views run as posted tasks holding the alive flag, so nothing
// reaches the host once UninitManager ran. The hub creates the manager and
// runs UninitManager before deleting it.
#include <cstdint>
#include <memory>
#include <vector>

#include <hUI/controls.h>
#include <hUI/state.h>

namespace doc_share_permission {

// 1 present (others only watch), 2 collaborate; 0 when neither is chosen.
enum DocSharePermissionScope : std::uint32_t { kScopeNone = 0, kScopePresent = 1, kScopeCollaborate = 2 };
// 1 view, 2 comment, 3 edit.
enum DocSharePermissionLevel : std::uint32_t { kLevelView = 1, kLevelComment = 2, kLevelEdit = 3 };
// 1 to 4 the host's kinds of shared document, 5 a whiteboard, 0 none.
enum DocShareDocumentType : std::uint32_t { kDocumentNone = 0, kDocumentWhiteboard = 5 };

struct DocSharePermissionInfo {
    std::uint32_t documentType = 0;
    std::uint32_t maxPermissionLevel = 3;
    bool persistAccess = true;
};

// The host's sink of the dialog.
class IDocSharePermissionDialogSink {
public:
    virtual ~IDocSharePermissionDialogSink() = default;
    // Not called by the library.
    virtual void OnDialogShown() {}
    virtual void OnDialogClosed() {}
    virtual void OnShare(DocSharePermissionScope scope, std::uint32_t level, bool keepAccess) = 0;
    virtual void OnCancel() = 0;
};

class DocSharePermissionContentView;
class DocSharePermissionFullDialogView;

}  // namespace doc_share_permission

// What the host sees of the document-share permission manager.
class IHUIDocSharePermissionDialogMgr {
public:
    virtual ~IHUIDocSharePermissionDialogMgr() = default;
    virtual void SetDialogSink(doc_share_permission::IDocSharePermissionDialogSink* sink) = 0;
    // Fresh states and views for the document; the dialog counts as visible.
    virtual void Show(const doc_share_permission::DocSharePermissionInfo& info) = 0;
    // Hidden at once; the views go on the next turn of the loop.
    virtual void Hide() = 0;
    virtual bool IsVisible() = 0;
    // The dialog view, built from the current choices when there is none.
    virtual std::shared_ptr<doc_share_permission::DocSharePermissionFullDialogView> GetContentView() = 0;
};

namespace doc_share_permission {

class CDocSharePermissionDialogMgr : public IHUIDocSharePermissionDialogMgr {
public:
    CDocSharePermissionDialogMgr() = default;
    // Runs UninitManager, then releases the members.
    ~CDocSharePermissionDialogMgr() override;
    CDocSharePermissionDialogMgr(const CDocSharePermissionDialogMgr&) = delete;
    CDocSharePermissionDialogMgr& operator=(const CDocSharePermissionDialogMgr&) = delete;

    void SetDialogSink(IDocSharePermissionDialogSink* sink) override { dialogSink_ = sink; }
    void Show(const DocSharePermissionInfo& info) override;
    void Hide() override;
    bool IsVisible() override { return visible_; }
    std::shared_ptr<DocSharePermissionFullDialogView> GetContentView() override;

    // Tasks still queued see the alive flag cleared and do nothing; the
    // views go and the dialog counts as hidden.
    void UninitManager();
    // Copied into every task the manager posts.
    const std::shared_ptr<bool>& AliveFlag() const { return aliveFlag_; }

    std::shared_ptr<DocSharePermissionFullDialogView> BuildFullDialogView();
    void BuildBodyView();
    // Posts the answer: true for Share, false for Cancel.
    void PostClickOutcome(bool share);
    bool HasLevelSelection() const;
    // 1, 2, 3 up to the maximum.
    static std::vector<std::uint32_t> BuildPermissionLevels(std::uint32_t maxLevel);

    hui::State<bool> presentSelected{false};
    hui::State<bool> collaborateSelected{true};
    hui::State<hui::Checkbox::Status> persistStatus{hui::Checkbox::unchecked};
    hui::State<int> levelIndex{0};
    hui::State<bool> persistEnabled{true};
    hui::State<bool> levelPickerEnabled{true};

private:
    std::string LoadDocumentFileName(std::uint32_t documentType) const;
    std::string LoadDialogTitle() const;

    IDocSharePermissionDialogSink* dialogSink_ = nullptr;
    std::uint32_t documentType_ = 0;
    std::uint32_t maxPermissionLevel_ = 3;
    bool persistAccess_ = true;
    std::shared_ptr<DocSharePermissionContentView> contentView_;
    std::shared_ptr<DocSharePermissionFullDialogView> fullDialogView_;
    std::shared_ptr<bool> aliveFlag_ = std::make_shared<bool>(true);
    bool visible_ = false;
    bool isWebinar_ = false;
};

}  // namespace doc_share_permission
