/*
 * Owns the popup's window and gathers the avatar data that the view shows. The manager fills the
 * states first, then ShowDialog creates a window whose content is bound to this model. Hiding
 * keeps the window object, while CloseDialog, the next ShowDialog and the destructor let it go.
 * For avatars, user IDs are turned into JIDs, looked up at the messenger and, on request,
 * downloaded in one batch.
 */
#include "hPTUIVelum/PostMeetingPopup/post_meeting_popup_model.h"

#include "hPTUIVelum/LeaveMeeting/leave_dialog_window.h"
#include "hPTUIVelum/PostMeetingPopup/post_meeting_popup_view.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"

CPostMeetingPopupModel::CPostMeetingPopupModel() {
    secondaryButton.icon.SetWithoutNotify("_VelumIcon_ChatSmallMeeting6");
    // The manager changes the secondary icon with the sign-in state but leaves this one, so the
    // primary button stays without an icon.
    primaryButton.icon.SetWithoutNotify("");
}

CPostMeetingPopupModel::~CPostMeetingPopupModel() { leave_meeting::HideAndClose(window_); }

void CPostMeetingPopupModel::ShowDialog(void* parentNativeWindow) {
    leave_meeting::HideAndClose(window_);
    window_.reset();
    hui::HUIWindow::WindowData data;
    data.styleFlags = leave_meeting::kLeaveDialogStyle;
    data.parentNativeWindow = parentNativeWindow;
    window_ = hui::HUIWindow::Create(data);
    // Without a window the call ends quietly, and IsDialogVisible then returns false.
    if (!window_) return;
    window_->SetTitle(title.Get());
    window_->SetOption(3);
    // The view keeps a plain pointer to this model, which is why the destructor closes the window.
    window_->SetContent(PostMeetingPopupView(this));
    window_->Show();
    window_->Center(hui::kCenterOnVisibleArea);
    window_->SetOption(5);
}

// The view's click handlers call this from inside the window's own content; window_ is kept, so
// the window is not released under them.
void CPostMeetingPopupModel::HideDialog() {
    if (window_) window_->Hide();
}

// The window goes with its native window: nothing of it stays on the screen.
void CPostMeetingPopupModel::CloseDialog() {
    leave_meeting::HideAndClose(window_);
    window_.reset();
}

bool CPostMeetingPopupModel::IsDialogVisible() const { return window_ && window_->IsVisible(); }

void* CPostMeetingPopupModel::GetNativeDialogHandle() const { return window_ ? window_->GetNativeHandle() : nullptr; }

void CPostMeetingPopupModel::MakeKey() { leave_meeting::MakeKeyWindow(window_); }

IPTMessenger* CPostMeetingPopupModel::GetHalvoMessengerHelper() {
    IKTPTAppAPI* api = GetPTAppAPI();
    return api ? api->GetMessenger() : nullptr;
}

// Lower-cases a copy of the ID and appends @ and the messenger's domain. An empty result means no
// ID or no messenger, and UpdateAvatarInfo then requests nothing.
Vek::CStringT<char> CPostMeetingPopupModel::GetJIDFromUserID(const Vek::CStringT<char>& userId) {
    IPTMessenger* messenger = GetHalvoMessengerHelper();
    if (!messenger || userId.IsEmpty()) return Vek::CStringT<char>();
    std::string id = Vek::ToStd(userId);
    vek_astr_lwr(id.data());
    return Vek::FromStd(id + "@") + messenger->GetJidDomain();
}

Vek::CStringT<char> CPostMeetingPopupModel::GetAvatarPathByUserID(const Vek::CStringT<char>& userId) {
    if (userId.IsEmpty()) return Vek::CStringT<char>();
    IPTMessenger* messenger = GetHalvoMessengerHelper();
    if (!messenger) return Vek::CStringT<char>();
    IPTBuddy* buddy = messenger->GetBuddyByJid(GetJIDFromUserID(userId), 0, 0);
    if (!buddy || buddy->HasLocalAvatar() == 0) return Vek::CStringT<char>();
    return buddy->GetLocalAvatarPath();
}

void CPostMeetingPopupModel::UpdateAvatarInfo(int download) {
    requestedJids.clear();
    int n = maxAvatars.Get();
    std::vector<hui::AvatarGroup::AvatarData> entries;
    for (const PostMeetingParticipant& p : participants) {
        hui::AvatarGroup::AvatarData entry;
        entry.name = Vek::ToStd(p.displayName);
        // n limits the picture lookups, not the list. With maxAvatars 2 and three participants,
        // the third entry still gets its name but no path and no request.
        if (n > 0) {
            entry.imagePath = Vek::ToStd(GetAvatarPathByUserID(p.userId));
            if (download != 0 && entry.imagePath.empty() && !p.userId.IsEmpty()) {
                // Without a messenger there is no JID to ask for.
                Vek::CStringT<char> jid = GetJIDFromUserID(p.userId);
                if (!jid.IsEmpty()) requestedJids.push_back(jid);
            }
            --n;
        }
        entries.push_back(entry);
    }
    avatars = entries;
    if (download != 0 && !requestedJids.empty()) {
        if (IPTMessenger* messenger = GetHalvoMessengerHelper()) messenger->RequestBuddyAvatars(requestedJids, 0);
    }
}
