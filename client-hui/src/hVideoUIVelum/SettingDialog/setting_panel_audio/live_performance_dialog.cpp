/*
 * Decides whether live-performance audio may be switched on and explains a refusal in a small
 * window. A request enters at LivePerformanceConfirm, which either confirms at once or shows the
 * window; a button or the close control then sets the dismissed state, whose update function in
 * the view helper calls OnLivePerformanceConfirmed. Outcomes end in ApplyResult, which writes the
 * control, the audio model and the shown flag together. The window reports back while it is
 * closing, so closing_ and the window id check guard against re-entry and stale reports.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/live_performance_dialog.h"

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>
#include <vekbase/logging.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_help_links.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_controller.h"

namespace {
constexpr const char kWindowTitle[] = "Halvo Suite";
constexpr unsigned int kMinCores = 3;
constexpr int kEventMeetingRefused = 72;
}  // namespace

hui::View LivePerformanceDialogModel::DisabledView::Build() {
    const char* title = reason_ == kReasonDevice ? "LN_HUIST_Device_Not_Support_Live_Performance_986294"
                                                 : "LN_HUIST_Meeting_Not_Support_Live_Performance_986294";
    // Both click handlers hold their own copy of the binding, so they do not refer to this view
    // object after Build returns.
    hui::Bind<bool> close = closeRequest_;
    auto learnMore = [close]() mutable {
        hui::Environment::Func open = hui::Environment::Instance().GetFunc(hui::Environment::openUrl);
        if (open) open(kLivePerformanceAudioHelpUrl);
        close.Write(true);
    };
    auto gotIt = [close]() mutable { close.Write(true); };
    hui::View column =
        hui::VerticalStack{
            hui::Text(hResString::LoadResString(title))
                .typography(hui::Text::display3)
                .wrapMode(hui::Text::wrap)
                .color(hui::textStrongerNeutral)
                .accessibilityFocusable(true)
                .width(400.f),
            hui::Spacer().height(16.f),
            hui::Text(hResString::LoadResString("LN_HUIST_Setting_Not_Support_Live_Performance_Describe_986294"))
                .typography(hui::Text::body)
                .wrapMode(hui::Text::wrap)
                .color(hui::textStrongerNeutral)
                .accessibilityFocusable(true)
                .width(400.f),
            hui::Spacer().height(24.f),
            hui::HorizontalStack{
                hui::BasicButton(hResString::LoadResString("LN_Learn_More_753655"))
                    .style(hui::BasicButton::secondary)
                    .buttonSize(hui::BasicButton::inlineButton)
                    .onClick(learnMore),
                hui::BasicButton(hResString::LoadResString("LN_Got_It_894327"))
                    .style(hui::BasicButton::primary)
                    .buttonSize(hui::BasicButton::inlineButton)
                    .margin(Layout::EdgeInsets{0, 0, 1, 0})
                    .onClick(gotIt),
            }
                .spacing(8.f)
                .alignment(Layout::Alignment::trailing),
        }
            .padding(24.f)
            .width(448.f);
    return hui::VerticalStack{column}
        .width(448.f)
        .background(hui::fillDefault)
        .borderRadius(8.f)
        .border(hui::borderSubtleNeutral);
}

LivePerformanceDialogModel::LivePerformanceDialogModel() {
    // The destructor closes a window and drops its content: the window and
    // mounted-tree registries are built first, so they outlive this model.
    (void)hui::HUIWindow::LiveWindows();
    (void)hui::MountedTree::LiveTrees();
}

LivePerformanceDialogModel::~LivePerformanceDialogModel() {
    if (!window_) return;
    // Moving the pointer out first makes window_ null, so a late report finds no window to handle.
    // The sink is removed before closing because it points at this half-destroyed object. A close
    // that is already under way is not started again.
    std::shared_ptr<hui::HUIWindow> window = std::move(window_);
    window->SetEventSink(nullptr);
    if (!closing_) {
        closing_ = true;
        window->Hide();
        window->Close();
    }
}

bool LivePerformanceDialogModel::IsAudioSupport() {
    if (CAudioPanelDataModel::GetInstance()->IsInMeeting() == 0) return true;
    IAudioSettingAPI* audio = GetActiveAudioSettingAPI();
    if (!audio) return true;
    int reserved = 0;
    return audio->IsLivePerformanceAudioSupported(reserved) != 0;
}

bool LivePerformanceDialogModel::IsDeviceSupport() {
    SettingStatisticsModel* stats = SettingStatisticsController::EnsureInstance()->GetModel();
    if (!stats) return true;
    // Fails open: without figures the user may try the option.
    return !(stats->Update() && stats->GetCpuCoreCount() < kMinCores);
}

void LivePerformanceDialogModel::LivePerformanceConfirm(bool on) {
    (void)CAudioPanelViewHelper::GetInstance();
    if (!on) {
        OnLivePerformanceConfirmed(false);
        return;
    }
    const bool audioOk = IsAudioSupport();
    const bool deviceOk = IsDeviceSupport();
    HUI_LOG(2) << "LivePerformanceConfirm" << " isAudioSupport:" << (audioOk ? 1 : 0)
               << " isDeviceSupport:" << (deviceOk ? 1 : 0) << " ";
    // Clears an earlier dismissal. With a stale true, OnWndCloseRequested would skip its write and
    // the close control would do nothing. The helper's update function ignores false, so this
    // write closes no window.
    dismissed.Set(false);
    ForgetClosedWindow();
    if (audioOk && deviceOk) {
        OnLivePerformanceConfirmed(true);
        return;
    }
    // A window that is still open is shown and centred again instead of being created twice.
    if (!window_) {
        hui::HUIWindow::WindowData data;
        data.styleFlags = kWindowStyle;
        window_ = hui::HUIWindow::Create(data);
        if (!window_) {
            livePerformanceOn.Set(false);
            return;
        }
        // The device reason wins when both checks fail, because deviceOk alone picks the title.
        window_->SetContent(DisabledView(dismissed, deviceOk ? kReasonMeeting : kReasonDevice));
        window_->SetTitle(kWindowTitle);
        window_->SetEventSink(this);
    }
    // Raised before the window appears, so that a destruction report from then on is recognised as
    // a request without an outcome.
    dialogShown.Set(true);
    window_->Show();
    window_->Center(0);
}

void LivePerformanceDialogModel::OnLivePerformanceConfirmed(bool confirmed) {
    CloseWindow();
    // Asked again because the meeting may have changed since the request. If the window reports
    // its destruction inside CloseWindow, OnWndHandleDestroyed applies off first, and the
    // ApplyResult below still has the last word.
    const bool supported = IsAudioSupport();
    HUI_LOG(2) << "OnLivePerformanceConfirmed" << " confirmed:" << (confirmed ? 1 : 0)
               << " isAudioSupport:" << (supported ? 1 : 0) << " ";
    // The refusal event is for a confirmed request that the meeting turns down; a dismissal stays
    // silent.
    if (confirmed && !supported) HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventMeetingRefused));
    ApplyResult(confirmed, supported);
}

void LivePerformanceDialogModel::ApplyResult(bool confirmed, bool supported) {
    const bool on = confirmed && supported;
    // The control is set quietly so that applying the result does not start another confirmation.
    // The model's value is set with notification, since that is how a change reaches the host.
    livePerformanceOn.SetWithoutNotify(on);
    CAudioPanelDataModel::GetInstance()->livePerformance.value.Set(on);
    dialogShown.Set(false);
}

// A window closed without telling its sink (the whole registry closed) is no
// window any more.
void LivePerformanceDialogModel::ForgetClosedWindow() {
    if (window_ && window_->IsClosed()) {
        window_.reset();
        closing_ = false;
    }
}

void LivePerformanceDialogModel::CloseWindow() {
    ForgetClosedWindow();
    // A close in progress can lead back here through the sink; the flag stops a second Hide and
    // Close.
    if (closing_ || !window_) return;
    closing_ = true;
    // Kept: the window reports its destruction while it closes.
    std::shared_ptr<hui::HUIWindow> window = window_;
    window->Hide();
    window->Close();
}

void LivePerformanceDialogModel::OnWndHandleDestroyed(unsigned long windowId) {
    if (!window_ || window_->GetNativeId() != windowId) return;
    closing_ = false;
    window_->SetEventSink(nullptr);
    window_.reset();
    // The flag is still up when the window vanished before an outcome was applied, so the request
    // ends as off.
    if (dialogShown.Get()) ApplyResult(false, IsAudioSupport());
}

bool LivePerformanceDialogModel::OnWndCloseRequested(unsigned long windowId) {
    if (!window_ || window_->GetNativeId() != windowId) return true;
    // The write runs the helper's update function, which may close the window and clear window_
    // before this line returns, so window_ must not be used after it.
    if (!dismissed.Get()) dismissed.Set(true);
    // The dismissal closed the window already, or will.
    return false;
}
