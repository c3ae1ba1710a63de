/*
 * Checks which window holds the keyboard, where centring puts a window, and how its bottom-left
 * corner is set in two y conventions. The tests share a fixture that makes windows from a size and
 * an optional parent handle and closes them all afterwards. That clean-up matters because the key
 * window is looked up through a static function, so one left open could be seen by the next test.
 */
#include <gtest/gtest.h>

#include <hUI/hui.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Turns the numeric state into words, zero being inactive, so that the order of activations can be
// compared as a list.
struct ActivationSink : hui::IHUIWindowEventSink {
    std::vector<std::string> events;
    void OnWndActivateChanged(unsigned long, int state) override { events.push_back(state ? "active" : "inactive"); }
};

class WindowPlacement : public ::testing::Test {
protected:
    void TearDown() override { hui::HUIWindow::CloseAll(); }

    static std::shared_ptr<hui::HUIWindow> Make(float w, float h, void* parent = nullptr) {
        hui::HUIWindow::WindowData data;
        data.width = w;
        data.height = h;
        data.parentNativeWindow = parent;
        return hui::HUIWindow::Create(data);
    }
};

TEST_F(WindowPlacement, MakeKeyMovesTheKeyboardToAShownWindowOnly) {
    auto first = Make(100, 100);
    auto second = Make(100, 100);
    ActivationSink firstSink, secondSink;
    first->SetEventSink(&firstSink);
    second->SetEventSink(&secondSink);
    EXPECT_EQ(hui::HUIWindow::KeyWindow(), nullptr);

    second->MakeKey();  // hidden: ignored, but asked
    EXPECT_EQ(hui::HUIWindow::KeyWindow(), nullptr);
    EXPECT_EQ(second->KeyRequests(), 1);

    first->Show();
    first->MakeKey();
    second->Show();
    // Moving the key also notifies the window that loses it, hence the "inactive" in the first
    // sink.
    second->MakeKey();
    EXPECT_EQ(hui::HUIWindow::KeyWindow(), second);
    EXPECT_TRUE(second->IsKey());
    EXPECT_FALSE(first->IsKey());
    EXPECT_EQ(firstSink.events, (std::vector<std::string>{"active", "inactive"}));
    EXPECT_EQ(secondSink.events, (std::vector<std::string>{"active"}));

    // A closed window is no longer key and ignores further requests.
    second->Hide();
    second->Close();
    EXPECT_EQ(hui::HUIWindow::KeyWindow(), nullptr);
    second->MakeKey();
    EXPECT_EQ(hui::HUIWindow::KeyWindow(), nullptr);
    // Requests are counted even when they are ignored: one while hidden, one while shown and one
    // after closing.
    EXPECT_EQ(second->KeyRequests(), 3);
}

TEST_F(WindowPlacement, CentringModes) {
    auto parent = Make(400, 300);
    parent->SetPosition(100, 200);
    auto child = Make(200, 100, parent->GetNativeHandle());
    auto orphan = Make(200, 100);
    struct Case {
        std::shared_ptr<hui::HUIWindow> window;
        int mode;
        hui::Rect frame;
    };
    // The screen is 1920 by 1080, so a 200 by 100 window centres at (1920 - 200) / 2 = 860 and
    // (1080 - 100) / 2 = 490. The visible area's centre lies 12.5 lower. The parent's centre is
    // (300, 350), which puts the child at (200, 300). Without a parent the parent modes fall back
    // to the screen or the visible area, and the unknown mode 99 acts like the screen mode.
    const Case cases[] = {
        {child, hui::kCenterOnScreen, {860, 490, 1060, 590}},
        {child, hui::kCenterOnVisibleArea, {860, 502.5f, 1060, 602.5f}},
        {child, hui::kCenterOnParent, {200, 300, 400, 400}},
        {child, hui::kCenterOnParentOrVisibleArea, {200, 300, 400, 400}},
        {orphan, hui::kCenterOnParent, {860, 490, 1060, 590}},
        {orphan, hui::kCenterOnParentOrVisibleArea, {860, 502.5f, 1060, 602.5f}},
        {orphan, 99, {860, 490, 1060, 590}},
    };
    for (const Case& c : cases) {
        // Moving away first keeps a row from passing on the frame that the row before it left
        // behind.
        c.window->SetPosition(0, 0);
        c.window->Center(c.mode);
        EXPECT_EQ(c.window->GetFrame(), c.frame) << "mode " << c.mode;
    }
}

TEST_F(WindowPlacement, BottomLeftPositionRoundTripsInBothConventions) {
    auto w = Make(200, 100);
    w->SetPosition(300, 400);
    for (int convention : {hui::kTopDown, hui::kBottomUp}) {
        const hui::Rect f = w->GetFrameIn(convention);
        // Top plus height is 400 + 100 = 500 in the top-down pass and 580 + 100 = 680 in the
        // mirrored one. Both must lead back to the same frame.
        w->SetBottomLeft(f.left, f.top + f.Height(), convention);
        EXPECT_EQ(w->GetFrame(), (hui::Rect{300, 400, 500, 500})) << "convention " << convention;
    }
    // The mirrored frame measures y from the screen's bottom edge.
    EXPECT_EQ(w->GetFrameIn(hui::kBottomUp), (hui::Rect{300, 580, 500, 680}));
    // The top-down position names the bottom-left corner.
    w->SetBottomLeft(10, 150);
    // The given y is the lower edge, so the top is 150 - 100 = 50.
    EXPECT_EQ(w->GetFrame(), (hui::Rect{10, 50, 210, 150}));
}

}  // namespace
