// The meeting-information manager: states from the host's records, notices,
// the window and its events.
#include <climits>
#include <cmath>

#include <hUI/tokens.h>
#include <hUIModule/hUIModule/hui_int_range.h>

#include "meeting_info_fixture.h"

namespace {

using namespace meeting_info_test;
namespace uui = ns_hv_conf_universal_ui;

using MeetingInfoMgrTest = MeetingInfoTest;

// Only digits count, so dashes are dropped: "123-456-7890" has ten digits. Nine or ten digits are
// cut 3-3-rest, other lengths into three and then fours, as in "123 4567 8" for eight. A text
// without digits is shown unchanged.
TEST_F(MeetingInfoMgrTest, TheMeetingNumberIsGroupedForReading) {
    struct Case {
        const char* number;
        const char* shown;
    };
    const Case cases[] = {
        {"", ""},
        {"123456789", "123 456 789"},
        {"123-456-7890", "123 456 7890"},
        {"12345678901", "123 4567 8901"},
        {"12345678", "123 4567 8"},
        {"1234567", "123 4567"},
        {"1234", "123 4"},
        {"123", "123"},
        {"12", "12"},
        {"abc-def", "abc-def"},
    };
    ASSERT_TRUE(mgr);
    for (const Case& c : cases) {
        data.Info().meetingNumber = Vek::CStringT<char>(c.number);
        // Called directly, this refresh works without a window, unlike the notices.
        mgr->RefreshMeetingInfo();
        EXPECT_EQ(mgr->meetingId.text.Get(), c.shown) << c.number;
    }
}

TEST_F(MeetingInfoMgrTest, RecordsFillTheStates) {
    ASSERT_TRUE(mgr);
    // No refresh has been asked for yet: these values come from what the manager read when the
    // library started.
    EXPECT_EQ(mgr->topicBlock.topic.Get(), "Weekly sync");
    EXPECT_FALSE(mgr->topicBlock.topicReadOnly.Get());
    EXPECT_EQ(mgr->idLabel.Get(), L("Meeting ID"));
    EXPECT_EQ(mgr->hostName.text.Get(), "Ada Host");
    EXPECT_EQ(mgr->participantId.text.Get(), "4242");
    EXPECT_EQ(mgr->passcode.text.Get(), "s3cret");
    EXPECT_EQ(mgr->numericPasscode.text.Get(), "998877");
    EXPECT_EQ(mgr->inviteLink.text.Get(), "https://example.test/j/1234567890");
    EXPECT_TRUE(mgr->eventPageLink.visible.Get());

    auto& info = data.Info();
    info.isHost = 1;
    info.isWebinar = 1;
    info.topicEditable = 0;
    info.showMeetingId = 0;
    info.showParticipantId = 0;
    // The largest unsigned 64-bit value. It must come out in full; a signed conversion would show
    // -1.
    info.participantId = 18446744073709551615ull;
    data.Passcode().showPasscode = 0;
    data.Link().showInviteLink = 0;
    mgr->RefreshMeetingInfo();
    EXPECT_EQ(mgr->hostName.text.Get(), "Ada Host (" + L("You") + ")");
    EXPECT_TRUE(mgr->hostName.visible.Get());
    EXPECT_EQ(mgr->idLabel.Get(), L("LN_Webinar_ID_568290"));
    EXPECT_TRUE(mgr->topicBlock.topicReadOnly.Get());
    EXPECT_FALSE(mgr->meetingId.visible.Get());
    EXPECT_FALSE(mgr->participantId.visible.Get());
    // The row is hidden by now, yet its text was still updated: visibility and text are filled
    // independently.
    EXPECT_EQ(mgr->participantId.text.Get(), "18446744073709551615");
    EXPECT_FALSE(mgr->passcode.visible.Get());
    EXPECT_FALSE(mgr->inviteLink.visible.Get());
}

TEST_F(MeetingInfoMgrTest, LabelColoursFallBackAndTheTextColourFollowsTheDarkMode) {
    ASSERT_TRUE(mgr);
    auto& info = data.Info();
    info.showSensitivityLabel = 1;
    info.sensitivityLabelName = Vek::CStringT<char>("Confidential");
    // Colour 2 has a value of its own, while colour 1 is left empty and takes this general label
    // colour. Only the dark text colour is set, so light mode has to fall back to the token.
    info.labelColor = Vek::CStringT<char>("#111111");
    info.labelColor2 = Vek::CStringT<char>("#222222");
    info.labelTextColorDark = Vek::CStringT<char>("#eeeeee");
    host.UniversalUi().OptionStore().SetMeetingColorModeAndFire(0);
    mgr->RefreshMeetingInfo();
    EXPECT_TRUE(mgr->showSensitivityLabel.Get());
    EXPECT_EQ(mgr->sensitivityLabelName.Get(), "Confidential");
    EXPECT_EQ(mgr->labelIconColor1.Get(), "#111111");  // colour 1 empty: the fallback
    EXPECT_EQ(mgr->labelIconColor2.Get(), "#222222");
    EXPECT_EQ(mgr->labelTextColor.Get(), hui::textStrongerNeutral);  // light colour empty

    // No refresh follows: the change of mode alone must update the text colour, even before a
    // window exists.
    host.UniversalUi().OptionStore().SetMeetingColorModeAndFire(1);
    EXPECT_EQ(mgr->labelTextColor.Get(), "#eeeeee");
    Show();
    EXPECT_TRUE(Window()->GetDarkMode());
    // Now a window is open, and both its dark mode and the label's text colour have to follow the
    // same change.
    host.UniversalUi().OptionStore().SetMeetingColorModeAndFire(0);
    EXPECT_FALSE(Window()->GetDarkMode());
    EXPECT_EQ(mgr->labelTextColor.Get(), hui::textStrongerNeutral);
}

TEST_F(MeetingInfoMgrTest, NoticesRefreshOnlyWhileTheWindowIsShown) {
    ASSERT_TRUE(mgr);
    auto& meetingInfo = uui.MeetingInfo();
    auto& control = uui.MeetingControlLogic();
    auto& options = control.HostTools().HostControl();
    data.Info().topic = Vek::CStringT<char>("Renamed");
    data.Info().showPoweredBy = 1;
    // Between the option states used in this test only the third value differs: 1 reads as locked,
    // 0 as not locked.
    options.SetOption(1, uui::HostToolOptionState{1, 1, 1, 0});

    // All three notices arrive with changed records behind them but no window shown, so the states
    // keep their old values.
    meetingInfo.RaiseMeetingInfoChanged();
    meetingInfo.RaisePoweredByChanged();
    control.RaiseHostControlOptionChanged(1);
    EXPECT_EQ(mgr->topicBlock.topic.Get(), "Weekly sync");
    EXPECT_FALSE(mgr->showPoweredBy.Get());
    EXPECT_FALSE(mgr->meetingLocked.Get());

    Show();  // a show reads everything
    EXPECT_TRUE(mgr->meetingLocked.Get());
    data.Info().topic = Vek::CStringT<char>("Renamed again");
    data.Info().showPoweredBy = 0;
    options.SetOption(1, uui::HostToolOptionState{1, 1, 0, 0});
    // Option 1 already says unlocked at this point. Had the notice for option 2 caused a read, the
    // lock state would turn false here.
    control.RaiseHostControlOptionChanged(2);
    EXPECT_TRUE(mgr->meetingLocked.Get());  // another option
    meetingInfo.RaiseMeetingInfoChanged();
    EXPECT_EQ(mgr->topicBlock.topic.Get(), "Renamed again");
    meetingInfo.RaisePoweredByChanged();
    EXPECT_FALSE(mgr->showPoweredBy.Get());
    control.RaiseHostControlOptionChanged(1);
    EXPECT_FALSE(mgr->meetingLocked.Get());

    mgr->HideWindow();
    options.SetOption(1, uui::HostToolOptionState{1, 1, 1, 0});
    // The option says locked again, but the hidden window makes the manager ignore the notice, so
    // the state stays at the last value read.
    control.RaiseHostControlOptionChanged(1);
    EXPECT_FALSE(mgr->meetingLocked.Get());
}

TEST_F(MeetingInfoMgrTest, MissingHostInterfacesKeepTheStates) {
    ASSERT_TRUE(mgr);
    // Turned on first, so that the false expected at the end proves a write and not just an
    // initial value.
    data.Info().showPoweredBy = 1;
    mgr->RefreshPoweredBy();
    EXPECT_TRUE(mgr->showPoweredBy.Get());
    // Cuts the manager off from the records and from the host control. The refreshes below must
    // cope with null interfaces and leave the topic as it was.
    uui.MeetingInfo().SetDataApi(nullptr);
    uui.MeetingControlLogic().HostTools().RemoveHostControlLogic();
    mgr->RefreshMeetingInfo();
    mgr->RevertTopic();
    mgr->RefreshLockState();
    mgr->RefreshPoweredBy();
    EXPECT_EQ(mgr->topicBlock.topic.Get(), "Weekly sync");
    EXPECT_FALSE(mgr->showPoweredBy.Get());  // the one refresh that writes without the records
    Show();
    EXPECT_TRUE(mgr->IsVisible());
}

// Queries give zero or an empty rectangle, and the other calls do nothing that the sink would hear
// of.
TEST_F(MeetingInfoMgrTest, WithoutAWindowTheOperationsAnswerNeutrally) {
    ASSERT_TRUE(mgr);
    EXPECT_FALSE(mgr->IsVisible());
    EXPECT_EQ(mgr->GetNativeWindowHandle(), 0u);
    EXPECT_EQ(mgr->GetWindowRect(), hui::Rect{});
    mgr->HideWindow();
    mgr->CloseWindow();
    mgr->SetPosition(10, 20);
    EXPECT_TRUE(sink.Calls().empty());
}

TEST_F(MeetingInfoMgrTest, EachShowMakesANewWindowAndReleasesThePreviousOne) {
    ASSERT_TRUE(mgr);
    Show();
    // This copy of the handle keeps the first window usable after the manager lets go of it, so it
    // can be inspected below.
    auto first = mgr->Window();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Data().styleFlags, 0x10100u);
    // NaN is not equal even to itself, so the width needs isnan rather than a comparison.
    EXPECT_TRUE(std::isnan(first->Data().width));
    EXPECT_EQ(first->Data().parentNativeWindow, reinterpret_cast<void*>(0x51));
    EXPECT_EQ(first->GetTitle(), L("LN_Meeting_Info_159420"));
    // The manager has several base classes, and each may sit at a different address. The cast
    // picks the one the window holds.
    EXPECT_EQ(first->GetEventSink(), static_cast<hui::IHUIWindowEventSink*>(mgr));
    EXPECT_EQ(mgr->GetNativeWindowHandle(), reinterpret_cast<std::uintptr_t>(first->GetNativeHandle()));
    EXPECT_EQ(sink.CallsOf("OnWindowShownChanged"), (Calls{"OnWindowShownChanged(true)"}));

