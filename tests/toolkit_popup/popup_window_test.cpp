// Popup windows: placement against an anchor element, stacking, the
// keep-open query and the close-worthy event raised by Escape and by a
// click outside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hUI/hui.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Sink : hui::IHUIWindowEventSink {
    std::vector<std::string> events;
    void OnWndActivateChanged(unsigned long, int state) override { events.push_back(state ? "active" : "inactive"); }
    void OnWndCloseWorthyEvent(unsigned long) override { events.push_back("close-worthy"); }
};

class PopupWindowTest : public ::testing::Test {
protected:
    void TearDown() override { hui::HUIWindow::CloseAll(); }

    // A plain window at (left, top) whose content is an element of the given
    // size that reports its run-time id into `id`.
    std::shared_ptr<hui::HUIWindow> Host(float left, float top, float w, float h, hui::State<std::string>& id) {
        hui::HUIWindow::WindowData data;
        data.width = 600;
        data.height = 400;
        auto window = hui::HUIWindow::Create(data);
        window->SetContent(hui::VerticalStack({hui::Text("anchor").size(w, h).idObserver(id).id("anchor")}));
        window->SetPosition(left, top);
        window->Show();
        return window;
    }
    static std::shared_ptr<hui::HUIWindow> Popup(const std::string& anchorId, int side, int align, float offset,
                                                 float w = 100, float h = 50) {
        hui::HUIWindow::WindowData data;
        data.anchorElementId = anchorId;
        data.anchorPlacement = {side, align};
        data.anchorOffset = offset;
        auto window = hui::HUIWindow::Create(data);
        window->SetContent(hui::VerticalStack({hui::Text("popup").id("inside")}).size(w, h));
        return window;
    }
};

TEST_F(PopupWindowTest, APopupIsPlacedAgainstItsAnchorWhenShown) {
    hui::State<std::string> anchorId;
    auto host = Host(400, 300, 200, 30, anchorId);
    ASSERT_FALSE(anchorId.Get().empty());
    auto frame = hui::FindElementFrame(anchorId.Get());
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, (hui::Rect{400, 300, 600, 330}));

    struct Case {
        int side;
        int align;
        float offset;
        hui::Rect expected;
    };
    const Case cases[] = {
        {hui::kAnchorBelow, hui::kAnchorAlignStart, 0, {400, 330, 500, 380}},
        {hui::kAnchorBelow, hui::kAnchorAlignEnd, 4, {500, 334, 600, 384}},
        {hui::kAnchorAbove, hui::kAnchorAlignCenter, 0, {450, 250, 550, 300}},
        {hui::kAnchorRight, hui::kAnchorAlignStart, 8, {608, 300, 708, 350}},
        {hui::kAnchorLeft, hui::kAnchorAlignEnd, 0, {300, 280, 400, 330}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side * 10 + c.align);
        auto popup = Popup(anchorId.Get(), c.side, c.align, c.offset);
        popup->Show();
        EXPECT_EQ(popup->GetFrame(), c.expected);
        EXPECT_TRUE(popup->IsKey()) << "a popup takes the keyboard";
        popup->Close();
    }

    // It follows the anchor each time it is shown, and stays on the screen.
    auto popup = Popup(anchorId.Get(), hui::kAnchorBelow, hui::kAnchorAlignStart, 0);
    host->SetPosition(1880, 1060);
    popup->Show();
    EXPECT_EQ(popup->GetFrame(), (hui::Rect{1820, 1030, 1920, 1080}));

    // Without the element the popup keeps its place.
    auto lost = Popup("no-such-element", hui::kAnchorBelow, hui::kAnchorAlignStart, 0);
    const hui::Rect before = lost->GetFrame();
    lost->Show();
    EXPECT_EQ(lost->GetFrame(), before);
    EXPECT_FALSE(hui::FindElementFrame("no-such-element"));
}

TEST_F(PopupWindowTest, ShowingBringsAWindowToTheFront) {
    hui::HUIWindow::WindowData data;
    auto a = hui::HUIWindow::Create(data);
    auto b = hui::HUIWindow::Create(data);
    Sink sink;
    a->SetEventSink(&sink);
    a->Show();
    b->Show();
    EXPECT_TRUE(b->IsFrontmost());
    EXPECT_THAT(hui::HUIWindow::WindowsFrontToBack(), ElementsAre(b, a));
    a->Show();  // already shown: only to the front
    EXPECT_TRUE(a->IsFrontmost());
    EXPECT_THAT(hui::HUIWindow::WindowsFrontToBack(), ElementsAre(a, b));
    EXPECT_THAT(sink.events, IsEmpty()) << "an ordinary window does not take the keyboard by showing";
    b->Hide();
    EXPECT_THAT(hui::HUIWindow::WindowsFrontToBack(), ElementsAre(a));
}

