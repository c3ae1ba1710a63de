/*
 * Drives the popup that shows the meeting's security details: it copies records from the
 * meeting-info interface into the states its view displays, and reports the window's life to the
 * host's sink. Show registers for change notices and opens the window, or, for a different parent,
 * closes the old one first and leaves the reopening to OnWndHandleDestroyed. Positions that arrive
 * in between are parked and applied to the new window. Window events are matched by native id, and
 * the flags closed_, hiding_ and shownFlag keep the manager's own hiding from being taken for the
 * user leaving the popup.
 */
#include "hVideoUIVelum/meeting_component/encryption/meeting_encryption_manager.h"

#include <cmath>

#include <vekbase/logging.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_int_range.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/hui_video_mgr_hub.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/meeting_component/encryption/meeting_encryption_views.h"

namespace uui = ns_hv_conf_universal_ui;

// Walks from the root through the meeting control to the info interface and gives null as soon as
// one step is missing. The methods here fetch it again at each use instead of keeping the pointer.
uui::IMeetingInfoUniversalUiApi* GetMeetingInfoUniversalUiApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IMeetingControlUniversalUiApi* control = root ? root->GetMeetingControlApi() : nullptr;
    return control ? control->GetMeetingInfoUniversalUiApi() : nullptr;
}

uui::IMeetingInfoDataApi* GetMeetingInfoDataApi() {
    uui::IMeetingInfoUniversalUiApi* api = GetMeetingInfoUniversalUiApi();
    return api ? api->GetMeetingInfoDataApi() : nullptr;
}

// Null when there is no hub, and also when the hub's encryption manager is of another class, so
// callers must test the result.
MeetingEncryptionManager* GetMeetingEncryptionManager() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    return hub ? dynamic_cast<MeetingEncryptionManager*>(hub->GetEncryptionMgr()) : nullptr;
}

// The order keeps events away from an object that is going: the pending reopen and the host's sink
// are cleared first, then the window loses its event sink before it is hidden and closed.
// Otherwise the hide would come back into OnWndShownChanged.
MeetingEncryptionManager::~MeetingEncryptionManager() {
    UninitManager();
    reopenPending_ = false;
    pendingSet_ = false;
    sink_ = nullptr;
    if (window_) {
        auto window = window_;
        window->SetEventSink(nullptr);
        window->Hide();
        window->Detach();
        window->Close();
    }
    window_.reset();
    content_.reset();
    // The update functions capture this. The dark-mode binding follows a state of the theme
    // manager, which can change after this manager is gone, so the functions must be taken off.
    reportVisible.SetUpdate(nullptr);
    securityOptionVisible.SetUpdate(nullptr);
    verifyVisible.SetUpdate(nullptr);
    learnMoreVisible.SetUpdate(nullptr);
    meetingDarkMode.SetUpdate(nullptr);
}

// Show calls this each time, so Initialize runs on each opening while the sink is added once. If
// the interface is missing the flag stays false and the next Show tries again.
void MeetingEncryptionManager::InitManager() {
    Initialize();
    if (sinkRegistered_) return;
    if (uui::IMeetingInfoUniversalUiApi* api = GetMeetingInfoUniversalUiApi()) {
        api->AddSink(static_cast<uui::IMeetingInfoUniversalUiSink*>(this));
        sinkRegistered_ = true;
    }
}

// The flag falls only after a real RemoveSink, so a call made while the interface is missing can
// be repeated later, at the latest by the destructor.
void MeetingEncryptionManager::UninitManager() {
    if (!sinkRegistered_) return;
    if (uui::IMeetingInfoUniversalUiApi* api = GetMeetingInfoUniversalUiApi()) {
        api->RemoveSink(static_cast<uui::IMeetingInfoUniversalUiSink*>(this));
        sinkRegistered_ = false;
    }
}

// The records are read first because the page depends on them. Mode 1 opens page 1 only if the
// encryption section and the verify entry are both visible, and mode 2 needs both the count and
// the list; otherwise page 0 opens, so the popup does not start on an empty page.
void MeetingEncryptionManager::initializeState() {
    RefreshEncryptionInfo();
    int page = 0;
    if (mode_ == 1 && encryptionSectionVisible.Get() && verifyVisible.Get()) page = 1;
    if (mode_ == 2 && unencryptedCountVisible.Get() && unencryptedListAvailable.Get()) page = 2;
    SetPage(page);
    // These two are derived values, set here from what was just read; the functions installed by
    // initializeStateHandler keep them right when one of their sources changes later.
    actionsDividerVisible = securityOptionVisible.Get() || reportVisible.Get();
    verifyRowVisible = learnMoreVisible.Get() || verifyVisible.Get();
    // Bound once: binding the same theme state again would drop the update
    // function installed on the first binding.
    if (!meetingDarkMode.IsState()) meetingDarkMode = hui::ThemeMgr::GetInstance()->GetMeetingDarkMode();
}

