/*
 * Declares the model behind the assistant's panels and dialogs: the states their views bind and
 * the records of their windows. Host notifications enter through the sink overrides, with voice
 * notes passing through a small adapter, and the update methods carry them into the states. Panels
 * live in three fixed slots that are used again, while a dialog has a record only as long as its
 * window exists, keyed by type and found from a window event through a second map. Participants'
 * requests have one live object per kind, and further ones wait in queues until the dialog before
 * them is destroyed.
 */
#pragma once
// The meeting window's assistant features: panels, dialogs and the host
// events that drive them. The hub creates it, runs InitManager at once and
// UninitManager before deleting it. The panel and dialog views bind the
// public state members; everything runs on the UI thread.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/window.h>
#include <host/universal_ui.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/meeting_component/bva_features/bva_state_records.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_ai_features_mgr.h"

// Assistant dialog numbers (0: none).
enum BvaDialogType : int {
    kNoDialog = 0,
    // Types 1 to 6 must stay consecutive: the window handlers test the range from kStartQuestions
    // to kRequestHostToStartSummary to decide which dialogs set the confirm state.
    kStartQuestions = 1,
    kStopQuestions = 2,
    kRequestHostToStartQuestions = 3,
    kStartSummary = 4,
    kStopSummary = 5,
    kRequestHostToStartSummary = 6,
    kStopTranscription = 7,
    kParticipantsAskToStopTranscription = 8,
    // Its texts and options live in _requestToStart, which is dropped when the window is
    // destroyed.
    kRequestToStart = 9,
    kMessage = 10,
    kCannotStartWithoutOriginalHost = 11,
    // Easy to confuse with 13: this one uses the basic view and clears the confirm state when it
    // goes, while 13 has its own view and the data in _requestQuestionAccess.
    kRequestQuestionAccess = 12,
    kQuestionAccessRequest = 13,
    // Closing this dialog without a decision still sends an answer to the host, see
    // OnWndHandleDestroyed.
    kMyNotesTranscriptRequest = 14,
};

// Marks a coordinate as unset. An anchor counts only when both x and y differ from this value.
inline constexpr std::uint32_t kNoPosition = 0xFFFFFFFFu;

