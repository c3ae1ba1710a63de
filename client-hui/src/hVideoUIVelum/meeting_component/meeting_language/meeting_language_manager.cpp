/*
 * Runs two popup dialogs, one to choose the translation language and one to change the meeting's
 * speaking language for everyone. Each show call fills file-level states with names and a chosen
 * row, binds a selector view to them and hands button actions to a shared routine that makes the
 * dialog. Save or Update turns the chosen row into an id through a parallel list and sends it to
 * the host. Cancel or a failed showing puts the settings model back. Closing by the manager itself
 * first removes the closed callback, so it never counts as the user's answer.
 */
#include "hVideoUIVelum/meeting_component/meeting_language/meeting_language_manager.h"

#include <cstdint>
#include <utility>

#include <hUI/environment.h>
#include <hUI/state.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hui_video_mgr_hub.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_language/language_host.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_language/language_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_language/setting_panel_language_selector.h"
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog_interface.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

// Offered by the host among the translation languages but not a language to translate into.
constexpr std::uint32_t kExcludedTranslationId = 400;

// A button click closes its dialog but leaves it in its slot, so a filled slot does not mean an
// open window. The slot is emptied by the next showing, by a close from the manager or by a reset.
std::shared_ptr<IHUIPopupDialog> translationDialog;
std::shared_ptr<IHUIPopupDialog> speakingDialog;
// The selector views bind to these states, so the user's choice comes back through the index. Here
// -1 means that no row is chosen.
hui::State<int> translationSelectorIndex{-1};
hui::State<std::list<std::string>> translationSelectorNames;
hui::State<bool> translationDontShowAgain{false};
hui::State<int> speakingSelectorIndex{0};
hui::State<std::list<std::string>> speakingSelectorNames;
// Entry i of an id list belongs to row i of the names shown, so ids and names must be filled
// together and in the same order.
std::vector<std::uint32_t> translationSelectorIds;
std::vector<std::uint32_t> speakingSelectorIds;
// A negative value means there is no earlier row to go back to.
int previousSpeakingIndex = -1;

CLanguageSettingDataModel* Model() { return CLanguageSettingDataModel::GetInstance(); }

// The sign is tested before the cast. With three ids, row 2 is accepted while rows 3 and -1 are
// refused.
bool IsRowOf(int row, const std::vector<std::uint32_t>& ids) {
    return row >= 0 && static_cast<std::size_t>(row) < ids.size();
}

void CloseAndRelease(std::shared_ptr<IHUIPopupDialog>& dialog) {
    if (!dialog) return;
    // The slot is emptied before the close, so that code running during Close sees no dialog
    // there, while the local reference keeps the object alive until the end.
    std::shared_ptr<IHUIPopupDialog> held = std::move(dialog);
    dialog.reset();
    // Closed or replaced by us, not answered by the user: no Cancel to run.
    held->SetOnClosed(nullptr);
    held->Close();
}

// The close is posted so that a dialog is not closed from inside its own click handler. The weak
// reference makes the task do nothing if the dialog has been released by then.
void PostClose(const std::weak_ptr<IHUIPopupDialog>& weak) {
    hui::Environment::Instance().PostTask([weak] {
        if (std::shared_ptr<IHUIPopupDialog> dialog = weak.lock()) dialog->Close();
    });
}

