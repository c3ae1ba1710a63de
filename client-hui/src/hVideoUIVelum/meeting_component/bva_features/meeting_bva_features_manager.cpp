/*
 * Runs the windows of the three assistant panels, routes the window events of panels and dialogs,
 * and registers the manager with the host interfaces. ShowPanel refreshes the bound states, then
 * DoShowPanelWindow creates or reuses the content view and its window. Toolkit events come back
 * with a native window id, which is looked up among the dialogs first and then among the panels.
 * Closing takes two stages: ClosePanel only hides and closes, and OnWndHandleDestroyed later
 * releases the record and runs what was waiting for it, such as a rebuild, a stored position or
 * the next dialog request.
 */
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h"

#include <cmath>
#include <new>

#include <vekbase/logging.h>

#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_my_notes_view.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_overview_view.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_transcriptions_view.h"

namespace uui = ns_hv_conf_universal_ui;

#define BVA_LOG(sev) HUI_LOG(sev) << "[MeetingBvaFeaturesManager] "

uui::IBvaUniversalUiApi* GetBvaUniversalUiApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    return root ? root->GetBvaUniversalUiApi() : nullptr;
}

// The interface sits two steps below the root, behind the notes API, so each step is tested before
// the next call is made.
uui::IVoiceNotesMeetingProcessUi* GetVoiceNotesMeetingProcessUi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::INotesUniversalUiApi* notes = root ? root->GetNotesApi() : nullptr;
    return notes ? notes->GetVoiceNotesMeetingProcessUi() : nullptr;
}

uui::ITranscriptUniversalUiApi* GetTranscriptUniversalUiApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    return root ? root->GetTranscriptUniversalUiApi() : nullptr;
}

namespace {
// Panel numbers are indexes into _panels; the -1 that PanelOfWindow returns for an unknown window
// fails here too.
bool ValidPanel(int panel) { return panel >= 0 && panel <= 2; }

// Takes a window down as the destructor must: no events, hidden, detached, closed.
void TearDownWindow(std::shared_ptr<hui::HUIWindow>& window) {
    // Moving the pointer out empties the caller's record first, so anything that looks at the
    // record during the calls below finds no window, while the local reference keeps the window
    // alive until the end.
    auto w = std::move(window);
    if (!w) return;
    // The sink goes before Hide and Close, because both can raise events that would otherwise
    // reach a manager in the middle of its destruction.
    w->SetEventSink(nullptr);
    w->Hide();
    w->Detach();
    w->Close();
}
}  // namespace

MeetingBvaFeaturesManager::MeetingBvaFeaturesManager() = default;

MeetingBvaFeaturesManager::~MeetingBvaFeaturesManager() {
    // Closes windows along the normal path while events still arrive. A panel record keeps its
    // window until the destroy event comes, so the loops below take down whatever is left at that
    // point.
    UninitManager();
    BVA_LOG(logging::LOG_INFO) << "Destructor";
    for (auto& p : _panels) {
        // No destroy event will consume these flags once the sink is cut, so a planned rebuild or
        // stored position is dropped here.
        p._rebuildOnDestroy = false;
        p._hasPendingPosition = false;
        TearDownWindow(p._window);
        p._contentView.reset();
    }
    for (auto& [type, record] : _dialogWindows) {
        record._rebuildOnDestroy = false;
        record._hasPendingPosition = false;
        TearDownWindow(record._window);
        record._contentView.reset();
    }
    // The two maps describe the same windows from both directions, so they are emptied together.
    _dialogWindows.clear();
    _dialogTypeByWindow.clear();
    // The state members drop their own update functions with their handles.
    _darkMode.SetUpdate(nullptr);
}

