/*
 * Gives the alert tests a fixture that starts a hub on a fake host and shuts it down after each
 * test. A test fetches a sink from the fake host's sink lists, raises an alert through it, then
 * finds the window among the live ones and presses its buttons by node id. Clicks may post their
 * work to the main run loop, so tests call RunDue to let it happen and can check the state on both
 * sides of that call.
 */
#pragma once
// The meeting window's hub started on the fake host, with the alert manager's
// sinks reached the way the host reaches them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/hui.h>
#include <hUIModule/hResString.h>
#include <hUIModule/hui_video_mgr_hub.h>
#include <hUIModule/theme_mgr.h>
#include <hVideoUIVelum/AlertDialog/alert_dialog_mgr.h>
#include <hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog.h>
#include <vekbase/logging.h>
#include <vekbase/run_loop.h>

namespace alerts_test {

namespace uui = ns_hv_conf_universal_ui;

inline std::string Res(const char* key) { return hResString::LoadResString(key); }

class AlertWorld : public ::testing::Test {
protected:
    AlertWorld() {
        logging::SetMinLogLevel(logging::LOG_INFO);
        hub = std::make_unique<HuiVideoMgrHub>();
        hub->Init();
    }
    ~AlertWorld() override {
        // A test that shuts the hub down itself also resets the pointer, which keeps Uninit from
        // running a second time here.
        if (hub) hub->Uninit();
    }

    IAlertDialogMgr* Mgr() { return hub->GetAlertDialogMgr(); }
    uui::IUuiAutoEndMeetingAlertSink* AutoEndSink() {
        auto* leave = uui.LeaveSession().FirstSink();
        return leave ? leave->GetAutoEndMeetingAlertSink() : nullptr;
    }
    // The user-action dialog sink the host got from the alert manager's sink.
    uui::IUuiConfUserActionDialogSink* UserActionSink() {
        // A registered sink may have no dialog sink to give, so the search goes on to the first
        // that has one.
        for (auto* sink : uui.ConfUserAction().SinkList().Sinks())
            if (auto* dialog = sink->GetConfUserActionDialogSink()) return dialog;
        return nullptr;
    }
    uui::IUuiJoinWithoutArchiveDialogSink* JoinSink() {
        auto* archive = uui.Archive().FirstSink();
        return archive ? archive->GetJoinWithoutArchiveDialogSink() : nullptr;
    }

    static void RunDue() { Vek::RunLoop::Main().RunDue(); }

    static std::vector<std::shared_ptr<hui::HUIWindow>> Shown() {
        std::vector<std::shared_ptr<hui::HUIWindow>> out;
        for (auto& w : hui::HUIWindow::LiveWindows())
            if (w->IsVisible()) out.push_back(w);
        return out;
    }
    static std::shared_ptr<hui::HUIWindow> OnlyShown() {
        auto shown = Shown();
        // Null for no window and also for two or more, so a non-null result proves that exactly
        // one is visible.
        return shown.size() == 1 ? shown[0] : nullptr;
    }
    static hui::Node* In(const std::shared_ptr<hui::HUIWindow>& w, const std::string& id) {
        if (!w || !w->Content()) return nullptr;
        hui::Node* n = w->Content()->FindById(id);
        return n ? n : w->Content()->FindByTestId(id);
    }
    static bool Press(const std::shared_ptr<hui::HUIWindow>& w, const std::string& id) {
        hui::Node* n = In(w, id);
        return n && n->Click();
    }

    // The order matters: uui refers into host, and hub, declared last, is destroyed first while
    // the fake host still exists.
    fake_host::FakeHost host;
    fake_host::FakeUniversalUi& uui = host.UniversalUi();
    std::unique_ptr<HuiVideoMgrHub> hub;
};

}  // namespace alerts_test
