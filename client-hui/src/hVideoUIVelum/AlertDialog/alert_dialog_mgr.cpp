/*
 * Shows and closes the meeting's alerts at the host's request and carries the answers back. Init
 * registers this object with the host's sinks, and Uninit removes it and closes the popups; the
 * deepfake sink is added separately, once that interface is announced. The automatic-end alert has
 * its own toolkit window and model, while the archive dialogs come from the popup manager. Showing
 * an alert first closes the previous one of its kind. Button callbacks hold dialogs and models
 * weakly, because those own the callbacks.
 */
#include "hVideoUIVelum/AlertDialog/alert_dialog_mgr.h"

#include <cmath>

#include <hUI/hui.h>
#include <hUI/tokens.h>
#include <vekbase/logging.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/AlertDialog/alert_dialog_view.h"
#include "hVideoUIVelum/AlertDialog/archive_custom_confirm_alert_view.h"
#include "hVideoUIVelum/AlertDialog/auto_end_meeting_alert.h"
#include "hVideoUIVelum/AlertDialog/deepfake_risk_dialog.h"
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog_interface.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

constexpr std::uint32_t kAlertWindowStyle = 0x10100;
constexpr int kWindowOption3 = 3;
constexpr int kWindowOption5 = 5;

// Accepts a null root, so callers need only one null check, on the result.
uui::IConfUserActionUniversalUiApi* ConfUserActionApi(uui::IHvConfUniversalUi* root) {
    uui::IMeetingControlUniversalUiApi* control = root ? root->GetMeetingControlApi() : nullptr;
    return control ? control->GetConfUserActionApi() : nullptr;
}

uui::IUuiAutoEndMeetingAlertApi* AutoEndApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::ILeaveSessionUniversalUiApi* leave = root ? root->GetLeaveSessionApi() : nullptr;
    return leave ? leave->GetAutoEndMeetingAlertApi() : nullptr;
}

uui::IUuiJoinWithoutArchiveDialogLogic* JoinWithoutArchiveLogic() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IArchiveUniversalUiApi* archive = root ? root->GetArchiveApi() : nullptr;
    return archive ? archive->GetJoinWithoutArchiveDialogLogic() : nullptr;
}

// The toolkit keeps a window until it is closed; releasing the alert's window
// means closing it.
void Release(std::shared_ptr<hui::HUIWindow>& window) {
    // The caller's pointer is emptied before the window is closed, so code re-entered from Hide or
    // Close finds no window to release again. A second call does nothing.
    std::shared_ptr<hui::HUIWindow> w = std::move(window);
    window.reset();
    if (!w) return;
    w->Hide();
    w->Close();
}

IHUIPopupDialogMgr* Popups() { return HUIClientMgr::getInstance()->GetPopupDialogMgr(); }

hui::View PopupText(const std::string& text) {
    return hui::Text(text)
        .typography(hui::Text::body)
        .color(std::string(hui::textStrongerNeutral))
        .wrapMode(hui::Text::wrap)
        .accessibilityIntent(hui::intentText);
}

}  // namespace

// Cleans up only the automatic-end alert. Sinks and the other dialogs are released by Uninit,
// which has to run first, since the host would otherwise keep pointers to a destroyed object.
AlertDialogMgr::~AlertDialogMgr() {
    // Button tasks must not run against a half-destroyed manager.
    if (IHVTManager* manager = GetHVTManager()) manager->CancelTasks(GetUniqueKey());
    // Detaches the theme callback before the window goes, so a later theme change no longer
    // reaches it.
    if (autoEndModel_) autoEndModel_->darkMode.SetUpdate(nullptr);
    Release(autoEndWindow_);
}

// Without a root nothing is registered; with one, each missing sub-interface is skipped on its
// own. The deepfake sink is not added here but in OnUniversalUiApiCreated.
void AlertDialogMgr::Init() {
    HUI_LOG(logging::LOG_INFO) << "Init" << " ";
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    if (!root) return;
    root->AddUniversalUiSink(static_cast<uui::IHvConfUniversalUiSink*>(this));
    if (auto* leave = root->GetLeaveSessionApi()) leave->AddLeaveSessionSink(this);
    if (auto* userAction = ConfUserActionApi(root)) userAction->AddConfUserActionSink(this);
    if (auto* archive = root->GetArchiveApi()) archive->AddArchiveSink(this);
}

