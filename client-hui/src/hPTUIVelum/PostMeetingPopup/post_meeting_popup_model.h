#pragma once
// The post-meeting popup's model: everything the popup shows as bindable
// states, its window, and the participants' avatars (asked of the host's
// messenger). The manager embeds one model and fills it.
#include <memory>
#include <string>
#include <vector>

#include <hUI/avatar_group.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/window.h>
#include <host/pt_app.h>
#include <vekbase/vek_string.h>

#include "hUIModule/IInitializable.h"
#include "hUIModule/dialog_states.h"

class CPostMeetingPopupModel : public IInitializable {
public:
    CPostMeetingPopupModel();
    ~CPostMeetingPopupModel() override;
    CPostMeetingPopupModel(const CPostMeetingPopupModel&) = delete;
    CPostMeetingPopupModel& operator=(const CPostMeetingPopupModel&) = delete;

    // The manager fills the states; building the view reads nothing of its own.
    void initializeState() override {}
    void initializeStateHandler() override {}

    // Replaces any window with a new one over the given parent (may be null).
    void ShowDialog(void* parentNativeWindow);
    void HideDialog();
    // Releases the window.
    void CloseDialog();
    bool IsDialogVisible() const;
    void* GetNativeDialogHandle() const;
    void MakeKey();

    // Rebuilds the avatar list from the participants; with download, asks
    // the messenger for the avatars the first entries lack.
    void UpdateAvatarInfo(int download);
    Vek::CStringT<char> GetAvatarPathByUserID(const Vek::CStringT<char>& userId);
    Vek::CStringT<char> GetJIDFromUserID(const Vek::CStringT<char>& userId);
    static IPTMessenger* GetHalvoMessengerHelper();

    hui::State<std::string> title;
    hui::State<std::string> topic;
    hui::State<std::string> timeText;
    hui::State<std::vector<hui::AvatarGroup::AvatarData>> avatars;
    hui::State<int> maxAvatars{8};
    hui::State<std::string> summaryLine;
    hui::State<int> participantCount{0};
    VisibleTextState countdown;
    struct CheckBoxGroup {
        hui::State<std::string> label;
        hui::State<bool> hidden{false};
        hui::State<hui::Checkbox::Status> status{hui::Checkbox::unchecked};
    } checkBox;
    DialogButtonState secondaryButton;
    DialogButtonState primaryButton;
    hui::State<bool> signedIn{false};
    hui::State<std::string> signInInvitation;
    hui::State<bool> attachmentsShown{false};
    hui::State<bool> recordingShown{false};
    hui::State<bool> summaryShown{false};
    hui::State<bool> recurringShown{false};
    std::function<void()> closeHandler;
    MeetingItem meetingItem;
    std::vector<Vek::CStringT<char>> requestedJids;
    std::vector<PostMeetingParticipant> participants;

private:
    std::shared_ptr<hui::HUIWindow> window_;
};
