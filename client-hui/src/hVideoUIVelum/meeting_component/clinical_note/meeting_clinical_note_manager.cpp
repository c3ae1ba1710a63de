/*
 * Runs a small bubble window that offers one clinical note action, and passes events between the
 * host API, that window and an outside sink. InitManager registers with the host and follows the
 * meeting's dark mode, and UninitManager closes the window and unregisters. ShowWindow creates the
 * view and window on demand and CloseWindow drops both, while the status states and last position
 * stay in the manager. Window events carry an id, and only those of the bubble reach the sink.
 */
#include "hVideoUIVelum/meeting_component/clinical_note/meeting_clinical_note_manager.h"

#include <cmath>

#include <hUI/control_state.h>
#include <hUI/controls.h>
#include <hUI/tokens.h>
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/theme_mgr.h"

namespace uui = ns_hv_conf_universal_ui;

// Null when either the conference root or its clinical note part is absent, so callers here test
// the result each time instead of keeping it.
uui::IClinicalNoteUniversalUiApi* GetClinicalNoteUniversalUiApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    return root ? root->GetClinicalNoteUniversalUiApi() : nullptr;
}

MeetingClinicalNoteManager::~MeetingClinicalNoteManager() {
    UninitManager();
    // The callback set in InitManager captures this, so it has to go before the members it uses
    // are destroyed.
    meetingDarkMode.SetUpdate(nullptr);
    if (window_) window_->SetEventSink(nullptr);
    window_.reset();
    view_.reset();
}

void MeetingClinicalNoteManager::InitManager() {
    HUI_LOG(logging::LOG_INFO) << "[MeetingClinicalNoteManager] InitManager";
    // The flag keeps repeated calls from adding the sink twice. It is set only after AddSink, so
    // when the API isn't there yet, a later InitManager tries again.
    if (!sinkRegistered_) {
        if (uui::IClinicalNoteUniversalUiApi* api = GetClinicalNoteUniversalUiApi()) {
            api->AddSink(this);
            sinkRegistered_ = true;
        }
    }
    UpdateNoteStatus();
    // The callback is taken off before the new value is assigned and put on again afterwards. It
    // tests window_ because the mode can change while no bubble exists; ShowWindow passes the
    // current mode to a new window itself.
    meetingDarkMode.SetUpdate(nullptr);
    meetingDarkMode = hui::ThemeMgr::GetInstance()->GetMeetingDarkMode();
    meetingDarkMode.SetUpdate([this](const bool& dark) {
        if (window_) window_->SetDarkMode(dark);
    });
}

void MeetingClinicalNoteManager::UninitManager() {
    HUI_LOG(logging::LOG_INFO) << "[MeetingClinicalNoteManager] UninitManager";
    // Must come before sink_ is cleared, or the sink would miss OnClosed for an open bubble.
    CloseWindow();
    sink_ = nullptr;
    if (!sinkRegistered_) return;
    if (uui::IClinicalNoteUniversalUiApi* api = GetClinicalNoteUniversalUiApi()) {
        api->RemoveSink(this);
        sinkRegistered_ = false;
    }
}

void MeetingClinicalNoteManager::UpdateNoteStatus() {
    uui::IClinicalNoteUniversalUiApi* api = GetClinicalNoteUniversalUiApi();
    // Without the API the states keep their last values.
    if (!api) return;
    const unsigned kind = api->GetNoteActionKind();
    const unsigned visible = api->IsNoteActionVisible();
    noteActionVisible.Set(visible != 0);
    // Kind 0 selects the text for cancelling or asking the host, in the error colour; any other
    // kind selects the create text in the primary colour. The colour below uses the same test, so
    // change both together.
    noteStatusText.Set(hResString::LoadResString(kind != 0 ? "LN_Clinical_Note_Create_779477"
                                                           : "LN_CN_Cancel_Note_Ask_Host_779477"));
    noteStatusColor.Set(kind != 0 ? hui::textPrimary : hui::textError);
}

