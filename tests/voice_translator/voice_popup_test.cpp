// The voice-translator popup and the manager that owns its window.
#include <cmath>

#include <fake_host/voice_translator_sink.h>
#include <hUI/mount.h>
#include <hUI/window.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hui_video_mgr_hub.h>
#include <hVideoUIVelum/conf_voice_translation/conf_voice_translation_popup_view.h>
#include <hVideoUIVelum/meeting_component/voice_translation/meeting_voice_translation_manager.h>
#include <vekbase/logging.h>

#include "voice_fixture.h"

namespace {

using namespace voice_test;

// The manager keeps the address of sink, so sink is declared first and destroyed last. The
// destructor closes the windows while both still exist, and events raised by that closing find a
// live receiver.
class VoicePopupTest : public VoiceTest {
protected:
    VoicePopupTest() { mgr.SetSink(&sink); }
    ~VoicePopupTest() override { hui::HUIWindow::CloseAll(); }

    // The raw pointer does not keep the window alive, so fetch it again after a close. Null means
    // that no window is open.
    hui::HUIWindow* Popup() {
        auto windows = hui::HUIWindow::LiveWindows();
        return windows.empty() ? nullptr : windows.front().get();
    }
    hui::Node* Find(const std::string& id) { return Popup() ? Popup()->Content()->FindById(id) : nullptr; }

    fake_host::RecordingVoiceTranslatorWindowSink sink;
    MeetingVoiceTranslationManager mgr;
};

TEST_F(VoicePopupTest, APositionGivenBeforeTheFirstShowPlacesThePopup) {
    // No window exists yet, so the position is stored and applied by the first show.
    mgr.SetPosition(100, 50);
    EXPECT_FALSE(Popup());
    mgr.DoShowWindow(0x44);
    hui::HUIWindow* w = Popup();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Data().styleFlags, 0x10100u);
    EXPECT_TRUE(std::isnan(w->Data().width));
    EXPECT_EQ(w->Data().parentNativeWindow, reinterpret_cast<void*>(0x44));
    EXPECT_EQ(w->GetTitle(), L("LN_Voice_Translator_961527"));
    const hui::Rect f = w->GetFrame(false);
    // The given point is the popup's right edge, and the size is cut to whole units before use. A
    // popup 300.6 wide placed at x 100 gets its left edge at 100 - 300 = -200.
    EXPECT_EQ(f.left, 100 - std::trunc(f.Width()));
    EXPECT_EQ(f.top, 50 + std::trunc(f.Height()));
    EXPECT_EQ(mgr.GetWindowFrame(), (VoiceTranslatorFrame{f.left, f.top, f.right, f.bottom}));
    EXPECT_EQ(mgr.GetWindowNativeHandle(), reinterpret_cast<std::uintptr_t>(w->GetNativeHandle()));
    EXPECT_TRUE(mgr.IsWindowVisible());
    EXPECT_TRUE(mgr.IsVisible());
    // The placement is a move the window reports like any other.
    const std::string moved = "OnMoved(" + std::to_string(static_cast<int>(f.left)) + ", " +
                              std::to_string(static_cast<int>(f.top)) + ")";
    // The move comes between the visibility change and OnShown(), so the host already knows the
    // final place when it hears that the popup is shown.
    EXPECT_EQ(sink.Calls(), (Calls{"OnVisibleChanged(true)", moved, "OnShown()"}));
}