// What the translation selector's Save sends: the chosen row's language, else
// the conference's current translation language.
void SaveTranslationLanguage(uui::UuiTranslationPromptEntry entry) {
    IConfLanguageAPI* conf = GetActiveLanguageConf();
    // Signed and 64 bits wide, so that it can hold every 32-bit id as well as -1 for no
    // conference.
    std::int64_t id = conf ? conf->GetTranslationLanguage() : -1;
    // A chosen row wins over the conference's language; the latter stays when no row was picked.
    if (IsRowOf(translationSelectorIndex.Get(), translationSelectorIds))
        id = translationSelectorIds[static_cast<std::size_t>(translationSelectorIndex.Get())];
    if (id <= 0) {
        // No language to translate into: nothing is switched on, as after Cancel.
        Model()->translateCaptionsOn.SetWithoutNotify(false);
        return;
    }
    if (uui::IUuiLanguageDialogApi* api = GetLanguageDialogApi())
        api->EnableTranslation(static_cast<std::uint32_t>(id), entry);
    // The tick counts only on Save with a usable language; Cancel and the early return above leave
    // the prompt as it was.
    if (conf && translationDontShowAgain.Get()) conf->SuppressTranslationPrompt(1, 1);
    Model()->RefreshAllLanguagePanelState();
    // Comes after the refresh, so that the switch ends up on whatever the refresh wrote.
    Model()->translateCaptionsOn.SetWithoutNotify(true);
}

// Cancel, a plain close and a failed showing all come here. Running it twice is harmless, since it
// writes the same row again.
void RestorePrevious() {
    if (previousSpeakingIndex >= 0) Model()->speakingLanguageIndex.SetWithoutNotify(previousSpeakingIndex);
}

}  // namespace

// Null without a hub, or when the hub's object is not of this type.
MeetingLanguageManager* GetMeetingLanguageMgr() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    if (!hub) return nullptr;
    return dynamic_cast<MeetingLanguageManager*>(hub->GetLanguageMgr());
}

// Both closes take the silent path, so destroying the manager does not run a Cancel.
MeetingLanguageManager::~MeetingLanguageManager() {
    CloseSpeakingLanguageDialog();
    CloseTranslationLanguageDialog();
}

// Brings every file-level state back to its starting value. It only drops the dialog references
// and, unlike HideLanguageDialogs, calls no Close on them.
void MeetingLanguageManager::ResetPopupStates() {
    translationDialog.reset();
    speakingDialog.reset();
    translationSelectorIndex.SetWithoutNotify(-1);
    translationSelectorNames.SetWithoutNotify({});
    translationDontShowAgain.SetWithoutNotify(false);
    speakingSelectorIndex.SetWithoutNotify(0);
    speakingSelectorNames.SetWithoutNotify({});
    translationSelectorIds.clear();
    speakingSelectorIds.clear();
    previousSpeakingIndex = -1;
}

// Works on the caller's slot by reference: on true it holds the new dialog, on false it is empty.
// A caller may therefore use the slot only after a true result.
bool MeetingLanguageManager::ShowLanguagePopupDialog(std::shared_ptr<IHUIPopupDialog>& dialog,
                                                     const std::string& title, const std::string& primaryText,
                                                     const std::shared_ptr<hui::View>& content,
                                                     std::function<void()> onPrimary,
                                                     std::function<void()> onSecondary) {
    IHUIPopupDialogMgr* mgr = HUIClientMgr::getInstance()->GetPopupDialogMgr();
    // An earlier dialog in the same slot goes first and silently, so a slot never holds two and
    // the old one's Cancel does not run.
    CloseAndRelease(dialog);
    dialog = mgr->CreatePopupDialog();
    if (!dialog) return false;

    PopupDialogOptions options;
    options.title = title;
    options.showTitle = true;
    options.primaryButtonText = primaryText;
    options.secondaryButtonText = hResString::LoadResString("Cancel");
    options.width = 448;
    options.cornerRadius = 12;
    options.inset = 24;
    options.buttonSpacing = 8;
    options.borderWidth = 1;
    options.contentMaxHeight = 0;
    dialog->SetOptions(options);
    dialog->SetContentView(content);

    // The dialog stores these handlers itself; a strong reference in them would form a cycle and
    // keep it alive for good.
    std::weak_ptr<IHUIPopupDialog> weak = dialog;
    dialog->SetOnPrimaryClicked([weak, onPrimary = std::move(onPrimary)] {
        // The action runs before the close is posted, so whatever it records is already set when
        // the closed callback asks for it.
        if (onPrimary) onPrimary();
        PostClose(weak);
    });
    dialog->SetOnSecondaryClicked([weak, onSecondary = std::move(onSecondary)] {
        if (onSecondary) onSecondary();
        PostClose(weak);
    });
    dialog->Show(nullptr);
    // A window that could not be made shows nothing to answer.
    if (!dialog->QueryWindowState()) {
        dialog.reset();
        return false;
    }
    return true;
}

