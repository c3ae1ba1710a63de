#pragma once
// The views of the document-share permission dialog. They keep no state of
// their own: the manager fills their fields and binds them to its states, so
// a view built again shows the last choices.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/view.h>

#include "hVideoUIVelum/meeting_component/doc_share_permission/doc_share_permission_dialog_mgr.h"

namespace doc_share_permission {

// One option card; the collaborate card may carry the level drop-down.
class PermissionScopeSelector : public hui::CustomView<PermissionScopeSelector> {
public:
    hui::View Build() override;
    // What assistive technology reads for the card, selected or not.
    std::string AccessibilityDescription(bool selected) const;

    DocSharePermissionScope scope = kScopeNone;
    std::string iconName;
    std::string title;
    std::string description;
    hui::Bind<bool> selected{false};
    std::vector<std::string> levelNames;
    hui::Bind<int> levelIndex{0};
    hui::Bind<bool> levelPickerEnabled{false};
    std::function<void(DocSharePermissionScope)> onSelected;
    // The only choice: no click, always shown as chosen.
    bool fixedChoice = false;

private:
    hui::View OptionRow(hui::Bind<bool> dropdownEnabled) const;
};

// The body: the two options, the keep-access checkbox and, in webinars, a note.
class DocSharePermissionContentView : public hui::CustomView<DocSharePermissionContentView> {
public:
    hui::View Build() override;

    bool presentAvailable = false;
    bool collaborateAvailable = false;
    bool hasLevelSelection = false;
    hui::Bind<bool> presentSelected{false};
    hui::Bind<bool> collaborateSelected{false};
    hui::Bind<hui::Checkbox::Status> persistStatus{hui::Checkbox::unchecked};
    hui::Bind<bool> persistEnabled{true};
    hui::Bind<int> levelIndex{0};
    hui::Bind<bool> levelPickerEnabled{false};
    std::string presentTitle;
    std::string presentDescription;
    std::string collaborateTitle;
    std::string collaborateDescription;
    std::string persistText;
    std::string title;
    std::vector<std::string> levelNames;
    std::string attendeeNote;
    std::function<void(DocSharePermissionScope)> onScopeSelected;
};

// The whole dialog: title, body, Cancel and Share.
class DocSharePermissionFullDialogView : public hui::CustomView<DocSharePermissionFullDialogView> {
public:
    hui::View Build() override;

    std::string title;
    std::string shareText;
    std::string cancelText;
    std::shared_ptr<DocSharePermissionContentView> contentView;
    std::function<void()> onShare;
    std::function<void()> onCancel;
};

}  // namespace doc_share_permission
