#pragma once
// Shell: opens no mobile-app dialog until that dialog is built; hiding,
// closing and the visibility query act on a window it does not open yet. The
// dialog hub creates the controller on first demand; the host reaches it as
// IDownloadMobileAppController.
#include <memory>

#include <HalvoTask/halvo_task.h>
#include <hUI/window.h>

class IDownloadMobileAppController {
public:
    virtual ~IDownloadMobileAppController() = default;
    virtual void HideDialog() = 0;
    // Hides, then closes the window; the window stays referenced.
    virtual void CloseDialog() = 0;
    virtual bool IsDialogVisible() = 0;
};

class CDownloadMobileAppController : public IDownloadMobileAppController,
                                     public ISafeBaseUniKeyHelper<CDownloadMobileAppController> {
public:
    CDownloadMobileAppController() = default;
    ~CDownloadMobileAppController() override = default;

    void HideDialog() override;
    void CloseDialog() override;
    bool IsDialogVisible() override;

private:
    std::shared_ptr<hui::HUIWindow> window_;
};
