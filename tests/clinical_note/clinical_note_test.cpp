// The clinical-note bubble as the host shows it and a user acts on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fake_host/clinical_note_sink.h>
#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/control_state.h>
#include <hUI/mount.h>
#include <hUI/tokens.h>
#include <hUI/window.h>
#include <hUIModule/hResString.h>
#include <hVideoUIVelum/meeting_component/clinical_note/meeting_clinical_note_manager.h>

namespace {

using Calls = std::vector<std::string>;

// Sets up a manager with a visible note action and a recording sink. The manager is declared last
// and so destroyed first, while the fakes and the sink it points to still exist; keep that order
// when adding members.
class ClinicalNoteTest : public ::testing::Test {
protected:
    ClinicalNoteTest() {
        uui.ClinicalNote().SetNoteActionKind(1);
        uui.ClinicalNote().SetNoteActionVisible(1);
        mgr.InitManager();
        mgr.SetSink(&sink);
    }
    // Windows are closed in the destructor body, which runs before any member is destroyed, so
    // closing can still reach the manager and its sink.
    ~ClinicalNoteTest() override { hui::HUIWindow::CloseAll(); }

    // Returns the first live window, or null if there is none. The pointer does not own the
    // window, so the tests ask again after anything that may close it.
    hui::HUIWindow* Bubble() {
        auto windows = hui::HUIWindow::LiveWindows();
        return windows.empty() ? nullptr : windows.front().get();
    }
    // Null without a bubble. A hidden action row is still found, so visibility has to be checked
    // with IsShown.
    hui::Node* Action() { return Bubble() ? Bubble()->Content()->FindById("clinical.note.action") : nullptr; }

    fake_host::FakeHost host;
    fake_host::FakeUniversalUi uui;
    fake_host::FakeConfApp conf;
    fake_host::RecordingClinicalNoteBubbleSink sink;
    MeetingClinicalNoteManager mgr;
};

TEST_F(ClinicalNoteTest, APositionGivenBeforeTheFirstShowPlacesTheBubble) {
    mgr.SetPosition(900, 100);
    EXPECT_FALSE(mgr.IsWindowShown());
    mgr.ShowWindow(0x33);
    hui::HUIWindow* w = Bubble();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Data().styleFlags, 0x10100u);
    EXPECT_EQ(w->Data().parentNativeWindow, reinterpret_cast<void*>(0x33));
    EXPECT_EQ(w->GetTitle(), hResString::LoadResString("LN_Clinical_Note_779477"));
    const hui::Rect f = w->GetFrame(false);
    // The given x is the right edge: a bubble 300 wide would start at 600. The top lies one bubble
    // height below the given y.
    EXPECT_EQ(f.left, 900 - f.Width());
    EXPECT_EQ(f.top, 100 + f.Height());
    const ClinicalNoteFrame frame = mgr.GetWindowFrame();
    EXPECT_EQ(frame.left, f.left);
    EXPECT_EQ(frame.bottom, f.bottom);
    EXPECT_TRUE(mgr.IsWindowShown());
    EXPECT_TRUE(mgr.IsVisible());
    EXPECT_EQ(sink.Calls().back(), "OnShown()");
}

TEST_F(ClinicalNoteTest, ANegativePositionIsNotAppliedAndAReShowKeepsThePosition) {
    mgr.SetPosition(-1, 200);
    mgr.ShowWindow(0);
    const hui::Rect placed = Bubble()->GetFrame(false);
    // The first frame serves only as a comparison: a valid position must move the bubble while it
    // is shown, and hiding and showing it again must not undo that.
    mgr.SetPosition(800, 100);
    const hui::Rect anchored = Bubble()->GetFrame(false);
    EXPECT_NE(anchored, placed);
    Bubble()->UserHide();
    mgr.ShowWindow(0);
    EXPECT_EQ(Bubble()->GetFrame(false), anchored);
}

TEST_F(ClinicalNoteTest, WindowEventsReachTheHostsSink) {
    mgr.ShowWindow(0);
    sink.ClearCalls();
    hui::HUIWindow* w = Bubble();
    w->UserActivate(true);
    // Fractions are cut off, not rounded: 10.7 is reported as 10.
    w->UserMove(10.7f, 20.2f);
    w->UserHide();
    EXPECT_FALSE(mgr.IsVisible());
    w->UserClose();  // a close request only tells the host
    EXPECT_TRUE(Bubble());
    EXPECT_EQ(sink.Calls(), (Calls{"OnActiveChanged(true)", "OnMoved(10, 20)", "OnVisibleChanged(false)", "OnClosed()"}));
    // Unlike the user's close request, this really removes the window, after which the frame and
    // the flag read as empty values.
    mgr.CloseWindow();
    EXPECT_FALSE(Bubble());
    EXPECT_EQ(mgr.GetWindowFrame(), ClinicalNoteFrame{});
    EXPECT_EQ(mgr.QueryWindowFlag(), 0u);
    sink.ClearCalls();
    mgr.CloseWindow();  // nothing left: nobody told
    EXPECT_TRUE(sink.Calls().empty());
}

