/*
 * Runs the library on a fake host for the length of one test and gives the popup tests shared
 * lookups for dialogs, windows, nodes and recorded environment calls. The derived fixtures add
 * their own controller or model on top.
 */
#pragma once
// The main application started on the fake host, with the main-window hub,
// as the host shows its small main-window dialogs.
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <hUI/hui.h>
#include <vekbase/run_loop.h>

#include <hPTUIVelum/PTMgrHub/pt_mgr_hub.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hResString.h>

#include <memory>
#include <string>
#include <vector>

namespace popups_test {

inline std::string Res(const char* key) { return hResString::LoadResString(key); }

class MainWindowPopups : public ::testing::Test {
protected:
    // Runs before the members of a derived fixture are built, and the destructor runs after they
    // are gone, so their models and windows live entirely while the library is started.
    MainWindowPopups() { host.StartLibrary(); }
    ~MainWindowPopups() override { host.StopLibrary(); }

    static IPTDialogHub* DialogHub() {
        IPTMgrHub* hub = HUIClientMgr::getInstance()->GetPTMgrHub();
        return hub ? hub->GetPTDialogHub() : nullptr;
    }
    static std::vector<std::shared_ptr<hui::HUIWindow>> Shown() {
        std::vector<std::shared_ptr<hui::HUIWindow>> out;
        for (auto& w : hui::HUIWindow::LiveWindows())
            if (w->IsVisible()) out.push_back(w);
        return out;
    }
    // Null for a missing window, missing content or an unknown id, so tests can use it to check
    // absence.
    static hui::Node* In(const std::shared_ptr<hui::HUIWindow>& w, const std::string& id) {
        return w && w->Content() ? w->Content()->FindById(id) : nullptr;
    }
    // Keeps the first argument of each call, or an empty string for a call without arguments, so
    // the count still matches.
    static std::vector<std::string> EnvCalls(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& call : hui::Environment::Instance().CallsNamed(name))
            out.push_back(call.args.empty() ? std::string() : call.args.front());
        return out;
    }

    fake_host::FakeHost host;
};

}  // namespace popups_test
