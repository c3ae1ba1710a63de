/*
 * Runs the first-experience dialog as one process-wide object that keeps its dialog, model and
 * parent in a storage struct, which is also the window's event sink. A show reads the microphone
 * status into the model, makes or reuses the window and presents it. Permission answers come in
 * separately; a granted microphone together with any speaker answer completes the experience,
 * which stores the user setting and closes the window silently. Any other close lets the window's
 * end reach the sink, which drops window and model and tells the host.
 */
#include "hChatUIVelum/RecordMeeting/IMRecordMeetingHuiMgr.h"

#include <cmath>

#include <vekbase/logging.h>
#include <vekbiz/policy.h>

#include "hChatUIVelum/RecordMeeting/IMRecordMeetingFirstExperienceView.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace {

constexpr hpref::hPolicyId kFirstExperienceShownSetting = 643;
constexpr std::uint32_t kFirstExperienceStyle = 0x10100;

}  // namespace

// The warning starts from micPermissionStatus, so the status has to be stored before this runs.
// Status 1 shows it (1 & ~2 is 1) and status 2 hides it (2 & ~2 is 0). SetMicPermission can still
// turn it on later, when a running check is refused.
void FirstExperienceDialogModel::initializeState() {
    title = hResString::LoadResString("LN_Enable_audio_for_full_experience_1035096");
    description = hResString::LoadResString("LN_Allow_access_to_your_microphone_and_speaker_HALVO_1035096");
    skipText = hResString::LoadResString("LN_Skip_for_now_1035096");
    continueText = hResString::LoadResString("Continue");
    legalText = hResString::LoadResString("LN_Follow_All_Applicable_Legal_Desc_1035096");
    warningText = hResString::LoadResString("LN_Need_grant_mic_permission_1035096");
    // Anything but "not yet determined" (0) and "granted" (2) needs the warning.
    warningVisible = (micPermissionStatus & ~2) != 0;
}

IMRecordMeetingFirstExperienceDialog::~IMRecordMeetingFirstExperienceDialog() {
    if (window) window->SetEventSink(nullptr);
    Close();
    window.reset();
}

void IMRecordMeetingFirstExperienceDialog::Close() {
    // Without a window there is nothing to close, so repeated calls after its end has been
    // reported do nothing.
    if (!window) return;
    window->Hide();
    window->Close();
}

IMRecordMettingHuiMgr* IMRecordMettingHuiMgr::instance_ = nullptr;

IMRecordMettingHuiMgr* IMRecordMettingHuiMgr::GetInstance() {
    if (!instance_) instance_ = new IMRecordMettingHuiMgr();
    return instance_;
}

void IMRecordMettingHuiMgr::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

IMRecordMettingHuiMgr::IMRecordMettingHuiMgr() : storage_(new DataStorage()) {
    HUI_LOG(logging::LOG_INFO) << "[IMRecordMettingHuiMgr] Constructor DataStorage: "
                               << static_cast<const void*>(storage_);
}

IMRecordMettingHuiMgr::~IMRecordMettingHuiMgr() {
    HUI_LOG(logging::LOG_INFO) << "[IMRecordMettingHuiMgr] Destructor";
    // Teardown must not reach the host, so the storage forgets the handler before the close can
    // report the window's end. The storage is deleted last because it is the window's sink.
    storage_->handler = nullptr;
    CloseDialog();
    delete storage_;
}

void IMRecordMettingHuiMgr::RegisterEventHandler(IHuiRecordMeetingEventHandler* handler) {
    // The handler is kept twice: the warning link calls handler_, while the window's end calls the
    // storage's copy. Both have to change together.
    handler_ = handler;
    storage_->handler = handler;
}

void IMRecordMettingHuiMgr::SetParentWindow(void* parent) { storage_->parent = parent; }

std::shared_ptr<hui::HUIWindow> IMRecordMettingHuiMgr::Window() const {
    return storage_->dialog ? storage_->dialog->window : nullptr;
}

std::shared_ptr<FirstExperienceDialogModel> IMRecordMettingHuiMgr::Model() const { return storage_->model; }