    Show();
    EXPECT_NE(mgr->Window(), first);
    // A released window no longer points to the manager, so its late events can't be taken for
    // those of the new one.
    EXPECT_EQ(first->GetEventSink(), nullptr);
    mgr->CloseWindow();
    EXPECT_FALSE(mgr->Window());
    EXPECT_FALSE(mgr->IsVisible());
}

TEST_F(MeetingInfoMgrTest, APositionIsKeptForResizesOnlyWhenBothCoordinatesAreSet) {
    ASSERT_TRUE(mgr);
    mgr->SetPosition(300, 40);  // stored before the window exists
    Show();
    hui::HUIWindow* w = Window();
    // The window is still moved to this point, but -1 counts as a coordinate not set, so the
    // position is not kept for later resizes.
    mgr->SetPosition(-1, 50);
    const float h = w->GetFrame().Height();
    EXPECT_EQ(w->GetFrame().left, -1.f);
    // The frame's top is the point's y plus the height without its fraction: a height of 200.6
    // would give 50 + 200 = 250.
    EXPECT_EQ(w->GetFrame().top, 50 + std::trunc(h));
    w->SetSize(w->GetFrame().Width(), h + 30);
    EXPECT_EQ(w->GetFrame().top, 50 + std::trunc(h));  // not placed again

    mgr->SetPosition(10, 20);
    sink.ClearCalls();
    // Both coordinates are set now, so the resize places the window again and the top is worked
    // out from the new height.
    w->SetSize(w->GetFrame().Width(), h + 60);
    const hui::Rect now = w->GetFrame();
    EXPECT_EQ(now.left, 10.f);
    EXPECT_EQ(now.top, 20 + std::trunc(now.Height()));
    const std::string size = "OnWindowSizeChanged(" + std::to_string(static_cast<int>(now.Width())) + ", " +
                             std::to_string(static_cast<int>(now.Height())) + ")";
    ASSERT_FALSE(sink.CallsOf("OnWindowSizeChanged").empty());
    // Placing the window may report a size more than once; each report has to carry the final
    // size, cut to whole numbers.
    for (const auto& call : sink.CallsOf("OnWindowSizeChanged")) EXPECT_EQ(call, size);

    sink.ClearCalls();
    // Events are matched by the window's native id, so one from a different id must neither reach
    // the sink nor count as a hide.
    mgr->OnWndFrameChanged(w->GetNativeId() + 1000, now);  // another window
    EXPECT_TRUE(sink.CallsOf("OnWindowSizeChanged").empty());
    mgr->OnWndShownChanged(w->GetNativeId() + 1000, false);
    EXPECT_TRUE(sink.Calls().empty());
}

