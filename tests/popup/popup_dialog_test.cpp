/*
 * Drives the standard popup dialog through its public interface and judges it by the toolkit
 * windows it opens and by counters on its callbacks. The usual path is to store options, call
 * Show, fetch the single live window with OnlyDialogWindow and look up its nodes by the view's
 * test ids. Options given before Show shape the new window and its view, while SetOptions on an
 * open dialog reaches the bound parts of the view but not the window title. The closed callback is
 * expected once for a show that ends, and not when a second Show replaces the window or when the
 * dialog is destroyed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog.h>

#include "popup_test_support.h"

namespace popup_tests {
namespace {

using Style = hui::BasicButton::Style;

// Holds one dialog with a counter on each of its four callbacks, so a test can tell one call from
// none or two. The counters start at 0 for each test because gtest builds a new fixture object
// every time.
class PopupDialogTest : public PopupTest {
protected:
    // The base set-up comes first so that the host policy and the light theme are in place before
    // the dialog is created. The callbacks capture the fixture, which outlives the dialog.
    void SetUp() override {
        PopupTest::SetUp();
        dialog = mgr.CreatePopupDialog();
        dialog->SetOnShown([this] { ++shown; });
        dialog->SetOnClosed([this] { ++closed; });
        dialog->SetOnPrimaryClicked([this] { ++primaryClicks; });
        dialog->SetOnSecondaryClicked([this] { ++secondaryClicks; });
    }
    // Releases the dialog before the base tear-down runs. The pointer may already be null when a
    // test let go of it, and reset accepts that.
    void TearDown() override {
        dialog.reset();
        PopupTest::TearDown();
    }

    // Gives null when the window, its content or the node is missing, so a test can assert on the
    // result before using it. A hidden title also shows up as null, because its node is then not
    // in the tree.
    static hui::Node* Find(const std::shared_ptr<hui::HUIWindow>& w, const char* testId) {
        return w && w->Content() ? w->Content()->FindByTestId(testId) : nullptr;
    }
    static hui::Node* Primary(const std::shared_ptr<hui::HUIWindow>& w) { return Find(w, PopupDialogView::kPrimaryButtonId); }
    static hui::Node* Secondary(const std::shared_ptr<hui::HUIWindow>& w) {
        return Find(w, PopupDialogView::kSecondaryButtonId);
    }

    std::shared_ptr<IHUIPopupDialog> dialog;
    int shown = 0;
    int closed = 0;
    int primaryClicks = 0;
    int secondaryClicks = 0;
};

// Checks the defaults end to end: only the title and content are supplied, so the captions, the
// button styles, the 8 unit gap and the 0x10100 style flags come from the dialog itself.
TEST_F(PopupDialogTest, ShowOpensATitledWindowWithContentAndTwoButtons) {
    PopupDialogOptions o;
    o.title = "Remove participant";
    dialog->SetOptions(o);
    dialog->SetContentView(std::make_shared<hui::View>(hui::Text("Body text").testId("body")));
    auto parent = MakeParent();

    dialog->Show(parent->GetNativeHandle());

    // The parent is a live window too. Without passing it here there would be two candidates, and
    // the helper returns null unless exactly one remains.
    auto w = OnlyDialogWindow(parent);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->IsVisible());
    EXPECT_TRUE(dialog->QueryWindowState());
    EXPECT_EQ(w->Data().styleFlags, 0x10100u);
    // A NaN width and height mean that no fixed size was asked for. NaN never compares equal, even
    // to itself, so the check needs isnan rather than EXPECT_EQ.
    EXPECT_TRUE(std::isnan(w->Data().width));
    EXPECT_TRUE(std::isnan(w->Data().height));
    EXPECT_EQ(w->Data().parentNativeWindow, parent->GetNativeHandle());
    // The dialog must be the window's event sink. The cast crosses from the dialog interface to
    // the sink interface of the same object, which works only if the concrete class implements
    // both.
    EXPECT_EQ(w->GetEventSink(), dynamic_cast<hui::IHUIWindowEventSink*>(dialog.get()));
    EXPECT_EQ(w->GetTitle(), "Remove participant");
    EXPECT_EQ(w->GetFlag(), 0);
    EXPECT_TRUE(w->OptionCodes().empty());
    EXPECT_FALSE(w->GetDarkMode());

    ASSERT_TRUE(Find(w, PopupDialogView::kTitleId));
    EXPECT_EQ(Find(w, PopupDialogView::kTitleId)->Text(), "Remove participant");
    EXPECT_TRUE(Find(w, PopupDialogView::kTitleId)->IsShown());
    ASSERT_TRUE(w->Content()->FindByTestId("body"));
    EXPECT_EQ(w->Content()->FindByTestId("body")->Text(), "Body text");
    // The body sits directly in the view here; a scroll view appears when a maximum content height
    // is set, as a later test shows.
    EXPECT_EQ(w->Content()->FindByKind("ScrollView"), nullptr);
    ASSERT_TRUE(Primary(w));
    ASSERT_TRUE(Secondary(w));
    EXPECT_EQ(Primary(w)->Text(), "OK");
    EXPECT_EQ(Secondary(w)->Text(), "Cancel");
    // The fallback Style(-1) matches neither expected style, so a button whose style was never set
    // fails the check instead of passing by default.
    EXPECT_EQ(Primary(w)->PropOr(hui::BasicButton::kStyle, Style(-1)), Style::primary);
    EXPECT_EQ(Secondary(w)->PropOr(hui::BasicButton::kStyle, Style(-1)), Style::secondary);
    EXPECT_EQ(Secondary(w)->PropOr(hui::props::kMargin, Layout::EdgeInsets{}), (Layout::EdgeInsets{0, 0, 8, 0}));

    // Secondary before primary, at the end of the row.
    auto buttons = w->Content()->FindAll([](const hui::Node& n) { return n.Kind() == "BasicButton"; });
    // This must be fatal: the next line indexes the vector, which would be out of range if no
    // button were found.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0], Secondary(w));

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(closed, 0);
}

// The title is in the same display3 typography as the settings pages' section
// titles, not a code of its own.
TEST_F(PopupDialogTest, TitleUsesTheToolkitsDisplay3Typography) {
    PopupDialogOptions o;
    o.title = "Remove participant";
    dialog->SetOptions(o);
    auto parent = MakeParent();
    dialog->Show(parent->GetNativeHandle());

    auto w = OnlyDialogWindow(parent);
    ASSERT_TRUE(w);
    ASSERT_TRUE(Find(w, PopupDialogView::kTitleId));
    EXPECT_EQ(Find(w, PopupDialogView::kTitleId)->Get(hui::props::kTypography), int(hui::Text::display3));
}

// Shows which option ends up where. The alternate style swaps the base flags from 0x10100 to
// 0x20011, and styleBit2 adds 2 to either one, giving 0x10102 and 0x20013. The other four options
// leave the style flags alone and reach the window by separate fields or calls.
TEST_F(PopupDialogTest, OptionsChooseStyleFlagsAndWindowData) {
    struct Case {
        bool alternate, bit2, dataFlag, extraFlag, windowFlag, option5;
        std::uint32_t flags;
    } cases[] = {
        {false, false, false, false, false, false, 0x10100},
        {true, false, false, false, false, false, 0x20011},
        {false, true, false, false, true, false, 0x10102},
        {true, true, true, true, true, true, 0x20013},
    };
    // The same dialog serves all rows, so each pass starts from a fresh options object and closes
    // its window at the end. The flags value is printed on failure to tell the rows apart.
    for (const Case& c : cases) {
        PopupDialogOptions o;
        o.alternateStyle = c.alternate;
        o.styleBit2 = c.bit2;
        o.windowDataFlag = c.dataFlag;
        o.extraWindowFlag = c.extraFlag;
        o.windowFlag = c.windowFlag;
        o.windowOption5 = c.option5;
        dialog->SetOptions(o);
        dialog->Show(nullptr);
        auto w = OnlyDialogWindow();
        ASSERT_TRUE(w) << c.flags;
        EXPECT_EQ(w->Data().styleFlags, c.flags);
        EXPECT_EQ(w->Data().windowDataFlag, c.dataFlag ? 1 : 0) << c.flags;
        EXPECT_EQ(w->Data().extraWindowFlag, c.extraFlag ? 1 : 0) << c.flags;
        EXPECT_EQ(w->GetFlag(), c.windowFlag ? 1 : 0) << c.flags;
        // The option is recorded as code 5 in the window's list; with the option off the list must
        // be empty, not hold some other code.
        EXPECT_EQ(w->OptionCodes(), c.option5 ? std::vector<int>{5} : std::vector<int>{}) << c.flags;
        dialog->Close();
    }
}

// Mode 0 centres on the 1920 x 1080 screen, mode 1 centres on the parent and mode 2 takes x and y
// as given. For a 480 x 320 window, mode 0 gives (720, 380) and mode 1 gives 100 + 520 / 2 = 360
// and 100 + 480 / 2 = 340.
TEST_F(PopupDialogTest, PositionModesPlaceTheShownWindow) {
    auto parent = MakeParent();  // 1000 x 800 at (100, 100)
    struct Case {
        int mode;
        int expectLeft, expectTop;
    } cases[] = {
        {0, (1920 - 480) / 2, (1080 - 320) / 2},  // the toolkit's default content size
        {1, 100 + (1000 - 480) / 2, 100 + (800 - 320) / 2},
        {2, 30, 40},
    };
    for (const Case& c : cases) {
        PopupDialogOptions o;
        o.positionMode = c.mode;
        // x and y are filled in for every row, which proves that modes 0 and 1 ignore them.
        o.x = 30;
        o.y = 40;
        dialog->SetOptions(o);
        dialog->Show(parent->GetNativeHandle());
        // Starting at -1 keeps an output that was never written from passing as a real coordinate
        // or size.
        int x = -1, y = -1, width = -1, height = -1;
        EXPECT_TRUE(dialog->GetPosition(&x, &y)) << c.mode;
        EXPECT_TRUE(dialog->GetSize(&width, &height)) << c.mode;
        EXPECT_EQ(x, c.expectLeft) << c.mode;
        EXPECT_EQ(y, c.expectTop) << c.mode;
        EXPECT_EQ(width, 480) << c.mode;
        EXPECT_EQ(height, 320) << c.mode;
        dialog->Close();
    }

    // Moving an open dialog.
    dialog->Show(parent->GetNativeHandle());
    // The setters act on the open window at once, without another Show. The expected numbers are
    // those of the table above: (360, 340) on the parent and (720, 380) on the screen.
    dialog->SetPosition(7, 9);
    int x = 0, y = 0;
    dialog->GetPosition(&x, &y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);
    dialog->CenterOnParent();
    dialog->GetPosition(&x, &y);
    EXPECT_EQ(x, 360);
    EXPECT_EQ(y, 340);
    dialog->CenterOnScreen();
    dialog->GetPosition(&x, &y);
    EXPECT_EQ(x, 720);
    EXPECT_EQ(y, 380);
    // The move is also stored: the last row left mode 2 in the options, and CenterOnScreen has
    // turned it into mode 0, so a later Show would centre as well.
    EXPECT_EQ(dialog->GetOptions().positionMode, 0);
}

TEST_F(PopupDialogTest, SizeAndPositionWithoutAWindowAreZeroAndFalse) {
    // The outputs start at 5 to prove that a failing query still writes zeros, so callers do not
    // read leftovers.
    int width = 5, height = 5, x = 5, y = 5;
    EXPECT_FALSE(dialog->GetSize(&width, &height));
    EXPECT_FALSE(dialog->GetPosition(&x, &y));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_FALSE(dialog->GetSize(nullptr, nullptr));  // no crash on null outputs
    EXPECT_FALSE(dialog->QueryWindowState());

    // A closed window counts the same as one never opened: the query answers false and the width
    // is 0, not the 480 of the window that is gone.
    dialog->Show(nullptr);
    dialog->Close();
    EXPECT_FALSE(dialog->GetSize(&width, &height));
    EXPECT_EQ(width, 0);
}

// Mode 0 takes the meeting's colour and keeps following it. Modes 1 and 2 fix the window to light
// and dark, and the unlisted value 3 behaves like 1.
TEST_F(PopupDialogTest, ColourModeOfTheWindow) {
    struct Case {
        bool meetingDark;
        int colorMode;
        bool windowDark;
        bool followsLaterChange;
    } cases[] = {
        {false, 0, false, true}, {true, 0, true, true},    {true, 1, false, false},
        {false, 2, true, false}, {false, 3, false, false},
    };
    for (const Case& c : cases) {
        // The meeting colour is set before Show, since the window picks its first colour there. It
        // also undoes the flip that the previous row made.
        SetMeetingDark(c.meetingDark);
        PopupDialogOptions o;
        o.colorMode = c.colorMode;
        dialog->SetOptions(o);
        dialog->Show(nullptr);
        auto w = OnlyDialogWindow();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->GetDarkMode(), c.windowDark) << c.colorMode << " " << c.meetingDark;

        SetMeetingDark(!c.meetingDark);
        // A following window takes the flipped meeting colour; the others keep what they had. In
        // the row {false, 3} the meeting turns dark while the window must stay light.
        const bool expected = c.followsLaterChange ? !c.meetingDark : c.windowDark;
        EXPECT_EQ(w->GetDarkMode(), expected) << "after a change, mode " << c.colorMode;
        dialog->Close();
    }
}

// The second Show replaces the first window, so the theme change must reach the new one. Following
// the theme must not end together with the old window.
TEST_F(PopupDialogTest, DarkModeKeepsFollowingAcrossShows) {
    dialog->Show(nullptr);
    dialog->Show(nullptr);
    auto w = OnlyDialogWindow();
    ASSERT_TRUE(w);
    SetMeetingDark(true);
    EXPECT_TRUE(w->GetDarkMode());
}

// A click is merely reported; ending the dialog is left to the callback's owner. Three clicks
// therefore leave the window open and the closed counter at 0.
TEST_F(PopupDialogTest, ButtonClicksReachTheCallbacksAndDoNotClose) {
    dialog->Show(nullptr);
    auto w = OnlyDialogWindow();
    ASSERT_TRUE(Primary(w));
    EXPECT_TRUE(Primary(w)->Click());
    EXPECT_TRUE(Secondary(w)->Click());
    EXPECT_TRUE(Secondary(w)->Click());
    EXPECT_EQ(primaryClicks, 1);
    EXPECT_EQ(secondaryClicks, 2);
    EXPECT_TRUE(dialog->QueryWindowState());
    EXPECT_EQ(closed, 0);

    // Without callbacks a click only logs.
    dialog->SetOnPrimaryClicked(nullptr);
    EXPECT_TRUE(Primary(w)->Click());
    EXPECT_EQ(primaryClicks, 1);

    // A disabled button takes no click.
    dialog->SetSecondaryButtonEnabled(false);
    EXPECT_FALSE(Secondary(w)->Click());
    EXPECT_EQ(secondaryClicks, 2);
}

// The hardest order of calls: the click handler calls Close, Close runs the closed callback, and
// that callback drops the last owner reference while both calls are still on the stack. The dialog
// has to survive until they return, and the callback must run exactly once.
TEST_F(PopupDialogTest, AClickMayCloseAndReleaseTheDialog) {
    dialog->SetOnPrimaryClicked([this] { dialog->Close(); });
    dialog->SetOnClosed([this] {
        ++closed;
        dialog.reset();  // the owner lets go from inside the callback
    });
    dialog->Show(nullptr);
    // This reference keeps the window object alive after the dialog is gone, so its closed state
    // can still be read at the end.
    auto w = OnlyDialogWindow();
    ASSERT_TRUE(Primary(w));
    EXPECT_TRUE(Primary(w)->Click());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dialog, nullptr);
    EXPECT_TRUE(w->IsClosed());
}

// Follows one open window through two SetOptions calls and then the direct setters. No second Show
// takes place, so each change seen here came through the live binding between options and view.
TEST_F(PopupDialogTest, SetOptionsUpdatesTheOpenDialogsBoundParts) {
    dialog->Show(nullptr);
    auto w = OnlyDialogWindow();
    ASSERT_TRUE(Primary(w));

    PopupDialogOptions o;
    o.title = "New title";
    o.showTitle = false;
    o.primaryButtonText = "Remove";
    o.primaryButtonDanger = 1;
    o.secondaryButtonDanger = 1;
    // A hidden secondary button stays in the tree and reports itself as not shown, so its style
    // can still be checked. The hidden title is different: its node is removed.
    o.secondaryButtonVisible = false;
    o.primaryButtonEnabled = false;
    dialog->SetOptions(o);
    EXPECT_EQ(Primary(w)->Text(), "Remove");
    EXPECT_EQ(Primary(w)->PropOr(hui::BasicButton::kStyle, Style(-1)), Style::dangerPrimary);
    EXPECT_EQ(Secondary(w)->PropOr(hui::BasicButton::kStyle, Style(-1)), Style::dangerSecondary);
    EXPECT_FALSE(Primary(w)->IsEnabled());
    EXPECT_FALSE(Secondary(w)->IsShown());
    EXPECT_EQ(Find(w, PopupDialogView::kTitleId), nullptr);  // title hidden
    // Show ran with an empty title, and SetOptions with "New title" does not pass it on to the
    // window. SetTitle, at the end of this test, does.
    EXPECT_EQ(w->GetTitle(), "");  // the window itself is left alone

    // An empty caption in the options keeps the caption; a danger value other
    // than 1 gives the normal style.
    o.primaryButtonText.clear();
    o.primaryButtonDanger = 2;
    o.secondaryButtonVisible = true;
    dialog->SetOptions(o);
    EXPECT_EQ(Primary(w)->Text(), "Remove");
    EXPECT_EQ(Primary(w)->PropOr(hui::BasicButton::kStyle, Style(-1)), Style::primary);
    EXPECT_TRUE(Secondary(w)->IsShown());
    EXPECT_EQ(Secondary(w)->Text(), "Cancel");

    // The direct setter does empty it.
    dialog->SetPrimaryButtonText("");
    EXPECT_EQ(Primary(w)->Text(), "");
    dialog->SetSecondaryButtonText("Keep");
    EXPECT_EQ(Secondary(w)->Text(), "Keep");
    // The options left this button disabled twice, and the direct setter overrides them on the
    // open dialog.
    dialog->SetPrimaryButtonEnabled(true);
    EXPECT_TRUE(Primary(w)->IsEnabled());

    dialog->SetTitle("Renamed");
    EXPECT_EQ(w->GetTitle(), "Renamed");
}

// Everything is set before a window or a view exists, so the values must be kept and applied when
// Show builds the view.
TEST_F(PopupDialogTest, OptionsSetBeforeShowShapeTheView) {
    PopupDialogOptions o;
    o.title = "T";
    o.primaryButtonText = "Go";
    o.secondaryButtonText = "Back";
    o.width = 520;
    o.cornerRadius = 12;
    o.inset = 16;
    o.buttonSpacing = 4;
    o.borderWidth = 2;
    o.contentMaxHeight = 300;
    dialog->SetOptions(o);
    dialog->SetContentView(std::make_shared<hui::View>(hui::Text("Long").testId("body")));
    // A direct setter used before Show changes the stored options, so the button starts out
    // disabled even though the options object did not ask for it.
    dialog->SetPrimaryButtonEnabled(false);
    dialog->Show(nullptr);
    auto w = OnlyDialogWindow();
    ASSERT_TRUE(w && w->Content());

    EXPECT_EQ(Primary(w)->Text(), "Go");
    EXPECT_FALSE(Primary(w)->IsEnabled());
    EXPECT_EQ(Secondary(w)->Text(), "Back");
    // The button spacing of 4 replaces the default gap of 8 in the same margin slot, while the
    // inset of 16 goes to three sides of the title and the content and leaves the fourth at 0.
    EXPECT_EQ(Secondary(w)->PropOr(hui::props::kMargin, Layout::EdgeInsets{}), (Layout::EdgeInsets{0, 0, 4, 0}));
    EXPECT_EQ(Find(w, PopupDialogView::kTitleId)->PropOr(hui::props::kMargin, Layout::EdgeInsets{}),
              (Layout::EdgeInsets{16, 16, 16, 0}));
    // Setting contentMaxHeight to 300 is what wraps the body in a scroll view; the body is
    // therefore searched inside it.
    auto* scroll = w->Content()->FindByKind("ScrollView");
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->Get(hui::props::kMaxHeight), 300.f);
    ASSERT_TRUE(scroll->FindByTestId("body"));
    EXPECT_EQ(Find(w, PopupDialogView::kContentId)->PropOr(hui::props::kMargin, Layout::EdgeInsets{}),
              (Layout::EdgeInsets{16, 16, 16, 0}));

    auto* stack = w->Content()->FindByKind("VerticalStack");
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->Get(hui::props::kWidth), 520.f);
    EXPECT_EQ(stack->Get(hui::props::kBorderRadius), 12.f);
    EXPECT_EQ(stack->Get(hui::props::kBorderWidth), 2.f);
    EXPECT_EQ(stack->Get(hui::props::kBorder), hui::borderSubtleNeutral);
    EXPECT_EQ(stack->Get(hui::props::kBackground), hui::bgDefault);
}

// With default options neither border property may be set at all, which is stricter than finding a
// width of 0.
TEST_F(PopupDialogTest, NoBorderBelowOne) {
    dialog->Show(nullptr);
    auto* stack = OnlyDialogWindow()->Content()->FindByKind("VerticalStack");
    ASSERT_TRUE(stack);
    EXPECT_FALSE(stack->Has(hui::props::kBorder));
    EXPECT_FALSE(stack->Has(hui::props::kBorderWidth));
}

// The options must read back the same with and without a window. Later setter calls have to show
// up in them too, so the returned options describe the current state and not just the last
// SetOptions.
TEST_F(PopupDialogTest, GetOptionsReturnsWhatWasStored) {
    PopupDialogOptions o;
    o.title = "x";
    o.primaryButtonDanger = 2;
    o.colorMode = 2;
    o.positionMode = 2;
    o.x = 11;
    o.closeWhenHidden = true;
    o.windowOption5 = true;
    dialog->SetOptions(o);
    EXPECT_EQ(dialog->GetOptions(), o);
    dialog->Show(nullptr);  // a model exists now
    EXPECT_EQ(dialog->GetOptions(), o);
    dialog->SetPosition(3, 4);
    dialog->SetPrimaryButtonText("P");
    // SetPosition(3, 4) is expected to store mode 2 along with the coordinates, so the next Show
    // puts the window at the same place.
    o.positionMode = 2;
    o.x = 3;
    o.y = 4;
    o.primaryButtonText = "P";
    EXPECT_EQ(dialog->GetOptions(), o);
}

// Hide and Close differ in what survives. After Hide the window is not visible but still exists,
// so GetSize succeeds; after Close the window is closed and has no event sink. Neither a repeated
// Close nor the destructor may report the end again.
TEST_F(PopupDialogTest, HideKeepsTheWindowAndCloseEndsItOnce) {
    dialog->Show(nullptr);
    auto w = OnlyDialogWindow();
    dialog->Hide();
    EXPECT_FALSE(dialog->QueryWindowState());
    EXPECT_FALSE(w->IsClosed());
    EXPECT_TRUE(dialog->GetSize(nullptr, nullptr));  // the hidden window still exists
    EXPECT_EQ(closed, 0);

    dialog->Close();
    EXPECT_TRUE(w->IsClosed());
    EXPECT_EQ(w->GetEventSink(), nullptr);
    EXPECT_EQ(closed, 1);
    dialog->Close();
    EXPECT_EQ(closed, 1);
    dialog.reset();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shown, 1);
}

// Replacing a window is not an end of the dialog: shown counts 2 while closed stays 0. The first
// window loses its event sink, so its closing cannot be taken for the end of the second.
TEST_F(PopupDialogTest, ASecondShowClosesTheFirstWindow) {
    dialog->Show(nullptr);
    auto first = OnlyDialogWindow();
    ASSERT_TRUE(first);
    dialog->Show(nullptr);
    auto second = OnlyDialogWindow();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsClosed());
    EXPECT_EQ(first->GetEventSink(), nullptr);
    EXPECT_TRUE(second->IsVisible());
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(closed, 0);

    dialog->Close();
    EXPECT_TRUE(second->IsClosed());
    EXPECT_EQ(closed, 1);
}

// Here the end comes from the window, not from Close. It must reach the closed callback once, and
// the later Close finds nothing left to report.
TEST_F(PopupDialogTest, TheUserClosingTheWindowEndsTheDialog) {
    dialog->Show(nullptr);
    auto w = OnlyDialogWindow();
    w->UserClose();
    EXPECT_TRUE(w->IsClosed());
    EXPECT_FALSE(dialog->QueryWindowState());
    EXPECT_FALSE(dialog->GetSize(nullptr, nullptr));
    EXPECT_EQ(closed, 1);
    dialog->Close();
    EXPECT_EQ(closed, 1);

    // It can be shown again, and reports its end again.
    dialog->Show(nullptr);
    OnlyDialogWindow()->UserClose();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(closed, 2);
}

// A window hidden from outside normally stays alive. Either windowDataFlag or closeWhenHidden
// alone is enough to turn that hide into the end of the dialog.
TEST_F(PopupDialogTest, HidingEndsTheDialogOnlyWhenAsked) {
    struct Case {
        bool windowDataFlag, closeWhenHidden, ends;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const Case& c : cases) {
        closed = 0;
        PopupDialogOptions o;
        o.windowDataFlag = c.windowDataFlag;
        o.closeWhenHidden = c.closeWhenHidden;
        dialog->SetOptions(o);
        dialog->Show(nullptr);
        auto w = OnlyDialogWindow();
        w->UserHide();
        EXPECT_EQ(w->IsClosed(), c.ends) << c.windowDataFlag << c.closeWhenHidden;
        EXPECT_EQ(closed, c.ends ? 1 : 0) << c.windowDataFlag << c.closeWhenHidden;
        EXPECT_EQ(dialog->GetSize(nullptr, nullptr), !c.ends);
        // This evens out the rows: it ends the dialog that was merely hidden and does nothing for
        // one that has already ended, so the count is 1 in both cases.
        dialog->Close();
        EXPECT_EQ(closed, 1);
    }
}

// A Show that gets no window must not count as shown. The calls that follow it must cope with
// having no window, and the dialog must still work once creation succeeds again.
TEST_F(PopupDialogTest, AFailingWindowCreationShowsNothing) {
    hui::HUIWindow::SetCreateFailsForTesting(true);
    dialog->Show(nullptr);
    EXPECT_TRUE(DialogWindows().empty());
    EXPECT_FALSE(dialog->QueryWindowState());
    EXPECT_FALSE(dialog->GetSize(nullptr, nullptr));
    EXPECT_EQ(shown, 0);
    dialog->Hide();
    dialog->SetPosition(1, 2);
    dialog->CenterOnParent();

    hui::HUIWindow::SetCreateFailsForTesting(false);
    dialog->Show(nullptr);
    EXPECT_TRUE(dialog->QueryWindowState());
    EXPECT_EQ(shown, 1);
}

// The callback points back at the owner, whose destructor body has already run by the time its
// dialog member is released. A call at that moment would use an owner that is being destroyed, so
// the log may hold "owner gone" and nothing more.
TEST_F(PopupDialogTest, DestroyingTheDialogClosesItsWindowWithoutCallingBack) {
    struct Owner {
        std::vector<std::string>* log;
        std::shared_ptr<IHUIPopupDialog> dialog;
        ~Owner() { log->push_back("owner gone"); }
    };
    std::vector<std::string> log;
    auto owner = std::make_unique<Owner>();
    owner->log = &log;
    owner->dialog = mgr.CreatePopupDialog();
    Owner* raw = owner.get();
    owner->dialog->SetOnClosed([raw] { raw->log->push_back("closed"); });
    owner->dialog->Show(nullptr);
    // The window is held here so that its state can be read after the owner and the dialog are
    // gone.
    auto w = OnlyDialogWindow();
    owner.reset();
    EXPECT_EQ(log, std::vector<std::string>{"owner gone"});
    EXPECT_TRUE(w->IsClosed());

    // Also a dialog that was never shown.
    int calls = 0;
    auto unshown = mgr.CreatePopupDialog();
    unshown->SetOnClosed([&calls] { ++calls; });
    unshown.reset();
    EXPECT_EQ(calls, 0);
}

// Unlike the raw dialog, this one does not swap the content of an open window. The new view is
// kept and used when the next Show builds a window.
TEST_F(PopupDialogTest, ContentSetOnAnOpenDialogAppearsAtTheNextShow) {
    dialog->Show(nullptr);
    dialog->SetContentView(std::make_shared<hui::View>(hui::Text("Later").testId("later")));
    EXPECT_EQ(OnlyDialogWindow()->Content()->FindByTestId("later"), nullptr);
    dialog->Show(nullptr);
    EXPECT_NE(OnlyDialogWindow()->Content()->FindByTestId("later"), nullptr);
}

}  // namespace
}  // namespace popup_tests
