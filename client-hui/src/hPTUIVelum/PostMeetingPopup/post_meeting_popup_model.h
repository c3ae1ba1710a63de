#pragma once
// Shell: owns the post-meeting popup's window slot, which nothing fills until
// the after-meeting dialogs are built. The manager embeds one model.
#include <memory>

#include <hUI/window.h>

#include "hUIModule/IInitializable.h"

class CPostMeetingPopupModel : public IInitializable {
public:
    CPostMeetingPopupModel() = default;
    virtual ~CPostMeetingPopupModel() = default;
    CPostMeetingPopupModel(const CPostMeetingPopupModel&) = delete;
    CPostMeetingPopupModel& operator=(const CPostMeetingPopupModel&) = delete;

    // The manager fills the states; building the view reads nothing of its own.
    void initializeState() override {}
    void initializeStateHandler() override {}

    void HideDialog();
    // Releases the window.
    void CloseDialog();
    bool IsDialogVisible() const;

private:
    std::shared_ptr<hui::HUIWindow> window_;
};
