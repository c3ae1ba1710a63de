/*
 * Exercises popover events, the backgrounds and borders chosen per control state, and window
 * frames in two coordinate systems. The popover and state tests mount a small tree, look a node up
 * by id and drive it directly, with no real pointer input. The window tests create a window, act
 * on it and read its frame or data back, with a recording sink where notifications matter.
 */
#include <gtest/gtest.h>

#include <hUI/control_state.h>
#include <hUI/controls.h>
#include <hUI/mount.h>
#include <hUI/window.h>

namespace {

TEST(PopoverEvents, ShownHiddenEnterAndExitReachTheOwner) {
    std::vector<std::string> events;
    auto tree = hui::Mount(hui::IconButton(std::string("i"))
                               .id("icon")
                               .popover(hui::Text(std::string("tip")))
                               .popoverDirection(hui::popoverBelow)
                               .popoverArrow(false)
                               .onPopoverShown([&] { events.push_back("shown"); })
                               .onPopoverHidden([&] { events.push_back("hidden"); })
                               .onPopoverMouseEnter([&] { events.push_back("enter"); })
                               .onPopoverMouseExit([&] { events.push_back("exit"); }));
    hui::Node* icon = tree->FindById("icon");
    // Hovering reports false and raises no event while there is no open popover, which is why the
    // event list below begins with "shown".
    EXPECT_FALSE(hui::HoverPopover(*icon, true));  // nothing open yet
    EXPECT_TRUE(icon->Click());
    EXPECT_TRUE(hui::HoverPopover(*icon, true));
    EXPECT_TRUE(hui::HoverPopover(*icon, false));
    icon->ClosePopover();
    icon->ClosePopover();  // closing twice reports once
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "enter", "exit", "hidden"}));
    // The named direction is stored as a plain number, and popoverBelow reads back as 3.
    EXPECT_EQ(icon->Get(hui::props::kPopoverDirection), 3);
    // The fallback is true, so only a stored false can pass; a property that was never set would
    // fail.
    EXPECT_FALSE(icon->PropOr(hui::props::kPopoverArrow, true));
}

