#include <gtest/gtest.h>

#include <hUI/hui.h>

#include <string>
#include <vector>

namespace {

struct Sink : hui::IHUIWindowEventSink {
    std::vector<std::string> events;
    bool allowClose = true;
    void OnWndHandleDestroyed(unsigned long) override { events.push_back("destroyed"); }
    void OnWndShowStateChanged(unsigned long, int state) override { events.push_back(state ? "shown" : "hidden"); }
    void OnWndActivateChanged(unsigned long, int state) override { events.push_back(state ? "active" : "inactive"); }
    bool OnWndCloseRequested(unsigned long) override {
        events.push_back("close?");
        return allowClose;
    }
    void OnWndFrameChanged(unsigned long, const hui::Rect&) override { events.push_back("frame"); }
};

class WindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        hui::HUIWindow::CloseAll();
        hui::HUIWindow::SetCreateFailsForTesting(false);
    }
};

TEST_F(WindowTest, LifecycleReachesTheSink) {
    Sink sink;
    hui::HUIWindow::WindowData data;
    data.width = 400;
    data.height = 200;
    auto w = hui::HUIWindow::Create(data);
    ASSERT_TRUE(w);
    w->SetEventSink(&sink);
    w->SetContent(hui::Text("Hello"));
    w->Show();
    w->UserActivate(true);
    w->SetPosition(10, 20);
    EXPECT_EQ(w->GetFrame(), (hui::Rect{10, 20, 410, 220}));
    w->Hide();
    EXPECT_EQ(hui::HUIWindow::FindByNativeId(w->GetNativeId()), w);
    w->Close();
    EXPECT_EQ(sink.events, (std::vector<std::string>{"shown", "active", "frame", "hidden", "destroyed"}));
    EXPECT_EQ(hui::HUIWindow::FindByNativeId(w->GetNativeId()), nullptr);
    EXPECT_EQ(w->Content(), nullptr);
}

TEST_F(WindowTest, UserCloseAsksTheSinkFirst) {
    Sink sink;
    auto w = hui::HUIWindow::Create({});
    w->SetEventSink(&sink);
    w->Show();
    sink.allowClose = false;
    w->UserClose();
    EXPECT_FALSE(w->IsClosed());
    sink.allowClose = true;
    w->UserClose();
    EXPECT_TRUE(w->IsClosed());
    EXPECT_EQ(sink.events, (std::vector<std::string>{"shown", "close?", "close?", "hidden", "destroyed"}));
}

TEST_F(WindowTest, CenteringOnTheParent) {
    hui::HUIWindow::WindowData pd;
    pd.width = 1000;
    pd.height = 800;
    auto parent = hui::HUIWindow::Create(pd);
    parent->SetPosition(100, 100);
    hui::HUIWindow::WindowData cd;
    cd.width = 200;
    cd.height = 100;
    cd.parentNativeWindow = parent->GetNativeHandle();
    auto child = hui::HUIWindow::Create(cd);
    child->Center(2);
    EXPECT_EQ(child->GetFrame(), (hui::Rect{500, 450, 700, 550}));
    child->Center(0);
    EXPECT_EQ(child->GetFrame(), (hui::Rect{860, 490, 1060, 590}));
}

TEST_F(WindowTest, ClosedFromItsOwnClickHandler) {
    std::shared_ptr<hui::HUIWindow> w = hui::HUIWindow::Create({});
    std::weak_ptr<hui::HUIWindow> weak = w;
    bool after = false;
    w->SetContent(hui::BasicButton("Close").onClick([weak, &after] {
        if (auto self = weak.lock()) self->Close();
        after = true;
    }));
    w->Show();
    hui::Node* button = w->Content()->FindByText("Close");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Click());
    EXPECT_TRUE(after);
    EXPECT_TRUE(w->IsClosed());
}

TEST_F(WindowTest, CreationCanBeMadeToFail) {
    hui::HUIWindow::SetCreateFailsForTesting(true);
    EXPECT_EQ(hui::HUIWindow::Create({}), nullptr);
}

}  // namespace
