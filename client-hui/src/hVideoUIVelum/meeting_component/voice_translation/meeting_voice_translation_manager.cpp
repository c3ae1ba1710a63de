/*
 * Creates the popup window and its view on demand, places the window against a stored anchor and
 * passes its events on to the host's sink. DoShowWindow builds whatever is missing; CloseWindow
 * and the destruction event drop window and view together. Events are matched by native id, so
 * those of other windows leave the state and the sink untouched. An anchor may arrive before the
 * window exists; it is kept and applied at the next show.
 */
#include "hVideoUIVelum/meeting_component/voice_translation/meeting_voice_translation_manager.h"

#include <cmath>

#include <hUI/environment.h>
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/conf_voice_translation/conf_voice_translation_data_model.h"
#include "hVideoUIVelum/conf_voice_translation/conf_voice_translation_popup_view.h"

MeetingVoiceTranslationManager::MeetingVoiceTranslationManager()
    : darkMode_(hui::ThemeMgr::GetInstance()->GetMeetingDarkMode()),
      alive_(std::make_shared<MeetingVoiceTranslationManager*>(this)) {
    darkMode_.SetUpdate([this](const bool& dark) {
        if (window_) window_->SetDarkMode(dark);
    });
}

MeetingVoiceTranslationManager::~MeetingVoiceTranslationManager() {
    // Goes first so that a close task still in the queue finds its weak pointer expired. With the
    // sink cleared as well, the teardown below reports nothing to the host.
    alive_.reset();
    sink_ = nullptr;
    darkMode_.SetUpdate(nullptr);
    if (window_) {
        auto window = window_;
        window->SetEventSink(nullptr);
        window->Hide();
        window->Detach();
        window->Close();
    }
    window_.reset();
    view_.reset();
}

void MeetingVoiceTranslationManager::RefreshModel() { CVoiceTranslationDataModel::GetInstance()->initializeState(); }

void MeetingVoiceTranslationManager::DoShowWindow(std::uint64_t parent) {
    if (parent != 0) parent_ = parent;
    if (!view_) {
        view_ = std::make_shared<CConfVoiceTranslationPopupView>();
        view_->closeCallback = [weak = std::weak_ptr<MeetingVoiceTranslationManager*>(alive_)] {
            // Posted because CloseWindow releases the view whose callback is running here.
            hui::Environment::Instance().PostTask([weak] {
                if (auto alive = weak.lock()) (*alive)->CloseWindow();
            });
        };
        view_->darkMode = darkMode_;
    }
    // An open window is reused, so a new parent takes effect only when the next window is created.
    if (!window_) {
        hui::HUIWindow::WindowData data;
        data.styleFlags = 0x10100;
        data.parentNativeWindow = reinterpret_cast<void*>(static_cast<std::uintptr_t>(parent_));
        data.windowDataFlag = 1;
        data.extraWindowFlag = 1;
        window_ = hui::HUIWindow::Create(data);
        if (window_) {
            window_->SetContent(*view_);
            window_->SetTitle(hResString::LoadResString("LN_Voice_Translator_961527"));
            window_->SetEventSink(this);
            window_->SetDarkMode(darkMode_.Get());
        }
    }
    if (!window_) return;
    auto window = window_;
    window->Show();
    // A coordinate of -1 means that no anchor has been set.
    if (x_ != -1 && y_ != -1) UpdatePosition(x_, y_, unit_, extra_);
    if (sink_) sink_->OnShown();
}

void MeetingVoiceTranslationManager::CloseWindow() {
    if (!window_) return;
    auto window = window_;
    window->Hide();
    if (sink_) sink_->OnClosed();
    // Unhooked before Close so that the destruction event does not come back and clear the anchor;
    // the next show puts the popup in the same place.
    window->SetEventSink(nullptr);
    window->Close();
    window_.reset();
    view_.reset();
}

std::uintptr_t MeetingVoiceTranslationManager::GetWindowNativeHandle() {
    return window_ ? reinterpret_cast<std::uintptr_t>(window_->GetNativeHandle()) : 0;
}

VoiceTranslatorFrame MeetingVoiceTranslationManager::GetWindowFrame() {
    if (!window_) return {};
    const hui::Rect f = window_->GetFrame(false);
    return VoiceTranslatorFrame{f.left, f.top, f.right, f.bottom};
}

void MeetingVoiceTranslationManager::UpdatePosition(int x, int y, bool unit, int extra) {
    // This only warns: the new unit still replaces the old one.
    if (window_ && x_ != -1 && y_ != -1 && unit != unit_) {
        HUI_LOG(logging::LOG_WARNING)
            << "[MeetingVoiceTranslationManager] UpdatePosition unit toggled within same window lifetime: prev="
            << (unit_ ? 1 : 0) << " new=" << (unit ? 1 : 0) << " (callers must use a consistent unit per popup) ";
    }
    x_ = x;
    y_ = y;
    unit_ = unit;
    extra_ = extra;
    if (!window_) return;
    const hui::Rect f = window_->GetFrame(unit);
    // Fractions are dropped: anchor (500, 100) with a frame of 320.7 by 200 gives width 320 and
    // position (180, 300).
    const int width = static_cast<int>(std::trunc(f.right - f.left));
    const int height = static_cast<int>(std::trunc(f.bottom - f.top));
    window_->SetPosition(static_cast<float>(x - width), static_cast<float>(y + height), unit);
}

void MeetingVoiceTranslationManager::OnWndHandleDestroyed(unsigned long id) {
    // Passing this check also means window_ is set, which the next line relies on.
    if (!IsPopup(id)) return;
    window_->SetEventSink(nullptr);
    window_.reset();
    view_.reset();
    // Unlike CloseWindow, this forgets the anchor, so the next popup is not placed until
    // UpdatePosition is called.
    x_ = y_ = -1;
    unit_ = false;
    extra_ = 0;
}

bool MeetingVoiceTranslationManager::OnWndCloseRequested(unsigned long id) {
    if (!IsPopup(id)) return true;
    OnWndCloseRequest(id, false);
    return false;
}

void MeetingVoiceTranslationManager::OnWndFrameChanged(unsigned long id, const hui::Rect& frame) {
    // Only the top-left corner is passed on, so a change of size alone reports the same position
    // again.
    const float point[2] = {frame.left, frame.top};
    OnWndMoved(id, point);
}

void MeetingVoiceTranslationManager::OnWndActiveChanged(unsigned long id, bool active) {
    if (IsPopup(id) && sink_) sink_->OnActiveChanged(active);
}

void MeetingVoiceTranslationManager::OnWndCloseRequest(unsigned long id, bool flag) {
    if (IsPopup(id) && !flag && sink_) sink_->OnClosed();
}

void MeetingVoiceTranslationManager::OnWndMoved(unsigned long id, const float point[2]) {
    if (IsPopup(id) && sink_) sink_->OnMoved(static_cast<int>(point[0]), static_cast<int>(point[1]));
}

void MeetingVoiceTranslationManager::OnWndVisibleChanged(unsigned long id, bool visible) {
    if (!IsPopup(id)) return;
    visible_ = visible;
    if (sink_) sink_->OnVisibleChanged(visible);
}
