/*
 * Creates, shows and closes the transcript prompts, with at most one dialog per type kept in
 * dialogs_. ShowDialog fills the options, wires the buttons through SetupDialogForType, stores the
 * dialog and only then shows it. Button callbacks call the transcript API and post a close; the
 * dialog's closed callback then reaches OnClosed, which removes the entry and, for participants'
 * requests, shows the next one waiting in waitingAskStart_. HideDialog for that type and
 * CloseAllDialogs empty the queue before closing, so that no waiting request opens in place of the
 * closed one.
 */
#include "hVideoUIVelum/meeting_component/transcript/meeting_transcript_popup_dialog.h"

#include <cstdio>

#include <hUI/environment.h>
#include <hUI/tokens.h>
#include <vekbase/time.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h"
#include "hVideoUIVelum/meeting_component/transcript/transcript_file_name.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {


// The close runs later on the UI thread; the task holds the dialog.
void PostClose(const std::weak_ptr<IHUIPopupDialog>& weak) {
    // Closing is posted because the caller is a click callback owned by the dialog, which should
    // not be torn down while it runs.
    auto dialog = weak.lock();
    if (!dialog) return;
    hui::Environment::Instance().PostTask([dialog] { dialog->Close(); });
}

std::string DefaultTranscriptName() {
    IConfContext* context = GetConfContext();
    Vek::CStringT<char> topic;
    // Without a topic there is no default name and the field starts empty.
    if (!context || !context->GetMeetingTopic(topic) || topic.IsEmpty()) return {};
    const Vek::LocalDateTime t = Vek::WallClock::LocalTime();
    char stamp[256];
    // Dots separate the time because a colon is not allowed in Windows file names: 9:07:02 becomes
    // 09.07.02.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d.%02d.%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return SanitizeTranscriptFileName(topic.str()) + " transcript_" + stamp;
}

}  // namespace

SaveTranscriptCustomView::SaveTranscriptCustomView(const std::string& defaultName, bool polish, bool badge)
    : fileName(defaultName), showPolishOption(polish), showPreviewBadge(badge) {}

hui::View SaveTranscriptCustomView::Build() {
    const std::string label = hResString::LoadResString("LN_Transcript_File_Name_1064814");
    // The field edits the fileName state directly, which is how the Save callback later reads the
    // typed name.
    auto nameSection = hui::VerticalStack{hui::Text(label),
                                          hui::InputField(fileName)
                                              .placeholder(hResString::LoadResString("LN_Transcript_Add_File_Name_1064814"))
                                              .maxLength(128)
                                              .percentWidth(hui::kFullWidth)
                                              .border(std::string(hui::borderNeutral))
                                              .borderWidth(1)
                                              .accessibilityName(label)
                                              .id("transcript.save.name")}
                           .spacing(4)
                           .percentWidth(hui::kFullWidth);
    // The badge belongs to the polish row, so without the polish option neither is built.
    if (!showPolishOption) return hui::VerticalStack{hui::View(nameSection)}.spacing(12).percentWidth(hui::kFullWidth);
    auto row = hui::HorizontalStack{hui::Checkbox(polishStatus, hResString::LoadResString("LN_Transcript_Polish_1064814")).id(
                                        "transcript.save.polish"),
                                    hui::IconButton(std::string(hui::IconButton::kInformationIcon))
                                        .style(hui::IconButton::pageIcon)
                                        .buttonSize(hui::IconButton::pageIconSize)
                                        .forceEnabled()
                                        .offset(0, -1)
                                        .popover(BuildPopoverTextView(hResString::LoadResString("LN_Transcript_Polish_Tooltip_1064814")))
                                        .accessibilityName(hResString::LoadResString("LN_AX_Transcript_Learn_More_Polish_1064814"))}
                   .spacing(4);
    if (showPreviewBadge)
        row.add(hui::Badge(hResString::LoadResString("LN_Transcript_PREVIEW_1064814")).badgeStyle(hui::Badge::plainBadge).offset(0, -1).id("transcript.save.preview"));
    return hui::VerticalStack{nameSection, row}.spacing(12).percentWidth(hui::kFullWidth);
}

MeetingTranscriptPopupDialog::~MeetingTranscriptPopupDialog() { CloseAllDialogs(); }

// An entry can exist while its window is hidden, so the map alone does not answer this.
bool MeetingTranscriptPopupDialog::IsShown(DialogType type) const {
    auto it = dialogs_.find(type);
    return it != dialogs_.end() && it->second && it->second->QueryWindowState();
}

std::shared_ptr<IHUIPopupDialog> MeetingTranscriptPopupDialog::Dialog(DialogType type) const {
    auto it = dialogs_.find(type);
    return it == dialogs_.end() ? nullptr : it->second;
}