void MeetingLanguageManager::ShowTranslationLanguageSelectorDialog(uui::UuiTranslationPromptEntry entry) {
    CLanguageSettingDataModel* model = Model();
    // The switch goes off before the dialog opens and only a Save turns it on. That is why this
    // dialog needs no closed callback: shutting its window leaves the switch off.
    model->translateCaptionsOn.SetWithoutNotify(false);

    // Cleared first, so that without a conference or a language list the dialog shows no rows from
    // an earlier showing.
    translationSelectorIds.clear();
    translationSelectorNames.SetWithoutNotify({});
    translationSelectorIndex.SetWithoutNotify(-1);
    if (IConfLanguageAPI* conf = GetActiveLanguageConf()) {
        uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic();
        const uui::LanguageSelectorInfo info = logic ? logic->GetTranslationLanguageInfo() : uui::LanguageSelectorInfo{};
        std::list<std::string> names;
        int selected = -1;
        for (std::uint32_t id : info.languageIds) {
            if (id == kExcludedTranslationId) continue;
            // The row is counted in the filtered list: with ids 400, 5, 7 and 7 as current, the
            // chosen row is 1, not 2. If an id appears twice, the first row is kept; if the
            // current id is the excluded one, no row is chosen.
            if (id == info.currentLanguageId && selected < 0) selected = static_cast<int>(translationSelectorIds.size());
            translationSelectorIds.push_back(id);
            names.push_back(conf->GetLanguageName(id).str());
        }
        if (!info.languageIds.empty()) {
            translationSelectorNames.SetWithoutNotify(std::move(names));
            translationSelectorIndex.SetWithoutNotify(selected);
            translationDontShowAgain.SetWithoutNotify(false);
        }
    }

    // The entry is captured by value, since Save may be clicked long after this call has returned.
    const bool shown = ShowLanguagePopupDialog(
        translationDialog, hResString::LoadResString("LN_Enable_Translation_On_Title_1200849"),
        hResString::LoadResString("Save"), BuildTranslationLanguageSelectorView(),
        [entry] { SaveTranslationLanguage(entry); },
        [] { Model()->translateCaptionsOn.SetWithoutNotify(false); });
    // A dialog that never appeared is treated as cancelled.
    if (!shown) model->translateCaptionsOn.SetWithoutNotify(false);
}

void MeetingLanguageManager::HideLanguageDialogs() {
    CloseTranslationLanguageDialog();
    CloseSpeakingLanguageDialog();
}