TEST_F(VoicePopupTest, TheSecondUnitAnchorsFromTheBottomAndAToggleIsLogged) {
    // Capturing starts before the first position call, so the warning count covers the window's
    // whole life.
    logging::CapturedLogs logs;
    mgr.UpdatePosition(700, 300, true, 5);
    mgr.DoShowWindow(0);
    // A position given with the flag true is measured against the frame read with true. The sums
    // are the same as for the other unit: left is 700 less the whole width, top is 300 plus the
    // whole height.
    const hui::Rect up = Popup()->GetFrame(true);
    EXPECT_EQ(up.left, 700 - std::trunc(up.right - up.left));
    EXPECT_EQ(up.top, 300 + std::trunc(up.bottom - up.top));
    // Changing the unit while the window is open still moves it, and logs the change once.
    mgr.UpdatePosition(400, 200, false, 0);
    const hui::Rect down = Popup()->GetFrame(false);
    EXPECT_EQ(down.left, 400 - std::trunc(down.Width()));
    int warnings = 0;
    for (const auto& text : logs.Texts())
        if (text.find("UpdatePosition unit toggled within same window lifetime: prev=1 new=0") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(VoicePopupTest, AReShowKeepsThePositionAndTheDestroyEventForgetsIt) {
    mgr.SetPosition(800, 100);
    mgr.DoShowWindow(0);
    const hui::Rect placed = Popup()->GetFrame(false);
    // Closing drops the window but not the stored position, so the frame and handle read as empty
    // while the next show lands in the same place.
    mgr.CloseWindow();
    EXPECT_FALSE(Popup());
    EXPECT_EQ(mgr.GetWindowFrame(), VoiceTranslatorFrame{});
    EXPECT_FALSE(mgr.IsWindowVisible());
    EXPECT_EQ(mgr.GetWindowNativeHandle(), 0u);
    mgr.DoShowWindow(0);
    EXPECT_EQ(Popup()->GetFrame(false), placed);

    // The window going away on its own drops it and the stored position, telling no one.
    sink.ClearCalls();
    mgr.OnWndHandleDestroyed(Popup()->GetNativeId());
    EXPECT_EQ(mgr.GetWindowNativeHandle(), 0u);
    EXPECT_EQ(sink.Calls(), Calls{});
    // The event made the manager forget the window, but the window itself still exists. It has to
    // go first, or Popup() could return it instead of the new one.
    hui::HUIWindow::CloseAll();
    mgr.DoShowWindow(0);
    EXPECT_NE(Popup()->GetFrame(false), placed);
}

TEST_F(VoicePopupTest, WindowEventsReachTheHostsSink) {
    mgr.DoShowWindow(0);
    sink.ClearCalls();
    hui::HUIWindow* w = Popup();
    w->UserActivate(true);
    // Fractions are cut, not rounded: 10.7 reaches the host as 10.
    w->UserMove(10.7f, 20.2f);
    w->UserClose();  // only tells the host
    EXPECT_TRUE(Popup());
    w->UserHide();
    EXPECT_FALSE(mgr.IsVisible());
    EXPECT_EQ(sink.Calls(), (Calls{"OnActiveChanged(true)", "OnMoved(10, 20)", "OnClosed()", "OnVisibleChanged(false)"}));
    // Events of other windows, and a close request with the flag set, change nothing.
    sink.ClearCalls();
    // The manager compares the window id on every event, so an id one higher is ignored.
    mgr.OnWndCloseRequest(w->GetNativeId(), true);
    mgr.OnWndActiveChanged(w->GetNativeId() + 1, true);
    mgr.OnWndVisibleChanged(w->GetNativeId() + 1, true);
    mgr.OnWndHandleDestroyed(w->GetNativeId() + 1);
    EXPECT_EQ(sink.Calls(), Calls{});
    EXPECT_TRUE(Popup());
    // The popup was already hidden by the user, so closing it reports only OnClosed() and no
    // second visibility change.
    mgr.CloseWindow();
    EXPECT_EQ(sink.Calls(), Calls{"OnClosed()"});
}

// A failed creation must leave the manager as if nothing had been shown: no events and not
// visible. A later show has to work without any reset.
TEST_F(VoicePopupTest, AWindowThatCannotBeCreatedShowsNothing) {
    hui::HUIWindow::SetCreateFailsForTesting(true);
    mgr.SetPosition(10, 10);
    mgr.DoShowWindow(0);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(sink.Calls(), Calls{});
    EXPECT_FALSE(mgr.IsVisible());
    hui::HUIWindow::SetCreateFailsForTesting(false);
    mgr.DoShowWindow(0);
    EXPECT_TRUE(Popup());
    EXPECT_EQ(sink.Calls().back(), "OnShown()");
}

TEST_F(VoicePopupTest, DarkModeFollowsTheMeeting) {
    mgr.DoShowWindow(0);
    ASSERT_TRUE(mgr.DarkMode().IsState());
    // This handle shares its value with the manager's state, so setting it here reaches the open
    // popup.
    hui::State<bool> dark = *mgr.DarkMode().GetState();
    // Both values are worked out before the loop starts, so the second pass returns to the
    // original mode and tests both directions.
    for (bool value : {!dark.Get(), dark.Get()}) {
        dark.Set(value);
        EXPECT_EQ(Popup()->GetDarkMode(), value);
        // The fallback is the opposite value, so a missing property fails the check instead of
        // passing by luck.
        EXPECT_EQ(Find("voice.popup")->PropOr(hui::props::kDarkMode, !value), value);
    }
}

TEST_F(VoicePopupTest, StatusTextsAndNoLanguageBoxOnTelephoneAudio) {
    api.SetAnswer("IsMyVoiceBeingTranslated", 1);
    mgr.DoShowWindow(0);
    EXPECT_EQ(Find("voice.popup.title")->Text(), L("LN_Your_Voice_Being_Translated_1217446"));
    EXPECT_EQ(Find("voice.popup")->Get(hui::props::kAccessibilityName), L("LN_Your_Voice_Being_Translated_1217446"));
    ASSERT_TRUE(Find("voice.popup.subtitle"));
    EXPECT_TRUE(Find("voice.popup.speaking")->IsShown());
    EXPECT_TRUE(Find("voice.popup.stop")->IsShown());
    mgr.CloseWindow();

    // On telephone audio the speaking box is left out of the tree, not merely hidden, while title
    // and stop button remain. The popup was closed first, so this show picks up the new audio
    // type.
    conf.DefaultInst().Users().Myself().SetAudioType(1);
    mgr.DoShowWindow(0);
    EXPECT_FALSE(Find("voice.popup.speaking"));
    EXPECT_TRUE(Find("voice.popup.title")->IsShown());
    EXPECT_TRUE(Find("voice.popup.stop")->IsShown());
}

TEST_F(VoicePopupTest, TheSpeakingLanguageBoxSendsTheChoice) {
    api.SetAnswer("IsTranslatorOnForOthers", 1);
    mgr.DoShowWindow(0);
    api.ClearCalls();
    ASSERT_TRUE(Find("voice.popup.speaking")->Select(0));
    // The report is 6, the code for a hidden popup, although this one is open: it belongs to the
    // fixture's own manager and not to the hub's, whose visibility the model goes by.
    EXPECT_EQ(HostCalls(), (Calls{"SetSpeakingLanguage(t1/0, 0)", "ReportUserAction(6)"}));
}

TEST_F(VoicePopupTest, StopCallsTheModelThenClosesTheWindowOnTheNextTurn) {
    host.StartLibrary();
    IHUVoiceTranslationMgr* hubMgr = HUIClientMgr::getInstance()->GetVideoMgrHub()->GetVoiceTranslationMgr();
    // Uses the hub's manager, so the model sees this popup as visible and reports 11 for the stop.
    hubMgr->SetSink(&sink);
    hubMgr->DoShowWindow(0);
    hui::HUIWindow* w = Popup();
    ASSERT_TRUE(w);
    api.ClearCalls();
    sink.ClearCalls();
    ASSERT_TRUE(w->Content()->FindById("voice.popup.stop")->Click());
    // The popup is visible while it stops the translator: code 11.
    EXPECT_EQ(HostCalls(), (Calls{"StopVoiceTranslator(t1/0)", "ReportUserAction(11)"}));
    // The click only posts the close, so the window is still up until the pending work runs.
    EXPECT_TRUE(hubMgr->IsWindowVisible());
    host.RunPending();
    EXPECT_FALSE(hubMgr->IsWindowVisible());
    EXPECT_EQ(sink.Calls().back(), "OnClosed()");
    // The sink belongs to this test, so the hub's manager must not keep its address any longer.
    hubMgr->SetSink(nullptr);
}

TEST_F(VoicePopupTest, APostedCloseDoesNothingOnceTheManagerIsGone) {
    auto own = std::make_unique<MeetingVoiceTranslationManager>();
    own->DoShowWindow(0);
    hui::HUIWindow* w = nullptr;
    for (auto& live : hui::HUIWindow::LiveWindows()) w = live.get();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Content()->FindById("voice.popup.stop")->Click());
    // The close posted by the click is still waiting when the manager goes, so the posted work
    // must notice that and not touch it.
    own.reset();  // closes its window
    host.RunPending();
    EXPECT_EQ(hui::HUIWindow::LiveWindows().size(), 0u);
}

TEST_F(VoicePopupTest, RefreshModelReReadsTheHost) {
    // Counted on the unfiltered calls, as HostCalls leaves this read out. The difference must be
    // exactly one read for one refresh.
    const std::size_t before = api.CallsOf("GetInterpretationInfo").size();
    mgr.RefreshModel();
    EXPECT_EQ(api.CallsOf("GetInterpretationInfo").size(), before + 1);
}

}  // namespace
