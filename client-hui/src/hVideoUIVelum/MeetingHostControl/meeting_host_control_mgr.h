/*
 * Keeps the observable states behind the panel together with the callbacks that refresh them. Data
 * runs both ways: a sink callback calls an Update method that copies the host's values into the
 * states, and a change made in a row runs the handler installed on that state, which passes the
 * value to the host's logic. Flags for entries, sections and dividers are derived from the
 * visibility of the rows, so they must be recomputed whenever those rows change. Init has to run
 * before user changes can reach the host.
 */
#pragma once
// The meeting window's host-tools manager: the model behind the host-tools
// panel. The hub creates it and registers its meeting-control, share and
// assistant sinks; the host calls Init.
// Every state, refresh and write-back handler works; CreateView returns the
// host-tools panel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <host/universal_ui.h>

#include "hUIModule/IInitializable.h"
#include "hUIModule/dialog_states.h"
#include "hVideoUIVelum/MeetingHostControl/host_tool_records.h"

// Index of a host-tools page.
enum HostControlSettingType : int {
    // The numbers matter: they index the title table in GetHostToolPageTitle and travel as plain
    // int through the delegate and the manager's interface. Zero is the page the back button is
    // hidden on.
    kHostControlMain = 0,
    kHostControlAdvanced = 1,
    kHostControlShare = 2,
    kHostControlCaptions = 3,
    kHostControlApps = 4,
    kHostControlBva = 5,
    kHostControlMyNotes = 6,
    kHostControlRecording = 7,
};

// The host's panel object, told of page changes; not owned.
class IHostToolPanelDelegate {
public:
    virtual ~IHostToolPanelDelegate() = default;
    // NavigateToPage calls this after currentPage has changed but before it updates the focus
    // flags. It is called even when the requested page equals the previous one.
    virtual void OnPageChanged(int page) = 0;
    virtual void RequestClose() = 0;
    virtual void RequestTogglePopOut() = 0;
};

// What the host sees of the host-tools manager.
class IHUIMeetingHostControlMgr {
public:
    virtual ~IHUIMeetingHostControlMgr() = default;
    // Reads every state; installs the write-back handlers on the first call.
    virtual void Init() = 0;
    // Sets the page without telling the delegate.
    virtual void SetCurrentPage(int page) = 0;
    virtual void SetPopButtonShown(bool shown) = 0;
    virtual void SetPoppedOut(bool poppedOut) = 0;
    virtual std::shared_ptr<hui::View> CreateView() = 0;
    virtual void SetDelegate(IHostToolPanelDelegate* delegate) = 0;
    // Returns the index last set by SetCurrentPage or NavigateToPage, 0 at first.
    virtual int GetCurrentPage() = 0;
};

// The localised title of a page; empty for an index outside 0 to 7.
std::string GetHostToolPageTitle(int page);

// The tip of a row the host locked for that reason; empty for unknown reasons.
std::string GetLockReasonText(std::uint32_t reason);

// Sends a host-control option; nothing without the host-control logic.
void SetHostControlOption(int id, bool value);