void AlertDialogMgr::Uninit() {
    HUI_LOG(logging::LOG_INFO) << "Uninit" << " ";
    // Set before anything is torn down, so that a deepfake interface announced during the teardown
    // cannot register this object again.
    uninitializing_ = true;
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    if (root) {
        root->RemoveUniversalUiSink(static_cast<uui::IHvConfUniversalUiSink*>(this));
        if (auto* leave = root->GetLeaveSessionApi()) leave->RemoveLeaveSessionSink(this);
        if (auto* userAction = ConfUserActionApi(root)) userAction->RemoveConfUserActionSink(this);
        if (auto* archive = root->GetArchiveApi()) archive->RemoveArchiveSink(this);
    }
    CloseDeepfakeRiskDetected(0);
    CloseEnableDeepfakeDetectionConfirm();
    CloseDeepfakeDisclaimer();
    CloseDeepfakeException();
    CloseRemoveParticipantDialog();
    CloseArchiveCustomConfirmDialog();
    CloseJoinWithoutArchiveDialog();
    // The deepfake sink must not outlive the manager on the host's side.
    if (deepfakeApiWithSink_) {
        // The stored pointer is used only if the root still returns the same interface. Otherwise
        // it may point to a destroyed object and is just forgotten.
        if (root && root->GetDeepfakeApi() == deepfakeApiWithSink_) deepfakeApiWithSink_->RemoveDeepfakeSink(this);
        deepfakeApiWithSink_ = nullptr;
    }
}

// Read when the automatic-end alert creates its window, so a change does not affect an alert that
// is already open.
void AlertDialogMgr::SetWindowParent(void* parent) {
    HUI_LOG(logging::LOG_INFO) << "SetWindowParent" << ", parent = " << parent << " ";
    parentWindow_ = parent;
}

// ---- Automatic end of an inactive meeting.

void AlertDialogMgr::ShowAutoEndMeetingAlert(const uui::UuiAutoEndMeetingAlertInfo& info) {
    HUI_LOG(logging::LOG_INFO) << "ShowAutoEndMeetingAlert" << ", alert_info.count_down_ = " << info.count_down_
                               << ", alert_info.is_webinar_ = " << info.is_webinar_ << " ";
    // A repeated show starts from a fresh model, so the check box state of the earlier alert is
    // not carried over.
    if (autoEndModel_) {
        autoEndModel_->darkMode.SetUpdate(nullptr);
        autoEndModel_.reset();
    }
    Release(autoEndWindow_);
    autoEndModel_ = std::make_shared<AutoEndMeetingAlertModel>();

    hui::HUIWindow::WindowData data;
    data.styleFlags = kAlertWindowStyle;
    data.width = NAN;
    data.height = NAN;
    data.parentNativeWindow = parentWindow_;
    std::shared_ptr<hui::HUIWindow> window = hui::HUIWindow::Create(data);
    // On failure the new model stays without a window. Updates then change only the model, and the
    // next show replaces it.
    if (!window) return;
    autoEndWindow_ = window;

    autoEndModel_->darkMode = hui::ThemeMgr::GetInstance()->GetMeetingDarkMode();
    // Held weakly because the window's content is built from the model and the model holds this
    // callback; a strong pointer would let window and model keep each other alive.
    std::weak_ptr<hui::HUIWindow> weakWindow = window;
    autoEndModel_->darkMode.SetUpdate([weakWindow](const bool& dark) {
        if (auto w = weakWindow.lock()) w->SetDarkMode(dark);
    });
    autoEndModel_->alertInfo = info;

    // The task reads the box of the alert whose button was pressed, when it
    // runs: a newer alert's fresh box must not answer for this one.
    std::weak_ptr<AutoEndMeetingAlertModel> weakModel = autoEndModel_;
    // Shared by both buttons. It only queues the answer for the main thread, tagged with the owner
    // key by which the destructor cancels outstanding tasks.
    auto post = [this, weakModel](bool keep) {
        IHVTManager* manager = GetHVTManager();
        if (!manager) return;
        TaskAttr attr;
        attr.location = keep ? "AlertDialogMgr::ShowAutoEndMeetingAlert keep" : "AlertDialogMgr::ShowAutoEndMeetingAlert end";
        attr.ownerKey = GetUniqueKey();
        // The model is locked when the task is posted, so the check box survives until the task
        // has run, even if a newer alert replaces the model in between.
        manager->PostTask(halvo_task::kMainThreadRunner,
                          CreateHalvoTask(std::move(attr), [model = weakModel.lock(), keep] {
                              // Looked up when the task runs, because the interface can disappear
                              // after the click; the answer is then dropped.
                              uui::IUuiAutoEndMeetingAlertApi* api = AutoEndApi();
                              if (!api) return;
                              // A model that was already gone at the click counts as an unticked
                              // box.
                              const bool checked = model && model->checkBoxStatus.Get() == hui::Checkbox::checked;
                              if (keep) {
                                  api->OnKeepMeetingActive(checked);
                              } else {
                                  api->OnEndMeeting(checked);
                              }
                          }));
    };
    // The secondary button ends the meeting and the primary one keeps it. Neither closure closes
    // the window itself; CloseAutoEndMeetingAlert does that.
    autoEndModel_->secondaryAction = [post] { post(false); };
    autoEndModel_->primaryAction = [post] { post(true); };

    // The model must be filled in by now, since the view is built from it. Title and dark mode are
    // read once here, and later theme changes arrive through the callback set above.
    window->SetContent(AlertDialogView(autoEndModel_));
    window->SetTitle(autoEndModel_->title.Get());
    window->SetDarkMode(autoEndModel_->darkMode.Get());
    window->SetOption(kWindowOption3);
    window->SetOption(kWindowOption5);
    window->Show();
}

