/*
 * Builds the card of the mobile-app download dialog as a header row above a column with the linked
 * description, the QR code and the two store badges. Build fills the model first, and the section
 * builders then pass its state fields to the controls. Clicks leave through the listener pointer,
 * which the view holds but does not own, so closing the dialog or opening a store is left to the
 * listener.
 */
#include "hPTUIVelum/DownloadMobileApp/download_mobile_app_view.h"

#include <hUI/tokens.h>

#include "hPTUIVelum/DownloadMobileApp/download_mobile_app_controller.h"
#include "hUIModule/hResString.h"

namespace {
// The card fixes only its width; no height is set, so a longer translated text has no fixed limit
// to fit into.
constexpr float kDownloadCardWidth = 432;   // points
constexpr float kQrCodeSize = 123;  // points
constexpr float kBadgeHeight = 28;  // points
constexpr float kBadgePadding = 2;  // points on every side
}  // namespace

void CDownloadMobileAppModel::Init() {
    title = hResString::LoadResString("LN_HUI_Get_Mobile_App_Title_1057446");
    description = hResString::LoadResString("LN_HUI_Get_Mobile_App_Desc_1057446");
    qrCodeImage = std::string("mobile_app_qr_code.png");
    appStoreImage = std::string("icon_app_store.png");
    googlePlayImage = std::string("icon_google_play.png");
}

// Static, so the header can turn an icon name into a file name without going through the model's
// state.
std::string CDownloadMobileAppModel::GetImageName(const std::string& name) { return hui::Image::IconFileName(name); }

hui::View DownloadMobileAppView::Build() {
    // Must come before the section builders: they read the model's fields, which are filled only
    // here.
    model_.Init();
    return hui::VerticalStack{BuildHeader(), BuildContent()}
        .borderRadius(12)
        .background(std::string(hui::fillDefault))
        .width(kDownloadCardWidth);
}

hui::View DownloadMobileAppView::BuildHeader() {
    // The click handler captures this local pointer instead of the view, so it does not depend on
    // the view object's address. The listener itself must still be alive when the click comes.
    IDownloadMobileAppButtonListener* l = listener_;
    return hui::HorizontalStack{
        hui::Text(model_.title).typography(hui::Text::pageTitle).color(std::string(hui::textStrongerNeutral)).id("downloadApp.title"),
        hui::IconButton(CDownloadMobileAppModel::GetImageName("_VelumIcon_Close"))
            .buttonSize(hui::IconButton::pageIconSize)
            .style(hui::IconButton::pageIcon)
            .accessibilityName(hResString::LoadResString("Close"))
            .id("downloadApp.close")
            .onClick([l] {
                if (l) l->OnCloseClick();
            }),
    }
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .padding(24, 24, 24, 16);
}

hui::View DownloadMobileAppView::BuildContent() {
    IDownloadMobileAppButtonListener* l = listener_;
    return hui::VerticalStack{
        hui::View(hui::VerticalStack{
            hui::Link(model_.description)
                .color(std::string(hui::textStrongerNeutral))
                .typography(hui::Text::itemTitle)
                .percentWidth(1.f)
                .padding(0)
                .id("downloadApp.description")
                .onLinkClicked([l](hui::Link::DestType, const std::string&) {
                    // Both the link type and the target text are ignored: a click on any link in
                    // the description leads to the same listener call.
                    if (l) l->OnHalvoGoClick();
                }),
            hui::Image(model_.qrCodeImage).size(kQrCodeSize, kQrCodeSize).padding(0, 17, 0, 17).id("downloadApp.qrCode"),
            BuildAppStoreButtons(),
        }
            .spacing(16)
            .alignItems(Layout::Alignment::centred)
            .percentWidth(1.f)),
    }
        .percentWidth(1.f)
        .padding(24, 0, 24, 24);
}

hui::View DownloadMobileAppView::BuildAppStoreButtons() {
    IDownloadMobileAppButtonListener* l = listener_;
    // Shared by both badges so they differ only in image, width, name, id and action. The outer
    // box adds the padding on both sides: an image 82 points wide and 28 high gets a box of 86 by
    // 32. A changed padding must reach both the image and this sum.
    auto badge = [](const hui::State<std::string>& image, float imageWidth, const char* name, const char* id,
                    std::function<void()> click) {
        return hui::HorizontalStack{hui::Image(image).size(imageWidth, kBadgeHeight).padding(kBadgePadding)}
            .size(imageWidth + 2 * kBadgePadding, kBadgeHeight + 2 * kBadgePadding)
            .accessibilityFocusable(true)
            .accessibilityCustomRole(hui::customRoleLink)
            .accessibilityName(std::string(name))
            .id(id)
            .onClick(std::move(click));
    };
    return hui::HorizontalStack{
        badge(model_.appStoreImage, 82, "Download on the app store", "downloadApp.appStore",
              [l] {
                  if (l) l->OnAppStoreButtonClick();
              }),
        badge(model_.googlePlayImage, 95, "Get it on Google Play", "downloadApp.googlePlay",
              [l] {
                  if (l) l->OnGoogleButtonClick();
              }),
    }
        .spacing(30)
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::centred)
        .percentWidth(1.f);
}