// Each function combines the new value it is handed with the current value of the other source.
// The divider, for example, stays while either the report or the security option is visible.
void MeetingEncryptionManager::initializeStateHandler() {
    if (meetingDarkMode.IsState())
        meetingDarkMode.SetUpdate([this](const bool& dark) {
            if (window_) window_->SetDarkMode(dark);
        });
    reportVisible.SetUpdate([this](const bool& v) { actionsDividerVisible = v || securityOptionVisible.Get(); });
    securityOptionVisible.SetUpdate([this](const bool& v) { actionsDividerVisible = v || reportVisible.Get(); });
    verifyVisible.SetUpdate([this](const bool& v) { verifyRowVisible = v || learnMoreVisible.Get(); });
    learnMoreVisible.SetUpdate([this](const bool& v) { verifyRowVisible = v || verifyVisible.Get(); });
}

// Anything but 1 or 2 becomes page 0, for instance 7 or -1.
void MeetingEncryptionManager::SetPage(int page) { currentPage = (page == 1 || page == 2) ? page : 0; }

// Without the data interface the states keep their former values. The conference instance is
// fetched once, so the records that depend on it all describe the same one.
void MeetingEncryptionManager::RefreshEncryptionInfo() {
    uui::IMeetingInfoDataApi* data = GetMeetingInfoDataApi();
    if (!data) return;
    const uui::ConfInstParam inst = GetActiveConfInstParam();
    UpdateEncryptionStatus(data->GetEncryptionStatus(inst));
    UpdateAuthenticationInfo(data->GetAuthenticationFlags());
    UpdateDataCenterInfo(data->GetDataCenterInfo());
    UpdateUnencryptedExceptions(data->GetUnencryptedExceptions(inst));
    UpdateSecurityCode(data->GetSecurityCode(inst));
    UpdateSecurityActions(data->GetSecurityActionFlags(inst));
    UpdateDeepfakeInfo(data->GetDeepfakeDetectionInfo(inst));
}

// A smaller read than RefreshEncryptionInfo: the unencrypted exceptions and the security code are
// left out.
void MeetingEncryptionManager::ReadPage0Items() {
    uui::IMeetingInfoDataApi* data = GetMeetingInfoDataApi();
    if (!data) return;
    const uui::ConfInstParam inst = GetActiveConfInstParam();
    UpdateEncryptionStatus(data->GetEncryptionStatus(inst));
    UpdateAuthenticationInfo(data->GetAuthenticationFlags());
    UpdateDataCenterInfo(data->GetDataCenterInfo());
    UpdateSecurityActions(data->GetSecurityActionFlags(inst));
    UpdateDeepfakeInfo(data->GetDeepfakeDetectionInfo(inst));
}

void MeetingEncryptionManager::Show(std::uint64_t parentNativeWindow) {
    InitManager();
    // Compared before parent_ is overwritten, as the old value is gone afterwards. ShowWindow
    // later creates the window with the new one.
    const bool newParent = parentNativeWindow != parent_;
    parent_ = parentNativeWindow;
    if (content_ && window_ && newParent) {
        // Rebuilt for the new parent once the toolkit reports the old window gone.
        reopenPending_ = true;
        Close();
        return;
    }
    ShowWindow();
}

// Reuses the existing window and content if there are any. If creation fails, the content is kept
// for the next attempt and the sink hears nothing.
void MeetingEncryptionManager::ShowWindow() {
    if (!content_) content_ = std::make_shared<MeetingEncryptionInnerView>(currentPage);
    if (content_ && !window_) {
        hui::HUIWindow::WindowData data;
        data.styleFlags = 0x10000;
        data.parentNativeWindow = reinterpret_cast<void*>(static_cast<std::uintptr_t>(parent_));
        if (auto window = hui::HUIWindow::Create(data)) {
            window->SetContent(hui::View(*content_));
            // Stored before the event sink is set, so that the first events already pass the id
            // checks, which compare against window_.
            window_ = window;
            window->SetTitle(hResString::LoadResString("LN_Meeting_Security_841796"));
            window->SetEventSink(this);
        }
    }
    if (!window_) return;
    // The local copy keeps the window alive through the calls below, even if an event raised by
    // one of them resets window_.
    auto window = window_;
    window->SetDarkMode(meetingDarkMode.Get());
    // Not shown until the toolkit says so; a window already on screen gets no
    // new report, so it keeps what it had.
    if (!window->IsVisible()) shownFlag = false;
    window->Show();
    // A value of -1 in either coordinate means that no position was given, and the window then
    // stays where the toolkit put it.
    if (positionX_ != -1 && positionY_ != -1) UpdatePosition(positionX_, positionY_, positionUnit_, positionExtra_);
    if (sink_) sink_->OnWindowShown();
}

