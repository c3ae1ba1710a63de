#pragma once
// Shared fixture of the popup tests: a fresh fake host, a light meeting
// window (policy 686 off) and helpers to find the dialog's window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <hUIModule/theme_mgr.h>
#include <hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog_interface.h>
#include <hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog_mgr.h>

namespace popup_tests {

constexpr hpref::hPolicyId kAlwaysDarkInMeetings = 686;

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.SeedBool(kAlwaysDarkInMeetings, false);
        SetMeetingDark(false);
    }

    static void SetMeetingDark(bool dark) {
        auto* theme = hui::ThemeMgr::GetInstance();
        theme->SetRequestedAppColorMode(dark ? hui::ThemeMgr::kDark : hui::ThemeMgr::kLight);
        theme->Update();
    }

    // The live windows other than the given parent.
    static std::vector<std::shared_ptr<hui::HUIWindow>> DialogWindows(const std::shared_ptr<hui::HUIWindow>& parent = nullptr) {
        std::vector<std::shared_ptr<hui::HUIWindow>> out;
        for (auto& w : hui::HUIWindow::LiveWindows())
            if (w != parent) out.push_back(w);
        return out;
    }
    static std::shared_ptr<hui::HUIWindow> OnlyDialogWindow(const std::shared_ptr<hui::HUIWindow>& parent = nullptr) {
        auto windows = DialogWindows(parent);
        return windows.size() == 1 ? windows[0] : nullptr;
    }

    // A parent window of 1000 x 800 at (100, 100).
    static std::shared_ptr<hui::HUIWindow> MakeParent() {
        hui::HUIWindow::WindowData data;
        data.width = 1000;
        data.height = 800;
        auto parent = hui::HUIWindow::Create(data);
        parent->SetPosition(100, 100);
        parent->Show();
        return parent;
    }

    fake_host::FakeHost host;
    PopupDialogMgr mgr;
};

}  // namespace popup_tests