// A point from the host near the ends of the int range: the window's lower
// edge is held to the range instead of overflowing past it.
TEST_F(MeetingInfoMgrTest, APointNearTheEndsOfTheIntRangePlacesTheWindowAtTheEnd) {
    ASSERT_TRUE(mgr);
    struct Case {
        int x, y;
        // A double holds each int exactly, and also the sum with the height, so the expected value
        // itself can't overflow.
        double top;
        bool belowThePoint;  // top is the point's y plus the window's height
    };
    // In the first two rows y plus the height would pass INT_MAX and is held there. In the last
    // two the sum fits, even when starting from INT_MIN, so the height is added in full.
    const Case cases[] = {
        {INT_MAX, INT_MAX, INT_MAX, false},
        {0, INT_MAX - 1, INT_MAX, false},
        {INT_MIN, INT_MIN, INT_MIN, true},
        {-5, -20, -20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Show();  // a fresh window: float frames that far out lose the height's low bits
        hui::HUIWindow* w = Window();
        ASSERT_TRUE(w);
        const double h = std::trunc(w->GetFrame().Height());
        // A whole height above zero is at least 1, which the second row needs for INT_MAX - 1 to
        // reach the limit.
        ASSERT_GT(h, 0);
        mgr->SetPosition(c.x, c.y);
        EXPECT_EQ(w->GetFrame().left, static_cast<float>(c.x));
        // Both sides are rounded to float, as the frame is: INT_MAX becomes 2147483648 on each.
        EXPECT_EQ(w->GetFrame().top, static_cast<float>(c.top + (c.belowThePoint ? h : 0)));
    }
}

TEST(ClampedOffset, TheSumIsHeldToTheIntRange) {
    struct Case {
        int base;
        double extent;
        int sum;
    };
    // Fractions are cut toward zero: 10 and -20.9 give -10, where rounding down would give -11.
    // Infinite or huge extents stop at the nearer end of the range, and NaN adds nothing.
    const Case cases[] = {
        {10, 20.9, 30},           {10, -20.9, -10},           {INT_MAX, 1, INT_MAX},
        {INT_MIN, -1, INT_MIN},   {INT_MIN, -INFINITY, INT_MIN}, {0, INFINITY, INT_MAX},
        {0, 1e300, INT_MAX},      {7, NAN, 7},                {INT_MAX, -1, INT_MAX - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ClampedOffset(c.base, c.extent), c.sum) << c.base << " + " << c.extent;
}

TEST_F(MeetingInfoMgrTest, DeactivationRevertsTheTopicAndHidesWhenTheSinkSaysSo) {
    ASSERT_TRUE(mgr);
    Show();
    // Written straight to the state, as if the user had typed and not saved.
    mgr->topicBlock.topic = "half typed";
    Window()->UserActivate(true);
    Window()->UserActivate(false);
    // By default the sink doesn't ask for hiding, so losing activation only brings the topic back.
    EXPECT_EQ(mgr->topicBlock.topic.Get(), "Weekly sync");
    EXPECT_TRUE(mgr->IsVisible());

    sink.SetHideOnDeactivate(true);
    Window()->UserActivate(true);
    EXPECT_TRUE(mgr->IsVisible());  // activation never hides
    Window()->UserActivate(false);
    EXPECT_FALSE(mgr->IsVisible());
    EXPECT_EQ(sink.CallsOf("OnWindowShownChanged").back(), "OnWindowShownChanged(false)");
}

TEST_F(MeetingInfoMgrTest, ACloseRequestGoesToTheHostAndKeepsTheWindow) {
    ASSERT_TRUE(mgr);
    Show();
    // The user's close is only a request: the manager passes it on, and the window stays until the
    // host acts.
    Window()->UserClose();
    EXPECT_EQ(sink.CallsOf("OnWindowCloseRequested"), (Calls{"OnWindowCloseRequested(false)"}));
    EXPECT_TRUE(mgr->IsVisible());
}

TEST_F(MeetingInfoMgrTest, SinksAreAddedOnceAndRemovedWhenTheLibraryStops) {
    ASSERT_TRUE(mgr);
    auto& meetingInfo = uui.MeetingInfo();
    auto& control = uui.MeetingControlLogic();
    // Each sink list holds a pointer to a different base of the manager, so the casts are needed
    // to look up the same addresses.
    auto* asInfoSink = static_cast<uui::IMeetingInfoUniversalUiSink*>(mgr);
    auto* asControlSink = static_cast<uui::IMeetingControlUniversalUiSink*>(mgr);
    EXPECT_TRUE(meetingInfo.IsRegistered(asInfoSink));
    EXPECT_TRUE(control.IsRegistered(asControlSink));
    EXPECT_EQ(asInfoSink->GetMeetingInfoPanelSink(), static_cast<uui::IMeetingInfoPanelSink*>(mgr));
    EXPECT_EQ(asInfoSink->GetPanelSink(), static_cast<uui::IMeetingInfoPanelSink*>(mgr));
    Show();
    Show();
    // Taken after two shows; stopping the library must remove the sinks without adding any.
    const int adds = meetingInfo.SinkList().AddCalls();
    host.StopLibrary();
    EXPECT_FALSE(meetingInfo.IsRegistered(asInfoSink));
    EXPECT_FALSE(control.IsRegistered(asControlSink));
    EXPECT_EQ(meetingInfo.SinkList().AddCalls(), adds);
    EXPECT_EQ(GetMeetingInfoMgr(), nullptr);
}

}  // namespace