// Can be called repeatedly, and ShowPanel does so before each show: an interface that did not
// exist earlier is then picked up, while the flags keep an existing registration from being made
// twice.
void MeetingBvaFeaturesManager::InitManager() {
    BVA_LOG(logging::LOG_INFO) << "InitManager";
    Initialize();

    uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
    if (bva && !_bvaSinkAdded) {
        // The manager has several base classes, so the cast selects the sink part of the object.
        // UninitManager uses the same cast, which makes the pointer it removes equal to the one
        // added here.
        bva->GetSinksOwner().AddSink(static_cast<uui::IBvaUniversalUiSink*>(this));
        _bvaSinkAdded = true;
        BVA_LOG(logging::LOG_INFO) << "InitManager IBvaUniversalUiSink Added";
    }

    uui::IVoiceNotesMeetingProcessUi* voiceNotes = GetVoiceNotesMeetingProcessUi();
    if (voiceNotes && !_vnSinkAdded) {
        // The non-throwing new yields null when memory runs out; the flag then stays false and the
        // next InitManager tries again.
        if (!_vnSink) _vnSink = std::shared_ptr<InnerVnSinkImpl>(new (std::nothrow) InnerVnSinkImpl(this));
        if (!_vnSink) {
            BVA_LOG(logging::LOG_ERROR) << "InitManager IVoiceNotesMeetingProcessUi Failed to create sink";
        } else {
            voiceNotes->GetSinksOwner().AddSink(_vnSink.get());
            _vnSinkAdded = true;
            BVA_LOG(logging::LOG_INFO) << "InitManager IVoiceNotesMeetingProcessUi Added";
        }
    }

    uui::ITranscriptUniversalUiApi* transcript = GetTranscriptUniversalUiApi();
    if (transcript && !_transcriptSinkAdded) {
        transcript->AddSink(static_cast<uui::ITranscriptUniversalUiSink*>(this));
        _transcriptSinkAdded = true;
        BVA_LOG(logging::LOG_INFO) << "InitManager ITranscriptUniversalUiSink Added";
    }
}

void MeetingBvaFeaturesManager::UninitManager() {
    BVA_LOG(logging::LOG_INFO) << "UninitManager";
    uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
    if (bva && _bvaSinkAdded) {
        bva->GetSinksOwner().RemoveSink(static_cast<uui::IBvaUniversalUiSink*>(this));
        _bvaSinkAdded = false;
        BVA_LOG(logging::LOG_INFO) << "InitManager IBvaUniversalUiSink Removed";
    }
    uui::IVoiceNotesMeetingProcessUi* voiceNotes = GetVoiceNotesMeetingProcessUi();
    if (voiceNotes && _vnSinkAdded) {
        // The host was given a raw pointer to the adapter, so the registration must go before the
        // adapter is released.
        voiceNotes->GetSinksOwner().RemoveSink(_vnSink.get());
        _vnSink.reset();
        _vnSinkAdded = false;
        BVA_LOG(logging::LOG_INFO) << "InitManager IVoiceNotesMeetingProcessUi Removed";
    }
    uui::ITranscriptUniversalUiApi* transcript = GetTranscriptUniversalUiApi();
    if (transcript && _transcriptSinkAdded) {
        transcript->RemoveSink(static_cast<uui::ITranscriptUniversalUiSink*>(this));
        _transcriptSinkAdded = false;
        BVA_LOG(logging::LOG_INFO) << "InitManager ITranscriptUniversalUiSink Removed";
    }
    // Windows are closed after the registrations are removed, so that host notifications do not
    // open or refresh one in between.
    CloseAllPanels();
    CloseAllDialogWindows();
}

// ---- Panels -----------------------------------------------------------------

MeetingBvaFeaturesManager::PanelWindowState* MeetingBvaFeaturesManager::Panel(int panel) {
    // The null result doubles as the range check of the panel methods, which return early on it.
    return ValidPanel(panel) ? &_panels[panel] : nullptr;
}

// Runs the same handlers as a real host notification, so both take one path. A hidden panel is
// skipped because ShowPanel refreshes its states before the window appears.
void MeetingBvaFeaturesManager::RefreshPanel(int panel) {
    if (!IsPanelWindowVisible(panel)) return;
    if (panel == kOverviewPanel) OnBvaStatusChanged();
    if (panel == kTranscriptionsPanel) OnTranscriptionStatusChanged();
    if (panel == kMyNotesPanel) OnBvaNotesInfoChanged();
}

