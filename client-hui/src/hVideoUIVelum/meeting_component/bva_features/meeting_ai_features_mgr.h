#pragma once
// What the host sees of the assistant features manager, and the outside
// sink through which the manager tells the host about panels and actions.
#include <cstdint>

// Panel numbers.
enum BvaPanelType : int { kOverviewPanel = 0, kTranscriptionsPanel = 1, kMyNotesPanel = 2 };

// A panel frame: left, top, right, bottom in the first window unit.
struct BvaPanelFrame {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    friend bool operator==(const BvaPanelFrame&, const BvaPanelFrame&) = default;
};

// The host implements it; the manager skips every call while none is set.
// The action notifications come after the panel concerned was closed, with
// the host API's result where one is passed.
class IHUIMeetingAiFeaturesMgrSink {
public:
    virtual ~IHUIMeetingAiFeaturesMgrSink() = default;
    virtual void OnBvaSettingsOpened(int result) = 0;
    virtual void OnBvaStartRequested(int result) = 0;
    virtual void OnBvaPanelOpened(int result) = 0;
    virtual void OnBvaStopRequested(int result) = 0;
    virtual void OnTranscriptionStopRequested(int result) = 0;
    virtual void OnMyNotesSettingsOpened() = 0;
    virtual void OnStartTakingNotesClicked() = 0;
    virtual void OnOpenMyNotesClicked() = 0;
    virtual void OnPanelShown(int panel) = 0;
    virtual void OnPanelMoved(int panel, int width, int height) = 0;
    virtual void OnPanelDestroyed(int panel) = 0;
    virtual void OnPanelActiveChanged(int panel, bool active) = 0;
    virtual void OnPanelVisibleChanged(int panel, bool visible) = 0;
    // parentWindow: the parent the panel is shown over next.
    virtual void OnPanelClosing(int panel, std::uint64_t parentWindow) = 0;
};

class IHUIMeetingAiFeaturesMgr {
public:
    virtual ~IHUIMeetingAiFeaturesMgr() = default;
    virtual void SetSink(IHUIMeetingAiFeaturesMgrSink* sink) = 0;
    virtual void SetParent(void* parent) = 0;
    virtual void RefreshPanel(int panel) = 0;
    virtual void ShowPanel(int panel, std::uint64_t parentWindow) = 0;
    virtual void ClosePanel(int panel) = 0;
    virtual void CloseAllPanels() = 0;
    virtual void CloseAllDialogWindows() = 0;
    virtual void SetPanelPosition(int panel, int x, int y, bool unit) = 0;
    virtual bool IsPanelWindowVisible(int panel) = 0;
    virtual bool IsPanelVisible(int panel) = 0;
    virtual std::uint64_t GetPanelNativeHandle(int panel) = 0;
    virtual BvaPanelFrame GetPanelFrame(int panel) = 0;
    virtual void ShowStopTranscriptionDialog() = 0;
    // extra is stored and passed again whenever the position is re-applied.
    virtual void UpdatePosition(int panel, int x, int y, bool unit, int extra) = 0;
};
