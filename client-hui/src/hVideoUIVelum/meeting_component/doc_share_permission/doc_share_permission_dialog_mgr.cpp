/*
 * Works out which ways of sharing a document the user may choose, offers them through a dialog
 * view, and carries the answer to the host's sink. Show resets the choice states for the new
 * document and then builds the views; BuildBodyView fills the content view and binds it to those
 * states, while the two buttons lead to PostClickOutcome. The states belong to the manager and not
 * to the views, so a dropped dialog can be built again without losing the choices. Tasks and
 * callbacks capture the manager as a raw pointer, so each one tests its own copy of the alive flag
 * before using it.
 */
#include "hVideoUIVelum/meeting_component/doc_share_permission/doc_share_permission_dialog_mgr.h"

#include <string>

#include <hUI/environment.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/AlertDialog/alert_dialog_text.h"
#include "hVideoUIVelum/meeting_component/doc_share_permission/doc_share_permission_views.h"

namespace doc_share_permission {

namespace {

std::string L(const std::string& key) { return hResString::LoadResString(key); }

// The product name and the file-name text of each document type; types
// outside 1 to 5 use type 3's.
struct TypeNames {
    const char* product;
    const char* fileName;
};
constexpr TypeNames kTypeNames[5] = {
    {"LN_DocShare_Type1_Product", "LN_DocShare_Type1_FileName"},
    {"LN_DocShare_Type2_Product", "LN_DocShare_Type2_FileName"},
    {"LN_DocShare_Type3_Product", "LN_DocShare_Type3_FileName"},
    {"LN_DocShare_Type4_Product", "LN_DocShare_Type4_FileName"},
    {"LN_DocShare_Type5_Product", "LN_DocShare_Type5_FileName"},
};

// The range is tested before 1 is subtracted, so type 0 cannot wrap round to a huge index. Type 4
// reads entry 3; type 0 or 9 reads entry 2.
const TypeNames& NamesOf(std::uint32_t documentType) {
    return kTypeNames[documentType >= 1 && documentType <= 5 ? documentType - 1 : 2];
}

// Levels other than view and comment get the edit name; from BuildPermissionLevels that can only
// be level 3.
std::string LevelName(std::uint32_t level) {
    switch (level) {
        case kLevelView: return L("LN_DocSharePerm_View_1256560");
        case kLevelComment: return L("LN_DocSharePerm_Comment_1256560");
        default: return L("Edit");
    }
}

}  // namespace

CDocSharePermissionDialogMgr::~CDocSharePermissionDialogMgr() { UninitManager(); }

// Queued tasks share ownership of the flag, so they can still read it after the manager is
// deleted. Nothing in this class sets it to true again, so later clicks and tasks stay without
// effect too. Running this twice is fine, as the destructor does after the hub's own call.
void CDocSharePermissionDialogMgr::UninitManager() {
    if (aliveFlag_) *aliveFlag_ = false;
    fullDialogView_.reset();
    contentView_.reset();
    visible_ = false;
}

// The comparison is signed, so a maximum of 0xFFFFFFFF counts as -1 and gives an empty list. A
// maximum of 2 gives {1, 2}, 0 gives nothing and 7 gives all three. The ascending order matters:
// the drop-down's names and the chosen index both refer to positions in this list.
std::vector<std::uint32_t> CDocSharePermissionDialogMgr::BuildPermissionLevels(std::uint32_t maxLevel) {
    std::vector<std::uint32_t> levels;
    for (std::uint32_t level : {kLevelView, kLevelComment, kLevelEdit})
        if (static_cast<std::int32_t>(level) <= static_cast<std::int32_t>(maxLevel)) levels.push_back(level);
    return levels;
}

bool CDocSharePermissionDialogMgr::HasLevelSelection() const {
    if (documentType_ == kDocumentNone || documentType_ == kDocumentWhiteboard) return false;
    return maxPermissionLevel_ != 0;
}

std::string CDocSharePermissionDialogMgr::LoadDocumentFileName(std::uint32_t documentType) const {
    return L(NamesOf(documentType).fileName);
}

std::string CDocSharePermissionDialogMgr::LoadDialogTitle() const { return L("LN_DocSharePerm_Title_1256560"); }

void CDocSharePermissionDialogMgr::Show(const DocSharePermissionInfo& info) {
    fullDialogView_.reset();
    contentView_.reset();
    visible_ = false;
    isWebinar_ = IsWebinarConference();
    persistAccess_ = info.persistAccess;
    documentType_ = info.documentType;
    maxPermissionLevel_ = info.maxPermissionLevel;
    // The preselected option is one that BuildBodyView also makes available. Type 1 starts on
    // present, a whiteboard with maximum 2 on present, a whiteboard with maximum 3 on collaborate,
    // and type 2 on collaborate.
    const bool present = documentType_ == 1 || (documentType_ == kDocumentWhiteboard && maxPermissionLevel_ != 3);
    presentSelected = present;
    collaborateSelected = !present;
    // When access may not persist, the checkbox is both cleared and disabled, so the answer then
    // carries false.
    persistEnabled = persistAccess_;
    persistStatus = persistAccess_ ? hui::Checkbox::checked : hui::Checkbox::unchecked;
    const std::vector<std::uint32_t> levels = BuildPermissionLevels(maxPermissionLevel_);
    // A picker with a single entry would offer no choice, so it is disabled below two levels. The
    // highest level is preselected: a maximum of 3 gives three levels and index 2, which is edit.
    levelPickerEnabled = levels.size() >= 2;
    levelIndex = levels.empty() ? 0 : static_cast<int>(levels.size() - 1);
    BuildFullDialogView();
    visible_ = true;
}

// Needs contentView_ to be set, since it is dereferenced at once; BuildFullDialogView creates it
// just before the call.
void CDocSharePermissionDialogMgr::BuildBodyView() {
    DocSharePermissionContentView& view = *contentView_;
    const bool whiteboard = documentType_ == kDocumentWhiteboard;
    view.presentAvailable = documentType_ == 1 || whiteboard;
    // Type 1 cannot be collaborated on in a webinar, and a whiteboard only with a maximum of
    // exactly 3. Types 2 to 4 offer collaborate whatever the maximum is.
    view.collaborateAvailable = !(isWebinar_ && documentType_ == 1) && (maxPermissionLevel_ == 3 || !whiteboard);
    view.hasLevelSelection = HasLevelSelection();
    view.presentSelected = presentSelected;
    view.collaborateSelected = collaborateSelected;
    view.persistStatus = persistStatus;
    view.persistEnabled = persistEnabled;
    view.levelIndex = levelIndex;
    view.levelPickerEnabled = levelPickerEnabled;
    const std::string fileName = LoadDocumentFileName(documentType_);
    view.presentTitle = L("LN_DocSharePerm_Present_1256560");
    view.collaborateTitle = L("LN_Collaborate_318302");
    if (whiteboard) {
        view.presentDescription =
            L(isWebinar_ ? "LN_DocSharePerm_WBPresentWebinarDesc_1335022" : "LN_DocSharePerm_WBPresentDesc_1335022");
        view.collaborateDescription = L(isWebinar_ ? "LN_DocSharePerm_WBCollaborateWebinarDesc_1335022"
                                                   : "LN_DocSharePerm_WBCollaborateDesc_1335022");
    } else {
        view.presentDescription = L("LN_DocSharePerm_PresentDesc_1256560");
        view.collaborateDescription = L(isWebinar_ ? "LN_DocSharePerm_CollaborateDesc_Webinar_1335022"
                                                   : "LN_DocSharePerm_CollaborateDesc_1256560");
    }
    view.persistText = FillTemplate(
        L(isWebinar_ ? "LN_DocSharePerm_PersistAccess_Webinar_1335022" : "LN_DocSharePerm_PersistAccess_1256560"),
        fileName);
    view.title = LoadDialogTitle();
    view.levelNames.clear();
    for (std::uint32_t level : BuildPermissionLevels(maxPermissionLevel_)) view.levelNames.push_back(LevelName(level));
    // An empty text is the signal for the view to leave the note out.
    view.attendeeNote = isWebinar_ ? FillTemplate(L("LN_DocSharePerm_AttendeeCannotCollaborate_1335022"),
                                                  L(NamesOf(documentType_).product))
                                   : std::string();
    // The click only posts a task, so the states that decide how the cards look change after the
    // click handler has returned. Both are written together, which keeps the two options
    // exclusive.
    view.onScopeSelected = [this, alive = aliveFlag_](DocSharePermissionScope scope) {
        hui::Environment::Instance().PostTask([this, alive, scope] {
            if (!*alive) return;
            presentSelected = scope == kScopePresent;
            collaborateSelected = scope == kScopeCollaborate;
        });
    };
}

// Replaces both views but leaves the states alone, which is what lets GetContentView restore the
// last choices after Hide.
std::shared_ptr<DocSharePermissionFullDialogView> CDocSharePermissionDialogMgr::BuildFullDialogView() {
    contentView_ = std::make_shared<DocSharePermissionContentView>();
    BuildBodyView();
    auto dialog = std::make_shared<DocSharePermissionFullDialogView>();
    dialog->title = LoadDialogTitle();
    dialog->shareText = FillTemplate(L("LN_DocSharePerm_Share_1256560"), LoadDocumentFileName(documentType_));
    dialog->cancelText = L("Cancel");
    dialog->contentView = contentView_;
    dialog->onShare = [this, alive = aliveFlag_] {
        if (*alive) PostClickOutcome(true);
    };
    dialog->onCancel = [this, alive = aliveFlag_] {
        if (*alive) PostClickOutcome(false);
    };
    fullDialogView_ = dialog;
    return dialog;
}

// The answer is read at the click and copied into the task, so a state changed before the task
// runs does not alter it. The sink is looked up only when the task runs, so one cleared in the
// meantime hears nothing. On Cancel the values stay at none, 0 and false.
void CDocSharePermissionDialogMgr::PostClickOutcome(bool share) {
    DocSharePermissionScope scope = kScopeNone;
    std::uint32_t level = 0;
    bool keepAccess = false;
    if (share) {
        scope = presentSelected.Get() ? kScopePresent : collaborateSelected.Get() ? kScopeCollaborate : kScopeNone;
        if (HasLevelSelection()) {
            const std::vector<std::uint32_t> levels = BuildPermissionLevels(maxPermissionLevel_);
            const int index = levelIndex.Get();
            // An index outside the list leaves the level at 0. With a maximum of 3 and index 1,
            // the list {1, 2, 3} gives level 2; the level is filled in for either scope.
            if (index >= 0 && static_cast<std::size_t>(index) < levels.size()) level = levels[static_cast<std::size_t>(index)];
        }
        keepAccess = persistStatus.Get() == hui::Checkbox::checked;
    }
    hui::Environment::Instance().PostTask([this, alive = aliveFlag_, share, scope, level, keepAccess] {
        if (!*alive || !dialogSink_) return;
        if (share) {
            dialogSink_->OnShare(scope, level, keepAccess);
        } else {
            dialogSink_->OnCancel();
        }
    });
}

// Because the release is posted, a handler of the dialog that leads here can finish while its view
// still exists.
void CDocSharePermissionDialogMgr::Hide() {
    visible_ = false;
    hui::Environment::Instance().PostTask([this, alive = aliveFlag_] {
        if (!*alive) return;
        fullDialogView_.reset();
        contentView_.reset();
    });
}

std::shared_ptr<DocSharePermissionFullDialogView> CDocSharePermissionDialogMgr::GetContentView() {
    if (!fullDialogView_) BuildFullDialogView();
    return fullDialogView_;
}

}  // namespace doc_share_permission