// Brings the panel's states up to date, then shows the window. A panel already open under another
// parent is closed and reopened through the destroy event instead of being shown directly.
void MeetingBvaFeaturesManager::ShowPanel(int panel, std::uint64_t parentWindow) {
    PanelWindowState* p = Panel(panel);
    if (!p) return;
    InitManager();
    if (panel == kOverviewPanel) {
        _settingsAccessibilityName.Set(_settingsText);
        uui::BvaStatusInfo status;
        uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
        // If the status cannot be read, the overview keeps the values of its last update.
        if (bva && bva->GetBvaStatus(GetActiveConfInstParam(), status)) UpdateBvaOverviewView(status);
    } else if (panel == kTranscriptionsPanel) {
        UpdateBvaTranscriptionView();
    } else {
        UpdateBvaMyNotesView();
    }
    // The transcriptions panel opens only while transcription is on. Returning here also leaves
    // the stored parent as it was.
    if (panel == kTranscriptionsPanel && !_transcriptionOn.Get()) return;

    const std::uint64_t old = p->_parentWindow;
    p->_parentWindow = parentWindow;
    // The parent is handed over only when a window is created, so a new parent needs a new window.
    // Open under 100 and called with 200, the record already holds 200 when ClosePanel reports it
    // to the sink, and the destroy event then rebuilds the window under 200.
    if (p->_contentView && p->_window && old != parentWindow) {
        p->_rebuildOnDestroy = true;
        ClosePanel(panel);
        return;
    }
    DoShowPanelWindow(panel);
}

std::shared_ptr<hui::View> MeetingBvaFeaturesManager::CreatePanelContent(int panel) {
    if (panel == kOverviewPanel) return std::make_shared<hui::View>(MeetingBvaOverviewView(this));
    if (panel == kTranscriptionsPanel) return std::make_shared<hui::View>(MeetingBvaTranscriptionsView(this));
    return std::make_shared<hui::View>(MeetingBvaMyNotesView(this));
}

// Clears what the previous showing left in the flags, then fills in only the missing parts, so an
// existing content view and window are reused. Called by ShowPanel and again by
// OnWndHandleDestroyed for a rebuild.
void MeetingBvaFeaturesManager::DoShowPanelWindow(int panel) {
    PanelWindowState* p = Panel(panel);
    if (!p) return;
    p->_reportedVisible = false;
    p->_infoClicked = false;
    p->_popoverShown = false;
    p->_popoverHovered = false;
    p->_closing = false;
    if (!p->_contentView) p->_contentView = CreatePanelContent(panel);
    if (!p->_contentView) return;
    const DialogTextState& header =
        panel == kOverviewPanel ? _overviewHeader : panel == kTranscriptionsPanel ? _transcriptionsHeader : _myNotesHeader;
    const std::string title = header._title.Get();
    if (!p->_window) {
        hui::HUIWindow::WindowData data;
        data.styleFlags = 0x10000;
        data.parentNativeWindow = reinterpret_cast<void*>(static_cast<std::uintptr_t>(p->_parentWindow));
        p->_window = CreateDialogWindow(data, p->_contentView);
        // Title, event sink and theme are set before Show, so the first events already reach the
        // manager. They are set only for a new window; later theme changes come through
        // ApplyDarkModeToWindows.
        if (p->_window) {
            p->_window->SetTitle(title);
            p->_window->SetEventSink(this);
            p->_window->SetDarkMode(_darkMode.Get());
        }
    }
    // If creation failed, the content view stays in the record for the next attempt.
    if (!p->_window) return;
    // Events raised while showing may release the record's window.
    auto window = p->_window;
    window->Show();
    // The anchor may have been stored before any window existed, when UpdatePosition could not
    // read a frame size. It is applied now that there is one.
    if (p->_x != kNoPosition && p->_y != kNoPosition)
        UpdatePosition(panel, static_cast<int>(p->_x), static_cast<int>(p->_y), p->_unit, p->_extra);
    if (panel == kMyNotesPanel)
        if (uui::IVoiceNotesMeetingProcessUi* vn = GetVoiceNotesMeetingProcessUi())
            vn->OnMyNotesPanelShown(GetActiveConfInstParam());
    if (_sink) _sink->OnPanelShown(panel);
}