void IMRecordMettingHuiMgr::ShowFirstExperienceDialog() {
    IAudioSettingAPI* audio = GetAudioSettingAPI();
    if (!storage_ || !audio) return;
    const int status = audio->GetMicPermissionStatus();
    DataStorage& s = *storage_;
    if (!s.dialog) s.dialog = std::make_shared<IMRecordMeetingFirstExperienceDialog>(s.parent, &s);
    if (!s.model) s.model = std::make_shared<FirstExperienceDialogModel>();
    // Goes through s.model at each call instead of holding one model, so the same lambda can fill
    // the replacement model made further down when the parent has changed.
    auto prepareModel = [this, status, &s] {
        // handler_ is read at the click, so a handler registered after the show is the one that
        // gets the event.
        s.model->onWarningLinkClick = [this] {
            if (handler_) handler_->OnRecordMeetingEvent(HuiRecordMeetingEvent_PermissionWarningClicked, hui::any());
        };
        s.model->micPermissionStatus = status;
    };
    prepareModel();

    IMRecordMeetingFirstExperienceDialog& d = *s.dialog;
    d.parent = s.parent;
    // A window keeps the parent it was created with. If SetParentWindow has named another one
    // since, the old window is dropped and a new one is created below; with the same parent the
    // existing window is shown again.
    if (d.window && d.window->Data().parentNativeWindow != d.parent) {
        // The old window must not report its end to the storage: that would
        // release the new window's model and tell the host it was dismissed.
        std::shared_ptr<hui::HUIWindow> old = std::move(d.window);
        d.window.reset();
        old->SetEventSink(nullptr);
        old->Hide();
        old->Close();
        // Its model goes with it, so the new window starts with fresh answers.
        s.model = std::make_shared<FirstExperienceDialogModel>();
        prepareModel();
    }
    if (!d.window) {
        hui::HUIWindow::WindowData data;
        data.styleFlags = kFirstExperienceStyle;
        data.width = NAN;
        data.height = NAN;
        data.parentNativeWindow = d.parent;
        std::shared_ptr<hui::HUIWindow> window = hui::HUIWindow::Create(data);
        // On failure the dialog object and the model stay in the storage without a window, so the
        // next show comes here again and retries.
        if (!window) return;
        window->SetContent(IMRecordMeetingFirstExperienceView(s.model));
        // The window is stored before the sink is attached, because OnWndHandleDestroyed compares
        // the reported id with dialog->window and ignores the report if none is stored.
        d.window = window;
        window->SetEventSink(d.sink);
    }
    d.window->SetTitle(s.model->title.Get());
    d.window->SetOption(3);
    d.window->SetOption(5);
    d.window->Show();
    d.window->Center(hui::kCenterOnScreen);
}

void IMRecordMettingHuiMgr::CloseFirstExperienceDialog() {
    // notifyHostOnClose is left alone, so the host hears of this close once the window's end is
    // reported.
    OnRecordMeetingEvent(HuiRecordMeetingEvent_StopMicPermissionCheck, hui::any());
}

void IMRecordMettingHuiMgr::OnRecordMeetingEvent(HuiRecordMeetingEvent event, const hui::any& payload) {
    (void)payload;
    HUI_LOG(logging::LOG_INFO) << "[IMRecordMettingHuiMgr] OnRecordMeetingEvent: " << static_cast<int>(event);
    switch (event) {
        case HuiRecordMeetingEvent_StartMicPermissionCheck:
            StartCheckAudioPermissions();
            break;
        case HuiRecordMeetingEvent_StopMicPermissionCheck:
            // Only starts the close. The host is told from OnWndHandleDestroyed, not from here.
            CloseDialog();
            StopCheckAudioPermissions();
            break;
        case HuiRecordMeetingEvent_FirstExperienceShown:
            Complete();
            break;
        default:
            HUI_LOG(logging::LOG_INFO) << "[IMRecordMettingHuiMgr] OnRecordMeetingEvent ignored: "
                                       << static_cast<int>(event);
            break;
    }
}

void IMRecordMettingHuiMgr::Complete() {
    // Stored before the window check, so RequestStartMeeting records the experience as shown even
    // when no dialog is open.
    SetFirstExperienceDialogShown(1);
    if (!storage_ || !storage_->dialog || !storage_->dialog->window) return;
    // Completed: the window goes without a word to the host. Only a window's
    // end sets the flag again, so without one there is nothing to silence.
    storage_->notifyHostOnClose = false;
    CloseDialog();
}