// One object plays every sink role, so the host's notifications for different groups meet in the
// same set of states. A setting usually has three parts that must agree on its option number: the
// state declared here, the Update method that reads it and the Init handler that writes it.
class CMeetingHostControlMgr : public IHUIMeetingHostControlMgr,
                               public IInitializable,
                               public ns_hv_conf_universal_ui::IMeetingControlUniversalUiSink,
                               public ns_hv_conf_universal_ui::IUuiHostToolWindowSink,
                               public ns_hv_conf_universal_ui::IUuiHostToolPanelSink,
                               public ns_hv_conf_universal_ui::IUuiHostToolParticipantPanelSink,
                               public ns_hv_conf_universal_ui::IUuiHostToolBoPanelSink,
                               public ns_hv_conf_universal_ui::IUuiHostToolSharePanelSink,
                               public ns_hv_conf_universal_ui::IUuiHostToolAppsPanelSink,
                               public ns_hv_conf_universal_ui::IShareUniversalUiSink,
                               public ns_hv_conf_universal_ui::IUuiHostToolDocsPanelSink,
                               public ns_hv_conf_universal_ui::IUuiHostToolWhiteboardPanelSink,
                               public ns_hv_conf_universal_ui::IShareAlertUniversalUiSink,
                               public ns_hv_conf_universal_ui::IUuiHostToolCaptionsPanelSink,
                               public ns_hv_conf_universal_ui::IBvaUniversalUiSink,
                               public ns_hv_conf_universal_ui::IUuiHostToolMyNotesPanelSink {
public:
    CMeetingHostControlMgr();
    ~CMeetingHostControlMgr() override = default;
    // Copying is barred because installed handlers capture this and the sink getters return it; a
    // copy would carry handlers that still act on the first object.
    CMeetingHostControlMgr(const CMeetingHostControlMgr&) = delete;
    CMeetingHostControlMgr& operator=(const CMeetingHostControlMgr&) = delete;

    void Init() override;
    void SetCurrentPage(int page) override;
    void SetPopButtonShown(bool shown) override;
    void SetPoppedOut(bool poppedOut) override;
    std::shared_ptr<hui::View> CreateView() override;
    // Only the pointer is stored, so the delegate must outlive its registration. Passing null ends
    // the notifications, as NavigateToPage checks before it calls.
    void SetDelegate(IHostToolPanelDelegate* delegate) override { delegate_ = delegate; }
    int GetCurrentPage() override { return currentPage.Get(); }
    void initializeState() override;
    void initializeStateHandler() override;

    // The page change the panel asks for (back button, entry rows).
    void NavigateToPage(int page);

    // The sinks the host asks for: the manager is each of them.
    ns_hv_conf_universal_ui::IUuiHostToolWindowSink* GetHostToolWindowSink() override { return this; }
    // This is the one getter here that returns null, because the manager does not take the
    // settings-window role.
    ns_hv_conf_universal_ui::IUuiSettingWindowSink* GetSettingWindowSink() override { return nullptr; }
    ns_hv_conf_universal_ui::IUuiHostToolPanelSink* GetHostToolPanelSink() override { return this; }
    ns_hv_conf_universal_ui::IUuiHostToolParticipantPanelSink* GetParticipantPanelSink() override { return this; }
    ns_hv_conf_universal_ui::IUuiHostToolBoPanelSink* GetBoPanelSink() override { return this; }
    ns_hv_conf_universal_ui::IUuiHostToolAppsPanelSink* GetAppsPanelSink() override { return this; }
    ns_hv_conf_universal_ui::IUuiHostToolSharePanelSink* GetSharePanelSink() override { return this; }
    ns_hv_conf_universal_ui::IUuiHostToolCaptionsPanelSink* GetCaptionsPanelSink() override { return this; }
    ns_hv_conf_universal_ui::IShareAlertUniversalUiSink* GetShareAlertSink() override { return this; }
    ns_hv_conf_universal_ui::IUuiHostToolDocsPanelSink* GetDocsPanelSink() override { return this; }
    ns_hv_conf_universal_ui::IUuiHostToolWhiteboardPanelSink* GetWhiteboardPanelSink() override { return this; }
    ns_hv_conf_universal_ui::IUuiHostToolMyNotesPanelSink* GetMyNotesPanelSink() override { return this; }

    // What the host's sinks report: each re-reads its group.
    void OnAppsPanelUpdated() override;
    // The next three notifications all lead to one full refresh of the share group, so their order
    // does not matter.
    void OnSharePanelUpdated() override { UpdateShareStates(); }
    void OnSharePanelSettingUpdated() override { UpdateShareStates(); }
    void OnShareAlertUpdated() override { UpdateShareStates(); }
    // Although it comes from the share alert, this one re-reads the host-control options and not
    // the share page.
    void OnShareAlertHostControlUpdated() override { UpdateHostControlOptionStates(); }
    void OnWhiteboardPanelUpdated() override { UpdateWhiteboardStates(); }
    void OnDocsPanelUpdated() override { UpdateDocsStates(); }
    void OnHostToolRefresh() override;
    // Only kind 1 has an effect: it refreshes the button that turns everything off. Other kinds
    // are ignored.
    void OnParticipantPanelUpdated(int kind) override;
    void OnHostControlPanelUpdated() override;
    void OnBoPanelUpdated() override { UpdateBreakoutStates(); }
    // Captions are refreshed in three separate parts, so a language or assignment change does not
    // re-read the toggles through this callback.
    void OnCaptionsOptionsUpdated() override { UpdateCaptionsOptionStates(); }
    void OnCaptionsLanguageUpdated() override { UpdateCaptionsLanguageStates(); }
    void OnCaptionsAssignUpdated() override { UpdateCaptionsAssignStates(); }
    void OnBvaPrivilegeSettingsChanged() override;
    void OnMyNotesPanelUpdated() override { UpdateMyNotesStates(); }

    // Refreshes: the host's values are copied quietly, so nothing is echoed back.
    void UpdateHostControlOptionStates();
    void UpdateHostControlEntryStates();
    void UpdateParticipantStates();
    // Works from rows already copied, without asking the host, so call it after the option and
    // breakout rows are up to date.
    void UpdateAdvancedEntryVisibility();
    void UpdateAdvancedDividerVisibility();
    // Reads advancedEntry, so UpdateAdvancedEntryVisibility must run first when an advanced row
    // has changed.
    void UpdateSectionVisibility();
    void UpdateBreakoutStates();
    // Sub-page settings.
    void UpdateShareStates();
    void UpdateWhiteboardStates();
    void UpdateDocsStates();
    void UpdateAppsStates();
    void UpdateCaptionsOptionStates();
    void UpdateCaptionsLanguageStates();
    void UpdateCaptionsAssignStates();
    void UpdateCaptionsSectionStates();
    // Options, language, then assignment groups.
    void UpdateCaptionsStates();
    void UpdateMyNotesStates();
    void UpdateMyNotesAudienceVisibility();
    // The tip of a setting the administrator's policy locks.
    static std::string GetAdminLockedText();
    // May be null, since no delegate is set until the host provides one.
    IHostToolPanelDelegate* GetDelegate() const { return delegate_; }

    // Panel and title bar.
    hui::State<int> currentPage{0};
    // Derived from currentPage and true on page 0 alone; set the page and not this flag.
    hui::State<bool> backButtonHidden{true};
    hui::State<std::string> pageTitle;
    hui::State<bool> popButtonShown{true};
    hui::State<bool> poppedOut{true};
    // Set on the way into a sub-page and cleared when the focus returns to an entry row of the
    // main page.
    hui::State<bool> backButtonFocused{false};
    // Entry focus flags, in the order of the pages 2, 3, 4, 1, 5, 6, 7.
    hui::State<bool> shareEntryFocused{false};
    hui::State<bool> captionsEntryFocused{false};
    hui::State<bool> appsEntryFocused{false};
    hui::State<bool> advancedEntryFocused{false};
    hui::State<bool> bvaEntryFocused{false};
    hui::State<bool> myNotesEntryFocused{false};
    hui::State<bool> recordingEntryFocused{false};
    // View ids the pages report, for focus restoration.
    hui::State<std::string> mainPageViewId;
    // The view ids are empty until a page reports them, and an empty id makes the focus task do
    // nothing.
    hui::State<std::string> shareEntryViewId;
    hui::State<std::string> captionsEntryViewId;
    hui::State<std::string> appsEntryViewId;
    hui::State<std::string> advancedEntryViewId;
    hui::State<std::string> bvaEntryViewId;
    hui::State<std::string> myNotesEntryViewId;
    hui::State<std::string> recordingEntryViewId;

    // Entry rows.
    HostToolEntryStates shareEntry;
    HostToolEntryStates captionsEntry;
    HostToolEntryStates appsEntry;
    // Its enabled flag comes from the host, but its visible flag is computed from the rows of the
    // advanced page.
    HostToolEntryStates advancedEntry;
    HostToolEntryStates bvaEntry;
    HostToolEntryStates myNotesEntry;
    // True when either the assistant entry or the permission to request the assistant is visible,
    // so the group can appear for the permission alone.
    hui::State<bool> bvaEntryShown{false};
    // The host has no separate entry read for this row: it is visible when at least one of the
    // three recording permissions is, and enabled by the same rule.
    HostToolEntryStates recordingEntry;
    HostToolEntryStates docsSection;
    HostToolEntryStates whiteboardSection;
    // Its visible flag needs both the assistant page to be open and bvaEntry to be visible.
    DialogButtonState webSettingsLink;

    // Host-control options.
    SettingToggleItemStates lockOption;
    SettingToggleItemStates waitingRoomOption;
    // Its handler differs from the other options: it puts the host's current value back into the
    // row and then sends the request.
    LockableToggleItemStates deepfakeDetectionOption;
    SettingToggleItemStates hideAvatarOption;
    SettingToggleItemStates qaOption;
    SettingToggleItemStates focusModeOption;
    SettingToggleItemStates allScreensModeOption;
    LockableToggleItemStates videoWatermarkOption;
    LockableToggleItemStates screenWatermarkOption;
    LockableToggleItemStates watermarkOption;
    // Option 28, read through the host-control logic. The similarly named updateLanguagePermission
    // is option 29 and belongs to the participant logic.
    LockableToggleItemStates updateLanguageOption;
    // Filled from the participant logic, both on a full refresh and when OnParticipantPanelUpdated
    // receives kind 1.
    HostToolEntryStates turnAllOffButton;

    // Participant permissions.
    LockableToggleItemStates chatPermission;
    LockableToggleItemStates renameSelfPermission;
    LockableToggleItemStates unmuteSelfPermission;
    LockableToggleItemStates startVideoPermission;
    LockableToggleItemStates sendReactionsPermission;
    LockableToggleItemStates updateLanguagePermission;
    LockableToggleItemStates requestBvaPermission;
    LockableToggleItemStates localRecordingPermission;
    LockableToggleItemStates requestLocalRecordingPermission;
    LockableToggleItemStates requestCloudRecordingPermission;
    LockableToggleItemStates backstagePermission;
    LockableToggleItemStates raiseHandPermission;
    LockableToggleItemStates viewParticipantCountPermission;

    // Section flags.
    hui::State<bool> meetingControlsShown{true};
    hui::State<bool> participantPermissionsShown{true};
    // Used for webinars only; a meeting clears the panelist and attendee flags and places its rows
    // under participant permissions.
    hui::State<bool> panelistPermissionsShown{true};
    hui::State<bool> attendeePermissionsShown{true};
    // A divider belongs below its section, so it is shown only if that section and something after
    // it are visible. Meetings keep these three off.
    hui::State<bool> participantDividerShown{false};
    hui::State<bool> panelistDividerShown{false};
    hui::State<bool> attendeeDividerShown{false};

    // Whiteboard.
    SettingToggleItemStates whiteboardShareOption;
    SettingToggleItemStates whiteboardFacilitateOption;
    HostToolChoiceStates whiteboardOverrideChoice;
    HostToolChoiceStates whiteboardInitiateChoice;
    HostToolChoiceStates whiteboardShareExistingChoice;
    hui::State<bool> whiteboardLockedShown{false};

    // Docs.
    SettingToggleItemStates docsOption;
    HostToolChoiceStates docsOverrideChoice;
    HostToolChoiceStates docsCreateChoice;
    hui::State<bool> docsLockedShown{false};

    // Apps.
    SettingToggleItemStates appsTimersOption;
    SettingToggleItemStates appsRealtimeContentOption;
    HostToolChoiceStates appsStartCollabChoice;
    HostToolChoiceStates appsOverrideCollabChoice;

    // Captions.
    SettingToggleItemStates captionsOption;
    SettingToggleItemStates speakingLanguageUpdateOption;
    SettingToggleItemStates manualCaptionsOption;
    hui::State<std::string> languageUpdateOptionTitle;
    hui::State<std::string> captionsLanguageChoiceTitle;
    HostToolChoiceStates captionsLanguageChoice;
    hui::State<bool> captionsAssignShown{false};
    hui::State<bool> captionsThirdPartyShown{false};
    hui::State<bool> captionsTitleShown{false};
    hui::State<bool> captionsDividerShown{false};

    HostToolChoiceStates breakoutChoice;

    // Share screen.
    HostToolChoiceStates viewSharedScreensChoice;
    HostToolChoiceStates shareCountChoice;
    LockableToggleItemStates screenShareOption;
    HostToolChoiceStates shareOverrideChoice;
    hui::State<bool> shareWarningShown{false};

    hui::State<bool> controlsDividerShown{true};
    // Separates the advanced toggles from the breakout choice and needs both sides to be visible.
    hui::State<bool> advancedDividerShown{true};
    hui::State<std::string> shareWarningText;

    // Assistant.
    hui::State<std::vector<hui::any>> bvaSettingItems;
    std::string webSettingsLinkAddress;

    // My notes.
    LockableToggleItemStates transcribeMeetingsOption;
    // Shown only in a meeting, with notes enabled, transcription switched on and the choice
    // offered by the host.
    HostToolChoiceStates notesAudienceChoice;
    hui::State<hui::PopoverTriggerMode> notesAudienceTipTrigger{hui::popoverTipOff};
    hui::State<std::string> notesAudienceTipText;
    // Holds the selected choice's text only while the choice is locked; otherwise it is empty.
    hui::State<std::string> notesAudienceLabel;
    // Shares one host option with transcribeMeetingsOption. The conference type decides which of
    // the two rows is visible, so they never appear together.
    LockableToggleItemStates transcribeWebinarsOption;
    SettingToggleItemStates transcriptRequestOption;
    hui::State<bool> notesDividerShown{true};
    // This flag and myNotesEnabled remember the host's answers, so that the audience choice can be
    // shown or hidden at once when the transcription toggle changes.
    hui::State<bool> notesAudienceAvailable{true};
    hui::State<bool> myNotesEnabled{true};

private:
    void OnPageChanged(int page);
    // The entry focus flag and view id of a sub-page; null outside 1 to 7.
    hui::State<bool>* EntryFocusOf(int page);
    // Must return a state for the same pages as EntryFocusOf, because NavigateToPage checks only
    // the latter for null.
    hui::State<std::string>* EntryViewIdOf(int page);
    void InitHostControlHandler();
    void InitParticipantHandler();
    void InitBOSettingStateHandler();
    void InitWBSettingStateHandler();
    void InitDocsSettingStateHandler();
    void InitCaptionSettingHandler();
    void InitShareScreenControlHandler();
    void InitAppsPanelControlHandler();
    void InitMyNotesStateHandler();

    IHostToolPanelDelegate* delegate_ = nullptr;
};

// The host-tools manager of the client manager's meeting-window hub; null
// without a hub or manager.
CMeetingHostControlMgr* GetMeetingHostControlMgr();