// Starts the close but releases nothing: the window and view stay in the record until
// OnWndHandleDestroyed. The _closing flag turns further calls into no-ops until then.
void MeetingBvaFeaturesManager::ClosePanel(int panel) {
    PanelWindowState* p = Panel(panel);
    if (!p || !p->_window || p->_closing) return;
    // The sink hears of the close while the window is still in the record, so it can still ask for
    // its handle or frame.
    if (_sink) _sink->OnPanelClosing(panel, p->_parentWindow);
    p->_closing = true;
    // Hide or Close may bring the destroy event at once, which resets the record's pointer; the
    // local copy keeps the window valid for both calls.
    auto window = p->_window;
    window->Hide();
    window->Close();
}

void MeetingBvaFeaturesManager::CloseAllPanels() {
    for (int panel = 0; panel <= 2; ++panel) ClosePanel(panel);
}

bool MeetingBvaFeaturesManager::IsPanelWindowVisible(int panel) {
    PanelWindowState* p = Panel(panel);
    return p && p->_window && p->_window->IsVisible();
}

// Stricter than IsPanelWindowVisible: the reported flag must be set as well. DoShowPanelWindow
// clears that flag, so it holds again only after a visibility or popover event.
bool MeetingBvaFeaturesManager::IsPanelVisible(int panel) {
    PanelWindowState* p = Panel(panel);
    return p && p->_window && p->_window->IsVisible() && p->_reportedVisible;
}

std::uint64_t MeetingBvaFeaturesManager::GetPanelNativeHandle(int panel) {
    PanelWindowState* p = Panel(panel);
    if (!p || !p->_window) return 0;
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p->_window->GetNativeHandle()));
}

BvaPanelFrame MeetingBvaFeaturesManager::GetPanelFrame(int panel) {
    PanelWindowState* p = Panel(panel);
    if (!p || !p->_window) return {};
    const hui::Rect f = p->_window->GetFrame(false);
    return BvaPanelFrame{f.left, f.top, f.right, f.bottom};
}

void MeetingBvaFeaturesManager::ShowStopTranscriptionDialog() {
    uui::ITranscriptUniversalUiApi* transcript = GetTranscriptUniversalUiApi();
    // The host is asked at the moment of the call; if it refuses, no dialog appears.
    if (transcript && transcript->CanStopTranscription(GetActiveConfInstParam())) ShowDialogWindow(kStopTranscription);
}

