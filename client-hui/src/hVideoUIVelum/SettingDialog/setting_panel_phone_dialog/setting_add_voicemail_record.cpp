// The add-greeting dialog's upload card and its recording on the computer:
// the recorder, its one-second clock, playback and the temporary file.
#include <HalvoTask/halvo_task.h>
#include <hUI/controls.h>
#include <hUI/file_uploader.h>
#include <hUI/tokens.h>
#include <host/pt_app.h>
#include <vekbase/logging.h>
#include <vekbase/vek_fs.h>

#include "hUIModule/hUIModule/hui_text_functions.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_add_voicemail_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_add_voicemail_internal.h"

using add_greeting_detail::Handle;
using add_greeting_detail::Res;

namespace {

halvo_sipcall_app::VekAudioRecorder* Recorder() {
    IKTPTAppAPI* app = GetPTAppAPI();
    return app ? app->GetAudioRecorder() : nullptr;
}

int PlaybackSeconds() { return static_cast<int>(CNewSettingPanelPhoneViewHelper::GetInstance()->playDuration / 1000); }

}  // namespace

// Upload ---------------------------------------------------------------------

void SettingAddVoicemailDialog::OnFileSelected(const std::string& path) {
    filePath = path;
    const std::string shown = ExtractFileNameFromPath(path);
    filePreviewName.Set(texts.preview + " " + shown);
    removeFileName.Set(texts.remove + " " + shown);
    fileName.Set(shown);
    // The same name again still has its card and Add rule brought up to date.
    OnFileNameChanged();
}

void SettingAddVoicemailDialog::OnFileNameChanged() {
    // The rule the model's upload applies; a file it refuses keeps the icon.
    const std::string icon = FileIconFor(fileName.Get());
    if (!icon.empty()) fileIcon.Set(icon);
    UpdateFileChosen();
    UpdateAddEnabled();
}

void SettingAddVoicemailDialog::UpdateFileChosen() { fileChosen.Set(!fileName.Get().empty()); }

void SettingAddVoicemailDialog::RemoveFile() {
    StopUploadPreview();
    fileName.Set("");
    filePreviewName.Set(texts.preview);
}

void SettingAddVoicemailDialog::PreviewUpload() {
    uploadPlayerShown.Set(true);
    uploadProgress.Write(-1.0f);
    auto* model = CPhoneSettingDataModel::GetInstance();
    model->_curPlayType = CPhoneSettingDataModel::kPlayUploadPreview;
    model->PlayUrl(Text(filePath));
}

void SettingAddVoicemailDialog::StopUploadPreview() {
    uploadPlayerShown.Set(false);
    uploadElapsedText.Set("");
    uploadTotalText.Set("");
    CPhoneSettingDataModel::GetInstance()->StopPlayUrl();
}

hui::View SettingAddVoicemailDialog::BuildLanguageBlock() {
    return hui::VerticalStack{
        hui::Text(texts.languageLabel),
        hui::Dropdown(std::string())
            .option(audioLanguageOptions)
            .select(audioLanguageIndex)
            .width(259)
            .accessibilityName(texts.languageLabel)
            .id("addVoicemailDialog.audioLanguage"),
    }
        .spacing(4);
}