TEST_F(PopupWindowTest, TheKeepOpenQueryAnswersFalseUntilOneIsSet) {
    auto popup = Popup("x", hui::kAnchorBelow, hui::kAnchorAlignStart, 0);
    EXPECT_FALSE(popup->ShouldKeepOpen());
    bool keep = true;
    popup->SetKeepOpenQuery([&keep] { return keep; });
    EXPECT_TRUE(popup->ShouldKeepOpen());
    keep = false;
    EXPECT_FALSE(popup->ShouldKeepOpen());
}

TEST_F(PopupWindowTest, EscapeThatNoControlTakesIsCloseWorthy) {
    auto popup = Popup("x", hui::kAnchorBelow, hui::kAnchorAlignStart, 0);
    Sink sink;
    popup->SetEventSink(&sink);
    popup->Show();
    sink.events.clear();
    popup->UserPressKey("Return");
    EXPECT_THAT(sink.events, IsEmpty());
    popup->UserPressKey("Escape");
    EXPECT_THAT(sink.events, ElementsAre("close-worthy"));
    EXPECT_FALSE(popup->IsClosed()) << "the sink decides";

    // A focused control that takes the key keeps it from the window.
    int clicks = 0;
    auto window = hui::HUIWindow::Create({});
    Sink windowSink;
    window->SetEventSink(&windowSink);
    window->SetContent(hui::BasicButton("OK").id("ok").onClick([&] { ++clicks; }));
    window->Show();
    ASSERT_TRUE(window->Content()->FindById("ok")->Focus());
    window->UserPressKey("Return");
    EXPECT_EQ(clicks, 1);
    window->UserPressKey("Escape");
    EXPECT_THAT(windowSink.events, ElementsAre("close-worthy"));
}

TEST_F(PopupWindowTest, AClickOutsideAPopupAndItsChildPopupsIsCloseWorthy) {
    hui::State<std::string> anchorId;
    auto host = Host(100, 100, 200, 30, anchorId);
    auto menu = Popup(anchorId.Get(), hui::kAnchorBelow, hui::kAnchorAlignStart, 0);  // (100,130)-(200,180)
    Sink menuSink, subSink, hostSink;
    menu->SetEventSink(&menuSink);
    host->SetEventSink(&hostSink);
    menu->Show();
    // A child popup, anchored in the menu's content.
    hui::State<std::string> rowId;
    menu->SetContent(hui::VerticalStack({hui::Text("row").idObserver(rowId)}).size(100, 50));
    auto sub = Popup(rowId.Get(), hui::kAnchorRight, hui::kAnchorAlignStart, 8);  // (208,130)-(308,180)
    sub->SetEventSink(&subSink);
    sub->Show();
    EXPECT_EQ(sub->GetFrame(), (hui::Rect{208, 130, 308, 180}));
    EXPECT_THAT(menuSink.events, ElementsAre("active", "inactive")) << "the child popup took the keyboard";
    menuSink.events.clear();
    subSink.events.clear();

    hui::HUIWindow::UserClickAt(250, 150);  // in the child popup
    EXPECT_THAT(menuSink.events, IsEmpty());
    EXPECT_THAT(subSink.events, IsEmpty());

    hui::HUIWindow::UserClickAt(150, 150);  // in the menu, outside the child popup
    EXPECT_THAT(menuSink.events, ElementsAre("active"));
    EXPECT_THAT(subSink.events, ElementsAre("close-worthy", "inactive"));

    menuSink.events.clear();
    subSink.events.clear();
    hui::HUIWindow::UserClickAt(500, 350);  // in the host window, outside both
    EXPECT_THAT(menuSink.events, ElementsAre("close-worthy", "inactive"));
    EXPECT_THAT(subSink.events, ElementsAre("close-worthy"));
    EXPECT_TRUE(host->IsKey());

    // A hidden popup hears nothing.
    sub->Hide();
    subSink.events.clear();
    hui::HUIWindow::UserClickAt(1500, 900);
    EXPECT_THAT(subSink.events, IsEmpty());
}

TEST_F(PopupWindowTest, AStandaloneElementIsFramedFromTheScreensCorner) {
    hui::State<std::string> id;
    auto tree = hui::Mount(hui::VerticalStack({hui::Text("t").idObserver(id)}).size(198, 24));
    auto frame = hui::FindElementFrame(id.Get());
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, (hui::Rect{0, 0, 198, 24}));
}

}  // namespace