void MeetingLanguageManager::ShowSpeakingLanguageUpdateDialog(const std::list<std::string>& names,
                                                              const std::vector<unsigned>& ids, int selectedRow,
                                                              int previousRow) {
    // Copied, because the handlers use the ids after the caller's list may be gone.
    speakingSelectorIds.assign(ids.begin(), ids.end());
    speakingSelectorNames.SetWithoutNotify(names);
    speakingSelectorIndex.SetWithoutNotify(selectedRow);
    previousSpeakingIndex = previousRow;

    // Shared by the Update handler and the closed callback, both of which outlive this call; a
    // plain local would be gone by then.
    auto confirmed = std::make_shared<bool>(false);
    const bool shown = ShowLanguagePopupDialog(
        speakingDialog, hResString::LoadResString("LN_Update_Meeting_Language_For_Everyone_1200849"),
        hResString::LoadResString("Update"), BuildSpeakingLanguageSelectorView(),
        [confirmed] {
            *confirmed = true;
            // Read at the click, not at the showing, because the user may have picked another row
            // meanwhile.
            const int row = speakingSelectorIndex.Get();
            if (IsRowOf(row, speakingSelectorIds))
                if (uui::IUuiLanguageDialogApi* api = GetLanguageDialogApi())
                    api->UpdateMeetingSpeakingLanguage(speakingSelectorIds[static_cast<std::size_t>(row)]);
            // Runs whether or not a row was sent, so the model is synchronised after every Update.
            Model()->SyncMeetingSpeakingLanguageData();
        },
        [] { RestorePrevious(); });
    // The slot is empty after a failure, so this must return before the closed callback is set on
    // it.
    if (!shown) {
        RestorePreviousSpeakingLanguage();
        return;
    }
    // Closing the window sends nothing: the row goes back as after Cancel.
    speakingDialog->SetOnClosed([confirmed] {
        // After Update the flag is true and the new row stays. After Cancel the row is restored
        // once by the button and again here.
        if (!*confirmed) RestorePrevious();
    });
}

void MeetingLanguageManager::CloseTranslationLanguageDialog() { CloseAndRelease(translationDialog); }

void MeetingLanguageManager::CloseSpeakingLanguageDialog() { CloseAndRelease(speakingDialog); }

// Closes the dialog when the conference is gone, the right to change the language is lost, or the
// setting is hidden or disabled. Without the panel logic nothing can be judged and the dialog
// stays.
void MeetingLanguageManager::CloseSpeakingLanguageDialogIfNotAllowed() {
    uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic();
    if (!logic) return;
    IConfLanguageAPI* conf = GetActiveLanguageConf();
    if (!conf || !conf->CanUpdateMeetingLanguageForEveryone()) {
        CloseSpeakingLanguageDialog();
        return;
    }
    const uui::LanguageSelectorInfo info = logic->GetSpeakingLanguageInfo();
    if (!info.shown || !info.enabled) CloseSpeakingLanguageDialog();
}

// The translation dialog depends only on whether its option is shown; the speaking dialog goes
// through its own, stricter test.
void MeetingLanguageManager::CloseLanguageDialogsIfNotAllowed() {
    if (uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic())
        if (!logic->GetTranslateCaptionsOption().shown) CloseTranslationLanguageDialog();
    CloseSpeakingLanguageDialogIfNotAllowed();
}

void MeetingLanguageManager::RestorePreviousSpeakingLanguage() { RestorePrevious(); }

std::shared_ptr<hui::View> MeetingLanguageManager::BuildTranslationLanguageSelectorView() {
    SettingPanelLanguageSelector selector;
    selector.hideMeetingLanguage = true;
    selector.showTranslationLanguage = true;
    selector.showDontShowAgain = true;
    selector.meetingLanguages = std::list<std::string>();
    selector.meetingLanguageIndex = 0;
    // Names and index are passed as states, so the row picked in the view is the one Save reads.
    selector.translationLanguages = translationSelectorNames;
    selector.translationLanguageIndex = translationSelectorIndex;
    // The view gets a pointer, which stays valid because the state has static lifetime.
    selector.dontShowAgain = &translationDontShowAgain;
    return std::make_shared<hui::View>(selector);
}

// The mirror of the translation view: the meeting-language part is bound to live states and the
// translation part gets an empty list. The null pointer means there is no tick box state to write
// to.
std::shared_ptr<hui::View> MeetingLanguageManager::BuildSpeakingLanguageSelectorView() {
    SettingPanelLanguageSelector selector;
    selector.meetingLanguages = speakingSelectorNames;
    selector.meetingLanguageIndex = speakingSelectorIndex;
    selector.translationLanguages = std::list<std::string>();
    selector.translationLanguageIndex = 0;
    selector.dontShowAgain = nullptr;
    return std::make_shared<hui::View>(selector);
}