hui::View SettingAddVoicemailDialog::BuildUploadFile() {
    UpdateFileChosen();
    Handle(fileName, [this] { OnFileNameChanged(); });

    hui::View picker = hui::FileUploader(hui::FileUploader::singleFile)
                           .filters({"mp3", "wav"})
                           .text(Res("LN_HUIST_Click_To_Upload_Or_Drop_961188"))
                           .prompt(Res("LN_HUIST_MP3_WAV_Up10M_961188"))
                           .sizeLimit(10)
                           .size(400, 98)
                           .id("addVoicemailDialog.uploader")
                           .onSelect([this](const std::string& path) { OnFileSelected(path); });

    hui::View previewButton = hui::BasicButton(texts.preview)
                                  .icon("IconBluePlayCircle.svg")
                                  .style(hui::BasicButton::tertiary)
                                  .accessibilityName(filePreviewName)
                                  .id("addVoicemailDialog.uploadPreview")
                                  .onClick([this] { PreviewUpload(); });
    hui::View playerRow = hui::HorizontalStack{
        hui::IconButton("IconBlueRingPause.svg")
            .style(hui::IconButton::pageIcon)
            .buttonSize(hui::IconButton::pageIconSize)
            .id("addVoicemailDialog.uploadStop")
            .onClick([this] { StopUploadPreview(); }),
        hui::Text(uploadElapsedText),
        hui::Text(" / "),
        hui::Text(uploadTotalText),
        hui::Progress(uploadProgress).scale(hui::Progress::ratio).width(90),
    }
                              .spacing(4)
                              .alignItems(Layout::Alignment::centred)
                              .padding(8, 0, 0, 0);

    hui::View card = hui::VerticalStack{
        hui::HorizontalStack{
            hui::Image(fileIcon).size(32, 32).id("addVoicemailDialog.fileIcon"),
            hui::VerticalStack{
                hui::Text(fileName).padding(12, 0, 0, 0),
                hui::Conditional(uploadPlayerShown, playerRow, previewButton),
            }
                .width(292),
            hui::IconButton("_VelumIcon_Close")
                .style(hui::IconButton::pageIcon)
                .buttonSize(hui::IconButton::pageIconSize)
                .accessibilityName(removeFileName)
                .padding(8, 0, 0, 0)
                .id("addVoicemailDialog.removeFile")
                .onClick([this] { RemoveFile(); }),
        }
            .alignItems(Layout::Alignment::centred),
    }
                         .padding(16)
                         .borderRadius(8)
                         .borderWidth(1)
                         .border(hui::borderSubtleNeutral);

    return hui::VerticalStack{BuildLanguageBlock(), hui::Conditional(fileChosen, card, picker)}.spacing(16);
}

// Recording ------------------------------------------------------------------

void SettingAddVoicemailDialog::UpdateRecordButton() {
    if (recording.Get()) {
        recordIcon.Set("IconRecordingPause.svg");
        recordButtonName.Set(texts.stopRecording);
    } else {
        recordIcon.Set("IconRedRecording.svg");
        recordButtonName.Set(Res("LN_Start_Recording_608899"));
    }
}

void SettingAddVoicemailDialog::UpdateDurationDescription() {
    durationDescription.Set(texts.duration + " " + elapsedText.Get() + "/" + totalText.Get());
}

void SettingAddVoicemailDialog::OnClickRecording() {
    recording.Set(!recording.Get());
    if (!recording.Get()) {
        StopRecordingTimer();
        SetRecorderPaused(true);
        doneVisible.Set(true);
        return;
    }
    microphoneError.Set(false);
    doneVisible.Set(false);
    bool started = true;
    if (recordedSeconds != 0) {
        SetRecorderPaused(false);
    } else if (auto* recorder = Recorder()) {
        recordingId = recorder->NewRecording();
        const std::string folder = vek_fs_tmppath().str();
        if (!folder.empty()) {
            recordedPath = Text(folder + (folder.back() == '/' ? "" : "/") + "setting_phone_record_" +
                                std::to_string(recordingId) + ".wav");
        }
        started = recorder->StartRecording(recordingId, recordedPath).started;
    } else {
        started = false;
    }
    if (!started) {
        HUI_LOG(logging::LOG_ERROR) << "SettingAddVoicemailDialog::OnClickRecording start record fail ";
        recording.Set(false);
        microphoneError.Set(true);
        return;
    }
    if (!recordingTimer) StartRecordingTimer();
}

void SettingAddVoicemailDialog::SetRecorderPaused(bool paused) {
    if (recordingId == kNoRecording) return;
    if (auto* recorder = Recorder()) recorder->PauseRecording(recordingId, paused);
}