// Shows the existing bubble or creates one. A parent of 0 keeps the earlier one, and since parent_
// is read only on creation, a new parent has no effect on a window that is already open.
void MeetingClinicalNoteManager::ShowWindow(std::uint64_t parent) {
    if (parent != 0) parent_ = parent;
    if (!view_) view_ = std::make_shared<MeetingClinicalNoteBubbleView>(this);
    if (!window_) {
        hui::HUIWindow::WindowData data;
        data.styleFlags = 0x10100;
        data.parentNativeWindow = reinterpret_cast<void*>(static_cast<std::uintptr_t>(parent_));
        window_ = hui::HUIWindow::Create(data);
        if (window_) {
            window_->SetContent(*view_);
            window_->SetTitle(hResString::LoadResString("LN_Clinical_Note_779477"));
            window_->SetEventSink(this);
            window_->SetDarkMode(meetingDarkMode.Get());
        }
    }
    // If creation failed, the sink gets no OnShown; view_ is kept for the next attempt.
    if (!window_) return;
    // Showing can set off window events, and OnWndHandleDestroyed resets window_. The local copy
    // keeps the window object alive until this method ends.
    auto window = window_;
    window->Show();
    // Applies the stored position only if both parts are zero or more; (-1, 40) leaves the window
    // where it is.
    if (x_ >= 0 && y_ >= 0) SetPosition(x_, y_);
    if (sink_) sink_->OnShown();
}

void MeetingClinicalNoteManager::CloseWindow() {
    if (!window_) return;
    // The copy keeps the window alive through the callbacks below. Hide runs with the event sink
    // still attached, so the visibility change can be passed on; the sink is detached before
    // Close, so closing doesn't send events back into this manager.
    auto window = window_;
    window->Hide();
    if (sink_) sink_->OnClosed();
    window->SetEventSink(nullptr);
    window->Close();
    window_.reset();
    view_.reset();
}

// x and y are an anchor, not the window's corner: the window goes one width to the left and one
// height down. With a frame of 300 by 180, the anchor (900, 100) gives 600 and 280. The anchor is
// stored even with no window, for the next ShowWindow.
void MeetingClinicalNoteManager::SetPosition(int x, int y) {
    x_ = x;
    y_ = y;
    if (!window_) return;
    const hui::Rect f = window_->GetFrame(false);
    const int width = static_cast<int>(std::trunc(f.right - f.left));
    const int height = static_cast<int>(std::trunc(f.bottom - f.top));
    window_->SetPosition(static_cast<float>(x - width), static_cast<float>(y + height));
}

std::uintptr_t MeetingClinicalNoteManager::QueryWindowFlag() {
    return window_ ? static_cast<std::uintptr_t>(window_->GetFlag()) : 0;
}

ClinicalNoteFrame MeetingClinicalNoteManager::GetWindowFrame() {
    if (!window_) return {};
    const hui::Rect f = window_->GetFrame(false);
    return ClinicalNoteFrame{f.left, f.top, f.right, f.bottom};
}

// The window closes whether or not there was an API to call.
void MeetingClinicalNoteManager::TriggerNoteAction() {
    if (uui::IClinicalNoteUniversalUiApi* api = GetClinicalNoteUniversalUiApi()) api->DoNoteAction(GetActiveConfInstParam());
    CloseWindow();
}

// The native window is already gone, so this only lets go of the objects, without Hide, Close or a
// call to the sink. window_ is used unchecked, so IsBubble must be true only while it is set.
void MeetingClinicalNoteManager::OnWndHandleDestroyed(unsigned long id) {
    if (!IsBubble(id)) return;
    window_->SetEventSink(nullptr);
    window_.reset();
    view_.reset();
}

void MeetingClinicalNoteManager::OnWndShowStateChanged(unsigned long id, int state) {
    OnWndVisibleChanged(id, state != 0);
    if (state != 0) OnWndCloseRequest(id, true);
}

// Doesn't close the bubble itself: it sends OnClosed to the sink and returns false, and window_
// stays until CloseWindow runs or the handle is destroyed.
bool MeetingClinicalNoteManager::OnWndCloseRequested(unsigned long id) {
    if (!IsBubble(id)) return true;
    OnWndCloseRequest(id, false);
    return false;
}