// The window is kept for the next Show, but the page goes back to 0 even when there is no window.
// While hiding_ is set, OnWndShownChanged passes the event on without turning it into a Close.
void MeetingEncryptionManager::Hide() {
    SetPage(0);
    if (!window_) return;
    auto window = window_;
    hiding_ = true;
    window->Hide();
    hiding_ = false;
    if (sink_) sink_->OnWindowHidden();
}

// closed_ stays set until OnWndHandleDestroyed clears it, so repeated calls in between do nothing.
// The local copy is needed because that event resets window_ and may arrive while the window is
// still closing.
void MeetingEncryptionManager::Close() {
    if (!window_ || closed_) return;
    auto window = window_;
    closed_ = true;  // first, so the hide's own shown-state event cannot close again
    hiding_ = true;
    window->Hide();
    hiding_ = false;
    if (sink_) sink_->OnWindowHidden();
    window->Close();
}

std::uintptr_t MeetingEncryptionManager::GetNativeWindowHandle() {
    return window_ ? reinterpret_cast<std::uintptr_t>(window_->GetNativeHandle()) : 0;
}

EncryptionWindowFrame MeetingEncryptionManager::GetWindowFrame() {
    if (!window_) return {};
    const hui::Rect f = window_->GetFrame(false);
    return EncryptionWindowFrame{f.left, f.top, f.right, f.bottom};
}

// A visible popup switches at once. For a hidden one the page is kept as the mode, which
// initializeState checks against the available records before it picks a page.
void MeetingEncryptionManager::ShowPage(int page) {
    if (IsWindowVisible()) {
        SetPage(page);
    } else {
        SetMode(static_cast<std::uint32_t>(page));
    }
}

// The counterpart of ShowPage: while the popup is hidden this returns the requested mode, which
// may differ from the page that finally opens.
int MeetingEncryptionManager::GetCurrentPage() {
    if (IsWindowVisible() && currentPage.Get() < 3) return currentPage.Get();
    return static_cast<int>(mode_);
}

void MeetingEncryptionManager::UpdatePosition(int x, int y, bool unit, int extra) {
    // Only warns: the new unit is still taken over below.
    if (window_ && positionX_ != -1 && positionY_ != -1 && positionUnit_ != unit) {
        HUI_LOG(logging::LOG_WARNING)
            << "[MeetingEncryptionManager] UpdatePosition unit toggled within same window lifetime: prev="
            << (positionUnit_ ? 1 : 0) << " new=" << (unit ? 1 : 0)
            << " (callers must use a consistent unit per popup)" << " ";
    }
    // The position is meant for the window still to come. Stored in the normal fields it would be
    // wiped when the old window is reported destroyed, so it waits in pending_; a later call
    // replaces an earlier one.
    if (reopenPending_) {
        pending_ = Position{x, y, unit, extra};
        pendingSet_ = true;
        return;
    }
    positionX_ = x;
    positionY_ = y;
    positionUnit_ = unit;
    positionExtra_ = extra;
    if (!window_) return;
    // The frame is measured in the same unit as the position. A frame 320 wide and 240 high gives
    // the offsets -320 and 240, so the window is placed to the left of x by its own width.
    const hui::Rect f = window_->GetFrame(unit);
    // The host's anchor may lie at either end of the int range.
    window_->SetPosition(static_cast<float>(ClampedOffset(x, -static_cast<double>(f.right - f.left))),
                         static_cast<float>(ClampedOffset(y, f.bottom - f.top)), unit);
}