void SettingAddVoicemailDialog::StartRecordingTimer() {
    TaskAttr attr;
    attr.location = std::string(__FILE__) + ":" + std::to_string(__LINE__) + ":" + kRecordTaskName;
    attr.ownerKey = 7;
    attr.delay = 0;
    attr.repeat = kRecordingLimitSeconds;
    attr.interval = 1000;
    // The dialog stops the clock before it goes (close signal, destructor),
    // so the tick never runs on a dialog that is gone.
    recordingTimer = CreateHalvoTask(std::move(attr), [this] { OnRecordingTick(); });
    PostTaskToMainThread(recordingTimer);
}

void SettingAddVoicemailDialog::OnRecordingTick() {
    ++recordedSeconds;
    elapsedText.Set(FormatMinutesAsClockTime(recordedSeconds));
    recordingProgress.Set(static_cast<float>(recordedSeconds) / static_cast<float>(kRecordingLimitSeconds));
    durationDescription.Set(texts.duration + elapsedText.Get() + "/" + kMaxRecordingTime);
    if (recordedSeconds == kRecordingLimitSeconds) {
        recording.Set(false);
        StopRecordingTimer();
        FinishRecording();
    }
}

void SettingAddVoicemailDialog::StopRecordingTimer() {
    if (!recordingTimer) return;
    auto timer = std::move(recordingTimer);
    recordingTimer.reset();
    timer->Stop("");
}

void SettingAddVoicemailDialog::ResetRecording() {
    recordedSeconds = 0;
    recordingProgress.Set(0.f);
    durationDescription.Set(texts.duration + kZeroTime + "/" + kMaxRecordingTime);
    if (recordingId != kNoRecording)
        if (auto* recorder = Recorder()) recorder->StopRecording(recordingId);
    recordingId = kNoRecording;
}

void SettingAddVoicemailDialog::FinishRecording() {
    ResetRecording();
    doneVisible.Set(false);
    hasRecording.Set(true);
    microphoneError.Set(false);
    recordingPlaybackProgress.Write(0.f);
    totalText.Set(elapsedText.Get());
    elapsedText.Set(kZeroTime);
}

void SettingAddVoicemailDialog::DeleteRecordedFile() {
    if (recordedPath.IsEmpty()) return;
    // Only ever a file inside the host's temporary folder.
    if (vek_safe_path(recordedPath)) vek_fs_delete(recordedPath);
    recordedPath = Text();
}

void SettingAddVoicemailDialog::RecordAgain() {
    PlayRecording(true);
    hasRecording.Set(false);
    // The earlier recording is of no use once the user records again.
    DeleteRecordedFile();
    elapsedText.Set(kZeroTime);
    totalText.Set(kMaxRecordingTime);
    UpdateAddEnabled();
}

void SettingAddVoicemailDialog::PlayRecording(bool stop) {
    auto* model = CPhoneSettingDataModel::GetInstance();
    if (stop) {
        model->StopPlayUrl();
        // The player's end no longer reaches this play type once it is
        // stopped: the button shows the idle look at once, so the next click
        // plays again.
        ShowRecordingPlaybackIdle();
        return;
    }
    recordingPlaying = true;
    playIcon.Set("IconBlueRingPause.svg");
    playButtonName.Set(texts.stopRecording);
    model->_curPlayType = CPhoneSettingDataModel::kPlayRecordingPreview;
    model->PlayUrl(recordedPath);
}

void SettingAddVoicemailDialog::ShowRecordingPlaybackIdle() {
    elapsedText.Set(kZeroTime);
    recordingPlaying = false;
    playIcon.Set("IconBluePlayCircle.svg");
    recordingPlaybackProgress.Write(0.f);
    playButtonName.Set(texts.playRecording);
}

void SettingAddVoicemailDialog::OnRecorderStatus(bool isRecording) {
    if (!recording.Get() || isRecording) return;
    recording.Set(false);
    StopRecordingTimer();
    FinishRecording();
}

