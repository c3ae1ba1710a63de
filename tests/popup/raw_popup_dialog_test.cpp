/*
 * Covers the raw popup dialog, which puts the caller's own view in a window and adds no title or
 * buttons. The tests store options and content, call Show, and then compare the live window's
 * data, position and size with what was asked. Options, setters and the open window share one
 * stored state, so a move or resize can be read back later through GetOptions. Close ends a show,
 * reports it once and drops the content, while a second Show replaces the window and keeps the
 * content.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog.h>
#include <hVideoUIVelum/meeting_component/popup_dialog_mgr/raw_popup_dialog.h>

#include "popup_test_support.h"

namespace popup_tests {
namespace {

// Holds one raw dialog and counts its two callbacks. There are no click counters, because buttons
// would belong to the caller's content.
class RawPopupDialogTest : public PopupTest {
protected:
    // The base set-up runs first so that the dialog is created with the host policy and the light
    // theme already in place.
    void SetUp() override {
        PopupTest::SetUp();
        dialog = mgr.CreateRawPopupDialog();
        dialog->SetOnShown([this] { ++shown; });
        dialog->SetOnClosed([this] { ++closed; });
    }
    // Releases the dialog, along with any window it still has open, before the base tear-down.
    void TearDown() override {
        dialog.reset();
        PopupTest::TearDown();
    }
    // The test id sits on the outer stack, so finding it shows that the caller's whole view
    // arrived in the window.
    static std::shared_ptr<hui::View> Content(const std::string& id) {
        return std::make_shared<hui::View>(hui::VerticalStack{hui::Text("Own " + id)}.testId(id));
    }

    std::shared_ptr<IHUIRawPopupDialog> dialog;
    int shown = 0;
    int closed = 0;
};

// Runs with default options, so the flag of 1, the number 26 and the missing fixed size asserted
// below are this dialog's defaults.
TEST_F(RawPopupDialogTest, ShowPutsTheCallersContentInAWindow) {
    dialog->SetTitle("Alert");
    dialog->SetContentView(Content("mine"));
    auto parent = MakeParent();
    dialog->Show(parent->GetNativeHandle());

    auto w = OnlyDialogWindow(parent);
    ASSERT_TRUE(w && w->Content());
    EXPECT_TRUE(w->IsVisible());
    EXPECT_TRUE(dialog->QueryWindowState());
    EXPECT_NE(w->Content()->FindByTestId("mine"), nullptr);
    EXPECT_EQ(w->Content()->FindByKind("BasicButton"), nullptr);  // nothing of its own
    EXPECT_EQ(w->GetTitle(), "Alert");
    EXPECT_EQ(w->Data().parentNativeWindow, parent->GetNativeHandle());
    EXPECT_TRUE(std::isnan(w->Data().width));
    EXPECT_EQ(w->Data().windowDataFlag, 1);
    EXPECT_EQ(w->Data().extraWindowFlag, 0);
    EXPECT_EQ(w->Data().windowDataNumber, 26);
    // Default height 0: the window keeps the size of its content.
    int width = 0, height = 0;
    EXPECT_TRUE(dialog->GetSize(&width, &height));
    EXPECT_EQ(width, 480);
    EXPECT_EQ(height, 320);
    EXPECT_EQ(shown, 1);

    dialog->SetContentView(Content("replaced"));  // an open window takes it at once
    EXPECT_NE(w->Content()->FindByTestId("replaced"), nullptr);
    dialog->SetContentView(nullptr);               // an empty one is not given to the window
    EXPECT_NE(w->Content()->FindByTestId("replaced"), nullptr);
    dialog->SetTitle("Renamed");
    EXPECT_EQ(w->GetTitle(), "Renamed");
}

// Flags add up from a base: 0x10100 normally or 0x20011 for the alternate style, plus 0x1000 for
// styleBit4096 and 2 for styleBit2. The third row gives 0x10100 + 0x1000 + 2 = 0x11102. A
// requested size is used when both values are above 0; 400 x 0 and 0 x 200 fall back to the
// content size of 480 x 320.
TEST_F(RawPopupDialogTest, OptionsChooseStyleFlagsWindowDataAndSize) {
    struct Case {
        bool alternate, bit4096, bit2, flag1, flag2;
        int number, width, height;
        std::uint32_t flags;
        int expectWidth, expectHeight;
    } cases[] = {
        {false, false, false, true, false, 26, 400, 0, 0x10100, 480, 320},
        {true, true, false, false, true, 3, 300, 200, 0x21011, 300, 200},
        {false, true, true, true, true, 0, 0, 200, 0x11102, 480, 320},
        {true, false, true, false, false, 26, 640, 360, 0x20013, 640, 360},
    };
    for (const Case& c : cases) {
        RawPopupDialogOptions o;
        o.alternateStyle = c.alternate;
        o.styleBit4096 = c.bit4096;
        o.styleBit2 = c.bit2;
        o.windowDataFlag1 = c.flag1;
        o.windowDataFlag2 = c.flag2;
        o.windowDataNumber = c.number;
        o.width = c.width;
        o.height = c.height;
        // These two options borrow columns of the table, so they vary from row to row without
        // columns of their own.
        o.windowFlag = c.bit2;
        o.windowOption5 = c.bit4096;
        dialog->SetOptions(o);
        // The content has to be given again in each pass, because the Close at the end of the
        // previous one dropped it.
        dialog->SetContentView(Content("c"));
        dialog->Show(nullptr);
        auto w = OnlyDialogWindow();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Data().styleFlags, c.flags);
        EXPECT_EQ(w->Data().windowDataFlag, c.flag1 ? 1 : 0) << c.flags;
        EXPECT_EQ(w->Data().extraWindowFlag, c.flag2 ? 1 : 0) << c.flags;
        EXPECT_EQ(w->Data().windowDataNumber, c.number) << c.flags;
        EXPECT_EQ(w->GetFlag(), c.bit2 ? 1 : 0) << c.flags;
        EXPECT_EQ(w->OptionCodes(), c.bit4096 ? std::vector<int>{5} : std::vector<int>{}) << c.flags;
        int width = 0, height = 0;
        dialog->GetSize(&width, &height);
        EXPECT_EQ(width, c.expectWidth) << c.flags;
        EXPECT_EQ(height, c.expectHeight) << c.flags;
        dialog->Close();
    }
}

// Walks one open window through sizes and positions, and each centring must use the size of that
// moment. The parent is 1000 x 800 at (100, 100), so a 200 x 100 window starts at 100 + 800 / 2 =
// 500 and 100 + 700 / 2 = 450.
TEST_F(RawPopupDialogTest, SizeAndPositionOfAnOpenWindow) {
    int width = 1, height = 1, x = 1, y = 1;
    EXPECT_FALSE(dialog->GetSize(&width, &height));
    EXPECT_FALSE(dialog->GetPosition(&x, &y));
    // The four values started at 1, so the sum shows that the failing queries wrote zeros.
    EXPECT_EQ(width + height + x + y, 0);

    auto parent = MakeParent();
    RawPopupDialogOptions o;
    o.positionMode = 1;
    o.width = 200;
    o.height = 100;
    dialog->SetOptions(o);
    dialog->Show(parent->GetNativeHandle());
    EXPECT_TRUE(dialog->GetPosition(&x, &y));
    EXPECT_EQ(x, 500);
    EXPECT_EQ(y, 450);

    dialog->SetSize(0, 0);  // applied to an open window whatever the values
    dialog->GetSize(&width, &height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    // After this resize the screen centre is (1920 - 300) / 2 = 810 and (1080 - 150) / 2 = 465,
    // and the parent centre is 100 + 700 / 2 = 450 and 100 + 650 / 2 = 425.
    dialog->SetSize(300, 150);
    dialog->CenterOnScreen();
    dialog->GetPosition(&x, &y);
    EXPECT_EQ(x, 810);
    EXPECT_EQ(y, 465);
    dialog->SetPosition(12, 34);
    dialog->GetPosition(&x, &y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
    dialog->CenterOnParent();
    dialog->GetPosition(&x, &y);
    EXPECT_EQ(x, 450);
    EXPECT_EQ(y, 425);

    // The setters wrote into the options too. CenterOnParent changed the mode back to 1 but left
    // the x of 12 from SetPosition in place.
    auto stored = dialog->GetOptions();
    EXPECT_EQ(stored.width, 300);
    EXPECT_EQ(stored.height, 150);
    EXPECT_EQ(stored.positionMode, 1);
    EXPECT_EQ(stored.x, 12);
}

TEST_F(RawPopupDialogTest, GetOptionsReturnsExactlyWhatWasSet) {
    RawPopupDialogOptions o;
    o.cornerRadius = 17;
    o.borderWidth = 3;
    o.colorMode = 1;
    o.windowDataNumber = 4;
    o.windowDataFlag1 = false;
    dialog->SetOptions(o);
    EXPECT_EQ(dialog->GetOptions(), o);
    // A second dialog from the same manager starts with default options, so nothing set on the
    // first one is shared.
    EXPECT_EQ(mgr.CreateRawPopupDialog()->GetOptions(), RawPopupDialogOptions{});
}

// The report belongs to a show, not to the call of Close: Close without a show and a second Close
// both stay silent, and Hide does not count as an end.
TEST_F(RawPopupDialogTest, ClosingIsReportedOncePerShow) {
    dialog->Close();  // never shown: nothing to report
    EXPECT_EQ(closed, 0);

    dialog->SetContentView(Content("c"));
    dialog->Show(nullptr);
    auto w = OnlyDialogWindow();
    dialog->Hide();
    EXPECT_FALSE(dialog->QueryWindowState());
    EXPECT_FALSE(w->IsClosed());
    EXPECT_EQ(closed, 0);

    dialog->Close();
    EXPECT_TRUE(w->IsClosed());
    EXPECT_EQ(closed, 1);
    dialog->Close();
    EXPECT_EQ(closed, 1);

    // Close dropped the content: the next window is empty.
    dialog->Show(nullptr);
    EXPECT_EQ(OnlyDialogWindow()->Content(), nullptr);
    // The window is open at this point, so it is the destructor that has to close it. The count
    // stays at the 1 from the earlier Close.
    dialog.reset();  // destruction closes the window without calling back
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(DialogWindows().empty());
}

// When the user closes the window, the dialog must forget it as well as report it, so the size
// query fails and a later Close adds no second report.
TEST_F(RawPopupDialogTest, TheUserClosingTheWindowIsReported) {
    dialog->SetContentView(Content("c"));
    dialog->Show(nullptr);
    auto w = OnlyDialogWindow();
    w->UserClose();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(dialog->QueryWindowState());
    EXPECT_FALSE(dialog->GetSize(nullptr, nullptr));
    dialog->Close();
    EXPECT_EQ(closed, 1);
}

// Replacing the window must not go through the full effect of Close: the content is still there
// for the second window, and no end is reported until the real Close.
TEST_F(RawPopupDialogTest, ASecondShowClosesTheFirstWindow) {
    dialog->SetContentView(Content("c"));
    dialog->Show(nullptr);
    auto first = OnlyDialogWindow();
    dialog->Show(nullptr);
    auto second = OnlyDialogWindow();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsClosed());
    EXPECT_EQ(first->GetEventSink(), nullptr);
    EXPECT_NE(second->Content()->FindByTestId("c"), nullptr);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(closed, 0);
    dialog->Close();
    EXPECT_EQ(closed, 1);
}

// With no window created there was no show, so Close has no end to report, and SetSize must cope
// with the missing window.
TEST_F(RawPopupDialogTest, AFailingWindowCreationShowsNothing) {
    hui::HUIWindow::SetCreateFailsForTesting(true);
    dialog->Show(nullptr);
    EXPECT_FALSE(dialog->QueryWindowState());
    EXPECT_EQ(shown, 0);
    dialog->SetSize(10, 10);
    dialog->Close();
    EXPECT_EQ(closed, 0);
}

// Mode 0 starts with the meeting's colour and follows it; modes 1 and 2 stay light and dark. The
// meeting is flipped while the window is open, and the next row sets it again before its own Show.
TEST_F(RawPopupDialogTest, ColourModeOfTheWindow) {
    struct Case {
        bool meetingDark;
        int colorMode;
        bool windowDark;
        bool follows;
    } cases[] = {{true, 0, true, true}, {false, 0, false, true}, {true, 1, false, false}, {false, 2, true, false}};
    for (const Case& c : cases) {
        SetMeetingDark(c.meetingDark);
        RawPopupDialogOptions o;
        o.colorMode = c.colorMode;
        dialog->SetOptions(o);
        dialog->Show(nullptr);
        auto w = OnlyDialogWindow();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->GetDarkMode(), c.windowDark) << c.colorMode;
        SetMeetingDark(!c.meetingDark);
        EXPECT_EQ(w->GetDarkMode(), c.follows ? !c.meetingDark : c.windowDark) << c.colorMode;
        dialog->Close();
    }
}

// Uses the base fixture, so the dialogs made here are the only ones around. A use count of 1
// matters because releasing a dialog is what closes its window; a reference kept by the manager
// would hold it open.
TEST_F(PopupTest, TheManagerMakesANewDialogOfEachKindPerCall) {
    auto a = mgr.CreatePopupDialog();
    auto b = mgr.CreatePopupDialog();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(dynamic_cast<PopupDialog*>(a.get()), nullptr);
    EXPECT_EQ(a->GetOptions(), PopupDialogOptions{});
    EXPECT_FALSE(a->QueryWindowState());
    EXPECT_EQ(a.use_count(), 1);  // the manager keeps no reference

    auto r = mgr.CreateRawPopupDialog();
    auto s = mgr.CreateRawPopupDialog();
    ASSERT_TRUE(r && s);
    EXPECT_NE(r, s);
    EXPECT_NE(dynamic_cast<RawPopupDialog*>(r.get()), nullptr);
    EXPECT_FALSE(r->QueryWindowState());
    EXPECT_EQ(r.use_count(), 1);
    // Creating dialogs opens no window; that is left to Show.
    EXPECT_TRUE(DialogWindows().empty());
}

}  // namespace
}  // namespace popup_tests