// Takes an anchor point, not the window's corner, and derives the corner from the current frame
// size. The anchor is stored so that it can be applied again when the window appears or changes
// its size.
void MeetingBvaFeaturesManager::UpdatePosition(int panel, int x, int y, bool unit, int extra) {
    PanelWindowState* p = Panel(panel);
    if (!p) return;
    // Only warns; the new unit is still taken over below. Without a window or an earlier anchor
    // there is nothing to compare, so a first call never warns.
    if (p->_window && p->_x != kNoPosition && p->_y != kNoPosition && unit != p->_unit) {
        HUI_LOG(logging::LOG_WARNING) << "[MeetingBvaFeaturesManager] UpdatePosition unit toggled within same window "
                                         "lifetime: type="
                                      << panel << " prev=" << (p->_unit ? 1 : 0) << " new=" << (unit ? 1 : 0)
                                      << " (callers must use a consistent unit per popup)";
    }
    // The old window is still closing, and its destroy event will wipe _x and _y. The request is
    // therefore parked in the pending fields and replayed once the new window exists.
    if (p->_rebuildOnDestroy) {
        p->_pendingX = static_cast<std::uint32_t>(x);
        p->_pendingY = static_cast<std::uint32_t>(y);
        p->_pendingUnit = unit;
        p->_pendingExtra = extra;
        p->_hasPendingPosition = true;
        return;
    }
    // Coordinates are kept unsigned and cast back on use, so negative screen positions survive:
    // -20 is stored as 4294967276 and read back as -20.
    p->_x = static_cast<std::uint32_t>(x);
    p->_y = static_cast<std::uint32_t>(y);
    p->_unit = unit;
    p->_extra = extra;
    if (!p->_window) return;
    const hui::Rect f = p->_window->GetFrame(unit);
    // Fractions are cut off. For a frame 300.8 wide and 200 high with the anchor at x 800 and y
    // 100, the window is placed at 800 - 300 = 500 and 100 + 200 = 300.
    const int width = static_cast<int>(std::trunc(f.right - f.left));
    const int height = static_cast<int>(std::trunc(f.bottom - f.top));
    p->_window->SetPosition(static_cast<float>(x - width), static_cast<float>(y + height), unit);
}

// From here on, OnWndVisibleChanged only remembers the window's changes in _windowVisible instead
// of reporting them, so the panel counts as visible for as long as the popover is up.
void MeetingBvaFeaturesManager::OnPanelPopoverShown(int panel) {
    PanelWindowState* p = Panel(panel);
    if (!p) return;
    p->_reportedVisible = true;
    p->_windowVisible = true;
    p->_popoverShown = true;
    p->_infoClicked = false;
}

void MeetingBvaFeaturesManager::OnPanelPopoverMouseEntered(int panel) {
    PanelWindowState* p = Panel(panel);
    if (!p) return;
    p->_popoverHovered = true;
    p->_reportedVisible = true;
}

// Falls back to the window state remembered meanwhile. If the window was hidden under the popover,
// _windowVisible is false by now and the sink learns only here that the panel is gone.
void MeetingBvaFeaturesManager::OnPanelPopoverHidden(int panel) {
    PanelWindowState* p = Panel(panel);
    if (!p) return;
    p->_popoverShown = false;
    p->_reportedVisible = p->_windowVisible;
    if (_sink) _sink->OnPanelVisibleChanged(panel, p->_reportedVisible);
}

void MeetingBvaFeaturesManager::OnPanelPopoverMouseInside(int panel, bool inside) {
    PanelWindowState* p = Panel(panel);
    if (!p) return;
    p->_popoverHovered = inside;
    if (inside) {
        p->_reportedVisible = true;
        return;
    }
    // Leaving a popover that is still shown keeps the panel visible; otherwise the window's own
    // remembered state decides.
    p->_reportedVisible = p->_popoverShown ? true : p->_windowVisible;
    if (_sink) _sink->OnPanelVisibleChanged(panel, p->_reportedVisible);
}

// ---- Window events ----------------------------------------------------------

int MeetingBvaFeaturesManager::PanelOfWindow(unsigned long id) const {
    // A panel whose window has been released is skipped, so a late event for it yields -1.
    for (int panel = 0; panel <= 2; ++panel)
        if (_panels[panel]._window && _panels[panel]._window->GetNativeId() == id) return panel;
    return -1;
}

// Both calls are made for any window, but OnWndVisibleChanged ignores dialogs and
// OnWndCloseRequest ignores panels, so only one of them takes effect.
void MeetingBvaFeaturesManager::OnWndShowStateChanged(unsigned long id, int state) {
    OnWndVisibleChanged(id, state != 0);
    if (state != 0) OnWndCloseRequest(id, true);
}

void MeetingBvaFeaturesManager::OnWndActivateChanged(unsigned long id, int state) { OnWndActiveChanged(id, state != 0); }