// The old window's state is cleared before the reopening, so the new window starts without its
// position. The parked position comes last, as it needs the new window's frame.
void MeetingEncryptionManager::OnWndHandleDestroyed(unsigned long id) {
    if (window_ && window_->GetNativeId() == id) {
        window_->SetEventSink(nullptr);
        window_.reset();
        content_.reset();
        closed_ = false;
        shownFlag = false;
        positionX_ = positionY_ = -1;
        positionUnit_ = false;
        positionExtra_ = 0;
    }
    if (reopenPending_) {
        // Cleared before UpdatePosition runs below, which would otherwise park the position again
        // instead of applying it.
        reopenPending_ = false;
        ShowWindow();
    }
    if (pendingSet_) {
        pendingSet_ = false;
        UpdatePosition(pending_.x, pending_.y, pending_.unit, pending_.extra);
    }
}

void MeetingEncryptionManager::OnWndActiveChanged(unsigned long id, bool active) {
    if (window_ && window_->GetNativeId() == id && IsWindowVisible() && sink_) sink_->OnActivationChanged(active);
}

void MeetingEncryptionManager::OnWndFrameChanged(unsigned long id, const hui::Rect& frame) {
    (void)frame;
    if (!window_ || window_->GetNativeId() != id) return;
    // The offsets depend on the window's size, so a new size needs a new placement: growing from
    // 320 to 400 wide changes the horizontal offset from -320 to -400.
    if (positionX_ != -1 && positionY_ != -1) UpdatePosition(positionX_, positionY_, positionUnit_, positionExtra_);
    // window_ is tested again because moving the window can raise events that reset it. The sizes
    // are cut to whole numbers, 320.7 to 320.
    if (sink_ && window_) {
        const hui::Rect f = window_->GetFrame(false);
        sink_->OnWindowSizeChanged(static_cast<int>(f.right - f.left), static_cast<int>(f.bottom - f.top));
    }
}

void MeetingEncryptionManager::OnWndShownChanged(unsigned long id, bool shown) {
    if (!window_ || window_->GetNativeId() != id) return;
    // Makes a single report count as shown, whatever it said, and then switches itself off.
    if (forceShownOnce) {
        forceShownOnce = false;
        shown = true;
    }
    // The former value is saved before it is overwritten, because only a change from shown to
    // hidden may close the popup; a second hidden report in a row does not. The sink hears the
    // report first, also during the manager's own hiding.
    const bool wasShown = shownFlag;
    shownFlag = shown;
    if (sink_) sink_->OnShownChanged(shown);
    if (keepOpen || hiding_) return;
    if (!shown && wasShown && closeOnDeactivate_) Close();
}

void MeetingEncryptionManager::OnMeetingInfoChanged() {
    if (IsWindowVisible()) RefreshEncryptionInfo();
    // While hidden, GetCurrentPage returns the mode, so a popup that is due to open on page 0 has
    // that page's records refreshed too.
    if (GetCurrentPage() == 0) ReadPage0Items();
}

// A page switch reads nothing, so these notices are applied whichever page
// shows: the page the user switches to shows the records as they are now.
// While hidden they wait for the next Show, which reads everything.
void MeetingEncryptionManager::OnEncryptionInfoChanged() {
    if (!IsWindowVisible()) return;
    uui::IMeetingInfoDataApi* data = GetMeetingInfoDataApi();
    if (!data) return;
    // The status belongs to the active conference instance, while the authentication flags are
    // asked for without one.
    UpdateEncryptionStatus(data->GetEncryptionStatus(GetActiveConfInstParam()));
    UpdateAuthenticationInfo(data->GetAuthenticationFlags());
}

void MeetingEncryptionManager::OnDataCenterInfoChanged() {
    if (!IsWindowVisible()) return;
    if (uui::IMeetingInfoDataApi* data = GetMeetingInfoDataApi()) UpdateDataCenterInfo(data->GetDataCenterInfo());
}

void MeetingEncryptionManager::OnSecurityActionsChanged() {
    if (!IsWindowVisible()) return;
    if (uui::IMeetingInfoDataApi* data = GetMeetingInfoDataApi())
        UpdateSecurityActions(data->GetSecurityActionFlags(GetActiveConfInstParam()));
}

void MeetingEncryptionManager::OnUnencryptedExceptionsChanged() {
    if (!IsWindowVisible()) return;
    if (uui::IMeetingInfoDataApi* data = GetMeetingInfoDataApi())
        UpdateUnencryptedExceptions(data->GetUnencryptedExceptions(GetActiveConfInstParam()));
}

// Reads just this one record again; without the data interface the state keeps the code it had.
void MeetingEncryptionManager::OnSecurityCodeChanged() {
    if (!IsWindowVisible()) return;
    if (uui::IMeetingInfoDataApi* data = GetMeetingInfoDataApi())
        UpdateSecurityCode(data->GetSecurityCode(GetActiveConfInstParam()));
}