// Only the top left corner is passed on, and OnWndMoved cuts its fractions, so 12.9 becomes 12.
// These are corner values, not the anchor that SetPosition takes.
void MeetingClinicalNoteManager::OnWndFrameChanged(unsigned long id, const hui::Rect& frame) {
    const float point[2] = {frame.left, frame.top};
    OnWndMoved(id, point);
}

void MeetingClinicalNoteManager::OnWndActiveChanged(unsigned long id, bool active) {
    if (IsBubble(id) && sink_) sink_->OnActiveChanged(active);
}

void MeetingClinicalNoteManager::OnWndCloseRequest(unsigned long id, bool shown) {
    if (IsBubble(id) && !shown && sink_) sink_->OnClosed();
}

void MeetingClinicalNoteManager::OnWndMoved(unsigned long id, const float point[2]) {
    if (IsBubble(id) && sink_) sink_->OnMoved(static_cast<int>(point[0]), static_cast<int>(point[1]));
}

void MeetingClinicalNoteManager::OnWndVisibleChanged(unsigned long id, bool visible) {
    if (!IsBubble(id)) return;
    // Recorded even when no sink is set.
    visible_ = visible;
    if (sink_) sink_->OnVisibleChanged(visible);
}

hui::View MeetingClinicalNoteBubbleView::Build() {
    MeetingClinicalNoteManager* m = manager_;
    if (!m) return hui::View();
    // Refreshes the states first, so the bubble opens with the host's current text, colour and
    // visibility rather than those from InitManager.
    m->UpdateNoteStatus();
    auto action = hui::Pressable(hui::VerticalStack{hui::Text(m->noteStatusText)
                                                        .typography(hui::Text::itemTitle)
                                                        .color(m->noteStatusColor)
                                                        .padding(0, 0, 0, 1)}
                                     .alignItems(Layout::Alignment::centred)
                                     .justifyContent(Layout::JustifyContent::centred)
                                     .percentWidth(hui::kFullWidth)
                                     .height(41.f))
                      .stateBackgrounds(std::vector<std::string>{hui::fillSubtleNeutral, hui::stateSubtleNeutralHover,
                                                                 hui::stateSubtleNeutralPress, "", ""})
                      .borderRadius(20)
                      .accessibilityFocusable(true)
                      .forceFocusable()
                      .accessibilityName(m->noteStatusText)
                      .accessibilityCustomRole(hui::customRoleAction)
                      .percentWidth(hui::kFullWidth)
                      .padding(0, 10, 0, 0)
                      .visible(m->noteActionVisible)
                      .id("clinical.note.action")
                      .onClick([this] { OnActionClicked(); });
    // The title and the bullet line are plain strings fixed at Build, while the action row below
    // them is bound to the manager's states and can change or vanish while the bubble is open.
    auto body = hui::VerticalStack{hui::Text(hResString::LoadResString("LN_Clinical_Note_On_Title_1203614"))
                                       .typography(hui::Text::sectionTitle)
                                       .color(std::string(hui::textStrongerNeutral))
                                       .accessibilityIntent(hui::intentText)
                                       .maxWidth(260.f)
                                       .padding(8, 6, 8, 6)
                                       .percentWidth(hui::kFullWidth)
                                       .id("clinical.note.title"),
                                   hui::Text(std::string(" \u2022 ").append(hResString::LoadResString(
                                       "LN_Clinical_Note_Voice_Stream_Content_1203614")))
                                       .typography(hui::Text::itemTitle)
                                       .color(std::string(hui::textStrongerNeutral))
                                       .accessibilityIntent(hui::intentText)
                                       .padding(8, 6, 2, 6)
                                       .percentWidth(hui::kFullWidth),
                                   action}
                    .padding(12)
                    .percentWidth(hui::kFullWidth);
    return hui::VerticalStack{hui::View(body)}
        .width(300.f)
        .background(std::string(hui::fillDefault))
        .borderRadius(10)
        .border(std::string(hui::borderSubtleNeutral))
        .borderWidth(0.5f)
        .darkMode(m->meetingDarkMode)
        .id("clinical.note.bubble");
}

void MeetingClinicalNoteBubbleView::OnActionClicked() {
    // This closes the window and drops the manager's hold on this view, so nothing after it should
    // use the view's members.
    if (manager_) manager_->TriggerNoteAction();
}