void MeetingTranscriptPopupDialog::ShowDialog(DialogType type, unsigned userId) {
    if (auto it = dialogs_.find(type); it != dialogs_.end() && it->second) {
        if (it->second->QueryWindowState()) {
            // Each request needs its own answer, so it queues behind the visible one, repeats of
            // the same user included: with 5 on screen, requests from 7 and 9 wait in that order.
            // Other types have nothing new to show, so the open dialog is just centred again.
            if (type == ParticipantAskStart)
                waitingAskStart_.push_back(userId);
            else
                it->second->CenterOnScreen();
            return;
        }
        // A dialog left over but not visible is replaced. The copy keeps it alive after its entry
        // is erased.
        auto old = it->second;
        dialogs_.erase(it);
        old->Close();
    }
    std::shared_ptr<IHUIPopupDialog> dialog = HUIClientMgr::getInstance()->GetPopupDialogMgr()->CreatePopupDialog();
    if (!dialog) return;
    PopupDialogOptions options;
    options.width = 450;
    switch (type) {
        case RequestStart:
            options.title = hResString::LoadResString("LN_Request_Start_Transcription_1064814");
            options.primaryButtonText = hResString::LoadResString("LN_Request_Transcription_1064814");
            options.secondaryButtonText = hResString::LoadResString("Cancel");
            break;
        case ParticipantAskStart:
            options.title = hResString::LoadResString("LN_Receive_Ask_Start_Transcription_1064814");
            options.primaryButtonText = hResString::LoadResString("LN_Start_Transcription_1064814");
            options.secondaryButtonText = hResString::LoadResString("Decline");
            break;
        case SaveTranscript:
            options.title = hResString::LoadResString("LN_72640_Save Transcript");
            options.primaryButtonText = hResString::LoadResString("Save");
            options.secondaryButtonText = hResString::LoadResString("Cancel");
            break;
        case HostNotJoined:
        case HostVersionUnsupported:
            options.title = hResString::LoadResString("LN_Transcription_Request_Unable_Send_1064814");
            options.primaryButtonText = hResString::LoadResString("LN_GotIt_648531");
            options.secondaryButtonVisible = false;
            break;
    }
    dialog->SetOptions(options);
    SetupDialogForType(type, dialog, userId);
    // Captures this object without owning it, so CloseAllDialogs clears the callback before the
    // object goes.
    dialog->SetOnClosed([this, type] { OnClosed(type); });
    // Stored before Show, so a close that happens during Show finds the entry to remove; stored
    // afterwards, a closed dialog would stay in the map.
    dialogs_[type] = dialog;
    dialog->Show(nullptr);
    dialog->CenterOnScreen();
    // Reported when a request is actually displayed; one that was queued reaches this line only
    // when its turn comes.
    if (type == ParticipantAskStart)
        if (uui::ITranscriptUniversalUiApi* api = GetTranscriptUniversalUiApi()) api->ReportUserAction(17);
}

void MeetingTranscriptPopupDialog::OnClosed(DialogType type) {
    // Erased first, so that ShowDialog below finds no old entry and creates a fresh dialog. The
    // erase may release the dialog and its callback; type is a copy and stays valid.
    dialogs_.erase(type);
    if (type != ParticipantAskStart || waitingAskStart_.empty()) return;
    const unsigned next = waitingAskStart_.front();
    waitingAskStart_.pop_front();
    ShowDialog(ParticipantAskStart, next);
}

void MeetingTranscriptPopupDialog::SetupDialogForType(DialogType type, const std::shared_ptr<IHUIPopupDialog>& dialog,
                                                      unsigned userId) {
    // The dialog owns its callbacks, so a shared pointer inside them would form a cycle and keep
    // it alive.
    std::weak_ptr<IHUIPopupDialog> weak = dialog;
    switch (type) {
        case RequestStart:
            dialog->SetOnPrimaryClicked([weak] {
                if (uui::ITranscriptUniversalUiApi* api = GetTranscriptUniversalUiApi()) {
                    api->RequestStartTranscription(GetActiveConfInstParam());
                    api->ReportUserAction(15);
                }
                PostClose(weak);
            });
            dialog->SetOnSecondaryClicked([weak] {
                if (uui::ITranscriptUniversalUiApi* api = GetTranscriptUniversalUiApi()) api->ReportUserAction(16);
                PostClose(weak);
            });
            break;
        case ParticipantAskStart:
            // Both buttons share one body: the primary one sends true and reports 18, the
            // secondary one sends false and reports 19. The user id is captured, so the answer
            // goes to the participant this dialog was opened for, whoever is waiting behind.
            for (bool approve : {true, false}) {
                auto respond = [weak, approve, userId] {
                    if (uui::ITranscriptUniversalUiApi* api = GetTranscriptUniversalUiApi()) {
                        api->RespondStartTranscriptionRequest(GetActiveConfInstParam(), approve, userId);
                        api->ReportUserAction(approve ? 18 : 19);
                    }
                    PostClose(weak);
                };
                if (approve)
                    dialog->SetOnPrimaryClicked(respond);
                else
                    dialog->SetOnSecondaryClicked(respond);
            }
            break;
        case SaveTranscript: SetupSaveTranscriptDialog(dialog); break;
        case HostNotJoined: SetupMessageDialog(dialog, hResString::LoadResString("LN_Transcript_Host_Not_Joined_Yet_1064814")); break;
        case HostVersionUnsupported:
            SetupMessageDialog(dialog, hResString::LoadResString("LN_Transcript_Older_Halvo_Version_Unsupported_1064814"));
            break;
    }
}