// Refreshes the alert in place, with the new info stored before the countdown text is updated.
// Ignored until an alert has been shown. After a close the model is still there, so a late update
// changes it without showing anything.
void AlertDialogMgr::UpdateAutoEndMeetingAlert(const uui::UuiAutoEndMeetingAlertInfo& info) {
    if (!autoEndModel_) return;
    autoEndModel_->alertInfo = info;
    autoEndModel_->UpdateCountdownText();
}

// Only the window goes; the model stays until the next show or the destructor.
void AlertDialogMgr::CloseAutoEndMeetingAlert() {
    HUI_LOG(logging::LOG_INFO) << "CloseAutoEndMeetingAlert" << " ";
    Release(autoEndWindow_);
}

// ---- Joining a meeting that is being archived.

void AlertDialogMgr::ShowJoinWithoutArchiveDialog() {
    HUI_LOG(logging::LOG_INFO) << "ShowJoinWithoutArchiveDialog" << " ";
    // Runs before the logic is looked up, so an old dialog disappears even when the new one cannot
    // be shown.
    CloseJoinWithoutArchiveDialog();
    uui::IUuiJoinWithoutArchiveDialogLogic* logic = JoinWithoutArchiveLogic();
    if (!logic) {
        HUI_LOG(logging::LOG_ERROR) << "ShowJoinWithoutArchiveDialog" << " failed to get dialog logic" << " ";
        return;
    }
    const std::string title = logic->GetDialogTitle().str();
    const std::string text = logic->GetDialogText().str();
    const std::string joinText = logic->GetJoinButtonText().str();
    std::shared_ptr<IHUIPopupDialog> popup = Popups()->CreatePopupDialog();
    joinWithoutArchiveDialog_ = popup;
    if (!popup) return;

    PopupDialogOptions options;
    options.title = title;
    options.primaryButtonText = joinText;
    options.secondaryButtonText = hResString::LoadResString("Leave");
    options.width = 552;
    options.cornerRadius = 32;
    options.inset = 32;
    options.contentMaxHeight = 320;
    options.windowOption5 = true;
    popup->SetOptions(options);
    popup->SetContentView(std::make_shared<hui::View>(PopupText(text)));

    // Both button closures share this flag, so the host gets one answer per dialog. If Join is
    // clicked and then Leave, the first click sets it to true and the second returns at once. It
    // is set only after dialog and logic have been found, so a click that fails for lack of logic
    // can be repeated.
    auto handled = std::make_shared<bool>(false);
    std::weak_ptr<IHUIPopupDialog> weak = popup;
    auto onClick = [handled, weak](bool join) {
        if (*handled) return;
        auto dialog = weak.lock();
        if (!dialog) return;
        // Fetched again at the click, because the pointer used to fill in the texts may no longer
        // be valid by then.
        uui::IUuiJoinWithoutArchiveDialogLogic* now = JoinWithoutArchiveLogic();
        if (!now) {
            HUI_LOG(logging::LOG_ERROR) << "operator()" << " failed to get dialog logic" << " ";
            return;
        }
        *handled = true;
        // The dialog is not closed here: its buttons are disabled and it stays until
        // CloseJoinWithoutArchiveDialog. The locked pointer keeps it alive during the host call,
        // even if that call closes it.
        dialog->SetPrimaryButtonEnabled(false);
        dialog->SetSecondaryButtonEnabled(false);
        if (join) {
            now->OnJoinWithoutArchive();
        } else {
            now->OnLeaveWithoutJoining();
        }
    };
    popup->SetOnPrimaryClicked([onClick] { onClick(true); });
    popup->SetOnSecondaryClicked([onClick] { onClick(false); });
    popup->Show(nullptr);
}

void AlertDialogMgr::CloseJoinWithoutArchiveDialog() {
    // Moved out of the member before closing, so that a nested call made from Close finds nothing
    // left to close.
    std::shared_ptr<IHUIPopupDialog> popup = std::move(joinWithoutArchiveDialog_);
    joinWithoutArchiveDialog_.reset();
    if (popup) popup->Close();
}