TEST_F(ClinicalNoteTest, TheActionRowFollowsTheHostsKindAndVisibility) {
    mgr.ShowWindow(0);
    ASSERT_TRUE(Action());
    EXPECT_EQ(Action()->Get(hui::props::kAccessibilityName),
              hResString::LoadResString("LN_Clinical_Note_Create_779477"));
    EXPECT_EQ(hui::StateBackgroundOf(*Action(), hui::ControlState::hover), hui::stateSubtleNeutralHover);
    // Kind 1 from the fixture gives the create text. Kind 0 gives the cancel text in the error
    // colour, and it reaches the row through the host's status event.
    uui.ClinicalNote().SetNoteActionKind(0);
    uui.ClinicalNote().Raise([](ns_hv_conf_universal_ui::IClinicalNoteUniversalUiSink& s) {
        s.OnClinicalNoteStatusChanged();
    });
    EXPECT_EQ(mgr.noteStatusText.Get(), hResString::LoadResString("LN_CN_Cancel_Note_Ask_Host_779477"));
    EXPECT_EQ(Action()->FindByKind("Text")->Get(hui::props::kColor), hui::textError);
    uui.ClinicalNote().SetNoteActionVisible(0);
    // No event is raised for the visibility change, so the refresh is what makes the manager read
    // it again. Only the action row hides; the title stays.
    mgr.RefreshStatus();
    EXPECT_FALSE(Action()->IsShown());
    EXPECT_TRUE(Bubble()->Content()->FindById("clinical.note.title")->IsShown());
}

TEST_F(ClinicalNoteTest, TheActionClosesTheBubbleFromItsOwnClick) {
    mgr.ShowWindow(0);
    sink.ClearCalls();
    // The bubble disappears while its own button is still handling the click, so no node or window
    // pointer from before this line may be used afterwards.
    ASSERT_TRUE(Action()->Click());
    EXPECT_EQ(uui.ClinicalNote().Calls(), Calls{"DoNoteAction(t1/0)"});
    EXPECT_FALSE(Bubble());
    EXPECT_FALSE(mgr.IsWindowShown());
    EXPECT_EQ(sink.Calls(), (Calls{"OnVisibleChanged(false)", "OnClosed()"}));
    // Work queued by the click runs before the next show, which must then build a new bubble.
    host.RunPending();
    mgr.ShowWindow(0);  // a fresh bubble afterwards
    EXPECT_TRUE(Action());
}

TEST_F(ClinicalNoteTest, AWindowThatCannotBeCreatedShowsNothingAndTellsNobody) {
    hui::HUIWindow::SetCreateFailsForTesting(true);
    mgr.ShowWindow(0);
    // The switch is static and would also make windows in later tests fail, so it is reset before
    // the expectations.
    hui::HUIWindow::SetCreateFailsForTesting(false);
    EXPECT_FALSE(mgr.IsWindowShown());
    EXPECT_TRUE(sink.Calls().empty());
    mgr.ShowWindow(0);  // the next show tries again
    EXPECT_TRUE(mgr.IsWindowShown());
}

TEST_F(ClinicalNoteTest, TheBubbleFollowsTheMeetingsDarkMode) {
    mgr.ShowWindow(0);
    ASSERT_TRUE(mgr.meetingDarkMode.IsState());
    // The copy shares its value with the manager's state, so setting it here drives the bubble.
    hui::State<bool> dark = *mgr.meetingDarkMode.GetState();
    // Both values are read before the first Set. Starting from false the loop sets true and then
    // false, so each pass is a real change.
    for (bool value : {!dark.Get(), dark.Get()}) {
        dark.Set(value);
        EXPECT_EQ(Bubble()->GetDarkMode(), value);
    }
}

TEST_F(ClinicalNoteTest, TheDestroyEventReleasesTheBubble) {
    mgr.ShowWindow(0);
    // Closing the window directly bypasses CloseWindow, so the manager learns of it only from the
    // window's own event and must stop reporting it as shown.
    Bubble()->Close();  // gone without the manager's help
    EXPECT_FALSE(mgr.IsWindowShown());
    mgr.UninitManager();
    EXPECT_FALSE(uui.ClinicalNote().IsRegistered(&mgr));
}

}  // namespace