void MeetingTranscriptPopupDialog::SetupMessageDialog(const std::shared_ptr<IHUIPopupDialog>& dialog,
                                                      const std::string& message) {
    dialog->SetContentView(std::make_shared<hui::View>(
        hui::Text(message).typography(hui::Text::body).color(std::string(hui::textStrongerNeutral)).percentWidth(hui::kFullWidth)));
    std::weak_ptr<IHUIPopupDialog> weak = dialog;
    dialog->SetOnPrimaryClicked([weak] { PostClose(weak); });
}

void MeetingTranscriptPopupDialog::SetupSaveTranscriptDialog(const std::shared_ptr<IHUIPopupDialog>& dialog) {
    bool polish = false, badge = false;
    IConfContext* context = GetConfContext();
    IConfInstExtQueryAPI* query = GetConfInstSlot9Interface(kConfInstKindDefault);
    if (context && query) {
        const std::uint32_t flags = context->GetTranscriptPolishFlags();
        // Bit 0 offers polish if it is also available, and bit 1 adds the badge only on top of
        // that. Flags 3 give both when polish is available and neither when it is not; flags 2
        // give neither.
        polish = (flags & 1u) && query->IsTranscriptPolishAvailable() != 0;
        badge = polish && (flags & 2u);
    }
    auto view = std::make_shared<SaveTranscriptCustomView>(DefaultTranscriptName(), polish, badge);
    dialog->SetContentView(std::make_shared<hui::View>(*view));
    std::weak_ptr<IHUIPopupDialog> weak = dialog;
    // Handles on the view's states (shared with the mounted copy), kept by the
    // Save callback so that the name's update function lives as long as the dialog.
    struct Fields {
        hui::State<std::string> name;
        hui::State<hui::Checkbox::Status> polish;
    };
    auto fields = std::make_shared<Fields>(Fields{view->fileName, view->polishStatus});
    // Captures only the dialog, and weakly; holding fields here would tie the state to itself
    // through its own update function.
    fields->name.SetUpdate([weak](const std::string& v) {
        if (auto d = weak.lock()) d->SetPrimaryButtonEnabled(!SanitizeTranscriptFileName(v).empty());
    });
    // Sets the button for the default name, before any edit has run the update function.
    dialog->SetPrimaryButtonEnabled(!SanitizeTranscriptFileName(fields->name.Get()).empty());
    dialog->SetOnPrimaryClicked([weak, fields] {
        // The state holds the raw typed text, so it is cleaned again here, and the cleaned name is
        // what gets saved. If nothing is left, the dialog stays open and nothing is sent.
        const std::string clean = SanitizeTranscriptFileName(fields->name.Get());
        if (clean.empty()) return;
        const bool polishOn = fields->polish.Get() == hui::Checkbox::checked;
        if (uui::ITranscriptUniversalUiApi* api = GetTranscriptUniversalUiApi()) {
            api->SaveTranscriptAs(GetActiveConfInstParam(), clean, polishOn);
            api->ReportUserActionValue(21, uui::TranscriptUserActionValue{polishOn ? 1 : 0, 0});
        }
        PostClose(weak);
    });
    dialog->SetOnSecondaryClicked([weak] {
        if (uui::ITranscriptUniversalUiApi* api = GetTranscriptUniversalUiApi()) api->ReportUserAction(22);
        PostClose(weak);
    });
}

void MeetingTranscriptPopupDialog::HideDialog(DialogType type) {
    // Otherwise OnClosed would answer this close by opening the next waiting request.
    if (type == ParticipantAskStart) waitingAskStart_.clear();
    auto it = dialogs_.find(type);
    if (it == dialogs_.end() || !it->second) return;
    auto keep = it->second;  // the closed callback erases the entry
    keep->Close();
}

void MeetingTranscriptPopupDialog::CloseAllDialogs() {
    waitingAskStart_.clear();
    // With the callbacks gone, closing cannot run OnClosed, which would erase entries in the
    // middle of the work or reach an object being destroyed.
    for (auto& [type, dialog] : dialogs_)
        if (dialog) dialog->SetOnClosed(nullptr);
    // The loop walks a copy, so a call that changes dialogs_ during a close does not invalidate
    // it.
    auto all = dialogs_;
    for (auto& [type, dialog] : all)
        if (dialog) dialog->Close();
    dialogs_.clear();
}