// A dialog is treated as cancelled unless it was answered, and a panel goes through ClosePanel so
// that the sink is told. Only a window that is neither may be closed by the toolkit itself.
bool MeetingBvaFeaturesManager::OnWndCloseRequested(unsigned long id) {
    if (_dialogTypeByWindow.count(id)) {
        OnWndCloseRequest(id, false);
        return false;
    }
    const int panel = PanelOfWindow(id);
    if (panel >= 0) {
        ClosePanel(panel);
        return false;
    }
    return true;
}

void MeetingBvaFeaturesManager::OnWndFrameChanged(unsigned long id, const hui::Rect& frame) {
    const float point[2] = {frame.left, frame.top};
    OnWndMoved(id, point);
}

// The point where a closed window's record is finally released, and where the work that had to
// wait for it continues. Dialog records are erased, while panel records are emptied and used
// again.
void MeetingBvaFeaturesManager::OnWndHandleDestroyed(unsigned long id) {
    auto byWindow = _dialogTypeByWindow.find(id);
    if (byWindow != _dialogTypeByWindow.end()) {
        // Copied because the map entry is erased below while the type is still needed.
        const int type = byWindow->second;
        auto it = _dialogWindows.find(type);
        if (it != _dialogWindows.end()) {
            it->second._window.reset();
            it->second._contentView.reset();
        }
        if (type >= kStartQuestions && type <= kRequestHostToStartSummary) SetConfirmDialogShown(false);
        if (type == kRequestQuestionAccess) SetConfirmDialogShown(false);
        if (type == kRequestToStart) _requestToStart.reset();
        if (type == kQuestionAccessRequest) _requestQuestionAccess.reset();
        if (type == kMyNotesTranscriptRequest && _requestMyNotesTranscript) {
            // The request is taken out of the member and marked as answered before the host is
            // called, so a nested call finds nothing open and cannot answer twice.
            auto request = std::move(_requestMyNotesTranscript);
            request->_isSameOrg.SetUpdate(nullptr);
            // A dialog that goes away without a decision still owes the sender a reply, so 1 is
            // sent on its behalf.
            if (!request->_answered) {
                request->_answered = 1;
                if (uui::IVoiceNotesMeetingProcessUi* vn = GetVoiceNotesMeetingProcessUi())
                    vn->AnswerTranscriptRequest(request->_senderId, 1);
            }
        }
        // Both entries must be gone before the next request is shown: that may open a dialog of
        // the same type, whose new record a later erase would remove.
        _dialogWindows.erase(type);
        _dialogTypeByWindow.erase(id);
        ShowNextWaiting(type);
        return;
    }
    const int panel = PanelOfWindow(id);
    if (panel < 0) return;
    PanelWindowState& p = _panels[panel];
    p._window.reset();
    p._contentView.reset();
    // Forgets the old anchor before a rebuild, so the new window does not inherit a position or
    // unit meant for the old one.
    p._x = p._y = kNoPosition;
    p._unit = false;
    p._extra = 0;
    // Reported before the rebuild, so the sink sees the old window destroyed before it hears that
    // the new one is shown.
    if (_sink) _sink->OnPanelDestroyed(panel);
    if (p._rebuildOnDestroy) {
        // Must be cleared before any position is applied, since UpdatePosition parks its values
        // for as long as this flag is set.
        p._rebuildOnDestroy = false;
        DoShowPanelWindow(panel);
    }
    // Replayed after the rebuild because placing a window needs its frame size. If there is no
    // window, the values are just stored as the anchor.
    if (p._hasPendingPosition) {
        p._hasPendingPosition = false;
        UpdatePosition(panel, static_cast<int>(p._pendingX), static_cast<int>(p._pendingY), p._pendingUnit,
                       p._pendingExtra);
    }
    // The host call was held back until the panel's window was gone; clearing the flag first makes
    // it happen once.
    if (panel == kMyNotesPanel && _viewMyNotesPending) {
        _viewMyNotesPending = false;
        if (uui::IVoiceNotesMeetingProcessUi* vn = GetVoiceNotesMeetingProcessUi()) vn->ViewMyNotes(GetActiveConfInstParam());
        BVA_LOG(logging::LOG_INFO) << "ViewMyNotes called after window destroyed";
    }
}

