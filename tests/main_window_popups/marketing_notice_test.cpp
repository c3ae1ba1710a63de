/*
 * Builds the marketing notice from a view model and checks what the card shows and which callbacks
 * its buttons reach. The test plays the host: it fills the model, creates the window, sets the
 * view as its content and shows it. The media type is read when the view is built, so it must be
 * set before Open(). Flags and texts can change later and reach the card once host.RunPending()
 * has run. The callbacks are looked up at the click, so they can be assigned after the card is
 * open.
 */
#include <gmock/gmock.h>

#include <hPTUIVelum/MarketingNotice/marketing_notice_dialog.h>

#include "popups_fixture.h"

namespace popups_test {
namespace {

using Model = MarketingNoticeDialogViewModel;

class MarketingNotice : public MainWindowPopups {
protected:
    // Each path has a different value, so the image found on the card tells which field it came
    // from. The visibility flags and the media type keep their defaults here.
    MarketingNotice() {
        model->title = std::string("New: whiteboards");
        model->content = std::string("Draw together in every meeting.");
        model->defaultImagePath = std::string("default.png");
        model->mediaImagePath = std::string("media.gif");
        model->videoCoverPath = std::string("cover.png");
        model->videoPath = std::string("intro.mp4");
    }
    // The host places the view in a window of its own.
    void Open() {
        // Replaces the fixture's window without closing the earlier one, so a test that opens
        // repeatedly closes each window itself.
        window = hui::HUIWindow::Create(hui::HUIWindow::WindowData{});
        window->SetContent(MarketingNoticeDialogView(model));
        window->Show();
    }
    hui::Node* Node(const std::string& id) { return In(window, id); }

    std::shared_ptr<Model> model = std::make_shared<Model>();
    std::shared_ptr<hui::HUIWindow> window;
};

TEST_F(MarketingNotice, EachMediaTypeBuildsItsArea) {
    struct Case {
        int type;
        const char* kind;
        const char* image;
        bool animated;
    };
    // Types 0, 5 and -1 all give the still default image, so an unknown number falls back to it.
    // Type 1 shows the media file as a still, type 2 shows the same file animated, looping and
    // playing. Type 3 is the video, which starts as a pressable cover and so has another node id
    // and no image property to compare.
    const Case cases[] = {
        {0, "Image", "default.png", false}, {5, "Image", "default.png", false}, {-1, "Image", "default.png", false},
        {1, "Image", "media.gif", false},   {2, "Image", "media.gif", true},    {3, "Pressable", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        model->mediaType = MarketingNoticeMediaType(c.type);
        Open();
        hui::Node* media = Node(c.type == 3 ? "marketing.cover" : "marketing.media");
        ASSERT_NE(media, nullptr);
        EXPECT_EQ(media->Kind(), c.kind);
        if (c.type != 3) {
            EXPECT_EQ(media->Get(hui::props::kImage), c.image);
            EXPECT_EQ(media->Get(hui::props::kAnimated), c.animated);
            EXPECT_EQ(media->Get(hui::props::kLooping), c.animated);
            EXPECT_EQ(media->Get(hui::props::kPlaying), c.animated);
        }
        window->Close();
    }
}

TEST_F(MarketingNotice, ThePlaySpotGivesWayToTheLoopingVideo) {
    model->mediaType = kMarketingNoticeVideo;
    Open();
    // The cover fills the first of five state backgrounds and leaves the other four empty.
    EXPECT_EQ(Node("marketing.cover")->Get(hui::props::kStateBackgrounds),
              (std::vector<std::string>{"cover.png", "", "", "", ""}));
    EXPECT_EQ(Node("marketing.video"), nullptr);
    ASSERT_TRUE(Node("marketing.play")->Click());
    // The click changes state; the tree is rebuilt when the queue runs, and the cover then gives
    // its place to the video.
    host.RunPending();
    EXPECT_EQ(Node("marketing.cover"), nullptr);
    hui::Node* video = Node("marketing.video");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->Get(hui::props::kPath), "intro.mp4");
    EXPECT_TRUE(video->Get(hui::props::kPlaying));
    EXPECT_TRUE(video->Get(hui::props::kReplay));
    EXPECT_FLOAT_EQ(video->Get(hui::props::kVolume), 1.f);
    // A change of the type needs a rebuild.
    model->mediaType = kMarketingNoticeImage;
    // Even after the queue has run, the video stays: the open card doesn't follow the media type.
    host.RunPending();
    EXPECT_NE(Node("marketing.video"), nullptr);
}

TEST_F(MarketingNotice, FootnoteAndButtonsByTheirFlags) {
    // Opened with the flags untouched, which leaves the footnote and both buttons out of the tree,
    // not merely hidden.
    Open();
    EXPECT_EQ(Node("marketing.footnote"), nullptr);
    EXPECT_EQ(Node("marketing.primary"), nullptr);
    EXPECT_EQ(Node("marketing.secondary"), nullptr);
    // Only the two spacers stay in the button row.
    auto row = Node("marketing.buttons")->VisualChildren();
    EXPECT_EQ(row.size(), 2u);

    model->footnoteVisible = true;
    model->footnoteText = std::string("Terms apply.");
    model->primaryButtonVisible = true;
    model->primaryButtonText = std::string("Try it");
    // The secondary flag is still off, so that button must stay absent while its neighbour
    // appears.
    host.RunPending();
    EXPECT_EQ(Node("marketing.footnote")->Text(), "Terms apply.");
    EXPECT_EQ(Node("marketing.primary")->Text(), "Try it");
    EXPECT_EQ(Node("marketing.secondary"), nullptr);
}

TEST_F(MarketingNotice, ClicksCallTheHostsCallbacks) {
    std::vector<std::string> calls;
    model->primaryButtonVisible = true;
    model->secondaryButtonVisible = true;
    Open();
    // Empty callbacks: nothing happens.
    for (const char* id : {"marketing.primary", "marketing.secondary", "marketing.close"}) EXPECT_TRUE(Node(id)->Click());

    model->onPrimaryClick = [&] { calls.push_back("primary"); };
    model->onSecondaryClick = [&] { calls.push_back("secondary"); };
    // The function stored in the model releases the fixture's hold on that same model while it is
    // running. Whoever calls it must keep the function and the view alive until it returns.
    model->onClose = [&] {
        calls.push_back("close");
        // The host drops its window and its model from inside the callback.
        window->Close();
        window.reset();
        model.reset();
    };
    EXPECT_TRUE(Node("marketing.primary")->Click());
    EXPECT_TRUE(Node("marketing.secondary")->Click());
    // Has to be the last click: it resets the window, after which Node() returns null.
    EXPECT_TRUE(Node("marketing.close")->Click());
    // Runs whatever the clicks left queued, now that the window is closed and the model released,
    // and the calls must still be exactly three.
    host.RunPending();
    EXPECT_THAT(calls, ::testing::ElementsAre("primary", "secondary", "close"));
}

TEST_F(MarketingNotice, WithoutAModelTheCardIsEmpty) {
    // A null model still has to give a root node, so the host gets a valid but empty card.
    window = hui::HUIWindow::Create(hui::HUIWindow::WindowData{});
    window->SetContent(MarketingNoticeDialogView(nullptr));
    ASSERT_NE(window->Content()->Root(), nullptr);
    EXPECT_EQ(Node("marketing.title"), nullptr);
}

}  // namespace
}  // namespace popups_test
