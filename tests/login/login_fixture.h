#pragma once
// The signed-out main window on the fake host: the main-window hub, its login
// manager with the host's sink, and the introduction card mounted as the host
// places it.
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <fake_host/login_sink.h>
#include <fake_host/pt_app_fakes.h>
#include <hUI/hui.h>

#include <hPTUIVelum/Login/hui_login_mgr.h>
#include <hPTUIVelum/Login/hui_login_tabs_introduction_view.h>
#include <hPTUIVelum/PTMgrHub/pt_mgr_hub.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hResString.h>

#include <memory>
#include <string>

namespace login_test {

inline std::string Res(const std::string& key) { return hResString::LoadResString(key); }

class SignedOut : public ::testing::Test {
protected:
    SignedOut() {
        host.StartLibrary();
        Login()->SetSink(&sink);
    }
    ~SignedOut() override {
        tree.reset();
        host.StopLibrary();
    }

    static IHUILoginMgr* Login() { return HUIClientMgr::getInstance()->GetPTMgrHub()->GetLoginMgr(); }
    static CLoginTabsIntroductionMgr* Tabs() {
        return dynamic_cast<CLoginTabsIntroductionMgr*>(Login()->GetLoginTabsIntroductionMgr());
    }
    void MountCard() { tree = hui::Mount(HUILoginTabsIntroductionView(Tabs())); }
    hui::Node* Node(const std::string& id) { return tree ? tree->FindById(id) : nullptr; }
    fake_host::FakePTDownloader& Downloader() { return host.PTApp().Downloader(); }

    fake_host::FakeHost host;
    fake_host::FakeLoginSink sink;
    std::unique_ptr<hui::MountedTree> tree;
};

}  // namespace login_test