// One object fills five roles, each through its own base class, so a pointer handed to the host
// must be cast to the matching sink. Voice notes is not among the bases; InnerVnSinkImpl receives
// those calls.
class MeetingBvaFeaturesManager : public IHUIMeetingAiFeaturesMgr,
                                  public IInitializable,
                                  public hui::IHUIWindowEventSink,
                                  public ns_hv_conf_universal_ui::IBvaUniversalUiSink,
                                  public ns_hv_conf_universal_ui::ITranscriptUniversalUiSink {
public:
    // The state of one panel slot, which outlives its windows: a destroyed window resets the view,
    // the window and the position, while the parent stays for a rebuild. Dialog records build on
    // the same fields.
    struct PanelWindowState {
        // Created on the first show and released together with the window, so a rebuilt window
        // gets a fresh view.
        std::shared_ptr<hui::View> _contentView;
        std::shared_ptr<hui::HUIWindow> _window;
        hui::State<std::string> _title{std::string()};
        // The anchor as the caller gave it, not the window's corner. It is stored unsigned and
        // cast back to int on use, which preserves negative positions.
        std::uint32_t _x = kNoPosition;
        std::uint32_t _y = kNoPosition;
        // A native window handle as a number, read only when a window is created; changing it on
        // an open panel therefore calls for a rebuild.
        std::uint64_t _parentWindow = 0;
        // Set when an open panel must move to another parent and consumed by the destroy event.
        // While it is set, new positions go to the pending fields.
        bool _rebuildOnDestroy = false;
        bool _hasPendingPosition = false;
        // What the outside is told about the panel. It can stay true after the window is hidden,
        // as long as a popover still holds the panel.
        bool _reportedVisible = false;
        // The window's own visibility, recorded while a popover is shown or hovered, so that the
        // reported value can fall back on it afterwards.
        bool _windowVisible = false;
        bool _infoClicked = false;
        bool _popoverShown = false;
        bool _popoverHovered = false;
        // The position requested while the old window was still closing. It is valid only while
        // _hasPendingPosition is set and is applied once the rebuild is done.
        std::uint32_t _pendingX = 0;
        std::uint32_t _pendingY = 0;
        bool _pendingUnit = false;
        int _pendingExtra = 0;
        // The unit that belongs to _x and _y; it is passed both when the frame is read and when
        // the window is placed, so the two always match.
        bool _unit = false;
        int _extra = 0;
        // Set from ClosePanel until the next show, so a second close of the same window does
        // nothing and the sink hears of it once.
        bool _closing = false;
    };

    // Exists from the opening of a dialog until its window is destroyed and is then erased. The
    // map key is the dialog type, so there is at most one record of each type.
    struct DialogWindowRecord : PanelWindowState {
        // Starts as checked, whereas the basic view's own default is unchecked, so what the user
        // sees depends on the binding being made before the window mounts.
        hui::State<hui::Checkbox::Status> _checkboxStatus{hui::Checkbox::checked};
        hui::State<bool> _checkboxEnabled{true};
        hui::State<int> _unused{0};
        hui::State<std::string> _checkboxLabel{std::string()};
        hui::State<std::string> _description{std::string()};
        hui::State<std::string> _secondaryText{std::string()};
        hui::State<std::string> _primaryText{std::string()};
        hui::State<std::string> _featuresHeader{std::string()};
        hui::State<std::vector<hui::any>> _featuresList{std::vector<hui::any>()};
        // Consulted when the user closes the window: false runs the cancel handler, true lets the
        // close pass without one.
        bool _answered = false;
        // The view whose fields are bound before the window mounts a copy of it.
        std::shared_ptr<hui::CustomViewBase> _view;
    };

    // The data of one request shown in dialog 9. It is held apart from the dialog record and
    // released when that dialog's window is destroyed.
    struct RequestToStartBva {
        CheckboxItemState _questions;
        CheckboxPairState _summary;
        hui::State<std::string> _title{std::string()};
        hui::State<std::string> _message{std::string()};
        hui::State<std::string> _requestText{std::string()};
        hui::State<std::string> _startText{std::string()};
        hui::State<std::string> _denyText{std::string()};
        hui::State<std::string> _denyAllText{std::string()};
        hui::State<int> _startStyle{0};
        hui::State<bool> _messageVisible{true};
        hui::State<bool> _requestTextVisible{true};
        hui::State<bool> _bothRequested{true};
        hui::State<bool> _onlySummaryWithTranscript{true};
        hui::State<bool> _confirmEnabled{true};
        hui::State<bool> _titleGapVisible{true};
        hui::State<bool> _textGapVisible{true};
        std::uint32_t _requesterId = 0;
        std::uint8_t _requesterFlag = 0;
        std::string _requesterName;
        std::uint8_t _denyAll = 0;
        std::uint8_t _regulated = 0;
    };

    // The counterpart for dialog 13, with the same lifetime as its window.
    struct RequestToQuestionAccess {
        hui::State<std::string> _title{std::string()};
        hui::State<std::string> _description{std::string()};
        hui::State<std::string> _allowText{std::string()};
        hui::State<std::string> _denyText{std::string()};
        hui::State<std::string> _denyAllText{std::string()};
        hui::State<int> _allowStyle{0};
        hui::State<bool> _descriptionVisible{true};
        hui::State<bool> _titleGapVisible{true};
        hui::State<bool> _descriptionGapVisible{true};
        std::uint32_t _requesterId = 0;
        std::uint32_t _requesterValue = 0;
        std::string _requesterName;
        std::uint8_t _denyAll = 0;
    };

    // The data of the request shown in dialog 14. Unlike the other two, it owes the host a reply,
    // which the destroy handler sends if nobody has answered.
    struct RequestToMyNotesTranscript {
        hui::State<std::string> _title{std::string()};
        hui::State<std::string> _description{std::string()};
        // Its change handler is removed before the request is let go.
        hui::State<bool> _isSameOrg{false};
        std::uint32_t _senderId = 0;
        std::uint8_t _denyOption = 0;
        // Keeps the reply single: the destroy handler answers only while this is 0 and sets it to
        // 1 before it calls the host.
        std::uint8_t _answered = 0;
    };

    MeetingBvaFeaturesManager();
    // Runs UninitManager again (the flags make it remove nothing twice), then
    // takes every window down.
    ~MeetingBvaFeaturesManager() override;
    // Copying is ruled out because the address of this object is registered with the host
    // interfaces and the windows and is captured by the dark-mode handler.
    MeetingBvaFeaturesManager(const MeetingBvaFeaturesManager&) = delete;
    MeetingBvaFeaturesManager& operator=(const MeetingBvaFeaturesManager&) = delete;

    // Initialize, then registers with the assistant, voice-notes and
    // transcript interfaces, each once and only where it exists.
    void InitManager();
    // Removes each registration InitManager made, closes panels and dialogs.
    void UninitManager();

    // The three flags tell whether a registration was really made, not whether InitManager ran; an
    // interface that did not exist at the time leaves its flag false.
    bool IsBvaSinkAdded() const { return _bvaSinkAdded; }
    bool IsVoiceNotesSinkAdded() const { return _vnSinkAdded; }
    bool IsTranscriptSinkAdded() const { return _transcriptSinkAdded; }

    // IHUIMeetingAiFeaturesMgr
    void SetSink(IHUIMeetingAiFeaturesMgrSink* sink) override { _sink = sink; }
    void SetParent(void* parent) override { _parent = parent; }
    void RefreshPanel(int panel) override;
    void ShowPanel(int panel, std::uint64_t parentWindow) override;
    // Returns before the panel is fully gone; OnPanelDestroyed on the sink marks the end.
    void ClosePanel(int panel) override;
    void CloseAllPanels() override;
    // The interface's version without an argument includes the transcript request dialog.
    void CloseAllDialogWindows() override { CloseAllDialogWindows(true); }
    void SetPanelPosition(int panel, int x, int y, bool unit) override { UpdatePosition(panel, x, y, unit, 0); }
    bool IsPanelWindowVisible(int panel) override;
    // Takes the popover into account, while IsPanelWindowVisible asks the window alone. Both
    // require a window that is visible itself.
    bool IsPanelVisible(int panel) override;
    std::uint64_t GetPanelNativeHandle(int panel) override;
    BvaPanelFrame GetPanelFrame(int panel) override;
    void ShowStopTranscriptionDialog() override;
    // Can be called before the panel is open; the values are then kept and applied when the window
    // is shown.
    void UpdatePosition(int panel, int x, int y, bool unit, int extra) override;

    // IInitializable
    void initializeState() override;
    void initializeStateHandler() override;

    // The toolkit's window events, carried onto the manager's own handling.
    void OnWndHandleDestroyed(unsigned long id) override;
    void OnWndShowStateChanged(unsigned long id, int state) override;
    void OnWndActivateChanged(unsigned long id, int state) override;
    // Keeps the window: the manager closes it along its own path.
    bool OnWndCloseRequested(unsigned long id) override;
    void OnWndFrameChanged(unsigned long id, const hui::Rect& frame) override;

    // These handlers receive ids of both kinds of window and sort them out themselves: activation,
    // movement and visibility matter for panels only, OnWndCloseRequest for dialogs only. Unknown
    // ids are ignored.
    void OnWndActiveChanged(unsigned long id, bool active);
    // shown true: the window became shown; false: the user asked to close it.
    void OnWndCloseRequest(unsigned long id, bool shown);
    void OnWndMoved(unsigned long id, const float point[2]);
    void OnWndVisibleChanged(unsigned long id, bool visible);

    // Assistant sink.
    void OnBvaHappMsgRecevied(int message) override;
    void OnReceiveSwitchBVARequest(const ns_hv_conf_universal_ui::ReceiveSwitchBVARequestInfo& info) override;
    void OnReceiveChangeQueryPrivilegeSettingReqMsg(
        const ns_hv_conf_universal_ui::ReceiveChangeQueryPrivilegeSettingReqInfo& info) override;
    void OnBvaStatusChanged() override;
    void OnBvaNotesInfoChanged() override;
    // Transcript sink.
    void OnHideStopTranscriptDialog() override;
    void OnTranscriptionStatusChanged() override;
    void ShowParticipantsAskHostToStopTranscriptionDialog(ns_hv_conf_universal_ui::ConfInstParam inst,
                                                          unsigned nUserFrom) override;
    // Voice-notes sink, through the adapter.
    void OnVoiceNotesStatusChanged();
    void ShowAllowMyNotesTranscriptRequest(unsigned senderId, int isSameOrg);
    void HideAllowMyNotesTranscriptRequest();

    // Dialogs.
    void ShowDialogWindow(int type);
    void DoUpdateDialogWindowView(int type, DialogWindowRecord& record);
    // Panels use this as well: DoShowPanelWindow creates its window here and then sets the title,
    // sink and theme itself.
    std::shared_ptr<hui::HUIWindow> CreateDialogWindow(const hui::HUIWindow::WindowData& data,
                                                       const std::shared_ptr<hui::View>& content);
    void CloseDialogWindow(int type);
    void CloseAllDialogWindows(bool includeTranscriptRequest);
    void OnDialogConfirmClicked(int type);
    void OnDialogCancelClicked(int type);
    void ShowMessageDialog(const std::string& text);
    void UpdateMyNotesTranscriptRequestTexts();
    // The open dialog's record, or null.
    DialogWindowRecord* FindDialog(int type);

    // Panels.
    PanelWindowState* Panel(int panel);
    // Expects the parent and the states to be in place already, as ShowPanel leaves them. A
    // rebuild calls it directly and relies on the parent stored earlier.
    void DoShowPanelWindow(int panel);
    void OnPanelPopoverShown(int panel);
    // Needs a matching OnPanelPopoverMouseInside call with false. Hiding the popover does not
    // clear the hover flag, and while that flag is set, the window's visibility changes are not
    // passed to the sink.
    void OnPanelPopoverMouseEntered(int panel);
    void OnPanelPopoverHidden(int panel);
    void OnPanelPopoverMouseInside(int panel, bool inside);

    // Overview.
    void UpdateBvaOverviewView(const ns_hv_conf_universal_ui::BvaStatusInfo& status);
    void FillPanelHeader(DialogTextState& header, const ns_hv_conf_universal_ui::BvaPromptInfo& prompt, int panel);
    static void SetTitleGradient(hui::State<std::vector<hui::Text::GradientStop>>& state, bool active);
    void RefreshThemeAssets();
    void RefreshSummaryTranscriptOption();
    void RefreshStartRowsEnabled();
    void UpdateOptionTexts();
    std::string GetRequestBlockText(std::uint32_t reason);
    std::string GetPolicyLinkText(int kind, int item);
    // Called with true when a dialog of types 1 to 6 is shown, and with false when one of those or
    // type 12 is destroyed.
    void SetConfirmDialogShown(bool shown);
    void RefreshOverviewFromStatus();
    void UpdateRequestToStartConfirmEnabled();
    void OnStopBravaClicked();
    // The host call-out to the outside sink, skipped while none is set.
    IHUIMeetingAiFeaturesMgrSink* Sink() const { return _sink; }

    // ---- States the views bind (public: the views read them directly).
    bool _isWebinar = false;
    // Theme changes are followed only while this is bound to a state; with a plain value,
    // InstallDarkModeUpdate installs no handler.
    hui::Bind<bool> _darkMode{false};
    // Keyed by dialog type. A map keeps its elements in place when others are added or erased, so
    // references to a record hold until that record itself is erased.
    std::map<int, DialogWindowRecord> _dialogWindows;
    // Leads from a native window id to the dialog type. The handlers treat an id found here as a
    // dialog and any other as a possible panel, so entries must come and go with the windows.
    std::map<unsigned long, int> _dialogTypeByWindow;
    hui::State<std::string> _dialogMessage{std::string()};
    bool _confirmDialogShown = false;

    hui::State<bool> _isHost{false};
    hui::State<bool> _canStartSummary{false};
    hui::State<bool> _canStartQuestions{false};
    hui::State<bool> _questionsOn{false};
    hui::State<bool> _summaryOn{false};
    hui::State<bool> _bvaOn{false};
    hui::State<bool> _requestsDisabled{false};
    std::string _accentBackgrounds[3];
    // Copied into _settingsAccessibilityName on each show of the overview panel.
    std::string _settingsText;
    DialogTextState _overviewHeader;
    hui::State<std::vector<hui::Text::GradientStop>> _overviewTitleGradient{std::vector<hui::Text::GradientStop>()};
    CheckboxTipState _btnStart;
    CheckboxTipState _btnAskToStart;
    LabelTipState _btnAsk;
    LabelTipState _btnAskHostToStop;
    LabelItemState _btnStopQueries;
    hui::State<std::string> _settingsAccessibilityName{std::string()};
    hui::State<bool> _settingsVisible{true};
    hui::State<bool> _optionsVisible{true};
    hui::State<bool> _optionsEnabled{true};
    hui::State<bool> _actionsVisible{true};
    std::uint32_t _startBlockReason = 0;
    std::uint32_t _requestBlockReason = 0;
    std::uint32_t _askBlockReason = 0;
    bool _questionAccessMode = false;
    bool _startClickable = true;
    bool _askToStartClickable = true;
    bool _askHostToStopClickable = true;
    bool _askClickable = true;
    CheckboxItemState _chkQuestions;
    CheckboxPairState _chkSummary;

    // ---- Transcriptions panel.
    hui::State<bool> _transcriptionOn{true};
    bool _hideDeleteOption = false;
    bool _canStopTranscription = true;
    std::uint32_t _stopBlockReason = 0;
    std::uint32_t _askingUserId = 0;
    DialogTextState _transcriptionsHeader;
    hui::State<std::vector<hui::any>> _transcriptionItems{std::vector<hui::any>()};
    LabelTipState _btnStopTranscription;

    // ---- My-notes panel.
    // The information icon of an option row.
    struct OptionInfoState {
        hui::State<std::string> _text{std::string()};
        hui::State<bool> _visible{true};
        hui::State<bool> _isLink{false};
        hui::State<std::string> _accessibilityName{std::string()};
        hui::State<std::string> _plainText{std::string()};
    };
    hui::State<bool> _myNotesActive{false};
    hui::State<bool> _myNotesAvailable{true};
    hui::State<bool> _myNotesSignedIn{true};
    hui::State<bool> _myNotesPrimaryLook{true};
    DialogTextState _myNotesHeader;
    hui::State<std::vector<hui::Text::GradientStop>> _myNotesTitleGradient{std::vector<hui::Text::GradientStop>()};
    std::uint32_t _useTranscriptReason = 0;
    std::uint32_t _autoStartReason = 0;
    std::uint32_t _allowEveryoneReason = 0;
    hui::State<bool> _transcriptBoxVisible{true};
    hui::State<std::string> _btnMyNotes{std::string()};
    CheckboxItemState _chkUseTranscript;
    OptionInfoState _useTranscriptInfo;
    CheckboxItemState _chkAutoStart;
    OptionInfoState _autoStartInfo;
    hui::State<bool> _dividerVisible{true};
    CheckboxItemState _chkAllowEveryone;
    OptionInfoState _allowEveryoneInfo;
    hui::State<std::string> _mySettingsAccessibilityName{std::string()};
    hui::State<bool> _mySettingsVisible{true};
    hui::State<bool> _mySettingsEnabled{true};
    LabelTipState _btnRequestTranscript;
    std::uint32_t _requestTranscriptState = 0;
    hui::State<bool> _transcriptRequested{false};

    void UpdateBvaTranscriptionView();
    void UpdateBvaMyNotesView();
    void PlaceMyNotesRows();
    void UpdateRequestTranscriptButton();
    void OnStopTranscriptionClicked();
    void OnMyNotesClicked();
    void OnMyNotesToggleClicked(int toggleId, bool value);

    // Null while no request of the kind is open. Each of the three is released when its dialog's
    // window is destroyed, before the next waiting request is shown.
    std::shared_ptr<RequestToStartBva> _requestToStart;
    std::shared_ptr<RequestToQuestionAccess> _requestQuestionAccess;
    std::shared_ptr<RequestToMyNotesTranscript> _requestMyNotesTranscript;

private:
    // Forwards the voice-notes notifications to the manager.
    class InnerVnSinkImpl : public ns_hv_conf_universal_ui::IVoiceNotesMeetingProcessUiSink {
    public:
        // The pointer does not own the manager. The manager holds the adapter and removes its
        // registration before releasing it.
        explicit InnerVnSinkImpl(MeetingBvaFeaturesManager* owner) : owner_(owner) {}
        void OnVoiceNotesStatusChanged() override {
            if (owner_) owner_->OnVoiceNotesStatusChanged();
        }
        void ShowAllowMyNotesTranscriptRequest(unsigned senderId, int isSameOrg) override {
            if (owner_) owner_->ShowAllowMyNotesTranscriptRequest(senderId, isSameOrg);
        }
        void HideAllowMyNotesTranscriptRequest() override {
            if (owner_) owner_->HideAllowMyNotesTranscriptRequest();
        }

    private:
        MeetingBvaFeaturesManager* owner_;
    };

    // A close ordered by the host also drops the requests of that kind that
    // wait their turn.
    void HostCloseDialog(int type);
    void DropWaiting(int type);
    // The first waiting request of the dialog's kind, shown now that the
    // dialog is gone.
    void ShowNextWaiting(int type);
    bool IsDialogOpen(int type);
    int PanelOfWindow(unsigned long id) const;
    std::shared_ptr<hui::View> CreatePanelContent(int panel);
    void InstallDarkModeUpdate();
    void ApplyDarkModeToWindows();
    void OnQuestionsStatusChanged(hui::Checkbox::Status s);
    void OnSummaryStatusChanged(hui::Checkbox::Status s);
    // The capability and block tests of a participant's request; false: refused.
    bool RequestAllowed(const char* action, bool checkBlock);
    void ApplyRequestTranscriptRule(hui::Checkbox::Status s);
    void GetStopTranscriptionFeatureTexts(DialogWindowRecord& record);
    std::string Key(const char* meeting, const char* webinar) const;
    std::string DialogTitle(int type, DialogWindowRecord& record);
    std::string LearnMoreName(const std::string& name) const;

    // Indexed by panel number, 0 to 2. The array never moves, so a pointer from Panel stays valid
    // for the manager's whole life, even across a rebuild.
    PanelWindowState _panels[3];
    // Not owned and possibly null, so it is tested before each call to it.
    IHUIMeetingAiFeaturesMgrSink* _sink = nullptr;
    void* _parent = nullptr;
    bool _bvaSinkAdded = false;
    bool _vnSinkAdded = false;
    bool _transcriptSinkAdded = false;
    // Must stay alive for as long as it is registered, since the host receives only its raw
    // address.
    std::shared_ptr<InnerVnSinkImpl> _vnSink;
    // Holds back the host's ViewMyNotes call until the my-notes window is destroyed; the destroy
    // handler clears it and makes the call.
    bool _viewMyNotesPending = false;
    bool _handlersInstalled = false;

    // Each queue holds the requests of one kind that cannot be shown yet. When a dialog is
    // destroyed, ShowNextWaiting is called with its type, after the old record has been erased, so
    // the next request starts with a new one.
    std::deque<ns_hv_conf_universal_ui::ReceiveSwitchBVARequestInfo> _waitingStart;
    std::deque<ns_hv_conf_universal_ui::ReceiveChangeQueryPrivilegeSettingReqInfo> _waitingQuestionAccess;
    std::deque<std::pair<unsigned, int>> _waitingNotesTranscript;
    std::deque<unsigned> _waitingStopTranscription;
};

// The universal UI's assistant, voice-notes and transcript interfaces; null
// when the root or the feature is missing.
ns_hv_conf_universal_ui::IBvaUniversalUiApi* GetBvaUniversalUiApi();
// The window code looks these interfaces up at each use instead of keeping the pointers, so every
// caller must be ready for null.
ns_hv_conf_universal_ui::IVoiceNotesMeetingProcessUi* GetVoiceNotesMeetingProcessUi();
ns_hv_conf_universal_ui::ITranscriptUniversalUiApi* GetTranscriptUniversalUiApi();
