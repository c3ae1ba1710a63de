/*
 * Places a disclaimer window by asking the conference for a placement, computing and clamping a
 * corner, then showing the window and posting the key-window step. A null link in the API chain
 * falls back to plain centring, just as an invalid placement does.
 */
#include "hVideoUIVelum/Disclaimer/disclaimer_window.h"

#include <hUI/environment.h>
#include <host/uui_disclaimer.h>

#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace DisclaimerUtil {

namespace uui = ns_hv_conf_universal_ui;

void ShowAndActivateWindow(const std::shared_ptr<hui::HUIWindow>& window) {
    if (!window) return;
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IDisclaimerUniversalUiApi* disclaimer = root ? root->GetDisclaimerApi() : nullptr;
    uui::IUuiCustomDisclaimerApi* custom = disclaimer ? disclaimer->GetCustomDisclaimerApi() : nullptr;
    uui::IUuiConsolidatedDisclaimerApi* consolidated = custom ? custom->GetConsolidatedDisclaimerApi() : nullptr;
    uui::UuiDisclaimerWindowPlacement p;
    if (consolidated) consolidated->GetWindowPlacement(p);
    if (!consolidated || p.valid == 0) {
        window->Center(hui::kCenterOnParentOrVisibleArea);
    } else {
        const int convention = p.mode == 0 ? hui::kTopDown : hui::kBottomUp;
        const hui::Rect frame = window->GetFrameIn(convention);
        const double w = frame.Width();
        const double h = frame.Height();
        double x = (static_cast<double>(p.meetingLeft) + p.meetingRight) / 2 - w / 2;
        double y = (static_cast<double>(p.meetingTop) + p.meetingBottom) / 2 - h / 2;
        if (p.screenLeft < p.screenRight && p.screenTop < p.screenBottom) {
            // The right and bottom limits come first so that left and top win when the window is
            // too large: width 600 on a screen from 0 to 500 gives x = -100, then 0.
            if (x + w > p.screenRight) x = p.screenRight - w;
            if (x < p.screenLeft) x = p.screenLeft;
            if (y + h > p.screenBottom) y = p.screenBottom - h;
            if (y < p.screenTop) y = p.screenTop;
        }
        window->SetBottomLeft(static_cast<float>(x), static_cast<float>(y + h), convention);
    }
    window->Show();
    // The weak pointer lets the window be released before the task runs; one hidden meanwhile is
    // not made key.
    std::weak_ptr<hui::HUIWindow> weak = window;
    hui::Environment::Instance().PostTask([weak] {
        if (auto w = weak.lock(); w && w->IsVisible()) w->MakeKey();
    });
}

}  // namespace DisclaimerUtil
