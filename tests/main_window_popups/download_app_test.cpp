/*
 * Drives the mobile-app dialog through its controller and checks where its links lead. A click
 * queues its navigation instead of making it; host.RunPending() then delivers it and the fake host
 * logs it as a web call. So each navigation test clicks first, changes the conditions where it
 * needs to (controller destroyed, host interface removed), runs the queue and then reads the log.
 * The remaining tests cover the window's life under repeated shows and closes, and the mapping of
 * image names.
 */
#include <gmock/gmock.h>

#include <hPTUIVelum/DownloadMobileApp/download_mobile_app_controller.h>
#include <hPTUIVelum/DownloadMobileApp/download_mobile_app_view.h>
#include <hUIModule/hUIModule/hui_help_links.h>

#include "popups_fixture.h"

namespace popups_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DownloadApp : public MainWindowPopups {
protected:
    IDownloadMobileAppController* Controller() { return DialogHub()->GetDownloadMobileAppController(); }
    // The last visible window, or null when none is shown; Node() passes that null on to In(),
    // which answers null as well.
    std::shared_ptr<hui::HUIWindow> Window() {
        auto shown = Shown();
        return shown.empty() ? nullptr : shown.back();
    }
    hui::Node* Node(const std::string& id) { return In(Window(), id); }
    const std::vector<std::string>& WebCalls() { return host.PTApp().WebCalls(); }
};

TEST_F(DownloadApp, ClicksNavigateLaterOnTheMainThread) {
    struct Case {
        const char* control;
        std::string call;
    };
    // The store buttons log 5 followed by the page's address, while the link in the description
    // logs 64 with no address.
    const Case cases[] = {
        {"downloadApp.appStore", std::string("nav 5 ") + appStorePageUrl},
        {"downloadApp.googlePlay", std::string("nav 5 ") + googlePlayPageUrl},
        {"downloadApp.description", "nav 64"},
    };
    Controller()->ShowDialog(nullptr);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetTitle(), Res("LN_HUI_Get_Mobile_App_Title_1057446"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        host.PTApp().ClearWebCalls();
        // Comparing with a std::string compares the text; two const char* would compare addresses.
        // The description is text with a link inside, so it needs ClickLink(0) where the buttons
        // take Click().
        ASSERT_TRUE(c.control == std::string("downloadApp.description") ? Node(c.control)->ClickLink(0)
                                                                         : Node(c.control)->Click());
        EXPECT_THAT(WebCalls(), IsEmpty());  // never inside the click
        host.RunPending();
        EXPECT_THAT(WebCalls(), ElementsAre(c.call));
    }
}

TEST_F(DownloadApp, ADestroyedControllerNavigatesNowhere) {
    // Built directly, not taken from the hub, so that reset() really destroys it while its
    // navigation is still queued. The queued task must therefore notice that its controller is
    // gone.
    auto controller = std::make_unique<CDownloadMobileAppController>();
    controller->ShowDialog(nullptr);
    ASSERT_TRUE(Node("downloadApp.appStore")->Click());
    std::shared_ptr<hui::HUIWindow> window = Window();
    controller.reset();
    host.RunPending();
    EXPECT_THAT(WebCalls(), IsEmpty());
    // Its window went with it.
    EXPECT_TRUE(window->IsClosed());
}

TEST_F(DownloadApp, WithoutTheHostsApiTheNavigationIsDropped) {
    Controller()->ShowDialog(nullptr);
    ASSERT_TRUE(Node("downloadApp.googlePlay")->Click());
    // Removed after the click but before the queue runs, so the interface has to be looked up at
    // delivery, not remembered from the click.
    host.PTApp().RemoveApiInterface();
    host.RunPending();
    EXPECT_THAT(WebCalls(), IsEmpty());
}

TEST_F(DownloadApp, WindowLifeAndTheHubsCloseAll) {
    IDownloadMobileAppController* c = Controller();
    EXPECT_EQ(c, Controller());
    c->CloseDialog();  // before any show
    EXPECT_FALSE(c->IsDialogVisible());
    EXPECT_EQ(c->GetNativeDialogHandle(), nullptr);

    c->ShowDialog(nullptr);
    std::shared_ptr<hui::HUIWindow> first = Window();
    // Showing again replaces the window: the first is closed and one remains, with the
    // controller's handle now that of the new window.
    c->ShowDialog(nullptr);
    EXPECT_TRUE(first->IsClosed());
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(c->IsDialogVisible());
    EXPECT_EQ(c->GetNativeDialogHandle(), Window()->GetNativeHandle());

    ASSERT_TRUE(Node("downloadApp.close")->Click());
    EXPECT_FALSE(c->IsDialogVisible());

    c->ShowDialog(nullptr);
    DialogHub()->CloseAllDialogs();
    EXPECT_FALSE(c->IsDialogVisible());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DownloadApp, ImageNames) {
    // A name without the _Velum prefix passes unchanged. With it, the prefix and the underscore
    // after Icon go and .svg is added unless already there, so both spellings give IconClose.svg.
    EXPECT_EQ(CDownloadMobileAppModel::GetImageName("icon_app_store.png"), "icon_app_store.png");
    EXPECT_EQ(CDownloadMobileAppModel::GetImageName("_VelumIcon_Close"), "IconClose.svg");
    EXPECT_EQ(CDownloadMobileAppModel::GetImageName("_VelumIcon_Close.svg"), "IconClose.svg");
}

}  // namespace
}  // namespace popups_test