// ---- Custom archive confirmation.

void AlertDialogMgr::SetHostContext(void* receiver) {
    // The cast from void* adjusts no addresses, so the caller must pass a pointer that was
    // converted from IArchiveCustomConfirmReceiver* itself, not from a derived class. The receiver
    // is not owned; with null, answers are dropped.
    archiveConfirmReceiver_ = static_cast<uui::IArchiveCustomConfirmReceiver*>(receiver);
}

void AlertDialogMgr::ShowArchiveCustomConfirmDialog(const std::string& title, const std::string& description,
                                                    const std::string& warning, const std::string& archiveOption,
                                                    const std::string& noArchiveOption) {
    CloseArchiveCustomConfirmDialog();
    std::shared_ptr<IHUIRawPopupDialog> popup = Popups()->CreateRawPopupDialog();
    archiveConfirmDialog_ = popup;
    if (!popup) return;

    RawPopupDialogOptions options;
    options.width = 552;
    options.height = 0;
    options.windowOption5 = true;
    options.windowDataNumber = 101;
    options.windowDataFlag2 = true;
    popup->SetOptions(options);
    popup->SetTitle(title);

    auto config = std::make_shared<ArchiveCustomConfirmAlertView::Config>();
    config->title = title;
    config->description = description;
    config->warningText = warning;
    // An empty label leaves the text that Config starts with.
    if (!archiveOption.empty()) config->archiveOptionText = archiveOption;
    if (!noArchiveOption.empty()) config->noArchiveOptionText = noArchiveOption;

    // The popup is held weakly: its content holds these callbacks.
    std::weak_ptr<IHUIRawPopupDialog> weak = popup;
    // Closing is posted instead of done at once because the click handler runs inside the popup's
    // own content, which Close could destroy under it. The task holds a strong pointer, so the
    // popup lives until it is closed.
    auto closeLater = [weak] {
        if (auto dialog = weak.lock()) hui::Environment::Instance().PostTask([dialog] { dialog->Close(); });
    };
    // The config owns the callback below, so a strong capture would make it keep itself alive.
    std::weak_ptr<ArchiveCustomConfirmAlertView::Config> weakConfig = config;
    config->onJoin = [this, weakConfig, closeLater] {
        auto c = weakConfig.lock();
        // Selection 0 is reported as true and any other value, such as 1, as false. The receiver
        // is read at the click, so one set after the dialog opened still gets the answer. Without
        // a receiver or config nothing is reported, yet the dialog still closes.
        if (archiveConfirmReceiver_ && c) archiveConfirmReceiver_->OnArchiveConfirmJoin(c->selection.Get() == 0);
        closeLater();
    };
    config->onLeave = [this, closeLater] {
        if (archiveConfirmReceiver_) archiveConfirmReceiver_->OnArchiveConfirmLeave();
        closeLater();
    };
    // This function keeps no config after it returns, so the weak pointer in the join callback
    // relies on the content view to hold it.
    popup->SetContentView(std::make_shared<hui::View>(ArchiveCustomConfirmAlertView(config)));
    popup->Show(nullptr);
}

void AlertDialogMgr::CloseArchiveCustomConfirmDialog() {
    std::shared_ptr<IHUIRawPopupDialog> popup = std::move(archiveConfirmDialog_);
    archiveConfirmDialog_.reset();
    if (popup) popup->Close();
}

// ---- Feature interfaces coming and going.

void AlertDialogMgr::OnUniversalUiApiCreated(int apiType) {
    // Other interface types need nothing here, and during teardown a new registration would
    // outlast Uninit.
    if (apiType != uui::kUniversalUiApiTypeDeepfake || uninitializing_) return;
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IDeepfakeUniversalUiApi* deepfake = root ? root->GetDeepfakeApi() : nullptr;
    if (!deepfake) return;
    deepfake->AddDeepfakeSink(this);
    // Remembered so that Uninit can tell whether the interface it finds is the one holding this
    // sink.
    deepfakeApiWithSink_ = deepfake;
}

// Also works during teardown, unlike the creation handler. If the root no longer returns the
// interface, the stored pointer stays set, and the comparison in Uninit keeps it from being used.
void AlertDialogMgr::OnUniversalUiApiDestroyed(int apiType) {
    if (apiType != uui::kUniversalUiApiTypeDeepfake) return;
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IDeepfakeUniversalUiApi* deepfake = root ? root->GetDeepfakeApi() : nullptr;
    if (!deepfake) return;
    deepfake->RemoveDeepfakeSink(this);
    // A different interface leaves the stored pointer alone, as that one may still hold the sink.
    if (deepfake == deepfakeApiWithSink_) deepfakeApiWithSink_ = nullptr;
}
