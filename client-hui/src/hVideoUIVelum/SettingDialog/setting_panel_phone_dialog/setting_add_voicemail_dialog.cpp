// The add-greeting dialog's frame: title, name, choice of source, the Add
// rule, saving and the dialog's life.
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_add_voicemail_dialog.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>
#include <host/pt_app.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_text_functions.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_greeting_files.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_add_voicemail_internal.h"

using add_greeting_detail::Fill;
using add_greeting_detail::Handle;
using add_greeting_detail::Res;

namespace {

// Runs once per constructed dialog. Copies take the strings along, so later building and title
// changes read `texts` and need no further lookup for them.
SettingAddVoicemailDialog::Texts LoadTexts() {
    SettingAddVoicemailDialog::Texts t;
    t.titleVoicemail = Res("LN_HUIST_Add_Voicemail_Greeting_917148");
    t.titleDisconnect = Res("LN_HUIST_Add_Disconnect_Greeting_Audio_961188");
    t.titleIvr = Res("LN_HUIST_Add_IVR_Greeting_Audio_961188");
    t.assetName = Res("LN_HUIST_Asset_Name_917148");
    t.enterName = Res("LN_HUIST_Enter_Name_917148");
    t.ttsOption = Res("LN_HUIST_Text_To_Speech_917148");
    t.uploadOption = Res("LN_HUIST_Upload_File_917148");
    t.recordOption = Res("LN_HUIST_Record_By_Computer_961188");
    t.messageToPlay = Res("LN_HUIST_Message_To_Play_917148");
    t.languageLabel = Res("LN_Interpretation_LanguagePlaceHolder_73504");
    t.voiceLabel = Res("LN_HUIST_Voice_917148");
    t.learnMore = Res("LN_Learn_More_753655");
    t.addMessage = Res("LN_HUIST_Add_Message_917148");
    t.preview = Res("LN_Preview_648531");
    t.add = Res("Add");
    t.cancel = Res("Cancel");
    t.deleteText = Res("LN_Delete_947084");
    // Not a key: the recording's play button is named in these words.
    t.playRecording = "Play recording";
    t.stopRecording = Res("Stop Recording");
    t.moreOptions = Res("More Options");
    t.message = Res("LN_Message_944904");
    t.positionPattern = Res("LN_Share_Doc_Operation_View_Pages_Of_Total_90578");
    t.remove = Res("Remove");
    t.ssmlHelp = Res("LN_HUIST_Amazon_Polly_SSML_961188");
    t.moveUp = Res("LN_HUIST_Move_Up_961188");
    t.moveDown = Res("LN_HUIST_Move_Down_961188");
    t.duration = Res("LN_HUIST_Duration_961188");
    t.characterLimit = Res("LN_HUIST_Character_Limit_961188");
    t.characterLimitReached = Res("LN_HUIST_Character_Limit_Reached_961188");
    return t;
}

// Read anew from the shared view helper at each call and not kept in the dialog, so the title, the
// categories and the pending-add record follow the helper's value at that moment.
int CurrentSource() { return CNewSettingPanelPhoneViewHelper::GetInstance()->addVoicemailSource.Get(); }

}  // namespace

