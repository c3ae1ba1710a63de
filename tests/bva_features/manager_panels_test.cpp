// The manager's registrations, panel windows and window events.
#include "bva_world.h"

namespace bva_test {
namespace {

using BvaPanelTest = BvaWorld;

TEST_F(BvaPanelTest, EachSinkIsAddedAndRemovedOnceOverRepeatedCalls) {
    // Starts from an unregistered manager. The log capture and the cleared journal come after this
    // call, so a removal made here is not counted below; moving either above it could turn an
    // expected count of one into two.
    mgr->UninitManager();
    logging::CapturedLogs logs;
    uui.Journal().Clear();
    for (int i = 0; i < 3; ++i) mgr->InitManager();
    EXPECT_TRUE(uui.Bva().IsRegistered(mgr.get()));
    EXPECT_EQ(uui.VoiceNotes().SinkCount(), 1u);
    EXPECT_EQ(uui.Journal().Areas("add"), Calls{"transcript"});
    mgr->UninitManager();
    mgr->UninitManager();
    EXPECT_FALSE(uui.Bva().IsRegistered(mgr.get()));
    EXPECT_EQ(uui.VoiceNotes().SinkCount(), 0u);
    EXPECT_EQ(uui.Journal().Areas("remove"), Calls{"transcript"});
    // The second UninitManager must find nothing left to remove, so two calls leave one line. The
    // count rests on the literal log text: a changed wording gives 0 and fails here even if the
    // removal itself works.
    int removedLines = 0;
    for (const auto& t : logs.Texts())
        if (t.find("[MeetingBvaFeaturesManager] InitManager ITranscriptUniversalUiSink Removed") != std::string::npos)
            ++removedLines;
    EXPECT_EQ(removedLines, 1);
}

// The first InitManager finds no API and must leave the three flags false, because a flag set too
// early would make later attempts skip the registration. The test never calls InitManager again:
// once the API is back, showing the overview alone has to add the sinks.
TEST_F(BvaPanelTest, AMissingApiIsRetriedOnShowPanel) {
    mgr->UninitManager();
    uui.Unregister();
    mgr->InitManager();
    EXPECT_FALSE(mgr->IsBvaSinkAdded());
    EXPECT_FALSE(mgr->IsTranscriptSinkAdded());
    EXPECT_FALSE(mgr->IsVoiceNotesSinkAdded());

    uui.Register();
    ShowOverview(HostOff());
    EXPECT_TRUE(mgr->IsBvaSinkAdded());
    EXPECT_TRUE(mgr->IsTranscriptSinkAdded());
    EXPECT_TRUE(uui.Bva().IsRegistered(mgr.get()));
}

TEST_F(BvaPanelTest, ShowCloseAndShowAgainBuildAFreshWindow) {
    ShowOverview(HostOff());
    hui::HUIWindow* first = PanelWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_EQ(first->Data().styleFlags, 0x10000u);
    EXPECT_EQ(first->GetTitle(), "Halvo AI");
    EXPECT_TRUE(mgr->IsPanelWindowVisible(kOverviewPanel));
    // The id is copied out because the window is gone after ClosePanel and the pointer must not be
    // read again. Comparing pointers would prove little as well, since a new window may be given
    // the same address.
    const unsigned long firstId = first->GetNativeId();

    mgr->ClosePanel(kOverviewPanel);
    mgr->ClosePanel(kOverviewPanel);  // once per window
    EXPECT_EQ(mgr->GetPanelNativeHandle(kOverviewPanel), 0u);
    EXPECT_EQ(mgr->GetPanelFrame(kOverviewPanel), BvaPanelFrame{});

    mgr->ShowPanel(kOverviewPanel, 1);
    ASSERT_TRUE(PanelWindow());
    EXPECT_NE(PanelWindow()->GetNativeId(), firstId);
    // The order is part of the contract with the host. Showing reports visible and then shown;
    // closing reports closing, hidden and then destroyed. The two ClosePanel calls add just one
    // such closing group, and the second show repeats the first pair.
    EXPECT_EQ(outside.Calls(), (Calls{"OnPanelVisibleChanged(0, true)", "OnPanelShown(0)", "OnPanelClosing(0, 1)",
                                      "OnPanelVisibleChanged(0, false)", "OnPanelDestroyed(0)",
                                      "OnPanelVisibleChanged(0, true)", "OnPanelShown(0)"}));
}

TEST_F(BvaPanelTest, PanelsAboveTwoAndUnknownWindowsAreIgnored) {
    mgr->ShowPanel(3, 1);
    mgr->ClosePanel(7);
    mgr->SetPanelPosition(3, 1, 1, false);
    EXPECT_FALSE(mgr->IsPanelVisible(3));
    EXPECT_EQ(mgr->GetPanelNativeHandle(3), 0u);
    // Window events carry a native id, not a panel number. An id that matches no panel has to be
    // dropped; treating it as panel 0 would show up as a host notice in the last check.
    mgr->OnWndHandleDestroyed(0xDEAD);
    mgr->OnWndVisibleChanged(0xDEAD, true);
    EXPECT_TRUE(hui::HUIWindow::LiveWindows().empty());
    EXPECT_TRUE(outside.Calls().empty());
}

// No transcript status is set here, so ShowPanel has to refuse before it creates a window. Hiding
// one afterwards would not be enough, because the list of live windows must be empty too.
TEST_F(BvaPanelTest, TranscriptionsPanelOpensNoWindowWhileTranscriptionIsOff) {
    mgr->ShowPanel(kTranscriptionsPanel, 1);
    EXPECT_EQ(mgr->GetPanelNativeHandle(kTranscriptionsPanel), 0u);
    EXPECT_TRUE(hui::HUIWindow::LiveWindows().empty());
}

TEST_F(BvaPanelTest, ANewParentRebuildsTheWindowAndAppliesAPositionGivenWhileClosing) {
    ShowOverview(HostOff(), 0xA);
    const unsigned long oldId = PanelWindow()->GetNativeId();
    // Drops the notices of the first show, so that calls[0] below is the first notice of the
    // rebuild.
    outside.ClearCalls();
    // The host answers the closing notice with a position for the new window.
    outside.onPanelClosing = [this](int panel, std::uint64_t) { mgr->SetPanelPosition(panel, 900, 300, false); };
    mgr->ShowPanel(kOverviewPanel, 0xB);
    // Cleared before the second ShowPanel and the teardown, so that a later closing cannot set the
    // anchor again.
    outside.onPanelClosing = nullptr;

    hui::HUIWindow* w = PanelWindow();
    ASSERT_TRUE(w);
    EXPECT_NE(w->GetNativeId(), oldId);
    EXPECT_EQ(w->Data().parentNativeWindow, reinterpret_cast<void*>(0xB));
    // The anchor is the right edge and the bottom of the panel, with y growing upwards. For a
    // window 300 wide and 200 high, the anchor 900, 300 gives left 600 and top 500.
    const hui::Rect f = w->GetFrame(false);
    EXPECT_EQ(f.left, 900 - f.Width());
    EXPECT_EQ(f.top, 300 + f.Height());
    const Calls calls = outside.Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "OnPanelClosing(0, 11)");  // carries the new parent
    EXPECT_EQ(outside.CallsOf("OnPanelDestroyed"), Calls{"OnPanelDestroyed(0)"});
    EXPECT_EQ(outside.CallsOf("OnPanelShown"), Calls{"OnPanelShown(0)"});

