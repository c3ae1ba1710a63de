#pragma once
// The about dialog's card. It reads its controller (not owned, may be null)
// when the user acts.
#include <string>

#include <hUI/controls.h>
#include <hUI/state.h>

class CVersionDialogController;

class VersionDialogView : public hui::CustomView<VersionDialogView> {
public:
    explicit VersionDialogView(CVersionDialogController* controller);
    hui::View Build() override;

    // Shown while flag is set, else while the row or either control has focus
    // or the pointer is over the row.
    void UpdateCopyButtonVisible(bool flag);

private:
    void OnClose();
    void OnCopy();
    void OnMoreInfo();
    void OnOpenSource();

    CVersionDialogController* controller_ = nullptr;
    std::string versionText_;
    hui::Bind<std::string> logo_;
    hui::Bind<bool> copied_{false};
    hui::State<bool> rowHovered_{false};
    hui::State<bool> rowFocused_{false};
    hui::State<bool> copyButtonFocused_{false};
    hui::State<bool> copyButtonVisible_{false};
    hui::State<std::string> moreInfoControlId_;
};
