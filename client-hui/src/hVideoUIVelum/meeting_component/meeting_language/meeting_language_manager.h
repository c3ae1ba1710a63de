#pragma once
// The meeting window's two language popups: the translation language
// selector that switches caption translation on, and the confirmation that
// changes the meeting's speaking language for everyone. At most one of each
// is open; their states live in the manager's source file and are rewritten
// each time a popup is shown.
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <hUI/view.h>
#include <host/uui_language.h>

class IHUIPopupDialog;

// What the host sees of the meeting language manager.
class IHUIMeetingLanguageMgr {
public:
    virtual ~IHUIMeetingLanguageMgr() = default;
    virtual void ShowTranslationLanguageSelectorDialog(ns_hv_conf_universal_ui::UuiTranslationPromptEntry entry) = 0;
    virtual void HideLanguageDialogs() = 0;
};

class MeetingLanguageManager : public IHUIMeetingLanguageMgr {
public:
    MeetingLanguageManager() = default;
    // Closes the speaking popup, then the translation popup.
    ~MeetingLanguageManager() override;
    MeetingLanguageManager(const MeetingLanguageManager&) = delete;
    MeetingLanguageManager& operator=(const MeetingLanguageManager&) = delete;

    // Switches the model's translation off until the user saves a language.
    void ShowTranslationLanguageSelectorDialog(ns_hv_conf_universal_ui::UuiTranslationPromptEntry entry) override;
    void HideLanguageDialogs() override;

    // Asks to change the meeting language for everyone to row selectedRow;
    // previousRow (-1 for none) is put back when the change is not confirmed.
    void ShowSpeakingLanguageUpdateDialog(const std::list<std::string>& names, const std::vector<unsigned>& ids,
                                          int selectedRow, int previousRow);
    void CloseTranslationLanguageDialog();
    void CloseSpeakingLanguageDialog();
    // Close what the user may no longer use, after the model was refreshed.
    void CloseLanguageDialogsIfNotAllowed();
    void CloseSpeakingLanguageDialogIfNotAllowed();
    void RestorePreviousSpeakingLanguage();

    // Replaces the popup held in `dialog` by a new one; false when none could
    // be shown. A button runs its action, then the popup closes on the next
    // turn of the loop.
    bool ShowLanguagePopupDialog(std::shared_ptr<IHUIPopupDialog>& dialog, const std::string& title,
                                 const std::string& primaryText, const std::shared_ptr<hui::View>& content,
                                 std::function<void()> onPrimary, std::function<void()> onSecondary);
    std::shared_ptr<hui::View> BuildTranslationLanguageSelectorView();
    std::shared_ptr<hui::View> BuildSpeakingLanguageSelectorView();

    // Releases both popups without closing them and puts the popups' states
    // back to their initial values (the host's reset between sessions).
    static void ResetPopupStates();
};

// The meeting language manager of the client manager's meeting-window hub;
// null without a hub or manager.
MeetingLanguageManager* GetMeetingLanguageMgr();