    // The same parent again shows the same window, back at its anchor.
    w->UserMove(5, 5);
    mgr->ShowPanel(kOverviewPanel, 0xB);
    // The same pointer shows that no rebuild took place, and the left edge checked next shows that
    // the user's move to 5, 5 was undone.
    EXPECT_EQ(PanelWindow(), w);
    EXPECT_EQ(w->GetFrame(false).left, 900 - f.Width());
}

TEST_F(BvaPanelTest, TheAnchorInBothUnitsWithTheUnitWarning) {
    ShowOverview(HostOff());
    hui::HUIWindow* w = PanelWindow();
    // The size is read once with false and used again for the GetFrame(true) checks, so this test
    // relies on both units giving the same size here.
    const float width = w->GetFrame(false).Width(), height = w->GetFrame(false).Height();
    mgr->SetPanelPosition(kOverviewPanel, 1000, 200, false);
    EXPECT_EQ(w->GetFrame(false).left, 1000 - width);
    EXPECT_EQ(w->GetFrame(false).top, 200 + height);

    logging::CapturedLogs logs;
    // The earlier call passed false and this one passes true, which the log reports as prev=0
    // new=1. The mismatch is only a warning: the new position is still applied, as the two checks
    // after it show.
    mgr->UpdatePosition(kOverviewPanel, 1000, 200, true, 7);
    EXPECT_TRUE(logs.Contains("[MeetingBvaFeaturesManager] UpdatePosition unit toggled within same window lifetime: "
                              "type=0 prev=0 new=1 (callers must use a consistent unit per popup)"));
    EXPECT_EQ(w->GetFrame(true).left, 1000 - width);
    EXPECT_EQ(w->GetFrame(true).top, 200 + height);  // the bottom-left corner, y up
}

// With no window yet, the position has to be stored under the panel and used at the first show. A
// panel 300 wide anchored at 800 then opens with its left edge at 500.
TEST_F(BvaPanelTest, APositionGivenBeforeTheWindowIsAppliedWhenItShows) {
    mgr->SetPanelPosition(kOverviewPanel, 800, 100, false);
    ShowOverview(HostOff());
    const hui::Rect f = PanelWindow()->GetFrame(false);
    EXPECT_EQ(f.left, 800 - f.Width());
    EXPECT_EQ(f.top, 100 + f.Height());
}

TEST_F(BvaPanelTest, MovesPutAPositionedPanelBackAndReportTheSize) {
    ShowOverview(HostOff());
    hui::HUIWindow* w = PanelWindow();
    const hui::Rect start = w->GetFrame(false);
    outside.ClearCalls();
    w->UserMove(3, 4);  // never positioned: stays where the user put it
    EXPECT_EQ(w->GetFrame(false).left, 3);
    // The cast to int matches the whole numbers in the notice; to_string on a float would add
    // decimals. The notice carries the size and not the place the window was moved to.
    const std::string size = std::to_string(static_cast<int>(start.Width())) + ", " +
                             std::to_string(static_cast<int>(start.Height()));
    EXPECT_EQ(outside.Calls(), Calls{"OnPanelMoved(0, " + size + ")"});

    mgr->SetPanelPosition(kOverviewPanel, 700, 50, false);
    const hui::Rect anchored = w->GetFrame(false);
    outside.ClearCalls();
    w->UserMove(10, 10);
    EXPECT_EQ(w->GetFrame(false), anchored);
    EXPECT_FALSE(outside.Calls().empty());
    // The number of notices is left open, since putting the window back may report a move of its
    // own. What counts is that there is at least one and that each gives the unchanged size.
    for (const auto& c : outside.Calls()) EXPECT_EQ(c, "OnPanelMoved(0, " + size + ")");
}

TEST_F(BvaPanelTest, PopoverHiddenRestoresTheWindowsOwnVisibility) {
    uui::BvaStatusInfo status = HostOff();
    status.prompts[0].strings[5] = "What the assistant does";
    ShowOverview(status);
    hui::Node* info = InPanel("bva.overview.info");
    ASSERT_TRUE(info->Click());
    outside.ClearCalls();
    PanelWindow()->UserHide();
    EXPECT_TRUE(outside.Calls().empty());  // held visible by the popover
    info->ClosePopover();
    EXPECT_EQ(outside.Calls(), Calls{"OnPanelVisibleChanged(0, false)"});

    outside.ClearCalls();
    // The window is visible all through this part, so no false may appear. One true comes from
    // Show and the other from the popover's round trip: the window's own state is reported again
    // even though it did not change.
    PanelWindow()->Show();
    ASSERT_TRUE(info->Click());
    EXPECT_TRUE(hui::HoverPopover(*info, true));
    EXPECT_TRUE(hui::HoverPopover(*info, false));
    EXPECT_EQ(outside.Calls(), (Calls{"OnPanelVisibleChanged(0, true)", "OnPanelVisibleChanged(0, true)"}));
}

TEST_F(BvaPanelTest, ActivationOfAVisiblePanelReachesTheHost) {
    ShowOverview(HostOff());
    outside.ClearCalls();
    PanelWindow()->UserActivate(true);
    PanelWindow()->UserActivate(false);
    EXPECT_EQ(outside.Calls(), (Calls{"OnPanelActiveChanged(0, true)", "OnPanelActiveChanged(0, false)"}));
}

TEST_F(BvaPanelTest, TheWindowsCloseButtonClosesThePanelAlongItsOwnPath) {
    ShowOverview(HostOff());
    outside.ClearCalls();
    // No ClosePanel call is made here. The window starts the closing itself, yet the host must see
    // the same three notices in the same order as for ClosePanel.
    PanelWindow()->UserClose();
    EXPECT_EQ(outside.Calls(),
              (Calls{"OnPanelClosing(0, 1)", "OnPanelVisibleChanged(0, false)", "OnPanelDestroyed(0)"}));
    EXPECT_TRUE(hui::HUIWindow::LiveWindows().empty());
}

TEST_F(BvaPanelTest, DestroyingTheManagerTakesItsWindowsDownSilently) {
    ShowOverview(HostOff());
    mgr->ShowDialogWindow(kMessage);
    ASSERT_EQ(hui::HUIWindow::LiveWindows().size(), 2u);
    outside.ClearCalls();
    // Detached before the reset, so windows destroyed with the manager have no host to notify. The
    // panel and the dialog must both be gone afterwards, with no notice recorded.
    mgr->SetSink(nullptr);
    mgr.reset();
    EXPECT_TRUE(hui::HUIWindow::LiveWindows().empty());
    EXPECT_FALSE(uui.Bva().IsRegistered(nullptr));
    EXPECT_TRUE(outside.Calls().empty());
}

}  // namespace
}  // namespace bva_test
