#pragma once
// The post-meeting popup's model: it owns the popup's window. The manager
// embeds one model and fills it.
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