hui::View SettingAddVoicemailDialog::BuildRecordByComputer() {
    UpdateRecordButton();
    UpdateDurationDescription();
    Handle(recording, [this] { UpdateRecordButton(); });
    Handle(hasRecording, [this] { UpdateAddEnabled(); });
    Handle(recordingPlaybackStatus, [this] {
        if (static_cast<int>(recordingPlaybackStatus.Get()) == 0) ShowRecordingPlaybackIdle();
    });
    Handle(recordingPlaybackProgress, [this] {
        if (!recordingPlaying) return;
        const int seconds = PlaybackSeconds();
        elapsedText.Set(FormatMinutesAsClockTime(static_cast<int>(seconds * recordingPlaybackProgress.Get())));
        totalText.Set(FormatMinutesAsClockTime(seconds));
    });
    Handle(elapsedText, [this] { UpdateDurationDescription(); });
    Handle(totalText, [this] { UpdateDurationDescription(); });

    hui::View recordButton = hui::IconButton(recordIcon)
                                 .style(hui::IconButton::pageIcon)
                                 .accessibilityName(recordButtonName)
                                 .accessibilityDescription(durationDescription)
                                 .id("addVoicemailDialog.record")
                                 .onClick([this] { OnClickRecording(); });
    hui::View playButton = hui::IconButton(playIcon)
                               .style(hui::IconButton::pageIcon)
                               .accessibilityName(playButtonName)
                               .accessibilityDescription(durationDescription)
                               .id("addVoicemailDialog.playRecording")
                               .onClick([this] { PlayRecording(recordingPlaying); });

    hui::View box = hui::HorizontalStack{
        hui::Conditional(hasRecording, playButton, recordButton),
        hui::HorizontalStack{
            hui::Conditional(hasRecording, hui::Progress(recordingPlaybackProgress).scale(hui::Progress::ratio).width(240),
                             hui::Progress(recordingProgress).scale(hui::Progress::ratio).width(240)),
            hui::Text(elapsedText).typography(hui::Text::subtitle).id("addVoicemailDialog.elapsed"),
            hui::Text(" / ").typography(hui::Text::subtitle),
            hui::Text(totalText).typography(hui::Text::subtitle).id("addVoicemailDialog.total"),
        }
            .spacing(4)
            .alignItems(Layout::Alignment::centred),
    }
                        .spacing(12)
                        .alignItems(Layout::Alignment::centred)
                        .padding(16)
                        .border(hui::borderSubtleNeutral)
                        .borderWidth(1)
                        .borderRadius(8)
                        .height(64);

    return hui::VerticalStack{
        BuildLanguageBlock(),
        hui::VerticalStack{
            hui::Text(Res("LN_HUIST_Recorded_Audio_961188")),
            hui::Text(Res("LN_HUIST_Click_The_Record_Button_961188")).color(hui::textNeutral),
            hui::HorizontalStack{
                box,
                hui::BasicButton(Res("Done"))
                    .visible(doneVisible)
                    .id("addVoicemailDialog.done")
                    .onClick([this] { FinishRecording(); }),
                hui::BasicButton(Res("LN_HUIST_Record_Again_961188"))
                    .style(hui::BasicButton::secondary)
                    .visible(hasRecording)
                    .id("addVoicemailDialog.recordAgain")
                    .onClick([this] { RecordAgain(); }),
            }
                .spacing(16)
                .alignItems(Layout::Alignment::centred),
            hui::HorizontalStack{
                hui::Image("IconAlertFillRed.svg").size(12, 12),
                hui::Text(Res("LN_Toolbar_Audio_Companion_Mic_Error_No_Device_Tip_Content_750362"))
                    .typography(hui::Text::subtitle)
                    .color(hui::textError),
            }
                .spacing(4)
                .alignItems(Layout::Alignment::centred)
                .padding(4, 0, 0, 0)
                .visible(microphoneError)
                .id("addVoicemailDialog.micError"),
        }
            .spacing(4),
    }
        .spacing(16);
}