namespace add_greeting_detail {

std::string Res(const std::string& key) { return hResString::LoadResString(key); }

std::string Fill(std::string text, const std::string& token, const std::string& value) {
    // An empty token would be found again at each position and the loop below would never end, so
    // the text is returned unchanged.
    if (token.empty()) return text;
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

// Fills the two numbered places one after the other: "%1$d of %2$d" with position 2 and count 3
// becomes "2 of %2$d" and then "2 of 3". The order of the places in the pattern doesn't matter, so
// a translation may swap them.
std::string Position(const std::string& pattern, std::size_t position, std::size_t count) {
    return Fill(Fill(pattern, "%1$d", std::to_string(position)), "%2$d", std::to_string(count));
}

}  // namespace add_greeting_detail

// Takes over the shared bindings and loads the texts, nothing more: handlers, language requests
// and the window title wait for Build, so constructing or copying a dialog has no effect on the
// model or the player states.
SettingAddVoicemailDialog::SettingAddVoicemailDialog(Inputs in)
    : texts(LoadTexts()),
      routingType(in.routingType),
      ttsLanguages(std::move(in.ttsLanguages)),
      audioLanguages(std::move(in.audioLanguages)),
      allMessagesProgress(std::move(in.allMessagesProgress)),
      allMessagesStatus(std::move(in.allMessagesStatus)),
      messageStatus(std::move(in.messageStatus)),
      severalMessagesAllowed(std::move(in.severalMessagesAllowed)),
      recordingPlaybackProgress(std::move(in.recordingProgress)),
      recordingPlaybackStatus(std::move(in.recordingStatus)),
      uploadProgress(std::move(in.uploadProgress)),
      uploadStatus(std::move(in.uploadStatus)),
      uploadAllowed(std::move(in.uploadAllowed)),
      addPending(std::move(in.addPending)),
      closedToggle(std::move(in.closedToggle)) {}

SettingAddVoicemailDialog::~SettingAddVoicemailDialog() {
    // Only the copy that was built recorded anything; the others share its
    // states and must leave them alone.
    if (!built_.value) return;
    ResetRecording();
    StopRecordingTimer();
    // The recorder knows this object by its address, so it has to be taken off the listener list
    // before the object goes. Both the app and the recorder may be null here.
    if (IKTPTAppAPI* app = GetPTAppAPI())
        if (auto* recorder = app->GetAudioRecorder()) recorder->RemoveListener(this);
    DeleteRecordedFile();
}

// Static, so a title can be had without a dialog. Any source other than the two named ones gets
// the voicemail title; Build makes the same choice from the loaded texts, so a new source has to
// be added in both places.
std::string SettingAddVoicemailDialog::TitleFor(int source) {
    switch (source) {
        case kAddVoicemailIvrMenu: return Res("LN_HUIST_Add_IVR_Greeting_Audio_961188");
        case kAddVoicemailDisconnectGreeting: return Res("LN_HUIST_Add_Disconnect_Greeting_Audio_961188");
        default: return Res("LN_HUIST_Add_Voicemail_Greeting_917148");
    }
}

std::string SettingAddVoicemailDialog::FileIconFor(const std::string& file) {
    const std::string type = GreetingContentType(file);
    if (type == "audio/x-mp3") return "IconMP3.svg";
    if (type == "audio/x-wav") return "IconWAV.svg";
    return {};
}

// The order matters: mark this copy as the live one, bring the states to their starting values,
// attach the handlers, ask the model for the languages, and make the view last. The handlers
// capture this copy and use plain members such as filePath, which other copies don't share.
hui::View SettingAddVoicemailDialog::Build() {
    // Makes this copy's destructor clean up. The flag is not taken over by copying, so a copy made
    // from the built dialog starts with false.
    built_.value = true;
    const int source = CurrentSource();
    const std::string title =
        source == kAddVoicemailIvrMenu ? texts.titleIvr
                                       : (source == kAddVoicemailDisconnectGreeting ? texts.titleDisconnect
                                                                                    : texts.titleVoicemail);
    SetPhoneDialogWindowTitle(hui::kDialogAddGreeting, title);

    // The first fill is done by direct calls, because a handler runs on a later change and not for
    // the value already there. Languages come before voices, since filling them sets the language
    // index that the voice list is built from.
    UpdateTtsLanguageOptions();
    UpdateVoiceOptions(singleMessage.languageIndex.Get(), singleMessage.voiceOptions);
    UpdateAudioLanguageOptions();
    OnSourceModeChanged();
    UpdateAddEnabled();
    UpdateSourceOptionNames();
    UpdateCharacterCounter(singleMessage.text.Get().size(), counterText);

    // The voices are rebuilt here as well as in the index handler: when the index was 0 already,
    // resetting it to 0 is no change and that handler would not run, leaving the voices of the old
    // list.
    Handle(ttsLanguages, [this] {
        UpdateTtsLanguageOptions();
        UpdateVoiceOptions(singleMessage.languageIndex.Get(), singleMessage.voiceOptions);
    });
    Handle(singleMessage.languageIndex,
           [this] { UpdateVoiceOptions(singleMessage.languageIndex.Get(), singleMessage.voiceOptions); });
    Handle(audioLanguages, [this] { UpdateAudioLanguageOptions(); });
    Handle(sourceMode, [this] { OnSourceModeChanged(); });
    Handle(name, [this] { UpdateAddEnabled(); });
    Handle(allMessagesProgress, [this] {
        if (!playerShown.Get()) return;
        // playDuration is divided by 1000 to get seconds, and the progress is a fraction of the
        // whole. With 90000 and 0.25 that is 90 seconds in total and 22.5 elapsed, cut to 22.
        const int seconds = static_cast<int>(CNewSettingPanelPhoneViewHelper::GetInstance()->playDuration / 1000);
        playerElapsedText.Set(FormatMinutesAsClockTime(static_cast<int>(seconds * allMessagesProgress.Get())));
        playerTotalText.Set(FormatMinutesAsClockTime(seconds));
    });
    // Status 0 ends the preview. 1 and 3 both mean that the player has answered, so the loading
    // look gives way to the player; other values change nothing.
    Handle(allMessagesStatus, [this] {
        const int status = static_cast<int>(allMessagesStatus.Get());
        if (status == 0) {
            StopTtsPreview();
        } else if (status == 1 || status == 3) {
            playerShown.Set(true);
            previewLoading.Set(false);
        }
    });
    Handle(messageStatus, [this] {
        const int status = static_cast<int>(messageStatus.Get());
        if (status == 0) {
            ResetMessagePreviews();
        } else if (status == 1 || status == 3) {
            // The list holds copies that share their states with the entries, so the Set calls
            // reach the real messages. The loop stops at the first one marked as playing, and the
            // others keep their look.
            auto list = Messages();
            for (auto& m : list) {
                if (!m.playing.Get()) continue;
                m.previewLoading.Set(false);
                m.previewIcon.Set("IconBlueRingPause.svg");
                break;
            }
            SetMessages(list);
        }
    });
    // Same arithmetic as for the text-to-speech player, and ignored while the upload player is
    // hidden, so progress that still arrives after a stop doesn't write times back.
    Handle(uploadProgress, [this] {
        if (!uploadPlayerShown.Get()) return;
        const int seconds = static_cast<int>(CNewSettingPanelPhoneViewHelper::GetInstance()->playDuration / 1000);
        uploadElapsedText.Set(FormatMinutesAsClockTime(static_cast<int>(seconds * uploadProgress.Get())));
        uploadTotalText.Set(FormatMinutesAsClockTime(seconds));
    });
    Handle(uploadStatus, [this] {
        if (static_cast<int>(uploadStatus.Get()) == 0) StopUploadPreview();
    });
    Handle(uploadAllowed, [this] { UpdateSourceOptionNames(); });
    // The window closed: nothing of a recording may run on. Stopping the
    // clock here too keeps a tick from outliving the window, and a reopened
    // dialog starts idle.
    Handle(closedToggle, [this] {
        ResetRecording();
        StopRecordingTimer();
        recording.Set(false);
    });

    auto* model = CPhoneSettingDataModel::GetInstance();
    // Asked for after the handlers are attached, so that a list changing in answer is picked up by
    // them and fills the options.
    model->RequestTtsLanguage();
    model->RequestAudioLanguage();

    // The field writes straight into the name state, whose handler runs UpdateAddEnabled, so
    // clearing the name turns Add off at once.
    hui::View nameField = hui::VerticalStack{
        hui::Text(texts.assetName),
        hui::InputField(name)
            .placeholder(texts.enterName)
            .maxLength(kNameLimit)
            .size(309, 32)
            .borderRadius(8)
            .borderWidth(1)
            .border(hui::borderSubtleNeutral)
            .accessibilityName(texts.assetName)
            .id("addVoicemailDialog.name"),
    }
                              .spacing(4);

    // The values 0, 1 and 2 are the modes OnSourceModeChanged compares with. They stay fixed when
    // the upload option is hidden: recording is then the second visible option but still has value
    // 2.
    hui::View sourceChoice = hui::RadioButtonGroup(
        sourceMode, {hui::HorizontalStack{
                         hui::RadioButton(texts.ttsOption, 0).accessibilityName(sourceOptionNames[0]),
                         hui::RadioButton(texts.uploadOption, 1)
                             .visible(uploadAllowed)
                             .accessibilityName(sourceOptionNames[1]),
                         hui::RadioButton(texts.recordOption, 2).accessibilityName(sourceOptionNames[2]),
                     }
                         .spacing(16)});

    // Cancel goes through the model and needs nothing of this dialog, while Add calls Save on this
    // copy, which holds the file paths. Add follows two states: addEnabled for the input rules and
    // addPending for a save under way.
    hui::View buttons = hui::HorizontalStack{
        hui::BasicButton(texts.cancel).style(hui::BasicButton::secondary).onClick([] {
            CPhoneSettingDataModel::GetInstance()->CloseDialog(hui::kDialogAddGreeting);
        }),
        hui::BasicButton(texts.add).style(hui::BasicButton::primary).enabled(addEnabled).loading(addPending).onClick([this] { Save(); }),
    }
                            .spacing(8)
                            .alignment(Layout::Alignment::trailing)
                            .padding(0, 8, 0, 0);

    // All three editors are built here whatever the mode; the mode flags decide which one shows,
    // so switching the source needs no new Build.
    return hui::VerticalStack{
        hui::View(hui::VerticalStack{
            hui::Text(title).typography(hui::Text::pageTitle),
            nameField,
            sourceChoice,
            hui::Conditional(ttsMode, BuildTtsEditor()),
            hui::VerticalStack{hui::Conditional(uploadMode, BuildUploadFile())},
            hui::VerticalStack{hui::Conditional(recordMode, BuildRecordByComputer())},
            buttons,
        }
            .spacing(16)
            .percentWidth(1.0f)
            .padding(24)),
    }
        .background(hui::fillDefault)
        .width(616)
        .id(kRootViewId);
}

void SettingAddVoicemailDialog::UpdateTtsLanguageOptions() {
    std::list<std::string> options;
    for (const auto& language : ttsLanguages.Get())
        if (language.name) options.push_back(language.name->str());
    ttsLanguageOptions.Set(options);
    // A new list drops the earlier choice, because the old index could point past its end or at
    // another language.
    singleMessage.languageIndex.Set(0);
}

void SettingAddVoicemailDialog::UpdateAudioLanguageOptions() {
    audioLanguageIndex.Set(0);
    std::list<std::string> options;
    for (const auto& language : audioLanguages.Get())
        if (language.name) options.push_back(language.name->str());
    audioLanguageOptions.Set(options);
}

// Turns the chosen number into the three mode flags, at most one of which is true, and stops
// playback that belonged to the source just left. Build also calls it once to set the flags for
// the starting mode.
void SettingAddVoicemailDialog::OnSourceModeChanged() {
    const int mode = sourceMode.Get();
    ttsMode.Set(mode == 0);
    uploadMode.Set(mode == 1);
    recordMode.Set(mode == 2);
    // Has to come after the flags, since the Add rule reads uploadMode and recordMode to know
    // which input to check.
    UpdateAddEnabled();
    CPhoneSettingDataModel::GetInstance()->StopPlayUrl();
    // Their handlers put the three players back to their idle look; a
    // recording in progress goes on.
    allMessagesStatus.Write(Status(0));
    recordingPlaybackStatus.Write(Status(0));
    uploadStatus.Write(Status(0));
    // A player that had not reported yet was at 0 already, so no handler ran:
    // its look goes back to idle here.
    if (playerShown.Get() || previewLoading.Get()) {
        playerShown.Set(false);
        previewLoading.Set(false);
    }
    if (uploadPlayerShown.Get()) {
        uploadPlayerShown.Set(false);
        uploadElapsedText.Set("");
        uploadTotalText.Set("");
    }
    if (recordingPlaying) ShowRecordingPlaybackIdle();
}

// A name is needed in all modes; beyond it the current mode decides. filePath and recordedPath are
// plain members that announce no change, so code that changes them has to call this again or Add
// keeps its old state.
void SettingAddVoicemailDialog::UpdateAddEnabled() {
    bool enabled = false;
    if (name.Get().empty()) {
        enabled = false;
    } else if (uploadMode.Get()) {
        // Both are checked because they are separate: fileName is the shared state with the shown
        // name, filePath this copy's own path for the upload.
        enabled = !fileName.Get().empty() && !filePath.empty();
    } else if (recordMode.Get()) {
        enabled = hasRecording.Get() && !recordedPath.IsEmpty();
    } else if (severalMessages.Get()) {
        enabled = true;
        // One empty message is enough to turn Add off: with texts "Hello" and "" the result goes
        // from true to false and stays there.
        for (const auto& m : Messages()) enabled = enabled && !m.text.Get().empty();
    } else {
        enabled = !singleMessage.text.Get().empty();
    }
    addEnabled.Set(enabled);
}

// The names give each option's place among the visible ones. With upload allowed they count 1, 2
// and 3 of 3; without it recording becomes 2 of 2, and the upload name, also 2 of 2, belongs to a
// hidden button.
void SettingAddVoicemailDialog::UpdateSourceOptionNames() {
    const bool upload = uploadAllowed.Get();
    const std::size_t count = upload ? 3 : 2;
    sourceOptionNames[0].Set(add_greeting_detail::Position(texts.positionPattern, 1, count));
    sourceOptionNames[1].Set(add_greeting_detail::Position(texts.positionPattern, 2, count));
    sourceOptionNames[2].Set(add_greeting_detail::Position(texts.positionPattern, upload ? 3 : 2, count));
}

// Finds the greeting categories from the source and the routing type's current action. An empty
// result means that no category fits, and Save then sends no text-to-speech request.
std::vector<int> SettingAddVoicemailDialog::GetGreetingCategories() const {
    // The voice menu has its fixed category and doesn't depend on a routing action, so the routing
    // data is not looked at.
    if (CurrentSource() == kAddVoicemailIvrMenu) return {7};
    auto* model = CPhoneSettingDataModel::GetInstance();
    const RoutingTypeData& block = model->GetRoutingTypeData(static_cast<halvo_sipcall_app::RoutingType>(routingType));
    const auto& actions = block.routingActions.Get();
    const int index = block.actionIndex.Get();
    // The index may be negative or past the end, for instance 0 with an empty action list, and
    // must be checked before it is used below.
    if (index < 0 || static_cast<std::size_t>(index) >= actions.size()) return {};
    switch (actions[static_cast<std::size_t>(index)]) {
        case halvo_sipcall_app::kRoutingActionForwardToExtension:
            // These settings are numbers, not booleans: 1 counts as on and any other value as off.
            return CNewSettingPanelPhoneViewHelper::GetInstance()->GetForwardToExtensionGreetingCategoryList(
                block.forwardExtCheckVoicemailOverPhone.Get() == 1, block.forwardExtConnectToOperator.Get() == 1);
        case halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect: return {5};
        case halvo_sipcall_app::kRoutingActionForwardToVoicemail:
            return CPhoneSettingDataModel::GetCategoryListWhenForwardToVoicemail(block.allowToCheckVoicemail.Get() == 1,
                                                                                 block.allowToReachAnOperator.Get() == 1);
        default: return {};
    }
}

namespace {

// Keeps the request id together with the routing type and the source as they are now, because the
// host's confirmation comes later. There is one such record, so a further add overwrites it; it
// can be filled only after the request, which returns the id.
void RecordPendingAdd(const Vek::CStringT<char>& requestId, std::uint32_t routingType) {
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    helper->pendingAddGreeting = {requestId, routingType, helper->addVoicemailSource.Get(), false};
}

}  // namespace

// Upload and recording share one path and differ in the file and the last argument; what remains
// is text to speech, with one or several messages turned into dtos. Nothing is awaited here: the
// request goes out and its id is recorded.
void SettingAddVoicemailDialog::Save() {
    if (uploadMode.Get()) {
        UploadGreetingFile(fileName.Get(), filePath, false);
        return;
    }
    if (recordMode.Get()) {
        UploadGreetingFile(ExtractFileNameFromPath(recordedPath.str()), recordedPath.str(), true);
        return;
    }
    const std::vector<int> categories = GetGreetingCategories();
    const std::vector<TtsDto> dtos = BuildTtsDtos();
    // Add's enabled rule covers the name and the texts but not the categories, so they are checked
    // here; if one of the three is empty, Save returns without a request and the dialog stays
    // open.
    if (name.Get().empty() || categories.empty() || dtos.empty()) return;
    const Text id = CPhoneSettingDataModel::GetInstance()->RequestAddTtsLibrary(name.Get(), categories, dtos);
    RecordPendingAdd(id, routingType);
}

void SettingAddVoicemailDialog::UploadGreetingFile(const std::string& file, const std::string& path, bool recorded) {
    // Stands as the language unless the chosen entry exists and has a code. With no languages
    // loaded the index is 0 and the size 0, so the check fails and "en-US" is sent.
    std::string language = "en-US";
    const auto& languages = audioLanguages.Get();
    const int index = audioLanguageIndex.Get();
    if (index >= 0 && static_cast<std::size_t>(index) < languages.size() && languages[static_cast<std::size_t>(index)].code)
        language = languages[static_cast<std::size_t>(index)].code->str();
    const std::vector<int> categories = GetGreetingCategories();
    if (name.Get().empty()) return;
    // `name` is the greeting name typed in the dialog and `file` the file's own name; both are
    // sent, along with the path and whether it was recorded here.
    const Text id = CPhoneSettingDataModel::GetInstance()->RequestUploadFile(Text(name.Get()), Text(file), Text(path),
                                                                              Text(language), categories, recorded);
    RecordPendingAdd(id, routingType);
}