void IMRecordMettingHuiMgr::CloseDialog() {
    if (storage_ && storage_->dialog) storage_->dialog->Close();
}

void IMRecordMettingHuiMgr::StartCheckAudioPermissions() {
    // The answers live in the model, which goes with the window, so a check started without a
    // dialog has nowhere to keep them.
    if (!storage_->model) return;
    // Zero means no answer yet, and the setters accept an answer only over zero. Resetting both
    // lets a second press of Continue collect a new pair.
    storage_->model->micAnswer = 0;
    storage_->model->speakerAnswer = 0;
}

void IMRecordMettingHuiMgr::SetMicPermission(int granted) {
    FirstExperienceDialogModel* m = storage_->model.get();
    // Drops an answer that arrives after the window has gone, and a second answer within the same
    // check.
    if (!m || m->micAnswer != 0) return;
    m->micAnswer = granted ? 1 : 2;
    if (granted) {
        // A grant alone does not complete anything; the check below also waits for the speaker.
        CheckStartNewRecording();
    } else {
        // A refusal leaves the window open with the warning showing, so the user can follow its
        // link or try again.
        m->warningVisible = true;
        StopCheckAudioPermissions();
    }
}

void IMRecordMettingHuiMgr::SetSpkPermission(int granted) {
    FirstExperienceDialogModel* m = storage_->model.get();
    if (!m || m->speakerAnswer != 0) return;
    m->speakerAnswer = granted ? 1 : 2;
    // Called for a refusal too, since the speaker only has to be answered. Microphone 1 with
    // speaker 2 completes; microphone 2 with speaker 1 does not.
    CheckStartNewRecording();
}

void IMRecordMettingHuiMgr::CheckStartNewRecording() {
    FirstExperienceDialogModel* m = storage_->model.get();
    if (!m || m->micAnswer == 0 || m->speakerAnswer == 0) return;
    // Recording needs the microphone: a refusal keeps the dialog and its
    // warning open, whichever answer came first.
    if (m->micAnswer != 1) return;
    StopCheckAudioPermissions();
    // Goes through the event switch to Complete(), the same path RequestStartMeeting takes.
    OnRecordMeetingEvent(HuiRecordMeetingEvent_FirstExperienceShown, hui::any(std::string()));
}

// Nothing in this design marks a running check or disables Continue, so
// ending one changes nothing.
void IMRecordMettingHuiMgr::StopCheckAudioPermissions() {}

void IMRecordMettingHuiMgr::SetFirstExperienceDialogShown(int value) {
    HUI_CLIENT_LOG(logging::LOG_INFO) << "[IMRecordMettingHuiMgr] SetFirstExperienceDialogShown: " << value;
    Vek::UpdateUserSettingAsBoolean(kFirstExperienceShownSetting, value, 1, nullptr);
}

bool IMRecordMettingHuiMgr::IsFirstExperienceDialogShown() { return true; }

void IMRecordMettingHuiMgr::RequestStartMeeting(int value) {
    (void)value;
    // Neither the permission answers nor the model are looked at here.
    OnRecordMeetingEvent(HuiRecordMeetingEvent_FirstExperienceShown, hui::any(std::string()));
}

void IMRecordMettingHuiMgr::StartF2FMeeting() {}

void IMRecordMettingHuiMgr::DataStorage::OnWndHandleDestroyed(unsigned long windowId) {
    // Only the current window's end counts; a replaced window has no sink.
    if (!dialog || !dialog->window || dialog->window->GetNativeId() != windowId) return;
    // Window and model go together, so the next show creates both anew with the answers back at 0.
    // The dialog object stays for reuse.
    dialog->window.reset();
    model.reset();
    // The host is called after the window and model are dropped, so its handler finds no current
    // window.
    if (notifyHostOnClose && handler)
        handler->OnRecordMeetingEvent(HuiRecordMeetingEvent_StopMicPermissionCheck, hui::any());
    // Complete() silences one close only; the next window reports its end again.
    notifyHostOnClose = true;
}