void MeetingBvaFeaturesManager::OnWndActiveChanged(unsigned long id, bool active) {
    if (_dialogTypeByWindow.count(id)) return;
    const int panel = PanelOfWindow(id);
    // PanelOfWindow returns only panels that hold a window, so the pointer can be used without a
    // test.
    if (panel < 0 || !_panels[panel]._window->IsVisible()) return;
    if (_sink) _sink->OnPanelActiveChanged(panel, active);
}

// Serves dialogs only, with two meanings: a shown dialog of types 1 to 6 sets the confirm state,
// and a close by the user runs the cancel path.
void MeetingBvaFeaturesManager::OnWndCloseRequest(unsigned long id, bool shown) {
    auto byWindow = _dialogTypeByWindow.find(id);
    if (byWindow == _dialogTypeByWindow.end()) return;
    const int type = byWindow->second;
    DialogWindowRecord* record = FindDialog(type);
    if (!record) return;
    if (shown) {
        if (type >= kStartQuestions && type <= kRequestHostToStartSummary) SetConfirmDialogShown(true);
        return;
    }
    // A dialog already marked as answered gets no cancel on top of its answer.
    if (!record->_answered) OnDialogCancelClicked(type);
}

void MeetingBvaFeaturesManager::OnWndMoved(unsigned long id, const float point[2]) {
    (void)point;
    if (_dialogTypeByWindow.count(id)) return;
    const int panel = PanelOfWindow(id);
    if (panel < 0) return;
    PanelWindowState& p = _panels[panel];
    // The corner depends on the size, so the stored anchor is applied again. With x at 800, a
    // window that grows from 300 to 340 wide moves its left edge from 500 to 460.
    if (p._x != kNoPosition && p._y != kNoPosition)
        UpdatePosition(panel, static_cast<int>(p._x), static_cast<int>(p._y), p._unit, p._extra);
    // The window is tested again because repositioning it may raise further events. The sink
    // receives the width and height here, not coordinates.
    if (_sink && p._window) {
        const hui::Rect f = p._window->GetFrame(false);
        _sink->OnPanelMoved(panel, static_cast<int>(std::trunc(f.right - f.left)),
                            static_cast<int>(std::trunc(f.bottom - f.top)));
    }
}

// Reports a panel's visibility directly, unless its popover is shown or hovered; then the value is
// only kept for the popover handlers to fall back on.
void MeetingBvaFeaturesManager::OnWndVisibleChanged(unsigned long id, bool visible) {
    if (_dialogTypeByWindow.count(id)) return;
    const int panel = PanelOfWindow(id);
    if (panel < 0) return;
    PanelWindowState& p = _panels[panel];
    if (!p._popoverShown && !p._popoverHovered) {
        p._reportedVisible = visible;
        if (_sink) _sink->OnPanelVisibleChanged(panel, visible);
    } else {
        p._windowVisible = visible;
    }
}

// ---- Dark mode --------------------------------------------------------------

void MeetingBvaFeaturesManager::InstallDarkModeUpdate() {
    // Any earlier handler is removed first, so calling this again leaves at most one. If the value
    // is not bound to a state, there is no handler to install.
    _darkMode.SetUpdate(nullptr);
    if (!_darkMode.IsState()) return;
    // The handler captures the manager itself, which is why the destructor clears it.
    _darkMode.SetUpdate([this] {
        RefreshThemeAssets();
        ApplyDarkModeToWindows();
    });
}

// Covers the windows open at this moment; a new panel window reads the value when it is created.
void MeetingBvaFeaturesManager::ApplyDarkModeToWindows() {
    const bool dark = _darkMode.Get();
    for (auto& p : _panels)
        if (p._window) p._window->SetDarkMode(dark);
    for (auto& [type, record] : _dialogWindows)
        if (record._window) record._window->SetDarkMode(dark);
}
