#pragma once
// The mobile-app download dialog: a QR code and two store badges. The dialog
// hub creates the controller on first demand; the host reaches it as
// IDownloadMobileAppController and shows the dialog over its main window.
// Store clicks become browser navigations of the host, posted to the main
// thread under the controller's key, so a destroyed controller makes none.
#include <memory>

#include <HalvoTask/halvo_task.h>
#include <hUI/window.h>
#include <host/pt_app.h>
#include <vekbase/vek_string.h>

class IDownloadMobileAppController {
public:
    virtual ~IDownloadMobileAppController() = default;
    virtual void ShowDialog(void* parent) = 0;
    virtual void HideDialog() = 0;
    // Hides, then closes the window; the window stays referenced.
    virtual void CloseDialog() = 0;
    virtual bool IsDialogVisible() = 0;
    virtual void* GetNativeDialogHandle() = 0;
};

// What the dialog's view reports.
class IDownloadMobileAppButtonListener {
public:
    virtual ~IDownloadMobileAppButtonListener() = default;
    virtual void OnCloseClick() = 0;
    virtual void OnHalvoGoClick() = 0;
    virtual void OnAppStoreButtonClick() = 0;
    virtual void OnGoogleButtonClick() = 0;
};

class CDownloadMobileAppController : public IDownloadMobileAppController,
                                     public IDownloadMobileAppButtonListener,
                                     public ISafeBaseUniKeyHelper<CDownloadMobileAppController> {
public:
    CDownloadMobileAppController() = default;
    // Hides and closes its window: the window's view points at the controller.
    ~CDownloadMobileAppController() override;
    CDownloadMobileAppController(const CDownloadMobileAppController&) = delete;
    CDownloadMobileAppController& operator=(const CDownloadMobileAppController&) = delete;

    void ShowDialog(void* parent) override;
    void HideDialog() override;
    void CloseDialog() override;
    bool IsDialogVisible() override;
    void* GetNativeDialogHandle() override;

    void OnCloseClick() override;
    void OnHalvoGoClick() override;
    void OnAppStoreButtonClick() override;
    void OnGoogleButtonClick() override;

    // Posts the host's browser navigation to the main thread; nothing without
    // a task manager, and nothing when the task runs without the host's API.
    void AsyncNavWebWithDefaultBrowser(PT_NAVWEB_TYPE type, const Vek::CStringT<char>& url);

private:
    std::shared_ptr<hui::HUIWindow> window_;
};
