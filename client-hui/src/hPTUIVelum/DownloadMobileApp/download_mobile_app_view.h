#pragma once
// The mobile-app download dialog's card and its texts.
#include <string>

#include <hUI/controls.h>
#include <hUI/state.h>

class IDownloadMobileAppButtonListener;

class CDownloadMobileAppModel {
public:
    virtual ~CDownloadMobileAppModel() = default;
    void Init();
    // A design-system icon name as its file name; other names unchanged.
    static std::string GetImageName(const std::string& name);

    hui::State<std::string> title;
    hui::State<std::string> description;
    hui::State<std::string> qrCodeImage;
    hui::State<std::string> appStoreImage;
    hui::State<std::string> googlePlayImage;
};

class DownloadMobileAppView : public hui::CustomView<DownloadMobileAppView> {
public:
    // The listener (the controller) owns the window that shows the view.
    explicit DownloadMobileAppView(IDownloadMobileAppButtonListener* listener) : listener_(listener) {}
    hui::View Build() override;

private:
    hui::View BuildHeader();
    hui::View BuildContent();
    hui::View BuildAppStoreButtons();

    CDownloadMobileAppModel model_;
    IDownloadMobileAppButtonListener* listener_ = nullptr;
};