// The popover's handlers run after it is mounted or retired, so one may close
// or reopen it from inside.
TEST(PopoverEvents, AHandlerClosingThePopoverItOpenedLeavesItClosed) {
    std::vector<std::string> events;
    // The handlers capture this pointer by reference, so it can be filled in after mounting. It
    // must be set before the click, which is when the first handler uses it.
    hui::Node* icon = nullptr;
    auto tree = hui::Mount(hui::IconButton(std::string("i"))
                               .id("icon")
                               .popover(hui::Text(std::string("tip")).id("tip"))
                               .onPopoverShown([&] {
                                   events.push_back("shown");
                                   EXPECT_NE(icon->Popover(), nullptr);
                                   icon->ClosePopover();
                               })
                               .onPopoverHidden([&] { events.push_back("hidden"); }));
    icon = tree->FindById("icon");
    // The click still counts as handled although the popover is already gone when it returns.
    EXPECT_TRUE(icon->Click());
    EXPECT_EQ(icon->Popover(), nullptr);
    EXPECT_EQ(tree->FindById("tip"), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden"}));
}

// The list starts with the normal, hover and pressed values. An empty entry means no value for
// that state, so the disabled state takes "n" from the first entry.
TEST(StateBackgrounds, EachStateFallsBackToNormal) {
    hui::State<bool> enabled{true};
    auto tree = hui::Mount(hui::Pressable(hui::Text(std::string("row")))
                               .stateBackgrounds(std::vector<std::string>{"n", "h", "p", "", ""})
                               .enabled(enabled)
                               .id("row"));
    hui::Node* row = tree->FindById("row");
    EXPECT_EQ(hui::StateBackgroundOf(*row, hui::ControlState::hover), "h");
    EXPECT_EQ(hui::StateBackgroundOf(*row, hui::ControlState::pressed), "p");
    EXPECT_EQ(hui::StateBackgroundOf(*row, hui::ControlState::disabled), "n");
    // Nothing hovers, presses or disables the row yet, so its current state resolves to the normal
    // entry.
    EXPECT_EQ(hui::StateBackgroundOf(*row, hui::CurrentControlState(*row)), "n");
    enabled.Set(false);
    EXPECT_EQ(hui::CurrentControlState(*row), hui::ControlState::disabled);
    auto bare = hui::Mount(hui::Pressable(hui::Text(std::string("x"))).id("bare"));
    // With no list set there is no normal entry to fall back to, and the result is an empty
    // string.
    EXPECT_EQ(hui::StateBackgroundOf(*bare->FindById("bare"), hui::ControlState::hover), "");
}

TEST(StateBackgrounds, BordersFollowTheSameStatesAndFallback) {
    // The two lists differ in which entries they fill, so a lookup in the wrong list would show:
    // hover has its own border "h" but falls back to the background "bg".
    auto tree = hui::Mount(hui::Pressable(hui::Text(std::string("row")))
                               .stateBackgrounds(std::vector<std::string>{"bg", "", "", "", ""})
                               .stateBorders(std::vector<std::string>{"n", "h", "", "", ""})
                               .id("row"));
    hui::Node* row = tree->FindById("row");
    EXPECT_EQ(hui::StateBorderOf(*row, hui::ControlState::hover), "h");
    EXPECT_EQ(hui::StateBorderOf(*row, hui::ControlState::pressed), "n");
    EXPECT_EQ(hui::StateBackgroundOf(*row, hui::ControlState::hover), "bg");
    auto bare = hui::Mount(hui::Pressable(hui::Text(std::string("x"))).id("bare"));
    EXPECT_EQ(hui::StateBorderOf(*bare->FindById("bare"), hui::ControlState::normal), "");
}

// Keeps each reported frame, so a test can count notifications as well as read them.
class Recorder : public hui::IHUIWindowEventSink {
public:
    void OnWndFrameChanged(unsigned long, const hui::Rect& f) override { frames.push_back(f); }
    std::vector<hui::Rect> frames;
};

TEST(WindowUnits, SecondUnitHasItsOriginBottomLeftAndYUp) {
    hui::HUIWindow::WindowData data;
    data.width = 200;
    data.height = 100;
    auto w = hui::HUIWindow::Create(data);
    Recorder sink;
    w->SetEventSink(&sink);
    w->SetPosition(10, 30, true);  // bottom-left corner 30 above the screen's bottom
    // The screen is 1080 high. A bottom edge 30 above its lower end lies at 1080 - 30 = 1050 from
    // the top, and the top edge is the window's height of 100 further up, at 950.
    EXPECT_EQ(w->GetFrame(false), (hui::Rect{10, 1080 - 30 - 100, 210, 1080 - 30}));
    // In the upward system the rectangle's top field holds the smaller y, 30, and its bottom field
    // 130, so Height() stays positive in both systems.
    EXPECT_EQ(w->GetFrame(true), (hui::Rect{10, 30, 210, 130}));
    EXPECT_EQ(w->GetFrame(true).Width(), w->GetFrame(false).Width());
    EXPECT_EQ(w->GetFrame(true).Height(), w->GetFrame(false).Height());
    w->SetPosition(10, 30, true);  // the same frame again reports nothing
    EXPECT_EQ(sink.frames.size(), 1u);
    w->Close();
}

TEST(WindowUnits, DetachCutsTheParentBeforeClosing) {
    hui::HUIWindow::WindowData data;
    // The handle only has to differ from null, so that clearing it by Detach can be seen.
    data.parentNativeWindow = reinterpret_cast<void*>(0x77);
    auto w = hui::HUIWindow::Create(data);
    w->Detach();
    // Detaching alone gives up the parent; the window is closed by the separate call below.
    EXPECT_TRUE(w->IsDetached());
    EXPECT_EQ(w->Data().parentNativeWindow, nullptr);
    w->Close();
    EXPECT_TRUE(w->IsClosed());
}

}  // namespace
